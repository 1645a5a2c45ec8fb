#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_GraphicSign;

// The sheet of a hydrometer analysis: fonts, heading fill, the eight captions, the cell width
// and the decimals of the particle sizes.
class TWClass_ReportGrainConfigA : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportGrainConfigA)

    enum : uint8_t
    {
        PropFont = 1,
        PropDecimals = 2,
        PropBasicCellWide = 3,
        PropDrawHeader = 4,
        PropRow1 = 5,
        PropRow8 = 12,
        PropBackGround = 13,
        PropFontHeader = 14,
    };
    static constexpr int RowCount = 8;

    void InitProperties() override;
    // "Hydrometer analysis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 290; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_Font* Font() const;
    TWClass_GraphicSign* BackGround() const;
    TWClass_Font* FontHeader() const;
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t decimals) { SetPVByte(PropDecimals, decimals); }
    uint16_t BasicCellWide() const { return GetPVWord16(PropBasicCellWide); }
    void SetBasicCellWide(uint16_t width) { SetPVWord16(PropBasicCellWide, width); }
    // Exactly 1: a heading line before the values.
    uint8_t DrawHeader() const { return GetPVByte(PropDrawHeader); }
    void SetDrawHeader(uint8_t value) { SetPVByte(PropDrawHeader, value); }
    // The caption of column 1 to 8.
    QString Row(int column) const;
    void SetRow(int column, const QString& caption);
};
