#pragma once

#include "graphics/documents/quickview/TW_QVC_Elementar.h"

// The quick-view selector of a map's rotation: the angle (degrees) the map picture's north arrow
// takes, and the map with it.
class TWClass_QVC_MapRotation : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_MapRotation)

    static constexpr uint16_t MapRotationClassNumber = 1368;

    enum : uint8_t
    {
        PropAngle = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 493; }
    int32_t ClassChangeMsg() const override { return 203; }

    uint16_t Angle() const { return GetPVWord16(PropAngle); }
    void SetAngle(uint16_t angle) { SetPVWord16(PropAngle, angle); }
};
