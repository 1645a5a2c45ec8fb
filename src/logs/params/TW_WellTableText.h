#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWellTableTextSettings;

// The texts of one well-construction table in a well column: the built-in text or a macro of the
// user.
class TWClass_WellTableText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WellTableText)

    enum : uint8_t
    {
        PropDrawText = 1,
        PropTextType = 2,
        PropTextMacro = 3,
        PropTickAlign = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 34; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool DrawText() const { return GetPVBoolean(PropDrawText); }
    void SetDrawText(bool value) { SetPVBoolean(PropDrawText, value); }
    // 0 the built-in text, 1 the macro below.
    uint8_t TextType() const { return static_cast<uint8_t>(GetPVByte(PropTextType)); }
    void SetTextType(uint8_t value) { SetPVByte(PropTextType, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    void SetTextMacro(const QString& value) { SetPVString(PropTextMacro, value); }
    uint8_t TickAlign() const { return static_cast<uint8_t>(GetPVByte(PropTickAlign)); }
    void SetTickAlign(uint8_t value) { SetPVByte(PropTickAlign, value); }

    // The well-construction table of the text by its place in the well text; 0 for none.
    int32_t TabType() const;
    bool UseText() const { return DrawText() && !TextMacro().isEmpty(); }
    // The settings as plain values for the well operations of the location object.
    TWellTableTextSettings Settings() const;
};
