#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QEventLoop;
class QTimer;
class TQVLoader;
class TW_Borlex;
class TWClass_Graphic;
class TWClass_LayoutList;
class TWClass_LayoutReferenceList;
class TWClass_QVLayoutFolder;
class TWClass_QVLayouts;

// Where a quick-view layout prints to.
enum TQVLayoutPrintDesc : uint8_t
{
    qvlprd_printer,
    qvlprd_dxf,
    qvlprd_emf,
    qvlprd_excel,
    qvlprd_png,
    qvlprd_pdf,
};

// The thumbnail-view item an entry refreshes when its background load ends.
class IQVListItem
{
public:
    virtual ~IQVListItem() = default;
    virtual void SetCaption(const QString& caption) = 0;
    virtual void Repaint() = 0;
};

// One layout of the quick-view tree: a layout file of a folder, a layout of a layout list, or a
// layout of a layout collection. It owns the graphic that is shown and loads a folder layout on a
// loader thread when it is first needed. Entries are always held by std::shared_ptr (the tree's
// folders own them); a loader's completion only holds a weak reference, so a completion for an
// entry that is gone does nothing but uncount its loader. Everything here runs on the main thread.
class TWClass_QVLayout : public std::enable_shared_from_this<TWClass_QVLayout>
{
public:
    TWClass_QVLayout();
    ~TWClass_QVLayout();
    TWClass_QVLayout(const TWClass_QVLayout&) = delete;
    TWClass_QVLayout& operator=(const TWClass_QVLayout&) = delete;

    // --- Source -----------------------------------------------------------------------------------
    QString FileName;
    // For a list layout its layout-list id; for a collection layout the position of its run-time
    // layout; -1 otherwise.
    int32_t LayoutListID = -1;
    // The layout inside the list or the collection's run-time layout (not owned).
    TWClass_Graphic* PLLGraphic = nullptr;
    void SetParentLayoutList(TWClass_LayoutList* list) { FParentWLL = list; }
    void SetParentLayoutList(TWClass_LayoutReferenceList* collection) { FParentWLC = collection; }
    TWClass_LayoutList* ParentWLL() const { return FParentWLL; }
    TWClass_LayoutReferenceList* ParentWLC() const { return FParentWLC; }
    // The folder holding the entry (not owned); none before it is added.
    TWClass_QVLayoutFolder* ParentFolder = nullptr;
    // The nearest enclosing tree, through the folders; none.
    TWClass_QVLayouts* ParentLayouts() const;

    // --- Graphic ----------------------------------------------------------------------------------
    // The graphic shown; none while a loader still fills it (the worker writes it without a lock
    // the main thread could take, so nothing here reads it before the completion).
    TWClass_Graphic* WGraphic() const { return InGraphicLoader ? nullptr : FWGraphic.get(); }
    bool WGraphicCalculated = false;
    bool InGraphicLoader = false;
    int32_t SingleFrameCount = 0;
    int32_t ObjectStartIndex = 0;
    QString LoadException;
    TQVLayoutPrintDesc PrintDestination = qvlprd_printer;
    bool ManualDataCalculated = false;
    // In the map-print tree: the map has been put into the graphic, which is not done again.
    bool VEZOPrintCalculated = false;
    // In the map-print tree: the archive document the template came from (not owned); none for a
    // generated page or a template of a folder.
    TW_Borlex* ADCObject = nullptr;
    // The entry shows the graphic, which it owns from now on (a template prepared elsewhere).
    void TakeGraphic(std::unique_ptr<TWClass_Graphic> graphic);

    // Builds the graphic from the source: a copy of the list's or collection's layout, prepared at
    // once; a folder layout stays an empty graphic for its loader unless LoadInThreads is off.
    // A failure frees the graphic, keeps its lines in LoadException and counts as finished.
    void PrepareQVGraphic();
    // Takes a copy of the graphic (of the same list) and prepares it; a failure marks the entry.
    void ReplaceGraphic(TWClass_Graphic& source);
    // Prepares the graphic for the quick view and counts its single-object frames.
    void PrepareGraphicForQV();
    // Loads the graphic now and waits for it, serving the main thread's events meanwhile; false
    // when nothing had to be loaded.
    bool GraphicNeeded();
    // Background load request of the thumbnail view: 0 nothing to load, 1 deferred or already
    // loading, 2 a loader was started.
    int ExecuteGraphicLoader(IQVListItem* listItem);
    void QVListItemTimerHit();
    void RemoveFromListItem();
    bool HasRetryTimer() const { return FRetryTimer != nullptr; }
    const QTimer* RetryTimer() const { return FRetryTimer.get(); }
    // The thumbnail of the graphic, else of the source layout; none (also while loading).
    const QImage* ThumbNeeded();
    bool HasMFrame() const;
    // How many objects one page of the graphic shows: its single-object frames, or as many as its
    // multi-object frames' elements name (a layout without frames: 0).
    int32_t PageObjectCount() const;
    // The graphic's multi-object frames show every object at once: it has no pages of objects to
    // step through, and prints once.
    bool ShowsAllObjects() const;
    // The graphic's multi-object frames redraw the curves of all their objects; false without a
    // graphic or when none did.
    bool RedrawAllMFrameDataSequences();
    // Hands the tree's result objects to the graphic (single-object frames from ObjectStartIndex
    // on) and answers the names assigned, joined by "+", at most 255 characters; empty without a
    // graphic. "IERR:ParentLayouts" outside a tree.
    QString AssignQVWOMObjects(bool allowAssignStartObjectOnly);

    // Stores the edited graphic over the layout's source: the list layout of the id (the whole
    // list saved; "IERR:LayoutListID" when the id is gone) or the layout file. With refresh the
    // entry shows a prepared copy, and so do the other entries of the same list layout.
    void SaveQVWork(TWClass_Graphic& sourceGraphic, bool refreshGraphic);
    // Stores the edited graphic under a new name beside the source: a list layout as a new layout
    // of its list (the list saved), a folder layout as the file GetSaveAsNewFileName gives. The
    // new entry joins the save-as folder, prepared, and becomes the tree's last layout; none
    // without a save-as folder.
    TWClass_QVLayout* SaveQVWorkAs(TWClass_Graphic& sourceGraphic, const QString& newName);
    // Where a copy under a new name goes: for a list layout the "All layouts" folder of its list,
    // else the entry's own folder; none.
    TWClass_QVLayoutFolder* GetSaveAsFolder() const;
    // The file a folder layout saved under the new name gets: the folder of FileName + the name
    // made a valid file name + ".WLO".
    QString GetSaveAsNewFileName(const QString& newName) const;
    // The save-as folder holds a layout whose display name is the new name (letters a to z
    // without case).
    bool HasSaveAsNewName(const QString& newName) const;

    // --- Output (TQVOutput.cpp) -------------------------------------------------------------------
    // Prints or exports the graphic by PrintDestination, once per page of objects: into one job of
    // the printer (or one PDF per page into the chosen folder), into one file per page of objects
    // of the chosen folder, or into Excel workbooks; in a report folder the report's layouts
    // together. Dialogs go through IBorlexQVOutputDialogs (without dialogs its stored choices
    // count). Nothing happens outside a folder. A file that cannot be written raises 1709 and
    // leaves no part of it behind; the files written are listed in OutputFiles.
    void Print(bool doShowDialogs, const QString& printDevice, const QString& printFileName);
    QStringList OutputFiles;

    // --- Identity ---------------------------------------------------------------------------------
    // The layout's description; for a list layout the list layout's, "???" when that is empty;
    // else the file name without folder and extension.
    QString GetUserClassName() const;
    // 287 for a portal layout, else 145.
    int32_t GetClassImageIndex() const;
    // "REPORT:" + report + "|" + list file inside a report folder, "LAYOUT:" + name + "|" + list
    // file for another list layout (empty without a folder), else the file name.
    QString GetCOMParameter() const;
    // The file name; empty for a list layout.
    QString LayoutFileName() const;

    // Layouts of folders are read by loader threads (true) or at once when prepared.
    static bool LoadInThreads;
    // Set by the thumbnail view after filling its items: requests wait for their retry timer.
    static bool LoaderPause;
    // At most this many loaders run; further requests retry every RetryInterval milliseconds.
    static constexpr int MaxLoaders = 5;
    static constexpr int RetryInterval = 100;

private:
    // Starts a loader for the graphic; its completion comes back through LoadGraphicDone.
    void StartLoader();
    void LoadGraphicDone(TQVLoader& loader);
    void FailWith(const QString& lines);

    TWClass_LayoutList* FParentWLL = nullptr;
    TWClass_LayoutReferenceList* FParentWLC = nullptr;
    std::shared_ptr<TWClass_Graphic> FWGraphic;
    IQVListItem* FQVListItem = nullptr;
    std::unique_ptr<QTimer> FRetryTimer;
    QEventLoop* FWaitLoop = nullptr;
};
