#pragma once

#include "foundation/units/IFunctionSource.h"

#include <QString>

class SymbolSource;
struct TUnitConversionProtocol;

// The environment of one parse and simplification: the unit system's symbols and the functions
// a unit expression may call. It also bounds the work, because the rules come from a catalogue
// file: a rule that leads back to its own unit, or a catalogue whose rules multiply each other
// out, must end in an error rather than in a stack overflow or endless expansion.
class TNodeMathEnv : public IFunctionSource
{
public:
    // How many unit rules may be expanded inside one another.
    static constexpr int MaxRuleDepth = 32;
    // How many nodes one environment may simplify in all.
    static constexpr int MaxNormalizeSteps = 50000;

    // The symbol source must outlive the environment.
    explicit TNodeMathEnv(const SymbolSource& symbolSource);
    TNodeMathEnv(const TNodeMathEnv&) = delete;
    TNodeMathEnv& operator=(const TNodeMathEnv&) = delete;

    const SymbolSource& Symbols() const { return symbols; }
    const IFunctionSource& Functions() const { return *this; }

    // "MakeAffine" (exact case) gives TAffineFunction.
    TFactoryFunctionClass GetFunctionClass(const QString& name) const override;

    // Counts one simplification; past the limit the protocol is set to InternalError and
    // EBorlexError is raised.
    void CountNormalizeStep(TUnitConversionProtocol& protocol);
    // Enters the expansion of a unit's rule; past MaxRuleDepth the protocol is set to
    // InternalError with the symbol as Term and EBorlexError is raised.
    void EnterRule(const QString& symbol, TUnitConversionProtocol& protocol);
    void LeaveRule() { --ruleDepth; }
    int RuleDepth() const { return ruleDepth; }

private:
    const SymbolSource& symbols;
    int ruleDepth = 0;
    int normalizeSteps = 0;
};

// Keeps the rule depth of an environment raised while a unit's rule is expanded.
class TNodeMathEnvRuleScope
{
public:
    TNodeMathEnvRuleScope(TNodeMathEnv& env, const QString& symbol, TUnitConversionProtocol& protocol)
        : FEnv(env)
    {
        FEnv.EnterRule(symbol, protocol);
    }
    ~TNodeMathEnvRuleScope() { FEnv.LeaveRule(); }
    TNodeMathEnvRuleScope(const TNodeMathEnvRuleScope&) = delete;
    TNodeMathEnvRuleScope& operator=(const TNodeMathEnvRuleScope&) = delete;

private:
    TNodeMathEnv& FEnv;
};
