// libFuzzer entry for RTF texts.
#include "RTFFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckRTFInput(data, size);
    return 0;
}
