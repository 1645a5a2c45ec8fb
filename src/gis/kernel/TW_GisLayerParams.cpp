/*
 * Parses parameter text into sections of lines and answers queries on them. Each line keeps its
 * raw text beside the parsed key and value, so Text returns unedited input exactly, with its
 * comments, spacing and line breaks. Blank lines and comments are stored with an empty key, which
 * is how the lookups tell them from entries. Reads go through FindLine, where the first matching
 * key wins regardless of letter case, and SetValue changes the raw text together with the value so
 * that the two stay in step.
 */
#include "gis/kernel/TW_GisLayerParams.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Numbers.h"

#include <iterator>

using namespace Qt::StringLiterals;

const QString TW_GisLayerParams::FirstSectionName = u"TatukGIS Layer"_s;

namespace TWGisLayerParamsDetail {

// "The layer parameters cannot be read in line %d: %s"
constexpr uint16_t TextParamsLine = 10975;

struct TNamedColor
{
    const char16_t* Name;
    int Red;
    int Green;
    int Blue;
};

constexpr TNamedColor NamedColors[] = {
    {u"BLACK", 0, 0, 0},       {u"MAROON", 128, 0, 0},    {u"GREEN", 0, 128, 0},     {u"OLIVE", 128, 128, 0},
    {u"NAVY", 0, 0, 128},      {u"PURPLE", 128, 0, 128},  {u"TEAL", 0, 128, 128},    {u"GRAY", 128, 128, 128},
    {u"SILVER", 192, 192, 192}, {u"RED", 255, 0, 0},      {u"LIME", 0, 255, 0},      {u"YELLOW", 255, 255, 0},
    {u"BLUE", 0, 0, 255},      {u"FUCHSIA", 255, 0, 255}, {u"AQUA", 0, 255, 255},    {u"WHITE", 255, 255, 255},
};

// The lines of the text, each with its line break ("\r\n", "\n" or "\r"); the last may have none.
QStringList SplitKeepingBreaks(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r') {
            // "\r\n" is taken as one break; otherwise it would give an extra empty line and shift
            // the line numbers reported by SetText.
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QString WithoutBreak(const QString& raw)
{
    qsizetype end = raw.size();
    while (end > 0 && (raw[end - 1] == u'\n' || raw[end - 1] == u'\r'))
        --end;
    return raw.left(end);
}

} // namespace TWGisLayerParamsDetail

void TW_GisLayerParams::SetText(const QString& text)
{
    using namespace TWGisLayerParamsDetail;
    // Everything is built in locals and moved into the fields at the end, so a refused line leaves
    // the object as it was.
    QString prefix;
    std::vector<TSection> sections;
    const QStringList lines = SplitKeepingBreaks(text);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& raw = lines[n];
        const QString line = WithoutBreak(raw).trimmed();
        // Always throws, so the code after a call to it can rely on the check having passed. The
        // line number is reported counting from 1.
        const auto refuse = [&] {
            throw EBorlexError::CreateResFmt(TextParamsLine, {TWVariant::FromInt32(static_cast<int32_t>(n + 1)),
                                                              TWVariant::FromString(WithoutBreak(raw))});
        };
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.startsWith(u"//")) {
            // Lines ahead of the first section have no section to belong to and are kept in the
            // prefix.
            if (sections.empty())
                prefix += raw;
            else
                sections.back().Lines.push_back(TLine{raw, QString(), QString()});
            continue;
        }
        if (line.startsWith(u'[')) {
            // The size check refuses "[]", which has no room for a name.
            if (!line.endsWith(u']') || line.size() < 3)
                refuse();
            sections.push_back(TSection{raw, line.mid(1, line.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Covers a line without '=' (-1), one that starts with it (0) and an entry ahead of any
        // section.
        if (equals <= 0 || sections.empty())
            refuse();
        const QString key = line.left(equals).trimmed();
        if (key.isEmpty())
            refuse();
        // Only the first '=' separates, so "a=b=c" gives the key "a" and the value "b=c".
        sections.back().Lines.push_back(TLine{raw, key, line.mid(equals + 1).trimmed()});
    }
    FPrefix = prefix;
    FSections = std::move(sections);
}

QString TW_GisLayerParams::Text() const
{
    QString text = FPrefix;
    for (const TSection& section : FSections) {
        text += section.Raw;
        for (const TLine& line : section.Lines)
            text += line.Raw;
    }
    return text;
}

QString TW_GisLayerParams::SectionName(qsizetype section) const
{
    return section >= 0 && section < SectionCount() ? FSections[static_cast<size_t>(section)].Name : QString();
}

qsizetype TW_GisLayerParams::FindSection(const QString& name) const
{
    for (qsizetype i = 0; i < SectionCount(); ++i) {
        if (FSections[static_cast<size_t>(i)].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The pointer leads into the stored sections and holds only until they are changed.
const TW_GisLayerParams::TLine* TW_GisLayerParams::FindLine(const QString& key, qsizetype section) const
{
    if (section < 0 || section >= SectionCount())
        return nullptr;
    for (const TLine& line : FSections[static_cast<size_t>(section)].Lines) {
        if (!line.Key.isEmpty() && line.Key.compare(key, Qt::CaseInsensitive) == 0)
            return &line;
    }
    return nullptr;
}

QString TW_GisLayerParams::Value(const QString& key, qsizetype section) const
{
    // A missing key and a key with an empty value both give an empty string; HasValue tells them
    // apart.
    const TLine* line = FindLine(key, section);
    return line ? line->Value : QString();
}

bool TW_GisLayerParams::HasValue(const QString& key, qsizetype section) const
{
    return FindLine(key, section) != nullptr;
}

QString TW_GisLayerParams::LineEnd(const QString& raw)
{
    // Must be tested first, since "\r\n" also ends with "\n".
    if (raw.endsWith(u"\r\n"))
        return u"\r\n"_s;
    if (raw.endsWith(u'\n'))
        return u"\n"_s;
    if (raw.endsWith(u'\r'))
        return u"\r"_s;
    return QString();
}

void TW_GisLayerParams::SetValue(const QString& key, const QString& value, qsizetype section)
{
    // Without any section the first one is created and used, whatever index was passed.
    if (FSections.empty()) {
        FSections.push_back(TSection{u"["_s + FirstSectionName + u"]\r\n"_s, FirstSectionName, {}});
        section = 0;
    }
    if (section < 0 || section >= SectionCount())
        return;
    TSection& target = FSections[static_cast<size_t>(section)];
    for (TLine& line : target.Lines) {
        if (!line.Key.isEmpty() && line.Key.compare(key, Qt::CaseInsensitive) == 0) {
            line.Value = value;
            // The key keeps its stored spelling and the line its own break, but spaces around '='
            // go: setting 5 on "Width = 3\n" gives "Width=5\n".
            line.Raw = line.Key + u'=' + value + LineEnd(line.Raw);
            return;
        }
    }
    // The last line of the section (or its header) gets a line break before the new entry.
    QString& last = target.Lines.empty() ? target.Raw : target.Lines.back().Raw;
    // The new entry copies the break of the section's last line, so the text keeps its style.
    QString end = LineEnd(last);
    if (end.isEmpty()) {
        end = u"\r\n"_s;
        last += end;
    }
    // Behind the last entry, so that trailing comments and blank lines stay behind it.
    auto at = target.Lines.end();
    // With "A=1" followed by "; note", the new entry lands between them. In a section without
    // entries it goes directly below the header.
    while (at != target.Lines.begin() && std::prev(at)->Key.isEmpty())
        --at;
    target.Lines.insert(at, TLine{key + u'=' + value + end, key, value});
}

QStringList TW_GisLayerParams::Entries(qsizetype section) const
{
    QStringList entries;
    if (section < 0 || section >= SectionCount())
        return entries;
    for (const TLine& line : FSections[static_cast<size_t>(section)].Lines) {
        if (!line.Key.isEmpty())
            entries.append(line.Key + u'=' + line.Value);
    }
    return entries;
}

double TW_GisLayerParams::MinScale(qsizetype section) const
{
    return Ext_StrToFloatOrZero(Value(u"MinScale"_s, section));
}

double TW_GisLayerParams::MaxScale(qsizetype section) const
{
    return Ext_StrToFloatOrZero(Value(u"MaxScale"_s, section));
}

bool TW_GisLayerParams::SectionAppliesAt(qsizetype section, double scale) const
{
    const double minimum = MinScale(section);
    const double maximum = MaxScale(section);
    // A bound of 0 means no limit, and both bounds are inclusive: with a minimum of 0.5 and a
    // maximum of 0, scale 0.4 fails while 0.5 and 10 pass.
    return !(minimum != 0 && scale < minimum) && !(maximum != 0 && scale > maximum);
}

bool TW_GisLayerParams::Visible() const
{
    // Only these three words hide the layer, in any letter case; a missing key or any other value
    // leaves it visible.
    const QString value = Value(u"Visible"_s).toUpper();
    return value != u"NO"_s && value != u"FALSE"_s && value != u"0"_s;
}

QStringList TW_GisLayerParams::AltitudeZoneLines(qsizetype section) const
{
    QStringList lines;
    if (section < 0 || section >= SectionCount())
        return lines;
    for (const TLine& line : FSections[static_cast<size_t>(section)].Lines) {
        // Matches by prefix, so keys with differing endings all count. Values come in the order of
        // the text, not sorted by key.
        if (line.Key.startsWith(u"AltitudeMapZone"_s, Qt::CaseInsensitive))
            lines.append(line.Value);
    }
    return lines;
}

bool TW_GisLayerParams::ParseColor(const QString& text, QColor& color)
{
    using namespace TWGisLayerParamsDetail;
    const QString value = text.trimmed();
    if (value.startsWith(u'$')) {
        bool ok = false;
        const uint bgr = value.mid(1).toUInt(&ok, 16);
        // Allows one to eight digits after '$'. On failure the caller's color is not touched.
        if (!ok || value.size() < 2 || value.size() > 9)
            return false;
        // The lowest byte is red: "$0000FF" gives red and "$FF0000" blue. Bits above the third
        // byte are ignored.
        color = QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                       static_cast<int>((bgr >> 16) & 0xFF));
        return true;
    }
    for (const TNamedColor& named : NamedColors) {
        if (value.compare(QString::fromUtf16(named.Name), Qt::CaseInsensitive) == 0) {
            color = QColor(named.Red, named.Green, named.Blue);
            return true;
        }
    }
    return false;
}

int TW_GisLayerParams::SizeToPixels(int size, double dpi)
{
    // A negative size is already in pixels, so -3 gives 3 at any dpi.
    if (size < 0)
        return -size;
    // Adding 0.5 before the cut rounds to nearest: at 96 dpi, size 20 gives 1.33 and thus 1, and
    // size 25 gives 1.67 and thus 2.
    return static_cast<int>(size * dpi / 1440.0 + 0.5);
}
