#include "database/schema/TPJO_DatabaseHooks.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

namespace TPJODatabaseHooksDetail {

IBorlexDatabaseMeasurementDescription*& InstalledMeasurementDescription()
{
    static IBorlexDatabaseMeasurementDescription* hook = nullptr;
    return hook;
}

IBorlexMeasurementObjectCopy*& InstalledMeasurementObjectCopy()
{
    static IBorlexMeasurementObjectCopy* hook = nullptr;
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

bool IBorlexDatabaseMeasurementDescription::CheckDataTypeConditions(
    const TW_Borlex* /*description*/, const TWClass_StringList& conditions) const
{
    TBorlexStringList dataTypes;
    return conditions.GetConditionList(u"DatType"_s, dataTypes) == 0;
}

IBorlexMeasurementObjectCopy& IBorlexMeasurementObjectCopy::Current()
{
    static IBorlexMeasurementObjectCopy quiet;
    IBorlexMeasurementObjectCopy* hook = TPJODatabaseHooksDetail::InstalledMeasurementObjectCopy();
    return hook ? *hook : quiet;
}

IBorlexMeasurementObjectCopy* IBorlexMeasurementObjectCopy::Install(IBorlexMeasurementObjectCopy* hook)
{
    IBorlexMeasurementObjectCopy* previous = TPJODatabaseHooksDetail::InstalledMeasurementObjectCopy();
    TPJODatabaseHooksDetail::InstalledMeasurementObjectCopy() = hook;
    return previous;
}
