// The agency's project administration on a one-table-set database with the agency's project list.
#include "RegisteredDatabaseTestSupport.h"

#include "agency/projects/TMIRDProjects.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/resources/LocalizedString.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDate>

namespace MIRDProjectsTest {

using namespace Qt::StringLiterals;

using MIRDProjects = RegisteredDatabaseTest;

// The SQL written out in these tests takes its table names from here, so the spelling of a name is
// left to the database object and the same statement text serves whichever backend the test runs
// on.
QString Table(TPJO_Database& database, const QString& name)
{
    return database.WDO_SQLTableName(name);
}

// The agency's project list and its object view, here as tables of the test.
void CreateAgencyViews(TPJO_Database& database)
{
    // Four tables are dropped but only the last two are created again below. PROJEKTE and PROJ_AUF
    // stay absent on purpose: a test that needs them has to get them from TMIRDProjects, for
    // example through CheckProjectTable.
    for (const QString& name : QStringList{u"PROJEKTE"_s, u"PROJ_AUF"_s, database.MIRDProjectManagerName(),
                                           database.OneTableSetPrefix() + u"_MIRD_PRJLOC"_s}) {
        // Only a table that exists is dropped, so the helper works on a new database as well as on
        // one that still holds the tables.
        if (database.TableInDBExists(name))
            database.DropTableInDB(name);
    }
    // A plain table takes rows by INSERT, so a test can set DB_USER and EDITABLE to whatever the
    // list has to cope with.
    database.ExecuteSQL(u"CREATE TABLE "_s + Table(database, database.MIRDProjectManagerName()) +
                        u" (PNR INTEGER, PBEZ VARCHAR(78), DB_USER VARCHAR(20), EDITABLE INTEGER)"_s);
    database.ExecuteSQL(u"CREATE TABLE "_s + Table(database, database.OneTableSetPrefix() + u"_MIRD_PRJLOC"_s) +
                        u" (PNR INTEGER, PRJ_ID VARCHAR(6), LOCID INTEGER, LONGNAME VARCHAR(40), AUF_ID_NR INTEGER)"_s);
}

// Fields are joined by "|" in the order of the SELECT. A null and an empty text both join to
// nothing, so an expected "|" means two fields without content and does not tell the two apart.
// The statement is run without bound values, and one that can return several rows needs its own
// ORDER BY to be comparable.
QStringList Rows(TPJO_Database& database, const QString& sql)
{
    QStringList result;
    for (const QStringList& row : database.WDO_ReadBoundRows(sql, {}))
        result.append(row.join(u'|'));
    return result;
}

TEST(MIRDProjectOptions, OnlyNumbersAboveTheReservedRangeTakeTheirFourthColumn)
{
    struct Case
    {
        int32_t Number;
        int32_t Fourth;
        int32_t Option;
    };
    // The border lies between 9999 and 10000: 9999 with a fourth column of 0 still gives 1, while
    // 10000 with the same 0 gives 0. From there on the column's value comes back as it is, as
    // 12000 with 3 shows.
    for (const Case& c : {Case{9999, 0, 1}, Case{1, 0, 1}, Case{10000, 0, 0}, Case{12000, 3, 3}, Case{12000, 1, 1}}) {
        EXPECT_EQ(TMIRDProjects::OptionValue(c.Number, c.Fourth), c.Option) << c.Number << ' ' << c.Fourth;
        // Editable is fed with the result of OptionValue, not with the raw column. That is why
        // 9999 with 0 is not editable although its column alone would say so.
        EXPECT_EQ(TMIRDProjects::Editable(TMIRDProjects::OptionValue(c.Number, c.Fourth)), c.Option == 0);
    }
}

TEST(MIRDProjectQuery, TheQueryIsKnownByItsEnhancedDescriptionWhateverItsCase)
{
    // The third case lacks only the last letter, so a matching beginning is not enough. The last
    // one is a null description, which must give false.
    for (const auto& [desc, expected] : std::initializer_list<std::pair<QString, bool>>{
             {u"$MIRDPRJQUERY"_s, true}, {u"$mirdPrjQuery"_s, true}, {u"$MIRDPRJQUER"_s, false}, {QString(), false}}) {
        TPJO_PrjDefObj definition;
        definition.Obj_EnhDesc = desc;
        EXPECT_EQ(definition.IsMIRDProjektQuery(), expected) << desc.toStdString();
    }
}

TEST_P(MIRDProjects, TheNewNumberFollowsTheHighestAndStartsAtTenThousand)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    TMIRDProjects projects(*database);
    // CreateAgencyViews has dropped PROJEKTE, so the table has to be made before a highest number
    // can be read from it.
    projects.CheckProjectTable();
    EXPECT_EQ(projects.NextProjectNumber(), 10000);
    // The highest number counts only once it reaches the start value: 9876 leads to 10000 and not
    // to 9877, whereas 12000 leads to 12001.
    for (const auto& [highest, next] : {std::pair{9876, 10000}, std::pair{12000, 12001}}) {
        // The table is emptied in each round, so the one row inserted next is surely the highest.
        database->ExecuteSQL(u"DELETE FROM "_s + Table(*database, u"PROJEKTE"_s));
        database->ExecuteSQL(u"INSERT INTO "_s + Table(*database, u"PROJEKTE"_s) + u" (PNR, PBEZ) VALUES ("_s +
                             QString::number(highest) + u", 'P')"_s);
        EXPECT_EQ(projects.NextProjectNumber(), next) << highest;
    }
}

TEST_P(MIRDProjects, TheCreatedTablesHaveTheFieldsOfTheirLists)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    TMIRDProjects projects(*database);
    // Each table has its own check method, and both are called because the loop reads both
    // structures back.
    projects.CheckProjectTable();
    projects.CheckObjectTable();
    for (const auto& [table, expected] :
         {std::pair{u"PROJEKTE"_s, QStringList{u"PNR"_s, u"PBEZ"_s, u"DATUM"_s, u"ANZAHL"_s, u"FB_FIS"_s, u"VERANTW"_s,
                                               u"QUERY"_s, u"INHALT"_s, u"PRAR_PROFILART"_s, u"AUTOR"_s, u"ERFDAT_IP"_s,
                                               u"INST_IP"_s, u"IPPAR_PARAM1"_s, u"IPPAR_PARAM2"_s, u"IPPAR_PARAM3"_s,
                                               u"IPPAR_PARAM4"_s, u"IPPAR_PARAM5"_s}},
          std::pair{u"PROJ_AUF"_s, QStringList{u"PROJ_PNR"_s, u"AUF_ID_NR"_s}}}) {
        auto structure = TW_Borlex::CreateRoot<TWClass_TableStructure>();
        database->CreateTabStructureFromTable(table, *structure);
        QStringList names;
        // Names are compared in upper case, since backends differ in the case they report. The
        // comparison is between lists, so the order of the fields counts as well as their names.
        for (qsizetype i = 0; i < structure->FieldDefs()->Count(); ++i)
            names.append(structure->FieldDefs()->FieldDef(i)->Field_Name().toUpper());
        EXPECT_EQ(names, expected) << table.toStdString();
    }
}

TEST_P(MIRDProjects, ACreatedProjectIsWrittenAsEnteredWithItsCodes)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    // Making the database's own object owner the query owner is what lets ParametersAllowed return
    // true below. With a different name there, the chosen parameters would be ignored, as a later
    // test shows.
    database->DatabaseDefs().FSysQueryOwner = database->WDO_GetObjOwner();
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    // A line holds the code, a tab and the text. The input names the text and the row receives the
    // code: "Landesamt für Bergbau" is entered and LBG is stored.
    const QStringList institutionLines{u"LBG\tLandesamt für Bergbau"_s, u"UBA\tUmweltamt"_s};
    const QStringList parameterLines{u"7\tSulfat"_s, u"12\tNitrat"_s};
    TWClass_Dictionary* institutions = registration->CreateInMemDic(u"%IMDQZIN"_s, u"Institutionen"_s, &institutionLines, 1);
    TWClass_Dictionary* parameters = registration->CreateInMemDic(u"%IMDQZPA"_s, u"Parameter"_s, &parameterLines, 1);
    TMIRDProjects projects(*database);
    projects.CheckProjectTable();
    ASSERT_TRUE(projects.ParametersAllowed());

    TMIRDProjectInput input;
    // The two leading blanks are kept and the trailing ones are cut. The apostrophe, the semicolon
    // and the two dashes have meaning in SQL, so the name arrives whole only if it is passed as a
    // value and not as part of the statement.
    input.Name = u"  Grube O'Neil; -- Süd  "_s;
    input.Content = u"Inhalt\nzweite Zeile"_s;
    input.Author = u"Müller  "_s;
    input.Date = QDate(2010, 3, 12);
    input.Institution = u"Landesamt für Bergbau"_s;
    // The position in the list selects the column. Nitrat stands second and puts 12 into
    // IPPAR_PARAM2, Sulfat stands fifth and puts 7 into IPPAR_PARAM5, and the empty first entry
    // leaves IPPAR_PARAM1 without content.
    input.Parameters = {QString(), u"Nitrat"_s, QString(), QString(), u"Sulfat"_s};
    const TMIRDCreateResult created = projects.Create(input, institutions, parameters);
    EXPECT_EQ(created.Refused, TMIRDProjectField::None);
    EXPECT_EQ(created.Number, 10000);
    // GE and the owner in VERANTW do not come from the input; Create supplies them. ANZAHL is not
    // set by the input either and stays empty, which is why the expected row ends in "|".
    EXPECT_EQ(Rows(*database, u"SELECT PNR, PBEZ, FB_FIS, VERANTW, INHALT, AUTOR, INST_IP, IPPAR_PARAM1, "
                              u"IPPAR_PARAM2, IPPAR_PARAM5, ANZAHL FROM "_s + Table(*database, u"PROJEKTE"_s)),
              QStringList{u"10000|  Grube O'Neil; -- Süd|GE|"_s + database->WDO_GetObjOwner() +
                          u"|Inhalt\nzweite Zeile|Müller|LBG||12|7|"_s});
    // The dates are read separately because DATUM is the day of the run and cannot be part of a
    // fixed row. Only the beginning of each date is compared, so a time part added by a backend
    // does no harm.
    const QStringList dates = Rows(*database, u"SELECT DATUM, ERFDAT_IP FROM "_s + Table(*database, u"PROJEKTE"_s));
    ASSERT_EQ(dates.size(), 1);
    EXPECT_TRUE(dates[0].startsWith(QDate::currentDate().toString(u"yyyy-MM-dd"_s))) << dates[0].toStdString();
    EXPECT_TRUE(dates[0].contains(u"|2010-03-12"_s)) << dates[0].toStdString();
    // Only the name changes. The first project holds 10000 by now, so the second gets 10001.
    input.Name = u"Zweites"_s;
    EXPECT_EQ(projects.Create(input, institutions, parameters).Number, 10001);
}

TEST_P(MIRDProjects, RefusedEntriesNameTheirFieldAndWriteNothing)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    database->DatabaseDefs().FSysQueryOwner = database->WDO_GetObjOwner();
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    // Both dictionaries get the same line, so "Landesamt" is a valid choice for the institution
    // and for a parameter.
    const QStringList lines{u"LBG\tLandesamt"_s};
    TWClass_Dictionary* institutions = registration->CreateInMemDic(u"%IMDQZIN"_s, u"I"_s, &lines, 1);
    TWClass_Dictionary* parameters = registration->CreateInMemDic(u"%IMDQZPA"_s, u"P"_s, &lines, 1);
    TMIRDProjects projects(*database);
    projects.CheckProjectTable();
    struct Case
    {
        QString Name;
        QString Institution;
        QStringList Parameters;
        TMIRDProjectField Refused;
    };
    const QString notInList = LocalizedString(1636) + u'.';
    // A name of blanks counts as missing, and "Landesam" shows that a partial text is not
    // accepted. In the third case the empty institution and the empty second parameter pass, so
    // the refusal falls on "x" in third place, before "y" is reported.
    for (const Case& c : {Case{u"   "_s, u"Landesamt"_s, {}, TMIRDProjectField::Name},
                          Case{u"P"_s, u"Landesam"_s, {}, TMIRDProjectField::Institution},
                          Case{u"P"_s, QString(), {u"Landesamt"_s, QString(), u"x"_s, u"y"_s}, TMIRDProjectField::Parameter3}}) {
        TMIRDProjectInput input;
        input.Name = c.Name;
        input.Institution = c.Institution;
        input.Parameters = c.Parameters;
        const TMIRDCreateResult result = projects.Create(input, institutions, parameters);
        EXPECT_EQ(result.Refused, c.Refused) << c.Name.toStdString();
        // A refused entry uses up no number; 0 stands for no project.
        EXPECT_EQ(result.Number, 0);
        if (c.Refused == TMIRDProjectField::Name)
            EXPECT_EQ(result.Message, LocalizedString(11790));
        else
            EXPECT_EQ(result.Message, notInList);
    }
    // The rows are checked after all three refusals, so a row written by one of them would show
    // here.
    EXPECT_EQ(Rows(*database, u"SELECT PNR FROM "_s + Table(*database, u"PROJEKTE"_s)), QStringList());
}

TEST_P(MIRDProjects, OtherOwnersLeaveTheParametersEmptyWhateverWasChosen)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    database->DatabaseDefs().FSysQueryOwner = u"SOMEONEELSE"_s;
    TMIRDProjects projects(*database);
    projects.CheckProjectTable();
    EXPECT_FALSE(projects.ParametersAllowed());
    TMIRDProjectInput input;
    input.Name = u"P"_s;
    // This text is in no dictionary. Where parameters are allowed it would be refused; here it is
    // dropped and the project is still created.
    input.Parameters = {u"not a parameter"_s};
    // Null dictionaries are accepted in this call because no institution is entered and the
    // parameters are not looked up.
    EXPECT_EQ(projects.Create(input, nullptr, nullptr).Number, 10000);
    EXPECT_EQ(Rows(*database, u"SELECT IPPAR_PARAM1, INST_IP FROM "_s + Table(*database, u"PROJEKTE"_s)),
              QStringList{u"|"_s});
}

TEST_P(MIRDProjects, TheListShowsTheOwnersAndEveryonesProjectsByName)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    const QString owner = database->WDO_GetObjOwner();
    const QString list = Table(*database, database->MIRDProjectManagerName());
    // One row belongs to the owner, two to ALLUSERS and one to another user. They are inserted
    // neither by name nor by number, so the order of the result must come from the query.
    for (const auto& [number, name, user, editable] :
         {std::tuple{12000, u"Zeche"_s, owner, 0}, std::tuple{10001, u"Alle"_s, u"ALLUSERS"_s, 2},
          std::tuple{10002, u"Fremd"_s, u"OTHER"_s, 0}, std::tuple{9999, u"Alt"_s, u"ALLUSERS"_s, 0}}) {
        database->ExecuteSQL(u"INSERT INTO "_s + list + u" (PNR, PBEZ, DB_USER, EDITABLE) VALUES ("_s +
                             QString::number(number) + u", '"_s + name + u"', '"_s + user + u"', "_s +
                             QString::number(editable) + u')');
    }
    TMIRDProjects projects(*database);
    // Fremd is missing because its user is OTHER. Alt has 0 in EDITABLE but comes back with 1, as
    // its number 9999 lies in the reserved range; Zeche keeps its 0 and Alle its 2.
    EXPECT_EQ(projects.ListProjects(), (QList<TMIRDProjectEntry>{{10001, u"Alle"_s, 2}, {9999, u"Alt"_s, 1},
                                                                  {12000, u"Zeche"_s, 0}}));
}

TEST_P(MIRDProjects, TheObjectListIsAppliedAndTheProjectDeletedByItsNumberOnly)
{
    BORLEX_CLEAN_BACKEND(database);
    CreateAgencyViews(*database);
    const QString view = Table(*database, database->OneTableSetPrefix() + u"_MIRD_PRJLOC"_s);
    database->ExecuteSQL(u"INSERT INTO "_s + view +
                         u" (PNR, PRJ_ID, LOCID, LONGNAME, AUF_ID_NR) VALUES (10000, 'P1', 1, 'B1', 501)"_s);
    TMIRDProjects projects(*database);
    projects.CheckProjectTable();
    // Two projects are needed to show that applying objects and deleting touch one number and
    // leave the other alone.
    for (const int number : {10000, 10001})
        database->ExecuteSQL(u"INSERT INTO "_s + Table(*database, u"PROJEKTE"_s) + u" (PNR, PBEZ) VALUES ("_s +
                             QString::number(number) + u", 'P')"_s);

    QList<TMIRDProjectObject> list = projects.ReadObjects(10000);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].AufID, 501);
    // An object is known by PRJ_ID and LOCID together. P1 with 1 is already listed, so it is
    // refused despite its new name and AufID, while P2 with 1 further down is accepted. An AufID
    // of 0 is refused even for a new pair.
    EXPECT_FALSE(TMIRDProjects::AddObject(list, {u"P1"_s, 1, u"B1 again"_s, 777}));
    EXPECT_FALSE(TMIRDProjects::AddObject(list, {u"P1"_s, 2, u"no AUF_ID"_s, 0}));
    EXPECT_TRUE(TMIRDProjects::AddObject(list, {u"P2"_s, 1, u"B3"_s, 503}));
    EXPECT_EQ(list.size(), 2);
    projects.ApplyObjects(10000, list);
    projects.ApplyObjects(10001, {{u"P1"_s, 9, u"B9"_s, 509}});
    const QString rows = u"SELECT PROJ_PNR, AUF_ID_NR FROM "_s + Table(*database, u"PROJ_AUF"_s) +
                         u" ORDER BY PROJ_PNR, AUF_ID_NR"_s;
    EXPECT_EQ(Rows(*database, rows), (QStringList{u"10000|501"_s, u"10000|503"_s, u"10001|509"_s}));
    // ApplyObjects replaces what the project had, so an empty list removes its rows. The row of
    // 10001 must survive this.
    projects.ApplyObjects(10000, {});
    EXPECT_EQ(Rows(*database, rows), QStringList{u"10001|509"_s});

    // The rows of 10000 are put back first; otherwise the deletion of 10001 could not show that it
    // spares them.
    projects.ApplyObjects(10000, list);
    projects.Delete(10001);
    EXPECT_EQ(Rows(*database, rows), (QStringList{u"10000|501"_s, u"10000|503"_s}));
    EXPECT_EQ(Rows(*database, u"SELECT PNR FROM "_s + Table(*database, u"PROJEKTE"_s)), QStringList{u"10000"_s});
}

BORLEX_INSTANTIATE_BACKEND_TESTS(MIRDProjects);

} // namespace MIRDProjectsTest
