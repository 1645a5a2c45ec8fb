#pragma once

#include "graphics/elements/text/TWO_ChartTypeSource.h"

#include <QString>

#include <cstdint>
#include <span>

class TWClass_TextDrawOption;
class TWO_System;
class TWClass_ValueAxisParams;

// Whether a text option of a chart template is switched on (none counts as off).
bool ChartTextDraws(const TWClass_TextDrawOption* option);
// The height and width of a text in page units, in the font of a text option; 0 x 0 without one.
void ChartPageTextSize(const TWClass_TextDrawOption* option, const TWO_System& page, const QString& text,
                       int32_t& height, int32_t& width);
// The label of a value on an axis: the axis' decimals, thousands separators when asked for,
// trailing zeros of the fraction dropped with CutDec. Numbers on a page always use the point.
QString AxisValueText(double value, const TWClass_ValueAxisParams& axis);

// The fixed backgrounds of the hydrochemical diagrams (triangle, Piper, Durov, genesis) as data, in
// the chart world of their type (y grows upwards): families of division lines at every tenth, the
// contour lines and the label and name texts. The chart element walks them when it draws.

// A family of division lines: for k = 0.1 ... 0.9 the line from (X0 + XK k, Y0 + YK k) to
// (X1 + X1K k, Y1 + Y1K k).
struct TChartDivisionFamily
{
    double X0, XK, Y0, YK;
    double X1, X1K, Y1, Y1K;
};

struct TChartSegment
{
    double X1, Y1, X2, Y2;
};

// A fixed text, the point of its box given by the alignment word (0 top-left, 2 top-right,
// 6 top-centre, 8 bottom-left, 10 bottom-right, 14 bottom-centre) on the position.
struct TChartTemplateText
{
    const char* Text;
    double X, Y;
    uint16_t Align;
};

struct TChartDiagramTemplate
{
    std::span<const TChartDivisionFamily> Families;
    std::span<const TChartSegment> Contour;
    // The corner names; the triangle takes its names from its edges instead.
    std::span<const TChartTemplateText> Parameters;
    std::span<const TChartTemplateText> Labels;
};

// The template of a diagram type; none for the other chart types.
const TChartDiagramTemplate* ChartDiagramTemplate(TCTO_DiagrammTyp type);

// The division line of a family at the step (1 to 9 for k = 0.1 to 0.9).
TChartSegment ChartDivisionLine(const TChartDivisionFamily& family, int step);

// The triangle's edge titles: positions and alignments of the left, upper and right edge.
extern const TChartTemplateText ChartTriangleEdgeTitles[3];
