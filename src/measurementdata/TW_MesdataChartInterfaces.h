#pragma once

#include <QString>

#include <cstdint>

class TW_Borlex;
class TWClass_FieldDefs;
class TWClass_PreSelection;
class TWClass_Record;
class TWClass_Table;

// What the series builders of the measurement data ask of the chart elements, which the charts
// subsystem builds above this layer: each chart parameter object answers through one of these
// interfaces. Every member has a quiet default (no formula, no parameter, nothing done), so that an
// element implements only what it has.

// A chart parameter with a formula: the axis of an XY or circle chart, the angle of a circle chart.
class IMesdataChartAxis
{
public:
    IMesdataChartAxis() = default;
    virtual ~IMesdataChartAxis() = default;
    IMesdataChartAxis(const IMesdataChartAxis&) = delete;
    IMesdataChartAxis& operator=(const IMesdataChartAxis&) = delete;

    virtual QString Formula() const { return QString(); }
    // The x values are categories built from the records: x then comes from the distance formula.
    virtual bool RecordsBuildXCategories() const { return false; }
    virtual QString CategoriesLabel() const { return QString(); }
    virtual QString DistanceFormula() const { return QString(); }
};

// The legend texts of a series: each item's macro, expanded against the data into its text.
class IMesdataLegendMacros
{
public:
    IMesdataLegendMacros() = default;
    virtual ~IMesdataLegendMacros() = default;
    IMesdataLegendMacros(const IMesdataLegendMacros&) = delete;
    IMesdataLegendMacros& operator=(const IMesdataLegendMacros&) = delete;

    virtual qsizetype Count() const { return 0; }
    virtual QString Macro(qsizetype /*index*/) const { return QString(); }
    virtual QString LegendText(qsizetype /*index*/) const { return QString(); }
    virtual void SetLegendText(qsizetype /*index*/, const QString& /*text*/) {}
};

// A grain-size analysis as the grain series take it: read from the class XML of a sample's "G78"
// record, by the analysis class of the geotechnics above this layer.
class IMesdataGrainAnalysis
{
public:
    IMesdataGrainAnalysis() = default;
    virtual ~IMesdataGrainAnalysis() = default;
    IMesdataGrainAnalysis(const IMesdataGrainAnalysis&) = delete;
    IMesdataGrainAnalysis& operator=(const IMesdataGrainAnalysis&) = delete;

    // The curve areas and the curve settings of the analysis's chart setup; none without them.
    virtual const TW_Borlex* ChartCurveAreas() const { return nullptr; }
    virtual const TW_Borlex* ChartPolyCurve() const { return nullptr; }
    // Appends one record per curve point (field 0 the diameter, 1 the value, six decimals):
    // cumulative values with drawSum, else the analyses are recalculated and give single shares.
    virtual void GetMessVals(TWClass_Table* /*resultTable*/, bool /*drawSum*/) {}
    // The parameters of the curve into every legend text (with the chart setup's settings).
    virtual void CalculateCalcsLegendMacros(IMesdataLegendMacros& /*legend*/) {}
    // The analysis's own values into every legend text.
    virtual void CalculateLegendMacros(IMesdataLegendMacros& /*legend*/) {}
};

// A Schoeller chart: one formula per parameter axis, their values on the current row, and the
// protocol of the formulas that failed.
class IMesdataSchoellerChart
{
public:
    IMesdataSchoellerChart() = default;
    virtual ~IMesdataSchoellerChart() = default;
    IMesdataSchoellerChart(const IMesdataSchoellerChart&) = delete;
    IMesdataSchoellerChart& operator=(const IMesdataSchoellerChart&) = delete;

    virtual qsizetype ParamCount() const { return 0; }
    virtual QString ParamFormula(qsizetype /*index*/) const { return QString(); }
    virtual void SetParamRuntimeValue(qsizetype /*index*/, double /*value*/) {}
    // The first parameter lies on axis 0 (else on axis 1).
    virtual bool StartOnAxis() const { return false; }
    virtual void ClearProtokoll() {}
    virtual void AppendProtokoll(const QString& /*text*/) {}
};

// A Stiff chart: its data source, its time range, its parameter lists (of which the first two
// formulas each take a value) and its result tables.
class IMesdataStiffChart
{
public:
    IMesdataStiffChart() = default;
    virtual ~IMesdataStiffChart() = default;
    IMesdataStiffChart(const IMesdataStiffChart&) = delete;
    IMesdataStiffChart& operator=(const IMesdataStiffChart&) = delete;

    // The INVID type of the data source.
    virtual uint16_t DataSourceType() const { return 0; }
    virtual const TWClass_PreSelection* PreSelection() const { return nullptr; }
    virtual QString TableSelection() const { return QString(); }
    // The first and last time stamp of the rows (TimeRangeStart, TimeRangeEnd).
    virtual void SetTimeRange(double /*start*/, double /*end*/) {}
    // The final start and end the time axis makes of that range; false when there is none.
    virtual bool FinalStartEnd(double& /*start*/, double& /*end*/) const { return false; }
    // The last row of the range is drawn (else the first).
    virtual bool UseLastRecord() const { return false; }
    virtual qsizetype ParamListCount() const { return 0; }
    virtual qsizetype ListParamCount(qsizetype /*list*/) const { return 0; }
    virtual QString ListParamFormula(qsizetype /*list*/, qsizetype /*param*/) const { return QString(); }
    virtual void SetListParamValue(qsizetype /*list*/, qsizetype /*param*/, double /*value*/) {}
    virtual void ClearProtokoll() {}
    virtual void AppendProtokoll(const QString& /*text*/) {}
    virtual void PrepareResultTable() {}
    virtual void ClearResultTable() {}
};

// The parameters of single-value charts: they take their values from a row and attach their
// results to a result row, unless they take the whole source table at once.
class IMesdataSingleChartParams
{
public:
    IMesdataSingleChartParams() = default;
    virtual ~IMesdataSingleChartParams() = default;
    IMesdataSingleChartParams(const IMesdataSingleChartParams&) = delete;
    IMesdataSingleChartParams& operator=(const IMesdataSingleChartParams&) = delete;

    // True when the parameters filled the result from the whole source themselves.
    virtual bool PrepareStatisticTable(const TWClass_Table& /*source*/, TWClass_Table& /*result*/)
    {
        return false;
    }
    virtual void SetValuesFromRecord(const TWClass_Record& /*record*/, const TWClass_FieldDefs& /*fields*/) {}
    virtual void AttachResultsToRecord(TWClass_Record& /*record*/) {}
};

enum class TMesdataDiagramKind : uint8_t
{
    Piper,
    Durov,
    Genese,
};

// The points of one analysis in an ion diagram: the cation and anion triangles, the diamond
// (Piper), and the single point of a genesis diagram.
struct TMesdataDiagramPoint
{
    double CationX = 0.0;
    double CationY = 0.0;
    double AnionX = 0.0;
    double AnionY = 0.0;
    double DiamondX = 0.0;
    double DiamondY = 0.0;
    double X = 0.0;
    double Y = 0.0;
};

// The ion-diagram calculation of the charts: the diagram parameters of a series (an object of the
// charts, taken as it is) take their values from the analysis row, note the protocol header and
// calculate the diagram. The charts install it at start-up; until then the quiet default answers
// "not feasible" for every row, so that no point is invented.
class IMesdataDiagramCalculator
{
public:
    IMesdataDiagramCalculator() = default;
    virtual ~IMesdataDiagramCalculator() = default;
    IMesdataDiagramCalculator(const IMesdataDiagramCalculator&) = delete;
    IMesdataDiagramCalculator& operator=(const IMesdataDiagramCalculator&) = delete;

    // False when the diagram cannot be calculated for the row. Default: false.
    virtual bool Calculate(TW_Borlex* diagramParams, TMesdataDiagramKind kind, const TWClass_Record& record,
                           const TWClass_FieldDefs& fields, const QString& protocolHeader,
                           TMesdataDiagramPoint& point) const;

    // The installed calculation; the quiet default until one is installed.
    static const IMesdataDiagramCalculator& Current();
    // Not owned; none restores the default. Returns the one it replaces (none for the default).
    static const IMesdataDiagramCalculator* Install(const IMesdataDiagramCalculator* hook);
};
