#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TWClass_PreSelection;
class TWClass_Report;
class TWClass_ReportLineOptions;
class TWClass_TableSelection;

// How sample ground descriptions are tied to depths.
enum class TSampleWDConnect : uint8_t
{
    sgdc_all = 0,
    sgdc_top = 1,
};

// Where the rows of a table report come from (a token: an object table, a measurement report
// description, a query, a data sequence, ...), the selections that filter them and the options
// that remove lines.
class TWClass_ReportDataSource : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ReportDataSource)

    enum : uint8_t
    {
        PropDataSource = 1,
        PropINVArtenField = 2,
        PropINVArten = 3,
        PropINVArtenExcl = 4,
        PropRemoveEmptyLines = 5,
        PropEmptyCheckCol = 6,
        PropPreSelection = 7,
        PropTableSelection = 8,
        PropUseDistinctInQuery = 9,
        PropRemoveDuplicateLines = 10,
        PropRemoveEmptyMeasurementLines = 11,
        PropObjectIDQuery = 12,
        PropUseSequenceObjectIDs = 13,
        PropMFrameObjIndex = 14,
        PropSampleWDConnect = 15,
        PropPageBreakOnNewObject = 16,
        PropInterpretSymbolValues = 17,
    };

    TWClass_ReportDataSource();
    ~TWClass_ReportDataSource() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // A data source stored before line-duplicate removal existed, whose columns all removed
    // duplicate entries, removes duplicate lines instead.
    void CheckPropertyValues() override;
    // "Data source".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }
    int32_t ClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    TW_Borlex* GetFrameInfoHandler() override;

    // The short form: "->SMPREP" for a token that begins "->SMPREP:", else the stored token.
    QString DataSource() const;
    void SetDataSource(const QString& token) { SetPVString(PropDataSource, token); }
    QString FullDataSource() const { return GetPVString(PropDataSource); }

    QString INVArtenField() const { return GetPVString(PropINVArtenField); }
    void SetINVArtenField(const QString& field) { SetPVString(PropINVArtenField, field); }
    QString INVArten() const { return GetPVString(PropINVArten); }
    void SetINVArten(const QString& types) { SetPVString(PropINVArten, types); }
    bool INVArtenExcl() const { return GetPVBoolean(PropINVArtenExcl); }
    void SetINVArtenExcl(bool value) { SetPVBoolean(PropINVArtenExcl, value); }
    bool RemoveEmptyLines() const { return GetPVBoolean(PropRemoveEmptyLines); }
    void SetRemoveEmptyLines(bool value) { SetPVBoolean(PropRemoveEmptyLines, value); }
    // Zero-based.
    uint8_t EmptyCheckCol() const { return GetPVByte(PropEmptyCheckCol); }
    void SetEmptyCheckCol(uint8_t column) { SetPVByte(PropEmptyCheckCol, column); }
    bool UseDistinctInQuery() const { return GetPVBoolean(PropUseDistinctInQuery); }
    void SetUseDistinctInQuery(bool value) { SetPVBoolean(PropUseDistinctInQuery, value); }
    bool RemoveDuplicateLines() const { return GetPVBoolean(PropRemoveDuplicateLines); }
    void SetRemoveDuplicateLines(bool value) { SetPVBoolean(PropRemoveDuplicateLines, value); }
    bool RemoveEmptyMeasurementLines() const { return GetPVBoolean(PropRemoveEmptyMeasurementLines); }
    void SetRemoveEmptyMeasurementLines(bool value) { SetPVBoolean(PropRemoveEmptyMeasurementLines, value); }
    QString ObjectIDQuery() const { return GetPVString(PropObjectIDQuery); }
    void SetObjectIDQuery(const QString& name) { SetPVString(PropObjectIDQuery, name); }
    bool UseSequenceObjectIDs() const { return GetPVBoolean(PropUseSequenceObjectIDs); }
    void SetUseSequenceObjectIDs(bool value) { SetPVBoolean(PropUseSequenceObjectIDs, value); }
    uint16_t MFrameObjIndex() const { return GetPVWord16(PropMFrameObjIndex); }
    void SetMFrameObjIndex(uint16_t index) { SetPVWord16(PropMFrameObjIndex, index); }
    TSampleWDConnect SampleWDConnect() const { return TSampleWDConnect(GetPVByte(PropSampleWDConnect)); }
    void SetSampleWDConnect(TSampleWDConnect value) { SetPVByte(PropSampleWDConnect, uint8_t(value)); }
    bool PageBreakOnNewObject() const { return GetPVBoolean(PropPageBreakOnNewObject); }
    void SetPageBreakOnNewObject(bool value) { SetPVBoolean(PropPageBreakOnNewObject, value); }
    bool InterpretSymbolValues() const { return GetPVBoolean(PropInterpretSymbolValues); }
    void SetInterpretSymbolValues(bool value) { SetPVBoolean(PropInterpretSymbolValues, value); }
    TWClass_PreSelection* PreSelection() const;
    TWClass_TableSelection* TableSelection() const;
    // The tree node of the line options (not stored).
    TWClass_ReportLineOptions* ReportLineOptions() const { return FReportLineOptions.get(); }
    TWClass_Report* ParentReport() const;

    // "->SMPREP", "->FILREP", "->LOCREP" or "->INVREP" (short form, exact case).
    bool HasMessReportDesc() const;
    // "->UTQREP", or "-> " followed by a query name.
    bool HasQueryReportDesc() const;
    // By the parent report's calculation kind alone.
    bool IsReportStatistic() const;
    // A statistic over a table or a query.
    bool IsReportBaseAndQueryStatistic() const;
    bool IsReportYearStatistic() const;
    // A basic report whose data source is no query.
    bool CanUseObjectIDQuery() const;
    // Rebuilds the statistics node of a statistic report after the token changed.
    void CheckRefreshStatisticNodes();
    // The table prefixes of the table selection's "prefix:field" macros.
    void GetUsedDatTypes(QStringList& list) const;
    // The table selection's expression, then those of the pre-selection's selectors (non-empty).
    void GetSummarySelectorList(QStringList& list) const;

private:
    std::unique_ptr<TWClass_ReportLineOptions> FReportLineOptions;
    bool FRemoveDuplicateLinesCreated = false;
};
