#pragma once

#include <QString>

#include <memory>

class TFactoryFunction;

// A function class: creates an empty function node, whose children become the arguments.
using TFactoryFunctionClass = std::unique_ptr<TFactoryFunction> (*)();

// The functions a unit expression may call, by name.
class IFunctionSource
{
public:
    virtual ~IFunctionSource() = default;

    // The class of the named function; nullptr for a name that is no function.
    virtual TFactoryFunctionClass GetFunctionClass(const QString& name) const = 0;

protected:
    IFunctionSource() = default;
    IFunctionSource(const IFunctionSource&) = default;
    IFunctionSource& operator=(const IFunctionSource&) = default;
};
