#pragma once

#include "foundation/util/TW_Geometry.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TSVO_BackFillPic;
class TSVO_BackFillPics;
class TSVO_WellDepthPics;
class TSVO_WellPic;
class TSVO_WellPics;
class TSVO_WellTextPic;
class TSVO_WellTextPics;

// The horizontal set-up of a well column: its scale, the diameters the picture calculation found
// and where the pipe strings stand. Lengths in page units, diameters in millimetres.
struct TWellGeometry
{
    uint16_t Scale = 10;
    bool UseConstantWide = false;
    uint16_t ConstantWide = 100;
    int16_t BoreHolePercent = 0;
    int32_t ASBMaxDum = 0;
    int32_t ASBRohrAbst = 0;
    int32_t ASBRohrBeg = 0;
    int32_t XPos = 0;
    int32_t BasePX = 150;
    bool AutoOffsets = true;
    std::array<int32_t, 9> PiezometerOffsets{};
};

// What one page of the column is laid out with.
struct TWellPage
{
    // The element in page units.
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t XWide = 0;
    int32_t YWide = 0;
    int32_t InnerRight = 0;
    // The depth window of the page and where its top depth lies on the page.
    double TBeg = 0.0;
    double TEnd = 0.0;
    int32_t YTop = 0;
    // Depth per page unit.
    double OutScale = 0.01;
    // Backfill sections with their own diameters go from the widest to the narrowest.
    bool BackfillOwnDiameters = false;
    // Where the texts start (the element's top, or below the log's base offset).
    int32_t TextBegin = 0;
    int32_t LineHigh = 0;
    bool DrawDepth = true;
    bool DrawData = true;
    // Output to the screen: what lies below the element is not written.
    bool Screen = false;
    // The height of a text written word-wrapped into a box of the width (0: none measured).
    std::function<int32_t(const QString& text, int32_t width)> TextHeight;
};

// A backfill section or a part with its rectangle on the page.
struct TWellBackfillPlace
{
    const TSVO_BackFillPic* Picture = nullptr;
    TWRect Rect;
};

struct TWellPartPlace
{
    const TSVO_WellPic* Picture = nullptr;
    TWRect Rect;
    bool Special = false;
};

// A depth label: the depth, its own place and where its text stands after spacing.
struct TWellDepthLabel
{
    double Depth = 0.0;
    int32_t Y = 0;
    int32_t LabelY = 0;
    bool Written = true;
};

// A data text: the box it is written into and the leader from the column to it.
struct TWellTextPlace
{
    const TSVO_WellTextPic* Picture = nullptr;
    TWRect Box;
    std::array<QPoint, 4> Leader;
    bool Marker = false;
};

// The well column of one page, laid out before it is drawn: the horizontal scale, the axes of the
// column and of its pipe strings, the rectangles of backfill sections and parts in drawing order,
// the depth labels and the data texts with their leaders. Pure: it reads only what it is given.
//
// The scale S (millimetres of diameter per page unit) is Scale / 10, or, with a constant width,
// the widest diameter widened by the borehole factor over that width. Where that is not above 0
// (a scale below 1, a constant width of 0) the column takes a width of 10 units instead of
// dividing by 0. The borehole factor is used at least 0.01: a stored percent below -99 would
// swap the edges of the borehole.
class TWellLayout
{
public:
    explicit TWellLayout(const TWellGeometry& geometry);

    double S() const { return FS; }
    double F() const { return FF; }
    // The inner width of the column: the widened widest diameter at the scale.
    int32_t ColumnWidth() const;
    // The column axis, relative to XPos.
    int32_t Axis() const;
    // The axis of pipe string i (1 to 9) shifted by d millimetres, relative to XPos.
    int32_t PipeAxis(int32_t i, double d) const;
    // Half the width of a diameter, widened by the borehole factor or not.
    int32_t HalfWidth(double diameter, bool widened) const;

    void Compute(const TSVO_BackFillPics* backfill, const TSVO_WellPics* special, const TSVO_WellPics* pipes,
                 const TSVO_WellDepthPics* depths, const TSVO_WellTextPics* texts, const TWellPage& page);

    // The pages a master needs for a depth length at the scale; false with the calculation
    // error (2 no usable page height, 4 beyond the page limit).
    static bool PageCount(double length, double outScale, int32_t yWideForUse, int32_t& pages,
                          uint8_t& error);
    static bool PageCountUserBreak(double length, double userBreakBy, int32_t& pages, uint8_t& error);
    // The width the column asks for: the column and the depth labels, 500 more for data texts,
    // at least 400.
    static int32_t MinElWide(int32_t columnWidth, bool dataTexts);
    // Page units of a value, rounded with halves to even and kept within ±10^9.
    static int32_t Units(double value);

    std::vector<TWellBackfillPlace> Backfill;
    std::vector<TWellPartPlace> Parts;
    std::vector<TWellDepthLabel> DepthLabels;
    std::vector<TWellTextPlace> Texts;
    // The data-text box from x1 to x2; no texts when it has no width.
    int32_t TextX1 = 0;
    int32_t TextX2 = 0;

private:
    bool PlaceOf(double depth, const TWellPage& page, int32_t& y) const;
    // The page rectangle rows of an interval; false when it lies off the page.
    bool RowsOf(double top, double bottom, const TWellPage& page, int32_t& t, int32_t& b) const;
    TWRect PipeRect(const TSVO_WellPic& part, const TWellPage& page, int32_t t, int32_t b) const;
    int32_t LeaderStart(const TSVO_WellTextPic& text, const TWellPage& page) const;

    TWellGeometry FGeometry;
    double FS = 1.0;
    double FF = 1.0;
};
