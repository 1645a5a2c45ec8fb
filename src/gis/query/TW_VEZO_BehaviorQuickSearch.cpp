/*
 * Sets up the quick search options with flash and zoom on, selection off and a zoom of 75 percent,
 * and supplies the class's help number and display name.
 */
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_BehaviorQuickSearch, TW_Borlex)

void TWClass_VEZO_BehaviorQuickSearch::InitProperties()
{
    TW_Borlex::InitProperties();
    // Each default is written only when InitProperty returns true, which keeps a value already
    // present.
    if (InitProperty<TW_PropertyByte>(PropUseFlash))
        SetUseFlash(true);
    if (InitProperty<TW_PropertyByte>(PropUseSelect))
        SetUseSelect(false);
    if (InitProperty<TW_PropertyByte>(PropUseZoom))
        SetUseZoom(true);
    if (InitProperty<TW_PropertyByte>(PropZoomPercent))
        SetZoomPercent(75);
}

void TWClass_VEZO_BehaviorQuickSearch::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7485;
}

QString TWClass_VEZO_BehaviorQuickSearch::GetUserClassName() const
{
    return LocalizedString(8164);
}
