/*
 * Implements the number leaf of an expression tree.
 */
#include "foundation/units/TConstant.h"

#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

bool TConstant::Compare(const TNodeBase& other) const
{
    const auto* constant = dynamic_cast<const TConstant*>(&other);
    // The cast yields null for other node types, which then compare unequal; values must match
    // exactly, without tolerance.
    return constant && constant->value_ == value_;
}

std::unique_ptr<TNodeBase> TConstant::Clone() const
{
    return std::make_unique<TConstant>(value_);
}

QString TConstant::ToString() const
{
    return Ext_FloatToStrLocal(value_);
}

QString TConstant::ClassName() const
{
    return u"TConstant"_s;
}
