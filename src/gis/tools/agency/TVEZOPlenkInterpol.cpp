/*
 * Estimates a level at a polygon's centre from the measured series of one to three checked points.
 * TakeMapSelection or SetPoints and SetPolygon supply the input, SetValues fills the grid rows,
 * and one of the Calculate methods picks a height per point and hands them to CalculateWithPoints.
 * The result, its label, its period text and the extrapolation flag are shared state that
 * Replacements and Save read afterwards. FMode decides both which value is taken from a series and
 * which keys are written, so it has to suit the calculation that is called. Changing the points,
 * the mode or the excluded dates discards the result.
 */
#include "gis/tools/agency/TVEZOPlenkInterpol.h"

#include "database/schema/TPJO_Database.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "objects/TObjectDatabaseAccess.h"
#include "sql/connection/TWDOQtConnection.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TVEZOPlenkInterpolDetail {

constexpr uint16_t TextHighestLevel = 12214;  // "Calculated highest GWL"
constexpr uint16_t TextCurrentLevel = 12215;  // "berechneter aktueller GW-Stand"
constexpr uint16_t TextNotCalculated = 12216; // "Die Berechnung konnte nicht ausgeführt werden!"
constexpr uint16_t TextAm = 12225;            // "am"
constexpr uint16_t TextZwischen = 12226;      // "zwischen"
constexpr uint16_t TextUnd = 12227;           // "und"
constexpr uint16_t TextNoIntersection = 6082;
constexpr uint16_t TextLayerUnusable = 8181; // "The layer %s cannote be used. ..."
constexpr uint16_t TextID = 11306;           // "ID"

// Dates are floating-point day counts, so the limits here are in days. This one is the greatest
// age a value may have to count as current.
constexpr double YearDays = 365;
// Half of YearDays: laid on both sides of a maximum, it gives a period of 365 days.
constexpr double HalfYearDays = 182.5;
// Greatest spread allowed between the dates of the values that CalculateCurrent combines for two
// or three points.
constexpr double MatchDays = 31;

QString Decimals2(double value)
{
    return Ext_FloatToStrFixed(value, 2);
}

// Halves are rounded away from zero, so 0.125 becomes 0.13 and -0.125 becomes -0.13.
double Round2(double value)
{
    return std::round(value * 100) / 100;
}

void YearMonthDay(double date, int& year, int& month, int& day)
{
    int hour = 0, minute = 0, second = 0, msec = 0;
    Ext_DecodeDateTime(date, year, month, day, hour, minute, second, msec);
}

int YearOf(double date)
{
    int year = 0, month = 0, day = 0;
    YearMonthDay(date, year, month, day);
    return year;
}

// " am " date ":" or " zwischen " start " und " end ":".
QString AtText(double date)
{
    return u' ' + LocalizedString(TextAm) + u' ' + Ext_DateToStrDMY(date) + u':';
}

QString BetweenText(double start, double end)
{
    return u' ' + LocalizedString(TextZwischen) + u' ' + Ext_DateToStrDMY(start) + u' ' +
           LocalizedString(TextUnd) + u' ' + Ext_DateToStrDMY(end) + u':';
}

// The comparison is exact and ignores Z: two points at one place with different heights still
// count as the same.
bool SameInPlan(const TSpacePoint& a, const TSpacePoint& b)
{
    return a.X == b.X && a.Y == b.Y;
}

} // namespace TVEZOPlenkInterpolDetail

// One trial of CalculateYearly: the period around the maximum of one checked point and the result
// all checked points give in it. Valid stays false when that point has no maximum or when some
// point has no value in the period; Result must not be read then.
struct TVEZOPlenkInterpol::TYearCandidate
{
    bool Valid = false;
    double Result = 0;
    double Start = 0;
    double End = 0;
    std::vector<double> Z;
    std::vector<double> Dates;
};

// The clock is held as a callable member, so the age limits in CalculateCurrent depend on whatever
// function is stored there.
TVEZOPlenkInterpol::TVEZOPlenkInterpol() : Now([] { return Ext_NowDateTime(); }) {}

TVEZOPlenkInterpol::~TVEZOPlenkInterpol()
{
    FCalcValues.Delete();
}

// Fills the series and the names of one point, whose InvID must already be set. Names that are not
// found stay as they were, so a missing row is no error here.
void TVEZOPlenkInterpol::ReadPoint(TPJO_Database& database, TPoint& point, TWSO_Messreihe& series)
{
    const QList<QStringList> values = database.WDO_ReadBoundRows(
        u"SELECT WASSPNHN, SMPDATE FROM "_s + database.WDO_SQLTableName(u"BORLEX_MES_WSTTAB01"_s) +
            u" WHERE INVID = ? AND WASSPNHN IS NOT NULL ORDER BY SMPDATE DESC"_s,
        {point.InvID});
    // Rows without a height are already excluded by the query, so a zero from the conversion does
    // not stand for a NULL.
    for (const QStringList& row : values)
        series.Insert(new TWSO_Value(Ext_StrToFloatOrZero(row.value(0)),
                                     TWDOQtConnection::DateTimeOfValue(row.value(1))));
    const QList<QStringList> names = database.WDO_ReadBoundRows(
        u"SELECT INVNAME, INVHYAS FROM "_s + database.WDO_SQLTableName(u"BORLEX_LOC_S3ASBFI"_s) +
            u" WHERE INVID = ?"_s,
        {point.InvID});
    if (!names.isEmpty()) {
        point.InvName = names.first().value(0);
        point.InvHyas = names.first().value(1);
    }
    QString projectID;
    int objectID = 0;
    // The registry is keyed by project and number, which have to be split out of the combined ID
    // first; an ID that cannot be split just leaves LongName unset.
    if (SplitSVObjectID(point.InvID, projectID, objectID)) {
        const QList<QStringList> registry = database.WDO_ReadBoundRows(
            u"SELECT LONGNAME FROM "_s +
                database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_LOCREG"_s)) +
                u" WHERE PRJ_ID = ? AND LOCID = ?"_s,
            {projectID, objectID});
        if (!registry.isEmpty())
            point.LongName = registry.first().value(0);
    }
}

// Chooses the layer to preselect from the names offered. The stored name is matched without regard
// to case, but the spelling from the list is returned. If it is absent, "Auskünfte" is taken when
// the list holds it, otherwise the empty text.
QString TVEZOPlenkInterpol::StoredInformationLayer(const QStringList& names)
{
    const QString stored =
        ExtReg_ReadString(u"ChildWindows\\PlenkInterpol"_s, QString(), u"AuskunftLayer"_s, QString());
    for (const QString& name : names)
        if (!stored.isEmpty() && name.compare(stored, Qt::CaseInsensitive) == 0)
            return name;
    return names.contains(u"Auskünfte"_s) ? u"Auskünfte"_s : QString();
}

void TVEZOPlenkInterpol::StoreInformationLayer(const QString& name)
{
    ExtReg_WriteString(u"ChildWindows\\PlenkInterpol"_s, QString(), u"AuskunftLayer"_s, name);
}

QStringList TVEZOPlenkInterpol::InformationLayerNames(const TWClass_VEZO_Map& map)
{
    QStringList names;
    // Only query layers with polygons qualify, because TakeMapSelection looks for its polygon
    // layer under the same conditions.
    for (const TWClass_VEZO_LayerElementarVector* layer : map.VEZO_Layers()->VectorLayers())
        if (layer->LayerType() == lt_BorlexQuery && layer->HasPolygons())
            names.append(layer->DisplayName());
    return names;
}

// Reads the selected objects from the map and replaces the points, and the polygon if exactly one
// is selected. Without a database the points get empty series, so they have positions but no
// values.
void TVEZOPlenkInterpol::TakeMapSelection(const TWClass_VEZO_Map& map, const QString& informationLayer,
                                          TPJO_Database* database)
{
    using namespace TVEZOPlenkInterpolDetail;
    std::vector<TWClass_VEZO_LayerElementarVector*> pointLayers;
    TWClass_VEZO_LayerElementarVector* plotLayer = nullptr;
    QStringList ids;
    for (TWClass_VEZO_LayerElementarVector* layer : map.VEZO_Layers()->VectorLayers()) {
        if (layer->LayerType() != lt_BorlexQuery || !layer->TatukVectorLayer())
            continue;
        // IDs are gathered from all usable query layers, with or without points, and an object
        // selected in several layers is entered once. The order of first appearance becomes the
        // row order.
        for (const QString& id : layer->SelectedObjectIDs())
            if (!ids.contains(id))
                ids.append(id);
        if (layer->HasPoints())
            pointLayers.push_back(layer);
        if (layer->HasPolygons() && layer->DisplayName().compare(informationLayer, Qt::CaseInsensitive) == 0)
            plotLayer = layer;
    }
    // Raised before any member is changed, so the former points and results survive an unusable
    // layer.
    if (!informationLayer.isEmpty() && !plotLayer)
        throw EBorlexError::CreateResFmt(TextLayerUnusable, {informationLayer});

    std::vector<TPoint> points;
    std::vector<std::unique_ptr<TWSO_Messreihe>> series;
    for (const QString& id : ids) {
        // The point layers are searched in map order and the first one holding a point shape with
        // this ID supplies the position. An ID found in none of them, such as that of a selected
        // polygon, yields no row.
        for (const TWClass_VEZO_LayerElementarVector* layer : pointLayers) {
            const TW_GisLayerVector& vector = *layer->TatukVectorLayer();
            const qsizetype field = vector.FindField(layer->ObjIDFldName());
            if (field < 0)
                continue;
            const TW_GisShape* found = nullptr;
            for (qsizetype i = 0; i < vector.ShapeCount() && !found; ++i) {
                const TW_GisShape* shape = vector.Shape(i);
                if (shape->ShapeType() == TGisShapeType::Point && vector.ValueText(*shape, field) == id)
                    found = shape;
            }
            if (!found)
                continue;
            TPoint point;
            point.InvID = id;
            point.X = found->Centroid().X;
            point.Y = found->Centroid().Y;
            // Points and series grow together, because SetPoints pairs them by index.
            series.push_back(std::make_unique<TWSO_Messreihe>());
            if (database)
                ReadPoint(*database, point, *series.back());
            points.push_back(point);
            break;
        }
    }
    SetPoints(std::move(points), std::move(series));

    FPolygonInvID.clear();
    FPolygonKennung.clear();
    if (plotLayer) {
        const TW_GisLayerVector& vector = *plotLayer->TatukVectorLayer();
        std::vector<const TW_GisShape*> selected;
        for (qsizetype i = 0; i < vector.ShapeCount(); ++i)
            if (vector.Shape(i)->Selected)
                selected.push_back(vector.Shape(i));
        // Two selected shapes, or one that is not a polygon, leave the polygon ID empty, and Save
        // then depends on that empty ID.
        if (selected.size() == 1 && selected[0]->ShapeType() == TGisShapeType::Polygon) {
            const qsizetype idField = vector.FindField(plotLayer->ObjIDFldName());
            const QStringList& fields = plotLayer->GetFieldNameList();
            const TGisPoint3D centre = selected[0]->Centroid();
            // The centroid becomes the place for which the height is calculated.
            SetPolygon(idField >= 0 ? vector.ValueText(*selected[0], idField) : QString(), centre.X,
                       centre.Y);
            if (!fields.isEmpty())
                FPolygonKennung = LocalizedString(TextID) + u": "_s +
                                  vector.ValueText(*selected[0], vector.FindField(fields.first()));
        }
    }
}

// Replaces all points and takes ownership of the series, which are matched to the points by index.
// The rows are built anew, so all check marks are lost, and a copy made by ApplyExcludeDates is no
// longer used.
void TVEZOPlenkInterpol::SetPoints(std::vector<TPoint> points,
                                   std::vector<std::unique_ptr<TWSO_Messreihe>> series)
{
    FCalcValues.Delete();
    FCalcValues.FreeAll();
    FUseCalcValues = false;
    FMesswerte.FreeAll();
    FPoints = std::move(points);
    for (auto& one : series)
        FMesswerte.Insert(one.release());
    // UsedSeries reads FMesswerte by point index without a range check, so each point needs a
    // series, even an empty one.
    while (FMesswerte.Count() < qsizetype(FPoints.size()))
        FMesswerte.Insert(new TWSO_Messreihe);
    FRows.assign(FPoints.size(), TRow());
    // Comes last because it reads the points, the series and the rows set above.
    SetValues();
}

// Sets only the target and its ID; a result already calculated for another place is not cleared
// here.
void TVEZOPlenkInterpol::SetPolygon(const QString& invID, double x, double y)
{
    FPolygonInvID = invID;
    FHP = {x, y, 0};
}

void TVEZOPlenkInterpol::SetMode(TMode mode)
{
    FMode = mode;
    SetValues();
}

// Single access to a point's values, so that the grid and the calculations see the same data. It
// gives the copy without the excluded dates once ApplyExcludeDates has made one, and the measured
// series otherwise or when the copy has no entry for the point.
const TWSO_Messreihe& TVEZOPlenkInterpol::UsedSeries(qsizetype point) const
{
    return FUseCalcValues && point < FCalcValues.Count() ? *FCalcValues.At(point) : *FMesswerte.At(point);
}

// Rebuilds the grid rows for the current mode and series and drops the former result, which no
// longer matches them. FYearList is rebuilt too: one year per point that has values, sorted, with
// duplicates kept.
void TVEZOPlenkInterpol::SetValues()
{
    using namespace TVEZOPlenkInterpolDetail;
    SetResult(std::nullopt);
    FResultLabel.clear();
    FResultFailed = false;
    FYear.clear();
    FYearList.clear();
    for (qsizetype i = 0; i < qsizetype(FPoints.size()); ++i) {
        const TPoint& point = FPoints[i];
        const TWSO_Messreihe& series = UsedSeries(i);
        TRow& row = FRows[i];
        // The row is reset to clear old period values, but the check mark is the user's choice and
        // has to survive a change of mode.
        const bool checked = row.Checked;
        row = TRow();
        row.Checked = checked;
        row.Name = point.InvHyas + u'/' + point.LongName;
        if (!point.InvName.isEmpty())
            row.Name += u'/' + point.InvName;
        row.Count = QString::number(series.Count());
        // A point without values keeps its name and the count 0, while its other cells stay empty
        // and it adds no year.
        if (series.Count() == 0)
            continue;
        double first = 0, last = 0, firstDate = 0, lastDate = 0;
        // Both limits 0 stand for no limit on the period, here and in the other calls of this
        // kind.
        series.GetFirstLast(first, last, 0, 0, firstDate, lastDate);
        row.Start = Ext_DateToStrDMY(firstDate);
        row.End = Ext_DateToStrDMY(lastDate);
        double yearDate = 0;
        if (FMode == ModeHGW) {
            // This mode shows the highest value and the day it was reached; its year, not that of
            // the newest value, goes into the year list.
            double minimum = 0, maximum = 0, minimumDate = 0, maximumDate = 0;
            series.GetMinMax(minimum, maximum, 0, 0, minimumDate, maximumDate);
            row.Date = Ext_DateToStrDMY(maximumDate);
            row.Value = Decimals2(maximum);
            yearDate = maximumDate;
        } else {
            double newest = 0, newestDate = 0;
            series.GetMaxValue(newest, newestDate);
            yearDate = newestDate;
            if (FMode == ModeAGW) {
                row.Date = Ext_DateToStrDMY(newestDate);
                row.Value = Decimals2(newest);
            } else if (const std::optional<double> mean = series.GetZeMHGW()) {
                row.Value = Decimals2(*mean);
            }
        }
        FYearList.push_back(YearOf(yearDate));
    }
    std::sort(FYearList.begin(), FYearList.end());
}

// Height of one point in the current mode over its whole series, without any period. An empty
// series has no value of its own to give: the mean falls back to 0, and the other modes start from
// 0 as well.
double TVEZOPlenkInterpol::PointZ(qsizetype point) const
{
    const TWSO_Messreihe& series = UsedSeries(point);
    if (FMode == ModeZeMHGW)
        return series.GetZeMHGW().value_or(0);
    if (FMode == ModeAGW) {
        double value = 0, date = 0;
        series.GetMaxValue(value, date);
        return value;
    }
    double minimum = 0, maximum = 0, minimumDate = 0, maximumDate = 0;
    series.GetMinMax(minimum, maximum, 0, 0, minimumDate, maximumDate);
    return maximum;
}

std::vector<qsizetype> TVEZOPlenkInterpol::CheckedRows() const
{
    std::vector<qsizetype> rows;
    for (qsizetype i = 0; i < qsizetype(FRows.size()); ++i)
        if (FRows[i].Checked)
            rows.push_back(i);
    return rows;
}

// Switches all later reading to copies of the measured series without the excluded dates. The
// originals stay untouched, so a second call with other dates starts again from the full data.
void TVEZOPlenkInterpol::ApplyExcludeDates()
{
    FCalcValues.Delete();
    FMesswerte.GetCopyAndExcludeDays(FCalcValues, FExcludeDates);
    FUseCalcValues = true;
    SetValues();
}

// Picks one value per row inside the period: the last one for ModeAGW, otherwise the highest. It
// also writes the period cells of the grid, so each call overwrites what an earlier trial showed.
// It returns true only if every row had a value; z and dates always have one entry per row.
bool TVEZOPlenkInterpol::ValuesInPeriod(const std::vector<qsizetype>& rows, double start, double end,
                                        std::vector<double>& z, std::vector<double>& dates)
{
    using namespace TVEZOPlenkInterpolDetail;
    bool valid = true;
    z.assign(rows.size(), 0);
    dates.assign(rows.size(), 0);
    // The loop does not stop at the first miss, so that each row's cells are refreshed and
    // CalculateCurrent can use the dates that were found.
    for (size_t i = 0; i < rows.size() && i < 3; ++i) {
        const TWSO_Messreihe& series = UsedSeries(rows[i]);
        TRow& row = FRows[rows[i]];
        double value = 0, date = 0, other = 0, otherDate = 0;
        const bool found = FMode == ModeAGW ? series.GetFirstLast(other, value, start, end, otherDate, date)
                                            : series.GetMinMax(other, value, start, end, otherDate, date);
        row.PeriodDate = found ? Ext_DateToStrDMY(date) : QString();
        row.PeriodValue = found ? Decimals2(value) : QString();
        z[i] = value;
        dates[i] = date;
        valid = valid && found;
    }
    return valid;
}

// Calculates the height at FHP from one to three points; the list must not be empty. One point
// passes its height on, two are interpolated along their segment, three span a plane. It throws if
// two points coincide in plan. FExtrapolated is set for the latest call only, so callers must
// store the result before calculating again.
double TVEZOPlenkInterpol::CalculateWithPoints(const std::vector<TSpacePoint>& points)
{
    using namespace TVEZOPlenkInterpolDetail;
    FExtrapolated = false;
    // Coinciding points define no line or triangle, so they are refused before any interpolation.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            if (SameInPlan(points[i], points[j]))
                throw EBorlexError::CreateRes(TextNoIntersection);
    if (points.size() == 1)
        return points[0].Z;
    const TSpacePoint& p1 = points[0];
    const TSpacePoint& p2 = points[1];
    if (points.size() == 2) {
        TSpacePoint foot;
        // FHP is projected at a right angle onto the segment. With (0, 0, 10), (10, 0, 20) and FHP
        // at (4, 3), the foot is (4, 0) and the height 14. A foot beyond either end is an error,
        // not an extrapolation.
        if (!PerpendicularFootOnSegment(foot.X, foot.Y, p1.X, p1.Y, p2.X, p2.Y, FHP.X, FHP.Y))
            throw EBorlexError::CreateRes(TextNoIntersection);
        Ext_InterpolateZOnLine(p1, p2, foot);
        return foot.Z;
    }
    const TSpacePoint& p3 = points[2];
    TSpacePoint s;
    // The line from the third point through FHP is cut with the line through the first two. With
    // (0, 0, 10), (10, 0, 20), (0, 10, 30) and FHP at (2, 2), s lies at (2.5, 0) with height 12.5.
    Ext_IntersectSpaceLines(p1, p2, p3, FHP, s);
    Ext_InterpolateZOnLine(p1, p2, s);
    TSpacePoint hp = FHP;
    hp.Z = p3.Z;
    // The second interpolation runs from the third point to s. In the example FHP lies at 0.8 of
    // the way from 30 down to 12.5, which gives 16.
    Ext_InterpolateZOnLine(p3, s, hp);
    // Outside the triangle the height is still returned, but marked as extrapolated.
    FExtrapolated = !Ext_PointInTriangle({p1.X, p1.Y}, {p2.X, p2.Y}, {p3.X, p3.Y}, {FHP.X, FHP.Y});
    return hp.Z;
}

// Stores the result rounded to two decimals, or none. Storing a value leaves FExtrapolated as
// CalculateWithPoints has just set it; clearing the result clears the flag too.
void TVEZOPlenkInterpol::SetResult(const std::optional<double>& value)
{
    FResult = value ? std::optional<double>(TVEZOPlenkInterpolDetail::Round2(*value)) : std::nullopt;
    if (!value)
        FExtrapolated = false;
}

// Shows the failure text in place of a result. It touches neither the period cells nor the period
// text, so callers clear the cells themselves where trials have filled them.
void TVEZOPlenkInterpol::Fail()
{
    SetResult(std::nullopt);
    FResultLabel = LocalizedString(TVEZOPlenkInterpolDetail::TextNotCalculated);
    FResultFailed = true;
}

// Calculates from the values inside a given period. Wrong input is refused before anything
// changes. A point without a value in the period is no refusal: the result is emptied and the grid
// shows which rows did have one.
TVEZOPlenkInterpol::TRefusal TVEZOPlenkInterpol::CalculatePeriod(double start, double end)
{
    using namespace TVEZOPlenkInterpolDetail;
    // A date of 0 stands for a date not entered.
    if (start == 0)
        return RefusedNoStart;
    if (end == 0)
        return RefusedNoEnd;
    if (end < start)
        return RefusedEndBeforeStart;
    const std::vector<qsizetype> rows = CheckedRows();
    // CalculateWithPoints needs at least one point and handles three at most.
    if (rows.empty() || rows.size() > 3)
        return RefusedRowCount;
    FResultFailed = false;
    std::vector<double> z, dates;
    if (!ValuesInPeriod(rows, start, end, z, dates)) {
        SetResult(std::nullopt);
        return RefusedNone;
    }
    std::vector<TSpacePoint> points;
    for (size_t i = 0; i < rows.size(); ++i)
        points.push_back({FPoints[rows[i]].X, FPoints[rows[i]].Y, z[i]});
    // CalculateWithPoints can throw, so the old result is removed first and cannot remain beside
    // the new period cells.
    SetResult(std::nullopt);
    SetResult(CalculateWithPoints(points));
    FPeriodStart = start;
    FPeriodEnd = end;
    // With one point the height is a measured one and has a day of its own; with several, only the
    // period can be named.
    if (rows.size() == 1) {
        FResultLabel = LocalizedString(TextHighestLevel) + AtText(dates[0]);
        FYear = Ext_DateToStrDMY(dates[0]);
    } else {
        FResultLabel = LocalizedString(TextHighestLevel) + BetweenText(start, end);
        FYear = Ext_DateToStrDMY(start) + u" - "_s + Ext_DateToStrDMY(end);
    }
    return RefusedNone;
}

// Finds the 365-day period with the highest result. Each checked point proposes the period centred
// on its own maximum, all points are evaluated in it, and the largest valid result wins.
TVEZOPlenkInterpol::TRefusal TVEZOPlenkInterpol::CalculateYearly()
{
    using namespace TVEZOPlenkInterpolDetail;
    const std::vector<qsizetype> rows = CheckedRows();
    if (rows.empty() || rows.size() > 3)
        return RefusedRowCount;
    std::vector<TYearCandidate> candidates;
    for (qsizetype row : rows) {
        TYearCandidate candidate;
        double minimum = 0, maximum = 0, minimumDate = 0, maximumDate = 0;
        if (UsedSeries(row).GetMinMax(minimum, maximum, 0, 0, minimumDate, maximumDate)) {
            // The period reaches 182.5 days to either side: a maximum at noon on day 1000 (1000.5)
            // gives 818 to 1183.
            candidate.Start = maximumDate - HalfYearDays;
            candidate.End = maximumDate + HalfYearDays;
            // Every checked point needs a value in the period, otherwise the trial is dropped,
            // since heights from different periods are not combined.
            if (ValuesInPeriod(rows, candidate.Start, candidate.End, candidate.Z, candidate.Dates)) {
                std::vector<TSpacePoint> points;
                for (size_t i = 0; i < rows.size(); ++i)
                    points.push_back({FPoints[rows[i]].X, FPoints[rows[i]].Y, candidate.Z[i]});
                candidate.Result = CalculateWithPoints(points);
                candidate.Valid = true;
            }
        }
        candidates.push_back(std::move(candidate));
    }
    // The largest result; an equal later one does not replace an earlier.
    const TYearCandidate* chosen = nullptr;
    for (const TYearCandidate& candidate : candidates)
        if (candidate.Valid && (!chosen || candidate.Result > chosen->Result))
            chosen = &candidate;
    if (!chosen) {
        // Failed trials may have left values of single rows in the grid.
        for (qsizetype row : rows)
            FRows[row].PeriodDate = FRows[row].PeriodValue = QString();
        Fail();
        return RefusedNone;
    }
    // The chosen candidate's values into the grid, and again its extrapolation.
    std::vector<double> z, dates;
    // The trials overwrote the period cells and FExtrapolated in turn, so the winner is run once
    // more; otherwise both could belong to the last trial.
    ValuesInPeriod(rows, chosen->Start, chosen->End, z, dates);
    std::vector<TSpacePoint> points;
    for (size_t i = 0; i < rows.size(); ++i)
        points.push_back({FPoints[rows[i]].X, FPoints[rows[i]].Y, z[i]});
    SetResult(CalculateWithPoints(points));
    FResultFailed = false;
    FPeriodStart = chosen->Start;
    FPeriodEnd = chosen->End;
    FResultLabel = LocalizedString(TextHighestLevel) + BetweenText(chosen->Start, chosen->End);
    int startYear = 0, startMonth = 0, startDay = 0, endYear = 0, endMonth = 0, endDay = 0;
    YearMonthDay(chosen->Start, startYear, startMonth, startDay);
    YearMonthDay(chosen->End, endYear, endMonth, endDay);
    // A period from January to December of one year is named by the year alone: a maximum on 2
    // July 2020 at midnight gives "2020". One on 15 March 2021 gives "9/2020 - 9/2021".
    if (startYear == endYear && startMonth == 1 && endMonth == 12)
        FYear = QString::number(startYear);
    else
        FYear = u"%1/%2 - %3/%4"_s.arg(startMonth).arg(startYear).arg(endMonth).arg(endYear);
    return RefusedNone;
}

// Calculates from recent values whose dates lie close together. One point uses its newest value,
// or the last in the given period; two or three are searched backwards in time for a window in
// which all have a value. The given period has no effect on that search.
TVEZOPlenkInterpol::TRefusal TVEZOPlenkInterpol::CalculateCurrent(double start, double end)
{
    using namespace TVEZOPlenkInterpolDetail;
    const std::vector<qsizetype> rows = CheckedRows();
    if (rows.empty() || rows.size() > 3)
        return RefusedRowCount;
    // Read once, so that all age checks of this run refer to the same moment.
    const double now = Now();
    std::vector<double> newest;
    for (qsizetype row : rows) {
        double value = 0, date = 0;
        // A point without values ends the calculation here, so the code below can rely on every
        // series having a newest value.
        if (UsedSeries(row).Count() == 0) {
            Fail();
            return RefusedNone;
        }
        UsedSeries(row).GetMaxValue(value, date);
        newest.push_back(date);
    }
    std::vector<double> z, dates;
    bool found = false;
    if (rows.size() == 1) {
        const TWSO_Messreihe& series = UsedSeries(rows[0]);
        double first = 0, firstDate = 0, value = 0, date = 0;
        // The given period counts only if both ends are set; with either one 0 the newest value is
        // taken.
        if (start != 0 && end != 0)
            found = series.GetFirstLast(first, value, start, end, firstDate, date);
        else
            found = (series.GetMaxValue(value, date), true);
        // Even a value from the chosen period must be at most 365 days old.
        found = found && now - date <= YearDays;
        FRows[rows[0]].PeriodDate = found ? Ext_DateToStrDMY(date) : QString();
        FRows[rows[0]].PeriodValue = found ? Decimals2(value) : QString();
        z = {value};
        dates = {date};
    } else if (now - *std::min_element(newest.begin(), newest.end()) <= YearDays) {
        // The search starts at the second checked point's newest date when there are two, and at
        // the latest date of all when there are three. Newest dates 1000 and 990 for two points
        // start it at 990 with the window 960 to 990.
        double d = rows.size() == 2 ? newest[1] : *std::max_element(newest.begin(), newest.end());
        double periodStart = d - 30;
        double periodEnd = d;
        // D falls on every pass, because a found date is taken only if it is earlier and the
        // fallback subtracts 15. That guarantees the loop ends, at the latest when D is more than
        // 365 days old.
        while (d >= now - YearDays) {
            const bool all = ValuesInPeriod(rows, periodStart, periodEnd, z, dates);
            std::vector<double> foundDates;
            // The freshly written grid cell tells whether a row had a value; the entry in dates
            // alone does not show it.
            for (size_t i = 0; i < rows.size(); ++i)
                if (!FRows[rows[i]].PeriodDate.isEmpty())
                    foundDates.push_back(dates[i]);
            if (all) {
                const auto [low, high] = std::minmax_element(foundDates.begin(), foundDates.end());
                if (*high - *low <= MatchDays) {
                    found = true;
                    break;
                }
            }
            // Two points: the earlier found date when it lies in an earlier month; three: the most
            // recent found date before D on another day. Else 15 days back.
            int year = 0, month = 0, day = 0;
            YearMonthDay(d, year, month, day);
            std::optional<double> next;
            // With D on 10 February the first window begins on 11 January. If only a value of 20
            // January is found, D moves there and the next window runs from 5 January to 4
            // February.
            if (rows.size() == 2 && !foundDates.empty()) {
                const double earliest = *std::min_element(foundDates.begin(), foundDates.end());
                int y = 0, m = 0, dd = 0;
                YearMonthDay(earliest, y, m, dd);
                if (earliest < d && (y < year || m < month))
                    next = earliest;
            } else {
                for (double date : foundDates) {
                    int y = 0, m = 0, dd = 0;
                    YearMonthDay(date, y, m, dd);
                    if (date < d && (y != year || m != month || dd != day) && (!next || date > *next))
                        next = date;
                }
            }
            d = next ? *next : d - 15;
            // After the first pass the window lies around D instead of ending at it, so values
            // shortly after D are found too.
            periodStart = d - 15;
            periodEnd = d + 15;
        }
        // The last window tried may have filled some rows, and these must not stand beside the
        // failure text.
        if (!found)
            for (qsizetype row : rows)
                FRows[row].PeriodDate = FRows[row].PeriodValue = QString();
    }
    if (!found) {
        Fail();
        return RefusedNone;
    }
    std::vector<TSpacePoint> points;
    for (size_t i = 0; i < rows.size(); ++i)
        points.push_back({FPoints[rows[i]].X, FPoints[rows[i]].Y, z[i]});
    SetResult(CalculateWithPoints(points));
    FResultFailed = false;
    const auto [low, high] = std::minmax_element(dates.begin(), dates.end());
    if (rows.size() == 1) {
        FResultLabel = LocalizedString(TextCurrentLevel) + AtText(dates[0]);
        FYear = Ext_DateToStrDMY(dates[0]);
    } else {
        // The label names the dates of the values actually used, not the limits of the search
        // window.
        FResultLabel = LocalizedString(TextCurrentLevel) + BetweenText(*low, *high);
        FYear = Ext_DateToStrDMY(*low) + u" - "_s + Ext_DateToStrDMY(*high);
    }
    return RefusedNone;
}

// Calculates from each checked point's mean over its whole series. There is no period, so the
// label stays empty, and the period text plays no part in this mode's replacements.
TVEZOPlenkInterpol::TRefusal TVEZOPlenkInterpol::CalculateZeMHGW()
{
    const std::vector<qsizetype> rows = CheckedRows();
    if (rows.empty() || rows.size() > 3)
        return RefusedRowCount;
    std::vector<TSpacePoint> points;
    for (qsizetype row : rows) {
        const std::optional<double> mean = UsedSeries(row).GetZeMHGW();
        if (!mean) {
            // A point without values leaves the result empty.
            SetResult(std::nullopt);
            FResultFailed = false;
            return RefusedNone;
        }
        points.push_back({FPoints[row].X, FPoints[row].Y, *mean});
    }
    SetResult(CalculateWithPoints(points));
    FResultFailed = false;
    FResultLabel.clear();
    return RefusedNone;
}

// Builds the KEY=value texts for the polygon object, with the key names following the mode. In
// ModeHGW a result of 12.35 from points A1 and B2 gives "HGW=12.35", "HGW_ZEIT=" with the period
// text, and "HGW_MST=A1/B2". Without a result the list is empty.
QStringList TVEZOPlenkInterpol::Replacements() const
{
    if (!FResult)
        return {};
    QStringList names;
    // Takes the part of the row name before the first "/", which SetValues fills from InvHyas. The
    // rows checked now are listed, so a check mark changed after the calculation changes this
    // text.
    for (qsizetype row : CheckedRows())
        names.append(FRows[row].Name.section(u'/', 0, 0));
    const QString value = Ext_FloatToStrGeneralDot(*FResult);
    const QString points = names.join(u'/');
    switch (FMode) {
    case ModeHGW:
        return {u"HGW="_s + value, u"HGW_ZEIT="_s + FYear, u"HGW_MST="_s + points};
    case ModeAGW:
        return {u"AGW="_s + value, u"AGW_ZEIT="_s + FYear, u"AGW_MST="_s + points};
    case ModeZeMHGW:
        return {u"ZEMHGW="_s + value, u"ZEMHGW_MST="_s + points};
    }
    return {};
}

// Passes the replacements on to the polygon's object. It returns false, without touching the
// database, if the polygon ID cannot be split into project and number.
bool TVEZOPlenkInterpol::Save(TObjectDatabaseAccess& access) const
{
    QString projectID;
    int objectID = 0;
    if (!SplitSVObjectID(FPolygonInvID, projectID, objectID))
        return false;
    access.OBJECT_ReplaceObjectGeneralData(projectID, objectID, Replacements());
    return true;
}
