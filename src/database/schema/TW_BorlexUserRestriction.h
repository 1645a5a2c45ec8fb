#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// What a program user may do beyond queries: edit layouts, view layouts, create database
// connections. Editing layouts includes viewing them.
class TWClass_BorlexUserRestriction : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexUserRestriction)

    enum : uint8_t
    {
        PropEnableGRFMain = 1,
        PropEnableGRFWLL = 2,
        PropEnableDBConnectionCreate = 3,
    };

    void InitProperties() override;
    // "User restrictions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 208; }

    bool EnableGRFMain() const { return GetPVBoolean(PropEnableGRFMain); }
    // Layout editing allowed also allows the layout overview.
    void SetEnableGRFMain(bool value);
    bool EnableGRFWLL() const { return GetPVBoolean(PropEnableGRFWLL) || EnableGRFMain(); }
    void SetEnableGRFWLL(bool value) { SetPVBoolean(PropEnableGRFWLL, value); }
    bool EnableDBConnectionCreate() const { return GetPVBoolean(PropEnableDBConnectionCreate); }
    void SetEnableDBConnectionCreate(bool value) { SetPVBoolean(PropEnableDBConnectionCreate, value); }
};
