#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

class TBorlexButtonEdit;
class TBorlexImage;
class TWClass_WDChartDataSource;

// The pages of a chart series and of its parts: where its records come from (the data source, or
// only the sample number in grain-size charts), its name, its point labels, its connection line
// and its own X and Y formulas.

// The data source of a series: the investigation kind, the query, the selection by a field's
// contents and the object number inside a multi-object frame.
class TWFRM_WDChartDataSource : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartDataSource(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

    // The field name the object's investigation table offers as default (empty for objects,
    // queries and without a shown object).
    const QString& DefaultField() const { return FDefaultField; }

protected:
    void SetupPage() override;
    void RefreshStates() override;
    bool ControlChanged(const TPageControl& row) override;
    void AfterWrite(const TPageControl& row) override;
    void ShowHelpValues() override;

private:
    TWClass_WDChartDataSource* Source() const;
    void FillFieldCB();
    void ChooseQuery();
    void StoreQuery();

    TBorlexButtonEdit* FEDQuery = nullptr;
    TBorlexImage* FLegQuery = nullptr;
    QString FDefaultField;
};

// The data source of a grain-size series: only the sample number inside a multi-object frame.
class TWFRM_WDChartDataSourceGrain : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartDataSourceGrain(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void RefreshStates() override;
};

// A series: its name and whether the legend shows it.
class TWFRM_WDChartSerie : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartSerie(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    bool ControlChanged(const TPageControl& row) override;
};

// The text at each point of a series: drawn or not, and its text macro.
class TWFRM_WDChartPointLabel : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartPointLabel(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    bool ControlChanged(const TPageControl& row) override;
};

// The line through the points of a series: drawn or not, shown in the legend, sorted by a field.
class TWFRM_WDChartLineConnection : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartLineConnection(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    void RefreshStates() override;

private:
    void StoreSortField();
    void ChooseSortField();

    TBorlexButtonEdit* FEDSortField = nullptr;
};

// The X and Y formula of one series, which it may take instead of the chart's axes; edited only
// through the macro editor.
class TWFRM_WDChartXYSeriesParameters : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_WDChartXYSeriesParameters(QWidget* owner = nullptr);
    static std::span<const TPageControl> Table();

protected:
    void SetupPage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditFormula(uint8_t ident);

    TBorlexButtonEdit* FEDXAxis = nullptr;
    TBorlexButtonEdit* FEDYAxis = nullptr;
};
