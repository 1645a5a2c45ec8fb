// libFuzzer entry for INI texts and files.
#include "IniFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckIniInput(data, size);
    return 0;
}
