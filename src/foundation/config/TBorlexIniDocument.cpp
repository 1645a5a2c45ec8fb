#include "foundation/config/TBorlexIniDocument.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TBorlexIniDocumentDetail {

QString OneLine(const QString& t)
{
    QString result = t;
    for (QChar& c : result) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return result;
}

// A section name as it reads back from its header: a "]" ends it.
QString SectionName(const QString& section)
{
    QString name = OneLine(section);
    const qsizetype close = name.indexOf(u']');
    if (close >= 0)
        name.truncate(close);
    return name.trimmed();
}

// A key as it reads back from its line: a "=" ends it, and a key that would make the line a
// comment or a header cannot be written (empty).
QString KeyName(const QString& key)
{
    QString name = OneLine(key);
    const qsizetype eq = name.indexOf(u'=');
    if (eq >= 0)
        name.truncate(eq);
    name = name.trimmed();
    if (name.startsWith(u';') || name.startsWith(u'['))
        return QString();
    return name;
}

} // namespace TBorlexIniDocumentDetail

bool TBorlexIniDocument::SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString TBorlexIniDocument::NameKey(const QString& name)
{
    QString key;
    key.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = name[i].unicode();
        if (c < 0x80) {
            key += QChar(char16_t(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), name[i + 1].unicode());
            ++i;
        }
        c = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(c)) {
            key += QChar(QChar::highSurrogate(c));
            key += QChar(QChar::lowSurrogate(c));
        } else {
            key += QChar(char16_t(c));
        }
    }
    return key;
}

std::vector<TBorlexIniDocument::Line>& TBorlexIniDocument::ChangeLines()
{
    FHeadersValid = false;
    FFirstHeaders.clear();
    FFurtherHeaders.clear();
    FSectionOrder.clear();
    FKeys.clear();
    return FLines;
}

void TBorlexIniDocument::Clear()
{
    ChangeLines().clear();
}

TBorlexIniDocument::Line TBorlexIniDocument::ParseLine(const QString& raw)
{
    Line line;
    line.Raw = raw;
    // Read through views: only the name and the value become strings of their own.
    const QStringView t = QStringView(raw).trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return line;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.Kind = lk_Header;
            line.Name = t.mid(1, close - 1).trimmed().toString();
        }
        return line;
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0) {
        line.Kind = lk_Bare;
        line.Name = t.toString();
        return line;
    }
    const QStringView key = t.left(eq).trimmed();
    if (key.isEmpty())
        return line;
    line.Kind = lk_Entry;
    line.Name = key.toString();
    line.Value = t.mid(eq + 1).trimmed().toString();
    return line;
}

TBorlexIniDocument::Line TBorlexIniDocument::MakeHeader(const QString& section)
{
    Line line;
    line.Kind = lk_Header;
    line.Name = TBorlexIniDocumentDetail::SectionName(section);
    line.Raw = u'[' + line.Name + u']';
    return line;
}

TBorlexIniDocument::Line TBorlexIniDocument::MakeEntry(const QString& key, const QString& value)
{
    Line line;
    line.Kind = lk_Entry;
    line.Name = TBorlexIniDocumentDetail::KeyName(key);
    line.Value = TBorlexIniDocumentDetail::OneLine(value).trimmed();
    line.Raw = line.Name + u'=' + line.Value;
    return line;
}

void TBorlexIniDocument::SetText(const QString& text)
{
    ChangeLines().clear();
    qsizetype start = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    const qsizetype n = text.size();
    qsizetype i = start;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            FLines.push_back(ParseLine(text.mid(start, i - start)));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        FLines.push_back(ParseLine(text.mid(start)));
}

QString TBorlexIniDocument::Text(const QString& lineBreak) const
{
    QString result;
    for (const Line& line : FLines) {
        result += line.Raw;
        result += lineBreak;
    }
    return result;
}

QString TBorlexIniDocument::ReadableValue(const QString& value) const
{
    if (FStripQuotes && value.size() >= 2) {
        const QChar first = value.front();
        if ((first == u'"' || first == u'\'') && value.back() == first)
            return value.mid(1, value.size() - 2);
    }
    return value;
}

void TBorlexIniDocument::BuildHeaders() const
{
    if (FHeadersValid)
        return;
    FFirstHeaders.clear();
    FFurtherHeaders.clear();
    FSectionOrder.clear();
    for (qsizetype i = 0; i < static_cast<qsizetype>(FLines.size()); ++i) {
        if (FLines[i].Kind != lk_Header)
            continue;
        QString key = NameKey(FLines[i].Name);
        if (FFirstHeaders.contains(key)) {
            FFurtherHeaders[key].push_back(i);
        } else {
            FFirstHeaders.insert(std::move(key), i);
            FSectionOrder.push_back(i);
        }
    }
    FHeadersValid = true;
}

qsizetype TBorlexIniDocument::FindSection(const QString& section, qsizetype from) const
{
    BuildHeaders();
    const QString key = NameKey(TBorlexIniDocumentDetail::SectionName(section));
    const qsizetype first = FFirstHeaders.value(key, -1);
    if (first < 0 || first >= from)
        return first;
    const auto further = FFurtherHeaders.constFind(key);
    if (further == FFurtherHeaders.constEnd())
        return -1;
    const auto at = std::lower_bound(further->begin(), further->end(), from);
    return at == further->end() ? -1 : *at;
}

qsizetype TBorlexIniDocument::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < static_cast<qsizetype>(FLines.size()) && FLines[i].Kind != lk_Header)
        ++i;
    return i;
}

void TBorlexIniDocument::ContentRange(qsizetype header, qsizetype& first, qsizetype& last) const
{
    first = -1;
    last = -1;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (FLines[i].Kind == lk_Entry || FLines[i].Kind == lk_Bare) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
}

qsizetype TBorlexIniDocument::FindEntry(qsizetype header, const QString& key) const
{
    const QString name = TBorlexIniDocumentDetail::KeyName(key);
    if (name.isEmpty())
        return -1;
    auto keys = FKeys.find(header);
    if (keys == FKeys.end()) {
        keys = FKeys.insert(header, {});
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (FLines[i].Kind != lk_Entry)
                continue;
            const QString lineKey = NameKey(FLines[i].Name);
            if (!keys->contains(lineKey))
                keys->insert(lineKey, i);
        }
    }
    return keys->value(NameKey(name), -1);
}

QStringList TBorlexIniDocument::SectionNames() const
{
    BuildHeaders();
    QStringList names;
    names.reserve(static_cast<qsizetype>(FSectionOrder.size()));
    for (const qsizetype header : FSectionOrder)
        names.append(FLines[header].Name);
    return names;
}

bool TBorlexIniDocument::SectionExists(const QString& section) const
{
    return FindSection(section) >= 0;
}

std::vector<TBorlexIniDocument::Entry> TBorlexIniDocument::SectionEntries(const QString& section) const
{
    std::vector<Entry> entries;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return entries;
    const qsizetype end = SectionEnd(header);
    QSet<QString> known;
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& line = FLines[i];
        if (line.Kind != lk_Entry)
            continue;
        const QString key = NameKey(line.Name);
        if (known.contains(key))
            continue;
        known.insert(key);
        entries.emplace_back(line.Name, ReadableValue(line.Value));
    }
    return entries;
}

QStringList TBorlexIniDocument::SectionKeys(const QString& section) const
{
    QStringList keys;
    for (const Entry& entry : SectionEntries(section))
        keys.append(entry.first);
    return keys;
}

QStringList TBorlexIniDocument::SectionLines(const QString& section) const
{
    QStringList lines;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return lines;
    const qsizetype end = SectionEnd(header);
    QSet<QString> known;
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& line = FLines[i];
        if (line.Kind == lk_Bare) {
            lines.append(line.Name);
        } else if (line.Kind == lk_Entry) {
            const QString key = NameKey(line.Name);
            if (known.contains(key))
                continue;
            known.insert(key);
            lines.append(line.Name + u'=' + ReadableValue(line.Value));
        }
    }
    return lines;
}

QStringList TBorlexIniDocument::SectionAllLines(const QString& section) const
{
    QStringList lines;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return lines;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line& line = FLines[i];
        if (line.Kind == lk_Bare)
            lines.append(line.Name);
        else if (line.Kind == lk_Entry)
            lines.append(line.Name + u'=' + ReadableValue(line.Value));
    }
    return lines;
}

bool TBorlexIniDocument::ReadValue(const QString& section, const QString& key, QString& value) const
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return false;
    const qsizetype at = FindEntry(header, key);
    if (at < 0)
        return false;
    value = ReadableValue(FLines[at].Value);
    return true;
}

bool TBorlexIniDocument::ValueExists(const QString& section, const QString& key) const
{
    const qsizetype header = FindSection(section);
    return header >= 0 && FindEntry(header, key) >= 0;
}

void TBorlexIniDocument::WriteValue(const QString& section, const QString& key, const QString& value)
{
    Line entry = MakeEntry(key, value);
    if (entry.Name.isEmpty())
        return;
    const qsizetype header = FindSection(section);
    if (header < 0) {
        ChangeLines().push_back(MakeHeader(section));
        ChangeLines().push_back(std::move(entry));
        return;
    }
    const qsizetype at = FindEntry(header, key);
    if (at >= 0) {
        // The key keeps the spelling it has in the file; no header changes.
        entry.Name = FLines[at].Name;
        entry.Raw = entry.Name + u'=' + entry.Value;
        FLines[at] = std::move(entry);
        return;
    }
    qsizetype first = -1;
    qsizetype last = -1;
    ContentRange(header, first, last);
    const qsizetype insertAt = last >= 0 ? last + 1 : header + 1;
    ChangeLines().insert(FLines.begin() + insertAt, std::move(entry));
}

void TBorlexIniDocument::DeleteKey(const QString& section, const QString& key)
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return;
    qsizetype at;
    while ((at = FindEntry(header, key)) >= 0)
        ChangeLines().erase(FLines.begin() + at);
}

void TBorlexIniDocument::RemoveSection(qsizetype header)
{
    qsizetype first = -1;
    qsizetype last = -1;
    ContentRange(header, first, last);
    const qsizetype end = last >= 0 ? last + 1 : header + 1;
    ChangeLines().erase(FLines.begin() + header, FLines.begin() + end);
}

void TBorlexIniDocument::EraseSection(const QString& section)
{
    const QString name = TBorlexIniDocumentDetail::SectionName(section);
    EraseSections([&](const QString& candidate) { return SameName(candidate, name); });
}

void TBorlexIniDocument::EraseSections(const std::function<bool(const QString& name)>& erased)
{
    std::vector<Line> kept;
    kept.reserve(FLines.size());
    const qsizetype count = static_cast<qsizetype>(FLines.size());
    qsizetype i = 0;
    while (i < count) {
        if (FLines[i].Kind != lk_Header || !erased(FLines[i].Name)) {
            kept.push_back(std::move(FLines[i]));
            ++i;
            continue;
        }
        qsizetype first = -1;
        qsizetype last = -1;
        ContentRange(i, first, last);
        i = last >= 0 ? last + 1 : i + 1;
    }
    if (kept.size() != FLines.size())
        ChangeLines() = std::move(kept);
    else
        FLines = std::move(kept);
}

void TBorlexIniDocument::ReplaceSection(const QString& section, const std::vector<Entry>& entries)
{
    std::vector<Line> lines;
    QHash<QString, size_t> indexOfKey;
    for (const Entry& entry : entries) {
        Line line = MakeEntry(entry.first, entry.second);
        if (line.Name.isEmpty())
            continue;
        // A repeated key is written once, with its last value, as repeated writes would leave it.
        const QString key = NameKey(line.Name);
        const auto known = indexOfKey.constFind(key);
        if (known != indexOfKey.constEnd()) {
            Line& existing = lines[*known];
            existing.Value = line.Value;
            existing.Raw = existing.Name + u'=' + existing.Value;
            continue;
        }
        indexOfKey.insert(key, lines.size());
        lines.push_back(std::move(line));
    }

    const qsizetype header = FindSection(section);
    if (header < 0) {
        ChangeLines().push_back(MakeHeader(section));
        ChangeLines().insert(FLines.end(), lines.begin(), lines.end());
        return;
    }
    qsizetype further;
    while ((further = FindSection(section, header + 1)) >= 0)
        RemoveSection(further);
    qsizetype first = -1;
    qsizetype last = -1;
    ContentRange(header, first, last);
    qsizetype insertAt = header + 1;
    if (first >= 0) {
        ChangeLines().erase(FLines.begin() + first, FLines.begin() + last + 1);
        insertAt = first;
    }
    ChangeLines().insert(FLines.begin() + insertAt, lines.begin(), lines.end());
}
