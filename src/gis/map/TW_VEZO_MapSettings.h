#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_VEZO_DigitizeSettings;
class TWClass_VEZO_MapStartView;
class TWClass_VEZO_WebMapSettings;

// The settings of a map document: coordinate system, coordinate decimals, layer groups, what
// happens when it opens, the web offer, digitising and the start view.
class TWClass_VEZO_MapSettings : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapSettings)

    enum : uint8_t
    {
        PropHideWOMOnMapLoad = 1,
        PropAutoShowPortalDisplay = 2,
        PropDigitizeSettings = 3,
        PropCoordDisplayDecimals = 4,
        PropEPSGCode = 5,
        PropHierarchy = 6,
        PropUseMasterEPSG = 7,
        PropUseMapInPortalServer = 8,
        PropWebMapSettings = 9,
        PropMapStartView = 10,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    // The start view, the digitising settings, and the web-map settings while the map is offered
    // on the web.
    void TreeViewUI_CreateChildNodes() override;
    // Offered on the web, the map needs EPSG 3857 (10147).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    bool HideWOMOnMapLoad() const { return GetPVBoolean(PropHideWOMOnMapLoad); }
    void SetHideWOMOnMapLoad(bool on) { SetPVBoolean(PropHideWOMOnMapLoad, on); }
    bool AutoShowPortalDisplay() const { return GetPVBoolean(PropAutoShowPortalDisplay); }
    void SetAutoShowPortalDisplay(bool on) { SetPVBoolean(PropAutoShowPortalDisplay, on); }
    uint8_t CoordDisplayDecimals() const { return GetPVByte(PropCoordDisplayDecimals); }
    void SetCoordDisplayDecimals(uint8_t decimals) { SetPVByte(PropCoordDisplayDecimals, decimals); }
    uint32_t EPSGCode() const { return GetPVWord32(PropEPSGCode); }
    void SetEPSGCode(uint32_t code) { SetPVWord32(PropEPSGCode, code); }
    QString Hierarchy() const { return GetPVString(PropHierarchy); }
    void SetHierarchy(const QString& text) { SetPVString(PropHierarchy, text); }
    bool UseMasterEPSG() const { return GetPVBoolean(PropUseMasterEPSG); }
    void SetUseMasterEPSG(bool on) { SetPVBoolean(PropUseMasterEPSG, on); }
    bool UseMapInPortalServer() const { return GetPVBoolean(PropUseMapInPortalServer); }
    void SetUseMapInPortalServer(bool on) { SetPVBoolean(PropUseMapInPortalServer, on); }
    TWClass_VEZO_DigitizeSettings* DigitizeSettings() const;
    TWClass_VEZO_WebMapSettings* WebMapSettings() const;
    TWClass_VEZO_MapStartView* MapStartView() const;
};
