/*
 * Checks that stored queries keep their bytes and meaning when they are read, changed, saved and
 * kept in a project database. A helper builds the stored form by hand; the StoredQuery tests use
 * it in memory, the others through the PRJDEF calls. There PRJDEF_LoadInfo fills a list with
 * entries, and PRJDEF_LoadData then fetches the content of one entry, so the list comes first. The
 * system tables have to be checked before definitions are used. The last suite makes the table
 * refuse certain rows, to show that a failed save leaves nothing behind.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "QueryTestSupport.h"

#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "sql/TWDO_DF_SQLCmd.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace StoredDefinitionsTest {

// A query as another program stored it, with every part that is kept as read: the configuration,
// two single queries (one with an alternative SQL command naming its project), pre-selections,
// favoured layouts, the map layer and portal links; a group also carries its objects.
QByteArray StoredQueryBytes(bool group)
{
    // Records are built from the inside out, each finished one being an item of the next. The
    // second number of a record is the ident by which it is found later: GetChildObject(6) returns
    // the one built with 415, 6.
    const QByteArray stringList = StreamRecord(236, 1, {StreamStringItem(0, u"LOCTYPE=TESTA"_s)});
    const QByteArray config =
        StreamRecord(423, 5,
                     {stringList,
                      StreamRecord(430, 2,
                                   {StreamByteItem(1, 3), StreamRecord(236, 2, {}), StreamByteItem(3, 1),
                                    StreamInt32Item(4, 7)}),
                      StreamRecord(571, 3,
                                   {StreamByteItem(1, 1), StreamByteItem(2, 0), StreamRecord(207, 3, {}),
                                    StreamRecord(207, 4, {})})});
    // A single query with every item, as the query writes it.
    const auto single = [](const QString& name, const QString& sql) {
        const QByteArray templateDef =
            StreamRecord(424, 4,
                         {StreamRecord(426, 1, {StreamStringItem(1, QString())}),
                          StreamRecord(427, 2,
                                       {StreamStringItem(1, u"T.PRJ_ID"_s), StreamStringItem(2, u"T.LOCID"_s),
                                        StreamStringItem(3, QString()), StreamStringItem(4, u"XCOORD"_s),
                                        StreamStringItem(5, u"YCOORD"_s), StreamStringItem(6, QString()),
                                        StreamStringItem(7, QString())}),
                          StreamRecord(428, 3,
                                       {StreamStringItem(1, QString()), StreamStringItem(2, QString()),
                                        StreamStringItem(3, QString())}),
                          StreamByteItem(4, 1), StreamByteItem(5, 0)});
        // Single queries share ident 0 and are told apart by position. The SQL command sits in the
        // record with ident 7 as string 1, which is where the test of the project id looks for it.
        return StreamRecord(413, 0,
                            {StreamStringItem(1, name), StreamByteItem(2, 2), StreamRecord(418, 3, {}),
                             templateDef, StreamRecord(412, 5, {}), StreamRecord(420, 6, {}),
                             StreamRecord(429, 7, {StreamStringItem(1, sql)}), StreamByteItem(8, 0),
                             StreamStringItem(9, QString()), StreamRecord(484, 10, {}),
                             StreamRecord(575, 11, {}), StreamByteItem(12, 0),
                             StreamStringItem(13, u"$LONGNAME$"_s), StreamStringItem(14, QString())});
    };
    // Only the first query has an SQL command, with the project id in it. The second one's is
    // empty and has to stay so when the id changes.
    const QByteArray queries =
        StreamRecord(415, 6,
                     {StreamRecord(414, 1,
                                   {single(u"First"_s, u"SELECT * FROM X WHERE PRJ_ID = 'AAA111'"_s),
                                    single(u"Second"_s, QString())}),
                      StreamByteItem(2, 1), StreamByteItem(3, 0), StreamRecord(414, 4, {})});
    // The order of the items is part of the format under test, since the saved bytes are compared
    // with these one by one.
    QList<QByteArray> items = {StreamStringItem(1, u"Boreholes of AAA111"_s),
                               StreamByteItem(2, 2),
                               StreamByteItem(3, group ? 1 : 0),
                               StreamByteItem(4, 0),
                               config,
                               queries};
    // The objects have to be appended at this point: their record has ident 7 and belongs between
    // the queries with 6 and the layouts with 8.
    if (group) {
        const auto object = [](const QString& ident, const QString& name) {
            return StreamRecord(
                322, 0, {StreamByteItem(1, 0), StreamStringItem(2, ident), StreamStringItem(3, name)});
        };
        // String 1 is the project id and string 7 the text that ChangeGroupProjectParams replaces
        // along with it.
        const QByteArray project = StreamRecord(
            139, 0,
            {StreamStringItem(1, u"AAA111"_s), StreamStringItem(2, u"Site"_s), StreamStringItem(3, QString()),
             StreamWord32Item(4, 0), StreamStringItem(5, u"anna"_s), StreamDateTimeItem(6, 45000.0),
             StreamStringItem(7, u"Main"_s), StreamRecord(236, 8, {}), StreamStringItem(9, u"{G}"_s)});
        items.append(StreamRecord(
            324, 7,
            {StreamRecord(323, 1,
                          {object(u"AAA1110007???000"_s, u"B7"_s), object(u"AAA1110009???000"_s, u"B9"_s)}),
             StreamRecord(215, 2, {project})}));
    }
    // Favoured layouts (631 of 630) and portal links (749 in 750) are kept as stored.
    items +=
        {StreamRecord(425, 8, {}),
         StreamRecord(632, 9,
                      {StreamRecord(631, 1, {StreamRecord(630, 0, {StreamStringItem(1, u"Log A4.WLO"_s), StreamStringItem(2, QString()), StreamByteItem(3, 0)})}), StreamRecord(631, 2, {})}),
         StreamByteItem(10, 0),
         // The map layer settings as the program writes them (no object methods chosen).
         StreamRecord(770, 11, {StreamStringItem(1, u"layer"_s), StreamRecord(689, 2, {}), StreamRecord(1367, 4, {})}),
         StreamRecord(
             751, 12,
             {StreamRecord(750, 1, {}), StreamRecord(750, 2, {StreamFavouredURLRecord(u"https://portal"_s)})}),
         StreamByteItem(13, 0),
         StreamStringItem(14, QString())};
    // The header as the query writes it: old class id, type identifier and version 4.0.
    const QByteArray header = TW_Borlex::CreateRoot<TWClass_WQQuery>()->SaveToBytes().left(26);
    // The header is 26 bytes long, so its last two, at index 24 and 25, are the version numbers 4
    // and 0. Later tests change just these to get a newer version.
    return header + StreamRecord(416, 0, items);
}

// Loads the hand-built bytes and saves them again for a plain query and a group. Any part that was
// dropped, reordered or given a default would show as a difference.
TEST(StoredQuery, QueriesAndGroupsRoundTripByteForByte)
{
    for (const bool group : {false, true}) {
        SCOPED_TRACE(group);
        const QByteArray bytes = StoredQueryBytes(group);
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->LoadFromBytes(bytes);
        EXPECT_EQ(query->QueryName(), u"Boreholes of AAA111"_s);
        EXPECT_EQ(query->QueryExecuteType(), group ? wqqet_group : wqqet_sqlselect);
        EXPECT_TRUE(query->OnlyIfResultsExists());
        const QByteArray saved = query->SaveToBytes();
        // Looks for the first differing byte, for the failure message only. It stops at the end of
        // the shorter text, so at may equal a length when one is a prefix of the other.
        qsizetype at = 0;
        while (at < saved.size() && at < bytes.size() && saved[at] == bytes[at])
            ++at;
        // On failure both sides are shown as 40 bytes in hex, starting 8 before the difference, or
        // at the beginning if it lies closer than that.
        EXPECT_EQ(saved, bytes) << "first difference at " << at << " of " << bytes.size() << "/"
                                << saved.size() << ": "
                                << saved.mid(at > 8 ? at - 8 : 0, 40).toHex(' ').toStdString() << " | "
                                << bytes.mid(at > 8 ? at - 8 : 0, 40).toHex(' ').toStdString();
    }
}

// Uses no stored bytes: a fresh query is saved, read by a second one and saved again, and both
// results have to match.
TEST(StoredQuery, ANewQueryHasItsDefaultsAndAVersionFourHeader)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    EXPECT_EQ(query->QueryName(), LocalizedString(1955));
    EXPECT_EQ(query->QueryType(), wqwqt_User);
    const QByteArray bytes = query->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    again->LoadFromBytes(bytes);
    EXPECT_EQ(again->SaveToBytes(), bytes);
    // A newer version is refused.
    QByteArray newer = bytes;
    // Raises the first version number from 4 to 5; the load then has to throw and not read on in a
    // format it does not know.
    newer[24] = 5;
    EXPECT_THROW(again->LoadFromBytes(newer), EBorlexError);
}

// Follows one group through the removal of an object, a move to another project and the removal of
// the rest.
TEST(StoredQuery, GroupsLoseObjectsAndMoveToOtherProjects)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromBytes(StoredQueryBytes(true));
    // The project id is compared with regard to case, so the small letters match nothing and the
    // call returns false without a change.
    EXPECT_FALSE(query->DeleteResultObj(u"aaa111"_s, 7));
    EXPECT_TRUE(query->DeleteResultObj(u"AAA111"_s, 7));
    ASSERT_EQ(query->QueryResult()->Objects()->Count(), 1);
    // The project entry stays, because object 9 still belongs to it.
    EXPECT_EQ(query->QueryResult()->Projects()->Count(), 1);
    query->ChangeGroupProjectParams(u"Other"_s, u"BBB222"_s);
    EXPECT_EQ(query->QueryResult()->Objects()->Item(0)->ObjectIdent(), u"BBB2220009???000"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(1), u"BBB222"_s);
    EXPECT_EQ(query->QueryResult()->ProjectAt(0)->GetPVString(7), u"Other"_s);
    // With -1 in place of an object number the remaining object goes, and the project entry, now
    // without objects, goes with it.
    EXPECT_TRUE(query->DeleteResultObj(u"BBB222"_s, -1));
    EXPECT_EQ(query->QueryResult()->Objects()->Count(), 0);
    EXPECT_EQ(query->QueryResult()->Projects()->Count(), 0);
}

TEST(StoredQuery, ChangingTheProjectIdRewritesTheAlternativeSQL)
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromBytes(StoredQueryBytes(false));
    query->ChangeQueryPrjID(u"AAA111"_s, u"CCC333"_s);
    // The change is looked at in a copy loaded from the saved bytes, so it has to be in the stored
    // form and not just in the query in memory.
    const QByteArray bytes = query->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    again->LoadFromBytes(bytes);
    QStringList sql;
    // Follows the idents of the hand-built records: 6 leads to the queries and 1 inside it to the
    // list of single queries.
    TW_Borlex* singles = again->GetChildObject(6)->GetChildObject(1);
    for (const auto& item : singles->Items()) {
        // The list's items need not be records, so the cast leaves out the others, and ident 0
        // picks the single queries.
        if (auto* single = dynamic_cast<TW_Borlex*>(item.get()); single && single->Ident() == 0)
            sql.append(single->GetChildObject(7)->GetPVString(1));
    }
    // Replaced inside the quoted text, with the rest of the command unchanged; the empty command
    // of the second query stays empty.
    EXPECT_EQ(sql, (QStringList{u"SELECT * FROM X WHERE PRJ_ID = 'CCC333'"_s, QString()}));
}

using StoredDefinitions = ProjectDatabaseTest;

// Keeps the order of the list. Callers that care only about which definitions are there sort the
// result themselves.
QStringList Names(const TPJO_PrjDefs& list)
{
    QStringList names;
    for (qsizetype i = 0; i < list.Count(); ++i)
        names.append(list.At(i)->Obj_Name);
    return names;
}

// Adds definitions to two projects, reopens the database and adds another, watching the numbers,
// default names and descriptions.
TEST_P(StoredDefinitions, IdsCountOverAllProjectsAndNamesDefault)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    TPJO_PrjDefs first;
    TPJO_PrjDefs second;
    // The two numbers choose the kind: 0, 0 gives LOCQUERY and 1, 1 gives MESGROUP. An empty name
    // is replaced by a localized default that differs between the two.
    const TPJO_PrjDefObj* query = database->PRJDEF_AddQuery(0, 0, first, u"AAA111"_s, QString());
    const TPJO_PrjDefObj* group = database->PRJDEF_AddQuery(1, 1, second, u"BBB222"_s, QString());
    EXPECT_EQ(query->Obj_Ident, 1);
    EXPECT_EQ(query->Obj_Name, LocalizedString(2341));
    EXPECT_EQ(query->Obj_Desc, u"LOCQUERY"_s);
    // The group is the first definition of its own project and of its own list, yet it gets 2, as
    // the count runs over all projects.
    EXPECT_EQ(group->Obj_Ident, 2);
    EXPECT_EQ(group->Obj_Name, LocalizedString(2350));
    EXPECT_EQ(group->Obj_Desc, u"MESGROUP"_s);
    // Another connection counts from the table, whatever project.
    database->WDO_CloseDataBase();
    QString whyNot;
    // Opens the same place again, as the fixture keeps its directory for the whole test, so the
    // two stored definitions are still there.
    ASSERT_TRUE(OpenTestConnection(*database, GetParam(), FDir.path(), whyNot));
    database->TABLES_CheckSystemTables(false);
    TPJO_PrjDefs third;
    // The list passed in is empty, so the number 3 can come only from what is stored.
    EXPECT_EQ(database->PRJDEF_AddQuery(0, 0, third, u"AAA111"_s, u"Mine"_s)->Obj_Ident, 3);
    TPJO_PrjDefs listed;
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, listed);
    EXPECT_EQ(Names(listed), (QStringList{u"Mine"_s, LocalizedString(2341)}));
}

// Stores definitions of four owners, one of them blank, and checks who sees which, with and
// without the setting that shows the system owner's.
TEST_P(StoredDefinitions, OwnersFilterTheList)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    database->DatabaseDefs().FSysQueryOwner = u"ADMIN"_s;
    TPJO_PrjDefs list;
    for (const QString& owner : {u"MILLER"_s, u"ADMIN"_s, u"OTHER"_s, u"   "_s}) {
        // The current user becomes the owner of what is added next, so the name has to be set
        // before each add.
        database->SetUserName(owner);
        database->PRJDEF_AddQuery(0, 0, list, u"AAA111"_s, u"By "_s + owner.trimmed());
    }
    const QString name = database->DatabaseName();
    // The third argument false applies the owner filter, while true, used at the end of this test,
    // lists everything. Sorting makes the comparison independent of the order in which the rows
    // come.
    const auto listed = [&] {
        TPJO_PrjDefs read;
        database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), false, read);
        QStringList names = Names(read);
        names.sort();
        return names;
    };
    // The owner was stored as MILLER, so the match does not depend on case. The user sees the own
    // definitions and those of the system owner, but not OTHER's.
    database->SetUserName(u"miller"_s);
    EXPECT_EQ(listed(), (QStringList{u"By ADMIN"_s, u"By MILLER"_s}));
    // The setting is kept per database name. Switched off, it hides the system owner's definitions
    // from other users.
    ExtReg_WriteBool(u"Database\\"_s, name, u"QShowDBConfig"_s, false);
    EXPECT_EQ(listed(), (QStringList{u"By MILLER"_s}));
    ExtReg_WriteBool(u"Database\\"_s, name, u"QShowDBConfig"_s, true);
    database->SetUserName(u"admin"_s);
    // The system owner gets the own definitions alone; being the system owner does not open those
    // of other users.
    EXPECT_EQ(listed(), (QStringList{u"By ADMIN"_s}));
    // The setting outlives the database object, so it is erased to keep it from reaching a later
    // test.
    Ext_RegEraseSection(u"Database\\"_s, name);
    // A blank owner reads as none and is no system definition.
    TPJO_PrjDefs all;
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, all);
    // Points into the list all and is valid only while that list lives and is not cleared.
    const TPJO_PrjDefObj* blank = nullptr;
    for (qsizetype i = 0; i < all.Count(); ++i)
        if (all.At(i)->Obj_Name == u"By "_s)
            blank = all.At(i);
    ASSERT_NE(blank, nullptr);
    EXPECT_TRUE(blank->Obj_Owner.isEmpty());
    EXPECT_FALSE(blank->Obj_System);
}

// Changes the settings file behind the program's back and checks when the change takes effect: at
// the next open, and from then on for each read.
TEST_P(StoredDefinitions, TheSystemOwnersSettingEditedOutsideIsSeenAtTheNextOpen)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    database->DatabaseDefs().FSysQueryOwner = u"ADMIN"_s;
    TPJO_PrjDefs list;
    for (const QString& owner : {u"MILLER"_s, u"ADMIN"_s}) {
        database->SetUserName(owner);
        database->PRJDEF_AddQuery(0, 0, list, u"AAA111"_s, u"By "_s + owner);
    }
    const QString name = database->DatabaseName();
    // Sets the system owner and the user on every call, so that both also hold after the database
    // has been closed and opened again.
    const auto listed = [&] {
        database->DatabaseDefs().FSysQueryOwner = u"ADMIN"_s;
        database->SetUserName(u"miller"_s);
        TPJO_PrjDefs read;
        database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), false, read);
        QStringList names = Names(read);
        names.sort();
        return names;
    };
    // The file as another program of the user leaves it: the system owner's definitions hidden.
    ExtReg_WriteBool(u"Database\\"_s, name, u"QShowDBConfig"_s, false);
    ExtReg_WriteString(u"Database\\"_s, name, u"Note"_s, u"edited elsewhere"_s);
    // Takes the content straight from the file, so the two writes above must have reached the disk
    // by now.
    QFile file(ExtReg_RegistryFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray edited = file.readAll();
    file.close();
    // Returns the setting to visible through the program itself, so what it knows differs from the
    // bytes put aside. The check that follows confirms this starting point.
    Ext_RegEraseSection(u"Database\\"_s, name);
    ExtReg_WriteBool(u"Database\\"_s, name, u"QShowDBConfig"_s, true);
    EXPECT_EQ(listed(), (QStringList{u"By ADMIN"_s, u"By MILLER"_s}));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Writes past the program's own calls, so nothing tells it of the change; only the reopening
    // below can make it read the file again.
    ASSERT_EQ(file.write(edited), edited.size());
    file.close();
    // Every project of the next open filters by the edited setting.
    database->WDO_CloseDataBase();
    QString whyNot;
    ASSERT_TRUE(OpenTestConnection(*database, GetParam(), FDir.path(), whyNot)) << whyNot.toStdString();
    database->TABLES_CheckSystemTables(false);
    EXPECT_EQ(listed(), (QStringList{u"By MILLER"_s}));
    // Repeated on purpose: the second read must not fall back to the older value.
    EXPECT_EQ(listed(), (QStringList{u"By MILLER"_s}));
    // A write of this program is seen at once, within the same open.
    ExtReg_WriteBool(u"Database\\"_s, name, u"QShowDBConfig"_s, true);
    EXPECT_EQ(listed(), (QStringList{u"By ADMIN"_s, u"By MILLER"_s}));
    Ext_RegEraseSection(u"Database\\"_s, name);
}

// Takes one stored group through the three steps of its life, comparing the content in the
// database with the expected bytes after the insert and after the update.
TEST_P(StoredDefinitions, InsertUpdateDeleteKeepTheBlobByteForByte)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    const QByteArray bytes = StoredQueryBytes(true);
    auto stored = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    stored->LoadFromBytes(bytes);
    TPJO_PrjDefs list;
    // This form takes a whole query, name and kind included. The returned definition belongs to
    // the list.
    TPJO_PrjDefObj* definition = database->PRJDEF_AddQuery(*stored, u"AAA111"_s, list);
    EXPECT_EQ(definition->Obj_Desc, u"LOCGROUP"_s);
    // PRJDEF_LoadInfo brings only the entry, so the content has to be loaded before it can be
    // saved back to bytes for the comparison.
    const auto blob = [&](TPJO_PrjDefObj& read) {
        database->PRJDEF_LoadData(u"AAA111"_s, read, u"Borlex30-LOCMESQUERY"_s);
        return read.Obj_TWData->SaveToBytes();
    };
    TPJO_PrjDefs read;
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, read);
    ASSERT_EQ(read.Count(), 1);
    EXPECT_EQ(blob(*read.At(0)), bytes);

    definition->Obj_Name = u"Renamed"_s;
    definition->Query()->DeleteResultObj(u"AAA111"_s, 7);
    // Action 2 writes the changed name and content to the existing row; action 3, further down,
    // deletes it.
    database->PRJDEF_HandleData(2, u"AAA111"_s, &list, definition);
    // Cleared before it is reused, so that entry 0 and the count speak of the new read alone.
    read.Clear();
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, read);
    EXPECT_EQ(read.At(0)->Obj_Name, u"Renamed"_s);
    EXPECT_EQ(blob(*read.At(0)), definition->Obj_TWData->SaveToBytes());

    database->PRJDEF_HandleData(3, u"AAA111"_s, &list, definition);
    // The delete removes the definition from the list and sets the caller's pointer to null, so it
    // must not be used afterwards.
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(list.Count(), 0);
    read.Clear();
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, read);
    EXPECT_EQ(read.Count(), 0);
}

// Stores a group and a plain query, removes an object from the stored groups and then copies both
// definitions to another project.
TEST_P(StoredDefinitions, DeletedObjectsLeaveGroupsAndCopiesFollowTheProject)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    auto stored = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    stored->LoadFromBytes(StoredQueryBytes(true));
    TPJO_PrjDefs list;
    database->PRJDEF_AddQuery(*stored, u"AAA111"_s, list);
    stored->LoadFromBytes(StoredQueryBytes(false));
    database->PRJDEF_AddQuery(*stored, u"AAA111"_s, list);
    // Works on the stored groups of the project, so its effect is checked by reading anew and not
    // in the list above.
    database->PRJDEF_DeleteObjectsInGroups(u"AAA111"_s, 9);
    TPJO_PrjDefs read;
    // The second argument is a condition in SQL that narrows the list, here to the group.
    database->PRJDEF_LoadInfo(u"AAA111"_s, u"OBJ_DESC = 'LOCGROUP'"_s, true, read);
    ASSERT_EQ(read.Count(), 1);
    database->PRJDEF_LoadData(u"AAA111"_s, *read.At(0), u"Borlex30-LOCMESQUERY"_s);
    // Object 9 is gone and object 7 is left.
    EXPECT_EQ(read.At(0)->Query()->QueryResult()->Objects()->Count(), 1);

    read.Clear();
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, read);
    // The new project id comes before the old one. The target is the same database here, so the
    // copies stand beside the originals and are told apart by the project.
    database->PRJDEF_CopyDEFs(read, *database, u"CCC333"_s, u"AAA111"_s);
    TPJO_PrjDefs copied;
    database->PRJDEF_LoadInfo(u"CCC333"_s, QString(), true, copied);
    ASSERT_EQ(copied.Count(), 2);
    for (qsizetype i = 0; i < copied.Count(); ++i) {
        TPJO_PrjDefObj& copy = *copied.At(i);
        database->PRJDEF_LoadData(u"CCC333"_s, copy, u"Borlex30-LOCMESQUERY"_s);
        // The plain query has no result objects, so only the group's are looked at; their
        // identifiers now have to start with the new project id.
        if (copy.Query()->QueryExecuteType() == wqqet_group) {
            EXPECT_EQ(copy.Query()->QueryResult()->Objects()->Item(0)->PRJID(), u"CCC333"_s);
        }
    }
}

// First compares complete query trees after a round trip, then replaces a stored content by one of
// a newer version and checks that saving refuses to touch it.
TEST_P(StoredDefinitions, AFullQueryTreeRoundTripsAndAnUnreadableBlobIsNeverOverwritten)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    TPJO_PrjDefs list;
    for (const bool group : {false, true}) {
        SCOPED_TRACE(group);
        const auto query = MakeTestQueryTree(group);
        TPJO_PrjDefObj* definition = database->PRJDEF_AddQuery(*query, u"AAA111"_s, list);
        TPJO_PrjDefs read;
        // Narrowed to the id just given, because on the second pass the project already holds the
        // first definition as well.
        database->PRJDEF_LoadInfo(u"AAA111"_s, u"OBJ_ID = "_s + QString::number(definition->Obj_Ident), true,
                                  read);
        ASSERT_EQ(read.Count(), 1);
        database->PRJDEF_LoadData(u"AAA111"_s, *read.At(0), u"Borlex30-LOCMESQUERY"_s);
        ASSERT_NE(read.At(0)->Query(), nullptr);
        EXPECT_TRUE(read.At(0)->Query()->Compare_ClassIdenticalWith(definition->Query()));
        EXPECT_EQ(read.At(0)->Query()->ObjectCount(), group ? 3 : 0);
    }

    // A blob that does not read (a newer version) stays as it is.
    TPJO_PrjDefObj* definition = list.At(0);
    const QString table = database->WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s);
    const QString row = u"OBJ_ID = "_s + QString::number(definition->Obj_Ident);
    QByteArray newer = definition->Obj_TWData->SaveToBytes();
    // Raises the second version number in the header, which turns 4.0 into 4.1; that alone is
    // enough for the load to refuse it.
    newer[25] = 1;
    // Writes the column directly, past the definition calls, which would not produce such bytes
    // themselves.
    database->WDO_PutBlobData(table, u"OBJ_DATA"_s, row, brlxft_Blob, TBorlexStream(newer));
    // Reads the column just as directly, so the comparison does not depend on the query being
    // readable.
    const auto storedBlob = [&] {
        TWDO_DF_SQLCmd command;
        command.SQLCmd = u"SELECT OBJ_DATA FROM "_s + database->WDO_SQLTableName(table) + u" WHERE "_s + row;
        TBorlexStream stream;
        database->WDO_GetBlobData(command, stream);
        return stream.Data();
    };
    ASSERT_EQ(storedBlob(), newer);
    TPJO_PrjDefs read;
    database->PRJDEF_LoadInfo(u"AAA111"_s, row, true, read);
    ASSERT_EQ(read.Count(), 1);
    TPJO_PrjDefObj* unreadable = read.At(0);
    EXPECT_THROW(database->PRJDEF_LoadData(u"AAA111"_s, *unreadable, u"Borlex30-LOCMESQUERY"_s),
                 EBorlexError);
    ASSERT_NE(unreadable->Query(), nullptr);
    // After the failed load a query object exists, but it is marked as not loaded and keeps the
    // bytes it could not read.
    EXPECT_FALSE(unreadable->Query()->IsLoaded());
    EXPECT_EQ(unreadable->Query()->UnloadedBytes(), newer);
    unreadable->Obj_Name = u"Overwritten"_s;
    // An update would replace the stored content by that of a query that was not read, so it has
    // to throw. The checks below show that neither the content nor the name was changed.
    EXPECT_THROW(database->PRJDEF_HandleData(2, u"AAA111"_s, &read, unreadable), EBorlexError);
    EXPECT_EQ(storedBlob(), newer);
    TPJO_PrjDefs again;
    database->PRJDEF_LoadInfo(u"AAA111"_s, row, true, again);
    EXPECT_EQ(again.At(0)->Obj_Name, definition->Obj_Name);
    // Deleting it is possible.
    database->PRJDEF_HandleData(3, u"AAA111"_s, &read, unreadable);
    again.Clear();
    database->PRJDEF_LoadInfo(u"AAA111"_s, row, true, again);
    EXPECT_EQ(again.Count(), 0);
}

BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(StoredDefinitions);

// Saves of definitions on every server, MariaDB too.
using DefinitionSaves = ProjectDatabaseTest;

// Lets the table refuse the content of a definition and checks that the entry goes with it, so no
// definition without content is left.
TEST_P(DefinitionSaves, ADefinitionWhoseContentIsRefusedIsNotStoredAtAll)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    // NEW stands for the row being written, so a row without content would still be accepted. The
    // failure therefore strikes the content and not the entry itself.
    RefuseTestRows(*database, GetParam(), database->WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s),
                   u"NEW.OBJ_DATA IS NOT NULL"_s);
    auto stored = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    stored->LoadFromBytes(StoredQueryBytes(false));
    TPJO_PrjDefs list;
    // Caught by hand and not with EXPECT_THROW, because the messages of the error are examined as
    // well.
    try {
        database->PRJDEF_AddQuery(*stored, u"AAA111"_s, list);
        ADD_FAILURE() << "stored";
    } catch (const EBorlexError& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        // The error has to name the definition it is about: its name, its kind and its number 1.
        EXPECT_TRUE(lines.contains(LocalizedStringFmt(2344, {u"Boreholes of AAA111"_s, u"LOCQUERY"_s, 1})))
            << lines.join(u" | "_s).toStdString();
    }
    TPJO_PrjDefs read;
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, read);
    EXPECT_EQ(read.Count(), 0);
}

// Makes one of two copies fail and checks that the other is taken back too, then copies the same
// list to a project where nothing is refused.
TEST_P(DefinitionSaves, ACopyOfDefinitionsIsWholeOrNone)
{
    BORLEX_OPEN_PROJECT_DATABASE(database);
    database->TABLES_CheckSystemTables(true);
    auto stored = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TPJO_PrjDefs list;
    for (const QString& name : {u"First"_s, u"Second"_s}) {
        stored->LoadFromBytes(StoredQueryBytes(false));
        // Has to follow the load, which sets the name found in the stored bytes.
        stored->SetQueryName(name);
        database->PRJDEF_AddQuery(*stored, u"AAA111"_s, list);
    }
    // Refuses one row only, the copy of Second in project CCC333. The originals, the copy of First
    // and copies to other projects are not affected.
    RefuseTestRows(*database, GetParam(), database->WDO_GetPrefixTabName(u"SYS_PRJDEFS"_s),
                   u"NEW.PRJ_ID = 'CCC333' AND NEW.OBJ_NAME = 'Second'"_s);
    TPJO_PrjDefs read;
    database->PRJDEF_LoadInfo(u"AAA111"_s, QString(), true, read);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_THROW(database->PRJDEF_CopyDEFs(read, *database, u"CCC333"_s, u"AAA111"_s), EBorlexError);
    TPJO_PrjDefs copied;
    database->PRJDEF_LoadInfo(u"CCC333"_s, QString(), true, copied);
    // The copy of First would have been accepted alone, so a count of 0 shows that the copies
    // succeed or fail together.
    EXPECT_EQ(copied.Count(), 0);
    // The copy into another project goes through, both definitions.
    database->PRJDEF_CopyDEFs(read, *database, u"DDD444"_s, u"AAA111"_s);
    // The list is still empty from the failed copy, so it needs no clearing before this read.
    database->PRJDEF_LoadInfo(u"DDD444"_s, QString(), true, copied);
    EXPECT_EQ(Names(copied).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, DefinitionSaves,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const auto& info) { return std::string(TestBackendName(info.param)); });

} // namespace StoredDefinitionsTest
