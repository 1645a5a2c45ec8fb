/*
 * Builds the settings of a circle chart and a grain-size chart, and draws the circle chart.
 * Drawing is based on a unit circle: the centre is 0, the outer circle is 1, and ring radii, spoke
 * ends and record values are fractions of the radius that become device coordinates late. The
 * template drawing and the chart drawing both refill the shared spoke list from the angle settings
 * before they read it. Defaults are set in two stages: InitProperties keeps the flag returned for
 * a child, and a later CheckPropertyValues uses it up.
 */
#include "charts/model/TW_WDChartCircle.h"

#include "charts/element/TW_ChartTemplates.h"
#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Macros.h"
#include "foundation/util/TW_Math.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logs/params/TW_TickLine.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <cmath>
#include <utility>

BORLEX_CLASS_IMPL(TWClass_WDChartAxisCircle, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartCircle, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_WDChartGrain, TW_Borlex)

// --- Radius axis ---

void TWClass_WDChartAxisCircle::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartParameter>(PropChartParameter);
    // The flag is kept because the axis is prepared for charts only later, in CheckPropertyValues.
    FNewAxisParams = InitBorlexClass<TWClass_ValueAxisParams>(PropAxisParams, 1);
}

void TWClass_WDChartAxisCircle::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The exchange clears the flag before the axis is tested, so the preparation runs at most once
    // per set flag. Without the clearing, each later check would prepare the axis again, over
    // settings changed in the meantime.
    if (std::exchange(FNewAxisParams, false) && AxisParams())
        AxisParams()->PrepareForCharts();
}

QString TWClass_WDChartAxisCircle::GetUserClassName() const
{
    return LocalizedString(1246);
}

TW_Borlex* TWClass_WDChartAxisCircle::GetFrameInfoHandler()
{
    // Falls back to the axis itself outside a graphic element, so the result is never null.
    TW_Borlex* element = GetParentGraphicElementar();
    return element ? element : this;
}

TWClass_WDChartParameter* TWClass_WDChartAxisCircle::ChartParameter() const
{
    return ChildAs<TWClass_WDChartParameter>(PropChartParameter);
}

TWClass_ValueAxisParams* TWClass_WDChartAxisCircle::AxisParams() const
{
    return ChildAs<TWClass_ValueAxisParams>(PropAxisParams);
}

// --- Circle chart ---

void TWClass_WDChartCircle::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_WDChartAxisCircle>(PropWDChartAxisCircle, 1);
    InitBorlexClass<TWClass_AngleParam>(PropAngleParam, 2);
}

void TWClass_WDChartCircle::AfterComplete()
{
    TW_Borlex::AfterComplete();
    SetHelpClassID(8637);
}

QString TWClass_WDChartCircle::GetUserClassName() const
{
    return LocalizedString(3976);
}

// The callers here test the result for null before they ask it for its axis settings or its
// parameter.
TWClass_WDChartAxisCircle* TWClass_WDChartCircle::RadiusAxis() const
{
    return ChildAs<TWClass_WDChartAxisCircle>(PropWDChartAxisCircle);
}

TWClass_AngleParam* TWClass_WDChartCircle::AngleParam() const
{
    return ChildAs<TWClass_AngleParam>(PropAngleParam);
}

int32_t TWClass_WDChartCircle::AngleSegmentCount() const
{
    return AngleParam() ? AngleParam()->SimpleSegmentCount() : 0;
}

void TWClass_WDChartCircle::CalcSegmentPoints()
{
    // The spokes start from the point (0, 1) on the unit circle, and their ends are in chart
    // units. Without angle settings the list is emptied, so spokes of an earlier drawing do not
    // stay behind.
    FSegmentPoints = AngleParam() ? AngleParam()->SpokeEnds(TSpacePoint{0, 1, 0}) : std::vector<TSpacePoint>();
}

// Draws the bare template, without rings, labels or series. The contour is the unit circle about
// the chart's origin.
void TWClass_WDChartCircle::DrawCircleTemplate(TWO_DeviceContext& dc, const TWClass_WDChartTemplate& chartTemplate,
                                               const TWO_System& chartWorld)
{
    if (const TWClass_Line* contour = chartTemplate.Contour())
        contour->DrawCircle(dc, chartWorld, 0, 0, 1);
    // Has to come before the loop below, which reads the list filled here.
    CalcSegmentPoints();
    const TWClass_Line* spokes = chartTemplate.MainDivisions();
    if (!spokes)
        return;
    for (const TSpacePoint& end : FSegmentPoints)
        spokes->DrawDCWorld(dc, chartWorld, 0, 0, end.X, end.Y);
}

// Draws from back to front: scale labels and rings, then spokes, then the series, so that the
// points lie over the grid. Without a radius axis or the element's basic settings nothing is drawn
// at all.
void TWClass_WDChartCircle::IntDrawCircleChart(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                                               const TWO_System& world, const TWO_System& chartWorld,
                                               const TWL_DrawOptions& drawOpt, TWClass_DrawWDChart& element,
                                               const TWClass_WDChartTemplate& chartTemplate,
                                               const TWClass_WDChartSeries& series)
{
    TWClass_ValueAxisParams* axis = RadiusAxis() ? RadiusAxis()->AxisParams() : nullptr;
    const TWClass_GraphicBasic* basic = element.Basic();
    if (!axis || !basic)
        return;
    const uint8_t layer = basic->Layer();
    const int32_t centreX = chartWorld.ConWX(0);
    const int32_t centreY = chartWorld.ConWY(0);
    // The radius is the device distance between chart x 0 and 1, for example 400 for 500 and 900.
    // The absolute value keeps it positive if the chart's x direction runs the other way.
    const int32_t radius = std::abs(chartWorld.ConWX(1) - centreX);
    // CircleRings also has the axis calculate its drawing, so it is called before the labels below
    // read the axis's start and end values.
    const std::vector<TCircleRing> rings = CircleRings();

    const TWClass_TextDrawOption* labels = chartTemplate.Labels();
    const bool withLabels = ChartTextDraws(labels);
    auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
    writer->PrepareSimpleText(&element, layer, labels ? labels->Font() : nullptr);
    // The labels stand left of, right of or over the vertical through the centre, as their font
    // is aligned.
    double labelX = 0;
    uint8_t align = 14;
    if (const TWClass_Font* font = labels ? labels->Font() : nullptr) {
        if (font->GetTextAlignLeft()) {
            // In chart units, so a whole radius away from the centre: with the centre at 500 and a
            // radius of 400 the label stands at 100.
            labelX = -1;
            align = 10;
        } else if (font->GetTextAlignRight()) {
            labelX = 1;
            align = 8;
        }
    }
    // Takes the value in axis units and the height in chart units, from 0 at the centre to -1 on
    // the outer circle.
    const auto label = [&](double value, double height) {
        writer->AlignedTextOut(drawDC, parentClass, false, AxisValueText(value, *axis), chartWorld.ConWY(height),
                               chartWorld.ConWX(labelX), false, align, drawOpt, world);
    };
    if (withLabels) {
        // The two ends of the scale are labelled here because CircleRings returns only rings
        // between them.
        label(axis->EndValue, -1);
        label(axis->StartValue, 0);
    }
    // The ring labels depend on this line as well: without it neither rings nor their labels are
    // drawn, while the labels of the two ends remain.
    if (const TWClass_Line* ringLine = chartTemplate.HelpDivisions())
        for (const TCircleRing& ring : rings) {
            ringLine->DrawCircle(drawDC, parentClass, world, layer, centreX, centreY,
                                 Ext_RoundEven32(ring.Radius * radius), false);
            if (withLabels)
                label(ring.Value, -ring.Radius);
        }
    CalcSegmentPoints();
    if (const TWClass_Line* spokes = chartTemplate.MainDivisions())
        for (const TSpacePoint& end : FSegmentPoints)
            spokes->DrawWorld(drawDC, parentClass, world, layer, centreX, centreY, chartWorld.ConWX(end.X),
                              chartWorld.ConWY(end.Y));

    for (qsizetype s = 0; s < series.Count(); ++s) {
        const TWClass_WDChartSerie* serie = series.Serie(s);
        const TWClass_Table* pictures = serie ? serie->Pictures() : nullptr;
        if (!pictures || pictures->RecordCount() == 0)
            continue;
        const TWClass_DataSeqSymbol* symbol = serie->Symbol();
        // A series without a symbol counts as size 0: its labels then start right beside the
        // point, and its connection line is still drawn.
        const TWClass_GraphicSymbol* drawn = symbol ? symbol->Symbol() : nullptr;
        const int32_t w = symbol ? symbol->XWide() : 0;
        const int32_t h = symbol ? symbol->YWide() : 0;
        const TWClass_WDChartPointLabel* pointLabel = serie->PointLabel();
        const bool withPointLabels = pointLabel && pointLabel->DrawLabel();
        const TWClass_TickLine* tick = withPointLabels ? pointLabel->TickLine() : nullptr;
        const int32_t t = tick ? tick->TickLength() : 0;
        auto pointWriter = TW_Borlex::CreateRoot<TWClass_DrawText>();
        if (withPointLabels)
            pointWriter->PrepareSimpleText(&element, layer, pointLabel->Font());
        const TWClass_WDChartLineConnection* connection = serie->LineConnection();
        const bool connect = connection && connection->DrawConnection() && connection->Line();
        std::vector<QPoint> connected;
        for (int32_t r = 0; r < pictures->RecordCount(); ++r) {
            const TWClass_Record* record = pictures->GetRecord(r);
            if (!record)
                continue;
            // The first two columns hold the position as fractions of the radius, the third the
            // label text.
            const std::optional<QPoint> point =
                DevicePoint(record->GetValueReal(qsizetype(0)), record->GetValueReal(qsizetype(1)), centreX,
                            centreY, radius);
            // A rejected record loses its symbol and label and is also left out of the connection,
            // whose list then runs from the point before it to the one after.
            if (!point)
                continue;
            // Moved by half the size, so that the symbol is centred on the point.
            if (drawn)
                drawn->DrawSymbolToWorld(drawDC, parentClass, world, layer, point->x() - w / 2, point->y() - h / 2,
                                         w, h);
            const QString text = withPointLabels ? record->GetValue(2) : QString();
            if (!text.isEmpty()) {
                // The tick starts 5 units outside the symbol's corner and runs diagonally to the
                // text. For a point at (200, 300), a symbol of 20 by 20 and a tick length of 30 it
                // goes from (215, 285) to (245, 255). The text keeps this distance even if the
                // tick has no line.
                const int32_t x0 = point->x() + w / 2 + 5;
                const int32_t y0 = point->y() - h / 2 - 5;
                if (tick && tick->Line())
                    tick->Line()->DrawWorld(drawDC, parentClass, world, layer, x0, y0, x0 + t, y0 - t);
                pointWriter->AlignedTextOut(drawDC, parentClass, false, text, y0 - t, x0 + t, false, 8, drawOpt,
                                            world);
            }
            if (connect)
                connected.push_back(*point);
        }
        // Drawn after the loop because it needs all points, in record order; it therefore lies
        // over the symbols of its own series.
        if (connect)
            element.DrawConnectLine(drawDC, parentClass, world, drawOpt, *connection, connected);
    }
}

// Returns the rings from the outside in, without the centre and the outer circle. A fixed number
// of main divisions takes precedence over the step; without an axis the list is empty.
std::vector<TCircleRing> TWClass_WDChartCircle::CircleRings() const
{
    std::vector<TCircleRing> rings;
    TWClass_ValueAxisParams* axis = RadiusAxis() ? RadiusAxis()->AxisParams() : nullptr;
    if (!axis)
        return rings;
    // Must run before the step and the start and end values are read below.
    axis->CalculateDrawing();
    if (axis->UseAnzahlHaupt() && axis->AnzahlHaupt() > 0) {
        const int32_t m = axis->AnzahlHaupt();
        // The radii are spaced evenly and the values derived from them: 3 divisions give 0.75, 0.5
        // and 0.25.
        for (int32_t j = m; j >= 1; --j) {
            const double radius = double(j) / (m + 1);
            rings.push_back({radius, axis->ReNormiereEinzelWert(radius)});
        }
        return rings;
    }
    const double step = axis->Step();
    const double span = axis->EndValue - axis->StartValue;
    // Written as a negated comparison so that a NaN step is refused along with zero and negative
    // ones, before the division below.
    if (!(step > 0) || !std::isfinite(span))
        return rings;
    const double steps = std::trunc(span / step);
    // No ring for a range of more than a million steps: nothing to be seen between them.
    if (!(steps < 1e6))
        return rings;
    // Here the values are spaced evenly and the axis gives the radius for each. A range of 0 to
    // 100 with step 20 has 5 steps, so j runs from 4 to 1 and the rings stand at 80, 60, 40 and
    // 20. A single step gives no ring.
    for (int32_t j = int32_t(steps) - 1; j >= 1; --j) {
        const double value = axis->StartValue + step * j;
        rings.push_back({axis->NormiereEinzelWert(value), value});
    }
    return rings;
}

// Gives no point for an x outside -1 to 1 or for values that are not finite; the negated
// comparison also catches a NaN x. Both fractions are subtracted: with the centre at (500, 400)
// and a radius of 200, x 0.5 and y -0.25 give (400, 450).
std::optional<QPoint> TWClass_WDChartCircle::DevicePoint(double x, double y, int32_t centreX, int32_t centreY,
                                                         int32_t radius)
{
    if (!(x >= -1.0 && x <= 1.0) || !std::isfinite(y))
        return std::nullopt;
    return QPoint(Ext_RoundEven32(centreX - x * radius), Ext_RoundEven32(centreY - y * radius));
}

// Drops what the caller had in the list, then collects from the radius parameter first and the
// angle formula second.
void TWClass_WDChartCircle::GetUsedDatTypes(QStringList& list) const
{
    list.clear();
    if (const TWClass_WDChartParameter* radius = RadiusAxis() ? RadiusAxis()->ChartParameter() : nullptr)
        radius->GetUsedDatTypes(list);
    if (const TWClass_AngleParam* angle = AngleParam())
        Ext_MacroTablePrefixes(angle->Formula(), list);
}

// --- Grain-size chart ---

void TWClass_WDChartGrain::InitProperties()
{
    TW_Borlex::InitProperties();
    // The flag of the X axis alone decides later whether the defaults of both axes and of the fill
    // are set.
    FWasInitialized = InitBorlexClass<TWClass_WDChartAxis>(PropXAxis, 1);
    InitBorlexClass<TWClass_WDChartAxis>(PropYAxis, 2);
    InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine, 3);
    InitProperty<TW_PropertyByte>(PropDrawCurveArea);
    InitBorlexClass<TWClass_GrainConfCurveAreas>(PropCurveArea, 0);
    // The sum curve is switched on only when InitProperty reports true, so this default does not
    // overwrite the property on other calls.
    if (InitProperty<TW_PropertyByte>(PropDrawSum))
        SetDrawSum(true);
}

void TWClass_WDChartGrain::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Clears the flag while testing it, so the defaults below are set once and later checks leave
    // changed settings alone.
    if (!std::exchange(FWasInitialized, false))
        return;
    // A logarithmic scale needs a start above zero. From 0.001 to 100 it covers five decades,
    // which the five main divisions match one to one.
    if (TWClass_ValueAxisParams* x = XAxis() ? XAxis()->AxisParams() : nullptr) {
        x->SetCutDec(true);
        x->SetUserRange(true);
        x->SetLogScale(true);
        x->SetUserVon(0.001);
        x->SetUserBis(100);
        x->SetAnzahlHaupt(5);
        x->SetAnzahlTeil(9);
        x->SetDecimals(4);
    }
    // Ten main divisions over 0 to 100 make steps of 10, with no subdivisions.
    if (TWClass_ValueAxisParams* y = YAxis() ? YAxis()->AxisParams() : nullptr) {
        y->SetUserRange(true);
        y->SetUserVon(0);
        y->SetUserBis(100);
        y->SetCutDec(true);
        y->SetAnzahlHaupt(10);
        y->SetAnzahlTeil(0);
    }
    if (TWClass_SignOutLine* fill = SignOutLine()) {
        fill->SetSolidSingleColor(CurveAreaColor);
        fill->PrepareSymbolSignOutLine();
    }
}

QString TWClass_WDChartGrain::GetUserClassName() const
{
    return LocalizedString(5394);
}

TWClass_WDChartAxis* TWClass_WDChartGrain::XAxis() const
{
    return ChildAs<TWClass_WDChartAxis>(PropXAxis);
}

TWClass_WDChartAxis* TWClass_WDChartGrain::YAxis() const
{
    return ChildAs<TWClass_WDChartAxis>(PropYAxis);
}

TWClass_SignOutLine* TWClass_WDChartGrain::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

TWClass_GrainConfCurveAreas* TWClass_WDChartGrain::CurveArea() const
{
    return ChildAs<TWClass_GrainConfCurveAreas>(PropCurveArea);
}
