#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_ScaleBarParams;

// The scale bar of a map in a layout: alternating filled segments whose total is a round length
// of the map, and a label of that length with the map's units.
class TWClass_VEZO_MapScaleBar : public TW_Borlex
{
    BORLEX_CLASS(TWClass_VEZO_MapScaleBar)

    enum : uint8_t
    {
        PropDrawScaleBar = 1,
        PropX1 = 2,
        PropY1 = 3,
        PropScaleBarHeight = 4,
        PropScaleBarParams = 5,
        PropScaleBarWidthPercent = 6,
    };

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 6; }

    bool DrawScaleBar() const { return GetPVBoolean(PropDrawScaleBar); }
    void SetDrawScaleBar(bool draw) { SetPVBoolean(PropDrawScaleBar, draw); }
    int16_t X1() const { return GetPVInt16(PropX1); }
    int16_t Y1() const { return GetPVInt16(PropY1); }
    void SetPosition(int16_t x, int16_t y)
    {
        SetPVInt16(PropX1, x);
        SetPVInt16(PropY1, y);
    }
    int16_t ScaleBarHeight() const { return GetPVInt16(PropScaleBarHeight); }
    int16_t ScaleBarWidthPercent() const { return GetPVInt16(PropScaleBarWidthPercent); }
    void SetScaleBarWidthPercent(int16_t percent) { SetPVInt16(PropScaleBarWidthPercent, percent); }
    TWClass_ScaleBarParams* ScaleBarParams() const;

    // Every digit 1-9 after the first becomes 0 in the general format of the length ("." as
    // separator; an exponent is kept): 123.45 gives 100, 0.0456 gives 0.04, 1.2345E-5 gives 1E-5.
    static double RoundScaleBarLength(double length);

    // The segments and the label for a bar of barWidth layout units on a map rectangle mapWidth
    // wide that shows xMin .. xMax, labelled with mapUnits (the bar's own units when empty),
    // starting at (x1, y1) on the page; appended to the element list through the graphic the bar
    // belongs to (nothing outside one).
    void GetElementList(TW_Borlex& elementList, uint8_t layer, const QString& mapUnits, int32_t barWidth,
                        int32_t mapWidth, double xMin, double xMax, int32_t x1, int32_t y1) const;
};
