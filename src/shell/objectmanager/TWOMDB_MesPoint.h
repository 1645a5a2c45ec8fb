#pragma once

#include "shell/objectmanager/TWOMDB_ResultObjectNodeBase.h"

#include <QString>

#include <cstdint>

class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWOMDB_MesQuery;

// One measuring point of a measurement-query result: a borehole, well, gauge or sample point named
// by its 16-character investigation id. Its image shows whether it has measurement data and
// documents.
class TWOMDB_MesPoint : public TWOMDB_ResultObjectNodeBase
{
    BORLEX_CLASS(TWOMDB_MesPoint)

    // Double click: the measurement editor.
    void InitRuntimeFields() override;
    int32_t ClassImageIndex() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    TWClass_ProjectParams* GetProjectParams() const override;
    QString PRJ_ID() const override;
    int32_t LOC_ID() const override;
    QString INV_ID() const override;
    TPJO_PrjDefObj* GetObjectPrjDef() const override;
    QString GetQueryTemplateObjectID() const override;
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
    bool Publication_CanMesExport() override { return DatabaseHasMesDataTypes(); }

    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const override;
    // The details sets follow what the database reports now.
    void CheckDetailsMeasurements();
    void CheckDetailsDocuments();
    TWOMDB_MesQuery* QueryNode() const;
};
