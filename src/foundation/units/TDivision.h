#pragma once

#include "foundation/units/TFunction.h"

// "/": child 0 the dividend, child 1 the divisor.
class TDivision : public TOperatorFunction
{
public:
    TDivision() = default;
    TDivision(std::unique_ptr<TNodeBase> dividend, std::unique_ptr<TNodeBase> divisor);

    TNodeBase* Dividend() const { return Child(0); }
    TNodeBase* Divisor() const { return Child(1); }

    int GetPrecedence() const override { return 8; }
    std::unique_ptr<TNodeBase> Clone() const override;
    QString ClassName() const override;

protected:
    // a/b becomes the product a * b^(-1), simplified.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;
};
