#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_SignOutLine;
class TWClass_Table;
class TWClass_WDChartAxis;
class TWClass_WDChartDataSource;
class TWClass_WDTimeAxisRange;

// One parameter of a single, Stiff or row chart: its formula, title and outline, and at run time
// its value, share and angle (in a Stiff chart PercentValue is the row's vertical position).
class TWClass_SingleChartParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SingleChartParam)

    enum : uint8_t
    {
        PropFormula = 1,
        PropTitle = 2,
        PropSignOutLine = 3,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    // The title, else the formula, else "Parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    // A new item of the list takes the sign colour of the standard palette its place selects, so
    // that neighbouring slices differ.
    void AfterAddCollectionItem() override;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TWClass_SignOutLine* SignOutLine() const;

    double Value = 0.0;
    double PercentValue = 0.0;
    double Angle = 0.0;
    // Start and end point of the slice or bar in device units.
    int32_t xp1 = 0;
    int32_t yp1 = 0;
    int32_t xp2 = 0;
    int32_t yp2 = 0;
};

class TWClass_SingleChartParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SingleChartParams)

    void InitProperties() override;
    // "Parameter list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_SingleChartParam* Param(qsizetype index) const;
    TWClass_SingleChartParam* AddParam(const QString& formula, const QString& title);
    // For exactly two parameters their names joined by " - "; otherwise empty.
    QString GetStiffNames() const;
};

// One row of a Stiff chart: its left and right parameter.
class TWClass_ChartParamsList : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ChartParamsList)

    enum : uint8_t
    {
        PropSingleChartParams = 1,
    };

    void InitProperties() override;
    // A new row gets a "left" and a "right" parameter.
    void CheckPropertyValues() override;
    // Below a Stiff chart the names of its two parameters joined by " - "; elsewhere "Row" and
    // its 1-based place.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 506; }
    // Its parameters.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_SingleChartParams* Params() const;
};

class TWClass_ChartParamsLists : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ChartParamsLists)

    void InitProperties() override;
    // "Rows".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 206; }

    TWClass_ChartParamsList* Row(qsizetype index) const;
    TWClass_ChartParamsList* AddRow();
};

// A Stiff chart: rows of a left and a right parameter around a vertical axis, of one sample of a
// time range.
class TWClass_WDChartStiff : public TW_Borlex, public IMesdataStiffChart
{
    BORLEX_CLASS(TWClass_WDChartStiff)

    enum : uint8_t
    {
        PropWDChartAxisX = 1,
        PropWDChartAxisY = 2,
        PropWDChartDataSource = 3,
        PropChartParamsLists = 4,
        PropWDTimeAxisRange = 5,
        PropTimeRangeStart = 6,
        PropTimeRangeEnd = 7,
        PropSignOutLine = 8,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // A new chart's axes: the values from 0 to 5 in 5 divisions, the rows from 0 to 1.
    void CheckPropertyValues() override;
    // "Stiff diagram".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 526; }
    // The data source, the X axis, the rows, the time range and the outline.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_WDChartAxis* AxisX() const;
    TWClass_WDChartAxis* AxisY() const;
    TWClass_WDChartDataSource* DataSource() const;
    TWClass_ChartParamsLists* Rows() const;
    TWClass_WDTimeAxisRange* TimeAxisRange() const;
    // The outline and fill of the polygon.
    TWClass_SignOutLine* SignOutLine() const;
    // The title of the left half's X axis.
    QString TitleStiffLeft() const;
    // The Y axis labels of the rows: the left or the right parameter's title at each row's place.
    void PrepareCategoriesLabelsLeft();
    void PrepareCategoriesLabelsRight();
    // The table prefixes of all rows' formulas.
    void GetUsedDatTypes(QStringList& list) const;

    // Row i of n lies at (n - i) / (n + 1) of the Y axis: the first row at the top.
    void CalculateRowPositions();
    // The largest value of column 0 over both result tables; 0 without rows.
    double GetMaxXValue() const;
    TWClass_Table* ResultTableLeft() const { return FResultTableLeft.get(); }
    TWClass_Table* ResultTableRight() const { return FResultTableRight.get(); }

    // What the series builder asks.
    uint16_t DataSourceType() const override;
    const TWClass_PreSelection* PreSelection() const override;
    QString TableSelection() const override;
    void SetTimeRange(double start, double end) override;
    // The chart's time range applied to the first and last time stamp of the rows.
    bool FinalStartEnd(double& start, double& end) const override;
    bool UseLastRecord() const override;
    qsizetype ParamListCount() const override;
    qsizetype ListParamCount(qsizetype list) const override;
    QString ListParamFormula(qsizetype list, qsizetype param) const override;
    void SetListParamValue(qsizetype list, qsizetype param, double value) override;
    void ClearProtokoll() override { Protokoll.clear(); }
    void AppendProtokoll(const QString& text) override;
    void PrepareResultTable() override;
    void ClearResultTable() override;

    bool FWasInitialized = false;
    QString Protokoll;

private:
    TWClass_SingleChartParam* ListParam(qsizetype list, qsizetype param) const;
    void PrepareCategoriesLabels(qsizetype side);

    std::unique_ptr<TWClass_Table> FResultTableLeft;
    std::unique_ptr<TWClass_Table> FResultTableRight;
};
