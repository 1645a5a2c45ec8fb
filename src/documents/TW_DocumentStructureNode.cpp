/*
 * Represents one entry of the folder tree, where a folder's name is its title and a document's
 * name is its id as text. Document data is not kept in the node: DocumentItem turns the name into
 * an id and asks the TWClass_DocumentsOfObject above it, so names, images and read-only state
 * depend on the node's place below such a set. Recursive methods collect the documents of a
 * subtree or strip its automatic nodes before a store.
 */
#include "documents/TW_DocumentStructureNode.h"

#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Numbers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DocumentStructureNode, TW_Borlex)

void TWClass_DocumentStructureNode::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropNodeType);
    InitProperty<TW_PropertyString>(PropNodeName);
    InitBorlexClass<TWClass_DocumentStructureNodes>(PropChildNodes);
}

void TWClass_DocumentStructureNode::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    IsAutoNode = false;
}

void TWClass_DocumentStructureNode::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // The flag is no property, so it has to be copied by hand. Without it, RemoveAutoFolders would
    // find no automatic nodes in the copy made for storing, and they would be written.
    if (const auto* node = dynamic_cast<const TWClass_DocumentStructureNode*>(source))
        IsAutoNode = node->IsAutoNode;
}

QString TWClass_DocumentStructureNode::GetUserClassName() const
{
    // A document's node name is just its id, so the item's name is shown instead; it is empty when
    // the item is not found.
    return IsDocument() ? DocumentName() : NodeName();
}

int32_t TWClass_DocumentStructureNode::ClassImageIndex() const
{
    if (IsFolder())
        return IsAutoNode ? 520 : 129;
    const TWClass_DocumentItem* item = DocumentItem();
    return item ? item->GetTreeViewImageIndex() : 0;
}

TWClass_DocumentStructureNodes* TWClass_DocumentStructureNode::ChildNodes() const
{
    return ChildAs<TWClass_DocumentStructureNodes>(PropChildNodes);
}

TWClass_DocumentStructureNode* TWClass_DocumentStructureNode::Child(qsizetype index) const
{
    const TWClass_DocumentStructureNodes* children = ChildNodes();
    return children ? children->Node(index) : nullptr;
}

qsizetype TWClass_DocumentStructureNode::ChildCount() const
{
    const TWClass_DocumentStructureNodes* children = ChildNodes();
    return children ? children->Count() : 0;
}

int32_t TWClass_DocumentStructureNode::DocumentID() const
{
    qint64 value = 0;
    // "42" gives 42, while "Pictures" or a value beyond 32 bits gives 0, so 0 can also mean that
    // the name holds no usable id.
    if (!Ext_TryStrToInt64(NodeName().trimmed(), value) || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return static_cast<int32_t>(value);
}

TWClass_DocumentsOfObject* TWClass_DocumentStructureNode::DocumentsOfObject() const
{
    return static_cast<TWClass_DocumentsOfObject*>(GetParentClass(TWClass_DocumentsOfObject::StaticClass()));
}

TWClass_DocumentStructure* TWClass_DocumentStructureNode::DocumentStructure() const
{
    return static_cast<TWClass_DocumentStructure*>(GetParentClass(TWClass_DocumentStructure::StaticClass()));
}

TWClass_DocumentItem* TWClass_DocumentStructureNode::DocumentItem() const
{
    // The item is looked up on each call, so a changed node name takes effect at once. Folders and
    // nodes outside a document set give null.
    return IsDocument() ? FindDocument(DocumentID()) : nullptr;
}

QString TWClass_DocumentStructureNode::DocumentName() const
{
    const TWClass_DocumentItem* item = DocumentItem();
    return item ? item->ADC_NAME() : QString();
}

bool TWClass_DocumentStructureNode::IsReadOnly() const
{
    const TWClass_DocumentsOfObject* set = DocumentsOfObject();
    // The set's flag covers folders and documents alike. A folder has no item, so nothing else can
    // make it read-only.
    if (set && set->READONLY)
        return true;
    const TWClass_DocumentItem* item = DocumentItem();
    return item && item->IsReadOnly();
}

TWClass_DocumentStructureNode* TWClass_DocumentStructureNode::FindChildFolder(const QString& name) const
{
    for (qsizetype i = 0, n = ChildCount(); i < n; ++i) {
        TWClass_DocumentStructureNode* child = Child(i);
        // Case is ignored, so AddPath reuses "Pictures" for "pictures" instead of adding a second
        // folder beside it.
        if (child && child->IsFolder() && child->NodeName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

TWClass_DocumentItem* TWClass_DocumentStructureNode::FindDocument(int32_t documentID) const
{
    const TWClass_DocumentsOfObject* set = DocumentsOfObject();
    return set ? set->FindADCObjectByID(documentID) : nullptr;
}

QString TWClass_DocumentStructureNode::FullFolderName() const
{
    const TWClass_DocumentStructure* structure = DocumentStructure();
    return structure ? structure->GetFullFolderName(this) : QString();
}

bool TWClass_DocumentStructureNode::GetFolderDocumentsList(QStringList* ids, bool graphicsOnly) const
{
    if (!IsFolder() || !DocumentsOfObject())
        return false;
    bool found = false;
    for (qsizetype i = 0, n = ChildCount(); i < n; ++i) {
        const TWClass_DocumentStructureNode* child = Child(i);
        if (!child)
            continue;
        if (child->IsFolder()) {
            // The recursive call must stand left of the "or": the other way round, a hit would
            // skip the remaining subfolders and their ids would be missing.
            found = child->GetFolderDocumentsList(ids, graphicsOnly) || found;
            continue;
        }
        const TWClass_DocumentItem* item = child->DocumentItem();
        if (!item || (graphicsOnly && !item->IsFileType(u"WGF")))
            continue;
        found = true;
        // Without a list the method just tells whether a matching document exists. A document that
        // occurs in several folders is listed once for each.
        if (ids)
            ids->append(QString::number(item->ADC_ID()));
    }
    return found;
}

void TWClass_DocumentStructureNode::RemoveAutoFolders()
{
    TWClass_DocumentStructureNodes* children = ChildNodes();
    if (!children)
        return;
    // Counting down keeps the indexes right: freeing child 1 of 0 to 2 moves the last one into
    // place 1, which has already been handled.
    for (qsizetype i = children->Count() - 1; i >= 0; --i) {
        TWClass_DocumentStructureNode* child = children->Node(i);
        if (!child)
            continue;
        // An automatic node goes with its whole subtree, including nodes below it that are not
        // automatic; other nodes stay and are searched further down.
        if (child->IsAutoNode)
            children->FreeCollectionItem(child);
        else
            child->RemoveAutoFolders();
    }
}
