#include "measurements/ui/MeasurementsUiHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace MeasurementsUiHooksDetail {

constinit TBorlexFunctionHook<TMeasurementPropertiesDialogHook>
    PropertiesDialogHook(u"ExecuteMeasurementPropertiesDialog");
const TBorlexHookRegistration PropertiesDialogHookRegistered(PropertiesDialogHook);

} // namespace MeasurementsUiHooksDetail

using namespace MeasurementsUiHooksDetail;

TMeasurementPropertiesDialogHook SetMeasurementPropertiesDialogHook(TMeasurementPropertiesDialogHook hook)
{
    return PropertiesDialogHook.Install(std::move(hook));
}

bool ExecuteMeasurementPropertiesDialog(TW_Borlex* object, const QString& caption, const QSize& size,
                                        const QPoint& center)
{
    const TMeasurementPropertiesDialogHook& hook = PropertiesDialogHook.Current();
    return hook && hook(object, caption, size, center);
}
