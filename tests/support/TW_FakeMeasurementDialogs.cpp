#include "TW_FakeMeasurementDialogs.h"

#include "measurements/model/TW_MeasurementDataType.h"

bool TW_FakeMeasurementDialogs::AskDataTypeModelChange(uint16_t mode,
                                                       const TWClass_MeasurementDataType& dataType)
{
    Questions.push_back({mode, dataType.Descriptor()});
    return Proceed;
}

TW_FakeMeasurementDialogs::TScope::TScope(TW_FakeMeasurementDialogs& dialogs)
    : FPrevious(IBorlexMeasurementDialogs::Install(&dialogs))
{
}

TW_FakeMeasurementDialogs::TScope::~TScope()
{
    IBorlexMeasurementDialogs::Install(FPrevious);
}
