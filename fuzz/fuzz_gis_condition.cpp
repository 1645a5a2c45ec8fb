// libFuzzer entry for the map kernel's attribute conditions.
#include "GisConditionFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckGisConditionInput(data, size);
    return 0;
}
