#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The lines of an INI text, kept as they were read, so that comments, blank lines and the order
// of sections and keys survive a change; only the lines a change touches are written anew.
//
// Reading rules: lines are trimmed; blank lines and lines that begin with ";" are comments; a line
// that begins with "[" and holds a "]" opens the section named between them; a line with "=" is a
// key (the trimmed text before the first "=") and its value (the trimmed text after it); any other
// line is a bare line, which section reads give as it stands but which is no key. Lines before the
// first section belong to no section. Section and key names are compared ignoring case. When a
// section or a key occurs twice, the first one is read and written.
class TBorlexIniDocument
{
public:
    using Entry = std::pair<QString, QString>;

    // Replaces the content by the lines of the text, split at CR LF, LF or CR; a leading
    // byte-order mark is dropped, and a final line break adds no empty line.
    void SetText(const QString& text);
    // Every line followed by the line break.
    QString Text(const QString& lineBreak) const;
    void Clear();
    bool IsEmpty() const { return FLines.empty(); }

    // Whether a value enclosed in a pair of equal quotes (" or ') reads without them, as the
    // profile functions of file INI files did. Off by default.
    void SetStripQuotes(bool strip) { FStripQuotes = strip; }
    bool StripQuotes() const { return FStripQuotes; }

    // Each name once, in the order and the spelling of its first occurrence.
    QStringList SectionNames() const;
    bool SectionExists(const QString& section) const;
    // The keys of the section, each once.
    QStringList SectionKeys(const QString& section) const;
    // The section's keys as key=value lines (each key once, with its first value) and its bare
    // lines as they stand, in file order. Empty for a missing section.
    QStringList SectionLines(const QString& section) const;
    // The same with every key=value line, repeated keys included (lists whose keys may repeat).
    QStringList SectionAllLines(const QString& section) const;
    // The section's keys and values, each key once.
    std::vector<Entry> SectionEntries(const QString& section) const;
    bool ReadValue(const QString& section, const QString& key, QString& value) const;
    bool ValueExists(const QString& section, const QString& key) const;

    // Sets the first occurrence of the key, or adds it after the section's last key; a missing
    // section is added at the end. Line breaks in names and values become blanks, so a value can
    // never start another line. Names are taken as they read back: a section name ends at "]", a
    // key at "="; a key that would start a comment or a header is not written.
    void WriteValue(const QString& section, const QString& key, const QString& value);
    // Removes every occurrence of the key in the section.
    void DeleteKey(const QString& section, const QString& key);
    // Removes every section of the name with its keys and the comments between them; comments
    // and blank lines after a section's last key stay, as they usually introduce what follows.
    void EraseSection(const QString& section);
    // Removes, as EraseSection does, every section whose name the test accepts, in one pass.
    void EraseSections(const std::function<bool(const QString& name)>& erased);
    // Replaces the section's keys and bare lines by the entries, each written as key=value, where
    // the section stands; a repeated key keeps its first place and its last value. A missing
    // section is added at the end; further sections of the same name are removed.
    void ReplaceSection(const QString& section, const std::vector<Entry>& entries);

    // The key under which names equal ignoring case (as QString::compare with Qt::CaseInsensitive
    // compares them, character by character) are equal, for sets and hashes of names.
    static QString NameKey(const QString& name);

private:
    enum LineKind : uint8_t
    {
        lk_Other,  // blank line, comment or a line that cannot be read
        lk_Header, // Name is the section name
        lk_Entry,  // Name is the key, Value the value as read
        lk_Bare,   // Name is the trimmed line
    };

    struct Line
    {
        LineKind Kind = lk_Other;
        QString Raw;
        QString Name;
        QString Value;
    };

    static Line ParseLine(const QString& raw);
    static Line MakeHeader(const QString& section);
    static Line MakeEntry(const QString& key, const QString& value);
    static bool SameName(const QString& a, const QString& b);
    QString ReadableValue(const QString& value) const;

    qsizetype FindSection(const QString& section, qsizetype from = 0) const;
    // The index of the next header after the header at index, or the line count.
    qsizetype SectionEnd(qsizetype header) const;
    // The first and last key or bare line of the section at header; -1 when it has none.
    void ContentRange(qsizetype header, qsizetype& first, qsizetype& last) const;
    qsizetype FindEntry(qsizetype header, const QString& key) const;
    // Removes the section at header with its content (see EraseSection).
    void RemoveSection(qsizetype header);

    // Every change of the lines goes through here.
    std::vector<Line>& ChangeLines();

    std::vector<Line> FLines;
    bool FStripQuotes = false;
    // The header lines of each section name (by NameKey): the first, and in file order the further
    // ones of a name that stands more than once; the first header of each name in file order. Built
    // when a section is looked up after a change, so that reading many sections stays linear in the
    // file and costs the same for every section (one entry per name, lists only for repeats).
    void BuildHeaders() const;
    mutable QHash<QString, qsizetype> FFirstHeaders;
    mutable QHash<QString, std::vector<qsizetype>> FFurtherHeaders;
    mutable std::vector<qsizetype> FSectionOrder;
    mutable bool FHeadersValid = false;
    // The first line of each key (by NameKey) of the sections looked into since the last change,
    // by header line.
    mutable QHash<qsizetype, QHash<QString, qsizetype>> FKeys;
};
