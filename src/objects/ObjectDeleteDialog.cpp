#include "objects/ObjectDeleteDialog.h"

#include "foundation/hooks/TBorlexHook.h"

namespace ObjectDeleteDialogDetail {

constinit TBorlexFunctionHook<TConfirmAndDeleteObjectHook> Hook(u"SetConfirmAndDeleteObjectHook");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace ObjectDeleteDialogDetail

TConfirmAndDeleteObjectHook SetConfirmAndDeleteObjectHook(TConfirmAndDeleteObjectHook hook)
{
    return ObjectDeleteDialogDetail::Hook.Install(std::move(hook));
}

bool ConfirmAndDeleteObject(TPJO_Database& database, TWClass_Database* registered, const QString& longName,
                            const QString& projectID, int32_t objectID)
{
    const TConfirmAndDeleteObjectHook& hook = ObjectDeleteDialogDetail::Hook.Current();
    return hook && hook(database, registered, longName, projectID, objectID);
}
