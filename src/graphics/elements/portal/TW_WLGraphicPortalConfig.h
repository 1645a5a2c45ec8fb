/*
 * Declares the portal settings node, which holds no plain values itself and leads to its web
 * settings child.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// A forward declaration is enough for the returned pointer; code that uses the result includes the
// full header.
class TWClass_WLGraphicWebConfig;

// The portal settings of a layout.
class TWClass_WLGraphicPortalConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLGraphicPortalConfig)

    enum : uint8_t
    {
        PropWebConfig = 1,
    };

    void InitProperties() override;
    // "Portal properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 269; }
    int32_t ClassChangeMsg() const override { return 293; }

    TWClass_WLGraphicWebConfig* WebConfig() const;
};
