// libFuzzer entry for ZIP archives read from outside.
#include "ZipFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckZipInput(data, size);
    return 0;
}
