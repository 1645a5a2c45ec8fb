#include "foundation/units/TProduct.h"

#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TAlias.h"
#include "foundation/units/TConstant.h"
#include "foundation/units/TPower.h"
#include "foundation/units/TSum.h"
#include "foundation/units/TWildcard.h"

using namespace Qt::StringLiterals;

bool TProduct::Compare(const TNodeBase& other) const
{
    return CompareChildrenAnyOrder(other);
}

std::unique_ptr<TNodeBase> TProduct::Clone() const
{
    auto copy = std::make_unique<TProduct>();
    CloneChildrenInto(*copy);
    return copy;
}

QString TProduct::ClassName() const
{
    return u"TProduct"_s;
}

std::unique_ptr<TNodeBase> TProduct::NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    Flatten();
    CollectLikeBases();
    // Now x^(1+(-1)) becomes 1 and x^(1+1) becomes x^2.
    NormalizeChildren(env, protocol);
    Flatten();
    FoldNumbers();
    if (ChildCount() == 1)
        return TakeChild(0);
    return nullptr;
}

void TProduct::CollectLikeBases()
{
    for (int i = 0; i < ChildCount(); ++i) {
        const TNodeBase* factor = Child(i);
        const auto* power = dynamic_cast<const TPower*>(factor);
        if (power && power->ChildCount() != 2)
            continue;
        const TNodeBase* base = power ? power->Base() : factor;
        // Numbers are left to FoldNumbers, which keeps their place among affine maps.
        if (dynamic_cast<const TConstant*>(base))
            continue;

        // base^anything, to recognise the later powers of this base and take their exponents.
        auto anyExponent = std::make_unique<TWildcard>();
        anyExponent->AddSupport<TNodeBase>();
        const TWildcard* exponentMatch = anyExponent.get();
        const TPower pattern(std::make_unique<TAlias>(base), std::move(anyExponent));

        std::unique_ptr<TSum> exponents;
        for (int j = i + 1; j < ChildCount();) {
            const TNodeBase* other = Child(j);
            std::unique_ptr<TNodeBase> exponent;
            if (base->Compare(*other))
                exponent = std::make_unique<TConstant>(1.0);
            else if (pattern.Compare(*other))
                exponent = exponentMatch->Match()->Clone();
            if (!exponent) {
                ++j;
                continue;
            }
            if (!exponents) {
                exponents = std::make_unique<TSum>();
                exponents->Add(power ? power->Exponent()->Clone() : std::make_unique<TConstant>(1.0));
            }
            exponents->Add(std::move(exponent));
            TakeChild(j);
        }
        if (exponents)
            ReplaceChild(i, std::make_unique<TPower>(base->Clone(), std::move(exponents)));
    }
}

void TProduct::FoldNumbers()
{
    bool anyNumber = false;
    bool anyAffine = false;
    for (const auto& child : Children()) {
        anyNumber = anyNumber || dynamic_cast<const TConstant*>(child.get());
        anyAffine = anyAffine || dynamic_cast<const TAffineConstant*>(child.get());
    }
    if (!anyNumber && !anyAffine)
        return;

    // With an affine map present, every number is composed in at its place among the factors:
    // a number before the map scales the value first (a multiple of the unit on the source
    // side), a number after it scales the result (a multiple of the base unit on the target
    // side). Which side a number came from is only known from that order.
    double number = 1.0;
    TAffineConstant combined;
    for (const auto& child : Children()) {
        if (const auto* constant = dynamic_cast<const TConstant*>(child.get())) {
            number *= constant->Value();
            combined.Multiply(TAffineConstant(0.0, constant->Value()));
        } else if (const auto* affine = dynamic_cast<const TAffineConstant*>(child.get())) {
            combined.Multiply(*affine);
        }
    }
    for (int i = ChildCount() - 1; i >= 0; --i) {
        if (dynamic_cast<const TConstant*>(Child(i)) || dynamic_cast<const TAffineConstant*>(Child(i)))
            TakeChild(i);
    }
    if (anyAffine)
        InsertChild(0, combined.Clone());
    else
        InsertChild(0, std::make_unique<TConstant>(number));
}
