/*
 * Tests the project manager of TPJO_Database, from the making and checking of project ids to the
 * rows of LOCPRMGR, the project list and the node captions. The id and parsing tests call static
 * or free functions and need no database. The others open an emptied database per backend, and
 * those that need the table call PRJMAN_Prepare before they write rows with
 * PRJMAN_HandleProjectParams and read them back with PRJMAN_ReadProjectList. Settings stored under
 * the database name steer order, condition and caption; they outlive a connection, so they are
 * erased on opening and again by the tests that write them.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "TextTestPrinters.h"

#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_UserRights.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace ProjectManagerTest {

using ProjectManager = ProjectDatabaseTest;

// A database whose project manager starts empty (a server keeps tables of earlier tests).
#define OPEN_MANAGER_DATABASE(var)                                                                           \
    BORLEX_OPEN_PROJECT_DATABASE(var);                                                                       \
    DropTestTable(*var, u"LOCPRMGR"_s);                                                                      \
    Ext_RegEraseSection(u"Database\\"_s, var->DatabaseName())

// A row written straight into LOCPRMGR, as another program would.
void InsertRow(TPJO_Database& database, const QString& id, const QString& name, const QString& date,
               int32_t options = 0)
{
    // The values skip PRJMAN_PrepareProjectParams, so a test can store ids and names that it would
    // refuse, such as an empty name. The GUID is just the id in braces, "ABC123" giving
    // "{ABC123}", which the expected rows further down rely on.
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjID(id);
    params->SetPrjName(name);
    params->SetPrjAuthor(u"tester"_s);
    params->SetPrjOptions(static_cast<uint32_t>(options));
    params->SetPrjCreateDate(Ext_StrToDateDMY(date));
    params->SetPrjGUID(u"{"_s + id + u"}"_s);
    database.PRJMAN_HandleProjectParams(tecmd_insert, *params);
}

// The flags make the reading ignore "ShowProjectList" but obey "ProjectListWhere", so a test sees
// its stored condition at work.
QStringList ListedIDs(TPJO_Database& database)
{
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database.PRJMAN_ReadProjectList(*list, true, false);
    QStringList ids;
    for (qsizetype i = 0; i < list->Count(); ++i)
        ids.append(list->Item(i)->PrjID());
    return ids;
}

// Second 0 is the start of 2005, and the digits run from 0 to 9 and on from A to Y, so 34 is "Y"
// and 35 carries into the second place. Six digits cover 35^6 seconds, about 58 years.
TEST(ProjectManagerIds, GeneratedIdsCountSecondsInBase35)
{
    const QDate start(2005, 1, 1);
    EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(start, QTime(0, 0, 35))), u"010000"_s);
    EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(start, QTime(0, 0, 34))), u"Y00000"_s);
    EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(start, QTime(0, 0, 0))), u"000000"_s);
    // Least significant digit first: 35 * 35 + 2 seconds.
    EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(start, QTime(0, 20, 27))), u"201000"_s);
    // Without an argument the id depends on the current time, so only its form can be checked.
    const QString now = TPJO_Database::PRJMAN_GeneratePrjID();
    EXPECT_TRUE(TPJO_Database::PRJMAN_ValidPrjID(now)) << now.toStdString();
}

// The local wall clock counts, in summer too (an hour ahead of the time that went by).
TEST(ProjectManagerIds, GeneratedIdsFollowTheLocalClockInSummerAndWinter)
{
    const QTimeZone berlin("Europe/Berlin");
    ASSERT_TRUE(berlin.isValid());
    struct TCase
    {
        QDate Date;
        QTime Time;
        const char16_t* Expected;
    };
    // The first case is 181 days after the start, 15638400 seconds: 15 + 1*35 + 26*35^2 + 14*35^3
    // + 10*35^4, written F, 1, Q, E, A, 0. Counting the time that really went by in Berlin would
    // give 3600 seconds less and another id.
    const TCase cases[] = {
        {QDate(2005, 7, 1), QTime(0, 0), u"F1QEA0"},
        {QDate(2005, 12, 1), QTime(13, 1, 1), u"QG59J0"},
        // The first hour of summer time 2024.
        {QDate(2024, 3, 31), QTime(3, 30), u"KXTOJB"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        const QString expected = QString::fromUtf16(c.Expected);
        // The same clock reading in Berlin and in UTC must give one id, which fails as soon as a
        // zone offset enters the calculation.
        EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(c.Date, c.Time, berlin)), expected);
        EXPECT_EQ(TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(c.Date, c.Time, Qt::UTC)), expected);
    }
    // The program's own reading of the clock: local time of a zone with summer time.
    const QByteArray zone = qgetenv("TZ");
    // Kept apart from the value, so that a variable that was not set is removed again afterwards
    // instead of being left as empty text.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // The C library takes over a changed TZ with this call, so it is needed after the change and
    // again after the restoring. TZ belongs to the whole process and would otherwise shift local
    // times in later tests.
    tzset();
    const QString summer = TPJO_Database::PRJMAN_GeneratePrjID(QDateTime(QDate(2005, 7, 1), QTime(0, 0)));
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
    EXPECT_EQ(summer, u"F1QEA0"_s);
}

TEST(ProjectManagerIds, ValidIdsAreSixLettersOrDigits)
{
    for (const QString& id : {u"ABC123"_s, u"000000"_s, u"ZZZZZZ"_s})
        EXPECT_TRUE(TPJO_Database::PRJMAN_ValidPrjID(id)) << id.toStdString();
    // In turn: a sign, lower case, too short, too long, a letter outside A to Z, and no text at
    // all.
    for (const QString& id : {u"AB-123"_s, u"abc123"_s, u"ABC12"_s, u"ABC1234"_s, u"ÄBC123"_s, QString()})
        EXPECT_FALSE(TPJO_Database::PRJMAN_ValidPrjID(id)) << id.toStdString();
}

TEST(ProjectManagerIds, ParseMiniProjectParam)
{
    TPJ_MiniPrjParam record;
    ParseMiniProjectParam(u"2,Boreholes,ABC123,Site A"_s, record);
    EXPECT_EQ(record.PrjType, 2);
    EXPECT_EQ(record.DBName, u"Boreholes"_s);
    EXPECT_EQ(record.PrjIdent, u"ABC123"_s);
    EXPECT_EQ(record.PrjName, u"Site A"_s);
    // The record is used again on purpose: text that does not parse must reset the type to 0 and
    // clear the names left by the call before.
    ParseMiniProjectParam(u"x"_s, record);
    EXPECT_EQ(record.PrjType, 0);
    EXPECT_TRUE(record.DBName.isEmpty() && record.PrjIdent.isEmpty() && record.PrjName.isEmpty());
}

TEST_P(ProjectManager, PrepareCreatesTheTableWithItsIdentifierOnce)
{
    OPEN_MANAGER_DATABASE(database);
    // Opening a database does not create the table; PRJMAN_Prepare does. The table is called
    // LOCPRMGR, while its structure is registered under the descriptor PRJMGR.
    EXPECT_FALSE(database->PRJMAN_CheckProjectManager());
    database->PRJMAN_Prepare();
    const QStringList columns = TestTableColumns(*database, u"LOCPRMGR"_s);
    EXPECT_EQ(columns, (QStringList{u"PRJ_ID"_s, u"PRJ_NAME"_s, u"PRJ_ALIAS"_s, u"PRJ_TYPE"_s, u"PRJ_OPT"_s,
                                    u"PRJ_USER"_s, u"PRJ_DATE"_s, u"PRJ_PATH"_s, u"BORLEXGUID"_s}));
    ASSERT_NE(database->DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s), nullptr);
    // A new connection finds the table as it is and registers it without creating anything.
    database->WDO_CloseDataBase();
    QString whyNot;
    // The same backend and directory lead back to the database that already has the table.
    // PRJMAN_Prepare is not called again, so the check alone has to register the structure.
    ASSERT_TRUE(OpenTestConnection(*database, GetParam(), FDir.path(), whyNot)) << whyNot.toStdString();
    EXPECT_TRUE(database->PRJMAN_CheckProjectManager());
    EXPECT_TRUE(database->DatabaseStructures()
                    ->TableStructureByDescriptor(u"PRJMGR"_s)
                    ->FieldDefs()
                    ->HasField(u"BORLEXGUID"_s));
}

TEST_P(ProjectManager, PrepareProjectParamsChecksTheEntries)
{
    OPEN_MANAGER_DATABASE(database);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    // Only id, author and name vary between the calls. The true asks for imperial units, which is
    // the one option bit expected in the result below.
    const auto prepare = [&](const QString& id, const QString& author, const QString& name) {
        return database->PRJMAN_PrepareProjectParams(*params, id, message, true, QString(), QString(),
                                                     QString(), QString(), QString(), QString(), QString(),
                                                     u"AL"_s, author, name);
    };
    // Each refused call has a single wrong entry, so the message shows which check answered. A
    // name or author of blanks counts as missing.
    EXPECT_FALSE(prepare(u"AB-123"_s, u"me"_s, u"Site"_s));
    EXPECT_EQ(message, LocalizedString(2005));
    EXPECT_FALSE(prepare(u"ABC123"_s, u"me"_s, u"   "_s));
    EXPECT_EQ(message, LocalizedString(2007));
    EXPECT_FALSE(prepare(u"ABC123"_s, u" "_s, u"Site"_s));
    EXPECT_EQ(message, LocalizedString(2008));
    // An empty id is no error but asks for a generated one. Success must also clear the message
    // left by the refusal before it.
    ASSERT_TRUE(prepare(QString(), u"me"_s, u"Site"_s));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(TPJO_Database::PRJMAN_ValidPrjID(params->PrjID()));
    EXPECT_EQ(params->PrjAlias(), u"AL"_s);
    EXPECT_TRUE(params->CreateObjectImperialUnit());
    EXPECT_EQ(params->PrjOptions(), TWClass_ProjectParams::poCreateObjectImperialUnit);
    EXPECT_EQ(params->PrjDatabaseName(), database->DatabaseName());
    // 32 hexadecimal digits, four hyphens and two braces.
    EXPECT_EQ(params->PrjGUID().size(), 38);
    EXPECT_GT(params->PrjCreateDate(), 0.0);
}

TEST_P(ProjectManager, ExistingIdIsRefusedChained)
{
    OPEN_MANAGER_DATABASE(database);
    database->PRJMAN_Prepare();
    InsertRow(*database, u"ABC123"_s, u"Site"_s, u"01.02.2020"_s);
    // The method answers by throwing: a free id returns quietly, a used one raises an error.
    EXPECT_NO_THROW(database->PRJMAN_PrjIdExist(u"XYZ999"_s));
    try {
        database->PRJMAN_PrjIdExist(u"ABC123"_s);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        ASSERT_EQ(e.Errors().size(), 2);
        // The errors run from the particular to the general: first the id that is taken, then the
        // table it was found in.
        EXPECT_EQ(e.Errors().at(0), LocalizedStringFmt(1986, {u"ABC123"_s}));
        EXPECT_EQ(e.Errors().at(1), LocalizedStringFmt(1987, {u"LOCPRMGR"_s}));
    }
}

TEST_P(ProjectManager, RowsRoundTripAndUpdateAndDelete)
{
    OPEN_MANAGER_DATABASE(database);
    database->PRJMAN_Prepare();
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    // The apostrophes, the semicolon and the SQL words in these values must come back unchanged,
    // as data and not as part of a statement.
    ASSERT_TRUE(database->PRJMAN_PrepareProjectParams(
        *params, u"P00001"_s, message, false, QString(), QString(), QString(), QString(), QString(),
        QString(), QString(), u"O'Brien's"_s, u"Anna"_s, u"Hill; DROP TABLE x"_s));
    database->PRJMAN_HandleProjectParams(tecmd_insert, *params);
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database->PRJMAN_ReadProjectList(*list, true, true);
    ASSERT_EQ(list->Count(), 1);
    const TWClass_ProjectParams* read = list->Item(0);
    EXPECT_EQ(read->PrjID(), u"P00001"_s);
    EXPECT_EQ(read->PrjName(), u"Hill; DROP TABLE x"_s);
    EXPECT_EQ(read->PrjAlias(), u"O'Brien's"_s);
    EXPECT_EQ(read->PrjAuthor(), u"Anna"_s);
    // Compared as day, month and year, so a difference in the time of day does not count.
    EXPECT_EQ(Ext_DateToStrDMY(read->PrjCreateDate()), Ext_DateToStrDMY(params->PrjCreateDate()));
    EXPECT_EQ(read->PrjGUID(), params->PrjGUID());
    EXPECT_EQ(read->PrjDatabaseName(), database->DatabaseName());

    params->SetPrjName(u"Renamed"_s);
    database->PRJMAN_HandleProjectParams(tecmd_update, *params);
    // A single id after the update shows that the row was changed and no second one added.
    EXPECT_EQ(ListedIDs(*database), QStringList{u"P00001"_s});
    // The list is emptied before it is read again, so that item 0 is the new reading and not the
    // old entry.
    list->FreeAll();
    database->PRJMAN_ReadProjectList(*list, true, true);
    EXPECT_EQ(list->Item(0)->PrjName(), u"Renamed"_s);
    database->PRJMAN_HandleProjectParams(tecmd_delete, *params);
    EXPECT_TRUE(ListedIDs(*database).isEmpty());
}

TEST_P(ProjectManager, ListNormalisesIdsAndDropsDuplicatesAndHidden)
{
    OPEN_MANAGER_DATABASE(database);
    database->PRJMAN_Prepare();
    InsertRow(*database, u"ab1"_s, u"Short"_s, u"01.01.2020"_s);
    InsertRow(*database, u"abc123"_s, u"Lower"_s, u"02.01.2020"_s);
    InsertRow(*database, u"ABC123"_s, u"Upper"_s, u"03.01.2020"_s);
    // Bit 5 of the options, value 32, hides the project: it stays out of the list, but the user
    // rights remember its id.
    InsertRow(*database, u"HID001"_s, u"Hidden"_s, u"04.01.2020"_s, 1 << 5);
    InsertRow(*database, u"NONAME"_s, QString(), u"05.01.2020"_s);
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database->PRJMAN_ReadProjectList(*list, true, true);
    QStringList ids;
    for (qsizetype i = 0; i < list->Count(); ++i)
        ids.append(list->Item(i)->PrjID());
    // Sorted because only the set of ids matters here, not the order of the list.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{u"???AB1"_s, u"ABC123"_s, u"NONAME"_s}));
    EXPECT_EQ(list->FindProjectParams(u"noname"_s)->PrjName(), u"???"_s);
    EXPECT_TRUE(database->UserRights()->IsHiddenProject(u"HID001"_s));
}

TEST_P(ProjectManager, OrderAndFilterFollowTheUserSettings)
{
    OPEN_MANAGER_DATABASE(database);
    database->PRJMAN_Prepare();
    // The rows are chosen so that name, id and creation date each give a different sequence, and
    // no order can pass for another.
    InsertRow(*database, u"BBB001"_s, u"Alpha"_s, u"01.01.2021"_s);
    InsertRow(*database, u"AAA001"_s, u"Charlie"_s, u"01.01.2023"_s);
    InsertRow(*database, u"CCC001"_s, u"Bravo"_s, u"01.01.2022"_s);
    const QString name = database->DatabaseName();
    // The default order is the name; 3 is no order field and counts as the name.
    EXPECT_EQ(ListedIDs(*database), (QStringList{u"BBB001"_s, u"CCC001"_s, u"AAA001"_s}));
    // Settings are read anew for each listing, so a change takes effect without opening the
    // database again.
    ExtReg_WriteInteger(u"Database\\"_s, name, u"ProjectListOrder"_s, 3);
    EXPECT_EQ(ListedIDs(*database), (QStringList{u"BBB001"_s, u"CCC001"_s, u"AAA001"_s}));
    ExtReg_WriteInteger(u"Database\\"_s, name, u"ProjectListOrder"_s, 0);
    EXPECT_EQ(ListedIDs(*database), (QStringList{u"AAA001"_s, u"BBB001"_s, u"CCC001"_s}));
    // The creation date: read oldest first, listed newest first.
    ExtReg_WriteInteger(u"Database\\"_s, name, u"ProjectListOrder"_s, 6);
    EXPECT_EQ(ListedIDs(*database), (QStringList{u"AAA001"_s, u"CCC001"_s, u"BBB001"_s}));
    // Order 6 is still set, so the two remaining projects come newest first: 2023 before 2021.
    ExtReg_WriteString(u"Database\\"_s, name, u"ProjectListWhere"_s, u"PRJ_NAME <> 'Bravo'"_s);
    EXPECT_EQ(ListedIDs(*database), (QStringList{u"AAA001"_s, u"BBB001"_s}));
    ExtReg_WriteString(u"Database\\"_s, name, u"ProjectListWhere"_s, u"NO_SUCH_COLUMN = 1"_s);
    try {
        // The condition becomes part of the query, so an unknown column fails only when the list
        // is read, and the error has to reach the caller.
        ListedIDs(*database);
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Errors().last(), LocalizedString(2808));
    }
    // Told to ignore the condition, the list reads all rows.
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    // The condition with the unknown column is still stored; getting all three rows proves that it
    // was left out of the query.
    database->PRJMAN_ReadProjectList(*list, true, true);
    EXPECT_EQ(list->Count(), 3);
    // "ShowProjectList" false reads nothing unless told to ignore it.
    ExtReg_WriteBool(u"Database\\"_s, name, u"ShowProjectList"_s, false);
    list->FreeAll();
    // With the first flag false the setting is obeyed. The list was emptied before, so a count of
    // 0 means that nothing was read.
    database->PRJMAN_ReadProjectList(*list, false, true);
    EXPECT_EQ(list->Count(), 0);
    Ext_RegEraseSection(u"Database\\"_s, name);
}

// Every value the list takes from a project row, as one text per project.
QStringList ListedValues(const TWClass_ProjectList& list)
{
    // Semicolons separate the fields and bars the extended values. Two extended values with an
    // empty second one end in "|", while none at all and a single empty one look the same.
    QStringList rows;
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const TWClass_ProjectParams& p = *list.Item(i);
        QStringList enhanced;
        for (qsizetype e = 0; e < p.EnhancedProjectParams()->Count(); ++e)
            enhanced.append(p.EnhancedProjectParams()->GetString(e));
        rows.append(QStringList{p.PrjID(), p.PrjName(), p.PrjAlias(), p.PrjAuthor(),
                                QString::number(p.PrjOptions()), Ext_DateToStrDMY(p.PrjCreateDate()),
                                p.PrjGUID(), p.PrjDatabaseName(), enhanced.join(u'|')}
                        .join(u';'));
    }
    return rows;
}

// The open reads the manager's named columns; a condition reads the whole rows. Both give the same
// projects, also with a column added to the table after the program's own and a date of each row.
TEST_P(ProjectManager, ListOfNamedColumnsEqualsTheListOfWholeRows)
{
    OPEN_MANAGER_DATABASE(database);
    database->PRJMAN_Prepare();
    auto added = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    added->AddTextFieldDef(u"PRJ_TITLE"_s, 40, QString());
    database->AlterTableAddField(u"LOCPRMGR"_s, *added, u"PRJ_TITLE"_s);
    // The manager's structure learns the new column when it is checked again.
    database->DatabaseStructures()->FreeI(database->DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s));
    database->PRJMAN_Prepare();
    InsertRow(*database, u"BBB001"_s, u"Alpha"_s, u"01.01.2021"_s, 4);
    // The leap day checks that dates survive both ways of reading. The name Zulu puts this row
    // last in the default order, although its id comes first.
    InsertRow(*database, u"AAA001"_s, u"Zulu"_s, u"29.02.2024"_s);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjID(u"CCC001"_s);
    params->SetPrjName(u"Caf\u00e9 'Nord'"_s);
    params->SetPrjAlias(u"C-1"_s);
    params->SetPrjCreateDate(Ext_StrToDateDMY(u"31.12.1999"_s));
    // The first extended value belongs to the first added column, here PRJ_TITLE. Author and GUID
    // stay unset and appear as empty fields in the expected text.
    params->EnhancedProjectParams()->AddString(u"Title of C"_s);
    database->PRJMAN_HandleProjectParams(tecmd_insert, *params);
    // This reference belongs to the structure registered now. That structure is given up further
    // down, so the last check fetches the fields anew.
    const TWClass_FieldDefs& fields =
        *database->DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s)->FieldDefs();
    ASSERT_TRUE(fields.HasField(u"PRJ_TITLE"_s));
    // Named columns need the manager's own table, no condition and only known columns. The test
    // stops if this fails, because both lists would then be read in the same way and the
    // comparison would prove nothing.
    ASSERT_TRUE(database->PRJMAN_ReadsNamedColumns(u"LOCPRMGR"_s, QString(), fields));
    EXPECT_FALSE(database->PRJMAN_ReadsNamedColumns(u"LOCPRMGR"_s, u"1 = 1"_s, fields));
    EXPECT_FALSE(database->PRJMAN_ReadsNamedColumns(u"PRJVIEW"_s, QString(), fields));

    auto named = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database->PRJMAN_ReadProjectList(*named, true, true);
    const QString name = database->DatabaseName();
    // A condition that is true for every row changes the way of reading but not the rows. The
    // false in the reading below is needed for it to be obeyed.
    ExtReg_WriteString(u"Database\\"_s, name, u"ProjectListWhere"_s, u"1 = 1"_s);
    auto whole = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    database->PRJMAN_ReadProjectList(*whole, true, false);
    Ext_RegEraseSection(u"Database\\"_s, name);
    const QStringList expected = {
        u"BBB001;Alpha;;tester;4;01.01.2021;{BBB001};"_s + name + u";"_s,
        u"CCC001;Caf\u00e9 'Nord';C-1;;0;31.12.1999;;"_s + name + u";Title of C"_s,
        u"AAA001;Zulu;;tester;0;29.02.2024;{AAA001};"_s + name + u";"_s,
    };
    EXPECT_EQ(ListedValues(*named), expected);
    EXPECT_EQ(ListedValues(*whole), expected);

    // A column of a name of its own is read with the whole rows, its value among the extended ones.
    added->FreeAll();
    // The list was emptied first, so that only this field is added and not PRJ_TITLE a second
    // time.
    added->AddTextFieldDef(u"OWN_NOTE"_s, 20, QString());
    database->AlterTableAddField(u"LOCPRMGR"_s, *added, u"OWN_NOTE"_s);
    database->DatabaseStructures()->FreeI(database->DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s));
    database->PRJMAN_Prepare();
    EXPECT_FALSE(database->PRJMAN_ReadsNamedColumns(
        u"LOCPRMGR"_s, QString(),
        *database->DatabaseStructures()->TableStructureByDescriptor(u"PRJMGR"_s)->FieldDefs()));
    named->FreeAll();
    database->PRJMAN_ReadProjectList(*named, true, true);
    // Index 1 is CCC001 in name order. Its OWN_NOTE was never filled, which leaves an empty second
    // extended value after the bar.
    EXPECT_EQ(ListedValues(*named).value(1), u"CCC001;Caf\u00e9 'Nord';C-1;;0;31.12.1999;;"_s + name +
                                                 u";Title of C|"_s);
}

TEST_P(ProjectManager, ProjectListSourceNullGivesNoListAndNoError)
{
    OPEN_MANAGER_DATABASE(database);
    // The word "null" as a source switches the list off, and an empty source goes back to the
    // default, which is LOCPRMGR once that table exists.
    database->SetProjectListDataSource(u"null"_s);
    EXPECT_TRUE(database->PRJMAN_CheckProjectListSource().isEmpty());
    database->SetProjectListDataSource(QString());
    // Without a project manager table the default source gives no list either.
    EXPECT_TRUE(database->PRJMAN_CheckProjectListSource().isEmpty());
    database->PRJMAN_Prepare();
    EXPECT_EQ(database->PRJMAN_CheckProjectListSource(), u"LOCPRMGR"_s);
}

TEST_P(ProjectManager, NodeCaptionsFollowTheTemplate)
{
    OPEN_MANAGER_DATABASE(database);
    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    params->SetPrjID(u"ABC123"_s);
    params->SetPrjName(u"Site"_s);
    params->SetPrjAlias(u"Alias1"_s);
    // Ten values, so that ExtInfo10 has one to name; the numbers count from 1, and it stands for
    // the value at index 9. Captions come from the parameters and settings alone, so no table is
    // prepared.
    for (int i = 1; i <= 10; ++i)
        params->EnhancedProjectParams()->AddString(u"E%1"_s.arg(i));
    const QString name = database->DatabaseName();
    // With no settings the caption is the project name.
    EXPECT_EQ(database->GetWOMNodeText(*params), u"Site"_s);
    ExtReg_WriteInteger(u"Database\\"_s, name, u"ProjectListVisual"_s, 2);
    EXPECT_EQ(database->GetWOMNodeText(*params), u"Alias1"_s);
    // The template wins over "ProjectListVisual", which is still 2 here. ID and ExtInfo10 are
    // replaced by their values and the blank between them stays.
    ExtReg_WriteString(u"Database\\"_s, name, u"VisualDefinition"_s, u"ID ExtInfo10"_s);
    EXPECT_EQ(database->GetWOMNodeText(*params), u"ABC123 E10"_s);
    Ext_RegEraseSection(u"Database\\"_s, name);
}

// The TEST_P cases run once for each backend through this line, while the plain TEST cases above
// do not depend on it.
BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ProjectManager);

} // namespace ProjectManagerTest
