#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_PolyCurve;
class TWClass_PolyPoints;
class TWClass_SignOutLine;

// A named area or line of a chart design: its own points (in chart values), fill and outline,
// curve, and a formula with the decimals the chart puts its value out with.
class TWClass_UserPolyLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserPolyLine)

    enum : uint8_t
    {
        PropName = 1,
        PropPolyPoints = 2,
        PropSignOutLine = 3,
        PropFormula = 4,
        PropDecimals = 5,
        PropPolyCurve = 6,
        PropAbsoluteCoords = 7,
        PropClipPoly = 8,
    };

    void InitProperties() override;
    // The name, else "Surfaces".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 208; }
    // The points (not below a grain-size chart), the fill's sign definition and colours, the
    // outline and the curve.
    void TreeViewUI_CreateChildNodes() override;

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& formula) { SetPVString(PropFormula, formula); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t decimals) { SetPVByte(PropDecimals, decimals); }
    bool AbsoluteCoords() const { return GetPVBoolean(PropAbsoluteCoords); }
    void SetAbsoluteCoords(bool value) { SetPVBoolean(PropAbsoluteCoords, value); }
    bool ClipPoly() const { return GetPVBoolean(PropClipPoly); }
    void SetClipPoly(bool value) { SetPVBoolean(PropClipPoly, value); }
    TWClass_PolyPoints* PolyPoints() const;
    TWClass_SignOutLine* SignOutLine() const;
    TWClass_PolyCurve* PolyCurve() const;
};
