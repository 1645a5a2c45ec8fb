// libFuzzer entry for EMF and WMF pictures.
#include "MetafileFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckMetafileInput(data, size);
    return 0;
}
