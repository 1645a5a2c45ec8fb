#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sql/TWDO_SQLStatement.h"

#include <QString>
#include <QStringList>

class QObject;
class TWClass_WQWhere;

// One condition of a where tree: a field and the SQL condition text that follows it, which may
// hold the parameter mark ":?" that the user fills in before a run, and may widen a numeric
// parameter into a range around the value.
class TWClass_WQAnd : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQAnd)

    void InitProperties() override;
    void InitRuntimeFields() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(TWVariant& id) const override;

    QString FieldName() const { return GetPVString(1); }
    void SetFieldName(const QString& value) { SetPVString(1, value); }
    QString Condition() const { return GetPVString(2); }
    void SetCondition(const QString& value) { SetPVString(2, value); }
    QString DefaultValue() const { return GetPVString(3); }
    void SetDefaultValue(const QString& value) { SetPVString(3, value); }
    bool ParamRequired() const { return GetPVBoolean(4); }
    void SetParamRequired(bool value) { SetPVBoolean(4, value); }
    QString LastParamValue() const { return GetPVString(5); }
    void SetLastParamValue(const QString& value) { SetPVString(5, value); }
    QString LastOperator() const { return GetPVString(6); }
    void SetLastOperator(const QString& value) { SetPVString(6, value); }
    bool AddDistanceValue() const { return GetPVBoolean(7); }
    void SetAddDistanceValue(bool value) { SetPVBoolean(7, value); }
    double DistanceValue() const { return GetPVReal(8); }
    void SetDistanceValue(double value) { SetPVReal(8, value); }

    // Run-time state of one run, never stored.
    QString RuntimeParam;
    // The condition text with the parameter filled in; the WHERE text shows it.
    QString FinalCondition;
    QString FinalOperator;
    // The typed parameter values that a bound statement hands to the database: one value, or the
    // items of a list (FinalValueIsList); none when the parameter was given as text only.
    QList<TWDO_SQLValue> FinalValues;
    bool FinalValueIsList = false;
    // The editor of the distance while a parameter dialog is open.
    QObject* DistanceEdit = nullptr;

    bool IsDefined() const;
    bool IsParam() const;
    bool UseExtendedSyntax() const;
    bool UseInWhere() const;

    void SetFinalOperatorParam(const QString& op);
    // The value text goes in unchanged: quoting is the caller's.
    void SetFinalConditionParam(const QString& value);
    // The typed value for a bound run: FinalCondition becomes head and the value as a literal of
    // the dialect, for display only; the statement binds FinalValues.
    void SetFinalConditionValue(const QString& head, const TWDO_SQLValue& value, TSQLDialect dialect);
    // The same for the items of a list ("IN"): bound as "(:P1,:P2,...)".
    void SetFinalConditionList(const QString& head, const QList<TWDO_SQLValue>& values, TSQLDialect dialect);
    // The text before the parameter: the final operator when one was chosen, else the condition
    // text before ":?".
    QString ParamHead() const;
    // The text after the parameter: the condition text after ":?", none with a final operator.
    QString FinalTail() const;

    // The dictionary codes the condition names: the quoted items of its last bracket pair, else
    // the content of its last pair of quotes.
    void GetCodeList(QStringList& list) const;

    // This condition's part of a WHERE text (see TWClass_WQWhere::GetWhereClausel); with a
    // statement the parameter is bound: head, a placeholder and the tail of the condition text. A
    // final operator must be one of the comparisons a condition may use (else 10275).
    QString WhereText(bool preview, bool dollarFields, TWDO_SQLStatement* statement) const;

    // The where tree's single query joins groups by AND (and conditions by OR).
    bool UnderAndTree() const;
    // The text before the first ":?" and the text after it; false when there is none.
    static bool SplitParamMark(const QString& condition, QString& head, QString& tail);
    // "=", "<>", "<", "<=", ">", ">=", "LIKE", "NOT LIKE", "IN", "NOT IN" (ignoring case and
    // blanks around it).
    static bool IsAllowedOperator(const QString& op);
};
