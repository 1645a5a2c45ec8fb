#pragma once

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWL_ValueTypes.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_DrawPolyLine;
class TWClass_GrfExpGroup;
class TWClass_SignOutLine;
class TWO_DeviceContext;
class TWO_System;

// Draws point lists (page units) through one scratch polyline on a layer that lives as long as the
// drawing operation: on the device or, with an export group, into it. Its sign outline is the one
// every list is drawn with.
class TScratchPolyLine
{
public:
    // With swapXY every list is turned about the base line x = swapBase before it is drawn.
    TScratchPolyLine(const TWO_System& world, TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                     const TWL_DrawOptions& drawOpt, uint8_t layer, bool swapXY = false,
                     int32_t swapBase = 0);
    ~TScratchPolyLine();
    TScratchPolyLine(const TScratchPolyLine&) = delete;
    TScratchPolyLine& operator=(const TScratchPolyLine&) = delete;

    TWClass_SignOutLine& SignOutLine();
    void Draw(const std::vector<QPoint>& points, TWL_DrawFillOptions options);
    // A closed fill without outline; nothing for fewer than three points.
    void DrawFill(const std::vector<QPoint>& points);

private:
    const TWO_System& FWorld;
    TWO_DeviceContext* FDrawDC;
    TWClass_GrfExpGroup* FParent;
    const TWL_DrawOptions& FDrawOpt;
    bool FSwapXY;
    int32_t FSwapBase;
    std::unique_ptr<TWClass_DrawPolyLine> FElement;
};
