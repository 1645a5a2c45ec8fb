#pragma once

#include "shell/objectmanager/TWOM_Elementar.h"

#include <QString>

#include <cstdint>

class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWOMDB_MesQuery;

// One measuring point of a measurement-query result: a borehole, well, gauge or sample point named
// by its 16-character investigation id. Its image shows whether it has measurement data and
// documents.
class TWOMDB_MesPoint : public TWOM_Elementar
{
    BORLEX_CLASS(TWOMDB_MesPoint)

    // Double click: the measurement editor.
    void InitRuntimeFields() override;
    int32_t ClassImageIndex() const override;
    QString GetUserClassName() const override;
    // Children may be opened (the query's configuration) and there is something below: stored
    // queries of the measuring-point level, or documents.
    bool TreeViewUI_NodeHasChildren() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    bool CanDragDrop(TWOMDragDropDest /*destination*/) const override { return true; }
    bool IsHiddenQueryMethod(int32_t methodVUID) const override;
    void GetMethodList() override;
    TWClass_ProjectParams* GetProjectParams() const override;
    QString PRJ_ID() const override;
    int32_t LOC_ID() const override;
    QString INV_ID() const override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override;
    QString GetQueryTemplateObjectID() const override;
    TWClass_WQResultObject* GetQueryResultObject() const override { return PWQ_TWObject; }
    void ObjectNameChanged(TW_Borlex* borlexObject) override;
    int32_t PluginNodeID() const override { return 7; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    QString GetPluginObjects() override;
    void AddPluginExecuteArgs(TWOMPluginArgs& args) override;

    // ---- Documents
    bool GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                        TADC_TreeEntryType& linkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override;
    void RefreshDocuments() override;

    // ---- Measurement editor
    void DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info, TNodeInvTypeCollection collection) override;
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                              QStringList& invIDNames, TWClass_Selectors*& selectors) override;
    void MESImport_GetInvIDList(QStringList& invIDNames) override;
    void MESExport_GetDataTypesList(QStringList& dataTypes) override;

    bool AllowChilds = false;
    bool HasNodeQueries = false;
    // Not owned: the query and its result object belong to the query node's definition.
    TWClass_WQQuery* PWQ_TWQuery = nullptr;
    TWClass_WQResultObject* PWQ_TWObject = nullptr;

    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const;
    // The details sets follow what the database reports now.
    void CheckDetailsMeasurements();
    void CheckDetailsDocuments();
    TWOMDB_MesQuery* QueryNode() const;
};
