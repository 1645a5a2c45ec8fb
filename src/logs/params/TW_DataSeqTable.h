#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_Line;

// The values of a data-sequence serie as text: a small table beside a curve or bars, the table
// itself, or the values beside symbols (single-values mode).
class TWClass_DataSeqTable : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqTable)

    enum : uint8_t
    {
        PropDrawValues = 1,
        PropUseNullValues = 2,
        PropInterpretValues = 3,
        PropSchriftart = 4,
        PropZwischenlinie = 5,
        PropTextOffsetX = 6,
        PropTextOffsetY = 7,
        PropVerticalTextAlign = 8,
        PropUseDecimals = 9,
        PropDecimals = 10,
        PropOptionalMacro = 11,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Values" beside symbols, else "Table".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 202; }
    // Beside symbols the page of the single values.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    TW_Borlex* GetFrameInfoHandler() override;

    bool DrawValues() const { return GetPVBoolean(PropDrawValues); }
    void SetDrawValues(bool value) { SetPVBoolean(PropDrawValues, value); }
    bool UseNullValues() const { return GetPVBoolean(PropUseNullValues); }
    void SetUseNullValues(bool value) { SetPVBoolean(PropUseNullValues, value); }
    bool InterpretValues() const { return GetPVBoolean(PropInterpretValues); }
    void SetInterpretValues(bool value) { SetPVBoolean(PropInterpretValues, value); }
    TWClass_Font* Schriftart() const;
    TWClass_Line* Zwischenlinie() const;
    // Tenths of a millimetre.
    int16_t TextOffsetX() const { return GetPVInt16(PropTextOffsetX); }
    void SetTextOffsetX(int16_t value) { SetPVInt16(PropTextOffsetX, value); }
    int16_t TextOffsetY() const { return GetPVInt16(PropTextOffsetY); }
    void SetTextOffsetY(int16_t value) { SetPVInt16(PropTextOffsetY, value); }
    // 0 centre, 1 top, 2 bottom.
    uint8_t VerticalTextAlign() const { return GetPVByte(PropVerticalTextAlign); }
    void SetVerticalTextAlign(uint8_t value) { SetPVByte(PropVerticalTextAlign, value); }
    bool UseDecimals() const { return GetPVBoolean(PropUseDecimals); }
    void SetUseDecimals(bool value) { SetPVBoolean(PropUseDecimals, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    QString OptionalMacro() const { return GetPVString(PropOptionalMacro); }
    void SetOptionalMacro(const QString& value) { SetPVString(PropOptionalMacro, value); }

    // A macro in place of the bare value only for values from measurement data or a query.
    bool OptionalMacroAllowed() const;
    // The table writes the values beside the symbols of its serie.
    bool ShowsSingleValues() const;
    // The text of a value with the decimals given: with InterpretValues the coded values 0, -88
    // and -99 as their texts and other negative values as "<" and their amount. Empty for a 0
    // that UseNullValues does not let through.
    QString ValueText(double value, int decimals) const;
    // The text written beside a drawn value from its picture's label: a missing value keeps the
    // label; a 0 only with UseNullValues; with InterpretValues the coded values as their texts and
    // a leading "-" as "<" (an exponent's minus stays); with UseDecimals the number again with
    // Decimals decimals; the user's decimal separator.
    QString LabelText(bool valueOK, double value, const QString& label) const;
};

// The key of the page of the values beside symbols; it carries nothing.
class TWFrame_DataSeqSingleValues : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_DataSeqSingleValues)
};
