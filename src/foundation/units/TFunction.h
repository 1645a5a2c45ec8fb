#pragma once

#include "foundation/units/IFunctionSource.h"
#include "foundation/units/TNodeBase.h"

// A function node; its children are the arguments.
class TFunction : public TNodeBase
{
public:
    // Same class and equal arguments in order.
    bool Compare(const TNodeBase& other) const override;

protected:
    TFunction() = default;

    // The arguments are simplified; the function itself stays.
    std::unique_ptr<TNodeBase> NormalizeSelf(TNodeMathEnv& env, TUnitConversionProtocol& protocol) override;
};

// A binary operator of a unit expression: child 0 the left operand, child 1 the right one.
class TOperatorFunction : public TFunction
{
public:
    // How tightly the operator binds: "^" 10, "*" and "/" 8, "+" 5.
    virtual int GetPrecedence() const = 0;

protected:
    TOperatorFunction() = default;
};

// A function that expressions call by name; the function source gives its class, through
// which the node is created.
class TFactoryFunction : public TFunction
{
protected:
    TFactoryFunction() = default;
};
