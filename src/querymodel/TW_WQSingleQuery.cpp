/*
 * Describes one single query of a query and builds the pieces of its SQL: select list, joins,
 * conditions and order. The parts live in child objects for tables, template, conditions, visuals,
 * orders and result fields, and the methods here join the texts these deliver. The SQL builders
 * work either with literal values or with a statement that takes the values as bound parameters,
 * whose order must follow the text. Results loaded for an object are kept in LoadedResults, from
 * which a frame gets its table. A query of type wqsqt_UserSQL uses its own text instead of the
 * template.
 */
#include "querymodel/TW_WQSingleQuery.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "querymodel/TLoadedSingleQueryResults.h"
#include "querymodel/TWFrame_WQSingleQueryGraphicFrame.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQTemplateWhereFields.h"
#include "querymodel/TW_WQUserSQL.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_SQLStatement.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQSingleQuery, TW_Borlex)

namespace TWWQSingleQueryDetail {

// The dot counts as part of a field, so that table and field name are read as one run. Letters are
// ASCII only.
bool IsFieldChar(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'.';
}

// Doubles each quote inside the text, as SQL needs it in a literal: it's becomes 'it''s'. The copy
// is needed because replace works in place.
QString Quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', u"''"_s) + u'\'';
}

} // namespace TWWQSingleQueryDetail

using namespace TWWQSingleQueryDetail;

// Constructor and destructor are defined here, where the includes make the type held by
// LoadedResults complete.
TWClass_WQSingleQuery::TWClass_WQSingleQuery() = default;
TWClass_WQSingleQuery::~TWClass_WQSingleQuery() = default;

void TWClass_WQSingleQuery::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default name and type are set only when InitProperty reports true, so a value that
    // exists already is not overwritten.
    if (InitProperty<TW_PropertyString>(1))
        SetQueryName(LocalizedString(1955));
    if (InitProperty<TW_PropertyByte>(2))
        SetQueryType(wqsqt_UserTemplate);
    // The numbers are the idents by which the accessors below fetch the children. A changed number
    // has to be changed in both places, or ChildAs looks for the wrong child.
    InitBorlexClass<TWClass_WQTables>(3);
    InitBorlexClass<TWClass_WQTemplateDef>(4);
    InitBorlexClass<TWClass_WQWhere>(5);
    InitBorlexClass<TWClass_WQVisuals>(6);
    InitBorlexClass<TWClass_WQUserSQL>(7);
    InitProperty<TW_PropertyByte>(8);
    InitProperty<TW_PropertyString>(9);
    InitBorlexClass<TWClass_WQOrders>(10);
    InitBorlexClass<TWClass_WQResultFields>(11);
    InitProperty<TW_PropertyByte>(12);
    InitProperty<TW_PropertyString>(13);
    InitProperty<TW_PropertyString>(14);
}

void TWClass_WQSingleQuery::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    ParentNodeType = wqqn_Database;
    // -1 means no layer; RemoveEmbeddedLayoutQueries compares with this value.
    EmbeddedLayoutLayer = -1;
    PortalObjectQueryType = -1;
    // The container exists from here until DoneRuntimeFields. Methods that use it still test for
    // null, as they may be called outside that span.
    LoadedResults = std::make_unique<TLoadedSingleQueryResults>();
}

// The own fields are released before the base class does its part, the reverse of the order in
// InitRuntimeFields.
void TWClass_WQSingleQuery::DoneRuntimeFields()
{
    ExternalTableStrucs.reset();
    LoadedResults.reset();
    PortalFieldList.reset();
    PortalQueryParams.reset();
    TW_Borlex::DoneRuntimeFields();
}

// Only these three values are taken over here. Loaded results and the layer of an embedded layout
// are not among them.
void TWClass_WQSingleQuery::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    if (const auto* other = dynamic_cast<const TWClass_WQSingleQuery*>(source)) {
        ParentTemplateObjID = other->ParentTemplateObjID;
        ParentNodeType = other->ParentNodeType;
        RecCnt = other->RecCnt;
    }
}

void TWClass_WQSingleQuery::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 6975;
}

QString TWClass_WQSingleQuery::GetUserClassName() const
{
    return TextOrLocalized(QueryName(), 3467);
}

// The name serves as the identity of the query within its collection.
bool TWClass_WQSingleQuery::CollectionCompareItemID(TWVariant& id) const
{
    id = TWVariant(QueryName());
    return true;
}

void TWClass_WQSingleQuery::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    // A new query starts with the same default name as any other, so the collection has to sort
    // out equal names once the query is in it.
    CheckUniqueNames();
}

void TWClass_WQSingleQuery::TreeViewUI_CreateChildNodes()
{
    const bool userSQL = QueryType() == wqsqt_UserSQL;
    // In this mode tables, template and user SQL get no node. A user SQL query then shows its
    // visuals alone.
    if (WOMBuildMethod) {
        if (!userSQL)
            TreeViewUI_AddChildClass(Where());
        TreeViewUI_AddChildClass(Visuals());
        if (!userSQL) {
            TreeViewUI_AddChildClass(Orders());
            TreeViewUI_AddChildClass(ResultFields());
        }
        return;
    }
    TreeViewUI_AddChildClass(Tables());
    if (userSQL) {
        TreeViewUI_AddChildClass(UserSQL());
        return;
    }
    TreeViewUI_AddChildClass(TemplateDef());
    TreeViewUI_AddChildClass(Where());
    // Inside a graphic the visuals get no node.
    if (!IsInGraphic())
        TreeViewUI_AddChildClass(Visuals());
    TreeViewUI_AddChildClass(Orders());
    TreeViewUI_AddChildClass(ResultFields());
}

TWClass_WQTables* TWClass_WQSingleQuery::Tables() const
{
    return ChildAs<TWClass_WQTables>(3);
}

TWClass_WQTemplateDef* TWClass_WQSingleQuery::TemplateDef() const
{
    return ChildAs<TWClass_WQTemplateDef>(4);
}

TWClass_WQWhere* TWClass_WQSingleQuery::Where() const
{
    return ChildAs<TWClass_WQWhere>(5);
}

TWClass_WQVisuals* TWClass_WQSingleQuery::Visuals() const
{
    return ChildAs<TWClass_WQVisuals>(6);
}

TWClass_WQUserSQL* TWClass_WQSingleQuery::UserSQL() const
{
    return ChildAs<TWClass_WQUserSQL>(7);
}

TWClass_WQOrders* TWClass_WQSingleQuery::Orders() const
{
    return ChildAs<TWClass_WQOrders>(10);
}

TWClass_WQResultFields* TWClass_WQSingleQuery::ResultFields() const
{
    return ChildAs<TWClass_WQResultFields>(11);
}

bool TWClass_WQSingleQuery::IsInGraphic() const
{
    return HasAsParent(WQFrameQueriesClassNumber);
}

// Sets up a complete template query on one table: the prefix GW gives the table GW_LOC_LOCREG,
// whose LONGNAME is both the visual and the result field.
void TWClass_WQSingleQuery::InitLocRegQuery(const QString& prefix)
{
    const QString table = prefix + u"_LOC_LOCREG"_s;
    SetQueryType(wqsqt_UserTemplate);
    Tables()->AddTable(table);
    TemplateDef()->TemplateJoin()->SetFrom(table);
    SetDefaultTemplateFieldsToTable(table, templateFields_Where);
    SetDefaultTemplateFieldsToTable(table, templateFields_Dest);
    Visuals()->AddVisual(table + u".LONGNAME"_s);
    ResultFields()->AddResultField(table + u".LONGNAME"_s);
}

void TWClass_WQSingleQuery::CheckUniqueNames()
{
    // A query that is not in a collection yet has no parent, and then there is nothing to compare
    // with.
    if (TW_Borlex* parent = ParentBorlex())
        parent->NeedUniqueCollectionItemNames();
}

// Any choice other than templateFields_Where sets the destination fields.
void TWClass_WQSingleQuery::SetDefaultTemplateFieldsToTable(const QString& table, TWhatFields whatFields)
{
    const QString prefix = table + u'.';
    if (whatFields == templateFields_Where) {
        TWClass_WQTemplateWhereFields* fields = TemplateDef()->TemplateWhereFields();
        fields->SetWherePRJIDField(prefix + u"PRJ_ID"_s);
        fields->SetWhereLOCIDField(prefix + u"LOCID"_s);
        fields->SetWhereINVIDField(prefix + u"INVID"_s);
        return;
    }
    TWClass_WQTemplateDestFields* fields = TemplateDef()->TemplateDestFields();
    fields->SetDestPRJIDField(prefix + u"PRJ_ID"_s);
    fields->SetDestLOCIDField(prefix + u"LOCID"_s);
    fields->SetDestINVIDField(prefix + u"INVID"_s);
    fields->SetDestXCOORDField(prefix + u"XCOORD"_s);
    fields->SetDestYCOORDField(prefix + u"YCOORD"_s);
    // The OID field takes the INVID column, the same one as the INVID field above.
    fields->SetDestOIDField(prefix + u"INVID"_s);
    fields->SetDestEPSGField(prefix + u"EPSG"_s);
}

QString TWClass_WQSingleQuery::CheckAlternateSQL() const
{
    const QString sql = UserSQL()->SQL();
    // The keyword must stand at the very start, in any case. An empty text, or one with a leading
    // blank, ends in the error below.
    for (const QString& start : {u"SELECT"_s, u"EXEC"_s, u"TRANSFORM"_s}) {
        if (sql.startsWith(start, Qt::CaseInsensitive))
            return sql;
    }
    throw EBorlexError::CreateRes(2566);
}

void TWClass_WQSingleQuery::ChangeQueryPrjID(const QString& oldID, const QString& newID)
{
    const QString sql = UserSQL()->SQL();
    if (oldID == newID || sql.isEmpty())
        return;
    // Only the id as a whole literal is replaced: with ABC123 as the old id, 'ABC123' changes, but
    // 'ABC1230012' or an id without quotes stays as it is.
    UserSQL()->SetSQL(QString(sql).replace(u'\'' + oldID + u'\'', u'\'' + newID + u'\'', Qt::CaseSensitive));
}

QString TWClass_WQSingleQuery::CheckFieldFunction(const QString& tableField, bool& functionDetected) const
{
    functionDetected = false;
    // A text without a bracket is taken as a plain field and returned unchanged.
    if (!tableField.contains(u'('))
        return tableField;
    functionDetected = true;
    const QString upper = tableField.toUpper();
    // Tables are tried in their list order, not in the order in which they occur in the text, and
    // the first one that occurs decides.
    for (const QString& table : Tables()->TableNames()) {
        if (table.isEmpty())
            continue;
        const qsizetype at = upper.indexOf(table.toUpper());
        if (at < 0)
            continue;
        const QString rest = tableField.mid(at);
        // Starts at the last character of the table name and runs on while field characters
        // follow. For SUM(GW_LOC.DEPTH) and the table GW_LOC, rest is GW_LOC.DEPTH), the run goes
        // from 5 to the bracket at 12, and the result is GW_LOC.DEPTH.
        qsizetype end = table.size() - 1;
        while (end < rest.size() && IsFieldChar(rest.at(end)))
            ++end;
        return rest.left(end);
    }
    // No known table occurs in it: the whole text goes back, with functionDetected still true.
    return tableField;
}

// The node type decides how much of the ident is compared: six characters for a project, those and
// the number for a location, the whole ident for a measuring point. A preview shows fixed marks
// such as $LOCID and binds nothing.
QString TWClass_WQSingleQuery::GetUserTemplateObjIDWhere(TWQ_QueryParentNodeType nodeType,
                                                         const QString& templateObjID, bool asPreview,
                                                         TWDO_SQLStatement* statement) const
{
    const TWClass_WQTemplateWhereFields* fields = TemplateDef()->TemplateWhereFields();
    const auto textValue = [&](const QString& value) -> QString {
        // With a statement the value is bound and its placeholder goes into the text; without one
        // the quoted literal does.
        return statement ? statement->Add(TWDO_SQLValue::FromText(value)) : Quoted(value);
    };
    const auto projectPart = [&]() -> QString {
        const QString value = asPreview ? u"'$PRJID'"_s : textValue(templateObjID.left(6));
        return u'(' + fields->WherePRJIDField() + u" = "_s + value + u')';
    };
    switch (nodeType) {
    case wqqn_Project:
    case wqqn_ProjectQueries:
        return projectPart();
    case wqqn_Location: {
        // The project first: bound values take their placeholders in text order.
        const QString project = projectPart();
        QString location = u"$LOCID"_s;
        if (!asPreview) {
            // Characters 7 to 10 as a number, without leading zeros: ABC1230012GWM001 gives 12.
            // Text that is no number gives 0, as toInt does.
            const int number = templateObjID.mid(6, 4).toInt();
            location =
                statement ? statement->Add(TWDO_SQLValue::FromNumber(number)) : QString::number(number);
        }
        return project + u" AND "_s + u'(' + fields->WhereLOCIDField() + u" = "_s + location + u')';
    }
    case wqqn_Mespoint: {
        const QString value = asPreview ? u"'$INVID'"_s : textValue(templateObjID);
        return u'(' + fields->WhereINVIDField() + u" = "_s + value + u')';
    }
    default:
        // Other nodes put no restriction on the query; the caller gets an empty text and must not
        // join it with AND.
        return QString();
    }
}

void TWClass_WQSingleQuery::GetVisualSelectList(TBorlexStringList& list) const
{
    Visuals()->AddToSelectList(list);
    // With the extended syntax the conditions add entries of their own to the select list, after
    // those of the visuals.
    if (Where()->UseExtendedSyntax())
        Where()->AddToSelectList(list);
}

// With a statement, the values of existingWhere must have been bound before this call, because its
// text comes first and placeholders are filled in text order.
QString TWClass_WQSingleQuery::AppendWhere(const QString& existingWhere, TWQ_QueryBuildSQLOptions options,
                                           TWDO_SQLStatement* statement) const
{
    const QString where = Where()->GetWhereClausel(options, false, statement);
    if (where.isEmpty())
        return existingWhere;
    if (existingWhere.isEmpty())
        return where;
    // Both parts are joined as they stand. A part with an OR on its top level must bring its own
    // brackets, since AND binds tighter.
    return existingWhere + u" AND "_s + where;
}

QString TWClass_WQSingleQuery::GetProjectJoinedWhere(const QString& projectID, const QStringList& tables,
                                                     TWDO_SQLStatement* statement)
{
    QStringList projectParts;
    // Each table gets its own bound value, even though the project is the same, because each
    // placeholder in the text needs one.
    for (const QString& table : tables)
        projectParts.append(
            u'(' + table + u".PRJ_ID = "_s +
            (statement ? statement->Add(TWDO_SQLValue::FromText(projectID)) : Quoted(projectID)) + u')');
    QStringList locationParts;
    // Starts at the second table, as each one is joined to the first. A single table has no join
    // part, and an empty list gives an empty text.
    for (qsizetype i = 1; i < tables.size(); ++i)
        locationParts.append(u'(' + tables.first() + u".LOCID = "_s + tables.at(i) + u".LOCID)"_s);
    const QString project = projectParts.join(u" AND "_s);
    const QString location = locationParts.join(u" AND "_s);
    if (!project.isEmpty() && !location.isEmpty())
        return project + u" AND "_s + location;
    return project;
}

// Joins across all projects, so the project ids are compared with each other and not with a value.
// A and B give (A.PRJ_ID = B.PRJ_ID) AND (A.LOCID = B.LOCID); fewer than two tables give an empty
// text.
QString TWClass_WQSingleQuery::GetDatabaseJoinedWhere(const QStringList& tables)
{
    QStringList parts;
    for (qsizetype i = 1; i < tables.size(); ++i) {
        const QString& first = tables.first();
        const QString& table = tables.at(i);
        parts.append(u'(' + first + u".PRJ_ID = "_s + table + u".PRJ_ID)"_s + u" AND "_s + u'(' + first +
                     u".LOCID = "_s + table + u".LOCID)"_s);
    }
    return parts.join(u" AND "_s);
}

// The visuals come first and so sort before the orders, which only decide among rows that are
// equal in them. The comma is set only when both have text.
QString TWClass_WQSingleQuery::GetVisualAndOrderOrderBy(bool forWOM) const
{
    QString text = Visuals()->GetOrderBy();
    const QString orders = Orders()->GetOrderBy(forWOM);
    if (!orders.isEmpty())
        text += (text.isEmpty() ? QString() : u", "_s) + orders;
    return text;
}

// The same order of parts, with the field list handed on to both.
QString TWClass_WQSingleQuery::GetVisualAndOrderOrderBy(bool forWOM, const QStringList& fieldList) const
{
    QString text = Visuals()->GetOrderBy(fieldList);
    const QString orders = Orders()->GetOrderBy(forWOM, fieldList);
    if (!orders.isEmpty())
        text += (text.isEmpty() ? QString() : u", "_s) + orders;
    return text;
}

QString TWClass_WQSingleQuery::GetOrderBy(TWQ_QueryResultType resultType, const QStringList& tables) const
{
    QString order = GetVisualAndOrderOrderBy(true);
    // Without any order the first table supplies one: its INVID for wqqrt_mes, otherwise its
    // LOCID.
    if (order.isEmpty() && !tables.isEmpty())
        order = tables.first() + (resultType == wqqrt_mes ? u".INVID"_s : u".LOCID"_s);
    // The leading blank lets a caller append the clause directly to the statement text.
    return u" ORDER BY "_s + order;
}

// Appends four lines of the form NAME=text, and only for a template query; for other types the
// list stays as it was.
void TWClass_WQSingleQuery::GetTemplateSQLParams(const QString& databaseUser, QStringList& list)
{
    if (QueryType() != wqsqt_UserTemplate)
        return;
    // Has to run before the WHERE line is built, as that line is made from the same conditions.
    Where()->CheckFinalConditions();
    const TWClass_WQTables* tables = Tables();
    list.append(u"SELECT="_s + tables->AddDBOwnerNames(databaseUser, tables->TablesSelectAll()));
    list.append(u"FROM="_s + tables->AddDBOwnerNames(databaseUser, TemplateDef()->TemplateJoin()->From()));
    list.append(u"WHERE="_s + tables->AddDBOwnerNames(
                                  databaseUser, AppendWhere(QString(), WQBuildOption(qbusqlo_Execute))));
    list.append(u"ORDER BY="_s + tables->AddDBOwnerNames(databaseUser, GetVisualAndOrderOrderBy(false)));
}

void TWClass_WQSingleQuery::ClearLoadedResults()
{
    if (LoadedResults)
        LoadedResults->Clear();
}

void TWClass_WQSingleQuery::GetActFrameResult(TWQResultObjectType objectType, const QString& objectIdent,
                                              TWClass_Table& resultTable, TSVO_InterpretationTypes options,
                                              const QString& selection,
                                              const TWClass_PreSelection* preSelection) const
{
    const TLoadedSingleQueryResult* entry =
        LoadedResults ? LoadedResults->FindResult(objectType, objectIdent) : nullptr;
    // Nothing was loaded for this object: the table is reset, so the caller does not go on with
    // the content it had before.
    if (!entry) {
        resultTable.ResetProperties();
        return;
    }
    // The selections and the interpretation below work on the caller's table and not on the loaded
    // entry, which is reached through a const pointer.
    resultTable.AssignClass(entry->ResultTable.get());
    // Done before the selections, so that their conditions meet the table with this step complete.
    if (options.testFlag(tsvo_BuildSMPDATTIM))
        resultTable.BuildSMPDATTIM();
    QStringList selections;
    if (preSelection)
        preSelection->AddSelectorsToList(selections);
    // The conditions of the preselection are applied first and the frame's own last. Each works on
    // what the earlier ones left.
    selections.append(selection);
    for (const QString& condition : selections) {
        // An empty condition means no restriction and is skipped. The percent sign and the
        // underscore are the wildcards that LIKE has in SQL.
        if (!condition.isEmpty())
            resultTable.TryMakeSelection(condition, u'%', u'_');
    }
    // Last, so that the interpretation is made from the table as the selections left it.
    if (options.testFlag(tsvo_DoInterpret))
        resultTable.MakeInterpretation(options);
}

// Adds the fields of a loaded result to those the table has already, so calls for several objects
// gather their fields in one structure. No rows are touched.
void TWClass_WQSingleQuery::AddActResultStructure(TWQResultObjectType objectType, const QString& objectIdent,
                                                  TWClass_Table& resultTable) const
{
    const TLoadedSingleQueryResult* entry =
        LoadedResults ? LoadedResults->FindResult(objectType, objectIdent) : nullptr;
    // Both sides need a structure. If the result or one of the structures is missing, the table
    // stays unchanged, whereas GetActFrameResult resets it.
    if (!entry || !entry->ResultTable->TableStructure() || !resultTable.TableStructure())
        return;
    resultTable.TableStructure()->FieldDefs()->AddCollectionClassItems(
        entry->ResultTable->TableStructure()->FieldDefs());
}

const TW_MetaClass& TWClass_WQSingleQuery::GetFrameClass(const TW_Borlex* referenceType) const
{
    // Within a graphic the query gets its own frame, whatever the reference type is.
    if (IsInGraphic())
        return TWFrame_WQSingleQueryGraphicFrame::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}
