#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

// The pages of a chart's layout and of its type-specific settings.

// The chart layout: its background opaque or not.
class TWFRM_WDChartTemplate : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartTemplate(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();
};

// The layout of a pie chart: its background opaque or not.
class TWFRM_WDChartTemplateSingleCharts : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartTemplateSingleCharts(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();
};

// The design elements of a chart: whether its areas, labels and symbols are drawn.
class TWFRM_WDChartDesign : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartDesign(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();
};

// Pie or bar charts.
class TWFRM_WDSingleCharts : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDSingleCharts(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void AfterWrite(const TPageControl& row) override;
    void ShowHelpValues() override;
};

// A Schoeller chart: where its parameters start and end, and the axis texts.
class TWFRM_WDChartSchoeller : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartSchoeller(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void AfterWrite(const TPageControl& row) override;
};

// A grain-size chart: sum or distribution curve; the area curve of the grain-size configuration is
// shown, not edited.
class TWFRM_WDChartGrain : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartGrain(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    void RefreshStates() override;
};

// An XY chart: the chart grid fixed to the element.
class TWFRM_WDChartXY : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartXY(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    bool ControlChanged(const TPageControl& row) override;
};

// The legend of the value classes of a rose chart: its place and width in millimetres with one
// decimal (stored in tenths), its decimals and its alignment.
class TWFRM_Chart_ValueLegend : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_Chart_ValueLegend(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();
};
