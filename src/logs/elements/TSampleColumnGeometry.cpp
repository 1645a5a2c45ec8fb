/*
 * Turns a column's settings and a sample's page positions into text widths, row heights, the
 * symbol box and tick points. The methods are stateless and depend on the shape passed in, above
 * all on TableMode and UseIntervallHeight, which must be the same for all calls about one sample.
 * GetSumAndMae stands apart, as it works on depths of the whole sample list.
 */
#include "logs/elements/TSampleColumnGeometry.h"

#include "logdata/TSVO_SamplePics.h"

#include <algorithm>
#include <cmath>
#include <limits>

int32_t TSampleColumnGeometry::InnerRight(const TSampleColumnShape& shape)
{
    return shape.TableMode ? shape.XWide - 20 : shape.RectangleWidth;
}

int32_t TSampleColumnGeometry::WideForText(const TSampleColumnShape& shape)
{
    if (shape.TableMode)
        return shape.XWide - 40;
    // With XWide 200, a box width of 20 and DrawData on, 200 - 20 - 40 leaves 140 for the text.
    return shape.XWide - InnerRight(shape) - (shape.DrawData ? 40 : 0);
}

int32_t TSampleColumnGeometry::NetHeight(const TSampleColumnShape& shape, int32_t textBlockHigh,
                                         int32_t intervalHigh)
{
    if (shape.UseIntervallHeight)
        return std::max(textBlockHigh, intervalHigh);
    // The gap of 5 applies only while the box is higher than the text: for a box of 25, a text of
    // 24 gives 30 and a text of 25 gives 25.
    return textBlockHigh < shape.RectangleHeight ? shape.RectangleHeight + 5 : textBlockHigh;
}

bool TSampleColumnGeometry::IsOnPage(const TSampleColumnShape& shape, double hg, double lg, double pageBeg,
                                     double pageEnd)
{
    // Depths that are not finite or run upwards are never drawn; an interval that merely touches
    // the page edge still passes.
    if (!std::isfinite(hg) || !std::isfinite(lg) || lg < pageBeg || hg > pageEnd || lg < hg)
        return false;
    // On a page from 0 to 10 a sample from 8 to 12 is drawn only with UseIntervallHeight.
    return shape.UseIntervallHeight || lg <= pageEnd;
}

bool TSampleColumnGeometry::Box(const TSampleColumnShape& shape, int32_t drawType, int32_t c, int32_t t,
                                int32_t b, TWRect& box)
{
    if (shape.TableMode || shape.RectangleWidth == 0)
        return false;
    box.Left = shape.XPos;
    box.Right = shape.XPos + shape.RectangleWidth;
    if (drawType == 8 && !shape.UseIntervallHeight) {
        const int32_t h = shape.RectangleHeight;
        switch (shape.SymbolPosition) {
        case TSampleSymbolPosition::dsmpsp_top:
            box.Top = t;
            break;
        case TSampleSymbolPosition::dsmpsp_bottom:
            box.Top = b - h;
            break;
        case TSampleSymbolPosition::dsmpsp_center:
            // Both halves are integer divisions: t 100, b 160 and h 25 give 100 + 30 - 12 = 118,
            // and the box ends at 143.
            box.Top = t + (b - t) / 2 - h / 2;
            break;
        }
        box.Bottom = box.Top + h;
        return true;
    }
    // In the other cases the box stands on the text cursor and grows upwards from it.
    box.Bottom = c;
    box.Top = shape.UseIntervallHeight ? c - (b - t) : c - shape.RectangleHeight;
    return true;
}

std::array<QPoint, 3> TSampleColumnGeometry::DepthTick(const TSampleColumnShape& shape, int32_t c, int32_t b)
{
    const int32_t y = RowLine(c, b);
    const int32_t right = shape.XPos + shape.XWide;
    return {QPoint(right - 20, y), QPoint(right - 10, b), QPoint(right, b)};
}

void TSampleColumnGeometry::GetSumAndMae(const TSVO_SamplePics& pictures, double& sumM, double& maecht)
{
    sumM = 0;
    maecht = 0;
    if (pictures.Count() == 0)
        return;
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    const TSVO_SamplePic* previous = nullptr;
    for (const TSVO_SamplePic* picture : pictures) {
        top = std::min(top, picture->HG);
        bottom = std::max(bottom, picture->LG);
        maecht = std::max(maecht, picture->LG - picture->HG);
        // Measured from the previous top, the gap between samples counts too: samples 1-2 and 5-6
        // give 6 - 1 = 5. This depends on the list's order.
        if (previous)
            maecht = std::max(maecht, picture->LG - previous->HG);
        previous = picture;
    }
    sumM = bottom - top;
}
