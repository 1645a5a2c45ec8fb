/*
 * Models one program user as two nested settings objects, web-portal settings and restrictions,
 * next to three text properties. The permission queries read the restrictions object directly and
 * do not ask whether the configuration has restrictions switched on. That switch is read by
 * walking up the parents, and here it decides only whether the restrictions appear in the tree.
 */
#include "database/schema/TW_BorlexUser.h"

#include "database/schema/TW_BorlexUserRestriction.h"
#include "database/schema/TW_BorlexUserZIROConfig.h"
#include "database/schema/TW_BorlexUsersConfig.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_BorlexUser, TW_Borlex)

void TWClass_BorlexUser::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropUserDisplayName);
    InitProperty<TW_PropertyString>(PropDBLoginName);
    InitProperty<TW_PropertyString>(PropSYSLoginName);
    InitBorlexClass<TWClass_BorlexUserZIROConfig>(PropZIROConfig);
    InitBorlexClass<TWClass_BorlexUserRestriction>(PropLayoutConfig);
}

QString TWClass_BorlexUser::GetUserClassName() const
{
    return TextOrLocalized(UserDisplayName(), 1042);
}

// Climbs two levels, from the user to the list and from the list to the configuration. A user that
// stands outside such a chain counts as having no restrictions in use. The static_cast depends on
// the InheritsFrom test before it, so the order of the conditions matters.
bool TWClass_BorlexUser::RestrictionsInUse() const
{
    const TW_Borlex* users = ParentBorlex();
    const TW_Borlex* config = users ? users->ParentBorlex() : nullptr;
    return config && config->InheritsFrom(TWClass_BorlexUsersConfig::StaticClass()) &&
           static_cast<const TWClass_BorlexUsersConfig*>(config)->UseAdditionalUserRights();
}

void TWClass_BorlexUser::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    if (TWClass_BorlexUserZIROConfig* portal = ZIROConfig())
        TreeViewUI_AddChildNode(portal);
    if (TWClass_BorlexUserRestriction* restriction = LayoutConfig(); restriction && RestrictionsInUse())
        TreeViewUI_AddChildNode(restriction);
}

TWClass_BorlexUserZIROConfig* TWClass_BorlexUser::ZIROConfig() const
{
    return ChildAs<TWClass_BorlexUserZIROConfig>(PropZIROConfig);
}

TWClass_BorlexUserRestriction* TWClass_BorlexUser::LayoutConfig() const
{
    return ChildAs<TWClass_BorlexUserRestriction>(PropLayoutConfig);
}

// The answer is the user's own flag. The users list tests the configuration switch before it asks,
// so a direct caller has to do the same. A user without a restrictions object is refused.
bool TWClass_BorlexUser::CanUseLayoutMain() const
{
    const TWClass_BorlexUserRestriction* restriction = LayoutConfig();
    return restriction && restriction->EnableGRFMain();
}

bool TWClass_BorlexUser::CanUseLayoutWLL() const
{
    const TWClass_BorlexUserRestriction* restriction = LayoutConfig();
    return restriction && restriction->EnableGRFWLL();
}

bool TWClass_BorlexUser::CanUseDBConnectionCreate() const
{
    const TWClass_BorlexUserRestriction* restriction = LayoutConfig();
    return restriction && restriction->EnableDBConnectionCreate();
}
