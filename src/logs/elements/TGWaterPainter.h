#pragma once

#include <cstdint>

class TGWaterLayout;
class TWClass_GWater;
class TWClass_GrfExpGroup;
class TWO_DeviceContext;
class TWO_System;
struct TGWaterPage;

// Paints a laid-out page of the groundwater column: tag lines, signs and texts of the levels, then
// the arrows and connecting lines; exported (io given), into the export group instead.
class TGWaterPainter
{
public:
    static void Paint(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world, uint8_t layer,
                      const TGWaterLayout& layout, const TGWaterPage& page, const TWClass_GWater& parameters);
};
