/*
 * Checks how rows of a source table are matched to stored objects through linked fields, and what
 * becomes of the matches. A test opens the database, usually stores more objects, links table
 * fields to source columns and calls BuildImportData, which fills the preview; ExecuteImportData
 * then puts the objects found into a query. Links and options are read at build time, so a change
 * to them shows after the next build. Expected preview rows end in the match state: 1 for one
 * object, 2 for several, 3 for none.
 */
#include "MeasurementImportFixture.h"

#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "import/sources/TBorlexImportHelper.h"
#include "measurementdata/import/TW_ImportObjectGroup.h"
#include "measurements/import/TW_ImportObjectGroupDataSource.h"
#include "measurements/import/TW_ImportObjectGroupObjectLink.h"
#include "measurements/import/TW_ImportObjectGroupOptions.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "sql/TW_DatabaseTrace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MeasurementImportTest {

// The short names differ in case or are repeated on purpose: a search for b1 finds three objects
// without regard to case and one with it.
class ObjectGroupImport : public MeasurementImport
{
protected:
    // Objects 8 to 10 besides object 7 ("B7"): short names B1, b1 and B1, the last one with a remark;
    // with the date field, objects 8 and 9 were drilled on 03.04.2020 and 04.03.2020.
    void StoreObjects(TWClass_Database& database)
    {
        TObjectDatabaseAccess access(*database.WDODatabase());
        const QList<std::tuple<int32_t, QString, QString, QString>> objects = {
            {8, u"B1"_s, QString(), u"03.04.2020"_s},
            {9, u"b1"_s, QString(), u"04.03.2020"_s},
            {10, u"B1"_s, u"x"_s, QString()}};
        for (const auto& [number, shortName, remark, drilled] : objects) {
            auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            // Gives the object its project, number and type before any field is set.
            object->RUNTIME_InitialisationNewInProject(u"Test"_s, ObjectDatabaseTest::Project, number,
                                                       *access.Database().DatabaseOTD(),
                                                       ObjectDatabaseTest::ObjectType);
            object->GENDATA_SetFieldContent(u"LONGNAME"_s, u"Borehole "_s + QString::number(number), true);
            object->GENDATA_SetFieldContent(u"SHORTNAME"_s, shortName, true);
            object->GENDATA_SetFieldContent(u"REMARK"_s, remark, true);
            // A test that needs the drilling date sets the flag before it opens the database;
            // without it the fourth value of each tuple goes unused.
            if (FHeadWithDate)
                object->GENDATA_SetFieldContent(u"DRILLDATE"_s, drilled, true);
            object->TABLES_SetAllUpdStatus();
            // The object is entered in the register first, then its data are saved.
            access.OBJECT_LOCREGCmd(tecmd_insert, *object);
            access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags);
        }
    }

    // The preview rows: "LOCID|LONGNAME|source values...|state".
    static QStringList Preview(const TWClass_ImportObjectGroup& import)
    {
        QStringList rows;
        const TWClass_Table& data = *import.ImportData();
        for (int32_t r = 0; r < data.RecordCount(); ++r) {
            const TWClass_Record& record = *data.GetRecord(r);
            QStringList values{record.GetValue(1), record.GetValue(2)};
            // The source columns lie between the database columns and the state field, so their
            // number follows the source table. "7|Borehole 7|b7|1" comes from one such column.
            for (qsizetype c = import.DatabaseColumnCount(); c < import.StateFieldIndex; ++c)
                values.append(record.GetValue(c));
            values.append(record.GetValue(import.StateFieldIndex));
            rows.append(values.join(u'|'));
        }
        return rows;
    }

    // The import comes back without links; the caller adds them before building.
    static std::unique_ptr<TWClass_ImportObjectGroup> NewGroupImport(const QString& table, bool caseSensitive)
    {
        auto import = TW_Borlex::CreateRoot<TWClass_ImportObjectGroup>();
        import->ObjectLink()->SetTableDesc(table);
        import->Options()->SetMatchCaseSensitive(caseSensitive);
        return import;
    }
};

TEST_P(ObjectGroupImport, NamesFindTheirObjectsWithOrWithoutCase)
{
    OPEN_IMPORT_DATABASE(database);
    StoreObjects(*database);
    auto import = NewGroupImport(u"BHHEAD"_s, false);
    import->ObjectLink()->AddLink(u"SHORTNAME"_s, u"Name"_s);
    auto source = SourceTable({u"Name"_s}, {{u"b7"_s}, {u"b1"_s}, {u"B4"_s}});
    import->BuildImportData(*database, source.get(), ObjectDatabaseTest::Project);
    EXPECT_TRUE(import->ObjectsFounded());
    // Three source rows give five preview rows, because b1 is repeated for each of its three
    // objects. B4 has none and keeps a row with empty object fields.
    EXPECT_EQ(Preview(*import), (QStringList{u"7|Borehole 7|b7|1"_s, u"8|Borehole 8|b1|2"_s,
                                             u"9|Borehole 9|b1|2"_s, u"10|Borehole 10|b1|2"_s, u"||B4|3"_s}));

    import->Options()->SetMatchCaseSensitive(true);
    import->BuildImportData(*database, source.get(), QString());
    // The second build replaces the first preview. With case respected, b7 no longer finds B7, and
    // b1 finds only object 9.
    EXPECT_EQ(Preview(*import), (QStringList{u"||b7|3"_s, u"9|Borehole 9|b1|1"_s, u"||B4|3"_s}));
}

TEST_P(ObjectGroupImport, AnEmptyColumnMatchesOnlyEmptyFieldsAndStaleLinksAreLeftOut)
{
    OPEN_IMPORT_DATABASE(database);
    StoreObjects(*database);
    auto import = NewGroupImport(u"BHHEAD"_s, true);
    import->ObjectLink()->AddLink(u"REMARK"_s, u"Remark"_s);
    import->ObjectLink()->AddLink(u"SHORTNAME"_s, u"Gone"_s);
    // There is no column "Gone" here, so the SHORTNAME link has nothing to compare with and must
    // not narrow the search.
    auto source = SourceTable({u"Remark"_s}, {{QString()}, {u"x"_s}});
    import->BuildImportData(*database, source.get(), QString());
    // The empty cell finds objects 8 and 9, whose remarks are empty, but not object 10, whose
    // remark is x. Object 7 is not expected either, so the result also depends on the remark the
    // base fixture stores for it.
    EXPECT_EQ(Preview(*import),
              (QStringList{u"8|Borehole 8||2"_s, u"9|Borehole 9||2"_s, u"10|Borehole 10|x|1"_s}));
}

TEST_P(ObjectGroupImport, TheRegisterItselfMatchesAndExecutingTwiceAddsNothingMore)
{
    OPEN_IMPORT_DATABASE(database);
    StoreObjects(*database);
    auto import = NewGroupImport(u"locreg"_s, true);
    import->ObjectLink()->AddLink(u"LONGNAME"_s, u"Object"_s);
    // Two of the three names exist; "Borehole 99" is there to show that a row without an object
    // adds nothing to the query.
    auto source = SourceTable({u"Object"_s}, {{u"Borehole 7"_s}, {u"Borehole 9"_s}, {u"Borehole 99"_s}});
    import->BuildImportData(*database, source.get(), ObjectDatabaseTest::Project);
    auto group = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    group->SetQueryName(u"Imported"_s);
    import->ExecuteImportData(u"names.csv"_s, *group);
    EXPECT_EQ(group->QueryResult()->Objects()->Count(), 2);
    EXPECT_EQ(group->QueryResult()->ProjectCount(), 1);
    // The whole protocol is compared, blank lines included. Entry 8 carries the number of objects
    // added, here 2.
    const QStringList expected{LocalizedStringColon(7584),
                               QString(),
                               u"names.csv"_s,
                               QString(),
                               LocalizedStringColon(4509),
                               QString(),
                               u"Imported"_s,
                               QString(),
                               LocalizedStringFmt(4517, {2}),
                               QString(),
                               LocalizedStringFmt(4520, {1})};
    EXPECT_EQ(import->ImportProtocol(), expected);
    import->ExecuteImportData(u"names.csv"_s, *group);
    EXPECT_EQ(group->QueryResult()->Objects()->Count(), 2);
    // The second run finds both objects already in the query and reports 0. Entry 8 would still
    // show 2 if the protocol were appended to instead of started anew.
    EXPECT_EQ(import->ImportProtocol().value(8), LocalizedStringFmt(4517, {0}));
}

TEST_P(ObjectGroupImport, TheSelectNamesOnlyFieldsOfTheTableAndBindsTheProject)
{
    OPEN_IMPORT_DATABASE(database);
    // Both links below use the same source column. The first names no field of BHHEAD and has to
    // drop out, while SHORTNAME goes on matching.
    auto import = NewGroupImport(u"BHHEAD"_s, true);
    import->ObjectLink()->AddLink(u"X; DROP TABLE BORLEX_LOC_LOCREG; --"_s, u"Name"_s);
    import->ObjectLink()->AddLink(u"SHORTNAME"_s, u"Name"_s);
    auto source = SourceTable({u"Name"_s}, {{u"B7"_s}});
    DatabaseTraceStart();
    import->BuildImportData(*database, source.get(), u"A'B"_s);
    // The lines are copied while the trace is still running, so the checks below do not depend on
    // the trace's own list after the stop.
    const QStringList lines = *DatabaseTraceLines();
    DatabaseTraceStop();
    const QString trace = lines.join(u'\n');
    EXPECT_FALSE(trace.contains(u"DROP"_s)) << trace.toStdString();
    // The statement carries a parameter; the trace lists its value after it.
    const qsizetype start = trace.indexOf(u"SELECT"_s);
    // Cuts the trace from the first SELECT to the REC01 that follows, which keeps the listed
    // parameter value out of the checks on the statement text.
    const QString statement = trace.mid(start, trace.indexOf(u"REC01"_s, start) - start);
    EXPECT_TRUE(statement.contains(u":P"_s)) << statement.toStdString();
    // Looks for the project name both as given and with its quote doubled, since either form would
    // mean that it was written into the statement.
    EXPECT_FALSE(statement.contains(u"A'B"_s) || statement.contains(u"A''B"_s)) << statement.toStdString();
    // No object belongs to project A'B, so B7 stays unfound; the same import with the real project
    // finds object 7.
    EXPECT_EQ(Preview(*import), QStringList{u"||B7|3"_s});
    import->BuildImportData(*database, source.get(), ObjectDatabaseTest::Project);
    EXPECT_EQ(Preview(*import), QStringList{u"7|Borehole 7|B7|1"_s});

    // A table that is none of the database's is refused before anything is read.
    auto unknown = NewGroupImport(u"LOCREG; DELETE"_s, true);
    try {
        unknown->BuildImportData(*database, source.get(), QString());
        // Reached only if nothing was thrown. An exception of another type passes the handler
        // below and fails the test through the framework.
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 8502);
    }
}

TEST_P(ObjectGroupImport, AStoredConfigurationSavesTheBytesItWasReadFrom)
{
    OPEN_IMPORT_DATABASE(database);
    auto import = NewGroupImport(u"BHHEAD"_s, false);
    import->ObjectLink()->AddLink(u"SHORTNAME"_s, u"Name"_s);
    const QString file = FDir.filePath(u"group.cfg"_s);
    import->SaveBorlexClassToFile(file);
    auto loaded = TW_Borlex::CreateRoot<TWClass_ImportObjectGroup>();
    loaded->LoadBorlexClassFromFile(file, true);
    // Comparing the bytes covers the whole saved state, while the two checks after it show that
    // the option and the link can also be used once loaded.
    EXPECT_EQ(loaded->SaveToBytes(), import->SaveToBytes());
    EXPECT_FALSE(loaded->Options()->MatchCaseSensitive());
    // The link was made with "Name" and is looked up as "name", so the case of a source column
    // does not matter here.
    EXPECT_EQ(loaded->ObjectLink()->GetTableFieldName(u"name"_s), u"SHORTNAME"_s);
    // Another file type is refused.
    auto job = NewJob({});
    // The job is written by the same method but from another class, which gives a readable file of
    // the wrong kind.
    job->SaveBorlexClassToFile(FDir.filePath(u"job.cfg"_s));
    EXPECT_THROW(loaded->LoadBorlexClassFromFile(FDir.filePath(u"job.cfg"_s), true), EBorlexError);
}

// The date format of the import reads what was typed as text; a workbook's date cells come as
// dd.mm.yyyy already and must not be read in the format's order again.
TEST_P(ObjectGroupImport, TheDateFormatReadsTextColumnsButNotTheWorkbooksDates)
{
    // Must come before the database is opened, and StoreObjects reads it as well.
    FHeadWithDate = true;
    OPEN_IMPORT_DATABASE(database);
    StoreObjects(*database);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"drilled.xlsx"_s);
    // The workbook holds one true date cell and one text cell. The script's lines start at the
    // margin because Python would take leading blanks as indentation.
    const QString script = uR"(import sys, datetime, openpyxl
wb = openpyxl.Workbook()
sheet = wb.active
sheet.title = "Names"
sheet.append(["Drilled", "Typed"])
sheet.append([datetime.datetime(2020, 4, 3), "04.03.2020"])
wb.save(sys.argv[1])
)"_s;
    // Needs Python with openpyxl at this path; the test stops here if the workbook cannot be
    // written.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file})));
    TBorlexImportHelper helper;
    helper.SetSelectedFile(file);
    helper.SetSelectedTable(u"Names"_s);
    ASSERT_TRUE(helper.HasImportData());
    // Refers to the table the helper holds, so the helper must live until the last build.
    const TWClass_Table& source = *helper.ImportData();
    // Makes sure the two columns really differ in kind, since the cases below rest on that.
    ASSERT_TRUE(source.TableStructure()->FieldDefs()->FieldDef(0)->DatesAsText);
    ASSERT_FALSE(source.TableStructure()->FieldDefs()->FieldDef(1)->DatesAsText);

    // Both name 3 April 2020: the date cell as a date, the text in the month-first order.
    const std::pair<QString, QString> cases[] = {{u"Drilled"_s, u"8|Borehole 8|03.04.2020|1"_s},
                                                 {u"Typed"_s, u"8|Borehole 8|04.03.2020|1"_s}};
    // Each wrong reading would find object 9 instead of 8. The date cell arrives as 03.04, which
    // month-first would turn into 4 March; the typed 04.03 means 3 April month-first, but 4 March
    // if the format were ignored. The preview shows the source text unchanged in both cases.
    for (const auto& [column, expected] : cases) {
        SCOPED_TRACE(column.toStdString());
        auto import = NewGroupImport(u"BHHEAD"_s, true);
        import->DataSource()->SetDateFormat(u"MM.DD.YYYY"_s);
        import->ObjectLink()->AddLink(u"DRILLDATE"_s, column);
        import->BuildImportData(*database, &source, ObjectDatabaseTest::Project);
        EXPECT_EQ(Preview(*import), QStringList{expected});
    }
}

// Runs every test above once for each of the three backends.
INSTANTIATE_IMPORT_TESTS(ObjectGroupImport);

} // namespace MeasurementImportTest
