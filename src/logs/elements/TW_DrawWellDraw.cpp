// The drawing of the well construction column: backfill, special installations and pipe parts in
// their drawing order, then the depth labels and the data texts with their leaders.
#include "logs/elements/TW_DrawWell.h"
#include "logs/elements/TLogSignTables.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TLayerSign.h"
#include "foundation/util/TW_Math.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/text/TWFontLineOutput.h"
#include "logdata/TSVO_BackFillPics.h"
#include "logdata/TSVO_WellPics.h"
#include "logdata/TSVO_WellTextPics.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogPageOutput.h"
#include "logs/elements/TWellParts.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"

#include <algorithm>

namespace TWDrawWellDrawDetail {

constexpr uint32_t WellNoObjectColor = 0xFF0000;
constexpr uint32_t WellNotCalculatedColor = 0x0000FF;
constexpr uint32_t WellNoWellDataColor = 0xFF00FF;
constexpr int32_t WellMarkerRadius = 5;

} // namespace TWDrawWellDrawDetail

using namespace TWDrawWellDrawDetail;

bool TWClass_DrawWell::PreparePage(int32_t page, bool screen, TWellPage& window) const
{
    const TWClass_ScaleParams* scale = UsableScaleParams();
    const TWClass_GraphicBasic* basic = Basic();
    const TWClass_Well* parameters = WellParams();
    const TWClass_WellText* text = parameters ? parameters->WellText() : nullptr;
    if (!CalcOK || !AnyASBExist || !scale || !basic || !text || !text->WellTextOptions())
        return false;
    const double outScale = scale->GraphicOutScale();
    window.OutScale = outScale;
    window.TBeg = GetPageBeg(page);
    window.TEnd = GetPageEnd(page);
    if (!CalculateLayerY(window.TBeg, window.TEnd, window.TBeg, outScale, window.YTop))
        return false;
    window.XPos = basic->XPos();
    window.YPos = basic->YPos();
    window.XWide = basic->XWide();
    window.YWide = basic->YWide();
    window.InnerRight = InnerRight;
    window.BackfillOwnDiameters = NeedKorr[1];
    window.TextBegin =
        Ext_AddSaturated32(basic->YPos(), scale->MoveNullBase() ? CALC_GetMaxYBaseOffset() : 0);
    window.LineHigh = ALineHigh;
    window.DrawDepth = text->WellTextOptions()->DrawDepth();
    window.DrawData = text->DataTextOn();
    window.Screen = screen;
    if (TWClass_Font* font = text->Schriftart()) {
        const TWO_System pageSystem = TWO_System::CreatePage(GetGraphPageFX(), GetGraphPageFY());
        window.TextHeight = [font, pageSystem](const QString& written, int32_t width) {
            TWO_DeviceContext information(nullptr);
            const TWO_FontFacePtr face = font->SelectFont(&pageSystem, information, false, false);
            const QStringList lines =
                face ? TWClass_Font::WrapLines(*face, written, std::max(pageSystem.ConWS(width), 1))
                     : QStringList{written};
            font->ReleaseFont(information);
            int32_t height = 0;
            for (const QString& line : lines) {
                int32_t high = 0;
                int32_t wide = 0;
                font->GetTextExtend(&pageSystem, line.isEmpty() ? QStringLiteral(" ") : line, high, wide);
                height = Ext_AddSaturated32(height, high);
            }
            return height;
        };
    }
    return true;
}

void TWClass_DrawWell::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!drawDC && !parentClass)
        return;
    TWellPage window;
    if (PreparePage(GetGraphActPage(), drawOpt.OutDest == WLDT_Screen, window)) {
        const TWClass_GraphicBasic* basic = Basic();
        TW_Borlex* block = parentClass ? CheckExportBlock(parentClass, basic->ElementName()) : nullptr;
        DrawWell(drawDC, static_cast<TWClass_GrfExpGroup*>(block), world, drawOpt, window);
        return;
    }
    if (!drawDC || !DrawOptionsNoData(drawOpt))
        return;
    const bool hasObject = DATA_GetObject() != nullptr;
    if (hasObject && !AnyASBExist && ElementInSectionObjectLayer())
        return;
    DrawErrorFaks(*drawDC, world,
                  !hasObject ? WellNoObjectColor
                             : (AnyASBExist ? WellNotCalculatedColor : WellNoWellDataColor));
}

void TWClass_DrawWell::DrawWell(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                const TWL_DrawOptions& drawOpt, const TWellPage& window)
{
    TWClass_Well* parameters = WellParams();
    TWClass_WellGraphicOptions* graphic = parameters->WellGraphicOptions();
    TWClass_WellGraphicLines* lines = graphic ? graphic->Lines() : nullptr;
    if (!graphic || !lines || !lines->CasingLineOptions())
        return;
    const uint8_t layer = Basic()->Layer();
    TWellLayout layout(Geometry());
    layout.Compute(ASBAPics.get(), ASBEPics.get(), ASBRPics.get(), ASBTeufen.get(), ASBElemente.get(),
                   window);

    QString signTable;
    QString symbolTable;
    LogSignSymbolTables(SignTRC, signTable, symbolTable);
    const bool bitmapFill = drawOpt.OutDest == WLDT_Screen;
    const bool autoScale = CanUseAutoScaleSign(drawOpt.OutDest);
    const int32_t penWidth = graphic->SignPenWidth();

    if (const TSGN_SgnReg* registry = SignRegistry()) {
        for (const TWellBackfillPlace& place : layout.Backfill) {
            if (place.Rect.Right <= place.Rect.Left)
                continue;
            TLayerSign sign;
            sign.CreateFromDrawSign(place.Picture->FillSign);
            registry->DINFillRect(dc, io, world, layer, QString(), bitmapFill, place.Rect, signTable, sign,
                                  penWidth, lines->BoreholeLineOptions(), lines->BoreholeLineOptions(),
                                  graphic->DrawColors(), false, autoScale, dlogst_merge, 0);
        }
    }

    TWellPartContext context;
    context.DC = dc;
    context.IO = io;
    context.World = &world;
    context.Layer = layer;
    context.S = layout.S();
    context.F = layout.F();
    context.SignTable = signTable;
    context.SignTRC = SignTRC;
    context.BitmapFill = bitmapFill;
    context.AutoScaleSign = autoScale;
    context.CasingPen = lines->CasingLineOptions();
    context.DrawColors = graphic->DrawColors();
    context.DrawCasingWall = graphic->DrawCasingWall();
    context.WallColor = static_cast<uint32_t>(graphic->WallColor());
    context.SignPenWidth = penWidth;
    for (const TWellPartPlace& place : layout.Parts)
        DrawWellPart(context, *place.Picture, place.Rect);

    DrawTexts(dc, io, world, layout, window);
}

void TWClass_DrawWell::DrawTexts(TWO_DeviceContext* dc, TWClass_GrfExpGroup* io, const TWO_System& world,
                                 const TWellLayout& layout, const TWellPage& /*window*/)
{
    TWClass_WellText* text = WellParams()->WellText();
    TWClass_Font* font = text ? text->Schriftart() : nullptr;
    const TWClass_Line* ticks = text ? text->TextTicks() : nullptr;
    if (!font || !ticks || !dc)
        return;
    const uint8_t layer = Basic()->Layer();
    const int32_t beginPX = Basic()->BeginPX();
    double highest = 0;
    const double elevationOffset = DATA_MFrameUseElevation(highest) ? highest - NNHoehe : 0.0;
    for (const TWellDepthLabel& label : layout.DepthLabels) {
        if (!label.Written)
            continue;
        TLogPageOutput::WriteLine(*font, dc, io, world, layer, TWO_TextAlignRight | TWO_TextAlignBottom,
                                  beginPX - 70, label.LabelY,
                                  GetAngleTiefenText(label.Depth, NNHoehe, elevationOffset, 2));
        ticks->DrawWorldAnstrich(dc, io, world, layer, 4, beginPX - 10, label.Y, beginPX - 30, label.Y,
                                 beginPX - 40, label.LabelY, beginPX - 70, label.LabelY);
    }
    for (const TWellTextPlace& place : layout.Texts) {
        font->SelectFont(&world, *dc, false, false);
        dc->SetTextAlign(0);
        TWRect area{world.ConWX(place.Box.Left), world.ConWY(place.Box.Top), world.ConWX(place.Box.Right),
                    world.ConWY(place.Box.Bottom)};
        int32_t start = 0;
        ::DrawMultiLineText(*font, *dc, world, start, nullptr, 1, 1, 0, 0, TWClass_Font::NoMaxLines, false,
                            area, TWRect{}, place.Picture->Beschrift, layer, io);
        font->ReleaseFont(*dc);
        ticks->DrawWorldAnstrich(dc, io, world, layer, 4, place.Leader[0].x(), place.Leader[0].y(),
                                 place.Leader[1].x(), place.Leader[1].y(), place.Leader[2].x(),
                                 place.Leader[2].y(), place.Leader[3].x(), place.Leader[3].y());
        if (place.Marker)
            ticks->DrawCircle(dc, io, world, layer, place.Leader[0].x(), place.Leader[0].y(),
                              WellMarkerRadius, false);
    }
}
