#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_GraphicSign;
class TWClass_Line;

// Cell padding, border, grid lines and background of a table report (lengths in tenths of a
// millimetre).
class TWClass_ReportLayout : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportLayout)

    enum : uint8_t
    {
        PropTopMargin = 1,
        PropBottomMargin = 2,
        PropLeftMargin = 3,
        PropRightMargin = 4,
        PropBoundaries = 5,
        PropHorLines = 6,
        PropVerLines = 7,
        PropSinglePageContinue = 8,
        PropBackGround = 9,
    };

    void InitProperties() override;
    // "Presentation options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 27; }
    int32_t ClassChangeMsg() const override { return 202; }
    // Background and border only for a particle-size parameter report.
    void TreeViewUI_CreateChildNodes() override;

    uint16_t TopMargin() const { return GetPVWord16(PropTopMargin); }
    void SetTopMargin(uint16_t value) { SetPVWord16(PropTopMargin, value); }
    uint16_t BottomMargin() const { return GetPVWord16(PropBottomMargin); }
    void SetBottomMargin(uint16_t value) { SetPVWord16(PropBottomMargin, value); }
    uint16_t LeftMargin() const { return GetPVWord16(PropLeftMargin); }
    void SetLeftMargin(uint16_t value) { SetPVWord16(PropLeftMargin, value); }
    uint16_t RightMargin() const { return GetPVWord16(PropRightMargin); }
    void SetRightMargin(uint16_t value) { SetPVWord16(PropRightMargin, value); }
    bool SinglePageContinue() const { return GetPVBoolean(PropSinglePageContinue); }
    void SetSinglePageContinue(bool value) { SetPVBoolean(PropSinglePageContinue, value); }
    TWClass_Line* Boundaries() const;
    TWClass_Line* HorLines() const;
    TWClass_Line* VerLines() const;
    TWClass_GraphicSign* BackGround() const;

    void LoadSgnSymTabs(const QString& descriptor) const;
};
