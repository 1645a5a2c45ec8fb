// libFuzzer entry for coded input: the code string parser, the check of coded fields and the input
// check of layer texts.
#include "CodeInputFuzzCheck.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        return true;
    }();
    (void)registered;
    CheckCodeInput(data, size);
    return 0;
}
