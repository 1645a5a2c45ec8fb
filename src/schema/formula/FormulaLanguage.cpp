/*
 * Runs formula texts through a TBorlex_FormelTree and turns its errors into the form a caller
 * wants: false, an error text, an agreed answer or an exception. The one-shot functions build a
 * tree, calculate it and drop it, while TConditionFormulaEvaluator keeps trees by formula text.
 * The macro functions cut a formula and its number format out of a text and calculate through
 * CalculateFormulaValue. The tree reports build and calculation errors by code, so both codes are
 * tested before a result is read.
 */
#include "schema/formula/FormulaLanguage.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/formula/TBorlex_FormelTree.h"

#include <algorithm>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace FormulaLanguageDetail {

std::unique_ptr<TBorlex_FormelTree> BuildTree(const QString& text, const TFormulaOperands& operands)
{
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    // Operands go in before the expression because the type check looks them up; the other way
    // round the formula would be parsed twice, the first time with its placeholders as syntax
    // errors.
    if (!operands.IsEmpty())
        tree->SetOperands(operands);
    tree->SetExpression(text);
    return tree;
}

} // namespace FormulaLanguageDetail

bool CalculateFormulaValue(const QString& text, double& value, const TFormulaOperands& operands)
{
    value = 0.0;
    try {
        auto tree = FormulaLanguageDetail::BuildTree(text, operands);
        tree->Calculate();
        // Calculate does nothing after a build error and leaves CalcError at 0, so testing
        // CalcError alone would pass a broken formula as 0.
        if (tree->BuildError() != 0 || tree->CalcError() != 0)
            return false;
        value = tree->ResultVal();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool EvaluateFormulaText(const QString& text, double& value, QString& errorText,
                         const TFormulaOperands& operands)
{
    value = 0.0;
    errorText.clear();
    // The tree is built inside the try so that a refused operand name also ends up in errorText.
    try {
        auto tree = FormulaLanguageDetail::BuildTree(text, operands);
        tree->Calculate();
        if (tree->BuildError() != 0) {
            errorText = tree->BuildErrorText();
            return false;
        }
        switch (tree->CalcError()) {
        case 0:
            value = tree->ResultVal();
            return true;
        case 7:
            errorText = LocalizedString(7525);
            return false;
        case 8:
            errorText = LocalizedString(7526);
            return false;
        default:
            errorText = tree->CalcErrorText();
            return false;
        }
    } catch (const EBorlexError& e) {
        errorText = e.Message();
        return false;
    } catch (const std::exception& e) {
        errorText = QString::fromLocal8Bit(e.what());
        return false;
    }
}

bool EvaluateConditionFormula(const QString& text, const TFormulaOperands& operands)
{
    TConditionFormulaEvaluator evaluator;
    return evaluator.Evaluate(text, operands);
}

TConditionFormulaEvaluator::TConditionFormulaEvaluator() = default;
TConditionFormulaEvaluator::~TConditionFormulaEvaluator() = default;

void TConditionFormulaEvaluator::Clear()
{
    FTrees.clear();
}

bool TConditionFormulaEvaluator::Evaluate(const QString& text, const TFormulaOperands& operands)
{
    constexpr size_t MaxKeptTrees = 16;
    // The key is the whole text with its option, so the same formula with another error answer is
    // an entry of its own.
    auto kept = std::find_if(FTrees.begin(), FTrees.end(),
                             [&text](const TKeptTree& entry) { return entry.Text == text; });
    if (kept != FTrees.end()) {
        // Without operands a formula of the language answers the same every time (it has no
        // variables and its functions depend on their arguments alone).
        if (operands.IsEmpty() && kept->HasAnswer)
            return kept->Answer;
        kept->HasAnswer = false;
        // With the same operand names and types this only swaps the values; other names or types
        // make the tree parse its formula again.
        kept->Tree->SetOperands(operands);
    } else {
        TKeptTree entry;
        entry.Text = text;
        // "$a$>1 [OnError:Result=true]" gives the formula "$a$>1" and the error answer true. An
        // option that matches neither spelling is ignored, and errors then raise.
        const QString option = Ext_TrimBlanks(Ext_LastBracketContent(text, u'[', u']'));
        if (option.compare(u"OnError:Result=false", Qt::CaseInsensitive) == 0) {
            entry.HasErrorAnswer = true;
        } else if (option.compare(u"OnError:Result=true", Qt::CaseInsensitive) == 0) {
            entry.HasErrorAnswer = true;
            entry.ErrorAnswer = true;
        }
        const qsizetype bracket = text.indexOf(u'[');
        entry.Tree = FormulaLanguageDetail::BuildTree(Ext_TrimBlanks(bracket < 0 ? text : text.left(bracket)),
                                                      operands);
        // A 17th distinct text empties the list first. The entry is complete by then, so an
        // exception while building it leaves the kept trees untouched.
        if (FTrees.size() >= MaxKeptTrees)
            FTrees.clear();
        FTrees.push_back(std::move(entry));
        // Taken after push_back, which may move the entries and invalidate earlier iterators.
        kept = FTrees.end() - 1;
    }
    TBorlex_FormelTree& tree = *kept->Tree;
    if (tree.BuildError() != 0) {
        if (kept->HasErrorAnswer)
            return kept->ErrorAnswer;
        throw EBorlexError::CreateStr(tree.BuildErrorText());
    }
    tree.Calculate();
    if (tree.CalcError() != 0) {
        if (kept->HasErrorAnswer)
            return kept->ErrorAnswer;
        throw EBorlexError::CreateStr(tree.CalcErrorText());
    }
    if (operands.IsEmpty()) {
        kept->HasAnswer = true;
        kept->Answer = tree.ResultBool();
    }
    return tree.ResultBool();
}

QString CalcMacroValue(const QString& macroText, bool useLocalSeparator, double offset,
                       const TFormulaOperands& operands)
{
    // Skips the five characters of "%CALC", which the text must begin with.
    QString body = Ext_TrimLeftBlanks(macroText.mid(5));
    while (body.startsWith(u'['))
        body.remove(0, 1);
    body = Ext_TrimRightBlanks(body);
    while (body.endsWith(u']'))
        body.chop(1);
    body = Ext_TrimBlanks(body);

    QString formula = body;
    QString format;
    // "%CALC[1+2@x]" gives the formula "1+2" and the format "x". The "@" is dropped, whereas a "~"
    // stays as the first character of the format; one directly behind "(" starts no format.
    const qsizetype at = body.indexOf(u'@');
    if (at >= 0) {
        formula = Ext_TrimBlanks(body.left(at));
        format = body.mid(at + 1);
    } else {
        const qsizetype tilde = body.lastIndexOf(u'~');
        if (tilde > 0 && body[tilde - 1] != u'(') {
            formula = Ext_TrimBlanks(body.left(tilde));
            format = body.mid(tilde);
        }
    }
    if (formula.isEmpty())
        return QString();
    // Done after the format is cut off, so that commas in the format survive.
    formula.replace(u',', u'.');
    formula.replace(u'<', u' ');
    double value = 0.0;
    if (!CalculateFormulaValue(formula, value, operands))
        return QString();
    const QString valueText = useLocalSeparator ? Ext_FloatToStrLocal(value) : Ext_FloatToStrDot(value);
    return format.isEmpty() ? valueText : Ext_FormatNumberBySpec(valueText, format, offset);
}

QString ReplaceCalcMacros(const QString& text, bool useLocalSeparator, double offset,
                          const TFormulaOperands& operands)
{
    QString result = text;
    qsizetype from = 0;
    while (from < result.size()) {
        const qsizetype start = result.indexOf(u"%CALC", from, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype close = result.indexOf(u']', start);
        if (close < 0)
            break;
        const QString value =
            CalcMacroValue(result.mid(start, close - start + 1), useLocalSeparator, offset, operands);
        result.replace(start, close - start + 1, value);
        // Goes on behind the inserted value, which is therefore not searched for macros itself. In
        // "%CALC[1+1]" the ten characters become "2" and the search resumes at 1.
        from = start + value.size();
    }
    return result;
}
