/*
 * Feeds arbitrary bytes to the delimited text import and checks that what was read survives an
 * export and a second import. For each form of delimiter and header, CheckDelimitedInput imports
 * the input file, writes the table out again, imports that file and compares the two tables as
 * lists of lines. Both files lie in one temporary folder and are overwritten by each run. A
 * difference, a failed write or a standard exception is reported through FuzzCheckFailed.
 */
#include "DelimitedFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/model/TW_Borlex.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace DelimitedFuzzCheckDetail {

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    // A partial write counts as a failure too. The file closes when the function returns, so the
    // import that follows reads all of it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzCheckFailed("delimited text", u"cannot write "_s + fileName);
}

std::unique_ptr<TWClass_Table> Imported(const QString& fileName, QChar delimiter, bool hasHeader)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    table->ReadFromASCII(fileName, delimiter, hasHeader);
    return table;
}

// The field count, then every record's values, one line each.
QStringList Content(const TWClass_Table& table)
{
    const qsizetype fields = table.TableStructure()->FieldDefs()->Count();
    // The count comes first so that tables without records still differ when their fields do. Two
    // fields and one record "a", "b" give the lines "2" and "a", U+001F, "b".
    QStringList lines{QString::number(fields)};
    for (int32_t r = 0; r < table.RecordCount(); ++r) {
        QStringList values;
        for (qsizetype i = 0; i < fields; ++i)
            values.append(table.GetRecord(r)->GetValue(i));
        lines.append(values.join(u'\x1F'));
    }
    return lines;
}

} // namespace DelimitedFuzzCheckDetail

void CheckDelimitedInput(const uint8_t* data, size_t size)
{
    using namespace DelimitedFuzzCheckDetail;
    // Static, so the folder is made once per process and not for each input.
    static QTemporaryDir folder;
    const QString input = folder.filePath(u"input.txt"_s);
    const QString exported = folder.filePath(u"exported.txt"_s);
    WriteFile(input, FuzzInputBytes(data, size));
    // ";" turns the decimal point of numbers into a comma on export; it is imported only.
    const struct
    {
        char16_t Delimiter;
        bool HasHeader;
        bool RoundTrip;
    } forms[] = {{u',', true, true},
                 {u'\t', false, true},
                 {u' ', true, true},
                 {u'|', false, true},
                 {u';', true, false}};
    try {
        for (const auto& form : forms) {
            const QChar delimiter(form.Delimiter);
            const std::unique_ptr<TWClass_Table> table = Imported(input, delimiter, form.HasHeader);
            // For such a form the check is only that the import ends without an exception.
            if (!form.RoundTrip)
                continue;
            QStringList lines;
            // The header is written just for the forms that read one back; otherwise the second
            // import would take a record for the header or the header for a record.
            table->CreateASCII(lines, delimiter,
                               form.HasHeader ? TWClass_Table::meh_Shortname : TWClass_Table::meh_None,
                               QString());
            QString text;
            for (const QString& line : std::as_const(lines))
                text += line + u"\r\n"_s;
            WriteFile(exported, text.toUtf8());
            const std::unique_ptr<TWClass_Table> again = Imported(exported, delimiter, form.HasHeader);
            const QStringList before = Content(*table);
            const QStringList after = Content(*again);
            if (before != after) {
                qsizetype at = 0;
                while (at < before.size() && at < after.size() && before[at] == after[at])
                    ++at;
                FuzzCheckFailed("delimited text",
                                u"delimiter '%1': exported and imported again, line %2 differs: "
                                u"%3 / %4"_s.arg(delimiter)
                                    .arg(at)
                                    .arg(before.value(at), after.value(at)));
            }
        }
    } catch (const std::exception& e) {
        FuzzCheckFailed("delimited text", QString::fromLocal8Bit(e.what()));
    }
}
