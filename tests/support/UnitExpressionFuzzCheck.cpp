#include "UnitExpressionFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/units/SymbolSource.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TNodeBase.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/UnitConversion.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace UnitExpressionFuzzCheckDetail {

class TFuzzCatalogue : public SymbolSource
{
public:
    TFuzzCatalogue()
    {
        for (const char* base : {"m", "kg", "s", "K"})
            FRules.insert(QString::fromLatin1(base), QString::fromLatin1(base));
        FRules.insert(QStringLiteral("km"), QStringLiteral("1000*m"));
        FRules.insert(QStringLiteral("h"), QStringLiteral("3600*s"));
        FRules.insert(QStringLiteral("N"), QStringLiteral("kg*m/s^2"));
        FRules.insert(QStringLiteral("degC"), QStringLiteral("MakeAffine(273.15,1)*K"));
        FRules.insert(QStringLiteral("loop"), QStringLiteral("2*loop"));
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

} // namespace UnitExpressionFuzzCheckDetail

void CheckUnitExpressionInput(const uint8_t* data, size_t size)
{
    using namespace UnitExpressionFuzzCheckDetail;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(u'\n');
    const QString from = lines.value(0);
    const QString to = lines.value(1);
    TFuzzCatalogue catalogue;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals > 0)
            catalogue.Define(lines[i].left(equals), lines[i].mid(equals + 1));
    }
    try {
        {
            TNodeMathEnv env(catalogue);
            TUnitConversionProtocol protocol;
            if (const std::unique_ptr<TNodeBase> node = TNodeBase::Parse(from, env, protocol))
                (void)node->ToString();
        }
        TUnitConversionProtocol protocol;
        std::unique_ptr<TAffineConstant> conversion;
        const bool converted = GetUnitConversion(catalogue, from, to, protocol, conversion);
        if (converted != (conversion != nullptr)) {
            std::fprintf(stderr, "conversion answer and result disagree\n");
            std::abort();
        }
    } catch (const EBorlexError&) {
        // A rule that leads back to its own unit, or expands without end.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        std::abort();
    }
}
