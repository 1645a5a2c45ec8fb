// libFuzzer entry for the loader of section scene lists and the section line reader.
#include "FuzzApplication.h"
#include "SectionScenesFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckSectionScenesInput(data, size);
    return 0;
}
