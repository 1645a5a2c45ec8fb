/*
 * Collects from a tree node what a measurement import works with, along one of two paths. An
 * object query goes to the sample import, which looks up a sample table; a measuring point or
 * measurement query gets its investigation types and target points directly. Both paths prepare
 * the node before asking for its info, and both end with a callback that reports changed data to
 * the node.
 */
#include "shell/ui/ImportMeasurementDataNodeReader.h"

#include "database/schema/TPJO_Database.h"
#include "measurements/model/TW_DataEditNodeInfo.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"

namespace ImportMeasurementDataNodeReaderDetail {

constexpr uint16_t SampleTableType = 9;

// The first sample table of the object type, invisible ones included.
const TWClass_TableStructure* FirstSampleTable(const TWClass_ObjectTypeDefinitions& definitions,
                                               const QString& objectType)
{
    // A structure without a description is skipped, and null comes back when no table of the type
    // matches.
    for (const TWClass_TableStructure* structure : definitions.TablesOf(objectType)) {
        const TWClass_TableDescription* description = structure->Description();
        if (description && description->Tab_Type() == SampleTableType)
            return structure;
    }
    return nullptr;
}

// The sample import takes the first object of the query: its type's sample table and the
// investigation type of the sample ids.
void ReadSampleImport(TWOMDB_ObjectQuery& query, TImportMeasurementDataNode& result)
{
    result.ImportSamples = true;
    query.DataEdit_Prepare();
    // Shared ownership, because the result keeps this info after the function returns.
    std::shared_ptr<TWClass_DataEditNodeInfo> info(TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>());
    query.DataEdit_GetNodeInfo(*info, ColNodeInvTypeFirstOnly);
    result.ObjectTypeDesc = info->GetPVString(TWClass_DataEditNodeInfo::PropObjectTypeDesc);
    const TWClass_ObjectTypeDefinitions* definitions = query.GetNodeDatabaseOTD();
    // The search needs both the definitions and at least one investigation type. Otherwise the
    // table stays null and the sample fields below keep their defaults.
    const TWClass_TableStructure* table = definitions && info->NodeInvTypes()->Count() > 0
                                              ? FirstSampleTable(*definitions, result.ObjectTypeDesc)
                                              : nullptr;
    if (table) {
        // The result owns a copy, so it does not depend on how long the definitions keep their
        // structure.
        result.SampleTableStructure.reset(
            dynamic_cast<TWClass_TableStructure*>(table->CreateCopy().release()));
        if (const TWClass_TableDescription* description = table->Description()) {
            result.SampleINVTypeDesc = description->Tab_InvestigationType();
            result.SampleTableDesc = description->Tab_Desc();
        }
    }
    result.NodeInfo = std::move(info);
    // Without a sample investigation type no measuring points are requested, and MesPoints stays
    // as it was.
    if (!result.SampleINVTypeDesc.isEmpty())
        query.MESImportSamples_GetInvIDList(result.SampleTableDesc, result.MesPoints);
    result.DataChanged = [&query] { query.DBMesEditChange(nullptr); };
}

} // namespace ImportMeasurementDataNodeReaderDetail

TImportMeasurementDataNode ReadImportMeasurementDataNode(TWOM_Elementar* node)
{
    TImportMeasurementDataNode result;
    auto* point = dynamic_cast<TWOMDB_MesPoint*>(node);
    auto* objectQuery = dynamic_cast<TWOMDB_ObjectQuery*>(node);
    // A null node also leaves here, since the casts of null give null; the calls on node below
    // rely on that.
    if (!point && !objectQuery && !dynamic_cast<TWOMDB_MesQuery*>(node))
        return result;
    TPJO_Database* physical = node->GetWDODatabase();
    result.Database = node->GetDatabase();
    if (!physical || !result.Database) {
        // Database doubles as the sign of a usable node, so it is cleared when just the physical
        // database is missing.
        result.Database = nullptr;
        return result;
    }
    if (objectQuery) {
        ImportMeasurementDataNodeReaderDetail::ReadSampleImport(*objectQuery, result);
        return result;
    }
    node->DataEdit_Prepare();
    std::shared_ptr<TWClass_DataEditNodeInfo> info(TW_Borlex::CreateRoot<TWClass_DataEditNodeInfo>());
    node->DataEdit_GetNodeInfo(*info, ColNodeInvTypeAll);
    // Count is meaningful only after DataEdit_GetNodeInfo. The type is cut from characters 10 to
    // 12 counted from zero: "ABCDEFGHIJ123X" would give "123".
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
