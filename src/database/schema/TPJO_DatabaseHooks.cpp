#include "database/schema/TPJO_DatabaseHooks.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"

using namespace Qt::StringLiterals;

namespace TPJODatabaseHooksDetail {

constinit TBorlexHook<IBorlexDatabaseMeasurementDescription>
    DatabaseMeasurementDescriptionHook(u"IBorlexDatabaseMeasurementDescription");
const TBorlexHookRegistration
    DatabaseMeasurementDescriptionHookRegistered(DatabaseMeasurementDescriptionHook);

constinit TBorlexHook<IBorlexMeasurementObjectCopy>
    MeasurementObjectCopyHook(u"IBorlexMeasurementObjectCopy");
const TBorlexHookRegistration MeasurementObjectCopyHookRegistered(MeasurementObjectCopyHook);

} // namespace TPJODatabaseHooksDetail

IBorlexDatabaseMeasurementDescription& IBorlexDatabaseMeasurementDescription::Current()
{
    return TPJODatabaseHooksDetail::DatabaseMeasurementDescriptionHook.Current();
}

IBorlexDatabaseMeasurementDescription*
IBorlexDatabaseMeasurementDescription::Install(IBorlexDatabaseMeasurementDescription* hook)
{
    return TPJODatabaseHooksDetail::DatabaseMeasurementDescriptionHook.Install(hook);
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
    return TPJODatabaseHooksDetail::MeasurementObjectCopyHook.Current();
}

IBorlexMeasurementObjectCopy* IBorlexMeasurementObjectCopy::Install(IBorlexMeasurementObjectCopy* hook)
{
    return TPJODatabaseHooksDetail::MeasurementObjectCopyHook.Install(hook);
}
