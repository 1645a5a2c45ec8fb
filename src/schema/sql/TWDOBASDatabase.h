#pragma once

#include "sql/TWDO_DF_DDLCommand.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/connection/TWDODatabase.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

class TW_Borlex;
class TWClass_FieldDef;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;
class TWDO_DF_DDLCommandSet;
class TWDO_DF_ExecuteCommand;
class TWDO_DF_ExecuteCommandSet;
class TWDO_SQLStatement;

// What a record action writes.
enum TExeCmdAction : uint8_t
{
    tecmd_insert,
    tecmd_update,
    tecmd_delete,
    tecmd_select,
};

enum TWDO_Distinct : uint8_t
{
    wod_distinct,
    wod_nodistinct,
};

// The table-level operations every upper layer uses: whether a table exists, creating, checking
// and dropping tables from field definitions, reading query results into record tables, writing
// records, reading field values and counts, the next free id and changing the fields of a table.
// Each builds one command set and runs it on this connection. Table names are used as given with
// the owner put in front (callers pass names that already carry the table-set prefix), except
// where a prefix is named.
class TWDOBASDatabase : public TWDODatabase
{
public:
    using TWDODatabase::TWDODatabase;

    // ---- Tables

    bool TableInDBExists(const QString& tabName);
    // Creates the table of the field definitions; their physical types and positions come back.
    void CreateTableInDB(TWClass_FieldDefs& tabDef, const QString& tabName);
    // Creates tabName + "_" and drops it again: a test whether the definitions make a table. An
    // unspecified driver failure gives false (raised with alwaysRaiseException); a syntax error
    // is raised with text 7986.
    bool CreateTestTableInDB(const TWClass_FieldDefs& fieldDefs, const QString& tabName,
                             bool alwaysRaiseException);
    // One DDL command; with ctopt_ExpandStructure the fields the check appended are added to
    // tabDef. combinationIndexDefs holds one index definition per line.
    void CheckTableInDB(const QString& tableName, TDDLAction ddlAction, TWClass_FieldDefs& tabDef,
                        TCheckTableOptions checkTableOptions, const QString& combinationIndexDefs);
    void DropTableInDB(const QString& tabName);
    // Appends a command (table name with the table-set prefix) to the caller's set; does not run it.
    TWDO_DF_DDLCommand* AddDDLCommand(TWDO_DF_DDLCommandSet& ddlCommandSet, TDDLAction ddlAction,
                                      const QString& tableName, const TWClass_TableStructure* tableStructure,
                                      TCheckTableOptions commandOptions,
                                      const TWClass_TableStructure* extTableStructure,
                                      const QString& combinationIndexDefs);
    // With checkExcelFormat each name loses enclosing quotes and everything from its first "$".
    void GetTableNames(QStringList& list, bool checkExcelFormat);
    void GetExcelTableNames(QStringList& list);
    void CreateTabStructureFromTable(const QString& tableName, TWClass_TableStructure& tabStructure);
    void PrepareDataTableStructure(const QString& tabName, TWClass_Table& destTable);
    void AlterTableAddField(const QString& tableName, const TWClass_FieldDefs& fields,
                            const QString& newField);
    void AlterTableModifyField(const QString& tableName, const TWClass_FieldDef& field);
    void AlterTableDropField(const QString& tableName, const QString& dropField);
    void AlterTableDropFields(const QString& tableName, const TWClass_FieldDefs& dropFields);

    // ---- Reading

    // The rows of the query into the table; the result is the number of rows read. Without
    // rtcoo_AppendData the table's records are the parameter sets of the query (none: one run)
    // and the rows replace them.
    int32_t ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable, TW_Borlex* destBlobCollection,
                             int32_t recIDField, int32_t readColumns, TReadTableContentOptions options);
    int32_t ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable, int32_t readColumns,
                             TReadTableContentOptions options);
    int32_t ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable,
                             TReadTableContentOptions options);
    int32_t ReadTableContent(const QString& sqlCmd, TWClass_Table& destTable, TW_Borlex* destBlobCollection,
                             TReadTableContentOptions options);
    // The statement with its bound values, run in the read-only scope (WDO_RunReadOnly): whatever
    // the text holds, it changes nothing. The table's records are replaced (appended with
    // rtcoo_AppendData), never read as parameter sets.
    int32_t ReadTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                             TReadTableContentOptions options);
    // The same outside the read-only scope, for statements the program builds to read: the prepared
    // statement of the text is kept for the next run with other values.
    int32_t ReadBoundTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                                  TReadTableContentOptions options);
    // The statement with its bound values in the read-only scope; each row's "EGISCLSDAT" column
    // goes to the blob collection as one geometry object (a row without one adds none).
    int32_t ReadTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                             TW_Borlex* destBlobCollection, TReadTableContentOptions options);
    int32_t ReadFullTableContent(const QString& tableName, TWClass_Table& destTable,
                                 TReadTableContentOptions options, const QString& where);
    int32_t ReadUnstructuredTableData(const QString& tabName, const QString& fields, const QString& where,
                                      const QString& orderBy, bool distinct, TWClass_Table& destTable,
                                      TReadTableContentOptions options);
    int32_t ReadUnstructuredTableData(const QString& sql, TWClass_Table& destTable,
                                      TReadTableContentOptions options);
    // The first value of every row (empty values kept); the list may be absent (count only).
    int32_t ReadFieldValues(const QString& sqlCmd, QStringList* valueList, bool clearList);
    // Each trimmed, non-empty value once.
    int32_t ReadFieldValuesDic(const QString& sqlCmd, QHash<QString, uint8_t>* valueList, bool clearList);
    // var is table + "." + field.
    int32_t ReadFieldValues(const QString& var, bool distinct, QStringList* valueList, bool clearList);
    int32_t ReadFieldValuesDic(const QString& var, bool distinct, QHash<QString, uint8_t>* valueList,
                               bool clearList);
    int32_t ReadFieldValues(const QString& tabName, const QString& fldName, const QString& where,
                            bool distinct, QStringList* valueList, bool order, bool clearList);
    int32_t ReadFieldValuesDic(const QString& tabName, const QString& fldName, const QString& where,
                               bool distinct, QHash<QString, uint8_t>* valueList, bool order, bool clearList);
    int32_t GetFieldValue(const QString& tabName, const QString& fldName, const QString& where,
                          QString& fieldValue);
    int32_t GetDistinctRecordCount(const QString& tabName, const QString& fldName, const QString& where);
    int32_t GetRecordCount(const QString& tableName, const QString& fieldName, const QString& where,
                           TWDO_Distinct distinct);
    int32_t GetValueListUserSQL(const QString& sql, QStringList& valueList);
    QString GetFieldValueUserSQL(const QString& sql);
    // The highest id + 1 (1 on an empty table); lastID becomes the result.
    int32_t GetFreeID(const QString& tabName, const QString& fieldName, const QString& extClausel,
                      int32_t& lastID);
    int32_t GetFreeID(const QString& tabName, const QString& fieldName);
    // The same with a bound condition, its statement kept prepared for the next call.
    int32_t GetFreeID(const QString& tabName, const QString& fieldName, const TWDO_SQLStatement& where,
                      int32_t& lastID);
    // The first column of the rows of a bound select, each as a text (empty for NULL), as
    // ReadFieldValues reads them.
    QStringList ReadBoundFieldValues(const TWDO_SQLStatement& statement);

    // ---- Writing

    void InsertTableData(const QString& tabName, const TWClass_Table& sourceTable, bool withFieldList);
    void UpdateTableData(const QString& sql, const TWClass_Table& table);
    void DeleteTableData(const QString& tabName, const QString& clausel);
    void DeleteTableData4ECS(const QString& tabName, const QString& clausel,
                             TWDO_DF_ExecuteCommandSet& executeCommandSet);
    void ExecuteSQL(const QString& sql);
    // Appends the command(s) of one record action (two updates for fields 0..127 and 128.. when
    // split) to the caller's set and returns the last.
    TWDO_DF_ExecuteCommand* IDCMD_RecordActionCommand(TExeCmdAction cmdAction, const TWClass_Record* record,
                                                      TWDO_DF_ExecuteCommandSet& executeCommandSet,
                                                      const QString& tableName, const QString& idFieldName,
                                                      const TWClass_FieldDefs& fieldDefs,
                                                      int32_t toFieldIndex, bool splitUpdate);
    void IDCMD_RecordActionExecute(TExeCmdAction cmdAction, const TWClass_Record* record,
                                   const QString& tableName, const QString& idFieldName,
                                   const TWClass_FieldDefs& fieldDefs, int32_t toFieldIndex,
                                   bool splitUpdate);
    // The update of all fields, its WHERE narrowed by the record's LOCID, RECID, INVID and SNDID.
    void IDCMD_RecordActionExecuteLocTable(TExeCmdAction cmdAction, const TWClass_Record& record,
                                           const QString& tableName, const QString& idFieldName,
                                           const TWClass_FieldDefs& fieldDefs, int32_t toFieldIndex,
                                           bool splitUpdate);

private:
    int32_t ReadBoundTableContent(const TWDO_SQLStatement& statement, TWClass_Table& destTable,
                                  TReadTableContentOptions options, TW_Borlex* destBlobCollection);
    // The rows and (with rtcoo_ExpandStructure) the columns of a run command into the table.
    int32_t TakeReadRows(TWDO_DF_ReadCommand& command, TWClass_Table& destTable,
                         TReadTableContentOptions options);
    void RunDDLCommand(TDDLAction action, const QString& tableName, const TWClass_FieldDefs* fieldDefs,
                       const QStringList& fieldList);
};
