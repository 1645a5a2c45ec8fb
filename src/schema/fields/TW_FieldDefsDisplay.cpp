// Display settings and unit conversion over a whole field list.

#include "schema/fields/TW_FieldDefs.h"

#include "schema/fields/TW_FieldDef.h"

namespace FieldDefsDisplayDetail {

// What a column outside the list is shown with: a plain number with two decimals.
constexpr int32_t MissingFieldLength = 0;
constexpr int32_t MissingFieldDecimals = 2;

} // namespace FieldDefsDisplayDetail

void TWClass_FieldDefs::GetDisplayUnits(qsizetype index, int32_t& length, TFormatNumberOptions& options,
                                        int32_t& decimals) const
{
    if (const TWClass_FieldDef* field = FieldDef(index)) {
        field->GetDisplayUnits(length, decimals, options);
        return;
    }
    length = FieldDefsDisplayDetail::MissingFieldLength;
    options = {};
    decimals = FieldDefsDisplayDetail::MissingFieldDecimals;
}

int32_t TWClass_FieldDefs::GetDisplayDecimals(qsizetype index) const
{
    int32_t length = 0;
    TFormatNumberOptions options;
    int32_t decimals = 0;
    GetDisplayUnits(index, length, options, decimals);
    return decimals;
}

bool TWClass_FieldDefs::HasFieldUnitConvert() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_FieldDef* field = FieldDef(i);
        if (field && field->HasUnit())
            return true;
    }
    return false;
}
