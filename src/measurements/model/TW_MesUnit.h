#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_MesTransformations;

// One source unit of the unit table with the units it converts into.
class TWClass_MesUnit : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesUnit)

    enum : uint8_t
    {
        PropMesUnitName = 1,
        PropTransformations = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return MesUnitName(); }

    QString MesUnitName() const { return GetPVString(PropMesUnitName); }
    void SetMesUnitName(const QString& name) { SetPVString(PropMesUnitName, name); }
    TWClass_MesTransformations* Transformations() const;
};
