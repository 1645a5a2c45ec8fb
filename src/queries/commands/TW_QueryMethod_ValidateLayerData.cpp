/*
 * Walks the objects of a query and collects those with a faulty layer table. For each object the
 * walk calls a lambda, which asks HasFaultyLayer to go through the table structures of the
 * object's type and run the object's own syntax check on the layer tables. A faulty object is
 * added to the result of the second query and counted; nothing is saved here.
 */
#include "queries/commands/TW_QueryMethod_ValidateLayerData.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/text/TBorlexStringList.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethodWalk.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TTableTypeSet.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

namespace TWQueryMethodValidateLayerDataDetail {

constexpr uint16_t TextInputControl = 1635;

// True when one of the object's layer tables holds a layer its syntax check refuses.
bool HasFaultyLayer(TWClass_BorlexObject& object, TBorlexStringList* errorLog)
{
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    // Without definitions the structures are null as well, so the loop never starts and the object
    // counts as not faulty.
    const TWClass_TableStructures* structures = definitions ? definitions->TableStructures() : nullptr;
    bool faulty = false;
    for (qsizetype s = 0; structures && s < structures->Count(); ++s) {
        const TWClass_TableStructure* structure = structures->Structure(s);
        const TWClass_TableDescription* description = structure ? structure->Description() : nullptr;
        if (!description || description->Tab_Type() != 2)
            continue;
        // -1 means that the table has no fault; any other value marks the object. With a log the
        // loop then runs on, so that the faults of later layer tables are logged too.
        if (object.LAYERS_CheckSyntax(description->Tab_Desc(), errorLog) != -1) {
            faulty = true;
            // Without a log the first fault decides.
            if (!errorLog)
                return true;
        }
    }
    return faulty;
}

} // namespace TWQueryMethodValidateLayerDataDetail

int32_t TWClass_QueryMethod_ValidateLayerData::Execute(TPJO_Database& database, TWClass_Database* registered,
                                                       TWClass_WQQuery& query, TBorlexStringList* errorLog,
                                                       TWClass_WQQuery& invalidObjects, bool& cancelled)
{
    using namespace TWQueryMethodValidateLayerDataDetail;
    TObjectDatabaseAccess access(database, registered);
    int32_t faulty = 0;
    WalkQueryObjects(access, query, TextInputControl, MakeTableTypeSet({1, 2, 18, 19}), cancelled,
                     [&](const TWClass_WQResultObject& result, TWClass_BorlexObject& object) {
                         if (!HasFaultyLayer(object, errorLog))
                             return;
                         // The result of invalidObjects must already exist, and it is not emptied
                         // here, so entries from before the call remain.
                         query.AddResultObject(result, *invalidObjects.QueryResult());
                         // Counts objects, not faults: an object with two faulty layer tables adds
                         // 1.
                         ++faulty;
                     });
    return faulty;
}
