#include "schema/tables/TSelectionPredicate.h"

#include "dictionaries/TBorlex_FormelTree.h"
#include "dictionaries/TFormulaOperands.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/tables/TRecordValueStore.h"
#include "schema/tables/TW_Record.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace TSelectionPredicateDetail {

// Clause decisions are kept per combination; beyond this many clauses the combinations are too
// many to keep and the conditions are left to the general evaluation.
constexpr int MaxClauses = 12;
constexpr int32_t NotBuilt = -2;
constexpr int32_t NotCompilable = -1;
// Texts a LIKE pattern is matched against on the stack.
constexpr qsizetype MaxMatchLength = 256;

constexpr int OpEqual = 5;
constexpr int OpLess = 6;
constexpr int OpGreater = 7;
constexpr int OpNotEqual = 8;
constexpr int OpLessEqual = 9;
constexpr int OpGreaterEqual = 10;
constexpr int OpOr = 11;
constexpr int OpAnd = 12;
constexpr int OpNot = 13;

bool IsComparison(int op)
{
    return op >= OpEqual && op <= OpGreaterEqual;
}

bool Compared(int op, int comparison)
{
    switch (op) {
    case OpEqual:
        return comparison == 0;
    case OpLess:
        return comparison < 0;
    case OpGreater:
        return comparison > 0;
    case OpNotEqual:
        return comparison != 0;
    case OpLessEqual:
        return comparison <= 0;
    default:
        return comparison >= 0;
    }
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Ext_MatchesMask on texts that are upper-cased already: the same dynamic programming, on the
// stack.
bool MatchesUpperMask(const char* text, qsizetype n, const char* mask, qsizetype maskSize, char16_t multi,
                      char16_t single)
{
    char buffers[2][MaxMatchLength + 1];
    char* next = buffers[0];
    char* current = buffers[1];
    std::memset(next, 0, static_cast<size_t>(n) + 1);
    next[n] = 1;
    for (qsizetype j = maskSize - 1; j >= 0; --j) {
        const char16_t c = static_cast<unsigned char>(mask[j]);
        current[n] = (j == maskSize - 1 && c == multi) ? 1 : 0;
        char anyLater = next[n];
        for (qsizetype i = n - 1; i >= 0; --i) {
            anyLater = static_cast<char>(anyLater || next[i]);
            if (c == single)
                current[i] = next[i + 1];
            else if (c == multi)
                current[i] = anyLater;
            else
                current[i] = static_cast<char>(c == static_cast<unsigned char>(text[i]) && next[i + 1]);
        }
        std::swap(current, next);
    }
    return next[0] != 0;
}

bool IsAscii(const char* text, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    }
    return true;
}

const char16_t* Utf16Of(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.constData());
}

// A string literal of the formula language: in apostrophes, no other apostrophe inside.
bool IsTextLiteral(const QString& text)
{
    return text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\'') && text.count(u'\'') == 2;
}

} // namespace TSelectionPredicateDetail

TSelectionPredicate::TSelectionPredicate(const QString& preparedCondition, const int_OpParams& operands,
                                         bool keepNumericNULL)
    : FPrepared(preparedCondition), FOperandList(operands), FKeepNumericNULL(keepNumericNULL)
{
}

TSelectionPredicate::~TSelectionPredicate() = default;

std::unique_ptr<TSelectionPredicate> TSelectionPredicate::Compile(const QString& preparedCondition,
                                                                  const int_OpParams& operands,
                                                                  bool keepNumericNULL)
{
    using namespace TSelectionPredicateDetail;
    // Macros are calculated with the values of each record: their text differs from record to record.
    if (preparedCondition.contains(u"%CALC", Qt::CaseInsensitive))
        return nullptr;
    std::unique_ptr<TSelectionPredicate> predicate(
        new TSelectionPredicate(preparedCondition, operands, keepNumericNULL));
    for (qsizetype i = 0; i < operands.Count(); ++i) {
        const int_OpParam& source = *operands.At(i);
        if (source.FldIndex < 0 || source.FldIndex > 0xFFFF)
            return nullptr;
        TOperand operand;
        operand.Source = &source;
        operand.Field = static_cast<uint16_t>(source.FldIndex);
        if (source.OpType == opt_FieldValue) {
            operand.Numeric = IsNumericFieldType(source.FldType);
            operand.DateDigits = source.FldType == brlxft_Date || source.FldType == brlxft_TimeStamp;
        } else {
            if (predicate->FClauseCount >= MaxClauses)
                return nullptr;
            operand.Bit = predicate->FClauseCount++;
            if (source.OpType == opt_Like) {
                const QString& pattern = source.OpValue;
                operand.AsciiMask =
                    std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c.unicode() < 0x80; });
                if (operand.AsciiMask) {
                    operand.Mask = pattern.toLatin1();
                    for (char& c : operand.Mask)
                        c = AsciiUpper(c);
                }
            }
        }
        predicate->FOperands.push_back(std::move(operand));
    }
    predicate->FValues.resize(predicate->FOperands.size());
    predicate->FProgramOfMask.assign(size_t(1) << predicate->FClauseCount, NotBuilt);
    return predicate;
}

// --- Per record -------------------------------------------------------------------------------------

bool TSelectionPredicate::ReadFieldValueGeneral(qsizetype index, const TOperand& operand,
                                                const TRecordValueView& view)
{
    // The operand exactly as the general evaluation makes it, then read back as the formula does.
    TFormulaOperands values;
    const QString name = SelectionFieldOperandName(index);
    AddSelectionFieldOperand(values, name, view.ToString(), operand.Source->FldType, FKeepNumericNULL);
    const TFormulaOperands::TOperand* made = values.Find(name);
    if (!made)
        return false;
    TValue& value = FValues[static_cast<size_t>(index)];
    if (operand.Numeric)
        return TBorlex_FormelTree::ReadNumber(made->ValueText, value.Number);
    value.Owned = made->ValueText.mid(1, made->ValueText.size() - 2);
    value.Text = TTextRef{nullptr, TSelectionPredicateDetail::Utf16Of(value.Owned), value.Owned.size()};
    return true;
}

bool TSelectionPredicate::ReadFieldValue(qsizetype index, const TOperand& operand,
                                         const TRecordValueView& view)
{
    TValue& value = FValues[static_cast<size_t>(index)];
    if (operand.Numeric) {
        if (view.Kind == TRecordValueKind::None && !FKeepNumericNULL) {
            value.Number = 0.0;
            return true;
        }
        // A plain number of at most 15 significant digits reads back from its 15-digit form
        // unchanged; longer ones are rounded to it as the general evaluation does.
        if (view.Kind == TRecordValueKind::Decimal && view.Magnitude < 1'000'000'000'000'000ULL)
            return view.ToNumber(value.Number);
        return ReadFieldValueGeneral(index, operand, view);
    }
    if (operand.DateDigits) {
        if (operand.Source->FldType == brlxft_Date && view.Kind == TRecordValueKind::Date) {
            // Day 0 is no date: its digits are empty.
            if (view.Day == 0) {
                value.Text = TTextRef{value.Buffer, nullptr, 0};
                return true;
            }
            Ext_YMDCharsOfDay(view.Day, value.Buffer);
            value.Text = TTextRef{value.Buffer, nullptr, 8};
            return true;
        }
        // Date texts empty or not: time stamps take the general way, which may give no operand.
        if (operand.Source->FldType == brlxft_Date && view.Kind == TRecordValueKind::None) {
            value.Text = TTextRef{value.Buffer, nullptr, 0};
            return true;
        }
        return ReadFieldValueGeneral(index, operand, view);
    }
    switch (view.Kind) {
    case TRecordValueKind::None:
        value.Text = TTextRef{value.Buffer, nullptr, 0};
        return true;
    case TRecordValueKind::Latin1:
        value.Text = TTextRef{view.Bytes, nullptr, view.Size};
        return true;
    case TRecordValueKind::Decimal:
    case TRecordValueKind::Date:
        value.Text = TTextRef{value.Buffer, nullptr, view.Latin1Chars(value.Buffer)};
        return true;
    case TRecordValueKind::Text:
        value.Text = TTextRef{nullptr, TSelectionPredicateDetail::Utf16Of(*view.Text), view.Text->size()};
        return true;
    default:
        value.Owned = view.ToString();
        value.Text = TTextRef{nullptr, TSelectionPredicateDetail::Utf16Of(value.Owned), value.Owned.size()};
        return true;
    }
}

bool TSelectionPredicate::Like(const TOperand& operand, const TRecordValueView& view, QChar singleJoker,
                               QChar multiJoker) const
{
    using namespace TSelectionPredicateDetail;
    char buffer[MaxMatchLength];
    const char* text = nullptr;
    qsizetype size = 0;
    switch (view.Kind) {
    case TRecordValueKind::None:
        break;
    case TRecordValueKind::Latin1:
        text = view.Bytes;
        size = view.Size;
        break;
    case TRecordValueKind::Decimal:
    case TRecordValueKind::Date:
        size = view.Latin1Chars(buffer);
        text = buffer;
        break;
    default:
        size = -1;
        break;
    }
    if (!operand.AsciiMask || size < 0 || size > MaxMatchLength || !IsAscii(text, size))
        return Ext_MatchesMask(view.ToString(), operand.Source->OpValue, multiJoker, false, singleJoker);
    char upper[MaxMatchLength];
    for (qsizetype i = 0; i < size; ++i)
        upper[i] = AsciiUpper(text[i]);
    return MatchesUpperMask(upper, size, operand.Mask.constData(), operand.Mask.size(), multiJoker.unicode(),
                            singleJoker.unicode());
}

TSelectionPredicate::TDecision TSelectionPredicate::Decide(const TWClass_Record& record, QChar singleJoker,
                                                           QChar multiJoker)
{
    uint32_t mask = 0;
    TRecordValueView view;
    for (size_t i = 0; i < FOperands.size(); ++i) {
        const TOperand& operand = FOperands[i];
        record.GetValueView(operand.Field, view);
        const int_OpParam& source = *operand.Source;
        bool holds = false;
        switch (source.OpType) {
        case opt_FieldValue:
            if (!ReadFieldValue(static_cast<qsizetype>(i), operand, view))
                return Undecided;
            continue;
        case opt_Like:
            holds = Like(operand, view, singleJoker, multiJoker) != source.OpNot;
            break;
        case opt_InTree:
            holds = SelectionValueInTree(view.ToString(), source.TreeCodes) != source.OpNot;
            break;
        case opt_Has: {
            const QString value = view.ToString();
            holds = (!value.isEmpty() && SelectionValueHasMatch(value, source.OpCodeList)) != source.OpNot;
            break;
        }
        case opt_IsNULL:
        case opt_IsNotNULL:
            holds = view.IsEmpty() == (source.OpType == opt_IsNULL);
            break;
        }
        if (holds)
            mask |= uint32_t(1) << operand.Bit;
    }
    const TProgram* program = ProgramFor(mask);
    if (!program)
        return Undecided;
    return Evaluate(*program, program->Root) != 0.0 ? Holds : Fails;
}

// --- Programs -------------------------------------------------------------------------------------

const TSelectionPredicate::TProgram* TSelectionPredicate::ProgramFor(uint32_t mask)
{
    using namespace TSelectionPredicateDetail;
    int32_t& slot = FProgramOfMask[mask];
    if (slot == NotBuilt) {
        TProgram program;
        if (CompileProgram(mask, program)) {
            FPrograms.push_back(std::move(program));
            slot = static_cast<int32_t>(FPrograms.size() - 1);
        } else {
            slot = NotCompilable;
        }
    }
    return slot >= 0 ? &FPrograms[static_cast<size_t>(slot)] : nullptr;
}

bool TSelectionPredicate::CompileProgram(uint32_t mask, TProgram& program)
{
    // The formula text and tree the general evaluation builds for these decisions, with every
    // field operand given.
    QString decisions;
    TFormulaOperands operands;
    for (size_t i = 0; i < FOperands.size(); ++i) {
        const TOperand& operand = FOperands[i];
        if (operand.Bit < 0) {
            decisions += u'v';
            const QString name = SelectionFieldOperandName(static_cast<qsizetype>(i));
            if (operand.Numeric)
                operands.AddNumber(name, 0.0);
            else
                operands.AddText(name, QString());
        } else {
            decisions += (mask >> operand.Bit) & 1 ? u'1' : u'0';
        }
    }
    const QString formula = SelectionFormulaText(FPrepared, FOperandList, decisions);
    const qsizetype bracket = formula.indexOf(u'[');
    auto tree = TW_Borlex::CreateRoot<TBorlex_FormelTree>();
    try {
        if (!operands.IsEmpty())
            tree->SetOperands(operands);
        tree->SetExpression(Ext_TrimBlanks(bracket < 0 ? formula : formula.left(bracket)));
    } catch (const std::exception&) {
        return false;
    }
    if (tree->BuildError() != 0 || tree->ExpressionType() != FormulaType::BoolType || !tree->RootNode())
        return false;
    bool isText = false;
    program.Root = CompileNode(*tree, tree->RootNode(), program, isText);
    return program.Root >= 0 && !isText;
}

int32_t TSelectionPredicate::CompileNode(const TBorlex_FormelTree& tree, const TWClass_BorlexTreeNode* node,
                                         TProgram& program, bool& isText)
{
    using namespace TSelectionPredicateDetail;
    isText = false;
    const QString text = node->Text();
    const int op = tree.NodeOperator(node);
    TNode compiled;
    if (op == 0) {
        if (tree.NodeIsFunction(node))
            return -1;
        if (const TFormulaOperands::TOperand* operand = tree.Operands().Find(text)) {
            // Field operand i is named after its position.
            for (size_t i = 0; i < FOperands.size(); ++i) {
                if (FOperands[i].Bit < 0 &&
                    SelectionFieldOperandName(static_cast<qsizetype>(i)) == operand->Name) {
                    compiled.Kind = FOperands[i].Numeric ? TNode::OperandNumber : TNode::OperandText;
                    compiled.Index = static_cast<int32_t>(i);
                    break;
                }
            }
            if (compiled.Index < 0)
                return -1;
            isText = compiled.Kind == TNode::OperandText;
        } else if (IsTextLiteral(text)) {
            compiled.Kind = TNode::LiteralText;
            compiled.Index = static_cast<int32_t>(FTexts.size());
            const QString inside = text.mid(1, text.size() - 2);
            FTexts.push_back(inside);
            const bool latin1 =
                std::all_of(inside.begin(), inside.end(), [](QChar c) { return c.unicode() < 0x100; });
            FLatin1Texts.push_back(latin1 ? inside.toLatin1() : QByteArray());
            isText = true;
        } else if (TBorlex_FormelTree::ReadNumber(text, compiled.Number)) {
            compiled.Kind = TNode::LiteralNumber;
        } else {
            return -1;
        }
        program.Nodes.push_back(compiled);
        return static_cast<int32_t>(program.Nodes.size() - 1);
    }
    std::vector<const TWClass_BorlexTreeNode*> children;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    compiled.Operator = op;
    bool leftText = false;
    bool rightText = false;
    if (IsComparison(op) || op == OpAnd || op == OpOr) {
        if (children.size() != 2)
            return -1;
        compiled.A = CompileNode(tree, children[0], program, leftText);
        compiled.B = compiled.A >= 0 ? CompileNode(tree, children[1], program, rightText) : -1;
        if (compiled.A < 0 || compiled.B < 0)
            return -1;
        if (IsComparison(op))
            compiled.Kind = leftText ? TNode::CompareTexts : TNode::CompareNumbers;
        else
            compiled.Kind = op == OpAnd ? TNode::And : TNode::Or;
        // The type check lets only values of one type meet.
        if (leftText != rightText || (!IsComparison(op) && leftText))
            return -1;
    } else if (op == OpNot) {
        if (children.size() != 1)
            return -1;
        compiled.A = CompileNode(tree, children[0], program, leftText);
        if (compiled.A < 0 || leftText)
            return -1;
        compiled.Kind = TNode::Not;
    } else {
        // Arithmetic writes its results as 15-digit texts; the general evaluation keeps that.
        return -1;
    }
    program.Nodes.push_back(compiled);
    return static_cast<int32_t>(program.Nodes.size() - 1);
}

TSelectionPredicate::TTextRef TSelectionPredicate::TextOf(const TProgram& program, int32_t node) const
{
    const TNode& compiled = program.Nodes[static_cast<size_t>(node)];
    if (compiled.Kind == TNode::OperandText)
        return FValues[static_cast<size_t>(compiled.Index)].Text;
    const QByteArray& latin1 = FLatin1Texts[static_cast<size_t>(compiled.Index)];
    const QString& text = FTexts[static_cast<size_t>(compiled.Index)];
    if (!latin1.isNull() || text.isEmpty())
        return TTextRef{latin1.constData(), nullptr, latin1.size()};
    return TTextRef{nullptr, TSelectionPredicateDetail::Utf16Of(text), text.size()};
}

int TSelectionPredicate::CompareTexts(const TTextRef& a, const TTextRef& b)
{
    if (a.Utf16 || b.Utf16) {
        const QString left =
            a.Utf16 ? QString::fromUtf16(a.Utf16, a.Size) : QString::fromLatin1(a.Latin1, a.Size);
        const QString right =
            b.Utf16 ? QString::fromUtf16(b.Utf16, b.Size) : QString::fromLatin1(b.Latin1, b.Size);
        return QStringView(left).compare(QStringView(right), Qt::CaseSensitive);
    }
    // Latin-1 characters order as their UTF-16 code units.
    const qsizetype common = std::min(a.Size, b.Size);
    const int bytes = common > 0 ? std::memcmp(a.Latin1, b.Latin1, static_cast<size_t>(common)) : 0;
    if (bytes != 0)
        return bytes;
    return a.Size < b.Size ? -1 : (a.Size > b.Size ? 1 : 0);
}

double TSelectionPredicate::Evaluate(const TProgram& program, int32_t node) const
{
    using namespace TSelectionPredicateDetail;
    const TNode& compiled = program.Nodes[static_cast<size_t>(node)];
    switch (compiled.Kind) {
    case TNode::OperandNumber:
        return FValues[static_cast<size_t>(compiled.Index)].Number;
    case TNode::LiteralNumber:
        return compiled.Number;
    case TNode::CompareNumbers: {
        const double left = Evaluate(program, compiled.A);
        const double right = Evaluate(program, compiled.B);
        return Compared(compiled.Operator, left < right ? -1 : (left > right ? 1 : 0)) ? 1.0 : 0.0;
    }
    case TNode::CompareTexts:
        return Compared(compiled.Operator,
                        CompareTexts(TextOf(program, compiled.A), TextOf(program, compiled.B)))
                   ? 1.0
                   : 0.0;
    case TNode::And:
        return Evaluate(program, compiled.A) == 1.0 && Evaluate(program, compiled.B) == 1.0 ? 1.0 : 0.0;
    case TNode::Or:
        return Evaluate(program, compiled.A) == 1.0 || Evaluate(program, compiled.B) == 1.0 ? 1.0 : 0.0;
    case TNode::Not:
        return 1.0 - Evaluate(program, compiled.A);
    default:
        return 0.0;
    }
}
