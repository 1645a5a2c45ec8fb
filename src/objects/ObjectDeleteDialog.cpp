#include "objects/ObjectDeleteDialog.h"

#include <utility>

namespace ObjectDeleteDialogDetail {

TConfirmAndDeleteObjectHook& Installed()
{
    static TConfirmAndDeleteObjectHook hook;
    return hook;
}

} // namespace ObjectDeleteDialogDetail

TConfirmAndDeleteObjectHook SetConfirmAndDeleteObjectHook(TConfirmAndDeleteObjectHook hook)
{
    return std::exchange(ObjectDeleteDialogDetail::Installed(), std::move(hook));
}

bool ConfirmAndDeleteObject(TPJO_Database& database, TWClass_Database* registered, const QString& longName,
                            const QString& projectID, int32_t objectID)
{
    const TConfirmAndDeleteObjectHook& hook = ObjectDeleteDialogDetail::Installed();
    return hook && hook(database, registered, longName, projectID, objectID);
}
