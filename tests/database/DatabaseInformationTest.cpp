/*
 * Asks an opened project database about its measurements, documents, configuration conditions,
 * districts and projects. A separate setup connection cleans the backend and prepares tables, then
 * an ini text registers the database as "One", Start brings up the application and OpenDB opens
 * it. Much of the preparation must come before the opening, since the open itself looks for the
 * document tables and remembers the result in HasADCTabs. The tests are parameterized and run
 * through the instantiations at the end.
 */
#include "BorlexTestSupport.h"
#include "ProjectDatabaseTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/model/TW_ObjectDetails.h"
#include "database/schema/TPJO_DatabaseHooks.h"
#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "database/schema/measurements/TMeasurementDatabaseDescriptionHook.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace DatabaseInformationTest {

using Information = RegisteredDatabaseTest;

// A registered database "One" opened on the backend after the setup connection prepared it.
TPJO_Database& OpenOne(TWClass_Databases& databases)
{
    // Goes from the model database to the physical one beneath it, which answers the INFO_ and
    // PRJMAN_ calls.
    return *databases.OpenDB(u"One"_s, QString(), QString(), true)->WDODatabase();
}

// The document link table as the archive keeps it (only the columns asked here).
void CreateDocumentLinks(TPJO_Database& setup)
{
    // The widths fit the keys used below: 16 characters for an INVID such as P000010007BOH001 and
    // 6 for a project such as P00001.
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    fields->AddField(u"ADC_ID"_s, u"N"_s, 0, 10);
    fields->AddField(u"INVID"_s, u"C"_s, 0, 16);
    fields->AddField(u"PRJ_ID"_s, u"C"_s, 0, 6);
    setup.CreateTableInDB(*fields, u"BORLEX_ADC_ADCLINK"_s);
}

TEST_P(Information, MeasurementsAndDocumentsOfObjectsProjectsAndTheDatabase)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Must run before the inserts, because the backend was just emptied and BORLEX_MES_MESREG has
    // to exist.
    setup->TABLES_CheckSystemTables(true);
    CreateDocumentLinks(*setup);
    int smpid = 1;
    // An INVID joins the project, the object number in four digits, a three-letter data type and a
    // final three-digit number: P00001, 0007, BOH and 001. SMPID counts from 1 in list order, so 3
    // belongs to P00002 and 9 matches no row.
    for (const QString& invid : {u"P000010007BOH001"_s, u"P000010007WAS002"_s, u"P000020001BOH001"_s})
        setup->ExecuteSQL(
            u"INSERT INTO BORLEX_MES_MESREG (SMPID, INVID) VALUES (%1, '%2')"_s.arg(smpid++).arg(invid));
    setup->ExecuteSQL(
        u"INSERT INTO BORLEX_ADC_ADCLINK (ADC_ID, INVID, PRJ_ID) VALUES (1, 'P000010007BOH001', 'P00001')"_s);
    // This link belongs to the database as a whole: it carries the fixed text DATABASE instead of
    // an object key, and no project.
    setup->ExecuteSQL(u"INSERT INTO BORLEX_ADC_ADCLINK (ADC_ID, INVID, PRJ_ID) VALUES (2, 'DATABASE', '')"_s);
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TPJO_Database& database = OpenOne(databases);

    struct TCase
    {
        const char* Name;
        // The question is a callable and not a stored answer, because each one is asked twice,
        // with HasADCTabs set differently.
        std::function<bool()> Ask;
        bool Expected;
        // The answer when the document tables were not found while opening.
        bool WithoutDocumentTables;
    };
    const TCase cases[] = {
        {"object with measurements", [&] { return database.INFO_LocationHasINV(u"P00001"_s, 7); }, true,
         true},
        {"object of another project", [&] { return database.INFO_LocationHasINV(u"P00002"_s, 1); }, true,
         true},
        {"object without measurements", [&] { return database.INFO_LocationHasINV(u"P00001"_s, 8); }, false,
         false},
        {"measuring point", [&] { return database.INFO_MesPointHasINV(u"P000010007WAS002"_s); }, true, true},
        {"unknown measuring point", [&] { return database.INFO_MesPointHasINV(u"P000010007WAS003"_s); },
         false, false},
        {"documents of the object", [&] { return database.INFO_LocationHasADC(u"P00001"_s, 7); }, true,
         false},
        {"no documents of the object", [&] { return database.INFO_LocationHasADC(u"P00002"_s, 1); }, false,
         false},
        {"documents of the measuring point",
         [&] { return database.INFO_MesPointHasADC(u"P000010007BOH001"_s); }, true, false},
        {"documents of the project", [&] { return database.INFO_ProjektHasADC(u"P00001"_s); }, true, false},
        {"no documents of the project", [&] { return database.INFO_ProjektHasADC(u"P00002"_s); }, false,
         false},
        {"documents of the database", [&] { return database.INFO_DataBaseHasADC(); }, true, false},
        {"records under a condition",
         [&] { return database.INFO_ObjektHasRecords(u"MES_MESREG"_s, u"INVID"_s, u"SMPID = 3"_s); }, true,
         true},
        {"no records under a condition",
         [&] { return database.INFO_ObjektHasRecords(u"MES_MESREG"_s, u"INVID"_s, u"SMPID = 9"_s); }, false,
         false},
    };
    // The second pass must turn the document answers to false while the measurement answers stay
    // as they were, which shows that only the document questions depend on the flag.
    for (const bool documentTables : {true, false}) {
        // The tables exist either way; only what the open found counts.
        database.HasADCTabs = documentTables;
        for (const TCase& c : cases)
            EXPECT_EQ(c.Ask(), documentTables ? c.Expected : c.WithoutDocumentTables)
                << c.Name << (documentTables ? "" : " (no document tables)");
    }

    QStringList invids;
    EXPECT_EQ(database.INFO_ObjectDetailsINVIDs(u"P00001"_s, 7, QString(), invids, u"MES_MESREG"_s), 2);
    // Sorted because a query without a fixed order may return the two rows either way round.
    invids.sort();
    EXPECT_EQ(invids, (QStringList{u"P000010007BOH001"_s, u"P000010007WAS002"_s}));
    // The data type narrows the two measurements of object 7 to one. The list still holds both
    // from the call before, so the comparison also shows that it is replaced and not extended.
    EXPECT_EQ(database.INFO_ObjectDetailsINVIDs(u"P00001"_s, 7, u"WAS"_s, invids, u"MES_MESREG"_s), 1);
    EXPECT_EQ(invids, QStringList{u"P000010007WAS002"_s});
    // Object 70 is written 0070 in the key and must not match the rows of 0007.
    EXPECT_EQ(database.INFO_ObjectDetailsINVIDs(u"P00001"_s, 70, QString(), invids, u"MES_MESREG"_s), 0);
}

TEST_P(Information, DocumentTablesAreFoundWhileOpening)
{
    BORLEX_CLEAN_BACKEND(setup);
    setup->TABLES_CheckSystemTables(true);
    // HasADCTabs stands for all four tables together; losing one of them is enough to turn it off,
    // as the last part shows.
    const QStringList tables = {u"BORLEX_ADC_ADCDATA"_s, u"BORLEX_ADC_ADCLINK"_s, u"BORLEX_ADC_ADCSTRUC"_s,
                                u"BORLEX_ADC_ADCALIAS"_s};
    const QString connection = BackendConnection();
    {
        TWClass_Database& database =
            *Start(IniOf(u"One"_s, connection)).OpenDB(u"One"_s, QString(), QString(), true);
        // None yet: the database opens without them and the check creates nothing.
        EXPECT_FALSE(database.WDODatabase()->HasADCTabs);
        for (const QString& table : tables)
            EXPECT_FALSE(TestTableExists(*setup, table)) << table.toStdString();
        // Creates the missing tables and also raises HasADCTabs at once, without opening the
        // database again.
        database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        EXPECT_TRUE(database.WDODatabase()->HasADCTabs);
        for (const QString& table : tables)
            EXPECT_TRUE(TestTableExists(*setup, table)) << table.toStdString();
        // Ends this run so that the next Start opens the database anew and has to find the tables
        // by itself. The block keeps the database reference from being used beyond this point.
        FreeBorlexApplication();
    }
    // Looking for the tables must work on a read-only connection as well.
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly);
        const QString ini = IniOf(u"One"_s, connection + (readOnly ? u";ReadOnly=True"_s : QString()));
        EXPECT_TRUE(Start(ini).OpenDB(u"One"_s, QString(), QString(), true)->WDODatabase()->HasADCTabs);
        FreeBorlexApplication();
    }
    // One table missing: not present, and not made again by opening.
    setup->ExecuteSQL(u"DROP TABLE BORLEX_ADC_ADCSTRUC"_s);
    TWClass_Database& database =
        *Start(IniOf(u"One"_s, connection)).OpenDB(u"One"_s, QString(), QString(), true);
    EXPECT_TRUE(database.WDODatabase()->IsOpen());
    EXPECT_FALSE(database.WDODatabase()->HasADCTabs);
    EXPECT_FALSE(TestTableExists(*setup, u"BORLEX_ADC_ADCSTRUC"_s));
    // Unlike tddl_CheckOrCreate above, tddl_Check reports the missing table as an error, and the
    // flag stays false.
    EXPECT_THROW(database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_Check), std::exception);
    EXPECT_FALSE(database.WDODatabase()->HasADCTabs);
}

TEST_P(Information, MeasurementDetailsOfAnObjectAreReadAnew)
{
    BORLEX_CLEAN_BACKEND(setup);
    setup->TABLES_CheckSystemTables(true);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_MES_MESREG (SMPID, INVID) VALUES (1, 'P000010007BOH001')"_s);
    // The details are kept only where the database has data types.
    TMeasurementDescriptionScope measurementDescriptions;
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TPJO_Database& database = OpenOne(databases);
    TWClass_ObjectDetails& details = *database.ObjectDetailsMeasurements();
    // Plants an identifier that the database doesn't contain. As long as it is there, no refresh
    // has taken place; once it is gone, the details were really replaced.
    details.Initialize({u"P000010007OLD001"_s});
    database.INFO_RefreshObjectMeasurementDetails(u"P00001"_s, 7);
    // No data types: nothing is refreshed.
    EXPECT_TRUE(details.HasINVID(u"P000010007OLD001"_s));
    EXPECT_FALSE(details.HasINVID(u"P000010007BOH001"_s));
    // DatabaseINV returns a more general type, and the data types can be reached only through the
    // measurement description.
    auto* description = dynamic_cast<TWClass_MeasurementDescription*>(database.DatabaseINV());
    ASSERT_NE(description, nullptr);
    // One data type is enough to switch the refresh on. It doesn't filter: the BOH measurement is
    // loaded although only WAS is defined.
    description->DataTypes()->AddClassToCollection<TWClass_MeasurementDataType>()->SetDescriptor(u"WAS"_s);
    database.INFO_RefreshObjectMeasurementDetails(u"P00001"_s, 7);
    EXPECT_FALSE(details.HasINVID(u"P000010007OLD001"_s));
    EXPECT_TRUE(details.HasINVID(u"P000010007BOH001"_s));
}

TEST_P(Information, ConfigurationConditionsOfTheDatabase)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
    TPJO_Database& database = OpenOne(databases);
    // Gives the LOCTYPE conditions one known object type; TESTB stays unknown on purpose.
    AddTestObjectType(*database.DatabaseOTD(), u"TESTA"_s);
    const QString owner = database.WDO_GetObjOwner();
    const QString login = GetWindowsUserName();
    struct TCase
    {
        QStringList Lines;
        bool Expected;
    };
    // Lines with the key Username are alternatives, so one matching name is enough, while every
    // ADOConnectionHas line must be met. An empty list sets no condition and is true. Upper and
    // lower case make no difference: testa matches the type TESTA.
    const TCase cases[] = {
        {{}, true},
        {{u"Username="_s + owner.toLower()}, true},
        {{u"Username=nobody-at-all"_s}, false},
        {{u"Username=nobody-at-all"_s, u"Username="_s + owner}, true},
        {{u"WORKSTATIONLOGIN="_s + login}, true},
        {{u"WORKSTATIONLOGIN=nobody-at-all"_s}, false},
        {{u"ADOConnectionHas=firedacconnection"_s}, true},
        {{u"ADOConnectionHas=firedacconnection"_s, u"ADOConnectionHas=NoSuchPart"_s}, false},
        {{u"LOCTYPE=testa"_s}, true},
        {{u"LOCTYPE=TESTB"_s}, false},
        // The database has no data types.
        {{u"DatType=WAS"_s}, false},
        {{u"Username="_s + owner, u"LOCTYPE=TESTA"_s, u"WORKSTATIONLOGIN="_s + login}, true},
    };
    for (const TCase& c : cases) {
        // A new list for each case, so that no line of an earlier case takes part.
        auto conditions = TW_Borlex::CreateRoot<TWClass_StringList>();
        for (const QString& line : c.Lines)
            conditions->AddString(line);
        EXPECT_EQ(database.INFO_CheckConfigConditions(*conditions), c.Expected)
            << c.Lines.join(u' ').toStdString();
    }
}

TEST_P(Information, DistrictLookUpThroughTheConfiguredSQL)
{
    BORLEX_CLEAN_BACKEND(setup);
    auto fields = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    // Two decimals are needed for a coordinate such as 1.5.
    fields->AddField(u"X"_s, u"N"_s, 2, 12);
    fields->AddField(u"Y"_s, u"N"_s, 2, 12);
    fields->AddField(u"NAME"_s, u"C"_s, 0, 40);
    setup->CreateTableInDB(*fields, u"BORLEX_DISTRICTS"_s);
    setup->ExecuteSQL(u"INSERT INTO BORLEX_DISTRICTS (X, Y, NAME) VALUES (1.5, 2, 'Altstadt')"_s);
    // The two %s receive X and then Y, so the call with 1.5 and 2 selects the Altstadt row.
    TWClass_Databases& databases = Start(IniOf(
        u"One"_s, BackendConnection(),
        u"[SpecialFunctions]\nDELMOGetGemarkung=SELECT NAME FROM BORLEX_DISTRICTS WHERE X = %s AND Y = %s\n"_s));
    TPJO_Database& database = OpenOne(databases);
    // The old text must be overwritten. The result is trimmed before comparing, since a text
    // column can come back padded with blanks.
    QString district = u"left over"_s;
    database.DELMO_GetGemarkung(1.5, 2, district);
    EXPECT_EQ(district.trimmed(), u"Altstadt"_s);
    // No district lies at 9, 9: the call raises error 9137, and it has already emptied the output,
    // so the Altstadt of the call before isn't taken for an answer.
    EXPECT_EQ(ErrorNumberOf([&] { database.DELMO_GetGemarkung(9, 9, district); }), 9137);
    EXPECT_TRUE(district.isEmpty());
}

// The extended project manager of the geotechnical project dialog: on when the dictionary
// "W1GEOZON" is registered and the configuration asks for the dialog.
class ExtendedProjectManager : public RegisteredDatabaseTest
{
protected:
    // Provides the dictionary half of the condition; StartExtended provides the configuration
    // half. The registration has to be loaded before a test starts the application.
    void SetUp() override
    {
        LoadDictionaryRegistration(QFileInfo(QStringLiteral(BORLEX_UNITCONVERSION_FILE)).absolutePath());
        ASSERT_NE(DictionaryRegistration(), nullptr);
        // Added only when the loaded registration lacks it, so the entry never appears twice.
        if (!DictionaryRegistration()->HasRegistrationItem(u"W1GEOZON"_s))
            DictionaryRegistration()->AddRegistrationItem(u"W1GEOZON"_s, u"Geological zones"_s, QString(), 1,
                                                          0, QString());
    }
    // The base class goes first, so the registration is still there while the application is taken
    // down.
    void TearDown() override
    {
        RegisteredDatabaseTest::TearDown();
        FreeDictionaryRegistration();
    }

    TWClass_Databases& StartExtended()
    {
        return Start(IniOf(u"One"_s, BackendConnection(), u"[Database]\nGeotechnicalProjectDialog=true\n"_s));
    }
};

TEST_P(ExtendedProjectManager, ProjectRowsCarryTheExtendedValues)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Databases& databases = StartExtended();
    TWClass_Database& database = *databases.OpenDB(u"One"_s, QString(), QString(), true);
    TPJO_Database& physical = *database.WDODatabase();
    // Stops here if the extended mode is off, because everything after it would then test the
    // plain project manager.
    ASSERT_TRUE(physical.ZERUVEProjectManager());
    physical.PRJMAN_Prepare();
    // Read through the setup connection, so the columns come from the table in the database and
    // not from what the opened database remembers.
    const QStringList columns = TestTableColumns(*setup, u"LOCPRMGR"_s);
    for (const QString& field : {u"PRJ_REPORT"_s, u"PRJ_TITLE"_s, u"PRJ_CLIENT"_s, u"PRJ_GEOPOS"_s,
                                 u"PRJ_CWCLNT"_s, u"PRJ_CWCONT"_s, u"PRJ_CWLTP"_s, u"BORLEXGUID"_s})
        EXPECT_TRUE(columns.contains(field)) << field.toStdString();

    auto params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    QString message;
    // The extended dialog asks for the name with its own text and needs the LTP entry.
    EXPECT_FALSE(physical.PRJMAN_PrepareProjectParams(*params, u"G00001"_s, message, false, u"LTP1"_s,
                                                      QString(), QString(), QString(), QString(), QString(),
                                                      QString(), QString(), u"anna"_s, QString()));
    // The LTP entry was given and the last argument, the project name, was empty, so this is the
    // message for the name.
    EXPECT_EQ(message, LocalizedString(5296));
    EXPECT_FALSE(physical.PRJMAN_PrepareProjectParams(*params, u"G00001"_s, message, false, QString(),
                                                      QString(), QString(), QString(), QString(), QString(),
                                                      QString(), QString(), u"anna"_s, u"Dam"_s));
    // Now the name is given and the LTP entry is empty, which leads to a different message.
    EXPECT_EQ(message, LocalizedString(9339));
    // With both entries present the parameters are accepted. The assertion matters, since
    // PROJECT_Create below needs params to be filled.
    ASSERT_TRUE(physical.PRJMAN_PrepareProjectParams(*params, u"G00001"_s, message, false, u"LTP1"_s,
                                                     u"Contractor"_s, u"Client CW"_s, u"GEO1"_s, u"Client"_s,
                                                     u"Title"_s, u"Report"_s, u"A-1"_s, u"anna"_s, u"Dam"_s));
    // Created through the model database but read back through the physical one, so the values
    // must really have reached LOCPRMGR.
    database.PROJECT_Create(*params);

    // Read back in the order of the extended fields.
    auto list = TW_Borlex::CreateRoot<TWClass_ProjectList>();
    physical.PRJMAN_ReadProjectList(*list, true, true);
    ASSERT_EQ(list->Count(), 1);
    const TWClass_StringList& enhanced = *list->Item(0)->EnhancedProjectParams();
    QStringList values;
    for (qsizetype i = 0; i < enhanced.Count(); ++i)
        values.append(enhanced.GetString(i).trimmed());
    // The reverse of the argument order above: the call passes LTP1 first and Report last, the
    // list begins with Report and ends with LTP1.
    EXPECT_EQ(values, (QStringList{u"Report"_s, u"Title"_s, u"Client"_s, u"GEO1"_s, u"Client CW"_s,
                                   u"Contractor"_s, u"LTP1"_s}));
    EXPECT_EQ(list->Item(0)->PrjName(), u"Dam"_s);
}

TEST_P(ExtendedProjectManager, APlainProjectManagerGetsTheExtendedFields)
{
    BORLEX_CLEAN_BACKEND(setup);
    // Made while the extended dialog was off.
    {
        TWClass_Databases& plain = Start(IniOf(u"One"_s, BackendConnection()));
        TPJO_Database& physical = OpenOne(plain);
        // W1GEOZON is registered by SetUp here too, so the missing configuration line alone keeps
        // the extended mode off.
        ASSERT_FALSE(physical.ZERUVEProjectManager());
        physical.PRJMAN_Prepare();
        EXPECT_FALSE(TestTableColumns(*setup, u"LOCPRMGR"_s).contains(u"PRJ_GEOPOS"_s));
        // The plain run must be over before the same database is started with the other
        // configuration.
        FreeBorlexApplication();
    }
    TWClass_Databases& databases = StartExtended();
    TPJO_Database& physical = OpenOne(databases);
    // LOCPRMGR already exists without the extended fields, as the backend isn't cleaned in
    // between. Preparing it again must therefore add columns to an existing table, not only create
    // a new one.
    physical.PRJMAN_Prepare();
    const QStringList columns = TestTableColumns(*setup, u"LOCPRMGR"_s);
    EXPECT_TRUE(columns.contains(u"PRJ_GEOPOS"_s));
    EXPECT_TRUE(columns.contains(u"PRJ_CWLTP"_s));
}

// Parameterized tests run only for an instantiated fixture, so each of the two fixtures needs its
// own line.
BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(Information);
BORLEX_INSTANTIATE_PROJECT_DATABASE_TESTS(ExtendedProjectManager);

} // namespace DatabaseInformationTest
