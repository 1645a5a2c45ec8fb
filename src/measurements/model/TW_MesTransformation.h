#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// One conversion of the unit table: a value in the owning unit times Factor is the value in
// MesUnit.
class TWClass_MesTransformation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesTransformation)

    enum : uint8_t
    {
        PropMesUnit = 1,
        PropFactor = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return MesUnit(); }

    QString MesUnit() const { return GetPVString(PropMesUnit); }
    void SetMesUnit(const QString& unit) { SetPVString(PropMesUnit, unit); }
    double Factor() const { return GetPVReal(PropFactor); }
    void SetFactor(double factor) { SetPVReal(PropFactor, factor); }
};
