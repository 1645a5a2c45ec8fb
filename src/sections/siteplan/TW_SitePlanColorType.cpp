/*
 * Sets up the symbol colour's properties: a fixed colour, a data field with the flag that turns it
 * on, and transparency.
 */
#include "sections/siteplan/TW_SitePlanColorType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SitePlanColorType, TW_Borlex)

void TWClass_SitePlanColorType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyInt32>(PropColor);
    InitProperty<TW_PropertyByte>(PropReadFromData);
    InitProperty<TW_PropertyString>(PropDataSource);
    // The one property with a default set here: a new symbol colour starts transparent.
    if (InitProperty<TW_PropertyByte>(PropTransparent))
        SetTransparent(true);
}

QString TWClass_SitePlanColorType::GetUserClassName() const
{
    return LocalizedString(1460);
}
