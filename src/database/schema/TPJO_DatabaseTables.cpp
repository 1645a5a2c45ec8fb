// The schema of a project database: the system tables, the database version, the data tables of
// object types and the layer-query tables.

#include "database/schema/TPJO_Database.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TBorlexFieldTypeDef.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace TPJODatabaseTablesDetail {

using O = TCheckTableOption;

// The companion name of an object table: the first "LOC_" of the name replaced (ignoring case);
// empty when the name has none.
QString CompanionTableName(const QString& tableName, const QString& family)
{
    // With the family HIS_ a name such as P1_LOC_ABC becomes P1_HIS_ABC. P1_ADC_ABC has no match
    // and gives an empty name, which the caller takes as no companion table.
    const qsizetype at = tableName.indexOf(u"LOC_"_s, 0, Qt::CaseInsensitive);
    if (at < 0)
        return QString();
    // Replacing by position cuts exactly the four characters of the match, so a second "LOC_"
    // further on in the name stays as it is.
    return QString(tableName).replace(at, 4, family);
}

// A DDL command for the fields, appended to the set.
TWDO_DF_DDLCommand* AddCommand(TWDO_DF_DDLCommandSet& set, const QString& tableName,
                               const TWClass_FieldDefs& fields, TCheckTableOptions options)
{
    // The set takes ownership of the command. The pointer handed back is borrowed, so that the
    // caller can read the command's results once the set has run.
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_CheckOrCreate;
    command->TableName = tableName;
    command->CommandOptions = options;
    fields.AssignToDFTabDef(command->TabDef);
    return set.Add(std::move(command));
}

// The commands of one structure in a check of an object type's tables.
struct TObjectTableCommands
{
    // A null command means that this table was not queued. The command pointers lead into the
    // command set, so these entries must not be used after it is gone.
    TWClass_TableStructure* Structure = nullptr;
    TWDO_DF_DDLCommand* Table = nullptr;
    TWDO_DF_DDLCommand* Default = nullptr;
    TWDO_DF_DDLCommand* History = nullptr;
};

// The version row of SYS_SYSINFO (type 1); -1 when there is none.
qsizetype VersionRowIndex(const TWClass_Table& sysInfo)
{
    // A missing INFO_TYPE column counts the same as a missing row. When several rows have type 1,
    // the first one is taken.
    const TWClass_FieldDefs* fields = sysInfo.TableStructure()->FieldDefs();
    const qsizetype typeField = fields->FindFieldIndex(u"INFO_TYPE"_s);
    if (typeField < 0)
        return -1;
    const TWClass_TableData* data = sysInfo.TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        if (Ext_TrimBlanks(data->Record(i)->GetValue(typeField)) == u"1"_s)
            return i;
    }
    return -1;
}

// The stored version as an integer; a text that is no integer raises the conversion error.
int32_t StoredVersion(const QString& text)
{
    // The text is read into 64 bits first so that the range can be tested before narrowing:
    // 3000000000 is above INT32_MAX and raises instead of wrapping to a negative version.
    qint64 value = 0;
    if (!Ext_TryStrToInt64(Ext_TrimBlanks(text), value) || value < INT32_MIN || value > INT32_MAX)
        Ext_RaiseNotAnInteger(text);
    return static_cast<int32_t>(value);
}

} // namespace TPJODatabaseTablesDetail

using namespace TPJODatabaseTablesDetail;

// ---- System tables -----------------------------------------------------------------------------

void TPJO_Database::TABLES_CheckSystemTable(const QString& root, const QString& descriptor,
                                            const QString& combinationIndexDefs, TCheckTableOptions options,
                                            TDDLAction action)
{
    // The descriptor alone finds the structure; the root only forms the table name, so "LOC_" and
    // "LOCREG" give LOC_LOCREG. An unknown descriptor raises before the database is touched.
    const TWClass_TableStructure* structure = SystemStructures().GetSystemStructure(descriptor);
    if (!structure)
        throw EBorlexError::CreateResFmt(1901, {descriptor, QString(root + descriptor)});
    // For LOCREG the extension is looked up as LOCREGSYSEXTSTR. Unlike the main structure, a
    // missing extension raises no error here.
    const TWClass_TableStructure* extension =
        options.testFlag(O::ctopt_AppendExtendedFields)
            ? SystemStructures().GetSystemStructure(descriptor + u"SYSEXTSTR"_s)
            : nullptr;
    TWDO_DF_DDLCommandSet set;
    TWDO_DF_DDLCommand* command =
        AddDDLCommand(set, action, root + descriptor, structure, options | O::ctopt_RaiseException, extension,
                      combinationIndexDefs);
    WDO_DDLCommandSet(set, {});
    // Registration follows the run because it takes the table definition from the command, and it
    // must happen while the set that owns the command still exists. An exception from the run
    // leaves the structure unregistered.
    RegisterStructure(*structure, command->TabDef, options.testFlag(O::ctopt_RemoveFieldPrjID));
}

// For a new database the tables are checked or created and version 1 is written. Otherwise the
// base tables are only checked, absent later tables are listed, and SYS_SYSINFO is loaded if it
// can be read. The version itself is judged later, in SYSINFO_CheckCurrentDBVersion.
void TPJO_Database::TABLES_CheckSystemTables(bool prepareNewDatabase)
{
    const TDDLAction action = prepareNewDatabase ? tddl_CheckOrCreate : tddl_Check;
    const QString loc = u"LOC_"_s;
    const QString sys = u"SYS_"_s;
    // Emptied first so that a repeated check does not list the same missing tables twice.
    FMissingSystemTables.clear();
    // The measurement tables came later than the rest of the schema, so an older database may lack
    // them. A check only reports them: it never writes, and a read-only database must still open.
    const auto checkOrCreateLater = [&](const QString& root, const QString& descriptor,
                                        const QString& combinationIndexDefs, TCheckTableOptions options) {
        // The existence test and the list of missing tables use the prefixed name, while
        // TABLES_CheckSystemTable takes the root and descriptor without the prefix. A table
        // skipped here is not registered either.
        if (!prepareNewDatabase && !TableInDBExists(WDO_GetPrefixTabName(root + descriptor))) {
            FMissingSystemTables.append(WDO_GetPrefixTabName(root + descriptor));
            return;
        }
        // In a plain check this point is reached only for a table that exists.
        TABLES_CheckSystemTable(root, descriptor, combinationIndexDefs, options, tddl_CheckOrCreate);
    };
    TABLES_CheckSystemTable(loc, u"LOCREG"_s, QString(), O::ctopt_AppendExtendedFields, action);
    TABLES_CheckSystemTable(loc, u"FILREG"_s, QString(), O::ctopt_RemoveFieldPrjID, action);
    TABLES_CheckSystemTable(loc, u"PRBREG"_s, QString(), O::ctopt_RemoveFieldPrjID, action);
    // The indexes come after the table checks because the tables must exist by then. LOCREG gets
    // the index on project and object; the other two registries also take the record id into
    // theirs.
    TABLES_CheckObjectIndex(WDO_GetPrefixTabName(loc + u"LOCREG"_s));
    for (const QString& registry : {u"FILREG"_s, u"PRBREG"_s})
        TABLES_CheckObjectIndex(WDO_GetPrefixTabName(loc + registry), true);
    checkOrCreateLater(u"MES_"_s, u"MESREG"_s, u"INVID,DAT_TYPE"_s,
                       O::ctopt_ExpandStructure | O::ctopt_AllowAlternateOrder);
    // This follows the MESREG check, and it also runs when MESREG was merely listed as missing.
    MEASUREMENTS_ReadMESREGFieldIndexes();
    TABLES_CheckSystemTable(sys, u"LOCTYPES"_s, QString(), O::ctopt_AppendExtendedFields, action);
    for (const char16_t* descriptor : {u"LOCTABS", u"LOCTABTY", u"LOCSTRS"})
        TABLES_CheckSystemTable(sys, QString::fromUtf16(descriptor), QString(), {}, action);
    // Read after the LOCTYPES check, because the position is taken from the structures of this
    // database and not from the system definitions. Without such a structure the index is -1.
    const TWClass_TableStructure* locTypes = DatabaseStructures()->TableStructureByDescriptor(u"LOCTYPES"_s);
    FLOCTYPESField_GENVERS =
        locTypes ? static_cast<int32_t>(locTypes->FieldDefs()->FindFieldIndex(u"GEN_VERS"_s)) : -1;
    TABLES_CheckSystemTable(sys, u"PRJDEFS"_s, QString(), {}, action);
    for (const char16_t* descriptor : {u"INVTYPES", u"INVTABS", u"DATTYPES", u"STFGRP"})
        checkOrCreateLater(sys, QString::fromUtf16(descriptor), QString(), {});
    checkOrCreateLater(sys, u"MESSTRS"_s, QString(), O::ctopt_ExpandStructure);
    if (prepareNewDatabase) {
        // SYS_SYSINFO is not among the tables above: for a new database this call creates it when
        // it is not loaded yet, and then stores the version row.
        SYSINFO_WriteDBVersion(1);
        return;
    }
    // An old database may lack the version table: then no version is checked.
    try {
        // If this check throws, the lines after it are skipped and FSysInfo is not replaced. While
        // FSysInfo is null, SYSINFO_CheckCurrentDBVersion returns at once.
        TABLES_CheckSystemTable(sys, u"SYSINFO"_s, QString(), {}, tddl_Check);
        FSysInfo = CreateTableFromDatabaseStr(u"SYSINFO"_s);
        // Version 1 is the starting value and stands when the table has no version row.
        FCheckedDBVersion = 1;
        if (FSysInfo)
            ReadFullTableContent(WDO_GetPrefixTabName(u"SYS_SYSINFO"_s), *FSysInfo, {}, QString());
    } catch (const std::exception&) {
    }
}

// A database that already holds something is left untouched, so tables are created here only in an
// empty one.
void TPJO_Database::TABLES_UniquePrepareDatabase()
{
    if (EmptyDatabase())
        TABLES_CheckSystemTables(true);
}

// ---- Database version --------------------------------------------------------------------------

void TPJO_Database::SYSINFO_CheckCurrentDBVersion()
{
    // No version table, or one without a version row, is accepted, and FCheckedDBVersion keeps its
    // value.
    if (!FSysInfo)
        return;
    const qsizetype row = VersionRowIndex(*FSysInfo);
    if (row < 0)
        return;
    const qsizetype valueField = FSysInfo->TableStructure()->FieldDefs()->FindFieldIndex(u"INFO_VAL"_s);
    const QString stored = FSysInfo->TableData()->Record(row)->GetValue(valueField);
    // The version is stored before the comparison, so it is known even when the error below is
    // raised.
    FCheckedDBVersion = StoredVersion(stored);
    // An equal version passes. With a maximum of 3, a stored 3 returns here, while a stored 4
    // raises the error with the texts "4.0" and "3.0".
    if (FCheckedDBVersion <= MaxDatabaseVersion)
        return;
    const QString paragraph = u"\r\n\r\n"_s;
    throw EBorlexError::Create(
        8986, LocalizedStringFmt(8986, {DatabaseName(), QString(QString::number(FCheckedDBVersion) + u".0"_s),
                                        QString(QString::number(MaxDatabaseVersion) + u".0"_s)}) +
                  paragraph + LocalizedString(8987) + paragraph + LocalizedString(8988));
}

void TPJO_Database::SYSINFO_WriteDBVersion(int32_t version)
{
    // The version can be written before SYS_SYSINFO was ever loaded; the table is then created if
    // needed and an empty copy is set up in memory.
    if (!FSysInfo) {
        TABLES_CheckSystemTable(u"SYS_"_s, u"SYSINFO"_s, QString(), {}, tddl_CheckOrCreate);
        FSysInfo = CreateTableFromDatabaseStr(u"SYSINFO"_s);
        FCheckedDBVersion = 1;
    }
    const TWClass_FieldDefs& fields = *FSysInfo->TableStructure()->FieldDefs();
    const qsizetype idField = fields.FindFieldIndex(u"INFO_ID"_s);
    const qsizetype typeField = fields.FindFieldIndex(u"INFO_TYPE"_s);
    const qsizetype defField = fields.FindFieldIndex(u"INFO_DEF"_s);
    const qsizetype valueField = fields.FindFieldIndex(u"INFO_VAL"_s);
    const QString table = WDO_GetPrefixTabName(u"SYS_SYSINFO"_s);
    TWClass_TableData* data = FSysInfo->TableData();
    const qsizetype row = VersionRowIndex(*FSysInfo);
    TWClass_Record* record = nullptr;
    if (row >= 0) {
        record = data->Record(row);
        // The version is never lowered: with 3 stored, a call with 2 or 3 ends here without
        // writing. A stored text that is no integer raises before anything is changed.
        if (StoredVersion(record->GetValue(valueField)) >= version)
            return;
    }
    // The row in memory changes only once the database took it.
    auto written = TW_Borlex::CreateRoot<TWClass_Table>();
    // The new values are built in a scratch table of the same structure, so the loaded record is
    // not touched until the write has succeeded.
    written->TableStructure()->AssignClass(FSysInfo->TableStructure());
    TWClass_Record* change = written->TableData()->AppendRecord();
    // An update starts from a copy of the present row and so keeps its INFO_ID, the key field
    // named in the write below. A new row needs a free id first.
    if (record)
        change->AssignClass(record);
    else
        change->SetValue(idField, QString::number(GetFreeID(table, u"INFO_ID"_s)));
    change->SetValue(typeField, u"1"_s);
    change->SetValue(defField, u"Database version"_s);
    change->SetValue(valueField, QString::number(version));
    IDCMD_RecordActionExecute(record ? tecmd_update : tecmd_insert, change, table, u"INFO_ID"_s, fields, -1,
                              false);
    // Appending only now matters for an insert: a record added earlier would stay behind in memory
    // as an empty row if the write threw.
    if (!record)
        record = data->AppendRecord();
    record->AssignClass(change);
    FCheckedDBVersion = version;
}

// ---- Data tables of object types ---------------------------------------------------------------

void TPJO_Database::TABLES_CheckObjectTypeTables(const QString& objectType, const QString& root,
                                                 bool appendProjectID)
{
    // The work runs in three steps: the commands for all tables of the type are queued, they run
    // as one set, and the results are carried back into the structures. Each structure keeps its
    // own flags, so a table already checked is not queued again.
    TWClass_ObjectTypeDefinitions& definitions = *DatabaseOTD();
    if (definitions.ObjectTypeStructuresPhysicalChecked(objectType))
        return;
    // The project id stands in front of every object table only while the tables are checked.
    struct TProjectIDScope
    {
        // Stays null when no project id was added, and the destructor then removes nothing.
        TWClass_ObjectTypeDefinitions* Definitions = nullptr;
        // Being a destructor, this runs on every way out, the early returns and exceptions
        // included, so the project id cannot remain in the shared definitions.
        ~TProjectIDScope()
        {
            if (Definitions)
                Definitions->RemoveFieldPrjID();
        }
    } projectIDScope;
    if (appendProjectID) {
        // This must come before the commands are built, because they copy the field lists and
        // would otherwise lack PRJ_ID.
        definitions.AddFieldPrjID();
        projectIDScope.Definitions = &definitions;
    }
    const TWClass_ObjectType* type = definitions.FindObjectType(objectType);
    // An unknown object type and one without table names both end the check quietly.
    const TWClass_StringList* names = type ? type->TableNames() : nullptr;
    if (!names)
        return;
    const TWClass_TableStructure* classFields = SystemStructures().GetSystemStructure(u"BORLEXCL"_s);
    TWDO_DF_DDLCommandSet set;
    std::vector<TObjectTableCommands> walk;
    for (qsizetype i = 0; i < names->Count(); ++i) {
        const QString descriptor = names->GetString(i);
        TWClass_TableStructure* structure =
            definitions.TableStructures()->TableStructureByDescriptor(descriptor);
        // A table name without a structure is skipped and does not fail the whole type.
        if (!structure)
            continue;
        TObjectTableCommands commands;
        commands.Structure = structure;
        const TWClass_TableDescription& description = *structure->Description();
        const QString tableName = root + descriptor;
        const O raise = O::ctopt_RaiseException;
        if (!structure->StructurePhysicalChecked) {
            // A class-data table always has the class-data fields, whatever its own list says.
            if (description.IsClassData()) {
                // The list is built once from the BORLEXCL structure and then kept by the
                // structure, so a later pass uses the same one.
                if (!structure->ClassTableFieldDefs()) {
                    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
                    if (classFields)
                        fields->AssignClass(classFields->FieldDefs());
                    structure->SetClassTableFieldDefs(std::move(fields));
                    structure->ClassTableChecked = true;
                }
                commands.Table = AddCommand(set, tableName, *structure->ClassTableFieldDefs(), raise);
            } else {
                commands.Table = AddCommand(set, tableName, *structure->FieldDefs(), raise);
            }
            const QString defaultName = CompanionTableName(tableName, u"DEF_"_s);
            // Only a table of type 1 without class data gets a default table, and only if its name
            // contains "LOC_": LOC_ABC leads to DEF_ABC, ADC_ABC to none.
            if (description.Tab_Type() == 1 && !description.IsClassData() &&
                !structure->DefaultTableChecked && !defaultName.isEmpty()) {
                // A failed default table never stops the check.
                commands.Default = AddCommand(set, defaultName, *structure->FieldDefs(), {});
                // The length is changed in the command's own table definition, so the field list
                // of the structure, which the main table uses as well, keeps its length.
                TWDO_DF_FldEntry* projectID = commands.Default->TabDef.FindField(u"PRJ_ID"_s);
                if (projectID && UniqueLocationID())
                    projectID->FldLen = 30;
            }
        }
        const QString historyName = CompanionTableName(tableName, u"HIS_"_s);
        if (description.HasHistory() && !structure->HistoryTableFieldDefs() && !historyName.isEmpty()) {
            auto history = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
            history->PrepareForHistory(*structure->FieldDefs());
            structure->SetHistoryTableFieldDefs(std::move(history));
            structure->HistoryTableChecked = true;
            commands.History = AddCommand(set, historyName, *structure->HistoryTableFieldDefs(), raise);
        } else {
            structure->HistoryTableChecked = false;
        }
        // An entry is kept even if nothing was queued for the structure, which is why the loop
        // after the run tests each command for null.
        walk.push_back(commands);
    }
    // With nothing queued the database is not called and the change counter stays as it is.
    if (set.CommandSet.Count() == 0)
        return;
    // If this throws, StructurePhysicalChecked is still false for the queued main tables, so the
    // next call queues them again.
    WDO_DDLCommandSet(set, {});
    // The check writes physical types and history fields into the structures in place.
    ++definitions.ContentChanges;
    for (const TObjectTableCommands& commands : walk) {
        TWClass_TableStructure& structure = *commands.Structure;
        // Only tables with both a project id and an object number get the index, and only in a run
        // that added the project id. A RECID field selects the longer form of the index.
        if (commands.Table && appendProjectID && commands.Table->TabDef.FindField(u"PRJ_ID"_s) &&
            commands.Table->TabDef.FindField(u"LOCID"_s))
            TABLES_CheckObjectIndex(commands.Table->TableName,
                                    commands.Table->TabDef.FindField(u"RECID"_s) != nullptr);
        if (commands.Table) {
            // This has to pick the same list the command was built from, or the physical types
            // would land in the wrong fields.
            TWClass_FieldDefs* fields = structure.Description()->IsClassData()
                                            ? structure.ClassTableFieldDefs()
                                            : structure.FieldDefs();
            fields->GetPhysDataTypesFromDFTabDef(commands.Table->TabDef);
            structure.StructurePhysicalChecked = true;
        }
        // The default table was queued without the raise option, so its outcome is read from the
        // command: it counts as checked only if it exists and its structure matched.
        if (commands.Default)
            structure.DefaultTableChecked = commands.Default->TabExists && commands.Default->StrCheckOK;
        if (commands.History && structure.HistoryTableChecked)
            structure.HistoryTableFieldDefs()->GetPhysDataTypesFromDFTabDef(commands.History->TabDef);
    }
}

// The index is a best effort: a failure is swallowed so that it cannot stop a table check. For
// P1_LOC_ABC with record id the name is P1_LOC_ABC_PRJLOCREC, without it P1_LOC_ABC_PRJLOC.
void TPJO_Database::TABLES_CheckObjectIndex(const QString& tableName, bool withRecordID)
{
    // An object is looked up by its project and number together; separate indexes on each would
    // make every look-up walk the number in every project. A save changes and deletes single rows
    // by their record id: with it in the index a row is found without walking the object's rows.
    const QString indexName = tableName + (withRecordID ? u"_PRJLOCREC"_s : u"_PRJLOC"_s);
    try {
        // An index already there ends the call, and so does a read-only database or connection,
        // where creating one would be a write.
        if (WDO_IndexExists(tableName, indexName) || IsReadOnly() || ConnectReadOnly())
            return;
        // The project and object number lead in both forms, so the longer index also serves
        // look-ups that give no record id.
        WDO_CreateIndex(tableName, indexName, withRecordID ? u"PRJ_ID,LOCID,RECID"_s : u"PRJ_ID,LOCID"_s);
    } catch (const std::exception&) {
        // Without the index the tables work as before, only slower.
    }
}

// Finds the tables of this table set whose RECID column is still a smallint. The result is the
// work list of TABLES_WidenRecordIDs.
QStringList TPJO_Database::TABLES_SmallRecordIDTables()
{
    // The owner's schema (or database) where the definition names one, else the session's.
    QString owner = DBOwner();
    // The owner can end in a dot, as needed in front of a table name. The catalogue holds the bare
    // name, so "abc." must become "abc" to match.
    if (owner.endsWith(u'.'))
        owner.chop(1);
    QString schema;
    switch (ProviderType()) {
    case ProviderType_PostGre:
        // PostgreSQL folds unquoted names to lower case, so the owner is lowered to match the
        // catalogue.
        schema = owner.isEmpty() ? u"current_schema()"_s : WDO_QuoteText(owner.toLower());
        break;
    case ProviderType_MySQL:
        // In MySQL a schema is the same as a database, hence DATABASE() for the session's own.
        schema = owner.isEmpty() ? u"DATABASE()"_s : WDO_QuoteText(owner);
        break;
    case ProviderType_MSSQLServer:
        schema = owner.isEmpty() ? u"SCHEMA_NAME()"_s : WDO_QuoteText(owner);
        break;
    default:
        // For other providers the list is empty, and TABLES_WidenRecordIDs then has nothing to do.
        return {};
    }
    QStringList names;
    // The column name and type are compared in a fixed case, so the result does not depend on how
    // the server spells them.
    ReadFieldValues(u"SELECT table_name FROM information_schema.columns WHERE table_schema = "_s + schema +
                        u" AND UPPER(column_name) = 'RECID' AND LOWER(data_type) = 'smallint' "
                        "ORDER BY table_name"_s,
                    &names, true);
    // The schema can hold several table sets. The underscore closes the prefix: with P1, the table
    // P1_LOC_ABC is kept and P10_LOC_ABC is not.
    const QString prefix = OneTableSetPrefix() + u'_';
    QStringList tables;
    for (const QString& name : names) {
        if (name.startsWith(prefix, Qt::CaseInsensitive))
            tables.append(name);
    }
    return tables;
}

// Each table is converted on its own, and a failure does not stop the others. The result pairs
// each failed table with its messages; it is empty when all went well or nothing was to be done.
QList<std::pair<QString, QString>> TPJO_Database::TABLES_WidenRecordIDs()
{
    QList<std::pair<QString, QString>> failed;
    const QStringList tables = TABLES_SmallRecordIDTables();
    if (tables.isEmpty())
        return failed;
    // MySQL commits around every DDL statement: there each table is its own unit anyway.
    const bool transactional =
        ProviderType() == ProviderType_PostGre || ProviderType() == ProviderType_MSSQLServer;
    TProgressActionScope progress(2325, int32_t(tables.size()), false);
    for (const QString& table : tables) {
        ProgressAction_SetActionTxtInc(table);
        // A new set for each table keeps a failed command from being run again with the next one.
        TWDO_DF_DDLCommandSet set;
        auto command = std::make_unique<TWDO_DF_DDLCommand>();
        command->DDLAction = tddl_ModifyField;
        command->TableName = table;
        command->CommandOptions = O::ctopt_RaiseException;
        // The table definition lists RECID alone, so the command concerns no other column.
        command->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(
            u"RECID"_s, brlxft_Long, uint8_t(FieldTypeDef(brlxft_Long).DefaultLength), 0, 0, 0));
        set.Add(std::move(command));
        try {
            // The transaction spans a single table: when it fails, tables converted earlier keep
            // their new type.
            if (transactional)
                WDO_RunInTransaction([&] { WDO_DDLCommandSet(set, {}); });
            else
                WDO_DDLCommandSet(set, {});
        } catch (const std::exception& e) {
            // The messages are gathered here because the exception ends with this block, while the
            // loop goes on.
            QStringList lines;
            GetErrorMessages(e, lines);
            failed.append({table, lines.join(u"\r\n"_s)});
        }
    }
    return failed;
}

void TPJO_Database::TABLES_CheckObjectTypeLOCTables(const QString& objectType)
{
    // The project id is added for the time of the check, so these tables can also receive the
    // object index.
    TABLES_CheckObjectTypeTables(objectType, WDO_GetPrefixTabName(u"LOC_"_s), true);
}

void TPJO_Database::TABLES_CheckObjectTypeADCTables(const QString& objectType)
{
    // No project id is added here, and without it the check creates no object index.
    TABLES_CheckObjectTypeTables(objectType, WDO_GetPrefixTabName(u"ADC_"_s), false);
}

// ---- Layer-query tables ------------------------------------------------------------------------

void TPJO_Database::LAYERQUERIES_PrepareTables(TDDLAction action)
{
    struct TLayerQueryTable
    {
        // Name is the table in the database, Structure the descriptor of its definition. They
        // differ: WLQ_EXECUTE is described by WLQEXEC, and LAYERQUERIES_GetExecutedQueries needs
        // both.
        const char16_t* Name;
        const char16_t* Structure;
    };
    constexpr TLayerQueryTable tables[] = {
        {u"WLQ_EXECUTE", u"WLQEXEC"}, {u"WLQ_RESDESC", u"WLQDESC"}, {u"WLQ_LAYER", u"WLQLAYER"}};
    TWDO_DF_DDLCommandSet set;
    // Keeps each structure beside its command, since registration has to wait until the common run
    // has filled in the results.
    std::vector<std::pair<const TWClass_TableStructure*, TWDO_DF_DDLCommand*>> commands;
    for (const TLayerQueryTable& table : tables) {
        const TWClass_TableStructure* structure =
            SystemStructures().GetSystemStructure(QString::fromUtf16(table.Structure));
        commands.emplace_back(structure, AddDDLCommand(set, action, QString::fromUtf16(table.Name), structure,
                                                       O::ctopt_RaiseException, nullptr, QString()));
    }
    WDO_DDLCommandSet(set, {});
    // Reached only if the whole run succeeded; after an exception none of the three is registered
    // and HasWLQTabs is not set.
    for (const auto& [structure, command] : commands)
        RegisterStructure(*structure, command->TabDef, false);
    HasWLQTabs = true;
}

void TPJO_Database::LAYERQUERIES_CheckTables(bool emptyDatabase)
{
    // Nothing is checked in an empty database, and HasWLQTabs keeps its value.
    if (emptyDatabase)
        return;
    try {
        // This only checks and creates nothing. A failure means that the database has no usable
        // layer-query tables, which is recorded in the flag and not reported as an error.
        LAYERQUERIES_PrepareTables(tddl_Check);
    } catch (const std::exception&) {
        HasWLQTabs = false;
    }
}

std::unique_ptr<TWClass_Table> TPJO_Database::LAYERQUERIES_GetExecutedQueries()
{
    // The result is null when no table could be set up for the descriptor, so the caller has to
    // test it. Otherwise the caller owns the table.
    std::unique_ptr<TWClass_Table> table = CreateTableFromDatabaseStr(u"WLQEXEC"_s);
    if (table)
        ReadFullTableContent(WDO_GetPrefixTabName(u"WLQ_EXECUTE"_s), *table, {}, QString());
    return table;
}

void TPJO_Database::LAYERQUERIES_DeleteExecutedQuery(int32_t layerQueryID)
{
    // The right to write is tested before any delete command is built.
    USERRIGHTS_CheckWrite(dbw_Definitions);
    TWDO_DF_ExecuteCommandSet set;
    // The id is a number and needs no quoting: 7 gives WLQ_ID = 7. The same condition fits all
    // three tables, as each carries the query's id.
    const QString condition = u"WLQ_ID = "_s + QString::number(layerQueryID);
    for (const char16_t* table : {u"WLQ_EXECUTE", u"WLQ_RESDESC", u"WLQ_LAYER"})
        DeleteTableData4ECS(WDO_GetPrefixTabName(QString::fromUtf16(table)), condition, set);
    // The three deletes are collected first and handed over as one set.
    WDO_ExecuteCommandSet(set);
}
