/*
 * Sorts, filters and evaluates the records of a table and turns measurement series into chart
 * curves. Sorting empties the table data, orders the items by keys read beforehand and inserts
 * them again, with a compact path for number and date keys. Selections are passed on to the table
 * data, and calculations can run them line by line on a prepared table. The statistics collect one
 * column into a value array and leave the summary to CalcSummaryStatistics. Several series methods
 * read neighbouring records as neighbours in time, so the table has to be sorted by time before
 * they are called.
 */
#include "schema/tables/TW_Table.h"

#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexRealCollection.h"
#include "foundation/util/TSummaryStatisticResults.h"
#include "foundation/util/TW_Geometry.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/util/W3_TC.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/IWorldToDeviceMapping.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableData.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace TWTableSelectionDetail {

// One sort key of a record, decoded once so that large tables sort without re-reading texts.
struct TSortKey
{
    // Stays a null QChar for an item that is not a record; CompareKeys then treats the key as
    // equal.
    QChar Type;
    QString Text;
    double Number = 0;
};

// Fills either Text or Number, depending on the type. A type other than C, M, D or N leaves both
// at their defaults, so such a column has no influence on the order.
TSortKey SortKeyOf(const TWClass_Record& record, qsizetype fieldIndex, QChar type)
{
    TSortKey key;
    key.Type = type;
    if (type == u'C' || type == u'M')
        key.Text = record.GetValue(fieldIndex);
    else if (type == u'D')
        key.Number = record.GetValueDate(fieldIndex);
    else if (type == u'N')
        key.Number = record.GetValueReal(fieldIndex);
    return key;
}

// Returns a negative, zero or positive result like QString::compare. The type is read from the
// first key, since both keys come from the same column. Texts compare by character code, so "Z"
// comes before "a".
int CompareKeys(const TSortKey& a, const TSortKey& b)
{
    if (a.Type == u'C' || a.Type == u'M')
        return QString::compare(a.Text, b.Text, Qt::CaseSensitive);
    if (a.Type == u'D' || a.Type == u'N')
        return a.Number < b.Number ? -1 : (a.Number > b.Number ? 1 : 0);
    return 0;
}

// Owns its item while the table is empty during a sort; SortItems moves the item out again when it
// refills the table.
struct TSortRow
{
    TSortKey Key1;
    TSortKey Key2;
    std::unique_ptr<TW_Object> Item;
};

// Sorting a stable list of the reversed rows gives the order of a sorted insertion that puts a new
// item before the equal ones, in O(n log n).
void SortRows(std::vector<TSortRow>& rows, bool downSort)
{
    // Descending order keeps equal rows in their present order, and both keys run downwards. Rows
    // 5a, 3, 5b become 5a, 5b, 3.
    if (downSort) {
        std::stable_sort(rows.begin(), rows.end(), [](const TSortRow& a, const TSortRow& b) {
            const int c = CompareKeys(a.Key1, b.Key1);
            return c != 0 ? c > 0 : CompareKeys(a.Key2, b.Key2) > 0;
        });
    } else {
        // The reversal has to come before the stable sort, which then keeps equal rows in reversed
        // order: 5a, 3, 5b is turned into 5b, 3, 5a and sorted to 3, 5b, 5a.
        std::reverse(rows.begin(), rows.end());
        std::stable_sort(rows.begin(), rows.end(), [](const TSortRow& a, const TSortRow& b) {
            const int c = CompareKeys(a.Key1, b.Key1);
            return c != 0 ? c < 0 : CompareKeys(a.Key2, b.Key2) < 0;
        });
    }
}

bool IsNumberKey(QChar type)
{
    return type == u'D' || type == u'N';
}

// Reads every type other than D as a real number, so IsNumberKey must have accepted the type
// first.
double NumberKeyOf(const TWClass_Record& record, qsizetype fieldIndex, QChar type)
{
    return type == u'D' ? record.GetValueDate(fieldIndex) : record.GetValueReal(fieldIndex);
}

// Records sorted by numbers or dates only (the common case of large tables): each record's keys
// read once into a compact list that sorts without touching the records. The same order as
// SortRows.
bool SortItemsByNumbers(TWClass_TableData& data, qsizetype field1, QChar type1, qsizetype field2, QChar type2,
                        bool downSort)
{
    // The second type counts only if there is a second field; with field2 -1 the caller passes a
    // null QChar, which must not rule out this path.
    if (!IsNumberKey(type1) || (field2 >= 0 && !IsNumberKey(type2)))
        return false;
    // Checked for all items before anything is taken out: a false result must leave the table
    // untouched, because SortItems then starts over with the general path. The check also
    // justifies the static_cast below.
    for (qsizetype i = 0; i < data.Count(); ++i) {
        if (!data.At(i)->InheritsFrom(TWClass_Record::StaticClass()))
            return false;
    }
    struct TKeyed
    {
        double Key1;
        double Key2;
        // Index into the list of removed items, not into the reversed order, so the sorted entries
        // lead straight back to their items.
        size_t Position;
    };
    TW_Borlex::ItemList items = data.DeleteAll();
    const size_t count = items.size();
    std::vector<TKeyed> keyed(count);
    for (size_t k = 0; k < count; ++k) {
        // An ascending sort starts from the reversed list, so that equal keys end up reversed.
        const size_t position = downSort ? k : count - 1 - k;
        const auto& record = static_cast<const TWClass_Record&>(*items[position]);
        // Without a second field each Key2 is 0.0, so ties on Key1 stay ties and the stable sort
        // decides them by the starting order.
        keyed[k] = TKeyed{NumberKeyOf(record, field1, type1),
                          field2 >= 0 ? NumberKeyOf(record, field2, type2) : 0.0, position};
    }
    if (downSort)
        std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
            return a.Key1 != b.Key1 ? a.Key1 > b.Key1 : a.Key2 > b.Key2;
        });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
            return a.Key1 != b.Key1 ? a.Key1 < b.Key1 : a.Key2 < b.Key2;
        });
    // Each position occurs exactly once in the sorted list, so each item is moved out once and
    // none is lost or inserted twice.
    for (const TKeyed& entry : keyed)
        data.Insert(std::move(items[entry.Position]));
    return true;
}

// Takes every item out and puts it back in the order of the keys (field2 -1: one key only).
void SortItems(TWClass_TableData& data, qsizetype field1, QChar type1, qsizetype field2, QChar type2,
               bool downSort)
{
    if (SortItemsByNumbers(data, field1, type1, field2, type2, downSort))
        return;
    std::vector<TSortRow> rows;
    rows.reserve(static_cast<size_t>(data.RecordCount()));
    for (auto& item : data.DeleteAll()) {
        TSortRow row;
        // Items that are not records keep default keys but still get a row, so they return to the
        // table with the others.
        if (const auto* record = dynamic_cast<const TWClass_Record*>(item.get())) {
            row.Key1 = SortKeyOf(*record, field1, type1);
            if (field2 >= 0)
                row.Key2 = SortKeyOf(*record, field2, type2);
        }
        // The keys are read before this move. SortKeyOf has put copies into the row, so sorting
        // needs no further access to the record.
        row.Item = std::move(item);
        rows.push_back(std::move(row));
    }
    SortRows(rows, downSort);
    for (auto& row : rows)
        data.Insert(std::move(row.Item));
}

// Appends the device rows of a chart curve; see CalculateCurvePoints.
class TCurveWriter
{
public:
    TCurveWriter(const IWorldToDeviceMapping& world, std::vector<TChartCurvePoint>& points, bool drawStair)
        : FWorld(world), FPoints(points), FDrawStair(drawStair), FY0(world.ConWY(0))
    {
    }

    // Appends up to two rows in device coordinates, each holding y first and x second, the reverse
    // of the incoming points. It also remembers this point for the next stair step.
    void Emit(int32_t flag, double y, double x)
    {
        // Mirrored about world 0: device y grows downwards.
        const double deviceY = 2 * FY0 - FWorld.ConWY(y);
        const double deviceX = FWorld.ConWX(x);
        int32_t pointFlag = flag;
        // A stair first runs level at the previous height to the new x, then the point itself
        // gives the vertical part. A previous flag other than 0 suppresses the step. Flag 2 moves
        // to the step's corner, and the point behind it gets 0, so the flag appears once.
        if (FDrawStair && FHasPrevious && FPreviousFlag == 0) {
            FPoints.push_back({FPreviousDeviceY, deviceX, flag});
            if (flag == 2)
                pointFlag = 0;
        }
        // The point at the chart's end itself is left out (a stair step to it stays).
        if (x != 1)
            FPoints.push_back({deviceY, deviceX, pointFlag});
        FPreviousDeviceY = deviceY;
        // Keeps the flag as passed in, not the changed pointFlag, so a point with flag 2 still
        // suppresses the step to its successor.
        FPreviousFlag = flag;
        FHasPrevious = true;
        FEmitted = true;
    }

    // The crossing of the segment from p to q with the vertical line at x, taken between y -100
    // and 100.
    void EmitCrossing(const TChartCurvePoint& p, const TChartCurvePoint& q, double x)
    {
        double cx = 0;
        double cy = 0;
        // The crossing takes the flag of p, the earlier point. If no intersection is reported,
        // nothing is emitted and Emitted() keeps its value.
        if (Ext_IntersectLines(cx, cy, p.X, p.Y, q.X, q.Y, x, -100, x, 100))
            Emit(p.Flag, cy, x);
    }

    bool Emitted() const { return FEmitted; }

    // Prolongs the curve level to world x 1. Since device rows hold y first, last.X is the height
    // of the last row and is carried over unchanged.
    void AddChartEnd()
    {
        if (FPoints.empty())
            return;
        const TChartCurvePoint last = FPoints.back();
        FPoints.push_back({last.X, FWorld.ConWX(1), last.Flag});
    }

private:
    // The mapping and the point list are held by reference and must outlive the writer. New rows
    // are appended behind whatever the list already contains.
    const IWorldToDeviceMapping& FWorld;
    std::vector<TChartCurvePoint>& FPoints;
    bool FDrawStair;
    // Device y of world 0, read once in the constructor; a mapping changed afterwards would no
    // longer fit the mirroring in Emit.
    double FY0;
    bool FHasPrevious = false;
    bool FEmitted = false;
    int32_t FPreviousFlag = 0;
    double FPreviousDeviceY = 0;
};

} // namespace TWTableSelectionDetail

// --- Sorting ---------------------------------------------------------------------------------------

void TWClass_Table::SortByField(qsizetype fieldIndex, QChar fieldType)
{
    TWClass_TableData* data = TableData();
    if (data->RecordCount() == 0)
        return;
    // The caller's type decides how the column is compared, without a look at the field
    // definitions. With C the text "10" sorts before "9", with N the number 9 comes first. The
    // sort is ascending with a single key.
    TWTableSelectionDetail::SortItems(*data, fieldIndex, fieldType, -1, QChar(), false);
    // Must follow the sort, because the IDs are derived from the order the items have at this
    // moment.
    data->SetSortIDsByOrder();
}

// Takes the types from the field definitions. An invalid first field leaves the table as it is,
// while an invalid second field just drops the second key. Unlike the other overload, it does not
// call SetSortIDsByOrder.
void TWClass_Table::SortByField(qsizetype fieldNr1, qsizetype fieldNr2, bool downSort)
{
    TWClass_TableData* data = TableData();
    const TWClass_FieldDefs* fields = FieldDefs();
    if (data->RecordCount() == 0 || !fields || fieldNr1 < 0 || fieldNr1 >= fields->Count())
        return;
    const QChar type1 = fields->FieldDef(fieldNr1)->Field_TypeC();
    const bool hasSecond = fieldNr2 >= 0 && fieldNr2 < fields->Count();
    const QChar type2 = hasSecond ? fields->FieldDef(fieldNr2)->Field_TypeC() : QChar();
    TWTableSelectionDetail::SortItems(*data, fieldNr1, type1, hasSecond ? fieldNr2 : -1, type2, downSort);
}

// --- Selection -------------------------------------------------------------------------------------

void TWClass_Table::MakeSelection(const QString& selection, QChar multiJoker, QChar singleJoker)
{
    // The jokers change places here: this class takes the multiple joker first, the table data
    // takes the single one first. Both are QChar, so the compiler would not notice a mix-up.
    TableData()->MakeSelection(FieldDefs(), selection, singleJoker, multiJoker);
}

// Runs a selection whose failure must not stop the caller. Standard exceptions are swallowed,
// except a cancel by the user, which is rethrown so that the whole operation ends. An empty
// selection does nothing.
void TWClass_Table::TryMakeSelection(const QString& selection, QChar multiJoker, QChar singleJoker)
{
    if (selection.isEmpty())
        return;
    try {
        MakeSelection(selection, multiJoker, singleJoker);
    } catch (const std::exception& e) {
        if (IsUserCancelledError(e))
            throw;
    }
}

void TWClass_Table::GetSelection(const QString& selection, TWClass_Table& dstTable, QChar multiJoker,
                                 QChar singleJoker)
{
    // An empty selection or an empty source returns before the destination is cleared, so the
    // destination keeps its previous records.
    if (selection.isEmpty() || RecordCount() == 0)
        return;
    // Source and destination being the same table needs its own path: clearing the destination
    // below would remove the very records that the matches point to.
    if (&dstTable == this) {
        MakeSelection(selection, multiJoker, singleJoker);
        return;
    }
    // Decided in full before the destination is touched, so a failure or cancel leaves it whole.
    const std::vector<TWClass_Record*> matches =
        TableData()->SelectionRecords(FieldDefs(), selection, singleJoker, multiJoker);
    dstTable.TableData()->ClearRecords();
    for (const TWClass_Record* record : matches)
        dstTable.AddRecord(record);
}

void TWClass_Table::PrepareDataForCalulation(const TWClass_Table& sourceTable,
                                             const TBorlexStringList* invidList, const QString& locationINVID,
                                             const QString& selectors)
{
    // A table prepared from itself keeps its content and is filtered in place.
    if (&sourceTable != this)
        AssignClass(&sourceTable);
    if (invidList)
        RemoveRecordsNotInINVIDList(invidList, locationINVID);
    // The pair \r\n stands first in the pattern so that it counts as one line break. Blank lines
    // yield empty strings, which TryMakeSelection skips: "A\r\n\r\nB" gives "A", "" and "B", and
    // two selections run.
    const QStringList lines = selectors.split(QRegularExpression(u"\r\n|\n|\r"_s));
    // The selections run one after the other on this same table, so each works on what the earlier
    // ones left. A line that fails is passed over and the next one still runs.
    for (const QString& line : lines)
        TryMakeSelection(line, u'%', u'_');
}

void TWClass_Table::PrepareDataForCalulation(const TWClass_Table& sourceTable, const QString& selectors)
{
    PrepareDataForCalulation(sourceTable, nullptr, QString(), selectors);
}

// --- Statistics ------------------------------------------------------------------------------------

void TWClass_Table::CalculateFieldStatistic(qsizetype fieldIndex, bool allowNegativeValue,
                                            const TWClass_Record* excludeRecord,
                                            TSummaryStatisticResults& results) const
{
    results.ResetValues();
    // Start values outside the expected data range, so that the first dated value replaces both.
    // They serve to find the dates of the extremes.
    double minimum = 1e27;
    double maximum = -1e27;
    TWD_ValueArray values;
    const TWClass_TableData* data = TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->Record(i);
        if (!record || record == excludeRecord || record->GetValueEmpty(fieldIndex))
            continue;
        bool valid = false;
        double value = record->GetValueReal(fieldIndex, valid);
        if (!valid)
            continue;
        // Where negative values are not allowed, no-data values are dropped and the others count
        // by their amount: -5 enters the statistic as 5. The no-data test has to come before the
        // sign is removed.
        if (value < 0 && !allowNegativeValue) {
            if (IsNoDataValue(value))
                continue;
            value = -value;
        }
        // The time stamp comes from the fixed fields 4 and 5. A record with stamp 0 still counts
        // as a value below, but cannot set the first, last, minimum or maximum date.
        const double stamp = record->GetValueTimeStamp(4, 5);
        if (stamp != 0) {
            // The strict comparisons here and below let the first record in table order win when
            // stamps or values are equal.
            if (stamp < results.FirstValueDate) {
                results.FirstValueDate = stamp;
                results.FirstValue = value;
            }
            if (stamp > results.LastValueDate) {
                results.LastValueDate = stamp;
                results.LastValue = value;
            }
            if (value < minimum) {
                minimum = value;
                results.MinValueDate = stamp;
            }
            if (value > maximum) {
                maximum = value;
                results.MaxValueDate = stamp;
            }
        }
        values.push_back(value);
    }
    CalcSummaryStatistics(values, results);
}

// Uses the non-empty, valid values of the column with their sign. Fewer than two values give 0,
// which a caller cannot tell from a percentile that is really 0.
double TWClass_Table::CalculatePercentil(qsizetype fieldIndex, double percent) const
{
    TBorlexRealCollection values;
    const TWClass_TableData* data = TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->Record(i);
        if (!record || record->GetValueEmpty(fieldIndex))
            continue;
        bool valid = false;
        const double value = record->GetValueReal(fieldIndex, valid);
        if (valid)
            values.Add(value);
    }
    return values.Count() < 2 ? 0 : values.Percentile(percent);
}

void TWClass_Table::CalculateParameterStatistic(qsizetype timeXFieldIndex, qsizetype statisticFieldIndex,
                                                double& globalTimeXMin, double& globalTimeXMax,
                                                TSummaryStatisticResults& results) const
{
    results.ResetValues();
    const TWClass_TableData* data = TableData();
    if (data->RecordCount() == 0)
        return;
    // Takes the range from the first and the last record instead of searching for it, so the table
    // must be sorted ascending by the time field.
    results.SerieMinX = data->Record(0)->GetValueReal(timeXFieldIndex);
    results.SerieMaxX = data->Record(data->RecordCount() - 1)->GetValueReal(timeXFieldIndex);
    // The global limits are only widened, so a caller can pass the same two variables for several
    // tables and get their common range. An empty table has returned before this and leaves them
    // alone.
    globalTimeXMin = std::min(globalTimeXMin, results.SerieMinX);
    globalTimeXMax = std::max(globalTimeXMax, results.SerieMaxX);
    TWD_ValueArray values;
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->Record(i);
        // Values and x positions are added in pairs, so the same index belongs to the same record
        // in both lists. Skipping a record for one list would shift the pairs.
        values.push_back(record->GetValueReal(statisticFieldIndex));
        results.WeightedAvarageX.push_back(record->GetValueReal(timeXFieldIndex));
    }
    CalcSummaryStatistics(values, results);
}

int32_t TWClass_Table::CalculateRangeStatistic(qsizetype timeXFieldIndex, qsizetype statisticFieldIndex,
                                               bool useNormValues, TSummaryStatisticResults& results) const
{
    results.ResetValues();
    TWD_ValueArray values;
    const TWClass_TableData* data = TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->Record(i);
        const double x = record->GetValueReal(timeXFieldIndex);
        // The normed range includes both ends: x = 0 and x = 1 count, x = 1.01 does not. The
        // record is skipped before either list grows, which keeps them parallel.
        if (useNormValues && (x < 0 || x > 1))
            continue;
        values.push_back(record->GetValueReal(statisticFieldIndex));
        results.WeightedAvarageX.push_back(x);
    }
    // Without a value in range the results stay as ResetValues left them, and the return value 0
    // tells the caller so.
    if (values.empty())
        return 0;
    CalcSummaryStatistics(values, results);
    return static_cast<int32_t>(values.size());
}

void TWClass_Table::Normiere(qsizetype columnIndex, double& usedScale, double& minVal)
{
    const TWClass_TableData* data = TableData();
    // With fewer than two records usedScale and minVal are not written, so the caller should set
    // them beforehand, as the short overload does.
    if (data->RecordCount() < 2)
        return;
    TSummaryStatisticResults results;
    CalculateFieldStatistic(columnIndex, true, nullptr, results);
    usedScale = results.Res_Max - results.Res_Min;
    minVal = results.Res_Min;
    // A constant column would mean a division by zero. It stays unchanged, and the caller sees
    // usedScale 0.
    if (results.Res_Max == results.Res_Min)
        return;
    // Maps the column to 0 to 1: the values 10, 20, 30 give minVal 10 and usedScale 20 and become
    // 0, 0.5, 1. The old value is the new one times usedScale plus minVal.
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        TWClass_Record* record = data->Record(i);
        record->SetValueReal(columnIndex, (record->GetValueReal(columnIndex) - minVal) / usedScale);
    }
}

void TWClass_Table::Normiere(qsizetype columnIndex)
{
    double usedScale = 0;
    double minVal = 0;
    Normiere(columnIndex, usedScale, minVal);
}

// --- Measurement series ----------------------------------------------------------------------------

void TWClass_Table::SelectByMesFrequency(qsizetype dateField, bool greaterEqual, double startValue,
                                         bool lessEqual, double stopValue)
{
    TWClass_TableData* data = TableData();
    const qsizetype count = data->RecordCount();
    // The decisions are collected first and the deletions follow later, because each gap needs the
    // original neighbour.
    std::vector<bool> keep(static_cast<size_t>(count), false);
    bool previousInRange = false;
    for (qsizetype i = 0; i < count; ++i) {
        bool inRange = false;
        // The last record has no successor and thus no gap of its own; it is kept only as the end
        // of a run.
        if (i + 1 < count) {
            const double gap =
                data->Record(i + 1)->GetValueReal(dateField) - data->Record(i)->GetValueReal(dateField);
            inRange = (greaterEqual ? gap >= startValue : gap > startValue) &&
                      (lessEqual ? gap <= stopValue : gap < stopValue);
        }
        if (inRange) {
            keep[static_cast<size_t>(i)] = true;
        } else if (previousInRange) {
            // The record closing a run is kept too, since the last fitting gap ends at it. For
            // times 0, 1, 2, 10 and gaps of exactly 1, records 0, 1 and 2 stay and 2 is marked.
            // The 1 in field 4 is read as the flag by CalculateCurvePoints, where it suppresses
            // the stair step to the next point.
            keep[static_cast<size_t>(i)] = true;
            data->Record(i)->SetValueInt(4, 1);
        }
        previousInRange = inRange;
    }
    // Deleting from the back keeps the indexes of the records still to be checked in step with
    // keep.
    for (qsizetype i = count - 1; i >= 0; --i) {
        if (!keep[static_cast<size_t>(i)])
            data->DeleteRecord(i);
    }
}

void TWClass_Table::CalculateCurvePoints(const IWorldToDeviceMapping& world, TWClass_Table& curvePoints,
                                         bool drawStair, bool drawToChartEnd) const
{
    const TWClass_TableData* data = TableData();
    std::vector<TChartCurvePoint> points;
    points.reserve(size_t(data->RecordCount()));
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->Record(i);
        // Fields 0, 1 and 4 are x, y and flag of a world point.
        points.push_back({record->GetValueReal(qsizetype(0)), record->GetValueReal(qsizetype(1)),
                          record->GetValueInt(4)});
    }
    std::vector<TChartCurvePoint> rows;
    CalculateCurvePoints(world, points, rows, drawStair, drawToChartEnd);
    for (const TChartCurvePoint& row : rows) {
        // Rows are appended without clearing curvePoints. Field 0 receives the device y and field
        // 1 the device x, as the writer stores them.
        TWClass_Record* record = curvePoints.AppendRecord();
        record->SetValueReal(0, row.X);
        record->SetValueReal(1, row.Y);
        record->SetValueInt(4, row.Flag);
    }
}

// Clips a curve to world x 0 to 1. The points must ascend in x, because the first one at or beyond
// 1 ends the run. Points left of 0 are merely remembered, in case the segment to the next point
// crosses the left edge.
void TWClass_Table::CalculateCurvePoints(const IWorldToDeviceMapping& world,
                                         const std::vector<TChartCurvePoint>& points,
                                         std::vector<TChartCurvePoint>& curvePoints, bool drawStair,
                                         bool drawToChartEnd)
{
    TWTableSelectionDetail::TCurveWriter writer(world, curvePoints, drawStair);
    bool hasPrevious = false;
    TChartCurvePoint previous;
    for (const TChartCurvePoint& point : points) {
        if (point.X == 0) {
            writer.Emit(point.Flag, point.Y, point.X);
        } else if (point.X > 0 && point.X < 1) {
            // As long as nothing has been emitted, a previous point lies left of 0, so the curve
            // enters the chart on this segment and starts at its crossing with x = 0.
            if (!writer.Emitted() && hasPrevious)
                writer.EmitCrossing(previous, point, 0);
            writer.Emit(point.Flag, point.Y, point.X);
        } else if (point.X > 1) {
            // One segment can span the whole chart: from (-0.5, 2) to (1.5, 4) it crosses x = 0 at
            // y 2.5 and x = 1 at y 3.5. The left crossing must come first to keep the rows in
            // order.
            if (hasPrevious) {
                if (previous.X < 0)
                    writer.EmitCrossing(previous, point, 0);
                writer.EmitCrossing(previous, point, 1);
            }
            return;
        } else if (point.X == 1) {
            if (hasPrevious && previous.X < 0)
                writer.EmitCrossing(previous, point, 0);
            writer.Emit(point.Flag, point.Y, point.X);
            return;
        }
        previous = point;
        hasPrevious = true;
    }
    // Reached only if no point lies at or beyond x = 1. A curve ending at 0.7 is then drawn level
    // to the chart's end; one that never entered the chart stays empty.
    if (drawToChartEnd && writer.Emitted())
        writer.AddChartEnd();
}

void TWClass_Table::FindMultipleMesRecords(TBorlexStringList& list, TBorlexStringList& nameList,
                                           bool useSmpName) const
{
    // Both lists run in parallel: line n of list holds the joined IDs of a group, such as "7|8|9",
    // and line n of nameList its caption.
    list.Clear();
    nameList.Clear();
    const TWClass_TableData* data = TableData();
    if (data->RecordCount() == 0)
        return;
    const qsizetype idField = FindFieldIndex(u"SMPID"_s);
    const qsizetype dateField = FindFieldIndex(u"SMPDATE"_s);
    const qsizetype timeField = FindFieldIndex(u"SMPTIME"_s);
    const qsizetype nameField = FindFieldIndex(u"SMPNAME"_s);
    // The first record of each moment (and sample name), so that every record is looked up once.
    QHash<QString, qsizetype> firstOfMoment;
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        const TWClass_Record* record = data->Record(i);
        const double stamp = record->GetValueTimeStamp(dateField, timeField);
        const QString sampleName = useSmpName ? record->GetValue(nameField) : QString();
        // 17 significant digits identify a double uniquely, so different stamps never share a key.
        // Without useSmpName the name part is empty and the moment alone forms the group.
        const QString key = QString::number(stamp, 'g', 17) + u'\t' + sampleName;
        const auto found = firstOfMoment.constFind(key);
        // A moment seen for the first time is just noted; a line arises with its second record, so
        // single measurements do not appear in the lists.
        if (found == firstOfMoment.constEnd()) {
            firstOfMoment.insert(key, i);
            continue;
        }
        // The separator belongs to the prefix so that ID 12 does not match a line starting with
        // "123|". Every line starts with the ID of its group's first record, which makes it
        // findable here.
        const QString earlierPrefix = data->Record(found.value())->GetValue(idField) + u'|';
        const QString id = record->GetValue(idField);
        bool extended = false;
        for (int line = 0; line < list.Count(); ++line) {
            if (list[line].startsWith(earlierPrefix)) {
                list.SetString(line, list[line] + u'|' + id);
                extended = true;
            }
        }
        if (!extended) {
            list.Add(earlierPrefix + id);
            nameList.Add(sampleName + u' ' + record->GetValue(dateField) + u' ' +
                         record->GetValue(timeField));
        }
    }
    // The count is added at the end, when the groups are complete. It is one more than the
    // separators: "7|8|9" has two, so the caption ends in a tab and "(3)".
    for (int line = 0; line < nameList.Count() && line < list.Count(); ++line)
        nameList.SetString(line,
                           nameList[line] + u"\t("_s + QString::number(list[line].count(u'|') + 1) + u')');
}

// Resolves one line of the ID list from FindMultipleMesRecords into records, in the order of the
// IDs. Unknown IDs are skipped, and the result is appended to records without clearing it.
void TWClass_Table::GetMultipleMesRecords(const QString& listEntry,
                                          std::vector<TWClass_Record*>& records) const
{
    const qsizetype idField = FindFieldIndex(u"SMPID"_s);
    if (idField < 0)
        return;
    const TWClass_TableData* data = TableData();
    for (const QString& id : listEntry.split(u'|')) {
        if (TWClass_Record* record = data->FindRecordByFieldValue(idField, id))
            records.push_back(record);
    }
}

void TWClass_Table::FindBoundRecords(double searchDateTime, const QString& invid,
                                     TWClass_Record*& beforeRecord, TWClass_Record*& exactRecord,
                                     TWClass_Record*& afterRecord) const
{
    beforeRecord = nullptr;
    exactRecord = nullptr;
    afterRecord = nullptr;
    const qsizetype invidField = FindFieldIndex(u"INVID"_s);
    if (invidField < 0)
        return;
    const qsizetype dateField = FindFieldIndex(u"SMPDATE"_s);
    const qsizetype timeField = FindFieldIndex(u"SMPTIME"_s);
    const TWClass_TableData* data = TableData();
    for (qsizetype i = 0; i < data->RecordCount(); ++i) {
        TWClass_Record* record = data->Record(i);
        if (record->GetValue(invidField) != invid)
            continue;
        // Relies on ascending time within the INVID: the before record is overwritten until the
        // last earlier one remains, while the after record keeps the first later one. For stamps
        // 1, 3, 5 and a search for 4 the result is 3 before, none exact and 5 after. Of several
        // exact matches the last one stays.
        const double stamp = record->GetValueTimeStamp(dateField, timeField);
        if (stamp < searchDateTime)
            beforeRecord = record;
        else if (stamp == searchDateTime)
            exactRecord = record;
        else if (!afterRecord)
            afterRecord = record;
    }
}
