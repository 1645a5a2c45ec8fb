#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_BuildUpdate;
class TWClass_Update;

// The update list ("builds.wol"): the major versions of the program with their builds and files.
// The maker's list on the update server and the program's own copy, which records what was
// installed, have this form.
class TWClass_Updates : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Updates)

    void InitProperties() override;
    // "Update list".
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "BORLEX-UPDATES" 2.0.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses another type or a newer version; a list of version 1 holds 8-bit texts.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_Update* Update(qsizetype index) const;
    TWClass_Update* FindUpdate(int majorVersion) const;
    // None when the file does not exist; else loads it (its errors raise) and returns the build of
    // the major version found by GetLastUpdateByUpdateFile, none when there is none.
    TWClass_BuildUpdate* GetLastUpdateFromFileByUpdateFile(const QString& fileName, const QString& updateFile,
                                                           uint8_t majorVersion, int countMinus);
    // The newest build of major version 8 that holds the main program; none.
    TWClass_BuildUpdate* GetLastBuildUpdate() const;
    // Adds a copy of the build to its major version (the number before the first "." of its
    // version), unless that version's newest build with the main program equals it already.
    void AddBuildUpdate(const TWClass_BuildUpdate* buildUpdate);
};
