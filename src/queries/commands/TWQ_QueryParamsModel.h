#pragma once

#include "foundation/text/TBorlexFieldType.h"
#include "schema/fields/TVAL_Types.h"

#include <QString>
#include <QStringList>

#include <vector>

class TPJO_Database;
class TWClass_Dictionary;
class TWClass_WQAnd;
class TWClass_WQQuery;
class TWClass_WQSingleQuery;

// What the parameter dialog shows and does, without its widgets: the rows of the where tree of one
// sub-query (headings, fixed conditions, joiners and the parameter conditions with their field,
// operator and value), the checks of OK and the typed values it hands to the conditions. Values are
// bound: a number, a date or a list of numbers goes to the condition as a typed value, never as SQL
// text, and only the fixed comparisons of TWClass_WQAnd::IsAllowedOperator are taken.
class TWQ_QueryParamsModel
{
public:
    enum class TRowKind : uint8_t
    {
        Heading,   // "If", then "And" or "Or" before each further group
        Condition, // a fixed condition: display name and condition text
        Joiner,    // "Or" or "And" between two conditions of a group
        Param,     // a parameter condition
    };
    // How a parameter's value is entered.
    enum class TValueControl : uint8_t
    {
        Edit,
        Date,
        DateTime,
        Combo,      // the dictionary's default long texts to choose from
        ButtonEdit, // the dictionary's code search behind a button
    };
    struct TRow
    {
        TRowKind Kind = TRowKind::Heading;
        // The label: the heading, the joiner, display name + two blanks (+ condition text).
        QString Caption;
        // ---- Parameter rows
        TWClass_WQAnd* Condition = nullptr;
        bool Required = false;
        TBorlexFieldType FieldType = brlxft_Text;
        // The type letter: C text, N number, D date, S time stamp, M memo, B blob (C when unknown).
        QChar TypeLetter = u'C';
        // Empty when the field has no dictionary (or one that is entered without it).
        QString DictionaryDescriptor;
        TVAL_InpFldType InputType = TV_NoDict;
        TValueControl Control = TValueControl::Edit;
        // The button edit of a multiple choice is only filled through its search.
        bool ReadOnlyValue = false;
        // The drop-down texts of a combo box.
        QStringList ComboItems;
        QString Operator;
        // With a distance the operator is "=" and cannot be changed.
        bool OperatorEnabled = true;
        QString Value;
        // Date and time-stamp rows: the value as a date-time number (0: no date).
        double DateTime = 0;
        bool HasDistance = false;
        double Distance = 0;
    };
    // What the user entered in one parameter row.
    struct TEntry
    {
        QString Operator;
        QString Value;
        // Date and time-stamp rows: the date-time (0: none) and whether the editor holds a valid
        // entry.
        double DateTime = 0;
        bool DateValid = true;
        double Distance = 0;
    };

    TWQ_QueryParamsModel(TPJO_Database* database, TWClass_WQSingleQuery& single);

    // The query the sub-query belongs to (the first one up its owners); none for a sub-query on its
    // own, which needs no dialog.
    static TWClass_WQQuery* OwnerQuery(const TWClass_WQSingleQuery& single);

    // Builds the rows (once; later calls keep them).
    void BuildRows();
    const std::vector<TRow>& Rows() const { return FRows; }
    // The indexes of the parameter rows in order.
    std::vector<size_t> ParamRows() const;
    TWClass_WQSingleQuery& SingleQuery() const { return FSingle; }
    // "Enter the required values for the sub-query '%s' of the query '%s':".
    QString Caption() const;
    // The hint of the operators that can be used.
    static QString OperatorHint();

    // OK: every parameter in order is checked and set; the first refusal raises its EBorlexError
    // (7992 empty operator, 7993 empty entry, 10282 an operator not in the list, 10276 no number,
    // 10272 a list that does not read, 10279 no date) and leaves FailedParam (the position among the
    // parameters) and FailedOnOperator set, so that the dialog focuses the control and stays open.
    // Conditions checked before the refusal keep the values they got.
    void Accept(const std::vector<TEntry>& entries);
    int FailedParam = -1;
    bool FailedOnOperator = false;

    // After the dialog closed with OK: raises 2511 when a required parameter still has no value;
    // asks 1913 when the parameters leave the sub-query without any restriction (true only on
    // Yes); else true.
    bool CheckAfterOK() const;

private:
    void AddParamRow(TWClass_WQAnd& condition);
    void AcceptParam(const TRow& row, const TEntry& entry);
    TWClass_Dictionary* DictionaryOf(const TRow& row) const;

    TPJO_Database* FDatabase;
    TWClass_WQSingleQuery& FSingle;
    std::vector<TRow> FRows;
    bool FBuilt = false;
};
