#pragma once

#include "foundation/units/TFunction.h"

// "*": the factors are the children.
class TProduct : public TOperatorFunction
{
public:
    TProduct() = default;

    // Appends a factor.
    void Multiply(std::unique_ptr<TNodeBase> node) { AddChild(std::move(node)); }

    int GetPrecedence() const override { return 8; }
    // Equal when the factors pair off one to one in any order.
    bool Compare(const TNodeBase& other) const override;
    std::unique_ptr<TNodeBase> Clone() const override;
    void Flatten() override { FlattenSameClass(); }
    QString ClassName() const override;

protected:
    // Nested products merged; like bases collected into one power (x * x^e is x^(1+e));
    // numbers and affine maps folded into one factor placed first; a single factor stands for
    // the product.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;

private:
    void CollectLikeBases();
    void FoldNumbers();
};
