#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;

// The labels of the value axis of a measured-curve element.
class TWClass_ValueAxisText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ValueAxisText)

    enum : uint8_t
    {
        PropDrawText = 1,
        PropAnzKomma = 2,
        PropSchriftart = 3,
        PropCutDec = 4,
        PropUseExponent = 5,
    };

    void InitProperties() override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool DrawText() const { return GetPVBoolean(PropDrawText); }
    void SetDrawText(bool value) { SetPVBoolean(PropDrawText, value); }
    uint8_t AnzKomma() const { return GetPVByte(PropAnzKomma); }
    void SetAnzKomma(uint8_t value) { SetPVByte(PropAnzKomma, value); }
    TWClass_Font* Schriftart() const;
    bool CutDec() const { return GetPVBoolean(PropCutDec); }
    void SetCutDec(bool value) { SetPVBoolean(PropCutDec, value); }
    bool UseExponent() const { return GetPVBoolean(PropUseExponent); }
    void SetUseExponent(bool value) { SetPVBoolean(PropUseExponent, value); }

    // Each serie draws its own labelled axis (with its own label settings): side by side exactly
    // when the element's axis is no master scale, superimposed when the options ask for it.
    bool SeparateAxisOnSeries() const;
};
