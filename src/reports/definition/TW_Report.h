#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_GReportHeader;
class TWClass_ReportColsDef;
class TWClass_ReportCols;
class TWClass_ReportDataSource;
class TWClass_ReportFooter;
class TWClass_ReportGrainConfigA;
class TWClass_ReportGrainConfigF;
class TWClass_ReportGrainConfigMain;
class TWClass_ReportLayout;

// A report of stored data, a report calculated over measurement data, or one a plug-in makes.
enum class TGrfReportType : uint8_t
{
    grfrp_basic = 0,
    grfrp_calculated = 1,
    grfrp_plugin = 2,
};

// The calculation of a calculated report. A stored value this program does not know is kept as
// it is: such a report shows nothing and calculates nothing.
enum class TGrfCalcReportType : uint8_t
{
    grfcrp_unknown = 0,
    grfcrp_ListCompare = 1,
    grfcrp_Statistic = 2,
    grfcrp_YearStatistic = 3,
    grfcrp_Labor = 4,
    grfcrp_Plausi = 5,
    grfcrp_GrainF = 6,
    grfcrp_GrainA = 7,
    grfcrp_GrainMain = 8,
    grfcrp_GrainFPre = 9,
};

// The definition of a table report: its type and calculation, and every child any type needs
// (columns, layout, data source, headings, summary lines and the configurations of the
// calculated kinds). All children exist in every report; the type decides which of them count.
class TWClass_Report : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Report)

    enum : uint8_t
    {
        PropReportType = 1,
        PropReportCols = 2,
        PropReportLayout = 3,
        PropReportDataSource = 4,
        PropCalcReportType = 5,
        PropListComparison = 6,
        PropReportStat = 7,
        PropReportYearStat = 8,
        PropPluginName = 9,
        PropReportHeader = 10,
        PropReportLabor = 11,
        PropPlausiCalculator = 12,
        PropReportGrainConfigA = 13,
        PropReportGrainConfigF = 14,
        PropReportGrainConfigMain = 15,
        PropReportBottomFooter = 16,
        PropReportTopFooter = 17,
        PropReportGrainConfigFPre = 18,
        PropReportColsDef = 19,
    };

    // Keeps the header rules after creation and after every load: a report stored before it had
    // a header object, and a grain-size report, draw no column headings.
    void InitProperties() override;
    // "Report type".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 70; }
    int32_t ClassChangeMsg() const override { return 203; }
    // The children the report's type and calculation use, in the order they are edited.
    void TreeViewUI_CreateChildNodes() override;

    // The stored bytes as they stand.
    TGrfReportType ReportType() const { return TGrfReportType(GetPVByte(PropReportType)); }
    void SetReportType(TGrfReportType type) { SetPVByte(PropReportType, uint8_t(type)); }
    TGrfCalcReportType CalcReportType() const { return TGrfCalcReportType(GetPVByte(PropCalcReportType)); }
    void SetCalcReportType(TGrfCalcReportType type) { SetPVByte(PropCalcReportType, uint8_t(type)); }
    QString PluginName() const { return GetPVString(PropPluginName); }
    void SetPluginName(const QString& name) { SetPVString(PropPluginName, name); }

    TWClass_ReportCols* ReportCols() const;
    TWClass_ReportLayout* ReportLayout() const;
    TWClass_ReportDataSource* ReportDataSource() const;
    TWClass_GReportHeader* ReportHeader() const;
    TWClass_ReportFooter* ReportBottomFooter() const;
    TWClass_ReportFooter* ReportTopFooter() const;
    TWClass_ReportColsDef* ReportColsDef() const;
    TWClass_ReportGrainConfigA* ReportGrainConfigA() const;
    TWClass_ReportGrainConfigF* ReportGrainConfigF() const;
    TWClass_ReportGrainConfigF* ReportGrainConfigFPre() const;
    TWClass_ReportGrainConfigMain* ReportGrainConfigMain() const;
    // The configurations of the list comparison, statistics, annual statistics, laboratory and
    // plausibility reports, kept as stored.
    TW_Borlex* ListComparison() const { return GetChildObject(PropListComparison); }
    TW_Borlex* ReportStat() const { return GetChildObject(PropReportStat); }
    TW_Borlex* ReportYearStat() const { return GetChildObject(PropReportYearStat); }
    TW_Borlex* ReportLabor() const { return GetChildObject(PropReportLabor); }
    TW_Borlex* PlausiCalculator() const { return GetChildObject(PropPlausiCalculator); }

    // --- Type predicates ---
    bool IsReportPlugin() const { return ReportType() == TGrfReportType::grfrp_plugin; }
    bool IsListComparison() const { return IsCalculated(TGrfCalcReportType::grfcrp_ListCompare); }
    bool IsReportStatistic() const { return IsCalculated(TGrfCalcReportType::grfcrp_Statistic); }
    // A statistic over all objects of a multi-object frame merged into one.
    bool IsReportGesamtStatistic() const;
    bool UseMergedMFrameStatistic() const { return IsReportGesamtStatistic(); }
    bool IsReportYearStatistic() const { return IsCalculated(TGrfCalcReportType::grfcrp_YearStatistic); }
    bool IsLaborReport() const { return IsCalculated(TGrfCalcReportType::grfcrp_Labor); }
    bool IsLaborReportMultiAnalyses() const;
    bool IsPlausiReport() const { return IsCalculated(TGrfCalcReportType::grfcrp_Plausi); }
    bool IsReportGrain() const;
    bool IsMessReport() const;
    bool IsBasicMessReport() const;
    bool IsReportQuery() const;
    // A basic report over an object data table.
    bool IsSVDataReport() const;
    bool CanUseLayerSelections() const;
    bool IsDataSequenceReport() const;
    bool IsDataSequenceSummaryReport() const;
    bool IsDynamicMeasurementReport() const;
    bool HandleDataSequences() const { return IsDataSequenceReport() || IsDataSequenceSummaryReport(); }
    bool HasFooters() const;

    // False, after the message that a data source must be chosen first, when there is none.
    bool HasSelectedDataSource() const;
    // The name after ">DS:" of a data-sequence report; empty otherwise.
    QString GetReportDataSourceSequenceName() const;
    // The same; a name beginning with "$" is a macro over the object's general data.
    QString GetDataSequenceName(TWClass_BorlexObject* object) const;
    // The table prefixes of the data the report reads.
    void GetUsedDatTypes(QStringList& list) const;
    // The fields the report needs from a query.
    void AddQueryFieldNames(QStringList& list) const;
    // The measurement programme the quick view may switch, as the configuration of the laboratory
    // report, list comparison or statistic answers it (only the list comparison fixes its data
    // type); false for every other report.
    bool GetMesProgram(QString& dataType, QString& programme, bool& dataTypeSelectable) const;
    // The list comparison keeps only the programme, as the source of its automatic parameters.
    bool SetMesProgram(const QString& dataType, const QString& programme);
    // The drawing width of every column: the stored widths, or scaled to the fixed report width.
    void PrepareColWide();

    // The caption under which a calculation is offered; empty for one this program does not know.
    static QString CalcReportTypeCaption(TGrfCalcReportType kind);

private:
    bool IsCalculated(TGrfCalcReportType kind) const
    {
        return ReportType() == TGrfReportType::grfrp_calculated && CalcReportType() == kind;
    }
    // Declares the configuration of a calculated kind under the class number the registry knows.
    void DeclareConfiguration(uint16_t classNumber, uint8_t ident);
};
