#pragma once

#include "schema/formula/TFormulaOperands.h"

#include <QString>

#include <memory>
#include <vector>

class TBorlex_FormelTree;

// The common uses of the formula language (TBorlex_FormelTree), each on a temporary tree. Values
// a caller offers go in as typed operands, never spliced into the formula text; a formula names
// them as a placeholder such as "$Depth$" (see TFormulaOperands). An operand name a formula
// cannot hold raises EBorlexError where these functions raise at all.

// True with the number when the formula builds and calculates without an error (a formula of
// another type gives 0); false, and 0, on any error or exception.
bool CalculateFormulaValue(const QString& text, double& value, const TFormulaOperands& operands = {});

// As CalculateFormulaValue; on failure errorText tells why: the build error text, for a logarithm
// of a number not above 0 text 7525, for a negative square root text 7526, for another
// calculation error its text, for an exception its message. Empty on success.
bool EvaluateFormulaText(const QString& text, double& value, QString& errorText,
                         const TFormulaOperands& operands = {});

// A condition formula with an optional error answer behind it: "[OnError:Result=true]" or
// "[OnError:Result=false]" (the last bracket pair, case ignored); the formula is the text before
// the first "[". A build or calculation error answers the error answer, or without one raises
// EBorlexError with the error text. Other exceptions of the calculation pass on. A formula that is
// no condition answers false.
bool EvaluateConditionFormula(const QString& text, const TFormulaOperands& operands = {});

// Decides condition formulas as EvaluateConditionFormula does, again and again: the tree of a
// formula text met before is calculated with the new operand values without parsing the text
// again (the parse costs far more than the calculation when a condition is decided row by row), and
// a text met before without operands gives its answer again without being calculated.
class TConditionFormulaEvaluator
{
public:
    TConditionFormulaEvaluator();
    ~TConditionFormulaEvaluator();
    TConditionFormulaEvaluator(const TConditionFormulaEvaluator&) = delete;
    TConditionFormulaEvaluator& operator=(const TConditionFormulaEvaluator&) = delete;

    bool Evaluate(const QString& text, const TFormulaOperands& operands = {});
    // Forgets the trees kept so far.
    void Clear();

private:
    struct TKeptTree
    {
        QString Text;
        bool HasErrorAnswer = false;
        bool ErrorAnswer = false;
        // The answer of the last calculation without operands, which a text without operands
        // gives again.
        bool HasAnswer = false;
        bool Answer = false;
        std::unique_ptr<TBorlex_FormelTree> Tree;
    };
    // Few distinct texts recur (a selection's clauses decide to one of a few texts), so a short
    // list is searched; it is emptied when it grows beyond a few.
    std::vector<TKeptTree> FTrees;
};

// The value of one macro "%CALC[formula]" with an optional number format behind "@" (or from a
// last "~"): the number in the general form, with the user's decimal separator when asked,
// reformatted by the number format with offset as its reference value. Empty when the formula
// fails or is empty.
QString CalcMacroValue(const QString& macroText, bool useLocalSeparator, double offset,
                       const TFormulaOperands& operands = {});

// Every "%CALC" macro of the text (found ignoring case, ending at the first "]" behind it)
// replaced by its value; from a macro without a closing "]" on, the text stays as it is.
QString ReplaceCalcMacros(const QString& text, bool useLocalSeparator, double offset,
                          const TFormulaOperands& operands = {});
