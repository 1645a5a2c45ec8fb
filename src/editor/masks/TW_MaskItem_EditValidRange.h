#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The integer range of an input field.
class TWClass_MaskItem_EditValidRange : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_EditValidRange)

    enum : uint8_t
    {
        PropMin = 1,
        PropMax = 2,
    };

    void InitProperties() override;
    // "Value range".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    // Invalid (7326) when the maximum is below the minimum; equal values are valid.
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    int32_t Min() const { return GetPVInt32(PropMin); }
    void SetMin(int32_t value) { SetPVInt32(PropMin, value); }
    int32_t Max() const { return GetPVInt32(PropMax); }
    void SetMax(int32_t value) { SetPVInt32(PropMax, value); }
};

// Fills the record with the message of a maximum below its minimum (7326); false.
bool MaskItemMaximumBelowMinimum(TW_Borlex* item, TTW_ValidInfo& validInfo);
