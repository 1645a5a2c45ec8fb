#pragma once

#include "foundation/util/TW_Geometry.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// What the label search knows of one object of a site plan: its symbols' rectangle on the page,
// the size of its label and, once placed, the label's rectangle.
struct TSiteLabelObject
{
    TWRect SymbolRect;
    int32_t TextWidth = 0;
    int32_t TextHeight = 0;
    TWRect TextRect;
    bool TextPlaced = false;
    bool InPlan = true;
};

// Where the search put a label: the direction (1..18), the distance from the symbols, the label's
// rectangle and anchor, the tag line from near the label to near the symbols, and the text
// alignment that direction asks for.
struct TSiteLabelPlace
{
    bool Found = false;
    int32_t Direction = 1;
    int32_t Distance = 0;
    TWRect TextRect;
    QPoint Anchor;
    QPoint LineStart;
    QPoint LineEnd;
    uint16_t TextAlign = 0;
};

// The limits of the search: the map rectangle a label must stay in (unless ignoreLimit), the
// first and greatest distance and its growth per pass, how far outside the symbols the tag line
// ends, and how much further out the label stands than the tag line begins.
struct TSiteLabelSearch
{
    TWRect Map;
    bool IgnoreLimit = false;
    int32_t FirstDistance = 6;
    int32_t MaxDistance = 150;
    int32_t DistanceStep = 10;
    int32_t LineEndDistance = 15;
    int32_t LabelGap = 5;
};

// Finds for each object a free place for its label around its symbols, trying 18 directions at
// growing distances; objects placed earlier claim their places first. Blocking symbols and placed
// labels are looked up in a uniform grid of cells, so that one placement looks only at its
// neighbours; the answers equal those of testing every object (useIndex false does that).
class TSitePlanLabelPlacer
{
public:
    TSitePlanLabelPlacer(std::vector<TSiteLabelObject>& objects, const TSiteLabelSearch& search,
                         bool useIndex = true);

    // Places the label of the object and writes the label's rectangle into its TextRect. Without
    // a free place the answer is direction 1 at the first distance, not found. A found place, or
    // with keepWhenBlocked any place, marks the label placed: later labels keep clear of it.
    TSiteLabelPlace Place(size_t index, bool keepWhenBlocked = false);

    // The text alignment value of a direction (1..18).
    static uint16_t DirectionAlign(int32_t direction);
    // The label's rectangle for direction and anchor.
    static TWRect LabelBox(int32_t direction, const QPoint& anchor, int32_t width, int32_t height);
    // The point at distance d from the symbol rectangle in the direction.
    static QPoint DirectionPoint(int32_t direction, const TWRect& symbols, int32_t distance);

private:
    // The objects (other than self) whose symbols or placed labels may touch the rectangle.
    void Candidates(const TWRect& area, size_t self, std::vector<size_t>& out);
    void IndexRect(const TWRect& rect, size_t object);
    bool Blocked(size_t self, const QPoint& anchor, const QPoint& lineEnd, const TWRect& box, bool& drop);

    std::vector<TSiteLabelObject>& FObjects;
    TSiteLabelSearch FSearch;
    bool FUseIndex;
    int32_t FCellSize = 256;
    std::unordered_map<int64_t, std::vector<size_t>> FCells;
    std::vector<uint32_t> FSeen;
    uint32_t FStamp = 0;
};
