#pragma once

#include "foundation/config/TBorlexCustomIniFile.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// An INI file on disk. Every read sees the file as it is now (it is read again when it changed
// on disk), and every change is saved at once, atomically, with all other lines, comments and
// the order kept. A value enclosed in a pair of equal quotes reads without them.
//
// Reading is tolerant: a missing file reads as empty; line breaks may be CR LF, LF or CR; a
// byte-order mark selects UTF-8 or UTF-16, other files are UTF-8 when they are valid UTF-8 and
// in the legacy code page otherwise. A change is written in the file's own line breaks, as UTF-8
// (with a byte-order mark when it had one) or as UTF-16 when it was UTF-16.
//
// A failed save raises 1709 naming the file and leaves the file as it was; so does a change to a
// file that exists but cannot be read, which would otherwise be overwritten. Error texts never
// hold the values written.
class TExtIniFile : public TBorlexCustomIniFile
{
public:
    explicit TExtIniFile(const QString& fileName);
    ~TExtIniFile() override;

    const QString& FileName() const { return FFileName; }
    // The file exists but cannot be read (too large for an INI file, or a read error): it reads
    // as empty and is never overwritten.
    bool Unreadable() const;

    // Erases the section, then writes every line: a line with "=" as its key (the text before
    // the first "=") and value (the text after it), a line without "=" as a key with an empty
    // value. The section keeps its place in the file.
    void WriteSectionValues(const QString& section, const QStringList& list);
    void WriteSectionValues(const QString& section, const QString& line);
    // The section's key=value lines reduced to their values.
    void ReadSectionValuesReduced(const QString& section, QStringList& list) const;
    // The first key=value line of the section; empty when it has none or is missing.
    QString ReadSectionFirstLine(const QString& section) const;
    // "true" or "1" is true, "false" or "0" false (ignoring case); anything else, a missing
    // value included, gives the default.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const override;

private:
    enum TIniEncoding : uint8_t
    {
        ie_Utf8,
        ie_Utf8Bom,
        ie_Utf16LE,
        ie_Utf16BE,
    };

    // What identifies the file's content on disk, so that a change by anyone else is noticed.
    struct FileState
    {
        bool Exists = false;
        uint64_t Device = 0;
        uint64_t Inode = 0;
        int64_t Size = 0;
        int64_t ModifiedNs = 0;
        bool operator==(const FileState& other) const = default;
    };

    void BeforeAccess() const override;
    void AfterChange() override;
    FileState CurrentState() const;
    void Load() const;
    void Save();
    [[noreturn]] void RaiseSaveError(const QString& reason);

    QString FFileName;
    mutable FileState FLoadedState;
    mutable bool FLoaded = false;
    // False when the file exists but could not be read; a change would overwrite what it holds.
    mutable bool FReadable = true;
    mutable TIniEncoding FEncoding = ie_Utf8;
    mutable QString FLineBreak = QStringLiteral("\n");
};
