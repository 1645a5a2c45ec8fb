// Time lines of a measured parameter and the year statistics built from them.
#include "measurementdata/TW_MesdataInvidList.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "foundation/util/TW_TimeRange.h"
#include "measurementdata/TMesdataPointFormula.h"
#include "measurementdata/TW_MesdataReportInterfaces.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

namespace TWMesdataInvidListTimeLinesDetail {

const TSVO_InterpretationTypes FormulaInterpretation = tsvo_DoInterpret | tsvo_Make8899ToNull | tsvo_KeepNWG;
constexpr int TimeLineDecimals = 8;
// The year of the closing row until it gets its caption.
constexpr int ClosingRowYear = 9999;

class TBusyCursorScope
{
public:
    TBusyCursorScope() { BeginBusyCursor(); }
    ~TBusyCursorScope() { EndBusyCursor(); }
    TBusyCursorScope(const TBusyCursorScope&) = delete;
    TBusyCursorScope& operator=(const TBusyCursorScope&) = delete;
};

int CalendarYear(double dateTime)
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    Ext_DecodeDateTime(dateTime, year, month, day, hour, minute, second, msec);
    return year;
}

// The rows of the year-statistics result, found by their year in column 0.
class TYearRows
{
public:
    explicit TYearRows(TWClass_Table& result) : FResult(result) {}

    // Returns the row of the year and appends it on first request, so new rows stand in the order
    // in which years are first asked for. The search reads column 0, which must keep the plain
    // year until the last call.
    TWClass_Record& Row(int year)
    {
        const TWClass_TableData* data = FResult.TableData();
        for (qsizetype i = 0; i < data->RecordCount(); ++i) {
            TWClass_Record* row = data->Record(i);
            if (row->GetValue(0) == QString::number(year))
                return *row;
        }
        TWClass_Record& row = *FResult.AppendRecord();
        row.SetValueInt(0, year);
        return row;
    }

private:
    TWClass_Table& FResult;
};

// The points' statistic for the time range into the emptied scratch table: 0 period date, 1 mean,
// 2 sum, 3 minimum, 4 its date, 5 maximum, 6 its date, 7 median.
void RunStatistic(const TWClass_Table& points, TStatisticMethods methods, TTimeRange range, int startMonth,
                  TWClass_Table& scratch)
{
    // Callers take every record they find as a period of this run, so the rows of the run before
    // must go first.
    scratch.TableData()->ClearRecords();
    points.CalculateTimeStatistic(methods, range, tiaxp_begin, startMonth, scratch, 0, 1, 1, 2, 3, 4, 5, 6,
                                  7);
}

} // namespace TWMesdataInvidListTimeLinesDetail

// Appends the points of one INVID to resultTable without emptying it, so calls for several INVIDs
// collect in one table. The rows come from the query if there is one, otherwise from a summary
// table of the named data types. Each row is checked against the time range, labelled and put
// through the formula.
void TWClass_MesdataInvidList::CalcDataTimeLine(
    TWClass_BorlexObject* borlexObject, const TWClass_WQSingleQuery* sourceSingleQuery,
    TWQResultObjectType actFrameObjectType, uint16_t invidType, const QString& invid,
    const QStringList& datTypesList, const TWClass_PreSelection* preSelection, bool useSerieTimeRange,
    double serieTimeStart, double serieTimeEnd, const QString& formel, const QString& textMacro,
    IMesdataLegendMacros* legendMacros, IMesdataLegendMacros* specialMacros, TWClass_Table& resultTable,
    TTimeLineCalculationOptions timeLineCalculationOptions)
{
    using namespace TWMesdataInvidListTimeLinesDetail;
    if (invid.isEmpty())
        return;
    auto rows = TW_Borlex::CreateRoot<TWClass_Table>();
    qsizetype dateField = -1;
    qsizetype timeField = -1;
    qsizetype sampleIdField = -1;
    if (sourceSingleQuery) {
        sourceSingleQuery->GetActFrameResult(actFrameObjectType, invid, *rows, {}, QString(), nullptr);
        const TWClass_FieldDefs& fields = *rows->ReadTableStructure()->FieldDefs();
        if (datTypesList.isEmpty()) {
            dateField = fields.FindTableFieldIndex(u"SMPDATE"_s);
            timeField = fields.FindTableFieldIndex(u"SMPTIME"_s);
            sampleIdField = fields.FindTableFieldIndex(u"SMPID"_s);
        }
    } else {
        // Without a query the named data types are the only source of rows. The legend macros are
        // not prepared in this case either.
        if (datTypesList.isEmpty())
            return;
        MakeSummaryTableOfInvid(borlexObject, invidType, *rows, {}, QString(), preSelection, datTypesList,
                                invid);
    }
    if (!datTypesList.isEmpty()) {
        const TWClass_FieldDefs& fields = *rows->ReadTableStructure()->FieldDefs();
        // The first data type supplies date, time and sample id: for the types A and B the time
        // comes from A:SMPDATE and A:SMPTIME, even if the formula reads fields of B.
        const QString prefix = datTypesList.first() + u':';
        dateField = fields.FindFieldIndex(prefix + u"SMPDATE"_s);
        timeField = fields.FindFieldIndex(prefix + u"SMPTIME"_s);
        sampleIdField = fields.FindFieldIndex(prefix + u"SMPID"_s);
    }
    const TWClass_FieldDefs& fields = *rows->ReadTableStructure()->FieldDefs();
    TMesdataPointFormula value;
    value.Prepare(formel, fields,
                  timeLineCalculationOptions.testFlag(tlcop_NULLNumericToZero)
                      ? TFormulaCalculationOptions(trecfcopt_EmptyValuesToZero)
                      : TFormulaCalculationOptions());
    {
        const TBusyCursorScope busy;
        const TWClass_TableData* data = rows->TableData();
        for (qsizetype r = 0; r < data->RecordCount(); ++r) {
            TWClass_Record& row = *data->Record(r);
            // The try stands inside the loop, so a row that cannot be evaluated is left out and
            // the next ones still count. A cancel by the user is passed on.
            try {
                const double stamp = row.GetValueTimeStamp(dateField, timeField);
                // Both limits belong to the range: from 100.0 to 200.0, a stamp of 200.0 stays and
                // 200.5 is skipped.
                if (useSerieTimeRange && (stamp < serieTimeStart || stamp > serieTimeEnd))
                    continue;
                // The label is built before MakeInterpretation works on the row, so the text macro
                // reads the entries as they came from the source.
                const QString label = PointLabel(borlexObject, textMacro, row, *rows);
                row.MakeInterpretation(fields, FormulaInterpretation);
                double v = 0.0;
                // No value is not an error: the row is dropped or, if asked for, leaves a point
                // with its time alone. Value, label and sample id of that point stay unset.
                if (!value.Value(row, v)) {
                    if (timeLineCalculationOptions.testFlag(tlcop_AddNULLValuePoints))
                        resultTable.AppendRecord()->SetValue(0,
                                                             Ext_FloatToStrFixedDot(stamp, TimeLineDecimals));
                    continue;
                }
                // Appended only once stamp, label and value are known, so an exception in one of
                // these steps leaves no half-filled point.
                TWClass_Record& point = *resultTable.AppendRecord();
                point.SetValue(0, Ext_FloatToStrFixedDot(stamp, TimeLineDecimals));
                point.SetValue(1, Ext_FloatToStrFixedDot(v, TimeLineDecimals));
                point.SetValue(2, label);
                if (timeLineCalculationOptions.testFlag(tlcop_AddSMPIDs) && sampleIdField >= 0)
                    point.SetValueInt(5, row.GetValueInt(sampleIdField));
            } catch (const std::exception& e) {
                if (IsUserCancelledError(e))
                    throw;
            }
        }
    }
    PrepareLegendMacros(borlexObject, sourceSingleQuery, *rows, legendMacros, specialMacros, formel,
                        QString(), preSelection, datTypesList, invid, invidType);
    if (timeLineCalculationOptions.testFlag(tlcop_SortResultByTime))
        resultTable.SortByField(0, u'N');
}

// The column order is a contract with CalcDataTimeLine, which writes by index. It does not write
// FIELD3 and FIELD4, but without them SMPID would move away from column 5.
std::unique_ptr<TWClass_Table> TWClass_MesdataInvidList::CreateTimeLinePointTable()
{
    auto points = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *points->TableStructure()->FieldDefs();
    fields.AddDoubleFieldDef(u"TIME"_s, QString());
    fields.AddDoubleFieldDef(u"VALUE"_s, QString());
    fields.AddTextFieldDef(u"LABEL"_s, 254, QString());
    fields.AddTextFieldDef(u"FIELD3"_s, 254, QString());
    fields.AddTextFieldDef(u"FIELD4"_s, 254, QString());
    fields.AddLongFieldDef(u"SMPID"_s, QString());
    return points;
}

// Fills one row per year and a closing row over all years: months counted from the start month in
// columns 1 to 12, half years in 13 and 14, statistics of the year from 15 to 20. Each block
// reruns the statistic into the same scratch table and copies the outcome before the next run.
void TWClass_MesdataInvidList::CalcYearStatistic(uint16_t invidType, const QStringList& invidList,
                                                 const QStringList& datTypesList,
                                                 const TWClass_PreSelection* preSelection,
                                                 const IMesdataReportYearStatistic& repYearStat,
                                                 TWClass_Table& resultTable)
{
    using namespace TWMesdataInvidListTimeLinesDetail;
    std::unique_ptr<TWClass_Table> points = CreateTimeLinePointTable();
    // All INVIDs share one point table, so the statistics do not tell them apart.
    for (const QString& invid : invidList)
        CalcDataTimeLine(nullptr, nullptr, tmofot_location, invidType, invid, datTypesList, preSelection,
                         false, 0.0, 0.0, repYearStat.Formula(), QString(), nullptr, nullptr, *points, {});
    const TWClass_TableData* data = points->TableData();
    // Without points resultTable stays as it is. The closing caption relies on this, since it
    // reads the first and the last point.
    if (data->RecordCount() == 0)
        return;
    points->SortByField(0, u'N');

    auto scratch = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& scratchFields = *scratch->TableStructure()->FieldDefs();
    for (const char16_t* name : {u"PERIOD", u"MEAN", u"SUM", u"MIN"})
        scratchFields.AddDoubleFieldDef(QString::fromUtf16(name), QString());
    scratchFields.AddTextFieldDef(u"MINDATE"_s, 40, QString());
    scratchFields.AddDoubleFieldDef(u"MAX"_s, QString());
    scratchFields.AddTextFieldDef(u"MAXDATE"_s, 40, QString());
    scratchFields.AddDoubleFieldDef(u"MEDIAN"_s, QString());
    const TStatisticMethods mean = StatisticMethodBit(tsm_Mean);
    const TStatisticMethods meanMinMax =
        mean | StatisticMethodBit(tsm_Min) | StatisticMethodBit(tsm_Max) | StatisticMethodBit(tsm_Median);
    const int startMonth = std::clamp(repYearStat.StartMonth(), 1, 12);
    const TWClass_TableData* periods = scratch->TableData();
    TYearRows years(resultTable);

    // Calendar months: each goes to the year that begins with the start month before it, in the
    // column of its place in that year.
    RunStatistic(*points, mean, tiaxrt_months, 0, *scratch);
    for (qsizetype i = 0; i < periods->RecordCount(); ++i) {
        const TWClass_Record& period = *periods->Record(i);
        int year = 0;
        int month = 0;
        // With start month 10, October 2020 becomes month 1 of 2020 and March 2021 becomes month 6
        // of 2020.
        Ext_ShiftedYearMonth(startMonth, period.GetValueReal(0), year, month);
        years.Row(year).SetValue(month, period.GetValue(1));
    }
    // The periods of years and half years from the start month are labelled in the shifted year
    // already (its first of January, first of July).
    const auto labelYear = [](const TWClass_Record& period) { return CalendarYear(period.GetValueReal(0)); };
    const auto labelMonth = [](const TWClass_Record& period) {
        int year = 0;
        int month = 0;
        Ext_ShiftedYearMonth(1, period.GetValueReal(0), year, month);
        return month;
    };
    const auto copyYearStatistic = [](const TWClass_Record& period, TWClass_Record& row) {
        // Skips 2, the sum, which meanMinMax does not request. The maximum, for example, is source
        // 5 at k = 3 and goes to column 18.
        const qsizetype sources[] = {1, 3, 4, 5, 6, 7};
        for (qsizetype k = 0; k < 6; ++k)
            row.SetValue(15 + k, period.GetValue(sources[k]));
    };
    RunStatistic(*points, meanMinMax, tiaxrt_years, startMonth, *scratch);
    for (qsizetype i = 0; i < periods->RecordCount(); ++i)
        copyYearStatistic(*periods->Record(i), years.Row(labelYear(*periods->Record(i))));
    RunStatistic(*points, mean, tiaxrt_halfyears, startMonth, *scratch);
    for (qsizetype i = 0; i < periods->RecordCount(); ++i) {
        const TWClass_Record& period = *periods->Record(i);
        // A label of 1 July gives month 7 and column 14, one of 1 January gives column 13,
        // whatever the start month.
        years.Row(labelYear(period)).SetValue(labelMonth(period) > 6 ? 14 : 13, period.GetValue(1));
    }

    for (int i = 0; i < 12; ++i) {
        // Wraps past December so that the closing row lines up with the months above: with start
        // month 10, i = 3 gives 13 - 12 = 1, so January stands in column 4.
        const int month = startMonth + i > 12 ? startMonth + i - 12 : startMonth + i;
        RunStatistic(*points, mean, tiaxrt_singlemonth, month, *scratch);
        // A month without points yields no period and its cell stays empty.
        if (periods->RecordCount() > 0)
            years.Row(ClosingRowYear).SetValue(i + 1, periods->Record(0)->GetValue(1));
    }
    RunStatistic(*points, mean, tiaxrt_singlehalfyear, startMonth, *scratch);
    if (periods->RecordCount() > 0)
        years.Row(ClosingRowYear).SetValue(13, periods->Record(0)->GetValue(1));
    // The second half starts six months later, kept within 1 to 12: start month 10 gives 4, start
    // month 3 gives 9.
    RunStatistic(*points, mean, tiaxrt_singlehalfyear, startMonth >= 7 ? startMonth - 6 : startMonth + 6,
                 *scratch);
    if (periods->RecordCount() > 0)
        years.Row(ClosingRowYear).SetValue(14, periods->Record(0)->GetValue(1));
    RunStatistic(*points, meanMinMax, tiaxrt_allyears, startMonth, *scratch);
    if (periods->RecordCount() > 0)
        copyYearStatistic(*periods->Record(0), years.Row(ClosingRowYear));

    // Captions come last because the lookup of rows needs the unshifted years and the 9999 in
    // column 0.
    const bool captionRule = repYearStat.CheckYearCaptionJan();
    const TWClass_TableData* rows = resultTable.TableData();
    for (qsizetype i = 0; i < rows->RecordCount(); ++i) {
        TWClass_Record* row = rows->Record(i);
        const int year = row->GetValueInt(0);
        if (year == ClosingRowYear) {
            const int first = CalendarYear(data->Record(0)->GetValueReal(0)) + (captionRule ? 1 : 0);
            const int last = CalendarYear(data->Record(data->RecordCount() - 1)->GetValueReal(0));
            row->SetValue(0, QString::number(first) + u" - "_s + QString::number(last));
        } else if (captionRule) {
            // With start month 10, the row of the year beginning in October 2020 is captioned
            // 2021.
            row->SetValueInt(0, year + 1);
        }
    }
}
