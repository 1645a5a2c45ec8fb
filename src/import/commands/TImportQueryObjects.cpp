/*
 * Loads the objects of a query result one at a time and hands each to the caller's work function,
 * with a progress step for each object.
 */
#include "import/commands/TImportQueryObjects.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"

void ImportForEachQueryObject(
    TWClass_Database& database, const TWClass_WQQuery& query, uint16_t progressCaption, const TTableTypeSet& tables,
    const std::function<void(TWClass_BorlexObject& object, const TWClass_WQResultObject& result)>& work)
{
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    // One step more than there are objects: 3 objects give 4 steps.
    TProgressActionScope progress(progressCaption, static_cast<int32_t>(query.ObjectCount()) + 1, true);
    for (qsizetype i = 0; i < query.ObjectCount(); ++i) {
        const TWClass_WQResultObject* result = query.ObjectAt(i);
        if (!result)
            continue;
        ProgressAction_SetActionTxtInc(result->VisName());
        // Checked after the name is shown but before loading, so a cancelled object is neither
        // loaded nor worked on.
        if (UserAbortRequested())
            break;
        // Lives for one pass only; the work function must not keep the reference.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, result->PRJID(), result->LocationID(), tables, {});
        work(*object, *result);
    }
}
