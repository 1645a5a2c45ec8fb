// The measurement data of an object list loaded from a registered database: requests per project,
// data type and batch, what is loaded once, cancels, bad input, and a summary of loaded data.
#include "../ObjectLifeCycleSupport.h"
#include "MesdataListTestSupport.h"

#include "foundation/util/TW_ProgressHooks.h"
#include "measurementdata/TIDO_SortedINVIDList.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "sql/TW_DatabaseTrace.h"

#include <QRegularExpression>

namespace ObjectListLoadingTest {

using namespace ObjectLifeCycle;
using namespace MesdataListTestSupport;

// Two locations of the project and one of another project.
const QString P1First = u"P000010001BOH000"_s;
// The first six characters name the project, P00001 here, the next four the location, and the
// three letters at position 10 the kind of object.
const QString P1Second = u"P000010002BOH000"_s;
const QString P2 = u"P000020001BOH000"_s;

// The statements of the trace, upper case, quotes removed, blanks collapsed.
QStringList TracedStatements()
{
    // The tests compare statements across different backends, so the text is brought to one form
    // first. Everything is upper-cased, values included, so any pattern searched for in the result
    // must be upper case too.
    QStringList statements;
    const QStringList* lines = DatabaseTraceLines();
    static const QRegularExpression blanks(u"\\s+"_s);
    // Without a trace the pointer is null and the loop runs over an empty list. The conditional
    // yields a list of its own, which lives until the loop ends.
    for (const QString& line : lines ? *lines : QStringList()) {
        QString text = line.trimmed();
        // Double quotes and backticks are both used to quote identifiers, depending on the
        // backend. Single quotes stay, which the test on bound INVIDs relies on.
        text.remove(u'"').remove(u'`');
        text = text.toUpper().replace(blanks, u" "_s);
        // Only lines that begin with one of these four words count. An expectation of no
        // statements therefore says nothing about other lines of the trace.
        if (text.startsWith(u"SELECT"_s) || text.startsWith(u"INSERT"_s) || text.startsWith(u"UPDATE"_s) ||
            text.startsWith(u"DELETE"_s))
            statements.append(text);
    }
    return statements;
}

// The register reads among the statements: one per request.
QStringList RegisterReads(const QStringList& statements)
{
    QStringList reads;
    for (const QString& statement : statements) {
        // Reads of other tables are left out, so the number of results is the number of requests
        // for measurement data.
        if (statement.startsWith(u"SELECT"_s) && statement.contains(u"MES_MESREG"_s))
            reads.append(statement);
    }
    return reads;
}

// Each test runs once per backend. The macro OPEN_MEASUREMENT_LIST_DATABASE creates the database
// and calls OpenMeasurements to fill it; the test then loads through List, usually by way of
// TracedLoad, and reads the outcome back with Values.
class ObjectListLoading : public TObjectLifeCycleTest
{
protected:
    // The database "Life" with the data types A (X), B (Y) and the complex C with its sub data type
    // CS, and samples of A and B for the locations.
    TWClass_Database& OpenMeasurements()
    {
        // Setup is dereferenced here, so it must have been filled before; the macro does that.
        TWClass_Database& database = OpenLife(*Setup);
        TPJO_Database& physical = *database.WDODatabase();
        physical.MEASUREMENTS_LoadSystemData();
        // This description serves only to define the data types. Store looks them up again in the
        // description of the database, so a type must have been accepted there before samples can
        // be stored for it.
        auto description = NewDescription();
        AddDataType(*description, u"A"_s, {u"X"_s});
        AddDataType(*description, u"B"_s, {u"Y"_s});
        AddSubDataType(*AddDataType(*description, u"C"_s, {u"Z"_s}), u"CS"_s, {u"W"_s});
        // Only the root data types are handed over. CS comes along as a part of C, and Store finds
        // it afterwards by its own name.
        for (const char16_t* descriptor : {u"A", u"B", u"C"}) {
            if (!physical.MEASUREMENTS_ROOT_AddDataType(
                    *description->DATATYPE_ROOT_FindDataType(QString::fromUtf16(descriptor)), {}, nullptr,
                    {}))
                throw EBorlexError::CreateStr(u"the data type was refused"_s);
        }
        // P1First appears twice, with 1 and 4, so a load has to bring back several records of one
        // INVID: "1,4".
        Store(physical, u"A"_s, {{P1First, u"1"_s}, {P1Second, u"2"_s}, {P2, u"3"_s}, {P1First, u"4"_s}});
        Store(physical, u"B"_s, {{P1First, u"10"_s}, {P2, u"30"_s}});
        // C itself gets no samples. What a test finds under CS can only come from loading the sub
        // data type.
        Store(physical, u"CS"_s, {{P1First, u"100"_s}});
        return database;
    }

    // Builds a table with the structure of the data type, fills one record per pair of INVID and
    // value, and inserts them all in one call.
    void Store(TPJO_Database& database, const QString& descriptor,
               const QList<std::pair<QString, QString>>& rows)
    {
        const TWClass_MeasurementDataType& dataType =
            *database.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(descriptor);
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        dataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                        dtfltp_CompleteTable);
        // Index 8 finds the data type's own parameter, the only one each type has here: X for A, Y
        // for B and W for CS.
        const QString parameter = dataType.MESPARAM_DATTYPE_FindFieldDefByIndex(8)->Field_Name();
        int day = 1;
        for (const auto& [invid, value] : rows) {
            TWClass_Record* record = table->AppendRecord();
            record->SetValue(0, invid);
            // The three letters inside the INVID: "BOH" for P000010001BOH000, "PRB" for the
            // samples of the summary test.
            record->SetValue(1, invid.mid(10, 3));
            // The sample name is derived from the value, so 5 becomes S5 and a row can be
            // recognized by it in the summary.
            record->SetValue(3, u"S"_s + value);
            // Each row gets a day of its own, 01.01.2020, 02.01.2020 and so on. More than 31 rows
            // in one call would run past the end of January.
            record->SetValue(4, QString::number(day++).rightJustified(2, u'0') + u".01.2020"_s);
            record->SetValue(parameter, value);
        }
        // A refused insert throws, so the test fails here and not later with a misleading
        // difference in the loaded values.
        if (!database.MEASUREMENTS_InsertTable(dataType, *table, msop_NewSMPID, 6573))
            throw EBorlexError::CreateStr(u"the samples were not stored"_s);
    }

    // The values of the parameter the INVID's entry holds for the data type; "-" when it is not
    // loaded.
    QString Values(const QString& invid, const QString& descriptor, const QString& parameter)
    {
        const TWClass_MesdataData* entry = List->GetInvidMesdataData(invid);
        const TWClass_MesdataDataType* loaded =
            entry ? entry->MesdataDataTypes()->FindLoadedMesdataDataType(descriptor) : nullptr;
        // Three results must be told apart: "-" when there is no entry or the data type is not
        // loaded, an empty text when it is loaded without records, and otherwise the values joined
        // by commas.
        if (!loaded)
            return u"-"_s;
        return Rows(*loaded->LoadedDataTypeTable, {parameter}).join(u',');
    }

    // The statements a load makes.
    QStringList TracedLoad(const QString& databaseName, const QStringList& invids,
                           const QStringList& dataTypes, TInvIDList_LoadOptions options = {})
    {
        // The trace starts right before the load and is read before it is stopped, so it holds
        // this load alone. The result of LoadDataGraphic is dropped; tests that need it call the
        // method directly.
        DatabaseTraceStart();
        List->LoadDataGraphic(databaseName, invids, QString(), options, dataTypes);
        const QStringList statements = TracedStatements();
        DatabaseTraceStop();
        return statements;
    }

    void SetUp() override
    {
        // The base class is set up first and, in TearDown, taken down last, so the list exists
        // only in between. The database is not opened here but in the test body, by the macro.
        TObjectLifeCycleTest::SetUp();
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
    }

    void TearDown() override
    {
        // The list goes before the base class takes its environment down.
        List.reset();
        TObjectLifeCycleTest::TearDown();
    }

    // Stays null until the macro has run, and lives until the test object is destroyed, which is
    // after TearDown.
    std::unique_ptr<TPJO_Database> Setup;
    std::unique_ptr<TWClass_MesdataInvidList> List;
};

// The check has a block of its own, which keeps borlexWhyNot out of the test, while var is
// declared behind the block and stays usable. Since it expands to more than one statement, it must
// not be the body of an if without braces.
#define OPEN_MEASUREMENT_LIST_DATABASE(var)                                                                  \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        Setup = CleanBackend(borlexWhyNot);                                                                  \
        if (!Setup)                                                                                          \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }                                                                                                        \
    TWClass_Database& var = OpenMeasurements()

TEST_P(ObjectListLoading, OneRequestPerProjectAndDataType)
{
    OPEN_MEASUREMENT_LIST_DATABASE(database);
    (void)database;
    // Without INVIDs nothing is asked and no entry is made, although the data type is valid.
    EXPECT_TRUE(TracedLoad(u"Life"_s, {}, {u"A"_s}).isEmpty());
    EXPECT_EQ(List->Invids().Count(), 0);

    // The name is written "life" here and "Life" elsewhere, so its case must not matter. P2 stands
    // between the two locations of P00001 to show that requests are grouped by project and not by
    // neighbouring INVIDs.
    const QStringList reads = RegisterReads(TracedLoad(u"life"_s, {P1First, P2, P1Second}, {u"A"_s, u"B"_s}));
    // The project P00001 first, with both its locations; then P00002.
    ASSERT_EQ(reads.size(), 4);
    // Two projects times two data types make four requests. Each INVID adds one condition, so the
    // two requests for P00001 have two conditions and those for P00002 have one.
    EXPECT_EQ(reads[0].count(u"INVID = "_s), 2);
    EXPECT_EQ(reads[1].count(u"INVID = "_s), 2);
    EXPECT_EQ(reads[2].count(u"INVID = "_s), 1);
    EXPECT_EQ(Values(P1First, u"A"_s, u"X"_s), u"1,4"_s);
    EXPECT_EQ(Values(P1Second, u"A"_s, u"X"_s), u"2"_s);
    EXPECT_EQ(Values(P2, u"B"_s, u"Y"_s), u"30"_s);
    // A location without records is loaded and empty; the look-up ignores case.
    EXPECT_EQ(Values(P1Second, u"B"_s, u"Y"_s), QString());
    EXPECT_EQ(List->GetInvidMesdataData(P1Second.toLower()), List->GetInvidMesdataData(P1Second));

    // Nothing is asked a second time, not even for P1Second and B, where the first load found no
    // records: an empty result is remembered as loaded.
    EXPECT_TRUE(TracedLoad(u"Life"_s, {P1First, P2, P1Second}, {u"A"_s, u"B"_s}).isEmpty());
    // Unloading also forgets what was loaded, so the same load makes its four requests again.
    List->UnloadData();
    EXPECT_EQ(List->GetInvidMesdataData(P1First), nullptr);
    EXPECT_EQ(RegisterReads(TracedLoad(u"Life"_s, {P1First, P2, P1Second}, {u"A"_s, u"B"_s})).size(), 4);
}

TEST_P(ObjectListLoading, ComplexDataTypesBringTheirSubDataTypes)
{
    OPEN_MEASUREMENT_LIST_DATABASE(database);
    (void)database;
    List->LoadDataGraphic(u"Life"_s, P1First, QString(), {}, u"C"_s);
    // Without the option the sub data type is not loaded at all, hence "-" and not an empty text.
    EXPECT_EQ(Values(P1First, u"CS"_s, u"W"_s), u"-"_s);
    // C was requested before without its sub data types; that must not keep this load from
    // fetching CS.
    List->LoadDataGraphic(u"Life"_s, P1First, QString(), ivllo_LoadComplexSubDatTypes, u"C"_s);
    EXPECT_EQ(Values(P1First, u"CS"_s, u"W"_s), u"100"_s);
}

TEST_P(ObjectListLoading, ACancelledBatchIsFetchedAgain)
{
    OPEN_MEASUREMENT_LIST_DATABASE(database);
    (void)database;
    // The user cancels while the database layer reads.
    int asked = 0;
    // The hook answers no twice and yes from the third question on, so the cancel falls into a
    // running load. It refers to the local variable asked and must be replaced again before the
    // test ends.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([&] { return ++asked > 2; });
    // A failed EXPECT lets the test go on to the line that restores the hook; an ASSERT would
    // return and leave it in place.
    EXPECT_FALSE(List->LoadDataGraphic(u"Life"_s, {P1First}, QString(), {}, {u"A"_s}));
    SetUserAbortRequestedHook(previous);
    // Shows that the hook was asked often enough to have cancelled at all.
    EXPECT_GT(asked, 2);
    // A cancelled batch must not count as loaded. If it were remembered as empty, the next load
    // would make no request and the values would stay missing.
    EXPECT_EQ(Values(P1First, u"A"_s, u"X"_s), u"-"_s);
    EXPECT_EQ(RegisterReads(TracedLoad(u"Life"_s, {P1First}, {u"A"_s})).size(), 1);
    EXPECT_EQ(Values(P1First, u"A"_s, u"X"_s), u"1,4"_s);
}

TEST_P(ObjectListLoading, BadRequestsLoadNothingAndWriteNothing)
{
    OPEN_MEASUREMENT_LIST_DATABASE(database);
    (void)database;
    struct TCase
    {
        const char* Name;
        QString Database;
        QStringList Invids;
        QStringList DataTypes;
    };
    // The short INVID has five characters, one fewer than a project needs.
    const TCase cases[] = {
        {"an unknown database", u"Nowhere"_s, {P1First}, {u"A"_s}},
        {"an unknown data type", u"Life"_s, {P1First}, {u"XYZ"_s}},
        {"an INVID too short to name a project", u"Life"_s, {u"P0001"_s}, {u"A"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(TracedLoad(c.Database, c.Invids, c.DataTypes).isEmpty());
        // The list is shared by all cases, so an entry left behind by one would show up in those
        // after it as well.
        EXPECT_EQ(List->Invids().Count(), 0);
    }
}

TEST_P(ObjectListLoading, TheInvidsAreBoundNotWrittenIntoTheStatement)
{
    OPEN_MEASUREMENT_LIST_DATABASE(database);
    (void)database;
    // The text starts with P00001, so it names a project and is really requested. The single quote
    // in it would end a literal if it were written into the statement.
    const QString hostile = u"P00001' OR INVID LIKE '%"_s;
    const QStringList reads = RegisterReads(TracedLoad(u"Life"_s, {hostile}, {u"A"_s}));
    ASSERT_EQ(reads.size(), 1);
    // The trace is upper-cased and keeps single quotes, so this pattern would be found if the
    // INVID had become part of the statement.
    EXPECT_FALSE(reads.first().contains(u"' OR INVID LIKE"_s)) << reads.first().toStdString();
    // The text is an INVID like any other: loaded, and without records.
    EXPECT_EQ(Values(hostile, u"A"_s, u"X"_s), QString());
}

TEST_P(ObjectListLoading, ASummaryOfTheLoadedSamples)
{
    OPEN_MEASUREMENT_LIST_DATABASE(database);
    TPJO_Database& physical = *database.WDODatabase();
    // The object supplies the depths of the samples; the list holds only their measured values.
    std::unique_ptr<TWClass_BorlexObject> object = StoreFullObject(Access(), 1);
    const QString sample1 = u"P000010001PRB001"_s;
    const QString sample2 = u"P000010001PRB002"_s;
    // Sample 1 has data for A only, sample 2 for A and B, so one row of the summary must leave the
    // column of B empty.
    Store(physical, u"A"_s, {{sample1, u"5"_s}, {sample2, u"6"_s}});
    Store(physical, u"B"_s, {{sample2, u"6"_s}});
    // Nothing below makes sense without the data, so a failed load ends the test.
    ASSERT_TRUE(List->LoadDataGraphic(u"Life"_s, {sample1, sample2}, QString(), {}, {u"A"_s, u"B"_s}));
    List->InitalizeMeasurementDescription(*physical.MEASUREMENTS_Description(), QString());
    auto summary = TW_Borlex::CreateRoot<TWClass_Table>();
    List->MakeSummaryTable(object.get(), 9, QString(), *summary, {}, QString(), nullptr, {u"A"_s, u"B"_s},
                           {sample1, sample2});
    // One row per INVID. Fields of the object keep their plain names, and those of a data type
    // carry its name in front, so A and B can stand side by side in a row.
    EXPECT_EQ(Rows(*summary, {u"INVID"_s, u"INVZBEG"_s, u"A:SMPNAME"_s, u"A:X"_s, u"B:Y"_s}),
              (QStringList{sample1 + u"|1|S5|5|"_s, sample2 + u"|3|S6|6|6"_s}));
    // The selection text is evaluated on the rows in memory.
    List->MakeSummaryTable(object.get(), 9, QString(), *summary, {}, u"$A:X$ > 5"_s, nullptr,
                           {u"A"_s, u"B"_s}, {sample1, sample2});
    // The value 5 is not greater than 5, so sample 1 drops out and sample 2 with 6 remains. The
    // same table is used again, so this also shows that the earlier rows are gone.
    EXPECT_EQ(Rows(*summary, {u"INVID"_s}), QStringList{sample2});
}

// A TEST_P runs only when its suite is instantiated; without this line none of the tests above
// would run.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectListLoading);

} // namespace ObjectListLoadingTest
