#pragma once

#include "schema/tables/BorlexSelections.h"
#include "schema/tables/TRecordValueStore.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBorlex_FormelTree;
class TWClass_BorlexTreeNode;
class TWClass_Record;

// A prepared selection condition compiled for deciding the records of a table one after the other:
// the clauses, field operands and the formula's tree are resolved once, numbers compared as
// numbers, dates as day numbers and LIKE patterns matched on the characters as they are held,
// without building a formula text or reading a number text per record. Clauses decided alike
// reduce the formula alike: a record whose LIKE clause fails in "... and $F$ LIKE 'x%'" needs no
// other value.
//
// It decides exactly as EvaluateSelection does for a record (fields not strict). What it does not
// compile (functions and arithmetic in the formula, a formula that does not build) and a record
// whose values it cannot take that way (a text in a number field that is no number) it leaves
// undecided, for EvaluateSelection to decide.
class TSelectionPredicate
{
public:
    enum TDecision : int8_t
    {
        Undecided = -1,
        Fails = 0,
        Holds = 1,
    };

    // None when nothing of the condition can be compiled (an unknown field, a "%CALC" macro). The
    // prepared condition and the operands must outlive the predicate.
    static std::unique_ptr<TSelectionPredicate> Compile(const QString& preparedCondition,
                                                        const int_OpParams& operands, bool keepNumericNULL);
    ~TSelectionPredicate();
    TSelectionPredicate(const TSelectionPredicate&) = delete;
    TSelectionPredicate& operator=(const TSelectionPredicate&) = delete;

    TDecision Decide(const TWClass_Record& record, QChar singleJoker, QChar multiJoker);

private:
    // A text as it is met: Latin-1 or UTF-16 code units.
    struct TTextRef
    {
        const char* Latin1 = nullptr;
        const char16_t* Utf16 = nullptr;
        qsizetype Size = 0;
    };

    // How a LIKE pattern matches, for the wildcards of a run.
    enum class TMaskShape : uint8_t
    {
        General, // the dynamic programming of the general matcher
        Exact,   // no wildcard: the same characters
        Prefix,  // characters without wildcard, then one multi-character wildcard
    };

    struct TOperand
    {
        const int_OpParam* Source = nullptr;
        // The record value the operand reads.
        int Slot = 0;
        // A field operand: a number, the digits of a date, or the text itself.
        bool Numeric = false;
        bool DateDigits = false;
        // The bit of a clause in the mask of decisions; -1 for a field operand.
        int Bit = -1;
        // LIKE: the pattern upper-cased when it is ASCII (else the general matcher decides), and
        // how it matches with the current wildcards.
        bool AsciiMask = false;
        QByteArray Mask;
        TMaskShape Shape = TMaskShape::General;
    };

    // One field operand's value for the current record.
    struct TValue
    {
        double Number = 0;
        // A date field holding a date: its day; the digits are written only when a text comparison
        // needs them.
        bool HasDay = false;
        int32_t Day = 0;
        bool TextReady = true;
        TTextRef Text;
        char Buffer[48];
        QString Owned;
    };

    struct TNode
    {
        enum TKind : uint8_t
        {
            Constant,
            OperandNumber,
            OperandText,
            LiteralNumber,
            LiteralText,
            CompareNumbers,
            CompareTexts,
            // A date field against a text: by the first day whose digits are not below the text.
            CompareDay,
            And,
            Or,
            Not,
        };
        TKind Kind = Constant;
        int Operator = 0;
        int32_t A = -1;
        int32_t B = -1;
        int32_t Index = -1; // operand, or literal text of CompareDay
        double Number = 0;
        int32_t Threshold = 0;
        bool EqualAtThreshold = false;
        bool Reversed = false;
    };

    struct TProgram
    {
        std::vector<TNode> Nodes;
        int32_t Root = -1;
        // Per field operand: whether the program reads its value.
        std::vector<bool> Reads;
    };

    TSelectionPredicate(const QString& preparedCondition, const int_OpParams& operands, bool keepNumericNULL);
    // The program of one set of clause decisions; none when that formula does not compile.
    const TProgram* ProgramFor(uint32_t mask);
    bool CompileProgram(uint32_t mask, TProgram& program);
    // The node index, or -1 when the node does not compile; type 0 number, 1 truth value, 2 text.
    int32_t CompileNode(const TBorlex_FormelTree& tree, const TWClass_BorlexTreeNode* node, TProgram& program,
                        int& type);
    int32_t AddNode(TProgram& program, const TNode& node) const;
    void MarkReads(TProgram& program, int32_t node) const;
    bool ReadFieldValue(size_t index, const TRecordValueView& view);
    bool ReadFieldValueGeneral(size_t index, const TRecordValueView& view);
    // Whether the formula gets an operand for the value (a number field's text may give none).
    bool FieldValuePresent(size_t index, const TRecordValueView& view);
    void PrepareMasks(QChar singleJoker, QChar multiJoker);
    bool Like(const TOperand& operand, const TRecordValueView& view, QChar singleJoker,
              QChar multiJoker) const;
    double Evaluate(const TProgram& program, int32_t node);
    TTextRef TextOf(const TProgram& program, int32_t node);
    TTextRef LiteralText(int32_t index) const;
    static int CompareTexts(const TTextRef& a, const TTextRef& b);

    const QString& FPrepared;
    const int_OpParams& FOperandList;
    bool FKeepNumericNULL;
    std::vector<TOperand> FOperands;
    std::vector<TValue> FValues;
    // The distinct fields the operands read, and their values for the current record.
    std::vector<uint16_t> FSlotFields;
    std::vector<TRecordValueView> FViews;
    int FClauseCount = 0;
    // Per mask of clause decisions: -2 not built yet, -1 not compilable, else the program.
    std::vector<int32_t> FProgramOfMask;
    std::vector<TProgram> FPrograms;
    std::vector<QString> FTexts;
    std::vector<QByteArray> FLatin1Texts;
    QChar FMaskSingle;
    QChar FMaskMulti;
    bool FMasksPrepared = false;
};
