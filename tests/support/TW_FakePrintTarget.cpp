/*
 * Plays a print device by recording drawing commands in a QPicture and noting the job's calls.
 * BeginDoc attaches a painter to a fresh picture, Canvas hands it out while the job is active, and
 * EndDoc or AbortDoc detaches it. NewPage just raises the sheet count, so the sheets of a job
 * share one picture.
 */
#include "TW_FakePrintTarget.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TEPR_PrinterParams.h"

#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

TW_FakePrintTarget::TW_FakePrintTarget()
{
    SetPaper(2100, 2970, Margin);
}

TW_FakePrintTarget::~TW_FakePrintTarget()
{
    if (FPainter)
        FPainter->end();
}

// With 2100 x 2970 and margin 50 the printable area is 2000 x 2870, which is also the pixel size
// at PixelsPerUnit 1.0. A changed PixelsPerUnit takes effect with the next call.
void TW_FakePrintTarget::SetPaper(int32_t paperWidth, int32_t paperHeight, int32_t margin)
{
    FParams = TEPR_PrinterParams();
    FParams.PrinterHF = paperWidth;
    FParams.PrinterVF = paperHeight;
    FParams.PrinterHS = paperWidth - 2 * margin;
    FParams.PrinterVS = paperHeight - 2 * margin;
    FParams.PrinterHR = int32_t(std::lround(FParams.PrinterHS * PixelsPerUnit));
    FParams.PrinterVR = int32_t(std::lround(FParams.PrinterVS * PixelsPerUnit));
    FParams.PrinterVX = margin;
    FParams.PrinterVY = margin;
}

void TW_FakePrintTarget::SetPageParams(int32_t paperSizeX, int32_t paperSizeY)
{
    Calls << u"paper %1 x %2"_s.arg(paperSizeX).arg(paperSizeY);
    // The call is noted before this check, and a refused paper leaves FParams as it was.
    if (paperSizeX <= 0 || paperSizeY <= 0)
        throw Ext_PaperSizeNotSupportedError(paperSizeX, paperSizeY, u"fake"_s, FParams);
    SetPaper(paperSizeX, paperSizeY, Margin);
}

void TW_FakePrintTarget::BeginDoc()
{
    Calls << u"begin"_s;
    FPicture = QPicture();
    FPainter = std::make_unique<QPainter>(&FPicture);
    FSheets = 1;
}

void TW_FakePrintTarget::NewPage()
{
    Calls << u"new page"_s;
    ++FSheets;
}

void TW_FakePrintTarget::EndDoc()
{
    Calls << u"end"_s;
    if (FPainter)
        FPainter->end();
    FPainter.reset();
}

void TW_FakePrintTarget::AbortDoc()
{
    Calls << u"abort"_s;
    if (FPainter)
        FPainter->end();
    FPainter.reset();
}

bool TW_FakePrintTarget::Printing() const
{
    return FPainter && FPainter->isActive();
}

QPainter* TW_FakePrintTarget::Canvas() const
{
    return Printing() ? FPainter.get() : nullptr;
}
