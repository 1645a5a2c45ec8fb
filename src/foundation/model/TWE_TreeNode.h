#pragma once

// A node of a tree view, made and owned by the view's handler. Model objects only hold the
// pointer while they are connected; the concrete handler keeps its control's node behind it.
class TWE_TreeNode
{
public:
    virtual ~TWE_TreeNode() = default;
    TWE_TreeNode(const TWE_TreeNode&) = delete;
    TWE_TreeNode& operator=(const TWE_TreeNode&) = delete;

protected:
    TWE_TreeNode() = default;
};
