// libFuzzer entry for the sign and symbol readers: the text sign table and symbol text compilers,
// the sign and symbol library files and the palettes.
#include "SignTablesFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckSignTablesInput(data, size);
    return 0;
}
