#include "shell/objectmanager/TWOMDB_MesSelection.h"

#include "querymodel/TW_PreSelection.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"

BORLEX_CLASS_IMPL(TWOMDB_MesSelection, TWOM_Elementar)

void TWOMDB_MesSelection::InitRuntimeFields()
{
    TWOM_Elementar::InitRuntimeFields();
    PSelection = nullptr;
    DefaultMethod = CWT_MESEditor;
}

QString TWOMDB_MesSelection::GetUserClassName() const
{
    return PSelection ? PSelection->SelectionName() : QString();
}

TWOMDB_MesQuery* TWOMDB_MesSelection::QueryNode() const
{
    return dynamic_cast<TWOMDB_MesQuery*>(ParentKnoten());
}

TPJO_PrjDefObj* TWOMDB_MesSelection::GetObjectPrjDef() const
{
    const TWOMDB_MesQuery* queryNode = QueryNode();
    return queryNode ? queryNode->GetObjectPrjDef() : nullptr;
}

void TWOMDB_MesSelection::GetMethodList()
{
    TWOMDB_MesQuery* queryNode = QueryNode();
    if (queryNode && queryNode->CanModifyQuery()) {
        AddIconMethod(CWT_EditSelection, MI_EditSelection, 7228);
        AddIconMethod(CWT_DuplSelection, MI_DuplSelection, 7231);
        AddIconMethod(CWT_DelSelection, MI_DelSelection, 7230);
    }
    AddIconMethod(CWT_MESEditor, MI_MesEdit, 6210);
    AddIconMethod(CWT_Publication, MI_Publication, 2277);
}

void TWOMDB_MesSelection::DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info,
                                               TNodeInvTypeCollection collection)
{
    if (TWOMDB_MesQuery* queryNode = QueryNode())
        queryNode->DataEdit_GetNodeInfo(info, collection);
}

void TWOMDB_MesSelection::MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                                               QStringList& invIDNames, TWClass_Selectors*& selectors)
{
    selectors = nullptr;
    if (TWOMDB_MesQuery* queryNode = QueryNode()) {
        TWClass_Selectors* none = nullptr;
        queryNode->MESEdit_GetInvIDList(invType, invIDs, invIDNames, none);
    }
    selectors = PSelection ? PSelection->Selectors() : nullptr;
}

void TWOMDB_MesSelection::MESExport_GetDataTypesList(QStringList& dataTypes)
{
    if (TWOMDB_MesQuery* queryNode = QueryNode())
        queryNode->MESExport_GetDataTypesList(dataTypes);
}
