// libFuzzer entry for the loader of graphic and layout files.
#include "FuzzApplication.h"
#include "GraphicLoadFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckGraphicLoadInput(data, size);
    return 0;
}
