#include "graphics/elements/signs/TW_SignScripts.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_CodePages.h"
#include "foundation/text/TW_Variant.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace TW_SignScriptsDetail {

constexpr uint16_t TextDoubleSymbol = 1615;
constexpr uint16_t TextDoubleFill = 1616;
constexpr uint16_t TextInvalidParameter = 1618;
constexpr uint16_t TextIncorrectFill = 1619;
constexpr uint16_t TextParameterNumber = 1620;
constexpr uint16_t TextIncorrectSymbol = 1621;
constexpr int MaxNumberLength = 20;

[[noreturn]] void Fail(uint16_t text, const QString& line, int lineNumber)
{
    throw EBorlexError::CreateResFmt(text, {TWVariant(line), TWVariant(int32_t(lineNumber))});
}

int ToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// A line of binary garbage is no script line.
bool HasControlCharacters(const QString& line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 32 && c != u'\t'; });
}

// Counts the line; false for an empty line or a comment. A line of binary garbage raises.
bool ScriptLineCounts(const QString& line, int& actLine, QString& lineText, uint16_t garbageText)
{
    ++actLine;
    lineText = line;
    if (line.isEmpty() || line.startsWith(u';'))
        return false;
    if (HasControlCharacters(line))
        Fail(garbageText, line, actLine);
    return true;
}

QStringList Values(const QString& line)
{
    QStringList values = line.mid(line.indexOf(u'=') + 1).split(u',');
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

// The value of a header field: the text inside its last bracket pair.
QString FieldValue(const QString& field)
{
    const qsizetype close = field.lastIndexOf(u']');
    if (close < 0)
        return QString();
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (field[i] == u']')
            ++depth;
        else if (field[i] == u'[' && --depth == 0)
            return field.mid(i + 1, close - i - 1);
    }
    return QString();
}

const QStringList& CommandKeywords()
{
    static const QStringList keywords{u"Ellipse"_s, u"FullEllipse"_s, u"Rectangle"_s,    u"FullRectangle"_s,
                                      u"Line"_s,    u"PolyLine"_s,    u"FullPolyLine"_s, u"Arc"_s,
                                      u"Chord"_s,   u"FullChord"_s,   u"Pie"_s,          u"FullPie"_s,
                                      u"Circle"_s,  u"FullCircle"_s};
    return keywords;
}

struct TFillType
{
    const char16_t* Keyword;
    int Parts;
    bool WholeCell; // box coordinates, checked against the box
    int Range;      // about 0; 0 for the whole-cell kinds
};

constexpr TFillType FillTypes[] = {
    {u"TYPNULL", 0, false, 0}, {u"TYP1A", 1, false, 11}, {u"TYP1B", 2, false, 11}, {u"TYP1C", 3, false, 11},
    {u"TYP2", 1, false, 25},   {u"TYP3A", 1, true, 0},   {u"TYP3B", 1, true, 0},   {u"TYP4A", 1, true, 0},
    {u"TYP4B", 1, true, 0},    {u"TYP5A", 1, false, 11}, {u"TYP5B", 2, false, 11},
};

struct TExtent
{
    int Left = 2147483647;
    int Top = 2147483647;
    int Right = -2147483647;
    int Bottom = -2147483647;
    void Add(int x, int y)
    {
        Left = std::min(Left, x);
        Top = std::min(Top, y);
        Right = std::max(Right, x);
        Bottom = std::max(Bottom, y);
    }
};

struct TFillSign
{
    const TFillType* Type = nullptr;
    int HeaderLine = 0;
    int Width = 100;
    int Height = 100;
    int Part = 1;
    int Commands = 0;
    TExtent Extent;
};

std::vector<TSignScriptEntry> CheckFillPatterns(const QStringList& lines, int& actLine)
{
    std::vector<TSignScriptEntry> entries;
    std::optional<TFillSign> current;
    QString lineText;
    const auto close = [&] {
        if (!current || current->Type->Parts == 0) {
            current.reset();
            return;
        }
        TExtent& e = current->Extent;
        if (e.Right == e.Left)
            e.Right = e.Left + 1;
        if (e.Bottom == e.Top)
            e.Bottom = e.Top + 1;
        const bool inside =
            !current->Type->WholeCell ||
            (e.Left >= 0 && e.Top >= 0 && e.Right <= current->Width && e.Bottom <= current->Height);
        if (!inside || current->Commands == 0) {
            actLine = current->HeaderLine;
            Fail(TextInvalidParameter, lineText, actLine);
        }
        current.reset();
    };
    actLine = 0;
    for (const QString& line : lines) {
        if (!ScriptLineCounts(line, actLine, lineText, TextIncorrectFill))
            continue;
        if (line.contains(u'[')) {
            close();
            TFillSign sign;
            sign.HeaderLine = actLine;
            QStringList fields;
            for (const QString& part : QString(line).replace(u"]"_s, u"]\t"_s).split(u'\t')) {
                if (!part.trimmed().isEmpty())
                    fields.append(FieldValue(part.trimmed()));
            }
            const QString typeName = fields.value(1);
            for (const TFillType& type : FillTypes) {
                if (typeName.compare(QString::fromUtf16(type.Keyword), Qt::CaseInsensitive) == 0)
                    sign.Type = &type;
            }
            if (fields.size() < 2 || !sign.Type)
                Fail(TextIncorrectFill, line, actLine);
            const QString first = fields.value(0);
            const qsizetype hash = first.indexOf(u'#');
            TSignScriptEntry entry;
            entry.Name = (hash < 0 ? first : first.left(hash)).trimmed();
            entry.Number = int32_t(entries.size() + 1);
            if (hash >= 0 && hash + 1 < first.size())
                entry.Number = ToInt(first.mid(hash + 1));
            if (entry.Name.isEmpty())
                entry.Name = QString::number(entries.size() + 1);
            entry.Line = actLine;
            if (fields.size() > 3) {
                const QString size = fields[3];
                const qsizetype comma = size.indexOf(u',');
                if (comma > 0)
                    sign.Width = ToInt(size.left(comma));
                if (comma >= 0 && comma + 1 < size.size())
                    sign.Height = ToInt(size.mid(comma + 1));
            }
            if (sign.Width < 10 || sign.Width > 500 || sign.Height < 10 || sign.Height > 500)
                Fail(TextIncorrectFill, line, actLine);
            entries.push_back(entry);
            current = sign;
            continue;
        }
        if (!current || (!line.contains(u'=') && !line.contains(u':')))
            continue;
        const QString trimmed = line.trimmed();
        for (int part = 1; part <= 3; ++part) {
            if (trimmed.compare(u"Symbol"_s + QString::number(part) + u':', Qt::CaseInsensitive) == 0)
                current->Part = part;
        }
        if (current->Part > current->Type->Parts)
            Fail(TextIncorrectFill, line, actLine);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString keyword = line.left(equals);
        qsizetype found = -1;
        for (qsizetype i = 0; i < CommandKeywords().size(); ++i) {
            if (keyword.compare(CommandKeywords()[i], Qt::CaseInsensitive) == 0)
                found = i;
        }
        if (found < 0)
            Fail(TextIncorrectSymbol, line, actLine);
        const QString name = CommandKeywords()[found];
        const QStringList texts = Values(line);
        std::vector<int> values;
        for (const QString& text : texts)
            values.push_back(ToInt(text));
        const bool circle = name.endsWith(u"Circle"_s);
        const bool poly = name.endsWith(u"PolyLine"_s);
        const bool eight = name == u"Arc"_s || name.endsWith(u"Chord"_s) || name.endsWith(u"Pie"_s);
        const size_t needed = circle ? 3 : eight ? 8 : 4;
        if (values.size() < needed)
            Fail(TextParameterNumber, line, actLine);
        const size_t checked = circle ? 2 : poly ? values.size() : needed;
        const int maximum =
            current->Type->WholeCell ? std::max(current->Width, current->Height) : current->Type->Range;
        const int minimum = current->Type->WholeCell ? 0 : -current->Type->Range;
        for (size_t i = 0; i < checked; ++i) {
            if (values[i] < minimum || values[i] > maximum)
                Fail(TextInvalidParameter, line, actLine);
        }
        TExtent& extent = current->Extent;
        if (circle) {
            extent.Add(values[0] - values[2], values[1] - values[2]);
            extent.Add(values[0] + values[2], values[1] + values[2]);
            if (current->Type->WholeCell &&
                (extent.Left < 0 || extent.Top < 0 || extent.Right > current->Width ||
                 extent.Bottom > current->Height))
                Fail(TextIncorrectSymbol, line, actLine);
        } else if (poly) {
            for (size_t i = 0; i + 1 < values.size(); i += 2)
                extent.Add(values[i], values[i + 1]);
        } else {
            extent.Add(values[0], values[1]);
            extent.Add(values[2], values[3]);
        }
        ++current->Commands;
    }
    close();
    QSet<int32_t> numbers;
    for (const TSignScriptEntry& entry : entries) {
        if (numbers.contains(entry.Number))
            throw EBorlexError::CreateResFmt(TextDoubleFill, {TWVariant(entry.Number)});
        numbers.insert(entry.Number);
    }
    return entries;
}

std::vector<TSignScriptEntry> CheckSymbols(const QStringList& lines, int& actLine)
{
    std::vector<TSignScriptEntry> entries;
    int headerLine = 0;
    int commands = 0;
    bool current = false;
    QString lineText;
    const auto check = [&] {
        if (current && commands == 0) {
            actLine = headerLine + 1;
            Fail(TextInvalidParameter, lineText, actLine);
        }
        current = false;
    };
    actLine = 0;
    for (const QString& line : lines) {
        if (!ScriptLineCounts(line, actLine, lineText, TextIncorrectSymbol))
            continue;
        if (line.contains(u'[')) {
            check();
            headerLine = actLine;
            const qsizetype end = line.indexOf(u']');
            QString header = end < 0 ? QString() : line.left(end);
            const qsizetype open = header.indexOf(u'[');
            header = open < 0 ? QString() : header.mid(open + 1);
            const qsizetype hash = header.indexOf(u'#');
            TSignScriptEntry entry;
            entry.Name = (hash < 0 ? header : header.left(hash)).trimmed();
            const QString number = hash < 0 ? QString() : header.mid(hash + 1);
            entry.Number = number.isEmpty() ? int32_t(entries.size() + 1) : ToInt(number);
            if (entry.Name.isEmpty())
                entry.Name = QString::number(entry.Number);
            entry.Line = actLine;
            entries.push_back(entry);
            current = true;
            commands = 0;
            continue;
        }
        if (!current || !line.contains(u'='))
            continue;
        const QString keyword = line.left(line.indexOf(u'='));
        if (keyword.isEmpty())
            continue;
        if (!CommandKeywords().contains(keyword, Qt::CaseInsensitive))
            Fail(TextIncorrectSymbol, line, actLine);
        const QStringList texts = Values(line);
        std::vector<int> values;
        for (const QString& text : texts)
            values.push_back(ToInt(text));
        const auto value = [&](size_t i) { return i < values.size() ? values[i] : -1; };
        const bool circle = keyword.endsWith(u"Circle"_s, Qt::CaseInsensitive);
        const bool poly = keyword.endsWith(u"PolyLine"_s, Qt::CaseInsensitive);
        const bool eight = keyword.compare(u"Arc"_s, Qt::CaseInsensitive) == 0 ||
                           keyword.endsWith(u"Chord"_s, Qt::CaseInsensitive) ||
                           keyword.endsWith(u"Pie"_s, Qt::CaseInsensitive);
        const size_t needed = circle ? 3 : eight ? 8 : 4;
        if (values.size() < needed)
            Fail(TextParameterNumber, line, actLine);
        const size_t checked = circle ? 2 : poly ? values.size() : needed;
        for (size_t i = 0; i < checked; ++i) {
            if (value(i) < 0 || value(i) > 100)
                Fail(TextInvalidParameter, line, actLine);
        }
        if (circle && (value(0) - value(2) < 0 || value(0) + value(2) > 100 || value(1) - value(2) < 0 ||
                       value(1) + value(2) > 100))
            Fail(TextInvalidParameter, line, actLine);
        ++commands;
    }
    check();
    QSet<int32_t> numbers;
    for (const TSignScriptEntry& entry : entries) {
        if (numbers.contains(entry.Number))
            throw EBorlexError::CreateResFmt(TextDoubleSymbol, {TWVariant(entry.Number)});
        numbers.insert(entry.Number);
    }
    return entries;
}

} // namespace TW_SignScriptsDetail

QStringList SignScript_ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EBorlexError::CreateResFmt(3692, {TWVariant(fileName)});
    const QByteArray bytes = file.readAll();
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xEF\xBB\xBF")) {
        const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
        QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
        text = decoder.decode(bytes);
        if (!text.isEmpty() && text.front() == QChar(0xFEFF))
            text.remove(0, 1);
    } else {
        text = Ext_AnsiToWide(bytes, 0);
    }
    text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // A last line break ends the last line; it starts no empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void SignScript_WriteFile(const QString& fileName, const QStringList& lines)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EBorlexError::CreateResFmt(1709, {TWVariant(fileName)});
    QStringEncoder encoder(QStringConverter::Utf16LE);
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines)
        bytes += encoder.encode(line + u"\r\n"_s);
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EBorlexError::CreateResFmt(1709, {TWVariant(fileName)});
}

int SignScript_HeaderLine(const QStringList& lines, int32_t number)
{
    int found = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (!line.startsWith(u'['))
            continue;
        const qsizetype hash = line.indexOf(u'#');
        if (hash < 0)
            continue;
        const QString tail = line.mid(hash + 1, TW_SignScriptsDetail::MaxNumberLength);
        const qsizetype close = tail.indexOf(u']');
        bool ok = false;
        const int value = (close < 0 ? tail : tail.left(close)).toInt(&ok);
        if (ok && value == number)
            found = i + 1;
    }
    return found;
}

std::vector<TSignScriptEntry> SignScript_Check(TSignScriptKind kind, const QStringList& lines, int& actLine)
{
    return kind == TSignScriptKind::FillPatterns ? TW_SignScriptsDetail::CheckFillPatterns(lines, actLine)
                                                 : TW_SignScriptsDetail::CheckSymbols(lines, actLine);
}
