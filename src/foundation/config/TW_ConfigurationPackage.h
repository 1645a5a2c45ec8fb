#pragma once

#include <QByteArray>
#include <QString>

// The configuration package for support: the system library, configuration, query-definition and
// source folders (and the layouts when asked) with the main INI file, in one archive.

// Packs the configuration into the folder (empty: the temporary folder) as "Borlex
// configuration.ZIP" (the name in the user's language) and returns its name in zipFileName;
// entries are stored relative to the program-data folder. The main INI file is packed without any
// password item. With a password the entries are encrypted (AES-256). Progress with cancel; a
// cancel raises the cancelled error and leaves no archive.
void ZipConfiguration(bool includeLayouts, QString& zipFileName, const QString& zipPassword = QString(),
                      const QString& folder = QString());

// The support mail address: "SupportMailAddress" of the section "System" of the main INI file,
// without default.
QString SupportMailAddress();

// The main INI file's text without its password items: lines whose key is "Password", "PWD" or
// "SysPassword", lines whose value holds a "CryptPwd:" scramble, and the "Password=" and "PWD="
// items inside connection texts.
QByteArray MainIniWithoutPasswords(const QByteArray& iniText);
