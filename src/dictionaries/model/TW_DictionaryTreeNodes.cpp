/*
 * Sets up the child collection of a tree node, with tree nodes as its item class. The same class
 * is named for loading and in the collection options, and Node() relies on it when it casts.
 */
#include "dictionaries/model/TW_DictionaryTreeNodes.h"

#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryTreeNodes, TW_Borlex)

void TWClass_DictionaryTreeNodes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DictionaryTreeNode::StaticClass());
}

void TWClass_DictionaryTreeNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DictionaryTreeNode::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.HintRes = 3256;
    // Zero, because a leaf node has no children.
    options.MinItemCount = 0;
}

TWClass_DictionaryTreeNode* TWClass_DictionaryTreeNodes::Node(qsizetype index) const
{
    // The cast is unchecked and holds only while the items are tree nodes.
    return static_cast<TWClass_DictionaryTreeNode*>(CollectionItemClass(index));
}
