/*
 * Builds a new definitions object step by step and publishes it only at the end: load, structure
 * check, input categories, data-sequence types, then SetSystemObjectTypeDefinitions takes
 * ownership. Each step works on the result of the one before, and an exception in between destroys
 * the unpublished object.
 */
#include "schema/objecttypes/TW_SystemLibraryLoader.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/objecttypes/TW_BorlexConfigInputCategories.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

void LoadSystemObjectTypeDefinitions(const QString& systemLibraryFolder)
{
    const QString folder = Ext_CheckedSystemLibraryFolder(systemLibraryFolder);
    // A missing file is named by the load.
    const QString fileName =
        Ext_SystemLibraryFilePath(folder, QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName));
    std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions =
        TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(fileName, true);
    definitions->CheckObjectTypeStructures();
    // Stays null when there is no configuration or it has no INI file; the categories are then
    // initialized from that null pointer.
    std::unique_ptr<TWClass_BorlexConfigInputCategories> configCategories;
    if (const TWClass_BorlexConfig* config = BorlexConfig(); config && config->IniFile()) {
        configCategories = TW_Borlex::CreateRoot<TWClass_BorlexConfigInputCategories>();
        configCategories->ReadFromBorlexIni(*config->IniFile());
    }
    definitions->InitalizeInputCategories(configCategories.get());
    definitions->LoadDataSequenceTypes();
    SetSystemObjectTypeDefinitions(std::move(definitions));
}
