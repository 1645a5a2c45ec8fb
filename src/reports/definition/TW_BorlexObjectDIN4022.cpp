/*
 * Prints an object's layer table by handing the whole job to a TDin4022Sheet.
 */
#include "reports/definition/TW_BorlexObjectDIN4022.h"

#include "reports/definition/TDin4022Sheet.h"

BORLEX_CLASS_IMPL(TWClass_BorlexObjectDIN4022, TWClass_BorlexObject)

bool TWClass_BorlexObjectDIN4022::DIN4022_Print(const QString& tableDescriptor, IBorlexPrintTarget& printer,
                                                int32_t copies, int32_t lastPage, int32_t firstPage)
{
    // The sheet keeps a reference to this object, so it stays local to the call.
    TDin4022Sheet sheet(*this, TDin4022Options::Read());
    return sheet.Print(tableDescriptor, printer, copies, lastPage, firstPage);
}
