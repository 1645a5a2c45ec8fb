#pragma once

#include "import/sources/IImportSourceReader.h"

#include <memory>

class TWDOBASDatabase;

// Access databases (".mdb", ".accdb") read through an ODBC driver: by default the file opens as
// the connection layer opens every Access file (mdbtools' driver, read-only). A connection string
// of another ODBC driver may be given instead, "%1" standing for the file
// ("DRIVER={SQLite3};Database=%1"); the tables are then read the same way. The connection exists
// only while names or rows are read.
class TImportAccessReader final : public IImportSourceReader
{
public:
    explicit TImportAccessReader(const QString& fileName, const QString& odbcConnection = QString());
    ~TImportAccessReader() override;

    QStringList TableNames() override;
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    std::unique_ptr<TWDOBASDatabase> Open() const;

    QString FFileName;
    QString FODBCConnection;
};
