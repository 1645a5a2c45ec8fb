/*
 * Declares a heading whose switch, font and two offsets live in the property store inherited from
 * TW_Borlex, so the accessors keep no fields of their own and address each value by its Prop id.
 * The font is a child object that can only be read here, while the other values have setters.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// The heading above a measured-curve field.
class TWClass_DataSeqCaption : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqCaption)

    enum : uint8_t
    {
        // Getter and setter must use the same id and the same value type, since the id is the only
        // tie between them.
        PropDrawCaption = 1,
        PropSchriftart = 2,
        PropXOffset = 3,
        PropYOffset = 4,
    };

    // Top, horizontally centred.
    static constexpr uint16_t NewTextAlign = 6;

    void InitProperties() override;
    // "Heading".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 26; }
    int32_t ClassChangeMsg() const override { return 202; }
    // A font on the clipboard replaces the heading's font; a pasted heading all settings.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    bool DrawCaption() const { return GetPVBoolean(PropDrawCaption); }
    void SetDrawCaption(bool value) { SetPVBoolean(PropDrawCaption, value); }
    TWClass_Font* Schriftart() const;
    int16_t XOffset() const { return GetPVInt16(PropXOffset); }
    // The offsets are signed 16-bit, -32768 to 32767, so a wider value is narrowed in the call
    // before SetPVInt16 sees it.
    void SetXOffset(int16_t value) { SetPVInt16(PropXOffset, value); }
    int16_t YOffset() const { return GetPVInt16(PropYOffset); }
    void SetYOffset(int16_t value) { SetPVInt16(PropYOffset, value); }
};
