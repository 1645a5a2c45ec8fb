/*
 * Declares the text options as typed wrappers around stored byte properties. Getter and setter of
 * a pair use the same id, and the defaults come from InitProperties.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The texts of a sample column: coded texts, alignment, overlapping.
class TWClass_SampleTextOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SampleTextOptions)

    enum : uint8_t
    {
        // InitProperties registers these ids as byte properties, the two flags included, although
        // the flags are read and written as booleans.
        PropTextTRC = 1,
        PropDrawData = 2,
        PropTextAlignTRC = 3,
        PropAllowOverlapping = 4,
    };

    void InitProperties() override;

    // The cast narrows the result to a byte; the setter passes on whatever byte it is given.
    uint8_t TextTRC() const { return static_cast<uint8_t>(GetPVByte(PropTextTRC)); }
    void SetTextTRC(uint8_t value) { SetPVByte(PropTextTRC, value); }
    bool DrawData() const { return GetPVBoolean(PropDrawData); }
    void SetDrawData(bool value) { SetPVBoolean(PropDrawData, value); }
    uint8_t TextAlignTRC() const { return static_cast<uint8_t>(GetPVByte(PropTextAlignTRC)); }
    void SetTextAlignTRC(uint8_t value) { SetPVByte(PropTextAlignTRC, value); }
    bool AllowOverlapping() const { return GetPVBoolean(PropAllowOverlapping); }
    void SetAllowOverlapping(bool value) { SetPVBoolean(PropAllowOverlapping, value); }
};
