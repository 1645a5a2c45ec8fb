#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// The labels of the depth axis of a measured-curve element.
class TWClass_DepthAxisText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DepthAxisText)

    enum : uint8_t
    {
        PropDrawText = 1,
        PropAbsTiefe = 2,
        PropAnzKomma = 3,
        PropSchriftart = 4,
        PropUseObjectAngle = 5,
    };

    void InitProperties() override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }
    // A font on the clipboard becomes the labels' font; a pasted depth-axis text all settings.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    bool DrawText() const { return GetPVBoolean(PropDrawText); }
    void SetDrawText(bool value) { SetPVBoolean(PropDrawText, value); }
    // Absolute heights (elevation minus depth) instead of depths.
    bool AbsTiefe() const { return GetPVBoolean(PropAbsTiefe); }
    void SetAbsTiefe(bool value) { SetPVBoolean(PropAbsTiefe, value); }
    uint8_t AnzKomma() const { return GetPVByte(PropAnzKomma); }
    void SetAnzKomma(uint8_t value) { SetPVByte(PropAnzKomma, value); }
    TWClass_Font* Schriftart() const;
    bool UseObjectAngle() const { return GetPVBoolean(PropUseObjectAngle); }
    void SetUseObjectAngle(bool value) { SetPVBoolean(PropUseObjectAngle, value); }
};
