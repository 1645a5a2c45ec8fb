// libFuzzer entry for ground-description configuration files.
#include "UGLConfigFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckUGLConfigInput(data, size);
    return 0;
}
