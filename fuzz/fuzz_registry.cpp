// libFuzzer entry for the registry file.
#include "RegistryFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckRegistryInput(data, size);
    return 0;
}
