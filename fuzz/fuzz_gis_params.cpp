// libFuzzer entry for the map kernel's layer parameter texts.
#include "GisParamsFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckGisParamsInput(data, size);
    return 0;
}
