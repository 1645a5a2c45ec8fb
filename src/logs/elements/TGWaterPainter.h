#pragma once

#include <cstdint>

class TGWaterLayout;
class TWClass_GWater;
class TWO_DeviceContext;
class TWO_System;
struct TGWaterPage;

// Paints a laid-out page of the groundwater column: tag lines, signs and texts of the levels, then
// the arrows and connecting lines.
class TGWaterPainter
{
public:
    static void Paint(TWO_DeviceContext& dc, const TWO_System& world, uint8_t layer,
                      const TGWaterLayout& layout, const TGWaterPage& page, const TWClass_GWater& parameters);
};
