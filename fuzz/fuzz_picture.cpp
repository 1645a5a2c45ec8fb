// libFuzzer entry for the raster picture types.
#include "PictureFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckPictureInput(data, size);
    return 0;
}
