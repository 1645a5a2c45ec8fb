#include "logs/elements/TLogPageOutput.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

void TLogPageOutput::WriteLine(TWClass_Font& font, TWO_DeviceContext* dc, TWClass_GrfExpGroup* io,
                               const TWO_System& world, uint8_t layer, uint32_t align, int32_t x, int32_t y,
                               const QString& text)
{
    if (text.isEmpty())
        return;
    if (io) {
        if (TWClass_GrfExpText* item = io->AddText(&font, layer, x, y, text))
            item->Font()->SetTextAlign(uint16_t(align));
        return;
    }
    if (!dc)
        return;
    font.SelectFont(&world, *dc, false, false);
    dc->SetTextAlign(align);
    font.DrawText(*dc, world.ConWX(x), world.ConWY(y), text);
    font.ReleaseFont(*dc);
}

void TLogPageOutput::SolidRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                    uint8_t layer, uint32_t color, const TWClass_Line* outline, int32_t x1,
                                    int32_t y1, int32_t x2, int32_t y2)
{
    if (io) {
        auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
        fill->SetSolidSingleColor(color);
        if (outline)
            fill->OutLine()->AssignClass(outline);
        fill->MakeRectangle(nullptr, io, world, layer, x1, y1, x2, y2, true);
        return;
    }
    if (!dc)
        return;
    dc->SetPen(outline ? outline->CreatePen(world) : TWO_Pen(TWO_PenStyle::Null, 0, 0));
    dc->SetBrush(TWO_Brush(TWO_BrushStyle::Solid, color));
    world.Rectangle(*dc, x1, y1, x2, y2);
}
