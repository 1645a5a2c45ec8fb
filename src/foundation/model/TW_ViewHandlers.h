#pragma once

// The tree-view and list-view handlers through which model objects show themselves; the abstract
// handlers and their nodes are declared with the view hooks, the widget implementations live in
// the UI layer.
class TWE_CustomTreeViewHandler;
class TWE_CustomListViewHandler;
class TWE_TreeNode;
class TWE_ListItem;
