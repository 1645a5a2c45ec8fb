// The DDL command sets of the connection: whether tables exist, checking, creating and dropping
// them, dropping, adding and changing fields.

#include "sql/connection/TWDODatabase.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "sql/TWDO_DF_DDLCommandSet.h"
#include "sql/TW_DatabaseTrace.h"
#include "sql/connection/TWDOQtConnection.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace TWDODatabaseDDLDetail {

[[noreturn]] void RaiseTag(const char16_t* tag)
{
    throw EBorlexError::CreateStr(QString::fromUtf16(tag));
}

} // namespace TWDODatabaseDDLDetail

void TWDODatabase::WDO_DDLCommandSet(TWDO_DF_DDLCommandSet& ddlCommandSet, const QStringList& fieldList)
{
    const TCommandSetFrame frame(*this, u"DDLCMDSET:"_s);
    if (FDatabaseType != REM_DataBase) {
        // Sets that only look at tables keep the prepared statements and probes: a check that has
        // to create a table or add fields forgets them when it runs its statements.
        for (const TWDO_DF_DDLCommand* command : ddlCommandSet.CommandSet) {
            if (command->DDLAction != tddl_Exists && command->DDLAction != tddl_Check &&
                command->DDLAction != tddl_CheckOrCreate) {
                ForgetPreparedStatements();
                break;
            }
        }
        for (TWDO_DF_DDLCommand* command : ddlCommandSet.CommandSet) {
            try {
                DDLCommand(*command, fieldList);
            } catch (const std::exception&) {
                if (command->CommandOptions.testFlag(TCheckTableOption::ctopt_RaiseException))
                    throw;
            }
        }
    }
    frame.End();
}

void TWDODatabase::DDLCommand(TWDO_DF_DDLCommand& command, const QStringList& fieldList)
{
    using TWDODatabaseDDLDetail::RaiseTag;
    const bool connected = FDatabaseType == ADO_DataBase || FDatabaseType == FDC_DataBase;
    const auto require = [&](const char16_t* tag) {
        if (!connected)
            RaiseTag(tag);
    };
    const auto check = [&] {
        require(u"IWDO3");
        CheckTable(command);
        if (command.CommandOptions.testFlag(TCheckTableOption::ctopt_AppendExtendedFields))
            AppendExtendedFields(command);
        command.TabExists = true;
        command.StrCheckOK = true;
    };
    const auto create = [&] {
        require(u"IWDO2");
        CreateTable(command);
        command.TabExists = true;
        CheckTable(command);
        command.StrCheckOK = true;
    };
    switch (command.DDLAction) {
    case tddl_Exists:
        require(u"IWDO1");
        command.TabExists = TableExists(command.TableName);
        break;
    case tddl_Check:
        check();
        break;
    case tddl_CheckOrCreate:
        require(u"IWDO1");
        if (TableExists(command.TableName))
            check();
        else
            create();
        break;
    case tddl_Create:
        create();
        break;
    case tddl_Delete:
        require(u"IWDO5");
        DropTable(command.TableName);
        break;
    case tddl_DropFields:
        require(u"IWDO6");
        DropFields(command.TableName, fieldList);
        break;
    case tddl_AddField:
        require(u"IWDO7");
        AlterField(command.TableName, *command.TabDef.At(0), false);
        break;
    case tddl_ModifyField:
        require(u"IWDO8");
        AlterField(command.TableName, *command.TabDef.At(0), true);
        break;
    case tddl_unknown:
        break;
    }
}

QString TWDODatabase::ProbeSource() const
{
    if (!FOpenParams)
        return QString();
    const TWDOConnectionParams& params = *FOpenParams;
    return params.QtDriver + u'\n' + params.DatabaseName + u'\n' + params.HostName + u'\n' +
           QString::number(params.Port) + u'\n' + params.UserName + u'\n' + params.ConnectOptions;
}

void TWDODatabase::WDO_RunWithTableProbesKept(const std::function<void()>& work)
{
    if (FProbeKeepDepth == 0) {
        FProbedColumns.clear();
        FProbeRunForgot = false;
        FProbeRunMark = FIsOpen && FConnection && FConnection->OwnedByCurrentThread() ? FConnection->SchemaMark()
                                                                                       : QString();
        if (!FProbeRunMark.isEmpty() && FProbeRunMark == FKeptProbeMark && ProbeSource() == FKeptProbeSource)
            FProbedColumns = FKeptProbes;
        FKeptProbes.clear();
        FKeptProbeMark.clear();
        FKeptProbeSource.clear();
    }
    ++FProbeKeepDepth;
    try {
        work();
    } catch (...) {
        if (--FProbeKeepDepth == 0)
            FProbedColumns.clear();
        throw;
    }
    if (--FProbeKeepDepth == 0) {
        // Only a run that forgot nothing knows its probes match the mark read at its start.
        if (!FProbeRunMark.isEmpty() && !FProbeRunForgot && FIsOpen) {
            FKeptProbes = std::move(FProbedColumns);
            FKeptProbeMark = FProbeRunMark;
            FKeptProbeSource = ProbeSource();
        }
        FProbedColumns.clear();
    }
}

bool TWDODatabase::ProbeColumns(const QString& tableName, const QString& statement,
                                QList<TWDOColumnInfo>& columns, QSqlError& error)
{
    const QString key = WDO_SQLTableName(tableName);
    if (FProbeKeepDepth > 0) {
        if (const auto kept = FProbedColumns.constFind(key); kept != FProbedColumns.cend()) {
            columns = *kept;
            return true;
        }
    }
    TWDOQtConnection& connection = Connection();
    DatabaseTraceStatement(statement);
    QSqlQuery query = connection.NewReadQuery(statement);
    if (!connection.Probe(query, statement)) {
        error = query.lastError();
        return false;
    }
    columns = connection.Columns(query);
    if (FProbeKeepDepth > 0)
        FProbedColumns.insert(key, columns);
    return true;
}

bool TWDODatabase::TableExists(const QString& tableName)
{
    TWDOQtConnection& connection = Connection();
    DatabaseTraceOperationStart(u"TABLEEXIST:"_s + WDO_GetOwnerTabName(tableName));
    const QString statement = u"SELECT * FROM "_s + WDO_SQLTableName(tableName) + u" WHERE 1=2"_s;
    QList<TWDOColumnInfo> columns;
    QSqlError failure;
    if (ProbeColumns(tableName, statement, columns, failure)) {
        DatabaseTraceOperationEnd(u"RESULT:TRUE"_s);
        return true;
    }
    const EBorlexError error = connection.DriverError(failure);
    // ADO reports a missing table (or an unspecified failure) as such; anything else is an error.
    if (FDatabaseType == ADO_DataBase && !error.HasADOError(u"80040E37"_s) &&
        !error.HasADOError(u"80004005"_s)) {
        DatabaseTraceException(error);
        throw error;
    }
    DatabaseTraceOperationEnd(u"RESULT:FALSE"_s);
    return false;
}

void TWDODatabase::CheckTable(TWDO_DF_DDLCommand& command)
{
    TWDOQtConnection& connection = Connection();
    DatabaseTraceOperationStart(u"CHECKTABLE:"_s + command.TableName);
    // No row is wanted, only the columns. PostgreSQL refuses to compare a column with a value of
    // another type, so there the condition names no column.
    QString condition = u"1=2"_s;
    if (command.TabDef.Count() > 0 && FProviderType != ProviderType_PostGre) {
        const TWDO_DF_FldEntry& first = *command.TabDef.At(0);
        const QString name = WDO_QuoteName(first.FldName);
        if (first.FldType == brlxft_Text || first.FldType == brlxft_Memo)
            condition = name + u"=''"_s;
        else if (IsNumericFieldType(first.FldType))
            condition = name + u"=0"_s;
        else
            condition = name + u" is null"_s;
    }
    const QString statement =
        u"SELECT * FROM "_s + WDO_SQLTableName(command.TableName) + u"  WHERE "_s + condition;
    QList<TWDOColumnInfo> columns;
    QSqlError failure;
    try {
        if (!ProbeColumns(command.TableName, statement, columns, failure))
            connection.RaiseDriverError(failure);
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        throw;
    }
    try {
        WDO_CompareStructure(command.TabDef, &command.TabDefExt, columns, command.CommandOptions);
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        RaiseChainedErrorRes(e, 2, 1892, -1, {command.TableName});
    }
    DatabaseTraceOperationEnd();
}

void TWDODatabase::AppendExtendedFields(TWDO_DF_DDLCommand& command)
{
    bool added = false;
    for (const TWDO_DF_FldEntry* entry : command.TabDefExt) {
        if (command.TabDef.FindField(entry->FldName))
            continue;
        try {
            AlterField(command.TableName, *entry, false);
            added = true;
        } catch (const std::exception&) {
            break;
        }
    }
    if (added)
        CheckTable(command);
}

void TWDODatabase::ExecStatements(const QStringList& statements) const
{
    TWDOQtConnection& connection = Connection();
    ForgetPreparedStatements();
    for (const QString& statement : statements) {
        DatabaseTraceStatement(statement);
        connection.Exec(statement);
    }
}

void TWDODatabase::CreateTable(TWDO_DF_DDLCommand& command)
{
    const QString ownerTable = WDO_GetOwnerTabName(command.TableName);
    DatabaseTraceOperationStart(u"CREATETABLE:"_s + ownerTable);
    try {
        TWDO_DF_TabDef definition;
        definition.Assign(command.TabDef);
        if (command.CommandOptions.testFlag(TCheckTableOption::ctopt_AppendExtendedFields)) {
            for (const TWDO_DF_FldEntry* entry : command.TabDefExt)
                definition.Insert(std::make_unique<TWDO_DF_FldEntry>(*entry));
        }
        ExecStatements(WDO_SQLCreateTable(command.TableName, definition, command.CombinationIndexDefs));
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        RaiseChainedErrorRes(e, 2, 1884, -1, {ownerTable, FDatabaseName});
    }
    DatabaseTraceOperationEnd();
}

void TWDODatabase::DropTable(const QString& tableName)
{
    const QString ownerTable = WDO_GetOwnerTabName(tableName);
    DatabaseTraceOperationStart(u"DROPTABLE:"_s + ownerTable);
    try {
        ExecStatements({WDO_SQLDropTable(tableName)});
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        RaiseChainedErrorRes(e, 2, 1924, -1, {ownerTable, FDatabaseName});
    }
    DatabaseTraceOperationEnd();
}

void TWDODatabase::DropFields(const QString& tableName, const QStringList& fieldList)
{
    const QString ownerTable = WDO_GetOwnerTabName(tableName);
    DatabaseTraceOperationStart(u"DROPFIELDS"_s, ownerTable);
    try {
        // SQLite drops one column per statement: all of them or none.
        const QStringList statements = WDO_SQLDropFields(tableName, fieldList);
        Connection().RunInTransaction([&] { ExecStatements(statements); });
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        RaiseChainedErrorRes(e, 2, 5181, -1, {ownerTable});
    }
    DatabaseTraceOperationEnd();
}

void TWDODatabase::AlterField(const QString& tableName, const TWDO_DF_FldEntry& entry, bool modify)
{
    const QString ownerTable = WDO_GetOwnerTabName(tableName);
    DatabaseTraceOperationStart(u"ALTERTABLE:"_s + ownerTable);
    try {
        if (!modify)
            ExecStatements({WDO_SQLAddField(tableName, entry)});
        else if (FProviderType == ProviderType_SQLite)
            RebuildSQLiteTable(tableName, entry);
        else
            ExecStatements({WDO_SQLModifyField(tableName, entry)});
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        RaiseChainedErrorRes(e, 2, modify ? 5251 : 5164, -1, {entry.FldName, ownerTable});
    }
    DatabaseTraceOperationEnd();
}

void TWDODatabase::RebuildSQLiteTable(const QString& tableName, const TWDO_DF_FldEntry& entry)
{
    // SQLite cannot change a column: the table is built anew with the new type, its rows copied,
    // the old one dropped and the new one renamed, all in one transaction; its indexes are made
    // again.
    TWDOQtConnection& connection = Connection();
    const QString table = WDO_SQLTableName(tableName);
    QSqlQuery info = connection.NewQuery();
    if (!info.exec(u"PRAGMA table_info("_s + table + u')'))
        connection.RaiseDriverError(info.lastError());
    QStringList columns;
    QStringList names;
    bool found = false;
    while (info.next()) {
        const QString name = info.value(1).toString();
        QString type = info.value(2).toString();
        if (name.compare(entry.FldName, Qt::CaseInsensitive) == 0) {
            type = WDO_FieldTypeText(entry);
            found = true;
        }
        names.append(WDO_QuoteName(name));
        columns.append(WDO_QuoteName(name) + u' ' + type);
    }
    if (!found)
        throw EBorlexError::CreateResFmt(1888, {0, entry.FldName, QString()});
    QSqlQuery indexQuery = connection.NewQuery();
    indexQuery.prepare(u"SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                       "AND tbl_name = :T COLLATE NOCASE"_s);
    indexQuery.bindValue(u":T"_s, WDO_GetOwnerTabName(tableName));
    if (!indexQuery.exec())
        connection.RaiseDriverError(indexQuery.lastError());
    QStringList indexes;
    while (indexQuery.next())
        indexes.append(indexQuery.value(0).toString());
    const QString rebuilt = WDO_SQLTableName(tableName + u"_BORLEX_REBUILD"_s);
    const QString list = names.join(u", "_s);
    connection.RunInTransaction([&] {
        ExecStatements(
            {u"CREATE TABLE "_s + rebuilt + u" ("_s + columns.join(u", "_s) + u')',
             u"INSERT INTO "_s + rebuilt + u" ("_s + list + u") SELECT "_s + list + u" FROM "_s + table,
             u"DROP TABLE "_s + table,
             u"ALTER TABLE "_s + rebuilt + u" RENAME TO "_s + WDO_QuoteName(tableName)});
        ExecStatements(indexes);
    });
}

// ---- Indexes -----------------------------------------------------------------------------------

bool TWDODatabase::WDO_IndexExists(const QString& tabName, const QString& indexName)
{
    TWDOQtConnection& connection = Connection();
    // The catalogs name the table without its owner, in the case the program gave it.
    QString table = WDO_GetOwnerTabName(tabName);
    table = table.mid(table.lastIndexOf(u'.') + 1);
    QString index = indexName;
    QString statement;
    switch (FProviderType) {
    case ProviderType_SQLite:
        statement = u"SELECT 1 FROM sqlite_master WHERE type = 'index' AND tbl_name = :T COLLATE NOCASE "
                    "AND name = :I COLLATE NOCASE"_s;
        break;
    case ProviderType_PostGre:
        // The program's names are lower case there, and the server keeps 63 bytes of a name.
        table = table.toLower();
        index = QString::fromUtf8(index.toLower().toUtf8().left(63));
        statement = u"SELECT 1 FROM pg_indexes WHERE tablename = :T AND indexname = :I"_s;
        break;
    case ProviderType_MySQL:
        statement = u"SELECT 1 FROM information_schema.statistics WHERE table_schema = DATABASE() "
                    "AND table_name = :T AND index_name = :I"_s;
        break;
    case ProviderType_MSSQLServer:
        statement = u"SELECT 1 FROM sys.indexes WHERE object_id = OBJECT_ID(:T) AND name = :I"_s;
        break;
    case ProviderType_Oracle:
        statement = u"SELECT 1 FROM user_indexes WHERE table_name = :T AND index_name = :I"_s;
        break;
    default:
        return true;
    }
    DatabaseTraceOperationStart(u"INDEXEXIST:"_s + indexName);
    QSqlQuery query = connection.NewQuery();
    bool found = false;
    if (query.prepare(statement)) {
        query.bindValue(u":T"_s, table);
        query.bindValue(u":I"_s, index);
        if (!query.exec()) {
            const EBorlexError error = connection.DriverError(query.lastError());
            DatabaseTraceException(error);
            throw error;
        }
        found = query.next();
    }
    DatabaseTraceOperationEnd(found ? u"RESULT:TRUE"_s : u"RESULT:FALSE"_s);
    return found;
}

void TWDODatabase::WDO_CreateIndex(const QString& tabName, const QString& indexName, const QString& columns)
{
    const QString ownerTable = WDO_GetOwnerTabName(tabName);
    DatabaseTraceOperationStart(u"CREATEINDEX:"_s + ownerTable);
    QStringList names;
    for (const QString& name : columns.split(u','))
        names.append(WDO_SQLName(Ext_TrimBlanks(name)));
    const QString statement = u"CREATE INDEX "_s + WDO_QuoteName(indexName) + u" ON "_s +
                              WDO_SQLTableName(tabName) + u" ("_s + names.join(u',') + u')';
    DatabaseTraceStatement(statement);
    try {
        // Within a transaction a refused index must not end it (a savepoint on PostgreSQL).
        TWDOQtConnection& connection = Connection();
        QSqlQuery query = connection.NewQuery();
        if (!connection.Probe(query, statement))
            connection.RaiseDriverError(query.lastError());
    } catch (const std::exception& e) {
        DatabaseTraceException(e);
        throw;
    }
    DatabaseTraceOperationEnd();
}
