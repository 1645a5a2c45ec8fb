// libFuzzer entry for the data-sequence import readers (columns, CSV, UNIPLOT, ROST).
#include "DataSeqImportFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckDataSeqImportInput(data, size);
    return 0;
}
