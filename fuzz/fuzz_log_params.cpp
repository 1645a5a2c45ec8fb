// libFuzzer entry for the log parameters: the parameter classes of layer columns, scales and depth
// scales loaded from arbitrary object streams.
#include "LogParamsFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckLogParamsInput(data, size);
    return 0;
}
