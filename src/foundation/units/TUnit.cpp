#include "foundation/units/TUnit.h"

#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TUnitConversionProtocol.h"

using namespace Qt::StringLiterals;

bool TUnit::Compare(const TNodeBase& other) const
{
    const auto* unit = dynamic_cast<const TUnit*>(&other);
    return unit && unit->unitName_ == unitName_;
}

std::unique_ptr<TNodeBase> TUnit::Clone() const
{
    return std::make_unique<TUnit>(unitName_, expression_);
}

QString TUnit::ToString() const
{
    return unitName_;
}

QString TUnit::ClassName() const
{
    return u"TUnit"_s;
}

std::unique_ptr<TNodeBase> TUnit::NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol)
{
    // A rule that does not parse leaves the unit opaque; that is no failure of the expression
    // being converted, so the caller's protocol is not touched.
    TUnitConversionProtocol ruleProtocol;
    std::unique_ptr<TNodeBase> rule = Parse(expression_, env, ruleProtocol);
    if (!rule || Compare(*rule))
        return nullptr;
    TNodeMathEnvRuleScope scope(env, unitName_, protocol);
    return Normalize(std::move(rule), env, protocol);
}
