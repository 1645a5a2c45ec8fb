/*
 * Checks the registry of system queries, which loads query files from a folder tree, finds them by
 * path, saves and compares them, and then runs the shipped queries on several backends. File cases
 * work in temporary folders, mostly with registries of their own; the others use the one behind
 * WQSystemQueries(), which a scope object empties at the end. Database cases first clear the
 * backend, insert boreholes through a setup connection, close it, and only then open the database
 * by its registered name. Shipped queries are copied out of the registry before they run, so that
 * results stay out of the shared definitions.
 */
#include "BoreholeLogStore.h"
#include "QueryDatabaseSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_DatabaseProject.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "database/schema/TPJO_PrjDefs.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "objects/TObjectDatabaseAccess.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigSysExecute.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQSystemQueries.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "shell/TW_DefaultSystemLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SystemQueriesTest {

// Empties the shared registry when a test is left, also through a failed ASSERT, so that no query
// reaches the next test.
struct TSystemQueriesScope
{
    ~TSystemQueriesScope() { WQSystemQueries().FreeAll(); }
};

void WriteQuery(const QString& fileName, const QString& name)
{
    // The parent folders are made first, since tests name files in folders that do not exist yet.
    // An existing folder is no error.
    QDir().mkpath(QFileInfo(fileName).path());
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(name);
    query->SetQueryType(wqwqt_SysExecute);
    query->SaveToWSQFile(fileName);
}

QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    // A file that cannot be opened reads as empty, so comparing it with real content fails instead
    // of ending the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList EntryNames(const TWClass_WQSystemQueries& queries)
{
    // The names keep the registry's order and are not sorted, because tests check the load order
    // through them.
    QStringList names;
    for (qsizetype i = 0; i < queries.Count(); ++i)
        names.append(queries.Item(i)->GetWQQuery()->QueryName());
    return names;
}

TEST(SystemQueries, AFolderLoadsWithItsSubFoldersInTheOrderOfThePaths)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"QUERYDEF"_s);
    // The files are written out of order and with both spellings of the extension. By path they
    // sort as A/, b/, top.WSQ, whatever the order of writing.
    WriteQuery(folder + u"/b/Same.WSQ"_s, u"b"_s);
    WriteQuery(folder + u"/A/Same.wsq"_s, u"a"_s);
    WriteQuery(folder + u"/top.WSQ"_s, u"top"_s);
    // The temporary object creates an empty file and closes it at the end of the statement. Its
    // extension must keep it out of the registry.
    QFile(folder + u"/notes.txt"_s).open(QIODevice::WriteOnly);
    auto queries = TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    queries->LoadSysQueries(folder);
    // The folder was passed without a final slash and is kept with one, so file names can be
    // appended to it directly.
    EXPECT_EQ(queries->FFolder, folder + u'/');
    EXPECT_EQ(EntryNames(*queries), QStringList({u"a"_s, u"b"_s, u"top"_s}));
    // Two files of one name are told apart by their paths only.
    EXPECT_EQ(queries->Item(0)->GetUserClassName(), queries->Item(1)->GetUserClassName());
    // The path matches in any letter case. A bare file name finds nothing, though two loaded files
    // bear it.
    EXPECT_EQ(queries->FindSystemQueryByFileName(folder + u"/B/same.wsq"_s), queries->Item(1));
    EXPECT_EQ(queries->FindSystemQueryByFileName(u"Same.WSQ"_s), nullptr);

    // A folder that is not there gives an empty registry that knows the folder.
    queries->LoadSysQueries(dir.filePath(u"missing"_s));
    // Loading again replaces the entries: the three of the first folder are gone.
    EXPECT_EQ(queries->Count(), 0);
    EXPECT_EQ(queries->FFolder, dir.filePath(u"missing"_s) + u'/');
}

TEST(SystemQueries, ADamagedFileStaysAsItIs)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    WriteQuery(folder + u"good.WSQ"_s, u"good"_s);
    const QString damaged = folder + u"damaged.WSQ"_s;
    QByteArray bytes = FileBytes(folder + u"good.WSQ"_s);
    // Half of a valid file starts correctly and then breaks off.
    bytes.truncate(bytes.size() / 2);
    {
        // The block ends the file object, which writes the bytes to disk before anything reads
        // them.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Read on its own, the file gives its error.
    auto direct = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    // Catching by hand gives access to the error number. FAIL ends the test if nothing is thrown.
    try {
        direct->LoadFromWSQFile(damaged);
        FAIL() << "a damaged file must not read";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
    auto queries = TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    queries->LoadSysQueries(folder);
    // Loading the folder does not pass the read error on. The damaged file keeps an entry with
    // IsLoaded false, so its path stays known and both files are counted.
    ASSERT_EQ(queries->Count(), 2);
    const TWClass_WQSystemQuery* broken = queries->FindSystemQueryByFileName(damaged);
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->GetWQQuery()->IsLoaded());
    // Saving writes what was read and never what was not; a file without entry gets its folder.
    const QString created = folder + u"new/sub/none.WSQ"_s;
    // Three paths, three results: the damaged file has an entry that was not read and keeps its
    // bytes, good.WSQ is written from its entry, and the last path has no entry, so its folder is
    // made but no file.
    queries->SaveSysQueries({damaged, folder + u"good.WSQ"_s, created});
    EXPECT_EQ(FileBytes(damaged), bytes);
    EXPECT_TRUE(QDir(folder + u"new/sub"_s).exists());
    EXPECT_FALSE(QFile::exists(created));

    // Changed files against an older registry.
    auto older = TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    // The copy keeps the state before the change. Compared at once, the two registries must show
    // no difference, and that includes the damaged entry.
    older->AssignClass(queries.get());
    QStringList changed;
    queries->GetChangedQueryFiles(changed, *older);
    EXPECT_TRUE(changed.isEmpty());
    auto renamed = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    renamed->SetQueryName(u"better"_s);
    // The entry is found although the name is given in capitals, and the list of changes reports
    // the path as it was loaded.
    queries->SysQueryChanged(*renamed, (folder + u"GOOD.WSQ"_s));
    queries->GetChangedQueryFiles(changed, *older);
    EXPECT_EQ(changed, QStringList({folder + u"good.WSQ"_s}));
}

// A new system query's file lies in the folder under its name; a name that would leave the folder
// is refused before anything is written.
TEST(SystemQueries, ANewQueryNameStaysInsideTheFolder)
{
    // Outer spaces are cut and inner ones kept. The folder may come with or without its final
    // separator, and backslashes become slashes.
    EXPECT_EQ(TWClass_WQSystemQueries::NewQueryFileName(u"/data/QUERYDEF/"_s, u" Deep wells "_s),
              u"/data/QUERYDEF/Deep wells.WSQ"_s);
    EXPECT_EQ(TWClass_WQSystemQueries::NewQueryFileName(u"C:\\Borlex\\QUERYDEF"_s, u"A"_s),
              u"C:/Borlex/QUERYDEF/A.WSQ"_s);
    // Both kinds of separator are refused, and so are two dots in a row, even inside a name as in
    // x..y, and a name of spaces only.
    for (const QString& name : {u"../x"_s, u"a/b"_s, u"a\\b"_s, u".."_s, u"x..y"_s, u"  "_s}) {
        SCOPED_TRACE(name.toStdString());
        try {
            TWClass_WQSystemQueries::NewQueryFileName(u"/data/QUERYDEF/"_s, name);
            ADD_FAILURE() << "accepted";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 10281);
        }
    }
}

// Queries taken over from another folder's set keep their names but belong to this set's folder;
// files that did not read are left out of a comparison.
TEST(SystemQueries, TakenOverQueriesBelongToTheOwnFolder)
{
    QTemporaryDir own;
    QTemporaryDir other;
    WriteQuery(own.filePath(u"KEPT.WSQ"_s), u"Kept"_s);
    WriteQuery(other.filePath(u"sub/NEW.WSQ"_s), u"New"_s);
    QFile damaged(other.filePath(u"BROKEN.WSQ"_s));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("no query"));
    // Closing writes the buffered text to disk. Loading the folder before that could meet an empty
    // file.
    damaged.close();
    auto active = TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    active->LoadSysQueries(own.path());
    auto loaded = TW_Borlex::CreateRoot<TWClass_WQSystemQueries>();
    loaded->LoadSysQueries(other.path());
    ASSERT_EQ(loaded->Count(), 2);
    // This drops BROKEN.WSQ and leaves NEW.WSQ as the only entry, which makes Item(0) below
    // certain.
    loaded->RemoveUnloaded();
    ASSERT_EQ(loaded->Count(), 1);
    active->AddClassCopyToCollection(loaded->Item(0));
    // The copied entry still has its path under the other folder. Rebasing needs that old folder
    // to swap it for the own one: sub/NEW.WSQ keeps its sub-folder, and KEPT.WSQ stays where it
    // is.
    active->RebaseFileNames(loaded->FFolder);
    QStringList files;
    for (qsizetype i = 0; i < active->Count(); ++i)
        files.append(SystemQueryPath(active->Item(i)->FileName));
    EXPECT_EQ(files, (QStringList{SystemQueryPath(own.filePath(u"KEPT.WSQ"_s)),
                                  SystemQueryPath(own.filePath(u"sub/NEW.WSQ"_s))}));
    // The registry finds a file whatever its separators and steps.
    EXPECT_NE(active->FindSystemQueryByFileName(own.path() + u"/sub/../sub/NEW.WSQ"_s), nullptr);
}

TEST(SystemQueries, TheShippedQueriesAreInstalledOnceAndLoad)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"QUERYDEF"_s);
    // The call returns the files it installed: three at first, none once they are there.
    EXPECT_EQ(InstallDefaultSystemQueries(folder).size(), 3);
    EXPECT_TRUE(InstallDefaultSystemQueries(folder).isEmpty());
    // Declared after the temporary folder and so destroyed before it: the registry is emptied
    // while its files still exist.
    TSystemQueriesScope cleanUp;
    WQSystemQueries().LoadSysQueries(folder);
    // The order is not that of the query names, since the registry sorts by file path. The item
    // numbers used below depend on it.
    EXPECT_EQ(
        EntryNames(WQSystemQueries()),
        QStringList({u"Samples of this borehole"_s, u"Boreholes deeper than"_s, u"Boreholes with layers"_s}));
    // These references point into the shared registry and are good only until it is emptied or
    // loaded again.
    const TWClass_WQQuery& deeper = *WQSystemQueries().Item(1)->GetWQQuery();
    EXPECT_TRUE(deeper.IsLoaded());
    EXPECT_EQ(deeper.QueryType(), wqwqt_SysExecute);
    EXPECT_EQ(deeper.QueryConfig()->ConfigSysExecute()->ParentNodeType(), wqqn_ProjectQueries);
    EXPECT_EQ(deeper.QueryConfig()->ConfigSysExecute()->OrderID(), 10);
    // This condition takes its value from a parameter, with 10 as the default. The database case
    // below uses it: of the depths 5, 12 and 20 it keeps the last two.
    const TWClass_WQAnd& depth = *deeper.FirstSingleQuery()->Where()->Item(0)->AndAt(0);
    EXPECT_EQ(depth.FieldName(), u"BORLEX_LOC_BHHEAD.INVZEND"_s);
    EXPECT_EQ(depth.Condition(), u">=:?"_s);
    EXPECT_EQ(depth.DefaultValue(), u"10"_s);
    EXPECT_TRUE(depth.ParamRequired());
    const TWClass_WQQuery& samples = *WQSystemQueries().Item(0)->GetWQQuery();
    EXPECT_EQ(samples.QueryConfig()->ConfigSysExecute()->ParentNodeType(), wqqn_Location);
    EXPECT_TRUE(samples.OnlyIfResultsExists());
    EXPECT_EQ(WQSystemQueries().Item(2)->GetWQQuery()->QueryType(), wqwqt_SysTemplate);
}

// A registered database with the default object type: three boreholes of project P00001.
class SystemQueriesRun : public RegisteredDatabaseTest
{
protected:
    // Prepares a full database: clears the backend, inserts the data by plain SQL, installs the
    // shipped query files and opens the database as One. Tests make sure beforehand that the
    // backend can be reached, because this method has to return a reference and cannot skip.
    TWClass_Database& OpenWithBoreholes()
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        EXPECT_TRUE(setup) << whyNot.toStdString();
        BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"A-1"_s, u"anna"_s, u"Site"_s});
        int number = 0;
        for (const QString& depth : {u"5"_s, u"12"_s, u"20"_s}) {
            ++number;
            // The number is padded to four digits, so borehole 2 gets P000010002BOH000: project,
            // location, type and a record part of zeros.
            const QString invid = u"P00001%1BOH000"_s.arg(number, 4, 10, QChar(u'0'));
            // The first arg call fills both places of %1, and the second then fills %2. The long
            // name becomes B1, B2 or B3, which the result lines show later.
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES "
                "('P00001', %1, 'BOREHOLE', '%2', 'B%1')"_s.arg(number)
                    .arg(invid));
            // Boreholes 1, 2 and 3 get the depths 5, 12 and 20, each in a header record of its
            // own.
            setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, INVZEND) VALUES "
                              "('P00001', %1, 1, %2)"_s.arg(number)
                                  .arg(depth));
        }
        // The only sample belongs to borehole 3.
        setup->ExecuteSQL(u"INSERT INTO BORLEX_LOC_PRBREG (PRJ_ID, LOCID, RECID, INVID, INVNAME) VALUES "
                          "('P00001', 3, 1, 'P000010003PRB001', 'S1')"_s);
        // The setup connection is closed here, so it is no longer open when the database is opened
        // under its registered name.
        setup.reset();
        InstallDefaultSystemQueries(FDir.filePath(u"QUERYDEF"_s));
        TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
        return *databases.OpenDB(u"One"_s, QString(), QString(), true);
    }
};

TEST_P(SystemQueriesRun, ShippedQueriesRunThroughTheDatabase)
{
    TSystemQueriesScope cleanUp;
    {
        QString whyNot;
        // The connection this returns is temporary and closes at once. It only shows whether the
        // backend answers, and the test ends here if it does not.
        if (!CleanBackend(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    TWClass_Database& database = OpenWithBoreholes();
    // The step of the system-library load reads the configuration's query-definition folder.
    SystemLibraryLoader(TSystemLibraryStep::sls_SystemQueries).Load(FDir.path() + u'/');
    // The count is asserted because the items are used by number below. The loader was given the
    // base folder and finds QUERYDEF in it by itself.
    ASSERT_EQ(WQSystemQueries().Count(), 3);
    EXPECT_EQ(WQSystemQueries().FFolder, FDir.path() + u"/QUERYDEF/"_s);
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    project->SetPrjID(u"P00001"_s);
    project->SetPrjDatabaseName(u"One"_s);

    // Its parameter is asked for; no one answers, so the query finds nothing.
    auto deeper = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    // The query runs as a copy, so its objects and its Executed flag do not end up in the
    // registry.
    deeper->AssignClass(WQSystemQueries().Item(1)->GetWQQuery());
    database.QUERY_Execute(*deeper, project.get(), 0, QString(), WQParamsSource(tsqps_DefaultValue));
    // The query counts as executed even though its parameter got no answer, so the flag alone does
    // not tell whether anything was found.
    EXPECT_TRUE(deeper->Executed);
    EXPECT_EQ(deeper->ObjectCount(), 0);
    // An answer that takes the default depth finds the boreholes deeper than 10 m.
    BorlexApplication()->OnUIInputQueryParams = [](TW_Borlex* owner, TW_Borlex* single) {
        // This handler takes the place of a user's input: it fills the parameters from their
        // defaults and returns true as consent. The casts depend on the caller passing a database
        // as the owner and a single query as the second object.
        auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
        builder->AssignParamValues(static_cast<TWClass_Database*>(owner)->WDODatabase(),
                                   *static_cast<TWClass_WQSingleQuery*>(single),
                                   WQParamsSource(tsqps_DefaultValue));
        return true;
    };
    // The flag is still true from the first run and is set back before the query is run again.
    deeper->Executed = false;
    database.QUERY_Execute(*deeper, project.get(), 0, QString(), WQParamsSource(tsqps_DefaultValue));
    EXPECT_EQ(ResultLines(*deeper), QStringList({u"P000010002???000|B2"_s, u"P000010003???000|B3"_s}));

    // The samples of the borehole the query hangs under.
    auto samples = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    samples->AssignClass(WQSystemQueries().Item(0)->GetWQQuery());
    // The borehole has to be set before the run, as it is what the samples are restricted to.
    // Location 3 has exactly one.
    samples->TemplateObjID = u"P000010003???000"_s;
    database.QUERY_Execute(*samples, project.get(), 0, QString(), WQParamsSource(tsqps_DefaultValue));
    ASSERT_EQ(samples->ObjectCount(), 1);
    EXPECT_EQ(samples->ObjectAt(0)->ObjectIdent(), u"P000010003PRB001"_s);
}

TEST_P(SystemQueriesRun, ASystemQueryReplacesAllObjectsByItsTextNumber)
{
    TSystemQueriesScope cleanUp;
    {
        QString whyNot;
        if (!CleanBackend(whyNot))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    }
    auto replacement = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    // The query is set up for its location type first, and the name and type below are then set on
    // top of that.
    replacement->InitLocTypeQuery(QString(), u"BORLEX"_s);
    replacement->SetQueryName(u"Every borehole"_s);
    replacement->SetQueryType(wqwqt_SysExecute);
    replacement->SetReplaceDefaultBorlexQuery(true);
    // The default query to be replaced is named by its text number, not by the words a user sees.
    replacement->SetDefaultBorlexQueryName(u"2316"_s);
    replacement->QueryConfig()->ConfigSysExecute()->SetParentNodeType(wqqn_ProjectQueries);
    QDir().mkpath(FDir.filePath(u"QUERYDEF"_s));
    // The file is in the folder before the shipped queries are installed next to it.
    replacement->SaveToWSQFile(FDir.filePath(u"QUERYDEF/EVERY.WSQ"_s));
    TWClass_Database& database = OpenWithBoreholes();
    WQSystemQueries().LoadSysQueries(QString());
    // The project is asked for only after the registry has been loaded, since the replacement has
    // to come from there.
    const TPJO_PrjDefObj* all =
        database.PROJECT_Needed(u"P00001"_s)->ProjectQueries().QUERREL_HasObjectTypeQuery(QString());
    ASSERT_NE(all, nullptr);
    // The file was saved as wqwqt_SysExecute. In the project's queries it has the replacement type
    // instead, while its name is still that of the file.
    EXPECT_EQ(all->Query()->QueryType(), wqwqt_AllObjectsReplace);
    EXPECT_EQ(all->Obj_Name, u"Every borehole"_s);
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    project->SetPrjID(u"P00001"_s);
    database.QUERY_Execute(*all->Query(), project.get(), 0, QString(), WQParamsSource(tsqps_DefaultValue));
    // The replacement sets no depth condition, so all three boreholes are found.
    EXPECT_EQ(all->Query()->ObjectCount(), 3);
}

// Each case of the fixture runs once per backend. The backend's name becomes the end of the test
// name, so it has to be unique and made of characters a test name allows.
INSTANTIATE_TEST_SUITE_P(Backends, SystemQueriesRun,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace SystemQueriesTest
