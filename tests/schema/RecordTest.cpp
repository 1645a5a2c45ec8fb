/*
 * Tests the table record, which keeps its values as texts addressed by field index, in a list
 * ordered by first writing. A value may carry an extension with a measuring character, comment and
 * condition, and much of the file checks that text, extension and list order stay together while
 * values are stored, copied, mapped or cleared. TableFixture supplies a table, whose field
 * definitions give names, types and formats to the record; records made as roots have no table and
 * work by index alone. FieldIndexesAndValues turns a record into "index=value" texts, so one
 * comparison covers content and order. The later tests cover matching with imported records,
 * database rows, display names and the rules for measured values.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"
#include "TW_FakeViewHandlers.h"
#include "TextTestPrinters.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TBorlexIntegerCollection.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TInsertDatabaseObjectScope.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMEMClass_RecordValues.h"
#include "schema/tables/TRecordMatchItems.h"
#include "schema/tables/TRecordValueEnumerator.h"
#include "schema/tables/TWFrame_SingleRecordView.h"
#include "schema/tables/TW_GMesImportRecordInfo.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_RecordValue.h"
#include "schema/tables/TW_RecordValues.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sql/TWDO_DF_DataRecord.h"
#include "sql/TWDO_DF_ExecuteCommand.h"

#include <QColor>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace RecordTest {

// 05.03.2021 as a day count since 30.12.1899.
constexpr double March5th2021 = 44260.0;

// A table whose fields are text fields of length 20 unless a field is made otherwise.
struct TableFixture
{
    // tabType selects the rules that depend on the kind of table, such as the display name of a
    // record and the fields that identify it.
    explicit TableFixture(const QStringList& names, uint16_t tabType = 0)
    {
        Table = TW_Borlex::CreateRoot<TWClass_Table>();
        Table->TableStructure()->Description()->SetTab_Type(tabType);
        Table->TableStructure()->Description()->SetTab_Desc(u"TESTTAB"_s);
        // The position in names becomes the field index, so {"A", "B"} are fields 0 and 1.
        for (const QString& name : names)
            Fields()->AddField(name, u"C"_s, name, 0, 0, 0, 20);
    }
    TWClass_FieldDefs* Fields() const { return Table->TableStructure()->FieldDefs(); }
    TWClass_FieldDef* Field(qsizetype index) const { return Fields()->FieldDef(index); }
    // The table data keeps the record, so the returned pointer is good for as long as the fixture
    // lives.
    TWClass_Record* Append() const { return Table->TableData()->AppendRecord(); }

    std::unique_ptr<TWClass_Table> Table;
};

// Keeps the list order and does not sort by field index: a field 0 written last comes out last.
QStringList FieldIndexesAndValues(const TWClass_Record& record)
{
    QStringList items;
    // The enumerator starts in front of the first value, so MoveNext has to run before Current is
    // read.
    for (TRecordValueEnumerator e = record.GetEnumerator(); e.MoveNext();)
        items << QString::number(e.Current().FieldIndex) + u'=' + e.Current().Value;
    return items;
}

// --- Writing and reading texts ---------------------------------------------------------------------

TEST(Record, EmptyTextRemovesAndRewritingAppendsAtTheEnd)
{
    TableFixture fixture({u"A"_s, u"B"_s, u"C"_s});
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"a"_s);
    record->SetValue(u"b"_s, u"b"_s); // names fold case
    record->SetValue(2, u"c"_s);
    // Gives field 0 an extension, so that emptying the text can show that the extension goes with
    // it.
    record->GetValueExtWrite(0)->SetMesChar(u"<"_s);
    record->SetValue(0, QString());
    EXPECT_EQ(record->ValueCount(), 2);
    EXPECT_TRUE(record->GetValueEmpty(0));
    EXPECT_EQ(record->GetValueExtRead(0), nullptr);
    record->SetValue(0, u"again"_s);
    record->SetValue(2, u"c2"_s); // a replaced text keeps its place
    EXPECT_EQ(FieldIndexesAndValues(*record), (QStringList{u"1=b"_s, u"2=c2"_s, u"0=again"_s}));

    // Index -1, unknown names and indexes beyond 16 bits change nothing and read as empty.
    record->SetValue(-1, u"x"_s);
    record->SetValue(u"NOSUCH"_s, u"x"_s);
    // 70000 does not fit into a 16-bit index. It has to be ignored and not wrapped, which would
    // write to field 70000 - 65536 = 4464.
    record->SetValue(70000, u"x"_s);
    EXPECT_EQ(record->ValueCount(), 3);
    EXPECT_EQ(record->GetValue(-1), QString());
    EXPECT_EQ(record->GetValue(70000), QString());
    // ValueNeeded creates a missing entry for a valid index, so callers have to expect null for an
    // invalid one.
    EXPECT_EQ(record->ValueNeeded(-1), nullptr);
}

// Without a table there are no field definitions to resolve a name, so the write by name is
// dropped while the write by index works. The questions about the table answer with null, -1 or an
// empty text instead of raising.
TEST(Record, OutsideATableNamesFindNothing)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(u"A"_s, u"x"_s);
    record->SetValue(3, u"by index"_s);
    EXPECT_EQ(record->ValueCount(), 1);
    EXPECT_EQ(record->FindFieldIndex(u"A"_s), -1);
    EXPECT_EQ(record->TableStructure(), nullptr);
    EXPECT_EQ(record->TableDescriptor(), QString());
    EXPECT_EQ(record->RecordIndex(), -1);
    EXPECT_EQ(record->GetUserClassName(), QString());
    // With no field definition there is no format to apply, and the stored text comes back as it
    // is.
    EXPECT_EQ(record->GetValueRealDisplayFormat(3), u"by index"_s);
}

TEST(Record, OwnerStructureAndPosition)
{
    TableFixture fixture({u"A"_s});
    fixture.Append();
    TWClass_Record* second = fixture.Append();
    EXPECT_EQ(second->OwningTable(), fixture.Table.get());
    EXPECT_EQ(second->TableDescriptor(), u"TESTTAB"_s);
    EXPECT_EQ(second->RecordIndex(), 1);
    // Without layer components every record is its own main layer.
    EXPECT_EQ(second->MainLayerRecordIndex(), 1);
    // A record outside a table has no position, and -1 says so.
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_Record>()->MainLayerRecordIndex(), -1);
    EXPECT_EQ(second->HasFieldDef(0), fixture.Field(0));
    // The table has one field, so index 1 lies beyond the end and gives null.
    EXPECT_EQ(second->HasFieldDef(1), nullptr);
    EXPECT_EQ(&second->GetFrameClass(nullptr), &TWFrame_SingleRecordView::StaticClass());
}

struct SetRealCase
{
    double Value;
    int Decimals; // -1: general format
    // A null character selects the overload without a separator, which writes a point.
    QChar Separator;
    const char16_t* Stored;
};

// The text has no exponent, however large or small the number: 1e20 is written with all 21 digits.
// The general format keeps twelve significant digits, as 1/3 shows, while a fixed number of
// decimals pads with zeros, so 1.5 becomes "1,50".
TEST(Record, RealsAreWrittenInFixedTextForms)
{
    const SetRealCase cases[] = {
        {0.1, -1, QChar(), u"0.1"},         {1e20, -1, QChar(), u"100000000000000000000"},
        {-2.5e-3, -1, QChar(), u"-0.0025"}, {1.0 / 3.0, -1, QChar(), u"0.333333333333"},
        {3.14159, 2, QChar(), u"3.14"},     {1.5, 2, u',', u"1,50"},
    };
    TableFixture fixture({u"A"_s});
    TWClass_Record* record = fixture.Append();
    for (const SetRealCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Stored).toStdString());
        // The branches call three overloads, one of them by field name. In the fixed forms the
        // number of decimals comes before the value, which is easy to swap by mistake.
        if (c.Decimals < 0)
            record->SetValueReal(0, c.Value);
        else if (c.Separator.isNull())
            record->SetValueReal(u"A"_s, c.Decimals, c.Value);
        else
            record->SetValueReal(0, c.Decimals, c.Separator, c.Value);
        EXPECT_EQ(record->GetValue(0), QString::fromUtf16(c.Stored));
    }
}

struct ReadNumberCase
{
    const char16_t* Stored;
    double Real;
    bool RealOK;
    // Result of the integer read. A fraction is not cut off but makes the text invalid: "3,5"
    // gives 0, not 3.
    int32_t Int;
};

// Blanks around a number are accepted. "$1F" is not read as hexadecimal, and the empty text of the
// last row stands for a field without a value.
TEST(Record, NumbersReadWithEitherSeparatorAndInvalidTextsAsZero)
{
    const ReadNumberCase cases[] = {
        {u"3,5", 3.5, true, 0},    {u" 2.25 ", 2.25, true, 0}, {u"12", 12.0, true, 12},
        {u" -7 ", -7.0, true, -7}, {u"abc", 0.0, false, 0},    {u"$1F", 0.0, false, 0},
        {u"", 0.0, false, 0},
    };
    TableFixture fixture({u"A"_s});
    TWClass_Record* record = fixture.Append();
    for (const ReadNumberCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Stored).toStdString());
        record->SetValue(0, QString::fromUtf16(c.Stored));
        // Starts as the opposite of the expected answer, so a read that leaves ok untouched fails.
        bool ok = !c.RealOK;
        EXPECT_EQ(record->GetValueReal(0, ok), c.Real);
        EXPECT_EQ(ok, c.RealOK);
        EXPECT_EQ(record->GetValueReal(u"a"_s), c.Real);
        EXPECT_EQ(record->GetValueInt(0), c.Int);
    }
}

TEST(Record, RoundedReads)
{
    TableFixture fixture({u"A"_s});
    TWClass_Record* record = fixture.Append();
    bool ok = false;
    record->SetValue(0, u"1234.5"_s);
    // The overloads use their second argument differently. With ok it counts significant digits,
    // so 3 turns 1234.5 into 1230; without ok it counts decimals, so 2 turns 2.345 into 2.35 and
    // not into 2.3.
    EXPECT_EQ(record->GetValueReal(0, 3, ok), 1230.0);
    EXPECT_TRUE(ok);
    record->SetValue(0, u"2.345"_s);
    EXPECT_EQ(record->GetValueReal(0, 2), 2.35); // a decimal half rounds away from zero
    record->SetValue(0, u"-2.345"_s);
    EXPECT_EQ(record->GetValueReal(0, 2), -2.35);
    record->SetValue(0, QString());
    // Set to true first, so that the false below must come from the read of the empty field.
    ok = true;
    EXPECT_EQ(record->GetValueReal(0, 3, ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST(Record, DisplayFormsFollowTheUserSeparatorAndTheFieldFormat)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    // The comma applies to the displayed forms; the stored text keeps its point.
    TWFormatSettingsScope scope(settings);
    TableFixture fixture({u"A"_s});
    TWClass_FieldDef* field = fixture.Field(0);
    field->SetField_Type(u"N"_s);
    field->SetField_Len(10);
    field->SetField_Dec(3);
    field->SetField_Fmt(u"10.3"_s);
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"12.5"_s);
    EXPECT_EQ(record->GetValueRealDisplay(0), u"12,5"_s);
    // The field format asks for three decimals, so zeros are added that the plain display form
    // leaves out.
    EXPECT_EQ(record->GetValueRealDisplayFormat(0), u"12,500"_s);
    // Editing with an exponent takes precedence over the three decimals: 12.5 becomes 1.25 times
    // 10, shown with the user's comma.
    field->SetEditExponent(true);
    EXPECT_EQ(record->GetValueRealDisplayFormat(0), u"1,25E+1"_s);
}

// --- Dates and times -----------------------------------------------------------------------------------

struct ReadDateCase
{
    const char16_t* Stored;
    // Day counts in both columns; 0.0 stands for a text that cannot be read.
    double Date;
    double TimeStamp;
};

// Day and month need two digits each, so "5.3.2021" is rejected. The date read ignores what
// follows the date, but the time-stamp read needs a valid time there: "05.03.2021 xx:00" still
// gives the day for the first and 0.0 for the second. A missing time counts as midnight.
TEST(Record, DatesAndTimeStampsReadAtFixedPositions)
{
    const ReadDateCase cases[] = {
        {u"05.03.2021", March5th2021, March5th2021},
        {u"05.03.2021 12:00:00:000", March5th2021, March5th2021 + 0.5},
        {u"31.02.2020", 0.0, 0.0},
        {u"5.3.2021", 0.0, 0.0},
        {u"05.03.2021 xx:00", March5th2021, 0.0},
        {u"", 0.0, 0.0},
    };
    TableFixture fixture({u"A"_s});
    TWClass_Record* record = fixture.Append();
    for (const ReadDateCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Stored).toStdString());
        record->SetValue(0, QString::fromUtf16(c.Stored));
        EXPECT_EQ(record->GetValueDate(0), c.Date);
        EXPECT_EQ(record->GetValueTimeStamp(0), c.TimeStamp);
    }
    record->SetValue(0, u"14:30:15:250"_s);
    // A time is a fraction of a day: seconds since midnight divided by 86400, with 250
    // milliseconds as 0.25 seconds.
    EXPECT_DOUBLE_EQ(record->GetValueTime(0), (14 * 3600 + 30 * 60 + 15.25) / 86400.0);
    record->SetValue(0, u"25:00"_s);
    // An hour beyond the day gives 0.0, the same number as midnight, so the result alone does not
    // tell them apart.
    EXPECT_EQ(record->GetValueTime(0), 0.0);
}

TEST(Record, TimeStampsAreWrittenWithMillisecondsAfterAColon)
{
    TableFixture fixture({u"DATE"_s, u"TIME"_s});
    TWClass_Record* record = fixture.Append();
    // 14:07:09 and 4 milliseconds; the small millisecond part shows that it is padded to "004".
    const double stamp = March5th2021 + (14 * 3600 + 7 * 60 + 9.004) / 86400.0;
    record->SetValueTimeStamp(0, stamp);
    EXPECT_EQ(record->GetValue(0), u"05.03.2021 14:07:09:004"_s);

    // Spread over two fields the stamp loses its seconds. Reading it back gives 14 * 60 + 7 = 847
    // minutes of the 1440 of a day.
    record->SetValueTimeStamp(0, 1, stamp);
    EXPECT_EQ(record->GetValue(0), u"05.03.2021"_s);
    EXPECT_EQ(record->GetValue(1), u"14:07"_s);
    EXPECT_DOUBLE_EQ(record->GetValueTimeStamp(0, 1), March5th2021 + (14 * 60 + 7) / 1440.0);
    // Index -1 says that there is no time field, and the date stands alone.
    EXPECT_EQ(record->GetValueTimeStamp(0, -1), March5th2021);
    // A time without a date is no moment.
    record->SetValue(0, QString());
    EXPECT_EQ(record->GetValueTimeStamp(0, 1), 0.0);

    // Midnight has no time of day: the time field is cleared.
    record->SetValueTimeStamp(0, 1, March5th2021);
    EXPECT_TRUE(record->GetValueEmpty(1));
    EXPECT_EQ(record->GetValue(0), u"05.03.2021"_s);

    // 0.0 means no date, so the field is emptied and does not receive 30.12.1899.
    record->SetValueDate(0, 0.0);
    EXPECT_TRUE(record->GetValueEmpty(0));
    // 0.75 of a day is 18 hours.
    record->SetValueTime(1, 0.75);
    EXPECT_EQ(record->GetValue(1), u"18:00"_s);
}

// --- Joined series -------------------------------------------------------------------------------------

TEST(Record, SeriesOfFieldsJoinAndSplitByFieldLength)
{
    TableFixture fixture({u"ID"_s, u"REM1"_s, u"REM2"_s, u"REM3"_s});
    // Two characters for each of REM1 to REM3 give the series room for six.
    for (qsizetype i = 1; i <= 3; ++i)
        fixture.Field(i)->SetField_Len(2);
    TWClass_Record* record = fixture.Append();
    record->SetValue(1, u"ab"_s);
    record->SetValue(3, u"cd"_s);
    // Joining starts at the named field and runs to the end of the series. The empty REM2 adds
    // nothing, so "ab" and "cd" meet without a gap.
    EXPECT_EQ(record->GetValueJoinedByFieldNameToControl(u"REM1"_s), u"abcd"_s);
    EXPECT_EQ(record->GetValueJoinedByFieldNameToControl(u"REM3"_s), u"cd"_s);
    EXPECT_EQ(record->GetValueJoinedByFieldNameToControl(QString()), QString());

    auto updated = TW_Borlex::CreateRoot<TWClass_IDList>();
    // Splitting fills the fields from the front by their lengths, so "cd" moves from REM3 to REM2
    // and REM3 is emptied. The result tells whether a field changed, which is why the same call
    // further down returns false.
    EXPECT_TRUE(record->SetValueJoinedByFieldNameFromControl(u"REM1"_s, u"abcd"_s, updated.get()));
    EXPECT_EQ(record->GetValue(1), u"ab"_s);
    EXPECT_EQ(record->GetValue(2), u"cd"_s);
    EXPECT_TRUE(record->GetValueEmpty(3));
    EXPECT_EQ(record->RecordState(), trst_update);
    // Holds the indexes of the changed fields. REM1 kept "ab" and is not among them.
    EXPECT_EQ(updated->GetSeparatedIDs(u','), u"2,3"_s);
    EXPECT_FALSE(record->SetValueJoinedByFieldNameFromControl(u"REM1"_s, u"abcd"_s, updated.get()));

    // Text beyond the series' length is dropped.
    EXPECT_TRUE(record->SetValueJoinedByFieldNameFromControl(u"REM1"_s, u"1234567"_s, nullptr));
    // Three fields of two characters take "12", "34" and "56"; the "7" has no place left. The call
    // above also shows that the list of changed fields may be null.
    EXPECT_EQ(record->GetValueJoinedByFieldNameToControl(u"REM1"_s), u"123456"_s);
}

TEST(Record, CheckedWritesMarkTheRecordOnlyOnChange)
{
    TableFixture fixture({u"A"_s});
    TWClass_Record* record = fixture.Append();
    // A plain write leaves the record state alone, so the state below can change through the
    // checked writes.
    record->SetValue(0, u"x"_s);
    record->SetValueCheckUpdate(0, u"x"_s);
    EXPECT_EQ(record->RecordState(), trst_read);
    // A change of case counts as a change here, unlike in Compare_GetDifferentFields.
    record->SetValueCheckUpdate(0, u"X"_s);
    EXPECT_EQ(record->RecordState(), trst_update);
    // The last argument decides whether the change may happen: with false the call reports no
    // change, with true "y" is written.
    EXPECT_FALSE(record->ChangeValue(0, u"y"_s, false));
    EXPECT_TRUE(record->ChangeValue(0, u"y"_s, true));
    EXPECT_EQ(record->GetValue(0), u"y"_s);
}

// --- Stored form -------------------------------------------------------------------------------------------

TEST(Record, TableRoundTripKeepsValuesOrderAndExtensions)
{
    TableFixture fixture({u"A"_s, u"B"_s, u"C"_s});
    TWClass_Record* first = fixture.Append();
    // Field 2 is written before field 0, so the loaded record has to restore the list order and
    // not the field order.
    first->SetValue(2, u"third field first"_s);
    first->SetValue(0, u"-5"_s);
    TMEMClass_MesValueExtension* extension = first->GetValueExtWrite(0);
    extension->SetMesChar(u"<"_s);
    // The line break inside the comment has to come back as the same two characters.
    extension->SetMesComment(u"line 1\r\nline 2"_s);
    extension->SetMesCond(u"3"_s);
    first->SetRecordState(trst_update);
    TWClass_Record* second = fixture.Append();
    second->SetValue(1, u"only B"_s);

    const QByteArray bytes = fixture.Table->SaveToBytes();
    // The stored form of the values exists only while storing.
    EXPECT_EQ(first->GetChildObject(TWClass_Record::PropRecordValues), nullptr);

    auto loaded = TW_Borlex::CreateRoot<TWClass_Table>();
    loaded->LoadFromBytes(bytes);
    ASSERT_EQ(loaded->RecordCount(), 2);
    const TWClass_Record* loadedFirst = loaded->TableData()->Record(0);
    EXPECT_EQ(FieldIndexesAndValues(*loadedFirst), (QStringList{u"2=third field first"_s, u"0=-5"_s}));
    ASSERT_NE(loadedFirst->GetValueExtRead(0), nullptr);
    EXPECT_EQ(loadedFirst->GetValueExtRead(0)->MesComment(), u"line 1\r\nline 2"_s);
    // The condition is kept as text in the extension and read as a number.
    EXPECT_EQ(loadedFirst->MES_ValueCondition(0), 3);
    EXPECT_EQ(loadedFirst->GetValueExtRead(2), nullptr);
    EXPECT_EQ(loadedFirst->RecordState(), trst_update);
    EXPECT_EQ(loadedFirst->GetChildObject(TWClass_Record::PropRecordValues), nullptr);
    EXPECT_EQ(FieldIndexesAndValues(*loaded->TableData()->Record(1)), QStringList{u"1=only B"_s});

    // Deep equality sees values and extensions.
    EXPECT_TRUE(first->Compare_ClassIdenticalWith(loaded->TableData()->Record(0)));
    loaded->TableData()->Record(0)->GetValueExtWrite(0)->SetMesChar(u">"_s);
    EXPECT_FALSE(first->Compare_ClassIdenticalWith(loaded->TableData()->Record(0)));
    // A comparison must not leave the stored form behind in the record either.
    EXPECT_EQ(first->GetChildObject(TWClass_Record::PropRecordValues), nullptr);
}

TEST(Record, LoadIntoAnExistingRecordReplacesItsValues)
{
    auto source = TW_Borlex::CreateRoot<TWClass_Record>();
    source->SetValue(4, u"four"_s);
    source->SetValue(1, u"one"_s);
    auto target = TW_Borlex::CreateRoot<TWClass_Record>();
    // Field 1 exists in both records and field 9 in the target alone. Loading replaces and does
    // not merge, so 9 disappears and the order is that of the source.
    target->SetValue(1, u"old"_s);
    target->SetValue(9, u"gone"_s);
    target->LoadFromBytes(source->SaveToBytes());
    EXPECT_EQ(FieldIndexesAndValues(*target), (QStringList{u"4=four"_s, u"1=one"_s}));
}

// A stored form written elsewhere may repeat a field or hold empty values: the first value of a
// field counts and empty ones are left out, with or without extensions among the values.
TEST(Record, LoadTakesTheFirstStoredValueOfAFieldAndLeavesEmptyOnesOut)
{
    for (const bool withExtension : {false, true}) {
        SCOPED_TRACE(withExtension);
        auto record = TW_Borlex::CreateRoot<TWClass_Record>();
        record->SetValue(4, u"four"_s);
        record->SetValue(1, u"one"_s);
        // Builds the child that holds the values for storing. The test then adds entries to it
        // that the record itself would not hold: a second value for field 4, an empty one for
        // field 7 and a new one for field 2.
        record->BeforeTGStore();
        auto* stored = record->ChildAs<TWClass_RecordValues>(TWClass_Record::PropRecordValues);
        ASSERT_NE(stored, nullptr);
        const QList<std::pair<uint16_t, QString>> extra = {
            {4, u"second four"_s}, {7, QString()}, {2, u"two"_s}};
        for (const auto& [field, text] : extra) {
            TWClass_RecordValue* value = stored->AddRecordValue();
            value->SetFieldIndex(field);
            value->SetValue(text);
            if (withExtension && field == 2)
                value->MesValueExtensionNeed();
        }
        // AfterTGLoad takes the values from the child, so it must run while the child is there.
        // AfterTGStore then ends the storing that BeforeTGStore began.
        record->AfterTGLoad();
        record->AfterTGStore();
        EXPECT_EQ(FieldIndexesAndValues(*record), (QStringList{u"4=four"_s, u"1=one"_s, u"2=two"_s}));
        EXPECT_EQ(record->GetValueExtRead(2) != nullptr, withExtension);
    }
}

TEST(Record, ClassDataIsStoredButOnlyDatabaseObjectsLoadIt)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(0, u"v"_s);
    auto info = TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>();
    info->SetRecordState(gmirs_UpdateImport);
    // The record takes over the info, and the local pointer is empty afterwards.
    record->SetRecordClassData(std::move(info));
    const QByteArray bytes = record->SaveToBytes();

    auto plain = TW_Borlex::CreateRoot<TWClass_Record>();
    plain->LoadFromBytes(bytes);
    EXPECT_EQ(plain->RecordClassData(), nullptr);
    EXPECT_EQ(plain->GetValue(0), u"v"_s);

    // Database objects arrive as class XML.
    const QString xml = record->SaveToClassXMLString();
    auto database = TW_Borlex::CreateRoot<TWClass_Record>();
    {
        // While this scope lives, a loaded record keeps its class data. The braces end it before
        // the checks, so it covers nothing but this load.
        TInsertDatabaseObjectScope scope;
        database->LoadFromClassXMLString(xml);
    }
    ASSERT_NE(database->RecordClassData(), nullptr);
    EXPECT_TRUE(database->GMesImportStateImport());
    EXPECT_EQ(database->GetValue(0), u"v"_s);
}

TEST(Record, ClassXMLRoundTripKeepsValuesAndExtensions)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    // "<" and "&" have a meaning in XML and have to be escaped on the way out and restored on the
    // way in.
    record->SetValue(8, u"<0.5 & more"_s);
    record->SetValue(2, u"two"_s);
    // An XML parser turns a literal CR LF into a single LF, so this comment comes back unchanged
    // only if the carriage return is written in a protected form.
    record->GetValueExtWrite(8)->SetMesComment(u"a\r\nb"_s);
    const QString xml = record->SaveToClassXMLString();
    EXPECT_EQ(record->GetChildObject(TWClass_Record::PropRecordValues), nullptr);
    auto loaded = TW_Borlex::CreateRoot<TWClass_Record>();
    loaded->LoadFromClassXMLString(xml);
    EXPECT_EQ(FieldIndexesAndValues(*loaded), (QStringList{u"8=<0.5 & more"_s, u"2=two"_s}));
    ASSERT_NE(loaded->GetValueExtRead(8), nullptr);
    EXPECT_EQ(loaded->GetValueExtRead(8)->MesComment(), u"a\r\nb"_s);
}

TEST(Record, CopiesTakeRuntimeFieldsButNotTheTag)
{
    TableFixture fixture({u"A"_s});
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"x"_s);
    record->GetValueExtWrite(0)->SetMesChar(u"<"_s);
    record->RecordID = 17;
    record->RecordSelected = true;
    record->RecordLockType = rlockt_HasDocuments;
    record->RecordReadOnlyType = rroyt_ReadOnlyConditionTrue;
    int tag = 0;
    // The tag points to data of the caller, here a local variable, and a copy must not carry that
    // pointer along.
    record->BorlexTag = &tag;
    std::unique_ptr<TW_Borlex> copy = record->CreateCopy();
    // CreateCopy returns the base type; the cast holds because the copied object is a record.
    const auto* copied = static_cast<const TWClass_Record*>(copy.get());
    EXPECT_EQ(copied->RecordID, 17);
    EXPECT_TRUE(copied->RecordSelected);
    EXPECT_EQ(copied->RecordLockType, rlockt_HasDocuments);
    EXPECT_EQ(copied->RecordReadOnlyType, rroyt_ReadOnlyConditionTrue);
    EXPECT_EQ(copied->BorlexTag, nullptr);
    ASSERT_NE(copied->GetValueExtRead(0), nullptr);
    // The extension is copied as an object of its own. If both records shared it, changing one
    // would change the other.
    EXPECT_NE(copied->GetValueExtRead(0), record->GetValueExtRead(0));
    bool below = false;
    // This overload reports the "<" of the extension through below and returns the text without
    // it.
    EXPECT_EQ(copied->GetValue(0, below), u"x"_s);
    EXPECT_TRUE(below);
}

// --- Copying values between records --------------------------------------------------------------------

TEST(Record, MapValuesMovesKeepsOrderAndDropsUnmapped)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(0, u"zero"_s);
    record->SetValue(1, u"one"_s);
    record->SetValue(2, u"two"_s);
    record->SetValue(5, u"outside"_s);
    record->GetValueExtWrite(2)->SetMesChar(u">"_s);
    // Entry i holds the new index of field i: 0 goes to 2, 1 is dropped because of the -1, and 2
    // goes to 0. Field 5 lies beyond the map and is dropped too. Each extension moves with its
    // value.
    record->MapValues({2, -1, 0});
    EXPECT_EQ(FieldIndexesAndValues(*record), (QStringList{u"2=zero"_s, u"0=two"_s}));
    EXPECT_EQ(record->GetValueExtRead(0)->MesChar(), u">"_s);
    // An empty map covers no field, so nothing remains.
    record->MapValues({});
    EXPECT_TRUE(record->IsEmpty());

    // Two fields mapped onto one: the first value in list order keeps it, so an index stays unique.
    record->SetValue(1, u"b"_s);
    record->SetValue(0, u"a"_s);
    record->SetValue(2, u"c"_s);
    // The list is 1=b, 0=a, 2=c. Fields 1 and 0 both go to 3; "b" stands first and keeps it, and
    // "a" is dropped.
    record->MapValues({3, 3, 0});
    EXPECT_EQ(FieldIndexesAndValues(*record), (QStringList{u"3=b"_s, u"0=c"_s}));
}

TEST(Record, OffsetsAndClearingFromAField)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(0, u"a"_s);
    record->SetValue(3, u"b"_s);
    // Adds 2 to each index: 0 becomes 2 and 3 becomes 5.
    record->ValuesOffsetFieldIndex(2);
    EXPECT_EQ(FieldIndexesAndValues(*record), (QStringList{u"2=a"_s, u"5=b"_s}));
    // 2 - 3 = -1 is no index and the value is dropped, while 5 - 3 = 2 stays.
    record->ValuesOffsetFieldIndex(-3); // field 2 would leave the range
    EXPECT_EQ(FieldIndexesAndValues(*record), QStringList{u"2=b"_s});
    record->SetValue(0, u"c"_s);
    // Clears by field index from 1 upwards, not by position in the list: field 0 was written last
    // and still remains.
    record->ClearValues(1);
    EXPECT_EQ(FieldIndexesAndValues(*record), QStringList{u"0=c"_s});
}

TEST(Record, AddValuesCopiesTextsAndOptionallyExtensions)
{
    auto source = TW_Borlex::CreateRoot<TWClass_Record>();
    source->SetValue(0, u"s0"_s);
    source->SetValue(2, u"s2"_s);
    source->GetValueExtWrite(2)->SetMesComment(u"note"_s);
    auto target = TW_Borlex::CreateRoot<TWClass_Record>();
    target->SetValue(11, u"removed by the empty source field 1"_s);
    target->SetValue(13, u"beyond the count"_s);
    // The count of 3 covers source fields 0 to 2, and the offset of 10 puts them on 10 to 12. The
    // empty source field 1 clears target 11, while 13 lies outside the range and stays. The false
    // leaves the extensions out.
    target->AddValues(*source, 3, false, 10);
    EXPECT_EQ(FieldIndexesAndValues(*target),
              (QStringList{u"13=beyond the count"_s, u"10=s0"_s, u"12=s2"_s}));
    EXPECT_EQ(target->GetValueExtRead(12), nullptr);
    target->AddValues(*source, 3, true, 10);
    ASSERT_NE(target->GetValueExtRead(12), nullptr);
    EXPECT_EQ(target->GetValueExtRead(12)->MesComment(), u"note"_s);

    // A huge count ends at the highest storable field; every target field takes the source's.
    target->AddValues(*source, 1'000'000'000, false, 0);
    // Fields 10, 12 and 13 are gone because the source has nothing there and an empty source field
    // clears its target.
    EXPECT_EQ(FieldIndexesAndValues(*target), (QStringList{u"0=s0"_s, u"2=s2"_s}));
}

TEST(Record, AddValuesByNameAndCopyValue)
{
    TableFixture fixture({u"A"_s, u"B"_s, u"C"_s});
    // The same names stand at other indexes, and X has no counterpart: A goes from 2 to 0 and C
    // from 0 to 2.
    TableFixture other({u"C"_s, u"X"_s, u"A"_s});
    TWClass_Record* source = other.Append();
    source->SetValue(0, u"c"_s);
    source->SetValue(2, u"a"_s);
    source->GetValueExtWrite(2)->SetMesChar(u"<"_s);
    TWClass_Record* target = fixture.Append();
    target->SetValue(1, u"B stays"_s);
    target->AddValuesByName(*source, *other.Fields());
    // B is missing in the source and keeps its value. "0=a" comes before "2=c", so the new values
    // follow the field order of the target; in the source C stands first.
    EXPECT_EQ(FieldIndexesAndValues(*target), (QStringList{u"1=B stays"_s, u"0=a"_s, u"2=c"_s}));

    // The source index comes first and the target index second. The target takes the complete
    // state of the source value, so a missing extension or an empty text is copied as well.
    target->CopyValue(*source, 2, 1);
    EXPECT_TRUE(target->GetValueExtRead(1)->HasBelowChar());
    target->CopyValue(*source, 0, 1); // the source value has no extension
    EXPECT_EQ(target->GetValueExtRead(1), nullptr);
    target->CopyValue(*source, 1, 1);
    EXPECT_TRUE(target->GetValueEmpty(1));
}

TEST(Record, CombiningRecords)
{
    auto base = TW_Borlex::CreateRoot<TWClass_Record>();
    base->SetValue(0, u"key"_s);
    base->SetValue(2, u"same"_s);
    auto other = TW_Borlex::CreateRoot<TWClass_Record>();
    other->SetValue(0, u"other key"_s);
    other->SetValue(2, u"same"_s);
    other->SetValue(3, u"new"_s);
    // The last argument is the first field that counts. From 0 on the two keys differ; from 1 on
    // field 2 is equal and field 3 is empty in the base, so nothing conflicts.
    EXPECT_FALSE(base->CanCombineRecord(*other, 0));
    EXPECT_TRUE(base->CanCombineRecord(*other, 1));
    // Fills field 3 and leaves the differing key in field 0 alone, because it lies before the
    // start.
    base->CombineRecord(*other, 1);
    EXPECT_EQ(FieldIndexesAndValues(*base), (QStringList{u"0=key"_s, u"2=same"_s, u"3=new"_s}));
    other->SetValue(2, u"SAME"_s); // exact comparison
    EXPECT_FALSE(base->CanCombineRecord(*other, 1));
}

struct CompareRangeCase
{
    // Both ends belong to the range: 0 to 2 includes field 2, the one that differs.
    qsizetype From, To;
    bool Equal;
};

// "y" and "Y" differ here, so case counts. A range whose end lies before its start is empty and
// equal. Bounds may lie far outside the stored fields on either side, and the run up to
// 1'000'000'000 still finds the difference in field 2.
TEST(Record, CompareRecordOverARangeOfFields)
{
    auto a = TW_Borlex::CreateRoot<TWClass_Record>();
    auto b = TW_Borlex::CreateRoot<TWClass_Record>();
    a->SetValue(0, u"x"_s);
    b->SetValue(0, u"x"_s);
    a->SetValue(2, u"y"_s);
    b->SetValue(2, u"Y"_s);
    const CompareRangeCase cases[] = {
        {0, 1, true},      {0, 2, false}, {3, 2, true},
        {3, 100000, true}, {-5, 1, true}, {-5, 1'000'000'000, false},
    };
    for (const CompareRangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << ".." << c.To);
        EXPECT_EQ(a->CompareRecord(*b, c.From, c.To), c.Equal);
    }
}

TEST(Record, DifferentFieldsAreThoseStoredHereThatDifferBeyondCase)
{
    auto a = TW_Borlex::CreateRoot<TWClass_Record>();
    auto b = TW_Borlex::CreateRoot<TWClass_Record>();
    a->SetValue(0, u"Same"_s);
    b->SetValue(0, u"sAME"_s);
    a->SetValue(1, u"changed"_s);
    b->SetValue(1, u"other"_s);
    a->SetValue(2, u"only here"_s);
    b->SetValue(3, u"only there"_s);
    TBorlexIntegerCollection differences;
    // The result depends on the side that is asked: field 2 is stored here and listed, field 3
    // exists in the other record alone and is not. By the same rule b would list 1 and 3.
    a->Compare_GetDifferentFields(*b, differences);
    EXPECT_EQ(differences.GetAsString(u','), u"1,2"_s);
}

struct MatchCase
{
    TBorlexFieldType Type;
    bool CaseSensitive;
    const char16_t* Own;
    const char16_t* Imported;
    bool Match;
};

// Whole numbers compare as texts, so "01" and "1" differ. Doubles compare as numbers with a
// tolerance that grows with the value: 0.0005 does not matter beside 1e12, but 0.00000000001 does
// beside 0.
TEST(Record, RecordMatchComparesByFieldType)
{
    const MatchCase cases[] = {
        {brlxft_Text, false, u"Ab", u"aB", true},
        {brlxft_Text, true, u"Ab", u"aB", false},
        {brlxft_Memo, false, u"x", u"y", false},
        {brlxft_Long, false, u"01", u"1", false},
        {brlxft_Small, false, u"7", u"7", true},
        {brlxft_Double, false, u"1.5", u"1,5", true},
        {brlxft_Double, false, u"1e12", u"1000000000000.0005", true},
        {brlxft_Double, false, u"0", u"0.00000000001", false},
        {brlxft_Date, false, u"", u"", true},
        {brlxft_Date, false, u"05.03.2021", u"", false},
        {brlxft_Date, false, u"31.02.2020", u"31.02.2020", false},
        {brlxft_Date, false, u"05.03.2021", u"05.03.2021", true},
        {brlxft_TimeStamp, false, u"05.03.2021", u"05.03.2021 00:00:00:000", true},
        {brlxft_TimeStamp, false, u"05.03.2021 10:00", u"05.03.2021 10:01", false},
        {brlxft_Blob, false, u"a", u"b", true},
        {brlxft_Unknown, false, u"a", u"", true},
    };
    // Two empty dates match, but an impossible date such as "31.02.2020" does not match even
    // itself. Blob and unknown types are not compared and let the record match whatever the texts
    // are.
    auto own = TW_Borlex::CreateRoot<TWClass_Record>();
    auto imported = TW_Borlex::CreateRoot<TWClass_Record>();
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Type) << " " << QString::fromUtf16(c.Own).toStdString()
                                        << " / " << QString::fromUtf16(c.Imported).toStdString());
        // Overwrites the text of the previous row; an empty text removes it, so the two records
        // can be used again.
        own->SetValue(1, QString::fromUtf16(c.Own));
        imported->SetValue(4, QString::fromUtf16(c.Imported));
        TRecordMatchItems items;
        // The index in the imported record comes first, then the own one. They differ here, so
        // swapping them would be noticed.
        items.Add(4, 1, c.Type, c.CaseSensitive);
        EXPECT_EQ(own->RecordMatch(*imported, items), c.Match);
    }
}

// The imported texts of dates read in the file's format; a text that is no date of it stays as it
// came (a spreadsheet's date cell, already "dd.mm.yyyy").
TEST(Record, RecordMatchReadsImportedDatesInTheirFormat)
{
    struct DateCase
    {
        TBorlexFieldType Type;
        const char16_t* Format;
        const char16_t* Own;
        const char16_t* Imported;
        bool Match;
    };
    // "01/03/2026" is 3 January as month first and 1 March as day first, so the format decides the
    // match. "24/12/2026" has no month 24 and stays a text that equals no date. "13/45/2026" is
    // unreadable as well, yet it does not count as empty and so does not match an empty own value.
    const DateCase cases[] = {
        {brlxft_Date, u"MM/DD/YYYY", u"24.12.2026", u"12/24/2026", true},
        {brlxft_Date, u"MM/DD/YYYY", u"03.01.2026", u"01/03/2026", true},
        {brlxft_Date, u"DD/MM/YYYY", u"03.01.2026", u"01/03/2026", false},
        {brlxft_Date, u"DD/MM/YYYY", u"01.03.2026", u"01/03/2026", true},
        {brlxft_Date, u"YYYY-MM-DD", u"24.12.2026", u"2026-12-24", true},
        {brlxft_Date, u"YYYYMMDD", u"24.12.2026", u"20261224", true},
        {brlxft_Date, u"MM/DD/YYYY", u"24.12.2026", u"24.12.2026", true},
        {brlxft_Date, u"MM/DD/YYYY", u"24.12.2026", u"24/12/2026", false},
        {brlxft_Date, u"MM/DD/YYYY", u"", u"13/45/2026", false},
        {brlxft_Date, u"MM/DD/YYYY", u"", u"", true},
        {brlxft_TimeStamp, u"MM/DD/YYYY", u"24.12.2026 10:30:00", u"12/24/2026 10:30", true},
        {brlxft_TimeStamp, u"MM/DD/YYYY", u"24.12.2026 10:30:00", u"12/24/2026 10:31", false},
        {brlxft_TimeStamp, u"MM/DD/YYYY", u"24.12.2026", u"12/24/2026", true},
        // Without a format the texts are "dd.mm.yyyy" already.
        {brlxft_Date, u"", u"24.12.2026", u"12/24/2026", false},
    };
    auto own = TW_Borlex::CreateRoot<TWClass_Record>();
    auto imported = TW_Borlex::CreateRoot<TWClass_Record>();
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Type) << " " << QString::fromUtf16(c.Format).toStdString()
                                        << " " << QString::fromUtf16(c.Own).toStdString() << " / "
                                        << QString::fromUtf16(c.Imported).toStdString());
        own->SetValue(0, QString::fromUtf16(c.Own));
        imported->SetValue(2, QString::fromUtf16(c.Imported));
        TRecordMatchItems items;
        // The format applies to the imported text; the own text is read as "dd.mm.yyyy" in each
        // row.
        items.Add(2, 0, c.Type, false, QString::fromUtf16(c.Format));
        EXPECT_EQ(own->RecordMatch(*imported, items), c.Match);
    }
}

TEST(Record, RecordMatchNeedsEveryItem)
{
    auto own = TW_Borlex::CreateRoot<TWClass_Record>();
    auto imported = TW_Borlex::CreateRoot<TWClass_Record>();
    own->SetValue(0, u"P1"_s);
    imported->SetValue(0, u"p1"_s);
    TRecordMatchItems items;
    // Without items nothing can differ, so two records match whatever they hold. Callers that need
    // a real key have to check the list first.
    EXPECT_TRUE(own->RecordMatch(*imported, items));
    items.Add(0, 0, brlxft_Text, false);
    EXPECT_TRUE(own->RecordMatch(*imported, items));
    // The same pair of fields again, now with case: "P1" and "p1" pass the first item and fail the
    // second, and one failure decides.
    items.Add(0, 0, brlxft_Text, true);
    EXPECT_FALSE(own->RecordMatch(*imported, items));
}

TEST(Record, ListsOfFieldsAndTexts)
{
    TableFixture fixture({u"A"_s, u"B"_s, u"C"_s});
    TWClass_Record* record = fixture.Append();
    record->SetValue(1, u"Hello World"_s);
    // One filled field is enough. The unknown name is passed over, and "b" finds field B.
    EXPECT_TRUE(record->HasValueForFieldList({u"NOSUCH"_s, u"b"_s}));
    EXPECT_FALSE(record->HasValueForFieldList({u"A"_s, u"C"_s, u"NOSUCH"_s}));
    auto ids = TW_Borlex::CreateRoot<TWClass_IDList>();
    ids->AddID(0);
    // The search looks at the listed fields alone. Field 0 is empty, so "world" is found once
    // field 1 is listed; it may stand inside the text and case does not matter.
    EXPECT_FALSE(record->FieldsContains(u"world"_s, *ids));
    ids->AddID(1);
    EXPECT_TRUE(record->FieldsContains(u"world"_s, *ids));
    // An empty search text finds nothing, although each text contains it in the strict sense.
    EXPECT_FALSE(record->FieldsContains(QString(), *ids));
}

// --- Database rows ---------------------------------------------------------------------------------------

TEST(Record, DatabaseRowsCarryIdAndValuesInListOrder)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(3, u"three"_s);
    record->SetValue(0, u"zero"_s);
    record->SetValue(40000, u"no column for it"_s);
    record->ValueNeeded(4); // an entry without a text is no value of the row
    TWDO_DF_ExecuteCommand command;
    // The new row is added to the DataRecords of the command, and the returned pointer refers to
    // it there.
    TWDO_DF_DataRecord* row = record->AddDFRecord(command);
    ASSERT_EQ(command.DataRecords.Count(), 1);
    EXPECT_EQ(row->RecID, 0);
    ASSERT_EQ(row->Data.Count(), 2);
    // The columns follow the list order of the record, so field 3 comes before field 0.
    EXPECT_EQ(row->Data.At(0)->Idx, 3);
    EXPECT_EQ(row->Data.At(1)->HDat, u"zero"_s);

    row->RecID = 99;
    // A column with an empty text; reading the row must not turn it into a value.
    row->Data.Insert(new TWDO_DF_ColEntry(5, QString()));
    auto loaded = TW_Borlex::CreateRoot<TWClass_Record>();
    loaded->SetValue(7, u"cleared first"_s);
    // Replaces the old content, so field 7 disappears, and takes the record ID from the row.
    loaded->AssignFromDFRecord(*row);
    EXPECT_EQ(loaded->RecordID, 99);
    EXPECT_EQ(FieldIndexesAndValues(*loaded), (QStringList{u"3=three"_s, u"0=zero"_s}));
    // The second argument is the lowest column taken and the third is added to its index: column 0
    // is skipped and 3 becomes 13.
    loaded->AssignFromDFRecordOffset(*row, 1, 10);
    EXPECT_EQ(FieldIndexesAndValues(*loaded), QStringList{u"13=three"_s});
    loaded->AssignFromDFRecordOffset(*row, 0, -1); // column 0 would land on -1
    EXPECT_EQ(FieldIndexesAndValues(*loaded), QStringList{u"2=three"_s});
}

// --- Display names -----------------------------------------------------------------------------------------

struct DisplayNameCase
{
    int32_t TabType;
    // The texts of the identifying fields in a fixed order, for type 1 short name, long name, x
    // and y.
    QStringList Values;
    const char16_t* Name;
};

// Missing texts change the form of the name: with two instead of four values type 1 shows "B1"
// alone, type 15 gives nothing with one value, and type 19 keeps its opening words. Type 18 counts
// from 0, so "2" becomes the 3rd log, and a text that is no number gives the name without a
// number.
TEST(Record, DisplayNamesByTableType)
{
    const DisplayNameCase cases[] = {
        {1, {u"B1"_s, u"Borehole"_s, u"100"_s, u"200"_s}, u"B1 - Borehole (x:100 | y:200)"},
        {1, {u"B1"_s, u"Borehole"_s}, u"B1"},
        {2, {u"3.5"_s}, u"Depth to 3.5"},
        {19, {}, u"Depth to "},
        {4, {u"1"_s, u"2"_s, u"3"_s}, u"1 - 2"},
        {15, {u"1"_s}, u""},
        {11, {u"2.0"_s, u"17"_s}, u"2.0 : 17"},
        {18, {u"2"_s}, u"3. borehole log"},
        {18, {u"x"_s}, u"Borehole log"},
        {36, {u"S7"_s}, u"S7"},
    };
    for (const DisplayNameCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.TabType);
        EXPECT_EQ(TWClass_Record::GenerateDisplayName(c.TabType, c.Values), QString::fromUtf16(c.Name));
    }
}

TEST(Record, UserClassNameAndCompareIdFollowTheTableType)
{
    // The coordinate stands between the names on purpose: the values are collected by field name
    // in the order of the table type, so "Well" comes before "5" below.
    TableFixture fixture({u"SHORTNAME"_s, u"XCOORD"_s, u"LONGNAME"_s}, 1);
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"B1"_s);
    record->SetValue(2, u"Well"_s);
    record->SetValue(1, u"5"_s);
    QStringList display;
    record->GetValuesByCompareDefaults(fixture.Table->TableStructure(), trec_comb_Display, display);
    EXPECT_EQ(display, (QStringList{u"B1"_s, u"Well"_s, u"5"_s})); // YCOORD does not exist
    // Three of the four values are there, which is not enough for the long form, so the short name
    // stands alone.
    EXPECT_EQ(record->GetUserClassName(), u"B1"_s);
    TWVariant id;
    EXPECT_TRUE(record->CollectionCompareItemID(id));
    // The identifying texts, here short and long name, are joined without a separator.
    EXPECT_EQ(id.ToString(), u"B1Well"_s);

    // Table types without compare fields fall back to the class data.
    fixture.Table->TableStructure()->Description()->SetTab_Type(12);
    EXPECT_EQ(record->GetUserClassName(), QString());
    auto nested = TW_Borlex::CreateRoot<TWClass_Table>();
    nested->TableStructure()->Description()->SetDisplayNameCLDefault(u"Nested"_s);
    record->SetRecordClassData(std::move(nested));
    // The name now comes from the nested table that the record holds as class data.
    EXPECT_EQ(record->GetUserClassName(), u"Nested"_s);
    // The image depends on the class data too: 129 with a table, 506 once it is removed.
    EXPECT_EQ(record->ClassImageIndex(), 129);
    record->SetRecordClassData(nullptr);
    EXPECT_EQ(record->ClassImageIndex(), 506);
}

TEST(Record, OnlyTablesAsClassDataBecomeChildNodes)
{
    TW_FakeTreeViewHandler handler;
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetRecordClassData(TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>());
    record->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots.size(), 1u);
    EXPECT_TRUE(handler.Roots[0]->Children.empty());
    // Takes the node out before the class data is replaced, since child nodes point to that data.
    // It also keeps the number of roots at 1 for the second part.
    record->TreeViewUI_RemoveClass();

    record->SetRecordClassData(TW_Borlex::CreateRoot<TWClass_Table>());
    record->TreeViewUI_AddRootClassTree(&handler);
    ASSERT_EQ(handler.Roots.size(), 1u);
    ASSERT_EQ(handler.Roots[0]->Children.size(), 1u);
    // The node refers to the object held by the record and not to a copy.
    EXPECT_EQ(handler.Roots[0]->Children[0]->Data, record->RecordClassData());
    record->TreeViewUI_RemoveClass();
}

// --- Measured values ---------------------------------------------------------------------------------------

struct InterpretCase
{
    const char16_t* Stored;
    bool NegativeAllowed;
    TSVO_InterpretationTypes Options;
    const char16_t* Result; // empty: the value is removed
    // Measuring character put into the extension before the run; empty stands for none.
    const char16_t* Character = u"";
};

TEST(Record, MakeInterpretationRewritesMeasuredValues)
{
    // Unless the field allows negative values, a negative number stands for a limit: "-5" becomes
    // "<5". Certain codes are recognised by number, since "-99.0" works like "-99", and become a
    // symbol, nothing or "0", depending on the options. Without tsvo_DoInterpret the other options
    // have no effect. A ">" in the extension is written in front of the number, a "<" beside a
    // positive number is not.
    const TSVO_InterpretationTypes interpret = tsvo_DoInterpret;
    const InterpretCase cases[] = {
        {u"-5", false, interpret, u"<5"},
        {u"-0.5", false, interpret, u"<0.5"},
        {u"-77", false, interpret, u"X"},
        {u"-88", false, interpret, u"n.t."},
        {u"-99.0", false, interpret, u"n.d."},
        {u"-66", false, interpret, u""},
        {u"-88", false, interpret | tsvo_Make8899ToNull, u"0"},
        {u"-66", false, interpret | tsvo_Make8899ToNull, u"0"},
        {u"-5", true, interpret, u"-5"},
        {u"-5", false, interpret | tsvo_KeepNWG, u"-5"},
        {u"-5", false, interpret | tsvo_NWGToNull, u"5"},
        {u"-5", false, tsvo_Make8899ToNull, u"-5"},
        {u"12", false, interpret, u">12", u">"},
        {u"12", false, interpret, u"12", u"<"},
        {u"-1.5", false, interpret | tsvo_ReplaceDecimalDelimiter | tsvo_ReformatDecimals, u"<1,500"},
    };
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    // The comma matters for the last row, where the options replace the point and add decimals up
    // to the three of the field: "-1.5" becomes "<1,500".
    TWFormatSettingsScope scope(settings);
    TableFixture fixture({u"INVID"_s, u"CHE:PH"_s, u"PLAIN"_s});
    // Both fields get the same type and format, so that the name is what separates the field that
    // is rewritten from the one that is not.
    for (qsizetype i = 1; i <= 2; ++i) {
        fixture.Field(i)->SetField_Type(u"N"_s);
        fixture.Field(i)->SetField_Dec(3);
        fixture.Field(i)->SetField_Fmt(u"10.3"_s);
    }
    TWClass_Record* record = fixture.Append();
    for (const InterpretCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Stored).toStdString());
        // The permission belongs to the field and not to the record, so it has to be set again for
        // each row.
        fixture.Field(1)->SetMesParamNegativeAllowed(c.NegativeAllowed);
        record->Clear();
        record->SetValue(1, QString::fromUtf16(c.Stored));
        record->SetValue(2, QString::fromUtf16(c.Stored));
        record->GetValueExtWrite(1)->SetMesChar(QString::fromUtf16(c.Character));
        record->MakeInterpretation(*fixture.Fields(), c.Options);
        EXPECT_EQ(record->GetValue(1), QString::fromUtf16(c.Result));
        EXPECT_EQ(record->GetValue(2), QString::fromUtf16(c.Stored)); // no "XXX:" parameter name
    }
}

TEST(Record, LoadInterpretationWritesExponentsAndNegativeLimits)
{
    TableFixture fixture({u"CHE:A"_s, u"CHE:B"_s, u"TEXT"_s});
    fixture.Field(0)->SetField_Type(u"N"_s);
    fixture.Field(1)->SetField_Type(u"N"_s);
    fixture.Field(0)->SetEditExponent(true);
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"1250"_s);
    record->SetValue(1, u"0.5"_s);
    record->SetValue(2, u"0.5"_s);
    record->GetValueExtWrite(1)->SetMesChar(u"<"_s);
    record->GetValueExtWrite(2)->SetMesChar(u"<"_s);
    // Without options the field edited with an exponent is still rewritten, but a "<" does not yet
    // change the number.
    record->MakeMesLoadInterpretation(*fixture.Fields(), {});
    EXPECT_EQ(record->GetValue(0), u"1.25E+3"_s);
    EXPECT_EQ(record->GetValue(1), u"0.5"_s);
    record->MakeMesLoadInterpretation(*fixture.Fields(), mlopt_InterpreteNumeric);
    // The second run checks that the conversion can be repeated: the "<" is still there, and
    // "-0.5" must not change its sign again.
    record->MakeMesLoadInterpretation(*fixture.Fields(), mlopt_InterpreteNumeric);
    EXPECT_EQ(record->GetValue(1), u"-0.5"_s);
    // The field TEXT is not numeric, so its "<" does not make the value negative.
    EXPECT_EQ(record->GetValue(2), u"0.5"_s);
}

TEST(Record, LegacyUnitConversionSkipsNoDataCodes)
{
    TableFixture fixture({u"CHE:DEPTH"_s, u"DEPTH"_s});
    for (qsizetype i = 0; i < 2; ++i) {
        fixture.Field(i)->SetField_Type(u"N"_s);
        fixture.Field(i)->SetField_Unit(u"m@0.2_ft@0.2"_s);
        fixture.Field(i)->SetNoInputValidation(true);
    }
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"1"_s);
    record->SetValue(1, u"-99"_s);
    // One metre becomes 3.28 feet. The -99 means no data and is not scaled.
    record->TODOREMOVE_OLDUS_Convert(*fixture.Fields(), ucv_Metric2Imperial, true);
    EXPECT_EQ(record->GetValue(0), u"3.28"_s);
    EXPECT_EQ(record->GetValue(1), u"-99"_s);
    // Once the field allows negative values, -99 is a real measurement: 99 times about 3.281 gives
    // 324.8.
    fixture.Field(1)->SetMesParamNegativeAllowed(true);
    record->TODOREMOVE_OLDUS_Convert(*fixture.Fields(), ucv_Metric2Imperial, false);
    EXPECT_EQ(record->GetValue(1), u"-324.8"_s);
}

struct SymbolCase
{
    double Value;
    const char16_t* Text;
};

TEST(Record, SymbolsOfNoDataCodes)
{
    // The number is brought to a whole one before the lookup: -88.4 counts as -88 and 0.2 as 0.
    // The code -77 has no symbol here, although MakeInterpretation writes "X" for it.
    const SymbolCase cases[] = {{-99, u"n.d."}, {-88.4, u"n.t."}, {0.2, u"n.a."}, {-77, u""}, {5, u""}};
    for (const SymbolCase& c : cases)
        EXPECT_EQ(TWClass_Record::MES_GetSymbolStringOfValue(c.Value), QString::fromUtf16(c.Text)) << c.Value;
    EXPECT_TRUE(TWClass_Record::MES_IsFieldSymbol(u"-88"_s));
    // The text form accepts a comma and decimals as well.
    EXPECT_TRUE(TWClass_Record::MES_IsFieldSymbol(u"-99,0"_s));
    EXPECT_FALSE(TWClass_Record::MES_IsFieldSymbol(u"-77"_s));
}

TEST(Record, ValueConditions)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    for (qsizetype i = 0; i < 12; ++i)
        record->SetValue(i, u"1"_s);
    // With no condition set the answer is 1. Later it is the smallest condition found, and values
    // without a readable one are left out.
    EXPECT_EQ(record->MES_LowestValueCondition(), 1);
    record->SetValue(9, u"-77"_s);
    auto fields = TW_Borlex::CreateRoot<TWClass_IDList>();
    fields->AddIDs({2, 8, 9, 10, 20});
    // The second argument is the first parameter field and the third the condition. Of the listed
    // fields, 2 lies before the parameters and 20 has no value, so neither is touched.
    EXPECT_TRUE(record->MES_SetValueCondition(*fields, 8, 3));
    EXPECT_EQ(record->MES_ValueCondition(2), 0); // before the parameters
    EXPECT_EQ(record->MES_ValueCondition(8), 3);
    EXPECT_EQ(record->MES_ValueCondition(9), 0);     // -77 is not validated
    EXPECT_EQ(record->GetValueExtRead(20), nullptr); // no value, no extension
    // The result tells whether a condition changed, so the repetition returns false.
    EXPECT_FALSE(record->MES_SetValueCondition(*fields, 8, 3));
    // Starts at field 9 this time, so field 8 keeps its 3. The -77 that refused condition 3 does
    // take 5.
    EXPECT_TRUE(record->MES_SetValueCondition(*fields, 9, 5));
    EXPECT_EQ(record->MES_ValueCondition(9), 5);
    EXPECT_EQ(record->MES_LowestValueCondition(), 3);
    // A condition that is no number reads as 0 and does not lower the result below 3.
    record->GetValueExtWrite(11)->SetMesCond(u"n/a"_s);
    EXPECT_EQ(record->MES_ValueCondition(11), 0);
    EXPECT_EQ(record->MES_LowestValueCondition(), 3);

    // Marks a value as edited by hand: the condition becomes 2, replacing the unreadable text, and
    // the edit date is set.
    record->MES_ValueSetEditInfo(11);
    EXPECT_EQ(record->MES_ValueCondition(11), 2);
    EXPECT_GT(record->GetValueExtRead(11)->EditDate(), March5th2021);
    EXPECT_FALSE(record->MES_IsLabCreated(11));
    // A create user in the extension is what makes a value count as created by the laboratory.
    record->GetValueExtWrite(11)->SetCreateUser(u"lab"_s);
    EXPECT_TRUE(record->MES_IsLabCreated(11));
    EXPECT_TRUE(record->MES_HasData(11));
    EXPECT_FALSE(record->MES_HasData(12));
}

struct ColorCase
{
    const char16_t* Value;
    bool NegativeAllowed;
    const char16_t* Character; // null: no extension
    bool Marked;
    QRgb Color;
};

// Blue stands for below a limit, whether stored as a negative number or with "<", and fuchsia for
// ">". There is no mark for the code -77, for a negative number in a field that allows it, for
// other characters, or for a text that is no number.
TEST(Record, EditFrameColours)
{
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb fuchsia = qRgb(255, 0, 255);
    const ColorCase cases[] = {
        {u"-5", false, nullptr, true, blue}, {u"-77", false, nullptr, false, 0},
        {u"-5", true, nullptr, false, 0},    {u"5", false, u"<", true, blue},
        {u"5", false, u">", true, fuchsia},  {u"5", false, u"+", false, 0},
        {u"abc", false, u"<", false, 0},
    };
    TableFixture fixture({u"CHE:A"_s});
    TWClass_Record* record = fixture.Append();
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Value).toStdString());
        record->Clear();
        record->SetValue(0, QString::fromUtf16(c.Value));
        // GetValueExtWrite creates a missing extension, so it must not be called for rows that are
        // to have none.
        if (c.Character)
            record->GetValueExtWrite(0)->SetMesChar(QString::fromUtf16(c.Character));
        fixture.Field(0)->SetMesParamNegativeAllowed(c.NegativeAllowed);
        QColor color;
        EXPECT_EQ(record->MES_EditFrameColor(fixture.Field(0), 0, color), c.Marked);
        if (c.Marked) {
            EXPECT_EQ(color.rgb(), c.Color);
        }
    }
}

TEST(Record, ChangeProtocolNotesInsertionsAndReplacements)
{
    TableFixture fixture({u"INVID"_s, u"CHE:A"_s, u"CHE:B"_s, u"CHE:C"_s, u"CHE:D"_s});
    // Excludes this field from the protocol; its new value below must leave no comment.
    fixture.Field(4)->SetWithoutChangeProtocol(true);
    TWClass_Record* original = fixture.Append();
    original->SetValue(1, u"1"_s);
    original->SetValue(2, u"abc"_s);
    TWClass_Record* record = fixture.Append();
    record->SetValue(1, u"2"_s);
    // An existing comment has to be kept, with the new note on a line of its own after it.
    record->GetValueExtWrite(1)->SetMesComment(u"earlier"_s);
    record->SetValue(2, u"ABC"_s);
    record->SetValue(3, u"new"_s);
    record->SetValue(4, u"unprotocolled"_s);
    // The first argument is the state before the change. Field 1 had a value and counts as
    // replaced, field 3 had none and counts as inserted.
    record->MES_ChangeProtocol(original, u"meier"_s);
    const QStringList replaced = record->GetValueExtRead(1)->MesComment().split(u"\r\n"_s);
    ASSERT_EQ(replaced.size(), 2);
    EXPECT_EQ(replaced[0], u"earlier"_s);
    // Compares the beginning alone; what follows the slash is left open.
    EXPECT_TRUE(replaced[1].startsWith(u"1 by 2 replaced (meier/"_s)) << replaced[1].toStdString();
    EXPECT_EQ(record->GetValueExtRead(2), nullptr); // equal ignoring case
    EXPECT_TRUE(record->GetValueExtRead(3)->MesComment().startsWith(u"new inserted (meier/"_s));
    EXPECT_EQ(record->GetValueExtRead(4), nullptr);
}

TEST(Record, DatabaseFormOfAMeasurementRecord)
{
    auto memory = TW_Borlex::CreateRoot<TWClass_Record>();
    // Each text names its own column, so the result shows which one went where.
    const QStringList texts{u"INVID"_s, u"TYP"_s,  u"SMPID"_s, u"NAME"_s, u"DATE"_s,
                            u"TIME"_s,  u"PARS"_s, u"GUID"_s,  u"P1"_s,   u"P2"_s};
    for (qsizetype i = 0; i < texts.size(); ++i)
        memory->SetValue(i, texts[i]);
    memory->RecordID = 5;
    memory->SetRecordState(trst_update);
    auto database = TW_Borlex::CreateRoot<TWClass_Record>();
    // PARS and GUID at 6 and 7 have no place in the database form, so the measured values move up
    // by two: 8 becomes 6 and 9 becomes 7. The record ID and the state are taken over.
    database->MES_MapMemoryToDatabaseRecord(*memory);
    EXPECT_EQ(database->RecordID, 5);
    EXPECT_EQ(database->RecordState(), trst_update);
    EXPECT_EQ(FieldIndexesAndValues(*database),
              (QStringList{u"0=INVID"_s, u"1=TYP"_s, u"2=SMPID"_s, u"3=NAME"_s, u"4=DATE"_s, u"5=TIME"_s,
                           u"6=P1"_s, u"7=P2"_s}));
}

TEST(Record, InvestigationTypeAndMasterKey)
{
    TableFixture fixture({u"INVID"_s, u"INVTYPE"_s, u"SMPID"_s, u"PARSMPID"_s});
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"P0001B0001GWM0001"_s);
    // Takes the type from within the ID, here the letters "GWM" behind "P0001B0001", and writes it
    // to INVTYPE.
    record->MES_SetINVTYPEFromID();
    EXPECT_EQ(record->GetValue(1), u"GWM"_s);
    record->SetValue(3, u"42"_s);
    // The key comes from PARSMPID; SMPID is empty in this record.
    EXPECT_EQ(record->MES_GetMasterRecordKey(), u"42"_s);
}

TEST(Record, ImportStatesDecideWhatIsCleared)
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    record->SetValue(0, u"bad"_s);
    record->SetValue(1, u"missing is fine"_s);
    record->SetValue(2, u"good"_s);
    // Without class data there are no findings to go by, so the values stay.
    record->ClearInvalidValues();
    EXPECT_EQ(record->ValueCount(), 3);
    EXPECT_FALSE(record->GMesImportStateImport());

    auto info = TW_Borlex::CreateRoot<TWClass_GMesImportRecordInfo>();
    info->ValueInfos()->AddValidInfo(0, gmivs_IsInValid, u"not a number"_s);
    info->ValueInfos()->AddValidInfo(1, gmivs_IsInValidEmpty, QString());
    info->ValueInfos()->AddValidInfo(2, gmivs_IsInValid, QString());
    info->ValueInfos()->AddValidInfo(2, gmivs_IsValid, QString()); // replaces the entry
    EXPECT_EQ(info->ValueInfos()->Count(), 3);
    // Fetched before the move, since info is empty afterwards. The record owns the object, and the
    // test changes its state through this pointer.
    TWClass_GMesImportRecordInfo* attached = info.get();
    record->SetRecordClassData(std::move(info));
    // Clears field 0 alone. Field 1 is marked invalid for being empty, which does not remove a
    // text, and the last entry for field 2 says valid.
    record->ClearInvalidValues();
    EXPECT_EQ(FieldIndexesAndValues(*record), (QStringList{u"1=missing is fine"_s, u"2=good"_s}));
    EXPECT_FALSE(record->GMesImportStateImport()); // a new info has no import state
    attached->SetRecordState(gmirs_NewImport);
    EXPECT_TRUE(record->GMesImportStateImport());
}

// --- Dictionaries
// ----------------------------------------------------------------------------------------------

TEST(Record, CodeTypesAndRecodingGoThroughTheFieldsDictionary)
{
    TW_FakeDictionaries registration;
    // Declared after the registration it refers to, so it is destroyed first and no lookup can
    // reach a dead object.
    TBorlexDictionaryRegistrationScope scope(registration);
    TW_FakeDictionary& plain = registration.AddDictionary(u"PLAIN"_s); // no code types, no recoding
    TW_FakeDictionary& coded = registration.AddDictionary(u"CODED"_s);
    // The two dictionaries differ in content: CODED knows the code type 9 for "G" and one
    // recoding, PLAIN knows neither.
    coded.CodeTypes = {{u"G"_s, 9}};
    coded.Recodings = {{u"old"_s, u"new"_s}};
    TableFixture fixture({u"A"_s, u"B"_s, u"C"_s, u"D"_s}, 2);
    fixture.Field(0)->SetField_Dic(u"CODED"_s);
    fixture.Field(2)->SetField_Dic(u"CODED"_s);
    fixture.Field(3)->SetField_Dic(u"PLAIN"_s);
    TWClass_Record* record = fixture.Append();
    record->SetValue(0, u"old"_s);
    record->SetValue(2, u"G old"_s);
    record->SetValue(3, u"G old"_s);
    EXPECT_FALSE(record->GetValueHasCodeType(u"A"_s, 9));
    record->SetValue(0, u"G"_s);
    EXPECT_TRUE(record->GetValueHasCodeType(u"A"_s, 9));
    EXPECT_FALSE(record->GetValueHasCodeType(u"D"_s, 9)); // the dictionary knows no code types
    // Field B has no dictionary, so no text in it can have a code type.
    EXPECT_FALSE(record->GetValueHasCodeType(u"B"_s, 9));

    record->RecodeInputCodes(*fixture.Table->TableStructure());
    EXPECT_EQ(record->GetValue(2), u"G old"_s); // the dictionary does not recode
    // Recoding is a switch of the dictionary. The run above left the texts alone with it off, and
    // both are now on.
    coded.Recode = true;
    plain.Recode = true;
    record->SetValue(0, u"old"_s);
    record->RecodeInputCodes(*fixture.Table->TableStructure());
    EXPECT_EQ(record->GetValue(0), u"old"_s); // fields 0 and 1 are never recoded
    // The text is recoded in parts: "G" has no entry and stays, "old" becomes "new".
    EXPECT_EQ(record->GetValue(2), u"G new"_s);
    // PLAIN may recode now but has no entries, so the text stays.
    EXPECT_EQ(record->GetValue(3), u"G old"_s);
    // The dictionary has to receive the separator settings of the field being recoded, here field
    // 2, the last one that uses CODED.
    EXPECT_EQ(coded.LastRecode.UseSEP, fixture.Table->TableStructure()->IsSEPCompatible(2));
    EXPECT_EQ(coded.LastRecode.SEPDefWB, fixture.Table->TableStructure()->GetSEPDefWB(2));
}

} // namespace RecordTest
