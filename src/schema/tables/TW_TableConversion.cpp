#include "schema/tables/TW_Table.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TSafeFileWriter.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableConversionHooks.h"
#include "schema/tables/TW_TableData.h"
#include "sql/TWDO_RowSource.h"

#include <QFile>
#include <QStringDecoder>
#include <QVarLengthArray>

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
constinit TBorlexHook<ITableGISFileImport> GISFileImportHook(u"TableGISFileImport");
const TBorlexHookRegistration GISFileImportHookRegistered(GISFileImportHook);

// Follows the quotes of delimited text as it grows: a quote at the start of a field (blanks
// aside) opens a quoted part, which a single quote closes and a doubled quote does not. A quote
// at the end of the text given closes, as the text always goes on with a line break or ends.
// Each character is looked at once, however many lines a quoted part spans.
class TQuoteState
{
public:
    explicit TQuoteState(QChar delimiter) : FDelimiter(delimiter) {}

    bool InQuotes() const { return FInQuotes; }

    // Follows the character at i and returns the index after what it took (a doubled quote
    // inside quotes takes two).
    qsizetype Step(QStringView text, qsizetype i)
    {
        const QChar c = text.at(i);
        if (FInQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"')
                    return i + 2;
                FInQuotes = false;
            }
        } else if (c == FDelimiter) {
            FAtFieldStart = true;
        } else if (c == u'"' && FAtFieldStart) {
            FInQuotes = true;
        } else if (c != u' ' && c != u'\t') {
            FAtFieldStart = false;
        }
        return i + 1;
    }

    void Feed(QStringView text)
    {
        for (qsizetype i = 0; i < text.size();)
            i = Step(text, i);
    }

private:
    QChar FDelimiter;
    bool FInQuotes = false;
    bool FAtFieldStart = true;
};

// With a blank as delimiter, every pair of blanks outside quoted parts becomes one blank, in a
// single pass from the left.
QString CollapseBlankPairs(const QString& line)
{
    QString result;
    result.reserve(line.size());
    TQuoteState quotes(u' ');
    const QStringView text(line);
    qsizetype i = 0;
    while (i < text.size()) {
        if (!quotes.InQuotes() && i + 1 < text.size() && text.at(i) == u' ' && text.at(i + 1) == u' ') {
            quotes.Step(text, i);
            result += u' ';
            i += 2;
            continue;
        }
        const qsizetype next = quotes.Step(text, i);
        result += text.mid(i, next - i);
        i = next;
    }
    return result;
}

// The parts of one record. Unquoted parts are trimmed and taken as they stand; a part that
// starts with a quote runs to its closing quote, with doubled quotes read as one. Splitting stops
// once there are more than maxParts parts, so that an overlong line is refused without building it.
QStringList SplitRecord(const QString& line, QChar delimiter, qint64 maxParts)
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
        if (i >= n || parts.size() > maxParts)
            break;
        ++i; // the delimiter
        if (i == n) {
            parts.append(QString());
            break;
        }
    }
    return parts;
}

// fn(QStringView line) for each line of a loaded text; a line break inside a quoted field belongs
// to the field. A line without a quote is handed over where it stands in the text, uncopied.
template <class Fn> void ForEachTextLine(const QString& text, QChar delimiter, Fn&& fn)
{
    QString current;
    bool joining = false;
    TQuoteState quotes(delimiter);
    const QStringView view(text);
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        qsizetype end = i;
        bool quoted = false;
        for (; end < n; ++end) {
            const char16_t c = units[end];
            if (c == u'\r' || c == u'\n')
                break;
            quoted = quoted || c == u'"';
        }
        qsizetype next = end;
        if (next < n && units[next] == u'\r')
            ++next;
        if (next < n && units[next] == u'\n' && (next == end || units[end] == u'\r'))
            ++next;
        const QStringView segment = view.mid(i, end - i);
        // Only a quote opens a quoted part, so a line without one, begun afresh, ends at its break.
        if (!joining && !quoted) {
            fn(segment);
            i = next;
            continue;
        }
        current += segment;
        quotes.Feed(segment);
        if (end < n && quotes.InQuotes()) {
            current += view.mid(end, next - end);
            quotes.Feed(view.mid(end, next - end));
            joining = true;
        } else {
            fn(QStringView(current));
            current.clear();
            joining = false;
            quotes = TQuoteState(delimiter);
        }
        i = next;
    }
    if (!current.isEmpty())
        fn(QStringView(current));
}

// The records of delimited lines, one line at a time (see ReadFromASCII). A refused text leaves
// the table as it was.
class TDelimitedLineReader
{
public:
    TDelimitedLineReader(TWClass_TableData& data, QChar delimiter, bool hasHeader,
                         const TTableTextReadLimits& limits, const QString& fileName)
        : FData(data), FDelimiter(delimiter), FHasHeader(hasHeader), FLimits(limits), FFileName(fileName),
          FFirstNew(data.Count())
    {
    }

    // lineIndex names the line in the message of a refusal without a file name.
    void Line(QStringView line, qsizetype lineIndex)
    {
        FLineIndex = lineIndex;
        const qint64 maxParts =
            std::max<qint64>(std::min<qint64>(FLimits.MaxColumns, FLimits.MaxCells - FCellCount), 0);
        const bool header = FFirstLine && FHasHeader;
        FFirstLine = false;
        if (header || FDelimiter == u' ' || line.contains(u'"')) {
            const QString text = line.toString();
            const QStringList parts =
                SplitRecord(FDelimiter == u' ' ? CollapseBlankPairs(text) : text, FDelimiter, maxParts);
            Count(parts.size());
            if (header) {
                FHeader = parts;
            } else {
                TWClass_Record* record = FData.AppendRecord();
                record->SetValues(parts, 0, parts.size(), 0);
            }
            return;
        }
        // Without quotes every part is the trimmed text between two delimiters, taken where it
        // stands; as with SplitRecord, splitting stops after more than maxParts parts.
        FParts.clear();
        if (!line.isEmpty()) {
            const char16_t delimiter = FDelimiter.unicode();
            const char16_t* units = line.utf16();
            const qsizetype n = line.size();
            qsizetype from = 0;
            for (;;) {
                qsizetype to = from;
                while (to < n && units[to] != delimiter)
                    ++to;
                const QStringView part = line.mid(from, to - from).trimmed();
                FParts.append({nullptr, part.utf16(), part.size()});
                if (to >= n || FParts.size() > maxParts)
                    break;
                from = to + 1;
                if (from == n) {
                    FParts.append({});
                    break;
                }
            }
        }
        Count(FParts.size());
        FData.AppendRecord()->SetReadValues(FParts.constData(), 0, FParts.size(), 0);
    }

    const QStringList& Header() const { return FHeader; }
    qsizetype ColumnCount() const { return FColumnCount; }

private:
    void Count(qsizetype parts)
    {
        if (parts > FLimits.MaxColumns)
            TooLarge(u"%1 columns"_s.arg(parts));
        FCellCount += parts;
        if (FCellCount > FLimits.MaxCells)
            TooLarge(u"%1 cells"_s.arg(FCellCount));
        FColumnCount = std::max(FColumnCount, parts);
    }

    [[noreturn]] void TooLarge(const QString& what)
    {
        while (FData.Count() > FFirstNew)
            FData.DeleteRecord(FData.Count() - 1);
        RaiseTableFileTooLarge(FFileName.isEmpty() ? u"(line %1)"_s.arg(FLineIndex + 1) : FFileName, what);
    }

    TWClass_TableData& FData;
    QChar FDelimiter;
    bool FHasHeader;
    const TTableTextReadLimits& FLimits;
    QString FFileName;
    qsizetype FFirstNew;
    qsizetype FLineIndex = 0;
    bool FFirstLine = true;
    QStringList FHeader;
    qsizetype FColumnCount = 0;
    qint64 FCellCount = 0;
    QVarLengthArray<TWDO_ReadValue, 64> FParts;
};

// The text fields of delimited lines: the header's names, else "Col 1", "Col 2", ...
void AddDelimitedFields(TWClass_FieldDefs& fields, const QStringList& header, qsizetype columnCount)
{
    for (qsizetype i = 0; i < columnCount; ++i) {
        const QString name =
            i < header.size() && !header.at(i).isEmpty() ? header.at(i) : u"Col "_s + QString::number(i + 1);
        fields.AddField(name, u"C"_s, uint8_t(0), ImportedTextLength);
    }
}

QString LoadText(const QString& fileName, qint64 maxBytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(1044, {fileName});
    if (file.size() > maxBytes)
        RaiseTableFileTooLarge(fileName, u"%1 bytes"_s.arg(file.size()));
    // In blocks up to the limit: a file that grows while it is read is refused too, and a small
    // one takes no buffer of the limit's size.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min(file.size(), maxBytes)));
    while (bytes.size() <= maxBytes) {
        const QByteArray block = file.read(std::min<qint64>(1024 * 1024, maxBytes + 1 - bytes.size()));
        if (block.isEmpty())
            break;
        bytes += block;
    }
    if (bytes.size() > maxBytes)
        RaiseTableFileTooLarge(fileName, u"%1 bytes"_s.arg(bytes.size()));
    const bool marked = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (marked)
        return Ext_DecodeExchangeText(bytes, fileName);
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Text of older programs: the legacy code page of the settings.
    return Ext_AnsiToWide(bytes, 0);
}

// Written beside the target and renamed over it only when complete.
void SaveText(const QString& fileName, const QString& text)
{
    TSafeFileWriter::WriteFile(fileName, text.toUtf8());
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
    // Quoted, so that it reads back as it is: the delimiter, quotes and line breaks inside, blanks
    // at either end (which reading trims), and with a blank as delimiter the empty value (which
    // reading would merge with its neighbour).
    const bool quoted = value.contains(delimiter) || value.contains(u'"') || value.contains(u'\r') ||
                        value.contains(u'\n') ||
                        (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace())) ||
                        (value.isEmpty() && delimiter == u' ');
    if (quoted) {
        value.replace(u"\""_s, u"\"\""_s);
        value = u'"' + value + u'"';
    }
    return value;
}

} // namespace TWTableConversionDetail

void RaiseTableFileTooLarge(const QString& fileName, const QString& what)
{
    throw EBorlexError::CreateResFmt(11653, {fileName, what});
}

ITableGISFileImport& TableGISFileImport()
{
    using namespace TWTableConversionDetail;
    return GISFileImportHook.Current(QuietGISFileImport);
}

void SetTableGISFileImport(ITableGISFileImport* hook)
{
    TWTableConversionDetail::GISFileImportHook.Install(hook);
}

void TWClass_Table::ReadFromASCII(const QStringList& asciiData, QChar delimiter, bool hasHeader,
                                  const TTableTextReadLimits& limits)
{
    ReadDelimitedLines(asciiData, delimiter, hasHeader, limits, QString());
}

void TWClass_Table::ReadFromASCII(const QString& fileName, QChar delimiter, bool hasHeader,
                                  const TTableTextReadLimits& limits)
{
    using namespace TWTableConversionDetail;
    const QString text = LoadText(fileName, limits.MaxBytes);
    TWClass_TableData* data = TableData();
    if (!data || !FieldDefs())
        return;
    TDelimitedLineReader reader(*data, delimiter, hasHeader, limits, fileName);
    qsizetype lineIndex = 0;
    ForEachTextLine(text, delimiter, [&](QStringView line) { reader.Line(line, lineIndex++); });
    AddDelimitedFields(*FieldDefs(), reader.Header(), reader.ColumnCount());
}

void TWClass_Table::ReadDelimitedLines(const QStringList& asciiData, QChar delimiter, bool hasHeader,
                                       const TTableTextReadLimits& limits, const QString& fileName)
{
    using namespace TWTableConversionDetail;
    TWClass_TableData* data = TableData();
    if (!data || !FieldDefs())
        return;
    TDelimitedLineReader reader(*data, delimiter, hasHeader, limits, fileName);
    QString line;
    bool joining = false;
    TQuoteState quotes(delimiter);
    for (qsizetype lineIndex = 0; lineIndex < asciiData.size(); ++lineIndex) {
        // A caller that split a file at every line break cuts quoted fields; join them again.
        const QString& part = asciiData.at(lineIndex);
        if (joining) {
            line += u'\n';
            line += part;
            quotes.Feed(u"\n");
        } else {
            line = part;
            quotes = TQuoteState(delimiter);
        }
        quotes.Feed(part);
        joining = quotes.InQuotes() && lineIndex + 1 < asciiData.size();
        if (!joining)
            reader.Line(line, lineIndex);
    }
    AddDelimitedFields(*FieldDefs(), reader.Header(), reader.ColumnCount());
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
        // Written even when empty: reading with a header takes the first line as the names, and
        // would take a record's line instead.
        destination.append(names.join(delimiter));
    }
    if (!data)
        return;
    for (qsizetype r = 0; r < data->Count(); ++r) {
        const TWClass_Record* record = data->Record(r);
        QStringList values;
        for (qsizetype i = 0; i < fields->Count(); ++i)
            values.append(ExportValue(record ? record->GetValue(i) : QString(), delimiter, forSpreadsheet));
        // An empty line reads back as a record without values: one empty value is quoted, so that
        // its column stays.
        const QString line = values.join(delimiter);
        destination.append(line.isEmpty() && !values.isEmpty() ? u"\"\""_s : line);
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
