// The map window in the running program: a project's map document opened from the tree shows
// its object layer where the coordinate conversion puts the objects, and its commands and mouse
// work act from the click, on a SQLite file, PostgreSQL and MariaDB.

#include "BoreholeLogStore.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "GisTestSupport.h"
#include "MeasuringPointGroup.h"
#include "NetworkPlenkScope.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TLoopbackHTTPServer.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentItems.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TExtMemIniFile.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSpecialFunctions.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_CrossSectionRefs.h"
#include "gis/map/TW_VEZO_DigitizeField.h"
#include "gis/map/TW_VEZO_DigitizeFields.h"
#include "gis/map/TW_VEZO_DigitizeObject.h"
#include "gis/map/TW_VEZO_DigitizeSettings.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_LayerConfig.h"
#include "gis/map/TW_VEZO_LayerCrossSection.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/map/TW_VEZO_QuickSearchParams.h"
#include "gis/query/TW_VEZO_Behavior.h"
#include "gis/query/TW_VEZO_BehaviorQuickSearch.h"
#include "gis/query/TW_VEZO_BehaviorSelection.h"
#include "gis/query/TW_VEZO_LayerQuery.h"
#include "gis/query/TW_VEZO_SingleObjectMethods.h"
#include "TW_FakeQVOutputDialogs.h"
#include "gis/ui/TDlgVEZOOpenTMS.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/ui/TDlg_VEZO_Print.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/TGRF_Pages.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "archive/ui/TDlgAddADC.h"
#include "editor/masks/TW_InputMaskAndFilterLoaders.h"
#include "gis/ui/TDlg_VEZO_PrintTemplate.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gis/ui/TDlgVEZOSearchInPolygon.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gis/map/TW_VEZO_LayerElementarVector.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQLayerSource.h"
#include "gis/ui/window/TBorlexVEZOConditionPanel.h"
#include "gis/ui/tools/agency/TDlgVEZOPlenkCompareLayers.h"
#include "gis/ui/tools/TDlgVEZOAttributeTable.h"
#include "gis/ui/tools/TDlgVEZODistance.h"
#include "gis/ui/tools/TDlgVEZODragDropHelper.h"
#include "gis/ui/tools/TDlgVEZOInfoTool.h"
#include "gis/ui/tools/TDlgVEZOSetCenterPoint.h"
#include "gui/TDlgSelectEPSGCode.h"
#include "gis/ui/window/TBorlexMiniMapPanel.h"
#include "gis/ui/window/TBorlexVEZOScaleBar.h"
#include "gis/ui/window/TDlgVEZOCompareLayerDisplay.h"
#include "gis/ui/window/TDlgVEZOLayerPresentation.h"
#include "gis/ui/frames/TWFRM_VEZO_Behavior.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorQuickSearch.h"
#include "gis/ui/frames/TWFRM_VEZO_BehaviorSelection.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerBasic.h"
#include "gis/ui/frames/TWFRM_VEZO_ObjectMethod.h"
#include "gis/query/TW_VEZO_ObjectMethod.h"
#include "gis/ui/frames/TWFRM_VEZO_LayerConfig.h"
#include "gis/ui/frames/TWFRM_VEZO_MapSettings.h"
#include "gis/ui/frames/TWFRM_VEZO_MapStartView.h"
#include "gis/map/TW_VEZO_MapStartView.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexButton.h"
#include "PropertyDialogSteps.h"
#include "gis/ui/window/TMethVEZOChooseMap.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "graphicswindow/ui/portal/BorlexPortalDisplay.h"
#include "gis/window/TBorlexVEZOExtentHistory.h"
#include "gis/window/TEGIS_Commands.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "database/schema/TW_ProjectParams.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphicswindow/ui/thumbs/TQVLayoutTreeNodes.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgGetName.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResultFields.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_TableStructure.h"
#include "sections/section/TSectionTypes.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoints.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include <functional>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;
using GisTestSupport::Fixture;

namespace GisMapWindowTestDetail {

const QString ProjectID = u"GIS001"_s;

// G1 to G4 of G.tsv: the objects in Gauss-Krueger zone 3.
std::vector<GisTestSupport::TGisObject> ReadObjects()
{
    std::vector<GisTestSupport::TGisObject> objects;
    for (const GisTestSupport::TGisObject& object : GisTestSupport::ReadGisObjects())
        if (object.EPSG == u"31467"_s)
            objects.push_back(object);
    return objects;
}

// The points in EPSG:25832 that PROJ gives (`cs2cs -f %.4f EPSG:31467 EPSG:25832`, northing
// first, as EPSG:31467 orders its axes), by long name.
struct TExpectedPoint
{
    const char16_t* LongName;
    double X;
    double Y;
};
constexpr TExpectedPoint Expected[] = {
    {u"G 1", 500027.492, 5798220.133},
    {u"G 2", 500077.473, 5798230.128},
    {u"O'Brien", 500147.445, 5798220.131},
    {u"G 4", 500227.414, 5798300.098},
};

class GisMapWindow : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The program started on a database of the backend with project GIS001, its boreholes and the
    // map document "Site map" in the project's documents; false with the reason when the server
    // cannot be reached.
    // adjustType changes the boreholes' object type before the database takes it.
    bool Open(QString& whyNot, const std::function<void(TWClass_ObjectTypeDefinitions&)>& adjustType = {})
    {
        Database = GisTestSupport::StartWithMapsDatabase(Driver, GetParam(), u"borlex_test_gis_window"_s,
                                                         ProjectID, whyNot);
        if (!Database)
            return false;
        TPJO_Database& physical = *Database->WDODatabase();
        auto definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        definitions->LoadBorlexClassFromFile(u":/syslib/LTPDEF.SYS"_s, true);
        if (adjustType)
            adjustType(*definitions);
        physical.LOCTYPE_AddToDatabase(u"BOREHOLE"_s, *definitions);
        TObjectDatabaseAccess access(physical);
        access.OBJECT_PrepareObjectType(u"BOREHOLE"_s, definitions.get(), ProjectID,
                                        TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries, {}, {});
        int32_t number = 1;
        for (const GisTestSupport::TGisObject& object : ReadObjects()) {
            BoreholeLogStore::TFixtureBorehole borehole;
            borehole.Name = object.ShortName;
            borehole.Title = object.LongName;
            borehole.East = object.East;
            borehole.North = object.North;
            borehole.FinalDepth = u"5.00"_s;
            borehole.HeadValues = {{u"EPSG"_s, object.EPSG}};
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, number++, borehole, ProjectID));
        }
        MapDocumentID = StoreMap(u"Site map"_s);
        return true;
    }

    // A map in EPSG 25832 with one object-query layer over the project's boreholes, stored as a
    // document of the project.
    // A document of the type (maps unless given) whose content is the bytes.
    int32_t StoreBytes(const QString& name, const QByteArray& content,
                       const QString& type = QStringLiteral("WGM"))
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(type);
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Maps"_s);
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        item->SetADC_DATETIME(46020.25);
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }
    // A page whose frame reads the project and whose picture shows the archive's map by its name,
    // with the map's legend when asked.
    int32_t StoreMapTemplate(const QString& name, const QString& type, bool legend = false)
    {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->VEZO_PrepareFormatLayout(2100, 2970, false, name);
        auto* frame = dynamic_cast<TWClass_SObjectFrame*>(graphic->GraphicObjects()->ElementAt(0));
        auto* picture = frame ? dynamic_cast<TWClass_DrawVarPicture*>(frame->ChildAt(0)) : nullptr;
        if (!picture)
            return 0;
        frame->FrameParams()->ProjectParams()->SetPrjDatabaseName(u"Maps"_s);
        frame->FrameParams()->ProjectParams()->SetPrjID(ProjectID);
        frame->FrameParams()->SetConnectionType(WLSCon_Project);
        picture->PictureDataSource()->SetPictureSourceMacro(u"Site map"_s);
        picture->PictureDataSource()->SetPictureADCLink(gpadcl_project);
        if (auto* layout = dynamic_cast<TWClass_VEZO_MapLayout*>(picture->GetVEZOMapLayout()); layout && legend) {
            // Inside the map's upper-left corner, where the page has room for it.
            layout->Legend()->SetDrawLegend(true);
            layout->Legend()->SetOffset(50, 50);
        }
        return StoreBytes(name, graphic->SaveToBytes(), type);
    }
    // With quickSearch the layer offers its long names in the quick search.
    // A hierarchy is the map's stored groups.
    // Prepare adds to the map before it is stored.
    int32_t StoreMap(const QString& name, bool readOnly = false, uint32_t epsg = 25832,
                     bool quickSearch = false, const QString& hierarchy = QString(),
                     const std::function<void(TWClass_VEZO_Map& map)>& prepare = {})
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->MapSettings()->SetEPSGCode(epsg);
        map->MapSettings()->SetHierarchy(hierarchy);
        auto* layer = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        layer->SetDisplayName(u"Boreholes"_s);
        layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
        layer->LayerBasic()->SetActive(true);
        layer->LayerBasic()->SetObjectsSelectable(true);
        layer->LayerBasic()->QuickSearchParams()->SetUseQuickSearch(quickSearch);
        layer->LayerBasic()->QuickSearchParams()->SetSearchField(u"LOCREG.LONGNAME"_s);
        TWClass_WQQuery* query = layer->WQQuery();
        query->SetQueryResultType(wqqrt_loc);
        query->SetQueryExecuteType(wqqet_sqlselect);
        TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
        single->SetQueryType(wqsqt_DefaultJoin);
        single->Tables()->AddTables({u"LOCREG"_s});
        for (const QString& field : {u"LOCREG.SHORTNAME"_s, u"LOCREG.LONGNAME"_s, u"LOCREG.EPSG"_s})
            single->ResultFields()->AddResultField(field);
        TWClass_WQOr* where = single->Where()->AddOr();
        where->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BOREHOLE'"_s, true);
        for (const QString& leftOff : LeftOffTheMap)
            where->AddAnd(u"LOCREG.LONGNAME"_s, u"<>'"_s + leftOff + u"'"_s, true);
        if (prepare)
            prepare(*map);
        // A query's layer settings offer every command on its objects unless they are taken away.
        if (NoObjectMethods)
            if (auto* config = dynamic_cast<TWClass_VEZO_LayerConfig*>(query->VEZO_LayerConfig()))
                config->SingleObjectMethods()->Clear();
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(u"WGM"_s);
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Maps"_s);
        const QByteArray content = map->SaveToBytes();
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        item->SetADC_DATETIME(46020.25);
        item->SetIsReadOnly(readOnly);
        Database->DOCUMENTS_AddDocument(*item, true);
        return item->ADC_ID();
    }

    // A map of one object-query layer "Outlines" over the boreholes whose type keeps outlines in
    // its geometry table (the layer reads them with its rows), stored as a document of the project.
    // Prepare adds to the layer before the map is stored.
    int32_t StoreOutlineMap(const QString& name,
                            const std::function<void(TWClass_VEZO_LayerQuery& layer)>& prepare = {})
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->SetCurrentDB(Database);
        map->MapSettings()->SetEPSGCode(31467);
        auto* layer = map->VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        layer->SetDisplayName(u"Outlines"_s);
        layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
        layer->LayerBasic()->SetActive(true);
        layer->LayerBasic()->SetObjectsSelectable(true);
        TWClass_WQQuery* query = layer->WQQuery();
        query->InitLocTypeQuery(u"BOREHOLE"_s, Database->WDODatabase()->OneTableSetPrefix());
        query->SetQueryType(wqwqt_LocTypes);
        query->ObjectDescriptor = u"BOREHOLE"_s;
        TWClass_WQTemplateDestFields* dest = query->FirstSingleQuery()->TemplateDef()->TemplateDestFields();
        dest->SetDestXCOORDField(QString());
        dest->SetDestYCOORDField(QString());
        if (prepare)
            prepare(*layer);
        // A first build joins the geometry table into the layer's query, which the document keeps.
        TW_GisViewer viewer;
        map->LoadMapSettings(&viewer, UseCompleteLoading);
        EXPECT_TRUE(layer->ContainsClassBlob()) << layer->ErrorText().toStdString();
        return StoreBytes(name, map->SaveToBytes());
    }

    // The database of Open whose boreholes keep outlines in their geometry table, G 1 and G 2
    // with their squares.
    void OpenWithSquares()
    {
        QString whyNot;
        if (!Open(whyNot, GisTestSupport::AddBoreholeGeometryTable))
            BORLEX_END_UNREACHABLE(GetParam(), whyNot);
        TPJO_Database& physical = *Database->WDODatabase();
        TObjectDatabaseAccess access(physical);
        GisTestSupport::StoreSquares(access, physical, ProjectID,
                                     {{1, {3500100, 5800100}}, {2, {3500150, 5800110}}});
    }

    // The rows of the site database as its own client reads them.
    QStringList ReadRows(const QString& sql)
    {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql,
                                  u"borlex_test_gis_window"_s);
    }
    // What a new object (beyond G 1 to G 4, ids 1 to 4) left: the project's registry rows, then the
    // new head rows and the new rows of the geometry table.
    QStringList NewObjectRowCounts(const QString& table)
    {
        TPJO_Database& physical = *Database->WDODatabase();
        const auto count = [&](const QString& sql) {
            return ReadRows(u"SELECT COUNT(*) FROM "_s + sql).join(u',');
        };
        return {count(physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) + u" WHERE PRJ_ID = '"_s + ProjectID +
                      u"'"_s),
                count(physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) + u" WHERE LOCID > 4"_s),
                count(table + u" WHERE LOCID > 4"_s)};
    }
    // The map of StoreOutlineMap whose layer makes a new borehole of each polygon drawn (with the
    // long name of the outlines it covers as its contractor), G 1 and G 2 with their squares,
    // opened with the customer network's special function and "Digitize polygon (Plenk)" chosen
    // from its menu; the layer's geometry table.
    void StartObjectsFromPolygons(TMethVEzoWindow*& window, QString& table)
    {
        ASSERT_NO_FATAL_FAILURE(OpenWithSquares());
        if (IsSkipped())
            return;
        TPJO_Database& physical = *Database->WDODatabase();
        const QString longName = physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) + u".LONGNAME"_s;
        MapDocumentID = StoreOutlineMap(u"Outline map"_s, [&](TWClass_VEZO_LayerQuery& layer) {
            layer.LayerBasic()->SetUseForDigitize(true);
            TWClass_VEZO_DigitizeObject* target = layer.LayerBasic()->DigitizeObject();
            target->SetCreateBorlexDBObject(true);
            TWClass_VEZO_DigitizeField* field = target->VEZO_DigitizeFields()->AddField();
            field->SetGISLayerName(u"Outlines"_s);
            field->SetGISFieldName(longName);
            field->SetBorlexFieldName(u"CONTRACTOR"_s);
            field->SetBorlexFieldMacro(u"near $%FieldValue$"_s);
            field->SetBorlexFieldType(fld_char);
        });
        Plenk.emplace();
        window = OpenMapFromTree(u"Outline map"_s);
        ASSERT_NE(window, nullptr);
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Outlines"_s));
        ASSERT_NE(layer, nullptr);
        ASSERT_TRUE(layer->ContainsClassBlob()) << layer->ErrorText().toStdString();
        ASSERT_GE(layer->TatukVectorLayer()->FindField(longName), 0);
        table = layer->GetBlobTableName();
        QAction* polygon = nullptr;
        for (QAction* action : window->DigitizeMenu()->actions())
            if (action->data().toInt() == TEGIS_Commands::CmdDigitizePolygon)
                polygon = action;
        ASSERT_NE(polygon, nullptr);
        window->DigitizeMenu()->popup(QPoint(0, 0));
        Driver.Settle();
        ASSERT_TRUE(polygon->isVisible());
        ASSERT_TRUE(polygon->isEnabled());
        window->DigitizeMenu()->hide();
        polygon->trigger();
        Driver.Settle();
        ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);
        ASSERT_EQ(window->Map()->DigiMode, TWClass_VEZO_Map::digimode_Polygon);
        EXPECT_TRUE(window->Button(TEGIS_Commands::CmdDigitize)->isEnabled());
    }

    // A document of the project that names the file (its content stays in the file).
    int32_t LinkFile(const QString& file, const QString& type)
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(QFileInfo(file).fileName());
        item->SetADC_TYPE(type);
        item->SetADC_FILE(file);
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Maps"_s);
        Database->DOCUMENTS_AddDocument(*item, false);
        return item->ADC_ID();
    }

    // The project node's path.
    QStringList ProjectPath()
    {
        const QStringList database{u"Databases"_s, u"Maps"_s};
        Driver.ExpandNode(database);
        for (const QString& caption : Driver.ChildCaptions(database))
            if (caption.contains(u"Site"_s))
                return database + QStringList{caption};
        ADD_FAILURE() << "no project node below "
                      << Driver.ChildCaptions(database).join(u", "_s).toStdString();
        return database;
    }

    // A map whose layer offers its long names in the quick search, opened with the user's
    // preference that a hit is selected as well as centred and flashed.
    TMethVEzoWindow* OpenSearchMap()
    {
        auto preferences = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
        preferences->LoadFromUserRegistry();
        preferences->VEZO_BehaviorQuickSearch()->SetUseSelect(true);
        preferences->SaveToUserRegistry();
        StoreMap(u"Search map"_s, false, 25832, true);
        return OpenMapFromTree(u"Search map"_s);
    }
    // The map "Grouped map", whose stored group "Site" shows as "Wells" and holds the layer, opened
    // with its legend in group mode.
    TMethVEzoWindow* OpenGroupedMap()
    {
        MapDocumentID = StoreMap(u"Grouped map"_s, false, 25832, false,
                                 u"BorlexMapHierarchy 1\r\nSite\tWells\tBoreholes\r\n"_s);
        TMethVEzoWindow* window = OpenMapFromTree(u"Grouped map"_s);
        if (!window)
            return nullptr;
        QTabBar* tabs = window->LegendTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        Driver.Settle();
        return window;
    }
    // A double click on the map document's node, as the user opens it; the window when it opened
    // and its map has loaded.
    TMethVEzoWindow* OpenMapFromTree(const QString& name = QStringLiteral("Site map"))
    {
        TGraphicsWindowLinkSteps links(Driver);
        const QStringList path = links.FindDocumentNode(ProjectPath(), name);
        EXPECT_FALSE(path.isEmpty()) << "the map document's node";
        if (path.isEmpty())
            return nullptr;
        links.DoubleClickNode(path);
        TMethVEzoWindow* window = FindWindow();
        EXPECT_NE(window, nullptr) << "the map window opened";
        if (!window)
            return nullptr;
        EXPECT_TRUE(Driver.WaitFor([&] {
            return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0;
        })) << "the map loaded";
        Driver.Settle();
        return window;
    }
    static TMethVEzoWindow* FindWindow()
    {
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* window = dynamic_cast<TMethVEzoWindow*>(form))
                return window;
        return nullptr;
    }
    // The object-query layer's kernel layer.
    static TW_GisLayerVector* BoreholeLayer(TMethVEzoWindow& window)
    {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window.Map()->GetBorlexLayer(u"Boreholes"_s));
        return layer ? layer->TatukVectorLayer() : nullptr;
    }
    // The client pixel of the canvas where the object of the long name is drawn.
    static QPoint PixelOf(TMethVEzoWindow& window, const QString& longName)
    {
        const TW_GisLayerVector* layer = BoreholeLayer(window);
        const qsizetype field = layer ? layer->FindField(u"LOCREG.LONGNAME"_s) : -1;
        for (qsizetype i = 0; field >= 0 && i < layer->ShapeCount(); ++i)
            if (layer->ValueText(*layer->Shape(i), field) == longName) {
                const TGisExtent extent = layer->Shape(i)->Extent();
                double px = 0;
                double py = 0;
                window.Viewer().MapToClient(extent.XMin, extent.YMin, px, py);
                return QPoint(qRound(px), qRound(py));
            }
        ADD_FAILURE() << "no feature " << longName.toStdString();
        return {};
    }
    static int SelectedCount(TMethVEzoWindow& window)
    {
        QStringList objects;
        QStringList points;
        QStringList documents;
        window.Map()->GetSelectedObjectIDs(objects, points, documents);
        return int(objects.size());
    }

    // The entry of the object-data menu that makes the object command of the id the layer's, found
    // by trying each and then chosen; none when no entry does.
    QAction* ChooseObjectCommand(TMethVEzoWindow& window, const TWClass_VEZO_LayerElementar& layer,
                                 int32_t id)
    {
        QMenu* menu = window.ObjectDataMenu();
        Q_EMIT menu->aboutToShow();
        QAction* found = nullptr;
        for (QAction* entry : menu->actions()) {
            entry->trigger();
            Driver.Settle();
            if (layer.CurrentHotlinkMethodID() == id)
                found = entry;
        }
        if (found) {
            found->trigger();
            Driver.Settle();
        }
        return found;
    }

    // The box of the legend's first layer clicked, as the user switches the layer on or off.
    void ClickFirstLegendBox(TMethVEzoWindow& window)
    {
        QTreeView* legend = window.Legend();
        QStyleOptionViewItem option;
        option.initFrom(legend);
        option.rect = legend->visualRect(legend->model()->index(0, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            legend->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, legend);
        QTest::mouseClick(legend->viewport(), Qt::LeftButton, {}, box.center());
        Driver.Settle();
    }
    // Whether the stored map document still shows its borehole layer.
    bool StoredLayerActive()
    {
        std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(MapDocumentID);
        EXPECT_NE(stored, nullptr);
        if (!stored)
            return false;
        Database->DOCUMENTS_ReadDocumentData(*stored, true);
        EXPECT_TRUE(stored->ADC_DATA);
        if (!stored->ADC_DATA)
            return false;
        auto reread = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        reread->LoadFromBytes(stored->ADC_DATA->Data());
        const TWClass_VEZO_LayerElementar* layer = reread->GetBorlexLayer(u"Boreholes"_s);
        EXPECT_NE(layer, nullptr);
        return layer && layer->LayerBasic()->Active();
    }

    // "Save map" pressed, and the map as the document holds it now; none when it cannot be read.
    std::unique_ptr<TWClass_VEZO_Map> SaveAndReadBack(TMethVEzoWindow& window)
    {
        Driver.Click(window.Button(TEGIS_Commands::CmdSaveMap));
        Driver.Settle();
        std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(MapDocumentID);
        if (!stored)
            return nullptr;
        Database->DOCUMENTS_ReadDocumentData(*stored, true);
        if (!stored->ADC_DATA)
            return nullptr;
        auto reread = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        reread->LoadFromBytes(stored->ADC_DATA->Data());
        return reread;
    }

    TBorlexWindowDriver Driver;
    TWClass_Database* Database = nullptr;
    int32_t MapDocumentID = 0;
    // The long names of boreholes the maps stored from now on leave out.
    QStringList LeftOffTheMap;
    // The maps stored from now on offer no commands on their objects.
    bool NoObjectMethods = false;
    // The customer network's special function, switched on until the test ends.
    std::optional<TNetworkPlenkScope> Plenk;
};

#define BORLEX_OPEN_MAP_DATABASE()                                                                           \
    {                                                                                                        \
        QString borlexWhyNot;                                                                                \
        if (!Open(borlexWhyNot))                                                                             \
            BORLEX_END_UNREACHABLE(GetParam(), borlexWhyNot);                                                \
    }

TEST_P(GisMapWindow, TheMapOpenedFromTheTreeShowsTheObjectsWhereTheConversionPutsThem)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    EXPECT_TRUE(window->ADCUsedInMethod(u"maps"_s, MapDocumentID));
    EXPECT_FALSE(window->ADCUsedInMethod(u"Other"_s, MapDocumentID));

    const TW_GisLayerVector* layer = BoreholeLayer(*window);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->ShapeCount(), 4);
    const qsizetype field = layer->FindField(u"LOCREG.LONGNAME"_s);
    ASSERT_GE(field, 0);
    for (const TExpectedPoint& expected : Expected) {
        const QString name = QString::fromUtf16(expected.LongName);
        SCOPED_TRACE(name.toStdString());
        bool found = false;
        for (qsizetype i = 0; i < layer->ShapeCount(); ++i) {
            if (layer->ValueText(*layer->Shape(i), field) != name)
                continue;
            found = true;
            const TGisExtent extent = layer->Shape(i)->Extent();
            EXPECT_NEAR(extent.XMin, expected.X, 0.01);
            EXPECT_NEAR(extent.YMin, expected.Y, 0.01);
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(window->Viewer().CRS().EPSG(), 25832);

    // The legend names its column and lists the layer, switched on.
    QTreeView* legend = window->Legend();
    auto* model = qobject_cast<QStandardItemModel*>(legend->model());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), u"Layer"_s);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0)->text(), u"Boreholes"_s);
    EXPECT_EQ(model->item(0)->checkState(), Qt::Checked);
    // The scale shows in the status bar, and the scale bar over the viewer.
    EXPECT_EQ(window->ScaleEdit()->text(), QString::number(window->Map()->CurrentScale()));
    EXPECT_EQ(window->ScaleEdit()->toolTip(), u"Scale"_s);
    EXPECT_TRUE(window->ScaleBar()->isVisible());
    // No shapefile layer is marked for the overview: it stays empty, and a drag on it does nothing.
    TW_MapCanvas* overview = window->MiniMap()->Canvas();
    EXPECT_EQ(window->MiniMap()->Viewer().LayerCount(), 0);
    EXPECT_TRUE(overview->Overlays().empty());
    const TGisExtent before = window->Viewer().VisibleExtent();
    QTest::mousePress(overview, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(overview, Qt::LeftButton, {}, QPoint(60, 60));
    Driver.Settle();
    EXPECT_FALSE(window->MiniMap()->Moving());
    EXPECT_EQ(window->Viewer().VisibleExtent().XMin, before.XMin);
    EXPECT_EQ(window->Viewer().VisibleExtent().YMax, before.YMax);

    // A map of objects whose settings ask for the object details: nothing shows objects in that
    // column yet, so it stays folded and leaves the room to the map.
    EXPECT_TRUE(window->Map()->MapSettings()->AutoShowPortalDisplay());
    EXPECT_FALSE(window->PortalDisplayOpen());
    EXPECT_EQ(window->DetailsWidth(), 24);

    // Every tool button says what it does.
    EXPECT_EQ(ButtonsThatSayNothing(*window), QStringList());

    Driver.Settle();
    EXPECT_TRUE(ImageMatchesReference(window->grab().toImage(), u"gis_map_window_site_map"_s));
    SaveGuidePicture(u"map-window.png"_s, Driver.Window());
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, ClicksOnTheViewerSelectAndTheCommandsFollowTheMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    // A loaded, unchanged map: nothing to save; the map commands are offered.
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());
    for (const int32_t number :
         {TEGIS_Commands::CmdFullExtent, TEGIS_Commands::CmdZoom, TEGIS_Commands::CmdSelect,
          TEGIS_Commands::CmdMapSettings, TEGIS_Commands::CmdAddWMSLayer, TEGIS_Commands::CmdAddTMSLayer})
        EXPECT_TRUE(window->Button(number)->isEnabled()) << number;
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdSelect)->isChecked());
    // "Map properties" opens the class-property dialog on the map's settings.
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Map properties"_s);
        Driver.Dismiss(dialog);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdMapSettings));
    Driver.ExpectAllWindowsSeen();

    // A plain click on G2 selects it alone.
    TW_MapCanvas* canvas = window->ViewerCanvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, PixelOf(*window, u"G 2"_s));
    Driver.Settle();
    EXPECT_EQ(SelectedCount(*window), 1);
    EXPECT_EQ(window->StatusSelection()->text(), u"Selected: 1"_s);
    // The tree shows the object below the map's selection node.
    QStringList selected = Driver.SelectedPath();
    ASSERT_GE(selected.size(), 2);
    EXPECT_EQ(selected[selected.size() - 2], u"GIS selection (objects)"_s)
        << selected.join(u" / "_s).toStdString();
    EXPECT_TRUE(selected.last().contains(u"G 2"_s) || selected.last().contains(u"G2"_s))
        << selected.join(u" / "_s).toStdString();
    // Shift and a click on G3 adds it: the group node is selected with both.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, PixelOf(*window, u"O'Brien"_s));
    Driver.Settle();
    EXPECT_EQ(SelectedCount(*window), 2);
    selected = Driver.SelectedPath();
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last(), u"GIS selection (objects)"_s) << selected.join(u" / "_s).toStdString();
    EXPECT_EQ(Driver.ChildCaptions(selected).size(), 2)
        << Driver.ChildCaptions(selected).join(u", "_s).toStdString();
    const QStringList group = selected;

    // "Delete selection" of the selection button's menu empties it.
    QAction* clear = nullptr;
    for (QAction* action : window->SelectionMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDeleteSelection)
            clear = action;
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->text(), u"Delete selection"_s);
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    Driver.Settle();
    EXPECT_EQ(SelectedCount(*window), 0);
    // The selection node stays, emptied.
    EXPECT_EQ(Driver.SelectedPath(), group);
    EXPECT_EQ(Driver.ChildCaptions(group), QStringList());

    // A selection target chosen in the menu is the user's at once, and shows checked.
    const auto entry = [&](int32_t number) {
        for (QAction* action : window->SelectionMenu()->actions())
            if (action->data().toInt() == number)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(entry(TEGIS_Commands::CmdTargetActiveOnly), nullptr);
    EXPECT_TRUE(entry(TEGIS_Commands::CmdTargetAllLayers)->isChecked());
    EXPECT_EQ(entry(TEGIS_Commands::CmdTargetActiveOnly)->text(), u"Active layer"_s);
    entry(TEGIS_Commands::CmdTargetActiveOnly)->trigger();
    Driver.Settle();
    EXPECT_TRUE(entry(TEGIS_Commands::CmdTargetActiveOnly)->isChecked());
    EXPECT_FALSE(entry(TEGIS_Commands::CmdTargetAllLayers)->isChecked());
    auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    stored->LoadFromUserRegistry();
    EXPECT_EQ(stored->VEZO_BehaviorSelection()->TargetMode(), tm_ActiveOnly);
    entry(TEGIS_Commands::CmdTargetAllLayers)->trigger();
    Driver.Settle();
    stored->LoadFromUserRegistry();
    EXPECT_EQ(stored->VEZO_BehaviorSelection()->TargetMode(), tm_AllLayers);

    // A rubber band drawn from left of G1 to right of G4 (the band shows while the button is held)
    // selects all four.
    const QPoint g1 = PixelOf(*window, u"G 1"_s);
    const QPoint g4 = PixelOf(*window, u"G 4"_s);
    const QPoint from(std::min(g1.x(), g4.x()) - 10, std::max(g1.y(), g4.y()) + 10);
    const QPoint to(std::max(g1.x(), g4.x()) + 10, std::min(g1.y(), g4.y()) - 10);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    ASSERT_EQ(canvas->Overlays().size(), 1u);
    EXPECT_EQ(canvas->Overlays().front().Color, QColor(255, 0, 0));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    Driver.Settle();
    EXPECT_TRUE(canvas->Overlays().empty());
    EXPECT_EQ(SelectedCount(*window), 4);

    // The wheel zooms in about the mouse: the scale number gets smaller.
    const int before = window->Map()->CurrentScale();
    QWheelEvent wheel(QPointF(g1), canvas->mapToGlobal(QPointF(g1)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &wheel);
    Driver.Settle();
    EXPECT_LT(window->Map()->CurrentScale(), before);
    // "Zoom to full map" gives the start scale back.
    Driver.Click(window->Button(TEGIS_Commands::CmdFullExtent));
    EXPECT_EQ(window->Map()->CurrentScale(), before);
    Driver.ExpectAllWindowsSeen();
}

// Objects and measuring points selected together select the database's "Object choice"; the
// selection cleared leaves no documents-selection node.
TEST_P(GisMapWindow, ObjectsWithMeasuringPointsSelectTheObjectChoice)
{
    // G1 has a measuring point of its own (its id with "BOH000") in a filter table of the borehole
    // type (table type 8: its rows carry the measuring point's INVID), shown by a measuring-point
    // layer.
    QString whyNot;
    if (!Open(whyNot, [](TWClass_ObjectTypeDefinitions& definitions) {
            TWClass_FieldDefs* fields =
                definitions.AddRuntimeStructure(u"BOREHOLE"_s, u"WELLS"_s, 0, 8, 0, u"Wells"_s)->FieldDefs();
            fields->FreeAll();
            fields->AppendFields(*SystemStructures().GetSystemStructure(u"ASBFILTR"_s)->FieldDefs(), {});
        }))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    TPJO_Database& physical = *Database->WDODatabase();
    const QString pointID = ProjectID + u"0001BOH000"_s;
    physical.ExecuteSQL(u"INSERT INTO %1 (PRJ_ID, LOCID, INVID) VALUES ('%2', 1, '%3')"_s.arg(
        physical.WDO_GetPrefixTabName(u"LOC_WELLS"_s), ProjectID, pointID));
    StoreMap(u"Wells map"_s, false, 25832, false, QString(), [](TWClass_VEZO_Map& map) {
        auto* layer = map.VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerQuery>();
        layer->SetDisplayName(u"Wells"_s);
        layer->LayerBasic()->SetLayerType(lt_BorlexQuery);
        layer->LayerBasic()->SetActive(true);
        layer->LayerBasic()->SetObjectsSelectable(true);
        TWClass_WQQuery* query = layer->WQQuery();
        query->SetQueryResultType(wqqrt_mes);
        query->SetQueryExecuteType(wqqet_sqlselect);
        TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
        single->SetQueryType(wqsqt_DefaultJoin);
        single->Tables()->AddTables({u"WELLS"_s});
        single->ResultFields()->AddResultField(u"WELLS.INVID"_s);
        // The point in its object's system, converted into the map's as the objects are.
        single->ResultFields()->AddResultField(u"LOCREG.EPSG"_s);
        single->Where()->AddOr()->AddAnd(u"LOCREG.LOCTYPE"_s, u"='BOREHOLE'"_s, true);
    });
    TMethVEzoWindow* window = OpenMapFromTree(u"Wells map"_s);
    ASSERT_NE(window, nullptr);
    auto* wells = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Wells"_s));
    ASSERT_NE(wells, nullptr);
    ASSERT_NE(wells->TatukVectorLayer(), nullptr);
    ASSERT_EQ(wells->TatukVectorLayer()->ShapeCount(), 1) << wells->ErrorText().toStdString();

    // The selection takes every layer at the click.
    for (QAction* action : window->SelectionMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdTargetAllLayers)
            action->trigger();
    Driver.Settle();
    // G2 alone: an object, selected below the objects' selection node.
    TW_MapCanvas* canvas = window->ViewerCanvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, PixelOf(*window, u"G 2"_s));
    Driver.Settle();
    QStringList selected = Driver.SelectedPath();
    ASSERT_GE(selected.size(), 2);
    EXPECT_EQ(selected[selected.size() - 2], u"GIS selection (objects)"_s) << selected.join(u" / "_s).toStdString();
    // Shift and a click on G1 adds the object and its measuring point: the object choice is selected.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, PixelOf(*window, u"G 1"_s));
    Driver.Settle();
    QStringList objects;
    QStringList points;
    QStringList documents;
    window->Map()->GetSelectedObjectIDs(objects, points, documents);
    EXPECT_EQ(objects.size(), 2);
    EXPECT_EQ(points, QStringList{pointID});
    selected = Driver.SelectedPath();
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_EQ(selected.last(), u"Object choice"_s) << selected.join(u" / "_s).toStdString();
    const QStringList choice = selected;
    // The selection nodes lie in the groups of the object choice.
    const auto selectionNodes = [&] {
        QStringList found;
        for (const QString& group : Driver.ChildCaptions(choice))
            for (const QString& child : Driver.ChildCaptions(choice + QStringList{group}))
                if (child.startsWith(u"GIS selection"_s))
                    found.append(child);
        return found;
    };
    const QStringList below = selectionNodes();
    EXPECT_TRUE(below.contains(u"GIS selection (objects)"_s)) << below.join(u", "_s).toStdString();
    EXPECT_TRUE(below.contains(u"GIS selection (measurement points)"_s)) << below.join(u", "_s).toStdString();

    // "Delete selection" empties the map's selection; no documents-selection node is left.
    for (QAction* action : window->SelectionMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDeleteSelection)
            action->trigger();
    Driver.Settle();
    EXPECT_EQ(SelectedCount(*window), 0);
    EXPECT_FALSE(selectionNodes().contains(u"GIS selection (documents)"_s)) << selectionNodes().join(u", "_s).toStdString();
    Driver.ExpectAllWindowsSeen();
}

// Object command 2 on a cross-section layer: a click on a line of section selects its document
// below "GIS selection (documents)" in the tree and opens it with its document method; "Delete
// selection" then removes the documents-selection node.
TEST_P(GisMapWindow, ALineOfSectionClickedWithObjectCommandTwoOpensItsDocumentFromTheDocumentsSelection)
{
    BORLEX_OPEN_MAP_DATABASE();
    // A graphic whose line of section runs between G 2 and G 3, stored in the project's documents.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* section = dynamic_cast<TWClass_Section*>(graphic->MasterCross());
    ASSERT_NE(section, nullptr);
    section->SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
    section->SectionParams()->SetEPSG(25832);
    for (const auto& [x, y] : {std::pair{500060.0, 5798190.0}, std::pair{500160.0, 5798190.0}})
        section->SectionPoints()->AddPoint(x, y, 0, 0, ProjectID, 0);
    const int32_t documentID = StoreBytes(u"Section A"_s, graphic->SaveToBytes(), u"WGF"_s);
    StoreMap(u"Section map"_s, false, 25832, false, QString(), [&](TWClass_VEZO_Map& map) {
        map.VEZO_Layers()->Layer(0)->LayerBasic()->SetActive(false);
        auto* layer = map.VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerCrossSection>();
        layer->LayerBasic()->SetLayerType(lt_BorlexWGF);
        layer->SetDisplayName(u"Section A"_s);
        layer->LayerBasic()->SetActive(true);
        layer->LayerBasic()->SetObjectsSelectable(true);
        layer->CrossSectionRefs()->AddRef(documentID);
        layer->SingleObjectMethods()->PrepareMethodes();
    });
    TMethVEzoWindow* window = OpenMapFromTree(u"Section map"_s);
    ASSERT_NE(window, nullptr);
    auto* layer =
        dynamic_cast<TWClass_VEZO_LayerCrossSection*>(window->Map()->GetBorlexLayer(u"Section A"_s));
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->TatukVectorLayer()->ShapeCount(), 1) << layer->ErrorText().toStdString();
    window->Map()->SetActiveLayer(layer->TatukLayer());
    Driver.Settle();

    ASSERT_NE(ChooseObjectCommand(*window, *layer, 2), nullptr) << "an entry of object command 2";
    ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methHotlink);

    const std::set<TBorlexMethodForm*> before(TBorlexMethodForm::LiveForms().begin(),
                                              TBorlexMethodForm::LiveForms().end());
    double px = 0;
    double py = 0;
    window->Viewer().MapToClient(500110, 5798190, px, py);
    QTest::mouseClick(window->ViewerCanvas(), Qt::LeftButton, {}, QPoint(qRound(px), qRound(py)));
    Driver.Settle();
    const QStringList selected = Driver.SelectedPath();
    ASSERT_GE(selected.size(), 2);
    EXPECT_EQ(selected[selected.size() - 2], u"GIS selection (documents)"_s)
        << selected.join(u" / "_s).toStdString();
    EXPECT_TRUE(selected.last().contains(u"Section A"_s)) << selected.join(u" / "_s).toStdString();
    const QStringList documents = selected.mid(0, selected.size() - 1);
    // The document's own method opens it: a window of its own comes up.
    TBorlexMethodForm* opened = nullptr;
    ASSERT_TRUE(Driver.WaitFor([&] {
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (!before.count(form))
                opened = form;
        return opened != nullptr;
    }));
    EXPECT_EQ(opened->MIdent, CWT_GrfMain) << opened->MIdent;
    opened->close();
    Driver.Settle();
    BorlexMethods().BringChildToFront(window->MIdent);
    Driver.Settle();

    // "Delete selection" empties the map's selection and takes the documents-selection node away.
    ASSERT_TRUE(Driver.HasNode(documents));
    for (QAction* action : window->SelectionMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDeleteSelection)
            action->trigger();
    Driver.Settle();
    EXPECT_EQ(SelectedCount(*window), 0);
    EXPECT_FALSE(Driver.HasNode(documents)) << documents.join(u" / "_s).toStdString();
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, ALayerSwitchedOffIsSavedIntoTheDocumentAndClosingAsksFirst)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    // The layer's box in the legend, clicked off.
    ClickFirstLegendBox(*window);
    auto* model = qobject_cast<QStandardItemModel*>(window->Legend()->model());
    ASSERT_EQ(model->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(window->MapChanged());
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());

    // Closing asks to save: Cancel keeps the window.
    Driver.OnMessageBox(
        [](const QString& text) { EXPECT_TRUE(text.contains(u"non saved data"_s)) << text.toStdString(); },
        u"Cancel"_s);
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    ASSERT_EQ(FindWindow(), window);

    // "Save map" stores the document; read back from the archive, the layer is off.
    Driver.Click(window->Button(TEGIS_Commands::CmdSaveMap));
    Driver.Settle();
    EXPECT_FALSE(window->MapChanged());
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());
    std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(MapDocumentID);
    ASSERT_NE(stored, nullptr);
    Database->DOCUMENTS_ReadDocumentData(*stored, true);
    ASSERT_TRUE(stored->ADC_DATA);
    auto reread = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    reread->LoadFromBytes(stored->ADC_DATA->Data());
    ASSERT_NE(reread->GetBorlexLayer(u"Boreholes"_s), nullptr);
    EXPECT_FALSE(reread->GetBorlexLayer(u"Boreholes"_s)->LayerBasic()->Active());

    // Unchanged now: closing asks nothing.
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    EXPECT_EQ(FindWindow(), nullptr);
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, AvailableMapsOpensTheOnlyMapAtOnceAndListsSeveral)
{
    BORLEX_OPEN_MAP_DATABASE();
    TGraphicsWindowLinkSteps links(Driver);
    ASSERT_FALSE(links.FindDocumentNode(ProjectPath(), u"Site map"_s).isEmpty());
    Driver.SelectNode({u"Databases"_s, u"Maps"_s});
    bool offered = false;
    for (const TBorlexWindowDriver::TCommandEntry& entry : Driver.CommandList())
        if (entry.Caption == u"Available Maps"_s) {
            offered = true;
            EXPECT_TRUE(entry.Enabled);
        }
    ASSERT_TRUE(offered);
    // The only map opens without the list.
    Driver.ClickCommand(u"Available Maps"_s);
    Driver.Settle();
    TMethVEzoWindow* window = FindWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(
        Driver.WaitFor([&] { return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect); }));
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    ASSERT_EQ(FindWindow(), nullptr);

    // With two maps the list shows both; a double click on the second opens it.
    const int32_t second = StoreMap(u"Second map"_s);
    ASSERT_FALSE(links.FindDocumentNode(ProjectPath(), u"Second map"_s).isEmpty());
    Driver.SelectNode({u"Databases"_s, u"Maps"_s});
    Driver.OnWindow<TMethVEZOChooseMap>([&](TMethVEZOChooseMap& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Available Maps"_s);
        EXPECT_EQ(dialog.MapNames()->headerItem()->text(0), u"Map name"_s);
        ASSERT_EQ(dialog.MapNames()->topLevelItemCount(), 2);
        EXPECT_FALSE(dialog.ButtonExecute()->isEnabled());
        const QList<QTreeWidgetItem*> rows = dialog.MapNames()->findItems(u"Second map"_s, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        QTreeWidgetItem* row = rows.front();
        const QRect rect = dialog.MapNames()->visualItemRect(row);
        QTest::mouseClick(dialog.MapNames()->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_TRUE(dialog.ButtonExecute()->isEnabled());
        QTest::mouseDClick(dialog.MapNames()->viewport(), Qt::LeftButton, {}, rect.center());
    });
    Driver.ClickCommand(u"Available Maps"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    window = FindWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(
        Driver.WaitFor([&] { return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect); }));
    EXPECT_EQ(window->CaptionPanel()->text(), u"Second map"_s);
    EXPECT_TRUE(window->ADCUsedInMethod(u"Maps"_s, second));

    // With the window open, choosing the other map asks the switch question: No keeps the map.
    Driver.SelectNode({u"Databases"_s, u"Maps"_s});
    const auto chooseFirst = [&] {
        Driver.OnWindow<TMethVEZOChooseMap>([&](TMethVEZOChooseMap& dialog) {
            ASSERT_EQ(dialog.MapNames()->topLevelItemCount(), 2);
            const QList<QTreeWidgetItem*> rows =
                dialog.MapNames()->findItems(u"Site map"_s, Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            const QRect rect = dialog.MapNames()->visualItemRect(rows.front());
            QTest::mouseClick(dialog.MapNames()->viewport(), Qt::LeftButton, {}, rect.center());
            Driver.Click(dialog.ButtonExecute());
        });
    };
    chooseFirst();
    QString question;
    Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    Driver.ClickCommand(u"Available Maps"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(u"switch to the map"_s)) << question.toStdString();
    EXPECT_EQ(window->CaptionPanel()->text(), u"Second map"_s);
    // Yes switches.
    Driver.SelectNode({u"Databases"_s, u"Maps"_s});
    chooseFirst();
    Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    Driver.ClickCommand(u"Available Maps"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(Driver.WaitFor([&] { return window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0; }));
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    EXPECT_TRUE(window->ADCUsedInMethod(u"Maps"_s, MapDocumentID));
}

// "Maps Modul" in the command list of a map document's node opens that map.
TEST_P(GisMapWindow, MapsModulOnTheDocumentNodeOpensItsMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList path = links.FindDocumentNode(ProjectPath(), u"Site map"_s);
    ASSERT_FALSE(path.isEmpty());
    Driver.SelectNode(path);
    bool offered = false;
    for (const TBorlexWindowDriver::TCommandEntry& entry : Driver.CommandList())
        if (entry.Caption == u"Maps Modul"_s) {
            offered = true;
            EXPECT_TRUE(entry.Enabled);
        }
    ASSERT_TRUE(offered);
    EXPECT_EQ(FindWindow(), nullptr);
    Driver.ClickCommand(u"Maps Modul"_s);
    Driver.Settle();
    TMethVEzoWindow* window = FindWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(
        Driver.WaitFor([&] { return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect); }));
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    EXPECT_TRUE(window->ADCUsedInMethod(u"Maps"_s, MapDocumentID));
    EXPECT_EQ(BoreholeLayer(*window)->ShapeCount(), 4);
}

// A changed map is offered for saving before another map replaces it: Cancel stops there, before
// the switch question. Closing it, No gives the changes up and leaves the document as it was.
TEST_P(GisMapWindow, CancelOnTheSaveQuestionKeepsTheChangedMapAndNoOnClosingDiscardsIt)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    StoreMap(u"Second map"_s);
    ClickFirstLegendBox(*window);
    ASSERT_TRUE(window->MapChanged());
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList second = links.FindDocumentNode(ProjectPath(), u"Second map"_s);
    ASSERT_FALSE(second.isEmpty());
    QStringList asked;
    Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Cancel"_s);
    links.DoubleClickNode(second);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(u"non saved data"_s)) << asked.front().toStdString();
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    EXPECT_TRUE(window->MapChanged());

    Driver.OnMessageBox([](const QString& text) { EXPECT_TRUE(text.contains(u"non saved data"_s)); },
                        u"No"_s);
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FindWindow(), nullptr);
    EXPECT_TRUE(StoredLayerActive());
}

// With a map open, the nodes of another database are nothing to it: selecting them keeps the map.
TEST_P(GisMapWindow, ANodeOfAnotherDatabaseLeavesTheOpenMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    CreateDatabaseWithProject(Driver, u"Other"_s, Driver.Folder() + u"other.db"_s, u"Elsewhere"_s,
                              u"GIS009"_s);
    Driver.SelectNode({u"Databases"_s, u"Other"_s});
    Driver.Settle();
    ASSERT_EQ(FindWindow(), window);
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    EXPECT_TRUE(window->ADCUsedInMethod(u"Maps"_s, MapDocumentID));
    EXPECT_EQ(BoreholeLayer(*window)->ShapeCount(), 4);
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdSelect)->isEnabled());
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, PrintMapOffersThePageFormatsComputesEachOnceAndPrintsTheChosenPage)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QToolButton* print = window->Button(TEGIS_Commands::CmdPrint);
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(print->toolTip(), u"Print map"_s);
    EXPECT_FALSE(print->icon().isNull());

    // The printer dialog's print into a file.
    QTemporaryDir folder;
    TW_FakeQVOutputDialogs outputDialogs;
    outputDialogs.PrintUI.ChooseFile = true;
    outputDialogs.PrintUI.ChosenFile = folder.filePath(u"A4 Portrait.pdf"_s);
    const auto nodeNamed = [](QTreeWidgetItem* parent, const QString& name) -> QTreeWidgetItem* {
        for (int i = 0; parent && i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == name)
                return parent->child(i);
        return nullptr;
    };
    bool seen = false;
    Driver.OnWindow<TDlg_VEZO_Print>([&](TDlg_VEZO_Print& dialog) {
        seen = true;
        QTreeWidget* tree = dialog.LayoutTree();
        // The tree is built while the dialog first shows.
        EXPECT_TRUE(Driver.WaitFor([&] { return tree->topLevelItemCount() > 0; }));
        Driver.Settle();
        QStringList roots;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            roots.append(tree->topLevelItem(i)->text(0));
        ASSERT_GE(roots.size(), 2) << roots.join(u", "_s).toStdString();
        EXPECT_EQ(roots.front(), u"Current map print templates"_s);
        EXPECT_EQ(roots.back(), u"Page formats"_s);
        QTreeWidgetItem* formats = tree->topLevelItem(tree->topLevelItemCount() - 1);
        QTreeWidgetItem* fullMap = nodeNamed(formats, u"Full map"_s);
        QTreeWidgetItem* currentView = nodeNamed(formats, u"Current map view"_s);
        ASSERT_NE(fullMap, nullptr);
        ASSERT_NE(currentView, nullptr);
        ASSERT_EQ(fullMap->childCount(), 10);
        EXPECT_EQ(fullMap->child(0)->text(0), u"A4 Portrait"_s);
        EXPECT_EQ(fullMap->child(9)->text(0), u"A0 Landscape"_s);

        const auto click = [&](QTreeWidgetItem* node) {
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            Driver.Settle();
        };
        // Selecting the folder puts the map into each of its pages once.
        click(fullMap);
        EXPECT_EQ(dialog.CalculatedLayouts(), 10);
        EXPECT_FALSE(dialog.QVThumbView()->isHidden());
        EXPECT_EQ(dialog.windowTitle(), u"Print map"_s);
        click(currentView);
        EXPECT_EQ(dialog.CalculatedLayouts(), 20);
        click(fullMap);
        EXPECT_EQ(dialog.CalculatedLayouts(), 20);

        click(fullMap->child(0));
        EXPECT_EQ(dialog.windowTitle(), u"Print map   (A4 Portrait)"_s);
        EXPECT_FALSE(dialog.GraphicBox()->isHidden());
        EXPECT_FALSE(dialog.LayoutPage()->isHidden());
        EXPECT_TRUE(dialog.LayoutPage()->EditButton()->isEnabled());
        Driver.Click(dialog.LayoutPage()->PrintButton());
        Driver.Settle();
        // The dialog stays open after a print.
        EXPECT_TRUE(dialog.isVisible());
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Click(print);
    Driver.Settle();
    EXPECT_TRUE(seen);

    const QString pdf = outputDialogs.PrintUI.ChosenFile;
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // Printed once, without asking for objects.
    EXPECT_TRUE(outputDialogs.Calls.isEmpty()) << outputDialogs.Calls.join(u", "_s).toStdString();
    EXPECT_EQ(outputDialogs.PrintUI.PrinterDialogs, 1);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun run;
    const QImage page = PdfPageToImage(pdf, 1, &run, 72);
    ASSERT_FALSE(page.isNull()) << run.Output.toStdString();
    EXPECT_EQ(page.size(), QSize(595, 842));
    EXPECT_TRUE(ImageMatchesReference(page, u"gis_map_print_dialog_a4_portrait"_s));
}

// The graphics and layouts stored next to the map are its print templates, each showing the map
// the window prints; other documents of the folder are none.
TEST_P(GisMapWindow, PrintMapListsTheGraphicsAndLayoutsOfTheMapFolderWithTheMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_GT(StoreMapTemplate(u"Borehole template"_s, u"WGF"_s), 0);
    ASSERT_GT(StoreMapTemplate(u"Well template"_s, u"WLO"_s), 0);
    StoreBytes(u"Notes"_s, QByteArray("%PDF-1.4\n%%EOF\n"), u"PDF"_s);
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);

    bool seen = false;
    Driver.OnWindow<TDlg_VEZO_Print>([&](TDlg_VEZO_Print& dialog) {
        seen = true;
        QTreeWidget* tree = dialog.LayoutTree();
        EXPECT_TRUE(Driver.WaitFor([&] { return tree->topLevelItemCount() > 0; }));
        Driver.Settle();
        QTreeWidgetItem* templates = tree->topLevelItem(0);
        ASSERT_NE(templates, nullptr);
        EXPECT_EQ(templates->text(0), u"Current map print templates"_s);
        QStringList names;
        for (int i = 0; i < templates->childCount(); ++i)
            names.append(templates->child(i)->text(0));
        names.sort();
        EXPECT_EQ(names, QStringList({u"Borehole template"_s, u"Well template"_s}));
        for (int i = 0; i < templates->childCount(); ++i) {
            QTreeWidgetItem* node = templates->child(i);
            tree->scrollToItem(node);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
            Driver.Settle();
            EXPECT_EQ(dialog.windowTitle(), u"Print map   ("_s + node->text(0) + u')');
            EXPECT_FALSE(dialog.GraphicBox()->isHidden());
            TWClass_QVLayout* layout = QVLayoutOfNode(node);
            TWClass_Graphic* graphic = layout ? layout->WGraphic() : nullptr;
            ASSERT_NE(graphic, nullptr);
            EXPECT_TRUE(layout->VEZOPrintCalculated);
            auto* frame = dynamic_cast<TWClass_GraphicGroup*>(graphic->GraphicObjects()->ElementAt(0));
            auto* picture = frame ? dynamic_cast<TWClass_DrawVarPicture*>(frame->ChildAt(0)) : nullptr;
            ASSERT_NE(picture, nullptr);
            // The picture shows the print's map itself, not one read from the archive.
            TWClass_DocumentItem* shown = picture->PictureDataSource()->CurrentADCObject;
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->ADC_ID(), MapDocumentID);
            EXPECT_EQ(shown->PreparedDocument(), static_cast<TW_Borlex*>(dialog.FBorlexMap));
            EXPECT_TRUE(picture->VEZO_ShowsMap());
        }
        // A template of the archive has its map already: nothing is put into it again.
        EXPECT_EQ(dialog.CalculatedLayouts(), 0);
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdPrint));
    Driver.Settle();
    EXPECT_TRUE(seen);
}

// A template whose map draws its legend prints the layers' names as text.
TEST_P(GisMapWindow, ATemplateWithTheMapLegendPrintsTheLayerNames)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_GT(StoreMapTemplate(u"Legend template"_s, u"WLO"_s, true), 0);
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    TW_FakeQVOutputDialogs outputDialogs;
    outputDialogs.PrintUI.ChooseFile = true;
    outputDialogs.PrintUI.ChosenFile = folder.filePath(u"Legend template.pdf"_s);
    Driver.OnWindow<TDlg_VEZO_Print>([&](TDlg_VEZO_Print& dialog) {
        QTreeWidget* tree = dialog.LayoutTree();
        EXPECT_TRUE(Driver.WaitFor([&] { return tree->topLevelItemCount() > 0; }));
        Driver.Settle();
        QTreeWidgetItem* templates = tree->topLevelItem(0);
        ASSERT_NE(templates, nullptr);
        ASSERT_EQ(templates->childCount(), 1);
        QTreeWidgetItem* node = templates->child(0);
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        Driver.Settle();
        Driver.Click(dialog.LayoutPage()->PrintButton());
        Driver.Settle();
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdPrint));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    const QString pdf = outputDialogs.PrintUI.ChosenFile;
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Boreholes"_s)) << text.Output.toStdString();
}

// "Edit graphic" on a generated page asks how: Cancel keeps the print open; a new graphic opens
// unsaved in the graphics window, its map frame reading the project's map; stored as a document,
// the page goes next to the map through the archive's dialog and is a print template from then
// on.
TEST_P(GisMapWindow, EditGraphicOfAGeneratedPageOpensItAsANewGraphicOrStoresItNextToTheMap)
{
    // The program registers the loading of the input masks in its main function: the archive's
    // dialog shows the description's mask.
    static const bool masks = [] {
        RegisterInputMaskAndFilterLoaders();
        return true;
    }();
    (void)masks;
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_GEN"_s));
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    const auto pageNode = [&](TDlg_VEZO_Print& dialog, const QString& folder, const QString& name) {
        QTreeWidget* tree = dialog.LayoutTree();
        EXPECT_TRUE(Driver.WaitFor([&] { return tree->topLevelItemCount() > 0; }));
        Driver.Settle();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == name && (*it)->parent() && (*it)->parent()->text(0) == folder)
                return *it;
        return static_cast<QTreeWidgetItem*>(nullptr);
    };
    const auto click = [&](QTreeWidget* tree, QTreeWidgetItem* node) {
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        Driver.Settle();
    };
    const auto pageGraphic = []() -> TWClass_Graphic* {
        TGRF_MAIN* graphics = TGraphicsWindowSteps::FindWindow();
        TGRF_Page* page = graphics ? graphics->GetActGRFPage() : nullptr;
        return page ? page->GRFWin()->Model().Graphic() : nullptr;
    };
    // The map document the page's map picture shows, once the graphics window has drawn it.
    const auto shownMap = [](TWClass_Graphic& graphic) -> TWClass_DocumentItem* {
        for (qsizetype i = 0; graphic.GraphicObjects() && i < graphic.GraphicObjects()->Count(); ++i)
            if (auto* frame = dynamic_cast<TWClass_GraphicGroup*>(graphic.GraphicObjects()->ElementAt(i)))
                for (qsizetype j = 0; j < frame->ChildCount(); ++j)
                    if (auto* picture = dynamic_cast<TWClass_DrawVarPicture*>(frame->ChildAt(j)))
                        if (picture->VEZO_ShowsMap())
                            return picture->PictureDataSource()->CurrentADCObject;
        return nullptr;
    };

    // Cancel, then a new graphic.
    bool asked = false;
    Driver.OnWindow<TDlg_VEZO_Print>([&](TDlg_VEZO_Print& dialog) {
        QTreeWidgetItem* node = pageNode(dialog, u"Full map"_s, u"A4 Portrait"_s);
        ASSERT_NE(node, nullptr);
        click(dialog.LayoutTree(), node);
        TBorlexButton* edit = dialog.LayoutPage()->EditButton();
        ASSERT_TRUE(edit->isEnabled());
        EXPECT_FALSE(edit->toolTip().isEmpty());
        EXPECT_FALSE(edit->icon().isNull());
        Driver.OnWindow<TDlg_VEZO_PrintTemplate>([&](TDlg_VEZO_PrintTemplate& choice) {
            asked = true;
            EXPECT_EQ(choice.windowTitle(), u"Edit graphic"_s);
            EXPECT_TRUE(choice.RBGrf()->isChecked());
            EXPECT_EQ(choice.RBGrf()->text(), u"Create new graphic and edit"_s);
            EXPECT_FALSE(choice.EDName()->isEnabled());
            EXPECT_EQ(choice.EDName()->text(), u"A4 Portrait"_s);
            EXPECT_TRUE(ButtonsThatSayNothing(choice).isEmpty()) << ButtonsThatSayNothing(choice).join(u", "_s).toStdString();
            Driver.Click(choice.ButtonCancel());
        });
        Driver.Click(edit);
        Driver.Settle();
        EXPECT_TRUE(asked);
        EXPECT_TRUE(dialog.isVisible()) << "a cancelled choice keeps the print open";
        Driver.OnWindow<TDlg_VEZO_PrintTemplate>([&](TDlg_VEZO_PrintTemplate& choice) {
            Driver.Click(choice.ButtonOK());
        });
        Driver.Click(edit);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdPrint));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    TWClass_Graphic* graphic = pageGraphic();
    ASSERT_NE(graphic, nullptr) << "the graphics window shows the page";
    EXPECT_TRUE(graphic->IsNewGraph);
    EXPECT_TRUE(graphic->IsBadGraph) << "never saved";
    EXPECT_FALSE(graphic->IsLayout());
    ASSERT_TRUE(Driver.WaitFor([&] { return shownMap(*graphic) != nullptr; }));
    EXPECT_EQ(shownMap(*graphic)->ADC_ID(), MapDocumentID);
    const QStringList before = ReadRows(u"SELECT COUNT(*) FROM "_s +
                                        Database->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCDATA"_s));

    // Stored as a document under the name typed.
    BorlexMethods().BringChildToFront(window->MIdent);
    Driver.Settle();
    Driver.OnWindow<TDlg_VEZO_Print>([&](TDlg_VEZO_Print& dialog) {
        QTreeWidgetItem* node = pageNode(dialog, u"Current map view"_s, u"A3 Landscape"_s);
        ASSERT_NE(node, nullptr);
        click(dialog.LayoutTree(), node);
        Driver.OnWindow<TDlg_VEZO_PrintTemplate>([&](TDlg_VEZO_PrintTemplate& choice) {
            Driver.Click(choice.RBADC());
            ASSERT_TRUE(choice.EDName()->isEnabled());
            choice.EDName()->selectAll();
            Driver.Type(choice.EDName(), u"Site plan A3"_s);
            Driver.OnWindow<TDlgAddADC>([&](TDlgAddADC& add) {
                EXPECT_TRUE(add.RBGrafik()->isChecked());
                EXPECT_EQ(add.EdName()->text(), u"Site plan A3"_s);
                Driver.Click(add.ButtonOK());
                ASSERT_TRUE(add.PanelStep2()->isVisible());
                QTreeWidget& types = *add.DescView();
                QTreeWidgetItem* general = nullptr;
                for (int i = 0; i < types.topLevelItemCount(); ++i)
                    if (types.topLevelItem(i)->text(1) == u"DOC_GEN"_s)
                        general = types.topLevelItem(i);
                ASSERT_NE(general, nullptr);
                types.scrollToItem(general);
                QTest::mouseClick(types.viewport(), Qt::LeftButton, {}, types.visualItemRect(general).center());
                Driver.Settle();
                Driver.Click(add.ButtonOK());
            });
            Driver.Click(choice.ButtonOK());
        });
        Driver.Click(dialog.LayoutPage()->EditButton());
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdPrint));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    TPJO_Database& physical = *Database->WDODatabase();
    EXPECT_EQ(ReadRows(u"SELECT d.ADC_NAME, d.ADC_TYPE, l.PRJ_ID, l.INVID FROM "_s +
                       physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) + u" d INNER JOIN "_s +
                       physical.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s) +
                       u" l ON d.ADC_ID = l.ADC_ID WHERE d.ADC_NAME = 'Site plan A3'"_s),
              QStringList({u"Site plan A3|WGF|"_s + ProjectID + u"|PROJECT"_s}));
    TWClass_Graphic* stored = pageGraphic();
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, graphic) << "a page of its own";
    EXPECT_FALSE(stored->IsNewGraph);
    ASSERT_TRUE(Driver.WaitFor([&] { return shownMap(*stored) != nullptr; }));

    // The next print lists it beside the map, with the map in it.
    BorlexMethods().BringChildToFront(window->MIdent);
    Driver.Settle();
    bool listed = false;
    int times = 0;
    Driver.OnWindow<TDlg_VEZO_Print>([&](TDlg_VEZO_Print& dialog) {
        listed = pageNode(dialog, u"Current map print templates"_s, u"Site plan A3"_s) != nullptr;
        for (QTreeWidgetItemIterator it(dialog.LayoutTree()); *it; ++it)
            times += (*it)->text(0) == u"Site plan A3"_s ? 1 : 0;
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdPrint));
    Driver.Settle();
    EXPECT_TRUE(listed);
    EXPECT_EQ(times, 1) << "one add, one document in the map's folder";
    EXPECT_EQ(ReadRows(u"SELECT COUNT(*) FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s)).join(u','),
              QString::number(before.join(u',').toInt() + 1));
    // One graphic stored in the database, no file beside it.
    const QStringList storedRow =
        ReadRows(u"SELECT d.ADC_SIZE, COALESCE(d.ADC_FILE, '') FROM "_s +
                 physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) + u" d WHERE d.ADC_NAME = 'Site plan A3'"_s);
    ASSERT_EQ(storedRow.size(), 1);
    EXPECT_GT(storedRow[0].section(u'|', 0, 0).toInt(), 0);
    EXPECT_TRUE(storedRow[0].section(u'|', 1).isEmpty()) << storedRow[0].toStdString();
}

TEST(GisMapWindowChoice, ADatabaseWithoutMapsShowsAnEmptyList)
{
    TBorlexWindowDriver driver;
    driver.Start();
    CreateDatabaseWithProject(driver, u"Empty"_s, driver.Folder() + u"empty.db"_s, u"Site"_s, u"GIS002"_s);
    driver.SelectNode({u"Databases"_s, u"Empty"_s});
    driver.OnWindow<TMethVEZOChooseMap>([&](TMethVEZOChooseMap& dialog) {
        EXPECT_EQ(dialog.MapNames()->topLevelItemCount(), 0);
        EXPECT_FALSE(dialog.ButtonExecute()->isEnabled());
        EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
        driver.Click(dialog.ButtonCancel());
    });
    driver.ClickCommand(u"Available Maps"_s);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TBorlexMethodForm::LiveForms().size(), 0u);
}

TEST_P(GisMapWindow, AReadOnlyMapSaysSoAndIsNeverSaved)
{
    BORLEX_OPEN_MAP_DATABASE();
    StoreMap(u"Fixed map"_s, true);
    // The tree offers no start on a read-only document; the list of the database's maps does.
    TGraphicsWindowLinkSteps links(Driver);
    ASSERT_FALSE(links.FindDocumentNode(ProjectPath(), u"Fixed map"_s).isEmpty());
    Driver.SelectNode({u"Databases"_s, u"Maps"_s});
    Driver.OnWindow<TMethVEZOChooseMap>([&](TMethVEZOChooseMap& dialog) {
        const QList<QTreeWidgetItem*> rows = dialog.MapNames()->findItems(u"Fixed map"_s, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        const QRect rect = dialog.MapNames()->visualItemRect(rows.front());
        QTest::mouseClick(dialog.MapNames()->viewport(), Qt::LeftButton, {}, rect.center());
        Driver.Click(dialog.ButtonExecute());
    });
    QString note;
    Driver.OnMessageBox([&](const QString& text) { note = text; });
    Driver.ClickCommand(u"Available Maps"_s);
    Driver.Settle();
    TMethVEzoWindow* window = FindWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(
        Driver.WaitFor([&] { return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdSelect); }));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(note.contains(u"read-only"_s)) << note.toStdString();
    EXPECT_EQ(window->CaptionPanel()->text(), u"Fixed map (read-only)"_s);
    // A layer switched off changes the map, but neither saving nor the settings are offered.
    QTreeView* legend = window->Legend();
    auto* model = qobject_cast<QStandardItemModel*>(legend->model());
    ASSERT_EQ(model->rowCount(), 1);
    model->item(0)->setCheckState(Qt::Unchecked);
    Driver.Settle();
    EXPECT_TRUE(window->MapChanged());
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdMapSettings)->isEnabled());
    // Closing asks nothing.
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    EXPECT_EQ(FindWindow(), nullptr);
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, ADocumentThatIsNoMapGivesItsErrorAndLeavesTheWindowWithoutAMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    std::unique_ptr<TWClass_DocumentItem> good = Database->DOCUMENTS_ReadDocumentItem(MapDocumentID);
    ASSERT_NE(good, nullptr);
    Database->DOCUMENTS_ReadDocumentData(*good, true);
    ASSERT_TRUE(good->ADC_DATA);
    const QByteArray map = good->ADC_DATA->Data();
    QByteArray noise(400, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 37 + 11) % 251);
    struct TBroken
    {
        QString Name;
        QByteArray Content;
    };
    const TBroken broken[] = {
        {u"Noise map"_s, noise},
        {u"Cut map"_s, map.left(map.size() / 2)},
    };
    for (const TBroken& b : broken) {
        SCOPED_TRACE(b.Name.toStdString());
        const int32_t id = StoreBytes(b.Name, b.Content);
        QStringList lines;
        Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
        TGraphicsWindowLinkSteps links(Driver);
        const QStringList path = links.FindDocumentNode(ProjectPath(), b.Name);
        ASSERT_FALSE(path.isEmpty());
        links.DoubleClickNode(path);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        const QString text = lines.join(u' ');
        EXPECT_TRUE(text.contains(LocalizedString(1631)) ||
                    text.contains(LocalizedString(1633).section(u'%', 0, 0)) ||
                    text.contains(LocalizedString(1627).section(u'%', 0, 0)))
            << text.toStdString();
        TMethVEzoWindow* window = FindWindow();
        ASSERT_NE(window, nullptr) << "the window stays";
        EXPECT_EQ(window->Map(), nullptr);
        for (const int32_t number : {TEGIS_Commands::CmdSaveMap, TEGIS_Commands::CmdSelect,
                                     TEGIS_Commands::CmdZoom, TEGIS_Commands::CmdMapSettings})
            EXPECT_FALSE(window->Button(number)->isEnabled()) << number;
        // A change the preferences report without a map still brings the commands up to date.
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            window->Button(TEGIS_Commands::CmdSaveMap)->setEnabled(true);
            dialog.ClassEditPanel()->FrameHandler().Notify(fnt_PropertyChange, 307, dialog.WorkParams);
            Driver.Settle();
            EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());
            Driver.Dismiss(dialog);
        });
        Driver.Click(window->Button(TEGIS_Commands::CmdPreferences));
        Driver.ExpectAllWindowsSeen();
        // The document is as it was.
        std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(id);
        ASSERT_NE(stored, nullptr);
        Database->DOCUMENTS_ReadDocumentData(*stored, true);
        ASSERT_TRUE(stored->ADC_DATA);
        EXPECT_EQ(stored->ADC_DATA->Data(), b.Content);
        Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
        Driver.Settle();
        ASSERT_EQ(FindWindow(), nullptr);
    }
}

TEST_P(GisMapWindow, WithoutAMapTheWebLayersAndTheToolsStayOfferedAndATileLayerMakesAMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    const int32_t id = StoreBytes(u"Noise map"_s, QByteArray(64, 'x'));
    ASSERT_GT(id, 0);
    Driver.OnErrorDialog([&](const QStringList&) {});
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList path = links.FindDocumentNode(ProjectPath(), u"Noise map"_s);
    ASSERT_FALSE(path.isEmpty());
    links.DoubleClickNode(path);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    TMethVEzoWindow* window = FindWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Map(), nullptr);
    for (const int32_t number : {TEGIS_Commands::CmdFullExtent, TEGIS_Commands::CmdToolWindows,
                                 TEGIS_Commands::CmdAddWMSLayer, TEGIS_Commands::CmdAddTMSLayer,
                                 TEGIS_Commands::CmdPreferences})
        EXPECT_TRUE(window->Button(number)->isEnabled()) << number;
    for (const int32_t number : {TEGIS_Commands::CmdSaveMap, TEGIS_Commands::CmdMapSettings, TEGIS_Commands::CmdPan,
                                 TEGIS_Commands::CmdZoom, TEGIS_Commands::CmdSelect, TEGIS_Commands::CmdObjectData})
        EXPECT_FALSE(window->Button(number)->isEnabled()) << number;
    // Layers go into an open map: without one Add Layer is disabled and says why.
    QToolButton* addLayer = window->Button(TEGIS_Commands::CmdAddLayer);
    EXPECT_FALSE(addLayer->isEnabled());
    EXPECT_EQ(addLayer->toolTip(), u"Add Layer\nLayers are added to the open map: open a map first."_s);
    // Full extent of nothing shows nothing and leaves the window without a map.
    Driver.Click(window->Button(TEGIS_Commands::CmdFullExtent));
    Driver.Settle();
    EXPECT_EQ(window->Map(), nullptr);
    // The tile dialog opens on an empty map of the window's own (its service list is not fetched).
    bool opened = false;
    QString asked;
    Driver.OnMessageBox([&](const QString& text) { asked = text; }, u"No"_s);
    Driver.OnWindow<TDlgVEZOOpenTMS>([&](TDlgVEZOOpenTMS& dialog) {
        opened = true;
        EXPECT_NE(window->Map(), nullptr);
        Driver.Dismiss(dialog);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdAddTMSLayer));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(asked.contains(u"TMSConfig.cfg"_s)) << asked.toStdString();
    ASSERT_NE(window->Map(), nullptr);
    // A map without document has nothing to be saved into.
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());
    EXPECT_EQ(addLayer->toolTip(), u"Add Layer"_s);
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    EXPECT_EQ(FindWindow(), nullptr);
}

// The map closed from the close button while the drawing of its WMS layer waits for the server
// (which holds the request open) goes once the drawing has returned: hidden at the click, freed
// after, and the held request answered.
TEST_P(GisMapWindow, ClosedWhileItsWebLayerIsDrawnItGoesAfterTheDrawing)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    TLoopbackHTTPServer server;
    server.Route = [](const QString& path, QByteArray& body, QByteArray& type) {
        const QUrlQuery query(QUrl(u"http://127.0.0.1"_s + path));
        if (query.queryItemValue(u"REQUEST"_s) == u"GetCapabilities"_s) {
            body = "<?xml version=\"1.0\"?><WMT_MS_Capabilities version=\"1.1.1\"/>";
            type = "application/vnd.ogc.wms_xml";
            return true;
        }
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        type = "image/png";
        return true;
    };
    TWClass_VEZO_LayerADC* layer =
        window->Map()->PrepareWMSLayer(server.BaseURL() + u"/wms"_s, u"Blocks"_s, u"image/png"_s, u"BLOCKS"_s);
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->HasLoadErrors()) << layer->ErrorText().toStdString();
    ASSERT_EQ(server.Requests().size(), 1); // the capabilities
    QAbstractButton* closeAll = Driver.Window().findChild<QAbstractButton*>(u"BT_CloseAllMethods"_s);
    ASSERT_NE(closeAll, nullptr);
    const QPointer<TMethVEzoWindow> guard(window);
    QStringList held;
    bool hiddenAtClick = false;
    server.Hold = [&](const QString& path) {
        held.append(path);
        if (held.size() > 1)
            return;
        Driver.Click(closeAll);
        hiddenAtClick = guard && !guard->isVisible();
        QTimer::singleShot(0, &server, [&server] { server.ReleaseHeld(); });
    };
    // The added layer is not stored: the close asks, and the map goes unsaved.
    QString asked;
    Driver.OnMessageBox([&](const QString& text) { asked = text; }, u"No"_s);
    window->Viewer().NotifyChanged();
    EXPECT_TRUE(Driver.WaitFor([&] { return !held.isEmpty() && !guard; }, 15000));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(asked.contains(u"save"_s)) << asked.toStdString();
    ASSERT_EQ(held.size(), 1);
    EXPECT_TRUE(QUrlQuery(QUrl(u"http://127.0.0.1"_s + held[0])).queryItemValue(u"REQUEST"_s) == u"GetMap"_s)
        << held[0].toStdString();
    EXPECT_TRUE(hiddenAtClick);
    EXPECT_EQ(guard, nullptr);
    EXPECT_EQ(FindWindow(), nullptr);
    EXPECT_TRUE(server.Requests().contains(held[0]));
}

TEST_P(GisMapWindow, AnotherMapNodeSwitchesOnlyThroughTheSwitchQuestion)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    StoreMap(u"Second map"_s);
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList second = links.FindDocumentNode(ProjectPath(), u"Second map"_s);
    ASSERT_FALSE(second.isEmpty());
    // Selecting the other map's node keeps the open map.
    Driver.SelectNode(second);
    Driver.Settle();
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    // Its double click asks whether to switch: No keeps the map, Yes switches.
    QString question;
    Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    links.DoubleClickNode(second);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(u"switch to the map"_s)) << question.toStdString();
    EXPECT_EQ(FindWindow(), window);
    EXPECT_EQ(window->CaptionPanel()->text(), u"Site map"_s);
    Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    links.DoubleClickNode(second);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(Driver.WaitFor([&] { return window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0; }));
    EXPECT_EQ(window->CaptionPanel()->text(), u"Second map"_s);
}

TEST_P(GisMapWindow, DelInTheLegendRemovesTheChosenLayerAfterTheQuestion)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QTreeView* legend = window->Legend();
    QTest::mouseClick(legend->viewport(), Qt::LeftButton, {},
                      legend->visualRect(legend->model()->index(0, 0)).center());
    Driver.Settle();
    ASSERT_NE(window->Map()->ActiveLayer(), nullptr);
    EXPECT_EQ(window->Map()->ActiveBorlexLayer()->DisplayName(), u"Boreholes"_s);
    // No keeps the layer.
    QString question;
    Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    QTest::keyClick(legend, Qt::Key_Delete);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(QString(question).replace(u"\r\n"_s, u" "_s),
              u"Shall the layer Boreholes really be deleted from the map?"_s);
    EXPECT_EQ(legend->model()->rowCount(), 1);
    // Yes removes it from the map, the viewer and the legend.
    Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    QTest::keyClick(legend, Qt::Key_Delete);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(legend->model()->rowCount(), 0);
    EXPECT_EQ(window->Viewer().LayerCount(), 0);
    EXPECT_EQ(window->Map()->GetBorlexLayer(u"Boreholes"_s), nullptr);
    EXPECT_TRUE(window->MapChanged());
    // Closing asks to save: No discards, and the document keeps its layer.
    Driver.OnMessageBox([](const QString&) {}, u"No"_s);
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FindWindow(), nullptr);
    std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(MapDocumentID);
    ASSERT_NE(stored, nullptr);
    Database->DOCUMENTS_ReadDocumentData(*stored, true);
    ASSERT_TRUE(stored->ADC_DATA);
    auto reread = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    reread->LoadFromBytes(stored->ADC_DATA->Data());
    EXPECT_NE(reread->GetBorlexLayer(u"Boreholes"_s), nullptr);
}

TEST_P(GisMapWindow, TheLayersPresentationChangedByDoubleClickIsSavedIntoTheDocument)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->MapChanged());
    QTreeView* legend = window->Legend();
    Driver.Activate(legend);
    Driver.Settle();
    const QPoint row = legend->visualRect(legend->model()->index(0, 0)).center() + QPoint(20, 0);
    QTest::mouseClick(legend->viewport(), Qt::LeftButton, {}, row);
    Driver.Settle();
    // Cancel changes nothing.
    Driver.OnWindow<TDlgVEZOLayerPresentation>([&](TDlgVEZOLayerPresentation& dialog) {
        Driver.Type(dialog.EdMarkerColor, u"RED"_s);
        Driver.Click(dialog.BTCancel);
    });
    QTest::mouseDClick(legend->viewport(), Qt::LeftButton, {}, row);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(window->MapChanged());
    // A colour the drawing does not know is refused at its field, which keeps the old one; a
    // known colour, a size and a scale typed with a decimal comma go into the parameter text.
    Driver.OnWindow<TDlgVEZOLayerPresentation>([&](TDlgVEZOLayerPresentation& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Presentation options: Boreholes"_s);
        for (TBorlexButton* button : {dialog.BTOK, dialog.BTCancel}) {
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
        const QString before = dialog.EdMarkerColor->text();
        QString message;
        Driver.OnMessageBox([&](const QString& text) { message = text; });
        Driver.Type(dialog.EdMarkerColor, u"Bluish"_s);
        QTest::keyClick(dialog.EdMarkerColor, Qt::Key_Tab);
        Driver.Settle();
        EXPECT_EQ(message, u"\"Bluish\" is not a color (a name or $BBGGRR)."_s);
        EXPECT_EQ(dialog.EdMarkerColor->text(), before);
        dialog.EdMarkerColor->selectAll();
        Driver.Type(dialog.EdMarkerColor, u"blue"_s);
        QTest::keyClick(dialog.EdMarkerColor, Qt::Key_Tab);
        Driver.Settle();
        dialog.SpMarkerSize->selectAll();
        Driver.Type(dialog.SpMarkerSize, u"9"_s);
        QTest::keyClick(dialog.SpMarkerSize, Qt::Key_Tab);
        Driver.Type(dialog.EdMinScale, u"2500,5"_s);
        QTest::keyClick(dialog.EdMinScale, Qt::Key_Tab);
        Driver.Settle();
        const QString text = dialog.MemoParams->toPlainText();
        EXPECT_TRUE(text.contains(u"Marker.Color=BLUE"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Marker.Size=-9"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"MinScale=2500.5"_s)) << text.toStdString();
        Driver.Click(dialog.BTOK);
    });
    QTest::mouseDClick(legend->viewport(), Qt::LeftButton, {}, row);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    const TW_GisLayer* layer = window->Viewer().Layer(0);
    EXPECT_EQ(layer->Params().Value(u"Marker.Color"_s), u"BLUE"_s);
    EXPECT_EQ(layer->Params().MinScale(0), 2500.5);
    EXPECT_TRUE(window->MapChanged());
    ASSERT_TRUE(window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled());
    // Saved, the document's map stream holds the new colour in the layer's text.
    Driver.Click(window->Button(TEGIS_Commands::CmdSaveMap));
    Driver.Settle();
    EXPECT_FALSE(window->MapChanged());
    std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(MapDocumentID);
    ASSERT_NE(stored, nullptr);
    Database->DOCUMENTS_ReadDocumentData(*stored, true);
    ASSERT_TRUE(stored->ADC_DATA);
    auto reread = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    reread->LoadFromBytes(stored->ADC_DATA->Data());
    ASSERT_NE(reread->GetBorlexLayer(u"Boreholes"_s), nullptr);
    const QString config = reread->GetBorlexLayer(u"Boreholes"_s)->LayerBasic()->LayerConfigString();
    EXPECT_TRUE(config.contains(u"Marker.Color=BLUE"_s)) << config.toStdString();
    EXPECT_TRUE(config.contains(u"Marker.Size=-9"_s)) << config.toStdString();
    Driver.Click(Driver.Window(), u"BT_CloseAllMethods"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
}

// The legend column's width and state come back from the user's settings; dragged to its least
// width it collapses to its side bar.
TEST(GisMapWindowLegend, TheLegendColumnKeepsItsWidthAndCollapsesAtItsLeastWidth)
{
    TBorlexWindowDriver driver;
    driver.Start();
    driver.Window().resize(1280, 800);
    CreateDatabaseWithProject(driver, u"Legend"_s, driver.Folder() + u"legend.db"_s, u"Site"_s, u"GIS003"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Legend"_s);
    ASSERT_NE(database, nullptr);
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->MapSettings()->SetEPSGCode(25832);
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Plain map"_s);
    item->SetADC_TYPE(u"WGM"_s);
    item->SetADCLink_PRJID(u"GIS003"_s);
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->SetADCLink_DatabaseName(u"Legend"_s);
    const QByteArray content = map->SaveToBytes();
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    database->DOCUMENTS_AddDocument(*item, true);

    // A stored width below the least width reads as the least width.
    ExtReg_WriteInteger(u"ChildWindows"_s, u"VEZO"_s, u"TOCWidth"_s, 100);
    TGraphicsWindowLinkSteps links(driver);
    QStringList project{u"Databases"_s, u"Legend"_s};
    driver.ExpandNode(project);
    for (const QString& caption : driver.ChildCaptions(project))
        if (caption.contains(u"Site"_s))
            project.append(caption);
    const QStringList path = links.FindDocumentNode(project, u"Plain map"_s);
    ASSERT_FALSE(path.isEmpty());
    const auto open = [&] {
        links.DoubleClickNode(path);
        driver.Settle();
        TMethVEzoWindow* window = nullptr;
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* found = dynamic_cast<TMethVEzoWindow*>(form))
                window = found;
        return window;
    };
    TMethVEzoWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->LegendOpen());
    EXPECT_EQ(window->LegendWidth(), 160);
    // A map without layers: the viewer takes no gestures, and no map command but those without a
    // map is offered.
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSelect)->isEnabled());
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdFullExtent)->isEnabled());
    EXPECT_EQ(ButtonsThatSayNothing(*window), QStringList());
    TW_MapCanvas* canvas = window->ViewerCanvas();
    const QRectF visible =
        QRectF(window->Viewer().VisibleExtent().XMin, window->Viewer().VisibleExtent().YMin,
               window->Viewer().VisibleExtent().Width(), window->Viewer().VisibleExtent().Height());
    const QPointF middle = canvas->rect().center();
    QWheelEvent wheel(middle, canvas->mapToGlobal(middle), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &wheel);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    driver.Settle();
    EXPECT_EQ(QRectF(window->Viewer().VisibleExtent().XMin, window->Viewer().VisibleExtent().YMin,
                     window->Viewer().VisibleExtent().Width(), window->Viewer().VisibleExtent().Height()),
              visible);
    EXPECT_TRUE(canvas->Overlays().empty());

    // Widened by the splitter, closed and opened again: the width comes back.
    QSplitter* splitter = window->LegendSplitter();
    QWidget* handle = splitter->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QMouseEvent wider(QEvent::MouseMove, QPointF(grip + QPoint(90, 0)),
                      handle->mapToGlobal(QPointF(grip + QPoint(90, 0))), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &wider);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(90, 0));
    driver.Settle();
    const int widened = window->LegendWidth();
    EXPECT_GT(widened, 200);
    driver.Click(driver.Window(), u"BT_CloseAllMethods"_s);
    driver.Settle();
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows"_s, u"VEZO"_s, u"TOCWidth"_s, 0), widened);
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LegendWidth(), widened);

    // Dragged to the least width the column collapses; its side bar's button opens it again.
    splitter = window->LegendSplitter();
    handle = splitter->handle(1);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    const QPoint narrow = grip - QPoint(widened - 160, 0);
    QMouseEvent narrower(QEvent::MouseMove, QPointF(narrow), handle->mapToGlobal(QPointF(narrow)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &narrower);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, narrow);
    driver.Settle();
    EXPECT_FALSE(window->LegendOpen());
    auto* show = window->findChild<QToolButton*>(u"SBtn_ShowTOC"_s);
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->toolTip(), u"Show legend"_s);
    // Closed collapsed, it opens collapsed.
    driver.Click(driver.Window(), u"BT_CloseAllMethods"_s);
    driver.Settle();
    EXPECT_FALSE(ExtReg_ReadBool(u"ChildWindows"_s, u"VEZO"_s, u"TOCState"_s, true));
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->LegendOpen());
    show = window->findChild<QToolButton*>(u"SBtn_ShowTOC"_s);
    driver.Click(show);
    EXPECT_TRUE(window->LegendOpen());
    EXPECT_EQ(window->LegendWidth(), 160);

    // The object details: folded to their side bar for a map without object layer; a stored width
    // below the least reads as the least.
    driver.Click(driver.Window(), u"BT_CloseAllMethods"_s);
    driver.Settle();
    ExtReg_WriteInteger(u"ChildWindows"_s, u"VEZO"_s, u"PDWidth"_s, 200);
    window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->PortalDisplayOpen());
    EXPECT_EQ(window->DetailsWidth(), 24);
    auto* showDetails = window->findChild<QToolButton*>(u"SBtn_ShowPortalDisplay"_s);
    auto* hideDetails = window->findChild<QToolButton*>(u"SBQV_HideAll"_s);
    ASSERT_TRUE(showDetails && hideDetails);
    EXPECT_EQ(showDetails->toolTip(), u"Show object details"_s);
    EXPECT_EQ(hideDetails->toolTip(), u"Hide portal display"_s);
    EXPECT_FALSE(hideDetails->isVisible());
    driver.Click(showDetails);
    EXPECT_TRUE(window->PortalDisplayOpen());
    EXPECT_EQ(window->DetailsWidth(), 370);
    // Opened, the column shows the portal display, its hide button at the right.
    ASSERT_NE(window->PortalDisplay(), nullptr);
    EXPECT_TRUE(window->PortalDisplay()->isVisible());
    EXPECT_TRUE(hideDetails->isVisible());
    EXPECT_EQ(ButtonsThatSayNothing(*window), QStringList());
    // Widened by its splitter, folded by its button and opened again: the width comes back.
    splitter = window->LegendSplitter();
    QWidget* detailsHandle = splitter->handle(2);
    const QPoint detailsGrip = detailsHandle->rect().center();
    const auto dragDetails = [&](int by) {
        QTest::mousePress(detailsHandle, Qt::LeftButton, {}, detailsGrip);
        const QPoint to = detailsGrip + QPoint(by, 0);
        QMouseEvent moved(QEvent::MouseMove, QPointF(to), detailsHandle->mapToGlobal(QPointF(to)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(detailsHandle, &moved);
        QTest::mouseRelease(detailsHandle, Qt::LeftButton, {}, to);
        driver.Settle();
    };
    dragDetails(-100);
    const int widerDetails = window->DetailsWidth();
    EXPECT_GT(widerDetails, 400);
    driver.Click(hideDetails);
    EXPECT_FALSE(window->PortalDisplayOpen());
    EXPECT_EQ(window->DetailsWidth(), 24);
    driver.Click(showDetails);
    EXPECT_EQ(window->DetailsWidth(), widerDetails);
    // Dragged to nothing it folds; opened again it takes its least width, never less.
    dragDetails(widerDetails + 50);
    EXPECT_FALSE(window->PortalDisplayOpen());
    driver.Click(showDetails);
    EXPECT_TRUE(window->PortalDisplayOpen());
    EXPECT_GE(window->DetailsWidth(), 370);
    const int reopened = window->DetailsWidth();
    // Its width is kept for the next map.
    driver.Click(driver.Window(), u"BT_CloseAllMethods"_s);
    driver.Settle();
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows"_s, u"VEZO"_s, u"PDWidth"_s, 0), reopened);
    driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, TheTypedScaleAndTheViewsBackAndForthMoveTheViewer)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    TW_GisViewer& viewer = window->Viewer();
    const TBorlexVEZOExtentHistory& history = window->ExtentHistory();
    // The start view is the first of the history; the edit takes at most its scale.
    ASSERT_EQ(history.Count(), 1);
    const int start = window->Map()->CurrentScale();
    ASSERT_GT(start, 500);
    EXPECT_EQ(window->ScaleMaximum(), start);
    TBorlexCxNumericEdit* edit = window->ScaleEdit();
    ASSERT_TRUE(edit->isEnabled());

    // "500" typed key by key and left by Tab: 1:500, a new view.
    Driver.Type(edit, u"500"_s);
    QTest::keyClick(edit, Qt::Key_Tab);
    Driver.Settle();
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(window->Map()->CurrentScale(), 500);
    EXPECT_EQ(edit->text(), u"500"_s);
    EXPECT_EQ(history.Count(), 2);
    // The scale bar over the viewer takes a round length for its 220 pixels at most: at 1:500 on
    // 96 dpi a pixel is 500 * 0.0254 / 96 m, 220 pixels 29.1 m, so 20 m.
    const double metresPerPixel = 500 * 0.0254 / 96;
    EXPECT_NEAR(1.0 / viewer.Zoom(), metresPerPixel, 1e-6);
    const TBorlexVEZOScaleBar::TLayout bar = window->ScaleBar()->CurrentLayout();
    EXPECT_EQ(bar.Label, u"20 m"_s);
    EXPECT_EQ(bar.Pixels, qRound(20 / metresPerPixel));
    // A decimal comma, ended by Enter.
    Driver.Type(edit, u"250,5"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    Driver.Settle();
    EXPECT_NEAR(viewer.ScaleNumber(), 250.5, 1e-6);
    const QString decimalShown = QString::number(window->Map()->CurrentScale());
    EXPECT_TRUE(decimalShown == u"250"_s || decimalShown == u"251"_s) << decimalShown.toStdString();
    EXPECT_EQ(edit->text(), decimalShown);
    EXPECT_EQ(history.Count(), 3);
    // The scale written whole, and a scale beyond the start view, are refused at the field; the
    // scale stays.
    const QString beyond = QString::number(start + 1);
    const QString outside =
        u"This value lies outside the range from 1  to "_s + QString::number(start) + u"."_s;
    const std::vector<std::pair<QString, QString>> refused = {
        {u"1:300"_s, u"This is not a valid real number!"_s}, {beyond, outside}, {u"0"_s, outside}};
    for (const auto& [typed, message] : refused) {
        SCOPED_TRACE(typed.toStdString());
        QString shown;
        Driver.OnMessageBox([&](const QString& text) { shown = text; });
        Driver.Type(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(shown, message);
        EXPECT_EQ(edit->text(), decimalShown);
        EXPECT_NEAR(viewer.ScaleNumber(), 250.5, 1e-6);
        EXPECT_EQ(history.Count(), 3);
    }

    // The right button opens the views: back is offered, forward not.
    const TGisExtent second = history.At(1);
    TW_MapCanvas* canvas = window->ViewerCanvas();
    const QPoint middle = canvas->rect().center();
    const auto openViews = [&] {
        QTest::mouseClick(canvas, Qt::RightButton, {}, middle);
        Driver.Settle();
        EXPECT_TRUE(window->HistoryMenu()->isVisible());
    };
    const auto entry = [&](int32_t number) {
        for (QAction* action : window->HistoryMenu()->actions())
            if (action->data().toInt() == number)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    openViews();
    QAction* back = entry(TEGIS_Commands::CmdPreviousView);
    QAction* forward = entry(TEGIS_Commands::CmdNextView);
    ASSERT_TRUE(back && forward);
    EXPECT_EQ(back->text(), u"previous view"_s);
    EXPECT_EQ(forward->text(), u"next view"_s);
    EXPECT_FALSE(back->icon().isNull());
    EXPECT_FALSE(forward->icon().isNull());
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(window->HistoryMenu(), Qt::LeftButton, {},
                      window->HistoryMenu()->actionGeometry(back).center());
    Driver.Settle();
    EXPECT_EQ(window->Map()->CurrentScale(), 500);
    EXPECT_NEAR(viewer.VisibleExtent().XMin, second.XMin, 1e-6);
    EXPECT_EQ(history.Cursor(), 2);
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(edit->text(), u"500"_s);
    // Back to the start, then forward again.
    openViews();
    QTest::mouseClick(window->HistoryMenu(), Qt::LeftButton, {},
                      window->HistoryMenu()->actionGeometry(back).center());
    Driver.Settle();
    EXPECT_EQ(window->Map()->CurrentScale(), start);
    EXPECT_EQ(history.Cursor(), 1);
    openViews();
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(window->HistoryMenu(), Qt::LeftButton, {},
                      window->HistoryMenu()->actionGeometry(forward).center());
    Driver.Settle();
    EXPECT_EQ(window->Map()->CurrentScale(), 500);
    EXPECT_EQ(history.Cursor(), 2);
    // A new view from here drops the view after it.
    QWheelEvent wheel(QPointF(middle), canvas->mapToGlobal(QPointF(middle)), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &wheel);
    Driver.Settle();
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.Cursor(), 3);
    EXPECT_EQ(window->Map()->CurrentScale(), 400);
    openViews();
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    window->HistoryMenu()->close();
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, TheQuickSearchShowsTheObjectOfTheChosenName)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenSearchMap();
    ASSERT_NE(window, nullptr);
    QComboBox* box = window->QuickSearchBox();
    QToolButton* search = window->Button(TEGIS_Commands::CmdQuickSearch);
    ASSERT_TRUE(box && search);
    EXPECT_EQ(search->toolTip(), u"Quick search"_s);
    EXPECT_FALSE(search->icon().isNull());
    // The loaded map's top layer is chosen in the legend and active: its names are offered at once.
    QTreeView* legend = window->Legend();
    EXPECT_EQ(legend->currentIndex(), legend->model()->index(0, 0));
    EXPECT_TRUE(legend->selectionModel()->isSelected(legend->model()->index(0, 0)));
    ASSERT_NE(window->Map()->ActiveBorlexLayer(), nullptr);
    EXPECT_EQ(window->Map()->ActiveBorlexLayer()->DisplayName(),
              legend->model()->index(0, 0).data().toString());
    EXPECT_TRUE(search->isEnabled());
    EXPECT_TRUE(box->isEnabled());
    // Tab into the box fills it with the names, sorted.
    Driver.Activate(legend);
    legend->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(legend, Qt::Key_Tab);
    Driver.Settle();
    ASSERT_TRUE(box->hasFocus());
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    EXPECT_EQ(names, (QStringList{u"G 1"_s, u"G 2"_s, u"G 4"_s, u"O'Brien"_s}));
    // "O" typed opens the list on O'Brien; Enter shows its object: centred, at three quarters of a
    // pixel per metre, selected alone and so selected in the tree.
    const TBorlexVEZOExtentHistory& history = window->ExtentHistory();
    const int views = history.Count();
    QTest::keyClick(box, Qt::Key_O);
    Driver.Settle();
    ASSERT_TRUE(box->view()->isVisible());
    QTest::keyClick(box->view(), Qt::Key_Return);
    Driver.Settle();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText(), u"O'Brien"_s);
    // The object shown is one view more in the history.
    EXPECT_EQ(history.Count(), views + 1);
    const TW_GisViewer& viewer = window->Viewer();
    EXPECT_NEAR(viewer.VisibleExtent().CenterX(), Expected[2].X, 0.01);
    EXPECT_NEAR(viewer.VisibleExtent().CenterY(), Expected[2].Y, 0.01);
    EXPECT_NEAR(viewer.Zoom(), 0.75, 1e-9);
    EXPECT_EQ(SelectedCount(*window), 1);
    QStringList selected = Driver.SelectedPath();
    ASSERT_GE(selected.size(), 2);
    EXPECT_EQ(selected[selected.size() - 2], u"GIS selection (objects)"_s)
        << selected.join(u" / "_s).toStdString();
    EXPECT_TRUE(selected.last().contains(u"G3"_s) || selected.last().contains(u"O'Brien"_s))
        << selected.join(u" / "_s).toStdString();
    // Elsewhere on the map, the button shows the chosen name's object again.
    Driver.Click(window->Button(TEGIS_Commands::CmdFullExtent));
    EXPECT_GT(std::abs(viewer.VisibleExtent().CenterX() - Expected[2].X), 1.0);
    Driver.Click(search);
    EXPECT_NEAR(viewer.VisibleExtent().CenterX(), Expected[2].X, 0.01);
    EXPECT_NEAR(viewer.VisibleExtent().CenterY(), Expected[2].Y, 0.01);
    Driver.ExpectAllWindowsSeen();
}

// The button pressed before any name was chosen opens the list of names; once one is chosen it
// shows and selects that name's object.
TEST_P(GisMapWindow, TheQuickSearchButtonOpensTheListUntilANameIsChosen)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenSearchMap();
    ASSERT_NE(window, nullptr);
    QComboBox* box = window->QuickSearchBox();
    QToolButton* search = window->Button(TEGIS_Commands::CmdQuickSearch);
    ASSERT_TRUE(box && search);
    ASSERT_TRUE(search->isEnabled());
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->currentIndex(), -1);
    Driver.Click(search);
    Driver.Settle();
    // The open list holds the keys: typing finds a name.
    EXPECT_EQ(QApplication::focusWidget(), box->view());
    ASSERT_TRUE(box->view()->isVisible());
    EXPECT_EQ(box->count(), 4);
    EXPECT_EQ(SelectedCount(*window), 0);
    // "O" in the open list, Enter: O'Brien is chosen and shown.
    QTest::keyClick(box->view(), Qt::Key_O);
    QTest::keyClick(box->view(), Qt::Key_Return);
    Driver.Settle();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentText(), u"O'Brien"_s);
    EXPECT_EQ(SelectedCount(*window), 1);
    // The selection emptied and the whole map shown, the button shows and selects the object again.
    QAction* clear = nullptr;
    for (QAction* action : window->SelectionMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDeleteSelection)
            clear = action;
    ASSERT_NE(clear, nullptr);
    clear->trigger();
    Driver.Settle();
    ASSERT_EQ(SelectedCount(*window), 0);
    Driver.Click(window->Button(TEGIS_Commands::CmdFullExtent));
    const TW_GisViewer& viewer = window->Viewer();
    EXPECT_GT(std::abs(viewer.VisibleExtent().CenterX() - Expected[2].X), 1.0);
    Driver.Click(search);
    Driver.Settle();
    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(SelectedCount(*window), 1);
    EXPECT_NEAR(viewer.VisibleExtent().CenterX(), Expected[2].X, 0.01);
    EXPECT_NEAR(viewer.VisibleExtent().CenterY(), Expected[2].Y, 0.01);
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, TheMiniMapShowsTheMarkedShapefileAndItsAreaMovesTheMainView)
{
    BORLEX_OPEN_MAP_DATABASE();
    // A map of two shapefile documents; only the areas are marked for the overview.
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->MapSettings()->SetEPSGCode(25832);
    const QString areasFile = Fixture(u"areas.shp"_s);
    map->AddLayerFromDocument(LinkFile(areasFile, u"SHP"_s), u"SHP"_s, u"Areas"_s)
        ->LayerBasic()
        ->SetUseForMiniMap(true);
    map->AddLayerFromDocument(LinkFile(Fixture(u"hexagon.shp"_s), u"SHP"_s), u"SHP"_s, u"Hexagon"_s)
        ->LayerBasic()
        ->SetUseForMiniMap(false);
    StoreBytes(u"Overview map"_s, map->SaveToBytes());
    TMethVEzoWindow* window = OpenMapFromTree(u"Overview map"_s);
    ASSERT_NE(window, nullptr);
    TBorlexMiniMapPanel* mini = window->MiniMap();
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    ASSERT_EQ(mini->Viewer().LayerCount(), 1);
    EXPECT_EQ(mini->Viewer().Layer(0)->Name(), u"Areas"_s);
    // Of two layers, the one added last lies on top: the legend lists it first, chosen and active.
    QTreeView* legend = window->Legend();
    EXPECT_EQ(legend->model()->index(0, 0).data().toString(), u"Hexagon"_s);
    EXPECT_EQ(legend->currentIndex(), legend->model()->index(0, 0));
    ASSERT_NE(window->Map()->ActiveBorlexLayer(), nullptr);
    EXPECT_EQ(window->Map()->ActiveBorlexLayer()->DisplayName(), u"Hexagon"_s);
    // The overview shows the whole shapefile: its extent as ogrinfo reads it.
    const TOutsideToolRun info = RunOutsideTool(u"ogrinfo"_s, {u"-so"_s, u"-al"_s, areasFile});
    ASSERT_TRUE(OutsideToolSucceeded(info));
    const QRegularExpressionMatch extent =
        QRegularExpression(u"Extent: \\(([-\\d.]+), ([-\\d.]+)\\) - \\(([-\\d.]+), ([-\\d.]+)\\)"_s)
            .match(info.Output);
    ASSERT_TRUE(extent.hasMatch()) << info.Output.toStdString();
    const TGisExtent full = mini->Viewer().FullExtent();
    EXPECT_NEAR(full.XMin, extent.captured(1).toDouble(), 1e-6);
    EXPECT_NEAR(full.YMin, extent.captured(2).toDouble(), 1e-6);
    EXPECT_NEAR(full.XMax, extent.captured(3).toDouble(), 1e-6);
    EXPECT_NEAR(full.YMax, extent.captured(4).toDouble(), 1e-6);
    // The main view's extent stands in it as one red area.
    TW_MapCanvas* canvas = mini->Canvas();
    ASSERT_EQ(canvas->Overlays().size(), 1u);
    EXPECT_EQ(canvas->Overlays().front().Kind, TGisOverlay::TKind::Area);
    EXPECT_EQ(canvas->Overlays().front().Color, QColor(255, 0, 0));

    // Zoomed in (1:2000 typed), the area shrinks; dragged to the middle of the areas' east half
    // and let go, the main view is centred there.
    Driver.Type(window->ScaleEdit(), u"2000"_s);
    QTest::keyClick(window->ScaleEdit(), Qt::Key_Tab);
    Driver.Settle();
    ASSERT_EQ(window->Map()->CurrentScale(), 2000);
    const QRectF area = canvas->Overlays().front().Rect;
    double ax = 0;
    double ay = 0;
    mini->Viewer().MapToClient(window->Viewer().VisibleExtent().CenterX(),
                               window->Viewer().VisibleExtent().CenterY(), ax, ay);
    EXPECT_NEAR(area.center().x(), ax, 1.0);
    EXPECT_NEAR(area.center().y(), ay, 1.0);
    double tx = 0;
    double ty = 0;
    mini->Viewer().MapToClient(502000, 5761000, tx, ty);
    const QPoint target(qRound(tx), qRound(ty));
    ASSERT_TRUE(canvas->rect().contains(target));
    const QPoint from = area.center().toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    EXPECT_TRUE(mini->Moving());
    QMouseEvent move(QEvent::MouseMove, QPointF(target), canvas->mapToGlobal(QPointF(target)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    // While moving the main view waits for the release.
    EXPECT_NEAR(canvas->Overlays().front().Rect.center().x(), target.x(), 1e-9);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, target);
    Driver.Settle();
    EXPECT_FALSE(mini->Moving());
    double cx = 0;
    double cy = 0;
    mini->Viewer().ClientToMap(target.x(), target.y(), cx, cy);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterX(), cx, 1e-6);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterY(), cy, 1e-6);
    // Within a pixel of the overview (its 4 km over at most 160 pixels).
    EXPECT_NEAR(cx, 502000, 4000.0 / 140);
    EXPECT_NEAR(cy, 5761000, 4000.0 / 140);
    EXPECT_EQ(window->Map()->CurrentScale(), 2000);
    // The overview with its area where it was let go.
    Driver.Settle();
    EXPECT_TRUE(ImageMatchesReference(canvas->grab().toImage(), u"gis_map_window_mini_map"_s));
    Driver.ExpectAllWindowsSeen();
}

// The documents of the map's document set that link the shapefiles, by name; with the layer
// description only those that have their description row of GIS files.
QStringList LayerDocumentRows(TTestBackend backend, TBorlexWindowDriver& driver, TWClass_Database& database,
                              bool withDescription = true)
{
    TPJO_Database& physical = *database.WDODatabase();
    QString sql = u"SELECT d.ADC_NAME, d.ADC_TYPE FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                  u" d INNER JOIN "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s) +
                  u" l ON d.ADC_ID = l.ADC_ID"_s;
    if (withDescription)
        sql += u" INNER JOIN "_s + physical.WDO_GetPrefixTabName(u"ADC_DOC_THEM"_s) +
               u" t ON t.ADC_ID = d.ADC_ID"_s;
    sql += u" WHERE d.ADC_TYPE = 'shp' AND l.PRJ_ID = '"_s + ProjectID +
           u"' AND l.INVID = 'PROJECT' ORDER BY d.ADC_NAME"_s;
    return DatabaseClientRows(backend, driver.Folder() + u"site.db"_s, sql, u"borlex_test_gis_window"_s);
}

// Two shapefiles copied with their companions into the test's folder.
QStringList CopyShapefiles(const QString& folder)
{
    QStringList files;
    for (const QString& name : {u"areas"_s, u"hexagon"_s}) {
        for (const QString& extension : {u".shp"_s, u".shx"_s, u".dbf"_s, u".prj"_s}) {
            if (QFileInfo::exists(Fixture(name + extension))) {
                EXPECT_TRUE(QFile::copy(Fixture(name + extension), folder + name + extension));
            }
        }
        files.append(folder + name + u".shp"_s);
    }
    return files;
}

TEST_P(GisMapWindow, AddLayerLinksTheChosenShapefilesOnceAndAddsTheirLayers)
{
    BORLEX_OPEN_MAP_DATABASE();
    // The database registers the document description of GIS files from the system library.
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    const QStringList files = CopyShapefiles(Driver.Folder());
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QToolButton* add = window->Button(TEGIS_Commands::CmdAddLayer);
    ASSERT_NE(add, nullptr);
    EXPECT_TRUE(add->isEnabled());
    EXPECT_FALSE(add->toolTip().isEmpty());
    EXPECT_FALSE(add->icon().isNull());
    ASSERT_EQ(window->Viewer().LayerCount(), 1);

    // Both files chosen at once: two link documents and two layers, the last one on top.
    const QString chosen = u"\""_s + files.join(u"\" \""_s) + u"\""_s;
    Driver.OnFileDialog(chosen);
    Driver.Click(add);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window->Viewer().LayerCount(), 3);
    EXPECT_EQ(LayerDocumentRows(GetParam(), Driver, *Database),
              (QStringList{u"areas.shp|shp"_s, u"hexagon.shp|shp"_s}));
    QTreeView* legend = window->Legend();
    QStringList captions;
    for (int row = 0; row < legend->model()->rowCount(); ++row)
        captions.append(legend->model()->index(row, 0).data().toString());
    EXPECT_EQ(captions, (QStringList{u"hexagon.shp"_s, u"areas.shp"_s, u"Boreholes"_s}));
    // The areas' shapes come from the linked file: as many as ogrinfo counts.
    const TOutsideToolRun info = RunOutsideTool(u"ogrinfo"_s, {u"-so"_s, u"-al"_s, files.front()});
    ASSERT_TRUE(OutsideToolSucceeded(info));
    const QRegularExpressionMatch count = QRegularExpression(u"Feature Count: (\\d+)"_s).match(info.Output);
    ASSERT_TRUE(count.hasMatch());
    auto* areas = dynamic_cast<TW_GisLayerVector*>(window->Viewer().FindLayer(u"areas.shp"_s));
    ASSERT_NE(areas, nullptr);
    EXPECT_EQ(areas->ShapeCount(), count.captured(1).toInt());
    // The map holds the new layers: it counts as changed.
    EXPECT_TRUE(window->MapChanged());

    // The same files again: two more layers of the documents there are, no new documents.
    Driver.OnFileDialog(chosen);
    Driver.Click(add);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->Viewer().LayerCount(), 5);
    EXPECT_EQ(LayerDocumentRows(GetParam(), Driver, *Database),
              (QStringList{u"areas.shp|shp"_s, u"hexagon.shp|shp"_s}));

    // Saved and opened again, the map keeps the layers of the documents.
    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->VEZO_Layers()->Count(), 5);
    auto* layer = dynamic_cast<TWClass_VEZO_LayerADC*>(reread->GetBorlexLayer(u"areas.shp"_s));
    ASSERT_NE(layer, nullptr);
    EXPECT_GT(layer->ADC_ID(), 0);
    EXPECT_EQ(layer->LayerBasic()->LayerType(), lt_SHP);

    // What other commands hand over: a missing file adds nothing; a new one becomes a layer.
    EXPECT_FALSE(window->AddFileLayerToDBAndMap(Driver.Folder() + u"missing.shp"_s, QString()));
    EXPECT_EQ(window->Viewer().LayerCount(), 5);
    ASSERT_TRUE(QFile::copy(files.front(), Driver.Folder() + u"wells.shp"_s));
    for (const QString& extension : {u".shx"_s, u".dbf"_s, u".prj"_s})
        QFile::copy(Driver.Folder() + u"areas"_s + extension, Driver.Folder() + u"wells"_s + extension);
    ASSERT_TRUE(window->AddFileLayerToDBAndMap(Driver.Folder() + u"wells.shp"_s, u"Area.Color=RED"_s));
    // Its document with the display setting in its description row, for every other program too:
    // the file dialog above left the database file unread, so its connection kept its locks.
    EXPECT_EQ(LayerDocumentRows(GetParam(), Driver, *Database),
              (QStringList{u"areas.shp|shp"_s, u"hexagon.shp|shp"_s, u"wells.shp|shp"_s}));
    TPJO_Database& physical = *Database->WDODatabase();
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                 u"SELECT d.ADC_NAME, t.EGISDISOPT FROM "_s +
                                     physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) + u" d INNER JOIN "_s +
                                     physical.WDO_GetPrefixTabName(u"ADC_DOC_THEM"_s) +
                                     u" t ON t.ADC_ID = d.ADC_ID WHERE d.ADC_NAME = 'wells.shp'"_s,
                                 u"borlex_test_gis_window"_s),
              QStringList{u"wells.shp|Area.Color=RED"_s});
    EXPECT_EQ(window->Viewer().LayerCount(), 6);
    // The new file's layer is on top of the legend.
    EXPECT_EQ(window->Legend()->model()->index(0, 0).data().toString(), u"wells.shp"_s);
    EXPECT_NE(window->Map()->GetBorlexLayer(u"wells.shp"_s), nullptr);

    // A file the map cannot show is refused with its name before it gets a document.
    QFile notes(Driver.Folder() + u"notes.txt"_s);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a layer");
    notes.close();
    QString refusal;
    try {
        window->AddFileLayerToDBAndMap(notes.fileName(), QString());
    } catch (const EBorlexError& e) {
        refusal = e.Message();
    }
    EXPECT_EQ(refusal, LocalizedString(10976).replace(u"%s"_s, QDir::toNativeSeparators(notes.fileName())));
    EXPECT_EQ(window->Viewer().LayerCount(), 6);
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                 u"SELECT COUNT(*) FROM "_s +
                                     physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                                     u" WHERE ADC_NAME = 'notes.txt'"_s,
                                 u"borlex_test_gis_window"_s),
              QStringList{u"0"_s});
}

// The tree's selected node dragged onto the widget and let go there, as the tree gives it: its
// drag data, an enter, a move and the drop; whether the move was accepted.
bool DragSelectedNode(TBorlexWindowDriver& driver, QWidget& target, bool drop = true)
{
    TBorlexTreeView* tree = driver.Window().DB_TreeView();
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    EXPECT_NE(data, nullptr);
    if (!data)
        return false;
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    const bool accepted = move.isAccepted();
    if (drop && accepted) {
        QDropEvent dropped(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &dropped);
    } else {
        QDragLeaveEvent leave;
        QApplication::sendEvent(&target, &leave);
    }
    driver.Settle();
    return accepted;
}

// The first node below the path whose caption holds the text, its folders opened on the way.
QStringList FindNodeBelow(TBorlexWindowDriver& driver, const QStringList& path, const QString& text,
                          int depth = 6)
{
    if (depth == 0)
        return {};
    driver.ExpandNode(path);
    for (const QString& caption : driver.ChildCaptions(path)) {
        const QStringList child = path + QStringList{caption};
        if (caption.contains(text))
            return child;
        if (QStringList inner = FindNodeBelow(driver, child, text, depth - 1); !inner.isEmpty())
            return inner;
    }
    return {};
}

TEST_P(GisMapWindow, NodesDraggedFromTheTreeBecomeLayersOrExplainWhyNot)
{
    BORLEX_OPEN_MAP_DATABASE();
    const QStringList files = CopyShapefiles(Driver.Folder());
    LinkFile(files.front(), u"SHP"_s);
    QFile pdf(Driver.Folder() + u"report.pdf"_s);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    LinkFile(pdf.fileName(), u"PDF"_s);
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 1);
    const QStringList project = ProjectPath();

    // The project's borehole query let go on the viewer: a layer of its objects, G1 to G4.
    Driver.SelectNode(project + QStringList{u"Objects"_s, u"Borehole"_s});
    EXPECT_TRUE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    auto* dropped = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Borehole"_s));
    ASSERT_NE(dropped, nullptr);
    ASSERT_NE(dropped->TatukVectorLayer(), nullptr);
    // Its points lie where the conversion puts G1 to G4.
    TW_GisLayerVector& points = *dropped->TatukVectorLayer();
    ASSERT_EQ(points.ShapeCount(), qsizetype(std::size(Expected)));
    for (const TExpectedPoint& expected : Expected) {
        bool found = false;
        for (qsizetype i = 0; i < points.ShapeCount(); ++i) {
            const TGisExtent extent = points.Shape(i)->Extent();
            found = found || (std::abs(extent.XMin - expected.X) <= 0.01 &&
                              std::abs(extent.YMin - expected.Y) <= 0.01);
        }
        EXPECT_TRUE(found) << QString::fromUtf16(expected.LongName).toStdString();
    }
    EXPECT_EQ(window->Legend()->model()->index(0, 0).data().toString(), u"Borehole"_s);
    EXPECT_TRUE(window->MapChanged());
    EXPECT_EQ(window->AlertHintCount(), 0);

    // A shapefile document of the map's document set let go on the legend: its layer.
    const QStringList areas = FindNodeBelow(Driver, project + QStringList{u"Documents"_s}, u"areas.shp"_s);
    ASSERT_FALSE(areas.isEmpty());
    Driver.SelectNode(areas);
    EXPECT_TRUE(DragSelectedNode(Driver, *window->Legend()->viewport()));
    EXPECT_EQ(window->Viewer().LayerCount(), 3);
    EXPECT_NE(window->Map()->GetBorlexLayer(u"areas.shp"_s), nullptr);

    // A PDF document is refused without a word.
    const QStringList report = FindNodeBelow(Driver, project + QStringList{u"Documents"_s}, u"report.pdf"_s);
    ASSERT_FALSE(report.isEmpty());
    Driver.SelectNode(report);
    EXPECT_FALSE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    EXPECT_EQ(window->AlertHintCount(), 0);

    // A shapefile of another project is another set: told once, however often it is dragged.
    CreateProject(Driver, {u"Databases"_s, u"Maps"_s}, u"Quarry"_s, u"Ann Field"_s, u"GIS002"_s);
    Driver.ExpectAllWindowsSeen();
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"hexagon.shp"_s);
    item->SetADC_TYPE(u"SHP"_s);
    item->SetADC_FILE(files.last());
    item->SetADCLink_PRJID(u"GIS002"_s);
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->SetADCLink_DatabaseName(u"Maps"_s);
    Database->DOCUMENTS_AddDocument(*item, false);
    QStringList quarry{u"Databases"_s, u"Maps"_s};
    for (const QString& caption : Driver.ChildCaptions(quarry))
        if (caption.contains(u"Quarry"_s))
            quarry.append(caption);
    ASSERT_EQ(quarry.size(), 3);
    // The project's documents node comes with its first document.
    QStringList hexagon = TGraphicsWindowLinkSteps(Driver).FindDocumentNode(quarry, u"hexagon.shp"_s);
    if (hexagon.isEmpty())
        hexagon = FindNodeBelow(Driver, quarry + QStringList{u"Documents"_s}, u"hexagon.shp"_s);
    ASSERT_FALSE(hexagon.isEmpty());
    Driver.SelectNode(hexagon);
    EXPECT_FALSE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    EXPECT_EQ(window->AlertHintCount(), 1);
    EXPECT_EQ(window->AlertHint(),
              u"The selected document is not included in the document folder. \n Use only documents "
              u"from the document branch that contains your map directory.Documents from other "
              u"databases or projects cannot be used here."_s);
    EXPECT_FALSE(DragSelectedNode(Driver, *window->Legend()->viewport()));
    EXPECT_EQ(window->AlertHintCount(), 1);

    // A node of another database gives the database's alert.
    CreateDatabaseWithProject(Driver, u"Other"_s, Driver.Folder() + u"other.db"_s, u"Elsewhere"_s,
                              u"OTH001"_s);
    Driver.ExpectAllWindowsSeen();
    Driver.SelectNode({u"Databases"_s, u"Other"_s});
    EXPECT_FALSE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    EXPECT_EQ(window->AlertHintCount(), 2);
    EXPECT_EQ(window->AlertHint(), u"You can only add elements (for example GIS layers, Borlex queries) to "
                                   u"the map, if they are contained in "
                                   u"the same database as the GIS map, which is stored as a document."_s);
    EXPECT_EQ(window->Viewer().LayerCount(), 3);

    // The dropped layers are kept with the map.
    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(dynamic_cast<TWClass_VEZO_LayerQuery*>(reread->GetBorlexLayer(u"Borehole"_s)), nullptr);
    EXPECT_NE(dynamic_cast<TWClass_VEZO_LayerADC*>(reread->GetBorlexLayer(u"areas.shp"_s)), nullptr);
}

// A drag is judged as it comes in: its moves take that answer without reading the database
// again, so a document taken out of the map's set meanwhile does not change it; the next drag is
// judged anew.
TEST_P(GisMapWindow, ADragIsJudgedAsItComesInAndItsMovesKeepTheAnswer)
{
    BORLEX_OPEN_MAP_DATABASE();
    const QStringList files = CopyShapefiles(Driver.Folder());
    const int32_t areasID = LinkFile(files.front(), u"SHP"_s);
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    const QStringList areas =
        FindNodeBelow(Driver, ProjectPath() + QStringList{u"Documents"_s}, u"areas.shp"_s);
    ASSERT_FALSE(areas.isEmpty());
    Driver.SelectNode(areas);
    TBorlexTreeView* tree = Driver.Window().DB_TreeView();
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    ASSERT_NE(data, nullptr);
    QWidget& canvas = *window->ViewerCanvas();
    const QPoint at = canvas.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &enter);
    EXPECT_TRUE(enter.isAccepted());

    std::unique_ptr<TWClass_DocumentItem> stored = Database->DOCUMENTS_ReadDocumentItem(areasID);
    ASSERT_NE(stored, nullptr);
    Database->DOCUMENTS_DeleteDocument(*stored);
    for (int step = 0; step < 3; ++step) {
        QDragMoveEvent move(at + QPoint(step, step), Qt::CopyAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
        EXPECT_TRUE(move.isAccepted()) << step;
    }
    QDragLeaveEvent leave;
    QApplication::sendEvent(&canvas, &leave);
    Driver.Settle();
    EXPECT_EQ(window->AlertHintCount(), 0);

    // Dragged again, the document is no longer of the map's set: refused and told.
    EXPECT_FALSE(DragSelectedNode(Driver, canvas));
    EXPECT_EQ(window->AlertHintCount(), 1);
    EXPECT_EQ(window->Viewer().LayerCount(), 1);
}

// A trigger of the backend that refuses every change of a row of the table (empty name: the
// trigger goes again).
QString RefusingTriggerSQL(TTestBackend backend, const QString& table, bool drop)
{
    switch (backend) {
    case TTestBackend::SQLite:
        return drop ? u"DROP TRIGGER refuse_change"_s
                    : u"CREATE TRIGGER refuse_change BEFORE UPDATE ON "_s + table +
                          u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_s;
    case TTestBackend::PostgreSQL:
        return drop ? u"DROP TRIGGER refuse_change ON "_s + table + u"; DROP FUNCTION refuse_change()"_s
                    : u"CREATE FUNCTION refuse_change() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                      u"'refused'; END $$ "
                      u"LANGUAGE plpgsql; CREATE TRIGGER refuse_change BEFORE UPDATE ON "_s +
                          table + u" FOR EACH ROW EXECUTE FUNCTION refuse_change()"_s;
    default:
        return drop ? u"DROP TRIGGER refuse_change"_s
                    : u"CREATE TRIGGER refuse_change BEFORE UPDATE ON "_s + table +
                          u" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"_s;
    }
}

TEST_P(GisMapWindow, AddLayerThatFailsOnTheWayLeavesNoDocument)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    const QStringList files = CopyShapefiles(Driver.Folder());
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QToolButton* add = window->Button(TEGIS_Commands::CmdAddLayer);
    Driver.OnFileDialog(files.front());
    Driver.Click(add);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(LayerDocumentRows(GetParam(), Driver, *Database), QStringList{u"areas.shp|shp"_s});
    ASSERT_EQ(window->Viewer().LayerCount(), 2);

    // The folders of the set can no longer be written: the second file's document, written
    // before them, goes with them.
    TPJO_Database& physical = *Database->WDODatabase();
    const QString structures = physical.WDO_GetPrefixTabName(u"ADC_ADCSTRUC"_s);
    DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                       RefusingTriggerSQL(GetParam(), structures, false), u"borlex_test_gis_window"_s);
    Driver.OnFileDialog(files.last());
    bool told = false;
    Driver.OnErrorDialog([&](const QStringList& lines) {
        told = true;
        EXPECT_TRUE(lines.join(u'\n').contains(u"refused"_s)) << lines.join(u'\n').toStdString();
    });
    Driver.Click(add);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(told);
    const QString hexagonRows = u"SELECT COUNT(*) FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                                u" WHERE ADC_NAME = 'hexagon.shp'"_s;
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, hexagonRows,
                                 u"borlex_test_gis_window"_s),
              QStringList{u"0"_s});
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                 u"SELECT COUNT(*) FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCLINK"_s),
                                 u"borlex_test_gis_window"_s),
              QStringList{u"2"_s})
        << "the map's and the first file's";
    EXPECT_EQ(window->Viewer().LayerCount(), 2);

    // Once the folders can be written again, the same file is added whole.
    DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                       RefusingTriggerSQL(GetParam(), structures, true), u"borlex_test_gis_window"_s);
    Driver.OnFileDialog(files.last());
    Driver.Click(add);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(LayerDocumentRows(GetParam(), Driver, *Database),
              (QStringList{u"areas.shp|shp"_s, u"hexagon.shp|shp"_s}));
    EXPECT_EQ(window->Viewer().LayerCount(), 3);
}

TEST_P(GisMapWindow, AddLayerWithoutTheLayerDocumentTypeAddsNeitherDocumentNorLayer)
{
    BORLEX_OPEN_MAP_DATABASE();
    const QStringList files = CopyShapefiles(Driver.Folder());
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    Driver.OnFileDialog(files.front());
    bool told = false;
    Driver.OnErrorDialog([&](const QStringList& lines) {
        told = true;
        EXPECT_TRUE(lines.join(u'\n').contains(u"DOC_THEM"_s)) << lines.join(u'\n').toStdString();
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdAddLayer));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(told);
    EXPECT_EQ(window->Viewer().LayerCount(), 1);
    EXPECT_TRUE(LayerDocumentRows(GetParam(), Driver, *Database, false).isEmpty());
    EXPECT_FALSE(window->MapChanged());
}

// The entry of the number in the legend's context menu or one of its sub-menus; with a text only
// the entry of that caption.
QAction* LegendEntry(QMenu& menu, int32_t number, const QString& text = QString())
{
    for (QAction* action : menu.actions()) {
        if (action->data().toInt() == number && !action->menu() && (text.isEmpty() || action->text() == text))
            return action;
        if (QMenu* sub = action->menu())
            if (QAction* found = LegendEntry(*sub, number, text))
                return found;
    }
    return nullptr;
}

// The legend's context menu opened by the right mouse button on the entry, as the user opens it.
QMenu* OpenLegendMenu(TMethVEzoWindow& window, const QModelIndex& index, TBorlexWindowDriver& driver)
{
    QTreeView* legend = window.Legend();
    const QPoint at = legend->visualRect(index).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, legend->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(legend->viewport(), &event);
    driver.Settle();
    EXPECT_TRUE(window.LegendMenu()->isVisible()) << "the legend's menu opened";
    return window.LegendMenu();
}

// Runs the menu's entry as a click on it does, the menu closing first.
void ChooseLegendEntry(QMenu& menu, int32_t number, TBorlexWindowDriver& driver,
                       const QString& text = QString())
{
    QAction* entry = LegendEntry(menu, number, text);
    ASSERT_NE(entry, nullptr) << number;
    ASSERT_TRUE(entry->isEnabled()) << number;
    EXPECT_FALSE(entry->icon().isNull()) << number;
    menu.hide();
    entry->trigger();
    driver.Settle();
}

// The display options of the document an archive layer shows, as a plain SQL read finds them (the
// client prints a value's lines as rows of their own: they are joined again, without CRs).
QString DocumentDisplayOptions(TTestBackend backend, TBorlexWindowDriver& driver, TWClass_Database& database,
                               const QString& documentName)
{
    TPJO_Database& physical = *database.WDODatabase();
    return DatabaseClientRows(backend, driver.Folder() + u"site.db"_s,
                              u"SELECT t.EGISDISOPT FROM "_s + physical.WDO_GetPrefixTabName(u"ADC_ADCDATA"_s) +
                                  u" d INNER JOIN "_s + physical.WDO_GetPrefixTabName(u"ADC_DOC_THEM"_s) +
                                  u" t ON t.ADC_ID = d.ADC_ID WHERE d.ADC_NAME = '"_s + documentName + u"'"_s,
                              u"borlex_test_gis_window"_s)
        .join(u'\n')
        .remove(u'\r')
        .trimmed()
        // (mariadb prints a null value so)
        .replace(u"NULL"_s, QString());
}

QString WithoutCR(const QString& text)
{
    return QString(text).remove(u'\r').trimmed();
}

QModelIndex LegendRowOf(TMethVEzoWindow& window, const QString& caption)
{
    QAbstractItemModel* model = window.Legend()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == caption)
            return model->index(row, 0);
    return {};
}

// "Attach display options to source document" of the legend: stored silently into a document
// without options, refused for options equal but for letter case, compared side by side otherwise
// and stored by Apply; a layer of no document gets two empty views and no Apply.
TEST_P(GisMapWindow, AttachDisplayOptionsStoresTheLayersOptionsInItsDocument)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    const QStringList files = CopyShapefiles(Driver.Folder());
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->AddFileLayerToDBAndMap(files.front(), QString()));
    Driver.Settle();
    // The document's description row holds no display options (or there is no row yet).
    ASSERT_EQ(DocumentDisplayOptions(GetParam(), Driver, *Database, u"areas.shp"_s), QString());
    TWClass_VEZO_LayerElementar* areas = window->Map()->GetBorlexLayer(u"areas.shp"_s);
    ASSERT_NE(areas, nullptr);
    const QString red = u"[TatukGIS Layer]\r\nArea.Color=RED\r\n"_s;
    areas->TatukLayer()->SetParamsText(red);
    using L = TEGIS_LegendCommands;
    const auto attach = [&](const QString& layer) {
        QMenu* menu = OpenLegendMenu(*window, LegendRowOf(*window, layer), Driver);
        QAction* entry = LegendEntry(*menu, L::CmdAttachDisplayOptions);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), LocalizedString(8529) + u"..."_s);
        ChooseLegendEntry(*menu, L::CmdAttachDisplayOptions, Driver);
        Driver.ExpectAllWindowsSeen();
    };

    // No options in the document yet: stored without a question.
    QString shown;
    Driver.OnMessageBox([&](const QString& text) { shown = text; });
    attach(u"areas.shp"_s);
    // The message box wraps long lines.
    EXPECT_EQ(shown.simplified(), LocalizedString(5055).simplified());
    EXPECT_EQ(DocumentDisplayOptions(GetParam(), Driver, *Database, u"areas.shp"_s), WithoutCR(red));

    // Only the letter case differs: nothing to do.
    areas->TatukLayer()->SetParamsText(u"[TatukGIS Layer]\r\nArea.Color=red\r\n"_s);
    Driver.OnMessageBox([&](const QString& text) { shown = text; });
    attach(u"areas.shp"_s);
    EXPECT_EQ(shown.simplified(), LocalizedString(4842).simplified());
    EXPECT_EQ(DocumentDisplayOptions(GetParam(), Driver, *Database, u"areas.shp"_s), WithoutCR(red));

    // Other options: both views, the document's left and the map's right; Cancel keeps the
    // document's, Apply stores the map's.
    const QString blue = u"[TatukGIS Layer]\r\nArea.Color=BLUE\r\n"_s;
    areas->TatukLayer()->SetParamsText(blue);
    ExtReg_WriteInteger(u"ChildWindows"_s, u"VEZO"_s, u"CMPLAYEROPTWIDTH"_s, 640);
    for (const bool apply : {false, true}) {
        Driver.OnWindow<TDlgVEZOCompareLayerDisplay>([&](TDlgVEZOCompareLayerDisplay& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(8529) + u"..."_s);
            EXPECT_EQ(dialog.width(), apply ? 700 : 640);
            ASSERT_EQ(dialog.LeftViewer().LayerCount(), 1);
            ASSERT_EQ(dialog.RightViewer().LayerCount(), 1);
            EXPECT_EQ(dialog.LeftViewer().Layer(0)->Params().Value(u"Area.Color"_s), u"RED"_s);
            EXPECT_EQ(dialog.RightViewer().Layer(0)->Params().Value(u"Area.Color"_s), u"BLUE"_s);
            EXPECT_EQ(dialog.LeftViewer().Layer(0)->Name(), u"areas.shp"_s);
            // The document's view names its area symbols in its legend; the map's keeps its options.
            EXPECT_EQ(dialog.LeftViewer().Layer(0)->Params().Value(u"Area.ShowLegend"_s), u"TRUE"_s);
            EXPECT_FALSE(dialog.RightViewer().Layer(0)->Params().HasValue(u"Area.ShowLegend"_s));
            // Each view has its legend beside it, for display only: the layer and its area symbol.
            for (QTreeView* legend : {dialog.LeftLegend(), dialog.RightLegend()}) {
                ASSERT_NE(legend, nullptr);
                EXPECT_FALSE(legend->isEnabled());
                const QAbstractItemModel& model = *legend->model();
                ASSERT_EQ(model.rowCount(), 1);
                EXPECT_EQ(model.index(0, 0).data().toString(), u"areas.shp"_s);
                ASSERT_EQ(model.rowCount(model.index(0, 0)), 1);
                EXPECT_FALSE(model.index(0, 0, model.index(0, 0)).data(Qt::DecorationRole).isNull());
            }
            // The two views show the same part of the map, also after one is zoomed by the wheel.
            ASSERT_FALSE(dialog.LeftViewer().VisibleExtent().Empty);
            const double before = dialog.RightViewer().VisibleExtent().Width();
            dialog.RightCanvas()->OnWheel(true, 10, 10);
            // (Each widens the extent to its own aspect about the same centre.)
            const TGisExtent left = dialog.LeftViewer().VisibleExtent();
            const TGisExtent right = dialog.RightViewer().VisibleExtent();
            EXPECT_NEAR(left.CenterX(), right.CenterX(), 1e-6 * right.Width());
            EXPECT_NEAR(left.CenterY(), right.CenterY(), 1e-6 * right.Height());
            EXPECT_NEAR(right.Width(), before * 0.8, 1e-6 * before) << "zoomed in";
            EXPECT_TRUE(dialog.BtApply()->isEnabled());
            EXPECT_FALSE(dialog.BtApply()->toolTip().isEmpty());
            EXPECT_FALSE(dialog.BtApply()->icon().isNull());
            EXPECT_FALSE(dialog.BtCancel()->toolTip().isEmpty());
            dialog.resize(700, 360);
            Driver.Click(apply ? dialog.BtApply() : dialog.BtCancel());
        });
        attach(u"areas.shp"_s);
        EXPECT_EQ(DocumentDisplayOptions(GetParam(), Driver, *Database, u"areas.shp"_s),
                  WithoutCR(apply ? blue : red));
        // The size of the closed dialog is kept for the next.
        EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows"_s, u"VEZO"_s, u"CMPLAYEROPTWIDTH"_s, 0), 700);
        EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows"_s, u"VEZO"_s, u"CMPLAYEROPTHIGHT"_s, 0), 360);
    }

    // A layer of no document (as a web layer without one): two empty views, nothing to apply.
    auto* archive = dynamic_cast<TWClass_VEZO_LayerADC*>(areas);
    ASSERT_NE(archive, nullptr);
    const int32_t document = archive->ADC_ID();
    archive->SetADC_ID(0);
    Driver.OnWindow<TDlgVEZOCompareLayerDisplay>([&](TDlgVEZOCompareLayerDisplay& dialog) {
        EXPECT_EQ(dialog.LeftViewer().LayerCount(), 0);
        EXPECT_EQ(dialog.RightViewer().LayerCount(), 0);
        EXPECT_EQ(dialog.LeftLegend()->model()->rowCount(), 0);
        EXPECT_EQ(dialog.RightLegend()->model()->rowCount(), 0);
        EXPECT_FALSE(dialog.BtApply()->isEnabled());
        Driver.Dismiss(dialog);
    });
    areas->TatukLayer()->SetParamsText(red);
    attach(u"areas.shp"_s);
    archive->SetADC_ID(document);
    // The objects' layer keeps its options in its query: the command is not offered there.
    QMenu* menu = OpenLegendMenu(*window, LegendRowOf(*window, u"Boreholes"_s), Driver);
    ASSERT_NE(LegendEntry(*menu, L::CmdAttachDisplayOptions), nullptr);
    EXPECT_FALSE(LegendEntry(*menu, L::CmdAttachDisplayOptions)->isEnabled());
    menu->hide();
    EXPECT_EQ(DocumentDisplayOptions(GetParam(), Driver, *Database, u"areas.shp"_s), WithoutCR(blue));
}

// The captions of the legend: groups with their layers indented.
QStringList LegendTree(QTreeView& legend)
{
    QStringList rows;
    const QAbstractItemModel& model = *legend.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex top = model.index(row, 0);
        rows.append(top.data().toString());
        for (int child = 0; child < model.rowCount(top); ++child)
            rows.append(u"  "_s + model.index(child, 0, top).data().toString());
    }
    return rows;
}

TEST_P(GisMapWindow, TheLegendsGroupModeMakesRenamesAndRemovesGroupsThatTheMapKeeps)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QTreeView* legend = window->Legend();
    using L = TEGIS_LegendCommands;
    // The second tab shows the groups: a map without any keeps its layers in "All Layer".
    QTabBar* tabs = window->LegendTabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    Driver.Settle();
    ASSERT_TRUE(window->LegendInGroupMode());
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"All Layer"_s, u"  Boreholes"_s}));

    // "New group": the name dialog proposes "untitled"; the user types the name key by key.
    Driver.OnWindow<TDlgGetName>([&](TDlgGetName& dialog) {
        EXPECT_EQ(dialog.Edit()->text(), u"untitled"_s);
        Driver.Type(dialog.Edit(), u"Wells"_s);
        Driver.Click(dialog.ButtonOK());
    });
    ChooseLegendEntry(*OpenLegendMenu(*window, legend->model()->index(0, 0), Driver), L::CmdNewGroup, Driver);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"All Layer"_s, u"  Boreholes"_s, u"Wells"_s}));

    // The layer's menu offers the other group; chosen, the layer moves there.
    const QModelIndex boreholes = legend->model()->index(0, 0, legend->model()->index(0, 0));
    QMenu* menu = OpenLegendMenu(*window, boreholes, Driver);
    EXPECT_EQ(LegendEntry(*menu, L::CmdMoveToGroup, u"All Layer"_s), nullptr) << "not its own group";
    ChooseLegendEntry(*menu, L::CmdMoveToGroup, Driver, u"Wells"_s);
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"All Layer"_s, u"Wells"_s, u"  Boreholes"_s}));
    EXPECT_TRUE(window->MapChanged());

    // Renamed to a name another group has: refused at the dialog, which keeps the entry for the
    // user; then a new name.
    Driver.OnWindow<TDlgGetName>([&](TDlgGetName& dialog) {
        EXPECT_EQ(dialog.Edit()->text(), u"Wells"_s);
        Driver.OnMessageBox(
            [](const QString& text) { EXPECT_EQ(text, LocalizedString(1644)) << text.toStdString(); });
        Driver.Type(dialog.Edit(), u"all layer"_s);
        Driver.Click(dialog.ButtonOK());
        EXPECT_TRUE(dialog.isVisible());
        dialog.Edit()->selectAll();
        Driver.Type(dialog.Edit(), u"Drill sites"_s);
        Driver.Click(dialog.ButtonOK());
    });
    ChooseLegendEntry(*OpenLegendMenu(*window, legend->model()->index(1, 0), Driver), L::CmdRenameGroup,
                      Driver);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"All Layer"_s, u"Drill sites"_s, u"  Boreholes"_s}));

    // The empty group goes without a question.
    ChooseLegendEntry(*OpenLegendMenu(*window, legend->model()->index(0, 0), Driver), L::CmdDeleteGroup,
                      Driver);
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"Drill sites"_s, u"  Boreholes"_s}));

    // Saved, the map keeps its groups.
    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    const QStringList lines = reread->MapSettings()->Hierarchy().split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], u"Drill sites\tDrill sites\tBoreholes"_s);

    // A group with layers goes only after the question: No keeps it, Yes removes it with them.
    Driver.OnMessageBox(
        [](const QString& text) { EXPECT_TRUE(text.contains(u"Drill sites"_s)) << text.toStdString(); },
        u"No"_s);
    ChooseLegendEntry(*OpenLegendMenu(*window, legend->model()->index(0, 0), Driver), L::CmdDeleteGroup,
                      Driver);
    EXPECT_EQ(window->Viewer().LayerCount(), 1);
    Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    ChooseLegendEntry(*OpenLegendMenu(*window, legend->model()->index(0, 0), Driver), L::CmdDeleteGroup,
                      Driver);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->Viewer().LayerCount(), 0);
    EXPECT_EQ(window->Map()->VEZO_Layers()->Count(), 0);
    EXPECT_TRUE(LegendTree(*legend).isEmpty());
}

TEST_P(GisMapWindow, AGroupDeletedWithItsLayersLeavesNoneOfThemInTheSavedMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    // A shapefile cut short: its layer is added but cannot be read.
    const QString broken = Driver.Folder() + u"broken.shp"_s;
    {
        QFile source(Fixture(u"areas.shp"_s));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        QFile target(broken);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(source.read(40));
    }
    MapDocumentID = StoreMap(u"Grouped map"_s, false, 25832, false,
                             u"BorlexMapHierarchy 1\r\nSite\tSite\tBoreholes\tbroken.shp\r\n"_s);
    TMethVEzoWindow* window = OpenMapFromTree(u"Grouped map"_s);
    ASSERT_NE(window, nullptr);
    Driver.OnFileDialog(broken);
    Driver.Click(window->Button(TEGIS_Commands::CmdAddLayer));
    Driver.Settle();
    ASSERT_EQ(window->Map()->VEZO_Layers()->Count(), 2);
    QTabBar* tabs = window->LegendTabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    Driver.Settle();
    Driver.OnMessageBox(
        [](const QString& text) { EXPECT_TRUE(text.contains(u"Site"_s)) << text.toStdString(); }, u"Yes"_s);
    ChooseLegendEntry(*OpenLegendMenu(*window, window->Legend()->model()->index(0, 0), Driver),
                      TEGIS_LegendCommands::CmdDeleteGroup, Driver);
    Driver.ExpectAllWindowsSeen();
    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    QStringList left;
    for (TWClass_VEZO_LayerElementar* layer : reread->VEZO_Layers()->AllLayers())
        left.append(layer->DisplayName());
    EXPECT_TRUE(left.isEmpty()) << left.join(u", "_s).toStdString();
}

TEST_P(GisMapWindow, AGroupNameTheMapRefusesIsToldAtTheDialogWhichKeepsTheTypedName)
{
    BORLEX_OPEN_MAP_DATABASE();
    // A stored group whose name ("Site") differs from the caption the legend shows ("Wells"):
    // the dialog knows only the captions, the map both.
    TMethVEzoWindow* window = OpenGroupedMap();
    ASSERT_NE(window, nullptr);
    QTreeView* legend = window->Legend();
    ASSERT_EQ(LegendTree(*legend), (QStringList{u"Wells"_s, u"  Boreholes"_s}));
    using L = TEGIS_LegendCommands;
    // Which commands: a new group, a layer moved into a new group.
    struct TCase
    {
        int32_t Command;
        bool OnLayer;
        const char16_t* Refused;
        uint16_t Message;
        const char16_t* Taken;
        QStringList Tree;
    };
    const TCase cases[] = {
        {L::CmdNewGroup, false, u"site", 1644, u"Dr&ills", {u"Wells"_s, u"  Boreholes"_s, u"Drills"_s}},
        {L::CmdMoveToNewGroup,
         true,
         u"&&",
         1643,
         u"Quarry",
         {u"Wells"_s, u"Drills"_s, u"Quarry"_s, u"  Boreholes"_s}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Taken).toStdString());
        QString told;
        bool keptOpen = false;
        QString kept;
        Driver.OnWindow<TDlgGetName>([&](TDlgGetName& dialog) {
            Driver.OnMessageBox([&](const QString& text) { told = text; });
            Driver.Type(dialog.Edit(), QString::fromUtf16(c.Refused));
            Driver.Click(dialog.ButtonOK());
            keptOpen = dialog.isVisible();
            kept = dialog.Edit()->text();
            dialog.Edit()->selectAll();
            Driver.Type(dialog.Edit(), QString::fromUtf16(c.Taken));
            Driver.Click(dialog.ButtonOK());
        });
        QModelIndex at = legend->model()->index(0, 0);
        if (c.OnLayer) {
            // The layer in the first group, made the chosen one by a click.
            at = legend->model()->index(0, 0, legend->model()->index(0, 0));
            if (!at.isValid())
                for (int row = 0; row < legend->model()->rowCount() && !at.isValid(); ++row)
                    at = legend->model()->index(0, 0, legend->model()->index(row, 0));
            QTest::mouseClick(legend->viewport(), Qt::LeftButton, {}, legend->visualRect(at).center());
            Driver.Settle();
        }
        ChooseLegendEntry(*OpenLegendMenu(*window, at, Driver), c.Command, Driver);
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(told, LocalizedString(c.Message)) << told.toStdString();
        EXPECT_TRUE(keptOpen);
        EXPECT_EQ(kept, QString::fromUtf16(c.Refused));
        EXPECT_EQ(LegendTree(*legend), c.Tree);
    }
    // Renamed to the stored name of the other group: told, and Cancel keeps the group's name.
    bool told = false;
    Driver.OnWindow<TDlgGetName>([&](TDlgGetName& dialog) {
        Driver.OnMessageBox([&](const QString& text) { told = text == LocalizedString(1644); });
        Driver.Type(dialog.Edit(), u"SITE"_s);
        Driver.Click(dialog.ButtonOK());
        EXPECT_TRUE(dialog.isVisible());
        Driver.Dismiss(dialog);
    });
    ChooseLegendEntry(*OpenLegendMenu(*window, legend->model()->index(1, 0), Driver), L::CmdRenameGroup,
                      Driver);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(told);
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"Wells"_s, u"Drills"_s, u"Quarry"_s, u"  Boreholes"_s}));

    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->MapSettings()->Hierarchy().split(u"\r\n"_s, Qt::SkipEmptyParts),
              (QStringList{u"BorlexMapHierarchy 1"_s, u"Site\tWells"_s, u"Drills\tDrills"_s,
                           u"Quarry\tQuarry\tBoreholes"_s}));
}

TEST_P(GisMapWindow, ALayerRenamedStaysInItsGroupWhileTheKernelKeepsItsFirstName)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenGroupedMap();
    ASSERT_NE(window, nullptr);
    QTreeView* legend = window->Legend();
    QTabBar* tabs = window->LegendTabs();
    ASSERT_EQ(LegendTree(*legend), (QStringList{u"Wells"_s, u"  Boreholes"_s}));
    // The layer renamed as its properties rename it (their frame for the name comes with the
    // layer frames): the map's layer takes the new name, its kernel layer keeps the old one.
    TWClass_VEZO_LayerElementar* layer = window->Map()->GetBorlexLayer(u"Boreholes"_s);
    ASSERT_NE(layer, nullptr);
    layer->SetDisplayName(u"Drills"_s);
    layer->AssignLayerParams();
    window->Map()->Hierarchy_RenameLayer(u"Boreholes"_s, u"Drills"_s);
    ASSERT_EQ(layer->TatukLayer()->Name(), u"Boreholes"_s);
    // The legend shown again (layer mode and back): the layer in its group, by its new name.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    Driver.Settle();
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"Wells"_s, u"  Drills"_s}))
        << LegendTree(*legend).join(u'|').toStdString();
    // Chosen, its menu knows its group: no move into it is offered.
    const QModelIndex drills = legend->model()->index(0, 0, legend->model()->index(0, 0));
    QTest::mouseClick(legend->viewport(), Qt::LeftButton, {}, legend->visualRect(drills).center());
    Driver.Settle();
    ASSERT_EQ(window->Map()->ActiveBorlexLayer(), layer);
    EXPECT_EQ(window->Map()->Hierarchy_GetGroupName(*layer), u"Wells"_s);
    QMenu* menu = OpenLegendMenu(*window, legend->model()->index(0, 0, legend->model()->index(0, 0)), Driver);
    EXPECT_EQ(LegendEntry(*menu, TEGIS_LegendCommands::CmdMoveToGroup, u"Wells"_s), nullptr);
    menu->hide();

    // Saved and opened again, the group holds the layer by its new name.
    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->MapSettings()->Hierarchy().split(u"\r\n"_s, Qt::SkipEmptyParts),
              (QStringList{u"BorlexMapHierarchy 1"_s, u"Site\tWells\tDrills"_s}));
    window->close();
    Driver.Settle();
    window = OpenMapFromTree(u"Grouped map"_s);
    ASSERT_NE(window, nullptr);
    legend = window->Legend();
    QTest::mouseClick(window->LegendTabs(), Qt::LeftButton, {}, window->LegendTabs()->tabRect(1).center());
    Driver.Settle();
    EXPECT_EQ(LegendTree(*legend), (QStringList{u"Wells"_s, u"  Drills"_s}));
}

TEST_P(GisMapWindow, OneOfTwoLayersOfOneNameRenamedLeavesTheOtherInTheGroup)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    const QStringList files = CopyShapefiles(Driver.Folder());
    TMethVEzoWindow* window = OpenGroupedMap();
    ASSERT_NE(window, nullptr);
    TWClass_VEZO_Map& map = *window->Map();
    TWClass_VEZO_LayerElementar* boreholes = map.GetBorlexLayer(u"Boreholes"_s);
    ASSERT_NE(boreholes, nullptr);
    // A shapefile layer moved into the group and given the same display name.
    ASSERT_TRUE(window->AddFileLayerToDBAndMap(files.front(), QString()));
    TWClass_VEZO_LayerElementar* areas = map.GetBorlexLayer(u"areas.shp"_s);
    ASSERT_NE(areas, nullptr);
    ASSERT_TRUE(map.Hierarchy_MoveLayerToGroup(*areas, u"Site"_s, false));
    areas->SetDisplayName(u"Boreholes"_s);
    map.Hierarchy_RenameLayer(u"areas.shp"_s, u"Boreholes"_s);
    ASSERT_EQ(map.Hierarchy_GetGroupMembers(u"Wells"_s), (QStringList{u"Boreholes"_s, u"Boreholes"_s}));

    // One of them renamed: the other keeps its entry of the group.
    boreholes->SetDisplayName(u"Drills"_s);
    map.Hierarchy_RenameLayer(u"Boreholes"_s, u"Drills"_s);
    EXPECT_EQ(map.Hierarchy_GetGroupMembers(u"Wells"_s), (QStringList{u"Drills"_s, u"Boreholes"_s}));
    const std::vector<TWClass_VEZO_LayerElementar*> members = map.Hierarchy_GetGroupLayers(u"Wells"_s);
    EXPECT_EQ(members.size(), 2u);
    EXPECT_NE(std::find(members.begin(), members.end(), areas), members.end());
    EXPECT_EQ(map.Hierarchy_GetGroupName(*areas), u"Wells"_s);

    std::unique_ptr<TWClass_VEZO_Map> reread = SaveAndReadBack(*window);
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->MapSettings()->Hierarchy().split(u"\r\n"_s, Qt::SkipEmptyParts),
              (QStringList{u"BorlexMapHierarchy 1"_s, u"Site\tWells\tDrills\tBoreholes"_s}));
}

TEST_P(GisMapWindow, TheLegendsExportWritesTheLayerAsAShapefileThatOgrinfoReads)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QMenu* menu = OpenLegendMenu(*window, window->Legend()->model()->index(0, 0), Driver);
    // The query of the layer has no parameters to change; the rest is enabled.
    using L = TEGIS_LegendCommands;
    ASSERT_NE(LegendEntry(*menu, L::CmdChangeParameters), nullptr);
    EXPECT_FALSE(LegendEntry(*menu, L::CmdChangeParameters)->isEnabled());
    EXPECT_NE(LegendEntry(*menu, L::CmdChangeParameters)->toolTip(), LocalizedString(10250));
    for (const int32_t number :
         {L::CmdRefresh, L::CmdZoomToLayer, L::CmdRemoveLayer, L::CmdExportSHP, L::CmdExportGML, L::CmdExportKML,
          L::CmdProperties, L::CmdPresentation, L::CmdFilterSelected, L::CmdInterpolation}) {
        QAction* entry = LegendEntry(*menu, number);
        ASSERT_NE(entry, nullptr) << number;
        EXPECT_TRUE(entry->isEnabled()) << number;
    }
    // Nothing filtered yet: there is no filter to reset.
    EXPECT_FALSE(LegendEntry(*menu, L::CmdResetFilter)->isEnabled());
    const QString file = Driver.Folder() + u"boreholes.shp"_s;
    Driver.OnFileDialog(file);
    ChooseLegendEntry(*menu, L::CmdExportSHP, Driver);
    Driver.ExpectAllWindowsSeen();
    const TOutsideToolRun info = RunOutsideTool(u"ogrinfo"_s, {u"-al"_s, file});
    ASSERT_TRUE(OutsideToolSucceeded(info)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Feature Count: 4"_s)) << info.Output.toStdString();
    for (const TExpectedPoint& point : Expected) {
        EXPECT_TRUE(info.Output.contains(QString::fromUtf16(point.LongName)))
            << QString::fromUtf16(point.LongName).toStdString();
        // The points as the map shows them, in its system (two decimals of a metre at least).
        EXPECT_TRUE(info.Output.contains(u"POINT ("_s + QString::number(point.X, 'f', 2).chopped(1)))
            << point.X;
    }
}

// "Refresh" builds the layer anew from its query: a new kernel layer with the objects in its
// place, active, the legend showing it and the view on its extent.
TEST_P(GisMapWindow, TheLegendsRefreshBuildsTheLayerAnewInItsPlace)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 1);
    const TW_GisLayer* before = window->Viewer().Layer(0);
    // A zoomed-in view, so that the refresh shows the layer's extent again.
    window->Viewer().SetZoom(window->Viewer().Zoom() * 8);
    const TGisExtent zoomed = window->Viewer().VisibleExtent();
    ChooseLegendEntry(*OpenLegendMenu(*window, window->Legend()->model()->index(0, 0), Driver),
                      TEGIS_LegendCommands::CmdRefresh, Driver);
    ASSERT_EQ(window->Viewer().LayerCount(), 1);
    const TW_GisLayer* after = window->Viewer().Layer(0);
    EXPECT_NE(after, before) << "a new kernel layer";
    EXPECT_EQ(window->Map()->ActiveLayer(), after);
    const auto* vector = dynamic_cast<const TW_GisLayerVector*>(after);
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->ShapeCount(), qsizetype(std::size(Expected)));
    EXPECT_EQ(LegendTree(*window->Legend()), (QStringList{u"Boreholes"_s}));
    EXPECT_GT(window->Viewer().VisibleExtent().XMax - window->Viewer().VisibleExtent().XMin,
              zoomed.XMax - zoomed.XMin);
    EXPECT_FALSE(window->MapChanged());
}

TEST_P(GisMapWindow, TheLegendsZoomToSelectionIsOfferedWithASelectionAndShowsTheSelectedObjects)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    using L = TEGIS_LegendCommands;
    const QModelIndex boreholes = window->Legend()->model()->index(0, 0);
    // Nothing selected: there is nothing to zoom to.
    QMenu* menu = OpenLegendMenu(*window, boreholes, Driver);
    QAction* zoom = LegendEntry(*menu, L::CmdZoomToSelection);
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->text(), u"Zoom to selection"_s);
    EXPECT_FALSE(zoom->isEnabled());
    menu->hide();
    Driver.Settle();
    // G 1 clicked and G 2 added with Shift: the view shrinks to the two and leaves the others out.
    TW_MapCanvas* canvas = window->ViewerCanvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, PixelOf(*window, u"G 1"_s));
    Driver.Settle();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, PixelOf(*window, u"G 2"_s));
    Driver.Settle();
    ASSERT_EQ(SelectedCount(*window), 2);
    const TGisExtent before = window->Viewer().VisibleExtent();
    ChooseLegendEntry(*OpenLegendMenu(*window, boreholes, Driver), L::CmdZoomToSelection, Driver);
    const TGisExtent after = window->Viewer().VisibleExtent();
    EXPECT_LT(after.Width(), before.Width());
    EXPECT_LT(after.Height(), before.Height());
    for (const TExpectedPoint& point : {Expected[0], Expected[1]}) {
        SCOPED_TRACE(QString::fromUtf16(point.LongName).toStdString());
        EXPECT_LE(after.XMin, point.X);
        EXPECT_GE(after.XMax, point.X);
        EXPECT_LE(after.YMin, point.Y);
        EXPECT_GE(after.YMax, point.Y);
    }
    for (const TExpectedPoint& point : {Expected[2], Expected[3]})
        EXPECT_LT(after.XMax, point.X) << QString::fromUtf16(point.LongName).toStdString();
    Driver.ExpectAllWindowsSeen();
}

TEST_P(GisMapWindow, TheLegendsExportWritesARasterLayerAsAGeoTIFFThatGdalinfoReads)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    const QString grid = Driver.Folder() + u"grid.tif"_s;
    ASSERT_TRUE(QFile::copy(Fixture(u"grid.tif"_s), grid));
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    Driver.OnFileDialog(grid);
    Driver.Click(window->Button(TEGIS_Commands::CmdAddLayer));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    const QModelIndex top = window->Legend()->model()->index(0, 0);
    ASSERT_EQ(top.data().toString(), u"grid.tif"_s);
    QMenu* menu = OpenLegendMenu(*window, top, Driver);
    using L = TEGIS_LegendCommands;
    // A raster has no selection to zoom to, nor the vector formats.
    QAction* zoom = LegendEntry(*menu, L::CmdZoomToSelection);
    ASSERT_NE(zoom, nullptr);
    EXPECT_FALSE(zoom->isEnabled());
    EXPECT_EQ(LegendEntry(*menu, L::CmdExportSHP), nullptr);
    QAction* raster = LegendEntry(*menu, L::CmdExportRaster);
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->text(), u"Tagged Image File (TIF)..."_s);
    const QString file = Driver.Folder() + u"copy.tif"_s;
    Driver.OnFileDialog(file);
    ChooseLegendEntry(*menu, L::CmdExportRaster, Driver);
    Driver.ExpectAllWindowsSeen();
    const TOutsideToolRun info = RunOutsideTool(u"gdalinfo"_s, {file});
    ASSERT_TRUE(OutsideToolSucceeded(info)) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Driver: GTiff"_s)) << info.Output.toStdString();
    // The same grid as the layer's file: its size as gdalinfo reads both.
    const TOutsideToolRun original = RunOutsideTool(u"gdalinfo"_s, {grid});
    ASSERT_TRUE(OutsideToolSucceeded(original));
    const QRegularExpression size(u"Size is \\d+, \\d+"_s);
    const QRegularExpressionMatch expected = size.match(original.Output);
    ASSERT_TRUE(expected.hasMatch());
    EXPECT_EQ(size.match(info.Output).captured(0), expected.captured(0));
}

TEST_P(GisMapWindow, TheToolMenuOpensTheSearchInPolygonsAndShowsTheToolsToComeDisabled)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QToolButton* tools = window->Button(TEGIS_Commands::CmdToolWindows);
    ASSERT_NE(tools, nullptr);
    EXPECT_TRUE(tools->isEnabled());
    EXPECT_EQ(tools->toolTip(), u"More tools"_s);
    EXPECT_FALSE(tools->icon().isNull());
    // Without the customer's network there is no agency button.
    ASSERT_NE(window->Button(TEGIS_Commands::CmdAgency), nullptr);
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdAgency)->isVisible());
    // The button opens its menu: the entries in their order, each with its picture. The tools
    // still to come are disabled and say so; the cross-section preview needs a cross-section
    // layer, which this map has not. Enter on the search in polygons opens it.
    using C = TEGIS_Commands;
    QList<int32_t> numbers;
    // The open menu is looked at from the event loop it runs.
    bool opened = false;
    QTimer::singleShot(200, window, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << "the menu opened";
        opened = true;
        QMenu& menu = *open;
        EXPECT_EQ(&menu, window->ToolMenu());
        for (QAction* entry : menu.actions()) {
            const int32_t number = entry->data().toInt();
            numbers.append(number);
            EXPECT_FALSE(entry->icon().isNull()) << entry->text().toStdString();
            EXPECT_TRUE(entry->text().endsWith(u"..."_s)) << entry->text().toStdString();
            const bool built = number == C::CmdSearchInPolygons || number == C::CmdMeasureDistance ||
                               number == C::CmdGoTo || number == C::CmdAttributeTable ||
                               number == C::CmdInformation || number == C::CmdElevation ||
                               number == C::CmdSearchAddress;
            EXPECT_EQ(entry->isEnabled(), built) << number;
            if (number != C::CmdCrossSectionPreview && !built)
                EXPECT_EQ(entry->toolTip(), LocalizedString(10250)) << number;
        }
        menu.setActiveAction(menu.actions().back());
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    Driver.Click(tools);
    Driver.Settle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(numbers, (QList<int32_t>{C::CmdInformation, C::CmdMeasureDistance, C::CmdAttributeTable,
                                       C::CmdGoTo, C::CmdCrossSectionPreview, C::CmdElevation,
                                       C::CmdSearchAddress, C::CmdSearchInPolygons}));
    ASSERT_NE(window->SearchInPolygons(), nullptr);
    EXPECT_TRUE(window->SearchInPolygons()->isVisible());
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
    // Its lists offer the map's layers: the object-query layer among them.
    EXPECT_GE(window->SearchInPolygons()->CBQueryLayer->findText(u"Boreholes"_s), 0);
    Driver.ExpectAllWindowsSeen();
}

// With the customer's network the agency button opens its menu of the customer's tools in their
// order, each with its picture and "..."; a tool not built yet is disabled with its hint.
TEST_P(GisMapWindow, TheAgencyMenuShowsWithTheCustomersNetworkAndItsToolsToComeDisabled)
{
    BORLEX_OPEN_MAP_DATABASE();
    using C = TEGIS_Commands;
    const TNetworkPlenkScope plenk;
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QToolButton* agency = window->Button(C::CmdAgency);
    ASSERT_NE(agency, nullptr);
    EXPECT_EQ(agency->objectName(), u"TBtn_Plenk"_s);
    EXPECT_TRUE(agency->isVisible());
    EXPECT_TRUE(agency->isEnabled());
    EXPECT_EQ(agency->toolTip(), u"Special functions"_s);
    EXPECT_FALSE(agency->icon().isNull());
    QStringList captions;
    QList<int32_t> numbers;
    bool opened = false;
    QTimer::singleShot(200, window, [&] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << "the menu opened";
        opened = true;
        EXPECT_EQ(open, window->AgencyMenu());
        EXPECT_EQ(open->objectName(), u"Popup_Plenk"_s);
        for (QAction* entry : open->actions()) {
            numbers.append(entry->data().toInt());
            captions.append(entry->text());
            EXPECT_TRUE(entry->isVisible()) << entry->text().toStdString();
            EXPECT_FALSE(entry->icon().isNull()) << entry->text().toStdString();
            // The tools built so far are offered; those to come are disabled with their hint.
            const bool built = TEGIS_Commands::Find(entry->data().toInt())->Rule != TEGIS_Command::NotBuilt;
            EXPECT_EQ(entry->isEnabled(), built) << entry->text().toStdString();
            EXPECT_EQ(entry->toolTip() == LocalizedString(10250), !built) << entry->text().toStdString();
        }
        open->close();
    });
    Driver.Click(agency);
    Driver.Settle();
    EXPECT_TRUE(opened);
    EXPECT_EQ(numbers, (QList<int32_t>{C::CmdAgencySearchSheet, C::CmdAgencySearchAddress,
                                       C::CmdAgencySearchMeasuringPoint, C::CmdAgencySearchLocation,
                                       C::CmdAgencyBoreholes, C::CmdAgencyGroundwater, C::CmdAgencyObjectMaps,
                                       C::CmdAgencyCompareLayers}));
    EXPECT_EQ(captions, (QStringList{u"Search sheet..."_s, u"Search address..."_s, u"Search measurement point..."_s,
                                     u"Search location..."_s, u"Boreholes..."_s, u"Complex graphic elements..."_s,
                                     u"Object maps..."_s, u"Compare layers..."_s}));
    Driver.ExpectAllWindowsSeen();
}

// "Compare layers..." of the agency menu on a map of two square layers (only A2 and B1 overlap,
// as OGR's ST_Intersects finds in tests/fixtures/gis/README.md): the matching objects are selected
// in the map, the others on request; the matches as a table of pairs and its log file; a condition
// typed into a layer's page counts its objects; the window keeps the last comparison.
TEST_P(GisMapWindow, TheLayerComparisonSelectsTheMatchesAndListsThemAsPairs)
{
    BORLEX_OPEN_MAP_DATABASE();
    using C = TEGIS_Commands;
    auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    stored->MapSettings()->SetEPSGCode(25832);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"compare_a.shp"_s), u"SHP"_s), u"SHP"_s, u"Plots"_s);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"compare_b.shp"_s), u"SHP"_s), u"SHP"_s, u"Wells"_s);
    MapDocumentID = StoreBytes(u"Compare map"_s, stored->SaveToBytes());
    const TNetworkPlenkScope plenk;
    TMethVEzoWindow* window = OpenMapFromTree(u"Compare map"_s);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    QAction* entry = nullptr;
    for (QAction* action : window->AgencyMenu()->actions())
        if (action->data().toInt() == C::CmdAgencyCompareLayers)
            entry = action;
    ASSERT_NE(entry, nullptr);
    window->AgencyMenu()->popup(QPoint(0, 0));
    Driver.Settle();
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_NE(entry->toolTip(), LocalizedString(10250));
    window->AgencyMenu()->hide();
    entry->trigger();
    Driver.Settle();
    auto* compare = window->findChild<TDlgVEZOPlenkCompareLayers*>();
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->windowTitle(), u"Compare layers..."_s);
    EXPECT_EQ(compare->CurrentStep(), 0);
    EXPECT_EQ(ButtonsThatSayNothing(*compare), QStringList());
    EXPECT_EQ(compare->BtnExecute()->text(), u"Compare"_s);

    // The layers chosen key by key on the two pages, all their objects.
    const auto chooseLayer = [&](TWFRM_VEZO_TSQLayerSource* page, const QString& name) {
        page->CBLayer()->setFocus();
        for (int step = 0; step < 3 && page->CBLayer()->currentText() != name; ++step)
            QTest::keyClick(page->CBLayer(), Qt::Key_Down);
        EXPECT_EQ(page->CBLayer()->currentText(), name);
        Driver.Click(page->RBAllObjects());
        Driver.Settle();
    };
    chooseLayer(compare->SourceAFrame(), u"Plots"_s);
    chooseLayer(compare->SourceBFrame(), u"Wells"_s);
    EXPECT_EQ(compare->SourceA()->LayerName(), u"Plots"_s);
    EXPECT_EQ(compare->SourceB()->LayerName(), u"Wells"_s);
    EXPECT_FALSE(compare->SourceAFrame()->CBMerge()->isVisible()) << "every object on its own";

    // The names of a layer's selected objects in the layer's field.
    const auto selected = [&](const QString& layerName, const QString& field) {
        QStringList names;
        auto* layer = dynamic_cast<TWClass_VEZO_LayerElementarVector*>(window->Map()->GetBorlexLayer(layerName));
        const TW_GisLayerVector* kernel = layer ? layer->TatukVectorLayer() : nullptr;
        if (!kernel)
            return names;
        const qsizetype column = kernel->FindField(field);
        for (qsizetype i = 0; i < kernel->ShapeCount(); ++i)
            if (kernel->Shape(i)->Selected)
                names.append(kernel->Shape(i)->Attribute(column).toString());
        return names;
    };
    ASSERT_TRUE(compare->RBShowEqual()->isChecked());
    EXPECT_TRUE(compare->CheckShowMatchTable()->isEnabled());
    Driver.Click(compare->BtnExecute());
    Driver.Settle();
    EXPECT_EQ(compare->CurrentStep(), 0);
    EXPECT_EQ(selected(u"Plots"_s, u"PLOT"_s), QStringList{u"A2"_s});
    EXPECT_EQ(selected(u"Wells"_s, u"WELL"_s), QStringList{u"B1"_s});

    // The objects that meet none of the other layer; no table for them.
    Driver.Click(compare->RBShowNotEqual());
    EXPECT_FALSE(compare->CheckShowMatchTable()->isEnabled());
    Driver.Click(compare->BtnExecute());
    Driver.Settle();
    EXPECT_EQ(compare->CurrentStep(), 0);
    EXPECT_EQ(selected(u"Plots"_s, u"PLOT"_s), QStringList{u"A1"_s});
    EXPECT_EQ(selected(u"Wells"_s, u"WELL"_s), QStringList{u"B2"_s});

    // The matches as a table of pairs, written to the log file chosen in the save dialog.
    Driver.Click(compare->RBShowEqual());
    EXPECT_TRUE(compare->CheckShowMatchTable()->isEnabled());
    Driver.Click(compare->CheckShowMatchTable());
    Driver.Click(compare->CheckSaveLogFile());
    const QString log = Driver.Folder() + u"compare.txt"_s;
    Driver.OnFileDialog(log);
    Driver.Click(compare->BtnExecute());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(compare->CurrentStep(), 1);
    EXPECT_EQ(compare->BtnExecute()->text(), u"<<"_s);
    QTreeWidget* table = compare->LVMatches();
    ASSERT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->headerItem()->text(0), u"PLOT"_s);
    EXPECT_EQ(table->headerItem()->text(2), u"="_s);
    EXPECT_EQ(table->headerItem()->text(3), u"WELL"_s);
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(table->topLevelItem(0)->text(0), u"A2"_s);
    EXPECT_EQ(table->topLevelItem(0)->text(1), u"2"_s);
    EXPECT_EQ(table->topLevelItem(0)->text(3), u"B1"_s);
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()).split(u'\n', Qt::SkipEmptyParts).size(), 2)
        << "one header line and one pair";
    // A click on the pair selects both objects in the map.
    window->Map()->ClearSelection();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->topLevelItem(0)).center());
    Driver.Settle();
    EXPECT_EQ(selected(u"Plots"_s, u"PLOT"_s), QStringList{u"A2"_s});
    EXPECT_EQ(selected(u"Wells"_s, u"WELL"_s), QStringList{u"B1"_s});

    // Back; a condition typed on B's page finds nothing that meets A: the table stays empty in step 1.
    Driver.Click(compare->BtnExecute());
    EXPECT_EQ(compare->CurrentStep(), 0);
    Driver.Click(compare->CheckSaveLogFile());
    TWFRM_VEZO_TSQLayerSource* pageB = compare->SourceBFrame();
    Driver.Click(pageB->RBCondition());
    QPlainTextEdit* memo = pageB->ConditionPanel()->Memo();
    memo->setFocus();
    QTest::keyClicks(memo, u"WELL = 'B2'"_s);
    EXPECT_EQ(compare->SourceB()->Condition(), u"WELL = 'B2'"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    compare->SourceB()->WaitForSearches();
    Driver.Settle();
    EXPECT_EQ(pageB->LBInfo()->text(), u"The source definition produces 1 matches."_s);
    Driver.Click(compare->BtnExecute());
    Driver.Settle();
    EXPECT_EQ(compare->CurrentStep(), 1);
    EXPECT_EQ(compare->LVMatches()->topLevelItemCount(), 0);

    // Closed and opened again: the comparison the user made last.
    Driver.Click(compare->BtnCancel());
    EXPECT_FALSE(compare->isVisible());
    entry->trigger();
    Driver.Settle();
    EXPECT_EQ(window->findChildren<TDlgVEZOPlenkCompareLayers*>().size(), 1);
    EXPECT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->CurrentStep(), 0);
    EXPECT_EQ(compare->SourceB()->Condition().trimmed(), u"WELL = 'B2'"_s);
    EXPECT_EQ(compare->SourceAFrame()->CBLayer()->currentText(), u"Plots"_s);

    // The map rebuilt under the open comparison: the window goes with the old map's layers; from
    // the menu again it compares the new map's layers with the settings made last.
    const QPointer<TDlgVEZOPlenkCompareLayers> before(compare);
    window->RebuildMap(window->WOMClass());
    EXPECT_TRUE(Driver.WaitFor([&] {
        return window->Map() && window->GetControlStatus(C::CmdSelect) != 0;
    })) << "the map loaded again";
    Driver.Settle();
    EXPECT_TRUE(before.isNull());
    entry->trigger();
    Driver.Settle();
    compare = window->findChild<TDlgVEZOPlenkCompareLayers*>();
    ASSERT_NE(compare, nullptr);
    ASSERT_TRUE(compare->isVisible());
    EXPECT_EQ(compare->SourceB()->Condition().trimmed(), u"WELL = 'B2'"_s);
    chooseLayer(compare->SourceBFrame(), u"Wells"_s);
    Driver.Click(compare->RBShowNotEqual());
    Driver.Click(compare->BtnExecute());
    Driver.Settle();
    EXPECT_EQ(selected(u"Plots"_s, u"PLOT"_s), QStringList{u"A1"_s});
    EXPECT_EQ(selected(u"Wells"_s, u"WELL"_s), QStringList{u"B2"_s});
    Driver.Click(compare->BtnCancel());
}

// The entry of the tool menu with the number, triggered as a click on it does.
void TriggerToolEntry(TMethVEzoWindow& window, int32_t number, TBorlexWindowDriver& driver)
{
    QAction* found = nullptr;
    for (QAction* action : window.ToolMenu()->actions())
        if (action->data().toInt() == number)
            found = action;
    ASSERT_NE(found, nullptr) << number;
    ASSERT_TRUE(found->isEnabled()) << number;
    found->trigger();
    driver.Settle();
}

// "Measure distance": clicks on G 1, G 2 and G 4 with the mouse moved between them, ended by a
// right click, list the three points; the sum covers the two legs of this path only, and the next
// left click starts a new list.
TEST_P(GisMapWindow, TheDistanceWindowSumsTheLegsOfTheCurrentPathOnly)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(TriggerToolEntry(*window, TEGIS_Commands::CmdMeasureDistance, Driver));
    TDlgVEZODistance* dialog = window->DistanceWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Measure distance..."_s);
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDistance);
    QTreeWidget* list = dialog->List;
    QStringList headers;
    for (int column = 0; column < list->columnCount(); ++column)
        headers << list->headerItem()->text(column);
    EXPECT_EQ(headers, (QStringList{u"X co-ordinate"_s, u"Y co-ordinate"_s, u"delta X"_s, u"delta Y"_s,
                                    u"delta XY"_s}));
    EXPECT_EQ(dialog->LB_Sum->text(), QString());

    TW_MapCanvas* canvas = window->ViewerCanvas();
    const auto moveTo = [&](const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
    };
    const QPoint g1 = PixelOf(*window, u"G 1"_s);
    const QPoint g2 = PixelOf(*window, u"G 2"_s);
    const QPoint g4 = PixelOf(*window, u"G 4"_s);
    // A first path of one leg, ended and replaced by the next click.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, g4);
    moveTo(g2);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, g2);
    QTest::mouseClick(canvas, Qt::RightButton, {}, g2);
    Driver.Settle();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_FALSE(dialog->LB_Sum->text().isEmpty());

    QTest::mouseClick(canvas, Qt::LeftButton, {}, g1);
    Driver.Settle();
    EXPECT_EQ(list->topLevelItemCount(), 1) << "a left click after the end clears the list";
    EXPECT_EQ(dialog->LB_Sum->text(), QString());
    moveTo(g2);
    // The line follows the mouse.
    ASSERT_EQ(canvas->Overlays().size(), 1u);
    EXPECT_EQ(canvas->Overlays().front().Color, QColor(238, 14, 0));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, g2);
    moveTo(g4);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, g4);
    QTest::mouseClick(canvas, Qt::RightButton, {}, g4);
    Driver.Settle();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // The legs between the objects' co-ordinates (cs2cs's), each end within a pixel and a half.
    const double tolerance = 3.0 / window->Viewer().Zoom();
    const double leg1 = std::hypot(Expected[1].X - Expected[0].X, Expected[1].Y - Expected[0].Y);
    const double leg2 = std::hypot(Expected[3].X - Expected[1].X, Expected[3].Y - Expected[1].Y);
    const int rows[] = {0, 1, 3};
    for (int row = 0; row < 3; ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        EXPECT_NEAR(item->text(0).toDouble(), Expected[rows[row]].X, tolerance) << row;
        EXPECT_NEAR(item->text(1).toDouble(), Expected[rows[row]].Y, tolerance) << row;
        EXPECT_FALSE(item->icon(0).isNull());
    }
    EXPECT_NEAR(list->topLevelItem(0)->text(4).toDouble(), leg1, tolerance);
    EXPECT_NEAR(list->topLevelItem(0)->text(2).toDouble(), std::abs(Expected[1].X - Expected[0].X), tolerance);
    EXPECT_NEAR(list->topLevelItem(1)->text(4).toDouble(), leg2, tolerance);
    // No mouse move after the last click: its leg is nought.
    EXPECT_EQ(list->topLevelItem(2)->text(4), u"0"_s);
    const double sum = list->topLevelItem(0)->text(4).toDouble() + list->topLevelItem(1)->text(4).toDouble();
    EXPECT_NEAR(dialog->LB_Sum->text().toDouble(), sum, 1e-6);
    EXPECT_NEAR(dialog->LB_Sum->text().toDouble(), leg1 + leg2, 2 * tolerance);
    // Twelve significant digits with ".".
    EXPECT_FALSE(dialog->LB_Sum->text().contains(u','));
    EXPECT_LE(dialog->LB_Sum->text().remove(u'.').size(), 12);
    EXPECT_TRUE(canvas->Overlays().empty());

    // Esc hides the window with a path open: its line goes.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, g1);
    moveTo(g2);
    EXPECT_EQ(canvas->Overlays().size(), 1u);
    QTest::keyClick(dialog, Qt::Key_Escape);
    Driver.Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(canvas->Overlays().empty());
    Driver.ExpectAllWindowsSeen();
}

// "Information": a click on G 2 shows its attributes, its number first; a click where no shape
// lies leaves them as they were.
TEST_P(GisMapWindow, TheInformationWindowShowsTheAttributesOfTheClickedShape)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(TriggerToolEntry(*window, TEGIS_Commands::CmdInformation, Driver));
    TDlgVEZOInfoTool* dialog = window->InformationWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Attributes..."_s);
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methInfo);
    const auto shown = [&] {
        std::map<QString, QString> values;
        for (int i = 0; i < dialog->Attributes->topLevelItemCount(); ++i)
            values[dialog->Attributes->topLevelItem(i)->text(0)] = dialog->Attributes->topLevelItem(i)->text(1);
        return values;
    };
    TW_MapCanvas* canvas = window->ViewerCanvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, PixelOf(*window, u"G 2"_s) + QPoint(2, -1));
    Driver.Settle();
    ASSERT_GT(dialog->Attributes->topLevelItemCount(), 1);
    EXPECT_EQ(dialog->Attributes->topLevelItem(0)->text(0), u"GIS_UID"_s);
    EXPECT_EQ(shown()[u"LOCREG.LONGNAME"_s], u"G 2"_s);
    EXPECT_EQ(dialog->Attributes->headerItem()->text(0), u"Field name"_s);
    EXPECT_EQ(SelectedCount(*window), 0) << "the information tool selects nothing";
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, 2));
    Driver.Settle();
    EXPECT_EQ(shown()[u"LOCREG.LONGNAME"_s], u"G 2"_s);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, PixelOf(*window, u"G 4"_s));
    Driver.Settle();
    EXPECT_EQ(shown()[u"LOCREG.LONGNAME"_s], u"G 4"_s);
    Driver.ExpectAllWindowsSeen();
}

// "Go to" in "other coordinate system": EPSG 4326 chosen by its button, 9 and 52 typed key by key,
// centres the map on cs2cs's (500000.000, 5761038.212) in EPSG 25832 and marks it there; reopened,
// the window shows the last X and Y; a stored code that no system has gives 10291 and moves nothing.
TEST_P(GisMapWindow, TheGotoWindowCentresTheMapOnAPointOfAnotherSystem)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(TriggerToolEntry(*window, TEGIS_Commands::CmdGoTo, Driver));
    TDlgVEZOSetCenterPoint* dialog = window->GotoWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Go to..."_s);
    EXPECT_TRUE(std::isnan(dialog->ResultMarkerPoint().x()));
    // Map mode at first: the view's centre, the code's button disabled.
    EXPECT_TRUE(dialog->RB_UseMapCS->isChecked());
    EXPECT_FALSE(dialog->BtnEdit_EPSG->isEnabled());
    EXPECT_NEAR(dialog->Edit_X->Value(), window->Viewer().VisibleExtent().CenterX(), 1e-6);
    EXPECT_EQ(ButtonsThatSayNothing(*dialog), QStringList());

    Driver.Click(dialog->RB_UseOtherCS);
    EXPECT_TRUE(dialog->BtnEdit_EPSG->isEnabled());
    Driver.OnWindow<TDlgSelectEPSGCode>([&](TDlgSelectEPSGCode& choice) {
        EXPECT_EQ(choice.Code(), 25832) << "it opens on the map's system";
        // Found by its code in the easy mode's search, and clicked in the list.
        if (!choice.EasyModeButton()->isChecked())
            Driver.Click(choice.EasyModeButton());
        Driver.Type(choice.SearchEdit(), u"EPSG:4326)"_s);
        QListWidget* list = choice.SystemList();
        QListWidgetItem* wgs84 = nullptr;
        for (int i = 0; i < list->count() && !wgs84; ++i)
            if (QListWidgetItem* item = list->item(i); !item->isHidden() && item->data(Qt::UserRole).toInt() == 4326)
                wgs84 = item;
        ASSERT_NE(wgs84, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(wgs84).center());
        Driver.Click(choice.ButtonOK());
    });
    dialog->BtnEdit_EPSG->Button()->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(dialog->BtnEdit_EPSG->text(), u"4326"_s);
    Driver.Type(dialog->Edit_X, u"9"_s);
    Driver.Type(dialog->Edit_Y, u"52"_s);
    Driver.Click(dialog->BtnOk);
    Driver.Settle();
    const TGisExtent view = window->Viewer().VisibleExtent();
    EXPECT_NEAR(view.CenterX(), 500000.000, 0.001);
    EXPECT_NEAR(view.CenterY(), 5761038.212, 0.001);
    EXPECT_NEAR(dialog->ResultMarkerPoint().y(), 5761038.212, 0.001);
    // The mark in the middle of the viewer.
    ASSERT_EQ(window->ViewerCanvas()->Overlays().size(), 1u);
    EXPECT_NEAR(window->ViewerCanvas()->Overlays().front().Point.x(), window->Viewer().PixelWidth() / 2.0, 1);
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\VEZO"_s, QString(), u"GotoPositionLastMode"_s, -1), 1);
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\VEZO"_s, QString(), u"GotoPositionLastEPSG"_s, -1), 4326);
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\VEZO"_s, QString(), u"GotoPositionLastY"_s, QString()), u"52"_s);

    // Hidden by Esc, the mark goes; reopened, the last X and Y are back.
    QTest::keyClick(dialog, Qt::Key_Escape);
    Driver.Settle();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window->ViewerCanvas()->Overlays().empty());
    ASSERT_NO_FATAL_FAILURE(TriggerToolEntry(*window, TEGIS_Commands::CmdGoTo, Driver));
    EXPECT_TRUE(dialog->RB_UseOtherCS->isChecked());
    EXPECT_DOUBLE_EQ(dialog->Edit_X->Value(), 9);
    EXPECT_DOUBLE_EQ(dialog->Edit_Y->Value(), 52);

    // A code no system has: 10291, and the view stays.
    QTest::keyClick(dialog, Qt::Key_Escape);
    ExtReg_WriteInteger(u"ChildWindows\\VEZO"_s, QString(), u"GotoPositionLastEPSG"_s, 999999);
    ASSERT_NO_FATAL_FAILURE(TriggerToolEntry(*window, TEGIS_Commands::CmdGoTo, Driver));
    EXPECT_EQ(dialog->BtnEdit_EPSG->text(), u"999999"_s);
    QStringList lines;
    Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
    Driver.Click(dialog->BtnOk);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').contains(LocalizedString(10291).section(u'%', 0, 0).trimmed()))
        << lines.join(u" | "_s).toStdString();
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterY(), 5761038.212, 0.001);

    // Map mode: the typed point is taken as it stands, Enter goes without writing the settings.
    Driver.Click(dialog->RB_UseMapCS);
    Driver.Type(dialog->Edit_X, u"500100,5"_s);
    Driver.Type(dialog->Edit_Y, u"5798250"_s);
    QTest::keyClick(dialog->Edit_Y, Qt::Key_Return);
    Driver.Settle();
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterX(), 500100.5, 0.001);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterY(), 5798250, 0.001);
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\VEZO"_s, QString(), u"GotoPositionLastMode"_s, -1), 1);
    Driver.ExpectAllWindowsSeen();
}

// "Attribute table": the rows of the active layer's shapes; a typed filter becomes the layer's
// scope condition (the map shows what the table shows), one that does not parse is refused and the
// old one stays; the search bar finds a text in the focused column; "Select: all visible" selects
// what the filter shows and "Reset filter" brings every row back.
TEST_P(GisMapWindow, TheAttributeTableFilterBecomesTheLayersScopeCondition)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    ASSERT_NO_FATAL_FAILURE(TriggerToolEntry(*window, TEGIS_Commands::CmdAttributeTable, Driver));
    TDlgVEZOAttributeTable* dialog = window->AttributeTable();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), u"Attributes..."_s);
    EXPECT_EQ(dialog->size(), QSize(900, 400));
    EXPECT_EQ(ButtonsThatSayNothing(*dialog), QStringList());
    EXPECT_FALSE(dialog->SearchBarShown());
    QAbstractItemModel* model = dialog->Grid->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), u"GIS_UID"_s);
    int nameColumn = -1;
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal).toString() == u"LOCREG.LONGNAME"_s)
            nameColumn = column;
    ASSERT_GE(nameColumn, 0);
    ASSERT_EQ(model->rowCount(), 4);
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->index(row, nameColumn).data().toString();
        return shown;
    };
    TW_GisLayerVector* layer = BoreholeLayer(*window);
    ASSERT_NE(layer, nullptr);

    Driver.Type(dialog->Edit_Filter, u"LOCREG.LONGNAME LIKE 'G%'"_s);
    QTest::keyClick(dialog->Edit_Filter, Qt::Key_Return);
    Driver.Settle();
    EXPECT_EQ(layer->ScopeCondition(), u"LOCREG.LONGNAME LIKE 'G%'"_s);
    EXPECT_EQ(names(), (QStringList{u"G 1"_s, u"G 2"_s, u"G 4"_s}));
    // The map shows the same shapes.
    int shown = 0;
    layer->ForEachShape(nullptr, TGisExtent(), [&](TW_GisShape&) { return ++shown, true; });
    EXPECT_EQ(shown, 3);

    // A filter that does not parse: its message, and the old condition stays.
    QStringList lines;
    Driver.OnErrorDialog([&](const QStringList& message) { lines = message; });
    Driver.Type(dialog->Edit_Filter, u"LOCREG.LONGNAME ="_s);
    QTest::keyClick(dialog->Edit_Filter, Qt::Key_Return);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(lines.join(u' ').contains(LocalizedString(10974).section(u'%', 0, 0).trimmed()))
        << lines.join(u" | "_s).toStdString();
    EXPECT_EQ(layer->ScopeCondition(), u"LOCREG.LONGNAME LIKE 'G%'"_s);

    // Ctrl+F in the grid opens the search bar; Enter finds "g 4" in the focused column, in green;
    // a text that is not there turns red.
    dialog->Grid->setCurrentIndex(model->index(0, nameColumn));
    QTest::keyClick(dialog->Grid, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(dialog->SearchBarShown());
    QTest::keyClicks(dialog->CB_Search->lineEdit(), u"g 4"_s);
    QTest::keyClick(dialog->CB_Search->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog->Grid->currentIndex().row(), 2);
    EXPECT_EQ(dialog->CB_Search->lineEdit()->palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(dialog->CB_Search->count(), 1) << "the text joins the history";
    // Backwards from G 4: "G" is found in G 2.
    dialog->CB_Search->lineEdit()->clear();
    QTest::keyClicks(dialog->CB_Search->lineEdit(), u"G"_s);
    Driver.Click(dialog->SBtn_SearchPrev);
    EXPECT_EQ(dialog->Grid->currentIndex().row(), 2) << "a new search starts at the focused row";
    Driver.Click(dialog->SBtn_SearchPrev);
    EXPECT_EQ(dialog->Grid->currentIndex().row(), 1);
    dialog->CB_Search->lineEdit()->clear();
    QTest::keyClicks(dialog->CB_Search->lineEdit(), u"O'Brien"_s);
    Driver.Click(dialog->SBtn_SearchNext);
    EXPECT_EQ(dialog->CB_Search->lineEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
    // Esc closes the search bar first.
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->SearchBarShown());
    EXPECT_TRUE(dialog->isVisible());

    // Everything the filter shows is selected.
    Driver.Click(dialog->TBtn_FilterToSelection);
    Driver.Settle();
    EXPECT_EQ(SelectedCount(*window), 3);
    // "Reset filter": every row, and the map shows every shape.
    Driver.Click(dialog->TBtn_ClearFilter);
    Driver.Settle();
    EXPECT_EQ(layer->ScopeCondition(), QString());
    EXPECT_EQ(dialog->Edit_Filter->text(), QString());
    EXPECT_EQ(names().size(), 4);
    EXPECT_TRUE(names().contains(u"O'Brien"_s));
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    Driver.ExpectAllWindowsSeen();
}

// A document folder dropped on the map: its layer documents for choice, checked; its three
// graphics become one cross-section layer with "Merge Borlex cross sections into one layer", three
// without; a picture ("PNG") of the folder is not offered, but dropped alone it becomes a layer. A
// folder without layer documents opens no dialog.
TEST_P(GisMapWindow, ADroppedFolderOffersItsLayerDocumentsAndMergesItsCrossSections)
{
    BORLEX_OPEN_MAP_DATABASE();
    std::vector<int32_t> graphics;
    for (int i = 0; i < 3; ++i) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        auto* section = dynamic_cast<TWClass_Section*>(graphic->MasterCross());
        ASSERT_NE(section, nullptr);
        section->SectionParams()->SetCoordinateHandlingMode(TCoordinateHandlingMode::chm_UseEPSG);
        section->SectionParams()->SetEPSG(25832);
        for (const double x : {500060.0, 500160.0})
            section->SectionPoints()->AddPoint(x, 5798190.0 + 20 * i, 0, 0, ProjectID, 0);
        graphics.push_back(StoreBytes(u"Section %1"_s.arg(QChar(u'A' + i)), graphic->SaveToBytes(), u"WGF"_s));
    }
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(Driver.Folder() + u"plan.png"_s));
    const int32_t png = LinkFile(Driver.Folder() + u"plan.png"_s, u"PNG"_s);
    QFile pdf(Driver.Folder() + u"notes.pdf"_s);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
    const int32_t notes = LinkFile(pdf.fileName(), u"PDF"_s);
    // The project's documents: the sections and the picture in "Sections", the notes alone in
    // "Notes", the rest at the top.
    {
        auto documents = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        documents->PRJID = ProjectID;
        documents->INVID = u"PROJECT"_s;
        Database->DOCUMENTS_ReadDocumentsOfObject(*documents);
        TWClass_DocumentStructure& tree = *documents->DocumentStructure();
        tree.ResetStructure();
        TWClass_DocumentStructureNode* sections = tree.AddFolder(tree.RootNode(), u"Sections"_s);
        TWClass_DocumentStructureNode* notesFolder = tree.AddFolder(tree.RootNode(), u"Notes"_s);
        for (qsizetype i = 0; i < documents->DocumentItems()->Count(); ++i) {
            const int32_t id = documents->DocumentItems()->Item(i)->ADC_ID();
            const bool inSections = id == png || std::find(graphics.begin(), graphics.end(), id) != graphics.end();
            tree.AddDocument(inSections ? sections : id == notes ? notesFolder : tree.RootNode(), id);
        }
        Database->DOCUMENTS_HandleStructure(tecmd_update, *documents);
    }
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    const auto crossSectionLayers = [&] {
        QStringList names;
        for (TWClass_VEZO_LayerElementar* layer : window->Map()->VEZO_Layers()->AllLayers())
            if (dynamic_cast<TWClass_VEZO_LayerCrossSection*>(layer))
                names << layer->DisplayName();
        return names;
    };
    const QStringList documents = ProjectPath() + QStringList{u"Documents"_s};
    const QStringList sections = FindNodeBelow(Driver, documents, u"Sections"_s);
    ASSERT_FALSE(sections.isEmpty());

    for (const bool merge : {true, false}) {
        SCOPED_TRACE(merge);
        QStringList rows;
        Driver.OnWindow<TDlgVEZODragDropHelper>([&](TDlgVEZODragDropHelper& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Choice"_s);
            EXPECT_TRUE(dialog.LB_HelpText->text().startsWith(u"The used directory contains several documents."_s));
            EXPECT_EQ(dialog.ListView->headerItem()->text(0), u"Name"_s);
            EXPECT_EQ(dialog.ListView->headerItem()->text(1), u"Type"_s);
            for (int i = 0; i < dialog.ListView->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = dialog.ListView->topLevelItem(i);
                rows << row->text(0) + u' ' + row->text(1);
                EXPECT_EQ(row->checkState(0), Qt::Checked);
            }
            EXPECT_TRUE(dialog.Panel_ExecOptions->isVisible());
            EXPECT_TRUE(dialog.CB_CombineWGFs->isChecked());
            EXPECT_EQ(ButtonsThatSayNothing(dialog), QStringList());
            if (!merge)
                Driver.Click(dialog.CB_CombineWGFs);
            Driver.Click(dialog.BtnRun);
        });
        Driver.SelectNode(sections);
        EXPECT_TRUE(DragSelectedNode(Driver, *window->ViewerCanvas()));
        Driver.ExpectAllWindowsSeen();
        rows.sort();
        EXPECT_EQ(rows, (QStringList{u"Section A WGF"_s, u"Section B WGF"_s, u"Section C WGF"_s}));
    }
    const QStringList layers = crossSectionLayers();
    ASSERT_EQ(layers.size(), 4) << layers.join(u", "_s).toStdString();
    EXPECT_EQ(layers.front(), u"Cross sections"_s);
    EXPECT_EQ(layers.mid(1), (QStringList{u"Section A"_s, u"Section B"_s, u"Section C"_s}));

    // The picture alone becomes a layer.
    const QStringList plan = FindNodeBelow(Driver, sections, u"plan.png"_s);
    ASSERT_FALSE(plan.isEmpty());
    Driver.SelectNode(plan);
    EXPECT_TRUE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    EXPECT_NE(window->Map()->GetBorlexLayer(u"plan.png"_s), nullptr);

    // A folder of a PDF only: no dialog, no layer.
    const int before = window->Viewer().LayerCount();
    const QStringList notesFolder = FindNodeBelow(Driver, documents, u"Notes"_s);
    ASSERT_FALSE(notesFolder.isEmpty());
    Driver.SelectNode(notesFolder);
    DragSelectedNode(Driver, *window->ViewerCanvas());
    EXPECT_EQ(window->Viewer().LayerCount(), before);
    EXPECT_EQ(crossSectionLayers().size(), 4);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty());
}

// A web service ("URL" document) dropped on the map: a server of two layers offers them for choice
// (the checked ones become layers), one of a single layer gives it at once, one of none says so.
TEST_P(GisMapWindow, ADroppedWebServiceOffersItsLayersOrAddsItsOnlyOne)
{
    BORLEX_OPEN_MAP_DATABASE();
    TLoopbackHTTPServer server;
    server.Route = [](const QString& path, QByteArray& body, QByteArray& type) {
        const QUrl url(u"http://127.0.0.1"_s + path);
        if (QUrlQuery(url).queryItemValue(u"REQUEST"_s) == u"GetCapabilities"_s) {
            QByteArray layers;
            if (url.path() == u"/two"_s)
                layers = "<Layer><Name>BLOCKS</Name><Title>Colour blocks</Title></Layer>"
                         "<Layer><Name>WELLS</Name><Title>Wells</Title></Layer>";
            else if (url.path() == u"/one"_s)
                layers = "<Layer><Name>ROADS</Name><Title>Roads</Title></Layer>";
            body = "<?xml version=\"1.0\"?><WMT_MS_Capabilities version=\"1.1.1\"><Capability>"
                   "<Request><GetMap><Format>image/png</Format></GetMap></Request>"
                   "<Layer><Title>Site</Title><SRS>EPSG:25832</SRS>" +
                   layers + "</Layer></Capability></WMT_MS_Capabilities>";
            type = "application/vnd.ogc.wms_xml";
            return true;
        }
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer buffer(&body);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        type = "image/png";
        return true;
    };
    const auto linkService = [&](const QString& name, const QString& path) {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(name);
        item->SetADC_TYPE(u"URL"_s);
        item->SetADC_FILE(server.BaseURL() + path);
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Maps"_s);
        Database->DOCUMENTS_AddDocument(*item, false);
    };
    linkService(u"Two services"_s, u"/two"_s);
    linkService(u"One service"_s, u"/one"_s);
    linkService(u"No service"_s, u"/none"_s);
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    const QStringList documents = ProjectPath() + QStringList{u"Documents"_s};
    const auto layerParams = [&](const QString& name) {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerADC*>(window->Map()->GetBorlexLayer(name));
        return layer ? layer->SpecialParamString() : QString();
    };

    // Two layers: chosen in the dialog, "Wells" unticked with the space key.
    const QStringList two = FindNodeBelow(Driver, documents, u"Two services"_s);
    ASSERT_FALSE(two.isEmpty());
    QStringList rows;
    Driver.OnWindow<TDlgVEZODragDropHelper>([&](TDlgVEZODragDropHelper& dialog) {
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.WorkMode(), TDlgVEZODragDropHelper::wmode_WMS);
        EXPECT_EQ(dialog.LB_HelpText->text(),
                  u"The chosen Web Map Service supplies several layers. Please choose the layers to insert."_s);
        EXPECT_EQ(dialog.ListView->headerItem()->text(1), QString());
        EXPECT_FALSE(dialog.Panel_ExecOptions->isVisible());
        for (int i = 0; i < dialog.ListView->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = dialog.ListView->topLevelItem(i);
            rows << row->text(0) + u' ' + row->text(1);
            EXPECT_EQ(row->checkState(0), Qt::Checked);
        }
        ASSERT_EQ(dialog.ListView->topLevelItemCount(), 2);
        dialog.ListView->setFocus();
        dialog.ListView->setCurrentItem(dialog.ListView->topLevelItem(1));
        QTest::keyClick(dialog.ListView, Qt::Key_Space);
        EXPECT_EQ(dialog.ListView->topLevelItem(1)->checkState(0), Qt::Unchecked);
        Driver.Click(dialog.BtnRun);
    });
    Driver.SelectNode(two);
    EXPECT_TRUE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(rows, (QStringList{u"Colour blocks BLOCKS"_s, u"Wells WELLS"_s}));
    const QString blocks = layerParams(u"Colour blocks"_s);
    EXPECT_TRUE(blocks.contains(u"LAYER=BLOCKS"_s)) << blocks.toStdString();
    EXPECT_TRUE(blocks.contains(u"PATH="_s + server.BaseURL() + u"/two"_s)) << blocks.toStdString();
    EXPECT_EQ(window->Map()->GetBorlexLayer(u"Wells"_s), nullptr);

    // One layer: added without a dialog.
    const QStringList one = FindNodeBelow(Driver, documents, u"One service"_s);
    ASSERT_FALSE(one.isEmpty());
    Driver.SelectNode(one);
    EXPECT_TRUE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    EXPECT_TRUE(layerParams(u"Roads"_s).contains(u"LAYER=ROADS"_s)) << layerParams(u"Roads"_s).toStdString();

    // None: the error names the address, and no layer comes.
    const int before = window->Viewer().LayerCount();
    const QStringList none = FindNodeBelow(Driver, documents, u"No service"_s);
    ASSERT_FALSE(none.isEmpty());
    QStringList told;
    Driver.OnErrorDialog([&](const QStringList& lines) { told = lines; });
    Driver.SelectNode(none);
    EXPECT_TRUE(DragSelectedNode(Driver, *window->ViewerCanvas()));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(told.contains(u"The following server can not provide WMS layers from: "_s + server.BaseURL() +
                              u"/none"_s))
        << told.join(u" | "_s).toStdString();
    EXPECT_EQ(window->Viewer().LayerCount(), before);
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty());
}

// Edit in the Digitize button's menu: a click takes an outline of the geometry table, a drag moves
// its corner, a double click stores it under the object's id; Del on the viewer deletes the outline
// being edited, and Stop editing then stores nothing and says why.
TEST_P(GisMapWindow, AnOutlineEditedFromTheDigitizeMenuIsStoredAndADeletedOneIsNot)
{
    ASSERT_NO_FATAL_FAILURE(OpenWithSquares());
    if (IsSkipped())
        return;
    TPJO_Database& physical = *Database->WDODatabase();
    MapDocumentID = StoreOutlineMap(u"Outline map"_s);
    TMethVEzoWindow* window = OpenMapFromTree(u"Outline map"_s);
    ASSERT_NE(window, nullptr);
    auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Outlines"_s));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->ContainsClassBlob()) << layer->ErrorText().toStdString();
    const QString table = layer->GetBlobTableName();
    ASSERT_FALSE(table.isEmpty());
    const GisTestSupport::TVertices second = {
        {3500140, 5800100}, {3500160, 5800100}, {3500160, 5800120}, {3500140, 5800120}};
    ASSERT_EQ(GisTestSupport::StoredVertices(physical, table, u"GIS0010002BOH000"_s), second);

    const auto entry = [&](int32_t number) {
        for (QAction* action : window->DigitizeMenu()->actions())
            if (action->data().toInt() == number)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    QToolButton* digitize = window->Button(TEGIS_Commands::CmdDigitize);
    QToolButton* stop = window->Button(TEGIS_Commands::CmdStopEditing);
    ASSERT_NE(digitize, nullptr);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->toolTip(), u"Stop editing"_s);
    EXPECT_FALSE(stop->icon().isNull());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(digitize->isEnabled());
    QAction* edit = entry(TEGIS_Commands::CmdEditShapes);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(edit->text(), u"Edit"_s);
    EXPECT_FALSE(edit->icon().isNull());
    // Polygon digitising is the customer network's.
    ASSERT_NE(entry(TEGIS_Commands::CmdDigitizePolygon), nullptr);
    EXPECT_FALSE(entry(TEGIS_Commands::CmdDigitizePolygon)->isVisible());

    TW_MapCanvas* canvas = window->ViewerCanvas();
    const auto pixel = [&](double x, double y) {
        double px = 0;
        double py = 0;
        window->Viewer().MapToClient(x, y, px, py);
        return QPoint(qRound(px), qRound(py));
    };
    const auto drag = [&](const QPoint& from, const QPoint& to) {
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        Driver.Settle();
    };
    edit->trigger();
    Driver.Settle();
    EXPECT_TRUE(digitize->isChecked());
    ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);

    // G 1's square taken at its east side; its north-east corner dragged 20 pixels east and 30 up.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel(3500110, 5800100));
    Driver.Settle();
    EXPECT_TRUE(stop->isVisible());
    ASSERT_TRUE(stop->isEnabled());
    // The editor's Save and Cancel edits come with it, disabled: ending the edit stores.
    for (const int32_t number : {TEGIS_Commands::CmdSaveEdits, TEGIS_Commands::CmdCancelEdits}) {
        QToolButton* button = window->Button(number);
        ASSERT_NE(button, nullptr) << number;
        EXPECT_TRUE(button->isVisible()) << number;
        EXPECT_FALSE(button->isEnabled()) << number;
        EXPECT_FALSE(button->toolTip().isEmpty()) << number;
        EXPECT_FALSE(button->icon().isNull()) << number;
    }
    // Its four corners marked, its outline drawn.
    EXPECT_EQ(canvas->Overlays().size(), 5u);
    const QPoint corner = pixel(3500110, 5800110);
    const QPoint to = corner + QPoint(20, -30);
    drag(corner, to);
    double x = 0;
    double y = 0;
    window->Viewer().ClientToMap(to.x(), to.y(), x, y);
    // A double click inside the square, away from its corners, ends the edit.
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, pixel(3500100, 5800100));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    const GisTestSupport::TVertices moved = {
        {3500090, 5800090}, {3500110, 5800090}, {x, y}, {3500090, 5800110}};
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, u"GIS0010001BOH000"_s), moved);
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, u"GIS0010002BOH000"_s), second);
    // Done: the map selects again and the editor's command goes.
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(canvas->Overlays().empty());

    // G 2's square taken once the rest of the double click is over, its corner moved, then Del on
    // the viewer: stopping stores nothing.
    ASSERT_TRUE(Driver.WaitFor([&] { return !window->Functions().InDoubleClick(); }));
    edit->trigger();
    Driver.Settle();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel(3500160, 5800110));
    Driver.Settle();
    ASSERT_TRUE(stop->isVisible());
    drag(pixel(3500160, 5800120), pixel(3500160, 5800120) + QPoint(15, -15));
    QTest::keyClick(canvas, Qt::Key_Delete);
    Driver.Settle();
    EXPECT_TRUE(canvas->Overlays().empty());
    // The legend keeps its layer.
    EXPECT_EQ(window->Viewer().LayerCount(), 1);
    QString note;
    Driver.OnMessageBox([&](const QString& text) { note = text.simplified(); }, u"OK"_s);
    Driver.Click(stop);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(note, u"Removing areas is not allowed here. The will be hidden only."_s);
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, u"GIS0010002BOH000"_s), second);
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, u"GIS0010001BOH000"_s), moved);
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
}

// With the customer network's special function the Digitize button's menu offers Digitize
// polygon (Plenk); in a layer of lines a click of it is refused with its error, and the layer keeps
// its one line.
TEST_P(GisMapWindow, APolygonDigitisedInALineLayerIsRefused)
{
    BORLEX_OPEN_MAP_DATABASE();
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_THEM"_s));
    for (const QString& extension : {u".shp"_s, u".shx"_s, u".dbf"_s, u".prj"_s})
        ASSERT_TRUE(QFile::copy(Fixture(u"paths"_s + extension), Driver.Folder() + u"paths"_s + extension));
    const TNetworkPlenkScope plenk;
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    Driver.OnFileDialog(Driver.Folder() + u"paths.shp"_s);
    Driver.Click(window->Button(TEGIS_Commands::CmdAddLayer));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    // The file's layer is on top, and the active one.
    TW_GisLayerVector* paths =
        window->Map()->ActiveLayer() ? window->Map()->ActiveLayer()->AsVector() : nullptr;
    ASSERT_NE(paths, nullptr);
    ASSERT_EQ(paths->ShapeCount(), 1);
    ASSERT_TRUE(paths->HasLines());

    QAction* polygon = nullptr;
    for (QAction* action : window->DigitizeMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDigitizePolygon)
            polygon = action;
    ASSERT_NE(polygon, nullptr);
    window->DigitizeMenu()->popup(QPoint(0, 0));
    Driver.Settle();
    EXPECT_TRUE(polygon->isVisible());
    EXPECT_TRUE(polygon->isEnabled());
    EXPECT_EQ(polygon->text(), u"Digitize polygon (Plenk)"_s);
    EXPECT_FALSE(polygon->icon().isNull());
    window->DigitizeMenu()->hide();
    polygon->trigger();
    Driver.Settle();
    ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);
    QString error;
    Driver.OnErrorDialog([&](const QStringList& lines) { error = lines.join(u"\n"_s); });
    TW_MapCanvas* canvas = window->ViewerCanvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(error.contains(u"Polygons can't be digitised in a line shape."_s)) << error.toStdString();
    EXPECT_EQ(paths->ShapeCount(), 1);
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdStopEditing)->isVisible());
    EXPECT_TRUE(canvas->Overlays().empty());
}

TEST_P(GisMapWindow, AMapWithoutCoordinateSystemHasNoScaleBar)
{
    BORLEX_OPEN_MAP_DATABASE();
    StoreMap(u"Plain map"_s, false, 0);
    TMethVEzoWindow* window = OpenMapFromTree(u"Plain map"_s);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Map()->MapSettings()->EPSGCode(), 0u);
    EXPECT_FALSE(window->ScaleBar()->isVisible());
    // The viewer still has a scale to type.
    EXPECT_TRUE(window->ScaleEdit()->isEnabled());
    Driver.ExpectAllWindowsSeen();
}

// The tree path of the borehole node of the caption (its long name), below the project's borehole
// query.
QStringList ObjectNodePath(TBorlexWindowDriver& driver, const QStringList& project, const QString& caption)
{
    const QStringList boreholes = project + QStringList{u"Objects"_s, u"Borehole"_s};
    driver.ExpandNode(project + QStringList{u"Objects"_s});
    driver.ExpandNode(boreholes);
    if (driver.ChildCaptions(boreholes).contains(caption))
        return boreholes + QStringList{caption};
    ADD_FAILURE() << "no node of " << caption.toStdString() << " in "
                  << driver.ChildCaptions(boreholes).join(u", "_s).toStdString();
    return {};
}

// The map point (EPSG:25832) in EPSG:31467 as cs2cs gives it, easting first.
QPointF Cs2csTo31467(const QString& folder, double x, double y)
{
    QFile input(folder + u"point.txt"_s);
    EXPECT_TRUE(input.open(QIODevice::WriteOnly | QIODevice::Truncate));
    input.write(QByteArray::number(x, 'f', 6) + ' ' + QByteArray::number(y, 'f', 6) + '\n');
    input.close();
    const TOutsideToolRun run =
        RunOutsideTool(u"cs2cs"_s, {u"-f"_s, u"%.6f"_s, u"EPSG:25832"_s, u"EPSG:31467"_s, input.fileName()});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    // EPSG:31467 orders its axes northing first.
    const QStringList values = run.Output.simplified().split(u' ');
    return values.size() >= 2 ? QPointF(values[1].toDouble(), values[0].toDouble()) : QPointF();
}

// The tree path of the object's own measuring point (the object's id with "BOH000"), in a
// measurement group of the project's measuring points made as the tree makes a stored one.
QStringList MeasuringPointNodePath(TBorlexWindowDriver& driver, const QStringList& project,
                                   const QString& invid, const QString& caption)
{
    driver.ExpandNode(project);
    auto* projectNode = dynamic_cast<TWOMDB_Project*>(TBorlexTreeView::NodeData(driver.Node(project)));
    TWOMDB_MesPoints* folder = projectNode ? projectNode->GetMesPointsNode() : nullptr;
    if (!folder) {
        ADD_FAILURE() << "no measuring points below " << project.join(u'/').toStdString();
        return {};
    }
    // The child of the path whose node is the one given.
    const auto childOf = [&driver](const QStringList& path, const TW_Borlex* node) {
        for (const QString& child : driver.ChildCaptions(path))
            if (TBorlexTreeView::NodeData(driver.Node(path + QStringList{child})) == node)
                return path + QStringList{child};
        return QStringList();
    };
    const QStringList folderPath = childOf(project, folder);
    EXPECT_FALSE(folderPath.isEmpty()) << "the measuring points' folder";
    driver.ExpandNode(folderPath);
    TWOMDB_MesQuery* group =
        MeasuringPointGroup::AddGroup(*folder, projectNode->PRJ_ID(), project.last(), invid, caption);
    if (!group) {
        ADD_FAILURE() << "no measurement group";
        return {};
    }
    const QStringList groupPath = childOf(folderPath, group);
    driver.ExpandNode(groupPath);
    const QStringList pointPath = childOf(groupPath, group->GetMesPointNode(invid));
    EXPECT_FALSE(pointPath.isEmpty()) << "the measuring point's node";
    return pointPath;
}

// The node an object without position is placed from: its own node ("Digitize existing objects"
// numbered 1141). On a measuring point's node the entry (1142) digitises the point's outline
// instead.
struct TPlaceCase
{
    int32_t Number;
    const char16_t* LongName;
    bool MeasuringPoint;
};
constexpr TPlaceCase PlaceCases[] = {
    {5, u"G 5", false},
    {7, u"G 7", true},
};

TEST_P(GisMapWindow, AnObjectWithoutPositionTakesTheClickedPointInItsOwnSystem)
{
    BORLEX_OPEN_MAP_DATABASE();
    // G5 and G7 have coordinate fields, their system, but no position yet.
    {
        TObjectDatabaseAccess access(*Database->WDODatabase());
        for (const TPlaceCase& place : PlaceCases) {
            BoreholeLogStore::TFixtureBorehole borehole;
            borehole.Name = u"G"_s + QString::number(place.Number);
            borehole.Title = QString::fromUtf16(place.LongName);
            borehole.East = u"0"_s;
            borehole.North = u"0"_s;
            borehole.FinalDepth = u"5.00"_s;
            borehole.HeadValues = {{u"EPSG"_s, u"31467"_s}};
            ASSERT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, place.Number, borehole, ProjectID));
            LeftOffTheMap.append(borehole.Title);
        }
    }
    StoreMap(u"Digitize map"_s);
    TMethVEzoWindow* window = OpenMapFromTree(u"Digitize map"_s);
    ASSERT_NE(window, nullptr);
    QToolButton* digitize = window->Button(TEGIS_Commands::CmdDigitize);
    ASSERT_NE(digitize, nullptr);
    EXPECT_EQ(digitize->toolTip(), u"Digitize"_s);
    EXPECT_FALSE(digitize->icon().isNull());
    EXPECT_EQ(ButtonsThatSayNothing(*window), QStringList());
    const auto entry = [&](int32_t number) {
        for (QAction* action : window->DigitizeMenu()->actions())
            if (action->data().toInt() == number)
                return action;
        return static_cast<QAction*>(nullptr);
    };
    QAction* objectEntry = entry(TEGIS_Commands::CmdDigitizeExisting);
    QAction* pointEntry = entry(TEGIS_Commands::CmdDigitizeExistingMeasuringPoint);
    ASSERT_NE(objectEntry, nullptr);
    ASSERT_NE(pointEntry, nullptr);
    EXPECT_EQ(objectEntry->text(), u"Digitize existing objects"_s);
    EXPECT_EQ(pointEntry->text(), u"Digitize existing objects"_s);
    // On the map's document node only new objects can be digitised.
    EXPECT_TRUE(digitize->isEnabled());
    EXPECT_FALSE(objectEntry->isEnabled());
    EXPECT_TRUE(objectEntry->isVisible());
    EXPECT_FALSE(pointEntry->isVisible());

    // G1 has its position: nothing to place.
    const QStringList project = ProjectPath();
    const QStringList g1 = ObjectNodePath(Driver, project, u"G 1"_s);
    ASSERT_FALSE(g1.isEmpty()) << Driver.ChildCaptions(project).join(u", "_s).toStdString();
    Driver.SelectNode(g1);
    EXPECT_FALSE(objectEntry->isEnabled());

    TW_MapCanvas* canvas = window->ViewerCanvas();
    const QPoint g2 = PixelOf(*window, u"G 2"_s);
    const QPoint g3 = PixelOf(*window, u"O'Brien"_s);
    TPJO_Database& physical = *Database->WDODatabase();
    for (const TPlaceCase& place : PlaceCases) {
        const QString longName = QString::fromUtf16(place.LongName);
        SCOPED_TRACE(longName.toStdString());
        const QStringList node =
            place.MeasuringPoint
                ? MeasuringPointNodePath(Driver, project,
                                         ProjectID + QString::number(place.Number).rightJustified(4, u'0') +
                                             u"BOH000"_s,
                                         longName)
                : ObjectNodePath(Driver, project, longName);
        ASSERT_FALSE(node.isEmpty());
        Driver.SelectNode(node);
        QAction* placeEntry = place.MeasuringPoint ? pointEntry : objectEntry;
        QAction* other = place.MeasuringPoint ? objectEntry : pointEntry;
        EXPECT_TRUE(placeEntry->isVisible());
        EXPECT_FALSE(other->isVisible());
        ASSERT_TRUE(digitize->isEnabled());

        // A click between G2 and G3; the answers are checked against the object's row.
        const QPoint at((g2.x() + g3.x()) / 2, (g2.y() + g3.y()) / 2 + 7);
        const QString sql = u"SELECT XCOORD, YCOORD, EPSG FROM "_s +
                            physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) + u" WHERE LONGNAME = '"_s +
                            longName + u"'"_s;
        const auto stored = [&] {
            return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql,
                                      u"borlex_test_gis_window"_s);
        };
        const QStringList before = stored();
        if (place.MeasuringPoint) {
            // Its outline is drawn as a polygon (a test of its own); nothing waits for a click
            // until the entry is chosen: the tree moves on.
            EXPECT_TRUE(placeEntry->isEnabled());
            EXPECT_EQ(stored(), before);
            Driver.SelectNode(g1);
            EXPECT_EQ(Driver.SelectedPath(), g1);
            continue;
        }
        ASSERT_TRUE(placeEntry->isEnabled());
        placeEntry->trigger();
        Driver.Settle();
        EXPECT_TRUE(digitize->isChecked());
        EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);
        EXPECT_EQ(window->Map()->DigiMode, TWClass_VEZO_Map::digiMode_SubSeqDigiPoint);

        // Escape gives the mode up; the entry takes it up again.
        QTest::keyClick(canvas, Qt::Key_Escape);
        Driver.Settle();
        EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
        EXPECT_FALSE(digitize->isChecked());
        placeEntry->trigger();
        Driver.Settle();
        ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);

        // While it waits for the click the tree keeps its node.
        QTreeWidgetItem* g1Node = Driver.Node(g1);
        ASSERT_NE(g1Node, nullptr);
        QTreeWidget* tree = g1Node->treeWidget();
        tree->scrollToItem(g1Node);
        const int alerts = window->AlertHintCount();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(g1Node).center());
        Driver.Settle();
        EXPECT_EQ(Driver.SelectedPath(), node);
        EXPECT_EQ(window->AlertHint(), u"Please close the digitizing process first!"_s);
        EXPECT_GT(window->AlertHintCount(), alerts);

        // The click, answered No, stores nothing; answered Yes, the point in the object's own
        // system (cs2cs) with its EPSG.
        double mapX = 0;
        double mapY = 0;
        window->Viewer().ClientToMap(at.x(), at.y(), mapX, mapY);
        const QPointF expected = Cs2csTo31467(Driver.Folder(), mapX, mapY);
        QString question;
        Driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        question = question.simplified();
        EXPECT_TRUE(question.contains(u"EPSG 31467"_s) && question.contains(longName))
            << question.toStdString();
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);

        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        const QStringList rows = stored();
        ASSERT_EQ(rows.size(), 1);
        const QStringList values = rows.front().split(u'|');
        ASSERT_EQ(values.size(), 3) << rows.front().toStdString();
        EXPECT_NEAR(values[0].toDouble(), expected.x(), 0.01) << rows.front().toStdString();
        EXPECT_NEAR(values[1].toDouble(), expected.y(), 0.01) << rows.front().toStdString();
        EXPECT_EQ(values[2].toInt(), 31467);
        // Done: the map selects again, and the object has nothing more to place.
        EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
        EXPECT_EQ(window->Map()->DigiMode, TWClass_VEZO_Map::digimode_Point);
        EXPECT_FALSE(digitize->isChecked());
        EXPECT_FALSE(placeEntry->isEnabled());
        Driver.SelectNode(g1);
        EXPECT_EQ(Driver.SelectedPath(), g1);
    }
}

// A point digitised on the map becomes a new object of the map's project: "Digitize object" makes
// a click open the object creation with the point, the map's system and the value the digitising
// field reads from the sheet under the point ("12,5" of a numeric field through "$%FieldValue$ m"),
// and OK stores them.
TEST_P(GisMapWindow, ANewObjectDigitisedOnTheMapTakesThePointTheSystemAndTheSheetsValue)
{
    BORLEX_OPEN_MAP_DATABASE();
    const int32_t sheets = LinkFile(Fixture(u"sheets.shp"_s), u"SHP"_s);
    StoreMap(u"Digitize map"_s, false, 25832, false, QString(), [&](TWClass_VEZO_Map& map) {
        map.AddLayerFromDocument(sheets, u"SHP"_s, u"Sheets"_s);
        TWClass_VEZO_DigitizeField* field =
            map.MapSettings()->DigitizeSettings()->VEZO_DigitizeFields()->AddField();
        field->SetGISLayerName(u"Sheets"_s);
        field->SetGISFieldName(u"DEPTH"_s);
        field->SetBorlexFieldName(u"CONTRACTOR"_s);
        field->SetBorlexFieldMacro(u"$%FieldValue$ m"_s);
        field->SetBorlexFieldType(fld_num);
    });
    TMethVEzoWindow* window = OpenMapFromTree(u"Digitize map"_s);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    QToolButton* digitize = window->Button(TEGIS_Commands::CmdDigitize);
    ASSERT_NE(digitize, nullptr);
    QAction* entry = nullptr;
    for (QAction* action : window->DigitizeMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDigitizeObject)
            entry = action;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), u"Digitize object"_s);
    EXPECT_FALSE(entry->icon().isNull());
    ASSERT_TRUE(digitize->isEnabled());
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    Driver.Settle();
    EXPECT_TRUE(digitize->isChecked());
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);
    EXPECT_EQ(window->Map()->DigiMode, TWClass_VEZO_Map::digimode_Point);

    // A click beside G2, on the sheet.
    const QPoint at = PixelOf(*window, u"G 2"_s) + QPoint(12, -9);
    double mapX = 0;
    double mapY = 0;
    window->Viewer().ClientToMap(at.x(), at.y(), mapX, mapY);
    bool opened = false;
    Driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        opened = true;
        EXPECT_TRUE(form.VEZODigitize());
        EXPECT_TRUE(form.PNDigitize()->isVisible());
        EXPECT_NEAR(form.SpinX()->Value(), mapX, 0.001);
        EXPECT_NEAR(form.SpinY()->Value(), mapY, 0.001);
        EXPECT_EQ(form.EDName()->text(), u"New object"_s);
        const TDigitizeData& data = form.DigitizeData();
        EXPECT_EQ(data.DigPRJID, ProjectID);
        EXPECT_EQ(data.FieldValue(u"EPSG"_s), u"25832"_s);
        EXPECT_EQ(data.FieldValue(u"CONTRACTOR"_s), u"12.5 m"_s);
        // The map names no type: the user picks it.
        ASSERT_TRUE(form.PNTypes()->isVisible());
        TBorlexListView* types = form.DescView();
        QTreeWidgetItem* borehole = types->FindItemByDesc(u"BOREHOLE"_s);
        ASSERT_NE(borehole, nullptr);
        types->scrollToItem(borehole);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(borehole).center());
        Driver.Click(form.ButtonOK());
    });
    QTest::mouseClick(window->ViewerCanvas(), Qt::LeftButton, {}, at);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(opened) << "the object creation opened";

    TPJO_Database& physical = *Database->WDODatabase();
    const auto read = [&](const QString& sql) {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql,
                                  u"borlex_test_gis_window"_s);
    };
    const QStringList rows =
        read(u"SELECT XCOORD, YCOORD, EPSG FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
             u" WHERE LONGNAME = 'New object' AND PRJ_ID = 'GIS001'"_s);
    ASSERT_EQ(rows.size(), 1) << rows.join(u", "_s).toStdString();
    const QStringList values = rows.front().split(u'|');
    ASSERT_EQ(values.size(), 3) << rows.front().toStdString();
    EXPECT_NEAR(values[0].toDouble(), mapX, 0.001) << rows.front().toStdString();
    EXPECT_NEAR(values[1].toDouble(), mapY, 0.001) << rows.front().toStdString();
    EXPECT_EQ(values[2].trimmed(), u"25832"_s);
    EXPECT_EQ(read(u"SELECT CONTRACTOR FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                   u" WHERE LONGNAME = 'New object'"_s),
              QStringList{u"12.5 m"_s});
}

// The area a polygon's vertices enclose, by the shoelace formula: its centroid.
QPointF PolygonCentroid(const GisTestSupport::TVertices& vertices)
{
    // Taken about the first vertex: the products of the full coordinates lose the digits.
    const auto [ox, oy] = vertices.front();
    double area = 0;
    double cx = 0;
    double cy = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const double x0 = vertices[i].first - ox;
        const double y0 = vertices[i].second - oy;
        const double x1 = vertices[(i + 1) % vertices.size()].first - ox;
        const double y1 = vertices[(i + 1) % vertices.size()].second - oy;
        const double cross = x0 * y1 - x1 * y0;
        area += cross;
        cx += (x0 + x1) * cross;
        cy += (y0 + y1) * cross;
    }
    return QPointF(ox + cx / (3 * area), oy + cy / (3 * area));
}


// Clicks at the map points, the last one the first half of a double click that ends the polygon;
// the vertices as the viewer gives them for the clicked pixels.
GisTestSupport::TVertices DrawPolygon(TBorlexWindowDriver& driver, TMethVEzoWindow& window,
                                      const GisTestSupport::TVertices& points)
{
    TW_MapCanvas* canvas = window.ViewerCanvas();
    GisTestSupport::TVertices vertices;
    QPoint pixel;
    for (const auto& [mapX, mapY] : points) {
        double px = 0;
        double py = 0;
        window.Viewer().MapToClient(mapX, mapY, px, py);
        pixel = QPoint(qRound(px), qRound(py));
        double x = 0;
        double y = 0;
        window.Viewer().ClientToMap(pixel.x(), pixel.y(), x, y);
        vertices.emplace_back(x, y);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, pixel);
        driver.Settle();
    }
    // The double click's second press ends the polygon; its release adds nothing.
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, pixel);
    driver.Settle();
    return vertices;
}

// "Digitize polygon (Plenk)" on the outline layer that makes objects: the polygon drawn opens the
// object creation at its centroid with the names of the outlines within its extent; OK makes the
// object, and the polygon becomes its outline in the geometry table.
TEST_P(GisMapWindow, APolygonDrawnOnTheOutlineLayerBecomesANewObjectWithItsOutline)
{
    TMethVEzoWindow* window = nullptr;
    QString table;
    ASSERT_NO_FATAL_FAILURE(StartObjectsFromPolygons(window, table));
    if (IsSkipped())
        return;
    TPJO_Database& physical = *Database->WDODatabase();
    auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Outlines"_s));

    // A polygon begun and deleted with Del on the map leaves nothing behind; the drawing goes on
    // with the next click.
    TW_MapCanvas* canvas = window->ViewerCanvas();
    TW_GisLayerVector* outlines = layer->TatukVectorLayer();
    const qsizetype shapes = outlines->ShapeCount();
    for (const QPoint& at : {QPoint(40, 40), QPoint(90, 40)}) {
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
        Driver.Settle();
    }
    ASSERT_EQ(outlines->ShapeCount(), shapes + 1);
    QTest::keyClick(canvas, Qt::Key_Delete);
    Driver.Settle();
    EXPECT_EQ(outlines->ShapeCount(), shapes);
    EXPECT_TRUE(canvas->Overlays().empty());
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);

    // A square over G 1's outline, away from G 2's; the creation window is answered with the type.
    bool opened = false;
    QPointF shown;
    QString contractor;
    Driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        opened = true;
        EXPECT_TRUE(form.VEZODigitize());
        shown = QPointF(form.SpinX()->Value(), form.SpinY()->Value());
        EXPECT_EQ(form.DigitizeData().DigPRJID, ProjectID);
        contractor = form.DigitizeData().FieldValue(u"CONTRACTOR"_s);
        ASSERT_TRUE(form.PNTypes()->isVisible());
        TBorlexListView* types = form.DescView();
        QTreeWidgetItem* borehole = types->FindItemByDesc(u"BOREHOLE"_s);
        ASSERT_NE(borehole, nullptr);
        types->scrollToItem(borehole);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(borehole).center());
        Driver.Click(form.ButtonOK());
    });
    const GisTestSupport::TVertices drawn = DrawPolygon(
        Driver, *window, {{3500080, 5800080}, {3500125, 5800080}, {3500125, 5800126}, {3500080, 5800126}});
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(opened) << "the object creation opened";
    const QPointF centroid = PolygonCentroid(drawn);
    EXPECT_NEAR(shown.x(), centroid.x(), 0.001);
    EXPECT_NEAR(shown.y(), centroid.y(), 0.001);
    EXPECT_EQ(contractor, u"near G 1"_s);

    const auto read = [&](const QString& sql) {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql, u"borlex_test_gis_window"_s);
    };
    const QStringList rows =
        read(u"SELECT LOCID, XCOORD, YCOORD FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s) +
             u" WHERE LONGNAME = 'New object' AND PRJ_ID = '"_s + ProjectID + u"'"_s);
    ASSERT_EQ(rows.size(), 1) << rows.join(u", "_s).toStdString();
    const QStringList values = rows.front().split(u'|');
    ASSERT_EQ(values.size(), 3);
    EXPECT_NEAR(values[1].toDouble(), centroid.x(), 0.001) << rows.front().toStdString();
    EXPECT_NEAR(values[2].toDouble(), centroid.y(), 0.001) << rows.front().toStdString();
    EXPECT_EQ(read(u"SELECT CONTRACTOR FROM "_s + physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s) +
                   u" WHERE LONGNAME = 'New object'"_s),
              QStringList{u"near G 1"_s});
    const QString invID = ProjectID + values[0].trimmed().rightJustified(4, u'0') + u"BOH000"_s;
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, invID), drawn) << invID.toStdString();
    // The outlines of G 1 and G 2 are as they were; the map selects again.
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, ProjectID + u"0001BOH000"_s),
              (GisTestSupport::TVertices{{3500090, 5800090}, {3500110, 5800090}, {3500110, 5800110}, {3500090, 5800110}}));
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
}

// The new object and its outline are one unit of work: when the geometry table refuses the outline
// no part of the object stays, the creation window stays open for another try, and OK once the
// table takes the row again stores both.
TEST_P(GisMapWindow, AnOutlineTheTableRefusesLeavesNoNewObjectAndTheNextOKStoresBoth)
{
    TMethVEzoWindow* window = nullptr;
    QString table;
    ASSERT_NO_FATAL_FAILURE(StartObjectsFromPolygons(window, table));
    if (IsSkipped())
        return;
    TPJO_Database& physical = *Database->WDODatabase();
    // The outline of a new object (G 1 to G 4 are 1 to 4) is refused; its key row is not.
    const QString refused = u"NEW.LOCID > 4 AND NEW.EGISCLSDAT IS NOT NULL"_s;
    RefuseTestRows(physical, GetParam(), table, refused);
    const auto read = [&](const QString& sql) { return ReadRows(sql); };
    const QString registry = physical.WDO_GetPrefixTabName(u"LOC_LOCREG"_s);
    const auto newRows = [&] { return NewObjectRowCounts(table); };
    ASSERT_EQ(newRows(), (QStringList{u"4"_s, u"0"_s, u"0"_s}));

    QStringList lines;
    QStringList afterRefusal;
    bool stayed = false;
    Driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        TBorlexListView* types = form.DescView();
        QTreeWidgetItem* borehole = types->FindItemByDesc(u"BOREHOLE"_s);
        ASSERT_NE(borehole, nullptr);
        types->scrollToItem(borehole);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(borehole).center());
        Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
        Driver.Click(form.ButtonOK());
        afterRefusal = newRows();
        stayed = form.isVisible() && form.ButtonOK()->isEnabled();
        AllowTestRows(physical, GetParam(), table, refused);
        Driver.Click(form.ButtonOK());
    });
    const GisTestSupport::TVertices drawn = DrawPolygon(
        Driver, *window, {{3500080, 5800080}, {3500125, 5800080}, {3500125, 5800126}, {3500080, 5800126}});
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(afterRefusal, (QStringList{u"4"_s, u"0"_s, u"0"_s}));
    EXPECT_TRUE(stayed) << "the creation window is offered again";
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(u"The object could not be created."_s)) << lines.join(u" | "_s).toStdString();
    EXPECT_TRUE(lines.join(u' ').contains(u"refuse"_s, Qt::CaseInsensitive))
        << lines.join(u" | "_s).toStdString();

    // The second OK: the object of the next number with its outline.
    EXPECT_EQ(newRows(), (QStringList{u"5"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(read(u"SELECT LOCID FROM "_s + registry + u" WHERE LONGNAME = 'New object'"_s),
              QStringList{u"5"_s});
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, ProjectID + u"0005BOH000"_s), drawn);
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
}

// The commit of the new object fails after its outline was stored: nothing of the object stays,
// the drawn shape keeps the id it had, and the next OK stores the object with its outline. The
// commit refusal is SQLite's commit hook (the servers offer no refusal at commit for every table).
TEST_P(GisMapWindow, ACommitThatFailsAfterTheOutlineKeepsTheShapeAndTheNextOKStoresBoth)
{
    if (GetParam() != TTestBackend::SQLite)
        GTEST_SKIP() << "the commit is refused through SQLite's commit hook";
    TMethVEzoWindow* window = nullptr;
    QString table;
    ASSERT_NO_FATAL_FAILURE(StartObjectsFromPolygons(window, table));
    if (IsSkipped())
        return;
    TPJO_Database& physical = *Database->WDODatabase();
    TSQLiteCommitCounter commits(Driver.Folder() + u"site.db"_s);
    ASSERT_TRUE(commits.Attached());
    const auto newRows = [&] { return NewObjectRowCounts(table); };
    ASSERT_EQ(newRows(), (QStringList{u"4"_s, u"0"_s, u"0"_s}));
    TW_GisLayerVector* shapes =
        dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Outlines"_s))->TatukVectorLayer();
    const qsizetype idField = shapes->FindField(
        dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Outlines"_s))->ObjIDFldName());
    ASSERT_GE(idField, 0);
    const QString newID = ProjectID + u"0005BOH000"_s;
    // The ids the layer's shapes hold, and how many are editable.
    const auto shapeIDs = [&] {
        QStringList ids;
        int editable = 0;
        for (qsizetype i = 0; i < shapes->ShapeCount(); ++i) {
            ids.append(shapes->Shape(i)->Attribute(idField).toString());
            editable += shapes->Shape(i)->Editable ? 1 : 0;
        }
        ids.sort();
        return std::pair{ids, editable};
    };
    const qsizetype shapesBefore = shapes->ShapeCount();

    QStringList lines;
    QStringList afterRefusal;
    std::pair<QStringList, int> shapesBeforeOK;
    std::pair<QStringList, int> shapesAfterRefusal;
    bool stayed = false;
    Driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
        TBorlexListView* types = form.DescView();
        QTreeWidgetItem* borehole = types->FindItemByDesc(u"BOREHOLE"_s);
        ASSERT_NE(borehole, nullptr);
        types->scrollToItem(borehole);
        QTest::mouseClick(types->viewport(), Qt::LeftButton, {}, types->visualItemRect(borehole).center());
        Driver.OnErrorDialog([&](const QStringList& shown) { lines = shown; });
        shapesBeforeOK = shapeIDs();
        commits.RefuseNextCommits(1);
        Driver.Click(form.ButtonOK());
        EXPECT_EQ(commits.RefusalsLeft(), 0) << "the creation's commit was the one refused";
        afterRefusal = newRows();
        shapesAfterRefusal = shapeIDs();
        stayed = form.isVisible() && form.ButtonOK()->isEnabled();
        Driver.Click(form.ButtonOK());
    });
    const GisTestSupport::TVertices drawn = DrawPolygon(
        Driver, *window, {{3500080, 5800080}, {3500125, 5800080}, {3500125, 5800126}, {3500080, 5800126}});
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(afterRefusal, (QStringList{u"4"_s, u"0"_s, u"0"_s}));
    EXPECT_TRUE(stayed) << "the creation window is offered again";
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(u"The object could not be created."_s)) << lines.join(u" | "_s).toStdString();
    // The drawn shape holds again what it held before OK: no id of an object that is gone.
    EXPECT_EQ(shapesBeforeOK.first.size(), shapesBefore + 1);
    EXPECT_FALSE(shapesBeforeOK.first.contains(newID));
    EXPECT_EQ(shapesAfterRefusal, shapesBeforeOK) << shapesAfterRefusal.first.join(u',').toStdString();

    // The second OK: the object with its outline, and the shape carries the object's id.
    EXPECT_EQ(newRows(), (QStringList{u"5"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, newID), drawn);
    EXPECT_TRUE(shapeIDs().first.contains(newID)) << shapeIDs().first.join(u',').toStdString();
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
}

// "Digitize existing objects" on a measuring point without position (1142): the polygon drawn is
// stored as the outline of the point's object in its geometry table; the tree keeps its node
// meanwhile. An object without its row there (older than its type's geometry table) gets the row
// its creation writes, without the object being read.
TEST_P(GisMapWindow, APolygonDrawnForAMeasuringPointBecomesItsOutline)
{
    QString whyNot;
    if (!Open(whyNot, GisTestSupport::AddBoreholeGeometryTable))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    TPJO_Database& physical = *Database->WDODatabase();
    {
        TObjectDatabaseAccess access(physical);
        GisTestSupport::StoreSquares(access, physical, ProjectID, {{1, {3500100, 5800100}}});
        BoreholeLogStore::TFixtureBorehole borehole;
        borehole.Name = u"G7"_s;
        borehole.Title = u"G 7"_s;
        borehole.East = u"0"_s;
        borehole.North = u"0"_s;
        borehole.FinalDepth = u"5.00"_s;
        borehole.HeadValues = {{u"EPSG"_s, u"31467"_s}};
        ASSERT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, 7, borehole, ProjectID));
    }
    ASSERT_FALSE(HasFatalFailure());
    const QString pointID = ProjectID + u"0007BOH000"_s;
    MapDocumentID = StoreOutlineMap(u"Outline map"_s);
    TMethVEzoWindow* window = OpenMapFromTree(u"Outline map"_s);
    ASSERT_NE(window, nullptr);
    auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(window->Map()->GetBorlexLayer(u"Outlines"_s));
    ASSERT_NE(layer, nullptr);
    const QString table = layer->GetBlobTableName();
    ASSERT_TRUE(GisTestSupport::StoredVertices(physical, table, pointID).empty());
    const auto keyRow = [&](int32_t number) {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                  u"SELECT PRJ_ID, LOCID, INVID FROM "_s + table + u" WHERE LOCID = "_s +
                                      QString::number(number),
                                  u"borlex_test_gis_window"_s);
    };
    // G 7 has no row in the geometry table; G 1's is the one the object's save wrote.
    ASSERT_TRUE(keyRow(7).isEmpty());
    ASSERT_EQ(keyRow(1), QStringList{u"GIS001|1|"_s + ProjectID + u"0001BOH000"_s});
    QAction* entry = nullptr;
    for (QAction* action : window->DigitizeMenu()->actions())
        if (action->data().toInt() == TEGIS_Commands::CmdDigitizeExistingMeasuringPoint)
            entry = action;
    ASSERT_NE(entry, nullptr);
    const QStringList project = ProjectPath();
    const QStringList g1 = ObjectNodePath(Driver, project, u"G 1"_s);
    ASSERT_FALSE(g1.isEmpty());
    const QStringList node = MeasuringPointNodePath(Driver, project, pointID, u"G 7"_s);
    ASSERT_FALSE(node.isEmpty());
    Driver.SelectNode(node);
    window->DigitizeMenu()->popup(QPoint(0, 0));
    Driver.Settle();
    EXPECT_TRUE(entry->isVisible());
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->text(), u"Digitize existing objects"_s);
    EXPECT_FALSE(entry->icon().isNull());
    window->DigitizeMenu()->hide();
    entry->trigger();
    Driver.Settle();
    ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methDigitize);
    ASSERT_EQ(window->Map()->DigiMode, TWClass_VEZO_Map::digiMode_SubSeqDigiPoly);
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdDigitize)->isChecked());

    // While the outline waits the tree keeps the measuring point.
    QTreeWidgetItem* g1Node = Driver.Node(g1);
    ASSERT_NE(g1Node, nullptr);
    QTreeWidget* tree = g1Node->treeWidget();
    tree->scrollToItem(g1Node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(g1Node).center());
    Driver.Settle();
    EXPECT_EQ(Driver.SelectedPath(), node);
    EXPECT_EQ(window->AlertHint(), u"Please close the digitizing process first!"_s);

    GisTestSupport::TVertices drawn;
    const QStringList traced = GisTestSupport::TracedEntries([&] {
        drawn = DrawPolygon(Driver, *window, {{3500130, 5800070}, {3500170, 5800070}, {3500150, 5800095}});
    });
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, pointID), drawn);
    EXPECT_EQ(keyRow(7), QStringList{u"GIS001|7|"_s + pointID});
    // The registry tells the object's type: up to the outline's last write the object's own
    // tables are not read (the menus read its head afterwards).
    const QString head = physical.WDO_GetPrefixTabName(u"LOC_BHHEAD"_s);
    qsizetype lastWrite = -1;
    for (qsizetype i = 0; i < traced.size(); ++i)
        if (traced[i].contains(u"BHGEOM"_s, Qt::CaseInsensitive))
            lastWrite = i;
    ASSERT_GE(lastWrite, 0);
    EXPECT_TRUE(traced[lastWrite].startsWith(u"UPDATE "_s, Qt::CaseInsensitive))
        << traced[lastWrite].toStdString();
    for (qsizetype i = 0; i < lastWrite; ++i)
        EXPECT_FALSE(traced[i].contains(head, Qt::CaseInsensitive)) << traced[i].toStdString();
    EXPECT_EQ(GisTestSupport::StoredVertices(physical, table, ProjectID + u"0001BOH000"_s),
              (GisTestSupport::TVertices{{3500090, 5800090}, {3500110, 5800090}, {3500110, 5800110}, {3500090, 5800110}}));
    // Done: the map selects again and the tree moves on.
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdDigitize)->isChecked());
    Driver.SelectNode(g1);
    EXPECT_EQ(Driver.SelectedPath(), g1);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(GisMapWindow);

// The views of the history: the cursor on the view shown, at most ten views.
TEST(GisMapWindowViews, TheHistoryKeepsTenViewsAndANewViewDropsTheOnesAfterTheCursor)
{
    const auto view = [](int i) { return TGisExtent::Of(i, i, i + 10.0, i + 10.0); };
    TBorlexVEZOExtentHistory history;
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_TRUE(history.Current().Empty);
    // An empty extent and the view shown again are no new views.
    history.Record(TGisExtent());
    history.Record(view(1));
    history.Record(view(1));
    EXPECT_EQ(history.Count(), 1);
    for (int i = 2; i <= 11; ++i)
        history.Record(view(i));
    // The eleventh view dropped the first.
    EXPECT_EQ(history.Count(), 10);
    EXPECT_EQ(history.Cursor(), 10);
    EXPECT_EQ(history.At(0).XMin, 2);
    EXPECT_EQ(history.Current().XMin, 11);
    EXPECT_FALSE(history.GoForward());
    // Three back, one forward.
    struct TStep
    {
        bool Back;
        bool Moved;
        int Cursor;
        double Shown;
    };
    const TStep steps[] = {{true, true, 9, 10}, {true, true, 8, 9}, {true, true, 7, 8}, {false, true, 8, 9}};
    for (const TStep& step : steps) {
        EXPECT_EQ(step.Back ? history.GoBack() : history.GoForward(), step.Moved);
        EXPECT_EQ(history.Cursor(), step.Cursor);
        EXPECT_EQ(history.Current().XMin, step.Shown);
        EXPECT_TRUE(history.CanGoBack());
        EXPECT_TRUE(history.CanGoForward());
    }
    // A new view after going back drops the views after the cursor.
    history.Record(view(50));
    EXPECT_EQ(history.Count(), 9);
    EXPECT_EQ(history.Cursor(), 9);
    EXPECT_EQ(history.At(7).XMin, 9);
    EXPECT_EQ(history.Current().XMin, 50);
    EXPECT_FALSE(history.CanGoForward());
    // Back to the first; no further.
    while (history.GoBack()) {
    }
    EXPECT_EQ(history.Cursor(), 1);
    EXPECT_EQ(history.Current().XMin, 2);
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(history.GoBack());
}

// The scale bar's length: the first digit of what 220 pixels measure, the others zero.
TEST(GisMapWindowScaleBar, TheBarTakesARoundLengthOfTheUnits)
{
    struct TCase
    {
        double UnitsPerPixel;
        const char16_t* Unit;
        double Length;
        int Pixels;
        const char16_t* Label;
    };
    const TCase cases[] = {
        {0.5, u"m", 100, 200, u"100 m"},
        {1.3229, u"m", 200, 151, u"200 m"},
        {10, u"m", 2000, 200, u"2 km"},
        {0.002, u"m", 0.4, 200, u"0.4 m"},
        {0.0001, u"\u00b0", 0.02, 200, u"0.02 \u00b0"},
        {3, u"ft", 600, 200, u"600 ft"},
        {0, u"m", 0, 0, u""},
        {-1, u"m", 0, 0, u""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.UnitsPerPixel);
        const TBorlexVEZOScaleBar::TLayout layout =
            TBorlexVEZOScaleBar::Compute(c.UnitsPerPixel, QString::fromUtf16(c.Unit));
        EXPECT_NEAR(layout.Length, c.Length, 1e-9);
        EXPECT_EQ(layout.Pixels, c.Pixels);
        EXPECT_EQ(layout.Label, QString::fromUtf16(c.Label));
    }
}

// The enabling rules of the command table.
TEST(GisMapWindowCommands, TheRulesFollowTheMapsState)
{
    TEGIS_ControlState none;
    // Without a map only the preferences (the user's), the full extent, the print (which then
    // prints nothing), the tool menu, the agency menu and the web layers (which make a map) are
    // offered: each of the others works on a map.
    const std::set<int32_t> withoutMap{TEGIS_Commands::CmdPreferences, TEGIS_Commands::CmdFullExtent,
                                       TEGIS_Commands::CmdPrint,       TEGIS_Commands::CmdToolWindows,
                                       TEGIS_Commands::CmdAddWMSLayer, TEGIS_Commands::CmdAddTMSLayer,
                                       TEGIS_Commands::CmdAgency};
    for (const TEGIS_Command& command : TEGIS_Commands::Table())
        EXPECT_EQ(TEGIS_Commands::Enabled(command.Number, none), withoutMap.count(command.Number) == 1)
            << command.Number;
    TEGIS_ControlState loaded{false, true, true, false, false, false};
    // The views need one before or after the view shown.
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdPreviousView, loaded));
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdNextView, loaded));
    loaded.CanGoBack = true;
    EXPECT_TRUE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdPreviousView, loaded));
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdNextView, loaded));
    loaded.CanGoBack = false;
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdSaveMap, loaded));
    EXPECT_TRUE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdMapSettings, loaded));
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdPan, loaded));
    loaded.Changed = true;
    loaded.CanPan = true;
    EXPECT_TRUE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdSaveMap, loaded));
    EXPECT_TRUE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdPan, loaded));
    // A read-only document is never saved, nor its settings changed.
    loaded.ReadOnly = true;
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdSaveMap, loaded));
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdMapSettings, loaded));
    // While a load runs nothing.
    loaded.Loading = true;
    for (const TEGIS_Command& command : TEGIS_Commands::Table())
        EXPECT_FALSE(TEGIS_Commands::Enabled(command.Number, loaded)) << command.Number;
    EXPECT_FALSE(TEGIS_Commands::Enabled(4711, TEGIS_ControlState{}));
    // The agency button and its menu's tools show only with the customer's network; the tools
    // still to come are never offered, the layer comparison wherever the map shows a layer.
    for (const bool plenk : {false, true}) {
        TEGIS_ControlState agency{false, true, true, false, false, false};
        agency.NetworkPlenk = plenk;
        for (const TEGIS_Command& command : TEGIS_Commands::Table()) {
            if (command.InAgencyMenu || command.Number == TEGIS_Commands::CmdAgency)
                EXPECT_EQ(TEGIS_Commands::Visible(command.Number, agency), plenk) << command.Number;
            if (command.InAgencyMenu && command.Rule == TEGIS_Command::NotBuilt)
                EXPECT_FALSE(TEGIS_Commands::Enabled(command.Number, agency)) << command.Number;
        }
    }
    // The address search works on the loaded map.
    EXPECT_TRUE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdAgencySearchAddress,
                                        TEGIS_ControlState{false, true, true, false, false, false}));
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdAgencySearchAddress, TEGIS_ControlState{}));
    // The cross-section preview needs a cross-section layer.
    TEGIS_ControlState sections{false, true, true, false, false, false};
    EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdCrossSectionPreview, sections));
    sections.HasCrossSection = true;
    EXPECT_TRUE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdCrossSectionPreview, sections));
    // The map tools need a map that shows a layer.
    for (const int32_t number : {TEGIS_Commands::CmdInformation, TEGIS_Commands::CmdMeasureDistance,
                                 TEGIS_Commands::CmdAttributeTable, TEGIS_Commands::CmdGoTo,
                                 TEGIS_Commands::CmdElevation, TEGIS_Commands::CmdSearchAddress}) {
        EXPECT_TRUE(TEGIS_Commands::Enabled(number, sections)) << number;
        sections.NotEmpty = false;
        EXPECT_FALSE(TEGIS_Commands::Enabled(number, sections)) << number;
        sections.NotEmpty = true;
    }
}

// The property dialogs of the map settings, of a layer and of the preferences report their frames'
// changes by code while they are open; the window acts on each code as it stands for, and any
// other code only brings the commands up to date.
TEST_P(GisMapWindow, ThePropertyDialogsChangeCodesActAsTheyStandForAndAnyOtherOnlyRefreshes)
{
    BORLEX_OPEN_MAP_DATABASE();
    // A map of two shapefile documents, neither marked for the overview.
    auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    stored->MapSettings()->SetEPSGCode(25832);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"areas.shp"_s), u"SHP"_s), u"SHP"_s, u"Areas"_s);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"hexagon.shp"_s), u"SHP"_s), u"SHP"_s, u"Hexagon"_s);
    MapDocumentID = StoreBytes(u"Settings map"_s, stored->SaveToBytes());
    TMethVEzoWindow* window = OpenMapFromTree(u"Settings map"_s);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    ASSERT_EQ(window->MiniMap()->Viewer().LayerCount(), 0);
    TW_MapCanvas* canvas = window->ViewerCanvas();
    // What the window did after a report: the drawings of the map (the canvas draws the map anew
    // only when it was told to), the overview, the viewer's system, the commands.
    struct TSeen
    {
        int Drawings = 0;
        qsizetype Overview = 0;
        int32_t EPSG = 0;
        bool SaveOffered = false;
    };
    const auto seen = [&] {
        canvas->repaint();
        return TSeen{canvas->RenderCount(), window->MiniMap()->Viewer().LayerCount(),
                     window->Viewer().CRS().EPSG(), window->Button(TEGIS_Commands::CmdSaveMap)->isEnabled()};
    };
    // A frame of the open dialog reports its code, as its property change does; the window's answer
    // is looked at while the dialog is still open (its closing refreshes in any case).
    const auto report = [&](TDlg_TWProp& dialog, uint16_t code) {
        const TSeen before = seen();
        dialog.ClassEditPanel()->FrameHandler().Notify(fnt_PropertyChange, code, dialog.WorkParams);
        Driver.Settle();
        return std::make_pair(before, seen());
    };

    // "Map properties": the areas switched off behind the commands' back leave "Save map" stale
    // until a refresh; another code gives only that, 307 and 311 draw the map anew, 310 takes the
    // system of the settings.
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Map properties"_s);
        window->Viewer().FindLayer(u"Areas"_s)->Active = false;
        for (const uint16_t other : {uint16_t(306), uint16_t(313), uint16_t(0)}) {
            SCOPED_TRACE(other);
            const auto [before, after] = report(dialog, other);
            EXPECT_EQ(after.Drawings, before.Drawings);
            EXPECT_EQ(after.Overview, 0);
            EXPECT_EQ(after.EPSG, 25832);
            EXPECT_TRUE(after.SaveOffered);
        }
        for (const uint16_t repaint : {uint16_t(307), uint16_t(311)}) {
            SCOPED_TRACE(repaint);
            const auto [before, after] = report(dialog, repaint);
            EXPECT_EQ(after.Drawings, before.Drawings + 1);
            EXPECT_EQ(after.EPSG, 25832);
            EXPECT_EQ(after.Overview, 0);
        }
        auto* settings = dynamic_cast<TWClass_VEZO_MapSettings*>(dialog.WorkParams);
        ASSERT_NE(settings, nullptr);
        settings->SetEPSGCode(31467);
        const auto [before, after] = report(dialog, 310);
        EXPECT_EQ(after.EPSG, 31467);
        EXPECT_EQ(after.Drawings, before.Drawings + 1);
        // As projinfo names EPSG:31467.
        EXPECT_EQ(window->StatusCoordinateSystem()->text(),
                  u"Coordinate system: DHDN / 3-degree Gauss-Kruger zone 3"_s);
        settings->SetEPSGCode(25832);
        EXPECT_EQ(report(dialog, 310).second.EPSG, 25832);
        Driver.Dismiss(dialog);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdMapSettings));
    Driver.ExpectAllWindowsSeen();
    window->Viewer().FindLayer(u"Areas"_s)->Active = true;

    // The layer's "Properties": 309 builds the overview of the layers marked for it, 312 gives the
    // kernel layer the stored parameter text.
    QMenu* menu = OpenLegendMenu(*window, window->Legend()->model()->index(0, 0), Driver);
    ASSERT_NE(menu, nullptr);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerElementar*>(dialog.WorkParams);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->DisplayName(), u"Hexagon"_s);
        layer->LayerBasic()->SetUseForMiniMap(true);
        const auto [before, after] = report(dialog, 309);
        ASSERT_EQ(after.Overview, 1);
        EXPECT_EQ(window->MiniMap()->Viewer().Layer(0)->Name(), u"Hexagon"_s);
        TW_GisLayer* kernel = window->Viewer().FindLayer(u"Hexagon"_s);
        ASSERT_NE(kernel, nullptr);
        layer->LayerBasic()->SetLayerConfigString(u"[TatukGIS Layer]\r\nArea.Color=BLUE\r\n"_s);
        EXPECT_NE(kernel->Params().Value(u"Area.Color"_s), u"BLUE"_s);
        const auto [beforeParams, afterParams] = report(dialog, 312);
        EXPECT_EQ(kernel->Params().Value(u"Area.Color"_s), u"BLUE"_s);
        EXPECT_EQ(afterParams.Drawings, beforeParams.Drawings + 1);
        Driver.Dismiss(dialog);
    });
    ChooseLegendEntry(*menu, 1087, Driver);
    Driver.ExpectAllWindowsSeen();

    // "Preferences", offered beside the map's commands: 308 applies them to the viewer (outline
    // only, no scale bar); closed, they are the user's.
    QToolButton* preferences = window->Button(TEGIS_Commands::CmdPreferences);
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->toolTip(), u"Preferences"_s);
    EXPECT_TRUE(preferences->isEnabled());
    EXPECT_TRUE(window->ScaleBar()->isVisible());
    EXPECT_FALSE(window->Viewer().SelectionOutlineOnly);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Preferences:"_s);
        auto* behaviour = dynamic_cast<TWClass_VEZO_Behavior*>(dialog.WorkParams);
        ASSERT_NE(behaviour, nullptr);
        behaviour->SetShowScalebar(false);
        behaviour->VEZO_BehaviorSelection()->SetShowOnlySelectionOutline(true);
        const auto [before, after] = report(dialog, 308);
        EXPECT_FALSE(window->ScaleBar()->isVisible());
        EXPECT_TRUE(window->Viewer().SelectionOutlineOnly);
        EXPECT_EQ(after.Drawings, before.Drawings + 1);
        Driver.Dismiss(dialog);
    });
    Driver.Click(preferences);
    Driver.ExpectAllWindowsSeen();
    auto user = TW_Borlex::CreateRoot<TWClass_VEZO_Behavior>();
    user->LoadFromUserRegistry();
    EXPECT_FALSE(user->ShowScalebar());
    EXPECT_TRUE(user->VEZO_BehaviorSelection()->ShowOnlySelectionOutline());
}

// The map's settings from "Map properties": the portal functions need the web's coordinate system
// and say so at once; the system comes from its dialog and the window takes it; the start view is
// the full map or a centre and scale typed or taken from the map.
TEST_P(GisMapWindow, TheMapSettingsPagesStoreWhatTheUserChose)
{
    BORLEX_OPEN_MAP_DATABASE();
    MapDocumentID = StoreMap(u"Plain map"_s, false, 0);
    TMethVEzoWindow* window = OpenMapFromTree(u"Plain map"_s);
    ASSERT_NE(window, nullptr);
    TWClass_VEZO_MapSettings* settings = window->Map()->MapSettings();
    ASSERT_EQ(settings->EPSGCode(), 0u);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_MapSettings>(dialog);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->BtnEditEPSG()->text(), u"0"_s);
        EXPECT_EQ(ButtonsThatSayNothing(*page), QStringList());
        // The portal functions with no system: the validity message comes at the click.
        QString message;
        Driver.OnMessageBox([&](const QString& text) { message = text; });
        Driver.Click(page->CbxUseMapInPortalServer());
        EXPECT_TRUE(message.simplified().contains(LocalizedString(10147).simplified())) << message.toStdString();
        EXPECT_TRUE(settings->UseMapInPortalServer());
        Driver.Click(page->CbxUseMapInPortalServer());
        EXPECT_FALSE(settings->UseMapInPortalServer());
        // A click on the label toggles its box.
        const bool autoShow = settings->AutoShowPortalDisplay();
        QTest::mouseClick(page->LB1(), Qt::LeftButton);
        EXPECT_EQ(settings->AutoShowPortalDisplay(), !autoShow);
        EXPECT_EQ(page->CBAutoShowPortal()->isChecked(), !autoShow);
        // The system from its dialog: stored, shown, and the window takes it (310).
        Driver.OnWindow<TDlgSelectEPSGCode>([&](TDlgSelectEPSGCode& choice) {
            if (!choice.EasyModeButton()->isChecked())
                Driver.Click(choice.EasyModeButton());
            Driver.Type(choice.SearchEdit(), u"EPSG:25832)"_s);
            QListWidget* list = choice.SystemList();
            QListWidgetItem* utm = nullptr;
            for (int i = 0; i < list->count() && !utm; ++i)
                if (QListWidgetItem* item = list->item(i);
                    !item->isHidden() && item->data(Qt::UserRole).toInt() == 25832)
                    utm = item;
            ASSERT_NE(utm, nullptr);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(utm).center());
            Driver.Click(choice.ButtonOK());
        });
        page->BtnEditEPSG()->Button()->trigger();
        Driver.Settle();
        EXPECT_EQ(settings->EPSGCode(), 25832u);
        EXPECT_EQ(page->BtnEditEPSG()->text(), u"25832"_s);
        // As projinfo names EPSG:25832.
        EXPECT_EQ(window->StatusCoordinateSystem()->text(), u"Coordinate system: ETRS89 / UTM zone 32N"_s);
        EXPECT_EQ(window->Viewer().CRS().EPSG(), 25832);
        // Decimals typed and left by Tab.
        Driver.Type(page->SpinEditDecimals(), u"3"_s);
        QTest::keyClick(page->SpinEditDecimals()->Editor(), Qt::Key_Tab);
        EXPECT_EQ(settings->CoordDisplayDecimals(), 3);

        // The start view: custom enables its group, "Take from map" copies the viewer's centre and
        // scale, a typed centre is stored, the full map disables the group again.
        TWClass_VEZO_MapStartView* view = settings->MapStartView();
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, view));
        auto* start = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_MapStartView>(dialog);
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(start->CBFullScreen()->isChecked());
        EXPECT_FALSE(start->Group1()->isEnabled());
        EXPECT_EQ(start->SpinX()->FloatDecimals(), 3);
        Driver.Click(start->CBUserDefined());
        EXPECT_EQ(view->StartViewType(), svt_Userdefined);
        EXPECT_TRUE(start->Group1()->isEnabled());
        Driver.Click(start->BtnTakeFromMap());
        const TGisExtent visible = window->Viewer().VisibleExtent();
        EXPECT_DOUBLE_EQ(view->CenterX(), visible.XMin + (visible.XMax - visible.XMin) / 2);
        EXPECT_DOUBLE_EQ(view->CenterY(), visible.YMin + (visible.YMax - visible.YMin) / 2);
        EXPECT_EQ(view->ScaleValue(), window->Map()->CurrentScale());
        EXPECT_GT(view->ScaleValue(), 0);
        Driver.Type(start->SpinX(), u"500100,25"_s);
        QTest::keyClick(start->SpinX()->Editor(), Qt::Key_Tab);
        EXPECT_DOUBLE_EQ(view->CenterX(), 500100.25);
        Driver.Type(start->SpinScale(), u"2500"_s);
        QTest::keyClick(start->SpinScale()->Editor(), Qt::Key_Tab);
        EXPECT_EQ(view->ScaleValue(), 2500);
        Driver.Click(start->CBFullScreen());
        EXPECT_EQ(view->StartViewType(), svt_FullExtent);
        EXPECT_FALSE(start->Group1()->isEnabled());
        EXPECT_DOUBLE_EQ(view->CenterX(), 500100.25) << "the centre is kept";
        Driver.Dismiss(dialog);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdMapSettings));
    Driver.ExpectAllWindowsSeen();
}

// The map's settings list how long each layer took in the last load, in map order, with its kind,
// and the whole load as hours to milliseconds.
TEST_P(GisMapWindow, TheMapSettingsListTheLoadTimeOfEveryLayer)
{
    BORLEX_OPEN_MAP_DATABASE();
    auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    stored->MapSettings()->SetEPSGCode(25832);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"grid.tif"_s), u"TIF"_s), u"TIF"_s, u"Grid"_s);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"hexagon.shp"_s), u"SHP"_s), u"SHP"_s, u"Hexagon"_s);
    MapDocumentID = StoreBytes(u"Timed map"_s, stored->SaveToBytes());
    TMethVEzoWindow* window = OpenMapFromTree(u"Timed map"_s);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_MapSettings>(dialog);
        ASSERT_NE(page, nullptr);
        TBorlexCxTreeList* list = page->LoadStatusList();
        ASSERT_EQ(list->columnCount(), 3);
        EXPECT_EQ(list->headerItem()->text(0), u"Layer"_s);
        EXPECT_EQ(list->headerItem()->text(1), u"Type"_s);
        EXPECT_EQ(list->headerItem()->text(2), u"Loding time [ms]"_s);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(0), u"Grid"_s);
        EXPECT_EQ(list->topLevelItem(0)->text(1), u"(TIFF)"_s);
        EXPECT_EQ(list->topLevelItem(1)->text(0), u"Hexagon"_s);
        EXPECT_EQ(list->topLevelItem(1)->text(1), u"(SHP)"_s);
        for (int row = 0; row < 2; ++row) {
            bool number = false;
            EXPECT_GE(list->topLevelItem(row)->text(2).toLongLong(&number), 0);
            EXPECT_TRUE(number) << list->topLevelItem(row)->text(2).toStdString();
        }
        EXPECT_TRUE(QRegularExpression(u"^Total loading time: \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$"_s)
                        .match(page->LBTotalTime()->text())
                        .hasMatch())
            << page->LBTotalTime()->text().toStdString();
        Driver.Dismiss(dialog);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdMapSettings));
    Driver.ExpectAllWindowsSeen();
}

// A layer's "Properties": a shapefile layer offers the overview map, which the window builds at
// once, and its typed parameter text reaches the kernel layer; a raster layer has no selectable
// objects and no place in the overview.
TEST_P(GisMapWindow, TheLayerPageFollowsTheLayersKind)
{
    BORLEX_OPEN_MAP_DATABASE();
    auto stored = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    stored->MapSettings()->SetEPSGCode(25832);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"grid.tif"_s), u"TIF"_s), u"TIF"_s, u"Grid"_s);
    stored->AddLayerFromDocument(LinkFile(Fixture(u"hexagon.shp"_s), u"SHP"_s), u"SHP"_s, u"Hexagon"_s);
    MapDocumentID = StoreBytes(u"Layer map"_s, stored->SaveToBytes());
    TMethVEzoWindow* window = OpenMapFromTree(u"Layer map"_s);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Viewer().LayerCount(), 2);
    const auto rowOf = [&](const QString& name) {
        QAbstractItemModel* model = window->Legend()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == name)
                return model->index(row, 0);
        return QModelIndex();
    };
    struct TCase
    {
        QString Layer;
        bool Vector;
    };
    for (const TCase& test : {TCase{u"Grid"_s, false}, TCase{u"Hexagon"_s, true}}) {
        SCOPED_TRACE(test.Layer.toStdString());
        const QModelIndex row = rowOf(test.Layer);
        ASSERT_TRUE(row.isValid());
        QMenu* menu = OpenLegendMenu(*window, row, Driver);
        ASSERT_NE(menu, nullptr);
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* layer = dynamic_cast<TWClass_VEZO_LayerElementar*>(dialog.WorkParams);
            ASSERT_NE(layer, nullptr);
            auto* page = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_LayerBasic>(dialog);
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->CBSelectable()->isEnabled(), test.Vector);
            EXPECT_EQ(page->CBSelectable()->isChecked(), test.Vector && layer->LayerBasic()->ObjectsSelectable());
            EXPECT_EQ(page->CBUseForMiniMap()->isEnabled(), test.Vector);
            EXPECT_FALSE(page->CBUseForDigit()->isEnabled()) << "only object queries take digitised objects";
            if (test.Vector) {
                Driver.Click(page->CBUseForMiniMap());
                Driver.Settle();
                EXPECT_TRUE(layer->LayerBasic()->UseForMiniMap());
                ASSERT_EQ(window->MiniMap()->Viewer().LayerCount(), 1);
                EXPECT_EQ(window->MiniMap()->Viewer().Layer(0)->Name(), u"Hexagon"_s);
                Driver.Click(page->CBSelectable());
                EXPECT_EQ(layer->LayerBasic()->ObjectsSelectable(), page->CBSelectable()->isChecked());
                // The parameter text typed line by line reaches the kernel layer (312).
                page->MemoConfigString()->clear();
                QTest::keyClicks(page->MemoConfigString(), u"[TatukGIS Layer]"_s);
                QTest::keyClick(page->MemoConfigString(), Qt::Key_Return);
                QTest::keyClicks(page->MemoConfigString(), u"Area.Color=BLUE"_s);
                Driver.Settle();
                EXPECT_EQ(layer->LayerBasic()->StoredLayerConfigString(), u"[TatukGIS Layer]\r\nArea.Color=BLUE"_s);
                TW_GisLayer* kernel = window->Viewer().FindLayer(u"Hexagon"_s);
                ASSERT_NE(kernel, nullptr);
                EXPECT_EQ(kernel->Params().Value(u"Area.Color"_s), u"BLUE"_s);
            }
            Driver.Dismiss(dialog);
        });
        ChooseLegendEntry(*menu, 1087, Driver);
        Driver.ExpectAllWindowsSeen();
    }
}

// "Preferences" from the tool bar: the scale bar and the selection's outline apply to the open map
// at once (308); the zoom level of a quick-search hit is offered only with "Zoom to object".
TEST_P(GisMapWindow, ThePreferencesPagesApplyToTheOpenMap)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* behaviour = dynamic_cast<TWClass_VEZO_Behavior*>(dialog.WorkParams);
        ASSERT_NE(behaviour, nullptr);
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_Behavior>(dialog);
        ASSERT_NE(page, nullptr);
        const bool shown = behaviour->ShowScalebar();
        EXPECT_EQ(page->CBScalebar()->isChecked(), shown);
        Driver.Click(page->CBScalebar());
        Driver.Settle();
        EXPECT_EQ(behaviour->ShowScalebar(), !shown);
        EXPECT_EQ(window->ScaleBar()->isVisible(), !shown);
        Driver.Click(page->CBScalebar());
        Driver.Settle();
        EXPECT_EQ(window->ScaleBar()->isVisible(), shown);

        TWClass_VEZO_BehaviorSelection* selection = behaviour->VEZO_BehaviorSelection();
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, selection));
        auto* selectionPage = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_BehaviorSelection>(dialog);
        ASSERT_NE(selectionPage, nullptr);
        const bool outline = selection->ShowOnlySelectionOutline();
        Driver.Click(selectionPage->CBOutlineOnly());
        Driver.Settle();
        EXPECT_EQ(window->Viewer().SelectionOutlineOnly, !outline);
        Driver.Click(selectionPage->CBOutlineOnly());
        Driver.Settle();
        EXPECT_EQ(window->Viewer().SelectionOutlineOnly, outline);

        TWClass_VEZO_BehaviorQuickSearch* search = behaviour->VEZO_BehaviorQuickSearch();
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, search));
        auto* searchPage = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_BehaviorQuickSearch>(dialog);
        ASSERT_NE(searchPage, nullptr);
        const bool zoom = search->UseZoom();
        EXPECT_EQ(searchPage->SpinZoomPercent()->isEnabled(), zoom);
        Driver.Click(searchPage->CBZoom());
        EXPECT_EQ(searchPage->SpinZoomPercent()->isEnabled(), !zoom);
        Driver.Click(searchPage->CBZoom());
        EXPECT_EQ(search->UseZoom(), zoom);
        Driver.Dismiss(dialog);
    });
    Driver.Click(window->Button(TEGIS_Commands::CmdPreferences));
    Driver.ExpectAllWindowsSeen();
}

// The presentation of a query layer on the open map: "Build" opens the layer's presentation dialog,
// and the page shows (and stores) the text the layer has after it.
TEST_P(GisMapWindow, TheQueryLayersPresentationIsBuiltWithThePresentationDialog)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QMenu* menu = OpenLegendMenu(*window, window->Legend()->model()->index(0, 0), Driver);
    ASSERT_NE(menu, nullptr);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        auto* layer = dynamic_cast<TWClass_VEZO_LayerQuery*>(dialog.WorkParams);
        ASSERT_NE(layer, nullptr);
        auto* config = dynamic_cast<TWClass_VEZO_LayerConfig*>(layer->WQQuery()->VEZO_LayerConfig());
        ASSERT_NE(config, nullptr);
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, config));
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_LayerConfig>(dialog);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->BtnBuild()->toolTip(), u"Build"_s);
        Driver.OnWindow<TDlgVEZOLayerPresentation>([&](TDlgVEZOLayerPresentation& presentation) {
            EXPECT_EQ(presentation.windowTitle(), u"Presentation options: Boreholes"_s);
            Driver.Type(presentation.EdMarkerColor, u"RED"_s);
            Driver.Click(presentation.BTOK);
        });
        Driver.Click(page->BtnBuild());
        Driver.Settle();
        const QString built = layer->LayerBasic()->LayerConfigString();
        EXPECT_TRUE(built.contains(u"Marker.Color=RED"_s)) << built.toStdString();
        // The page shows the layer's new text and stores it as typed text is stored.
        EXPECT_EQ(page->Memo1()->toPlainText(), QString(built).replace(u"\r\n"_s, u"\n"_s));
        EXPECT_EQ(config->LayerConfigString(), built);
        // The first command offered on the layer's objects, chosen anew with the keyboard.
        auto* method = dynamic_cast<TWClass_VEZO_ObjectMethod*>(config->SingleObjectMethods()->CollectionItemClass(0));
        ASSERT_NE(method, nullptr);
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, method));
        auto* methodPage = PropertyDialogSteps::ShownFrame<TWFRM_VEZO_ObjectMethod>(dialog);
        ASSERT_NE(methodPage, nullptr);
        const int graphic = methodPage->CBMethod()->findText(u"Edit graphic"_s);
        ASSERT_GT(graphic, methodPage->CBMethod()->currentIndex());
        methodPage->CBMethod()->setFocus();
        while (methodPage->CBMethod()->currentIndex() < graphic)
            QTest::keyClick(methodPage->CBMethod(), Qt::Key_Down);
        EXPECT_EQ(method->MethodID(), 2);
        Driver.Dismiss(dialog);
    });
    ChooseLegendEntry(*menu, 1087, Driver);
    Driver.ExpectAllWindowsSeen();
}

// The object-data button offers the commands the active layer has for its objects; the one chosen
// is what a click on an object starts. A layer without commands offers none, and the button still
// switches to the object-data method.
TEST_P(GisMapWindow, TheObjectDataMenuOffersTheLayersCommandsAndTheButtonSwitchesToThem)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    QToolButton* button = window->Button(TEGIS_Commands::CmdObjectData);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), u"Object data"_s);
    ASSERT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
    // The query layer's settings offer the five commands on objects, in the table's order.
    QMenu* menu = window->ObjectDataMenu();
    Q_EMIT menu->aboutToShow();
    QStringList captions;
    QList<int32_t> numbers;
    for (QAction* entry : menu->actions()) {
        captions.append(entry->text());
        numbers.append(entry->data().toInt());
        EXPECT_FALSE(entry->icon().isNull()) << entry->text().toStdString();
    }
    EXPECT_EQ(numbers, (QList<int32_t>{1095, 1089, 1090, 1091, 1127}));
    ASSERT_EQ(captions.size(), 5);
    EXPECT_EQ(captions[1], LocalizedString(2314));
    menu->actions()[1]->trigger();
    Driver.Settle();
    TWClass_VEZO_LayerElementar* layer = window->Map()->ActiveBorlexLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->CurrentHotlinkMethodID(), 1);
    EXPECT_EQ(layer->CurrentHotlinkCursorID(), 3432);
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methHotlink);
    EXPECT_TRUE(button->isChecked());
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdSelect)->isChecked());
    // A click on G2 selects its node and runs the chosen command on it: the object editor opens.
    const auto objectEditor = [] {
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (form->MIdent == CWT_BASEditor)
                return form;
        return static_cast<TBorlexMethodForm*>(nullptr);
    };
    ASSERT_EQ(objectEditor(), nullptr);
    QTest::mouseClick(window->ViewerCanvas(), Qt::LeftButton, {}, PixelOf(*window, u"G 2"_s));
    Driver.Settle();
    const QStringList selected = Driver.SelectedPath();
    ASSERT_FALSE(selected.isEmpty());
    EXPECT_TRUE(selected.last().contains(u"G 2"_s) || selected.last().contains(u"G2"_s))
        << selected.join(u" / "_s).toStdString();
    ASSERT_TRUE(Driver.WaitFor([&] { return objectEditor() != nullptr; }));
    TBorlexMethodForm* editor = objectEditor();
    ASSERT_NE(editor, nullptr);
    editor->close();
    Driver.Settle();
    BorlexMethods().BringChildToFront(window->MIdent);
    Driver.Settle();
    // The command that shows the object details (object command 18): the click on G3 opens their
    // column, as the map's settings ask.
    ASSERT_FALSE(window->PortalDisplayOpen());
    ASSERT_NE(ChooseObjectCommand(*window, *layer, 18), nullptr) << "an entry of object command 18";
    EXPECT_FALSE(window->PortalDisplayOpen());
    // It runs no command of the tree: no other editor opens.
    const TBorlexMethodForm* closedEditor = objectEditor();
    QTest::mouseClick(window->ViewerCanvas(), Qt::LeftButton, {}, PixelOf(*window, u"O'Brien"_s));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(window->PortalDisplayOpen());
    EXPECT_EQ(objectEditor(), closedEditor);
    // Folded again, the column gives the tool bar its room back.
    Driver.Click(window->findChild<QToolButton*>(u"SBQV_HideAll"_s));
    EXPECT_FALSE(window->PortalDisplayOpen());
    Driver.Click(window->Button(TEGIS_Commands::CmdSelect));
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);

    // A map whose layer offers no commands: the menu is empty, the button switches all the same.
    NoObjectMethods = true;
    StoreMap(u"Plain map"_s);
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList plain = links.FindDocumentNode(ProjectPath(), u"Plain map"_s);
    ASSERT_FALSE(plain.isEmpty());
    Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    links.DoubleClickNode(plain);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(Driver.WaitFor([&] {
        return window->CaptionPanel()->text() == u"Plain map"_s &&
               window->GetControlStatus(TEGIS_Commands::CmdSelect) != 0;
    }));
    ASSERT_TRUE(button->isEnabled());
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(menu->actions().isEmpty());
    Driver.Click(button);
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methHotlink);
    EXPECT_TRUE(button->isChecked());
}

// A map without layers: the viewer takes no gestures, the wheel does not zoom, and the commands
// that need a layer stay disabled.
TEST_P(GisMapWindow, AnEmptyViewerTakesNoMouseAndTheWheelDoesNotZoom)
{
    BORLEX_OPEN_MAP_DATABASE();
    auto empty = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    empty->MapSettings()->SetEPSGCode(25832);
    StoreBytes(u"Empty map"_s, empty->SaveToBytes());
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList path = links.FindDocumentNode(ProjectPath(), u"Empty map"_s);
    ASSERT_FALSE(path.isEmpty());
    links.DoubleClickNode(path);
    TMethVEzoWindow* window = FindWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Driver.WaitFor(
        [&] { return window->Map() && window->GetControlStatus(TEGIS_Commands::CmdFullExtent); }));
    Driver.Settle();
    EXPECT_EQ(window->CaptionPanel()->text(), u"Empty map"_s);
    EXPECT_EQ(window->Viewer().LayerCount(), 0);
    for (const int32_t number : {TEGIS_Commands::CmdSelect, TEGIS_Commands::CmdZoom, TEGIS_Commands::CmdPan,
                                 TEGIS_Commands::CmdObjectData, TEGIS_Commands::CmdSaveMap})
        EXPECT_FALSE(window->Button(number)->isEnabled()) << number;
    TW_MapCanvas* canvas = window->ViewerCanvas();
    const TGisExtent before = window->Viewer().VisibleExtent();
    // A band drawn with the left button shows nothing and the mouse position is not shown.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 200), canvas->mapToGlobal(QPointF(200, 200)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &move);
    EXPECT_TRUE(canvas->Overlays().empty());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(200, 200));
    QWheelEvent wheel(QPointF(150, 150), canvas->mapToGlobal(QPointF(150, 150)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas, &wheel);
    Driver.Settle();
    EXPECT_TRUE(canvas->Overlays().empty());
    EXPECT_EQ(canvas->PanOffset(), QPointF());
    EXPECT_EQ(window->Viewer().VisibleExtent().XMin, before.XMin);
    EXPECT_EQ(window->Viewer().VisibleExtent().XMax, before.XMax);
    EXPECT_EQ(window->Map()->CurrentScale(), -1);
    Driver.ExpectAllWindowsSeen();
}

// The pan tool drags the map's kept picture with the mouse, without drawing the map anew, and moves
// the view by the drag when the button is let go.
TEST_P(GisMapWindow, ThePanToolDragsTheKeptPictureAndMovesTheViewOnRelease)
{
    BORLEX_OPEN_MAP_DATABASE();
    TMethVEzoWindow* window = OpenMapFromTree();
    ASSERT_NE(window, nullptr);
    TW_MapCanvas* canvas = window->ViewerCanvas();
    // The whole map shows: nothing to pan. Zoomed in (1:500 typed), the tool is offered.
    EXPECT_FALSE(window->Button(TEGIS_Commands::CmdPan)->isEnabled());
    Driver.Type(window->ScaleEdit(), u"500"_s);
    QTest::keyClick(window->ScaleEdit(), Qt::Key_Tab);
    Driver.Settle();
    ASSERT_TRUE(window->Button(TEGIS_Commands::CmdPan)->isEnabled());
    Driver.Click(window->Button(TEGIS_Commands::CmdPan));
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdPan)->isChecked());
    const TGisExtent before = window->Viewer().VisibleExtent();
    const double zoom = window->Viewer().Zoom();
    const QPoint from(300, 300);
    const QPoint to(340, 270);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    canvas->repaint();
    const int drawings = canvas->RenderCount();
    for (int step = 1; step <= 4; ++step) {
        const QPointF at = QPointF(from) + QPointF(to - from) * step / 4.0;
        QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &move);
        canvas->repaint();
        EXPECT_EQ(canvas->PanOffset(), at - QPointF(from));
    }
    // The view waits for the release; the picture was only moved.
    EXPECT_EQ(canvas->RenderCount(), drawings);
    EXPECT_DOUBLE_EQ(window->Viewer().VisibleExtent().CenterX(), before.CenterX());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    Driver.Settle();
    canvas->repaint();
    EXPECT_EQ(canvas->PanOffset(), QPointF());
    EXPECT_EQ(canvas->RenderCount(), drawings + 1);
    // 40 pixels right and 30 up: the map point under the mouse stays under it.
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterX(), before.CenterX() - 40 / zoom, 1e-6);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterY(), before.CenterY() - 30 / zoom, 1e-6);
    EXPECT_NEAR(window->Viewer().Zoom(), zoom, 1e-9);

    // The middle button drags the map whatever the tool, and the tool comes back when it is let go.
    Driver.Click(window->Button(TEGIS_Commands::CmdSelect));
    ASSERT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
    const TGisExtent panned = window->Viewer().VisibleExtent();
    QTest::mousePress(canvas, Qt::MiddleButton, {}, from);
    const QPointF down = QPointF(from) + QPointF(-20, 20);
    QMouseEvent drag(QEvent::MouseMove, down, canvas->mapToGlobal(down), Qt::NoButton, Qt::MiddleButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &drag);
    EXPECT_EQ(canvas->PanOffset(), QPointF(-20, 20));
    QTest::mouseRelease(canvas, Qt::MiddleButton, {}, down.toPoint());
    Driver.Settle();
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdSelect)->isChecked());
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterX(), panned.CenterX() + 20 / zoom, 1e-6);
    EXPECT_NEAR(window->Viewer().VisibleExtent().CenterY(), panned.CenterY() + 20 / zoom, 1e-6);
    // Nothing was selected on the way.
    EXPECT_EQ(SelectedCount(*window), 0);
    // A second press before the release (the first release went elsewhere) keeps the tool that is
    // to come back, so the map is not left in Move.
    for (int press = 0; press < 2; ++press) {
        QMouseEvent again(QEvent::MouseButtonPress, QPointF(from), canvas->mapToGlobal(QPointF(from)),
                          Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &again);
    }
    QTest::mouseRelease(canvas, Qt::MiddleButton, {}, from);
    Driver.Settle();
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methSelect);
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdSelect)->isChecked());
    // With Move chosen the middle button pans and Move stays.
    Driver.Click(window->Button(TEGIS_Commands::CmdPan));
    QTest::mousePress(canvas, Qt::MiddleButton, {}, from);
    QTest::mouseRelease(canvas, Qt::MiddleButton, {}, from);
    Driver.Settle();
    EXPECT_EQ(window->Map()->CurrentMethod(), TWClass_VEZO_Map::methPan);
    EXPECT_TRUE(window->Button(TEGIS_Commands::CmdPan)->isChecked());
    Driver.ExpectAllWindowsSeen();
}

// Digitising is offered with an active layer: the button in a mode that places points, new objects
// always, and the placing of the object the window stands on when that has no position yet (its
// own node, 1141); on a measuring point's node the drawing of its outline (1142) in its place.
TEST(GisMapWindowCommands, DigitisingIsOfferedWhereAClickPlacesAPoint)
{
    struct TCase
    {
        bool ActiveMapLayer;
        bool PointDigiMode;
        bool CanDigitizeExisting;
        bool MeasuringPoint;
        bool Digitize;
        bool Object;
        bool Existing;
        bool Outline;
    };
    const TCase cases[] = {
        {false, true, true, false, false, false, false, false},
        {false, true, true, true, false, false, false, false},
        {true, false, false, false, false, true, false, false},
        {true, true, false, false, true, true, false, false},
        {true, true, true, false, true, true, true, false},
        {true, true, true, true, true, true, false, true},
        {true, false, true, true, false, true, false, true},
        {true, false, true, false, false, true, true, false},
        {true, true, false, true, true, true, false, false},
    };
    for (const TCase& row : cases) {
        TEGIS_ControlState state{false, true, true, false, false, false};
        state.ActiveMapLayer = row.ActiveMapLayer;
        state.PointDigiMode = row.PointDigiMode;
        state.CanDigitizeExisting = row.CanDigitizeExisting;
        state.ExistingIsMeasuringPoint = row.MeasuringPoint;
        const std::string which = std::to_string(row.ActiveMapLayer) + std::to_string(row.PointDigiMode) +
                                  std::to_string(row.CanDigitizeExisting) +
                                  std::to_string(row.MeasuringPoint);
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitize, state), row.Digitize) << which;
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitizeObject, state), row.Object) << which;
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitizeExisting, state), row.Existing) << which;
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitizeExistingMeasuringPoint, state), row.Outline)
            << which;
        EXPECT_EQ(TEGIS_Commands::Visible(TEGIS_Commands::CmdDigitizeExistingMeasuringPoint, state),
                  row.MeasuringPoint)
            << which;
        state.Loading = true;
        for (const int32_t number :
             {TEGIS_Commands::CmdDigitize, TEGIS_Commands::CmdDigitizeObject,
              TEGIS_Commands::CmdDigitizeExisting, TEGIS_Commands::CmdDigitizeExistingMeasuringPoint})
            EXPECT_FALSE(TEGIS_Commands::Enabled(number, state)) << which << " " << number;
    }
}

// The entries of shapes in the Digitize button's menu and the editor's Stop editing: shown and
// offered by the active layer, the special function and the editor.
TEST(GisMapWindowCommands, TheShapeEntriesFollowTheLayerTheSpecialFunctionAndTheEditor)
{
    struct TCase
    {
        bool QueryLayer;
        bool EditableLayer;
        bool NetworkPlenk;
        bool ShapeModeWorks;
        bool Editing;
        // Digitize; polygon shown, offered; Edit shown, offered; Stop editing shown, offered.
        bool Digitize, PolygonShown, Polygon, EditShown, Edit, StopShown, Stop;
    };
    const TCase cases[] = {
        {false, false, false, false, false, false, false, false, false, false, false, false},
        {true, false, false, false, false, false, false, false, true, false, false, false},
        // An editable layer offers Edit; the button waits for a mode that works on it.
        {true, true, false, false, false, false, false, false, true, true, false, false},
        {false, false, true, false, false, false, true, true, false, false, false, false},
        {false, false, true, true, true, true, true, true, false, false, true, true},
        {true, true, false, true, true, true, false, false, true, true, true, true},
    };
    for (const TCase& row : cases) {
        TEGIS_ControlState state{false, true, true, false, false, false};
        state.ActiveMapLayer = true;
        state.QueryLayer = row.QueryLayer;
        state.EditableLayer = row.EditableLayer;
        state.NetworkPlenk = row.NetworkPlenk;
        state.ShapeModeWorks = row.ShapeModeWorks;
        state.Editing = row.Editing;
        const std::string which = std::to_string(row.QueryLayer) + std::to_string(row.EditableLayer) +
                                  std::to_string(row.NetworkPlenk) + std::to_string(row.ShapeModeWorks) +
                                  std::to_string(row.Editing);
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitize, state), row.Digitize) << which;
        EXPECT_EQ(TEGIS_Commands::Visible(TEGIS_Commands::CmdDigitizePolygon, state), row.PolygonShown)
            << which;
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitizePolygon, state), row.Polygon) << which;
        EXPECT_EQ(TEGIS_Commands::Visible(TEGIS_Commands::CmdEditShapes, state), row.EditShown) << which;
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdEditShapes, state), row.Edit) << which;
        EXPECT_EQ(TEGIS_Commands::Visible(TEGIS_Commands::CmdStopEditing, state), row.StopShown) << which;
        EXPECT_EQ(TEGIS_Commands::Enabled(TEGIS_Commands::CmdStopEditing, state), row.Stop) << which;
        // Saving and cancelling come with the editor and are never offered: ending stores.
        for (const int32_t number : {TEGIS_Commands::CmdSaveEdits, TEGIS_Commands::CmdCancelEdits}) {
            EXPECT_EQ(TEGIS_Commands::Visible(number, state), row.StopShown) << which;
            EXPECT_FALSE(TEGIS_Commands::Enabled(number, state)) << which;
        }
        // Every other command is shown.
        EXPECT_TRUE(TEGIS_Commands::Visible(TEGIS_Commands::CmdSaveMap, state)) << which;
        // Without an active layer there is nothing to digitise in.
        state.ActiveMapLayer = false;
        EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitize, state)) << which;
        EXPECT_FALSE(TEGIS_Commands::Enabled(TEGIS_Commands::CmdDigitizePolygon, state)) << which;
    }
}

} // namespace GisMapWindowTestDetail
