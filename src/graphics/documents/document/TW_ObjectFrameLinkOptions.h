#pragma once

#include "foundation/model/TW_Borlex.h"

// Whether an object frame may be connected to a whole database or project besides the objects of
// a query result.
class TWClass_ObjectFrameLinkOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectFrameLinkOptions)

    enum : uint8_t
    {
        PropLinkDatabase = 1,
        PropLinkProject = 2,
    };

    void InitProperties() override;
    // "Link options".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 112; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool LinkDatabase() const { return GetPVBoolean(PropLinkDatabase); }
    void SetLinkDatabase(bool value) { SetPVBoolean(PropLinkDatabase, value); }
    bool LinkProject() const { return GetPVBoolean(PropLinkProject); }
    void SetLinkProject(bool value) { SetPVBoolean(PropLinkProject, value); }
};
