#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One main tick of an axis of a measured-curve box: its place (y on the depth axis, x on the value
// axis, in device units), the value it stands for, its label (empty: none drawn) and whether a
// grid line runs through it (never on the box border).
struct TDataSeqMainTick
{
    int32_t Pos = 0;
    double Value = 0.0;
    QString Label;
    bool Grid = false;
};

struct TDataSeqHelpTick
{
    int32_t Pos = 0;
    bool Grid = false;
};

// The depth axis of one box on one page.
struct TDataSeqDepthAxisInput
{
    double PageBegin = 0.0;
    double PageEnd = 0.0;
    // Depth per device unit.
    double VerticalScale = 0.01;
    int32_t Top = 0;
    int32_t Bottom = 0;
    double Step = 1.0;
    uint8_t AnzahlTeil = 0;
    bool UseAnzahlHaupt = false;
    uint8_t AnzahlHaupt = 1;
    // The angle factor of the labels (1 when the graphic corrects the angle itself).
    double AngleFactor = 1.0;
    // Labels as elevations below the reference elevation.
    bool AbsTiefe = false;
    double ReferenceElevation = 0.0;
    bool DrawLabels = true;
    uint8_t Decimals = 1;
    // The height of "8" in the label font: ticks closer to the top get no label.
    int32_t LabelHeight = 0;
};

// The value axis of one box.
struct TDataSeqValueAxisInput
{
    // The calculated range, step and index range of the axis parameters.
    double Start = 0.0;
    double End = 1.0;
    double Step = 1.0;
    int32_t StartCounter = 0;
    int32_t EndCounter = 0;
    bool UseAnzahlHaupt = false;
    int32_t RoundToRange = 0;
    bool LogScale = false;
    double LogMulti = 1.0;
    bool Mirror = false;
    uint8_t AnzahlTeil = 0;
    // Value units (decades on a logarithmic axis) per device unit.
    double ValueScale = 1.0;
    int32_t Left = 0;
    int32_t Right = 0;
    bool DrawLabels = true;
    uint8_t Decimals = 0;
    bool CutDec = false;
    bool UseExponent = false;
};

// The ticks, labels and grid positions of the axes of a measured-curve box, computed before
// anything is painted. Every loop is bounded: a step so small that a page would get more than
// MaxTicks main ticks grows to the range divided by that number.
class TDataSeqAxisTicks
{
public:
    static constexpr int32_t MaxTicks = 10000;

    void ComputeDepth(const TDataSeqDepthAxisInput& input);
    void ComputeValue(const TDataSeqValueAxisInput& input);

    // A value-axis label: scientific with the exponent option, else fixed with the decimals;
    // CutDec removes trailing zeros of the fraction and a bare separator. The user's decimal
    // separator.
    static QString ValueLabel(double value, uint8_t decimals, bool cutDec, bool useExponent);

    // After a computation: the index range walked and the step used.
    int32_t FirstIndex = 0;
    int32_t LastIndex = 0;
    double UsedStep = 0.0;
    // Only the ticks inside the box.
    std::vector<TDataSeqMainTick> Main;
    std::vector<TDataSeqHelpTick> Help;
};
