/*
 * Splits one page over the sheets of the printer's paper and works out which part of the page goes
 * onto which device pixels of each sheet. Compute refuses paper sizes that are not positive,
 * derives the pixels per page unit, asks TileCount for the columns and rows and then fills one
 * tile per pair. The two axes are handled apart, so a page can be tiled across and still fit
 * downward.
 */
#include "graphics/documents/output/TGraphicPrintTiles.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/graphics/TEPR_PrinterParams.h"
#include "foundation/util/TW_Math.h"

int32_t TGraphicPrintTiles::TileCount(int32_t pageSize, int32_t paperSize, int32_t printableSize,
                                      int32_t overlap)
{
    if (Use_mm(pageSize) <= Use_mm(paperSize))
        return 1;
    // The 64-bit n keeps n * overlap from overflowing. Page 42000 on paper 2100 with 2000
    // printable and overlap 100 gives n = 20 and 20 + 1 + 2000 / 2000 = 22 tiles.
    const int64_t n = pageSize / paperSize;
    return int32_t(n + 1 + (n * overlap) / printableSize);
}

std::vector<TGraphicPrintTile> TGraphicPrintTiles::Compute(const TEPR_PrinterParams& params,
                                                           int32_t pageWidth, int32_t pageHeight,
                                                           int32_t overlap, const QString& deviceName)
{
    // A device without paper would divide by nothing below.
    if (params.PrinterHS <= 0 || params.PrinterVS <= 0 || params.PrinterHF <= 0 || params.PrinterVF <= 0 ||
        params.PrinterHR <= 0 || params.PrinterVR <= 0)
        throw Ext_PaperSizeNotSupportedError(pageWidth, pageHeight, deviceName, params);
    const double cx = double(params.PrinterHR) / params.PrinterHS;
    const double cy = double(params.PrinterVR) / params.PrinterVS;
    const bool fitsX = Use_mm(pageWidth) < Use_mm(params.PrinterHF);
    const bool fitsY = Use_mm(pageHeight) < Use_mm(params.PrinterVF);
    // Shifts the page by half the free paper, measured from the printable area. With cx 2, offset
    // 50, paper 2100 and page 1500, dx is 2 * (50 - 300) = -500, so the tile starts at pixel 500.
    const int32_t dx = fitsX ? Ext_RoundEven32(cx * (params.PrinterVX - (params.PrinterHF - pageWidth) / 2))
                             : Ext_RoundEven32(cx * params.PrinterVX);
    const int32_t dy = fitsY ? Ext_RoundEven32(cy * (params.PrinterVY - (params.PrinterVF - pageHeight) / 2))
                             : Ext_RoundEven32(cy * params.PrinterVY);
    const int32_t pw = Ext_RoundEven32(cx * pageWidth);
    const int32_t ph = Ext_RoundEven32(cy * pageHeight);

    const int32_t columns = TileCount(pageWidth, params.PrinterHF, params.PrinterHS, overlap);
    const int32_t rows = TileCount(pageHeight, params.PrinterVF, params.PrinterVS, overlap);
    // The same comparison as in TileCount, so an axis that is not tiled has one tile.
    const bool tiledX = Use_mm(pageWidth) > Use_mm(params.PrinterHF);
    const bool tiledY = Use_mm(pageHeight) > Use_mm(params.PrinterVF);

    std::vector<TGraphicPrintTile> tiles;
    tiles.reserve(size_t(columns) * size_t(rows));
    for (int32_t u = 0; u < columns; ++u) {
        for (int32_t w = 0; w < rows; ++w) {
            TGraphicPrintTile tile;
            int32_t left = 0, right = 0, top = 0, bottom = 0;
            if (tiledX) {
                // With 2000 printable and overlap 100 the columns start at 0, 1900 and 3800.
                tile.WorldLeft = double(u) * (params.PrinterHS - overlap);
                tile.WorldRight = tile.WorldLeft + params.PrinterHS;
                right = params.PrinterHR;
            } else {
                tile.WorldRight = pageWidth;
                left = -dx;
                right = pw - dx;
            }
            if (tiledY) {
                tile.WorldTop = double(w) * (params.PrinterVS - overlap);
                tile.WorldBottom = tile.WorldTop + params.PrinterVS;
                bottom = params.PrinterVR;
            } else {
                tile.WorldBottom = pageHeight;
                top = -dy;
                bottom = ph - dy;
            }
            // QRect takes its second corner as the last pixel inside, hence the - 1.
            tile.Device = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
            tile.Clipped = tiledX || tiledY;
            tiles.push_back(tile);
        }
    }
    return tiles;
}
