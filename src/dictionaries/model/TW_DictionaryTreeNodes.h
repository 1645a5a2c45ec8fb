/*
 * Declares the typed child collection through which the tree recurses, as each item has such a
 * collection of its own.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_DictionaryTreeNode;

// The child nodes of a code-tree node.
class TWClass_DictionaryTreeNodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryTreeNodes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DictionaryTreeNode* Node(qsizetype index) const;
};
