#include "queries/commands/TW_QueryMethodWalk.h"

#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "schema/objecttypes/TTableTypeSet.h"

void WalkQueryObjects(TObjectDatabaseAccess& access, const TWClass_WQQuery& query, uint16_t progressText,
                      const TTableTypeSet& tables, bool& cancelled,
                      const std::function<void(const TWClass_WQResultObject&, TWClass_BorlexObject&)>& step)
{
    cancelled = false;
    const qsizetype count = query.ObjectCount();
    TProgressActionScope progress(progressText, static_cast<int32_t>(count), true);
    for (qsizetype i = 0; i < count; ++i) {
        if (UserAbortRequested()) {
            cancelled = true;
            return;
        }
        const TWClass_WQResultObject* entry = query.ObjectAt(i);
        if (!entry)
            continue;
        const TWClass_WQResultObject& result = *entry;
        ProgressAction_SetActionTxtInc(result.VisName());
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, result.PRJID(), result.LocationID(), tables, {});
        step(result, *object);
    }
}
