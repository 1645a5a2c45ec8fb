#include "graphics/elements/pictures/TW_WLPortalLink.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLPortalLink, TW_Borlex)

void TWClass_WLPortalLink::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    // The condition links come with the portal; what a stream holds is kept as it is.
    InitVariantBorlexClass(PropWLConditionLinks);
}

QString TWClass_WLPortalLink::GetUserClassName() const
{
    return LocalizedString(5820);
}
