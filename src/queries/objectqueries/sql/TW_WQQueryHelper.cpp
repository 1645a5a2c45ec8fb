// The statements of the SQL builder: select list, tables, FROM list, template and user statements.

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TBorlexStringList.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQOrder.h"
#include "querymodel/TW_WQOrders.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultField.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQTemplateWhereFields.h"
#include "querymodel/TW_WQVisual.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "sql/TWDO_SQLText.h"

#include <QRegularExpression>

#include <utility>

using namespace Qt::StringLiterals;

// Assembles SELECT text for single queries, either from a template's parts or from the user's own
// statement. Template statements run in a fixed order: fragments are checked, the select list is
// built, then FROM, WHERE and ORDER BY are added, with the same pieces optionally copied out for
// the map layer. For join queries the table list is worked out first, because its first entry
// supplies the key columns. User statements are checked as a whole and then have their object
// placeholders replaced by parts of the object id. Bound values travel in the statement object
// beside the text, so the two must stay together.
BORLEX_CLASS_IMPL(TWClass_WQQueryHelper, TW_Borlex)

const TParamMapItem WQParamMap[4] = {
    {u"%NUMERIC", brlxft_Double},
    {u"%STRING", brlxft_Text},
    {u"%DATE", brlxft_Date},
    {u"%DATETIME", brlxft_TimeStamp},
};

namespace TWWQQueryHelperDetail {

constexpr uint16_t TextNeedINVIDTable = 2414;
constexpr uint16_t TextBadObjectID = 10273;

bool IsJoinQuery(const TWClass_WQSingleQuery& single)
{
    return single.QueryType() == wqsqt_DefaultJoin || single.QueryType() == wqsqt_UserJoin;
}

// Tables that carry INVID: the three registers and object-type tables of filter data, samples and
// type 6.
bool CarriesINVID(const TPJO_Database* database, const QString& table)
{
    // The registers are matched by name first, so they are recognised even without a database;
    // object-type tables need its type definitions and count as not carrying INVID when these are
    // absent.
    for (const QString& name : {u"LOCREG"_s, u"FILREG"_s, u"PRBREG"_s}) {
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (!database || !database->DatabaseOTD())
        return false;
    const int32_t type = database->DatabaseOTD()->TableStructureTypeByDescriptorExt(table);
    return type == 6 || type == 8 || type == 9;
}

// Template destination fields may be left empty; skipping them here keeps stray commas out of the
// joined select list.
void AddSelectItem(TBorlexStringList& items, const QString& item)
{
    if (!item.isEmpty())
        items.Add(item);
}

} // namespace TWWQQueryHelperDetail

using namespace TWWQQueryHelperDetail;

// Throws before any text is assembled if a part is unacceptable. The parts checked here are later
// concatenated into the statement as they stand, so a new template field that reaches the SQL text
// needs a check here too.
void TWClass_WQQueryHelper::CheckQueryFragments(TPJO_Database* database,
                                                const TWClass_WQSingleQuery& single) const
{
    const TSQLDialect dialect = WQDialectOf(database);
    // An empty part is an unused option and passes unchecked.
    const auto check = [dialect](const QString& part) {
        if (!part.isEmpty())
            WDO_CheckSQLFragment(part, dialect);
    };
    for (const QString& table : single.Tables()->TableNames())
        WQCheckPlainName(table);
    // A user statement has no template parts to check; its text goes through WQCheckUserStatement
    // in GetUserSQLText instead. Its table names have already been checked above.
    if (single.QueryType() == wqsqt_UserSQL)
        return;
    const TWClass_WQTemplateDef* definition = single.TemplateDef();
    check(definition->TemplateJoin()->From());
    const TWClass_WQTemplateDestFields* dest = definition->TemplateDestFields();
    for (const QString& field :
         {dest->DestPRJIDField(), dest->DestLOCIDField(), dest->DestINVIDField(), dest->DestXCOORDField(),
          dest->DestYCOORDField(), dest->DestOIDField(), dest->DestEPSGField()})
        check(field);
    const TWClass_WQTemplateWhereFields* where = definition->TemplateWhereFields();
    for (const QString& field :
         {where->WherePRJIDField(), where->WhereLOCIDField(), where->WhereINVIDField()})
        check(field);
    // Both the field name and the condition of each AND entry are checked as fragments.
    single.Where()->ForEachAnd([&](TWClass_WQAnd& condition) {
        check(condition.FieldName());
        check(condition.Condition());
    });
    for (qsizetype i = 0; i < single.Visuals()->Count(); ++i)
        check(single.Visuals()->Item(i)->FieldName());
    for (qsizetype i = 0; i < single.Orders()->Count(); ++i)
        check(single.Orders()->Item(i)->FieldName());
    for (qsizetype i = 0; i < single.ResultFields()->Count(); ++i)
        check(single.ResultFields()->Item(i)->FieldName());
}

// Fills the tables a join query needs and fixes their order: BuildSelectList takes the key columns
// from the first one. Whatever the caller had in the list is discarded.
void TWClass_WQQueryHelper::CheckTablesUsed(TPJO_Database* database, const TWClass_WQSingleQuery& single,
                                            QStringList& tables, TWQ_QueryResultType resultType) const
{
    const QStringList all = single.Tables()->TableNames();
    tables.clear();
    switch (single.QueryType()) {
    case wqsqt_UserJoin:
        for (const QString& table : all) {
            // A table stays only if a condition, visual, order or result field refers to it, which
            // keeps unneeded tables out of the join.
            if (single.Where()->HasTable(table) || single.Visuals()->HasTable(table) ||
                single.Orders()->HasTable(true, table) || single.ResultFields()->HasTable(table))
                tables.append(table);
        }
        // With nothing referring to a table, the first one is kept so that the key columns still
        // have a source.
        if (tables.isEmpty() && !all.isEmpty())
            tables.append(all.first());
        break;
    case wqsqt_DefaultJoin:
        tables = all;
        // For locations the leading table is dropped when others remain and neither conditions nor
        // visuals use LOCREG. The removal goes by position, so the order of TableNames() matters;
        // a lone table is kept.
        if (resultType == wqqrt_loc && tables.size() > 1 && !single.Where()->HasTable(u"LOCREG"_s) &&
            !single.Visuals()->HasTable(u"LOCREG"_s))
            tables.removeFirst();
        break;
    default:
        // Other query types take their key columns from the template's destination fields, so they
        // keep all tables in order and skip the INVID search below.
        tables = all;
        return;
    }
    if (resultType != wqqrt_mes)
        return;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // Measurement results select INVID from the first table, so the first table that carries
        // it is swapped to the front. For example, if only PRBREG carries it, {A, B, PRBREG}
        // becomes {PRBREG, B, A}. If none does, the query cannot deliver measurements and an error
        // is raised.
        if (CarriesINVID(database, tables.at(i))) {
            tables.swapItemsAt(0, i);
            return;
        }
    }
    throw EBorlexError::CreateRes(TextNeedINVIDTable);
}

// Gives each table its owner-prefixed name followed by the plain name as alias, in the order
// received. An empty list gives an empty string.
QString TWClass_WQQueryHelper::BuildFromList(TPJO_Database& database, const QStringList& tables) const
{
    QStringList parts;
    for (const QString& table : tables) {
        // The variable is the alias of every column reference: nothing but a plain name.
        if (!TWClass_FieldDef::IsSQLIdentifier(table))
            throw EBorlexError::CreateResFmt(TextNotPlainName, {table});
        QString pool;
        QString variable;
        TWClass_ObjectTypeDefinitions::GetPoolAndTabVar(table, pool, variable);
        parts.append(database.WDO_GetOwnerPrefixTabName(pool + variable) + u' ' + table);
    }
    return parts.join(u", "_s);
}

// Returns the select list as text and the same items in list, in matching order. Key columns come
// first, then the visual fields, so the order of the Add calls decides the column positions of the
// result. User SQL gives an empty list because its statement brings its own columns.
QString TWClass_WQQueryHelper::BuildSelectList(TPJO_Database* database, const TWClass_WQSingleQuery& single,
                                               TWQ_QueryBuildSQLOptions options, QStringList& list,
                                               TWQ_QueryResultType resultType,
                                               TWQ_QueryDestNodeLevel destNodeLevel) const
{
    TBorlexStringList items;
    items.SetCaseSensitive(false);
    switch (single.QueryType()) {
    case wqsqt_DefaultJoin:
    case wqsqt_UserJoin: {
        // Without a database a join query yields no columns at all.
        if (!database)
            break;
        QStringList tables;
        CheckTablesUsed(database, single, tables, resultType);
        const QString first = tables.value(0);
        if (resultType == wqqrt_mes) {
            items.Add(first + u".INVID"_s);
        } else if (destNodeLevel == wqqnl_project) {
            // At project level the project column is left out and LOCID alone is the key; at other
            // levels both columns are needed.
            items.Add(first + u".LOCID"_s);
        } else {
            items.Add(first + u".PRJ_ID"_s);
            items.Add(first + u".LOCID"_s);
        }
        single.GetVisualSelectList(items);
        break;
    }
    case wqsqt_UserSQL:
        break;
    case wqsqt_UserTemplate: {
        const TWClass_WQTemplateDestFields* dest = single.TemplateDef()->TemplateDestFields();
        // The map form has its own column order: object id, coordinates, EPSG, then the result
        // fields. It leaves the switch early, so visual and order fields are not added.
        if (HasWQBuildOption(options, qbusqlo_GIS)) {
            AddSelectItem(items, dest->DestOIDField());
            AddSelectItem(items, dest->DestXCOORDField());
            AddSelectItem(items, dest->DestYCOORDField());
            AddSelectItem(items, dest->DestEPSGField());
            // Many templates may use one column for both roles; if both fields are M.INVID, it is
            // selected once, as the object id.
            if (dest->DestINVIDField().compare(dest->DestOIDField(), Qt::CaseInsensitive) != 0)
                AddSelectItem(items, dest->DestINVIDField());
            single.ResultFields()->AddToSelectList(items);
            break;
        }
        if (resultType == wqqrt_mes) {
            AddSelectItem(items, dest->DestINVIDField());
        } else if (destNodeLevel == wqqnl_project) {
            AddSelectItem(items, dest->DestLOCIDField());
        } else {
            AddSelectItem(items, dest->DestPRJIDField());
            AddSelectItem(items, dest->DestLOCIDField());
        }
        single.GetVisualSelectList(items);
        // With SELECT DISTINCT, databases commonly require the ORDER BY expressions to be in the
        // select list, so the order fields are added as well.
        if (single.TemplateDef()->WOMDistinct())
            single.Orders()->AddToSelectList(true, items);
        break;
    }
    }
    list = items.ToQStringList();
    // Empty entries are removed before joining, so the text and the returned list agree item by
    // item.
    list.removeAll(QString());
    return list.join(u", "_s);
}

// Builds the template statement and, when gisParams is given, its separate pieces for the map
// layer. It also changes the single query by setting its ParentNodeType.
TWDO_SQLStatement TWClass_WQQueryHelper::GetUserTemplateSQL(
    TPJO_Database* database, TWClass_WQSingleQuery& single, TWQ_QueryDestNodeLevel destNodeLevel,
    TWQ_QueryBuildSQLOptions options, TSQLGisParams* gisParams, QStringList* borlexFieldNames)
{
    TWDO_SQLStatement statement;
    const TWClass_WQQuery* query = WQParentQuery(single);
    // A single query without a parent query gives a statement with empty text, not an error.
    if (!query)
        return statement;
    CheckQueryFragments(database, single);
    const bool preview = HasWQBuildOption(options, qbusqlo_Preview);
    // A preview passes no statement to the WHERE builders, so no bound values are collected for
    // it.
    TWDO_SQLStatement* bound = preview ? nullptr : &statement;
    QStringList items;
    const QString selectList =
        BuildSelectList(database, single, options, items, query->QueryResultType(), destNodeLevel);
    // The names are appended in select order; earlier entries of the caller's list stay.
    if (borlexFieldNames)
        borlexFieldNames->append(items);
    const TWClass_WQTemplateDef* definition = single.TemplateDef();
    const bool noDistinct = HasWQBuildOption(options, qbusqlo_NoDistinct);
    QString text = u"SELECT "_s;
    if (definition->WOMDistinct() && !noDistinct)
        text += u"DISTINCT "_s;
    text += selectList;
    const QString from = definition->TemplateJoin()->From();
    text += u" FROM "_s + from;
    TWQ_QueryParentNodeType nodeType =
        destNodeLevel == wqqnl_project ? wqqn_ProjectQueries : wqqn_DatabaseQueries;
    // A system-execute query takes the node type from its configuration, which overrides the one
    // derived from the destination level.
    if (query->QueryType() == wqwqt_SysExecute && query->QueryConfig())
        nodeType = query->QueryConfig()->ConfigSysExecute()->ParentNodeType();
    single.ParentNodeType = nodeType;
    // The object condition comes first and AppendWhere extends it; both write to the same
    // statement, so text and bound values grow together.
    QString where = single.GetUserTemplateObjIDWhere(nodeType, query->TemplateObjID, preview, bound);
    where = single.AppendWhere(where, options, bound);
    if (!where.isEmpty())
        text += u" WHERE "_s + where;
    if (gisParams) {
        const QString owner = database ? database->DBOwner() : QString();
        const TWClass_WQTables* tables = single.Tables();
        const TWClass_WQTemplateDestFields* dest = definition->TemplateDestFields();
        // Here DISTINCT depends only on the NoDistinct option, whereas the statement above also
        // asks the template's WOMDistinct.
        gisParams->Select =
            tables->AddDBOwnerNames(owner, (noDistinct ? QString() : u"DISTINCT "_s) + selectList);
        gisParams->From = tables->AddDBOwnerNames(owner, from);
        // The placeholders of the bound values stay: the map layer runs the same values.
        gisParams->Where = tables->AddDBOwnerNames(owner, where);
        gisParams->XField = tables->AddDBOwnerNames(owner, dest->DestXCOORDField());
        gisParams->YField = tables->AddDBOwnerNames(owner, dest->DestYCOORDField());
        // The map layer's id column is the destination object id field, which the map select list
        // puts first.
        gisParams->INVIDField = tables->AddDBOwnerNames(owner, dest->DestOIDField());
    }
    const QString orderBy = single.GetVisualAndOrderOrderBy(true);
    if (!orderBy.isEmpty())
        text += u" "_s + u" ORDER BY "_s + orderBy;
    statement.Text = text;
    return statement;
}

// Turns the user's statement into text for one object. The id is read by position: six characters
// of project, four of location, then the rest. For example, ABC1230042000001 gives ABC123 for
// $PRJID$ and 42 for $LOCID$.
QString TWClass_WQQueryHelper::GetUserSQLText(TPJO_Database* database, const TWClass_WQSingleQuery& single,
                                              const QString& objectID) const
{
    static const QRegularExpression invidPattern(u"^[A-Za-z0-9_?]{16}$"_s);
    static const QRegularExpression projectPattern(u"^[A-Za-z0-9_]{6}$"_s);
    QString sql = single.CheckAlternateSQL();
    // The check runs on the user's own text, before the placeholders are filled in.
    WQCheckUserStatement(sql, WQDialectOf(database));
    // The object id goes into the text, so it must be one.
    if (sql.contains(u"$INVID$"_s, Qt::CaseInsensitive)) {
        // The id is tested only when the statement uses $INVID$, so statements without it also
        // work with an empty or shorter id.
        if (!invidPattern.match(objectID).hasMatch())
            throw EBorlexError::CreateResFmt(TextBadObjectID, {objectID});
        sql.replace(u"$INVID$"_s, objectID, Qt::CaseInsensitive);
    }
    if (sql.contains(u"$PRJID$"_s, Qt::CaseInsensitive)) {
        // Only the first six characters are tested here, so a bare project id is enough for
        // $PRJID$.
        const QString projectID = objectID.left(6);
        if (!projectPattern.match(projectID).hasMatch())
            throw EBorlexError::CreateResFmt(TextBadObjectID, {objectID});
        sql.replace(u"$PRJID$"_s, projectID, Qt::CaseInsensitive);
    }
    if (sql.contains(u"$LOCID$"_s, Qt::CaseInsensitive)) {
        bool ok = false;
        const int number = objectID.mid(6, 4).toInt(&ok);
        // The location goes in as a converted number, so leading zeros vanish; a part that is
        // missing or not numeric becomes 0.
        sql.replace(u"$LOCID$"_s, ok ? QString::number(number) : u"0"_s, Qt::CaseInsensitive);
    }
    return database ? single.Tables()->AddDBOwnerNames(database->DBOwner(), sql) : sql;
}

// Binds a harmless value of the right type to each portal placeholder, so the statement can be
// used before real parameter values exist. The values go into statement and the text is returned
// with them bound.
QString TWClass_WQQueryHelper::ReplacePortalParamDummies(TPJO_Database* /*database*/, const QString& sql,
                                                         TWDO_SQLStatement& statement) const
{
    QList<TWQPortalValue> values;
    // Parameter numbers run from 1 to 9. For example, %NUMERICPARAM1 with %DATEPARAM2 gives two
    // values: 0 for the first and the dummy date for the second.
    for (int n = 1; n <= 9; ++n) {
        for (const TParamMapItem& item : WQParamMap) {
            // PARAM is part of the key, so %DATEPARAM1 is not found inside %DATETIMEPARAM1
            // although %DATE begins both prefixes.
            const QString key = QString::fromUtf16(item.Prefix) + u"PARAM"_s + QString::number(n);
            if (!sql.contains(key, Qt::CaseInsensitive))
                continue;
            TWDO_SQLValue dummy;
            switch (item.FieldType) {
            case brlxft_Double:
                dummy = TWDO_SQLValue::FromNumber(0);
                break;
            case brlxft_Date:
                dummy = TWDO_SQLValue::FromDate(WQDummyDate());
                break;
            case brlxft_TimeStamp:
                dummy = TWDO_SQLValue::FromTimeStamp(WQDummyDate());
                break;
            default:
                dummy = TWDO_SQLValue::FromText(u"QX"_s);
                break;
            }
            values.append({key, dummy});
            // One number has one type: the first match in WQParamMap order wins and the remaining
            // types are not tried for it.
            break;
        }
    }
    return WQBindPortalValues(sql, values, statement);
}
