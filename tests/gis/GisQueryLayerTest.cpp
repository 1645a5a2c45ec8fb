// Object-query layers: the statement a map layer runs for a single query of its query, on a SQLite
// file, PostgreSQL and MariaDB, with the fixture objects of tests/fixtures/gis/G.tsv stored as
// boreholes of project GIS001 through the object layers.

#include "BoreholeLogStore.h"
#include "GisTestSupport.h"
#include "TW_FakeViewHandlers.h"
#include "DatabaseTestServers.h"
#include "TW_OutsideTools.h"
#include "TW_ImageCheck.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "automation/links/TW_WLConditionLink.h"
#include "automation/links/TW_WLConditionLinks.h"
#include "automation/links/TW_WLGoToURL.h"
#include "automation/links/TW_WLLink.h"
#include "database/model/TW_Database.h"
#include "documents/TADC_VEZOMapInfo.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/graphics/world/TWO_System.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLayoutExtent.h"
#include "gis/layout/TBorlexVEZOOverlayHelper.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "gis/layout/TW_VEZO_OverlayManager.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/ui/window/TBorlexVEZOConditionPanel.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_Picture.h"
#include "graphics/elements/pictures/TW_PictureDrawOptions.h"
#include "foundation/graphics/TSJPGImage.h"
#include "foundation/graphics/TSMetafile.h"
#include "gis/query/TW_VEZO_MapObjectLink.h"
#include "gis/query/TW_VEZO_MapObjectLinks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "foundation/resources/LocalizedString.h"
#include "queries/commands/TWQ_CommandNode.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "foundation/errors/EBorlexError.h"
#include "gis/query/TW_WQGISQuery.h"
#include "gis/window/TEGIS_Functions.h"
#include "commands/TW_MessageDialogs.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQWhere.h"
#include "gis/map/TW_VEZO_Geometry.h"
#include "objects/TW_BorlexObject.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace GisQueryLayerTestDetail {

const QString ProjectID = u"GIS001"_s;

using GisTestSupport::TGisObject;

std::vector<TGisObject> ReadObjects()
{
    return GisTestSupport::ReadGisObjects();
}

QStringList FieldNames(const TWClass_Table& table)
{
    QStringList names;
    const TWClass_FieldDefs* fields = table.TableStructure()->FieldDefs();
    for (qsizetype i = 0; i < fields->Count(); ++i)
        names.append(fields->FieldDef(i)->Field_Name());
    return names;
}

// The values of the table's column, keyed by the key column's values.
std::map<QString, QString> ColumnByObject(const TWClass_Table& table, const QString& key, const QString& column)
{
    const qsizetype keyIndex = table.TableStructure()->FieldDefs()->FindFieldIndex(key);
    const qsizetype valueIndex = table.TableStructure()->FieldDefs()->FindFieldIndex(column);
    std::map<QString, QString> values;
    EXPECT_GE(keyIndex, 0) << key.toStdString() << " in " << FieldNames(table).join(u',').toStdString();
    EXPECT_GE(valueIndex, 0) << column.toStdString();
    if (keyIndex < 0 || valueIndex < 0)
        return values;
    for (qsizetype i = 0; i < table.TableData()->Count(); ++i) {
        const TWClass_Record* record = table.TableData()->Record(i);
        values[record->GetValue(keyIndex).trimmed()] = record->GetValue(valueIndex).trimmed();
    }
    return values;
}

// The A4 page at 150 dpi, drawn as a printer would.
QImage DrawLayoutPage(TWClass_Graphic& graphic)
{
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 150, 2100, 2970, page.rect());
    TWO_DeviceContext dc(&painter);
    TWL_DrawOptions options;
    options.OutDest = WLDT_Printer;
    options.ClipRect = TWRect{0, 0, 2100, 2970};
    graphic.GraphicObjects()->DrawAll(&dc, nullptr, options, world);
    return page;
}

class GisQueryLayer : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The project database with the fixture objects; false with the reason when the server cannot
    // be reached.
    GisQueryLayer()
    {
        RegisterBorlexClasses(FRegistry);
        RegisterGISClasses(FRegistry);
    }
    bool Open(QString& whyNot, const std::function<void(TWClass_ObjectTypeDefinitions&)>& adjustType = {})
    {
        FRegistered = TW_Borlex::CreateRoot<TWClass_Database>();
        FRegistered->INIT_CreatePhysicalLink(FDC_DataBase, QString::fromUtf8(TestBackendName(GetParam())));
        FDatabase = FRegistered->WDODatabase();
        if (!OpenTestConnection(*FDatabase, GetParam(), FDir.path(), whyNot))
            return false;
        DropTestTables(*FDatabase, FDatabase->OneTableSetPrefix());
        BoreholeLogStore::PrepareBoreholeDatabase(*FDatabase, adjustType, {u"G-1"_s, u"gis"_s, u"Maps"_s}, ProjectID);
        TObjectDatabaseAccess access(*FDatabase);
        int32_t number = 1;
        for (const TGisObject& object : ReadObjects()) {
            BoreholeLogStore::TFixtureBorehole borehole;
            borehole.Name = object.ShortName;
            borehole.Title = object.LongName;
            borehole.East = object.East;
            borehole.North = object.North;
            borehole.FinalDepth = u"5.00"_s;
            borehole.HeadValues = {{u"EPSG"_s, object.EPSG}};
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, number++, borehole, ProjectID));
        }
        return true;
    }
    TPJO_Database& Database() { return *FDatabase; }

    // A query of the location register's boreholes (a default join) with the names and the
    // coordinate system as result fields.
    std::unique_ptr<TWClass_WQQuery> BoreholeQuery(TWClass_WQSingleQuery*& single)
    {
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->SetQueryResultType(wqqrt_loc);
        query->SetQueryExecuteType(wqqet_sqlselect);
        single = query->SingleQueries()->AddSingleQuery();
        SetBoreholeJoin(*single);
        return query;
    }
    static void SetBoreholeJoin(TWClass_WQSingleQuery& query)
    {
        TWClass_WQSingleQuery* single = &query;
        single->SetQueryType(wqsqt_DefaultJoin);
        single->Tables()->AddTables({u"LOCREG"_s});
        for (const QString& field : {u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s})
            single->ResultFields()->AddResultField(field);
        single->Where()->AddOr()->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BOREHOLE'"_s, true);
    }

    // A map in EPSG 25832 of the database, without layers.
    void NewMap()
    {
        FMap = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        FMap->SetCurrentDB(FRegistered.get());
        FMap->MapSettings()->SetEPSGCode(25832);
    }
    // Such a map with one query layer of the query.
    TWClass_VEZO_LayerQuery* AddLayer(const TWClass_WQQuery& query, const QString& templateObjID = QString())
    {
        NewMap();
        auto* layer = FMap->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        layer->SetDisplayName(u"Boreholes"_s);
        layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
        layer->LayerBasic()->SetActive(true);
        layer->WQQuery()->AssignClass(&query);
        layer->SetTemplateObjID(templateObjID);
        return layer;
    }
    void LoadMap() { FMap->LoadMapSettings(&FViewer, UseCompleteLoading); }

    // The database with the boreholes' geometry table, where G 1 and G 2 keep a square of 20 m
    // about their points, and a map of one layer of the type's query, built; none when the server
    // cannot be reached.
    TWClass_VEZO_LayerQuery* OpenOutlineLayer(QString& whyNot)
    {
        if (!Open(whyNot, GisTestSupport::AddBoreholeGeometryTable))
            return nullptr;
        TObjectDatabaseAccess access(Database());
        GisTestSupport::StoreSquares(access, Database(), ProjectID,
                                     {{1, {3500100, 5800100}}, {2, {3500150, 5800110}}});
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        query->InitLocTypeQuery(u"BOREHOLE"_s, Database().OneTableSetPrefix());
        query->SetQueryType(wqwqt_LocTypes);
        query->ObjectDescriptor = u"BOREHOLE"_s;
        // Without coordinate fields: the geometry table stands in for them.
        TWClass_WQTemplateDestFields* dest = query->FirstSingleQuery()->TemplateDef()->TemplateDestFields();
        dest->SetDestXCOORDField(QString());
        dest->SetDestYCOORDField(QString());
        TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
        layer->WQQuery()->ObjectDescriptor = u"BOREHOLE"_s;
        LoadMap();
        return layer;
    }

    // A mini graphic "Mini" of the query: a white page of 10 x 6 mm with a red frame drawn of the
    // outline width; none (and a failed test) when the query has no place for it.
    TWClass_VEZO_MiniLayout* AddMiniGraphic(TWClass_WQQuery& query, TPlacementCorner corner, int32_t outlineWidth)
    {
        auto* config = dynamic_cast<TWClass_VEZO_LayerConfig*>(query.VEZO_LayerConfig());
        auto* minis = config ? dynamic_cast<TWClass_VEZO_MiniLayouts*>(config->MiniLayouts()) : nullptr;
        EXPECT_NE(minis, nullptr);
        if (!minis)
            return nullptr;
        TWClass_VEZO_MiniLayout* mini = minis->AddMiniLayout();
        mini->SetFileName(FDir.filePath(u"Mini.WLO"_s));
        mini->SetPlacementCorner(corner);
        mini->SetDrawOutLine(true);
        mini->OutLine()->SetWidth(outlineWidth);
        mini->OutLine()->SetColor(0x0000FF);
        auto page = TW_Borlex::CreateRoot<TWClass_Graphic>();
        page->SetIsLayout(true);
        page->Page()->GetPageParams()->SetPageSizeX(100);
        page->Page()->GetPageParams()->SetPageSizeY(60);
        page->SaveToFile(mini->FileName());
        return mini;
    }

    // A layout's map element of a map with a query layer whose query carries a mini graphic: a page
    // of 10 x 6 mm, white but for its red frame, the middle of its lower edge on the object; the
    // element shows 200 x 60 m holding G 1, G 2 and O'Brien, not G 4.
    struct TMiniGraphicLayout
    {
        std::unique_ptr<TWClass_WQQuery> Query;
        std::unique_ptr<TWClass_Graphic> Graphic;
        std::unique_ptr<TWClass_DocumentItem> Item;
        TWClass_DrawVarPicture* Picture = nullptr;
        TWClass_VEZO_MapLayout* Layout = nullptr;
        TWClass_VEZO_LayerQuery* Layer = nullptr;
    };
    void MakeMiniGraphicLayout(TMiniGraphicLayout& made)
    {
        TWClass_WQSingleQuery* single = nullptr;
        made.Query = BoreholeQuery(single);
        TWClass_WQQuery* query = made.Query.get();
        // The mini graphic's frame is 3 pixels wide.
        ASSERT_NE(AddMiniGraphic(*query, pc_BottomCenter, 2), nullptr);
        made.Layer = AddLayer(*query);
        made.Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        TWClass_Graphic* graphic = made.Graphic.get();
        graphic->SetIsLayout(true);
        made.Picture = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
        made.Picture->Basic()->SetXPos(200);
        made.Picture->Basic()->SetYPos(300);
        made.Picture->Basic()->SetXWide(1000);
        made.Picture->Basic()->SetYWide(500);
        made.Picture->Basic()->SetLayer(1);
        made.Layout = static_cast<TWClass_VEZO_MapLayout*>(made.Picture->SetObject(
            TWClass_DrawVarPicture::PropVEZOMapLayout, TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>()));
        TWClass_DrawVarPicture* picture = made.Picture;
        TWClass_VEZO_MapLayout* layout = made.Layout;
        ASSERT_NE(layout, nullptr);
        // 200 x 60 m holding G 1, G 2 and O'Brien (EPSG 25832 numbers by cs2cs, as above), not G 4.
        layout->Extent()->SetRoundMapLimits(false);
        layout->Extent()->SetUseUserExtent(true);
        layout->Extent()->SetUserExtent(TWO_Extent{500000, 5798200, 500200, 5798260});
        picture->SetExtention();
        made.Item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        TWClass_DocumentItem* item = made.Item.get();
        item->SetADC_TYPE(u"WGM"_s);
        item->ADC_PRDATA = std::unique_ptr<TW_Borlex>(std::move(FMap));
        picture->PictureDataSource()->CurrentADCObject = item;
    }

    TW_ClassRegistry FRegistry;
    TW_ClassRegistryScope FScope{FRegistry};
    QTemporaryDir FDir;
    std::unique_ptr<TWClass_Database> FRegistered;
    TPJO_Database* FDatabase = nullptr;
    std::unique_ptr<TWClass_VEZO_Map> FMap;
    TW_GisViewer FViewer;
};

// The point of each feature, keyed by the feature's long name.
std::map<QString, std::pair<double, double>> PointsByName(const TW_GisLayerVector& layer)
{
    std::map<QString, std::pair<double, double>> points;
    const qsizetype name = layer.FindField(u"LOCREG.LONGNAME"_s);
    EXPECT_GE(name, 0);
    for (qsizetype i = 0; name >= 0 && i < layer.ShapeCount(); ++i) {
        const TW_GisShape& shape = *layer.Shape(i);
        const TGisExtent extent = shape.Extent();
        points[layer.ValueText(shape, name)] = {extent.XMin, extent.YMin};
    }
    return points;
}

#define BORLEX_OPEN_GIS_DATABASE()                                                                           \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!Open(borlexWhyNot))                                                                             \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

TEST_P(GisQueryLayer, TheDatabaseFormSelectsDistinctObjectsWithTheirCoordinates)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    ASSERT_NE(single, nullptr);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    const QString text = runner->LastStatement().Text;
    EXPECT_TRUE(text.startsWith(u"SELECT DISTINCT LOCREG.INVID, LOCREG.XCOORD, LOCREG.YCOORD"_s)) << text.toStdString();
    ASSERT_EQ(table->TableData()->Count(), 6);
    // Object ids of project and number, and the coordinates as stored.
    const std::map<QString, QString> ids = ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.INVID"_s);
    EXPECT_EQ(ids.at(u"G 1"_s).left(10), u"GIS0010001"_s);
    EXPECT_EQ(ids.at(u"G 6"_s).left(10), u"GIS0010006"_s);
    const std::map<QString, QString> east = ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.XCOORD"_s);
    const std::map<QString, QString> north = ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.YCOORD"_s);
    for (const TGisObject& object : ReadObjects()) {
        SCOPED_TRACE(object.ShortName.toStdString());
        EXPECT_DOUBLE_EQ(east.at(object.LongName).toDouble(), object.East.toDouble());
        EXPECT_DOUBLE_EQ(north.at(object.LongName).toDouble(), object.North.toDouble());
    }
}

TEST_P(GisQueryLayer, TheProjectFormBindsTheProjectAndKeepsEveryRow)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Project, nullptr, *table, ProjectID));
    const TWDO_SQLStatement& statement = runner->LastStatement();
    EXPECT_TRUE(statement.Text.startsWith(u"SELECT LOCREG.INVID, LOCREG.XCOORD, LOCREG.YCOORD"_s))
        << statement.Text.toStdString();
    // The project id is a value of the statement, never a part of its text.
    EXPECT_FALSE(statement.Text.contains(ProjectID)) << statement.Text.toStdString();
    EXPECT_TRUE(statement.HasValues());
    EXPECT_EQ(table->TableData()->Count(), 6);

    // Another project finds nothing.
    auto other = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Project, nullptr, *other, u"GIS002"_s));
    EXPECT_EQ(other->TableData()->Count(), 0);
}

TEST_P(GisQueryLayer, AnIdOnlyRunReadsTheIdColumnAlone)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, true, gqf_Project, nullptr, *table, ProjectID));
    EXPECT_EQ(table->TableStructure()->FieldDefs()->Count(), 1);
    EXPECT_EQ(table->TableData()->Count(), 6);
}

TEST_P(GisQueryLayer, AParameterIsBoundAndFindsItsRow)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_WQAnd* condition = single->Where()->Item(0)->AddAnd(u"LOCREG.LONGNAME"_s, u"=:?"_s, true);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    // Without a value the single query cannot be run.
    EXPECT_FALSE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    // The value the user gave last, as the layer's check before its build takes it.
    condition->SetLastParamValue(u"O'Brien"_s);
    ASSERT_TRUE(runner->ParamsNeeded(&Database(), *single,
                                     WQParamsSource(tsqps_LastValue) | WQParamsSource(tsqps_DisableDialog)));
    ASSERT_TRUE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    EXPECT_FALSE(runner->LastStatement().Text.contains(u"Brien"_s)) << runner->LastStatement().Text.toStdString();
    ASSERT_EQ(table->TableData()->Count(), 1) << runner->LastStatement().Text.toStdString() << " | "
                                              << runner->LastStatement().ValuesText().toStdString();
    EXPECT_EQ(ColumnByObject(*table, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s).at(u"O'Brien"_s), u"31467"_s);
}

TEST_P(GisQueryLayer, AUserStatementCannotBeShownOnAMap)
{
    BORLEX_OPEN_GIS_DATABASE();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryExecuteType(wqqet_sqlselect);
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    single->SetQueryType(wqsqt_UserSQL);
    auto runner = TW_Borlex::CreateRoot<TWClass_WQGISQuery>();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    EXPECT_FALSE(runner->GetGISResultTable(Database(), *single, false, gqf_Database, nullptr, *table, QString()));
    // A single query outside a query neither.
    auto alone = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    alone->SetQueryType(wqsqt_DefaultJoin);
    EXPECT_FALSE(runner->GetGISResultTable(Database(), *alone, false, gqf_Database, nullptr, *table, QString()));
}

TEST_P(GisQueryLayer, TheLayerShowsTheObjectsAsPointsOfTheMapSystem)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    EXPECT_EQ(layer->ErrorText(), QString());
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_EQ(vector->ShapeCount(), 6);
    // cs2cs -f %.4f EPSG:31467 EPSG:25832 (northing first, as EPSG:31467 orders its axes).
    struct TExpected
    {
        const char16_t* Name;
        double X;
        double Y;
    };
    const TExpected expected[] = {
        {u"G 1", 500027.4923, 5798220.1329},
        {u"G 2", 500077.4726, 5798230.1282},
        {u"O'Brien", 500147.4446, 5798220.1311},
        {u"G 4", 500227.4140, 5798300.0980},
        // Rows without a system of their own ("0", "1") keep their numbers.
        {u"G 5", 3500400, 5800200},
        {u"G 6", 3500500, 5800250},
    };
    const auto points = PointsByName(*vector);
    for (const TExpected& e : expected) {
        SCOPED_TRACE(QString::fromUtf16(e.Name).toStdString());
        ASSERT_EQ(points.count(QString::fromUtf16(e.Name)), 1u);
        const auto& [x, y] = points.at(QString::fromUtf16(e.Name));
        EXPECT_NEAR(x, e.X, 0.01);
        EXPECT_NEAR(y, e.Y, 0.01);
    }
    EXPECT_EQ(vector->CRS().EPSG(), 25832);
    // The object id is found in the qualified column.
    EXPECT_EQ(layer->GetObjIDFieldname(), u"LOCREG.INVID"_s);
    // Selecting a feature lists its object.
    TW_GisShape* first = vector->Shape(0);
    first->Selected = true;
    layer->DoShapeSelectionChanged(first);
    ASSERT_EQ(layer->SelectedObjectIDs().size(), 1);
    EXPECT_TRUE(layer->SelectedObjectIDs().first().startsWith(u"GIS001"_s));
    first->Selected = false;
    layer->DoShapeSelectionChanged(first);
    EXPECT_TRUE(layer->SelectedObjectIDs().isEmpty());
}

TEST_P(GisQueryLayer, ALayerOfTheVisibleDataIsBuiltAnewForANewExtent)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 6);
    // A seventh object appears only after a rebuild, which a layer of all data does not ask for.
    BoreholeLogStore::TFixtureBorehole borehole;
    borehole.Title = u"G 7"_s;
    borehole.East = u"3500600"_s;
    borehole.North = u"5800300"_s;
    borehole.FinalDepth = u"5.00"_s;
    TObjectDatabaseAccess access(Database());
    ASSERT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, 7, borehole, ProjectID));
    layer->OnDoVisibleExtentChange(&FViewer);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 6);
    layer->LayerBasic()->SetRequestVisibleDataOnly(true);
    layer->OnDoVisibleExtentChange(&FViewer);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 7);
    // The viewer holds the new kernel layer only.
    ASSERT_EQ(FViewer.LayerCount(), 1);
    EXPECT_EQ(FViewer.Layer(0), layer->TatukLayer());
}

TEST_P(GisQueryLayer, RowsThatLaterSequenceQueriesFindCannotBeSelected)
{
    BORLEX_OPEN_GIS_DATABASE();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryExecuteType(wqqet_sqlselect);
    query->Queries()->SetExecuteSequence(true);
    TWClass_WQSingleQueries* sequence = query->Queries()->SequenceQueries();
    SetBoreholeJoin(*sequence->AddSingleQuery());
    for (const QString& name : {u"G 2"_s, u"G 4"_s}) {
        TWClass_WQSingleQuery* further = sequence->AddSingleQuery();
        SetBoreholeJoin(*further);
        further->Where()->Item(0)->AddAnd(u"LOCREG.LONGNAME"_s, u"='"_s + name + u"'"_s, true);
    }
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    EXPECT_TRUE(layer->IsSequenceQuery());
    LoadMap();
    EXPECT_EQ(layer->ErrorText(), QString());
    TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_EQ(vector->ShapeCount(), 6);
    const qsizetype name = vector->FindField(u"LOCREG.LONGNAME"_s);
    const qsizetype mark = vector->FindField(u"%VEZO_SELECTION"_s);
    ASSERT_GE(mark, 0);
    for (qsizetype i = 0; i < vector->ShapeCount(); ++i) {
        TW_GisShape& shape = *vector->Shape(i);
        const QString longName = vector->ValueText(shape, name);
        SCOPED_TRACE(longName.toStdString());
        const bool foundLater = longName == u"G 2"_s || longName == u"G 4"_s;
        EXPECT_EQ(vector->ValueText(shape, mark), foundLater ? u"0"_s : u"1"_s);
        // A click selects the others only.
        shape.Selected = true;
        layer->DoShapeSelectionChanged(&shape);
        EXPECT_EQ(shape.Selected, !foundLater);
    }
    EXPECT_EQ(layer->SelectedObjectIDs().size(), 4);
}

TEST_P(GisQueryLayer, TheWebExportHoldsTheFeaturesWithoutCoordinateFields)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    layer->WEBMAP_ExportToJSON(FDir.path());
    ASSERT_TRUE(QFileInfo::exists(layer->WEBMAP_JSONFile()));
    // python3's json reads the file: its features and their property names.
    const TOutsideToolRun run = RunOutsideTool(
        u"python3"_s,
        {u"-c"_s, u"import json,sys\n"
                  u"d=json.load(open(sys.argv[1],encoding='utf-8'))\n"
                  u"print(len(d['features']))\n"
                  u"print(','.join(sorted({k for f in d['features'] for k in f['properties']})))\n"
                  u"print('|'.join(sorted(f['properties']['LONGNAME'] for f in d['features'])))"_s,
         layer->WEBMAP_JSONFile()});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << run.Errors.toStdString();
    const QStringList lines = run.Output.trimmed().split(u'\n');
    ASSERT_EQ(lines.size(), 3) << run.Output.toStdString();
    // The row whose system field is empty (G 5: "0" is no code of the list) is left out.
    EXPECT_EQ(lines.at(0).trimmed(), u"5"_s);
    EXPECT_EQ(lines.at(1).trimmed(), u"INVID,LONGNAME"_s);
    EXPECT_EQ(lines.at(2).trimmed(), u"G 1|G 2|G 4|G 6|O'Brien"_s);
    // The map's own layer keeps its fields and features.
    EXPECT_GE(layer->TatukVectorLayer()->FindField(u"LOCREG.XCOORD"_s), 0);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 6);
}

TEST_P(GisQueryLayer, TheWebSymbolFollowsTheMarkerStyle)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    TW_GisLayer* kernel = layer->TatukLayer();
    ASSERT_NE(kernel, nullptr);
    // The default symbol of a new layer: a circle of 8 pixels.
    EXPECT_EQ(layer->WEBMAP_LayerSymbol_GetCSSClassName(), u"circle"_s);
    EXPECT_EQ(layer->WEBMAP_GetLayerStyle(), u"    style: createPointStyleFunction(3, '#808080', '#000000', 'circle')\r"_s);
    std::vector<std::pair<QString, QString>> values;
    ASSERT_TRUE(layer->WEBMAP_internalGetLayerLegendStyle(values));
    ASSERT_EQ(values.size(), 7u);
    EXPECT_EQ(values[0], std::make_pair(u"width"_s, u"8px"_s));
    EXPECT_EQ(values[6], std::make_pair(u"border-radius"_s, u"4px"_s));
    const std::pair<const char16_t*, const char16_t*> styles[] = {
        {u"BOX", u"square"},           {u"CROSS", u"cross"},
        {u"DIAGCROSS", u"diagCross"},  {u"TRIANGLEUP", u"triangleUp"},
        {u"TRIANGLEDOWN", u"triangleDown"}, {u"TRIANGLELEFT", u"triangleLeft"},
        {u"TRIANGLERIGHT", u"triangleRight"}, {u"CIRCLE", u"circle"},
    };
    for (const auto& [style, css] : styles) {
        kernel->Params().SetValue(u"Marker.Style"_s, QString::fromUtf16(style));
        EXPECT_EQ(layer->WEBMAP_LayerSymbol_GetCSSClassName(), QString::fromUtf16(css));
    }
    kernel->Params().SetValue(u"Marker.Style"_s, u"CROSS"_s);
    values.clear();
    EXPECT_TRUE(layer->WEBMAP_internalGetLayerLegendStyle(values));
    EXPECT_TRUE(values.empty());
    kernel->Params().SetValue(u"Marker.Style"_s, u"TRIANGLEUP"_s);
    values.clear();
    ASSERT_TRUE(layer->WEBMAP_internalGetLayerLegendStyle(values));
    ASSERT_EQ(values.size(), 6u);
    EXPECT_EQ(values[2], std::make_pair(u"border-left"_s, u"4px solid transparent"_s));
    EXPECT_EQ(values[5], std::make_pair(u"border-bottom"_s, u"8px solid #808080"_s));
    kernel->Params().SetValue(u"Marker.ShowLegend"_s, u"FALSE"_s);
    EXPECT_FALSE(layer->WEBMAP_internalGetLayerLegendStyle(values));
}

TEST_P(GisQueryLayer, ATemplateWithoutItsObjectFieldGivesTheLayerError)
{
    BORLEX_OPEN_GIS_DATABASE();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->InitLocTypeQuery(u"BOREHOLE"_s, Database().OneTableSetPrefix());
    query->FirstSingleQuery()->TemplateDef()->TemplateDestFields()->SetDestOIDField(QString());
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    const QStringList lines = layer->ErrorStack();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(0), u"The layer Boreholes could not be created."_s);
    EXPECT_EQ(lines.at(1), u"The data field OID of the system query is not defined. Please fill in this "
                           u"information on the system tab."_s);
    // A new layer that failed leaves no kernel layer in the viewer.
    EXPECT_EQ(layer->TatukLayer(), nullptr);
}

TEST_P(GisQueryLayer, AUserJoinWithoutItsFieldsGivesTheLayerError)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    single->SetQueryType(wqsqt_UserJoin);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    const QStringList lines = layer->ErrorStack();
    ASSERT_EQ(lines.size(), 2) << layer->ErrorText().toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(u"The relevant query contains user specific table connections."_s));
}

TEST_P(GisQueryLayer, AGroupWithoutObjectsGivesAnEmptyLayer)
{
    BORLEX_OPEN_GIS_DATABASE();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryExecuteType(wqqet_group);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    EXPECT_EQ(layer->ErrorText(), QString());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 0);
}

TEST_P(GisQueryLayer, AUserStatementGivesTheAttributeTableError)
{
    BORLEX_OPEN_GIS_DATABASE();
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryResultType(wqqrt_loc);
    query->SetQueryExecuteType(wqqet_sqlselect);
    query->SingleQueries()->AddSingleQuery()->SetQueryType(wqsqt_UserSQL);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    const QString text = layer->ErrorText();
    EXPECT_TRUE(text.startsWith(u"The layer Boreholes could not be created.\r\n\r\n"
                                u"For layer Boreholes no attribute table could be created."_s))
        << text.toStdString();
    EXPECT_EQ(layer->TatukLayer(), nullptr);
}

// A query node of the databases tree as the map sees it: its caption and its query.
class TQueryNode : public TWQ_CommandNode
{
public:
    TQueryNode(QString caption, TWClass_WQQuery& query) : FCaption(std::move(caption)), FQuery(query) {}
    QString Caption() const override { return FCaption; }
    TWClass_WQQuery* Query() override { return &FQuery; }

private:
    QString FCaption;
    TWClass_WQQuery& FQuery;
};

TEST_P(GisQueryLayer, ANodeGivesALayerOfItsNameAndAnObjectOfTheQueryRestrictsItToTheProject)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    NewMap();
    LoadMap();
    struct TCase
    {
        const char* Name;
        QString TemplateObjID;
        qsizetype Features;
    };
    const TCase cases[] = {
        {"the whole database", QString(), 6},
        {"an object of the project", u"GIS0010001BOH000"_s, 6},
        {"an object of another project", u"GIS0020001BOH000"_s, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        query->TemplateObjID = c.TemplateObjID;
        TQueryNode node(u"Drilled"_s, *query);
        TWClass_VEZO_LayerQuery* layer = FMap->PrepareBorlexQueryLayerFromWOMNode(node);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->DisplayName().left(7), u"Drilled"_s);
        EXPECT_EQ(layer->TemplateObjID(), c.TemplateObjID);
        EXPECT_EQ(layer->ErrorText(), QString());
        ASSERT_NE(layer->TatukVectorLayer(), nullptr);
        EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), c.Features);
    }

    // Two single queries that are not run in sequence cannot be one layer.
    const qsizetype before = FMap->VEZO_Layers()->Count();
    query->SetQueryName(u"Two parts"_s);
    SetBoreholeJoin(*query->SingleQueries()->AddSingleQuery());
    TQueryNode two(u"Two"_s, *query);
    try {
        FMap->PrepareBorlexQueryLayerFromWOMNode(two);
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 4858);
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"The query Two parts contains several sub-queries. It cannot be displayed in the GIS window."_s);
    }
    EXPECT_EQ(FMap->VEZO_Layers()->Count(), before);
}

TEST_P(GisQueryLayer, TheFeaturesAreMadeOnAWorkerWhenTheConnectionServesSeveralRequests)
{
    BORLEX_OPEN_GIS_DATABASE();
    Database().DatabaseDefs().FUseMultiRequest = true;
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    int loaded = 0;
    QEventLoop loop;
    FMap->OnMapLoaded = [&] {
        ++loaded;
        loop.quit();
    };
    FMap->LoadMapSettings(&FViewer, UseThreadLoading);
    // The rows are read; the features come back from the worker through the event loop.
    EXPECT_FALSE(FMap->LoadPassEnded());
    EXPECT_EQ(layer->TatukLayer(), nullptr);
    if (!FMap->LoadPassEnded())
        loop.exec();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(layer->ErrorText(), QString());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 6);
    EXPECT_EQ(FViewer.LayerCount(), 1);

    // Without several requests at a time the same load mode builds at once.
    Database().DatabaseDefs().FUseMultiRequest = false;
    FMap->LoadMapSettings(&FViewer, UseThreadLoading);
    EXPECT_TRUE(FMap->LoadPassEnded());
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_EQ(layer->TatukVectorLayer()->ShapeCount(), 6);
}

TEST_P(GisQueryLayer, AnOldMapWhoseLayerSettingsCannotBeAppliedReportsTheLayerAndEndsItsPass)
{
    BORLEX_OPEN_GIS_DATABASE();
    // A map stored in major version 1, whose one text (the groups) is of 8 bits: the Unicode form
    // of "x" (count 2, 'x', 0) becomes the 8-bit form of the same length (count 4, "\xe4x\xfc\xdf").
    auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    stored->MapSettings()->SetHierarchy(u"x"_s);
    QByteArray bytes = stored->SaveToBytes();
    bytes[4 + QByteArrayLiteral("Borlex20-BorlexEmbeddedGISMap").size()] = char(1);
    const QByteArray unicode("\x02\x00\x00\x00x\x00", 6);
    ASSERT_NE(bytes.indexOf(unicode), -1);
    bytes.replace(bytes.indexOf(unicode), unicode.size(), QByteArray("\x04\x00\xe4x\xfc\xdf", 6));
    FMap = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    FMap->LoadFromBytes(bytes);
    ASSERT_EQ(FMap->InternalVersion(), 1);
    FMap->MapSettings()->SetHierarchy(QString());
    FMap->SetCurrentDB(FRegistered.get());
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    auto* layer = FMap->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
    layer->SetDisplayName(u"Boreholes"_s);
    layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
    layer->WQQuery()->AssignClass(query.get());
    int loaded = 0;
    FMap->OnMapLoaded = [&] { ++loaded; };
    EXPECT_NO_THROW(FMap->LoadMapSettings(&FViewer, UseCompleteLoading));
    EXPECT_GE(loaded, 1);
    EXPECT_TRUE(FMap->LoadPassEnded());
    const QStringList lines = layer->ErrorStack();
    ASSERT_EQ(lines.size(), 2) << layer->ErrorText().toStdString();
    EXPECT_EQ(lines.at(0), u"The layer Boreholes could not be created."_s);
    EXPECT_EQ(lines.at(1), u"internal Error: 5253/050814"_s);
}

// The entries of a completion list, in list order.
QStringList ListEntries(const QListWidget& list)
{
    QStringList entries;
    for (int i = 0; i < list.count(); ++i)
        entries.append(list.item(i)->text());
    return entries;
}

TEST_P(GisQueryLayer, TheConditionEditorOffersTheQuotedValuesOfTheFieldTypedBeforeTheComparison)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    LoadMap();
    ASSERT_EQ(layer->ErrorText(), QString());
    QWidget frame;
    frame.resize(400, 200);
    TBorlexVEZOConditionPanel panel;
    panel.SetupEdits(&frame);
    frame.show();
    panel.ConnectLayer(layer);
    ASSERT_TRUE(panel.Connected());
    QPlainTextEdit& memo = *panel.Memo();
    memo.setFocus();
    EXPECT_EQ(memo.toolTip(), u"Press Ctrl+Space view list of fields"_s);

    // Ctrl+Space lists the fields; Return completes the word begun.
    QTest::keyClicks(&memo, u"locreg.short"_s);
    QTest::keyClick(&memo, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(panel.FieldList()->isVisible());
    EXPECT_TRUE(ListEntries(*panel.FieldItems()).contains(u"LOCREG.LONGNAME"_s));
    panel.FieldItems()->setCurrentRow(int(ListEntries(*panel.FieldItems()).indexOf(u"LOCREG.SHORTNAME"_s)));
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_FALSE(panel.FieldList()->isVisible());
    EXPECT_EQ(panel.ConditionText(), u"LOCREG.SHORTNAME"_s);

    // A field name typed with a comparison: nothing at once, the values after the pause. The
    // stored names, quoted (the inner quote doubled) and sorted.
    memo.clear();
    QTest::keyClicks(&memo, u"LOCREG.LONGNAME ="_s);
    EXPECT_FALSE(panel.ValueList()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(panel.ValueList()->isVisible(), 5000);
    EXPECT_EQ(ListEntries(*panel.ValueItems()),
              (QStringList{u"'G 1'"_s, u"'G 2'"_s, u"'G 4'"_s, u"'G 5'"_s, u"'G 6'"_s, u"'O''Brien'"_s}));
    QTest::keyClick(&memo, Qt::Key_Down);
    QTest::keyClick(&memo, Qt::Key_Return);
    EXPECT_EQ(panel.ConditionText(), u"LOCREG.LONGNAME ='G 2'"_s);

    // After a word that is no field, and after a bare comparison, no list opens.
    for (const QString& typed : {u"REMARK ="_s, u"LOCREG.LONGNAME = 'G 1' AND >"_s}) {
        SCOPED_TRACE(typed.toStdString());
        memo.clear();
        QTest::keyClicks(&memo, typed);
        QTest::qWait(800);
        EXPECT_FALSE(panel.ValueList()->isVisible());
    }
}

TEST_P(GisQueryLayer, TheConditionEditorOffersAtMostAHundredValuesOfAField)
{
    BORLEX_OPEN_GIS_DATABASE();
    NewMap();
    LoadMap();
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddDoubleFieldDef(u"XCOORD"_s, QString());
    fields->AddDoubleFieldDef(u"YCOORD"_s, QString());
    fields->AddLongFieldDef(u"EPSG"_s, QString());
    fields->AddTextFieldDef(u"INVID"_s, 16, QString());
    fields->AddTextFieldDef(u"NAME"_s, 20, QString());
    for (int i = 0; i < 150; ++i) {
        TWClass_Record* record = table->TableData()->AppendRecord();
        const QStringList row{QString::number(500000 + i), u"5800000"_s, u"25832"_s,
                              u"GIS001%1BOH000"_s.arg(i, 4, 10, QChar(u'0')), u"P %1"_s.arg(i, 3, 10, QChar(u'0'))};
        for (qsizetype c = 0; c < row.size(); ++c)
            record->SetValue(c, row[c]);
    }
    TWClass_VEZO_LayerQuery* layer = FMap->PrepareBorlexQueryLayerFromTable(*table, 0);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->TatukVectorLayer()->ShapeCount(), 150);
    QWidget frame;
    TBorlexVEZOConditionPanel panel;
    panel.SetupEdits(&frame);
    frame.show();
    panel.ConnectLayer(layer);
    QTest::keyClicks(panel.Memo(), u"name <"_s);
    QTRY_VERIFY_WITH_TIMEOUT(panel.ValueList()->isVisible(), 5000);
    const QStringList values = ListEntries(*panel.ValueItems());
    ASSERT_EQ(values.size(), 100);
    EXPECT_EQ(values.front(), u"'P 000'"_s);
    EXPECT_EQ(values.back(), u"'P 099'"_s);
}

TEST_P(GisQueryLayer, AnAttributeThatCannotBeWrittenIsReportedAndTheFeatureStays)
{
    BORLEX_OPEN_GIS_DATABASE();
    NewMap();
    LoadMap();
    // A table handed in by a caller: its date column holds a text that is no date.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    fields->AddDoubleFieldDef(u"XCOORD"_s, QString());
    fields->AddDoubleFieldDef(u"YCOORD"_s, QString());
    fields->AddLongFieldDef(u"EPSG"_s, QString());
    fields->AddTextFieldDef(u"INVID"_s, 16, QString());
    fields->AddDateFieldDef(u"DRILLED"_s, QString());
    fields->AddTextFieldDef(u"NAME"_s, 20, QString());
    const QStringList rows[] = {
        {u"3500100"_s, u"5800100"_s, u"31467"_s, u"GIS0010001BOH000"_s, u"x"_s, u"G 1"_s},
        {u"500100"_s, u"5800200"_s, u""_s, u"GIS0010002BOH000"_s, u"24.12.2026"_s, u"G 2"_s},
    };
    for (const QStringList& row : rows) {
        TWClass_Record* record = table->TableData()->AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row[i]);
    }
    TWClass_VEZO_LayerQuery* layer = FMap->PrepareBorlexQueryLayerFromTable(*table, 0);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->DisplayName().startsWith(u"TableLayer_"_s)) << layer->DisplayName().toStdString();
    EXPECT_EQ(layer->ErrorText(),
              u"\r\nThe attributes for object INVID=GIS0010001BOH000 could not be created.\r\nThe attribute field "
              u"DRILLED could not be assigned.\r\nDRILLED=x"_s);
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_EQ(vector->ShapeCount(), 2);
    const TW_GisShape& first = *vector->Shape(0);
    EXPECT_EQ(vector->ValueText(first, vector->FindField(u"NAME"_s)), u"G 1"_s);
    EXPECT_EQ(vector->ValueText(first, vector->FindField(u"DRILLED"_s)), QString());
    EXPECT_EQ(vector->ValueText(*vector->Shape(1), vector->FindField(u"DRILLED"_s)), u"24.12.2026"_s);
    // The row with its own system is converted into the map's (cs2cs as above), the other kept.
    EXPECT_NEAR(first.Extent().XMin, 500027.4923, 0.01);
    EXPECT_NEAR(vector->Shape(1)->Extent().XMin, 500100, 1e-9);
    // The feature of an object flashes; an unknown one has none.
    int flashed = 0;
    FViewer.OnFlashShape = [&](const TW_GisLayerVector&, const TW_GisShape& shape) {
        ++flashed;
        EXPECT_EQ(&shape, vector->Shape(1));
    };
    EXPECT_TRUE(layer->FlashObject(u"GIS0010002BOH000"_s));
    EXPECT_FALSE(layer->FlashObject(u"GIS0010009BOH000"_s));
    EXPECT_EQ(flashed, 1);
}

TEST_P(GisQueryLayer, APublishedLayoutLinksTheObjectsOfItsLayerInsideTheShownExtent)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    // A map picture element of a published layout with two links of the layer's name.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
    auto* picture = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
    picture->Basic()->SetXPos(0);
    picture->Basic()->SetYPos(0);
    picture->Basic()->SetXWide(1000);
    picture->Basic()->SetYWide(1000);
    picture->SetExtention();
    auto* layout = static_cast<TWClass_VEZO_MapLayout*>(picture->SetObject(
        TWClass_DrawVarPicture::PropVEZOMapLayout, TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>()));
    ASSERT_NE(layout, nullptr);
    const std::pair<QString, QString> links[] = {{u"boreholes"_s, u"https://example.org/first"_s},
                                                 {u"BOREHOLES"_s, u"https://example.org/second"_s}};
    for (const auto& [name, url] : links) {
        TWClass_VEZO_MapObjectLink* link = layout->MapObjectLinks()->AddLink();
        link->SetConnectionLayer(name);
        TWClass_WLConditionLink* condition = link->WLConditionLinks()->AddConditionLink();
        // G 2 has no link.
        condition->SetConditionLinkType(Tcltype::tcl_recordcondition);
        condition->SetCondition(u"$LOCREG.LONGNAME$ <> 'G 2'"_s);
        condition->WLLink()->SetLinkType(TWLinkType::glinkt_GoToURL);
        condition->WLLink()->LinkGoToURL()->SetURLMacro(url);
    }
    EXPECT_TRUE(layout->NeedBuildPortalInformation());
    // The shown extent holds G 1, G 2 and O'Brien, not G 4 (EPSG 25832 numbers, cs2cs as above);
    // of these G 1 and O'Brien are linked.
    layout->Extent()->SetRoundMapLimits(false);
    layout->Extent()->SetUseUserExtent(true);
    layout->Extent()->SetUserExtent(TWO_Extent{500000, 5798200, 500200, 5798260});
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_TYPE(u"WGM"_s);
    TWClass_VEZO_Map* map = FMap.get();
    item->ADC_PRDATA = std::unique_ptr<TW_Borlex>(std::move(FMap));
    picture->PictureDataSource()->CurrentADCObject = item.get();
    ASSERT_NE(picture->VEZO_GetMapInfo(), nullptr);
    map->PrepareDrawBorlexClass(item.get());
    EXPECT_EQ(layer->ErrorText(), QString());
    // The first link of the name is bound.
    ASSERT_NE(layer->PORTAL_MapObjectLink, nullptr);
    EXPECT_EQ(layer->PORTAL_MapObjectLink, layout->MapObjectLinks()->Link(0));
    // The link's editors offer the fields of the rows read.
    ASSERT_NE(layer->PORTAL_MapObjectLink->SourceLayerTabStruct(), nullptr);
    EXPECT_GE(layer->PORTAL_MapObjectLink->SourceLayerTabStruct()->FieldDefs()->FindFieldIndex(u"LOCREG.LONGNAME"_s), 0);
    ASSERT_NE(layer->TatukVectorLayer(), nullptr);
    EXPECT_GE(layer->TatukVectorLayer()->FindField(u"%VEZO_URL"_s), 0);
    EXPECT_EQ(layout->MapRuntimeInformation().PossiblePortalLinkLayers, QStringList{u"Boreholes"_s});
    const std::vector<TSimpleLink>& simple = layout->MapRuntimeInformation().SimpleLinks;
    ASSERT_EQ(simple.size(), 2u);
    for (const TSimpleLink& link : simple) {
        EXPECT_EQ(link.URL, u"https://example.org/first"_s);
        EXPECT_GE(link.X, 500000);
        EXPECT_LE(link.X, 500200);
    }
    // The element gives one clickable square per link, about the objects' places on the page.
    auto items = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    const TWO_System world = TWO_System::CreatePage(1000, 1000);
    picture->PORTAL_GetLinkMap(world, *items);
    ASSERT_EQ(items->Count(), 2);
    // The extent of 200 x 60 m fills the element's 1000 units across: 5 units a metre about the
    // element's centre (500, 500), y downwards.
    std::vector<std::pair<int, int>> centres;
    for (qsizetype i = 0; i < items->Count(); ++i) {
        QRect rect;
        ASSERT_TRUE(items->Item(i)->GetRectangle(rect));
        EXPECT_EQ(rect.right() - rect.left(), 20);
        EXPECT_EQ(rect.bottom() - rect.top(), 20);
        centres.emplace_back((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
        EXPECT_EQ(items->Item(i)->URLParams(), u"https://example.org/first"_s);
    }
    std::sort(centres.begin(), centres.end());
    const std::pair<double, double> expected[] = {{137.46, 549.34}, {737.22, 549.34}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(centres[i].first, expected[i].first, 1.0);
        EXPECT_NEAR(centres[i].second, expected[i].second, 1.0);
    }
    // Unpublished, the layout needs no portal information and the element gives no links.
    graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(false);
    EXPECT_FALSE(layout->NeedBuildPortalInformation());
    auto none = TW_Borlex::CreateRoot<TWClass_LinkMapItems>();
    picture->PORTAL_GetLinkMap(world, *none);
    EXPECT_EQ(none->Count(), 0);
    picture->PictureDataSource()->CurrentADCObject = nullptr;
}

// A layout's map element with a query layer whose query carries a mini graphic: drawing the page
// renders the mini graphic once per object inside the shown extent and adds it to the layout as a
// picture element named after the object, on a layer of the mini graphic's name, at the object's
// place on the map.
TEST_P(GisQueryLayer, AMapElementOfALayoutShowsTheMiniGraphicsOfItsObjectsAsPictureElements)
{
    BORLEX_OPEN_GIS_DATABASE();
    TMiniGraphicLayout made;
    ASSERT_NO_FATAL_FAILURE(MakeMiniGraphicLayout(made));
    TWClass_Graphic* graphic = made.Graphic.get();
    TWClass_DrawVarPicture* picture = made.Picture;
    TWClass_VEZO_MapLayout* layout = made.Layout;
    TWClass_VEZO_LayerQuery* layer = made.Layer;
    ASSERT_NE(picture->VEZO_GetMapInfo(), nullptr);

    const auto drawPage = [&] { return DrawLayoutPage(*graphic); };
    const QImage page = drawPage();
    EXPECT_TRUE(picture->LastDrawOK);
    EXPECT_EQ(layer->ErrorText(), QString());
    // 5 units a metre about the element's centre (700, 550), y downwards; the picture of 100 x 60
    // units stands on its point: (337.46, 599.34), (587.37, 549.36) and (937.23, 599.35).
    struct TExpected
    {
        QString ID;
        QPoint At;
    };
    const TExpected expected[] = {{u"GIS0010001BOH000"_s, {287, 539}},
                                  {u"GIS0010002BOH000"_s, {537, 489}},
                                  {u"GIS0010003BOH000"_s, {887, 539}}};
    auto* manager = layout->OverlayManager();
    ASSERT_NE(manager, nullptr);
    const TWClass_VEZO_Overlay* overlay = manager->VEZO_Overlays()->FindByName(u"Mini"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->PlacementCorner(), pc_BottomCenter);
    ASSERT_EQ(overlay->VEZO_OverlayObjects()->Count(), 3);
    const int32_t layerNumber = graphic->LAYER_NumberByName(u"Mini"_s);
    EXPECT_GT(layerNumber, 1);
    EXPECT_EQ(overlay->GraphicLayerID(), layerNumber);
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.ID.toStdString());
        const TWClass_VEZO_OverlayObject* object = overlay->VEZO_OverlayObjects()->FindByID(e.ID);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(QPoint(object->LayoutX(), object->LayoutY()), e.At);
        auto* element = dynamic_cast<TWClass_DrawPicture*>(graphic->OBJECTS_FindPicture(u"mini: "_s + e.ID));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(object->DrawPicture, element);
        EXPECT_EQ(QPoint(element->Basic()->XPos(), element->Basic()->YPos()), e.At);
        EXPECT_EQ(QSize(element->Basic()->XWide(), element->Basic()->YWide()), QSize(100, 60));
        EXPECT_EQ(element->Basic()->Layer(), layerNumber);
        EXPECT_EQ(element->Basic()->Style(), 31);
        EXPECT_TRUE(element->Picture()->PictureDrawOptions()->TransparentByColor());
        EXPECT_EQ(element->Picture()->PictureDrawOptions()->TransparentColor(), 0);
    }
    // The map picture and the three pictures.
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 4);
    EXPECT_TRUE(ImageMatchesReference(page, u"gis-layout-mini-graphics"_s));

    // Drawn again, the pictures are found by their names and stay where they are.
    drawPage();
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 4);
    // Printed to PDF the page shows the frames where they are on the screen: poppler's picture of
    // the page at 150 dpi has the top edge of G 1's frame red at (337, 540) layout units.
    const QString pdf = FDir.filePath(u"overlays.pdf"_s);
    {
        QPdfWriter writer(pdf);
        writer.setResolution(150);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const TWO_System world = PrepareWorldDrawDestination(painter, wdd_PDF, 150, 2100, 2970, QRect());
        TWO_DeviceContext dc(&painter);
        TWL_DrawOptions options;
        options.OutDest = WLDT_Printer;
        options.ClipRect = TWRect{0, 0, 2100, 2970};
        graphic->GraphicObjects()->DrawAll(&dc, nullptr, options, world);
    }
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun rendering;
    const QImage printed = PdfPageToImage(pdf, 1, &rendering, 150);
    ASSERT_FALSE(printed.isNull()) << rendering.Output.toStdString();
    const auto pixel = [&](int x, int y) { return printed.pixelColor(int(x * 150 / 254.0), int(y * 150 / 254.0)); };
    for (const TExpected& e : expected) {
        SCOPED_TRACE(e.ID.toStdString());
        const QColor edge = pixel(e.At.x() + 50, e.At.y() + 1);
        EXPECT_GT(edge.red(), 200);
        EXPECT_LT(edge.green(), 80);
        EXPECT_LT(edge.blue(), 80);
        // Inside the frame the white paper stays transparent: the page shows through.
        EXPECT_EQ(pixel(e.At.x() + 50, e.At.y() + 20), QColor(255, 255, 255));
    }
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 4);
    // The user deletes one: its overlay object goes with it.
    auto* second = dynamic_cast<TWClass_DrawPicture*>(graphic->OBJECTS_FindPicture(u"Mini: GIS0010002BOH000"_s));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->BeforeUserDelete());
    second->RemoveFromCollection();
    EXPECT_EQ(overlay->VEZO_OverlayObjects()->Count(), 2);
    EXPECT_EQ(overlay->VEZO_OverlayObjects()->FindByID(u"GIS0010002BOH000"_s), nullptr);
    picture->PictureDataSource()->CurrentADCObject = nullptr;
}

// In the graphics window the user deletes the picture element of one object's mini graphic, then
// chooses "Create missing picture elements" in the map element's pop-up menu: the picture is made
// again where the map puts it, and the page looks as it did before.
TEST_P(GisQueryLayer, TheMapElementsMenuCreatesTheMissingPictureElementsAgain)
{
    BORLEX_OPEN_GIS_DATABASE();
    TMiniGraphicLayout made;
    ASSERT_NO_FATAL_FAILURE(MakeMiniGraphicLayout(made));
    TWClass_DrawVarPicture* picture = made.Picture;
    TWClass_VEZO_OverlayManager* manager = made.Layout->OverlayManager();
    ASSERT_NE(manager, nullptr);
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    TGRF_MAIN& window = steps.Open();
    window.ActSurface()->Model().AssignGraphicInstance(std::move(made.Graphic), FDir.filePath(u"overlays.WLO"_s));
    window.SelectPointerTool();
    TWClass_Graphic& graphic = steps.Graphic();
    window.ActSurface()->Model().ZoomToPage();
    window.ActSurface()->viewport()->repaint();
    driver.Settle();
    // Drawn on the screen, the map element made the three pictures.
    ASSERT_EQ(graphic.GraphicObjects()->Count(), 4);
    const TWClass_VEZO_Overlay* overlay = manager->VEZO_Overlays()->FindByName(u"Mini"_s);
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(overlay->VEZO_OverlayObjects()->Count(), 3);
    EXPECT_TRUE(made.Layout->VEZO_HasOverlays());
    const QString secondName = u"Mini: GIS0010002BOH000"_s;
    auto* second = dynamic_cast<TWClass_DrawPicture*>(graphic.OBJECTS_FindPicture(secondName));
    ASSERT_NE(second, nullptr);
    const QPoint secondAt(second->Basic()->XPos(), second->Basic()->YPos());
    EXPECT_EQ(secondAt, QPoint(537, 489));

    // The pictures lie on a layer of their own: Preferences > All layers, then a click on the
    // second picture and the Delete key.
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdOptLay);
    steps.ClickAt(second->ExtR);
    ASSERT_EQ(graphic.W4_SelectedElement, second);
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Delete);
    driver.Settle();
    EXPECT_EQ(graphic.OBJECTS_FindPicture(secondName), nullptr);
    EXPECT_EQ(graphic.GraphicObjects()->Count(), 3);
    EXPECT_EQ(overlay->VEZO_OverlayObjects()->FindByID(u"GIS0010002BOH000"_s), nullptr);

    // The pop-up menu of the map element, opened where no picture covers it.
    QWidget* view = window.ActSurface()->viewport();
    const QPoint at = steps.PixelOf(1150, 750);
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QTest::mouseRelease(view, Qt::RightButton, {}, at);
    driver.Settle();
    auto* action = window.ActSurface()->findChild<QAction*>(u"PopCmdOverlayPictures"_s);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isVisible());
    EXPECT_EQ(action->text(), LocalizedString(10217));
    // Counted as saved, so that only the new picture can mark the layout changed.
    graphic.IsBadGraph = false;
    action->trigger();
    if (auto* menu = qobject_cast<QMenu*>(action->parent()))
        menu->close();
    driver.Settle();

    auto* again = dynamic_cast<TWClass_DrawPicture*>(graphic.OBJECTS_FindPicture(secondName));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(QPoint(again->Basic()->XPos(), again->Basic()->YPos()), secondAt);
    EXPECT_EQ(QSize(again->Basic()->XWide(), again->Basic()->YWide()), QSize(100, 60));
    EXPECT_EQ(again->Basic()->Layer(), graphic.LAYER_NumberByName(u"Mini"_s));
    EXPECT_EQ(graphic.GraphicObjects()->Count(), 4);
    const TWClass_VEZO_OverlayObject* object = overlay->VEZO_OverlayObjects()->FindByID(u"GIS0010002BOH000"_s);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->DrawPicture, again);
    EXPECT_TRUE(graphic.IsBadGraph) << "the new picture is a change to save";
    // Nothing else was added: the command again finds every picture present.
    action->trigger();
    driver.Settle();
    EXPECT_EQ(graphic.GraphicObjects()->Count(), 4);
    // The page shows the three frames as the layout drawn first did.
    EXPECT_TRUE(ImageMatchesReference(DrawLayoutPage(graphic), u"gis-layout-mini-graphics"_s));
    picture->PictureDataSource()->CurrentADCObject = nullptr;
    // The layout changed; closed without saving.
    driver.OnMessageBox({}, u"No"_s);
    EXPECT_TRUE(steps.CloseWindow());
}

// The interactive map paints the mini graphics over its canvas, each at its object's point by its
// corner, and follows the view: an object that leaves the extent loses its picture.
TEST_P(GisQueryLayer, TheInteractiveMapPaintsTheMiniGraphicsAtTheirObjects)
{
    BORLEX_OPEN_GIS_DATABASE();
    TWClass_WQSingleQuery* single = nullptr;
    auto query = BoreholeQuery(single);
    // 10 x 6 mm: 38 x 23 pixels at 96 pixels per inch.
    TWClass_VEZO_MiniLayout* mini = AddMiniGraphic(*query, pc_TopLeft, 1);
    ASSERT_NE(mini, nullptr);
    TWClass_VEZO_LayerQuery* layer = AddLayer(*query);
    // The layer shows its own copy of the query.
    auto* layerConfig = dynamic_cast<TWClass_VEZO_LayerConfig*>(layer->WQQuery()->VEZO_LayerConfig());
    ASSERT_NE(layerConfig, nullptr);
    auto* layerMinis = dynamic_cast<TWClass_VEZO_MiniLayouts*>(layerConfig->MiniLayouts());
    ASSERT_NE(layerMinis, nullptr);
    ASSERT_EQ(layerMinis->Count(), 1);
    mini = layerMinis->MiniLayout(0);
    TW_MapCanvas canvas;
    canvas.resize(400, 200);
    canvas.SetViewer(&FViewer);
    canvas.show();
    LoadMap();
    EXPECT_EQ(layer->ErrorText(), QString());
    ASSERT_NE(FMap->OverlayHelper(), nullptr);
    EXPECT_TRUE(FMap->OverlayHelper()->Active());
    // 200 x 100 m, 2 pixels a metre: G 1, G 2 and O'Brien inside (EPSG 25832 numbers by cs2cs).
    FViewer.SetVisibleExtent(TGisExtent::Of(500000, 5798180, 500200, 5798280));
    ASSERT_EQ(mini->PictureSize(), QSize(38, 23));
    QStringList shown;
    for (const auto& object : mini->OverlayObjects())
        shown << object->ObjectID;
    shown.sort();
    EXPECT_EQ(shown, QStringList({u"GIS0010001BOH000"_s, u"GIS0010002BOH000"_s, u"GIS0010003BOH000"_s}));
    const QImage picture = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The top left corner of each frame on its point: G 1 at (54.98, 119.73), G 2 at (154.95, 99.74),
    // O'Brien at (294.89, 119.74).
    const QPoint corners[] = {{55, 120}, {155, 100}, {295, 120}};
    for (const QPoint& corner : corners) {
        SCOPED_TRACE(corner.x());
        EXPECT_EQ(picture.pixelColor(corner + QPoint(10, 0)), QColor(255, 0, 0));
        EXPECT_EQ(picture.pixelColor(corner + QPoint(0, 10)), QColor(255, 0, 0));
        EXPECT_EQ(picture.pixelColor(corner + QPoint(37, 10)), QColor(255, 0, 0));
        EXPECT_NE(picture.pixelColor(corner + QPoint(20, 10)), QColor(255, 0, 0));
    }
    EXPECT_TRUE(ImageMatchesReference(picture, u"gis-map-canvas-mini-graphics"_s));
    // The view moves east: G 1 and G 2 leave it, G 4 stays north of it.
    FViewer.SetVisibleExtent(TGisExtent::Of(500100, 5798180, 500300, 5798280));
    shown.clear();
    for (const auto& object : mini->OverlayObjects())
        shown << object->ObjectID;
    EXPECT_EQ(shown, QStringList({u"GIS0010003BOH000"_s}));
}

TEST_P(GisQueryLayer, AnObjectTypeWithAGeometryTableGivesPolygonsWithoutCoordinateFields)
{
    QString whyNot;
    TWClass_VEZO_LayerQuery* layer = OpenOutlineLayer(whyNot);
    if (!layer)
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    ASSERT_FALSE(HasFatalFailure());
    TObjectDatabaseAccess access(Database());
    EXPECT_EQ(layer->ErrorText(), QString()) << layer->ErrorText().toStdString();
    EXPECT_TRUE(layer->ContainsClassBlob());
    EXPECT_EQ(layer->GetBlobTableName(), Database().OneTableSetPrefix() + u"_LOC_BHGEOM"_s);
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_EQ(vector->ShapeCount(), 2);
    for (qsizetype i = 0; i < vector->FieldCount(); ++i)
        EXPECT_TRUE(vector->Field(i).Deleted || !vector->Field(i).Name.contains(u"EGISCLSDAT"_s))
            << vector->Field(i).Name.toStdString();
    std::vector<std::pair<double, double>> corners;
    for (qsizetype i = 0; i < vector->ShapeCount(); ++i) {
        EXPECT_EQ(vector->Shape(i)->ShapeType(), TGisShapeType::Polygon);
        const TGisExtent extent = vector->Shape(i)->Extent();
        EXPECT_DOUBLE_EQ(extent.XMax - extent.XMin, 20);
        corners.emplace_back(extent.XMin, extent.YMin);
    }
    std::sort(corners.begin(), corners.end());
    EXPECT_DOUBLE_EQ(corners[0].first, 3500090);
    EXPECT_DOUBLE_EQ(corners[1].second, 5800100);

    // The stored map builds the same areas: its query keeps the join.
    {
        auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        stored->LoadFromBytes(FMap->SaveToBytes());
        stored->SetCurrentDB(FRegistered.get());
        TW_GisViewer viewer;
        stored->LoadMapSettings(&viewer, UseCompleteLoading);
        auto* back = dynamic_cast<TWClass_VEZO_LayerQuery*>(stored->GetBorlexLayer(u"Boreholes"_s));
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->WQQuery()->ObjectDescriptor.isEmpty());
        EXPECT_EQ(back->ErrorText(), QString()) << back->ErrorText().toStdString();
        ASSERT_NE(back->TatukVectorLayer(), nullptr);
        EXPECT_EQ(back->TatukVectorLayer()->ShapeCount(), 2);
        EXPECT_TRUE(back->ContainsClassBlob());
    }

    // An outline whose bytes are no geometry (kept and written back as they were) stops the build
    // with the object's id.
    {
        auto object = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        access.OBJECT_LoadData(*object, ProjectID, 3);
        auto damaged = TW_Borlex::CreateRoot<TWClass_VEZO_Geometry>();
        TBorlexStream junk(QByteArray("no geometry stream"));
        damaged->LoadBorlexClassFromStream(junk);
        ASSERT_TRUE(damaged->KeptUnreadBytes());
        object->TABLES_TableNeeded(u"BHGEOM"_s)->SetTableClassData(std::move(damaged));
        object->TABLES_SetAllUpdStatus();
        Database().WDO_RunInTransaction([&] { access.OBJECT_SaveData(*object, TPJO_SaveLOCOption::slo_CalcUpdateFlags); });
    }
    LoadMap();
    const QStringList lines = layer->ErrorText().split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 3) << layer->ErrorText().toStdString();
    EXPECT_EQ(lines.at(0), u"The layer Boreholes could not be created."_s);
    EXPECT_EQ(lines.at(1), QString());
    EXPECT_EQ(lines.at(2), u"The layer Boreholes could not be correctly created. The data set with the INVID "
                           u"GIS0010003BOH000 contains invalid contents in the blob field"_s);
    EXPECT_EQ(layer->TatukLayer(), nullptr);

    // A query that reads no geometry table has none.
    TWClass_WQSingleQuery* single = nullptr;
    auto plain = BoreholeQuery(single);
    EXPECT_EQ(AddLayer(*plain)->GetBlobTableName(), QString());
}

// An outline of the boreholes' geometry table moved by the function library's shape editor goes
// back into the table, under the object's id, and the layer built anew shows it; one deleted while
// edited is never stored.
TEST_P(GisQueryLayer, AnEditedOutlineIsStoredInItsObjectsRowAndBuildsTheLayerAnew)
{
    QString whyNot;
    TWClass_VEZO_LayerQuery* layer = OpenOutlineLayer(whyNot);
    if (!layer)
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(layer->ErrorText(), QString()) << layer->ErrorText().toStdString();
    const QString table = layer->GetBlobTableName();
    ASSERT_FALSE(table.isEmpty());
    // One pixel per metre over both squares.
    FViewer.SetPixelSize(200, 200);
    FViewer.SetVisibleExtent(TGisExtent::Of(3500050, 5800000, 3500250, 5800200));
    ASSERT_DOUBLE_EQ(FViewer.Zoom(), 1.0);
    FMap->SetActiveLayer(layer->TatukLayer());
    FMap->DigiMode = TWClass_VEZO_Map::digimode_Edit;
    FMap->SetCurrentMethod(TWClass_VEZO_Map::methDigitize);
    std::vector<QString> notes;
    const TMessageDialogHook old = SetMessageDialogHook([&](const TMessageDialogRequest& request) {
        notes.push_back(request.Text.simplified());
        return 1;
    });
    const auto restore = qScopeGuard([&] { SetMessageDialogHook(old); });
    TEGIS_Functions functions;
    functions.SetCurrentMap(FMap.get());
    // A press, a move with the button held, a release, or a click, at the map point.
    enum TGesture
    {
        Press,
        Move,
        Release,
        Click
    };
    const auto gesture = [&](TGesture kind, double x, double y) {
        double px = 0;
        double py = 0;
        FViewer.MapToClient(x, y, px, py);
        if (kind == Press || kind == Click)
            functions.MouseDown(Qt::LeftButton, {}, px, py);
        if (kind == Move)
            functions.MouseMove({}, px, py, true);
        if (kind == Release || kind == Click)
            functions.MouseUp(Qt::LeftButton, {}, px, py);
    };
    // G 1's square taken at its east side, its north-east corner dragged 10 m east and 15 m north.
    gesture(Click, 3500110, 5800100);
    ASSERT_TRUE(functions.Editor().Editing());
    gesture(Press, 3500110, 5800110);
    gesture(Move, 3500120, 5800125);
    gesture(Release, 3500120, 5800125);
    // The store meets the geometry table once: its update tells whether the object's row is there.
    QStringList onTable;
    for (const QString& entry : GisTestSupport::TracedEntries([&] { functions.EndEdit(); }))
        if (entry.contains(u"BHGEOM"_s, Qt::CaseInsensitive))
            onTable.append(entry);
    ASSERT_EQ(onTable.size(), 1) << onTable.join(u" | "_s).toStdString();
    EXPECT_TRUE(onTable.front().startsWith(u"UPDATE "_s, Qt::CaseInsensitive))
        << onTable.front().toStdString();
    EXPECT_TRUE(notes.empty());
    const GisTestSupport::TVertices moved = {
        {3500090, 5800090}, {3500110, 5800090}, {3500120, 5800125}, {3500090, 5800110}};
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010001BOH000"_s), moved);
    const GisTestSupport::TVertices second = {
        {3500140, 5800100}, {3500160, 5800100}, {3500160, 5800120}, {3500140, 5800120}};
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010002BOH000"_s), second);

    // The same outline stored again is taken: its row is there although the update changes
    // nothing in it. G 1's south-east corner dragged away and back.
    functions.ClearDoubleClick();
    gesture(Click, 3500100, 5800090);
    ASSERT_TRUE(functions.Editor().Editing());
    gesture(Press, 3500110, 5800090);
    gesture(Move, 3500113, 5800087);
    gesture(Move, 3500110, 5800090);
    gesture(Release, 3500110, 5800090);
    QStringList again;
    for (const QString& entry : GisTestSupport::TracedEntries([&] { functions.EndEdit(); }))
        if (entry.contains(u"BHGEOM"_s, Qt::CaseInsensitive) && entry.startsWith(u"UPDATE "_s, Qt::CaseInsensitive))
            again.append(entry);
    EXPECT_EQ(again.size(), 1) << again.join(u" | "_s).toStdString();
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010001BOH000"_s), moved);

    // Built anew, the layer shows the moved corner.
    functions.SetCurrentMap(nullptr);
    LoadMap();
    const TW_GisLayerVector* vector = layer->TatukVectorLayer();
    ASSERT_NE(vector, nullptr);
    ASSERT_EQ(vector->ShapeCount(), 2);
    std::vector<GisTestSupport::TVertices> shown;
    for (qsizetype i = 0; i < vector->ShapeCount(); ++i) {
        GisTestSupport::TVertices vertices;
        for (const TGisPoint3D& p : vector->Shape(i)->Parts().front())
            vertices.emplace_back(p.X, p.Y);
        shown.push_back(vertices);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<GisTestSupport::TVertices>{moved, second}));

    // G 2's square taken, a corner moved, then deleted: the note, and the table keeps the square.
    FViewer.SetPixelSize(200, 200);
    FViewer.SetVisibleExtent(TGisExtent::Of(3500050, 5800000, 3500250, 5800200));
    FMap->SetActiveLayer(layer->TatukLayer());
    functions.SetCurrentMap(FMap.get());
    gesture(Click, 3500160, 5800110);
    ASSERT_TRUE(functions.Editor().Editing());
    gesture(Press, 3500160, 5800120);
    gesture(Move, 3500180, 5800130);
    gesture(Release, 3500180, 5800130);
    functions.DoDelete();
    functions.EndEdit();
    EXPECT_EQ(notes, std::vector<QString>{LocalizedString(11262)});
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010002BOH000"_s), second);
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010001BOH000"_s), moved);

    // An outline whose object has no row in the geometry table is refused with its message, not
    // passed over as stored: G 1's square under an id the table does not hold.
    TW_GisLayerVector* shapes = layer->TatukVectorLayer();
    const qsizetype idField = shapes->FindField(layer->ObjIDFldName());
    ASSERT_GE(idField, 0);
    for (qsizetype i = 0; i < shapes->ShapeCount(); ++i)
        if (shapes->ValueText(*shapes->Shape(i), idField).trimmed() == u"GIS0010001BOH000"_s)
            shapes->Shape(i)->SetAttribute(idField, u"GIS0019999BOH000"_s);
    // The window's timer ends the double click of the last edit.
    functions.ClearDoubleClick();
    gesture(Click, 3500100, 5800090);
    ASSERT_TRUE(functions.Editor().Editing());
    gesture(Press, 3500090, 5800090);
    gesture(Move, 3500085, 5800085);
    gesture(Release, 3500085, 5800085);
    try {
        functions.EndEdit();
        ADD_FAILURE() << "an outline without its row was taken as stored";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.Message(), LocalizedStringFmt(11265, {TWVariant::FromString(table),
                                                          TWVariant::FromString(u"GIS0019999BOH000"_s)}));
    }
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010001BOH000"_s), moved);
    // What was not stored is not shown either: the square keeps its stored corners.
    for (qsizetype i = 0; i < shapes->ShapeCount(); ++i)
        if (shapes->ValueText(*shapes->Shape(i), idField).trimmed() == u"GIS0019999BOH000"_s) {
            GisTestSupport::TVertices vertices;
            for (const TGisPoint3D& p : shapes->Shape(i)->Parts().front())
                vertices.emplace_back(p.X, p.Y);
            EXPECT_EQ(vertices, moved);
        }

    // A layer that leaves the map while one of its shapes is edited takes the edit with it: the
    // next clicks find nothing to work on.
    functions.ClearDoubleClick();
    gesture(Click, 3500115, 5800107.5);
    ASSERT_TRUE(functions.Editor().Editing());
    FMap->RemoveVEZOLayer(FMap->GetBorlexLayerIndexByTatukLayer(layer->TatukLayer()));
    EXPECT_FALSE(functions.Editor().Editing());
    gesture(Press, 3500120, 5800125);
    gesture(Release, 3500130, 5800130);
    functions.EndEdit();
    EXPECT_EQ(GisTestSupport::StoredVertices(Database(), table, u"GIS0010001BOH000"_s), moved);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisQueryLayer);

// A map of one query layer of the boreholes, without a database.
class GisQueryLayerStorage : public ::testing::Test
{
protected:
    GisQueryLayerStorage()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        Layer = Map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        Layer->SetDisplayName(u"Boreholes"_s);
        Layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
        Layer->WQQuery()->InitLocTypeQuery(u"BOREHOLE"_s, u"BORLEX"_s);
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    std::unique_ptr<TWClass_VEZO_Map> Map;
    TWClass_VEZO_LayerQuery* Layer = nullptr;
};

TEST_F(GisQueryLayerStorage, AStoredQueryLayerReloadsAndSavesUnchanged)
{
    Layer->SetTemplateObjID(u"GIS0010001BOH000"_s);
    Layer->SetLayerEPSGCode(31467);
    const QByteArray bytes = Map->SaveToBytes();
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    read->LoadFromBytes(bytes);
    auto* back = dynamic_cast<TWClass_VEZO_LayerQuery*>(read->GetBorlexLayer(u"Boreholes"_s));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->TemplateObjID(), u"GIS0010001BOH000"_s);
    EXPECT_EQ(back->LayerEPSGCode(), 31467u);
    EXPECT_TRUE(back->IsBorlexQueryLayer());
    ASSERT_NE(back->WQQuery()->FirstSingleQuery(), nullptr);
    EXPECT_EQ(back->WQQuery()->FirstSingleQuery()->QueryType(), wqsqt_UserTemplate);
    EXPECT_EQ(read->SaveToBytes(), bytes);
    // The view field of the object-type query.
    EXPECT_EQ(back->GetFirstWQVisualField(), u"BORLEX_LOC_LOCREG.LONGNAME"_s);
    back->WQQuery()->FirstSingleQuery()->Visuals()->FreeAll();
    EXPECT_EQ(back->GetFirstWQVisualField(), QString());
}

TEST_F(GisQueryLayerStorage, TheLayerShowsItsQuerysMapSettingsAndLayoutsInItsTree)
{
    TW_FakeTreeViewHandler tree;
    Layer->TreeViewUI_AddRootClassTree(&tree);
    // The base's quick search, then the query's map settings with their methods, then its
    // favoured layouts.
    const QString dump = tree.Dump();
    EXPECT_TRUE(dump.startsWith(u"Boreholes(Quick search,Presentation options(Methods(Portal links,Data management,"
                                u"Edit graphic,Measurement data,Document management)"_s))
        << dump.toStdString();
    EXPECT_TRUE(dump.endsWith(u",Favourite layouts(For query,For results of the query))"_s)) << dump.toStdString();
}

} // namespace GisQueryLayerTestDetail
