#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TWClass_DepthScale;

// The page window a depth scale is laid out for: the depths the master shows on the page, where its
// content starts on the page, and the scale of the frame.
struct TLogDepthWindow
{
    double TBeg = 0.0;
    double TEnd = 0.0;
    // Device units from the element's top to the master's content on the page.
    int32_t YPosMaster = 0;
    // Depth per device unit.
    double OutScale = 0.01;
    // The master's page length in depth units (the step per page is taken from it).
    double PageLength = 0.0;
    // The elevation of the frame; 9999 means none.
    double Elevation = 0.0;
    double AngleFactor = 1.0;
    // The pictures are already corrected by the angle: the factor is 1.
    bool UseAngleInGraphic = false;
    // The element's place on the page.
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t XWide = 0;
    int32_t YWide = 0;
    // The master's maximum depth: a page ending there gets an end tick. Negative: none.
    double MaxDepth = -1.0;
};

// One main tick: its index, value, place and label (placed at LabelY, aligned at LabelX).
struct TLogDepthTick
{
    int32_t M = 0;
    double Value = 0.0;
    int32_t Y = 0;
    QString Label;
    int32_t LabelY = 0;
};

// One block of the band between two main ticks: filled for odd indices, else only its inner edge.
struct TLogDepthBlock
{
    int32_t Top = 0;
    int32_t Bottom = 0;
    bool Filled = false;
};

// The ticks, labels and blocks of one page of a depth scale, computed before anything is painted.
// Tick loops are bounded: a step so small that a page would get more than MaxTicks main ticks grows
// to the range divided by that number, and help ticks are thinned to MaxTicks per page.
class TLogDepthTicks
{
public:
    static constexpr int32_t MaxTicks = 10000;
    // The no-elevation value of an object.
    static constexpr double NoElevation = 9999.0;

    // Lays out the page; false (and nothing laid out) when nothing is to be drawn on it.
    bool Compute(const TLogDepthWindow& window, const TWClass_DepthScale& parameters);

    // The label of a value: the decimals of the parameters, the user's decimal separator, a leading
    // "-" for an upward scale.
    static QString LabelOf(double value, const TWClass_DepthScale& parameters);
    // The characters the widest label of all pages takes: 4 when no page shows a label, at most 30.
    // The element is as wide as that many "8" in the label font, the band and 20.
    static int32_t LabelChars(const std::vector<TLogDepthWindow>& pages,
                              const TWClass_DepthScale& parameters);
    // Sets the width from the measured labels; with labels on the left the right edge stays.
    static void PlaceWidth(int32_t labelWidth, const TWClass_DepthScale& parameters, int32_t& xPos,
                           int32_t& xWide);

    // After Compute: the values of the page.
    double UsedFactor = 1.0;
    double UsedStep = 1.0;
    int RoundToRange = 0;
    double StartNN = 0.0;
    double TBeg = 0.0;
    double TEnd = 0.0;
    int32_t YPosMaster = 0;
    int32_t BegM = 0;
    int32_t EndM = 0;
    // Top and bottom of the axis in device units.
    int32_t Yt = 0;
    int32_t Yb = 0;
    // Label height used to move a label off the top edge; set before Compute.
    int32_t ATextHigh = 0;

    std::vector<TLogDepthTick> Ticks;
    std::vector<int32_t> HelpTicks;
    std::vector<TLogDepthBlock> Blocks;
    // The end of the log when the page reaches it; -1 when not.
    int32_t EndTickY = -1;

private:
    double ValueOf(int32_t m, const TLogDepthWindow& window, const TWClass_DepthScale& parameters) const;
    int32_t YOf(double value, const TLogDepthWindow& window, const TWClass_DepthScale& parameters) const;
    // The page parameters; true when nothing is to be drawn.
    bool CalcParams(const TLogDepthWindow& window, const TWClass_DepthScale& parameters);
};
