#pragma once

#include "foundation/units/SymbolSource.h"

#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

// A unit catalogue for the tests: symbol -> rule, a base unit's rule being its own symbol.
class TUnitTestCatalogue : public SymbolSource
{
public:
    TUnitTestCatalogue() = default;
    TUnitTestCatalogue(std::initializer_list<std::pair<QString, QString>> rules)
    {
        for (const auto& [symbol, rule] : rules)
            FRules.insert(symbol, rule);
    }

    void Define(const QString& symbol, const QString& rule) { FRules.insert(symbol, rule); }

    bool ExistsSymbol(const QString& symbol) const override { return FRules.contains(symbol); }
    bool ExistsRule(const QString& symbol, QString& ruleExpression) const override
    {
        const auto it = FRules.constFind(symbol);
        if (it == FRules.constEnd())
            return false;
        ruleExpression = it.value();
        return true;
    }

private:
    QHash<QString, QString> FRules;
};

// The catalogue most tests use: SI base units, multiples, derived and affine units, a few
// symbols for expression shapes, and some broken rules.
inline const TUnitTestCatalogue& UnitTestCatalogue()
{
    static const TUnitTestCatalogue catalogue{
        {QStringLiteral("m"), QStringLiteral("m")},
        {QStringLiteral("kg"), QStringLiteral("kg")},
        {QStringLiteral("s"), QStringLiteral("s")},
        {QStringLiteral("K"), QStringLiteral("K")},
        {QStringLiteral("km"), QStringLiteral("1000*m")},
        {QStringLiteral("cm"), QStringLiteral("0.01*m")},
        {QStringLiteral("mi"), QStringLiteral("1609.344*m")},
        {QStringLiteral("h"), QStringLiteral("3600*s")},
        {QStringLiteral("N"), QStringLiteral("kg*m/s^2")},
        {QStringLiteral("kN"), QStringLiteral("1000*N")},
        {QStringLiteral("Pa"), QStringLiteral("N/m^2")},
        {QStringLiteral("kPa"), QStringLiteral("1000 * Pa")},
        {QStringLiteral("degC"), QStringLiteral("MakeAffine(273.15,1)*K")},
        {QStringLiteral("degF"), QStringLiteral("MakeAffine(459.67,5/9)*K")},
        {QStringLiteral("mK"), QStringLiteral("0.001*K")},
        // A multiple of an affine unit.
        {QStringLiteral("kdegC"), QStringLiteral("1000*degC")},
        // Taken whole when the text is this symbol.
        {QStringLiteral("km/h"), QStringLiteral("1000*m/(3600*s)")},
        // Its rule is the text itself, which is then read as mi divided by h.
        {QStringLiteral("mi/h"), QStringLiteral("mi/h")},
        {QStringLiteral("a"), QStringLiteral("a")},
        {QStringLiteral("b"), QStringLiteral("b")},
        {QStringLiteral("c"), QStringLiteral("c")},
        // A rule that does not parse leaves the unit opaque.
        {QStringLiteral("opaque"), QStringLiteral("m*")},
        // Rules that lead back to their own unit.
        {QStringLiteral("loop"), QStringLiteral("2*loop")},
        {QStringLiteral("ping"), QStringLiteral("pong*m")},
        {QStringLiteral("pong"), QStringLiteral("ping/m")},
    };
    return catalogue;
}
