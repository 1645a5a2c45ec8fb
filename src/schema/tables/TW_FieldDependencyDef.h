#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>
class TWClass_FieldDependencies;

// One field dependency of a table structure: a named chain of fields.
class TWClass_FieldDependencyDef : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDependencyDef)

    enum : uint8_t
    {
        PropName = 1,
        PropFieldDependencies = 2,
    };

    void InitProperties() override;
    // The name; "Dependency" while it is empty.
    QString GetUserClassName() const override;
    void SetUserClassName(const QString& name) override { SetName(name); }
    int32_t ClassImageIndex() const override { return 58; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    TWClass_FieldDependencies* FieldDependencies() const;
    // Appends the field names of the chain in order.
    void GetFieldNames(QStringList& names) const;
};
