#pragma once

#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/base/IChartDesignAxes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TCategorieLabels;
class TWClass_AngleParam;
class TWClass_GrainConfCurveAreas;
class TWClass_UserPolyLine;
class TWClass_Record;
class TWClass_WDSingleCharts;
struct TMesdataSeriesSource;
class TWClass_CurveVisualResults;
class TSVO_DataSeqPics;
class TWClass_LegendItems;
class TWClass_LegendMacros;
class TWClass_PolyPoints;
class TWClass_DataSeqSymbol;
class TWClass_Line;
class TWClass_RegressionTextResults;
class TWClass_SignOutLine;
class TWClass_Table;
class TWClass_ValueAxisParams;
class TWClass_WDChartAxis;
class TWClass_WDChartTemplate;
class TWClass_WDTimeLineChart;
class TWClass_WDTimeLineSerie;
class TWClass_WDTimeLineSeries;
class TWClass_WDChart;
class TWClass_WDChartParams;
class TWClass_WDChartDataSource;
class TWClass_WDChartPointLabel;
class TWClass_WDChartSerie;
class TWClass_WDChartLineConnection;
class TWClass_WDTimeLineSpecials;
class TSummaryStatisticResults;
class QPoint;
class TWClass_BorlexTree;
class TWClass_LinkMapItems;
class TWClass_PreSelection;

// How a value axis is drawn: where it stands and which of its parts are drawn (bits of one byte).
enum Tvap_DrawOption : uint8_t
{
    vapdo_AsLeftYAxis = 1,
    vapdo_AsRightYAxis = 2,
    vapdo_AsTopXAxis = 4,
    vapdo_Outerticks = 8,
    vapdo_Innerticks = 16,
    vapdo_WithoutLabels = 32,
    vapdo_DrawNullMainInnerTick = 64,
};

// The graphic element that calculates and draws a chart of any type (triangle, XY, time line,
// genesis, Piper, Durov, single, grain-size, Schoeller, circle and Stiff charts): it owns the
// chart model, sets the margins between its rectangle and the chart area from the texts around
// the chart and maps chart values onto the page through the chart world of its type.
class TWClass_DrawWDChart : public TWClass_GraphicElementar, public IChartDesignAxes
{
    BORLEX_CLASS(TWClass_DrawWDChart)

    enum : uint8_t
    {
        PropWDChartParams = 2,
    };

    // The margin every chart keeps around its area, in page units.
    static constexpr int32_t DefaultOffset = 20;

    TWClass_DrawWDChart();
    ~TWClass_DrawWDChart() override;

    // --- Model ---
    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // The element name, else "Measurement value graphic".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 114; }
    QString GetObjName() const override;
    // At least 40 mm wide.
    using TWClass_GraphicElementar::GetMinElWide;
    bool GetMinElWide(int32_t aUserWide, int32_t& objXWide, int32_t& objYBeg, int32_t& objYEnd) override;
    // Single charts: one page per analysed sample; every other chart one page.
    int32_t CALC_GetPageCount() const override;
    TWClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }
    // The legend items of the series, their calculated lines and regression curves, and the
    // legend placeholders of the design texts filled for each series.
    void LEGEND_FinalCalculation() override;
    // Every design text named with "%LEG:" and "S=<series>,L=<line>" for this series (from 1)
    // takes that legend line of the macros.
    void CalcUserTextsLegends(int32_t serieNumber, const TWClass_LegendMacros* legendMacros);
    // A data-sequence XY chart colours the pictures of the series (from 0) by its design polylines.
    void CalculateLegend(int32_t serieIndex, TSVO_DataSeqPics& pictures);
    // The node the element's tree opens at: the time-line series of a time line, the single charts,
    // the Stiff chart, else the chart series.
    TW_Borlex* TreeViewUI_DefaultClass() override;
    // The calculation protocol of the genesis, Piper, Durov, Schoeller or Stiff chart; empty for
    // the others.
    QString GetProtokoll() const override;

    TWClass_WDChartParams* WDChartParams() const;
    TWClass_WDChart* WDChart() const;

    // --- Calculation ---
    // Frees the points of every series and the protocols of the ion diagrams.
    void ClearElementPictures() override;
    // Loads the points of every series of a triangle, Piper, Durov or genesis chart: from the
    // element's own object, or object by object of its multi-object frame (with progress that the
    // user may cancel; what was loaded stays). A triangle with an undefined edge loads nothing.
    void CreateElementPictures() override;
    // Loads one series for the frame object of the index (-1: the element's own object). A data
    // source bound to another object of the frame, a missing object, measurement list or query
    // leaves the series as it is.
    void CalculateChartSerie(int32_t objectIndex, const QStringList& dataTypes,
                             const TWClass_WDChartDataSource& dataSource, TWClass_WDChartSerie& serie);

    // Loads the grain-size curve of every series from the analysis of the frame object its data
    // source's sample number names (the first object by default), with the analysis's curve areas
    // and curve settings. Nothing without a measurement list; a missing object leaves its series
    // empty.
    void CalculateGrainSeries();

    // Loads the data series of a time line from the frame objects they are bound to, then derives
    // the aggregations, regressions, generated and checked fixed lines from them, in list order.
    void CalculateTimeLineSeries();
    // The time axis' final range from all series, the value axes' totals from the shown points
    // and fixed lines, then every point as a fraction of its axes. Nothing when the time range
    // cannot be calculated.
    void FinalTimeLineCalculation();

    // The totals of the axes from the points of every series, then the points as fractions of the
    // axes; a categories chart numbers its points and names its categories after the series with
    // the most points.
    void FinalChartCalculation(TWClass_ValueAxisParams& xAxis, TWClass_ValueAxisParams& yAxis);
    // An XY chart's loaded points: the statistics, legend texts and trends of the calculated lines
    // on the values, then the final calculation on its axes. Nothing without both axes.
    void FinalXYCalculation();

    // The radius axis' total from the radius values of every series, then every point as its
    // place in the circle (x and y within -1..1) by its radius fraction and its angle.
    void FinalCircleCalculation(TWClass_ValueAxisParams& radiusAxis, const TWClass_AngleParam& angleParam);

    // A data-sequence XY chart with polylines in its design writes, for the frame's object, the
    // polyline each point of its first series lies in into the object's data sequence named like
    // the chart; whether it did.
    bool CalculateDataSequence();

    // The analysed samples of the single charts, one result record each, for the frame object of
    // the index (-1: the element's own object).
    void CalculateSingleCharts(int32_t objectIndex, const QStringList& dataTypes);
    // Loads the values of the Stiff chart's rows from the sample of its time range of the frame
    // object of the index (-1: the element's own object).
    void CalculateStiffChart(int32_t objectIndex, const QStringList& dataTypes);
    // The X axis spans 0 to the largest value unless it has a user range; the right rows become
    // fractions of it, the left ones fractions of the mirrored axis.
    void FinalStiffCalculation();

    // --- Margins and the chart world ---
    // Sets the margins from the labels and titles around the chart, then the base's calculation.
    void CalcDraw(TWO_DeviceContext& calcDC) override;
    // The mapping of the chart type's world onto the element rectangle less the margins; none for
    // an unknown or rose chart.
    std::optional<TWO_System> CreateChartWorld() const;
    // XY and time-line charts may be sized by the lengths of their axes in the layout editor: the
    // element's size less its margins.
    bool POSITION_CanChangeAxisLength() const override;
    void POSITION_GetAxisLenghts(int32_t& xLength, int32_t& yLength) const override;
    // Records the rectangle of those axis lengths as the editor's position point; the stored size
    // stays until the editor moves the element there.
    void POSITION_SetAxisLenghts(int32_t xLength, int32_t yLength) override;
    int32_t ChartXOffset() const { return FChartXOffset; }
    int32_t ChartYOffset() const { return FChartYOffset; }
    int32_t TimeLineYTopYOffset() const { return FTimeLineYTopYOffset; }

    // --- Design ---
    // Designs are placed by chart position, or by axis value (AbsoluteCoords) where the chart
    // has design axes: XY and grain-size charts (the time line has a Y axis for designs only).
    TWClass_ValueAxisParams* GetDesignXAxisParams() const;
    TWClass_ValueAxisParams* GetDesignYAxisParams() const;
    bool AllowAbsoluteDesigns() const override;
    bool HasDesignYAxis() const override { return GetDesignYAxisParams() != nullptr; }
    // Axis value to chart position and back; 0 without the axis.
    double GetDesignPolyPointNormX(double value) const override;
    double GetDesignPolyPointNormY(double value) const override;
    double GetDesignPolyPointX(double position) const override;
    double GetDesignPolyPointY(double position) const override;
    // The points' x and y from values to positions and back, each only where its axis exists.
    void NormierePolyPoints(TWClass_PolyPoints& points) const override;
    void ReNormierePolyPoints(TWClass_PolyPoints& points) const override;
    // The chart position of a design element; false when it is clipped (outside 0..1) or no
    // finite position.
    bool CheckUserElement(double x, double y, bool absolute, bool clip, double& outX, double& outY) const;
    void DrawChartDesignPolys(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                              const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    void DrawChartDesignTexts(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                              const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    void DrawChartDesignSymbols(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                                const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);

    // --- Quick view, parameter lists and links ---
    // The quick settings of the chart's type (time line, XY, Schoeller), and the selection
    // parameters of its data sources when they offer quick-view selectors. A categories XY chart
    // takes only the range of its Y axis; the time-line assistant only with "NetworkPlenk".
    TWClass_GraphicElementar* QView_IAmQVClassHandler(TW_Borlex* config) override;
    // Fills the setting from the chart, then sets the chart from it so that the chart takes the
    // setting's normalised values; true only for the time-line settings.
    bool QView_PrepareConfigClass(TW_Borlex* config) override;
    // The chart takes the user's setting and is calculated and laid out again.
    void QView_DoPropChange(TW_Borlex* config, int32_t theAction) override;
    // The quick-view selectors of the pre-selections of the data sources: the time-line series',
    // the single charts' or the chart series'.
    bool QView_HasQVSelectors(QStringList& list) const override;
    TW_Borlex* QView_GetQVSelector(const QString& selectorName) const override;
    // Those pre-selections take the changed parameter; true when one of them had the selector.
    bool QView_SelectorParamChange(const QString& selectorName, const QString& selectorParam) override;
    // Text 2715: without an object the lists and trees stay empty.
    QString TabList_GetInfoHint(uint8_t propId) const override;
    // A selector's data types after "(All data types)" and the object's layer tables; a data
    // source's "Object manager query [->UTQREP]" and the frame's queries; a quick-view link's
    // quick-view configurations of the layout.
    void TabList_AddListItems(TW_Borlex* source, uint8_t propId, QStringList& list) override;
    // The fields, parameters and macros offered for the edited part of the chart, by its class and
    // the chart type; empty (with the hint) without an object.
    bool BuildParameterTree(TW_Borlex* source, uint8_t propId, QString& infoHint, TWClass_BorlexTree* tree) override;
    // A time line whose time axis has condition links: the areas of the axis labels.
    void PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items) override;
    // Renames the frame query in the time-line series and in the chart series.
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName, QStringList& list) override;
    void LoadSgnSymTabs(const QString& changeBRLXDEF) override;
    // A chart offers nothing to the clipboard.
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;

    // --- Drawing ---
    // Through the screen buffer of the base (or directly when the options ask for it).
    void DrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt) override;
    // The opaque background, then the chart of the type in its own world.
    void IntDrawToDevice(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt) override;

    // The division lines, contour, labels and names of a triangle, Piper, Durov or genesis diagram,
    // into the export group when one is given.
    void DrawDiagramTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup, const TWO_System& world,
                             const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);

    // The points of every chart series, then their labels, into a "ChartSeries" export group when
    // exporting (the diagram charts: the analysis points, Piper and Durov ones three times each).
    void IntDrawChartSeries(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                            const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);

    // One value axis of a chart in the unit square: ticks, grid lines, labels and title; category
    // labels (when given) take the place of the value ticks.
    void DrawValueAxis(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                       const TWO_System& chartWorld, TWClass_ValueAxisParams& axis, uint8_t options,
                       const QString& title, const TWL_DrawOptions& drawOpt,
                       const TCategorieLabels* categoryLabels = nullptr, uint16_t categoryFontAngle = 0);
    // Both axes of an XY or grain-size chart and the frame lines their parameters ask for, into a
    // "ChartTemplate" export group.
    void DrawXYAchsen(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                      const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt, const TWClass_WDChartAxis& xAxis,
                      const TWClass_WDChartAxis& yAxis);
    void DrawXYTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                        const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    void DrawGrainTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                           const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // The band of curve areas as a closed polygon in chart positions: up along the upper shares,
    // back along the lower ones; the first and last point of each way and every zero share break
    // the curve. Nothing for no areas.
    void MakePolyLine(const TWClass_GrainConfCurveAreas* curveAreas, TWClass_UserPolyLine& polyLine) const;
    // The parameters of a Schoeller chart as categories, its value axis and the bottom and left
    // frame lines, into a "ChartTemplate" export group.
    void DrawSchoellerTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                               const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // Each analysis of each series as a line through its parameters' points, then the points, into
    // a "ChartSeries" export group.
    void IntDrawSchoellerSeries(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // The slices of the current page's sample around the middle of the element, then the circle.
    void IntDrawPie(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    const TWL_DrawOptions& drawOpt, TWClass_WDSingleCharts& single);
    void DrawPieTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt);
    // The bars of the current page's sample side by side over the element's bottom edge.
    void IntDrawBar(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                    const TWL_DrawOptions& drawOpt, TWClass_WDSingleCharts& single);
    // Both halves of a Stiff diagram, each in its own world: the left one with the X axis mirrored
    // (reset afterwards, also after an error), each with its template and the design polylines.
    void IntDrawStiff(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup, const TWO_System& world,
                      const TWL_DrawOptions& drawOpt);
    // The X axes (top and bottom, by the X parameter's switches) and the row axis of one half of a
    // Stiff diagram; the right half adds its frame lines and the centre line.
    void DrawStiffTemplateLeft(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                               const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    void DrawStiffTemplateRight(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                                const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // The value axes, the time axis and the upper frame line of a time line.
    void DrawTimeLineTemplate(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup, const TWO_System& world,
                              const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // The time axis with its ticks and labels, and its title below them.
    void DrawTimeLineAxis(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                          const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // The bottom line, and the left and right line of the value axes that draw theirs.
    void DrawTimeLineContour(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* templateGroup, const TWO_System& world,
                             const TWO_System& chartWorld);
    // Every series of a time line, in passes: curves and bars, the frame, fixed and calculated lines,
    // symbols; only the frame when the time range cannot be calculated.
    void IntDrawTimeLineSeries(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass,
                               TWClass_GrfExpGroup* templateGroup, const TWO_System& world,
                               const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt);
    // A curve through the points of a pictures table (column 0 the time fraction, 1 the value
    // fraction, 4 the break flag), clipped to the chart.
    void IntDrawCurve(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                      const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt, const TWClass_Table& pictures,
                      const TWClass_SignOutLine& signOutLine, bool drawStair, bool drawToEndOfChart, bool mirrorX,
                      bool mirrorY);
    // The bars of a time-line series from the base line up to each value, at most to the chart top.
    void IntDrawBalken(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                       const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                       const TWClass_WDTimeLineSerie& serie);
    // The stacked bars of a stack aggregation from the base upwards (side by side for bar stacks),
    // each segment in its source series' stack outline, cut at the chart top.
    void IntDrawStack(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                      const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                      const TWClass_WDTimeLineSerie& serie);
    // The stacked areas between consecutive time steps of a stack aggregation.
    void IntDrawStackFull(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                          const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                          const TWClass_WDTimeLineSerie& serie);
    // The high and low bands of curve results as curves and symbols.
    void IntDrawVisResultsTables(TWClass_CurveVisualResults& results, TWO_DeviceContext* drawDC,
                                 TWClass_GrfExpGroup* group, const TWO_System& world, const TWO_System& chartWorld,
                                 const TWL_DrawOptions& drawOpt, bool mirrorTime);
    void IntDrawTimeLineSymbols(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                                const TWO_System& chartWorld, const TWClass_WDTimeLineSerie& serie);
    // The connection line through the points of a pictures table in table order (only the points
    // on the chart for charts with value axes), straight or smoothed as the connection says.
    void IntDrawConnectPoints(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                              const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt,
                              const TWClass_Table& pictures, qsizetype xColumn, qsizetype yColumn,
                              const TWClass_WDChartLineConnection& connection);
    // The calculated lines of a series: trend curves with their bands and texts, and horizontal
    // lines at their statistic across the series' extent. Nothing when the series lies beside the
    // chart.
    void IntDrawLineSpecials(const TWClass_WDTimeLineSpecials& lines, TWO_DeviceContext* drawDC,
                             TWClass_GrfExpGroup* group, const TWO_System& world, const TWO_System& chartWorld,
                             const TWL_DrawOptions& drawOpt, const TSummaryStatisticResults& full,
                             const TSummaryStatisticResults& range);
    // A label with its tick beside the symbol of each point of a pictures table (only the points on
    // the chart for charts with value axes).
    void IntDrawPointLabels(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                            const TWO_System& chartWorld, const TWClass_Table& pictures, qsizetype xColumn,
                            qsizetype yColumn, qsizetype textColumn, const TWClass_DataSeqSymbol* symbol,
                            const TWClass_WDChartPointLabel& label, const TWL_DrawOptions& drawOpt);
    // The texts of regression results at their places in the chart; one outside the chart only
    // without ClipText.
    void IntDrawRegressionTexts(const TWClass_RegressionTextResults& results, TWO_DeviceContext* drawDC,
                                TWClass_GrfExpGroup* group, const TWO_System& world, const TWO_System& chartWorld,
                                const TWL_DrawOptions& drawOpt);
    // A horizontal line at a value fraction between two time fractions, cut to the chart; nothing
    // for a value outside it.
    void IntDrawHorizontalLine(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                               const TWO_System& chartWorld, double left, double right, double value,
                               const TWClass_Line* line);

    // The connection's line through device points of the page, smoothed by its curve settings.
    void DrawConnectLine(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* group, const TWO_System& world,
                         const TWL_DrawOptions& drawOpt, const TWClass_WDChartLineConnection& connection,
                         const std::vector<QPoint>& points);

private:
    // The frame object, its investigation ids or query and the texts a series of the data source
    // is built from; false when the source is bound to another object or names nothing there.
    bool PrepareSeriesSource(int32_t objectIndex, const QStringList& dataTypes,
                             const TWClass_WDChartDataSource& dataSource, TMesdataSeriesSource& source);
    // The series' points of the chart type, before the legend is built from them.
    void CreateChartPictures();
    void DrawStiffTemplateHalf(TWO_DeviceContext* drawDC, TWClass_GrfExpGroup* parentClass, const TWO_System& world,
                               const TWO_System& chartWorld, const TWL_DrawOptions& drawOpt, bool leftHalf);
    void GetSingleChartsDatTypes(QStringList& dataTypes) const;
    // Empties the single charts' results, with a field per parameter.
    void ClearSingleChartsResults();
    // The sample of the current page: page n shows result n, a single result every page.
    const TWClass_Record* SingleChartsPageRecord() const;
    // The stack outlines of a stack aggregation's source series, in source order (none for a
    // missing source); false for no stack or no sources.
    bool StackSources(const TWClass_WDTimeLineSerie& serie, std::vector<const TWClass_SignOutLine*>& outlines) const;
    // The legend texts of a fixed line from its macros.
    void ExpandFixedLineLegend(TWClass_WDTimeLineSerie& serie);
    // Loads the points of one data series from its frame object.
    void LoadTimeLineSerieData(TWClass_WDTimeLineSerie& serie);
    // The margins of a time line from its time labels, value range texts and titles.
    void CalcTimeLineOffsets(const TWO_System& page);
    TWClass_WDChartTemplate* ChartTemplate() const;
    TWClass_WDTimeLineChart* TimeLineChart() const;
    TWClass_WDTimeLineSeries* TimeLineSeries() const;
    // The value axis a time-line series is drawn on.
    TWClass_ValueAxisParams* TimeLineAxisOf(const TWClass_WDTimeLineSerie& serie) const;
    // The margins of the hydrochemical diagrams from the widest of their corner names and "50%".
    void CalcDiagramOffsets(const TWO_System& page);
    // The margins of the charts with value axes from their range texts and titles.
    void CalcAxisOffsets(const TWO_System& page);
    bool BackGroundOpaque() const;
    // The pre-selections whose quick-view selectors the chart offers, by its type.
    std::vector<TWClass_PreSelection*> QuickViewPreSelections() const;
    // The parameters a chart parameter, an axis or a series parameter may name: the measured
    // values and the frame query's number fields (a category label's also its texts); XY charts
    // add the object's data-sequence parameters.
    void AddChartParameterTree(TWClass_BorlexTree& tree, bool categoriesLabel) const;
    // The measured values of the object's tables of an investigation kind and, with the query's
    // name, the query's number fields; a kind of 0 takes the query only.
    void AddSourceParameterTree(TWClass_BorlexTree& tree, uint8_t dataSourceType, const QString& queryName) const;
    void DrawBackGround(TWO_DeviceContext* drawDC, const TWO_System& world) const;

    std::unique_ptr<TWClass_LegendItems> FLegendItems;
    int32_t FChartXOffset = DefaultOffset;
    int32_t FChartYOffset = DefaultOffset;
    int32_t FTimeLineYTopYOffset = DefaultOffset;
    int32_t FXAxParamTextAbst = 0;
    int32_t FLYAxParamTextAbst = 0;
    int32_t FRYAxParamTextAbst = 0;
};
