#pragma once

#include "import/sources/IImportSourceReader.h"

// Workbooks of the older binary kind (".xls") read through freexl; the sheet's dimension is
// checked against the column and cell limits before its cells are read.
class TImportXlsReader final : public IImportSourceReader
{
public:
    explicit TImportXlsReader(const QString& fileName);

    // The sheet names, sorted case-sensitively, each once.
    QStringList TableNames() override;
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    QString FFileName;
};
