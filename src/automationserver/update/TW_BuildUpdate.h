#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_UpdateActions;

// One build of the program in the update list: its version, build tag and time, its files, and
// the backup folder of its installation.
class TWClass_BuildUpdate : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BuildUpdate)

    enum : uint8_t
    {
        PropVersion = 1,
        PropBuildNr = 2,
        PropBuildTime = 3,
        PropUpdateActions = 4,
        PropBackupFolder = 5,
    };

    void InitProperties() override;
    // Its build tag.
    QString GetUserClassName() const override { return BuildNr(); }
    int32_t ClassImageIndex() const override { return 129; }
    void TreeViewUI_CreateChildNodes() override;

    // "Major.Minor".
    QString Version() const { return GetPVString(PropVersion); }
    void SetVersion(const QString& version) { SetPVString(PropVersion, version); }
    QString BuildNr() const { return GetPVString(PropBuildNr); }
    void SetBuildNr(const QString& tag) { SetPVString(PropBuildNr, tag); }
    double BuildTime() const { return GetPVTDateTime(PropBuildTime); }
    void SetBuildTime(double time) { SetPVTDateTime(PropBuildTime, time); }
    QString BackupFolder() const { return GetPVString(PropBackupFolder); }
    void SetBackupFolder(const QString& folder) { SetPVString(PropBackupFolder, folder); }
    TWClass_UpdateActions* GetUpdateActions() const;

    // True when the file name of an action contains the text (case-sensitive).
    bool HasUpdateFile(const QString& targetFile) const;
    // Same version, tag and time and identical actions (every property, done marks included);
    // the backup folder does not count.
    bool IsEqual(const TW_Borlex* other) const;
    bool CompareWith(const TW_Borlex* other) const { return IsEqual(other); }
    // 1 when this build's tag is the later one, -1 when the other is, 0 when equal ignoring case:
    // the build number (digits 1 to 3) first, then the second key (digits 6 and 7), then the third
    // (digits 4 and 5). A tag whose digits are no number raises the conversion error.
    int CompareBuildNr(const QString& otherBuildNr) const;
    // Checks every action against the installed files (the main program against this program's
    // own build), marking actions done or not done again; shouldSave tells whether a mark changed.
    // With deleteFilesIfDone the update folder goes once everything is done.
    bool IsDone(bool deleteFilesIfDone, bool& shouldSave);
};
