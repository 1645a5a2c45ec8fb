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
// file is there. Returns the names written. A missing file that cannot be written (a folder the
// user may not write) is left to the load, which names it; why it did not come back is added to
// notRestored, for the load's message.
QStringList InstallMissingDefaultSystemLibrary(const QString& folder, QStringList* notRestored = nullptr);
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
// Copies the default configuration files ("CoreRegEx.cfg", the file-name import standards) that
// the configuration folder lacks; returns their names.
QStringList InstallDefaultConfigFiles(const QString& configFolder);
// The default layouts at a later start, as the default system library files are treated: a missing
// one is installed again (never over a file that is there), and one that does not read as its kind
// is named with the way back (remove it). Returns the messages for the user: the damaged layouts
// and the missing ones that could not be written.
QStringList RestoreDefaultSystemLayouts(const QString& layoutFolder);

// The help packages the program carries (":/syslib/help/": "english.zip", "german.zip") into the
// local help folder ([Help] "LocalRTF"). Where that is not set, they go into the program-data
// folder's "HELP/" and the setting is written ("$%BORLEXROOT$HELP\"). A package already there is
// kept: a help update may have brought a newer one. Returns the names written; raises EBorlexError
// when the folder cannot be made or a package cannot be written.
QStringList InstallDefaultHelp();

class EBorlexError;
// A file whose bytes are no stream of its kind: broken body or another type.
bool IsDamagedFileError(const EBorlexError& e);
