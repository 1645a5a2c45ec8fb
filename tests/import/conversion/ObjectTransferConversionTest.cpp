// The object transfer with the SEP1 -> SEP3 conversion: a stored borehole of the older standard
// ("TRMSTDV1") in a SQLite source, converted into the current standard ("ABDBSEP3") in the
// destination of each backend by the standard configuration, which a missing file brings from a
// loopback update server first; then a copy of the converted object keeps only its checked layer
// versions.
#include "DatabaseClientRows.h"
#include "ObjectTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "Sep3ConversionObjects.h"
#include "Sep3FixtureDictionaries.h"
#include "TLoopbackHTTPServer.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_BorlexConfigDatabase.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "dictionaries/model/TDictionaryObjectServices.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/model/TObjectDictionaryServices.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "import/conversion/TW_BorlexObjectTransfer.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "import/conversion/TW_ObjectConversions.h"
#include "import/conversion/TW_ObjectConvertConfig.h"
#include "import/conversion/TW_ObjectConvertOptions.h"
#include "import/conversion/TW_SvzCodeTransformDictionaries.h"
#include "import/conversion/TW_SvzCodeTransformDictionary.h"
#include "import/conversion/TW_SvzCodeTransformItems.h"
#include "import/conversion/TW_SvzCodeTransformer.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ObjectTransferConversionTest {

using namespace Qt::StringLiterals;

// Exercises the whole object transfer end to end: an INI file opens a SQLite source and a
// destination, a borehole is stored in the source, and a transfer is set up, prepared and run.
// What arrives is read back with plain SQL through the database client, and the protocol lines are
// compared as text. The order of calls is fixed: the system type definitions exist first, OpenBoth
// starts the program and fills the source, then AddObject, PrepareTransfer and TransferObjects
// follow. Problems with configurations or lists must show in PrepareTransfer, before an object is
// written. A second fixture builds on the first and adds three customer types to the shared system
// definitions.
const QString Project = u"PRJ001"_s;
const QString CopyProject = u"PRJ002"_s;
// The number reaches the expected texts: StoreBorehole(12) gives the long name "Bohrung 12", and
// the tests look for that name and for the short name "B12".
constexpr int32_t SourceNumber = 12;

// The standard configuration: the default field maps for "TRMSTDV1" and the rule that makes the
// plain-text fill an interpretation.
QByteArray StandardConfiguration()
{
    // Builds the configuration through the program's own classes, saves it to a temporary file and
    // returns the bytes read back. The tests can thus serve it inside a zip archive or write it
    // straight to the standard file name.
    auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
    TWClass_ObjectConversion& conversion = *config->GetObjectConversions()->AddConversion();
    conversion.SetObjectTypes(u"TRMSTDV1"_s);
    conversion.AddDefaultFieldMaps();
    conversion.ObjectConvertOptions()->SetExtractErrata(true);
    conversion.ObjectConvertOptions()->SetExtractSublayers(true);
    conversion.SvzCodeTransformer()
        ->SvzCodeTransformDictionaries()
        ->AddDictionary(u"KLAR"_s, u"CODE"_s, u"S3STRAT"_s)
        ->SvzCodeTransformItems()
        ->AddItem(u"'Auffuellung'"_s, u"I:A"_s);
    // The process ID keeps test processes that run at the same time from writing and deleting each
    // other's file.
    const QString file = QDir::temp().filePath(
        u"borlex-transfer-config-"_s + QString::number(QCoreApplication::applicationPid()) + u".CNV"_s);
    config->SaveBorlexClassToFile(file);
    QFile read(file);
    // An EXPECT, because ASSERT macros return without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray bytes = read.readAll();
    // Closed before the removal, since Windows refuses to delete a file that is still open.
    read.close();
    QFile::remove(file);
    return bytes;
}

// Fixture that lends the tests a source, a destination and one current transfer. It runs once per
// backend through the test parameter; the parameter decides the destination, while the source
// stays SQLite.
class ObjectTransferConversion : public RegisteredDatabaseTest
{
protected:
    void SetUp() override
    {
        // The definitions are shared by the whole process. They are loaded when none are set, and
        // the flag remembers that this fixture must free them again.
        FSystem = !SystemObjectTypeDefinitions();
        if (FSystem) {
            auto system = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
            system->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
            // The site's SEP code lists on the older layers, as a site that converts attaches them: the
            // groundwater levels of the additional information are found through its list.
            TWClass_FieldDefs& layers = *system->TableStructureByDescriptor(u"TRMSVGEO"_s)->FieldDefs();
            // Each pair links a field of the older layer table to the code list it draws its
            // values from. The links are set before the definitions become the system's, so
            // Prepare already hands them to both databases.
            for (const auto& [field, list] :
                 {std::pair{u"STRAT"_s, u"S3STRAT"_s}, std::pair{u"GENESE"_s, u"S3GENES"_s},
                  std::pair{u"FARBE"_s, u"S3FARBE"_s}, std::pair{u"ZUSATZ"_s, u"S3ZUSAT"_s},
                  std::pair{u"BESCHBG"_s, u"S3BSBG"_s}})
                layers.FieldDef(layers.FindFieldIndex(field))->SetField_Dic(list);
            SetSystemObjectTypeDefinitions(std::move(system));
        }
    }
    void TearDown() override
    {
        // The transfer goes first because it was given the address of the destination database.
        // The type definitions go last, after the base class has taken down what was built with
        // them.
        FTransfer.reset();
        RegisteredDatabaseTest::TearDown();
        if (FSystem)
            FreeSystemObjectTypeDefinitions();
    }

    // The program's tables, both shipped types and the projects.
    static void Prepare(TPJO_Database& database)
    {
        // The system tables come first, then the types, then the projects that boreholes are
        // stored under. Source and destination get the same preparation, so either one can hold
        // both standards.
        database.TABLES_CheckSystemTables(true);
        for (const QString& type : {u"TRMSTDV1"_s, u"ABDBSEP3"_s})
            database.LOCTYPE_AddToDatabase(type, *SystemObjectTypeDefinitions());
        AddTestProject(database, Project);
        AddTestProject(database, CopyProject);
    }

    // The destination "Target" on the backend and the source "Source", a SQLite file holding the
    // borehole; extraIni goes into the main INI file.
    void OpenBoth(TPJO_Database& setup, const QString& extraIni, const QString& targetLines = QString())
    {
        // Leaves both databases open and borehole 12 in the source. Settings for the destination
        // go in through targetLines, which land inside its [Target] section; extraIni is appended
        // after the last section and so must begin with a section header of its own.
        Prepare(setup);
        const QString sourceFolder = FDir.filePath(u"source"_s);
        ASSERT_TRUE(QDir().mkpath(sourceFolder));
        {
            // This connection lives only for the block: the source file is prepared and let go
            // before the program opens it under the name "Source".
            TPJO_Database sourceSetup(FDC_DataBase, u"SourceSetup"_s);
            QString whyNot;
            ASSERT_TRUE(OpenTestConnection(sourceSetup, TTestBackend::SQLite, sourceFolder, whyNot));
            Prepare(sourceSetup);
        }
        // The numbered entries under [SystemDataBases] name the sections that follow, so
        // "1=Target" leads to [Target] and its connection string.
        const QString ini = u"[SystemDataBases]\n1=Target\n2=Source\n\n[Target]\nFireDACConnection="_s +
                            BackendConnection() + u"\n"_s + targetLines +
                            u"\n[Source]\nFireDACConnection="_s +
                            TestConnectionString(TTestBackend::SQLite, sourceFolder) + u"\n\n"_s + extraIni;
        TWClass_Databases& databases = Start(ini);
        FDestination = databases.OpenDB(u"Target"_s, QString(), QString(), true);
        FSource = databases.OpenDB(u"Source"_s, QString(), QString(), true);
        ASSERT_NE(FDestination, nullptr);
        ASSERT_NE(FSource, nullptr);
        // Comes last because it writes through FSource. The empty list means no extra master data;
        // tests that need coordinates store further boreholes themselves.
        StoreBorehole(SourceNumber, {});
    }

    // A borehole of the older standard in the source with the master data given and the layers of
    // TRMSVGEO.tsv.
    void StoreBorehole(int32_t number, const QList<std::pair<QString, QString>>& masterData)
    {
        StoreSep1TsvBorehole(*FSource, Project, number, u"Bohrung "_s + QString::number(number), masterData);
    }

    // Replaces the fixture's transfer, which destroys the previous one. References taken from the
    // earlier transfer, such as its statistic or protocol lines, must not be used after the next
    // call.
    TWClass_BorlexObjectTransfer& NewTransfer(TWClass_Database& destination, const QString& projectID)
    {
        FTransfer = TW_Borlex::CreateRoot<TWClass_BorlexObjectTransfer>();
        FTransfer->SetDestination(&destination, projectID, true);
        FTransfer->SetCopyMeasurements(false);
        return *FTransfer;
    }

    // Reads through the database client instead of the program's own access, so an expectation
    // does not depend on the code under test. A row comes back as one string with its columns
    // joined by "|", for example "B12|Bohrung 12".
    QStringList DestinationRows(const QString& sql) const
    {
        return DatabaseClientRows(GetParam(), FDir.filePath(u"test.db"_s), sql);
    }

    // True when SetUp loaded the system definitions itself; TearDown frees them only then.
    bool FSystem = false;
    // Both pointers come from OpenDB in OpenBoth and are not deleted here. They are valid only
    // while the program's databases exist, so a case that starts again must call OpenBoth first.
    TWClass_Database* FSource = nullptr;
    TWClass_Database* FDestination = nullptr;
    std::unique_ptr<TWClass_BorlexObjectTransfer> FTransfer;
};

// Covers the path from a missing configuration to a stored SEP3 borehole, then uses that result as
// the source of a second transfer within the same database.
TEST_P(ObjectTransferConversion, AMissingConfigurationIsDownloadedAndTheBoreholeIsConvertedWithItsSummary)
{
    BORLEX_CLEAN_BACKEND(setup);
    TLoopbackHTTPServer server;
    server.Files.insert(u"/objecttypes/Convert/ABDBSEP3.zip"_s,
                        StoredZipArchive({{QByteArrayLiteral("ABDBSEP3.CNV"), StandardConfiguration()}}));
    // The server has to run before this call, because its address is written into the INI file
    // that the program starts with.
    OpenBoth(*setup, u"[System]\nUpdateServerURL="_s + server.BaseURL() + u"\n"_s);
    const QString configuration = TWClass_ObjectConvertConfig::StandardFileName();
    // The download is offered only for a missing file, so a leftover from another run would make
    // the rest of the test meaningless.
    ASSERT_FALSE(QFile::exists(configuration));
    TSep3FixtureDictionaries lists;
    TDictionaryObjectServices services;
    // Locals are destroyed in reverse order: the scope ends first, then the services, then the
    // lists they work with. Keep these three declarations in this order.
    TObjectDictionaryServicesScope servicesScope(services);

    TWClass_BorlexObjectTransfer& transfer = NewTransfer(*FDestination, Project);
    transfer.SetSettingConversionType(tcvSep1_Sep3);
    transfer.SetConversionChecked(true);
    ASSERT_EQ(transfer.AddObject(*FSource, Project, SourceNumber, u"Bohrung 12"_s),
              TWClass_BorlexObjectTransfer::TAddResult::Added);
    EXPECT_TRUE(transfer.ConversionVisible());
    // Refused, the configuration stays missing and nothing runs.
    QStringList offered;
    // Refuses once and then accepts. On the first call the list holds one name and 1 > 1 is false;
    // on the second it holds two and 2 > 1 is true.
    transfer.Questions().OfferConfigurationDownload = [&](const QString& fileName) {
        offered.append(fileName);
        return offered.size() > 1;
    };
    EXPECT_FALSE(transfer.PrepareTransfer());
    // A refusal must not touch the network. After the second attempt exactly one request is
    // expected, so the accepted download is fetched once.
    EXPECT_TRUE(server.Requests().isEmpty());
    ASSERT_TRUE(transfer.PrepareTransfer());
    EXPECT_EQ(offered, (QStringList{u"ABDBSEP3.CNV"_s, u"ABDBSEP3.CNV"_s}));
    EXPECT_EQ(server.Requests(), QStringList{u"/objecttypes/Convert/ABDBSEP3.zip"_s});
    EXPECT_TRUE(QFile::exists(configuration));
    EXPECT_EQ(transfer.ConversionType(), tcvSep1_Sep3);
    transfer.TransferObjects();

    const TLayerStatistic& s = transfer.LayerStatistic();
    EXPECT_EQ(s.LayerCnt, 5);
    // The test fixes the total but not the split: each of the five layers must be counted either
    // as good or as faulty.
    EXPECT_EQ(s.succLayerCnt + s.ErrLayerCnt, 5);
    const QStringList& lines = transfer.Protokoll().Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], u"SEP1-SEP3 Konvertierung - Folgende Meldungen wurden erstellt:\r\n"_s);
    // The expected text is built from the statistic, so the summary must agree with the counters.
    // With 4 good layers and 1 faulty one it would begin "5", "4 OK", "1 Fehler gefunden". The
    // double space in the second "es wurden  " belongs to the text.
    EXPECT_EQ(lines[1], u"Schichtanzahl: \t5\r\ndavon \t"_s + QString::number(s.succLayerCnt) +
                            u" OK\r\nes wurden \t"_s + QString::number(s.ErrLayerCnt) +
                            u" Fehler gefunden.\r\n\r\nSubschichten: \t"_s + QString::number(s.SubLayerCnt) +
                            u"\r\ndavon \t"_s + QString::number(s.succSubLayerCnt) +
                            u" OK\r\nes wurden  \t"_s + QString::number(s.ErrSubLayerCnt) +
                            u" Fehler gefunden.\r\n"_s + QString(40, u'_'));
    EXPECT_TRUE(lines.contains(u"Bohrung 12/B12: "_s));

    // The destination holds the converted borehole with the reviewed layers and both versions.
    EXPECT_EQ(DestinationRows(u"SELECT LOCTYPE FROM BORLEX_LOC_LOCREG"_s), QStringList{u"ABDBSEP3"_s});
    EXPECT_EQ(DestinationRows(u"SELECT INTGRUPPE FROM BORLEX_LOC_S3SCHTIT ORDER BY INTGRUPPE"_s),
              (QStringList{u"ERST"_s, u"HSM_"_s}));
    TObjectDatabaseAccess access(*FDestination->WDODatabase(), FDestination);
    auto stored = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
    // The borehole is number 12 in the source but number 1 here, as the first object in an empty
    // destination project.
    access.OBJECT_LoadData(*stored, Project, 1);
    // An empty result means that the layer table matches the reference file. Comparing as
    // std::string lets a failure print the difference in readable form.
    EXPECT_EQ(Sep3FirstDifference(stored->TABLES_FindTable(u"S3SCHDAT"_s), u"shipped/S3SCHDAT.tsv"_s, true)
                  .toStdString(),
              std::string());

    // A copy into the other project with the interpretation unchecked keeps the original only.
    TWClass_BorlexObjectTransfer& copy = NewTransfer(*FDestination, CopyProject);
    // Source and destination are now the same database and differ only in the project. No
    // conversion type is set, so the object is copied as the SEP3 borehole it already is.
    ASSERT_EQ(copy.AddObject(*FDestination, Project, 1, u"Bohrung 12"_s),
              TWClass_BorlexObjectTransfer::TAddResult::Added);
    // The version codes are known as soon as the object has been added, which lets a choice be
    // made before PrepareTransfer.
    EXPECT_EQ(copy.VersionCodes(), (QStringList{u"ERST"_s, u"HSM_"_s}));
    EXPECT_TRUE(copy.LayerVersionsVisible());
    // This list names the versions to leave out, not those to keep: dropping HSM_ leaves ERST.
    copy.RemoveLayerVersions() = {u"HSM_"_s};
    ASSERT_TRUE(copy.PrepareTransfer());
    copy.TransferObjects();
    // The filter is needed because the rows of the first project lie in the same table.
    EXPECT_EQ(DestinationRows(u"SELECT INTGRUPPE FROM BORLEX_LOC_S3SCHTIT WHERE PRJ_ID = 'PRJ002'"_s),
              QStringList{u"ERST"_s});
}

// Tries three bad downloads in turn: no archive at all, an entry that climbs out of the folder,
// and an entry with an absolute path. Each must end the preparation without leaving a file behind.
TEST_P(ObjectTransferConversion, ADownloadThatFailsOrLeavesTheFolderStopsBeforeAnyObject)
{
    BORLEX_CLEAN_BACKEND(setup);
    TLoopbackHTTPServer server;
    OpenBoth(*setup, u"[System]\nUpdateServerURL="_s + server.BaseURL() + u"\n"_s);
    const QString configuration = TWClass_ObjectConvertConfig::StandardFileName();
    const QString folder = QFileInfo(configuration).absolutePath();
    // This is where the entry "../x" would land if it were unpacked relative to the configuration
    // folder: for a folder "/a/Convert" the path is "/a/x".
    const QString outside = QFileInfo(folder).absolutePath() + u"/x"_s;
    const QList<QList<QPair<QByteArray, QByteArray>>> archives = {
        {}, // none on the server: 404
        {{QByteArrayLiteral("../x"), QByteArrayLiteral("outside")}},
        {{QByteArrayLiteral("/etc/x"), QByteArrayLiteral("outside")}},
    };
    for (const auto& archive : archives) {
        // Without this the archive of the previous round would still be served. The first round
        // leaves the server empty and so gets the 404.
        server.Files.clear();
        if (!archive.isEmpty())
            server.Files.insert(u"/objecttypes/Convert/ABDBSEP3.zip"_s, StoredZipArchive(archive));
        TWClass_BorlexObjectTransfer& transfer = NewTransfer(*FDestination, Project);
        transfer.SetSettingConversionType(tcvSep1_Sep3);
        transfer.SetConversionChecked(true);
        ASSERT_EQ(transfer.AddObject(*FSource, Project, SourceNumber, u"Bohrung 12"_s),
                  TWClass_BorlexObjectTransfer::TAddResult::Added);
        transfer.Questions().OfferConfigurationDownload = [](const QString&) { return true; };
        // Starts as true so that only a refusal or an EBorlexError can make it false. Either way
        // of stopping is accepted; another kind of exception would fail the test.
        bool prepared = true;
        try {
            prepared = transfer.PrepareTransfer();
        } catch (const EBorlexError&) {
            prepared = false;
        }
        EXPECT_FALSE(prepared);
        EXPECT_FALSE(QFile::exists(configuration));
        EXPECT_FALSE(QFile::exists(outside));
        EXPECT_FALSE(QFile::exists(u"/etc/x"_s));
    }
    // TransferObjects is not called in this test, so the count shows that adding and preparing
    // alone write no object.
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
}

// Runs four boreholes through one transfer, chosen so that a later one collides with an earlier
// one: once by coordinates and once by archive number. The protocol then shows the order of the
// checks.
TEST_P(ObjectTransferConversion, TheDelmoConversionChecksCoordinatesArchiveNumbersAndRecalculatesTheHeight)
{
    BORLEX_CLEAN_BACKEND(setup);
    // A lookup table of heights by coordinates, kept in the destination because the configured
    // statement runs there. It has one row for each of the three positions used below.
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddField(u"X"_s, u"N"_s, 2, 12);
    fields->AddField(u"Y"_s, u"N"_s, 2, 12);
    fields->AddField(u"H"_s, u"N"_s, 3, 12);
    setup->CreateTableInDB(*fields, u"BORLEX_HEIGHTS"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_HEIGHTS (X, Y, H) VALUES (3512345, 5612345, 321.5)"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_HEIGHTS (X, Y, H) VALUES (3512400, 5612400, 322.25)"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_HEIGHTS (X, Y, H) VALUES (3512500, 5612500, 323)"_s);
    // The two placeholders stand for the coordinates. For borehole 21, X = 3512345 and Y = 5612345
    // select the height 321.5. The DELMO line must sit in the [Target] section, hence the separate
    // argument.
    OpenBoth(*setup,
             u"[SpecialFunctions]\nDELMOGetHoehe=SELECT H FROM BORLEX_HEIGHTS WHERE X = %s AND Y = %s\n"_s,
             u"LocEditProc=DELMO\n"_s);
    {
        // The configuration is put in place beforehand, so no download has to be offered and no
        // answer to that question is set. The block closes the file, and so flushes it, before the
        // transfer reads it.
        QFile file(TWClass_ObjectConvertConfig::StandardFileName());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(StandardConfiguration());
    }
    const QList<std::pair<QString, QString>> first = {
        {u"XCOORD"_s, u"3512345"_s}, {u"YCOORD"_s, u"5612345"_s}, {u"HOEHENFIN"_s, u"S"_s}};
    // The second stands where the first does; the third elsewhere.
    StoreBorehole(21, first);
    // Same master data as borehole 21, so its coordinates are already taken once 21 has been
    // imported.
    StoreBorehole(22, first);
    StoreBorehole(23, {{u"XCOORD"_s, u"3512400"_s}, {u"YCOORD"_s, u"5612400"_s}, {u"HOEHENFIN"_s, u"S"_s}});
    // The fourth brings the archive number the first gets on the same map sheet.
    StoreBorehole(24, {{u"XCOORD"_s, u"3512500"_s},
                       {u"YCOORD"_s, u"5612500"_s},
                       {u"HOEHENFIN"_s, u"S"_s},
                       {u"ARNUMMER"_s, u"1"_s}});
    TSep3FixtureDictionaries lists;
    TDictionaryObjectServices services;
    TObjectDictionaryServicesScope servicesScope(services);
    TWClass_BorlexObjectTransfer& transfer = NewTransfer(*FDestination, Project);
    transfer.SetSettingConversionType(tcvSah_Sep3);
    transfer.SetConversionChecked(true);
    // The order matters: 21 must be stored before 22 can meet its coordinates and before 24 can
    // meet its archive number. Borehole 12 also lies in the source but is not added, so no line
    // about it may appear.
    for (const int32_t number : {21, 22, 23, 24})
        ASSERT_EQ(transfer.AddObject(*FSource, Project, number, u"Bohrung "_s + QString::number(number)),
                  TWClass_BorlexObjectTransfer::TAddResult::Added);
    ASSERT_TRUE(transfer.PrepareTransfer());
    transfer.TransferObjects();
    // The lines are compared in full and in order. Borehole 22 is turned away before its height is
    // looked up and has one line; 24 gets its new height first and fails only at the archive
    // number.
    EXPECT_EQ(
        transfer.Protokoll().Lines(),
        (QStringList{u"Bohrung 21 : Die Höhe wurde neu berechnet."_s, u"Bohrung 21 : wurde importiert."_s,
                     u"Bohrung 22 : wurde NICHT importiert. Die Datenbank enthält (Bohrung 21) mit den "
                     "angegebenen Koordinaten."_s,
                     u"Bohrung 23 : Die Höhe wurde neu berechnet."_s, u"Bohrung 23 : wurde importiert."_s,
                     u"Bohrung 24 : Die Höhe wurde neu berechnet."_s,
                     u"Bohrung 24 : Die Archivnummer 1 ist für TK25/ARFACH bereits vergeben."_s}));
    // Both took the height of the database's statement (the shipped type keeps no height field) and
    // the next free archive numbers of their map sheet.
    EXPECT_EQ(DestinationRows(u"SELECT LONGNAME, HFIND, ARNUM FROM BORLEX_LOC_S3STAMM ORDER BY LONGNAME"_s)
                  .join(u';')
                  .toStdString(),
              "Bohrung 21|D|1;Bohrung 23|D|2");
    // A single map sheet for both boreholes is what makes the archive numbers comparable; on
    // different sheets the number 1 could be given twice.
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(DISTINCT TK25) FROM BORLEX_LOC_S3STAMM WHERE TK25 <> ''"_s),
              QStringList{u"1"_s});
}

// Covers the tests of this fixture only. The derived fixture below is a suite of its own and needs
// its own instantiation.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ObjectTransferConversion);

// The three customer formats on the way from a SQLite source into a SQLite destination. Their
// types do not ship: the site's definitions are added to the system's, as an installation that
// converts has them; their lists lie in the system library folder.
class ObjectTransferRegional : public ObjectTransferConversion
{
protected:
    // Describes one table of a customer type for AddType: its name, its kind as a number, the
    // system table it stands for and the fields it has beyond those.
    struct TTable
    {
        QString Descriptor;
        uint16_t Type;
        QString SystemName;
        QStringList Fields;
    };

    void SetUp() override
    {
        // The base must run first, because AddType extends the system definitions that it
        // guarantees.
        ObjectTransferConversion::SetUp();
        const QStringList titleFields = {u"AUTOR"_s,   u"AUFDAT"_s, u"UEBERVON"_s,
                                         u"QAL"_s,     u"ERFNAME"_s, u"ERFDAT"_s};
        QStringList rupeCodes;
        // Makes the forty code fields F6 to F45, both ends included. The petrography list in
        // RupeLists refers to the first of them.
        for (int f = 6; f <= 45; ++f)
            rupeCodes.append(u"F"_s + QString::number(f));
        AddType(u"RUPEGEOA"_s, {{u"RUPESTAM"_s, 1, u"LOCHEAD"_s, {u"LONGNAME"_s, u"SHORTNAME"_s, u"VERTR"_s}},
                                {u"RUPESCHV"_s, 2, u"LOCDEPTN"_s, rupeCodes}});
        SystemObjectTypeDefinitions()
            ->TableStructureByDescriptor(u"RUPESCHV"_s)
            ->Description()
            ->SetLayerHasComponents(true);
        AddType(u"KRUVSTV2"_s, {{u"KRU2STAM"_s, 1, u"LOCHEAD"_s,
                                 {u"LONGNAME"_s, u"SHORTNAME"_s, u"ORIGNAME"_s, u"HFIND"_s, u"VERTR"_s,
                                  u"UEBERVON"_s, u"TK25"_s, u"STRAT"_s}},
                                {u"KRU2SVST"_s, 18, u"LOCSVZN"_s, titleFields},
                                {u"KRU2SVDA"_s, 19, u"LOCDEPTV"_s, {u"STRAT"_s, u"PETRO"_s, u"GENESE"_s}}});
        AddType(u"WDUD4022"_s, {{u"WDUKRZT1"_s, 1, u"LOCHEAD"_s, {u"SHORTNAME"_s}},
                                {u"WDUSVGEO"_s, 2, u"LOCDEPTH"_s, {u"STRAT"_s, u"PETRO"_s}}});
        // Runs once at the end, when all three types and their tables are complete.
        SystemObjectTypeDefinitions()->CheckObjectTypeStructures();
    }

    // Registers the type before its tables, since the tables are added under its code. Only tables
    // of type 1 get the object kind "BOH"; the others are given an empty string.
    static void AddType(const QString& code, const QList<TTable>& tables)
    {
        TWClass_ObjectTypeDefinitions& system = *SystemObjectTypeDefinitions();
        system.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(code);
        for (const TTable& table : tables)
            AddObjectTestTable(system, code, table.Descriptor, table.Type, table.SystemName,
                               table.Type == 1 ? u"BOH"_s : QString(), table.Fields);
    }

    // Writes the lists named into the system library folder.
    void WriteLists(const QList<std::pair<QString, QByteArray>>& lists)
    {
        // The folder comes from the running configuration, so this is called after OpenBoth.
        const QString folder = BorlexConfig()->ConfigSystem()->SyslibFolder();
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const auto& [name, text] : lists) {
            QFile file(QDir(folder).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
            // Remembered so that Stop can delete the file. A list left behind would hide that it
            // is missing in a later case.
            FWritten.append(file.fileName());
        }
    }

    // The next case starts with new roots, an empty source and none of the lists.
    void Stop()
    {
        // The order counts: the transfer goes before the program it works with, and the source
        // folder is removed last, once the program that had the SQLite file open is gone. FSource
        // and FDestination are stale from here until the next OpenBoth, which also creates the
        // folder again.
        FTransfer.reset();
        for (const QString& file : FWritten)
            QFile::remove(file);
        FWritten.clear();
        FreeBorlexApplication();
        FreeConfiguration();
        RefreshConfigDatabase();
        QDir(FDir.filePath(u"source"_s)).removeRecursively();
    }

    QStringList FWritten;

    // Sets up a transfer of borehole 12 for one conversion type but leaves PrepareTransfer to the
    // test, since some tests expect it to fail.
    TWClass_BorlexObjectTransfer& RegionalTransfer(TConversionType type)
    {
        TWClass_BorlexObjectTransfer& transfer = NewTransfer(*FDestination, Project);
        transfer.SetSettingConversionType(type);
        transfer.SetConversionChecked(true);
        EXPECT_EQ(transfer.AddObject(*FSource, Project, SourceNumber, u"Bohrung 12"_s),
                  TWClass_BorlexObjectTransfer::TAddResult::Added);
        return transfer;
    }

    // The order is relied on by the test for missing lists, which cuts pieces out by position:
    // mid(0, 2) drops the strat list and mid(1, 2) drops the petro list.
    static QList<std::pair<QString, QByteArray>> RupeLists()
    {
        return {{u"Rupe_petro_sep.txt"_s, QByteArrayLiteral("U|F6=U\r\n")},
                {u"Rupe_genese_sep.txt"_s, QByteArrayLiteral("")},
                {u"Rupe_strat_sep.txt"_s, QByteArrayLiteral("")}};
    }
};

// Runs the same borehole through all three formats, each on a cleaned backend with a fresh start
// of the program. Registered type and master data are checked for each.
TEST_P(ObjectTransferRegional, EachCustomerFormatStoresTheBoreholeAsItsType)
{
    struct TCase
    {
        TConversionType Type;
        QString Destination;
        QList<std::pair<QString, QByteArray>> Lists;
        // What its master table holds of the SEP1 borehole.
        QString Sql;
        QString Expected;
    };
    // The expected columns follow the SQL: for KRUVSTV2 the original name is the long name
    // "Bohrung 12". The WDUD4022 case needs no list and counts the layers in a subquery; 5 is also
    // the layer count of the first test.
    const TCase cases[] = {
        {tcvSep1_Rupe, u"RUPEGEOA"_s, RupeLists(), u"SELECT SHORTNAME, LONGNAME FROM BORLEX_LOC_RUPESTAM"_s,
         u"B12|Bohrung 12"_s},
        {tcvSep1_Kruv2, u"KRUVSTV2"_s, {{u"SEPTOKRUV2.INI"_s, QByteArrayLiteral("X=Y\r\n")}},
         u"SELECT ORIGNAME, UEBERVON, VERTR FROM BORLEX_LOC_KRU2STAM"_s, u"Bohrung 12|FR|2"_s},
        // The master data by field name, the layers as they are.
        {tcvSep1_Woeld, u"WDUD4022"_s, {},
         u"SELECT SHORTNAME, (SELECT COUNT(*) FROM BORLEX_LOC_WDUSVGEO) FROM BORLEX_LOC_WDUKRZT1"_s, u"B12|5"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Destination.toStdString());
        BORLEX_CLEAN_BACKEND(setup);
        OpenBoth(*setup, QString());
        WriteLists(c.Lists);
        TSep3FixtureDictionaries lists;
        TDictionaryObjectServices services;
        TObjectDictionaryServicesScope servicesScope(services);
        TWClass_BorlexObjectTransfer& transfer = RegionalTransfer(c.Type);
        ASSERT_TRUE(transfer.PrepareTransfer());
        EXPECT_EQ(transfer.ConversionType(), c.Type);
        transfer.TransferObjects();
        EXPECT_EQ(DestinationRows(u"SELECT LOCTYPE FROM BORLEX_LOC_LOCREG"_s), QStringList{c.Destination});
        EXPECT_EQ(DestinationRows(c.Sql), QStringList{c.Expected});
        // Ends the round while the local scopes still exist. The transfer reference is invalid
        // afterwards, so nothing may follow that uses it.
        Stop();
    }
}

// Leaves out one needed list per round. Preparation must fail and name that file.
TEST_P(ObjectTransferRegional, AMissingListStopsBeforeAnyObjectAndIsNamed)
{
    struct TCase
    {
        TConversionType Type;
        QList<std::pair<QString, QByteArray>> Lists;
        QString Missing;
    };
    const TCase cases[] = {
        {tcvSep1_Kruv2, {}, u"SEPTOKRUV2.INI"_s},
        {tcvSep1_Rupe, RupeLists().mid(0, 2), u"Rupe_strat_sep.txt"_s},
        {tcvSep1_Rupe, RupeLists().mid(1, 2), u"Rupe_petro_sep.txt"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Missing.toStdString());
        BORLEX_CLEAN_BACKEND(setup);
        OpenBoth(*setup, QString());
        WriteLists(c.Lists);
        TSep3FixtureDictionaries lists;
        TDictionaryObjectServices services;
        TObjectDictionaryServicesScope servicesScope(services);
        TWClass_BorlexObjectTransfer& transfer = RegionalTransfer(c.Type);
        EXPECT_FALSE(transfer.PrepareTransfer());
        // Exactly one line: the missing list is reported once and no further message follows it.
        ASSERT_EQ(transfer.Protokoll().Lines().size(), 1);
        EXPECT_TRUE(transfer.Protokoll().Lines()[0].contains(c.Missing)) << transfer.Protokoll().Lines()[0].toStdString();
        EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
        Stop();
    }
}

// "KRUVSTV2.CNV" in the configuration folder is the KRUV2 conversion's own configuration: its
// field map of the master data (the short name into the original name) wins over the default.
TEST_P(ObjectTransferRegional, TheKruv2ConfigurationFileMapsTheMasterData)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup, QString());
    WriteLists({{u"SEPTOKRUV2.INI"_s, QByteArrayLiteral("X=Y\r\n")}});
    {
        auto config = TW_Borlex::CreateRoot<TWClass_ObjectConvertConfig>();
        TWClass_ObjectConversion& conversion = *config->GetObjectConversions()->AddConversion();
        conversion.SetObjectTypes(u"TRMSTDV1"_s);
        // The map applies to the destination table named here and carries SHORTNAME of the source
        // into ORIGNAME.
        conversion.GenCodeTransformer()->SetDstTabName(u"KRU2STAM"_s);
        conversion.GenCodeTransformer()->DictCodeTransformDictionaries()->AddPair(u"SHORTNAME"_s, u"ORIGNAME"_s);
        const QDir folder = QFileInfo(TWClass_ObjectConvertConfig::StandardFileName()).absoluteDir();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        const QString file = folder.filePath(u"KRUVSTV2.CNV"_s);
        config->SaveBorlexClassToFile(file);
        // Handed to Stop for deletion, because a file left in the configuration folder would
        // change the result of later KRUV2 cases.
        FWritten.append(file);
    }
    TSep3FixtureDictionaries lists;
    TDictionaryObjectServices services;
    TObjectDictionaryServicesScope servicesScope(services);
    TWClass_BorlexObjectTransfer& transfer = RegionalTransfer(tcvSep1_Kruv2);
    ASSERT_TRUE(transfer.PrepareTransfer());
    transfer.TransferObjects();
    // The original name is now "B12", where the default gives "Bohrung 12". "FR" and "2" are the
    // same as without the file, so a map for one field leaves the defaults of the others in force.
    EXPECT_EQ(DestinationRows(u"SELECT ORIGNAME, UEBERVON, VERTR FROM BORLEX_LOC_KRU2STAM"_s),
              QStringList{u"B12|FR|2"_s});
    Stop();
}

// A code list of the RUPE layers that does not load (its file gone from the lists' folder) is named
// as the dictionary that could not be loaded, and nothing is transferred.
TEST_P(ObjectTransferRegional, AMissingRupeCodeListIsNamedAndNothingIsStored)
{
    BORLEX_CLEAN_BACKEND(setup);
    OpenBoth(*setup, QString());
    // All three text lists are present, so the missing code list is the only reason left for the
    // failure.
    WriteLists(RupeLists());
    const QString folder = FDir.filePath(u"lists"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QDir fixtures(TSep3FixtureDictionaries::Folder());
    // Copies the fixture lists except S3SART.WSD. The comparison ignores case, so the file is left
    // out however its name is written on disk.
    for (const QString& name : fixtures.entryList(QDir::Files))
        if (name.compare(u"S3SART.WSD"_s, Qt::CaseInsensitive) != 0)
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), QDir(folder).filePath(name))) << name.toStdString();
    auto registration = TW_Borlex::CreateRoot<TWClass_DictionaryRegistration>();
    registration->LoadRegistrationFile(folder);
    // Puts the reduced folder in force in place of the usual fixture lists. It is declared after
    // the registration it refers to and therefore ends before that is freed.
    const TBorlexDictionaryRegistrationScope scope(*registration);
    TDictionaryObjectServices services;
    TObjectDictionaryServicesScope servicesScope(services);
    TWClass_BorlexObjectTransfer& transfer = RegionalTransfer(tcvSep1_Rupe);
    EXPECT_FALSE(transfer.PrepareTransfer());
    const QStringList lines = transfer.Protokoll().Lines();
    ASSERT_FALSE(lines.isEmpty());
    // The expected line is built from the same text resource as the message, so the check holds no
    // fixed wording. Other lines may stand beside it, unlike in the test for missing text lists.
    EXPECT_TRUE(lines.contains(LocalizedStringFmt(1745, {u"S3SART"_s}))) << lines.join(u" / "_s).toStdString();
    EXPECT_EQ(DestinationRows(u"SELECT COUNT(*) FROM BORLEX_LOC_LOCREG"_s), QStringList{u"0"_s});
    Stop();
}

// Runs on SQLite alone, unlike the base fixture. The lambda appends the backend's name to the test
// names in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Backends, ObjectTransferRegional, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace ObjectTransferConversionTest
