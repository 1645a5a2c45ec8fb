/*
 * Removes division during normalization by rewriting a / b as the product a * b^-1, so the
 * product's own rules do the rest.
 */
#include "foundation/units/TDivision.h"

#include "foundation/units/TConstant.h"
#include "foundation/units/TPower.h"
#include "foundation/units/TProduct.h"

using namespace Qt::StringLiterals;

TDivision::TDivision(std::unique_ptr<TNodeBase> dividend, std::unique_ptr<TNodeBase> divisor)
{
    // The order counts: NormalizeSelf takes child 0 as the dividend.
    AddChild(std::move(dividend));
    AddChild(std::move(divisor));
}

std::unique_ptr<TNodeBase> TDivision::Clone() const
{
    auto copy = std::make_unique<TDivision>();
    CloneChildrenInto(*copy);
    return copy;
}

QString TDivision::ClassName() const
{
    return u"TDivision"_s;
}

std::unique_ptr<TNodeBase> TDivision::NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    if (ChildCount() != 2)
        return nullptr;
    std::unique_ptr<TNodeBase> dividend = TakeChild(0);
    // Index 0 again, because taking the dividend has moved the divisor down.
    std::unique_ptr<TNodeBase> divisor = TakeChild(0);
    auto product = std::make_unique<TProduct>();
    product->Multiply(std::move(dividend));
    product->Multiply(std::make_unique<TPower>(std::move(divisor), std::make_unique<TConstant>(-1.0)));
    // The new product has not been normalized yet, so it goes through Normalize before it replaces
    // the division.
    return Normalize(std::move(product), env, protocol);
}
