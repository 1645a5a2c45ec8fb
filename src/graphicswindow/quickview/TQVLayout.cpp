/*
 * Builds, loads, shows and saves the graphic behind one layout entry. List and collection layouts
 * are copied and prepared at once, while a file layout starts as an empty graphic that a TQVLoader
 * thread fills when GraphicNeeded or ExecuteGraphicLoader asks for it. Both of these lead to
 * LoadGraphicDone on the main thread. Two flags steer everything: InGraphicLoader hides the
 * graphic and bars its replacement while the worker writes it, and WGraphicCalculated means the
 * attempt is over, whether with a graphic or with text in LoadException. Saving writes the list or
 * file first and only then swaps in a prepared copy.
 */
#include "graphicswindow/quickview/TQVLayout.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_FileNames.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "graphicswindow/quickview/TQVTree.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

bool TWClass_QVLayout::LoadInThreads = true;
bool TWClass_QVLayout::LoaderPause = false;

namespace {

std::shared_ptr<TWClass_Graphic> SharedCopy(TWClass_Graphic& source)
{
    return std::shared_ptr<TWClass_Graphic>(source.GetCopyOfGraphic(true, false));
}

// Stops and frees a timer that may be the sender of the running event.
void FreeTimerLater(std::unique_ptr<QTimer>& timer)
{
    if (!timer)
        return;
    timer->stop();
    QObject::disconnect(timer.get(), nullptr, nullptr, nullptr);
    // Releasing empties the pointer, so ExecuteGraphicLoader can create a new timer at once, while
    // the old QTimer object lives on until the event loop deletes it.
    timer.release()->deleteLater();
}

} // namespace

TWClass_QVLayout::TWClass_QVLayout() = default;

TWClass_QVLayout::~TWClass_QVLayout()
{
    // A running loader keeps its own share of the graphic; its completion finds the entry gone.
    FRetryTimer.reset();
}

TWClass_QVLayouts* TWClass_QVLayout::ParentLayouts() const
{
    return ParentFolder ? ParentFolder->Tree() : nullptr;
}

// A failure also counts as calculated. That stops GraphicNeeded and ExecuteGraphicLoader from
// trying again until PrepareQVGraphic clears the flag.
void TWClass_QVLayout::FailWith(const QString& lines)
{
    FWGraphic.reset();
    LoadException = lines;
    WGraphicCalculated = true;
}

void TWClass_QVLayout::PrepareQVGraphic()
{
    // The graphic a loader still fills is never replaced.
    if (InGraphicLoader)
        return;
    FWGraphic.reset();
    WGraphicCalculated = false;
    LoadException.clear();
    SingleFrameCount = 0;
    // A list or collection layout becomes a copy of its source; without a source, and for a folder
    // layout, the entry starts from an empty graphic.
    const auto emptyGraphic = [] {
        return std::shared_ptr<TWClass_Graphic>(TW_Borlex::CreateRoot<TWClass_Graphic>());
    };
    try {
        if (FParentWLC) {
            FWGraphic = PLLGraphic ? SharedCopy(*PLLGraphic) : emptyGraphic();
            PrepareGraphicForQV();
        } else if (FParentWLL) {
            if (TWClass_Graphic* layout = FParentWLL->GetLayoutByLListID(uint16_t(LayoutListID), false)) {
                FWGraphic = SharedCopy(*layout);
                FWGraphic->QVLayoutList = FParentWLL;
            } else {
                FWGraphic = emptyGraphic();
            }
            PrepareGraphicForQV();
        } else {
            // With loader threads the empty graphic waits for its loader.
            FWGraphic = emptyGraphic();
            // With loader threads WGraphicCalculated stays false here, and that is what lets a
            // later request start a loader. Without them the file is read on the calling thread
            // and the entry is finished on return.
            if (!LoadInThreads) {
                FWGraphic->LoadFromFileExt(FileName, nullptr);
                PrepareGraphicForQV();
            }
        }
    } catch (const std::exception& e) {
        FailWith(GetErrorMessageText(e, false));
    }
}

// A null graphic leaves the entry uncalculated, so a later request prepares it from its source
// again. While a loader runs, the graphic passed in is freed on return and the entry stays as it
// is.
void TWClass_QVLayout::TakeGraphic(std::unique_ptr<TWClass_Graphic> graphic)
{
    if (InGraphicLoader)
        return;
    FWGraphic = std::shared_ptr<TWClass_Graphic>(std::move(graphic));
    LoadException.clear();
    WGraphicCalculated = bool(FWGraphic);
}

// When the source is this entry's own graphic, it may die as this method returns. A caller that
// goes on using it must hold a share of its own, as SaveQVWork does with "keep".
void TWClass_QVLayout::ReplaceGraphic(TWClass_Graphic& source)
{
    if (InGraphicLoader)
        return;
    // The source may be this entry's own graphic: it stays alive until the copy has replaced it.
    const std::shared_ptr<TWClass_Graphic> previous = FWGraphic;
    try {
        std::shared_ptr<TWClass_Graphic> copy = SharedCopy(source);
        copy->QVLayoutList = source.QVLayoutList;
        FWGraphic = std::move(copy);
        LoadException.clear();
        PrepareGraphicForQV();
    } catch (const std::exception& e) {
        FailWith(GetErrorMessageText(e, false));
    }
}

// FWGraphic must be set. The flag comes last, so an exception leaves the entry unfinished until
// the caller's handler passes it to FailWith.
void TWClass_QVLayout::PrepareGraphicForQV()
{
    // The thumbnail is drawn when the thumbnail view first asks for it: a tree of many layouts is
    // built without drawing every one of them.
    FWGraphic->QView_PrepareGraphic(false);
    SingleFrameCount = FWGraphic->SingleFrameCount();
    WGraphicCalculated = true;
}

void TWClass_QVLayout::StartLoader()
{
    // Set before the thread starts, so WGraphic() already answers null when the worker begins to
    // write.
    InGraphicLoader = true;
    auto* loader = new TQVLoader(FWGraphic, FileName);
    // This needs an entry held by a shared_ptr. Otherwise the weak reference is empty,
    // LoadGraphicDone is never called and InGraphicLoader stays set.
    std::weak_ptr<TWClass_QVLayout> entry = weak_from_this();
    // The application object as context, with a queued connection, runs the completion on the main
    // thread and keeps it independent of the entry's lifetime.
    QObject::connect(
        loader, &QThread::finished, QCoreApplication::instance(),
        [entry, loader] {
            // QThread emits finished just before the thread really ends. Waiting makes sure that
            // the worker is done before its graphic is read and the loader is deleted.
            loader->wait();
            if (auto alive = entry.lock())
                alive->LoadGraphicDone(*loader);
            // Runs for a vanished entry too, or its loader would go on counting towards
            // MaxLoaders.
            loader->Complete();
            loader->deleteLater();
        },
        Qt::QueuedConnection);
    loader->start();
}

// True means that a load was carried out, not that it succeeded: after a failure WGraphic() is
// null and LoadException holds the reason.
bool TWClass_QVLayout::GraphicNeeded()
{
    if (WGraphicCalculated)
        return false;
    // The tree may be refreshed by an event served while waiting; the entry stays until the end.
    auto self = shared_from_this();
    // An entry never prepared gets its empty graphic first; a loader never fills a missing one.
    if (!InGraphicLoader && !FWGraphic) {
        PrepareQVGraphic();
        if (WGraphicCalculated)
            return true;
    }
    // A loader already started for the thumbnail view is joined, not doubled. A new one ignores
    // MaxLoaders and LoaderPause, because the caller is waiting for it.
    if (!InGraphicLoader) {
        FreeTimerLater(FRetryTimer);
        StartLoader();
    }
    QEventLoop loop;
    FWaitLoop = &loop;
    // Without a running loader nothing would quit the loop. The completion is queued to this
    // thread, so it cannot arrive before exec() serves events.
    if (InGraphicLoader)
        loop.exec();
    FWaitLoop = nullptr;
    return true;
}

int TWClass_QVLayout::ExecuteGraphicLoader(IQVListItem* listItem)
{
    if (WGraphicCalculated || FParentWLL || FParentWLC)
        return 0;
    // Stored before the early returns, so that a deferred or running load also repaints the item.
    // The retry timer passes null, which keeps the item stored earlier.
    if (listItem)
        FQVListItem = listItem;
    if (InGraphicLoader)
        return 1;
    // With five loaders running, a sixth request gets a timer and answers 1. The timer repeats
    // every 100 ms until a slot is free, and further requests meanwhile reuse it.
    if (TQVLoader::RunningCount() >= MaxLoaders || LoaderPause) {
        if (!FRetryTimer) {
            FRetryTimer = std::make_unique<QTimer>();
            FRetryTimer->setInterval(RetryInterval);
            // Capturing a bare "this" works because the entry owns the timer, and FreeTimerLater
            // disconnects it before giving it up.
            QObject::connect(FRetryTimer.get(), &QTimer::timeout, [this] { QVListItemTimerHit(); });
            FRetryTimer->start();
        }
        return 1;
    }
    if (!FWGraphic) {
        PrepareQVGraphic();
        if (WGraphicCalculated)
            return 0;
    }
    FreeTimerLater(FRetryTimer);
    StartLoader();
    return 2;
}

void TWClass_QVLayout::QVListItemTimerHit()
{
    // The pause is shared by all entries, so the first timer to fire ends it for all of them.
    LoaderPause = false;
    ExecuteGraphicLoader(nullptr);
}

// To be called before the item is destroyed, since LoadGraphicDone uses the bare pointer. A
// deferred request is cancelled, but a loader already running carries on and finishes without a
// repaint.
void TWClass_QVLayout::RemoveFromListItem()
{
    FreeTimerLater(FRetryTimer);
    FQVListItem = nullptr;
}

void TWClass_QVLayout::LoadGraphicDone(TQVLoader& loader)
{
    if (loader.LoadException().isEmpty() && FWGraphic) {
        try {
            if (loader.FileName().isEmpty()) {
                FWGraphic->QView_CallThumbNeeded();
            } else {
                // The worker only read the file: its calculation belongs to this thread.
                FWGraphic->CalculateAfterRead();
                FWGraphic->QView_PrepareGraphic();
            }
            SingleFrameCount = FWGraphic->SingleFrameCount();
        } catch (const std::exception& e) {
            FWGraphic.reset();
            LoadException = GetErrorMessageText(e, false);
        }
    } else {
        FWGraphic.reset();
        LoadException = loader.LoadException();
    }
    // Both flags change before the item repaints and the wait loop quits, because WGraphic() and
    // ThumbNeeded() answer null while InGraphicLoader is set.
    WGraphicCalculated = true;
    InGraphicLoader = false;
    FreeTimerLater(FRetryTimer);
    if (FQVListItem) {
        FQVListItem->SetCaption(u"_"_s);
        FQVListItem->Repaint();
        FQVListItem = nullptr;
    }
    if (FWaitLoop)
        FWaitLoop->quit();
}

const QImage* TWClass_QVLayout::ThumbNeeded()
{
    if (InGraphicLoader)
        return nullptr;
    if (FWGraphic)
        return &FWGraphic->QView_ThumbNeeded();
    if (PLLGraphic)
        return &PLLGraphic->QView_ThumbNeeded();
    return nullptr;
}

bool TWClass_QVLayout::HasMFrame() const
{
    const TWClass_Graphic* graphic = WGraphic();
    return graphic && graphic->HasMFrames();
}

// Multi-object frames take precedence: with 2 single-object frames and a multi-object count of 4
// the answer is 4. A 0 can mean no frames or all objects at once, and ShowsAllObjects tells the
// two apart.
int32_t TWClass_QVLayout::PageObjectCount() const
{
    const TWClass_Graphic* graphic = WGraphic();
    if (graphic && graphic->HasMFrames())
        return graphic->MFramePageObjectCount();
    return SingleFrameCount;
}

bool TWClass_QVLayout::ShowsAllObjects() const
{
    const TWClass_Graphic* graphic = WGraphic();
    return graphic && graphic->HasMFrames() && graphic->MFramePageObjectCount() == 0;
}

bool TWClass_QVLayout::RedrawAllMFrameDataSequences()
{
    TWClass_Graphic* graphic = WGraphic();
    return graphic && graphic->QView_RedrawAllMFrameDataSequences();
}

QString TWClass_QVLayout::AssignQVWOMObjects(bool allowAssignStartObjectOnly)
{
    if (!WGraphic())
        return {};
    TWClass_QVLayouts* tree = ParentLayouts();
    if (!tree)
        throw EBorlexError::CreateStr(u"IERR:ParentLayouts"_s);
    QString text;
    FWGraphic->AssignWOMObjects(nullptr, tree->WOMObjects(), text, allowAssignStartObjectOnly,
                                ObjectStartIndex);
    // Drops the leading separator: "+A+B" becomes "A+B", and an empty text stays empty.
    return text.mid(1, 255);
}

void TWClass_QVLayout::SaveQVWork(TWClass_Graphic& sourceGraphic, bool refreshGraphic)
{
    // Saving the entry's own graphic with refresh replaces it: it lives until the save is done.
    const std::shared_ptr<TWClass_Graphic> keep = FWGraphic;
    // These states are set before writing, so the layout is stored without a selection and not as
    // a quick layout. The shown graphic gets its quick-layout mark back after the save.
    sourceGraphic.SetIsLayout(true);
    sourceGraphic.ClearSelection();
    sourceGraphic.SetIsQuickLayout(false);
    if (FParentWLL) {
        // Checked before the exchange, so a missing id leaves both the list and its file
        // untouched.
        if (!FParentWLL->GetLayoutByLListID(uint16_t(LayoutListID), false))
            throw EBorlexError::CreateStr(u"IERR:LayoutListID"_s);
        FParentWLL->ExchangeLayout(uint16_t(LayoutListID), sourceGraphic);
        FParentWLL->SaveToFileExt(FParentWLL->ClassFileName());
        if (refreshGraphic) {
            sourceGraphic.QVLayoutList = FParentWLL;
            ReplaceGraphic(sourceGraphic);
            if (TWClass_QVLayouts* tree = ParentLayouts())
                tree->CheckRefreshLayoutListLayout(*this);
        }
    } else {
        sourceGraphic.SaveToFile(FileName);
        if (refreshGraphic)
            ReplaceGraphic(sourceGraphic);
    }
    if (TWClass_Graphic* graphic = WGraphic())
        graphic->SetIsQuickLayout(true);
    // Reached only when the save succeeded; an exception leaves both marks as they were.
    sourceGraphic.IsBadGraph = false;
    sourceGraphic.IsBadQVCGraph = false;
}

TWClass_QVLayout* TWClass_QVLayout::SaveQVWorkAs(TWClass_Graphic& sourceGraphic, const QString& newName)
{
    TWClass_QVLayoutFolder* folder = GetSaveAsFolder();
    if (!folder)
        return nullptr;
    sourceGraphic.SetIsLayout(true);
    sourceGraphic.SetIsQuickLayout(false);
    sourceGraphic.ClearSelection();
    // The description is set before writing, so the new name is stored with the layout. The
    // caller's graphic keeps that name afterwards.
    sourceGraphic.SetDescription(newName);
    auto entry = std::make_shared<TWClass_QVLayout>();
    if (FParentWLL) {
        const uint16_t id = FParentWLL->AddLayout(sourceGraphic);
        FParentWLL->SaveToFileExt(FParentWLL->ClassFileName());
        entry->SetParentLayoutList(FParentWLL);
        entry->LayoutListID = int32_t(id);
        entry->PLLGraphic = FParentWLL->GetLayoutByLListID(id, false);
    } else {
        const QString fileName = GetSaveAsNewFileName(newName);
        sourceGraphic.SaveToFile(fileName);
        entry->FileName = fileName;
    }
    TWClass_QVLayout* added = folder->AddLayout(std::move(entry));
    // ReplaceGraphic turns its exceptions into LoadException, so the new entry can stay in the
    // folder without a graphic. Hence the checks of WGraphic() below.
    added->ReplaceGraphic(sourceGraphic);
    if (FParentWLL && added->WGraphic()) {
        added->WGraphic()->SetLListID(uint16_t(added->LayoutListID));
        added->WGraphic()->QVLayoutList = FParentWLL;
    }
    if (added->WGraphic())
        added->WGraphic()->SetIsQuickLayout(true);
    folder->ResortFolderObjects();
    sourceGraphic.IsBadGraph = false;
    sourceGraphic.IsBadQVCGraph = false;
    if (TWClass_QVLayouts* tree = folder->Tree())
        tree->LastLayout.Object = added;
    return added;
}

TWClass_QVLayoutFolder* TWClass_QVLayout::GetSaveAsFolder() const
{
    if (!FParentWLL)
        return ParentFolder;
    // The list's root is the nearest enclosing list folder; its "All layouts" folder holds every
    // layout of the list.
    TWClass_QVLayoutFolder* root = ParentFolder;
    while (root && root->LayoutFolderType != qvlft_LayoutList)
        root = root->Parent();
    if (!root)
        return nullptr;
    for (const TWClass_QVLayoutFolder::TChild& child : root->FolderObjects())
        if (child.Folder && child.Folder->LayoutFolderType == qvlft_allLayouts)
            return child.Folder.get();
    return nullptr;
}

QString TWClass_QVLayout::GetSaveAsNewFileName(const QString& newName) const
{
    // Backslashes are replaced because QFileInfo takes them as separators only on Windows.
    // "C:\L\A.WLO" with the new name "B" gives "C:/L/B.WLO".
    const QString folder = QFileInfo(QString(FileName).replace(u'\\', u'/')).path();
    return folder + u'/' + MakeValidFileName(newName) + u".WLO"_s;
}

bool TWClass_QVLayout::HasSaveAsNewName(const QString& newName) const
{
    const TWClass_QVLayoutFolder* folder = GetSaveAsFolder();
    if (!folder)
        return false;
    // Looks only at layouts directly in the folder; children that are folders have no Layout and
    // are skipped.
    for (const TWClass_QVLayoutFolder::TChild& child : folder->FolderObjects())
        if (child.Layout && Ext_SameTextAZ(child.Layout->GetUserClassName(), newName))
            return true;
    return false;
}

// While a file layout loads there is no description to read, so the file name stands in and the
// answer can change once loading ends. "Plan.v2.WLO" gives "Plan.v2", as only the last extension
// is cut.
QString TWClass_QVLayout::GetUserClassName() const
{
    const TWClass_Graphic* graphic = WGraphic();
    QString name = graphic ? graphic->Description() : QString();
    if (name.isEmpty() && FParentWLL) {
        if (TWClass_Graphic* layout = FParentWLL->GetLayoutByLListID(uint16_t(LayoutListID), false))
            name = layout->Description();
        if (name.isEmpty())
            name = u"???"_s;
    }
    if (name.isEmpty())
        name = QFileInfo(FileName).completeBaseName();
    return name;
}

// A portal layout also answers 145 until its graphic is loaded.
int32_t TWClass_QVLayout::GetClassImageIndex() const
{
    const TWClass_Graphic* graphic = WGraphic();
    return graphic && graphic->PortalEnabled() ? 287 : 145;
}

QString TWClass_QVLayout::GetCOMParameter() const
{
    if (FParentWLL || FParentWLC) {
        if (!ParentFolder)
            return {};
        const QString listFile = FParentWLL ? FParentWLL->ClassFileName() : FParentWLC->ClassFileName();
        // A report is addressed by its folder's name, so all entries of one report folder with the
        // same list file give the same parameter.
        if (ParentFolder->LayoutFolderType == qvlft_report)
            return u"REPORT:"_s + ParentFolder->FolderName + u'|' + listFile;
        return u"LAYOUT:"_s + GetUserClassName() + u'|' + listFile;
    }
    return FileName;
}

QString TWClass_QVLayout::LayoutFileName() const
{
    return FParentWLL ? QString() : FileName;
}
