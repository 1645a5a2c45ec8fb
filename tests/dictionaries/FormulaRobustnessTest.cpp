/*
 * Throws random, mutated and stored formula texts at the formula evaluator and checks that
 * failures arrive in the agreed form. Both loops of the first test build a text and pass it to
 * Exercise, which runs it through one tree shared by the whole test and then through the free
 * functions for values, conditions and macros. The tree therefore also has to recover from
 * whatever the previous text left in it. The generator's seed is fixed, so a failing text turns up
 * again at the same round.
 */
#include "FormulaFuzzCheck.h"
#include "FuzzCheckSupport.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/formula/TBorlex_FormelTree.h"
#include "schema/formula/TFormulaOperands.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"

#include "TextTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace Qt::StringLiterals;

namespace FormulaRobustnessTest {

// Fragments of formulas, well-formed or not: literals, quotes, brackets, operators, functions,
// placeholders, the macro and option syntax and characters outside the basic plane.
const QString Fragments[] = {
    u"1"_s,
    u"2.5"_s,
    u"0"_s,
    u"1e5"_s,
    u"1,5"_s,
    u"'a'"_s,
    u"'it''s'"_s,
    u"''"_s,
    u"'"_s,
    u"("_s,
    u")"_s,
    u"+"_s,
    u"-"_s,
    u"*"_s,
    u"/"_s,
    u"^"_s,
    u"="_s,
    u"<"_s,
    u">"_s,
    u"<>"_s,
    u"<="_s,
    u">="_s,
    u" and "_s,
    u" or "_s,
    u"not "_s,
    u"max("_s,
    u"sin("_s,
    u"concat("_s,
    u"reverse("_s,
    u"ln("_s,
    u"sqrt("_s,
    u"round("_s,
    u"|"_s,
    u","_s,
    u" "_s,
    u"["_s,
    u"]"_s,
    u"@0.2"_s,
    u"~"_s,
    u"%CALC["_s,
    u"x"_s,
    u"$v$"_s,
    u"$t$"_s,
    u"[OnError:Result=true]"_s,
    u"\u00e4"_s,
    u"\U0001F600"_s,
    QString(1, QChar(0xD800)),
    u"9e307"_s,
    u"orand"_s,
};

// Well-formed starting points: one to four edits leave much of such a text intact, so the mutants
// get further into the evaluator than a random chain of fragments tends to.
const QString Seeds[] = {
    u"2*(3+4)"_s,
    u"max(1|2)"_s,
    u"'abc'='abc'"_s,
    u"1 < 2 and 3 > 2"_s,
    u"concat('a/b'|'c')"_s,
    u"not 1 > 2"_s,
    u"1/0 > 1 [OnError:Result=true]"_s,
    u"round(2.5)+log(100)"_s,
    u"$v$*2 >= 1"_s,
    u"reverse($t$) <> ''"_s,
    u"-2^2"_s,
    u"( 1+2 )"_s,
};

// Every entry point on one text: only EBorlexError may come out, and what they report agrees.
void Exercise(TBorlex_FormelTree& tree, const TFormulaOperands& operands, const QString& formula)
{
    // A lone surrogate has no UTF-8 form, so the printed text can differ from the formula at that
    // place.
    const std::string shown = formula.toStdString();
    // Stands outside the try: a malformed text has to show as a BuildError from 0 to 5, and an
    // exception here fails the test.
    tree.SetExpression(formula);
    ASSERT_GE(tree.BuildError(), 0) << shown;
    ASSERT_LE(tree.BuildError(), 5) << shown;
    try {
        tree.Calculate();
    } catch (const EBorlexError&) {
    }
    // The tree is reused, so a result left over from the previous formula would show up here.
    if (tree.BuildError() != 0) {
        EXPECT_EQ(tree.ResultVal(), 0.0) << shown;
        EXPECT_FALSE(tree.ResultBool()) << shown;
    }

    double value = 0;
    QString errorText;
    // An overflow such as 9e307*9e307 has to come back as false with a text, not as true with an
    // infinity.
    if (EvaluateFormulaText(formula, value, errorText, operands)) {
        EXPECT_TRUE(errorText.isEmpty()) << shown;
        EXPECT_TRUE(std::isfinite(value)) << shown;
    } else {
        EXPECT_FALSE(errorText.isEmpty()) << shown;
    }
    try {
        EvaluateConditionFormula(formula, operands);
    } catch (const EBorlexError& e) {
        EXPECT_FALSE(e.Message().isEmpty()) << shown;
    }
    // A formula that itself holds "]" or "%CALC[" makes the macro end early or nest. The result is
    // not looked at; the call just has to return.
    ReplaceCalcMacros(u"a %CALC["_s + formula + u"] b"_s, true, 1.0, operands);
}

TEST(FormulaRobustness, RandomAndMutatedFormulasNeverCrash)
{
    TFormulaOperands operands;
    operands.AddNumber(u"$v$"_s, 0.5);
    // The value holds a quote, brackets and a bar, so operand text mistaken for formula syntax
    // would cause an error.
    operands.AddText(u"$t$"_s, u"it's ( | ]"_s);
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    tree->SetOperands(operands);

    std::mt19937 random(20240611);
    // n must not be 0, as the remainder would be undefined; callers pass constants or a size known
    // to be positive.
    auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
    const size_t fragmentCount = std::size(Fragments);

    for (int round = 0; round < 1000; ++round) {
        QString formula;
        const size_t length = 1 + below(24);
        for (size_t k = 0; k < length; ++k)
            formula += Fragments[below(fragmentCount)];
        Exercise(*tree, operands, formula);
        // An ASSERT in Exercise leaves that function alone, so the loop has to stop itself.
        if (HasFatalFailure())
            return;
    }
    for (int round = 0; round < 1000; ++round) {
        QString formula = Seeds[below(std::size(Seeds))];
        const size_t edits = 1 + below(4);
        // A removal can empty the text, and below(0) must not be reached.
        for (size_t k = 0; k < edits && !formula.isEmpty(); ++k) {
            const qsizetype at = static_cast<qsizetype>(below(static_cast<size_t>(formula.size())));
            switch (below(4)) {
            case 0:
                formula.remove(at, 1);
                break;
            case 1:
                formula.insert(at, Fragments[below(fragmentCount)]);
                break;
            case 2:
                // Gives a character from 32 to 126, the printable ASCII range.
                formula[at] = QChar(static_cast<char16_t>(u' ' + below(95)));
                break;
            default:
                // Doubles up to seven characters in place: three characters at position 0 turn
                // "1/0 > 1" into "1/01/0 > 1".
                formula.insert(at, formula.mid(at, static_cast<qsizetype>(below(8))));
                break;
            }
        }
        Exercise(*tree, operands, formula);
        if (HasFatalFailure())
            return;
    }
}

// The fuzzer's corpus: every use of the formula language answers or says why it cannot.
TEST(FormulaRobustness, FuzzCorpusAnswersOrFails)
{
    EXPECT_GT(RunFuzzCorpus(QStringLiteral("formula_corpus"), CheckFormulaInput), 0);
}

} // namespace FormulaRobustnessTest
