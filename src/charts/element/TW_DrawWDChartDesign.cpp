// The chart element's own design (free polylines, symbols and texts in chart or axis coordinates)
// and its legend: the items the layout's legend element shows and the legend placeholders of the
// design texts.
#include "charts/element/TW_DrawWDChart.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TScratchPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "foundation/graphics/TW_PolyCurve.h"
#include "geotechnics/grainsize/TW_GrainConfiguration.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_UserSymbol.h"
#include "graphics/elements/symbols/TW_UserSymbols.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_UserText.h"
#include "graphics/elements/text/TW_UserTexts.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWDrawWDChartDesignDetail {

// These are the keys SpecialLineName passes to LocalizedString, so the wording in the legend comes
// from the language resources. The numbers follow no order, so a new line type needs its own
// constant here and its own case in the switch.
constexpr uint16_t TextMinimum = 6152;
constexpr uint16_t TextMeanValue = 6149;
constexpr uint16_t TextMaximum = 6148;
constexpr uint16_t TextMedian = 6150;
constexpr uint16_t TextTrendLinear = 1425;
constexpr uint16_t TextTrendExponential = 1428;
constexpr uint16_t TextTrendLogarithmic = 1430;
constexpr uint16_t TextTrendPolynomial2 = 1431;
constexpr uint16_t TextTrendPolynomial3 = 1432;
constexpr uint16_t TextWeightedAverage = 4849;

// A series without macros yields an empty string rather than a failure. The callers still add an
// item with that text, so the line or symbol sample appears without a caption.
QString MasterLegendText(const TWClass_LegendMacros* macros)
{
    return macros ? macros->GetMasterLegendText() : QString();
}

// The name of a calculated line's type as the legend shows it after the series' text.
QString SpecialLineName(const TWClass_WDTimeLineSpecial& special)
{
    switch (special.SLineType()) {
    case tlsl_min:
        return LocalizedString(TextMinimum);
    case tlsl_mean:
        return LocalizedString(TextMeanValue);
    case tlsl_max:
        return LocalizedString(TextMaximum);
    // A macro line is named by its macro without the enclosing dollar signs. At most one sign is
    // cut from each end: "$abc$" becomes "abc", "abc" stays as it is and a lone "$" ends up empty.
    case tlsl_macro: {
        QString macro = special.Macro();
        if (macro.startsWith(u'$'))
            macro.remove(0, 1);
        if (macro.endsWith(u'$'))
            macro.chop(1);
        return macro;
    }
    case tlsl_median:
        return LocalizedString(TextMedian);
    case tlsl_TrendLinear:
        return LocalizedString(TextTrendLinear);
    case tlsl_TrendExponentiell:
        return LocalizedString(TextTrendExponential);
    case tlsl_TrendLogarithmisch:
        return LocalizedString(TextTrendLogarithmic);
    case tlsl_TrendPolynomisch2:
        return LocalizedString(TextTrendPolynomial2);
    case tlsl_TrendPolynomisch3:
        return LocalizedString(TextTrendPolynomial3);
    case tlsl_weightedAvarage:
        return LocalizedString(TextWeightedAverage);
    }
    // A line type without a case above gets an empty name. AddCalculatedLineItems then shows the
    // series' text followed by a single space.
    return QString();
}

// One item per shown calculated line of a series that asks for it.
void AddCalculatedLineItems(TWClass_LegendItems& items, TW_Borlex* calculatedLines, const QString& masterText)
{
    // The cast also yields null for a null pointer, so callers may pass the child object
    // unchecked. A missing list and an object of another class both add nothing.
    const auto* lines = dynamic_cast<const TWClass_WDTimeLineSpecials*>(calculatedLines);
    if (!lines)
        return;
    for (qsizetype i = 0; i < lines->Count(); ++i) {
        const TWClass_WDTimeLineSpecial* special = lines->Line(i);
        if (!special || !special->ShowLine() || !special->ShowInLegend())
            continue;
        QString text;
        // The line's own legend text decides first. If it is set, LegendMakroText replaces it as
        // soon as that is filled. If it is empty, LegendMakroText is not consulted and the caption
        // is built from the series' text and the type's name, so a mean line of a series "Level"
        // reads "Level" plus the localized word for the mean.
        if (!special->LegendText().isEmpty())
            text = special->LegendMakroText.isEmpty() ? special->LegendText() : special->LegendMakroText;
        else
            text = masterText + u' ' + SpecialLineName(*special);
        TWClass_LegendItem* item = items.AddItem(text, legit_NotSpecified);
        // The item is added before its sample, so a calculated line without a line object still
        // appears with its text alone.
        if (item && special->Line())
            item->AddLineLegendSymbol(*special->Line());
    }
}

// An item per curve of a regression or generator that asks for it.
void AddCurveVisualItems(TWClass_LegendItems& items, const TWClass_CurveVisualResults* visuals,
                         const QString& masterText)
{
    if (!visuals)
        return;
    for (qsizetype i = 0; i < visuals->Count(); ++i) {
        const TWClass_CurveVisualResult* visual = visuals->Result(i);
        if (!visual || !visual->ShowInLegend())
            continue;
        // A curve drawn as a line is listed under its own display name. If the line is off, the
        // series' text stands in, so an entry showing just a symbol is captioned like the series
        // itself.
        TWClass_LegendItem* item =
            items.AddItem(visual->ShowLine() ? visual->DisplayName() : masterText, legit_NotSpecified);
        if (!item)
            continue;
        // Line and symbol samples are independent and go into the same item, so one entry can
        // carry both. With neither switched on, the entry is text only.
        if (visual->ShowLine() && visual->CurveLine())
            item->AddLineFromSignOutLine(*visual->CurveLine());
        if (visual->ShowSymbol() && visual->CurveSymbol())
            item->AddSymbolLegendSymbol(*visual->CurveSymbol());
    }
}

// The name=value pairs after "%LEG:" of a placeholder's name; -1 for a missing or non-integer value.
int32_t PlaceholderValue(const QString& arguments, QStringView key)
{
    // Splits at commas and compares the part before the equals sign with the key, ignoring case
    // and surrounding blanks. From "S=2, L=3" the key L gives 3. Parts without an equals sign are
    // passed over.
    for (const QString& part : arguments.split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        const qsizetype equal = trimmed.indexOf(u'=');
        if (equal < 0 || trimmed.left(equal).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        // The first part with the key settles the result, even if its value is unusable: "S=x,S=2"
        // gives -1 for S, not 2. The whole rest after the equals sign must be an integer.
        bool ok = false;
        const int32_t value = trimmed.mid(equal + 1).trimmed().toInt(&ok);
        return ok ? value : -1;
    }
    return -1;
}

// The pieces of an open polyline inside the unit square (Liang-Barsky per segment, joined where
// they meet).
std::vector<QPolygonF> ClipOpenPolyline(const QPolygonF& line)
{
    // Each segment is cut on its own and appended to the piece being built. A piece ends when a
    // segment lies outside or leaves the square, so a line that crosses the square twice comes
    // back as two pieces. Fewer than two input points give an empty result. The coordinates are
    // expected to be finite, which drawPolyLine ensures before calling.
    std::vector<QPolygonF> pieces;
    QPolygonF current;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line.at(i - 1);
        const QPointF b = line.at(i);
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        // The part of the segment still inside runs from t0 to t1, measured as fractions from a to
        // b. It starts as the whole segment, and each border can only shorten it.
        double t0 = 0.0;
        double t1 = 1.0;
        bool inside = true;
        // One entry for each border, in the order left, right, bottom (y = 0) and top (y = 1). p
        // tells how the segment moves relative to the border, q how far a lies on the inner side
        // of it.
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x(), 1.0 - a.x(), a.y(), 1.0 - a.y()};
        for (int k = 0; k < 4 && inside; ++k) {
            // A segment parallel to a border never crosses it, and dividing by p would fail. The
            // side on which a lies decides instead, and a line exactly on the border (q = 0)
            // counts as inside.
            if (p[k] == 0.0) {
                inside = q[k] >= 0.0;
            } else {
                const double r = q[k] / p[k];
                // A negative p means the segment enters across this border and raises the start; a
                // positive p means it leaves and lowers the end. For (-0.5, 0.5) to (0.5, 0.5) the
                // left border gives -0.5 / -1 = 0.5, so t0 becomes 0.5 and the kept part starts at
                // (0, 0.5). Once t0 exceeds t1 nothing is left.
                if (p[k] < 0.0)
                    t0 = std::max(t0, r);
                else
                    t1 = std::min(t1, r);
                inside = t0 <= t1;
            }
        }
        // An outside segment breaks the line. The piece collected so far is stored, and clearing
        // it keeps the next visible segment from being joined to it across the gap.
        if (!inside) {
            if (current.size() >= 2)
                pieces.push_back(current);
            current.clear();
            continue;
        }
        const QPointF from(a.x() + t0 * dx, a.y() + t0 * dy);
        const QPointF to(a.x() + t1 * dx, a.y() + t1 * dy);
        // A segment that starts where the last one ended continues the piece, and the shared point
        // is not added twice. QPointF compares with a small tolerance, so rounding in the
        // calculated end point does not split the line.
        if (current.isEmpty() || current.last() != from) {
            if (current.size() >= 2)
                pieces.push_back(current);
            current.clear();
            current << from;
        }
        current << to;
        // With t1 below 1 the line leaves the square within this segment, so the piece ends on the
        // border. From (0.5, 0.5) to (1.5, 0.5) t1 is 0.5 and the piece ends at (1, 0.5). At least
        // two points are present here, so no size check is needed.
        if (t1 < 1.0) {
            pieces.push_back(current);
            current.clear();
        }
    }
    if (current.size() >= 2)
        pieces.push_back(current);
    return pieces;
}

} // namespace TWDrawWDChartDesignDetail

using namespace TWDrawWDChartDesignDetail;

// --- Design coordinates ----------------------------------------------------------------------------

TWClass_ValueAxisParams* TWClass_DrawWDChart::GetDesignXAxisParams() const
{
    // Only XY and grain-size charts offer an X axis for design coordinates. Null is the normal
    // answer for the other types and makes AllowAbsoluteDesigns refuse axis coordinates.
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return nullptr;
    const TWClass_WDChartAxis* axis = nullptr;
    if (chart->ChartType() == wdtXY && chart->XYChart())
        axis = chart->XYChart()->XAxis();
    else if (chart->ChartType() == wdtGrain && chart->GrainChart())
        axis = chart->GrainChart()->XAxis();
    return axis ? axis->AxisParams() : nullptr;
}

TWClass_ValueAxisParams* TWClass_DrawWDChart::GetDesignYAxisParams() const
{
    const TWClass_WDChart* chart = WDChart();
    if (!chart)
        return nullptr;
    const TWClass_WDChartAxis* axis = nullptr;
    if (chart->ChartType() == wdtXY && chart->XYChart()) {
        axis = chart->XYChart()->YAxis();
    } else if (chart->ChartType() == wdtGrain && chart->GrainChart()) {
        axis = chart->GrainChart()->YAxis();
    } else if (chart->ChartType() == wdtTimeLine && chart->TimeLineChart()) {
        // A time line chart supplies its left Y axis although it has no X counterpart in
        // GetDesignXAxisParams. A non-null result here therefore does not mean that absolute
        // designs are allowed.
        const TWClass_WDTimeLineYAxis* left = chart->TimeLineChart()->LeftYAxis();
        return left ? left->AxisParams() : nullptr;
    }
    return axis ? axis->AxisParams() : nullptr;
}

bool TWClass_DrawWDChart::AllowAbsoluteDesigns() const
{
    // The X axis alone decides. A time line chart thus answers false in spite of its Y axis, and
    // its design elements are read as positions in the unit square.
    return GetDesignXAxisParams() != nullptr;
}

double TWClass_DrawWDChart::GetDesignPolyPointNormX(double value) const
{
    // Without an axis the result is 0, not the value passed in. Callers that also handle
    // normalised input must therefore check AllowAbsoluteDesigns first, as CheckUserElement and
    // drawPolyLine do.
    TWClass_ValueAxisParams* axis = GetDesignXAxisParams();
    return axis ? axis->NormiereEinzelWert(value) : 0.0;
}

double TWClass_DrawWDChart::GetDesignPolyPointNormY(double value) const
{
    TWClass_ValueAxisParams* axis = GetDesignYAxisParams();
    return axis ? axis->NormiereEinzelWert(value) : 0.0;
}

double TWClass_DrawWDChart::GetDesignPolyPointX(double position) const
{
    // The way back from a position to an axis value. It has the same fallback of 0 when the chart
    // offers no axis, which cannot be told apart from a real value of 0.
    TWClass_ValueAxisParams* axis = GetDesignXAxisParams();
    return axis ? axis->ReNormiereEinzelWert(position) : 0.0;
}

double TWClass_DrawWDChart::GetDesignPolyPointY(double position) const
{
    TWClass_ValueAxisParams* axis = GetDesignYAxisParams();
    return axis ? axis->ReNormiereEinzelWert(position) : 0.0;
}

void TWClass_DrawWDChart::NormierePolyPoints(TWClass_PolyPoints& points) const
{
    // The two directions are converted independently. Where an axis is missing, that coordinate
    // stays unchanged instead of becoming 0 as in the single-value functions; in a time line chart
    // only the Y values are converted.
    if (TWClass_ValueAxisParams* axis = GetDesignXAxisParams())
        axis->NormierePolyPointsX(&points);
    if (TWClass_ValueAxisParams* axis = GetDesignYAxisParams())
        axis->NormierePolyPointsY(&points);
}

void TWClass_DrawWDChart::ReNormierePolyPoints(TWClass_PolyPoints& points) const
{
    // Undoes NormierePolyPoints. The chart must offer the same axes in both calls, because a
    // direction without an axis is skipped here too.
    if (TWClass_ValueAxisParams* axis = GetDesignXAxisParams())
        axis->ReNormierePolyPointsX(&points);
    if (TWClass_ValueAxisParams* axis = GetDesignYAxisParams())
        axis->ReNormierePolyPointsY(&points);
}

bool TWClass_DrawWDChart::CheckUserElement(double x, double y, bool absolute, bool clip, double& outX,
                                           double& outY) const
{
    // Turns a stored position into unit-square coordinates. The element's absolute flag counts
    // only where the chart has a design X axis; elsewhere the stored numbers are taken as already
    // normalised.
    if (absolute && AllowAbsoluteDesigns()) {
        outX = GetDesignPolyPointNormX(x);
        outY = GetDesignPolyPointNormY(y);
    } else {
        outX = x;
        outY = y;
    }
    // A position that is not finite cannot be converted to device units, so it is refused even
    // with clipping off. The outputs are already written at this point and must be ignored when
    // the result is false.
    if (!std::isfinite(outX) || !std::isfinite(outY))
        return false;
    // Clipping tests the anchor position alone, borders included. With clipping, x = 1.0 passes
    // and x = 1.2 is refused; without it both are drawn. The extent of the text or symbol plays no
    // part.
    return !clip || (outX >= 0.0 && outX <= 1.0 && outY >= 0.0 && outY <= 1.0);
}

// --- Design drawing --------------------------------------------------------------------------------

void TWClass_DrawWDChart::DrawChartDesignPolys(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                               const TWO_System& world, const TWO_System& chartWorld,
                                               const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!design || !basic)
        return;
    // Asked once, since the answer depends on the chart and not on the single polyline.
    const bool absoluteAllowed = AllowAbsoluteDesigns();
    TScratchPolyLine scratch(world, drawDC, group, drawOpt, basic->Layer());
    std::vector<QPoint> devicePoints;
    // Maps a unit-square polygon through chartWorld to device points and draws it with the scratch
    // polyline. It sets no style, so outline and curve settings must be in the scratch before the
    // call. The point buffer is shared by all calls and emptied at the start of each.
    const auto drawPiece = [&](const QPolygonF& piece, const std::vector<bool>& breaks, bool closed) {
        devicePoints.clear();
        for (const QPointF& point : piece)
            devicePoints.emplace_back(chartWorld.ConWX(point.x()), chartWorld.ConWY(point.y()));
        TWL_DrawFillOptions options = DrawFillOptionBit(WLDT_BackFill) | DrawFillOptionBit(WLDT_OutLine);
        if (closed)
            options |= DrawFillOptionBit(WLDT_ForceClosePoly);
        scratch.Draw(devicePoints, options, breaks);
    };
    const auto drawPolyLine = [&](const TWClass_UserPolyLine* polyLine, const TWClass_SignOutLine* signOutLine) {
        const TWClass_PolyPoints* points = polyLine ? polyLine->PolyPoints() : nullptr;
        if (!points || points->Count() == 0)
            return;
        if (signOutLine)
            scratch.SignOutLine().AssignClass(signOutLine);
        if (polyLine->PolyCurve() && scratch.PolyCurve())
            scratch.PolyCurve()->AssignClass(polyLine->PolyCurve());
        const bool normalise = polyLine->AbsoluteCoords() && absoluteAllowed;
        QPolygonF polygon;
        std::vector<bool> breaks;
        for (qsizetype p = 0; p < points->Count(); ++p) {
            const TWClass_PolyPoint* point = points->PointAt(p);
            if (!point)
                continue;
            const double x = normalise ? GetDesignPolyPointNormX(point->RX()) : point->RX();
            const double y = normalise ? GetDesignPolyPointNormY(point->RY()) : point->RY();
            // Points the axis cannot place as finite numbers are left out and their neighbours are
            // joined directly. The point and its break flag are added together after this check,
            // so both lists keep matching indices.
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            polygon << QPointF(x, y);
            breaks.push_back(point->Unstetig());
        }
        if (polygon.isEmpty())
            return;
        // Closed means more than two points with the last repeating the first, as in (0, 0), (1,
        // 0), (1, 1), (0, 0). The result selects both the clipping method and the forced closing
        // when drawing.
        const bool closed = polygon.size() > 2 && polygon.first() == polygon.last();
        // An unclipped polyline keeps its break flags. Both clipping branches pass an empty list,
        // because cutting adds and removes points and the flags would no longer belong to the
        // right ones.
        if (!polyLine->ClipPoly()) {
            drawPiece(polygon, breaks, closed);
        } else if (closed) {
            // QPolygonF::intersected works on areas, so where the shape leaves the square the
            // result runs along the border and stays fillable. Fewer than three points enclose no
            // area and are dropped.
            const QPolygonF cut = polygon.intersected(QPolygonF(QRectF(0.0, 0.0, 1.0, 1.0)));
            if (cut.size() >= 3)
                drawPiece(cut, {}, true);
        } else {
            // An open line must not go through intersected, which would treat it as closed and add
            // an edge from its end to its start. It is cut segment by segment instead, and each
            // piece is drawn separately.
            for (const QPolygonF& piece : ClipOpenPolyline(polygon))
                drawPiece(piece, {}, false);
        }
    };
    // The DrawPolys switch governs the user's polylines alone. The grain-size bands and the Stiff
    // polygon below are drawn even when it is off.
    const TWClass_UserPolyLines* polyLines = design->DrawPolys() ? design->UserPolyLines() : nullptr;
    for (qsizetype i = 0; polyLines && i < polyLines->Count(); ++i)
        if (const TWClass_UserPolyLine* polyLine = polyLines->Area(i))
            drawPolyLine(polyLine, polyLine->SignOutLine());
    const TWClass_WDChart* chart = WDChart();
    // The grain-size chart: the band of the first curve's analysis, and the chart's own band.
    if (const TWClass_WDChartGrain* grain = chart && chart->ChartType() == wdtGrain ? chart->GrainChart() : nullptr) {
        const TWClass_WDChartSeries* series = params->Series();
        const TWClass_WDChartSerie* first = series && series->Count() > 0 ? series->Serie(0) : nullptr;
        if (first) {
            const auto* areas = first->ChildAs<TWClass_GrainConfCurveAreas>(TWClass_WDChartSerie::PropCurveAreas);
            // The band is built from the areas in sequence, and a single area has no stretch along
            // the diameter axis, so at least two are required.
            if (areas && areas->Areas() && areas->Areas()->Count() > 1) {
                auto band = TW_Borlex::CreateRoot<TWClass_UserPolyLine>();
                MakePolyLine(areas, *band);
                drawPolyLine(band.get(), grain->SignOutLine());
            }
            // The chart's own band sits inside the check for a first series as well: a grain-size
            // chart without series shows neither band. Both bands use the chart's outline style.
            if (grain->DrawCurveArea() == 1) {
                auto band = TW_Borlex::CreateRoot<TWClass_UserPolyLine>();
                MakePolyLine(grain->CurveArea(), *band);
                drawPolyLine(band.get(), grain->SignOutLine());
            }
        }
    }
    // The Stiff polygon: from the centre line through the rows of the half and back to it.
    const TWClass_WDChartStiff* stiff = chart && chart->ChartType() == wdtStiff ? chart->StiffChart() : nullptr;
    const TWClass_ValueAxisParams* stiffX = stiff && stiff->AxisX() ? stiff->AxisX()->AxisParams() : nullptr;
    if (!stiff || !stiffX || !stiff->SignOutLine() || !stiff->ResultTableRight() || !stiff->ResultTableLeft())
        return;
    // The mirror setting of the X axis tells which half this chart shows. Mirrored, the rows come
    // from the left table and the centre line is the right edge, x = 1; otherwise they come from
    // the right table and the centre line is x = 0.
    const bool mirrored = stiffX->Spiegel();
    const TWClass_Table& rows = mirrored ? *stiff->ResultTableLeft() : *stiff->ResultTableRight();
    // The right table's count also limits the left half: with 4 rows on the right and 5 on the
    // left, a mirrored chart uses 4. Unmirrored, both operands are the same table.
    const int32_t count = std::min(stiff->ResultTableRight()->RecordCount(), rows.RecordCount());
    const double centre = mirrored ? 1.0 : 0.0;
    QPolygonF polygon;
    for (int32_t r = 0; r < count; ++r) {
        const TWClass_Record* record = rows.GetRecord(r);
        // Column 0 is the horizontal and column 1 the vertical position. Both go to chartWorld
        // without an axis conversion, so the tables must hold normalised values.
        const double x = record->GetValueReal(qsizetype(0));
        const double y = record->GetValueReal(qsizetype(1));
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        // The outline starts on the centre line at the height of the first usable row and returns
        // to it at the height of the last. Unmirrored rows (0.3, 0.2) and (0.6, 0.5) give (0,
        // 0.2), (0.3, 0.2), (0.6, 0.5), (0, 0.5).
        if (polygon.isEmpty())
            polygon << QPointF(centre, y);
        polygon << QPointF(x, y);
        if (r == count - 1)
            polygon << QPointF(centre, y);
    }
    if (polygon.size() < 3)
        return;
    // The scratch may still hold the style of a user polyline drawn above, so the Stiff outline
    // has to be assigned before drawPiece.
    scratch.SignOutLine().AssignClass(stiff->SignOutLine());
    drawPiece(polygon, {}, true);
}

void TWClass_DrawWDChart::MakePolyLine(const TWClass_GrainConfCurveAreas* curveAreas,
                                       TWClass_UserPolyLine& polyLine) const
{
    // Builds the outline of a band by running along the upper shares in area order and back along
    // the lower shares in reverse. Three areas give six points: To 0, 1, 2, then From 2, 1, 0.
    // Reversing the second run keeps the two sides from crossing.
    const TWClass_GrainConfAreas* areas = curveAreas ? curveAreas->Areas() : nullptr;
    TWClass_PolyPoints* points = polyLine.PolyPoints();
    if (!areas || !points)
        return;
    // Old points go before the count is checked, so a configuration without areas leaves an empty
    // polyline, which drawPolyLine then skips.
    points->Clear();
    const qsizetype count = areas->Count();
    if (count == 0)
        return;
    const auto add = [&](const TWClass_GrainConfArea& area, double share, bool edge) {
        // The point is created at 0, 0 and gets its real position right after, already normalised
        // on the chart's axes. The flag is set for the first and last area and wherever the share
        // is 0.
        TWClass_PolyPoint* point = points->AddSimplePoint(0, 0, edge || share == 0);
        point->SetRX(GetDesignPolyPointNormX(area.Diameter()));
        point->SetRY(GetDesignPolyPointNormY(share));
    };
    for (qsizetype i = 0; i < count; ++i)
        if (const TWClass_GrainConfArea* area = areas->Item(i))
            add(*area, area->ToA(), i == 0 || i == count - 1);
    // The condition tests i and then lowers it, so the body sees count - 1 down to 0 and the loop
    // also ends correctly for the first area.
    for (qsizetype i = count; i-- > 0;)
        if (const TWClass_GrainConfArea* area = areas->Item(i))
            add(*area, area->FromA(), i == 0 || i == count - 1);
    // The curve settings travel with the band, because drawPolyLine takes them from the polyline
    // and passes them to the scratch.
    if (curveAreas->PolyCurve() && polyLine.PolyCurve())
        polyLine.PolyCurve()->AssignClass(curveAreas->PolyCurve());
}

void TWClass_DrawWDChart::DrawChartDesignTexts(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                               const TWO_System& world, const TWO_System& chartWorld,
                                               const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!design || !basic || !design->DrawTexts() || !design->UserTexts())
        return;
    const TWClass_UserTexts& texts = *design->UserTexts();
    for (qsizetype i = 0; i < texts.Count(); ++i) {
        const TWClass_UserText* text = texts.UserText(i);
        double x = 0;
        double y = 0;
        // Empty texts and refused positions are skipped. A legend placeholder shows what
        // CalcUserTextsLegends last stored in it, so that step has to run before drawing for the
        // text to be current.
        if (!text || text->Text().isEmpty() ||
            !CheckUserElement(text->RXPos(), text->RYPos(), text->AbsoluteCoords(), text->ClipText(), x, y))
            continue;
        auto writer = TW_Borlex::CreateRoot<TWClass_DrawText>();
        writer->PrepareSimpleText(this, basic->Layer(), text->Font());
        writer->PointTextOut(drawDC, group, text->Text(), chartWorld.ConWY(y), chartWorld.ConWX(x), drawOpt, world);
    }
}

void TWClass_DrawWDChart::DrawChartDesignSymbols(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group,
                                                 const TWO_System& world, const TWO_System& chartWorld,
                                                 const TWL_DrawOptions& drawOpt)
{
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TWClass_GraphicBasic* basic = Basic();
    if (!design || !basic || !design->DrawSymbols() || !design->UserSymbols())
        return;
    const TWClass_UserSymbols& symbols = *design->UserSymbols();
    // One drawing symbol serves the whole loop. Symbol and position are both reassigned on each
    // pass before drawing, so nothing carries over from the previous one.
    auto scratch = TW_Borlex::CreateRoot<TWClass_DrawSymbol>();
    scratch->Basic()->SetLayer(basic->Layer());
    for (qsizetype i = 0; i < symbols.Count(); ++i) {
        const TWClass_UserSymbol* symbol = symbols.Symbol(i);
        double x = 0;
        double y = 0;
        if (!symbol || !symbol->Symbol() ||
            !CheckUserElement(symbol->RXPos(), symbol->RYPos(), symbol->AbsoluteCoords(), symbol->ClipSymbol(),
                              x, y))
            continue;
        // A negative extent counts by its size and does not flip the symbol. Extents that are not
        // finite are refused here because CheckUserElement looks at the position alone.
        const double wide = std::abs(symbol->RXWide());
        const double high = std::abs(symbol->RYWide());
        if (!std::isfinite(wide) || !std::isfinite(high))
            continue;
        scratch->GetSymbol()->AssignClass(symbol->Symbol());
        // ConWX and ConWY convert positions, so a length is the distance between two converted
        // positions, which removes the origin's offset. If 0 maps to 100 and 1 to 500, a width of
        // 0.25 gives 200 - 100 = 100. The absolute value covers an axis that runs the other way in
        // device units.
        scratch->SetElementPosition(chartWorld.ConWX(x), chartWorld.ConWY(y),
                                    std::abs(chartWorld.ConWX(wide) - chartWorld.ConWX(0.0)),
                                    std::abs(chartWorld.ConWY(high) - chartWorld.ConWY(0.0)));
        scratch->DrawToDevice(drawDC, group, world, drawOpt);
    }
}

// --- Legend ----------------------------------------------------------------------------------------

void TWClass_DrawWDChart::CalcUserTextsLegends(int32_t serieNumber, const TWClass_LegendMacros* legendMacros)
{
    // Fills the design texts whose name holds a placeholder for the given series. The new text is
    // written into the design itself and replaces what was there; the other texts stay untouched.
    const TWClass_WDChartParams* params = WDChartParams();
    const TWClass_WDChartDesign* design = params ? params->ChartDesign() : nullptr;
    TWClass_UserTexts* texts = design ? design->UserTexts() : nullptr;
    if (!texts || !legendMacros)
        return;
    static const QString Marker = u"%LEG:"_s;
    for (qsizetype i = 0; i < texts->Count(); ++i) {
        TWClass_UserText* text = texts->UserText(i);
        if (!text)
            continue;
        const QString name = text->Name();
        // The marker may stand anywhere in the name and in any case; what precedes it is ignored.
        // For the name "%LEG:S=2,L=1" the arguments are "S=2,L=1".
        const qsizetype at = name.indexOf(Marker, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        const QString arguments = name.mid(at + Marker.size());
        const int32_t serie = PlaceholderValue(arguments, u"S");
        const int32_t line = PlaceholderValue(arguments, u"L");
        // Series count from 1 in a placeholder, matching the k + 1 the callers pass. A missing or
        // unreadable S is negative and matches no series.
        if (serie < 0 || serie != serieNumber)
            continue;
        // Lines count from 1 in the name but from 0 in the macros, so L=1 fetches index 0.
        text->SetText(legendMacros->GetLegendText(line - 1));
    }
}

void TWClass_DrawWDChart::CalculateLegend(int32_t serieIndex, TSVO_DataSeqPics& pictures)
{
    // Passes one series and its pictures to the design, for charts that IsDataSeqXYChart accepts.
    // The index is used directly for the lookup, unlike the number counted from 1 in
    // CalcUserTextsLegends.
    const TWClass_WDChart* chart = WDChart();
    TWClass_WDChartParams* params = WDChartParams();
    TWClass_WDChartDesign* design = params ? params->ChartDesign() : nullptr;
    const TWClass_WDChartSeries* series = params ? params->Series() : nullptr;
    if (!chart || !design || !series || !chart->IsDataSeqXYChart())
        return;
    if (const TWClass_WDChartSerie* serie = series->Serie(serieIndex))
        design->CalculateLegend(*serie, pictures);
}

void TWClass_DrawWDChart::LEGEND_FinalCalculation()
{
    // The item list is created on the first call and then reused. It is cleared before the chart
    // is checked, so a missing chart leaves an empty legend instead of the items of the previous
    // calculation.
    if (!FLegendItems)
        FLegendItems = TW_Borlex::CreateRoot<TWClass_LegendItems>();
    FLegendItems->Clear();
    const TWClass_WDChart* chart = WDChart();
    const TWClass_WDChartParams* params = WDChartParams();
    if (!chart || !params)
        return;
    TWClass_LegendItems& items = *FLegendItems;
    const TCTO_DiagrammTyp type = chart->ChartType();
    if (type == wdtTimeLine) {
        const TWClass_WDTimeLineSeries* series = TimeLineSeries();
        for (qsizetype k = 0; series && k < series->Count(); ++k) {
            const TWClass_WDTimeLineSerie* serie = series->Serie(k);
            if (!serie)
                continue;
            // Runs before the tests for fixed lines and pictures, so placeholders are filled even
            // for a series that gets no legend item. The number is the place in the list, skipped
            // series included.
            CalcUserTextsLegends(int32_t(k + 1), serie->LegendMacros());
            const TWDTimeLineSerieType serieType = serie->SerieType();
            const QString master = MasterLegendText(serie->LegendMacros());
            // A fixed line has no pictures to wait for, so it is handled before that test. It
            // yields at most one item and leaves out the calculated lines and curves below.
            if (serie->IsFixedLineType()) {
                const auto* fixed = dynamic_cast<const TWClass_WDTimeLineFixedLine*>(serie->FixedLine());
                if (fixed && fixed->ShowLine() && fixed->ShowInLegend())
                    if (TWClass_LegendItem* item = items.AddItem(master, legit_NotSpecified); item && fixed->Line())
                        item->AddLineLegendSymbol(*fixed->Line());
                continue;
            }
            if (!serie->HasPictures())
                continue;
            const auto* stack = dynamic_cast<const TWClass_WDTimeLineStackGraphic*>(serie->StackGraphic());
            const std::optional<TTimeLineAggregationParams> aggregation = serie->AggregationParams();
            // A drawn stack is explained by its parts: the aggregating series gets no item of its
            // own, each source series gets one.
            if (serieType == wdtlsAggregation && aggregation && aggregation->Statistic == tsm_Stack && stack &&
                stack->DrawStack()) {
                // Runs backwards, so the last source heads the legend: the sources 2, 5, 7 are
                // listed as 7, 5, 2. Entries that lead to no series are skipped.
                for (qsizetype s = aggregation->SourceSeries.size() - 1; s >= 0; --s) {
                    const TWClass_WDTimeLineSerie* source = series->SerieAt(aggregation->SourceSeries.at(s));
                    if (!source)
                        continue;
                    TWClass_LegendItem* item =
                        items.AddItem(MasterLegendText(source->LegendMacros()), legit_NotSpecified);
                    // The sample comes from the source's own stack style, not from its curve or
                    // bar style, and is matched with the source's legend text.
                    const TWClass_WDTimeLineGraphic* graphic = source->Graphic();
                    const auto* outline =
                        graphic ? dynamic_cast<const TWClass_SignOutLine*>(graphic->StackSignOutLine()) : nullptr;
                    if (item && outline)
                        item->AddSignOutLineFromSignOutLine(*outline);
                }
                continue;
            }
            const TWClass_WDTimeLineGraphic* graphic = serie->Graphic();
            // One item collects the samples for curve, bars and symbols, so a series drawn in all
            // three ways still takes a single entry.
            if (graphic && graphic->IsVisible() && graphic->ShowInLegend()) {
                TWClass_LegendItem* item = items.AddItem(master, legit_NotSpecified);
                if (graphic->DrawCurve())
                    if (const auto* curve = dynamic_cast<const TWClass_SignOutLine*>(graphic->CurveSignOutLine()))
                        item->AddCurveLegendSymbol(*curve);
                if (graphic->DrawBar())
                    if (const auto* bar = dynamic_cast<const TWClass_SignOutLine*>(graphic->BarSignOutLine()))
                        item->AddSignOutLineFromSignOutLine(*bar);
                if (graphic->DrawSymbols())
                    if (const auto* symbol = dynamic_cast<const TWClass_DataSeqSymbol*>(graphic->Symbol()))
                        item->AddSymbolLegendSymbol(*symbol);
            } else if (serieType == wdtlsAggregation) {
                // An aggregation hidden from the legend loses its calculated lines as well. A
                // hidden series of another type goes on and can still list its calculated,
                // regression or generator lines.
                continue;
            }
            AddCalculatedLineItems(items, serie->CalculatedLines(), master);
            if (serieType == wdtlsRegression) {
                if (const auto* regression = dynamic_cast<const TWClass_WDTimeLineRegression*>(serie->Regression()))
                    AddCurveVisualItems(items, regression->CurveVisualResults(), master);
            } else if (serieType == wdtlsGenerator) {
                if (const auto* generator = dynamic_cast<const TWClass_WDTimeLineGenerator*>(serie->Generator()))
                    AddCurveVisualItems(items, generator->CurveVisualResults(), master);
            }
        }
        return;
    }
    // Single charts are listed by title with their outline style. Neither pictures nor a legend
    // switch are consulted here, so each existing parameter set gives an entry.
    if (type == wdtSingleCharts) {
        const TWClass_WDSingleCharts* single = chart->SingleCharts();
        const TWClass_SingleChartParams* singleParams = single ? single->Params() : nullptr;
        for (qsizetype i = 0; singleParams && i < singleParams->Count(); ++i)
            if (const TWClass_SingleChartParam* param = singleParams->Param(i))
                if (TWClass_LegendItem* item = items.AddItem(param->Title(), legit_NotSpecified);
                    item && param->SignOutLine())
                    item->AddCurveLegendSymbol(*param->SignOutLine());
        return;
    }
    // The types named here take their legend from the general series list. For the rest the list
    // stays empty as cleared above.
    switch (type) {
    case wdtTri:
    case wdtXY:
    case wdtGeneseBbg:
    case wdtPiper:
    case wdtDurov:
    case wdtGrain:
    case wdtSchoeller:
        break;
    default:
        return;
    }
    const TWClass_WDChartSeries* series = params->Series();
    for (qsizetype k = 0; series && k < series->Count(); ++k) {
        const TWClass_WDChartSerie* serie = series->Serie(k);
        // The legend switch is tested before the placeholders, unlike in the time line branch: a
        // series hidden from the legend does not refresh its design texts. One that is shown but
        // has no picture records does, yet gets no item.
        if (!serie || !serie->ShowInLegend())
            continue;
        const auto* macros = serie->ChildAs<TWClass_LegendMacros>(TWClass_WDChartSerie::PropLegendMacros);
        CalcUserTextsLegends(int32_t(k + 1), macros);
        if (!serie->Pictures() || serie->Pictures()->RecordCount() == 0)
            continue;
        const QString master = MasterLegendText(macros);
        TWClass_LegendItem* item = items.AddItem(master, legit_NotSpecified);
        const TWClass_WDChartLineConnection* connection = serie->LineConnection();
        // Grain-size and Schoeller charts show a line sample whenever the series has a connecting
        // line. An XY chart also needs the connection's own legend flag, and the remaining types
        // show the symbol without a line.
        const bool withLine = type == wdtGrain || type == wdtSchoeller ||
                              (type == wdtXY && connection &&
                               connection->GetPVBoolean(TWClass_WDChartLineConnection::PropShowInLegend));
        if (withLine && connection && connection->Line())
            item->AddLineLegendSymbol(*connection->Line());
        if (const TWClass_DataSeqSymbol* symbol = serie->Symbol())
            item->AddSymbolLegendSymbol(*symbol);
        // Calculated lines follow directly after the item of their series and do not depend on
        // whether it received a line or symbol sample.
        AddCalculatedLineItems(items, serie->GetChildObject(TWClass_WDChartSerie::PropCalculatedLines), master);
    }
}
