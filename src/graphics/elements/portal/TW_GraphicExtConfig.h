/*
 * Exposes three on/off switches and four child objects under fixed property numbers. A switch
 * setter passes on just the switch value and does not touch the matching child object, and the
 * object getters do not look at the switch. Code that depends on a feature being on therefore has
 * to test the switch itself.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_EmbeddedLayoutsConfig;
class TWClass_GraphicLayoutOverviewConfig;
class TWClass_WLGraphicPortalConfig;

// The additional settings of a graphic document: publishing through the portal, free extension
// parameters, the layout overview condition and the embedded layouts.
class TWClass_GraphicExtConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicExtConfig)

    enum : uint8_t
    {
        // The number ties an entry in InitProperties() to its accessors. Both sides must use the
        // same one, or an accessor would address another property.
        PropEnablePortalFunctions = 1,
        PropWLGraphicPortalConfig = 2,
        PropGraphicExtParameters = 3,
        PropLayoutOverviewConfiguration = 4,
        PropLayoutOverviewConfig = 5,
        PropEnableEmbeddedLayouts = 6,
        PropEmbeddedLayoutsConfig = 7,
    };

    void InitProperties() override;
    // "Additional properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 292; }

    bool EnablePortalFunctions() const { return GetPVBoolean(PropEnablePortalFunctions); }
    void SetEnablePortalFunctions(bool value) { SetPVBoolean(PropEnablePortalFunctions, value); }
    TWClass_WLGraphicPortalConfig* WLGraphicPortalConfig() const;
    // Typed as the base class although InitProperties() sets up a TWClass_StringList here, so a
    // caller needing list methods has to cast.
    TW_Borlex* GraphicExtParameters() const { return GetChildObject(PropGraphicExtParameters); }
    bool LayoutOverviewConfiguration() const { return GetPVBoolean(PropLayoutOverviewConfiguration); }
    void SetLayoutOverviewConfiguration(bool value) { SetPVBoolean(PropLayoutOverviewConfiguration, value); }
    TWClass_GraphicLayoutOverviewConfig* LayoutOverviewConfig() const;
    bool EnableEmbeddedLayouts() const { return GetPVBoolean(PropEnableEmbeddedLayouts); }
    void SetEnableEmbeddedLayouts(bool value) { SetPVBoolean(PropEnableEmbeddedLayouts, value); }
    TWClass_EmbeddedLayoutsConfig* EmbeddedLayoutsConfig() const;
};
