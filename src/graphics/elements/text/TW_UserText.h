#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;

// A free text a chart places at a chart value (or, with AbsoluteCoords, at a page position),
// optionally dropped outside the chart area.
class TWClass_UserText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserText)

    enum : uint8_t
    {
        PropName = 1,
        PropRXPos = 2,
        PropRYPos = 3,
        PropText = 4,
        PropFont = 5,
        PropAbsoluteCoords = 6,
        PropClipText = 7,
    };

    void InitProperties() override;
    // Name and Text of old streams of a Cyrillic font are read again in its code page.
    void CheckPropertyValues() override;
    // The name, or "Text" when it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 201; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    double RXPos() const { return GetPVReal(PropRXPos); }
    void SetRXPos(double x) { SetPVReal(PropRXPos, x); }
    double RYPos() const { return GetPVReal(PropRYPos); }
    void SetRYPos(double y) { SetPVReal(PropRYPos, y); }
    QString Text() const { return GetPVString(PropText); }
    void SetText(const QString& text) { SetPVString(PropText, text); }
    TWClass_Font* Font() const;
    bool AbsoluteCoords() const { return GetPVBoolean(PropAbsoluteCoords); }
    void SetAbsoluteCoords(bool value) { SetPVBoolean(PropAbsoluteCoords, value); }
    bool ClipText() const { return GetPVBoolean(PropClipText); }
    void SetClipText(bool value) { SetPVBoolean(PropClipText, value); }
};
