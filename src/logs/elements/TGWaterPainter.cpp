/*
 * Paints a finished TGWaterLayout without moving anything: first the levels with tag line, sign
 * and texts, then the marks, so arrows and connecting lines come after the level signs. One
 * working copy of the symbol pen and fill serves all signs and marks. A picture's own colour is
 * set on it just before drawing and taken back right after, so the next item starts from the
 * symbol colour again. The page must be the one the layout was computed with, as its DrawTRC
 * selects the shapes here too.
 */
#include "logs/elements/TGWaterPainter.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logdata/TSVO_GWaterPics.h"
#include "logs/elements/TGWaterLayout.h"
#include "logs/elements/TLogPageOutput.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterTextOptions.h"

#include <memory>

namespace TGWaterPainterDetail {

// The level's dictionary colour is used when the option asks for it and the dictionary gives one.
bool OwnColor(const TSVO_GWaterPic* picture, bool fromDictionary)
{
    // A GWColor of -1 stands for no colour of its own, so the caller keeps the colour from the
    // options.
    return picture && fromDictionary && picture->GWColor != -1;
}

} // namespace TGWaterPainterDetail

using namespace TGWaterPainterDetail;

void TGWaterPainter::Paint(TWO_DeviceContext& dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                           uint8_t layer, const TGWaterLayout& layout, const TGWaterPage& page,
                           const TWClass_GWater& parameters)
{
    const TWClass_GWaterGraphicOptions* graphic = parameters.GraphicOptions();
    const TWClass_GWaterTextOptions* text = parameters.TextOptions();
    // Without these options nothing is painted at all, whereas a missing font further down leaves
    // out just the texts.
    if (!graphic || !text || !graphic->Symbols() || !graphic->Ticks())
        return;
    // The signs and arrows: a copy of the symbol pen, filled solid in its colour.
    const uint32_t symbolColor = static_cast<uint32_t>(graphic->Symbols()->Color());
    auto outline = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    outline->SetSolidSingleColor(symbolColor);
    outline->OutLine()->AssignClass(graphic->Symbols());
    TWClass_Font* font = text->Schriftart();
    for (const TGWaterLevel& level : layout.Levels) {
        if (level.HasTag) {
            const TWClass_Line* ticks = graphic->Ticks();
            // The ticks belong to the parameters, so a level with its own colour draws with a
            // temporary copy. The copy is declared outside the inner block because ticks may point
            // to it until the line is drawn.
            std::unique_ptr<TWClass_Line> coloured;
            if (OwnColor(level.Picture, graphic->TickColorFromDictionary())) {
                coloured = TW_Borlex::CreateRoot<TWClass_Line>();
                coloured->AssignClass(graphic->Ticks());
                coloured->SetColor(level.Picture->GWColor);
                ticks = coloured.get();
            }
            ticks->DrawWorldAnstrich(&dc, io, world, layer, 4, level.Tag[0].x(), level.Tag[0].y(),
                                     level.Tag[1].x(), level.Tag[1].y(), level.Tag[2].x(), level.Tag[2].y(),
                                     level.Tag[3].x(), level.Tag[3].y());
        }
        if (level.HasSign) {
            const bool coloured = OwnColor(level.Picture, graphic->SymbolColorFromDictionary());
            if (coloured)
                outline->SetSolidSingleColor(static_cast<uint32_t>(level.Picture->GWColor));
            outline->DrawGW(&dc, io, world, layer, page.DrawTRC, level.Picture->GWType, level.SignX, level.Y,
                            false);
            if (coloured)
                outline->SetSolidSingleColor(symbolColor);
        }
        if (!font || (level.Line1.isEmpty() && level.Line2.isEmpty()))
            continue;
        // The font belongs to the text options and is not copied. Its colour is therefore
        // remembered here and put back after both lines, or later users of the font would get this
        // level's colour.
        const int32_t fontColor = font->FontColor();
        if (OwnColor(level.Picture, graphic->TextColorFromDictionary()))
            font->SetFontColor(level.Picture->GWColor);
        // The first line stands with its bottom on the level's height, the second starts 10 below
        // it, so the two lie on either side of the level.
        TLogPageOutput::WriteLine(*font, &dc, io, world, layer, TWO_TextAlignBottom, level.TextX, level.Y,
                                  level.Line1);
        TLogPageOutput::WriteLine(*font, &dc, io, world, layer, 0, level.TextX, level.Y + 10, level.Line2);
        font->SetFontColor(fontColor);
    }
    // This is the outline's own pen, not a copy: it is valid as long as outline lives, and a
    // change to it also affects the heads drawn later.
    TWClass_Line* line = outline->OutLine();
    for (const TGWaterMark& mark : layout.Marks) {
        const bool coloured = OwnColor(mark.Picture, graphic->SymbolColorFromDictionary());
        if (coloured)
            outline->SetSolidSingleColor(static_cast<uint32_t>(mark.Picture->GWColor));
        // DrawPfeil takes Y before X, unlike DrawGW and DrawWorld. Of its two flags the first is
        // true for a head pointing down, the second for a head lying below Y: UpAt has its tip at
        // Y and its body below, hence false and true.
        switch (mark.Kind) {
        case TGWaterMark::DownAt:
            outline->DrawPfeil(&dc, io, world, layer, page.DrawTRC, mark.Y, mark.X, true, false);
            break;
        case TGWaterMark::UpAt:
            outline->DrawPfeil(&dc, io, world, layer, page.DrawTRC, mark.Y, mark.X, false, true);
            break;
        case TGWaterMark::HangingBelow:
            outline->DrawPfeil(&dc, io, world, layer, page.DrawTRC, mark.Y, mark.X, true, true);
            break;
        case TGWaterMark::StandingOn:
            outline->DrawPfeil(&dc, io, world, layer, page.DrawTRC, mark.Y, mark.X, false, false);
            break;
        case TGWaterMark::Line:
            line->DrawWorld(&dc, io, world, layer, mark.X, mark.Y, mark.X, mark.Y2);
            break;
        case TGWaterMark::DottedLine: {
            // Line style 3 for this line only.
            const uint8_t style = line->Style();
            // The pen is shared with the marks that follow, so its former style is set again once
            // this line is drawn.
            line->SetStyle(3);
            line->DrawWorld(&dc, io, world, layer, mark.X, mark.Y, mark.X, mark.Y2);
            line->SetStyle(style);
            break;
        }
        }
        if (coloured)
            outline->SetSolidSingleColor(symbolColor);
    }
}
