#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_DocumentStructureNode;

// The child nodes of a folder of a document tree, in the order of their SortID.
class TWClass_DocumentStructureNodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentStructureNodes)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DocumentStructureNode* Node(qsizetype index) const;
    TWClass_DocumentStructureNode* AddNode();
};
