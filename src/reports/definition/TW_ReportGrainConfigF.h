#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_GraphicSign;

// The sheet of a sieve or presieve analysis: fonts, heading fill, the five captions and the cell
// width.
class TWClass_ReportGrainConfigF : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportGrainConfigF)

    enum : uint8_t
    {
        PropFont = 1,
        PropBasicCellWide = 2,
        PropDrawHeader = 3,
        PropRow1 = 4,
        PropRow4 = 7,
        PropBackGround = 8,
        PropFontHeader = 9,
        PropRow5 = 10,
    };
    static constexpr int RowCount = 5;

    void InitProperties() override;
    // "Sieve analysis" as the report's sieve sheet, else "Presieve".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 288; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_Font* Font() const;
    TWClass_GraphicSign* BackGround() const;
    TWClass_Font* FontHeader() const;
    uint16_t BasicCellWide() const { return GetPVWord16(PropBasicCellWide); }
    void SetBasicCellWide(uint16_t width) { SetPVWord16(PropBasicCellWide, width); }
    // Exactly 1: a heading line before the values.
    uint8_t DrawHeader() const { return GetPVByte(PropDrawHeader); }
    void SetDrawHeader(uint8_t value) { SetPVByte(PropDrawHeader, value); }
    // The caption of column 1 to 5.
    QString Row(int column) const;
    void SetRow(int column, const QString& caption);

private:
    static uint8_t RowIdent(int column);
};
