// Writing a built measurement import: the protocol, the records (and in a sample import the new
// samples of the location objects), and the transfer of an object's measurement data between
// databases.
#include "measurementdata/import/TW_GMesImport.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurements/import/TW_GMesImportMesPointLink.h"
#include "measurements/import/TW_GMesImportOptions.h"
#include "measurements/import/TW_GMesImportOptionsRecords.h"
#include "measurements/import/TW_GMesImportOptionsValidation.h"
#include "measurements/import/TW_GMesImportParameterLink.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TWGMesImportExecuteDetail {

// Field index at which the parameter columns of a record begin. The detail counts run from here up
// to, but not including, 8 + INFO_FieldCount(), so a data type with 5 parameters covers fields 8
// to 12.
constexpr qsizetype FirstParameter = 8;
constexpr qsizetype MaxProtocolColumns = 11;
// Counted without the appended dots: a source text of 60 characters appears as its first 50 plus
// "...", while one of exactly 50 stays whole.
constexpr qsizetype MaxProtocolText = 50;

// A cancel noticed inside the unit of work of one object: its transaction is rolled back.
struct TObjectImportCancelled
{
};

QString NowText()
{
    return Ext_DateTimeToStrLocal(Ext_NowDateTime());
}

QString CountLine(uint16_t text, int32_t count)
{
    return LocalizedStringColon(text) + u' ' + QString::number(count);
}

// For this descriptor, in upper or lower case, a sample import saves the samples of the objects
// but writes no measurement records.
bool IsEmptySampleDataTypeDesc(const QString& descriptor)
{
    return descriptor.compare(u"$SI"_s, Qt::CaseInsensitive) == 0;
}

} // namespace TWGMesImportExecuteDetail

using namespace TWGMesImportExecuteDetail;

// ---- Protocol ----------------------------------------------------------------------------------

void TWClass_GMesImport::WriteProtocolHeader()
{
    // Clearing first lets a preview and a later execution use the same list without mixing their
    // lines. The counts below are the member values at the time of the call, so they must be set
    // before it.
    FImportProtocol.clear();
    FImportProtocol.append(LocalizedStringColon(FSampleImport ? 6125 : 7125) + u' ' + NowText());
    FImportProtocol.append(QString());
    FImportProtocol.append(LocalizedStringColon(4899));
    FImportProtocol.append(QString());
    FImportProtocol.append(CountLine(8926, FNewCount));
    FImportProtocol.append(CountLine(8927, FUpdatedCount));
    FImportProtocol.append(CountLine(8928, FKeptCount));
    FImportProtocol.append(CountLine(8925, FNotImportedCount));
    FImportProtocol.append(QString());
    FImportProtocol.append(LocalizedStringColon(5210));
    FImportProtocol.append(QString());
}

// Adds the lines for one record: number and source text, then its import kind or the reasons for
// leaving it out. The record state is read here, so the writing methods call this before they
// change the record.
void TWClass_GMesImport::AppendProtocolBlock(qsizetype recordIndex, const TWClass_Record& record)
{
    QString text;
    // BorlexTag is expected to hold the source row of the record or null; the cast does not check
    // the type. Without a row the block still appears, with its number and an empty text.
    if (const auto* row = static_cast<const TWClass_Record*>(record.BorlexTag)) {
        const TWClass_FieldDefs* sourceFields = row->FieldDefs();
        const qsizetype columns = std::min(sourceFields ? sourceFields->Count() : 0, MaxProtocolColumns);
        for (qsizetype c = 0; c < columns; ++c) {
            // Testing the collected text rather than the column index drops empty columns at the
            // start only. The values "", "A", "", "B" give "A; ; B".
            if (text.isEmpty())
                text = row->GetValue(c);
            else
                text += u"; "_s + row->GetValue(c);
        }
    }
    if (text.size() > MaxProtocolText)
        text = text.left(MaxProtocolText) + u"..."_s;
    // The number is one-based and padded to six digits, so index 0 becomes "000001". The source
    // text is joined on afterwards, which keeps a "%1" inside it from being taken as a
    // placeholder.
    FImportProtocol.append(QStringLiteral("%1").arg(recordIndex + 1, 6, 10, QChar(u'0')) + u": "_s + text);

    const TWClass_GMesImportRecordInfo& info = *RecordInfo(record);
    if (info.IsImportState()) {
        const uint16_t kind = record.RecordState() == trst_new      ? 8949
                              : record.RecordState() == trst_update ? 8950
                                                                    : 8957;
        FImportProtocol.append(LocalizedString(8947) + u" ("_s + LocalizedString(kind) + u')');
        if (Options()->Validation()->DetailProtocol() && !FSampleImport) {
            const TWClass_MeasurementDataType* dataType = TargetDataType();
            // Exclusive upper bound. Without a data type it equals FirstParameter, the loop does
            // not run and the four counts stay at zero.
            const qsizetype last = FirstParameter + (dataType ? dataType->INFO_FieldCount() : 0);
            int32_t added = 0;
            int32_t updated = 0;
            int32_t unchanged = 0;
            int32_t invalid = 0;
            for (qsizetype f = FirstParameter; f < last; ++f) {
                TGMesImportValueUpdateState updateState = gmius_WithoutParameter;
                TGMesImportValueValidState validState = gmivs_IsValid;
                info.ValueInfos()->GetFieldStates(static_cast<int32_t>(f), FieldLinked(f), updateState,
                                                  validState);
                // The valid state is tested first, so a field that is both invalid and marked as
                // an update counts as invalid only. Fields left at gmius_WithoutParameter enter no
                // count, so the four numbers can add up to less than the number of parameters.
                if (validState != gmivs_IsValid)
                    ++invalid;
                else if (updateState == gmius_New)
                    ++added;
                else if (updateState == gmius_Update)
                    ++updated;
                else if (updateState == gmius_NoUpdate)
                    ++unchanged;
            }
            FImportProtocol.append(LocalizedString(5209) + u": "_s + LocalizedString(1084) + u": "_s +
                                   QString::number(added) + u"; "_s + LocalizedString(8951) + u": "_s +
                                   QString::number(updated) + u"; "_s + LocalizedString(8952) + u": "_s +
                                   QString::number(unchanged) + u"; "_s + LocalizedString(8953) + u": "_s +
                                   QString::number(invalid));
        }
    } else {
        FImportProtocol.append(LocalizedString(8948));
        const QString reason = info.GetRecordStateText(Options()->Records()->UpdateRecords());
        // Splitting an empty string would still give one empty entry, hence the test. A reason
        // with several CRLF-separated parts becomes one protocol line per part.
        if (!reason.isEmpty())
            FImportProtocol.append(reason.split(u"\r\n"_s));
    }
    FImportProtocol.append(QString(100, u'-'));
    FImportProtocol.append(QString());
}

// Produces the header and record blocks of a real import without touching the database. Without a
// target data type it returns before the header is written, so the previous protocol stays in
// place.
void TWClass_GMesImport::ProtocolPreview(const TWClass_Table* /*sourceTable*/)
{
    if (!TargetDataType())
        return;
    WriteProtocolHeader();
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r)
        AppendProtocolBlock(r, *FImportData->GetRecord(r));
}

// ---- Writing -----------------------------------------------------------------------------------

void TWClass_GMesImport::RestoreImportTableFields(const TWClass_MeasurementDataType& dataType)
{
    TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    // The rename has to precede the loop below, which finds fields by their names in the data
    // type; a date field SMPTIME would not be matched while the column still carries the
    // underscore.
    if (TWClass_FieldDef* time = fields->FindFieldDef(u"_SMPTIME"_s))
        time->SetField_Name(u"SMPTIME"_s);
    auto typed = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*typed, dtfltp_CompleteTable);
    for (qsizetype i = 0; i < typed->Count(); ++i) {
        const TWClass_FieldDef* original = typed->FieldDef(i);
        const TBorlexFieldType type = original->FieldTypeType();
        // Only date and timestamp columns get the type and length of the data type back; other
        // columns keep what the import table gave them.
        if (type != brlxft_Date && type != brlxft_TimeStamp)
            continue;
        if (TWClass_FieldDef* field = fields->FindFieldDef(original->Field_Name())) {
            field->SetField_Type(original->Field_Type());
            field->SetField_Len(original->Field_Len());
        }
    }
    // The indexes are collected first and removed in one call. Removing columns singly would shift
    // the rest: with state columns at 20, 21 and 22, dropping 20 would move the other two to 20
    // and 21.
    TBorlexIntegerCollection stateColumns;
    for (const QString& name : {u"MIMPRECVALSTATE"_s, u"MIMPRECUPDSTATE"_s, u"MIMPRECWRISTATE"_s}) {
        const qsizetype index = fields->FindFieldIndex(name);
        if (index >= 0)
            stateColumns.Add(static_cast<int32_t>(index));
    }
    FImportData->RemoveFields(stateColumns);
}

// Returns true when the write ran through and also when there was nothing to write; false means it
// was stopped before the end. The protocol header is renewed in either case.
bool TWClass_GMesImport::ExecuteImportData(const TWClass_Table* /*sourceTable*/,
                                           const TWClass_TableStructure* sampleStructure)
{
    WriteProtocolHeader();
    const TWClass_MeasurementDataType* dataType = TargetDataType();
    // A build is written once: what it held is in the database now (or refused).
    if (!FBuildReady || !dataType)
        return true;
    // Cleared before the first write, so a write that throws also uses up the build. A second call
    // then returns true after writing just the header.
    FBuildReady = false;
    RestoreImportTableFields(*dataType);
    bool completed = false;
    try {
        // A structure passed by the caller takes precedence over the stored one. A sample import
        // that has neither goes through the plain measurement path.
        const TWClass_TableStructure* samples = sampleStructure ? sampleStructure : FSampleStructure.get();
        completed = FSampleImport && samples ? WriteSampleImport(*dataType, *samples)
                                             : WriteMeasurementRecords(*dataType);
    } catch (...) {
        // The loaded data is dropped on failure as well as on success. The exception then goes on
        // to the caller, and the closing protocol line is not added.
        FreeLoadedData();
        throw;
    }
    FreeLoadedData();
    FImportProtocol.append(LocalizedString(completed ? 8954 : 8955) + u' ' + NowText());
    return completed;
}

// Empties the record lookup and replaces the loaded data and objects with new ones, so later work
// does not rely on rows read before the write. InstallHooks() follows the replacement of
// FLoadedData.
void TWClass_GMesImport::FreeLoadedData()
{
    FDatabaseRecords.clear();
    FDatabaseRecordsIndexed = -1;
    FLoadedData = TW_Borlex::CreateRoot<TWClass_MesdataData>();
    InstallHooks();
    FLoadedObjects = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObjects>();
}

// Updates are written one by one during the pass over the import table, while new records are only
// collected and inserted together at the end. The result is false after a cancel or when the batch
// insert reports that it did not finish.
bool TWClass_GMesImport::WriteMeasurementRecords(const TWClass_MeasurementDataType& dataType)
{
    TPJO_Database& database = Physical();
    // Covers new and updated records, although the text in the loop advances for updates only:
    // with 30 new and 20 updated records it ends at 20 of 50 before the batch insert starts.
    const int32_t total = FNewCount + FUpdatedCount;
    const TProgressActionScope progress(7123, total, true);
    auto inserts = TW_Borlex::CreateRoot<TWClass_Table>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*inserts->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    // Entry i is the import record behind row i of the insert table. Both are extended together,
    // and the copying of the numbers after the transaction relies on that match.
    std::vector<TWClass_Record*> inserted;
    int32_t written = 0;
    bool cancelled = false;
    bool completed = false;
    // The tables are checked first: their DDL would end a running transaction on MySQL.
    database.MEASUREMENTS_CheckDataTypeStructures(dataType);
    // The updates and the new records are one unit: a refused row leaves nothing of the import.
    database.WDO_RunInTransaction([&] {
        for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
            TWClass_Record& record = *FImportData->GetRecord(r);
            // Stands ahead of the cancel test so that the protocol lists every record, even those
            // passed over after a cancel.
            AppendProtocolBlock(r, record);
            const TRecordState state = record.RecordState();
            if (cancelled || !RecordInfo(record)->IsImportState() ||
                (state != trst_new && state != trst_update))
                continue;
            if (state == trst_new) {
                // Must happen before the values are copied, otherwise the invalid ones would reach
                // the insert table.
                record.ClearInvalidValues();
                inserts->AppendRecord()->AssignValues(record);
                inserted.push_back(&record);
                continue;
            }
            // An invalid new value never replaces the stored one.
            const TWClass_Record* stored = DatabaseRecordOf(record);
            const TWClass_GMesImportRecordValueInfos* values = RecordInfo(record)->ValueInfos();
            // The update receives the whole record, so an invalid value is overwritten in it
            // beforehand. If 7.2 is stored and the new value is invalid, 7.2 is written again;
            // with no stored record found the field becomes empty.
            for (qsizetype i = 0; i < values->Count(); ++i) {
                const TWClass_GMesImportRecordValueInfo* value = values->ValueInfo(i);
                if (value && value->ValidState() == gmivs_IsInValid)
                    record.SetValue(value->FieldIndex(),
                                    stored ? stored->GetValue(value->FieldIndex()) : QString());
            }
            database.MEASUREMENTS_RecordAction(dataType, record, {}, tecmd_update);
            ++written;
            if (ProgressAction_Shown())
                ProgressAction_SetActionTxtInc(LocalizedStringFmt(3293, {written, total}));
            // Asked only after an update has been written; collecting new records does not poll
            // it. Once set, the remaining records are just listed in the protocol.
            cancelled = UserAbortRequested();
        }
        // Leaves the unit of work by a plain return, not by an exception as the sample import
        // does, and skips the insert of all collected new records.
        if (cancelled)
            return;
        // The new records go in batches; a cancel keeps those taken until then.
        completed = database.MEASUREMENTS_InsertTable(dataType, *inserts, msop_NewSMPID, 7123);
    });
    if (cancelled)
        return false;
    // Runs even if the insert stopped early. Rows with a positive number in field 2 hand it to
    // their import record, which then counts as read; the others stay marked as new.
    for (int32_t i = 0; i < inserts->RecordCount() && i < static_cast<int32_t>(inserted.size()); ++i) {
        if (inserts->GetRecord(i)->GetValueInt(2) > 0) {
            inserted[static_cast<size_t>(i)]->SetValue(2, inserts->GetRecord(i)->GetValue(2));
            inserted[static_cast<size_t>(i)]->SetRecordState(trst_read);
        }
    }
    return completed;
}

// Works in two passes. The first finds or appends a sample for each new record in the objects'
// tables; the second saves object by object. A cancel in the first pass returns before any object
// is saved.
bool TWClass_GMesImport::WriteSampleImport(const TWClass_MeasurementDataType& dataType,
                                           const TWClass_TableStructure& sampleStructure)
{
    TPJO_Database& database = Physical();
    const int32_t total = FNewCount + FUpdatedCount;
    const TProgressActionScope progress(6125, total, true);
    const QString descriptor = sampleStructure.Description()->Tab_Desc();
    TWClass_FieldDefs* fields = FImportData->TableStructure()->FieldDefs();
    const TWClass_FieldDefs* sampleFields = sampleStructure.FieldDefs();
    // For sample field f, holds the import column named "#" plus the field name, or a negative
    // index if there is none. A sample field DEPTH would be filled from the column #DEPTH.
    std::vector<qsizetype> sampleMap;
    for (qsizetype f = 0; f < sampleFields->Count(); ++f)
        sampleMap.push_back(fields->FindFieldIndex(u'#' + sampleFields->GetFieldName(f)));

    // The objects that receive samples, in the order of their first record, with their records.
    std::vector<TWClass_BorlexObject*> objects;
    // A QHash has no defined order, so the vector beside it supplies the order in which objects
    // are saved.
    QHash<TWClass_BorlexObject*, std::vector<TWClass_Record*>> recordsOf;
    int32_t done = 0;
    bool cancelled = false;
    for (int32_t r = 0; r < FImportData->RecordCount(); ++r) {
        TWClass_Record& record = *FImportData->GetRecord(r);
        AppendProtocolBlock(r, record);
        if (cancelled || !RecordInfo(record)->IsImportState() || record.RecordState() != trst_new)
            continue;
        ++done;
        if (ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(LocalizedStringFmt(3293, {done, total}));
        if (UserAbortRequested()) {
            cancelled = true;
            continue;
        }
        record.ClearInvalidValues();
        TWClass_BorlexObject* object = ObjectOf(record.GetValue(FFieldINVID));
        TWClass_Table* samples = object ? object->TABLES_TableNeeded(descriptor) : nullptr;
        // Without an object or its sample table the record joins no object's list and is therefore
        // not written, though it has already been counted in the progress.
        if (!samples)
            continue;
        // The search covers the same table that new samples are appended to, so a later import row
        // can share a sample created by an earlier one.
        TWClass_Record* sample = MatchingSample(*samples, record);
        if (!sample) {
            const QString invid = object->TABLES_GetNewInvID(samples, 2);
            sample = samples->AppendObjectRecord(true);
            for (qsizetype f = 0; f < static_cast<qsizetype>(sampleMap.size()); ++f) {
                if (sampleMap[static_cast<size_t>(f)] >= 0)
                    sample->SetValue(f, record.GetValue(sampleMap[static_cast<size_t>(f)]));
            }
            // Set after the copying loop, since a mapped import column for field 2 would otherwise
            // replace the new number.
            sample->SetValue(2, invid);
        }
        // Ties the measurement record to its sample, whether found or new. The second pass writes
        // this column as the INVID of the record.
        record.SetValue(FFieldINVIDMI, sample->GetValue(2));
        // The test must come before recordsOf[object], because operator[] creates a missing entry
        // and the object would then never enter the vector.
        if (!recordsOf.contains(object))
            objects.push_back(object);
        recordsOf[object].push_back(&record);
    }
    if (cancelled)
        return false;

    // Each object is one unit of work: its new samples and their measurement records.
    const bool withRecords = !IsEmptySampleDataTypeDesc(dataType.Descriptor());
    // The object's own INVID column has to give up the name before INVIDMI takes it, or two
    // columns would be called INVID. Both renames precede the mapping below, which thereby picks
    // the sample's number: object "A1" with sample "A1-3" yields records under "A1-3".
    if (TWClass_FieldDef* invid = fields->FindFieldDef(u"INVID"_s))
        invid->SetField_Name(u"$INVID"_s);
    if (TWClass_FieldDef* invid = fields->FindFieldDef(u"INVIDMI"_s))
        invid->SetField_Name(u"INVID"_s);
    auto typed = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*typed, dtfltp_CompleteTable);
    std::vector<qsizetype> recordMap;
    for (qsizetype f = 0; f < typed->Count(); ++f)
        recordMap.push_back(fields->FindFieldIndex(typed->GetFieldName(f)));
    // The progress now counts objects instead of records: 200 records spread over 12 objects make
    // 12 steps.
    ProgressAction_SetMax(static_cast<int32_t>(objects.size()));
    TObjectDatabaseAccess access(database, FDatabase);
    for (TWClass_BorlexObject* object : objects) {
        if (ProgressAction_Shown())
            ProgressAction_SetActionTxtInc(object->GENDATA_GetLongName());
        // Objects handled before the cancel remain saved, as each had its own transaction.
        if (UserAbortRequested())
            return false;
        try {
            database.WDO_RunInTransaction([&] {
                object->TABLES_SpecialCalcBeforeSave(ImportLOCOption(ilo_ImportGeneralData));
                // The samples are saved before the measurement records that refer to them by
                // INVID, and within the same transaction.
                access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags |
                                                    TPJO_SaveLOCOption::slo_History);
                // Ends only the work for this object; the loop goes on with the next.
                if (!withRecords)
                    return;
                auto table = TW_Borlex::CreateRoot<TWClass_Table>();
                table->TableStructure()->FieldDefs()->AssignClass(typed.get());
                for (const TWClass_Record* source : recordsOf[object]) {
                    TWClass_Record* copy = table->AppendRecord();
                    for (qsizetype f = 0; f < static_cast<qsizetype>(recordMap.size()); ++f) {
                        if (recordMap[static_cast<size_t>(f)] >= 0)
                            copy->CopyValue(*source, recordMap[static_cast<size_t>(f)], f);
                    }
                }
                // A false result is turned into an exception because a plain return would keep the
                // samples saved just above without their measurement records.
                if (!database.MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6125))
                    throw TObjectImportCancelled();
            });
        } catch (const TObjectImportCancelled&) {
            // The objects still to come are not processed. Other exceptions are not caught here
            // and pass through ExecuteImportData, which frees the loaded data first.
            return false;
        }
    }
    return true;
}

// ---- Archive transfer ---------------------------------------------------------------------------

void TWClass_GMesImport::AddDataToArchive(TWClass_Database& sourceDatabase,
                                          TWClass_Database& destinationDatabase,
                                          TWClass_BorlexObject& destinationObject,
                                          TWClass_BorlexObject& sourceObject)
{
    // Both databases must have a WDODatabase(), as the pointers are dereferenced without a test.
    TPJO_Database& source = *sourceDatabase.WDODatabase();
    TPJO_Database& destination = *destinationDatabase.WDODatabase();
    const TWClass_MeasurementDescription* sourceDescription = source.MEASUREMENTS_Description();
    const TWClass_MeasurementDescription* destinationDescription = destination.MEASUREMENTS_Description();
    if (sourceDescription && destinationDescription) {
        for (const uint16_t tableType : {uint16_t(1), uint16_t(8), uint16_t(9)}) {
            // The destination decides what is transferred: a table type for which it has no
            // matching type is skipped, whatever the source holds.
            const TWClass_MeasurementInvType* invType = destinationDescription->InvTypes()->FindInvType(
                destinationObject.INVID_GetTableInvType(tableType));
            if (!invType)
                continue;
            TBorlexStringList sourceIDs;
            sourceObject.INVID_PrepareINVIDs(tableType, sourceIDs);
            if (sourceIDs.Count() == 0)
                continue;
            QStringList ids;
            for (int i = 0; i < sourceIDs.Count(); ++i) {
                ids.append(sourceIDs[i]);
                // Each link leads from the number under the destination object to the source
                // number it was derived from, while the list of ids keeps the source numbers for
                // loading.
                MesPointLink()->AddLink(destinationObject.INVID_ChangeObject(sourceIDs[i]), sourceIDs[i]);
            }
            // Called once all links of this table type are added and before the first build that
            // needs them.
            MesPointLink()->PrepareAddedLinks(u"INVID"_s);
            const TWClass_StringList* dataTypes = invType->DataTypes();
            for (qsizetype d = 0; d < dataTypes->Count(); ++d) {
                const QString descriptor = dataTypes->GetString(d);
                const TWClass_MeasurementDataType* sourceType =
                    sourceDescription->DATATYPE_ROOT_FindDataType(descriptor);
                const TWClass_MeasurementDataType* destinationType =
                    destinationDescription->DATATYPE_ROOT_FindDataType(descriptor);
                // A data type is transferred only if both databases know its descriptor.
                if (!sourceType || !destinationType)
                    continue;
                auto records = TW_Borlex::CreateRoot<TWClass_Table>();
                // A load that reports failure ends the data types of this table type only; the
                // outer loop still continues with the next table type.
                if (!source.MEASUREMENTS_LoadDataType(ids, *sourceType, nullptr, 6573, mlopt_LoadExtMesVal,
                                                      *records))
                    break;
                if (records->RecordCount() == 0)
                    continue;
                // The parameter links belong to one data type, so they are prepared anew before
                // each build. Every execution needs its own build, and it restarts the protocol,
                // which in the end shows the last data type written.
                ParameterLink()->PrepareDataTypeLinks(*destinationType);
                BuildImportData(destinationDatabase, records.get(), nullptr);
                ExecuteImportData(records.get(), nullptr);
            }
        }
    }
    // Also reached when a description is missing or nothing was transferred.
    TWClass_GMesImportMesPointLink::UnloadMesPointDictionary();
}
