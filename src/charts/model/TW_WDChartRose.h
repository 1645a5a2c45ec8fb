#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_Geometry.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_AngleParam;
class TWClass_BorlexObject;
class TWClass_ColoredSegmentDef;
class TWClass_Font;
class TWClass_SegmentDef;
class TWClass_Table;
class TWClass_WDChartDataSource;

// The value a rose chart divides into classes: its formula, its label and the coloured classes.
class TWClass_ValueParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ValueParam)

    enum : uint8_t
    {
        PropFormula = 1,
        PropTitle = 2,
        PropSegmentDef = 3,
    };

    void InitProperties() override;
    // "Measurement parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    // Only the coloured classes show below it.
    void TreeViewUI_CreateChildNodes() override;
    // The graphic element that owns the chart.
    TW_Borlex* GetFrameInfoHandler() override;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    TWClass_SegmentDef* SegmentDef() const;
    TWClass_ColoredSegmentDef* ColoredSegmentDef() const;
};

// The legend of the value classes of a rose chart. Distances in tenths of a millimetre.
class TWClass_Chart_ValueLegend : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Chart_ValueLegend)

    enum : uint8_t
    {
        PropDrawLegend = 1,
        PropXOffset = 2,
        PropYOffset = 3,
        PropXWidth = 4,
        PropYHeight = 5,
        PropDecimals = 6,
        PropAlign = 7,
        PropLegendText = 8,
    };

    void InitProperties() override;
    // "Legend".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 400; }

    bool DrawLegend() const { return GetPVBoolean(PropDrawLegend); }
    void SetDrawLegend(bool value) { SetPVBoolean(PropDrawLegend, value); }
    int16_t XOffset() const { return GetPVInt16(PropXOffset); }
    void SetXOffset(int16_t value) { SetPVInt16(PropXOffset, value); }
    int16_t YOffset() const { return GetPVInt16(PropYOffset); }
    void SetYOffset(int16_t value) { SetPVInt16(PropYOffset, value); }
    int16_t XWidth() const { return GetPVInt16(PropXWidth); }
    void SetXWidth(int16_t value) { SetPVInt16(PropXWidth, value); }
    int16_t YHeight() const { return GetPVInt16(PropYHeight); }
    void SetYHeight(int16_t value) { SetPVInt16(PropYHeight, value); }
    uint8_t Decimals() const { return GetPVByte(PropDecimals); }
    void SetDecimals(uint8_t value) { SetPVByte(PropDecimals, value); }
    // 0 left, 2 right.
    uint8_t Align() const { return GetPVByte(PropAlign); }
    void SetAlign(uint8_t value) { SetPVByte(PropAlign, value); }
    TWClass_Font* LegendText() const;
};

// A direction rose: the values of each direction sector stacked by value class as petals, with
// rings of percentages. The records come from outside (ConnectInputData); the chart does not own
// them.
class TWClass_WDChartRose : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartRose)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropAngleParam = 2,
        PropValueParam = 3,
        PropLegend = 4,
    };

    // The fields of a sector's table and of the petals.
    static constexpr const char16_t* FieldValue = u"ROSE_TranslatedMESValue";
    static constexpr const char16_t* FieldClass = u"ROSE_CValueSegment$";

    TWClass_WDChartRose();
    ~TWClass_WDChartRose() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // "Rosechart".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 386; }

    TWClass_WDChartDataSource* DataSource() const;
    TWClass_AngleParam* AngleParam() const;
    TWClass_ValueParam* ValueParam() const;
    TWClass_Chart_ValueLegend* Legend() const;
    // The angle parameter's plain segment count (the direction sectors); 0 without one.
    uint8_t AngleSegmentCount() const;
    // The value parameter's coloured segment count (the value classes); 0 without one.
    int32_t ValueSegmentCount() const;

    void ConnectInputData(const TWClass_Table* table) { FInputTable = table; }
    // Sorts the input records into direction sectors and value classes, then builds one petal
    // piece per sector and class: four corners and the class colour. Directions and values are
    // the formulas translated for each record through the location object; a record whose
    // direction or value is no number is left out. Without any counted record no petals.
    void Calculate(TWClass_BorlexObject* locationObject);
    // Removes the petals.
    void ClearResults();

    // The spoke ends: the point turned by 360 / n degrees for each of the n sectors.
    void CalcSegmentPoints(const TSpacePoint& point);
    TSpacePoint GetAngleSemgentPoint(qsizetype index) const;
    const std::vector<TSpacePoint>& SegmentPoints() const { return FSegmentPoints; }

    // The k-th border of the value classes.
    double GetBorderValue(int32_t k) const;
    // Ring i: at i times 10 % when the largest share is 45 % or more, else i times 5 %; its radius
    // relative to the largest share, its name the percentage.
    double GetCircleRadius(int32_t i) const;
    QString GetCircleRadiusName(int32_t i) const;
    // Clears the list, then the prefixes of the angle and of the value formula.
    void GetUsedDatTypes(QStringList& list) const;

    // The sector (0-based) a direction in degrees belongs to; -1 for none.
    static int32_t SectorOf(double direction, int32_t sectorCount);

    // Results of the last calculation.
    TWClass_Table* ResultTable() const { return FResultTable.get(); }
    const std::vector<std::unique_ptr<TWClass_Table>>& SegmentTables() const { return FSegmentTables; }
    const std::vector<int32_t>& SegmentCounts() const { return FSegmentCounts; }
    double Min() const { return FMin; }
    double Max() const { return FMax; }
    double EchtMaxPercent() const { return FEchtMaxPercent; }
    double MaxPercent() const { return FMaxPercent; }
    int32_t ValueMESCount() const { return FValue_MESCount; }
    uint8_t CircleCount() const { return FCircleCount; }

private:
    void CreateSegmentTables(int32_t sectorCount);
    void ReadInputRecords(TWClass_BorlexObject* locationObject, int32_t sectorCount);
    void ClassifyValues();
    void CalculateScale();
    void BuildPetals(int32_t sectorCount);

    std::vector<TSpacePoint> FSegmentPoints;
    std::unique_ptr<TWClass_Table> FResultTable;
    std::vector<std::unique_ptr<TWClass_Table>> FSegmentTables;
    const TWClass_Table* FInputTable = nullptr;
    double FMin = 0.0;
    double FMax = 0.0;
    double FEchtMaxPercent = 0.0;
    double FMaxPercent = 0.0;
    int32_t FValue_MESCount = 0;
    uint8_t FCircleCount = 0;
    std::vector<int32_t> FSegmentCounts;
};
