#pragma once

#include "queries/layerqueries/SV_QTC.h"

#include <QString>

#include <cstdint>

class TPJO_Database;
class TPJO_PrjDefs;
class TWClass_Database;
class TWClass_SVQ_LayerQuery;
class TWClass_WQQuery;

// The query method that executes one operation of a layer query over the objects of a query and
// stores the outcome in the project database's layer-result tables under a new execution number:
// the execution row, the descriptions of its result classes, the stored definition that lists it
// and one row per evaluated layer. An execution is one unit of work: a cancel or a failure leaves
// nothing of it in the database.
class TWClass_QueryMethod_LayerQuery
{
public:
    // The number of problems recorded: objects of another object type ("LOCTYPE: "), layer tables
    // that could not be evaluated ("PREPERR: ") and layers of more than one result ("DUPLIDS: "),
    // copied into the result of resultGroup when given. wlqID is the execution number, 0 when the
    // run did not complete; cancelled tells that the user's cancel ended it.
    int32_t Execute(TPJO_Database& database, TWClass_Database* registered, TWClass_WQQuery& query,
                    uint16_t& wlqID, int32_t options, const QString& comment, TWClass_WQQuery* resultGroup,
                    int32_t operationID, TSVQ_Operation operation, TWClass_SVQ_LayerQuery& layerQuery,
                    TPJO_PrjDefs& prjDefs, bool& cancelled);
};
