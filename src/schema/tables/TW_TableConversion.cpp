#include "schema/tables/TW_Table.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableConversionHooks.h"
#include "schema/tables/TW_TableData.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWTableConversionDetail {

constexpr int32_t ImportedTextLength = 255;

class TQuietGISFileImport final : public ITableGISFileImport
{
public:
    void GISFileToTable(const QString&, TWClass_Table&) override {}
};

TQuietGISFileImport QuietGISFileImport;
ITableGISFileImport* InstalledGISFileImport = nullptr;

// True while a quote opened in the text is not closed yet; doubled quotes inside stay open.
bool EndsInsideQuotes(const QString& text, QChar delimiter)
{
    bool inQuotes = false;
    bool atFieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"')
                    ++i;
                else
                    inQuotes = false;
            }
        } else if (c == delimiter) {
            atFieldStart = true;
        } else if (c == u'"' && atFieldStart) {
            inQuotes = true;
        } else if (c != u' ' && c != u'\t') {
            atFieldStart = false;
        }
    }
    return inQuotes;
}

// The parts of one record. Unquoted parts are trimmed and taken as they stand; a part that
// starts with a quote runs to its closing quote, with doubled quotes read as one.
QStringList SplitRecord(const QString& line, QChar delimiter)
{
    QStringList parts;
    if (line.isEmpty())
        return parts;
    qsizetype i = 0;
    const qsizetype n = line.size();
    for (;;) {
        qsizetype start = i;
        while (start < n && line.at(start) != delimiter && line.at(start).isSpace())
            ++start;
        QString part;
        if (start < n && line.at(start) == u'"') {
            qsizetype j = start + 1;
            for (; j < n; ++j) {
                if (line.at(j) == u'"') {
                    if (j + 1 < n && line.at(j + 1) == u'"') {
                        part += u'"';
                        ++j;
                    } else {
                        break;
                    }
                } else {
                    part += line.at(j);
                }
            }
            // Text between the closing quote and the delimiter is kept rather than lost.
            qsizetype end = j + 1;
            while (end < n && line.at(end) != delimiter)
                ++end;
            if (j + 1 < end)
                part += line.mid(j + 1, end - j - 1).trimmed();
            i = end;
        } else {
            qsizetype end = i;
            while (end < n && line.at(end) != delimiter)
                ++end;
            part = line.mid(i, end - i).trimmed();
            i = end;
        }
        parts.append(part);
        if (i >= n)
            break;
        ++i; // the delimiter
        if (i == n) {
            parts.append(QString());
            break;
        }
    }
    return parts;
}

// Lines of a loaded text; a line break inside a quoted field belongs to the field.
QStringList SplitTextLines(const QString& text, QChar delimiter)
{
    QStringList lines;
    QString current;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && text.at(end) != u'\r' && text.at(end) != u'\n')
            ++end;
        current += text.mid(i, end - i);
        qsizetype next = end;
        if (next < n && text.at(next) == u'\r')
            ++next;
        if (next < n && text.at(next) == u'\n' && (next == end || text.at(end) == u'\r'))
            ++next;
        if (end < n && EndsInsideQuotes(current, delimiter)) {
            current += text.mid(end, next - end);
        } else {
            lines.append(current);
            current.clear();
        }
        i = next;
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QString LoadText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1044, {fileName});
    return QString::fromUtf8(file.readAll());
}

// Written beside the target and renamed over it only when complete.
void SaveText(const QString& fileName, const QString& text)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw EBorlexError::CreateResFmt(1709, {fileName});
}

bool IsNumber(const QString& value)
{
    double number = 0;
    return Ext_TryStrToFloat(value, number);
}

QString ExportValue(QString value, QChar delimiter, bool forSpreadsheet)
{
    if (delimiter == u';' && value.size() >= 2) {
        double number = 0;
        if (Ext_TryStrToFloat(value, number) && number != 0)
            value.replace(u'.', u',');
    }
    if (forSpreadsheet && !value.isEmpty() && !IsNumber(value)) {
        const QChar first = value.at(0);
        if (first == u'=' || first == u'+' || first == u'-' || first == u'@')
            value.prepend(u'\'');
    }
    if (value.contains(delimiter) || value.contains(u'"') || value.contains(u'\r') || value.contains(u'\n')) {
        value.replace(u"\""_s, u"\"\""_s);
        value = u'"' + value + u'"';
    }
    return value;
}

} // namespace TWTableConversionDetail

ITableGISFileImport& TableGISFileImport()
{
    using namespace TWTableConversionDetail;
    return InstalledGISFileImport ? *InstalledGISFileImport : QuietGISFileImport;
}

void SetTableGISFileImport(ITableGISFileImport* hook)
{
    TWTableConversionDetail::InstalledGISFileImport = hook;
}

void TWClass_Table::ReadFromASCII(const QStringList& asciiData, QChar delimiter, bool hasHeader)
{
    using namespace TWTableConversionDetail;
    TWClass_TableData* data = TableData();
    TWClass_FieldDefs* fields = FieldDefs();
    if (!data || !fields)
        return;
    QStringList header;
    qsizetype columnCount = 0;
    bool firstLine = true;
    QString pending;
    for (qsizetype lineIndex = 0; lineIndex < asciiData.size(); ++lineIndex) {
        // A caller that split a file at every line break cuts quoted fields; join them again.
        QString line = pending.isNull() ? asciiData.at(lineIndex) : pending + u'\n' + asciiData.at(lineIndex);
        if (EndsInsideQuotes(line, delimiter) && lineIndex + 1 < asciiData.size()) {
            pending = line;
            continue;
        }
        pending = QString();
        if (delimiter == u' ')
            line.replace(u"  "_s, u" "_s);
        const QStringList parts = SplitRecord(line, delimiter);
        columnCount = std::max(columnCount, parts.size());
        if (firstLine && hasHeader) {
            header = parts;
        } else {
            TWClass_Record* record = data->AppendRecord();
            for (qsizetype i = 0; i < parts.size(); ++i)
                record->SetValue(i, parts.at(i));
        }
        firstLine = false;
    }
    for (qsizetype i = 0; i < columnCount; ++i) {
        const QString name =
            i < header.size() && !header.at(i).isEmpty() ? header.at(i) : u"Col "_s + QString::number(i + 1);
        fields->AddField(name, u"C"_s, uint8_t(0), ImportedTextLength);
    }
}

void TWClass_Table::ReadFromASCII(const QString& fileName, QChar delimiter, bool hasHeader)
{
    using namespace TWTableConversionDetail;
    ReadFromASCII(SplitTextLines(LoadText(fileName), delimiter), delimiter, hasHeader);
}

void TWClass_Table::CreateASCII(QStringList& destination, QChar delimiter, TMESExportHeaderType headerType,
                                const QString& unitSystem, bool forSpreadsheet) const
{
    using namespace TWTableConversionDetail;
    const TWClass_FieldDefs* fields = FieldDefs();
    const TWClass_TableData* data = TableData();
    if (!fields)
        return;
    if (headerType != meh_None) {
        QStringList names;
        for (qsizetype i = 0; i < fields->Count(); ++i) {
            const TWClass_FieldDef* field = fields->FieldDef(i);
            QString name = headerType == meh_Shortname || headerType == meh_ShortWithUnit
                               ? field->Field_Name()
                               : field->Field_Long();
            if (headerType == meh_ShortWithUnit || headerType == meh_LongWithUnit)
                name = field->CheckAddFieldUnit(name, unitSystem);
            names.append(ExportValue(name, delimiter, forSpreadsheet));
        }
        while (!names.isEmpty() && names.last().isEmpty())
            names.removeLast();
        if (!names.isEmpty())
            destination.append(names.join(delimiter));
    }
    if (!data)
        return;
    for (qsizetype r = 0; r < data->Count(); ++r) {
        const TWClass_Record* record = data->Record(r);
        QStringList values;
        for (qsizetype i = 0; i < fields->Count(); ++i)
            values.append(ExportValue(record ? record->GetValue(i) : QString(), delimiter, forSpreadsheet));
        destination.append(values.join(delimiter));
    }
}

void TWClass_Table::SaveToSimpleCSV(const QString& fileName, TMESExportHeaderType headerType,
                                    const QString& unitSystem) const
{
    // A decimal comma makes the comma unusable as list separator, as spreadsheets do it.
    const QChar delimiter = UserFormatSettings().DecimalSeparator == u',' ? u';' : u',';
    QStringList lines;
    CreateASCII(lines, delimiter, headerType, unitSystem, true);
    TWTableConversionDetail::SaveText(fileName,
                                      lines.isEmpty() ? QString() : lines.join(u"\r\n"_s) + u"\r\n"_s);
}

void TWClass_Table::SaveMaximaMatrix(const QString& fileName) const
{
    const TWClass_TableData* data = TableData();
    const TWClass_FieldDefs* fields = FieldDefs();
    if (data && fields) {
        // A text in the matrix would be run by Maxima as code.
        for (qsizetype r = 0; r < data->Count(); ++r) {
            for (qsizetype i = 0; i < fields->Count(); ++i) {
                const QString value = data->Record(r) ? data->Record(r)->GetValue(i) : QString();
                if (!TWTableConversionDetail::IsNumber(value))
                    throw EBorlexError::CreateRes(7038);
            }
        }
    }
    QStringList lines;
    CreateASCII(lines, u',', meh_None, QString());
    QString text = u"M : matrix(\r\n"_s;
    for (qsizetype i = 0; i < lines.size(); ++i)
        text += u'[' + lines.at(i) + (i + 1 < lines.size() ? u"],\r\n"_s : u"]\r\n"_s);
    text += u");"_s;
    TWTableConversionDetail::SaveText(fileName, text);
}

void TWClass_Table::AddDataSequenceBlobString(int32_t sndID, const QString& blobString)
{
    TWClass_TableData* data = TableData();
    if (blobString.isEmpty() || !data)
        return;
    QStringList lines = blobString.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        TWClass_Record* record = data->AppendRecord(static_cast<int32_t>(n + 1), false);
        record->SetValue(2, QString::number(sndID));
        record->SetValue(3, tab < 0 ? line : line.left(tab));
        if (tab >= 0)
            record->SetValue(4, line.mid(tab + 1));
    }
}

void TWClass_Table::ReadFromSHP(const QString& fileName)
{
    TableGISFileImport().GISFileToTable(fileName, *this);
}
