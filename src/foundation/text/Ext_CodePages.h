#pragma once

#include <QByteArray>
#include <QString>

// 8-bit texts of Windows code pages. A code page number is 0 for the system code page, 65001
// for UTF-8, or any Windows code page the C library knows as "CP<n>" (1251, 1252, 437, 850, ...).
// Decoding never fails: a byte the code page does not define reads as the character with the
// byte's value (U+0080..U+00FF), and encoding writes such a character back as that byte, so
// any byte string survives a round trip. Encoding writes "?" for a character the code page lacks.
// An unknown code page raises EBorlexError.

// The process-wide "legacy code page", the system's 8-bit code page: an iconv name, by default
// "windows-1252". Set it at start-up, before texts are converted on other threads.
QString SystemCodePage();
// Raises EBorlexError when the C library does not know the name.
void SetSystemCodePage(const QString& name);

QString Ext_AnsiToWide(const QByteArray& bytes, int codePage);
QByteArray Ext_TextToAnsi(const QString& t, int codePage);
// Code page 1251 when cyrillic is set, else the system code page.
QString Ext_AnsiToText(const QByteArray& bytes, bool cyrillic);
