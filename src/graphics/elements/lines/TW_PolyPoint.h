#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One point of a point list: page coordinates (world units) and real coordinates in the user's
// own units; a discontinuity ends one smoothed part of a curve and starts the next.
class TWClass_PolyPoint : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PolyPoint)

    enum : uint8_t
    {
        PropX = 1,
        PropY = 2,
        PropRX = 3,
        PropRY = 4,
        PropUnstetig = 5,
    };

    void InitProperties() override;
    // "Point (rx  ry)" with six decimals.
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 201; }
    // A point of a user polyline placed in the values of the chart's axes is edited in those
    // values (TWFrame_PolyPointAbs); any other point by the editor of its class.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    int32_t X() const { return GetPVInt32(PropX); }
    void SetX(int32_t x) { SetPVInt32(PropX, x); }
    int32_t Y() const { return GetPVInt32(PropY); }
    void SetY(int32_t y) { SetPVInt32(PropY, y); }
    double RX() const { return GetPVReal(PropRX); }
    void SetRX(double x) { SetPVReal(PropRX, x); }
    double RY() const { return GetPVReal(PropRY); }
    void SetRY(double y) { SetPVReal(PropRY, y); }
    bool Unstetig() const { return GetPVBoolean(PropUnstetig); }
    void SetUnstetig(bool value) { SetPVBoolean(PropUnstetig, value); }
};

// The key a point in axis values answers from GetFrameClass; it carries nothing itself.
class TWFrame_PolyPointAbs : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_PolyPointAbs)
};
