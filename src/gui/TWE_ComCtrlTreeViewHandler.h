/*
 * Declares the handler through which model code works on one tree view without knowing its widget
 * classes. Nodes pass as opaque pointers that only the private cast resolves, and the one state
 * kept besides the view is the depth of nested updates.
 */
#pragma once

#include "foundation/model/TWE_CustomTreeViewHandler.h"

class TBorlexTreeView;
class TBorlexTreeViewNode;
class QTreeWidgetItem;

// The view handler of the program's tree view: model objects add, change, move and remove their
// nodes through it. The tree view creates it bound to itself and frees it with itself.
class TWE_ComCtrlTreeViewHandler : public TWE_CustomTreeViewHandler
{
public:
    explicit TWE_ComCtrlTreeViewHandler(TBorlexTreeView* treeView);

    TBorlexTreeView* TreeView() const { return FTreeView; }

    void BeginUpdate() override;
    void EndUpdate() override;
    void Clear() override;
    // The sibling decides over parentNode when both are given; with neither the node goes to the
    // end of the top level. The details text is not used.
    TWE_TreeNode* Add(TW_Borlex* object, TWE_TreeNode* parentNode, bool hasChildren, int32_t stateIndex,
                      int32_t imageIndex, const QString& details, const QString& caption,
                      TWE_TreeNode* siblingNode) override;
    void Delete(TWE_TreeNode* node) override;
    // Also collapses the node, while the node itself stays.
    void DeleteChildren(TWE_TreeNode* node) override;
    int32_t ChildCount(TWE_TreeNode* node) const override;
    void Expand(TWE_TreeNode* node, bool recurse) override;
    void Collapse(TWE_TreeNode* node, bool recurse) override;
    void Select(TWE_TreeNode* node, bool selected) override;
    TW_Borlex* SelectedObjectClass(const TW_MetaClass& cls) const override;
    bool IsSelected(TWE_TreeNode* node) const override;
    bool IsExpanded(TWE_TreeNode* node) const override;
    void SetCaption(TWE_TreeNode* node, const QString& caption) override;
    void SetNodeData(TWE_TreeNode* node, TW_Borlex* data) override;
    void SetImageIndex(TWE_TreeNode* node, int32_t index) override;
    void SetStateIndex(TWE_TreeNode* node, int32_t index) override;
    int32_t GetStateIndex(TWE_TreeNode* node) const override;
    void SetHasChildren(TWE_TreeNode* node, bool value) override;
    void AsTopItem(TWE_TreeNode* node) override;
    // Does nothing when destination is the node itself or lies below it.
    void MoveTo(TWE_TreeNode* node, TWE_TreeNode* destination, TBorlexNodeAttachMode mode) override;
    QPoint ScreenPosition(TWE_TreeNode* node) const override;
    void RefreshNodeNames() override;
    void RefreshDetailTexts() override;

private:
    // An unchecked downcast; the node must have been made as a TBorlexTreeViewNode.
    static TBorlexTreeViewNode* NodeOf(TWE_TreeNode* node);

    // Must not be null, as the methods use it unchecked.
    TBorlexTreeView* FTreeView;
    // Painting is off while this is above zero.
    int FUpdateDepth = 0;
};
