// libFuzzer entry for delimited text import.
#include "DelimitedFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckDelimitedInput(data, size);
    return 0;
}
