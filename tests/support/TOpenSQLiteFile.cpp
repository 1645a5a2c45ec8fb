#include "TOpenSQLiteFile.h"

#include "DatabaseClientRows.h"

#include "schema/sql/TWDOBASDatabase.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

TOpenSQLiteFile::TOpenSQLiteFile(const QString& fileName) : FFileName(fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
    file.close();
    FDatabase = std::make_unique<TWDOBASDatabase>(FDC_DataBase, u"Site"_s);
    FDatabase->WDO_OpenConnection(u"DriverID=SQLite;Database="_s + fileName, QString(), false);
    FDatabase->ExecuteSQL(u"CREATE TABLE T (A INTEGER)"_s);
}

TOpenSQLiteFile::~TOpenSQLiteFile() = default;

void TOpenSQLiteFile::AddRow()
{
    FDatabase->ExecuteSQL(u"INSERT INTO T (A) VALUES (1)"_s);
    ++FRows;
}

QString TOpenSQLiteFile::ClientCount() const
{
    return DatabaseClientRows(TTestBackend::SQLite, FFileName, u"SELECT COUNT(*) FROM T"_s).join(u',');
}

::testing::AssertionResult TOpenSQLiteFile::KeepsItsLocks()
{
    const QString before = ClientCount();
    if (before != QString::number(FRows))
        return ::testing::AssertionFailure()
               << "sqlite3 sees " << before.toStdString() << " rows, not " << FRows;
    if (!QFileInfo::exists(FFileName + u"-wal"_s))
        return ::testing::AssertionFailure() << "the write-ahead log is gone";
    AddRow();
    const QString after = ClientCount();
    if (after != QString::number(FRows))
        return ::testing::AssertionFailure() << "the program's next row is lost: sqlite3 sees "
                                             << after.toStdString() << " rows, not " << FRows;
    return ::testing::AssertionSuccess();
}
