// libFuzzer entry for grain-size catalogue files (streams and class XML).
#include "GrainConfigFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckGrainConfigInput(data, size);
    return 0;
}
