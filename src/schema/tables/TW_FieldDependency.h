#pragma once

#include "foundation/model/TW_Borlex.h"

// One member of a field-dependency chain: the name of a field of the table structure.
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
    void SetUserClassName(const QString& name) override { SetFieldName(name); }
    int32_t ClassImageIndex() const override { return 110; }

    QString FieldName() const { return GetPVString(PropFieldName); }
    void SetFieldName(const QString& name) { SetPVString(PropFieldName, name); }
};
