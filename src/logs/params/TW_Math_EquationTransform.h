#pragma once

#include "logs/params/TW_Math_EquationElementar.h"

#include <limits>

// Two straight lines fitted to two tables; the value is the second line's, carried through the
// first.
class TWClass_Math_EquationTransform : public TWClass_Math_EquationElementar
{
    BORLEX_CLASS(TWClass_Math_EquationTransform)

    void InitRuntimeFields() override;

    void DetermineEquation(const TWClass_Table& firstTable, const TWClass_Table& secondTable);
    // Not a number while any of the four is not.
    double GetY(double xValue) const override;

    double FFirstM = std::numeric_limits<double>::quiet_NaN();
    double FFirstN = std::numeric_limits<double>::quiet_NaN();
    double FSecondM = std::numeric_limits<double>::quiet_NaN();
    double FSecondN = std::numeric_limits<double>::quiet_NaN();
};
