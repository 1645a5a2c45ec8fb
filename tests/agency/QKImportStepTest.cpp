// The import of a SEP3 exchange database into a project, walked by the exchange run, on a target
// database of the test's backend; the exchange file is a SQLite file of the SEP3 layout.
#include "AgencyExchangeFixture.h"
#include "TW_OutsideTools.h"

#include "agency/exchange/TAgencyExchangeRun.h"
#include "agency/sep3/TQKImportStep.h"
#include "foundation/text/TW_FormatSettings.h"

#include <QFile>

namespace QKImportStepTest {

using namespace AgencyExchangeFixture;

// The folder macro has to be a string literal: it is joined with the rest of the path while
// compiling.
const QString FixtureFolder = QStringLiteral(BORLEX_FIXTURES_DIR "/agency/sep3/");

// TRMALTL2 with master data, layers and samples only.
inline std::unique_ptr<TWClass_ObjectTypeDefinitions> TargetDefinitions()
{
    // The pointers to the type and the head table refer into the definitions, which the caller
    // receives and owns.
    auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    auto* type = definitions->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    type->SetDescriptor(u"TRMALTL2"_s);
    type->SetDisplayNameCLDefault(u"Contaminated-site borehole"_s);
    TWClass_TableStructure* head =
        AddObjectTestTable(*definitions, u"TRMALTL2"_s, u"TRMSTAMM"_s, 1, u"LOCHEAD"_s, u"BOH"_s,
                           {u"SHORTNAME"_s, u"LONGNAME"_s, u"BART"_s, u"STATUS"_s, u"REMARK"_s, u"DRILLER"_s});
    for (const QString& name : {u"XCOORD"_s, u"YCOORD"_s})
        head->FieldDefs()->AddDoubleFieldDef(name, name);
    // Called after both coordinate fields have been added, so that the count includes them.
    head->FieldDefs()->SetFieldCnt();
    AddObjectTestTable(*definitions, u"TRMALTL2"_s, u"TRMSCHIC"_s, 2, u"LOCDEPTH"_s, QString(),
                       {u"PETRO"_s, u"GENESE"_s});
    AddObjectTestTable(*definitions, u"TRMALTL2"_s, u"TRMPROBE"_s, 9, u"LOCPRBS"_s, u"PRB"_s);
    // Comes last, when the type has all three tables.
    definitions->CheckObjectTypeStructures();
    return definitions;
}

// Open() has to run first in each test, through QK_OPEN; the other methods use the database it
// opens. The project PRJ001 is the target of each import, PRJ002 only shows that equal names
// elsewhere are not touched.
class QKImportStep : public RegisteredDatabaseTest
{
protected:
    void TearDown() override
    {
        // FAccess refers to the open database, so it has to go before the base class takes the
        // databases down.
        FAccess.reset();
        RegisteredDatabaseTest::TearDown();
    }

    // Returns false with the reason when the backend cannot be reached, which ends the test early.
    // A backend that is reached but whose database does not open is an error and raises.
    bool Open(QString& whyNot)
    {
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup)
            return false;
        // The system tables come first, then the type's tables, then the projects that the stored
        // objects belong to.
        setup->TABLES_CheckSystemTables(true);
        setup->LOCTYPE_AddToDatabase(u"TRMALTL2"_s, *TargetDefinitions());
        AddTestProject(*setup, u"PRJ001"_s);
        AddTestProject(*setup, u"PRJ002"_s);
        // The connection used for the set-up is closed before the same database is opened again by
        // its registered name.
        setup.reset();
        TWClass_Databases& databases = Start(IniOf(u"Work"_s, BackendConnection()));
        FWork = databases.OpenDB(u"Work"_s, QString(), QString(), true);
        if (!FWork)
            throw EBorlexError::CreateStr(u"the test database did not open"_s);
        FAccess = std::make_unique<TObjectDatabaseAccess>(*FWork->WDODatabase(), FWork);
        // B1 and B4 are present in the target project, B3 only in the other one.
        StoreObject(*FAccess, u"PRJ001"_s, 1, u"TRMALTL2"_s,
                    {{u"SHORTNAME"_s, u"B1"_s}, {u"LONGNAME"_s, u"Stored B1"_s}, {u"BART"_s, u"RKS"_s},
                     {u"STATUS"_s, u"ALT"_s}, {u"DRILLER"_s, u"Own drill"_s}},
                    {{u"TRMSCHIC"_s, {{{u"DEPTH"_s, u"9"_s}, {u"PETRO"_s, u"S"_s}}}}});
        // B4 has no layers and no remark, so that the tests can tell what the import adds to a
        // present borehole.
        StoreObject(*FAccess, u"PRJ001"_s, 2, u"TRMALTL2"_s,
                    {{u"SHORTNAME"_s, u"B4"_s}, {u"LONGNAME"_s, u"Stored B4"_s}, {u"STATUS"_s, u"ALT"_s}});
        // Object numbers count within a project, so B3 can have number 1 here just as B1 has in
        // PRJ001.
        StoreObject(*FAccess, u"PRJ002"_s, 1, u"TRMALTL2"_s,
                    {{u"SHORTNAME"_s, u"B3"_s}, {u"LONGNAME"_s, u"Elsewhere B3"_s}});
        return true;
    }

    // A SQLite file made by sqlite3 from the fixture script, named as the given suffix says.
    QString MakeExchange(const QString& script, const QString& suffix)
    {
        // replace() changes the string in place, hence the copy: "exchange.sql" becomes
        // "exchange.sqlite" or "exchange.mdb". The initializer of FExchangeMdb calls this while
        // the fixture is being constructed, so it may use nothing but the inherited FDir and the
        // constant folder.
        const QString file = FDir.filePath(QString(script).replace(u".sql"_s, suffix));
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"sqlite3"_s, {file, u".read "_s + FixtureFolder + script})));
        return file;
    }

    // Under a German number format (the delivered depth "1,5" has its decimal comma), or under
    // the English one.
    TAgencyRunResult Import(bool overwrite, bool replaceLayers, bool throughODBC, bool german = true)
    {
        // Left unchanged, the default settings serve as the English format.
        TWFormatSettings settings;
        if (german) {
            settings.DecimalSeparator = u',';
            settings.ThousandSeparator = u'.';
        }
        // In force until the function returns, because the depths are converted while the run is
        // going on and not when the file is opened.
        const TWFormatSettingsScope scope(settings);
        TQKImportStep step(*FWork, u"PRJ001"_s);
        step.Overwrite = overwrite;
        step.ReplaceLayers = replaceLayers;
        // Two ways to the same data: through ODBC, where %1 in the connection text takes the file
        // name, or directly as a SQLite file. The tests use both.
        if (throughODBC)
            EXPECT_TRUE(step.OpenExchange(FExchangeMdb, u"DRIVER={SQLite3};Database=%1"_s));
        else
            EXPECT_TRUE(step.OpenExchange(MakeExchange(u"exchange.sql"_s, u".sqlite"_s)));
        TAgencyExchangeRun run(*FWork);
        // The boreholes are read only after the exchange file is open; the run then hands them to
        // the step one at a time.
        return run.Run(step.ReadBoreholes(), step);
    }

    // The master-data field of the project's objects with the short name, in object order.
    QStringList Master(const QString& project, const QString& shortName, const QString& field)
    {
        // The field goes into the SQL as it is and must be a plain column name, while project and
        // short name are bound. The result has one entry for each object found, so a comparison
        // with a list of one also proves that no second object of that name exists. No entry means
        // no object, an empty entry means an object whose field is empty.
        TPJO_Database& database = *FWork->WDODatabase();
        QStringList values;
        for (const QStringList& row : database.WDO_ReadBoundRows(
                 u"SELECT "_s + field + u" FROM "_s +
                     database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_TRMSTAMM"_s)) +
                     u" WHERE PRJ_ID = ? AND SHORTNAME = ? ORDER BY LOCID"_s,
                 {project, shortName}))
            values.append(row.value(0));
        return values;
    }

    // Gives -1 when the name belongs to no object or to several, so a caller can rely on any other
    // value being the single match.
    int32_t ObjectOf(const QString& project, const QString& shortName)
    {
        const QStringList ids = Master(project, shortName, u"LOCID"_s);
        return ids.size() == 1 ? ids.first().toInt() : -1;
    }

    // Not owned here; null until Open() has succeeded.
    TWClass_Database* FWork = nullptr;
    std::unique_ptr<TObjectDatabaseAccess> FAccess;
    // The exchange file named as an Access file, opened with the SQLite ODBC driver in place of
    // mdbtools' (no ".mdb" can be made here).
    QString FExchangeMdb = MakeExchange(u"exchange.sql"_s, u".mdb"_s);
};

// A macro and not a method, so that BORLEX_END_UNREACHABLE is expanded in the body of the test
// itself, where leaving ends the test.
#define QK_OPEN()                                                                                            \
    {                                                                                                        \
        QString qkWhyNot;                                                                                    \
        if (!Open(qkWhyNot))                                                                                 \
            BORLEX_END_UNREACHABLE(GetParam(), qkWhyNot);                                                    \
    }

// Even with overwriting on, some fields of a present borehole stay: long name, BART and STATUS
// keep their stored values. DRILLER is replaced and the empty REMARK filled.
TEST_P(QKImportStep, OverwriteKeepsTheNamesTypeAndStatusAndSwapsTheLayersOfAPresentBorehole)
{
    QK_OPEN();
    const TAgencyRunResult result = Import(true, true, true);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u'\n').toStdString();
    // B1 and B4, which are present, and B2 and B3, which are new to this project.
    EXPECT_EQ(result.Processed, 4);
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"LONGNAME"_s), QStringList{u"Stored B1"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"BART"_s), QStringList{u"RKS"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"STATUS"_s), QStringList{u"ALT"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"REMARK"_s), QStringList{u"delivered remark"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"DRILLER"_s), QStringList{u"Delivered Ltd"_s});
    // The coordinates are never read from the exchange file.
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"XCOORD"_s), QStringList{QString()});
    TPJO_Database& database = *FWork->WDODatabase();
    // The stored layer S is gone and the delivered U is there instead, so the layers are swapped
    // and not added to.
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"PETRO"_s, u"PRJ001"_s, 1), QStringList{u"U"_s});
    // A present borehole without layers is given none.
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"PETRO"_s, u"PRJ001"_s, 2), QStringList{});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B4"_s, u"REMARK"_s), QStringList{u"fourth"_s});
}

// The same file as for overwriting, read directly this time. REMARK was empty and is filled;
// DRILLER had a value and keeps it, and the layer S stays because swapping is off.
TEST_P(QKImportStep, ComplementFillsOnlyEmptyFieldsAndKeepsTheLayersWithoutSwap)
{
    QK_OPEN();
    const TAgencyRunResult result = Import(false, false, false);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u'\n').toStdString();
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"LONGNAME"_s), QStringList{u"Stored B1"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"DRILLER"_s), QStringList{u"Own drill"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"REMARK"_s), QStringList{u"delivered remark"_s});
    TPJO_Database& database = *FWork->WDODatabase();
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"PETRO"_s, u"PRJ001"_s, 1), QStringList{u"S"_s});
}

// Swapping the layers is off here, and the new borehole still gets its own: the option concerns
// only boreholes already present.
TEST_P(QKImportStep, ANewBoreholeGetsMasterDataLayersAndSamplesAndANameOfAnotherProjectGivesANewOne)
{
    QK_OPEN();
    const TAgencyRunResult result = Import(true, false, true);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u'\n').toStdString();
    const int32_t b2 = ObjectOf(u"PRJ001"_s, u"B2"_s);
    // Numbers 1 and 2 are taken by B1 and B4. The check also catches the -1 of a name that was not
    // found or found twice.
    ASSERT_GT(b2, 2);
    EXPECT_EQ(Master(u"PRJ001"_s, u"B2"_s, u"LONGNAME"_s), QStringList{u"Delivered B2"_s});
    EXPECT_EQ(Master(u"PRJ001"_s, u"B2"_s, u"STATUS"_s), QStringList{u"UNB"_s});
    TPJO_Database& database = *FWork->WDODatabase();
    // The description arrives normalised, as NormalisePetro gives it, and the layers keep their
    // order.
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"PETRO"_s, u"PRJ001"_s, b2),
              (QStringList{u"G,s,u-mS"_s, u"fS"_s}));
    const QStringList depths = Column(database, u"LOC_TRMSCHIC"_s, u"DEPTH"_s, u"PRJ001"_s, b2);
    ASSERT_EQ(depths.size(), 2);
    // Delivered as "1,5", which only the German format set in Import() reads as 1.5.
    EXPECT_DOUBLE_EQ(depths[0].toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(depths[1].toDouble(), 3.0);
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"GENESE"_s, u"PRJ001"_s, b2), (QStringList{u"f"_s, u"g"_s}));
    // The sample's INVID: the project, the new object's number and the delivered kind and number.
    EXPECT_EQ(Column(database, u"LOC_TRMPROBE"_s, u"INVID"_s, u"PRJ001"_s, b2),
              QStringList{u"PRJ001"_s + QString::number(b2).rightJustified(4, u'0') + u"PRB001"_s});
    EXPECT_DOUBLE_EQ(Column(database, u"LOC_TRMPROBE"_s, u"INVZBEG"_s, u"PRJ001"_s, b2).value(0).toDouble(), 0.5);
    // B3 exists only in PRJ002: it is created in PRJ001, the other stays as it was.
    EXPECT_EQ(Master(u"PRJ001"_s, u"B3"_s, u"LONGNAME"_s), QStringList{u"Delivered B3"_s});
    // B3 arrives with a status of its own, where B2 has UNB, the value a new object has by
    // default.
    EXPECT_EQ(Master(u"PRJ001"_s, u"B3"_s, u"STATUS"_s), QStringList{u"FERT"_s});
    // A single, unchanged entry: the import neither writes to the namesake in PRJ002 nor adds a
    // second one there.
    EXPECT_EQ(Master(u"PRJ002"_s, u"B3"_s, u"LONGNAME"_s), QStringList{u"Elsewhere B3"_s});
}

TEST_P(QKImportStep, AnExchangeFileWithoutMasterTableIsRefusedAndWritesNothing)
{
    QK_OPEN();
    TQKImportStep step(*FWork, u"PRJ001"_s);
    // The script leaves out the master table, so opening reports false, which is the only sign the
    // caller gets here.
    EXPECT_FALSE(step.OpenExchange(MakeExchange(u"no_master.sql"_s, u".sqlite"_s)));
    // Reading after a refused opening gives an empty list and does not raise, so a run over it
    // would have nothing to do.
    EXPECT_TRUE(step.ReadBoreholes().empty());
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"DRILLER"_s), QStringList{u"Own drill"_s});
}

// B1 is written, B2 fails at its depth, and the import stops there. That is why one borehole
// counts as processed and B4, which comes later, stays as it was.
TEST_P(QKImportStep, ABoreholeThatCannotBeWrittenEndsTheImportAndTheOnesBeforeStayWritten)
{
    QK_OPEN();
    // Under the English number format the depth "1,5" of B2 is no number.
    const TAgencyRunResult result = Import(true, false, false, false);
    EXPECT_TRUE(result.Failed);
    // The message has to name the borehole that could not be written, so that the user can find it
    // in the delivery.
    EXPECT_TRUE(result.Lines.join(u'\n').contains(u"Delivered B2"_s)) << result.Lines.join(u'\n').toStdString();
    EXPECT_EQ(result.Processed, 1);
    EXPECT_EQ(Master(u"PRJ001"_s, u"B1"_s, u"DRILLER"_s), QStringList{u"Delivered Ltd"_s});
    // No entry at all: the failure lies in a layer, yet the master row of B2 is absent too, so no
    // half-written borehole stays behind.
    EXPECT_EQ(Master(u"PRJ001"_s, u"B2"_s, u"LOCID"_s), QStringList{});
    // One entry without content: B4 exists, and its remark was never filled.
    EXPECT_EQ(Master(u"PRJ001"_s, u"B4"_s, u"REMARK"_s), QStringList{QString()});
}

TEST_P(QKImportStep, ALOCIDThatIsNoNumberMatchesNoRowOfTheExchangeFile)
{
    QK_OPEN();
    TQKImportStep step(*FWork, u"PRJ001"_s);
    ASSERT_TRUE(step.OpenExchange(MakeExchange(u"text_key.sql"_s, u".sqlite"_s)));
    TAgencyExchangeRun run(*FWork);
    const TAgencyRunResult result = run.Run(step.ReadBoreholes(), step);
    ASSERT_FALSE(result.Failed) << result.Lines.join(u'\n').toStdString();
    // Both objects count as processed, since a key that finds nothing is not an error.
    EXPECT_EQ(result.Processed, 2);
    // "1 OR 1=1" reads neither the master row nor the layers of LOCID 1: its object is stored
    // without a name, its status the default.
    EXPECT_EQ(Master(u"PRJ001"_s, u"B9"_s, u"LOCID"_s), QStringList{});
    TPJO_Database& database = *FWork->WDODatabase();
    // The object has no name to search for, so it is found by the empty one. Both forms are asked
    // for, because an empty text may be stored as NULL or as ''.
    const QList<QStringList> blank = database.WDO_ReadBoundRows(
        u"SELECT LOCID, STATUS FROM "_s + database.WDO_SQLTableName(database.WDO_GetPrefixTabName(u"LOC_TRMSTAMM"_s)) +
            u" WHERE PRJ_ID = ? AND (SHORTNAME IS NULL OR SHORTNAME = '')"_s,
        {u"PRJ001"_s});
    ASSERT_EQ(blank.size(), 1);
    EXPECT_EQ(blank.first().value(1), u"UNB"_s);
    // Were the key taken as a condition, it would be true for each row and this object would have
    // received the layers of LOCID 1.
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"PETRO"_s, u"PRJ001"_s, blank.first().value(0).toInt()),
              QStringList{});
    // The numeric key 1 reads its layers.
    const int32_t b8 = ObjectOf(u"PRJ001"_s, u"B8"_s);
    // The counterpart shows that the layer is in the file and readable, so the empty result above
    // is due to the key alone.
    EXPECT_EQ(Column(database, u"LOC_TRMSCHIC"_s, u"PETRO"_s, u"PRJ001"_s, b8), QStringList{u"U"_s});
}

// Runs the import tests on each backend. The QKImportPetro tests below work on texts only and need
// no database.
BORLEX_INSTANTIATE_BACKEND_TESTS(QKImportStep);

// The layer descriptions against the Part's passes as python3 computes them.
TEST(QKImportPetro, TheDeliveredDescriptionIsNormalisedAsThePassesGiveIt)
{
    // The cases cover brackets, a dash between commas, runs of commas, commas at the ends,
    // typographic quotes, a plain code and an empty text. "S,,,U" shows that each pass runs once:
    // the first two commas become one, the third stays, and "S,,U" is the result.
    const QStringList cases = {u"G(s,u),-,mS"_s, u"(fS)"_s, u"S,,,U"_s, u",mS,"_s, u",,G,,"_s,
                               u"S\u201Cx\u201D"_s, u"fS"_s, QString()};
    const QString script = QString::fromUtf16(uR"py(import sys
for t in open(sys.argv[1], encoding="utf-8").read().split("\n")[:-1]:
    t = t.replace("(", ",").replace(")", ",")
    t = t.replace("\u201c", '"').replace("\u201d", '"')
    t = t.replace(",,", ",").replace(",-,", "-")
    if t.endswith(","): t = t[:-1]
    if t.startswith(","): t = t[1:]
    print(t)
)py");
    QTemporaryDir folder;
    const QString input = folder.filePath(u"petro.txt"_s);
    {
        // The block closes the file, and so writes it out completely, before python reads it.
        QFile out(input);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write((cases.join(u'\n') + u'\n').toUtf8());
    }
    const TOutsideToolRun run =
        RunOutsideTool(u"python3"_s, {u"-c"_s, script, input});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    const QStringList expected = run.Output.split(u'\n');
    // The output ends with a line feed, so splitting gives one piece more than there are cases.
    // The check also keeps the index in the loop within the list.
    ASSERT_GE(expected.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i)
        EXPECT_EQ(TQKImportStep::NormalisePetro(cases[i]), expected[i]) << cases[i].toStdString();
    // Step by step: the brackets become commas and give "G,s,u,,-,mS", the double comma shrinks to
    // give "G,s,u,-,mS", and ",-," becomes "-". Replacing the dash before the double comma would
    // leave "G,s,u,-mS".
    EXPECT_EQ(TQKImportStep::NormalisePetro(u"G(s,u),-,mS"_s), u"G,s,u-mS"_s);
    // The brackets become commas at both ends, ",fS,", and the last two passes remove them.
    EXPECT_EQ(TQKImportStep::NormalisePetro(u"(fS)"_s), u"fS"_s);
}

TEST(QKImportPetro, TheSampleKeepsItsInvestigationKindAndNumber)
{
    // The first ten characters, "DELIVR0007", give way to the target project and "0000", and
    // "PRB001" stays. In a finished import the four digits are the new object's number: with
    // number 3 the INVID reads PRJ0010003PRB001.
    EXPECT_EQ(TQKImportStep::SampleINVID(u"PRJ001"_s, u"DELIVR0007PRB001"_s), u"PRJ0010000PRB001"_s);
}

} // namespace QKImportStepTest
