#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_DictionaryTreeNode;

// The code tree of a dictionary: a root class node under which class nodes group code nodes.
class TWClass_DictionaryTree : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryTree)

    enum : uint8_t
    {
        PropRootNode = 1,
    };

    // A new root is a class node.
    void InitProperties() override;

    TWClass_DictionaryTreeNode* RootNode() const;
    // The class node whose key equals the text (case-sensitive), depth-first from the root; of
    // several the last (below a match nothing is searched); none.
    TWClass_DictionaryTreeNode* GetTreeClassEntryByClassData(const QString& classData) const;
    // Every code node holding the old code gets the new one.
    void CodeChanged(const QString& oldCode, const QString& newCode);
};
