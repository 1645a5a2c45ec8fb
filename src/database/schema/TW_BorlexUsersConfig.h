#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>

class TWClass_BorlexUsers;

// The users configuration of the installation ("BorlexUsers.set" in the configuration folder): the
// program users and whether their restrictions are in use. The restrictions hide layout and
// connection commands from workstation users; they are a convenience of the program, not a
// protection of the data (that comes from the database server's grants).
class TWClass_BorlexUsersConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexUsersConfig)

    enum : uint8_t
    {
        PropBorlexUsers = 1,
        PropUseAdditionalUserRights = 2,
    };

    void InitProperties() override;
    void AfterComplete() override;
    // "Configure Borlex users".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    void TreeViewUI_CreateChildNodes() override;
    // "BORLEX-USERS" 2.0.
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Refuses another stream type or a newer version; a file of version 1 has its texts in the
    // legacy 8-bit code page.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_BorlexUsers* BorlexUsers() const;
    bool UseAdditionalUserRights() const { return GetPVBoolean(PropUseAdditionalUserRights); }
    void SetUseAdditionalUserRights(bool value) { SetPVBoolean(PropUseAdditionalUserRights, value); }

    // Loads the file when it exists; a file that does not load raises and leaves the
    // configuration as it was.
    void LoadConfigFile(const QString& fileName);
};

// The file of the users configuration in the configuration folder.
inline constexpr char16_t BorlexUsersConfFileName[] = u"BorlexUsers.set";

// The process-wide users configuration; none before LoadBorlexUsersConfig and after
// FreeBorlexUsersConfig.
TWClass_BorlexUsersConfig* BorlexUsersConfig();
// Makes a new configuration the process-wide one and loads it from the file when it exists; a
// file that does not load raises, and the configuration stays empty.
void LoadBorlexUsersConfig(const QString& fileName);
void FreeBorlexUsersConfig();
