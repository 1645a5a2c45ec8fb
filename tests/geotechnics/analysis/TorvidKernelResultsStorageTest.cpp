// The kernel stand-in run on an analysis object of a stored project: every result file becomes a
// result object with its ground-model and foundation objects, a result file without the analysis
// type leaves nothing of itself, and deleting the run's results removes them all, on every backend.
#include "DatabaseClientRows.h"
#include "FuzzCheckSupport.h"
#include "KernelResultFuzzCheck.h"
#include "KernelResultFixture.h"
#include "MessageDialogRecorder.h"
#include "TW_OutsideTools.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include "ObjectLifeCycleSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_Dates.h"
#include "geotechnics/analysis/TW_TorvidConfiguration.h"
#include "geotechnics/analysis/TW_TorvidO_Analyse.h"
#include "geotechnics/analysis/TW_TorvidO_AnalyseExecute.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "geotechnics/analysis/TW_TorvidO_ExeResults.h"
#include "geotechnics/analysis/TW_TorvidO_Foundation.h"
#include "geotechnics/analysis/TW_TorvidO_GroundMass.h"
#include "geotechnics/analysis/TW_TorvidO_ModelNorm.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"
#include "geotechnics/analysis/TW_Torvid_Config.h"
#include "measurementdata/TW_DynamicMeasurementData.h"
#include "measurements/model/inputproperties/TW_InputPropertiesValues.h"
#include "measurements/model/inputproperties/TW_InputPropertyValue.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_Tables.h"

namespace TorvidKernelResultsStorageTest {

using namespace ObjectLifeCycle;
using KernelResultFixture::BuildSchema;
using KernelResultFixture::ObjectTypes;

// The object types, the project and the configuration whose kernel is the stand-in.
void LoadConfiguration()
{
    // QStringLiteral builds its string at compile time, so BORLEX_TEST_KERNEL has to be a string
    // literal that the build defines; a variable or a run-time value would not compile here.
    KernelResultFixture::LoadConfiguration(QStringLiteral(BORLEX_TEST_KERNEL));
}

// The returned pointer owns the object, while run comes back through the reference as a bare
// pointer. Callers hold the object for as long as they use run and check run for null first. With
// withSettlement set, the test kernel's run ends with nine results instead of six: six of Bearing
// and three of Settlement.
std::unique_ptr<TWClass_BorlexObject> StoreRun(TObjectDatabaseAccess& access, TWClass_TorvidO_AnalyseExecute*& run,
                                               bool withSettlement = false)
{
    return KernelResultFixture::StoreRun(access, Project, run, withSettlement);
}

// Runs its tests once per backend that GetParam() names. The test kernel's behaviour is chosen
// through an environment variable, which belongs to the whole process, so the fixture remembers
// the value it found and puts it back after each test.
class TorvidKernelResultsStorage : public TObjectLifeCycleTest
{
protected:
    // The base class goes first because the project environment has to exist before anything is
    // loaded into it. The scenario is saved before a test body can change it.
    void SetUp() override
    {
        TObjectLifeCycleTest::SetUp();
        LoadConfiguration();
        // qgetenv gives an empty array both for an unset variable and for an empty one. TearDown
        // therefore unsets the variable in both cases.
        FOldScenario = qgetenv("BORLEX_TEST_KERNEL_SCENARIO");
    }
    // Undoes SetUp in reverse: the scenario, then the analysis configuration, then the base class.
    // A scenario such as "noguid" left behind would reach the next test that runs the kernel.
    void TearDown() override
    {
        SetScenario(QString::fromUtf8(FOldScenario));
        FreeAnalysisConfiguration();
        TObjectLifeCycleTest::TearDown();
    }
    // An empty scenario removes the variable instead of setting it to an empty text, so the kernel
    // sees the same environment as if no scenario had ever been chosen.
    static void SetScenario(const QString& scenario)
    {
        if (scenario.isEmpty())
            qunsetenv("BORLEX_TEST_KERNEL_SCENARIO");
        else
            qputenv("BORLEX_TEST_KERNEL_SCENARIO", scenario.toUtf8());
    }
    // Reads through the helper for the backend under test rather than through the open database
    // object, so the checks look at what is stored and not at what the run holds in memory. Each
    // row is one string with its columns joined by a bar, as in "W1GRACTN|6".
    QStringList Rows(const QString& sql) { return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s), sql); }
    // The condition is pasted behind WHERE as it stands, so it must be a complete, non-empty SQL
    // expression. Without any row the answer is -1, which keeps a query that returned nothing from
    // passing as a count of 0.
    int Count(const QString& condition)
    {
        const QStringList rows = Rows(u"SELECT COUNT(*) FROM BORLEX_LOC_W1GROOPT WHERE "_s + condition);
        return rows.isEmpty() ? -1 : rows[0].toInt();
    }

    // The object types and the project on the clean backend, and the database opened over them.
    TWClass_Database& OpenResultsProject(TPJO_Database& setup)
    {
        // The order matters: the schema has to be there before the project row goes in, and both
        // come before the database is opened over them.
        BuildSchema(setup);
        AddProject(setup, Project);
        TWClass_Database& database = Open();
        for (const QString& type : ObjectTypes())
            database.WDODatabase()->TABLES_CheckObjectTypeLOCTables(type);
        return database;
    }

    // The scenario found before the test, as raw bytes; empty means that TearDown unsets the
    // variable.
    QByteArray FOldScenario;
};

// Follows one sound run from the kernel call through the stored rows, a result loaded again, its
// data series and point table, and the tables made for a layout, down to the deletion. The later
// parts use the result loaded in the middle, so a fatal assertion there ends the test.
TEST_P(TorvidKernelResultsStorage, EveryResultFileBecomesAResultWithItsGroundModelAndFoundation)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run);
    ASSERT_NE(run, nullptr);
    // The stored results refer to their run by this GUID in PARENTGUID, so it is the key of the
    // queries below.
    const QString guid = run->GUID();
    EXPECT_FALSE(run->HasAnalysisResults());

    // Sets the sound scenario explicitly, because a value found in the environment would otherwise
    // decide what the kernel does.
    SetScenario(QString());
    TMessageDialogRecorder dialogs;
    EXPECT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
    EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u'|').toStdString();
    EXPECT_EQ(run->CurrentMaxResults, 6);
    // Six results of the run, each the parent of one ground model and one foundation.
    EXPECT_EQ(Count(u"PARENTGUID = '%1' AND OBJECTOPT = '2'"_s.arg(guid)), 6);
    // DISTINCT folds the six rows into one only if they all carry the same type, so a single
    // "{A-1}" proves it for every result.
    EXPECT_EQ(Rows(u"SELECT DISTINCT ANTYPEGUID FROM BORLEX_LOC_W1GROOPT WHERE PARENTGUID = '%1'"_s.arg(guid)),
              QStringList{u"{A-1}"_s});
    // The table is joined with itself: p is a result of the run and o an object below that result,
    // so the query counts the run's grandchildren. LOCREG adds the object type and is matched by
    // project and LOCID together. Six results with two objects each give 6 and 6.
    const QStringList parts = Rows(
        u"SELECT r.LOCTYPE, COUNT(*) FROM BORLEX_LOC_W1GROOPT o JOIN BORLEX_LOC_W1GROOPT p ON o.PARENTGUID = p.OBJECTGUID "
        u"JOIN BORLEX_LOC_LOCREG r ON r.PRJ_ID = o.PRJ_ID AND r.LOCID = o.LOCID WHERE p.PARENTGUID = '%1' "
        u"GROUP BY r.LOCTYPE ORDER BY r.LOCTYPE"_s.arg(guid));
    EXPECT_EQ(parts, (QStringList{u"W1GRACTN|6"_s, u"W1GRGRM|6"_s}));
    EXPECT_TRUE(run->HasAnalysisResults());

    // The first result: the kernel, the strength and the sequence q = 9 × SU over the depths.
    const QStringList first = Rows(u"SELECT LOCID FROM BORLEX_LOC_W1GROOPT WHERE PARENTGUID = '%1' ORDER BY LOCID"_s.arg(guid));
    // Fatal, because first[0] is read next and would be out of range on an empty list. The list is
    // sorted by LOCID, so index 0 is the result with the lowest one.
    ASSERT_EQ(first.size(), 6);
    auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // Loads the result into a fresh root object, so that the checks below test what was written to
    // the database and not what run still holds.
    access.OBJECT_LoadData(*loaded, Project, first[0].toInt());
    EXPECT_EQ(loaded->GENDATA_GetFieldContentInteger(u"OBJECTOPT"_s), 2);
    auto* result = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(loaded->GENDATA_GetBorlexClassTable()->TableClassData());
    ASSERT_NE(result, nullptr);
    // A result comes back as the same class as the run that made it. What tells it apart here is
    // that it does not call itself a generator and has an OBJECTOPT of 2.
    EXPECT_FALSE(result->IsGenerator());
    EXPECT_EQ(result->KernelName(), u"borlex_test_kernel"_s);
    EXPECT_EQ(result->KernelVersion(), u"1"_s);
    EXPECT_EQ(Ext_DateTimeToStrMs(result->KernelRun()), u"17.05.2024 12:00:00:000"_s);
    // The message is read from run, not from result: it sums up the whole execution, while the
    // kernel's name, version and time are checked on the single result.
    EXPECT_EQ(run->ExecuteMessage(), u"6 results written"_s);
    EXPECT_EQ(result->Name(), u"Bearing"_s);
    ASSERT_EQ(result->TorvidO_Analyses()->Count(), 1);
    QString descriptor;
    // The call fills descriptor, which the next line needs to look up the independent series;
    // hence the fatal assertion.
    ASSERT_TRUE(loaded->DATASEQ_IsRegistered(u"q [kPa]"_s, descriptor));
    EXPECT_EQ(loaded->DATASEQ_GetUniplotParamDescription(descriptor), u"TorvidDepthName:depth1 [m]"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM BORLEX_LOC_W1GRSDAT WHERE LOCID = %1"_s.arg(first[0])), QStringList{u"3"_s});
    const TWClass_Table* q = loaded->DATASEQ_FindTableByName(u"q [kPa]"_s);
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->RecordCount(), 3);
    // Field 3 holds the depth and field 4 the value of q. The depths are 0, 1 and 2, equal to the
    // index, and q stays at 90 over the depth, which is 9 times a strength of 10.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(q->GetRecord(i)->GetValue(3).toDouble(), i);
        EXPECT_EQ(q->GetRecord(i)->GetValue(4).toDouble(), 90);
    }

    // The point table of the three points (depth, q).
    const TWClass_Table* holder = loaded->TABLES_FindTable(u"W1GRDYDA"_s);
    // The points lie two steps down: the table found here carries a class object, and that object
    // keeps a collection of tables of its own, of which the first is the point table.
    ASSERT_NE(holder, nullptr);
    auto* points = dynamic_cast<const TWClass_DynamicMeasurementData*>(holder->TableClassData());
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->DataTables()->Count(), 1);
    const TWClass_Table* xy = points->DataTables()->Table(0);
    EXPECT_EQ(xy->Descriptor(), u"TORVIDXY"_s);
    ASSERT_EQ(xy->RecordCount(), 3);
    // Here the depth is field 0 and q is field 1, unlike the series table above, where they are
    // fields 3 and 4. The last of the three points is depth 2 with q 90.
    EXPECT_EQ(xy->GetRecord(2)->GetValue(0).toDouble(), 2);
    EXPECT_EQ(xy->GetRecord(2)->GetValue(1).toDouble(), 90);

    // A layout of the result sees the foundation as the foundation objects hold it, and the
    // ground model's table of units.
    result->WObjectClassData_PrepareForGraphic(u"{023F5472-502D-4222-B303-084E59527B23}"_s);
    // These lookups come after the preparation for a layout, which was called on result; the
    // foundation's name, its table and the table of units are then found on the result object
    // itself, without loading the foundation or the ground model.
    EXPECT_EQ(loaded->GENDATA_GetFieldContent(u"%FOUNDATION_NAME"_s), u"Pile A"_s);
    const TWClass_Table* held = loaded->TABLES_FindTable(u"W1GRACTN"_s);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->TableStructure()->Description()->Tab_Type(), 35);
    EXPECT_EQ(held->TableStructure()->Description()->Tab_Opt(), 1025u);
    EXPECT_GE(held->TableStructure()->FieldDefs()->FindFieldIndex(u"LONGNAME"_s), 0);
    auto* heldFoundation = dynamic_cast<const TWClass_TorvidO_Foundation*>(held->TableClassData());
    ASSERT_NE(heldFoundation, nullptr);
    EXPECT_EQ(heldFoundation->Name(), u"Pile A"_s);
    // The foundation held by the result is tied to it by GUID: it has to be the one the result
    // names as its first action.
    EXPECT_EQ(heldFoundation->GUID(), result->FirstActionGUID());
    const TWClass_Table* units = loaded->TABLES_FindTable(u"GROUNDMODEL"_s);
    ASSERT_NE(units, nullptr);
    const TWClass_FieldDefs* unitFields = units->TableStructure()->FieldDefs();
    // Counting from 1, the two keys take 1 and 2, the depth 3, its unit 4 and the unit's name 5,
    // so this field gets 6. Inserting a field before it moves the number.
    const TWClass_FieldDef* behaviour = unitFields->FindFieldDef(u"GROUNDBEHAV"_s);
    ASSERT_NE(behaviour, nullptr);
    // The counters follow the fields' places (after the two keys, the depth, its unit and the
    // unit's name), so that the structure checks.
    EXPECT_EQ(behaviour->Field_Cnt(), 6);
    EXPECT_TRUE(unitFields->FldCntOK());
    EXPECT_EQ(behaviour->Field_Dic(), u"$GEGBEHA"_s);
    // A ground model without units: the depth is a number of 20 with 4 decimals, the third field.
    const TWClass_FieldDef* depth = unitFields->FindFieldDef(u"DEPTH"_s);
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->Field_Type(), u"N"_s);
    EXPECT_EQ(depth->Field_Cnt(), 3);

    // Deleting the run's results takes the ground models and foundations with them.
    run->DeleteAnalysisResults();
    EXPECT_FALSE(run->HasAnalysisResults());
    // The query has no condition and still gives one row, because the project started empty: what
    // remains of type W1GRANLY is the run itself.
    EXPECT_EQ(Rows(u"SELECT LOCTYPE, COUNT(*) FROM BORLEX_LOC_LOCREG GROUP BY LOCTYPE"_s), QStringList{u"W1GRANLY|1"_s});
}

// Lets the kernel leave out the analysis type in its first result file. The reader has to throw,
// and the database must afterwards look as it did before the run.
TEST_P(TorvidKernelResultsStorage, AResultWithoutItsAnalysisTypeLeavesNothingOfItself)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run);
    ASSERT_NE(run, nullptr);
    SetScenario(u"noguid"_s);
    TMessageDialogRecorder dialogs;
    // ADD_FAILURE does not end the test, so the checks of the database below run even if no
    // exception came. An exception of another type is not caught here and makes the test fail.
    try {
        run->ExecuteAnalyse(QString(), QPoint());
        ADD_FAILURE() << "a result without its analysis type was taken";
    } catch (const EBorlexError& error) {
        EXPECT_TRUE(error.Message().contains(u"does not contain the information (GUID) of the analysis type."_s))
            << error.Message().toStdString();
        // The message has to name the result file, so that a user can tell which of a run's files
        // was refused.
        EXPECT_TRUE(error.Message().contains(u"output_1.xml"_s)) << error.Message().toStdString();
    }
    // The registry and the object table are checked separately, since a half-removed result could
    // leave a row in one of them and not in the other.
    EXPECT_EQ(Rows(u"SELECT LOCTYPE, COUNT(*) FROM BORLEX_LOC_LOCREG GROUP BY LOCTYPE"_s), QStringList{u"W1GRANLY|1"_s});
    EXPECT_EQ(Count(u"OBJECTOPT = '2'"_s), 0);
    EXPECT_FALSE(run->HasAnalysisResults());
}

// The harder case of a failing run: by the time the second file is refused, the first one has
// already been read. The failure has to take that earlier result back as well, so a run stores
// either all its results or none.
TEST_P(TorvidKernelResultsStorage, ARunFailingAtItsSecondResultFileStoresNoneOfItsResults)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run);
    ASSERT_NE(run, nullptr);
    // Result file 1 is sound, result file 2 lacks its analysis type.
    SetScenario(u"noguid2"_s);
    TMessageDialogRecorder dialogs;
    try {
        run->ExecuteAnalyse(QString(), QPoint());
        ADD_FAILURE() << "a result without its analysis type was taken";
    } catch (const EBorlexError& error) {
        EXPECT_TRUE(error.Message().contains(u"output_2.xml"_s)) << error.Message().toStdString();
    }
    // The first file's result, ground model and foundation went with the failed run.
    EXPECT_EQ(Rows(u"SELECT LOCTYPE, COUNT(*) FROM BORLEX_LOC_LOCREG GROUP BY LOCTYPE"_s), QStringList{u"W1GRANLY|1"_s});
    EXPECT_EQ(Count(u"OBJECTOPT = '2'"_s), 0);
    // Unlike the count before, this one does not look at OBJECTOPT, so it would also find a child
    // of the run that was stored with another value.
    EXPECT_EQ(Count(u"PARENTGUID = '%1'"_s.arg(run->GUID())), 0);
    EXPECT_FALSE(run->HasAnalysisResults());
    // Sound, the same run stores all six.
    SetScenario(QString());
    // Uses the same run object again, which shows that the failure left neither the object nor the
    // database in a state that blocks the next execution.
    EXPECT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
    EXPECT_EQ(Count(u"PARENTGUID = '%1' AND OBJECTOPT = '2'"_s.arg(run->GUID())), 6);
}

// Deletes the run's own object through the database access instead of asking the run to delete its
// results. The deletion has to reach two levels down, from the run to its results and from there
// to their ground models and foundations.
TEST_P(TorvidKernelResultsStorage, DeletingTheRunDeletesItsResultsWithTheirGroundModelsAndFoundations)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run);
    ASSERT_NE(run, nullptr);
    // Read before the kernel runs, while the run is the one registered object. Afterwards there
    // are 19 rows and the first of them need not be the run.
    const QStringList ids = Rows(u"SELECT LOCID FROM BORLEX_LOC_LOCREG"_s);
    ASSERT_EQ(ids.size(), 1);
    SetScenario(QString());
    TMessageDialogRecorder dialogs;
    EXPECT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
    // The run and its six results share the type W1GRANLY, which makes seven. ORDER BY is needed
    // here because the three groups are compared as a list.
    EXPECT_EQ(Rows(u"SELECT LOCTYPE, COUNT(*) FROM BORLEX_LOC_LOCREG GROUP BY LOCTYPE ORDER BY LOCTYPE"_s),
              (QStringList{u"W1GRACTN|6"_s, u"W1GRANLY|7"_s, u"W1GRGRM|6"_s}));

    access.OBJECT_DeleteObject(Project, ids[0].toInt(), {});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM BORLEX_LOC_W1GROOPT"_s), QStringList{u"0"_s});
}

// Writes the kernel's files by hand and calls the reader directly, so the text of the bottom depth
// can be varied freely. A text that is no finite number must neither fail the reading nor change
// the unit's bottom.
TEST_P(TorvidKernelResultsStorage, AnUnreadableUnitBottomFromTheKernelLeavesTheUnitAsItIs)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run);
    ASSERT_NE(run, nullptr);
    // The text the kernel file gives as zBot and the bottom the stored unit must then have.
    struct TCase
    {
        QString ZBot;
        double Bottom;
    };
    // A new unit's bottom is 0 until one is read.
    const std::vector<TCase> cases{{u"2,5"_s, 2.5}, {u" 7.25 "_s, 7.25}, {u"abc"_s, 0}, {u"inf"_s, 0}, {u"1e999"_s, 0}};
    // "2,5" shows that a decimal comma is read, " 7.25 " that blanks around the number do not
    // matter. "abc" is no number, "inf" is not finite and 1e999 is beyond the range of a double,
    // so these three leave 0.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ZBot.toStdString());
        const QString output = FDir.filePath(u"output.xml"_s);
        // A fatal assertion needs a function without a return value and leaves just the lambda,
        // not the test. The file is closed when the lambda ends, so its bytes are on disk before
        // the reader opens it.
        const auto write = [](const QString& path, const QString& text) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        // The reader gets the path of this file; the result file beside it has the same base name
        // with _1 added. WriteOnly truncates, so each pass replaces the files of the one before.
        write(output, u"<AnalysisOutput/>"_s);
        write(FDir.filePath(u"output_1.xml"_s),
              uR"(<AnalysisResults kernel-name="k" kernel-version="1" run-date="2024-05-17" run-time="12:00:00">)"
              uR"(<Analysis><parameter name="analysisType" value="Bearing" valueGUID="{A-1}"/></Analysis>)"
              uR"(<GroundmassModel name="North" guid="{G-1}"><GroundUnit>)"
              uR"(<parameter name="zBot" value="%1"/><parameter name="groundType" value="Clay"/>)"
              uR"(</GroundUnit></GroundmassModel><DataSet/></AnalysisResults>)"_s.arg(c.ZBot));
        run->ReadExecuteResults(output, false);
        // Exactly one ground model is expected, which holds because each pass removes its results
        // at the end.
        const QStringList masses = Rows(u"SELECT o.LOCID FROM BORLEX_LOC_W1GROOPT o JOIN BORLEX_LOC_LOCREG r "
                                        u"ON r.PRJ_ID = o.PRJ_ID AND r.LOCID = o.LOCID WHERE r.LOCTYPE = 'W1GRGRM'"_s);
        ASSERT_EQ(masses.size(), 1);
        auto loaded = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*loaded, Project, masses[0].toInt());
        auto* mass = dynamic_cast<TWClass_TorvidO_GroundMass*>(loaded->GENDATA_GetBorlexClassTable()->TableClassData());
        ASSERT_NE(mass, nullptr);
        ASSERT_EQ(mass->TorvidO_GroundUnits()->Count(), 1);
        // An exact comparison is possible, since 2.5, 7.25 and 0 have exact binary values.
        EXPECT_EQ(mass->TorvidO_GroundUnits()->Item(0)->Bottom(), c.Bottom);
        // The ground type stands behind zBot in the same unit, so this shows that an unreadable
        // bottom does not stop the rest of the unit from being read.
        EXPECT_EQ(mass->TorvidO_GroundUnits()->Item(0)->GroundType(), u"Clay"_s);
        // The run's date and time in the result: 17 May 2024, noon.
        const QStringList results =
            Rows(u"SELECT LOCID FROM BORLEX_LOC_W1GROOPT WHERE PARENTGUID = '%1'"_s.arg(run->GUID()));
        ASSERT_EQ(results.size(), 1);
        auto result = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*result, Project, results[0].toInt());
        auto* analysis = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(result->GENDATA_GetBorlexClassTable()->TableClassData());
        ASSERT_NE(analysis, nullptr);
        // The time is a count of days with the time of day as its fraction: 45429 is 17 May 2024,
        // counted from 30 December 1899, and .5 is noon.
        EXPECT_EQ(analysis->KernelRun(), 45429.5);
        run->DeleteAnalysisResults();
        // Brings the database back to the run alone. Without this the next pass would find two
        // ground models and two results; the fatal assertion stops the loop if something was left.
        ASSERT_EQ(Rows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"1"_s});
    }
}

// The selection window's content: the nodes below the item, each "text" or "text/children".
QStringList NodeTexts(TWClass_BorlexTreeNode* node)
{
    // Looks two levels down but lists just the first; the second is merely counted. A node
    // "Bearing" with six children gives "Bearing/6", one without children its plain text, and a
    // null node an empty list.
    QStringList texts;
    for (TWClass_BorlexTreeNode* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        int children = 0;
        for (TWClass_BorlexTreeNode* grand = child->GetFirstChild(); grand; grand = grand->GetNextSibling())
            ++children;
        texts << (children ? u"%1/%2"_s.arg(child->Text()).arg(children) : child->Text());
    }
    return texts;
}

// Takes a choice through its whole life: offered in the selection tree, ticked, confirmed, written
// to the kernel input, found again on refilling and dropped once its object is gone.
TEST_P(TorvidKernelResultsStorage, APostProcessingRunChoosesAmongTheStoredResults)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run, true);
    ASSERT_NE(run, nullptr);
    SetScenario(QString());
    TMessageDialogRecorder dialogs;
    ASSERT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
    // Six results of one type and three of the other, nine direct children of the run; the ground
    // models and foundations hang below the results and are not counted.
    EXPECT_EQ(Count(u"PARENTGUID = '%1'"_s.arg(run->GUID())), 9);

    // The post-processing run of the project.
    auto postObject = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    postObject->RUNTIME_InitialisationNewInProject(u"Life"_s, Project, 2, *access.Database().DatabaseOTD(), u"W1GRPANL"_s);
    postObject->TABLES_TableNeeded(u"W1GROOPT"_s);
    // The run's class object belongs to the table, so post is a bare pointer into postObject and
    // is valid while that lives.
    auto* post = dynamic_cast<TWClass_TorvidO_AnalyseExecute*>(postObject->TABLES_TableNeeded(u"W1GRPANL"_s)->TableClassData());
    ASSERT_NE(post, nullptr);
    post->WObjectClassData_AfterCreate(false);
    // The one analysis of the post-processing run. Its configuration decides further down whether
    // the chosen result is what it needs.
    post->TorvidO_Analyses()->AddClassToCollection<TWClass_TorvidO_Analyse>()->SetGUID(u"{A-3}"_s);

    // One analysis object with two result types: one analysis node with two type nodes.
    TTorvidAnalysisResultsSelection selection(database, *post, Project);
    selection.Fill();
    TWClass_BorlexTreeNode* root = selection.Tree().RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), u"Life"_s);
    // The levels are the root, the project, the analysis object, the result type and the results.
    // Here the project has one analysis object below it, so its text ends in "/1".
    EXPECT_EQ(NodeTexts(root), QStringList{u"Site P00001/1"_s});
    ASSERT_NE(selection.CurrentProjectNode(), nullptr);
    EXPECT_EQ(NodeTexts(selection.CurrentProjectNode()), QStringList{u"Site run/2"_s});
    EXPECT_EQ(NodeTexts(selection.CurrentProjectNode()->GetFirstChild()), (QStringList{u"Bearing/6"_s, u"Settlement/3"_s}));
    ASSERT_EQ(selection.DatabaseResults().Count(), 9);
    // Nothing is ticked yet, and an empty choice cannot be confirmed.
    EXPECT_FALSE(selection.OKEnabled());

    // Two ticked, one of them again unticked: the other is the choice, also in the table.
    selection.Mark(*selection.DatabaseResults().Item(0), true);
    selection.Mark(*selection.DatabaseResults().Item(7), true);
    selection.Mark(*selection.DatabaseResults().Item(7), false);
    EXPECT_TRUE(selection.OKEnabled());
    selection.Confirm();
    // The choice is held in two places, the collection ExeResults and the table W1PCAREL of the
    // object. Both are compared only after Confirm and this refresh have run.
    post->RefreshPostProcsOnSVObject();
    ASSERT_EQ(post->ExeResults()->Count(), 1);
    const QString chosen = post->ExeResults()->Item(0)->ResultAnalysisGUID();
    EXPECT_EQ(post->ExeResults()->Item(0)->ResultAnalysisTypeGUID(), u"{A-1}"_s);
    EXPECT_EQ(postObject->TABLES_FindTable(u"W1PCAREL"_s)->RecordCount(), 1);
    QString message;
    EXPECT_TRUE(post->ExeResults()->HasNeededResultObjects(post->TorvidO_Analyses()->Item(0)->AnalyseConfig(), message));

    // The post-processing input holds the chosen result with its run and its series.
    {
        // The folder and its files go away at the end of the block. The blank in the file name
        // checks that the path reaches the outside tool as one argument.
        QTemporaryDir folder;
        const QString file = folder.filePath(u"post input.xml"_s);
        post->WriteKernelInput(*post->TorvidO_Analyses()->Item(0), file, folder.filePath(u"out.xml"_s));
        // Checks the whole input against the schema first; the text searches below then look at
        // single elements with their attributes in the written order.
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(
            u"xmllint"_s, {u"--noout"_s, u"--schema"_s,
                           QStringLiteral(BORLEX_FIXTURES_DIR) + u"/geotechnics/kernel-input.xsd"_s, file})));
        QFile read(file);
        ASSERT_TRUE(read.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(read.readAll());
        EXPECT_TRUE(text.contains(uR"(<AnalysisResult run-date="2024-05-17" run-time="12:00:00" kernel-version="1" )"
                                  uR"(kernel-name="borlex_test_kernel">)"_s))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameter name="analysisType" type="enum" value="Bearing" valueGUID="{A-1}"/>)"_s))
            << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(<parameterSeries name="depth1" type="float" separator="," unit="m">0.000,1.000,2.000</parameterSeries>)"_s))
            << text.toStdString();
        // q is 9 × the strength of the chosen result (which of the three it is depends on the
        // backend's order of equal rows).
        const QRegularExpressionMatch strength =
            QRegularExpression(uR"re(<parameter guid="\{P-SU\}" name="su"[^>]* value="(\d+)")re"_s).match(text);
        ASSERT_TRUE(strength.hasMatch()) << text.toStdString();
        // The expected series is worked out from the strength in the same file: a value of 10
        // gives "90,90,90", one value per depth. arg() replaces every %1 with the same number.
        const QString q = QString::number(9 * strength.captured(1).toInt());
        EXPECT_TRUE(text.contains(uR"(<parameterSeries name="q" type="float" separator="," unit="kPa" )"
                                  uR"(independent-parameter-series="depth1">%1,%1,%1</parameterSeries>)"_s.arg(q)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"<GroundmassModel "_s)) << text.toStdString();
    }

    // Filled again, the chosen result is ticked.
    selection.Fill();
    // No Mark call follows the refill, so the tick reflects the choice confirmed earlier.
    EXPECT_EQ(selection.DatabaseResults().CountSelected(), 1);

    // Once its object is deleted, the result leaves the choice and the table.
    const QStringList id = Rows(u"SELECT LOCID FROM BORLEX_LOC_W1GROOPT WHERE OBJECTGUID = '%1'"_s.arg(chosen));
    ASSERT_EQ(id.size(), 1);
    access.OBJECT_DeleteObject(Project, id[0].toInt(), {});
    // The deletion went through the database access and not through post, so post is told
    // explicitly to compare its choice with the objects that still exist.
    post->CheckExistingPostProcExeResults();
    EXPECT_EQ(post->ExeResults()->Count(), 0);
    EXPECT_EQ(postObject->TABLES_FindTable(u"W1PCAREL"_s)->RecordCount(), 0);
}

// The files a run keeps are what its kernel wrote: the result reader takes each result file again
// into a project of its own. They are the corpus of the reader's check, with damaged, foreign and
// emptied copies.
TEST_P(TorvidKernelResultsStorage, TheKeptKernelFilesAreTakenAgainByTheResultReader)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenResultsProject(*setup);
    TObjectDatabaseAccess access(*database.WDODatabase(), &database);
    TWClass_TorvidO_AnalyseExecute* run = nullptr;
    std::unique_ptr<TWClass_BorlexObject> object = StoreRun(access, run);
    ASSERT_NE(run, nullptr);
    SetScenario(QString());
    // Has to be set before the execution, as it makes the run keep copies of the kernel's files.
    run->CopyEngineResultFiles = true;
    // One second earlier than now, because a file's time can be coarser than the clock and a file
    // just written could otherwise seem older than the start.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    TMessageDialogRecorder dialogs;
    ASSERT_EQ(run->ExecuteAnalyse(QString(), QPoint()), 0);
    EXPECT_EQ(Count(u"PARENTGUID = '%1'"_s.arg(run->GUID())), 6);

    QByteArray output;
    QList<QByteArray> results;
    const QDir copies(TWClass_TorvidO_AnalyseExecute::CopiedKernelFilesFolder());
    static const QRegularExpression numbered(u"_[0-9]+\\.xml$"_s);
    for (const QFileInfo& info : copies.entryInfoList(QDir::Files, QDir::Name)) {
        // The folder is not tied to this run and may hold copies of other runs; files from before
        // the start are left alone.
        if (info.lastModified() < start)
            continue;
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A name ending in a number, such as "_3.xml", is a result file. Of the others, the one
        // that does not end in "_input.xml" is the kernel's main output; the input itself is not
        // collected.
        if (info.fileName().contains(numbered))
            results << file.readAll();
        else if (!info.fileName().endsWith(u"_input.xml"_s))
            output = file.readAll();
        // Closes the file and deletes it, the input copy included, so that a following backend's
        // run does not pick it up.
        file.remove();
    }
    ASSERT_EQ(results.size(), 6);
    ASSERT_TRUE(output.contains("Messages"));
    // The check opens a project of its own in an application of its own.
    object.reset();
    // object is gone at this point, and run was handed out with it, so neither is used below. The
    // byte arrays stay alive in results while the check reads them.
    for (const QByteArray& result : results)
        CheckKernelResultInput(reinterpret_cast<const uint8_t*>(result.constData()), size_t(result.size()));

    // The corpus is rewritten on request only, and for one backend, so an ordinary test run leaves
    // the files in the fixtures folder unchanged.
    if (GetParam() == TTestBackend::SQLite && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
        const QString corpus = QStringLiteral(BORLEX_FIXTURES_DIR) + u"/kernel_result_corpus/"_s;
        QDir().mkpath(corpus);
        const QByteArray result = results[0];
        QByteArray untyped = result;
        // Gives a result that is well formed but has no parameter named analysisType any more.
        untyped.replace("analysisType", "analysisKind");
        QByteArray separated = result;
        separated.replace(",", ";;");
        // Nine files, the number the corpus test below asks for at least. For the cut one the size
        // is multiplied before it is divided, so 300 bytes give 200; 2 / 3 alone would be 0 in
        // integers.
        const std::pair<const char*, QByteArray> files[] = {
            {"output.xml", output},
            {"result.xml", result},
            {"result_last.xml", results.back()},
            {"result_cut.xml", result.left(result.size() * 2 / 3)},
            {"result_untyped.xml", untyped},
            {"result_separators.xml", separated},
            {"foreign.xml", QByteArray("<?xml version=\"1.0\"?><Borehole><Analysis/></Borehole>")},
            {"empty.xml", QByteArray()},
            {"text.xml", QByteArray("not a result\n")},
        };
        for (const auto& [name, bytes] : files) {
            QFile file(corpus + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
    }
}

// A plain test without backends: it feeds the stored corpus to the same check that the kept kernel
// files went through above.
TEST(KernelResultCorpus, EveryFileIsTakenOrRefusedWithoutLeavingObjects)
{
    // The lower bound makes the test fail if the corpus is not found or has shrunk, while further
    // files may be added freely.
    EXPECT_GE(RunFuzzCorpus(u"kernel_result_corpus"_s, CheckKernelResultInput), 9);
}

// TEST_P only describes the tests; without an instantiation none of them would run. The corpus
// test is a plain TEST and does not depend on this line.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(TorvidKernelResultsStorage);

} // namespace TorvidKernelResultsStorageTest
