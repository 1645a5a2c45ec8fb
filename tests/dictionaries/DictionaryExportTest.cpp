/*
 * Exports small dictionaries built in memory to a database and reads the resulting tables back. An
 * export first writes a code table named after the descriptor, then a sign table with the same
 * name plus D, so EXPA goes with EXPAD. Several tests depend on that order: a cancel or failure
 * between the two leaves new code rows beside old sign rows. The helpers at the top turn table
 * contents into lists that compare with one line, and the parameterised tests run on the backend
 * given by the test parameter. The last test writes a database file of its own instead.
 */
#include "DatabaseTestServers.h"
#include "DictionaryTestSupport.h"

#include "dictionaries/TW_DictionaryCommands.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodeDef.h"
#include "dictionaries/model/TW_DictionaryCodeDefs.h"
#include "dictionaries/model/TW_DictionaryCodeGrammar.h"
#include "dictionaries/model/TW_DictionaryCodeGraphic.h"
#include "dictionaries/model/TW_DictionaryCodeSign.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryExport.h"
#include "dictionaries/model/TW_DictionaryParam.h"
#include "dictionaries/model/TW_DictionaryParamDef.h"
#include "dictionaries/model/TW_DictionaryParamDefs.h"
#include "dictionaries/model/TW_DictionaryParams.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DictionaryExportTest {

using DictionaryTestSupport::ErrorOf;
using DictionaryTestSupport::MakeDictionary;

// Reads the structure back from the database itself. Names are put in upper case so that the
// expected lists hold whatever case the backend reports, and they keep the order of the field
// definitions, which the tests compare as well.
QStringList ColumnNames(TWDOBASDatabase& database, const QString& table)
{
    auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
    database.CreateTabStructureFromTable(table, *structure);
    QStringList names;
    for (qsizetype i = 0; i < structure->FieldDefs()->Count(); ++i)
        names.append(structure->FieldDefs()->GetFieldName(i).toUpper());
    return names;
}

QStringList Column(TWDOBASDatabase& database, const QString& table, const QString& field)
{
    QStringList values;
    database.ReadFieldValues(table, field, QString(), false, &values, true, true);
    return values;
}

// The code goes into the condition as it stands, so it must not contain an apostrophe. QString
// compares null and empty as equal, so an expected QString() does not tell a NULL field from an
// empty text.
QString Value(TWDOBASDatabase& database, const QString& table, const QString& field, const QString& code)
{
    QString value;
    database.GetFieldValue(table, field, u"SIGNCODE = '"_s + code + u'\'', value);
    return value;
}

// Gives the sign columns of one language in table order, for language 1 from L1_OPT1 to L1_FORMEL.
// These nine and SIGNCODE make the ten columns of a dictionary with one language.
QStringList SignFields(int language)
{
    QStringList names;
    for (const char16_t* suffix :
         {u"_OPT1", u"_OPT2", u"_OPT3", u"_REPL", u"_SNO", u"_FCOL", u"_BCOL", u"_PROZ", u"_FORMEL"})
        names.append(u"L"_s + QString::number(language) + QString::fromUtf16(suffix));
    return names;
}

// Restores the cancel request the test set.
struct TCancelAfterFirstStep
{
    TCancelAfterFirstStep()
    {
        // Both hooks capture this, so the object has to stay at its address until the destructor
        // has put the former hooks back. The first reported step is recorded and raises the flag;
        // the second hook hands that flag to whoever asks for an abort.
        FOldStep = SetProgressStepHook([this](const QString& text) {
            Steps.append(text);
            Cancelled = true;
        });
        FOldAbort = SetUserAbortRequestedHook([this] { return Cancelled; });
    }
    // Runs also when a failed ASSERT leaves the test early, so later tests do not inherit the
    // cancel request.
    ~TCancelAfterFirstStep()
    {
        SetProgressStepHook(FOldStep);
        SetUserAbortRequestedHook(FOldAbort);
    }
    QStringList Steps;
    bool Cancelled = false;

private:
    TProgressStepHook FOldStep;
    TUserAbortRequestedHook FOldAbort;
};

// GoogleTest builds a new fixture for each test and parameter, so each run gets its own temporary
// folder.
class DictionaryExport : public ::testing::TestWithParam<TTestBackend>
{
protected:
    QTemporaryDir FDir;
};

TEST_P(DictionaryExport, OneLanguageGivesCodeTableAndTenSignColumns)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    // Tables of an earlier run are dropped first; otherwise the columns and rows checked below
    // could stem from them and not from this export.
    DropTestTable(*database, u"EXPA"_s);
    DropTestTable(*database, u"EXPAD"_s);
    auto dictionary = MakeDictionary(u"EXPA"_s, {{u"S"_s, u"Sand"_s}, {u"G"_s, u"Kies"_s}});
    TWClass_DictionaryCode* sand = dictionary->Codes()->SEARCH_SearchCode(u"S"_s, false);
    sand->SetDefaultNormText(u"Sa"_s);
    TWClass_DictionaryCodeSign* sign = sand->DefaultCodeDef()->Sign();
    // The values set from here on are all different, so that a value landing in the wrong column
    // shows up in the checks below.
    sign->SetSign1(12);
    sign->SetSign2(3);
    sign->SetSignColor(255);
    sign->SetIntensity(7);
    sand->DefaultCodeDef()->Graphic()->SetSymbolNumber(4);
    sand->DefaultCodeDef()->Graphic()->SetLineStyle(2);
    sand->SetCodeBaseOption(dcbo_SyntaxOptionMeasurementPoint, true);
    sand->SetCodeGroupOptions(9);
    auto* param = dictionary->Params()->AddClassToCollection<TWClass_DictionaryParam>();
    param->SetParamName(u"$TRMINUS"_s);
    param->ParamDefs()->LanguageParamDefNeeded(1)->SetNorm(u"bis "_s);

    TWClass_DictionaryExport exporter;
    ASSERT_TRUE(exporter.ExportDictionaryToDatabase(*dictionary, *database));

    EXPECT_EQ(ColumnNames(*database, u"EXPA"_s),
              (QStringList{u"CODE_INP"_s, u"CODE_DB"_s, u"CODE_OPT"_s, u"CODE_L1"_s}));
    // Parameters are exported as rows among the codes. The dollar sign comes before the letters in
    // character order, so $TRMINUS stands ahead of G and S.
    EXPECT_EQ(Column(*database, u"EXPA"_s, u"CODE_INP"_s), (QStringList{u"$TRMINUS"_s, u"G"_s, u"S"_s}));
    EXPECT_EQ(ColumnNames(*database, u"EXPAD"_s), QStringList{u"SIGNCODE"_s} + SignFields(1));
    // Two sign numbers share one field: the first fills the low 16 bits and the second starts at
    // bit 16, so 12 and 3 give 12 + 196608 = 196620.
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_SNO"_s, u"S"_s), QString::number(12 + 3 * 65536));
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_FCOL"_s, u"S"_s), u"255"_s);
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_REPL"_s, u"S"_s), u"Sa"_s);
    // Intensity 7 and the measurement-point option (bit 8) of the class language.
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_OPT1"_s, u"S"_s), QString::number(7 | (1 << 8)));
    // Line style 2 is shifted by 8 bits and symbol number 4 by 24, which gives 512 + 67108864 =
    // 67109376.
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_OPT2"_s, u"S"_s), QString::number((2 << 8) | (4 << 24)));
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_OPT3"_s, u"S"_s), u"9"_s);
    // A trailing blank keeps its apostrophe.
    EXPECT_EQ(Value(*database, u"EXPAD"_s, u"L1_REPL"_s, u"$TRMINUS"_s), u"bis '"_s);

    // A second export replaces the rows.
    dictionary->Codes()->CODE_DeleteCode(u"G"_s);
    ASSERT_TRUE(exporter.ExportDictionaryToDatabase(*dictionary, *database));
    // G would still be listed here if the second export merely added its rows to those of the
    // first.
    EXPECT_EQ(Column(*database, u"EXPAD"_s, u"SIGNCODE"_s), (QStringList{u"$TRMINUS"_s, u"S"_s}));
}

TEST_P(DictionaryExport, FurtherLanguageFollowsTheClassLanguageAndStaysEmptyWithoutDefinition)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, u"EXPB"_s);
    DropTestTable(*database, u"EXPBD"_s);
    auto dictionary = TW_Borlex::CreateRoot<TWClass_Dictionary>();
    dictionary->Description()->SetDescriptor(u"EXPB"_s);
    dictionary->Description()->SetDisplayName(u"Five"_s);
    dictionary->Description()->SetClassLanguage(5);
    TWClass_DictionaryCode* a = dictionary->Codes()->AddCode(u"A"_s);
    a->SetDefaultLong(u"a five"_s);
    a->CodeDefs()->LanguageCodeDefNeeded(1)->SetLong(u"a one"_s);
    // FindCodeDef returns null for a language without a definition, so it works here because
    // LanguageCodeDefNeeded(1) has just created one.
    a->CodeDefs()->FindCodeDef(1)->Sign()->SetSign1(21);
    a->CodeDefs()->FindCodeDef(1)->SetNorm(u"A1"_s);
    a->SetCodeGroupOptions(5);
    // B gets a text in class language 5 and no definition for language 1, which is the case the
    // last two checks need.
    dictionary->Codes()->AddCode(u"B"_s)->SetDefaultLong(u"b five"_s);
    dictionary->Codes()->PrepareRuntimes();

    TWClass_DictionaryExport exporter;
    ASSERT_TRUE(exporter.ExportDictionaryToDatabase(*dictionary, *database));

    // The class language comes first although its number is higher: the L5 columns stand before
    // the L1 columns.
    EXPECT_EQ(ColumnNames(*database, u"EXPBD"_s), QStringList{u"SIGNCODE"_s} + SignFields(5) + SignFields(1));
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L1_SNO"_s, u"A"_s), u"21"_s);
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L1_REPL"_s, u"A"_s), u"A1"_s);
    // Code-group options only for the class language.
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L5_OPT3"_s, u"A"_s), u"5"_s);
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L1_OPT3"_s, u"A"_s), u"0"_s);
    // An existing definition without a sign exports 0, while a missing definition leaves the field
    // empty. B shows both, in L5_SNO and L1_SNO.
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L5_SNO"_s, u"B"_s), u"0"_s);
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L1_SNO"_s, u"B"_s), QString());
    EXPECT_EQ(Value(*database, u"EXPBD"_s, u"L1_REPL"_s, u"B"_s), QString());
}

TEST_P(DictionaryExport, CancelAfterTheCodeTableLeavesTheSignTableAlone)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, u"EXPC"_s);
    DropTestTable(*database, u"EXPCD"_s);
    auto dictionary = MakeDictionary(u"EXPC"_s, {{u"S"_s, u"Sand"_s}});
    TWClass_DictionaryExport exporter;
    ASSERT_TRUE(exporter.ExportDictionaryToDatabase(*dictionary, *database));
    dictionary->Codes()->AddCode(u"T"_s)->SetDefaultLong(u"Ton"_s);
    dictionary->Codes()->PrepareRuntimes();

    // Installed after the first export, which has to run to its end. From here on the first
    // progress step requests the cancel.
    TCancelAfterFirstStep cancel;
    EXPECT_FALSE(exporter.ExportDictionaryToDatabase(*dictionary, *database));
    // The flag is raised while the code table is announced, yet that table is still finished. A
    // second entry would mean that the export had gone on to the sign table.
    EXPECT_EQ(cancel.Steps, QStringList{u"EXPC list"_s});
    EXPECT_EQ(Column(*database, u"EXPC"_s, u"CODE_INP"_s), (QStringList{u"S"_s, u"T"_s}));
    EXPECT_EQ(Column(*database, u"EXPCD"_s, u"SIGNCODE"_s), QStringList{u"S"_s});
}

// A table whose rows cannot be written keeps those of the earlier export.
TEST_P(DictionaryExport, AFailedInsertKeepsTheEarlierRows)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    DropTestTable(*database, u"EXPE"_s);
    DropTestTable(*database, u"EXPED"_s);
    auto dictionary = MakeDictionary(u"EXPE"_s, {{u"S"_s, u"Sand"_s}});
    TWClass_DictionaryExport exporter;
    ASSERT_TRUE(exporter.ExportDictionaryToDatabase(*dictionary, *database));
    dictionary->Codes()->AddCode(u"T"_s)->SetDefaultLong(u"Ton"_s);
    dictionary->Codes()->PrepareRuntimes();

    const bool server = GetParam() == TTestBackend::PostgreSQL;
    // The trigger makes the sign table refuse rows. PostgreSQL needs a separate trigger function
    // for this, while the other branch puts the RAISE straight into the trigger body.
    if (server) {
        // The function is not dropped at the end of the test, so a later run can meet it again; OR
        // REPLACE keeps that run from failing. Its body is a quoted SQL string, hence the doubled
        // apostrophes inside.
        database->ExecuteSQL(u"CREATE OR REPLACE FUNCTION borlex_test_refuse_insert() RETURNS trigger AS "
                             "'BEGIN RAISE EXCEPTION ''insert refused''; END' LANGUAGE plpgsql"_s);
        database->ExecuteSQL(u"CREATE TRIGGER borlex_test_noinsert BEFORE INSERT ON EXPED "
                             "FOR EACH ROW EXECUTE FUNCTION borlex_test_refuse_insert()"_s);
    } else {
        database->ExecuteSQL(u"CREATE TRIGGER borlex_test_noinsert BEFORE INSERT ON EXPED "
                             "BEGIN SELECT RAISE(ABORT, 'insert refused'); END"_s);
    }
    // A database failure leaves the export as an exception, unlike a cancel, which returns false.
    // EXPECT lets the test go on after a mismatch, so the trigger is still dropped.
    EXPECT_THROW(exporter.ExportDictionaryToDatabase(*dictionary, *database), std::exception);
    database->ExecuteSQL(server ? u"DROP TRIGGER borlex_test_noinsert ON EXPED"_s
                                : u"DROP TRIGGER borlex_test_noinsert"_s);
    // The code table was written before the failure and has the new T. The sign table still has S,
    // so removing its old rows must not outlast the failed insert.
    EXPECT_EQ(Column(*database, u"EXPE"_s, u"CODE_INP"_s), (QStringList{u"S"_s, u"T"_s}));
    EXPECT_EQ(Column(*database, u"EXPED"_s, u"SIGNCODE"_s), QStringList{u"S"_s});
}

TEST_P(DictionaryExport, ANameThatIsNoIdentifierIsRefusedBeforeAnyTable)
{
    BORLEX_OPEN_TEST_DATABASE(database, GetParam(), FDir.path());
    // The descriptor becomes part of table names, so one with a quote, blanks and semicolons has
    // to be refused before any SQL is built from it.
    auto dictionary = MakeDictionary(u"X\"; DROP TABLE Y; --"_s, {{u"S"_s, u"Sand"_s}});
    QStringList before;
    database->GetTableNames(before, false);
    TWClass_DictionaryExport exporter;
    const EBorlexError error = ErrorOf([&] { exporter.ExportDictionaryToDatabase(*dictionary, *database); });
    EXPECT_TRUE(error.Errors().join(u'\n').contains(u"no valid table or field name"_s));
    QStringList after;
    database->GetTableNames(after, false);
    // Equal lists show that the refused export neither created nor dropped a table.
    EXPECT_EQ(after, before);
}

// TEST_P bodies run only when the suite is instantiated, so this line has to stay with the
// fixture.
BORLEX_INSTANTIATE_BACKEND_TESTS(DictionaryExport);

} // namespace DictionaryExportTest

namespace DictionaryExportTest {

TEST(DictionaryExportFile, ANewFileIsCreatedAndAnExistingOneRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"new.sqlite"_s);
    {
        // The inner block ends the life of the database object before the file is read, so the
        // bytes compared later are those left after closing.
        std::unique_ptr<TWDOBASDatabase> database = DictionaryCommands_CreateExportFile(file);
        auto dictionary = MakeDictionary(u"EXPF"_s, {{u"S"_s, u"Sand"_s}});
        TWClass_DictionaryExport exporter;
        EXPECT_TRUE(exporter.ExportDictionaryToDatabase(*dictionary, *database));
        EXPECT_TRUE(database->TableInDBExists(u"EXPFD"_s));
    }
    // Gives an empty array when the file cannot be opened, which the next check reports as a
    // failure.
    const QByteArray written = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_FALSE(written.isEmpty());
    const EBorlexError error = ErrorOf([&] { DictionaryCommands_CreateExportFile(file); });
    EXPECT_TRUE(error.Errors().join(u'\n').contains(u"already exists"_s));
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The refused second call must not have emptied or changed the file, so its bytes are compared
    // with those read before.
    EXPECT_EQ(again.readAll(), written);
}

} // namespace DictionaryExportTest
