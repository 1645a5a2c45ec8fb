/*
 * Holds one condition of a query's where clause, a field name plus a condition text that may
 * contain the parameter mark ":?", and renders it as SQL. An entered value takes one of two ways:
 * the SetFinalCondition methods write it into FinalCondition as text, or WhereText hands it to the
 * argument list and puts the returned placeholder in its place. UseInWhere decides whether the
 * condition takes part at all. The runtime fields must be filled before WhereText runs, and
 * AssignRuntime carries them over to a copy.
 */
#include "queries/objectqueries/model/TW_WQAnd.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "queries/objectqueries/model/TW_WQSQLArgs.h"
#include "queries/objectqueries/model/TW_WQSingleQuery.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQAnd, TW_Borlex)

namespace TWWQAndDetail {

const QString ParamMark = u":?"_s;

// The dialect ordinals of the database layer that write literals of their own.
constexpr uint8_t DialectMSAccess = 1;
constexpr uint8_t DialectOracle = 3;

QString QuotedSQLText(const QString& text)
{
    // Doubling the inner quotes keeps the literal closed: O'Neil becomes 'O''Neil'.
    return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\'';
}

} // namespace TWWQAndDetail

void TWClass_WQAnd::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    // A condition is required by default, which makes UseInWhere keep it even while its parameter
    // has no value.
    if (InitProperty<TW_PropertyByte>(4))
        SetParamRequired(true);
    InitProperty<TW_PropertyString>(5);
    InitProperty<TW_PropertyString>(6);
    InitProperty<TW_PropertyByte>(7);
    InitProperty<TW_PropertyReal>(8);
}

void TWClass_WQAnd::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    RuntimeParam.clear();
    FinalCondition.clear();
    FinalOperator.clear();
    FinalValue = TWVariant();
    DistanceEdit = nullptr;
}

void TWClass_WQAnd::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* other = dynamic_cast<const TWClass_WQAnd*>(source)) {
        RuntimeParam = other->RuntimeParam;
        FinalCondition = other->FinalCondition;
        FinalOperator = other->FinalOperator;
        FinalValue = other->FinalValue;
        // Both conditions then refer to the same object; nothing is cloned.
        DistanceEdit = other->DistanceEdit;
    }
}

void TWClass_WQAnd::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6926;
}

bool TWClass_WQAnd::UnderAndTree() const
{
    const auto* single =
        static_cast<const TWClass_WQSingleQuery*>(GetParentClass(TWClass_WQSingleQuery::StaticClass()));
    // A condition with no single query above it counts as outside an AND tree.
    return single && single->AndTree();
}

QString TWClass_WQAnd::GetUserClassName() const
{
    if (!IsDefined())
        return FieldName() + u" ("_s + LocalizedString(3469) + u')';
    // Below a SortID of 2 the text stands alone; from 2 on, the connective that fits the tree goes
    // in front.
    const QString text = FieldName() + u' ' + Condition();
    if (SortID < 2)
        return text;
    return LocalizedString(UnderAndTree() ? 2401 : 2402) + u' ' + text;
}

int32_t TWClass_WQAnd::ClassImageIndex() const
{
    return UnderAndTree() ? 155 : 154;
}

bool TWClass_WQAnd::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(GetUserClassName());
    return true;
}

bool TWClass_WQAnd::IsDefined() const
{
    return !FieldName().isEmpty() && !Condition().isEmpty();
}

bool TWClass_WQAnd::IsParam() const
{
    return IsDefined() && Condition().contains(TWWQAndDetail::ParamMark);
}

bool TWClass_WQAnd::UseExtendedSyntax() const
{
    return IsDefined() && Condition().contains(u"INTREE"_s, Qt::CaseInsensitive);
}

bool TWClass_WQAnd::UseInWhere() const
{
    // Only an optional parameter without RuntimeParam drops out. FinalValue is not looked at here,
    // so whoever sets a value must set RuntimeParam too.
    return IsDefined() && (!IsParam() || ParamRequired() || !RuntimeParam.isEmpty());
}

void TWClass_WQAnd::SetFinalOperatorParam(const QString& op)
{
    FinalOperator = op;
    SetLastOperator(op);
}

bool TWClass_WQAnd::SplitParamMark(const QString& condition, QString& head, QString& tail)
{
    // Splits at the first mark: "BETWEEN :? AND 10" gives the head "BETWEEN " and the tail " AND
    // 10". Without a mark, head and tail are left untouched.
    const qsizetype at = condition.indexOf(TWWQAndDetail::ParamMark);
    if (at < 0)
        return false;
    head = condition.left(at);
    tail = condition.mid(at + TWWQAndDetail::ParamMark.size());
    return true;
}

void TWClass_WQAnd::SetFinalConditionParam(const QString& value)
{
    QString head;
    QString tail;
    // A chosen operator replaces the whole stored condition, tail included. With neither operator
    // nor mark, FinalCondition keeps what it had. The value is inserted as it stands, whereas
    // SetFinalConditionValue renders a literal.
    if (!FinalOperator.isEmpty())
        FinalCondition = FinalOperator + value;
    else if (SplitParamMark(Condition(), head, tail))
        // What follows the mark stays ("BETWEEN :? AND 10", "IN (:?)").
        FinalCondition = head + value + tail;
}

QString TWClass_WQAnd::LiteralText(const TWVariant& value, TSQLDialect dialect)
{
    using namespace TWWQAndDetail;
    switch (value.Type()) {
    case TWVarType::Empty:
    case TWVarType::Null:
        return u"NULL"_s;
    case TWVarType::String:
        return QuotedSQLText(value.ToString());
    case TWVarType::Double:
        return Ext_FloatToStrDot(value.ToDouble());
    case TWVarType::Date: {
        // Nineteen characters reach as far as the seconds, which is what the Oracle mask below
        // reads.
        const QString stamp = Ext_DateTimeToISOText(value.ToDouble()).left(19);
        if (static_cast<uint8_t>(dialect) == DialectMSAccess)
            return u'#' + stamp + u'#';
        if (static_cast<uint8_t>(dialect) == DialectOracle)
            return u"TO_DATE("_s + QuotedSQLText(stamp) + u",'YYYY-MM-DD HH24:MI:SS')"_s;
        return QuotedSQLText(stamp);
    }
    case TWVarType::Boolean:
        return value.ToBool() ? u"1"_s : u"0"_s;
    default:
        return value.ToString();
    }
}

void TWClass_WQAnd::SetFinalConditionValue(const QString& head, const TWVariant& value, TSQLDialect dialect)
{
    // The typed value is kept beside the text, so that WhereText can bind it instead of the
    // literal.
    FinalValue = value;
    QString conditionHead;
    QString tail;
    // The caller's head replaces the stored one, so only the tail of the split is used. It is
    // dropped when an operator was chosen, as that stands for the whole condition.
    if (!SplitParamMark(Condition(), conditionHead, tail) || !FinalOperator.isEmpty())
        tail.clear();
    FinalCondition = head + LiteralText(value, dialect) + tail;
}

void TWClass_WQAnd::GetCodeList(QStringList& list) const
{
    const QString condition = Condition();
    const qsizetype open = condition.lastIndexOf(u'(');
    if (open >= 0 && condition.indexOf(u')', open) > open) {
        const QString content = Ext_LastBracketContent(condition, u'(', u')');
        // Two quotes mean a single quoted text in the brackets, as in IN ('A,B'). IN ('A','B') has
        // four and is split at its commas into A and B.
        if (content.count(u'\'') == 2) {
            Ext_AddQuotedItems(content, list);
            return;
        }
        for (const QString& part : content.split(u',')) {
            const QString item = Ext_RemoveQuotes(part.trimmed());
            if (!item.isEmpty())
                list.append(item);
        }
        return;
    }
    const qsizetype last = condition.lastIndexOf(u'\'');
    // The test for last > 0 matters: from position -1 lastIndexOf searches from the end again and
    // would find the same quote as its own partner.
    const qsizetype first = last > 0 ? condition.lastIndexOf(u'\'', last - 1) : -1;
    if (first >= 0) {
        const QString item = condition.mid(first + 1, last - first - 1);
        if (!item.isEmpty())
            list.append(item);
    }
}

QString TWClass_WQAnd::WhereText(bool preview, bool dollarFields, TWQ_SQLArgs* args) const
{
    const QString field = dollarFields ? u'$' + FieldName() + u'$' : FieldName();
    // A distance turns the condition into a range around the value. Value 5 with distance 0.5
    // gives ((F >= 5-0.5) AND (F <= 5+0.5)), or :P0 and :P1 in place of the 5 when bound.
    if (AddDistanceValue() && IsParam()) {
        const QString distance = Ext_FloatToStrGeneralDot(DistanceValue());
        QString low;
        QString high;
        if (args && !preview) {
            // The range is numeric: the entered value must read as a number.
            const QString entered = QString(RuntimeParam).replace(u',', u'.');
            double number = 0;
            if (!FinalValue.IsEmptyOrNull() && FinalValue.IsNumeric())
                number = FinalValue.ToDouble();
            else
                number = Ext_StrToFloatStrict(entered);
            // The same number is added twice because each use in the text needs a placeholder of
            // its own.
            low = args->Add(TWVariant::FromDouble(number));
            high = args->Add(TWVariant::FromDouble(number));
        } else {
            low = high = QString(RuntimeParam).replace(u',', u'.');
        }
        return u"(("_s + field + u" >= "_s + low + u'-' + distance + u") AND ("_s + field + u" <= "_s + high +
               u'+' + distance + u"))"_s;
    }
    if (preview)
        return u'(' + field + u' ' + Condition() + u')';
    if (args && IsParam()) {
        QString head;
        QString tail;
        SplitParamMark(Condition(), head, tail);
        // Same precedence as in SetFinalConditionParam, so the bound and the literal form read
        // alike.
        if (!FinalOperator.isEmpty()) {
            head = FinalOperator;
            tail.clear();
        }
        // Without a typed value the entered text is bound, and NULL when nothing was entered.
        TWVariant value = FinalValue;
        if (value.IsEmpty())
            value = RuntimeParam.isEmpty() ? TWVariant::Null() : TWVariant(RuntimeParam);
        return u'(' + field + u' ' + head + args->Add(value) + tail + u')';
    }
    // Fixed conditions end here as well, so FinalCondition must have been filled even when there
    // is no parameter.
    return u'(' + field + u' ' + FinalCondition + u')';
}
