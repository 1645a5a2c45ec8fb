// Copying the documents of a database, a project or an object into another database, project or
// object, with their folder trees and aliases.

#include "database/model/TW_Database.h"

#include "database/model/documents/TDatabaseDocumentState.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentLink.h"
#include "documents/TW_DocumentLinks.h"
#include "documents/TW_DocumentLinksChangeInfo.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace TWDatabaseDocumentCopyDetail {

// A document copied in this run: where it came from, its new id and the folder node waiting for
// that id.
struct TCopiedDocument
{
    QString SourcePRJID;
    QString SourceINVID;
    int32_t OldID = 0;
    int32_t NewID = 0;
    QString Path;
};

// The destination learns the document's description type, with its table, from the source.
void PrepareDescriptionType(TPJO_Database& source, TPJO_Database& target, const QString& descriptor)
{
    if (descriptor.isEmpty() || target.DatabaseOTD()->FindObjectType(descriptor) ||
        !source.DatabaseOTD()->FindObjectType(descriptor))
        return;
    target.LOCTYPE_Register(descriptor, source.DatabaseOTD(), {}, {},
                            TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries);
    target.TABLES_CheckObjectTypeADCTables(descriptor);
}

} // namespace TWDatabaseDocumentCopyDetail

using namespace TWDatabaseDocumentCopyDetail;

int32_t TWClass_Database::DOCUMENTS_ReadLinks(const QString& projectID, int32_t objectID,
                                              TWClass_DocumentLinks& links)
{
    TPJO_Database& database = *WDODatabase();
    QString condition;
    if (projectID.isEmpty())
        condition = u"INVID = "_s + database.QuotedValue(QString::fromUtf16(ADCDatabaseOwnerID));
    else if (objectID == -1)
        condition = database.GetSQLPrjID(projectID) + u" AND "_s + u"("_s + u"INVID"_s + u" = "_s +
                    database.QuotedValue(QString::fromUtf16(ADCProjectOwnerID)) + u")"_s;
    else
        condition = u"INVID LIKE "_s + database.GetSQLINVIDJoker(projectID, objectID);
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCLINK"_s);
    if (!table)
        return 0;
    database.ReadUnstructuredTableData(database.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s), u"*"_s, condition,
                                       u"ADC_ID"_s, false, *table, {});
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record& row = *table->GetRecord(i);
        TWClass_DocumentLink* link = links.AddLink();
        link->SetADC_ID(row.GetValueInt(0));
        link->SetADC_PRJID(row.GetValue(1));
        link->SetADC_INVID(row.GetValue(2));
    }
    return table->RecordCount();
}

void TWClass_Database::DOCUMENTS_ReadADCDataOfLinks(TWClass_Table& dataTable,
                                                    const TWClass_DocumentLinks& links)
{
    QList<int32_t> ids;
    for (qsizetype i = 0; i < links.Count(); ++i)
        ids.append(links.Link(i)->ADC_ID());
    DOCUMENTS_ReadADCData(dataTable, ids);
}

void TWClass_Database::DOCUMENTS_ReadDocumentsOfScope(const QString& projectID, int32_t objectID,
                                                      bool withItems,
                                                      TWClass_DocumentsOfObjects& documentSets,
                                                      TWClass_Table& dataTable, TWClass_DocumentLinks& links)
{
    DOCUMENTS_ReadLinks(projectID, objectID, links);
    DOCUMENTS_ReadADCDataOfLinks(dataTable, links);
    for (qsizetype i = 0; i < links.Count(); ++i) {
        const TWClass_DocumentLink* link = links.Link(i);
        TWClass_DocumentsOfObject* documents =
            documentSets.AddDistinctADCObjects(link->ADC_PRJID(), link->ADC_INVID());
        if (!documents)
            continue;
        documents->LinkType = ADCOwnerLevel(link->ADC_INVID());
        DOCUMENTS_HandleStructure(tecmd_select, *documents);
        if (withItems)
            DOCUMENTS_ReadObjectDocumentItems(*documents);
    }
}

void TWClass_Database::DOCUMENTS_CopyADCs(TWClass_Database& destination, const QString& sourceProjectID,
                                          int32_t copyOptions, int32_t destinationObjectID,
                                          int32_t sourceObjectID, const QString& destinationProjectID)
{
    TPJO_Database& database = *WDODatabase();
    const TProgressActionScope progress(2968, 0, true);
    std::unique_ptr<TWClass_Table> dataTable = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    if (!dataTable)
        return;
    const bool synchronize = copyOptions & 1;
    const bool update = copyOptions & 2;
    const bool copyNew = copyOptions & 4;
    const bool sameDatabase = &destination == this;

    auto changeInfo = TW_Borlex::CreateRoot<TWClass_DocumentLinksChangeInfo>();
    changeInfo->SetDstDatabasename(destination.DatabaseName());
    changeInfo->SetSrcProjectID(sourceProjectID);
    changeInfo->SetDstProjectID(destinationProjectID);
    changeInfo->SetSrcObjectID(sourceObjectID);
    changeInfo->SetDstObjectID(destinationObjectID);
    auto sourceSets = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
    auto sourceLinks = TW_Borlex::CreateRoot<TWClass_DocumentLinks>();
    DOCUMENTS_ReadDocumentsOfScope(sourceProjectID, sourceObjectID, false, *sourceSets, *dataTable,
                                   *sourceLinks);

    destination.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    auto destinationSets = TW_Borlex::CreateRoot<TWClass_DocumentsOfObjects>();
    if (synchronize) {
        std::unique_ptr<TWClass_Table> destinationData =
            destination.WDODatabase()->CreateTableFromDatabaseStr(u"ADCDATA"_s);
        auto destinationLinks = TW_Borlex::CreateRoot<TWClass_DocumentLinks>();
        destination.DOCUMENTS_ReadDocumentsOfScope(destinationProjectID, destinationObjectID, true,
                                                   *destinationSets, *destinationData, *destinationLinks);
    }
    const auto destinationKeys = [&](const QString& projectID, const QString& ownerID) {
        auto moved = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        moved->PRJID = projectID;
        moved->INVID = ownerID;
        if (!destinationProjectID.isEmpty())
            moved->ChangeADCLink(destinationProjectID, destinationObjectID);
        return std::make_pair(moved->PRJID, moved->INVID);
    };

    const auto guidField =
        static_cast<int32_t>(dataTable->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s));
    std::vector<TCopiedDocument> copied;
    bool anyChange = false;
    // One document into the destination: its description and content from here, its keys moved.
    const auto copyDocument = [&](TWClass_DocumentItem& item) {
        DOCUMENTS_LoadDocumentDescription(item);
        if (item.StoredInDB())
            DOCUMENTS_ReadDocumentData(item, false);
        if (!destinationProjectID.isEmpty())
            item.ChangeADCLink(destinationProjectID, destinationObjectID);
        PrepareDescriptionType(database, *destination.WDODatabase(), item.ADC_DESC());
        const int32_t oldID = item.ADC_ID();
        destination.DOCUMENTS_AddDocument(item, item.StoredInDB());
        item.UnLoadData();
        changeInfo->AddIDChange(oldID, item.ADC_ID());
        return item.ADC_ID();
    };

    for (int32_t r = 0; r < dataTable->RecordCount(); ++r) {
        if (UserAbortRequested())
            break;
        const TWClass_Record& row = *dataTable->GetRecord(r);
        const TWClass_DocumentLink* link = sourceLinks->FindLink(row.GetValueInt(0));
        if (!link || row.GetValue(1).isEmpty())
            continue;
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        DOCUMENTS_DocumentItemFromRecord(*item, row, guidField, link->ADC_INVID(), link->ADC_PRJID());
        ProgressAction_SetActionTxtInc(item->ADC_NAME());
        // Inside one database a copy is a new document with an identity of its own.
        if (sameDatabase)
            item->SetADC_GUID(QString());
        TCopiedDocument entry{link->ADC_PRJID(), link->ADC_INVID(), item->ADC_ID(), 0, QString()};
        if (!synchronize) {
            entry.NewID = copyDocument(*item);
            copied.push_back(entry);
            anyChange = true;
            continue;
        }
        TWClass_DocumentsOfObject* sourceSet =
            sourceSets->FindADCObjects(link->ADC_PRJID(), link->ADC_INVID());
        const auto [dstPRJ, dstINV] = destinationKeys(link->ADC_PRJID(), link->ADC_INVID());
        TWClass_DocumentsOfObject* destinationSet = destinationSets->FindADCObjects(dstPRJ, dstINV);
        entry.Path = sourceSet ? sourceSet->GetFullDocumentPath(item->ADC_ID()) : QString();
        bool newer = false;
        int32_t destinationID = -1;
        if (sourceSet && destinationSet &&
            destinationSet->HasDocument(entry.Path, *item, false, newer, destinationID)) {
            if (newer && update) {
                DOCUMENTS_LoadDocumentDescription(*item);
                DOCUMENTS_ReadDocumentData(*item, true);
                const QByteArray content = item->ADC_DATA ? item->ADC_DATA->Data() : QByteArray();
                item->SetADC_ID(destinationID);
                item->UnLoadData();
                destination.DOCUMENTS_UpdateDocumentData(*item, content, item->ADC_DATETIME());
                destination.DOCUMENTS_HandleDescription(tecmd_update, *item);
                anyChange = true;
            }
            continue;
        }
        if (!copyNew)
            continue;
        entry.NewID = copyDocument(*item);
        anyChange = true;
        if (destinationSet && !destinationSet->DocumentStructure()->NewDocTree) {
            TWClass_DocumentStructureNode* folder = destinationSet->AddFullDocumentPath(entry.Path);
            destinationSet->DocumentStructure()->AddDocument(folder, entry.NewID);
            entry.Path = QString(); // placed
        }
        copied.push_back(entry);
    }

    if (anyChange) {
        bool anyNew = false;
        for (qsizetype i = 0; i < sourceSets->Count(); ++i) {
            TWClass_DocumentsOfObject* sourceSet = sourceSets->Set(i);
            const auto [dstPRJ, dstINV] = destinationKeys(sourceSet->PRJID, sourceSet->INVID);
            TWClass_DocumentsOfObject* existing =
                synchronize ? destinationSets->FindADCObjects(dstPRJ, dstINV) : nullptr;
            if (existing && !existing->DocumentStructure()->NewDocTree)
                continue;
            // The destination owner's tree: read first, so that a stored tree is never doubled.
            auto target = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
            target->PRJID = dstPRJ;
            target->INVID = dstINV;
            target->LinkType = sourceSet->LinkType;
            destination.DOCUMENTS_HandleStructure(tecmd_select, *target);
            if (target->DocumentStructure()->NewDocTree) {
                target->DocumentStructure()->AssignClass(sourceSet->DocumentStructure());
                target->DocumentStructure()->ChangeInternalDocumentLinks(*changeInfo);
                target->DocumentStructure()->NewDocTree = true;
                destination.DOCUMENTS_HandleStructure(tecmd_insert, *target);
                continue;
            }
            // A stored tree of the destination keeps its folders; the copies join it.
            for (const TCopiedDocument& document : copied) {
                if (document.SourcePRJID != sourceSet->PRJID || document.SourceINVID != sourceSet->INVID)
                    continue;
                const QString path = sourceSet->GetFullDocumentPath(document.OldID);
                target->DocumentStructure()->AddDocument(target->AddFullDocumentPath(path), document.NewID);
                anyNew = true;
            }
            destination.DOCUMENTS_HandleStructure(tecmd_update, *target);
        }
        if (synchronize) {
            for (const TCopiedDocument& document : copied)
                anyNew = anyNew || document.Path.isEmpty();
            for (qsizetype i = 0; anyNew && i < destinationSets->Count(); ++i) {
                TWClass_DocumentsOfObject* destinationSet = destinationSets->Set(i);
                if (!destinationSet->DocumentStructure()->NewDocTree)
                    destination.DOCUMENTS_HandleStructure(tecmd_update, *destinationSet);
            }
        }
    }
    destination.DOCUMENTS_AddAliasNames(DOCUMENTS_AliasNames());
}

void TWClass_Database::DOCUMENTS_PrepareCopyADCs(TWClass_Database& destination,
                                                 const QString& sourceProjectID, int32_t sourceObjectID)
{
    destination.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> dataTable = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    if (!dataTable)
        return;
    auto links = TW_Borlex::CreateRoot<TWClass_DocumentLinks>();
    DOCUMENTS_ReadLinks(sourceProjectID, sourceObjectID, *links);
    DOCUMENTS_ReadADCDataOfLinks(*dataTable, *links);
    const auto guidField =
        static_cast<int32_t>(dataTable->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s));
    for (int32_t r = 0; r < dataTable->RecordCount(); ++r) {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        DOCUMENTS_DocumentItemFromRecord(*item, *dataTable->GetRecord(r), guidField, QString(), QString());
        PrepareDescriptionType(database, *destination.WDODatabase(), item->ADC_DESC());
    }
}

void TWClass_Database::DOCUMENTS_CopyDataBaseADCs(TWClass_Database& destination)
{
    if (!WDODatabase()->HasADCTabs || !destination.DOCUMENTS_CanUse())
        return;
    DOCUMENTS_CopyADCs(destination, QString(), 0, -1, -1, QString());
}
