/*
 * Gives the equations their neutral base: a fit that does nothing, a value that is not a number,
 * and a tolerance shift built on the virtual GetY.
 */
#include "logs/params/TW_Math_EquationElementar.h"

#include "schema/tables/TW_Table.h"

#include <limits>

BORLEX_CLASS_IMPL(TWClass_Math_EquationElementar, TW_Borlex)

TWClass_Math_EquationElementar::TWClass_Math_EquationElementar() = default;
// Defined here, where TWClass_Table is a complete type, because the unique_ptr member needs that
// to delete its table.
TWClass_Math_EquationElementar::~TWClass_Math_EquationElementar() = default;

void TWClass_Math_EquationElementar::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    FValueTab = TW_Borlex::CreateRoot<TWClass_Table>();
    FErrorStack.clear();
    FYMin = 0.0;
    FYMax = 0.0;
}

void TWClass_Math_EquationElementar::DoneRuntimeFields()
{
    FValueTab.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_Math_EquationElementar::DetermineEquationFromValueTab(const TWClass_Table& /*table*/) {}

double TWClass_Math_EquationElementar::GetY(double /*xValue*/) const
{
    return std::numeric_limits<double>::quiet_NaN();
}

double TWClass_Math_EquationElementar::GetTolerantY(double xValue, double percentValue) const
{
    // With a range of 10 to 30, 5 percent adds 1.0 and -5 percent subtracts 1.0. Not-a-number from
    // GetY carries through.
    return GetY(xValue) + percentValue * (FYMax - FYMin) / 100.0;
}
