/*
 * Takes two unit expressions and extra unit rules from arbitrary bytes, then exercises the parser
 * alone and the full conversion with them. EBorlexError counts as a normal outcome; another
 * standard exception, or an answer that contradicts its result, aborts the process.
 */
#include "UnitExpressionFuzzCheck.h"
#include "UnitTestCatalogue.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/units/TAffineConstant.h"
#include "foundation/units/TNodeBase.h"
#include "foundation/units/TNodeMathEnv.h"
#include "foundation/units/TUnitConversionProtocol.h"
#include "foundation/units/UnitConversion.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <exception>

void CheckUnitExpressionInput(const uint8_t* data, size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split(u'\n');
    // value gives an empty string for a missing line, so empty input simply converts an empty
    // expression to an empty one.
    const QString from = lines.value(0);
    const QString to = lines.value(1);
    // The tests' catalogue (affine units, rules that loop or do not parse) and the input's rules.
    TUnitTestCatalogue catalogue = UnitTestCatalogue();
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // Splits at the first equals sign: "x=2*m" defines x as 2*m. Lines without one, or
        // starting with one, are skipped. Defining a known symbol such as km replaces its rule,
        // but only in this copy of the catalogue.
        const qsizetype equals = lines[i].indexOf(u'=');
        if (equals > 0)
            catalogue.Define(lines[i].left(equals), lines[i].mid(equals + 1));
    }
    try {
        {
            // The tree is also turned back into text, so that code sees the input too. Tree and
            // environment are gone before the conversion starts with a protocol of its own.
            TNodeMathEnv env(catalogue);
            TUnitConversionProtocol protocol;
            if (const std::unique_ptr<TNodeBase> node = TNodeBase::Parse(from, env, protocol))
                (void)node->ToString();
        }
        TUnitConversionProtocol protocol;
        std::unique_ptr<TAffineConstant> conversion;
        const bool converted = GetUnitConversion(catalogue, from, to, protocol, conversion);
        // True must come with a conversion object and false without one.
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
