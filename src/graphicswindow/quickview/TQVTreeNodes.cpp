/*
 * Mirrors the quick-view layout model as a tree of display nodes: one root node, with a node below
 * it for each folder and layout entry. RootChildren and FolderChildren list what the model holds,
 * AddChildren turns that list into nodes recursively, and Matches compares an existing node tree
 * with the same lists to tell whether it is out of date. The nodes don't own the model: layout
 * nodes hold weak references and folders are recognised by address, so lookups must allow for
 * model objects that have gone. BuildChildren records the tree and mode it built from, and
 * MatchesModel relies on that record.
 */
#include "graphicswindow/quickview/TQVTreeNodes.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVTree.h"

BORLEX_CLASS_IMPL(TWNode_QVLayout, TW_Borlex)
BORLEX_CLASS_IMPL(TWNode_QVLayouts, TW_Borlex)

using namespace Qt::StringLiterals;

namespace TQVTreeNodesDetail {

constexpr uint16_t TextAvailableLayouts = 3511;
constexpr uint16_t TextFavouredLayouts = 1058;
constexpr uint16_t TextObjectsToDisplay = 3513;
constexpr uint16_t TextAutomaticDisplay = 3690;
constexpr uint16_t TextDragWithCtrl = 3691;
constexpr int32_t ImageAvailable = 95;
constexpr int32_t ImageFavoured = 291;
constexpr int HintWidth = 60;

// One child of a node in the layout tree: an entry or a folder.
struct TModelChild
{
    // Both pointers are borrowed from the model, so a list of these must not outlive a change to
    // the tree. Layout is tested first wherever an item is used, so it wins if both are set.
    TWClass_QVLayout* Layout = nullptr;
    TWClass_QVLayoutFolder* Folder = nullptr;
};

// What the root shows: the root folders, or in favoured mode the favoured layouts and reports
// followed by the layouts reached by jumps.
std::vector<TModelChild> RootChildren(const TWClass_QVLayouts& tree)
{
    std::vector<TModelChild> children;
    if (tree.ShowFavouredLayouts) {
        // A favoured item with neither a layout nor a report gets no node, so node positions can
        // differ from positions in ActiveFavouredLayouts.
        for (const TWClass_QVLayouts::TFavouredItem& item : tree.ActiveFavouredLayouts)
            if (item.Layout)
                children.push_back({item.Layout, nullptr});
            else if (item.Report)
                children.push_back({nullptr, item.Report});
        for (const TWClass_QVLayouts::TJumpItem& item : tree.ActiveJumpLayouts)
            if (item.Layout)
                children.push_back({item.Layout, nullptr});
    } else {
        for (const auto& folder : tree.LayoutFolders())
            children.push_back({nullptr, folder.get()});
    }
    return children;
}

std::vector<TModelChild> FolderChildren(const TWClass_QVLayoutFolder& folder)
{
    std::vector<TModelChild> children;
    for (const TWClass_QVLayoutFolder::TChild& child : folder.FolderObjects())
        children.push_back({child.Layout.get(), child.Folder.get()});
    return children;
}

// Declared ahead because AddChild and AddChildren call each other, one level of folders per round.
void AddChildren(TW_Borlex& parent, const std::vector<TModelChild>& children);

void AddChild(TW_Borlex& parent, const TModelChild& child, int32_t sortId)
{
    std::unique_ptr<TW_Borlex> node;
    if (child.Layout) {
        auto layout = TW_Borlex::CreateRoot<TWNode_QVLayout>();
        layout->SetLayout(*child.Layout);
        node = std::move(layout);
    } else if (child.Folder) {
        auto folder = TWFrame_QVLayoutFolder::ForFolder(*child.Folder);
        // The folder's whole subtree is filled before the folder itself is inserted into its
        // parent, so the parent receives a complete branch.
        AddChildren(*folder, FolderChildren(*child.Folder));
        node = std::move(folder);
    } else {
        return;
    }
    node->SetParentBorlex(&parent);
    // The base shows the children whose sort value is not 0, in the order of their values.
    node->SortID = sortId;
    parent.Insert(std::move(node));
}

void AddChildren(TW_Borlex& parent, const std::vector<TModelChild>& children)
{
    // Counting starts at 0 but is raised before use, so three children get 1, 2 and 3; a first
    // value of 0 would hide the first child.
    int32_t sortId = 0;
    for (const TModelChild& child : children)
        AddChild(parent, child, ++sortId);
}

bool Matches(const TW_Borlex& parent, const std::vector<TModelChild>& children)
{
    // Equal counts are required first, which also keeps the index into Items() below within range.
    if (parent.Count() != qsizetype(children.size()))
        return false;
    for (size_t i = 0; i < children.size(); ++i) {
        const TW_Borlex* node = parent.Items()[i]->AsBorlex();
        const TModelChild& child = children[i];
        if (child.Layout) {
            // A node whose layout has been freed returns null here and so never equals a live
            // entry. Only identity is compared for layouts, not their names.
            const auto* layout = dynamic_cast<const TWNode_QVLayout*>(node);
            if (!layout || layout->Layout() != child.Layout)
                return false;
        } else {
            const auto* folder = dynamic_cast<const TWFrame_QVLayoutFolder*>(node);
            // Besides identity, the name is compared, so a folder renamed in place counts as a
            // change; then the subfolders and entries are compared in order.
            if (!folder || folder->MadeFor() != child.Folder ||
                folder->GetUserClassName() != child.Folder->GetUserClassName() ||
                !Matches(*folder, FolderChildren(*child.Folder)))
                return false;
        }
    }
    return true;
}

bool TreeHolds(const TWClass_QVLayoutFolder& folder, const TWClass_QVLayoutFolder* wanted)
{
    // The wanted pointer is only compared, never dereferenced, so it may point to a folder that
    // has already been freed.
    if (&folder == wanted)
        return true;
    for (const TWClass_QVLayoutFolder::TChild& child : folder.FolderObjects())
        if (child.Folder && TreeHolds(*child.Folder, wanted))
            return true;
    return false;
}

// Depth-first search in display order. A given layout takes precedence and the folder is then
// ignored; with both null, a folder node made for no folder would match, which NodeOf prevents by
// answering that case itself.
TW_Borlex* FindNode(TW_Borlex& parent, const TWClass_QVLayout* layout, const TWClass_QVLayoutFolder* folder)
{
    for (const auto& item : parent.Items()) {
        TW_Borlex* node = item->AsBorlex();
        if (!node)
            continue;
        if (const auto* entry = dynamic_cast<const TWNode_QVLayout*>(node)) {
            if (layout && entry->Layout() == layout)
                return node;
            // Layout entries are leaves in this tree, so the search doesn't descend into them.
            continue;
        }
        if (const auto* shown = dynamic_cast<const TWFrame_QVLayoutFolder*>(node); !layout && shown &&
                                                                                    shown->MadeFor() == folder)
            return node;
        if (TW_Borlex* found = FindNode(*node, layout, folder))
            return found;
    }
    return nullptr;
}

} // namespace TQVTreeNodesDetail

// --- A layout entry ------------------------------------------------------------------------------

void TWNode_QVLayout::SetLayout(TWClass_QVLayout& layout)
{
    // Only a weak reference is taken, so the node doesn't keep the layout alive. The layout must
    // already be owned by a shared_ptr, as the entries in a folder are; otherwise the reference
    // stays empty.
    FLayout = layout.weak_from_this();
}

TWClass_QVLayout* TWNode_QVLayout::Layout() const
{
    // The temporary owner from lock() ends with this statement, so the result is a borrowed
    // pointer that is valid only while the model keeps the layout. Callers must check for null.
    return FLayout.lock().get();
}

QString TWNode_QVLayout::GetUserClassName() const
{
    const TWClass_QVLayout* layout = Layout();
    return layout ? layout->GetUserClassName() : QString();
}

int32_t TWNode_QVLayout::ClassImageIndex() const
{
    const TWClass_QVLayout* layout = Layout();
    return layout ? layout->GetClassImageIndex() : -1;
}

QString TWNode_QVLayout::GetFrameMainCaption() const
{
    return LocalizedString(TQVTreeNodesDetail::TextObjectsToDisplay);
}

QString TWNode_QVLayout::FrameMainHint() const
{
    using namespace TQVTreeNodesDetail;
    return Ext_WrapLines(LocalizedString(TextAutomaticDisplay) + u' ' + LocalizedString(TextDragWithCtrl),
                         HintWidth);
}

const TW_MetaClass& TWNode_QVLayout::GetFrameClass(const TW_Borlex* referenceType) const
{
    const TWClass_QVLayout* layout = Layout();
    // Without a live layout or a graphic there is nothing to display, so the error page replaces
    // the normal one.
    if (!layout || !layout->WGraphic())
        return TWFrame_QVErrorLayout::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

void TWNode_QVLayout::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// --- The root -------------------------------------------------------------------------------------

const TWClass_QVLayouts* TWNode_QVLayouts::LayoutTree() const
{
    // A tree set on this node takes precedence over the program's shared one. The result can still
    // be null, as the shared tree doesn't exist until it is created.
    return FOwnTree ? FOwnTree : QVLayoutsRoot();
}

QString TWNode_QVLayouts::GetUserClassName() const
{
    using namespace TQVTreeNodesDetail;
    const TWClass_QVLayouts* tree = LayoutTree();
    return LocalizedString(tree && tree->ShowFavouredLayouts ? TextFavouredLayouts : TextAvailableLayouts);
}

int32_t TWNode_QVLayouts::ClassImageIndex() const
{
    using namespace TQVTreeNodesDetail;
    const TWClass_QVLayouts* tree = LayoutTree();
    return tree && tree->ShowFavouredLayouts ? ImageFavoured : ImageAvailable;
}

const TW_MetaClass& TWNode_QVLayouts::GetFrameClass(const TW_Borlex* referenceType) const
{
    // The print tree is checked first, so its page wins even when a configuration is set; the
    // configuration in turn wins over the base class.
    if (const TWClass_QVLayouts* tree = LayoutTree(); tree && tree->ShowVEZOPrintLayouts)
        return TWFrame_QVLayoutsVEZOPrint::StaticClass();
    return FConfig ? FConfig->GetFrameClass(referenceType) : TW_Borlex::GetFrameClass(referenceType);
}

void TWNode_QVLayouts::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWNode_QVLayouts::BuildChildren()
{
    // A page may still show one of the old children until its panel is gone: they are kept until
    // the next build.
    FRetired = DeleteAll();
    // The tree and its mode are recorded together with the children built from them; MatchesModel
    // compares against both, so they must change only here, along with the children. Without a
    // tree the node is left childless.
    FTree = LayoutTree();
    FFavoured = FTree && FTree->ShowFavouredLayouts;
    if (FTree)
        TQVTreeNodesDetail::AddChildren(*this, TQVTreeNodesDetail::RootChildren(*FTree));
}

void TWNode_QVLayouts::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The old children have no nodes any more (the panel cleared its tree or deleted them).
    TreeViewUI_ClearChildsConnection();
    // The children must be rebuilt before the base call below, which creates the panel's nodes
    // from them. Name and image are refreshed too, since both depend on whether favoured mode is
    // on.
    BuildChildren();
    TreeViewUI_RefreshNodeName();
    TreeViewUI_RefreshImage();
    TW_Borlex::TreeViewUI_CreateChildNodes();
    // The root folders (or the favoured layouts) show at once.
    TreeViewUI_ExpandNode(false);
}

TW_Borlex* TWNode_QVLayouts::TreeViewUI_DefaultClass()
{
    const TWClass_QVLayouts* tree = LayoutTree();
    // With nothing selected the answer is null; passing two nulls on to NodeOf would return the
    // root instead.
    if (!tree || (!tree->SelectedLayout && !tree->SelectedFolder))
        return nullptr;
    return NodeOf(tree->SelectedLayout, tree->SelectedFolder);
}

bool TWNode_QVLayouts::MatchesModel() const
{
    const TWClass_QVLayouts* tree = LayoutTree();
    // A different tree object means a rebuild, even if its contents look the same. If there was no
    // tree and still is none, the empty node is up to date.
    if (tree != FTree)
        return false;
    if (!tree)
        return true;
    // The mode is compared separately because two modes can yield the same children, for example
    // none at all, while the root's name and image differ.
    return FFavoured == tree->ShowFavouredLayouts &&
           TQVTreeNodesDetail::Matches(*this, TQVTreeNodesDetail::RootChildren(*tree));
}

TW_Borlex* TWNode_QVLayouts::NodeOf(const TWClass_QVLayout* layout, const TWClass_QVLayoutFolder* folder)
{
    if (!layout && !folder)
        return this;
    return TQVTreeNodesDetail::FindNode(*this, layout, folder);
}

TWClass_QVLayoutFolder* QVLiveFolderOf(const TWFrame_QVLayoutFolder& node)
{
    // Searches the program's shared tree, not a tree set on a root node, so a folder from such a
    // separate tree gives null.
    const TWClass_QVLayouts* tree = QVLayoutsRoot();
    const TWClass_QVLayoutFolder* wanted = node.MadeFor();
    if (!tree || !wanted)
        return nullptr;
    for (const auto& root : tree->LayoutFolders())
        if (TQVTreeNodesDetail::TreeHolds(*root, wanted))
            return const_cast<TWClass_QVLayoutFolder*>(wanted);
    // A report folder shown in favoured mode lies in a root folder too; nothing else is shown.
    return nullptr;
}
