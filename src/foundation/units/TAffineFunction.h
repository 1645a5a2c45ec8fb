#pragma once

#include "foundation/units/TFunction.h"

// MakeAffine(offset, factor): the affine map x -> (x + offset) * factor.
class TAffineFunction : public TFactoryFunction
{
public:
    TAffineFunction() = default;

    // The function class of "MakeAffine".
    static std::unique_ptr<TFactoryFunction> Create();

    std::unique_ptr<TNodeBase> Clone() const override;
    QString ClassName() const override;

protected:
    // With exactly two constant arguments the affine constant; otherwise the function stays.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;
};
