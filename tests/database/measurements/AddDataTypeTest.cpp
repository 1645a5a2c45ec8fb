// Adding a data type of the system library to a database: the data types offered, the parameter
// filter, and the creation with its refusals, on every backend.
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"
#include "TW_FakeMeasurementDialogs.h"

#include "database/datatypemanager/TAddDataTypeToDB.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace AddDataTypeTest {

// The table name is given without its BORLEX_ prefix, so "SYS_DATTYPES" reads BORLEX_SYS_DATTYPES.
// The tests pass an empty condition where the whole table must hold no row.
int CountRows(TPJO_Database& database, const QString& table, const QString& condition)
{
    return database.GetRecordCount(u"BORLEX_"_s + table, u"*"_s, condition, wod_nodistinct);
}

// Keeps the order of the rows, so comparing the result with a list checks the order of the offer
// as well as its content.
QStringList Descriptors(const std::vector<TAddDataTypeRow>& rows)
{
    QStringList list;
    for (const TAddDataTypeRow& row : rows)
        list.append(row.Descriptor);
    return list;
}

// Marks the named parameters as chosen and leaves the state of the others alone, so
// BeginParameterChoice has to run first and a second call adds to the choice. A failed ASSERT in
// here leaves this helper but not the calling test.
void Choose(TWClass_MeasurementDataType& dataType, const QStringList& fieldNames)
{
    for (const QString& name : fieldNames) {
        TWClass_FieldDef* field = dataType.MESPARAM_DATTYPE_FindFieldDef(name);
        ASSERT_NE(field, nullptr) << name.toStdString();
        field->StateIndex = 1;
    }
}

using AddingDataTypes = ProjectDatabaseTest;

// The list offers no data type the database has, "G78" only with the option, and follows the
// search in name or short name.
TEST_P(AddingDataTypes, OffersOnlyWhatTheDatabaseLacks)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    // "ABC" is put into the database and, below, into the system description too. It is the one
    // the list must leave out.
    ASSERT_NE(AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s}), nullptr);
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    AddDataType(*system, u"ABC"_s, 0, {u"P1"_s});
    AddDataType(*system, u"G78"_s, 0, {u"G1"_s});
    AddDataType(*system, u"KEP"_s, OptLDM, {u"K1"_s, u"K2"_s});
    TAddDataTypeToDB rules(*database, *system);

    TWClass_BorlexConfigDatabase& config = BorlexConfigDatabase();
    // The configuration is shared by the whole process, so its value is kept and put back below.
    // The checks in between are EXPECTs, which do not leave the test on failure, so the line that
    // restores it is still reached.
    const bool useG78 = config.UseG78;
    config.UseG78 = true;
    EXPECT_EQ(Descriptors(rules.Rows(QString())), (QStringList{u"G78"_s, u"KEP"_s}));
    config.UseG78 = false;
    EXPECT_EQ(Descriptors(rules.Rows(QString())), QStringList{u"KEP"_s});
    config.UseG78 = useG78;
    // The search ignores the leading blank and the case: " kE" finds "KEP".
    EXPECT_EQ(Descriptors(rules.Rows(u" kE"_s)), QStringList{u"KEP"_s});
    // "type G7" can match only through the name, since the short name "G78" does not contain it.
    // The option has its former value again here, so the expected count follows that value.
    EXPECT_EQ(Descriptors(rules.Rows(u"type G7"_s)).size(), useG78 ? 1 : 0);
    const std::vector<TAddDataTypeRow> rows = rules.Rows(u"KEP"_s);
    // An ASSERT, because rows[0] is read next.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Parameters, 2);
    // "KEP" was added with OptLDM, so its own model reads 5213 and the other model on offer reads
    // 5212.
    EXPECT_EQ(rows[0].Model, LocalizedString(5213));
    EXPECT_EQ(TAddDataTypeToDB::OtherModelName(*rows[0].DataType), LocalizedString(5212));
}

// A chosen parameter always shows; else the programme's fields (ignoring case) and the search in
// long or field name decide.
TEST(AddDataTypeFilter, ChosenProgrammeAndSearch)
{
    // No database is opened here: the filter works on field definitions alone, so a plain TEST is
    // enough.
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    TWClass_MeasurementDataType* type = AddDataType(*system, u"WAN"_s, 0, {u"LF"_s, u"PH"_s, u"NO3"_s});
    TWClass_FieldDef* lf = type->MESPARAM_DATTYPE_FindFieldDef(u"LF"_s);
    lf->SetField_Long(u"Conductivity"_s);
    TBorlexStringList programme;
    // Written in lower case on purpose, to match the field "LF". "NO3" is in neither entry, so the
    // programme hides it unless it is chosen.
    programme.Add(u"lf"_s);
    programme.Add(u"PH"_s);
    // State 1 is a chosen parameter and -1 one not chosen. Without WithProgramme a null programme
    // is passed, and then the search alone decides.
    struct TCase
    {
        QString Field;
        int32_t State;
        bool WithProgramme;
        QString Search;
        bool Shown;
    };
    // Third case: "NO3" is outside the programme and "xyz" matches nothing, yet it shows because
    // it is chosen. Seventh case: "PH" is in the programme, but "conduct" is in neither of its
    // names, so it is hidden. "conduct" finds "LF" by its long name "Conductivity", and "  lf "
    // finds it by field name once the blanks are cut off.
    const std::vector<TCase> cases = {
        {u"NO3"_s, -1, false, QString(), true},       {u"NO3"_s, -1, true, QString(), false},
        {u"NO3"_s, 1, true, u"xyz"_s, true},          {u"LF"_s, -1, true, QString(), true},
        {u"LF"_s, -1, true, u"conduct"_s, true},      {u"LF"_s, -1, false, u"  lf "_s, true},
        {u"PH"_s, -1, true, u"conduct"_s, false},     {u"PH"_s, -1, false, u"p"_s, true},
    };
    for (const TCase& c : cases) {
        TWClass_FieldDef* field = type->MESPARAM_DATTYPE_FindFieldDef(c.Field);
        // The cases share the fields, so the state is written in each round and not inherited from
        // an earlier case.
        field->StateIndex = c.State;
        EXPECT_EQ(TAddDataTypeToDB::ParameterShown(*field, c.WithProgramme ? &programme : nullptr, c.Search),
                  c.Shown)
            << c.Field.toStdString() << " " << c.State << " " << c.WithProgramme << " "
            << c.Search.toStdString();
    }
    // The third case left "NO3" chosen. Without this reset the count below would be 2 of 3 and not
    // 1 of 3.
    type->MESPARAM_COMPLEX_SetStateIndexes(-1);
    lf->StateIndex = 1;
    EXPECT_EQ(TAddDataTypeToDB::CountText(*type), LocalizedStringFmt(5217, {TWVariant(1), TWVariant(3)}) + u'.');
}

// A complex with a sub data type: nothing chosen in the sub data type is refused with 5219 naming
// it and writes nothing; with a choice the data type and its sub data type are created with the
// chosen parameters only; a second creation is refused with 7933.
TEST_P(AddingDataTypes, CreatesTheChosenParametersAndRefusesAnEmptyMember)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    // "K3:C" is declared with a suffix, but the field is found, chosen and stored as "K3".
    TWClass_MeasurementDataType* root = AddDataType(*system, u"KEP"_s, 0, {u"K1"_s, u"K2"_s, u"K3:C"_s});
    TWClass_MeasurementDataType* sub = AddSubDataType(*root, u"KES"_s, {u"S1"_s, u"S2"_s});
    TAddDataTypeToDB rules(*database, *system);
    EXPECT_TRUE(rules.NeedsExtension(*root));
    EXPECT_EQ(TAddDataTypeToDB::ExtensionQuestion(*root),
              LocalizedStringFmt(1049, {TWVariant(root->DisplayNameUILocalized())}) + u"\r\n"_s +
                  LocalizedString(1067) + u"\r\n\r\n"_s + LocalizedString(5172));
    ASSERT_TRUE(TAddDataTypeToDB::CanChooseParameters(*root));
    TAddDataTypeToDB::BeginParameterChoice(*root);
    // The choice starts with nothing chosen in the whole complex: three parameters of "KEP" and
    // two of "KES" make 5.
    EXPECT_EQ(root->MESPARAM_COMPLEX_CountStateIndexes(-1), 5);
    // "K2" stays unchosen and must be missing from the stored data type. Nothing is chosen in
    // "KES" yet, which the first Create has to refuse.
    Choose(*root, {u"K1"_s, u"K3"_s});

    QString message;
    EXPECT_EQ(rules.Create(*root, false, {}, message), TAddDataTypeResult::NoParameters);
    EXPECT_EQ(message, LocalizedStringFmt(5219, {TWVariant(u'\'' + sub->DisplayNameUILocalized() + u'\'')}) +
                           u"\r\n"_s + LocalizedString(5220));
    // Both the definition rows and the table are checked, since either one left behind would be a
    // half-created data type.
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, QString()), 0);
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_KEPTAB01"_s));

    // The choice made in the root outlives the refused call, so just the missing one in the sub
    // data type is added.
    Choose(*sub, {u"S2"_s});
    ASSERT_EQ(rules.Create(*root, false, {}, message), TAddDataTypeResult::Created);
    EXPECT_EQ(message, LocalizedStringFmt(5218, {TWVariant(u'\'' + root->DisplayNameUILocalized() + u'\'')}));
    // The sub data type has a definition row of its own beside that of its root.
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, u"DAT_TYPE = 'KEP' OR DAT_TYPE = 'KES'"_s), 2);
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_KEPTAB01"_s));
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_KESTAB01"_s));
    ASSERT_NE(DatabaseDataType(*database, u"KEP"_s), nullptr);
    // The list shows that "K2" was left out and that the chosen parameters keep their order.
    EXPECT_EQ(ParameterNames(*DatabaseDataType(*database, u"KEP"_s)), (QStringList{u"K1"_s, u"K3"_s}));
    const TWClass_MeasurementDataType* storedSub =
        database->MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"KES"_s);
    ASSERT_NE(storedSub, nullptr);
    EXPECT_EQ(ParameterNames(*storedSub), QStringList{u"S2"_s});
    // The system data type keeps all its parameters.
    EXPECT_EQ(root->MESPARAM_COMPLEX_Count(), 5);
    EXPECT_FALSE(rules.NeedsExtension(*root));
    // The same rules object sees the creation. "KES" is not offered either, though it belongs to
    // the system description as a sub data type.
    EXPECT_TRUE(rules.Rows(QString()).empty());

    EXPECT_EQ(rules.Create(*root, false, {}, message), TAddDataTypeResult::AlreadyInDatabase);
    EXPECT_EQ(message, LocalizedStringFmt(7933, {TWVariant(root->DisplayNameUILocalized())}));
    // Still one row: the refused second creation added no duplicate.
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, u"DAT_TYPE = 'KEP'"_s), 1);
}

// A reserved field name asks first (5222 to 5225); declined, nothing is written. The other model
// is taken when chosen.
TEST_P(AddingDataTypes, AsksForReservedNamesAndTakesTheOtherModel)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    TWClass_MeasurementDataType* type = AddDataType(*system, u"ORD"_s, 0, {u"ORDER"_s, u"P1"_s});
    TAddDataTypeToDB rules(*database, *system);
    TAddDataTypeToDB::BeginParameterChoice(*type);
    Choose(*type, {u"ORDER"_s, u"P1"_s});
    QStringList questions;
    QString message;
    // Notes the question and answers no, so the tests can check both the wording and that it was
    // asked.
    const auto decline = [&](const QString& question) {
        questions.append(question);
        return false;
    };
    EXPECT_EQ(rules.Create(*type, false, decline, message), TAddDataTypeResult::ReservedNamesDeclined);
    ASSERT_EQ(questions.size(), 1);
    // The start of text 5222 is compared and the field name looked for separately, so the check
    // does not depend on where the name is set into the text.
    EXPECT_TRUE(questions[0].startsWith(LocalizedString(5222).left(40))) << questions[0].toStdString();
    EXPECT_TRUE(questions[0].contains(u"ORDER"_s));
    EXPECT_TRUE(questions[0].endsWith(LocalizedString(5223) + u"\r\n\r\n"_s + LocalizedString(5224) +
                                      u"\r\n\r\n"_s + LocalizedString(5225)));
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, QString()), 0);

    // In the large model the names are values, not columns: nothing is asked.
    questions.clear();
    // The declining answer is passed again: had a question come up, it would be in the list and
    // the creation would have been refused.
    ASSERT_EQ(rules.Create(*type, true, decline, message), TAddDataTypeResult::Created);
    EXPECT_TRUE(questions.isEmpty());
    ASSERT_NE(DatabaseDataType(*database, u"ORD"_s), nullptr);
    // The chosen model goes into the database's data type alone. The system data type keeps the
    // small model.
    EXPECT_TRUE(DatabaseDataType(*database, u"ORD"_s)->Option_LDM());
    EXPECT_TRUE(type->Option_SDM());
}

// A data type too wide for a table of the small model asks 7982: declined, no table and no
// definition row stay; accepted, it is created in the large model.
TEST_P(AddingDataTypes, ATooWideDataTypeAsksForTheLargeModel)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    std::unique_ptr<TWClass_MeasurementDescription> system = NewDescription();
    QStringList names;
    // Names run from "P0001" to "P2100", padded to four digits. The number has to stay above what
    // one table can take as columns, or the question would not come up.
    for (int i = 1; i <= 2100; ++i)
        names.append(u"P%1"_s.arg(i, 4, 10, QChar(u'0')));
    TWClass_MeasurementDataType* type = AddDataType(*system, u"WID"_s, 0, names);
    TAddDataTypeToDB rules(*database, *system);
    TAddDataTypeToDB::BeginParameterChoice(*type);
    // Chooses all parameters at once, in place of 2100 lookups by name.
    type->MESPARAM_COMPLEX_SetStateIndexes(1);

    TW_FakeMeasurementDialogs dialogs;
    // Declared after the dialogs, so it is destroyed before them.
    const TW_FakeMeasurementDialogs::TScope scope(dialogs);
    dialogs.Proceed = false;
    QString message;
    // The question callback is empty: 7982 comes through the measurement dialogs and not through
    // the callback for reserved names.
    EXPECT_EQ(rules.Create(*type, false, {}, message), TAddDataTypeResult::NotCreated);
    ASSERT_EQ(dialogs.Questions.size(), 1u);
    EXPECT_EQ(dialogs.Questions[0].Mode, 7982);
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_WIDTAB01"_s));
    // The table of the large model must be missing as well: declining does not switch the model.
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_WIDVAL01"_s));
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, QString()), 0);
    EXPECT_EQ(DatabaseDataType(*database, u"WID"_s), nullptr);

    dialogs.Proceed = true;
    // The small model is still the one passed. The accepted question alone leads to the large one,
    // which shows in the VAL01 table in place of TAB01.
    ASSERT_EQ(rules.Create(*type, false, {}, message), TAddDataTypeResult::Created);
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_WIDVAL01"_s));
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_WIDTAB01"_s));
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, u"DAT_TYPE = 'WID'"_s), 1);
    ASSERT_NE(DatabaseDataType(*database, u"WID"_s), nullptr);
    EXPECT_TRUE(DatabaseDataType(*database, u"WID"_s)->Option_LDM());
}

// The TEST_P cases above run through this instantiation. AddDataTypeFilter is a plain TEST and
// does not depend on it.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(AddingDataTypes);

} // namespace AddDataTypeTest
