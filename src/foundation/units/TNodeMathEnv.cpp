/*
 * Supplies the functions a unit expression may call and limits the work of simplifying it. One
 * counter takes the simplification steps and only grows during the life of the environment; the
 * other follows nested rules and is lowered again when a rule scope ends. Passing either limit
 * fills the protocol first and then throws, so the caller that catches the error finds the reason
 * there.
 */
#include "foundation/units/TNodeMathEnv.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/units/TAffineFunction.h"
#include "foundation/units/TUnitConversionProtocol.h"

using namespace Qt::StringLiterals;

namespace TNodeMathEnvDetail {

[[noreturn]] void RaiseInternal(TUnitConversionProtocol& protocol, const QString& reason, const QString& term)
{
    protocol.Reason = reason;
    protocol.Code = TUnitConversionResult::InternalError;
    protocol.Term = term;
    protocol.PositionHint = 0;
    throw EBorlexError::CreateStr(reason);
}

} // namespace TNodeMathEnvDetail

TNodeMathEnv::TNodeMathEnv(const SymbolSource& symbolSource) : symbols(symbolSource) {}

TFactoryFunctionClass TNodeMathEnv::GetFunctionClass(const QString& name) const
{
    if (name == u"MakeAffine"_s)
        return &TAffineFunction::Create;
    // An unknown name is no exception here; the parser turns the nullptr into a syntax error.
    return nullptr;
}

void TNodeMathEnv::CountNormalizeStep(TUnitConversionProtocol& protocol)
{
    // The 50000th step still passes, the 50001st throws.
    if (++normalizeSteps > MaxNormalizeSteps)
        TNodeMathEnvDetail::RaiseInternal(protocol, u"The unit expression is too complex to be simplified."_s,
                                          QString());
}

void TNodeMathEnv::EnterRule(const QString& symbol, TUnitConversionProtocol& protocol)
{
    // Raised before the depth is counted, so that the scope that failed to enter leaves nothing.
    if (ruleDepth >= MaxRuleDepth)
        TNodeMathEnvDetail::RaiseInternal(
            protocol,
            u"The rule of the unit \"%1\" leads back to the unit itself or is nested too deeply."_s.arg(
                symbol),
            symbol);
    ++ruleDepth;
}
