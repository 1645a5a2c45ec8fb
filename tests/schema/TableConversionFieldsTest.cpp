/*
 * Runs the conversions of TWClass_Table on small tables held in memory and compares the outcome as
 * text. A test fills a table through MakeTable or a helper built on it, calls one conversion, and
 * reads the result back through Row, Column and FieldNames. The collection tests add three small
 * TW_Borlex classes, whose numbered properties are mapped to record fields by position, with hooks
 * on the item that move one more text. Unit systems and dictionaries are process-wide, so tests
 * that need them install them through scope objects that live as long as the test.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeDictionaries.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/IWorldToDeviceMapping.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMESLoadOption.h"
#include "schema/tables/TSVO_InterpretationType.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// An item of every property kind: 1 String, 2 Memo, 3 Real, 4 DateTime, 5 Int16, 6 Int32, 7 Byte,
// 8 Word16, 9 Word32, 10 Stream, 11 Time; 12 a text the item moves into record field 10 itself,
// 13 a text no record field holds.
class TConvFieldsTestItem : public TW_Borlex
{
    BORLEX_CLASS(TConvFieldsTestItem)
    static constexpr qsizetype OwnField = 10;
    void InitProperties() override;
    // Property 12 is in none of the property lists used below, so record field 10 gets its text
    // only through this hook.
    void CollectionItemToRecord(TWClass_Record* record) override
    {
        record->SetValue(OwnField, GetPVString(12));
    }
    // The counterpart of CollectionItemToRecord: it must read the same field that the other one
    // writes, or the text is lost on the way back.
    void CollectionItemFromRecord(TWClass_Record* record) override
    {
        SetPVString(12, record->GetValue(OwnField));
    }
};

class TConvFieldsTestItems : public TW_Borlex
{
    BORLEX_CLASS(TConvFieldsTestItems)
    void InitProperties() override;
    // Names the item class, which lets a table create new items for records that have none.
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};

// A collection that names no item class.
class TConvFieldsTestPlainCollection : public TW_Borlex
{
    // Keeps the collection options of the base class, so CollectionTableToClass finds no item
    // class here and leaves the collection empty.
    BORLEX_CLASS(TConvFieldsTestPlainCollection)
};

BORLEX_CLASS_IMPL(TConvFieldsTestItem, TW_Borlex)
BORLEX_CLASS_IMPL(TConvFieldsTestItems, TW_Borlex)
BORLEX_CLASS_IMPL(TConvFieldsTestPlainCollection, TW_Borlex)

void TConvFieldsTestItem::InitProperties()
{
    TW_Borlex::InitProperties();
    // These numbers are the identifiers that the property lists and the GetPV and SetPV calls use,
    // so changing one here shifts the meaning of the tests below.
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyMemo>(2);
    InitProperty<TW_PropertyReal>(3);
    InitProperty<TW_PropertyDateTime>(4);
    InitProperty<TW_PropertyInt16>(5);
    InitProperty<TW_PropertyInt32>(6);
    InitProperty<TW_PropertyByte>(7);
    InitProperty<TW_PropertyWord16>(8);
    InitProperty<TW_PropertyWord32>(9);
    // Stream and Time are the two kinds that cannot be mapped to a record field;
    // UnmappedPropertyKindsRaise relies on idents 10 and 11 for that.
    InitProperty<TW_PropertyStream>(10);
    InitProperty<TW_PropertyTime>(11);
    InitProperty<TW_PropertyString>(12);
    InitProperty<TW_PropertyString>(13);
}

void TConvFieldsTestItems::InitProperties()
{
    TW_Borlex::InitProperties();
    // Names the same item class as GetCollectionClassInfo below; the two belong together.
    LoadClassCollection(TConvFieldsTestItem::StaticClass());
}

void TConvFieldsTestItems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so that only the item class differs from its defaults.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TConvFieldsTestItem::StaticClass();
}

namespace TableConversionFieldsTest {

// Builds text fields in the given order and then the rows. A row may be shorter than the field
// list: the row {"y"} sets field 0 and leaves the others empty.
std::unique_ptr<TWClass_Table> MakeTable(const QStringList& fieldNames, const QList<QStringList>& rows = {})
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    for (const QString& name : fieldNames)
        table->TableStructure()->FieldDefs()->AddTextFieldDef(name, 250, QString());
    for (const QStringList& row : rows) {
        TWClass_Record* record = table->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row.at(i));
    }
    return table;
}

// Gives write access to the definitions even for a const table; the pointer belongs to the table.
TWClass_FieldDefs* Fields(const TWClass_Table& table)
{
    return table.TableStructure()->FieldDefs();
}

QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    for (qsizetype i = 0; i < Fields(table)->Count(); ++i)
        names.append(Fields(table)->GetFieldName(i));
    return names;
}

// Reads one value for each field definition, so empty fields appear as empty texts and the length
// equals the number of fields. The index must name an existing record.
QStringList Row(const TWClass_Table& table, int32_t index)
{
    QStringList values;
    for (qsizetype i = 0; i < Fields(table)->Count(); ++i)
        values.append(table.GetRecord(index)->GetValue(i));
    return values;
}

// One value for each record, so comparing a column also checks the number of records.
QStringList Column(const TWClass_Table& table, qsizetype field)
{
    QStringList values;
    for (int32_t r = 0; r < table.RecordCount(); ++r)
        values.append(table.GetRecord(r)->GetValue(field));
    return values;
}

QStringList Strings(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* text : texts)
        list.append(QString::fromUtf16(text));
    return list;
}

// --- Unit systems ----------------------------------------------------------------------------------

const QString ActiveGuid = u"{75B31B90-E720-4986-83C8-099AAD85F1A7}"_s;
// No parameter view in these tests lists this unit system, so converting to it must leave the
// values in their base unit.
const QString UnlistedGuid = u"{0D6C1F43-3A5B-4C1E-9C2B-6E1A2B3C4D5E}"_s;

// The default unit catalogue of the system library as the process-wide conversion system.
class TUnitScope
{
public:
    // The active unit system is written to the settings before the two loads; the destructor
    // undoes the three steps in reverse order.
    TUnitScope()
    {
        ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, ActiveGuid);
        // The folder is new and empty, so this load brings in no unit systems from files.
        LoadUnitSystems(FFolder.path());
        // The loader takes a folder, so the path of the catalogue file is cut down to its
        // directory.
        LoadUnitConversionSystem(QFileInfo(QString::fromUtf8(BORLEX_UNITCONVERSION_FILE)).absolutePath());
    }
    ~TUnitScope()
    {
        FreeUnitConversionSystem();
        FreeUnitSystems();
        // Leaves the setting empty for the tests that follow.
        ExtReg_WriteString(u"UserSettings\\"_s, u"UnitConversion\\"_s, u"UnitSystem"_s, QString());
    }
    // A copy would free the process-wide unit systems twice.
    TUnitScope(const TUnitScope&) = delete;
    TUnitScope& operator=(const TUnitScope&) = delete;

private:
    // Members are destroyed after the destructor body, so the folder still exists while the unit
    // systems are being freed.
    QTemporaryDir FFolder;
};

// DEPTH in metres, shown in centimetres with one decimal in the active unit system; NOTE a text.
std::unique_ptr<TWClass_Table> DepthTable(bool negativeAllowed, const QString& depth)
{
    // Starts without fields so that DEPTH becomes field 0 and NOTE field 1, the positions the
    // record is filled by.
    auto table = MakeTable({});
    TWClass_FieldDef* field = Fields(*table)->AddField(u"DEPTH"_s, u"N"_s, uint8_t(4), 20);
    field->SetField_Unit(u"m"_s);
    field->SetField_Fmt(u"10.3"_s);
    field->SetMesParamNegativeAllowed(negativeAllowed);
    auto* view = field->Field_ParameterViews()->AddClassToCollection<TWClass_ParameterView>();
    view->SetUnitSymbol(u"cm"_s);
    view->SetFormat(u"10.1"_s);
    // The view with centimetres counts only for the unit systems listed here, which is what
    // separates ActiveGuid from UnlistedGuid.
    view->UnitSystems()->AddString(ActiveGuid);
    Fields(*table)->AddTextFieldDef(u"NOTE"_s, 20, QString());
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, depth);
    // Looks like a number but sits in a text field, so no conversion may change it.
    record->SetValue(1, u"1.5"_s);
    return table;
}

// Metres become centimetres: 1.5 gives 150. With rounding, the view's format 10.1 applies, so
// 1.23456 becomes 123.456 and then 123.5, and 2 becomes 200.0. Where negatives are not allowed,
// -99 and -66 are codes and stay, while -98 is an ordinary value and becomes -9800. Where they are
// allowed, -99 is a value too and becomes -9900. A decimal comma is accepted, and text that is no
// number stays.
TEST(TableConversionFields, UnitSystemConversionKeepsNoDataCodes)
{
    TUnitScope units;
    struct TCase
    {
        bool NegativeAllowed;
        bool Round;
        const char16_t* Value;
        const char16_t* Converted;
    };
    const TCase cases[] = {
        {false, false, u"1.5", u"150"},   {false, true, u"1.23456", u"123.5"},
        {false, true, u"2", u"200.0"},    {false, false, u"-99", u"-99"},
        {false, true, u"-66", u"-66"},    {false, false, u"-98", u"-9800"},
        {true, false, u"-99", u"-9900"},  {false, false, u"0,5", u"50"},
        {false, false, u"deep", u"deep"},
    };
    for (const TCase& c : cases) {
        // The conversion changes the table in place, so each case needs a new one.
        auto table = DepthTable(c.NegativeAllowed, QString::fromUtf16(c.Value));
        TWClass_Table::TConvertValuesOptions options;
        if (c.Round)
            options = TWClass_Table::usccvop_RoundValues;
        table->UNITSYSTEM_ConvertValues(ActiveGuid, options);
        EXPECT_EQ(Row(*table, 0), (QStringList{QString::fromUtf16(c.Converted), u"1.5"_s}))
            << QString::fromUtf16(c.Value).toStdString() << (c.NegativeAllowed ? " negatives" : "");
    }
    // No unit system, or one that shows the base unit: nothing changes.
    for (const QString& unitSystem : {QString(), UnlistedGuid}) {
        // Rounding is requested here as well, and the value still has to stay "1.5" as it was
        // typed.
        auto table = DepthTable(false, u"1.5"_s);
        table->UNITSYSTEM_ConvertValues(unitSystem, TWClass_Table::usccvop_RoundValues);
        EXPECT_EQ(Row(*table, 0), (QStringList{u"1.5"_s, u"1.5"_s}));
    }
}

// --- Interpretation, recoding, values for all records ----------------------------------------------

TEST(TableConversionFields, InterpretationReachesEveryRecord)
{
    // A negative number in a measured field is read as a limit, so -2.5 becomes "<2.5", while the
    // code -99 becomes "n.d.".
    auto table = MakeTable({});
    Fields(*table)->AddField(u"CHE:PH"_s, u"N"_s, uint8_t(2), 10);
    Fields(*table)->AddTextFieldDef(u"NOTE"_s, 20, QString());
    table->AppendRecord()->SetValue(0, u"-2.5"_s);
    table->AppendRecord()->SetValue(0, u"-99"_s);
    // Puts the same negative number into the text field of the second record, to show that the
    // field type decides and not the value.
    table->GetRecord(1)->SetValue(1, u"-2.5"_s);
    table->MakeInterpretation(tsvo_DoInterpret);
    EXPECT_EQ(Column(*table, 0), (QStringList{u"<2.5"_s, u"n.d."_s}));
    EXPECT_EQ(table->GetRecord(1)->GetValue(1), u"-2.5"_s); // a text field is no measured value
}

// The "<" is kept beside the value until numeric interpretation is requested; then it turns into a
// negative number in exponent form. Without that option the value stays "1500", although loading
// of extended values is on in both runs.
TEST(TableConversionFields, LoadInterpretationOnlyWithNumericInterpretation)
{
    for (const bool numeric : {false, true}) {
        auto table = MakeTable({});
        Fields(*table)->AddField(u"CHE:CL"_s, u"N"_s, uint8_t(2), 10)->SetEditExponent(true);
        for (int i = 0; i < 2; ++i) {
            TWClass_Record* record = table->AppendRecord();
            record->SetValue(0, u"1500"_s);
            // Stores the sign in the value's extension, not in its text, which remains a plain
            // number.
            record->GetValueExtWrite(0)->SetMesChar(u"<"_s);
        }
        table->MakeMesLoadInterpretation(numeric
                                             ? TMESLoadOptions(mlopt_InterpreteNumeric | mlopt_LoadExtMesVal)
                                             : TMESLoadOptions(mlopt_LoadExtMesVal));
        // Only the minus sign and the exponent are checked in the numeric run, so the exact digits
        // are left open.
        for (int32_t r = 0; r < 2; ++r) {
            const QString value = table->GetRecord(r)->GetValue(0);
            if (numeric)
                EXPECT_TRUE(value.startsWith(u'-') && value.contains(u'E', Qt::CaseInsensitive))
                    << value.toStdString();
            else
                EXPECT_EQ(value, u"1500"_s);
        }
    }
}

// A code changes only if its field names a dictionary, that dictionary has recoding switched on,
// and the record is in the update state. Each run leaves at least one of the two equal codes
// untouched to show this.
TEST(TableConversionFields, RecodingTouchesUpdatedRecordsOnly)
{
    TW_FakeDictionaries registration;
    // Declared after the dictionaries, so the registration ends before they are destroyed.
    TBorlexDictionaryRegistrationScope scope(registration);
    TW_FakeDictionary& soil = registration.AddDictionary(u"SOIL"_s);
    soil.Recodings = {{u"old"_s, u"new"_s}};
    auto table =
        MakeTable({u"A"_s, u"B"_s, u"CODE"_s}, {{u"1"_s, u""_s, u"old"_s}, {u"2"_s, u""_s, u"old"_s}});
    Fields(*table)->FieldDef(2)->SetField_Dic(u"SOIL"_s);
    // The states are set after the rows have been filled, so the test does not depend on the state
    // that filling leaves behind.
    table->GetRecord(0)->SetRecordState(trst_read);
    table->GetRecord(1)->SetRecordState(trst_update);

    table->RecodeInputCodes();
    EXPECT_EQ(Column(*table, 2), (QStringList{u"old"_s, u"old"_s})); // the dictionary does not recode
    // The reference points at the registered dictionary, so switching the flag here affects the
    // next call on the same table.
    soil.Recode = true;
    table->RecodeInputCodes();
    EXPECT_EQ(Column(*table, 2), (QStringList{u"old"_s, u"new"_s}));
}

// Copies the first two source values to the fields starting at 3: source 0 goes to field 3 and
// source 1 to field 4. Source 2 lies beyond the count, so field 5 keeps its value.
TEST(TableConversionFields, ValuesAddedToAllRecords)
{
    auto source = TW_Borlex::CreateRoot<TWClass_Record>();
    // Value 1 is left unset on purpose: copying it has to clear the "old" text in field 4.
    source->SetValue(0, u"a"_s);
    source->SetValue(2, u"c"_s);
    source->GetValueExtWrite(0)->SetMesComment(u"checked"_s);
    for (const bool withExtensions : {false, true}) {
        auto table = MakeTable({u"F0"_s, u"F1"_s, u"F2"_s, u"F3"_s, u"F4"_s, u"F5"_s},
                               {{u"x"_s, u""_s, u""_s, u""_s, u"old"_s, u"keep"_s}, {u"y"_s}});
        table->AddValuesToAllRecords(*source, 2, withExtensions, 3);
        for (int32_t r = 0; r < 2; ++r) {
            const TWClass_Record* record = table->GetRecord(r);
            EXPECT_EQ(record->GetValue(3), u"a"_s);
            EXPECT_EQ(record->GetValue(4), QString()); // an empty source value removes the old one
            const TMEMClass_MesValueExtension* extension = record->GetValueExtRead(3);
            // A record without an extension counts as one with an empty comment, so both settings
            // share one check.
            EXPECT_EQ(extension ? extension->MesComment() : QString(),
                      withExtensions ? u"checked"_s : QString());
        }
        EXPECT_EQ(table->GetRecord(0)->GetValue(5), u"keep"_s); // beyond the count
    }
}

// --- Sample timestamps -----------------------------------------------------------------------------

struct TStampCase
{
    const char* Name;
    QStringList Fields;
    QList<QStringList> Rows;
    QStringList ResultFields;
    QList<QStringList> ResultRows;
};

// The timestamp takes the place of the date field and the time field disappears. A date of
// 05.03.2021 with 10:15 gives 05.03.2021 10:15:00:000, but an empty date gives an empty timestamp
// even if a time is present. A time already in the date wins over the time field: 09:00 stays
// although 10:15 is given. Field names match in any case and with a table prefix, and without a
// time field nothing changes.
TEST(TableConversionFields, BuildSMPDATTIMMergesDateAndTime)
{
    const TStampCase cases[] = {
        {"plain fields",
         {u"INVID"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"VALUE"_s},
         {{u"I1"_s, u"05.03.2021"_s, u"10:15"_s, u"7"_s}, {u"I2"_s, u""_s, u"08:00"_s, u"8"_s}},
         {u"INVID"_s, u"SMPDATTIM"_s, u"VALUE"_s},
         {{u"I1"_s, u"05.03.2021 10:15:00:000"_s, u"7"_s}, {u"I2"_s, u""_s, u"8"_s}}},
        {"table prefix, time before date, date with its own time",
         {u"W1S:INVID"_s, u"W1S:SMPTIME"_s, u"W1S:VALUE"_s, u"w1s:smpdate"_s},
         {{u"I1"_s, u"10:15"_s, u"7"_s, u"05.03.2021 09:00"_s}},
         {u"W1S:INVID"_s, u"W1S:VALUE"_s, u"W1S:SMPDATTIM"_s},
         {{u"I1"_s, u"7"_s, u"05.03.2021 09:00:00:000"_s}}},
        {"no time field",
         {u"INVID"_s, u"SMPDATE"_s},
         {{u"I1"_s, u"05.03.2021"_s}},
         {u"INVID"_s, u"SMPDATE"_s},
         {{u"I1"_s, u"05.03.2021"_s}}},
    };
    for (const TStampCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = MakeTable(c.Fields, c.Rows);
        table->BuildSMPDATTIM();
        // Stops on a wrong field list, because the rows below are compared by position.
        ASSERT_EQ(FieldNames(*table), c.ResultFields);
        // Protects the access to the expected row of the same index.
        ASSERT_EQ(table->RecordCount(), c.ResultRows.size());
        for (int32_t r = 0; r < table->RecordCount(); ++r)
            EXPECT_EQ(Row(*table, r), c.ResultRows.at(r));
        // Looks for the plain name first and then for the prefixed one; the result is negative for
        // the case that builds no timestamp.
        const qsizetype stamp = Fields(*table)->FindFieldIndex(u"SMPDATTIM"_s) >= 0
                                    ? Fields(*table)->FindFieldIndex(u"SMPDATTIM"_s)
                                    : Fields(*table)->FindFieldIndex(u"W1S:SMPDATTIM"_s);
        if (stamp < 0)
            continue;
        const TWClass_FieldDef* field = Fields(*table)->FieldDef(stamp);
        EXPECT_EQ(field->Field_Type(), u"S"_s);
        EXPECT_EQ(field->Field_Len(), 20);
        EXPECT_EQ(field->Field_Dec(), 10);
        EXPECT_EQ(field->Field_Long(), u"Timestamp"_s);
    }
}

// A timestamp at midnight is reduced to its date, while one with a time, such as 12:30, keeps it.
// Afterwards all three fields are text fields.
TEST(TableConversionFields, SpreadsheetDatesBecomeText)
{
    auto table = MakeTable({u"NOTE"_s});
    Fields(*table)->AddDateFieldDef(u"DAY"_s, QString());
    Fields(*table)->AddTimeStampFieldDef(u"STAMP"_s, QString());
    table->AppendRecord();
    // The same midnight text as in STAMP, but in a text field, where it has to stay complete.
    table->GetRecord(0)->SetValue(0, u"06.03.2021 00:00:00:000"_s);
    table->GetRecord(0)->SetValue(1, u"05.03.2021"_s);
    table->GetRecord(0)->SetValue(2, u"06.03.2021 00:00:00:000"_s);
    // Sets only the timestamp, so the other two fields show that empty values stay empty.
    table->AppendRecord()->SetValue(2, u"07.03.2021 12:30:00:000"_s);

    table->ConvertXLSDates();
    EXPECT_EQ(Row(*table, 0), (QStringList{u"06.03.2021 00:00:00:000"_s, u"05.03.2021"_s, u"06.03.2021"_s}));
    EXPECT_EQ(Row(*table, 1), (QStringList{u""_s, u""_s, u"07.03.2021 12:30:00:000"_s}));
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(Fields(*table)->FieldDef(i)->Field_Type(), u"C"_s);
}

// --- Device export ---------------------------------------------------------------------------------

TEST(TableConversionFields, OctowareExportBecomesOneRecordPerPoint)
{
    // Starts with a field and a record of its own; neither may be left after the import.
    auto table = MakeTable({u"OLD"_s}, {{u"x"_s}});
    // Ends the test on failure, since everything below reads the imported records.
    ASSERT_TRUE(table->TransformOctowareTable(QString::fromUtf8(BORLEX_FIXTURES_DIR) +
                                              u"/octoware/two_points.txt"_s));
    EXPECT_EQ(FieldNames(*table), (QStringList{u"ID"_s, u"Measurement point"_s, u"SMPNAME"_s, u"SMPDATE"_s,
                                               u"SMPTIME"_s, u"Early"_s, u"LAeq"_s, u"lcpeak"_s}));
    EXPECT_EQ(Fields(*table)->FieldDef(3)->Field_Type(), u"D"_s);
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(Row(*table, 0), (QStringList{u"P-01"_s, u"Fence corner"_s, u"North gate"_s, u"12.05.2024"_s,
                                           u"09:30"_s, u""_s, u"54.2"_s, u"101*"_s}));
    // The columns are shared by all points: P-02 has no LAeq value although P-01 has one, and the
    // gap is an empty text. Early stays empty in both records.
    EXPECT_EQ(Row(*table, 1), (QStringList{u"P-02"_s, u""_s, u"South yard"_s, u"13.05.2024"_s, u""_s, u""_s,
                                           u""_s, u"98"_s}));
}

// A readable file without a measurement point returns false, whereas a missing file raises an
// error.
TEST(TableConversionFields, OctowareExportWithoutPointsOrFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(u"empty.txt"_s);
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("HDR>nothing measured\nPPA>LAeq\\dB\\50\\\n");
    // Closed before the import, so that the buffered text is on disk when the file is opened
    // again.
    file.close();

    auto table = MakeTable({u"OLD"_s}, {{u"x"_s}});
    EXPECT_FALSE(table->TransformOctowareTable(fileName));
    // The old record is gone even though nothing was imported.
    EXPECT_EQ(table->RecordCount(), 0);
    // The lambda lets ErrorNumberOf catch the error and return its number for comparison.
    EXPECT_EQ(ErrorNumberOf([&] { table->TransformOctowareTable(dir.filePath(u"missing.txt"_s)); }), 1044);
}

// --- Collections -----------------------------------------------------------------------------------

// Properties 1 to 9 into fields 0 to 8; ident 14 exists on no item (field 9 stays empty).
const std::vector<uint8_t> ListedProperties{1, 2, 3, 4, 5, 6, 7, 8, 9, 14};

// Eleven text fields, F0 to F10: the first ten match the ten entries of ListedProperties, and F10
// takes the text that the item moves itself.
std::unique_ptr<TWClass_Table> CollectionTable()
{
    QStringList names;
    for (int i = 0; i <= 10; ++i)
        names.append(u"F"_s + QString::number(i));
    return MakeTable(names);
}

// Sets only the three texts that the tests follow; the other properties keep their initial values.
// The item belongs to the collection.
TConvFieldsTestItem* AddItem(TW_Borlex& items, const QString& name, const QString& own, const QString& note)
{
    auto* item = items.AddClassToCollection<TConvFieldsTestItem>();
    item->SetPVString(1, name);
    item->SetPVString(12, own);
    item->SetPVString(13, note);
    return item;
}

// The values test the upper part of each range: 65000 does not fit a signed 16-bit number, nor
// 4000000000 a signed 32-bit one, and both must come out unchanged. A date and time is written as
// its plain number, 45000.25.
TEST(TableConversionFields, CollectionObjectsBecomeRecords)
{
    auto items = TW_Borlex::CreateRoot<TConvFieldsTestItems>();
    TConvFieldsTestItem* alpha = AddItem(*items, u"Alpha"_s, u"own A"_s, u"note A"_s);
    alpha->SetPVString(2, u"line 1\r\nline 2"_s);
    alpha->SetPVReal(3, 2.5);
    alpha->SetPVTDateTime(4, 45000.25);
    alpha->SetPVInt16(5, -7);
    alpha->SetPVInt32(6, 123456);
    alpha->SetPVByte(7, 200);
    alpha->SetPVWord16(8, 65000);
    alpha->SetPVWord32(9, 4000000000u);
    // Leaves the numeric properties unset, which gives "0" in the record, while unset texts give
    // empty fields.
    AddItem(*items, u"Beta"_s, QString(), QString());

    auto table = CollectionTable();
    table->CollectionClassToTable(items.get(), ListedProperties);
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(Row(*table, 0),
              (QStringList{u"Alpha"_s, u"line 1\r\nline 2"_s, u"2.5"_s, u"45000.25"_s, u"-7"_s, u"123456"_s,
                           u"200"_s, u"65000"_s, u"4000000000"_s, u""_s, u"own A"_s}));
    EXPECT_EQ(Row(*table, 1), (QStringList{u"Beta"_s, u""_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s,
                                           u"0"_s, u""_s, u""_s}));
    // The tag links each record to the object it came from; CollectionTableToClass later uses it
    // to find that object again.
    for (int32_t r = 0; r < 2; ++r)
        EXPECT_EQ(table->GetRecord(r)->BorlexTag, items->CollectionItemClass(r));
}

TEST(TableConversionFields, UnmappedPropertyKindsRaise)
{
    auto items = TW_Borlex::CreateRoot<TConvFieldsTestItems>();
    AddItem(*items, u"Alpha"_s, QString(), QString());
    // Covers the Stream and Time properties. Ident 1 comes first in the lists below, so the error
    // has to be raised even when a valid property precedes the bad one.
    for (const uint8_t ident : {uint8_t(10), uint8_t(11)}) {
        auto table = CollectionTable();
        try {
            table->CollectionClassToTable(items.get(), {1, ident});
            // Reached only if the call above did not throw.
            ADD_FAILURE() << "property " << int(ident) << " was mapped";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.Message(), u"TW_Table: PropertyType undefined"_s);
        }

        // Rebuilding fails before the collection is touched.
        auto filled = CollectionTable();
        filled->CollectionClassToTable(items.get(), {1});
        // Keeps the address, so that the checks can tell the untouched object from a rebuilt one
        // with the same values.
        TW_Borlex* original = items->CollectionItemClass(0);
        // An edit that would show up in the item if the rebuild had begun before the property list
        // was rejected.
        filled->GetRecord(0)->SetValue(0, u"Changed"_s);
        EXPECT_THROW(filled->CollectionTableToClass(items.get(), {1, ident}), EBorlexError);
        ASSERT_EQ(items->Count(), 1);
        EXPECT_EQ(items->CollectionItemClass(0), original);
        EXPECT_EQ(items->CollectionItemClass(0)->GetPVString(1), u"Alpha"_s);
        EXPECT_EQ(filled->GetRecord(0)->BorlexTag, original);
    }
}

// Rebuilding keeps what the record cannot carry for items that still exist, drops items whose
// record was deleted, and creates items for new records. The order of the records becomes the
// order of the items.
TEST(TableConversionFields, RecordsRebuildTheCollection)
{
    auto items = TW_Borlex::CreateRoot<TConvFieldsTestItems>();
    // The note is held by no field, so it can survive the rebuild only if the values of the old
    // object are carried over.
    AddItem(*items, u"Alpha"_s, u"own A"_s, u"note A"_s);
    AddItem(*items, u"Beta"_s, u"own B"_s, u"note B"_s);
    auto table = CollectionTable();
    table->CollectionClassToTable(items.get(), ListedProperties);

    // Alpha edited, Beta deleted, Gamma added, Delta tagged with an object that no longer exists.
    TWClass_Record* alpha = table->GetRecord(0);
    alpha->SetValue(0, u"Alpha 2"_s);
    // A decimal comma is accepted on the way back and gives 3.75.
    alpha->SetValue(2, u"3,75"_s);
    alpha->SetValue(4, u"-70000"_s); // Int16 keeps the low 16 bits
    alpha->SetValue(6, u"300"_s);    // Byte keeps the low 8 bits
    // Larger than a signed 32-bit number can hold, so it must be read as an unsigned value.
    alpha->SetValue(8, u"4000000001"_s);
    alpha->SetValue(10, u"own A2"_s);
    // Beta's record leaves the table, so Gamma and Delta follow Alpha at positions 1 and 2.
    table->DeleteRecord(1);
    table->AppendRecord()->SetValue(0, u"Gamma"_s);
    TWClass_Record* delta = table->AppendRecord();
    delta->SetValue(0, u"Delta"_s);
    {
        // The object dies at the end of this block and leaves a stale address in the tag. The
        // conversion may only compare that address with the items of the collection and must not
        // read through it, so Delta has to end up without the note.
        auto gone = TW_Borlex::CreateRoot<TConvFieldsTestItem>();
        gone->SetPVString(13, u"note gone"_s);
        delta->BorlexTag = gone.get();
    }

    table->CollectionTableToClass(items.get(), ListedProperties);
    ASSERT_EQ(items->Count(), 3);
    struct TExpected
    {
        const char16_t* Name;
        const char16_t* Own;
        const char16_t* Note;
    };
    // Only Alpha keeps its note; Gamma had no object before, and Delta's tag matches none.
    const TExpected expected[] = {
        {u"Alpha 2", u"own A2", u"note A"}, {u"Gamma", u"", u""}, {u"Delta", u"", u""}};
    for (int32_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const TW_Borlex* item = items->CollectionItemClass(r);
        EXPECT_EQ(item->GetPVString(1), QString::fromUtf16(expected[r].Name));
        EXPECT_EQ(item->GetPVString(12), QString::fromUtf16(expected[r].Own));
        EXPECT_EQ(item->GetPVString(13), QString::fromUtf16(expected[r].Note));
        // Every tag names the live object of its position.
        const void* tag = table->GetRecord(r)->BorlexTag;
        // The tag is an untyped pointer, so it must be proven equal to the live item before the
        // cast below reads through it.
        ASSERT_EQ(tag, item);
        EXPECT_EQ(static_cast<const TW_Borlex*>(tag)->GetPVString(1), QString::fromUtf16(expected[r].Name));
    }
    const TW_Borlex* first = items->CollectionItemClass(0);
    EXPECT_EQ(first->GetPVReal(3), 3.75);
    // -70000 plus 65536 is -4464, the value left in 16 bits.
    EXPECT_EQ(first->GetPVInt16(5), int16_t(-70000));
    // 300 minus 256 leaves 44 in one byte.
    EXPECT_EQ(first->GetPVByte(7), 44);
    EXPECT_EQ(first->GetPVWord32(9), 4000000001u);

    // A collection without an item class and a null collection are both ignored: nothing is
    // created, and the tags still point to the items of the earlier rebuild.
    auto plain = TW_Borlex::CreateRoot<TConvFieldsTestPlainCollection>();
    table->CollectionTableToClass(plain.get(), ListedProperties);
    table->CollectionTableToClass(nullptr, ListedProperties);
    EXPECT_EQ(plain->Count(), 0);
    EXPECT_EQ(table->GetRecord(0)->BorlexTag, items->CollectionItemClass(0));
}

// --- Data sequences and chart curves ---------------------------------------------------------------

TEST(TableConversionFields, DataSequenceLinesKeepTheirNumbers)
{
    auto table = MakeTable({u"F0"_s, u"F1"_s, u"SNDID"_s, u"A"_s, u"B"_s});
    // The number 7 goes into SNDID, and the tab-separated values of each line start in the field
    // after it. The record number is the line number counted from 1: the blank second line makes
    // no record but still counts, so the two records are numbered 1 and 3.
    table->AddDataSequenceBlobString(7, u"1.5\t20\r\n\r\n2.5"_s);
    ASSERT_EQ(table->RecordCount(), 2);
    EXPECT_EQ(table->GetRecord(0)->RecordID, 1);
    EXPECT_EQ(table->GetRecord(1)->RecordID, 3);
    EXPECT_EQ(Row(*table, 0), (QStringList{u""_s, u""_s, u"7"_s, u"1.5"_s, u"20"_s}));
    // The third line has one value only, so field B stays empty.
    EXPECT_EQ(Row(*table, 1), (QStringList{u""_s, u""_s, u"7"_s, u"2.5"_s, u""_s}));
}

// A mapping that is easy to compute by hand: x 0.5 gives 50 and y 2 gives 25. The offset of 5
// makes y 0 land away from zero, so a mirrored y that ignored the base line would be noticed.
class TLinearWorld : public IWorldToDeviceMapping
{
public:
    double ConWX(double worldX) const override { return 100 * worldX; }
    double ConWY(double worldY) const override { return 10 * worldY + 5; }
};

struct TCurveCase
{
    const char* Name;
    QList<QStringList> Rows; // x, y, flag
    bool Stair;
    bool ToChartEnd;
    QStringList DeviceY;
    QStringList DeviceX;
    QStringList Flags;
};

// With stairs, each point after the first is preceded by a row with the old y at the new x: from
// (0, 1) to (0.5, 2) the curve goes through device x 50 at -5 and then at -15. World x 1 is the
// right edge, device x 100. Drawing to the chart end repeats the last y there, unless a point lies
// beyond the edge, as 1.5 does; that point is dropped and nothing is added.
TEST(TableConversionFields, CurvePointsWithStairsAndChartEnd)
{
    // Device y = 2 * ConWY(0) - ConWY(y) = 5 - 10 y; device x = 100 x.
    const TCurveCase cases[] = {
        {"stairs, a flag 2 point carries its flag on the stair row",
         {{u"0"_s, u"1"_s, u"0"_s}, {u"0.5"_s, u"2"_s, u"0"_s}, {u"0.8"_s, u"3"_s, u"2"_s}},
         true,
         false,
         Strings({u"-5", u"-5", u"-15", u"-15", u"-25"}),
         Strings({u"0", u"50", u"50", u"80", u"80"}),
         Strings({u"0", u"0", u"0", u"2", u"0"})},
        {"stairs, the point at the right edge keeps only its stair row",
         {{u"0"_s, u"1"_s, u"0"_s}, {u"1"_s, u"2"_s, u"0"_s}},
         true,
         true,
         Strings({u"-5", u"-5"}),
         Strings({u"0", u"100"}),
         Strings({u"0", u"0"})},
        {"drawn to the chart end",
         {{u"0"_s, u"1"_s, u"1"_s}, {u"0.5"_s, u"2"_s, u"1"_s}},
         false,
         true,
         Strings({u"-5", u"-15", u"-15"}),
         Strings({u"0", u"50", u"100"}),
         Strings({u"1", u"1", u"1"})},
        {"a curve leaving the chart is not drawn to its end",
         {{u"0"_s, u"1"_s, u"0"_s}, {u"0.5"_s, u"2"_s, u"0"_s}, {u"1.5"_s, u"4"_s, u"0"_s}},
         false,
         true,
         Strings({u"-5", u"-15"}),
         Strings({u"0", u"50"}),
         Strings({u"0", u"0"})},
    };
    for (const TCurveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto table = MakeTable({u"X"_s, u"Y"_s, u"F2"_s, u"F3"_s, u"F"_s});
        for (const QStringList& row : c.Rows) {
            TWClass_Record* record = table->AppendRecord();
            record->SetValue(0, row.at(0));
            record->SetValue(1, row.at(1));
            // The flag is read from field 4, so the two fields between y and the flag stay empty.
            record->SetValue(4, row.at(2));
        }
        // The result has y before x, the reverse of the input table, while the flag stays in field
        // 4.
        auto points = MakeTable({u"DY"_s, u"DX"_s, u"F2"_s, u"F3"_s, u"F"_s});
        table->CalculateCurvePoints(TLinearWorld(), *points, c.Stair, c.ToChartEnd);
        // Comparing whole columns also checks how many points were produced.
        EXPECT_EQ(Column(*points, 0), c.DeviceY);
        EXPECT_EQ(Column(*points, 1), c.DeviceX);
        EXPECT_EQ(Column(*points, 4), c.Flags);
    }
}

} // namespace TableConversionFieldsTest
