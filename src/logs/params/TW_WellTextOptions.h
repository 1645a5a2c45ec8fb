#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How a well column writes its texts: coded texts, depths or levels, data texts.
class TWClass_WellTextOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellTextOptions)

    enum : uint8_t
    {
        PropTextTRC = 1,
        PropDrawDepth = 2,
        PropAbsoluteDepth = 3,
        PropDrawData = 4,
        PropUseObjectAngle = 5,
    };

    void InitProperties() override;

    uint8_t TextTRC() const { return static_cast<uint8_t>(GetPVByte(PropTextTRC)); }
    void SetTextTRC(uint8_t value) { SetPVByte(PropTextTRC, value); }
    bool DrawDepth() const { return GetPVBoolean(PropDrawDepth); }
    void SetDrawDepth(bool value) { SetPVBoolean(PropDrawDepth, value); }
    bool AbsoluteDepth() const { return GetPVBoolean(PropAbsoluteDepth); }
    void SetAbsoluteDepth(bool value) { SetPVBoolean(PropAbsoluteDepth, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    // Depths are scaled by the inclination factor of the object frame.
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }
};
