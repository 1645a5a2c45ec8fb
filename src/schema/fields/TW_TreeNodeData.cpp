/*
 * Holds one parameter-tree entry in five numbered properties, whose numbers here must match the
 * header's accessors, plus a plain pointer to a field definition, and turns it into a tree node or
 * column texts.
 */
#include "schema/fields/TW_TreeNodeData.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_TreeNodeData, TW_Borlex)

void TWClass_TreeNodeData::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyString>(2);
    InitProperty<TW_PropertyString>(3);
    InitProperty<TW_PropertyString>(4);
    InitProperty<TW_PropertyInt32>(5);
}

void TWClass_TreeNodeData::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The pointer is no property and needs its own copy step; both items then refer to the same
    // field definition.
    if (const auto* item = dynamic_cast<const TWClass_TreeNodeData*>(source))
        FFieldDef = item->FFieldDef;
}

TWVariant TWClass_TreeNodeData::GetSortValue() const
{
    return TWVariant(Name() + Descriptor());
}

TWClass_BorlexTreeNode* TWClass_TreeNodeData::AddToTree(TWClass_BorlexTree* tree,
                                                        TWClass_BorlexTreeNode* parentNode) const
{
    if (!tree)
        return nullptr;
    return tree->AddNameDescriptorNodeExt(parentNode, Name(), this, FFieldDef, ImageIndex(), Descriptor());
}

QStringList TWClass_TreeNodeData::TreeColumnTexts(int columnCount) const
{
    // A count below three still yields three texts, and one above four yields four.
    QStringList texts = {Name(), Descriptor(), MesUnit()};
    if (columnCount > 3)
        texts.append(SymbolCAS());
    return texts;
}
