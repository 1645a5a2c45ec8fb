/*
 * Implements the collection that holds sibling tree nodes, and the ways to add to it and look
 * nodes up in it. New nodes are appended to a collection found through a parent node or through
 * the enclosing tree, then moved if another place is wanted. Index access is either a place among
 * siblings or a count of depth-first steps.
 */
#include "foundation/model/TW_BorlexTreeNodes.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"

BORLEX_CLASS_IMPL(TWClass_BorlexTreeNodes, TW_Borlex)

void TWClass_BorlexTreeNodes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_BorlexTreeNode::StaticClass());
}

void TWClass_BorlexTreeNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // Set after the base call so that this class replaces whatever the base put there.
    options.CollectionClass = &TWClass_BorlexTreeNode::StaticClass();
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNodes::AsTreeNode(TW_Object* item)
{
    return item && item->InheritsFrom(TWClass_BorlexTreeNode::StaticClass())
               ? static_cast<TWClass_BorlexTreeNode*>(item)
               : nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNodes::Node(qsizetype index) const
{
    return AsTreeNode(CollectionItemClass(index));
}

TWClass_BorlexTree* TWClass_BorlexTreeNodes::OwnerTree() const
{
    for (TW_Borlex* parent = ParentBorlex(); parent; parent = parent->ParentBorlex()) {
        if (parent->InheritsFrom(TWClass_BorlexTree::StaticClass()))
            return static_cast<TWClass_BorlexTree*>(parent);
    }
    return nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNodes::AddChild(TWClass_BorlexTreeNode* parentNode,
                                                          const QString& text)
{
    TWClass_BorlexTreeNodes* target = nullptr;
    // The collection the call is made on does not receive the node unless it is the chosen target:
    // a parent node leads to its own children, and null leads to the top level of the enclosing
    // tree.
    if (parentNode) {
        target = parentNode->Items();
    } else if (const TWClass_BorlexTree* tree = OwnerTree()) {
        target = tree->Items();
    }
    if (!target)
        return nullptr;
    auto* node = target->AddClassToCollection<TWClass_BorlexTreeNode>();
    node->SetText(text);
    return node;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNodes::AddNodeMode(TWClass_BorlexTreeNode* destination,
                                                             const QString& text, int mode)
{
    TWClass_BorlexTreeNode* node = AddChild(nullptr, text);
    // A move that MoveTo refuses, such as one with mode 7, leaves the new node as the last
    // top-level node, and it is still returned.
    if (node)
        node->MoveTo(destination, mode);
    return node;
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNodes::GetFirstNode() const
{
    return Node(0);
}

TWClass_BorlexTreeNode* TWClass_BorlexTreeNodes::GetIndexNode(qsizetype index) const
{
    if (index < 0)
        return nullptr;
    TWClass_BorlexTreeNode* node = GetFirstNode();
    // Stops early when the nodes run out: with three nodes in the tree, index 2 gives the third
    // and index 3 gives null.
    for (qsizetype i = 0; i < index && node; ++i)
        node = node->GetNext();
    return node;
}
