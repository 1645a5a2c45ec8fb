/*
 * Declares the identifiers of a free symbol's properties and thin accessors that pass them to the
 * base class. The class has no data members of its own here, so the accessors and InitProperties
 * must agree on the type behind each identifier, such as Real for the position and size values.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// The forward declaration is enough for returning a pointer; code that uses the graphic symbol's
// members needs its header.
class TWClass_GraphicSymbol;

// A free symbol of a chart design, placed at chart coordinates (relative ones unless
// AbsoluteCoords), optionally suppressed outside the chart's drawing area.
class TWClass_UserSymbol : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserSymbol)

    enum : uint8_t
    {
        PropName = 1,
        PropRXPos = 2,
        PropRYPos = 3,
        PropRXWide = 4,
        PropRYWide = 5,
        // The child object shares the numbering of the plain properties, so a new identifier must
        // not reuse this value.
        PropSymbol = 6,
        PropAbsoluteCoords = 7,
        PropClipSymbol = 8,
    };

    void InitProperties() override;
    // The name, else "Symbol".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 19; }
    int32_t ClassChangeMsg() const override { return 201; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    double RXPos() const { return GetPVReal(PropRXPos); }
    void SetRXPos(double value) { SetPVReal(PropRXPos, value); }
    double RYPos() const { return GetPVReal(PropRYPos); }
    void SetRYPos(double value) { SetPVReal(PropRYPos, value); }
    double RXWide() const { return GetPVReal(PropRXWide); }
    void SetRXWide(double value) { SetPVReal(PropRXWide, value); }
    double RYWide() const { return GetPVReal(PropRYWide); }
    void SetRYWide(double value) { SetPVReal(PropRYWide, value); }
    TWClass_GraphicSymbol* Symbol() const;
    // Registered as a byte property in InitProperties, but read and written as a boolean.
    bool AbsoluteCoords() const { return GetPVBoolean(PropAbsoluteCoords); }
    void SetAbsoluteCoords(bool value) { SetPVBoolean(PropAbsoluteCoords, value); }
    bool ClipSymbol() const { return GetPVBoolean(PropClipSymbol); }
    void SetClipSymbol(bool value) { SetPVBoolean(PropClipSymbol, value); }
};
