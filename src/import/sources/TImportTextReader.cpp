/*
 * Reads a delimited text file by handing its name to the table's own text parser, with the
 * separator decoded from the chosen entry and the program's limits copied into that parser's.
 */
#include "import/sources/TImportTextReader.h"

#include "foundation/resources/LocalizedString.h"
#include "import/sources/TImportSourceLimits.h"
#include "schema/tables/TW_Table.h"

using namespace Qt::StringLiterals;

TImportTextReader::TImportTextReader(const QString& fileName) : FFileName(fileName) {}

QStringList TImportTextReader::TableNames()
{
    return {u","_s, u";"_s, u"/"_s, u"\\"_s, LocalizedString(6213), LocalizedString(8977)};
}

QChar TImportTextReader::SeparatorOf(const QString& entry)
{
    // Compared by the same resource numbers that TableNames lists, so both places have to change
    // together.
    if (entry == LocalizedString(6213))
        return u'\t';
    // Catching the empty entry here also keeps at(0) below from reading an empty string.
    if (entry == LocalizedString(8977) || entry.isEmpty())
        return u' ';
    return entry.at(0);
}

void TImportTextReader::ReadTable(const QString& tableName, bool firstLineHeader, TWClass_Table& table)
{
    const TImportSourceLimits limits = ImportSourceLimits();
    TTableTextReadLimits textLimits;
    textLimits.MaxBytes = limits.MaxTextFileBytes;
    textLimits.MaxColumns = qsizetype(limits.MaxColumns);
    textLimits.MaxCells = limits.MaxCells;
    table.ReadFromASCII(FFileName, SeparatorOf(tableName), firstLineHeader, textLimits);
}
