#pragma once

#include <QString>
#include <QStringList>

// The system comparison: takes over the main INI file, the object types with their dictionaries,
// masks and sign files, and the layouts of another installation of the program (after installing
// a new version, say). Every file is copied only where the target is missing or older; each step
// is listed in a report, which is saved as "UPDREP.TXT" in the program-data folder. A file that
// cannot be written is reported and the comparison goes on.

// The parts to take over.
struct TSystemComparisonParts
{
    bool IniFile = false;
    bool ObjectTypes = false;
    bool Layouts = false;

    bool Any() const { return IniFile || ObjectTypes || Layouts; }
};

// The main INI file of an installation folder: "BORLEX.INI", else "BORLEX30.INI", else
// "BORLEX20.INI", the first that exists; empty when none does.
QString InstallationIniFile(const QString& installationFolder);
// The system library of an installation folder: the "SysPath" of its INI file when one gives it,
// else its "SYSLIB" folder; with a trailing "/".
QString InstallationSyslibFolder(const QString& installationFolder);
// True when the folder is an installation to take over from: its system library holds
// "LTPDEF.SYS" and neither its "SYSLIB" folder nor its system library is the current system
// library (compared ignoring case).
bool IsComparisonSource(const QString& installationFolder, const QString& currentSyslibFolder);

// Runs the comparison from the installation folder into the running installation with the
// progress window, saves the report and returns its lines. The running system's registries are
// the targets of the object-type part.
QStringList RunSystemComparison(const QString& installationFolder, const TSystemComparisonParts& parts);
