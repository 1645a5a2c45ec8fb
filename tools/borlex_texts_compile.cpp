// Build tool: compiles the readable text table (syslib/texts.tsv) into the built-in text tables,
// each one object record of a TWClass_StringResources, and writes them as a C++ source that the
// program embeds.
//
//   borlex_texts_compile <texts.tsv> <output.cpp>

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/resources/TW_StringResourceEntry.h"
#include "foundation/resources/TW_StringResources.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace BorlexTextsCompileDetail {

struct Column
{
    const char16_t* Header;
    TResourceLanguage Language;
};

constexpr Column Columns[] = {
    {u"DEU", gstr_german},  {u"ENG", gstr_english}, {u"FRA", gstr_france},  {u"RUS", gstr_russian},
    {u"ITA", gstr_italian}, {u"TUR", gstr_turkish}, {u"SPA", gstr_spanish}, {u"PRT", gstr_portugese},
};

[[noreturn]] void Fail(const QString& message)
{
    throw EBorlexError::CreateStr(message);
}

QString Unescape(const QString& cell, int lineNumber)
{
    QString text;
    text.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        if (cell[i] != u'\\') {
            text += cell[i];
            continue;
        }
        if (++i == cell.size())
            Fail(u"line %1: text ends with a backslash"_s.arg(lineNumber));
        switch (cell[i].unicode()) {
        case u't':
            text += u'\t';
            break;
        case u'r':
            text += u'\r';
            break;
        case u'n':
            text += u'\n';
            break;
        case u'\\':
            text += u'\\';
            break;
        default:
            Fail(u"line %1: unknown escape \\%2"_s.arg(lineNumber).arg(cell[i]));
        }
    }
    return text;
}

// The built-in table a text number belongs to: each table keeps within the number range it has
// always covered, and no number is in two tables.
int TableIndexOf(uint32_t number)
{
    if (number >= 9000 && number <= 9353)
        return 3; // "W3ORI_SRES", German only
    if (number >= 9400 && number <= 9426)
        return 4; // "GUNITS_SRES"
    if (number >= 5301 && number <= 8773)
        return 2; // "W3MSG3_SRES"
    if (number <= 8992)
        return 0; // "W3MSG_SRES"
    return 1;     // "W3MSG2_SRES"
}

struct Row
{
    QString Texts[std::size(Columns)];
};

std::map<uint32_t, Row> ReadTable(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(u"cannot open "_s + fileName);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    std::map<uint32_t, Row> rows;
    QList<int> columnOf; // table column -> language column
    int lineNumber = 0;
    for (QString line : lines) {
        ++lineNumber;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        if (columnOf.isEmpty()) {
            if (cells.value(0) != u"number"_s)
                Fail(u"line %1: the header row must begin with \"number\""_s.arg(lineNumber));
            for (qsizetype c = 1; c < cells.size(); ++c) {
                int found = -1;
                for (size_t k = 0; k < std::size(Columns); ++k) {
                    if (cells[c] == QString::fromUtf16(Columns[k].Header))
                        found = int(k);
                }
                if (found < 0)
                    Fail(u"line %1: unknown language column %2"_s.arg(lineNumber).arg(cells[c]));
                columnOf.append(found);
            }
            continue;
        }
        if (cells.size() - 1 > columnOf.size())
            Fail(u"line %1: more cells than columns"_s.arg(lineNumber));
        bool ok = false;
        const uint number = cells[0].toUInt(&ok);
        if (!ok || number == 0 || number > 0xFFFF)
            Fail(u"line %1: bad text number %2"_s.arg(lineNumber).arg(cells[0]));
        if (rows.count(number))
            Fail(u"line %1: text number %2 appears twice"_s.arg(lineNumber).arg(number));
        Row& row = rows[number];
        for (qsizetype c = 1; c < cells.size(); ++c)
            row.Texts[columnOf[c - 1]] = Unescape(cells[c], lineNumber);
    }
    if (columnOf.isEmpty())
        Fail(u"no header row in "_s + fileName);
    return rows;
}

QList<QByteArray> CompileTables(const std::map<uint32_t, Row>& rows)
{
    const qsizetype tableCount = BuiltInTextTableNames().size();
    std::vector<std::unique_ptr<TWClass_StringResources>> tables;
    for (qsizetype i = 0; i < tableCount; ++i)
        tables.push_back(TW_Borlex::CreateRoot<TWClass_StringResources>());
    for (const auto& [number, row] : rows) {
        auto* entry = tables[TableIndexOf(number)]->AddClassToCollection<TWClass_StringResourceEntry>();
        entry->SetResourceID(number);
        for (size_t k = 0; k < std::size(Columns); ++k)
            entry->SetResourceString(Columns[k].Language, row.Texts[k]);
    }
    QList<QByteArray> records;
    for (auto& table : tables)
        records.append(table->SaveToBytes());
    return records;
}

void WriteSource(const QString& fileName, const QList<QByteArray>& records)
{
    QByteArray out;
    out += "// Generated by borlex_texts_compile from syslib/texts.tsv; do not edit.\n"
           "#include \"BorlexEmbeddedTexts.h\"\n\n"
           "namespace BorlexEmbeddedTextsData {\n\n";
    for (qsizetype t = 0; t < records.size(); ++t) {
        // String literals of octal escapes compile far faster than initializer lists of numbers.
        out += "const char Table" + QByteArray::number(t) + "[] =";
        const QByteArray& bytes = records[t];
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (i % 40 == 0)
                out += "\n    \"";
            const auto b = static_cast<unsigned char>(bytes[i]);
            out += '\\';
            out += char('0' + (b >> 6));
            out += char('0' + ((b >> 3) & 7));
            out += char('0' + (b & 7));
            if (i % 40 == 39 || i == bytes.size() - 1)
                out += '"';
        }
        if (bytes.isEmpty())
            out += " \"\"";
        out += ";\n\n";
    }
    out += "} // namespace BorlexEmbeddedTextsData\n\n"
           "QList<TBorlexEmbeddedTextTable> BorlexEmbeddedTextTables()\n{\n"
           "    using namespace BorlexEmbeddedTextsData;\n"
           "    return {\n";
    for (qsizetype t = 0; t < records.size(); ++t) {
        out += "        {QStringLiteral(\"" + BuiltInTextTableNames()[t].toLatin1() +
               "\"), QByteArray::fromRawData(Table" + QByteArray::number(t) + ", " +
               QByteArray::number(records[t].size()) + ")},\n";
    }
    out += "    };\n}\n";
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        Fail(u"cannot write "_s + fileName);
}

} // namespace BorlexTextsCompileDetail

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: borlex_texts_compile <texts.tsv> <output.cpp>\n");
        return 2;
    }
    try {
        RegisterBorlexClasses(TW_ClassRegistry::Current());
        RegisterGISClasses(TW_ClassRegistry::Current());
        const auto rows = BorlexTextsCompileDetail::ReadTable(QString::fromLocal8Bit(argv[1]));
        const QList<QByteArray> records = BorlexTextsCompileDetail::CompileTables(rows);
        BorlexTextsCompileDetail::WriteSource(QString::fromLocal8Bit(argv[2]), records);
        std::printf("borlex_texts_compile: %zu text numbers\n", rows.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "borlex_texts_compile: %s\n", e.what());
        return 1;
    }
    return 0;
}
