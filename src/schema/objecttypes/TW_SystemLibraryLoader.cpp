#include "schema/objecttypes/TW_SystemLibraryLoader.h"

#include "database/TW_UnitSystemsHolder.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TExtIniFile.h"
#include "foundation/text/TW_BorlexConfig.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/Ext_SystemLibraryFiles.h"
#include "schema/objecttypes/TW_BorlexConfigInputCategories.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWSystemLibraryLoaderDetail {

// The folder with a trailing "/"; a missing folder raises 5032.
QString CheckedFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw EBorlexError::CreateResFmt(5032, {QString(u"\n\n"_s + folder)});
    return BuildFolderPath(folder, QString());
}

} // namespace TWSystemLibraryLoaderDetail

void LoadSystemObjectTypeDefinitions(const QString& systemLibraryFolder)
{
    const QString folder = TWSystemLibraryLoaderDetail::CheckedFolder(systemLibraryFolder);
    const QString name = QString::fromUtf16(TWClass_ObjectTypeDefinitions::FileName);
    QString fileName = Ext_FindSystemLibraryFile(folder, name);
    if (fileName.isEmpty())
        fileName = folder + name; // the load names the missing file
    std::unique_ptr<TWClass_ObjectTypeDefinitions> definitions =
        TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    definitions->LoadBorlexClassFromFile(fileName, true);
    definitions->CheckObjectTypeStructures();
    std::unique_ptr<TWClass_BorlexConfigInputCategories> configCategories;
    if (const TWClass_BorlexConfig* config = BorlexConfig(); config && config->IniFile()) {
        configCategories = TW_Borlex::CreateRoot<TWClass_BorlexConfigInputCategories>();
        configCategories->ReadFromBorlexIni(*config->IniFile());
    }
    definitions->InitalizeInputCategories(configCategories.get());
    definitions->LoadDataSequenceTypes();
    SetSystemObjectTypeDefinitions(std::move(definitions));
}

void LoadSystemLibrary(const QString& systemLibraryFolder)
{
    const QString folder = TWSystemLibraryLoaderDetail::CheckedFolder(systemLibraryFolder);
    LoadSystemObjectTypeDefinitions(folder);
    SystemObjectTypeDefinitions()->LoadUGLConfigs(folder);
    LoadUnitConversionSystem(folder);
    LoadUnitSystems(folder);
}

void FreeSystemLibrary()
{
    FreeUnitSystems();
    FreeUnitConversionSystem();
    FreeSystemObjectTypeDefinitions();
}
