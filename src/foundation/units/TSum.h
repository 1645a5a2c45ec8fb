#pragma once

#include "foundation/units/TFunction.h"

// "+": the terms are the children.
class TSum : public TOperatorFunction
{
public:
    TSum() = default;

    // Appends a term.
    void Add(std::unique_ptr<TNodeBase> node) { AddChild(std::move(node)); }

    int GetPrecedence() const override { return 5; }
    // Equal when the terms pair off one to one in any order.
    bool Compare(const TNodeBase& other) const override;
    std::unique_ptr<TNodeBase> Clone() const override;
    void Flatten() override { FlattenSameClass(); }
    QString ClassName() const override;

protected:
    // Nested sums merged, constant terms added into one placed first; a single term stands
    // for the sum.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;
};
