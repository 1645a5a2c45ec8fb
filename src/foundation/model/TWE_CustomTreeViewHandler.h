#pragma once

#include "foundation/model/TWE_TreeNode.h"
#include "foundation/model/TW_ViewHandlers.h"

#include <QPoint>
#include <QString>

#include <cstdint>

class TW_Borlex;
class TW_MetaClass;

// Where MoveTo puts a node relative to the destination node.
enum class TBorlexNodeAttachMode : uint8_t
{
    wnaAdd,           // last sibling of the destination
    wnaAddFirst,      // first sibling of the destination
    wnaInsert,        // directly before the destination
    wnaAddChild,      // last child of the destination
    wnaAddChildFirst, // first child of the destination
};

// The seam between model objects and one tree control: every object shows itself through these
// operations without knowing the control. The UI layer derives one handler per kind of control;
// the handler creates, owns and deletes the nodes, and every node carries the model object it
// shows (or none). A node passed in is always one this handler made and has not deleted.
class TWE_CustomTreeViewHandler
{
public:
    TWE_CustomTreeViewHandler() = default;
    virtual ~TWE_CustomTreeViewHandler();
    TWE_CustomTreeViewHandler(const TWE_CustomTreeViewHandler&) = delete;
    TWE_CustomTreeViewHandler& operator=(const TWE_CustomTreeViewHandler&) = delete;

    // Bracket bulk changes; brackets nest.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void Clear() = 0;
    // A new node for object: before siblingNode when one is given (the parent is then not used),
    // else as the last child of parentNode, else as the last top-level node.
    virtual TWE_TreeNode* Add(TW_Borlex* object, TWE_TreeNode* parentNode, bool hasChildren,
                              int32_t stateIndex, int32_t imageIndex, const QString& details,
                              const QString& caption, TWE_TreeNode* siblingNode) = 0;
    // Deletes the node with its subtree; the model objects stay.
    virtual void Delete(TWE_TreeNode* node) = 0;
    virtual void DeleteChildren(TWE_TreeNode* node) = 0;
    virtual int32_t ChildCount(TWE_TreeNode* node) const = 0;
    virtual void Expand(TWE_TreeNode* node, bool recurse) = 0;
    virtual void Collapse(TWE_TreeNode* node, bool recurse) = 0;
    virtual void Select(TWE_TreeNode* node, bool selected) = 0;
    // The object of the selected node when it is of the class (or derives from it), else none.
    virtual TW_Borlex* SelectedObjectClass(const TW_MetaClass& cls) const = 0;
    virtual bool IsSelected(TWE_TreeNode* node) const = 0;
    virtual bool IsExpanded(TWE_TreeNode* node) const = 0;
    virtual void SetCaption(TWE_TreeNode* node, const QString& caption) = 0;
    virtual void SetNodeData(TWE_TreeNode* node, TW_Borlex* data) = 0;
    virtual void SetImageIndex(TWE_TreeNode* node, int32_t index) = 0;
    // Controls without detail texts or state images ignore these.
    virtual void SetDetailText(TWE_TreeNode* node, const QString& details);
    virtual void SetStateIndex(TWE_TreeNode* node, int32_t index);
    virtual int32_t GetStateIndex(TWE_TreeNode* node) const;
    // The expand button is shown before any child node exists.
    virtual void SetHasChildren(TWE_TreeNode* node, bool value) = 0;
    // Scrolls so that the node is the first visible one; nothing where the control cannot.
    virtual void AsTopItem(TWE_TreeNode* node);
    // Moves the node with its subtree relative to the destination node.
    virtual void MoveTo(TWE_TreeNode* node, TWE_TreeNode* destination, TBorlexNodeAttachMode mode) = 0;
    // Where a pop-up menu for the node opens; (0, 0) where the control cannot tell.
    virtual QPoint ScreenPosition(TWE_TreeNode* node) const;
    // Every node that shows a model object takes its caption / detail text from it again.
    virtual void RefreshNodeNames() = 0;
    virtual void RefreshDetailTexts() = 0;
};
