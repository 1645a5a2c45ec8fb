/*
 * Holds the cache lifetime and the renew flag as properties, so the accessors keep no copies and
 * depend on InitProperties having registered both ids.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// How long the portal service keeps a produced page of the layout.
class TWClass_WLGraphicWebCacheConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLGraphicWebCacheConfig)

    enum : uint8_t
    {
        PropExpirationTime = 1,
        PropRenewExpirationTime = 2,
    };

    void InitProperties() override;
    // "Cache settings".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 512; }

    // Minutes.
    uint32_t ExpirationTime() const { return GetPVWord32(PropExpirationTime); }
    void SetExpirationTime(uint32_t value) { SetPVWord32(PropExpirationTime, value); }
    // The property is registered as a byte and read here as a boolean.
    bool RenewExpirationTime() const { return GetPVBoolean(PropRenewExpirationTime); }
    void SetRenewExpirationTime(bool value) { SetPVBoolean(PropRenewExpirationTime, value); }
};
