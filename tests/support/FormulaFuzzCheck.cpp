/*
 * Turns one fuzz input into a call of one of four formula functions and aborts when the answer
 * contradicts itself. The first byte selects the function and the rest is the formula text, with
 * the same two operands each time.
 */
#include "FormulaFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/formula/FormulaLanguage.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>

void CheckFormulaInput(const uint8_t* data, size_t size)
{
    // Without a first byte there is nothing to select the use by, and data[0] must not be read.
    if (size == 0)
        return;
    // The remainder gives each byte value a use: the character "1" is 49, and 49 % 4 = 1.
    const uint8_t use = data[0] % 4;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    TFormulaOperands operands;
    operands.AddNumber(QStringLiteral("$Depth$"), 12.5);
    // Quotes and brackets inside the operand test that its text is not taken for formula syntax.
    operands.AddText(QStringLiteral("$Name$"), QStringLiteral("it's (a) 'name'"));
    try {
        double value = 0.0;
        QString errorText;
        switch (use) {
        case 0:
            // A failure must leave the value at 0, so a caller that ignores the result gets no
            // half-calculated number.
            if (!CalculateFormulaValue(text, value, operands) && value != 0.0) {
                std::fprintf(stderr, "a failed formula answered a value\n");
                std::abort();
            }
            break;
        case 1:
            // The error texts come from the text tables, which a fuzzer may run without.
            if (EvaluateFormulaText(text, value, errorText, operands) && !errorText.isEmpty()) {
                std::fprintf(stderr, "a formula that calculated has an error text\n");
                std::abort();
            }
            break;
        case 2:
            (void)EvaluateConditionFormula(text, operands);
            break;
        default:
            (void)ReplaceCalcMacros(text, true, 0.0, operands);
            break;
        }
    } catch (const EBorlexError&) {
        // A condition that cannot be built or calculated, without an error answer.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        std::abort();
    }
}
