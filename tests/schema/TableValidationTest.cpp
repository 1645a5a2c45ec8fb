/*
 * Runs the validation and content transfer calls of TWClass_Table against small tables built in
 * memory. A parameterized suite sends each row of one case list through one of four checks and
 * compares the resulting TTW_ValidInfo; the other tests loop over local lists for drilling times
 * and damaged dates. The order is the same throughout: define the fields, call
 * PrepareValidationOptions, append a record, set its values, then validate or transfer. The
 * suspension of required entries reaches beyond a single table, so the suite sets it before the
 * check and puts it back afterwards.
 */
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_IDList.h"
#include "schema/fields/TRequiredEntrySuspendedScope.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace TableValidationTest {

// Selects the branch of the switch in the test body, and with it the texts that matter: Stored and
// Record look at the record's values only, Typed and FromControl also hand over Input.
enum class TCheck
{
    Stored,      // Edit_ValidateStaticFieldContent
    Typed,       // Edit_ValidateFieldContent
    Record,      // EDIT_ValidateRecordContent over every field
    FromControl, // Edit_ContentFromControl; IsValid stands for "record changed"
};

// One row of the suite. The rows are initialised by position, so a member added in the middle
// shifts the values of every row below.
struct TCase
{
    // Becomes the last part of the gtest name, so it has to be unique within the list.
    const char* Name;
    TCheck Check;
    // Left empty by the Record rows, which check all fields and name the expected one in
    // ExpectField.
    QString Field;
    QString Stored; // NAME=VALUE pairs separated by ';'
    QString Input;
    bool SuspendRequired;
    bool ExpectValid;
    bool ExpectEmpty;
    // Looked at only when a finding is expected, and never for FromControl.
    QString ExpectMessageTail;
    QString ExpectField; // the field a record finding names; the stored value after FromControl
};

// A sample table (type 9) with a required text of 50 characters, a date, depths and a number.
std::unique_ptr<TWClass_Table> MakeSampleTable()
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableDescription* description = table->TableStructure()->Description();
    description->SetTab_Desc(u"W1SAMPLE"_s);
    description->SetTab_Type(9);
    // The order of these calls gives the field indexes, INVNAME 0 to VALUE 4. The Record check
    // lists the IDs 0 to 4, so a field added here needs a change there too.
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // The limit of 50 is what the rows with 50 and 51 characters test, and the required flag is
    // what the rows without a name test.
    fields->AddTextFieldDef(u"INVNAME"_s, 50, u"Name"_s)->SetIsRequired(true);
    fields->AddDateFieldDef(u"SMPDAT"_s, u"Date"_s);
    fields->AddDoubleFieldDef(u"INVZBEG"_s, u"From"_s);
    fields->AddDoubleFieldDef(u"INVZEND"_s, u"To"_s);
    fields->AddDoubleFieldDef(u"VALUE"_s, u"Value"_s);
    table->TableStructure()->PrepareValidationOptions(tuc_original);
    return table;
}

// Several rows sit on both sides of a limit: 50 characters pass and 51 fail, From 3 with To 3
// passes and From 5 with To 3 fails, 29.02.2020 exists and 31.02.2020 does not. The Typed rows
// take the same bad texts and expect a valid result, so only the stored check reports them.
// RecordStopsAtRequiredField breaks two rules at once, a missing name and 5 above 3, and expects
// only the missing name to be reported.
const TCase Cases[] = {
    {"RequiredEmpty",
     TCheck::Stored,
     u"INVNAME"_s,
     {},
     {},
     false,
     false,
     true,
     u"An entry is required here."_s,
     {}},
    {"RequiredEmptySuspended", TCheck::Stored, u"INVNAME"_s, {}, {}, true, true, false, {}, {}},
    {"TextOfFieldLength",
     TCheck::Stored,
     u"INVNAME"_s,
     u"INVNAME="_s + QString(50, u'x'),
     {},
     false,
     true,
     false,
     {},
     {}},
    {"TextBeyondFieldLength",
     TCheck::Stored,
     u"INVNAME"_s,
     u"INVNAME="_s + QString(51, u'x'),
     {},
     false,
     false,
     false,
     u"The length of the data field exceeds the maximum length of 50 characters."_s,
     {}},
    {"TypedTextBeyondFieldLength",
     TCheck::Typed,
     u"INVNAME"_s,
     {},
     QString(51, u'x'),
     false,
     true,
     false,
     {},
     {}},
    {"StoredInvalidDate",
     TCheck::Stored,
     u"SMPDAT"_s,
     u"SMPDAT=31.02.2020"_s,
     {},
     false,
     false,
     false,
     u"The date 31.02.2020 is invalid!"_s,
     {}},
    {"StoredValidDate", TCheck::Stored, u"SMPDAT"_s, u"SMPDAT=29.02.2020"_s, {}, false, true, false, {}, {}},
    {"TypedInvalidDate", TCheck::Typed, u"SMPDAT"_s, {}, u"31.02.2020"_s, false, true, false, {}, {}},
    {"DepthFromAboveTo",
     TCheck::Record,
     {},
     u"INVNAME=P1;INVZBEG=5;INVZEND=3"_s,
     {},
     false,
     false,
     false,
     u"The depth entry field <To> must be greater or equal to the <From> field."_s,
     u"INVZEND"_s},
    {"DepthFromEqualsTo",
     TCheck::Record,
     {},
     u"INVNAME=P1;INVZBEG=3;INVZEND=3"_s,
     {},
     false,
     true,
     false,
     {},
     {}},
    {"RecordStopsAtRequiredField",
     TCheck::Record,
     {},
     u"INVZBEG=5;INVZEND=3"_s,
     {},
     false,
     false,
     true,
     u"An entry is required here."_s,
     u"INVNAME"_s},
    {"SameNumberOtherSeparator",
     TCheck::FromControl,
     u"VALUE"_s,
     u"VALUE=1.5"_s,
     u"1,5"_s,
     false,
     false,
     false,
     {},
     u"1.5"_s},
    {"OtherNumber",
     TCheck::FromControl,
     u"VALUE"_s,
     u"VALUE=1.5"_s,
     u"2,5 "_s,
     false,
     true,
     false,
     {},
     u"2.5"_s},
    {"ClearedNumber", TCheck::FromControl, u"VALUE"_s, u"VALUE=1.5"_s, {}, false, true, false, {}, {}},
};

// Carries nothing but the parameter; each case builds its own table in the test body, so no record
// is shared between cases.
class TableValidation : public ::testing::TestWithParam<TCase>
{
};

TEST_P(TableValidation, Checks)
{
    const TCase& c = GetParam();
    const auto table = MakeSampleTable();
    TWClass_Record* record = table->AppendRecord();
    // "INVNAME=P1;INVZBEG=5" leads to two SetValue calls. The second section call takes everything
    // after the first '=', so a value may contain '=' but not ';'. With an empty Stored the loop
    // does not run and the record keeps its fields unset.
    for (const QString& pair : c.Stored.split(u';', Qt::SkipEmptyParts))
        record->SetValue(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    const qsizetype fieldIndex = record->FindFieldIndex(c.Field);
    // Returns the previous setting, which is put back after the switch. The checks in between use
    // EXPECT macros, which carry on after a failure; an ASSERT there would leave the function
    // before the setting is restored.
    const bool wasSuspended = SetRequiredEntrySuspended(c.SuspendRequired);

    TTW_ValidInfo info;
    table->TableStructure()->PrepareValidationInfo(static_cast<int32_t>(fieldIndex), info);
    switch (c.Check) {
    case TCheck::Stored:
        table->Edit_ValidateStaticFieldContent(record, info);
        break;
    case TCheck::Typed: {
        // The case is const, so the check gets a copy of its own. What the copy holds afterwards
        // is not compared, only the verdict in info.
        QString content = c.Input;
        table->Edit_ValidateFieldContent(record, info, content);
        break;
    }
    case TCheck::Record: {
        auto fields = TW_Borlex::CreateRoot<TWClass_IDList>();
        // Has to match the number of fields in MakeSampleTable. INVNAME comes first, which fits
        // the row that expects the finding there and not at the depths.
        for (uint32_t i = 0; i < 5; ++i)
            fields->AddID(i);
        table->EDIT_ValidateRecordContent(record, *fields, info);
        break;
    }
    case TCheck::FromControl: {
        auto updated = TW_Borlex::CreateRoot<TWClass_IDList>();
        // The result goes into IsValid so that the common comparison below serves this check as
        // well. "1,5" over a stored 1.5 is the same number and returns false; "2,5 " returns true
        // and is stored as 2.5, without the blank.
        info.IsValid = table->Edit_ContentFromControl(record, static_cast<int32_t>(fieldIndex), c.Input, 0.0,
                                                      updated.get());
        // The ID list, the record state and the return value have to agree on whether something
        // changed.
        EXPECT_EQ(updated->HasID(static_cast<uint32_t>(fieldIndex)), info.IsValid);
        // The SetValue calls above must not have led to trst_update already, or the row with the
        // unchanged number would fail here.
        EXPECT_EQ(record->RecordState() == trst_update, info.IsValid);
        // For ClearedNumber the expected text is a null QString, which compares equal to an empty
        // one.
        EXPECT_EQ(record->GetValue(fieldIndex), c.ExpectField);
        break;
    }
    }
    SetRequiredEntrySuspended(wasSuspended);

    EXPECT_EQ(info.IsValid, c.ExpectValid);
    EXPECT_EQ(info.InvalidEmpty, c.ExpectEmpty);
    // FromControl is left out because a false IsValid means "unchanged" there, not a finding with
    // a message and a record.
    if (!c.ExpectValid && c.Check != TCheck::FromControl) {
        // Compares the end only, so the message may carry other text in front of the expected
        // sentence.
        EXPECT_TRUE(info.ErrorMessage.endsWith(c.ExpectMessageTail)) << info.ErrorMessage.toStdString();
        EXPECT_EQ(info.InvalidClass, record);
    }
    if (c.Check == TCheck::Record && !c.ExpectValid) {
        EXPECT_EQ(info.InFieldIndex, record->FindFieldIndex(c.ExpectField));
    }
}

// The generator uses the row's Name instead of a running number. Google Test accepts only letters,
// digits and underscores here, and no name twice.
INSTANTIATE_TEST_SUITE_P(Cases, TableValidation, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TCase>& info) {
                             return std::string(info.param.Name);
                         });

// Drilling times of a location table (type 1): no start in the future, no end before the start.
TEST(TableValidationTimes, DrillingTimes)
{
    struct TTimeCase
    {
        const char* Name;
        QString Start;
        QString End;
        bool ExpectValid;
        QString ExpectMessage;
        QString ExpectField;
    };
    // The dates come with and without a time. The year 9000 keeps the start in the future whenever
    // the test runs, and its empty end adds no finding of its own. In the last row the end,
    // 01.01.2000 23:00, lies before a start on 02.01.2000 given without a time, and the finding
    // belongs to the end field.
    const TTimeCase cases[] = {
        {"StartInThePast", u"01.01.2000 10:00:00"_s, u"02.01.2000"_s, true, {}, {}},
        {"StartInTheFuture",
         u"01.01.9000 10:00:00"_s,
         {},
         false,
         u"The selected date is in the future and is not valid."_s,
         u"BZEITA"_s},
        {"EndBeforeStart", u"02.01.2000"_s, u"01.01.2000 23:00:00"_s, false,
         u"The date of end of drilling cannot be before the start date."_s, u"BZEITE"_s},
    };
    for (const TTimeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        table->TableStructure()->Description()->SetTab_Desc(u"LOCATION"_s);
        table->TableStructure()->Description()->SetTab_Type(1);
        TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        // BZEITA gets index 0 and BZEITE index 1; the SetValue and AddID calls below use these
        // numbers.
        fields->AddTextFieldDef(u"BZEITA"_s, 20, u"Start"_s);
        fields->AddTextFieldDef(u"BZEITE"_s, 20, u"End"_s);
        table->TableStructure()->PrepareValidationOptions(tuc_original);
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, c.Start);
        record->SetValue(1, c.End);
        auto checked = TW_Borlex::CreateRoot<TWClass_IDList>();
        checked->AddID(0);
        checked->AddID(1);
        TTW_ValidInfo info;
        table->EDIT_ValidateRecordContent(record, *checked, info);
        EXPECT_EQ(info.IsValid, c.ExpectValid);
        if (!c.ExpectValid) {
            EXPECT_EQ(info.ErrorMessage, c.ExpectMessage);
            EXPECT_EQ(info.InFieldIndex, record->FindFieldIndex(c.ExpectField));
        }
    }
}

// Record rules read stored dates; text that forms no date is a finding at its field, never an
// exception: a text field holding a word, a read-only time stamp holding an impossible day.
TEST(TableValidationTimes, TextThatIsNoDateIsAFinding)
{
    struct TDamagedCase
    {
        const char* Name;
        const char16_t* Descriptor;
        const char16_t* Field;
        // Turns the damaged field into a read-only time stamp; otherwise it is a writable text
        // field.
        bool TimeStamp;
        const char16_t* Value;
    };
    const TDamagedCase cases[] = {
        {"StartText", u"LOCATION", u"BZEITA", false, u"unknown"},
        {"EndText", u"LOCATION", u"BZEITE", false, u"unknown"},
        {"ReadOnlyStartStamp", u"LOCATION", u"BZEITA", true, u"31.02.2020"},
        {"ReadOnlyEndStamp", u"LOCATION", u"BZEITE", true, u"31.02.2020 10:00"},
        {"ProfileDate", u"KLENHA", u"DATUM", false, u"unknown"},
        {"ProfileEditDate", u"ABDBSEP3", u"BEDAT", true, u"xx.yy.zzzz"},
    };
    for (const TDamagedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        table->TableStructure()->Description()->SetTab_Desc(QString::fromUtf16(c.Descriptor));
        table->TableStructure()->Description()->SetTab_Type(1);
        TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
        const QString damagedName = QString::fromUtf16(c.Field);
        // The damaged field is often one of the first two names, and HasField then skips the
        // repeat: StartText ends up with two fields, ProfileDate with three, DATUM being the last.
        for (const QString& name : {u"BZEITA"_s, u"BZEITE"_s, damagedName}) {
            if (fields->HasField(name))
                continue;
            TWClass_FieldDef* field = c.TimeStamp && name == damagedName
                                          ? fields->AddTimeStampFieldDef(name, name)
                                          : fields->AddTextFieldDef(name, 20, name);
            field->SetIsReadOnly(c.TimeStamp && name == damagedName);
        }
        table->TableStructure()->PrepareValidationOptions(tuc_original);
        TWClass_Record* record = table->AppendRecord();
        // Both times get a valid value in the right order first, so the damaged value is the only
        // possible finding. It has to be written last, because it may replace one of these two.
        record->SetValue(u"BZEITA"_s, u"01.01.2000"_s);
        record->SetValue(u"BZEITE"_s, u"02.01.2000"_s);
        record->SetValue(damagedName, QString::fromUtf16(c.Value));
        auto checked = TW_Borlex::CreateRoot<TWClass_IDList>();
        // Takes the count from the definitions, since a case has two or three fields.
        for (qsizetype i = 0; i < fields->Count(); ++i)
            checked->AddID(static_cast<uint32_t>(i));
        TTW_ValidInfo info;
        EXPECT_NO_THROW(table->EDIT_ValidateRecordContent(record, *checked, info));
        EXPECT_FALSE(info.IsValid);
        EXPECT_EQ(info.InFieldIndex, record->FindFieldIndex(damagedName));
        // The message repeats the stored text unchanged, including a time such as the one in
        // "31.02.2020 10:00".
        EXPECT_EQ(info.ErrorMessage, u"The date %1 is invalid!"_s.arg(QString::fromUtf16(c.Value)));
        EXPECT_EQ(info.InvalidClass, record);
    }
}

// A damaged stored date is shown as it stands, survives being handed back unchanged and is replaced
// by what the user types.
TEST(TableValidationTimes, DamagedStoredDatesAreShownAndReplaceable)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddTimeStampFieldDef(u"STAMP"_s, u"Stamp"_s);
    fields->AddDateFieldDef(u"DAY"_s, u"Day"_s);
    table->TableStructure()->PrepareValidationOptions(tuc_original);
    // Field 0 is the time stamp and field 1 the plain date. A typed time stamp is stored with
    // milliseconds added, "01.02.2020 10:30:00" as "01.02.2020 10:30:00:000", while a typed date
    // is stored as typed.
    const struct
    {
        int32_t Field;
        const char16_t* Damaged;
        const char16_t* Typed;
        const char16_t* Stored;
    } cases[] = {
        {0, u"xx.yy.zzzz", u"01.02.2020 10:30:00", u"01.02.2020 10:30:00:000"},
        {0, u"31.02.2020 10:00", u"01.02.2020 10:30:00", u"01.02.2020 10:30:00:000"},
        {1, u"xx.yy.zzzz", u"01.02.2020", u"01.02.2020"},
        {1, u"31.02.2020", u"01.02.2020", u"01.02.2020"},
    };
    for (const auto& c : cases) {
        const QString damaged = QString::fromUtf16(c.Damaged);
        SCOPED_TRACE(damaged.toStdString());
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(c.Field, damaged);
        QString shown;
        EXPECT_NO_THROW(shown = table->Edit_ContentToEditControl(record, c.Field));
        EXPECT_EQ(shown, damaged);
        EXPECT_NO_THROW(shown = table->Edit_ContentToDisplayControl(record, c.Field));
        EXPECT_EQ(shown, damaged);

        // Starts as true so that a call that throws, and so assigns nothing, also fails the
        // EXPECT_FALSE below. Before the second call it is false, which guards the EXPECT_TRUE in
        // the same way.
        bool changed = true;
        // Hands back exactly what the control showed. That must not count as a change, even though
        // the text cannot be read as a date.
        EXPECT_NO_THROW(changed = table->Edit_ContentFromControl(record, c.Field, damaged, 0.0, nullptr));
        EXPECT_FALSE(changed);
        EXPECT_EQ(record->GetValue(c.Field), damaged);

        EXPECT_NO_THROW(changed = table->Edit_ContentFromControl(record, c.Field, QString::fromUtf16(c.Typed),
                                                                 0.0, nullptr));
        EXPECT_TRUE(changed);
        EXPECT_EQ(record->GetValue(c.Field), QString::fromUtf16(c.Stored));
    }
}

} // namespace TableValidationTest
