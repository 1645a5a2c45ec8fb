#pragma once

#include "schema/tables/BorlexSelections.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TBorlex_FormelTree;
class TWClass_BorlexTreeNode;
class TWClass_Record;
struct TRecordValueView;

// A prepared selection condition compiled for deciding the records of a table one after the other:
// the clauses, field operands and the formula's tree are resolved once, numbers compared as
// numbers, dates by their digits and LIKE patterns matched on the characters as they are held,
// without building a formula text or reading a number text per record.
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

    struct TOperand
    {
        const int_OpParam* Source = nullptr;
        uint16_t Field = 0;
        // A field operand: taken as a number, as a date's digits, or as the text itself.
        bool Numeric = false;
        bool DateDigits = false;
        // LIKE: the pattern upper-cased when it is ASCII (else the general matcher decides).
        bool AsciiMask = false;
        QByteArray Mask;
        // The bit of a clause in the mask of decisions; -1 for a field operand.
        int Bit = -1;
    };

    // One operand's value for the current record.
    struct TValue
    {
        double Number = 0;
        TTextRef Text;
        char Buffer[48];
        QString Owned;
    };

    struct TNode
    {
        enum TKind : uint8_t
        {
            OperandNumber,
            OperandText,
            LiteralNumber,
            LiteralText,
            CompareNumbers,
            CompareTexts,
            And,
            Or,
            Not,
        };
        TKind Kind = LiteralNumber;
        int Operator = 0;
        int32_t A = -1;
        int32_t B = -1;
        int32_t Index = -1; // operand or literal text
        double Number = 0;
    };

    struct TProgram
    {
        std::vector<TNode> Nodes;
        int32_t Root = -1;
    };

    TSelectionPredicate(const QString& preparedCondition, const int_OpParams& operands, bool keepNumericNULL);
    // The program of one set of clause decisions; none when that formula does not compile.
    const TProgram* ProgramFor(uint32_t mask);
    bool CompileProgram(uint32_t mask, TProgram& program);
    // The node index, or -1 when the node does not compile; isText tells the node's type.
    int32_t CompileNode(const TBorlex_FormelTree& tree, const TWClass_BorlexTreeNode* node, TProgram& program,
                        bool& isText);
    bool ReadFieldValue(qsizetype index, const TOperand& operand, const TRecordValueView& view);
    bool ReadFieldValueGeneral(qsizetype index, const TOperand& operand, const TRecordValueView& view);
    bool Like(const TOperand& operand, const TRecordValueView& view, QChar singleJoker,
              QChar multiJoker) const;
    double Evaluate(const TProgram& program, int32_t node) const;
    TTextRef TextOf(const TProgram& program, int32_t node) const;
    static int CompareTexts(const TTextRef& a, const TTextRef& b);

    const QString& FPrepared;
    const int_OpParams& FOperandList;
    bool FKeepNumericNULL;
    std::vector<TOperand> FOperands;
    std::vector<TValue> FValues;
    int FClauseCount = 0;
    // Per mask of clause decisions: -2 not built yet, -1 not compilable, else the program.
    std::vector<int32_t> FProgramOfMask;
    std::vector<TProgram> FPrograms;
    std::vector<QString> FTexts;
    std::vector<QByteArray> FLatin1Texts;
};
