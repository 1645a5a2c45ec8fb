#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_BorlexUserRestriction;
class TWClass_BorlexUserZIROConfig;

// A program user of the installation: display name, database login, workstation login, web-portal
// settings and what the user may do with layouts and connections.
class TWClass_BorlexUser : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexUser)

    enum : uint8_t
    {
        PropUserDisplayName = 1,
        PropDBLoginName = 2,
        PropSYSLoginName = 3,
        PropZIROConfig = 4,
        PropLayoutConfig = 5,
    };

    void InitProperties() override;
    // UserDisplayName, or "untitled".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 334; }
    bool TreeViewUI_NodeHasChildren() const override { return true; }
    // The web-portal settings; the restrictions only while the configuration uses them.
    void TreeViewUI_CreateChildNodes() override;

    QString UserDisplayName() const { return GetPVString(PropUserDisplayName); }
    void SetUserDisplayName(const QString& name) { SetPVString(PropUserDisplayName, name); }
    QString DBLoginName() const { return GetPVString(PropDBLoginName); }
    void SetDBLoginName(const QString& name) { SetPVString(PropDBLoginName, name); }
    // The workstation login.
    QString SYSLoginName() const { return GetPVString(PropSYSLoginName); }
    void SetSYSLoginName(const QString& name) { SetPVString(PropSYSLoginName, name); }
    TWClass_BorlexUserZIROConfig* ZIROConfig() const;
    TWClass_BorlexUserRestriction* LayoutConfig() const;

    bool CanUseLayoutMain() const;
    bool CanUseLayoutWLL() const;
    bool CanUseDBConnectionCreate() const;

private:
    // The configuration the user belongs to uses the restrictions.
    bool RestrictionsInUse() const;
};
