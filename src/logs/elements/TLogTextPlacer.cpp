/*
 * Works out leader lines, page choice and vertical shifts for texts beside a layer column from
 * plain numbers, keeping no state between calls. DataTicks expects a cursor whose block is already
 * aligned, because it reads BlockTop and BlockBottom as final. ResolveOverflow changes the entries
 * in place and needs them ordered from top to bottom, since it compares each one with its
 * predecessor.
 */
#include "logs/elements/TLogTextPlacer.h"

#include "logdata/TSVO_LayerTexts.h"

#include <algorithm>

int32_t TLogTextPlacer::BlockHeight(int32_t textHeight, int32_t depthTextHeight)
{
    return std::max(textHeight, depthTextHeight);
}

bool TLogTextPlacer::Fits(int32_t widestLine, int32_t wideForText)
{
    // A widest line of 0 or less counts as fitting, even when no room is left at all.
    return widestLine <= 0 || wideForText >= widestLine;
}

std::vector<TLogTextTick> TLogTextPlacer::DataTicks(const TLogTextCursor& cursor, uint8_t alignment,
                                                    bool startsAtPageBegin)
{
    switch (alignment) {
    case logta_centre: {
        std::vector<TLogTextTick> ticks;
        if (startsAtPageBegin)
            ticks.push_back({cursor.LayerTop, cursor.LayerTop});
        // When texts above already reach past this layer, the line slants to the block's bottom:
        // LayerBottom 100, Used 120, BlockTop 120 and BlockHigh 30 give a tick from 100 to 150.
        if (cursor.LayerBottom < cursor.Used)
            ticks.push_back({cursor.LayerBottom, cursor.BlockBottom()});
        else
            ticks.push_back({cursor.LayerBottom, cursor.LayerBottom});
        return ticks;
    }
    case logta_bottom:
        return {{cursor.LayerBottom, cursor.BlockBottom()}};
    default:
        return {{cursor.LayerTop, cursor.BlockTop}};
    }
}

bool TLogTextPlacer::WantedOnPage(bool onlyOnBottom, uint8_t alignment, double layerTop, double layerBottom,
                                  double pageBegin, double pageEnd, bool wholePage)
{
    if (!onlyOnBottom || wholePage)
        return true;
    const double reference = alignment == logta_bottom ? layerBottom : layerTop;
    // Both ends are inclusive, so a reference depth exactly on a page break belongs to both pages.
    return pageBegin <= reference && reference <= pageEnd;
}

void TLogTextPlacer::ResolveOverflow(std::vector<TSVO_UserBreakText>& entries, int32_t logBottom,
                                     int32_t minTop)
{
    if (entries.empty())
        return;
    const auto moveUp = [&entries](size_t from, int32_t by) {
        for (size_t i = from; i < entries.size(); ++i) {
            entries[i].MainTop -= by;
            entries[i].MainBottom -= by;
        }
    };
    if (entries.size() == 1) {
        TSVO_UserBreakText& only = entries.front();
        // The rise is limited by the room above and by the overflow: MainTop 50, MainBottom 130,
        // minTop 40 and logBottom 100 give 10, so the text still ends at 120. The outer max keeps
        // a text already above minTop from moving down.
        if (only.MainBottom > logBottom)
            moveUp(0, std::max(0, std::min(only.MainTop - minTop, only.MainBottom - logBottom)));
        return;
    }
    // Every pass closes one gap completely or brings the last text onto the log bottom, so the loop
    // ends after at most one pass per text.
    while (entries.back().MainBottom > logBottom) {
        size_t gapAt = entries.size();
        int32_t gap = 0;
        for (size_t i = entries.size(); i-- > 0;) {
            const int32_t above = i == 0 ? minTop : entries[i - 1].MainBottom;
            if (entries[i].MainTop > above) {
                gapAt = i;
                gap = entries[i].MainTop - above;
                break;
            }
        }
        // Without a gap the texts are packed up to minTop, and the rest of the overflow stays.
        if (gapAt == entries.size())
            return;
        // Everything from the gap down moves together, so closed gaps stay closed. Texts at 10-30,
        // 50-70 and 70-110 with logBottom 100 have a gap of 20 but move by 10 only, to 40-60 and
        // 60-100.
        moveUp(gapAt, std::min(gap, entries.back().MainBottom - logBottom));
    }
}

int32_t TLogTextPlacer::TickTextY(const TSVO_UserBreakText& entry, int32_t previousBottom)
{
    return std::max(std::min(entry.RealTop, entry.MainTop), previousBottom);
}
