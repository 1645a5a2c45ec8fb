#include "import/TLegacyImport.h"

#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/convert/TLegacyConverters.h"

void RegisterLegacyImport()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    RegisterStreamRecordClasses();
    RegisterLegacyConverters();
}
