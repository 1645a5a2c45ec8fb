#include "graphicswindow/quickview/TQVOutput.h"

#include "automation/links/TPageInformation.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TQVOutputDetail {

constexpr uint16_t TextPrintGraphic = 2422;
constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextNoExcelReports = 3613;
constexpr uint16_t TextFileNotCreated = 1709;
constexpr uint16_t TextNoExcelForReports = 10890;
constexpr uint16_t TextNoPrinter = 10891;

int32_t ObjectCount(const TWClass_QVLayout& entry)
{
    const TWClass_QVLayouts* tree = entry.ParentLayouts();
    const TWClass_WQResult* result = tree ? tree->WOMObjects() : nullptr;
    return result && result->Objects() ? int32_t(result->Objects()->Count()) : 0;
}

const TPageInformation* PageInfo(const TWClass_QVLayout& entry)
{
    TWClass_Graphic* graphic = entry.WGraphic();
    TWClass_GraphicPage* page = graphic ? graphic->Page() : nullptr;
    return page ? &page->PageInformation : nullptr;
}

bool PageHoldsValidObject(const TWClass_QVLayout& entry)
{
    const TPageInformation* info = PageInfo(entry);
    return info && info->QVPrint_ValidWOMObjects > 0;
}

// The objects the last assignment examined; at least 1, so that a loop over the objects always
// moves on.
int32_t ExaminedObjects(const TWClass_QVLayout& entry)
{
    const TPageInformation* info = PageInfo(entry);
    return info ? std::max(info->QVPrint_CheckedWOMObjects, 1) : 1;
}

// The name of the page's first valid object: its ids or its name.
QString FirstValidObjectName(const TWClass_QVLayout& entry, bool fromIds)
{
    const TPageInformation* info = PageInfo(entry);
    const TWClass_QVLayouts* tree = entry.ParentLayouts();
    if (!info || !tree || !tree->WOMObjects() || info->QVPrint_FirstValidWOMObject < 0)
        return {};
    const TWClass_WQResultObject* object =
        tree->WOMObjects()->Objects()->Item(info->QVPrint_FirstValidWOMObject);
    if (!object)
        return {};
    return fromIds ? object->PRJID() + u'_' + QString::number(object->LocationID()) : object->VisName();
}

// One page of objects printed as a PDF file through the print path; the file appears only when it
// is complete.
void PrintPageToPdf(TWClass_Graphic& graphic, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EBorlexError::CreateResFmt(TextFileNotCreated, {fileName});
    try {
        TBorlexPdfJob job;
        job.SetTitle(u"Borlex-System"_s);
        job.SetCreator(u"Borlex-System"_s);
        job.SetOutputDevice(&file);
        job.SetPageParams(graphic.GetPageSizeX(), graphic.GetPageSizeY());
        job.DlgPageCopies = 1;
        job.BeginDoc();
        try {
            graphic.PrintGraph(job);
        } catch (...) {
            job.AbortDoc();
            throw;
        }
        job.EndDoc();
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!file.commit())
        throw EBorlexError::CreateResFmt(TextFileNotCreated, {fileName});
}

// The layout printing: one job of all pages, or one PDF per page of objects into the folder.
void PrintLayout(TWClass_QVLayout& entry, bool showDialogs, const QString& printDevice,
                 const QString& printFileName)
{
    TWClass_Graphic* graphic = entry.WGraphic();
    if (!graphic)
        return;
    IBorlexQVOutputDialogs& dialogs = IBorlexQVOutputDialogs::Current();
    const int32_t count = ObjectCount(entry);
    const bool multi = entry.ShowsAllObjects();
    TQVPrinterOutputChoice choice;
    if (!multi) {
        if (showDialogs) {
            if (!dialogs.PrinterOutput(count, choice))
                return;
        } else {
            choice = dialogs.StoredPrinterOutput;
        }
    }
    const bool toFolder = !multi && !choice.OutputFolder.isEmpty();
    IBorlexPrintTarget* printer = nullptr;
    if (!toFolder) {
        printer = dialogs.Printer(printDevice);
        if (!printer)
            throw EBorlexError::CreateRes(TextNoPrinter);
        printer->SetTitle(u"Borlex-System"_s);
        if (!printFileName.isEmpty())
            printer->SetFileName(printFileName);
        printer->DlgBegPage = 0;
        printer->DlgEndPage = 0;
        printer->DlgPageCopies = 1;
        printer->SetPageParams(graphic->GetPageSizeX(), graphic->GetPageSizeY());
    }
    const TProgressActionScope progress(TextPrintGraphic, count + 1, true);
    graphic->W4_ActPrnPage = 1;
    // A job still open when anything fails or the user cancels is aborted, never ended.
    const auto finishJob = [&](bool aborted) {
        if (printer && printer->Printing()) {
            if (aborted)
                printer->AbortDoc();
            else
                printer->EndDoc();
        }
        graphic->W4_ActPrnPage = 1;
    };
    try {
        if (multi) {
            printer->BeginDoc();
            graphic->PrintGraph(*printer);
        } else {
            for (int32_t index = 0; index < count && !UserAbortRequested();) {
                entry.ObjectStartIndex = index;
                ProgressAction_SetActionTxtInc(entry.AssignQVWOMObjects(false));
                if (PageHoldsValidObject(entry)) {
                    if (toFolder) {
                        const QString file = TQVOutput::OutputFileName(
                            choice.OutputFolder, FirstValidObjectName(entry, choice.NamesFromIds), u".PDF"_s);
                        PrintPageToPdf(*graphic, file);
                        entry.OutputFiles.append(file);
                        graphic->W4_ActPrnPage = 1;
                    } else {
                        if (!printer->Printing())
                            printer->BeginDoc();
                        else
                            printer->NewPage();
                        graphic->PrintGraph(*printer);
                    }
                }
                index += ExaminedObjects(entry);
                if (printer && printer->CancelRequested())
                    break;
            }
        }
    } catch (...) {
        finishJob(true);
        throw;
    }
    finishJob(UserAbortRequested() || (printer && printer->CancelRequested()));
}

// The layouts a report outputs: every layout entry of the folder, or those the user ticks.
std::vector<TWClass_QVLayout*> ReportLayouts(const TWClass_QVLayoutFolder& folder, bool showDialogs,
                                             bool& cancelled)
{
    std::vector<TWClass_QVLayout*> layouts;
    for (const TWClass_QVLayoutFolder::TChild& child : folder.FolderObjects())
        if (child.Layout)
            layouts.push_back(child.Layout.get());
    cancelled = false;
    if (!showDialogs)
        return layouts;
    QStringList names;
    for (const TWClass_QVLayout* layout : layouts)
        names.append(layout->GetUserClassName());
    std::vector<bool> chosen(layouts.size(), true);
    if (!IBorlexQVOutputDialogs::Current().ReportLayouts(names, chosen)) {
        cancelled = true;
        return {};
    }
    std::vector<TWClass_QVLayout*> ticked;
    for (size_t i = 0; i < layouts.size(); ++i)
        if (i < chosen.size() && chosen[i])
            ticked.push_back(layouts[i]);
    return ticked;
}

// Pages of several layouts into one job: the job begins with the first page; a later page of
// another paper size starts on that size where the job can change it, else on a new page.
class TReportJob
{
public:
    explicit TReportJob(IBorlexPrintTarget& target, TBorlexPdfJob* pdf = nullptr) : FTarget(target), FPdf(pdf)
    {
    }

    void Print(TWClass_Graphic& graphic)
    {
        const int32_t sx = graphic.GetPageSizeX();
        const int32_t sy = graphic.GetPageSizeY();
        if (!FTarget.Printing()) {
            FTarget.SetPageParams(sx, sy);
            FTarget.BeginDoc();
            FSizeX = sx;
            FSizeY = sy;
        } else if (!FPdf || !FPdf->CheckPageParamsChange(FSizeX, FSizeY, sx, sy)) {
            FTarget.NewPage();
        }
        graphic.W4_ActPrnPage = FPrintPage;
        graphic.PrintGraph(FTarget);
        FPrintPage = graphic.W4_ActPrnPage;
        graphic.W4_ActPrnPage = 1;
    }
    void Finish(bool aborted)
    {
        if (!FTarget.Printing())
            return;
        if (aborted)
            FTarget.AbortDoc();
        else
            FTarget.EndDoc();
    }
    bool Cancelled() const { return UserAbortRequested() || FTarget.CancelRequested(); }

private:
    IBorlexPrintTarget& FTarget;
    TBorlexPdfJob* FPdf;
    int32_t FSizeX = 0;
    int32_t FSizeY = 0;
    int32_t FPrintPage = 1;
};

// The layouts of the report for one object each, printed when their page holds it.
bool PrintReportObject(const std::vector<TWClass_QVLayout*>& layouts, int32_t index, TReportJob& job)
{
    bool printed = false;
    for (TWClass_QVLayout* layout : layouts) {
        if (!layout->WGraphic())
            continue;
        layout->ObjectStartIndex = index;
        layout->AssignQVWOMObjects(true);
        if (PageHoldsValidObject(*layout)) {
            job.Print(*layout->WGraphic());
            printed = true;
        }
    }
    return printed;
}

// The report printing: every chosen layout for every object into one job, or one PDF per object
// into the chosen folder. A layout with a multi-object frame prints once with all objects, the
// others once per object.
void PrintReport(TWClass_QVLayout& entry, bool showDialogs, const QString& printDevice,
                 const QString& printFileName)
{
    bool cancelled = false;
    const std::vector<TWClass_QVLayout*> layouts = ReportLayouts(*entry.ParentFolder, showDialogs, cancelled);
    if (cancelled || layouts.empty())
        return;
    IBorlexQVOutputDialogs& dialogs = IBorlexQVOutputDialogs::Current();
    const int32_t count = ObjectCount(entry);
    bool anyMulti = false;
    for (const TWClass_QVLayout* layout : layouts)
        anyMulti = anyMulti || layout->ShowsAllObjects();
    TQVPrinterOutputChoice choice;
    if (!anyMulti) {
        if (showDialogs) {
            if (!dialogs.PrinterOutput(count, choice))
                return;
        } else {
            choice = dialogs.StoredPrinterOutput;
        }
    }
    const TProgressActionScope progress(TextPrintGraphic, count + 1, true);
    if (!choice.OutputFolder.isEmpty()) {
        for (int32_t index = 0; index < count && !UserAbortRequested(); ++index) {
            // The file is named after the object, taken from the first layout that shows it.
            QString name;
            for (TWClass_QVLayout* layout : layouts) {
                if (!layout->WGraphic())
                    continue;
                layout->ObjectStartIndex = index;
                layout->AssignQVWOMObjects(true);
                if (PageHoldsValidObject(*layout)) {
                    name = FirstValidObjectName(*layout, choice.NamesFromIds);
                    break;
                }
            }
            if (name.isEmpty())
                continue;
            const QString fileName = TQVOutput::OutputFileName(choice.OutputFolder, name, u".PDF"_s);
            QSaveFile file(fileName);
            if (!file.open(QIODevice::WriteOnly))
                throw EBorlexError::CreateResFmt(TextFileNotCreated, {fileName});
            TBorlexPdfJob pdf;
            pdf.SetTitle(u"Borlex-System"_s);
            pdf.SetCreator(u"Borlex-System"_s);
            pdf.SetOutputDevice(&file);
            pdf.DlgPageCopies = 1;
            TReportJob job(pdf, &pdf);
            try {
                PrintReportObject(layouts, index, job);
                job.Finish(false);
            } catch (...) {
                job.Finish(true);
                file.cancelWriting();
                throw;
            }
            if (!file.commit())
                throw EBorlexError::CreateResFmt(TextFileNotCreated, {fileName});
            entry.OutputFiles.append(fileName);
        }
        return;
    }
    IBorlexPrintTarget* printer = dialogs.Printer(printDevice);
    if (!printer)
        throw EBorlexError::CreateRes(TextNoPrinter);
    printer->SetTitle(u"Borlex-System"_s);
    if (!printFileName.isEmpty())
        printer->SetFileName(printFileName);
    printer->DlgBegPage = 0;
    printer->DlgEndPage = 0;
    printer->DlgPageCopies = 1;
    TReportJob job(*printer);
    try {
        if (anyMulti) {
            for (TWClass_QVLayout* layout : layouts) {
                if (job.Cancelled())
                    break;
                if (!layout->WGraphic())
                    continue;
                if (layout->ShowsAllObjects()) {
                    layout->ObjectStartIndex = 0;
                    layout->AssignQVWOMObjects(false);
                    job.Print(*layout->WGraphic());
                    continue;
                }
                for (int32_t index = 0; index < count && !job.Cancelled(); ++index)
                    PrintReportObject({layout}, index, job);
            }
        } else {
            for (int32_t index = 0; index < count && !job.Cancelled(); ++index)
                PrintReportObject(layouts, index, job);
        }
    } catch (...) {
        job.Finish(true);
        throw;
    }
    job.Finish(job.Cancelled());
}

// The file export (DXF, SVG, PNG, PDF) of the entry alone or of a report's layouts.
class TFileExport
{
public:
    TFileExport(TWClass_QVLayout& entry, TQVLayoutPrintDesc destination, const QString& folder)
        : FEntry(entry), FDestination(destination), FFolder(folder)
    {
    }

    void Run(const std::vector<TWClass_QVLayout*>& layouts)
    {
        const int32_t count = ObjectCount(FEntry);
        const TProgressActionScope progress(TextPrintGraphic, count + 1, true);
        bool anyMulti = false;
        for (const TWClass_QVLayout* layout : layouts)
            anyMulti = anyMulti || layout->ShowsAllObjects();
        if (layouts.size() == 1 || anyMulti) {
            for (TWClass_QVLayout* layout : layouts) {
                if (UserAbortRequested())
                    break;
                if (!layout->WGraphic())
                    continue;
                if (layout->ShowsAllObjects()) {
                    // The single layout keeps the objects it holds; a report's gets all of them.
                    if (layouts.size() > 1) {
                        layout->ObjectStartIndex = 0;
                        layout->AssignQVWOMObjects(false);
                    }
                    Write(*layout, layout->WGraphic()->Description());
                } else {
                    PerObject(*layout, count);
                }
            }
            return;
        }
        for (int32_t index = 0; index < count && !UserAbortRequested(); ++index) {
            for (size_t k = 0; k < layouts.size(); ++k) {
                TWClass_QVLayout& layout = *layouts[k];
                if (!layout.WGraphic())
                    continue;
                layout.ObjectStartIndex = index;
                const QString text = layout.AssignQVWOMObjects(true);
                if (PageHoldsValidObject(layout))
                    Write(layout, text + u'_' + QString::number(k + 1));
            }
        }
    }

private:
    void PerObject(TWClass_QVLayout& layout, int32_t count)
    {
        for (int32_t index = 0; index < count && !UserAbortRequested();) {
            layout.ObjectStartIndex = index;
            const QString text = layout.AssignQVWOMObjects(false);
            ProgressAction_SetActionTxtInc(text);
            if (PageHoldsValidObject(layout))
                Write(layout, text);
            index += ExaminedObjects(layout);
        }
    }

    void Write(TWClass_QVLayout& layout, const QString& name)
    {
        static const char* const extensions[] = {"", ".DXF", ".svg", "", ".PNG", ".PDF"};
        const QString file =
            TQVOutput::OutputFileName(FFolder, name, QString::fromLatin1(extensions[FDestination]));
        TWClass_Graphic& graphic = *layout.WGraphic();
        // Page numbers run on from one file to the next.
        graphic.W4_ActPrnPage = FPrintPage;
        try {
            switch (FDestination) {
            case qvlprd_dxf:
                graphic.WriteToDXF(file);
                break;
            case qvlprd_emf:
                graphic.WriteToEMF_WMF(file, false);
                break;
            case qvlprd_png:
                graphic.WriteToPNG(file);
                break;
            default:
                graphic.WriteToPDF(file);
                break;
            }
        } catch (...) {
            graphic.W4_ActPrnPage = 1;
            throw;
        }
        FPrintPage = graphic.W4_ActPrnPage;
        graphic.W4_ActPrnPage = 1;
        FEntry.OutputFiles.append(file);
    }

    TWClass_QVLayout& FEntry;
    TQVLayoutPrintDesc FDestination;
    QString FFolder;
    int32_t FPrintPage = 1;
};

void ExportFiles(TWClass_QVLayout& entry, bool showDialogs, bool inReport)
{
    bool cancelled = false;
    std::vector<TWClass_QVLayout*> layouts;
    if (inReport)
        layouts = ReportLayouts(*entry.ParentFolder, showDialogs, cancelled);
    else
        layouts.push_back(&entry);
    if (cancelled || layouts.empty())
        return;
    IBorlexQVOutputDialogs& dialogs = IBorlexQVOutputDialogs::Current();
    static const QString keys[] = {QString(), u"ExportDXF"_s, u"ExportWMF"_s,
                                   QString(), u"ExportPNG"_s, u"PDF"_s};
    QString folder;
    if (showDialogs) {
        if (!dialogs.OutputFolder(keys[entry.PrintDestination], folder))
            return;
    } else {
        folder = dialogs.StoredOutputFolder;
    }
    if (folder.isEmpty())
        return;
    TFileExport(entry, entry.PrintDestination, folder).Run(layouts);
}

void ExportExcel(TWClass_QVLayout& entry, bool showDialogs)
{
    TWClass_Graphic* graphic = entry.WGraphic();
    if (!graphic)
        return;
    if (graphic->W4_CountElementsByType(WLOT_DrawReport) == 0) {
        MessageBoxRes(TextNoExcelReports, TextExport, mtInformation);
        return;
    }
    IBorlexQVOutputDialogs& dialogs = IBorlexQVOutputDialogs::Current();
    const int32_t count = ObjectCount(entry);
    TQVExcelChoice choice;
    if (showDialogs) {
        if (!dialogs.ExcelOutput(count, choice))
            return;
    } else {
        choice = dialogs.StoredExcel;
    }
    if (choice.Target.isEmpty())
        return;
    if (entry.HasMFrame()) {
        graphic->ExportExcel(ExcelTarget_OneLayoutReportTabs, nullptr, false, choice.Target, 0);
        entry.OutputFiles.append(choice.Target);
        return;
    }
    const bool oneWorkbook = choice.Output == TQVExcelOutput::OneWorkbook;
    TExcelAdapter workbook;
    int32_t row = 0;
    const TProgressActionScope progress(TextExport, count + 1, true);
    for (int32_t index = 0; index < count && !UserAbortRequested(); ++index) {
        entry.ObjectStartIndex = index;
        const QString text = entry.AssignQVWOMObjects(false);
        ProgressAction_SetActionTxtInc(text);
        if (oneWorkbook) {
            row = graphic->ExportExcel(ExcelTarget_SFrameOneFile, &workbook, false, QString(), row);
        } else {
            const QString file = TQVOutput::OutputFileName(choice.Target, text, u".XLSX"_s);
            graphic->ExportExcel(ExcelTarget_SFrameManyFiles, nullptr, false, file, 0);
            entry.OutputFiles.append(file);
        }
    }
    if (oneWorkbook && !UserAbortRequested()) {
        workbook.SaveToFile(choice.Target);
        entry.OutputFiles.append(choice.Target);
    }
}

} // namespace TQVOutputDetail

QString TQVOutput::OutputFileName(const QString& folder, const QString& name, const QString& extension)
{
    QString safe = Ext_MakeSafeName(name);
    if (safe.isEmpty())
        safe = u"_"_s;
    return TGraphicOutputFiles::SafeFileNameInFolder(folder, safe + extension);
}

void TWClass_QVLayout::Print(bool doShowDialogs, const QString& printDevice, const QString& printFileName)
{
    using namespace TQVOutputDetail;
    OutputFiles.clear();
    if (!ParentFolder)
        return;
    const bool inReport = ParentFolder->LayoutFolderType == qvlft_report;
    switch (PrintDestination) {
    case qvlprd_excel:
        if (inReport)
            MessageBoxRes(TextNoExcelForReports, TextExport, mtInformation);
        else
            ExportExcel(*this, doShowDialogs);
        break;
    case qvlprd_dxf:
    case qvlprd_emf:
    case qvlprd_png:
    case qvlprd_pdf:
        ExportFiles(*this, doShowDialogs, inReport);
        break;
    case qvlprd_printer:
        if (inReport)
            PrintReport(*this, doShowDialogs, printDevice, printFileName);
        else
            PrintLayout(*this, doShowDialogs, printDevice, printFileName);
        break;
    }
}
