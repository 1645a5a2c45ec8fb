/*
 * Registers the heading node's class and supplies its help id and localized display name, nothing
 * more.
 */
#include "reports/definition/TW_ReportColHeaderText.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ReportColHeaderText, TW_Borlex)

void TWClass_ReportColHeaderText::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(8725);
}

QString TWClass_ReportColHeaderText::GetUserClassName() const
{
    return LocalizedString(3593);
}
