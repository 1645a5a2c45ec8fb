#pragma once

// World to device coordinates of a chart or drawing, as the curve calculations of tables need
// them; the graphics subsystem supplies the real mapping.
class IWorldToDeviceMapping
{
public:
    virtual ~IWorldToDeviceMapping() = default;
    virtual double ConWX(double worldX) const = 0;
    virtual double ConWY(double worldY) const = 0;
};
