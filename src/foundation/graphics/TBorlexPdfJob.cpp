/*
 * Turns painter drawing into PDF pages that go to a file or to a device lent by the caller.
 * BeginDoc builds a chain of file writer, PDF writer and painter, each working on the one before,
 * so the chain is taken down from the painter backwards. An active painter is what counts as a
 * running job, and the page calls and Canvas go by it. EndDoc commits the file after the chain is
 * closed, while AbortDoc drops it uncommitted.
 */
#include "foundation/graphics/TBorlexPdfJob.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

TBorlexPdfJob::TBorlexPdfJob()
{
    SetPageParams(2100, 2970);
}

// A job that was not ended by EndDoc is dropped here, so its file is never committed.
TBorlexPdfJob::~TBorlexPdfJob()
{
    AbortDoc();
}

QPageLayout TBorlexPdfJob::LayoutFor(int32_t paperSizeX, int32_t paperSizeY) const
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    const QPageSize size = Ext_PaperPageSize(paperSizeX, paperSizeY, orientation);
    if (!size.isValid())
        throw Ext_PaperSizeNotSupportedError(paperSizeX, paperSizeY, FFileName, FParams);
    return QPageLayout(size, orientation, QMarginsF());
}

void TBorlexPdfJob::SetPageParams(int32_t paperSizeX, int32_t paperSizeY)
{
    const QPageLayout layout = LayoutFor(paperSizeX, paperSizeY);
    const TEPR_PrinterParams params = Ext_PrinterParamsOf(layout, FResolution);
    Ext_CheckPaperFits(paperSizeX, paperSizeY, FFileName, params);
    // Stored only after both checks have passed, so a refused size leaves the previous paper in
    // force.
    FLayout = layout;
    FParams = params;
}

void TBorlexPdfJob::BeginDoc()
{
    if (Printing())
        AbortDoc();
    const bool toDevice = FDevice != nullptr;
    if (toDevice && !FDevice->isWritable())
        throw EBorlexError::CreateResFmt(2800, {FFileName});
    if (!toDevice) {
        if (FFileName.isEmpty())
            throw EBorlexError::CreateResFmt(2800, {FFileName});
        // The document goes beside the file and takes its place only when it is complete.
        try {
            FFile = std::make_unique<TSafeFileWriter>(FFileName);
        } catch (const EBorlexError&) {
            throw EBorlexError::CreateResFmt(2800, {FFileName});
        }
    }
    FWriter = std::make_unique<QPdfWriter>(toDevice ? FDevice : &FFile->Device());
    FWriter->setResolution(FResolution);
    FWriter->setTitle(FTitle.isEmpty() ? u"Borlex"_s : FTitle);
    FWriter->setCreator(FCreator);
    FWriter->setPageLayout(FLayout);
    // The layout is set before the painter begins, because begin opens the first page with it.
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(FWriter.get())) {
        // The painter goes before the writer it was given, and the writer before the file whose
        // device it writes to.
        FPainter.reset();
        FWriter.reset();
        FFile.reset();
        throw EBorlexError::CreateResFmt(2800, {FFileName});
    }
}

void TBorlexPdfJob::NewPage()
{
    if (Printing())
        FWriter->newPage();
}

void TBorlexPdfJob::TrySetNewPageParams(int32_t paperSizeX, int32_t paperSizeY)
{
    SetPageParams(paperSizeX, paperSizeY);
    if (!Printing())
        return;
    if (!FWriter->setPageLayout(FLayout))
        throw Ext_PaperSizeNotSupportedError(paperSizeX, paperSizeY, FFileName, FParams);
    // The writer applies a changed layout from the next page on, so the layout is set first and
    // the page is started after it.
    FWriter->newPage();
}

bool TBorlexPdfJob::CheckPageParamsChange(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY,
                                          int32_t newPaperSizeX, int32_t newPaperSizeY)
{
    if (!Ext_TakeNewPaperSize(currentPaperSizeX, currentPaperSizeY, newPaperSizeX, newPaperSizeY))
        return false;
    TrySetNewPageParams(newPaperSizeX, newPaperSizeY);
    return true;
}

void TBorlexPdfJob::EndDoc()
{
    // Ending the painter writes the tail of the PDF, so this has to come before the commit. With a
    // lent device FFile is null and nothing is committed.
    CloseDocument();
    // Raises when the file could not be written whole; the old file then keeps its bytes.
    if (const std::unique_ptr<TSafeFileWriter> file = std::move(FFile))
        file->Commit();
}

void TBorlexPdfJob::AbortDoc()
{
    CloseDocument();
    FFile.reset();
}

void TBorlexPdfJob::CloseDocument()
{
    if (FPainter && FPainter->isActive())
        FPainter->end();
    FPainter.reset();
    FWriter.reset();
}

bool TBorlexPdfJob::CancelRequested() const
{
    return UserAbortRequested();
}

bool TBorlexPdfJob::Printing() const
{
    return FPainter && FPainter->isActive();
}

QPainter* TBorlexPdfJob::Canvas() const
{
    return Printing() ? FPainter.get() : nullptr;
}

QPagedPaintDevice* TBorlexPdfJob::Handle() const
{
    return FWriter.get();
}
