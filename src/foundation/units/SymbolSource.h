#pragma once

#include <QString>

// The units a unit expression may name, as the unit system knows them. Symbols are
// case-sensitive. A base unit's rule is its own symbol.
class SymbolSource
{
public:
    virtual ~SymbolSource() = default;

    virtual bool ExistsSymbol(const QString& symbol) const = 0;
    // True, with the unit's rule, when the symbol is known.
    virtual bool ExistsRule(const QString& symbol, QString& ruleExpression) const = 0;

protected:
    SymbolSource() = default;
    SymbolSource(const SymbolSource&) = default;
    SymbolSource& operator=(const SymbolSource&) = default;
};
