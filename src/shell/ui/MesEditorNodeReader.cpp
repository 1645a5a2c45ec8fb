/*
 * Prepares tree nodes for the measurement editor. One path reads an existing node: its kind,
 * databases, write permission and investigation types with their measuring points, plus callbacks
 * for later queries and for saved data. The other opens the database named by a start text and
 * returns a result without investigation types or callbacks.
 */
#include "shell/ui/MesEditorNodeReader.h"

#include "editor/measurementeditor/TDataLoader.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_Databases.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_MesSelection.h"
#include "shell/objectmanager/TWOMDB_Object.h"

#include "database/schema/TPJO_Database.h"

TMesEditorNode ReadMesEditorNode(TWOM_Elementar* node)
{
    TMesEditorNode result;
    if (!node)
        return result;
    // Any existing node is at least nk_Other; the default kind remains for null alone.
    result.Kind = TMesEditorNode::nk_Other;
    if (dynamic_cast<TWOMDB_Object*>(node))
        result.Kind = TMesEditorNode::nk_Object;
    else if (dynamic_cast<TWOMDB_MesPoint*>(node))
        result.Kind = TMesEditorNode::nk_MesPoint;
    else if (dynamic_cast<TWOMDB_MesQuery*>(node))
        result.Kind = TMesEditorNode::nk_MesQuery;
    else if (dynamic_cast<TWOMDB_MesSelection*>(node))
        result.Kind = TMesEditorNode::nk_MesSelection;
    result.PJODatabase = node->GetWDODatabase();
    result.Database = node->GetDatabase();
    // Kind and both database pointers are already set at this point, so the caller can still tell
    // what the node was when the reading stops here.
    if (!result.ShowsMeasuringPoints() || !result.PJODatabase || !result.Database)
        return result;

    // Preparation has to precede DataEdit_GetNodeInfo, and the fallback for a measuring point has
    // to follow it, because it depends on the number of types found.
    node->DataEdit_Prepare();
    auto info = TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>();
    node->DataEdit_GetNodeInfo(*info, ColNodeInvTypeAll);
    if (auto* point = dynamic_cast<TWOMDB_MesPoint*>(node); point && info->NodeInvTypes()->Count() == 0) {
        // A measuring point outside a query result names its investigation type in its INVID.
        TWOM_Elementar::DataEdit_CheckAddMESEditInvType(*result.PJODatabase, point->INV_ID().mid(10, 3),
                                                        *info);
    }
    // Either source is enough to block writing: the node's own flag or the database's location
    // data.
    result.ReadOnly = info->GetPVBoolean(TWClass_DataEditNodeInfo::PropNodeReadOnly) ||
                      result.PJODatabase->LocDataReadOnly();
    const TWClass_MESEditInvTypes* types = info->NodeInvTypes();
    for (qsizetype i = 0; types && i < types->Count(); ++i) {
        const TWClass_MESEditInvType* type = types->EditInvType(i);
        if (!type)
            continue;
        TMesEditorInvType entry;
        entry.Descriptor = type->InvTypeDesc();
        // The sample type is appended only when present: "Water" with sample type "Filtered"
        // becomes "Water : Filtered", and without one it stays "Water".
        entry.Name = type->SampleTypeName().isEmpty() ? type->InvTypeName()
                                                      : type->InvTypeName() + u" : " + type->SampleTypeName();
        entry.SampleTypeNumber = type->SampleTypeNumber();
        TWClass_Selectors* selectors = nullptr;
        // Fills the ID and name lists by reference. The entry is added afterwards even if both
        // lists stay empty.
        node->MESEdit_GetInvIDList(*type, entry.INVIDs, entry.INVIDNames, selectors);
        result.InvTypes.push_back(std::move(entry));
    }
    // The editor calls them only while the node is the one it is bound to.
    result.QueryMesPoints = [node] {
        QStringList points;
        // The query is fetched anew on each call, so the list follows the node's current result.
        // With no query or no result it is empty.
        const TWClass_WQQuery* query = node->GetObjectQuery();
        const TWClass_WQResultObjects* objects =
            query && query->QueryResult() ? query->QueryResult()->Objects() : nullptr;
        for (qsizetype i = 0; objects && i < objects->Count(); ++i)
            if (const TWClass_WQResultObject* object = objects->Item(i);
                object && object->ObjectType() == tmofot_mespoint)
                points.append(object->ObjectIdent() + u'\t' + object->VisName());
        return points;
    };
    // The list is passed on by address, which is valid for the duration of this call.
    result.MeasurementsSaved = [node](const QStringList& invids) { node->DBMesEditChange(&invids); };
    return result;
}

TMesEditorNode OpenMesEditorStartTextDatabase(TWOM_Elementar* databases, const TDataLoader& start)
{
    TMesEditorNode result;
    // A null pointer or any node other than the databases root gives an empty result, and no login
    // is attempted.
    auto* root = dynamic_cast<TWOMDB_Databases*>(databases);
    if (!root)
        return result;
    // The password goes to the login only.
    TPJO_Database* physical =
        root->OpenDataBaseCOMEditMesData(start.DBName(), start.Username(), start.Password());
    // Looked up after the opening call, and it supplies the model database that belongs to the
    // physical one.
    const TWOMDB_Database* node = root->FindDatabaseByName(start.DBName());
    if (!physical || !node || !node->Database())
        return result;
    result.PJODatabase = physical;
    result.Database = node->Database();
    // A login limited to queries counts as read-only too.
    result.ReadOnly = physical->IsReadOnly() || physical->OnlyQuerys();
    return result;
}
