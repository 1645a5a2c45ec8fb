#pragma once

#include "foundation/units/TNodeBase.h"

// A unit symbol with its rule, the expression that defines it (a base unit's rule is its own
// symbol).
class TUnit : public TNodeBase
{
public:
    TUnit(const QString& unitName, const QString& expression) : unitName_(unitName), expression_(expression)
    {
    }

    const QString& UnitName() const { return unitName_; }
    const QString& Expression() const { return expression_; }

    // Equal to a unit of the same symbol (case-sensitive).
    bool Compare(const TNodeBase& other) const override;
    std::unique_ptr<TNodeBase> Clone() const override;
    // The symbol.
    QString ToString() const override;
    QString ClassName() const override;

protected:
    // The normalised rule; a base unit, or a unit whose rule does not parse, stays.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;

private:
    QString unitName_;
    QString expression_;
};
