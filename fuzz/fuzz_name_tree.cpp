// libFuzzer entry for name-tree XML documents.
#include "NameTreeFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckNameTreeInput(data, size);
    return 0;
}
