#pragma once

#include "foundation/model/TW_Borlex.h"
#include "measurementdata/TW_MesdataChartInterfaces.h"

#include <cstdint>
#include <memory>

class TWClass_Line;
class TWClass_SingleChartParams;
class TWClass_Table;
class TWClass_WDChartDataSource;

enum TWDChartType : uint8_t
{
    wdbar = 0,
    wdpie = 1,
};

// The layout of a pie chart: its contour and whether its background is filled.
class TWClass_WDChartTemplateSingleCharts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartTemplateSingleCharts)

    enum : uint8_t
    {
        PropContour = 1,
        PropBackGroundOpaque = 2,
    };

    void InitProperties() override;
    // "Diagram layout".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 116; }
    int32_t ClassChangeMsg() const override { return 202; }

    TWClass_Line* Contour() const;
    bool BackGroundOpaque() const { return GetPVBoolean(PropBackGroundOpaque); }
    void SetBackGroundOpaque(bool value) { SetPVBoolean(PropBackGroundOpaque, value); }
};

// Pie or bar charts of the shares of a list of parameters, one per record of its data source.
class TWClass_WDSingleCharts : public TW_Borlex, public IMesdataSingleChartParams
{
    BORLEX_CLASS(TWClass_WDSingleCharts)

    enum : uint8_t
    {
        PropWDChartDataSource = 1,
        PropSingleChartParams = 2,
        PropChartType = 3,
        PropChartTemplateSingleCharts = 4,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // "Pie/Bar chart".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return ChartType() == wdbar ? 262 : 261; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The data source and the parameters; the layout only for a pie.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_WDChartDataSource* DataSource() const;
    TWClass_SingleChartParams* Params() const;
    TWClass_WDChartTemplateSingleCharts* ChartTemplate() const;
    // The stored byte: 0 bar, every other value a pie.
    TWDChartType ChartType() const { return GetPVByte(PropChartType) == wdbar ? wdbar : wdpie; }
    void SetChartType(TWDChartType type) { SetPVByte(PropChartType, type); }
    TWClass_Table* ResultTable() const { return FResultTable.get(); }

    // Each parameter's formula once on the record, then the shares and angles.
    void SetValuesFromRecord(const TWClass_Record& record, const TWClass_FieldDefs& fields) override;
    // For parameters whose formulas are aggregates ("$WAS:CA@MEAN()$"): one record of the shares of
    // the statistics over the whole source. False, and nothing written, when the first formula
    // names no aggregate; a later formula without its own takes the first one's.
    bool PrepareStatisticTable(const TWClass_Table& source, TWClass_Table& result) override;
    // Each parameter's angle into the field at its position, with four decimals.
    void AttachResultsToRecord(TWClass_Record& record) override;
    // The slices of a record's angles from twelve o'clock, in device units.
    void RecalcCoordinatesPie(const TWClass_Record& record, int centreX, int radius, int centreY);
    // The bars of a record's values side by side.
    void RecalcCoordinatesBar(const TWClass_Record& record, int x, int baseY, int width, int height);

private:
    std::unique_ptr<TWClass_Table> FResultTable;
};
