#pragma once

#include <QString>

#include <functional>

// The first start's installation of the program-data folder: the default system library, the
// default system queries ("QUERYDEF/"), the main INI file "BORLEX.INI" and the embedded default
// database with its first project.
//
// It is all or nothing. The installation is made in a folder of its own beside the program-data
// folder, which a marker file ("BORLEX.INSTALLING") names as unfinished, and that folder is renamed
// into place once it is complete; where the folder's parent takes no new folder but the folder
// itself is empty and writable, the installation is made in place with the marker in it. A start
// that finds such an unfinished folder of its own (a kill, a power cut) removes it and installs
// anew. A program-data folder that holds files of someone else's and no main INI file is never
// installed into.

// What a start finds at the program-data folder.
enum class TProgramDataState
{
    Missing,    // no folder yet
    Empty,      // a folder with nothing in it
    Unfinished, // an installation of this program that did not complete
    Installed,  // a folder with its main INI file
    Foreign,    // files, but no main INI file
};

TProgramDataState ProgramDataFolderState(const QString& folder);
// Missing, empty or unfinished: the first start installs.
bool ProgramDataFolderNeedsInstall(const QString& folder);

// The steps of the installation, in their order; the test hook hears of each once it is done.
enum class TProgramDataInstallStep
{
    FolderMade,
    SystemLibraryCopied,
    IniFileWritten,
    SystemLibraryLoaded,
    DatabaseMade,
    Complete,
};

// Installs into the program-data folder (missing, empty or unfinished), as the user loginName. The
// configuration, the application root and the system library it loads on the way are its own and
// freed at its end: none may exist when it is called. A failure raises EBorlexError naming the
// folder and the reason, and leaves the folder as it was before (or missing).
void InstallProgramDataFolder(const QString& folder, const QString& programFileFolder,
                              const QString& loginName);

// Tests stop the installation after a step (by raising from the hook) to see that a start
// repairs what is left; folder is the one being written. Returns the hook it replaces.
using TProgramDataInstallHook = std::function<void(TProgramDataInstallStep step, const QString& folder)>;
TProgramDataInstallHook SetProgramDataInstallHook(TProgramDataInstallHook hook);

// The marker file of an unfinished installation.
QString ProgramDataInstallMarker();
