/*
 * Builds the SELECT, FROM and WHERE parts for one single query and runs the joined text into a
 * table. The two public prepare methods and GetGISResultTable all go through PrepareGISSQL, which
 * branches on the query type: joins are put together here, templates are left to
 * GetUserTemplateSQL, and a user's own SQL is refused. The texts travel in the params, the bound
 * values in the statement, and GetGISResultTable brings both together again before it reads the
 * rows.
 */
#include "gis/query/TW_WQGISQuery.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/TBorlexStringList.h"
#include "queries/objectqueries/sql/TW_WQSQLParts.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_WQGISQuery, TWClass_WQQueryHelper)

namespace TWWQGISQueryDetail {

// Parameters are taken from their defaults; a map layer never asks for them while it loads.
constexpr TWQ_ParamsSourceOptions GISParamSources =
    WQParamsSource(tsqps_DefaultValue) | WQParamsSource(tsqps_DisableDialog);

// The parameters of the single query have their values (none is asked for here).
bool ParamsComplete(TWClass_WQQueryHelper& helper, TPJO_Database& database, TWClass_WQSingleQuery& single)
{
    // Both tests must pass: the defaults have to supply the parameters, and CheckFinalConditions
    // must then report nothing for the where part.
    return helper.ParamsNeeded(&database, single, GISParamSources) && !single.Where()->CheckFinalConditions();
}

// The comma text of the field names, each one cut to its alias where it holds " AS ".
QString SelectNamesOf(const QStringList& fieldNames)
{
    QStringList names;
    for (const QString& name : fieldNames) {
        const qsizetype as = name.indexOf(u" AS "_s, 0, Qt::CaseInsensitive);
        // The 4 skips the blanks and letters of " AS ": in "ADR.NAME AS Town" it is found at 8, so
        // the name is taken from 12 and gives "Town". A name without an alias stays whole.
        names.append(as >= 0 ? name.mid(as + 4).trimmed() : name);
    }
    return names.join(u","_s);
}

} // namespace TWWQGISQueryDetail

using namespace TWWQGISQueryDetail;

bool TWClass_WQGISQuery::PrepareDatabaseGISSQL(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                               bool selectIDOnly, TSQLGisParams& params, QStringList& fieldNames,
                                               TWDO_SQLStatement& statement)
{
    return PrepareGISSQL(database, single, selectIDOnly, gqf_Database, QString(), params, fieldNames, statement);
}

bool TWClass_WQGISQuery::PrepareProjectGISSQL(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                              bool selectIDOnly, const QString& projectID, TSQLGisParams& params,
                                              QStringList& fieldNames, TWDO_SQLStatement& statement)
{
    return PrepareGISSQL(database, single, selectIDOnly, gqf_Project, projectID, params, fieldNames, statement);
}

bool TWClass_WQGISQuery::PrepareGISSQL(TPJO_Database& database, TWClass_WQSingleQuery& single, bool selectIDOnly,
                                       TGISQueryForm form, const QString& projectID, TSQLGisParams& params,
                                       QStringList& fieldNames, TWDO_SQLStatement& statement)
{
    // The result type and the template's object id are held by the parent query, so a single query
    // without one cannot be prepared.
    TWClass_WQQuery* query = WQParentQuery(single);
    if (!query)
        return false;
    switch (single.QueryType()) {
    case wqsqt_DefaultJoin:
    case wqsqt_UserJoin: {
        if (!ParamsComplete(*this, database, single))
            return false;
        CheckQueryFragments(&database, single);
        const TWQ_QueryResultType resultType = query->QueryResultType();
        QStringList tables;
        CheckTablesUsed(&database, single, tables, resultType);
        // Taken before LOCREG is put in front of the tables further down; after that,
        // tables.first() could name LOCREG instead of the query's own first table. With the first
        // table ADR the id is ADR.INVID for wqqrt_mes and LOCREG.INVID for other result types.
        const QString idColumn =
            resultType == wqqrt_mes && !tables.isEmpty() ? tables.first() + u".INVID"_s : u"LOCREG.INVID"_s;
        TBorlexStringList items;
        items.SetCaseSensitive(false);
        // The id and the two coordinates go in ahead of the result fields, so they lead the select
        // list.
        items.Add(idColumn);
        items.Add(u"LOCREG.XCOORD"_s);
        items.Add(u"LOCREG.YCOORD"_s);
        if (single.ResultFields())
            single.ResultFields()->AddToSelectList(items);
        QStringList list = items.ToQStringList();
        list.removeAll(QString());
        // Each field once, whatever the letter case.
        QStringList unique;
        for (const QString& item : list) {
            if (!unique.contains(item, Qt::CaseInsensitive))
                unique.append(item);
        }
        fieldNames.append(unique);
        const QString selectList = unique.join(u", "_s);
        // DISTINCT is left out only for a full run over a project. GetGISResultTable recognises it
        // later by this exact prefix, including the blank.
        params.Select = form == gqf_Database || selectIDOnly ? u"DISTINCT "_s + selectList : selectList;
        // The coordinates are selected from LOCREG in every join, so the table must be in the FROM
        // list even when the query does not use it.
        if (!tables.contains(u"LOCREG"_s, Qt::CaseInsensitive))
            tables.prepend(u"LOCREG"_s);
        params.From = BuildFromList(database, tables);
        // The project form passes the statement along with the project id, and AppendWhere gets
        // the same statement afterwards, so the values follow the order in which the conditions
        // are added.
        QString where = form == gqf_Project
                            ? TWClass_WQSingleQuery::GetProjectJoinedWhere(projectID, tables, &statement)
                            : TWClass_WQSingleQuery::GetDatabaseJoinedWhere(tables);
        params.Where = single.AppendWhere(where, WQBuildOption(qbusqlo_Execute), &statement);
        params.XField = u"LOCREG.XCOORD"_s;
        params.YField = u"LOCREG.YCOORD"_s;
        params.INVIDField = idColumn;
        return true;
    }
    case wqsqt_UserTemplate: {
        if (!ParamsComplete(*this, database, single))
            return false;
        TWQ_QueryBuildSQLOptions options = WQBuildOption(qbusqlo_GIS) | WQBuildOption(qbusqlo_Execute);
        // A full run asks the template for its rows without DISTINCT, an id-only run leaves the
        // choice to the template.
        if (!selectIDOnly)
            options |= WQBuildOption(qbusqlo_NoDistinct);
        // The template restricts itself to the layer's object; the database form to nothing.
        const QString previous = query->TemplateObjID;
        if (form == gqf_Database)
            query->TemplateObjID.clear();
        // The object id belongs to the query and is cleared only for this call, so it is put back
        // on both ways out, by exception as well as on success.
        try {
            statement = GetUserTemplateSQL(&database, single, form == gqf_Project ? wqqnl_project : wqqnl_database,
                                           options, &params, &fieldNames);
        } catch (...) {
            query->TemplateObjID = previous;
            throw;
        }
        query->TemplateObjID = previous;
        return true;
    }
    // A user's own statement is not taken apart, so the caller gets false and the output arguments
    // stay untouched.
    case wqsqt_UserSQL:
        break;
    }
    return false;
}

bool TWClass_WQGISQuery::GetGISResultTable(TPJO_Database& database, TWClass_WQSingleQuery& single, bool selectIDOnly,
                                           TGISQueryForm form, TW_Borlex* blobCollection, TWClass_Table& table,
                                           const QString& projectID)
{
    TSQLGisParams params;
    QStringList fieldNames;
    TWDO_SQLStatement bound;
    if (!PrepareGISSQL(database, single, selectIDOnly, form, projectID, params, fieldNames, bound))
        return false;
    QString idField;
    // For an id-only run the template's own id field goes first; joins, and templates that name
    // none, fall back on the id column found while preparing.
    if (selectIDOnly && single.TemplateDef() && single.TemplateDef()->TemplateDestFields())
        idField = single.TemplateDef()->TemplateDestFields()->DestINVIDField();
    if (selectIDOnly && idField.isEmpty())
        idField = params.INVIDField;
    // An id-only run over joined tables names each object once, as the full run does.
    const bool distinct = params.Select.startsWith(u"DISTINCT "_s, Qt::CaseInsensitive);
    // With DISTINCT and the id LOCREG.INVID, an id-only run starts "SELECT DISTINCT LOCREG.INVID
    // FROM", whereas a full run takes the prepared select list as it stands.
    QString text = u"SELECT "_s + (selectIDOnly ? (distinct ? u"DISTINCT "_s : QString()) + idField : params.Select) +
                   u" FROM "_s + params.From;
    // The structure is read without the where part: its placeholders stay out of it.
    PrepareResultStructure(database, single, u"."_s, SelectNamesOf(selectIDOnly ? QStringList{idField} : fieldNames),
                           0, table, TWDO_SQLStatement(text));
    if (!params.Where.isEmpty())
        text += u" WHERE "_s + params.Where;
    // The text was put together anew, so the values gathered during preparation are joined to it
    // here. It is stored before it runs, so LastStatement also shows a statement whose reading
    // raised an exception.
    FLastStatement = TWDO_SQLStatement(text, bound.Values());
    database.ReadTableContent(FLastStatement, table, blobCollection, TReadTableContentOptions());
    return true;
}
