#include "measurements/ui/MeasurementsUiHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace MeasurementsUiHooksDetail {

constinit TBorlexFunctionHook<TMeasurementPropertiesDialogHook>
    PropertiesDialogHook(u"ExecuteMeasurementPropertiesDialog");
const TBorlexHookRegistration PropertiesDialogHookRegistered(PropertiesDialogHook);
constinit TBorlexFunctionHook<TMeasurementMacroTextHook> MacroTextHook(u"EditMeasurementMacroText");
const TBorlexHookRegistration MacroTextHookRegistered(MacroTextHook);
constinit TBorlexFunctionHook<TMeasurementParameterMacroHook>
    ParameterMacroHook(u"SelectMeasurementParameterMacro");
const TBorlexHookRegistration ParameterMacroHookRegistered(ParameterMacroHook);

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

TMeasurementMacroTextHook SetMeasurementMacroTextHook(TMeasurementMacroTextHook hook)
{
    return MacroTextHook.Install(std::move(hook));
}

bool EditMeasurementMacroText(TW_Borlex* object, uint8_t propId, const QString& caption, const QPoint& at,
                              QString& macro)
{
    const TMeasurementMacroTextHook& hook = MacroTextHook.Current();
    return hook && hook(object, propId, caption, at, macro);
}

TMeasurementParameterMacroHook SetMeasurementParameterMacroHook(TMeasurementParameterMacroHook hook)
{
    return ParameterMacroHook.Install(std::move(hook));
}

bool SelectMeasurementParameterMacro(TW_Borlex* dataType, const QString& caption, QString& fieldName,
                                     const QPoint& at)
{
    const TMeasurementParameterMacroHook& hook = ParameterMacroHook.Current();
    return hook && hook(dataType, caption, fieldName, at);
}
