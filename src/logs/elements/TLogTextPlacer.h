#pragma once

#include <cstdint>
#include <vector>

class TSVO_UserBreakText;

// Vertical alignment of layer texts.
enum TLogTextAlignment : uint8_t
{
    logta_top = 1,
    logta_centre = 2,
    logta_bottom = 3,
};

// The text cursor of the layer column while it places the texts of one page, in device units.
struct TLogTextCursor
{
    // The current layer's top and bottom y.
    int32_t LayerTop = 0;
    int32_t LayerBottom = 0;
    // The lowest y already taken by texts above.
    int32_t Used = 0;
    // The current block: its height and, after alignment, its top.
    int32_t BlockHigh = 0;
    int32_t BlockTop = 0;

    int32_t BlockBottom() const { return BlockTop + BlockHigh; }
};

// A leader line from the layer boundary at the column (Y1) to its text (Y2); straight when equal.
struct TLogTextTick
{
    int32_t Y1 = 0;
    int32_t Y2 = 0;
};

// Placement of the texts beside the layer column after the element base has aligned a block in its
// layer (CheckTextAlign): the leader lines, which page shows a text, and moving the texts of a paged
// log up when they overflow the log's bottom. Works on numbers only; measuring and painting are the
// caller's.
class TLogTextPlacer
{
public:
    // A block is never lower than a depth text.
    static int32_t BlockHeight(int32_t textHeight, int32_t depthTextHeight);
    // False when the widest line is wider than the room for texts.
    static bool Fits(int32_t widestLine, int32_t wideForText);

    // The data text's leader lines of an aligned block, by alignment; startsAtPageBegin: the layer's visible
    // part starts exactly at the page begin.
    static std::vector<TLogTextTick> DataTicks(const TLogTextCursor& cursor, uint8_t alignment,
                                               bool startsAtPageBegin);

    // Whether a layer's text is drawn on a page. With onlyOnBottom the layer's reference depth
    // (its bottom for bottom alignment, else its top) must lie on the page, unless the whole page is
    // the layer's own (a master without page breaks).
    static bool WantedOnPage(bool onlyOnBottom, uint8_t alignment, double layerTop, double layerBottom,
                             double pageBegin, double pageEnd, bool wholePage);

    // Moves the placed texts of a paged log up while the last one ends below the log bottom:
    // a single text rises at most to minTop; several texts close the lowest free gap first.
    static void ResolveOverflow(std::vector<TSVO_UserBreakText>& entries, int32_t logBottom, int32_t minTop);

    // The text-side y of a placed layer text's leader line.
    static int32_t TickTextY(const TSVO_UserBreakText& entry, int32_t previousBottom);
};
