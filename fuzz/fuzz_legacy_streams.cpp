// libFuzzer entry for the reader of the older generation's stream files.
#include "FuzzApplication.h"
#include "LegacyStreamFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckLegacyStreamInput(data, size);
    return 0;
}
