/*
 * Sets up a block of summary lines and names it by its place: one class serves both the block
 * above the table and the one below, told apart by ident alone.
 */
#include "reports/definition/TW_ReportFooter.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "reports/definition/TW_ReportFooterLines.h"

BORLEX_CLASS_IMPL(TWClass_ReportFooter, TW_Borlex)

void TWClass_ReportFooter::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ReportFooterLines>(PropFooterLines, 1);
    InitProperty<TW_PropertyByte>(PropGroupRecords);
    InitProperty<TW_PropertyInt16>(PropGroupColumn);
}

QString TWClass_ReportFooter::GetUserClassName() const
{
    return LocalizedString(Ident() == IdentTopFooter ? 4224 : 4164);
}

TWClass_ReportFooterLines* TWClass_ReportFooter::FooterLines() const
{
    return ChildAs<TWClass_ReportFooterLines>(PropFooterLines);
}

bool TWClass_ReportFooter::HasLines() const
{
    // A missing line collection counts as having no lines.
    return FooterLines() && FooterLines()->Count() > 0;
}
