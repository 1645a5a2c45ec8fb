/*
 * Matches page sizes with a fixed table of papers, in tenths of a millimetre, and turns them into
 * Qt page sizes. Two kinds of lookup share the table: one wants the same size after rounding to
 * whole millimetres, the other the first paper the page fits on. The table stores papers upright,
 * so a landscape page is compared with the sides swapped.
 */
#include "foundation/graphics/Ext_PaperSizes.h"

#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace ExtPaperSizesDetail {

// Width, height, paper id and name. The order matters: the first seven rows grow in size, which
// makes the first fit the smallest. Negative ids mark rows without a system paper id.
constexpr TBorlexPaperSize PaperSizes[PaperSizeCount] = {
    {1480, 2100, 11, u"A5"},       {2100, 2970, 9, u"A4"},        {2970, 4200, 8, u"A3"},
    {4200, 5940, 66, u"A2"},       {5940, 8410, -11, u"A1"},      {8410, 11890, -12, u"A0"},
    {100000, 100000, -1, u"USER"}, {2794, 4318, 3, u"TABLOID"},   {2159, 2794, 1, u"LETTER"},
    {984, 1905, 37, u"MONARCH"},   {1397, 2159, 6, u"STATEMENT"}, {2159, 3556, 5, u"LEGAL"},
    {1841, 2667, 7, u"EXECUTIVE"},
};

// Rows that FindPaperSize chooses from: A5 up to USER.
constexpr int FindableRows = 7;

// The standard page size of a system paper id; an invalid size for ids without one.
QPageSize PageSizeOfPaperId(int32_t id)
{
    if (id <= 0)
        return QPageSize();
    const QPageSize::PageSizeId pageId = QPageSize::id(id);
    if (pageId == QPageSize::Custom)
        return QPageSize();
    return QPageSize(pageId);
}

} // namespace ExtPaperSizesDetail

const TBorlexPaperSize& PaperSizeRow(int index)
{
    using namespace ExtPaperSizesDetail;
    // An index outside the table gives the first or the last row.
    return PaperSizes[std::clamp(index, 0, PaperSizeCount - 1)];
}

int32_t Use_mm(int32_t value)
{
    // The default rounding mode rounds halves to even; x.5 is exact for a whole number / 10.
    return int32_t(std::nearbyint(value / 10.0));
}

// Sizes count as the same within the rounding: 2104 and 2100 both give 210 mm, 2106 gives 211.
bool Ext_SameSizeMM(int32_t w1, int32_t h1, int32_t w2, int32_t h2)
{
    return Use_mm(w1) == Use_mm(w2) && Use_mm(h1) == Use_mm(h2);
}

void Ext_PaperSizeOrientation(int32_t width, int32_t height, int32_t& id, int32_t& orientation)
{
    using namespace ExtPaperSizesDetail;
    // A square page counts as upright. A page of 2970 by 2100 is landscape, matches the swapped A4
    // row and gets id 9.
    orientation = height < width ? 2 : 1;
    id = -1;
    for (const TBorlexPaperSize& row : PaperSizes) {
        const bool same = orientation == 2 ? Ext_SameSizeMM(width, height, row.Height, row.Width)
                                           : Ext_SameSizeMM(width, height, row.Width, row.Height);
        if (same) {
            id = row.Id;
            return;
        }
    }
}

void Ext_PaperSizeOf(int32_t width, int32_t height, int32_t& id, bool& landscape)
{
    int32_t orientation = 1;
    Ext_PaperSizeOrientation(width, height, id, orientation);
    landscape = orientation == 2;
}

void FindPaperSize(int32_t width, int32_t height, int32_t& index, bool& turned)
{
    using namespace ExtPaperSizesDetail;
    index = 0;
    turned = false;
    // A page without a width reports the first row, unturned.
    if (width == 0)
        return;
    // A page of exactly a paper's size fits on that paper.
    for (int i = 0; i < FindableRows; ++i) {
        const TBorlexPaperSize& row = PaperSizes[i];
        if (width <= row.Width && height <= row.Height) {
            index = i;
            return;
        }
        // Upright is tried first on each paper, so a page is turned only when it must be: 2100 by
        // 1480 is too wide for A5 upright but fits it turned.
        if (width <= row.Height && height <= row.Width) {
            index = i;
            turned = true;
            return;
        }
    }
    // One past the rows searched: a side is longer than even USER allows.
    index = 7;
}

bool Ext_PaperDimensionsOf(int32_t id, bool landscape, int32_t& width, int32_t& height)
{
    using namespace ExtPaperSizesDetail;
    // USER has this id in the table, but it also means that no paper matched, so it gives no
    // dimensions. The outputs stay unchanged whenever the result is false.
    if (id == -1)
        return false;
    for (const TBorlexPaperSize& row : PaperSizes) {
        if (row.Id == id) {
            width = landscape ? row.Height : row.Width;
            height = landscape ? row.Width : row.Height;
            return true;
        }
    }
    return false;
}

bool Ext_TakeNewPaperSize(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY, int32_t newPaperSizeX,
                          int32_t newPaperSizeY)
{
    // The result tells the caller whether anything changed.
    if (currentPaperSizeX == newPaperSizeX && currentPaperSizeY == newPaperSizeY)
        return false;
    currentPaperSizeX = newPaperSizeX;
    currentPaperSizeY = newPaperSizeY;
    return true;
}

QPageSize Ext_PaperPageSize(int32_t width, int32_t height, QPageLayout::Orientation& orientation)
{
    using namespace ExtPaperSizesDetail;
    int32_t id = -1;
    int32_t paperOrientation = 1;
    Ext_PaperSizeOrientation(width, height, id, paperOrientation);
    // Papers with negative ids have no standard page here and go on as custom sizes: A1 becomes
    // 594 by 841 mm.
    const QPageSize standard = PageSizeOfPaperId(id);
    if (standard.isValid()) {
        orientation = paperOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
        return standard;
    }
    // The orientation is left as it was when the size is invalid.
    if (width <= 0 || height <= 0)
        return QPageSize();
    // Custom sizes are kept portrait, the longer side upright, and turned by the orientation.
    orientation = paperOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    const double shortSide = std::min(width, height) / 10.0;
    const double longSide = std::max(width, height) / 10.0;
    // An exact match keeps Qt from replacing the size with a standard one that is merely close.
    return QPageSize(QSizeF(shortSide, longSide), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}
