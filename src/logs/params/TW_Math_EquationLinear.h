#pragma once

#include "logs/params/TW_Math_EquationElementar.h"

#include <limits>

// A straight line y = m x + n fitted by least squares; both are not-a-number until a fit made
// them, and a fit over values at one depth leaves them so.
class TWClass_Math_EquationLinear : public TWClass_Math_EquationElementar
{
    BORLEX_CLASS(TWClass_Math_EquationLinear)

    void InitRuntimeFields() override;
    // "Linear equation".
    QString GetUserClassName() const override;

    void DetermineEquationFromValueTab(const TWClass_Table& table) override;
    // Not a number while m or n is not.
    double GetY(double xValue) const override;
    // "y=%8.4f" for a horizontal line, else "y=%8.4fx + %8.4f".
    QString GetEquationString() const override;
    // The fit had depths to tell apart: m and n are numbers.
    bool IsDetermined() const;

    double M() const { return FM; }
    double N() const { return FN; }
    void SetLine(double m, double n)
    {
        FM = m;
        FN = n;
    }

    double FM = std::numeric_limits<double>::quiet_NaN();
    double FN = std::numeric_limits<double>::quiet_NaN();
};
