/*
 * Checks comparison lists, which hold limits for measured values: finding a record's class,
 * calculating by how much a limit is exceeded, exchanging a list as text, and loading the stored
 * collection. Groups contain lists in a fixed order, and classification walks them in that order,
 * so the tests add the mildest class first. Values are matched to limits by field name and
 * converted into the limit's unit before they are compared. The text tests also need a system-wide
 * measurement description, because an import looks up each parameter there; it is installed before
 * each of them and removed afterwards.
 */
#include "BorlexTestSupport.h"
#include "MeasurementTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListCollection.h"
#include "measurements/model/TW_CompListDatTyp.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementTestSupport;

namespace ComparisonListsTest {

// One limit as the tests write it down: the field it applies to, the highest value still allowed,
// and the unit of that value.
struct TLimit
{
    QString Field;
    double Value;
    QString Unit;
};

// Adds the list at the end of the group, so the order of calls is the order of the classes. The
// limits are stored in the order given, and an empty vector makes a list without limits. The
// pointer belongs to the group.
TWClass_CompList* AddList(TWClass_CompListGroup& group, const QString& name, const QString& shortName,
                          const std::vector<TLimit>& limits)
{
    TWClass_CompList* list = group.CompLists()->AddList(name, shortName);
    for (const TLimit& limit : limits) {
        auto* field = list->CompListFields()->AddClassToCollection<TWClass_CompListField>();
        field->Field()->SetField_Name(limit.Field);
        // The long name differs from the short one on purpose of the checks: "NO3 long" and "NO3"
        // show which of the two a result was taken from.
        field->Field()->SetField_Long(limit.Field + u" long"_s);
        field->Field()->SetField_Type(u"N"_s);
        field->Field()->SetField_Dec(2);
        field->Field()->SetField_Len(20);
        field->Field()->SetField_Unit(limit.Unit);
        field->SetValue(limit.Value);
    }
    return list;
}

// A table of measured values NO3 and CL (field indexes 0 and 1) with their units.
std::unique_ptr<TWClass_Table> ValueTable(const QString& no3Unit = u"mg/l"_s,
                                          const QString& clUnit = u"mg/l"_s)
{
    // The order in which the fields are added fixes their indexes, and AddRecord writes by index.
    // Passing another unit, or an empty one, changes what the conversion into a limit's unit has
    // to work with.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddField(u"NO3"_s, u"N"_s, 0, QString(), QString(), no3Unit, QString(), QString(), u"Nitrate"_s,
                     0, 1, 2, 20);
    fields->AddField(u"CL"_s, u"N"_s, 0, QString(), QString(), clUnit, QString(), QString(), u"Chloride"_s, 0,
                     2, 2, 20);
    return table;
}

// Values are given as text, so a test can also pass "20,5" or "x". Leaving out the second one
// stores an empty CL, and then NO3 alone decides the class. The record belongs to the table and
// must not be used after it.
TWClass_Record* AddRecord(TWClass_Table& table, const QString& no3, const QString& cl = QString())
{
    TWClass_Record* record = table.AppendRecord();
    record->SetValue(0, no3);
    record->SetValue(1, cl);
    return record;
}

class Classification : public ::testing::Test
{
protected:
    Classification() : Groups(TW_Borlex::CreateRoot<TWClass_CompListGroups>())
    {
        Group = Groups->AddGroup(u"Drinking water"_s, u"DW"_s);
    }
    // Owns the whole tree. Group points into it and is set in the constructor body, once Groups
    // exists.
    std::unique_ptr<TWClass_CompListGroups> Groups;
    TWClass_CompListGroup* Group;
};

TEST_F(Classification, ByTheFirstListWhoseLimitsTheRecordKeeps)
{
    AddList(*Group, u"List I"_s, u"I"_s, {{u"NO3"_s, 10, u"mg/l"_s}});
    AddList(*Group, u"List II"_s, u"II"_s, {{u"NO3"_s, 20, u"mg/l"_s}});
    AddList(*Group, u"List III"_s, u"III"_s, {{u"NO3"_s, 50, u"mg/l"_s}});
    auto table = ValueTable();
    struct TCase
    {
        const char16_t* Value;
        const char16_t* Class;
    };
    const TCase cases[] = {
        {u"15", u"II"}, {u"10", u"I"},     {u"60", u">III"}, {u"0", u""},
        {u"-5", u""},   {u"20,5", u"III"}, {u"x", u""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*table, QString::fromUtf16(c.Value))),
                  QString::fromUtf16(c.Class))
            << QString::fromUtf16(c.Value).toStdString();
    // Without a short name the list's name.
    Group->COMPLIST_Get(u"List II"_s)->SetShort(QString());
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*table, u"15"_s)), u"List II"_s);
    // Outside a table nothing is classified.
    auto loose = TW_Borlex::CreateRoot<TWClass_Record>();
    // The value alone is not enough: the record has no table here, and so no field definitions
    // that would tell which parameter index 0 stands for.
    loose->SetValue(0, u"15"_s);
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*loose), QString());
}

TEST_F(Classification, ValuesAreConvertedIntoEachLimitsUnit)
{
    AddList(*Group, u"I"_s, QString(), {{u"NO3"_s, 10000, u"µg/l"_s}});
    AddList(*Group, u"II"_s, QString(), {{u"NO3"_s, 20000, u"µg/l"_s}});
    AddList(*Group, u"III"_s, QString(), {{u"NO3"_s, 50000, u"µg/l"_s}});
    // 15 mg/l are 15000 µg/l, over 10000 and under 20000, hence II. Without conversion 15 would
    // keep the first limit and give I. The temporary table lives until the end of the statement,
    // so the record is still valid during the call.
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*ValueTable(), u"15"_s)), u"II"_s);
    // A field without unit, or one the table cannot convert, is a unit error.
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*ValueTable(QString()), u"15"_s)),
              QString::fromUtf16(TWClass_CompListGroup::UnitError));
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*ValueTable(u"mmol/l"_s), u"15"_s)),
              u"Unit Error"_s);
}

TEST_F(Classification, ListsWithoutTheParameterArePassedOverAndLaterValuesGoOn)
{
    AddList(*Group, u"I"_s, QString(), {{u"NO3"_s, 10, u"mg/l"_s}, {u"CL"_s, 50, u"mg/l"_s}});
    AddList(*Group, u"II"_s, QString(), {{u"CL"_s, 100, u"mg/l"_s}});
    AddList(*Group, u"III"_s, QString(), {{u"NO3"_s, 50, u"mg/l"_s}, {u"CL"_s, 250, u"mg/l"_s}});
    auto table = ValueTable();
    // NO3 over I: II has no NO3 and is passed over, III keeps it; the class is the one after I.
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*table, u"15"_s)), u"II"_s);
    // NO3 over I, CL over II (its scan starts after I): III.
    AddList(*Group, u"IV"_s, QString(), {{u"NO3"_s, 100, u"mg/l"_s}, {u"CL"_s, 500, u"mg/l"_s}});
    // List(2) is "III", as lists count from 0. Its NO3 limit drops from 50 to 20, which 12 still
    // keeps.
    Group->CompLists()->List(2)->CompListFields()->FIELD_Get(u"NO3"_s)->SetValue(20);
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*table, u"12"_s, u"150"_s)), u"III"_s);
    // CL alone over II and NO3 then kept by III: III.
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*table, u"5"_s, u"150"_s)), u"III"_s);
    // Once the last list is exceeded no further value is looked at.
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*AddRecord(*table, u"900"_s, u"1"_s)), u">IV"_s);
}

TEST_F(Classification, ExceedanceOfOneField)
{
    TWClass_CompList* list =
        AddList(*Group, u"I"_s, QString(), {{u"NO3"_s, 8, u"mg/l"_s}, {u"CL"_s, 0, u"mg/l"_s}});
    auto table = ValueTable();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    TWClass_Record* record = AddRecord(*table, u"10"_s, u"10"_s);
    auto result = TW_Borlex::CreateRoot<TWClass_Record>();
    // Field lookup ignores case: "no3" finds the limit "NO3". The reference points into the list,
    // so a later SetValue on that field is seen through it as well.
    const TWClass_CompListField& no3 = *list->FIELD_Get(u"no3"_s);
    ASSERT_TRUE(
        TWClass_CompListGroup::LISTCOMPARE_CalculateField(*record, *fields->FieldDef(0), *result, no3, 0));
    // The columns are name, long name, limit, unit, measured value, ratio and percentage over the
    // limit. The long name comes from the table's field, "Nitrate", and not from the limit's "NO3
    // long". For 10 against 8 the ratio is 10 / 8 = 1.25 and the excess 25 percent.
    EXPECT_EQ(result->GetValue(0), u"NO3"_s);
    EXPECT_EQ(result->GetValue(1), u"Nitrate"_s);
    EXPECT_EQ(result->GetValueReal(2), 8.0);
    EXPECT_EQ(result->GetValue(3), u"mg/l"_s);
    EXPECT_EQ(result->GetValueReal(4), 10.0);
    EXPECT_EQ(result->GetValueReal(5), 1.25);
    EXPECT_EQ(result->GetValueReal(6), 25.0);
    // RecordID takes the index passed as the last argument, which links a result row to its field
    // in the table.
    EXPECT_EQ(result->RecordID, 0);
    // A limit of 0 never exceeds; neither does an empty value or one that cannot be converted.
    EXPECT_FALSE(TWClass_CompListGroup::LISTCOMPARE_CalculateField(*record, *fields->FieldDef(1),
                                                                   *list->FIELD_Get(u"CL"_s), 1));
    record->SetValue(0, QString());
    EXPECT_FALSE(TWClass_CompListGroup::LISTCOMPARE_CalculateField(*record, *fields->FieldDef(0), no3, 0));
    auto noUnit = ValueTable(QString());
    EXPECT_FALSE(TWClass_CompListGroup::LISTCOMPARE_CalculateField(
        *AddRecord(*noUnit, u"10"_s), *noUnit->TableStructure()->FieldDefs()->FieldDef(0), no3, 0));
    // Ratios round half to even.
    list->FIELD_Get(u"NO3"_s)->SetValue(3);
    // The value has to be set again because it was emptied for the check above. Against a limit of
    // 3 the ratio 3.33333... is kept with four decimals, and the excess of 233.33... percent with
    // two.
    record->SetValue(0, u"10"_s);
    ASSERT_TRUE(
        TWClass_CompListGroup::LISTCOMPARE_CalculateField(*record, *fields->FieldDef(0), *result, no3, 0));
    EXPECT_EQ(result->GetValue(5), u"3.3333"_s);
    EXPECT_EQ(result->GetValue(6), u"233.33"_s);

    // A record against one list: every exceeding field that both know.
    list->FIELD_Get(u"CL"_s)->SetValue(5);
    auto results = TW_Borlex::CreateRoot<TWClass_Table>();
    // The rows follow the order of these names, not that of the table or the list: CL comes before
    // NO3. SO4 is known to neither side and is left out without an error.
    TBorlexStringList names(QStringList{u"CL"_s, u"SO4"_s, u"NO3"_s});
    TWClass_CompListGroup::LISTCOMPARE_CalculateRecord(*list, *record, *results, names, *fields);
    EXPECT_EQ(TableRowTexts(*results, 1), (QStringList{u"CL"_s, u"NO3"_s}));
    // CL is the first result row but field 1 of the table, and the id carries the field index.
    EXPECT_EQ(results->GetRecord(0)->RecordID, 1);
}

TEST_F(Classification, NamesLookupsAndValidity)
{
    TWClass_CompList* first = AddList(*Group, u"List I"_s, QString(), {{u"NO3"_s, 10, u"mg/l"_s}});
    TWClass_CompList* second = AddList(*Group, u"List II"_s, QString(), {});
    TWClass_CompListGroup* other = Groups->AddGroup(u"Soil"_s);
    AddList(*other, u"Z0"_s, QString(), {});
    // Lists and groups are looked up by their exact spelling, while the checks for duplicates
    // below ignore case. "list i" therefore finds nothing, yet "LIST I" is refused beside "List
    // I".
    EXPECT_EQ(Group->COMPLIST_Get(u"List I"_s), first);
    EXPECT_EQ(Group->COMPLIST_Get(u"list i"_s), nullptr);
    EXPECT_EQ(Groups->GROUP_Get(u"Soil"_s), other);
    EXPECT_EQ(Groups->GROUP_Get(u"SOIL"_s), nullptr);
    TBorlexStringList names(QStringList{u"kept"_s});
    // This call appends, so "kept" stays in front. The two calls after it replace the content of
    // the same string list.
    Group->COMPLIST_GetListNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"kept"_s, u"List I"_s, u"List II"_s}));
    Groups->LISTS_GetAll(names);
    EXPECT_EQ(names.ToQStringList(),
              (QStringList{u"Drinking water: List I"_s, u"Drinking water: List II"_s, u"Soil: Z0"_s}));
    Groups->GROUPS_GetList(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Drinking water"_s, u"Soil"_s}));
    // Each name carries its group as the attached object, so a caller can get from a chosen entry
    // to the group without a second lookup. The cast brings both pointers to the same type for the
    // comparison.
    EXPECT_EQ(names.Objects(1), static_cast<TW_Object*>(other));

    EXPECT_EQ(RefusalOf(*first), 0);
    second->SetListName(u"LIST I"_s);
    EXPECT_EQ(RefusalOf(*second), 5668);
    second->SetListName(QString());
    EXPECT_EQ(RefusalOf(*second), 6936);
    EXPECT_EQ(second->GetUserClassName(), LocalizedString(6954));
    EXPECT_EQ(RefusalOf(*other), 0);
    other->SetGroupName(u"drinking WATER"_s);
    EXPECT_EQ(RefusalOf(*other), 5666);
    other->SetGroupName(QString());
    EXPECT_EQ(RefusalOf(*other), 5667);
    // For a group the user class name is the group name itself, so setting one changes the other.
    other->SetUserClassName(u"Renamed"_s);
    EXPECT_EQ(other->GroupName(), u"Renamed"_s);
}

TEST_F(Classification, GridRowsOfALimit)
{
    TWClass_CompList* list = AddList(*Group, u"I"_s, QString(), {{u"NO3"_s, 12.5, u"mg/l"_s}});
    TWClass_CompListField* field = list->FIELD_Get(u"NO3"_s);
    field->Field()->SetField_Dic(u"DIC"_s);
    auto row = TW_Borlex::CreateRoot<TWClass_Record>();
    // The first four cells are long name, name, limit and unit. They are texts, so 12.5 arrives as
    // "12.5".
    field->CollectionItemToRecord(row.get());
    EXPECT_EQ(row->GetValue(0), u"NO3 long"_s);
    EXPECT_EQ(row->GetValue(1), u"NO3"_s);
    EXPECT_EQ(row->GetValue(2), u"12.5"_s);
    EXPECT_EQ(row->GetValue(3), u"mg/l"_s);
    // Cells 0, 2 and 3 are edited as a user of the grid would do it; cell 1 keeps the name from
    // the original field.
    row->SetValue(0, u"Nitrate"_s);
    row->SetValue(2, u"20"_s);
    row->SetValue(3, u"µg/l"_s);
    auto copy = TW_Borlex::CreateRoot<TWClass_CompListField>();
    copy->CollectionItemFromRecord(row.get());
    EXPECT_EQ(copy->Field()->Field_Long(), u"Nitrate"_s);
    EXPECT_EQ(copy->Field()->Field_Name(), u"NO3"_s);
    // "DIC" is not in the four cells read above and was not set on the copy, so the row carries it
    // along besides them. Without that, writing a grid row back would lose it.
    EXPECT_EQ(copy->Field()->Field_Dic(), u"DIC"_s);
    EXPECT_EQ(copy->Value(), 20.0);
    EXPECT_EQ(copy->Field()->Field_Unit(), u"µg/l"_s);
}

// --- The text exchange ----------------------------------------------------------------------------

class ListText : public ::testing::Test
{
protected:
    // Builds a system description with the data type WAN and three parameters, of which PH has no
    // unit. The description is handed over by move, which leaves the local pointer null, so the
    // data type is then looked up through the system description.
    void SetUp() override
    {
        auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        description->DescriptionType = mesdest_System;
        TWClass_MeasurementDataType* wan =
            AddDataType(*description->DataTypes(), u"WAN"_s, u"Water analysis"_s);
        TWClass_MeasurementParameterGroup* group = AddGroup(*wan, u"ANI"_s);
        AddParameter(*group, u"NO3"_s, 1)->SetField_Unit(u"mg/l"_s);
        AddParameter(*group, u"CL"_s, 2)->SetField_Unit(u"mg/l"_s);
        AddParameter(*group, u"PH"_s, 3);
        SetSystemMeasurementDescription(std::move(description));
        DataType = SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
        Group = DataType->CompareLists()->AddGroup(u"EXAMPLE"_s, u"EX"_s);
    }
    // The description is shared by the whole process, so it is taken away again before the next
    // test runs. DataType and Group point into it and must not be used after this.
    void TearDown() override { SetSystemMeasurementDescription(nullptr); }
    QString FileName() const { return Dir.filePath(u"list.txt"_s); }

    QTemporaryDir Dir;
    TWClass_MeasurementDataType* DataType = nullptr;
    TWClass_CompListGroup* Group = nullptr;
};

TEST_F(ListText, ExportAndImportRestoreTheLimitsOfKnownParameters)
{
    TWClass_CompList* list =
        AddList(*Group, u"Class II"_s, u"II"_s,
                {{u"NO3"_s, 20, u"µg/l"_s}, {u"CL"_s, 100.25, u"mg/l"_s}, {u"SO4"_s, 240, u"mg/l"_s}});
    list->SetStand(u"2023"_s);
    list->FIELD_Get(u"NO3"_s)->Faktoren_Unused()->SetText(u"f1\r\nf2\r\n"_s);
    // Line breaks cannot stand inside a line of the exported text, so they are written as bars:
    // the formula becomes "~a|b~" and the factors "f1|f2|". The import turns them back into line
    // breaks.
    list->FIELD_Get(u"NO3"_s)->SetFormula_Unused(u"a\r\nb"_s);
    // Two decimals are the least that is written, not the most: 20 becomes "20.00", while 0.0005
    // keeps its four places and is not rounded to zero.
    list->FIELD_Get(u"CL"_s)->SetValue(0.0005);
    list->ExportToFile(FileName());
    // The text starts with a byte order mark and the marker line, then group, list name, state and
    // short name, one per line. Each limit follows as name=value[unit];factors;~formula~, and
    // empty parts keep their separators.
    EXPECT_EQ(ReadFileBytes(FileName()),
              u"\uFEFF[COMPLIST]\r\nEXAMPLE\r\nClass II\r\n2023\r\nII\r\nNO3=20.00[µg/l];f1|f2|;~a|b~\r\n"
              u"CL=0.0005[mg/l];;~~\r\nSO4=240.00[mg/l];;~~\r\n"_s.toUtf8());

    TWClass_CompList* imported = Group->CompLists()->AddList(u"New"_s);
    // The header lines overwrite the name, so the list called "New" becomes "Class II".
    imported->ImportFromFile(FileName());
    EXPECT_EQ(imported->ListName(), u"Class II"_s);
    EXPECT_EQ(imported->Stand(), u"2023"_s);
    EXPECT_EQ(imported->Short(), u"II"_s);
    // SO4 is no parameter of the data type: left out.
    ASSERT_EQ(imported->CompListFields()->Count(), 2);
    const TWClass_CompListField* no3 = imported->FIELD_Get(u"NO3"_s);
    EXPECT_EQ(no3->Value(), 20.0);
    EXPECT_EQ(no3->Field()->Field_Unit(), u"µg/l"_s);
    // AddList never set a parameter id, so the 1 can only come from the system's parameter. The
    // import builds the limit from that definition and then puts the file's unit on it, here µg/l
    // in place of mg/l.
    EXPECT_EQ(no3->Field()->Param_ID(), 1u);
    EXPECT_EQ(no3->Faktoren_Unused()->Text(), u"f1\r\nf2\r\n"_s);
    EXPECT_EQ(no3->Formula_Unused(), u"a\r\nb"_s);
    EXPECT_EQ(imported->FIELD_Get(u"CL"_s)->Value(), 0.0005);
    // The system's parameter keeps its own unit.
    EXPECT_EQ(DataType->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->Field_Unit(), u"mg/l"_s);
}

TEST_F(ListText, LinesOfTheText)
{
    WriteFileBytes(FileName(), QByteArray("[COMPLIST]\r\nignored group\r\nL\r\nS\r\nT\r\n"
                                          "NO3=1,5\r\n"        // no unit: the parameter's
                                          "CL=x[mg/l]\r\n"     // no number: skipped
                                          "PH=7[pH units]\r\n" // a unit no table knows is kept
                                          "NO3=2[mg/l]=3[g]\r\n"
                                          "UNKNOWN=4[mg/l]\r\n"
                                          "CL=5[mg/l];x;y|;~f;g~\r\n"));
    // The list hangs in the group of the data type WAN, and this is how the import knows which
    // parameters are allowed.
    TWClass_CompList* list = Group->CompLists()->AddList(u"Old"_s);
    AddList(*Group, u"Other"_s, QString(), {}); // not touched
    list->ImportFromFile(FileName());
    QStringList limits;
    for (qsizetype i = 0; i < list->CompListFields()->Count(); ++i) {
        const TWClass_CompListField* field = list->CompListFields()->ListField(i);
        // Puts each limit into one text: name, value, unit, factors and, after the tilde, the
        // formula. A single comparison then checks content, number and order together.
        limits.append(field->Field()->Field_Name() + u'=' + QString::number(field->Value()) + u'[' +
                      field->Field()->Field_Unit() + u"] "_s + field->Faktoren_Unused()->Text().trimmed() +
                      u" ~"_s + field->Formula_Unused());
    }
    // NO3 appears twice because a repeated parameter is added again and does not replace the
    // earlier limit. In "NO3=2[mg/l]=3[g]" the first value and unit count. For the CL line the
    // factors are "~f", the piece between the last two semicolons, and the formula is "f;g", the
    // text between the tildes.
    EXPECT_EQ(limits, (QStringList{u"NO3=1.5[mg/l]  ~"_s, u"PH=7[pH units]  ~"_s, u"NO3=2[mg/l]  ~"_s,
                                   u"CL=5[mg/l] ~f ~f;g"_s}));
    EXPECT_EQ(list->ListName(), u"L"_s);
    // A record in mg/l against the unknown unit: a unit error.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The PH field gets an empty unit here, while the imported limit is in "pH units", so the two
    // cannot be brought together.
    table->TableStructure()->FieldDefs()->AddField(u"PH"_s, u"N"_s, 0, QString(), QString(), QString(),
                                                   QString(), QString(), u"pH"_s, 0, 1, 2, 20);
    TWClass_Record* record = table->AppendRecord();
    record->SetValue(0, u"8"_s);
    EXPECT_EQ(Group->LISTCOMPARE_ClassificateRecord(*record), u"Unit Error"_s);
}

TEST_F(ListText, AnotherMarkerIsReportedAndChangesNothing)
{
    TWClass_CompList* list = AddList(*Group, u"Kept"_s, u"K"_s, {{u"NO3"_s, 10, u"mg/l"_s}});
    // Two contents that must not be taken as a list: the marker in lower case, as its case counts,
    // and an empty file. The first has a readable limit of 1, so a limit still at 10 afterwards
    // proves that reading stopped at the marker.
    for (const QByteArray& bytes :
         {QByteArray("[complist]\r\nG\r\nL\r\nS\r\nT\r\nNO3=1[mg/l]\r\n"), QByteArray()}) {
        WriteFileBytes(FileName(), bytes);
        // A new recorder for each pass, so the messages of the first file do not mix with those of
        // the second.
        TMessageDialogRecorder messages;
        list->ImportFromFile(FileName());
        // Spaces and line breaks are removed on both sides, so the check does not depend on where
        // the message is wrapped.
        EXPECT_EQ(messages.Texts().join(QString()).remove(u"\r\n"_s).remove(u' '),
                  LocalizedString(7380).remove(u' '));
        ASSERT_EQ(messages.Captions(), QStringList{LocalizedString(6037)});
        EXPECT_EQ(list->ListName(), u"Kept"_s);
        ASSERT_EQ(list->CompListFields()->Count(), 1);
        EXPECT_EQ(list->FIELD_Get(u"NO3"_s)->Value(), 10.0);
    }
    // A missing file raises; a list outside a data type does nothing.
    EXPECT_EQ(ErrorNumberOf([&] { list->ImportFromFile(Dir.filePath(u"missing"_s)); }), 0);
    WriteFileBytes(FileName(), QByteArray("[COMPLIST]\r\nG\r\nL\r\nS\r\nT\r\nNO3=1[mg/l]\r\n"));
    auto loose = TW_Borlex::CreateRoot<TWClass_CompList>();
    // The file itself is good this time, but a loose list has no data type in which NO3 could be
    // looked up, so no limit is added.
    loose->ImportFromFile(FileName());
    EXPECT_EQ(loose->CompListFields()->Count(), 0);
    // Outside a group nothing is written.
    loose->ExportToFile(Dir.filePath(u"loose.txt"_s));
    EXPECT_FALSE(QFile::exists(Dir.filePath(u"loose.txt"_s)));
}

TEST_F(ListText, TheParameterTreeOfTheReports)
{
    AddList(*Group, u"Class I"_s, QString(), {});
    AddList(*Group, u"Class II"_s, QString(), {});
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    SystemMeasurementDescription()->DataTypes()->COMPLISTS_BuildParameters(*tree);
    // The levels are a title, the data type's name, the group and its lists. Each list carries a
    // placeholder made of group name and list name, such as [%LCVALUE:EXAMPLE#Class I]; the
    // group's short name "EX" is not used in it.
    EXPECT_EQ(TreeLines(*tree), (QStringList{LocalizedString(4070), u"  Water analysis"_s, u"    EXAMPLE"_s,
                                             u"      Class I   [%LCVALUE:EXAMPLE#Class I]"_s,
                                             u"      Class II   [%LCVALUE:EXAMPLE#Class II]"_s}));
}

// --- The comparison-list file of older system libraries -------------------------------------------

TEST(CompListFile, TheCurrentFormatLoadsTheOlderOneIsRefusedAndKept)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QString::fromUtf16(TWClass_CompListCollection::FileName));
    {
        // The inner block destroys the saved collection before the file is read, so the checks
        // below rest on the file alone.
        auto file = TW_Borlex::CreateRoot<TWClass_CompListCollection>();
        auto* item = file->AddClassToCollection<TWClass_CompListDatTyp>();
        item->SetDatTyp(u"WAN"_s);
        TWClass_CompListGroup* group = item->Groups()->AddGroup(u"EXAMPLE"_s);
        AddList(*group, u"Class I"_s, QString(), {{u"NO3"_s, 10, u"mg/l"_s}});
        file->SaveBorlexClassToFile(fileName);
    }
    auto loaded = TW_Borlex::CreateRoot<TWClass_CompListCollection>();
    loaded->LoadBorlexClassFromFile(fileName, true);
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->DatTyp(0)->DatTyp(), u"WAN"_s);
    EXPECT_EQ(loaded->DatTyp(0)
                  ->Groups()
                  ->GROUP_Get(u"EXAMPLE"_s)
                  ->COMPLIST_Get(u"Class I"_s)
                  ->FIELD_Get(u"NO3"_s)
                  ->Value(),
              10.0);

    // The same file marked as version 1.0.
    QByteArray bytes = ReadFileBytes(fileName);
    // The version is the last two bytes of the header, major before minor, so the size minus 2 is
    // the position of the major number. The assertion that it is 2 guards the patch: if the header
    // were laid out differently, the test would stop here and not change some other byte.
    const qsizetype versionAt = StreamHeader(u"Borlex20-CompListObj"_s, 2, 2).size() - 2;
    ASSERT_EQ(bytes.at(versionAt), 2);
    bytes[versionAt] = 1;
    bytes[versionAt + 1] = 0;
    WriteFileBytes(fileName, bytes);
    // Read as the older generation's format, which these bytes are not.
    auto older = TW_Borlex::CreateRoot<TWClass_CompListCollection>();
    // The exception is caught by hand because the check needs its list of texts. The ADD_FAILURE
    // inside the block reports the case that nothing is thrown.
    try {
        older->LoadBorlexClassFromFile(fileName, true);
        ADD_FAILURE() << "loaded";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-CompListObj"_s, 1, 0})))
            << e.what();
    }
    // A failed load must leave the collection empty, not half filled, and must not write to the
    // file.
    EXPECT_EQ(older->Count(), 0);
    EXPECT_EQ(ReadFileBytes(fileName), bytes);
}

TEST(CompListFile, StoredFixtures)
{
    // "COMPLIST.SYS" of version 2.2 with the lists of WAN and an empty entry of XYZ.
    const QString fixtures = QStringLiteral(BORLEX_FIXTURES_DIR "/complist/");
    auto current = TW_Borlex::CreateRoot<TWClass_CompListCollection>();
    current->LoadBorlexClassFromFile(fixtures + u"COMPLIST.SYS"_s, true);
    // The entry for XYZ has no lists but still counts, and the order in the file is kept, so WAN
    // is at 0 and XYZ at 1.
    ASSERT_EQ(current->Count(), 2);
    const TWClass_CompListGroup* group = current->DatTyp(0)->Groups()->GROUP_Get(u"Drinking water"_s);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Short(), u"DW"_s);
    TBorlexStringList names;
    group->COMPLIST_GetListNames(names);
    EXPECT_EQ(names.ToQStringList(), (QStringList{u"Class I"_s, u"Class II"_s, u"Class III"_s}));
    EXPECT_EQ(group->COMPLIST_Get(u"Class III"_s)->FIELD_Get(u"NO3"_s)->Value(), 50.0);
    EXPECT_EQ(group->COMPLIST_Get(u"Class III"_s)->FIELD_Get(u"NO3"_s)->Field()->Field_Unit(), u"mg/l"_s);
    EXPECT_EQ(current->DatTyp(1)->DatTyp(), u"XYZ"_s);

    // The same lists marked as version 1.0: read as the older generation's format, which they are
    // not; refused, the file left as it is.
    const QString older = fixtures + u"COMPLIST_1_0.SYS"_s;
    // The bytes are read before the attempt, so the last check can show that refusing the file did
    // not rewrite it.
    const QByteArray bytes = ReadFileBytes(older);
    auto refused = TW_Borlex::CreateRoot<TWClass_CompListCollection>();
    try {
        refused->LoadBorlexClassFromFile(older, true);
        ADD_FAILURE() << "not refused";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(e.Errors().contains(LocalizedStringFmt(9554, {u"Borlex20-CompListObj"_s, 1, 0})))
            << e.what();
        // The texts are ordered: the one naming the file comes last, after the one that tells
        // which identifier and version could not be read.
        EXPECT_EQ(e.Errors().last(), LocalizedStringFmt(1686, {older}));
    }
    EXPECT_EQ(refused->Count(), 0);
    EXPECT_EQ(ReadFileBytes(older), bytes);
}

} // namespace ComparisonListsTest
