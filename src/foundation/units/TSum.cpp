/*
 * Folds the constant terms of a sum into one and lets a lone term replace the sum; comparing and
 * cloning go through the shared child helpers.
 */
#include "foundation/units/TSum.h"

#include "foundation/units/TConstant.h"

using namespace Qt::StringLiterals;

bool TSum::Compare(const TNodeBase& other) const
{
    return CompareChildrenAnyOrder(other);
}

std::unique_ptr<TNodeBase> TSum::Clone() const
{
    auto copy = std::make_unique<TSum>();
    CloneChildrenInto(*copy);
    return copy;
}

QString TSum::ClassName() const
{
    return u"TSum"_s;
}

std::unique_ptr<TNodeBase> TSum::NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    Flatten();
    double total = 0.0;
    bool anyConstant = false;
    // Counting down keeps the indexes still to visit valid while children are removed: 2 + x + 3
    // leaves x and a total of 5.
    for (int i = ChildCount() - 1; i >= 0; --i) {
        if (const auto* constant = dynamic_cast<const TConstant*>(Child(i))) {
            total += constant->Value();
            anyConstant = true;
            TakeChild(i);
        }
    }
    if (anyConstant)
        InsertChild(0, std::make_unique<TConstant>(total));
    if (ChildCount() == 1)
        return TakeChild(0);
    return nullptr;
}
