// libFuzzer entry for ZIP archives read from outside: unpacked by the zip layer, and read as a help
// language package.
#include "HelpPackageFuzzCheck.h"
#include "ZipFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckZipInput(data, size);
    CheckHelpPackageInput(data, size);
    return 0;
}
