#pragma once

// The pages of a time-line regression and of its parts: the regression itself (detailed
// protocol), the protocol's folder and switches, the excluded periods of a source link, the
// settings of the three tests, a measured-value event with its field actions, and a result text.

#include "logs/ui/TLogTablePage.h"

class TBorlexDataGrid;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_Regression_ExcludeSettings;

// The regression: whether it writes a detailed protocol (the "Protocol" node follows it).
class TWFRM_WDTimeLineRegression : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineRegression(QWidget* owner = nullptr);

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
};

// The protocol: its folder and what it writes. A change is reported only when the regression
// then logs at all.
class TWFRM_RegressionLogOptions : public TLogTablePage
{
public:
    explicit TWFRM_RegressionLogOptions(QWidget* owner = nullptr);

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;

private:
    void ChooseFolder();
    void ReportWhenLogging();
};

// The excluded periods: a grid of "from" and "to" rows; every posted row is taken into the
// slots (reversed rows swapped, empty periods dropped).
class TWFRM_Regression_ExcludeSettings : public TW3PropertyFrame
{
public:
    explicit TWFRM_Regression_ExcludeSettings(QWidget* owner = nullptr);
    ~TWFRM_Regression_ExcludeSettings() override;

    void SetupEdits() override;
    TBorlexDataGrid* Grid() const { return FGrid; }

protected:
    // A hidden page has been left: its pending edit is posted and the grid let go while the slots
    // still live (the page itself goes later); shown again, it gets its grid back.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildGrid();
    TWClass_Regression_ExcludeSettings* Settings() const;
    void ReleaseGrid(bool postPending);
    void Save();
    void DeleteCurrent();

    TBorlexPanel* FGridPanel = nullptr;
    TBorlexSpeedButton* FSBAdd = nullptr;
    TBorlexSpeedButton* FSBDelete = nullptr;
    TBorlexDataGrid* FGrid = nullptr;
};

// The t-test: significance level and one- or two-sided, with the level written beside the tails.
class TWFRM_RegressionTTestSettings : public TLogTablePage
{
public:
    explicit TWFRM_RegressionTTestSettings(QWidget* owner = nullptr);

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// The F-test: its probability.
class TWFRM_RegressionFTestSettings : public TLogTablePage
{
public:
    explicit TWFRM_RegressionFTestSettings(QWidget* owner = nullptr);

protected:
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// The chi-square test: its number of bins.
class TWFRM_RegressionChiTestSettings : public TLogTablePage
{
public:
    explicit TWFRM_RegressionChiTestSettings(QWidget* owner = nullptr);

protected:
    void ShowHelpValues() override;
};

// A measured-value event: the data type its field actions write and when it fires. Another data
// type makes the field actions invalid: they go only when the user agrees.
class TWFRM_RegressionMesValueEvent : public TLogTablePage
{
public:
    explicit TWFRM_RegressionMesValueEvent(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;

private:
    int FShownItem = -1;
};

// A field action of an event: the target field and the value, chosen from the field's codes where
// it has a code list.
class TWFRM_EventFieldAction : public TLogTablePage
{
public:
    explicit TWFRM_EventFieldAction(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;

private:
    void ShowValueControls();
    QList<TW_Borlex*> FCodes;
};

// A result text: which number it shows, where, and whether it is clipped to the chart.
class TWFRM_RegressionTextResult : public TLogTablePage
{
public:
    explicit TWFRM_RegressionTextResult(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void ShowHelpValues() override;
};
