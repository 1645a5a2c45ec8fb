#include "graphicswindow/quickview/TQVOutput.h"

#include "automation/links/TPageInformation.h"
#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TSafeFileWriter.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TExcelAdapter.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/surface/TWG_PrintJob.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TQVOutputDetail {

constexpr uint16_t TextPrintGraphic = 2422;
constexpr uint16_t TextExport = 2438;
constexpr uint16_t TextNoExcelReports = 3613;
constexpr uint16_t TextNoExcelForReports = 10890;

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

// The files of one output run: a name is taken once, so that objects of one name ("B 1" twice)
// or of names that differ only late keep a file each ("B 1", "B 1 (2)"), the later pages of a
// file included; every file written is listed on the entry.
class TRunFiles
{
public:
    explicit TRunFiles(TWClass_QVLayout& entry) : FEntry(entry) { FEntry.OutputFiles.clear(); }

    // The file of the name in the folder that this run has not taken yet, for a document of the
    // pages (page n >= 2 going to "name (n).ext").
    QString Take(const QString& folder, const QString& name, const QString& extension, int32_t pages)
    {
        const auto taken = [this, pages](const QString& candidate) {
            for (int32_t page = 1; page <= pages; ++page)
                if (FTaken.contains(Key(TGraphicOutputFiles::PageFileName(candidate, page))))
                    return true;
            return false;
        };
        const QString file = TQVOutput::FreeOutputFileName(folder, name, extension, taken);
        for (int32_t page = 1; page <= pages; ++page)
            FTaken.insert(Key(TGraphicOutputFiles::PageFileName(file, page)));
        return file;
    }
    void Written(const QStringList& files)
    {
        for (const QString& file : files) {
            FTaken.insert(Key(file));
            FEntry.OutputFiles.append(file);
        }
    }

private:
    // Names that differ in case only would be one file where the folder is shared with Windows.
    static QString Key(const QString& file) { return QFileInfo(file).absoluteFilePath().toCaseFolded(); }

    TWClass_QVLayout& FEntry;
    QSet<QString> FTaken;
};

int32_t PageCountOf(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicPage* page = graphic.Page();
    return page ? std::max(page->PageInformation.PageCount, 1) : 1;
}

// The pages of one document into a PDF file that takes its place only when it is complete: the
// job ends, or aborts when anything fails (the old file then keeps its bytes).
template <class Print> void PrintIntoPdfFile(const QString& fileName, Print print)
{
    TSafeFileWriter file(fileName);
    TBorlexPdfJob job;
    job.SetTitle(u"Borlex-System"_s);
    job.SetCreator(u"Borlex-System"_s);
    job.SetOutputDevice(&file.Device());
    job.DlgPageCopies = 1;
    try {
        print(job);
    } catch (...) {
        if (job.Printing())
            job.AbortDoc();
        throw;
    }
    if (job.Printing())
        job.EndDoc();
    file.Commit();
}

// One page of objects printed as a PDF file through the print path.
void PrintPageToPdf(TWClass_Graphic& graphic, const QString& fileName)
{
    PrintIntoPdfFile(fileName, [&graphic](TBorlexPdfJob& job) {
        job.SetPageParams(graphic.GetPageSizeX(), graphic.GetPageSizeY());
        job.BeginDoc();
        graphic.PrintGraph(job);
    });
}

// The layout printing: one job of all pages (on the printer, or into the PDF file the user names
// where there is none), or one PDF per page of objects into the folder.
void PrintLayout(TWClass_QVLayout& entry, bool showDialogs, const QString& printDevice,
                 const QString& printFileName, TRunFiles& files)
{
    TWClass_Graphic* graphic = entry.WGraphic();
    if (!graphic)
        return;
    IBorlexQVOutputDialogs& dialogs = IBorlexQVOutputDialogs::Current();
    const int32_t count = ObjectCount(entry);
    // A page of the map print shows the map, not the tree's objects: it prints once, too.
    const TWClass_QVLayouts* tree = entry.ParentLayouts();
    const bool multi = entry.ShowsAllObjects() || (tree && tree->ShowVEZOPrintLayouts);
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
    TWG_PrintJob job;
    IBorlexPrintTarget* printer = nullptr;
    if (!toFolder) {
        TWG_PrintJob::TRequest request =
            TWG_PrintJob::TRequest::Of(*graphic, showDialogs, printDevice, printFileName);
        // The objects were chosen in the printer output dialog: the printer dialog offers no page
        // range then.
        request.OfferPageRange = multi;
        if (!job.Open(request))
            return;
        printer = &job.Target();
        if (!multi) {
            printer->DlgBegPage = 0;
            printer->DlgEndPage = 0;
            printer->DlgPageCopies = 1;
        }
        // The printer dialog may have changed the paper; the job opened without it took the page's.
        if (showDialogs && !job.ToFile())
            printer->SetPageParams(graphic->GetPageSizeX(), graphic->GetPageSizeY());
    }
    const TProgressActionScope progress(TextPrintGraphic, count + 1, true);
    graphic->W4_ActPrnPage = 1;
    struct TPrintPageReset
    {
        TWClass_Graphic& Graphic;
        ~TPrintPageReset() { Graphic.W4_ActPrnPage = 1; }
    } reset{*graphic};
    bool begun = false;
    bool aborted = false;
    try {
        if (multi) {
            printer->BeginDoc();
            begun = true;
            graphic->PrintGraph(*printer);
        } else {
            for (int32_t index = 0; index < count && !UserAbortRequested();) {
                entry.ObjectStartIndex = index;
                ProgressAction_SetActionTxtInc(entry.AssignQVWOMObjects(false));
                if (PageHoldsValidObject(entry)) {
                    if (toFolder) {
                        const QString file =
                            files.Take(choice.OutputFolder, FirstValidObjectName(entry, choice.NamesFromIds),
                                       u".PDF"_s, 1);
                        PrintPageToPdf(*graphic, file);
                        files.Written({file});
                        graphic->W4_ActPrnPage = 1;
                    } else {
                        if (!printer->Printing())
                            printer->BeginDoc();
                        else
                            printer->NewPage();
                        begun = true;
                        graphic->PrintGraph(*printer);
                    }
                }
                index += ExaminedObjects(entry);
                if (printer && job.Cancelled())
                    break;
            }
        }
        // A job still open when the user cancels is aborted, never ended.
        aborted = UserAbortRequested() || (printer && job.Cancelled());
        job.Finish(aborted);
    } catch (...) {
        job.Finish(true);
        throw;
    }
    if (begun && !aborted && job.ToFile())
        files.Written({job.FileName()});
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
    TReportJob(IBorlexPrintTarget& target, TBorlexPdfJob* pdf) : FTarget(target), FPdf(pdf) {}

    void Print(TWClass_Graphic& graphic)
    {
        const int32_t sx = graphic.GetPageSizeX();
        const int32_t sy = graphic.GetPageSizeY();
        if (!FTarget.Printing()) {
            FTarget.SetPageParams(sx, sy);
            FTarget.BeginDoc();
            FBegun = true;
            FSizeX = sx;
            FSizeY = sy;
        } else if (!(FPdf ? FPdf->CheckPageParamsChange(FSizeX, FSizeY, sx, sy)
                          : IBorlexPrintUI::Current().NewPageOfSize(FTarget, FSizeX, FSizeY, sx, sy))) {
            FTarget.NewPage();
        }
        graphic.W4_ActPrnPage = FPrintPage;
        graphic.PrintGraph(FTarget);
        FPrintPage = graphic.W4_ActPrnPage;
        graphic.W4_ActPrnPage = 1;
    }
    bool Begun() const { return FBegun; }
    bool Cancelled() const { return UserAbortRequested() || FTarget.CancelRequested(); }

private:
    IBorlexPrintTarget& FTarget;
    TBorlexPdfJob* FPdf;
    bool FBegun = false;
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

// The name of the object of the index, taken from the first layout that shows it; empty when
// none does.
QString ReportObjectName(const std::vector<TWClass_QVLayout*>& layouts, int32_t index, bool fromIds)
{
    for (TWClass_QVLayout* layout : layouts) {
        if (!layout->WGraphic())
            continue;
        layout->ObjectStartIndex = index;
        layout->AssignQVWOMObjects(true);
        if (PageHoldsValidObject(*layout))
            return FirstValidObjectName(*layout, fromIds);
    }
    return {};
}

// The report printing: every chosen layout for every object into one job (on the printer, or
// into the PDF file the user names where there is none), or one PDF per object into the chosen
// folder. A layout with a multi-object frame prints once with all objects, the others once per
// object.
void PrintReport(TWClass_QVLayout& entry, bool showDialogs, const QString& printDevice,
                 const QString& printFileName, TRunFiles& files)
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
    if (!choice.OutputFolder.isEmpty()) {
        const TProgressActionScope progress(TextPrintGraphic, count + 1, true);
        for (int32_t index = 0; index < count && !UserAbortRequested(); ++index) {
            const QString name = ReportObjectName(layouts, index, choice.NamesFromIds);
            if (name.isEmpty())
                continue;
            const QString fileName = files.Take(choice.OutputFolder, name, u".PDF"_s, 1);
            PrintIntoPdfFile(fileName, [&](TBorlexPdfJob& pdf) {
                TReportJob job(pdf, &pdf);
                PrintReportObject(layouts, index, job);
            });
            files.Written({fileName});
        }
        return;
    }
    const TWClass_Graphic* firstGraphic = nullptr;
    for (const TWClass_QVLayout* layout : layouts)
        if (!firstGraphic)
            firstGraphic = layout->WGraphic();
    if (!firstGraphic)
        return;
    TWG_PrintJob print;
    TWG_PrintJob::TRequest request =
        TWG_PrintJob::TRequest::Of(*firstGraphic, showDialogs, printDevice, printFileName);
    request.ProposedName = MakeValidFileName(entry.ParentFolder->GetUserClassName());
    request.OfferPageRange = false;
    if (!print.Open(request))
        return;
    IBorlexPrintTarget& target = print.Target();
    target.DlgBegPage = 0;
    target.DlgEndPage = 0;
    target.DlgPageCopies = 1;
    const TProgressActionScope progress(TextPrintGraphic, count + 1, true);
    TReportJob job(target, print.Pdf());
    bool aborted = false;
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
        aborted = job.Cancelled();
        print.Finish(aborted);
    } catch (...) {
        print.Finish(true);
        throw;
    }
    if (job.Begun() && !aborted && print.ToFile())
        files.Written({print.FileName()});
}

// The file export (DXF, SVG, PNG, PDF) of the entry alone or of a report's layouts.
class TFileExport
{
public:
    TFileExport(TQVLayoutPrintDesc destination, const QString& folder, TRunFiles& files)
        : FDestination(destination), FFolder(folder), FFiles(files)
    {
    }

    void Run(const TWClass_QVLayout& entry, const std::vector<TWClass_QVLayout*>& layouts)
    {
        const int32_t count = ObjectCount(entry);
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
        static const char* const extensions[] = {"", ".DXF", ".EMF", "", ".PNG", ".PDF"};
        TWClass_Graphic& graphic = *layout.WGraphic();
        // A PDF holds every page; the other formats write a file per page.
        const int32_t pages = FDestination == qvlprd_pdf ? 1 : PageCountOf(graphic);
        const QString file = FFiles.Take(FFolder, name, QString::fromLatin1(extensions[FDestination]), pages);
        // Page numbers run on from one file to the next.
        graphic.W4_ActPrnPage = FPrintPage;
        QStringList written;
        try {
            switch (FDestination) {
            case qvlprd_dxf:
                written = graphic.WriteToDXF(file);
                break;
            case qvlprd_emf:
                written = graphic.WriteToEMF_WMF(file, false);
                break;
            case qvlprd_png:
                written = graphic.WriteToPNG(file);
                break;
            default:
                written = graphic.WriteToPDF(file);
                break;
            }
        } catch (...) {
            graphic.W4_ActPrnPage = 1;
            throw;
        }
        FPrintPage = graphic.W4_ActPrnPage;
        graphic.W4_ActPrnPage = 1;
        FFiles.Written(written);
    }

    TQVLayoutPrintDesc FDestination;
    QString FFolder;
    TRunFiles& FFiles;
    int32_t FPrintPage = 1;
};

void ExportFiles(TWClass_QVLayout& entry, bool showDialogs, bool inReport, TRunFiles& files)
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
    TFileExport(entry.PrintDestination, folder, files).Run(entry, layouts);
}

void ExportExcel(TWClass_QVLayout& entry, bool showDialogs, TRunFiles& files)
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
        files.Written({choice.Target});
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
            const QString file = files.Take(choice.Target, text, u".XLSX"_s, 1);
            graphic->ExportExcel(ExcelTarget_SFrameManyFiles, nullptr, false, file, 0);
            files.Written({file});
        }
    }
    if (oneWorkbook && !UserAbortRequested()) {
        workbook.SaveToFile(choice.Target);
        files.Written({choice.Target});
    }
}

} // namespace TQVOutputDetail

QString TQVOutput::OutputFileName(const QString& folder, const QString& name, const QString& extension)
{
    return FreeOutputFileName(folder, name, extension, [](const QString&) { return false; });
}

QString TQVOutput::FreeOutputFileName(const QString& folder, const QString& name, const QString& extension,
                                      const std::function<bool(const QString& fileName)>& isTaken)
{
    return TGraphicOutputFiles::FreeFileNameInFolder(folder, MakeValidFileName(name), extension, isTaken);
}

void TWClass_QVLayout::Print(bool doShowDialogs, const QString& printDevice, const QString& printFileName)
{
    using namespace TQVOutputDetail;
    TRunFiles files(*this);
    if (!ParentFolder)
        return;
    const bool inReport = ParentFolder->LayoutFolderType == qvlft_report;
    switch (PrintDestination) {
    case qvlprd_excel:
        if (inReport)
            MessageBoxRes(TextNoExcelForReports, TextExport, mtInformation);
        else
            ExportExcel(*this, doShowDialogs, files);
        break;
    case qvlprd_dxf:
    case qvlprd_emf:
    case qvlprd_png:
    case qvlprd_pdf:
        ExportFiles(*this, doShowDialogs, inReport, files);
        break;
    case qvlprd_printer:
        if (inReport)
            PrintReport(*this, doShowDialogs, printDevice, printFileName, files);
        else
            PrintLayout(*this, doShowDialogs, printDevice, printFileName, files);
        break;
    }
}
