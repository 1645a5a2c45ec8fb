/*
 * Connects the map window to the object tree by installing a set of functions in IBorlexMapNode.
 * They describe a node, collect the map documents below it, find database and object nodes, and
 * carry a selection made in the map over to the tree. SelectionToTree is the most involved: it
 * finds or creates the group nodes under the named database, fills them and then moves the tree
 * selection.
 */
#include "shell/ui/MapNodeReader.h"

#include "documents/TW_DocumentItem.h"
#include "gis/window/IBorlexMapNode.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOM_CommandNode.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelection.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDoc.h"
#include "shell/objectmanager/TWOMDB_ObjectsSelectionDocElement.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOM_Elementar.h"

namespace MapNodeReaderDetail {

TMapNodeInfo Read(TWOM_Elementar* node)
{
    TMapNodeInfo info;
    if (!node)
        return info;
    info.Database = node->GetDatabase();
    info.DatabaseName = info.Database ? node->GetDatabaseName() : QString();
    info.IsDatabase = dynamic_cast<TWOMDB_Database*>(node) != nullptr;
    // The document test comes first, so an element that answers yes to both questions is reported
    // as a document and its folder IDs are not read.
    if (auto* document = dynamic_cast<TWOMDB_DocumentElement*>(node); document && document->IsDocument()) {
        info.IsDocument = true;
        info.Document = document->GetADCObject();
    } else if (document && document->IsDocumentFolder()) {
        info.IsDocumentFolder = true;
        document->GetADCIds(&info.FolderDocumentIDs, false);
    }
    info.IsQuery = dynamic_cast<TWOMDB_ObjectQuery*>(node) != nullptr || dynamic_cast<TWOMDB_MesQuery*>(node) != nullptr;
    info.IsObject = dynamic_cast<TWOMDB_Object*>(node) != nullptr;
    info.IsMeasuringPoint = dynamic_cast<TWOMDB_MesPoint*>(node) != nullptr;
    info.IsObjectsSelectionDocument = dynamic_cast<TWOMDB_ObjectsSelectionDocElement*>(node) != nullptr;
    info.InvID = node->INV_ID();
    return info;
}

// Walks the subtree depth first and appends to maps, so the result is in tree order. The parent
// itself is not tested.
void CollectMaps(TWOM_Elementar& parent, std::vector<TWOM_Elementar*>& maps)
{
    for (const auto& item : parent.Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (!node)
            continue;
        if (auto* document = dynamic_cast<TWOMDB_DocumentElement*>(node); document && document->IsDocument()) {
            const TWClass_DocumentItem* item = document->GetADCObject();
            if (item && item->IsVEZOMap())
                maps.push_back(node);
        }
        // Descends below documents as well, so maps nested under another map are found too.
        CollectMaps(*node, maps);
    }
}

// The first node of the class whose caption is the name (ignoring case) in the node's subtree.
TWOM_Elementar* FindNode(TWOM_Elementar& parent, const TW_MetaClass& kind, const QString& name)
{
    // A node is tested before its children, so with equal captions the one met first from the top
    // wins.
    for (const auto& item : parent.Items()) {
        auto* node = dynamic_cast<TWOM_Elementar*>(item->AsBorlex());
        if (!node)
            continue;
        if (node->InheritsFrom(kind) && node->GetUserClassName().compare(name, Qt::CaseInsensitive) == 0)
            return node;
        if (TWOM_Elementar* inner = FindNode(*node, kind, name))
            return inner;
    }
    return nullptr;
}

// Looks at direct children only, unlike FindNode, and returns null when no name matches.
TWOMDB_Database* FindDatabaseNode(TWOM_Elementar& databases, const QString& name)
{
    for (const auto& item : databases.Items()) {
        auto* node = dynamic_cast<TWOMDB_Database*>(item->AsBorlex());
        if (node && node->GetDatabaseName().compare(name, Qt::CaseInsensitive) == 0)
            return node;
    }
    return nullptr;
}

bool SelectionToTree(TWOM_Elementar* databases, const QString& databaseName, const QStringList& objectIDs,
                     const QStringList& measuringPointIDs, const QStringList& documentIDs)
{
    TWOMDB_Database* database = databases ? FindDatabaseNode(*databases, databaseName) : nullptr;
    if (!database)
        return false;
    // 0 objects, 1 measuring points, 2 both, 3 nothing, 4 documents.
    const bool objects = !objectIDs.isEmpty();
    const bool points = !measuringPointIDs.isEmpty();
    const bool documents = !documentIDs.isEmpty();
    // Documents count only when objects and points are both empty. Two object IDs with one
    // document ID give case 0; one object ID with one point ID gives case 2.
    const int selectionCase = objects && points ? 2 : objects ? 0 : points ? 1 : documents ? 4 : 3;
    struct TList
    {
        // Both references point to data that outlives the table: the caller's lists and the static
        // class descriptions.
        const QStringList& IDs;
        const TW_MetaClass& Kind;
        uint16_t Name;
        uint8_t ObjectType;
        int Case;
    };
    const TList lists[] = {
        {objectIDs, TWOMDB_ObjectQuery::StaticClass(), 4867, 0, 0},
        {measuringPointIDs, TWOMDB_MesQuery::StaticClass(), 11588, 1, 1},
        {documentIDs, TWOMDB_ObjectsSelectionDoc::StaticClass(), 11589, 3, 4},
    };
    for (const TList& list : lists) {
        // The same localized text serves to find the group and to create it, so the second search
        // below can meet what was added.
        const QString name = LocalizedString(list.Name);
        // Case 3, an empty selection, applies to all three lists, which empties the groups left
        // from earlier calls. Case 2 matches no list, so the groups are left as they are here and
        // the shared node is selected at the end.
        const bool toSelect = selectionCase == list.Case || selectionCase == 3;
        TWOM_Elementar* node = FindNode(*database, list.Kind, name);
        if (!node) {
            database->PrepareExtendedObjectNodes();
        } else if (toSelect) {
            node->TreeViewUI_SelectNode();
            if (list.ObjectType == 3) {
                node->TreeViewUI_RemoveClass();
                // The node has just been removed from the tree and must not be used again through
                // this pointer.
                node = nullptr;
            } else if (TWClass_WQQuery* query = node->GetObjectQuery()) {
                // The old result is cleared before new IDs arrive, because the group is reused and
                // would otherwise keep the earlier ones.
                query->ClearResult();
                node->Refresh(true, false);
            }
        }
        if (!list.IDs.isEmpty())
            database->AddExtendedObjectNodes(list.IDs.join(u'\n'), list.ObjectType, name,
                                             TExtendedObjectNodesOptions(teon_UseExistingGroup | teon_NoSingleObjects));
        // Searched again, since the node may have been created by the lines above or removed by
        // the document branch.
        node = FindNode(*database, list.Kind, name);
        if (!node)
            continue;
        // A single hit selects the entry itself: one object ID alone is case 0 and picks the
        // group's first child, while two object IDs select the group node.
        if (list.IDs.size() == 1 && node->Count() > 0 && selectionCase != 2 && selectionCase != 3) {
            if (auto* first = dynamic_cast<TWOM_Elementar*>(node->Items().front()->AsBorlex()))
                first->TreeViewUI_SelectNode();
        } else if (toSelect) {
            node->TreeViewUI_SelectNode();
        }
    }
    if (selectionCase == 2)
        if (auto* choice = database->FirstChildNode<TWOMDB_ObjectsSelection>())
            choice->TreeViewUI_SelectNode();
    // An empty selection returns false even though the groups were cleared.
    return objects || points || documents;
}

} // namespace MapNodeReaderDetail

void MapNodeReader_Install()
{
    TMapNodeSteps steps;
    steps.Read = &MapNodeReaderDetail::Read;
    steps.MapDocumentNodes = [](TWOM_Elementar* node) {
        std::vector<TWOM_Elementar*> maps;
        if (node)
            MapNodeReaderDetail::CollectMaps(*node, maps);
        return maps;
    };
    steps.SelectNode = [](TWOM_Elementar* node) {
        if (node)
            node->TreeViewUI_SelectNode();
    };
    // The node must not be null. The IDs matter for a query node; an object node is returned as it
    // is, without comparing them.
    steps.ObjectNode = [](TWOM_Elementar* node, const QString& projectID,
                          int32_t objectID) -> TWOM_Elementar* {
        node->Expand();
        if (auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(node))
            return query->GetLocationNode(projectID, objectID);
        return dynamic_cast<TWOMDB_Object*>(node) ? node : nullptr;
    };
    // The databases root is dereferenced unchecked here and in DatabaseNode, whereas
    // SelectionToTree accepts null.
    steps.SelectedNode = [](TWOM_Elementar* databases) {
        return dynamic_cast<TWOM_Elementar*>(
            databases->TreeViewUI_SelectedObjectClass(TWOM_Elementar::StaticClass()));
    };
    steps.CommandNode = [](TWOM_Elementar* node) -> std::unique_ptr<TWQ_CommandNode> {
        return std::make_unique<TWOM_CommandNode>(*node);
    };
    steps.SelectionToTree = &MapNodeReaderDetail::SelectionToTree;
    steps.DatabaseNode = [](TWOM_Elementar* databases, const QString& databaseName) -> TWOM_Elementar* {
        return MapNodeReaderDetail::FindDatabaseNode(*databases, databaseName);
    };
    IBorlexMapNode::Install(std::move(steps));
}

void MapNodeReader_Remove()
{
    // Installing empty steps takes the functions out again.
    IBorlexMapNode::Install({});
}
