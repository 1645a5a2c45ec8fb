#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;

// The children of a tree node, or the top-level nodes of a tree, ordered by SortID 1..n.
class TWClass_BorlexTreeNodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexTreeNodes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // A new last child of parentNode, or for none a new top-level node of the tree that contains
    // this collection (none when the collection is not inside a tree).
    TWClass_BorlexTreeNode* AddChild(TWClass_BorlexTreeNode* parentNode, const QString& text);
    // A new top-level node, moved with MoveTo (destination, mode).
    TWClass_BorlexTreeNode* AddNodeMode(TWClass_BorlexTreeNode* destination, const QString& text, int mode);
    TWClass_BorlexTreeNode* GetFirstNode() const;
    // The node index steps of GetNext after the first node; none when there are fewer.
    TWClass_BorlexTreeNode* GetIndexNode(qsizetype index) const;
    TWClass_BorlexTreeNode* Node(qsizetype index) const;

    // The tree this collection belongs to, none when it is free-standing.
    TWClass_BorlexTree* OwnerTree() const;

    static TWClass_BorlexTreeNode* AsTreeNode(TW_Object* item);
};
