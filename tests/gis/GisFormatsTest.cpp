/*
 * Checks the conversion between tables, map layers and GIS files by writing real files into a
 * temporary folder and having outside programs (ogrinfo, gdalsrsinfo, gdallocationinfo, cs2cs)
 * read them back or compute the reference values. The fixture puts a fake save dialog in place of
 * the installed one, so a test can see whether an export asked for a file name. Error cases run
 * inside RaisedBy, which hands back the number and text lines that the tests compare. The later
 * tests take snapshots of the folder before and after an export, to show that a failed one changes
 * nothing and a successful one leaves no stale files. The save dialog and the object edit services
 * are installed globally, so what a test replaces has to be put back.
 */
#include "GisTestSupport.h"
#include "TOpenSQLiteFile.h"
#include "TW_FakeGISSaveFileDialog.h"
#include "TW_OutsideTools.h"

#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TEGISFormatConverter.h"
#include "gis/formats/TW_GisFormatHooks.h"
#include "gis/formats/TW_GisFormatServices.h"
#include "gis/kernel/TW_GisFiles.h"
#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "objects/TObjectEditServices.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisFormatsTest {

// The numbers of a tool's output line "name = value" (ogrinfo), in order.
QList<double> Numbers(const QString& text, const QString& pattern)
{
    // One pattern may hold several groups: each match adds its groups from 1 on, as group 0 is the
    // whole match. The centroid pattern gives two numbers from two matches, the POINT pattern two
    // numbers from one match. Text that is no number becomes 0 and no match gives an empty list,
    // so callers assert the size before they index.
    QList<double> numbers;
    const QRegularExpression expression(pattern);
    for (auto it = expression.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            numbers.append(match.captured(i).toDouble());
    }
    return numbers;
}

// A point layer in EPSG:25832 with one point (by default, cs2cs: 9, 52 in WGS 84).
std::unique_ptr<TW_GisLayerVector> PointLayer(double x = 500000, double y = 5761038.212, const QString& value = u"B1"_s)
{
    auto layer = std::make_unique<TW_GisLayerVector>(u"Points"_s);
    layer->SetCRS(TW_GisCRS::FromEPSG(25832));
    // AddField returns the index that SetAttribute needs below, so the field has to exist before
    // the shape gets its value.
    const qsizetype name = layer->AddField(u"NAME"_s, TGisFieldType::String, 20);
    TW_GisShape* shape = layer->CreateShape(TGisShapeType::Point);
    shape->AddPoint(x, y);
    shape->SetAttribute(name, value);
    layer->ShapesChanged();
    return layer;
}

// GoogleTest builds a new object for each test, so every test starts with an empty folder of its
// own and a dialog without recorded questions. TearDown runs before the members are destroyed, so
// the installed pointer to Dialog is gone before Dialog is.
class GisFormats : public ::testing::Test
{
protected:
    // Install returns the dialog it replaces. TearDown puts that one back even when the test
    // itself has installed something else meanwhile.
    void SetUp() override { Previous = IGISSaveFileDialog::Install(&Dialog); }
    void TearDown() override { IGISSaveFileDialog::Install(Previous); }
    // Builds a path only and creates nothing, so it also serves for names of files that must not
    // exist.
    QString Out(const QString& name) const { return FDir.filePath(name); }

    QTemporaryDir FDir;
    TFakeGISSaveFileDialog Dialog;
    // Not owned: the dialog that was installed before the test, kept for TearDown.
    const IGISSaveFileDialog* Previous = nullptr;
};

TEST_F(GisFormats, ATableBecomesAPointShapefileWithTypedFieldsAndNoMemo)
{
    // The third record leaves the integer and the date empty, so the export also has to cope with
    // missing values; the feature count of 3 shows that the record is not dropped.
    auto table = MakeTable({u"NAME:C60"_s, u"COUNT:S"_s, u"DEPTH:F8.2"_s, u"DRILLED:D"_s, u"REMARK:M"_s,
                            u"XCOORD:F"_s, u"YCOORD:F"_s},
                           {{u"B1"_s, u"3"_s, u"12.25"_s, u"01.02.2020"_s, u"long text"_s, u"500000"_s, u"5761038"_s},
                            {u"B2"_s, u"4"_s, u"7.5"_s, u"03.04.2021"_s, QString(), u"500100"_s, u"5761100"_s},
                            {u"B3"_s, QString(), u"0"_s, QString(), QString(), u"500200"_s, u"5761200"_s}});
    TEGISFormatConverter converter;
    const QString file = Out(u"points.shp"_s);
    // The field with the Y values is named before the one with the X values. Swapping them would
    // write POINT (5761100 500100) for B2 and fail the last check.
    converter.DoConvertion(*table, fd_PointShape, file, u"YCOORD"_s, u"XCOORD"_s);
    const TOutsideToolRun run = OgrInfoSummary(file);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"Geometry: Point"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"Feature Count: 3"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"NAME: String (60.0)"_s)) << run.Output.toStdString();
    // Only the start of the type is compared, so a 64-bit integer field would match too.
    EXPECT_TRUE(run.Output.contains(QRegularExpression(u"COUNT: Integer"_s))) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"DEPTH: Real (8.2)"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"DRILLED: Date"_s)) << run.Output.toStdString();
    EXPECT_FALSE(run.Output.contains(u"REMARK"_s)) << run.Output.toStdString();
    const TOutsideToolRun values = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(values));
    EXPECT_TRUE(values.Output.contains(u"DEPTH (Real) = 12.25"_s)) << values.Output.toStdString();
    // The table gives dates as day.month.year: 03.04.2021 is the third of April and must come back
    // as 2021/04/03, not as 2021/03/04.
    EXPECT_TRUE(values.Output.contains(u"DRILLED (Date) = 2021/04/03"_s)) << values.Output.toStdString();
    EXPECT_TRUE(values.Output.contains(u"POINT (500100 5761100)"_s)) << values.Output.toStdString();
}

TEST_F(GisFormats, AMissingCoordinateFieldNamesTheLayerAndTheField)
{
    // The table lacks an X field for the first call. The second call names an existing field for X
    // and an unknown one for Y, so the message has to name whichever of the two is missing.
    auto table = MakeTable({u"NAME:C20"_s, u"YCOORD:F"_s}, {{u"B1"_s, u"1"_s}});
    TW_GisLayerVector layer(u"L"_s);
    TEGISFormatConverter converter;
    TRaised raised = RaisedBy([&] { converter.AddPointsToLayer(*table, layer, u"YCOORD"_s, u"XCOORD"_s); });
    EXPECT_EQ(raised.Number, 8133);
    EXPECT_EQ(raised.Text(), u"The Layer L does not contain the field XCOORD"_s);
    raised = RaisedBy([&] { converter.AddPointsToLayer(*table, layer, u"NORTH"_s, u"YCOORD"_s); });
    EXPECT_EQ(raised.Text(), u"The Layer L does not contain the field NORTH"_s);
    // The table has one record, so a count of 0 shows that neither call added a point before it
    // raised.
    EXPECT_EQ(layer.ShapeCount(), 0);
}

TEST_F(GisFormats, APolygonFileBecomesRecordsWithTheCentroidsOfOGR)
{
    // The expected centroid comes from OGR's own SQL functions rather than from constants, so the
    // test holds for whatever hexagon the file contains.
    const QString file = Fixture(u"hexagon.shp"_s);
    const TOutsideToolRun reference = RunOutsideTool(
        u"ogrinfo"_s, {u"-dialect"_s, u"SQLite"_s, u"-sql"_s,
                       u"SELECT ST_X(ST_Centroid(geometry)) AS CX, ST_Y(ST_Centroid(geometry)) AS CY FROM hexagon"_s,
                       file});
    ASSERT_TRUE(OutsideToolSucceeded(reference));
    // CX is selected before CY, so index 0 is the X value and index 1 the Y value.
    const QList<double> centroid = Numbers(reference.Output, uR"(C[XY] \(Real\) = ([-0-9.eE]+))"_s);
    ASSERT_EQ(centroid.size(), 2) << reference.Output.toStdString();
    auto table = MakeTable({}, {});
    TEGISFormatConverter converter;
    converter.GISFileToTable(file, *table);
    const TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    // The two coordinate fields come ahead of the file's own fields. The count is asserted because
    // the calls below index up to 3.
    ASSERT_EQ(fields->Count(), 4);
    EXPECT_EQ(fields->GetFieldName(0), u"XCOORD"_s);
    EXPECT_EQ(fields->GetFieldName(1), u"YCOORD"_s);
    EXPECT_EQ(fields->GetFieldName(2), u"NAME"_s);
    EXPECT_EQ(fields->GetFieldName(3), u"ID"_s);
    ASSERT_EQ(table->RecordCount(), 1);
    const TWClass_Record* record = table->GetRecord(0);
    EXPECT_NEAR(record->GetValue(0).toDouble(), centroid[0], 1e-9);
    EXPECT_NEAR(record->GetValue(1).toDouble(), centroid[1], 1e-9);
    EXPECT_EQ(record->GetValue(2), u"Hexagon"_s);
    EXPECT_EQ(record->GetValue(3), u"1"_s);
}

TEST_F(GisFormats, ARasterFileGivesNoFieldsAndAMissingFile3692)
{
    auto table = MakeTable({}, {});
    TEGISFormatConverter converter;
    // A raster is no error here: the call returns and leaves the table without fields and records.
    // Only the missing file below raises.
    converter.GISFileToTable(Fixture(u"grid.tif"_s), *table);
    EXPECT_EQ(table->TableStructure()->FieldDefs()->Count(), 0);
    EXPECT_EQ(table->RecordCount(), 0);
    const TRaised raised = RaisedBy([&] { converter.GISFileToTable(Out(u"missing.shp"_s), *table); });
    EXPECT_EQ(raised.Number, 3692);
    EXPECT_TRUE(raised.Text().contains(u"missing.shp"_s));
}

TEST_F(GisFormats, ADXFBecomesAShapefileOfLinesWithItsHatchAsALine)
{
    const QString file = Out(u"lines.shp"_s);
    TEGISFormatConverter converter;
    // Asking for arcs turns the hatch, which is an area, into the line along its ring; it is one
    // of the three lines counted below.
    converter.DXF2SHP(Fixture(u"lines.dxf"_s), file, true, TGisShapeType::Arc);
    const TOutsideToolRun run = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // The multiline option lets ^ match at each output line, so every geometry counts once. The
    // tool may print a line as LINESTRING or as MULTILINESTRING. The ring checked further down is
    // a square of 10 by 10 that starts and ends at 40 0, and the two alternatives are its two
    // directions.
    EXPECT_EQ(run.Output.count(QRegularExpression(u"^  (MULTI)?LINESTRING"_s, QRegularExpression::MultilineOption)), 3)
        << run.Output.toStdString();
    EXPECT_FALSE(run.Output.contains(u"POLYGON"_s));
    // The hatch's ring as a closed line (either way round), plane as the drawing is.
    EXPECT_TRUE(run.Output.contains(
        QRegularExpression(uR"(LINESTRING \(40 0,(50 0,50 10,40 10|40 10,50 10,50 0),40 0\))"_s)))
        << run.Output.toStdString();
}

// Each export is identified as EPSG:25832 by gdalsrsinfo -e.
TEST_F(GisFormats, ExportedLayersKeepTheirSystem)
{
    const std::unique_ptr<TW_GisLayerVector> layer = PointLayer();
    const std::pair<int32_t, QString> exports[] = {
        {1152, u"p.shp"_s}, {1153, u"p.gml"_s}, {1154, u"p.mif"_s}, {1156, u"p.json"_s}};
    for (const auto& [format, name] : exports) {
        // ConvertGISLayer takes the name as a variable it may change, so each round passes a copy.
        // The last argument is 0, and the system of the layer itself must still reach the file.
        QString file = Out(name);
        ASSERT_TRUE(ConvertGISLayer(*layer, format, file, 0)) << format;
        const TOutsideToolRun run = RunOutsideTool(u"gdalsrsinfo"_s, {u"-e"_s, file});
        ASSERT_TRUE(OutsideToolSucceeded(run)) << format;
        EXPECT_TRUE(run.Output.contains(u"EPSG:25832"_s)) << format << run.Output.toStdString();
        const TOutsideToolRun features = OgrInfoSummary(file);
        EXPECT_TRUE(features.Output.contains(u"Feature Count: 1"_s)) << format << features.Output.toStdString();
    }
    // With a file name given, none of the four exports may open the dialog.
    EXPECT_TRUE(Dialog.Asked.isEmpty());
}

TEST_F(GisFormats, KMLHoldsLongitudeAndLatitudeAsCs2csGivesThem)
{
    const std::unique_ptr<TW_GisLayerVector> layer = PointLayer();
    QString file = Out(u"p.kml"_s);
    ASSERT_TRUE(ConvertGISLayer(*layer, 1105, file, 0));
    const TOutsideToolRun run = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // The pattern accepts POINT with or without a Z and reads the first two numbers, so a height
    // does not disturb the size check.
    const QList<double> point = Numbers(run.Output, uR"(POINT Z? ?\(([-0-9.]+) ([-0-9.]+))"_s);
    ASSERT_EQ(point.size(), 2) << run.Output.toStdString();
    // cs2cs prints latitude, longitude for EPSG:4326.
    const TOutsideToolRun cs2cs = RunOutsideTool(
        u"sh"_s, {u"-c"_s, u"echo 500000 5761038.212 | cs2cs EPSG:25832 EPSG:4326 -f %.9f"_s});
    ASSERT_TRUE(OutsideToolSucceeded(cs2cs));
    const QStringList parts = cs2cs.Output.simplified().split(u' ');
    ASSERT_GE(parts.size(), 2);
    // KML is longitude first and the cs2cs output latitude first, hence the crossed indexes:
    // point[0] is compared with parts[1]. The tolerance of 1e-7 degrees is about one centimetre on
    // the ground.
    EXPECT_NEAR(point[0], parts[1].toDouble(), 1e-7);
    EXPECT_NEAR(point[1], parts[0].toDouble(), 1e-7);
}

TEST_F(GisFormats, AGridExportsAsGeoTIFFAndUnknownFormatsAskNothing)
{
    std::unique_ptr<TW_GisLayer> grid = TW_GisFiles::Open(Fixture(u"grid.tif"_s));
    // AsPixel gives null for a layer that is not a raster, so this makes sure the export below
    // really starts from a grid.
    ASSERT_TRUE(grid->AsPixel());
    QString file = Out(u"copy.tif"_s);
    ASSERT_TRUE(ConvertGISLayer(*grid, 1145, file, 25832));
    const TOutsideToolRun run = RunOutsideTool(u"gdalsrsinfo"_s, {u"-e"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"EPSG:25832"_s)) << run.Output.toStdString();
    QString none;
    // An unknown format number ends in false without raising. The name is empty too, yet the
    // dialog must not be asked, so the format has to be checked before a file name is wanted.
    EXPECT_FALSE(ConvertGISLayer(*grid, 1199, none, 0));
    EXPECT_TRUE(Dialog.Asked.isEmpty());
}

TEST_F(GisFormats, AnExportWithoutAFileAsksAndACancelledDialogWritesNothing)
{
    const std::unique_ptr<TW_GisLayerVector> layer = PointLayer();
    // The fake has no answer yet, which counts as a cancelled dialog: the export returns false,
    // but the question is recorded.
    EXPECT_FALSE(ExportGISLayerWithDialog(*layer, 1152));
    ASSERT_EQ(Dialog.Asked.size(), 1);
    EXPECT_EQ(Dialog.Asked.front(), u"Shape (*.shp;)|*.shp|ExportMapLayer"_s);
    // From here the fake returns this path, so the same call writes the file and reports true.
    Dialog.Answer = Out(u"asked.shp"_s);
    EXPECT_TRUE(ExportGISLayerWithDialog(*layer, 1152));
    EXPECT_TRUE(QFile::exists(Dialog.Answer));
    // The quiet dialog of a headless run is "cancelled".
    IGISSaveFileDialog::Install(nullptr);
    // Dialog is no longer installed at this point; TearDown restores Previous as usual.
    EXPECT_FALSE(ExportGISLayerWithDialog(*layer, 1153));
}

TEST_F(GisFormats, ValuesAtAPointOfAPolygonFileAndAGrid)
{
    TEGISFormatConverter converter;
    // The point is given in 31467: cs2cs EPSG:25832 EPSG:31467 of (500000, 5761038.212).
    EXPECT_EQ(converter.GetFieldValueFromGISFile(Fixture(u"areas.shp"_s), u"DISTRICT"_s, 31467, 3500073.040,
                                                 5762903.289),
              QVariant(u"Mitte"_s));
    EXPECT_EQ(converter.GetFieldValueFromGISFile(Fixture(u"areas.shp"_s), u"code"_s, 25832, 502500, 5761000),
              QVariant(qlonglong(8)));
    // A point outside every polygon gives the integer 0, not an invalid value. The type is checked
    // as well, because toInt of an invalid QVariant is 0 too.
    const QVariant outside =
        converter.GetFieldValueFromGISFile(Fixture(u"areas.shp"_s), u"DISTRICT"_s, 25832, 400000, 5761000);
    EXPECT_EQ(outside.typeId(), QMetaType::Int);
    EXPECT_EQ(outside.toInt(), 0);
    const TOutsideToolRun reference = RunOutsideTool(
        u"gdallocationinfo"_s, {u"-valonly"_s, u"-geoloc"_s, Fixture(u"grid.tif"_s), u"500100"_s, u"5761900"_s});
    ASSERT_TRUE(OutsideToolSucceeded(reference));
    EXPECT_DOUBLE_EQ(
        converter.GetFieldValueFromGISFile(Fixture(u"grid.tif"_s), u"1"_s, 25832, 500100, 5761900).toDouble(),
        reference.Output.trimmed().toDouble());
    // A file that does not exist raises and is not treated like a point without a value.
    const TRaised raised = RaisedBy(
        [&] { converter.GetFieldValueFromGISFile(Out(u"none.shp"_s), u"DISTRICT"_s, 0, 0, 0); });
    EXPECT_EQ(raised.Number, 3692);
}

TEST_F(GisFormats, TheObjectHookReadsThroughTheConverter)
{
    // Installing null first shows the behaviour without services: the lookup returns false. The
    // former services are kept and put back at the end, as the fixture restores only the dialog.
    const IObjectEditServices* before = IObjectEditServices::Install(nullptr);
    QString value;
    // The hook takes x, y and then the system, while the converter takes the system before x and
    // y. Mixing up the two orders compiles, since all three are numbers.
    EXPECT_FALSE(IObjectEditServices::Current().GetFieldValueFromGISFile(Fixture(u"areas.shp"_s), u"DISTRICT"_s,
                                                                         500000, 5761000, 25832, value));
    InstallGISFormatServices();
    EXPECT_TRUE(IObjectEditServices::Current().GetFieldValueFromGISFile(Fixture(u"areas.shp"_s), u"DISTRICT"_s,
                                                                        500000, 5761000, 25832, value));
    EXPECT_EQ(value, u"Mitte"_s);
    // The converter raises 3692 for a missing file; through the hook the same case is a plain
    // false.
    EXPECT_FALSE(IObjectEditServices::Current().GetFieldValueFromGISFile(Out(u"none.shp"_s), u"DISTRICT"_s, 1, 1,
                                                                         0, value));
    auto table = MakeTable({}, {});
    // The table reads the polygon file while the services are installed and gets its one record,
    // as GISFileToTable does.
    table->ReadFromSHP(Fixture(u"hexagon.shp"_s));
    EXPECT_EQ(table->RecordCount(), 1);
    IObjectEditServices::Install(before);
}

// Virtual files, service descriptions and formats outside the list never reach GDAL's drivers.
TEST_F(GisFormats, RefusedNamesAndFormatsRaise4876)
{
    // The description is complete and points to an existing grid, so the refusal below comes from
    // the kind of file and not from a broken one.
    QFile vrt(Out(u"grid.vrt"_s));
    ASSERT_TRUE(vrt.open(QIODevice::WriteOnly));
    vrt.write(R"(<VRTDataset rasterXSize="4" rasterYSize="4"><VRTRasterBand dataType="Float64" band="1">)"
              R"(<SimpleSource><SourceFilename>)");
    vrt.write(QFile::encodeName(Fixture(u"grid.tif"_s)));
    vrt.write("</SourceFilename><SourceBand>1</SourceBand></SimpleSource></VRTRasterBand></VRTDataset>");
    // Closing writes out the buffered text, so Open meets the whole file.
    vrt.close();
    // Four ways to name such a source: an archive path, a network path with its prefix in
    // capitals, a description passed in place of a name, and a description stored in a file.
    const QString names[] = {u"/vsizip/"_s + Fixture(u"x.zip"_s), u"/VSICURL/http://127.0.0.1/a.shp"_s,
                             u"<GDAL_WMS><Service name=\"WMS\"/></GDAL_WMS>"_s, vrt.fileName()};
    for (const QString& name : names) {
        const TRaised raised = RaisedBy([&] { TW_GisFiles::Open(name); });
        EXPECT_EQ(raised.Number, 4876) << name.toStdString() << raised.Text().toStdString();
        // The last line is the general message with the name; at least one line before it gives
        // the reason.
        ASSERT_GE(raised.Lines.size(), 2) << name.toStdString();
        EXPECT_EQ(raised.Lines.last(), u"The layer "_s + name + u" could not be created."_s);
    }
    // An ordinary name without a file keeps its own number, so callers can tell "missing" from
    // "refused".
    EXPECT_EQ(RaisedBy([&] { TW_GisFiles::Open(Out(u"none.shp"_s)); }).Number, 3692);
    // Layers of Access databases cannot be read here.
    QFile access(Out(u"layers.MDB"_s));
    // The extension is in capitals, so the refusal must not depend on the case of the name.
    ASSERT_TRUE(access.open(QIODevice::WriteOnly));
    access.write("Standard Jet DB");
    access.close();
    const TRaised raised = RaisedBy([&] { TW_GisFiles::Open(access.fileName()); });
    EXPECT_EQ(raised.Number, 4876);
    EXPECT_EQ(raised.Lines, (QStringList{u"Access databases are not available as map layers: "_s + access.fileName(),
                                         u"The layer "_s + access.fileName() + u" could not be created."_s}));
}

// A database file the program has open, or one of its side files, is no map layer: GDAL would read
// the start of the file and close it, dropping the connection's locks, and the next other program
// reading the database would delete the write-ahead log the program goes on writing into.
TEST_F(GisFormats, AnOpenDatabaseFileIsRefusedAndKeepsItsLocks)
{
    TOpenSQLiteFile database(Out(u"site.db"_s));
    const QString file = database.FileName();
    // The side files carry the database's full name plus a suffix, and each of the three names has
    // to be refused on its own.
    for (const QString& name : QStringList{file, file + u"-wal"_s, file + u"-shm"_s}) {
        // A new row before each attempt means the connection has just written when the name is
        // tried.
        database.AddRow();
        const TRaised raised = RaisedBy([&] { TW_GisFiles::Open(name); });
        EXPECT_EQ(raised.Number, 4876) << name.toStdString();
        // The expected reason is built from the same text resource by number, so the check does
        // not depend on its wording.
        EXPECT_EQ(raised.Lines, (QStringList{LocalizedStringFmt(11990, {TWVariant::FromString(name)}),
                                             u"The layer "_s + name + u" could not be created."_s}));
        // The refusal alone is not enough: merely opening and closing the file inside this process
        // could already drop the locks.
        EXPECT_TRUE(database.KeepsItsLocks()) << name.toStdString();
    }
}

// Every entry of the folder (hidden ones too) with its bytes; a folder entry has none.
QMap<QString, QByteArray> FolderContents(const QString& path)
{
    // The map sorts by name, so two snapshots compare directly and keys() can be checked against
    // an alphabetical list.
    QMap<QString, QByteArray> contents;
    const QDir dir(path);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(entry.filePath());
        // Only the folder itself is read, not its subfolders. A file that cannot be opened gets
        // empty bytes, just like a folder.
        contents.insert(entry.fileName(), entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return contents;
}

// A point and then a line: a point shapefile refuses the line after the point is written.
std::unique_ptr<TW_GisLayerVector> MixedLayer()
{
    // The order matters: the point comes first and fixes the kind of file, so the failure happens
    // on the second shape, when something has already been written.
    std::unique_ptr<TW_GisLayerVector> layer = PointLayer(500050, 5761050, u"B9"_s);
    TW_GisShape* line = layer->CreateShape(TGisShapeType::Arc);
    line->AddPoint(500000, 5761000);
    line->AddPoint(500100, 5761100);
    layer->ShapesChanged();
    return layer;
}

// The old file set of p.shp stays byte for byte, and nothing the failed write made is left.
TEST_F(GisFormats, AnExportFailingPartWayLeavesTheOldFilesAsTheyWere)
{
    QString old = Out(u"p.shp"_s);
    // This first export makes the file set that the three failing calls below must leave alone.
    ASSERT_TRUE(ConvertGISLayer(*PointLayer(), 1152, old, 0));
    // More text fields than a record of the attribute file holds: refused after the first ones.
    QStringList wide{u"XCOORD:F"_s, u"YCOORD:F"_s};
    QStringList values{u"500000"_s, u"5761000"_s};
    // The names run from T000 to T299, so they are distinct and short enough for the attribute
    // file. 300 fields of 254 bytes make 76200 bytes, while the file format keeps the record
    // length in 16 bits and so ends at 65535.
    for (int i = 0; i < 300; ++i) {
        wide << u"T%1:C254"_s.arg(i, 3, 10, QLatin1Char(u'0'));
        values << u"x"_s;
    }
    const std::unique_ptr<TWClass_Table> table = MakeTable(wide, {values});
    TEGISFormatConverter converter;
    // Takes a snapshot, runs the call, expects 4876 and compares the folder again. Both names and
    // bytes are compared, so a leftover working file fails the test just as a changed old file
    // does.
    const auto failsKeepingTheFolder = [&](const char* what, const std::function<void()>& call) {
        const QMap<QString, QByteArray> before = FolderContents(FDir.path());
        const TRaised raised = RaisedBy(call);
        EXPECT_EQ(raised.Number, 4876) << what << raised.Text().toStdString();
        // value() gives an empty string for an index out of range, so an error without lines fails
        // the check instead of stopping the program. The message has to name the final file, not a
        // working name.
        EXPECT_EQ(raised.Lines.value(raised.Lines.size() - 1),
                  u"The layer "_s + old + u" could not be created."_s)
            << what;
        const QMap<QString, QByteArray> after = FolderContents(FDir.path());
        EXPECT_TRUE(after == before) << what << ": " << after.keys().join(u' ').toStdString() << " for "
                                     << before.keys().join(u' ').toStdString();
    };
    failsKeepingTheFolder("a shape of another type", [&] {
        // The call gets a copy, as it may change the name and old is still needed for the message
        // and the later cases.
        QString file = old;
        ConvertGISLayer(*MixedLayer(), 1152, file, 0);
    });
    failsKeepingTheFolder("a table wider than a record",
                          [&] { converter.DoConvertion(*table, fd_PointShape, old, u"YCOORD"_s, u"XCOORD"_s); });
    // A folder where the set's attribute file goes: found when the new set is complete.
    ASSERT_TRUE(QFile::rename(Out(u"p.dbf"_s), Out(u"p.dbf.old"_s)));
    // The inner folder keeps p.dbf from being empty, so it cannot be replaced by simply removing
    // it. The old attribute file waits under another name and is part of the compared snapshot.
    ASSERT_TRUE(QDir(FDir.path()).mkpath(u"p.dbf/kept"_s));
    failsKeepingTheFolder("a folder named like a file of the set", [&] {
        converter.DXF2SHP(Fixture(u"lines.dxf"_s), old, true, TGisShapeType::Arc);
    });
    // QFile::rename does not overwrite, so the folder has to go before the attribute file gets its
    // name back.
    ASSERT_TRUE(QDir(Out(u"p.dbf"_s)).removeRecursively());
    ASSERT_TRUE(QFile::rename(Out(u"p.dbf.old"_s), Out(u"p.dbf"_s)));
    const TOutsideToolRun run = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, old});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << run.Output.toStdString();
    // B1 is the value of the very first export; B9 from MixedLayer would show that a failed one
    // got through.
    EXPECT_TRUE(run.Output.contains(u"NAME (String) = B1"_s)) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(u"POINT (500000.0 5761038.212)"_s)) << run.Output.toStdString();
}

// A new set replaces each file of the old one; an old file the new set has no counterpart for
// (the system of points, a spatial index, a code page) goes with it.
TEST_F(GisFormats, AnExportOverAnOldSetReplacesEveryFileOfIt)
{
    QString file = Out(u"p.shp"_s);
    ASSERT_TRUE(ConvertGISLayer(*PointLayer(), 1152, file, 0));
    // Adds p.qix, which the export does not write itself.
    const TOutsideToolRun index = RunOutsideTool(u"ogrinfo"_s, {u"-q"_s, u"-sql"_s, u"CREATE SPATIAL INDEX ON p"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(index)) << index.Output.toStdString();
    // A code page another program wrote: the new attribute file is not in it.
    QFile codePage(Out(u"p.cpg"_s));
    ASSERT_TRUE(codePage.open(QIODevice::WriteOnly));
    codePage.write("1252");
    codePage.close();
    const QMap<QString, QByteArray> old = FolderContents(FDir.path());
    // Makes sure that all the side files exist before the overwrite; otherwise their absence
    // afterwards would prove nothing.
    ASSERT_EQ(old.keys(), (QStringList{u"p.cpg"_s, u"p.dbf"_s, u"p.prj"_s, u"p.qix"_s, u"p.shp"_s, u"p.shx"_s}));
    TEGISFormatConverter converter;
    converter.DXF2SHP(Fixture(u"lines.dxf"_s), file, true, TGisShapeType::Arc);
    const QMap<QString, QByteArray> replaced = FolderContents(FDir.path());
    // The drawing brings no coordinate system, so no new p.prj is written. The old one must still
    // go, or the lines would be read as EPSG:25832.
    EXPECT_EQ(replaced.keys(), (QStringList{u"p.dbf"_s, u"p.shp"_s, u"p.shx"_s}));
    // The names alone could also be the old files, so the bytes have to differ too.
    for (const QString& name : {u"p.dbf"_s, u"p.shp"_s, u"p.shx"_s})
        EXPECT_NE(replaced.value(name), old.value(name)) << name.toStdString();
    const TOutsideToolRun lines = OgrInfoSummary(file);
    ASSERT_TRUE(OutsideToolSucceeded(lines)) << lines.Output.toStdString();
    EXPECT_TRUE(lines.Output.contains(u"Geometry: Line String"_s)) << lines.Output.toStdString();
    EXPECT_TRUE(lines.Output.contains(u"Feature Count: 3"_s)) << lines.Output.toStdString();
    EXPECT_FALSE(lines.Output.contains(u"25832"_s)) << lines.Output.toStdString();
    // And a table over the lines: points with the table's fields.
    auto table = MakeTable({u"NAME:C20"_s, u"XCOORD:F"_s, u"YCOORD:F"_s},
                           {{u"B7"_s, u"500300"_s, u"5761300"_s}, {u"B8"_s, u"500400"_s, u"5761400"_s}});
    // A third set over the second, this time from lines back to points, so the replacement also
    // works in that direction.
    converter.DoConvertion(*table, fd_PointShape, file, u"YCOORD"_s, u"XCOORD"_s);
    EXPECT_EQ(FolderContents(FDir.path()).keys(), (QStringList{u"p.dbf"_s, u"p.shp"_s, u"p.shx"_s}));
    const TOutsideToolRun points = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, u"-q"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(points)) << points.Output.toStdString();
    EXPECT_TRUE(points.Output.contains(u"NAME (String) = B8"_s)) << points.Output.toStdString();
    EXPECT_TRUE(points.Output.contains(u"POINT (500300 5761300)"_s)) << points.Output.toStdString();
    EXPECT_FALSE(points.Output.contains(u"LINESTRING"_s)) << points.Output.toStdString();
    // A GML keeps referring to its own schema under the final name.
    QString gml = Out(u"p.gml"_s);
    ASSERT_TRUE(ConvertGISLayer(*PointLayer(), 1153, gml, 0));
    QFile written(gml);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // The mark ".~" would belong to a working name; finding it in the text would mean that the
    // file refers to something that no longer exists.
    EXPECT_FALSE(text.contains(".~")) << text.constData();
    EXPECT_FALSE(FolderContents(FDir.path()).keys().join(u' ').contains(u".~"_s));
    // A grid over an older one whose side file gave it another system.
    std::unique_ptr<TW_GisLayer> grid = TW_GisFiles::Open(Fixture(u"grid.tif"_s));
    QString tif = Out(u"g.tif"_s);
    // The first grid file is written without a side file; the next lines add one by hand, as
    // another program might.
    ASSERT_TRUE(ConvertGISLayer(*grid, 1145, tif, 0));
    QFile side(Out(u"g.tif.aux.xml"_s));
    ASSERT_TRUE(side.open(QIODevice::WriteOnly));
    // GDAL reads this file along with the grid, so if it stayed, its 31467 could stand in for the
    // system of the new grid.
    side.write("<PAMDataset><SRS>EPSG:31467</SRS></PAMDataset>");
    side.close();
    // Only checks that the tool can read the grid together with the side file; the system it
    // reports is not compared here.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"gdalsrsinfo"_s, {u"-e"_s, tif})));
    // The second export has to remove the side file as part of the old set, after which the system
    // is 25832 again.
    ASSERT_TRUE(ConvertGISLayer(*grid, 1145, tif, 0));
    EXPECT_FALSE(QFile::exists(side.fileName()));
    const TOutsideToolRun system = RunOutsideTool(u"gdalsrsinfo"_s, {u"-e"_s, tif});
    ASSERT_TRUE(OutsideToolSucceeded(system)) << system.Output.toStdString();
    EXPECT_TRUE(system.Output.contains(u"EPSG:25832"_s)) << system.Output.toStdString();
    EXPECT_FALSE(FolderContents(FDir.path()).keys().join(u' ').contains(u".~"_s));
}

} // namespace GisFormatsTest

namespace GisFormatsTest {

// A grid drawn in another system: each cell lands where cs2cs puts its centre, and beyond the
// grid the picture is transparent.
TEST_F(GisFormats, AGridIsWarpedIntoTheViewersSystem)
{
    // opened owns the layer and grid only points into it, so opened has to live until the end of
    // the test.
    std::unique_ptr<TW_GisLayer> opened = TW_GisFiles::Open(Fixture(u"grid.tif"_s));
    const TW_GisLayerPixel* grid = opened->AsPixel();
    ASSERT_NE(grid, nullptr);
    const TGisExtent own = grid->Extent();
    EXPECT_DOUBLE_EQ(own.XMin, 499000);
    EXPECT_DOUBLE_EQ(own.YMax, 5762000);
    // Its own system: one picture pixel per cell.
    const QImage native = grid->Image(own, 4, 4, TW_GisCRS::FromEPSG(25832));
    ASSERT_EQ(native.size(), QSize(4, 4));
    // A cell's number is row * 4 + column, so cell 6 is column 2 in row 1. If two cells shared a
    // colour, a picture with those cells swapped would still pass, hence the check for 16
    // different ones.
    QSet<QRgb> colours;
    for (int cell = 0; cell < 16; ++cell)
        colours.insert(native.pixel(cell % 4, cell / 4));
    ASSERT_EQ(colours.size(), 16) << "each cell of the grid has a value of its own";
    // The cell centres, and the grid's corners widened by 1 km, in 31467 (cs2cs prints northing first).
    QString input;
    // Row 0 is the top row, so the northing falls with the row: cell 0 has its centre at 499250,
    // 5761750 and cell 15 at 500750, 5760250.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            input += QString::number(499250 + column * 500) + u' ' + QString::number(5761750 - row * 500) + u'\n';
    }
    input += u"498000 5759000\n502000 5763000\n"_s;
    // The line breaks are passed as the two characters \n, which printf in the shell turns back
    // into line ends.
    const TOutsideToolRun cs2cs = RunOutsideTool(
        u"sh"_s, {u"-c"_s, u"printf '"_s + input.replace(u"\n"_s, u"\\n"_s) + u"' | cs2cs EPSG:25832 EPSG:31467 -f %.3f"_s});
    ASSERT_TRUE(OutsideToolSucceeded(cs2cs));
    const QStringList lines = cs2cs.Output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 18) << cs2cs.Output.toStdString();
    // The second number is the easting and becomes x, the first the northing and becomes y.
    const auto point = [&](qsizetype line) {
        const QStringList parts = lines[line].simplified().split(u' ');
        return QPointF(parts.value(1).toDouble(), parts.value(0).toDouble());
    };
    const QPointF low = point(16);
    const QPointF high = point(17);
    const TGisExtent extent = TGisExtent::Of(low.x(), low.y(), high.x(), high.y());
    const int size = 400;
    const QImage warped = grid->Image(extent, size, size, TW_GisCRS::FromEPSG(31467));
    ASSERT_EQ(warped.size(), QSize(size, size));
    for (int cell = 0; cell < 16; ++cell) {
        const QPointF at = point(cell);
        // The picture is about 4 km wide on 400 pixels, so a pixel is about 10 m and a cell about
        // 50 pixels. The centre of cell 0 is 1250 m from the left edge and falls near pixel 125,
        // some 25 pixels from the cell's border, so small rounding differences do not matter.
        const int px = static_cast<int>((at.x() - extent.XMin) / extent.Width() * size);
        // Picture rows count downwards from the top, so the distance is taken from YMax.
        const int py = static_cast<int>((extent.YMax - at.y()) / extent.Height() * size);
        EXPECT_EQ(warped.pixel(px, py), native.pixel(cell % 4, cell / 4)) << cell;
    }
    // The grid starts roughly 100 pixels inside the picture, so pixels next to two opposite
    // corners lie well outside it.
    EXPECT_EQ(qAlpha(warped.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(warped.pixel(size - 3, size - 3)), 0);
    // A cell of the grid itself must not be transparent, or the two checks above would also pass
    // for an empty picture.
    EXPECT_NE(qAlpha(native.pixel(1, 1)), 0);
}

} // namespace GisFormatsTest
