#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLConditionLinks;

// The portal-link settings of a picture: which object of a multi-object frame the link is
// computed for, and the condition links, of which the first that holds gives the link.
class TWClass_WLPortalLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLPortalLink)

    enum : uint8_t
    {
        PropMFrameObjIndex = 1,
        PropWLConditionLinks = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 253; }
    int32_t ClassChangeMsg() const override { return 203; }

    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    TWClass_WLConditionLinks* WLConditionLinks() const;
};
