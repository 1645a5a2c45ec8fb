/*
 * Keeps one owner's document items and its folder tree in step. The tree's document nodes refer to
 * items by id alone, so a path is found by going from the id to its node and on to the folder
 * around it. CheckDocumentStructure brings both sides together once they are filled,
 * DeleteADCObject removes a document from both, and GenTree hands the tree to a view through a
 * callback.
 */
#include "documents/TW_DocumentsOfObject.h"

#include "documents/TADCAliasNames.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentStructureNodes.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"

#include <QSet>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DocumentsOfObject, TW_Borlex)

namespace TWDocumentsOfObjectDetail {

// Removes, at any depth, the document nodes whose id has no item; folders stay.
void RemoveOrphanDocuments(TWClass_DocumentStructureNode& folder, const TWClass_DocumentsOfObject& set)
{
    TWClass_DocumentStructureNodes* children = folder.ChildNodes();
    if (!children)
        return;
    bool removed = false;
    // Runs backwards, so that freeing a node leaves the indexes still to be visited unchanged.
    for (qsizetype i = children->Count() - 1; i >= 0; --i) {
        TWClass_DocumentStructureNode* child = children->Node(i);
        if (!child)
            continue;
        // DocumentID is 0 for a name that is no number, so such a node goes too unless an item has
        // the id 0.
        if (child->IsDocument() && !set.FindADCObjectByID(child->DocumentID())) {
            children->FreeCollectionItem(child);
            removed = true;
        } else {
            RemoveOrphanDocuments(*child, set);
        }
    }
    if (removed)
        children->SetSortIDsByOrder();
}

} // namespace TWDocumentsOfObjectDetail

using namespace TWDocumentsOfObjectDetail;

// Both children must be set up here: the look-ups below use DocumentItems and DocumentStructure
// without a test for none.
void TWClass_DocumentsOfObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DocumentItems>(PropDocumentItems);
    InitBorlexClass<TWClass_DocumentStructure>(PropDocumentStructure);
}

void TWClass_DocumentsOfObject::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    LinkType = AdcTet_Unknown;
    PRJID.clear();
    INVID.clear();
    READONLY = false;
    DocOwner = nullptr;
}

TWClass_DocumentItems* TWClass_DocumentsOfObject::DocumentItems() const
{
    return ChildAs<TWClass_DocumentItems>(PropDocumentItems);
}

TWClass_DocumentStructure* TWClass_DocumentsOfObject::DocumentStructure() const
{
    return ChildAs<TWClass_DocumentStructure>(PropDocumentStructure);
}

TWClass_DocumentItem* TWClass_DocumentsOfObject::FindADCObjectByID(int32_t documentID) const
{
    return DocumentItems()->FindItemByID(documentID);
}

// With "Plan A | 2" a PDF item matches as "Plan A", while an item of another kind has to match the
// whole text. The first match in item order wins.
TWClass_DocumentItem* TWClass_DocumentsOfObject::FindFirstDokumentByName(const QString& name) const
{
    const qsizetype bar = name.indexOf(u'|');
    const QString pdfName = (bar < 0 ? name : name.left(bar)).trimmed();
    const TWClass_DocumentItems* items = DocumentItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        TWClass_DocumentItem* item = items->Item(i);
        if (!item)
            continue;
        const QString& compared = item->IsPDF() ? pdfName : name;
        if (item->ADC_NAME().compare(compared, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

TWClass_DocumentStructureNode* TWClass_DocumentsOfObject::FindDocumentNode(int32_t documentID) const
{
    return DocumentStructure()->FindDocument(documentID);
}

// A node's parent is the collection of child nodes, and the parent of that is the folder, hence
// the two steps up.
QString TWClass_DocumentsOfObject::GetFullDocumentPath(int32_t documentID) const
{
    const TWClass_DocumentStructureNode* node = FindDocumentNode(documentID);
    const auto* folder = node ? dynamic_cast<const TWClass_DocumentStructureNode*>(
                                    node->ParentBorlex() ? node->ParentBorlex()->ParentBorlex() : nullptr)
                              : nullptr;
    return folder ? DocumentStructure()->GetFullFolderName(folder) : QString();
}

// The first name stands for the root and is skipped without being compared with it:
// "\\Documents\A\B" leaves "A\B" for AddPath, and "\\Documents" leaves nothing. The root also
// stands in when AddPath gives no folder.
TWClass_DocumentStructureNode* TWClass_DocumentsOfObject::AddFullDocumentPath(const QString& documentPath)
{
    TWClass_DocumentStructure* structure = DocumentStructure();
    const QString path = Ext_TrimLeftChar(documentPath, u'\\');
    const qsizetype first = path.indexOf(u'\\');
    const QString rest = first < 0 ? QString() : path.mid(first + 1);
    TWClass_DocumentStructureNode* folder =
        rest.isEmpty() ? nullptr : structure->AddPath(rest, AdcTet_Unknown, false, nullptr);
    return folder ? folder : structure->RootNode();
}

bool TWClass_DocumentsOfObject::HasDocumentFullPath(const QString& path) const
{
    if (path.isEmpty())
        return false;
    const TWClass_DocumentStructure* structure = DocumentStructure();
    return structure->GetFolderDocuments(u"\\\\"_s + structure->RootNode()->NodeName() + u'\\' +
                                             Ext_TrimLeftChar(path, u'\\'),
                                         nullptr, false);
}

// Name and type are compared first, as the path takes a search of the tree for each candidate.
// updated and destinationID are written only on a match, and equal times leave updated false.
bool TWClass_DocumentsOfObject::HasDocument(const QString& sourcePath, const TWClass_DocumentItem& sourceItem,
                                            bool addRootPath, bool& updated, int32_t& destinationID) const
{
    const QString compared = addRootPath ? u"\\\\"_s + DocumentStructure()->RootNode()->NodeName() + u'\\' +
                                               Ext_TrimLeftChar(sourcePath, u'\\')
                                         : sourcePath;
    const TWClass_DocumentItems* items = DocumentItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_DocumentItem* item = items->Item(i);
        if (!item || item->ADC_NAME().compare(sourceItem.ADC_NAME(), Qt::CaseInsensitive) != 0 ||
            item->ADC_TYPE().compare(sourceItem.ADC_TYPE(), Qt::CaseInsensitive) != 0)
            continue;
        if (GetFullDocumentPath(item->ADC_ID()).compare(compared, Qt::CaseInsensitive) == 0) {
            destinationID = item->ADC_ID();
            updated = item->ADC_DATETIME() < sourceItem.ADC_DATETIME();
            return true;
        }
    }
    return false;
}

// For "ABCDEF0042" the four characters from index 6 are "0042", giving 42. The keys "PROJECT" and
// "DATABASE" leave "T" and "SE" there, which are no numbers and give -1.
int32_t TWClass_DocumentsOfObject::GetLOCID() const
{
    qint64 value = 0;
    if (!Ext_TryStrToInt64(INVID.mid(6, 4), value) || value < 0 || value > INT32_MAX)
        return -1;
    return static_cast<int32_t>(value);
}

void TWClass_DocumentsOfObject::ChangeADCLink(const QString& newProjectID, int32_t newLocationNumber)
{
    PRJID = newProjectID;
    INVID = ADCMovedOwnerID(INVID, newProjectID, newLocationNumber);
}

// The node goes first, because it is found by the id read from the item. The caller's pointer is
// no longer valid afterwards; an item without a node is freed all the same.
void TWClass_DocumentsOfObject::DeleteADCObject(TWClass_DocumentItem* item)
{
    if (!item)
        return;
    if (TWClass_DocumentStructureNode* node = FindDocumentNode(item->ADC_ID())) {
        TW_Borlex* siblings = node->ParentBorlex();
        if (siblings) {
            siblings->FreeCollectionItem(node);
            siblings->SetSortIDsByOrder();
        }
    }
    DocumentItems()->FreeCollectionItem(item);
}

// The order of the steps matters: orphans go before the placed ids are gathered, missing nodes are
// added after that, and the default tree comes last, when an empty root shows that nothing else
// fills the tree.
void TWClass_DocumentsOfObject::CheckDocumentStructure(const QString& rootFolderName, bool autoFolders,
                                                       const TADCAliasNames* aliases,
                                                       const QStringList* defaultTree)
{
    TWClass_DocumentStructure* structure = DocumentStructure();
    TWClass_DocumentStructureNode* root = structure->RootNode();
    if (!rootFolderName.isEmpty())
        root->SetNodeName(rootFolderName);
    RemoveOrphanDocuments(*root, *this);

    bool added = false;
    // The documents the tree holds, gathered once: a set of thousands is repaired in one pass.
    std::vector<int32_t> placedIDs;
    structure->GetChildDocuments(root, placedIDs);
    QSet<int32_t> placed(placedIDs.begin(), placedIDs.end());
    const TWClass_DocumentItems* items = DocumentItems();
    for (qsizetype i = 0; i < items->Count(); ++i) {
        const TWClass_DocumentItem* item = items->Item(i);
        if (!item || placed.contains(item->ADC_ID()))
            continue;
        // Noting the id at once means that two items with the same id get one node, not two.
        placed.insert(item->ADC_ID());
        TWClass_DocumentStructureNode* folder = nullptr;
        // A linked file is placed by its stored folder: "Plans/2020/a.pdf" becomes
        // "Plans\2020\a.pdf", the last separator is at 10 and the folder is "Plans\2020". With no
        // separator (-1) or only a leading one (0) the document goes under the root.
        if (item->IsLinkToFile() && autoFolders) {
            QString stored = item->GetStoredFileName();
            stored.replace(u'/', u'\\');
            const qsizetype last = stored.lastIndexOf(u'\\');
            if (last > 0)
                folder = structure->AddPath(stored.left(last), LinkType, true, aliases);
        }
        TWClass_DocumentStructureNode* node = structure->AddDocument(folder ? folder : root, item->ADC_ID());
        // Marked automatic so that this derived place is not stored; a later check can work it out
        // again.
        node->IsAutoNode = true;
        added = true;
    }
    if (added)
        structure->SortStructure();
    if (defaultTree && structure->RootNode()->ChildCount() == 0)
        ApplyDefaultTree(*defaultTree);
}

// Each line reads NODEn=parent=name, with n counted from 1 without a gap. "NODE1=0=Documents"
// names the root, and "NODE2=1=Plans" adds a folder under the node that FindLevel gives for 0. The
// first faulty line ends the work, and the reset then also takes away the folders made before it.
void TWClass_DocumentsOfObject::ApplyDefaultTree(const QStringList& lines)
{
    TWClass_DocumentStructure* structure = DocumentStructure();
    structure->ResetStructure();
    const auto apply = [&]() {
        const qsizetype count = lines.size();
        for (qsizetype n = 0; n < count; ++n) {
            const QString& line = lines[n];
            const qsizetype keyEnd = line.indexOf(u'=');
            if (keyEnd < 0 || line.left(keyEnd).trimmed().toUpper() != u"NODE"_s + QString::number(n + 1))
                return false;
            const QString value = line.mid(keyEnd + 1);
            // Only the first equals sign splits the value, so a name may hold further ones:
            // "1=A=B" gives the parent 1 and the name "A=B".
            const qsizetype split = value.indexOf(u'=');
            if (split < 0)
                return false;
            qint64 parent = 0;
            if (!Ext_TryStrToInt64(value.left(split).trimmed(), parent))
                return false;
            const QString name = value.mid(split + 1);
            // Parents are counted from 1, and 0 marks the line of the root; with 5 lines the
            // largest number allowed is 4.
            if (name.isEmpty() || parent < 0 || parent > count - 1)
                return false;
            TWClass_DocumentStructureNode* root = structure->RootNode();
            if (parent == 0) {
                // The root can be named only while it has no children, so a line with parent 0
                // after the first folder makes the tree faulty.
                if (root->ChildCount() != 0)
                    return false;
                root->SetNodeName(name);
                continue;
            }
            TWClass_DocumentStructureNode* parentNode =
                structure->FindLevel(static_cast<int32_t>(parent - 1));
            if (!parentNode)
                return false;
            structure->AddFolder(parentNode, name);
        }
        return true;
    };
    // A faulty default tree is dropped without a word: the owner keeps the bare root.
    if (!apply())
        structure->ResetStructure();
}

void TWClass_DocumentsOfObject::GenTree(const TTreeNodeAdder& addNode, void* parent) const
{
    if (TWClass_DocumentStructureNode* root = DocumentStructure()->RootNode())
        GenTreeNode(addNode, parent, root, true);
}

// The answer of addNode becomes the parent of the children, so a node is handed over before them.
// addNode is called without a test and must not be empty.
void TWClass_DocumentsOfObject::GenTreeNode(const TTreeNodeAdder& addNode, void* parent,
                                            TWClass_DocumentStructureNode* node, bool isRoot) const
{
    QString text = node->NodeName();
    if (node->IsDocument()) {
        const TWClass_DocumentItem* item = FindADCObjectByID(node->DocumentID());
        if (!item)
            return;
        text = item->ADC_NAME();
    }
    void* treeNode = addNode(parent, text, isRoot ? 157 : node->ClassImageIndex(), node);
    for (qsizetype i = 0; i < node->ChildCount(); ++i) {
        if (TWClass_DocumentStructureNode* child = node->Child(i))
            GenTreeNode(addNode, treeNode, child, false);
    }
}

// The items are counted here, not the nodes of the tree, so a location object with folders but no
// documents still gets 232.
int32_t TWClass_DocumentsOfObject::RootImageIndex() const
{
    const bool hasDocuments = DocumentItems()->Count() > 0;
    switch (LinkType) {
    case AdcTet_Database:
        return 25;
    case AdcTet_Project:
        return 99;
    case AdcTet_Location:
        return hasDocuments ? 231 : 232;
    case AdcTet_InvId:
        return hasDocuments ? 244 : 245;
    default:
        return 0;
    }
}

void TWClass_DocumentsOfObject::SetRootImageIndex(const std::function<void(int32_t image)>& setImage) const
{
    if (setImage)
        setImage(RootImageIndex());
}
