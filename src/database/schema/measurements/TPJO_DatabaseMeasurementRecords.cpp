// Measurement records in a project database: one sample written, a whole table written in
// batches under a reserved block of sample numbers, counts, renames, deletions and the copy of an
// object's samples into another object or database.

#include "database/schema/TPJO_Database.h"

#include "database/model/TW_ObjectDetails.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMesValueExtensionItems.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace TPJODatabaseMeasurementRecordsDetail {

// One value table of the data type with the columns a row fills.
struct TValueTable
{
    // Stays empty when the database has no checked structure for the table. Users of the list test
    // it before they create a command or a deletion, so an empty name means the table is left out.
    QString Name;
    // A copy of the structure's fields owned by the builder, null in the same case in which Name
    // is empty.
    std::unique_ptr<TWClass_FieldDefs> Fields;
    TMesValueExtensionItems Items;
    // The column positions count within Fields; -1 stands for a column the table does not have.
    int32_t INVIDIndex = -1;
    int32_t SMPIDIndex = -1;
    int32_t ParamDescIndex = -1;
    // Position of the one column that holds the value itself. Its name differs from table to
    // table, so the constructor takes the first match of MESVALUE, MESTEXT and MESDATE.
    int32_t ValueIndex = -1;
};

// Where a parameter's value goes: its descriptor and its value table (-1: none).
struct TParameterTarget
{
    QString ParamDesc;
    // Index into ValueTables. With -1 the parameter's values are passed over by ValueRows.
    int Table = -1;
};

// The rows of the data type's tables built from in-memory records.
class TMESRowBuilder
{
public:
    // Reads the database structures once and turns them into column positions, so that the row
    // methods only copy values. Three lookups result: register columns to record fields, value
    // tables by suffix, and parameters to value tables. The database is needed only during
    // construction, while the data type is kept by reference and must outlive the builder.
    TMESRowBuilder(const TPJO_Database& database, const TWClass_MeasurementDataType& dataType)
        : FDataType(dataType), FSDM(dataType.Option_SDM())
    {
        const TWClass_TableStructures& structures = *database.DatabaseStructures();
        if (const TWClass_TableStructure* mesreg = structures.TableStructureByDescriptor(u"MESREG"_s)) {
            // The fields are copied because the next steps adapt the date field to the data type's
            // time stamp setting; the structure held by the database must not change with it.
            RegisterFields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            RegisterFields->AssignClass(mesreg->FieldDefs());
            RegisterFields->MES_ChangeSMPDateField(dataType.INFO_UseTimeStamp());
            const auto at = [&](const QString& name) {
                return static_cast<int32_t>(RegisterFields->FindFieldIndex(name));
            };
            // Each pair is a register column and the record field that fills it. A column the
            // register does not have comes out negative and is passed over in RegisterRow. The
            // last two column names come from the database, not from a literal.
            FRegister = {{at(u"SMPID"_s), fldSMPID},
                         {at(u"INVID"_s), fldINVID},
                         {at(u"SMPNAME"_s), fldSMPNAME},
                         {at(u"SMPDATE"_s), fldSMPDATE},
                         {at(u"SMPTIME"_s), fldSMPTIME},
                         {at(u"INV_TYPE"_s), fldINVTYPE},
                         {database.MESREGField_PARSMPID(), fldPARSMPID},
                         {database.MESREGField_BORLEXGUID(), fldBORLEXGUID}};
            // Kept apart from the pairs because its value is the data type's descriptor and not a
            // field of the record.
            FDatTypeIndex = at(u"DAT_TYPE"_s);
        }
        for (const TMESValueTableDef& table : MESValueTables(dataType)) {
            const QString descriptor = MESTableDescriptor(dataType, table.Suffix);
            // An unchecked structure counts as absent: its table gets no name and no fields, and
            // nothing is written to or deleted from it through this builder.
            const TWClass_TableStructure* structure = structures.StructureChecked(descriptor)
                                                          ? structures.TableStructureByDescriptor(descriptor)
                                                          : nullptr;
            // The sample table has one row per sample and is held on its own. It takes no place in
            // ValueTables or FTableBySuffix, so the indexes of those two lists count value tables
            // only.
            if (table.Kind == dttt_tab01) {
                if (structure) {
                    Tab01Name = database.MES_TableName(descriptor);
                    Tab01Fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
                    Tab01Fields->AssignClass(structure->FieldDefs());
                }
                continue;
            }
            // The entry is added even when the structure is absent. The suffix list grows in step
            // with ValueTables, and an omitted entry would shift every later index to the wrong
            // table.
            auto value = std::make_unique<TValueTable>();
            if (structure) {
                value->Name = database.MES_TableName(descriptor);
                value->Fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
                value->Fields->AssignClass(structure->FieldDefs());
                value->Items.PrepareExtensionItems(structure);
                const auto at = [&](const QString& name) {
                    return static_cast<int32_t>(value->Fields->FindFieldIndex(name));
                };
                value->INVIDIndex = at(u"INVID"_s);
                value->SMPIDIndex = at(u"SMPID"_s);
                value->ParamDescIndex = at(u"PARAM_DESC"_s);
                for (const char16_t* column : {u"MESVALUE", u"MESTEXT", u"MESDATE"}) {
                    // Once a column is found the remaining names are not looked up, so the order
                    // of the list decides if a table should have more than one of them.
                    if (value->ValueIndex < 0)
                        value->ValueIndex = at(QString::fromUtf16(column));
                }
            }
            FTableBySuffix.append(table.Suffix);
            ValueTables.push_back(std::move(value));
        }
        // The complete field list is used so that a field's position here equals its number in the
        // record. The loop begins at the first parameter, which makes entry 0 of FParameters the
        // first parameter field; ValueRows relies on the same offset.
        auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*fields, dtfltp_CompleteTable);
        for (qsizetype i = TWClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
             i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            TParameterTarget target;
            target.ParamDesc = field->GetParamDesc(dataType.Descriptor());
            // The field's type letter picks the suffix and the suffix picks the table. An unknown
            // suffix gives -1, and a table without fields leaves the target at -1 as well, so a
            // target that is set points to a table that can be written.
            const qsizetype table =
                FTableBySuffix.indexOf(MESValueTableSuffix(dataType, field->Field_TypeC()));
            if (table >= 0 && ValueTables[static_cast<size_t>(table)]->Fields)
                target.Table = static_cast<int>(table);
            // Parameters without a table are added too; the position in the list is the
            // parameter's number and may not have gaps.
            FParameters.push_back(target);
        }
    }

    // False when the database has no MESREG structure. RegisterFields is null then, and callers
    // must ask before they create a register command or call RegisterRow.
    bool HasRegister() const { return RegisterFields != nullptr; }

    void RegisterRow(const TWClass_Record& record, TWDO_DF_DataRecord& row) const
    {
        for (const auto& [column, field] : FRegister) {
            if (column >= 0)
                row.SetStringValue(column, record.GetValue(field));
        }
        row.SetStringValue(FDatTypeIndex, FDataType.Descriptor());
    }

    // The sample-table row: the record without PARSMPID and BORLEXGUID.
    void Tab01Row(const TWClass_Record& record, TWDO_DF_DataRecord& row) const
    {
        uint16_t field = 0;
        TRecordValueView view;
        for (qsizetype i = 0, n = record.ValueCount(); i < n; ++i) {
            // Empty values set no column in the row.
            if (!record.GetValueViewAt(i, field, view) || view.IsEmpty())
                continue;
            if (field == fldPARSMPID || field == fldBORLEXGUID)
                continue;
            // The table lacks the two skipped fields, so everything behind them moves down by two,
            // while fields before PARSMPID keep their position. If PARSMPID were field 7 and
            // BORLEXGUID field 8, field 9 would go to column 7 and field 6 would stay in column 6.
            const int32_t column = field < fldPARSMPID ? field : field - 2;
            row.SetStringValue(column, view.ToString());
        }
    }

    // Calls append(table index) for a new row of every value the value tables take.
    template <class Append> void ValueRows(const TWClass_Record& record, Append append) const
    {
        // Read once, as every value row of the sample repeats both keys.
        const QString invid = record.GetValue(fldINVID);
        const QString smpid = record.GetValue(fldSMPID);
        uint16_t field = 0;
        TRecordValueView view;
        const auto start = TWClass_MeasurementDataType::MESPARAM_DATATYPE_ParameterStart();
        for (qsizetype i = 0, n = record.ValueCount(); i < n; ++i) {
            // An empty value gets no row at all. MEASUREMENTS_CountFieldValues depends on this
            // when it counts rows instead of looking at values.
            if (!record.GetValueViewAt(i, field, view) || view.IsEmpty() || field < start)
                continue;
            // Turns the record's field number into a parameter number. With the parameters
            // starting at 10, field 12 is entry 2 of FParameters.
            const size_t parameter = field - start;
            if (parameter >= FParameters.size() || FParameters[parameter].Table < 0)
                continue;
            const TValueTable& table = *ValueTables[static_cast<size_t>(FParameters[parameter].Table)];
            const TMEMClass_MesValueExtension* extension = view.Extension;
            // The small model keeps the value in the sample table: a row only carries extensions.
            if (FSDM && !HasExtension(table, extension))
                continue;
            // The row is requested only after all tests have passed, since append adds it to the
            // command at once and a later skip would leave an empty row behind. The callback has
            // to return a valid row for each table index it is given.
            TWDO_DF_DataRecord& row = *append(FParameters[parameter].Table);
            row.SetStringValue(table.INVIDIndex, invid);
            row.SetStringValue(table.SMPIDIndex, smpid);
            row.SetStringValue(table.ParamDescIndex, FParameters[parameter].ParamDesc);
            // In the small model the value is already in the parameter's column of the sample
            // table, written by the sample row.
            if (!FSDM)
                row.SetStringValue(table.ValueIndex, view.ToString());
            if (extension)
                PutExtension(table, *extension, row);
        }
    }

    std::unique_ptr<TWClass_FieldDefs> RegisterFields;
    QString Tab01Name;
    std::unique_ptr<TWClass_FieldDefs> Tab01Fields;
    std::vector<std::unique_ptr<TValueTable>> ValueTables;

private:
    // Tells whether PutExtension would write at least one column. Both must use the same
    // conditions; if they drifted apart, the small model would store rows with nothing but keys,
    // or lose extensions.
    static bool HasExtension(const TValueTable& table, const TMEMClass_MesValueExtension* extension)
    {
        if (!extension)
            return false;
        for (const TMesValueExtensionItem* item : table.Items) {
            // Items with a read kind above mvert_datetime are not stored here, and PutExtension
            // leaves out the same ones.
            if (item->MVExt_Read <= mvert_datetime &&
                !extension->GetExtensionValue(item->MVExt_Value).isEmpty())
                return true;
        }
        return false;
    }

    static void PutExtension(const TValueTable& table, const TMEMClass_MesValueExtension& extension,
                             TWDO_DF_DataRecord& row)
    {
        for (const TMesValueExtensionItem* item : table.Items) {
            if (item->MVExt_Read > mvert_datetime)
                continue;
            const QString text = extension.GetExtensionValue(item->MVExt_Value);
            if (text.isEmpty())
                continue;
            // Integer extensions are written as the digits of their number, not as the text they
            // were entered with; the other kinds keep their text.
            row.SetStringValue(item->MVExt_Index,
                               item->MVExt_Read == mvert_integer
                                   ? QString::number(extension.GetExtensionValueInt(item->MVExt_Value))
                                   : text);
        }
    }

    // A reference, not a copy: the descriptor is read again for each register row.
    const TWClass_MeasurementDataType& FDataType;
    bool FSDM;
    // Pairs of register column and record field, in no required order.
    std::vector<std::pair<int32_t, int32_t>> FRegister;
    int32_t FDatTypeIndex = -1;
    // Suffixes in the order of ValueTables; the position found here is used directly as the index
    // there.
    QStringList FTableBySuffix;
    // Indexed by field number less the parameter start.
    std::vector<TParameterTarget> FParameters;
};

// Runs the set; a driver failure of the kind a too wide table gives is explained (5166).
void RunRecordSet(TPJO_Database& database, TWDO_DF_ExecuteCommandSet& set)
{
    // Only a failure carrying the given driver code is wrapped, with the caught error chained to
    // the new message. All others go on unchanged, so callers still see the original exception
    // type.
    try {
        database.WDO_ExecuteCommandSet(set);
    } catch (const EBorlexError& e) {
        if (e.HasADOError(u"80004005"_s))
            RaiseChainedErrorResHelp(e, 5166, 8627);
        throw;
    }
}

// Reads the number through an integer conversion before it is put into a condition, so only digits
// and a sign can reach the statement. Surrounding blanks are accepted, so " 42 " gives 42, while
// an empty or other text raises an error instead of forming a broken condition.
int32_t SampleNumberOf(const TWClass_Record& record)
{
    bool ok = false;
    const int32_t number = record.GetValue(fldSMPID).trimmed().toInt(&ok);
    if (!ok)
        Ext_RaiseNotAnInteger(record.GetValue(fldSMPID));
    return number;
}

// The destination's root data type of the source's descriptor; none.
TWClass_MeasurementDataType* DestinationRoot(const TPJO_Database& destination,
                                             const TWClass_MeasurementDataType& source)
{
    // Null both when the destination has no measurement description and when it does not know the
    // descriptor, so callers need a single test.
    const TWClass_MeasurementDescription* description = destination.MEASUREMENTS_Description();
    return description ? description->DATATYPE_ROOT_FindDataType(source.Descriptor()) : nullptr;
}

} // namespace TPJODatabaseMeasurementRecordsDetail

using namespace TPJODatabaseMeasurementRecordsDetail;

// The row builders shared by the writes of one run, created on demand by the single-sample
// MEASUREMENTS_RecordAction.
struct TMESRowBuilderRun
{
    // Keyed by the address of the data type, not its descriptor. The data types must therefore
    // stay in place while the run lasts, as the builders also refer to them.
    std::map<const TWClass_MeasurementDataType*, std::unique_ptr<TMESRowBuilder>> Builders;
};

// Opens a run or joins one already open. Two nested scopes count 0 to 1 and 1 to 2; only the first
// creates the cache, so the inner scope goes on using the layouts already built.
TPJO_Database::TMESRecordRunScope::TMESRecordRunScope(TPJO_Database& database) : FDatabase(database)
{
    if (FDatabase.FMESRecordRuns++ == 0)
        FDatabase.FMESRecordRun = std::make_shared<TMESRowBuilderRun>();
}

TPJO_Database::TMESRecordRunScope::~TMESRecordRunScope()
{
    // The count falls from 2 to 1 for an inner scope and from 1 to 0 for the outermost one, which
    // drops the cache. As this is a destructor, it also happens when a write raises an error, and
    // no layout outlives its run.
    if (--FDatabase.FMESRecordRuns == 0)
        FDatabase.FMESRecordRun.reset();
}

// ---- One sample ----------------------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_RecordAction(const TWClass_MeasurementDataType& dataType,
                                              TWClass_Record& record, TMESSaveOptions options,
                                              TExeCmdAction action)
{
    USERRIGHTS_CheckWrite(dbw_ObjectData);
    // Must come before the row builder is made, because the builder reads the structures and
    // ignores value tables whose structure is not marked as checked.
    MEASUREMENTS_CheckDataTypeStructures(dataType);
    // The identifier is stored in the caller's record, outside writeRows. A repeated run therefore
    // writes the same one, and an existing identifier is never replaced.
    if (dataType.Option_BorlexGUID() && record.GetValue(fldBORLEXGUID).isEmpty())
        record.SetValue(fldBORLEXGUID, Ext_NewGUIDString());
    // Within a run the rows' layout of the data type is built once, for its first sample.
    std::unique_ptr<TMESRowBuilder> ownRows;
    // Points either into the run's cache or to the builder owned by this call; the code below need
    // not know which.
    const TMESRowBuilder* rows = nullptr;
    if (FMESRecordRun) {
        // Indexing the map adds an empty entry for a data type seen for the first time. Binding it
        // by reference lets the new builder be stored without a second lookup.
        std::unique_ptr<TMESRowBuilder>& shared = FMESRecordRun->Builders[&dataType];
        if (!shared)
            shared = std::make_unique<TMESRowBuilder>(*this, dataType);
        rows = shared.get();
    } else {
        ownRows = std::make_unique<TMESRowBuilder>(*this, dataType);
        rows = ownRows.get();
    }
    const QString registerTable = WDO_GetPrefixTabName(u"MES_MESREG"_s);
    TWDO_DF_ExecuteCommandSet set;
    const auto deleteValues = [&](const QString& tableName) {
        // Tables without a structure have no name and are skipped. The deletions only collect in
        // the set here; a sample number that is not an integer raises an error before any of them
        // runs.
        if (!tableName.isEmpty())
            DeleteTableData4ECS(tableName, u"SMPID = "_s + QString::number(SampleNumberOf(record)), set);
    };
    if (action == tecmd_delete) {
        deleteValues(rows->Tab01Name);
        for (const auto& table : rows->ValueTables)
            deleteValues(table->Name);
        // The register row goes last, after the sample and value rows that carry its number.
        deleteValues(registerTable);
        RunRecordSet(*this, set);
        record.SetRecordState(trst_read);
        return;
    }
    // An insert takes a fresh number unless the caller asks to keep the one in the record. Updates
    // and deletions work on the existing number in any case.
    const bool newNumber = action == tecmd_insert && !options.testFlag(msop_KeepSMPID);
    // The sample's rows as one set; built anew on every run, as the sample number may change.
    const auto writeRows = [&]() {
        TWDO_DF_ExecuteCommandSet rowSet;
        if (newNumber)
            record.SetValueInt(fldSMPID, MEASUREMENTS_GetNewSMPID());
        // Only an update can leave out the register row; the option has no effect on an insert.
        if (!(action == tecmd_update && options.testFlag(msop_WithOutMESREGUpdate)) && rows->HasRegister()) {
            TWDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(
                action, nullptr, rowSet, registerTable, u"SMPID"_s, *rows->RegisterFields, -1, false);
            rows->RegisterRow(record, *command->AppendRecord());
        }
        if (!rows->Tab01Name.isEmpty()) {
            // The sample table's layout differs from that of the record in memory, so the values
            // are mapped into a separate record and the caller's record keeps its own layout.
            auto databaseRecord = TW_Borlex::CreateRoot<TWClass_Record>();
            databaseRecord->MES_MapMemoryToDatabaseRecord(record);
            IDCMD_RecordActionCommand(action, databaseRecord.get(), rowSet, rows->Tab01Name, u"SMPID"_s,
                                      *rows->Tab01Fields, -1, true);
        }
        // Runs parallel to ValueTables. Tables without a structure get a null entry so that the
        // index passed by ValueRows still finds the right command.
        std::vector<TWDO_DF_ExecuteCommand*> valueCommands;
        for (const auto& table : rows->ValueTables) {
            if (table->Name.isEmpty()) {
                valueCommands.push_back(nullptr);
                continue;
            }
            // An update replaces all value rows, because a value that was emptied has no new row
            // to overwrite its old one. If a sample had five values and now has three, five rows
            // are deleted and three inserted. The deletion has to enter the set before the insert,
            // or it would remove the new rows.
            if (action == tecmd_update)
                DeleteTableData4ECS(table->Name, u"SMPID = "_s + QString::number(SampleNumberOf(record)),
                                    rowSet);
            // Always an insert, also for an update, since the old rows are removed just before.
            valueCommands.push_back(IDCMD_RecordActionCommand(tecmd_insert, nullptr, rowSet, table->Name,
                                                              u"SMPID"_s, *table->Fields, -1, false));
        }
        // The command fetched here is not null: ValueRows only passes the index of a table that
        // has fields, and such a table has also been given its name.
        rows->ValueRows(record,
                        [&](int table) { return valueCommands[static_cast<size_t>(table)]->AppendRecord(); });
        // An insert without rows is left out.
        for (TWDO_DF_ExecuteCommand* command : valueCommands) {
            // The command is freed with its removal, so its pointer may not be used after this
            // loop. For an update the table's deletion stays in the set, and a sample whose values
            // were all cleared still loses its old rows.
            if (command && command->DataRecords.Count() == 0)
                rowSet.CommandSet.FreeItem(command);
        }
        RunRecordSet(*this, rowSet);
    };
    if (newNumber) {
        // The highest number is read after the register is claimed, in the transaction that writes
        // the sample: two writers posting at once never take the same number.
        WDO_RunClaimingTable(registerTable, u"SMPID"_s, writeRows);
    } else {
        writeRows();
    }
    // Reached only when the write raised no error, so an insert that failed does not enter the
    // object in the measurement details.
    if (action == tecmd_insert)
        FObjectDetailsMeasurements->CheckAddINVID(record.GetValue(fldINVID));
    // Set last for the same reason: after a failed write the record keeps its former state.
    record.SetRecordState(trst_read);
}

// ---- Several samples as one unit of work -----------------------------------------------------------

void TPJO_Database::MEASUREMENTS_RecordAction(const std::vector<TMESRecordActionBatch>& batches)
{
    USERRIGHTS_CheckWrite(dbw_ObjectData);
    // One batch that needs new numbers is enough to claim the register for the whole unit.
    bool newNumbers = false;
    for (const TMESRecordActionBatch& batch : batches) {
        // Batches without a data type or without records are passed over, here and again in the
        // writing loop; both tests must stay alike, as the second loop dereferences both pointers.
        if (!batch.DataType || !batch.Records)
            continue;
        // The structures of all batches are checked before the transaction is opened and before
        // the first sample is written.
        MEASUREMENTS_CheckDataTypeStructures(*batch.DataType);
        newNumbers = newNumbers || (batch.Action == tecmd_insert && !batch.Options.testFlag(msop_KeepSMPID));
    }
    // Lives until the method returns, so all samples of a data type share one row layout, even
    // when its records are spread over several batches.
    const TMESRecordRunScope run(*this);
    const auto writeAll = [&] {
        for (const TMESRecordActionBatch& batch : batches) {
            if (!batch.DataType || !batch.Records)
                continue;
            // The samples are written in the order given, each through the single-sample method.
            // That method sets a record's state as soon as its own write succeeds, before the
            // surrounding unit has ended.
            for (int32_t i = 0; i < batch.Records->RecordCount(); ++i)
                MEASUREMENTS_RecordAction(*batch.DataType, *batch.Records->GetRecord(i), batch.Options, batch.Action);
        }
    };
    // New sample numbers are read with the register claimed for the whole unit; the single writes
    // join its transaction.
    if (newNumbers)
        WDO_RunClaimingTable(WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s, writeAll);
    else
        WDO_RunInTransaction(writeAll);
}

// ---- Reserved sample numbers ----------------------------------------------------------------------

bool TPJO_Database::MEASUREMENTS_ReserveSMPIDs(const TWClass_MeasurementDataType& dataType, int32_t highest)
{
    // Holds a block of numbers by writing one register row with its highest number, so that the
    // next number handed out lies above the block. Without a register structure nothing is written
    // and false is returned; there is then nothing to release.
    const TMESRowBuilder rows(*this, dataType);
    if (!rows.HasRegister())
        return false;
    TWDO_DF_ExecuteCommandSet reservation;
    TWDO_DF_ExecuteCommand* command =
        IDCMD_RecordActionCommand(tecmd_insert, nullptr, reservation, WDO_GetPrefixTabName(u"MES_MESREG"_s),
                                  u"SMPID"_s, *rows.RegisterFields, -1, false);
    TWDO_DF_DataRecord* row = command->AppendRecord();
    // The row carries only its number and the data type. It belongs to no object and has no
    // counterpart in the sample or value tables.
    row->SetIntValue(static_cast<int32_t>(rows.RegisterFields->FindFieldIndex(u"SMPID"_s)), highest);
    row->SetStringValue(static_cast<int32_t>(rows.RegisterFields->FindFieldIndex(u"DAT_TYPE"_s)),
                        dataType.Descriptor());
    WDO_ExecuteCommandSet(reservation);
    return true;
}

// Deletes the row written by MEASUREMENTS_ReserveSMPIDs and must get the same number. It does not
// pass on standard exceptions, so it can be called while another error is being handled without
// hiding that error.
void TPJO_Database::MEASUREMENTS_ReleaseSMPIDs(int32_t highest)
{
    try {
        DeleteTableData(WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID = "_s + QString::number(highest));
    } catch (const std::exception&) {
        // The connection is gone: the row only keeps the block from being handed out again.
    }
}

// ---- A whole table -------------------------------------------------------------------------------

bool TPJO_Database::MEASUREMENTS_InsertTable(const TWClass_MeasurementDataType& dataType,
                                             TWClass_Table& table, TMESSaveOptions options,
                                             uint16_t actionCaption)
{
    TWClass_TableData& data = *table.TableData();
    const qsizetype count = data.RecordCount();
    // An empty table is a success and touches nothing; not even the write permission is asked for.
    if (count == 0)
        return true;
    USERRIGHTS_CheckWrite(dbw_ObjectData);
    MEASUREMENTS_CheckDataTypeStructures(dataType);
    const TMESRowBuilder rows(*this, dataType);
    // New numbers are given on request only, unlike in the single insert, where they are the
    // default. Without the option the records keep their numbers and no register rows are written
    // here.
    const bool newNumbers = options.testFlag(msop_NewSMPID);
    const QString registerTable = WDO_GetPrefixTabName(u"MES_MESREG"_s);

    // Owns the commands for the whole run. They are created once, in the order register, sample
    // table, value tables, and are filled and emptied again for each batch.
    TWDO_DF_ExecuteCommandSet set;
    TWDO_DF_ExecuteCommand* registerCommand = nullptr;
    if (newNumbers && rows.HasRegister())
        registerCommand = IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, registerTable, u"SMPID"_s,
                                                    *rows.RegisterFields, -1, false);
    TWDO_DF_ExecuteCommand* tab01Command =
        rows.Tab01Name.isEmpty() ? nullptr
                                 : IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, rows.Tab01Name,
                                                             u"SMPID"_s, *rows.Tab01Fields, -1, false);
    // Parallel to ValueTables, with null for a table without a structure, as in the single write.
    std::vector<TWDO_DF_ExecuteCommand*> valueCommands;
    for (const auto& valueTable : rows.ValueTables)
        valueCommands.push_back(valueTable->Name.isEmpty()
                                    ? nullptr
                                    : IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, valueTable->Name,
                                                                u"SMPID"_s, *valueTable->Fields, -1, false));

    // Counted in samples, not rows. Without array support the batches are small; the small model
    // can take more samples at once because it usually adds no separate row for each value.
    const qsizetype batchSize = !SupportArrayDML() ? 10 : (dataType.Option_SDM() ? 500 : 100);
    // Rounded up so that an incomplete last batch counts too: 250 records in batches of 100 give
    // (250 + 99) / 100 = 3.
    const auto batches = static_cast<int32_t>((count + batchSize - 1) / batchSize);
    const TProgressActionScope progress(actionCaption, batches, true);

    int32_t first = 0;
    int32_t last = 0;
    bool reserved = false;
    if (newNumbers) {
        first = MEASUREMENTS_GetNewSMPID();
        // One above the last number used by a record. If the first free number is 501 and there
        // are 250 records, these get 501 to 750 and the reservation takes 751. It thus cannot
        // collide with a register row of the table itself.
        last = first + static_cast<int32_t>(count);
        // The block is reserved for everyone at once, before the records are written.
        if (count > 1)
            reserved = MEASUREMENTS_ReserveSMPIDs(dataType, last);
    }
    // Clears the flag before the deletion, so the reservation is released at most once. It runs
    // after the transaction has ended, whether it succeeded or failed, since the reservation was
    // written before it began.
    const auto releaseReservation = [&]() {
        if (!reserved)
            return;
        reserved = false;
        MEASUREMENTS_ReleaseSMPIDs(last);
    };

    bool cancelled = false;
    // Writes the rows gathered so far and empties the commands for the next batch. The commands
    // remain the property of the outer set; the batch only borrows those that have rows, as an
    // insert without rows must not be run.
    const auto runBatch = [&]() {
        TWDO_DF_ExecuteCommandSet batch;
        for (qsizetype i = 0; i < set.CommandSet.Count(); ++i) {
            TWDO_DF_ExecuteCommand* command = set.CommandSet.At(i);
            if (command->DataRecords.Count() > 0)
                batch.CommandSet.Insert(command);
        }
        try {
            if (batch.CommandSet.Count() > 0)
                RunRecordSet(*this, batch);
        } catch (...) {
            // The borrowed commands are detached without being freed, on failure as well as on
            // success. Otherwise the batch's destructor would free commands that the outer set
            // still owns.
            batch.CommandSet.DeleteAll();
            throw;
        }
        batch.CommandSet.DeleteAll();
        // Only the rows are freed; the commands and their fields are used again.
        for (qsizetype i = 0; i < set.CommandSet.Count(); ++i)
            set.CommandSet.At(i)->DataRecords.FreeAll();
    };
    try {
        // All batches share one transaction, so an error in the third also takes back the first
        // two. The error leaves through the catch below, which drops the reservation and passes it
        // on.
        WDO_RunInTransaction([&] {
            qsizetype done = 0;
            for (qsizetype i = 0; i < count; ++i) {
                TWClass_Record& record = *data.Record(i);
                if (dataType.Option_BorlexGUID() && record.GetValue(fldBORLEXGUID).isEmpty())
                    record.SetValue(fldBORLEXGUID, Ext_NewGUIDString());
                if (newNumbers) {
                    // The number follows from the position in the table: with 501 as the first,
                    // the record at index 2 gets 503. It must be set before the rows are built,
                    // because they all read it from the record.
                    record.SetValueInt(fldSMPID, first + static_cast<int32_t>(i));
                    if (registerCommand)
                        rows.RegisterRow(record, *registerCommand->AppendRecord());
                }
                if (tab01Command)
                    rows.Tab01Row(record, *tab01Command->AppendRecord());
                // The same pairing as in the single write: ValueRows names only tables that have a
                // command.
                rows.ValueRows(record, [&](int valueTable) {
                    return valueCommands[static_cast<size_t>(valueTable)]->AppendRecord();
                });
                FObjectDetailsMeasurements->CheckAddINVID(record.GetValue(fldINVID));
                ++done;
                // Progress, cancelling and writing happen only at full batches, so a cancel takes
                // effect at the next batch boundary.
                if (done % batchSize == 0) {
                    ProgressAction_SetActionTxtInc(LocalizedString(6574) + u"\r\n"_s +
                                                   LocalizedStringFmt(3293, {int32_t(done), int32_t(count)}));
                    // The loop ends before this batch is written, leaving its rows in the commands
                    // for the closing call. With 250 records, batches of 100 and a cancel noticed
                    // at 200, records 1 to 200 are stored and 201 to 250 are not.
                    if (UserAbortRequested()) {
                        cancelled = true;
                        break;
                    }
                    runBatch();
                }
            }
            // The last, incomplete batch; after a cancel the records already taken are written too.
            runBatch();
        });
    } catch (...) {
        releaseReservation();
        throw;
    }
    releaseReservation();
    // False means that the user cancelled, not that nothing was stored.
    return !cancelled;
}

// ---- Counts and numbers --------------------------------------------------------------------------

int32_t TPJO_Database::MEASUREMENTS_GetNewSMPID()
{
    // Only reads a free number and reserves nothing. A caller that writes with it needs the
    // register claimed, as the single insert does, or a reserved block, as for a whole table.
    return GetFreeID(WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s);
}

int32_t TPJO_Database::MEASUREMENTS_CountRecords(const TWClass_MeasurementDataType& dataType)
{
    // Counts in the register, where a sample has a single row; the value tables can hold several
    // rows for one sample.
    return GetRecordCount(WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s,
                          u"DAT_TYPE = "_s + QuotedValue(dataType.Descriptor()), wod_nodistinct);
}

int32_t TPJO_Database::MEASUREMENTS_CountRecords(const QString& dataTypeDescriptor,
                                                 const QString& invTypeDescriptor)
{
    return GetRecordCount(WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s,
                          u"INV_TYPE = "_s + QuotedValue(invTypeDescriptor) + u" AND "_s + u"DAT_TYPE"_s +
                              u" = "_s + QuotedValue(dataTypeDescriptor),
                          wod_nodistinct);
}

int32_t TPJO_Database::MEASUREMENTS_CountFieldValues(const TWClass_MeasurementDataType& dataType,
                                                     const QString& fieldName)
{
    // Only a parameter of the data type reaches the statement, by its own (checked) name.
    const TWClass_FieldDef* field = dataType.MESPARAM_DATTYPE_FindFieldDef(fieldName);
    // A name that is not a parameter of the data type counts as having no values and does not
    // raise an error.
    if (!field)
        return 0;
    MEASUREMENTS_CheckDataTypeStructures(dataType);
    // The small model has a column per parameter, so the values are the rows in which that column
    // is not null.
    if (dataType.Option_SDM()) {
        // The column is named with its table: SQLite reads a lone double-quoted name it does not
        // know as a text, which would count every row of a column dropped outside the program.
        const QString table = MES_TableName(MESTableDescriptor(dataType, u"TAB01"_s));
        const QString column = table + u'.' + field->Field_Name();
        return GetRecordCount(table, column, WDO_SQLName(column) + u" IS NOT NULL"_s, wod_nodistinct);
    }
    // Otherwise the values lie in one table per kind: type N in VAL01, C and M in TXT01, and all
    // other types in DAT01.
    const QChar type = field->Field_TypeC();
    const QString suffix = type == u'N'                     ? u"VAL01"_s
                           : (type == u'C' || type == u'M') ? u"TXT01"_s
                                                            : u"DAT01"_s;
    // Each row stands for one value, since empty values are not written, so counting the rows with
    // the parameter's descriptor is enough.
    return GetRecordCount(MES_TableName(MESTableDescriptor(dataType, suffix)), u"PARAM_DESC"_s,
                          u"PARAM_DESC = "_s + QuotedValue(field->GetParamDesc(dataType.Descriptor())),
                          wod_nodistinct);
}

// ---- Renames and deletions -----------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_ChangeINVID(const QString& objectType, const QString& oldINVID,
                                             const QString& newINVID)
{
    const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    if (!inv)
        return;
    TBorlexStringList dataTypes;
    inv->DATATYPE_COMPLEX_ObjectTypesDataTypes(*DatabaseOTD(), {objectType}, dataTypes);
    // Object types without measurement data end here, before write permission is required.
    if (dataTypes.Count() == 0)
        return;
    USERRIGHTS_CheckWrite(dbw_ObjectData);
    TWDO_DF_ExecuteCommandSet set;
    // Matches the old identifier exactly, without wildcards. The statement is only added to the
    // set; nothing runs until all tables have been collected.
    const auto rename = [&](const QString& tableName) {
        auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
        command->SQLCmd.SQLCmd = u"UPDATE "_s + WDO_SQLTableName(tableName) + u" SET "_s + u"INVID"_s +
                                 u" = "_s + QuotedValue(newINVID) + u" WHERE "_s + u"INVID"_s + u" = "_s +
                                 QuotedValue(oldINVID);
        set.Add(std::move(command));
    };
    // The list includes sub data types as well as roots, as both carry the object's identifier.
    // Descriptors that cannot be resolved are skipped.
    for (int i = 0; i < dataTypes.Count(); ++i) {
        const TWClass_MeasurementDataType* dataType = inv->DATATYPE_COMPLEX_FindDataType(dataTypes[i]);
        if (!dataType)
            continue;
        for (const TMESValueTableDef& table : MESValueTables(*dataType))
            rename(MES_TableName(MESTableDescriptor(*dataType, table.Suffix)));
    }
    // The register is shared by all data types and so is renamed once, outside the loop. All
    // renames then run as one set.
    rename(WDO_GetPrefixTabName(u"MES_MESREG"_s));
    WDO_ExecuteCommandSet(set);
}

// Empties the sample and value tables of a root data type and its sub data types, but not the
// register; callers follow up with MEASUREMENTS_DeleteMESREGData. The condition is applied to each
// table unchanged, so it may only use columns that all of them have, such as INVID.
void TPJO_Database::MEASUREMENTS_ROOT_DeleteData(const TWClass_MeasurementDataType& rootDataType,
                                                 const QString& where)
{
    const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    TBorlexStringList descriptors;
    rootDataType.INFO_COMPLEX_GetDescriptors(descriptors);
    // Goes through the descriptors from the last to the first, with a separate set for each data
    // type. An error therefore stops the remaining data types, while earlier sets have already
    // been run.
    for (int i = descriptors.Count() - 1; i >= 0; --i) {
        const TWClass_MeasurementDataType* dataType =
            inv ? inv->DATATYPE_COMPLEX_FindDataType(descriptors[i]) : nullptr;
        if (!dataType)
            continue;
        TWDO_DF_ExecuteCommandSet set;
        for (const TMESValueTableDef& table : MESValueTables(*dataType))
            DeleteTableData4ECS(MES_TableName(MESTableDescriptor(*dataType, table.Suffix)), where, set);
        WDO_ExecuteCommandSet(set);
    }
}

void TPJO_Database::MEASUREMENTS_DeleteMESREGData(const QString& where)
{
    DeleteTableData(WDO_GetPrefixTabName(u"MES_MESREG"_s), where);
}

void TPJO_Database::MEASUREMENTS_DeleteProject(const QString& projectID)
{
    // The wildcard follows the project ID, so the condition covers every identifier that begins
    // with it.
    const QString where = u"INVID LIKE "_s + QuotedValue(projectID + MultiJoker());
    if (const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description()) {
        const TWClass_MeasurementDataTypes& dataTypes = *inv->DataTypes();
        for (qsizetype i = 0; i < dataTypes.Count(); ++i) {
            const TWClass_MeasurementDataType* dataType = dataTypes.DataType(i);
            // Only roots are passed on, because MEASUREMENTS_ROOT_DeleteData reaches the sub data
            // types itself; calling it for those too would repeat their deletions.
            if (dataType && dataType->INFO_IsRootDataType())
                MEASUREMENTS_ROOT_DeleteData(*dataType, where);
        }
    }
    // A database need not have a register table, and deleting from a missing one would fail.
    if (TableInDBExists(WDO_GetPrefixTabName(u"MES_MESREG"_s)))
        MEASUREMENTS_DeleteMESREGData(where);
    // The details held in memory are brought into line last, once the deletions in the database
    // have gone through.
    if (ObjectDetailsMeasurements())
        ObjectDetailsMeasurements()->DeleteProject(projectID);
}

void TPJO_Database::MEASUREMENTS_DeleteObject(const QString& projectID, int32_t objectID,
                                              const QString& objectType)
{
    // The pattern is inserted as it comes, without QuotedValue, so GetSQLINVIDJoker has to deliver
    // a complete SQL literal.
    const QString where = u"INVID LIKE "_s + GetSQLINVIDJoker(projectID, objectID);
    if (const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description()) {
        TBorlexStringList roots;
        // Only the data types assigned to the object type are visited. The register deletion below
        // goes by identifier alone and is not limited to them.
        inv->DATATYPE_ROOT_ObjectTypesDataTypes(*DatabaseOTD(), {objectType}, roots);
        for (int i = 0; i < roots.Count(); ++i) {
            if (const TWClass_MeasurementDataType* root = inv->DATATYPE_ROOT_FindDataType(roots[i]))
                MEASUREMENTS_ROOT_DeleteData(*root, where);
        }
    }
    if (TableInDBExists(WDO_GetPrefixTabName(u"MES_MESREG"_s)))
        MEASUREMENTS_DeleteMESREGData(where);
    if (ObjectDetailsMeasurements())
        ObjectDetailsMeasurements()->DeleteObject(projectID, objectID);
}

void TPJO_Database::MEASUREMENTS_GetChildSMPIDs(const QString& dataTypeDescriptor, int32_t parentSMPID,
                                                QStringList& smpIDs)
{
    // The link from a child to its parent is read from the register, so the value tables are not
    // needed. The second condition limits the result to children of one data type.
    ReadFieldValues(WDO_GetPrefixTabName(u"MES_MESREG"_s), u"SMPID"_s,
                    u"(PARSMPID="_s + QString::number(parentSMPID) + u")"_s + u" AND "_s + u"("_s +
                        u"DAT_TYPE"_s + u"="_s + QuotedValue(dataTypeDescriptor) + u")"_s,
                    false, &smpIDs, false, true);
}

// ---- Copying an object's samples ---------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_PrepareCopyObject(TPJO_Database& destinationDatabase,
                                                   const QString& sourceObjectType,
                                                   TCopyObjectOptions options, const QStringList* objectTypes,
                                                   int32_t sourceObjectID, const QString& sourceProjectID)
{
    // Readies the destination's data types and tables for a copy but transfers no samples. It
    // returns early when this database has no measurement description or no register, as there is
    // nothing to copy then.
    const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    if (!inv)
        return;
    TBorlexStringList roots;
    inv->DATATYPE_ROOT_ObjectTypesDataTypes(*DatabaseOTD(), {sourceObjectType}, roots);
    const bool skipEmpty = options & CopyOptionBit(cpop_SkipEmptyDataTypes);
    const QString registerTable = WDO_GetPrefixTabName(u"MES_MESREG"_s);
    if (!TableInDBExists(registerTable))
        return;
    for (int i = 0; i < roots.Count(); ++i) {
        const TWClass_MeasurementDataType* source = inv->DATATYPE_ROOT_FindDataType(roots[i]);
        if (!source)
            continue;
        // A data type the object has no records of changes nothing in the destination.
        const QString condition = u"(DAT_TYPE = "_s + QuotedValue(source->Descriptor()) +
                                  u") AND (INVID LIKE "_s +
                                  GetSQLINVIDJoker(sourceProjectID, sourceObjectID) + u")"_s;
        // The register is asked with both the data type and the object's pattern, so records of
        // other objects do not cause tables to be set up in the destination.
        if (GetRecordCount(registerTable, u"*"_s, condition, wod_nodistinct) == 0)
            continue;
        // A function and not a stored pointer, because the data type may be added below and must
        // then be looked up again.
        const auto destinationFind = [&] { return DestinationRoot(destinationDatabase, *source); };
        if (!destinationFind()) {
            // A data type missing in the destination is added only when the option is set and the
            // object types are given; in all other cases it is left out.
            if (!skipEmpty || !objectTypes)
                continue;
            // The added data type is assigned to the types derived from the given object types,
            // not to those it has in the source.
            QStringList invTypes;
            DatabaseOTD()->GetObjectInvTypes(*objectTypes, invTypes);
            destinationDatabase.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, invTypes);
        }
        const TWClass_MeasurementDataType* destination = destinationFind();
        // Still missing after the attempt to add it: the data type is passed over and the others
        // continue.
        if (!destination)
            continue;
        // Run for data types that were already there as well as for new ones. The sub data types
        // are checked after the root, and only if the source has them.
        destinationDatabase.MEASUREMENTS_CheckDataTypeStructures(*destination);
        if (source->INFO_HasSubDataTypes())
            destinationDatabase.MEASUREMENTS_CheckComplexDataTypeStructures(*destination);
    }
}

// Hands all arguments on unchanged, with this database as the source. It does not call
// MEASUREMENTS_PrepareCopyObject itself.
void TPJO_Database::MEASUREMENTS_CopyObject(TPJO_Database& destinationDatabase,
                                            const QString& sourceObjectType, TCopyObjectOptions options,
                                            const QStringList* objectTypes, int32_t destinationObjectID,
                                            int32_t sourceObjectID, const QString& destinationProjectID,
                                            const QString& sourceProjectID)
{
    // The records pass through the loaded measurement data, which is built above this layer.
    IBorlexMeasurementObjectCopy::Current().CopyObject(*this, destinationDatabase, sourceObjectType, options,
                                                       objectTypes, destinationObjectID, sourceObjectID,
                                                       destinationProjectID, sourceProjectID);
}
