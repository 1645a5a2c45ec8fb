/*
 * Represents an affine map as a function node until normalization can replace it with a
 * TAffineConstant built from its two arguments.
 */
#include "foundation/units/TAffineFunction.h"

#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TConstant.h"

using namespace Qt::StringLiterals;

std::unique_ptr<TFactoryFunction> TAffineFunction::Create()
{
    return std::make_unique<TAffineFunction>();
}

std::unique_ptr<TNodeBase> TAffineFunction::Clone() const
{
    auto copy = std::make_unique<TAffineFunction>();
    CloneChildrenInto(*copy);
    return copy;
}

QString TAffineFunction::ClassName() const
{
    return u"TAffineFunction"_s;
}

std::unique_ptr<TNodeBase> TAffineFunction::NormalizeSelf(TNodeMathEnv& env,
                                                          TUnitConversionProtocol& protocol)
{
    // The arguments are normalized first, so an expression that reduces to a constant also
    // qualifies. A nullptr result below means that the node is not replaced, though its children
    // may have changed.
    NormalizeChildren(env, protocol);
    if (ChildCount() != 2)
        return nullptr;
    const auto* offset = dynamic_cast<const TConstant*>(Child(0));
    const auto* factor = dynamic_cast<const TConstant*>(Child(1));
    if (!offset || !factor)
        return nullptr;
    return std::make_unique<TAffineConstant>(offset->Value(), factor->Value());
}
