/*
 * Holds the one hook through which the model reaches the measurement windows. Current hands out
 * the implementation in use, Install swaps it, and the base-class methods answer false for
 * whatever an implementation does not override.
 */
#include "schema/tables/TW_MeasurementHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWMeasurementHooksDetail {

// constinit builds the hook before any dynamic initialisation runs, so the registration below
// finds it ready.
constinit TBorlexHook<IBorlexMeasurementDialogs> Hook(u"IBorlexMeasurementDialogs");
const TBorlexHookRegistration HookRegistered(Hook);

} // namespace TWMeasurementHooksDetail

bool IBorlexMeasurementDialogs::AskDataTypeModelChange(uint16_t, const TWClass_MeasurementDataType&)
{
    return false;
}

// The file name is left untouched, so it is meaningful only after true.
bool IBorlexMeasurementDialogs::ExecuteOpenDialog(const QString&, QString&)
{
    return false;
}

bool IBorlexMeasurementDialogs::ExecuteSaveDialog(const QString&, QString&)
{
    return false;
}

bool IBorlexMeasurementDialogs::CompareClassesDialog(const TCompareClassesDialogTexts&, TW_Borlex&,
                                                     TW_Borlex&)
{
    return false;
}

IBorlexMeasurementDialogs& IBorlexMeasurementDialogs::Current()
{
    return TWMeasurementHooksDetail::Hook.Current();
}

IBorlexMeasurementDialogs* IBorlexMeasurementDialogs::Install(IBorlexMeasurementDialogs* hook)
{
    return TWMeasurementHooksDetail::Hook.Install(hook);
}

bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType)
{
    return IBorlexMeasurementDialogs::Current().AskDataTypeModelChange(mode, dataType);
}
