/*
 * Lets tests drive the measurement builders without real charts or reports. A test fills the
 * public fields, runs a builder against the interface and then reads back what the builder stored.
 * Most getters simply return a field, and setters overwrite it or add to a log. Indexed access is
 * not uniform: some getters give an empty text for an index out of range, while others need a
 * valid one.
 */
#pragma once

#include "measurementdata/TW_MesdataChartInterfaces.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Stand-ins of the chart and report objects the measurement builders talk to, for the tests of
// the builders: each keeps what it is given in public fields and records what the builders set.

class TFakeChartAxis : public IMesdataChartAxis
{
public:
    // The formula may be left out, which leaves an axis with an empty one.
    explicit TFakeChartAxis(const QString& formula = QString()) : FormulaText(formula) {}
    QString Formula() const override { return FormulaText; }
    bool RecordsBuildXCategories() const override { return Categories; }
    QString CategoriesLabel() const override { return CategoriesLabelText; }
    QString DistanceFormula() const override { return DistanceFormulaText; }

    QString FormulaText;
    bool Categories = false;
    QString CategoriesLabelText;
    QString DistanceFormulaText;
};

// Macros and Texts run in parallel, so one index names a macro and its legend text.
class TFakeLegendMacros : public IMesdataLegendMacros
{
public:
    // Texts starts with one empty entry per macro, which SetLegendText relies on. A test that
    // replaces Macros later has to resize Texts too.
    explicit TFakeLegendMacros(const QStringList& macros = {}) : Macros(macros), Texts(macros.size()) {}
    qsizetype Count() const override { return Macros.size(); }
    // An index out of range gives an empty string here, as it does in LegendText.
    QString Macro(qsizetype index) const override { return Macros.value(index); }
    QString LegendText(qsizetype index) const override { return Texts.value(index); }
    // Needs an index below the size of Texts; the list does not grow.
    void SetLegendText(qsizetype index, const QString& text) override { Texts[index] = text; }

    QStringList Macros;
    QStringList Texts;
};

// Keeps one runtime value per formula, at the same index.
class TFakeSchoellerChart : public IMesdataSchoellerChart
{
public:
    // Sizes Values from the formulas, each value starting at 0. Because 0 is also the start value,
    // a test can only see that a value was set if it expects something else.
    explicit TFakeSchoellerChart(const QStringList& formulas)
        : Formulas(formulas), Values(formulas.size(), 0.0)
    {
    }
    qsizetype ParamCount() const override { return Formulas.size(); }
    QString ParamFormula(qsizetype index) const override { return Formulas.value(index); }
    // Writes without a range check, so the index must be below ParamCount().
    void SetParamRuntimeValue(qsizetype index, double value) override { Values[size_t(index)] = value; }
    bool StartOnAxis() const override { return OnAxis; }
    void ClearProtokoll() override { Protokoll.clear(); }
    // Texts are joined without a separator; line breaks have to come from the builder.
    void AppendProtokoll(const QString& text) override { Protokoll += text; }

    QStringList Formulas;
    std::vector<double> Values;
    bool OnAxis = false;
    QString Protokoll;
};

// Holds the parameter lists as formulas, while the values set for them go to the ValuesSet log.
// Time ranges pass from SetTimeRange to FinalStartEnd, where a fixed range can take precedence.
class TFakeStiffChart : public IMesdataStiffChart
{
public:
    uint16_t DataSourceType() const override { return InvidType; }
    // There is no preselection, so a builder has to work from the data source type and the table
    // selection.
    const TWClass_PreSelection* PreSelection() const override { return nullptr; }
    QString TableSelection() const override { return Selection; }
    void SetTimeRange(double start, double end) override
    {
        RangeStart = start;
        RangeEnd = end;
    }
    // The final range is the one set, unless FixedStart/FixedEnd say otherwise.
    bool FinalStartEnd(double& start, double& end) const override;
    bool UseLastRecord() const override { return LastRecord; }
    qsizetype ParamListCount() const override { return qsizetype(Lists.size()); }
    // The list index must be valid, as the outer vector is not checked.
    qsizetype ListParamCount(qsizetype list) const override { return Lists[size_t(list)].size(); }
    QString ListParamFormula(qsizetype list, qsizetype param) const override
    {
        // Only the parameter index is lenient and gives an empty formula when out of range; the
        // list index must exist.
        return Lists[size_t(list)].value(param);
    }
    void SetListParamValue(qsizetype list, qsizetype param, double value) override;
    void ClearProtokoll() override { Protokoll.clear(); }
    void AppendProtokoll(const QString& text) override { Protokoll += text; }
    // Preparing and clearing are only counted, so a test can check how often each happened but not
    // in which order.
    void PrepareResultTable() override { ++Prepared; }
    void ClearResultTable() override { ++Cleared; }

    uint16_t InvidType = 1;
    QString Selection;
    bool LastRecord = false;
    // FixedStart and FixedEnd count only while this is true; setting them alone changes nothing.
    bool HasFixedRange = false;
    double FixedStart = 0.0;
    double FixedEnd = 0.0;
    std::vector<QStringList> Lists;
    // Both ends stay at -1 until SetTimeRange is called, which shows whether a builder set a range
    // at all.
    double RangeStart = -1.0;
    double RangeEnd = -1.0;
    // "list:param=value" of every value set.
    QStringList ValuesSet;
    QString Protokoll;
    int Prepared = 0;
    int Cleared = 0;
};

// Carries one value from a source row to its result row: SetValuesFromRecord reads it into
// Current, and AttachResultsToRecord writes it out.
class TFakeSingleChartParams : public IMesdataSingleChartParams
{
public:
    void SetValuesFromRecord(const TWClass_Record& record, const TWClass_FieldDefs& fields) override;
    void AttachResultsToRecord(TWClass_Record& record) override;

    // The field whose value each row attaches to column 0 of its result row.
    QString Field;
    // Holds only the latest row's value and is not emptied after it has been attached.
    QString Current;
};

// A diagram calculation that reads its points from fields of the row: the row's values of the
// named fields as the cation and anion points; "not feasible" when a field is empty.
class TFakeDiagramCalculator : public IMesdataDiagramCalculator
{
public:
    bool Calculate(TW_Borlex* diagramParams, TMesdataDiagramKind kind, const TWClass_Record& record,
                   const TWClass_FieldDefs& fields, const QString& protocolHeader,
                   TMesdataDiagramPoint& point) const override;

    // All four must name fields with numeric text, or Calculate returns false.
    QString CationXField, CationYField, AnionXField, AnionYField;
    // Mutable because Calculate is const, and the hook holds the calculator as a const pointer.
    mutable QStringList Headers;
};

// Installs a diagram calculation for the lifetime of the scope.
class TDiagramCalculatorScope
{
public:
    // Only the address is passed on, so the calculator has to outlive the scope.
    explicit TDiagramCalculatorScope(const IMesdataDiagramCalculator& calculator)
        : FPrevious(IMesdataDiagramCalculator::Install(&calculator))
    {
    }
    // Puts back the calculator found at construction; nested scopes must therefore end innermost
    // first.
    ~TDiagramCalculatorScope() { IMesdataDiagramCalculator::Install(FPrevious); }
    // A copy would restore the previous calculator a second time, possibly while another one is
    // installed.
    TDiagramCalculatorScope(const TDiagramCalculatorScope&) = delete;
    TDiagramCalculatorScope& operator=(const TDiagramCalculatorScope&) = delete;

private:
    const IMesdataDiagramCalculator* FPrevious;
};

// Plays a report column whose translated title and translated flag are set separately, so a test
// can check each on its own.
class TFakeReportColumn : public IMesdataReportColumn
{
public:
    QString Text() const override { return TextMacro; }
    bool IsReportStatistic() const override { return Statistic; }
    QString ColumnTitle() const override { return Title; }
    QString TranslatedTitle() const override { return Translated; }
    // Leaves Title as it was, so the original and the translation can be compared.
    void SetTranslatedTitle(const QString& title) override { Translated = title; }
    void SetTitleTranslated(bool translated) override { TitleTranslated = translated; }

    QString TextMacro;
    QString Title;
    bool Statistic = false;
    QString Translated;
    bool TitleTranslated = false;
};

// Collects cell texts in the order they are added; equal texts get separate cells.
class TFakeReportCells : public IMesdataReportCells
{
public:
    qsizetype AddCell(const QString& text) override
    {
        Cells.append(text);
        // The index of the cell just added: 0 for the first, 2 for the third.
        return Cells.size() - 1;
    }
    QStringList Cells;
};

// Describes a list comparison by its names and a set of parameters, each with its display options
// and limit. SetListValue writes into the same entry that ListValue and ListValueUnit read, so a
// limit set by a builder is visible through the interface at once.
class TFakeListComparison : public IMesdataListComparison
{
public:
    struct TParam
    {
        // Not explicit, so a parameter can be made from just a QString name. Sensitivity and
        // ListOption take their defaults from these arguments, which override the initializers
        // below.
        TParam(const QString& name, uint8_t sensitivity = 100, TListCompareListOption listOption = lcmpAll)
            : Name(name), Sensitivity(sensitivity), ListOption(listOption)
        {
        }
        QString Name;
        uint8_t Sensitivity = 100;
        TListCompareListOption ListOption = lcmpAll;
        TListCompareNILOption NILOption = lcmpNoDisplayNILParam;
        // Stays at -1 until a test or SetListValue gives a limit.
        double Limit = -1.0;
        QString Unit;
    };

    QString DataType() const override { return DataTypeName; }
    QString ListGroup() const override { return Group; }
    QString Listname() const override { return List; }
    qsizetype ParamCount() const override { return qsizetype(Params.size()); }
    // Like the other indexed members, needs an index below ParamCount().
    QString ParameterName(qsizetype index) const override { return Params[size_t(index)].Name; }
    uint8_t Sensitivity(qsizetype index) const override { return Params[size_t(index)].Sensitivity; }
    TListCompareListOption ViewOptListParam(qsizetype index) const override
    {
        return Params[size_t(index)].ListOption;
    }
    TListCompareNILOption ViewOptNILParam(qsizetype index) const override
    {
        return Params[size_t(index)].NILOption;
    }
    double ListValue(qsizetype index) const override { return Params[size_t(index)].Limit; }
    QString ListValueUnit(qsizetype index) const override { return Params[size_t(index)].Unit; }
    void SetListValue(qsizetype index, double limit, const QString& unit) override
    {
        // Limit and unit are replaced together, so the unit always belongs to the latest limit set
        // here.
        Params[size_t(index)].Limit = limit;
        Params[size_t(index)].Unit = unit;
    }

    QString DataTypeName, Group, List;
    std::vector<TParam> Params;
};

// A statistic that sums the numbers of one field per result.
class TFakeReportStatistic : public IMesdataReportStatistic
{
public:
    // A statistic with an empty Field reports that it has no parameters.
    bool HasParams() const override { return !Field.isEmpty(); }
    bool MergeMethod() const override { return Merge; }
    qsizetype PrepareStatisticFields(TWClass_Table& result) override;
    // Resets the sum alone; FieldIndex and the Results collected so far stay.
    void ClearParameterRunTimeValues() override { Sum = 0.0; }
    void PrepareStatParams(const TWClass_FieldDefs& fields) override;
    void AppendValuesFromTable(const TWClass_Table& table) override;
    void AppendCalculatedFields(TWClass_FieldDefs& fields) override;
    void WriteResults(TWClass_Table& result, const TWClass_Table* source, qsizetype start,
                      const TWClass_Record* master) override;

    QString Field;
    bool Merge = false;
    // -1 means no field: nothing is summed, and the master's value is logged as "-".
    qsizetype FieldIndex = -1;
    double Sum = 0.0;
    // "sum|master's value of the field" per result.
    QStringList Results;
};

// Supplies fixed settings for a yearly statistic; it calculates nothing itself.
class TFakeReportYearStatistic : public IMesdataReportYearStatistic
{
public:
    QString Formula() const override { return FormulaText; }
    int StartMonth() const override { return Month; }
    bool YearCaptionJan() const override { return CaptionJan; }

    QString FormulaText;
    int Month = 1;
    bool CaptionJan = false;
};
