#pragma once

// The time-line assistant of the quick view: a working copy of a chart's series with the few
// settings a user changes together (symbols, breaks, the left axis' range and step, the time
// window, two named lines of the measured series). Prepared and applied only with the special
// function "NetworkPlenk".

#include "foundation/util/TW_TimeRange.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"

#include <QStringList>

class TWClass_WDChartParams;
class TWClass_WDTimeLineSeries;
enum TTisType : uint8_t;

class TWClass_QVC_TimeLine_Wizzard : public TWClass_QVC_Elementar
{
    BORLEX_CLASS(TWClass_QVC_TimeLine_Wizzard)

    static constexpr uint16_t ClassNumber = 680;

    enum : uint8_t
    {
        PropShowSymbols = 1,
        PropBreakCurve = 2,
        PropBreakValue = 3,
        PropBreakTime = 4,
        PropYScale_UserRange = 5,
        PropYScale_UserStart = 6,
        PropYScale_UserEnd = 7,
        PropYScale_StepValue = 8,
        PropTimeScale_Auto = 9,
        PropTimeScale_UserStart = 10,
        PropTimeScale_UserEnd = 11,
        PropShowGelaendehoehe = 12,
        PropShowMaximum = 13,
        PropSeries = 14,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // "Time line assistant".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 134; }
    int32_t ClassChangeMsg() const override { return 203; }

    bool ShowSymbols() const { return GetPVBoolean(PropShowSymbols); }
    void SetShowSymbols(bool value) { SetPVBoolean(PropShowSymbols, value); }
    bool BreakCurve() const { return GetPVBoolean(PropBreakCurve); }
    void SetBreakCurve(bool value) { SetPVBoolean(PropBreakCurve, value); }
    uint32_t BreakValue() const { return GetPVWord32(PropBreakValue); }
    void SetBreakValue(uint32_t value) { SetPVWord32(PropBreakValue, value); }
    TTimeRange BreakTime() const { return TTimeRange(GetPVByte(PropBreakTime)); }
    void SetBreakTime(TTimeRange value) { SetPVByte(PropBreakTime, value); }
    bool YScale_UserRange() const { return GetPVBoolean(PropYScale_UserRange); }
    void SetYScale_UserRange(bool value) { SetPVBoolean(PropYScale_UserRange, value); }
    double YScale_UserStart() const { return GetPVReal(PropYScale_UserStart); }
    void SetYScale_UserStart(double value) { SetPVReal(PropYScale_UserStart, value); }
    double YScale_UserEnd() const { return GetPVReal(PropYScale_UserEnd); }
    void SetYScale_UserEnd(double value) { SetPVReal(PropYScale_UserEnd, value); }
    double YScale_StepValue() const { return GetPVReal(PropYScale_StepValue); }
    void SetYScale_StepValue(double value) { SetPVReal(PropYScale_StepValue, value); }
    bool TimeScale_Auto() const { return GetPVBoolean(PropTimeScale_Auto); }
    void SetTimeScale_Auto(bool value) { SetPVBoolean(PropTimeScale_Auto, value); }
    double TimeScale_UserStart() const { return GetPVTDateTime(PropTimeScale_UserStart); }
    void SetTimeScale_UserStart(double value) { SetPVTDateTime(PropTimeScale_UserStart, value); }
    double TimeScale_UserEnd() const { return GetPVTDateTime(PropTimeScale_UserEnd); }
    void SetTimeScale_UserEnd(double value) { SetPVTDateTime(PropTimeScale_UserEnd, value); }
    bool ShowGelaendehoehe() const { return GetPVBoolean(PropShowGelaendehoehe); }
    void SetShowGelaendehoehe(bool value) { SetPVBoolean(PropShowGelaendehoehe, value); }
    bool ShowMaximum() const { return GetPVBoolean(PropShowMaximum); }
    void SetShowMaximum(bool value) { SetPVBoolean(PropShowMaximum, value); }
    TWClass_WDTimeLineSeries* Series() const;
    // Automatic unless a time window of the user's own is set.
    TTisType TimeScaleType() const;

    // The captions of the fixed lines of the working copy, each with its series as the object.
    void GetFreeLines(QStringList& list, QList<TW_Borlex*>* objects = nullptr) const;

    // Run-time: the left axis' computed start, end and step after the last application.
    double RT_YScaleVon = 0.0;
    double RT_YScaleBis = 0.0;
    double RT_YScaleStep = 0.0;

    // Whether the configuration's special function "NetworkPlenk" offers the assistant.
    static bool Offered();

    // Fills the assistant from the chart, and sets the chart from it; both only with
    // "NetworkPlenk" (false otherwise, or without a time-line chart). The chart's lines
    // "Geländehöhe" and "Maximum" of its measured series stand for the two line switches.
    bool PrepareFromChart(const TWClass_WDChartParams& chart);
    bool ApplyToChart(TWClass_WDChartParams& chart);
};
