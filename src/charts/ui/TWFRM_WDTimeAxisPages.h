#pragma once

#include "logs/ui/TLogTablePage.h"

#include <span>

class TBorlexComboBox;
class TWClass_WDTimeAxisRange;

// Fills a drop-down with the five time units minutes to years (index = stored value).
void FillTimeUnitList(TBorlexComboBox& list);
// The stored unit selected (none above years); the unit a chosen entry stores.
void ShowTimeUnit(TBorlexComboBox& list, uint8_t stored);

// Where a time axis starts and ends: automatic, at a point in time, relative to the other end
// (the end also now). The resulting start and end are shown under each, red when they cannot be
// computed. A start relative to the end and an end relative to the start exclude each other.
class TWFRM_WDTimeAxisRange : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeAxisRange(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    TWFRM_WDTimeAxisRange(QWidget* owner, std::span<const TLogPageRow> rows, int height);
    TWClass_WDTimeAxisRange* Range() const;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
    // The data start and end and the resulting start and end; false without a chart to ask.
    virtual bool DataRange(double& dataStart, double& dataEnd, double& start, double& end, bool& computed) const;

private:
    void RefreshRangeDisplay();
    void EditDate(bool end);
};

// The time window of a Stiff chart: the range page and which record of the window is shown.
class TWFRM_WDStiffTimeRange : public TWFRM_WDTimeAxisRange
{
public:
    explicit TWFRM_WDStiffTimeRange(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    bool DataRange(double& dataStart, double& dataEnd, double& start, double& end, bool& computed) const override;
};

// The divisions of a time axis, its logarithm and its mirror.
class TWFRM_WDTimeAxisScale : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeAxisScale(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
};

// The labels of a time axis: absolute dates in a format, or times relative to the start in a
// unit with decimals.
class TWFRM_WDTimeAxisText : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeAxisText(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// The time axis of a time-line chart: its title and the top boundary.
class TWFRM_WDTimeLineAxis : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineAxis(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};

// A value axis of a time-line chart: drawn or not, its scale and labels, its title.
class TWFRM_WDTimeLineYAxis : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineYAxis(QWidget* owner = nullptr);

    static std::span<const TLogPageRow> ControlRows();

protected:
    void ShowHelpValues() override;
};
