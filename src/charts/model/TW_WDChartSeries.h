#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TSummaryStatisticResults.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_DataSeqSymbol;
class TWClass_Line;
class TWClass_Font;
class TWClass_PolyCurve;
class TWClass_PreSelection;
class TWClass_Table;
class TWClass_TableSelection;
class TWClass_TickLine;
class TWClass_ValueAxisParams;
class TWClass_WDTimeLineSpecials;

// The tree name of a chart's parameter: its title, else its formula, else "Parameter".
QString WDChart_ParameterTreeName(const QString& title, const QString& formula);

// The data source of a chart series (also of the single and Stiff charts): the investigation kind,
// the filters and the query it reads.
class TWClass_WDChartDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartDataSource)

    enum : uint8_t
    {
        PropDataSourceType = 1,
        PropINVArtenField = 2,
        PropINVArten = 3,
        PropINVArtenExcl = 4,
        PropMFrameObjIndex = 5,
        PropPreSelection = 6,
        PropTableSelection = 7,
        PropQueryName = 8,
        PropNotUsedStringProperty1 = 9,
        PropSampleNumber = 10,
        PropNotUsedByteProperty1 = 11,
    };

    void InitProperties() override;
    // "Data source".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The pre-selection and the table selection, except in grain-size charts.
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;
    // The data source of a grain-size series has a page of its own (only its sample number).
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    uint8_t DataSourceType() const { return GetPVByte(PropDataSourceType); }
    void SetDataSourceType(uint8_t value) { SetPVByte(PropDataSourceType, value); }
    QString QueryName() const { return GetPVString(PropQueryName); }
    void SetQueryName(const QString& value) { SetPVString(PropQueryName, value); }
    uint16_t SampleNumber() const { return GetPVWord16(PropSampleNumber); }
    void SetSampleNumber(uint16_t value) { SetPVWord16(PropSampleNumber, value); }
    bool INVArtenExcl() const { return GetPVBoolean(PropINVArtenExcl); }
    QString INVArtenField() const { return GetPVString(PropINVArtenField); }
    void SetINVArtenField(const QString& value) { SetPVString(PropINVArtenField, value); }
    QString INVArten() const { return GetPVString(PropINVArten); }
    // 0: every object of a multi-object frame; n: only its n-th object.
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t value) { SetPVWord16(PropMFrameObjIndex, value); }
    TWClass_PreSelection* PreSelection() const;
    TWClass_TableSelection* TableSelection() const;
};

// The key of the page of a grain-size series' data source; it carries nothing.
class TWFrame_DataScourceGrain : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_DataScourceGrain)
};

// The X and Y formula of an XY series.
class TWClass_WDChartXYSeriesParameters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartXYSeriesParameters)

    enum : uint8_t
    {
        PropXFormula = 1,
        PropYFormula = 2,
    };

    void InitProperties() override;
    // "Parameter".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    QString XFormula() const { return GetPVString(PropXFormula); }
    void SetXFormula(const QString& value) { SetPVString(PropXFormula, value); }
    QString YFormula() const { return GetPVString(PropYFormula); }
    void SetYFormula(const QString& value) { SetPVString(PropYFormula, value); }
};

// The text at each point of a series.
class TWClass_WDChartPointLabel : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartPointLabel)

    enum : uint8_t
    {
        PropDrawLabel = 1,
        PropTextMacro = 2,
        PropFont = 3,
        PropTickLine = 4,
    };

    void InitProperties() override;
    // "Point labels".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 117; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    bool DrawLabel() const { return GetPVBoolean(PropDrawLabel); }
    void SetDrawLabel(bool value) { SetPVBoolean(PropDrawLabel, value); }
    QString TextMacro() const { return GetPVString(PropTextMacro); }
    TWClass_Font* Font() const;
    TWClass_TickLine* TickLine() const;
};

// The line through the points of a series.
class TWClass_WDChartLineConnection : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartLineConnection)

    enum : uint8_t
    {
        PropDrawConnection = 1,
        PropSortField = 2,
        PropLineConnectionType = 3,
        PropLine = 4,
        PropPolyCurve = 5,
        PropShowInLegend = 6,
    };

    void InitProperties() override;
    // "Connection line".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 125; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    bool DrawConnection() const { return GetPVBoolean(PropDrawConnection); }
    void SetDrawConnection(bool value) { SetPVBoolean(PropDrawConnection, value); }
    QString SortField() const { return GetPVString(PropSortField); }
    void SetSortField(const QString& value) { SetPVString(PropSortField, value); }
    // The sort field as the owning element names it for display ("long name   [field]"); as
    // stored outside an element.
    QString GetUISortFieldName() const;
    // The line the points are connected with.
    TWClass_Line* Line() const;
    // Straight, spline or Bezier, and the steps per segment.
    TWClass_PolyCurve* PolyCurve() const;
};

// One series of a chart: where its records come from, how its points look, and the points
// computed for the chart (Pictures: column 0 the X value or category, 1 the Y value, 7 the label).
class TWClass_WDChartSerie : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartSerie)

    enum : uint8_t
    {
        PropUserCaption = 1,
        PropDataSource = 2,
        PropSymbol = 3,
        PropPointLabel = 4,
        PropLegendMacros = 5,
        PropWDChartLineConnection = 6,
        PropCurveAreas = 7,
        PropCalculatedLines = 8,
        PropShowInLegend = 9,
        PropXYSeriesParameters = 10,
    };

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // The help of the series and of its parts.
    void AfterComplete() override;
    // The caption, else "Series".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 125; }
    int32_t ClassChangeMsg() const override { return 203; }
    // Below chart settings: the data source, the XY formulas (XY charts), the symbol, the
    // connection line (XY and circle charts; its line in grain-size and Schoeller charts), the
    // point labels (not in grain-size and Schoeller charts) and the legend texts.
    void TreeViewUI_CreateChildNodes() override;

    QString UserCaption() const { return GetPVString(PropUserCaption); }
    void SetUserCaption(const QString& value) { SetPVString(PropUserCaption, value); }
    bool ShowInLegend() const { return GetPVBoolean(PropShowInLegend); }
    TWClass_WDChartDataSource* DataSource() const { return ChildAs<TWClass_WDChartDataSource>(PropDataSource); }
    TWClass_WDChartXYSeriesParameters* XYSeriesParameters() const
    {
        return ChildAs<TWClass_WDChartXYSeriesParameters>(PropXYSeriesParameters);
    }
    TWClass_WDChartPointLabel* PointLabel() const { return ChildAs<TWClass_WDChartPointLabel>(PropPointLabel); }
    TWClass_WDChartLineConnection* LineConnection() const
    {
        return ChildAs<TWClass_WDChartLineConnection>(PropWDChartLineConnection);
    }
    // The symbol the points are drawn with.
    TWClass_DataSeqSymbol* Symbol() const;
    // The trend and statistic lines of an XY series.
    TWClass_WDTimeLineSpecials* CalculatedLines() const;

    TWClass_Table* Pictures() const { return FPictures.get(); }
    // Frees the points and starts an empty table.
    void ResetPictures();
    // The extent of one column of the points; 0 and 0 without points.
    void CalculateDataMinMax(qsizetype column);
    // The extent of columns c, c + 2, ..., c + 2 (n - 1) of the points (a Schoeller series).
    void CalculateDataMinMaxSchoeller(qsizetype column, qsizetype parameterCount);
    // Every point becomes its own category: 1, 2, ..., n in column 0.
    void CalculateXRecordCategories();
    // The table prefixes of the X and Y formula.
    void GetUsedDatTypes(QStringList& list) const;

    // The statistics of the Y values (column 1) of all points, by their X (column 0).
    void CalculateSummaryStatistic();
    // The same of the points whose X lies on the chart (0..1) when useNormValues is set, else of
    // all; the number of points used.
    int32_t CalculateShowRangeStatistic(bool useNormValues);
    // Both statistics as fractions of the value axis.
    void NormiereStatistic(TWClass_ValueAxisParams& valueAxisParams);
    // The legend texts of the calculated lines (first the statistic of the range when one of them
    // is computed over it).
    void CalculateChartSpecialsLegendText();
    // The trend curves of the calculated lines over the X extent of the points, sorted by X.
    void CalculateTrendStatistics();

    double DataMinValue = 0.0;
    double DataMaxValue = 0.0;
    TSummaryStatisticResults FullStatisticResults;
    TSummaryStatisticResults RangeStatisticResults;

private:
    std::unique_ptr<TWClass_Table> FPictures;
};

// The series of a chart.
class TWClass_WDChartSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartSeries)

    void InitProperties() override;
    // "Measurement graphic series".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    int32_t ClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WDChartSerie* Serie(qsizetype index) const;
    TWClass_WDChartSerie* AddSerie();

    void ClearPictures();
    bool HasPictures() const;
    // Renames the frame query `oldName` in the series that refer to it by "-> " and its name;
    // every referring query name (after the change) is listed when a list is given.
    void DATA_HandleFrameQueryNames(const QString& oldName, const QString& newName, QStringList* list);
    // Grain-size series read investigations of kind 9.
    void SetGrainDefaults();
    void GetUsedDatTypes(QStringList& list) const;
    // The series' operations of the same name, series by series.
    void CalculateSummaryStatistic();
    void CalculateChartSpecialsLegendText();
    void CalculateTrendStatistics();
};

// The holder of the series collection.
class TWClass_WDChartDrawSeries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartDrawSeries)

    enum : uint8_t
    {
        PropSeries = 1,
    };

    void InitProperties() override;

    TWClass_WDChartSeries* Series() const { return ChildAs<TWClass_WDChartSeries>(PropSeries); }
};

// One plotted quantity: an axis of an XY chart, a corner of a triangle, a circle parameter.
class TWClass_WDChartParameter : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartParameter)

    enum : uint8_t
    {
        PropFormula = 1,
        PropTitle = 2,
        PropDrawLeftBottom = 3,
        PropDrawRightTop = 4,
        PropRecordsBuildXCategories = 5,
        PropCategoriesLabel = 6,
        PropDistanceFormula = 7,
        PropFontAngle = 8,
        PropTitleStiffLeft = 9,
    };

    void InitProperties() override;
    // "Parameter", below a triangle its corner; a title follows in brackets.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    int32_t ClassChangeMsg() const override { return 203; }
    TW_Borlex* GetFrameInfoHandler() override;

    QString Formula() const { return GetPVString(PropFormula); }
    void SetFormula(const QString& value) { SetPVString(PropFormula, value); }
    QString Title() const { return GetPVString(PropTitle); }
    void SetTitle(const QString& value) { SetPVString(PropTitle, value); }
    bool RecordsBuildXCategories() const { return GetPVBoolean(PropRecordsBuildXCategories); }
    void SetRecordsBuildXCategories(bool value) { SetPVBoolean(PropRecordsBuildXCategories, value); }
    QString CategoriesLabel() const { return GetPVString(PropCategoriesLabel); }
    void SetCategoriesLabel(const QString& value) { SetPVString(PropCategoriesLabel, value); }
    QString DistanceFormula() const { return GetPVString(PropDistanceFormula); }
    void SetDistanceFormula(const QString& value) { SetPVString(PropDistanceFormula, value); }
    // The axis is drawn with labels and its frame line at the left or bottom edge, and again at
    // the right or top edge.
    bool DrawLeftBottom() const { return GetPVBoolean(PropDrawLeftBottom); }
    void SetDrawLeftBottom(bool value) { SetPVBoolean(PropDrawLeftBottom, value); }
    bool DrawRightTop() const { return GetPVBoolean(PropDrawRightTop); }
    void SetDrawRightTop(bool value) { SetPVBoolean(PropDrawRightTop, value); }
    // The angle of category labels in tenths of a degree.
    uint16_t FontAngle() const { return GetPVWord16(PropFontAngle); }
    void SetFontAngle(uint16_t value) { SetPVWord16(PropFontAngle, value); }
    // The left label of a Stiff chart's X axis (Title is the right one).
    QString TitleStiffLeft() const { return GetPVString(PropTitleStiffLeft); }
    void SetTitleStiffLeft(const QString& value) { SetPVString(PropTitleStiffLeft, value); }

    // The X (axis ident 1) or Y axis (ident 2) of an XY, grain-size or Stiff chart: those axes
    // may be drawn at either edge.
    bool IsXAxis() const;
    bool IsYAxis() const;
    bool IsXYChartXAxis() const;
    bool IsCircle() const;
    bool HasAxisDrawOption() const { return IsXAxis() || IsYAxis(); }

    void GetUsedDatTypes(QStringList& list) const;
    // The data sequences the formula reads through "$>DS:name$" macros, each once.
    void GetDataSequenceNames(QStringList& list) const;
};

// An axis of a chart: its parameter and its value-axis settings. Ident 1 is the X axis, 2 the Y
// axis.
class TWClass_WDChartAxis : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WDChartAxis)

    enum : uint8_t
    {
        PropChartParameter = 1,
        PropAxisParams = 2,
    };

    void InitProperties() override;
    // "X-axis" or "Y-axis".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 203; }
    // The value-axis settings, except on the X axis of an XY chart whose records are its categories.
    void TreeViewUI_CreateChildNodes() override;
    // The X axis of an XY chart and the axis of a Stiff chart have pages of their own.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;

    TWClass_WDChartParameter* ChartParameter() const { return ChildAs<TWClass_WDChartParameter>(PropChartParameter); }
    TWClass_ValueAxisParams* AxisParams() const;
};

// The keys of the pages of an XY chart's X axis and of a Stiff chart's axis; they carry nothing.
class TWFrame_XYChartXAxis : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_XYChartXAxis)
};

class TWFrame_StiffChartXAxis : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_StiffChartXAxis)
};
