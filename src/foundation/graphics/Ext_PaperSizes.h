#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <cstdint>

// One standard paper size: portrait width and height in tenths of a millimetre and the system
// paper id (negative: no standard id, always set as a custom size).
struct TBorlexPaperSize
{
    int32_t Width;
    int32_t Height;
    int32_t Id;
    const char16_t* Name;
};

constexpr int PaperSizeCount = 13;
// Row 6 ("USER") stands for any size up to 10 x 10 metres.
const TBorlexPaperSize& PaperSizeRow(int index);

// Lengths in tenths of a millimetre as whole millimetres, halves to even.
int32_t Use_mm(int32_t value);
// Both widths and both heights equal in whole millimetres.
bool Ext_SameSizeMM(int32_t w1, int32_t h1, int32_t w2, int32_t h2);
// Orientation 2 (landscape) when the height is below the width, else 1; the id of the first row
// of that size in that orientation, -1 when none.
void Ext_PaperSizeOrientation(int32_t width, int32_t height, int32_t& id, int32_t& orientation);
void Ext_PaperSizeOf(int32_t width, int32_t height, int32_t& id, bool& landscape);
// The smallest of the rows A5 .. USER that holds the page, turned when it only fits in landscape;
// 7 when none does, 0 for a width of 0.
void FindPaperSize(int32_t width, int32_t height, int32_t& index, bool& turned);
// Width and height of the row with that id (exchanged for landscape); false for -1 and unknown ids.
bool Ext_PaperDimensionsOf(int32_t id, bool landscape, int32_t& width, int32_t& height);
// The page-change check of print jobs: takes the new paper size as the current one when it
// differs and says so; false, with nothing changed, for the same size.
bool Ext_TakeNewPaperSize(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY, int32_t newPaperSizeX,
                          int32_t newPaperSizeY);

// The page size for a paper of that size: the standard size of its id, or a custom size for
// sizes without a positive id; with the orientation it needs.
QPageSize Ext_PaperPageSize(int32_t width, int32_t height, QPageLayout::Orientation& orientation);
