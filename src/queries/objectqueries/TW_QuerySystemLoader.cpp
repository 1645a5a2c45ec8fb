#include "queries/objectqueries/TW_QuerySystemLoader.h"

#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "querymodel/TW_WQSystemQueries.h"

void RegisterObjectQuerySystemLibraryStep()
{
    // The folder of the step is the system library; the system queries live in the program-data
    // folder the configuration names.
    RegisterSystemLibraryLoader(
        TSystemLibraryStep::sls_SystemQueries,
        {[](const QString& /*folder*/) { WQSystemQueries().LoadSysQueries(QString()); },
         [] { WQSystemQueries().FreeAll(); }, QString()});
    InstallQueryExecution();
}
