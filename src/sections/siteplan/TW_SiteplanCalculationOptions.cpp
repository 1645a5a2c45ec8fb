/*
 * Supplies the title and help number of a tree node that stores nothing itself, which is why
 * InitProperties does no more than run the base set-up.
 */
#include "sections/siteplan/TW_SiteplanCalculationOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SiteplanCalculationOptions, TW_Borlex)

void TWClass_SiteplanCalculationOptions::InitProperties()
{
    TW_Borlex::InitProperties();
}

void TWClass_SiteplanCalculationOptions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7464;
}

QString TWClass_SiteplanCalculationOptions::GetUserClassName() const
{
    return LocalizedString(1469);
}
