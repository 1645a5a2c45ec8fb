/*
 * Builds and owns the quick-view tree. Root folders come from layout list files, layout reference
 * lists and disk folders; entries of list roots point at graphics of the loaded lists, while disk
 * entries are prepared from their own files. Searches by file, name or COM text, the favoured view
 * with its jump layouts, and adding or removing roots at run time all work on that tree.
 * Selection, last layout and favoured items are plain pointers into it, so code that drops entries
 * must clear them too, and entries must go before the lists they point to.
 */
#include "graphicswindow/quickview/TQVTree.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVLoader.h"
#include "querymodel/TW_WQResult.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Ignores case and nothing else: "wll" equals "WLL", but "C:/Plans" and "C:/Plans/" still differ,
// which is why folder paths go through WithSlash first.
bool SameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString WithSlash(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

bool StartsWithPrefix(const QString& text, QStringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

} // namespace

// ---- TWClass_QVLayoutFolder ---------------------------------------------------------------------

TWClass_QVLayoutFolder::TWClass_QVLayoutFolder(TWClass_QVLayouts* tree, TWClass_QVLayoutFolder* parent)
    : FTree(tree), FParent(parent)
{
}

TWClass_QVLayoutFolder::~TWClass_QVLayoutFolder() = default;

// Gives the last segment of a path: "C:/Work/Plans/" loses its slash and becomes "Plans". A lone
// "/" stays as it is, and a name without a slash comes back whole.
QString TWClass_QVLayoutFolder::GetUserClassName() const
{
    QString name = FolderName;
    while (name.size() > 1 && name.endsWith(u'/'))
        name.chop(1);
    const qsizetype slash = name.lastIndexOf(u'/');
    return slash >= 0 && name.size() > 1 ? name.mid(slash + 1) : name;
}

int32_t TWClass_QVLayoutFolder::GetClassImageIndex() const
{
    // An index of zero or more overrides the image of the folder kind; a negative one means that
    // no special image is set.
    if (SpecialImageIndex >= 0)
        return SpecialImageIndex;
    switch (LayoutFolderType) {
    case qvlft_LayoutList:
        return 144;
    case qvlft_report:
        return 266;
    default:
        return 129;
    }
}

QString TWClass_QVLayoutFolder::GetThumbPreviewText() const
{
    constexpr qsizetype MaxName = 40;
    QString text;
    // Direct children only, a sub folder being a single line like a layout. A name of 40
    // characters stays whole; one of 41 is cut to 40 and gets three dots.
    for (const TChild& child : FChildren) {
        QString name = child.Layout ? child.Layout->GetUserClassName() : child.Folder->GetUserClassName();
        if (name.size() > MaxName)
            name = name.left(MaxName) + u"..."_s;
        text += u" - "_s + name + u"\r\n"_s;
    }
    return text;
}

TWClass_QVLayoutFolder* TWClass_QVLayoutFolder::AddSubFolder(const QString& name, TQVLayoutFolderType type)
{
    TChild child;
    child.Folder = std::make_unique<TWClass_QVLayoutFolder>(FTree, this);
    child.Folder->FolderName = name;
    child.Folder->LayoutFolderType = type;
    FChildren.push_back(std::move(child));
    // The pointer leads to the folder itself, not to its slot in FChildren, so it stays good while
    // more children are added or the children are sorted. It ends when the child is removed.
    return FChildren.back().Folder.get();
}

TWClass_QVLayout* TWClass_QVLayoutFolder::AddLayout(std::shared_ptr<TWClass_QVLayout> layout)
{
    // Done before the move below, after which the parameter is empty. PortalLayoutNeeded relies on
    // this link to see whether a layout belongs to a favoured report.
    layout->ParentFolder = this;
    TChild child;
    child.Layout = std::move(layout);
    FChildren.push_back(std::move(child));
    return FChildren.back().Layout.get();
}

// Adds ten entries, each of the five sizes upright and then turned: A4 goes in as 2100 by 2970 and
// then as 2970 by 2100. Every entry takes over a graphic of its own, and FileName holds the
// display name instead of a path.
void TWClass_QVLayoutFolder::AddVEZOFormatLayouts(bool currentMapView)
{
    struct TFormat
    {
        const char16_t* Name;
        int32_t Width;
        int32_t Height;
    };
    // Page units are tenths of a millimetre.
    static constexpr TFormat Formats[] = {
        {u"A4", 2100, 2970}, {u"A3", 2970, 4200}, {u"A2", 4200, 5940}, {u"A1", 5940, 8410}, {u"A0", 8410, 11890},
    };
    constexpr uint16_t TextPortrait = 1052;
    constexpr uint16_t TextLandscape = 1053;
    for (const TFormat& format : Formats) {
        for (const bool turned : {false, true}) {
            const QString name =
                QString::fromUtf16(format.Name) + u' ' + LocalizedString(turned ? TextLandscape : TextPortrait);
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            graphic->VEZO_PrepareFormatLayout(turned ? format.Height : format.Width,
                                              turned ? format.Width : format.Height, currentMapView, name);
            auto entry = std::make_shared<TWClass_QVLayout>();
            entry->FileName = name;
            entry->TakeGraphic(std::move(graphic));
            AddLayout(std::move(entry));
        }
    }
}

// Appends depth first in child order and does not clear the vector, so results of several folders
// can be gathered in one. A child holds either a layout or a folder; the else branch depends on
// that.
void TWClass_QVLayoutFolder::CollectLayouts(std::vector<TWClass_QVLayout*>& layouts) const
{
    for (const TChild& child : FChildren) {
        if (child.Layout)
            layouts.push_back(child.Layout.get());
        else
            child.Folder->CollectLayouts(layouts);
    }
}

void TWClass_QVLayoutFolder::PrepareLayouts()
{
    // The layouts are gathered before the first one is prepared, so no walk over FChildren is
    // under way while PrepareQVGraphic runs.
    std::vector<TWClass_QVLayout*> layouts;
    CollectLayouts(layouts);
    for (TWClass_QVLayout* layout : layouts)
        layout->PrepareQVGraphic();
}

// Sorts this level only: folders first, then layouts, each by name without regard to case. The
// stable sort leaves children with equal names in the order in which they were added.
void TWClass_QVLayoutFolder::ResortFolderObjects()
{
    const auto name = [](const TChild& child) {
        return child.Layout ? child.Layout->GetUserClassName() : child.Folder->GetUserClassName();
    };
    std::stable_sort(FChildren.begin(), FChildren.end(), [&name](const TChild& a, const TChild& b) {
        if (bool(a.Folder) != bool(b.Folder))
            return bool(a.Folder);
        return name(a).compare(name(b), Qt::CaseInsensitive) < 0;
    });
}

bool TWClass_QVLayoutFolder::HasLayouts() const
{
    return std::any_of(FChildren.begin(), FChildren.end(),
                       [](const TChild& child) { return child.Layout || child.Folder->HasLayouts(); });
}

// The recursion also clears empty branches inside folders that stay. A chain of nested folders
// without a layout goes as a whole, but the folder the call starts from is never removed, even if
// nothing is left in it.
void TWClass_QVLayoutFolder::RemoveEmptyFolders()
{
    std::erase_if(FChildren, [](TChild& child) {
        if (!child.Folder)
            return false;
        child.Folder->RemoveEmptyFolders();
        return !child.Folder->HasLayouts();
    });
}

// Looks at the layouts directly in this folder and compares display names; the first match wins
// and sub folders are not entered.
TWClass_QVLayout* TWClass_QVLayoutFolder::FindChildLayout(const QString& name) const
{
    for (const TChild& child : FChildren)
        if (child.Layout && SameText(child.Layout->GetUserClassName(), name))
            return child.Layout.get();
    return nullptr;
}

// Searches depth first and compares the whole FileName as text, so the caller has to spell the
// path the way it was stored, apart from case.
TWClass_QVLayout* TWClass_QVLayoutFolder::FindLayoutFile(const QString& fileName) const
{
    for (const TChild& child : FChildren) {
        if (child.Layout) {
            if (SameText(child.Layout->FileName, fileName))
                return child.Layout.get();
        } else if (TWClass_QVLayout* found = child.Folder->FindLayoutFile(fileName)) {
            return found;
        }
    }
    return nullptr;
}

TWClass_QVLayoutFolder* TWClass_QVLayoutFolder::FindFolder(const QString& path)
{
    // The folder tests itself before its children. With a slash added to both sides, "C:/Plans"
    // finds a folder stored as "C:/Plans/".
    if (SameText(WithSlash(FolderName), WithSlash(path)))
        return this;
    for (const TChild& child : FChildren)
        if (child.Folder)
            if (TWClass_QVLayoutFolder* found = child.Folder->FindFolder(path))
                return found;
    return nullptr;
}

// Resolves a prefixed name among the direct sub folders of a list root. "REPORT:Summary" finds the
// report folder "Summary" and yields its first layout; "LAYOUT:Plan" looks for "Plan" in the
// folder of all layouts. A name with neither prefix gives null.
TWClass_QVLayout* TWClass_QVLayoutFolder::FindLayoutListLayout(const QString& name,
                                                               TWClass_QVLayoutFolder*& reportFolder) const
{
    static constexpr QStringView ReportPrefix = u"REPORT:";
    static constexpr QStringView LayoutPrefix = u"LAYOUT:";
    for (const TChild& child : FChildren) {
        if (!child.Folder)
            continue;
        TWClass_QVLayoutFolder& folder = *child.Folder;
        if (StartsWithPrefix(name, ReportPrefix)) {
            if (folder.LayoutFolderType == qvlft_report &&
                SameText(folder.FolderName, name.mid(ReportPrefix.size()))) {
                // Set before the folder's contents are looked at, so the caller learns which
                // report was meant even if it has no layout and the result is null.
                reportFolder = &folder;
                const auto& objects = folder.FolderObjects();
                return !objects.empty() && objects.front().Layout ? objects.front().Layout.get() : nullptr;
            }
        } else if (StartsWithPrefix(name, LayoutPrefix)) {
            if (folder.LayoutFolderType == qvlft_allLayouts)
                return folder.FindChildLayout(name.mid(LayoutPrefix.size()));
        } else {
            return nullptr;
        }
    }
    return nullptr;
}

// ---- TWClass_QVLayouts --------------------------------------------------------------------------

TWClass_QVLayouts::TWClass_QVLayouts() : FWOMObjects(TW_Borlex::CreateRoot<TWClass_WQResult>()) {}

void TWClass_QVLayouts::QVLayoutsHandleDataFromWOMObject(const IBorlexQVNode* node, bool append)
{
    // Without a node the collected results are cleared whatever append says. With one, append
    // keeps the results of earlier nodes and the new ones join them.
    WOMNode = node;
    if (!node || !append)
        FWOMObjects->Clear();
    if (node)
        node->AddQVObjects(*FWOMObjects);
}

TWClass_QVLayouts::~TWClass_QVLayouts()
{
    // The entries go before the lists whose layouts they point to.
    FRootFolders.clear();
    FRuntimeWLCs.clear();
    FLayoutLists.clear();
}

// Lists are read before folders. A file or folder that throws adds its messages to errors and the
// loop goes on with the next, so one bad file does not cost the rest of the tree.
void TWClass_QVLayouts::PrepareFromConfig(const QStringList& listFiles, const QStringList& folders,
                                          QStringList& errors)
{
    LayoutCount = 0;
    for (const QString& file : listFiles) {
        try {
            AddLayoutList(file);
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            errors.append(lines);
        }
    }
    // Has to stand between the two loops: list entries are not prepared while their list is added,
    // whereas AddFolderContents prepares each disk entry itself and would have them prepared a
    // second time if this came last.
    PrepareAllLayouts();
    for (const QString& folder : folders) {
        try {
            AddFolder(folder);
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            errors.append(lines);
        }
    }
}

void TWClass_QVLayouts::RefreshFromConfig(const QStringList& listFiles, const QStringList& folders,
                                          QStringList& errors)
{
    ShowFavouredLayouts = false;
    ActiveFavouredLayouts.clear();
    ActiveJumpLayouts.clear();
    // Only the pointer is dropped. The remembered list, parent and layout names stay, so that
    // building the tree again can find the matching entry and set the pointer anew.
    LastLayout.Object = nullptr;
    SelectedLayout = nullptr;
    SelectedFolder = nullptr;
    // Roots go first because their entries point to graphics of the reference lists and layout
    // lists cleared after them.
    FRootFolders.clear();
    FRuntimeWLCs.clear();
    FLayoutLists.clear();
    FWOMObjects->Clear();
    PrepareFromConfig(listFiles, folders, errors);
}

// Chooses the reader by suffix without regard to case: "plans.wlc" is read as a layout
// configuration, "plans.wll" as a layout list. A missing file or another suffix gives null, while
// errors in loading reach the caller as exceptions.
TWClass_QVLayoutFolder* TWClass_QVLayouts::AddLayoutList(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return nullptr;
    const QString suffix = QFileInfo(fileName).suffix();
    if (SameText(suffix, u"WLC"_s))
        return AddLayoutConfiguration(fileName);
    if (!SameText(suffix, u"WLL"_s))
        return nullptr;
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    // Loaded before it is stored, so a list whose loading throws leaves neither a list nor a root
    // folder behind.
    list->LoadFromFileExt(fileName);
    FLayoutLists.push_back(std::move(list));
    return AddLayoutListFolder(*FLayoutLists.back());
}

// All three parts must match the remembered layout: list file, parent text and display name. The
// parent text is "REPORT:" or "GROUP:" with the name, or empty for the folder of all layouts,
// which tells apart entries of the same layout in different folders.
void TWClass_QVLayouts::CheckLastLayout(TWClass_QVLayout& entry, const QString& listFile,
                                        const QString& parentText)
{
    if (SameText(LastLayout.LayoutList, listFile) && SameText(LastLayout.LayoutParent, parentText) &&
        SameText(LastLayout.Layout, entry.GetUserClassName()))
        LastLayout.Object = &entry;
}

// Makes one sub folder for each report, one for each group and a last one with all layouts. A
// layout gets a separate entry in every place it appears, so one that is in a report and a group
// adds three to LayoutCount. These entries share LayoutListID and the list's graphic.
TWClass_QVLayoutFolder* TWClass_QVLayouts::AddLayoutListFolder(TWClass_LayoutList& list)
{
    auto root = std::make_unique<TWClass_QVLayoutFolder>(this);
    root->SourceName = list.ClassFileName();
    root->LayoutFolderType = qvlft_LayoutList;
    root->FolderName = QFileInfo(list.ClassFileName()).completeBaseName();
    root->PLayoutList = &list;
    TWClass_QVLayoutFolder& folder = *root;
    // The reference taken above stays valid, as only the owning pointer moves into the vector, not
    // the folder.
    FRootFolders.push_back(std::move(root));
    const QString listFile = list.ClassFileName();

    auto addIDs = [&](TWClass_QVLayoutFolder& sub, const TWClass_IDList& ids, const QString& parentText) {
        for (qsizetype i = 0; i < ids.Count(); ++i) {
            const uint32_t id = ids.GetID(i);
            // The list looks layouts up by 16-bit ids. Without the range test the id 65537 would
            // be narrowed to 1 and fetch a different layout. Ids with no layout in the list are
            // passed over without an error.
            TWClass_Graphic* layout = id <= 0xFFFF ? list.GetLayoutByLListID(uint16_t(id), false) : nullptr;
            if (!layout)
                continue;
            ++LayoutCount;
            auto entry = std::make_shared<TWClass_QVLayout>();
            entry->SetParentLayoutList(&list);
            entry->LayoutListID = int32_t(id);
            entry->PLLGraphic = layout;
            TWClass_QVLayout* added = sub.AddLayout(std::move(entry));
            // The display name comes from the list layout until the entry is prepared.
            CheckLastLayout(*added, listFile, parentText);
        }
    };
    for (qsizetype r = 0; r < list.Reports()->Count(); ++r) {
        TWClass_LayoutReport* report = list.Reports()->Item(r);
        const QString name = report->GetUserClassName();
        addIDs(*folder.AddSubFolder(name, qvlft_report), *report->LayoutIDs(), u"REPORT:"_s + name);
    }
    for (qsizetype g = 0; g < list.Groups()->Count(); ++g) {
        TWClass_LayoutGroup* group = list.Groups()->Item(g);
        const QString name = group->GetUserClassName();
        addIDs(*folder.AddSubFolder(name, qvlft_group), *group->LayoutIDs(), u"GROUP:"_s + name);
    }
    TWClass_QVLayoutFolder* all = folder.AddSubFolder(LocalizedString(3514), qvlft_allLayouts);
    // Sorting works on a copy of the pointers, so the order of the layouts in the list itself does
    // not change.
    std::vector<TWClass_Graphic*> layouts;
    for (qsizetype i = 0; i < list.LayoutCount(); ++i)
        layouts.push_back(list.Layout(i));
    std::stable_sort(layouts.begin(), layouts.end(), [](TWClass_Graphic* a, TWClass_Graphic* b) {
        return a->Description().compare(b->Description(), Qt::CaseInsensitive) < 0;
    });
    for (TWClass_Graphic* layout : layouts) {
        ++LayoutCount;
        auto entry = std::make_shared<TWClass_QVLayout>();
        entry->SetParentLayoutList(&list);
        entry->LayoutListID = int32_t(layout->LListID());
        entry->PLLGraphic = layout;
        TWClass_QVLayout* added = all->AddLayout(std::move(entry));
        CheckLastLayout(*added, listFile, QString());
    }
    return &folder;
}

// Builds a root for a layout reference list. It gets report folders only, with neither group
// folders nor a folder of all layouts, and its entries point to the run-time layouts of the
// collection, which therefore has to be kept in FRuntimeWLCs as long as the root exists.
TWClass_QVLayoutFolder* TWClass_QVLayouts::AddLayoutConfiguration(const QString& fileName)
{
    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    collection->LoadFromFileExt(fileName);
    // Must run before the reports are read below, since they take their layouts from those
    // prepared here.
    collection->PrepareRuntimeLayouts();
    FRuntimeWLCs.push_back(std::move(collection));
    TWClass_LayoutReferenceList& wlc = *FRuntimeWLCs.back();
    const std::vector<TWClass_LayoutReference*> references =
        TWLayoutReferenceListDetail::ReferencesByID(wlc.References());

    auto root = std::make_unique<TWClass_QVLayoutFolder>(this);
    root->SourceName = fileName;
    root->LayoutFolderType = qvlft_LayoutList;
    root->FolderName = QFileInfo(fileName).completeBaseName();
    TWClass_QVLayoutFolder& folder = *root;
    FRootFolders.push_back(std::move(root));
    for (qsizetype r = 0; r < wlc.Reports()->Count(); ++r) {
        TWClass_LayoutReport* report = wlc.Reports()->Item(r);
        TWClass_QVLayoutFolder* sub = folder.AddSubFolder(report->GetUserClassName(), qvlft_report);
        const TWClass_IDList& ids = *report->LayoutIDs();
        for (qsizetype i = 0; i < ids.Count(); ++i) {
            ++LayoutCount;
            // The report names the reference by its id, not by its place.
            TWClass_Graphic* layout = wlc.RuntimeLayoutOfID(ids.GetID(i));
            if (!layout)
                continue;
            const qsizetype position = wlc.RuntimePositionOfID(ids.GetID(i));
            auto entry = std::make_shared<TWClass_QVLayout>();
            entry->SetParentLayoutList(&wlc);
            // Here LayoutListID is the position among the run-time layouts, whereas entries of a
            // layout list hold the layout's id. The same position picks the reference that
            // supplies the file name.
            entry->LayoutListID = int32_t(position);
            entry->PLLGraphic = layout;
            // A position past the end of the references leaves the file name empty instead of
            // reading outside the vector.
            entry->FileName = qsizetype(references.size()) > position ? references[size_t(position)]->RealFileName()
                                                                      : QString();
            sub->AddLayout(std::move(entry));
        }
    }
    return &folder;
}

TWClass_QVLayoutFolder* TWClass_QVLayouts::AddRootFolder(const QString& name)
{
    auto root = std::make_unique<TWClass_QVLayoutFolder>(this);
    // Only the name is set. FindARootFolder compares kind and SourceName, so a caller that wants
    // to find this root again by source has to fill those in.
    root->FolderName = name;
    FRootFolders.push_back(std::move(root));
    return FRootFolders.back().get();
}

// Gives null if the path is not an existing folder. Otherwise the root stays in the tree even when
// no layout was found and all its sub folders were removed.
TWClass_QVLayoutFolder* TWClass_QVLayouts::AddFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        return nullptr;
    auto root = std::make_unique<TWClass_QVLayoutFolder>(this);
    root->SourceName = path;
    root->FolderName = path;
    root->LayoutFolderType = qvlft_folder;
    TWClass_QVLayoutFolder& folder = *root;
    FRootFolders.push_back(std::move(root));
    // Starts empty for each root, so a disk folder below two configured roots appears under both
    // of them.
    QStringList visited;
    AddFolderContents(folder, 0, visited);
    folder.RemoveEmptyFolders();
    return &folder;
}

void TWClass_QVLayouts::AddFolderContents(TWClass_QVLayoutFolder& folder, int depth, QStringList& visited)
{
    // Each real folder once, however it is reached, and never deeper than the limit.
    const QString canonical = QFileInfo(folder.FolderName).canonicalFilePath();
    // The canonical path resolves links: one leading back to a parent folder gives a path already
    // in the list, which ends the loop. It is empty for a folder that does not exist. The sub
    // folder made for such a path has no contents and goes in RemoveEmptyFolders.
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.append(canonical);
    // The root has depth 0. A folder at the limit still gets its own files below, but its sub
    // folders are no longer listed.
    if (depth < MaxFolderDepth) {
        QStringList subFolders;
        Ext_ListSubFolders(folder.FolderName, subFolders, false, false);
        for (const QString& sub : subFolders) {
            // The listed name becomes FolderName, which the next level uses as the path to read,
            // so it cannot be shortened for display here; GetUserClassName does that.
            TWClass_QVLayoutFolder* child = folder.AddSubFolder(sub, qvlft_folder);
            child->SourceName = sub;
            AddFolderContents(*child, depth + 1, visited);
        }
    }
    QStringList files;
    FindFilesInFolders(folder.FolderName, u"*.WLO"_s, files, false);
    for (const QString& file : files) {
        ++LayoutCount;
        auto entry = std::make_shared<TWClass_QVLayout>();
        entry->FileName = file;
        TWClass_QVLayout* added = folder.AddLayout(std::move(entry));
        added->PrepareQVGraphic();
        // A remembered layout without a list file came from a disk folder, and in that case its
        // layout text is the file path, not a display name.
        if (LastLayout.LayoutList.isEmpty() && SameText(LastLayout.Layout, file))
            LastLayout.Object = added;
    }
}

// Puts the file in the folder of the tree that has its path, or in a new root if there is none. It
// does not check whether the file is already there, so callers try FindLayoutFile first.
TWClass_QVLayout* TWClass_QVLayouts::AddSingleLayoutFile(const QString& fileName)
{
    const QString path = QFileInfo(fileName).absolutePath();
    TWClass_QVLayoutFolder* folder = FindFolder(path);
    if (!folder) {
        auto root = std::make_unique<TWClass_QVLayoutFolder>(this);
        root->SourceName = path;
        root->FolderName = path;
        folder = root.get();
        FRootFolders.push_back(std::move(root));
    }
    auto entry = std::make_shared<TWClass_QVLayout>();
    entry->FileName = fileName;
    TWClass_QVLayout* added = folder->AddLayout(std::move(entry));
    added->PrepareQVGraphic();
    return added;
}

void TWClass_QVLayouts::PrepareAllLayouts()
{
    for (auto& root : FRootFolders)
        root->PrepareLayouts();
}

void TWClass_QVLayouts::ResortRootFolders()
{
    // List roots come before all others, and each part is sorted by name. Only the owning pointers
    // change places, so pointers to folders and entries stay valid.
    std::stable_sort(FRootFolders.begin(), FRootFolders.end(), [](const auto& a, const auto& b) {
        const bool aList = a->LayoutFolderType == qvlft_LayoutList;
        const bool bList = b->LayoutFolderType == qvlft_LayoutList;
        if (aList != bList)
            return aList;
        return a->GetUserClassName().compare(b->GetUserClassName(), Qt::CaseInsensitive) < 0;
    });
}

// After one entry of a list layout has received a graphic, hands it to the other entries with the
// same LayoutListID, such as those in report and group folders. Entries without a layout list or a
// graphic are left alone, and so is the entry it came from.
void TWClass_QVLayouts::CheckRefreshLayoutListLayout(const TWClass_QVLayout& entry)
{
    if (!entry.ParentWLL() || !entry.WGraphic())
        return;
    TWClass_QVLayoutFolder* root = FindARootFolder(qvlft_LayoutList, entry.ParentWLL()->ClassFileName());
    if (!root)
        return;
    std::vector<TWClass_QVLayout*> layouts;
    root->CollectLayouts(layouts);
    for (TWClass_QVLayout* other : layouts)
        if (other != &entry && other->LayoutListID == entry.LayoutListID)
            other->ReplaceGraphic(*entry.WGraphic());
}

// Both the kind and the source must match, so a list and a disk folder are never taken for each
// other. The first match wins; null if there is none.
TWClass_QVLayoutFolder* TWClass_QVLayouts::FindARootFolder(TQVLayoutFolderType type,
                                                           const QString& sourceName) const
{
    for (const auto& root : FRootFolders)
        if (root->LayoutFolderType == type && SameText(root->SourceName, sourceName))
            return root.get();
    return nullptr;
}

void TWClass_QVLayouts::CheckLayoutSnippets(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    for (const auto& root : FRootFolders) {
        // List roots are left out; only layouts from disk folders are checked, and of those only
        // the ones that have a graphic at the moment.
        if (root->LayoutFolderType != qvlft_folder)
            continue;
        std::vector<TWClass_QVLayout*> layouts;
        root->CollectLayouts(layouts);
        for (TWClass_QVLayout* layout : layouts)
            if (TWClass_Graphic* graphic = layout->WGraphic())
                graphic->LAYOUTSNIPPETS_CheckChanges(fileName, true);
    }
}

TWClass_QVLayout* TWClass_QVLayouts::FindLayoutFile(const QString& fileName) const
{
    for (const auto& root : FRootFolders)
        if (root->LayoutFolderType == qvlft_folder)
            if (TWClass_QVLayout* found = root->FindLayoutFile(fileName))
                return found;
    return nullptr;
}

TWClass_QVLayoutFolder* TWClass_QVLayouts::FindFolder(const QString& path) const
{
    for (const auto& root : FRootFolders)
        if (root->LayoutFolderType == qvlft_folder)
            if (TWClass_QVLayoutFolder* found = root->FindFolder(path))
                return found;
    return nullptr;
}

TWClass_QVLayout* TWClass_QVLayouts::FindLayoutListLayout(const TWClass_QVLayout& entry, const QString& name) const
{
    // An entry belongs to a layout list or to a reference list; whichever it has names the root to
    // search, so the name is looked up in the entry's own list only.
    const QString listFile = entry.ParentWLL()   ? entry.ParentWLL()->ClassFileName()
                             : entry.ParentWLC() ? entry.ParentWLC()->ClassFileName()
                                                 : QString();
    TWClass_QVLayoutFolder* root = FindARootFolder(qvlft_LayoutList, listFile);
    if (!root)
        return nullptr;
    // Needed for the call alone: with the "LAYOUT:" prefix no report folder is ever set.
    TWClass_QVLayoutFolder* reportFolder = nullptr;
    return root->FindLayoutListLayout(u"LAYOUT:"_s + name, reportFolder);
}

// Understands three forms of text: "LAYOUT:Plan|C:/Lists/a.wll" names a layout in one list,
// "LAYOUT:Plan" searches the loaded lists in root order, and anything else is the path of a layout
// file. "REPORT:" works like "LAYOUT:". Empty text gives null; a missing file or an unknown name
// throws.
TWClass_QVLayout* TWClass_QVLayouts::COMLayoutNeeded(const QString& text, TWClass_QVLayoutFolder*& reportFolder)
{
    reportFolder = nullptr;
    if (text.isEmpty())
        return nullptr;
    if (StartsWithPrefix(text, u"LAYOUT:") || StartsWithPrefix(text, u"REPORT:")) {
        const qsizetype bar = text.indexOf(u'|');
        // Of "LAYOUT:Plan|C:/Lists/a.wll" the part before the bar, prefix included, goes to the
        // search, and the part after it is the list file.
        const QString name = bar >= 0 ? text.left(bar) : text;
        TWClass_QVLayout* result = nullptr;
        if (bar >= 0) {
            const QString listFile = text.mid(bar + 1);
            TWClass_QVLayoutFolder* root = FindARootFolder(qvlft_LayoutList, listFile);
            if (!root) {
                if (!QFileInfo(listFile).isFile())
                    throw EBorlexError::CreateResFmt(1686, {listFile});
                // Asking for a layout can therefore enlarge the tree by a whole list. Its entries
                // are prepared right away, since adding a list does not do so.
                root = AddLayoutList(listFile);
                if (root)
                    root->PrepareLayouts();
            }
            if (root)
                result = root->FindLayoutListLayout(name, reportFolder);
        } else {
            for (const auto& root : FRootFolders) {
                if (root->LayoutFolderType != qvlft_LayoutList)
                    continue;
                result = root->FindLayoutListLayout(name, reportFolder);
                if (result)
                    break;
            }
        }
        if (!result)
            throw EBorlexError::CreateResFmt(3304, {name});
        return result;
    }
    if (!QFileInfo(text).isFile())
        throw EBorlexError::CreateResFmt(1686, {text});
    if (TWClass_QVLayout* found = FindLayoutFile(text))
        return found;
    // The file becomes part of the tree, so a second request for it is answered by FindLayoutFile.
    return AddSingleLayoutFile(text);
}

// Finds the target of a jump from one layout to another. From a list entry the destination is a
// layout name in the same list, from a file entry it is a path. A file that is not in the tree is
// added only while the favoured layouts are shown. If nothing is found it throws.
TWClass_QVLayout* TWClass_QVLayouts::PortalLayoutNeeded(const TWClass_QVLayout& source, const QString& destination)
{
    TWClass_QVLayout* result = nullptr;
    if (source.ParentWLL() || source.ParentWLC()) {
        result = FindLayoutListLayout(source, destination);
    } else {
        result = FindLayoutFile(destination);
        if (!result && ShowFavouredLayouts && QFileInfo(destination).isFile())
            result = AddSingleLayoutFile(destination);
    }
    if (result && ShowFavouredLayouts) {
        const auto shown = [result](const auto& item) { return item.Layout == result; };
        // A layout counts as favoured if it is an item itself or lies directly in a favoured
        // report. Only one that is neither becomes a jump layout, and no more than once.
        const bool isFavoured = std::any_of(ActiveFavouredLayouts.begin(), ActiveFavouredLayouts.end(), shown) ||
                                std::any_of(ActiveFavouredLayouts.begin(), ActiveFavouredLayouts.end(),
                                            [result](const TFavouredItem& item) {
                                                return item.Report && result->ParentFolder == item.Report;
                                            });
        if (!isFavoured && std::none_of(ActiveJumpLayouts.begin(), ActiveJumpLayouts.end(), shown))
            ActiveJumpLayouts.push_back({result->GetUserClassName(), result});
    }
    if (!result) {
        EBorlexError error = EBorlexError::CreateResFmt(1044, {destination});
        error.AddLine(LocalizedString(1123));
        throw error;
    }
    return result;
}

void TWClass_QVLayouts::RemoveJumpLayouts()
{
    // The selected layout keeps its item, so that the selection does not lose its place among the
    // jump layouts; without a selected layout the list becomes empty.
    std::erase_if(ActiveJumpLayouts, [this](const TJumpItem& item) { return item.Layout != SelectedLayout; });
}

void TWClass_QVLayouts::FavouredLayoutsNeeded(const TWClass_FavouredLayouts* favoured, QStringList& errors)
{
    // Both lists are emptied before anything is resolved, so a null argument leaves the favoured
    // view empty.
    ActiveFavouredLayouts.clear();
    ActiveJumpLayouts.clear();
    for (qsizetype i = 0; favoured && i < favoured->Count(); ++i) {
        const QString text = favoured->Item(i)->GetCOMParameter();
        try {
            TWClass_QVLayoutFolder* report = nullptr;
            TWClass_QVLayout* layout = COMLayoutNeeded(text, report);
            // The report is tested first because COMLayoutNeeded also returns the first layout of
            // a report; the other way round, a favoured report would shrink to that one layout.
            if (report)
                ActiveFavouredLayouts.push_back({text, nullptr, report});
            else if (layout)
                ActiveFavouredLayouts.push_back({text, layout, nullptr});
        } catch (const std::exception& e) {
            QStringList lines;
            GetErrorMessages(e, lines);
            // An item that cannot be resolved gets no active entry, only its messages; the items
            // after it are still tried.
            errors.append(lines);
        }
    }
    // HandleFavouredLayouts compares this text to see whether the same favourites are already
    // resolved.
    LastFavouredLayouts = favoured ? favoured->GetFullIdent() : QString();
}

// Prefers the last layout and otherwise takes the first root folder. While the favoured layouts
// are shown the root folders are no choice, so without a last layout nothing is selected.
void TWClass_QVLayouts::CheckSelectDefaultNode()
{
    SelectedLayout = nullptr;
    SelectedFolder = nullptr;
    if (LastLayout.Object)
        SelectedLayout = LastLayout.Object;
    else if (!FRootFolders.empty() && !ShowFavouredLayouts)
        SelectedFolder = FRootFolders.front().get();
}

// Switches between the full tree and the favoured view and picks the node to start with. With
// favourites it shows them; without any it shows an empty favoured view if nothing else is
// allowed, or goes back to the full tree. If the full tree is already shown, the selection stays
// as it is.
void TWClass_QVLayouts::HandleFavouredLayouts(const TWClass_FavouredLayouts* favoured, uint8_t autoFullScreenType,
                                              QStringList& errors, bool& autoFullScreen)
{
    autoFullScreen = false;
    if (favoured && favoured->Count() > 0) {
        if (!ShowFavouredLayouts) {
            // Otherwise CheckSelectDefaultNode would go back to the layout remembered from the
            // full tree.
            LastLayout.Object = nullptr;
            ShowFavouredLayouts = true;
            // Only entering the view or a changed ident resolves the favourites again; with the
            // same ident the active items and the jump layouts are kept.
            FavouredLayoutsNeeded(favoured, errors);
        } else if (!SameText(favoured->GetFullIdent(), LastFavouredLayouts)) {
            LastLayout.Object = nullptr;
            FavouredLayoutsNeeded(favoured, errors);
        }
        if (autoFullScreenType == FullScreenEver)
            autoFullScreen = true;
        const TFavouredItem* start = nullptr;
        // Takes the first start layout that was resolved. One that failed has no text among the
        // active items, so the search goes on to the next start item.
        for (qsizetype i = 0; !start && i < favoured->Count(); ++i) {
            const TWClass_FavouredLayout* item = favoured->Item(i);
            if (!item->IsStartLayout())
                continue;
            const QString text = item->GetCOMParameter();
            for (const TFavouredItem& active : ActiveFavouredLayouts)
                if (active.Text == text) {
                    start = &active;
                    break;
                }
        }
        if (!start) {
            // Without a start layout only FullScreenEver, handled above, can have asked for full
            // screen; the two start-layout types are not reached.
            CheckSelectDefaultNode();
            return;
        }
        SelectedLayout = nullptr;
        SelectedFolder = nullptr;
        if (start->Report) {
            // A report starts with its first layout; if it has none in first place, the report
            // folder itself is selected.
            const auto& objects = start->Report->FolderObjects();
            if (!objects.empty() && objects.front().Layout)
                SelectedLayout = objects.front().Layout.get();
            else
                SelectedFolder = start->Report;
        } else {
            SelectedLayout = start->Layout;
        }
        if (autoFullScreenType == FullScreenStartLayout)
            autoFullScreen = true;
        else if (autoFullScreenType == FullScreenStartPortalLayout)
            autoFullScreen = SelectedLayout && SelectedLayout->WGraphic() && SelectedLayout->WGraphic()->PortalEnabled();
        return;
    }
    if (OnlyFavouredLayoutsAllowed) {
        LastLayout.Object = nullptr;
        ShowFavouredLayouts = true;
        // Null empties the favoured items. With the view switched on and no last layout, the call
        // after it selects nothing.
        FavouredLayoutsNeeded(nullptr, errors);
        CheckSelectDefaultNode();
        return;
    }
    if (ShowFavouredLayouts) {
        ActiveFavouredLayouts.clear();
        ActiveJumpLayouts.clear();
        ShowFavouredLayouts = false;
        // Forgotten along with the items, so that the remembered ident does not describe
        // favourites that are no longer held.
        LastFavouredLayouts.clear();
        LastLayout.Object = nullptr;
        CheckSelectDefaultNode();
    }
}

// --- Run-time lists and folders -----------------------------------------------------------------

TWClass_QVLayoutFolder* TWClass_QVLayouts::AddRunTimeFolder(TRunTimeKind kind, const QString& name)
{
    // Starts again from zero, so that afterwards the count covers the root added here and not the
    // whole tree.
    LayoutCount = 0;
    TWClass_QVLayoutFolder* root = nullptr;
    if (kind == RunTimeFolder) {
        root = AddFolder(name);
    } else {
        root = AddLayoutList(name);
        // Needed for lists only, since AddFolder prepares its entries while it reads the files.
        if (root)
            root->PrepareLayouts();
    }
    ResortRootFolders();
    return root;
}

// Removes one root along with everything that refers to it. The order matters: first the entries
// below the root are gathered, then selection and favoured items are cleared of them, then the
// root goes, and last the list or collection that owned the graphics. An unknown name changes
// nothing.
void TWClass_QVLayouts::DeleteRunTimeFolder(TRunTimeKind kind, const QString& name)
{
    TWClass_QVLayoutFolder* root = FindARootFolder(kind == RunTimeFolder ? qvlft_folder : qvlft_LayoutList, name);
    if (!root)
        return;
    std::vector<TWClass_QVLayout*> layouts;
    root->CollectLayouts(layouts);
    const auto inRoot = [&layouts](const TWClass_QVLayout* entry) {
        return entry && std::find(layouts.begin(), layouts.end(), entry) != layouts.end();
    };
    const auto folderInRoot = [root](const TWClass_QVLayoutFolder* folder) {
        // Climbs from the folder to its root, so a selected report or sub folder at whatever depth
        // is recognised as part of the root.
        for (; folder; folder = folder->Parent())
            if (folder == root)
                return true;
        return false;
    };
    // Nothing keeps a pointer into the folder once it is gone.
    LastLayout.Object = nullptr;
    if (inRoot(SelectedLayout))
        SelectedLayout = nullptr;
    if (folderInRoot(SelectedFolder))
        SelectedFolder = nullptr;
    std::erase_if(ActiveFavouredLayouts, [&](const TFavouredItem& item) {
        return inRoot(item.Layout) || folderInRoot(item.Report);
    });
    std::erase_if(ActiveJumpLayouts, [&](const TJumpItem& item) { return inRoot(item.Layout); });

    // Read while the root still exists; after the roots are erased below, it can no longer be
    // asked for its list.
    const TWClass_LayoutList* list = kind == RunTimeList ? root->PLayoutList : nullptr;
    // One collection is noted once for each of its entries; the repeats do no harm, as the vector
    // is only searched.
    std::vector<const TWClass_LayoutReferenceList*> collections;
    if (kind == RunTimeList)
        for (const TWClass_QVLayout* entry : layouts)
            if (entry->ParentWLC())
                collections.push_back(entry->ParentWLC());
    // The entries go before the list or collection whose layouts they point to.
    std::erase_if(FRootFolders, [root](const auto& folder) { return folder.get() == root; });
    if (list)
        std::erase_if(FLayoutLists, [list](const auto& loaded) { return loaded.get() == list; });
    // A collection goes with its root, also one none of whose references could be loaded.
    const bool isList = kind == RunTimeList;
    std::erase_if(FRuntimeWLCs, [&collections, &name, isList](const auto& loaded) {
        return std::find(collections.begin(), collections.end(), loaded.get()) != collections.end() ||
               (isList && SameText(loaded->ClassFileName(), name));
    });
}

// Reads the source again from disk. Nothing in the old root survives, so pointers to its folders
// and entries must not be used afterwards, and a selection inside it is gone. If no such root
// exists, this simply adds one.
TWClass_QVLayoutFolder* TWClass_QVLayouts::RefreshRunTimeFolder(TRunTimeKind kind, const QString& name)
{
    DeleteRunTimeFolder(kind, name);
    return AddRunTimeFolder(kind, name);
}

namespace {

// Holds the one tree shared by the functions below. As a local static it comes into being, empty,
// at the first call.
std::unique_ptr<TWClass_QVLayouts>& RootTree()
{
    static std::unique_ptr<TWClass_QVLayouts> tree;
    return tree;
}

} // namespace

// Null before CreateQVLayouts has run and again after DoneQVLayouts, so callers must test it.
TWClass_QVLayouts* QVLayoutsRoot()
{
    return RootTree().get();
}

// Builds the tree at the first call only. Later calls return the existing one and neither read the
// arguments nor add errors; RefreshFromConfig is the way to apply a changed configuration.
TWClass_QVLayouts& CreateQVLayouts(const QStringList& listFiles, const QStringList& folders, QStringList& errors)
{
    if (!RootTree()) {
        RootTree() = std::make_unique<TWClass_QVLayouts>();
        RootTree()->PrepareFromConfig(listFiles, folders, errors);
    }
    return *RootTree();
}

// Destroys the tree together with its lists and then waits for the loader. Pointers into the tree
// end here, and a later CreateQVLayouts builds a new one.
void DoneQVLayouts()
{
    RootTree().reset();
    TQVLoader::WaitForAll();
}
