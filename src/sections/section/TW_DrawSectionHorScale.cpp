/*
 * Turns the minimum paper width and the section's scale into a bar of round world length, and
 * draws it as plain lines, rectangles and texts. CalculateLength fills three run-time fields with
 * the world length, the paper length and the unit; CalcDraw runs it before the base calculation.
 * DRAW_GetElementList only reads these fields, so it shows the scale of the last calculation. Both
 * take their settings from the child scale object and leave the bar empty or undrawn when its
 * position or graphic part is missing.
 */
#include "sections/section/TW_DrawSectionHorScale.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_Math.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "sections/section/TW_SectionHorScale.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionHorScalePosition.h"

#include <cmath>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_DrawSectionHorScale, TWClass_GraphicElementar)

namespace TWDrawSectionHorScaleDetail {

constexpr uint16_t TextHorizontalScale = 3239;
// Text alignment words: centred at the top or at the bottom of the text.
constexpr uint16_t AlignTopCentre = 6;
constexpr uint16_t AlignBottomCentre = 14;
constexpr double MetresPerKilometre = 1000;
constexpr double FeetPerMile = 5280;

// Ties go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives 4. A
// value that is not finite gives 0, because converting it to an integer is undefined.
int32_t RoundHalfEven(double value)
{
    return std::isfinite(value) ? int32_t(std::nearbyint(value)) : 0;
}

} // namespace TWDrawSectionHorScaleDetail

void TWClass_DrawSectionHorScale::InitProperties()
{
    TWClass_GraphicElementar::InitProperties();
    InitBorlexClass<TWClass_SectionHorScale>(PropSectionHorScale);
    Basic()->SetIdent(WLOT_DrawSectionHorScale);
}

void TWClass_DrawSectionHorScale::InitRuntimeFields()
{
    TWClass_GraphicElementar::InitRuntimeFields();
    FDisplayWorldUnits = 0;
    FDisplayLength = 0;
    FFinalUnitSymbol.clear();
}

void TWClass_DrawSectionHorScale::CheckPropertyValues()
{
    TWClass_GraphicElementar::CheckPropertyValues();
    if (TWClass_GraphicBasic* basic = Basic())
        basic->SetIdent(WLOT_DrawSectionHorScale);
}

void TWClass_DrawSectionHorScale::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

QString TWClass_DrawSectionHorScale::GetObjName() const
{
    return LocalizedString(TWDrawSectionHorScaleDetail::TextHorizontalScale);
}

bool TWClass_DrawSectionHorScale::GetMinElWide(int32_t, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd)
{
    objXWide = 20;
    objYBeg = 0;
    objYEnd = 0;
    return true;
}

// The widened rectangle is also stored in the field, because TWClass_Section::PlaceHorScales reads
// the field to repaint the old place before it moves the bar. A base rectangle from 200 to 500
// across becomes 100 to 600.
TWRect TWClass_DrawSectionHorScale::CalculateScreenRefreshRectangle()
{
    TWRect rect = TWClass_GraphicElementar::CalculateScreenRefreshRectangle();
    rect.Left -= 100;
    rect.Right += 100;
    rect.Top -= 50;
    rect.Bottom += 50;
    ScreenRefreshRectangle = rect;
    return rect;
}

TWClass_SectionHorScale* TWClass_DrawSectionHorScale::SectionHorScale() const
{
    return ChildAs<TWClass_SectionHorScale>(PropSectionHorScale);
}

void TWClass_DrawSectionHorScale::CalculateLength()
{
    using namespace TWDrawSectionHorScaleDetail;
    // Cleared before the checks, so an early return leaves an empty bar and not the previous one.
    FDisplayWorldUnits = 0;
    FDisplayLength = 0;
    FFinalUnitSymbol.clear();
    const TWClass_SectionHorScale* scale = SectionHorScale();
    const TWClass_SectionHorScalePosition* position = scale ? scale->SectionHorScalePosition() : nullptr;
    const TWClass_SectionHorScaleGraphic* graphic = scale ? scale->SectionHorScaleGraphic() : nullptr;
    const double drawScale = scale ? scale->DrawScale() : 0;
    // The negated comparison also rejects a NaN scale, which would otherwise reach the division at
    // the end.
    if (!position || !graphic || !(drawScale > 0))
        return;
    const double shortest = position->MinWidth() * drawScale;
    FDisplayWorldUnits = Ext_NiceStep(shortest);
    double factor = 1;
    FFinalUnitSymbol = graphic->UnitSymbol();
    // The metre sign may be the Latin or the Cyrillic letter; the kilometre sign chosen below
    // stays in the same script.
    if (FFinalUnitSymbol == u"m"_s || FFinalUnitSymbol == u"\u043c"_s) {
        if (FDisplayWorldUnits >= MetresPerKilometre) {
            // Rounded again from the unrounded length, so that the label is round in the larger
            // unit. This matters for miles: 6000 ft is a round number, but its 1.136 mi is not.
            FDisplayWorldUnits = Ext_NiceStep(shortest / MetresPerKilometre);
            FFinalUnitSymbol = FFinalUnitSymbol == u"m"_s ? u"km"_s : u"\u043a\u043c"_s;
            factor = MetresPerKilometre;
        }
    } else if (FFinalUnitSymbol == u"ft"_s) {
        if (FDisplayWorldUnits >= FeetPerMile) {
            FDisplayWorldUnits = Ext_NiceStep(shortest / FeetPerMile);
            FFinalUnitSymbol = u"mi"_s;
            factor = FeetPerMile;
        }
    }
    // The factor leads back to the base unit before the division: 2 km at a draw scale of 5 gives
    // 2 * 1000 / 5 = 400 on paper.
    FDisplayLength = RoundHalfEven(FDisplayWorldUnits * factor / drawScale);
}

void TWClass_DrawSectionHorScale::CalcDraw(TWO_DeviceContext& calcDC)
{
    CalculateLength();
    TWClass_GraphicElementar::CalcDraw(calcDC);
}

bool TWClass_DrawSectionHorScale::DRAW_UseDrawElements() const
{
    // Asking marks the element as calculated, although the method is const.
    const_cast<TWClass_DrawSectionHorScale*>(this)->CalcOK = true;
    return true;
}

void TWClass_DrawSectionHorScale::DRAW_GetElementList(TW_Borlex* elementList, const TWO_System&,
                                                      uint8_t layer)
{
    using namespace TWDrawSectionHorScaleDetail;
    auto* owner = dynamic_cast<TWClass_Graphic*>(GetGraphicInterface());
    const TWClass_SectionHorScale* scale = SectionHorScale();
    const TWClass_SectionHorScaleGraphic* graphic = scale ? scale->SectionHorScaleGraphic() : nullptr;
    const TWClass_SectionHorScalePosition* position = scale ? scale->SectionHorScalePosition() : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!owner || !elementList || !graphic || !position || !basic)
        return;
    const int32_t length = FDisplayLength;
    const bool rectangles = graphic->ScaleStyle() == TSectionHorScaleStyle::shscales_rectangles;
    const bool labelsAtTop = graphic->LabelPos() == TSectionHorScaleLabelPos::shscalel_top;
    const int32_t band = graphic->RectangleHeight();
    // With rectangles the tick crosses the band and still sticks out by its own length: tick 10
    // and band 20 give 30.
    const int32_t tick = graphic->TickLength() + (rectangles ? band : 0);
    // The base line lies on the edge of the element's rectangle that is away from the labels, so
    // ticks and band grow into the rectangle.
    const int32_t y0 = labelsAtTop ? basic->YPos() + basic->YWide() : basic->YPos();
    // The free width is shared out by percent: width 1000, bar 400 and position 50 shift the bar
    // by 600 * 50 / 100 = 300. The product is taken in 64 bits so that it cannot overflow.
    const int32_t x0 =
        basic->XPos() + int32_t(int64_t(basic->XWide() - length) * position->RelativeHorPosition() / 100);
    // Towards the labels: up for labels at the top, down for labels at the bottom.
    const int32_t towards = labelsAtTop ? -1 : 1;

    auto fill = CreateRoot<TWClass_SignOutLine>();
    if (graphic->Line()) {
        fill->SetSolidSingleColor(uint32_t(graphic->Line()->Color()));
        if (fill->OutLine())
            fill->OutLine()->AssignClass(graphic->Line());
    }
    TWO_DeviceContext information(nullptr);
    auto addLine = [&](int32_t x, int32_t y, int32_t w, int32_t h) {
        owner->OBJECTS_AddLine(elementList, x, y, w, h, layer, graphic->Line());
    };
    // The start is the upper end in both cases, so the height stays positive.
    auto addTick = [&](int32_t x) { addLine(x, labelsAtTop ? y0 - tick : y0, 0, tick); };
    auto addLabel = [&](int32_t x, const QString& text) {
        // The text keeps 5 units clear of the tick's end, and its alignment lets it grow away from
        // the bar.
        const int32_t y = labelsAtTop ? y0 - tick - 5 : y0 + tick + 5;
        owner->OBJECTS_AddText(elementList, x, y, layer, text.trimmed(),
                               labelsAtTop ? AlignBottomCentre : AlignTopCentre, graphic->Font(),
                               information);
    };
    // The band between two positions: only its far edge for an empty part, filled otherwise.
    auto addBand = [&](int32_t from, int32_t to, bool filled) {
        if (!rectangles)
            return;
        // The far edge lies above the base line for labels at the top; taking the smaller y below
        // keeps the rectangle's height positive.
        const int32_t farEdge = y0 + towards * band;
        if (filled)
            owner->OBJECTS_AddRectangle(elementList, from, std::min(y0, farEdge), to - from, band, layer,
                                        fill.get());
        else
            addLine(from, farEdge, to - from, 0);
    };

    addLine(x0, y0, length, 0);
    addTick(x0);
    addLabel(x0, u"0"_s);
    const double value = FDisplayWorldUnits;
    // Other values than 2 and 4 give an undivided bar with its two end ticks and no band.
    switch (graphic->Divisions()) {
    case 2:
        addTick(x0 + length / 2);
        addLabel(x0 + length / 2, Ext_FloatToStrGeneral(value / 2));
        addBand(x0, x0 + length / 2, false);
        addBand(x0 + length / 2, x0 + length, true);
        break;
    case 4: {
        // The third mark is measured back from the right end, so both outer parts are equally wide
        // despite integer division: length 402 gives marks at 100, 201 and 302.
        const int32_t quarter = length / 4;
        addTick(x0 + quarter);
        addLabel(x0 + quarter, Ext_FloatToStrGeneral(value / 4));
        addTick(x0 + length / 2);
        addLabel(x0 + length / 2, Ext_FloatToStrGeneral(value / 2));
        addTick(x0 + length - quarter);
        addLabel(x0 + length - quarter, Ext_FloatToStrGeneral(value - value / 4));
        addBand(x0, x0 + quarter, false);
        addBand(x0 + quarter, x0 + length / 2, true);
        addBand(x0 + length / 2, x0 + length - quarter, false);
        addBand(x0 + length - quarter, x0 + length, true);
        break;
    }
    default:
        break;
    }
    addTick(x0 + length);
    // The last label alone carries the unit; with an empty unit the blank left over is trimmed in
    // addLabel.
    addLabel(x0 + length, Ext_FloatToStrGeneral(value) + u' ' + FFinalUnitSymbol);
}
