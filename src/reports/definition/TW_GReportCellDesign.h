#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexFieldType.h"

#include <cstdint>

class TWClass_BorlexTree;
class TWClass_Font;
class TWClass_SignOutLine;

// What a design's condition looks at: the row's record, the cell's own text, or nothing at all
// (the statistics apply it to values outside the confidence interval).
enum class Tcdtype : uint8_t
{
    tcd_recordcondition = 0,
    tcd_resultcondition = 1,
    tcd_ConfidenceCondition = 2,
};

// One conditional design of a report column: when its condition holds for a cell, the cell is
// drawn with this font and background.
class TWClass_GReportCellDesign : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GReportCellDesign)

    enum : uint8_t
    {
        PropCellDesignName = 1,
        PropCellConditionType = 2,
        PropCondition = 3,
        PropCellTextFormat = 4,
        PropFont = 5,
        PropBackGround = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "1.) " and the name, else the condition cut to 15 characters.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 142; }
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    QString CellDesignName() const { return GetPVString(PropCellDesignName); }
    void SetCellDesignName(const QString& name) { SetPVString(PropCellDesignName, name); }
    // The stored byte as it stands: a kind this program does not know never matches.
    Tcdtype CellConditionType() const { return Tcdtype(GetPVByte(PropCellConditionType)); }
    void SetCellConditionType(Tcdtype type) { SetPVByte(PropCellConditionType, uint8_t(type)); }
    QString Condition() const { return GetPVString(PropCondition); }
    void SetCondition(const QString& condition) { SetPVString(PropCondition, condition); }
    uint8_t CellTextFormat() const { return GetPVByte(PropCellTextFormat); }
    void SetCellTextFormat(uint8_t format) { SetPVByte(PropCellTextFormat, format); }
    // 2 double, 4 date, 8 timestamp, any other text.
    TBorlexFieldType CellFieldType() const;
    TWClass_Font* Font() const;
    TWClass_SignOutLine* BackGround() const;

    // The picker of the condition editor offers the cell's own text under "Calculated
    // parameters".
    void BuildCellTextParameters(TWClass_BorlexTree& tree) const;
};
