#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexCustomIniFile;

// The system part of the configuration root (its child 1): where the program's folders and files
// are, read from the section "System" of the main INI file "BORLEX.INI". Folders are kept with "/"
// and exactly one trailing "/"; stored paths may use "\" (files written on Windows).
//
// Numbered properties 1 and 2 are two texts without defaults, kept for the stored form only.
class TWClass_BorlexConfigSystem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigSystem)

    void InitProperties() override;
    void InitRuntimeFields() override;

    // Reads the section "System" through its key=value lines. A missing file, section or key
    // leaves the field as it is (see the .cpp for each key); nothing is reported. An old scrambled
    // "SysPassword" is hashed at once (Ext_MigrateSystemPassword).
    void ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile);

    // ---- Folders and run-time fields

    // The program-data folder, or the application folder when none is set.
    QString ProgramDataFolder() const;
    void SetProgramDataFolder(const QString& folder);
    const QString& ApplicationFolder() const { return FApplicationFolder; }
    void SetApplicationFolder(const QString& folder);
    // The system library folder (definition files such as "LTPDEF.SYS").
    const QString& SyslibFolder() const { return FSyslibFolder; }
    // System objects (definitions) may be edited.
    bool SystemEdit() const { return FSystemEdit; }
    // The stored system password: a salted hash (Ext_SystemPassword.h), empty when none is set.
    const QString& SystemPassword() const { return FSystemPassword; }
    // Takes a new stored form (a hash from Ext_HashSystemPassword; empty: none).
    void SetSystemPassword(const QString& storedForm) { FSystemPassword = storedForm; }
    // The system password has been given since the program started.
    bool SystemPasswordOK() const { return FSystemPasswordOK; }
    const QString& ExecuteFolder() const { return FExecuteFolder; }
    const QString& SystemLayoutList() const { return FSystemLayoutList; }
    bool ComServerPlugins() const { return FComServerPlugins; }
    bool EditUGLConfig() const { return FEditUGLConfig; }
    bool ChangeUGLGUID() const { return FChangeUGLGUID; }
    bool EditTorvidConfig() const { return FEditTorvidConfig; }
    // The virtual-key code of the key that opens the long help (112 = F1).
    uint16_t LongHelpShortCut() const { return FLongHelpShortCut; }
    int32_t SpoolTimeOut() const { return FSpoolTimeOut; }
    bool UseOnlineUpdate() const { return FUseOnlineUpdate; }
    const QString& InstallSource() const { return FInstallSource; }
    bool UserInterfaceEffects() const { return FUserInterfaceEffects; }
    // A user setting; it never appears in an error text or a log.
    const QString& GoogleAPIKey() const { return FGoogleAPIKey; }
    bool MxSDCard() const { return FMxSDCard; }

    // ---- Derived paths (PD = ProgramDataFolder(), CF = ConfigFolder())

    QString LayoutFolder() const;        // PD + "LAYOUTS/"
    QString QueryDefFolder() const;      // PD + "QUERYDEF/"
    QString SourceFolder() const;        // PD + "SOURCE/"
    QString CGMLibFolder() const;        // PD + "CGMLIB/"
    QString ConfigFolder() const;        // PD + "CONFIG/"
    QString MxDatabasesFolder() const;   // PD + "Databases/"
    QString XMLTemplateFile() const;     // CF + "XMLTemplates.wxc"
    QString TMSConfigFile() const;       // CF + "TMSConfig.cfg"
    QString GrainConfFile() const;       // CF + "GrainConf.wxc"
    QString BorlexGrainConfFile() const; // the same file
    QString TorvidConfFile() const;      // CF + "TorvidConfig.set"
    QString BorlexUsersConfFile() const; // CF + "BorlexUsers.set"
    QString SEP3ConvConf() const;        // CF + "ABDBSEP3.CNV"
    QString SurferTemplateFile() const;  // CF + "InterpolationTemplates.set"
    QString ObjectsLstFile() const;      // PD + "OBJECTS.LST"
    QString SysUpdateLstFile() const;    // PD + "SYSUPDATE.LST"
    QString UpdateFolder() const;        // PD + "UPDATE/"
    QString UpdateTramloFolder() const;  // PD + "UPDATETRAMLO/"
    QString TramloFolder() const;        // PD + "TRAMLO/"
    QString VEZOLayoutFolder() const;    // PD + "VEZO/LAYOUTS/"

    // ---- Operations

    // True when the name is not empty and names the system layout list (ignoring case).
    bool FileIsSystemLayoutList(const QString& fileName) const;
    // The system password was given: system objects may be edited.
    void FreeLookSysObjects();
    // Opens the soil-description help page 0 (profiles) or 1 (horizons) of the program-data
    // folder in the desktop's browser; a missing page is reported in an error message box.
    void ShowSoilHelpPage(int page) const;

private:
    QString FProgramDataFolder;
    QString FApplicationFolder;
    QString FSyslibFolder;
    bool FSystemEdit = true;
    QString FSystemPassword;
    bool FSystemPasswordOK = false;
    QString FExecuteFolder;
    QString FSystemLayoutList;
    bool FComServerPlugins = false;
    bool FEditUGLConfig = false;
    bool FChangeUGLGUID = false;
    bool FEditTorvidConfig = false;
    uint16_t FLongHelpShortCut = 112;
    int32_t FSpoolTimeOut = 0;
    bool FUseOnlineUpdate = false;
    QString FInstallSource;
    bool FUserInterfaceEffects = true;
    QString FGoogleAPIKey;
    bool FMxSDCard = false;
};
