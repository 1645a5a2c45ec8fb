#pragma once

#include "foundation/util/TW_Geometry.h"

#include <QPoint>

#include <array>
#include <cstdint>

class TSVO_SamplePics;

// Where the symbol box of a sample of draw type 8 stands against its interval.
enum class TSampleSymbolPosition : uint8_t
{
    dsmpsp_center,
    dsmpsp_top,
    dsmpsp_bottom,
};

// The settings of a sample column that its geometry depends on.
struct TSampleColumnShape
{
    int32_t XPos = 0;
    int32_t XWide = 200;
    bool TableMode = false;
    bool DrawData = true;
    int32_t RectangleWidth = 20;
    int32_t RectangleHeight = 25;
    bool UseIntervallHeight = false;
    TSampleSymbolPosition SymbolPosition = TSampleSymbolPosition::dsmpsp_center;
};

// The places of one sample of a sample column: the symbol box, the table lines and the ticks, from
// the text cursor after its text (c) and the page places of its top (t) and bottom (b).
class TSampleColumnGeometry
{
public:
    // The right edge of the symbol part: the box width in graphic mode, the column less 20 in
    // table mode.
    static int32_t InnerRight(const TSampleColumnShape& shape);
    // The width a text may take.
    static int32_t WideForText(const TSampleColumnShape& shape);
    // The least height a sample takes: its text, its interval or the box with a gap.
    static int32_t NetHeight(const TSampleColumnShape& shape, int32_t textBlockHigh, int32_t intervalHigh);
    // Whether a sample is drawn on a page: its interval reaches the page and, unless the box is as
    // high as the interval, its bottom lies on it (a sample across a break is drawn below it).
    static bool IsOnPage(const TSampleColumnShape& shape, double hg, double lg, double pageBeg,
                         double pageEnd);
    // The symbol box; false (no box) for a box width of 0 or in table mode.
    static bool Box(const TSampleColumnShape& shape, int32_t drawType, int32_t c, int32_t t, int32_t b,
                    TWRect& box);
    // The height of the table row line: the cursor when the sample ends above it, else its bottom.
    static int32_t RowLine(int32_t c, int32_t b) { return b < c ? c : b; }
    // The depth tick from the text's underline down to the sample's bottom at the edge.
    static std::array<QPoint, 3> DepthTick(const TSampleColumnShape& shape, int32_t c, int32_t b);
    // The total depth of the samples and the largest thickness (of one sample, or from the top of the
    // one before); both 0 without samples.
    static void GetSumAndMae(const TSVO_SamplePics& pictures, double& sumM, double& maecht);
};
