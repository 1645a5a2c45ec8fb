// libFuzzer entry for XML template files (the template configuration and single templates).
#include "XMLTemplatesFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckXMLTemplatesInput(data, size);
    return 0;
}
