/*
 * Loads maps whose layers come from a document archive in a SQLite database and compares several
 * results with what ogrinfo reports for the same files. A file is linked or its bytes are stored
 * as a document, the document's id is added to the map as a layer, and LoadMapSettings builds the
 * layers into the viewer, in one go or with threads. Two tests instead store the map itself as a
 * document and have it prepared for a layout. The GDAL command line tools must be installed for
 * the tests that call them.
 */
#include "DatabaseTestServers.h"
#include "GisTestSupport.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADC_Types.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "gis/kernel/TW_GisRenderer.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisLayerPixel.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "sql/TWDO_DF_DDLCommand.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisMapArchiveTest {

// The features ogrinfo counts in the file's first layer.
int OgrFeatureCount(const QString& file)
{
    const TOutsideToolRun run = OgrInfoSummary(file);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in functions
    // that return void.
    EXPECT_TRUE(OutsideToolSucceeded(run));
    const QRegularExpressionMatch match = QRegularExpression(u"Feature Count: (\\d+)"_s).match(run.Output);
    // -1 stands for output without a count. No layer has that many shapes, so the comparison in
    // the calling test fails instead of passing by chance.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A map over the document archive of a SQLite database, with GIS files as its documents: those
// given as file links, the others stored in the database.
class GisMapArchive : public ::testing::Test
{
protected:
    GisMapArchive()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
    }
    void SetUp() override
    {
        Database = TW_Borlex::CreateRoot<TWClass_Database>();
        Database->INIT_CreatePhysicalLink(FDC_DataBase, u"SQLiteMap"_s);
        TPJO_Database& physical = *Database->WDODatabase();
        QString whyNot;
        // A failed connection ends SetUp here, and googletest then skips the test body, so no test
        // runs without a database.
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, Dir.path(), whyNot)) << whyNot.toStdString();
        // The prefix is set before the tables are dropped and created, so that all of these steps
        // mean the same BORLEX tables.
        physical.DatabaseDefs().FOneTableSetPrefix = u"BORLEX"_s;
        // Dropping comes before creating, so each test starts with an empty archive and ids that
        // no test has added are missing.
        DropTestTables(physical, u"BORLEX"_s);
        physical.TABLES_UniquePrepareDatabase();
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        // The map gets a plain pointer; the fixture keeps ownership of the database.
        Map->SetCurrentDB(Database.get());
    }
    // A file of the fixtures copied into the test folder (a shapefile with its companions).
    QString CopyFixture(const QString& name)
    {
        const QString base = QFileInfo(name).completeBaseName();
        // Tries each companion by the common base name and copies those that exist: areas.shp
        // brings areas.shx, areas.dbf and areas.prj along where the fixtures have them. The path
        // is returned even if nothing was copied.
        for (const QString& ext : {u".shp"_s, u".shx"_s, u".dbf"_s, u".prj"_s, u".tif"_s}) {
            const QString from = Fixture(base + ext);
            if (QFileInfo::exists(from))
                QFile::copy(from, Dir.filePath(base + ext));
        }
        return Dir.filePath(name);
    }
    // A document that links to the file.
    int32_t LinkDocument(const QString& file, const QString& type)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(QFileInfo(file).fileName());
        item->SetADC_TYPE(type);
        item->SetADC_FILE(file);
        item->SetADCLink_PRJID(u"PRJ001"_s);
        item->SetADCLink_INVID(u"PROJECT"_s);
        // The flag is false here and true in StoreDocument, which is the one that fills ADC_DATA;
        // a linked document carries only its path in ADC_FILE.
        Database->DOCUMENTS_AddDocument(*item, false);
        // No id is set on the item, so it is read only after the document has been added.
        return item->ADC_ID();
    }
    // A document whose content the database holds.
    int32_t StoreDocument(const QString& name, const QString& type, const QByteArray& content)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(type);
        item->SetADCLink_PRJID(u"PRJ001"_s);
        item->SetADCLink_INVID(u"PROJECT"_s);
        // The item owns the stream with the content. The size is set beside it as a 32-bit number,
        // so content must stay below 2 GiB.
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }
    static QByteArray FileBytes(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened gives the same empty array as an empty file; a wrong
        // fixture name therefore shows up only later, in the layer's load errors.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Runs a thread pass to its end.
    void LoadInThreads(int& loaded)
    {
        QEventLoop loop;
        Map->OnMapLoaded = [&] {
            ++loaded;
            loop.quit();
        };
        // The callback has to be in place before this call, because the pass may end while the
        // call is still running.
        Map->LoadMapSettings(&Viewer, UseThreadLoading);
        // Calling quit() on a loop that is not running has no effect. If the pass has ended
        // already, exec() would wait for a signal that came before it, hence the check.
        if (!Map->LoadPassEnded())
            loop.exec();
    }

    // Built in this order and destroyed in reverse: the map goes before the database it points to,
    // and the database before the temporary folder that holds its files. The viewer is destroyed
    // ahead of all of them.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    QTemporaryDir Dir;
    std::unique_ptr<TWClass_Database> Database;
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TW_GisViewer Viewer;
};

TEST_F(GisMapArchive, ShapefileGeoTIFFAndPNGDocumentsBecomeKernelLayersInMapOrder)
{
    const QString shp = CopyFixture(u"areas.shp"_s);
    // 4 by 2 pixels match the 100 by 50 units given for the document further down, so each pixel
    // covers 25 by 25 units.
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = Dir.filePath(u"plan.png"_s);
    ASSERT_TRUE(picture.save(png));
    // This layer comes from a linked file, the next two from bytes in the database, so one pass
    // covers both ways of reaching the content.
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Areas"_s);
    Map->AddLayerFromDocument(StoreDocument(u"Grid"_s, u"TIF"_s, FileBytes(Fixture(u"grid.tif"_s))), u"TIF"_s,
                              u"Grid"_s);
    // The PNG is saved without any position, so these lines supply the extent that is checked at
    // the end.
    Map->AddLayerFromDocument(StoreDocument(u"Plan"_s, u"PNG"_s, FileBytes(png)), u"PNG"_s, u"Plan"_s,
                              u"XMIN=0\r\nYMIN=0\r\nXMAX=100\r\nYMAX=50"_s);
    Map->MapSettings()->SetEPSGCode(25832);
    std::vector<std::pair<int, int>> progress;
    Map->OnMapLoadProgress = [&](int done, int total) { progress.emplace_back(done, total); };
    int loaded = 0;
    Map->OnMapLoaded = [&] { ++loaded; };
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);

    QStringList errors;
    Map->GetMapLoadErrors(errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Complete loading calls OnMapLoaded twice, while the tests with threads expect a single call.
    // Code hung on this event has to bear being run again.
    EXPECT_EQ(loaded, 2);
    // Only the last report is fixed: all three layers done out of three.
    EXPECT_EQ(progress.back(), std::make_pair(3, 3));
    ASSERT_EQ(Viewer.LayerCount(), 3);
    EXPECT_EQ(Viewer.Layer(0)->Name(), u"Areas"_s);
    EXPECT_EQ(Viewer.Layer(1)->Name(), u"Grid"_s);
    EXPECT_EQ(Viewer.Layer(2)->Name(), u"Plan"_s);
    ASSERT_NE(Viewer.Layer(0)->AsVector(), nullptr);
    EXPECT_EQ(Viewer.Layer(0)->AsVector()->ShapeCount(), OgrFeatureCount(shp));
    // gdalinfo: upper left (499000, 5762000), lower right (501000, 5760000).
    const TGisExtent grid = Viewer.Layer(1)->Extent();
    EXPECT_DOUBLE_EQ(grid.XMin, 499000);
    EXPECT_DOUBLE_EQ(grid.YMax, 5762000);
    EXPECT_DOUBLE_EQ(grid.XMax, 501000);
    EXPECT_DOUBLE_EQ(grid.YMin, 5760000);
    const TGisExtent plan = Viewer.Layer(2)->Extent();
    EXPECT_DOUBLE_EQ(plan.XMin, 0);
    EXPECT_DOUBLE_EQ(plan.YMin, 0);
    EXPECT_DOUBLE_EQ(plan.XMax, 100);
    EXPECT_DOUBLE_EQ(plan.YMax, 50);
    // No group was created, so the layers belong to the one default group.
    EXPECT_EQ(Map->Hierarchy_GetGroupNames(), QStringList{u"All Layer"_s});
    // The loaded map takes its coordinate system, and its extent is the union of the layers'.
    EXPECT_EQ(Viewer.CRS().EPSG(), 25832);
    const TGisExtent all = Map->ProjectedExtent();
    // The left edge 0 comes from the picture and the upper edge 5762000 from the real-world
    // layers, so the union spans layers that lie far apart.
    EXPECT_DOUBLE_EQ(all.XMin, 0);
    EXPECT_DOUBLE_EQ(all.YMax, 5762000);
}

TEST_F(GisMapArchive, AThreadPassWithKMLAndMIFLayersEnds)
{
    const QString shp = CopyFixture(u"areas.shp"_s);
    const QString kml = Dir.filePath(u"areas.kml"_s);
    const QString mif = Dir.filePath(u"areas.mif"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"KML"_s, kml, shp})));
    // FORMAT=MIF makes ogr2ogr write the text form of the MapInfo format; without it the driver
    // writes TAB files.
    ASSERT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"MapInfo File"_s, u"-dsco"_s, u"FORMAT=MIF"_s, mif, shp})));
    Map->AddLayerFromDocument(LinkDocument(kml, u"KML"_s), u"KML"_s, u"Kml"_s);
    Map->AddLayerFromDocument(LinkDocument(mif, u"MIF"_s), u"MIF"_s, u"Mif"_s);
    int loaded = 0;
    LoadInThreads(loaded);
    // Exactly one call: the end of the pass is reported once and not once per layer.
    EXPECT_EQ(loaded, 1);
    QStringList errors;
    Map->GetMapLoadErrors(errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(Viewer.LayerCount(), 2);
    // Workers may finish in any order; the pass puts the layers back into map order.
    EXPECT_EQ(Viewer.Layer(0)->Name(), u"Kml"_s);
    EXPECT_EQ(Viewer.Layer(1)->Name(), u"Mif"_s);
    // Each layer is compared with the count in its own converted file, so a loss during conversion
    // would not be blamed on the loader.
    EXPECT_EQ(Viewer.Layer(0)->AsVector()->ShapeCount(), OgrFeatureCount(kml));
    EXPECT_EQ(Viewer.Layer(1)->AsVector()->ShapeCount(), OgrFeatureCount(mif));
}

TEST_F(GisMapArchive, BadDocumentsGiveTheLayersErrorLinesAndThePassStillEnds)
{
    QByteArray noise(4096, '\0');
    // A fixed pattern instead of random bytes, so each run sees the same input. It starts with 13,
    // then 7932 % 251 = 151; a shapefile starts with a zero byte, so the header is wrong from the
    // first byte. The largest product, 4095 x 7919, still fits an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    // The first 300 bytes keep the TIFF signature, so this document fails differently from the
    // noise: the type is recognised but the content breaks off.
    const QByteArray truncatedTiff = FileBytes(Fixture(u"grid.tif"_s)).left(300);
    Map->AddLayerFromDocument(StoreDocument(u"Noise"_s, u"SHP"_s, noise), u"SHP"_s, u"Noise"_s);
    Map->AddLayerFromDocument(StoreDocument(u"Cut"_s, u"TIF"_s, truncatedTiff), u"TIF"_s, u"Cut"_s);
    // Only two documents have been added to the fresh archive, so the id 999 leads to none. Adding
    // the layer still works; the failure belongs to the load.
    Map->AddLayerFromDocument(999, u"TIF"_s, u"Gone"_s);
    int loaded = 0;
    LoadInThreads(loaded);
    // Three failed layers must not keep the pass from ending. If the end were never reported,
    // LoadInThreads would not return.
    EXPECT_EQ(loaded, 1);
    for (const QString& name : {u"Noise"_s, u"Cut"_s, u"Gone"_s}) {
        // Layers that failed stay in the map and can be found by name, which is how their errors
        // reach the user.
        TWClass_VEZO_LayerElementar* layer = Map->GetBorlexLayer(name);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(layer->HasLoadErrors()) << name.toStdString() << " kernel layer: " << (layer->TatukLayer() ? layer->TatukLayer()->Name().toStdString() : std::string("none"));
        // The stack has a fixed order: first the general line with the layer's name, then at least
        // one line with the cause. The check for the missing document below relies on that by
        // reading index 1.
        EXPECT_EQ(layer->ErrorStack().first(), u"The layer %1 could not be created."_s.arg(name));
        EXPECT_GE(layer->ErrorStack().size(), 2);
    }
    EXPECT_EQ(Map->GetBorlexLayer(u"Gone"_s)->ErrorStack().at(1),
              u"The document with the ID ADC_ID=999 could not be found!"_s);
}

TEST_F(GisMapArchive, TheObjectIdFieldAndTheSelectedIds)
{
    // A shapefile with INVID and ADC_ID, written by ogr2ogr.
    const QString shp = CopyFixture(u"areas.shp"_s);
    const QString withIds = Dir.filePath(u"ids.shp"_s);
    // The query adds both id fields to the shapes: a row with ROWID 1 gets the INVID OBJ1 and the
    // ADC_ID 101. The source file has neither, as the second layer shows.
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"ogr2ogr"_s, {u"-dialect"_s, u"SQLite"_s, u"-sql"_s,
                      u"SELECT Geometry, 'OBJ' || ROWID AS INVID, ROWID + 100 AS ADC_ID FROM areas"_s, withIds, shp})));
    TWClass_VEZO_LayerADC* ids = Map->AddLayerFromDocument(LinkDocument(withIds, u"SHP"_s), u"SHP"_s, u"Ids"_s);
    TWClass_VEZO_LayerADC* plain = Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Plain"_s);
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    // Where both INVID and ADC_ID exist, INVID is chosen. A layer without such a field falls back
    // to GIS_UID.
    EXPECT_EQ(ids->GetObjIDFieldname(), u"INVID"_s);
    EXPECT_EQ(plain->GetObjIDFieldname(), u"GIS_UID"_s);
    TW_GisLayerVector* vector = ids->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_GE(vector->ShapeCount(), 1);
    TW_GisShape* shape = vector->Shape(0);
    const QString id = vector->ValueText(*shape, vector->FindField(u"INVID"_s));
    // The flag has to be set before the call, because the same method adds or removes the id
    // depending on it.
    shape->Selected = true;
    ids->DoShapeSelectionChanged(shape);
    // Reporting the same shape twice must not list its id twice.
    ids->DoShapeSelectionChanged(shape);
    EXPECT_EQ(ids->SelectedObjectIDs(), QStringList{id});
    shape->Selected = false;
    // One report is enough to remove the id, although the selection was reported twice before.
    ids->DoShapeSelectionChanged(shape);
    EXPECT_TRUE(ids->SelectedObjectIDs().isEmpty());
}

// A map stored in the archive is built from its content when a layout shows it: its layers
// come from the same database, its print extent is theirs and it draws into a device.
TEST_F(GisMapArchive, AStoredMapIsPreparedForLayoutsAndDrawsItsLayers)
{
    const QString shp = CopyFixture(u"areas.shp"_s);
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Areas"_s);
    // Fill and outline get the same pure red, so the pixel checks on the drawn page can ask for
    // one exact colour. The setting travels with the stored map.
    Map->GetLayer(0)->LayerBasic()->SetLayerConfigString(u"[TatukGIS Layer]\r\nArea.Color=RED\r\nArea.OutlineColor=RED\r\n"_s);
    // The map is stored without having been loaded, so the archive holds its description and not
    // finished kernel layers.
    const int32_t mapID = StoreDocument(u"Site"_s, u"WGM"_s, Map->SaveToBytes());

    // Reads the item back from the database, so what is prepared below comes from the stored bytes
    // and not from the fixture's Map.
    std::unique_ptr<TWClass_DocumentItem> item = Database->DOCUMENTS_ReadDocumentItem(mapID);
    ASSERT_NE(item, nullptr);
    Database->DOCUMENTS_ADCPrepare(*item, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_GraphicDisplay));
    ASSERT_TRUE(item->IsPreparedVEZOMap()) << (item->PreparedInfo() ? item->PreparedInfo()->ADC_Info.toStdString() : "");
    // The prepared map belongs to the item, so this pointer is good only as long as the item
    // lives.
    auto* map = dynamic_cast<TWClass_VEZO_Map*>(item->PreparedDocument());
    ASSERT_NE(map, nullptr);
    // Preparing switches the map to layout mode and ties it to the item it came from.
    EXPECT_EQ(map->MapMode, emm_Layout);
    EXPECT_EQ(map->CurrentDocument(), item.get());
    // ogrinfo's extent of the file.
    const TOutsideToolRun run = OgrInfoSummary(shp);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    // Guards the numbers used below: if the fixture changes, the test stops here and not at a
    // puzzling extent or pixel.
    ASSERT_TRUE(run.Output.contains(u"Extent: (499000.000000, 5760000.000000) - (503000.000000, 5762000.000000)"_s));
    const TWO_Extent extent = map->PRINT_MapExtent();
    EXPECT_DOUBLE_EQ(extent.XMin, 499000);
    EXPECT_DOUBLE_EQ(extent.YMin, 5760000);
    EXPECT_DOUBLE_EQ(extent.XMax, 503000);
    EXPECT_DOUBLE_EQ(extent.YMax, 5762000);
    EXPECT_EQ(map->PRINT_MapUnits(), u"m"_s);

    // Without a map-layout element the print extent is shown, rounded to 1000: 499000 .. 503000
    // by 5760000 .. 5762000, 2 : 1 into a 400 x 300 destination gives 400 x 200 in its middle.
    TADC_VEZOMapInfo* info = item->VEZO_CreateMapInfo(nullptr);
    // The extent and the preparation come before drawing, since DrawBorlexClass works from what
    // they set.
    map->PrintExtent = extent;
    map->PrepareDrawBorlexClass(item.get());
    QImage page(400, 300, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        // The painter lives in an inner block, so it has finished with the image before the pixels
        // are read.
        QPainter painter(&page);
        TWO_DeviceContext dc(&painter);
        EXPECT_TRUE(map->DrawBorlexClass(dc, 96, info, page.rect(), page.rect()));
        // PrintCount tells a fresh print from a reused picture, which the return value cannot, as
        // it is true for both.
        EXPECT_EQ(map->PrintCount(), 1);
        // The same clip and extent again: the kept picture.
        EXPECT_TRUE(map->DrawBorlexClass(dc, 96, info, page.rect(), page.rect()));
        EXPECT_EQ(map->PrintCount(), 1);
        // Options that are no map placement draw nothing.
        EXPECT_FALSE(map->DrawBorlexClass(dc, 96, nullptr, page.rect(), page.rect()));
    }
    // The picture takes up y = 50 to 250 on the page. The centre at 150 is red, 40 and 260 lie in
    // the white strips above and below, and x = 5 shows that the full width is used.
    EXPECT_EQ(page.pixelColor(200, 150), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(200, 40), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(200, 260), QColor(255, 255, 255));
    EXPECT_EQ(page.pixelColor(5, 150), QColor(255, 0, 0));

    // Another clip prints again, only where the clip lies.
    QImage part(400, 300, QImage::Format_ARGB32_Premultiplied);
    part.fill(Qt::white);
    {
        QPainter painter(&part);
        TWO_DeviceContext dc(&painter);
        // The clip covers the left half, x = 0 to 199. It differs from the one kept, so the count
        // rises to 2, and x = 300 stays white although the destination is the whole page.
        EXPECT_TRUE(map->DrawBorlexClass(dc, 96, info, QRect(0, 0, 200, 300), part.rect()));
    }
    EXPECT_EQ(map->PrintCount(), 2);
    EXPECT_EQ(part.pixelColor(100, 150), QColor(255, 0, 0));
    EXPECT_EQ(part.pixelColor(300, 150), QColor(255, 255, 255));
}

TEST_F(GisMapArchive, AStoredMapWithALayerThatCannotBeMadeIsNotShownAndSaysWhy)
{
    const QString broken = Dir.filePath(u"noise.shp"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(512, '\x5a'));
    // Closing writes out the buffered bytes, so the file is complete on disk before the map opens
    // it.
    file.close();
    // The file is not judged when the layer is added or the map is saved; it fails when the stored
    // map is prepared.
    Map->AddLayerFromDocument(LinkDocument(broken, u"SHP"_s), u"SHP"_s, u"Noise"_s);
    const int32_t mapID = StoreDocument(u"Broken"_s, u"WGM"_s, Map->SaveToBytes());
    std::unique_ptr<TWClass_DocumentItem> item = Database->DOCUMENTS_ReadDocumentItem(mapID);
    ASSERT_NE(item, nullptr);
    Database->DOCUMENTS_ADCPrepare(*item, TADC_PrepareOptions(TADC_PrepareOption::AdcPo_GraphicDisplay));
    // One layer that cannot be made keeps the whole map from being shown, so a layout never shows
    // an incomplete map without notice.
    EXPECT_FALSE(item->IsPreparedVEZOMap());
    ASSERT_NE(item->PreparedInfo(), nullptr);
    // The reason is kept in the prepared info, which exists even though no map was prepared.
    EXPECT_TRUE(item->PreparedInfo()->ADC_Info.contains(u"The map contains layers that could not be created."_s))
        << item->PreparedInfo()->ADC_Info.toStdString();
}

TEST_F(GisMapArchive, ThePrintSelectionRemembersOnlyLayersWithSelectedShapes)
{
    const QString shp = CopyFixture(u"areas.shp"_s);
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Areas"_s);
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Other"_s);
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    // Without a selected shape neither layer gets an entry, not even one with an empty list.
    Map->PRINT_AssignMapSelection(Viewer);
    EXPECT_TRUE(Map->PrintSelection().empty());
    TW_GisLayerVector* areas = Map->GetLayer(0)->AsVectorLayer();
    ASSERT_NE(areas, nullptr);
    // Both layers read the same file, but each has its own shapes, so selecting in Areas leaves
    // Other without a selection and without an entry.
    areas->Shape(0)->Selected = true;
    areas->Shape(1)->Selected = true;
    Map->PRINT_AssignMapSelection(Viewer);
    ASSERT_EQ(Map->PrintSelection().size(), 1u);
    EXPECT_EQ(Map->PrintSelection()[0].Layername, u"Areas"_s);
    // The uids are stored as 32-bit numbers, in the order of the shapes.
    EXPECT_EQ(Map->PrintSelection()[0].UIDList, (std::vector<int32_t>{int32_t(areas->Shape(0)->Uid()),
                                                                     int32_t(areas->Shape(1)->Uid())}));
}

// Complete loading shows each layer in the progress window: the steps of the layers and two more.
TEST_F(GisMapArchive, CompleteLoadingShowsEachLayerInTheProgressWindow)
{
    const QString shp = CopyFixture(u"areas.shp"_s);
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Areas"_s);
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Districts"_s);
    QStringList steps;
    int32_t maximum = 0;
    // The hook is installed globally and its lambda refers to local variables, so it must not stay
    // in place when the test returns. The setter gives back the hook it replaces.
    const TProgressStepHook oldStep = SetProgressStepHook([&](const QString& text) { steps.append(text); });
    const TProgressSetMaxHook oldMax = SetProgressSetMaxHook([&](int32_t max) { maximum = max; });
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    // Both hooks are put back directly after the load, before the checks.
    SetProgressStepHook(oldStep);
    SetProgressSetMaxHook(oldMax);
    // Two layers and two more steps make 4. Only the layers send a text, so two lines are expected
    // and not four.
    EXPECT_EQ(maximum, 4);
    EXPECT_EQ(steps, (QStringList{u"Recalculation:\r\nAreas"_s, u"Recalculation:\r\nDistricts"_s}));
}

TEST_F(GisMapArchive, RectanglesAndClicksKeepTheSelectedIdsInTheirOrder)
{
    // Nine points O1 .. O9 at (10, 10) .. (90, 90), written by ogr2ogr from a CSV file.
    const QString csv = Dir.filePath(u"row.csv"_s);
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("WKT,INVID\n");
        // Each line holds a point and its id: i = 3 gives POINT (30 30) and O3. The quotes keep
        // the geometry together as one CSV value, and the header WKT marks it as the geometry
        // column.
        for (int i = 1; i <= 9; ++i)
            file.write(QStringLiteral("\"POINT (%1 %1)\",O%2\n").arg(i * 10).arg(i).toUtf8());
    }
    const QString shp = Dir.filePath(u"row.shp"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"ESRI Shapefile"_s, shp, csv})));
    TWClass_VEZO_LayerADC* layer = Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Row"_s);
    // Set before loading; the rectangles and clicks below depend on the layer letting its objects
    // be selected.
    layer->LayerBasic()->SetObjectsSelectable(true);
    Viewer.SetPixelSize(100, 100);
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    // Set after loading, so that this extent is in force during the steps. 100 units on 100 pixels
    // make one pixel one map unit.
    Viewer.SetVisibleExtent(TGisExtent::Of(0, 0, 100, 100));
    ASSERT_EQ(layer->GetObjIDFieldname(), u"INVID"_s);
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_EQ(vector->ShapeCount(), 9);
    const qsizetype invid = vector->FindField(u"INVID"_s);

    // Client pixel (x, y) is map point (x, 100 - y); a rectangle is given in map units from a to b
    // on both axes, a click by its map point. The lists are those the map gave before the ids got
    // their count beside the list: a shape deselected leaves the list, one selected anew is
    // appended at its end.
    enum TStep : uint8_t { Rectangle, Click };
    // The steps build on each other: each expected list starts from the selection the step before
    // left behind, so moving or removing one changes those after it.
    const struct
    {
        TStep Kind;
        TWClass_VEZO_Map::TEGIS_SelectionMode Mode;
        bool Shift;
        // For a click only A is used, for both axes; B repeats it for the failure message. With 10
        // the click goes to the map point (10, 10), where O1 lies.
        double A, B;
        QStringList Expected;
    } steps[] = {
        {Rectangle, TWClass_VEZO_Map::selModeNew, false, 0, 55, {u"O1"_s, u"O2"_s, u"O3"_s, u"O4"_s, u"O5"_s}},
        {Rectangle, TWClass_VEZO_Map::selModeRem, false, 25, 45, {u"O1"_s, u"O2"_s, u"O5"_s}},
        {Rectangle, TWClass_VEZO_Map::selModeAdd, false, 35, 75,
         {u"O1"_s, u"O2"_s, u"O5"_s, u"O4"_s, u"O6"_s, u"O7"_s}},
        // Shift toggles: O6 and O7 leave, O8 and O9 come.
        {Rectangle, TWClass_VEZO_Map::selModeNew, true, 55, 95,
         {u"O1"_s, u"O2"_s, u"O5"_s, u"O4"_s, u"O8"_s, u"O9"_s}},
        {Click, TWClass_VEZO_Map::selModeRem, false, 10, 10, {u"O2"_s, u"O5"_s, u"O4"_s, u"O8"_s, u"O9"_s}},
        {Click, TWClass_VEZO_Map::selModeNew, true, 10, 10,
         {u"O2"_s, u"O5"_s, u"O4"_s, u"O8"_s, u"O9"_s, u"O1"_s}},
        {Click, TWClass_VEZO_Map::selModeNew, true, 40, 40, {u"O2"_s, u"O5"_s, u"O8"_s, u"O9"_s, u"O1"_s}},
        {Rectangle, TWClass_VEZO_Map::selModeNew, false, 0, 100,
         {u"O1"_s, u"O2"_s, u"O3"_s, u"O4"_s, u"O5"_s, u"O6"_s, u"O7"_s, u"O8"_s, u"O9"_s}},
        {Rectangle, TWClass_VEZO_Map::selModeRem, false, 15, 85, {u"O1"_s, u"O9"_s}},
        {Rectangle, TWClass_VEZO_Map::selModeAdd, false, 45, 65, {u"O1"_s, u"O9"_s, u"O5"_s, u"O6"_s}},
    };
    for (const auto& step : steps) {
        Map->SelectionMode = step.Mode;
        // The y axis is turned over and the corners swap, so the top edge comes from B. For 25 to
        // 45 the rectangle spans x 25 to 45 and y 55 to 75, which holds O3 at pixel (30, 70) and
        // O4 at (40, 60).
        if (step.Kind == Rectangle)
            Map->DoSelectRect(step.Shift, QRectF(QPointF(step.A, 100 - step.B), QPointF(step.B, 100 - step.A)));
        else
            Map->DoSelect(step.Shift, step.A, 100 - step.A);
        EXPECT_EQ(layer->SelectedObjectIDs(), step.Expected) << step.A << " .. " << step.B;
        // Collects the ids from the selected flags of the shapes, in file order, to prove that the
        // flags and the id list hold the same set after each step.
        QStringList flagged;
        for (qsizetype i = 0; i < vector->ShapeCount(); ++i)
            if (vector->Shape(i)->Selected)
                flagged.append(vector->ValueText(*vector->Shape(i), invid));
        QStringList sorted = step.Expected;
        // The id list is in order of selection, the flags in file order, so a sorted copy is
        // compared. Sorting as text gives the file order only because the numbers O1 to O9 have
        // one digit.
        sorted.sort();
        EXPECT_EQ(flagged, sorted) << step.A << " .. " << step.B;
    }
}

} // namespace GisMapArchiveTest
