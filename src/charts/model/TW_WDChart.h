#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/text/TWO_ChartTypeSource.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_DiagParams;
class TWClass_WDChartAxis;
class TWClass_WDChartDrawSeries;
class TWClass_WDChartParameter;
class TWClass_WDChartSeries;
class TWClass_WDChartSchoeller;
class TWClass_WDChartStiff;
class TWClass_WDTimeLineChart;
class TWClass_WDTimeLineDrawSeries;
class TWClass_WDChartCircle;
class TWClass_WDChartGrain;
class TWClass_WDChartTemplate;
class TWClass_WDChartDesign;
class TWClass_WDSingleCharts;

// A triangle chart: one parameter per corner.
class TWClass_WDChartTriangle : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartTriangle)

    enum : uint8_t
    {
        PropLeftEdge = 1,
        PropUpperEdge = 2,
        PropRightEdge = 3,
    };

    void InitProperties() override;
    // "Triangle".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 115; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WDChartParameter* Edge(uint8_t ident) const;
    // Every corner has a formula.
    bool EdgesDefined() const;
    // Clears the list, then the prefixes of the left, right and upper corner.
    void GetUsedDatTypes(QStringList& list) const;
};

// An XY chart: its two axes.
class TWClass_WDChartXY : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartXY)

    enum : uint8_t
    {
        PropXAxis = 1,
        PropYAxis = 2,
        PropFixedGrid = 3,
    };

    void InitProperties() override;
    // "XY-diagram".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 123; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WDChartAxis* XAxis() const;
    TWClass_WDChartAxis* YAxis() const;
    // The chart area fills the whole element, without margins for labels and titles.
    bool FixedGrid() const { return GetPVByte(PropFixedGrid) != 0; }
    void SetFixedGrid(bool value) { SetPVByte(PropFixedGrid, value ? 1 : 0); }
    TWClass_WDChartParameter* XParameter() const;
    TWClass_WDChartParameter* YParameter() const;
    // The Y formula, and the X formula unless the records build the X categories.
    bool AxisDefined() const;
    // Both formulas read data sequences ("$>DS:") or dynamic measurement data ("$>DYM:").
    bool UseDataSequenceData() const;
    bool UseDynamicMeasurementData() const;
    void GetUsedDatTypes(QStringList& list) const;
};

// The Piper, Durov and genesis charts: each holds the field macros of its analysis values.
class TWClass_WDChartIonDiagram : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartIonDiagram)

    enum : uint8_t
    {
        PropParams = 1,
    };

    void InitProperties() override;
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_DiagParams* Params() const;
};

class TWClass_WDChartPiper : public TWClass_WDChartIonDiagram
{
    BORLEX_CLASS(TWClass_WDChartPiper)

    // "Piper diagram".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 136; }
    int32_t ClassChangeMsg() const override { return 203; }
};

class TWClass_WDChartDurov : public TWClass_WDChartIonDiagram
{
    BORLEX_CLASS(TWClass_WDChartDurov)

    // "Durov diagram".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 137; }
    int32_t ClassChangeMsg() const override { return 203; }
};

class TWClass_WDChartGenese : public TWClass_WDChartIonDiagram
{
    BORLEX_CLASS(TWClass_WDChartGenese)

    // "Formation diagram (PESK)".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 138; }
    int32_t ClassChangeMsg() const override { return 203; }
};

// The chart type and one child per chart kind; every child always exists, so switching the type
// keeps the settings of every kind. Kinds built elsewhere are kept as they were stored. A rose
// chart (ident 11) is not offered: one stored is kept and written back, but not handed out.
class TWClass_WDChart : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChart)

    enum : uint8_t
    {
        PropChartType = 1,
        PropTriangle = 2,
        PropXYChart = 3,
        PropPiperChart = 4,
        PropDurovChart = 5,
        PropGeneseChart = 6,
        PropTimeLineChart = 7,
        PropSingleCharts = 8,
        PropGrainChart = 9,
        PropSchoellerChart = 10,
        PropRoseChart = 11,
        PropCircleChart = 12,
        PropStiffChart = 13,
    };

    void InitProperties() override;
    // "Diagram type".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 56; }
    int32_t ClassChangeMsg() const override { return 203; }

    // The stored byte; a value beyond the known types reads as unknown, and stays stored as it was.
    TCTO_DiagrammTyp ChartType() const;
    uint8_t ChartTypeByte() const { return GetPVByte(PropChartType); }
    void SetChartType(TCTO_DiagrammTyp type) { SetPVByte(PropChartType, type); }

    TWClass_WDChartTriangle* Triangle() const { return ChildAs<TWClass_WDChartTriangle>(PropTriangle); }
    TWClass_WDChartXY* XYChart() const { return ChildAs<TWClass_WDChartXY>(PropXYChart); }
    TWClass_WDChartPiper* PiperChart() const { return ChildAs<TWClass_WDChartPiper>(PropPiperChart); }
    TWClass_WDChartDurov* DurovChart() const { return ChildAs<TWClass_WDChartDurov>(PropDurovChart); }
    TWClass_WDChartGenese* GeneseChart() const { return ChildAs<TWClass_WDChartGenese>(PropGeneseChart); }
    TWClass_WDTimeLineChart* TimeLineChart() const;
    TWClass_WDChartSchoeller* SchoellerChart() const;
    TWClass_WDChartStiff* StiffChart() const;
    TWClass_WDSingleCharts* SingleCharts() const;
    TWClass_WDChartGrain* GrainChart() const;
    TWClass_WDChartCircle* CircleChart() const;
    // Rose charts are not offered: no object.
    TW_Borlex* RoseChart() const { return nullptr; }

    bool IsDataSeqXYChart() const;
    bool IsDynamicMeasurementDataXYChart() const;
    bool IsBasedOnBorlexObjectChart() const;
    bool IsXYCategoriesChart() const;
    bool IsXYCategoriesDistanceChart() const;
    // Below chart settings: the child of the current type with the chart layout below it; for pie
    // and bar charts only their child. Kinds kept as stored show nothing.
    void TreeViewUI_CreateChildNodes() override;
};

// The root of a chart's settings.
class TWClass_WDChartParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartParams)

    enum : uint8_t
    {
        PropDrawSeries = 1,
        PropWDChart = 2,
        PropChartTemplate = 3,
        PropTimeLineDrawSeries = 4,
        PropChartDesign = 5,
    };

    void InitProperties() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WDTimeLineDrawSeries* TimeLineDrawSeries() const;
    TWClass_WDChartDrawSeries* DrawSeries() const;
    TWClass_WDChartSeries* Series() const;
    TWClass_WDChart* WDChart() const { return ChildAs<TWClass_WDChart>(PropWDChart); }
    TWClass_WDChartTemplate* ChartTemplate() const;
    TWClass_WDChartDesign* ChartDesign() const;
    // The chart, the series (not for pie, bar, Stiff and rose charts; the series of time lines are
    // kept as stored and not shown) and the design.
    void TreeViewUI_CreateChildNodes() override;
    // The charts that write a protocol of their calculation (genesis, Piper, Durov, Schoeller and
    // Stiff) show it on their page; the others the element's information.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // The help ids of the settings below: the chart and the child of every kind with their parts,
    // the series, the layout. Called when the element is complete and again after a type change.
    void AssignHelpIds();
    // The query name of the first series' data source; empty without series.
    QString GetFrameQueryName() const;
    // Loads the sign libraries of the design's polylines (first renamed to changeBRLXDEF when that
    // is given) and the symbol libraries of its symbols.
    void LoadSgnSymTabs(const QString& changeBRLXDEF) const;
};

// The chart settings an item lies below; none outside a chart.
const TWClass_WDChartParams* WDChart_ParamsAbove(const TW_Borlex& item);
// The type of the chart an item lies below; wdtUnknown outside a chart.
TCTO_DiagrammTyp WDChart_TypeAbove(const TW_Borlex& item);

// The chart type of a chart's settings for the text options of chart templates.
class TWDChartTypeSource : public TWO_ChartTypeSource
{
public:
    TCTO_DiagrammTyp GetChartType(const TW_Borlex& chartParams) const override;
};
