/*
 * Chooses the target of a print, the program's printer or a PDF file, and later ends or aborts
 * that job. Open runs the dialogs, passes paper, page range and copies to the target and marks the
 * job as opened only once nothing can be cancelled any more. From then on Target and Cancelled
 * follow the file flag set by Open. Finish and the destructor act only on an opened job whose
 * target is printing. Target needs a successful Open before it, since it dereferences the printer
 * whenever no file was chosen.
 */
#include "graphicswindow/surface/TWG_PrintJob.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWGPrintJobDetail {

constexpr uint16_t TextUnknownDevice = 2815;
constexpr uint16_t TextNoPrinter = 10891;

const QString PrintTitle = u"Borlex-System"_s;

int32_t PageSizeX(const TWClass_Graphic* graphic)
{
    // Sizes of 0 or less are raised to 1; without a document 2100 is used, paired with 2970 in
    // PageSizeY.
    return graphic ? std::max(graphic->GetPageSizeX(), 1) : 2100;
}

int32_t PageSizeY(const TWClass_Graphic* graphic)
{
    return graphic ? std::max(graphic->GetPageSizeY(), 1) : 2970;
}

int32_t PageCount(const TWClass_Graphic* graphic)
{
    // A missing document or page counts as one page, so the result is at least 1 and differs from
    // the 0 that PreparePrinter passes when no range is offered.
    const TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    return page ? std::max(page->PageInformation.PageCount, 1) : 1;
}

// The print file with ".pdf" unless it names its extension.
QString PdfFileName(const QString& fileName)
{
    // "plan" becomes "plan.pdf"; "plan.v2" stays as it is, because "v2" counts as its extension.
    return QFileInfo(fileName).suffix().isEmpty() ? fileName + u".pdf"_s : fileName;
}

} // namespace TWGPrintJobDetail

using namespace TWGPrintJobDetail;

TWG_PrintJob::TRequest TWG_PrintJob::TRequest::Of(const TWClass_Graphic& graphic, bool showDialogs,
                                                  const QString& device, const QString& fileName)
{
    TRequest request;
    request.ShowDialogs = showDialogs;
    request.Device = device;
    request.FileName = fileName;
    request.ProposedName = graphic.GetPrintFileName();
    // Only the address is kept, so the document must outlive the Open call that reads it.
    request.Graphic = &graphic;
    return request;
}

TWG_PrintJob::~TWG_PrintJob()
{
    if (FOpened && Target().Printing())
        Target().AbortDoc();
}

bool TWG_PrintJob::Open(const TRequest& request)
{
    IBorlexPrintUI& ui = IBorlexPrintUI::Current();
    FPrinter = ui.Printer();
    if (!request.Device.isEmpty()) {
        // Checked even without a printer, so an unknown device raises for a plain file print too.
        if (!BorlexConfig() || BorlexConfig()->PrintDevices().IndexOfName(request.Device) < 0)
            throw EBorlexError::CreateResFmt(TextUnknownDevice, {request.Device});
        if (FPrinter)
            ui.SelectPrintDevice(*FPrinter, request.Device);
    }
    // Without a printer a given print file is still written, at the page's own paper.
    FToFile = !request.FileName.isEmpty();
    if (FPrinter) {
        bool dialogChoseFile = false;
        if (!PreparePrinter(request, dialogChoseFile))
            return false;
        // The dialog can add the file target but not revoke it: a file name in the request still
        // wins.
        FToFile = FToFile || dialogChoseFile;
    } else if (!FToFile) {
        // Without a printer the print goes into a PDF file whose name the user chooses; a print
        // without dialogs has nowhere to go.
        if (!request.ShowDialogs)
            throw EBorlexError::CreateRes(TextNoPrinter);
        FToFile = true;
    }
    QString fileName = request.FileName;
    if (FToFile && fileName.isEmpty()) {
        const QString proposed = request.ProposedName.isEmpty() ? u"Borlex"_s : request.ProposedName;
        // An empty name from a confirmed dialog counts as a cancel.
        if (!ui.PrintFileName(proposed + u".pdf"_s, fileName) || fileName.isEmpty())
            return false;
    }
    if (FToFile) {
        FFileName = PdfFileName(fileName);
        FPdf.SetFileName(FFileName);
        FPdf.SetPageParams(PageSizeX(request.Graphic), PageSizeY(request.Graphic));
        // The range and copies chosen in the printer dialog apply to the file as well; without a
        // printer the values match those of a print without dialogs.
        FPdf.DlgBegPage = FPrinter ? FPrinter->DlgBegPage : 0;
        FPdf.DlgEndPage = FPrinter ? FPrinter->DlgEndPage : 0;
        FPdf.DlgPageCopies = FPrinter ? FPrinter->DlgPageCopies : 1;
    }
    FOpened = true;
    Target().SetTitle(PrintTitle);
    return true;
}

bool TWG_PrintJob::PreparePrinter(const TRequest& request, bool& printToFile)
{
    IBorlexPrintTarget& printer = *FPrinter;
    printToFile = false;
    // The printer belongs to IBorlexPrintUI, not to this job, so a file name set on it earlier is
    // reset first.
    printer.SetFileName(QString());
    if (!request.ShowDialogs) {
        printer.SetPageParams(PageSizeX(request.Graphic), PageSizeY(request.Graphic));
        printer.DlgBegPage = 0;
        printer.DlgEndPage = 0;
        printer.DlgPageCopies = 1;
        return true;
    }
    IBorlexPrintUI& ui = IBorlexPrintUI::Current();
    if (!ui.PrinterDialog(printer, request.OfferPageRange ? PageCount(request.Graphic) : 0, printToFile))
        return false;
    if (!request.CheckPageFormat || !request.Graphic)
        return true;
    const TWClass_GraphicPage* page = request.Graphic->Page();
    const TWClass_PageParams* pageParams = page ? page->GetPageParams() : nullptr;
    if (GraphicEditorOptions().AutoPaperSelect && pageParams && pageParams->DefaultPageFormat() >= 0) {
        try {
            printer.SetPageParams(PageSizeX(request.Graphic), PageSizeY(request.Graphic));
            return true;
        } catch (const EBorlexError&) {
            // The printer lacks the format: the page may still fit its paper.
        }
    }
    const TEPR_PrinterParams& params = printer.Params();
    // The division drops the last digit: 2109 against 2100 compares 210 with 210 and fits, while
    // 2110 gives 211 and leads to the overlap question.
    if (PageSizeX(request.Graphic) / 10 <= params.PrinterHS / 10 &&
        PageSizeY(request.Graphic) / 10 <= params.PrinterVS / 10)
        return true;
    int32_t overlap = GraphicEditorOptions().PrintTileOverlap;
    if (!ui.TilingOverlap(overlap))
        return false;
    // Written to the shared editor options only after the dialog is confirmed; a cancel keeps the
    // former overlap.
    GraphicEditorOptions().PrintTileOverlap = overlap;
    return true;
}

IBorlexPrintTarget& TWG_PrintJob::Target()
{
    return FToFile ? static_cast<IBorlexPrintTarget&>(FPdf) : *FPrinter;
}

bool TWG_PrintJob::Cancelled() const
{
    if (UserAbortRequested())
        return true;
    // The printer is tested for null, so this may be called before Open and then answers false
    // unless the user asked to abort.
    return FToFile ? FPdf.CancelRequested() : FPrinter && FPrinter->CancelRequested();
}

void TWG_PrintJob::Finish(bool aborted)
{
    if (!FOpened)
        return;
    IBorlexPrintTarget& target = Target();
    if (!target.Printing())
        return;
    if (aborted)
        target.AbortDoc();
    else
        target.EndDoc();
}
