#pragma once

#include "sections/siteplan/TSitePlanGeometry.h"

#include <QString>

#include <cstdint>
#include <vector>

// What a map frame draws, as plain lines and texts in page units: border lines, grid lines and
// ticks, and the grid labels with their alignment and angle (tenths of a degree).
struct TSitePlanFrameLine
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    bool Border = false; // drawn with the border pen, else with the grid pen
};

struct TSitePlanFrameText
{
    int32_t X = 0;
    int32_t Y = 0;
    QString Text;
    uint16_t Align = 0;
    int32_t FontAngle = 0;
};

// The settings of a frame that decide its lines and labels.
struct TSitePlanFrameStyle
{
    bool TopBorder = true;
    bool BottomBorder = true;
    bool LeftBorder = true;
    bool RightBorder = true;
    bool HorizontalGrid = true;
    bool VerticalGrid = true;
    double GridStep = 1000;
    bool UseStepCount = false;
    int32_t StepCount = 5;
    int32_t TextDecimals = 0;
    bool TopText = true;
    bool TopRotate = false;
    bool BottomText = true;
    bool BottomRotate = false;
    bool LeftText = true;
    bool LeftRotate = false;
    bool RightText = true;
    bool RightRotate = false;
};

// Where the map lies: its limits (coordinate units), scale denominator, coordinate factor and
// hemisphere, its top-left corner and size on the page, and the borders' distance outside it.
struct TSitePlanFrameMap
{
    TSitePlanLimits Limits;
    double MapScale = 0;
    double CoordFactor = 1;
    bool SouthernHemisphere = false;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
};

struct TSitePlanFrameLayout
{
    std::vector<TSitePlanFrameLine> Lines;
    std::vector<TSitePlanFrameText> Texts;

    // The frame's lines and labels; nothing for a scale of 0. A direction with a step of 0 or
    // less, or with 500 lines or more, has no grid and no labels; the borders stay.
    static TSitePlanFrameLayout Build(const TSitePlanFrameStyle& style, const TSitePlanFrameMap& map);
    // The grid step of the style over the limits.
    static double GridStepOf(const TSitePlanFrameStyle& style, const TSitePlanLimits& limits);
};
