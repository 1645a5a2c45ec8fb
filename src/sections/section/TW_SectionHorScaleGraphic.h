#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Font;
class TWClass_Line;

// How the bar is drawn: plain line and ticks, or alternating empty and filled rectangles.
enum class TSectionHorScaleStyle : uint8_t
{
    shscales_simple,
    shscales_rectangles,
};

enum class TSectionHorScaleLabelPos : uint8_t
{
    shscalel_top,
    shscalel_bottom,
};

// Where the unit symbol comes from: the section's coordinate system, or as entered.
enum class TSectionHorScaleUnitType : uint8_t
{
    shscalelu_auto,
    shscalelu_manual,
};

// The look of the horizontal scale bar: divisions, ticks, style, labels, unit, pen and font.
class TWClass_SectionHorScaleGraphic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionHorScaleGraphic)

    enum : uint8_t
    {
        PropDivisions = 1,
        PropTickLength = 2,
        PropScaleStyle = 3,
        PropRectangleHeight = 4,
        PropLabelPos = 5,
        PropUnitType = 6,
        PropUnitSymbol = 7,
        PropLine = 8,
        PropFont = 9,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // "View".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 27; }
    void TreeViewUI_CreateChildNodes() override;

    // 2 halves, 4 quarters; other values end ticks only.
    int16_t Divisions() const { return GetPVInt16(PropDivisions); }
    void SetDivisions(int16_t value) { SetPVInt16(PropDivisions, value); }
    int16_t TickLength() const { return GetPVInt16(PropTickLength); }
    void SetTickLength(int16_t value) { SetPVInt16(PropTickLength, value); }
    TSectionHorScaleStyle ScaleStyle() const;
    void SetScaleStyle(TSectionHorScaleStyle value) { SetPVByte(PropScaleStyle, uint8_t(value)); }
    int16_t RectangleHeight() const { return GetPVInt16(PropRectangleHeight); }
    void SetRectangleHeight(int16_t value) { SetPVInt16(PropRectangleHeight, value); }
    TSectionHorScaleLabelPos LabelPos() const;
    void SetLabelPos(TSectionHorScaleLabelPos value) { SetPVByte(PropLabelPos, uint8_t(value)); }
    TSectionHorScaleUnitType UnitType() const;
    void SetUnitType(TSectionHorScaleUnitType value) { SetPVByte(PropUnitType, uint8_t(value)); }
    QString UnitSymbol() const { return GetPVString(PropUnitSymbol); }
    void SetUnitSymbol(const QString& value) { SetPVString(PropUnitSymbol, value); }
    TWClass_Line* Line() const;
    TWClass_Font* Font() const;

    // The section's EPSG code, set by the section in automatic unit mode.
    int32_t SectionEPSG = 0;
};
