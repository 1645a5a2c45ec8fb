/*
 * Reads from a tree node what the object data editor shows, and gives it callbacks that carry its
 * changes back to the tree. Objects, measuring points and queries fill different parts of the
 * result, while other nodes deliver just their databases. Query callbacks work on the live query
 * result, so the grid, the result and the child nodes stay in step. All callbacks hold raw node
 * pointers and require the node to exist when they run.
 */
#include "shell/ui/ObjectEditorNodeReader.h"

#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"

using namespace Qt::StringLiterals;

namespace ObjectEditorNodeReaderDetail {

// The general-data grid of a query node reads, extends and shrinks the node's result.
void SetQueryHooks(TWOMDB_ObjectQuery* node, TObjectEditorNode& result)
{
    result.QueryObjects = [node] {
        std::vector<TObjectEditorQueryObject> objects;
        // Asks for the executed query on every call, so the grid reads the present result rather
        // than a snapshot. A null query gives an empty list.
        const TWClass_WQQuery* query = node->ExecutedObjectQueryNeeded();
        for (qsizetype i = 0; query && i < query->ObjectCount(); ++i) {
            const TWClass_WQResultObject* object = query->ObjectAt(i);
            objects.push_back({object->PRJID(), object->LocationID(), object->VisName()});
        }
        return objects;
    };
    result.AddToQueryResult = [node](const TObjectEditorQueryObject& object) {
        TWClass_WQQuery* query = node->GetObjectQuery();
        TWClass_Database* database = node->GetDatabase();
        TPJO_Database* physical = node->GetWDODatabase();
        if (!query || !database || !physical)
            return;
        const bool group = query->QueryExecuteType() == wqqet_group;
        // Other SQL queries select by conditions the new object need not meet.
        const bool allOrTypes =
            query->QueryExecuteType() == wqqet_sqlselect &&
            (query->QueryType() == wqwqt_AllObjects || query->QueryType() == wqwqt_LocTypes);
        // Leaves the result untouched for other queries. An SQL select over location types passes,
        // as does a group; an SQL select of another query type ends here.
        if (!group && !allOrTypes)
            return;
        TWClass_WQResult& queryResult = *query->QueryResult();
        // An object already in the result ends the call, so neither a second child node nor a new
        // write of the group definition follows.
        if (queryResult.Objects()->FindLocationObject(object.ProjectID, object.ObjectID))
            return;
        // The project is registered in the result before the object that refers to it is added.
        queryResult.CheckAddProject(object.ProjectID, node->GetDatabaseName());
        TWClass_WQResultObject* added =
            queryResult.Objects()->AddLocationObject(object.ProjectID, object.ObjectID, object.Name);
        // A node without children gets no child here; the new object is then in the query result
        // alone.
        if (added && node->Count() > 0) {
            const TWClass_WQConfigWOM* configWOM = TWOMDB_ObjectQuery::ConfigWOMOf(query);
            node->AddWOMDB_Object(*query, *added, configWOM && configWOM->AllowOpenChildNodes(),
                                  database->QUERY_HasNodeQueries(wqqn_Location));
        }
        // A group keeps its members in its stored definition.
        if (group && node->ThePrjDefObj)
            physical->PRJDEF_HandleData(2, node->IsChildInTableSetDB() ? u"DBDEF"_s : node->PRJ_ID(), nullptr,
                                        node->ThePrjDefObj);
    };
    result.ObjectDeleted = [node](const QString& projectID, int32_t objectID) {
        // The database node is told first, then this node's own query drops the object. Each step
        // is skipped if its target is missing.
        if (TWOMDB_Database* database = node->GetDataBaseKnoten())
            database->ObjectWasDeleted(projectID, objectID);
        if (TWClass_WQQuery* query = node->GetObjectQuery())
            query->DeleteResultObj(projectID, objectID);
    };
    result.SelectObjectNode = [node](const QString& projectID, int32_t objectID) {
        node->Expand();
        TWOMDB_Object* objectNode = node->GetLocationNode(projectID, objectID);
        // False tells the caller that the object has no node here; the tree selection has not been
        // moved.
        if (!objectNode)
            return false;
        objectNode->TreeViewUI_SelectNode();
        return true;
    };
    result.ObjectNameChanged = [node](TWClass_BorlexObject& object) {
        node->ObjectNameHasChanged(object.ProjectID(), object.ObjectID(), &object);
    };
}

} // namespace ObjectEditorNodeReaderDetail

TObjectEditorNode ReadObjectEditorNode(TWOM_Elementar* node)
{
    TObjectEditorNode result;
    if (!node)
        return result;
    result.Kind = TObjectEditorNode::nk_Other;
    // Set ahead of the class checks, so every non-null node delivers its databases, which may
    // themselves be null.
    result.PJODatabase = node->GetWDODatabase();
    result.Database = node->GetDatabase();
    if (auto* object = dynamic_cast<TWOMDB_Object*>(node)) {
        result.Kind = TObjectEditorNode::nk_Object;
        result.ProjectID = object->PRJ_ID();
        result.ObjectID = object->LOC_ID();
        result.JustCreated = object->JustCreatedLoc;
        // An object without a query node above it keeps the default parent name and group flag.
        if (const TWOMDB_ObjectQuery* query = object->QueryNode()) {
            result.ParentQueryName = query->GetQueryName();
            result.ParentIsGroup = query->ParentIsGroup();
        }
        TWOMDB_Object* objectNode = object;
        result.ObjectNameChanged = [objectNode](TWClass_BorlexObject& saved) {
            objectNode->ObjectNameChanged(&saved);
        };
        // The flag was copied into the result above, so clearing it on the node does not change
        // JustCreated in a result already read.
        result.ClearJustCreated = [objectNode] { objectNode->JustCreatedLoc = false; };
        return result;
    }
    // A measuring point carries the IDs of its location as well as its own INVID, but gets no
    // callbacks.
    if (auto* point = dynamic_cast<TWOMDB_MesPoint*>(node)) {
        result.Kind = TObjectEditorNode::nk_MesPoint;
        result.ProjectID = point->PRJ_ID();
        result.ObjectID = point->LOC_ID();
        result.InvID = point->INV_ID();
        return result;
    }
    if (auto* query = dynamic_cast<TWOMDB_ObjectQuery*>(node)) {
        result.Kind = TObjectEditorNode::nk_Query;
        result.ProjectID = query->PRJ_ID();
        result.ParentQueryName = query->GetQueryName();
        result.ParentIsGroup = query->ParentIsGroup();
        result.GeneralDataGridHidden = query->IsHiddenMethod(CWT_GeneralDataGrid);
        // With the grid hidden, the costly part is left out: object type and investigation types
        // stay empty and the query callbacks stay unset.
        if (!result.GeneralDataGridHidden) {
            query->DataEdit_Prepare();
            auto info = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
            query->DataEdit_GetNodeInfo(*info, ColNodeInvTypeFirstOnly);
            result.ObjectTypeDesc = info->GetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc);
            // Stores positions, not names: three investigation types give "0", "1" and "2". The
            // order is that of NodeInvTypes, so a position must be resolved against the same list.
            for (qsizetype i = 0; i < info->NodeInvTypes()->Count(); ++i)
                result.InvTypes.append(QString::number(i));
            ObjectEditorNodeReaderDetail::SetQueryHooks(query, result);
        }
        return result;
    }
    return result;
}
