#pragma once

#include <cstdint>

class TW_Borlex;

// The chart types a chart model tells.
enum TCTO_DiagrammTyp : uint8_t
{
    wdtUnknown = 0,
    wdtTri = 1,
    wdtXY = 2,
    wdtTimeLine = 3,
    wdtGeneseBbg = 4,
    wdtPiper = 5,
    wdtDurov = 6,
    wdtSingleCharts = 7,
    wdtGrain = 8,
    wdtSchoeller = 9,
    wdtRose = 10,
    wdtCircle = 11,
    wdtStiff = 12,
};

// The type of the chart a chart-parameters object holds, for the text options of chart templates:
// the charts, which come later, install their source here. Until then the quiet default knows no
// chart type.
class TWO_ChartTypeSource
{
public:
    TWO_ChartTypeSource() = default;
    virtual ~TWO_ChartTypeSource() = default;
    TWO_ChartTypeSource(const TWO_ChartTypeSource&) = delete;
    TWO_ChartTypeSource& operator=(const TWO_ChartTypeSource&) = delete;

    virtual TCTO_DiagrammTyp GetChartType(const TW_Borlex& /*chartParams*/) const { return wdtUnknown; }

    static const TWO_ChartTypeSource& Current();
    // Makes the source current (none: the quiet default) and returns the one it replaces.
    static const TWO_ChartTypeSource* Install(const TWO_ChartTypeSource* source);
};
