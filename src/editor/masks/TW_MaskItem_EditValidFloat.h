#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The digits of a real-number input field: places before and after the decimal separator, and
// whether a sign is allowed.
class TWClass_MaskItem_EditValidFloat : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_EditValidFloat)

    enum : uint8_t
    {
        PropMinPreDecimals = 1,
        PropMaxPreDecimals = 2,
        PropMinDecimals = 3,
        PropMaxDecimals = 4,
        PropSigned = 5,
    };

    void InitProperties() override;
    // "Double".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    // Invalid (7326) when a maximum is below its minimum; equal values are valid.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    uint8_t MinPreDecimals() const { return GetPVByte(PropMinPreDecimals); }
    void SetMinPreDecimals(uint8_t value) { SetPVByte(PropMinPreDecimals, value); }
    uint8_t MaxPreDecimals() const { return GetPVByte(PropMaxPreDecimals); }
    void SetMaxPreDecimals(uint8_t value) { SetPVByte(PropMaxPreDecimals, value); }
    uint8_t MinDecimals() const { return GetPVByte(PropMinDecimals); }
    void SetMinDecimals(uint8_t value) { SetPVByte(PropMinDecimals, value); }
    uint8_t MaxDecimals() const { return GetPVByte(PropMaxDecimals); }
    void SetMaxDecimals(uint8_t value) { SetPVByte(PropMaxDecimals, value); }
    bool Signed() const { return GetPVBoolean(PropSigned); }
    void SetSigned(bool value) { SetPVBoolean(PropSigned, value); }
};
