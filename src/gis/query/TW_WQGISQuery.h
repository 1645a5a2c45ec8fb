#pragma once

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include <QString>

class TW_Borlex;
class TPJO_Database;
class TWClass_Table;
class TWClass_WQSingleQuery;
struct TSQLGisParams;

// How a map layer's query is restricted: to the whole database or to one project.
enum TGISQueryForm : uint8_t
{
    gqf_Database,
    gqf_Project,
};

// The SQL builder of object-query layers: turns one single query of a layer's query into the
// statement that delivers the objects with their coordinates and result fields, and runs it into
// an in-memory table. The project id, object ids and parameter values are bound; the stored parts
// are the author's SQL, checked before use. Made for one single query and freed.
class TWClass_WQGISQuery : public TWClass_WQQueryHelper
{
    BORLEX_CLASS(TWClass_WQGISQuery)

    // The parts of the statement for the whole database (SELECT DISTINCT) or for the project.
    // False when the single query cannot be shown on a map (a user's own statement, parameters
    // that have no value, a single query outside a query).
    bool PrepareDatabaseGISSQL(TPJO_Database& database, TWClass_WQSingleQuery& single, bool selectIDOnly,
                               TSQLGisParams& params, QStringList& fieldNames, TWDO_SQLStatement& statement);
    bool PrepareProjectGISSQL(TPJO_Database& database, TWClass_WQSingleQuery& single, bool selectIDOnly,
                              const QString& projectID, TSQLGisParams& params, QStringList& fieldNames,
                              TWDO_SQLStatement& statement);

    // Builds and runs the statement: its columns become the table's structure, its rows the
    // table's records, the rows' stored geometries ("EGISCLSDAT") the blob collection's items. With
    // selectIDOnly only the id column is read. False when the single query cannot be shown on a
    // map.
    bool GetGISResultTable(TPJO_Database& database, TWClass_WQSingleQuery& single, bool selectIDOnly,
                           TGISQueryForm form, TW_Borlex* blobCollection, TWClass_Table& table,
                           const QString& projectID);

    // The statement of the last GetGISResultTable, as it was run (placeholders and values).
    const TWDO_SQLStatement& LastStatement() const { return FLastStatement; }

private:
    bool PrepareGISSQL(TPJO_Database& database, TWClass_WQSingleQuery& single, bool selectIDOnly,
                       TGISQueryForm form, const QString& projectID, TSQLGisParams& params,
                       QStringList& fieldNames, TWDO_SQLStatement& statement);

    TWDO_SQLStatement FLastStatement;
};
