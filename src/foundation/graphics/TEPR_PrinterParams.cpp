/*
 * Derives the page geometry of a device from a Qt page layout and refuses paper that does not fit
 * it. The printable size comes from the layout in millimetres, while the paper size is computed
 * back from whole pixels and then replaced by the exact standard size where one is found.
 * Ext_CheckPaperFits compares a request with that result and throws the error built by
 * Ext_PaperSizeNotSupportedError.
 */
#include "foundation/graphics/TEPR_PrinterParams.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"

#include <QPageLayout>
#include <QRect>
#include <QRectF>

#include <cmath>

using namespace Qt::StringLiterals;

TEPR_PrinterParams Ext_PrinterParamsOf(const QPageLayout& layout, int resolution)
{
    TEPR_PrinterParams params;
    // Leaves every field zero, and keeps the divisions below from a zero resolution.
    if (resolution <= 0)
        return params;
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    params.PrinterHS = int32_t(std::lround(printable.width() * 10));
    params.PrinterVS = int32_t(std::lround(printable.height() * 10));
    const QRect printablePixels = layout.paintRectPixels(resolution);
    params.PrinterHR = printablePixels.width();
    params.PrinterVR = printablePixels.height();
    const QRect paperPixels = layout.fullRectPixels(resolution);
    // An inch is 254 tenths of a millimetre. Whole pixels lose a little: 9917 pixels at 1200 per
    // inch come to 2099.1, stored as 2099, which is why the standard size is looked up next.
    params.PrinterHF = int32_t(std::lround(double(paperPixels.width()) / resolution * 254));
    params.PrinterVF = int32_t(std::lround(double(paperPixels.height()) / resolution * 254));
    int32_t id = -1;
    bool landscape = false;
    Ext_PaperSizeOf(params.PrinterHF, params.PrinterVF, id, landscape);
    int32_t width = 0;
    int32_t height = 0;
    if (Ext_PaperDimensionsOf(id, landscape, width, height)) {
        params.PrinterHF = width;
        params.PrinterVF = height;
    }
    // Half of what the printable area leaves free, which takes the area as centred on the paper.
    params.PrinterVX = (params.PrinterHF - params.PrinterHS) / 2;
    params.PrinterVY = (params.PrinterVF - params.PrinterVS) / 2;
    return params;
}

EBorlexError Ext_PaperSizeNotSupportedError(int32_t paperSizeX, int32_t paperSizeY, const QString& deviceName,
                                            const TEPR_PrinterParams& params)
{
    // The requested size goes through Use_mm, but the printable size is shown as stored, in
    // tenths.
    const QString text =
        Ext_Format(LocalizedString(2799), {Use_mm(paperSizeX), Use_mm(paperSizeY), deviceName}) +
        u"\r\n\r\n"_s + Ext_Format(u"(Printer page size: %d x %d )"_s, {params.PrinterHS, params.PrinterVS});
    return EBorlexError::Create(2799, text);
}

void Ext_CheckPaperFits(int32_t paperSizeX, int32_t paperSizeY, const QString& deviceName,
                        const TEPR_PrinterParams& params)
{
    if (Use_mm(paperSizeX) > Use_mm(params.PrinterHF) || Use_mm(paperSizeY) > Use_mm(params.PrinterVF))
        throw Ext_PaperSizeNotSupportedError(paperSizeX, paperSizeY, deviceName, params);
}
