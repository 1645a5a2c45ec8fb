/*
 * Gives typed access to the drawing settings of a sample, each stored as a property under an id
 * from the enum. The accessors convert between the property's storage type and the type callers
 * use, and hold no state themselves.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How one sample is drawn: its symbol, ticks, interval and size.
class TWClass_SampleGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleGraphic)

    enum : uint8_t
    {
        // Each id ties together the property type created in InitProperties and the getter and
        // setter below. Changing a type, say from byte to 16 bits, means changing all three
        // together.
        PropSampleTRC = 1,
        PropDrawColors = 2,
        PropDrawTicks = 3,
        PropDrawIntervall = 4,
        PropRectangleWidth = 5,
        PropRectangleHeight = 6,
        PropUseIntervallHeight = 7,
        PropSymbolField = 8,
        PropSymbolPosition = 9,
        PropShowInLegend = 10,
    };

    void InitProperties() override;

    // The translation type of the sample symbols; 0: none.
    uint8_t SampleTRC() const { return static_cast<uint8_t>(GetPVByte(PropSampleTRC)); }
    void SetSampleTRC(uint8_t value) { SetPVByte(PropSampleTRC, value); }
    bool DrawColors() const { return GetPVBoolean(PropDrawColors); }
    void SetDrawColors(bool value) { SetPVBoolean(PropDrawColors, value); }
    bool DrawTicks() const { return GetPVBoolean(PropDrawTicks); }
    void SetDrawTicks(bool value) { SetPVBoolean(PropDrawTicks, value); }
    bool DrawIntervall() const { return GetPVBoolean(PropDrawIntervall); }
    void SetDrawIntervall(bool value) { SetPVBoolean(PropDrawIntervall, value); }
    uint16_t RectangleWidth() const { return GetPVWord16(PropRectangleWidth); }
    // Unsigned 16 bits: the range is 0 to 65535, and a negative argument would wrap, -1 becoming
    // 65535.
    void SetRectangleWidth(uint16_t value) { SetPVWord16(PropRectangleWidth, value); }
    uint16_t RectangleHeight() const { return GetPVWord16(PropRectangleHeight); }
    void SetRectangleHeight(uint16_t value) { SetPVWord16(PropRectangleHeight, value); }
    bool UseIntervallHeight() const { return GetPVBoolean(PropUseIntervallHeight); }
    // Writes the flag alone; the stored RectangleHeight stays as it was.
    void SetUseIntervallHeight(bool value) { SetPVBoolean(PropUseIntervallHeight, value); }
    QString SymbolField() const { return GetPVString(PropSymbolField); }
    void SetSymbolField(const QString& value) { SetPVString(PropSymbolField, value); }
    // 0 centred, 1 at the top, 2 at the bottom of the interval.
    uint8_t SymbolPosition() const { return static_cast<uint8_t>(GetPVByte(PropSymbolPosition)); }
    // Stores the byte as given, without a range check, so callers must keep to 0, 1 or 2.
    void SetSymbolPosition(uint8_t value) { SetPVByte(PropSymbolPosition, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    void SetShowInLegend(bool value) { SetPVBoolean(PropShowInLegend, value); }
};
