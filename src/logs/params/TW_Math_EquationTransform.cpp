/*
 * Fits one line to each of two tables and keeps their four coefficients, from which GetY computes
 * its value. Until DetermineEquation has run, the coefficients are not-a-number and so is the
 * answer.
 */
#include "logs/params/TW_Math_EquationTransform.h"

#include "logs/params/TW_Math_EquationLinear.h"

#include <cmath>

BORLEX_CLASS_IMPL(TWClass_Math_EquationTransform, TWClass_Math_EquationElementar)

void TWClass_Math_EquationTransform::InitRuntimeFields()
{
    TWClass_Math_EquationElementar::InitRuntimeFields();
    FFirstM = FFirstN = FSecondM = FSecondN = std::numeric_limits<double>::quiet_NaN();
}

void TWClass_Math_EquationTransform::DetermineEquation(const TWClass_Table& firstTable,
                                                       const TWClass_Table& secondTable)
{
    // The two linear equations serve as helpers for the fit; their coefficients are copied out. A
    // table that gives no line passes its not-a-number on, and GetY then has no value at any
    // depth.
    auto first = TW_Borlex::CreateRoot<TWClass_Math_EquationLinear>();
    first->DetermineEquationFromValueTab(firstTable);
    auto second = TW_Borlex::CreateRoot<TWClass_Math_EquationLinear>();
    second->DetermineEquationFromValueTab(secondTable);
    FFirstM = first->M();
    FFirstN = first->N();
    FSecondM = second->M();
    FSecondN = second->N();
}

double TWClass_Math_EquationTransform::GetY(double xValue) const
{
    if (std::isnan(FFirstM) || std::isnan(FFirstN) || std::isnan(FSecondM) || std::isnan(FSecondN))
        return std::numeric_limits<double>::quiet_NaN();
    const double first = FFirstM * xValue + FFirstN;
    // No value where the first line crosses zero, as it is the divisor below: with FFirstM = 2 and
    // FFirstN = -4 that is at xValue = 2.
    if (first == 0)
        return std::numeric_limits<double>::quiet_NaN();
    return (FSecondM * xValue + FSecondN) / first * first;
}
