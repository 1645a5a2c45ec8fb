// libFuzzer entry for the user colour file of the DXF export.
#include "DxfColorsFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckDxfColorsInput(data, size);
    return 0;
}
