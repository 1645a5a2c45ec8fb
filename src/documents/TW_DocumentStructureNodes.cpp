/*
 * Sets up the collection that holds one folder's child nodes and gives typed access to it. The
 * node class is named to the base class twice, when the properties are set up and in the
 * collection options, and both must name the same class.
 */
#include "documents/TW_DocumentStructureNodes.h"

#include "documents/TW_DocumentStructureNode.h"
#include "foundation/model/TCollectionOptions.h"

BORLEX_CLASS_IMPL(TWClass_DocumentStructureNodes, TW_Borlex)

void TWClass_DocumentStructureNodes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_DocumentStructureNode::StaticClass());
}

void TWClass_DocumentStructureNodes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_DocumentStructureNode::StaticClass();
}

// The dynamic_cast answers none for an item of another class as well as for a missing one.
TWClass_DocumentStructureNode* TWClass_DocumentStructureNodes::Node(qsizetype index) const
{
    return dynamic_cast<TWClass_DocumentStructureNode*>(CollectionItemClass(index));
}

TWClass_DocumentStructureNode* TWClass_DocumentStructureNodes::AddNode()
{
    return AddClassToCollection<TWClass_DocumentStructureNode>();
}
