#include "schema/tables/TW_TableValidationHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWTableValidationHooksDetail {

constinit TBorlexHook<const ITableValidationServices> ValidationHook(u"ITableValidationServices");
const TBorlexHookRegistration ValidationHookRegistered(ValidationHook);
constinit TBorlexHook<const ITableEditSupportServices> EditSupportHook(u"ITableEditSupportServices");
const TBorlexHookRegistration EditSupportHookRegistered(EditSupportHook);

} // namespace TWTableValidationHooksDetail

const ITableValidationServices& ITableValidationServices::Current()
{
    return TWTableValidationHooksDetail::ValidationHook.Current();
}

void ITableValidationServices::Install(const ITableValidationServices* services)
{
    TWTableValidationHooksDetail::ValidationHook.Install(services);
}

const ITableEditSupportServices& ITableEditSupportServices::Current()
{
    return TWTableValidationHooksDetail::EditSupportHook.Current();
}

void ITableEditSupportServices::Install(const ITableEditSupportServices* services)
{
    TWTableValidationHooksDetail::EditSupportHook.Install(services);
}
