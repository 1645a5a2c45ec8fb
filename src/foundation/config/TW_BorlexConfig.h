#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/TBorlexStringList.h"

#include <QString>
#include <QStringList>

#include <memory>

class TExtIniFile;
class TWClass_BorlexConfigDictionaryEdit;
class TWClass_BorlexConfigSpecialFunctions;
class TWClass_BorlexConfigSystem;
class TWClass_DataseqCalculations;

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
// Child 1 is the system configuration, child 3 the special functions, child 4 the dictionary
// editing; idents 2 (database) and 5 (input categories) belong to configurations of the layers
// above, which read their sections themselves.
class TWClass_BorlexConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfig)

    TWClass_BorlexConfig();
    ~TWClass_BorlexConfig() override;

    void InitProperties() override;

    // Never none once the root exists.
    TWClass_BorlexConfigSystem* ConfigSystem() const;
    TWClass_BorlexConfigSpecialFunctions* ConfigSpecialFunctions() const;
    TWClass_BorlexConfigDictionaryEdit* ConfigDictionaryEdit() const;

    // Finds the application and program-data folders and the main INI file's name.
    void SetUpFolders(const TBorlexConfigFolders& folders);
    // The program-data folder (the application folder when none is set) + "BORLEX.INI".
    const QString& BorlexIniFileName() const { return FBorlexIniFileName; }
    // The folder of the program file, with a trailing "/".
    const QString& ExecuteFolder() const { return FExecuteFolder; }
    // Opens the main INI file (kept for the life of the root) and lets the configurations and the
    // root read their sections. A missing file leaves every setting at its initial value; so does a
    // file that cannot be read, with a warning that names it. The user named in [DictionaryEdit] is
    // the one the process runs as unless userName is given.
    void ReadBorlexIni(const QString& userName = QString());
    // The main INI file; none before ReadBorlexIni.
    TExtIniFile* IniFile() const { return FIniFile.get(); }

    // ---- Sections of the main INI file
    // Values only (each line reduced to the text after its first "="); the groups sorted.
    const QStringList& SystemDatabasesGroups() const { return FSystemDatabasesGroups; }
    const QStringList& SystemDataBases() const { return FSystemDataBases; }
    const QStringList& DBCreateList() const { return FDBCreateList; }
    const QStringList& DBHiddenList() const { return FDBHiddenList; }
    // name=value lines.
    const TBorlexStringList& PrintDevices() const { return FPrintDevices; }
    const TBorlexStringList& DatTypesOrder() const { return FDatTypesOrder; }
    const TBorlexStringList& TextMacros() const { return FTextMacros; }
    const TBorlexStringList& ZoridCommands() const { return FZoridCommands; }
    // Values only, "$%BORLEXROOT$" expanded.
    const QStringList& SystemLayoutLists() const { return FSystemLayoutLists; }
    const QStringList& SystemLayoutFolders() const { return FSystemLayoutFolders; }
    // [Help] "LocalRTF", "$%BORLEXROOT$" expanded, with a trailing "/"; empty when not set.
    const QString& LocalRTFFolder() const { return FLocalRTFFolder; }
    // Writes [Help] "LocalRTF" (as stored, with its macro) and takes the folder it names.
    void SetLocalRTF(const QString& value);
    // [Torvid] "DefaultUnitSystem".
    const QString& TorvidDefaultUnitSystem() const { return FTorvidDefaultUnitSystem; }
    // [DataSequenceCalculation], values only.
    TWClass_DataseqCalculations* DataseqCalculations() const { return FDataseqCalculations.get(); }

    // Filled from the per-user settings by the main window.
    QStringList& ProjectHistoryList() { return FProjectHistoryList; }
    QStringList& GraphicHistoryList() { return FGraphicHistoryList; }
    QStringList& LayoutTypesList() { return FLayoutTypesList; }

    // ---- Operations
    // Reads [SystemDataBasesGroups] and [SystemDataBases] again from the file as it is now; the
    // groups are not sorted this time.
    void RefreshSystemDatabases();
    // True when [DBCreateList] is empty or names the database (ignoring case).
    bool AllowProjectCreateInDatabase(const QString& databaseName) const;
    // True while system objects may be edited; else when [DictionaryEdit] lets the user edit the
    // dictionary.
    bool CanEditDictionary(const QString& descriptor) const;
    // Writes into the main INI file; each change is saved at once, atomically (a failed save raises
    // 1709 and leaves the file as it was, and a file that cannot be read is never overwritten).
    void WriteString(const QString& section, const QString& ident, const QString& value);
    // Brings the main INI file up to date with every change written (with the same guarantees).
    void SaveBorlexIniFile();

private:
    void ReadSections();

    std::unique_ptr<TExtIniFile> FIniFile;
    QString FBorlexIniFileName;
    QString FExecuteFolder;
    QStringList FSystemDatabasesGroups;
    QStringList FSystemDataBases;
    QStringList FDBCreateList;
    QStringList FDBHiddenList;
    TBorlexStringList FPrintDevices;
    TBorlexStringList FDatTypesOrder;
    TBorlexStringList FTextMacros;
    TBorlexStringList FZoridCommands;
    QStringList FSystemLayoutLists;
    QStringList FSystemLayoutFolders;
    QString FLocalRTFFolder;
    QString FTorvidDefaultUnitSystem;
    std::unique_ptr<TWClass_DataseqCalculations> FDataseqCalculations;
    QStringList FProjectHistoryList;
    QStringList FGraphicHistoryList;
    QStringList FLayoutTypesList;
};

// The process-wide configuration root; none before CreateConfiguration and after
// FreeConfiguration.
TWClass_BorlexConfig* BorlexConfig();
// Creates the root, finds the folders, reads the main INI file, makes the program-data folder the
// one stored paths expand against, and turns the user's short date format into "DD", "MM" and
// "YYYY" in the user's order joined by the date-separator placeholder "/".
TWClass_BorlexConfig& CreateConfiguration(const TBorlexConfigFolders& folders);
void FreeConfiguration();
