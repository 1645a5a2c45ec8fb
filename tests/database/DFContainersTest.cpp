/*
 * Exercises the in-memory containers for rows, column definitions and SQL commands, all without
 * opening a database. A record keeps its values as text under a field number, and the integer,
 * real, date and time accessors convert to and from that text, so several checks write through one
 * accessor and read through another. Lists take ownership of the entries inserted into them. Each
 * Assign is tested by changing the source afterwards and looking at the copy.
 */
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_DataRecords.h"
#include "sql/TWDO_DF_ExecuteCommand.h"
#include "sql/TWDO_DF_ReadCommand.h"
#include "sql/TWDO_DF_ReadCommandSet.h"
#include "sql/TWDO_DF_TabDef.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DFContainersTest {

TEST(DFDataRecord, ValuesAreStoredReplacedAndRemovedByFieldNumber)
{
    TWDO_DF_DataRecord record(5);
    EXPECT_EQ(record.RecID, 5);
    record.SetStringValue(3, u"abc"_s);
    record.SetStringValue(0, u"first"_s);
    EXPECT_EQ(record.GetStringValue(3), u"abc"_s);
    EXPECT_EQ(record.GetStringValue(0), u"first"_s);
    EXPECT_EQ(record.GetStringValue(4), QString());
    // Field 3 was stored first and took position 0, so field 0 sits at position 1: positions
    // follow the order of insertion, not the field number.
    EXPECT_EQ(record.GetIdxOfIdx(0), 1);

    record.SetStringValue(3, u"new"_s);
    // Replacing field 3 reuses its entry; a second entry for the same number would give a count of
    // 3.
    EXPECT_EQ(record.Data.Count(), 2);
    EXPECT_EQ(record.GetStringValue(3), u"new"_s);

    // An empty text is no value.
    record.SetStringValue(3, QString());
    EXPECT_EQ(record.GetIdxOfIdx(3), -1);
    record.SetStringValue(7, QString());
    // Removing a field that was never stored adds nothing, so field 0 is the one entry left.
    EXPECT_EQ(record.Data.Count(), 1);
}

TEST(DFDataRecord, NumbersOutsideTheColumnRangeAreNeverStored)
{
    TWDO_DF_DataRecord record;
    // The highest accepted field number is 32767, so 32768 is the first one too large. Writes
    // outside the range are dropped silently and reads give an empty text.
    for (int32_t fieldNr : {-1, -2, 32768, 100000}) {
        record.SetStringValue(fieldNr, u"x"_s);
        EXPECT_EQ(record.GetStringValue(fieldNr), QString()) << fieldNr;
        EXPECT_EQ(record.GetIdxOfIdx(fieldNr), -1) << fieldNr;
    }
    EXPECT_EQ(record.Data.Count(), 0);
    record.SetStringValue(32767, u"last"_s);
    EXPECT_EQ(record.GetStringValue(32767), u"last"_s);
}

TEST(DFDataRecord, IntegerValues)
{
    struct Case
    {
        QString Text;
        int32_t Expected;
    };
    // Text that is not entirely a whole 32-bit number reads as 0: "12x" does not become 12, and
    // 2147483648, one above the maximum, does not wrap to a negative value. A caller can't tell
    // these cases from a stored 0.
    const Case cases[] = {
        {u"42"_s, 42},
        {u"-7"_s, -7},
        {QString(), 0},
        {u"abc"_s, 0},
        {u"4.5"_s, 0},
        {u"12x"_s, 0},
        {u"2147483647"_s, 2147483647},
        {u"2147483648"_s, 0},
    };
    for (const Case& c : cases) {
        TWDO_DF_DataRecord record;
        record.SetStringValue(1, c.Text);
        EXPECT_EQ(record.GetIntValue(1), c.Expected) << c.Text.toStdString();
    }
    TWDO_DF_DataRecord record;
    record.SetIntValue(2, -15);
    EXPECT_EQ(record.GetStringValue(2), u"-15"_s);
    EXPECT_EQ(record.GetIntValue(-1), 0);
}

TEST(DFDataRecord, RealValuesUseThePointWhateverTheLocale)
{
    TWDO_DF_DataRecord record;
    // Blanks around the number are ignored. 2.25 has an exact binary form, so a plain equality
    // check is enough.
    record.SetStringValue(1, u" 2.25 "_s);
    EXPECT_EQ(record.GetRealValue(1), 2.25);
    EXPECT_EQ(record.GetRealValue(2), 0.0);
    record.SetStringValue(3, u"2,5"_s);
    EXPECT_EQ(ErrorNumberOf([&] { record.GetRealValue(3); }), 0);
}

TEST(DFDataRecord, DatesAndTimeStampsInTheFileForms)
{
    // A date of 0.0 means no date. Stopping here on 0.0 keeps the later comparisons from passing
    // with a date that was never parsed.
    const double day = Ext_StrToDateDMY(u"15.03.2024"_s);
    ASSERT_NE(day, 0.0);
    TWDO_DF_DataRecord record;
    record.SetDateValue(1, day);
    EXPECT_EQ(record.GetStringValue(1), u"15.03.2024"_s);
    EXPECT_EQ(record.GetDateValue(1), day);
    // Setting no date removes the entry instead of writing a text for day zero.
    record.SetDateValue(1, 0.0);
    EXPECT_EQ(record.GetIdxOfIdx(1), -1);
    // The text has the right form but names a day that doesn't exist, so it reads as no date.
    record.SetStringValue(2, u"31.02.2024"_s);
    EXPECT_EQ(record.GetDateValue(2), 0.0);

    // The whole part counts days and the fraction is the time of day, so adding 0.5 gives 12:00.
    const double noon = day + 0.5;
    record.SetTimeStamp(3, noon);
    EXPECT_EQ(record.GetStringValue(3), u"15.03.2024 12:00:00:000"_s);
    EXPECT_DOUBLE_EQ(record.GetTimeStamp(3), noon);
    // Read at fixed positions: the databases write a point before the milliseconds.
    record.SetStringValue(4, u"15.03.2024 12:00:00.000"_s);
    EXPECT_DOUBLE_EQ(record.GetTimeStamp(4), noon);
    // Without a time part the stamp means midnight, which equals the plain day. The missing field
    // 6 reads as 0.0.
    record.SetStringValue(5, u"15.03.2024"_s);
    EXPECT_DOUBLE_EQ(record.GetTimeStamp(5), day);
    EXPECT_EQ(record.GetTimeStamp(6), 0.0);
}

TEST(DFDataRecord, AssignCopiesIdAndValues)
{
    TWDO_DF_DataRecord source(9);
    source.SetStringValue(1, u"a"_s);
    source.SetStringValue(4, u"d"_s);
    TWDO_DF_DataRecord copy;
    // Field 2 exists only in the target. A merging Assign would leave it there and give three
    // entries instead of two.
    copy.SetStringValue(2, u"old"_s);
    copy.Assign(source);
    source.SetStringValue(1, u"changed"_s);
    EXPECT_EQ(copy.RecID, 9);
    EXPECT_EQ(copy.Data.Count(), 2);
    EXPECT_EQ(copy.GetStringValue(1), u"a"_s);
    EXPECT_EQ(copy.GetStringValue(4), u"d"_s);
    EXPECT_EQ(copy.GetStringValue(2), QString());
}

TEST(DFDataRecords, AssignMakesIndependentCopies)
{
    TWDO_DF_DataRecords source;
    // Insert returns the stored record, so it can be filled in the same statement although the
    // list already owns it.
    source.Insert(std::make_unique<TWDO_DF_DataRecord>(1))->SetStringValue(0, u"x"_s);
    source.Insert(std::make_unique<TWDO_DF_DataRecord>(2));
    TWDO_DF_DataRecords copy;
    // Record 7 has to disappear: Assign replaces the list, so the count is 2 and not 3.
    copy.Insert(std::make_unique<TWDO_DF_DataRecord>(7));
    copy.Assign(source);
    source.At(0)->SetStringValue(0, u"y"_s);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.At(0)->RecID, 1);
    EXPECT_EQ(copy.At(0)->GetStringValue(0), u"x"_s);
    EXPECT_EQ(copy.At(1)->RecID, 2);
}

TEST(DFTabDef, ItemsAreRangeCheckedAndFoundByName)
{
    TWDO_DF_TabDef tabDef;
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"LOCID"_s, brlxft_Long, 10, 3u, 0, 0));
    tabDef.Insert(std::make_unique<TWDO_DF_FldEntry>(u"DEPTH"_s, brlxft_Double, 20, 0u, 0, 1));
    ASSERT_EQ(tabDef.Count(), 2);
    EXPECT_EQ(tabDef.At(1)->FldName, u"DEPTH"_s);
    EXPECT_EQ(ErrorNumberOf([&] { tabDef.At(2); }), 0);
    EXPECT_EQ(ErrorNumberOf([&] { tabDef.At(-1); }), 0);

    // The search ignores case and returns the stored entry itself, not a copy. "DEPTH2" shows that
    // the whole name must match.
    EXPECT_EQ(tabDef.FindField(u"depth"_s), tabDef.At(1));
    EXPECT_EQ(tabDef.FindField(u"DEPTH2"_s), nullptr);

    TWDO_DF_TabDef copy;
    copy.Assign(tabDef);
    // Changed after the copy was made; the copy must keep its length of 10.
    tabDef.At(0)->FldLen = 4;
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.At(0)->FldLen, 10);
    EXPECT_EQ(copy.At(0)->FldOpt, 3u);
    EXPECT_EQ(copy.At(1)->PhysIndex, 1);

    tabDef.FreeAll();
    EXPECT_EQ(tabDef.Count(), 0);
}

TEST(DFTabDef, OnlyAMemoWithoutLengthIsAFullMemo)
{
    EXPECT_TRUE(TWDO_DF_FldEntry(u"M"_s, brlxft_Memo, 0, 0, 0, 0).IsFullMemo());
    EXPECT_FALSE(TWDO_DF_FldEntry(u"M"_s, brlxft_Memo, 200, 0, 0, 0).IsFullMemo());
    EXPECT_FALSE(TWDO_DF_FldEntry(u"T"_s, brlxft_Text, 0, 0, 0, 0).IsFullMemo());
}

TEST(DFCommands, ExecuteCommandStartsEmptyAndAppendsRowsWithIdZero)
{
    TWDO_DF_ExecuteCommand command;
    EXPECT_TRUE(command.SQLCmd.SQLCmd.isEmpty());
    EXPECT_EQ(command.TabDef.Count(), 0);
    EXPECT_EQ(command.DataRecords.Count(), 0);

    // The returned pointer refers to the record inside DataRecords and stays valid when the next
    // row is appended.
    TWDO_DF_DataRecord* first = command.AppendRecord();
    first->SetStringValue(1, u"a"_s);
    TWDO_DF_DataRecord* second = command.AppendRecord();
    ASSERT_EQ(command.DataRecords.Count(), 2);
    EXPECT_EQ(command.DataRecords.At(0), first);
    EXPECT_EQ(command.DataRecords.At(1), second);
    EXPECT_EQ(second->RecID, 0);
    EXPECT_EQ(second->Data.Count(), 0);
}

TEST(DFCommands, StatementTextHasNoLineBreaks)
{
    TWDO_DF_SQLCmd command;
    // Each CR and each LF becomes one blank, so the text keeps its length: "\r\n" leaves two
    // blanks, the single "\r" before the bracket leaves one.
    command.SQLCmd = u"UPDATE T SET\r\nA = :P2\n WHERE\r(RECID = :P1)"_s;
    EXPECT_EQ(command.SQLCmdText(), u"UPDATE T SET  A = :P2  WHERE (RECID = :P1)"_s);
}

TEST(DFReadCommandSet, StringsUniquenessAndRelationsOfTwoColumns)
{
    TWDO_DF_ReadCommandSet set;
    // Each call adds one command, so the two calls below create commands 0 and 1. The values go
    // into field 2, the column number passed to the checks.
    const auto fill = [&](const QStringList& values) {
        TWDO_DF_ReadCommand* command = set.Add(std::make_unique<TWDO_DF_ReadCommand>());
        for (const QString& value : values)
            command->DataRecords.Insert(std::make_unique<TWDO_DF_DataRecord>())->SetStringValue(2, value);
    };
    fill({u"B"_s, QString(), u"A"_s});
    fill({u"A"_s, u"C"_s, u"A"_s, u"B"_s});
    // The old entry shows that GetStrings replaces the list. It skips the empty value and keeps
    // the record order, B before A.
    QStringList strings{u"old"_s};
    set.GetStrings(0, 2, strings);
    EXPECT_EQ(strings, (QStringList{u"B"_s, u"A"_s}));
    // The empty value counts: two values for three records is a double entry.
    try {
        set.CheckUniqueEntries(0, 2, u"T"_s, u"F"_s);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), LocalizedStringFmt(1904, {u"T"_s, u"F"_s}));
    }
    // Command 1 holds A twice, so four records have only three different values.
    EXPECT_THROW(set.CheckUniqueEntries(1, 2, u"T"_s, u"F"_s), EBorlexError);
    QString entry = u"x"_s;
    // The result is 1 when the first column has a value the second lacks, 2 for the reverse and 0
    // when neither lacks one; entry receives the value concerned. The empty value of command 0 is
    // missing in command 1 but isn't reported.
    EXPECT_EQ(set.TestRelation(1, 2, 0, 2, entry), 1);
    EXPECT_EQ(entry, u"C"_s);
    EXPECT_EQ(set.TestRelation(0, 2, 1, 2, entry), 2);
    EXPECT_EQ(entry, u"C"_s);
    // A column compared with itself has no difference, and entry is emptied rather than keeping
    // the earlier C.
    EXPECT_EQ(set.TestRelation(0, 2, 0, 2, entry), 0);
    EXPECT_EQ(entry, QString());
}

} // namespace DFContainersTest
