#pragma once

#include "schema/hooks/TW_DictionaryHooks.h"

#include <QString>

#include <cstdint>

class TWClass_BorlexObject;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;
class TWClass_TableStructure;

// What the report builders of the measurement data ask of the table reports, which the reports
// subsystem builds above this layer: each report definition answers through one of these
// interfaces. Every member has a quiet default (nothing defined, nothing done), so that a
// definition implements only what it has.

// One computed column of a report: its text macro with its translation settings, its title, and
// the design and link of each cell.
class IMesdataReportColumn
{
public:
    IMesdataReportColumn() = default;
    virtual ~IMesdataReportColumn() = default;
    IMesdataReportColumn(const IMesdataReportColumn&) = delete;
    IMesdataReportColumn& operator=(const IMesdataReportColumn&) = delete;

    // The text macro of the cells.
    virtual QString Text() const { return QString(); }
    // Language and options of the text, starting from the report's default language.
    virtual void PrepareTranslationParams(int32_t defaultLanguage, int32_t& language,
                                          TSVO_TransOpts& options) const
    {
        language = defaultLanguage;
        options = {};
    }
    // The column belongs to a report of the statistic kind.
    virtual bool IsReportStatistic() const { return false; }
    virtual bool UseRTFColumnTitle() const { return false; }
    virtual QString ColumnTitle() const { return QString(); }
    virtual QString ColumnTitleRTF() const { return QString(); }
    virtual QString TranslatedTitle() const { return QString(); }
    virtual void SetTranslatedTitle(const QString& /*title*/) {}
    virtual void SetTitleTranslated(bool /*translated*/) {}
    // The design and link of the cell of the result column made from the record.
    virtual void CalculateCellDesignAndURL(qsizetype /*cellIndex*/, TWClass_BorlexObject* /*object*/,
                                           const TWClass_TableStructure& /*structure*/,
                                           const TWClass_Record& /*record*/)
    {
    }
};

// The cells of a computed report column as they are filled.
class IMesdataReportCells
{
public:
    IMesdataReportCells() = default;
    virtual ~IMesdataReportCells() = default;
    IMesdataReportCells(const IMesdataReportCells&) = delete;
    IMesdataReportCells& operator=(const IMesdataReportCells&) = delete;

    // Appends a cell with the text; its index.
    virtual qsizetype AddCell(const QString& /*text*/) { return -1; }
};

enum class TListCompareListOption : uint8_t
{
    lcmpAll,
    lcmpExceeding_only,
};
using enum TListCompareListOption;

enum class TListCompareNILOption : uint8_t
{
    lcmpDisplayNILParam,
    lcmpNoDisplayNILParam,
};
using enum TListCompareNILOption;

// A comparison of measured values against the limits of a comparison list: the list (data type,
// group and list name) and the parameters compared, each with its sensitivity, display options and
// the limit found for it.
class IMesdataListComparison
{
public:
    IMesdataListComparison() = default;
    virtual ~IMesdataListComparison() = default;
    IMesdataListComparison(const IMesdataListComparison&) = delete;
    IMesdataListComparison& operator=(const IMesdataListComparison&) = delete;

    virtual QString DataType() const { return QString(); }
    virtual QString ListGroup() const { return QString(); }
    virtual QString Listname() const { return QString(); }
    virtual qsizetype ParamCount() const { return 0; }
    // "descriptor:field name".
    virtual QString ParameterName(qsizetype /*index*/) const { return QString(); }
    // Per cent of the limit from which a value exceeds.
    virtual uint8_t Sensitivity(qsizetype /*index*/) const { return 100; }
    virtual TListCompareListOption ViewOptListParam(qsizetype /*index*/) const { return lcmpAll; }
    virtual TListCompareNILOption ViewOptNILParam(qsizetype /*index*/) const { return lcmpNoDisplayNILParam; }
    // The limit of the parameter (-1: none) and its unit, as the comparison found them.
    virtual double ListValue(qsizetype /*index*/) const { return -1.0; }
    virtual QString ListValueUnit(qsizetype /*index*/) const { return QString(); }
    virtual void SetListValue(qsizetype /*index*/, double /*limit*/, const QString& /*unit*/) {}
};

// The statistic of a statistic report: its parameters take values from tables and write their
// results behind the given fields of the result table.
class IMesdataReportStatistic
{
public:
    IMesdataReportStatistic() = default;
    virtual ~IMesdataReportStatistic() = default;
    IMesdataReportStatistic(const IMesdataReportStatistic&) = delete;
    IMesdataReportStatistic& operator=(const IMesdataReportStatistic&) = delete;

    virtual bool HasParams() const { return false; }
    // The values of all INVIDs go into one result.
    virtual bool MergeMethod() const { return false; }
    // Adds the result fields; the index where they start.
    virtual qsizetype PrepareStatisticFields(TWClass_Table& /*result*/) { return -1; }
    virtual void ClearParameterRunTimeValues() {}
    virtual void PrepareStatParams(const TWClass_FieldDefs& /*fields*/) {}
    virtual void AppendValuesFromTable(const TWClass_Table& /*table*/) {}
    // Appends the calculated fields behind the given ones.
    virtual void AppendCalculatedFields(TWClass_FieldDefs& /*fields*/) {}
    virtual void WriteResults(TWClass_Table& /*result*/, const TWClass_Table* /*source*/, qsizetype /*start*/,
                              const TWClass_Record* /*master*/)
    {
    }
};

// The parameters of a year-statistics report.
class IMesdataReportYearStatistic
{
public:
    IMesdataReportYearStatistic() = default;
    virtual ~IMesdataReportYearStatistic() = default;
    IMesdataReportYearStatistic(const IMesdataReportYearStatistic&) = delete;
    IMesdataReportYearStatistic& operator=(const IMesdataReportYearStatistic&) = delete;

    virtual QString Formula() const { return QString(); }
    // 1 to 12.
    virtual int StartMonth() const { return 1; }
    virtual bool YearCaptionJan() const { return false; }
    // Years beginning after January are captioned with the year they end in.
    bool CheckYearCaptionJan() const { return StartMonth() > 1 && YearCaptionJan(); }
};
