/*
 * Answers questions about a tree node from plain public fields, so a test can drive code written
 * against IBorlexPublicationNode without a real tree. The overrides read the fields at the moment
 * of the call, so a change made between two calls shows in the next answer. Nothing keeps the
 * fields consistent with each other; the test sets a combination that makes sense.
 */
#pragma once

#include "export/publications/IBorlexPublicationNode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <set>

// A node of the databases tree as the publication methods see it, answering every question from
// its fields: which methods it offers, what it hides, its ids, database and query.
class TFakePublicationNode : public IBorlexPublicationNode
{
public:
    TKind NodeKind = TKind::ObjectQuery;
    uint16_t NodeClassNumber = 0;
    QString NodeCaption = QStringLiteral("Node");
    bool SendData = false, Mes = false, SEP = false, KAB = false, SHP = false, XML = false, AGS = false,
         Unzip = false, GMS = false, Ground = false, Report = false;
    // Hidden method numbers; both sets start empty, so a new node hides nothing.
    std::set<int32_t> HiddenByQuery;
    std::set<int32_t> HiddenByRights;
    // PRJ_ID and LOC_ID are cut from this text: "DEMO010012S01" gives "DEMO01" and 12. When the
    // four characters after the sixth are missing or not a number, LOC_ID is 0.
    QString InvID;
    // Neither pointer is owned; what they point to must outlive the node's use.
    TWClass_Database* NodeDatabase = nullptr;
    TWClass_WQQuery* NodeQuery = nullptr;
    QStringList DataTypes;
    // The node's archive documents; the graphics among them.
    QStringList DocumentIDs;
    // Kept apart from DocumentIDs, so a graphic has to be entered in both lists.
    QStringList GraphicIDs;

    TKind Kind() const override { return NodeKind; }
    uint16_t ClassNumber() const override { return NodeClassNumber; }
    QString Caption() const override { return NodeCaption; }
    bool Publication_CanSendData() override { return SendData; }
    bool Publication_CanMesExport() override { return Mes; }
    bool Publication_CanSEPExport() override { return SEP; }
    bool Publication_CanKABExport() override { return KAB; }
    bool Publication_CanSHPExport() override { return SHP; }
    bool Publication_CanXMLExport() override { return XML; }
    bool Publication_CanAGSExport() override { return AGS; }
    bool Publication_CanUnzipDataSequences() override { return Unzip; }
    bool Publication_CanGMSExport() override { return GMS; }
    bool Publication_CanGroundDescriptionsExport() override { return Ground; }
    bool Publication_CanCreateDatabaseReport() override { return Report; }
    bool IsHiddenQueryMethod(int32_t vuid) const override { return HiddenByQuery.count(vuid) > 0; }
    bool IsHiddenByUserRights(int32_t vuid) const override { return HiddenByRights.count(vuid) > 0; }
    QString PRJ_ID() const override { return InvID.left(6); }
    int32_t LOC_ID() const override { return InvID.mid(6, 4).toInt(); }
    QString INV_ID() const override { return InvID; }
    TWClass_Database* Database() const override { return NodeDatabase; }
    TWClass_WQQuery* ExecutedQuery() override { return NodeQuery; }
    // Refuses and leaves the query untouched, whatever NodeQuery holds.
    bool PrepareObjectQuery(TWClass_WQQuery& /*query*/) override { return false; }
    void MESExport_GetDataTypesList(QStringList& dataTypes) override { dataTypes.append(DataTypes); }
    bool GetADCIds(QStringList& ids, bool graphicsOnly) override
    {
        // The ids are appended to what the caller has already collected. The result tells whether
        // this node added some, not whether the list is filled.
        const QStringList& mine = graphicsOnly ? GraphicIDs : DocumentIDs;
        ids.append(mine);
        return !mine.isEmpty();
    }
};
