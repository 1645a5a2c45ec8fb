/*
 * Edits a private copy of a stored query and gives it back in one step at the end. The constructor
 * fills the copy from the node's query; the page steps then choose or add the current sub-query in
 * SingleQuery, and drops, moves, sort changes and deletions work on that sub-query's where tree,
 * display, sort and result fields. Such edits raise QueryChanged, which Save turns into MustSave
 * and NewRefresh before it runs the copy, passes it to the node and writes the definition. Steps
 * that need a current sub-query do nothing or return a neutral value while SingleQuery is null.
 * The bracket, reference and dropped-value helpers are pure text functions without state.
 */
#include "queries/commands/TWQ_QueryBuilderController.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Strings.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQModelServices.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "sql/TWDO_SQLStatement.h"
#include "sql/TWDO_SQLText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWQQueryBuilderControllerDetail {

constexpr uint16_t TextUnnamed = 1955;
constexpr uint16_t TextRecordCount = 2371;
constexpr uint16_t TextUnknownField = 10283;
constexpr int32_t UnstoredDefinition = -1;

// Only the right end is trimmed: "  Pumps  " becomes "  Pumps", while a text of blanks alone
// counts as empty and gives the localized default.
QString NameOrUnnamed(const QString& text)
{
    const QString name = Ext_TrimRightBlanks(text);
    return name.isEmpty() ? LocalizedString(TextUnnamed) : name;
}

// The copy of a query takes its run state too: the result is the one of that run.
void CopyRunState(const TWClass_WQQuery& source, TWClass_WQQuery& destination)
{
    // Follows AssignClass in both directions: from the node to the copy in the constructor, and
    // from the copy to the node in Save.
    destination.Executed = source.Executed;
    destination.RecCnt = source.RecCnt;
}

// Renumbers the items of the collection in their order and sorts it by that number.
void Renumber(TW_Borlex& collection)
{
    collection.SetSortIDsByOrder();
}

} // namespace TWQQueryBuilderControllerDetail

using namespace TWQQueryBuilderControllerDetail;

// Without a node query the copy starts empty, but TakeName and Save dereference the node's query,
// so it must be set before either is called.
TWQ_QueryBuilderController::TWQ_QueryBuilderController(const TSetup& setup) : FSetup(setup)
{
    FWorkQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    if (FSetup.NodeQuery) {
        FWorkQuery->AssignClass(FSetup.NodeQuery);
        CopyRunState(*FSetup.NodeQuery, *FWorkQuery);
    }
    FTemplateOptions = bqtop_AddLOCREG | bqtop_AddSystemQueries | bqtop_AddUserJoins | bqtop_AddUserSQL;
    // The extra tables are offered only when the node is an object query and the connected
    // database has them; without a connection the four basic options remain.
    if (FSetup.ObjectQueryNode && Physical() && Physical()->HasWLQTabs)
        FTemplateOptions |= bqtop_AddWLQTabs;
    // A node that never showed its children takes the copy at the first save whatever changed.
    NewRefresh = !FSetup.NodeHasChildren;
}

// Defined here because destroying the unique_ptr needs the complete TWClass_WQQuery, which the
// header only declares.
TWQ_QueryBuilderController::~TWQ_QueryBuilderController() = default;

// Null while there is no database; callers test for it and then do nothing or fall back to a
// default.
TPJO_Database* TWQ_QueryBuilderController::Physical() const
{
    return FSetup.Database ? FSetup.Database->WDODatabase() : nullptr;
}

// An empty id means no project, and ReadValues then leaves out its project condition.
QString TWQ_QueryBuilderController::ProjectID() const
{
    return FSetup.ProjectParams ? FSetup.ProjectParams->PrjID() : QString();
}

// A query that allows foreign objects runs without project parameters, so it is not tied to the
// group's project. TestQuery and Save both take the parameters from here, which keeps a test and
// the real run alike.
const TWClass_ProjectParams* TWQ_QueryBuilderController::RunProjectParams() const
{
    return FWorkQuery->AllowForeignObjects() ? nullptr : FSetup.ProjectParams;
}

// ---- Page 1 ----------------------------------------------------------------------------------------

QString TWQ_QueryBuilderController::RecordCountText() const
{
    QString caption = LocalizedString(TextRecordCount);
    // The localized text may or may not end in a colon; either way the caption has exactly the
    // one, for example "Records:  42" after a run and "Records: ?" before it.
    if (!caption.endsWith(u':'))
        caption += u':';
    if (FWorkQuery->IsExecuted())
        return caption + u"  "_s + QString::number(FWorkQuery->ObjectCount());
    return caption + u" ?"_s;
}

// The flag is computed anew at each call against the node's present name, so typing the old name
// back lowers it again.
void TWQ_QueryBuilderController::TakeName(const QString& text)
{
    FWorkQuery->SetQueryName(NameOrUnnamed(text));
    MainNameChanged = FWorkQuery->QueryName() != NodeQuery().QueryName();
}

QStringList TWQ_QueryBuilderController::SubQueryNames() const
{
    QStringList names;
    const TWClass_WQSingleQueries* singles = FWorkQuery->SingleQueries();
    // A null item still adds an empty name, so that a row of the list stays the index SubQueryAt
    // expects.
    for (qsizetype i = 0; singles && i < singles->Count(); ++i)
        names.append(singles->Item(i) ? singles->Item(i)->QueryName() : QString());
    return names;
}

// An index outside the list, such as the -1 of an empty selection or of IndexOfSubQuery, gives
// null.
TWClass_WQSingleQuery* TWQ_QueryBuilderController::SubQueryAt(int index) const
{
    const TWClass_WQSingleQueries* singles = FWorkQuery->SingleQueries();
    return singles && index >= 0 && index < singles->Count() ? singles->Item(index) : nullptr;
}

int TWQ_QueryBuilderController::IndexOfSubQuery(const TWClass_WQSingleQuery* single) const
{
    const TWClass_WQSingleQueries* singles = FWorkQuery->SingleQueries();
    return single && singles ? static_cast<int>(singles->IndexOf(single)) : -1;
}

// The full hint needs the object type definitions of the database; without them the sub-query's
// own description is shown.
QString TWQ_QueryBuilderController::SubQueryHint(const TWClass_WQSingleQuery& single) const
{
    const TPJO_Database* physical = Physical();
    const TWClass_ObjectTypeDefinitions* definitions = physical ? physical->DatabaseOTD() : nullptr;
    if (!definitions)
        return single.QueryDescription();
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    return runner->GetHint(single, *definitions);
}

bool TWQ_QueryBuilderController::OrderButtonsEnabled(bool unionChecked) const
{
    const TWClass_WQSingleQueries* singles = FWorkQuery->SingleQueries();
    return unionChecked && singles && singles->Count() > 1;
}

void TWQ_QueryBuilderController::DeleteSubQuery(TWClass_WQSingleQuery& single)
{
    TWClass_WQSingleQueries* singles = FWorkQuery->SingleQueries();
    // A sub-query that does not belong to the work query is left alone, and no flag changes.
    if (!singles || singles->IndexOf(&single) < 0)
        return;
    if (SingleQuery == &single)
        SingleQuery = nullptr;
    singles->FreeI(&single);
    Renumber(*singles);
    // No sub-query is current after a deletion, even when the one deleted was not the current one;
    // the window has to select again.
    SingleQuery = nullptr;
    QueryChanged = true;
}

// ---- Page 2 ----------------------------------------------------------------------------------------

void TWQ_QueryBuilderController::PrepareTemplates(TWClass_BorlexTree& tree, const QString& nameText)
{
    // The name is taken before the database check, so it is kept even when no templates can be
    // built. The page changes only once the tree is filled.
    TakeName(nameText);
    TPJO_Database* physical = Physical();
    if (!physical)
        return;
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    helper->PrepareTemplates(*physical, *FWorkQuery, tree, FTemplateOptions);
    Page = TPage::Template;
}

// Copies the template into a new item at the end, so the template itself stays untouched.
// QueryChanged is not raised here; LeaveSubQuery does that when the page is left.
TWClass_WQSingleQuery& TWQ_QueryBuilderController::AddFromTemplate(const TWClass_WQSingleQuery& templateQuery)
{
    TWClass_WQSingleQuery* single = FWorkQuery->SingleQueries()->AddSingleQuery();
    single->AssignClass(&templateQuery);
    // Set after the copy so that the number of this collection is the one that stays. The count
    // already includes the new item: with two sub-queries before, it gets 3 and comes last.
    single->SortID = static_cast<int32_t>(FWorkQuery->SingleQueries()->Count());
    SingleQuery = single;
    Page = TPage::SubQuery;
    return *single;
}

// ---- Page 3 ----------------------------------------------------------------------------------------

void TWQ_QueryBuilderController::SetSubQueryName(const QString& text)
{
    if (SingleQuery)
        SingleQuery->SetQueryName(NameOrUnnamed(text));
}

void TWQ_QueryBuilderController::BuildTableTree(TWClass_BorlexTree& tree) const
{
    if (!SingleQuery)
        return;
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    helper->BuildTableParameters(Physical(), *SingleQuery, tree, 0);
}

QString TWQ_QueryBuilderController::BracketCode(const QString& caption)
{
    // The search runs leftwards from the last "]" and counts nesting, so text after that bracket
    // is ignored. "Name [A[B]]" gives "A[B]": the depth rises to 2, falls to 1 at the inner "["
    // and to 0 at the outer one. "x [a] [b]" gives "b".
    const qsizetype close = caption.lastIndexOf(u']');
    if (close < 0)
        return QString();
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (caption.at(i) == u']')
            ++depth;
        else if (caption.at(i) == u'[' && --depth == 0)
            return caption.mid(i + 1, close - i - 1);
    }
    // The closing bracket has no partner, as in "a]".
    return QString();
}

// "Table [T]" with "Field [F]" gives "T.F"; a table caption without brackets gives just "F", which
// ReadValues treats as a column without a table.
QString TWQ_QueryBuilderController::FieldReference(const QString& tableCaption, const QString& fieldCaption)
{
    const QString field = BracketCode(fieldCaption);
    if (field.isEmpty())
        return QString();
    const QString table = BracketCode(tableCaption);
    return table.isEmpty() ? field : table + u'.' + field;
}

QChar TWQ_QueryBuilderController::FieldTypeLetter(const QString& reference) const
{
    // C is the answer for anything unresolved, and DroppedValueText then puts the value in
    // apostrophes as text.
    if (!SingleQuery || reference.isEmpty())
        return u'C';
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    if (!helper->FieldDefNeeded(Physical(), *SingleQuery, reference, *field))
        return u'C';
    return field->Field_TypeC();
}

QString TWQ_QueryBuilderController::FieldDictionary(const QString& reference) const
{
    if (!SingleQuery || reference.isEmpty())
        return QString();
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto field = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    if (!helper->FieldDefNeeded(Physical(), *SingleQuery, reference, *field))
        return QString();
    return field->Field_Dic();
}

// Works in stages: split the reference, check both names against the sub-query's tables, find the
// physical table, read the distinct values, then sort and cut the list. The checks must stay ahead
// of the statement, because table and field names go into its text and cannot be bound like the
// project id.
QStringList TWQ_QueryBuilderController::ReadValues(const QString& reference) const
{
    TPJO_Database* physical = Physical();
    if (!SingleQuery || !physical || reference.isEmpty())
        return {};
    // Splits at the last point: "T.F" gives the table part "T" and the field part "F".
    const qsizetype dot = reference.lastIndexOf(u'.');
    // A column of a user's statement has no table to read it from.
    if (dot < 0)
        return {};
    const QString tablePart = reference.left(dot);
    const QString fieldPart = reference.mid(dot + 1);
    auto helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    QString code;
    // Only a field the table structures know is read: names typed or dropped from elsewhere never
    // reach the statement.
    if (!WDO_IsSQLIdentifier(tablePart) || !WDO_IsSQLIdentifier(fieldPart) ||
        !SingleQuery->Tables()->TableNames().contains(tablePart, Qt::CaseInsensitive) ||
        !helper->TableStructureNeeded(physical, *SingleQuery, *structure, code, tablePart) ||
        !structure->FieldDefs()->FindFieldDef(fieldPart))
        throw EBorlexError::CreateResFmt(TextUnknownField, {reference});
    QString table;
    // A user template already names the physical table. Other sub-queries name it by pool and
    // table variable, which have to be resolved first.
    if (SingleQuery->QueryType() == wqsqt_UserTemplate) {
        table = tablePart;
    } else {
        QString pool;
        QString poolVariable;
        TWClass_ObjectTypeDefinitions::GetPoolAndTabVar(reference, pool, poolVariable);
        // Only the part of the variable before its first point belongs to the table name: a pool
        // "P" with "T.F" gives "PT", before the database adds its prefix.
        table = physical->WDO_GetPrefixTabName(pool + poolVariable.section(u'.', 0, 0));
    }
    const QString field = physical->WDO_SQLName(fieldPart);
    TWDO_SQLStatement statement;
    QString text = u"SELECT DISTINCT "_s + field + u" FROM "_s + physical->WDO_SQLTableName(table);
    // The project condition is added only when there is a project and the table has a PRJ_ID
    // column; naming a missing column would make the statement fail. The id travels as a bound
    // value.
    if (!ProjectID().isEmpty() && structure->FieldDefs()->FindFieldDef(u"PRJ_ID"_s))
        text += u" WHERE "_s + physical->WDO_SQLName(u"PRJ_ID"_s) + u" = "_s +
                statement.Add(TWDO_SQLValue::FromText(ProjectID()));
    statement.Text = text + u" ORDER BY "_s + field;
    QStringList values = physical->ReadBoundFieldValues(statement);
    // The order shown ignores case, whatever order the database uses for its own sorting.
    std::sort(values.begin(), values.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // This comparison is exact, so values that differ only in case, such as "Ab" and "ab", both
    // stay in the list.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    // Cut after sorting, so the values kept are the first ones in the order shown.
    if (values.size() > MaxListedValues)
        values.resize(MaxListedValues);
    return values;
}

void TWQ_QueryBuilderController::SetCondition(TWClass_WQAnd& condition, const QString& text)
{
    condition.SetCondition(Ext_TrimRightBlanks(text));
}

void TWQ_QueryBuilderController::SetDefaultValue(TWClass_WQAnd& condition, const QString& text)
{
    condition.SetDefaultValue(Ext_TrimRightBlanks(text));
    // The next run starts from the new default.
    condition.RuntimeParam.clear();
    condition.FinalCondition.clear();
    condition.FinalValues.clear();
    condition.FinalValueIsList = false;
    QueryChanged = true;
}

void TWQ_QueryBuilderController::SetAndTree(bool andTree)
{
    if (!SingleQuery)
        return;
    SingleQuery->SetAndTree(andTree);
    QueryChanged = true;
}

bool TWQ_QueryBuilderController::CanDropField(const TW_Borlex* target, const TWClass_WQSingleQuery& single)
{
    // The node that stands for the sub-query itself takes no field; its child nodes decide by
    // their type in DropField.
    return target && target != &single;
}

// The type of the target decides what is made: the where node gets a new OR group holding one
// condition, an OR group gets one more condition, and display, sort and result nodes add to their
// collection whether the collection or one of its items was hit. Other targets give null.
TW_Borlex* TWQ_QueryBuilderController::DropField(const QString& reference, TW_Borlex& target)
{
    if (!SingleQuery || reference.isEmpty() || !CanDropField(&target, *SingleQuery))
        return nullptr;
    TW_Borlex* added = nullptr;
    if (dynamic_cast<TWClass_WQWhere*>(&target)) {
        TWClass_WQAnd* condition = SingleQuery->Where()->AddOr()->AddAnd();
        condition->SetFieldName(reference);
        added = condition;
    } else if (auto* group = dynamic_cast<TWClass_WQOr*>(&target)) {
        TWClass_WQAnd* condition = group->AddAnd();
        condition->SetFieldName(reference);
        added = condition;
    } else if (auto* condition = dynamic_cast<TWClass_WQAnd*>(&target)) {
        // A field dropped on a condition becomes its sibling: the new condition joins the OR group
        // above it, so both must hold together.
        auto* owner = static_cast<TWClass_WQOr*>(condition->GetParentClass(TWClass_WQOr::StaticClass()));
        if (!owner)
            return nullptr;
        TWClass_WQAnd* next = owner->AddAnd();
        next->SetFieldName(reference);
        added = next;
    } else if (dynamic_cast<TWClass_WQVisuals*>(&target) || dynamic_cast<TWClass_WQVisual*>(&target)) {
        added = SingleQuery->Visuals()->AddVisual(reference);
    } else if (dynamic_cast<TWClass_WQOrders*>(&target) || dynamic_cast<TWClass_WQOrder*>(&target)) {
        added = SingleQuery->Orders()->AddOrder(reference);
    } else if (dynamic_cast<TWClass_WQResultFields*>(&target) ||
               dynamic_cast<TWClass_WQResultField*>(&target)) {
        TWClass_WQResultFields* fields = SingleQuery->ResultFields();
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const auto* field = dynamic_cast<const TWClass_WQResultField*>(fields->At(i));
            // A result field is listed once, compared without regard to case: dropping "T.F" where
            // "t.f" exists adds nothing and leaves QueryChanged as it was.
            if (field && field->FieldName().compare(reference, Qt::CaseInsensitive) == 0)
                return nullptr;
        }
        added = fields->AddResultField(reference);
    }
    // A drop that added nothing must not cause a new run at the next save.
    if (added)
        QueryChanged = true;
    return added;
}

bool TWQ_QueryBuilderController::DropTable(const QStringList& references, TW_Borlex& target)
{
    if (!SingleQuery ||
        (!dynamic_cast<TWClass_WQResultFields*>(&target) && !dynamic_cast<TWClass_WQResultField*>(&target)))
        return false;
    // Goes through DropField one by one, so fields already listed are skipped.
    for (const QString& reference : references)
        DropField(reference, *SingleQuery->ResultFields());
    // Means that the target accepts tables, not that a field was added; it is true even when all
    // of them were there before.
    return true;
}

bool TWQ_QueryBuilderController::MoveBefore(TW_Borlex& moved, TW_Borlex& target)
{
    // Both nodes must be of the same class, and of one of the three kinds whose order the user may
    // change.
    if (&moved == &target || moved.ClassType().Name() != target.ClassType().Name() ||
        (!dynamic_cast<TWClass_WQVisual*>(&moved) && !dynamic_cast<TWClass_WQOrder*>(&moved) &&
         !dynamic_cast<TWClass_WQResultField*>(&moved)))
        return false;
    TW_Borlex* collection = moved.ParentBorlex();
    // Items of the same class can still belong to different collections, and an index is
    // meaningful only within one.
    if (!collection || collection != target.ParentBorlex())
        return false;
    const qsizetype from = collection->IndexOf(&moved);
    qsizetype to = collection->IndexOf(&target);
    if (from < 0 || to < 0)
        return false;
    // Taking the item out moves everything behind it one place forward. In A B C D, moving A
    // before D has from 0 and to 3, corrected to 2, which gives B C A D; moving D before B needs
    // no correction.
    if (from < to)
        --to;
    collection->MoveItem(from, to);
    // The sort numbers must follow the new order, else the next sort by number would undo the
    // move.
    Renumber(*collection);
    QueryChanged = true;
    return true;
}

bool TWQ_QueryBuilderController::ToggleSort(TW_Borlex& node)
{
    if (auto* visual = dynamic_cast<TWClass_WQVisual*>(&node)) {
        // The cycle is none, ascending, descending, none; the default branch covers descending and
        // also any unexpected value.
        switch (visual->SortType()) {
        case wqvs_NoSort:
            visual->SetSortType(wqvs_AscSort);
            break;
        case wqvs_AscSort:
            visual->SetSortType(wqvs_DescSort);
            break;
        default:
            visual->SetSortType(wqvs_NoSort);
            break;
        }
    } else if (auto* order = dynamic_cast<TWClass_WQOrder*>(&node)) {
        // A sort field has no unsorted state, so it only switches between the two directions.
        order->SetSortType(order->SortType() == wqvo_AscSort ? wqvo_DescSort : wqvo_AscSort);
    } else {
        return false;
    }
    QueryChanged = true;
    return true;
}

// Parents are looked up before anything is removed, because they are reached through the node
// itself. Each removal renumbers the collection it was made in, and the returned object is one
// that still exists.
TW_Borlex* TWQ_QueryBuilderController::DeleteNode(TW_Borlex& node)
{
    if (!SingleQuery)
        return nullptr;
    TWClass_WQWhere* where = SingleQuery->Where();
    TW_Borlex* shown = nullptr;
    if (auto* condition = dynamic_cast<TWClass_WQAnd*>(&node)) {
        TW_Borlex* ands = condition->ParentBorlex();
        auto* group = static_cast<TWClass_WQOr*>(condition->GetParentClass(TWClass_WQOr::StaticClass()));
        if (!ands)
            return nullptr;
        ands->FreeI(condition);
        Renumber(*ands);
        // A group with no condition left is removed as well: deleting the only condition of a
        // group takes both out of the tree.
        if (group && group->AndCount() == 0) {
            where->FreeI(group);
            Renumber(*where);
        }
        // The where node is returned and not the group, since the group may just have been
        // removed.
        shown = where;
    } else if (auto* group = dynamic_cast<TWClass_WQOr*>(&node)) {
        where->FreeI(group);
        Renumber(*where);
        shown = where;
    } else if (dynamic_cast<TWClass_WQVisual*>(&node) || dynamic_cast<TWClass_WQOrder*>(&node) ||
               dynamic_cast<TWClass_WQResultField*>(&node)) {
        TW_Borlex* collection = node.ParentBorlex();
        if (!collection)
            return nullptr;
        collection->FreeI(&node);
        Renumber(*collection);
        shown = collection;
    } else {
        // Collections and the where node itself cannot be deleted; QueryChanged stays as it was.
        return nullptr;
    }
    QueryChanged = true;
    return shown;
}

QString TWQ_QueryBuilderController::DroppedValueText(const QString& value, QChar typeLetter)
{
    // For type C, abc becomes 'abc'; for N, 12,5 becomes 12.5 without apostrophes; other letters
    // pass the value through.
    if (typeLetter == u'C' || typeLetter == u'M' || typeLetter == u'D')
        return u'\'' + value + u'\'';
    if (typeLetter == u'N')
        return QString(value).replace(u',', u'.');
    return value;
}

QString TWQ_QueryBuilderController::DroppedDefaultValue(const QString& value, QChar typeLetter)
{
    if (typeLetter == u'N')
        return QString(value).replace(u',', u'.');
    if (typeLetter != u'D')
        return value;
    // Zero stands for "no date" here: a text that fails to parse ends up as 0, and the final test
    // turns 0 and anything below it into an empty default.
    double date = 0;
    try {
        date = Ext_StrToDateLocal(value.trimmed());
    } catch (const std::exception&) {
        date = 0;
    }
    return date > 0 ? Ext_DateToStrDMY(date) : QString();
}

void TWQ_QueryBuilderController::StoreSubQueryPage(const QString& alternativeSQL, bool automatic)
{
    if (!SingleQuery)
        return;
    // The SQL text counts only for a sub-query with a user's own statement; for other types it is
    // ignored, while the preview setting is stored for all.
    if (SingleQuery->QueryType() == wqsqt_UserSQL)
        SingleQuery->UserSQL()->SetSQL(Ext_TrimRightBlanks(alternativeSQL));
    SingleQuery->SetPreviewTableValues(automatic);
}

int TWQ_QueryBuilderController::TestQuery(const QString& alternativeSQL, bool automatic, QStringList& names)
{
    names.clear();
    TPJO_Database* physical = Physical();
    if (!SingleQuery || !physical)
        return 0;
    // The page's entries are stored first, so the test runs what the user sees and not the state
    // of the last visit.
    StoreSubQueryPage(alternativeSQL, automatic);
    FWorkQuery->ClearResult();
    // The result now holds this sub-query alone.
    FWorkQuery->Executed = false;
    // Parameter values from an earlier run are dropped, so that the test asks for them again.
    SingleQuery->Where()->ClearParams();
    auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
    runner->ExecuteWOMSingleQuery(*physical, *SingleQuery, RunProjectParams(), 0, CurrentUserUnitSystemGUID(),
                                  TWClass_Table::usccvop_RoundValues);
    // Only the list of names is limited: with 120 objects found, 50 names are filled in and the
    // returned number is still 120.
    const qsizetype count = std::min<qsizetype>(FWorkQuery->ObjectCount(), MaxTestNames);
    for (qsizetype i = 0; i < count; ++i)
        names.append(FWorkQuery->ObjectAt(i)->VisName());
    return SingleQuery->Inserted;
}

void TWQ_QueryBuilderController::LeaveSubQuery(const QString& alternativeSQL, bool automatic)
{
    // Raised without comparing old and new contents, so merely visiting the page makes the next
    // Save run the query again.
    QueryChanged = true;
    StoreSubQueryPage(alternativeSQL, automatic);
    if (SingleQuery)
        SingleQuery->Where()->ClearParams();
    Page = TPage::Query;
}

// ---- Saving ----------------------------------------------------------------------------------------

void TWQ_QueryBuilderController::Save(TWQ_SingleQueriesSort sort, bool sequence, const QString& nameText)
{
    // The order matters: settings and flags first, then the run, the name, the handover to the
    // node and last the database row. A flag is lowered only after its step has succeeded, so an
    // exception on the way leaves the remaining work marked.
    TWClass_WQQueries* queries = FWorkQuery->Queries();
    // Noted now because QueryChanged may already be lowered after the run, well before the row is
    // written.
    if (QueryChanged)
        MustSave = true;
    // A different way of combining the sub-queries makes the present result stale, so the query
    // has to run again and the node must be refreshed; the same holds for the sequence setting
    // below.
    if (queries->SortType() != sort) {
        queries->SetSortType(sort);
        FWorkQuery->Executed = false;
        MustSave = true;
        NewRefresh = true;
    }
    if (queries->ExecuteSequence() != sequence) {
        queries->SetExecuteSequence(sequence);
        FWorkQuery->Executed = false;
        MustSave = true;
        NewRefresh = true;
    }
    if (QueryChanged) {
        FWorkQuery->Executed = false;
        NewRefresh = true;
    }
    if (FSetup.Database)
        FSetup.Database->QUERY_Execute(*FWorkQuery, RunProjectParams(), TWClass_Table::usccvop_RoundValues,
                                       CurrentUserUnitSystemGUID(), 0);
    // When the run did not complete, the flag stays up and the next Save starts the query again.
    if (FWorkQuery->IsExecuted())
        QueryChanged = false;
    TakeName(nameText);
    if (MainNameChanged) {
        // A rename alone reaches the definition, the node's query and the caption here, without
        // replacing the node's result.
        if (FSetup.PrjDef)
            FSetup.PrjDef->Obj_Name = FWorkQuery->QueryName();
        NodeQuery().SetQueryName(FWorkQuery->QueryName());
        if (FSetup.Link.RefreshCaption)
            FSetup.Link.RefreshCaption();
        // Carries the write over a failure: the node already has the new name by then, so at the
        // next Save TakeName finds both names equal and lowers MainNameChanged, while MustSave
        // still asks for the row.
        MustSave = true;
    }
    if (NewRefresh) {
        // Must come before AssignClass, which replaces the result objects that the node's children
        // still point to.
        if (FSetup.Link.ReleaseResult)
            FSetup.Link.ReleaseResult();
        NodeQuery().AssignClass(FWorkQuery.get());
        CopyRunState(*FWorkQuery, NodeQuery());
        if (FSetup.Link.ShowResult)
            FSetup.Link.ShowResult();
        // Lowered only after the node has shown the result, so an error in either link leads to a
        // new handover at the next Save.
        NewRefresh = false;
    }
    if (MustSave) {
        // A definition made at run time (a system query shown in the tree) is no row to update.
        if (FSetup.PrjDef && FSetup.PrjDef->Obj_Ident != UnstoredDefinition && Physical())
            Physical()->PRJDEF_HandleData(2, FSetup.PrjDefsPool, FSetup.PrjDefs, FSetup.PrjDef);
        // Also lowered when there was no row to update; the changes then live only in the node.
        MustSave = false;
        MainNameChanged = false;
    }
}
