// The stored documents of a registered database: writing the data, link and description rows and
// the content, reading items and folder trees, deleting and moving documents.

#include "database/model/TW_Database.h"

#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/model/documents/TDatabaseDocumentState.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/TW_DocumentsOfObjects.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::StringLiterals;

namespace TWDatabaseDocumentsDetail {

// Columns of a data row (structure ADCDATA).
enum : int32_t
{
    // The values are positions in a row, so they must follow the field order of the ADCDATA
    // structure. BORLEXGUID has no constant here; its position is looked up by name, because a
    // structure may lack it.
    adcID = 0,
    adcTYPE = 1,
    adcDESC = 2,
    adcOPT = 3,
    adcNAME = 4,
    adcFILE = 5,
    adcDATE = 6,
    adcTIME = 7,
    adcSIZE = 8,
};

QString DataTable(const TPJO_Database& database)
{
    return database.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s);
}

QString LinkTable(const TPJO_Database& database)
{
    return database.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s);
}

QString StructureTable(const TPJO_Database& database)
{
    return database.WDO_GetPrefixTabName(u"ADC_ADCSTRUC"_s);
}

// "(ADC_ID = 12)".
QString IDCondition(int32_t documentID)
{
    return u"(ADC_ID = "_s + QString::number(documentID) + u')';
}

// The owner's condition of the structure and link tables.
QString OwnerCondition(const TPJO_Database& database, const QString& projectID, const QString& invid)
{
    return u"(PRJ_ID = "_s + database.QuotedValue(projectID) + u")"_s + u" AND "_s + u"("_s + u"INVID"_s +
           u" = "_s + database.QuotedValue(invid) + u")"_s;
}

// The largest content a packed document may unpack to. The type's size limit is checked against
// the packed bytes when the document is stored, so it cannot cap what is read back.
int64_t ContentLimit(TWClass_Database& database)
{
    return database.DOCUMENTS_GetObjectTypeDefs().MaxDocumentUnpackBytes();
}

} // namespace TWDatabaseDocumentsDetail

using namespace TWDatabaseDocumentsDetail;

// ---- Writing -----------------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_PrepareTablesForAdding(const QString& descriptionType)
{
    TPJO_Database& database = *WDODatabase();
    // The right to write documents is checked before any table is created or extended.
    database.USERRIGHTS_CheckWrite(dbw_Documents);
    if (!database.HasADCTabs)
        DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    // An empty or unknown description type is no error here. DOCUMENTS_HandleDescription applies
    // the same test and then writes no description row.
    if (!descriptionType.isEmpty() && database.DatabaseOTD()->FindObjectType(descriptionType))
        database.TABLES_CheckObjectTypeADCTables(descriptionType);
}

// Stores a new document under a fresh ID. With addData the content goes into the database, and
// ADC_SIZE must already hold its size in bytes, because DOCUMENTS_WriteDocumentData compares the
// two. Without addData the row keeps the file name and a size of 0.
void TWClass_Database::DOCUMENTS_AddDocument(TWClass_DocumentItem& item, bool addData)
{
    TPJO_Database& database = *WDODatabase();
    DOCUMENTS_PrepareTablesForAdding(item.ADC_DESC());
    const QString table = DataTable(database);
    // The ID is set on the item before anything is written, since the data, link and description
    // rows all take it from there.
    item.SetADC_ID(database.GetFreeID(table, u"ADC_ID"_s, QString(), LastDocumentID));
    try {
        // The data row has to come first: the content is written into an existing row that is
        // found by its ADC_ID.
        database.WDO_RunInTransaction([&] {
            DOCUMENTS_HandleDocumentData(tecmd_insert, item, addData);
            if (addData)
                DOCUMENTS_WriteDocumentData(item);
            DOCUMENTS_HandleLink(tecmd_insert, item);
            DOCUMENTS_HandleDescription(tecmd_insert, item);
        });
    } catch (...) {
        // Without a transaction of the database the data row is taken back here.
        try {
            // An error during this clean-up is swallowed, so the caller gets the exception that
            // stopped the insert.
            database.DeleteTableData(table, IDCondition(item.ADC_ID()));
        } catch (const std::exception&) {
        }
        throw;
    }
}

// Builds one ADCDATA row from the item and runs the action on it, with ADC_ID as the key. A delete
// needs no more than the ID; insert and update fill the other columns too.
void TWClass_Database::DOCUMENTS_HandleDocumentData(TExeCmdAction action, TWClass_DocumentItem& item,
                                                    bool addData)
{
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    if (!table)
        return;
    TWClass_Record& row = *table->AppendRecord();
    row.SetValueInt(adcID, item.ADC_ID());
    if (action != tecmd_delete) {
        row.SetValue(adcTYPE, item.ADC_TYPE());
        row.SetValue(adcDESC, item.ADC_DESC());
        row.SetValueInt(adcOPT, item.ADC_OPT());
        row.SetValue(adcNAME, item.ADC_NAME());
        // A date of 0 means that the document has none; both columns are then left unset instead
        // of receiving the text of day zero.
        if (item.ADC_DATETIME() != 0) {
            row.SetValue(adcDATE, Ext_DateToStrDMY(item.ADC_DATETIME()));
            row.SetValue(adcTIME, Ext_TimeToStrHM(item.ADC_DATETIME()));
        }
        // Here addData tells where the content lives: in the database, with its size in the row,
        // or in a linked file, with the file name in the row and 0 as the size.
        if (addData) {
            row.SetValueInt(adcSIZE, item.ADC_SIZE());
        } else {
            row.SetValueInt(adcSIZE, 0);
            row.SetValue(adcFILE, item.ADC_FILE());
        }
        const qsizetype guidField = table->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s);
        if (guidField >= 0) {
            // A missing GUID is made once and put into the item as well, so a later update of the
            // same item writes the same GUID again.
            if (item.ADC_GUID().isEmpty())
                item.SetADC_GUID(Ext_NewGUIDString());
            row.SetValue(guidField, item.ADC_GUID());
        }
    }
    database.IDCMD_RecordActionExecute(action, &row, DataTable(database), u"ADC_ID"_s,
                                       *table->TableStructure()->FieldDefs(), -1, false);
}

// Writes the content into the existing data row and reads it back as proof that it arrived. A
// content of 0 bytes does not pass, because DOCUMENTS_ReadDocumentData treats an empty result as
// an error.
void TWClass_Database::DOCUMENTS_WriteDocumentData(TWClass_DocumentItem& item)
{
    TPJO_Database& database = *WDODatabase();
    if (!database.DatabaseStructures()->TableStructureByDescriptor(u"ADCDATA"_s))
        return;
    try {
        if (!item.ADC_DATA)
            item.ADC_DATA = std::make_unique<TBorlexStream>();
        database.WDO_PutBlobData(database.WDO_GetOwnerTabName(DataTable(database)), u"ADC_DATA"_s,
                                 IDCondition(item.ADC_ID()), brlxft_Blob, *item.ADC_DATA);
        // The read below drops the item's content before it fetches the stored one, so the bytes
        // are kept here for the case that it fails.
        const QByteArray written = item.ADC_DATA->Data();
        try {
            // Read without unpacking, because ADC_SIZE counts the bytes as stored. With ADC_SIZE
            // 5000 and 4096 bytes coming back, the comparison fails and error 2872 is raised.
            DOCUMENTS_ReadDocumentData(item, false);
            if (item.ADC_DATA->Size() != item.ADC_SIZE())
                throw EBorlexError::CreateRes(2872);
        } catch (...) {
            // After a failed check the item holds the bytes it was asked to write, not the partial
            // result of the read.
            item.ADC_DATA = std::make_unique<TBorlexStream>(written);
            throw;
        }
    } catch (const std::exception& e) {
        // The cause is kept in the chain, and the new error names the document by its name and ID.
        RaiseChainedErrorRes(e, 2, 2873, -1, {item.ADC_NAME(), item.ADC_ID()});
    }
}

// Writes or deletes the row that ties a document to its owner. The columns are addressed by
// position: 0 is ADC_ID, 1 is PRJ_ID and 2 is INVID. A delete goes by ADC_ID alone, so the item's
// owner need not be known.
void TWClass_Database::DOCUMENTS_HandleLink(TExeCmdAction action, const TWClass_DocumentItem& item)
{
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCLINK"_s);
    if (!table)
        return;
    TWClass_Record& row = *table->AppendRecord();
    row.SetValueInt(0, item.ADC_ID());
    if (action != tecmd_delete) {
        row.SetValue(1, item.ADCLink_PRJID());
        row.SetValue(2, item.ADCLink_INVID());
        // Keeps the object details in step with the link table: the INVID now has a document.
        // Deleting a link does not take the INVID out again, since other documents may still be
        // linked to it.
        database.ObjectDetailsDocuments()->CheckAddINVID(item.ADCLink_INVID());
    }
    database.IDCMD_RecordActionExecute(action, &row, LinkTable(database), u"ADC_ID"_s,
                                       *table->TableStructure()->FieldDefs(), -1, false);
}

void TWClass_Database::DOCUMENTS_HandleDescription(TExeCmdAction action, TWClass_DocumentItem& item)
{
    TPJO_Database& database = *WDODatabase();
    // The item must carry its ADC_DESC even for a delete, because it selects the description
    // table. Without it the method returns and a description row would stay behind.
    if (item.ADC_DESC().isEmpty() || !database.DatabaseOTD()->FindObjectType(item.ADC_DESC()))
        return;
    database.TABLES_CheckObjectTypeADCTables(item.ADC_DESC());
    const TWClass_TableStructure* structure =
        DocumentDescriptionStructure(*database.DatabaseOTD(), item.ADC_DESC());
    if (!structure)
        return;
    // An item without description values still gets a row, holding its ID and, if known, its
    // depths.
    if (!item.ADC_DESCRecord)
        item.ADC_DESCRecord = TW_Borlex::CreateRoot<TWClass_Record>();
    item.ADC_DESCRecord->SetValueInt(0, item.ADC_ID());
    // Depth information overrides what the record holds in columns 2 and 3; without it those two
    // values are written as they are.
    if (item.ADC_DepthInfo) {
        item.ADC_DESCRecord->SetValueReal(2, item.ADC_DepthInfo->DepthTop);
        item.ADC_DESCRecord->SetValueReal(3, item.ADC_DepthInfo->DepthBottom);
    }
    database.IDCMD_RecordActionExecute(
        action, item.ADC_DESCRecord.get(),
        database.WDO_GetPrefixTabName(u"ADC_"_s + structure->Description()->Tab_Desc()), u"ADC_ID"_s,
        *structure->FieldDefs(), -1, false);
}

// Fills the item's description record from the table of its description type. With no type, an
// unknown type or no structure for it, the item is left as it was.
void TWClass_Database::DOCUMENTS_LoadDocumentDescription(TWClass_DocumentItem& item)
{
    TPJO_Database& database = *WDODatabase();
    if (item.ADC_DESC().isEmpty() || !database.DatabaseOTD()->FindObjectType(item.ADC_DESC()))
        return;
    const TWClass_TableStructure* structure =
        DocumentDescriptionStructure(*database.DatabaseOTD(), item.ADC_DESC());
    if (!structure)
        return;
    database.TABLES_CheckObjectTypeADCTables(item.ADC_DESC());
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The empty table takes over the structure of the description type, so the values read line up
    // with the fields that DOCUMENTS_HandleDescription writes.
    table->TableStructure()->AssignClass(structure);
    database.ReadUnstructuredTableData(
        database.WDO_GetPrefixTabName(u"ADC_"_s + structure->Description()->Tab_Desc()), u"*"_s,
        u"ADC_ID = "_s + QString::number(item.ADC_ID()), QString(), false, *table, {});
    if (!item.ADC_DESCRecord)
        item.ADC_DESCRecord = TW_Borlex::CreateRoot<TWClass_Record>();
    // ADC_ID identifies the document, so the first record is the one that counts.
    if (table->RecordCount() > 0) {
        item.ADC_DESCRecord->AssignValues(*table->GetRecord(0));
    } else {
        // A record that is used again may hold values of an earlier load. It is emptied and given
        // the ID, which leaves it ready for a later insert.
        item.ADC_DESCRecord->Clear();
        item.ADC_DESCRecord->SetValueInt(0, item.ADC_ID());
    }
}

// Stores, deletes or loads the folder tree of one owner, found by PRJ_ID and INVID. NewDocTree
// carries the state between calls: true means that the owner has no row yet, so the next save has
// to insert one.
void TWClass_Database::DOCUMENTS_HandleStructure(TExeCmdAction action, TWClass_DocumentsOfObject& documents)
{
    TPJO_Database& database = *WDODatabase();
    const QString tableName = StructureTable(database);
    const QString condition = OwnerCondition(database, documents.PRJID, documents.INVID);
    TWClass_DocumentStructure& structure = *documents.DocumentStructure();
    switch (action) {
    case tecmd_insert:
    case tecmd_update: {
        if (!database.DatabaseStructures()->TableStructureByDescriptor(u"ADCSTRUC"_s))
            return;
        TBorlexStream stream;
        // The tree is turned into bytes before the transaction starts, so an error in doing so
        // leaves the database untouched.
        structure.SaveBorlexClassToStream(stream);
        database.WDO_RunInTransaction([&] {
            // An update of a tree without a row becomes an insert. For an owner's first document,
            // the select leaves NewDocTree true, and the tecmd_update that follows creates the row
            // and then fills its blob.
            if (action == tecmd_insert || structure.NewDocTree) {
                std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCSTRUC"_s);
                TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
                // The row without its tree; the tree goes into the blob.
                fields.RemoveField(u"STRUCDEF"_s);
                TWClass_Record& row = *table->AppendRecord();
                row.SetValue(0, documents.PRJID);
                row.SetValue(1, documents.INVID);
                database.IDCMD_RecordActionExecute(tecmd_insert, &row, tableName, u"PRJ_ID"_s, fields, -1,
                                                   false);
            }
            // The blob is written by condition, so the row must exist by now, either from an
            // earlier save or from the insert just above.
            database.WDO_PutBlobData(database.WDO_GetOwnerTabName(tableName), u"STRUCDEF"_s, condition,
                                     brlxft_Blob, stream);
        });
        // Cleared after the transaction has gone through. If it throws, the flag keeps its value
        // and a new attempt inserts the row again.
        structure.NewDocTree = false;
        return;
    }
    case tecmd_delete:
        database.DeleteTableData(tableName, condition);
        return;
    case tecmd_select:
        // The tree starts out empty and new, so each early return and each error below leaves a
        // usable state.
        structure.ResetStructure();
        structure.NewDocTree = true;
        try {
            TWDO_DF_SQLCmd select;
            select.SQLCmd =
                database.WDO_CreateSimpleSelect(tableName, false, u"STRUCDEF"_s, condition, QString());
            TBorlexStream stream;
            if (!database.WDO_GetBlobData(select, stream))
                return;
            // The row exists from here on, even if its blob is empty or unreadable. The flag must
            // be false before those cases are handled, or the next save would insert a second row
            // for the owner.
            structure.NewDocTree = false;
            if (stream.Size() == 0)
                return;
            try {
                structure.LoadBorlexClassFromStream(stream);
            } catch (const std::exception&) {
                // A tree that cannot be read counts as empty; its row stays and is written over.
                structure.ResetStructure();
            }
        } catch (const std::exception&) {
            // An owner without a row has a new, empty tree.
        }
        return;
    }
}

// Replaces the content of a stored document. newContent comes unpacked and is packed here if the
// item is a packed one. The result is true if the content was stored, saved as a file or given up
// by answering No, and false if the user cancelled.
bool TWClass_Database::DOCUMENTS_UpdateDocumentData(TWClass_DocumentItem& item, const QByteArray& newContent,
                                                    double newDate)
{
    TPJO_Database& database = *WDODatabase();
    database.USERRIGHTS_CheckWrite(dbw_Documents);
    TBorlexStream stored(newContent);
    // Packing comes before the size check, because both the limit and ADC_SIZE refer to the bytes
    // that are stored.
    if (item.DataCompressed())
        ZipStreamInPlace(stored, item.GetZipName());
    // Asks what to do with a content that cannot be stored: Yes saves it as a file.
    const auto askToSave = [&](uint16_t firstText) {
        const int answer =
            MessageDialogText(LocalizedString(firstText) + u' ' + LocalizedString(2888),
                              LocalizedString(1732), {mbYes, mbNo, mbCancel}, mbYes, mtConfirmation);
        if (answer == mrYes) {
            QString fileName;
            // Cancelling the file dialog counts as cancelling the whole save.
            if (!DocumentSaveFileDialog(item.GetFileSaveFilter(), fileName))
                return false;
            // The file gets the content as it was passed in, not the packed bytes.
            TBorlexStream(newContent).SaveToFile(fileName);
            return true;
        }
        // No: the caller goes on without the content. A silent run (automation) answers 0: the
        // save is not reported as done.
        return answer == mrNo;
    };
    // The limit is in units of 1024 bytes: a limit of 500 allows 512000 bytes, and a content of
    // exactly that size still passes. The product is formed in 64 bits, as a limit of 2097152
    // would already exceed the range of int32_t.
    if (static_cast<int64_t>(DOCUMENTS_MaxDocumentSize(item.ADC_TYPE())) * 1024 < stored.Size())
        return askToSave(2887);

    const double oldDate = item.ADC_DATETIME();
    const int32_t oldSize = item.ADC_SIZE();
    // Stays null if the content was not loaded; the error branch below uses this to tell the two
    // cases apart.
    std::unique_ptr<TBorlexStream> oldContent;
    if (item.ADC_DATA)
        oldContent = std::make_unique<TBorlexStream>(item.ADC_DATA->Data());
    try {
        item.ADC_DATA = std::make_unique<TBorlexStream>(stored.Data());
        // The new size must be set before the write, which checks the bytes read back against
        // ADC_SIZE.
        item.SetADC_SIZE(static_cast<int32_t>(stored.Size()));
        item.SetADC_DATETIME(newDate);
        // Content and data row change in one transaction, so the size and date in the row belong
        // to the content beside them.
        database.WDO_RunInTransaction([&] {
            DOCUMENTS_WriteDocumentData(item);
            DOCUMENTS_HandleDocumentData(tecmd_update, item, true);
        });
        // The item still holds the packed bytes that were written. It gets the unpacked content,
        // as after a read with doUnZip, while ADC_SIZE stays at the packed size.
        if (item.DataCompressed())
            item.ADC_DATA = std::make_unique<TBorlexStream>(newContent);
        return true;
    } catch (const std::exception&) {
        if (oldContent) {
            item.ADC_DATA = std::move(oldContent);
            item.SetADC_SIZE(oldSize);
            item.SetADC_DATETIME(oldDate);
            try {
                DOCUMENTS_WriteDocumentData(item);
                DOCUMENTS_HandleDocumentData(tecmd_update, item, true);
            } catch (const std::exception&) {
            }
        } else {
            // No earlier content was in memory, so the new one is dropped; a later use has to read
            // the document from the database.
            item.UnLoadData();
            item.SetADC_SIZE(oldSize);
            item.SetADC_DATETIME(oldDate);
        }
        return askToSave(2889);
    }
}

void TWClass_Database::DOCUMENTS_AddPhoto(TWClass_DocumentsOfObject& documents, TW_Borlex* parentFolder,
                                          const QByteArray& picture, const QString& name)
{
    // The item is created inside the set and filled there. If storing fails it is taken out again,
    // so the set does not show a document that the database lacks.
    TWClass_DocumentItem* item = documents.DocumentItems()->AddItem();
    try {
        item->SetADC_TYPE(u"JPG"_s);
        item->SetADC_FILE(QString());
        item->SetADC_NAME(name);
        item->SetADC_DATETIME(Ext_NowDateTime());
        item->SetADCLink_DatabaseName(DatabaseName());
        item->SetADCLink_PRJID(documents.PRJID);
        item->SetADCLink_INVID(documents.INVID);
        item->SetADC_DESC(u"AD_FOTO"_s);
        item->ADC_DATA = std::make_unique<TBorlexStream>(picture);
        // Must equal the number of bytes in ADC_DATA, or the check after writing rejects the
        // picture.
        item->SetADC_SIZE(static_cast<int32_t>(picture.size()));
        DOCUMENTS_AddDocument(*item, true);
    } catch (...) {
        documents.DocumentItems()->FreeCollectionItem(item);
        throw;
    }
    // A null parent, or one that is not a structure node, puts the photo into the root folder.
    auto* folder = dynamic_cast<TWClass_DocumentStructureNode*>(parentFolder);
    TWClass_DocumentStructure& structure = *documents.DocumentStructure();
    // The tree refers to documents by ID, so the node can be added only after
    // DOCUMENTS_AddDocument has assigned one.
    structure.AddDocument(folder ? folder : structure.RootNode(), item->ADC_ID());
    DOCUMENTS_HandleStructure(tecmd_update, documents);
}

std::unique_ptr<TWClass_DocumentItem>
TWClass_Database::DOCUMENTS_InsertLink(TWClass_DocumentsOfObject& documents, const QString& inputName,
                                       bool isWebLink, const QString& descriptionType)
{
    TPJO_Database& database = *WDODatabase();
    // Checked before anything is written, and stricter than DOCUMENTS_AddDocument, which accepts
    // an unknown type and leaves out the description row.
    if (!database.DatabaseOTD()->FindObjectType(descriptionType))
        throw EBorlexError::CreateResFmt(8522, {descriptionType});
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    if (isWebLink) {
        item->SetADC_TYPE(u"URL"_s);
        item->SetADC_FILE(inputName);
        item->SetADC_NAME(inputName);
        item->SetADC_DATETIME(Ext_NowDateTime());
    } else {
        // The type is the part after the last dot, while the name keeps everything after the path:
        // "plans/site.v2.pdf" gives the type "pdf" and the name "site.v2.pdf".
        const QFileInfo file(inputName);
        item->SetADC_TYPE(file.suffix());
        // The name goes into the row in its alias form; DOCUMENTS_GetDocumentFileName is what
        // readers use to get the file name from it.
        item->SetADC_FILE(DOCUMENTS_GetAliasFileName(inputName));
        item->SetADC_NAME(file.fileName());
        item->SetADC_DATETIME(GetFileDate(inputName));
    }
    item->SetADCLink_DatabaseName(DatabaseName());
    item->SetADCLink_PRJID(documents.PRJID);
    item->SetADCLink_INVID(documents.INVID);
    item->SetADC_DESC(descriptionType);
    // Passing false leaves the content out: the row records where the file or page is, and no blob
    // is written.
    DOCUMENTS_AddDocument(*item, false);

    // The set knows the new document at once, in its folder of linked documents.
    DOCUMENTS_HandleStructure(tecmd_select, documents);
    // The select has replaced the tree in memory with the stored one, so changes to it that were
    // not saved are gone. The folder must therefore be looked up after that call.
    TWClass_DocumentStructure& structure = *documents.DocumentStructure();
    TWClass_DocumentStructureNode* folder = structure.FindFolder(LocalizedString(8161));
    if (!folder)
        folder = structure.AddPath(LocalizedString(8161), AdcTet_Unknown, false, nullptr);
    structure.AddDocument(folder, item->ADC_ID());
    DOCUMENTS_HandleStructure(tecmd_update, documents);
    // The set gets an item of its own and the caller owns the returned one; later changes to one
    // do not show in the other.
    auto* copy = documents.DocumentItems()->AddItem();
    copy->AssignClass(item.get());
    return item;
}

// ---- Reading -----------------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_ReadDocumentData(TWClass_DocumentItem& item, bool doUnZip)
{
    TPJO_Database& database = *WDODatabase();
    try {
        TWDO_DF_SQLCmd select;
        select.SQLCmd = database.WDO_CreateSimpleSelect(DataTable(database), false, u"ADC_DATA"_s,
                                                        IDCondition(item.ADC_ID()), QString());
        // Dropped before the read, so a failure leaves the item without content instead of with an
        // outdated one.
        item.UnLoadData();
        auto content = std::make_unique<TBorlexStream>();
        // A row without content is an error as well. Linked documents have no blob, so this method
        // is not the way to open them.
        if (!database.WDO_GetBlobData(select, *content) || content->Size() == 0)
            throw EBorlexError::CreateRes(2886);
        item.ADC_DATA = std::move(content);
        if (doUnZip && item.DataCompressed()) {
            // Unpacking works on the item itself, so the flag and the size are saved and put back.
            // They go on describing the stored form: 3000 packed bytes that unpack to 10000 leave
            // ADC_SIZE at 3000, and a later update knows that it has to pack again.
            const bool compressed = item.DataCompressed();
            const int32_t size = item.ADC_SIZE();
            item.UnZip(false, ContentLimit(*this));
            item.SetDataCompressed(compressed);
            item.SetADC_SIZE(size);
        }
    } catch (const std::exception& e) {
        item.UnLoadData();
        RaiseChainedErrorRes(e, 2, 2859, -1, {item.ADC_NAME(), item.ADC_ID()});
    }
}

// Reads data rows into the table, replacing its records. An empty list means the whole table, so
// callers that want no rows for an empty list must test for it first.
void TWClass_Database::DOCUMENTS_ReadADCDataRows(TWClass_Table& table, const QList<int32_t>& documentIDs)
{
    TPJO_Database& database = *WDODatabase();
    TWClass_TableData& rows = *table.TableData();
    rows.ClearRecords();
    // Each wanted ID gets a record of its own that supplies the value for :P0. The IDs 12 and 15
    // make two records, read with the one condition "ADC_ID = :P0". An ID without a stored row can
    // leave a record with no type, which is why callers test ADC_TYPE.
    for (const int32_t id : documentIDs)
        rows.AppendRecord()->SetValueInt(adcID, id);
    const QString fields = u"*"_s;
    const QString condition = documentIDs.isEmpty() ? QString() : u"ADC_ID = :P0"_s;
    database.ReadTableContent(
        database.WDO_CreateSimpleSelect(DataTable(database), false, fields, condition, QString()), table, {});
}

void TWClass_Database::DOCUMENTS_ReadADCData(TWClass_Table& table, const QList<int32_t>& documentIDs)
{
    // Without this test an empty list would load the entire data table.
    if (documentIDs.isEmpty())
        return;
    DOCUMENTS_ReadADCDataRows(table, documentIDs);
}

// Copies a data row into an item. The owner is not part of that row, so it comes in as invid and
// projectID; callers that do not know it pass empty strings.
void TWClass_Database::DOCUMENTS_DocumentItemFromRecord(TWClass_DocumentItem& item,
                                                        const TWClass_Record& record, int32_t guidField,
                                                        const QString& invid, const QString& projectID)
{
    item.SetADC_ID(record.GetValueInt(adcID));
    item.SetADC_TYPE(record.GetValue(adcTYPE));
    item.SetADC_DESC(record.GetValue(adcDESC));
    item.SetADC_OPT(record.GetValueInt(adcOPT));
    item.SetADC_NAME(record.GetValue(adcNAME));
    item.SetADC_FILE(record.GetValue(adcFILE));
    double dateTime = record.GetValueDate(adcDATE);
    // Date and time are stored in separate columns and joined here. Without a date the time is
    // ignored, so the item's value stays 0, the mark for no date.
    if (dateTime != 0)
        dateTime = Ext_AddTimeText(dateTime, record.GetValue(adcTIME));
    item.SetADC_DATETIME(dateTime);
    item.SetADC_SIZE(record.GetValueInt(adcSIZE));
    // A negative index means that the structure has no GUID field; the item's own GUID is then
    // left alone.
    if (guidField >= 0)
        item.SetADC_GUID(record.GetValue(guidField));
    item.SetADCLink_DatabaseName(DatabaseName());
    item.SetADCLink_PRJID(projectID);
    item.SetADCLink_INVID(invid);
}

std::unique_ptr<TWClass_DocumentItem> TWClass_Database::DOCUMENTS_ReadDocumentItem(int32_t documentID)
{
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    if (table) {
        DOCUMENTS_ReadADCDataRows(*table, {documentID});
        const auto guidField =
            static_cast<int32_t>(table->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s));
        // An empty type marks an ID that was not found, as the record itself exists from the
        // start. A missing row and a missing table structure both end in the error below.
        if (table->RecordCount() > 0 && !table->GetRecord(0)->GetValue(adcTYPE).isEmpty()) {
            auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
            DOCUMENTS_DocumentItemFromRecord(*item, *table->GetRecord(0), guidField, QString(), QString());
            return item;
        }
    }
    throw EBorlexError::CreateResFmt(2132, {documentID});
}

void TWClass_Database::DOCUMENTS_ReadDocumentItems(const QList<int32_t>& documentIDs,
                                                   TWClass_DocumentItems& items)
{
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    // The test for an empty list is needed because DOCUMENTS_ReadADCDataRows would otherwise
    // deliver the whole table.
    if (!table || documentIDs.isEmpty())
        return;
    DOCUMENTS_ReadADCDataRows(*table, documentIDs);
    const auto guidField =
        static_cast<int32_t>(table->TableStructure()->FieldDefs()->FindFieldIndex(u"BORLEXGUID"_s));
    // IDs without a document are skipped without an error, so items may grow by fewer entries than
    // there are IDs.
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record& row = *table->GetRecord(i);
        if (!row.GetValue(adcTYPE).isEmpty())
            DOCUMENTS_DocumentItemFromRecord(*items.AddItem(), row, guidField, QString(), QString());
    }
}

void TWClass_Database::DOCUMENTS_ReadObjectDocumentItems(TWClass_DocumentsOfObject& documents)
{
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    if (!table || !database.DatabaseStructures()->TableStructureByDescriptor(u"ADCLINK"_s))
        return;
    const QString data = database.WDO_SQLTableName(DataTable(database)).trimmed();
    const QString link = database.WDO_SQLTableName(LinkTable(database)).trimmed();
    QStringList fields;
    const TWClass_FieldDefs& fieldDefs = *table->TableStructure()->FieldDefs();
    // The columns are listed in structure order, because the rows are later read by position. They
    // carry the table name since ADC_ID exists in both joined tables.
    for (qsizetype i = 0; i < fieldDefs.Count(); ++i)
        fields.append(data + u'.' + database.WDO_QuoteName(fieldDefs.GetFieldName(i)));
    // The link table picks the owner's documents and the data table supplies their rows, so a
    // single query replaces one read per document.
    const QString sql = u"SELECT "_s + fields.join(u',') + u" FROM "_s + data + u" INNER JOIN "_s + link +
                        u" ON "_s + data + u'.' + database.WDO_QuoteName(u"ADC_ID"_s) + u" = "_s + link +
                        u'.' + database.WDO_QuoteName(u"ADC_ID"_s) + u" WHERE "_s + u"("_s + link + u'.' +
                        database.WDO_QuoteName(u"PRJ_ID"_s) + u" = "_s +
                        database.QuotedValue(documents.PRJID) + u")"_s + u" AND "_s + u"("_s + link + u'.' +
                        database.WDO_QuoteName(u"INVID"_s) + u" = "_s +
                        database.QuotedValue(documents.INVID) + u")"_s;
    database.ReadTableContent(sql, *table, TReadTableContentOption::rtcoo_AppendData);
    const auto guidField = static_cast<int32_t>(fieldDefs.FindFieldIndex(u"BORLEXGUID"_s));
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record& row = *table->GetRecord(i);
        if (!row.GetValue(adcTYPE).isEmpty())
            DOCUMENTS_DocumentItemFromRecord(*documents.DocumentItems()->AddItem(), row, guidField,
                                             documents.INVID, documents.PRJID);
    }
}

void TWClass_Database::DOCUMENTS_ReadDocumentsOfObject(TWClass_DocumentsOfObject& documents)
{
    // The tree and the items are loaded first, because the check at the end works on the filled
    // set. Items are appended and not cleared here, so the set should come in without any.
    DOCUMENTS_HandleStructure(tecmd_select, documents);
    DOCUMENTS_ReadObjectDocumentItems(documents);
    const TADCObjectTypeDefs& settings = DOCUMENTS_GetObjectTypeDefs();
    documents.CheckDocumentStructure(settings.RootFolderName, settings.AutoFolderStructure,
                                     &DOCUMENTS_AliasNames(), settings.GetDefTree(documents.LinkType));
}

void TWClass_Database::DOCUMENTS_GetLinkedDocumentFileNames(QStringList& files, bool shortPath)
{
    TPJO_Database& database = *WDODatabase();
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
    if (!table)
        return;
    // The empty list is deliberate here: it reads the rows of the whole data table.
    DOCUMENTS_ReadADCDataRows(*table, {});
    for (int32_t i = 0; i < table->RecordCount(); ++i) {
        const TWClass_Record& row = *table->GetRecord(i);
        const QString type = row.GetValue(adcTYPE);
        const QString stored = row.GetValue(adcFILE);
        // A document whose content is in the database has no file name in its row and is passed
        // over, as are the virtual types.
        if (TWClass_DocumentItem::IsVirtualDocumentType(type) || stored.isEmpty())
            continue;
        const QString name = shortPath ? stored : DOCUMENTS_GetDocumentFileName(stored);
        // Names already in the list on entry count too, so several calls can collect into one list
        // without duplicates. The comparison is case-sensitive.
        if (!files.contains(name))
            files.append(name);
    }
}

// ---- Deleting and moving ---------------------------------------------------------------------------

void TWClass_Database::DOCUMENTS_DeleteDocument(TWClass_DocumentItem& item)
{
    TPJO_Database& database = *WDODatabase();
    database.USERRIGHTS_CheckWrite(dbw_Documents);
    // The three deletes stand or fall together, and the data row goes last. The item needs its ID
    // and ADC_DESC. The owner's folder tree and the loaded set are not changed here; that is left
    // to the caller.
    database.WDO_RunInTransaction([&] {
        DOCUMENTS_HandleDescription(tecmd_delete, item);
        DOCUMENTS_HandleLink(tecmd_delete, item);
        DOCUMENTS_HandleDocumentData(tecmd_delete, item, false);
    });
}

// Deletes the documents and folder trees of one object, or of the whole project if objectID is -1.
void TWClass_Database::DOCUMENTS_DeleteDocumentsOf(const QString& projectID, int32_t objectID)
{
    TPJO_Database& database = *WDODatabase();
    if (!database.HasADCTabs)
        return;
    database.USERRIGHTS_CheckWrite(dbw_Documents);
    const QString condition = objectID == -1
                                  ? database.GetSQLPrjID(projectID)
                                  : u"INVID LIKE "_s + database.GetSQLINVIDJoker(projectID, objectID);
    QStringList ids;
    // The IDs are collected before the link rows are deleted, as those rows are what ties the
    // documents to the object or project.
    database.ReadFieldValues(LinkTable(database), u"ADC_ID"_s, condition, false, &ids, false, true);
    QList<int32_t> documentIDs;
    for (const QString& id : ids)
        documentIDs.append(id.trimmed().toInt());
    database.WDO_RunInTransaction([&] {
        // This test protects the other documents: with an empty list the read would return the
        // whole data table, and the loop would delete everything in it.
        if (!documentIDs.isEmpty()) {
            std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(u"ADCDATA"_s);
            DOCUMENTS_ReadADCDataRows(*table, documentIDs);
            for (int32_t i = 0; i < table->RecordCount(); ++i) {
                // A bare item is enough for the three deletes: the ID is their key, and ADC_DESC
                // names the description table.
                auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
                item->SetADC_ID(table->GetRecord(i)->GetValueInt(adcID));
                item->SetADC_DESC(table->GetRecord(i)->GetValue(adcDESC));
                DOCUMENTS_HandleDescription(tecmd_delete, *item);
                DOCUMENTS_HandleLink(tecmd_delete, *item);
                DOCUMENTS_HandleDocumentData(tecmd_delete, *item, false);
            }
        }
        // The link and structure tables share the owner columns, so the same condition fits both.
        // It runs outside the test above, since an owner can have a tree without documents.
        database.DeleteTableData(StructureTable(database), condition);
    });
    // The object details are adjusted after the transaction; if it throws, they keep their
    // entries.
    if (objectID == -1)
        database.ObjectDetailsDocuments()->DeleteProject(projectID);
    else
        database.ObjectDetailsDocuments()->DeleteObject(projectID, objectID);
}

// Moves documents from one owner to another, first in the link table and then in the two sets. The
// folder trees are not touched, so the caller has to adjust and save them.
void TWClass_Database::DOCUMENTS_ChangeDocumentsLinks(const QList<int32_t>& documentIDs,
                                                      TWClass_DocumentsOfObject& source,
                                                      TWClass_DocumentsOfObject& destination)
{
    TPJO_Database& database = *WDODatabase();
    const TWClass_TableStructure* structure =
        database.DatabaseStructures()->TableStructureByDescriptor(u"ADCLINK"_s);
    if (!structure)
        return;
    database.USERRIGHTS_CheckWrite(dbw_Documents);
    TWDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    // The numbers of the parameters follow the columns of the link structure, not their order in
    // the statement: :P0 is ADC_ID, :P1 is PRJ_ID and :P2 is INVID. The rows below are filled by
    // the same positions.
    command->SQLCmd.SQLCmd = u"UPDATE "_s + database.WDO_SQLTableName(LinkTable(database)) + u" SET "_s +
                             database.WDO_QuoteName(u"PRJ_ID"_s) + u" = :P1, "_s +
                             database.WDO_QuoteName(u"INVID"_s) + u" = :P2 WHERE "_s +
                             database.WDO_QuoteName(u"ADC_ID"_s) + u" = :P0"_s;
    structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
    std::vector<TWClass_DocumentItem*> moved;
    for (const int32_t id : documentIDs) {
        TWClass_DocumentItem* item = source.FindADCObjectByID(id);
        // An ID that the source set does not hold is skipped, so its link in the database stays as
        // it is.
        if (!item)
            continue;
        TWDO_DF_DataRecord* row = command->AppendRecord();
        row->SetIntValue(0, id);
        row->SetStringValue(1, destination.PRJID);
        row->SetStringValue(2, destination.INVID);
        moved.push_back(item);
    }
    set.Add(std::move(command));
    database.WDO_ExecuteCommandSet(set);
    // The sets change after the command has run. If it throws, both still show the old owner, as
    // the items were merely noted until now.
    for (TWClass_DocumentItem* item : moved) {
        item->SetADCLink_PRJID(destination.PRJID);
        item->SetADCLink_INVID(destination.INVID);
        destination.DocumentItems()->MoveCollectionItemFrom(source.DocumentItems(), item);
    }
    // Once its last document has left, the source no longer counts as an object with documents.
    if (source.DocumentItems()->Count() == 0)
        database.ObjectDetailsDocuments()->DeleteINVID(source.INVID);
    database.ObjectDetailsDocuments()->CheckAddINVID(destination.INVID);
}

// ---- Files already in the archive ----------------------------------------------------------------

void TWClass_Database::DOCUMENTS_CheckAlreadyInserted(const TWClass_DocumentsOfObject* documents,
                                                      const QStringList& inputFiles,
                                                      QList<int32_t>& alreadyIn, QStringList& result)
{
    // Both lists are emptied before the input is read, so result must not be the same list as
    // inputFiles.
    alreadyIn.clear();
    result.clear();
    for (const QString& file : inputFiles) {
        const int32_t id = DOCUMENTS_CheckAlreadyInsertedFile(documents, file);
        // The IDs start at 0 for this test and -1 stands for not found. An input file ends up in
        // exactly one of the two lists, in input order.
        if (id >= 0)
            alreadyIn.append(id);
        else
            result.append(file);
    }
}

int32_t TWClass_Database::DOCUMENTS_CheckAlreadyInsertedFile(const TWClass_DocumentsOfObject* documents,
                                                             const QString& fileName)
{
    // Without a set there is nothing to compare with, and the file counts as new.
    if (!documents)
        return -1;
    const TWClass_DocumentItems& items = *documents->DocumentItems();
    for (qsizetype i = 0; i < items.Count(); ++i) {
        const TWClass_DocumentItem* item = items.Item(i);
        // Items without a file name cannot match. The others are compared as full names regardless
        // of case, so "D:/Docs/Plan.PDF" equals "d:/docs/plan.pdf". It is a plain text comparison:
        // fileName must be written in the form that DOCUMENTS_GetDocumentFileName returns.
        if (item && !item->GetStoredFileName().isEmpty() &&
            DOCUMENTS_GetDocumentFileName(item->GetStoredFileName()).compare(fileName, Qt::CaseInsensitive) ==
                0)
            return item->ADC_ID();
    }
    return -1;
}
