// The general-data import: new objects from file rows and the objects of a group updated from the
// row their link field names, on SQLite, PostgreSQL and MariaDB.
#include "../../objects/ObjectLifeCycleSupport.h"
#include "DatabaseClientRows.h"

#include "foundation/resources/LocalizedString.h"
#include "import/commands/TW_QueryMethod_ImportGeneralData.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "import/sources/TBorlexImportHelper.h"
#include "import/ui/TMeth_Import_GeneralData.h"
#include "querymodel/TW_WQQuery.h"
#include "schema/fields/TW_FieldDefs.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GeneralDataImportTest {

using ObjectLifeCycle::Project;
using ObjectLifeCycle::RowCount;

// The master data of the test borehole gain an amount with one decimal, a level with two, a date
// and a timestamp.
QStringList ExtendHead(TWClass_ObjectTypeDefinitions& definitions)
{
    // AMOUNT and LEVEL differ in their decimals, so feeding one file column to both shows the
    // formatting of each field: 12,50 is reported as 12.5 and as 12.50.
    TWClass_FieldDefs& fields = *definitions.TableStructureByDescriptor(u"BHHEAD"_s)->FieldDefs();
    fields.AddDoubleFieldDef(u"AMOUNT"_s, u"Amount"_s)->SetField_Dec(1);
    fields.AddDoubleFieldDef(u"LEVEL"_s, u"Level"_s)->SetField_Dec(2);
    fields.AddDateFieldDef(u"DRILLED"_s, u"Drilled"_s);
    fields.AddTimeStampFieldDef(u"MEASURED"_s, u"Measured"_s);
    fields.AddTextFieldDef(u"EAST"_s, 20, u"East"_s);
    return {};
}

// Each line reads "field=column". Two columns feed two fields each, amount and when. The last
// three lines can't be used: one has no equals sign, one no field, and one names a column the rows
// lack. They have to drop out without a trace in the protocol and without stopping the import.
const QStringList Lines{u"LONGNAME=Name"_s,   u"AMOUNT=amount"_s,     u"LEVEL=amount"_s,
                        u"DRILLED=when"_s,    u"MEASURED=when"_s,     u"REMARK=remark"_s,
                        u"no line"_s,         u"=remark"_s,           u"XCOORD=missing"_s};

// Offers the pieces the tests combine: a database with the extended master data, file rows held in
// memory, a group to receive or supply objects, and a text of the stored fields to compare.
class GeneralDataImport : public ObjectLifeCycle::TObjectLifeCycleTest
{
protected:
    TWClass_Database& OpenDatabase(TPJO_Database& setup) { return OpenLife(setup, 0, &ExtendHead); }

    // Cells go by position, so each row has to give name, amount, when and remark in this order,
    // with an empty string for a missing value.
    static TImportGenDataRows Rows(const QList<QStringList>& rows)
    {
        TImportGenDataRows data;
        data.Columns = {u"Name"_s, u"amount"_s, u"when"_s, u"remark"_s};
        for (const QStringList& row : rows)
            data.Rows.push_back(row);
        return data;
    }

    static std::unique_ptr<TWClass_WQQuery> NewGroup()
    {
        auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        group->SetQueryResultType(TWQ_QueryResultType::wqqrt_loc);
        group->SetQueryExecuteType(TWQ_QueryExecuteType::wqqet_group);
        return group;
    }

    // The objects stored with the full test data, and a group of them.
    std::unique_ptr<TWClass_WQQuery> StoredGroup(TWClass_Database& database, const std::vector<int32_t>& ids)
    {
        // The objects have to be in the database before the group refers to them. Object n gets
        // the long name "Borehole n" and the short name "Bn", which the update tests use as link
        // value.
        for (const int32_t id : ids)
            ObjectLifeCycle::StoreFullObject(Access(), id);
        auto group = NewGroup();
        for (const int32_t id : ids)
            database.QUERY_CheckAddGroupLocationObject(*group, Project, u"Borehole "_s + QString::number(id), id);
        return group;
    }

    // "LONGNAME|AMOUNT|LEVEL|DRILLED|MEASURED|REMARK" of the stored object.
    QString Stored(TWClass_Database& database, int32_t objectID)
    {
        // A new object is loaded for each call, so the text shows what was stored and not what the
        // import kept in memory.
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(*database.WDODatabase(), &database).OBJECT_LoadData(*object, Project, objectID);
        QStringList values;
        for (const QString& field : {u"LONGNAME"_s, u"AMOUNT"_s, u"LEVEL"_s, u"DRILLED"_s, u"MEASURED"_s,
                                     u"REMARK"_s})
            values.append(object->GENDATA_GetFieldContent(field));
        return values.join(u'|');
    }
};

TEST_P(GeneralDataImport, NewObjectsTakeNumbersByTheirDecimalsAndDatesInTheFormat)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDatabase(*setup);
    TWClass_QueryMethod_ImportGeneralData method(database);
    auto group = NewGroup();
    QStringList protocol;
    // The format makes 03/04/2020 the 3rd of April. The second row checks the edges: blanks around
    // the number, a date in another notation and an empty remark.
    method.ExecuteImportNewObjects(*group, false, protocol, 1, ObjectLifeCycle::ObjectType, Project, u"DD/MM/YYYY"_s,
                                   Lines,
                                   Rows({{u"B 1"_s, u"12,50"_s, u"03/04/2020 10:15"_s, u"first"_s},
                                         {u"B 2"_s, u" 7 "_s, u"2020-04-03"_s, QString()}}));
    ASSERT_EQ(group->ObjectCount(), 2);
    // The time after the date is kept for MEASURED and dropped for DRILLED, though the format
    // names no time. LEVEL reads back as 12.5, since its two decimals shape the protocol and not
    // the number loaded.
    EXPECT_EQ(Stored(database, 1).toStdString(), "B 1|12.5|12.5|03.04.2020|03.04.2020 10:15:00:000|first");
    // The rows as the backend's own client reads them.
    EXPECT_EQ(DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s),
                                 u"SELECT LONGNAME, COALESCE(REMARK, '-') FROM BORLEX_LOC_BHHEAD ORDER BY LONGNAME"_s),
              (QStringList{u"B 1|first"_s, u"B 2|-"_s}));
    // Numbers read back as the database holds them; the date the format does not read leaves both
    // date fields empty.
    EXPECT_EQ(Stored(database, 2).toStdString(), "B 2|7|7|||");
    const QString separator(80, u'_');
    // The protocol shows values as formatted for their field, so 7 appears as 7.0 and 7.00. An
    // empty cell, here the second remark, gets no line. A date that can't be read is reported once
    // for each field it feeds, and the object is stored all the same.
    EXPECT_EQ(protocol.join(u'\n').toStdString(), (QStringList{LocalizedStringColon(2318) + u"  B 1"_s, QString(), u"LONGNAME = B 1"_s,
                                     u"AMOUNT = 12.5"_s, u"LEVEL = 12.50"_s, u"DRILLED = 03.04.2020"_s,
                                     u"MEASURED = 03.04.2020 10:15"_s, u"REMARK = first"_s, QString(), separator,
                                     QString(), LocalizedStringColon(2318) + u"  B 2"_s, QString(),
                                     u"LONGNAME = B 2"_s, u"AMOUNT = 7.0"_s, u"LEVEL = 7.00"_s,
                                     u"DRILLED : "_s + LocalizedStringFmt(1645, {u"'2020-04-03'"_s}),
                                     u"MEASURED : "_s + LocalizedStringFmt(1645, {u"'2020-04-03'"_s}), QString(),
                                     separator, QString()}).join(u'\n').toStdString());
}

TEST_P(GeneralDataImport, APreviewWritesNothingAndAsksOnlyForAMissingName)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDatabase(*setup);
    TWClass_QueryMethod_ImportGeneralData method(database);
    int asked = 0;
    bool answer = false;
    // Counts the questions and answers No throughout, as answer is never changed. The count runs
    // on across the three imports below, so each expectation includes the earlier ones.
    method.ConfirmWithoutLongName = [&] {
        ++asked;
        return answer;
    };
    auto group = NewGroup();
    QStringList protocol;
    const TImportGenDataRows rows = Rows({{u"B 1"_s, u"1"_s, QString(), QString()}});
    // The second argument makes this a preview. Lines assigns a column to LONGNAME, so there is
    // nothing to ask.
    method.ExecuteImportNewObjects(*group, true, protocol, 1, ObjectLifeCycle::ObjectType, Project, QString(), Lines,
                                   rows);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(protocol.contains(u"AMOUNT = 1.0"_s));
    EXPECT_EQ(group->ObjectCount(), 0);
    // SQL sent through the backend's client needs the full table name with its BORLEX_ prefix,
    // whereas RowCount below takes the name without it.
    EXPECT_EQ(DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s), u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s),
              QStringList{u"0"_s});

    // Without a column for LONGNAME the user is asked; No imports nothing.
    protocol.clear();
    method.ExecuteImportNewObjects(*group, false, protocol, 1, ObjectLifeCycle::ObjectType, Project, QString(),
                                   {u"AMOUNT=amount"_s}, rows);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(protocol, QStringList{LocalizedString(4631)});
    EXPECT_EQ(RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), 0);
    // No usable line at all: 4147 before any question.
    protocol.clear();
    // The count stays at 1: with no column found the import ends before it looks for a name.
    method.ExecuteImportNewObjects(*group, false, protocol, 1, ObjectLifeCycle::ObjectType, Project, QString(),
                                   {u"AMOUNT=gone"_s}, rows);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(protocol, QStringList{LocalizedString(4147)});
}

TEST_P(GeneralDataImport, UpdatesPairObjectsWithRowsByTheLinkAndRefuseRepeatedValues)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDatabase(*setup);
    auto group = StoredGroup(database, {7, 8, 9});
    // Object 9 gets the short name of object 8.
    Access().OBJECT_ReplaceObjectGeneralData(Project, 9, {u"SHORTNAME=B8"_s});
    TWClass_QueryMethod_ImportGeneralData method(database);
    QStringList protocol;
    // The link column is found ignoring case; rows are matched with their case.
    method.ExecuteUpdateObjects(*group, false, protocol, {u"REMARK=REMARK"_s, u"AMOUNT=amount"_s}, QString(),
                                u"SHORTNAME=name"_s,
                                Rows({{u"B7"_s, u"1,26"_s, QString(), u"seven"_s},
                                      {u"B8"_s, u"2"_s, QString(), u"eight"_s},
                                      {u"b9"_s, u"3"_s, QString(), u"nine"_s}}));
    // 1,26 is rounded to the single decimal of AMOUNT and stored as 1.3.
    EXPECT_EQ(Stored(database, 7).toStdString(), "Borehole 7|1.3||||seven");
    EXPECT_EQ(Stored(database, 8).toStdString(), "Borehole 8|2||||eight");
    // Object 9 now carries B8, which object 8 has already used, so it is refused with 4634 and
    // stays unchanged. The row b9 finds no object either: the short name B9 is gone, and the case
    // would differ.
    EXPECT_EQ(Stored(database, 9).toStdString(), "Borehole 9|||||");
    EXPECT_TRUE(protocol.contains(u"SHORTNAME: B8   : - "_s + LocalizedString(4634))) << protocol.join(u'\n').toStdString();
    EXPECT_TRUE(protocol.contains(u"SHORTNAME: B7   : "_s + LocalizedString(4145)));

    // Two rows with the same link value stop the run before any object is loaded.
    protocol.clear();
    method.ExecuteUpdateObjects(*group, false, protocol, {u"REMARK=remark"_s}, QString(), u"SHORTNAME=Name"_s,
                                Rows({{u"B7"_s, QString(), QString(), u"x"_s}, {u"B7"_s, QString(), QString(), u"y"_s}}));
    // The protocol holds nothing but the two messages, the first with the name of the link column.
    // Object 7 keeps the remark "seven" of the run before, so neither x nor y was written.
    EXPECT_EQ(protocol, (QStringList{LocalizedStringFmt(4632, {u"Name"_s}), LocalizedString(4633)}));
    EXPECT_EQ(Stored(database, 7).toStdString(), "Borehole 7|1.3||||seven");
    // An unknown link column.
    protocol.clear();
    // The missing column is reported even though there are no rows to match.
    method.ExecuteUpdateObjects(*group, false, protocol, {u"REMARK=remark"_s}, QString(), u"SHORTNAME=Gone"_s,
                                Rows({}));
    EXPECT_EQ(protocol, QStringList{LocalizedStringFmt(4144, {u"Gone"_s})});
}

// Each object of the group takes the row of its own link value, wherever the row stands: rows in
// another order than the objects, rows of no object, and an object without a row.
TEST_P(GeneralDataImport, EachObjectFindsItsOwnRowWhateverTheOrder)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDatabase(*setup);
    auto group = StoredGroup(database, {7, 8, 9, 10});
    TWClass_QueryMethod_ImportGeneralData method(database);
    QStringList protocol;
    // B1 is the beginning of B10, so a match on part of the value would wrongly give object 10 the
    // remark "one". B99 belongs to no object and must not disturb the others.
    method.ExecuteUpdateObjects(*group, false, protocol, {u"REMARK=remark"_s, u"AMOUNT=amount"_s}, QString(),
                                u"SHORTNAME=Name"_s,
                                Rows({{u"B99"_s, u"99"_s, QString(), u"none"_s},
                                      {u"B9"_s, u"9"_s, QString(), u"nine"_s},
                                      {u"B1"_s, u"1"_s, QString(), u"one"_s},
                                      {u"B7"_s, u"7"_s, QString(), u"seven"_s},
                                      {u"B8"_s, u"8"_s, QString(), u"eight"_s}}));
    EXPECT_EQ(Stored(database, 7).toStdString(), "Borehole 7|7||||seven");
    EXPECT_EQ(Stored(database, 8).toStdString(), "Borehole 8|8||||eight");
    EXPECT_EQ(Stored(database, 9).toStdString(), "Borehole 9|9||||nine");
    EXPECT_EQ(Stored(database, 10).toStdString(), "Borehole 10|||||");
    EXPECT_TRUE(protocol.contains(u"SHORTNAME: B10   : "_s + LocalizedString(4146)))
        << protocol.join(u'\n').toStdString();
    // COALESCE turns NULL into '-', so the last row proves that object 10 has no remark rather
    // than an empty one. LOCID sorts as a number, which puts 10 after 9.
    EXPECT_EQ(DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s),
                                 u"SELECT LOCID, COALESCE(REMARK, '-') FROM BORLEX_LOC_BHHEAD ORDER BY LOCID"_s),
              (QStringList{u"7|seven"_s, u"8|eight"_s, u"9|nine"_s, u"10|-"_s}));
}

// An Access table is read through the ODBC path, which the tests serve with an SQLite file through
// the SQLite ODBC driver: the same rows as a text file give the same stored values.
TEST_P(GeneralDataImport, AnAccessTableThroughODBCGivesTheValuesOfTheTextFile)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDatabase(*setup);
    const QString text = FDir.filePath(u"sites.csv"_s);
    {
        // The block closes the file, so its content is written out before the helper reads it.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name;amount;when;remark\r\nB 1;12,50;03.04.2020;first\r\nB 2;7;;second\r\n");
    }
    const QString access = FDir.filePath(u"sites.mdb"_s);
    {
        // Qt wants no database or query object in use when a connection is removed. The block ends
        // the life of both before removeDatabase is called.
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"general-data-odbc"_s);
        sqlite.setDatabaseName(access);
        ASSERT_TRUE(sqlite.open());
        QSqlQuery query(sqlite);
        // "when" is an SQL keyword and has to be quoted to serve as a column name.
        ASSERT_TRUE(query.exec(u"CREATE TABLE sites (Name TEXT, amount TEXT, \"when\" TEXT, remark TEXT)"_s));
        ASSERT_TRUE(query.exec(u"INSERT INTO sites VALUES ('B 1', '12,50', '03.04.2020', 'first'), "
                               "('B 2', '7', NULL, 'second')"_s));
    }
    QSqlDatabase::removeDatabase(u"general-data-odbc"_s);
    std::vector<QStringList> stored;
    int32_t next = 1;
    // Both sources pass through the same helper and the same import, so a difference in the stored
    // values can only come from reading the source.
    for (const QString& file : {text, access}) {
        TBorlexImportHelper helper;
        helper.SetAccessODBCConnection(u"DRIVER={SQLite3};Database=%1"_s);
        helper.SetSelectedFile(file);
        // For a text file the "table" is the column separator; for the database file it is the
        // name of the table.
        helper.SetSelectedTable(file == text ? u";"_s : u"sites"_s);
        ASSERT_TRUE(helper.HasImportData()) << file.toStdString();
        TWClass_QueryMethod_ImportGeneralData method(database);
        auto group = NewGroup();
        QStringList protocol;
        method.ExecuteImportNewObjects(*group, false, protocol, 1, ObjectLifeCycle::ObjectType, Project, QString(),
                                       Lines, ImportGenDataRowsOf(helper));
        ASSERT_EQ(group->ObjectCount(), 2) << protocol.join(u'\n').toStdString();
        // Both imports write to the same database, so the numbers run on: the text file gives
        // objects 1 and 2, the table 3 and 4.
        stored.push_back({Stored(database, next), Stored(database, next + 1)});
        next += 2;
    }
    // An empty format still reads 03.04.2020, and a date without a time gives midnight. The second
    // date is empty text in one source and NULL in the other, yet both leave the date fields
    // empty.
    EXPECT_EQ(stored[0].join(u'\n').toStdString(), "B 1|12.5|12.5|03.04.2020|03.04.2020 00:00:00:000|first\nB 2|7|7|||second");
    EXPECT_EQ(stored[1], stored[0]);
}

// A cancel in the progress window ends the rows before the next one; the objects made so far stay
// stored and in the group.
TEST_P(GeneralDataImport, ACancelKeepsTheObjectsMadeSoFar)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenDatabase(*setup);
    int steps = 0;
    // The setters return the hook they replace, which is kept to be put back later. The new hooks
    // share steps: the second progress step makes the abort request true, and by then one object
    // has been made, so B 2 and B 3 are never stored.
    const TProgressStepHook previousStep = SetProgressStepHook([&steps](const QString&) { ++steps; });
    const TUserAbortRequestedHook previousAbort = SetUserAbortRequestedHook([&steps] { return steps >= 2; });
    TWClass_QueryMethod_ImportGeneralData method(database);
    auto group = NewGroup();
    QStringList protocol;
    method.ExecuteImportNewObjects(*group, false, protocol, 1, ObjectLifeCycle::ObjectType, Project, QString(), Lines,
                                   Rows({{u"B 1"_s, u"1"_s, QString(), QString()},
                                         {u"B 2"_s, u"2"_s, QString(), QString()},
                                         {u"B 3"_s, u"3"_s, QString(), QString()}}));
    // Both hooks refer to the local variable steps, so they must be replaced before the test
    // returns; a later import would otherwise use a variable that no longer exists.
    SetUserAbortRequestedHook(previousAbort);
    SetProgressStepHook(previousStep);
    EXPECT_EQ(group->ObjectCount(), 1);
    EXPECT_EQ(RowCount(*database.WDODatabase(), u"LOC_LOCREG"_s), 1);
    EXPECT_EQ(Stored(database, 1).toStdString(), "B 1|1|1|||");
}

TEST(GeneralDataLines, AutomaticLinesAndTheirColumnsIgnoreCase)
{
    const std::vector<std::pair<QString, QString>> fields{{u"East"_s, u"EAST"_s}, {u"Depth"_s, u"ZCOORDE"_s}};
    // Each file column is compared with the pairs ignoring case, and a hit gives "field=COLUMN"
    // with the column in capitals: Depth becomes ZCOORDE=DEPTH. A column without a counterpart,
    // here "other", gives no line.
    EXPECT_EQ(TMeth_Import_GeneralData::AutomaticLines({u"east"_s, u"Depth"_s, u"other"_s}, fields),
              (QStringList{u"EAST=EAST"_s, u"ZCOORDE=DEPTH"_s}));
    TImportCols columns;
    // The capitals of the automatic lines must still find "east" and "Depth". A line is split at
    // its first equals sign, so "LONGNAME=name=x" means the column "name=x", found at index 2.
    columns.Setup({u"EAST=EAST"_s, u"ZCOORDE=DEPTH"_s, u"LONGNAME=name=x"_s}, {u"east"_s, u"Depth"_s, u"name=x"_s});
    ASSERT_EQ(columns.Items().size(), 3u);
    EXPECT_EQ(columns.Items()[0].ImportIdx, 0);
    EXPECT_EQ(columns.Items()[1].ImportIdx, 1);
    EXPECT_EQ(columns.HasLONGNAME(), 2);
}

TEST(GeneralDataLines, DatesAreReadInTheOrderAndSeparatorOfTheFormat)
{
    // The first three cases write the same day in different orders and separators, the third
    // without leading zeros. The others must be refused: a separator the format lacks, a day that
    // February doesn't have, and letters.
    const std::tuple<QString, QString, QString> cases[] = {
        {u"03/04/2020"_s, u"DD/MM/YYYY"_s, u"03.04.2020"_s}, {u"04-03-2020"_s, u"MM-DD-YYYY"_s, u"03.04.2020"_s},
        {u"2020.4.3"_s, u"YYYY.MM.DD"_s, u"03.04.2020"_s},   {u"2020-04-03"_s, u"DD/MM/YYYY"_s, QString()},
        {u"31/02/2020"_s, u"DD/MM/YYYY"_s, QString()},       {u"aa/bb/cccc"_s, u"DD/MM/YYYY"_s, QString()},
    };
    for (const auto& [text, format, expected] : cases) {
        QString date;
        // An empty expected date means that reading has to fail. The date is declared anew for
        // each case, so the check below also shows that a refused text leaves it empty.
        EXPECT_EQ(TWClass_QueryMethod_ImportGeneralData::ReadDate(text, format, date), !expected.isEmpty())
            << text.toStdString();
        EXPECT_EQ(date, expected) << text.toStdString() << " gave " << date.toStdString();
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GeneralDataImport);

} // namespace GeneralDataImportTest
