/*
 * Registers the legacy stream classes, the converters and the filter loader, once per process
 * however often it is called.
 */
#include "import/TLegacyImport.h"

#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "import/TImportExportFilters.h"
#include "import/legacy/TLegacyLoader.h"
#include "import/legacy/convert/TLegacyConverters.h"

void RegisterLegacyImport()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a nested call returns at once.
    registered = true;
    RegisterStreamRecordClasses();
    RegisterLegacyConverters();
    RegisterSystemLibraryLoader(TSystemLibraryStep::sls_ImportExportFilters,
                                {&LoadImportExportFilters, &FreeImportExportFilters,
                                 QString::fromUtf16(ImportExportFiltersFileName)});
}
