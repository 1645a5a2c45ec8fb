/*
 * Stores a point's coordinates as three properties, read one by one and written together.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// A point in world coordinates with its height.
class TWClass_WorldPoint3D : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WorldPoint3D)

    enum : uint8_t
    {
        PropX = 1,
        PropY = 2,
        PropZ = 3,
    };

    void InitProperties() override;

    double X() const { return GetPVReal(PropX); }
    double Y() const { return GetPVReal(PropY); }
    double Z() const { return GetPVReal(PropZ); }
    // The values are written one after another, so a reader between the calls would see a mix of
    // old and new coordinates.
    void SetXYZ(double x, double y, double z)
    {
        SetPVReal(PropX, x);
        SetPVReal(PropY, y);
        SetPVReal(PropZ, z);
    }
};
