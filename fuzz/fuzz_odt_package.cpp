// libFuzzer entry for the report templates (OpenDocument packages).
#include "OdtPackageFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckOdtPackageInput(data, size);
    return 0;
}
