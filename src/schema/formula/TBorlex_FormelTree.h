#pragma once

#include "foundation/model/TW_BorlexTree.h"
#include "schema/formula/FormulaType.h"
#include "schema/formula/TFormulaOperands.h"
#include "schema/formula/TFormulaSplitter.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

class TWClass_BorlexTreeNode;

// The expression tree of the formula language used by calculation formulas, conditions and the
// "%CALC" text macros. Setting Expression parses the text into a tree of operator, function and
// literal nodes (node texts: the operator or function name, or the literal) and checks the operand
// types; Calculate evaluates it. The language has no variables: a caller either writes its values
// into the text as literals or, better, hands them in as typed operands (SetOperands), which the
// formula names like literals.
//
// Values pass between the nodes as texts (a number in its 15-digit written form, a text in
// apostrophes, a truth value as 1 or 0), so numbers keep at most 15 significant digits from node
// to node.
//
// Created with TW_Borlex::CreateRoot; a run-time object that is never stored.
class TBorlex_FormelTree : public TWClass_BorlexTree
{
    BORLEX_CLASS(TBorlex_FormelTree)

    static constexpr int OperatorCount = 14;
    // Operators, function arguments and parentheses nested deeper than this are a syntax error
    // (build error 5), so that no formula can exhaust the stack.
    static constexpr int MaxNestingDepth = 400;

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // Fills the operator names 1..14.
    virtual void SetOpNames();

    // Prepares the text (blanks behind "(" and ")" removed), builds and type-checks the tree.
    // Every call starts afresh: nodes, errors and results are reset. Never raises for a bad
    // formula; BuildError tells.
    void SetExpression(const QString& text);
    const QString& Expression() const { return FExpression; }
    FormulaType ExpressionType() const { return FExpressionType; }
    int32_t BuildError() const { return FBuildError; }
    const QString& BuildErrorText() const { return FBuildErrorText; }
    int32_t CalcError() const { return FCalcError; }
    const QString& CalcErrorText() const { return FCalcErrorText; }
    const QString& ResultString() const { return FResultString; }
    bool ResultBool() const { return FResultBool; }
    double ResultVal() const { return FResultVal; }

    // Evaluates the built tree into the result of its type; nothing after a build error or for an
    // empty expression. Division by zero (1), a logarithm of a number not above 0 (7) and the
    // square root of a negative number (8) are recorded in CalcError and the calculation goes on
    // with an empty (0) value. Any other step without a finite result raises EBorlexError.
    void Calculate();

    // Clears the function list and registers the built-in functions.
    void InitSpezFunctions();
    // Registers a function: a name of letters a-z, A-Z and its type letters ("z" number, "s" text,
    // "b" truth value; the result first, then one per argument). False, and nothing registered,
    // for an empty or malformed entry or a name already used by a function or an operator (case
    // ignored). Only the built-in names have a calculation; another function's value is empty.
    bool AddFunction(const QString& name, const QString& types);
    // One entry "name types" per registered function, in order.
    QStringList FunctionList() const;
    // The name of operator 1..14; empty for another number.
    QString OpName(int number) const;
    // Binding priority of operator 1..14 (a lower priority binds more loosely); functions bind
    // with FunctionPriority.
    static int OperatorPriority(int number);
    static constexpr int FunctionPriority = 5;

    // The operands the formula may name (copied). Raises EBorlexError, leaving the operands as
    // they were, when a name is one a formula cannot hold as one operand. Rebuilds the current
    // expression, so that the types are checked against the new operands; operands that differ
    // from the current ones in their values only leave the built tree as it is, since the tree
    // reads the values when it calculates.
    void SetOperands(const TFormulaOperands& operands);
    const TFormulaOperands& Operands() const { return FOperands; }
    // A name a formula holds as one operand: not empty, no blank or control character, none of
    // ' ( ) | , [ ] @ ~, no operator that would split it, no function name, and not a number.
    bool IsOperandName(const QString& name) const;

    // The number form of formulas and node values: optional sign, digits, optional point (or
    // comma) and digits, optional exponent, blanks around. False, and 0, for anything else.
    static bool ReadNumber(QStringView text, double& value);
    // The operator number (1..14) of a built node; 0 for a function or a leaf.
    int NodeOperator(const TWClass_BorlexTreeNode* node) const;
    // The built node calls a function.
    bool NodeIsFunction(const TWClass_BorlexTreeNode* node) const;

protected:
    struct TFunctionEntry
    {
        QString Name;
        QString Types;
        int ArgumentCount() const { return static_cast<int>(Types.size()) - 1; }
    };

    // The operators and functions a text may split at, in their order among equals at one place.
    std::vector<TFormulaSplitter::TCandidate> SplitCandidates() const;
    // Where a text splits (see TFormulaSplitter).
    TFormulaSplitter::TSplit FindSplitPoint(const QString& text) const;
    void SetBuildError(int32_t code);
    void SetCalcError(int32_t code);
    // No calculation error and empty results.
    void ResetCalculation();
    // The operator number of a node text, 0 when it names none.
    int OperatorOfNode(const QString& text) const;
    // The function-list index of a node text, -1 when it names none.
    int FunctionOfNode(const QString& text) const;

    // Builds the tree of FExpression: the root and every node split in turn, at most
    // MaxNestingDepth levels deep. A node's text is its part of the expression until it splits.
    void Build();
    void SplitNode(const TFormulaSplitter& splitter, TWClass_BorlexTreeNode* node,
                   TFormulaSplitter::TRange range, int level);

    std::array<QString, OperatorCount + 1> FOpName;
    std::vector<TFunctionEntry> FFunctions;

private:
    FormulaType CheckNode(const TWClass_BorlexTreeNode* node);
    FormulaType CheckLeaf(const QString& text);
    QString EvaluateNode(const TWClass_BorlexTreeNode* node);
    QString EvaluateOperator(int op, const std::vector<QString>& operands);
    QString EvaluateFunction(const QString& name, const std::vector<QString>& arguments);

    QString FExpression;
    FormulaType FExpressionType = FormulaType::NumType;
    int32_t FBuildError = 0;
    QString FBuildErrorText;
    int32_t FCalcError = 0;
    QString FCalcErrorText;
    QString FResultString;
    bool FResultBool = false;
    double FResultVal = 0.0;
    TFormulaOperands FOperands;
};
