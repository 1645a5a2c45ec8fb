#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The desktop's registered programs: desktop entries (".desktop" files) and the default program of
// each MIME type (the "mimeapps.list" files, else the "mimeinfo.cache" of the entry folders), as
// the XDG base directory variables place them.

struct TDesktopEntry
{
    QString FileName;
    QString Exec;
    QString TryExec;
    QString Icon;
};

// The folders of desktop entries, the user's first.
QStringList DesktopEntryFolders();
// The [Desktop Entry] group of an application entry; none for a missing or hidden entry or one
// of another type.
std::optional<TDesktopEntry> ReadDesktopEntry(const QString& fileName);
// The file of a desktop entry id ("viewer.desktop"); empty when there is none.
QString FindDesktopEntryFile(const QString& id);
// The entry file of the default program of the MIME type; empty when none is registered.
QString DefaultDesktopEntryFor(const QString& mimeType);
// The arguments of an Exec value with its escapes and quotes resolved; field codes stay as they
// are.
QStringList DesktopExecArguments(const QString& exec);
