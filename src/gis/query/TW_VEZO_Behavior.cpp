/*
 * Holds the map preferences as numbered properties: three switches of its own and four child
 * objects with their own settings. InitProperties creates them with their defaults, and the typed
 * accessors fetch the children by the same numbers. Saving and loading hand the whole object to
 * the user registry helpers under one shared value name.
 */
#include "gis/query/TW_VEZO_Behavior.h"

#include "gis/query/TW_VEZO_BehaviorPleSubMap.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gis/query/TW_VEZO_BehaviorSearchMarker.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"

#include "gis/query/TW_VEZO_UserRegistry.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_VEZO_Behavior, TW_Borlex)

namespace TWVEZOBehaviorDetail {

// Used by both saving and loading; if the two differed, stored preferences would not be found
// again.
const QString& RegistryValue()
{
    static const QString value = u"UserSettings"_s;
    return value;
}

} // namespace TWVEZOBehaviorDetail

// The base class sets up its properties first. A default is written only when InitProperty returns
// true, so otherwise the present value is left alone.
void TWClass_VEZO_Behavior::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropShowScalebar))
        SetShowScalebar(true);
    InitBorlexClass<TWClass_VEZO_BehaviorSelection>(PropBehaviorSelection, 1);
    InitBorlexClass<TWClass_VEZO_BehaviorSearchMarker>(PropBehaviorSearchMarker);
    InitBorlexClass<TWClass_VEZO_BehaviorQuickSearch>(PropBehaviorQuickSearch);
    if (InitProperty<TW_PropertyByte>(PropAntiAliasing))
        SetAntiAliasing(false);
    if (InitProperty<TW_PropertyByte>(PropFlashOnWOMHit))
        SetFlashOnWOMHit(true);
    // Created whether or not NetworkPlenk is on; the special function only decides about the tree
    // node.
    InitBorlexClass<TWClass_VEZO_BehaviorPleSubMap>(PropBehaviorPleSubMap);
}

void TWClass_VEZO_Behavior::AfterComplete()
{
    TW_Borlex::AfterComplete();
    // Set after the base call, so this number stands whatever the base does.
    FHelpClassID = 7479;
}

QString TWClass_VEZO_Behavior::GetUserClassName() const
{
    return LocalizedString(1545);
}

// The order of the calls is given here and differs from the property numbers: quick search (4) is
// added before the search marker (3).
void TWClass_VEZO_Behavior::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(VEZO_BehaviorSelection());
    TreeViewUI_AddChildClass(VEZO_BehaviorQuickSearch());
    TreeViewUI_AddChildClass(VEZO_BehaviorSeachMarker());
    if (VEZONetworkPlenk())
        TreeViewUI_AddChildClass(VEZO_BehaviorPleSubMap());
}

// The class named here and in the accessors below must match the one InitProperties created under
// the same number.
TWClass_VEZO_BehaviorSelection* TWClass_VEZO_Behavior::VEZO_BehaviorSelection() const
{
    return ChildAs<TWClass_VEZO_BehaviorSelection>(PropBehaviorSelection);
}

TWClass_VEZO_BehaviorSearchMarker* TWClass_VEZO_Behavior::VEZO_BehaviorSeachMarker() const
{
    return ChildAs<TWClass_VEZO_BehaviorSearchMarker>(PropBehaviorSearchMarker);
}

TWClass_VEZO_BehaviorQuickSearch* TWClass_VEZO_Behavior::VEZO_BehaviorQuickSearch() const
{
    return ChildAs<TWClass_VEZO_BehaviorQuickSearch>(PropBehaviorQuickSearch);
}

TWClass_VEZO_BehaviorPleSubMap* TWClass_VEZO_Behavior::VEZO_BehaviorPleSubMap() const
{
    return ChildAs<TWClass_VEZO_BehaviorPleSubMap>(PropBehaviorPleSubMap);
}

void TWClass_VEZO_Behavior::SaveToUserRegistry()
{
    VEZOSaveToUserRegistry(*this, TWVEZOBehaviorDetail::RegistryValue());
}

void TWClass_VEZO_Behavior::LoadFromUserRegistry()
{
    VEZOLoadFromUserRegistry(*this, TWVEZOBehaviorDetail::RegistryValue());
}
