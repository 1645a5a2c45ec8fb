// libFuzzer entry for the readers of layout lists (".WLL") and layout collections (".WLC").
#include "FuzzApplication.h"
#include "LayoutListFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckLayoutListInput(data, size);
    return 0;
}
