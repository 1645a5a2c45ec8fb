#pragma once

#include "export/publications/IBorlexPublicationNode.h"

class TWOM_Elementar;

// A node of the databases tree as the publication methods see it. It holds the node without
// owning it; the method list that uses it goes before the node.
class TWOM_PublicationNode : public IBorlexPublicationNode
{
public:
    explicit TWOM_PublicationNode(TWOM_Elementar& node) : FNode(&node) {}

    TWOM_Elementar& Node() const { return *FNode; }

    TKind Kind() const override;
    uint16_t ClassNumber() const override;
    QString Caption() const override;

    bool Publication_CanSendData() override;
    bool Publication_CanMesExport() override;
    bool Publication_CanSEPExport() override;
    bool Publication_CanKABExport() override;
    bool Publication_CanSHPExport() override;
    bool Publication_CanXMLExport() override;
    bool Publication_CanAGSExport() override;
    bool Publication_CanUnzipDataSequences() override;
    bool Publication_CanGMSExport() override;
    bool Publication_CanGroundDescriptionsExport() override;
    bool Publication_CanCreateDatabaseReport() override;
    bool IsHiddenQueryMethod(int32_t methodVUID) const override;
    bool IsHiddenByUserRights(int32_t methodVUID) const override;

    QString PRJ_ID() const override;
    int32_t LOC_ID() const override;
    QString INV_ID() const override;
    TWClass_Database* Database() const override;
    TWClass_WQQuery* ExecutedQuery() override;
    bool PrepareObjectQuery(TWClass_WQQuery& query) override;
    void MESExport_GetDataTypesList(QStringList& dataTypes) override;
    bool GetADCIds(QStringList& ids, bool graphicsOnly) override;

private:
    TWOM_Elementar* FNode;
};
