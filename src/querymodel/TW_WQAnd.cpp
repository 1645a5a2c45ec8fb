/*
 * Builds one condition of a WHERE clause from a field name and a condition text that may hold the
 * parameter mark. A value set at run time is kept in two forms: as typed values, which WhereText()
 * adds to a statement as placeholders, and as a finished condition text with the literals written
 * in. An operator chosen at run time replaces the whole stored condition, including what follows
 * the mark. For that reason the operator must be set before the final value or list.
 */
#include "querymodel/TW_WQAnd.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_StringLists.h"
#include "foundation/text/Ext_Strings.h"
#include "querymodel/TW_WQSingleQuery.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQAnd, TW_Borlex)

namespace TWWQAndDetail {

const QString ParamMark = u":?"_s;

constexpr uint16_t TextOperatorNotAllowed = 10275;

// A list placeholder "(:P1,:P2)" goes without its brackets where the condition brackets it
// already ("IN (:?)").
bool BracketedByCondition(const QString& head, const QString& tail)
{
    // Both sides have to match: "IN (" before the mark and ")" after it; blanks around them don't
    // matter.
    return head.trimmed().endsWith(u'(') && tail.trimmed().startsWith(u')');
}

QString Unbracketed(const QString& list)
{
    // Drops the first and last character unseen, so the text must be a bracketed list: "(:P1,:P2)"
    // becomes ":P1,:P2".
    return list.mid(1, list.size() - 2);
}

} // namespace TWWQAndDetail

void TWClass_WQAnd::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    // The flag is set just when InitProperty returns true; otherwise it is left as it is.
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
    // AssignRuntime() copies these same six fields, so a new runtime field belongs in both
    // methods.
    RuntimeParam.clear();
    FinalCondition.clear();
    FinalOperator.clear();
    FinalValues.clear();
    FinalValueIsList = false;
    DistanceEdit = nullptr;
}

void TWClass_WQAnd::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class leaves the fields here unchanged.
    if (const auto* other = dynamic_cast<const TWClass_WQAnd*>(source)) {
        RuntimeParam = other->RuntimeParam;
        FinalCondition = other->FinalCondition;
        FinalOperator = other->FinalOperator;
        FinalValues = other->FinalValues;
        FinalValueIsList = other->FinalValueIsList;
        // The pointer is copied, so both conditions refer to the same edit object.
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
    // Without a query above it the condition counts as not being in the And tree.
    return single && single->AndTree();
}

QString TWClass_WQAnd::GetUserClassName() const
{
    if (!IsDefined())
        return FieldName() + u" ("_s + LocalizedString(3469) + u')';
    const QString text = FieldName() + u' ' + Condition();
    // A condition with SortID 0 or 1 stands without a connecting word; from 2 on, the word for its
    // tree goes in front.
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
    // The displayed text is the identity, so it changes with the condition, its SortID and its
    // tree.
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
    // Drops just one kind of defined condition: one with a mark that is not required and has no
    // value. "= 5" is used as it stands, while "= :?" needs a value or the required flag.
    return IsDefined() && (!IsParam() || ParamRequired() || !RuntimeParam.isEmpty());
}

void TWClass_WQAnd::SetFinalOperatorParam(const QString& op)
{
    FinalOperator = op;
    SetLastOperator(op);
}

bool TWClass_WQAnd::SplitParamMark(const QString& condition, QString& head, QString& tail)
{
    // Splits at the first mark: "BETWEEN :? AND 10" gives "BETWEEN " and " AND 10". Without a mark
    // head and tail are not touched, so callers pass empty strings and can go on with them.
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
    // No blank is added between operator and value, so an operator such as LIKE must bring its
    // own. With neither an operator nor a mark, FinalCondition keeps its former content.
    if (!FinalOperator.isEmpty())
        FinalCondition = FinalOperator + value;
    else if (SplitParamMark(Condition(), head, tail))
        // What follows the mark stays ("BETWEEN :? AND 10", "IN (:?)").
        FinalCondition = head + value + tail;
}

QString TWClass_WQAnd::ParamHead() const
{
    // The text that goes before the value: the chosen operator, else the condition up to its mark,
    // or nothing when there is no mark.
    if (!FinalOperator.isEmpty())
        return FinalOperator;
    QString head;
    QString tail;
    SplitParamMark(Condition(), head, tail);
    return head;
}

bool TWClass_WQAnd::IsAllowedOperator(const QString& op)
{
    static const QStringList allowed = {u"="_s,  u"<>"_s,   u"<"_s,  u"<="_s,       u">"_s,
                                        u">="_s, u"LIKE"_s, u"IN"_s, u"NOT LIKE"_s, u"NOT IN"_s};
    // Blanks are reduced and case is ignored before the comparison, so "not  like " passes as NOT
    // LIKE.
    const QString normal = op.simplified().toUpper();
    return allowed.contains(normal);
}

QString TWClass_WQAnd::FinalTail() const
{
    QString head;
    QString tail;
    // A chosen operator stands in for the whole condition, so the stored text behind the mark no
    // longer applies.
    if (!FinalOperator.isEmpty() || !SplitParamMark(Condition(), head, tail))
        return QString();
    return tail;
}

void TWClass_WQAnd::SetFinalConditionValue(const QString& head, const TWDO_SQLValue& value,
                                           TSQLDialect dialect)
{
    // The typed value is kept for WhereText(), which adds it to the real statement later.
    FinalValues = {value};
    FinalValueIsList = false;
    const QString tail = FinalTail();
    // This temporary statement serves to turn the value into literal text of the given dialect;
    // head and tail then go around it.
    TWDO_SQLStatement literal;
    literal.Text = literal.Add(value);
    FinalCondition = head + literal.Render(dialect) + tail;
}

void TWClass_WQAnd::SetFinalConditionList(const QString& head, const QList<TWDO_SQLValue>& values,
                                          TSQLDialect dialect)
{
    using namespace TWWQAndDetail;
    FinalValues = values;
    // Set even for an empty or one-item list, so that WhereText() still takes the list path.
    FinalValueIsList = true;
    const QString tail = FinalTail();
    TWDO_SQLStatement literal;
    literal.Text = literal.AddList(values);
    // The check is on the head passed in: "IN (" with tail ")" loses the list's brackets, while an
    // operator "IN " keeps them.
    if (BracketedByCondition(head, tail))
        literal.Text = Unbracketed(literal.Text);
    FinalCondition = head + literal.Render(dialect) + tail;
}

void TWClass_WQAnd::GetCodeList(QStringList& list) const
{
    const QString condition = Condition();
    // Looks at the last bracket pair first; once one is found, its content alone counts, even if
    // it yields no item.
    const qsizetype open = condition.lastIndexOf(u'(');
    if (open >= 0 && condition.indexOf(u')', open) > open) {
        const QString content = Ext_LastBracketContent(condition, u'(', u')');
        // Two quotes mean one quoted text, which is passed on whole so that commas inside it are
        // not split here.
        if (content.count(u'\'') == 2) {
            Ext_AddQuotedItems(content, list);
            return;
        }
        // "'A', 'B'" has four quotes and is split into A and B; unquoted items work too, and empty
        // ones are dropped.
        for (const QString& part : content.split(u',')) {
            const QString item = Ext_RemoveQuotes(part.trimmed());
            if (!item.isEmpty())
                list.append(item);
        }
        return;
    }
    const qsizetype last = condition.lastIndexOf(u'\'');
    // The test last > 0 matters: a start position of -1 would make lastIndexOf search from the end
    // and find the same quote again.
    const qsizetype first = last > 0 ? condition.lastIndexOf(u'\'', last - 1) : -1;
    if (first >= 0) {
        // Takes the text between the last two quotes: in "= 'A'" they stand at 2 and 4, which
        // leaves one character from 3, the A.
        const QString item = condition.mid(first + 1, last - first - 1);
        if (!item.isEmpty())
            list.append(item);
    }
}

QString TWClass_WQAnd::WhereText(bool preview, bool dollarFields, TWDO_SQLStatement* statement) const
{
    using namespace TWWQAndDetail;
    const QString field = dollarFields ? u'$' + FieldName() + u'$' : FieldName();
    // With a distance the condition becomes a range around the value, and the stored operator is
    // not used: field F, value 5 and distance 2 give "((F >= 5-2) AND (F <= 5+2))". This branch
    // comes first, so a preview shows the range as well.
    if (AddDistanceValue() && IsParam()) {
        const QString distance = Ext_FloatToStrGeneralDot(DistanceValue());
        QString low;
        QString high;
        if (statement && !preview) {
            // The range is numeric: the entered value must read as a number.
            double number = 0;
            // A typed number is preferred; otherwise the entered text is read, with a decimal
            // comma turned into a dot.
            if (FinalValues.size() == 1 && FinalValues.first().Kind == TWDO_SQLValueKind::Number)
                number = FinalValues.first().Number;
            else
                number = Ext_StrToFloatStrict(QString(RuntimeParam).replace(u',', u'.'));
            // The number is added twice because each bound has its own placeholder, in the order
            // in which they stand in the text.
            low = statement->Add(TWDO_SQLValue::FromNumber(number));
            high = statement->Add(TWDO_SQLValue::FromNumber(number));
        } else {
            low = high = QString(RuntimeParam).replace(u',', u'.');
        }
        return u"(("_s + field + u" >= "_s + low + u'-' + distance + u") AND ("_s + field + u" <= "_s + high +
               u'+' + distance + u"))"_s;
    }
    // The preview shows the stored condition with its mark, not the value.
    if (preview)
        return u'(' + field + u' ' + Condition() + u')';
    // With a statement the value becomes a placeholder and FinalCondition, which holds literals,
    // is not used.
    if (statement && IsParam()) {
        QString head;
        QString tail;
        SplitParamMark(Condition(), head, tail);
        if (!FinalOperator.isEmpty()) {
            // The operator goes into the SQL as text and can't be a placeholder, so one outside
            // the list raises an error.
            if (!IsAllowedOperator(FinalOperator))
                throw EBorlexError::CreateResFmt(TextOperatorNotAllowed, {FinalOperator});
            head = FinalOperator;
            tail.clear();
        }
        QString placeholder;
        if (FinalValueIsList) {
            placeholder = statement->AddList(FinalValues);
            if (BracketedByCondition(head, tail))
                placeholder = Unbracketed(placeholder);
        } else if (!FinalValues.isEmpty()) {
            placeholder = statement->Add(FinalValues.first());
        } else {
            // Without a typed value the entered text is added as text, and an empty entry as Null.
            placeholder = statement->Add(RuntimeParam.isEmpty() ? TWDO_SQLValue::Null()
                                                                : TWDO_SQLValue::FromText(RuntimeParam));
        }
        return u'(' + field + u' ' + head + placeholder + tail + u')';
    }
    // Reached without a statement or for a condition without a mark. FinalCondition must be filled
    // by then: InitRuntimeFields() empties it, which would leave just the field in the brackets.
    return u'(' + field + u' ' + FinalCondition + u')';
}
