// libFuzzer entry for PCX pictures.
#include "PcxFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckPcxInput(data, size);
    return 0;
}
