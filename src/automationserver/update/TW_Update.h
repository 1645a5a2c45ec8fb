#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_BuildUpdate;
class TWClass_BuildUpdates;

// One major version of the program in the update list, with its builds.
class TWClass_Update : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Update)

    enum : uint8_t
    {
        PropMajorVersion = 1,
        PropBuildUpdates = 2,
    };

    void InitProperties() override;
    // The major version as a number.
    QString GetUserClassName() const override;
    void TreeViewUI_CreateChildNodes() override;

    uint8_t MajorVersion() const { return GetPVByte(PropMajorVersion); }
    void SetMajorVersion(uint8_t version) { SetPVByte(PropMajorVersion, version); }
    TWClass_BuildUpdates* BuildUpdates() const;
    // The newest build that holds the main program.
    TWClass_BuildUpdate* GetLastBuildUpdate() const;
};
