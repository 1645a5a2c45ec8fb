// libFuzzer entry for portal request texts and quick-view selector lines.
#include "PortalRequestFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckPortalRequestInput(data, size);
    return 0;
}
