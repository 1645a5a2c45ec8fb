/*
 * Wraps a QPrinter and the QPainter of the running job; an active painter is what counts as
 * printing. Printer, title, file name and paper are chosen first, then BeginDoc or BeginDCDoc
 * opens the job through StartJob, the caller draws on Canvas, and EndDoc or AbortDoc closes it.
 * FParams is a snapshot of the page geometry, so the methods here that change printer or paper
 * read it again. FOwnContext records whether the job may change its paper without being restarted.
 */
#include "gui/TBorlexPrinter.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

TBorlexPrinter::TBorlexPrinter() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    GetExtentedPrnParams();
}

TBorlexPrinter::~TBorlexPrinter()
{
    // A job still open at destruction is given up, not finished.
    if (Printing())
        AbortDoc();
}

QString TBorlexPrinter::FindPrinterName(const QStringList& printers, const QString& name)
{
    for (const QString& printer : printers) {
        if (printer.size() < name.size() || !Ext_SameTextAZ(printer.left(name.size()), name))
            continue;
        // The blank keeps a name from matching a longer word: "Laser" finds "LASER 2" but not
        // "Lasers".
        if (printer.size() == name.size() || printer.at(name.size()) == u' ')
            return printer;
    }
    return QString();
}

QString TBorlexPrinter::DeviceName() const
{
    return FPrinter->printerName();
}

void TBorlexPrinter::SetDeviceName(const QString& name)
{
    // The lookup comes before any change, so an unknown name leaves the current printer and a
    // running job as they are.
    const QString found = FindPrinterName(QPrinterInfo::availablePrinterNames(), name);
    if (found.isEmpty())
        throw EBorlexError::CreateResFmt(2798, {name});
    // The painter draws on the old QPrinter, so the job must end before that object is replaced.
    if (Printing())
        AbortDoc();
    FPrinter = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(found), QPrinter::HighResolution);
    // The new QPrinter knows nothing of the title, so it is passed on again.
    FPrinter->setDocName(FTitle);
    FJobID = 0;
    GetExtentedPrnParams();
}

QString TBorlexPrinter::CheckDeviceName(const QString& deviceAlias, int* automationErrorCode)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const QString printer = config ? config->PrintDevices().Values(deviceAlias) : QString();
    if (printer.isEmpty()) {
        if (automationErrorCode)
            *automationErrorCode = 9;
        throw EBorlexError::CreateResFmt(2815, {deviceAlias});
    }
    try {
        SetDeviceName(printer);
    } catch (...) {
        // The code is stored before the original exception travels on unchanged; on success the
        // caller's variable is not written.
        if (automationErrorCode)
            *automationErrorCode = 10;
        throw;
    }
    return DeviceName();
}

void TBorlexPrinter::GetExtentedPrnParams()
{
    FParams = Ext_PrinterParamsOf(FPrinter->pageLayout(), FPrinter->resolution());
}

void TBorlexPrinter::SetTitle(const QString& title)
{
    FTitle = title;
    FPrinter->setDocName(title);
}

int TBorlexPrinter::Copies() const
{
    return FPrinter->copyCount();
}

void TBorlexPrinter::SetCopies(int copies)
{
    FPrinter->setCopyCount(copies);
}

bool TBorlexPrinter::Aborted() const
{
    return FPrinter->printerState() == QPrinter::Aborted;
}

bool TBorlexPrinter::CancelRequested() const
{
    return UserAbortRequested() || Aborted();
}

void TBorlexPrinter::SetPageParams(int32_t paperSizeX, int32_t paperSizeY)
{
    int32_t id = -1;
    int32_t orientation = 1;
    Ext_PaperSizeOrientation(paperSizeX, paperSizeY, id, orientation);
    QPageLayout::Orientation pageOrientation = QPageLayout::Portrait;
    const QPageSize size = Ext_PaperPageSize(paperSizeX, paperSizeY, pageOrientation);
    // Without a valid page size the printer keeps its present paper.
    if (size.isValid()) {
        FPrinter->setPageSize(size);
        FPrinter->setPageOrientation(pageOrientation);
    }
    // The fit check below reads FParams, so the new geometry must be in place first.
    GetExtentedPrnParams();
    if (id < 0)
        Ext_CheckPaperFits(paperSizeX, paperSizeY, DeviceName(), FParams);
}

void TBorlexPrinter::ChangePageSizeInJob(int32_t paperSizeX, int32_t paperSizeY)
{
    QPageLayout::Orientation pageOrientation = QPageLayout::Portrait;
    const QPageSize size = Ext_PaperPageSize(paperSizeX, paperSizeY, pageOrientation);
    // The present margins are carried over into the new layout.
    const QMarginsF margins = FPrinter->pageLayout().margins();
    if (!size.isValid() || !FPrinter->setPageLayout(QPageLayout(size, pageOrientation, margins))) {
        // Read again so that the error describes the geometry the printer really has now.
        GetExtentedPrnParams();
        throw Ext_PaperSizeNotSupportedError(paperSizeX, paperSizeY, DeviceName(), FParams);
    }
    GetExtentedPrnParams();
    // Checked before newPage, so a size that is refused starts no page in the running job.
    Ext_CheckPaperFits(paperSizeX, paperSizeY, DeviceName(), FParams);
    FPrinter->newPage();
}

void TBorlexPrinter::TrySetNewPageParams(int32_t paperSizeX, int32_t paperSizeY)
{
    // Falling out of this block, for whatever reason, leads to the restart below.
    if (FOwnContext && Printing()) {
        try {
            ChangePageSizeInJob(paperSizeX, paperSizeY);
            return;
        } catch (const EBorlexError&) {
            // The running job cannot take the size: it goes on as a new job.
        }
    }
    // The order matters: the old job is closed, the paper is set between the jobs, and the new job
    // begins with it.
    EndDoc();
    SetPageParams(paperSizeX, paperSizeY);
    BeginDoc();
}

bool TBorlexPrinter::CheckPageParamsChange(int32_t& currentPaperSizeX, int32_t& currentPaperSizeY,
                                           int32_t newPaperSizeX, int32_t newPaperSizeY)
{
    if (!Ext_TakeNewPaperSize(currentPaperSizeX, currentPaperSizeY, newPaperSizeX, newPaperSizeY))
        return false;
    TrySetNewPageParams(newPaperSizeX, newPaperSizeY);
    // True tells the caller that the new paper has already been started, so no further NewPage is
    // needed for it.
    return true;
}

bool TBorlexPrinter::GetPrinterDialogParams(int initToPage, int initMaxPage)
{
    FPrinter->setCollateCopies(true);
    QPrintDialog dialog(FPrinter.get(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, initMaxPage != -1);
    if (initMaxPage != -1) {
        dialog.setMinMax(1, std::max(initMaxPage, 1));
        // Both ends are kept at 1 or above, as clamp needs an upper bound not below the lower one.
        // With initToPage 9 and initMaxPage 5 the range is 1 to 5; with initMaxPage 0 it is 1 to
        // 1.
        FPrinter->setFromTo(1, std::clamp(initToPage, 1, std::max(initMaxPage, 1)));
    }
    // On cancel the Dlg fields keep their former values.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (FPrinter->printRange() == QPrinter::PageRange) {
        DlgBegPage = FPrinter->fromPage();
        DlgEndPage = FPrinter->toPage();
    } else {
        // Zero for both pages stands for no page range chosen.
        DlgBegPage = 0;
        DlgEndPage = 0;
    }
    DlgPageCopies = FPrinter->copyCount();
    DlgPrintToFile = !FPrinter->outputFileName().isEmpty();
    // The user may have picked another printer or paper in the dialog.
    GetExtentedPrnParams();
    return true;
}

void TBorlexPrinter::StartJob(bool ownContext)
{
    // One job at a time: a job still running is given up before the next begins.
    if (Printing())
        AbortDoc();
    FJobID = 0;
    FPrinter->setDocName(FTitle.isEmpty() ? u"Borlex"_s : FTitle);
    if (ownContext && !FFileName.isEmpty())
        FPrinter->setOutputFileName(FFileName);
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(FPrinter.get())) {
        // Dropping the painter leaves the object outside a job, so Printing stays false and a
        // later BeginDoc can try again.
        FPainter.reset();
        throw EBorlexError::CreateResFmt(2800, {DeviceName()});
    }
    FOwnContext = ownContext;
}

void TBorlexPrinter::BeginDoc()
{
    // Printing to a file gets a context of its own; with no file name set, a change of paper
    // restarts the job.
    StartJob(!FFileName.isEmpty());
}

void TBorlexPrinter::BeginDCDoc()
{
    StartJob(true);
}

void TBorlexPrinter::EndDoc()
{
    // Ending the painter finishes the job on the printer. Outside a job there is no painter, and
    // the call does nothing harmful.
    if (FPainter)
        FPainter->end();
    FPainter.reset();
    FOwnContext = false;
}

void TBorlexPrinter::AbortDoc()
{
    // abort must come before EndDoc, which would otherwise complete the job normally.
    if (Printing())
        FPrinter->abort();
    EndDoc();
}

void TBorlexPrinter::NewPage()
{
    if (Printing())
        FPrinter->newPage();
}

bool TBorlexPrinter::Printing() const
{
    return FPainter && FPainter->isActive();
}

QPainter* TBorlexPrinter::Canvas() const
{
    return Printing() ? FPainter.get() : nullptr;
}
