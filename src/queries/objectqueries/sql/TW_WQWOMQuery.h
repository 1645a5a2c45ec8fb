#pragma once

#include "queries/objectqueries/sql/TW_WQQueryHelper.h"

#include <QString>

#include <cstdint>

class TWClass_ObjectTypeDefinitions;
class TWClass_ProjectParams;
class TWClass_Record;

// The runner of object queries for the object tree: runs every single query of a query (or its
// sequence) against one database and fills the query's result with the locations or measuring
// points found, each with its display name, and the projects they belong to. Made for one run
// and freed; everything runs on the main thread.
class TWClass_WQWOMQuery : public TWClass_WQQueryHelper
{
    BORLEX_CLASS(TWClass_WQWOMQuery)

    // Nothing when the query is executed already. A project restricts the run to it; a unit
    // system converts the values into it.
    void ExecuteWOMQuery(TPJO_Database& database, TWClass_WQQuery& query,
                         const TWClass_ProjectParams* projectParams, TWQ_ParamsSourceOptions sources,
                         const QString& unitSystem = QString(), uint32_t convertValuesOptions = 0);
    // One single query; its objects join the parent query's result.
    void ExecuteWOMSingleQuery(TPJO_Database& database, TWClass_WQSingleQuery& single,
                               const TWClass_ProjectParams* projectParams, TWQ_ParamsSourceOptions sources,
                               const QString& unitSystem = QString(), uint32_t convertValuesOptions = 0);
    // The statement of a single query as the object tree runs it (at project level when a
    // project id is given).
    TWDO_SQLStatement GetExecuteSQL(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                    const QString& projectID, TWQ_QueryResultType resultType,
                                    TWQ_QueryBuildSQLOptions options);
    // The text that explains a template in the query builder.
    QString GetHint(const TWClass_WQSingleQuery& single,
                    const TWClass_ObjectTypeDefinitions& definitions) const;

    // The display name of the row; keyColumns is the number of key columns in front.
    static QString BuildVisualName(const TWClass_WQSingleQuery& single, const TWClass_Table& table,
                                   const TWClass_Record& record, int keyColumns);
    // The rows of the table reduced by the whole where tree, INTREE conditions included.
    void ApplyExtendedSyntaxFilter(TPJO_Database& database, TWClass_WQSingleQuery& single,
                                   TWClass_Table& table);
};

// The runner the registered databases use (IBorlexQueryExecution), installed at start-up.
void InstallQueryExecution();
