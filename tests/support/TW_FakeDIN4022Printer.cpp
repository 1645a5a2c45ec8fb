/*
 * Records the latest print request in mutable fields, since the call is const, and returns the
 * preset answer.
 */
#include "TW_FakeDIN4022Printer.h"

bool TW_FakeDIN4022Printer::PrintSheet(TWClass_Graphic& /*graphic*/, const TWClass_BorlexObject* object,
                                       const QString& tableDescription, IBorlexPrintTarget& target) const
{
    ++Calls;
    Object = object;
    TableDescription = tableDescription;
    Target = &target;
    return Prints;
}
