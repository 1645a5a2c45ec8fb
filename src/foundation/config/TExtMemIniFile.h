#pragma once

#include "foundation/config/TBorlexCustomIniFile.h"

#include <QString>
#include <QStringList>

// An INI text held in memory, such as the "[Params]" request texts of automation, portal and
// plug-in calls. Values are read as they stand (enclosing quotes stay), and a Boolean is an
// integer (see TBorlexCustomIniFile::ReadBool).
class TExtMemIniFile : public TBorlexCustomIniFile
{
public:
    TExtMemIniFile() = default;

    // Replaces the whole content by the lines of the text.
    void SetStringsFromString(const QString& text);
    // The whole content, every line ended by CR LF.
    QString GetText() const;
    // "[" + section + "]", CR LF, then the section's key=value lines, each ended by CR LF; empty
    // when the section is missing.
    QString GetSectionString(const QString& section) const;
    // The values of the section's key=value lines whose text starts with paramName (ignoring
    // case), in file order; the list is cleared first.
    void CheckSectionParams(const QString& section, const QString& paramName, QStringList& list) const;
    // Clears list, then adds the values of the keys prefix0 .. prefix(count-1) in order, skipping
    // keys that are missing or empty.
    void ReadListOfStrings(const QString& section, const QString& prefix, int count, QStringList& list) const;

    // The value of the first "key=value" line of the text whose key is the key (ignoring case),
    // trimmed, whatever section it stands in (also before the first one, or in a text without
    // sections); empty when there is none.
    static QString ValueInAnySection(const QString& text, const QString& key);
    // A value that would change the request text it is written into: it holds CR, LF or NUL (a
    // line, a key of its own) or starts with "[" (a section).
    static bool ChangesRequestText(const QString& value);
};
