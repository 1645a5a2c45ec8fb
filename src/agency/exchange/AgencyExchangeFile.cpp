/*
 * Opens one delivered database file and gives the caller an open connection together with its
 * table names, or raises. The suffix of the file name picks the driver, the connection is opened,
 * an SQLite file is probed once, and the tables are listed last. All of this stands in one try
 * block, so a failure at any of these points takes the same way out through the chained error.
 */
#include "agency/exchange/AgencyExchangeFile.h"

#include "foundation/errors/EBorlexError.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Table.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

std::unique_ptr<TWDOBASDatabase> Agency_OpenExchangeFile(const QString& fileName, const QString& odbcConnection,
                                                         const QString& connectionName, QStringList& tableNames)
{
    // Cleared before anything can fail, so that a failed open does not leave the names of an
    // earlier file in the caller's list.
    tableNames.clear();
    std::unique_ptr<TWDOBASDatabase> database;
    try {
        const QString suffix = QFileInfo(fileName).suffix();
        // Only the part after the last dot counts, in any case: "Stock.MDB" is taken as Access,
        // "stock.mdb.bak" as SQLite.
        const bool access = suffix.compare(u"mdb"_s, Qt::CaseInsensitive) == 0 ||
                            suffix.compare(u"accdb"_s, Qt::CaseInsensitive) == 0;
        // isFile is false for a directory too, so a folder is refused here before a driver sees
        // it.
        if (!QFileInfo(fileName).isFile())
            throw EBorlexError::CreateResFmt(3692, {fileName});
        if (access) {
            database = std::make_unique<TWDOBASDatabase>(ADO_DataBase, connectionName);
            if (odbcConnection.isEmpty())
                database->WDO_OpenMSAccessDataBase(fileName);
            else
                database->WDO_OpenConnection(
                    u"Provider=MSDASQL;"_s + QString(odbcConnection).replace(u"%1"_s, WDO_ODBCValue(fileName)),
                    QString(), true);
        } else {
            database = std::make_unique<TWDOBASDatabase>(FDC_DataBase, connectionName);
            database->WDO_OpenConnection(u"DriverID=SQLite;ReadOnly=True;Database="_s + fileName, QString(), true);
            // The driver lists no tables of a file that is no database instead of failing: the
            // catalogue is read once so that its error is the one reported.
            auto probe = TW_Borlex::CreateRoot<TWClass_Table>();
            // The condition 1=0 yields no rows, so the probe stays cheap however many tables the
            // file holds.
            database->ReadUnstructuredTableData(u"SELECT name FROM sqlite_master WHERE 1=0"_s, *probe,
                                                TReadTableContentOption::rtcoo_ExpandStructure);
        }
        database->GetTableNames(tableNames, false);
    } catch (const std::exception& e) {
        // The connection is released before the chained error is raised. The caught exception is
        // not part of it and stays valid until the handler ends.
        database.reset();
        RaiseChainedErrorRes(e, 2, 1044, -1, {fileName});
    }
    return database;
}
