#pragma once

#include "foundation/units/TFunction.h"

// "^": child 0 the base, child 1 the exponent.
class TPower : public TOperatorFunction
{
public:
    TPower() = default;
    TPower(std::unique_ptr<TNodeBase> base, std::unique_ptr<TNodeBase> exponent);

    TNodeBase* Base() const { return Child(0); }
    TNodeBase* Exponent() const { return Child(1); }

    int GetPrecedence() const override { return 10; }
    std::unique_ptr<TNodeBase> Clone() const override;
    QString ClassName() const override;

protected:
    // In this order: constant^constant folded; an affine constant^(-1) inverted; x^0 is 1;
    // x^1 is x; (x^a)^b is x^(a*b); (a*b*...)^e is a^e*b^e*...; anything else stays.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;
};
