// The groundwater isoline command of a database: the month chosen, the reference day loaded,
// grids computed by the gridding host and their files filed in the database's archive.

#include "GriddingSite.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "export/gridding/TW_SurferIsoLine.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace IsolineRunTest {

using namespace GriddingSite;
using namespace Qt::StringLiterals;

// The month preset and the reference day of a month (python3: calendar.monthrange gives 29 days
// for February 2020, 31 for March; half of them 14.5 and 15.5 days after the first at midnight).
TEST(IsolineMonth, TheReferenceDayLiesInTheMiddleOfTheChosenMonth)
{
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    TSurferIsoLineRun run(*database, QString());
    // The preset is the month before the given day: 20 January 2021 gives December 2020, so the
    // year has to step back as well. Without an option file there are no calculations, and the run
    // cannot start.
    run.SetParams2(u"FIL"_s, u"WST"_s, QString(), QString(), QDate(2021, 1, 20));
    EXPECT_EQ(run.Month(), 12);
    EXPECT_EQ(run.Year(), 2020);
    EXPECT_TRUE(run.Calculations().empty());
    EXPECT_FALSE(run.CanRun());

    // Half is half the month's length in days, Spin the same as a whole number, Day the date
    // reached from the first of the month. Spin rounds a half to the even neighbour: 14.5 gives 14
    // and 15.5 gives 16. Day does not use Spin: 15.5 days after 1 March at midnight is still 16
    // March, while 16 whole days would give the 17th. The blank before 2021 shows that the year is
    // trimmed.
    struct TCase
    {
        int32_t Month;
        QString Year;
        double Half;
        int32_t Spin;
        QString Day;
        QString Folder;
    };
    const TCase cases[] = {
        {2, u"2020"_s, 14.5, 14, u"15.02.2020"_s, u"2020-02"_s},
        {3, u"2020"_s, 15.5, 16, u"16.03.2020"_s, u"2020-03"_s},
        {4, u" 2021"_s, 15.0, 15, u"16.04.2021"_s, u"2021-04"_s},
    };
    // All cases share one run, so each has to replace the month before it. The last one leaves
    // April 2021, which the check after the refused year relies on.
    for (const TCase& c : cases) {
        run.SetMonthYear(c.Month, c.Year);
        EXPECT_DOUBLE_EQ(run.HalfLength(), c.Half) << c.Month;
        EXPECT_EQ(run.SpinDays(), c.Spin) << c.Month;
        EXPECT_EQ(run.ReferenceDayText(), c.Day);
        EXPECT_EQ(run.DocFolder(), c.Folder);
    }
    // A year that is no whole number is refused; the month shown stays.
    try {
        run.SetMonthYear(5, u"20x0"_s);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(LocalizedStringFmt(7593, {u"20x0"_s})));
    }
    EXPECT_EQ(run.ReferenceDayText(), u"16.04.2021"_s);
}

// The fixture for runs against a real database, repeated for each backend. A test first calls
// OpenIsolineSite, then writes an option file with OptionFile for the run to read, and compares
// the outcome through FiledDocuments. The point names, coordinates and file names in these methods
// depend on each other.
class IsolineRun : public TGriddingSiteTest
{
protected:
    // The site: six measuring points with levels on 16 March 2020, the archive tables and the
    // document description "AD_THEMA"; the host beside the option file under the name of the
    // script host of dialect 8.
    TWClass_Database& OpenIsolineSite(TPJO_Database& setup)
    {
        TWClass_Database& database = OpenSite(setup);
        TPJO_Database& physical = *database.WDODatabase();
        TObjectDatabaseAccess access(physical, &database);
        const double levels[] = {2.0, 4.0, 6.0, 3.0, 5.0, 7.0};
        // Three columns and two rows of points, all inside the XMin to YMax range of OptionFile.
        // For i = 4 the point is P5 at 3500100 + 400 * 1 = 3500500 and 5600200 + 600 * 1 =
        // 5600800, with level 5.
        for (int i = 0; i < 6; ++i) {
            const QString invid = StorePoint(access, i + 1, u"P"_s + QString::number(i + 1), 3500100 + 400 * (i % 3),
                                             5600200 + 600 * (i / 3));
            // The day is the reference day of March 2020, the month the tests reach by passing 2
            // April 2020.
            StoreSample(physical, invid, u"16.03.2020"_s, QString::number(levels[i]));
        }
        database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        // The description type needs three parts that agree on the name "AD_THEMA": the object
        // type, the table structure with its fields, and the table name entered in the type. One
        // test removes the object type again to see filing refused.
        TWClass_ObjectTypeDefinitions& definitions = *physical.DatabaseOTD();
        definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"AD_THEMA"_s);
        auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
        structure->Description()->SetTab_Desc(u"AD_THEMA"_s);
        structure->Description()->SetTab_Type(33);
        // THEMA and LEGEND are read back from the database after a run, so these names also appear
        // in the SQL of that test.
        TWClass_FieldDefs& fields = *structure->FieldDefs();
        fields.AddField(u"ADC_ID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
        fields.AddField(u"THEMA"_s, u"C"_s, u"Theme"_s, 0, 2, 0, 40);
        fields.AddField(u"INFO"_s, u"C"_s, u"Info"_s, 0, 3, 0, 60);
        fields.AddField(u"LEGEND"_s, u"C"_s, u"Legend"_s, 0, 4, 0, 200);
        definitions.FindObjectType(u"AD_THEMA"_s)->TableNames()->AddString(u"AD_THEMA"_s);

        QDir(FDir.path()).mkpath(u"bin"_s);
        // A link to the built host, so the folder "bin" has to be made first. OptionFile names the
        // same path as the program to start.
        QFile::link(QStringLiteral(BORLEX_GRIDHOST), FDir.filePath(u"bin/Scripter.exe"_s));
        // P1 to P6 are the names stored above. The file is named by MNrFile in the options, and a
        // point stored under another name would have no match here.
        WriteFile(u"points.txt"_s, "GWHEAD\r\nSHORTNAME\r\nP1\r\nP2\r\nP3\r\nP4\r\nP5\r\nP6\r\n");
        WriteFile(u"surface.txt"_s, "");
        // This text is expected later as the legend of the filed grid, so it has to be there
        // before the run.
        WriteFile(u"Iso_Gitter.wtl"_s, "grid legend");
        return database;
    }

    QString OptionFile(const QString& control, const QByteArray& moreThemes = {}) const
    {
        // The lines of moreThemes are placed before "[Label1]" and so still belong to
        // "[MainData]". Each has to end with a line break, or the next section header would be
        // glued to it.
        QByteArray text = "[Data]\r\nField=GWDEPTH\r\nDataPath=" + FDir.filePath(u"out"_s).toUtf8() +
                          "\r\n[Program]\r\nSurfer=" + FDir.filePath(u"bin/Scripter.exe"_s).toUtf8() +
                          "\r\nValueSeparator=;\r\n"
                          "[MainData]\r\nThmName=Levels\r\nActive=1\r\nDatName=BW\r\n"
                          "XMin=3500000\r\nXMax=3501000\r\nYMin=5600000\r\nYMax=5601000\r\nXLines=21\r\nYLines=21\r\n"
                          "MNrFile=" + FDir.filePath(u"points.txt"_s).toUtf8() + "\r\nOfwFile=" +
                          FDir.filePath(u"surface.txt"_s).toUtf8() +
                          "\r\nTheme0=GRD|0| grid|||1\r\nTheme1=DXF|1| contours|||1\r\nMesPoints=DAT|0| points|||1\r\n" +
                          moreThemes +
                          "[Label1]\r\nLabelEdgeDist=3\r\nLabelLabelDist=4\r\nLabelFontSize=5\r\n";
        // A control grid adds a section of its own, and with it a second calculation behind
        // "Levels". An empty text leaves the section out, and the run has one calculation.
        if (!control.isEmpty())
            text += "[Control]\r\nThmName=Control\r\nActive=1\r\nControlGrid=" + control.toUtf8() +
                    "\r\nTheme0=GRD|0| difference|||1\r\n";
        // The name is the same for every call, so a later call replaces the options of an earlier
        // one. The file is closed when the method returns, and so is completely written before the
        // caller hands the path on.
        const QString path = FDir.filePath(u"gwmonitoring.ini"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }

    // Name, type and folder path of the documents filed for the database.
    QStringList FiledDocuments(TWClass_Database& database)
    {
        auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        // The three keys select the documents that belong to the database itself and have to be
        // set before reading. The folder structure is fetched in a second step, since the
        // documents alone do not tell their folder.
        documents->LinkType = AdcTet_Database;
        documents->PRJID = QString::fromUtf16(ADCDatabasePrjID);
        documents->INVID = QString::fromUtf16(ADCDatabaseOwnerID);
        database.DOCUMENTS_ReadDocumentsOfObject(*documents);
        database.DOCUMENTS_HandleStructure(tecmd_select, *documents);
        QStringList lines;
        TWClass_DocumentItems& items = *documents->DocumentItems();
        for (qsizetype i = 0; i < items.Count(); ++i) {
            TWClass_DocumentItem* item = items.Item(i);
            const TWClass_DocumentStructureNode* node = documents->DocumentStructure()->FindDocument(item->ADC_ID());
            QStringList path;
            const TWClass_DocumentStructureNode* root = documents->DocumentStructure()->RootNode();
            // Climbs from the document to the top and puts each folder in front, so the outermost
            // comes first, as in "a/2020-03". Parents that are not folder nodes are passed over,
            // and the root is left out. A document without a node gets an empty path and still
            // appears in the list.
            for (const TW_Borlex* up = node ? node->ParentBorlex() : nullptr; up; up = up->ParentBorlex())
                if (const auto* folder = dynamic_cast<const TWClass_DocumentStructureNode*>(up))
                    if (folder != root && folder->IsFolder())
                        path.prepend(folder->NodeName());
            lines.append(item->ADC_NAME() + u" | "_s + item->ADC_TYPE().toLower() + u" | "_s + path.join(u'/'));
        }
        // Sorted so that the comparison does not depend on the order in which a backend returns
        // the rows.
        lines.sort();
        return lines;
    }
};

TEST_P(IsolineRun, TheMonthsGridIsComputedConvertedAndFiledUnderItsFolder)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenIsolineSite(*setup);
    TSurferIsoLineRun run(database, FDir.path());
    QStringList errors;
    // Set before SetParams2, so that errors in the option file are caught in the list and checked
    // right after it.
    run.OnError = [&errors](const QString& text) { errors.append(text); };
    // 2 April 2020 gives March 2020, whose reference day is the day the levels were stored for.
    run.SetParams2(u"FIL"_s, u"GWS"_s, QString(), OptionFile(QString()), QDate(2020, 4, 2));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(run.Calculations().size(), 1u);
    EXPECT_EQ(run.Calculations()[0].Name, u"Levels"_s);
    EXPECT_TRUE(run.Calculations()[0].Active);
    EXPECT_EQ(run.LabelEdits[0].EdgeDist, 3);
    EXPECT_EQ(run.LabelEdits[0].FontSize, 5);
    EXPECT_EQ(run.ReferenceDayText(), u"16.03.2020"_s);
    EXPECT_EQ(run.GridTitle(), u"Levels (März 2020)"_s);
    EXPECT_TRUE(run.CanRun());

    // The preset kriging: the host refuses it, nothing is filed, the protocol says why.
    ASSERT_TRUE(run.MainAction());
    // MainAction has answered true although the host refused the grid. Its result alone does not
    // show success; FiledCount and the protocol do.
    EXPECT_EQ(run.MonthName(), u"202003"_s);
    EXPECT_EQ(run.FiledCount(), 0);
    EXPECT_FALSE(run.Protocol().filter(LocalizedStringFmt(11406, {u"3"_s})).isEmpty()) << run.Protocol().join(u'\n').toStdString();
    EXPECT_FALSE(run.Protocol().filter(LocalizedStringFmt(11407, {run.GridTitle()})).isEmpty());
    EXPECT_TRUE(FiledDocuments(database).isEmpty());

    // Inverse distance: grid, contours and data positions in the month's folder.
    run.Algorithm = 0;
    ASSERT_TRUE(run.MainAction());
    // DatName "BW" and the month name "202003" together form "BW202003", used both for the folder
    // below DataPath and for the files in it.
    const QString folder = FDir.filePath(u"out/BW202003/"_s);
    EXPECT_EQ(run.GridDir(), folder);
    for (const QString& name : {u"BW202003.csv"_s, u"BW202003.bas"_s, u"BW202003.grd"_s, u"BW202003_ai.grd"_s,
                                u"BW202003.dxf"_s, u"BW202003.shp"_s, u"BW202003dat.shp"_s})
        EXPECT_TRUE(QFileInfo(folder + name).isFile()) << name.toStdString();
    // GDAL's own tools read the files, so a mistake shared by the program's writer and reader
    // would still show. The size 21, 21 comes from XLines and YLines, and the six features further
    // down are the six stored points.
    const TOutsideToolRun grid = RunOutsideTool(u"gdalinfo"_s, {folder + u"BW202003_ai.grd"_s});
    ASSERT_TRUE(OutsideToolSucceeded(grid));
    EXPECT_TRUE(grid.Output.contains(u"Size is 21, 21"_s)) << grid.Output.toStdString();
    const TOutsideToolRun lines = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-so"_s, folder + u"BW202003.shp"_s});
    ASSERT_TRUE(OutsideToolSucceeded(lines));
    EXPECT_TRUE(lines.Output.contains(u"Line String"_s)) << lines.Output.toStdString();
    const TOutsideToolRun points = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-so"_s, folder + u"BW202003dat.shp"_s});
    ASSERT_TRUE(OutsideToolSucceeded(points));
    EXPECT_TRUE(points.Output.contains(u"Feature Count: 6"_s)) << points.Output.toStdString();

    // One document for each of the three themes in the option file. The contours are set up as DXF
    // and the points as DAT, but both are filed as shape files.
    EXPECT_EQ(run.FiledCount(), 3);
    const QString isolines = LocalizedString(5061) + u"/2020-03"_s;
    EXPECT_EQ(FiledDocuments(database), (QStringList{
                                            u"Levels (März 2020) contours | shp | "_s + isolines,
                                            u"Levels (März 2020) grid | grd | "_s + isolines,
                                            u"Levels (März 2020) points | shp | "_s + isolines,
                                        }));

    // Only SQLite keeps its data in a file in the test folder that the sqlite3 tool can open. The
    // join on ADC_ID shows that the description row belongs to the filed document.
    if (GetParam() == TTestBackend::SQLite) {
        // The description rows as the database holds them: the theme, the isoline line and the
        // legend of the grid's alias.
        TPJO_Database& physical = *database.WDODatabase();
        const TOutsideToolRun rows = RunOutsideTool(
            u"sqlite3"_s, {FDir.filePath(u"test.db"_s),
                           u"SELECT d.ADC_NAME, t.THEMA, t.LEGEND FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                               u" d JOIN "_s + physical.WDO_GetPrefixTabName(u"ADC_AD_THEMA"_s) +
                               u" t ON t.ADC_ID = d.ADC_ID ORDER BY d.ADC_NAME"_s});
        ASSERT_TRUE(OutsideToolSucceeded(rows));
        EXPECT_TRUE(rows.Output.contains(u"Levels (März 2020) grid|"_s + LocalizedString(7310) + u"|grid legend"_s))
            << rows.Output.toStdString();
    }

    // A second run of the month asks first; No stops and files nothing more.
    QStringList asked;
    // Returning false stands for No. The run must then end with false, ask exactly once, and leave
    // the three documents as they were.
    run.OnAskOverwrite = [&asked](const QString& text) {
        asked.append(text);
        return false;
    };
    EXPECT_FALSE(run.MainAction());
    EXPECT_EQ(asked, QStringList{LocalizedStringFmt(7590, {run.GridTitle()})});
    EXPECT_EQ(FiledDocuments(database).size(), 3);
}

TEST_P(IsolineRun, AControlAloneComputesNothingAndAMissingDescriptionTypeIsRefused)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenIsolineSite(*setup);
    WriteFile(u"control.grd"_s, "DSAA\r\n");
    {
        // The node's set-up reads "gwmonitoring.ini" of the configuration folder.
        OptionFile(FDir.filePath(u"control"_s));
        // AcceptDatabaseNode gets only the day, so the options come from the folder handed to the
        // run. That is why the file is written before this line, and its returned path is not
        // needed.
        TSurferIsoLineRun run(database, FDir.path());
        run.AcceptDatabaseNode(QDate(2020, 4, 2));
        ASSERT_EQ(run.Calculations().size(), 2u);
        // The calculations keep the order of the sections, so index 0 is "Levels" and the control
        // stays active by itself. The run still answers true, but no script is written and nothing
        // is filed.
        run.Calculations()[0].Active = false;
        run.Algorithm = 0;
        ASSERT_TRUE(run.MainAction());
        EXPECT_EQ(run.FiledCount(), 0);
        EXPECT_FALSE(QFileInfo::exists(FDir.filePath(u"out/GS202003.bas"_s)));
        EXPECT_TRUE(FiledDocuments(database).isEmpty());
    }
    // Without the document description the grid is computed, but filing is refused with 2849.
    database.WDODatabase()->DatabaseOTD()->ObjectTypes()->FreeCollectionItem(
        database.WDODatabase()->DatabaseOTD()->FindObjectType(u"AD_THEMA"_s));
    // A fresh run, and the option file is written again without the control section, so "Levels"
    // is the one calculation.
    TSurferIsoLineRun run(database, FDir.path());
    run.SetParams2(u"FIL"_s, u"GWS"_s, QString(), OptionFile(QString()), QDate(2020, 4, 2));
    run.Algorithm = 0;
    try {
        run.MainAction();
        // Not FAIL, which would leave the test at once; the check for the grid file below is still
        // to run.
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        // Just the first 30 characters of the text are compared; what follows them may differ.
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(LocalizedString(2849).left(30)));
    }
    // The grid is there although filing was refused, so the refusal comes after the computing and
    // does not remove its files.
    EXPECT_TRUE(QFileInfo(FDir.filePath(u"out/BW202003/BW202003_ai.grd"_s)).isFile());
}

TEST_P(IsolineRun, TheShapeContoursAreNamedInTheUsersLanguage)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenIsolineSite(*setup);
    TSurferIsoLineRun run(database, FDir.path());
    QStringList errors;
    run.OnError = [&errors](const QString& text) { errors.append(text); };
    // Theme2 is added as a shape theme besides the two themes and the points that OptionFile
    // writes itself.
    run.SetParams2(u"FIL"_s, u"GWS"_s, QString(), OptionFile(QString(), "Theme2=SHL|1| shape|||1\r\n"),
                   QDate(2020, 4, 2));
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Both languages are checked by name, since LocalizedStringFmt further down gives just the one
    // in use. The %s takes the document's title.
    EXPECT_EQ(ResourceStringInLanguage(11414, gstr_german), u"%s Linien"_s);
    EXPECT_EQ(ResourceStringInLanguage(11414, gstr_english), u"%s lines"_s);
    EXPECT_EQ(ResourceStringInLanguage(11415, gstr_german), u"%s Beschriftung"_s);
    EXPECT_EQ(ResourceStringInLanguage(11415, gstr_english), u"%s labels"_s);

    // The entry is filled by hand and MainAction is not called, so the documents are named without
    // a grid being computed. DatPath ends with a slash because the file name is appended to it.
    TSUO_GrdEntry entry;
    entry.GrdName = u"Levels (März 2020)"_s;
    entry.DatPath = FDir.filePath(u"out/BW202003/"_s);
    entry.DatName = u"BW202003"_s;
    QStringList shapes;
    // The one shape theme gives two files, lines and labels. The longer endings keep out the
    // ordinary contours: "BW202003.shp" does not end in "shp.shp", but "BW202003shp.shp" does.
    for (const TSurferThemeDocument& document : run.ThemeDocuments(entry))
        if (document.File.endsWith(u"shp.shp"_s) || document.File.endsWith(u"shpPoly.shp"_s))
            shapes.append(QFileInfo(document.File).fileName() + u" | "_s + document.Name + u" | "_s + document.Alias);
    // This list is not sorted, so the lines have to come before the labels. Each has its own
    // alias, and the title "Levels (März 2020) shape" is set into the text of the language in use.
    EXPECT_EQ(shapes, (QStringList{
                          u"BW202003shp.shp | "_s + LocalizedStringFmt(11414, {u"Levels (März 2020) shape"_s}) +
                              u" | Iso_Linien_1"_s,
                          u"BW202003shpPoly.shp | "_s + LocalizedStringFmt(11415, {u"Levels (März 2020) shape"_s}) +
                              u" | Iso_Schrift_1"_s,
                      }));
}

// Tests written with TEST_P run only once they are instantiated with parameters; without this line
// the three IsolineRun tests would not be carried out.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(IsolineRun);

} // namespace IsolineRunTest
