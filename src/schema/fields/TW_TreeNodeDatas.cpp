/*
 * Builds a list of parameter-tree entries and turns it into nodes. AddNameDescList fills it
 * through AddFieldItem, and AddToTree lets each entry create its own node, all under the same
 * parent.
 */
#include "schema/fields/TW_TreeNodeDatas.h"

#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_TreeNodeData.h"

BORLEX_CLASS_IMPL(TWClass_TreeNodeDatas, TW_Borlex)

void TWClass_TreeNodeDatas::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_TreeNodeData::StaticClass());
}

void TWClass_TreeNodeDatas::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_TreeNodeData::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

TWClass_TreeNodeData* TWClass_TreeNodeDatas::Item(qsizetype index) const
{
    // Null when the entry is of another class.
    return dynamic_cast<TWClass_TreeNodeData*>(At(index));
}

TWClass_TreeNodeData* TWClass_TreeNodeDatas::AddFieldItem(const QString& caption, const QString& descriptor,
                                                          TW_Borlex* fieldDef, int32_t imageIndex,
                                                          const QString& unit)
{
    // The item is in the list before its values are set, so the returned pointer is for further
    // changes, not for deletion.
    auto* item = AddClassToCollection<TWClass_TreeNodeData>();
    item->SetName(caption);
    item->SetDescriptor(descriptor);
    item->SetMesUnit(unit);
    item->SetImageIndex(imageIndex);
    item->SetFieldDef(fieldDef);
    return item;
}

void TWClass_TreeNodeDatas::AddNameDescList(const QStringList& lines, int32_t imageIndex)
{
    // "Lead [Pb]" gives the caption "Lead" and the descriptor "Pb"; "A [b] [c]" gives "A" and "c",
    // as the first bracket ends the name.
    for (const QString& line : lines)
        AddFieldItem(Ext_TextBeforeSeparator(line, u'[', true), Ext_LastBracketContent(line, u'[', u']'),
                     nullptr, imageIndex, QString());
}

void TWClass_TreeNodeDatas::AddToTree(TWClass_BorlexTree* tree, TWClass_BorlexTreeNode* parentNode) const
{
    for (const auto& item : Items()) {
        if (const auto* data = dynamic_cast<const TWClass_TreeNodeData*>(item.get()))
            data->AddToTree(tree, parentNode);
    }
}
