/*
 * Works out where the water levels of one page stand before anything is painted. Compute goes over
 * the pictures twice: first it places the levels by depth, moves them down where their texts would
 * meet and collects tag lines, signs and texts in Levels; then, if symbols are drawn, AddMarks
 * fills Marks with arrow heads and connecting lines. Both passes take heights from PlaceOf and
 * columns from ColumnsOf. The results point to the pictures, which must stay alive until the
 * layout has been painted.
 */
#include "logs/elements/TGWaterLayout.h"

#include "foundation/text/Ext_Numbers.h"
#include "logdata/TSVO_GWaterPics.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace TGWaterLayoutDetail {

struct TColumns
{
    int32_t Sign = 0;
    int32_t Arrow = 0;
    int32_t Text = 0;
};

// DrawToLeft is tested first, so DrawTRC changes the columns only when it is set. With XPos 100,
// DrawToLeft and DrawTRC 2, the sign stands at 130, the arrows at 160 and the text at 210.
TColumns ColumnsOf(const TGWaterPage& page)
{
    const int32_t x = page.XPos;
    if (!page.DrawToLeft)
        return {x + 45, x + 90, x + 110};
    if (page.DrawTRC == 2)
        return {x + 30, x + 60, x + 110};
    if (page.DrawTRC == 4)
        return {x + 60, x + 60, x + 90};
    return {x + 15, x + 60, x + 80};
}

QStringList LinesOf(const QString& text)
{
    // The pair \r\n comes first so that it counts as one break, not two. An empty text splits into
    // one empty line, which is removed below, so the result is then an empty list.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(breaks);
    // A closing line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void AppendWithBlank(QString& line, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!line.isEmpty())
        line += u' ';
    line += text;
}

} // namespace TGWaterLayoutDetail

using namespace TGWaterLayoutDetail;

int32_t TGWaterLayout::AutoWidth(int32_t currentWidth, uint8_t drawTRC, int32_t textWidth)
{
    // For DrawTRC 1 and a text 120 wide this is 2 * 15 + 120 + 65 = 215: a column of 200 grows to
    // 215, one of 250 stays.
    const int32_t needed = 2 * SignWidth(drawTRC) + std::max(textWidth, 0) + 65;
    return std::max(currentWidth, needed);
}

int32_t TGWaterLayout::MinElWide(int32_t userWide)
{
    return std::max(userWide == -1 ? 200 : userWide, 50);
}

QString TGWaterLayout::DepthText(double depth, const TGWaterPage& page)
{
    const double own = depth - page.ElevationOffset;
    // With the user's decimal separator, as every other depth text of the log.
    return Ext_FloatToStrFixed(page.AbsoluteDepth ? page.NNHoehe - own : own, page.Decimals);
}

bool TGWaterLayout::PlaceOf(double depth, const TGWaterPage& page, int32_t& y) const
{
    // Both ends of the window count as inside. The negated comparison also refuses a scale that is
    // not a number, and y stays untouched when false is returned.
    if (!std::isfinite(depth) || depth < page.TBeg || depth > page.TEnd || !(page.OutScale > 0.0))
        return false;
    // With YTop 100, TBeg 10 and OutScale 0.01, a depth of 12.5 lands at 100 + 2.5 / 0.01 = 350.
    const double place = page.YTop + (depth - page.TBeg) / page.OutScale;
    // Keeps the cast below within int32_t and leaves room for the offsets added to y later.
    if (!std::isfinite(place) || std::fabs(place) > 1e9)
        return false;
    y = static_cast<int32_t>(std::nearbyint(place));
    return true;
}

void TGWaterLayout::Compute(const TSVO_GWaterPics& pictures, const TGWaterPage& page)
{
    Levels.clear();
    Marks.clear();
    const TColumns columns = ColumnsOf(page);
    const bool drawText = page.DrawDepth || page.DrawData || page.DrawDataExt;
    int32_t runningBottom = page.YPos;
    for (const TSVO_GWaterPic* picture : pictures) {
        TGWaterLevel level;
        level.Picture = picture;
        if (!PlaceOf(picture->LG, page, level.Y))
            continue;
        level.TrueY = level.Y;
        // A level too close to the one before moves down, while TrueY keeps the place of its
        // depth. With ATextHigh 40 and levels at 100 and 110, the second moves to 140. Kinds 8 and
        // 9 are not moved, yet they set the running bottom for the next level.
        const uint8_t kind = picture->GWType;
        if (kind != 8 && kind != 9 && level.Y - runningBottom < page.ATextHigh)
            level.Y = runningBottom + page.ATextHigh;
        // Tested after the spacing, so a level pushed past the bottom edge is dropped too. It
        // leaves the running bottom as it was.
        if (page.YPos + page.YWide < level.Y)
            continue;
        const int32_t x = page.XPos;
        if (page.DrawTicks && kind != 8) {
            level.HasTag = true;
            const int32_t x1 = kind == 10 ? x + 80 : x;
            const int32_t right = x + page.XWide;
            // The slanted middle part joins the spaced height on the text side to the true depth
            // on the other side, which is the right edge with DrawToLeft and the left one without.
            if (page.DrawToLeft)
                level.Tag = {QPoint(x1, level.Y), QPoint(right - 20, level.Y),
                             QPoint(right - 10, level.TrueY), QPoint(right, level.TrueY)};
            else
                level.Tag = {QPoint(x1, level.TrueY), QPoint(x1 + 10, level.TrueY), QPoint(x1 + 20, level.Y),
                             QPoint(right, level.Y)};
        }
        const int32_t shift = kind == 14 ? 30 : 0;
        level.HasSign = page.DrawSymbol;
        level.SignX = columns.Sign + shift;
        level.TextX = page.DrawSymbol ? columns.Text + shift : x;
        int32_t secondHeight = 0;
        if (drawText && kind != 9) {
            const QStringList lines = LinesOf(picture->Txt);
            if (page.DrawDepth)
                level.Line1 = DepthText(picture->LG, page);
            if (page.DrawData && !lines.isEmpty())
                AppendWithBlank(level.Line1, lines.first().trimmed());
            if (page.DrawData && lines.size() > 1)
                level.Line2 = lines.at(1);
            // The number of lines in Txt decides the place, whether or not DrawData is set: with
            // two or more lines the extended text joins the second, otherwise the first.
            if (page.DrawDataExt && !picture->Txt2.isEmpty())
                AppendWithBlank(lines.size() > 1 ? level.Line2 : level.Line1, picture->Txt2);
            // Calling an empty std::function would throw, and a negative height would let the next
            // level move up into this one.
            if (!level.Line2.isEmpty() && page.SecondLineHeight)
                secondHeight = std::max(page.SecondLineHeight(level.Line2), 0);
        }
        runningBottom = level.Y + secondHeight;
        level.RunningBottom = runningBottom;
        Levels.push_back(level);
    }
    if (page.DrawSymbol)
        AddMarks(pictures, page);
}

void TGWaterLayout::AddMarks(const TSVO_GWaterPics& pictures, const TGWaterPage& page)
{
    const TColumns columns = ColumnsOf(page);
    const bool austrian = page.DrawTRC == 4;
    const int32_t length = austrian ? 15 : 30;
    const int32_t half = austrian ? 10 : 15;
    // Goes over the pictures rather than Levels: marks stand at the true depths, and a level
    // dropped for lack of room still gets its marks.
    for (const TSVO_GWaterPic* picture : pictures) {
        const uint8_t kind = picture->GWType;
        // Kinds 13 and 14 share the default branch below, so a kind added here without its own
        // case would be drawn like them.
        const bool arrows = ((kind == 2 || kind == 3) && page.DrawTRC != 2) || kind == 7 || kind == 11 ||
                            kind == 12 || kind == 13 || kind == 14;
        if (!arrows)
            continue;
        int32_t y = 0;
        const bool hasY = PlaceOf(picture->LG, page, y);
        int32_t p2 = 0;
        const TSVO_GWaterPic* partner = pictures.FindSecondGW(picture);
        const bool hasP2 = partner && PlaceOf(partner->LG, page, p2);
        const auto mark = [&](TGWaterMark::TKind markKind, int32_t at, int32_t to = 0) {
            Marks.push_back({markKind, columns.Arrow, at, to, length, half, picture});
        };
        switch (kind) {
        case 2:
            if (hasY)
                mark(TGWaterMark::DownAt, austrian ? y - 30 : y);
            if (hasY && hasP2) {
                if (austrian) {
                    mark(TGWaterMark::Line, y - 30, p2);
                } else {
                    mark(TGWaterMark::HangingBelow, p2);
                    // The line ends at the tip of the head hanging from p2, one length of 30
                    // lower: with y 500 and p2 300 it runs from 500 to 330.
                    mark(TGWaterMark::Line, y, p2 + 30);
                }
            }
            break;
        case 3:
            if (hasY)
                mark(TGWaterMark::UpAt, y);
            if (hasY && hasP2) {
                if (!austrian)
                    mark(TGWaterMark::StandingOn, p2);
                mark(TGWaterMark::Line, y, p2 - 30);
            }
            break;
        case 7:
            if (austrian) {
                if (hasY && hasP2)
                    mark(TGWaterMark::Line, p2, y - 30);
            } else if (page.DrawTRC == 22) {
                // The partner's side picks the direction: above, the marks are those of kind 2,
                // otherwise those of kind 3. Without a partner on the page a single head pointing
                // down remains.
                const bool above = hasP2 && p2 < y;
                if (hasY)
                    mark(above || !hasP2 ? TGWaterMark::DownAt : TGWaterMark::UpAt, y);
                if (hasY && hasP2) {
                    mark(above ? TGWaterMark::HangingBelow : TGWaterMark::StandingOn, p2);
                    mark(TGWaterMark::Line, y, above ? p2 + 30 : p2 - 30);
                }
            } else if (hasY) {
                // No partner is needed here: two heads 100 apart are joined by a line that starts
                // at the lower tip and ends at the tip of the upper head, 30 below y.
                mark(TGWaterMark::DownAt, y + 100);
                mark(TGWaterMark::HangingBelow, y);
                mark(TGWaterMark::Line, y + 100, y + 30);
            }
            break;
        case 11:
        case 12:
            if (hasY)
                mark(TGWaterMark::DownAt, y);
            if (hasY && hasP2) {
                mark(TGWaterMark::UpAt, p2);
                mark(kind == 11 ? TGWaterMark::Line : TGWaterMark::DottedLine, y, p2);
            }
            break;
        default: // 13, 14
            if (hasY && hasP2)
                mark(TGWaterMark::Line, p2, y - 30);
            break;
        }
    }
}
