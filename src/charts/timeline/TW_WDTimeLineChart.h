#pragma once

// The time-line chart: one horizontal time axis (its range, divisions and labels) and two value
// axes. The axis works out its final start and end from absolute, relative or automatic ends,
// picks a tick unit from the rounder table and a multiple of it, and gives the date and label of
// every main tick.

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_TimeRange.h"

#include <QString>

#include <array>
#include <cstdint>

class TWClass_Font;
class TWClass_GrfExpGroup;
class TWClass_LinkMapItems;
struct TWL_DrawOptions;
class TWClass_WDChartTemplate;
class TWO_DeviceContext;
class TWO_System;
class TWClass_ValueAxisParams;
class TWClass_WLConditionLinks;

enum TTisType : uint8_t
{
    tiaxt_auto,
    tiaxt_absolut,
    tiaxt_relativ,
    tiaxt_now,
};

enum TtatMode : uint8_t
{
    tatm_absolute,
    tatm_relative,
};

enum TStiffRecordType : uint8_t
{
    srt_First,
    srt_Last,
};

enum TTimeAxisRounder : uint8_t
{
    tar_Years100,
    tar_Years50,
    tar_Years20,
    tar_Years10,
    tar_Years5,
    tar_Years2,
    tar_Year,
    tar_Month,
    tar_HalfMonth,
    tar_Day,
    tar_HalfDay,
    tar_Hour,
    tar_HalfHour,
    tar_Minute,
};

// One row of the rounder table: the step in days and whether a main step may span several units.
struct TTimeAxisRounderRow
{
    TTimeAxisRounder Rounder;
    double Step;
    bool Multiple;
};

// The rounders from 100 years down to a minute (five years count 1780 days).
extern const std::array<TTimeAxisRounderRow, 14> TimeAxisRounderTable;

// Where the time axis starts and ends. Also the time window of a Stiff chart.
// Where an exported time axis goes: its ticks and labels as elements of the export group on the
// layer, the labels written as texts of the owning element. The chart world then maps onto the
// page and the page world is the one of the export.
struct TTimeAxisExport
{
    TWClass_GrfExpGroup* Group = nullptr;
    TW_Borlex* Owner = nullptr;
    uint8_t Layer = 0;
    const TWL_DrawOptions* DrawOptions = nullptr;
};

// The key of the page that edits the time range of a Stiff chart; it carries nothing.
class TWFrame_StiffTimeRange : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_StiffTimeRange)
};

class TWClass_WDTimeAxisRange : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeAxisRange)

    enum : uint8_t
    {
        PropStartType = 1,
        PropStartAbsolute = 2,
        PropStartRelativeType = 3,
        PropStartRelative = 4,
        PropStartRelativeRound = 5,
        PropEndType = 6,
        PropEndAbsolute = 7,
        PropEndRelativeType = 8,
        PropEndRelative = 9,
        PropEndRelativeRound = 10,
        PropStiffRecordType = 11,
    };

    void InitProperties() override;
    // "Time interval".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 139; }
    int32_t ClassChangeMsg() const override { return 203; }

    TTisType StartType() const { return TTisType(GetPVByte(PropStartType)); }
    void SetStartType(TTisType value) { SetPVByte(PropStartType, value); }
    double StartAbsolute() const { return GetPVTDateTime(PropStartAbsolute); }
    void SetStartAbsolute(double value) { SetPVTDateTime(PropStartAbsolute, value); }
    TTimeRange StartRelativeType() const { return TTimeRange(GetPVByte(PropStartRelativeType)); }
    void SetStartRelativeType(TTimeRange value) { SetPVByte(PropStartRelativeType, value); }
    uint8_t StartRelative() const { return GetPVByte(PropStartRelative); }
    void SetStartRelative(uint8_t value) { SetPVByte(PropStartRelative, value); }
    bool StartRelativeRound() const { return GetPVBoolean(PropStartRelativeRound); }
    void SetStartRelativeRound(bool value) { SetPVBoolean(PropStartRelativeRound, value); }
    TTisType EndType() const { return TTisType(GetPVByte(PropEndType)); }
    void SetEndType(TTisType value) { SetPVByte(PropEndType, value); }
    double EndAbsolute() const { return GetPVTDateTime(PropEndAbsolute); }
    void SetEndAbsolute(double value) { SetPVTDateTime(PropEndAbsolute, value); }
    TTimeRange EndRelativeType() const { return TTimeRange(GetPVByte(PropEndRelativeType)); }
    void SetEndRelativeType(TTimeRange value) { SetPVByte(PropEndRelativeType, value); }
    uint8_t EndRelative() const { return GetPVByte(PropEndRelative); }
    void SetEndRelative(uint8_t value) { SetPVByte(PropEndRelative, value); }
    bool EndRelativeRound() const { return GetPVBoolean(PropEndRelativeRound); }
    void SetEndRelativeRound(bool value) { SetPVBoolean(PropEndRelativeRound, value); }
    TStiffRecordType StiffRecordType() const { return TStiffRecordType(GetPVByte(PropStiffRecordType)); }
    void SetStiffRecordType(TStiffRecordType value) { SetPVByte(PropStiffRecordType, value); }

    // The final start and end for data from minTimeStamp to maxTimeStamp; whether the end lies after
    // the start. Both ends relative, or an end that cannot be computed, give false.
    bool FinalStartEnd(double minTimeStamp, double maxTimeStamp, double& finalStart, double& finalEnd) const;
    // Under a Stiff chart the range is edited on the Stiff page (with its record type).
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // Final end minus final start in days, whatever FinalStartEnd answered (0 when nothing was computed).
    double GetOutHorScale(double minTimeStamp, double maxTimeStamp) const;
    bool CanCalulate(double minTimeStamp, double maxTimeStamp) const;
    bool IsInRange(double /*timeStamp*/) const { return true; }

    // The clock of tiaxt_now; the current local date-time unless set (for tests).
    static void SetNowForTesting(double now);
    // That clock's present moment.
    static double NowDateTime();
    static void ClearNowForTesting();
};

// The divisions of the time axis.
class TWClass_WDTimeAxisScale : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeAxisScale)

    enum : uint8_t
    {
        PropAnzahlHaupt = 1,
        PropAnzahlTeil = 2,
        PropLogScale = 3,
        PropSpiegel = 4,
    };

    void InitProperties() override;
    // "Axis range".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 55; }
    int32_t ClassChangeMsg() const override { return 202; }

    uint8_t AnzahlHaupt() const { return GetPVByte(PropAnzahlHaupt); }
    void SetAnzahlHaupt(uint8_t value) { SetPVByte(PropAnzahlHaupt, value); }
    uint8_t AnzahlTeil() const { return GetPVByte(PropAnzahlTeil); }
    void SetAnzahlTeil(uint8_t value) { SetPVByte(PropAnzahlTeil, value); }
    bool LogScale() const { return GetPVBoolean(PropLogScale); }
    void SetLogScale(bool value) { SetPVBoolean(PropLogScale, value); }
    bool Spiegel() const { return GetPVBoolean(PropSpiegel); }
    void SetSpiegel(bool value) { SetPVBoolean(PropSpiegel, value); }
};

// The labels of the time axis.
class TWClass_WDTimeAxisText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeAxisText)

    enum : uint8_t
    {
        PropDoDraw = 1,
        PropTextMode = 2,
        PropDateTimeFormat = 3,
        PropDoDrawStartEnd = 4,
        PropRelativeMode = 5,
        PropDecimals = 6,
        PropFont = 7,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool DoDraw() const { return GetPVBoolean(PropDoDraw); }
    void SetDoDraw(bool value) { SetPVBoolean(PropDoDraw, value); }
    TtatMode TextMode() const { return TtatMode(GetPVByte(PropTextMode)); }
    void SetTextMode(TtatMode value) { SetPVByte(PropTextMode, value); }
    QString DateTimeFormat() const { return GetPVString(PropDateTimeFormat); }
    void SetDateTimeFormat(const QString& value) { SetPVString(PropDateTimeFormat, value); }
    bool DoDrawStartEnd() const { return GetPVBoolean(PropDoDrawStartEnd); }
    void SetDoDrawStartEnd(bool value) { SetPVBoolean(PropDoDrawStartEnd, value); }
    TTimeRange RelativeMode() const { return TTimeRange(GetPVByte(PropRelativeMode)); }
    void SetRelativeMode(TTimeRange value) { SetPVByte(PropRelativeMode, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    TWClass_Font* Font() const;

    // Absolute labels with their start and end dates.
    bool FinalDrawStartEnd() const { return TextMode() == tatm_absolute && DoDrawStartEnd(); }
    // The logarithmic switch of the enclosing axis' scale; false outside an axis.
    bool IsLogScale() const;

private:
    bool FNewFont = false;
};

// The time axis of a time-line chart.
class TWClass_WDTimeLineAxis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineAxis)

    enum : uint8_t
    {
        PropTitle = 1,
        PropAxisRange = 2,
        PropAxisScale = 3,
        PropAxisText = 4,
        PropDrawUpperAxis = 5,
        PropConditionLinks = 6,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // "Time axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 124; }
    int32_t ClassChangeMsg() const override { return 202; }
    // Range, scale and text, and the portal links when the chart element has the portal on.
    void TreeViewUI_CreateChildNodes() override;

    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    bool DrawUpperAxis() const { return GetPVBoolean(PropDrawUpperAxis); }
    void SetDrawUpperAxis(bool value) { SetPVBoolean(PropDrawUpperAxis, value); }
    TWClass_WDTimeAxisRange* AxisRange() const;
    TWClass_WDTimeAxisScale* AxisScale() const;
    TWClass_WDTimeAxisText* AxisText() const;
    TWClass_WLConditionLinks* ConditionLinks() const;

    // Final start and end, tick unit, multiple, help step and number of main steps for data from
    // minAutoValue to maxAutoValue; false (and nothing else computed) when the range is invalid.
    bool CalculateDrawing(double minAutoValue, double maxAutoValue);
    // The date of main tick i (from -1 upwards) and its label.
    double GetBetterTickDate(int32_t i, QString& tickText) const;
    // The device size of a typical label: in relative mode the whole units between the final
    // start and end with the label decimals, in absolute mode the current date-time in the label
    // format; measured with the label font at its angle. 0 x 0 for an invalid range.
    void GetTextExtend(const TWO_System& world, double minAutoValue, double maxAutoValue, int32_t& width,
                       int32_t& height) const;
    // Draws ticks, grid lines (with the template's pens) and labels into the chart's world, where
    // x 0 is the axis start, 1 its end and y 0 the lower chart edge, for data from minTimeStamp to
    // maxTimeStamp (the span of the chart's series). With linkMapItems nothing is drawn: the
    // labels' rectangles become link-map items of the first portal link, each carrying its tick's
    // date as the field "%PORTAL_TIMEAXIS_TICKDATETIME". Nothing for an invalid range. Pen widths,
    // the label font, tick lengths and label distances are measured in the page world when one is
    // given, else in the chart's.
    void HandleCalcAndDraw(TWO_DeviceContext& dc, const TWClass_WDChartTemplate* chartTemplate,
                           const TWO_System& chartWorld, double minTimeStamp, double maxTimeStamp,
                           TWClass_LinkMapItems* linkMapItems, const TWO_System* pageWorld = nullptr,
                           const TTimeAxisExport* exportTo = nullptr);

    // Set by CalculateDrawing.
    double StartValue = 0.0;
    double EndValue = 0.0;
    double HelpStep = 0.0;
    TTimeAxisRounder AxisRounder = tar_Minute;
    int32_t Stepper = 1;
    int32_t EndCounter = 0;

    // The tick loops stop here whatever the stored divisions say.
    static constexpr int32_t MaxTicks = 10000;
};

// A value axis of a time-line chart.
class TWClass_WDTimeLineYAxis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineYAxis)

    enum : uint8_t
    {
        PropDrawAxis = 1,
        PropDrawTicks = 2,
        PropTitle = 3,
        PropAxisParams = 4,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // "Left Y-axis" as the chart's ident 2, else "Right Y-axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return Ident() == 2 ? 7 : 135; }
    int32_t ClassChangeMsg() const override { return 202; }

    bool DrawAxis() const { return GetPVBoolean(PropDrawAxis); }
    void SetDrawAxis(bool value) { SetPVBoolean(PropDrawAxis, value); }
    bool DrawTicks() const { return GetPVBoolean(PropDrawTicks); }
    void SetDrawTicks(bool value) { SetPVBoolean(PropDrawTicks, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TWClass_ValueAxisParams* AxisParams() const;

    void SetForStackPercent(bool getOldScale);

private:
    bool FNewAxisParams = false;
};

// The axes of a time-line chart.
class TWClass_WDTimeLineChart : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDTimeLineChart)

    enum : uint8_t
    {
        PropTimeAxis = 1,
        PropLeftYAxis = 2,
        PropRightYAxis = 3,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    // "Time series".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 134; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_WDTimeLineAxis* TimeAxis() const;
    TWClass_WDTimeLineYAxis* LeftYAxis() const;
    TWClass_WDTimeLineYAxis* RightYAxis() const;

    // Both value axes take or give back the scale of a percentage stack.
    void SetYAxisScaleForStackPercent(bool getOldScale);

private:
    bool FNewLeftAxis = false;
};
