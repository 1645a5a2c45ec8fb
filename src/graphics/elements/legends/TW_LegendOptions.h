#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The spacing of a legend and the element whose items it shows.
class TWClass_LegendOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LegendOptions)

    enum : uint8_t
    {
        PropSourceElementName = 1,
        PropElementSpaceX = 2,
        PropElementSpaceY = 3,
        PropAlign = 4,
        PropBorderSpaceX = 5,
        PropBorderSpaceY = 6,
        PropUseFixedWidth = 7,
        PropFixedWidth = 8,
    };

    // The stored name that stands for the enclosing object frame.
    static constexpr char16_t ObjectFrameLegend[] = u"%ObjectFrameLegend";

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 202; }

    QString SourceElementName() const { return GetPVString(PropSourceElementName); }
    void SetSourceElementName(const QString& value) { SetPVString(PropSourceElementName, value); }
    // The source as the user reads and writes it: the object frame by the text "Object frame"
    // (text 1032, any letter case).
    QString DisplaySourceElementName() const;
    void SetDisplaySourceElementName(const QString& value);
    int32_t ElementSpaceX() const { return GetPVInt32(PropElementSpaceX); }
    void SetElementSpaceX(int32_t value) { SetPVInt32(PropElementSpaceX, value); }
    int32_t ElementSpaceY() const { return GetPVInt32(PropElementSpaceY); }
    void SetElementSpaceY(int32_t value) { SetPVInt32(PropElementSpaceY, value); }
    // 1 centred, 2 right, other values left.
    uint8_t Align() const { return GetPVByte(PropAlign); }
    void SetAlign(uint8_t value) { SetPVByte(PropAlign, value); }
    int32_t BorderSpaceX() const { return GetPVInt32(PropBorderSpaceX); }
    void SetBorderSpaceX(int32_t value) { SetPVInt32(PropBorderSpaceX, value); }
    int32_t BorderSpaceY() const { return GetPVInt32(PropBorderSpaceY); }
    void SetBorderSpaceY(int32_t value) { SetPVInt32(PropBorderSpaceY, value); }
    bool UseFixedWidth() const { return GetPVBoolean(PropUseFixedWidth); }
    void SetUseFixedWidth(bool value) { SetPVBoolean(PropUseFixedWidth, value); }
    uint16_t FixedWidth() const { return GetPVWord16(PropFixedWidth); }
    void SetFixedWidth(uint16_t value) { SetPVWord16(PropFixedWidth, value); }
};
