#pragma once

// The pages of a time-line series and of its parts: the series (name, type, own time window), its
// graphic, its stack graphic, a calculated line, a generator and a source link.

#include "logs/ui/TLogTablePage.h"

class TBorlexButton;

// The series: its name (change 293), its type and its own time window.
class TWFRM_WDTimeLineSerie : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineSerie(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    TW_Borlex* RowObjectFor(const TLogPageRow& row) const override;
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    void EditDate(const char* name, uint8_t ident);
};

// How a series draws: curve, bars, symbols, where the curve breaks, and the legend.
class TWFRM_WDTimeLineGraphic : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineGraphic(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// How an aggregation's stack draws: columns, areas or bars, to 100 % or with the real values.
class TWFRM_WDTimeLineStackGraphic : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineStackGraphic(QWidget* owner = nullptr);

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;
};

// A calculated line: its type, the values it is computed from, its macro, legend and pen.
class TWFRM_WDTimeLineSpecial : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineSpecial(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    bool WithinTimeLineSeries() const;
    void EditMacro();
};

// A generator: its settings copied from a regression series, its master series and constant.
class TWFRM_WDTimeLineGenerator : public TLogTablePage
{
public:
    explicit TWFRM_WDTimeLineGenerator(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;
    void ShowHelpValues() override;

private:
    void AssignFromRegression();
    TBorlexButton* FBtnAssign = nullptr;
};

// A source link: its series, how its values meet the master's time stamps and how they are fitted.
class TWFRM_TimeLineSourceLink : public TLogTablePage
{
public:
    explicit TWFRM_TimeLineSourceLink(QWidget* owner = nullptr);

    void SetupEdits() override;

protected:
    bool HandleChange(const TLogPageRow& row, TW_Borlex& object) override;
    void UpdateEnabled() override;

private:
    int FFullHeight = 0;
};
