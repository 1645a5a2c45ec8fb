// Loading measurement data from a project database: the samples of a data type for a list of
// INVIDs, sample numbers or one pattern, in chunks of 100, joined with their values into one
// record per sample; and the register statistics of the time-line ruler.

#include "database/schema/TPJO_Database.h"

#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMesValueExtensionItems.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_SQLStatement.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TPJODatabaseMeasurementLoadingDetail {

// Bounds the length of the OR list, and so the number of id values bound in one statement. It also
// sets how often the loading loops reach their abort check and progress text, which happens once
// per chunk.
constexpr qsizetype ChunkSize = 100;

// The chunks of at most 100 ids, in list order.
std::vector<QStringList> Chunks(const QStringList& ids)
{
    // An empty list gives no chunk, so the loops over the result do nothing. mid() stops at the
    // end of the list, so 250 ids give chunks of 100, 100 and 50.
    std::vector<QStringList> chunks;
    for (qsizetype i = 0; i < ids.size(); i += ChunkSize)
        chunks.push_back(ids.mid(i, ChunkSize));
    return chunks;
}

// The bound value of a bound of a load range.
TWDO_SQLValue RangeValue(double value, bool timeStamp)
{
    // The value has to be bound in the form that SMPDATE has for the data type, so every caller
    // passes the flag it got from INFO_UseTimeStamp.
    return timeStamp ? TWDO_SQLValue::FromTimeStamp(value) : TWDO_SQLValue::FromDate(value);
}

// "SMPDATE>=lower AND SMPDATE<upper" with both bounds bound.
QString RangeClause(TWDO_SQLStatement& statement, double lower, double upper, bool timeStamp)
{
    // The range is half open, so neighbouring ranges can share a bound without taking a sample
    // twice: with 10 to 20 and 20 to 30, a sample at 20 belongs to the second range.
    return u"SMPDATE>="_s + statement.Add(RangeValue(lower, timeStamp)) + u" AND "_s + u"SMPDATE<"_s +
           statement.Add(RangeValue(upper, timeStamp));
}

// The condition of the data type with its descriptor bound.
QString DataTypeClause(TWDO_SQLStatement& statement, const TWClass_MeasurementDataType& dataType)
{
    return u"("_s + u"DAT_TYPE = "_s + statement.Add(TWDO_SQLValue::FromText(dataType.Descriptor())) + u")"_s;
}

bool TimeRangeMode(const TWClass_MesdataDataTypeInfo* info)
{
    // A null info counts as "no range", so callers can test this first and then dereference the
    // pointer.
    return info && info->FLoadMode == dtlm_timerange;
}

// The select of the field list of the definition.
QString ColumnList(const TPJO_Database& database, const TWDO_DF_TabDef& tabDef, qsizetype count)
{
    // The names follow the order of the definition. Rows are later read by position, so the select
    // list and the TabDef of a command must come from the same definition.
    QStringList names;
    for (qsizetype i = 0; i < count; ++i)
        names.append(database.WDO_SQLName(tabDef.At(i)->FldName));
    return names.join(u',');
}

} // namespace TPJODatabaseMeasurementLoadingDetail

using namespace TPJODatabaseMeasurementLoadingDetail;

namespace TPJODatabaseMeasurementLoadingDetail {

// The condition of a chunk of ids (empty for the pattern of all samples), the ids bound: no id,
// whatever it holds, becomes part of the statement.
QString IdClause(const TPJO_Database& database, const QStringList& chunk, TMESLoadOptions options,
                 TWDO_SQLStatement& statement)
{
    // An empty result means "no restriction by id", and callers have to test for it before they
    // add an AND or parentheses.
    if (chunk.isEmpty())
        return QString();
    QStringList conditions;
    // With this option the ids are sample numbers, so they are never examined for wildcards.
    if (options.testFlag(mlopt_LoadSMPIds)) {
        for (const QString& text : chunk) {
            qint64 id = 0;
            // A text that is not an integer ends the whole load with an exception; the id is not
            // skipped. Blanks around the number are accepted.
            if (!Ext_TryStrToInt64(text.trimmed(), id))
                Ext_RaiseNotAnInteger(text);
            conditions.append(u"SMPID = "_s + statement.Add(TWDO_SQLValue::FromNumber(double(id))));
        }
        // The OR list comes back without outer parentheses. The caller has to add them before
        // joining it with AND.
        return conditions.join(u" OR "_s);
    }
    const QString& first = chunk.first();
    // The first id alone decides whether the chunk is a pattern, and further ids would then be
    // ignored. MEASUREMENTS_LoadMESREG therefore refuses a list that starts with a pattern and has
    // more than one entry.
    if (database.WDO_StringContainsWildCard(first)) {
        // This pattern matches every sample, so no condition is needed and the register read is
        // limited by the data type and, if set, the time range.
        if (first == database.WDO_SingleJoker(16))
            return QString();
        return u"INVID LIKE "_s + statement.Add(TWDO_SQLValue::FromText(first));
    }
    for (const QString& invid : chunk)
        conditions.append(u"INVID = "_s + statement.Add(TWDO_SQLValue::FromText(invid)));
    return conditions.join(u" OR "_s);
}

// The time range of the load, bound.
QString AddTimeRange(TWDO_SQLStatement& statement, const TWClass_MesdataDataTypeInfo& info, bool timeStamp)
{
    // The text starts with " AND ", five characters, for appending to an existing condition.
    // MES_ReadValues cuts off exactly these five when there is nothing to append to, so the two
    // places must change together.
    return u" AND "_s + u"("_s + RangeClause(statement, info.FLoadMinDate, info.FLoadMaxDate, timeStamp) +
           u")"_s;
}

} // namespace TPJODatabaseMeasurementLoadingDetail

// ---- One data type -------------------------------------------------------------------------------

bool TPJO_Database::MEASUREMENTS_LoadDataType(const QString& id, const TWClass_MeasurementDataType& dataType,
                                              TWClass_MesdataDataTypeInfo* dataTypeInfo,
                                              uint16_t actionCaption, TMESLoadOptions options,
                                              TWClass_Table& resultTable)
{
    // A single id or pattern takes the same path as a list of one entry.
    return MEASUREMENTS_LoadDataType(QStringList{id}, dataType, dataTypeInfo, actionCaption, options,
                                     resultTable);
}

bool TPJO_Database::MEASUREMENTS_LoadDataType(const QStringList& ids,
                                              const TWClass_MeasurementDataType& dataType,
                                              TWClass_MesdataDataTypeInfo* dataTypeInfo,
                                              uint16_t actionCaption, TMESLoadOptions options,
                                              TWClass_Table& resultTable)
{
    // Nothing requested counts as success, and the result table is left untouched.
    if (ids.isEmpty())
        return true;
    MEASUREMENTS_CheckDataTypeStructures(dataType);
    TWClass_TableStructure& structure = *resultTable.TableStructure();
    // Field definitions that the table already has are kept. They must hold the register fields at
    // the positions fldINVID to fldBORLEXGUID, because MEASUREMENTS_LoadMESREG writes to these
    // positions without looking up names.
    if (structure.FieldDefs()->Count() == 0)
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*structure.FieldDefs(), dtfltp_CompleteTable);
    structure.Description()->SetTab_Desc(dataType.Descriptor());
    structure.Description()->SetDisplayNameCLDefault(dataType.DisplayNameCLDefault());
    structure.Description()->SetTab_Type(MESValueTableType);

    // The scope is a named local, so the progress action lasts until the method returns, on the
    // early exits as well.
    const TProgressActionScope progress(actionCaption, static_cast<int32_t>(ids.size()), true);
    // Links the two reading steps: the register read enters each SMPID with the position of its
    // record, and the value read uses this to find the record for a row. The positions hold only
    // while the records keep their order, which is why sorting comes last.
    TBorlexSortedIDIndexCollection idIndex(false);
    if (!MEASUREMENTS_LoadMESREG(ids, dataType, dataTypeInfo, options, idIndex, resultTable))
        return false;
    // No sample found is a success with an empty table, and the value tables need not be read.
    if (resultTable.RecordCount() == 0)
        return true;
    QStringList valueIDs = ids;
    if (WDO_StringContainsWildCard(ids.first()) && !options.testFlag(mlopt_LoadSMPIds)) {
        // The pattern stands for the identifiers found in the register.
        valueIDs.clear();
        QSet<QString> seen;
        const TWClass_TableData& data = *resultTable.TableData();
        // Collects each INVID once, in the order of its first record: records of A, A, B give the
        // list A, B. The value tables are then queried for these identifiers in chunks instead of
        // by the pattern.
        for (qsizetype i = 0; i < data.RecordCount(); ++i) {
            const QString invid = data.Record(i)->GetValue(fldINVID);
            if (!seen.contains(invid)) {
                seen.insert(invid);
                valueIDs.append(invid);
            }
        }
    }
    bool cancelled = false;
    MES_ReadValues(valueIDs, dataType, dataTypeInfo, options, idIndex, resultTable, cancelled);
    // The sort gets the original ids, not valueIDs. A pattern is then a list of one, and
    // MES_SortResult leaves out the regrouping by id.
    if (!cancelled)
        MES_SortResult(ids, dataType, options, resultTable, cancelled);
    // After an abort the records may lack values or be only partly put back, so they are all
    // removed. The structure set up above remains.
    if (cancelled)
        resultTable.TableData()->ClearRecords();
    return !cancelled;
}

bool TPJO_Database::MEASUREMENTS_LoadMESREG(const QStringList& ids,
                                            const TWClass_MeasurementDataType& dataType,
                                            TWClass_MesdataDataTypeInfo* dataTypeInfo,
                                            TMESLoadOptions options, TBorlexSortedIDIndexCollection& idIndex,
                                            TWClass_Table& destinationTable)
{
    if (ids.isEmpty())
        return true;
    // IdClause would look at the pattern alone and silently drop the other ids of the chunk, so
    // such a list is rejected before anything is read.
    if (ids.size() > 1 && WDO_StringContainsWildCard(ids.first()) && !options.testFlag(mlopt_LoadSMPIds))
        throw EBorlexError::CreateStr(u"Internal Error: 5158/150212"_s);
    const TWClass_TableStructure* mesreg = DatabaseStructures()->TableStructureByDescriptor(u"MESREG"_s);
    if (!mesreg)
        return true;
    const bool timeStamp = dataType.INFO_UseTimeStamp();
    // MES_ChangeSMPDateField alters the definitions to suit the data type, so it works on a
    // separate object and not on the structure held by the database.
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AssignClass(mesreg->FieldDefs());
    fields->MES_ChangeSMPDateField(timeStamp);
    const auto at = [&](const QString& name) { return static_cast<int32_t>(fields->FindFieldIndex(name)); };
    // Indexed by the fld constants of the result fields, so the order of the entries must match
    // them. An entry is negative if the register has no such column, and that field is then left
    // unset.
    const int32_t columns[] = {at(u"INVID"_s),   at(u"INV_TYPE"_s), at(u"SMPID"_s),    at(u"SMPNAME"_s),
                               at(u"SMPDATE"_s), at(u"SMPTIME"_s),  at(u"PARSMPID"_s), at(u"BORLEXGUID"_s)};

    // With time stamps SMPDATE orders the samples by itself; otherwise SMPTIME is the second key
    // within a day.
    QString order = u"INVID,SMPDATE"_s + (timeStamp ? QString() : u",SMPTIME"_s);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* systemType =
        system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr;
    // Descending order is requested here if the type sets the flag but names no sort field; a
    // named field is handled in MES_SortResult. DESC applies to one column in SQL, so date and
    // time each need it, while INVID stays ascending.
    if (systemType && systemType->SortField().isEmpty() && systemType->SortFieldDown())
        order = u"INVID,SMPDATE DESC"_s + (timeStamp ? QString() : u","_s + u"SMPTIME"_s + u" DESC"_s);

    const QString registerTable = WDO_GetPrefixTabName(u"MES_MESREG"_s);
    // The database orders the rows within a chunk only. The order across chunks comes from
    // MES_SortResult, which arranges the records by the list of ids.
    const std::vector<QStringList> chunks = Chunks(ids);
    TWClass_TableData& data = *destinationTable.TableData();
    qsizetype done = 0;
    bool cancelled = false;
    for (const QStringList& chunk : chunks) {
        TWDO_DF_ReadCommandSet set;
        // The set owns the command, so the reference and its DataRecords are valid until the end
        // of this pass of the loop.
        TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        fields->AssignToDFTabDef(command.TabDef);
        const auto columnCount = static_cast<int32_t>(command.TabDef.Count());
        command.RecIDField = -1;
        command.ReadColumns = columnCount;
        TWDO_SQLStatement statement;
        // All clauses of a command must be built with the same statement object, since its Values
        // become the BoundValues below. A clause built with another one would refer to values that
        // are never passed on.
        QString clause = DataTypeClause(statement, dataType);
        const QString idClause = IdClause(*this, chunk, options, statement);
        // The parentheses keep the OR list together. Without them AND would bind tighter, and the
        // data type would restrict just the first id.
        if (!idClause.isEmpty())
            clause += u" AND "_s + u"("_s + idClause + u")"_s;
        if (TimeRangeMode(dataTypeInfo))
            clause += AddTimeRange(statement, *dataTypeInfo, timeStamp);
        command.SQLCmd.SQLCmd = WDO_CreateSimpleSelect(
            registerTable, false, ColumnList(*this, command.TabDef, columnCount), clause, order);
        command.BoundValues = statement.Values();
        WDO_ReadCommandSet(set);
        for (const TWDO_DF_DataRecord* row : command.DataRecords) {
            TWClass_Record* record = data.AppendRecord();
            for (int32_t field = fldINVID; field <= fldBORLEXGUID; ++field) {
                if (columns[field] >= 0)
                    record->SetValue(field, row->GetStringValue(columns[field]));
            }
            // The position counts through all chunks: if the first chunk brings 130 rows, they get
            // 0 to 129 and the first row of the next chunk gets 130.
            idIndex.Insert(new TBorlexIDIndexItem(row->GetIntValue(columns[fldSMPID]),
                                                  static_cast<int32_t>(data.RecordCount() - 1)));
        }
        // Pending messages are processed first so that a user's abort can be noticed by the check
        // that follows. The check comes after the rows are appended, so an abort during the last
        // chunk still discards the load.
        AppProcessMessages();
        if (UserAbortRequested()) {
            cancelled = true;
            break;
        }
        // Progress counts the requested ids, not the rows found: 250 ids show 100, 200 and 250 of
        // 250, even if some have no samples.
        done += chunk.size();
        QString text = LocalizedString(2385);
        if (!text.endsWith(u':'))
            text += u':';
        ProgressAction_SetActionTxtInc(text + u' ' +
                                       LocalizedStringFmt(1707, {int32_t(done), int32_t(ids.size())}));
    }
    // The records go, but idIndex keeps its entries, which now point at nothing. The caller must
    // not use the index after a false result.
    if (cancelled)
        data.ClearRecords();
    return !cancelled;
}

// ---- The values ----------------------------------------------------------------------------------

void TPJO_Database::MES_ReadValues(const QStringList& ids, const TWClass_MeasurementDataType& dataType,
                                   TWClass_MesdataDataTypeInfo* dataTypeInfo, TMESLoadOptions options,
                                   const TBorlexSortedIDIndexCollection& idIndex, TWClass_Table& resultTable,
                                   bool& cancelled)
{
    const bool timeStamp = dataType.INFO_UseTimeStamp();
    const bool extensions = options.testFlag(mlopt_LoadExtMesVal);
    const bool sdm = dataType.Option_SDM();
    TWClass_TableData& data = *resultTable.TableData();
    const auto recordCount = static_cast<int32_t>(data.RecordCount());
    // From here progress is measured in samples; the register read counted ids.
    ProgressAction_SetMax(recordCount);
    ProgressAction_SetActionTxtInc(LocalizedStringEllipsis(6260) + u"\r\n"_s +
                                   LocalizedStringFmt(3293, {int32_t(0), recordCount}));

    // The checked value tables, each with its value-extension columns.
    struct TValueRead
    {
        QString Suffix;
        const TWClass_TableStructure* Structure = nullptr;
        // A separate set of definitions per table, because the date field is changed for the
        // sample table.
        std::unique_ptr<TWClass_FieldDefs> Fields;
        TMesValueExtensionItems Items;
    };
    // Built once and used for all chunks. The list lives until the method ends, so the pointers to
    // its entries in the commands of a chunk stay valid.
    std::vector<std::unique_ptr<TValueRead>> tables;
    for (const TMESValueTableDef& table : MESValueTables(dataType)) {
        const QString descriptor = MESTableDescriptor(dataType, table.Suffix);
        auto owned = std::make_unique<TValueRead>();
        TValueRead& read = *owned;
        read.Suffix = table.Suffix;
        read.Structure = DatabaseStructures()->StructureChecked(descriptor)
                             ? DatabaseStructures()->TableStructureByDescriptor(descriptor)
                             : nullptr;
        // A table whose structure is not reported as checked, or is not found, is left out for all
        // chunks without an error.
        if (!read.Structure)
            continue;
        read.Fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        read.Fields->AssignClass(read.Structure->FieldDefs());
        // The sample table needs its date field in the form of the data type. The other tables
        // instead need the positions of the columns by which their rows are assigned to sample,
        // parameter and value.
        if (table.Kind == dttt_tab01) {
            read.Fields->MES_ChangeSMPDateField(timeStamp);
        } else {
            read.Items.PrepareExtensionItems(read.Structure);
            read.Items.INVIDIndex = static_cast<int32_t>(read.Fields->FindFieldIndex(u"INVID"_s));
            read.Items.SMPIDIndex = static_cast<int32_t>(read.Fields->FindFieldIndex(u"SMPID"_s));
            read.Items.PARAMDESCIndex = static_cast<int32_t>(read.Fields->FindFieldIndex(u"PARAM_DESC"_s));
            // The first of the three columns that exists holds the value. In a table with MESTEXT
            // but no MESVALUE, the first search leaves the index negative, the second sets it and
            // MESDATE is no longer looked up. This relies on VALUEIndex being negative before the
            // loop.
            for (const char16_t* column : {u"MESVALUE", u"MESTEXT", u"MESDATE"}) {
                if (read.Items.VALUEIndex < 0)
                    read.Items.VALUEIndex =
                        static_cast<int32_t>(read.Fields->FindFieldIndex(QString::fromUtf16(column)));
            }
        }
        tables.push_back(std::move(owned));
    }
    TBorlexSortedIDIndexCollection paramMap(false);
    dataType.FIELDDEFS_GetParamIDMap(paramMap);

    int32_t recordsDone = 0;
    for (const QStringList& chunk : Chunks(ids)) {
        AppProcessMessages();
        // Checked before the chunk is read, so no further statement is run after an abort. The
        // records are left partly filled, and MEASUREMENTS_LoadDataType clears them.
        if (UserAbortRequested()) {
            cancelled = true;
            return;
        }
        TWDO_DF_ReadCommandSet set;
        std::vector<std::pair<const TValueRead*, TWDO_DF_ReadCommand*>> commands;
        for (const auto& owned : tables) {
            const TValueRead& table = *owned;
            const bool sampleTable = table.Suffix == u"TAB01"_s;
            // For a type with Option_SDM the sample table is enough unless value extensions are
            // requested; other types read all their tables.
            if (sdm && !sampleTable && !extensions)
                continue;
            TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
            table.Fields->AssignToDFTabDef(command.TabDef);
            const auto columnCount = static_cast<int32_t>(command.TabDef.Count());
            command.RecIDField = -1;
            command.ReadColumns = columnCount;
            TWDO_SQLStatement statement;
            const QString idClause = IdClause(*this, chunk, options, statement);
            // The parentheses are needed for the range that may follow: in "INVID = a OR INVID = b
            // AND (range)" the range would apply to b alone.
            QString clause = idClause.isEmpty() ? QString() : u"("_s + idClause + u")"_s;
            // The other tables are selected by the ids alone, without a date condition, even when
            // the load has a time range.
            if (sampleTable && TimeRangeMode(dataTypeInfo)) {
                const QString range = AddTimeRange(statement, *dataTypeInfo, timeStamp);
                // Without an id condition the range stands alone, so its leading " AND " has to
                // go.
                clause = clause.isEmpty() ? range.mid(5) : clause + range;
            }
            command.SQLCmd.SQLCmd = WDO_CreateSimpleSelect(
                MES_TableName(MESTableDescriptor(dataType, table.Suffix)), false,
                ColumnList(*this, command.TabDef, columnCount), clause, sampleTable ? QString() : u"SMPID"_s);
            command.BoundValues = statement.Values();
            // Keeps each command with its table, since tables may have been skipped and positions
            // in the set need not match those in the list.
            commands.emplace_back(&table, &command);
        }
        // One call runs the commands of all tables for this chunk; their DataRecords are filled
        // only after it.
        WDO_ReadCommandSet(set);
        int32_t largest = 0;
        for (const auto& [table, command] : commands) {
            if (table->Suffix == u"TAB01"_s) {
                data.AssignDataFromWDOSDMDataTable(command->DataRecords, idIndex);
                largest = static_cast<int32_t>(command->DataRecords.Count());
                continue;
            }
            int32_t found = 0;
            data.AssignDataFromWDOLDMDataTable(command->DataRecords, idIndex, found, extensions || sdm,
                                               table->Items, paramMap);
            // The same sample can occur in several tables, so progress takes the largest count and
            // not the sum: 120 rows from TAB01 followed by 80 and 95 found samples advance it by
            // 120.
            if (!sdm)
                largest = std::max(largest, found);
        }
        recordsDone += largest;
        ProgressAction_SetActionTxtInc(LocalizedStringEllipsis(6260) + u"\r\n"_s +
                                       LocalizedStringFmt(3293, {recordsDone, recordCount}));
    }
}

void TPJO_Database::MES_SortResult(const QStringList& ids, const TWClass_MeasurementDataType& dataType,
                                   TMESLoadOptions options, TWClass_Table& resultTable, bool& cancelled)
{
    const TWClass_FieldDefs& fields = *resultTable.TableStructure()->FieldDefs();
    // The offset field of the data type takes precedence. The sort field of the system description
    // is consulted only if there is none.
    qsizetype sortField = dataType.MESPARAM_DATTYPE_GetOffsetFieldIndex();
    bool descending = false;
    if (sortField < 0) {
        const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
        const TWClass_MeasurementDataType* systemType =
            system ? system->DATATYPE_COMPLEX_FindDataType(dataType.Descriptor()) : nullptr;
        if (systemType && !systemType->SortField().isEmpty()) {
            const QString text = systemType->SortField();
            // The field name stands in the last pair of brackets: "Start [SMPTIME]" has them at 6
            // and 14, so mid(7, 7) gives SMPTIME. Without brackets, or with an unknown name, the
            // index stays negative and the order of the register read is kept.
            const qsizetype open = text.lastIndexOf(u'[');
            const qsizetype close = text.lastIndexOf(u']');
            if (open >= 0 && close > open) {
                sortField = fields.FindFieldIndex(text.mid(open + 1, close - open - 1).trimmed());
                descending = systemType->SortFieldDown();
            }
        }
    }
    if (sortField >= 0)
        resultTable.SortByField(sortField, -1, descending);
    // One id or one pattern has nothing to regroup, so the field sort above is the final order.
    if (ids.size() <= 1)
        return;
    // The records follow the order of the ids, each id's records in their sorted order.
    const int32_t keyField = options.testFlag(mlopt_LoadSMPIds) ? fldSMPID : fldINVID;
    TWClass_TableData& data = *resultTable.TableData();
    // The records move out of the table, which is empty until they are inserted again. Leaving in
    // between loses those not yet inserted, so a cancelled result must not be used.
    TW_Borlex::ItemList records = data.DeleteAll();
    QHash<QString, std::vector<size_t>> byKey;
    for (size_t i = 0; i < records.size(); ++i) {
        // The positions are added in ascending order, which preserves the sort by field within
        // each key.
        if (const TW_Borlex* record = records[i] ? records[i]->AsBorlex() : nullptr)
            byKey[static_cast<const TWClass_Record*>(record)->GetValue(keyField)].push_back(i);
    }
    ProgressAction_SetMax(static_cast<int32_t>(ids.size()));
    for (qsizetype n = 0; n < ids.size(); ++n) {
        // The text is refreshed and the abort tested at every tenth id, starting with the first,
        // to keep the loop cheap for long lists.
        if (n % 10 == 0) {
            ProgressAction_SetActionTxtInc(LocalizedStringEllipsis(7098) + u"\r\n"_s +
                                           LocalizedStringFmt(3293, {int32_t(n), int32_t(ids.size())}));
            if (UserAbortRequested()) {
                cancelled = true;
                return;
            }
        }
        const auto found = byKey.find(ids[n]);
        if (found == byKey.end())
            continue;
        for (size_t index : found.value()) {
            // Inserting empties the slot, so an id listed twice yields its records once, at its
            // first place: for A, B, A the second A finds empty slots. Records whose key matches
            // no id are not put back and are released with the list.
            if (records[index])
                data.Insert(std::move(records[index]));
        }
    }
    // Has to follow the last insertion, because it works from the order the records have now.
    data.SetSortIDsByOrder();
}

// ---- Register statistics -------------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_LoadMESREGInfo(TWClass_MesdataDataTypeInfo& dataTypeInfo,
                                                const TWClass_MeasurementDataType& dataType,
                                                TMESLoadOptions options)
{
    // The options select one of three queries per chunk: statistics first, then the rows of an
    // interval, otherwise a count in the interval. Results are added to what dataTypeInfo already
    // holds, across chunks and calls, so a caller wanting fresh figures must reset it beforehand.
    const TWClass_TableStructure* mesreg = DatabaseStructures()->TableStructureByDescriptor(u"MESREG"_s);
    if (!mesreg || mesreg->FieldDefs()->FindFieldIndex(u"SMPDATE"_s) < 0)
        return;
    const bool timeStamp = dataType.INFO_UseTimeStamp();
    const TBorlexFieldType dateType = timeStamp ? brlxft_TimeStamp : brlxft_Date;
    const QString registerTable = WDO_GetPrefixTabName(u"MES_MESREG"_s);
    for (const QStringList& chunk : Chunks(dataTypeInfo.FIDs)) {
        TWDO_SQLStatement statement;
        QString clause = DataTypeClause(statement, dataType);
        const QString idClause = IdClause(*this, chunk, options, statement);
        if (!idClause.isEmpty())
            clause += u" AND "_s + u"("_s + idClause + u")"_s;
        TWDO_DF_ReadCommandSet set;
        TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        command.RecIDField = -1;
        if (options.testFlag(mlopt_GetStatParams)) {
            // The entries must be in the order of the select list below, as the row is read by the
            // positions 0, 1 and 2.
            command.TabDef.Insert(
                std::make_unique<TWDO_DF_FldEntry>(u"SMPIDCNT"_s, brlxft_Long, 10, 0, 0, 0));
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"SMPDATEMIN"_s, dateType, 10, 0, 0, 1));
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"SMPDATEMAX"_s, dateType, 10, 0, 0, 2));
            command.ReadColumns = 3;
            command.SQLCmd.SQLCmd = WDO_CreateSimpleSelect(
                registerTable, false,
                u"COUNT(SMPID) AS SMPIDCNT,MIN(SMPDATE) AS SMPDATEMIN,MAX(SMPDATE) AS SMPDATEMAX"_s, clause,
                QString());
            command.BoundValues = statement.Values();
            WDO_ReadCommandSet(set);
            for (const TWDO_DF_DataRecord* row : command.DataRecords) {
                const int32_t count = row->GetIntValue(0);
                // An aggregate without grouping returns a row even if no sample matches, with a
                // count of 0 and NULL for both dates. Skipping it keeps these out of the minimum
                // and maximum.
                if (count <= 0)
                    continue;
                dataTypeInfo.FStatRecordCount += count;
                const double minimum = timeStamp ? row->GetTimeStamp(1) : row->GetDateValue(1);
                const double maximum = timeStamp ? row->GetTimeStamp(2) : row->GetDateValue(2);
                // NaN means that no minimum is known yet. A comparison with NaN is always false,
                // so the first value needs the separate test.
                if (minimum < dataTypeInfo.FStatRecordMinDate || std::isnan(dataTypeInfo.FStatRecordMinDate))
                    dataTypeInfo.FStatRecordMinDate = minimum;
                if (maximum > dataTypeInfo.FStatRecordMaxDate)
                    dataTypeInfo.FStatRecordMaxDate = maximum;
            }
            continue;
        }
        if (options.testFlag(mlopt_LoadTimeInterval)) {
            // Without time stamps a sample's time is in SMPTIME; a register lacking that column
            // delivers no interval rows.
            if (!timeStamp && mesreg->FieldDefs()->FindFieldIndex(u"SMPTIME"_s) < 0)
                continue;
            // The rows' SMPDATE (and SMPTIME).
            command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"SMPDATE"_s, dateType, 10, 0, 0, 0));
            if (!timeStamp)
                command.TabDef.Insert(
                    std::make_unique<TWDO_DF_FldEntry>(u"SMPTIME"_s, brlxft_Text, 5, 0, 0, 1));
            command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
            const QString range = RangeClause(statement, dataTypeInfo.FIntervalCountMinDate,
                                              dataTypeInfo.FIntervalCountMaxDate, timeStamp);
            command.SQLCmd.SQLCmd =
                WDO_CreateSimpleSelect(registerTable, false, timeStamp ? u"SMPDATE"_s : u"SMPDATE,SMPTIME"_s,
                                       clause + u" AND "_s + u"("_s + range + u")"_s, QString());
            command.BoundValues = statement.Values();
            WDO_ReadCommandSet(set);
            // Created for the first chunk and then extended by the later ones. Its fields depend
            // on the time-stamp mode, so a table that already exists must have been made for the
            // same mode: position 1 is written only without time stamps.
            if (!dataTypeInfo.FIntervalTable) {
                dataTypeInfo.FIntervalTable = TW_Borlex::CreateRoot<TWClass_Table>();
                TWClass_FieldDefs& intervalFields =
                    *dataTypeInfo.FIntervalTable->TableStructure()->FieldDefs();
                if (timeStamp)
                    intervalFields.AddTimeStampFieldDef(u"SMPDATE"_s, QString());
                else
                    intervalFields.AddDateFieldDef(u"SMPDATE"_s, QString());
                if (!timeStamp)
                    intervalFields.AddTextFieldDef(u"SMPTIME"_s, 5, QString());
            }
            TWClass_TableData& intervals = *dataTypeInfo.FIntervalTable->TableData();
            for (const TWDO_DF_DataRecord* row : command.DataRecords) {
                TWClass_Record* record = intervals.AppendRecord();
                record->SetValue(0, row->GetStringValue(0));
                if (!timeStamp)
                    record->SetValue(1, row->GetStringValue(1));
            }
            continue;
        }
        // The count in the range.
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"SMPIDCNT"_s, brlxft_Long, 10, 0, 0, 0));
        command.ReadColumns = 1;
        // The bounds are added to the statement that already holds the type and id values, so all
        // of them reach the command together.
        const QString range = RangeClause(statement, dataTypeInfo.FIntervalCountMinDate,
                                          dataTypeInfo.FIntervalCountMaxDate, timeStamp);
        command.SQLCmd.SQLCmd =
            WDO_CreateSimpleSelect(registerTable, false, u"COUNT(SMPID) AS SMPIDCNT"_s,
                                   clause + u" AND "_s + u"("_s + range + u")"_s, QString());
        command.BoundValues = statement.Values();
        WDO_ReadCommandSet(set);
        // Each chunk contributes its own count, and the sum over the chunks is the total for the
        // interval.
        for (const TWDO_DF_DataRecord* row : command.DataRecords)
            dataTypeInfo.FIntervalCountCount += row->GetIntValue(0);
    }
}
