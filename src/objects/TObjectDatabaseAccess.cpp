#include "objects/TObjectDatabaseAccess.h"

#include "database/model/TObjectLOCRegistry.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_ObjectRegistry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TRecordRows.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "schema/tables/TW_Tables.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace TObjectDatabaseAccessDetail {

constexpr qsizetype RewriteBatchSize = 500;
// The register tables take the first six fields of the filter and sample rows.
constexpr int32_t RegisterLastField = 5;

// The project id is in the object's definitions only while the rows are read.
struct TPrjIDFieldScope
{
    explicit TPrjIDFieldScope(TWClass_ObjectTypeDefinitions& definitions) : Definitions(definitions)
    {
        Definitions.AddFieldPrjID();
    }
    ~TPrjIDFieldScope() { Definitions.RemoveFieldPrjID(); }
    TPrjIDFieldScope(const TPrjIDFieldScope&) = delete;
    TPrjIDFieldScope& operator=(const TPrjIDFieldScope&) = delete;

    TWClass_ObjectTypeDefinitions& Definitions;
};

// The ORDER BY of an object table by its table type; empty for none.
QString OrderByTableType(const TWClass_TableStructure& structure, bool layerComponents)
{
    switch (structure.Description()->Tab_Type()) {
    case 2:
        return layerComponents ? u"DEPTHTO,LAYERID,LAYERCNTR"_s : u"DEPTH"_s;
    case 4:
    case 27:
        return u"BLBEG"_s;
    case 5:
    case 28:
        return u"VFBEG"_s;
    case 6:
    case 29:
    case 7:
    case 30:
        return u"ELBEG"_s;
    case 8:
    case 31:
        return u"INVZBEG"_s;
    case 9:
        return u"INVZEND"_s;
    case 11:
        return u"DEPTH"_s;
    case 15:
    case 32:
        return u"SPBEG"_s;
    case 18:
    case 26:
        return u"INTV"_s;
    case 19:
        return layerComponents ? u"INTV,DEPTHTO,LAYERID,LAYERCNTR"_s : u"DEPTH"_s;
    case 22:
        return u"SUBID"_s;
    case 23: {
        const QString fifth = structure.FieldDefs()->GetFieldName(4);
        return fifth.isEmpty() ? u"SUBID"_s : fifth;
    }
    default:
        return QString();
    }
}

// Where the layers of one kind of KUBRAN object come from and go to.
struct TKubranKind
{
    QString TitleTable;
    QString LayerTable;
    QString SourceTable;
    QStringList OrderBy;
    // Source depths divided by it (centimetres to metres) and rounded to the decimals.
    double Divisor;
    int Decimals;
    // The layer field that numbers the layers of a version, none when empty.
    QString NumberField;
};

// What the incremental write of a table will do.
struct TTableChanges
{
    QList<int32_t> DeletedIDs;
    std::vector<const TWClass_Record*> Updated;
    std::vector<TWClass_Record*> Inserted;
};

TTableChanges TableChanges(const TWClass_Table& table)
{
    TTableChanges changes;
    const TWClass_TableData& data = *table.TableData();
    const std::vector<int32_t>& loaded = data.LoadedRecordIDs();
    // The ids of the rows there now against the loaded ones, both in order: a save of one row
    // costs next to nothing more in a large table than in a small one. While the rows are known to
    // hold the loaded ids, none was deleted.
    if (!loaded.empty() && data.RecordIDs_HasDeletedRecords()) {
        std::vector<int32_t> present;
        present.reserve(static_cast<size_t>(data.RecordCount()));
        for (qsizetype i = 0; i < data.RecordCount(); ++i) {
            if (const TWClass_Record* record = data.Record(i))
                present.push_back(record->RecordID);
        }
        if (!std::is_sorted(present.begin(), present.end()))
            std::sort(present.begin(), present.end());
        std::set_difference(loaded.begin(), loaded.end(), present.begin(), present.end(),
                            std::back_inserter(changes.DeletedIDs));
    }
    // The changed and new rows: the table data knows them without reading every row's state.
    for (TWClass_Record* record : data.UpdatedRecords()) {
        if (data.RecordIDs_RecordWasInserted(record))
            changes.Inserted.push_back(record);
        else if (data.RecordIDs_RecordWasUpdated(record))
            changes.Updated.push_back(record);
    }
    return changes;
}

// One table to write and how.
struct TTableWrite
{
    const TWClass_TableStructure* DatabaseStructure = nullptr;
    const TWClass_TableStructure* ObjectStructure = nullptr;
    TWClass_Table* Table = nullptr;
    bool Rewrite = false;
    TTableChanges Changes;
};

// What a kept statement was made from: the field definitions, each by identity, name and kind, so
// that a structure changed since makes the statement again.
struct TFieldsStamp
{
    // What a column list of the statement takes of a field.
    struct TField
    {
        const TWClass_FieldDef* Def = nullptr;
        QString Name;
        TBorlexFieldType Kind = brlxft_Unknown;
        uint8_t Length = 0;
        uint32_t Options = 0;
        int32_t PhysicalType = 0;
        int32_t PhysicalIndex = -1;

        static TField Of(const TWClass_FieldDef* field)
        {
            if (!field)
                return {};
            return {field,
                    field->Field_Name(),
                    field->FieldTypeType(),
                    field->Field_Len(),
                    field->Field_Opt(),
                    field->PhysicalDataType,
                    field->PhysicalIndex};
        }
        bool operator==(const TField& other) const = default;
    };

    const TWClass_FieldDefs* Fields = nullptr;
    std::vector<TField> Defs;

    static TFieldsStamp Of(const TWClass_FieldDefs& fields)
    {
        TFieldsStamp stamp;
        stamp.Fields = &fields;
        const qsizetype count = fields.Count();
        stamp.Defs.reserve(size_t(count));
        for (qsizetype i = 0; i < count; ++i)
            stamp.Defs.push_back(TField::Of(fields.FieldDef(i)));
        return stamp;
    }

    bool Matches(const TWClass_FieldDefs& fields) const
    {
        if (&fields != Fields || size_t(fields.Count()) != Defs.size())
            return false;
        for (qsizetype i = 0; i < fields.Count(); ++i) {
            const TWClass_FieldDef* field = fields.FieldDef(i);
            if (field != Defs[size_t(i)].Def || !(TField::Of(field) == Defs[size_t(i)]))
                return false;
        }
        return true;
    }
};

// The registry columns an object load reads.
constexpr std::array<const char16_t*, 11> LOCREGReadNames{
    u"LOCTYPE", u"INVID",     u"OPT_PARAM", u"XCOORD",   u"YCOORD", u"ZCOORDB",
    u"ZCOORDE", u"SHORTNAME", u"LONGNAME",  u"PHYSFILE", u"EPSG"};

// The read of the registry row: its select and columns, made for the stored registry structure.
struct TLOCREGRead
{
    const TWClass_TableStructure* Stored = nullptr;
    TFieldsStamp Stamp;
    TSQLDialect Dialect = TSQLDialect::SQLite;
    QString TableName;
    QString Condition;
    // False when the stored registry lacks a column the read needs.
    bool Usable = false;
    TWDO_DF_TabDef TabDef;
    std::array<int32_t, LOCREGReadNames.size()> Positions{};
    QString Select;
};

// The names of the table's columns in their order, as a select of every column returns them;
// none when the table cannot be read.
QStringList TableColumnNames(TPJO_Database& database, const QString& tableName)
{
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = database.WDO_CreateSimpleSelect(tableName, false, u"*"_s, u"1=2"_s, QString());
    command.CommandOptions = TReadTableContentOption::rtcoo_ExpandStructure;
    command.RecIDField = -1;
    command.ReadColumns = -1;
    try {
        database.WDO_ReadCommandSet(set);
    } catch (const std::exception&) {
        return {};
    }
    QStringList names;
    for (qsizetype i = 0; i < command.TabDef.Count(); ++i)
        names.append(command.TabDef.At(i)->FldName);
    return names;
}

// The column list of a select kept for the objects of a type: the columns read by name where the
// table's columns start with them in their order, so that the rows are those a select of every
// column gives and the statement can stay prepared; every column ("*") otherwise.
QString KeptReadColumns(TPJO_Database& database, const QString& tableName, const TWDO_DF_TabDef& read)
{
    const QStringList columns = TableColumnNames(database, tableName);
    if (read.Count() == 0 || columns.size() < read.Count())
        return u"*"_s;
    QStringList names;
    for (qsizetype i = 0; i < read.Count(); ++i) {
        const QString& name = read.At(i)->FldName;
        if (!Ext_SameTextAZ(columns.at(i), name))
            return u"*"_s;
        names.append(database.WDO_SQLName(name));
    }
    return names.join(u", "_s);
}

// The read of one object table through shared definitions: its select and columns.
struct TTableRead
{
    // Holds the structure the entry was made for, so that its address names no other meanwhile.
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> Definitions;
    TSQLDialect Dialect = TSQLDialect::SQLite;
    QString ObjectType;
    QString TableName;
    QString Condition;
    QString Select;
    TWDO_DF_TabDef TabDef;
    // The select names the columns instead of reading every column (see KeptReadColumns).
    bool ColumnsNamed = false;
};

// The registry row a save writes: the stored registry structure cut to the columns this program
// knows, in a table of its own that holds the one row while it is written.
struct TLOCREGWrite
{
    // The registry columns a save writes, in this order (see OBJECT_LOCREGCmd).
    static constexpr std::array<const char16_t*, 13> Names{
        u"PRJ_ID",  u"LOCID",   u"LOCTYPE",   u"INVID",    u"OPT_PARAM", u"XCOORD", u"YCOORD",
        u"ZCOORDB", u"ZCOORDE", u"SHORTNAME", u"LONGNAME", u"PHYSFILE",  u"EPSG"};

    const TWClass_TableStructure* Stored = nullptr;
    TFieldsStamp Stamp;
    std::unique_ptr<TWClass_Table> Table;
    // The field of each name in the table, -1 where it has none.
    std::array<qsizetype, Names.size()> Fields{};
    // The statement of each action, made once for the table, name and dialect, its row read from
    // the table's one record.
    QString TableName;
    TSQLDialect Dialect = TSQLDialect::SQLite;
    std::array<std::unique_ptr<TWDO_DF_ExecuteCommandSet>, 3> Commands;
    TRecordRows Row;
};

// The insert of new rows into a table: made once for a stored structure, table and dialect, the
// object's keys put into its fixed parameters for each save.
struct TInsertCommand
{
    const TWClass_TableStructure* Structure = nullptr;
    TFieldsStamp Stamp;
    QString TableName;
    int32_t LastField = -1;
    TSQLDialect Dialect = TSQLDialect::SQLite;
    QString SQL;
    TWDO_DF_TabDef TabDef;
    // The fixed parameters; which of them take the project and which the object id.
    QList<std::pair<QString, QString>> FixedParams;
    std::vector<bool> ProjectParams;
    std::vector<bool> ObjectParams;
};

// The update of changed rows of a table: made for a stored structure, table and dialect and the
// object's condition, and made again when any of them changes (the next save of the object runs
// the same text).
struct TUpdateCommand
{
    const TWClass_TableStructure* Structure = nullptr;
    TFieldsStamp Stamp;
    QString TableName;
    QString Condition;
    int32_t LastField = -1;
    TSQLDialect Dialect = TSQLDialect::SQLite;
    QString SQL;
    TWDO_DF_TabDef TabDef;
};

// The look-up of the highest record ids of the tables a save adds rows to: its text made once for
// the tables, their conditions and the dialect (the keys of each object are bound).
struct THighestRecordIDsRead
{
    QStringList Tables;
    QStringList Conditions;
    TSQLDialect Dialect = TSQLDialect::SQLite;
    QString SQL;
};

struct TStatementCache
{
    THighestRecordIDsRead HighestRead;
    std::unique_ptr<TLOCREGRead> RegistryRead;
    std::unordered_map<const TWClass_TableStructure*, std::unique_ptr<TTableRead>> TableReads;
    TLOCREGWrite RegistryWrite;
    std::vector<std::unique_ptr<TInsertCommand>> Inserts;
    // One per structure, table and dialect: the last object's.
    std::vector<std::unique_ptr<TUpdateCommand>> Updates;
};

// The update command LOCATION_CreateUpdateCmd makes for the object, taken from the kept one.
std::unique_ptr<TWDO_DF_ExecuteCommand> UpdateCommand(TStatementCache& cache,
                                                      const TWClass_TableStructure& structure,
                                                      const QString& tableName, const QString& condition,
                                                      int32_t lastField, TSQLDialect dialect)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    if (!fields)
        return structure.LOCATION_CreateUpdateCmd(tableName, condition, lastField, dialect);
    const auto found = std::find_if(cache.Updates.begin(), cache.Updates.end(), [&](const auto& kept) {
        return kept->Structure == &structure && kept->LastField == lastField && kept->Dialect == dialect &&
               kept->TableName == tableName;
    });
    TUpdateCommand* kept = found != cache.Updates.end() ? found->get() : nullptr;
    if (!kept) {
        kept = cache.Updates.emplace_back(std::make_unique<TUpdateCommand>()).get();
        kept->Structure = &structure;
        kept->TableName = tableName;
        kept->LastField = lastField;
        kept->Dialect = dialect;
    }
    if (kept->SQL.isEmpty() || kept->Condition != condition || !kept->Stamp.Matches(*fields)) {
        const std::unique_ptr<TWDO_DF_ExecuteCommand> made =
            structure.LOCATION_CreateUpdateCmd(tableName, condition, lastField, dialect);
        kept->Stamp = TFieldsStamp::Of(*fields);
        kept->Condition = condition;
        kept->SQL = made->SQLCmd.SQLCmd;
        kept->TabDef.Assign(made->TabDef);
    }
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = kept->SQL;
    command->TabDef.Assign(kept->TabDef);
    return command;
}

// The insert command LOCATION_CreateInsertCmd makes for the object, taken from the kept one.
std::unique_ptr<TWDO_DF_ExecuteCommand>
InsertCommand(TStatementCache& cache, const TWClass_TableStructure& structure, const QString& tableName,
              const QString& projectID, int32_t lastField, int32_t objectID, TSQLDialect dialect)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    if (!fields)
        return structure.LOCATION_CreateInsertCmd(tableName, projectID, lastField, objectID, true, dialect);
    const auto found = std::find_if(cache.Inserts.begin(), cache.Inserts.end(), [&](const auto& kept) {
        return kept->Structure == &structure && kept->LastField == lastField && kept->Dialect == dialect &&
               kept->TableName == tableName;
    });
    TInsertCommand* kept = found != cache.Inserts.end() ? found->get() : nullptr;
    if (kept && !kept->Stamp.Matches(*fields)) {
        cache.Inserts.erase(found);
        kept = nullptr;
    }
    if (!kept) {
        // Made with keys that no project id or object number spells, so that the parameters that
        // carry them are found by their values.
        const QString projectMark = u"\u0001"_s;
        constexpr int32_t objectMark = -2147483647;
        const std::unique_ptr<TWDO_DF_ExecuteCommand> made =
            structure.LOCATION_CreateInsertCmd(tableName, projectMark, lastField, objectMark, true, dialect);
        auto entry = std::make_unique<TInsertCommand>();
        entry->Structure = &structure;
        entry->Stamp = TFieldsStamp::Of(*fields);
        entry->TableName = tableName;
        entry->LastField = lastField;
        entry->Dialect = dialect;
        entry->SQL = made->SQLCmd.SQLCmd;
        entry->TabDef.Assign(made->TabDef);
        entry->FixedParams = made->FixedParams;
        for (const auto& [name, value] : made->FixedParams) {
            entry->ProjectParams.push_back(value == projectMark);
            entry->ObjectParams.push_back(value == QString::number(objectMark));
        }
        kept = entry.get();
        cache.Inserts.push_back(std::move(entry));
    }
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = kept->SQL;
    command->TabDef.Assign(kept->TabDef);
    command->FixedParams = kept->FixedParams;
    for (qsizetype i = 0; i < command->FixedParams.size(); ++i) {
        if (kept->ProjectParams[size_t(i)])
            command->FixedParams[i].second = projectID;
        else if (kept->ObjectParams[size_t(i)])
            command->FixedParams[i].second = QString::number(objectID);
    }
    return command;
}

// A sounding register that keeps the data sequences as blobs needs the blob column in the object's
// definition and in the database's: without it a read would select a column that is not there
// (SQLite takes the quoted name for a text) and a save would drop the sequences without a word.
// The object is refused instead, so no empty sequences are shown, copied or saved over the data.
void CheckDataSequenceBlobColumn(const TWClass_BorlexObject& object,
                                 const TWClass_ObjectTypeDefinitions* databaseDefinitions)
{
    const TWClass_TableStructure* registerStructure = object.TABLES_ReadStructure(uint16_t(10));
    if (!registerStructure || !object.DATASEQ_HasBlobs())
        return;
    const QString descriptor = registerStructure->Description()->Tab_Desc();
    const TWClass_TableStructure* stored =
        databaseDefinitions ? databaseDefinitions->TableStructureByDescriptor(descriptor) : nullptr;
    if (registerStructure->FieldDefs()->FindFieldIndex(u"SNDDATA"_s) >= 0 &&
        (!stored || stored->FieldDefs()->FindFieldIndex(u"SNDDATA"_s) >= 0))
        return;
    throw EBorlexError::CreateResFmt(
        10530, {descriptor, QString(object.ProjectID() + Ext_IntToStrZero(object.ObjectID(), 4))});
}

// The highest record id stored in each of the tables for the object the condition picks (0 for
// none), in one statement: a round trip per table costs a server more than its look-up.
std::vector<int32_t> HighestRecordIDs(TStatementCache& cache, TPJO_Database& database,
                                      const QStringList& tableNames,
                                      const std::function<QString(TWDO_SQLStatement&)>& condition)
{
    TWDO_SQLStatement statement;
    QStringList conditions;
    conditions.reserve(tableNames.size());
    for (qsizetype i = 0; i < tableNames.size(); ++i)
        conditions.append(condition(statement));
    THighestRecordIDsRead& kept = cache.HighestRead;
    const TSQLDialect dialect = database.ProviderType();
    if (kept.SQL.isEmpty() || kept.Dialect != dialect || kept.Tables != tableNames ||
        kept.Conditions != conditions) {
        QStringList parts;
        const QString columns = u" AS T, MAX("_s + database.WDO_SQLName(u"RECID"_s) + u") AS VMAX"_s;
        for (qsizetype i = 0; i < tableNames.size(); ++i)
            parts.append(database.WDO_CreateSimpleSelect(
                tableNames.at(i), false, QString::number(i) + columns, conditions.at(i), QString()));
        kept.SQL = parts.join(u" UNION ALL "_s);
        kept.Tables = tableNames;
        kept.Conditions = conditions;
        kept.Dialect = dialect;
    }
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = kept.SQL;
    command.BoundValues = statement.Values();
    for (const QString& name : {u"T"_s, u"VMAX"_s})
        command.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(name, brlxft_Long, uint8_t(0), 0u,
                                                                 WDO_PhysDataTypeUnknown, 0));
    command.RecIDField = -1;
    command.ReadColumns = 2;
    std::vector<int32_t> highest(size_t(tableNames.size()), 0);
    command.ValueReader = [&highest](int32_t, const TWDO_ReadValue* values, int32_t count) {
        if (count < 2)
            return;
        const int32_t table = Ext_StrToIntOrZero(values[0].ToString());
        if (table >= 0 && size_t(table) < highest.size())
            highest[size_t(table)] = Ext_StrToIntOrZero(values[1].ToString());
    };
    database.WDO_ReadCommandSet(set);
    return highest;
}

} // namespace TObjectDatabaseAccessDetail

using namespace TObjectDatabaseAccessDetail;

TObjectDatabaseAccess::TObjectDatabaseAccess(TPJO_Database& database, TWClass_Database* registered)
    : FDatabase(database), FRegistered(registered)
{
}

QString TObjectDatabaseAccess::ObjectCondition(const QString& projectID, int32_t objectID) const
{
    return FDatabase.GetSQLPrjIDLOCID(projectID, objectID);
}

QString TObjectDatabaseAccess::ObjectCondition(TWDO_SQLStatement& statement, const QString& projectID,
                                               int32_t objectID)
{
    const QString project = statement.Add(TWDO_SQLValue::FromText(projectID));
    return u"(PRJ_ID = "_s + project + u") AND (LOCID = "_s +
           statement.Add(TWDO_SQLValue::FromNumber(objectID)) + u')';
}

QString TObjectDatabaseAccess::ObjectTableName(const QString& tablePrefix, const QString& descriptor) const
{
    return FDatabase.WDO_GetPrefixTabName(tablePrefix + descriptor);
}

TStatementCache& TObjectDatabaseAccess::Statements()
{
    if (!FStatements)
        FStatements = std::make_shared<TStatementCache>();
    return *FStatements;
}

void TObjectDatabaseAccess::SetLastSaveObjectFailed(bool failed)
{
    FLastSaveObjectFailed = failed;
    if (FRegistered)
        FRegistered->LastSaveObjectFailed = failed;
}

// ---- Registry rows ------------------------------------------------------------------------------

void TObjectDatabaseAccess::OBJECT_ReadREGTable(const QString& regTableName, TWClass_Table& destinationTable,
                                                const QString& projectID, int32_t objectID,
                                                TReadTableContentOptions options, const QString& selectINVID)
{
    TWDO_SQLStatement statement;
    const QString condition = selectINVID.isEmpty()
                                  ? ObjectCondition(statement, projectID, objectID)
                                  : u"INVID = "_s + statement.Add(TWDO_SQLValue::FromText(selectINVID));
    statement.Text = FDatabase.WDO_CreateSimpleSelect(FDatabase.WDO_GetPrefixTabName(regTableName), true,
                                                      u"*"_s, condition, QString());
    FDatabase.ReadBoundTableContent(statement, destinationTable, options);
}

bool TObjectDatabaseAccess::ReadLOCREGColumns(const QString& projectID, int32_t objectID,
                                              TObjectLOCRegistry& registry)
{
    constexpr auto Names = LOCREGReadNames;
    const TWClass_TableStructures* structures = FDatabase.DatabaseStructures();
    const TWClass_TableStructure* stored =
        structures ? structures->TableStructureByDescriptor(u"LOCREG"_s) : nullptr;
    if (!stored || !stored->FieldDefs())
        return false;
    TWDO_SQLStatement statement;
    const QString condition = ObjectCondition(statement, projectID, objectID);
    const QString tableName = FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    const TSQLDialect dialect = FDatabase.ProviderType();
    // The select and its columns are made once for the stored registry: every object reads the
    // same columns.
    std::unique_ptr<TLOCREGRead>& kept = Statements().RegistryRead;
    if (!kept || kept->Stored != stored || kept->Dialect != dialect || kept->TableName != tableName ||
        kept->Condition != condition || !kept->Stamp.Matches(*stored->FieldDefs())) {
        kept = std::make_unique<TLOCREGRead>();
        TLOCREGRead& read = *kept;
        read.Stored = stored;
        read.Stamp = TFieldsStamp::Of(*stored->FieldDefs());
        read.Dialect = dialect;
        read.TableName = tableName;
        read.Condition = condition;
        TWDO_DF_TabDef storedColumns;
        stored->FieldDefs()->AssignToDFTabDef(storedColumns);
        QStringList columns;
        read.Usable = true;
        for (size_t i = 0; i < Names.size(); ++i) {
            const QString name = QString::fromUtf16(Names[i]);
            const TWDO_DF_FldEntry* entry = storedColumns.FindField(name);
            if (!entry) {
                // EPSG came later: a registry without it reads as one with an empty value.
                if (i + 1 < Names.size()) {
                    read.Usable = false;
                    break;
                }
                read.Positions[i] = -1;
                continue;
            }
            read.Positions[i] = static_cast<int32_t>(read.TabDef.Count());
            read.TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(*entry));
            columns.append(FDatabase.WDO_SQLName(name));
        }
        if (read.Usable)
            read.Select = FDatabase.WDO_CreateSimpleSelect(tableName, false, columns.join(u", "_s), condition,
                                                           QString());
    }
    const TLOCREGRead& read = *kept;
    if (!read.Usable)
        return false;
    const auto positions = read.Positions;
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.TabDef.Assign(read.TabDef);
    command.SQLCmd.SQLCmd = read.Select;
    command.BoundValues = statement.Values();
    command.RecIDField = -1;
    command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
    // The first row's texts.
    std::array<QString, Names.size()> texts;
    bool found = false;
    command.ValueReader = [&](int32_t, const TWDO_ReadValue* values, int32_t count) {
        if (found)
            return;
        found = true;
        for (size_t i = 0; i < Names.size(); ++i)
            if (positions[i] >= 0 && positions[i] < count)
                texts[i] = values[positions[i]].ToString();
    };
    FDatabase.WDO_ReadCommandSet(set);
    if (!found)
        throw EBorlexError::CreateResFmt(2025, {TWVariant::FromInt32(objectID)});
    registry.PRJ_ID = projectID;
    registry.LOCID = objectID;
    registry.LOCTYPE = texts[0];
    registry.INVID = texts[1];
    registry.OPT_PARAM = Ext_StrToIntOrZero(texts[2]);
    registry.XCOORD = Ext_StrToFloatOrZero(texts[3]);
    registry.YCOORD = Ext_StrToFloatOrZero(texts[4]);
    registry.ZCOORDB = Ext_StrToFloatOrZero(texts[5]);
    registry.ZCOORDE = Ext_StrToFloatOrZero(texts[6]);
    registry.SHORTNAME = texts[7];
    registry.LONGNAME = texts[8];
    registry.CREADATE = texts[9];
    registry.EPSG = Ext_StrToIntOrZero(texts[10]);
    return true;
}

void TObjectDatabaseAccess::OBJECT_ReadLOCREG(const QString& projectID, int32_t objectID,
                                              TObjectLOCRegistry& registry)
{
    ClearObjectRegistryRecord(registry);
    if (ReadLOCREGColumns(projectID, objectID, registry))
        return;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    OBJECT_ReadREGTable(u"LOC_LOCREG"_s, *table, projectID, objectID,
                        TReadTableContentOption::rtcoo_ExpandStructure, QString());
    const TWClass_Record* row = table->FindRecord(0);
    if (!row)
        throw EBorlexError::CreateResFmt(2025, {TWVariant::FromInt32(objectID)});
    const auto text = [row](const char16_t* name) { return row->GetValue(QString::fromUtf16(name)); };
    const auto real = [&text](const char16_t* name) { return Ext_StrToFloatOrZero(text(name)); };
    registry.PRJ_ID = projectID;
    registry.LOCID = objectID;
    registry.LOCTYPE = text(u"LOCTYPE");
    registry.INVID = text(u"INVID");
    registry.OPT_PARAM = Ext_StrToIntOrZero(text(u"OPT_PARAM"));
    registry.XCOORD = real(u"XCOORD");
    registry.YCOORD = real(u"YCOORD");
    registry.ZCOORDB = real(u"ZCOORDB");
    registry.ZCOORDE = real(u"ZCOORDE");
    registry.SHORTNAME = text(u"SHORTNAME");
    registry.LONGNAME = text(u"LONGNAME");
    registry.CREADATE = text(u"PHYSFILE");
    registry.EPSG = Ext_StrToIntOrZero(text(u"EPSG"));
}

void TObjectDatabaseAccess::OBJECT_LOCREGCmd(TExeCmdAction action, TWClass_BorlexObject& object)
{
    const QString tableName = FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    try {
        FDatabase.USERRIGHTS_CheckWrite(action == tecmd_insert   ? dbw_AddObject
                                        : action == tecmd_delete ? dbw_DeleteObject
                                                                 : dbw_ObjectData);
        // The table of the row is made once for the stored registry structure and holds one row
        // at a time.
        const TWClass_TableStructures* structures = FDatabase.DatabaseStructures();
        const TWClass_TableStructure* stored =
            structures ? structures->TableStructureByDescriptor(u"LOCREG"_s) : nullptr;
        TLOCREGWrite& kept = Statements().RegistryWrite;
        if (!kept.Table || kept.Stored != stored ||
            (stored && (!stored->FieldDefs() || !kept.Stamp.Matches(*stored->FieldDefs())))) {
            kept.Table.reset();
            std::unique_ptr<TWClass_Table> made = FDatabase.CreateTableFromDatabaseStr(u"LOCREG"_s);
            if (!made)
                made = TPJO_Database::CreateTableFromSystemStr(u"LOCREG"_s);
            // The row keeps to the columns this program knows, whatever else the registry carries.
            TWClass_FieldDefs& fields = *made->TableStructure()->FieldDefs();
            const TWClass_FieldDefs& known = *SystemStructures().GetSystemStructure(u"LOCREG"_s)->FieldDefs();
            for (qsizetype i = fields.Count() - 1; i >= 0; --i) {
                const QString name = fields.GetFieldName(i);
                if (!known.HasField(name) && !Ext_SameTextAZ(name, u"EPSG"_s))
                    fields.RemoveField(name);
            }
            kept.Stored = stored;
            kept.Stamp =
                stored && stored->FieldDefs() ? TFieldsStamp::Of(*stored->FieldDefs()) : TFieldsStamp();
            kept.Table = std::move(made);
            kept.TableName.clear();
        }
        TWClass_Table* table = kept.Table.get();
        const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
        const TSQLDialect dialect = FDatabase.ProviderType();
        if (kept.TableName != tableName || kept.Dialect != dialect) {
            for (size_t i = 0; i < kept.Names.size(); ++i)
                kept.Fields[i] = fields.FindFieldIndex(QString::fromUtf16(kept.Names[i]));
            for (std::unique_ptr<TWDO_DF_ExecuteCommandSet>& command : kept.Commands)
                command.reset();
            kept.TableName = tableName;
            kept.Dialect = dialect;
        }
        table->TableData()->ClearRecords();
        TWClass_Record* row = table->AppendRecord();
        kept.Row = TRecordRows();
        kept.Row.SetFieldOneOwnValue();
        kept.Row.Add(row);
        size_t name = 0;
        const auto set = [&](const QString& value) {
            const qsizetype index = kept.Fields[name++];
            if (index >= 0)
                row->SetValue(index, value);
        };
        const auto setReal = [&](const char16_t* fieldName) {
            const QString content = object.GENDATA_GetFieldContent(QString::fromUtf16(fieldName));
            if (!content.isEmpty())
                row->SetValue(kept.Fields[name], Ext_FloatToStrDot(Ext_StrToFloatOrZero(content)));
            ++name;
        };
        set(object.ProjectID());
        set(QString::number(object.ObjectID()));
        set(object.ObjectDescriptor());
        set(object.INVID_GetLocationINVID());
        set(QString::number(object.LocRegOptions));
        setReal(u"XCOORD");
        setReal(u"YCOORD");
        setReal(u"ZCOORDB");
        setReal(u"ZCOORDE");
        set(object.GENDATA_GetShortName());
        set(object.GENDATA_GetLongName());
        set(object.CreateDate);
        const int32_t epsg = object.GENDATA_GetEPSG();
        set(epsg != 0 ? QString::number(epsg) : QString());
        std::unique_ptr<TWDO_DF_ExecuteCommandSet>& command = kept.Commands[size_t(std::min<int>(action, 2))];
        if (!command) {
            command = std::make_unique<TWDO_DF_ExecuteCommandSet>();
            FDatabase.IDCMD_RecordActionCommand(action, nullptr, *command, tableName, u"INVID"_s, fields, -1,
                                                false);
        }
        for (TWDO_DF_ExecuteCommand* each : command->CommandSet)
            each->Rows = &kept.Row;
        FDatabase.WDO_ExecuteCommandSet(*command);
        // The new row carries every value the registry keeps: the save that follows has nothing to
        // update there unless the object changes again.
        if (action == tecmd_insert) {
            object.LocRegUpdate = false;
            FInsertedRegistryRow = {object.ProjectID(), object.ObjectID(), FDatabase.WDO_TransactionNumber()};
        }
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 10132, -1, {tableName});
    }
}

// ---- Loading ------------------------------------------------------------------------------------

TObjectTypeShares& TObjectDatabaseAccess::Shares()
{
    std::shared_ptr<TObjectTypeShares>& shares = FDatabase.ObjectTypeShares();
    if (!shares)
        shares = std::make_shared<TObjectTypeShares>();
    return *shares;
}

std::shared_ptr<const TWClass_ObjectTypeDefinitions>
TObjectDatabaseAccess::SharedTypeDefinitions(const QString& objectType)
{
    const TWClass_ObjectTypeDefinitions* source = FDatabase.DatabaseOTD();
    TWClass_ObjectType* sourceType = source ? source->FindObjectType(objectType) : nullptr;
    if (!sourceType)
        return nullptr;
    std::vector<TWClass_TableStructure*> structures = source->TablesOf(objectType);
    // What the copy is made of, in its stored form with the marks of the checks beside: writing it
    // costs a fraction of a copy, and equal bytes are equal definitions.
    TBorlexStream content;
    {
        TSWriter writer(content);
        TSWriter::Batch batch(writer);
        sourceType->Store(writer);
        for (TWClass_TableStructure* structure : structures) {
            structure->Store(writer);
            writer.WriteByte(structure->ObjectTypeStructureChecked ? 1 : 0);
            writer.WriteByte(structure->StructurePhysicalChecked ? 1 : 0);
        }
    }
    QHash<QString, TObjectTypeShare>& types = Shares().Types;
    TObjectTypeShare& entry = types[objectType.toUpper()];
    if (entry.Definitions && entry.SourceType == sourceType && entry.SourceStructures == structures &&
        entry.SourceContent == content.Data() && entry.SourceChanges == source->ContentChanges)
        return entry.Definitions;
    // The shared definitions take three copies of the type: the first object of the type copies it
    // for itself (one copy, as without sharing), the second on share them.
    if (!entry.Definitions && !entry.ReadOnce) {
        entry.ReadOnce = true;
        return nullptr;
    }
    const auto copy = [&objectType](const TWClass_ObjectTypeDefinitions& from) {
        std::shared_ptr<TWClass_ObjectTypeDefinitions> made =
            TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        made->AddObjectType(from, objectType, false, true);
        return made;
    };
    std::shared_ptr<TWClass_ObjectTypeDefinitions> made = copy(*source);
    const TWClass_ObjectTypes* madeTypes = made->ObjectTypes();
    if (!madeTypes || madeTypes->Count() != 1) {
        types.remove(objectType.toUpper());
        return nullptr;
    }
    std::shared_ptr<TWClass_ObjectTypeDefinitions> duringRead = copy(*made);
    duringRead->AddFieldPrjID();
    std::shared_ptr<TWClass_ObjectTypeDefinitions> afterRead = copy(*made);
    afterRead->AddFieldPrjID();
    afterRead->RemoveFieldPrjID();
    entry = {sourceType,     std::move(structures),
             content.Data(), source->ContentChanges,
             made,           duringRead,
             afterRead,      true};
    return made;
}

const TObjectTypeShare* TObjectDatabaseAccess::SharedTypeDefinitionsOf(const TWClass_BorlexObject& object)
{
    if (!object.SharesObjectTypeDefinitions())
        return nullptr;
    const QHash<QString, TObjectTypeShare>& types = Shares().Types;
    const auto found = types.constFind(object.ObjectDescriptor().toUpper());
    return found != types.cend() && found->Definitions.get() == object.ReadObjectTypeDefinitions() ? &*found
                                                                                                   : nullptr;
}

void TObjectDatabaseAccess::OBJECT_LoadData(TWClass_BorlexObject& object, const QString& projectID,
                                            int32_t objectID, TUnitType unitType,
                                            const TTableTypeSet& loadTabs, const TTableTypeSet& skipTabs,
                                            TObjectLoadOptions options, const QString& unitSystem)
{
    try {
        // The registry cache answers a second load of the project without a query.
        TObjectLOCRegistry registry;
        if (FRegistered) {
            const TObjectLOCRegistryItem* item = OBJECT_LOCRegistryItemNeeded(projectID, objectID);
            registry.LOCTYPE = item->ObjectType;
            registry.CREADATE = item->CreaDate;
            registry.OPT_PARAM = item->ObjectOpt;
        } else {
            OBJECT_ReadLOCREG(projectID, objectID, registry);
        }
        TObjectTypeRegisterOptions registerOptions = TObjectTypeRegisterOption::otrop_MustExist;
        if (options.testFlag(TObjectLoadOption::oblopt_LoadTabsDictionaries))
            registerOptions |= TObjectTypeRegisterOption::otrop_LoadTabsDictionaries;
        if (options.testFlag(TObjectLoadOption::oblopt_NoRegisterDictionaries))
            registerOptions |= TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries;
        OBJECT_PrepareObjectType(registry.LOCTYPE, nullptr, projectID, registerOptions, loadTabs, skipTabs);
        if (!unitSystem.isEmpty()) {
            const TWClass_UnitSystemsHolder* holder = UnitSystemsHolder();
            if (!holder || !holder->UnitSystems()->FindUnitSystem(unitSystem))
                throw EBorlexError::CreateResFmt(8713, {unitSystem});
        }
        if (FRegistered)
            LOCDEF_GetDefaults(registry.LOCTYPE, projectID);
        object.RUNTIME_InitialisationLoadFromProject(
            FRegistered ? FRegistered->DatabaseName() : FDatabase.DatabaseName(), projectID, objectID,
            *FDatabase.DatabaseOTD(), registry.LOCTYPE, registry.CREADATE,
            static_cast<uint32_t>(registry.OPT_PARAM), SharedTypeDefinitions(registry.LOCTYPE));
        object.LoadedUnitType = unitType;
        std::exception_ptr damagedClassData;
        LoadFromDatabase(object, loadTabs, skipTabs, u"LOC_"_s, damagedClassData);
        object.DataSeqDataLoaded = !TableTypeInSet(skipTabs, 11);
        object.TABLES_RemoveEmptyTables();
        object.TABLES_ResetUpdateFlags();
        if (!unitSystem.isEmpty()) {
            const TWClass_Tables& tables = *object.DataTables();
            for (qsizetype i = 0; i < tables.Count(); ++i) {
                if (TWClass_Table* table = tables.Table(i))
                    table->UNITSYSTEM_ConvertValues(unitSystem, {});
            }
        }
        if (options.testFlag(TObjectLoadOption::oblopt_LockMeasurementPoints))
            OBJECT_MarkLockedINV(object, lim_OnLoad);
        object.RUNTIME_PrepareTempTables();
        object.RUNTIME_SpecialInitsAfterLoad();
        if (damagedClassData)
            std::rethrow_exception(damagedClassData);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 2014);
    }
}

void TObjectDatabaseAccess::OBJECT_LoadData(TWClass_BorlexObject& object, const QString& projectID,
                                            int32_t objectID, const TTableTypeSet& loadTabs,
                                            const TTableTypeSet& skipTabs)
{
    OBJECT_LoadData(object, projectID, objectID, tuc_original, loadTabs, skipTabs, {}, QString());
}

void TObjectDatabaseAccess::OBJECT_LoadData(TWClass_BorlexObject& object, const QString& projectID,
                                            int32_t objectID)
{
    OBJECT_LoadData(object, projectID, objectID, TTableTypeSet(), TTableTypeSet());
}

void TObjectDatabaseAccess::OBJECT_LoadFromDatabase(TWClass_BorlexObject& object,
                                                    const TTableTypeSet& loadTabs,
                                                    const TTableTypeSet& skipTabs, const QString& tablePrefix)
{
    std::exception_ptr damagedClassData;
    LoadFromDatabase(object, loadTabs, skipTabs, tablePrefix, damagedClassData);
    if (damagedClassData)
        std::rethrow_exception(damagedClassData);
}

void TObjectDatabaseAccess::LoadFromDatabase(TWClass_BorlexObject& object, const TTableTypeSet& loadTabs,
                                             const TTableTypeSet& skipTabs, const QString& tablePrefix,
                                             std::exception_ptr& damagedClassData)
{
    // Read only: a loaded object keeps reading the definitions it shares with its type.
    const TWClass_ObjectTypeDefinitions& definitions = *object.ReadObjectTypeDefinitions();
    const bool hasWellVersions = object.WELL_HasVersions();
    const QString objectType = object.ObjectDescriptor();
    const TWClass_ObjectTypeDefinitions* databaseDefinitions = FDatabase.DatabaseOTD();
    // The customer's load procedure builds the layers from its own tables.
    const bool kubranLayers = Ext_SameTextAZ(FDatabase.LocLoadProc(), u"KUBRAN"_s);
    if (!TableTypeInSet(skipTabs, 11) && (loadTabs.none() || TableTypeInSet(loadTabs, 11)))
        CheckDataSequenceBlobColumn(object, databaseDefinitions);

    // The tables to read, created without the project id before it is added for the read.
    std::vector<std::pair<const TWClass_TableStructure*, TWClass_Table*>> reads;
    for (TWClass_TableStructure* structure : definitions.AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description->Tab_Type();
        if (hasWellVersions && TWClass_BorlexObject::WELL_IsPlainTableType(type))
            continue;
        if (description->HasClassData())
            continue;
        if ((loadTabs.any() && !TableTypeInSet(loadTabs, type)) || TableTypeInSet(skipTabs, type))
            continue;
        if (type == 11 && object.DATASEQ_HasBlobs())
            continue;
        if (kubranLayers && (type == 2 || type == 18 || type == 19))
            continue;
        const TWClass_TableStructure* stored =
            databaseDefinitions->TableStructureByDescriptor(description->Tab_Desc());
        if (!structure->ObjectTypeStructureChecked || !stored || !stored->StructurePhysicalChecked)
            continue;
        // A table of an earlier load of the same object gives way to the rows read now. The new
        // table is made once its rows are read: a table without rows is never made.
        object.TABLES_DeleteTable(description->Tab_Desc());
        reads.emplace_back(structure, nullptr);
    }
    const QString condition = ObjectCondition(object.ProjectID(), object.ObjectID());
    if (!reads.empty())
        ReadTables(object, reads, tablePrefix, condition);
    const auto wanted = [&](uint16_t type) {
        return (loadTabs.none() || TableTypeInSet(loadTabs, type)) && !TableTypeInSet(skipTabs, type);
    };
    if (kubranLayers && (wanted(18) || wanted(19)))
        OBJECT_LoadKUBRANLayers(object);
    if (object.DATASEQ_HasBlobs() && !TableTypeInSet(skipTabs, 11) &&
        (loadTabs.none() || TableTypeInSet(loadTabs, 11)))
        ReadDataSequenceBlobs(object, tablePrefix);
    ReadClassData(object, loadTabs, skipTabs, tablePrefix, damagedClassData);
}

void TObjectDatabaseAccess::ReadTables(
    TWClass_BorlexObject& object,
    const std::vector<std::pair<const TWClass_TableStructure*, TWClass_Table*>>& reads,
    const QString& tablePrefix, const QString& /*condition*/)
{
    // An object that shares its type's definitions reads through the shared ones that hold the
    // project id already and takes the shared ones the read leaves behind; an object with its own
    // definitions has the project id added to them while the statements are made.
    const TObjectTypeShare* shared = SharedTypeDefinitionsOf(object);
    std::vector<TWClass_TableStructure*> loadedStructures;
    std::vector<TWClass_TableStructure*> readStructures;
    TWClass_ObjectTypeDefinitions* own = nullptr;
    std::shared_ptr<const TWClass_ObjectTypeDefinitions> loadedDefinitions;
    if (shared) {
        loadedDefinitions = shared->Definitions;
        loadedStructures = shared->Definitions->AllStructures();
        readStructures = shared->DuringRead->AllStructures();
    } else {
        own = object.ObjectTypeDefinitions();
        loadedStructures = own->AllStructures();
    }
    const TWClass_ObjectTypeDefinitions& definitions = shared ? *shared->DuringRead : *own;
    const auto readStructure = [&](const TWClass_TableStructure* structure) -> const TWClass_TableStructure* {
        const auto found = std::find(loadedStructures.begin(), loadedStructures.end(), structure);
        if (found == loadedStructures.end())
            return definitions.TableStructureByDescriptor(structure->Description()->Tab_Desc());
        return shared ? readStructures[static_cast<size_t>(found - loadedStructures.begin())] : structure;
    };
    const QString objectType = object.ObjectDescriptor();
    // The keys are bound, so that the statements stay prepared for the next object.
    TWDO_SQLStatement bound;
    const QString condition = ObjectCondition(bound, object.ProjectID(), object.ObjectID());
    TWDO_DF_ReadCommandSet set;
    // The rows of each table, taken as they are read; made at the first row.
    std::vector<std::unique_ptr<TWClass_TableData>> readRows(reads.size());
    {
        std::optional<TPrjIDFieldScope> withProjectID;
        if (own)
            withProjectID.emplace(*own);
        const TSQLDialect dialect = FDatabase.ProviderType();
        size_t readIndex = 0;
        for (const auto& [loaded, table] : reads) {
            const TWClass_TableStructure* structure = readStructure(loaded);
            const QString descriptor = structure->Description()->Tab_Desc();
            const QString tableName = FDatabase.WDO_GetPrefixTabName(tablePrefix + descriptor);
            const auto makeSelect = [&](const QString& columns) {
                QString orderBy = definitions.GetObjectTypeVarsSQLOrder(objectType, descriptor);
                if (orderBy.isEmpty())
                    orderBy = OrderByTableType(*structure, structure->Description()->LayerHasComponents());
                return FDatabase.WDO_CreateSimpleSelect(tableName, false, columns, condition, orderBy);
            };
            auto command = std::make_unique<TWDO_DF_ReadCommand>();
            if (shared) {
                // Shared definitions do not change: the select and columns of their structure are
                // made once for all objects of the type.
                std::unique_ptr<TTableRead>& kept = Statements().TableReads[structure];
                if (!kept || kept->Definitions != shared->DuringRead || kept->Dialect != dialect ||
                    kept->ObjectType != objectType || kept->TableName != tableName ||
                    kept->Condition != condition) {
                    kept = std::make_unique<TTableRead>();
                    kept->Definitions = shared->DuringRead;
                    kept->Dialect = dialect;
                    kept->ObjectType = objectType;
                    kept->TableName = tableName;
                    kept->Condition = condition;
                    structure->FieldDefs()->AssignToDFTabDef(kept->TabDef);
                    kept->Select = makeSelect(u"*"_s);
                } else if (!kept->ColumnsNamed) {
                    // From the second object on the columns are named, so that the statement
                    // stays prepared; a single load reads as before.
                    kept->ColumnsNamed = true;
                    kept->Select = makeSelect(KeptReadColumns(FDatabase, tableName, kept->TabDef));
                }
                command->SQLCmd.SQLCmd = kept->Select;
                command->TabDef.Assign(kept->TabDef);
            } else {
                command->SQLCmd.SQLCmd = makeSelect(u"*"_s);
                structure->FieldDefs()->AssignToDFTabDef(command->TabDef);
            }
            command->BoundValues = bound.Values();
            command->RecIDField = 2;
            command->ReadColumns = static_cast<int32_t>(command->TabDef.Count());
            // Columns from 3 on (after PRJ_ID, LOCID, RECID) are the fields from 2 on.
            command->ValueReader =
                [&rows = readRows[readIndex++]](int32_t recID, const TWDO_ReadValue* values, int32_t count) {
                    if (!rows)
                        rows = TW_Borlex::CreateRoot<TWClass_TableData>();
                    rows->AppendRecordFromReadValues(recID, values, count, 3, -1);
                };
            set.Add(std::move(command));
        }
    }
    if (shared)
        object.ShareObjectTypeDefinitions(shared->AfterRead, true);
    try {
        FDatabase.WDO_ReadCommandSet(set);
    } catch (...) {
        // A failed read leaves the object with its tables made and empty, as before the read.
        for (const auto& [loaded, table] : reads)
            object.TABLES_CreateObjectTable(loaded);
        throw;
    }
    for (size_t i = 0; i < reads.size(); ++i) {
        TWClass_TableData* rows = readRows[i].get();
        if (!rows || rows->Count() == 0)
            continue;
        // The tables of an object that shares its type's definitions share their structures too.
        const bool sharedStructure =
            loadedDefinitions && std::find(loadedStructures.begin(), loadedStructures.end(),
                                           reads[i].first) != loadedStructures.end();
        TWClass_Table* table =
            sharedStructure ? object.TABLES_CreateObjectTable(std::shared_ptr<const TWClass_TableStructure>(
                                  loadedDefinitions, reads[i].first))
                            : object.TABLES_CreateObjectTable(reads[i].first);
        if (!table)
            continue;
        table->TableData()->MoveCollectionItems(rows);
        if (table->RecordCount() == 0)
            object.TABLES_DeleteTable(table->Descriptor());
    }
}

void TObjectDatabaseAccess::OBJECT_LoadKUBRANLayers(TWClass_BorlexObject& object)
{
    const QString masterKey = object.GENDATA_GetFieldContent(u"PKEY"_s);
    if (masterKey.isEmpty())
        return;
    const bool boreholes = Ext_SameTextAZ(object.ObjectDescriptor(), u"BOKUBRAN"_s);
    const TKubranKind kind =
        boreholes ? TKubranKind{u"BOKUBTYP"_s,
                                u"BOKUBSCH"_s,
                                u"KUB_BOSCH"_s,
                                {u"TEUFE_BIS"_s, u"SBESTFOLGE"_s},
                                1.0,
                                2,
                                u"SBESTFOLGE"_s}
                  : TKubranKind{u"BKKUBTYP"_s, u"BKKUBSCH"_s, u"KUB_BKSCH"_s, {u"TEUFE_BIS"_s}, 100.0, 3,
                                QString()};
    TWClass_Table* titles = object.TABLES_TableNeeded(kind.TitleTable);
    TWClass_Table* layers = object.TABLES_TableNeeded(kind.LayerTable);
    if (!titles || !layers)
        return;
    // Built anew at every load: the customer's tables are where these layers live.
    titles->TableData()->ClearRecords();
    layers->TableData()->ClearRecords();
    object.LayerVersionTables.reset();

    const auto readAsText = [this](const QString& table, const QString& keyField, const QString& key,
                                   const QStringList& orderBy) {
        QStringList order;
        for (const QString& field : orderBy)
            order.append(FDatabase.WDO_QuoteName(field));
        const QString sql = u"SELECT * FROM "_s +
                            FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(table)) + u" WHERE "_s +
                            FDatabase.WDO_QuoteName(keyField) + u" = "_s + FDatabase.WDO_QuoteText(key) +
                            (order.isEmpty() ? QString() : u" ORDER BY "_s + order.join(u','));
        auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
        FDatabase.ReadTableContent(sql, *rows, TReadTableContentOption::rtcoo_ExpandStructure);
        return rows;
    };

    // One title record per version of the object: its key in field 3, its texts from field 4 on.
    const std::unique_ptr<TWClass_Table> versions = readAsText(u"KUB_TYP"_s, u"MASTERKEY"_s, masterKey, {});
    const qsizetype titleFields = titles->TableStructure()->FieldDefs()->Count();
    for (int32_t i = 0; i < versions->RecordCount(); ++i) {
        const TWClass_Record& row = *versions->GetRecord(i);
        TWClass_Record* title = titles->AppendObjectRecord(false);
        title->SetValueInt(2, i + 1);
        title->SetValue(3, row.GetValue(0));
        for (qsizetype f = 4; f < titleFields; ++f)
            title->SetValue(f, row.GetValue(f - 2));
    }
    if (versions->RecordCount() == 0)
        return;

    const TWClass_TableStructure& layerStructure = *layers->TableStructure();
    const qsizetype depthFrom = layerStructure.GetDepthFromFldNr();
    const qsizetype depthTo = layerStructure.GetDepthToFldNr();
    const qsizetype layerIDField = layerStructure.GetDepthLayerIDFld();
    const qsizetype layerFields = layerStructure.FieldDefs()->Count();
    const qsizetype numberField =
        kind.NumberField.isEmpty() ? -1 : layerStructure.FieldDefs()->FindFieldIndex(kind.NumberField);
    const auto depthValue = [&](const QString& text, double& value) {
        double depth = 0.0;
        if (!Ext_TryStrToFloat(Ext_TrimBlanks(text), depth))
            return false;
        const double scale = std::pow(10.0, kind.Decimals);
        value = std::round(depth / kind.Divisor * scale) / scale;
        return true;
    };
    for (int32_t version = 1; version <= versions->RecordCount(); ++version) {
        int32_t titleRow = -1;
        QString detailDescriptor;
        QString titleDescriptor;
        TWClass_Table* working =
            object.TTABS_CreateNewVersion(vttps_Layer, version, titleRow, detailDescriptor, titleDescriptor);
        const TWClass_Record* title = titleRow >= 0 ? titles->FindRecord(titleRow) : nullptr;
        if (!working || !title)
            continue;
        working->TableData()->ClearRecords();
        const std::unique_ptr<TWClass_Table> rows =
            readAsText(kind.SourceTable, u"FKEY"_s, title->GetValue(3), kind.OrderBy);
        // Each layer remembers the key of its row, so that its sub-layers find it.
        QHash<QString, int32_t> layerIDs;
        const auto fill = [&](TWClass_Record& layer, const TWClass_Record& row) {
            double value = 0.0;
            if (depthFrom >= 0 && depthValue(row.GetValue(4), value))
                layer.SetValueReal(depthFrom, value);
            if (depthTo >= 0 && depthValue(row.GetValue(5), value))
                layer.SetValueReal(depthTo, value);
            const qsizetype firstField = std::max(depthFrom, depthTo) + 1;
            for (qsizetype f = firstField; f > 0 && f < layerFields; ++f)
                layer.SetValue(f, row.GetValue(7 + (f - firstField)));
        };
        for (int32_t r = 0; r < rows->RecordCount(); ++r) {
            const TWClass_Record& row = *rows->GetRecord(r);
            if (Ext_TrimBlanks(row.GetValue(6)) != u"0"_s)
                continue;
            TWClass_Record* layer = working->CreateLayerRecord(-1, false, -1);
            fill(*layer, row);
            layerIDs.insert(Ext_TrimBlanks(row.GetValue(0)),
                            layerIDField >= 0 ? layer->GetValueInt(layerIDField) : 0);
        }
        for (int32_t r = 0; layerIDField >= 0 && r < rows->RecordCount(); ++r) {
            const TWClass_Record& row = *rows->GetRecord(r);
            const QString parent = Ext_TrimBlanks(row.GetValue(6));
            const auto main = layerIDs.constFind(parent);
            if (parent == u"0"_s || main == layerIDs.cend())
                continue;
            // After the main layer and the sub-layers it has so far.
            int32_t position = -1;
            for (int32_t i = 0; i < working->RecordCount(); ++i) {
                if (working->GetRecord(i)->GetValueInt(layerIDField) == *main)
                    position = i + 1;
            }
            TWClass_Record* layer =
                working->CreateLayerRecord(position < working->RecordCount() ? position : -1, false, *main);
            fill(*layer, row);
        }
        for (int32_t i = 0; i < working->RecordCount(); ++i) {
            TWClass_Record* layer = working->GetRecord(i);
            layer->SetValueInt(2, version);
            if (numberField >= 0)
                layer->SetValueInt(numberField, i + 1);
        }
        for (int32_t i = 0; i < working->RecordCount(); ++i)
            layers->AddRecord(working->GetRecord(i));
        working->TableData()->ClearRecords();
    }
    layers->TableData()->RecordIDs_RecountIDs();
    object.LayerVersionTables.reset();
}

// ---- Saving -------------------------------------------------------------------------------------

void TObjectDatabaseAccess::TSaveEffects::Committed() const
{
    for (const auto& [structure, lastID] : HistoryLastIDs)
        structure->HistoryLastID = lastID;
}

void TObjectDatabaseAccess::TSaveEffects::RolledBack() const
{
    for (auto it = FormerRecordIDs.rbegin(); it != FormerRecordIDs.rend(); ++it)
        it->first->RecordID = it->second;
}

void TObjectDatabaseAccess::RunSaveTransaction(const std::function<void(TSaveEffects&)>& work)
{
    TSaveEffects effects;
    try {
        FDatabase.WDO_RunInTransaction([&] { work(effects); });
    } catch (...) {
        effects.RolledBack();
        throw;
    }
    effects.Committed();
}

void TObjectDatabaseAccess::SaveStepDone(TObjectSaveStep step, int32_t index) const
{
    if (FSaveStepHook)
        FSaveStepHook(step, index);
}

void TObjectDatabaseAccess::LockObject(const TWClass_BorlexObject& object)
{
    // A write of the registry row holds its lock up to the end of the transaction: a second save
    // of the object waits for the first and then reads what it stored. SQLite takes its one write
    // lock here, before anything is read. A row inserted in the running transaction is locked by
    // its insert.
    const uint64_t transaction = FDatabase.WDO_TransactionNumber();
    if (transaction != 0 && FInsertedRegistryRow.Transaction == transaction &&
        FInsertedRegistryRow.ObjectID == object.ObjectID() &&
        FInsertedRegistryRow.ProjectID == object.ProjectID())
        return;
    // The keys are bound as the one row of the statement, whose text is the same for every object:
    // it stays prepared from one save to the next.
    const QString objectID = FDatabase.WDO_QuoteName(u"LOCID"_s);
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd =
        u"UPDATE "_s + FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
        u" SET "_s + objectID + u" = "_s + objectID + u" WHERE ("_s + FDatabase.WDO_QuoteName(u"PRJ_ID"_s) +
        u" = :P0) AND ("_s + objectID + u" = :P1)"_s;
    command->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"PRJ_ID"_s, brlxft_Text, uint8_t(0), 0u,
                                                              WDO_PhysDataTypeUnknown, 0));
    command->TabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"LOCID"_s, brlxft_Long, uint8_t(0), 0u,
                                                              WDO_PhysDataTypeUnknown, 1));
    TWDO_DF_DataRecord* keys = command->AppendRecord();
    keys->SetStringValue(0, object.ProjectID());
    keys->SetIntValue(1, object.ObjectID());
    command->RowMustExist = true;
    TWDO_DF_ExecuteCommandSet set;
    set.Add(std::move(command));
    FDatabase.WDO_ExecuteCommandSet(set);
}

void TObjectDatabaseAccess::OBJECT_SaveData(TWClass_BorlexObject& object, TPJO_SaveLOCOptions options)
{
    if (options.testFlag(TPJO_SaveLOCOption::slo_CalcUpdateFlags) && !object.TABLES_CalculateUpdated())
        return;
    SetLastSaveObjectFailed(true);
    try {
        FDatabase.USERRIGHTS_CheckWrite(dbw_ObjectData);
        // The table check may change tables, which MySQL cannot do inside a transaction.
        FDatabase.TABLES_CheckObjectTypeLOCTables(object.ObjectDescriptor());
        object.TABLES_RecodeInputCodes();
        RunSaveTransaction([&](TSaveEffects& effects) {
            LockObject(object);
            if (object.LocRegUpdate) {
                OBJECT_LOCREGCmd(tecmd_update, object);
                SaveStepDone(TObjectSaveStep::Registry, 0);
            }
            WriteTables(object, TTableTypeSet(), u"LOC_"_s, options, effects);
        });
        // The temporary sets of the tables this save wrote are built again; the others still hold
        // copies of unchanged rows (a sounding set copies tens of thousands of them).
        TTableTypeSet written;
        const TWClass_Tables& tables = *object.DataTables();
        for (qsizetype i = 0; i < tables.Count(); ++i) {
            const TWClass_Table* table = tables.Table(i);
            if (table && (table->TableData()->WasUpdateC || table->TableData()->DuplRecIDsLoaded)) {
                const uint16_t type = TWClass_BorlexObject::TABLES_TypeOf(*table);
                if (type < written.size())
                    written.set(type);
            }
        }
        object.TABLES_RemoveEmptyTables();
        object.TABLES_ResetUpdateFlags();
        object.RUNTIME_PrepareTempTables(written);
        SetLastSaveObjectFailed(false);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 1, 2017);
    }
}

void TObjectDatabaseAccess::OBJECT_WriteTables(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                                               const QString& tablePrefix, TPJO_SaveLOCOptions options)
{
    RunSaveTransaction(
        [&](TSaveEffects& effects) { WriteTables(object, tableTypes, tablePrefix, options, effects); });
}

void TObjectDatabaseAccess::TakeNewRecordIDs(const TWClass_Table& table, int32_t highestStored,
                                             TTableChanges& changes, TSaveEffects& effects)
{
    if (changes.Inserted.empty())
        return;
    const bool clash = std::any_of(
        changes.Inserted.begin(), changes.Inserted.end(),
        [highestStored](const TWClass_Record* record) { return record->RecordID <= highestStored; });
    if (!clash)
        return;
    // Another user stored rows of the object since it was loaded: the new rows follow the
    // highest id of the database and of the object's own rows.
    int32_t next = highestStored;
    const QSet<const TWClass_Record*> inserted(changes.Inserted.begin(), changes.Inserted.end());
    for (int32_t i = 0; i < table.RecordCount(); ++i) {
        const TWClass_Record* record = table.GetRecord(i);
        if (!inserted.contains(record))
            next = std::max<int32_t>(next, record->RecordID);
    }
    const std::vector<int32_t>& loaded = table.TableData()->LoadedRecordIDs();
    if (!loaded.empty())
        next = std::max(next, loaded.back());
    for (TWClass_Record* record : changes.Inserted) {
        effects.FormerRecordIDs.emplace_back(record, record->RecordID);
        record->RecordID = ++next;
    }
}

void TObjectDatabaseAccess::WriteTables(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                                        const QString& tablePrefix, TPJO_SaveLOCOptions options,
                                        TSaveEffects& effects)
{
    const TWClass_ObjectTypeDefinitions& databaseDefinitions = *FDatabase.DatabaseOTD();
    const bool hasWellVersions = object.WELL_HasVersions();
    const QString projectID = object.ProjectID();
    const int32_t objectID = object.ObjectID();
    const QString condition = ObjectCondition(projectID, objectID);
    const TSQLDialect dialect = FDatabase.ProviderType();
    const bool kubranLayers = Ext_SameTextAZ(FDatabase.LocLoadProc(), u"KUBRAN"_s);

    if (const TWClass_Table* registry = object.TABLES_FindTableByType(10);
        registry && registry->RecordCount() > 0 && (tableTypes.none() || TableTypeInSet(tableTypes, 10)))
        CheckDataSequenceBlobColumn(object, &databaseDefinitions);

    std::vector<TTableWrite> writes;
    for (const TWClass_TableStructure* structure : object.ReadObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description->Tab_Type();
        if (hasWellVersions && TWClass_BorlexObject::WELL_IsPlainTableType(type))
            continue;
        if (tableTypes.any() && !TableTypeInSet(tableTypes, type))
            continue;
        if (description->HasClassData())
            continue;
        TWClass_Table* table = object.TABLES_FindTable(description->Tab_Desc());
        if (!table || !table->TableData()->WasUpdateC)
            continue;
        const TWClass_TableStructure* stored =
            databaseDefinitions.TableStructureByDescriptor(description->Tab_Desc());
        if (!stored)
            continue;
        // These layers are built from the customer's tables at every load and never read from the
        // object's own: a change would be written where nobody reads it.
        if (kubranLayers && (type == 2 || type == 18 || type == 19))
            throw EBorlexError::CreateResFmt(10238, {description->Tab_Desc()});
        if (type == 11 && options.testFlag(TPJO_SaveLOCOption::slo_ExtractDSBlobs))
            table->TableData()->DuplRecIDsLoaded = true;
        else if (type == 11 && object.DATASEQ_HasBlobs())
            continue;
        TTableWrite write;
        write.DatabaseStructure = stored;
        write.ObjectStructure = structure;
        write.Table = table;
        write.Rewrite =
            TWClass_BorlexObject::WELL_IsVersionTableType(type) || table->TableData()->DuplRecIDsLoaded;
        write.Changes = TableChanges(*table);
        writes.push_back(std::move(write));
    }

    // Every refusal comes before the first row is written.
    for (const TTableWrite& write : writes) {
        const QString descriptor = write.ObjectStructure->Description()->Tab_Desc();
        const bool deletes = write.Rewrite ? !write.Table->TableData()->LoadedRecordIDs().empty()
                                           : !write.Changes.DeletedIDs.isEmpty();
        const bool inserts = write.Rewrite ? write.Table->RecordCount() > 0 : !write.Changes.Inserted.empty();
        if (deletes)
            FDatabase.USERRIGHTS_CheckRecordWrite(descriptor, tecmd_delete);
        if (!write.Changes.Updated.empty())
            FDatabase.USERRIGHTS_CheckRecordWrite(descriptor, tecmd_update);
        if (inserts)
            FDatabase.USERRIGHTS_CheckRecordWrite(descriptor, tecmd_insert);
    }

    // The incremental commands of all tables in one set: deleted, changed, then new rows. A
    // deleted or changed row of the object's own tables that is not there any more was deleted by
    // another user; the registers follow their tables and may lack rows of older databases.
    TWDO_DF_ExecuteCommandSet set;
    // The rows of the commands are read from the records when they are bound.
    std::vector<std::unique_ptr<TRecordRows>> rowSources;
    const auto rowsOf = [&rowSources](const auto& records) {
        return rowSources.emplace_back(std::make_unique<TRecordRows>(records)).get();
    };
    const auto addIncremental = [&](const TWClass_TableStructure& structure, const QString& tableName,
                                    const TTableChanges& changes, int32_t lastField, bool rowsMustExist) {
        if (!changes.DeletedIDs.isEmpty()) {
            auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
            command->SQLCmd.SQLCmd = u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(tableName) +
                                     u" WHERE "_s + condition + u" AND ("_s +
                                     FDatabase.WDO_QuoteName(u"RECID"_s) + u" = :P1)"_s;
            structure.FieldDefs()->AssignToDFTabDef(command->TabDef);
            command->RowMustExist = rowsMustExist;
            for (const int32_t id : changes.DeletedIDs)
                command->AppendRecord()->SetIntValue(1, id);
            set.Add(std::move(command));
        }
        if (!changes.Updated.empty()) {
            std::unique_ptr<TWDO_DF_ExecuteCommand> command =
                UpdateCommand(Statements(), structure, FDatabase.WDO_GetOwnerTabName(tableName), condition,
                              lastField, dialect);
            command->RowMustExist = rowsMustExist;
            command->Rows = rowsOf(changes.Updated);
            set.Add(std::move(command));
        }
        if (!changes.Inserted.empty()) {
            std::unique_ptr<TWDO_DF_ExecuteCommand> command =
                InsertCommand(Statements(), structure, FDatabase.WDO_GetOwnerTabName(tableName), projectID,
                              lastField, objectID, dialect);
            command->Rows = rowsOf(changes.Inserted);
            set.Add(std::move(command));
        }
    };
    const TWClass_TableStructures* systemStructures = FDatabase.DatabaseStructures();
    // The highest record ids stored for the object in the tables that get new rows, in one look-up
    // with the object's keys bound, so that it stays prepared for the next object of the kind.
    QStringList insertingTables;
    for (const TTableWrite& write : writes)
        if (!write.Rewrite && !write.Changes.Inserted.empty())
            insertingTables.append(
                ObjectTableName(tablePrefix, write.ObjectStructure->Description()->Tab_Desc()));
    std::vector<int32_t> highestStored;
    if (!insertingTables.isEmpty()) {
        try {
            highestStored =
                HighestRecordIDs(Statements(), FDatabase, insertingTables, [&](TWDO_SQLStatement& statement) {
                    return ObjectCondition(statement, projectID, objectID);
                });
        } catch (const std::exception&) {
            // Table by table, with the look-up's own way round a database that refuses MAX.
            highestStored.clear();
            TWDO_SQLStatement boundCondition;
            boundCondition.Text = ObjectCondition(boundCondition, projectID, objectID);
            for (const QString& tableName : insertingTables) {
                int32_t freeID = 0;
                FDatabase.GetFreeID(tableName, u"RECID"_s, boundCondition, freeID);
                highestStored.push_back(freeID - 1);
            }
        }
    }
    // Filter and sample tables are listed in their registers too.
    const auto registerDescriptor = [](uint16_t type) {
        return type == 8 ? u"FILREG"_s : type == 9 ? u"PRBREG"_s : QString();
    };
    const auto registerStructure = [&](uint16_t type) -> const TWClass_TableStructure* {
        const QString descriptor = registerDescriptor(type);
        return systemStructures && !descriptor.isEmpty()
                   ? systemStructures->TableStructureByDescriptor(descriptor)
                   : nullptr;
    };
    // A table whose rows were all marked new while the object has rows of it stored (a loaded
    // object marked wholly changed) is written in place of those rows: inserted beside them, the
    // one general-data row would stand twice.
    std::vector<bool> replacesStored(writes.size(), false);
    size_t inserting = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        const TTableWrite& write = writes[i];
        if (write.Rewrite || write.Changes.Inserted.empty())
            continue;
        const TWClass_TableData& data = *write.Table->TableData();
        replacesStored[i] =
            highestStored.at(inserting++) > 0 && data.AllRecordsNewInserted && data.LoadedRecordIDs().empty();
        if (replacesStored[i])
            FDatabase.USERRIGHTS_CheckRecordWrite(write.ObjectStructure->Description()->Tab_Desc(),
                                                  tecmd_delete);
    }
    for (size_t i = 0; i < writes.size(); ++i) {
        if (!replacesStored[i])
            continue;
        const TWClass_TableDescription& description = *writes[i].ObjectStructure->Description();
        FDatabase.ExecuteSQL(
            u"DELETE FROM "_s +
            FDatabase.WDO_SQLTableName(ObjectTableName(tablePrefix, description.Tab_Desc())) + u" WHERE "_s +
            condition);
        if (registerStructure(description.Tab_Type()))
            FDatabase.ExecuteSQL(u"DELETE FROM "_s +
                                 FDatabase.WDO_SQLTableName(
                                     ObjectTableName(u"LOC_"_s, registerDescriptor(description.Tab_Type()))) +
                                 u" WHERE "_s + condition);
    }
    inserting = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        TTableWrite& write = writes[i];
        if (write.Rewrite)
            continue;
        const QString descriptor = write.ObjectStructure->Description()->Tab_Desc();
        const QString tableName = ObjectTableName(tablePrefix, descriptor);
        if (!write.Changes.Inserted.empty()) {
            const int32_t highest = highestStored.at(inserting++);
            // Rows written in place of the stored ones keep their ids.
            if (!replacesStored[i])
                TakeNewRecordIDs(*write.Table, highest, write.Changes, effects);
        }
        addIncremental(*write.DatabaseStructure, tableName, write.Changes, -1, true);
        const uint16_t type = write.ObjectStructure->Description()->Tab_Type();
        if (const TWClass_TableStructure* listing = registerStructure(type))
            addIncremental(*listing, ObjectTableName(u"LOC_"_s, registerDescriptor(type)), write.Changes,
                           RegisterLastField, false);
    }
    if (set.CommandSet.Count() > 0) {
        FDatabase.WDO_ExecuteCommandSet(set);
        SaveStepDone(TObjectSaveStep::IncrementalSet, 0);
    }

    // Rewrites replace the object's rows of the table at once, inserting in batches.
    int32_t tableNumber = 0;
    for (const TTableWrite& write : writes) {
        if (!write.Rewrite)
            continue;
        const QString tableName =
            ObjectTableName(tablePrefix, write.ObjectStructure->Description()->Tab_Desc());
        FDatabase.ExecuteSQL(u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(tableName) + u" WHERE "_s +
                             condition);
        SaveStepDone(TObjectSaveStep::RewriteDelete, tableNumber++);
        const int32_t count = write.Table->RecordCount();
        int32_t batchNumber = 0;
        // Sounding data come in tens of thousands of rows: the user sees the batches go.
        std::optional<TProgressActionScope> progress;
        const bool soundingData = write.ObjectStructure->Description()->Tab_Type() == 11;
        if (soundingData && count > 0)
            progress.emplace(2020, count / RewriteBatchSize + 1, false);
        // One statement for every batch: it stays prepared from the first to the last, each batch's
        // rows bound from the records.
        TWDO_DF_ExecuteCommandSet batch;
        TWDO_DF_ExecuteCommand* command = batch.Add(write.ObjectStructure->LOCATION_CreateInsertCmd(
            FDatabase.WDO_GetOwnerTabName(tableName), projectID, -1, objectID, true, dialect));
        for (int32_t first = 0; first < count; first += RewriteBatchSize) {
            if (progress)
                ProgressAction_SetActionTxtInc(QString());
            const int32_t last = std::min<int32_t>(count, first + RewriteBatchSize);
            TRecordRows rows;
            rows.Reserve(size_t(last - first));
            for (int32_t i = first; i < last; ++i)
                rows.Add(write.Table->GetRecord(i));
            command->Rows = &rows;
            FDatabase.WDO_ExecuteCommandSet(batch);
            command->Rows = nullptr;
            SaveStepDone(TObjectSaveStep::RewriteBatch, batchNumber++);
        }
        // Filter versions also rebuild the object's filter register.
        const TWClass_TableStructure* filterRegister =
            systemStructures ? systemStructures->TableStructureByDescriptor(u"FILREG"_s) : nullptr;
        if (write.ObjectStructure->Description()->Tab_Type() == 31 && filterRegister) {
            const QString registerName = ObjectTableName(u"LOC_"_s, u"FILREG"_s);
            FDatabase.ExecuteSQL(u"DELETE FROM "_s + FDatabase.WDO_SQLTableName(registerName) + u" WHERE "_s +
                                 condition);
            const std::unique_ptr<TWClass_Table> rows = object.WELL_CreateFILREGTable(*write.Table);
            if (rows->RecordCount() > 0) {
                TWDO_DF_ExecuteCommandSet registerSet;
                std::unique_ptr<TWDO_DF_ExecuteCommand> command = filterRegister->LOCATION_CreateInsertCmd(
                    FDatabase.WDO_GetOwnerTabName(registerName), projectID, RegisterLastField, objectID, true,
                    dialect);
                TRecordRows registerRows;
                for (int32_t i = 0; i < rows->RecordCount(); ++i)
                    registerRows.Add(rows->GetRecord(i));
                command->Rows = &registerRows;
                registerSet.Add(std::move(command));
                FDatabase.WDO_ExecuteCommandSet(registerSet);
            }
            SaveStepDone(TObjectSaveStep::FilterRegister, 0);
        }
    }

    if (options.testFlag(TPJO_SaveLOCOption::slo_History)) {
        tableNumber = 0;
        for (const TTableWrite& write : writes) {
            if (write.Rewrite)
                continue;
            const QString descriptor = write.ObjectStructure->Description()->Tab_Desc();
            WriteHistoryRows(object, descriptor, ObjectTableName(tablePrefix, descriptor), write.Changes,
                             effects);
            SaveStepDone(TObjectSaveStep::History, tableNumber++);
        }
    }
    WriteDataSequenceBlobs(object, tableTypes, tablePrefix);
    WriteClassData(object, tableTypes, tablePrefix);
}

void TObjectDatabaseAccess::WriteHistoryRows(const TWClass_BorlexObject& object, const QString& descriptor,
                                             const QString& tableName, const TTableChanges& changes,
                                             TSaveEffects& effects)
{
    TWClass_TableStructure* stored = FDatabase.DatabaseOTD()->TableStructureByDescriptor(descriptor);
    const TWClass_FieldDefs* historyFields = stored ? stored->HistoryTableFieldDefs() : nullptr;
    const TWClass_Table* table = object.TABLES_FindTable(descriptor);
    if (!historyFields || !table || (changes.Inserted.empty() && changes.Updated.empty()))
        return;
    QString historyName = tableName;
    const qsizetype at = historyName.indexOf(u"LOC_"_s, 0, Qt::CaseInsensitive);
    if (at < 0)
        return;
    historyName.replace(at, 4, u"HIS_"_s);
    auto history = TW_Borlex::CreateRoot<TWClass_Table>();
    history->TableStructure()->FieldDefs()->AssignClass(historyFields);
    int32_t lastID = static_cast<int32_t>(stored->HistoryLastID);
    // Looked up through a kept select: the same text comes at every save of the table.
    int32_t nextID = FDatabase.GetFreeID(historyName, u"HISID"_s, TWDO_SQLStatement(), lastID);
    const QDateTime now = QDateTime::currentDateTime();
    const QString owner = FDatabase.WDO_GetObjOwner();
    const TWClass_FieldDefs& fields = *table->TableStructure()->FieldDefs();
    const auto addRow = [&](const TWClass_Record& record) {
        TWClass_Record* row = history->AppendRecord();
        for (qsizetype f = 0; f < historyFields->Count(); ++f) {
            const qsizetype source = fields.FindFieldIndex(historyFields->GetFieldName(f));
            if (source >= 0)
                row->SetValue(f, record.GetValue(source));
        }
        row->SetValue(0, QString::number(nextID++));
        row->SetValue(1, now.date().toString(u"dd.MM.yyyy"_s));
        row->SetValue(2, now.time().toString(u"hh:mm"_s));
        row->SetValue(3, owner);
        row->SetValue(4, object.ProjectID());
        row->SetValue(5, QString::number(object.ObjectID()));
        row->SetValue(6, u"0"_s);
    };
    for (const TWClass_Record* record : changes.Inserted)
        addRow(*record);
    for (const TWClass_Record* record : changes.Updated)
        addRow(*record);
    FDatabase.InsertTableData(historyName, *history, true);
    effects.HistoryLastIDs.emplace_back(stored, static_cast<uint32_t>(nextID - 1));
}

// ---- Blobs --------------------------------------------------------------------------------------

QString TObjectDatabaseAccess::OBJECT_ReadDataSequenceBlob(const QString& projectID, int32_t objectID,
                                                           int32_t dataSequenceID,
                                                           const QString& registerDescriptor)
{
    // A register table without the blob column is refused, never read as if the column were there.
    const TWClass_ObjectTypeDefinitions* databaseDefinitions = FDatabase.DatabaseOTD();
    const TWClass_TableStructure* stored =
        databaseDefinitions ? databaseDefinitions->TableStructureByDescriptor(registerDescriptor) : nullptr;
    if (stored && stored->FieldDefs()->FindFieldIndex(u"SNDDATA"_s) < 0)
        throw EBorlexError::CreateResFmt(
            10530, {registerDescriptor, QString(projectID + Ext_IntToStrZero(objectID, 4))});
    TWDO_DF_SQLCmd command;
    command.SQLCmd =
        u"SELECT "_s + FDatabase.WDO_QuoteName(u"SNDDATA"_s) + u" FROM "_s +
        FDatabase.WDO_SQLTableName(FDatabase.WDO_GetPrefixTabName(u"LOC_"_s + registerDescriptor)) +
        u" WHERE "_s + ObjectCondition(projectID, objectID) + u" AND ("_s +
        FDatabase.WDO_QuoteName(u"SNDID"_s) + u" = "_s + QString::number(dataSequenceID) + u')';
    TBorlexStream blob;
    if (!FDatabase.WDO_GetBlobData(command, blob) || blob.Size() == 0)
        return QString();
    UnzipStreamInPlace(blob);
    // The text is Windows-1252 whatever the locale of the process.
    const QString text = Ext_AnsiToWide(blob.Data(), 1252);
    // Every line is a depth and a value: a damaged text is refused, never half read.
    const QStringList lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        double depth = 0.0;
        const bool ok = Ext_TryStrToFloat(line.section(u'\t', 0, 0), depth);
        if (!ok)
            throw EBorlexError::CreateResFmt(
                3764, {QString::number(dataSequenceID), QString(projectID + Ext_IntToStrZero(objectID, 4))});
    }
    return text;
}

void TObjectDatabaseAccess::ReadDataSequenceBlobs(TWClass_BorlexObject& object, const QString& tablePrefix)
{
    Q_UNUSED(tablePrefix);
    const TWClass_Table* registry = object.TABLES_FindTableByType(10);
    const TWClass_TableStructure* dataStructure = object.TABLES_ReadStructure(uint16_t(11));
    if (!registry || !dataStructure)
        return;
    const QString descriptor = dataStructure->Description()->Tab_Desc();
    object.TABLES_DeleteTable(descriptor);
    TWClass_Table* data = object.TABLES_CreateObjectTable(dataStructure);
    if (!data)
        return;
    for (int32_t i = 0; i < registry->RecordCount(); ++i) {
        const int32_t id = Ext_StrToIntOrZero(registry->GetRecord(i)->GetValue(2));
        data->AddDataSequenceBlobString(
            id, OBJECT_ReadDataSequenceBlob(object.ProjectID(), object.ObjectID(), id,
                                            registry->TableStructure()->Description()->Tab_Desc()));
    }
    // Record ids run through all sequences.
    for (int32_t i = 0; i < data->RecordCount(); ++i)
        data->GetRecord(i)->RecordID = i + 1;
    if (data->RecordCount() == 0)
        object.TABLES_DeleteTable(descriptor);
}

void TObjectDatabaseAccess::WriteDataSequenceBlobs(TWClass_BorlexObject& object,
                                                   const TTableTypeSet& tableTypes,
                                                   const QString& tablePrefix)
{
    const TWClass_TableStructure* registerStructure = object.TABLES_ReadStructure(uint16_t(10));
    const TWClass_Table* registry = object.TABLES_FindTableByType(10);
    if (tableTypes.any() && !TableTypeInSet(tableTypes, 10))
        return;
    // The blob column was checked before the first row was written.
    if (!object.DATASEQ_HasBlobs() || !registerStructure || !registry)
        return;
    if (!object.SoundingTables || object.SoundingTables->Count() == 0)
        object.TTABS_CreateTempTableSet(10, 11, object.SoundingTables, 2);
    const QString table =
        FDatabase.WDO_GetOwnerPrefixTabName(tablePrefix + registerStructure->Description()->Tab_Desc());
    const TBorlexFieldType blobType =
        registerStructure->FieldDefs()
            ->FieldDef(registerStructure->FieldDefs()->FindFieldIndex(u"SNDDATA"_s))
            ->FieldTypeType();
    const QString condition = ObjectCondition(object.ProjectID(), object.ObjectID());
    TProgressActionScope progress(2020, registry->RecordCount() + 1, false);
    for (int32_t i = 0; i < registry->RecordCount(); ++i) {
        const TWClass_Record* record = registry->GetRecord(i);
        if (record->RecordState() != trst_update)
            continue;
        ProgressAction_SetActionTxtInc(record->GetValue(3));
        const int32_t id = Ext_StrToIntOrZero(record->GetValue(2));
        const TWClass_Table* sequence =
            TWClass_BorlexObject::TTABS_FindTempTable(object.SoundingTables.get(), id);
        TBorlexStream blob;
        blob.Write(Ext_TextToAnsi(
            sequence ? TWClass_BorlexObject::DATASEQ_CreateSndBlobString(*sequence) : QString(), 1252));
        ZipStreamInPlace(blob, u"SNDDATA"_s);
        FDatabase.WDO_PutBlobData(table, u"SNDDATA"_s,
                                  condition + u" AND ("_s + FDatabase.WDO_QuoteName(u"SNDID"_s) + u" = "_s +
                                      QString::number(id) + u')',
                                  blobType, blob);
    }
}

void TObjectDatabaseAccess::ReadClassData(TWClass_BorlexObject& object, const TTableTypeSet& loadTabs,
                                          const TTableTypeSet& skipTabs, const QString& tablePrefix,
                                          std::exception_ptr& damagedClassData)
{
    const QString condition = ObjectCondition(object.ProjectID(), object.ObjectID());
    for (const TWClass_TableStructure* structure : object.ReadObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description->Tab_Type();
        if (TableTypeInSet(skipTabs, type) || (loadTabs.any() && !TableTypeInSet(loadTabs, type)))
            continue;
        if (!description->IsClassData() && !description->IsVEZOClassData())
            continue;
        const bool vezo = description->IsVEZOClassData();
        const QString field = vezo ? u"EGISCLSDAT"_s : u"WCLASSDATA"_s;
        const QString descriptor = description->Tab_Desc();
        const QString tableName = FDatabase.WDO_GetPrefixTabName(tablePrefix + descriptor);
        if (!FDatabase.TableInDBExists(tableName))
            continue;
        TWDO_DF_SQLCmd command;
        command.SQLCmd = u"SELECT "_s + FDatabase.WDO_QuoteName(field) + u" FROM "_s +
                         FDatabase.WDO_SQLTableName(tableName) + u" WHERE "_s + condition;
        TBorlexStream blob;
        if (!FDatabase.WDO_GetBlobData(command, blob) || blob.Size() == 0)
            continue;
        object.TABLES_DeleteTable(descriptor);
        TWClass_Table* table = object.TABLES_CreateObjectTable(structure);
        if (!table)
            continue;
        if (!vezo)
            UnzipStreamInPlace(blob);
        // The class the object type names for the table, else the stored class number; loaded as
        // an object of its own and then handed to the table.
        uint16_t classNumber = 0;
        if (const TW_Borlex* named = table->TableClassData(); named && !table->EmptyTableClassData()) {
            classNumber = TW_ClassRegistry::Current().GetBorlexClassGUID(named->ClassType());
        } else {
            QStringList number;
            FDatabase.ReadFieldValues(tableName, u"WCLASSID"_s, condition, false, &number, false, true);
            classNumber = static_cast<uint16_t>(Ext_StrToIntOrZero(number.value(0)));
        }
        std::unique_ptr<TW_Borlex> loaded = TW_ClassRegistry::Current().CreateClassByNumber(classNumber);
        blob.SetPosition(0);
        if (type == 37) {
            // Damaged result tables cost only themselves: the table keeps an empty container (its
            // class data unchanged, so that nothing is written over the stored bytes) and the
            // error follows once the other tables are read.
            try {
                loaded->LoadBorlexClassFromStream(blob);
            } catch (const EBorlexError&) {
                if (!damagedClassData)
                    damagedClassData = std::current_exception();
                loaded = TW_ClassRegistry::Current().CreateClassByNumber(classNumber);
            }
        } else if (vezo) {
            loaded->LoadBorlexClassFromStream(blob);
        } else {
            loaded->LoadFromClassXMLStream(blob);
        }
        table->SetTableClassData(std::move(loaded));
        TW_Borlex* classData = table->TableClassData();
        classData->WObjectClassData_AfterLoad();
        table->TableData()->WasUpdateC = false;
    }
}

void TObjectDatabaseAccess::WriteClassData(TWClass_BorlexObject& object, const TTableTypeSet& tableTypes,
                                           const QString& tablePrefix)
{
    const QString condition = ObjectCondition(object.ProjectID(), object.ObjectID());
    for (const TWClass_TableStructure* structure : object.ReadObjectTypeDefinitions()->AllStructures()) {
        const TWClass_TableDescription* description = structure->Description();
        const uint16_t type = description->Tab_Type();
        if (tableTypes.any() && !TableTypeInSet(tableTypes, type))
            continue;
        if (!description->IsClassData() && !description->IsVEZOClassData())
            continue;
        const QString descriptor = description->Tab_Desc();
        TWClass_Table* table = object.TABLES_FindTable(descriptor);
        TW_Borlex* classData = table ? table->TableClassData() : nullptr;
        const TWClass_TableStructure* stored =
            FDatabase.DatabaseOTD()->TableStructureByDescriptor(descriptor);
        if (!table || !stored)
            continue;
        const QString tableName = FDatabase.WDO_GetPrefixTabName(tablePrefix + descriptor);
        // Asked only once the table is known to be written: unchanged tables cost no query.
        const auto rowExists = [&] {
            return FDatabase.GetDistinctRecordCount(tablePrefix + descriptor, u"LOCID"_s, condition) > 0;
        };
        if (description->IsVEZOClassData()) {
            if (stored->FieldDefs()->FindFieldIndex(u"EGISCLSDAT"_s) < 0 && !stored->ClassTableFieldDefs())
                continue;
            if (!classData) {
                if (!rowExists())
                    InsertVEZOKeyRows(object);
                continue;
            }
            TBorlexStream blob;
            classData->SaveBorlexClassToStream(blob);
            const auto store = [&] {
                return FDatabase.WDO_PutBlobData(FDatabase.WDO_GetOwnerTabName(tableName), u"EGISCLSDAT"_s,
                                                 condition, brlxft_Blob, blob);
            };
            // The rows the update met tell whether the key row is there (an object older than its
            // type's geometry table has none); a driver that cannot count, or counts only the rows
            // it changed (MySQL through ODBC), is asked.
            if (const int written = store(); written <= 0 && !rowExists()) {
                InsertVEZOKeyRows(object);
                store();
            }
            continue;
        }
        const TWClass_FieldDefs* classFields = stored->ClassTableFieldDefs();
        if (!classData || table->EmptyTableClassData() || !table->TableData()->WasUpdateC || !classFields ||
            classFields->FindFieldIndex(u"WCLASSDATA"_s) < 0)
            continue;
        if (!rowExists()) {
            // The key row first: the class-table fields without the blob.
            QStringList names;
            for (qsizetype i = 0; i + 1 < classFields->Count(); ++i)
                names.append(FDatabase.WDO_QuoteName(classFields->GetFieldName(i)));
            FDatabase.ExecuteSQL(
                u"INSERT INTO "_s + FDatabase.WDO_SQLTableName(tableName) + u" ("_s + names.join(u',') +
                u") VALUES ("_s + FDatabase.QuotedValue(object.ProjectID()) + u',' +
                QString::number(object.ObjectID()) + u",1,"_s +
                QString::number(TW_ClassRegistry::Current().GetBorlexClassGUID(classData->ClassType())) +
                u')');
        }
        TBorlexStream blob;
        if (type == 37)
            classData->SaveBorlexClassToStream(blob);
        else
            classData->SaveToClassXMLStream(blob);
        ZipStreamInPlace(blob, u"WCLASSDATA"_s);
        FDatabase.WDO_PutBlobData(FDatabase.WDO_GetOwnerTabName(tableName), u"WCLASSDATA"_s, condition,
                                  brlxft_Blob, blob);
        if (TW_ClassRegistry::Current().GetBorlexClassGUID(classData->ClassType()) == 1270) {
            try {
                FDatabase.SYSINFO_WriteDBVersion(3);
            } catch (const std::exception&) {
            }
        }
    }
}
