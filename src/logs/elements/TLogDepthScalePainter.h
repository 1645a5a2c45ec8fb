#pragma once

#include <cstdint>

class TLogDepthTicks;
class TWClass_DepthScale;
class TWClass_GrfExpGroup;
class TWO_DeviceContext;
class TWO_System;

// Paints a laid-out page of a depth scale: the axis, the blocks of the band, the help and main
// ticks and their labels, and the end of the log.
class TLogDepthScalePainter
{
public:
    static void Paint(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world, uint8_t layer,
                      const TLogDepthTicks& ticks, const TWClass_DepthScale& parameters, int32_t xPos,
                      int32_t xWide);
};
