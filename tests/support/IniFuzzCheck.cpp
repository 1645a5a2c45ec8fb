#include "IniFuzzCheck.h"

#include "FuzzCheckSupport.h"

#include "foundation/config/TBorlexIniDocument.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/errors/EBorlexError.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace IniFuzzCheckDetail {

// Sections looked into per input, so that a large input stays quick.
constexpr qsizetype SectionsLooked = 64;

using TContent = std::vector<std::pair<QString, std::vector<TBorlexIniDocument::Entry>>>;

// The first sections of the list with their entries, as the document reads them; leftOut is
// skipped.
TContent ContentOf(const TBorlexIniDocument& document, const QStringList& names,
                   const QString& leftOut = QString())
{
    TContent content;
    for (qsizetype i = 0; i < std::min(names.size(), SectionsLooked); ++i) {
        if (!leftOut.isNull() && names[i].compare(leftOut, Qt::CaseInsensitive) == 0)
            continue;
        content.emplace_back(names[i], document.SectionEntries(names[i]));
        document.SectionLines(names[i]);
    }
    return content;
}

void CheckDocument(const QString& text)
{
    TBorlexIniDocument document;
    document.SetText(text);
    const QStringList names = document.SectionNames();
    for (qsizetype i = 0; i < std::min(names.size(), SectionsLooked); ++i) {
        if (!document.SectionExists(names[i]))
            FuzzCheckFailed("INI", u"a listed section does not exist: "_s + names[i]);
    }
    const TContent content = ContentOf(document, names);

    TBorlexIniDocument again;
    again.SetText(document.Text(u"\r\n"_s));
    if (again.SectionNames() != names || ContentOf(again, names) != content)
        FuzzCheckFailed("INI", u"the text written and read again differs"_s);

    const QString section = names.isEmpty() ? u"Fuzz"_s : names.front();
    const QString value = u"v=1 ;\"x\""_s;
    again.WriteValue(section, u"FuzzKey"_s, value);
    QString read;
    if (!again.ReadValue(section, u"fuzzkey"_s, read) || read != value)
        FuzzCheckFailed("INI", u"a written value does not read back in "_s + section);
    if (ContentOf(again, names, section) != ContentOf(document, names, section))
        FuzzCheckFailed("INI", u"writing a value changed other sections"_s);
    // The key is set where it stands, or added as the section's last.
    std::vector<TBorlexIniDocument::Entry> expected = document.SectionEntries(section);
    const auto known = std::find_if(expected.begin(), expected.end(), [](const TBorlexIniDocument::Entry& e) {
        return e.first.compare(u"FuzzKey"_s, Qt::CaseInsensitive) == 0;
    });
    if (known != expected.end())
        known->second = value;
    else
        expected.emplace_back(u"FuzzKey"_s, value);
    if (again.SectionEntries(section) != expected)
        FuzzCheckFailed("INI", u"writing a value changed other values of "_s + section);

    again.EraseSection(section);
    if (again.SectionExists(section))
        FuzzCheckFailed("INI", u"an erased section still exists: "_s + section);
    if (ContentOf(again, names, section) != ContentOf(document, names, section))
        FuzzCheckFailed("INI", u"erasing a section changed others"_s);
}

void CheckFile(const QByteArray& bytes)
{
    static QTemporaryDir folder;
    const QString fileName = folder.filePath(u"fuzz.ini"_s);
    QFile::remove(fileName);
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            FuzzCheckFailed("INI", u"cannot write the input file"_s);
    }
    QStringList sections;
    TExtIniFile ini(fileName);
    ini.ReadSections(sections);
    std::vector<std::pair<QString, QStringList>> before;
    for (qsizetype i = 0; i < std::min(sections.size(), SectionsLooked); ++i) {
        QStringList lines;
        ini.ReadSectionValues(sections[i], lines);
        before.emplace_back(sections[i], lines);
    }
    ini.WriteString(u"FuzzSection"_s, u"Key"_s, u"value"_s);
    TExtIniFile reread(fileName);
    if (reread.ReadString(u"FuzzSection"_s, u"Key"_s, QString()) != u"value"_s)
        FuzzCheckFailed("INI", u"a value written to the file does not read back"_s);
    for (const auto& [section, lines] : before) {
        if (section.compare(u"FuzzSection"_s, Qt::CaseInsensitive) == 0)
            continue;
        QStringList now;
        reread.ReadSectionValues(section, now);
        if (now != lines)
            FuzzCheckFailed("INI", u"saving the file changed section "_s + section);
    }
}

} // namespace IniFuzzCheckDetail

void CheckIniInput(const uint8_t* data, size_t size)
{
    using namespace IniFuzzCheckDetail;
    const QByteArray bytes = FuzzInputBytes(data, size);
    try {
        CheckDocument(QString::fromUtf8(bytes));
        CheckFile(bytes);
    } catch (const std::exception& e) {
        FuzzCheckFailed("INI", QString::fromLocal8Bit(e.what()));
    }
}
