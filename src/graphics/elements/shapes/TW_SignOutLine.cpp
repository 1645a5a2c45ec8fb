/*
 * Joins a fill (Sign) with an outline (OutLine) and draws shapes with both, either on a device or
 * into an export group. The Draw methods that take a TSelection put pen and brush on the device,
 * call the matching Make method and put the old ones back; a Make method alone draws with whatever
 * is selected. When an export group is given, it gets the shapes and the device is left alone.
 * DrawGW builds whole marks from these parts under a single selection. The text name, picture and
 * edit frame depend on the owners found up the parent chain.
 */
#include "graphics/elements/shapes/TW_SignOutLine.h"

#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TWFrame_SymbolSignOutLine.h"
#include "graphics/elements/shapes/TWO_LabelWriter.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SignOutLine, TW_Borlex)

namespace TWSignOutLineDetail {

// The owners whose fills are named, pictured and edited alike.
constexpr uint16_t CircleElement = 161;
constexpr uint16_t EllipseElement = 146;
constexpr uint16_t PolyLineElement = 115;
constexpr uint16_t RectangleElement = 111;
constexpr uint16_t DataSeqLayout = 230;
constexpr uint16_t WDTimeLineGraphic = 386;
constexpr uint16_t WDChartGrain = 722;
constexpr uint16_t ScaleBarParams = 963;
constexpr uint16_t SectionLayerInfo = 477;
constexpr uint16_t SectionObjectInfo = 1100;
constexpr uint16_t GraphicLegend = 472;
constexpr uint16_t GraphicSymbol = 144;
constexpr uint16_t LogTable = 175;
constexpr uint16_t SingleChartParam = 667;
constexpr uint16_t SubLayersKWEPSymbols = 235;
constexpr uint16_t SubLayersZ1Symbols = 627;
constexpr uint16_t WDChartStiff = 1289;
constexpr int32_t ImageClosedShape = 33;
constexpr int32_t ImageOther = 35;
constexpr uint8_t DottedStyle = 3;
constexpr int32_t LabelFontSize = 5;

// True when at least one of the class numbers is found by HasAsParent; an empty list gives false.
bool HasAnyParent(const TW_Borlex& object, std::initializer_list<uint16_t> classNumbers)
{
    return std::any_of(classNumbers.begin(), classNumbers.end(),
                       [&object](uint16_t number) { return object.HasAsParent(number); });
}

// The object's pen and brush on the device for the length of a Draw operation, released also
// when drawing fails; nothing to select for an export.
class TSelection
{
public:
    // The old pen and brush are kept in the owner, not here, so two selections of one owner must
    // not overlap: the inner one would save the outer one's pen as the old pen, and the real one
    // would be lost. Code under a selection therefore calls the Make methods.
    TSelection(const TWClass_SignOutLine& owner, TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
               const TWO_System& world)
        : FOwner(owner), FContext(parentClass ? nullptr : dc)
    {
        if (FContext)
            FOwner.SelectPenAndBrush(*FContext, world);
    }
    ~TSelection()
    {
        if (FContext)
            FOwner.ReleasePenAndBrush(*FContext);
    }
    // A copy would release the same pen and brush a second time, so copying is ruled out.
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;

private:
    const TWClass_SignOutLine& FOwner;
    TWO_DeviceContext* FContext;
};

// Puts the outline's style back when a dotted part of a mark ends.
class TStyleScope
{
public:
    // Changes the shared line object itself, so every stroke drawn with it during the scope takes
    // the style. The line has to outlive the scope.
    TStyleScope(TWClass_Line& line, uint8_t style) : FLine(line), FOld(line.Style())
    {
        // An outline without a line stays without one.
        if (FOld != 0)
            line.SetStyle(style);
    }
    ~TStyleScope() { FLine.SetStyle(FOld); }
    TStyleScope(const TStyleScope&) = delete;
    TStyleScope& operator=(const TStyleScope&) = delete;

private:
    TWClass_Line& FLine;
    uint8_t FOld;
};

} // namespace TWSignOutLineDetail

void TWClass_SignOutLine::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GraphicSign>(PropSign, 1);
    InitBorlexClass<TWClass_Line>(PropOutLine, 2);
}

int32_t TWClass_SignOutLine::ClassImageIndex() const
{
    using namespace TWSignOutLineDetail;
    // Only the closed shapes and the polyline get the picture of their own; the owner may stand at
    // any height in the parent chain.
    return HasAnyParent(*this, {CircleElement, EllipseElement, PolyLineElement, RectangleElement})
               ? ImageClosedShape
               : ImageOther;
}

QString TWClass_SignOutLine::GetUserClassName() const
{
    using namespace TWSignOutLineDetail;
    // The tests run from top to bottom and the first hit names the fill, so their order counts: a
    // fill below both a DataSeqLayout and a GraphicSymbol is named by the first.
    if (HasAsParent(DataSeqLayout))
        return LocalizedString(1376);
    // Only the direct parent counts here, and the ident tells its fills apart: 2, 7 or another
    // one. The 1289 is a text number and has nothing to do with the class number of WDChartStiff.
    if (HasAsDirectParent(WDTimeLineGraphic))
        return LocalizedString(Ident() == 2 ? 1289 : Ident() == 7 ? 1290 : 5746);
    if (HasAsParent(WDChartGrain))
        return LocalizedString(5383);
    if (const TW_Borlex* scaleBar = GetParentClass(ScaleBarParams)) {
        // The child of the scale bar parameters that holds this fill tells which of the two it is.
        const TW_Borlex* child = this;
        // The walk ends because scaleBar was found in this same parent chain. A fill directly
        // below it needs no step and is judged by its own ident.
        while (child->ParentBorlex() != scaleBar)
            child = child->ParentBorlex();
        return LocalizedString(child->Ident() == 3 ? 8186 : 8187);
    }
    if (HasAsParent(SectionLayerInfo))
        return LocalizedString(1561);
    if (HasAnyParent(*this, {SectionObjectInfo, GraphicLegend}))
        return LocalizedString(7412);
    if (HasAnyParent(*this, {GraphicSymbol, LogTable, SingleChartParam, SubLayersKWEPSymbols,
                             SubLayersZ1Symbols, WDChartStiff}))
        return LocalizedString(3102);
    return LocalizedString(2494);
}

const TW_MetaClass& TWClass_SignOutLine::GetFrameClass(const TW_Borlex* referenceType) const
{
    using namespace TWSignOutLineDetail;
    // This list is not the one used for the name: WDChartGrain is in it and WDChartStiff is not. A
    // new symbol owner may have to be entered in both.
    if (HasAnyParent(*this, {GraphicSymbol, WDChartGrain, LogTable, SingleChartParam, SubLayersKWEPSymbols,
                             SubLayersZ1Symbols}))
        return TWFrame_SymbolSignOutLine::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

void TWClass_SignOutLine::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                    TClipInsertOption insertOption)
{
    // Other insert options and foreign classes change nothing. The class test is also what makes
    // the static_cast below valid.
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass ||
        !clipClass->InheritsFrom(TWClass_SignOutLine::StaticClass()))
        return;
    const auto* source = static_cast<const TWClass_SignOutLine*>(clipClass);
    if (!HasAsParent(TWSignOutLineDetail::GraphicSymbol)) {
        TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
        return;
    }
    // A symbol is filled with a plain brush; a vector fill of the clipboard is left out.
    const TWClass_GraphicSign* sign = source->Sign();
    if (sign && sign->SignDefs() && sign->SignDefs()->SignType() == FTWL_Brush && Sign())
        Sign()->AssignClass(sign);
    // The outline is taken over independently of the fill: pasting a vector fill onto a symbol
    // still changes its line.
    if (source->OutLine() && OutLine())
        OutLine()->AssignClass(source->OutLine());
}

TWClass_GraphicSign* TWClass_SignOutLine::Sign() const
{
    return ChildAs<TWClass_GraphicSign>(PropSign);
}

TWClass_Line* TWClass_SignOutLine::OutLine() const
{
    return ChildAs<TWClass_Line>(PropOutLine);
}

void TWClass_SignOutLine::PrepareSymbolSignOutLine()
{
    // Does nothing unless the fill, its definitions and its colours all exist, so no half of the
    // setting is applied.
    TWClass_GraphicSign* sign = Sign();
    if (!sign || !sign->SignDefs() || !sign->Colors())
        return;
    // Only the index and the transparency change. The sign type stays as it is, so index 1 stands
    // for the solid style only when the type is already a brush.
    sign->SignDefs()->MainSign(1)->SetIndex(1);
    sign->Colors()->SetTransparent(true);
}

void TWClass_SignOutLine::SetBrushSign(int32_t brushType, uint32_t color)
{
    TWClass_GraphicSign* sign = Sign();
    if (!sign || !sign->SignDefs() || !sign->Colors())
        return;
    sign->SignDefs()->SetSignType(FTWL_Brush);
    // The index holds 16 bits and the cast drops the rest, so brushType has to lie within 0 to
    // 65535: 65537 would end up as 1.
    sign->SignDefs()->MainSign(1)->SetIndex(uint16_t(brushType));
    sign->SignDefs()->MainSign(1)->SetIntensity(1);
    sign->Colors()->SetUserDefined(true);
    // The back colour is fixed to white and color goes to the sign itself; SelectPenAndBrush hands
    // both to the style brush.
    sign->Colors()->SetBackColor(SignColorWhite);
    sign->Colors()->SetSignColor(color);
}

void TWClass_SignOutLine::SetSolidSingleColor(uint32_t color)
{
    // Brush style 1 is the solid fill of the palette.
    SetBrushSign(1, color);
    // The outline takes the same colour, so the shape shows no border of another colour. The
    // line's style is kept, and a fill without an outline object still gets its colour.
    if (TWClass_Line* line = OutLine())
        line->SetColor(int32_t(color));
}

void TWClass_SignOutLine::SelectPenAndBrush(TWO_DeviceContext& dc, const TWO_System& world) const
{
    // Saved before the new pen is set, for ReleasePenAndBrush. Each call needs its release before
    // the next one on this object, or the saved values are overwritten.
    FOldPen = dc.Pen();
    if (const TWClass_Line* line = OutLine())
        dc.SetPen(line->CreatePen(world));
    else
        dc.SetPen(CreateNullPen());
    FOldBrush = dc.Brush();
    const TWClass_GraphicSign* sign = Sign();
    const TWClass_MergedSign* defs = sign ? sign->SignDefs() : nullptr;
    const TWClass_SignColors* colors = sign ? sign->Colors() : nullptr;
    const uint32_t back = colors ? colors->BackColor() : SignColorWhite;
    // Remembers for the release that a style brush was made, since only that path fills FOldBKC
    // and FOldTextC.
    FStyleBrush = defs && defs->SignType() == FTWL_Brush;
    if (!FStyleBrush) {
        // A fill of another type, or none at all, is drawn here as a solid area in the back
        // colour, white when there are no colours.
        dc.SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(back));
        return;
    }
    const TWClass_BrushStylePalette* palette = BrushStylePalette();
    if (!palette) {
        // Without a palette no colours were saved, so the flag has to go back to false; the
        // release would otherwise restore values left from an earlier use. The hollow brush leaves
        // only the outline visible.
        FStyleBrush = false;
        dc.SetBrush(TWClass_BrushStylePalette::CreateHollowBrush());
        return;
    }
    dc.SetBrush(palette->CreateStyleBrush(dc, defs->MainSign(1)->Index(), back,
                                          colors ? colors->SignColor() : SignColorBlack, FOldBKC, FOldTextC));
}

void TWClass_SignOutLine::ReleasePenAndBrush(TWO_DeviceContext& dc) const
{
    // Undoes the selection in reverse: brush, then the device colours if a style brush changed
    // them, then the pen.
    dc.SetBrush(FOldBrush);
    if (FStyleBrush)
        TWClass_BrushStylePalette::ReleaseStyleBrush(dc, FOldBKC, FOldTextC);
    // Cleared so that the colours are not restored again by a later release that had no style
    // brush.
    FStyleBrush = false;
    dc.SetPen(FOldPen);
}

void TWClass_SignOutLine::MakeRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                        const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1,
                                        int32_t x2, int32_t y2, bool forceFill) const
{
    // The export group wins over the device: with both given only the group gets the shape, with
    // neither nothing happens. The other Make methods that test parentClass follow the same
    // pattern.
    if (!parentClass) {
        if (dc)
            world.Rectangle(*dc, x1, y1, x2, y2);
        return;
    }
    // forceFill matters for the export only; on the device the selected brush fills the rectangle
    // in any case. The hatch is added before the outline, so the line comes after the fill.
    if (forceFill)
        parentClass->AddRectangleHatch(Sign(), layer, x1, y1, x2, y2);
    parentClass->AddRectangle(OutLine(), layer, x1, y1, x2, y2);
}

void TWClass_SignOutLine::MakeRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                        const TWO_System& world, uint8_t layer, const QPoint& p1,
                                        const QPoint& p2, bool forceFill) const
{
    MakeRectangle(dc, parentClass, world, layer, p1.x(), p1.y(), p2.x(), p2.y(), forceFill);
}

void TWClass_SignOutLine::MakeRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                        const TWO_System& world, uint8_t layer, const TWRect& rect,
                                        bool forceFill) const
{
    MakeRectangle(dc, parentClass, world, layer, rect.Left, rect.Top, rect.Right, rect.Bottom, forceFill);
}

void TWClass_SignOutLine::DrawRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                        const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1,
                                        int32_t x2, int32_t y2, bool forceFill) const
{
    // Has to be a named variable: a temporary would be destroyed at the end of its statement, and
    // the shape would be drawn with the old pen and brush.
    const TWSignOutLineDetail::TSelection selection(*this, dc, parentClass, world);
    MakeRectangle(dc, parentClass, world, layer, x1, y1, x2, y2, forceFill);
}

void TWClass_SignOutLine::DrawRectangle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                        const TWO_System& world, uint8_t layer, const TWRect& rect,
                                        bool forceFill) const
{
    // No selection here, because the called overload makes one and a second would overwrite the
    // saved pen and brush.
    DrawRectangle(dc, parentClass, world, layer, rect.Left, rect.Top, rect.Right, rect.Bottom, forceFill);
}

void TWClass_SignOutLine::MakeDreieck(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1,
                                      int32_t x2, int32_t y2, int orient, bool forceFill) const
{
    if (!parentClass) {
        if (dc)
            world.Dreieck(*dc, x1, y1, x2, y2, orient, forceFill);
        return;
    }
    if (forceFill)
        parentClass->AddDreieckHatch(Sign(), layer, x1, y1, x2, y2, orient);
    parentClass->AddDreieck(OutLine(), layer, x1, y1, x2, y2, orient);
}

void TWClass_SignOutLine::DrawDreieck(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1,
                                      int32_t x2, int32_t y2, int orient, bool forceFill) const
{
    const TWSignOutLineDetail::TSelection selection(*this, dc, parentClass, world);
    MakeDreieck(dc, parentClass, world, layer, x1, y1, x2, y2, orient, forceFill);
}

void TWClass_SignOutLine::MakeHalfDreieck(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                          const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1,
                                          int32_t x2, int32_t y2, bool forceFill) const
{
    if (!parentClass) {
        if (dc)
            world.HalfDreieck(*dc, x1, y1, x2, y2, forceFill);
        return;
    }
    if (forceFill)
        parentClass->AddHalfDreieckHatch(Sign(), layer, x1, y1, x2, y2);
    parentClass->AddHalfDreieck(OutLine(), layer, x1, y1, x2, y2);
}

void TWClass_SignOutLine::MakeEllipse(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1,
                                      int32_t x2, int32_t y2, bool /*forceFill*/) const
{
    if (!parentClass) {
        if (dc)
            world.Ellipse(*dc, x1, y1, x2, y2);
        return;
    }
    // forceFill is not used: an exported ellipse consists of its outline alone, while the device
    // fills it with the selected brush.
    parentClass->AddEllipse(OutLine(), layer, x1, y1, x2, y2);
}

void TWClass_SignOutLine::MakeEllipse(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                      const TWO_System& world, uint8_t layer, const QPoint& p1,
                                      const QPoint& p2, bool forceFill) const
{
    MakeEllipse(dc, parentClass, world, layer, p1.x(), p1.y(), p2.x(), p2.y(), forceFill);
}

void TWClass_SignOutLine::MakeCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, uint8_t layer, int32_t x, int32_t y, int32_t r,
                                     bool forceFill) const
{
    // The line object draws the circle for both targets, so without an outline there is no circle
    // at all, not even a filled one.
    if (const TWClass_Line* line = OutLine())
        line->MakeCircle(dc, parentClass, world, layer, x, y, r, forceFill);
}

void TWClass_SignOutLine::DrawCircle(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                     const TWO_System& world, uint8_t layer, int32_t x, int32_t y, int32_t r,
                                     bool forceFill) const
{
    const TWSignOutLineDetail::TSelection selection(*this, dc, parentClass, world);
    MakeCircle(dc, parentClass, world, layer, x, y, r, forceFill);
}

void TWClass_SignOutLine::MakePoly(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                   const TWO_System& world, uint8_t layer,
                                   const TWClass_PolyPoints& polyPoints, bool forceFill) const
{
    if (!parentClass) {
        if (dc)
            polyPoints.Draw(*dc, world, forceFill);
        return;
    }
    if (forceFill)
        parentClass->AddPolylineHatch(Sign(), layer, polyPoints);
    // forceFill also goes along with the outline here, which the rectangle and triangle exports do
    // not get.
    parentClass->AddPolyline(OutLine(), layer, polyPoints, forceFill);
}

void TWClass_SignOutLine::DrawPoly(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                   const TWO_System& world, uint8_t layer,
                                   const TWClass_PolyPoints& polyPoints, bool forceFill) const
{
    const TWSignOutLineDetail::TSelection selection(*this, dc, parentClass, world);
    MakePoly(dc, parentClass, world, layer, polyPoints, forceFill);
}

void TWClass_SignOutLine::MakePie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                  const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1, int32_t x2,
                                  int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) const
{
    // As with the circle, the line object does the work, and a missing outline means that nothing
    // is drawn.
    if (const TWClass_Line* line = OutLine())
        line->MakeArcChordPie(dc, parentClass, world, layer, SymPie, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TWClass_SignOutLine::DrawPie(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                  const TWO_System& world, uint8_t layer, int32_t x1, int32_t y1, int32_t x2,
                                  int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) const
{
    const TWSignOutLineDetail::TSelection selection(*this, dc, parentClass, world);
    MakePie(dc, parentClass, world, layer, x1, y1, x2, y2, x3, y3, x4, y4);
}

void TWClass_SignOutLine::DrawPfeil(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                    const TWO_System& world, uint8_t layer, int32_t drawTRC, int32_t wohinY,
                                    int32_t wohinX, bool toDown, bool unten) const
{
    const TWClass_Line* line = OutLine();
    if (!line)
        return;
    // a is the height of the arrowhead and b half its width: 15 and 10 for drawTRC 4, otherwise 30
    // and 15.
    const int32_t a = drawTRC == 4 ? 15 : 30;
    const int32_t b = drawTRC == 4 ? 10 : 15;
    // unten moves the whole head down by its own height, so an upward head then has its tip at
    // wohinY instead of its base.
    const int32_t y0 = wohinY + (unten ? a : 0);
    // The tip is the middle point. For wohinX 100, wohinY 200, a 30 and unten false, a downward
    // head runs (85, 170), (100, 200), (115, 170); an upward one has its base at 200 and its tip
    // at 170.
    if (toDown)
        line->DrawWorldAnstrich(dc, parentClass, world, layer, 3, wohinX - b, y0 - a, wohinX, y0, wohinX + b,
                                y0 - a, 0, 0);
    else
        line->DrawWorldAnstrich(dc, parentClass, world, layer, 3, wohinX - b, y0, wohinX, y0 - a, wohinX + b,
                                y0, 0, 0);
}

void TWClass_SignOutLine::DrawGW(TWO_DeviceContext* dc, TWClass_GrfExpGroup* parentClass,
                                 const TWO_System& world, uint8_t layer, int32_t drawTRC, uint8_t gwType,
                                 int32_t sx, int32_t sy, bool legendSymbol) const
{
    using namespace TWSignOutLineDetail;
    // Types 8 and 9 have no mark; leaving here keeps the device untouched.
    if (gwType == 8 || gwType == 9)
        return;
    // Not const, because the dotted part of a mark changes the line's style for a while, although
    // this method is const.
    TWClass_Line* line = OutLine();
    if (!line)
        return;
    // One selection covers the whole mark. The parts below use the Make methods, as a Draw method
    // of this object would overwrite the saved pen and brush.
    const TSelection selection(*this, dc, parentClass, world);
    const bool levelStyle = drawTRC == 2;
    const bool seepage = drawTRC == 4;
    // Types 0 to 4 get a wide, low size of 30 by 20 when drawTRC is 2; every other combination
    // uses 15 by 30. From type 5 on, drawTRC 2 therefore changes nothing in the size.
    const int32_t tw = gwType <= 4 && levelStyle ? 30 : 15;
    const int32_t th = gwType <= 4 && levelStyle ? 20 : 30;
    // Moves the triangle of types 13 and 14 to the right, to make room for the strokes that seep
    // draws on its left. With drawTRC 4 or in a legend the triangle stays at sx.
    const int32_t xs = (gwType == 13 || gwType == 14) && !seepage && !legendSymbol ? 40 : 0;

    const auto stroke = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        line->DrawWorld(dc, parentClass, world, layer, x1, y1, x2, y2);
    };
    const auto triangle = [&](int32_t apexX, bool filled) {
        MakeDreieck(dc, parentClass, world, layer, apexX, sy, tw, th, 1, filled);
    };
    // Laid over an open triangle to fill half of it, so it has to be called after the outline has
    // been drawn.
    const auto half = [&] { MakeHalfDreieck(dc, parentClass, world, layer, sx, sy, tw, th, true); };
    const auto water = [&](int32_t x) { stroke(x - 15, sy, x + 15, sy); };
    // Used only for types 0 to 4 with drawTRC 2, so tw is 30 here: below the triangle the lines
    // get shorter, 60, 36 and 12 units wide. The triangle itself keeps the narrower 15.
    const auto level = [&](bool filled) {
        MakeDreieck(dc, parentClass, world, layer, sx, sy, 15, th, 1, filled);
        stroke(sx - tw, sy, sx + tw, sy);
        stroke(sx - 18, sy + 5, sx + 18, sy + 5);
        stroke(sx - 6, sy + 10, sx + 6, sy + 10);
    };
    const auto seep = [&] {
        // The centre of the strokes follows the shift xs: type 13 gives sx + 5 with the shift and
        // sx - 35 without it. Type 14 goes another 30 to the left, to sx - 25 with the shift,
        // which leaves a gap for its two slanted strokes.
        const int32_t x0 = sx + xs - 35 - (gwType == 14 ? 30 : 0);
        if (legendSymbol)
            stroke(x0 - 20, sy, x0 + 20, sy);
        stroke(x0 - 15, sy + 8, x0 + 15, sy + 8);
        stroke(x0 - 11, sy + 15, x0 + 11, sy + 15);
        stroke(x0 - 7, sy + 23, x0 + 7, sy + 23);
        stroke(x0 - 3, sy + 30, x0 + 3, sy + 30);
    };
    // The label takes the outline's colour, and its y is 10 units below sy.
    const auto text = [&](const QString& label, int32_t x) {
        TWO_LabelWriter::Current().WriteLabel(dc, parentClass, world, layer, this, LabelFontSize,
                                              uint32_t(line->Color()), label, x, sy + 10);
    };
    const auto swMark = [&] {
        {
            // The inner block ends the dotted style before the label is written; without it the
            // label and later strokes would still find the line dotted. The strokes are centred on
            // sx - 35, where seep draws without a shift.
            const TStyleScope dotted(*line, DottedStyle);
            stroke(sx - 60, sy + 8, sx - 10, sy + 8);
            stroke(sx - 53, sy + 15, sx - 17, sy + 15);
            stroke(sx - 45, sy + 23, sx - 25, sy + 23);
            stroke(sx - 38, sy + 30, sx - 32, sy + 30);
        }
        text(u"SW"_s, sx - 16);
    };
    const auto arrow = [&](int32_t x, int32_t y) {
        // DrawPfeil takes y before x, so the two change places here. The head points down with its
        // tip exactly at (x, y).
        DrawPfeil(dc, parentClass, world, layer, drawTRC, y, x, true, false);
    };

    switch (gwType) {
    case 0:
        // With drawTRC 2, types 0 and 1 give the same mark; they differ only in the other styles.
        if (levelStyle) {
            level(false);
        } else {
            triangle(sx, true);
            // A flat bar 2 units high stands in place of the single line that the other types get
            // from water.
            MakeRectangle(dc, parentClass, world, layer, sx - 15, sy, sx + 15, sy + 2, false);
        }
        break;
    case 1:
        if (levelStyle) {
            level(false);
        } else {
            triangle(sx, false);
            water(sx);
            if (seepage)
                seep();
        }
        break;
    case 2:
    case 3:
        if (levelStyle) {
            level(false);
            // The small arrow stands at the left end of the top line, at sx - 30, with a double
            // shaft 6 units wide. It is the only difference between types 2 and 3 in this style.
            const int32_t x1 = sx - tw;
            // Type 2 points down with its tip at sy + 35; type 3 points up with its tip at sy. The
            // two barbs reach 15 units back from the tip, 6 to either side.
            if (gwType == 2) {
                stroke(x1, sy, x1, sy + 25);
                stroke(x1 + 6, sy, x1 + 6, sy + 25);
                stroke(x1 + 3, sy + 35, x1 - 3, sy + 20);
                stroke(x1 + 3, sy + 35, x1 + 9, sy + 20);
            } else {
                stroke(x1, sy + 10, x1, sy + 35);
                stroke(x1 + 6, sy + 10, x1 + 6, sy + 35);
                stroke(x1 + 3, sy, x1 - 3, sy + 15);
                stroke(x1 + 3, sy, x1 + 9, sy + 15);
            }
        } else {
            // With drawTRC 4 the triangle is filled whole; otherwise it is drawn open and half
            // then fills one side, so the order of the two calls matters.
            triangle(sx, seepage);
            if (!seepage)
                half();
            water(sx);
            if (seepage)
                seep();
        }
        break;
    case 4:
        if (levelStyle) {
            // The only type whose triangle is filled in this style.
            level(true);
        } else {
            triangle(sx, true);
            water(sx);
            if (seepage)
                seep();
        }
        break;
    case 5:
        triangle(sx, false);
        // The stroke begins th above sy, at the upper end of the triangle, and goes on for 15:
        // from sy - 30 to sy - 45.
        stroke(sx, sy - th, sx, sy - th - 15);
        break;
    case 6:
        triangle(sx, false);
        // With drawTRC 4 the triangle stays open here, while types 2 and 3 fill it.
        if (!seepage)
            half();
        water(sx);
        break;
    case 7:
        triangle(sx, false);
        if (seepage) {
            // The longer line of the legend reaches left to sx - 65, so that it also covers the
            // dotted strokes, which begin at sx - 60.
            if (legendSymbol)
                stroke(sx - 65, sy, sx + 15, sy);
            else
                water(sx);
            swMark();
        } else {
            // The legend line is drawn out to sx + 45 to carry two arrowheads at sx + 25. As
            // drawTRC is not 4 here, each head is 30 high: the first hangs from the line down to
            // sy + 30, and the shaft leads on to the second with its tip at sy + 65.
            if (legendSymbol) {
                stroke(sx - 15, sy, sx + 45, sy);
                arrow(sx + 25, sy + 30);
                stroke(sx + 25, sy + 30, sx + 25, sy + 65);
                arrow(sx + 25, sy + 65);
            }
            water(sx);
        }
        break;
    case 10:
        MakeRectangle(dc, parentClass, world, layer, sx - 15, sy - 5, sx + 25, sy + 5, true);
        // The bar ends at sx + 25, and the triangle is placed th further on, at sx + 55, so that
        // its length of 30 closes up to the bar.
        MakeDreieck(dc, parentClass, world, layer, sx + th + 25, sy, tw, th, 2, true);
        break;
    case 11:
    case 12:
        // Types 11 and 12 are drawn alike: a line, and in a legend also an arrow whose tip touches
        // it.
        if (legendSymbol)
            arrow(sx, sy);
        water(sx);
        break;
    case 13:
    case 14:
        // The shift is added here by hand, while seep adds xs itself and must not be given it
        // again.
        triangle(sx + xs, false);
        water(sx + xs);
        seep();
        // With a shift of 40 the two parallel strokes run between sx - 10 and sx + 20. They fit
        // between the strokes of seep, which end at sx - 10, and the triangle around sx + 40.
        if (gwType == 14) {
            stroke(sx + xs - 50, sy + 30, sx + xs - 30, sy - 30);
            stroke(sx + xs - 40, sy + 30, sx + xs - 20, sy - 30);
        }
        text(gwType == 13 ? u"BW"_s : u"KW"_s, sx + xs - 16);
        break;
    case 15:
        // One unbroken zigzag: each stroke starts where the one before ended, and the turns get
        // narrower down to sy + 18. An offset changed in one line has to be changed in its
        // neighbour too.
        stroke(sx - 15, sy, sx + 15, sy);
        stroke(sx + 15, sy, sx - 12, sy + 8);
        stroke(sx - 12, sy + 8, sx + 9, sy + 8);
        stroke(sx + 9, sy + 8, sx - 6, sy + 14);
        stroke(sx - 6, sy + 14, sx + 3, sy + 14);
        stroke(sx + 3, sy + 14, sx - 4, sy + 18);
        break;
    case 16:
        // Five separate lines, each 6 units shorter than the one above, from 30 down to 6, all
        // centred on sx.
        stroke(sx - 15, sy, sx + 15, sy);
        stroke(sx - 12, sy + 8, sx + 12, sy + 8);
        stroke(sx - 9, sy + 15, sx + 9, sy + 15);
        stroke(sx - 6, sy + 23, sx + 6, sy + 23);
        stroke(sx - 3, sy + 30, sx + 3, sy + 30);
        break;
    case 17:
    case 18: {
        // Type 18 is type 17 mirrored about the water level.
        const int32_t d = gwType == 17 ? 1 : -1;
        // The first four strokes form one path ending at (sx + 6, sy - 18) for type 17 and at sy +
        // 18 for type 18. The last two start from that end and are the barbs of its arrowhead.
        stroke(sx + 15, sy, sx - 15, sy);
        stroke(sx - 15, sy, sx + 12, sy - d * 8);
        stroke(sx + 12, sy - d * 8, sx - 9, sy - d * 8);
        stroke(sx - 9, sy - d * 8, sx + 6, sy - d * 18);
        stroke(sx + 6, sy - d * 18, sx + 4, sy - d * 11);
        stroke(sx + 6, sy - d * 18, sx, sy - d * 20);
        break;
    }
    default:
        // Types from 19 on draw nothing; the pen and brush are still selected and put back.
        break;
    }
}
