/*
 * Turns a well column's geometry and one page's depth window into rectangles, label rows and text
 * boxes in page units. The constructor settles the scale FS and the borehole factor FF; the axis
 * and width helpers work from these two. Compute then clears the result vectors and refills them,
 * so one object can serve several pages but holds only the last one laid out. Depths pass through
 * PlaceOf and RowsOf, which refuse what lies off the page. The page counts are static and need no
 * layout object.
 */
#include "logs/elements/TWellLayout.h"

#include "foundation/util/TW_Math.h"
#include "graphics/elements/layouts/TFlexPages.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"

#include <algorithm>
#include <cmath>

namespace TWellLayoutDetail {

// A BoreHolePercent of -150 would give a factor of -0.5; it becomes 0.01, so FS and the widened
// half widths keep their sign.
constexpr double WellLeastFactor = 0.01;
// Parts reaching further than this beside the element are cut there: nothing of them would be
// seen, and shapes that repeat marks across their width stay bounded.
constexpr int32_t WellFarOutside = 30000;
// Compute visits the orders 1 to 7, so a part whose DrawOrder lies outside that range never
// reaches Parts.
constexpr int32_t WellDrawOrders = 7;

// The comparisons are strict, so intervals that merely touch do not overlap: 0 to 5 and 5 to 8
// fail on 5 < 5. Each top is expected above its bottom, since nothing is swapped here as it is in
// RowsOf.
bool WellDepthsOverlap(double top1, double bottom1, double top2, double bottom2)
{
    return top1 < bottom2 && top2 < bottom1;
}

} // namespace TWellLayoutDetail

using namespace TWellLayoutDetail;

int32_t TWellLayout::Units(double value)
{
    // NaN would pass through the clamp unchanged, so it has to be caught before the conversion to
    // an integer. Rounding then gives 2 for 2.5 and 4 for 3.5.
    if (!std::isfinite(value))
        return 0;
    return Ext_RoundEven32(std::clamp(value, -1e9, 1e9));
}

TWellLayout::TWellLayout(const TWellGeometry& geometry) : FGeometry(geometry)
{
    // A percent of 20 gives a factor of 1.2. With a widest diameter of 400 and a constant width of
    // 100, FS becomes 400 * 1.2 / 100 = 4.8 below.
    FF = std::max(geometry.BoreHolePercent / 100.0 + 1, WellLeastFactor);
    const double widest = std::max(geometry.ASBMaxDum, 0);
    FS = geometry.Scale / 10.0;
    if (geometry.UseConstantWide)
        FS = geometry.ConstantWide > 0 ? widest * FF / geometry.ConstantWide : 0.0;
    // The 10-unit width rule instead of a division by 0.
    if (!(FS > 0) || !std::isfinite(FS))
        FS = widest * FF / 10;
    // Reached when the widest diameter is 0 or below, where the width rule yields 0 as well. FS
    // must end up positive because the helpers divide by it.
    if (!(FS > 0) || !std::isfinite(FS))
        FS = 1.0;
}

int32_t TWellLayout::ColumnWidth() const
{
    // Returned directly, so the constant width also holds when ASBMaxDum is 0 and the formula
    // below would give 0.
    if (FGeometry.UseConstantWide && FGeometry.ConstantWide > 0)
        return FGeometry.ConstantWide;
    return Units(FF * std::max(FGeometry.ASBMaxDum, 0) / FS);
}

int32_t TWellLayout::Axis() const
{
    // The full width is halved before rounding, so it is rounded once. With 400 * 1.2 / 4.8 / 2 =
    // 50 and a BasePX of 150 the axis lies at 200.
    return Ext_AddSaturated32(FGeometry.BasePX, Units(std::max(FGeometry.ASBMaxDum, 0) * FF / FS / 2));
}

int32_t TWellLayout::PipeAxis(int32_t i, double d) const
{
    // Strings stand evenly spaced in millimetres and are scaled afterwards. A spacing of 100, a
    // start of 50 and an FS of 2 put string 3 at (200 + 50) / 2 = 125 units beyond BasePX.
    if (FGeometry.AutoOffsets)
        return Ext_AddSaturated32(
            FGeometry.BasePX,
            Units((d + double(FGeometry.ASBRohrAbst) * (i - 1) + FGeometry.ASBRohrBeg) / FS));
    // Numbers outside 1 to 8 share the ninth slot, which keeps the array index in range. These
    // offsets are already page units counted from Axis, so only d is divided by FS.
    const int32_t index = i >= 1 && i <= 8 ? i : 9;
    return Ext_AddSaturated32(Ext_AddSaturated32(FGeometry.PiezometerOffsets[size_t(index - 1)], Axis()),
                              Units(d / FS));
}

int32_t TWellLayout::HalfWidth(double diameter, bool widened) const
{
    // Edges are set at the axis minus and plus this rounded half. A diameter of 125 at an FS of 10
    // gives 6.25, so 6, and a rectangle 12 units wide.
    return Units(diameter * (widened ? FF : 1.0) / 2 / FS);
}

int32_t TWellLayout::MinElWide(int32_t columnWidth, bool dataTexts)
{
    // A column 100 wide asks for 250, raised to 400, or for 750 with data texts.
    const int32_t wide = Ext_AddSaturated32(columnWidth, dataTexts ? 650 : 150);
    return std::max(wide, 400);
}

bool TWellLayout::PageCount(double length, double outScale, int32_t yWideForUse, int32_t& pages,
                            uint8_t& error)
{
    pages = 0;
    error = 0;
    // The division below is by yWideForUse - 1, so a height of 1 must be refused. The negated
    // comparison rejects a NaN scale too.
    if (yWideForUse < 2 || !(outScale > 0)) {
        error = 2;
        return false;
    }
    // A length of 25 at 0.01 gives 2500 units; with a height of 1001 that is 2500 / 1000, cut to
    // 2, plus 1: three pages. A length of 20 also gives three, since an exact multiple still adds
    // a page.
    const double n = std::nearbyint(length / outScale);
    if (!std::isfinite(n)) {
        error = 4;
        return false;
    }
    // (n ÷ (h - 1)) + 1 with n kept where the division stays exact.
    const double count = std::trunc(std::max(n, 0.0) / (yWideForUse - 1)) + 1;
    // Compared while still a double, because converting a value too large for int32_t is
    // undefined.
    if (count > TFlexPages::MaxPageCount) {
        error = 4;
        return false;
    }
    pages = int32_t(count);
    return true;
}

bool TWellLayout::PageCountUserBreak(double length, double userBreakBy, int32_t& pages, uint8_t& error)
{
    pages = 0;
    error = 0;
    const double count = std::ceil(length / userBreakBy);
    // Written as a negation so that NaN, as from 0 / 0, fails together with infinity and counts
    // that are too large.
    if (!(count <= TFlexPages::MaxPageCount)) {
        error = 4;
        return false;
    }
    // A length of 0 still takes one page. Unlike PageCount, an exact multiple adds none: 20 in
    // steps of 10 is two pages.
    pages = std::max(1, int32_t(count));
    return true;
}

bool TWellLayout::PlaceOf(double depth, const TWellPage& page, int32_t& y) const
{
    // Both ends are inclusive, so a depth on the border of two pages is placed on each. On false,
    // y keeps the caller's value.
    if (!std::isfinite(depth) || depth < page.TBeg || depth > page.TEnd || !(page.OutScale > 0))
        return false;
    y = Ext_AddSaturated32(page.YTop, Units((depth - page.TBeg) / page.OutScale));
    return true;
}

bool TWellLayout::RowsOf(double top, double bottom, const TWellPage& page, int32_t& t, int32_t& b) const
{
    if (!std::isfinite(top) || !std::isfinite(bottom))
        return false;
    if (bottom < top)
        std::swap(top, bottom);
    // A mark without height belongs to the page it lies on; an interval to the pages it reaches into.
    const bool onPage =
        top == bottom ? top >= page.TBeg && top <= page.TEnd : top < page.TEnd && bottom > page.TBeg;
    // An interval from 0 to 10 is therefore absent from a page that starts at 10, while a mark
    // exactly at 10 is kept.
    if (!onPage)
        return false;
    PlaceOf(std::max(top, page.TBeg), page, t);
    PlaceOf(std::min(bottom, page.TEnd), page, b);
    // Keeps thin layers visible: 0.004 of depth at 0.01 per unit can round to no rows and gets
    // one.
    if (b <= t)
        b = t + 1;
    return true;
}

TWRect TWellLayout::PipeRect(const TSVO_WellPic& part, const TWellPage& page, int32_t t, int32_t b) const
{
    // PipeAxis is relative to the element, so XPos is added here. Pipes keep their own diameter;
    // the borehole factor is not applied to them.
    const int32_t axis = Ext_AddSaturated32(page.XPos, PipeAxis(part.Folge, 0));
    const int32_t half = HalfWidth(part.Dum, false);
    TWRect rect{Ext_SubSaturated32(axis, half), t, Ext_AddSaturated32(axis, half), b};
    return rect;
}

int32_t TWellLayout::LeaderStart(const TSVO_WellTextPic& text, const TWellPage& page) const
{
    // The meaning of FolgDum depends on Align: a diameter for 0, a pipe string number otherwise.
    // The value -1 stands for no such reference with Align 0 and 1. The result is relative to
    // XPos, which Compute adds.
    switch (text.Align) {
    case 0:
        return text.FolgDum == -1 ? Ext_AddSaturated32(page.InnerRight, 10)
                                  : Ext_AddSaturated32(Axis(), HalfWidth(text.FolgDum, true));
    case 1:
        return text.FolgDum == -1 ? Axis() : PipeAxis(text.FolgDum, 0);
    default:
        return PipeAxis(text.FolgDum, text.HalfDum);
    }
}

void TWellLayout::Compute(const TSVO_BackFillPics* backfill, const TSVO_WellPics* special,
                          const TSVO_WellPics* pipes, const TSVO_WellDepthPics* depths,
                          const TSVO_WellTextPics* texts, const TWellPage& page)
{
    Backfill.clear();
    Parts.clear();
    DepthLabels.clear();
    Texts.clear();
    const int32_t leftmost = Ext_SubSaturated32(page.XPos, WellFarOutside);
    const int32_t rightmost = Ext_AddSaturated32(Ext_AddSaturated32(page.XPos, page.XWide), WellFarOutside);
    // Both edges are clamped to the same range, so a rectangle wholly beyond it collapses to zero
    // width.
    const auto bounded = [leftmost, rightmost](TWRect rect) {
        rect.Left = std::clamp(rect.Left, leftmost, rightmost);
        rect.Right = std::clamp(rect.Right, leftmost, rightmost);
        return rect;
    };
    const int32_t axis = Ext_AddSaturated32(page.XPos, Axis());

    if (backfill) {
        // The pointers are copied so that sorting leaves the caller's list in its order. The
        // stable sort keeps sections of equal diameter in list order.
        std::vector<const TSVO_BackFillPic*> order(backfill->begin(), backfill->end());
        if (page.BackfillOwnDiameters)
            std::stable_sort(
                order.begin(), order.end(),
                [](const TSVO_BackFillPic* a, const TSVO_BackFillPic* b) { return a->Dum > b->Dum; });
        for (const TSVO_BackFillPic* section : order) {
            int32_t t = 0;
            int32_t b = 0;
            if (section->DrawElType != svowpdt_draw || !RowsOf(section->HG, section->LG, page, t, b))
                continue;
            // Starts with no width on the axis and stays so when the section has no diameter and
            // no pipe stands beside it.
            TWRect rect{axis, t, axis, b};
            if (section->Dum != 0) {
                const int32_t half = HalfWidth(section->Dum, true);
                rect.Left = Ext_SubSaturated32(axis, half);
                rect.Right = Ext_AddSaturated32(axis, half);
            } else if (pipes) {
                // The section spans the pipes beside it, 10 units wider on each side.
                bool any = false;
                for (const TSVO_WellPic* part : *pipes) {
                    // The full depths are compared, not the part on this page, so a pipe that
                    // meets the section only on another page still widens it here.
                    if (part->Dum <= 0 || !WellDepthsOverlap(part->HG, part->LG, section->HG, section->LG))
                        continue;
                    const TWRect pipe = PipeRect(*part, page, t, b);
                    // The first pipe replaces the axis position; otherwise pipes standing on one
                    // side would stretch the section to the axis. Pipes at 100 to 120 and 160 to
                    // 180 give 90 to 190 after the margin.
                    rect.Left = any ? std::min(rect.Left, pipe.Left) : pipe.Left;
                    rect.Right = any ? std::max(rect.Right, pipe.Right) : pipe.Right;
                    any = true;
                }
                if (any) {
                    rect.Left = Ext_AddSaturated32(rect.Left, -10);
                    rect.Right = Ext_AddSaturated32(rect.Right, 10);
                }
            }
            Backfill.push_back({section, bounded(rect)});
        }
    }

    // Parts are collected by ascending DrawOrder, within one order special parts before pipes, and
    // within one list in list order.
    for (int32_t order = 1; order <= WellDrawOrders; ++order) {
        for (const bool isSpecial : {true, false}) {
            const TSVO_WellPics* list = isSpecial ? special : pipes;
            if (!list)
                continue;
            for (const TSVO_WellPic* part : *list) {
                int32_t t = 0;
                int32_t b = 0;
                if (part->DrawOrder != order || part->DrawElType != svowpdt_draw ||
                    !RowsOf(part->HG, part->LG, page, t, b))
                    continue;
                TWRect rect;
                if (isSpecial) {
                    const int32_t half = HalfWidth(part->Dum, true);
                    rect = {Ext_SubSaturated32(axis, half), t, Ext_AddSaturated32(axis, half), b};
                } else {
                    rect = PipeRect(*part, page, t, b);
                }
                // Gives a part whose diameter rounds to nothing a width of one unit.
                if (rect.Right <= rect.Left)
                    rect.Right = rect.Left + 1;
                Parts.push_back({part, bounded(rect), isSpecial});
            }
        }
    }

    if (page.DrawDepth && depths) {
        int32_t cursor = page.TextBegin;
        for (const double depth : *depths) {
            int32_t y = 0;
            if (depth < -9998 || !PlaceOf(depth, page, y))
                continue;
            TWellDepthLabel label;
            label.Depth = depth;
            label.Y = y;
            // Each label stands at least one line below the one before. Rows 100, 105 and 200 with
            // a line height of 20 and a TextBegin of 0 give 100, 120 and 200.
            label.LabelY = std::max(y, Ext_AddSaturated32(cursor, page.LineHigh));
            cursor = label.LabelY;
            // A label below the element stays in the list, merely marked, so its Y remains
            // available.
            label.Written = !(page.Screen && label.LabelY > Ext_AddSaturated32(page.YPos, page.YWide));
            DepthLabels.push_back(label);
        }
    }

    // Set before the early return, so the box edges are current even when no texts are laid out.
    TextX1 = Ext_AddSaturated32(Ext_AddSaturated32(page.XPos, page.InnerRight), 70);
    TextX2 = Ext_AddSaturated32(Ext_AddSaturated32(page.XPos, page.XWide), -50);
    if (!page.DrawData || !texts || TextX2 <= TextX1)
        return;
    const int32_t width = TextX2 - TextX1;
    const int32_t bottom = Ext_AddSaturated32(page.YPos, page.YWide);
    int32_t cursor = page.TextBegin;
    for (const TSVO_WellTextPic* text : *texts) {
        int32_t y = 0;
        if (text->DrawElType != svowpdt_draw || text->Beschrift.isEmpty() || !PlaceOf(text->Teufe, page, y))
            continue;
        const int32_t h = page.TextHeight ? std::max(page.TextHeight(text->Beschrift, width), 0) : 0;
        // The cursor does not move for a dropped text, so the later ones are dropped as well. A
        // text that starts above the bottom and runs past it is kept.
        if (page.Screen && cursor > bottom)
            continue;
        // The box ends on its depth row unless the text before is in the way. With rows 100 and
        // 110, heights of 40 and a TextBegin of 0, the boxes run from 60 to 100 and from 100 to
        // 140.
        const int32_t top = std::max(Ext_SubSaturated32(y, h), cursor);
        const int32_t end = Ext_AddSaturated32(top, h);
        cursor = end;
        TWellTextPlace place;
        place.Picture = text;
        place.Box = {TextX1, top, TextX2, end};
        const int32_t u = Ext_AddSaturated32(page.XPos, LeaderStart(*text, page));
        const int32_t inner = Ext_AddSaturated32(page.XPos, page.InnerRight);
        // The leader runs level at the depth row, slants within 10 units to the lower edge of the
        // box, and follows that edge to the box's left corner.
        place.Leader = {QPoint(u, y), QPoint(Ext_AddSaturated32(inner, 30), y),
                        QPoint(Ext_AddSaturated32(inner, 40), end), QPoint(TextX1, end)};
        place.Marker = text->DrawMurmel;
        Texts.push_back(place);
    }
}
