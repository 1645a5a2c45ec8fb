/*
 * Turns requests on tables, fields and values into command objects, places them in a command set
 * and hands the set to the WDO_ functions; results are then copied from the command back into the
 * model classes. Reads with plain SQL text collect their rows in the command, while reads with
 * bound values receive them row by row through a callback. The value-list, count and free-ID
 * functions build on these reads. A set owns its commands, so a pointer or reference to a placed
 * command may be used only while the set lives.
 */
#include "schema/sql/TWDOBASDatabase.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Strings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ExecuteCommandSet.h"
#include "sql/TWDO_DF_ReadCommandSet.h"

#include <QSet>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace TWDOBASDatabaseDetail {

// A record table with one text field "FIELD1" of 254 characters.
std::unique_ptr<TWClass_Table> ValueTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->TableStructure()->FieldDefs()->AddTextFieldDef(u"FIELD1"_s, 254, QString());
    return table;
}

// "TABLE.FIELD" split at the first "."; both empty without one.
void SplitVar(const QString& var, QString& table, QString& field)
{
    const qsizetype dot = var.indexOf(u'.');
    table = dot < 0 ? QString() : var.left(dot);
    field = dot < 0 ? QString() : var.mid(dot + 1);
}

// Gives one entry per non-blank line. Carriage returns are removed first, so text with CR LF and
// text with LF give the same list: "A,B", an empty line and "C" become two entries.
QStringList CombinationLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString trimmed = Ext_TrimBlanks(QString(line).remove(u'\r'));
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

} // namespace TWDOBASDatabaseDetail

// ---- Tables ------------------------------------------------------------------------------------

void TWDOBASDatabase::RunDDLCommand(TDDLAction action, const QString& tableName,
                                    const TWClass_FieldDefs* fieldDefs, const QStringList& fieldList)
{
    // Meant for commands whose outcome is not read back: the set and its command are gone when the
    // function returns. Callers that need a result place their command themselves and keep the
    // pointer.
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = action;
    command->TableName = tableName;
    // Dropping a table or fields needs no definitions, so those callers pass null and the
    // command's field list is left as it was constructed.
    if (fieldDefs)
        fieldDefs->AssignToDFTabDef(command->TabDef);
    set.Add(std::move(command));
    WDO_DDLCommandSet(set, fieldList);
}

bool TWDOBASDatabase::TableInDBExists(const QString& tabName)
{
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_Exists;
    command->TableName = tabName;
    // Ownership has moved to the set, so the answer must be read through this pointer and before
    // the set goes out of scope.
    TWDO_DF_DDLCommand* placed = set.Add(std::move(command));
    WDO_DDLCommandSet(set, {});
    return set.CommandSet.Count() > 0 && placed->TabExists;
}

// Works in both directions: the definitions describe the table to create, and after the run tabDef
// takes over the physical data types found in the command. The caller's definitions are therefore
// changed.
void TWDOBASDatabase::CreateTableInDB(TWClass_FieldDefs& tabDef, const QString& tabName)
{
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = tddl_Create;
    command->TableName = tabName;
    tabDef.AssignToDFTabDef(command->TabDef);
    TWDO_DF_DDLCommand* placed = set.Add(std::move(command));
    WDO_DDLCommandSet(set, {});
    tabDef.GetPhysDataTypesFromDFTabDef(placed->TabDef);
}

// Tries out the definitions by creating a table and deleting it at once. The name gets an
// underscore, so for ORDERS the trial table is ORDERS_. True means that both steps went through;
// false is returned for one error code only, and other failures are raised.
bool TWDOBASDatabase::CreateTestTableInDB(const TWClass_FieldDefs& fieldDefs, const QString& tabName,
                                          bool alwaysRaiseException)
{
    const QString testName = tabName + u'_';
    try {
        RunDDLCommand(tddl_Create, testName, &fieldDefs, {});
        RunDDLCommand(tddl_Delete, testName, nullptr, {});
    } catch (const EBorlexError& e) {
        // This code is tested first and is raised whatever alwaysRaiseException says. The new
        // error 7986 is built from the caught one and gets its own help class.
        if (e.HasADOError(u"80040E14"_s)) {
            EBorlexError syntax = EBorlexError::CreateERes(e, 7986);
            syntax.SetErrorHelpClassID(5918);
            throw syntax;
        }
        // Only this code can turn into a plain false, and only when the caller did not ask for
        // exceptions.
        if (e.HasADOError(u"80004005"_s) && !alwaysRaiseException)
            return false;
        throw;
    }
    return true;
}

void TWDOBASDatabase::CheckTableInDB(const QString& tableName, TDDLAction ddlAction,
                                     TWClass_FieldDefs& tabDef, TCheckTableOptions checkTableOptions,
                                     const QString& combinationIndexDefs)
{
    TWDO_DF_DDLCommandSet set;
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = ddlAction;
    command->TableName = tableName;
    // The raise option is added whatever the caller passes, so callers must be ready for an
    // exception even when they did not set it.
    command->CommandOptions = checkTableOptions | TCheckTableOption::ctopt_RaiseException;
    command->CombinationIndexDefs = TWDOBASDatabaseDetail::CombinationLines(combinationIndexDefs);
    tabDef.AssignToDFTabDef(command->TabDef);
    TWDO_DF_DDLCommand* placed = set.Add(std::move(command));
    WDO_DDLCommandSet(set, {});
    // With the expand option, fields that the command reports are added to tabDef first. The
    // physical types are taken over afterwards, when the added fields are already there.
    if (checkTableOptions.testFlag(TCheckTableOption::ctopt_ExpandStructure))
        tabDef.AppendFieldsFromDFTabDef(placed->TabDef);
    tabDef.GetPhysDataTypesFromDFTabDef(placed->TabDef);
}

void TWDOBASDatabase::DropTableInDB(const QString& tabName)
{
    RunDDLCommand(tddl_Delete, tabName, nullptr, {});
}

// Only queues the command; nothing reaches the database until the caller runs the set. The
// returned pointer belongs to the set and lets the caller read results afterwards.
TWDO_DF_DDLCommand* TWDOBASDatabase::AddDDLCommand(TWDO_DF_DDLCommandSet& ddlCommandSet, TDDLAction ddlAction,
                                                   const QString& tableName,
                                                   const TWClass_TableStructure* tableStructure,
                                                   TCheckTableOptions commandOptions,
                                                   const TWClass_TableStructure* extTableStructure,
                                                   const QString& combinationIndexDefs)
{
    auto command = std::make_unique<TWDO_DF_DDLCommand>();
    command->DDLAction = ddlAction;
    // The prefix is applied here, so callers pass the name without it. The functions above that
    // build their own command hand the name on as given.
    command->TableName = WDO_GetPrefixTabName(tableName);
    command->CommandOptions = commandOptions;
    if (tableStructure && tableStructure->FieldDefs())
        tableStructure->FieldDefs()->AssignToDFTabDef(command->TabDef);
    // The second structure goes into a field list of its own, so the command can carry two
    // structures. Either structure may be null, and its list is then not filled.
    if (extTableStructure && extTableStructure->FieldDefs())
        extTableStructure->FieldDefs()->AssignToDFTabDef(command->TabDefExt);
    command->CombinationIndexDefs = TWDOBASDatabaseDetail::CombinationLines(combinationIndexDefs);
    return ddlCommandSet.Add(std::move(command));
}

void TWDOBASDatabase::GetTableNames(QStringList& list, bool checkExcelFormat)
{
    QStringList names;
    WDO_GetTableNamesList(names);
    for (QString name : names) {
        if (checkExcelFormat) {
            // The quotes must go before the text is cut at the dollar sign: 'Sheet1$' becomes
            // Sheet1$ and then Sheet1. The other way round, the opening quote would lose its
            // partner and stay in the name.
            name = Ext_StripEnclosingChar(name, u'\'');
            name = Ext_TextBeforeChar(name, u'$', true);
        }
        list.append(name);
    }
}

// Cutting names at the dollar sign can make two of them equal, so duplicates are removed after the
// cut. Only the names read here are sorted; entries already in the caller's list stay in front,
// untouched.
void TWDOBASDatabase::GetExcelTableNames(QStringList& list)
{
    QStringList names;
    GetTableNames(names, true);
    names.removeDuplicates();
    names.sort();
    list.append(names);
}

void TWDOBASDatabase::CreateTabStructureFromTable(const QString& tableName,
                                                  TWClass_TableStructure& tabStructure)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The condition 1=2 is never true, so the query gives columns but no rows. The table starts
    // without fields, and the expand option fills its structure from those columns.
    ReadTableContent(u"SELECT * FROM "_s + WDO_SQLTableName(tableName) + u"  WHERE 1=2"_s, *table,
                     TReadTableContentOption::rtcoo_ExpandStructure);
    tabStructure.AssignClass(table->TableStructure());
}

// Uses the same never-true condition, but expands the caller's own table. Fields that it already
// has are not removed first.
void TWDOBASDatabase::PrepareDataTableStructure(const QString& tabName, TWClass_Table& destTable)
{
    ReadUnstructuredTableData(tabName, u"*"_s, u"1=2"_s, QString(), false, destTable, {});
}

void TWDOBASDatabase::AlterTableAddField(const QString& tableName, const TWClass_FieldDefs& fields,
                                         const QString& newField)
{
    const TWClass_FieldDef* field = fields.FindFieldDef(newField);
    // The name must be found in the given definitions, because the command needs the full field
    // definition and not just its name.
    if (!field)
        throw EBorlexError::CreateStr(u"Alter Table: New Field Unknown."_s);
    // The command describes the fields to add by its definitions, so the new field is copied into
    // a collection of its own. Passing the whole of fields would name the existing columns as
    // well.
    auto single = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    single->AddClassCopyToCollection(field);
    RunDDLCommand(tddl_AddField, tableName, single.get(), {});
}

void TWDOBASDatabase::AlterTableModifyField(const QString& tableName, const TWClass_FieldDef& field)
{
    auto single = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    single->AddClassCopyToCollection(&field);
    RunDDLCommand(tddl_ModifyField, tableName, single.get(), {});
}

void TWDOBASDatabase::AlterTableDropField(const QString& tableName, const QString& dropField)
{
    // Fields to drop travel as a list of names beside the command, not as definitions. This single
    // name is put in upper case; AlterTableDropFields sends the names as the definitions hold
    // them.
    RunDDLCommand(tddl_DropFields, tableName, nullptr, {dropField.toUpper()});
}

void TWDOBASDatabase::AlterTableDropFields(const QString& tableName, const TWClass_FieldDefs& dropFields)
{
    QStringList names;
    for (qsizetype i = 0; i < dropFields.Count(); ++i)
        names.append(dropFields.GetFieldName(i));
    RunDDLCommand(tddl_DropFields, tableName, nullptr, names);
}

// ---- Reading -----------------------------------------------------------------------------------

int32_t TWDOBASDatabase::ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable,
                                          TW_Borlex* destBlobCollection, int32_t recIDField,
                                          int32_t readColumns, TReadTableContentOptions options)
{
    using R = TReadTableContentOption;
    TWDO_DF_ReadCommandSet set;
    auto owned = std::make_unique<TWDO_DF_ReadCommand>();
    // The reference stays valid to the end of the function, because the set that owns the command
    // is a local declared before it.
    TWDO_DF_ReadCommand& command = *set.Add(std::move(owned));
    command.SQLCmd.SQLCmd = sqlCmd;
    // The table's present fields tell the command how the columns are to be read, so the structure
    // must be set up before the call unless the read expands it.
    destTable.TableStructure()->FieldDefs()->AssignToDFTabDef(command.TabDef);
    command.CommandOptions = options;
    command.RecIDField = recIDField;
    // When expanding, the number of columns is not known beforehand, so -1 replaces whatever count
    // the caller gave.
    command.ReadColumns = options.testFlag(R::rtcoo_ExpandStructure) ? -1 : readColumns;
    command.FBlobObjectColl = destBlobCollection;
    // Unless rows are to be appended, the command starts out with the table's present records. In
    // append mode it starts empty, so that TakeReadRows adds and counts only what was read.
    if (!options.testFlag(R::rtcoo_AppendData))
        destTable.TableData()->AssignDataToWDO(command.DataRecords);
    WDO_ReadCommandSet(set);
    return TakeReadRows(command, destTable, options);
}

int32_t TWDOBASDatabase::ReadTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                                          TReadTableContentOptions options)
{
    int32_t count = 0;
    // Runs the bound read inside WDO_RunReadOnly and carries the count out through the captured
    // variable. ReadBoundTableContent does not open such a run itself.
    WDO_RunReadOnly([&] { count = ReadBoundTableContent(statement, destTable, options); });
    return count;
}

int32_t TWDOBASDatabase::ReadTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                                          TW_Borlex* destBlobCollection, TReadTableContentOptions options)
{
    int32_t count = 0;
    WDO_RunReadOnly([&] { count = ReadBoundTableContent(statement, destTable, options, destBlobCollection); });
    return count;
}

int32_t TWDOBASDatabase::ReadBoundTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                                               TReadTableContentOptions options)
{
    return ReadBoundTableContent(statement, destTable, options, nullptr);
}

int32_t TWDOBASDatabase::ReadBoundTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                                               TReadTableContentOptions options, TW_Borlex* destBlobCollection)
{
    using R = TReadTableContentOption;
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = statement.Text;
    command.BoundValues = statement.Values();
    // The destination is only read up to the end of the run. If the read raises an exception, its
    // fields and records are still the old ones.
    destTable.TableStructure()->FieldDefs()->AssignToDFTabDef(command.TabDef);
    command.CommandOptions = options;
    command.RecIDField = -1;
    command.FBlobObjectColl = destBlobCollection;
    command.ReadColumns = options.testFlag(R::rtcoo_ExpandStructure)
                              ? -1
                              : static_cast<int32_t>(destTable.TableStructure()->FieldDefs()->Count());
    // The rows go straight into records, which join the table when the read is through.
    const bool countOnly = options.testFlag(R::rtcoo_CountRecordsOnly);
    // Created with the first row that is kept, so null afterwards means that there is nothing to
    // move into the table.
    std::unique_ptr<TWClass_TableData> rows;
    int32_t count = 0;
    command.ValueReader = [&](int32_t recID, const TWDO_ReadValue* values, int32_t columns) {
        // Counted before the early return, so a count-only read gives the number of rows without
        // building a record.
        ++count;
        if (countOnly)
            return;
        if (!rows)
            rows = TW_Borlex::CreateRoot<TWClass_TableData>();
        rows->AppendRecordFromReadValues(recID, values, columns, 0, 0);
    };
    WDO_ReadCommandSet(set);
    // The structure is expanded before the rows are moved in, so the table has its new fields when
    // the records arrive. This also happens for a count-only read.
    if (options.testFlag(R::rtcoo_ExpandStructure)) {
        destTable.TableStructure()->FieldDefs()->AppendFieldsFromDFTabDef(command.TabDef);
        destTable.TableStructure()->FieldDefs()->GetPhysDataTypesFromDFTabDef(command.TabDef);
    }
    if (!countOnly) {
        // Runs even when no row came back: without the append option, an empty result leaves the
        // table empty instead of keeping old records.
        if (!options.testFlag(R::rtcoo_AppendData))
            destTable.TableData()->ClearRecords();
        if (rows)
            destTable.TableData()->MoveCollectionItems(rows.get());
    }
    return count;
}

// Second half of the plain-text read: copies fields and rows from the finished command into the
// table and returns the number of records the command holds.
int32_t TWDOBASDatabase::TakeReadRows(TWDO_DF_ReadCommand& command, TWClass_Table& destTable,
                                      TReadTableContentOptions options)
{
    using R = TReadTableContentOption;
    const auto count = static_cast<int32_t>(command.DataRecords.Count());
    if (options.testFlag(R::rtcoo_ExpandStructure)) {
        destTable.TableStructure()->FieldDefs()->AppendFieldsFromDFTabDef(command.TabDef);
        destTable.TableStructure()->FieldDefs()->GetPhysDataTypesFromDFTabDef(command.TabDef);
    }
    // For a count-only read the table's own records stay as they are. Otherwise the append option
    // decides whether the rows are added to them or take their place.
    if (!options.testFlag(R::rtcoo_CountRecordsOnly))
        destTable.TableData()->AssignDataFromWDO(command.DataRecords, options.testFlag(R::rtcoo_AppendData));
    return count;
}

int32_t TWDOBASDatabase::ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable,
                                          int32_t readColumns, TReadTableContentOptions options)
{
    return ReadTableContent(sqlCmd, destTable, nullptr, -1, readColumns, options);
}

// Reads as many columns as the table has fields: a table with 3 fields asks for the first 3
// columns of the query.
int32_t TWDOBASDatabase::ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable,
                                          TReadTableContentOptions options)
{
    return ReadTableContent(sqlCmd, destTable,
                            static_cast<int32_t>(destTable.TableStructure()->FieldDefs()->Count()), options);
}

int32_t TWDOBASDatabase::ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable,
                                          TW_Borlex* destBlobCollection, TReadTableContentOptions options)
{
    return ReadTableContent(sqlCmd, destTable, destBlobCollection, -1,
                            static_cast<int32_t>(destTable.TableStructure()->FieldDefs()->Count()), options);
}

int32_t TWDOBASDatabase::ReadFullTableContent(const QString& tableName, TWClass_Table& destTable,
                                              TReadTableContentOptions options, const QString& where)
{
    QString sql = u"SELECT * FROM "_s + WDO_SQLTableName(tableName);
    // The condition is given without the word WHERE; an empty one reads the whole table.
    if (!where.isEmpty())
        sql += u" WHERE "_s + where;
    return ReadTableContent(sql, destTable, options);
}

int32_t TWDOBASDatabase::ReadUnstructuredTableData(const QString& tabName, const QString& fields,
                                                   const QString& where, const QString& orderBy,
                                                   bool distinct, TWClass_Table& destTable,
                                                   TReadTableContentOptions options)
{
    return ReadUnstructuredTableData(WDO_CreateSimpleSelect(tabName, distinct, fields, where, orderBy),
                                     destTable, options);
}

int32_t TWDOBASDatabase::ReadUnstructuredTableData(const QString& sql, TWClass_Table& destTable,
                                                   TReadTableContentOptions options)
{
    // The expand option is added to whatever the caller passes, so the table may start without
    // fields and takes them from the query.
    return ReadTableContent(sql, destTable, options | TReadTableContentOption::rtcoo_ExpandStructure);
}

// Reads the first column of each row as text. With a null list the rows are only counted. The list
// is cleared before the read, so after a failed read it is empty, not unchanged; with clearList
// false the new values follow the old ones.
int32_t TWDOBASDatabase::ReadFieldValues(const QString& sqlCmd, QStringList* valueList, bool clearList)
{
    if (valueList && clearList)
        valueList->clear();
    auto table = TWDOBASDatabaseDetail::ValueTable();
    const TReadTableContentOptions options =
        valueList ? TReadTableContentOptions()
                  : TReadTableContentOptions(TReadTableContentOption::rtcoo_CountRecordsOnly);
    const int32_t count = ReadTableContent(sqlCmd, *table, options);
    if (count > 0 && valueList) {
        const TWClass_TableData* data = table->TableData();
        for (qsizetype i = 0; i < data->Count(); ++i)
            valueList->append(data->Record(i)->GetValue(0));
    }
    return count;
}

// Collects the values as keys. Blanks are trimmed, and empty or repeated values are skipped, yet
// the return value counts the rows read: "A", " A " and "" return 3 but give the single key "A".
int32_t TWDOBASDatabase::ReadFieldValuesDic(const QString& sqlCmd, QHash<QString, uint8_t>* valueList,
                                            bool clearList)
{
    if (valueList && clearList)
        valueList->clear();
    QStringList values;
    const int32_t count = ReadFieldValues(sqlCmd, valueList ? &values : nullptr, true);
    if (valueList) {
        for (const QString& value : values) {
            const QString trimmed = Ext_TrimBlanks(value);
            // The check keeps the number stored under an existing key, which inserting again would
            // reset to 0.
            if (!trimmed.isEmpty() && !valueList->contains(trimmed))
                valueList->insert(trimmed, 0);
        }
    }
    return count;
}

int32_t TWDOBASDatabase::ReadFieldValues(const QString& var, bool distinct, QStringList* valueList,
                                         bool clearList)
{
    QString table;
    QString field;
    TWDOBASDatabaseDetail::SplitVar(var, table, field);
    // Reads without a condition and in field order. For ORDERS.ID the table is ORDERS and the
    // field ID.
    return ReadFieldValues(table, field, QString(), distinct, valueList, true, clearList);
}

int32_t TWDOBASDatabase::ReadFieldValuesDic(const QString& var, bool distinct,
                                            QHash<QString, uint8_t>* valueList, bool clearList)
{
    QString table;
    QString field;
    TWDOBASDatabaseDetail::SplitVar(var, table, field);
    return ReadFieldValuesDic(table, field, QString(), distinct, valueList, true, clearList);
}

int32_t TWDOBASDatabase::ReadFieldValues(const QString& tabName, const QString& fldName, const QString& where,
                                         bool distinct, QStringList* valueList, bool order, bool clearList)
{
    // Prepared once because the same text serves as the selected column and as the sort order; a
    // DISTINCT query can then be sorted by a column it selects.
    const QString field = WDO_SQLName(fldName);
    return ReadFieldValues(WDO_CreateSimpleSelect(tabName, distinct, field, where, order ? field : QString()),
                           valueList, clearList);
}

int32_t TWDOBASDatabase::ReadFieldValuesDic(const QString& tabName, const QString& fldName,
                                            const QString& where, bool distinct,
                                            QHash<QString, uint8_t>* valueList, bool order, bool clearList)
{
    const QString field = WDO_SQLName(fldName);
    return ReadFieldValuesDic(
        WDO_CreateSimpleSelect(tabName, distinct, field, where, order ? field : QString()), valueList,
        clearList);
}

int32_t TWDOBASDatabase::GetFieldValue(const QString& tabName, const QString& fldName, const QString& where,
                                       QString& fieldValue)
{
    QStringList values;
    // Distinct and sorted, so the count is the number of different values and the first entry is
    // the lowest in database order: for 3, 3 and 5 fieldValue becomes 3 and the result is 2.
    // Without a row fieldValue keeps what the caller put in, so the count must be checked.
    const int32_t count = ReadFieldValues(tabName, fldName, where, true, &values, true, true);
    if (count > 0)
        fieldValue = values.value(0);
    return count;
}

int32_t TWDOBASDatabase::GetDistinctRecordCount(const QString& tabName, const QString& fldName,
                                                const QString& where)
{
    // The null list makes this a pure count of the distinct rows. The table prefix is added here,
    // while GetRecordCount uses the name as given.
    return ReadFieldValues(WDO_GetPrefixTabName(tabName), fldName, where, true, nullptr, true, true);
}

int32_t TWDOBASDatabase::GetRecordCount(const QString& tableName, const QString& fieldName,
                                        const QString& where, TWDO_Distinct distinct)
{
    QStringList values;
    // COUNT of a field leaves out rows in which that field is NULL, so the choice of field affects
    // the result.
    const QString fields = u"COUNT("_s + WDO_SQLName(fieldName) + u") AS VCNT"_s;
    ReadFieldValues(WDO_CreateSimpleSelect(tableName, distinct == wod_distinct, fields, where, QString()),
                    &values, true);
    return values.isEmpty() ? 0 : Ext_StrToIntOrZero(values.first());
}

int32_t TWDOBASDatabase::GetValueListUserSQL(const QString& sql, QStringList& valueList)
{
    return ReadFieldValues(sql, &valueList, true);
}

QString TWDOBASDatabase::GetFieldValueUserSQL(const QString& sql)
{
    QStringList values;
    GetValueListUserSQL(sql, values);
    // Gives the first value, or an empty string when the query has no row; the two cases of no row
    // and an empty value look the same to the caller.
    return values.value(0);
}

// Gives the highest ID in use plus one, and stores it in lastID as well. On entry lastID matters
// only when MAX cannot be read or gives no row. The number is not reserved: until a row with it is
// written, the MAX query yields the same one again.
int32_t TWDOBASDatabase::GetFreeID(const QString& tabName, const QString& fieldName,
                                   const QString& extClausel, int32_t& lastID)
{
    const QString field = WDO_SQLName(fieldName);
    QStringList values;
    try {
        ReadFieldValues(
            WDO_CreateSimpleSelect(tabName, false, u"MAX("_s + field + u") AS VCNT"_s, extClausel, QString()),
            &values, true);
    } catch (const std::exception&) {
        // Second way when the MAX query raises an exception: reads the IDs above lastID
        // themselves. With the condition TYP=1 and lastID 40 it asks for TYP=1 AND (ID > 40),
        // sorted by ID.
        const QString condition = (extClausel.isEmpty() ? QString() : extClausel + u" AND "_s) + u" ("_s +
                                  field + u" > "_s + QString::number(lastID) + u')';
        ReadFieldValues(WDO_CreateSimpleSelect(tabName, false, field, condition, field), &values, true);
    }
    // The MAX query gives one value and the second query an ascending list, so the last entry is
    // the highest either way. If it is 41, the result is 42; with no entry it is lastID + 1, and
    // text that is no number counts as 0, which gives 1.
    const int32_t highest = values.isEmpty() ? lastID : Ext_StrToIntOrZero(values.last());
    lastID = highest + 1;
    return lastID;
}

// The counterpart of ReadFieldValues for statements with bound values. The rows go straight into
// the string list, without a table in between.
QStringList TWDOBASDatabase::ReadBoundFieldValues(const TWDO_SQLStatement& statement)
{
    // The columns of the value table ReadFieldValues reads into, taken once.
    static const std::unique_ptr<const TWDO_DF_TabDef> valueColumns = [] {
        // Runs on the first call only; later calls copy the finished column description into their
        // command and need not build a table for it.
        auto columns = std::make_unique<TWDO_DF_TabDef>();
        TWDOBASDatabaseDetail::ValueTable()->TableStructure()->FieldDefs()->AssignToDFTabDef(*columns);
        return columns;
    }();
    TWDO_DF_ReadCommandSet set;
    TWDO_DF_ReadCommand& command = *set.Add(std::make_unique<TWDO_DF_ReadCommand>());
    command.SQLCmd.SQLCmd = statement.Text;
    command.BoundValues = statement.Values();
    command.TabDef.Assign(*valueColumns);
    command.RecIDField = -1;
    command.ReadColumns = static_cast<int32_t>(command.TabDef.Count());
    QStringList values;
    command.ValueReader = [&values](int32_t, const TWDO_ReadValue* row, int32_t count) {
        // Adds one entry per row even when the row has no column, so the length of the list equals
        // the number of rows.
        values.append(count > 0 ? row[0].ToString() : QString());
    };
    WDO_ReadCommandSet(set);
    return values;
}

// Works like the version with a text condition, but keeps the values of the condition bound in
// both queries.
int32_t TWDOBASDatabase::GetFreeID(const QString& tabName, const QString& fieldName,
                                   const TWDO_SQLStatement& where, int32_t& lastID)
{
    const QString field = WDO_SQLName(fieldName);
    QStringList values;
    try {
        values = ReadBoundFieldValues(TWDO_SQLStatement(
            WDO_CreateSimpleSelect(tabName, false, u"MAX("_s + field + u") AS VCNT"_s, where.Text, QString()),
            where.Values()));
    } catch (const std::exception&) {
        // lastID is written into the text as a number and adds no placeholder, so the bound values
        // of the condition still fit the longer statement.
        const QString condition = (where.Text.isEmpty() ? QString() : where.Text + u" AND "_s) + u" ("_s +
                                  field + u" > "_s + QString::number(lastID) + u')';
        values = ReadBoundFieldValues(TWDO_SQLStatement(
            WDO_CreateSimpleSelect(tabName, false, field, condition, field), where.Values()));
    }
    const int32_t highest = values.isEmpty() ? lastID : Ext_StrToIntOrZero(values.last());
    lastID = highest + 1;
    return lastID;
}

int32_t TWDOBASDatabase::GetFreeID(const QString& tabName, const QString& fieldName)
{
    // Looks at the whole table and starts from 0, so the first ID is 1 when no row gives a higher
    // one.
    int32_t lastID = 0;
    return GetFreeID(tabName, fieldName, QString(), lastID);
}

// ---- Writing -----------------------------------------------------------------------------------

void TWDOBASDatabase::InsertTableData(const QString& tabName, const TWClass_Table& sourceTable,
                                      bool withFieldList)
{
    const TWClass_FieldDefs* fields = sourceTable.TableStructure()->FieldDefs();
    QStringList names;
    QStringList placeholders;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        names.append(WDO_QuoteName(fields->GetFieldName(i)));
        // The number in the placeholder is the field's index, the same order in which the
        // definitions and records are attached below. Three fields A, B and C give (A,B,C) and
        // (:P0,:P1,:P2).
        placeholders.append(u":P"_s + QString::number(i));
    }
    QString first = u"INSERT INTO "_s + WDO_SQLTableName(tabName);
    // Without the field list the values go to the table's columns by position, so the source
    // fields must then match them in number and order.
    if (withFieldList)
        first += u" ("_s + names.join(u',') + u')';
    TWDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = first + u"\n VALUES ("_s + placeholders.join(u',') + u')';
    fields->AssignToDFTabDef(command->TabDef);
    // All records go along with a single command, so the statement text is built once however many
    // rows there are.
    sourceTable.TableData()->AssignDataToWDO(command->DataRecords);
    set.Add(std::move(command));
    WDO_ExecuteCommandSet(set);
}

// The statement comes from the caller; the table's fields and records are attached as in
// InsertTableData to supply the values for its placeholders.
void TWDOBASDatabase::UpdateTableData(const QString& sql, const TWClass_Table& table)
{
    TWDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = sql;
    table.TableStructure()->FieldDefs()->AssignToDFTabDef(command->TabDef);
    table.TableData()->AssignDataToWDO(command->DataRecords);
    set.Add(std::move(command));
    WDO_ExecuteCommandSet(set);
}

void TWDOBASDatabase::DeleteTableData(const QString& tabName, const QString& clausel)
{
    QString sql = u"DELETE FROM "_s + WDO_SQLTableName(tabName);
    // An empty condition leaves out the WHERE and deletes every row of the table.
    if (!clausel.isEmpty())
        sql += u"  WHERE "_s + clausel;
    ExecuteSQL(sql);
}

// Only adds the deletion to the caller's set, to run together with its other commands. Unlike in
// DeleteTableData, WHERE is written in every case, so the condition must not be empty.
void TWDOBASDatabase::DeleteTableData4ECS(const QString& tabName, const QString& clausel,
                                          TWDO_DF_ExecuteCommandSet& executeCommandSet)
{
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = u"DELETE FROM "_s + WDO_SQLTableName(tabName) + u" WHERE "_s + clausel;
    executeCommandSet.Add(std::move(command));
}

// For statements that need no values: the command has neither field definitions nor records, so
// the text must not contain placeholders.
void TWDOBASDatabase::ExecuteSQL(const QString& sql)
{
    TWDO_DF_ExecuteCommandSet set;
    auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
    command->SQLCmd.SQLCmd = sql;
    set.Add(std::move(command));
    WDO_ExecuteCommandSet(set);
}

// Builds the statement for one record, found by its ID field, and adds it to the set without
// running it. Normally this is one command; a split update adds two. The returned pointer is the
// last one added, so the first half of a split update can be reached only through the set.
TWDO_DF_ExecuteCommand* TWDOBASDatabase::IDCMD_RecordActionCommand(
    TExeCmdAction cmdAction, const TWClass_Record* record, TWDO_DF_ExecuteCommandSet& executeCommandSet,
    const QString& tableName, const QString& idFieldName, const TWClass_FieldDefs& fieldDefs,
    int32_t toFieldIndex, bool splitUpdate)
{
    // -1 stands for the last field; any other value is the index of the last field to write,
    // itself included.
    const int32_t last = toFieldIndex == -1 ? static_cast<int32_t>(fieldDefs.Count()) - 1 : toFieldIndex;
    QList<std::pair<int32_t, int32_t>> ranges;
    // A long update is divided so that its first statement sets at most 128 fields: with last =
    // 200 the ranges are 0 to 127 and 128 to 200. With last = 127 it stays whole. An insert is
    // never divided, since a second INSERT would create another row.
    if (cmdAction == tecmd_update && splitUpdate && last > 127)
        ranges = {{0, 127}, {128, last}};
    else
        ranges = {{0, last}};
    const QString table = WDO_SQLTableName(tableName);
    // The ID field must be among the definitions, because its index there is the number of the
    // placeholder. The index is looked up in the full list, so the condition also holds for a
    // range that does not contain the ID.
    const qsizetype idIndex = fieldDefs.FindFieldIndex(idFieldName);
    const QString idCondition = WDO_QuoteName(idFieldName) + u" = :P"_s + QString::number(idIndex);
    TWDO_DF_ExecuteCommand* lastCommand = nullptr;
    for (const auto& [from, to] : ranges) {
        QStringList names;
        QStringList values;
        QStringList assignments;
        // The second test stops at the end of the definitions when toFieldIndex is larger than the
        // last index.
        for (int32_t i = from; i <= to && i < fieldDefs.Count(); ++i) {
            const TWClass_FieldDef* field = fieldDefs.FieldDef(i);
            // Blob fields are left out of the statement but keep their index, so the numbers may
            // have gaps: with a blob at index 1 the placeholders are :P0, :P2 and so on.
            if (!field || field->FieldTypeType() == brlxft_Blob)
                continue;
            const QString name = WDO_QuoteName(field->Field_Name());
            const QString placeholder = u":P"_s + QString::number(i);
            names.append(name);
            values.append(placeholder);
            // The ID is what the update searches by, so it is not assigned. An insert still writes
            // it, since names and values above include it.
            if (!Ext_SameTextAZ(field->Field_Name(), idFieldName))
                assignments.append(name + u" = "_s + placeholder);
        }
        QString sql;
        switch (cmdAction) {
        case tecmd_insert:
            sql = u"INSERT INTO "_s + table + u" ("_s + names.join(u',') + u")\n VALUES ("_s +
                  values.join(u',') + u')';
            break;
        case tecmd_update:
            sql = u"UPDATE "_s + table + u"  SET "_s + assignments.join(u',') + u"\n WHERE "_s + idCondition;
            break;
        case tecmd_delete:
        case tecmd_select:
            sql = u"DELETE FROM "_s + table + u"  WHERE  "_s + idCondition;
            break;
        }
        auto command = std::make_unique<TWDO_DF_ExecuteCommand>();
        command->SQLCmd.SQLCmd = sql;
        // Each command gets all definitions and the whole record, even when its statement covers
        // only one range; otherwise the placeholder numbers would no longer match the field
        // indexes.
        fieldDefs.AssignToDFTabDef(command->TabDef);
        // A null record is allowed and gives a command without values.
        if (record)
            record->AssignToDFRecord(*command->AppendRecord());
        lastCommand = executeCommandSet.Add(std::move(command));
    }
    return lastCommand;
}

void TWDOBASDatabase::IDCMD_RecordActionExecute(TExeCmdAction cmdAction, const TWClass_Record* record,
                                                const QString& tableName, const QString& idFieldName,
                                                const TWClass_FieldDefs& fieldDefs, int32_t toFieldIndex,
                                                bool splitUpdate)
{
    // Both halves of a split update are in the same set and go to the database in one call.
    TWDO_DF_ExecuteCommandSet set;
    IDCMD_RecordActionCommand(cmdAction, record, set, tableName, idFieldName, fieldDefs, toFieldIndex,
                              splitUpdate);
    WDO_ExecuteCommandSet(set);
}

void TWDOBASDatabase::IDCMD_RecordActionExecuteLocTable(TExeCmdAction /*cmdAction*/,
                                                        const TWClass_Record& record,
                                                        const QString& tableName, const QString& idFieldName,
                                                        const TWClass_FieldDefs& fieldDefs,
                                                        int32_t /*toFieldIndex*/, bool /*splitUpdate*/)
{
    TWDO_DF_ExecuteCommandSet set;
    // Built as one undivided update over all fields, which matters here: the conditions below are
    // added to the returned command only, and the first half of a split update would go without
    // them.
    TWDO_DF_ExecuteCommand* command =
        IDCMD_RecordActionCommand(tecmd_update, &record, set, tableName, idFieldName, fieldDefs, -1, false);
    // Narrows the update further by those of the four fields that the definitions contain; missing
    // ones are skipped. The values come from the record itself, so a row is updated only if it
    // already has the same values in these fields.
    for (const char16_t* key : {u"LOCID", u"RECID", u"INVID", u"SNDID"}) {
        const QString name = QString::fromUtf16(key);
        const qsizetype index = fieldDefs.FindFieldIndex(name);
        if (index < 0)
            continue;
        const QString value = record.GetValue(index);
        // INVID is a text; the others are numbers and must read as such.
        const QString literal = name == u"INVID"_s ? WDO_FormatSQLParameter(value, brlxft_Text)
                                                   : WDO_FormatSQLParameter(value, brlxft_Long);
        // Appending works because the update text ends with its WHERE condition. With ID as the ID
        // field at index 0 and a LOCID of 7, the end reads WHERE ID = :P0 AND LOCID = 7, apart
        // from the quoting of names.
        command->SQLCmd.SQLCmd += u" AND "_s + WDO_QuoteName(name) + u" = "_s + literal;
    }
    WDO_ExecuteCommandSet(set);
}
