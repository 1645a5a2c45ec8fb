#pragma once

#include <cstdint>

class TBorlexStringList;
class TPJO_Database;
class TWClass_Database;
class TWClass_WQQuery;

// The query method that checks the syntax of the layer descriptions of every object of a query:
// each layer table of an object is checked by the object's layer-syntax check, and an object with
// a faulty layer is copied into the result of the invalid-objects query.
class TWClass_QueryMethod_ValidateLayerData
{
public:
    // The number of faulty objects; errorLog, when given, receives a line per fault. cancelled
    // tells that the user's cancel ended the walk after the object at hand.
    int32_t Execute(TPJO_Database& database, TWClass_Database* registered, TWClass_WQQuery& query,
                    TBorlexStringList* errorLog, TWClass_WQQuery& invalidObjects, bool& cancelled);
};
