#include "schema/objecttypes/TW_ObjectTypeDefinitionsHolder.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileNames.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableStructures.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ObjectTypeDefinitionsHolder, TW_Borlex)

TWClass_ObjectTypeDefinitionsHolder::TWClass_ObjectTypeDefinitionsHolder() = default;

TWClass_ObjectTypeDefinitionsHolder::~TWClass_ObjectTypeDefinitionsHolder()
{
    // The system definitions outlive the holder: they must not keep pointing at it.
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    if (system && system->ParentBorlex() == this)
        system->SetParentBorlex(nullptr);
}

QString TWClass_ObjectTypeDefinitionsHolder::GetUserClassName() const
{
    return LocalizedString(5518);
}

void TWClass_ObjectTypeDefinitionsHolder::TreeViewUI_CreateChildNodes()
{
    TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    if (system) {
        // The object types look for a holder among their parents to show their own children.
        if (!system->ParentBorlex())
            system->SetParentBorlex(this);
        if (TW_Borlex* objectTypes = system->ObjectTypes())
            TreeViewUI_AddChildClass(objectTypes);
        if (TW_Borlex* structures = system->TableStructures())
            TreeViewUI_AddChildClass(structures);
    }
    const IBorlexMeasurementDescription& description = IBorlexMeasurementDescription::Current();
    for (TW_Borlex* child : {description.InvTypes(), description.DataTypes(),
                             IBorlexInputMaskRegistration::Current().RegistrationItems(),
                             IBorlexDictionaryRegistrationFiles::Current().RegistrationItems()}) {
        if (child)
            TreeViewUI_AddChildClass(child);
    }
}

void TWClass_ObjectTypeDefinitionsHolder::SaveStructures(const QString& folder)
{
    const QString path = BuildFolderPath(folder, QString());
    if (TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions()) {
        system->CheckObjectTypeStructures();
        system->SaveUpdates(path);
        system->DeleteRuntimeObjectTypeVars();
    }
    IBorlexInputMaskRegistration::Current().SaveInputMaskRegistration(path);
    IBorlexDictionaryRegistrationFiles::Current().SaveDictionaryRegistration(path);
    IBorlexMeasurementDescription::Current().DESCRIPTION_SaveToFolder(path);
}
