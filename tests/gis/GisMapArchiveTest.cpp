#include "DatabaseTestServers.h"
#include "GisTestSupport.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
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
    EXPECT_TRUE(OutsideToolSucceeded(run));
    const QRegularExpressionMatch match = QRegularExpression(u"Feature Count: (\\d+)"_s).match(run.Output);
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
        ASSERT_TRUE(OpenTestConnection(physical, TTestBackend::SQLite, Dir.path(), whyNot)) << whyNot.toStdString();
        physical.DatabaseDefs().FOneTableSetPrefix = u"BORLEX"_s;
        DropTestTables(physical, u"BORLEX"_s);
        physical.TABLES_UniquePrepareDatabase();
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Map->SetCurrentDB(Database.get());
    }
    // A file of the fixtures copied into the test folder (a shapefile with its companions).
    QString CopyFixture(const QString& name)
    {
        const QString base = QFileInfo(name).completeBaseName();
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
        Database->DOCUMENTS_AddDocument(*item, false);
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
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }
    static QByteArray FileBytes(const QString& file)
    {
        QFile f(file);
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
        Map->LoadMapSettings(&Viewer, UseThreadLoading);
        if (!Map->LoadPassEnded())
            loop.exec();
    }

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
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = Dir.filePath(u"plan.png"_s);
    ASSERT_TRUE(picture.save(png));
    Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Areas"_s);
    Map->AddLayerFromDocument(StoreDocument(u"Grid"_s, u"TIF"_s, FileBytes(Fixture(u"grid.tif"_s))), u"TIF"_s,
                              u"Grid"_s);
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
    EXPECT_EQ(loaded, 2);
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
    EXPECT_EQ(Map->Hierarchy_GetGroupNames(), QStringList{u"All Layer"_s});
    // The loaded map takes its coordinate system, and its extent is the union of the layers'.
    EXPECT_EQ(Viewer.CRS().EPSG(), 25832);
    const TGisExtent all = Map->ProjectedExtent();
    EXPECT_DOUBLE_EQ(all.XMin, 0);
    EXPECT_DOUBLE_EQ(all.YMax, 5762000);
}

TEST_F(GisMapArchive, AThreadPassWithKMLAndMIFLayersEnds)
{
    const QString shp = CopyFixture(u"areas.shp"_s);
    const QString kml = Dir.filePath(u"areas.kml"_s);
    const QString mif = Dir.filePath(u"areas.mif"_s);
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"KML"_s, kml, shp})));
    ASSERT_TRUE(OutsideToolSucceeded(
        RunOutsideTool(u"ogr2ogr"_s, {u"-f"_s, u"MapInfo File"_s, u"-dsco"_s, u"FORMAT=MIF"_s, mif, shp})));
    Map->AddLayerFromDocument(LinkDocument(kml, u"KML"_s), u"KML"_s, u"Kml"_s);
    Map->AddLayerFromDocument(LinkDocument(mif, u"MIF"_s), u"MIF"_s, u"Mif"_s);
    int loaded = 0;
    LoadInThreads(loaded);
    EXPECT_EQ(loaded, 1);
    QStringList errors;
    Map->GetMapLoadErrors(errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(Viewer.LayerCount(), 2);
    // Workers may finish in any order; the pass puts the layers back into map order.
    EXPECT_EQ(Viewer.Layer(0)->Name(), u"Kml"_s);
    EXPECT_EQ(Viewer.Layer(1)->Name(), u"Mif"_s);
    EXPECT_EQ(Viewer.Layer(0)->AsVector()->ShapeCount(), OgrFeatureCount(kml));
    EXPECT_EQ(Viewer.Layer(1)->AsVector()->ShapeCount(), OgrFeatureCount(mif));
}

TEST_F(GisMapArchive, BadDocumentsGiveTheLayersErrorLinesAndThePassStillEnds)
{
    QByteArray noise(4096, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QByteArray truncatedTiff = FileBytes(Fixture(u"grid.tif"_s)).left(300);
    Map->AddLayerFromDocument(StoreDocument(u"Noise"_s, u"SHP"_s, noise), u"SHP"_s, u"Noise"_s);
    Map->AddLayerFromDocument(StoreDocument(u"Cut"_s, u"TIF"_s, truncatedTiff), u"TIF"_s, u"Cut"_s);
    Map->AddLayerFromDocument(999, u"TIF"_s, u"Gone"_s);
    int loaded = 0;
    LoadInThreads(loaded);
    EXPECT_EQ(loaded, 1);
    for (const QString& name : {u"Noise"_s, u"Cut"_s, u"Gone"_s}) {
        TWClass_VEZO_LayerElementar* layer = Map->GetBorlexLayer(name);
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(layer->HasLoadErrors()) << name.toStdString() << " kernel layer: " << (layer->TatukLayer() ? layer->TatukLayer()->Name().toStdString() : std::string("none"));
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
    ASSERT_TRUE(OutsideToolSucceeded(RunOutsideTool(
        u"ogr2ogr"_s, {u"-dialect"_s, u"SQLite"_s, u"-sql"_s,
                      u"SELECT Geometry, 'OBJ' || ROWID AS INVID, ROWID + 100 AS ADC_ID FROM areas"_s, withIds, shp})));
    TWClass_VEZO_LayerADC* ids = Map->AddLayerFromDocument(LinkDocument(withIds, u"SHP"_s), u"SHP"_s, u"Ids"_s);
    TWClass_VEZO_LayerADC* plain = Map->AddLayerFromDocument(LinkDocument(shp, u"SHP"_s), u"SHP"_s, u"Plain"_s);
    Map->LoadMapSettings(&Viewer, UseCompleteLoading);
    EXPECT_EQ(ids->GetObjIDFieldname(), u"INVID"_s);
    EXPECT_EQ(plain->GetObjIDFieldname(), u"GIS_UID"_s);
    TW_GisLayerVector* vector = ids->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_GE(vector->ShapeCount(), 1);
    TW_GisShape* shape = vector->Shape(0);
    const QString id = vector->ValueText(*shape, vector->FindField(u"INVID"_s));
    shape->Selected = true;
    ids->DoShapeSelectionChanged(shape);
    ids->DoShapeSelectionChanged(shape);
    EXPECT_EQ(ids->SelectedObjectIDs(), QStringList{id});
    shape->Selected = false;
    ids->DoShapeSelectionChanged(shape);
    EXPECT_TRUE(ids->SelectedObjectIDs().isEmpty());
}

} // namespace GisMapArchiveTest
