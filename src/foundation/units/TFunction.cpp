/*
 * Compares function nodes by ordered arguments and simplifies those arguments in place, keeping
 * the node itself.
 */
#include "foundation/units/TFunction.h"

bool TFunction::Compare(const TNodeBase& other) const
{
    return CompareChildrenInOrder(other);
}

std::unique_ptr<TNodeBase> TFunction::NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    NormalizeChildren(env, protocol);
    return nullptr;
}
