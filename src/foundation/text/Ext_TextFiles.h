#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The largest exchange text read (definitions, lists and programmes of the system library).
inline constexpr qint64 Ext_ExchangeTextMaxBytes = 16 * 1024 * 1024;

// Whole text files. Failures (missing file, access denied) raise EBorlexError naming the file.
// Saves are atomic: a failed save leaves the old file as it was.

// The encoding comes from a byte-order mark (UTF-8, UTF-16 LE or BE), else the system code page.
QString LoadTextFromFile(const QString& fileName);
// An exchange text written elsewhere: the encoding comes from a byte-order mark (UTF-8, UTF-16 LE
// or BE), else Windows-1252, whatever the process's settings. A file larger than maxBytes and a
// text marked as UTF-8 that holds bytes which are no UTF-8 raise EBorlexError naming the file.
QString Ext_LoadExchangeText(const QString& fileName, qint64 maxBytes = Ext_ExchangeTextMaxBytes);
// The bytes of an exchange text already read, decoded as Ext_LoadExchangeText does; its error
// names the file.
QString Ext_DecodeExchangeText(const QByteArray& bytes, const QString& fileName);
// One named part of a sectioned exchange text.
struct TExchangeTextSection
{
    QString Name;
    QStringList Lines;
};
// An exchange text (as Ext_LoadExchangeText reads it) of named parts: the header as its first line,
// then for each part a line "[name]" followed by the part's lines. Nothing when the first line is
// not the header; a line before the first part raises EBorlexError with the text noSectionText.
std::vector<TExchangeTextSection> Ext_LoadExchangeSections(const QString& fileName, const QString& header,
                                                           uint16_t noSectionText);
// Read as UTF-8; a byte-order mark is skipped.
QString Ext_LoadUTF8TextFile(const QString& fileName);
// Lines are ended by CR LF, the last one too; an empty text gives an empty file.
void Ext_SaveTextFile(const QString& fileName, const QString& text);
void Ext_SaveUTF8TextFile(const QString& fileName, const QString& text);
// The bytes as they are.
void Ext_SaveBytesToFile(const QString& fileName, const QByteArray& bytes);
