/*
 * Exercises the rows of a table: selecting by condition, numbering and tracking records,
 * searching, writing whole columns, deleting, copying, and exchanging rows with database records.
 * Each test builds a small table of text fields, works on its table data, and compares a column or
 * the record ids as a list. Conditions, progress and cancelling go through installed hooks that
 * outlive a single test, so a test that replaces them has to put the former ones back. Questions
 * about loaded, inserted or deleted rows are asked after the list of record ids was created, as
 * that list is what changes are measured against. Merges find their target row through an index
 * from sample id to row.
 */
#include "BorlexTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TBorlexSortedIDIndexCollection.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/IRecordConditionEvaluator.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TMesValueExtensionItems.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_DataRecords.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace TableDataTest {

// A table with text fields F0, F1, ... and one row per entry of rows, the texts of a row going to
// fields 0, 1, ... in order (empty texts store nothing).
std::unique_ptr<TWClass_Table> NewTable(int fieldCount, const QList<QStringList>& rows = {})
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The names count from 0 like the field indexes, so $F0$ in a condition means field 0.
    for (int i = 0; i < fieldCount; ++i)
        table->TableStructure()->FieldDefs()->AddField(u"F"_s + QString::number(i), u"C"_s, uint8_t(0), 20);
    for (const QStringList& row : rows) {
        TWClass_Record* record = table->TableData()->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row[i]);
    }
    // The tests hold plain references and record pointers into this table, so the returned pointer
    // has to outlive them.
    return table;
}

// Collects the values in the present order of the rows, so a comparison checks both which rows are
// left and how they are arranged.
QStringList Column(const TWClass_TableData& data, qsizetype field)
{
    QStringList values;
    data.WorkAllRecords([&](TWClass_Record* record) { values.append(record->GetValue(field)); });
    return values;
}

QList<int32_t> RecordIDs(const TWClass_TableData& data)
{
    QList<int32_t> ids;
    data.WorkAllRecords([&](TWClass_Record* record) { ids.append(record->RecordID); });
    return ids;
}

// Decides conditions of the one form $FIELD$ = 'text'; anything else is refused.
class TFakeConditionEvaluator : public IRecordConditionEvaluator
{
public:
    // Splits the condition into a field index and a text: $F0$ = 'x' gives field 0 and x. A
    // condition of another form throws, which stands for a syntax error found before any row is
    // looked at.
    void Prepare(const TWClass_FieldDefs* fieldDefs, const QString& condition) override
    {
        static const QRegularExpression form(u"^\\$(\\w+)\\$ = '(.*)'$"_s);
        const QRegularExpressionMatch match = form.match(condition);
        if (!match.hasMatch() || !fieldDefs)
            throw EBorlexError::CreateStr(u"Unreadable condition"_s);
        FField = fieldDefs->FindFieldIndex(match.captured(1));
        FText = match.captured(2);
    }

    // The two character arguments play no part in this form. The comparison is exact, including
    // case.
    bool Evaluate(const TWClass_Record* record, QChar, QChar) override
    {
        const QString value = record->GetValue(FField);
        // The reduced condition is stored before the check that may throw, so the error text can
        // still quote the row that failed, for example 'bad' = 'x'.
        FResolved = u"'"_s + value + u"' = '"_s + FText + u"'"_s;
        // The value bad stands for a row whose content cannot be evaluated, so a test can place
        // the failure on a row of its choice.
        if (value == u"bad"_s)
            throw EBorlexError::CreateStr(u"Type mismatch"_s);
        return value == FText;
    }

    QString ResolvedCondition() const override { return FResolved; }

private:
    qsizetype FField = -1;
    QString FText;
    QString FResolved;
};

// Installs the fake evaluator, counts the progress window's levels and requests a cancel once the
// given number of rows was reported; everything is restored afterwards.
class THookScope
{
public:
    explicit THookScope(std::optional<int> cancelAtStep = std::nullopt)
    {
        // Each setter returns what was installed before, and that is kept for the destructor.
        FFactory =
            SetRecordConditionEvaluatorFactory([] { return std::make_unique<TFakeConditionEvaluator>(); });
        FStart = SetProgressStartHook([this](uint16_t caption, int32_t steps, bool allowCancel) {
            ++Starts;
            Caption = caption;
            MaxSteps = steps;
            AllowCancel = allowCancel;
        });
        FStep = SetProgressStepHook([this](const QString& text) {
            ++Steps;
            LastStepText = text;
        });
        FStop = SetProgressStopHook([this] { ++Stops; });
        // Without a step number the answer stays false. With 3 it turns true once three rows were
        // reported and remains so, however often it is asked.
        FAbort = SetUserAbortRequestedHook(
            [this, cancelAtStep] { return cancelAtStep && Steps >= *cancelAtStep; });
    }
    // The installed hooks hold a pointer to this object and would be left dangling if they stayed
    // installed after it is gone.
    ~THookScope()
    {
        SetRecordConditionEvaluatorFactory(FFactory);
        SetProgressStartHook(FStart);
        SetProgressStepHook(FStep);
        SetProgressStopHook(FStop);
        SetUserAbortRequestedHook(FAbort);
    }
    // A copy would restore the former hooks a second time, and the installed lambdas would still
    // point to the first object.
    THookScope(const THookScope&) = delete;
    THookScope& operator=(const THookScope&) = delete;

    // Starts and Stops are compared at the end of a test: they differ if a failure or a cancel
    // leaves a progress window open.
    int Starts = 0;
    int Steps = 0;
    int Stops = 0;
    uint16_t Caption = 0;
    int32_t MaxSteps = 0;
    bool AllowCancel = false;
    QString LastStepText;

private:
    TRecordConditionEvaluatorFactory FFactory;
    TProgressStartHook FStart;
    TProgressStepHook FStep;
    TProgressStopHook FStop;
    TUserAbortRequestedHook FAbort;
};

const QList<QStringList> FiveRows = {{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"d"_s}, {u"e"_s}};

// --- First and last rows ---------------------------------------------------------------------------

TEST(TableData, FirstAndLastSelectionsNameOneRow)
{
    struct Case
    {
        QString Selection;
        qsizetype Index;
    };
    // The last index is 4, so %LAST-4 gives 0 and %last-9 gives -5; case does not matter. An
    // offset that is no number counts as 0, and the index is not limited to the existing rows, as
    // the 7 shows. An ordinary condition gives -1.
    const Case cases[] = {
        {u"%FIRST"_s, 0},   {u"%FIRST+3"_s, 3}, {u"%LAST"_s, 4},    {u"%LAST-4"_s, 0},
        {u"%last-9"_s, -5}, {u"%FIRST+x"_s, 0}, {u"%first+7"_s, 7}, {u"$F0$ = 'a'"_s, -1},
    };
    THookScope hooks;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Selection.toStdString());
        auto table = NewTable(1, FiveRows);
        TWClass_TableData& data = *table->TableData();
        EXPECT_EQ(data.CalculateFirstLastRecordIndex(c.Selection), c.Index);
        // This condition is no row selection, so only the calculated index is of interest here.
        if (c.Index == -1)
            continue;
        data.MakeSelection(table->TableStructure()->FieldDefs(), c.Selection, u'_', u'%');
        // An index outside the table, such as 7 or -5, selects no row and leaves the table empty
        // instead of failing.
        const QStringList expected =
            c.Index >= 0 && c.Index < 5 ? QStringList{FiveRows[c.Index][0]} : QStringList{};
        EXPECT_EQ(Column(data, 0), expected);
    }
    EXPECT_EQ(hooks.Starts, hooks.Stops);
}

// --- Selection conditions ------------------------------------------------------------------------

TEST(TableData, MakeSelectionKeepsMatchingRowsAndLeavesThemWholeOnFailureOrCancel)
{
    struct Case
    {
        const char* Name;
        QList<QStringList> Rows;
        QString Condition;
        std::optional<int> CancelAtStep;
        uint16_t Error; // 0: none
        QStringList Remaining;
    };
    const QList<QStringList> rows = {{u"x"_s}, {u"y"_s}, {u"x"_s}, {u"z"_s}};
    // The cancelled case has already passed a row that matches and one that does not, and the
    // failing case has passed a row that would be dropped. Both still expect every row, so rows
    // may be removed only after all of them were decided.
    const Case cases[] = {
        {"matches kept in order", rows, u"$F0$ = 'x'"_s, std::nullopt, 0, {u"x"_s, u"x"_s}},
        {"none matches", rows, u"$F0$ = 'q'"_s, std::nullopt, 0, {}},
        {"empty condition", rows, QString(), std::nullopt, 0, {u"x"_s, u"y"_s, u"x"_s, u"z"_s}},
        {"cancel on the third row",
         rows,
         u"$F0$ = 'x'"_s,
         3,
         UserCancelledErrorNumber,
         {u"x"_s, u"y"_s, u"x"_s, u"z"_s}},
        {"unreadable condition", rows, u"F0 is x"_s, std::nullopt, 3291, {u"x"_s, u"y"_s, u"x"_s, u"z"_s}},
        {"failure on a later row",
         {{u"y"_s}, {u"bad"_s}},
         u"$F0$ = 'x'"_s,
         std::nullopt,
         3291,
         {u"y"_s, u"bad"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        THookScope hooks(c.CancelAtStep);
        auto table = NewTable(1, c.Rows);
        TWClass_TableData& data = *table->TableData();
        const auto select = [&] {
            data.MakeSelection(table->TableStructure()->FieldDefs(), c.Condition, u'_', u'%');
        };
        if (c.Error != 0)
            EXPECT_EQ(ErrorNumberOf(select), c.Error);
        else
            select();
        EXPECT_EQ(Column(data, 0), c.Remaining);
        EXPECT_EQ(hooks.Starts, hooks.Stops);
        // An empty condition selects everything, and nothing is required of the progress window
        // then.
        if (!c.Condition.isEmpty()) {
            EXPECT_EQ(hooks.Caption, 2370);
            // The window is set up with one step more than there are rows, 5 for four rows. These
            // values are also expected for the unreadable condition, so the window is opened
            // before the condition is prepared.
            EXPECT_EQ(hooks.MaxSteps, c.Rows.size() + 1);
            EXPECT_TRUE(hooks.AllowCancel);
        }
    }
}

TEST(TableData, ASelectionOfManyRowsInAnOrderOfTheirOwnKeepsThatOrder)
{
    // Enough rows to be decided in the order they lie in memory, put into the reverse of it.
    constexpr int RowCount = 6000;
    QList<QStringList> rows;
    // Every third row matches, which makes 2000 of the 6000, and the first field names the row by
    // its original position.
    for (int i = 0; i < RowCount; ++i)
        rows.append({u"r"_s + QString::number(i), i % 3 == 0 ? u"x"_s : u"y"_s});
    // Takes the rows by reference, so a table built after the change further down contains the
    // changed rows.
    const auto reversedTable = [&] {
        auto table = NewTable(2, rows);
        TWClass_TableData& data = *table->TableData();
        // Swaps pairs from both ends towards the middle, 0 with 5999 up to 2999 with 3000. Going
        // on past the half would undo the reversal.
        for (qsizetype i = 0; i < RowCount / 2; ++i)
            data.Exchange(i, RowCount - 1 - i);
        return table;
    };
    // Counts down because the table is reversed: the first match is r5997 and the last is r0.
    QStringList expected;
    for (int i = RowCount - 1; i >= 0; --i)
        if (i % 3 == 0)
            expected.append(u"r"_s + QString::number(i));
    {
        THookScope hooks;
        auto table = reversedTable();
        TWClass_TableData& data = *table->TableData();
        const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        QStringList decided;
        // This call only lists the matching records in table order; the row count below shows that
        // nothing is removed. MakeSelection then has to arrive at the same rows by dropping the
        // others.
        for (const TWClass_Record* record : data.SelectionRecords(fields, u"$F1$ = 'x'"_s, u'_', u'%'))
            decided.append(record->GetValue(0));
        EXPECT_EQ(decided, expected);
        EXPECT_EQ(data.RecordCount(), RowCount);
        data.MakeSelection(fields, u"$F1$ = 'x'"_s, u'_', u'%');
        EXPECT_EQ(Column(data, 0), expected);
    }
    // A row that cannot be decided fails the selection as in row order; the table stays whole.
    rows[10][1] = u"bad"_s;
    // After the reversal row 5990 lies at position 9 and row 10 at position 5989, so one
    // undecidable row stands near either end.
    rows[RowCount - 10][1] = u"bad"_s;
    {
        THookScope hooks;
        auto table = reversedTable();
        TWClass_TableData& data = *table->TableData();
        const QStringList before = Column(data, 0);
        EXPECT_EQ(ErrorNumberOf([&] {
                      data.MakeSelection(table->TableStructure()->FieldDefs(), u"$F1$ = 'x'"_s, u'_', u'%');
                  }),
                  3291);
        EXPECT_EQ(Column(data, 0), before);
    }
}

TEST(TableData, ConditionErrorNamesTheConditionAndWhatItWasReducedTo)
{
    THookScope hooks;
    auto table = NewTable(1, {{u"bad"_s}});
    try {
        table->TableData()->MakeSelection(table->TableStructure()->FieldDefs(), u"$F0$ = 'x'"_s, u'_', u'%');
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3291);
        // Only the beginning is compared, as further text may follow. It shows the condition as it
        // was given and then with the field replaced by the value of the failing row.
        EXPECT_TRUE(e.Message().startsWith(
            u"Logical condition error:\r\n\r\n$F0$ = 'x'\r\n\r\nreduced to:\r\n\r\n'bad' = 'x'"_s))
            << e.Message().toStdString();
        // The evaluator's own finding stays in the chain.
        EXPECT_TRUE(e.Errors().contains(u"Type mismatch"_s));
    }
    // The step of the first row was reported although its evaluation failed, so the report comes
    // before the decision.
    EXPECT_EQ(hooks.LastStepText, u"Data record 1 of 1"_s);
}

TEST(TableData, WithoutInstalledEvaluatorTheConditionLanguageDecides)
{
    // An empty factory means that no evaluator is installed, and the table falls back on its own
    // condition language.
    const TRecordConditionEvaluatorFactory previous = SetRecordConditionEvaluatorFactory({});
    // The second value contains quotes and an or of its own. It is compared as plain text and must
    // not become part of the condition, so its row is dropped.
    auto table = NewTable(1, {{u"a"_s}, {u"x' or '1'='1"_s}, {u"eel"_s}, {u"c"_s}});
    TWClass_TableData& data = *table->TableData();
    data.MakeSelection(table->TableStructure()->FieldDefs(), u"$F0$ = 'c' or $F0$ LIKE 'e%'"_s, u'_', u'%');
    // eel comes in through the LIKE pattern and c through the equality; they keep their order in
    // the table, not that of the condition.
    EXPECT_EQ(Column(data, 0), (QStringList{u"eel"_s, u"c"_s}));
    // Later tests in the same process would otherwise run without the evaluator that was installed
    // before.
    SetRecordConditionEvaluatorFactory(previous);
}

// --- Record identifiers ----------------------------------------------------------------------------

TEST(TableData, RecordIDsCreateListsLoadedIdentifiersOrRenumbersDuplicates)
{
    struct Case
    {
        QList<int32_t> IDs;
        bool Duplicates;
        QList<int32_t> IDsAfter;
        QStringList List;
    };
    // Two rows with id 7 cause all rows to be renumbered from 1 in their order, and the list stays
    // empty. Unique ids are kept and listed in text order, which puts 10 before 7.
    const Case cases[] = {
        {{7, 7, 9}, true, {1, 2, 3}, {}},
        {{9, 7, 10}, false, {9, 7, 10}, {u"10"_s, u"7"_s, u"9"_s}},
        {{}, false, {}, {}},
    };
    for (const Case& c : cases) {
        auto table = NewTable(1);
        TWClass_TableData& data = *table->TableData();
        for (int32_t id : c.IDs)
            data.AppendRecord(id, false);
        data.RecordIDs_Create();
        EXPECT_EQ(data.DuplRecIDsLoaded, c.Duplicates);
        EXPECT_EQ(RecordIDs(data), c.IDsAfter);
        EXPECT_EQ(data.RecordIDs().ToQStringList(), c.List);
    }
}

TEST(TableData, FreeRecordLayerAndCounterNumbers)
{
    struct Case
    {
        const char* Name;
        QList<QStringList> Rows; // F0 layer id, F1 layer counter
        QList<int32_t> IDs;
        int32_t FreeRecordID, FreeLayerID, FreeCounterOfLayer3;
    };
    // The free record id is the smallest unused one from 1 on: 1, 2, 4 gives 3, and 2, 3, 5 gives
    // 1. The free layer id is the highest plus one but not below 0, so -2 and -5 give 0. Empty and
    // unreadable texts count as 0, so a row with an empty layer gives 1, and blanks around a
    // number are ignored.
    const Case cases[] = {
        {"empty", {}, {}, 1, 0, 0},
        {"gap in ids", {{u"0"_s, u"0"_s}, {u"3"_s, u"0"_s}, {u"3"_s, u"4"_s}}, {1, 2, 4}, 3, 4, 5},
        {"negative and empty", {{u"-2"_s}, {u""_s, u"-1"_s}, {u"-5"_s}}, {2, 3, 5}, 1, 1, 0},
        {"all negative", {{u"-2"_s}, {u"-5"_s, u"9"_s}}, {1, 2}, 3, 0, 0},
        {"text ids", {{u"x"_s}, {u" 3 "_s, u"1"_s}}, {1, 2}, 3, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = NewTable(2, c.Rows);
        TWClass_TableData& data = *table->TableData();
        for (qsizetype i = 0; i < c.IDs.size(); ++i)
            data.Record(i)->RecordID = c.IDs[i];
        EXPECT_EQ(data.RecordIDs_GetFreeRecordID(), c.FreeRecordID);
        EXPECT_EQ(data.LAYER_GetFreeLayerID(0), c.FreeLayerID);
        // The arguments are the layer, the field of the layer id and the field of the counter.
        // Only rows of that layer count: layer 3 with counters 0 and 4 gives 5, and the 9 in a row
        // of layer -5 has no effect.
        EXPECT_EQ(data.LAYER_GetFreeLayerCntr(3, 0, 1), c.FreeCounterOfLayer3);
    }
}

TEST(TableData, HasUsedMesINVLooksForRowsLockedByMeasurements)
{
    struct Case
    {
        const char* Name;
        std::vector<TRecordLockType> Locks;
        bool Expected;
    };
    // A lock by documents does not count. The measurement lock stands in the last row, so the
    // search has to go through the rows before it.
    const Case cases[] = {
        {"no rows", {}, false},
        {"unlocked and documents", {rlockt_None, rlockt_HasDocuments}, false},
        {"measurements in the last row", {rlockt_None, rlockt_HasDocuments, rlockt_HasMeasurements}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = NewTable(1);
        for (TRecordLockType lock : c.Locks)
            table->TableData()->AppendRecord()->RecordLockType = lock;
        EXPECT_EQ(table->TableData()->HasUsedMesINV(), c.Expected);
    }
}

TEST(TableData, StateBookkeepingTellsNewChangedAndDeletedRowsApart)
{
    struct Case
    {
        const char* Name;
        std::function<void(TWClass_TableData&)> Change;
        bool Inserted, Updated, Deleted;
    };
    // Each change should raise its own flag and no other. Marking all rows as new reports
    // insertions only, although the rows had been loaded before.
    const Case cases[] = {
        {"unchanged", [](TWClass_TableData&) {}, false, false, false},
        {"changed row", [](TWClass_TableData& d) { d.Record(1)->SetRecordState(trst_update); }, false, true,
         false},
        {"new row", [](TWClass_TableData& d) { d.AppendRecord(d.RecordIDs_GetFreeRecordID(), true); }, true,
         false, false},
        {"deleted row", [](TWClass_TableData& d) { d.DeleteRecord(0); }, false, false, true},
        {"all as new", [](TWClass_TableData& d) { d.RecordIDs_SetAllRecordsAsNewInserted(); }, true, false,
         false},
        {"reset after change",
         [](TWClass_TableData& d) {
             d.Record(1)->SetRecordState(trst_update);
             d.ResetUpdateFlags();
         },
         false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = NewTable(1);
        TWClass_TableData& data = *table->TableData();
        for (int32_t id : {1, 2, 3})
            data.AppendRecord(id, false);
        // The list now holds 1, 2 and 3 as the loaded state, so the change has to come after this
        // call. The row added in the third case gets the free id 4.
        data.RecordIDs_Create();
        c.Change(data);
        EXPECT_EQ(data.RecordIDs_HasInsertedRecords(), c.Inserted);
        EXPECT_EQ(data.RecordIDs_HasUpdatedRecords(), c.Updated);
        EXPECT_EQ(data.RecordIDs_HasDeletedRecords(), c.Deleted);
        EXPECT_EQ(data.RecordIDs_HasDelUpdIns(), c.Inserted || c.Updated || c.Deleted);
    }
}

TEST(TableData, SettingAllRowsAsNewMarksTheTableForWriting)
{
    auto table = NewTable(1);
    TWClass_TableData& data = *table->TableData();
    data.AppendRecord(5, false);
    data.RecordIDs_Create();
    EXPECT_TRUE(data.RecordIDs_RecordIdInList(5));
    // The id leaves the list of loaded ones, and that is how the row comes to count as inserted.
    // The table is also flagged as changed, since its rows now have to be written.
    data.RecordIDs_SetAllRecordsAsNewInserted();
    EXPECT_TRUE(data.WasUpdateC);
    EXPECT_FALSE(data.RecordIDs_RecordIdInList(5));
    EXPECT_TRUE(data.RecordIDs_RecordWasInserted(data.Record(0)));
    // A null record is accepted and simply does not count as inserted.
    EXPECT_FALSE(data.RecordIDs_RecordWasInserted(nullptr));
}

// --- Finding and column contents -------------------------------------------------------------------

TEST(TableData, FindingRowsByValue)
{
    // Rows 0 and 1 differ only in case in the first field and only in the notation of the number
    // in the second. Row 3 has no second value.
    auto table = NewTable(2, {{u"Ab"_s, u"2.50"_s}, {u"ab"_s, u"2,5"_s}, {u"x"_s, u"7"_s}, {u"ab"_s}});
    TWClass_TableData& data = *table->TableData();
    data.Record(3)->RecordSelected = true;
    // This search respects case and finds row 1, while the next one ignores it and already stops
    // at row 0.
    EXPECT_EQ(data.FindRecordIndexByFieldValue(0, u"ab"_s), 1);
    EXPECT_EQ(data.FindRecordIndexBySameFieldValue(0, u"AB"_s), 0);
    EXPECT_EQ(data.FindRecordIndexByFieldValue(1, 7), 2);
    EXPECT_EQ(data.FindRecordIndexByFieldValue(-1, u"ab"_s), -1);
    // A number is compared by value, so the text 2.50 matches 2.5.
    EXPECT_EQ(data.FindRecordByFieldValue(1, 2.5), data.Record(0));
    // The last two arguments are the end row and the start row, with -1 for no limit. Starting at
    // row 2 skips the ab in row 1; in the next call the search ends at row 1 and does not reach
    // the x in row 2.
    EXPECT_EQ(data.FindRecordByFieldValue(0, u"ab"_s, -1, 2), data.Record(3));
    EXPECT_EQ(data.FindRecordByFieldValue(0, u"x"_s, 1, -1), nullptr);
    EXPECT_EQ(data.FindSelectedRecordByFieldValue(0, u"ab"_s), data.Record(3));
    EXPECT_EQ(data.CountThisFieldValue(0, u"ab"_s), 2);
    EXPECT_EQ(data.GetMaxFieldContentLen(1), 4);
}

TEST(TableData, FindRecordByOrBeforeDateTakesTheLatestRowOnOrBeforeTheDate)
{
    auto table = NewTable(1, {{u"01.01.2020"_s}, {u"01.06.2020"_s}, {u"01.01.2021"_s}});
    TWClass_TableData& data = *table->TableData();
    // The date itself counts as a match, and a date before the first row finds nothing. The row of
    // 2021 shows that later rows are passed over even if they are closer to the end of the table.
    EXPECT_EQ(data.FindRecordByOrBeforeDate(0, Ext_StrToDateDMY(u"15.07.2020"_s)), data.Record(1));
    EXPECT_EQ(data.FindRecordByOrBeforeDate(0, Ext_StrToDateDMY(u"01.06.2020"_s)), data.Record(1));
    EXPECT_EQ(data.FindRecordByOrBeforeDate(0, Ext_StrToDateDMY(u"31.12.2019"_s)), nullptr);
}

TEST(TableData, FieldContentListOptions)
{
    struct Case
    {
        TSVO_TableFieldContentListOptions Options;
        qsizetype EndRow, StartRow;
        QStringList Expected;
    };
    // Trimming happens before duplicates are dropped, so " a" and "a " become one entry. Start and
    // end row are both included, as 1 to 2 gives two values, and an end of 99 is cut at the last
    // row.
    const Case cases[] = {
        {tfclo_trim | tfclo_distinct, -1, -1, {u"a"_s, u""_s, u"b"_s}},
        {tfclo_trim | tfclo_distinct | tfclo_ignoreempty, -1, -1, {u"a"_s, u"b"_s}},
        {{}, -1, -1, {u" a"_s, u"a "_s, u""_s, u"b"_s, u" a"_s}},
        {{}, 2, 1, {u"a "_s, u""_s}},
        {{}, 99, 3, {u"b"_s, u" a"_s}},
    };
    auto table = NewTable(1, {{u" a"_s}, {u"a "_s}, {u""_s}, {u"b"_s}, {u" a"_s}});
    for (const Case& c : cases) {
        TBorlexStringList list;
        EXPECT_EQ(table->TableData()->GetFieldContentList(0, list, c.EndRow, c.StartRow, c.Options),
                  c.Expected.size());
        EXPECT_EQ(list.ToQStringList(), c.Expected);
    }
    // Each entry of the text is followed by CR LF, the last one too.
    EXPECT_EQ(table->TableData()->GetFieldContentText(0, tfclo_trim | tfclo_ignoreempty | tfclo_distinct),
              u"a\r\nb\r\n"_s);
}

TEST(TableData, ColumnWideWritesAndTransformations)
{
    auto table = NewTable(3, {{u"1.005"_s, u""_s, u"43831.5"_s}, {u"-2.5"_s, u"keep"_s, u""_s}});
    TWClass_TableData& data = *table->TableData();
    // 1.005 has no exact binary form and lies slightly below its decimal value, so plain binary
    // rounding would give 1.00; the expected 1.01 is the decimal result. Halves go away from zero,
    // as -2.5 becoming -3 shows.
    EXPECT_EQ(data.GetRealContentList(0, 2), u"1.01,-2.5"_s);
    EXPECT_EQ(data.GetRealContentList(0, 0), u"1,-3"_s);

    // This option fills gaps only, so keep survives. CopyFieldValues below overwrites it.
    data.CopyFieldContent(0, 1, tcopyco_EmptyValuesOnly);
    EXPECT_EQ(Column(data, 1), (QStringList{u"1.005"_s, u"keep"_s}));
    data.CopyFieldValues(0, 1);
    EXPECT_EQ(Column(data, 1), (QStringList{u"1.005"_s, u"-2.5"_s}));
    data.SetFieldContent(1, QString());
    // Writing an empty text removes the value: the first row had three and now stores fields 0 and
    // 2.
    EXPECT_EQ(data.Record(0)->ValueCount(), 2);

    // The number counts days from 30.12.1899, and the fraction is the time of day: 43831 is
    // 01.01.2020 and .5 is noon. An empty value stays empty and does not become day 0.
    data.TransformFieldValues(2, vtt_RealToDateTime);
    EXPECT_EQ(Column(data, 2), (QStringList{u"01.01.2020 12:00"_s, u""_s}));
}

TEST(TableData, SampleTimeStampMovesBetweenOneFieldAndTwo)
{
    // The conversion is not told which fields to use. It works on field 4 for the date and field 5
    // for the time, so the table needs at least six fields.
    auto table = NewTable(6);
    TWClass_TableData& data = *table->TableData();
    TWClass_Record* withTime = data.AppendRecord();
    withTime->SetValue(4, u"05.03.2021"_s);
    withTime->SetValue(5, u"14:07"_s);
    TWClass_Record* midnight = data.AppendRecord();
    midnight->SetValue(4, u"06.03.2021"_s);
    TWClass_Record* noDate = data.AppendRecord();
    noDate->SetValue(5, u"10:00"_s);

    // Joins date and time into field 4 and empties field 5. A date without a time becomes
    // midnight, while a time without a date is left where it is, as there is no date to join it
    // to.
    data.CheckTransformMeasurementTimeStamp(false, true);
    EXPECT_EQ(Column(data, 4),
              (QStringList{u"05.03.2021 14:07:00:000"_s, u"06.03.2021 00:00:00:000"_s, u""_s}));
    EXPECT_EQ(Column(data, 5), (QStringList{u""_s, u""_s, u"10:00"_s}));

    // The way back cuts the seconds and writes no time for midnight. All three rows therefore
    // return to their first state, but an explicit 00:00 could not be told from a missing time.
    data.CheckTransformMeasurementTimeStamp(true, false);
    EXPECT_EQ(Column(data, 4), (QStringList{u"05.03.2021"_s, u"06.03.2021"_s, u""_s}));
    EXPECT_EQ(Column(data, 5), (QStringList{u"14:07"_s, u""_s, u"10:00"_s}));
}

TEST(TableData, RowsRemovedByContentOrValue)
{
    auto selection = NewTable(1, {{u"b"_s}, {u"d"_s}});
    auto table = NewTable(1, {{u"a"_s}, {u"b"_s}, {u"B"_s}, {u"d"_s}});
    TWClass_TableData& data = *table->TableData();
    data.SelectAll();
    // A field index of -1 names no column to compare, so the call has no effect and all four rows
    // stay selected.
    data.UnselectRecordsByContent(selection->TableData(), 0, -1);
    EXPECT_EQ(data.SelectedCount(), 4);
    // Rows whose content does not occur in the other table lose their selection. The comparison
    // respects case, so B is not taken for b.
    data.UnselectRecordsByContent(selection->TableData(), 0, 0);
    EXPECT_EQ(data.SelectedCount(), 2);
    TBorlexStringList selected;
    EXPECT_EQ(data.GetSelectedFieldContentList(0, selected, true), 2);
    EXPECT_EQ(selected.ToQStringList(), (QStringList{u"b"_s, u"d"_s}));

    // Removes the rows that are not found in the other table and keeps those that are, by the same
    // comparison as above.
    data.RemoveRecordsByContent(selection->TableData(), 0, 0);
    EXPECT_EQ(Column(data, 0), (QStringList{u"b"_s, u"d"_s}));
    // Unlike the comparison by content, this one ignores case: deleting B removes the row with b.
    data.DeleteRecordsByFieldValue(0, u"B"_s);
    EXPECT_EQ(Column(data, 0), QStringList{u"d"_s});
}

TEST(TableData, RecordsDeletedTogetherLeaveTheOthersInOrder)
{
    auto table = NewTable(1, {{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"d"_s}, {u"e"_s}});
    auto other = NewTable(1, {{u"x"_s}});
    TWClass_TableData& data = *table->TableData();
    // Listed twice, out of order, and one of another table: each of this table's goes once.
    EXPECT_EQ(
        data.DeleteRecords({data.Record(3), data.Record(0), data.Record(3), other->TableData()->Record(0)}),
        2);
    EXPECT_EQ(Column(data, 0), (QStringList{u"b"_s, u"c"_s, u"e"_s}));
    EXPECT_EQ(Column(*other->TableData(), 0), QStringList{u"x"_s});
    EXPECT_EQ(data.DeleteRecords({}), 0);
    // All three pointers are fetched before the call, so the positions refer to the table as it
    // was and do not shift while rows are deleted.
    EXPECT_EQ(data.DeleteRecords({data.Record(0), data.Record(1), data.Record(2)}), 3);
    EXPECT_EQ(data.RecordCount(), 0);
}

TEST(TableData, CopiesOfRowsKeepValuesAndCarryTheTag)
{
    auto source = NewTable(2, {{u"a"_s, u"1"_s}, {u"b"_s}});
    source->TableData()->Record(1)->RecordID = 8;
    // Records the ids 0 and 8, the first being the value a row has when none was assigned. The
    // deep copy at the end is checked against this list.
    source->TableData()->RecordIDs_Create();
    auto table = NewTable(2, {{u"z"_s}});
    TWClass_TableData& data = *table->TableData();
    int tag = 0;
    // The tag is an address that is only handed through. It is set on the copies, while the row
    // that was already there keeps none.
    data.AppendRecords(source->TableData(), &tag);
    EXPECT_EQ(Column(data, 0), (QStringList{u"z"_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(data.Record(1)->GetValue(1), u"1"_s);
    EXPECT_EQ(data.Record(2)->RecordID, 8);
    EXPECT_EQ(data.Record(0)->BorlexTag, nullptr);
    EXPECT_EQ(data.Record(2)->BorlexTag, &tag);

    data.InsertRecord(1)->SetValue(0, u"i"_s);
    EXPECT_EQ(Column(data, 0), (QStringList{u"z"_s, u"i"_s, u"a"_s, u"b"_s}));
    // With four rows an insert position may be 0 to 4, where 4 appends. Positions outside that
    // range throw and leave the count as it was.
    EXPECT_THROW(data.DeleteRecord(9), EBorlexError);
    EXPECT_THROW(data.InsertRecord(5), EBorlexError);
    EXPECT_THROW(data.InsertRecord(-1), EBorlexError);
    EXPECT_EQ(data.RecordCount(), 4);
    data.InsertRecord(4)->SetValue(0, u"end"_s);
    // Appended to itself, every row is copied once.
    data.AppendRecords(&data);
    EXPECT_EQ(Column(data, 0), (QStringList{u"z"_s, u"i"_s, u"a"_s, u"b"_s, u"end"_s, u"z"_s, u"i"_s, u"a"_s,
                                            u"b"_s, u"end"_s}));

    // A deep copy takes the loaded identifiers along.
    std::unique_ptr<TW_Borlex> copy = source->TableData()->CreateCopy();
    EXPECT_EQ(static_cast<TWClass_TableData*>(copy.get())->RecordIDs().ToQStringList(),
              (QStringList{u"0"_s, u"8"_s}));
}

// --- Exchange with the database layer --------------------------------------------------------------

TEST(TableData, DataRecordRoundTripKeepsValuesInOrder)
{
    auto table = NewTable(4, {{u"a"_s, u""_s, u"3.5"_s}, {u""_s, u"b"_s}});
    TWClass_TableData& data = *table->TableData();
    data.Record(0)->RecordID = 17;
    data.Record(0)->SetValue(3, u"last"_s);

    TWDO_DF_DataRecords records;
    // A record already in the collection must be gone after the assignment, or the count below
    // would be 3.
    records.Insert(std::make_unique<TWDO_DF_DataRecord>(99));
    data.AssignDataToWDO(records);
    ASSERT_EQ(records.Count(), 2);
    // The row's own id 17 is not passed on; the new record has 0.
    EXPECT_EQ(records.At(0)->RecID, 0);
    ASSERT_EQ(records.At(0)->Data.Count(), 3);
    // The empty second value is not stored, so the third entry belongs to column 3. Entries are
    // counted by position, while GetStringValue below takes the column.
    EXPECT_EQ(records.At(0)->Data.At(2)->Idx, 3);
    EXPECT_EQ(records.At(0)->GetStringValue(2), u"3.5"_s);
    records.At(1)->RecID = 42;

    auto copy = NewTable(4, {{u"old"_s}});
    // Replaces the old row, in contrast to the appending call below, and this direction does take
    // over the ids: 0 and 42.
    copy->TableData()->AssignDataFromWDO(records, false);
    EXPECT_EQ(Column(*copy->TableData(), 0), (QStringList{u"a"_s, u""_s}));
    EXPECT_EQ(Column(*copy->TableData(), 3), (QStringList{u"last"_s, u""_s}));
    EXPECT_EQ(RecordIDs(*copy->TableData()), (QList<int32_t>{0, 42}));

    // Columns from 1 on, two fields further right, after the rows already there.
    copy->TableData()->AssignDataFromWDOOffset(records, 1, true, 2);
    ASSERT_EQ(copy->TableData()->RecordCount(), 4);
    // Column 0 lies before the start and is dropped; columns 2 and 3 move to fields 4 and 5. The
    // table defines only four fields, so values are kept by index even beyond the definitions.
    const TWClass_Record* shifted = copy->TableData()->Record(2);
    EXPECT_EQ(shifted->ValueCount(), 2);
    EXPECT_EQ(shifted->GetValue(4), u"3.5"_s);
    EXPECT_EQ(shifted->GetValue(5), u"last"_s);
    EXPECT_EQ(copy->TableData()->Record(3)->GetValue(3), u"b"_s);
}

// Record id, state, sort position and every value of each row, for comparing two table data.
QStringList RowsInFull(const TWClass_TableData& data)
{
    QStringList rows;
    data.WorkAllRecords([&](TWClass_Record* record) {
        // The number of values is included because the texts alone would not show whether an empty
        // value was stored or left out.
        QString row = QString::number(record->RecordID) + u'/' + QString::number(record->RecordState()) +
                      u'/' + QString::number(record->SortID) + u'/' + QString::number(record->ValueCount());
        for (qsizetype field = 0; field < 8; ++field)
            row += u'|' + record->GetValue(field);
        rows.append(row);
    });
    return rows;
}

TEST(TableData, ARowFromColumnTextsIsTheRowOfItsDataRecord)
{
    // The rows cover a full one, one of empty texts, a short one with a negative id, and one
    // without texts whose id does not fit into 16 bits.
    const QList<std::pair<int32_t, QStringList>> rows = {
        {7, {u"P"_s, u"L"_s, u"7"_s, u"a"_s, u""_s, u"3.5"_s}},
        {0, {u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}},
        {-4, {u"x"_s, u""_s, u"y"_s}},
        {70005, {}},
    };
    TWDO_DF_DataRecords records;
    for (const auto& [recID, texts] : rows) {
        TWDO_DF_DataRecord* record = records.Insert(std::make_unique<TWDO_DF_DataRecord>(recID));
        for (qsizetype j = 0; j < texts.size(); ++j)
            record->SetStringValue(static_cast<int32_t>(j), texts[j]);
    }
    // Source start and destination offset: plain, the object tables' (3, -1), shifted right, and
    // a start before the first column.
    const QList<std::pair<qsizetype, qsizetype>> cases = {{0, 0}, {3, -1}, {1, 2}, {-2, 0}};
    // With start 3 and offset -1 column 3 goes to field 2. With start 1 and offset 2 column 5
    // reaches field 7, the last one of the table and of the comparison.
    for (const auto& [start, offset] : cases) {
        SCOPED_TRACE(QString(QString::number(start) + u' ' + QString::number(offset)).toStdString());
        // The row already present must stay in front on both ways, so five rows are expected: this
        // one and the four appended.
        auto fromRecords = NewTable(8, {{u"kept"_s}});
        fromRecords->TableData()->AssignDataFromWDOOffset(records, start, true, offset);
        auto fromTexts = NewTable(8, {{u"kept"_s}});
        for (const auto& [recID, texts] : rows)
            fromTexts->TableData()->AppendRecordFromWDOOffset(recID, texts, start, offset);
        EXPECT_EQ(RowsInFull(*fromTexts->TableData()), RowsInFull(*fromRecords->TableData()));
        EXPECT_EQ(fromTexts->TableData()->RecordCount(), 5);
    }
}

// Two measurement rows for samples 11 and 12 (sample index: id -> row).
std::unique_ptr<TWClass_Table> MeasurementTable(TBorlexSortedIDIndexCollection& sampleIndex)
{
    // Field 2 holds the sample id. The empty text stores nothing, so each row begins with two
    // values, which is the count the later tests compare with.
    auto table = NewTable(12, {{u"I1"_s, u""_s, u"11"_s}, {u"I1"_s, u""_s, u"12"_s}});
    // Inserted in descending order of id, so finding the rows depends on the collection sorting
    // them.
    sampleIndex.Insert(new TBorlexIDIndexItem(12, 1));
    sampleIndex.Insert(new TBorlexIDIndexItem(11, 0));
    return table;
}

TWDO_DF_DataRecord* AddRow(TWDO_DF_DataRecords& records, const QList<std::pair<int32_t, QString>>& values)
{
    // The collection owns the record; the pointer is only borrowed and is valid as long as the
    // collection keeps it.
    TWDO_DF_DataRecord* record = records.Insert(std::make_unique<TWDO_DF_DataRecord>());
    for (const auto& [column, text] : values)
        record->SetStringValue(column, text);
    return record;
}

TEST(TableData, SampleTableMergeAppendsParameterColumns)
{
    TBorlexSortedIDIndexCollection samples(false);
    auto table = MeasurementTable(samples);
    TWDO_DF_DataRecords records;
    // Column 2 names the sample. Parameter columns begin at 6 and are stored two fields further
    // right, so 6 goes to 8 and 8 to 10, while column 5 is not taken over. The record for sample
    // 99 has no row in the index and is passed over.
    AddRow(records, {{2, u"12"_s}, {5, u"skip"_s}, {6, u"p6"_s}, {8, u"p8"_s}});
    AddRow(records, {{2, u"99"_s}, {6, u"nobody"_s}});
    AddRow(records, {{2, u"11"_s}, {7, u"q7"_s}});
    table->TableData()->AssignDataFromWDOSDMDataTable(records, samples);
    const TWClass_Record* second = table->TableData()->Record(1);
    EXPECT_EQ(second->GetValue(8), u"p6"_s);
    EXPECT_EQ(second->GetValue(10), u"p8"_s);
    // Column 5 would have landed here under the same shift, so an empty field shows that it was
    // left out.
    EXPECT_EQ(second->GetValue(7), QString());
    EXPECT_EQ(table->TableData()->Record(0)->GetValue(9), u"q7"_s);
}

TEST(TableData, ValueTableMergeTakesTheFirstValueAndItsExtension)
{
    TBorlexSortedIDIndexCollection samples(false);
    auto table = MeasurementTable(samples);
    TBorlexSortedIDIndexCollection parameters(false);
    // Parameter 1234 belongs to field 9. The descriptor P:A01234 is reduced to this number,
    // without the prefix and the leading zero.
    parameters.Insert(new TBorlexIDIndexItem(1234, 9));
    TMesValueExtensionItems items;
    items.PARAMDESCIndex = 3;
    items.VALUEIndex = 4;
    // The extension takes the sign from column 5 as text and the method from column 6 as a number.
    items.Insert(new TMesValueExtensionItem{mvext_MesChar, mvert_string, 5});
    items.Insert(new TMesValueExtensionItem{mvext_MesMethod, mvert_integer, 6});

    TWDO_DF_DataRecords records;
    AddRow(records, {{1, u"12"_s}, {3, u"P:A01234"_s}, {4, u"5.5"_s}, {5, u"<"_s}, {6, u"0"_s}});
    // The same sample and parameter once more: the value 6.6 is not used because 5.5 is already
    // there. The method is still accepted, since the first record had only 0, which counts as not
    // given.
    AddRow(records, {{1, u"12"_s}, {3, u"P:A01234"_s}, {4, u"6.6"_s}, {6, u"3"_s}});
    AddRow(records, {{1, u"12"_s}, {3, u"P:A00777"_s}, {4, u"unmapped"_s}});
    AddRow(records, {{1, u"13"_s}, {3, u"P:A01234"_s}, {4, u"no sample"_s}});
    AddRow(records, {{1, u"11"_s}, {3, u"P:A01234"_s}, {4, u"1"_s}, {6, u"0"_s}});
    int32_t found = -1;
    table->TableData()->AssignDataFromWDOLDMDataTable(records, samples, found, true, items, parameters);

    // One value each for samples 11 and 12. The repeated value, the parameter without a field and
    // the sample without a row add nothing to the count.
    EXPECT_EQ(found, 2);
    const TWClass_Record* second = table->TableData()->Record(1);
    EXPECT_EQ(second->GetValue(9), u"5.5"_s);
    // Sample id and first field were there before, and field 9 is the only addition.
    EXPECT_EQ(second->ValueCount(), 3);
    const TMEMClass_MesValueExtension* extension = second->MEMValues().GetRecordValue(9)->MesValExt();
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->MesChar(), u"<"_s);
    EXPECT_EQ(extension->MesMethod(), 3);
    // Nothing written for the first sample's value: no extension is left behind.
    EXPECT_EQ(table->TableData()->Record(0)->MEMValues().GetRecordValue(9)->MesValExt(), nullptr);

    // A descriptor without a parameter number stops the merge before anything is written.
    AddRow(records, {{1, u"11"_s}, {3, u"P"_s}, {4, u"9"_s}});
    auto fresh = MeasurementTable(samples);
    EXPECT_EQ(ErrorNumberOf([&] {
                  fresh->TableData()->AssignDataFromWDOLDMDataTable(records, samples, found, false, items,
                                                                    parameters);
              }),
              0);
    EXPECT_EQ(fresh->TableData()->Record(0)->ValueCount(), 2);
}

TEST(TableData, CancelledMergesLeaveTheRowsAsTheyWere)
{
    TBorlexSortedIDIndexCollection parameters(false);
    parameters.Insert(new TBorlexIDIndexItem(1234, 9));
    TMesValueExtensionItems items;
    items.PARAMDESCIndex = 3;
    items.VALUEIndex = 4;
    TWDO_DF_DataRecords records;
    // One set of records serves both merges: the value table reads the sample id from column 1,
    // the sample table from column 2. Columns 3 and 4 feed the former and column 6 the latter.
    AddRow(records, {{1, u"11"_s}, {2, u"11"_s}, {3, u"P:A01234"_s}, {4, u"5"_s}, {6, u"p6"_s}});
    AddRow(records, {{1, u"12"_s}, {2, u"12"_s}, {3, u"P:A01234"_s}, {4, u"6"_s}, {6, u"p6"_s}});

    using TMerge = std::function<void(TWClass_TableData&, const TBorlexSortedIDIndexCollection&)>;
    const std::pair<const char*, TMerge> merges[] = {
        {"sample table",
         [&](TWClass_TableData& d, const TBorlexSortedIDIndexCollection& s) {
             d.AssignDataFromWDOSDMDataTable(records, s);
         }},
        {"value table",
         [&](TWClass_TableData& d, const TBorlexSortedIDIndexCollection& s) {
             int32_t found = 0;
             d.AssignDataFromWDOLDMDataTable(records, s, found, false, items, parameters);
         }},
    };
    for (const auto& [name, merge] : merges) {
        SCOPED_TRACE(name);
        TBorlexSortedIDIndexCollection samples(false);
        auto table = MeasurementTable(samples);
        int polls = 0;
        // The first question is answered with no and the second with yes, so the cancel comes
        // after the merge has begun and not before it.
        const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&polls] { return ++polls >= 2; });
        EXPECT_EQ(ErrorNumberOf([&] { merge(*table->TableData(), samples); }), UserCancelledErrorNumber);
        // Put back before the merge is repeated, which would otherwise be cancelled again.
        SetUserAbortRequestedHook(previous);
        EXPECT_EQ(table->TableData()->Record(0)->ValueCount(), 2);
        EXPECT_EQ(table->TableData()->Record(1)->ValueCount(), 2);

        // The same merge on the same table now runs through and adds one value to each row, so the
        // cancelled attempt left nothing behind that would disturb a second one.
        merge(*table->TableData(), samples);
        EXPECT_EQ(table->TableData()->Record(1)->ValueCount(), 3);
    }
}

TEST(TableData, DisplayNameAndCollectionOptions)
{
    auto data = TW_Borlex::CreateRoot<TWClass_TableData>();
    EXPECT_EQ(data->GetUserClassName(), u"Records"_s);
    EXPECT_EQ(data->ClassImageIndex(), 505);
    TCollectionOptions options;
    data->GetCollectionClassInfo(options);
    // The class descriptions are compared by address, so the collection has to refer to the very
    // one that belongs to the record class.
    EXPECT_EQ(options.CollectionClass, &TWClass_Record::StaticClass());
    EXPECT_FALSE(options.OrderImportant);
}

} // namespace TableDataTest
