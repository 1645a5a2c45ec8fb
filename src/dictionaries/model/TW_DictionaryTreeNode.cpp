/*
 * Implements one node of the code tree: its stored properties, its display name and image, its
 * validity check and its links up and down. Children hang in a collection object, so going up
 * takes two steps, and ParentNode() hides this from the image choice and the name list. Validity
 * depends on the dictionary found further up, not on the node alone.
 */
#include "dictionaries/model/TW_DictionaryTreeNode.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryTreeNodes.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DictionaryTreeNode, TW_Borlex)

void TWClass_DictionaryTreeNode::InitProperties()
{
    TW_Borlex::InitProperties();
    // The code type is only a starting value; AddChildNode and the tree's root setup set the type
    // they need afterwards.
    if (InitProperty<TW_PropertyByte>(PropNodeType))
        SetNodeType(dicttn_code);
    InitProperty<TW_PropertyString>(PropNodeName);
    InitProperty<TW_PropertyString>(PropNodeData);
    InitBorlexClass<TWClass_DictionaryTreeNodes>(PropChildNodes);
    InitProperty<TW_PropertyString>(PropNodeCategories);
}

QString TWClass_DictionaryTreeNode::GetUserClassName() const
{
    const QString name = NodeName();
    if (!name.isEmpty())
        return name;
    return LocalizedString(IsClassNode() ? 5843 : 1778);
}

int32_t TWClass_DictionaryTreeNode::ClassImageIndex() const
{
    // Tested before the type, so the root gets its own image although it is a class node too.
    if (!ParentNode())
        return 169;
    return IsClassNode() ? 171 : 110;
}

bool TWClass_DictionaryTreeNode::ClassIsValid(TTW_ValidInfo& validInfo)
{
    if (IsClassNode() || NodeName().isEmpty())
        return true;
    const auto* dictionary =
        static_cast<const TWClass_Dictionary*>(GetParentClass(TWClass_Dictionary::StaticClass()));
    // A node outside a dictionary passes, as there are no codes to check it against.
    if (!dictionary || dictionary->SEARCH_CODEExists(NodeName()))
        return true;
    validInfo.IsValid = false;
    validInfo.InvalidClass = this;
    validInfo.ErrorMessage = LocalizedString(1857) + u' ' + NodeName();
    return false;
}

TWClass_DictionaryTreeNodes* TWClass_DictionaryTreeNode::ChildNodes() const
{
    return ChildAs<TWClass_DictionaryTreeNodes>(PropChildNodes);
}

TWClass_DictionaryTreeNode* TWClass_DictionaryTreeNode::AddChildNode(TDictTreeNodeType type,
                                                                     const QString& name, const QString& data)
{
    auto* node = ChildNodes()->AddClassToCollection<TWClass_DictionaryTreeNode>();
    node->SetNodeType(type);
    node->SetNodeName(name);
    node->SetNodeData(data);
    return node;
}

TWClass_DictionaryTreeNode* TWClass_DictionaryTreeNode::ParentNode() const
{
    // The direct parent of a child node is the collection, and the node above is the parent of
    // that. For the root the cast meets another type and gives null, which ends upward loops.
    TW_Borlex* list = ParentBorlex();
    return list ? dynamic_cast<TWClass_DictionaryTreeNode*>(list->ParentBorlex()) : nullptr;
}

void TWClass_DictionaryTreeNode::GetParentNodeNameList(QStringList& list) const
{
    list.clear();
    for (const TWClass_DictionaryTreeNode* node = ParentNode(); node; node = node->ParentNode())
        list.append(node->NodeName());
}

bool TWClass_DictionaryTreeNode::NodeHasInputCategory(const QString& inputCategory) const
{
    if (inputCategory.isEmpty() || NodeCategories().isEmpty())
        return true;
    // Entries are trimmed and blank ones skipped: "Blood, urine," accepts "URINE". The
    // inputCategory itself is not trimmed, so " urine" matches no entry.
    const QStringList parts = NodeCategories().split(u',');
    for (const QString& part : parts) {
        const QString category = part.trimmed();
        if (!category.isEmpty() && category.compare(inputCategory, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
