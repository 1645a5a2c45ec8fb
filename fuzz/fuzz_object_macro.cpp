// libFuzzer entry for the text macros of a location object.
#include "ObjectMacroFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckObjectMacroInput(data, size);
    return 0;
}
