/*
 * Reads Access tables over a database connection that lives for one call: TableNames and ReadTable
 * each open the file, query it and close it again. ReadTable first checks the table name and the
 * size, and only then fetches the rows into the caller's table.
 */
#include "import/sources/TImportAccessReader.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "import/sources/TImportSourceLimits.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/connection/TWDO_ConnectionString.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

TImportAccessReader::TImportAccessReader(const QString& fileName, const QString& odbcConnection)
    : FFileName(fileName), FODBCConnection(odbcConnection)
{
}

TImportAccessReader::~TImportAccessReader() = default;

std::unique_ptr<TWDOBASDatabase> TImportAccessReader::Open() const
{
    // Checked first, so that a missing file is reported as such and not as an error of the driver.
    if (!QFileInfo(FFileName).isFile())
        throw EBorlexError::CreateResFmt(3692, {FFileName});
    auto database = std::make_unique<TWDOBASDatabase>(ADO_DataBase, u"MDBIMPORT"_s);
    // A given connection string goes through the MSDASQL provider. "DRIVER={SQLite3};Database=%1"
    // becomes "Provider=MSDASQL;DRIVER={SQLite3};Database=" followed by the file name as
    // WDO_ODBCValue writes it. The replacement works on a copy, so FODBCConnection keeps its "%1"
    // for the next opening.
    if (FODBCConnection.isEmpty())
        database->WDO_OpenMSAccessDataBase(FFileName);
    else
        database->WDO_OpenConnection(
            u"Provider=MSDASQL;"_s + QString(FODBCConnection).replace(u"%1"_s, WDO_ODBCValue(FFileName)), QString(), true);
    return database;
}

QStringList TImportAccessReader::TableNames()
{
    const std::unique_ptr<TWDOBASDatabase> database = Open();
    QStringList names;
    database->GetTableNames(names, false);
    database->WDO_CloseDataBase();
    return names;
}

void TImportAccessReader::ReadTable(const QString& tableName, bool, TWClass_Table& table)
{
    const std::unique_ptr<TWDOBASDatabase> database = Open();
    QStringList names;
    database->GetTableNames(names, false);
    // Only a table the file lists is read: the name goes into the statement as an identifier.
    if (!names.contains(tableName))
        throw EBorlexError::CreateResFmt(11654, {FFileName, u"the table %1 is missing"_s.arg(tableName)});
    // The columns (from a select of no rows) and the rows are counted before any row is read.
    const QString select = u"SELECT * FROM "_s + database->WDO_QuoteName(tableName);
    // A scratch table takes the columns, so the caller's table is still untouched when the size
    // check raises its error.
    auto structure = TW_Borlex::CreateRoot<TWClass_Table>();
    database->ReadUnstructuredTableData(select + u" WHERE 1=0"_s, *structure,
                                        TReadTableContentOption::rtcoo_ExpandStructure);
    const TWClass_FieldDefs* columns = structure->TableStructure()->FieldDefs();
    // At least one column is passed, so that the number of rows still counts when no columns were
    // found.
    CheckImportTableSize(FFileName, database->GetRecordCount(tableName, u"*"_s, QString(), wod_nodistinct),
                         std::max<int64_t>(columns ? columns->Count() : 0, 1));
    database->ReadUnstructuredTableData(select, table,
                                        TReadTableContentOption::rtcoo_ExpandStructure |
                                            TReadTableContentOption::rtcoo_DetectDateTimeFields);
    // The field name serves as caption too, since every field of an import table must have one.
    if (TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs()) {
        for (qsizetype i = 0; i < fields->Count(); ++i)
            fields->FieldDef(i)->SetField_Long(fields->FieldDef(i)->Field_Name());
    }
    table.ConvertXLSDates();
    database->WDO_CloseDataBase();
}
