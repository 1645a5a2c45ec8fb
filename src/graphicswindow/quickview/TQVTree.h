#pragma once

#include "graphicswindow/quickview/TQVLayout.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class IBorlexQVNode;
class TWClass_FavouredLayouts;
class TWClass_LayoutList;
class TWClass_LayoutReferenceList;
class TWClass_WQResult;
class TWClass_QVLayout;
class TWClass_QVLayouts;

enum TQVLayoutFolderType : uint8_t
{
    qvlft_LayoutList,
    qvlft_folder,
    qvlft_report,
    qvlft_group,
    qvlft_allLayouts,
};

// One folder of the quick-view tree: the root of a list, collection or layout folder, or a
// report, group, "All layouts" or sub-folder below it. It holds layout entries and sub-folders in
// order.
class TWClass_QVLayoutFolder
{
public:
    struct TChild
    {
        std::shared_ptr<TWClass_QVLayout> Layout;
        std::unique_ptr<TWClass_QVLayoutFolder> Folder;
    };

    explicit TWClass_QVLayoutFolder(TWClass_QVLayouts* tree, TWClass_QVLayoutFolder* parent = nullptr);
    ~TWClass_QVLayoutFolder();

    QString FolderName;
    QString SourceName;
    TQVLayoutFolderType LayoutFolderType = qvlft_folder;
    TWClass_LayoutList* PLayoutList = nullptr;

    TWClass_QVLayouts* Tree() const { return FTree; }
    TWClass_QVLayoutFolder* Parent() const { return FParent; }
    const std::vector<TChild>& FolderObjects() const { return FChildren; }
    // The last component of the folder name, a trailing delimiter ignored.
    QString GetUserClassName() const;
    // SpecialImageIndex when set; else 144 for a list root, 266 for a report, 129 otherwise.
    int32_t GetClassImageIndex() const;
    int32_t SpecialImageIndex = -1;
    // " - " + each child's display name (at most 40 characters, "..." when cut) + CR LF, in order.
    QString GetThumbPreviewText() const;

    TWClass_QVLayoutFolder* AddSubFolder(const QString& name, TQVLayoutFolderType type);
    // The ten generated map-print pages: A4, A3, A2, A1 and A0, each upright ("Portrait") and then
    // turned ("Landscape"), showing the whole map or the map window's current view.
    void AddVEZOFormatLayouts(bool currentMapView);
    TWClass_QVLayout* AddLayout(std::shared_ptr<TWClass_QVLayout> layout);

    // Every layout entry at any depth, in order.
    void CollectLayouts(std::vector<TWClass_QVLayout*>& layouts) const;
    void PrepareLayouts();
    // Sub-folders first, then layout entries, each group by display name (case ignored, equal
    // names in their order).
    void ResortFolderObjects();
    bool HasLayouts() const;
    // Removes every sub-folder, at any depth, that holds no layout; this folder stays.
    void RemoveEmptyFolders();
    // The first direct layout child of the display name (letters a to z without case); none.
    TWClass_QVLayout* FindChildLayout(const QString& name) const;
    // The first entry at any depth whose file name equals the name ignoring case; none.
    TWClass_QVLayout* FindLayoutFile(const QString& fileName) const;
    // This folder or one below it whose folder name equals the path (trailing delimiter and case
    // ignored); none.
    TWClass_QVLayoutFolder* FindFolder(const QString& path);
    // Resolves "REPORT:" + report or "LAYOUT:" + name among the direct sub-folders; a report
    // found sets reportFolder even when it has no layout.
    TWClass_QVLayout* FindLayoutListLayout(const QString& name, TWClass_QVLayoutFolder*& reportFolder) const;

private:
    TWClass_QVLayouts* FTree;
    TWClass_QVLayoutFolder* FParent;
    std::vector<TChild> FChildren;
};

// What the tree remembers of the layout shown last, to select it again after a rebuild.
struct TQVLastLayout
{
    QString LayoutList;
    QString LayoutParent;
    QString Layout;
    TWClass_QVLayout* Object = nullptr;
};

// The quick-view layout tree: the configured layout lists (".WLL"), layout collections (".WLC")
// and layout folders (".WLO" files), each a root folder; it resolves the identifying texts of
// layouts. Main thread only.
class TWClass_QVLayouts
{
public:
    TWClass_QVLayouts();
    ~TWClass_QVLayouts();
    TWClass_QVLayouts(const TWClass_QVLayouts&) = delete;
    TWClass_QVLayouts& operator=(const TWClass_QVLayouts&) = delete;

    // Folder scans go at most this deep below a root folder.
    static constexpr int MaxFolderDepth = 16;

    int32_t LayoutCount = 0;
    TQVLastLayout LastLayout;
    // The result objects every layout displays, and the node they came from (not owned).
    TWClass_WQResult* WOMObjects() const { return FWOMObjects.get(); }
    const IBorlexQVNode* WOMNode = nullptr;
    // Takes the node's objects, after the former ones or instead of them; no node empties them.
    void QVLayoutsHandleDataFromWOMObject(const IBorlexQVNode* node, bool append);

    const std::vector<std::unique_ptr<TWClass_QVLayoutFolder>>& LayoutFolders() const { return FRootFolders; }
    const std::vector<std::unique_ptr<TWClass_LayoutList>>& LayoutLists() const { return FLayoutLists; }

    // Builds the tree from the list files and folders in order; a source that fails adds its
    // message lines to errors and the next one follows; missing ones are skipped.
    void PrepareFromConfig(const QStringList& listFiles, const QStringList& folders, QStringList& errors);
    // Leaves favoured mode, forgets the last layout entry, frees every list and folder (loaders
    // still reading keep their graphics), empties the result objects and builds the tree again.
    void RefreshFromConfig(const QStringList& listFiles, const QStringList& folders, QStringList& errors);
    // A ".WLL" or ".WLC" file; none when missing or of another kind. A failure raises.
    TWClass_QVLayoutFolder* AddLayoutList(const QString& fileName);
    TWClass_QVLayoutFolder* AddLayoutListFolder(TWClass_LayoutList& list);
    TWClass_QVLayoutFolder* AddLayoutConfiguration(const QString& fileName);
    // A folder of layout files with its visible sub-folders (at most MaxFolderDepth deep, each
    // real folder once); none when the folder does not exist.
    TWClass_QVLayoutFolder* AddFolder(const QString& path);
    TWClass_QVLayout* AddSingleLayoutFile(const QString& fileName);
    // An empty root folder of the name (no source on disk), after the others.
    TWClass_QVLayoutFolder* AddRootFolder(const QString& name);
    void PrepareAllLayouts();
    // List roots first, then the other roots, each group by display name.
    void ResortRootFolders();
    // Every other entry of the entry's list, at any depth, with the same layout-list id takes a
    // prepared copy of the entry's graphic.
    void CheckRefreshLayoutListLayout(const TWClass_QVLayout& entry);
    // A layout file was written: every entry with a graphic below a layout folder's root lets its
    // graphic take the new content of the layouts it embeds from that file.
    void CheckLayoutSnippets(const QString& fileName);

    TWClass_QVLayoutFolder* FindARootFolder(TQVLayoutFolderType type, const QString& sourceName) const;
    TWClass_QVLayout* FindLayoutFile(const QString& fileName) const;
    TWClass_QVLayoutFolder* FindFolder(const QString& path) const;
    // "LAYOUT:" + name in the root folder of the entry's list.
    TWClass_QVLayout* FindLayoutListLayout(const TWClass_QVLayout& entry, const QString& name) const;
    // Resolves an identifying text, adding a list or file that is not in the tree yet: 1686 for a
    // missing file, 3304 for a layout or report the list lacks.
    TWClass_QVLayout* COMLayoutNeeded(const QString& text, TWClass_QVLayoutFolder*& reportFolder);
    // A portal jump from the entry to the named layout: 1044 and 1123 when not found. In favoured
    // mode a layout not shown yet joins the jump entries.
    TWClass_QVLayout* PortalLayoutNeeded(const TWClass_QVLayout& source, const QString& destination);
    // The jump entries that are not selected leave.
    void RemoveJumpLayouts();

    // --- Favoured layouts -------------------------------------------------------------------------
    struct TFavouredItem
    {
        QString Text;
        TWClass_QVLayout* Layout = nullptr;
        TWClass_QVLayoutFolder* Report = nullptr;
    };
    struct TJumpItem
    {
        QString Name;
        TWClass_QVLayout* Layout = nullptr;
    };
    // The output type chosen last on a layout page; every layout page starts with it.
    TQVLayoutPrintDesc LastPrintDest = qvlprd_printer;
    bool ShowFavouredLayouts = false;
    bool OnlyFavouredLayoutsAllowed = false;
    // The tree of the map window's print dialog: its own templates, folders and generated pages.
    bool ShowVEZOPrintLayouts = false;
    QString LastFavouredLayouts;
    std::vector<TFavouredItem> ActiveFavouredLayouts;
    std::vector<TJumpItem> ActiveJumpLayouts;
    // The selection of the tree the window shows: a layout entry or a folder (not owned).
    TWClass_QVLayout* SelectedLayout = nullptr;
    TWClass_QVLayoutFolder* SelectedFolder = nullptr;

    // Automatic full-screen modes (the configuration's values).
    static constexpr uint8_t FullScreenNever = 0, FullScreenEver = 1, FullScreenStartLayout = 2,
                             FullScreenStartPortalLayout = 3;
    // Resolves every favoured layout (failures go to errors) into ActiveFavouredLayouts.
    void FavouredLayoutsNeeded(const TWClass_FavouredLayouts* favoured, QStringList& errors);
    // Enters, refreshes or leaves favoured mode for the node's favoured layouts (none: the node has
    // none) and selects the start layout; autoFullScreen tells whether the window goes full screen.
    void HandleFavouredLayouts(const TWClass_FavouredLayouts* favoured, uint8_t autoFullScreenType,
                               QStringList& errors, bool& autoFullScreen);
    // Selects the last layout entry; without one the first root folder; else nothing.
    void CheckSelectDefaultNode();

    // --- Lists and folders added and removed while the tree is shown --------------------------------
    // The kinds of root folder the configuration page adds: a layout list or collection file, or
    // a folder of layout files.
    enum TRunTimeKind : int
    {
        RunTimeList = 0,
        RunTimeFolder = 1,
    };
    // Adds the list (and prepares its layouts) or the folder, then puts the roots in order again;
    // none when the source does not exist. A list that fails to load raises.
    TWClass_QVLayoutFolder* AddRunTimeFolder(TRunTimeKind kind, const QString& name);
    // Frees the root folder of the kind and source (with its loaded list); the last layout, the
    // selection and the favoured and jump entries that lay in it are forgotten. Nothing without one.
    void DeleteRunTimeFolder(TRunTimeKind kind, const QString& name);
    // Delete, then add.
    TWClass_QVLayoutFolder* RefreshRunTimeFolder(TRunTimeKind kind, const QString& name);

private:
    void AddFolderContents(TWClass_QVLayoutFolder& folder, int depth, QStringList& visited);
    // The last-layout match of a list entry.
    void CheckLastLayout(TWClass_QVLayout& entry, const QString& listFile, const QString& parentText);

    std::vector<std::unique_ptr<TWClass_LayoutList>> FLayoutLists;
    std::vector<std::unique_ptr<TWClass_LayoutReferenceList>> FRuntimeWLCs;
    std::vector<std::unique_ptr<TWClass_QVLayoutFolder>> FRootFolders;
    std::unique_ptr<TWClass_WQResult> FWOMObjects;
};

// The program's one quick-view tree: none until the first switch to the quick view.
TWClass_QVLayouts* QVLayoutsRoot();
// Creates the tree when there is none and builds it from the configured lists and folders.
TWClass_QVLayouts& CreateQVLayouts(const QStringList& listFiles, const QStringList& folders, QStringList& errors);
// Frees the tree, then waits for the loaders still reading and runs their completions.
void DoneQVLayouts();
