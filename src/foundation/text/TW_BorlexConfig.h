#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"

#include <QString>

#include <memory>

class TExtIniFile;
class TWClass_BorlexConfigSpecialFunctions;
class TWClass_BorlexConfigSystem;

// Where the folders come from at start-up.
struct TBorlexConfigFolders
{
    // The folder that holds the program file; the application folder is its parent.
    QString ProgramFileFolder;
    // The program-data folder handed in by the caller; empty for none.
    QString ProgramDataFolder;
    // The program runs as automation server: the per-user setting "COMServer" / "ApplicationFolder"
    // may name another application folder.
    bool AutomationServer = false;
    // The folder given on the command line after "-af"; empty for none.
    QString CommandLineFolder;
};

// The configuration root: what the main INI file "BORLEX.INI" and the installation folders say.
// Child 1 is the system configuration, child 3 the special functions; idents 2 (database), 4
// (dictionary editing) and 5 (input categories) belong to configurations not built yet.
class TWClass_BorlexConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfig)

    TWClass_BorlexConfig();
    ~TWClass_BorlexConfig() override;

    void InitProperties() override;

    // Never none once the root exists.
    TWClass_BorlexConfigSystem* ConfigSystem() const;
    TWClass_BorlexConfigSpecialFunctions* ConfigSpecialFunctions() const;

    // Finds the application and program-data folders and the main INI file's name.
    void SetUpFolders(const TBorlexConfigFolders& folders);
    // The program-data folder (the application folder when none is set) + "BORLEX.INI".
    const QString& BorlexIniFileName() const { return FBorlexIniFileName; }
    // Opens the main INI file (kept for the life of the root) and lets the configurations read
    // their sections. A missing file leaves every setting at its initial value; so does a file
    // that cannot be read, with a warning that names it.
    void ReadBorlexIni();
    // The main INI file; none before ReadBorlexIni.
    TExtIniFile* IniFile() const { return FIniFile.get(); }
    // Output-device aliases as alias=printer lines, from the section "PrintDevices".
    const TBorlexStringList& PrintDevices() const { return FPrintDevices; }

private:
    std::unique_ptr<TExtIniFile> FIniFile;
    QString FBorlexIniFileName;
    TBorlexStringList FPrintDevices;
};

// The process-wide configuration root; none before CreateConfiguration and after
// FreeConfiguration.
TWClass_BorlexConfig* BorlexConfig();
// Creates the root, finds the folders, reads the main INI file, makes the program-data folder the
// one stored paths expand against, and derives the local date order.
TWClass_BorlexConfig& CreateConfiguration(const TBorlexConfigFolders& folders);
void FreeConfiguration();
