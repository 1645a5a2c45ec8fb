/*
 * Builds and rearranges the nodes of a tree widget on behalf of model objects. Nodes arrive as
 * TWE_TreeNode pointers and NodeOf casts them back, so they must be live nodes of this tree. The
 * helpers in the namespace hide that Qt treats top-level items and child items through different
 * calls; Add and MoveTo rely on them to place a node at either level. Deleting a node also ends
 * the life of the nodes below it, and with it any pointer kept to them.
 */
#include "gui/TWE_ComCtrlTreeViewHandler.h"

#include "foundation/model/TW_Borlex.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TBorlexTreeViewNode.h"

#include <QTreeWidgetItemIterator>

namespace TWEComCtrlTreeViewHandlerDetail {

// The node itself changes first, then its children; without recurse the open or closed state of
// deeper nodes stays as it was.
void ExpandOrCollapse(QTreeWidgetItem* item, bool expand, bool recurse)
{
    item->setExpanded(expand);
    if (!recurse)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        ExpandOrCollapse(item->child(i), expand, true);
}

bool IsInSubtreeOf(const QTreeWidgetItem* item, const QTreeWidgetItem* root)
{
    // The walk goes from the item up to the top level and starts with the item itself, so a node
    // counts as part of its own subtree.
    for (const QTreeWidgetItem* at = item; at; at = at->parent()) {
        if (at == root)
            return true;
    }
    return false;
}

// Takes the item out of the tree, keeping its subtree; the caller places it again.
void TakeOut(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Neither call deletes the item, so until it is placed again the caller owns it.
    if (QTreeWidgetItem* parent = item->parent())
        parent->removeChild(item);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
}

// Puts the item at the index among the children of parent (the top level for none).
void PutIn(QTreeWidget* tree, QTreeWidgetItem* parent, int index, QTreeWidgetItem* item)
{
    if (parent)
        parent->insertChild(index, item);
    else
        tree->insertTopLevelItem(index, item);
}

int IndexIn(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // The position counts among the item's siblings only, as it stands at the time of the call.
    return item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item);
}

int ChildCountOf(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    return parent ? parent->childCount() : tree->topLevelItemCount();
}

} // namespace TWEComCtrlTreeViewHandlerDetail

TWE_ComCtrlTreeViewHandler::TWE_ComCtrlTreeViewHandler(TBorlexTreeView* treeView) : FTreeView(treeView) {}

TBorlexTreeViewNode* TWE_ComCtrlTreeViewHandler::NodeOf(TWE_TreeNode* node)
{
    return static_cast<TBorlexTreeViewNode*>(node);
}

void TWE_ComCtrlTreeViewHandler::BeginUpdate()
{
    // Painting stops at the first of nested calls and resumes at the last EndUpdate.
    if (FUpdateDepth++ == 0)
        FTreeView->setUpdatesEnabled(false);
}

void TWE_ComCtrlTreeViewHandler::EndUpdate()
{
    // The depth check keeps a surplus EndUpdate from unbalancing later updates.
    if (FUpdateDepth > 0 && --FUpdateDepth == 0)
        FTreeView->setUpdatesEnabled(true);
}

void TWE_ComCtrlTreeViewHandler::Clear()
{
    FTreeView->clear();
}

TWE_TreeNode* TWE_ComCtrlTreeViewHandler::Add(TW_Borlex* object, TWE_TreeNode* parentNode, bool hasChildren,
                                              int32_t stateIndex, int32_t imageIndex,
                                              const QString& /*details*/, const QString& caption,
                                              TWE_TreeNode* siblingNode)
{
    using namespace TWEComCtrlTreeViewHandlerDetail;
    auto* node = new TBorlexTreeViewNode(object, caption);
    if (siblingNode) {
        // Before the sibling, under its parent; the parent given is then not used.
        TBorlexTreeViewNode* sibling = NodeOf(siblingNode);
        // The new node takes the sibling's index and pushes it down: a sibling at 2 moves to 3.
        PutIn(FTreeView, sibling->parent(), IndexIn(FTreeView, sibling), node);
    } else if (parentNode) {
        NodeOf(parentNode)->addChild(node);
    } else {
        FTreeView->addTopLevelItem(node);
    }
    SetImageIndex(node, imageIndex);
    // Without state images in the tree the state index passed in is dropped, and GetStateIndex
    // will not return it.
    if (FTreeView->HasStateImages())
        node->SetStateIndex(stateIndex);
    SetHasChildren(node, hasChildren);
    return node;
}

void TWE_ComCtrlTreeViewHandler::Delete(TWE_TreeNode* node)
{
    // The destructor of a Qt tree item detaches it from its parent or tree and deletes its
    // children.
    delete NodeOf(node);
}

void TWE_ComCtrlTreeViewHandler::DeleteChildren(TWE_TreeNode* node)
{
    QTreeWidgetItem* item = NodeOf(node);
    // The children are detached in one step before they are deleted, so that the node has no
    // half-emptied child list meanwhile.
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    qDeleteAll(children);
    // A node without children is collapsed, so that its next expansion builds them anew (a tree
    // keeps a node open after its children went).
    item->setExpanded(false);
}

int32_t TWE_ComCtrlTreeViewHandler::ChildCount(TWE_TreeNode* node) const
{
    return NodeOf(node)->childCount();
}

void TWE_ComCtrlTreeViewHandler::Expand(TWE_TreeNode* node, bool recurse)
{
    TWEComCtrlTreeViewHandlerDetail::ExpandOrCollapse(NodeOf(node), true, recurse);
}

void TWE_ComCtrlTreeViewHandler::Collapse(TWE_TreeNode* node, bool recurse)
{
    TWEComCtrlTreeViewHandlerDetail::ExpandOrCollapse(NodeOf(node), false, recurse);
}

void TWE_ComCtrlTreeViewHandler::Select(TWE_TreeNode* node, bool selected)
{
    TBorlexTreeViewNode* item = NodeOf(node);
    // Deselecting leaves the current item where it is; only selecting moves it.
    if (selected)
        FTreeView->setCurrentItem(item);
    item->setSelected(selected);
}

TW_Borlex* TWE_ComCtrlTreeViewHandler::SelectedObjectClass(const TW_MetaClass& cls) const
{
    return FTreeView->SelectedObjectClass(cls);
}

bool TWE_ComCtrlTreeViewHandler::IsSelected(TWE_TreeNode* node) const
{
    return NodeOf(node)->isSelected();
}

bool TWE_ComCtrlTreeViewHandler::IsExpanded(TWE_TreeNode* node) const
{
    return NodeOf(node)->isExpanded();
}

void TWE_ComCtrlTreeViewHandler::SetCaption(TWE_TreeNode* node, const QString& caption)
{
    NodeOf(node)->setText(0, caption);
}

void TWE_ComCtrlTreeViewHandler::SetNodeData(TWE_TreeNode* node, TW_Borlex* data)
{
    NodeOf(node)->SetData(data);
}

void TWE_ComCtrlTreeViewHandler::SetImageIndex(TWE_TreeNode* node, int32_t index)
{
    TBorlexTreeViewNode* item = NodeOf(node);
    item->SetImageIndex(index);
    const TBorlexImageList* images = FTreeView->Images();
    // The index is stored in either case; without an image list the node just gets an empty icon.
    item->setIcon(0, images ? images->Icon(index) : QIcon());
}

void TWE_ComCtrlTreeViewHandler::SetStateIndex(TWE_TreeNode* node, int32_t index)
{
    // Goes through the view, unlike Add, which sets the state on the node directly.
    FTreeView->SetStateIndex(NodeOf(node), index);
}

int32_t TWE_ComCtrlTreeViewHandler::GetStateIndex(TWE_TreeNode* node) const
{
    return NodeOf(node)->StateIndex();
}

void TWE_ComCtrlTreeViewHandler::SetHasChildren(TWE_TreeNode* node, bool value)
{
    // With true the expander shows even on a node that has no children yet, so that the user can
    // open it and have them built. With false it shows only while children exist.
    NodeOf(node)->setChildIndicatorPolicy(value ? QTreeWidgetItem::ShowIndicator
                                                : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TWE_ComCtrlTreeViewHandler::AsTopItem(TWE_TreeNode* node)
{
    FTreeView->scrollToItem(NodeOf(node), QAbstractItemView::PositionAtTop);
}

// Takes the node with its subtree out and puts it back relative to destination, which must be a
// node of this tree.
void TWE_ComCtrlTreeViewHandler::MoveTo(TWE_TreeNode* node, TWE_TreeNode* destination,
                                        TBorlexNodeAttachMode mode)
{
    using namespace TWEComCtrlTreeViewHandlerDetail;
    TBorlexTreeViewNode* source = NodeOf(node);
    TBorlexTreeViewNode* target = NodeOf(destination);
    // A node cannot go below itself.
    if (source == target || IsInSubtreeOf(target, source))
        return;
    // Qt forgets that a node is open once it leaves the tree, so this is read first and restored
    // last, when the node is back in. Only the node's own state is restored, not that of its
    // descendants.
    const bool expanded = source->isExpanded();
    TakeOut(FTreeView, source);
    // Each mode by its name: the order of the modes differs from Qt's and from the old control's.
    switch (mode) {
    case TBorlexNodeAttachMode::wnaAdd:
        // The count is taken after the removal, so it is the end position even when the node had
        // the same parent.
        PutIn(FTreeView, target->parent(), ChildCountOf(FTreeView, target->parent()), source);
        break;
    case TBorlexNodeAttachMode::wnaAddFirst:
        PutIn(FTreeView, target->parent(), 0, source);
        break;
    case TBorlexNodeAttachMode::wnaInsert:
        // The index must be read after the removal. Moving A before C in A, B, C finds C at 1 and
        // gives B, A, C; the earlier index 2 would give B, C, A.
        PutIn(FTreeView, target->parent(), IndexIn(FTreeView, target), source);
        break;
    case TBorlexNodeAttachMode::wnaAddChild:
        target->addChild(source);
        break;
    case TBorlexNodeAttachMode::wnaAddChildFirst:
        target->insertChild(0, source);
        break;
    }
    source->setExpanded(expanded);
}

QPoint TWE_ComCtrlTreeViewHandler::ScreenPosition(TWE_TreeNode* node) const
{
    return FTreeView->NodeMethodPosition(NodeOf(node));
}

void TWE_ComCtrlTreeViewHandler::RefreshNodeNames()
{
    // The iterator visits every node, also those below collapsed ones; nodes without a model
    // object are skipped.
    for (QTreeWidgetItemIterator it(FTreeView); *it; ++it) {
        if (TW_Borlex* data = TBorlexTreeView::NodeData(*it))
            data->TreeViewUI_RefreshNodeName();
    }
}

void TWE_ComCtrlTreeViewHandler::RefreshDetailTexts()
{
    for (QTreeWidgetItemIterator it(FTreeView); *it; ++it) {
        if (TW_Borlex* data = TBorlexTreeView::NodeData(*it))
            data->TreeViewUI_RefreshDetailText();
    }
}
