#include "shell/objectmanager/TWOM_PublicationNode.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "shell/objectmanager/TWOMDB_Database.h"
#include "shell/objectmanager/TWOMDB_DocumentElement.h"
#include "shell/objectmanager/TWOMDB_Documents.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_MesSelection.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_ObjectQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"

namespace TWOMPublicationNodeDetail {

template <class T> bool Is(const TWOM_Elementar* node)
{
    return dynamic_cast<const T*>(node) != nullptr;
}

} // namespace TWOMPublicationNodeDetail

using namespace TWOMPublicationNodeDetail;

IBorlexPublicationNode::TKind TWOM_PublicationNode::Kind() const
{
    if (Is<TWOMDB_ObjectQuery>(FNode))
        return TKind::ObjectQuery;
    if (Is<TWOMDB_MesQuery>(FNode))
        return TKind::MesQuery;
    if (Is<TWOMDB_MesSelection>(FNode))
        return TKind::MesSelection;
    if (Is<TWOMDB_MesPoint>(FNode))
        return TKind::MesPoint;
    if (Is<TWOMDB_Object>(FNode))
        return TKind::Object;
    if (Is<TWOMDB_Project>(FNode))
        return TKind::Project;
    if (Is<TWOMDB_Database>(FNode))
        return TKind::Database;
    if (Is<TWOMDB_DocumentElement>(FNode))
        return TKind::DocumentElement;
    if (Is<TWOMDB_Documents>(FNode))
        return TKind::Documents;
    return TKind::Other;
}

uint16_t TWOM_PublicationNode::ClassNumber() const
{
    // Node classes of the system side have no number: no publication names them.
    try {
        return TW_ClassRegistry::Current().GetBorlexClassGUID(FNode->ClassType());
    } catch (const std::exception&) {
        return 0;
    }
}

QString TWOM_PublicationNode::Caption() const
{
    return FNode->GetUserClassName();
}

bool TWOM_PublicationNode::Publication_CanSendData()
{
    return FNode->Publication_CanSendData();
}

bool TWOM_PublicationNode::Publication_CanMesExport()
{
    return FNode->Publication_CanMesExport();
}

bool TWOM_PublicationNode::Publication_CanSEPExport()
{
    return FNode->Publication_CanSEPExport();
}

bool TWOM_PublicationNode::Publication_CanKABExport()
{
    return FNode->Publication_CanKABExport();
}

bool TWOM_PublicationNode::Publication_CanSHPExport()
{
    return FNode->Publication_CanSHPExport();
}

bool TWOM_PublicationNode::Publication_CanXMLExport()
{
    return FNode->Publication_CanXMLExport();
}

bool TWOM_PublicationNode::Publication_CanAGSExport()
{
    return FNode->Publication_CanAGSExport();
}

bool TWOM_PublicationNode::Publication_CanUnzipDataSequences()
{
    return FNode->Publication_CanUnzipDataSequences();
}

bool TWOM_PublicationNode::Publication_CanGMSExport()
{
    return FNode->Publication_CanGMSExport();
}

bool TWOM_PublicationNode::Publication_CanGroundDescriptionsExport()
{
    return FNode->Publication_CanGroundDescriptionsExport();
}

bool TWOM_PublicationNode::Publication_CanCreateDatabaseReport()
{
    return FNode->Publication_CanCreateDatabaseReport();
}

bool TWOM_PublicationNode::IsHiddenQueryMethod(int32_t methodVUID) const
{
    return FNode->IsHiddenQueryMethod(methodVUID);
}

bool TWOM_PublicationNode::IsHiddenByUserRights(int32_t methodVUID) const
{
    const TPJO_Database* physical = FNode->GetWDODatabase();
    return physical && physical->IsOpen() && physical->USERRIGHTS_IsHiddenMethod(methodVUID);
}

QString TWOM_PublicationNode::PRJ_ID() const
{
    return FNode->PRJ_ID();
}

int32_t TWOM_PublicationNode::LOC_ID() const
{
    return FNode->LOC_ID();
}

QString TWOM_PublicationNode::INV_ID() const
{
    return FNode->INV_ID();
}

TWClass_Database* TWOM_PublicationNode::Database() const
{
    return FNode->GetDatabase();
}

TWClass_WQQuery* TWOM_PublicationNode::ExecutedQuery()
{
    return FNode->ExecutedObjectQueryNeeded();
}

bool TWOM_PublicationNode::PrepareObjectQuery(TWClass_WQQuery& query)
{
    return FNode->PrepareObjectQuery(query);
}

void TWOM_PublicationNode::MESExport_GetDataTypesList(QStringList& dataTypes)
{
    FNode->MESExport_GetDataTypesList(dataTypes);
}

bool TWOM_PublicationNode::GetADCIds(QStringList& ids, bool graphicsOnly)
{
    return FNode->GetADCIds(&ids, graphicsOnly);
}
