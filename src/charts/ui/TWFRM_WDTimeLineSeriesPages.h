#pragma once

#include "logs/ui/TLogTablePage.h"

#include <span>

class TBorlexImage;
class TWClass_GraphicElementar;

// Where the values of a time-line series come from: the location object, its filters or samples
// (with the index of a linked measurement point), or the series' query; the object of a
// multi-object frame; the parameter formula.
class TWFRM_WDTimeLineDataSource : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineDataSource(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    TWClass_GraphicElementar* Element() const;
    void RefreshHints();
    void ChooseQuery();
    void EditFormula();
    TBorlexImage* FLegend = nullptr;
};

// How a time-line series is calculated: to which axis, measured values or a statistic over time
// intervals.
class TWFRM_WDTimeLineCalculation : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineCalculation(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// A series aggregated from other series: their numbers, the statistic and which time stamps count.
// A list of numbers is taken whole or not at all.
class TWFRM_WDTimeLineAggregation : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineAggregation(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    void EditList();
    // The series' nodes anew (a batch draws other parts), the aggregation's node selected again.
    void RebuildSeriesTree();
};

// A fixed value drawn as a line across the chart, with its line.
class TWFRM_WDTimeLineFixedLine : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineFixedLine(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// Which measurements count by their distance in time: greater than (or equal to) a start and less
// than (or equal to) a stop, each in a time unit.
class TWFRM_WDMesFrequency : public TLogTablePage
{
public:
    explicit TWFRM_WDMesFrequency(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};
