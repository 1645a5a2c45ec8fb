// The drawing frame work of the element base: the draw filter, the default fill and outline of an
// element's sign outline on devices and in exports, its region and the screen buffer.
#include "graphics/elements/base/TW_GraphicElementar.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWGraphicElementarDrawingDetail {

// Destinations whose device takes world coordinates.
bool WorldDestination(TWL_DestType outDest)
{
    return outDest == WLDT_Printer || outDest == WLDT_HTML;
}

// Takes the option itself, not its bit: DrawFillOptionBit maps it into the mask, so a caller never
// shifts by hand.
bool Has(TWL_DrawFillOptions options, TWL_DrawFillOption option)
{
    return (options & DrawFillOptionBit(option)) != 0;
}

// A context without a painter, or a painter without an engine, counts as not raster, so callers
// fall back to plain fills and vector hatching.
bool IsRaster(const TWO_DeviceContext& dc)
{
    const QPainter* painter = dc.Painter();
    return painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
}

} // namespace TWGraphicElementarDrawingDetail

// Thickens hatch lines by the editor's print factor. Factors below 2 leave the width alone. Width
// 0 has its own case because a product would stay 0: with factor 3, width 0 becomes 3 and width 2
// becomes 6.
int32_t TWClass_GraphicElementar::HatchPenWidth(int32_t penWidth)
{
    const int32_t factor = GraphicEditorOptions().ActiveLinePrintFaktor;
    if (factor < 2)
        return penWidth;
    return penWidth == 0 ? factor : penWidth * factor;
}

// The class is checked before the downcast, so the result is null both when there is no outline
// and when the outline is of another class. Callers have to test it.
TWClass_SignOutLine* TWClass_GraphicElementar::GetSignOutLine() const
{
    TW_Borlex* outline = SignOutLine();
    return outline && outline->InheritsFrom(TWClass_SignOutLine::StaticClass())
               ? static_cast<TWClass_SignOutLine*>(outline)
               : nullptr;
}

// Opens a subgroup in an export group and stamps it with the element's extent, layer and the given
// name. Returns null when the parent is missing or is not an export group; an element without a
// basic is filed under layer 0.
TW_Borlex* TWClass_GraphicElementar::CheckExportBlock(TW_Borlex* parentClass, const QString& aName)
{
    if (!parentClass || !parentClass->InheritsFrom(TWClass_GrfExpGroup::StaticClass()))
        return nullptr;
    TWClass_GrfExpGroup* group = static_cast<TWClass_GrfExpGroup*>(parentClass)->AddGroup();
    const TWClass_GraphicBasic* basic = Basic();
    group->SetBaseInfo(ExtR.Left, ExtR.Top, ExtR.Right, ExtR.Bottom, basic ? basic->Layer() : 0, aName);
    return group;
}

void TWClass_GraphicElementar::CreateOutPutCollection(
    const TWL_DrawOptions& drawOpt, std::vector<TWClass_GraphicElementar*>& outPutCollection)
{
    if (CheckDrawOptions(drawOpt))
        outPutCollection.push_back(this);
}

// Each test can only refuse, and the element must pass them all. The clip test reads
// ScreenRefreshRectangle, so that rectangle has to match the element before drawing is requested,
// or a visible element may be dropped.
bool TWClass_GraphicElementar::CheckDrawOptions(const TWL_DrawOptions& drawOpt) const
{
    const TWClass_GraphicBasic* basic = Basic();
    if (!basic)
        return false;
    if (drawOpt.OnlyPolys && basic->Ident() != WLOT_DrawLine && basic->Ident() != WLOT_DrawPolyLine)
        return false;
    if (!ElementInVisibleLayer())
        return false;
    // -1 stands for no layer restriction.
    if (drawOpt.OnlyLayer != -1 && drawOpt.OnlyLayer != basic->Layer())
        return false;
    if (drawOpt.DrawOnlySelected && !IsSelected())
        return false;
    if (!DrawOptionsClipMeets(drawOpt, ScreenRefreshRectangle))
        return false;
    return ElementOutputEnabled(drawOpt.OutDest);
}

// The result tells whether the element passed the filter, not whether it was drawn without error:
// an exception is reported and true is still returned. Exceptions not derived from std::exception
// pass through to the caller.
bool TWClass_GraphicElementar::CheckDraw(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                         const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (!CheckDrawOptions(drawOpt))
        return false;
    try {
        DrawToDevice(drawDC, parentClass, world, drawOpt);
    } catch (const std::exception& error) {
        // The element's drawing stops; the next element draws.
        INFO_AddGraphicException(error);
    }
    return true;
}

void TWClass_GraphicElementar::DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                            const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    const TWL_DrawFillOptions both = DrawFillOptionBit(WLDT_BackFill) | DrawFillOptionBit(WLDT_OutLine);
    if (DRAW_UseDrawElements()) {
        // Without a valid calculation the element list is not touched. A dotted frame takes its
        // place, but only on a device and only when the draw options ask for it; an export then
        // receives nothing.
        if (CalcOK)
            DRAW_DrawElementList(drawDC, parentClass, world, drawOpt);
        else if (drawDC && DrawOptionsNoData(drawOpt))
            DrawErrorFaks(*drawDC, world, 0xFF0000);
        return;
    }
    // An export group takes precedence over a device context when both are given.
    if (parentClass)
        DrawSignOutlineToIO(parentClass, world, both);
    else if (drawDC)
        DrawSignOutlineToDevice(*drawDC, world, drawOpt.OutDest, both);
}

// Draws only the sign outline, with the parts the caller picks, and bypasses both the draw filter
// and the element list. SetExtention runs first for the export and the device path alike.
void TWClass_GraphicElementar::SimpleSignOutLineOut(TWO_DeviceContext* drawDC,
                                                    TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                                    const TWL_DrawOptions& drawOpt,
                                                    TWL_DrawFillOptions options)
{
    SetExtention();
    if (parentClass)
        DrawSignOutlineToIO(parentClass, world, options);
    else if (drawDC)
        DrawSignOutlineToDevice(*drawDC, world, drawOpt.OutDest, options);
}

bool TWClass_GraphicElementar::CanUseAutoScaleSign(TWL_DestType outDest)
{
    return GraphicEditorOptions().AutoSignScale && outDest != WLDT_DXF;
}

void TWClass_GraphicElementar::DrawErrorFaks(TWO_DeviceContext& drawDC, const TWO_System& world,
                                             uint32_t errorCol) const
{
    const TWO_DeviceContextState keep(drawDC);
    drawDC.SetPen(TWO_Pen(TWO_PenStyle::Dot, 1, errorCol));
    // The hollow brush keeps the frame from covering what is already drawn inside it.
    drawDC.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
    world.Rectangle(drawDC, ExtR);
}

// Returns the extent as a region in one of two coordinate systems. For world destinations the
// coordinates are divided by shadeFactor, which the caller must hand on together with the region;
// for others they are device pixels and shadeFactor stays 1.
QRegion TWClass_GraphicElementar::GetObjectContureRegion(TWL_DestType outDest, const TWO_System& world,
                                                         int32_t& shadeFactor) const
{
    shadeFactor = 1;
    if (TWGraphicElementarDrawingDetail::WorldDestination(outDest)) {
        TWO_System::EnsureRectRangeDivisor(ExtR, shadeFactor);
        // The edges are divided first and subtracted afterwards, so the region ends exactly on the
        // divided edges. With factor 2, Left 1 and Right 4 give 0 and 2, a width of 2, where
        // dividing the width 3 would give 1.
        const int32_t l = ExtR.Left / shadeFactor;
        const int32_t t = ExtR.Top / shadeFactor;
        return QRegion(l, t, ExtR.Right / shadeFactor - l, ExtR.Bottom / shadeFactor - t);
    }
    const int32_t l = world.ConWX(ExtR.Left);
    const int32_t t = world.ConWY(ExtR.Top);
    // The right and bottom pixels belong to the region. QRect's corner points are inclusive, hence
    // the 1 taken off again below: edges at 10 and 20 give 10 to 20, 11 pixels wide. The min and
    // max keep the rectangle ordered when an axis runs backwards.
    const int32_t r = world.ConWX(ExtR.Right) + 1;
    const int32_t b = world.ConWY(ExtR.Bottom) + 1;
    return QRegion(
        QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1)));
}

// Draws fill and outline in one of three ways: a brush sign through the device brush, a world
// destination with vector hatching, and other destinations with bitmap tiles or, failing those,
// hatching. Without an outline, sign definitions or colours nothing is drawn, not even the border.
void TWClass_GraphicElementar::DrawSignOutlineToDevice(TWO_DeviceContext& drawDC, const TWO_System& world,
                                                       TWL_DestType outDest, TWL_DrawFillOptions options)
{
    using namespace TWGraphicElementarDrawingDetail;
    const TWClass_SignOutLine* outline = GetSignOutLine();
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    const TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    const TWClass_SignColors* colors = sign ? sign->Colors() : nullptr;
    if (!outline || !defs || !colors)
        return;
    const TWClass_Line* line = outline->OutLine();
    // Line style 0 means no border, whatever the options ask for.
    const bool outlined = Has(options, WLDT_OutLine) && line && line->Style() != 0;
    const bool filled = Has(options, WLDT_BackFill);
    const TWO_Pen pen = outlined ? line->CreatePen(world) : CreateNullPen();
    const TWO_DeviceContextState keep(drawDC);

    if (defs->SignType() == FTWL_Brush) {
        outline->SelectPenAndBrush(drawDC, world);
        struct TRelease
        {
            // Declared after the saved state, so it is destroyed first: the outline releases its
            // pen and brush before the state object goes. Being a destructor, it also runs when
            // the contour drawing throws, which CheckDraw catches further up.
            const TWClass_SignOutLine& Outline;
            TWO_DeviceContext& DC;
            ~TRelease() { Outline.ReleasePenAndBrush(DC); }
        } release{*outline, drawDC};
        // Has to follow SelectPenAndBrush, so that this pen, and the hollow brush when no fill is
        // wanted, are the ones in force for the contour.
        drawDC.SetPen(pen);
        if (!filled)
            drawDC.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
        if (colors->Transparent())
            drawDC.SetBackgroundMode(TWO_BackgroundMode::Transparent);
        DrawObjectContureToDevice(drawDC, world, options);
        return;
    }

    const bool whiteToHollow = GraphicEditorOptions().SignWhiteToHollow;
    const uint32_t back = colors->BackColor();
    const TDrawSign drawSign = sign->DrawSign();
    const TSGN_SgnReg* registry = SignRegistry();
    // The vector fill of the element's region in world units.
    const auto hatch = [&](TWL_DestType regionDest) {
        // Without a registry there is no pattern, but the background and the outline are still
        // drawn.
        if (!registry)
            return;
        int32_t shadeFactor = 1;
        // regionDest decides only the coordinates of the region; auto scaling below still follows
        // the real destination. The two differ when a screen fill falls back to hatching.
        const QRegion region = GetObjectContureRegion(regionDest, world, shadeFactor);
        // Problems are collected and reported after the fill instead of being thrown, so one bad
        // sign does not stop the outline.
        QStringList exceptions;
        registry->FillWithHatch(&drawDC, world, region, drawSign, whiteToHollow, CanUseAutoScaleSign(outDest),
                                HatchPenWidth(colors->PenWidth()), shadeFactor, 100, nullptr, defs->SignTab(),
                                &exceptions);
        for (const QString& text : exceptions)
            INFO_AddGraphicException(std::runtime_error(text.toStdString()));
    };

    if (WorldDestination(outDest)) {
        if (colors->Transparent()) {
            // White is left out because multiplying by white changes nothing, while a plain white
            // fill on a vector device would cover what lies beneath.
            if (filled && back != SignColorWhite) {
                // A transparent background multiplies on raster; vector devices have no blend
                // modes and take it as a plain fill.
                drawDC.SetPen(CreateNullPen());
                drawDC.SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(back));
                QPainter* painter = drawDC.Painter();
                const bool multiply = painter && IsRaster(drawDC);
                if (multiply) {
                    // The save and restore pair confines the multiply mode to this one fill; the
                    // hatch and outline that follow are drawn normally.
                    painter->save();
                    painter->setCompositionMode(QPainter::CompositionMode_Multiply);
                }
                DrawObjectContureToDevice(drawDC, world, options);
                if (multiply)
                    painter->restore();
            }
        } else {
            // Background and border go out in one contour call here, so the outline step after the
            // hatch is needed only for transparent signs, whose background was drawn with a null
            // pen.
            drawDC.SetPen(pen);
            drawDC.SetBrush(filled ? TWClass_BrushStylePalette::CreateColorBrush(back, whiteToHollow)
                                   : TWClass_BrushStylePalette::CreateHollowBrush());
            DrawObjectContureToDevice(drawDC, world, options);
        }
        // The hatch comes after the background, which would otherwise hide it.
        if (filled)
            hatch(outDest);
        if (outlined && colors->Transparent()) {
            drawDC.SetPen(pen);
            drawDC.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
            DrawObjectContureToDevice(drawDC, world, options);
        }
        return;
    }

    if (filled) {
        bool tiled = false;
        QPainter* painter = drawDC.Painter();
        int32_t rastV = 0;
        int32_t rastH = 0;
        // Tiles are made only for a raster painter. The tile's row and column steps come back in
        // rastV and rastH, and the loops below divide by them, so a non-null tile must come with
        // steps other than 0.
        const QImage tile =
            registry && painter && IsRaster(drawDC)
                ? registry->CreateSignBitmap(world, rastV, rastH, 100, CanUseAutoScaleSign(outDest),
                                             whiteToHollow, drawSign, defs->SignTab())
                : QImage();
        if (!tile.isNull()) {
            int32_t shadeFactor = 1;
            const QRegion region = GetObjectContureRegion(outDest, world, shadeFactor);
            // Tiles off the device are not drawn: a huge element copies only what shows.
            const QPaintDevice* device = painter->device();
            // The device rectangle is mapped back through the painter's transform, since the
            // region is in the painter's coordinates, not in those of the device.
            QRect box = region.boundingRect();
            if (device)
                box &=
                    painter->transform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
            painter->save();
            // The region clips the tiles; the kind's own shape region replaces masking.
            painter->setClipRegion(region, Qt::IntersectClip);
            if (colors->Transparent())
                painter->setCompositionMode(QPainter::CompositionMode_Multiply);
            // Tiles keep the region's origin, so that the pattern does not move as it scrolls.
            const QRect whole = region.boundingRect();
            // Skips whole tiles left of the visible box but keeps one that is partly visible. With
            // the region at 5, the box at 47 and a step of 10, (47 - 5) / 10 is 4, so drawing
            // starts at 45. The 64-bit arithmetic keeps the stepping from overflowing on huge
            // extents.
            const int64_t firstCol = (int64_t(box.left()) - whole.left()) / rastH;
            const int64_t firstRow = (int64_t(box.top()) - whole.top()) / rastV;
            for (int64_t y = whole.top() + firstRow * rastV; !box.isEmpty() && y <= box.bottom(); y += rastV)
                for (int64_t x = whole.left() + firstCol * rastH; x <= box.right(); x += rastH)
                    painter->drawImage(int32_t(x), int32_t(y), tile);
            painter->restore();
            tiled = true;
        }
        if (!tiled) {
            // No tile (a cell larger than a tile may be): the vector fill over the world region.
            if (!colors->Transparent()) {
                drawDC.SetPen(CreateNullPen());
                drawDC.SetBrush(TWClass_BrushStylePalette::CreateColorBrush(back, whiteToHollow));
                DrawObjectContureToDevice(drawDC, world, options);
            }
            // Asks for the region in world units, which the vector fill needs although the
            // destination is a screen.
            hatch(WLDT_Printer);
        }
    }
    // Drawn last, so that neither tiles nor hatch lines cover the inner half of the border.
    if (outlined) {
        drawDC.SetPen(pen);
        drawDC.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
        DrawObjectContureToDevice(drawDC, world, options);
    }
}

// Writes up to three parts to the export: solid fill, vector fill, then outline, so that the
// outline follows the fills. Unlike on a device, an outline without a sign is still exported.
void TWClass_GraphicElementar::DrawSignOutlineToIO(TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                                   TWL_DrawFillOptions options)
{
    using namespace TWGraphicElementarDrawingDetail;
    const TWClass_SignOutLine* outline = GetSignOutLine();
    if (!parentClass || !outline)
        return;
    const TWClass_GraphicSign* sign = outline->Sign();
    const TWClass_Line* line = outline->OutLine();
    const bool withOutline = Has(options, WLDT_OutLine) && line && line->Style() != 0;
    const bool solid = Has(options, WLDT_BackFill) && sign && sign->HasSolidHatch();
    // The printed page hatches every vector fill, one whose only sign is its help sign too.
    const TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    // A help sign with index 0 counts as none.
    const bool withHelpSign =
        defs && defs->SignType() == FTWL_Vector && defs->HelpSign() && defs->HelpSign()->Index() != 0;
    const bool vector = Has(options, WLDT_BackFill) && sign && (sign->HasVectorSign() || withHelpSign);
    TWClass_GrfExpGroup* target = parentClass;
    // Two or more parts are bundled in an unnamed subgroup so that they stay together; a single
    // part goes straight into the parent. Solid plus outline makes 2 and gets a group, an outline
    // alone does not. If no group can be made, the parts go into the parent.
    if (int(withOutline) + int(solid) + int(vector) >= 2) {
        if (TW_Borlex* group = CheckExportBlock(parentClass, QString()))
            target = static_cast<TWClass_GrfExpGroup*>(group);
    }
    if (solid)
        DrawObjectHatchToIO(target);
    if (vector)
        DrawObjectVectorFillToIO(target, world);
    if (withOutline)
        DrawObjectContureToIO(target, options);
}

// Runs the same registry fill as the device path, but with a null context and an export group to
// receive the result. Auto scaling is off and the pen width is passed as it is, without the print
// factor of HatchPenWidth.
void TWClass_GraphicElementar::DrawObjectVectorFillToIO(TWClass_GrfExpGroup* parentClass,
                                                        const TWO_System& world)
{
    const TWClass_SignOutLine* outline = GetSignOutLine();
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    const TSGN_SgnReg* registry = SignRegistry();
    if (!sign || !sign->SignDefs() || !sign->Colors() || !registry)
        return;
    TW_Borlex* group = CheckExportBlock(parentClass, u"BORLEXSIGN"_s);
    if (!group)
        return;
    int32_t shadeFactor = 1;
    // The printer destination is used for its world coordinates; the fill needs the matching
    // shadeFactor.
    const QRegion region = GetObjectContureRegion(WLDT_Printer, world, shadeFactor);
    registry->FillWithHatch(nullptr, world, region, sign->DrawSign(),
                            GraphicEditorOptions().SignWhiteToHollow, false, sign->Colors()->PenWidth(),
                            shadeFactor, 100, static_cast<TWClass_GrfExpGroup*>(group),
                            sign->SignDefs()->SignTab());
}

// On screen the element is recorded once into a picture and replayed from it, scaled to the
// current view. While a buffer exists it is not recorded again, so a change to the element shows
// only after the buffer has been dropped. Exports, other destinations and contexts without a
// painter draw directly.
void TWClass_GraphicElementar::EMFDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                               const TWO_System& world, const TWL_DrawOptions& drawOpt)
{
    if (drawOpt.OutDest != WLDT_Screen || parentClass || !drawDC || !drawDC->Painter()) {
        IntDrawToDevice(drawDC, parentClass, world, drawOpt);
        return;
    }
    QPainter* painter = drawDC->Painter();
    const TWRect& r = ScreenRefreshRectangle;
    const int32_t width = ScreenRefreshRectangleWidth();
    const int32_t height = ScreenRefreshRectangleHeight();
    if (width <= 0 || height <= 0)
        return;
    if (!ScreenBuffer()) {
        // The element at its true size in pixels (tenths of a millimetre to the device's
        // resolution), recorded at ten times that.
        const QPaintDevice* device = painter->device();
        const double dpiX = device ? device->logicalDpiX() : 96;
        const double dpiY = device ? device->logicalDpiY() : 96;
        // A width of 508 at 96 dpi gives 508 * 96 / 254 = 192 pixels, recorded as 1920 units. The
        // minimum of 1 keeps a tiny element from getting an empty picture, which the bounds check
        // below would refuse.
        const int32_t w = std::max(1, int32_t(width * dpiX / 254.0));
        const int32_t h = std::max(1, int32_t(height * dpiY / 254.0));
        auto picture = std::make_unique<QPicture>();
        {
            // The inner block ends this painter before the picture is given its bounds and moved
            // away; a picture is complete only once its painter has finished.
            QPainter recorder(picture.get());
            TWO_DeviceContext dc(&recorder);
            const TWO_System inner(r.Left, r.Bottom, r.Right, r.Top, 0, 10 * h, 10 * w, 0, false, UnFit);
            TWL_DrawOptions printing = drawOpt;
            // As a printer destination the sign is hatched as vectors in world coordinates, not
            // tiled in screen pixels, so the recording can be scaled.
            printing.OutDest = WLDT_Printer;
            IntDrawToDevice(&dc, nullptr, inner, printing);
        }
        // Set by hand to the full frame, because the bounds gathered while recording follow what
        // was drawn and would make the replay scale wrong.
        picture->setBoundingRect(QRect(0, 0, 10 * w, 10 * h));
        SetScreenBuffer(std::move(picture));
        ++FScreenBufferRecordings;
    }
    // Read back from the element, as the local picture was moved into it.
    const QPicture* buffer = ScreenBuffer();
    const TWRect d = world.ConWRect(r);
    const QRect bounds = buffer->boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    painter->save();
    // The smaller corner and the absolute sizes place the picture upright even if the view
    // reverses an axis. A target 192 pixels wide over bounds of 1920 gives a scale of 0.1.
    painter->translate(std::min(d.Left, d.Right), std::min(d.Top, d.Bottom));
    painter->scale(double(std::abs(d.Right - d.Left)) / bounds.width(),
                   double(std::abs(d.Bottom - d.Top)) / bounds.height());
    painter->drawPicture(0, 0, *buffer);
    painter->restore();
}
