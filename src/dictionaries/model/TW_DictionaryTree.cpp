/*
 * Creates the root of a dictionary's code tree and runs two recursive passes from it: a key lookup
 * among class nodes and a rename among code nodes. Both passes handle the node itself and then its
 * ChildNodes(), and both need a non-null node, which the public methods check first.
 */
#include "dictionaries/model/TW_DictionaryTree.h"

#include "dictionaries/model/TW_DictionaryTreeNode.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"

BORLEX_CLASS_IMPL(TWClass_DictionaryTree, TW_Borlex)

namespace TWDictionaryTreeDetail {

void FindClassEntry(TWClass_DictionaryTreeNode* node, const QString& key, TWClass_DictionaryTreeNode*& found)
{
    if (node->IsClassNode() && node->NodeData() == key) {
        found = node;
        // Ends this branch only; the callers' loops go on, so a match under a later sibling
        // overwrites found.
        return;
    }
    const TWClass_DictionaryTreeNodes* children = node->ChildNodes();
    for (qsizetype i = 0; i < children->Count(); ++i)
        FindClassEntry(children->Node(i), key, found);
}

void RenameCode(TWClass_DictionaryTreeNode* node, const QString& oldCode, const QString& newCode)
{
    // A class node's name is a caption, so one that happens to equal the old code stays as it is.
    if (!node->IsClassNode() && node->NodeName() == oldCode)
        node->SetNodeName(newCode);
    const TWClass_DictionaryTreeNodes* children = node->ChildNodes();
    for (qsizetype i = 0; i < children->Count(); ++i)
        RenameCode(children->Node(i), oldCode, newCode);
}

} // namespace TWDictionaryTreeDetail

void TWClass_DictionaryTree::InitProperties()
{
    TW_Borlex::InitProperties();
    // Nodes start out as code nodes, so without this step the root could not be matched by key.
    if (InitBorlexClass<TWClass_DictionaryTreeNode>(PropRootNode))
        RootNode()->SetNodeType(dicttn_class);
}

TWClass_DictionaryTreeNode* TWClass_DictionaryTree::RootNode() const
{
    return ChildAs<TWClass_DictionaryTreeNode>(PropRootNode);
}

TWClass_DictionaryTreeNode*
TWClass_DictionaryTree::GetTreeClassEntryByClassData(const QString& classData) const
{
    TWClass_DictionaryTreeNode* found = nullptr;
    if (TWClass_DictionaryTreeNode* root = RootNode())
        TWDictionaryTreeDetail::FindClassEntry(root, classData, found);
    return found;
}

void TWClass_DictionaryTree::CodeChanged(const QString& oldCode, const QString& newCode)
{
    if (TWClass_DictionaryTreeNode* root = RootNode())
        TWDictionaryTreeDetail::RenameCode(root, oldCode, newCode);
}
