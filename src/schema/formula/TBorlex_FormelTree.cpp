/*
 * Parses a formula into a tree of nodes, checks its types and calculates it. SetExpression
 * prepares the text, Build and SplitNode cut it at operators and functions through
 * TFormulaSplitter, and CheckNode derives the type from the leaves up. Calculate walks the same
 * tree, each node handing its value to its parent as text. A node's meaning lies in its text
 * alone, so operators, functions and operands are looked up by exact spelling. Build errors block
 * the calculation; calculation errors are recorded while it goes on, and a result that is not
 * finite raises EBorlexError.
 */
#include "schema/formula/TBorlex_FormelTree.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_Math.h"

#include <QByteArrayView>
#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TBorlex_FormelTree, TWClass_BorlexTree)

namespace TBorlexFormelTreeDetail {

// Indexed by operator number, with entry 0 for no operator. The order must agree with the Op
// constants below and with SetOpNames: "or" and "and" have 0, "not" 1, comparisons 2, plus and
// minus 3, times and divide 4, power 5.
constexpr std::array<int, TBorlex_FormelTree::OperatorCount + 1> Priorities{0, 3, 3, 4, 4, 2, 2, 2,
                                                                            2, 2, 2, 0, 0, 1, 5};

// Operator numbers the building and the calculation treat specially.
constexpr int OpPlus = 1;
constexpr int OpMinus = 2;
constexpr int OpTimes = 3;
constexpr int OpDivide = 4;
constexpr int OpEqual = 5;
constexpr int OpLess = 6;
constexpr int OpGreater = 7;
constexpr int OpNotEqual = 8;
constexpr int OpLessEqual = 9;
constexpr int OpGreaterEqual = 10;
constexpr int OpOr = 11;
constexpr int OpAnd = 12;
constexpr int OpNot = 13;
constexpr int OpPower = 14;

struct TBuiltInFunction
{
    const char16_t* Name;
    // The first letter is the result type, each further one an argument type: z number, s text, b
    // truth value. "zzz" is a number made from two numbers, "ss" a text made from one text.
    const char16_t* Types;
};

// A name may hold only the letters A to Z in either case, or AddFunction refuses it.
// EvaluateFunction picks the calculation by this exact spelling, so a new entry needs a branch
// there too.
constexpr TBuiltInFunction BuiltInFunctions[] = {
    {u"max", u"zzz"},     {u"min", u"zzz"},   {u"sin", u"zz"},    {u"cos", u"zz"},     {u"tan", u"zz"},
    {u"arctan", u"zz"},   {u"arcsin", u"zz"}, {u"arccos", u"zz"}, {u"cotan", u"zz"},   {u"secant", u"zz"},
    {u"cosecant", u"zz"}, {u"exp", u"zz"},    {u"ln", u"zz"},     {u"log", u"zz"},     {u"sqr", u"zz"},
    {u"sqrt", u"zz"},     {u"abs", u"zz"},    {u"round", u"zz"},  {u"concat", u"sss"}, {u"reverse", u"ss"},
};

bool IsAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool IsBlank(QChar c)
{
    // Takes in tabs, line breaks and the other control characters, but not the no-break space.
    return c.unicode() < 33;
}

bool IsWordName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!IsAsciiLetter(c))
            return false;
    }
    return true;
}

// Drops the spaces that directly follow a bracket, so "max(  1" becomes "max(1"; tabs stay. A
// second pass changes nothing, which matters because SetOperands hands the prepared expression in
// again.
QString RemoveBlanksAfterBrackets(const QString& text)
{
    QString prepared;
    prepared.reserve(text.size());
    bool afterBracket = false;
    for (QChar c : text) {
        if (c == u' ' && afterBracket)
            continue;
        prepared.append(c);
        afterBracket = c == u'(' || c == u')';
    }
    return prepared;
}

// Number form of formulas and node values: optional sign, digits, optional point (or comma) and
// digits, optional exponent; blanks around are allowed. Never through the C locale.
bool TryReadNumber(QStringView text, double& value)
{
    // A failed read leaves 0 in value, and ReadValue relies on that. As an example, " 1,5e3 " is
    // normalized to "1.5e3" and read as 1500.
    value = 0.0;
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    // Numbers are short; a longer text is read through the heap.
    QVarLengthArray<char, 64> normalized;
    normalized.reserve(end - begin + 1);
    qsizetype i = begin;
    auto isDigit = [&](qsizetype at) { return at < end && text[at] >= u'0' && text[at] <= u'9'; };
    if (i < end && (text[i] == u'+' || text[i] == u'-'))
        normalized.append(char(text[i++].unicode()));
    int mantissaDigits = 0;
    while (isDigit(i)) {
        normalized.append(char(text[i++].unicode()));
        ++mantissaDigits;
    }
    if (i < end && (text[i] == u'.' || text[i] == u',')) {
        normalized.append('.');
        ++i;
        while (isDigit(i)) {
            normalized.append(char(text[i++].unicode()));
            ++mantissaDigits;
        }
    }
    // At least one digit must stand before the exponent, which rules out a lone sign, a lone point
    // and the empty text.
    if (mantissaDigits == 0)
        return false;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        normalized.append('e');
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            normalized.append(char(text[i++].unicode()));
        // An exponent mark needs digits behind it, so "1e" is no number.
        if (!isDigit(i))
            return false;
        while (isDigit(i))
            normalized.append(char(text[i++].unicode()));
    }
    // Anything left over, such as a second point or a letter, makes the whole text no number.
    if (i != end)
        return false;
    bool ok = false;
    const double parsed = QByteArrayView(normalized.constData(), normalized.size()).toDouble(&ok);
    // A number too large for a double is refused here and does not enter the calculation as
    // infinity.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// An empty value, and one that is no number, reads as 0.
double ReadValue(const QString& text)
{
    double value = 0.0;
    TryReadNumber(text, value);
    return value;
}

// A floating-point fault the language does not record as a calculation error (an overflow, an
// argument outside a function's domain) ends the calculation.
QString WriteNumber(double value, const QString& step)
{
    // Infinity and NaN have no form that TryReadNumber could read back; the node above would take
    // them for 0, so the calculation stops here. The number passes on as text, with as many digits
    // as Ext_FloatToStrDot writes.
    if (!std::isfinite(value))
        throw EBorlexError::CreateStrFmt(0, u"The formula step \"%s\" has no finite result."_s, {step});
    return Ext_FloatToStrDot(value);
}

QString WriteReciprocal(double value, const QString& step)
{
    // A zero divisor becomes infinity, which WriteNumber turns into the exception: cotan of 0
    // raises and does not set the error code for division by zero.
    return WriteNumber(value == 0.0 ? HUGE_VAL : 1.0 / value, step);
}

// The text of a text value: without its enclosing apostrophes.
QStringView InsideEnclosingQuotes(const QString& value)
{
    // The view points into value and must not outlive it. A value shorter than two characters,
    // such as the empty one left by a calculation error, gives an empty view.
    return value.size() >= 2 ? QStringView(value).mid(1, value.size() - 2) : QStringView();
}

QString WithoutEnclosingQuotes(const QString& value)
{
    return InsideEnclosingQuotes(value).toString();
}

// Arguments of a function call split at "|" outside parentheses and quoted texts.
QStringList SplitArguments(const QString& text)
{
    QStringList parts;
    int depth = 0;
    bool inQuote = false;
    qsizetype partStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'') {
            inQuote = !inQuote;
        } else if (!inQuote) {
            if (c == u'(') {
                ++depth;
            } else if (c == u')') {
                --depth;
            } else if (c == u'|' && depth == 0) {
                parts.append(text.mid(partStart, i - partStart));
                partStart = i + 1;
            }
        }
    }
    parts.append(text.mid(partStart));
    return parts;
}

QString BuildErrorTextOf(int32_t code)
{
    switch (code) {
    case 0:
        return u"kein Fehler"_s;
    case 1:
        return u"falsche Argumentzahl bei Operator"_s;
    case 2:
        return u"falscher Typ bei Operator"_s;
    case 3:
        return u"falsche Argumentzahl bei Funktion"_s;
    case 4:
        return u"falscher Typ bei Funktion"_s;
    case 5:
        return u"Syntax-Fehler"_s;
    default:
        return u"unbekannter Fehler"_s;
    }
}

QString CalcErrorTextOf(int32_t code)
{
    switch (code) {
    case 0:
        return u"kein Berechnungsfehler"_s;
    case 1:
        return u"Division durch Null"_s;
    case 7:
    case 8:
        return u"benutzerdefinierter Fehler"_s;
    default:
        return u"unbekannter Fehler"_s;
    }
}

FormulaType TypeOfLetter(QChar letter)
{
    if (letter == u's')
        return FormulaType::StringType;
    if (letter == u'b')
        return FormulaType::BoolType;
    return FormulaType::NumType;
}

std::vector<const TWClass_BorlexTreeNode*> ChildrenOf(const TWClass_BorlexTreeNode* node)
{
    std::vector<const TWClass_BorlexTreeNode*> children;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    return children;
}

} // namespace TBorlexFormelTreeDetail

// --- Set-up -----------------------------------------------------------------------------------

void TBorlex_FormelTree::InitRuntimeFields()
{
    TWClass_BorlexTree::InitRuntimeFields();
    // The order counts: AddFunction compares new names with the operator names, and SetExpression
    // needs both lists to split a formula. The empty expression at the end puts error codes, texts
    // and results into a defined state.
    SetOpNames();
    FFunctions.clear();
    InitSpezFunctions();
    SetExpression(QString());
}

void TBorlex_FormelTree::DoneRuntimeFields()
{
    FFunctions.clear();
    TWClass_BorlexTree::DoneRuntimeFields();
}

void TBorlex_FormelTree::SetOpNames()
{
    // The empty first entry makes the index equal to the operator number. SplitNode writes these
    // spellings into the nodes, and OperatorOfNode finds them there again.
    FOpName = {QString(), u"+"_s,  u"-"_s,  u"*"_s,  u"/"_s,   u"="_s,   u"<"_s, u">"_s,
               u"<>"_s,   u"<="_s, u">="_s, u"or"_s, u"and"_s, u"not"_s, u"^"_s};
}

QString TBorlex_FormelTree::OpName(int number) const
{
    return number >= 1 && number <= OperatorCount ? FOpName[number] : QString();
}

int TBorlex_FormelTree::OperatorPriority(int number)
{
    return number >= 1 && number <= OperatorCount ? TBorlexFormelTreeDetail::Priorities[number] : 0;
}

void TBorlex_FormelTree::InitSpezFunctions()
{
    FFunctions.clear();
    for (const auto& function : TBorlexFormelTreeDetail::BuiltInFunctions)
        AddFunction(QString::fromUtf16(function.Name), QString::fromUtf16(function.Types));
}

// Appends a function, or returns false and leaves the list unchanged when the name holds anything
// but letters, a type letter is unknown or the name is taken, case ignored. A single type letter
// stands for a function without arguments. The present expression is not parsed again.
bool TBorlex_FormelTree::AddFunction(const QString& name, const QString& types)
{
    if (!TBorlexFormelTreeDetail::IsWordName(name) || types.isEmpty())
        return false;
    for (QChar c : types) {
        if (c != u'z' && c != u's' && c != u'b')
            return false;
    }
    // One meaning per name: the building, the type check and the calculation all find it.
    for (const TFunctionEntry& entry : FFunctions) {
        if (Ext_SameTextAZ(entry.Name, name))
            return false;
    }
    for (int op = 1; op <= OperatorCount; ++op) {
        if (Ext_SameTextAZ(FOpName[op], name))
            return false;
    }
    FFunctions.push_back(TFunctionEntry{name, types});
    return true;
}

QStringList TBorlex_FormelTree::FunctionList() const
{
    QStringList list;
    for (const TFunctionEntry& entry : FFunctions)
        list.append(entry.Name + u' ' + entry.Types);
    return list;
}

void TBorlex_FormelTree::SetOperands(const TFormulaOperands& operands)
{
    // New values under the names and types the tree was built with: the names were accepted then
    // and the tree stays as it is.
    if (FOperands.SameNamesAndTypes(operands)) {
        FOperands = operands;
        // The results belong to the old values and are cleared; the new ones come with the next
        // Calculate.
        ResetCalculation();
        return;
    }
    const QStringList names = operands.Names();
    // The names are tested before anything is assigned, so a refused name leaves the operands and
    // the tree as they were.
    for (const QString& name : names) {
        if (!IsOperandName(name))
            throw EBorlexError::CreateStrFmt(0, u"\"%s\" cannot name a formula operand."_s, {name});
    }
    FOperands = operands;
    // Another name or type can make a leaf valid or invalid or change the type of the formula, so
    // it is split and checked again.
    SetExpression(FExpression);
}

bool TBorlex_FormelTree::IsOperandName(const QString& name) const
{
    if (name.isEmpty())
        return false;
    // These characters have a meaning in formulas or in the macros and conditions around them,
    // where a "]" or "@" would end the formula too early.
    for (QChar c : name) {
        if (TBorlexFormelTreeDetail::IsBlank(c) || QStringView(u"'()|,[]@~").contains(c))
            return false;
    }
    double number = 0.0;
    // The name must survive as one leaf: "a+b" would be split at the plus, "max" would be taken
    // for the function, and "1.5" would be read as a number before the operands are searched.
    return FindSplitPoint(name).Kind == TFormulaSplitter::TKind::None && FunctionOfNode(name) < 0 &&
           !TBorlexFormelTreeDetail::TryReadNumber(name, number);
}

bool TBorlex_FormelTree::ReadNumber(QStringView text, double& value)
{
    return TBorlexFormelTreeDetail::TryReadNumber(text, value);
}

int TBorlex_FormelTree::NodeOperator(const TWClass_BorlexTreeNode* node) const
{
    return OperatorOfNode(node->Text());
}

bool TBorlex_FormelTree::NodeIsFunction(const TWClass_BorlexTreeNode* node) const
{
    const QString text = node->Text();
    // Operators are asked first, the same order in which the type check and the calculation read a
    // node.
    return OperatorOfNode(text) == 0 && FunctionOfNode(text) >= 0;
}

// --- Errors -----------------------------------------------------------------------------------

void TBorlex_FormelTree::SetBuildError(int32_t code)
{
    // Code and text are set together so that they cannot disagree; SetCalcError does the same.
    FBuildError = code;
    FBuildErrorText = TBorlexFormelTreeDetail::BuildErrorTextOf(code);
}

void TBorlex_FormelTree::ResetCalculation()
{
    // Clears the results of all three types, so after a calculation the two that do not fit the
    // formula's type read as empty, false or 0.
    SetCalcError(0);
    FResultString.clear();
    FResultBool = false;
    FResultVal = 0.0;
}

void TBorlex_FormelTree::SetCalcError(int32_t code)
{
    FCalcError = code;
    FCalcErrorText = TBorlexFormelTreeDetail::CalcErrorTextOf(code);
}

int TBorlex_FormelTree::OperatorOfNode(const QString& text) const
{
    for (int op = 1; op <= OperatorCount; ++op) {
        if (!FOpName[op].isEmpty() && FOpName[op] == text)
            return op;
    }
    // No operator has the number 0, while functions count from 0 and therefore need -1 for "not
    // found" below.
    return 0;
}

int TBorlex_FormelTree::FunctionOfNode(const QString& text) const
{
    for (size_t i = 0; i < FFunctions.size(); ++i) {
        if (FFunctions[i].Name == text)
            return static_cast<int>(i);
    }
    return -1;
}

// --- Building ---------------------------------------------------------------------------------

void TBorlex_FormelTree::SetExpression(const QString& text)
{
    // The old nodes go first, since Build adds a new root without looking for an old one.
    if (TWClass_BorlexTreeNodes* items = Items())
        items->FreeAll();
    ResetCalculation();
    FExpression = TBorlexFormelTreeDetail::RemoveBlanksAfterBrackets(text);
    FExpressionType = FormulaType::NumType;
    Build();
    // The type check needs a complete tree and is skipped after a build error; the type then stays
    // number.
    if (FBuildError == 0) {
        if (const TWClass_BorlexTreeNode* root = RootNode())
            FExpressionType = CheckNode(root);
    }
}

std::vector<TFormulaSplitter::TCandidate> TBorlex_FormelTree::SplitCandidates() const
{
    using TBorlexFormelTreeDetail::IsWordName;
    // Each candidate carries its number in the operator or function list, which SplitNode uses to
    // get from a split back to the name. The last value marks names made of letters, such as
    // "and", as opposed to signs such as "<=".
    std::vector<TFormulaSplitter::TCandidate> candidates;
    candidates.reserve(OperatorCount + FFunctions.size());
    for (int op = 1; op <= OperatorCount; ++op) {
        if (!FOpName[op].isEmpty())
            candidates.push_back({TFormulaSplitter::TKind::Operator, op, FOpName[op], OperatorPriority(op),
                                  IsWordName(FOpName[op])});
    }
    for (size_t f = 0; f < FFunctions.size(); ++f)
        candidates.push_back({TFormulaSplitter::TKind::Function, static_cast<int>(f), FFunctions[f].Name,
                              FunctionPriority, true});
    return candidates;
}

TFormulaSplitter::TSplit TBorlex_FormelTree::FindSplitPoint(const QString& text) const
{
    const TFormulaSplitter splitter(text, SplitCandidates());
    return splitter.Split(splitter.Whole());
}

void TBorlex_FormelTree::Build()
{
    SetBuildError(0);
    // The expression is read once; every node then finds its split in its part of it.
    const TFormulaSplitter splitter(FExpression, SplitCandidates());
    const TFormulaSplitter::TRange root = splitter.Strip(splitter.Whole());
    // An empty formula is no error: the tree stays without a root, the type stays number and the
    // result stays 0, so CalculateFormulaValue answers true with 0.
    if (root.IsEmpty())
        return;
    SplitNode(splitter, Items()->AddChild(nullptr, QString()), root, 1);
}

void TBorlex_FormelTree::SplitNode(const TFormulaSplitter& splitter, TWClass_BorlexTreeNode* node,
                                   TFormulaSplitter::TRange range, int level)
{
    using TRange = TFormulaSplitter::TRange;
    // A node that stays as it is (a leaf, or a build error) keeps its part of the expression.
    const auto keepText = [&splitter](TWClass_BorlexTreeNode* kept, TRange part) {
        kept->SetText(splitter.TextOf(part));
    };
    // Limits the recursion here and thereby also in CheckNode and EvaluateNode, which descend the
    // same tree. A formula nested too deeply counts as a syntax error.
    if (level > MaxNestingDepth) {
        keepText(node, range);
        SetBuildError(5);
        return;
    }
    const TFormulaSplitter::TSplit split = splitter.Split(range);
    if (split.Kind == TFormulaSplitter::TKind::None) {
        keepText(node, range);
        return;
    }
    TWClass_BorlexTreeNodes* items = Items();
    std::vector<std::pair<TWClass_BorlexTreeNode*, TRange>> children;
    const auto keepChildren = [&](size_t from) {
        for (size_t k = from; k < children.size(); ++k)
            keepText(children[k].first, children[k].second);
    };
    // What follows the operator or function name: for ">=" at position 3 it begins at 5.
    const TRange rest{split.Start + split.Length, range.End};
    if (split.Kind == TFormulaSplitter::TKind::Operator) {
        const TRange left = splitter.Strip({range.Start, split.Start});
        // "not" takes only the operand behind it, so something in front of it is a wrong operand
        // count.
        if (split.Index == TBorlexFormelTreeDetail::OpNot && !left.IsEmpty()) {
            keepText(node, range);
            SetBuildError(1);
            return;
        }
        // Writes the registered spelling, not the one in the formula, because later lookups
        // compare exactly.
        node->SetText(FOpName[split.Index]);
        // A minus with nothing in front is a sign and gets one child; CheckNode and
        // EvaluateOperator tell the two uses apart by the number of children.
        const bool unary = split.Index == TBorlexFormelTreeDetail::OpNot ||
                           (split.Index == TBorlexFormelTreeDetail::OpMinus && left.IsEmpty());
        // The left child is added before the right one, and the calculation takes its operands in
        // that order.
        if (!unary)
            children.emplace_back(items->AddChild(node, QString()), left);
        children.emplace_back(items->AddChild(node, QString()), splitter.Strip(rest));
    } else {
        const TFunctionEntry& function = FFunctions[static_cast<size_t>(split.Index)];
        node->SetText(function.Name);
        const int count = function.ArgumentCount();
        if (count == 0)
            return;
        const std::vector<TRange> arguments = splitter.Arguments(splitter.Strip(rest), count);
        if (static_cast<qsizetype>(arguments.size()) > count) {
            SetBuildError(3);
            return;
        }
        // Missing and empty arguments are treated alike. If a call of max yields only one range,
        // the empty range at k = 1 ends in error 3, and the child already added for k = 0 keeps
        // its text.
        for (int k = 0; k < count; ++k) {
            const TRange argument = k < static_cast<int>(arguments.size())
                                        ? splitter.Strip(arguments[static_cast<size_t>(k)])
                                        : TRange{};
            if (argument.IsEmpty()) {
                keepChildren(0);
                SetBuildError(3);
                return;
            }
            children.emplace_back(items->AddChild(node, QString()), argument);
        }
    }
    // All children exist before the first is split. After an error in one of them, the later ones
    // are not split but still get their part of the formula as text.
    for (size_t k = 0; k < children.size(); ++k) {
        if (FBuildError != 0) {
            keepChildren(k);
            return;
        }
        SplitNode(splitter, children[k].first, children[k].second, level + 1);
    }
}

// --- Type check -------------------------------------------------------------------------------

FormulaType TBorlex_FormelTree::CheckNode(const TWClass_BorlexTreeNode* node)
{
    using namespace TBorlexFormelTreeDetail;
    // After the first error nothing more is checked; what is left counts as a number.
    if (FBuildError != 0)
        return FormulaType::NumType;
    const QString text = node->Text();
    const int op = OperatorOfNode(text);
    const int function = op == 0 ? FunctionOfNode(text) : -1;
    if (op == 0 && function < 0)
        return CheckLeaf(text);

    // The children are checked first, so an operator or function sees finished operand types.
    std::vector<FormulaType> types;
    for (const TWClass_BorlexTreeNode* child : ChildrenOf(node))
        types.push_back(CheckNode(child));
    const size_t count = types.size();

    if (function >= 0) {
        const TFunctionEntry& entry = FFunctions[static_cast<size_t>(function)];
        if (count != static_cast<size_t>(entry.ArgumentCount())) {
            SetBuildError(3);
        } else {
            for (size_t k = 0; k < count; ++k) {
                // The argument types begin at the second letter, hence the + 1. For "sss" both
                // arguments must be texts.
                if (types[k] != TypeOfLetter(entry.Types[static_cast<qsizetype>(k) + 1])) {
                    SetBuildError(4);
                    break;
                }
            }
        }
        return TypeOfLetter(entry.Types[0]);
    }

    const bool arithmetic = op == OpPlus || op == OpMinus || op == OpTimes || op == OpDivide || op == OpPower;
    const FormulaType result = arithmetic ? FormulaType::NumType : FormulaType::BoolType;
    const bool countFits = op == OpNot ? count == 1 : op == OpMinus ? (count == 1 || count == 2) : count == 2;
    // Returning here also protects the comparison branch below, which reads types[0] and types[1]
    // without a test of its own.
    if (!countFits) {
        SetBuildError(1);
        return result;
    }
    bool typesFit = true;
    if (arithmetic) {
        for (FormulaType type : types)
            typesFit = typesFit && type == FormulaType::NumType;
    } else if (op == OpOr || op == OpAnd || op == OpNot) {
        for (FormulaType type : types)
            typesFit = typesFit && type == FormulaType::BoolType;
    } else {
        // A comparison takes any type as long as both sides have the same one, so a number cannot
        // be compared with a text.
        typesFit = types[0] == types[1];
    }
    if (!typesFit)
        SetBuildError(2);
    return result;
}

FormulaType TBorlex_FormelTree::CheckLeaf(const QString& text)
{
    // Exactly two apostrophes are allowed, the enclosing ones, so a text in a formula cannot
    // contain one itself.
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\'') && text.count(u'\'') == 2)
        return FormulaType::StringType;
    double number = 0.0;
    if (TBorlexFormelTreeDetail::TryReadNumber(text, number))
        return FormulaType::NumType;
    if (const TFormulaOperands::TOperand* operand = FOperands.Find(text))
        return operand->Type;
    // A leaf that is neither text, number nor known operand is a syntax error; that is also what
    // becomes of a placeholder whose operand was not handed in.
    SetBuildError(5);
    return FormulaType::NumType;
}

// --- Calculation ------------------------------------------------------------------------------

void TBorlex_FormelTree::Calculate()
{
    // Returns with the cleared results and CalcError 0, so a caller must ask BuildError as well.
    if (FBuildError != 0)
        return;
    const TWClass_BorlexTreeNode* root = RootNode();
    if (!root)
        return;
    // The tree may be calculated repeatedly, and an error of the previous run must not remain.
    ResetCalculation();
    // A recorded calculation error does not stop the evaluation, so the result read below means
    // something only while CalcError is 0.
    const QString value = EvaluateNode(root);
    switch (FExpressionType) {
    case FormulaType::NumType:
        FResultVal = TBorlexFormelTreeDetail::ReadValue(value);
        break;
    case FormulaType::StringType:
        FResultString = TBorlexFormelTreeDetail::WithoutEnclosingQuotes(value);
        break;
    case FormulaType::BoolType:
        FResultBool = TBorlexFormelTreeDetail::ReadValue(value) != 0.0;
        break;
    }
}

QString TBorlex_FormelTree::EvaluateNode(const TWClass_BorlexTreeNode* node)
{
    const QString text = node->Text();
    const int op = OperatorOfNode(text);
    const int function = op == 0 ? FunctionOfNode(text) : -1;
    if (op == 0 && function < 0) {
        // An operand supplies its value text in place of its name; other leaves, numbers and
        // quoted texts, are their own value.
        const TFormulaOperands::TOperand* operand = FOperands.Find(text);
        return operand ? operand->ValueText : text;
    }
    std::vector<QString> values;
    values.reserve(2);
    // All children are evaluated, without a shortcut for "or" and "and": "$x$<>0 and 1/$x$>2"
    // still divides when the operand is 0 and records error 1.
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        values.push_back(EvaluateNode(child));
    return op != 0 ? EvaluateOperator(op, values) : EvaluateFunction(text, values);
}

QString TBorlex_FormelTree::EvaluateOperator(int op, const std::vector<QString>& operands)
{
    using namespace TBorlexFormelTreeDetail;
    if (operands.empty())
        return QString();
    // Read for every operator. A quoted text is no number and gives 0 here, which does no harm
    // because texts are compared separately below.
    const double left = ReadValue(operands[0]);
    const double right = operands.size() > 1 ? ReadValue(operands[1]) : 0.0;
    const QString& name = FOpName[op];
    switch (op) {
    case OpPlus:
        return WriteNumber(left + right, name);
    case OpMinus:
        return WriteNumber(operands.size() == 1 ? -left : left - right, name);
    case OpTimes:
        return WriteNumber(left * right, name);
    case OpDivide:
        // Tested beforehand so that the code is recorded and no exception raised. The empty text
        // reads as 0 in the node above: "(1/0)+2" ends with 2 and CalcError 1.
        if (right == 0.0) {
            SetCalcError(1);
            return QString();
        }
        return WriteNumber(left / right, name);
    case OpPower:
        // A negative base with a fractional exponent gives NaN and 0 with a negative exponent
        // gives infinity; WriteNumber raises on both.
        return WriteNumber(std::pow(left, right), name);
    case OpOr:
        // Truth values travel as 1 and 0, which is also why "not" can be calculated as 1 minus the
        // value.
        return Ext_BoolToDigit(left == 1.0 || right == 1.0);
    case OpAnd:
        return Ext_BoolToDigit(left == 1.0 && right == 1.0);
    case OpNot:
        return WriteNumber(1.0 - left, name);
    default:
        break;
    }
    int comparison = 0;
    // The leading apostrophe alone tells a text from a number or truth value; the type check has
    // already made sure that both sides have the same type.
    if (operands[0].startsWith(u'\'')) {
        // Kept in a variable because the view taken from it below needs a string that stays alive.
        const QString other = operands.size() > 1 ? operands[1] : QString();
        comparison =
            InsideEnclosingQuotes(operands[0]).compare(InsideEnclosingQuotes(other), Qt::CaseSensitive);
    } else {
        // The sign of comparison is all the second switch needs: 2 against 5 gives -1, so "<",
        // "<=" and "<>" hold.
        comparison = left < right ? -1 : (left > right ? 1 : 0);
    }
    switch (op) {
    case OpEqual:
        return Ext_BoolToDigit(comparison == 0);
    case OpLess:
        return Ext_BoolToDigit(comparison < 0);
    case OpGreater:
        return Ext_BoolToDigit(comparison > 0);
    case OpNotEqual:
        return Ext_BoolToDigit(comparison != 0);
    case OpLessEqual:
        return Ext_BoolToDigit(comparison <= 0);
    case OpGreaterEqual:
        return Ext_BoolToDigit(comparison >= 0);
    default:
        return QString();
    }
}

QString TBorlex_FormelTree::EvaluateFunction(const QString& name, const std::vector<QString>& arguments)
{
    using namespace TBorlexFormelTreeDetail;
    std::vector<QString> texts;
    // Function arguments lose one leading and one trailing apostrophe, each where present.
    for (const QString& argument : arguments)
        texts.push_back(Ext_StripEnclosingChar(argument, u'\''));
    const QString first = texts.empty() ? QString() : texts[0];
    const QString second = texts.size() > 1 ? texts[1] : QString();
    const double x = ReadValue(first);
    const QStringView function(name);

    // max and min hand back the text of the chosen argument, not a newly written number, so its
    // digits stay as they are.
    if (function == u"max")
        return ReadValue(second) >= x ? second : first;
    if (function == u"min")
        return ReadValue(second) <= x ? second : first;
    // The arguments have lost their apostrophes, so the result gets new ones; without them a
    // comparison would treat it as a number. 'ab' and 'cd' give 'abcd'.
    if (function == u"concat")
        return u'\'' + first + second + u'\'';
    if (function == u"reverse") {
        // By code points, so that a character outside the basic plane stays whole.
        QList<uint> codePoints = first.toUcs4();
        std::reverse(codePoints.begin(), codePoints.end());
        return u'\'' +
               QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                                 codePoints.size()) +
               u'\'';
    }
    if (function == u"ln" || function == u"log") {
        // Tested before the call, since the logarithm of 0 is infinite and would raise in
        // WriteNumber. EvaluateFormulaText turns codes 7 and 8 into messages of their own.
        if (x <= 0.0) {
            SetCalcError(7);
            return QString();
        }
        return WriteNumber(function == u"ln" ? std::log(x) : std::log10(x), name);
    }
    if (function == u"sqrt") {
        if (x < 0.0) {
            SetCalcError(8);
            return QString();
        }
        return WriteNumber(std::sqrt(x), name);
    }
    // Angles are in radians, here and in the inverse functions.
    if (function == u"sin")
        return WriteNumber(std::sin(x), name);
    if (function == u"cos")
        return WriteNumber(std::cos(x), name);
    if (function == u"tan")
        return WriteNumber(std::tan(x), name);
    if (function == u"arctan")
        return WriteNumber(std::atan(x), name);
    // Arcsine and arccosine outside -1 to 1 give NaN, so they raise and record no code.
    if (function == u"arcsin")
        return WriteNumber(std::asin(x), name);
    if (function == u"arccos")
        return WriteNumber(std::acos(x), name);
    if (function == u"cotan")
        return WriteReciprocal(std::tan(x), name);
    if (function == u"secant")
        return WriteReciprocal(std::cos(x), name);
    if (function == u"cosecant")
        return WriteReciprocal(std::sin(x), name);
    // Overflow is caught by WriteNumber: exp of 1000 exceeds a double and raises.
    if (function == u"exp")
        return WriteNumber(std::exp(x), name);
    if (function == u"sqr")
        return WriteNumber(x * x, name);
    if (function == u"abs")
        return WriteNumber(std::fabs(x), name);
    if (function == u"round")
        return WriteNumber(RoundTo(x, 0), name);
    return QString();
}
