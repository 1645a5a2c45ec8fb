#include "graphics/elements/pictures/TW_WLPortalLink.h"

#include "automation/links/TW_WLConditionLinks.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_WLPortalLink, TW_Borlex)

void TWClass_WLPortalLink::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    // Shown below the link in the property tree, where its links are edited.
    InitBorlexClass<TWClass_WLConditionLinks>(PropWLConditionLinks, 1);
}

TWClass_WLConditionLinks* TWClass_WLPortalLink::WLConditionLinks() const
{
    return ChildAs<TWClass_WLConditionLinks>(PropWLConditionLinks);
}

QString TWClass_WLPortalLink::GetUserClassName() const
{
    return LocalizedString(5820);
}
