#pragma once

#include "foundation/errors/EBorlexError.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// Puts texts into the global text table for the lifetime of the object, in every language, and
// restores the table after: entries it changed get their texts back, entries it added are removed.
class TTextTableScope
{
public:
    explicit TTextTableScope(std::initializer_list<std::pair<uint16_t, QString>> texts);
    ~TTextTableScope();
    TTextTableScope(const TTextTableScope&) = delete;
    TTextTableScope& operator=(const TTextTableScope&) = delete;

private:
    struct SavedEntry
    {
        uint16_t Number = 0;
        bool Existed = false;
        QStringList Texts;
    };
    std::vector<SavedEntry> FSaved;
};

// Bytes from a hex text such as "01 00 87 00".
QByteArray HexBytes(const char* hex);

// The whole content of a file; empty when it cannot be read.
QByteArray ReadFileBytes(const QString& fileName);
// Writes the bytes as the file's whole content; fails the test when the file cannot be written.
void WriteFileBytes(const QString& fileName, const QByteArray& bytes);
// Writes a file that begins as an SQLite database does, named so that its name tells another type
// than its content (a file without extension); returns the type its name tells. Fails the test
// when both tell the same.
QString WriteFileOfSQLiteContent(const QString& fileName);

// Object-stream bytes written by hand: a record (marker, ident, class number, item count, the
// items) and single property items.
QByteArray StreamRecord(uint16_t classNumber, uint8_t ident, const QList<QByteArray>& items);
QByteArray StreamStringItem(uint8_t ident, const QString& text);
// A String value in the 8-bit form of old files: uint16 count, then the bytes as they stand.
QByteArray StreamAnsiStringItem(uint8_t ident, const QByteArray& bytes);
QByteArray StreamByteItem(uint8_t ident, uint8_t value);
// The stream header: no old class id, the type identifier and the version.
QByteArray StreamHeader(const QString& id, uint8_t major, uint8_t minor);
QByteArray StreamWord16Item(uint8_t ident, uint16_t value);
QByteArray StreamInt16Item(uint8_t ident, int16_t value);
QByteArray StreamInt32Item(uint8_t ident, int32_t value);
QByteArray StreamWord32Item(uint8_t ident, uint32_t value);
// A favoured link (749, a list item) with its address and a command name without texts, as the
// class writes it.
QByteArray StreamFavouredURLRecord(const QString& address);
QByteArray StreamRealItem(uint8_t ident, double value);
QByteArray StreamDateTimeItem(uint8_t ident, double value);

// True when the process has root's rights, which write read-only files and folders anyway.
bool RunsWithRootRights();
// True when scripts/test started the run: it runs the tests as an ordinary user.
bool RunByTestScript();

// For tests of refused writes, which need an ordinary user. Run by root they are skipped with the
// reason, except under scripts/test, where a root run means the set-up failed: they fail there.
#define BORLEX_REQUIRE_ORDINARY_USER()                                                                       \
    do {                                                                                                     \
        if (RunsWithRootRights()) {                                                                          \
            if (RunByTestScript())                                                                           \
                FAIL() << "scripts/test must run the tests as an ordinary user, not as root";                \
            GTEST_SKIP() << "root may write read-only files and folders; run scripts/test, which "           \
                            "runs the tests as an ordinary user";                                            \
        }                                                                                                    \
    } while (false)

// Gives a file or folder the permissions for the lifetime of the object and the old ones back
// after, so that its temporary folder can be removed again. Declare it after the QTemporaryDir.
class TPermissionsScope
{
public:
    TPermissionsScope(const QString& path, QFileDevice::Permissions permissions);
    ~TPermissionsScope();
    TPermissionsScope(const TPermissionsScope&) = delete;
    TPermissionsScope& operator=(const TPermissionsScope&) = delete;

private:
    QString FPath;
    QFileDevice::Permissions FSaved;
};

// The letters of a text alone: a message box wraps its text with characters of its own.
QString LettersOf(const QString& text);

class TWClass_Table;

// The records of the table, each as the texts of its first `fieldCount` fields joined by "|".
QStringList TableRowTexts(const TWClass_Table& table, qsizetype fieldCount);

// Runs the call and returns the number of the EBorlexError it raised; fails the test when it
// raised nothing or something else.
uint16_t ErrorNumberOf(const std::function<void()>& call);
