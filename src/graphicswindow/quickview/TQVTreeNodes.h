#pragma once

#include "foundation/model/TW_Borlex.h"

#include <memory>

class TWClass_QVLayout;
class TWClass_QVLayoutFolder;
class TWClass_QVLayouts;
class TWClass_QVLayoutsConfig;
class TWFrame_QVLayoutFolder;

// The node of one layout entry in the property panel's tree of the quick view. It holds the entry
// weakly: an entry freed with a rebuilt tree leaves the node without a layout.
class TWNode_QVLayout : public TW_Borlex
{
    BORLEX_CLASS(TWNode_QVLayout)

    void SetLayout(TWClass_QVLayout& layout);
    // The entry; none when it is gone.
    TWClass_QVLayout* Layout() const;

    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    // "Objects to display" and the hint how the objects of the object manager reach the layout.
    QString GetFrameMainCaption() const override;
    QString FrameMainHint() const override;
    // The layout page; the error page for an entry without a graphic (its load failed).
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // Nothing to copy or paste: the entry lives in its list or folder.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

private:
    std::weak_ptr<TWClass_QVLayout> FLayout;
};

// The root of the property panel's tree of the quick view: it presents the program's quick-view
// layout tree (QVLayoutsRoot) as nodes, the root folders with their folders and layouts, or in
// favoured mode the favoured layouts and reports and the layouts reached by jumps. Its page is the
// page of the quick-view configuration. The nodes are made anew from the layout tree each time
// the panel builds its tree; MatchesModel tells whether the layout tree changed since.
class TWNode_QVLayouts : public TW_Borlex
{
    BORLEX_CLASS(TWNode_QVLayouts)

    // The configuration the root's page edits (the window's; not owned).
    void SetConfig(TWClass_QVLayoutsConfig* config) { FConfig = config; }
    TWClass_QVLayoutsConfig* Config() const { return FConfig; }
    // The layout tree the node presents: the program's quick-view tree unless a tree of its own
    // (the map print's) is set; not owned.
    void SetLayoutTree(const TWClass_QVLayouts* tree) { FOwnTree = tree; }
    const TWClass_QVLayouts* LayoutTree() const;

    // "Favourite layouts" in favoured mode, else "Available layouts".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    // The configuration's page (the favoured page in favoured mode), the hint page in the map-print
    // tree; the node's own class without a configuration.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // Makes the child nodes anew from the layout tree, then shows them.
    void TreeViewUI_CreateChildNodes() override;
    // The node of the layout tree's selection; none.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    // Rebuilds the child objects (no tree nodes) from the layout tree.
    void BuildChildren();
    // The nodes still show the layout tree as it is: the same mode, folders and entries in the
    // same order.
    bool MatchesModel() const;
    // The node of the entry or of the folder (the root itself for none of both); none when the
    // nodes do not show it.
    TW_Borlex* NodeOf(const TWClass_QVLayout* layout, const TWClass_QVLayoutFolder* folder);

private:
    TWClass_QVLayoutsConfig* FConfig = nullptr;
    const TWClass_QVLayouts* FOwnTree = nullptr;
    // The layout tree and its mode the children were made from.
    const TWClass_QVLayouts* FTree = nullptr;
    bool FFavoured = false;
    ItemList FRetired;
};

// The folder of a node of the panel's tree: the live folder when the layout tree still holds it;
// none otherwise.
TWClass_QVLayoutFolder* QVLiveFolderOf(const TWFrame_QVLayoutFolder& node);
