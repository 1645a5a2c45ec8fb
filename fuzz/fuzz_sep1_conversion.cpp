// libFuzzer entry for the conversion of SEP1 layer texts.
#include "Sep1ConversionFuzzCheck.h"

#include "foundation/model/TW_ClassRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        return true;
    }();
    (void)registered;
    CheckSep1ConversionInput(data, size);
    return 0;
}
