// libFuzzer entry for the job texts of the measurement import.
#include "MesImportJobFuzzCheck.h"

#include "FuzzApplication.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnsureFuzzApplication();
    CheckMesImportJobInput(data, size);
    return 0;
}
