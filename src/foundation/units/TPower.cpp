/*
 * Simplifies powers by trying a fixed sequence of rules on children that are already simplified. A
 * rule either returns a replacement, often built from children taken out of this node, or leaves
 * the power as it is. Nested powers and powers of products create new powers, which go through
 * Normalize again and so count towards the step limit of the environment.
 */
#include "foundation/units/TPower.h"

#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TConstant.h"
#include "foundation/units/TProduct.h"

#include <cmath>

using namespace Qt::StringLiterals;

TPower::TPower(std::unique_ptr<TNodeBase> base, std::unique_ptr<TNodeBase> exponent)
{
    AddChild(std::move(base));
    AddChild(std::move(exponent));
}

std::unique_ptr<TNodeBase> TPower::Clone() const
{
    auto copy = std::make_unique<TPower>();
    CloneChildrenInto(*copy);
    return copy;
}

QString TPower::ClassName() const
{
    return u"TPower"_s;
}

std::unique_ptr<TNodeBase> TPower::NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    // A power without both operands stays as it is, so the rules below can rely on base and
    // exponent.
    if (ChildCount() != 2)
        return nullptr;
    const auto* baseConstant = dynamic_cast<const TConstant*>(Base());
    const auto* exponentConstant = dynamic_cast<const TConstant*>(Exponent());
    // 10^3 becomes the number 1000.
    if (baseConstant && exponentConstant)
        return std::make_unique<TConstant>(std::pow(baseConstant->Value(), exponentConstant->Value()));
    // Only -1 inverts an affine map; with an exponent such as 2 it stays a power.
    if (exponentConstant && exponentConstant->Value() == -1.0 &&
        dynamic_cast<const TAffineConstant*>(Base())) {
        std::unique_ptr<TNodeBase> affine = TakeChild(0);
        static_cast<TAffineConstant&>(*affine).Invert();
        return affine;
    }
    if (exponentConstant && exponentConstant->Value() == 0.0)
        return std::make_unique<TConstant>(1.0);
    if (exponentConstant && exponentConstant->Value() == 1.0)
        return TakeChild(0);

    if (dynamic_cast<const TPower*>(Base()) && Base()->ChildCount() == 2) {
        // Taking the base moves the exponent to index 0, hence two calls with the same index; the
        // inner power is emptied likewise.
        std::unique_ptr<TNodeBase> inner = TakeChild(0);
        std::unique_ptr<TNodeBase> outerExponent = TakeChild(0);
        std::unique_ptr<TNodeBase> innerBase = inner->TakeChild(0);
        auto exponents = std::make_unique<TProduct>();
        exponents->Multiply(inner->TakeChild(0));
        exponents->Multiply(std::move(outerExponent));
        // Simplified once more, so that x^(a*b) with a*b = 1 ends as x.
        auto merged =
            std::make_unique<TPower>(std::move(innerBase), Normalize(std::move(exponents), env, protocol));
        return Normalize(std::move(merged), env, protocol);
    }

    if (dynamic_cast<const TProduct*>(Base())) {
        std::unique_ptr<TNodeBase> factors = TakeChild(0);
        // The exponent has moved to index 0 and stays owned by this node, so each factor gets its
        // own clone.
        const TNodeBase& exponent = *Child(0);
        auto result = std::make_unique<TProduct>();
        while (factors->ChildCount() > 0) {
            std::unique_ptr<TNodeBase> factor = factors->TakeChild(0);
            auto power = std::make_unique<TPower>(std::move(factor), exponent.Clone());
            // Each factor's power is simplified separately: (2*m)^(-1) gives 0.5 and m^(-1), and
            // (s^2)^3 within a product gives s^6.
            result->Multiply(Normalize(std::move(power), env, protocol));
        }
        return result;
    }
    return nullptr;
}
