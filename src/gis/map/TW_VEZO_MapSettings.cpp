/*
 * Holds a map's settings as numbered properties and three child settings objects, and ties the
 * tree view and the validity check to them. InitProperties sets up the slots that the typed
 * accessors later read by the same property numbers. The portal server flag drives two places: it
 * shows the web map child in the tree and makes the check demand one EPSG code.
 */
#include "gis/map/TW_VEZO_MapSettings.h"

#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_WebMapSettings.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_MapSettings, TW_Borlex)

namespace TWVEZOMapSettingsDetail {

// The web map takes OpenStreetMap data, which come in WGS 84 Web Mercator.
constexpr uint32_t WebMercator = 3857;

} // namespace TWVEZOMapSettingsDetail

void TWClass_VEZO_MapSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is written only when InitProperty returns true; otherwise the value is left as
    // it is.
    if (InitProperty<TW_PropertyByte>(PropHideWOMOnMapLoad))
        SetHideWOMOnMapLoad(false);
    if (InitProperty<TW_PropertyByte>(PropAutoShowPortalDisplay))
        SetAutoShowPortalDisplay(true);
    InitBorlexClass<TWClass_VEZO_DigitizeSettings>(PropDigitizeSettings);
    if (InitProperty<TW_PropertyByte>(PropCoordDisplayDecimals))
        SetCoordDisplayDecimals(8);
    // No default is set here for this property or the three after it.
    InitProperty<TW_PropertyWord32>(PropEPSGCode);
    InitProperty<TW_PropertyString>(PropHierarchy);
    InitProperty<TW_PropertyByte>(PropUseMasterEPSG);
    InitProperty<TW_PropertyByte>(PropUseMapInPortalServer);
    InitBorlexClass<TWClass_VEZO_WebMapSettings>(PropWebMapSettings);
    InitBorlexClass<TWClass_VEZO_MapStartView>(PropMapStartView);
}

void TWClass_VEZO_MapSettings::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10550;
}

QString TWClass_VEZO_MapSettings::GetUserClassName() const
{
    return LocalizedString(4939);
}

void TWClass_VEZO_MapSettings::TreeViewUI_CreateChildNodes()
{
    TreeViewUI_AddChildClass(MapStartView());
    TreeViewUI_AddChildClass(DigitizeSettings());
    // The web map child is set up regardless of the flag; only its tree node depends on it.
    if (UseMapInPortalServer())
        TreeViewUI_AddChildClass(WebMapSettings());
}

bool TWClass_VEZO_MapSettings::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // With the flag on, code 25832 is refused with text 10147 and 3857 passes; with it off, no
    // code is refused.
    if (UseMapInPortalServer() && EPSGCode() != TWVEZOMapSettingsDetail::WebMercator)
        return validInfo.Refuse(this, 10147);
    return true;
}

TWClass_VEZO_DigitizeSettings* TWClass_VEZO_MapSettings::DigitizeSettings() const
{
    return ChildAs<TWClass_VEZO_DigitizeSettings>(PropDigitizeSettings);
}

TWClass_VEZO_WebMapSettings* TWClass_VEZO_MapSettings::WebMapSettings() const
{
    return ChildAs<TWClass_VEZO_WebMapSettings>(PropWebMapSettings);
}

TWClass_VEZO_MapStartView* TWClass_VEZO_MapSettings::MapStartView() const
{
    return ChildAs<TWClass_VEZO_MapStartView>(PropMapStartView);
}
