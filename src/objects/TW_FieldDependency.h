#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One field of a dependency chain, by name.
class TWClass_FieldDependency : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDependency)

    enum : uint8_t
    {
        PropFieldName = 1,
    };

    void InitProperties() override;
    // The field name; "Data field" while it is empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& name) { SetPVString(PropFieldName, name); }
};
