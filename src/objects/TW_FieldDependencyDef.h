#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_FieldDependencies;

// One named dependency chain of coded fields of a table structure.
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
    int32_t ClassImageIndex() const override { return 58; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    TWClass_FieldDependencies* FieldDependencies() const;
    // Appends the chain's field names in order.
    void GetFieldNames(QStringList& list) const;
};
