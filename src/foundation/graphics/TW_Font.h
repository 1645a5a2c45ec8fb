#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// The stored font description that every text of a graphic and every label of an input mask
// carries. The values are the stored form; building a device font from them comes with the
// drawing model.
//
// TextAlign is the word of device text-alignment flags: bit 1 (2) right, bits 1 and 2 (6) centre,
// neither left; bit 3 (8) bottom.
class TWClass_Font : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Font)

    enum : uint8_t
    {
        PropFontName = 1,
        PropFontSize = 2,
        PropFontBold = 3,
        PropFontItalic = 4,
        PropFontUnderline = 5,
        PropFontStrikeOut = 6,
        PropFontColor = 7,
        PropFontAngle = 8,
        PropTextAlign = 9,
        PropTransparent = 10,
        PropBackColor = 11,
        PropFontCharSet = 12,
    };

    void InitProperties() override;
    // "Font".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 26; }
    int32_t ClassChangeMsg() const override { return 202; }

    QString FontName() const { return GetPVString(PropFontName); }
    void SetFontName(const QString& name) { SetPVString(PropFontName, name); }
    // In points.
    uint16_t FontSize() const { return GetPVWord16(PropFontSize); }
    void SetFontSize(uint16_t size) { SetPVWord16(PropFontSize, size); }
    bool FontBold() const { return GetPVBoolean(PropFontBold); }
    void SetFontBold(bool value) { SetPVBoolean(PropFontBold, value); }
    bool FontItalic() const { return GetPVBoolean(PropFontItalic); }
    void SetFontItalic(bool value) { SetPVBoolean(PropFontItalic, value); }
    bool FontUnderline() const { return GetPVBoolean(PropFontUnderline); }
    void SetFontUnderline(bool value) { SetPVBoolean(PropFontUnderline, value); }
    bool FontStrikeOut() const { return GetPVBoolean(PropFontStrikeOut); }
    void SetFontStrikeOut(bool value) { SetPVBoolean(PropFontStrikeOut, value); }
    // A colour value 0x00BBGGRR.
    int32_t FontColor() const { return GetPVInt32(PropFontColor); }
    void SetFontColor(int32_t colour) { SetPVInt32(PropFontColor, colour); }
    // Tenths of a degree, counter-clockwise.
    uint16_t FontAngle() const { return GetPVWord16(PropFontAngle); }
    void SetFontAngle(uint16_t angle) { SetPVWord16(PropFontAngle, angle); }
    uint16_t TextAlign() const { return GetPVWord16(PropTextAlign); }
    void SetTextAlign(uint16_t flags) { SetPVWord16(PropTextAlign, flags); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }
    int32_t BackColor() const { return GetPVInt32(PropBackColor); }
    void SetBackColor(int32_t colour) { SetPVInt32(PropBackColor, colour); }
    uint8_t FontCharSet() const { return GetPVByte(PropFontCharSet); }
    void SetFontCharSet(uint8_t charSet) { SetPVByte(PropFontCharSet, charSet); }

    // The alignment read from TextAlign.
    bool GetTextAlignLeft() const;
    bool GetTextAlignRight() const;
    bool GetTextAlignCenter() const;
    bool GetTextAlignBottom() const;
    bool GetTextAlignTop() const { return !GetTextAlignBottom(); }
};
