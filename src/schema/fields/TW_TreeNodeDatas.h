#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;
class TWClass_TreeNodeData;

// A local list of tree-node data items, filled by the schema's name lists and added below a node
// of a parameter tree.
class TWClass_TreeNodeDatas : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TreeNodeDatas)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_TreeNodeData* Item(qsizetype index) const;

    // Appends an item; fieldDef may be none and unit empty.
    TWClass_TreeNodeData* AddFieldItem(const QString& caption, const QString& descriptor,
                                       TW_Borlex* fieldDef, int32_t imageIndex, const QString& unit);
    // One item per line "name [descriptor]": the descriptor is the content of the last bracket
    // pair, the name the right-trimmed text before the first "[".
    void AddNameDescList(const QStringList& lines, int32_t imageIndex);
    // Every item, in list order, as a node below parentNode (SortUp first for a sorted tree).
    void AddToTree(TWClass_BorlexTree* tree, TWClass_BorlexTreeNode* parentNode) const;
};
