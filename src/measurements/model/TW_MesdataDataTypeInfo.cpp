/*
 * Sets the defaults of a data type's load limits and statistics and cuts its load range to whole
 * minutes or days. UseTimeStamp chooses the unit, so it has to be set before the load dates.
 */
#include "measurements/model/TW_MesdataDataTypeInfo.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Dates.h"
#include "schema/tables/TW_Table.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_MesdataDataTypeInfo, TW_Borlex)

TWClass_MesdataDataTypeInfo::TWClass_MesdataDataTypeInfo() = default;
TWClass_MesdataDataTypeInfo::~TWClass_MesdataDataTypeInfo() = default;

void TWClass_MesdataDataTypeInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyInt32>(PropRecordLoadMax))
        SetRecordLoadMax(5000);
    if (InitProperty<TW_PropertyInt16>(PropIntervalCount))
        SetPVInt16(PropIntervalCount, 1000);
    if (InitProperty<TW_PropertyInt16>(PropIntervalSteps))
        SetPVInt16(PropIntervalSteps, 10);
}

void TWClass_MesdataDataTypeInfo::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FLoadMode = dtlm_all;
    FStatRecordCount = 0;
    // The minimum starts above the maximum, which makes StatDataRange negative until real dates
    // arrive.
    FStatRecordMinDate = 2147483647.0;
    FStatRecordMaxDate = -2147483647.0;
}

int32_t TWClass_MesdataDataTypeInfo::IntervalRange() const
{
    // The defaults give 1000 / 10 = 100 intervals per window; zero steps give 0 instead of a
    // division by zero.
    return IntervalSteps() == 0 ? 0 : IntervalCount() / IntervalSteps();
}

void TWClass_MesdataDataTypeInfo::SetLoadMinDate(double value)
{
    FLoadMinDate = UseTimeStamp ? Ext_TruncToMinute(value) : std::trunc(value);
}

void TWClass_MesdataDataTypeInfo::SetLoadMaxDate(double value)
{
    // In day mode 45000.6 becomes 45001, so that the whole last day is covered.
    FLoadMaxDate = UseTimeStamp ? Ext_TruncToMinute(value) + 1.0 / 1440.0 : std::trunc(value) + 1.0;
}
