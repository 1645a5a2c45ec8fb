// libFuzzer entry for class-XML documents.
#include "ClassXMLFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckClassXMLInput(data, size);
    return 0;
}
