#pragma once

// The quick-settings groups of the charts: the selectors of a time-line chart, of XY charts and of
// Schoeller charts, and what the time-line selectors take from a chart and set in it.

#include "graphicswindow/quickview/TQVSelectors.h"

class TWClass_QVC_Elementar;
class TWClass_WDChartParams;

// "Time series": the selectors of a time-line chart (the assistant only with "NetworkPlenk").
class TWClass_QVC_TimeLines : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_TimeLines)

    static constexpr uint16_t ClassNumber = 468;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 134; }
};

// "XY-diagram": parameter, range and scale of both axes.
class TWClass_QVC_XYChart : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_XYChart)

    static constexpr uint16_t ClassNumber = 541;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 123; }
};

// "Schoeller diagram": range and scale of the value axis.
class TWClass_QVC_SchoellerChart : public TWClass_QVC_Group
{
    BORLEX_CLASS(TWClass_QVC_SchoellerChart)

    static constexpr uint16_t ClassNumber = 902;

    void InitProperties() override;
    void InitRuntimeFields() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 355; }
};

// What the time-line selectors take from a chart when a quick view is prepared, and set in it
// when the user changes them. False when the selector is none of them or the chart has no
// time-line part (and, when preparing, when the chart has nothing for it: a value-axis parameter
// without a series on that axis stays as it is).
namespace TimeLineQuickSettings {
bool Prepare(TWClass_QVC_Elementar& selector, const TWClass_WDChartParams& chart);
bool Apply(const TWClass_QVC_Elementar& selector, TWClass_WDChartParams& chart);
} // namespace TimeLineQuickSettings

// What the XY and Schoeller selectors take from a chart of their kind and set in it: the X
// selectors act on the X axis of an XY chart, the Y selectors on its Y axis or on the value axis
// of a Schoeller chart (range and scale only). False for another chart kind or selector.
namespace ChartAxisQuickSettings {
bool Prepare(TWClass_QVC_Elementar& selector, const TWClass_WDChartParams& chart);
bool Apply(const TWClass_QVC_Elementar& selector, TWClass_WDChartParams& chart);
} // namespace ChartAxisQuickSettings
