// The groundwater isoline command of a database node, started from the click in the main window
// with the network's special function: the month preset, the frame of the option file shown and
// not edited, and Proceed offered only with the gridding program.

#include "ObjectTestSupport.h"
#include "TBorlexWindowDriver.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentsOfObject.h"
#include "foundation/model/TW_StringList.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOMDB_Database.h"

#include "export/gridding/TW_SurferIsoLine.h"
#include "export/ui/gridding/TSurferIso_Morlen.h"
#include "foundation/config/TExtIniFile.h"
#include "foundation/resources/LocalizedString.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace IsolineWindowTest {

// The option file of the configuration: one main data group over a frame, the program given.
void WriteOptionFile(const QString& configFolder, const QString& program, const QString& dataPath)
{
    // configFolder must end with a slash, because the file name is appended directly. Both calls
    // from one test hit the same path: mkpath accepts an existing folder, and WriteOnly truncates,
    // so the second call replaces the first option file completely.
    QDir().mkpath(configFolder);
    QFile file(configFolder + u"gwmonitoring.ini"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The numbers are chosen to be told apart in the window: 21 columns against 31 rows, label
    // values 3, 4 and 5, a fraction in XMax and a negative YMin. A mixed-up key would therefore
    // show as a wrong value.
    file.write("[Data]\r\nField=GWDEPTH\r\nDataPath=" + dataPath.toUtf8() +
               "\r\n[Program]\r\nSurfer=" + program.toUtf8() +
               "\r\n[MainData]\r\nThmName=Levels\r\nActive=1\r\nDatName=BW\r\n"
               "XMin=3500000\r\nXMax=3501000.5\r\nYMin=-5600000\r\nYMax=5601000\r\nXLines=21\r\nYLines=31\r\n"
               "[Label1]\r\nLabelEdgeDist=3\r\nLabelLabelDist=4\r\nLabelFontSize=5\r\n");
}

// Fixes the day the window takes as today for as long as the object lives. The destructor also
// runs when a fatal assertion returns early, so the fixed day does not reach a later test.
struct TTodayScope
{
    explicit TTodayScope(const QDate& today) { TSurferIso_Morlen::SetToday(today); }
    ~TTodayScope() { TSurferIso_Morlen::SetToday(QDate()); }
};

// The command is run twice in one program session, first with a program path that does not exist,
// then with the gridding host linked in. The checks on the window sit in handlers that are
// registered before the click which opens it.
TEST(IsolineWindow, TheMonthIsPresetTheFrameIsShownAndProceedNeedsTheProgram)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The first start is there only so that the setting can be written between two sessions. The
    // block below also ends the lifetime of ini before the program starts again and reads the
    // file.
    driver.Stop();
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkPlenk"_s, u"1"_s);
    }
    // Nothing creates the folder "nowhere", so the path cannot exist. The same string is expected
    // in the error message after the window has closed.
    const QString program = driver.Folder() + u"nowhere/Scripter.exe"_s;
    WriteOptionFile(driver.ProgramDataFolder() + u"CONFIG/"_s, program, driver.Folder() + u"grids"_s);
    // Must be set before the window opens, as the preset is derived from it. It stays in force to
    // the end of the test, so the second window starts from the same day.
    const TTodayScope today(QDate(2020, 4, 2));
    driver.Start();

    const QStringList database{u"Databases"_s, u"Borlex"_s};
    driver.ExpandNode(database);
    ASSERT_TRUE(driver.SelectNode(database));
    const auto list = driver.CommandList();
    const auto entry =
        std::find_if(list.begin(), list.end(), [](const TBorlexWindowDriver::TCommandEntry& e) {
            return e.Caption == LocalizedString(3757);
        });
    ASSERT_NE(entry, list.end());
    EXPECT_TRUE(entry->Enabled);
    EXPECT_NE(entry->Hint, LocalizedString(10250));

    QString error;
    driver.OnMessageBox([&error](const QString& text) { error = text; });
    bool seen = false;
    driver.OnWindow<TSurferIso_Morlen>([&](TSurferIso_Morlen& window) {
        // Set first, because a fatal assertion inside the handler leaves only the handler; the
        // flag still tells the outer test that the window appeared.
        seen = true;
        EXPECT_EQ(window.windowTitle(), LocalizedString(7273));
        EXPECT_EQ(dynamic_cast<QTabWidget*>(TBorlexWindowDriver::Child(window, u"PgCIsoline"_s))->tabText(0),
                  u"Grundwasserstände"_s);
        // The month before the day the command starts on: March 2020, its middle the reference day.
        auto* month = dynamic_cast<QComboBox*>(TBorlexWindowDriver::Child(window, u"P4_CmBMonth"_s));
        EXPECT_EQ(month->currentText(), u"März"_s);
        EXPECT_EQ(ComboBoxItems(*month).size(), 12);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"P4_EdtYear"_s))->text(),
                  u"2020"_s);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"MEdDatum"_s))->text(),
                  u"16.03.2020"_s);
        // This is half the length of the month, not the day of the reference date: 31 / 2 = 15.5
        // is shown as 16. In March the two happen to agree; the February check below separates
        // them, with 14 here against the 15th as the date.
        EXPECT_EQ(dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"SpinEdit1"_s))->value(), 16);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"EdtGrdName"_s))->text(),
                  u"Levels (März 2020)"_s);
        // The frame, columns and rows as the option file sets them, none of them editable.
        for (const QString& name : {u"PEdXMin"_s, u"PEdXMax"_s, u"PEdYMin"_s, u"PEdYMax"_s})
            EXPECT_TRUE(
                dynamic_cast<QAbstractSpinBox*>(TBorlexWindowDriver::Child(window, name))->isReadOnly())
                << name.toStdString();
        // The expected text is formatted through the default locale instead of being written out,
        // since decimal and group separators depend on it. One decimal keeps the .5 of 3501000.5
        // visible.
        EXPECT_EQ(dynamic_cast<QAbstractSpinBox*>(TBorlexWindowDriver::Child(window, u"PEdXMax"_s))->text(),
                  QLocale().toString(3501000.5, 'f', 1));
        EXPECT_EQ(dynamic_cast<QAbstractSpinBox*>(TBorlexWindowDriver::Child(window, u"PEdYMin"_s))->text(),
                  QLocale().toString(-5600000.0, 'f', 1));
        for (const QString& name : {u"EdtCols"_s, u"EdtRows"_s, u"EdtGrdName"_s, u"MEdDatum"_s})
            EXPECT_TRUE(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, name))->isReadOnly())
                << name.toStdString();
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"EdtCols"_s))->text(),
                  u"21"_s);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"EdtRows"_s))->text(),
                  u"31"_s);
        // The trailing 1 in the control name goes with the section [Label1] of the option file,
        // whose LabelEdgeDist is 3.
        EXPECT_EQ(
            dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"Spn_LabelEdgeDist1"_s))->value(), 3);
        EXPECT_EQ(
            dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"Spn_LabelFontSize1"_s))->value(), 5);
        auto* calculations =
            dynamic_cast<QListWidget*>(TBorlexWindowDriver::Child(window, u"LVw_Calculations"_s));
        ASSERT_EQ(calculations->count(), 1);
        // ThmName is "Levels"; the list shows it with a leading blank, which the exact comparison
        // includes.
        EXPECT_EQ(calculations->item(0)->text(), u" Levels"_s);
        EXPECT_EQ(calculations->item(0)->checkState(), Qt::Checked);
        // February of a leap year: 29 days, the half of 14.5 shown as 14.
        driver.Choose(month, u"Februar"_s);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"MEdDatum"_s))->text(),
                  u"15.02.2020"_s);
        EXPECT_EQ(dynamic_cast<QSpinBox*>(TBorlexWindowDriver::Child(window, u"SpinEdit1"_s))->value(), 14);
        // Without the program Proceed is not offered.
        EXPECT_FALSE(TBorlexWindowDriver::Child(window, u"BtnOK"_s)->isEnabled());
        // Only the presence of an explanation is checked, not its wording.
        EXPECT_FALSE(TBorlexWindowDriver::Child(window, u"BtnOK"_s)->toolTip().isEmpty());
        driver.Click(window, u"BtnCancel"_s);
    });
    driver.ClickCommand(LocalizedString(3757));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    // The box breaks the long line; the text is the same.
    EXPECT_EQ(error.simplified(), LocalizedStringFmt(7402, {program}));

    // With the gridding host under the script host's name Proceed is offered, and no error shows.
    QDir().mkpath(driver.Folder() + u"bin"_s);
    // A link leaves the built host where it is while the option file can name it Scripter.exe.
    const QString host = driver.Folder() + u"bin/Scripter.exe"_s;
    ASSERT_TRUE(QFile::link(QStringLiteral(BORLEX_GRIDHOST), host));
    // The program is not restarted here, so the second window can offer Proceed only if the option
    // file is read again when the command runs.
    WriteOptionFile(driver.ProgramDataFolder() + u"CONFIG/"_s, host, driver.Folder() + u"grids"_s);
    bool offered = false;
    driver.OnWindow<TSurferIso_Morlen>([&](TSurferIso_Morlen& window) {
        offered = TBorlexWindowDriver::Child(window, u"BtnOK"_s)->isEnabled();
        // A year that is no number is refused with its message; the reference day stays.
        QStringList lines;
        driver.OnErrorDialog([&lines](const QStringList& shown) { lines = shown; });
        driver.Type(window, u"P4_EdtYear"_s, u"20x0"_s);
        // Leaving the field is what submits the typed year, so the error dialog's handler has to
        // be registered before this key.
        QTest::keyClick(TBorlexWindowDriver::Child(window, u"P4_EdtYear"_s), Qt::Key_Tab);
        driver.Settle();
        // filter() keeps the lines that contain the message, so the dialog may show other lines
        // around it.
        EXPECT_FALSE(lines.filter(LocalizedStringFmt(7593, {u"20x0"_s})).isEmpty())
            << lines.join(u'\n').toStdString();
        // The window is a new one and starts from March again, not from the February chosen in the
        // first window.
        EXPECT_EQ(dynamic_cast<QLineEdit*>(TBorlexWindowDriver::Child(window, u"MEdDatum"_s))->text(),
                  u"16.03.2020"_s);
        driver.Click(window, u"BtnCancel"_s);
    });
    driver.ClickCommand(LocalizedString(3757));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(offered);
}

// The site in the program's database: measuring points with a groundwater level of 16 March 2020
// in the levels data type "WST" the command reads, the archive with the theme description.
void BuildSite(TWClass_Database& database, const QString& projectID)
{
    // The steps build on each other: system tables, object type, its location tables, measurement
    // data, and only then the rows. An assertion that fails in here returns from this function
    // alone, so the caller asks HasFatalFailure() before going on.
    TPJO_Database& physical = *database.WDODatabase();
    physical.TABLES_CheckSystemTables(true);
    const QString type = u"GWPOINT"_s;
    auto source = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
    source->ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(type);
    // The table name GWHEAD and the column SHORTNAME are repeated in the points file of the test,
    // which selects the points by them.
    TWClass_TableStructure* head =
        AddObjectTestTable(*source, type, u"GWHEAD"_s, 1, u"LOCHEAD"_s, u"BOH"_s, {u"SHORTNAME"_s});
    head->FieldDefs()->AddDoubleFieldDef(u"XCOORD"_s, u"X"_s);
    head->FieldDefs()->AddDoubleFieldDef(u"YCOORD"_s, u"Y"_s);
    physical.LOCTYPE_AddToDatabase(type, *source);
    // The open database reads its object types anew, as after a restart.
    physical.LOCTYPE_LoadSystemDataBorlexDB();
    physical.TABLES_CheckObjectTypeLOCTables(type);
    physical.MEASUREMENTS_LoadSystemData();
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->LoadBorlexClassFromFile(u":/syslib/INVDEF.SYS"_s, true);
    // Takes the groundwater data type of the system library as a template, which brings its fields
    // along, among them the GWDEPTH used below. It is renamed before it is added, so the database
    // knows it as "WST".
    TWClass_MeasurementDataType* levels = system->DATATYPE_ROOT_FindDataType(u"GWS"_s);
    ASSERT_NE(levels, nullptr);
    levels->SetDescriptor(u"WST"_s);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*levels, {}, nullptr, {u"BOH"_s}));
    // Looked up again in the database's own description, because levels belongs to the temporary
    // system root.
    const TWClass_MeasurementDataType* wst =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WST"_s);
    ASSERT_NE(wst, nullptr);
    TObjectDatabaseAccess access(physical, &database);
    const double depths[] = {2.0, 4.0, 6.0, 3.0, 5.0, 7.0};
    // Lays the points out in two rows of three: i % 3 picks the column and i / 3 the row. For i =
    // 4 that is P5 at X 3500100 + 400 = 3500500 and Y 5600200 + 600 = 5600800, with depth 5.0. All
    // six lie inside the frame 3500000 to 3501000 by 5600000 to 5601000 that the run uses.
    for (int i = 0; i < 6; ++i) {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        object->RUNTIME_InitialisationNewInProject(u"Life"_s, projectID, i + 1,
                                                   *access.Database().DatabaseOTD(), type);
        object->GENDATA_SetFieldContent(u"SHORTNAME"_s, u"P"_s + QString::number(i + 1), true);
        object->GENDATA_SetFieldContent(u"XCOORD"_s, QString::number(3500100 + 400 * (i % 3)), true);
        object->GENDATA_SetFieldContent(u"YCOORD"_s, QString::number(5600200 + 600 * (i / 3)), true);
        object->TABLES_SetAllUpdStatus();
        // The point is entered in the location register first, then its data is saved.
        access.OBJECT_LOCREGCmd(tecmd_insert, *object);
        access.OBJECT_SaveData(*object, {});
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        // The field definitions have to be in the table before AppendRecord(), so that the record
        // has a column for each value set below.
        wst->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(),
                                                    dtfltp_CompleteTable);
        TWClass_Record& record = *table->AppendRecord();
        int32_t index = -1;
        // The position of GWDEPTH depends on the data type and is found by name, whereas the three
        // fields after it have fixed numbers. GWDEPTH is also the Field named in the option file.
        wst->FIELDDEFS_DATTYPE_FindFieldDef(u"GWDEPTH"_s, index);
        record.SetValue(MesFld_INVID, object->INVID_GetLocationINVID());
        record.SetValue(MesFld_SMPNAME, u"S 16.03.2020"_s);
        // The date has to fall in the month the run computes; it is the reference day preset for
        // March 2020.
        record.SetValue(MesFld_SMPDATE, u"16.03.2020"_s);
        record.SetValue(index, QString::number(depths[i]));
        physical.MEASUREMENTS_RecordAction(*wst, record, {}, tecmd_insert);
    }
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    TWClass_ObjectTypeDefinitions& definitions = *physical.DatabaseOTD();
    // Object type and table structure share one name. The structure is found through the object
    // type's TableNames, so the text in the last line of this function must match the Tab_Desc set
    // here.
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"AD_THEMA"_s);
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"AD_THEMA"_s);
    structure->Description()->SetTab_Type(33);
    TWClass_FieldDefs& fields = *structure->FieldDefs();
    fields.AddField(u"ADC_ID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
    fields.AddField(u"THEMA"_s, u"C"_s, u"Theme"_s, 0, 2, 0, 40);
    fields.AddField(u"INFO"_s, u"C"_s, u"Info"_s, 0, 3, 0, 60);
    fields.AddField(u"LEGEND"_s, u"C"_s, u"Legend"_s, 0, 4, 0, 200);
    definitions.FindObjectType(u"AD_THEMA"_s)->TableNames()->AddString(u"AD_THEMA"_s);
}

// The names of the documents filed for the database.
QStringList FiledDocuments(TWClass_Database& database)
{
    // Link type, project and owner form the search key and must be set before the read. Documents
    // of the database itself belong to no project or point, hence the two fixed identifiers.
    auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    documents->LinkType = AdcTet_Database;
    documents->PRJID = QString::fromUtf16(ADCDatabasePrjID);
    documents->INVID = QString::fromUtf16(ADCDatabaseOwnerID);
    database.DOCUMENTS_ReadDocumentsOfObject(*documents);
    QStringList names;
    for (qsizetype i = 0; i < documents->DocumentItems()->Count(); ++i)
        names.append(documents->DocumentItems()->Item(i)->ADC_NAME());
    // Sorting makes the result independent of the order in which the documents were read, so
    // callers must compare with a sorted list.
    names.sort();
    return names;
}

// March 2020 computed from the click on Proceed: the grids of the month's folder, their documents
// filed in the database's archive.
TEST(IsolineWindow, AMarchRunFromProceedFilesTheMonthsDocuments)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Stop();
    {
        TExtIniFile ini(driver.ProgramDataFolder() + u"BORLEX.INI"_s);
        ini.WriteString(u"SpecialFunctions"_s, u"NetworkPlenk"_s, u"1"_s);
    }
    QDir().mkpath(driver.Folder() + u"bin"_s);
    const QString host = driver.Folder() + u"bin/Scripter.exe"_s;
    ASSERT_TRUE(QFile::link(QStringLiteral(BORLEX_GRIDHOST), host));
    // Returns the full path for use in the option file. The local QFile is closed on return, so
    // the content is on disk by then. EXPECT_TRUE is used because the fatal form does not compile
    // in a function that returns a value.
    const auto write = [&driver](const QString& name, const QByteArray& bytes) -> QString {
        QFile file(driver.Folder() + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return driver.Folder() + name;
    };
    // The first two lines name table and column, the others the values to pick, which must equal
    // the SHORTNAMEs P1 to P6 that BuildSite() gives its points.
    const QString points =
        write(u"points.txt"_s, "GWHEAD\r\nSHORTNAME\r\nP1\r\nP2\r\nP3\r\nP4\r\nP5\r\nP6\r\n");
    const QString surface = write(u"surface.txt"_s, "");
    const QString config = driver.ProgramDataFolder() + u"CONFIG/"_s;
    QDir().mkpath(config);
    QFile option(config + u"gwmonitoring.ini"_s);
    ASSERT_TRUE(option.open(QIODevice::WriteOnly));
    // Unlike in the first test the frame has to enclose real points, so YMin is positive here. The
    // texts " grid", " contours" and " points" in the last entries come back as the endings of the
    // filed document names.
    option.write(
        "[Data]\r\nField=GWDEPTH\r\nDataPath=" + (driver.Folder() + u"out"_s).toUtf8() +
        "\r\n[Program]\r\nSurfer=" + host.toUtf8() +
        "\r\nValueSeparator=;\r\n[MainData]\r\nThmName=Levels\r\nActive=1\r\nDatName=BW\r\n"
        "XMin=3500000\r\nXMax=3501000\r\nYMin=5600000\r\nYMax=5601000\r\nXLines=21\r\nYLines=21\r\n"
        "MNrFile=" +
        points.toUtf8() + "\r\nOfwFile=" + surface.toUtf8() +
        "\r\nTheme0=GRD|0| grid|||1\r\nTheme1=DXF|1| contours|||1\r\nMesPoints=DAT|0| points|||1\r\n");
    // option lives until the end of the test, so without this call its buffered text might not be
    // on disk when the command reads the file.
    option.close();
    const TTodayScope today(QDate(2020, 4, 2));
    driver.Start();

    const QStringList path{u"Databases"_s, u"Borlex"_s};
    driver.ExpandNode(path);
    auto* node = dynamic_cast<TWOMDB_Database*>(TBorlexTreeView::NodeData(driver.Node(path)));
    ASSERT_TRUE(node && node->GetDatabase());
    driver.ExpandNode(path + QStringList{u"New project"_s});
    const QString projectID = u"P00001"_s;
    BuildSite(*node->GetDatabase(), projectID);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(driver.SelectNode(path));

    QStringList protocol;
    driver.OnWindow<TSurferIso_Morlen>([&](TSurferIso_Morlen& window) {
        ASSERT_TRUE(TBorlexWindowDriver::Child(window, u"BtnOK"_s)->isEnabled());
        // The host grids by inverse distance; the hidden method list says which.
        dynamic_cast<QComboBox*>(TBorlexWindowDriver::Child(window, u"Methoden"_s))->setCurrentIndex(0);
        // The protocol window appears as a result of Proceed, so its handler is registered from
        // within this one, ahead of the click. It is recognised by its title.
        driver.OnWindow(
            u"protocol"_s, [](QWidget& shown) { return shown.windowTitle() == u"Protokoll"_s; },
            [&](QWidget& shown) {
                protocol.append(shown.windowTitle());
                driver.Dismiss(shown);
            });
        driver.Click(window, u"BtnOK"_s);
    });
    driver.ClickCommand(LocalizedString(3757));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    // One title is appended for each protocol window handled, so the comparison also proves that
    // there was exactly one.
    EXPECT_EQ(protocol, QStringList{u"Protokoll"_s});
    // The folder is made up of DataPath, then DatName with year and month: BW and March 2020 give
    // BW202003, which the file names repeat.
    const QString folder = driver.Folder() + u"out/BW202003/"_s;
    for (const QString& name :
         {u"BW202003.grd"_s, u"BW202003_ai.grd"_s, u"BW202003.shp"_s, u"BW202003dat.shp"_s})
        EXPECT_TRUE(QFileInfo(folder + name).isFile()) << name.toStdString();
    // The whole list is compared, so a missing document fails as well as an extra one. "Levels
    // (März 2020)" is the grid name the window presets for this month.
    EXPECT_EQ(FiledDocuments(*node->GetDatabase()),
              (QStringList{u"Levels (März 2020) contours"_s, u"Levels (März 2020) grid"_s,
                           u"Levels (März 2020) points"_s}));
}

} // namespace IsolineWindowTest
