#pragma once

#include "foundation/graphics/TEPR_PrinterParams.h"

#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// One sheet of a printed page: the part of the page (page units, y downward) that goes onto the
// device area (device pixels of the job, origin at the printable area). A page larger than the
// paper is printed in overlapping tiles, which clip to their device area; a page that fits is
// centred on the paper.
struct TGraphicPrintTile
{
    double WorldLeft = 0;
    double WorldTop = 0;
    double WorldRight = 0;
    double WorldBottom = 0;
    QRect Device;
    bool Clipped = false;
};

// The sheets one page of pageWidth x pageHeight (tenths of a millimetre) needs on the paper of
// the print target, column by column and top to bottom within a column; adjacent tiles overlap by
// the overlap (tenths of a millimetre). A paper without size (a device that reports none) raises
// 2799 naming the device.
class TGraphicPrintTiles
{
public:
    static std::vector<TGraphicPrintTile> Compute(const TEPR_PrinterParams& params, int32_t pageWidth,
                                                  int32_t pageHeight, int32_t overlap,
                                                  const QString& deviceName);
    // The tile count along one axis: 1 when the page fits the paper in whole millimetres.
    static int32_t TileCount(int32_t pageSize, int32_t paperSize, int32_t printableSize, int32_t overlap);
};
