#pragma once

#include "foundation/config/TBorlexIniDocument.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class TBorlexStringList;

// The reading and writing that every INI file of the system offers, over a TBorlexIniDocument
// (section and key names ignore case; see there for the reading rules). A missing section or key
// gives the default. Derived classes say where the lines live: a file or a text in memory.
class TBorlexCustomIniFile
{
public:
    virtual ~TBorlexCustomIniFile();

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Decimal, or hexadecimal after "$" or "0x" (eight digits fill the 32 bits, so "$FFFFFFFF" is
    // -1); a value that is no 32-bit integer gives the default.
    int32_t ReadInteger(const QString& section, const QString& key, int32_t defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int32_t value);
    // An integer: 0 is false, any other true; a missing value or one that is no integer gives
    // the default.
    virtual bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Writes "1" or "0".
    void WriteBool(const QString& section, const QString& key, bool value);
    // "," or "." as decimal separator; a value that is no number gives the default.
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;
    // Always with ".".
    void WriteFloat(const QString& section, const QString& key, double value);

    // The lists are cleared first.
    void ReadSections(QStringList& list) const;
    // The keys of the section.
    void ReadSection(const QString& section, QStringList& list) const;
    // key=value lines (each key once, with its first value) and bare lines as they stand.
    void ReadSectionValues(const QString& section, QStringList& list) const;
    void ReadSectionValues(const QString& section, TBorlexStringList& list) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);
    // Brings the store up to date with every change made; the file classes save each change at
    // once, so there is nothing left to do for them.
    virtual void UpdateFile() {}

    // The lines as they are now, for readers that need more than the calls above.
    const TBorlexIniDocument& Document() const;
    // Makes several changes as one: a file is saved once, after all of them.
    void ChangeDocument(const std::function<void(TBorlexIniDocument&)>& change);

protected:
    TBorlexCustomIniFile() = default;

    // Called before every read and before every change (a file re-reads itself when it changed).
    virtual void BeforeAccess() const {}
    // Called after every change (a file saves itself).
    virtual void AfterChange() {}

    mutable TBorlexIniDocument FDocument;
};
