#pragma once

#include <QString>
#include <QStringList>

class TWClass_Table;

// One kind of import file: the tables it offers and the rows of one of them. The table given to
// ReadTable is empty; every value read is a text, every field has its caption. A file that does
// not read as its kind raises the reader's EBorlexError; the file is only read, never changed.
class IImportSourceReader
{
public:
    virtual ~IImportSourceReader() = default;
    virtual QStringList TableNames() = 0;
    virtual void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) = 0;
};
