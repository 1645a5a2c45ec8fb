// libFuzzer entry for the readers of 3D world points: the ungenerate TIN file and text lines.
#include "WorldPointsFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckWorldPointsInput(data, size);
    return 0;
}
