#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TDrawSign.h"

#include <QString>

#include <cstdint>

// The fill sign of a code in one translation language: one or two signs of the language's sign
// library with their colours.
class TWClass_DictionaryCodeSign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodeSign)

    enum : uint8_t
    {
        PropIntensity = 1,
        PropSign1 = 2,
        PropSign2 = 3,
        PropSignColor = 4,
        PropBackColor = 5,
        PropBarWide = 6,
        PropPercentFormula = 7,
        PropTransparent = 8,
    };

    void InitProperties() override;
    // "Fill".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 30; }

    uint8_t Intensity() const { return GetPVByte(PropIntensity); }
    void SetIntensity(uint8_t value) { SetPVByte(PropIntensity, value); }
    uint16_t Sign1() const { return GetPVWord16(PropSign1); }
    void SetSign1(uint16_t value) { SetPVWord16(PropSign1, value); }
    uint16_t Sign2() const { return GetPVWord16(PropSign2); }
    void SetSign2(uint16_t value) { SetPVWord16(PropSign2, value); }
    uint32_t SignColor() const { return GetPVWord32(PropSignColor); }
    void SetSignColor(uint32_t value) { SetPVWord32(PropSignColor, value); }
    uint32_t BackColor() const { return GetPVWord32(PropBackColor); }
    void SetBackColor(uint32_t value) { SetPVWord32(PropBackColor, value); }
    uint8_t BarWide() const { return GetPVByte(PropBarWide); }
    void SetBarWide(uint8_t value) { SetPVByte(PropBarWide, value); }
    QString PercentFormula() const { return GetPVString(PropPercentFormula); }
    void SetPercentFormula(const QString& value) { SetPVString(PropPercentFormula, value); }
    bool Transparent() const { return GetPVBoolean(PropTransparent); }
    void SetTransparent(bool value) { SetPVBoolean(PropTransparent, value); }

    // One main sign Sign1 (quantity 1) without Sign2, else Sign1 and Sign2 with quantity 3 each;
    // the colours and transparency of the sign, everything else initial.
    TDrawSign DrawSign() const;
};
