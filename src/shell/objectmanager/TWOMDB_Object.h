#pragma once

#include "shell/objectmanager/TWOMDB_ResultObjectNodeBase.h"

#include <QString>

#include <cstdint>

class TWClass_WQQuery;
class TWClass_WQResultObject;
class TWOMDB_ObjectQuery;

// One object (borehole, well, outcrop ...) of a query result. It keeps the result object with its
// project id and object id and never loads the object itself.
class TWOMDB_Object : public TWOMDB_ResultObjectNodeBase
{
    BORLEX_CLASS(TWOMDB_Object)

    // Double click: the object editor.
    void InitRuntimeFields() override;
    // By measurement data and documents of the object.
    int32_t ClassImageIndex() const override;
    // The object type's display name; "..." without one.
    QString GetDetails() const override;
    void TreeViewUI_AddChildsOnExpand() override;
    void GetMethodList() override;
    bool Publication_CanSendData() const override { return !IsHiddenMethod(CWT_SendData); }
    bool Publication_CanXMLExport() override { return true; }
    TWClass_ProjectParams* GetProjectParams() const override;
    QString PRJ_ID() const override { return PrivPRJID; }
    int32_t LOC_ID() const override { return PrivLOCID; }
    QString INV_ID() const override { return ObjectINVID(); }
    TPJO_PrjDefObj* GetObjectPrjDef() const override;
    QString GetQueryTemplateObjectID() const override;
    bool PrepareObjectQuery(TWClass_WQQuery& query) override;
    void ObjectNameChanged(TW_Borlex* borlexObject) override;
    int32_t PluginNodeID() const override { return 6; }
    bool PluginEnable(const TW3_PluginReferenz& plugin, const TW3_PluginNodeDesc& nodeDesc) const override;
    QString GetPluginObjects() override;
    void AddPluginExecuteArgs(TWOMPluginArgs& args) override;
    void AddBorlexObjectPath(TWClass_BorlexObjectPath& path) override;

    // ---- Documents
    bool GetADCLinkInfo(QString& projectID, QString& invid, bool& readOnly,
                        TADC_TreeEntryType& linkObjType) override;
    TADCObjectNode GetADCLinkObjType() const override { return adcn_Location; }
    void RefreshDocuments() override;

    // ---- Measurement editor
    void DataEdit_GetNodeInfo(TWClass_DataEditNodeInfo& info, TNodeInvTypeCollection collection) override;
    void MESEdit_GetInvIDList(const TWClass_MESEditInvType& invType, QStringList& invIDs,
                              QStringList& invIDNames, TWClass_Selectors*& selectors) override;

    QString PrivPRJID;
    int32_t PrivLOCID = 0;
    bool JustCreatedLoc = false;

    bool ObjectDetailsMeasurements() const;
    bool ObjectDetailsDocuments() const override;
    void CheckDetailsMeasurements();
    // The document details follow whether the documents node holds a document.
    void CheckDetailsDocuments();
    // The investigation id names the object itself (number part 0).
    bool IsADCINVID(const QString& invid) const;
    bool CanDuplicateLoc() const;
    // Selects the query node above; true when the open windows let the selection change.
    bool TrySelectQueryNode();
    TWOMDB_ObjectQuery* QueryNode() const;

private:
    // The object type code of the registry item; empty without one.
    QString ObjectTypeCode() const { return ObjectTypeDecriptor(); }
};
