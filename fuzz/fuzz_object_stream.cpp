// libFuzzer entry for the object-stream reader.
#include "StreamFuzzCheck.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"

// The static initialiser runs once per process, on the first input, so the class numbers are
// registered before a stream is read and not again later.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        return true;
    }();
    (void)registered;
    CheckObjectStreamInput(data, size);
    return 0;
}
