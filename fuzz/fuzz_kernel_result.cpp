// libFuzzer entry for the reader of the calculation kernel's output and result files.
#include "KernelResultFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckKernelResultInput(data, size);
    return 0;
}
