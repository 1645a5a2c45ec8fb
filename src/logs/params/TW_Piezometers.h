#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Piezometer;

// The nine pipe strings of a well column and whether their offsets are computed.
class TWClass_Piezometers : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Piezometers)

    enum : uint8_t
    {
        PropAutoOffsets = 1,
        PropPiezometer1 = 2,
        PropPiezometer2 = 3,
        PropPiezometer3 = 4,
        PropPiezometer4 = 5,
        PropPiezometer5 = 6,
        PropPiezometer6 = 7,
        PropPiezometer7 = 8,
        PropPiezometer8 = 9,
        PropPiezometer9 = 10,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 82; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool AutoOffsets() const { return GetPVBoolean(PropAutoOffsets); }
    void SetAutoOffsets(bool value) { SetPVBoolean(PropAutoOffsets, value); }
    TWClass_Piezometer* Piezometer1() const;
    TWClass_Piezometer* Piezometer2() const;
    TWClass_Piezometer* Piezometer3() const;
    TWClass_Piezometer* Piezometer4() const;
    TWClass_Piezometer* Piezometer5() const;
    TWClass_Piezometer* Piezometer6() const;
    TWClass_Piezometer* Piezometer7() const;
    TWClass_Piezometer* Piezometer8() const;
    TWClass_Piezometer* Piezometer9() const;

    // Piezometers 1 to 8 by their number; the ninth for any other number.
    TWClass_Piezometer* Piezometer(int32_t index) const;
    // Nine flags: each piezometer is not drawn.
    void InitHideRT(bool (&hideRT)[9]) const;
};
