// libFuzzer entry for portal request texts, quick-view selector lines and the parameters of portal
// web requests (query fields, posted forms and scrambled blocks).
#include "PortalRequestFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckPortalRequestInput(data, size);
    return 0;
}
