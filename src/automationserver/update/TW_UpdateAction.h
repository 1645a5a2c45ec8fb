#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How an update file replaces the installed one (property Updatemode).
enum TUpdateMode : uint8_t
{
    umSameOrNewer = 0, // copied unless the installed file is newer
    umOnlyNew = 1,     // copied only when the update file is newer
    umAlways = 2,      // always copied
    umNever = 3,       // copied only when nothing is installed
};

// One file of a build in the update list: where it lies in the update package, how it replaces
// the installed file, and whether that was done.
class TWClass_UpdateAction : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UpdateAction)

    enum : uint8_t
    {
        PropFileName = 1,
        PropStatus = 2,
        PropErrorMsg = 3,
        PropFileDate = 4,
        PropUpdatemode = 5,
        PropDone = 6,
        PropNameGerman = 7,
        PropNameEnglish = 8,
    };

    void InitProperties() override;
    // Its German name.
    QString GetUserClassName() const override { return NameGerman(); }
    int32_t ClassImageIndex() const override { return 203; }

    // The path in the update package, "\" or "/" between folders ("BIN\x.dll").
    QString FileName() const { return GetPVString(PropFileName); }
    void SetFileName(const QString& name) { SetPVString(PropFileName, name); }
    QString Status() const { return GetPVString(PropStatus); }
    QString ErrorMsg() const { return GetPVString(PropErrorMsg); }
    void SetErrorMsg(const QString& text) { SetPVString(PropErrorMsg, text); }
    double FileDate() const { return GetPVTDateTime(PropFileDate); }
    void SetFileDate(double date) { SetPVTDateTime(PropFileDate, date); }
    uint8_t Updatemode() const { return GetPVByte(PropUpdatemode); }
    void SetUpdatemode(uint8_t mode) { SetPVByte(PropUpdatemode, mode); }
    bool Done() const { return GetPVBoolean(PropDone); }
    void SetDone(bool done) { SetPVBoolean(PropDone, done); }
    QString NameGerman() const { return GetPVString(PropNameGerman); }
    void SetNameGerman(const QString& name) { SetPVString(PropNameGerman, name); }
    QString NameEnglish() const { return GetPVString(PropNameEnglish); }
    void SetNameEnglish(const QString& name) { SetPVString(PropNameEnglish, name); }

    // True for the program's own executable ("borlex.exe" or "wtramlo.exe" as the file part).
    bool IsMainProgram() const;
    // The file in the update folder.
    QString SourceFile() const;
    // The installed file this action replaces: the program's executable for the main program;
    // below the system library, configuration, source or edition folder when the first folder is
    // named like it; below the program-data folder's "BIN/" for "BIN"; else the program-data
    // folder + the rest after the first folder. Empty for a name that could leave the program-data
    // folder ("..", an absolute path, a drive).
    QString GetDestFile() const;
    // Installs the file by its mode, backing up an installed file below backupFolder first. A
    // missing update file or a file that can neither be replaced nor counted as installed leaves
    // the action not done with the reason in ErrorMsg; a failed backup or copy raises.
    void DoAction(const QString& backupFolder);
};
