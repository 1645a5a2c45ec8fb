#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// One input category of an object type: an alternative set of input masks, named by its code.
class TWClass_ObjectTypeInputCategory : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ObjectTypeInputCategory)

    enum : uint8_t
    {
        PropCategoryCode = 1,
        PropCategoryName = 2,
    };

    void InitProperties() override;
    // Code + ": " + name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 334; }

    QString CategoryCode() const { return GetPVString(PropCategoryCode); }
    void SetCategoryCode(const QString& code) { SetPVString(PropCategoryCode, code); }
    QString CategoryName() const { return GetPVString(PropCategoryName); }
    void SetCategoryName(const QString& name) { SetPVString(PropCategoryName, name); }
};
