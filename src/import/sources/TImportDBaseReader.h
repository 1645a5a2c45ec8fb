#pragma once

#include "import/sources/IImportSourceReader.h"

// dBase tables (".dbf") read through OGR, read-only; OGR takes the code page from the ".cpg" file
// beside the table or from the table's language mark. The one table is named by the file.
class TImportDBaseReader final : public IImportSourceReader
{
public:
    explicit TImportDBaseReader(const QString& fileName);

    QStringList TableNames() override;
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    QString FFileName;
};
