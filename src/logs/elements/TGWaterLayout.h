#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class TSVO_GWaterPic;
class TSVO_GWaterPics;

// What the groundwater column is laid out with on one page.
struct TGWaterPage
{
    // The element in page units.
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t XWide = 200;
    int32_t YWide = 0;
    // The depth window of the page and where its top depth lies on the page.
    double TBeg = 0.0;
    double TEnd = 0.0;
    int32_t YTop = 0;
    // Depth per page unit.
    double OutScale = 0.01;
    // The least distance between two level texts.
    int32_t ATextHigh = 0;
    // The translation type of the signs.
    uint8_t DrawTRC = 1;
    bool DrawToLeft = true;
    bool DrawTicks = true;
    bool DrawSymbol = true;
    // Text lines: the depth (with decimals, or the elevation), the date, the extended text.
    bool DrawDepth = true;
    bool AbsoluteDepth = false;
    uint8_t Decimals = 2;
    bool DrawData = true;
    bool DrawDataExt = false;
    double NNHoehe = 0.0;
    // Added to a depth before its text is made, so that a shifted object shows its own depths.
    double ElevationOffset = 0.0;
    // The height the second text line takes on the page (0: none measured).
    std::function<int32_t(const QString& line)> SecondLineHeight;
};

// One level as it is drawn: where it stands after spacing, its own depth's place, the tag line,
// the sign and text places and its texts.
struct TGWaterLevel
{
    const TSVO_GWaterPic* Picture = nullptr;
    int32_t Y = 0;
    int32_t TrueY = 0;
    bool HasTag = false;
    std::array<QPoint, 4> Tag;
    bool HasSign = false;
    int32_t SignX = 0;
    int32_t TextX = 0;
    QString Line1;
    QString Line2;
    // The running bottom after the level.
    int32_t RunningBottom = 0;
};

// An arrow head or a connecting line of the second pass.
struct TGWaterMark
{
    enum TKind : uint8_t
    {
        // The tip at Y pointing down, or up.
        DownAt,
        UpAt,
        // Corners at Y, the tip one length below; corners at Y, the tip one length above.
        HangingBelow,
        StandingOn,
        // A vertical line from Y to Y2; Dotted in line style 3.
        Line,
        DottedLine,
    };
    TKind Kind = DownAt;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Y2 = 0;
    int32_t Length = 30;
    int32_t HalfWidth = 15;
    const TSVO_GWaterPic* Picture = nullptr;
};

// The groundwater column of one page, laid out before it is painted: the levels in depth order
// with their spacing, then the arrows and connecting lines.
class TGWaterLayout
{
public:
    void Compute(const TSVO_GWaterPics& pictures, const TGWaterPage& page);

    // The sign size of a translation type.
    static int32_t SignWidth(uint8_t drawTRC) { return drawTRC == 2 ? 30 : 15; }
    static int32_t SignHeight(uint8_t drawTRC) { return drawTRC == 2 ? 20 : 30; }
    // The width the column needs for its texts; it only ever grows to it.
    static int32_t AutoWidth(int32_t currentWidth, uint8_t drawTRC, int32_t textWidth);
    // The minimum width: the requested one, 200 for none (-1), never below 50.
    static int32_t MinElWide(int32_t userWide);
    // The depth text of a level: the depth, or the elevation for absolute depths.
    static QString DepthText(double depth, const TGWaterPage& page);

    std::vector<TGWaterLevel> Levels;
    std::vector<TGWaterMark> Marks;

private:
    // The page place of a depth; false when it lies outside the page's window.
    bool PlaceOf(double depth, const TGWaterPage& page, int32_t& y) const;
    void AddMarks(const TSVO_GWaterPics& pictures, const TGWaterPage& page);
};
