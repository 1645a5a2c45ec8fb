#pragma once

#include "foundation/util/TW_Geometry.h"
#include "gis/tools/agency/TExcludeDates.h"
#include "gis/tools/agency/TWSO_Messwerte.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TObjectDatabaseAccess;
class TPJO_Database;
class TWClass_VEZO_Map;

// The groundwater level at a plot, without widgets: the series of one to three chosen measuring
// points, the values the grid shows per mode, the level interpolated at the plot's centroid and
// the general data written into the plot's object. The window of the map shows and drives it.
class TVEZOPlenkInterpol
{
public:
    enum TMode
    {
        // The highest level in a period.
        ModeHGW = 0,
        // The current level from the latest measurements.
        ModeAGW = 1,
        // The expected mean highest level: the mean of the yearly maxima.
        ModeZeMHGW = 2,
    };

    // One measuring point with its position and names.
    struct TPoint
    {
        QString InvID;
        double X = 0;
        double Y = 0;
        QString InvHyas;
        QString LongName;
        QString InvName;
    };

    // One row of the grid: the texts of its columns and its check box.
    struct TRow
    {
        QString Name;
        QString Date;
        QString Value;
        QString PeriodDate;
        QString PeriodValue;
        QString Start;
        QString End;
        QString Count;
        bool Checked = false;
    };

    // What a calculation that is not possible tells the user.
    enum TRefusal
    {
        RefusedNone,
        // Not one to three rows checked.
        RefusedRowCount,
        RefusedNoStart,
        RefusedNoEnd,
        RefusedEndBeforeStart,
    };

    TVEZOPlenkInterpol();
    ~TVEZOPlenkInterpol();

    // The point and its series (newest first) read by bound selects: the levels of
    // "BORLEX_MES_WSTTAB01", the names of "BORLEX_LOC_S3ASBFI" and the long name of the registry.
    static void ReadPoint(TPJO_Database& database, TPoint& point, TWSO_Messreihe& series);

    // The object-query layers of the map that hold polygons: the information layers.
    static QStringList InformationLayerNames(const TWClass_VEZO_Map& map);
    // The stored information layer when it is one of the names, else "Auskünfte" when present,
    // else none (per user: "ChildWindows\PlenkInterpol", value "AuskunftLayer").
    static QString StoredInformationLayer(const QStringList& names);
    static void StoreInformationLayer(const QString& name);
    // The map's selection: each selected object id with the first point of the object-query
    // layers of points whose object-id field holds it (its series and names read when a database
    // is given), and the plot when the information layer has exactly one selected shape, a
    // polygon. An information layer of another name raises 8181.
    void TakeMapSelection(const TWClass_VEZO_Map& map, const QString& informationLayer,
                          TPJO_Database* database);
    // "ID: " and the value of the plot's first field; empty without a plot.
    const QString& PolygonKennung() const { return FPolygonKennung; }

    // Replaces the points; the series are taken over. The rows are made anew, unchecked.
    void SetPoints(std::vector<TPoint> points, std::vector<std::unique_ptr<TWSO_Messreihe>> series);
    // The polygon of the plot: its object id and centroid; an empty id for none.
    void SetPolygon(const QString& invID, double x, double y);
    const QString& PolygonInvID() const { return FPolygonInvID; }
    const TSpacePoint& Centroid() const { return FHP; }

    TMode Mode() const { return FMode; }
    // The rows keep their check boxes.
    void SetMode(TMode mode);
    std::vector<TRow>& Rows() { return FRows; }
    const std::vector<TRow>& Rows() const { return FRows; }
    const std::vector<TPoint>& Points() const { return FPoints; }
    const TWSO_Messwerte& Series() const { return FMesswerte; }
    // Sorted years (duplicates kept) of each point's highest value (mode 2: newest value).
    const std::vector<int>& YearList() const { return FYearList; }
    TExcludeDates& ExcludeDates() { return FExcludeDates; }
    // Copies every series without the excluded dates and recomputes each mean of yearly maxima.
    void ApplyExcludeDates();

    // Mode 0 for the period; RefusedNone when calculated (the result may still be missing).
    TRefusal CalculatePeriod(double start, double end);
    // Mode 0 year by year around each checked point's highest value.
    TRefusal CalculateYearly();
    // Mode 1: a common recent period; start and end are the hidden period edits of one point.
    TRefusal CalculateCurrent(double start = 0, double end = 0);
    // Mode 2: the points' means of yearly maxima.
    TRefusal CalculateZeMHGW();

    // The result rounded to the two decimals shown; none when it could not be calculated.
    const std::optional<double>& Result() const { return FResult; }
    bool Extrapolated() const { return FExtrapolated; }
    // The result label and whether it tells of a failure (shown in red).
    const QString& ResultLabel() const { return FResultLabel; }
    bool ResultFailed() const { return FResultFailed; }
    // The period written with the result.
    const QString& Year() const { return FYear; }
    // The period a year-wise calculation chose.
    double PeriodStart() const { return FPeriodStart; }
    double PeriodEnd() const { return FPeriodEnd; }
    // OK is offered: a result and a polygon.
    bool CanSave() const { return FResult.has_value() && !FPolygonInvID.isEmpty(); }
    // The general-data lines of the mode.
    QStringList Replacements() const;
    // Writes the replacements into the plot's object in one save; false when its id carries no
    // location number (nothing written).
    bool Save(TObjectDatabaseAccess& access) const;

    // Today; tests set their own.
    std::function<double()> Now;

private:
    struct TYearCandidate;
    void SetValues();
    double PointZ(qsizetype point) const;
    std::vector<qsizetype> CheckedRows() const;
    // The checked rows' values within the period into their period cells; true when each has one.
    bool ValuesInPeriod(const std::vector<qsizetype>& rows, double start, double end, std::vector<double>& z,
                        std::vector<double>& dates);
    // The level at the centroid from the points; raises 6082.
    double CalculateWithPoints(const std::vector<TSpacePoint>& points);
    void SetResult(const std::optional<double>& value);
    void Fail();
    const TWSO_Messreihe& UsedSeries(qsizetype point) const;

    TMode FMode = ModeHGW;
    std::vector<TPoint> FPoints;
    TWSO_Messwerte FMesswerte;
    TWSO_Messwerte FCalcValues;
    bool FUseCalcValues = false;
    TExcludeDates FExcludeDates;
    std::vector<TRow> FRows;
    std::vector<int> FYearList;
    QString FPolygonInvID;
    QString FPolygonKennung;
    TSpacePoint FHP;
    std::optional<double> FResult;
    bool FExtrapolated = false;
    QString FResultLabel;
    bool FResultFailed = false;
    QString FYear;
    double FPeriodStart = 0;
    double FPeriodEnd = 0;
};
