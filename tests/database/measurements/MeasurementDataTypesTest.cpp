/*
 * Tests how measurement data types are added, extended, converted between their two table models
 * and deleted in a project database. A test builds a description in memory, hands it to the
 * database and then compares three places that have to agree: the tables, the rows of the system
 * tables and the data type the database holds in memory. Failing and cancelled operations are
 * provoked on purpose, and the state before them must come back. WriteSamples and StoredSamples
 * supply the samples and their text form, so that contents can be compared before and after a
 * conversion.
 */
#include "BorlexTestSupport.h"
#include "MeasurementDatabaseTestSupport.h"
#include "MessageDialogRecorder.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MeasurementDatabaseTestSupport;

namespace MeasurementDataTypesTest {

// The measurement tables of the data types (the table set's own, upper case).
QStringList MeasurementTablesOf(TPJO_Database& database, const QStringList& descriptors)
{
    QStringList names;
    database.GetTableNames(names, false);
    QStringList found;
    for (const QString& name : names) {
        // Compares by prefix, so a table is found whatever its suffix (TAB01, VAL01). A descriptor
        // that begins with another one in the list would have its tables listed twice; the
        // descriptors used here do not overlap.
        for (const QString& descriptor : descriptors) {
            // Backends report names in different case, PostgreSQL for example folds unquoted names
            // to lower case, hence the upper case on this side.
            if (name.toUpper().startsWith(u"BORLEX_MES_"_s + descriptor))
                found.append(name.toUpper());
        }
    }
    return found;
}

int CountRows(TPJO_Database& database, const QString& table, const QString& condition)
{
    // Adds the prefix, so callers pass names such as SYS_DATTYPES. An empty condition counts the
    // whole table.
    return database.GetRecordCount(u"BORLEX_"_s + table, u"*"_s, condition, wod_nodistinct);
}

// A message text without the line breaks the dialog wraps it with.
QString Unwrapped(const QString& text)
{
    return QString(text).replace(u"\r\n"_s, u" "_s).simplified();
}

using MeasurementDataTypes = ProjectDatabaseTest;

TEST_P(MeasurementDataTypes, AComplexWhoseThirdMemberFailsLeavesNothing)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    auto description = NewDescription();
    // Root and sub data types form one complex that is added in a single call. The failure is
    // placed in the last member, so that two members are already under way and have to be undone.
    TWClass_MeasurementDataType* root = AddDataType(*description, u"CHE"_s, OptLDM, {u"PH"_s});
    AddSubDataType(*root, u"CHS"_s, {u"NA"_s});
    AddSubDataType(*root, u"CHT"_s, {u"K"_s});
    // A table of the third member's name is in the way.
    database->ExecuteSQL(u"CREATE TABLE BORLEX_MES_CHTVAL01 (X INTEGER)"_s);
    // The exception alone proves little; the checks below look for what the first two members may
    // have left in tables, system rows and memory.
    EXPECT_THROW(database->MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr, {}), EBorlexError);

    EXPECT_EQ(MeasurementTablesOf(*database, {u"CHE"_s, u"CHS"_s, u"CHT"_s}), QStringList());
    for (const char16_t* table : {u"SYS_DATTYPES", u"SYS_INVTABS", u"SYS_STFGRP"})
        EXPECT_EQ(CountRows(*database, QString::fromUtf16(table), QString()), 0)
            << QString::fromUtf16(table).toStdString();
    EXPECT_EQ(CountRows(*database, u"SYS_MESSTRS"_s, QString()), 0);
    EXPECT_EQ(CountRows(*database, u"SYS_DATRELAT"_s, QString()), 0);
    // The description in memory has to be undone as well, otherwise the database would offer data
    // types that have no tables.
    for (const QString& descriptor : {u"CHE"_s, u"CHS"_s, u"CHT"_s})
        EXPECT_EQ(DatabaseDataType(*database, descriptor), nullptr) << descriptor.toStdString();

    // The undoing took the obstacle with the third member's tables: the same complex now goes in
    // whole.
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*root, {}, nullptr, {}));
    // Three members with three tables each. The same root object is used again, so the failed
    // attempt must have left the source description usable.
    EXPECT_EQ(MeasurementTablesOf(*database, {u"CHE"_s, u"CHS"_s, u"CHT"_s}).size(), 9);
    EXPECT_EQ(CountRows(*database, u"SYS_DATRELAT"_s, QString()), 4);
    ASSERT_NE(DatabaseDataType(*database, u"CHT"_s), nullptr);
    EXPECT_TRUE(DatabaseDataType(*database, u"CHT"_s)->INFO_IsSubDatType());
}

TEST_P(MeasurementDataTypes, AFailedExtensionOfTheSmallModelDropsTheColumnsItAdded)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    auto description = NewDescription();
    // Options 0 choose the small model, which keeps the parameters as columns of one table, here
    // BORLEX_MES_ABCTAB01.
    AddDataType(*description, u"ABC"_s, 0, {u"P1"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s),
                                                        {}, nullptr, {}));
    // A second description with the same descriptor serves as the target: P1 exists already, P2
    // and P3 are the parameters to be added.
    auto wider = NewDescription();
    TWClass_MeasurementDataType* source = AddDataType(*wider, u"ABC"_s, 0, {u"P1"_s, u"P2"_s, u"P3"_s});
    // The third column is there already: adding it fails after P2 went in.
    database->ExecuteSQL(u"ALTER TABLE BORLEX_MES_ABCTAB01 ADD P3 INTEGER"_s);
    // Caught by hand instead of with EXPECT_THROW, because the text and the help id of the error
    // are checked too.
    try {
        database->MEASUREMENTS_ExtendDataType(*source, nullptr);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        const QString line = e.Errors().last();
        // The line is put together from three texts: the beginning names data type and database,
        // and the end is a fixed sentence.
        EXPECT_TRUE(line.startsWith(
            LocalizedStringFmt(5165, {DatabaseDataType(*database, u"ABC"_s)->DisplayNameUILocalized(),
                                      database->DatabaseName()})))
            << line.toStdString();
        EXPECT_TRUE(line.contains(LocalizedString(5166)));
        EXPECT_TRUE(line.endsWith(LocalizedString(5167)));
        EXPECT_EQ(e.ErrorHelpClassID(), 5918);
    }
    const QStringList columns = TestTableColumns(*database, u"BORLEX_MES_ABCTAB01"_s);
    // P2 was added by the failed run and is dropped again. P3 was there before, so the undoing
    // must not touch it.
    EXPECT_FALSE(columns.contains(u"P2"_s)) << columns.join(u","_s).toStdString();
    EXPECT_TRUE(columns.contains(u"P3"_s));
    // The data type in memory keeps its single field, in step with the restored definitions.
    EXPECT_EQ(DatabaseDataType(*database, u"ABC"_s)->INFO_FieldCount(), 1);

    // A successful extension: the column, the definitions and the data type in memory.
    database->ExecuteSQL(u"ALTER TABLE BORLEX_MES_ABCTAB01 DROP COLUMN P3"_s);
    // With the obstacle gone the same source goes in, which also shows that the failed run left
    // nothing of P2 behind.
    database->MEASUREMENTS_ExtendDataType(*source, nullptr);
    EXPECT_TRUE(TestTableColumns(*database, u"BORLEX_MES_ABCTAB01"_s).contains(u"P3"_s));
    EXPECT_EQ(DatabaseDataType(*database, u"ABC"_s)->INFO_FieldCount(), 3);
    // One row per parameter: P1 from the first add, P2 and P3 from the extension.
    EXPECT_EQ(CountRows(*database, u"SYS_MESSTRS"_s, u"TAB_DESC LIKE 'ABC%'"_s), 3);
}

// Samples of three INVIDs with values, extensions and an empty value, written for the tests
// of the model conversion.
void WriteSamples(TPJO_Database& database, const TWClass_MeasurementDataType& dataType)
{
    auto table = NewSampleTable(dataType);
    // The apostrophe checks that texts survive being written to and read from the database. The
    // samples leave different parameters empty, so that missing values are part of the comparison
    // too.
    AddSample(*table, u"ABC1230001GWM001"_s, u"S1"_s, u"01.02.2020"_s,
              {{u"P1"_s, u"1.5"_s}, {u"T1"_s, u"it's"_s}});
    AddSample(*table, u"ABC1230001GWM002"_s, u"S2"_s, u"02.02.2020"_s, {{u"P1"_s, u"2.25"_s}});
    TWClass_Record* third = AddSample(*table, u"ABC1230002GWM001"_s, u"S3"_s, u"03.02.2020"_s,
                                      {{u"P1"_s, u"-3"_s}, {u"D1"_s, u"04.05.2021"_s}});
    // Attaches a comment to the value itself, an extension that a conversion has to carry along
    // with the number.
    third->GetValueExtWrite(table->TableStructure()->FieldDefs()->FindFieldIndex(u"P1"_s))
        ->SetMesComment(u"low"_s);
    // A failed ASSERT leaves just this helper, not the calling test; the callers notice missing
    // samples when they read them back.
    ASSERT_TRUE(database.MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 3782));
}

QStringList StoredSamples(TPJO_Database& database, const TWClass_MeasurementDataType& dataType)
{
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // The joker covers the 16 characters of an INVID and thus selects the samples of every INVID.
    // The option is needed to get the value extensions, without which the comments would be
    // missing.
    EXPECT_TRUE(database.MEASUREMENTS_LoadDataType(database.WDO_SingleJoker(16), dataType, nullptr, 6573,
                                                   mlopt_LoadExtMesVal, *table));
    QStringList texts = SampleTexts(*table, {u"P1"_s, u"T1"_s, u"D1"_s});
    const qsizetype p1 = table->TableStructure()->FieldDefs()->FindFieldIndex(u"P1"_s);
    // SampleTexts gives one text per record in table order, so the index i fits both. The comment
    // of P1 becomes the last part.
    for (int32_t i = 0; i < table->RecordCount(); ++i)
        texts[i] += u'|' + table->GetRecord(i)->GetValueExtComment(p1);
    return texts;
}

TEST_P(MeasurementDataTypes, ConvertingTheModelKeepsEveryValueAndSampleNumber)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added =
        AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s, u"T1:C"_s, u"D1:D"_s});
    ASSERT_NE(added, nullptr);
    TWClass_MeasurementDataType& dataType = *added;
    WriteSamples(*database, dataType);
    const QStringList before = StoredSamples(*database, dataType);
    ASSERT_EQ(before.size(), 3);
    // The parts are INVID, sample number, name, P1, T1, D1 and comment. The two bars in a row are
    // the empty T1, which must not turn into a zero or a blank on the way.
    EXPECT_EQ(before[2], u"ABC1230002GWM001|3|S3|-3||04.05.2021|low"_s);

    ASSERT_TRUE(database->MEASUREMENTS_ConvertDataModel(dataType, mdmc_toLDM));
    EXPECT_TRUE(dataType.Option_LDM());
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_ABCTAB01"_s));
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_ABCVAL01"_s));
    // The texts contain the sample numbers, so samples that were written again under new numbers
    // would fail here.
    EXPECT_EQ(StoredSamples(*database, dataType), before);

    // Going back from the converted state shows that the first conversion lost nothing the small
    // model needs.
    ASSERT_TRUE(database->MEASUREMENTS_ConvertDataModel(dataType, mdmc_toSDM));
    EXPECT_TRUE(dataType.Option_SDM());
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_ABCVAL01"_s));
    EXPECT_EQ(StoredSamples(*database, dataType), before);
    // The stored option word follows.
    BORLEX_OPEN_TEST_DATABASE_AS(again, TPJO_Database, GetParam(), FDir.path());
    // A second database object on the same directory reads the options from the stored rows. The
    // first object would merely repeat what it holds in memory.
    again->TABLES_CheckSystemTables(false);
    again->MEASUREMENTS_LoadSystemData();
    EXPECT_TRUE(DatabaseDataType(*again, u"ABC"_s)->Option_SDM());
}

TEST_P(MeasurementDataTypes, ACancelledConversionKeepsTheOldModel)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    TWClass_MeasurementDataType* added =
        AddDatabaseDataType(*database, u"ABC"_s, 0, {u"P1"_s, u"T1:C"_s, u"D1:D"_s});
    ASSERT_NE(added, nullptr);
    TWClass_MeasurementDataType& dataType = *added;
    WriteSamples(*database, dataType);
    const QStringList before = StoredSamples(*database, dataType);
    // Collects the message texts and captions, so that the test can compare them afterwards.
    TMessageDialogRecorder messages;
    // The hook reports an abort at the first question. Setting it returns the previous hook, which
    // is needed to restore it.
    const TUserAbortRequestedHook oldAbort = SetUserAbortRequestedHook([] { return true; });
    const bool converted = database->MEASUREMENTS_ConvertDataModel(dataType, mdmc_toLDM);
    // Restored before the first check, since StoredSamples below and later tests must not run with
    // an abort request in force.
    SetUserAbortRequestedHook(oldAbort);
    EXPECT_FALSE(converted);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Unwrapped(messages.Texts().first()), Unwrapped(LocalizedString(5159)));
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(3782)});
    // Options, tables and contents are checked separately: a conversion cancelled halfway could
    // leave the old option next to a half-filled new table.
    EXPECT_TRUE(dataType.Option_SDM());
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_ABCVAL01"_s));
    EXPECT_EQ(StoredSamples(*database, dataType), before);
}

TEST_P(MeasurementDataTypes, AModelTooWideForTheSmallModelIsRefused)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    QStringList parameters;
    // The small model would need a column for each of the 2,100 parameters, more than SQLite's
    // default limit of 2,000 and PostgreSQL's limit of 1,600.
    for (int i = 1; i <= 2100; ++i)
        parameters.append(u"P"_s + QString::number(i));
    auto description = NewDescription();
    AddDataType(*description, u"WID"_s, OptLDM, parameters);
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"WID"_s),
                                                        {}, nullptr, {}));
    TWClass_MeasurementDataType& dataType = *DatabaseDataType(*database, u"WID"_s);
    TMessageDialogRecorder messages;
    // The refusal is an answer of false with one message, not an exception.
    EXPECT_FALSE(database->MEASUREMENTS_ConvertDataModel(dataType, mdmc_toSDM));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Unwrapped(messages.Texts().first()),
              Unwrapped(LocalizedStringFmt(7985, {dataType.DisplayNameUILocalized()})));
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(6255)});
    EXPECT_TRUE(dataType.Option_LDM());
    // The old table is still there and the new one was not begun, so the refusal came without a
    // trace in the database.
    EXPECT_TRUE(TestTableExists(*database, u"BORLEX_MES_WIDVAL01"_s));
    EXPECT_FALSE(TestTableExists(*database, u"BORLEX_MES_WIDTAB01"_s));
}

TEST_P(MeasurementDataTypes, RemovingADataTypeTakesItsTablesRowsAndSamples)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    PrepareDatabase(*database);
    auto description = NewDescription();
    AddDataType(*description, u"ABC"_s, 0, {u"P1"_s, u"T1:C"_s, u"D1:D"_s});
    // The second data type shows that the deletion is limited to its target.
    AddDataType(*description, u"KEP"_s, OptLDM, {u"P1"_s});
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"ABC"_s),
                                                        {}, nullptr, {}));
    ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*description->DATATYPE_ROOT_FindDataType(u"KEP"_s),
                                                        {}, nullptr, {}));
    // Samples are written for ABC alone, so an empty MES_MESREG afterwards means that its
    // registrations went with it.
    WriteSamples(*database, *DatabaseDataType(*database, u"ABC"_s));
    database->MEASUREMENTS_DeleteDataType(*DatabaseDataType(*database, u"ABC"_s));
    EXPECT_EQ(MeasurementTablesOf(*database, {u"ABC"_s}), QStringList());
    EXPECT_EQ(CountRows(*database, u"MES_MESREG"_s, QString()), 0);
    // The one remaining row belongs to KEP; a count of 0 would mean that the deletion reached too
    // far.
    EXPECT_EQ(CountRows(*database, u"SYS_DATTYPES"_s, QString()), 1);
    EXPECT_EQ(CountRows(*database, u"SYS_INVTABS"_s, QString()), 1);
    // Looked up anew, because a pointer taken before the deletion must not be used any more.
    EXPECT_EQ(DatabaseDataType(*database, u"ABC"_s), nullptr);
    EXPECT_NE(DatabaseDataType(*database, u"KEP"_s), nullptr);
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(MeasurementDataTypes);

} // namespace MeasurementDataTypesTest
