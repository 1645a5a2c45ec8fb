#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// The side of the ticks and texts of a depth scale.
enum class TDepthScaleTickOrientation : uint8_t
{
    dsto_right,
    dsto_left,
};

// The texts of a depth scale: their side, decimals and font.
class TWClass_DepthScaleText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthScaleText)

    enum : uint8_t
    {
        PropTickOrientation = 1,
        PropAnzKomma = 2,
        PropSchriftart = 3,
        PropStartValueAtTop = 4,
    };

    void InitProperties() override;
    // A stored choice outside its range becomes the default.
    void CheckPropertyValues() override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }
    // A font on the clipboard can be pasted as the font of the texts.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // A pasted font loses its angle, alignment and background.
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    TDepthScaleTickOrientation TickOrientation() const;
    void SetTickOrientation(TDepthScaleTickOrientation value)
    {
        SetPVByte(PropTickOrientation, static_cast<uint8_t>(value));
    }
    // Decimals of the texts.
    uint8_t AnzKomma() const { return GetPVByte(PropAnzKomma); }
    void SetAnzKomma(uint8_t value) { SetPVByte(PropAnzKomma, value); }
    TWClass_Font* Schriftart() const;
    bool StartValueAtTop() const { return GetPVBoolean(PropStartValueAtTop); }
    void SetStartValueAtTop(bool value) { SetPVBoolean(PropStartValueAtTop, value); }
};
