/*
 * Fits a straight line to a table by least squares in two passes, the first for means and value
 * range, the second for the slope. Not-a-number in FM and FN marks a line without a result, and
 * GetY and IsDetermined both test for it. The value range goes into the base fields, where
 * GetTolerantY picks it up.
 */
#include "logs/params/TW_Math_EquationLinear.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>
#include <cmath>

BORLEX_CLASS_IMPL(TWClass_Math_EquationLinear, TWClass_Math_EquationElementar)

namespace TWMathEquationLinearDetail {
constexpr uint16_t TextLinearEquation = 4953;
constexpr uint16_t TextEquationLine = 4988;
constexpr uint16_t TextEquationConstant = 4989;
} // namespace TWMathEquationLinearDetail

void TWClass_Math_EquationLinear::InitRuntimeFields()
{
    TWClass_Math_EquationElementar::InitRuntimeFields();
    FM = std::numeric_limits<double>::quiet_NaN();
    FN = std::numeric_limits<double>::quiet_NaN();
}

QString TWClass_Math_EquationLinear::GetUserClassName() const
{
    return LocalizedString(TWMathEquationLinearDetail::TextLinearEquation);
}

void TWClass_Math_EquationLinear::DetermineEquationFromValueTab(const TWClass_Table& table)
{
    // Reset before any early return, so that an empty table or a single depth does not leave the
    // line of an earlier fit.
    FM = std::numeric_limits<double>::quiet_NaN();
    FN = std::numeric_limits<double>::quiet_NaN();
    const int32_t count = table.RecordCount();
    if (count == 0)
        return;
    double sumX = 0;
    double sumY = 0;
    for (int32_t r = 0; r < count; ++r) {
        const TWClass_Record* record = table.GetRecord(r);
        const double y = record->GetValueReal(1);
        sumX += record->GetValueReal(0);
        sumY += y;
        // The first record seeds the range, so the minimum and maximum of an earlier fit do not
        // mix in.
        FYMin = r == 0 ? y : std::min(FYMin, y);
        FYMax = r == 0 ? y : std::max(FYMax, y);
    }
    const double meanX = sumX / count;
    const double meanY = sumY / count;
    double sxy = 0;
    double sxx = 0;
    for (int32_t r = 0; r < count; ++r) {
        const TWClass_Record* record = table.GetRecord(r);
        const double dx = record->GetValueReal(0) - meanX;
        sxy += dx * (record->GetValueReal(1) - meanY);
        sxx += dx * dx;
    }
    // Values at one depth give no slope: the line stays undetermined.
    if (sxx == 0)
        return;
    // For the points (0, 1) and (2, 5) the means are 1 and 3, sxy is 4 and sxx is 2, which gives
    // FM = 2 and FN = 3 - 2 * 1 = 1.
    FM = sxy / sxx;
    FN = meanY - FM * meanX;
}

double TWClass_Math_EquationLinear::GetY(double xValue) const
{
    if (std::isnan(FM) || std::isnan(FN))
        return std::numeric_limits<double>::quiet_NaN();
    return FM * xValue + FN;
}

QString TWClass_Math_EquationLinear::GetEquationString() const
{
    using namespace TWMathEquationLinearDetail;
    // The comparison is exact: a tiny slope such as 0.00001 still takes the text with both
    // numbers.
    if (FM == 0)
        return Ext_Format(LocalizedString(TextEquationConstant), {FN});
    return Ext_Format(LocalizedString(TextEquationLine), {FM, FN});
}

bool TWClass_Math_EquationLinear::IsDetermined() const
{
    // Numbers given through SetLine count as determined too, without any fit.
    return !std::isnan(FM) && !std::isnan(FN);
}
