#pragma once

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include <QList>
#include <QString>
#include <QStringList>

class TWClass_Table;
class TWClass_WQSingleQueries;
struct TLoadedSingleQueryResult;

// One per-query item of a web-portal request: the frame query it names and its parameter lines
// ("name=value").
struct TGO_PortalQuery
{
    QString QueryName;
    QStringList QueryParams;
};

// The runner of frame queries: reads the result of one frame query (a template or a user's own
// statement) for the object a graphic frame shows, keeps it in the single query's cache and hands
// it out again for the same object until the cache is cleared. It also applies the per-query
// parameters of a web-portal request. Main thread only.
//
// Everything a request sends stays out of the SQL text: field names select only fields that
// resolve in the query's tables, the table extension and the data-type code of a measurement
// request must be plain names, and parameter values are bound.
class TWClass_WQFrameQuery : public TWClass_WQQueryHelper
{
    BORLEX_CLASS(TWClass_WQFrameQuery)

    // The cached result of the object (read now when missing); none for single queries that are
    // neither templates nor user SQL. The element's field list (may be none) grows by the order
    // fields. Errors pass on and nothing is cached.
    TLoadedSingleQueryResult* CurrentFrameResultNeeded(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                                       TWQResultObjectType objectType,
                                                       const QString& objectID, QStringList* fieldList,
                                                       bool useDistinct);
    // Applies the portal items (may be none) to the frame queries, then gives every frame query
    // its default parameter values.
    void SetFrameQueriesParams(TPJO_Database& database, TWClass_WQSingleQueries& frameQueries,
                               const QList<TGO_PortalQuery>* portalQueries);

    // The statement of a template; the structure form stops after the FROM text.
    TWDO_SQLStatement BuildFrameTemplateSQL(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                            const QString& fieldList, const QString& orderBy,
                                            bool useDistinct, TWQResultObjectType objectType,
                                            const QString& objectID, bool structureForm) const;
    // The select list of the wanted fields that exist (the order fields for data joined to them)
    // and its ORDER BY.
    void BuildFrameFieldList(TPJO_Database& database, TWClass_WQSingleQuery& single, QStringList& wanted,
                             QString& fieldList, QString& orderBy) const;
    // The portal's field names: the names it expects (kept) and the qualified names to select.
    void MapPortalFields(TPJO_Database& database, TWClass_WQSingleQuery& single, QStringList& kept,
                         QStringList& wanted) const;
    // The user's statement for the object, with the portal's values bound.
    TWDO_SQLStatement BuildFrameUserSQL(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                        const QString& objectID) const;
    void BuildPortalQuery(TPJO_Database& database, TWClass_WQSingleQuery& single, const QStringList& params);
    static void SetPortalFieldList(TWClass_WQSingleQuery& single, const QStringList& params);
    void SetPortalWhereParams(TPJO_Database& database, TWClass_WQSingleQuery& single,
                              const QStringList& params);

private:
    void AddRegistryFields(TPJO_Database& database, const TWClass_WQSingleQuery& single, TWClass_Table& table,
                           const QStringList& kept) const;
    void RemoveHiddenProjectRows(TPJO_Database& database, const TWClass_WQSingleQuery& single,
                                 TWClass_Table& table) const;
    static void RemoveUnwantedFields(TWClass_Table& table, const QStringList& kept);
};
