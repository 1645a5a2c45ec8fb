#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_Font;
class TWClass_GReportCellDesign;
class TWClass_SignOutLine;

// The design a rendered report cell is drawn with: its width, font and background. A condition
// of its column copies them in, or the rendered report sets them for cells of its own.
class TWClass_GraphicCellDesign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GraphicCellDesign)

    enum : uint8_t
    {
        PropCellWide = 1,
        PropFont = 2,
        PropBackGround = 3,
    };

    void InitProperties() override;

    uint16_t CellWide() const { return GetPVWord16(PropCellWide); }
    void SetCellWide(uint16_t width) { SetPVWord16(PropCellWide, width); }
    TWClass_Font* Font() const;
    TWClass_SignOutLine* BackGround() const;

    // Font and background become copies of those of the condition's design.
    void AssignFromConditionCellDesign(const TWClass_GReportCellDesign& design);
};
