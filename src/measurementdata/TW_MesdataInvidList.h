#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataInvidListTypes.h"
#include "querymodel/TW_WQTypes.h"
#include "schema/tables/TSVO_InterpretationType.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class IMesdataChartAxis;
class IMesdataLegendMacros;
class IMesdataListComparison;
class IMesdataReportCells;
class IMesdataReportColumn;
class IMesdataReportStatistic;
class IMesdataReportYearStatistic;
class IMesdataSchoellerChart;
class IMesdataSingleChartParams;
class IMesdataStiffChart;
class TIDO_Linker;
class TIDO_SortedINVIDList;
class TWClass_BorlexObject;
class TWClass_MeasurementDataType;
class TWClass_MeasurementDescription;
class TWClass_MesdataData;
class TWClass_PreSelection;
class TWClass_Record;
class TWClass_Table;
class TWClass_WQSingleQuery;
enum class TMesdataDiagramKind : uint8_t;

// Where the rows of a chart series come from, and what the series expands its texts with: the
// location object of the chart frame (may be none), an object query whose result replaces the
// measurement data (none for measurement data) with the frame object it is read for, the INVIDs
// and data types of the summary table, the pre-selection and selection text applied to the rows,
// the label macro of the points and the legend macros of the series.
struct TMesdataSeriesSource
{
    TWClass_BorlexObject* BorlexObject = nullptr;
    const TWClass_WQSingleQuery* SourceSingleQuery = nullptr;
    TWQResultObjectType ActFrameObjectType = tmofot_location;
    QString ActFrameObjectID;
    uint16_t INVIDType = 0;
    QStringList INVIDList;
    QStringList DATTYPESList;
    const TWClass_PreSelection* PreSelection = nullptr;
    QString TableSelectionString;
    QString TextMacro;
    IMesdataLegendMacros* LegendMacros = nullptr;
};

// The measurement data of a list of INVIDs (locations, samples, well filters) for one consumer (a
// graphic group, a report, the database side): one set of loaded data types per INVID, loaded once
// per data type through the database layer, and a private copy of the database's measurement
// description prepared for the consumer's unit system. The charts, time lines, reports and logs
// build their rows from it: summary tables that join the records of several data types, chart
// series, time lines and year statistics, limit comparisons and statistics, log curves and
// measurement text macros. Nothing of it is stored.
//
// Records are fetched only through the database layer, one request per project, data type and
// batch of INVIDs not loaded yet, the INVIDs bound. Selection texts are evaluated in memory and
// never become SQL. The builders never raise for bad data: a value that is no number or a formula
// that cannot be calculated leaves its point or cell out.
class TWClass_MesdataInvidList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesdataInvidList)

    TWClass_MesdataInvidList();
    ~TWClass_MesdataInvidList() override;

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The entries are replaced by copies of the source's; the measurement description is not copied.
    void AssignRuntime(const TW_Borlex* source) override;

    const TIDO_SortedINVIDList& Invids() const { return *FInvids; }
    // Empty until InitalizeMeasurementDescription.
    TWClass_MeasurementDescription* MesDescription() const { return FMesDescription.get(); }

    // --- Loading ---
    // Replaces the copy of the measurement description and prepares its data types for drawing in
    // the unit system.
    void InitalizeMeasurementDescription(const TWClass_MeasurementDescription& measurementDescription,
                                         const QString& unitSystem);
    // Loads the data types (descriptors) for the INVIDs from the registered database of the name,
    // skipping what is loaded already: the INVIDs are grouped by project (their first six
    // characters) and each group is loaded with one request per data type. An unknown database
    // name loads nothing, an unknown descriptor is skipped, an INVID too short to name a project
    // is left out. A batch counts as loaded only after its load succeeded: a cancelled or failed
    // batch stays unloaded and is fetched again by the next load. False when the user cancelled
    // (what was loaded before stays); database errors pass on.
    bool LoadDataGraphic(const QString& databaseName, const QStringList& invidList, const QString& unitSystem,
                         TInvIDList_LoadOptions loadOptions, const QStringList& datTypList);
    bool LoadDataGraphic(const QString& databaseName, const QString& invid, const QString& unitSystem,
                         TInvIDList_LoadOptions loadOptions, const QStringList& datTypList);
    bool LoadDataGraphic(const QString& databaseName, const QString& invid, const QString& unitSystem,
                         TInvIDList_LoadOptions loadOptions, const QString& datTyp);
    // The entry of the INVID, ignoring case; none.
    TWClass_MesdataData* GetInvidMesdataData(const QString& invid) const;
    // The entry of the INVID, made (without loaded data types) when there is none.
    TWClass_MesdataData& NeedInvidMesdataData(const QString& invid);
    // Frees every entry: the next load fetches everything again.
    void UnloadData();

    // --- Summary tables ---
    // Fills the result (records and structure replaced) with the joined rows of the data types for
    // the INVIDs: records of samples are linked by sample name, of locations and filters by sample
    // date, records along a sample by their depth offset; complex data types as master and detail
    // rows; data types that describe a state or targets attached to every row; the data of the
    // object table that carries the INVID appended. An INVID type other than 1, 8 or 9 gives a
    // table without fields.
    void MakeSummaryTable(TWClass_BorlexObject* borlexObject, uint16_t invidType,
                          const QString& datasourceDesc, TWClass_Table& resultTable,
                          TSVO_InterpretationTypes options, const QString& tableSelectionString,
                          const TWClass_PreSelection* preSelection, const QStringList& datTypesList,
                          const QStringList& invidList);
    // Deletes the rows whose depth the object's depth selection refuses; nothing without depth
    // field, object or depth selection.
    void CheckDepthSelection(qsizetype depthToField, const TWClass_PreSelection* preSelection,
                             TWClass_Table& resultTable, const TWClass_BorlexObject* borlexObject) const;
    // Appends the fields of the object table(s) of the INVID type to the table's fields.
    void AppendObjectFieldDefs(const TWClass_BorlexObject* borlexObject, uint16_t invidType,
                               TWClass_Table& table) const;

    // --- Chart series: one row per point, numbers as fixed-point texts with 6 decimals ---
    // 0 x, 1 y, 2 label from the three edge formulas.
    void MakeTriangleSerie(const TMesdataSeriesSource& source, const QString& leftEdge,
                           const QString& upperEdge, const QString& rightEdge, TWClass_Table& resultTable);
    // 0 x, 1 y, 2 label, 6 sort value, 7 category label; data-sequence charts also 3 depth, 4 x,
    // 5 y. False when the user cancelled (the points made so far stay, unsorted).
    bool MakeXYSerie(const TMesdataSeriesSource& source, const IMesdataChartAxis* xAxis,
                     const IMesdataChartAxis* yAxis, const QString& xFormula, const QString& yFormula,
                     const QString& sortField, bool isDataSeqXYChart, bool isDynamicMeasurementDataXYChart,
                     const QString& unitSystem, TWClass_Table& resultTable);
    // 0 value, 1 angle, 2 label, 3 value, 4 angle, 5 sort value. False when the user cancelled.
    bool MakeCircleSerie(const TMesdataSeriesSource& source, const IMesdataChartAxis& xAxis,
                         const IMesdataChartAxis& angleParam, const QString& sortField,
                         TWClass_Table& resultTable);
    // Per parameter i: column 2i its axis position, 2i+1 its value; a row with a failing formula
    // gives no point and a protocol line. False when the user cancelled.
    bool MakeSchoellerSerie(const TMesdataSeriesSource& source, IMesdataSchoellerChart& schoellerChart,
                            TWClass_Table& resultTable);
    // The values of the chart's parameters on the row of its time range (no result table). The
    // INVID type, pre-selection and selection of the source are the chart's own.
    void MakeStiffChart(const TMesdataSeriesSource& source, IMesdataStiffChart& stiffChart);
    // A grain-size curve: the points of the analysis stored in "GRZRESULT" of the sample's "G78"
    // record (0 diameter, 1 value, six decimals; cumulative with drawSum), its chart setup's curve
    // areas and curve settings copied into curveAreas and polyCurve, and every legend text made
    // from its macro: the sample's data, the curve's parameters, the analysis's values, then the
    // object's general data. Nothing without the object, its sample of the INVID or an analysis.
    void MakeGrainSerie(TWClass_BorlexObject* borlexObject, const QString& databaseName, const QString& invid,
                        const QString& textMacro, IMesdataLegendMacros* legendMacros, TWClass_Table& resultTable,
                        TW_Borlex* curveAreas, TW_Borlex* polyCurve, bool drawSum);
    // The grain-size analysis read from the class XML of the field of the INVID's first loaded
    // "G78" record, owned by the caller; none when there is no text or it is no analysis. The
    // analysis class (698) is above this layer: the object answers as IMesdataGrainAnalysis.
    std::unique_ptr<TW_Borlex> GetGrainMain(const QString& invid, qsizetype g78GRZResultIndex) const;

    // The points of the ion diagrams, through the installed diagram calculation.
    void MakePiperSerie(const TMesdataSeriesSource& source, TW_Borlex* piper, TWClass_Table& resultTable);
    void MakeDurovSerie(const TMesdataSeriesSource& source, TW_Borlex* durov, TWClass_Table& resultTable);
    void MakeGeneseSerie(const TMesdataSeriesSource& source, TW_Borlex* genese, TWClass_Table& resultTable);
    // A result row per source row, as the parameters attach their results.
    void CalculateSingleChartsValues(const TMesdataSeriesSource& source, IMesdataSingleChartParams& params,
                                     TWClass_Table& resultTable);

    // --- Time lines and year statistics ---
    // An empty table of time-line points with the columns CalcDataTimeLine fills: 0 time stamp,
    // 1 value, 2 label, 3 and 4 free (a chart keeps its line-break flag in 4), 5 sample id.
    static std::unique_ptr<TWClass_Table> CreateTimeLinePointTable();
    // Appends the (time, value) points of one INVID: 0 time stamp, 1 value (8 decimals), 2 label,
    // 5 sample id.
    void CalcDataTimeLine(TWClass_BorlexObject* borlexObject, const TWClass_WQSingleQuery* sourceSingleQuery,
                          TWQResultObjectType actFrameObjectType, uint16_t invidType, const QString& invid,
                          const QStringList& datTypesList, const TWClass_PreSelection* preSelection,
                          bool useSerieTimeRange, double serieTimeStart, double serieTimeEnd,
                          const QString& formel, const QString& textMacro, IMesdataLegendMacros* legendMacros,
                          IMesdataLegendMacros* specialMacros, TWClass_Table& resultTable,
                          TTimeLineCalculationOptions timeLineCalculationOptions);
    // One row per year (0 year, 1-12 monthly means from the start month, 13 and 14 half-year
    // means, 15 mean, 16 minimum, 17 its date, 18 maximum, 19 its date, 20 median), then a closing
    // row over all years captioned "first - last".
    void CalcYearStatistic(uint16_t invidType, const QStringList& invidList, const QStringList& datTypesList,
                           const TWClass_PreSelection* preSelection,
                           const IMesdataReportYearStatistic& repYearStat, TWClass_Table& resultTable);

    // --- Report tables ---
    // The cells of a computed report column over the records of the object table.
    void CalcGReportColumn(TWClass_BorlexObject* borlexObject, const TWClass_Table& dataTable,
                           const QStringList* invidList, IMesdataReportColumn& reportCol, int32_t defaultTrc,
                           double angleFactor, IMesdataReportCells& resultColumn);
    // One result row per measured value compared against the limits of the comparison's list.
    void CalcLV(const TMesdataSeriesSource& source, IMesdataListComparison& listComparison,
                TWClass_Table& resultTable);
    // The statistic over the measurement data of the INVIDs.
    void CalcStatistic(TWClass_BorlexObject* borlexObject, uint16_t invidType, const QStringList& invidList,
                       const QStringList& datTypesList, const TWClass_PreSelection* preSelection,
                       const QString& tableSelectionString, IMesdataReportStatistic& repStat,
                       TWClass_Table& resultTable);
    // The statistic over an object table or a query result.
    void CalcStammdatenStatistic(TWClass_BorlexObject* borlexObject, const TWClass_Table* dataTable,
                                 const TWClass_WQSingleQuery* sourceSingleQuery,
                                 TWQResultObjectType actFrameObjectType, const QString& actFrameObjectID,
                                 const QStringList* invidList, const TWClass_PreSelection* preSelection,
                                 const QString& tableSelectionString, IMesdataReportStatistic& repStat,
                                 TWClass_Table& resultTable);

    // --- Log curves and measurement text macros: 0 depth, 1 value, 2 label, 3 angle ---
    void MakeQuerySondi(TWClass_BorlexObject* borlexObject, const TWClass_WQSingleQuery* sourceSingleQuery,
                        TWQResultObjectType actFrameObjectType, const QString& actFrameObjectID,
                        const QString& mesParamName, const QString& depthFieldName,
                        const QString& optionalLabelMacro, TSV_DataSequenceSource dataSequenceSource,
                        const TWClass_PreSelection* preSelection, IMesdataLegendMacros* legendMacros,
                        TWClass_Table& destTable);
    // punktDarstellung: 1 a point in the middle of each interval, 2 at its top, otherwise a step
    // curve.
    void MakeMesSondi(TWClass_BorlexObject* borlexObject, const QString& mesParamName,
                      const QString& optionalZEndFieldName, const QString& angleParam,
                      const QString& optionalLabelMacro, TSV_DataSequenceSource dataSequenceSource,
                      const QStringList& invidList, const QStringList& datTypesList,
                      const TWClass_PreSelection* preSelection, int32_t punktDarstellung,
                      TWClass_Table& destTable);
    // Replaces the measurement macros of the text ("$SMP[2].W01:CA@MAX$", "$W01:CA~US$", ...) by
    // values of the loaded data; a token that names nothing known stays as it is.
    void MakeGrfText(TWClass_BorlexObject* borlexObject, const TWClass_Table* optionalDataTable,
                     const QString& databaseName, const QString& invid, bool asRTF, int32_t translateLanguage,
                     QString& macro);

private:
    // The rows of a series: the query result of the frame object, else the summary table.
    void SeriesSourceRows(const TMesdataSeriesSource& source, TSVO_InterpretationTypes queryOptions,
                          TSVO_InterpretationTypes summaryOptions, TWClass_Table& rows);
    void MakeIonDiagramSerie(const TMesdataSeriesSource& source, TW_Borlex* diagramParams,
                             TMesdataDiagramKind kind, TWClass_Table& resultTable);
    // The legend and special macros expanded against the rows (or, without rows, the object data
    // of the INVID).
    void PrepareLegendMacros(TWClass_BorlexObject* borlexObject,
                             const TWClass_WQSingleQuery* sourceSingleQuery, TWClass_Table& sourceRows,
                             IMesdataLegendMacros* legendMacros, IMesdataLegendMacros* specialMacros,
                             const QString& xFormula, const QString& yFormula,
                             const TWClass_PreSelection* preSelection, const QStringList& datTypesList,
                             const QString& invid, uint16_t invidType);
    QString PointLabel(TWClass_BorlexObject* borlexObject, const QString& textMacro,
                       const TWClass_Record& row, const TWClass_Table& rows) const;

    void MakeSummaryTableOfInvid(TWClass_BorlexObject* borlexObject, uint16_t invidType,
                                 TWClass_Table& resultTable, TSVO_InterpretationTypes options,
                                 const QString& tableSelectionString,
                                 const TWClass_PreSelection* preSelection, const QStringList& datTypesList,
                                 const QString& invid);
    bool PrepareSummaryTableStructure(TWClass_BorlexObject* borlexObject, uint16_t invidType,
                                      TWClass_Table& resultTable, TIDO_Linker& linker,
                                      TSVO_InterpretationTypes options, const QStringList& datTypesList);
    // Flattens the master and detail records of the complex into the root's calculated table.
    TWClass_Table* BuildCalculatedComplexTable(const TWClass_MeasurementDataType& rootDataType,
                                               TWClass_MesdataData& entry, TSVO_InterpretationTypes options,
                                               const TWClass_PreSelection* preSelection);
    bool LinkInvidParts(TIDO_Linker& linker, const QString& invid, TWClass_Table& destination,
                        TSVO_InterpretationTypes options, const TWClass_PreSelection* preSelection);
    bool LinkInvidWithObjectData(TWClass_BorlexObject* borlexObject, TIDO_Linker& linker,
                                 const QString& datasourceDesc, TWClass_Table& destination,
                                 TSVO_InterpretationTypes options, const TWClass_PreSelection* preSelection,
                                 const QString& invid);

    std::unique_ptr<TIDO_SortedINVIDList> FInvids;
    std::unique_ptr<TWClass_MeasurementDescription> FMesDescription;
};
