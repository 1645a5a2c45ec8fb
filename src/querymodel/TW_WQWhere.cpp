/*
 * Turns a two-level tree of conditions into a WHERE text and manages the parameter state its
 * conditions hold between runs. Most questions about the tree go through ForEachAnd, while
 * GetWhereClausel walks the groups itself because it needs to know where each one starts and ends.
 * Before a run, CheckFinalConditions fills the final texts and reports open parameters, and
 * ClearParams resets them. In execute mode the text may be wider than the tree, since INTREE
 * conditions are left to the record filter.
 */
#include "querymodel/TW_WQWhere.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQFieldParts.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <algorithm>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQWhere, TW_Borlex)

void TWClass_WQWhere::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_WQOr::StaticClass());
}

QString TWClass_WQWhere::GetUserClassName() const
{
    return LocalizedString(1948);
}

void TWClass_WQWhere::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_WQOr::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.PropsMsg = 306;
    options.HintRes = 3256;
    // A where tree may have no group at all; GetWhereClausel then returns an empty text.
    options.MinItemCount = 0;
}

TWClass_WQOr* TWClass_WQWhere::Item(qsizetype index) const
{
    return dynamic_cast<TWClass_WQOr*>(At(index));
}

TWClass_WQOr* TWClass_WQWhere::AddOr()
{
    return AddClassToCollection<TWClass_WQOr>();
}

// The method is const, yet the visitor gets conditions it may change; CheckFinalConditions and
// ClearParams rely on that. A visitor cannot stop the walk, so the searches below keep their first
// hit with "found ||".
void TWClass_WQWhere::ForEachAnd(const std::function<void(TWClass_WQAnd&)>& visit) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_WQOr* group = Item(i);
        if (!group)
            continue;
        for (qsizetype j = 0; j < group->AndCount(); ++j) {
            if (TWClass_WQAnd* condition = group->AndAt(j))
                visit(*condition);
        }
    }
}

bool TWClass_WQWhere::UnderAndTree() const
{
    const auto* single =
        static_cast<const TWClass_WQSingleQuery*>(GetParentClass(TWClass_WQSingleQuery::StaticClass()));
    // Without a single query above it, the tree counts as a normal one: AND inside groups, OR
    // between them.
    return single && single->AndTree();
}

bool TWClass_WQWhere::CheckFinalConditions()
{
    // The walk goes on after an open parameter is found, because the later non-parameter
    // conditions still need their final text.
    bool empty = false;
    ForEachAnd([&](TWClass_WQAnd& condition) {
        if (!condition.IsParam())
            condition.FinalCondition = condition.Condition();
        else if (condition.FinalCondition.isEmpty())
            empty = true;
    });
    return empty;
}

bool TWClass_WQWhere::HasParams() const
{
    bool found = false;
    ForEachAnd([&](TWClass_WQAnd& condition) { found = found || condition.IsParam(); });
    return found;
}

bool TWClass_WQWhere::HasEmptyParams() const
{
    // Narrower than CheckFinalConditions: an empty parameter counts only when it is required, and
    // nothing is written.
    bool found = false;
    ForEachAnd([&](TWClass_WQAnd& condition) {
        found =
            found || (condition.IsParam() && condition.ParamRequired() && condition.FinalCondition.isEmpty());
    });
    return found;
}

void TWClass_WQWhere::ClearParams()
{
    // This also clears the final text of non-parameter conditions, so CheckFinalConditions has to
    // run again before those texts are used.
    ForEachAnd([](TWClass_WQAnd& condition) {
        condition.FinalCondition.clear();
        condition.RuntimeParam.clear();
        condition.FinalValues.clear();
        condition.FinalValueIsList = false;
    });
}

bool TWClass_WQWhere::HasTable(const QString& tableName) const
{
    bool found = false;
    ForEachAnd([&](TWClass_WQAnd& condition) {
        found =
            found || (condition.IsDefined() &&
                      WQFieldTablePart(condition.FieldName()).compare(tableName, Qt::CaseInsensitive) == 0);
    });
    return found;
}

QString TWClass_WQWhere::GetFieldList() const
{
    QStringList fields;
    ForEachAnd([&](TWClass_WQAnd& condition) {
        if (!condition.IsDefined())
            return;
        // The first spelling met is kept: "T.A" followed by "t.a" gives only "T.A".
        const QString field = condition.FieldName();
        if (!fields.contains(field, Qt::CaseInsensitive))
            fields.append(field);
    });
    std::sort(fields.begin(), fields.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return fields.join(u", "_s);
}

void TWClass_WQWhere::AddToSelectList(TBorlexStringList& list) const
{
    ForEachAnd([&](TWClass_WQAnd& condition) {
        if (condition.IsDefined() && list.IndexOf(condition.FieldName()) < 0)
            list.Add(condition.FieldName());
    });
}

bool TWClass_WQWhere::UseExtendedSyntax() const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_WQOr* group = Item(i); group && group->UseExtendedSyntax())
            return true;
    }
    return false;
}

QString TWClass_WQWhere::GetWhereClausel(TWQ_QueryBuildSQLOptions options, bool dollarFields) const
{
    return GetWhereClausel(options, dollarFields, nullptr);
}

QString TWClass_WQWhere::GetWhereClausel(TWQ_QueryBuildSQLOptions options, bool dollarFields,
                                         TWDO_SQLStatement* statement) const
{
    // With groups (a, b) and (c) a normal tree gives "((a AND b) OR c)" and an AND tree gives "((a
    // OR b) AND c)".
    const bool andTree = UnderAndTree();
    const QString inner = andTree ? u" OR "_s : u" AND "_s;
    const QString outer = andTree ? u" AND "_s : u" OR "_s;
    const bool execute = HasWQBuildOption(options, qbusqlo_Execute);
    const bool preview = HasWQBuildOption(options, qbusqlo_Preview);
    // Groups joined by OR with an INTREE condition in one of them cannot be split into an SQL part
    // and a record-filter part: the runner filters with the whole tree instead.
    if (execute && !andTree && Count() >= 2 && UseExtendedSyntax())
        return QString();
    QString result;
    int groupTexts = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        // In an AND tree a group with an INTREE condition is dropped whole. Dropping just that
        // condition would remove an OR alternative and lose records, while dropping the group only
        // lets more through to the record filter.
        const TWClass_WQOr* group = Item(i);
        if (!group || (execute && andTree && group->UseExtendedSyntax()))
            continue;
        QString groupText;
        int conditions = 0;
        for (qsizetype j = 0; j < group->AndCount(); ++j) {
            // In a normal tree a single INTREE condition can be left out, as this only widens its
            // AND group. Skipped conditions never reach WhereText, so they bind no value into the
            // statement.
            const TWClass_WQAnd* condition = group->AndAt(j);
            if (!condition || (execute && condition->UseExtendedSyntax()) || !condition->UseInWhere())
                continue;
            if (!groupText.isEmpty())
                groupText += inner;
            groupText += condition->WhereText(preview, dollarFields, statement);
            ++conditions;
        }
        // A single condition needs no brackets; several do, so that the other operator between
        // groups cannot tear them apart.
        if (conditions > 1)
            groupText = u'(' + groupText + u')';
        if (groupText.isEmpty())
            continue;
        if (!result.isEmpty())
            result += outer;
        result += groupText;
        ++groupTexts;
    }
    // The outer brackets let a caller join the text to further conditions without changing its
    // meaning.
    if (groupTexts > 1)
        result = u'(' + result + u')';
    return result;
}
