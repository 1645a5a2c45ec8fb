#pragma once

#include <QString>
#include <QStringList>

// The default system library built into the program: the compiled definition files of syslib/,
// which the program carries as resources under ":/syslib/".

// The file names of the built-in system library ("LTPDEF.SYS", ...).
QStringList DefaultSystemLibraryFiles();
// Writes every built-in file the folder does not hold yet (whatever the case of its name) and
// returns the names written. Files already there are never replaced: they are the user's. Each
// file is written completely or not at all. Raises EBorlexError when the folder cannot be made
// or a file cannot be written.
QStringList InstallDefaultSystemLibrary(const QString& folder);
// The same at a later start, for the files an installation lacks: nothing is written where every
// file is there, and a folder that cannot be written is left to the load, which names the missing
// file. Returns the names written.
QStringList InstallMissingDefaultSystemLibrary(const QString& folder);
// Copies the default system queries the program carries (":/syslib/querydef/") into the
// query-definition folder, made when missing; a file of the same name (ignoring case) already
// there is kept. Returns the names written.
QStringList InstallDefaultSystemQueries(const QString& queryDefFolder);
// Copies the scripts of the default sign and symbol libraries the program carries
// (":/syslib/source/") into the source folder, made when missing; a script of the same name
// (ignoring case) already there is kept. Returns the names written.
QStringList InstallDefaultSystemSources(const QString& sourceFolder);
// Copies the default layouts the program carries (":/syslib/layouts/", the borehole log
// "BOREHOLE_LOG.WLO") into the layout folder, made when missing; a layout of the same name
// (ignoring case) already there is kept. Returns the names written.
QStringList InstallDefaultSystemLayouts(const QString& layoutFolder);
