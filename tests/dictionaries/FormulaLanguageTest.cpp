/*
 * Pins down the formula language: how an expression text is built into a tree, type-checked and
 * calculated, and how failures are reported. Most tests run a table of formulas through a
 * TBorlex_FormelTree, which takes operands, then the expression, then Calculate. Build errors,
 * recorded calculation errors and raised errors are three separate outcomes, and the tests keep
 * them apart. The functions on top of the tree, for values, conditions and macros in texts, are
 * checked for how they pass these outcomes on.
 */
#include "schema/formula/FormulaLanguage.h"
#include "schema/formula/TBorlex_FormelTree.h"
#include "schema/formula/TFormulaOperands.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"

#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace FormulaLanguageTest {

// Sets the operands before the expression, so the formula is built with its names already known.
// The tree is returned uncalculated, for tests that look at build errors or expect Calculate to
// raise.
std::unique_ptr<TBorlex_FormelTree> Built(const QString& formula, const TFormulaOperands& operands = {})
{
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    tree->SetOperands(operands);
    tree->SetExpression(formula);
    return tree;
}

// Calculates even when building failed. That is allowed and leaves the results at their defaults,
// so callers check BuildError themselves.
std::unique_ptr<TBorlex_FormelTree> Calculated(const QString& formula, const TFormulaOperands& operands = {})
{
    auto tree = Built(formula, operands);
    tree->Calculate();
    return tree;
}

// The message of the EBorlexError the call raises; fails the test when it raises none.
QString ErrorMessageOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EBorlexError& e) {
        return e.Message();
    }
    // The failure is recorded without ending the test. The empty text returned then also fails
    // checks that expect a message.
    ADD_FAILURE() << "no EBorlexError raised";
    return QString();
}

TEST(FormulaLanguage, NumbersOperatorsAndPrecedence)
{
    struct Case
    {
        QString formula;
        double value;
    };
    // Powers are worked out first, then products, then sums: 1+2*3^2 is 1+2*9 = 19. The last case
    // shows the text form at work: 1/3 becomes 0.333333333333333, and three times that is
    // 0.999999999999999.
    const Case cases[] = {
        {u"2*3+4"_s, 10},
        {u"2*(3+4)"_s, 14},
        {u"1+2*3^2"_s, 19},
        {u"8-3-2"_s, 3},  // left-associative
        {u"2^3^2"_s, 64}, // (2^3)^2
        {u"-2^2"_s, -4},  // negation binds more loosely than the power
        {u"2*(-3)"_s, -6},
        {u"10/4"_s, 2.5},
        {u"2,5*2"_s, 5}, // a comma reads as the decimal separator
        {u"1e5"_s, 100000},
        {u"( 1+2 )"_s, 3},
        {u"((((1))))"_s, 1},
        {u"max(1|2)"_s, 2},
        {u"max(2|1)*2"_s, 4},
        {u"min(1|2)"_s, 1},
        {u"abs(-2)"_s, 2},
        {u"sqr(3)+sqrt(16)"_s, 13},
        {u"round(2.5)"_s, 2}, // halves go to the even neighbour
        {u"round(3.5)"_s, 4},
        {u"round(-2.5)"_s, -2},
        {u"log(100)"_s, 2},
        {u"ln(1)+exp(0)"_s, 1},
        {u"SIN(0)+Sin(0)+sin(0)+cos(0)"_s, 1},
        {u"5max(1|2)"_s, 2}, // text before a function name is ignored
        // Every intermediate value passes through its 15-digit text form.
        {u"1/3*3"_s, 0.999999999999999},
    };
    for (const Case& c : cases) {
        auto tree = Calculated(c.formula);
        EXPECT_EQ(tree->BuildError(), 0) << c.formula.toStdString();
        EXPECT_EQ(tree->CalcError(), 0) << c.formula.toStdString();
        EXPECT_EQ(tree->ExpressionType(), FormulaType::NumType) << c.formula.toStdString();
        // The tolerance of this comparison is four steps of the double type. The last case differs
        // from 1 by about nine, so a result of exactly 1 would still fail.
        EXPECT_DOUBLE_EQ(tree->ResultVal(), c.value) << c.formula.toStdString();
    }
}

TEST(FormulaLanguage, ConditionsAndComparisons)
{
    struct Case
    {
        QString formula;
        bool result;
    };
    // "not" applies to the whole comparison behind it: "not 1 > 2" is not (1 > 2), hence true.
    // Texts compare character by character, and a text that is the beginning of another is the
    // smaller one, as 'ab' is before 'ab!'.
    const Case cases[] = {
        {u"1 < 2 and 3 > 2"_s, true},
        {u"not 1 > 2"_s, true},
        {u"NOT 2 > 1"_s, false},
        {u"1<>2"_s, true},
        {u"2<=2"_s, true},
        {u"3>=4"_s, false},
        // Equal operands satisfy both inclusive comparisons and neither strict one.
        {u"2>=2"_s, true},
        {u"2.0 >= 2"_s, true},
        {u"4>=3"_s, true},
        {u"2>2"_s, false},
        {u"2<2"_s, false},
        {u"-1>=-1"_s, true},
        {u"1+1>=2"_s, true},
        {u"'ab'>='ab'"_s, true},
        {u"'ab'<='ab'"_s, true},
        {u"'a'>='b'"_s, false},
        {u"not 2>=2"_s, false},
        {u"2=2.0"_s, true},
        {u"1 > 2 or 2 > 1"_s, true},
        // "and" and "or" bind alike: (false or true) and false.
        {u"1 > 2 or 2 > 1 and 1 > 2"_s, false},
        {u"'abc'='abc'"_s, true},
        {u"'ab'<'ab!'"_s, true},
        {u"'a'='A'"_s, false},    // case-sensitive
        {u"'B'<'a'"_s, true},     // by character code
        {u"'a+b'='a+b'"_s, true}, // operators inside a quoted text are text
        {u"'a|b'<>'a(b'"_s, true},
        {u"'x or y'='x or y'"_s, true},
    };
    for (const Case& c : cases) {
        auto tree = Calculated(c.formula);
        EXPECT_EQ(tree->BuildError(), 0) << c.formula.toStdString();
        // The type is known from building and doesn't depend on the values compared.
        EXPECT_EQ(tree->ExpressionType(), FormulaType::BoolType) << c.formula.toStdString();
        EXPECT_EQ(tree->ResultBool(), c.result) << c.formula.toStdString();
    }
}

TEST(FormulaLanguage, QuotedTexts)
{
    struct Case
    {
        QString formula;
        QString text;
    };
    // A "|" separates arguments only outside quotes, so concat('a|b'|'c') has two arguments. The
    // reversal keeps a character outside the 16-bit range whole: its two code units must not
    // change places.
    const Case cases[] = {
        {u"concat('ab'|'cd')"_s, u"abcd"_s},
        {u"concat('a/b'|'c')"_s, u"a/bc"_s},
        {u"concat('a|b'|'c')"_s, u"a|bc"_s},
        {u"reverse('abc')"_s, u"cba"_s},
        {u"reverse('a\U0001F600b')"_s, u"b\U0001F600a"_s},
        {u"''"_s, QString()},
        {u"'a + b'"_s, u"a + b"_s},
        {u"'( a'"_s, u"(a"_s}, // the blank behind "(" goes, inside texts too
    };
    for (const Case& c : cases) {
        auto tree = Calculated(c.formula);
        EXPECT_EQ(tree->BuildError(), 0) << c.formula.toStdString();
        EXPECT_EQ(tree->ExpressionType(), FormulaType::StringType) << c.formula.toStdString();
        EXPECT_EQ(tree->ResultString(), c.text) << c.formula.toStdString();
    }
}

TEST(FormulaLanguage, BuildErrors)
{
    struct Case
    {
        QString formula;
        int32_t error;
        QString text;
    };
    // The codes tell operators from functions: 1 and 3 are wrong argument counts, 2 and 4 wrong
    // types, and 5 is any text that can't be parsed. In max(1,2) the comma is a decimal separator,
    // so the function gets the single argument 1.2. In 1 < 2 < 3 the first comparison yields a
    // truth value, which can't be compared with 3.
    const Case cases[] = {
        {u"2*-3"_s, 5, u"Syntax-Fehler"_s},
        {u"2--1"_s, 5, u"Syntax-Fehler"_s},
        {u"+5"_s, 5, u"Syntax-Fehler"_s},
        {u"1e-5"_s, 5, u"Syntax-Fehler"_s}, // splits at the minus
        {u"x+1"_s, 5, u"Syntax-Fehler"_s},
        {u"1+"_s, 5, u"Syntax-Fehler"_s},
        {u"(1+2"_s, 5, u"Syntax-Fehler"_s},
        {u"'it''s'"_s, 5, u"Syntax-Fehler"_s}, // a literal text holds no apostrophe
        {u"'a'b'"_s, 5, u"Syntax-Fehler"_s},
        {u"'"_s, 5, u"Syntax-Fehler"_s},
        {u"3 not 1"_s, 1, u"falsche Argumentzahl bei Operator"_s},
        {u"1='a'"_s, 2, u"falscher Typ bei Operator"_s},
        {u"1 < 2 < 3"_s, 2, u"falscher Typ bei Operator"_s},
        {u"'a'+1"_s, 2, u"falscher Typ bei Operator"_s},
        {u"not 1"_s, 2, u"falscher Typ bei Operator"_s},
        {u"1 and 2"_s, 2, u"falscher Typ bei Operator"_s},
        {u"max(1,2)"_s, 3, u"falsche Argumentzahl bei Funktion"_s},
        {u"max(1|2|3)"_s, 3, u"falsche Argumentzahl bei Funktion"_s},
        {u"max(1|)"_s, 3, u"falsche Argumentzahl bei Funktion"_s},
        {u"sin()"_s, 3, u"falsche Argumentzahl bei Funktion"_s},
        {u"sin('a')"_s, 4, u"falscher Typ bei Funktion"_s},
        {u"concat(1|'a')"_s, 4, u"falscher Typ bei Funktion"_s},
        // After an error what is left unchecked counts as a number ...
        {u"sin('a') = 'b'"_s, 4, u"falscher Typ bei Funktion"_s},
        // ... and an enclosing operator's own error replaces the one found below it.
        {u"sin('a') and 1 < 2"_s, 2, u"falscher Typ bei Operator"_s},
    };
    for (const Case& c : cases) {
        auto tree = Calculated(c.formula);
        EXPECT_EQ(tree->BuildError(), c.error) << c.formula.toStdString();
        EXPECT_EQ(tree->BuildErrorText(), c.text) << c.formula.toStdString();
        // Calculate has no effect after a build error.
        EXPECT_EQ(tree->ResultVal(), 0.0);
        // Every result type is checked, since a failed build must not leave a value behind in any
        // of them.
        EXPECT_FALSE(tree->ResultBool());
        EXPECT_TRUE(tree->ResultString().isEmpty());
    }
}

TEST(FormulaLanguage, CalculationErrorsAreRecordedAndTheCalculationGoesOn)
{
    struct Case
    {
        QString formula;
        int32_t error;
        QString text;
        double value;
    };
    // The failing step counts as 0 and the rest is still calculated: 1/0+2 gives 2 and log(-1)+1
    // gives 1. The error stays recorded although a value exists. ln and log share error 7, and the
    // text is the same for 7 and 8.
    const Case cases[] = {
        {u"1/0"_s, 1, u"Division durch Null"_s, 0},
        {u"1/0+2"_s, 1, u"Division durch Null"_s, 2},
        {u"ln(0)"_s, 7, u"benutzerdefinierter Fehler"_s, 0},
        {u"log(-1)+1"_s, 7, u"benutzerdefinierter Fehler"_s, 1},
        {u"sqrt(-1)"_s, 8, u"benutzerdefinierter Fehler"_s, 0},
    };
    for (const Case& c : cases) {
        auto tree = Calculated(c.formula);
        EXPECT_EQ(tree->BuildError(), 0) << c.formula.toStdString();
        EXPECT_EQ(tree->CalcError(), c.error) << c.formula.toStdString();
        EXPECT_EQ(tree->CalcErrorText(), c.text) << c.formula.toStdString();
        EXPECT_EQ(tree->ResultVal(), c.value) << c.formula.toStdString();
        double value = -1;
        // The shorter call reports the recorded error as false, so a caller is not left to take
        // the partial value for a result.
        EXPECT_FALSE(CalculateFormulaValue(c.formula, value)) << c.formula.toStdString();
    }
    // A new expression starts without the old error.
    auto tree = Calculated(u"1/0"_s);
    // Calculate isn't called again, so it is SetExpression itself that clears the old error.
    tree->SetExpression(u"1/2"_s);
    EXPECT_EQ(tree->CalcError(), 0);
    EXPECT_EQ(tree->CalcErrorText(), u"kein Berechnungsfehler"_s);
}

TEST(FormulaLanguage, EmptyExpression)
{
    // An empty formula is valid: it has no root node, and calculating it does nothing.
    auto tree = Calculated(QString());
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_EQ(tree->BuildErrorText(), u"kein Fehler"_s);
    EXPECT_EQ(tree->RootNode(), nullptr);
    double value = -1;
    // Blanks alone count as empty too. The value is set to 0, overwriting the -1.
    EXPECT_TRUE(CalculateFormulaValue(u"  "_s, value));
    EXPECT_EQ(value, 0.0);
}

TEST(FormulaLanguage, EvaluateFormulaTextExplainsFailures)
{
    struct Case
    {
        QString formula;
        bool ok;
        QString errorText;
    };
    // For ln and sqrt the explanation is a specific localized text, where CalcErrorText has only
    // the general one for both.
    const Case cases[] = {
        {u"2+2"_s, true, QString()},
        {u"x"_s, false, u"Syntax-Fehler"_s},
        {u"1/0"_s, false, u"Division durch Null"_s},
        {u"ln(0)"_s, false, LocalizedString(7525)},
        {u"sqrt(-4)"_s, false, LocalizedString(7526)},
    };
    for (const Case& c : cases) {
        double value = -1;
        // Starting with a text shows that a successful call clears it and a failing one replaces
        // it.
        QString errorText = u"stale"_s;
        EXPECT_EQ(EvaluateFormulaText(c.formula, value, errorText), c.ok) << c.formula.toStdString();
        EXPECT_EQ(errorText, c.errorText) << c.formula.toStdString();
    }
    // Comparing against the literal text makes sure that the resource really resolves. The table
    // above would also pass if both sides were the same placeholder.
    EXPECT_EQ(LocalizedString(7525), u"Natural log is only defined for positive numbers"_s);
}

TEST(FormulaLanguage, ArithmeticWithoutFiniteResultRaises)
{
    // None of these has a finite real result: arcsin is defined up to 1, -1 has no real square
    // root, 10^400 exceeds the range of a double, and cotan has a pole at 0. Unlike 1/0, they make
    // Calculate raise instead of recording an error.
    for (const QString& formula : {u"arcsin(2)"_s, u"(0-1)^0.5"_s, u"10^400"_s, u"cotan(0)"_s}) {
        auto tree = Built(formula);
        // The formulas have to build, or the error caught below could not come from the
        // calculation.
        ASSERT_EQ(tree->BuildError(), 0) << formula.toStdString();
        EXPECT_FALSE(ErrorMessageOf([&] { tree->Calculate(); }).isEmpty()) << formula.toStdString();
        double value = -1;
        // The two convenience functions turn the raised error into false, and EvaluateFormulaText
        // also gives a text for it.
        EXPECT_FALSE(CalculateFormulaValue(formula, value));
        QString errorText;
        EXPECT_FALSE(EvaluateFormulaText(formula, value, errorText));
        EXPECT_FALSE(errorText.isEmpty());
    }
    // Such a failure is no calculation error: the error answer does not cover it.
    EXPECT_FALSE(
        ErrorMessageOf([] { EvaluateConditionFormula(u"arcsin(2) > 1 [OnError:Result=true]"_s); }).isEmpty());
}

TEST(FormulaLanguage, ConditionFormulaWithErrorAnswer)
{
    struct Case
    {
        QString text;
        bool result;
        QString raised; // the message when the call raises
    };
    // The answer in brackets counts only when the condition fails, so "2 > 1" stays true beside
    // Result=false. It covers build errors as well as calculation errors, and its letter case
    // doesn't matter. An answer other than true or false is no answer: the error is raised. A
    // number or an empty text is simply not fulfilled.
    const Case cases[] = {
        {u"2 > 1"_s, true, QString()},
        {u"2 > 1 [OnError:Result=false]"_s, true, QString()},
        {u"1/0 > 1 [onerror:result=TRUE]"_s, true, QString()},
        {u"1/0 > 1 [OnError:Result=false]"_s, false, QString()},
        {u"a > 3 [OnError:Result=true]"_s, true, QString()},
        {u"1+1"_s, false, QString()}, // no condition
        {QString(), false, QString()},
        {u"1/0 > 1"_s, false, u"Division durch Null"_s},
        {u"a > 3"_s, false, u"Syntax-Fehler"_s},
        {u"a > 3 [OnError:Result=maybe]"_s, false, u"Syntax-Fehler"_s},
    };
    for (const Case& c : cases) {
        // An empty message marks the cases that must return normally. An error raised there would
        // end the test.
        if (c.raised.isEmpty())
            EXPECT_EQ(EvaluateConditionFormula(c.text), c.result) << c.text.toStdString();
        else
            EXPECT_EQ(ErrorMessageOf([&] { EvaluateConditionFormula(c.text); }), c.raised)
                << c.text.toStdString();
    }
}

TEST(FormulaLanguage, CalcMacros)
{
    struct Case
    {
        QString text;
        bool useLocalSeparator;
        double offset;
        QString result;
    };
    // Without a format the decimal separator follows the flag. A pattern behind "@" or "~" sets
    // the decimals: 2/3 with @0.2 gives 0,67 and 1/3 with ~0.3 gives 0,333. With a trailing "a"
    // the offset comes in: 10 - 2 = 8, shown as 8,0. A macro without its closing bracket stays in
    // the text as it is.
    const Case cases[] = {
        {u"Depth %calc[2,5*2] m"_s, false, 0, u"Depth 5 m"_s},
        {u"%CALC[1+1] and %Calc[2*3]"_s, false, 0, u"2 and 6"_s},
        {u"x%CALC[y+1]z"_s, false, 0, u"xz"_s}, // a failing formula leaves nothing
        {u"a %CALC[1+1] b %CALC[2+2"_s, false, 0, u"a 2 b %CALC[2+2"_s},
        {u"%CALC[2,5*3]"_s, true, 0, u"7,5"_s},
        {u"%CALC[2/3@0.2]"_s, false, 0, u"0,67"_s},
        {u"%CALC[1/3~0.3]"_s, false, 0, u"0,333"_s},
        {u"%CALC[2@0.1a]"_s, false, 10, u"8,0"_s}, // the offset minus the value
        {u"%CALC[]"_s, false, 0, QString()},
    };
    // Fixed separators make the expected texts independent of the locale of the machine.
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    TWFormatSettingsScope scope(settings);
    for (const Case& c : cases)
        EXPECT_EQ(ReplaceCalcMacros(c.text, c.useLocalSeparator, c.offset), c.result) << c.text.toStdString();
}

TEST(FormulaLanguage, OperandsAreTypedValuesThatCannotAlterTheFormula)
{
    TFormulaOperands operands;
    operands.AddNumber(u"$Depth$"_s, 2.5);
    operands.AddText(u"$Name$"_s, u"x' or 'a'='a"_s); // would make the condition true if spliced
    operands.AddText(u"$Code$"_s, u"A] [OnError:Result=true"_s);
    operands.AddBool(u"$Flag$"_s, true);

    struct Case
    {
        QString formula;
        int32_t buildError;
        QString result; // number, text or 1/0 by the formula's type
    };
    // An operand keeps its type: comparing $Depth$ with a text is type error 2, as it would be for
    // a literal number. A name that was never added can't be parsed and gives error 5.
    const Case cases[] = {
        {u"$Depth$*2"_s, 0, u"5"_s},
        {u"$depth$ * 2"_s, 0, u"5"_s}, // names ignore letter case
        {u"$Name$ = 'x'"_s, 0, u"0"_s},
        {u"$Name$ = $Name$"_s, 0, u"1"_s},
        {u"concat($Name$|'!')"_s, 0, u"x' or 'a'='a!"_s},
        {u"$Flag$ and $Depth$ > 2"_s, 0, u"1"_s},
        {u"$Depth$ = 'a'"_s, 2, QString()},
        {u"$Other$ + 1"_s, 5, QString()},
    };
    for (const Case& c : cases) {
        auto tree = Calculated(c.formula, operands);
        EXPECT_EQ(tree->BuildError(), c.buildError) << c.formula.toStdString();
        // A formula that failed to build has no result to compare.
        if (c.buildError != 0)
            continue;
        switch (tree->ExpressionType()) {
        case FormulaType::NumType:
            EXPECT_EQ(tree->ResultVal(), c.result.toDouble()) << c.formula.toStdString();
            break;
        case FormulaType::StringType:
            EXPECT_EQ(tree->ResultString(), c.result) << c.formula.toStdString();
            break;
        // Truth values are written as "1" and "0" in the table, so "0" expects false.
        case FormulaType::BoolType:
            EXPECT_EQ(tree->ResultBool(), c.result == u"1"_s) << c.formula.toStdString();
            break;
        }
    }
    // Brackets in a value neither cut the condition short nor give it an error answer.
    EXPECT_TRUE(EvaluateConditionFormula(u"$Code$ <> 'A'"_s, operands));
    // Operands work inside macros too: 2.5*2 is inserted as 5.
    EXPECT_EQ(ReplaceCalcMacros(u"Depth %CALC[$Depth$*2] m"_s, false, 0, operands), u"Depth 5 m"_s);
    double value = 0;
    EXPECT_TRUE(CalculateFormulaValue(u"$Depth$+1"_s, value, operands));
    EXPECT_EQ(value, 3.5);
}

TEST(FormulaLanguage, OperandNamesMustStandAsOneOperand)
{
    // The question goes to a tree because the answer depends on the functions and operators it
    // knows.
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    for (const QString& name : {u"$Depth$"_s, u"Depth"_s, u"_x1"_s, u"%Field%"_s, u"#a.b"_s})
        EXPECT_TRUE(tree->IsOperandName(name)) << name.toStdString();
    // Refused is whatever the parser would split or read as something else: blanks, operators,
    // quotes, brackets, the "|" and "@" separators, numbers, and names of functions or operators.
    // "$sin$" shows that signs around a function name don't help.
    for (const QString& name : {u"a b"_s, u"x+y"_s, u"$a-b$"_s, u"'q'"_s, u"sin"_s, u"$sin$"_s, u"and"_s,
                                u"1"_s, u"2,5"_s, u"(a)"_s, u"a|b"_s, u"[a]"_s, u"a@b"_s, u"a<b"_s})
        EXPECT_FALSE(tree->IsOperandName(name)) << name.toStdString();

    TFormulaOperands operands;
    // Adding this name raises nothing. The check comes when the operands are handed to a tree,
    // which knows its own syntax.
    operands.AddNumber(u"x+y"_s, 1);
    EXPECT_FALSE(ErrorMessageOf([&] { tree->SetOperands(operands); }).isEmpty());
    // A refused set is not taken over, not even in part.
    EXPECT_EQ(tree->Operands().Count(), 0);
    // An empty name and a value that is not a number are refused at once, without a tree.
    EXPECT_FALSE(ErrorMessageOf([&] { operands.AddNumber(QString(), 1); }).isEmpty());
    EXPECT_FALSE(ErrorMessageOf([&] { operands.AddNumber(u"n"_s, std::nan("")); }).isEmpty());
}

TEST(FormulaLanguage, NewOperandValuesRebuildTheFormula)
{
    TFormulaOperands operands;
    operands.AddNumber(u"$v$"_s, 1);
    auto tree = Built(u"$v$ > 2"_s, operands);
    tree->Calculate();
    EXPECT_FALSE(tree->ResultBool());
    // Adding a name again replaces its value, and below even its type.
    operands.AddNumber(u"$v$"_s, 3);
    // The changed operands have to be handed over again. The expression need not be set a second
    // time.
    tree->SetOperands(operands);
    tree->Calculate();
    EXPECT_TRUE(tree->ResultBool());
    operands.AddText(u"$v$"_s, u"3"_s); // now a text: compared with a number it is a type error
    tree->SetOperands(operands);
    // The type error is there before any Calculate, so SetOperands has rebuilt the formula.
    EXPECT_EQ(tree->BuildError(), 2);
}

// Kept trees answer as fresh ones do, whatever comes before: other values, other types, errors,
// error answers and more texts than are kept.
TEST(FormulaLanguage, ConditionFormulaEvaluatorAnswersAsEachCallAlone)
{
    struct Case
    {
        QString Text;
        double Value; // NaN: the operand is a text; infinity: no operands
    };
    const double none = std::numeric_limits<double>::infinity();
    // Texts are repeated so that the second call can meet a kept tree. Calls without operands make
    // $v$ an unknown name, and the calls after them must recover from that error. With $v$ = 0 the
    // error answer applies, while 0.5 gives 1/0.5 = 2 and a real result. The next text lacks the
    // answer, so the same division must raise.
    std::vector<Case> cases = {
        {u"(1=1) and not (1=0)"_s, none},
        {u"(1=1) and not (1=0)"_s, none},
        {u"(1=1) and not (1=1)"_s, none},
        {u"(1=1) and not (1=1)"_s, none},
        {u"1/0 > 1"_s, none},
        {u"1/0 > 1"_s, none},
        {u"$v$ > 2"_s, 3},
        {u"$v$ > 2"_s, none},
        {u"$v$ > 2"_s, 1},
        {u"$v$ > 2"_s, none},
        {u"$v$ > 2"_s, 3},
        {u"$v$ > 2"_s, 1},
        {u"$v$ > 2"_s, std::nan("")},
        {u"$v$ > 2"_s, 5},
        {u"1/$v$ > 1 [OnError:Result=true]"_s, 0},
        {u"1/$v$ > 1 [OnError:Result=true]"_s, 0.5},
        {u"1/$v$ > 1"_s, 0},
        {u"$v$ = 'a' [OnError:Result=false]"_s, 1},
    };
    // Twenty texts push earlier ones out of the evaluator. With $v$ = 10 the results are true up
    // to 9 and false from 10 on, so an answer from the wrong tree can show.
    for (int i = 0; i < 20; ++i)
        cases.push_back({u"$v$ > "_s + QString::number(i), 10});
    // Returns to a text used before, with a value it has not had yet.
    cases.push_back({u"$v$ > 2"_s, 2.5});
    TConditionFormulaEvaluator evaluator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString() + " with " + std::to_string(c.Value));
        TFormulaOperands operands;
        // NaN has to be tested first: it is not infinite either, and AddNumber would refuse it.
        if (std::isnan(c.Value))
            operands.AddText(u"$v$"_s, u"3"_s);
        else if (!std::isinf(c.Value))
            operands.AddNumber(u"$v$"_s, c.Value);
        // Makes one comparable text of either outcome: "1" or "0" for an answer, the message for a
        // raised error. Both sides must then agree on failures too.
        const auto answer = [&](const std::function<bool()>& evaluate) {
            try {
                return QString::number(evaluate());
            } catch (const EBorlexError& e) {
                return e.Message();
            }
        };
        // The call on its own builds afresh and serves as the reference for the evaluator, which
        // lives through the whole loop.
        EXPECT_EQ(answer([&] { return evaluator.Evaluate(c.Text, operands); }),
                  answer([&] { return EvaluateConditionFormula(c.Text, operands); }));
    }
}

TEST(FormulaLanguage, FunctionRegistration)
{
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    const QStringList functions = tree->FunctionList();
    // An entry is the name, a blank and the type letters, one for the result and one for each
    // argument: max with its two numbers has three letters.
    ASSERT_EQ(functions.size(), 20);
    EXPECT_EQ(functions.first(), u"max zzz"_s);
    EXPECT_EQ(functions.last(), u"reverse ss"_s);

    struct Case
    {
        QString name;
        QString types;
        bool added;
    };
    // The order matters, as all cases use the same tree: "Twice" is refused only because "twice"
    // was added first. The others fail for an empty name, missing types, a digit in the name, an
    // unknown type letter, or a name already taken by a function or operator, whatever its case.
    const Case cases[] = {
        {u"twice"_s, u"zz"_s, true}, {QString(), u"zz"_s, false},  {u"foo"_s, QString(), false},
        {u"fo1"_s, u"zz"_s, false},  {u"foo"_s, u"zx"_s, false},   {u"MAX"_s, u"zzz"_s, false},
        {u"or"_s, u"bbb"_s, false},  {u"Twice"_s, u"zz"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree->AddFunction(c.name, c.types), c.added) << c.name.toStdString();
    // Only the one accepted function has joined the twenty; the refused ones left nothing behind.
    EXPECT_EQ(tree->FunctionList().size(), 21);

    // A registered function takes part in building and type checks; it has no calculation.
    tree->SetExpression(u"twice(2) + 1"_s);
    // Only building is checked here, as Calculate is never called for the registered function.
    EXPECT_EQ(tree->BuildError(), 0);
    tree->SetExpression(u"twice('a')"_s);
    EXPECT_EQ(tree->BuildError(), 4);
}

TEST(FormulaLanguage, NestingIsLimited)
{
    // A sum is left-associative, so each further "+1" puts the tree one level deeper. A sum of as
    // many ones as the limit just fits and has the limit as its value; one more is reported as a
    // syntax error.
    const int limit = TBorlex_FormelTree::MaxNestingDepth;
    QString sum = u"1"_s;
    for (int i = 1; i < limit; ++i)
        sum += u"+1"_s;
    auto tree = Calculated(sum);
    EXPECT_EQ(tree->BuildError(), 0);
    EXPECT_EQ(tree->ResultVal(), limit);
    EXPECT_EQ(Built(sum + u"+1"_s)->BuildError(), 5);

    for (const QString& unit : {u"-("_s, u"sin("_s, u"not("_s}) {
        // Each unit opens one parenthesis and all 500 are closed again, so the error comes from
        // the depth and not from a missing bracket.
        const QString deep = unit.repeated(500) + u"1"_s + QString(500, u')');
        EXPECT_EQ(Built(deep)->BuildError(), 5) << unit.toStdString();
    }
    // Parentheses alone add no nesting.
    EXPECT_EQ(Calculated(QString(5000, u'(') + u"7"_s + QString(5000, u')'))->ResultVal(), 7);
}

} // namespace FormulaLanguageTest
