/*
 * Decides record by record whether a prepared selection condition holds, by walking small compiled
 * node trees instead of parsing the formula again. Compile sorts the operands into field values
 * and clauses (LIKE, in-tree, has, NULL tests) and gives each clause a bit. Decide evaluates the
 * clauses of a record into a bit mask, and ProgramFor finds or builds the program belonging to
 * that mask. The field values are then read and Evaluate computes the truth value; where no
 * program or operand can be had, the answer is Undecided. Views, values, mask shapes and programs
 * live in the object and are overwritten or extended by Decide, so one predicate must not serve
 * two threads at once.
 */
#include "schema/tables/TSelectionPredicate.h"

#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/text/Ext_DateChars.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/formula/TBorlex_FormelTree.h"
#include "schema/formula/TFormulaOperands.h"
#include "schema/tables/TW_Record.h"

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace TSelectionPredicateDetail {

// Clause decisions are kept per combination; beyond this many clauses the combinations are too
// many to keep and the conditions are left to the general evaluation.
constexpr int MaxClauses = 12;
// Entries of FProgramOfMask: these two negative values are states, while 0 and above is an index
// into FPrograms.
constexpr int32_t NotBuilt = -2;
constexpr int32_t NotCompilable = -1;
// Texts a LIKE pattern is matched against on the stack.
constexpr qsizetype MaxMatchLength = 256;
// The days a date field can hold.
constexpr int32_t FirstDay = -693593; // 01.01.0001
// The end is exclusive: the threshold search in CompileNode returns it when no day reaches the
// literal.
constexpr int32_t EndDay = 2958466;   // 01.01.10000

// These numbers are compared with what NodeOperator returns for a tree node, so they must agree
// with the formula tree. IsComparison also relies on the six comparisons being contiguous.
constexpr int OpEqual = 5;
constexpr int OpLess = 6;
constexpr int OpGreater = 7;
constexpr int OpNotEqual = 8;
constexpr int OpLessEqual = 9;
constexpr int OpGreaterEqual = 10;
constexpr int OpOr = 11;
constexpr int OpAnd = 12;
constexpr int OpNot = 13;

// Node types of the compiled formula.
constexpr int NumberType = 0;
// Comparisons, AND, OR and NOT yield this type, as exactly 1.0 or 0.0; Evaluate and the folding of
// constants depend on those exact values.
constexpr int TruthType = 1;
constexpr int TextType = 2;

bool IsComparison(int op)
{
    return op >= OpEqual && op <= OpGreaterEqual;
}

// Turns a three-way result (negative, zero, positive) into the operator's answer. The default
// branch stands for OpGreaterEqual, so callers must have checked the operator with IsComparison
// first.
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

int CompareNumbers(double left, double right)
{
    return left < right ? -1 : (left > right ? 1 : 0);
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
    // Two rows of the table: next[i] says whether the text from i on matches the mask after
    // position j, current[i] the same including position j. The caller must keep n within
    // MaxMatchLength, or the rows overflow.
    char buffers[2][MaxMatchLength + 1];
    char* next = buffers[0];
    char* current = buffers[1];
    std::memset(next, 0, static_cast<size_t>(n) + 1);
    // An exhausted mask matches only the exhausted text.
    next[n] = 1;
    for (qsizetype j = maskSize - 1; j >= 0; --j) {
        const char16_t c = static_cast<unsigned char>(mask[j]);
        // At the end of the text, only a multi joker in the last mask position matches.
        current[n] = (j == maskSize - 1 && c == multi) ? 1 : 0;
        // Gathers next[i] to next[n], so a multi joker takes zero or more characters without an
        // inner loop. For text AB and mask A* (multi joker *), the row for * is 1,1,1; the row for
        // A then has 1 at position 0, and the text matches.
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
        // After the swap, next holds the row just computed, which is why the result is read from
        // next[0]; with an empty mask it is still the initial row.
        std::swap(current, next);
    }
    return next[0] != 0;
}

// The text's ASCII characters upper-cased equal the (upper-case) pattern characters.
bool SameUpper(const char* text, const char* pattern, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        if (AsciiUpper(text[i]) != pattern[i])
            return false;
    }
    return true;
}

// The pointer borrows the string's buffer, so the string must stay alive and unchanged while a
// TTextRef made from it is in use.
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

// Private set-up only: the operand table, slots and program table are filled by Compile, without
// which Decide cannot work.
TSelectionPredicate::TSelectionPredicate(const QString& preparedCondition, const int_OpParams& operands,
                                         bool keepNumericNULL)
    : FPrepared(preparedCondition), FOperandList(operands), FKeepNumericNULL(keepNumericNULL)
{
}

TSelectionPredicate::~TSelectionPredicate() = default;

// Returns null when the condition cannot be handled this way: a macro, a field index outside 16
// bits, or more than MaxClauses clauses. The caller then has to use the general evaluation.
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
        // Points at the entry of the list passed in, not at a copy, so those entries must outlive
        // the predicate.
        operand.Source = &source;
        const auto field = static_cast<uint16_t>(source.FldIndex);
        const auto known = std::find(predicate->FSlotFields.begin(), predicate->FSlotFields.end(), field);
        // Operands on the same field share one slot, which keeps FSlotFields distinct. Fields 7,
        // 3, 7 get slots 0, 1, 0. For a new field the distance to end() is the position it is
        // about to take, so it must be taken before push_back.
        operand.Slot = static_cast<int>(known - predicate->FSlotFields.begin());
        if (known == predicate->FSlotFields.end())
            predicate->FSlotFields.push_back(field);
        if (source.OpType == opt_FieldValue) {
            operand.Numeric = IsNumericFieldType(source.FldType);
            operand.DateDigits = source.FldType == brlxft_Date || source.FldType == brlxft_TimeStamp;
        } else {
            if (predicate->FClauseCount >= MaxClauses)
                return nullptr;
            // The bit is the clause's position in the decision mask. Field values keep a negative
            // Bit, which is how the other methods tell the two kinds apart.
            operand.Bit = predicate->FClauseCount++;
            if (source.OpType == opt_Like) {
                const QString& pattern = source.OpValue;
                // A pure ASCII pattern can be compared byte by byte after upper-casing; for others
                // Like falls back to Ext_MatchesMask with the original pattern.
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
    predicate->FViews.resize(predicate->FSlotFields.size());
    // One entry per combination of clause decisions: 12 clauses make 4096 entries, and no clause
    // leaves the single mask 0. Programs themselves are built when a mask first occurs.
    predicate->FProgramOfMask.assign(size_t(1) << predicate->FClauseCount, NotBuilt);
    return predicate;
}

// --- Per record -------------------------------------------------------------------------------------

bool TSelectionPredicate::ReadFieldValueGeneral(size_t index, const TRecordValueView& view)
{
    // The operand exactly as the general evaluation makes it, then read back as the formula does.
    const TOperand& operand = FOperands[index];
    // The slow path for values whose operand text may differ from the stored one. It costs a
    // string and an operand set for each call, so the callers try the direct forms first.
    TFormulaOperands values;
    const QString name = SelectionFieldOperandName(static_cast<qsizetype>(index));
    AddSelectionFieldOperand(values, name, view.ToString(), operand.Source->FldType, FKeepNumericNULL);
    const TFormulaOperands::TOperand* made = values.Find(name);
    if (!made)
        return false;
    // FValues is reused from record to record, so HasDay and TextReady must be reset here too or a
    // previous date would leak into this value.
    TValue& value = FValues[index];
    value.HasDay = false;
    value.TextReady = true;
    if (operand.Numeric)
        return TBorlex_FormelTree::ReadNumber(made->ValueText, value.Number);
    // The operand's text comes enclosed in a delimiter on each side, which is dropped. Owned must
    // be assigned before Text, since Text points into its buffer.
    value.Owned = made->ValueText.mid(1, made->ValueText.size() - 2);
    value.Text = TTextRef{nullptr, TSelectionPredicateDetail::Utf16Of(value.Owned), value.Owned.size()};
    return true;
}

// Answers for an operand the program does not read whether the general evaluation would have made
// it at all. It must agree with ReadFieldValue on when an operand is missing, or the decision
// would depend on which operands happen to be folded away.
bool TSelectionPredicate::FieldValuePresent(size_t index, const TRecordValueView& view)
{
    const TOperand& operand = FOperands[index];
    if (operand.Numeric) {
        if (view.Kind == TRecordValueKind::Decimal)
            return true;
        // A missing number counts as 0 unless numeric NULLs are kept; in that case there is no
        // operand and Decide answers Undecided.
        if (view.Kind == TRecordValueKind::None)
            return !FKeepNumericNULL;
        return ReadFieldValueGeneral(index, view);
    }
    // A time stamp that is no date-time gives no operand; every other text gives one.
    if (operand.Source->FldType == brlxft_TimeStamp)
        return ReadFieldValueGeneral(index, view);
    return true;
}

// Fills FValues[index] for Evaluate and returns false when the operand cannot be given. Texts may
// point into the record's own bytes or into this object's buffers, so the value is good only until
// the record changes or the next read of the same operand.
bool TSelectionPredicate::ReadFieldValue(size_t index, const TRecordValueView& view)
{
    const TOperand& operand = FOperands[index];
    TValue& value = FValues[index];
    value.HasDay = false;
    value.TextReady = true;
    if (operand.Numeric) {
        if (view.Kind == TRecordValueKind::None && !FKeepNumericNULL) {
            value.Number = 0.0;
            return true;
        }
        // A plain number of at most 15 significant digits reads back from its 15-digit form
        // unchanged; longer ones are rounded to it as the general evaluation does.
        if (view.Kind == TRecordValueKind::Decimal && view.Magnitude < 1'000'000'000'000'000ULL)
            return view.ToNumber(value.Number);
        return ReadFieldValueGeneral(index, view);
    }
    if (operand.DateDigits) {
        // Time stamps go through the general path, as they can fail to give an operand.
        if (operand.Source->FldType != brlxft_Date)
            return ReadFieldValueGeneral(index, view);
        // Day 0 is no date: its digits are empty, as are those of no value.
        if (view.Kind == TRecordValueKind::Date && view.Day != 0) {
            // The date stays a day number. CompareDay needs no digits, and TextOf writes them if
            // some other comparison asks for the text.
            value.HasDay = true;
            value.Day = view.Day;
            value.TextReady = false;
            return true;
        }
        // The Date kind arriving here is day 0. It becomes an empty text with HasDay false, so
        // CompareDay compares it as text and it sorts before any non-empty literal.
        if (view.Kind == TRecordValueKind::None || view.Kind == TRecordValueKind::Date) {
            value.Text = TTextRef{value.Buffer, nullptr, 0};
            return true;
        }
        return ReadFieldValueGeneral(index, view);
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
        // Latin1Chars writes the characters into the value's own buffer and returns their number,
        // so the text survives until this operand is read again.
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

// Chooses the cheapest way to match each ASCII mask. The shapes depend on the jokers, so they are
// worked out again when Decide is called with different ones.
void TSelectionPredicate::PrepareMasks(QChar singleJoker, QChar multiJoker)
{
    if (FMasksPrepared && singleJoker == FMaskSingle && multiJoker == FMaskMulti)
        return;
    FMasksPrepared = true;
    FMaskSingle = singleJoker;
    FMaskMulti = multiJoker;
    for (TOperand& operand : FOperands) {
        if (!operand.AsciiMask)
            continue;
        const QByteArray& mask = operand.Mask;
        const auto isJoker = [&](char c) {
            const char16_t u = static_cast<unsigned char>(c);
            return u == singleJoker.unicode() || u == multiJoker.unicode();
        };
        const qsizetype jokers = std::count_if(mask.begin(), mask.end(), isJoker);
        // With multi joker *, the mask AB has shape Exact, AB* has Prefix and A*B has General. If
        // both jokers are the same character, the matcher treats it as the single one, so a
        // trailing joker must not count as Prefix.
        if (jokers == 0)
            operand.Shape = TMaskShape::Exact;
        else if (jokers == 1 && !mask.isEmpty() &&
                 static_cast<unsigned char>(mask.back()) == multiJoker.unicode() && multiJoker != singleJoker)
            operand.Shape = TMaskShape::Prefix;
        else
            operand.Shape = TMaskShape::General;
    }
}

// Matches without regard to ASCII case, on the stack where possible. PrepareMasks must have run
// with the same jokers, since Shape is relied on here. The result does not include the clause's
// NOT; Decide applies that.
bool TSelectionPredicate::Like(const TOperand& operand, const TRecordValueView& view, QChar singleJoker,
                               QChar multiJoker) const
{
    using namespace TSelectionPredicateDetail;
    char buffer[MaxMatchLength];
    const char* text = nullptr;
    qsizetype size = 0;
    switch (view.Kind) {
    // A missing value is matched as an empty text: it fits an empty mask, or one made of the multi
    // joker alone.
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
        // A negative size marks a value with no bytes to read directly and sends it to
        // Ext_MatchesMask.
        size = -1;
        break;
    }
    // The byte comparison folds case for a to z only, so any non-ASCII text is left to the general
    // matcher. The length limit also protects the fixed buffers below.
    if (!operand.AsciiMask || size < 0 || size > MaxMatchLength || !Ext_IsAscii(text, size))
        return Ext_MatchesMask(view.ToString(), operand.Source->OpValue, multiJoker, false, singleJoker);
    const QByteArray& mask = operand.Mask;
    switch (operand.Shape) {
    case TMaskShape::Exact:
        return size == mask.size() && SameUpper(text, mask.constData(), size);
    case TMaskShape::Prefix:
        // The size less one leaves out the trailing joker: AB* needs at least two characters, and
        // abc passes because its first two fold to AB.
        return size >= mask.size() - 1 && SameUpper(text, mask.constData(), mask.size() - 1);
    default:
        break;
    }
    char upper[MaxMatchLength];
    for (qsizetype i = 0; i < size; ++i)
        upper[i] = AsciiUpper(text[i]);
    return MatchesUpperMask(upper, size, mask.constData(), mask.size(), multiJoker.unicode(),
                            singleJoker.unicode());
}

// Works in a fixed order: clause decisions first, because they select the program, then the field
// values that this program names, then the evaluation.
TSelectionPredicate::TDecision TSelectionPredicate::Decide(const TWClass_Record& record, QChar singleJoker,
                                                           QChar multiJoker)
{
    PrepareMasks(singleJoker, multiJoker);
    // Fetches each distinct field once; the operands then pick their view by Slot.
    record.GetValueViews(FSlotFields.data(), static_cast<qsizetype>(FSlotFields.size()), FViews.data());
    uint32_t mask = 0;
    for (const TOperand& operand : FOperands) {
        if (operand.Bit < 0)
            continue;
        const TRecordValueView& view = FViews[static_cast<size_t>(operand.Slot)];
        const int_OpParam& source = *operand.Source;
        bool holds = false;
        switch (source.OpType) {
        case opt_Like:
            // Comparing with OpNot inverts the answer when NOT is set and keeps it otherwise.
            holds = Like(operand, view, singleJoker, multiJoker) != source.OpNot;
            break;
        case opt_InTree:
            holds = SelectionValueInTree(view.ToString(), source.TreeCodeTexts) != source.OpNot;
            break;
        case opt_Has: {
            const QString value = view.ToString();
            // An empty value never has a match, so a plain clause fails on it and a negated one
            // holds.
            holds = (!value.isEmpty() && SelectionValueHasMatch(value, source.OpCodeList)) != source.OpNot;
            break;
        }
        default:
            // =NULL, <>NULL: NOT has no say.
            holds = view.IsEmpty() == (source.OpType == opt_IsNULL);
            break;
        }
        // With three clauses of which the first and the third hold, the mask is 1 + 4 = 5.
        if (holds)
            mask |= uint32_t(1) << operand.Bit;
    }
    const TProgram* program = ProgramFor(mask);
    if (!program)
        return Undecided;
    // Every field operand the formula names must be there, also where its value is not needed.
    for (size_t i = 0; i < FOperands.size(); ++i) {
        if (FOperands[i].Bit >= 0)
            continue;
        const TRecordValueView& view = FViews[static_cast<size_t>(FOperands[i].Slot)];
        // Values are read only where the program uses them; for the others presence is enough.
        // Either way a missing operand makes the whole record Undecided, even if the formula's
        // result would not depend on it.
        if (!(program->Reads[i] ? ReadFieldValue(i, view) : FieldValuePresent(i, view)))
            return Undecided;
    }
    return Evaluate(*program, program->Root) != 0.0 ? Holds : Fails;
}

// --- Programs -------------------------------------------------------------------------------------

const TSelectionPredicate::TProgram* TSelectionPredicate::ProgramFor(uint32_t mask)
{
    using namespace TSelectionPredicateDetail;
    // The reference is into FProgramOfMask, which does not grow after Compile, so adding to
    // FPrograms leaves it valid.
    int32_t& slot = FProgramOfMask[mask];
    if (slot == NotBuilt) {
        TProgram program;
        if (CompileProgram(mask, program)) {
            FPrograms.push_back(std::move(program));
            slot = static_cast<int32_t>(FPrograms.size() - 1);
        } else {
            // A failure is remembered as well, so a mask that cannot be compiled is tried only
            // once.
            slot = NotCompilable;
        }
    }
    return slot >= 0 ? &FPrograms[static_cast<size_t>(slot)] : nullptr;
}

// Builds the formula for one combination of clause decisions and translates its tree into nodes.
// On false the program may be partly filled and is to be discarded, as ProgramFor does.
bool TSelectionPredicate::CompileProgram(uint32_t mask, TProgram& program)
{
    using namespace TSelectionPredicateDetail;
    // The formula text and tree the general evaluation builds for these decisions, with every
    // field operand given.
    QString decisions;
    TFormulaOperands operands;
    for (size_t i = 0; i < FOperands.size(); ++i) {
        const TOperand& operand = FOperands[i];
        if (operand.Bit < 0) {
            // One character per operand, in list order: v for a field value, 1 or 0 for a decided
            // clause. A field value followed by two clauses gives v01 for mask 2.
            decisions += u'v';
            const QString name = SelectionFieldOperandName(static_cast<qsizetype>(i));
            // The 0 and the empty text are placeholders that give the tree an operand of the right
            // type; the node refers to the operand by index and takes its value from FValues for
            // each record.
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
        // The text from the first opening square bracket on is cut off before parsing.
        tree->SetExpression(Ext_TrimBlanks(bracket < 0 ? formula : formula.left(bracket)));
    } catch (const std::exception&) {
        return false;
    }
    if (tree->BuildError() != 0 || tree->ExpressionType() != FormulaType::BoolType || !tree->RootNode())
        return false;
    int type = NumberType;
    program.Root = CompileNode(*tree, tree->RootNode(), program, type);
    // The root must be a truth value, because Decide takes any non-zero result as Holds.
    if (program.Root < 0 || type != TruthType)
        return false;
    program.Reads.assign(FOperands.size(), false);
    // Marks by walking from the root, not over all nodes: folding leaves unused nodes in the list,
    // and their operands need no reading.
    MarkReads(program, program.Root);
    return true;
}

int32_t TSelectionPredicate::AddNode(TProgram& program, const TNode& node) const
{
    program.Nodes.push_back(node);
    return static_cast<int32_t>(program.Nodes.size() - 1);
}

void TSelectionPredicate::MarkReads(TProgram& program, int32_t node) const
{
    const TNode& compiled = program.Nodes[static_cast<size_t>(node)];
    // The kind must be checked first, since Index means an operand here but a literal text in
    // LiteralText and CompareDay nodes.
    if (compiled.Kind == TNode::OperandNumber || compiled.Kind == TNode::OperandText)
        program.Reads[static_cast<size_t>(compiled.Index)] = true;
    if (compiled.A >= 0)
        MarkReads(program, compiled.A);
    if (compiled.B >= 0)
        MarkReads(program, compiled.B);
}

// Translates a subtree, children first, and returns its node index with its type in the last
// parameter, or -1 for anything not handled. One -1 rejects the whole program, so nothing is
// evaluated by approximation.
int32_t TSelectionPredicate::CompileNode(const TBorlex_FormelTree& tree, const TWClass_BorlexTreeNode* node,
                                         TProgram& program, int& type)
{
    using namespace TSelectionPredicateDetail;
    type = NumberType;
    const QString text = node->Text();
    const int op = tree.NodeOperator(node);
    TNode compiled;
    if (op == 0) {
        if (tree.NodeIsFunction(node))
            return -1;
        // Operand names are looked up before the text is tried as a literal or a number.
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
            type = compiled.Kind == TNode::OperandText ? TextType : NumberType;
        } else if (IsTextLiteral(text)) {
            compiled.Kind = TNode::LiteralText;
            compiled.Index = static_cast<int32_t>(FTexts.size());
            const QString inside = text.mid(1, text.size() - 2);
            FTexts.push_back(inside);
            const bool latin1 =
                std::all_of(inside.begin(), inside.end(), [](QChar c) { return c.unicode() < 0x100; });
            // Both lists grow together so that one index serves both. A null byte array marks a
            // literal with characters beyond Latin-1, which LiteralText then gives out as UTF-16.
            FLatin1Texts.push_back(latin1 ? inside.toLatin1() : QByteArray());
            type = TextType;
        } else if (TBorlex_FormelTree::ReadNumber(text, compiled.Number)) {
            compiled.Kind = TNode::LiteralNumber;
        } else {
            return -1;
        }
        return AddNode(program, compiled);
    }
    std::vector<const TWClass_BorlexTreeNode*> children;
    for (const TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
        children.push_back(child);
    compiled.Operator = op;
    type = TruthType;
    int leftType = NumberType;
    int rightType = NumberType;
    if (op == OpNot) {
        if (children.size() != 1)
            return -1;
        compiled.A = CompileNode(tree, children[0], program, leftType);
        if (compiled.A < 0 || leftType != TruthType)
            return -1;
        const TNode& child = program.Nodes[static_cast<size_t>(compiled.A)];
        if (child.Kind == TNode::Constant) {
            compiled.Kind = TNode::Constant;
            // Truth constants are exactly 0 or 1, so subtracting from 1 negates them. A is cleared
            // to keep MarkReads out of the folded child.
            compiled.Number = 1.0 - child.Number;
            compiled.A = -1;
        } else {
            compiled.Kind = TNode::Not;
        }
        return AddNode(program, compiled);
    }
    // Arithmetic writes its results as 15-digit texts; that stays with the general evaluation.
    if (!IsComparison(op) && op != OpAnd && op != OpOr)
        return -1;
    if (children.size() != 2)
        return -1;
    compiled.A = CompileNode(tree, children[0], program, leftType);
    compiled.B = compiled.A >= 0 ? CompileNode(tree, children[1], program, rightType) : -1;
    // The type check lets only values of one type meet.
    if (compiled.A < 0 || compiled.B < 0 || leftType != rightType)
        return -1;
    // These are copies, so they stay usable when AddNode appends and the node list moves.
    const TNode left = program.Nodes[static_cast<size_t>(compiled.A)];
    const TNode right = program.Nodes[static_cast<size_t>(compiled.B)];
    const auto isConstantNumber = [](const TNode& n) {
        return n.Kind == TNode::Constant || n.Kind == TNode::LiteralNumber;
    };
    if (op == OpAnd || op == OpOr) {
        if (leftType != TruthType)
            return -1;
        compiled.Kind = op == OpAnd ? TNode::And : TNode::Or;
        // Truth values are 1 or 0: a constant side decides, or leaves the other side as it is.
        const double decisive = op == OpAnd ? 0.0 : 1.0;
        // Each side is paired with the index of the opposite one. For AND, a constant 1 on the
        // left returns the right node itself, while a constant 0 on either side gives a constant 0
        // node without children.
        for (const auto& [constant, other] : {std::pair{left, compiled.B}, std::pair{right, compiled.A}}) {
            if (constant.Kind != TNode::Constant)
                continue;
            if (constant.Number == decisive) {
                TNode folded;
                folded.Kind = TNode::Constant;
                folded.Number = decisive;
                return AddNode(program, folded);
            }
            return other;
        }
        return AddNode(program, compiled);
    }
    if (leftType == TextType) {
        compiled.Kind = TNode::CompareTexts;
        if (left.Kind == TNode::LiteralText && right.Kind == TNode::LiteralText) {
            compiled.Kind = TNode::Constant;
            compiled.Number =
                Compared(op, CompareTexts(LiteralText(left.Index), LiteralText(right.Index))) ? 1.0 : 0.0;
            compiled.A = compiled.B = -1;
            return AddNode(program, compiled);
        }
        // A date field against a text: the dates below it are the days below the first whose digits
        // are not below it, since the digits grow with the days.
        const bool dateLeft = left.Kind == TNode::OperandText && right.Kind == TNode::LiteralText &&
                              FOperands[static_cast<size_t>(left.Index)].Source->FldType == brlxft_Date;
        const bool dateRight = right.Kind == TNode::OperandText && left.Kind == TNode::LiteralText &&
                               FOperands[static_cast<size_t>(right.Index)].Source->FldType == brlxft_Date;
        if (dateLeft || dateRight) {
            const TTextRef literal = LiteralText(dateLeft ? right.Index : left.Index);
            const auto compareDay = [&literal](int32_t day) {
                char digits[8];
                Ext_YMDCharsOfDay(day, digits);
                return CompareTexts(TTextRef{digits, nullptr, 8}, literal);
            };
            // Binary search for the first day whose eight digits are not below the literal. For
            // '2024' that is 01.01.2024: 20231231 is below it, while 20240101 is longer with the
            // same start and so above.
            int32_t low = FirstDay;
            int32_t high = EndDay;
            while (low < high) {
                const int32_t middle = low + (high - low) / 2;
                if (compareDay(middle) >= 0)
                    high = middle;
                else
                    low = middle + 1;
            }
            compiled.Kind = TNode::CompareDay;
            compiled.Threshold = low;
            // Equality is possible on one day only, and only with a literal that is exactly its
            // digits: true for '20240115', false for '2024'. The test against EndDay comes first
            // so that no day outside the range is converted.
            compiled.EqualAtThreshold = low < EndDay && compareDay(low) == 0;
            // The date is put into A, so Evaluate compares date with literal and negates the
            // result if they were the other way round. For '2024' < date, a day in 2024 compares
            // as 1, reversed -1, and the condition holds.
            compiled.Reversed = dateRight;
            if (dateRight)
                std::swap(compiled.A, compiled.B);
            // Keeps the literal's text index for values that have no day; it must be read after
            // the swap, when B is the literal.
            compiled.Index = program.Nodes[static_cast<size_t>(compiled.B)].Index;
        }
        return AddNode(program, compiled);
    }
    // Two truth values also end up here and are compared as the numbers 1 and 0, which is why a
    // Constant counts as a constant number.
    compiled.Kind = TNode::CompareNumbers;
    if (isConstantNumber(left) && isConstantNumber(right)) {
        compiled.Kind = TNode::Constant;
        compiled.Number = Compared(op, CompareNumbers(left.Number, right.Number)) ? 1.0 : 0.0;
        compiled.A = compiled.B = -1;
    }
    return AddNode(program, compiled);
}

TSelectionPredicate::TTextRef TSelectionPredicate::LiteralText(int32_t index) const
{
    const QByteArray& latin1 = FLatin1Texts[static_cast<size_t>(index)];
    const QString& text = FTexts[static_cast<size_t>(index)];
    // An empty literal takes this branch even if its byte array is null; its size of 0 makes the
    // pointer irrelevant.
    if (!latin1.isNull() || text.isEmpty())
        return TTextRef{latin1.constData(), nullptr, latin1.size()};
    return TTextRef{nullptr, TSelectionPredicateDetail::Utf16Of(text), text.size()};
}

TSelectionPredicate::TTextRef TSelectionPredicate::TextOf(const TProgram& program, int32_t node)
{
    const TNode& compiled = program.Nodes[static_cast<size_t>(node)];
    if (compiled.Kind != TNode::OperandText)
        return LiteralText(compiled.Index);
    TValue& value = FValues[static_cast<size_t>(compiled.Index)];
    // Writes the digits of a date at most once per read and keeps them for further comparisons of
    // the same operand.
    if (!value.TextReady) {
        Ext_YMDCharsOfDay(value.Day, value.Buffer);
        value.Text = TTextRef{value.Buffer, nullptr, 8};
        value.TextReady = true;
    }
    return value.Text;
}

int TSelectionPredicate::CompareTexts(const TTextRef& a, const TTextRef& b)
{
    // As soon as one side is UTF-16, both become QStrings; the case-sensitive comparison goes by
    // code units, the same order as the byte comparison below.
    if (a.Utf16 || b.Utf16) {
        const QString left =
            a.Utf16 ? QString::fromUtf16(a.Utf16, a.Size) : QString::fromLatin1(a.Latin1, a.Size);
        const QString right =
            b.Utf16 ? QString::fromUtf16(b.Utf16, b.Size) : QString::fromLatin1(b.Latin1, b.Size);
        return QStringView(left).compare(QStringView(right), Qt::CaseSensitive);
    }
    // Latin-1 characters order as their UTF-16 code units.
    const qsizetype common = std::min(a.Size, b.Size);
    // memcmp compares unsigned bytes, as Latin-1 order requires. It is skipped for length 0, where
    // a pointer may be null.
    const int bytes = common > 0 ? std::memcmp(a.Latin1, b.Latin1, static_cast<size_t>(common)) : 0;
    if (bytes != 0)
        return bytes;
    // With an equal start the shorter text comes first: 2024 before 20240101.
    return a.Size < b.Size ? -1 : (a.Size > b.Size ? 1 : 0);
}

// Walks the nodes recursively. Every operand reachable from the node must have been read for the
// current record, which Decide ensures through Reads.
double TSelectionPredicate::Evaluate(const TProgram& program, int32_t node)
{
    using namespace TSelectionPredicateDetail;
    const TNode& compiled = program.Nodes[static_cast<size_t>(node)];
    switch (compiled.Kind) {
    case TNode::Constant:
    case TNode::LiteralNumber:
        return compiled.Number;
    case TNode::OperandNumber:
        return FValues[static_cast<size_t>(compiled.Index)].Number;
    case TNode::CompareNumbers:
        return Compared(compiled.Operator,
                        CompareNumbers(Evaluate(program, compiled.A), Evaluate(program, compiled.B)))
                   ? 1.0
                   : 0.0;
    case TNode::CompareTexts:
        return Compared(compiled.Operator,
                        CompareTexts(TextOf(program, compiled.A), TextOf(program, compiled.B)))
                   ? 1.0
                   : 0.0;
    case TNode::CompareDay: {
        const int32_t operand = program.Nodes[static_cast<size_t>(compiled.A)].Index;
        const TValue& value = FValues[static_cast<size_t>(operand)];
        int comparison = 0;
        // A day is decided by integers alone: below the threshold is less, the threshold itself is
        // equal only if EqualAtThreshold is set, and the rest is greater. Without a day,
        // value.Text is already set and is compared directly.
        if (value.HasDay)
            comparison = value.Day < compiled.Threshold
                             ? -1
                             : (value.Day == compiled.Threshold && compiled.EqualAtThreshold ? 0 : 1);
        else
            comparison = CompareTexts(value.Text, LiteralText(compiled.Index));
        return Compared(compiled.Operator, compiled.Reversed ? -comparison : comparison) ? 1.0 : 0.0;
    }
    case TNode::And:
        // The right side is not evaluated once the left decides. Testing against exactly 1.0 works
        // because truth nodes yield nothing but 1.0 and 0.0.
        return Evaluate(program, compiled.A) == 1.0 && Evaluate(program, compiled.B) == 1.0 ? 1.0 : 0.0;
    case TNode::Or:
        return Evaluate(program, compiled.A) == 1.0 || Evaluate(program, compiled.B) == 1.0 ? 1.0 : 0.0;
    case TNode::Not:
        return 1.0 - Evaluate(program, compiled.A);
    default:
        return 0.0;
    }
}
