#include "logs/elements/TLogDepthScalePainter.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/elements/TLogPageOutput.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleGraphic.h"
#include "logs/params/TW_DepthScaleText.h"
#include "logs/params/TW_TickLine.h"

#include <algorithm>

void TLogDepthScalePainter::Paint(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                  uint8_t layer, const TLogDepthTicks& ticks,
                                  const TWClass_DepthScale& parameters, int32_t xPos, int32_t xWide)
{
    const TWClass_DepthScaleGraphic* graphic = parameters.Graphic();
    const TWClass_DepthScaleText* text = parameters.Text();
    if (!graphic || !text || !graphic->AxisLine())
        return;
    const TWClass_Line& axisLine = *graphic->AxisLine();
    const bool left = text->TickOrientation() == TDepthScaleTickOrientation::dsto_left;
    const int32_t band =
        graphic->DrawType() == TDepthScaleDrawType::dsdt_rectangles ? graphic->RectangleWidth() : 0;
    // The axis on the side of the ticks; the band along it; inward is away from the axis.
    const int32_t axisX = left ? xPos + xWide : xPos;
    const int32_t inward = left ? -1 : 1;
    const int32_t innerEdge = axisX + inward * band;

    axisLine.DrawWorld(&dc, io, world, layer, axisX, ticks.Yt, axisX, ticks.Yb);
    // The filled blocks of the band: solid in the axis colour, outlined with the axis pen.
    for (const TLogDepthBlock& block : ticks.Blocks) {
        if (block.Filled)
            TLogPageOutput::SolidRectangle(&dc, io, world, layer, static_cast<uint32_t>(axisLine.Color()),
                                           &axisLine, std::min(axisX, innerEdge), block.Top,
                                           std::max(axisX, innerEdge), block.Bottom);
        else
            axisLine.DrawWorld(&dc, io, world, layer, innerEdge, block.Top, innerEdge, block.Bottom);
    }
    const TWClass_TickLine* helpTick = graphic->HelpTick();
    if (helpTick && helpTick->Line() && helpTick->TickLength() > 0) {
        for (const int32_t y : ticks.HelpTicks)
            helpTick->Line()->DrawWorld(&dc, io, world, layer, innerEdge, y,
                                        innerEdge + inward * helpTick->TickLength(), y);
    }
    const TWClass_TickLine* mainTick = graphic->MainTick();
    const bool drawMain = mainTick && mainTick->Line() && mainTick->TickLength() > 0;
    TWClass_Font* font = text->Schriftart();
    const int32_t labelX = left ? xPos + xWide - band - 20 : xPos + band + 20;
    const uint32_t align = TWO_TextAlignBottom | (left ? TWO_TextAlignRight : 0);
    for (const TLogDepthTick& tick : ticks.Ticks) {
        if (drawMain)
            mainTick->Line()->DrawWorld(&dc, io, world, layer, axisX, tick.Y,
                                        axisX + inward * mainTick->TickLength(), tick.Y);
        if (font)
            TLogPageOutput::WriteLine(*font, &dc, io, world, layer, align, labelX, tick.LabelY, tick.Label);
    }
    if (drawMain && ticks.EndTickY >= 0)
        mainTick->Line()->DrawWorld(&dc, io, world, layer, axisX, ticks.EndTickY,
                                    axisX + inward * mainTick->TickLength(), ticks.EndTickY);
}
