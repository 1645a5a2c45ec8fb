#pragma once

#include "documents/IBorlexVEZOMapLayout.h"

// The placement answers of a map-layout element of the tests, as plain fields; a fake element
// derives from it (and from TW_Borlex) and adds the layout extras it needs.
class TVEZOMapLayoutAnswers : public IBorlexVEZOMapLayout
{
public:
    bool DrawScalebar() const override { return AnswerDrawScalebar; }
    bool DrawNorthArrow() const override { return AnswerDrawNorthArrow; }
    int32_t ScalebarX() const override { return AnswerScalebarX; }
    int32_t ScalebarY() const override { return AnswerScalebarY; }
    double ScalebarWidthPercent() const override { return AnswerScalebarWidthPercent; }
    bool DrawLegend() const override { return AnswerDrawLegend; }
    int32_t LegendX() const override { return AnswerLegendX; }
    int32_t LegendY() const override { return AnswerLegendY; }
    int32_t LegendXWide() const override { return AnswerLegendXWide; }
    bool UseUserExtent() const override { return AnswerUseUserExtent; }
    bool UseUserCenter() const override { return AnswerUseUserCenter; }
    TWO_Extent UserExtent() const override { return AnswerUserExtent; }
    TWO_Extent UserCenter() const override { return AnswerUserCenter; }
    bool RoundMapLimits() const override { return AnswerRoundMapLimits; }
    double RoundStep() const override { return AnswerRoundStep; }

    bool AnswerDrawScalebar = false;
    bool AnswerDrawNorthArrow = false;
    int32_t AnswerScalebarX = 0;
    int32_t AnswerScalebarY = 0;
    double AnswerScalebarWidthPercent = 0;
    bool AnswerDrawLegend = false;
    int32_t AnswerLegendX = 0;
    int32_t AnswerLegendY = 0;
    int32_t AnswerLegendXWide = 0;
    bool AnswerUseUserExtent = false;
    bool AnswerUseUserCenter = false;
    TWO_Extent AnswerUserExtent;
    TWO_Extent AnswerUserCenter;
    bool AnswerRoundMapLimits = true;
    double AnswerRoundStep = 1000;
};
