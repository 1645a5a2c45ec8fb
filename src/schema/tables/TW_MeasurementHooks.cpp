#include "schema/tables/TW_MeasurementHooks.h"

#include <utility>

namespace TWMeasurementHooksDetail {

IBorlexMeasurementDialogs*& Installed()
{
    static IBorlexMeasurementDialogs* hook = nullptr;
    return hook;
}

} // namespace TWMeasurementHooksDetail

bool IBorlexMeasurementDialogs::AskDataTypeModelChange(uint16_t, const TWClass_MeasurementDataType&)
{
    return false;
}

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
    static IBorlexMeasurementDialogs quiet;
    IBorlexMeasurementDialogs* installed = TWMeasurementHooksDetail::Installed();
    return installed ? *installed : quiet;
}

IBorlexMeasurementDialogs* IBorlexMeasurementDialogs::Install(IBorlexMeasurementDialogs* hook)
{
    return std::exchange(TWMeasurementHooksDetail::Installed(), hook);
}

bool AskDataTypeModelChange(uint16_t mode, const TWClass_MeasurementDataType& dataType)
{
    return IBorlexMeasurementDialogs::Current().AskDataTypeModelChange(mode, dataType);
}
