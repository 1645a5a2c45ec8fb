// The measurement data types a project database keeps: their definition rows in the system
// tables, adding, removing, extending and converting them with their value tables, and bringing
// them up to another database's.

#include "database/schema/TPJO_Database.h"

#include "commands/TW_MessageDialogs.h"
#include "database/schema/measurements/TPJO_MeasurementTableDefs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MESEditInvType.h"
#include "measurements/model/TW_MESEditInvTypes.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeGroup.h"
#include "measurements/model/TW_MeasurementDataTypeGroups.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesProgram.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace TPJODatabaseMeasurementDataTypesDetail {

// Raised inside a unit of work to roll it back without an error (a refusal or a cancel).
struct TUnitAbandoned
{
};

QString SystemTable(const TPJO_Database& database, const QString& descriptor)
{
    // The descriptor is the bare name, such as DATTYPES; the lookup is made with SYS_DATTYPES.
    // Code that asks for a table's registered structure passes the bare descriptor instead, so the
    // two forms must not be mixed up.
    return database.WDO_GetPrefixTabName(u"SYS_"_s + descriptor);
}

// One data type's change of tables and definitions: one transaction where the schema changes
// are transactional; MySQL and MariaDB commit before every DDL statement, so there the steps
// stand on their own and the caller undoes them when a later one fails.
void RunUnit(TPJO_Database& database, const std::function<void()>& work)
{
    if (database.ProviderType() == ProviderType_MySQL)
        work();
    else
        database.WDO_RunInTransaction(work);
}

// Runs the step and forgets its failure: undoing after a failure must not hide the failure.
void Quietly(const std::function<void()>& step)
{
    // Only std::exception is swallowed. TUnitAbandoned does not derive from it and would pass
    // through, so a step given to this function must not signal a cancel that way.
    try {
        step();
    } catch (const std::exception&) {
    }
}

// A record of the registered structure of a system table; none when it is not registered.
std::unique_ptr<TWClass_Table> SystemRow(const TPJO_Database& database, const QString& descriptor)
{
    // The returned table owns its single record, which SetField and the callers reach as record 0.
    // Callers treat a null result as nothing to write and return without an error.
    std::unique_ptr<TWClass_Table> table = database.CreateTableFromDatabaseStr(descriptor);
    if (table)
        table->AppendRecord();
    return table;
}

void SetField(TWClass_Table& table, const QString& name, const QString& value)
{
    // Works on record 0, so the table must come from SystemRow or have had a record appended. The
    // column is found by name, which keeps callers independent of the column order in the
    // registered structure.
    TWClass_Record* record = table.GetRecord(0);
    record->SetValue(table.TableStructure()->FieldDefs()->FindFieldIndex(name), value);
}

// An insert of every column of the registered structure, rows appended by the caller.
TWDO_DF_ExecuteCommand* InsertCommand(TPJO_Database& database, TWDO_DF_ExecuteCommandSet& set,
                                      const QString& descriptor, const TWClass_FieldDefs& fields)
{
    // No record is passed, so the command starts without values. Callers append one data record
    // for each row and then execute the set, which writes them all in one go.
    return database.IDCMD_RecordActionCommand(tecmd_insert, nullptr, set, SystemTable(database, descriptor),
                                              fields.GetFieldName(0), fields, -1, false);
}

} // namespace TPJODatabaseMeasurementDataTypesDetail

using namespace TPJODatabaseMeasurementDataTypesDetail;

// ---- Definition rows ---------------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_DATTYPES(TExeCmdAction action, const TWClass_MeasurementDataType& dataType)
{
    // A delete needs only the descriptor, so it is done before the structure is looked up and
    // works even when DATTYPES is not registered. Insert and update do nothing in that case.
    if (action == tecmd_delete) {
        DeleteTableData(SystemTable(*this, u"DATTYPES"_s),
                        u"DAT_TYPE = "_s + QuotedValue(dataType.Descriptor()));
        return;
    }
    std::unique_ptr<TWClass_Table> row = SystemRow(*this, u"DATTYPES"_s);
    if (!row)
        return;
    SetField(*row, u"DAT_TYPE"_s, dataType.Descriptor());
    SetField(*row, u"DAT_NAME"_s, dataType.DisplayNameCLDefault());
    SetField(*row, u"DAT_OPT"_s, QString::number(dataType.Options()));
    IDCMD_RecordActionExecute(action, row->GetRecord(0), SystemTable(*this, u"DATTYPES"_s), u"DAT_TYPE"_s,
                              *row->TableStructure()->FieldDefs(), -1, false);
}

void TPJO_Database::MEASUREMENTS_STFGRP(TExeCmdAction action, const TWClass_MeasurementDataType& dataType)
{
    // An update is a delete of the data type's rows followed by a fresh insert, so groups that
    // were removed from the data type also leave the table. A plain insert does not delete first
    // and expects that no rows of this data type exist.
    if (action == tecmd_update || action == tecmd_delete)
        DeleteTableData(SystemTable(*this, u"STFGRP"_s),
                        u"DAT_TYPE = "_s + QuotedValue(dataType.Descriptor()));
    if (action == tecmd_delete)
        return;
    std::unique_ptr<TWClass_Table> table = CreateTableFromDatabaseStr(u"STFGRP"_s);
    const TWClass_MeasurementParameterGroups* groups = dataType.MeasurementParameterGroups();
    // On an update the old rows are already gone here, so a data type without groups correctly
    // ends up with no rows. Returning also avoids running an insert command that has no records.
    if (!table || groups->Count() == 0)
        return;
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    TWDO_DF_ExecuteCommandSet set;
    TWDO_DF_ExecuteCommand* command = InsertCommand(*this, set, u"STFGRP"_s, fields);
    for (qsizetype i = 0; i < groups->Count(); ++i) {
        const auto* group =
            dynamic_cast<const TWClass_MeasurementParameterGroup*>(groups->CollectionItemClass(i));
        if (!group)
            continue;
        TWDO_DF_DataRecord* row = command->AppendRecord();
        const auto put = [&](const QString& name, const QString& value) {
            row->SetStringValue(static_cast<int32_t>(fields.FindFieldIndex(name)), value);
        };
        put(u"DAT_TYPE"_s, dataType.Descriptor());
        put(u"FIELD_GRP"_s, group->Descriptor());
        put(u"GRP_NAME"_s, group->DisplayNameCLDefault());
        // The position is stored counting from 1 and follows the index in the collection, not the
        // number of rows written. If the entry at index 1 were not a parameter group, the groups
        // at 0 and 2 would get 1 and 3.
        put(u"GRP_CNT"_s, QString::number(i + 1));
        put(u"GRP_OPT"_s, QString::number(group->MeasurementGroupOptions()));
        // The stored table descriptor is the data type's descriptor with TAB01 appended, whichever
        // data model the type uses: a data type XY gets XYTAB01.
        put(u"TAB_DESC"_s, dataType.Descriptor() + u"TAB01"_s);
    }
    WDO_ExecuteCommandSet(set);
}

void TPJO_Database::MEASUREMENTS_MESSTRS(TExeCmdAction action, const TWClass_MeasurementDataType& dataType)
{
    if (action == tecmd_update || action == tecmd_delete)
        DeleteTableData(SystemTable(*this, u"MESSTRS"_s),
                        u"TAB_DESC LIKE "_s + QuotedValue(dataType.Descriptor() + MultiJoker()));
    if (action == tecmd_delete)
        return;
    std::unique_ptr<TWClass_Table> table = CreateTableFromDatabaseStr(u"MESSTRS"_s);
    auto parameters = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // The parameters are collected from all groups into a temporary list without the table's other
    // fields, since only parameters have definition rows here.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*parameters, dtfltp_ParametersOnly);
    if (!table || parameters->Count() == 0)
        return;
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    TWDO_DF_ExecuteCommandSet set;
    TWDO_DF_ExecuteCommand* command = InsertCommand(*this, set, u"MESSTRS"_s, fields);
    for (qsizetype i = 0; i < parameters->Count(); ++i)
        parameters->FieldDef(i)->GetDFRecord(dataType.Descriptor(), *command->AppendRecord());
    WDO_ExecuteCommandSet(set);
    // Reached only after rows were written; a delete, or a data type without parameters, returns
    // earlier and leaves the recorded version alone.
    MEASUREMENTS_RecordTimeStampVersion(dataType);
}

void TPJO_Database::MEASUREMENTS_MESSTRS_FIELDUPDATE(const TWClass_MeasurementDataType& dataType,
                                                     TWClass_FieldDef& oldFieldDef,
                                                     const TWClass_FieldDef& newFieldDef)
{
    std::unique_ptr<TWClass_Table> table = CreateTableFromDatabaseStr(u"MESSTRS"_s);
    if (!table)
        return;
    const QString tableName = SystemTable(*this, u"MESSTRS"_s);
    try {
        const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
        TWDO_DF_ExecuteCommandSet set;
        TWDO_DF_ExecuteCommand* command = IDCMD_RecordActionCommand(tecmd_update, nullptr, set, tableName,
                                                                    u"TAB_DESC"_s, fields, -1, false);
        // The command's own condition covers TAB_DESC, a value shared by all parameters of the
        // table. The added condition narrows the update to one parameter. It uses the name from
        // the new definition, so a change passed to this method must keep the field name.
        command->SQLCmd.SQLCmd +=
            u" AND "_s + u"FIELD_NAME"_s + u" = "_s + QuotedValue(newFieldDef.Field_Name());
        newFieldDef.GetDFRecord(dataType.Descriptor(), *command->AppendRecord());
        WDO_ExecuteCommandSet(set);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 5247, -1, {newFieldDef.Field_Name(), tableName});
    }
    // Done only after the row was written: when the statement fails, the error leaves the method
    // first and oldFieldDef keeps its former values.
    oldFieldDef.AssignProperties(&newFieldDef);
    MEASUREMENTS_RecordTimeStampVersion(dataType);
}

void TPJO_Database::MEASUREMENTS_ChangeDataTypeField(const TWClass_MeasurementDataType& dataType,
                                                     TWClass_FieldDef& field, const TWClass_FieldDef& newFieldDef,
                                                     bool alterColumn)
{
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    // Only the SDM model has a column for each parameter. For other data types a changed
    // definition never touches a table, whatever alterColumn says.
    const bool alter = alterColumn && dataType.Option_SDM();
    const QString tableDescriptor = MESTableDescriptor(dataType, u"TAB01"_s);
    const QString table = MES_TableName(tableDescriptor);
    // The row is written through a stand-in, so that the field itself changes only after the
    // whole step was written.
    std::unique_ptr<TW_Borlex> standIn = field.CreateCopy();
    // Tells the handler whether the column had already been changed when the failure came, so that
    // it does not set back a column that was never altered.
    bool altered = false;
    try {
        RunUnit(*this, [&] {
            if (alter) {
                AlterTableModifyField(table, newFieldDef);
                altered = true;
            }
            MEASUREMENTS_MESSTRS_FIELDUPDATE(dataType, static_cast<TWClass_FieldDef&>(*standIn), newFieldDef);
        });
    } catch (...) {
        if (altered && ProviderType() == ProviderType_MySQL)
            Quietly([&] { AlterTableModifyField(table, field); });
        // The loaded structure of the table is discarded on failure as well as on success, since
        // it may no longer describe the columns that the table has now.
        if (alter)
            DatabaseStructures()->DeleteTableStructure(tableDescriptor);
        throw;
    }
    if (alter)
        DatabaseStructures()->DeleteTableStructure(tableDescriptor);
    field.AssignProperties(&newFieldDef);
}

void TPJO_Database::MEASUREMENTS_AddPossibleInvTypes(const QStringList& invTypes)
{
    TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    if (!inv || invTypes.isEmpty())
        return;
    TBorlexStringList descriptors;
    for (const QString& invType : invTypes)
        descriptors.Add(invType);
    // The tables are written only when the description reports that it took something new. With
    // the update action the data type descriptor is not used, so an empty one is passed.
    if (inv->InvTypes()->AddPossibleInvTypes(descriptors))
        MEASUREMENTS_INVTYPESTABS(tecmd_update, QString());
}

// Brings two tables in line with the description. The rows of INVTYPES, one for each investigation
// type, are compared with what is stored. The pairs of INVTABS, investigation type and data type,
// depend on the action: delete removes the pairs of the given data type, insert adds only that
// data type's pairs, update rewrites them all and ignores the descriptor.
void TPJO_Database::MEASUREMENTS_INVTYPESTABS(TExeCmdAction action, const QString& dataTypeDescriptor)
{
    TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    if (!inv)
        return;
    TWClass_MeasurementInvTypes& invTypes = *inv->InvTypes();
    invTypes.CheckRelations();
    std::unique_ptr<TWClass_Table> typesTable = CreateTableFromDatabaseStr(u"INVTYPES"_s);
    std::unique_ptr<TWClass_Table> tabsTable = CreateTableFromDatabaseStr(u"INVTABS"_s);
    if (!typesTable || !tabsTable)
        return;
    const QString typesName = SystemTable(*this, u"INVTYPES"_s);
    const QString tabsName = SystemTable(*this, u"INVTABS"_s);
    QStringList stored;
    // Starts as the list of every stored investigation type. The loop takes out each one the
    // description still has, so what remains afterwards are the rows to delete.
    ReadFieldValues(typesName, u"INV_TYPE"_s, QString(), false, &stored, false, true);

    TWDO_DF_ExecuteCommandSet set;
    const TWClass_FieldDefs& typeFields = *typesTable->TableStructure()->FieldDefs();
    TWClass_Record& typeRow = *typesTable->AppendRecord();
    for (qsizetype i = 0; i < invTypes.Count(); ++i) {
        const TWClass_MeasurementInvType* type = invTypes.InvType(i);
        if (!type)
            continue;
        const qsizetype at = stored.indexOf(type->Descriptor());
        const bool found = at >= 0;
        if (found)
            stored.removeAt(at);
        // Take a description with A and B and stored rows A and C. Insert adds B and leaves A as
        // it is, update rewrites A and adds B, and delete writes neither. In all three cases C
        // remains in the list and is removed below. The test must come after the removal from the
        // list, or rows of types that still exist would be deleted.
        if (action == tecmd_delete || (action == tecmd_insert && found))
            continue;
        // One record serves all commands. It is cleared first so that no value of the previous
        // investigation type is carried into the next.
        typeRow.Clear();
        typeRow.SetValue(typeFields.FindFieldIndex(u"INV_TYPE"_s), type->Descriptor());
        typeRow.SetValue(typeFields.FindFieldIndex(u"INV_NAME"_s), type->DisplayNameCLDefault());
        typeRow.SetValue(typeFields.FindFieldIndex(u"INV_OPT"_s), QString::number(type->Options()));
        IDCMD_RecordActionCommand(found ? tecmd_update : tecmd_insert, &typeRow, set, typesName,
                                  u"INV_TYPE"_s, typeFields, -1, false);
    }
    // Rows of investigation types the description no longer has.
    for (const QString& gone : stored) {
        typeRow.Clear();
        typeRow.SetValue(typeFields.FindFieldIndex(u"INV_TYPE"_s), gone);
        IDCMD_RecordActionCommand(tecmd_delete, &typeRow, set, typesName, u"INV_TYPE"_s, typeFields, -1,
                                  false);
    }
    // The investigation types are written before their pairs, and an empty set is not executed at
    // all.
    if (set.CommandSet.Count() > 0)
        WDO_ExecuteCommandSet(set);

    if (action == tecmd_delete) {
        DeleteTableData(tabsName, u"DAT_TYPE="_s + QuotedValue(dataTypeDescriptor));
        return;
    }
    // With an empty condition the whole pair table is cleared; the loop below then writes every
    // pair of the description again.
    if (action == tecmd_update)
        DeleteTableData(tabsName, QString());
    const TWClass_FieldDefs& tabFields = *tabsTable->TableStructure()->FieldDefs();
    TWDO_DF_ExecuteCommandSet pairs;
    TWDO_DF_ExecuteCommand* command = InsertCommand(*this, pairs, u"INVTABS"_s, tabFields);
    const auto typeField = static_cast<int32_t>(tabFields.FindFieldIndex(u"INV_TYPE"_s));
    const auto dataField = static_cast<int32_t>(tabFields.FindFieldIndex(u"DAT_TYPE"_s));
    for (qsizetype i = 0; i < invTypes.Count(); ++i) {
        const TWClass_MeasurementInvType* type = invTypes.InvType(i);
        const TWClass_StringList* dataTypes = type ? type->DataTypes() : nullptr;
        for (qsizetype d = 0; dataTypes && d < dataTypes->Count(); ++d) {
            const QString dataType = dataTypes->GetString(d);
            // Other data types already have their pairs stored. With A listing X and Y, and B
            // listing Y, an insert for Y writes A-Y and B-Y, while an update writes all three
            // pairs. The description must therefore list the new data type before this method is
            // called for it.
            if (action == tecmd_insert && dataType != dataTypeDescriptor)
                continue;
            TWDO_DF_DataRecord* row = command->AppendRecord();
            row->SetStringValue(typeField, type->Descriptor());
            row->SetStringValue(dataField, dataType);
        }
    }
    if (command->DataRecords.Count() > 0)
        WDO_ExecuteCommandSet(pairs);
}

void TPJO_Database::MEASUREMENTS_DATRELAT(TExeCmdAction action, const TWClass_MeasurementDataType& dataType)
{
    const QString tableName = SystemTable(*this, u"DATRELAT"_s);
    if (action == tecmd_update || action == tecmd_delete)
        DeleteTableData(tableName, u"DAT_TYPE = "_s + QuotedValue(dataType.Descriptor()));
    if (action == tecmd_delete)
        return;
    std::unique_ptr<TWClass_Table> table = CreateTableFromDatabaseStr(u"DATRELAT"_s);
    if (!table)
        return;
    TWDO_DF_ExecuteCommandSet set;
    TWDO_DF_ExecuteCommand* command =
        InsertCommand(*this, set, u"DATRELAT"_s, *table->TableStructure()->FieldDefs());
    // The first free id is read after the delete above has run, so the numbering starts from what
    // the table holds without this data type's old relations. The relations are built into the
    // command first and executed only if there are some.
    dataType.COMPLEX_BuildRelations(*command, GetFreeID(tableName, u"RELATIONID"_s));
    if (command->DataRecords.Count() > 0)
        WDO_ExecuteCommandSet(set);
}

void TPJO_Database::MEASUREMENTS_RecordTimeStampVersion(const TWClass_MeasurementDataType& dataType)
{
    // The version is recorded only for data types that work with a time stamp; others leave the
    // recorded version unchanged.
    if (dataType.INFO_UseTimeStamp() || dataType.INFO_HasTimeStampParameter())
        SYSINFO_WriteDBVersion(4);
}

bool TPJO_Database::MEASUREMENTS_DataTypeExist(const QString& dataTypeDescriptor)
{
    QString value;
    // Asks the table itself and not the loaded description, so the answer reflects what is stored
    // now. Only the result count matters; the value read is discarded.
    return GetFieldValue(SystemTable(*this, u"DATTYPES"_s), u"DAT_TYPE"_s,
                         u"DAT_TYPE="_s + QuotedValue(dataTypeDescriptor), value) > 0;
}

// ---- Adding and removing data types --------------------------------------------------------------

bool TPJO_Database::MEASUREMENTS_AddDataTypeToDatabase(TWClass_MeasurementDataType& dataType,
                                                       TMESAddDataTypeOptions options)
{
    try {
        // A false result means the check turned the data type down before a table or row was
        // written, so the caller has nothing in the database to undo for this data type. Without
        // the flag the method either returns true or raises an error.
        if (options.testFlag(madtop_AskLDM) && !MEASUREMENTS_CanCreateSDMTable(dataType))
            return false;
        // The tables come first and outside the inner block: if they cannot be made, no definition
        // row has been written and the row cleanup below is not needed.
        MEASUREMENTS_CreateDataTypeTables(dataType);
        try {
            MEASUREMENTS_DATTYPES(tecmd_insert, dataType);
            MEASUREMENTS_STFGRP(tecmd_insert, dataType);
            MEASUREMENTS_MESSTRS(tecmd_insert, dataType);
            MEASUREMENTS_INVTYPESTABS(tecmd_insert, dataType.Descriptor());
        } catch (const std::exception&) {
            // Inside a transaction the database undoes this itself; elsewhere it is undone here.
            if (!WDO_InTransaction()) {
                // Each undo step runs on its own, so one that fails does not stop the next. The
                // tables go last, after the rows that describe them.
                Quietly([&] { MEASUREMENTS_DATTYPES(tecmd_delete, dataType); });
                Quietly([&] { MEASUREMENTS_STFGRP(tecmd_delete, dataType); });
                Quietly([&] { MEASUREMENTS_MESSTRS(tecmd_delete, dataType); });
                Quietly([&] { MEASUREMENTS_INVTYPESTABS(tecmd_delete, dataType.Descriptor()); });
                Quietly([&] { MEASUREMENTS_DropDataTypeTables(dataType); });
            }
            // Passes on the original failure, which the outer handler then wraps in a message
            // naming the data type.
            throw;
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 7350, -1, {dataType.DisplayNameUILocalized()});
    }
    return true;
}

bool TPJO_Database::MEASUREMENTS_ROOT_AddDataType(const TWClass_MeasurementDataType& sourceDataType,
                                                  TMESAddDataTypeOptions options,
                                                  const TWClass_FieldDefs* selectedFields,
                                                  const QStringList& validInvTypes)
{
    // Sub data types cannot be added by themselves; they come along with their root, whose members
    // are all created together.
    if (!sourceDataType.INFO_IsRootDataType())
        throw EBorlexError::CreateStr(u"IERR:QX20120316"_s);
    // The holding description is dereferenced when the data type is copied into this database, so
    // a source without one is turned down before anything is prepared or written.
    if (!sourceDataType.HoldingDescription())
        return false;
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    MEASUREMENTS_PrepareSystemTables();
    // The next method uses the description without a null check, so it has to be loaded by now.
    if (!MEASUREMENTS_Description())
        MEASUREMENTS_LoadSystemData();
    // The register is extended first and on its own: a failure of the data type must not take
    // the extension back while this connection believes in it.
    MEASUREMENTS_DataTypeCheckMESREGExtension(sourceDataType);
    return MES_AddRootDataType(sourceDataType, options, selectedFields, validInvTypes);
}

bool TPJO_Database::MES_AddRootDataType(const TWClass_MeasurementDataType& sourceDataType,
                                        TMESAddDataTypeOptions options,
                                        const TWClass_FieldDefs* selectedFields,
                                        const QStringList& validInvTypes)
{
    TWClass_MeasurementDescription& inv = *MEASUREMENTS_Description();
    const bool hasSubDataTypes = sourceDataType.INFO_HasSubDataTypes();
    // The data type enters the loaded description first, because the database steps read their
    // rows from there. From here on each failure path has to call rollback, or the description
    // would keep a data type that the database does not have.
    TWClass_MeasurementDataType* root = inv.DATATYPE_COMPLEX_AddDataType(*sourceDataType.HoldingDescription(),
                                                                         selectedFields, sourceDataType);
    if (!root)
        return false;
    const QString rootDescriptor = root->Descriptor();
    if (!validInvTypes.isEmpty()) {
        // Only the given investigation types list the new data type.
        TWClass_MeasurementInvTypes& invTypes = *inv.InvTypes();
        // An empty list means no restriction. If A, B and C list the new data type and the given
        // list holds only b, A and C lose it and B keeps it, because case is ignored. This must
        // happen before the pairs are written from the description.
        for (qsizetype i = 0; i < invTypes.Count(); ++i) {
            TWClass_MeasurementInvType* type = invTypes.InvType(i);
            if (type && !validInvTypes.contains(type->Descriptor(), Qt::CaseInsensitive) &&
                type->HasDataType(rootDescriptor))
                type->COMPLEX_DeleteDataType(rootDescriptor);
        }
        invTypes.CheckRelations();
    }
    const std::vector<TWClass_MeasurementDataType*> members = root->COMPLEX_GetPointer();
    QStringList memberDescriptors;
    // The names are kept for rollback, which looks each member up again and skips those the
    // description no longer has, so it does not depend on the pointers.
    for (const TWClass_MeasurementDataType* member : members)
        memberDescriptors.append(member->Descriptor());

    const TProgressActionScope progress(7066, static_cast<int32_t>(members.size()) + 1, false);
    // The order matters: tables and rows are removed while the description still holds the members
    // they are derived from, then the data type leaves the description, and only then are the
    // investigation type pairs rewritten from it. Rewriting them earlier would store the rejected
    // data type again.
    const auto rollback = [&]() {
        for (const QString& descriptor : memberDescriptors) {
            const TWClass_MeasurementDataType* member = inv.DATATYPE_COMPLEX_FindDataType(descriptor);
            if (!member)
                continue;
            Quietly([&] { MEASUREMENTS_DropDataTypeTables(*member); });
            Quietly([&] { MEASUREMENTS_DATTYPES(tecmd_delete, *member); });
            Quietly([&] { MEASUREMENTS_STFGRP(tecmd_delete, *member); });
            Quietly([&] { MEASUREMENTS_MESSTRS(tecmd_delete, *member); });
        }
        if (hasSubDataTypes) {
            if (const TWClass_MeasurementDataType* added = inv.DATATYPE_ROOT_FindDataType(rootDescriptor))
                Quietly([&] { MEASUREMENTS_DATRELAT(tecmd_delete, *added); });
        }
        inv.DATATYPE_COMPLEX_DeleteDataType(rootDescriptor);
        Quietly([&] { MEASUREMENTS_INVTYPESTABS(tecmd_update, QString()); });
        MEASUREMENTS_RemoveStaleMeasurementStructures();
    };
    try {
        // A table that cannot be made would spoil the transaction: the small model is tried first.
        TMESAddDataTypeOptions addOptions = options;
        if (options.testFlag(madtop_AskLDM)) {
            // All members are checked before the first one is created. If the third of four is
            // refused, no table exists yet, but the description has already been extended and has
            // to be restored.
            for (TWClass_MeasurementDataType* member : members) {
                if (!MEASUREMENTS_CanCreateSDMTable(*member)) {
                    rollback();
                    return false;
                }
            }
            // The question has been answered for all members, so the flag is cleared to keep the
            // check from running again inside the transaction.
            addOptions &= ~TMESAddDataTypeOptions(madtop_AskLDM);
        }
        RunUnit(*this, [&] {
            for (TWClass_MeasurementDataType* member : members) {
                ProgressAction_SetActionTxtInc(member->DisplayNameUILocalized());
                // A false result has to become an exception, because only that makes the
                // surrounding transaction roll back. The handler below turns it into false again,
                // so the caller sees a refusal and not an error.
                if (!MEASUREMENTS_AddDataTypeToDatabase(*member, addOptions))
                    throw TUnitAbandoned();
            }
            // The relations are written once for the whole tree, after its members have been
            // stored.
            if (hasSubDataTypes)
                MEASUREMENTS_DATRELAT(tecmd_insert, *root);
        });
    } catch (const TUnitAbandoned&) {
        rollback();
        return false;
    } catch (...) {
        // Also needed where a transaction has already undone the database part: the description
        // has to be restored in any case, and the deletes that then have nothing to do cannot
        // raise a std::exception past Quietly.
        rollback();
        throw;
    }
    inv.DESCRIPTION_AddSystemDataTypeParameters(DatabaseOTD());
    return true;
}

void TPJO_Database::MEASUREMENTS_DeleteDataType(const TWClass_MeasurementDataType& dataType)
{
    if (!dataType.INFO_IsRootDataType())
        throw EBorlexError::CreateStr(u"IERR:QX20120320"_s);
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    MEASUREMENTS_DataTypeCheckMESREGExtension(dataType);
    const bool hasSubDataTypes = dataType.INFO_HasSubDataTypes();
    // Kept as a local value because the last steps remove the data type from the description,
    // which may be the owner of the object passed in.
    const QString rootDescriptor = dataType.Descriptor();
    const std::vector<const TWClass_MeasurementDataType*> members = dataType.COMPLEX_GetPointer();
    const TProgressActionScope progress(5178, static_cast<int32_t>(members.size()) + 1, false);
    // Each member is a unit of its own. If the third one fails, the first two stay deleted in the
    // database, and the error leaves the method before the description is changed.
    for (const TWClass_MeasurementDataType* member : members) {
        ProgressAction_SetActionTxtInc(member->DisplayNameUILocalized());
        try {
            RunUnit(*this, [&] {
                MEASUREMENTS_DropDataTypeTables(*member);
                DeleteTableData(WDO_GetPrefixTabName(u"MES_MESREG"_s),
                                u"DAT_TYPE = "_s + QuotedValue(member->Descriptor()));
                MEASUREMENTS_MESSTRS(tecmd_delete, *member);
                MEASUREMENTS_STFGRP(tecmd_delete, *member);
                // The row that makes the data type known goes last. Where the steps stand on their
                // own, it therefore remains until the tables, the register rows and the other
                // definitions are gone.
                MEASUREMENTS_DATTYPES(tecmd_delete, *member);
            });
        } catch (const std::exception& e) {
            RaiseChainedErrorRes(e, 2, 5177, -1, {member->DisplayNameUILocalized()});
        }
    }
    // The relations are deleted while dataType is still usable, the data type leaves the
    // description next, and the pairs are then rewritten from the shortened description. Changing
    // this order would store pairs of the deleted data type again.
    if (hasSubDataTypes)
        MEASUREMENTS_DATRELAT(tecmd_delete, dataType);
    MEASUREMENTS_Description()->DATATYPE_COMPLEX_DeleteDataType(rootDescriptor);
    MEASUREMENTS_INVTYPESTABS(tecmd_update, QString());
    MEASUREMENTS_RemoveStaleMeasurementStructures();
}

// ---- Parameters ----------------------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_ExtendDataType(const TWClass_MeasurementDataType& sourceDataType,
                                                const TWClass_FieldDefs* selectedFields)
{
    TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    TWClass_MeasurementDataType* target =
        inv ? inv->DATATYPE_COMPLEX_FindDataType(sourceDataType.Descriptor()) : nullptr;
    // Only a data type this database already has is extended; an unknown one is left alone without
    // an error. Adding it is the task of MEASUREMENTS_ROOT_AddDataType.
    if (!target)
        return;
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    // The change is made on a copy bound to the description, so that new ids come from it.
    std::unique_ptr<TW_Borlex> copyHolder = target->CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(copyHolder.get());
    copy->SetParentBorlex(target->ParentBorlex());
    auto added = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    inv->DATATYPE_COMPLEX_ExtendDataType(sourceDataType, *copy, added.get(), selectedFields);
    // Nothing new was found, so neither the tables nor the definition rows are touched.
    if (added->Count() == 0)
        return;
    // In the SDM model each new parameter needs a column before its definition is stored. The
    // other model keeps parameters as rows, so there the definitions alone are enough.
    if (target->Option_SDM()) {
        const QString table = MES_TableName(MESTableDescriptor(*target, u"TAB01"_s));
        QStringList addedColumns;
        try {
            RunUnit(*this, [&] {
                for (qsizetype i = 0; i < added->Count(); ++i) {
                    const QString name = added->GetFieldName(i);
                    AlterTableAddField(table, *added, name);
                    // Noted only after the column was really added. If the third of three fails,
                    // the list holds the first two, which are exactly those to drop again on
                    // MySQL.
                    addedColumns.append(name);
                }
            });
        } catch (const std::exception& e) {
            if (ProviderType() == ProviderType_MySQL) {
                for (const QString& name : addedColumns)
                    Quietly([&] { AlterTableDropField(table, name); });
            }
            DatabaseStructures()->DeleteTableStructure(MESTableDescriptor(*target, u"TAB01"_s));
            RaiseChainedError(e, 1,
                              LocalizedStringFmt(5165, {target->DisplayNameUILocalized(), DatabaseName()}) +
                                  u"\r\n"_s + LocalizedString(5166) + u"\r\n\r\n"_s + LocalizedString(5167),
                              5918);
        }
        DatabaseStructures()->DeleteTableStructure(MESTableDescriptor(*target, u"TAB01"_s));
    }
    RunUnit(*this, [&] {
        // The update replaces the rows with the full set from the copy, old parameters and new
        // ones alike. The columns already exist by then, so a stored definition does not point to
        // a missing column.
        MEASUREMENTS_MESSTRS(tecmd_update, *copy);
        MEASUREMENTS_STFGRP(tecmd_update, *copy);
    });
    // The loaded data type takes over the groups only now, so a failure while writing leaves it as
    // it was.
    target->MeasurementParameterGroups()->AssignClass(copy->MeasurementParameterGroups());
    inv->DESCRIPTION_AddSystemDataTypeParameters(DatabaseOTD());
}

void TPJO_Database::MEASUREMENTS_DropDataTypeFields(TWClass_MeasurementDataType& dataType,
                                                    const TWClass_FieldDefs& dropFields)
{
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    std::unique_ptr<TW_Borlex> copyHolder = dataType.CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(copyHolder.get());
    copy->SetParentBorlex(dataType.ParentBorlex());
    // The fields are removed from the copy only. The code below still needs them in dataType, to
    // see which ones exist and to work out their types and parameter descriptors.
    copy->MESPARAM_DATATYPE_DropFields(dropFields);
    RunUnit(*this, [&] {
        if (dataType.Option_SDM()) {
            auto present = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            for (qsizetype i = 0; i < dropFields.Count(); ++i) {
                // Names the data type does not have are left out, so the statement that drops the
                // columns does not fail on them. If none remain, the table is not altered.
                if (dataType.MESPARAM_DATTYPE_FindFieldDef(dropFields.GetFieldName(i)))
                    present->AddClassCopyToCollection(dropFields.FieldDef(i));
            }
            if (present->Count() > 0)
                AlterTableDropFields(MES_TableName(MESTableDescriptor(dataType, u"TAB01"_s)), *present);
            DatabaseStructures()->DeleteTableStructure(MESTableDescriptor(dataType, u"TAB01"_s));
        } else {
            for (qsizetype i = 0; i < dropFields.Count(); ++i) {
                const TWClass_FieldDef* field =
                    dataType.MESPARAM_DATTYPE_FindFieldDef(dropFields.GetFieldName(i));
                if (!field)
                    continue;
                // Without a column for each parameter, dropping one means deleting its rows from
                // the table that holds its kind of value. Type N goes to VAL01, C and M to TXT01,
                // and all others to DAT01, so dropping one N field and one M field deletes from
                // VAL01 and TXT01.
                const QChar type = field->Field_TypeC();
                const QString suffix = type == u'N'                     ? u"VAL01"_s
                                       : (type == u'C' || type == u'M') ? u"TXT01"_s
                                                                        : u"DAT01"_s;
                DeleteTableData(MES_TableName(MESTableDescriptor(dataType, suffix)),
                                u"PARAM_DESC = "_s + QuotedValue(field->GetParamDesc(dataType.Descriptor())));
            }
        }
        MEASUREMENTS_MESSTRS(tecmd_update, *copy);
        MEASUREMENTS_STFGRP(tecmd_update, *copy);
    });
    // The loaded data type loses the fields only after the unit has succeeded; until then it still
    // matches the database.
    dataType.MeasurementParameterGroups()->AssignClass(copy->MeasurementParameterGroups());
}

// ---- Changing the model --------------------------------------------------------------------------

bool TPJO_Database::MEASUREMENTS_ConvertDataModel(TWClass_MeasurementDataType& dataType,
                                                  TMESDataModelConversion direction)
{
    // The values are moved through memory: they are loaded by way of dataType, which still has the
    // old model, and inserted by way of a copy that already has the new one. False means nothing
    // was converted, either because the data type has this model already or because the change was
    // refused or abandoned.
    const bool toLDM = direction == mdmc_toLDM;
    if (dataType.Option_LDM() == toLDM)
        return false;
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    if (toLDM) {
        const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
        // On the way to LDM the parameter ids are checked against the last id of the description,
        // or 0 when there is none. If the check returns false, the definition rows are written
        // again from dataType before the conversion starts.
        if (!dataType.MESPARAM_DATATYPE_CheckParamIDs(inv ? inv->COMPLEX_PARAMID_GetLast() : 0))
            MEASUREMENTS_MESSTRS(tecmd_update, dataType);
    }
    std::unique_ptr<TW_Borlex> copyHolder = dataType.CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(copyHolder.get());
    copy->SetParentBorlex(dataType.ParentBorlex());
    if (toLDM)
        copy->TABLE_SetLDM();
    else
        copy->TABLE_SetSDM();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // This table has the complete field list of the data type and is used twice: as the pattern
    // for the test table and as the buffer that carries the rows across.
    dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
    const auto removeStale = [this] { MEASUREMENTS_RemoveStaleMeasurementStructures(); };
    // Tried only towards SDM, where all fields have to fit into the columns of a single table. A
    // refusal here comes before anything was created or moved, so telling the user and returning
    // is enough.
    if (!toLDM && !CreateTestTableInDB(*table->TableStructure()->FieldDefs(),
                                       MES_TableName(MESTableDescriptor(*copy, u"TAB01"_s)), false)) {
        MessageBoxResFmt(7985, {copy->DisplayNameUILocalized()}, 6255, mtError);
        removeStale();
        return false;
    }
    try {
        RunUnit(*this, [&] {
            // The order protects the values: the new tables are created and filled and the type's
            // row is updated before the old tables are dropped. When a step fails before the drop,
            // the old tables still hold everything.
            MEASUREMENTS_CreateDataTypeTables(*copy);
            if (!MEASUREMENTS_LoadDataType(WDO_SingleJoker(16), dataType, nullptr, 3782, mlopt_LoadExtMesVal,
                                           *table))
                throw TUnitAbandoned();
            if (!MEASUREMENTS_InsertTable(*copy, *table, {}, 3782))
                throw TUnitAbandoned();
            MEASUREMENTS_DATTYPES(tecmd_update, *copy);
            MEASUREMENTS_DropDataTypeTables(dataType);
        });
    } catch (const TUnitAbandoned&) {
        // Only the tables of the copy have to go. On MySQL they really exist at this point;
        // elsewhere the transaction has removed them already and a failing drop is ignored.
        // dataType was not changed, so it still names the old tables.
        Quietly([&] { MEASUREMENTS_DropDataTypeTables(*copy); });
        removeStale();
        MessageBoxRes(5159, 3782, mtInformation);
        return false;
    } catch (const std::exception& e) {
        Quietly([&] { MEASUREMENTS_DropDataTypeTables(*copy); });
        removeStale();
        RaiseChainedErrorRes(e, 1, 6046);
    }
    // The loaded data type switches last. Switching earlier would have made the load and the drop
    // above look for tables of the new model.
    if (toLDM)
        dataType.TABLE_SetLDM();
    else
        dataType.TABLE_SetSDM();
    removeStale();
    return true;
}

// ---- Data types of object types ------------------------------------------------------------------

void TPJO_Database::MEASUREMENTS_AddObjectTypeMesProgDataTypes(const QString& objectType)
{
    TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    if (!inv)
        return;
    TBorlexStringList candidates;
    inv->DATATYPE_ROOT_ObjectTypeAutoCreateDataTypes(objectType, candidates);
    if (candidates.Count() == 0)
        return;
    // These investigation types are passed on with each data type, so that only those of the
    // object type list it. An empty list would mean no restriction.
    QStringList invTypes;
    DatabaseOTD()->GetObjectTypeInvTypes(objectType, invTypes);
    const TProgressActionScope progress(2688, candidates.Count(), true);
    for (int i = 0; i < candidates.Count(); ++i) {
        ProgressAction_SetActionTxtInc(candidates[i]);
        // A cancel ends the loop between two data types; those added before it stay.
        if (UserAbortRequested())
            break;
        const auto* source = static_cast<const TWClass_MeasurementDataType*>(candidates.Objects(i));
        if (!source)
            continue;
        bool added = false;
        // Data types marked for automatic creation are taken with all their parameters. The others
        // get just the fields of their standard program, so a program with three fields leads to a
        // data type limited to those three.
        if (source->Option_AutoCreate()) {
            added = MEASUREMENTS_ROOT_AddDataType(*source, madtop_AskLDM, nullptr, invTypes);
        } else {
            const TWClass_MesProgram* program = source->MESPROGRAM_GetStandard();
            TBorlexStringList names;
            if (program)
                program->GetFields(names);
            // Without a standard program, or with one that names no fields, the data type is
            // skipped; it is not created with all its parameters instead.
            if (names.Count() == 0)
                continue;
            auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            source->MESPARAM_DATATYPE_FieldDefsByFieldList(*fields, names);
            added = MEASUREMENTS_ROOT_AddDataType(*source, madtop_AskLDM, fields.get(), invTypes);
        }
        // False from the call means the data type was refused, and the remaining candidates are
        // then not tried.
        if (!added)
            break;
    }
}

void TPJO_Database::MEASUREMENTS_AddLinkedObjectTypesMesProgDataTypes(const QString& objectType)
{
    // The object type itself is handled first and regardless of the lookup below, so a type the
    // system definitions do not know still gets its own data types.
    MEASUREMENTS_AddObjectTypeMesProgDataTypes(objectType);
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    const TWClass_ObjectType* type = system ? system->FindObjectType(objectType) : nullptr;
    if (!type)
        return;
    QStringList linked;
    type->GetLinkedObjectTypesRecursive(linked);
    for (const QString& each : linked)
        MEASUREMENTS_AddObjectTypeMesProgDataTypes(each);
}

// Walks the source tree and adds to the target what it lacks: parameters, groups and member data
// types. Nothing is removed from the target. added collects over the whole recursion and is never
// reset here, so the caller has to start it with false.
void TPJO_Database::MES_ExtendRecursive(TWClass_MeasurementDataType& target,
                                        const TWClass_MeasurementDataType& source,
                                        const QStringList& invTypes, TCopyObjectOptions options, bool& added)
{
    // A root gets new parameters only when the option asks for them, while sub data types are
    // always extended.
    if (!source.INFO_IsRootDataType() || (options & CopyOptionBit(cpop_AddMissingMesParameters))) {
        // The extending method returns nothing, so growth is recognised by comparing the field
        // counts. It finds its target by the source's descriptor, which means target has to be the
        // data type of that name in the loaded description.
        const auto before = target.INFO_FieldCount();
        MEASUREMENTS_ExtendDataType(source, nullptr);
        added = added || target.INFO_FieldCount() != before;
    }
    TWClass_MeasurementDescription& inv = *MEASUREMENTS_Description();
    const TWClass_MeasurementDataTypeGroups* sourceGroups = source.MeasurementDataTypeGroups();
    for (qsizetype g = 0; g < sourceGroups->Count(); ++g) {
        const TWClass_MeasurementDataTypeGroup* sourceGroup = sourceGroups->Group(g);
        if (!sourceGroup)
            continue;
        TWClass_MeasurementDataTypeGroups* targetGroups = target.MeasurementDataTypeGroups();
        TWClass_MeasurementDataTypeGroup* targetGroup = nullptr;
        for (qsizetype t = 0; t < targetGroups->Count(); ++t) {
            // Groups are matched by GUID, so a group with another name in the target still counts
            // as the same one.
            if (targetGroups->Group(t) && targetGroups->Group(t)->GUID() == sourceGroup->GUID())
                targetGroup = targetGroups->Group(t);
        }
        if (!targetGroup) {
            targetGroup = static_cast<TWClass_MeasurementDataTypeGroup*>(
                targetGroups->AddClassCopyToCollection(sourceGroup));
            // The new group takes the source's GUID so that the next run finds it again. The
            // members copied along are thrown away, because each one has to go through the loop
            // below to get its tables and rows.
            targetGroup->SetGUID(sourceGroup->GUID());
            targetGroup->MeasurementDataTypes()->FreeAll();
        }
        const TWClass_MeasurementDataTypes* sourceMembers = sourceGroup->MeasurementDataTypes();
        for (qsizetype m = 0; m < sourceMembers->Count(); ++m) {
            const TWClass_MeasurementDataType* sourceMember = sourceMembers->DataType(m);
            if (!sourceMember)
                continue;
            TWClass_MeasurementDataTypes* targetMembers = targetGroup->MeasurementDataTypes();
            TWClass_MeasurementDataType* targetMember = nullptr;
            for (qsizetype t = 0; t < targetMembers->Count(); ++t) {
                if (targetMembers->DataType(t) &&
                    targetMembers->DataType(t)->Descriptor() == sourceMember->Descriptor())
                    targetMember = targetMembers->DataType(t);
            }
            if (!targetMember) {
                targetMember = inv.DATATYPE_COMPLEX_AddDataType(
                    *targetMembers, *sourceMember->HoldingDescription(), nullptr, *sourceMember);
                // The sub groups that came with the new member are emptied for the same reason:
                // the recursion below adds them step by step, each data type with its own tables.
                targetMember->MeasurementDataTypeGroups()->FreeAll();
                try {
                    // No options are passed, so the call cannot return false, and its result need
                    // not be checked: it succeeds or raises an error.
                    MEASUREMENTS_AddDataTypeToDatabase(*targetMember, {});
                    added = true;
                } catch (...) {
                    // Takes the member out of the loaded description again, so that it does not
                    // list a data type whose tables were not made.
                    targetMembers->FreeCollectionItem(targetMember);
                    throw;
                }
            }
            // If the source has a group with S1 and S2 and the target has only S1, S1 is extended
            // here. S2 is first added, which sets added, and is then visited like S1 to bring in
            // its own sub groups.
            MES_ExtendRecursive(*targetMember, *sourceMember, invTypes, options, added);
        }
    }
}

void TPJO_Database::MEASUREMENTS_ExtendObjectsDataTypes(const QStringList& objectTypes,
                                                        TPJO_Database& sourceDatabase,
                                                        TCopyObjectOptions options)
{
    const TWClass_MeasurementDescription* sourceINV = sourceDatabase.MEASUREMENTS_Description();
    if (!sourceINV)
        return;
    TBorlexStringList rootDescriptors;
    sourceINV->DATATYPE_ROOT_ObjectTypesDataTypes(*sourceDatabase.DatabaseOTD(), objectTypes,
                                                  rootDescriptors);
    QStringList invTypes;
    sourceDatabase.DatabaseOTD()->GetObjectInvTypes(objectTypes, invTypes);
    // Left before the rights check, so a user without the right to change data types gets no error
    // when there is nothing to do.
    if (rootDescriptors.Count() == 0)
        return;
    USERRIGHTS_CheckWrite(dbw_DataTypes);
    MEASUREMENTS_PrepareSystemTables();
    if (!MEASUREMENTS_Description())
        MEASUREMENTS_LoadSystemData();
    const TProgressActionScope progress(5168, rootDescriptors.Count(), false);
    for (int i = 0; i < rootDescriptors.Count(); ++i) {
        const TWClass_MeasurementDataType* source = sourceINV->DATATYPE_ROOT_FindDataType(rootDescriptors[i]);
        if (!source)
            continue;
        ProgressAction_SetActionTxtInc(source->DisplayNameUILocalized());
        if (!source->HoldingDescription())
            continue;
        // Done before any change to the data type, as in MEASUREMENTS_ROOT_AddDataType, so the
        // register is ready whether the type is extended or added.
        MEASUREMENTS_DataTypeCheckMESREGExtension(*source);
        TWClass_MeasurementDescription& inv = *MEASUREMENTS_Description();
        if (TWClass_MeasurementDataType* target = inv.DATATYPE_ROOT_FindDataType(source->Descriptor())) {
            bool added = false;
            MES_ExtendRecursive(*target, *source, invTypes, options, added);
            // The relations are rebuilt only if something was added, and once for the whole tree
            // under the root.
            if (added)
                MEASUREMENTS_DATRELAT(tecmd_update, *target);
        } else if ((options & CopyOptionBit(cpop_AddMissingDataTypes)) &&
                   !(options & CopyOptionBit(cpop_SkipEmptyDataTypes))) {
            // Reached only for data types this database lacks, when missing ones are wanted and
            // empty ones are not to be skipped. With both option bits set nothing is added here.
            // No check of the small model is requested.
            MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, invTypes);
        }
        inv.DESCRIPTION_AddSystemDataTypeParameters(DatabaseOTD());
    }
}

void TPJO_Database::MEASUREMENTS_AddDataTypes(TPJO_Database& sourceDatabase, const QString& projectID)
{
    QStringList objectTypes;
    sourceDatabase.LOCTYPE_GetObjectTypes(objectTypes, projectID);
    // Both bits together make this a full alignment: missing data types are created and existing
    // ones get the parameters they lack. Only the object types found for the given project in the
    // source database are considered.
    MEASUREMENTS_ExtendObjectsDataTypes(objectTypes, sourceDatabase,
                                        CopyOptionBit(cpop_AddMissingDataTypes) |
                                            CopyOptionBit(cpop_AddMissingMesParameters));
}

void TPJO_Database::LOCTYPE_GetObjectTypes(QStringList& objectTypes, const QString& projectID)
{
    INFO_GetValueList(projectID, u"LOC_"_s, objectTypes, true, QString(), u"LOCREG.LOCTYPE"_s);
}

void TPJO_Database::MEASUREMENTS_GetInvTypes(const QString& objectType, TWClass_MESEditInvTypes& invTypes)
{
    const TWClass_MeasurementDescription* inv = MEASUREMENTS_Description();
    if (!inv)
        return;
    QStringList descriptors;
    DatabaseOTD()->GetObjectTypeInvTypes(objectType, descriptors);
    // Duplicates are removed and the rest sorted, so each investigation type appears once and the
    // entries follow the order of the descriptors, not of their names.
    descriptors.removeDuplicates();
    descriptors.sort();
    for (const QString& descriptor : descriptors) {
        const QString name = inv->InvTypes()->GetInvTypeName(descriptor);
        // An empty name is taken to mean that the description does not know the investigation
        // type, so it gets no entry.
        if (name.isEmpty())
            continue;
        const TMesPointRegType regType = inv->InvTypes()->GetRegType(descriptor);
        auto* entry = invTypes.AddClassToCollection<TWClass_MESEditInvType>();
        entry->SetInvTypeDesc(descriptor);
        entry->SetInvTypeName(name);
        entry->SetInvTypeRegType(regType);
        if (regType != mprt_PrbReg)
            continue;
        // Samples: one more entry per code type of the sample table's first primary sign field.
        const TWClass_ObjectType* type = DatabaseOTD()->FindObjectType(objectType);
        const TWClass_StringList* tables = type ? type->TableNames() : nullptr;
        const TWClass_TableStructure* samples = nullptr;
        // Stops at the first table whose type is 9; further tables of that type are ignored.
        for (qsizetype t = 0; tables && t < tables->Count() && !samples; ++t) {
            const TWClass_TableStructure* structure =
                DatabaseOTD()->TableStructureByDescriptor(tables->GetString(t));
            if (structure && structure->Description()->Tab_Type() == 9)
                samples = structure;
        }
        // Each step of this chain tolerates a missing predecessor: no sample table gives -1, that
        // gives an empty dictionary name, and that gives no dictionary. The loop then adds nothing
        // and only the general entry remains.
        const qsizetype signField = samples ? samples->FieldDefs()->GetFirstPrimarySignField() : -1;
        const QString dictionaryName =
            signField >= 0 ? samples->FieldDefs()->GetFieldDictionaryDesc(signField) : QString();
        TWClass_DictionaryRegistration* registration = DictionaryRegistration();
        const TWClass_Dictionary* dictionary =
            !dictionaryName.isEmpty() && registration
                ? registration->LoadDictionary(dictionaryName, OwnerDatabase())
                : nullptr;
        // Numbers 1 to 20 are tried and gaps are skipped, not treated as the end. If only 1 and 3
        // have names, the investigation type ends up with three entries: the general one and those
        // for the code types 1 and 3.
        for (uint32_t number = 1; dictionary && number <= 20; ++number) {
            const QString typeName = dictionary->TYPES_GetCodeTypeName(number);
            if (typeName.isEmpty())
                continue;
            auto* sampleEntry = invTypes.AddClassToCollection<TWClass_MESEditInvType>();
            sampleEntry->SetInvTypeDesc(descriptor);
            sampleEntry->SetInvTypeName(name);
            sampleEntry->SetInvTypeRegType(regType);
            sampleEntry->SetSampleTypeName(typeName);
            sampleEntry->SetSampleTypeNumber(static_cast<int32_t>(number));
        }
    }
}
