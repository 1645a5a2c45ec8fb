#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

// A unit in which page positions or sizes are shown: its name and the world units it holds.
class TWClass_ProjectionUnit : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ProjectionUnit)

    enum : uint8_t
    {
        PropProjectionUnitFactor = 1,
        PropProjectionUnitName = 2,
    };

    void InitProperties() override;
    // The factor.
    TWVariant GetSortValue() const override;

    double ProjectionUnitFactor() const { return GetPVReal(PropProjectionUnitFactor); }
    void SetProjectionUnitFactor(double factor) { SetPVReal(PropProjectionUnitFactor, factor); }
    QString ProjectionUnitName() const { return GetPVString(PropProjectionUnitName); }
    void SetProjectionUnitName(const QString& name) { SetPVString(PropProjectionUnitName, name); }
};
