// libFuzzer entry for the analysis configuration file.
#include "TorvidConfigFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckTorvidConfigInput(data, size);
    return 0;
}
