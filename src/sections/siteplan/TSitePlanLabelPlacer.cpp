/*
 * Looks for a spot around an object's symbols where the label box, its anchor and the end of its
 * tag line clear the symbols and placed labels of the other objects. Place tries the directions in
 * order at one distance, then moves outwards; DirectionPoint and LabelBox turn a try into geometry
 * and Blocked judges it. The object list is shared with the caller and takes the results, so the
 * order of Place calls settles contested spots. Symbol rectangles must be final before
 * construction, because the grid records them there once.
 */
#include "sections/siteplan/TSitePlanLabelPlacer.h"

#include "foundation/util/TW_Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace TSitePlanLabelPlacerDetail {

// The factors of a direction: the label box relative to its anchor (in label widths and
// heights) and the alignment that puts the text there.
struct TDirectionFactors
{
    // Left, top, right and bottom edge as offsets from the anchor: {-1, -1, 0, 0} puts the box up
    // and to the left of it.
    double F1;
    double F2;
    double F3;
    double F4;
    // Bit 2 alone goes with a box left of the anchor, 2 and 4 together with a centred one, 8 with
    // one above.
    uint16_t Align;
};

// Row p - 1 belongs to direction p and must keep step with the cases of DirectionPoint. Place
// takes the first free direction, so the row order is also the order of preference.
constexpr std::array<TDirectionFactors, 18> DirectionTable{{
    {0, -1, 1, 0, 8},      {-0.5, -1, 0.5, 0, 14}, {0, 0, 1, 1, 0},      {-0.5, 0, 0.5, 1, 6},
    {0, -1, 1, 0, 8},      {0, 0, 1, 1, 0},        {0, -1, 1, 0, 8},     {-0.5, -1, 0.5, 0, 14},
    {-1, -1, 0, 0, 10},    {0, 0, 1, 1, 0},        {-0.5, 0, 0.5, 1, 6}, {-1, 0, 0, 1, 2},
    {-0.5, 0, 0.5, 1, 6},  {-1, 0, 0, 1, 2},       {-0.5, -1, 0.5, 0, 14}, {-1, -1, 0, 0, 10},
    {-1, 0, 0, 1, 2},      {-1, -1, 0, 0, 10},
}};

constexpr int32_t DirectionCount = 18;

bool ContainsPoint(const TWRect& rect, const QPoint& point)
{
    return rect.Left <= point.x() && point.x() < rect.Right && rect.Top <= point.y() && point.y() < rect.Bottom;
}

bool Intersects(const TWRect& a, const TWRect& b)
{
    // Strict, so rectangles that merely touch do not intersect, and an empty one intersects
    // nothing.
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

bool IsEmpty(const TWRect& rect)
{
    return rect.Left >= rect.Right || rect.Top >= rect.Bottom;
}

int32_t FloorDiv(int32_t value, int32_t divisor)
{
    // Integer division would cut -1 / 256 to 0 and merge the cells on both sides of zero; floor
    // gives -1.
    return static_cast<int32_t>(std::floor(double(value) / divisor));
}

int64_t CellKey(int32_t x, int32_t y)
{
    // Without the unsigned cast a negative y would sign-extend over the half that holds x.
    return (static_cast<int64_t>(x) << 32) ^ static_cast<uint32_t>(y);
}

} // namespace TSitePlanLabelPlacerDetail

TSitePlanLabelPlacer::TSitePlanLabelPlacer(std::vector<TSiteLabelObject>& objects,
                                           const TSiteLabelSearch& search, bool useIndex)
    : FObjects(objects), FSearch(search), FUseIndex(useIndex)
{
    using namespace TSitePlanLabelPlacerDetail;
    // One mark per object, so the list must keep its length while the placer is in use.
    FSeen.assign(objects.size(), 0);
    if (!FUseIndex)
        return;
    for (size_t i = 0; i < FObjects.size(); ++i) {
        if (!FObjects[i].InPlan)
            continue;
        IndexRect(FObjects[i].SymbolRect, i);
        if (FObjects[i].TextPlaced)
            IndexRect(FObjects[i].TextRect, i);
    }
}

uint16_t TSitePlanLabelPlacer::DirectionAlign(int32_t direction)
{
    using namespace TSitePlanLabelPlacerDetail;
    return direction >= 1 && direction <= DirectionCount ? DirectionTable[size_t(direction - 1)].Align : 0;
}

QPoint TSitePlanLabelPlacer::DirectionPoint(int32_t direction, const TWRect& symbols, int32_t distance)
{
    using namespace TSitePlanLabelPlacerDetail;
    const int32_t cx = symbols.Left + (symbols.Right - symbols.Left) / 2;
    const int32_t cy = symbols.Top + (symbols.Bottom - symbols.Top) / 2;
    const int32_t right = symbols.Right + distance;
    const int32_t left = symbols.Left - distance;
    const int32_t above = symbols.Top - distance;
    const int32_t below = symbols.Bottom + distance;
    switch (direction) {
    case 1:
    case 2:
        return {right, above};
    case 3:
    case 4:
        return {right, below};
    case 5:
    case 6:
        return {right, cy};
    case 7:
    case 8:
    case 9:
        return {cx, above};
    case 10:
    case 11:
    case 12:
        return {cx, below};
    case 13:
    case 14:
        return {left, below};
    case 15:
    case 16:
        return {left, above};
    // Directions 17 and 18, and also a number outside 1 to 18.
    default:
        return {left, cy};
    }
}

TWRect TSitePlanLabelPlacer::LabelBox(int32_t direction, const QPoint& anchor, int32_t width, int32_t height)
{
    using namespace TSitePlanLabelPlacerDetail;
    const TDirectionFactors& f = DirectionTable[size_t(std::clamp(direction, 1, DirectionCount) - 1)];
    // The + 1 makes right and bottom exclusive: width 40 in direction 8 runs from anchor - 20 to
    // anchor + 21.
    return {anchor.x() + Ext_RoundEven32(width * f.F1), anchor.y() + Ext_RoundEven32(height * f.F2),
            anchor.x() + Ext_RoundEven32(width * f.F3) + 1, anchor.y() + Ext_RoundEven32(height * f.F4) + 1};
}

void TSitePlanLabelPlacer::IndexRect(const TWRect& rect, size_t object)
{
    using namespace TSitePlanLabelPlacerDetail;
    if (IsEmpty(rect))
        return;
    // Right and Bottom are exclusive: 200 to 256 fills cell 0 alone, 200 to 257 cells 0 and 1.
    for (int32_t cx = FloorDiv(rect.Left, FCellSize); cx <= FloorDiv(rect.Right - 1, FCellSize); ++cx)
        for (int32_t cy = FloorDiv(rect.Top, FCellSize); cy <= FloorDiv(rect.Bottom - 1, FCellSize); ++cy)
            FCells[CellKey(cx, cy)].push_back(object);
}

void TSitePlanLabelPlacer::Candidates(const TWRect& area, size_t self, std::vector<size_t>& out)
{
    using namespace TSitePlanLabelPlacerDetail;
    out.clear();
    if (!FUseIndex) {
        for (size_t i = 0; i < FObjects.size(); ++i)
            if (i != self && FObjects[i].InPlan)
                out.push_back(i);
        return;
    }
    // A new stamp outdates the marks of earlier queries without clearing them.
    ++FStamp;
    for (int32_t cx = FloorDiv(area.Left, FCellSize); cx <= FloorDiv(area.Right - 1, FCellSize); ++cx)
        for (int32_t cy = FloorDiv(area.Top, FCellSize); cy <= FloorDiv(area.Bottom - 1, FCellSize); ++cy) {
            const auto found = FCells.find(CellKey(cx, cy));
            if (found == FCells.end())
                continue;
            // A large rectangle, or a symbol beside its label, lists an object several times; it
            // is passed on once.
            for (size_t i : found->second)
                if (i != self && FSeen[i] != FStamp) {
                    FSeen[i] = FStamp;
                    out.push_back(i);
                }
        }
}

bool TSitePlanLabelPlacer::Blocked(size_t self, const QPoint& anchor, const QPoint& lineEnd, const TWRect& box,
                                   bool& drop)
{
    using namespace TSitePlanLabelPlacerDetail;
    // The area that holds the box and both points: whatever can block lies in its cells.
    TWRect area = box;
    for (const QPoint& point : {anchor, lineEnd}) {
        area.Left = std::min(area.Left, point.x());
        area.Top = std::min(area.Top, point.y());
        area.Right = std::max(area.Right, point.x() + 1);
        area.Bottom = std::max(area.Bottom, point.y() + 1);
    }
    std::vector<size_t> candidates;
    Candidates(area, self, candidates);
    bool blocked = false;
    drop = false;
    for (size_t i : candidates) {
        const TSiteLabelObject& other = FObjects[i];
        // A point in a foreign symbol ends the check at once, while a box hit looks on, since a
        // later candidate may still demand the drop. The outcome thus does not depend on the
        // candidates' order.
        if (ContainsPoint(other.SymbolRect, anchor) || ContainsPoint(other.SymbolRect, lineEnd)) {
            drop = true;
            return true;
        }
        if (Intersects(other.SymbolRect, box))
            blocked = true;
        else if (other.TextPlaced && (Intersects(other.TextRect, box) || ContainsPoint(other.TextRect, anchor) ||
                                      ContainsPoint(other.TextRect, lineEnd)))
            blocked = true;
    }
    return blocked;
}

TSiteLabelPlace TSitePlanLabelPlacer::Place(size_t index, bool keepWhenBlocked)
{
    using namespace TSitePlanLabelPlacerDetail;
    TSiteLabelObject& object = FObjects[index];
    TSiteLabelPlace place;
    place.Direction = 1;
    place.Distance = FSearch.FirstDistance;
    if (object.TextWidth == 0 && object.TextHeight == 0) {
        place.Found = true;
    } else {
        std::array<bool, DirectionCount> allowed;
        allowed.fill(true);
        int32_t distance = FSearch.FirstDistance;
        bool anyAllowed = true;
        while (!place.Found && anyAllowed) {
            for (int32_t p = 1; p <= DirectionCount && !place.Found; ++p) {
                if (!allowed[size_t(p - 1)])
                    continue;
                const QPoint anchor = DirectionPoint(p, object.SymbolRect, distance + FSearch.LabelGap);
                const QPoint lineEnd = DirectionPoint(p, object.SymbolRect, FSearch.LineEndDistance);
                const TWRect box = LabelBox(p, anchor, object.TextWidth, object.TextHeight);
                // Right - 1 is the last column of the box. A try outside the map is passed over
                // without giving up the direction.
                if (!FSearch.IgnoreLimit &&
                    (box.Left < FSearch.Map.Left || box.Right - 1 > FSearch.Map.Right ||
                     box.Top < FSearch.Map.Top || box.Bottom - 1 > FSearch.Map.Bottom))
                    continue;
                bool drop = false;
                if (!Blocked(index, anchor, lineEnd, box, drop)) {
                    place.Found = true;
                    place.Direction = p;
                    place.Distance = distance;
                } else if (drop) {
                    // Gives the direction up at greater distances too; the line end, for one, does
                    // not move with the distance.
                    allowed[size_t(p - 1)] = false;
                }
            }
            if (place.Found)
                break;
            // With the defaults the distances run 6, 16 and so on to 146; 156 ends the search.
            distance += FSearch.DistanceStep;
            anyAllowed = distance < FSearch.MaxDistance &&
                         std::find(allowed.begin(), allowed.end(), true) != allowed.end();
        }
    }
    place.TextAlign = DirectionAlign(place.Direction);
    place.Anchor = DirectionPoint(place.Direction, object.SymbolRect, place.Distance + FSearch.LabelGap);
    place.TextRect = LabelBox(place.Direction, place.Anchor, object.TextWidth, object.TextHeight);
    place.LineStart = DirectionPoint(place.Direction, object.SymbolRect, place.Distance);
    place.LineEnd = DirectionPoint(place.Direction, object.SymbolRect, FSearch.LineEndDistance);
    // Written in either case; other labels heed it only once TextPlaced is set.
    object.TextRect = place.TextRect;
    if (place.Found || keepWhenBlocked) {
        object.TextPlaced = true;
        if (FUseIndex)
            IndexRect(object.TextRect, index);
    }
    return place;
}
