// libFuzzer entry for the ungenerate line import: the line file and the dBase sign table.
#include "UngenerateFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckUngenerateInput(data, size);
    return 0;
}
