// The layout-list page of the drawing surface: the list it owns, the layout it shows, the active
// report, and printing of the document or of a whole report.
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexPrintTarget.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/util/Ext_FileNames.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/hooks/IBorlexSurfaceSink.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/surface/TWG_PrintJob.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace TWGLayoutListPageDetail {

constexpr uint16_t TextNoLayouts = 1590;
constexpr uint16_t TextPrinting = 1682;
const QString LayoutPrefix = u"LAYOUT:"_s;
const QString ReportPrefix = u"REPORT:"_s;

// File names as this system's file system compares them: the same cleaned path, with case.
bool SameFile(const QString& a, const QString& b)
{
    // Two empty names must not match, or a list without a file name would pass for the default
    // list while no default is set.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // Relative names are resolved against the current directory first. "lists/./A.WLL" equals
    // "lists/A.WLL", but "lists/a.wll" does not.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// A stop can come from the user's progress display or from the print target itself; either one
// ends the job.
bool Cancelled(const IBorlexPrintTarget& target)
{
    return UserAbortRequested() || target.CancelRequested();
}

} // namespace TWGLayoutListPageDetail

// --- Layout lists -----------------------------------------------------------------------------------

void TWG_SurfaceModel::ShowListLayout(TWClass_Graphic* layout, IBorlexGraphicNotify* notify)
{
    // The highlight and drop pointers may refer to elements of the graphic shown so far, so they
    // are cleared before FOwned frees a document the surface owned. From here on FGraphic points
    // into the list, which keeps ownership of the layout.
    FHighlightElement = nullptr;
    FDragDropDest = nullptr;
    FOwned.reset();
    FGraphic = layout;
    FGraphic->SetNotifySink(notify);
    FGraphic->ClearSelection();
}

// Shows a layout of the named list, loading the list from the stream if there is one, else from
// the file. When the list already held has the same name in any letter case, it is reused with its
// unsaved changes and the stream is not read.
void TWG_SurfaceModel::InitLayoutListPage(const QString& fileName, TBorlexStream* stream, int32_t layoutNr)
{
    using namespace TWGLayoutListPageDetail;
    // Fetched before anything is freed, because FreeLayoutList may set FGraphic to null and the
    // next layout still needs the same sink.
    IBorlexGraphicNotify* notify = FGraphic ? FGraphic->NotifySink() : nullptr;
    if (!GRFLayLst || GRFLayLst->ClassFileName().compare(fileName, Qt::CaseInsensitive) != 0) {
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        if (stream) {
            list->LoadBorlexClassFromStream(*stream);
            list->SetClassFileName(fileName);
        } else {
            list->LoadFromFileExt(fileName);
        }
        // The new list is checked while it is still a local object. If loading fails or the list
        // is empty, the exception leaves the old list and the shown layout untouched.
        if (list->LayoutCount() == 0)
            throw EBorlexError::CreateResFmt(TextNoLayouts, {fileName});
        FreeLayoutList();
        GRFLayLst = std::move(list);
    } else if (GRFLayLst->LayoutCount() == 0) {
        throw EBorlexError::CreateResFmt(TextNoLayouts, {fileName});
    }
    // Matters for a reused list: the layout shown so far stays alive in it and must let go of its
    // object before another one takes its place.
    if (FGraphic && FGraphic->GetLayoutList() == GRFLayLst.get())
        FGraphic->SetObjectToFirstFrame(nullptr);
    TWClass_Graphic* layout = GRFLayLst->GetLayoutByLListID(static_cast<uint16_t>(layoutNr), true);
    ShowListLayout(layout, notify);
    ZoomToPage();
    EnableBackSteps();
    GRFLayLst->ActLayoutNumb = layout->LListID();
    CheckIsReport(layout->LListID());
    FullScreenRedraw();
}

bool TWG_SurfaceModel::IsLayoutListPageWithSingleFrames() const
{
    return GRFLayLst && FGraphic && FGraphic->HasSFrames();
}

int32_t TWG_SurfaceModel::LayoutListLayoutCount() const
{
    return GRFLayLst ? static_cast<int32_t>(GRFLayLst->LayoutCount()) : 0;
}

// The number is the layout's LListID, not its position in the list; 0 without a list.
int32_t TWG_SurfaceModel::ActLayoutNumbofLayoutList() const
{
    return GRFLayLst ? GRFLayLst->ActLayoutNumb : 0;
}

// Switches the shown layout within the list. An unknown number or a missing list leaves everything
// as it was. The zoom and the active report are not touched, so callers that need them adjusted do
// that themselves.
void TWG_SurfaceModel::ChangeLayout(int32_t newLayoutNumb)
{
    if (!GRFLayLst)
        return;
    TWClass_Graphic* layout = GRFLayLst->GetLayoutByLListID(static_cast<uint16_t>(newLayoutNumb), true);
    if (!layout)
        return;
    // The change flag belongs to the layout that is about to leave the surface. Carrying it over
    // to the list keeps CanClosePage aware of the edit once another layout is shown.
    if (FGraphic && FGraphic->IsBadGraph)
        GRFLayLst->BadLayoutList = true;
    if (FGraphic)
        FGraphic->SetObjectToFirstFrame(nullptr);
    ShowListLayout(layout, FGraphic ? FGraphic->NotifySink() : nullptr);
    EnableBackSteps();
    GRFLayLst->ActLayoutNumb = layout->LListID();
    if (IsDefaultList()) {
        // Only the default list remembers its layout across sessions. The number is written at
        // once, so any path through here updates it, printing a report included.
        GraphicsWindowSettings().Values().DefaultLayoutIndex = newLayoutNumb;
        GraphicsWindowSettings().Write();
    }
    FullScreenRedraw();
}

// Switches the layout and fills its first frame with the object, which may be null.
void TWG_SurfaceModel::SetNewLayout(int32_t newLayoutNumb, TW_Borlex* womClass)
{
    if (!GRFLayLst)
        return;
    ChangeLayout(newLayoutNumb);
    FGraphic->SetObjectToFirstFrame(womClass);
    // Filling the frame is not an edit by the user. A real change is not lost here, since
    // ChangeLayout has already passed the flag of the graphic shown before to the list.
    FGraphic->IsBadGraph = false;
    ZoomToPage();
    FullScreenRedraw();
}

void TWG_SurfaceModel::SetLayListLayoutByDesc(const QString& locTypeDesc)
{
    if (!GRFLayLst || !BorlexConfig() || locTypeDesc.isEmpty())
        return;
    QString layoutName;
    // The lines have the form "type=layout name". For "Pump=Standard" the sign is at 4, the left
    // part "Pump" is compared without case and "Standard" becomes the name. The first match wins,
    // and a line that begins with "=" is passed over.
    for (const QString& line : BorlexConfig()->LayoutTypesList()) {
        const qsizetype at = line.indexOf(u'=');
        if (at > 0 && line.left(at).compare(locTypeDesc, Qt::CaseInsensitive) == 0) {
            layoutName = line.mid(at + 1);
            break;
        }
    }
    const int32_t id = layoutName.isEmpty() ? -1 : GRFLayLst->GetLListIDByName(layoutName);
    if (id < 0)
        return;
    // A layout already on screen is not switched again, which keeps its zoom and the object in its
    // frame; only the report state is checked.
    if (id != GRFLayLst->ActLayoutNumb) {
        ChangeLayout(id);
        ZoomToPage();
    }
    CheckIsReport(id);
}

// Resolves "LAYOUT:name" or "REPORT:name" to a number and shows nothing itself; the caller has to
// switch. "LAYOUT:Plan" looks up "Plan". The report form also makes the report the active one.
// Names with neither prefix give -1.
int32_t TWG_SurfaceModel::TrySetLayoutByName(const QString& name)
{
    using namespace TWGLayoutListPageDetail;
    if (!GRFLayLst)
        return -1;
    if (name.startsWith(LayoutPrefix, Qt::CaseInsensitive))
        return GRFLayLst->GetLListIDByName(name.mid(LayoutPrefix.size()));
    if (!name.startsWith(ReportPrefix, Qt::CaseInsensitive))
        return -1;
    const QString reportName = name.mid(ReportPrefix.size());
    FActReport = static_cast<int32_t>(GRFLayLst->Reports()->GetReportIdxByName(reportName));
    if (FActReport >= 0) {
        // CheckIsReport finds the active report by this stored name, so the name has to change
        // together with FActReport.
        GraphicsWindowSettings().Values().ActiveReport = reportName;
        GraphicsWindowSettings().Write();
    }
    return GRFLayLst->GetFirstLayoutIdxOfReport(FActReport);
}

int32_t TWG_SurfaceModel::GetAnyOtherLayoutID() const
{
    return GRFLayLst ? GRFLayLst->GetAnyOtherLayoutID(static_cast<uint16_t>(GRFLayLst->ActLayoutNumb)) : -1;
}

// A request for the shown layout is silently ignored. To delete that one, switch to another layout
// first, for instance the one GetAnyOtherLayoutID names.
void TWG_SurfaceModel::DeleteLayoutInLayoutList(int32_t numb)
{
    if (!GRFLayLst)
        return;
    // The shown layout is never freed under the surface.
    if (FGraphic && FGraphic->GetLayoutList() == GRFLayLst.get() && FGraphic->LListID() == numb)
        return;
    GRFLayLst->DeleteLayout(static_cast<uint16_t>(numb));
}

// Adds a copy of the graphic marked as a layout, leaving the source unchanged, and returns its
// number in the list. The reserve name is used only if the graphic has no description. -1 means
// there is no list or the copy is no graphic.
int32_t TWG_SurfaceModel::AddToLayoutList(const TWClass_Graphic& from, const QString& reserveName)
{
    if (!GRFLayLst)
        return -1;
    std::unique_ptr<TW_Borlex> copy = from.CreateCopy();
    auto* layout = dynamic_cast<TWClass_Graphic*>(copy.get());
    if (!layout)
        return -1;
    layout->SetIsLayout(true);
    if (layout->Description().isEmpty())
        layout->SetDescription(reserveName);
    const uint16_t id = GRFLayLst->AddLayout(*layout);
    // If the active report does not contain the new number, this call ends that report and clears
    // its stored name.
    CheckIsReport(id);
    return id;
}

void TWG_SurfaceModel::SetLayoutListFileName(const QString& name)
{
    if (GRFLayLst)
        GRFLayLst->SetClassFileName(name);
}

void TWG_SurfaceModel::SetLayoutListADCName(const QString& name)
{
    if (GRFLayLst)
        GRFLayLst->ADCName = name;
}

void TWG_SurfaceModel::SetBadLayoutList(bool value)
{
    if (GRFLayLst)
        GRFLayLst->BadLayoutList = value;
}

void TWG_SurfaceModel::StoreLayoutList(const QString& fileName)
{
    if (!GRFLayLst)
        return;
    GRFLayLst->SaveToFileExt(fileName);
    // The name has to be set before IsDefaultList below, which compares the list's own file name
    // with the default. Both change flags are cleared only after saving, so an exception from the
    // save leaves them set.
    GRFLayLst->SetClassFileName(fileName);
    GRFLayLst->BadLayoutList = false;
    if (FGraphic)
        FGraphic->IsBadGraph = false;
    if (IsDefaultList()) {
        GraphicsWindowSettings().Values().DefaultLayoutList = fileName;
        GraphicsWindowSettings().Write();
    }
    // The quick view shows lists as they were loaded: one that shows this list is built anew.
    if (TWClass_QVLayouts* tree = QVLayoutsRoot()) {
        for (const auto& folder : tree->LayoutFolders()) {
            if (folder->LayoutFolderType == qvlft_LayoutList &&
                folder->SourceName.compare(fileName, Qt::CaseInsensitive) == 0) {
                // The loop must end right here: the call gives up the tree being walked, and
                // neither it nor the folder may be used afterwards.
                DoneQVLayouts();
                break;
            }
        }
    }
}

void TWG_SurfaceModel::StoreLayoutListToStream(TBorlexStream& stream)
{
    if (GRFLayLst)
        GRFLayLst->SaveBorlexClassToStream(stream);
}

bool TWG_SurfaceModel::IsSystemWLL() const
{
    using namespace TWGLayoutListPageDetail;
    if (!GRFLayLst || !BorlexConfig())
        return false;
    for (const QString& file : BorlexConfig()->SystemLayoutLists())
        if (SameFile(file, GRFLayLst->ClassFileName()))
            return true;
    return false;
}

bool TWG_SurfaceModel::IsDefaultList() const
{
    using namespace TWGLayoutListPageDetail;
    if (!GRFLayLst)
        return false;
    // Although the method is const, it refreshes the shared settings first. Another part of the
    // program may have marked a different list as default since they were read, and the comparison
    // has to see that.
    GraphicsWindowSettings().TakeWrittenDefaultLayoutList();
    return SameFile(GraphicsWindowSettings().Values().DefaultLayoutList, GRFLayLst->ClassFileName());
}

// False means there are unsaved changes, in the shown graphic or noted on the list. A system list
// never holds the page back, whatever its flags say.
bool TWG_SurfaceModel::CanClosePage() const
{
    const bool graphicBad = FGraphic && FGraphic->IsBadGraph;
    if (!GRFLayLst)
        return !graphicBad;
    if (IsSystemWLL())
        return true;
    return !graphicBad && !GRFLayLst->BadLayoutList;
}

void TWG_SurfaceModel::FreeLayoutList()
{
    if (!GRFLayLst)
        return;
    // The shown graphic may live inside the list. It is released from its object while it still
    // exists, and the pointers are cleared before the list is freed, or they would dangle. A
    // document from elsewhere stays on the surface.
    if (FGraphic && FGraphic->GetLayoutList() == GRFLayLst.get()) {
        FGraphic->SetObjectToFirstFrame(nullptr);
        FHighlightElement = nullptr;
        FDragDropDest = nullptr;
        FGraphic = nullptr;
    }
    GRFLayLst.reset();
    FActReport = -1;
}

// First half of a list edit: takes the list's layout off the surface, so the edit can delete it
// without leaving FGraphic dangling. The returned number is meant for ShowLayoutAfterListEdit; -1
// without a list.
int32_t TWG_SurfaceModel::ReleaseDocumentForListEdit()
{
    if (!GRFLayLst)
        return -1;
    const int32_t remembered = GRFLayLst->ActLayoutNumb;
    if (FGraphic) {
        FGraphic->SetObjectToFirstFrame(nullptr);
        if (FGraphic->GetLayoutList() == GRFLayLst.get()) {
            FHighlightElement = nullptr;
            FDragDropDest = nullptr;
            FGraphic = nullptr;
        }
    }
    FullScreenRedraw();
    return remembered;
}

void TWG_SurfaceModel::ShowLayoutAfterListEdit(bool confirmed, int32_t remembered)
{
    if (!GRFLayLst)
        return;
    // A confirmed edit counts as an unsaved change of the list, even if it deleted every layout
    // and the surface ends up empty.
    if (confirmed)
        GRFLayLst->BadLayoutList = true;
    if (GRFLayLst->LayoutCount() == 0) {
        ResetGraph();
        return;
    }
    ChangeLayout(remembered);
    ZoomToPage();
    FullScreenRedraw();
}

// --- Reports ----------------------------------------------------------------------------------------

void TWG_SurfaceModel::CheckIsReport(int32_t layoutLLID)
{
    if (!GRFLayLst) {
        FActReport = -1;
        return;
    }
    const QString stored = GraphicsWindowSettings().Values().ActiveReport;
    const qsizetype index = GRFLayLst->Reports()->GetReportIdxByName(stored);
    // With no stored name, or a name this list does not know, FActReport keeps its value. The
    // stored name is kept as well, since it may belong to a report of another list.
    if (stored.isEmpty() || index < 0)
        return;
    // The report stays active only while the layout shown is one of its own. Moving to a layout
    // outside it ends the report, in the stored settings too.
    if (GRFLayLst->Reports()->Item(index)->LayoutIDs()->HasID(static_cast<uint32_t>(layoutLLID))) {
        FActReport = static_cast<int32_t>(index);
    } else {
        FActReport = -1;
        GraphicsWindowSettings().Values().ActiveReport.clear();
        GraphicsWindowSettings().Write();
    }
}

TWClass_LayoutReport* TWG_SurfaceModel::GetActReport() const
{
    // The index is tested on each call because the number of reports can change after FActReport
    // was set.
    if (!GRFLayLst || FActReport < 0 || FActReport >= GRFLayLst->Reports()->Count())
        return nullptr;
    return GRFLayLst->Reports()->Item(FActReport);
}

// Drops a report without layouts from FActReport only; the stored name is left as it is.
void TWG_SurfaceModel::CheckEmptyReport()
{
    const TWClass_LayoutReport* report = GetActReport();
    if (!report || report->LayoutIDs()->Count() == 0)
        FActReport = -1;
}

int32_t TWG_SurfaceModel::GetReportLayoutIdx(bool next) const
{
    const TWClass_LayoutReport* report = GetActReport();
    if (!report || !FGraphic)
        return -1;
    const qsizetype at = report->LayoutIDs()->IndexOfID(FGraphic->LListID());
    if (at < 0)
        return -1;
    const qsizetype wanted = next ? at + 1 : at - 1;
    // With the ids 4, 7, 9 and layout 7 shown, the position is 1, so next gives 2 and previous
    // gives 0. From 9, next would be 3, which lies past the end and gives -1; there is no
    // wrap-around.
    return wanted >= 0 && wanted < report->LayoutIDs()->Count() ? static_cast<int32_t>(wanted) : -1;
}

// Returns the LListID of the neighbouring layout, or -1 at either end; despite its name it does
// not switch to it.
int32_t TWG_SurfaceModel::ChangeReportLayout(bool next) const
{
    const int32_t index = GetReportLayoutIdx(next);
    return index < 0 ? -1 : static_cast<int32_t>(GetActReport()->LayoutIDs()->GetID(index));
}

bool TWG_SurfaceModel::CanPrintReport() const
{
    const TWClass_LayoutReport* report = GetActReport();
    return report && report->LayoutIDs()->Count() > 0;
}

// Prints the report's layouts in order as one document and returns false when it was cancelled.
// Each layout is really shown on the surface for its turn, so the caller must bring back the
// earlier one.
bool TWG_SurfaceModel::PrintReportInto(IBorlexPrintTarget& target, const TWClass_LayoutReport& report,
                                       TW_Borlex* womClass, bool viaPrinter)
{
    using namespace TWGLayoutListPageDetail;
    auto* pdf = dynamic_cast<TBorlexPdfJob*>(&target);
    int32_t printPage = 1;
    int32_t sizeX = 0;
    int32_t sizeY = 0;
    const TWClass_IDList& ids = *report.LayoutIDs();
    for (qsizetype i = 0; i < ids.Count(); ++i) {
        SetNewLayout(static_cast<int32_t>(ids.GetID(i)), womClass);
        // Page numbers run on through the report: if the first layout leaves the counter at 3, the
        // second one starts at 3. After printing, the counter of the layout goes back to 1.
        FGraphic->W4_ActPrnPage = printPage;
        if (Cancelled(target))
            break;
        const int32_t newX = FGraphic->GetPageSizeX();
        const int32_t newY = FGraphic->GetPageSizeY();
        // The document begins with the first layout, because its page size has to be set before
        // BeginDoc.
        if (!target.Printing()) {
            target.SetPageParams(newX, newY);
            target.BeginDoc();
            sizeX = newX;
            sizeY = newY;
        } else {
            // A true result means the size check has already started the new page. Calling NewPage
            // as well would add an empty one, so it runs only for false, which is also the case
            // for a target that is neither PDF nor printer.
            const bool started = pdf ? pdf->CheckPageParamsChange(sizeX, sizeY, newX, newY)
                                     : viaPrinter &&
                                           IBorlexPrintUI::Current().NewPageOfSize(target, sizeX, sizeY, newX, newY);
            if (!started)
                target.NewPage();
        }
        FGraphic->PrintGraph(target);
        printPage = FGraphic->W4_ActPrnPage;
        FGraphic->W4_ActPrnPage = 1;
    }
    return !Cancelled(target);
}

void TWG_SurfaceModel::DoPrintReport(TW_Borlex* womClass)
{
    if (!CanPrintReport())
        return;
    // The report's layouts change while it prints: copy what the loop needs.
    const TWClass_LayoutReport* report = GetActReport();
    TWG_PrintJob job;
    TWG_PrintJob::TRequest request;
    request.ProposedName = MakeValidFileName(report->GetUserClassName());
    request.Graphic = FGraphic;
    if (!job.Open(request))
        return;
    // Taken before the loop, since every layout printed overwrites ActLayoutNumb. Going back
    // through SetNewLayout also restores the stored layout number of a default list.
    const int32_t remembered = GRFLayLst->ActLayoutNumb;
    const TProgressActionScope progress(TWGLayoutListPageDetail::TextPrinting, 2, true);
    if (TBorlexPdfJob* pdf = job.Pdf())
        pdf->DlgPageCopies = 1;
    bool completed = false;
    try {
        completed = PrintReportInto(job.Target(), *report, womClass, !job.ToFile());
    } catch (...) {
        // The target is closed as aborted and the earlier layout is shown again before the error
        // goes on, so a failed print leaves the surface usable.
        job.Finish(true);
        SetNewLayout(remembered, womClass);
        throw;
    }
    SetNewLayout(remembered, womClass);
    job.Finish(!completed);
}

// --- Printing ---------------------------------------------------------------------------------------

void TWG_SurfaceModel::ExecutePrint(bool doShowPrinterDialog, const QString& printDevice, const QString& printFileName)
{
    using namespace TWGLayoutListPageDetail;
    if (!FGraphic || !FGraphic->CanPrint())
        return;
    TWG_PrintJob job;
    TWG_PrintJob::TRequest request =
        TWG_PrintJob::TRequest::Of(*FGraphic, doShowPrinterDialog, printDevice, printFileName);
    request.CheckPageFormat = true;
    if (!job.Open(request))
        return;
    const TProgressActionScope progress(TextPrinting, 2, true);
    const int32_t activePage = ActivePage();
    // Printing works on the shown graphic itself and may move its active page and page counter.
    // Both are put back on success and on failure, and the window is told to refresh its page
    // display.
    const auto restore = [&] {
        FGraphic->SetActiveGraphPage(activePage);
        FGraphic->SetGRLPagesC();
        FGraphic->W4_ActPrnPage = 1;
        Sink().PostCode(IBorlexSurfaceSink::PageChanged, 0);
    };
    IBorlexPrintTarget& target = job.Target();
    try {
        target.BeginDoc();
        FGraphic->W4_ActPrnPage = 1;
        FGraphic->PrintGraph(target);
        job.Finish(job.Cancelled());
    } catch (...) {
        job.Finish(true);
        restore();
        throw;
    }
    restore();
}

// --- Archive and frames -----------------------------------------------------------------------------

void TWG_SurfaceModel::GetAddADCGrafData(TADCAddGraphic& data, const std::optional<TADCGraphicSource>& adcObject) const
{
    if (!FGraphic)
        return;
    std::unique_ptr<TW_Borlex> copy = FGraphic->CreateCopy();
    data.GraphicData.reset(dynamic_cast<TWClass_Graphic*>(copy.release()));
    if (!data.GraphicData)
        return;
    data.GraphicData->SetIsLayout(data.AddType == grfad_layout || data.AddType == grfad_dblayout);
    data.GraphicData->SetClassFileName(FGraphic->ClassFileName());
    data.GraphicData->IsNewGraph = FGraphic->IsNewGraph;
    data.WasNewGraphic = false;
    // The source decides the date and whether a link needs saving first: a layout from a list
    // takes the current time and must be saved, an archive object keeps its own date and is saved
    // only if stored in the database, and a new graphic is treated like a list layout but flagged
    // as new.
    if (GRFLayLst) {
        data.ADCStoreDate = QDateTime::currentDateTime();
        data.MustSaveIfLink = true;
    } else if (adcObject) {
        data.ADCStoreDate = adcObject->ADC_DATETIME;
        data.MustSaveIfLink = adcObject->StoredInDatabase;
    } else if (FGraphic->IsNewGraph) {
        data.ADCStoreDate = QDateTime::currentDateTime();
        data.MustSaveIfLink = true;
        data.WasNewGraphic = true;
    } else {
        const QFileInfo info(FGraphic->ClassFileName());
        // A graphic from a file takes the file's modification time, or the current time when the
        // file no longer exists.
        data.ADCStoreDate = info.exists() ? info.lastModified() : QDateTime::currentDateTime();
        data.MustSaveIfLink = false;
    }
}

void TWG_SurfaceModel::UpdateJoinedObjectFromWOM(TW_Borlex* womObject)
{
    if (!FGraphic)
        return;
    // Runs after a failure as well: the update may have changed part of the graphic before it
    // threw, so pages, change flag and display are brought up to date either way.
    const auto after = [&] {
        FGraphic->SetGRLPagesC();
        FGraphic->IsBadGraph = true;
        Sink().PostCode(IBorlexSurfaceSink::SelectionChanged, 0);
        Sink().PostCode(IBorlexSurfaceSink::PageChanged, 0);
        FullScreenRedraw();
    };
    try {
        FGraphic->UpdateJoinedObjectFromWOM(womObject);
    } catch (...) {
        after();
        throw;
    }
    after();
}

// Gives an empty list when no graphic is shown.
QStringList TWG_SurfaceModel::AsciiSignDefLines() const
{
    QStringList lines;
    if (FGraphic)
        FGraphic->CreateSignFromGraphic(lines);
    return lines;
}
