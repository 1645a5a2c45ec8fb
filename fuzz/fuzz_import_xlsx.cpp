// libFuzzer entry for the import files read as xlsx.
#include "ImportSourceFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckImportXlsxInput(data, size);
    return 0;
}
