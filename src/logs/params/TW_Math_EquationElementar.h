#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_Table;

// The base of the equations of the data-sequence statistics: it fits nothing and answers no
// value. The value range of the last fit gives the tolerance bands.
class TWClass_Math_EquationElementar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Math_EquationElementar)

    TWClass_Math_EquationElementar();
    ~TWClass_Math_EquationElementar() override;

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    int32_t ClassImageIndex() const override { return 58; }

    // Fits the equation to the depths (field 0) and values (field 1) of the table.
    virtual void DetermineEquationFromValueTab(const TWClass_Table& table);
    virtual double GetY(double xValue) const;
    virtual QString GetEquationString() const { return QString(); }
    // The value shifted by the percentage of the value range of the fit.
    double GetTolerantY(double xValue, double percentValue) const;

    std::unique_ptr<TWClass_Table> FValueTab;
    QStringList FErrorStack;
    double FYMin = 0.0;
    double FYMax = 0.0;
};
