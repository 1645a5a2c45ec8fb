/*
 * Implements the fakes' parts that need records, tables and field definitions. The report
 * statistic works in steps: PrepareStatParams finds the field, AppendValuesFromTable adds to the
 * sum, and WriteResults writes it into the result table. The sum carries over from one result to
 * the next unless ClearParameterRunTimeValues is called in between.
 */
#include "TW_FakeMeasurementGraphics.h"

#include "foundation/text/Ext_Numbers.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

bool TFakeStiffChart::FinalStartEnd(double& start, double& end) const
{
    // Without a fixed range this hands back what SetTimeRange stored, or -1 for both ends if it
    // was not called.
    start = HasFixedRange ? FixedStart : RangeStart;
    end = HasFixedRange ? FixedEnd : RangeEnd;
    return true;
}

void TFakeStiffChart::SetListParamValue(qsizetype list, qsizetype param, double value)
{
    // Only the log changes, not Lists: value 2.5 for parameter 0 of list 1 is logged as "1:0=2.5".
    ValuesSet.append(QString::number(list) + u':' + QString::number(param) + u'=' + Ext_FloatToStrDot(value));
}

void TFakeSingleChartParams::SetValuesFromRecord(const TWClass_Record& record,
                                                 const TWClass_FieldDefs& fields)
{
    Current = record.GetValue(fields.FindFieldIndex(Field));
}

void TFakeSingleChartParams::AttachResultsToRecord(TWClass_Record& record)
{
    // Overwrites column 0 with the value of the last row read, so SetValuesFromRecord has to run
    // first for each row.
    record.SetValue(0, Current);
}

bool TFakeDiagramCalculator::Calculate(TW_Borlex*, TMesdataDiagramKind, const TWClass_Record& record,
                                       const TWClass_FieldDefs& fields, const QString& protocolHeader,
                                       TMesdataDiagramPoint& point) const
{
    // The header is logged even if the calculation then fails.
    Headers.append(protocolHeader);
    const auto read = [&](const QString& field, double& value) {
        return Ext_TryStrToFloat(record.GetValue(fields.FindFieldIndex(field)), value);
    };
    // Reading stops at the first field that is not a number, so after a false result the point may
    // be partly filled.
    return read(CationXField, point.CationX) && read(CationYField, point.CationY) &&
           read(AnionXField, point.AnionX) && read(AnionYField, point.AnionY);
}

qsizetype TFakeReportStatistic::PrepareStatisticFields(TWClass_Table& result)
{
    // Counted before the new field is added, which makes it the index of that field: with three
    // fields present, the sum goes to column 3.
    const qsizetype start = result.TableStructure()->FieldDefs()->Count();
    AppendCalculatedFields(*result.TableStructure()->FieldDefs());
    return start;
}

void TFakeReportStatistic::PrepareStatParams(const TWClass_FieldDefs& fields)
{
    FieldIndex = fields.FindFieldIndex(Field);
}

void TFakeReportStatistic::AppendValuesFromTable(const TWClass_Table& table)
{
    // A negative FieldIndex, from an unknown field or a missing PrepareStatParams, skips the loop
    // and leaves Sum as it was.
    for (int32_t r = 0; FieldIndex >= 0 && r < table.RecordCount(); ++r)
        Sum += table.GetRecord(r)->GetValueReal(FieldIndex);
}

void TFakeReportStatistic::AppendCalculatedFields(TWClass_FieldDefs& fields)
{
    fields.AddDoubleFieldDef(u"%SUM"_s, QString());
}

void TFakeReportStatistic::WriteResults(TWClass_Table& result, const TWClass_Table*, qsizetype start,
                                        const TWClass_Record* master)
{
    // The index found for the source fields is used on the master as well, so both need the field
    // in the same column. A sum of 3.5 without a master is logged as "3.5|-".
    const QString masterValue = master && FieldIndex >= 0 ? master->GetValue(FieldIndex) : u"-"_s;
    Results.append(Ext_FloatToStrDot(Sum) + u'|' + masterValue);
    // The start column must be the one PrepareStatisticFields returned for this result table.
    result.AppendRecord()->SetValue(start, Ext_FloatToStrDot(Sum));
}
