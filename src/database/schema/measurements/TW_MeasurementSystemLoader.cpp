#include "database/schema/measurements/TW_MeasurementSystemLoader.h"

#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesValueExtensions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/units/TW_UnitSystemAssignments.h"

#include <memory>

namespace TWMeasurementSystemLoaderDetail {

struct Installed
{
    bool Active = false;
    IBorlexMeasurementDescription* PreviousDescription = nullptr;
    IBorlexDictionaryDataTypeUsage* PreviousDictionaryUsage = nullptr;
    TUnitSystemAssignmentsHook PreviousUnitSystems;
    IBorlexDatabaseMeasurementDescription* PreviousDatabaseDescription = nullptr;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

// The unit-system assignments of the system's data types; those of the system's table structures
// are reached by the unit systems themselves.
TUnitSystemAssignmentsHook UnitSystemAssignments()
{
    TUnitSystemAssignmentsHook hook;
    hook.HasUnitSystem = [](const QString& guid) {
        const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
        return description && description->DataTypes()->HasUnitSystem(guid);
    };
    hook.RemoveUnitSystem = [](const QString& guid) {
        if (const TWClass_MeasurementDescription* description = SystemMeasurementDescription())
            description->DataTypes()->RemoveUnitSystem(guid);
    };
    hook.CopyUnitSystem = [](const QString& fromGuid, const QString& toGuid) {
        if (const TWClass_MeasurementDescription* description = SystemMeasurementDescription())
            description->DataTypes()->CopyUnitSystem(fromGuid, toGuid);
    };
    return hook;
}

} // namespace TWMeasurementSystemLoaderDetail

void LoadSystemMeasurementDescription(const QString& systemLibraryFolder)
{
    using namespace TWMeasurementSystemLoaderDetail;
    FreeSystemMeasurementDescription();
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->DescriptionType = mesdest_System;
    std::exception_ptr failure;
    try {
        description->DESCRIPTION_LoadFromFolder(systemLibraryFolder);
        description->DataTypes()->FIXInvalidFieldDefGroup();
        description->DESCRIPTION_PrepareSystemLocalizeStrings(SystemObjectTypeDefinitions());
    } catch (...) {
        failure = std::current_exception();
    }
    TWClass_MeasurementDescription* system = description.get();
    SetSystemMeasurementDescription(std::move(description));
    Installed& installed = Current();
    installed.PreviousDescription = IBorlexMeasurementDescription::Install(system);
    installed.PreviousDictionaryUsage = IBorlexDictionaryDataTypeUsage::Install(system);
    installed.PreviousUnitSystems = SetUnitSystemAssignmentsHook(UnitSystemAssignments());
    installed.PreviousDatabaseDescription =
        IBorlexDatabaseMeasurementDescription::Install(&TMeasurementDatabaseDescriptionHook::Instance());
    installed.Active = true;
    if (failure)
        std::rethrow_exception(failure);
}

void FreeSystemMeasurementDescription()
{
    using namespace TWMeasurementSystemLoaderDetail;
    Installed& installed = Current();
    if (!installed.Active)
        return;
    IBorlexDatabaseMeasurementDescription::Install(installed.PreviousDatabaseDescription);
    SetUnitSystemAssignmentsHook(std::move(installed.PreviousUnitSystems));
    IBorlexDictionaryDataTypeUsage::Install(installed.PreviousDictionaryUsage);
    IBorlexMeasurementDescription::Install(installed.PreviousDescription);
    installed = Installed();
    SetSystemMeasurementDescription(nullptr);
}

void RegisterMeasurementSystemLibraryLoader()
{
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_MeasurementDescription,
                                {&LoadSystemMeasurementDescription, &FreeSystemMeasurementDescription,
                                 QString::fromUtf16(TWClass_MeasurementDescription::FileName)});
    RegisterMesValueExtensionsLoader();
}
