#include "shell/ui/ImportMeasurementDataNodeReader.h"

#include "database/schema/TPJO_Database.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"

TImportMeasurementDataNode ReadImportMeasurementDataNode(TWOM_Elementar* node)
{
    TImportMeasurementDataNode result;
    auto* point = dynamic_cast<TWOMDB_MesPoint*>(node);
    if (!point && !dynamic_cast<TWOMDB_MesQuery*>(node))
        return result;
    TPJO_Database* physical = node->GetWDODatabase();
    result.Database = node->GetDatabase();
    if (!physical || !result.Database) {
        result.Database = nullptr;
        return result;
    }
    node->DataEdit_Prepare();
    std::shared_ptr<TWClass_DataEditNodeInfo> info(TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>());
    node->DataEdit_GetNodeInfo(*info, ColNodeInvTypeAll);
    if (point && info->NodeInvTypes()->Count() == 0) {
        // A measuring point outside a query result names its investigation type in its INVID.
        TWOM_Elementar::DataEdit_CheckAddMESEditInvType(*physical, point->INV_ID().mid(10, 3), *info);
    }
    result.NodeInfo = std::move(info);
    node->MESImport_GetInvIDList(result.MesPoints);
    if (point)
        result.DestinationMesPoint = point->INV_ID();
    result.DataChanged = [node] { node->DBMesEditChange(nullptr); };
    return result;
}
