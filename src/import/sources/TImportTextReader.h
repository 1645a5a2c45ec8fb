#pragma once

#include "import/sources/IImportSourceReader.h"

// Delimited text files. The "tables" are the separators a user may choose: ",", ";", "/", "\",
// "TAB" and "Space" (the last two in the user's language).
class TImportTextReader final : public IImportSourceReader
{
public:
    explicit TImportTextReader(const QString& fileName);

    QStringList TableNames() override;
    // The separator: a tab for the "TAB" entry, a blank for "Space", else the entry's first character.
    static QChar SeparatorOf(const QString& entry);
    void ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table) override;

private:
    QString FFileName;
};
