// libFuzzer entry for the import files read as text.
#include "ImportSourceFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckImportTextInput(data, size);
    return 0;
}
