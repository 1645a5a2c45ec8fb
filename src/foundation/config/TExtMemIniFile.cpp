/*
 * Keeps an INI text in memory and serves it whole, by section or as filtered value lists.
 * SetStringsFromString replaces FDocument, and the other member functions read what it then holds,
 * so it comes first. The two static helpers work on raw text alone and need no object.
 */
#include "foundation/config/TExtMemIniFile.h"

#include "foundation/text/Ext_StringLists.h"

#include <map>

using namespace Qt::StringLiterals;

void TExtMemIniFile::SetStringsFromString(const QString& text)
{
    FDocument.SetText(text);
}

QString TExtMemIniFile::GetText() const
{
    return FDocument.Text(u"\r\n"_s);
}

QString TExtMemIniFile::GetSectionString(const QString& section) const
{
    if (!FDocument.SectionExists(section))
        return QString();
    QString result = u'[' + section + u"]\r\n"_s;
    for (const QString& line : FDocument.SectionLines(section))
        result += line + u"\r\n"_s;
    return result;
}

void TExtMemIniFile::CheckSectionParams(const QString& section, const QString& paramName,
                                        QStringList& list) const
{
    list.clear();
    for (const QString& line : FDocument.SectionLines(section)) {
        // The prefix is tested against the whole line, so "Map" also takes "MapScale=5". Lines
        // without "=" are dropped here because the reduction below keeps only what follows it.
        if (line.contains(u'=') && line.startsWith(paramName, Qt::CaseInsensitive))
            list.append(line);
    }
    Ext_ReduceToValues(list);
}

void TExtMemIniFile::ReadListOfStrings(const QString& section, const QString& prefix, int count,
                                       QStringList& list) const
{
    list.clear();
    // The section's keys are matched against prefix + number rather than every number looked
    // up, so a huge count from a request text costs nothing.
    std::map<int, QString> byNumber;
    for (const TBorlexIniDocument::Entry& entry : FDocument.SectionEntries(section)) {
        if (entry.second.isEmpty() || !entry.first.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString digits = entry.first.mid(prefix.size());
        // Only plain decimal numbers count: with prefix "Item", "Item0" and "Item12" pass, "Item"
        // and "Item07" do not. Nine digits at most keep toInt within the range of int.
        if (digits.isEmpty() || digits.size() > 9 || (digits.size() > 1 && digits.front() == u'0'))
            continue;
        bool allDigits = true;
        for (QChar c : digits)
            allDigits = allDigits && c >= u'0' && c <= u'9';
        if (!allDigits)
            continue;
        const int number = digits.toInt();
        // The map orders by number, so 10 follows 2, and emplace keeps the first value found for a
        // number.
        if (number < count)
            byNumber.emplace(number, entry.second);
    }
    for (const auto& [number, value] : byNumber)
        list.append(value);
}

QString TExtMemIniFile::ValueInAnySection(const QString& text, const QString& key)
{
    for (const QString& line : text.split(u'\n')) {
        const qsizetype split = line.indexOf(u'=');
        // A line that starts with "=" has no key and is skipped. Trimming also removes the CR that
        // splitting at LF leaves.
        if (split > 0 && QStringView(line).left(split).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(split + 1).trimmed();
    }
    return QString();
}

bool TExtMemIniFile::ChangesRequestText(const QString& value)
{
    return value.contains(u'\r') || value.contains(u'\n') || value.contains(QChar(0)) ||
           value.startsWith(u'[');
}
