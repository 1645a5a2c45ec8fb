#include "database/schema/TPJO_DatabaseHooks.h"

#include "foundation/model/TW_Borlex.h"

namespace TPJODatabaseHooksDetail {

IBorlexDatabaseMeasurementDescription*& InstalledMeasurementDescription()
{
    static IBorlexDatabaseMeasurementDescription* hook = nullptr;
    return hook;
}

} // namespace TPJODatabaseHooksDetail

IBorlexDatabaseMeasurementDescription& IBorlexDatabaseMeasurementDescription::Current()
{
    static IBorlexDatabaseMeasurementDescription quiet;
    IBorlexDatabaseMeasurementDescription* hook = TPJODatabaseHooksDetail::InstalledMeasurementDescription();
    return hook ? *hook : quiet;
}

IBorlexDatabaseMeasurementDescription*
IBorlexDatabaseMeasurementDescription::Install(IBorlexDatabaseMeasurementDescription* hook)
{
    IBorlexDatabaseMeasurementDescription* previous =
        TPJODatabaseHooksDetail::InstalledMeasurementDescription();
    TPJODatabaseHooksDetail::InstalledMeasurementDescription() = hook;
    return previous;
}

std::unique_ptr<TW_Borlex>
IBorlexDatabaseMeasurementDescription::CreateDatabaseDescription(TPJO_Database& /*database*/)
{
    return nullptr;
}
