// The shapefile and GeoJSON export of a query's objects on every backend, read back by ogrinfo.
#include "../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "TW_FakeGISSaveFileDialog.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "export/formats/TW_PublicationMethodExportSHP.h"
#include "export/publications/TW_PublicationMethods.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "gis/formats/TW_GisFormatHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace SHPExportTest {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// The point of each feature ogrinfo lists, by its short name (the backends return the rows in
// orders of their own).
std::map<QString, std::pair<double, double>> Points(const QString& ogrinfoOutput)
{
    // Keyed by short name, so two features of one name would fall into one entry and the size
    // checks of the tests would come out too low.
    std::map<QString, std::pair<double, double>> points;
    // The fields of a feature are printed before its geometry, so the lazy span takes the first
    // POINT after the name. It is written as "any character" because a plain dot would stop at the
    // line end. From "POINT (3501000.5 5801000.25)" groups 2 and 3 take 3501000.5 and 5801000.25;
    // signs and exponents are accepted too.
    static const QRegularExpression feature(
        u"SHORTNAME \\(String\\) = (\\S+)[\\s\\S]*?POINT \\(([-0-9.e+]+) ([-0-9.e+]+)\\)"_s);
    for (auto it = feature.globalMatch(ogrinfoOutput); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        points[match.captured(1)] = {match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return points;
}

// Points needs every feature written out, which -al brings; -ro opens the file for reading, so the
// check cannot change what the export wrote.
TOutsideToolRun OgrInfoAll(const QString& file)
{
    return RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, file});
}

// Where an object is stored: x, y (empty: no coordinates) and the system.
struct TPlace
{
    // The values are text because Method pastes them into an SQL statement, so each must be a
    // valid number with a decimal point. Plain pointers instead of QString also let an array of
    // places be constexpr.
    const char16_t* X;
    const char16_t* Y;
    const char16_t* EPSG;
};

// Fixture of the point tests and base of the line tests. GoogleTest makes a new object for each
// test, so the folder, the fake dialog, the node, the query and the method list start empty every
// time.
class SHPExport : public TObjectLifeCycleTest
{
protected:
    void SetUp() override
    {
        TObjectLifeCycleTest::SetUp();
        // Install hands back the dialog that was in use; it is kept so that TearDown can put it
        // back.
        FPrevious = IGISSaveFileDialog::Install(&FDialog);
    }
    void TearDown() override
    {
        // FDialog dies with the fixture, so leaving it installed would leave later tests with a
        // dangling pointer.
        IGISSaveFileDialog::Install(FPrevious);
        TObjectLifeCycleTest::TearDown();
    }

    // B1 to B3 stored at the places (an empty x: no coordinates), the query of their short and long
    // names and system, and the shapefile method of the list made for its node.
    TWClass_PublicationMethodExportSHP& Method(TWClass_Database& database,
                                               const std::array<TPlace, 3>& places,
                                               const QString& comParams = QString())
    {
        // Ids start at 1 and the array at 0: id 2 takes places[1].
        for (int32_t id : {1, 2, 3}) {
            StoreFullObject(Access(), id);
            const TPlace& place = places[static_cast<size_t>(id - 1)];
            // The object itself is stored already; skipping just the update leaves it without
            // coordinates from here, and the other objects still get theirs.
            if (QString::fromUtf16(place.X).isEmpty())
                continue;
            // The row is found by short name, so this relies on StoreFullObject naming object 2
            // "B2". The coordinates and the system go in unquoted as numbers.
            database.WDODatabase()->ExecuteSQL(
                u"UPDATE "_s + database.WDODatabase()->WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
                u" SET XCOORD = "_s + QString::fromUtf16(place.X) + u", YCOORD = "_s +
                QString::fromUtf16(place.Y) + u", EPSG = "_s + QString::fromUtf16(place.EPSG) +
                u" WHERE SHORTNAME = 'B"_s + QString::number(id) + u"'"_s);
        }
        // One single query over LOCREG with three result fields. No coordinate column is among
        // them, yet the tests expect points, so the export must get the coordinates in another way
        // than through the listed fields.
        FQuery->SetQueryName(u"All boreholes"_s);
        FQuery->SetQueryResultType(wqqrt_loc);
        FQuery->SetQueryExecuteType(wqqet_sqlselect);
        TWClass_WQSingleQuery* single = FQuery->SingleQueries()->AddSingleQuery();
        single->SetQueryType(wqsqt_DefaultJoin);
        single->Tables()->AddTables({u"LOCREG"_s});
        for (const QString& field : {u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s})
            single->ResultFields()->AddResultField(field);
        FNode.SHP = true;
        FNode.NodeCaption = u"All boreholes"_s;
        // The node holds plain pointers to the database and the query, so both have to outlive
        // every run of the method.
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = FQuery.get();
        // Set before SetupMethods, so the parameters are there when the methods are made. With the
        // empty default the export asks the dialog for its file; with a file name in it the dialog
        // stays closed.
        FMethods->COMParams = comParams;
        FMethods->SetupMethods(&database, FNode);
        // A dynamic_cast of null gives null, so the one check below covers both a missing method
        // and a method of another type.
        auto* method = dynamic_cast<TWClass_PublicationMethodExportSHP*>(FMethods->FindMethod(1243));
        if (!method)
            throw EBorlexError::CreateStr(u"no shapefile export method"_s);
        // After another SetupMethods call the method must be looked up again, as the automation
        // test does for each of its cases.
        return *method;
    }

    // Removed with all its files when the fixture goes, so the tests need not delete what they
    // export.
    QTemporaryDir FFolder;
    // Answers with the path in Answer and notes each question in Asked; an empty Answer stands for
    // a cancelled dialog.
    TFakeGISSaveFileDialog FDialog;
    const IGISSaveFileDialog* FPrevious = nullptr;
    // Members are destroyed in reverse order: the method list goes first, then the node, then the
    // query they refer to. Moving the query below them would turn that round.
    std::unique_ptr<TWClass_WQQuery> FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TFakePublicationNode FNode;
    std::unique_ptr<TWClass_PublicationMethods> FMethods =
        TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
};

constexpr std::array<TPlace, 3> GaussKrugerTwoPlaced = {{
    {u"3500000", u"5800000", u"31467"},
    {u"3501000.5", u"5801000.25", u"31467"},
    {u"", u"", u""},
}};

// Three objects are stored and two have coordinates, so the file must hold two points with their
// names and system, and nothing of B3.
TEST_P(SHPExport, TheQueryObjectsWithCoordinatesBecomePointsOfAShapefile)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportSHP& method = Method(database, GaussKrugerTwoPlaced);
    // The node carries a query here, which leads to points; a node of documents leads to lines in
    // the tests of SHPExportLines.
    EXPECT_EQ(method.ProduceMode(), prod_Points);
    EXPECT_TRUE(method.GetExecuteEnabled());
    EXPECT_TRUE(method.CloseMethodAfterExecute());
    EXPECT_EQ(method.MethodVUID(), 64);
    const QString file = FFolder.filePath(u"boreholes.shp"_s);
    // Must be set before Run, which asks for the file name on its way.
    FDialog.Answer = file;

    method.Run();
    EXPECT_TRUE(method.ExportOK);
    EXPECT_EQ(method.ExportFileName, file);
    // Comparing the whole list also proves that the dialog was opened exactly once.
    EXPECT_EQ(FDialog.Asked, QStringList{u"Shape (*.shp;)|*.shp|ExportMapLayer"_s});

    const TOutsideToolRun summary = OgrInfoSummary(file);
    // Ends the test if ogrinfo cannot read the file, as all checks below search its output.
    ASSERT_TRUE(OutsideToolSucceeded(summary));
    EXPECT_TRUE(summary.Output.contains(u"Geometry: Point"_s)) << summary.Output.toStdString();
    EXPECT_TRUE(summary.Output.contains(u"Feature Count: 2"_s)) << summary.Output.toStdString();
    EXPECT_TRUE(summary.Output.contains(u"DHDN / 3-degree Gauss-Kruger zone 3"_s))
        << summary.Output.toStdString();
    // The result fields under their names without the table.
    for (const QString& field : {u"SHORTNAME: String"_s, u"LONGNAME: String"_s})
        EXPECT_TRUE(summary.Output.contains(u"\n"_s + field))
            << field.toStdString() << summary.Output.toStdString();
    // Field names of a shapefile hold at most 10 characters, so a name with its table would be cut
    // short but still begin with "LOCREG."; searching for that prefix finds it in either form. The
    // line break searched for above likewise makes the bare name start its line.
    EXPECT_FALSE(summary.Output.contains(u"LOCREG."_s)) << summary.Output.toStdString();

    const TOutsideToolRun all = OgrInfoAll(file);
    ASSERT_TRUE(OutsideToolSucceeded(all));
    for (const QString& value : {u"SHORTNAME (String) = B1"_s, u"LONGNAME (String) = Borehole 1"_s,
                                 u"SHORTNAME (String) = B2"_s, u"LONGNAME (String) = Borehole 2"_s})
        EXPECT_TRUE(all.Output.contains(value)) << value.toStdString() << all.Output.toStdString();
    // Searches for the value and not for a field, so B3 would be noticed in whichever column it
    // turned up.
    EXPECT_FALSE(all.Output.contains(u"= B3"_s)) << all.Output.toStdString();
    const auto points = Points(all.Output);
    // Has to stop the test on a wrong size, because at() throws for a name that is not in the map.
    ASSERT_EQ(points.size(), 2u) << all.Output.toStdString();
    EXPECT_EQ(points.at(u"B1"_s), std::make_pair(3500000.0, 5800000.0));
    EXPECT_EQ(points.at(u"B2"_s), std::make_pair(3501000.5, 5801000.25));
}

TEST_P(SHPExport, ACancelledDialogWritesNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportSHP& method = Method(database, GaussKrugerTwoPlaced);
    // The empty answer is the cancel.
    FDialog.Answer.clear();
    method.Run();
    EXPECT_FALSE(method.ExportOK);
    // One question shows that the run got as far as the dialog and ended there, rather than
    // failing before it.
    EXPECT_EQ(FDialog.Asked.size(), 1);
    // The folder is new for this test, so any file in it would come from the export.
    EXPECT_TRUE(QDir(FFolder.path()).entryList(QDir::Files).isEmpty());
}

TEST_P(SHPExport, AutomationWritesTheGeoJSONFileItNamesAndRefusesAMissingOrIncompleteName)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    struct TCase
    {
        // Goes into SCOPED_TRACE, so a failing check tells which case it belongs to.
        const char* Name;
        QString Params;
        bool Written;
        uint16_t Error;
        QString Message;
    };
    const QString file = FFolder.filePath(u"x.json"_s);
    // The parameters are lines of the form key=value. The second case shows that FileName is read
    // without an EXECUTE line, and the third that a single blank counts as no name. The two
    // refusals have different error numbers, so a relative path is not reported as a missing one.
    const TCase cases[] = {
        {"a complete path", u"EXECUTE=Publish\r\nFileName="_s + file + u"\r\n"_s, true, 0, QString()},
        {"a relative path", u"FileName=x.json"_s, false, 11862,
         u"The file name \"x.json\" of the export is no complete path."_s},
        {"no file name", u"EXECUTE=Publish\r\nFileName= "_s, false, 11863,
         u"No file name is given for the export (parameter \"FileName\")."_s},
    };
    // Called for what it sets up, its result is not used. Calling it in the loop would store the
    // objects again and add a second single query to FQuery.
    Method(database, GaussKrugerTwoPlaced);
    // The objects are stored once; each case sets up a new list with its parameters.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The parameters change before the list is set up again, and the method is looked up after
        // that; a method from an earlier round must not be used.
        FMethods->COMParams = c.Params;
        FMethods->SetupMethods(&database, FNode);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportSHP*>(FMethods->FindMethod(1243));
        ASSERT_NE(method, nullptr);
        if (c.Written) {
            method->Run();
            EXPECT_TRUE(method->ExportOK);
            // The path from the parameters replaces the question to the user.
            EXPECT_TRUE(FDialog.Asked.isEmpty());
            const TOutsideToolRun summary = OgrInfoSummary(file);
            ASSERT_TRUE(OutsideToolSucceeded(summary));
            // The parameters name no format, so the ending .json alone separates this run from a
            // shapefile export.
            EXPECT_TRUE(summary.Output.contains(u"using driver `GeoJSON'"_s)) << summary.Output.toStdString();
            EXPECT_TRUE(summary.Output.contains(u"Feature Count: 2"_s)) << summary.Output.toStdString();
            EXPECT_TRUE(summary.Output.contains(u"\nLONGNAME: String"_s)) << summary.Output.toStdString();
            const auto points = Points(OgrInfoAll(file).Output);
            ASSERT_EQ(points.size(), 2u);
            // The point keeps its stored Gauss-Krueger values; it is not turned into longitude and
            // latitude for GeoJSON.
            EXPECT_EQ(points.at(u"B2"_s), std::make_pair(3501000.5, 5801000.25));
        } else {
            try {
                method->Run();
                // ADD_FAILURE does not leave the test as FAIL would, so the checks below and the
                // remaining cases still run.
                ADD_FAILURE() << "no error";
            } catch (const EBorlexError& e) {
                EXPECT_EQ(e.WDError(), c.Error);
                EXPECT_EQ(QString::fromUtf8(e.what()), c.Message);
            }
            // The method is new in this round, so a success of the case before cannot show through
            // here.
            EXPECT_FALSE(method->ExportOK);
            EXPECT_EQ(method->ResultLayer, nullptr) << "a refused name runs no query";
            // A relative name would be resolved against the working folder and not against
            // FFolder, so that is where a wrongly written file would appear.
            EXPECT_FALSE(QFileInfo::exists(u"x.json"_s));
        }
    }
}

// As everywhere in the program, x and y both 0 is no place; one of them 0 is a place.
TEST_P(SHPExport, AnObjectAtZeroZeroIsLeftOutOneWithOneZeroAxisIsWritten)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // Here all three objects have stored coordinates. B1 has 0 on both axes, B2 just x = 0 and B3
    // just y = 0, so a check that drops an object for one zero axis would lose B2 and B3.
    const std::array<TPlace, 3> places = {{
        {u"0", u"0", u"31467"},
        {u"0", u"5800000", u"31467"},
        {u"3500000", u"0", u"31467"},
    }};
    TWClass_PublicationMethodExportSHP& method = Method(database, places);
    const QString file = FFolder.filePath(u"zeros.shp"_s);
    FDialog.Answer = file;
    method.Run();
    ASSERT_TRUE(method.ExportOK);
    const TOutsideToolRun all = OgrInfoAll(file);
    ASSERT_TRUE(OutsideToolSucceeded(all));
    EXPECT_TRUE(all.Output.contains(u"Feature Count: 2"_s)) << all.Output.toStdString();
    const auto points = Points(all.Output);
    ASSERT_EQ(points.size(), 2u) << all.Output.toStdString();
    // count() rather than at(), which would throw for the missing name.
    EXPECT_EQ(points.count(u"B1"_s), 0u);
    EXPECT_EQ(points.at(u"B2"_s), std::make_pair(0.0, 5800000.0));
    EXPECT_EQ(points.at(u"B3"_s), std::make_pair(3500000.0, 0.0));
}

TEST_P(SHPExport, ObjectsOfAnotherSystemAreConvertedIntoTheMostFrequentOne)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // EPSG 31467 leads by two to one, so the layer takes that system and B2 is the one object to
    // convert. Its numbers in EPSG 25832 describe a spot close to the other two.
    const std::array<TPlace, 3> places = {{
        {u"3500000", u"5800000", u"31467"},
        {u"499927.530676", u"5798120.174235", u"25832"},
        {u"3502000", u"5802000", u"31467"},
    }};
    TWClass_PublicationMethodExportSHP& method = Method(database, places);
    const QString file = FFolder.filePath(u"mixed.shp"_s);
    FDialog.Answer = file;
    method.Run();
    ASSERT_TRUE(method.ExportOK);
    const TOutsideToolRun summary = OgrInfoSummary(file);
    ASSERT_TRUE(OutsideToolSucceeded(summary));
    EXPECT_TRUE(summary.Output.contains(u"DHDN / 3-degree Gauss-Kruger zone 3"_s))
        << summary.Output.toStdString();
    EXPECT_TRUE(summary.Output.contains(u"Feature Count: 3"_s)) << summary.Output.toStdString();

    // B2 where cs2cs puts it (the Gauss-Krueger system answers northing first).
    const TOutsideToolRun expected = RunSystemPython(
        u"import subprocess, sys\n"
        "print(subprocess.run(['cs2cs', '-f', '%.6f', 'EPSG:25832', 'EPSG:31467'], input=sys.argv[1] + ' ' + "
        "sys.argv[2] + '\\n', capture_output=True, text=True, check=True).stdout)\n"_s,
        {u"499927.530676"_s, u"5798120.174235"_s});
    ASSERT_TRUE(OutsideToolSucceeded(expected));
    // cs2cs separates its numbers by tabs and blanks and adds a height, so the line is split at
    // any white space and at least two numbers are required.
    const QStringList numbers = expected.Output.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    ASSERT_GE(numbers.size(), 2);
    const auto points = Points(OgrInfoAll(file).Output);
    ASSERT_EQ(points.size(), 3u);
    // The order is crossed on purpose: numbers[0] is the northing and numbers[1] the easting,
    // while a point holds x, the easting, first. The two calculations may differ in the last
    // digits, hence a tolerance of 1 cm.
    EXPECT_NEAR(points.at(u"B2"_s).first, numbers[1].toDouble(), 0.01);
    EXPECT_NEAR(points.at(u"B2"_s).second, numbers[0].toDouble(), 0.01);
    // B1 and B3 are in the target system already and must come through without any change, so they
    // are compared exactly.
    EXPECT_EQ(points.at(u"B1"_s), std::make_pair(3500000.0, 5800000.0));
    EXPECT_EQ(points.at(u"B3"_s), std::make_pair(3502000.0, 5802000.0));
}

// The lines of section of cross-section graphics stored in the archive of the database: graphic
// documents ("WGF") whose master section runs along the line, placed in ETRS89 / UTM 32, and a
// layout ("WLO"), which is a graphic document but no cross section.
class SHPExportLines : public SHPExport
{
protected:
    void SetUp() override
    {
        SHPExport::SetUp();
        // Installed after the base is set up and removed before the base is taken down. The
        // factory is switched by static calls, so without the removal it would stay in place for
        // later tests.
        TW_GraphicDocumentFactory::Install();
    }
    void TearDown() override
    {
        TW_GraphicDocumentFactory::Remove();
        SHPExport::TearDown();
    }
    // Builds a graphic whose master section runs through the given points, saves it to bytes and
    // stores these as a document; the result is the document's id. Layouts are made in the same
    // way and get a line too, so their type is what tells them from a cross section.
    int32_t StoreDocument(TWClass_Database& database, const QString& name, const QString& type,
                          const std::vector<std::pair<double, double>>& line)
    {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        auto* section = dynamic_cast<TWClass_Section*>(graphic->MasterCross());
        EXPECT_NE(section, nullptr);
        // Makes the section read its points in the system set next, which is the one the exported
        // layer must name.
        section->SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
        section->SectionParams()->SetEPSG(25832);
        // The points are added in the order given, which the tests expect back as the order of the
        // line's vertices.
        for (const auto& [x, y] : line)
            section->SectionPoints()->AddPoint(x, y, 0, 0, Project, 0);
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(type);
        item->SetADCLink_PRJID(Project);
        item->SetADCLink_INVID(u"PROJECT"_s);
        const QByteArray content = graphic->SaveToBytes();
        // The item owns the stream with the content; the size set next is the length of the same
        // bytes and must agree with it.
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        // A fixed time instead of the clock keeps the stored row the same in every run.
        item->SetADC_DATETIME(46000.5);
        database.DOCUMENTS_AddDocument(*item, true);
        // No id was set above, so it is read after the document has been added.
        return item->ADC_ID();
    }
    // The method of the documents node that holds the documents.
    TWClass_PublicationMethodExportSHP& LinesMethod(TWClass_Database& database, const QList<int32_t>& documents)
    {
        FNode.SHP = true;
        // With a node of this kind and no query set, the method exports lines.
        FNode.NodeKind = IBorlexPublicationNode::TKind::Documents;
        FNode.NodeCaption = u"Documents"_s;
        FNode.NodeDatabase = &database;
        // The ids are appended to those already there. A test that calls this twice has to clear
        // GraphicIDs in between, or the documents of the first call are exported again.
        for (int32_t id : documents)
            FNode.GraphicIDs.append(QString::number(id));
        FNode.DocumentIDs = FNode.GraphicIDs;
        FMethods->SetupMethods(&database, FNode);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportSHP*>(FMethods->FindMethod(1243));
        if (!method)
            throw EBorlexError::CreateStr(u"no shapefile export method"_s);
        return *method;
    }
};

// Two cross sections with a layout between them: the layer must hold two lines with the id and
// name of their documents.
TEST_P(SHPExportLines, TheLinesOfTheCrossSectionGraphicsAsALineLayer)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // The archive needs its tables before the first document can be stored.
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    const int32_t first = StoreDocument(database, u"Section A"_s, u"WGF"_s,
                                        {{500000, 5800000}, {500100, 5800000}, {500100, 5800100}});
    // The layout has a line of its own, so it would appear as a third feature if the export did
    // not pass over it.
    const int32_t layout = StoreDocument(database, u"Layout"_s, u"WLO"_s, {{1, 1}, {2, 2}});
    // The type in small letters must count as a cross section as well.
    const int32_t second = StoreDocument(database, u"Section B"_s, u"wgf"_s, {{500000, 5800050}, {500200, 5800050}});
    TWClass_PublicationMethodExportSHP& method = LinesMethod(database, {first, layout, second});
    EXPECT_EQ(method.ProduceMode(), prod_Lines);
    // The method takes all ids as the node gives them, the layout included; the selection by type
    // happens later, during the run.
    EXPECT_EQ(method.ADCIDs, (QStringList{QString::number(first), QString::number(layout), QString::number(second)}));
    EXPECT_TRUE(method.GetExecuteEnabled());
    const QString file = FFolder.filePath(u"sections.shp"_s);
    FDialog.Answer = file;
    method.Run();
    ASSERT_TRUE(method.ExportOK);
    EXPECT_EQ(method.ExportFileName, file);
    ASSERT_EQ(FDialog.Asked.size(), 1);
    // Just the filter part of the question is compared here, not the text after the last bar.
    EXPECT_TRUE(FDialog.Asked.front().startsWith(u"Shape (*.shp;)|*.shp|"_s)) << FDialog.Asked.front().toStdString();

    const TOutsideToolRun summary = OgrInfoSummary(file);
    ASSERT_TRUE(OutsideToolSucceeded(summary)) << summary.Output.toStdString();
    for (const QString& line : {u"Geometry: Line String"_s, u"Feature Count: 2"_s, u"ETRS89 / UTM zone 32N"_s,
                                u"ADC_ID: "_s, u"Name: String (250.0)"_s})
        EXPECT_TRUE(summary.Output.contains(line)) << line.toStdString() << "\n" << summary.Output.toStdString();
    const QString all = OgrInfoAll(file).Output;
    for (const auto& [id, name, geometry] :
         {std::tuple{first, u"Section A"_s, u"LINESTRING (500000 5800000,500100 5800000,500100 5800100)"_s},
          std::tuple{second, u"Section B"_s, u"LINESTRING (500000 5800050,500200 5800050)"_s}}) {
        // Id, name and geometry have to follow one another directly, so a name or line put into
        // the wrong feature does not pass. The geometry is escaped because its brackets would
        // otherwise form a group, and the type of ADC_ID is left open.
        const QRegularExpression feature(u"ADC_ID \\([A-Za-z0-9]+\\) = "_s + QString::number(id) +
                                         u"\\s+Name \\(String\\) = "_s + QRegularExpression::escape(name) +
                                         u"\\s+"_s + QRegularExpression::escape(geometry));
        EXPECT_TRUE(feature.match(all).hasMatch()) << name.toStdString() << "\n" << all.toStdString();
    }
}

TEST_P(SHPExportLines, NoCrossSectionGraphicOrACancelledDialogWriteNothing)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    const int32_t layout = StoreDocument(database, u"Layout"_s, u"WLO"_s, {{1, 1}, {2, 2}});
    TWClass_PublicationMethodExportSHP& layouts = LinesMethod(database, {layout});
    // An answer is ready although no question is expected: a run that went on by mistake would
    // write a file instead of looking like a cancel.
    FDialog.Answer = FFolder.filePath(u"layouts.shp"_s);
    try {
        layouts.Run();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 8559);
        EXPECT_EQ(e.Message(), u"The chosen folder contains no cross-section graphics."_s);
    }
    EXPECT_FALSE(layouts.ExportOK);
    // The refusal comes before the user is asked for a file name.
    EXPECT_TRUE(FDialog.Asked.isEmpty());

    const int32_t section = StoreDocument(database, u"Section"_s, u"WGF"_s, {{500000, 5800000}, {500010, 5800000}});
    // Without this the layout's id would stay in the list, as LinesMethod appends.
    FNode.GraphicIDs.clear();
    TWClass_PublicationMethodExportSHP& method = LinesMethod(database, {section});
    // Takes away the path set for the first run, so this one is cancelled in the dialog and not
    // refused for its documents.
    FDialog.Answer.clear();
    method.Run();
    EXPECT_FALSE(method.ExportOK);
    // Counts the questions of both runs: none from the refused one and one from this.
    EXPECT_EQ(FDialog.Asked.size(), 1);
    // Covers both runs, as they would have written into the same folder.
    EXPECT_TRUE(QDir(FFolder.path()).entryList(QDir::Files).isEmpty());
}

// Under automation the lines go into the GeoJSON file the parameters name.
TEST_P(SHPExportLines, AutomationWritesTheLinesAsGeoJSON)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    database.DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    const int32_t section = StoreDocument(database, u"Section"_s, u"WGF"_s, {{500000, 5800000}, {500010, 5800000}});
    const QString file = FFolder.filePath(u"sections.json"_s);
    // Set before LinesMethod, which makes the methods and leaves the parameters as they are.
    FMethods->COMParams = u"FileName="_s + file;
    TWClass_PublicationMethodExportSHP& method = LinesMethod(database, {section});
    method.Run();
    ASSERT_TRUE(method.ExportOK);
    // FDialog has no answer here, so the written file can come from nothing but the name in the
    // parameters.
    EXPECT_TRUE(FDialog.Asked.isEmpty());
    const TOutsideToolRun summary = OgrInfoSummary(file);
    ASSERT_TRUE(OutsideToolSucceeded(summary)) << summary.Output.toStdString();
    EXPECT_TRUE(summary.Output.contains(u"Geometry: Line String"_s)) << summary.Output.toStdString();
    EXPECT_TRUE(summary.Output.contains(u"Feature Count: 1"_s)) << summary.Output.toStdString();
}

// A derived fixture does not inherit the TEST_P cases of its base, so each of the two needs its
// own line; without it the tests of that fixture would not run on any backend.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(SHPExport);
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(SHPExportLines);

} // namespace SHPExportTest
