// libFuzzer entry for the macro texts and exchange texts of the measurement model.
#include "MeasurementTextsFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckMeasurementTextsInput(data, size);
    return 0;
}
