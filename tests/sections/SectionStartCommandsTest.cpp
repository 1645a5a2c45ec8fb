#include "SectionTestSupport.h"

#include "BoreholeLogStore.h"
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TObjectDatabaseAccess.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionPoint.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/ui/TSectionMapBox.h"
#include "sections/ui/TSectionToolsHook.h"
#include "sections/ui/TTool_CrossSection_Line.h"
#include "sections/ui/TTool_CrossSection_Objects.h"
#include "sections/ui/TTool_SitePlan_Objects.h"
#include "sections/ui/TDlg_CrossSection_ObjectLinkType.h"
#include "sections/ui/SectionPaperFitText.h"
#include "sections/ui/TWFRM_Section.h"
#include "sections/ui/TWFRM_SectionParams.h"
#include "sections/ui/TWFRM_SectionScene.h"
#include "sections/ui/TWFRM_SectionScenes.h"
#include "sections/ui/TWFRM_SectionSceneObjects.h"
#include "sections/ui/TWFRM_SectionSceneLegend.h"
#include "sections/ui/TWFRM_SectionElevationOptions.h"
#include "sections/ui/TWFRM_SectionSceneObjectInfo.h"
#include "sections/ui/TWFRM_SectionSceneHorScale.h"
#include "sections/ui/TWFRM_SectionObjectInfoOptions.h"
#include "sections/ui/TWFRM_SitePlanSymbolPages.h"
#include "sections/ui/TWFRM_QVC_SiteplanScale.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "gui/TBorlexCBDropDownList.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"
#include "sections/siteplan/TW_SitePlanSymbolType.h"
#include "sections/siteplan/TW_SitePlanColorType.h"
#include "sections/siteplan/TW_SitePlanSizeType.h"
#include "sections/siteplan/TW_SitePlanSymbolParams.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TSignBox.h"
#include "sections/section/TW_DrawSectionObjectInfo.h"
#include "sections/section/TW_SectionObjectText.h"
#include "sections/section/TW_SectionObjectTexts.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexCxTreeList.h"
#include "dictionaries/translation/TW_TranslationTypes.h"
#include <QPlainTextEdit>
#include <QAction>
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionObjectInfoOptions.h"
#include "sections/section/TW_SectionHorScalePosition.h"
#include <QSlider>
#include "sections/section/TSectionGenDataFields.h"
#include "sections/section/TW_SectionElevationOptions.h"
#include "SignPickerSteps.h"
#include "gui/TBorlexComboBox.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "sections/section/TW_SectionSceneObjects.h"
#include "sections/section/TW_SectionObjectScenePositions.h"
#include "gui/TBorlexListBox.h"
#include "foundation/model/TW_IDList.h"
#include "sections/ui/TWFRM_SitePlan.h"
#include "sections/ui/TWFRM_SitePlanParams.h"
#include "sections/ui/TWFRM_SiteplanScenes.h"
#include "sections/ui/TWFRM_SiteplanScene.h"
#include "sections/ui/TWFRM_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/ui/TWFRM_SectionObjects.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGridText.h"
#include "sections/ui/TWFRM_SitePlanGridText.h"
#include "sections/ui/TWFRM_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionHorScale.h"
#include "sections/section/TW_SectionHorScaleGraphic.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "sections/section/TW_SectionObjectScenePosition.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "commands/TW_MessageDialogs.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "logdata/TW_ScaleParams.h"
#include "foundation/util/Ext_WindowHelpers.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_SectionScenes.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphicswindow/ui/TGRF_Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include "foundation/config/TW_Registry.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TDlgSelectEPSGCode.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TFRMDLG_NewCollectionItem.h"
#include "gui/TBorlexListView.h"
#include "gui/TWFRM_Collection.h"
#include "graphics/elements/base/TWL_OType.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace SectionStartCommandsDetail {

// A change of a fixture borehole before it is stored (layers, groundwater).
using TAdjustBorehole = std::function<void(LayerColumnFixture::TFixtureBorehole&)>;

// Fixture S stored through the connection: the project and its boreholes S1 to S5 (S5 without
// coordinates).
void WriteFixture(const QString& connection, const SectionTestSupport::TSectionFixture& fixture,
                  int32_t objectCount, const TAdjustBorehole& adjust)
{
    TPJO_Database setup(FDC_DataBase, u"Setup"_s);
    try {
        setup.WDO_OpenConnection(connection, QString(), true);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the fixture database did not open: " << e.what();
        return;
    }
    BoreholeLogStore::PrepareBoreholeDatabase(setup, {}, {u"S-1"_s, u"sect"_s, u"Sections"_s}, fixture.Project);
    TObjectDatabaseAccess access(setup);
    int32_t number = 0;
    for (const SectionTestSupport::TSectionFixtureObject& object : fixture.Objects) {
        if (number == objectCount)
            break;
        LayerColumnFixture::TFixtureBorehole borehole = SectionTestSupport::FixtureBorehole(object);
        if (adjust)
            adjust(borehole);
        EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, ++number, borehole, fixture.Project));
    }
}

// Fixture S in a SQLite file of the folder.
QString WriteFixtureDatabase(const QString& folder, const SectionTestSupport::TSectionFixture& fixture,
                             int32_t objectCount, const TAdjustBorehole& adjust)
{
    const QString file = QDir(folder).filePath(u"test.db"_s);
    // The program opens database files that exist.
    if (QFile empty(file); !empty.exists() && empty.open(QIODevice::WriteOnly))
        empty.close();
    WriteFixture(TestConnectionString(TTestBackend::SQLite, folder), fixture, objectCount, adjust);
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    return file;
}

class SectionStartCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fixture = SectionTestSupport::ReadSectionFixture();
        Driver.Start();
        Driver.Window().resize(1280, 800);
        if (Backend == TTestBackend::SQLite) {
            const QString file = WriteFixtureDatabase(Driver.Folder(), Fixture, ObjectCount, AdjustBorehole);
            RegisterFileConnection(Driver, u"Sections"_s, file, false);
        } else {
            // A server database made anew, the fixture written into it, then registered in the
            // databases tree and opened with its login on expanding its node.
            TTestServerSettings server;
            if (!RecreateTestServerDatabase(Backend, u"borlex_test_sections_start"_s, server, WhyNot))
                return;
            WriteFixture(TestServerConnectionString(Backend, server), Fixture, ObjectCount, AdjustBorehole);
            // The connection editor offers MariaDB as a MySQL server.
            RegisterServerConnection(Driver, u"Sections"_s,
                                     Backend == TTestBackend::MariaDB ? u"MySQL Server"_s
                                                                      : QString::fromLatin1(TestBackendName(Backend)),
                                     server);
            ExpectLogin(Driver, server.Password);
            Driver.ExpandNode({u"Databases"_s, u"Sections"_s});
        }
        Driver.ExpectAllWindowsSeen();
    }

    // The project's "All objects" query node, the nodes on the way expanded.
    QStringList QueryPath() { return SectionTestSupport::AllObjectsQueryPath(Driver, u"Sections"_s); }

    TGRF_MAIN* Graphics() const
    {
        return dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain));
    }

    TWClass_Graphic* ShownGraphic() const
    {
        TGRF_MAIN* window = Graphics();
        return window && window->ActSurface() ? window->ActSurface()->Model().Graphic() : nullptr;
    }

    // "Cross-section" on the query node; the master section once it holds the query's four
    // objects with coordinates (none, and a failed test, when it does not).
    TWClass_Section* BeginSection()
    {
        Driver.SelectNode(QueryPath());
        Driver.ClickCommand(LocalizedString(2382));
        const bool begun = Driver.WaitFor([&] {
            TWClass_Graphic* graphic = ShownGraphic();
            const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
            return section && section->SectionObjects()->Count() >= 4;
        });
        EXPECT_TRUE(begun) << "the section did not begin";
        return begun ? static_cast<TWClass_Section*>(ShownGraphic()->MasterCross()) : nullptr;
    }

    // "Site plan" on the query node; the master site plan once it runs with the four objects.
    TWClass_SitePlan* BeginSitePlan()
    {
        Driver.SelectNode(QueryPath());
        Driver.ClickCommand(LocalizedString(2397));
        const bool begun = Driver.WaitFor([&] {
            TWClass_Graphic* graphic = ShownGraphic();
            const auto* plan = graphic ? static_cast<const TWClass_SitePlan*>(graphic->MasterSitePlan()) : nullptr;
            return plan && plan->WorkStarted && plan->SitePlanObjects()->Count() >= 4;
        });
        EXPECT_TRUE(begun) << "the site plan did not begin";
        Driver.Settle();
        return begun ? static_cast<TWClass_SitePlan*>(ShownGraphic()->MasterSitePlan()) : nullptr;
    }

    // "Line of section" chosen in the panel, then a click on S1 and on S4 in the line tool's map:
    // the section's line of two vertices.
    void DrawLineFromS1ToS4(TWClass_Section& section);

    // BeginSection, then the line from S1 to S4 drawn; none, and a failed test, where either fails.
    TWClass_Section* BeginDrawnSection()
    {
        TWClass_Section* section = BeginSection();
        if (!section)
            return nullptr;
        DrawLineFromS1ToS4(*section);
        EXPECT_EQ(section->SectionPoints()->Count(), 2) << "the line has not its two vertices";
        return section->SectionPoints()->Count() == 2 ? section : nullptr;
    }

    SectionTestSupport::TSectionFixture Fixture;
    TBorlexWindowDriver Driver;
    // How many of the fixture's objects the database holds (S1 to S5 unless a test needs more).
    int32_t ObjectCount = 5;
    // Changes a fixture borehole before it is stored.
    SectionStartCommandsDetail::TAdjustBorehole AdjustBorehole;
    // Where the fixture is stored, and why a server could not be reached.
    TTestBackend Backend = TTestBackend::SQLite;
    QString WhyNot;
};

// The same on each of the databases: a SQLite file and the servers of scripts/dbservers.
class SectionStartCommandsOn : public SectionStartCommands, public ::testing::WithParamInterface<TTestBackend>
{
protected:
    void SetUp() override
    {
        Backend = GetParam();
        SectionStartCommands::SetUp();
    }
};

// With S6 (UTM zone 32N, EPSG 25832) in the database as well.
class SectionStartCommandsWithUTM : public SectionStartCommands
{
protected:
    void SetUp() override
    {
        ObjectCount = 6;
        SectionStartCommands::SetUp();
    }
};

// S1 and S4 with the layers and the groundwater of the log fixture B1.
class SectionStartCommandsWithLayers : public SectionStartCommands
{
protected:
    void SetUp() override
    {
        const LayerColumnFixture::TFixtureBorehole b1 = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
        AdjustBorehole = [b1](LayerColumnFixture::TFixtureBorehole& borehole) {
            if (borehole.Name != u"S1"_s && borehole.Name != u"S4"_s)
                return;
            borehole.Layers = b1.Layers;
            borehole.GwFirst = b1.GwFirst;
        };
        SectionStartCommands::SetUp();
    }
};

// The databases tree's selected node dragged onto the widget, as the tree's drag carries it;
// whether the widget took the drop.
bool DragSelectedNodeOnto(TBorlexWindowDriver& driver, QWidget* target)
{
    TBorlexTreeView* tree = driver.Window().DB_TreeView();
    std::unique_ptr<QMimeData> data(tree->model()->mimeData(tree->selectionModel()->selectedIndexes()));
    if (!data)
        return false;
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    driver.Settle();
    return drop.isAccepted();
}

QStringList ObjectNames(const TWClass_Section& section)
{
    QStringList names;
    for (qsizetype i = 0; i < section.SectionObjects()->Count(); ++i)
        names.append(section.SectionObjects()->Object(i)->LongName());
    return names;
}

} // namespace SectionStartCommandsDetail

using namespace SectionStartCommandsDetail;

// "Cross-section" on the query node: the graphics window opens with a new graphic;
// the master section has begun and holds the query's boreholes with coordinates; with that
// section open the command is no longer offered. A project node does not offer it.
TEST_P(SectionStartCommandsOn, CrossSectionFromTheQueryNodeBeginsTheSectionWithItsObjects)
{
    if (!WhyNot.isEmpty())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    const QStringList query = QueryPath();
    ASSERT_EQ(query.size(), 5) << query.join(u" / "_s).toStdString();
    Driver.SelectNode(query.mid(0, 3));
    EXPECT_FALSE(Driver.Offers(LocalizedString(2382)));

    Driver.SelectNode(query);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2382)));
    bool enabled = false;
    for (const TBorlexWindowDriver::TCommandEntry& entry : Driver.CommandList())
        if (entry.Caption == LocalizedString(2382))
            enabled = entry.Enabled;
    ASSERT_TRUE(enabled) << "the command is shown disabled";
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    TGRF_MAIN* window = Graphics();
    const auto* section = static_cast<const TWClass_Section*>(ShownGraphic()->MasterCross());
    EXPECT_TRUE(section->WorkStarted);
    EXPECT_EQ(ObjectNames(*section), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
    EXPECT_EQ(window->GetControlStatus(TGRF_EditCommands::CmdGeoProfil) != 0, true) << "the graphic stays editable";

    // With the section holding objects, the node no longer offers a new one.
    Driver.SelectNode(query.mid(0, 3));
    Driver.SelectNode(query);
    EXPECT_FALSE(Driver.Offers(LocalizedString(2382)));
}

// "Site plan" on the query node begins the master site plan of a new graphic with the query's
// objects (S5 has no coordinates); its limits become their extent, and the panel shows the plan's
// objects.
TEST_P(SectionStartCommandsOn, SitePlanFromTheQueryNodeBeginsTheSitePlanWithItsObjects)
{
    if (!WhyNot.isEmpty())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    const QStringList query = QueryPath();
    Driver.SelectNode(query);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2397)));
    Driver.ClickCommand(LocalizedString(2397));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* plan = graphic ? static_cast<const TWClass_SitePlan*>(graphic->MasterSitePlan()) : nullptr;
        return plan && plan->WorkStarted && plan->SitePlanObjects()->Count() >= 4;
    }));
    Driver.Settle();
    const auto* plan = static_cast<const TWClass_SitePlan*>(ShownGraphic()->MasterSitePlan());
    EXPECT_EQ(plan->SitePlanObjects()->Count(), 4);
    const TWClass_SitePlanParams* params = plan->SitePlanParams();
    EXPECT_EQ(params->MinRP(), 3500100.0);
    EXPECT_EQ(params->MaxRP(), 3500300.0);
    EXPECT_EQ(params->MinHP(), 5800100.0);
    EXPECT_EQ(params->MaxHP(), 5800180.0);
    TGRF_MAIN* window = Graphics();
    EXPECT_TRUE(window->Props_PageActive());
    EXPECT_EQ(window->PropsPanel()->FrameHandler().FrameSelectedClass(), plan->SitePlanObjects());
    // A cross section is not begun with it.
    EXPECT_FALSE(static_cast<const TWClass_Section*>(ShownGraphic()->MasterCross())->WorkStarted);

    // The plan's objects tool lists them; a minimum typed at the maximum moves the maximum, a
    // text is refused at its field, and the 12° strip recomputes the objects and the limits (the
    // strip position cs2cs gives for S1 on the Bessel ellipsoid).
    TTool_SitePlan_Objects* tool = TSectionToolsHook::Instance().SitePlanTool(window->SectionToolsHost());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(Driver.WaitFor([&] { return tool->isVisible() && tool->List()->count() == 4; }));
    for (auto* button : tool->findChildren<TBorlexSpeedButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    TGraphicsWindowSteps steps(Driver);
    auto* minX = tool->findChild<QLineEdit*>(u"REX1"_s);
    ASSERT_NE(minX, nullptr);
    steps.TypeAndLeave(minX, u"3500300"_s);
    EXPECT_EQ(params->MinRP(), 3500300.0);
    EXPECT_EQ(params->MaxRP(), 3500301.0);
    steps.TypeAndLeave(minX, u"x"_s);
    EXPECT_EQ(params->MinRP(), 3500300.0);
    auto* twelve = tool->findChild<QRadioButton*>(u"ST1RGMeridian3"_s);
    ASSERT_NE(twelve, nullptr);
    QTest::mouseClick(twelve, Qt::LeftButton);
    Driver.Settle();
    EXPECT_EQ(params->Meridian(), 12.0);
    EXPECT_NEAR(params->MinRP(), 4295659.274, 0.01);
    EXPECT_NEAR(params->MinHP(), 5804329.435, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionStartCommandsOn,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL, TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

// After "Cross-section" the panel shows the section's objects with its objects tool listing S1 to
// S4. Choosing "Line of section" in the tree shows the line tool and hides the objects tool; a
// click within 3 pixels of S1 adds its vertex, and "12,5" typed into the X cell moves the vertex
// to 12.5, which lets S1 go again.
TEST_F(SectionStartCommands, TheToolWindowsFollowTheTreeAndTheLineToolTakesClicksAndTyping)
{
    const QStringList query = QueryPath();
    Driver.SelectNode(query);
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    TGRF_MAIN* window = Graphics();
    const TSectionToolsHook& tools = TSectionToolsHook::Instance();
    TTool_CrossSection_Objects* objectsTool = tools.ObjectsTool(window->SectionToolsHost());
    ASSERT_NE(objectsTool, nullptr) << "no objects tool";
    ASSERT_TRUE(Driver.WaitFor([&] { return objectsTool->isVisible() && objectsTool->List()->count() == 4; }));
    QStringList listed;
    for (int i = 0; i < objectsTool->List()->count(); ++i)
        listed.append(objectsTool->List()->item(i)->text());
    EXPECT_EQ(listed, (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}));
    for (auto* button : objectsTool->findChildren<TBorlexSpeedButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }

    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(LocalizedString(2776)), nullptr);
    Driver.Settle();
    TTool_CrossSection_Line* lineTool = tools.LineTool(window->SectionToolsHost());
    ASSERT_NE(lineTool, nullptr);
    ASSERT_TRUE(Driver.WaitFor([&] { return lineTool->isVisible(); }));
    EXPECT_FALSE(objectsTool->isVisible());
    QTableWidget* grid = lineTool->PointGrid();
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), LocalizedString(1345));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), u"X"_s);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), u"Y"_s);
    for (auto* button : lineTool->findChildren<TBorlexSpeedButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }

    // The map is painted once shown: S1 then has its map point.
    QWidget* map = lineTool->MapBox()->Map();
    map->repaint();
    auto* section = static_cast<TWClass_Section*>(ShownGraphic()->MasterCross());
    const TWClass_SectionObject* s1 = nullptr;
    for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
        if (section->SectionObjects()->Object(i)->LongName() == u"S1"_s)
            s1 = section->SectionObjects()->Object(i);
    ASSERT_NE(s1, nullptr);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(s1->MapPapX + 20 + 2, s1->MapPapY + 20 - 1));
    Driver.Settle();
    ASSERT_EQ(section->SectionPoints()->Count(), 1);
    EXPECT_EQ(s1->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(section->SectionPoints()->Point(0)->LocationID(), s1->LocationID());
    EXPECT_EQ(grid->item(0, 0)->text(), u"S1"_s);

    grid->setFocus();
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_F2);
    Driver.Settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, u"12,5"_s);
    QTest::keyClick(editor, Qt::Key_Tab);
    Driver.Settle();
    EXPECT_EQ(section->SectionPoints()->Point(0)->XCoord(), 12.5);
    EXPECT_EQ(grid->item(0, 1)->text(), u"12.50000"_s);
    EXPECT_EQ(s1->PositionType(), TSectionPositionType::spt_none);
    EXPECT_EQ(section->SectionPoints()->Point(0)->LocationID(), -1);
}

// With the graphics window open in the quick view (its panel showing the quick-view tree),
// "Cross-section" leaves the quick view, shows the panel on the new section's objects and lists
// them in the objects tool; "Site plan" afterwards selects the plan's objects in the same panel.
TEST_F(SectionStartCommands, TheStartCommandsShowThePanelAlsoFromTheQuickView)
{
    const QStringList query = QueryPath();
    Driver.SelectNode(query);
    TGraphicsWindowSteps steps(Driver);
    TGRF_MAIN& window = steps.Open(u"TB_QV"_s);
    ASSERT_TRUE(Driver.WaitFor([&] { return window.IsQuickViewMode() && window.Props_PageActive(); }));
    Driver.SelectNode(query);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2382)));
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    Driver.Settle();
    EXPECT_FALSE(window.IsQuickViewMode());
    ASSERT_TRUE(window.Props_PageActive());
    const auto* section = static_cast<const TWClass_Section*>(ShownGraphic()->MasterCross());
    EXPECT_EQ(window.PropsPanel()->FrameHandler().FrameSelectedClass(), section->SectionObjects());
    TTool_CrossSection_Objects* objectsTool = TSectionToolsHook::Instance().ObjectsTool(window.SectionToolsHost());
    ASSERT_NE(objectsTool, nullptr);
    EXPECT_TRUE(objectsTool->isVisible());
    EXPECT_EQ(objectsTool->List()->count(), 4);

    Driver.SelectNode(query);
    ASSERT_TRUE(Driver.Offers(LocalizedString(2397)));
    Driver.ClickCommand(LocalizedString(2397));
    ASSERT_TRUE(Driver.WaitFor([&] {
        const auto* plan = static_cast<const TWClass_SitePlan*>(ShownGraphic()->MasterSitePlan());
        return plan->SitePlanObjects()->Count() >= 4;
    }));
    Driver.Settle();
    const auto* plan = static_cast<const TWClass_SitePlan*>(ShownGraphic()->MasterSitePlan());
    EXPECT_EQ(window.PropsPanel()->FrameHandler().FrameSelectedClass(), plan->SitePlanObjects());
    EXPECT_FALSE(objectsTool->isVisible());
    Driver.ExpectAllWindowsSeen();
}

// A document replaced under the panel while it shows the section's objects and their tool: the
// panel and the tool let the section go before it is freed (they held it after it was gone, and
// closing the panel's connection then read the freed section).
TEST_F(SectionStartCommands, AReplacedDocumentIsLetGoByThePanelAndTheToolFirst)
{
    const QStringList query = QueryPath();
    Driver.SelectNode(query);
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    Driver.Settle();
    TGRF_MAIN* window = Graphics();
    TTool_CrossSection_Objects* objectsTool = TSectionToolsHook::Instance().ObjectsTool(window->SectionToolsHost());
    ASSERT_NE(objectsTool, nullptr);
    ASSERT_TRUE(objectsTool->isVisible());
    ASSERT_NE(window->PropsPanel()->PropertyObject(), nullptr);

    window->ActSurface()->Model().AssignGraphicInstance(TW_Borlex::CreateRoot<TWClass_Graphic>(), QString());
    EXPECT_FALSE(objectsTool->isVisible());
    EXPECT_EQ(objectsTool->CurrentSection(), nullptr);
    EXPECT_EQ(window->PropsPanel()->PropertyObject(), nullptr);
    // The panel follows the new document; closing it touches nothing that went.
    window->CheckPropConnection();
    EXPECT_EQ(window->PropsPanel()->PropertyObject(), ShownGraphic());
    window->Props_Close();
    EXPECT_FALSE(window->Props_PageActive());
}

// The objects tool's coordinate handling: "use EPSG code" clears and hides the hemisphere box and
// shows the section's system; its button opens the EPSG choice, which refuses an unknown code at
// its field and takes 31467, so that S6 (UTM zone 32N) lies where cs2cs puts it in Gauss-Krueger
// zone 3. The factor takes "2,5" as 2.5 and refuses a text, keeping 2.5. The help button and the
// other buttons have their pictures and tooltips.
TEST_F(SectionStartCommandsWithUTM, TheObjectsToolTransformsTheObjectsIntoTheChosenSystem)
{
    Driver.SelectNode(QueryPath());
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 5;
    }));
    TGRF_MAIN* window = Graphics();
    TTool_CrossSection_Objects* tool = TSectionToolsHook::Instance().ObjectsTool(window->SectionToolsHost());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(Driver.WaitFor([&] { return tool->isVisible() && tool->List()->count() == 5; }));
    auto* section = static_cast<TWClass_Section*>(ShownGraphic()->MasterCross());
    TWClass_SectionParams* params = section->SectionParams();
    const TWClass_SectionObject* s6 = nullptr;
    for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
        if (section->SectionObjects()->Object(i)->LongName() == u"S6"_s)
            s6 = section->SectionObjects()->Object(i);
    ASSERT_NE(s6, nullptr);
    EXPECT_EQ(s6->XCalcCoord(), 500000.0) << "no transformation while the mode is none";
    auto* help = tool->findChild<TBorlexSpeedButton*>(u"BTHelp"_s);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->toolTip(), LocalizedString(3005));
    EXPECT_FALSE(help->icon().isNull());

    QCheckBox* southern = tool->SouthernHemisphere();
    QComboBox* mode = tool->CoordinateHandling();
    EXPECT_EQ(mode->count(), 6);
    EXPECT_EQ(mode->currentText(), LocalizedString(1810));
    EXPECT_TRUE(southern->isVisible());
    EXPECT_FALSE(tool->EPSGEdit()->isVisible());
    Driver.Click(southern);
    EXPECT_TRUE(params->SouthernHemisphere());
    Driver.Choose(mode, LocalizedString(10141));
    Driver.Settle();
    EXPECT_EQ(params->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_UseEPSG);
    EXPECT_FALSE(params->SouthernHemisphere());
    EXPECT_FALSE(southern->isVisible());
    EXPECT_FALSE(southern->isChecked());
    EXPECT_TRUE(tool->EPSGEdit()->isVisible());

    // The section always asks; the system is found by its name, typed into the search.
    QString chosenName;
    Driver.OnWindow<TDlgSelectEPSGCode>([&](TDlgSelectEPSGCode& dialog) {
        EXPECT_FALSE(dialog.DontShowAgain()->isVisible()) << "the section always asks";
        if (!dialog.EasyModeButton()->isChecked())
            Driver.Click(dialog.EasyModeButton());
        Driver.Type(dialog.SearchEdit(), u"Gauss-Kruger zone 3 (EPSG:31467"_s);
        QTest::keyClick(dialog.SearchEdit(), Qt::Key_Down);
        if (QListWidgetItem* item = dialog.SystemList()->currentItem())
            chosenName = item->text();
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Activate(tool->EPSGEdit());
    QTest::keyClick(tool->EPSGEdit(), Qt::Key_F2);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(chosenName, u"DHDN / 3-degree Gauss-Kruger zone 3 (EPSG:31467)"_s);
    EXPECT_EQ(params->EPSG(), 31467u);
    EXPECT_EQ(tool->EPSGEdit()->text(), u"31467"_s);
    EXPECT_NEAR(s6->XCalcCoord(), 3500072.471, 0.01);
    EXPECT_NEAR(s6->YCalcCoord(), 5801880.575, 0.01);
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\"_s, u"GoogleMaps"_s, u"EPSGCode"_s, 0), 31467);

    TGraphicsWindowSteps steps(Driver);
    steps.TypeAndLeave(tool->CoordFactor(), u"2,5"_s);
    EXPECT_EQ(params->CoordFactor(), 2.5);
    Driver.OnMessageBox([](const QString&) {});
    steps.TypeAndLeave(tool->CoordFactor(), u"x"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(params->CoordFactor(), 2.5);
    EXPECT_EQ(tool->CoordFactor()->Value(), 2.5);
}

// Objects and queries dragged from the databases tree onto the objects tool: a removed object
// comes back from its node, the query again adds nothing and leaves the map as it was, and a
// project node is not taken.
TEST_F(SectionStartCommands, ObjectsAndQueriesDraggedFromTheTreeJoinTheSection)
{
    const QStringList query = QueryPath();
    Driver.SelectNode(query);
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    TTool_CrossSection_Objects* tool = TSectionToolsHook::Instance().ObjectsTool(Graphics()->SectionToolsHost());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(Driver.WaitFor([&] { return tool->isVisible() && tool->List()->count() == 4; }));
    const auto* section = static_cast<const TWClass_Section*>(ShownGraphic()->MasterCross());

    // S1 is not on a line: "Remove" takes it without a question.
    tool->List()->item(0)->setSelected(true);
    Driver.Click(tool->findChild<TBorlexSpeedButton*>(u"ST1BTDelete"_s));
    ASSERT_EQ(ObjectNames(*section), (QStringList{u"S2"_s, u"S3"_s, u"S4"_s}));

    Driver.ExpandNode(query);
    QStringList s1 = query;
    for (const QString& caption : Driver.ChildCaptions(query))
        if (caption.startsWith(u"S1"_s))
            s1.append(caption);
    ASSERT_EQ(s1.size(), query.size() + 1) << Driver.ChildCaptions(query).join(u", "_s).toStdString();
    Driver.SelectNode(s1);
    ASSERT_TRUE(DragSelectedNodeOnto(Driver, tool->MapBox()->Map()));
    EXPECT_EQ(tool->List()->count(), 4);
    EXPECT_EQ(ObjectNames(*section).size(), 4);
    EXPECT_TRUE(ObjectNames(*section).contains(u"S1"_s));

    const int calculations = tool->Tool().MapCalculations();
    Driver.SelectNode(query);
    EXPECT_TRUE(DragSelectedNodeOnto(Driver, tool->List()->viewport()));
    EXPECT_EQ(ObjectNames(*section).size(), 4);
    EXPECT_EQ(tool->Tool().MapCalculations(), calculations) << "nothing came, yet the map was calculated";

    Driver.SelectNode(query.mid(0, 3));
    EXPECT_FALSE(DragSelectedNodeOnto(Driver, tool->MapBox()->Map()));
    EXPECT_EQ(ObjectNames(*section).size(), 4);
}

// Closing the page of a running section whose chart scene needs the database asks whether the
// objects stay linked: only the link is offered. Cancel keeps the page and the section running;
// OK finishes it linked, and the question does not come again.
TEST_F(SectionStartCommands, ClosingARunningSectionAsksHowItsObjectsAreKept)
{
    Driver.SelectNode(QueryPath());
    Driver.ClickCommand(LocalizedString(2382));
    ASSERT_TRUE(Driver.WaitFor([&] {
        TWClass_Graphic* graphic = ShownGraphic();
        const auto* section = graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
        return section && section->SectionObjects()->Count() >= 4;
    }));
    TGRF_MAIN* window = Graphics();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(LocalizedString(2776)), nullptr);
    TTool_CrossSection_Line* lineTool = TSectionToolsHook::Instance().LineTool(window->SectionToolsHost());
    ASSERT_NE(lineTool, nullptr);
    ASSERT_TRUE(Driver.WaitFor([&] { return lineTool->isVisible(); }));
    QWidget* map = lineTool->MapBox()->Map();
    map->repaint();
    auto* section = static_cast<TWClass_Section*>(ShownGraphic()->MasterCross());
    const TWClass_SectionObject* s1 = nullptr;
    for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
        if (section->SectionObjects()->Object(i)->LongName() == u"S1"_s)
            s1 = section->SectionObjects()->Object(i);
    ASSERT_NE(s1, nullptr);
    QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(s1->MapPapX + 20, s1->MapPapY + 20));
    Driver.Settle();
    ASSERT_EQ(s1->PositionType(), TSectionPositionType::spt_direct);
    // The scene the scenes page adds for a chart of the objects' measured values.
    section->SectionScenes()->AddScene(u"Chart"_s, SectionSceneKinds::KindChart, TSectionSceneObjectsType::ssot_user);
    ASSERT_FALSE(section->SectionParams()->LinkToObjects());
    const int pages = window->GRFPages().Count();

    bool linkChecked = false;
    bool embedEnabled = true;
    Driver.OnWindow<TDlg_CrossSection_ObjectLinkType>([&](TDlg_CrossSection_ObjectLinkType& dialog) {
        linkChecked = dialog.Link()->isChecked();
        embedEnabled = dialog.Embed()->isEnabled();
        Driver.Dismiss(dialog);
    });
    steps.ChooseMenuCommand(TGRF_Commands::CmdFileClose);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(linkChecked);
    EXPECT_FALSE(embedEnabled);
    EXPECT_EQ(window->GRFPages().Count(), pages) << "a cancelled question closed the page";
    EXPECT_TRUE(section->WorkStarted);
    EXPECT_FALSE(section->SectionParams()->LinkToObjects());

    // OK finishes the section linked; the save question that follows is cancelled, so the page stays.
    Driver.OnWindow<TDlg_CrossSection_ObjectLinkType>(
        [&](TDlg_CrossSection_ObjectLinkType& dialog) { Driver.Click(dialog.ButtonOK()); });
    Driver.OnMessageBox({}, LocalizedString(1652));
    steps.ChooseMenuCommand(TGRF_Commands::CmdFileClose);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(section->SectionParams()->LinkToObjects());
    EXPECT_EQ(window->GRFPages().Count(), pages);

    Driver.OnMessageBox({}, LocalizedString(1652));
    steps.ChooseMenuCommand(TGRF_Commands::CmdFileClose);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty());
}

namespace SectionStartCommandsDetail {

// A click on the object of the name in the line tool's map: the object becomes a vertex.
void ClickOnLineMap(TBorlexWindowDriver& driver, TTool_CrossSection_Line& tool, const TWClass_Section& section,
                    const QString& name)
{
    QWidget* map = tool.MapBox()->Map();
    map->repaint();
    for (qsizetype i = 0; i < section.SectionObjects()->Count(); ++i)
        if (const TWClass_SectionObject* object = section.SectionObjects()->Object(i); object->LongName() == name) {
            QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(object->MapPapX + 20, object->MapPapY + 20));
            driver.Settle();
            return;
        }
    ADD_FAILURE() << "no object " << name.toStdString();
}

// The horizontal extent of the frame of the object of the name, the extent of its elements and
// the right edge of its element of the width; all 0 without a frame.
struct TFrameSpan
{
    int32_t Left = 0;
    int32_t Right = 0;
    int32_t ElementsLeft = 0;
    int32_t ElementsRight = 0;
    int32_t RightOfWidth = 0;
};

TFrameSpan FrameSpan(const TWClass_Section& section, const QString& name, int32_t width)
{
    TFrameSpan span;
    for (qsizetype i = 0; i < section.SectionObjects()->Count(); ++i)
        if (const TWClass_SectionObject* object = section.SectionObjects()->Object(i);
            object->LongName() == name && object->ObjectFrame) {
            const TWClass_GraphicBasic* basic = object->ObjectFrame->Basic();
            span.Left = basic->XPos();
            span.Right = basic->XPos() + basic->XWide();
            span.ElementsLeft = std::numeric_limits<int32_t>::max();
            span.ElementsRight = std::numeric_limits<int32_t>::min();
            for (qsizetype c = 0; c < object->ObjectFrame->ChildCount(); ++c) {
                const TWClass_GraphicBasic* child = object->ObjectFrame->ChildAt(c)->Basic();
                span.ElementsLeft = std::min(span.ElementsLeft, child->XPos());
                span.ElementsRight = std::max(span.ElementsRight, child->XPos() + child->XWide());
                if (child->XWide() == width)
                    span.RightOfWidth = child->XPos() + width;
            }
        }
    return span;
}

// The template of the plan's map frame scene; none.
const TWClass_SitePlanFrame* MapFrameOf(const TWClass_SitePlan& plan)
{
    for (qsizetype i = 0; i < plan.SitePlanScenes()->Count(); ++i)
        if (const auto* frame = dynamic_cast<const TWClass_SitePlanFrame*>(plan.SitePlanScenes()->Scene(i)->SceneObject()))
            return frame;
    return nullptr;
}

// The section's first scene of the kind; none.
TWClass_SectionScene* SceneOfKind(const TWClass_Section& section, uint8_t kind)
{
    for (qsizetype i = 0; i < section.SectionScenes()->Count(); ++i)
        if (section.SectionScenes()->Scene(i)->SceneObjectType() == kind)
            return section.SectionScenes()->Scene(i);
    return nullptr;
}

// The left edges of the elements of the object's frame on the page, in their order.
std::vector<int32_t> ElementLefts(const TWClass_SectionObject& object)
{
    std::vector<int32_t> lefts;
    if (object.ObjectFrame)
        for (qsizetype c = 0; c < object.ObjectFrame->ChildCount(); ++c)
            lefts.push_back(object.ObjectFrame->ChildAt(c)->Basic()->XPos());
    return lefts;
}

template <class T> T* ShownFrame(TGraphicsWindowSteps& steps)
{
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* page = dynamic_cast<T*>(frame))
            return page;
    return nullptr;
}

// A scene of the kind of the name added with the scene list's Add button, the kind chosen by its
// name in the new-item dialog; none when it was not added.
TWClass_SectionScene* AddSceneWithTheAddButton(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps,
                                               TWClass_Section& section, const QString& name)
{
    if (!steps.PickPage(section.SectionScenes()->GetUserClassName())) {
        ADD_FAILURE() << "no page of the scenes";
        return nullptr;
    }
    auto* scenesPage = ShownFrame<TWFRM_SectionScenes>(steps);
    if (!scenesPage) {
        ADD_FAILURE() << "the scenes page is not shown";
        return nullptr;
    }
    TBorlexSpeedButton* add = scenesPage->CollectionFrame()->Button(TWFRM_Collection::cb_Add);
    EXPECT_TRUE(add->isVisible() && add->isEnabled());
    EXPECT_FALSE(add->toolTip().isEmpty());
    EXPECT_FALSE(add->icon().isNull());
    const qsizetype before = section.SectionScenes()->Count();
    driver.OnWindow<TFRMDLG_NewCollectionItem>([&](TFRMDLG_NewCollectionItem& choice) {
        QTreeWidget& kinds = *choice.LVClasses();
        QTreeWidgetItem* chosen = nullptr;
        for (int i = 0; i < kinds.topLevelItemCount(); ++i)
            if (kinds.topLevelItem(i)->text(0) == name)
                chosen = kinds.topLevelItem(i);
        ASSERT_NE(chosen, nullptr) << "not offered";
        kinds.scrollToItem(chosen);
        QTest::mouseClick(kinds.viewport(), Qt::LeftButton, {}, kinds.visualItemRect(chosen).center());
        driver.Click(choice.BtOK());
    });
    driver.Click(add);
    driver.ExpectAllWindowsSeen();
    driver.Settle();
    EXPECT_EQ(section.SectionScenes()->Count(), before + 1);
    return section.SectionScenes()->Count() == before + 1 ? section.SectionScenes()->Scene(before) : nullptr;
}

} // namespace SectionStartCommandsDetail

void SectionStartCommands::DrawLineFromS1ToS4(TWClass_Section& section)
{
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(LocalizedString(2776)), nullptr);
    TTool_CrossSection_Line* lineTool = TSectionToolsHook::Instance().LineTool(Graphics()->SectionToolsHost());
    ASSERT_NE(lineTool, nullptr);
    ASSERT_TRUE(Driver.WaitFor([&] { return lineTool->isVisible(); }));
    ClickOnLineMap(Driver, *lineTool, section, u"S1"_s);
    ClickOnLineMap(Driver, *lineTool, section, u"S4"_s);
}

// The pages of a running section, reached through the panel's tree: the name typed with trailing
// blanks is stored without them; a declined break-up leaves the section whole and its button
// enabled; the horizontal scale refuses "2e8" at its field and takes 2000, the position "4,5" cm;
// the drawing then matches its reviewed picture.
TEST_F(SectionStartCommands, TheSectionPageAndTheScalesPageEditTheRunningSection)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TGraphicsWindowSteps steps(Driver);

    ASSERT_NE(steps.PickPage(LocalizedString(2382)), nullptr);
    auto* page = ShownFrame<TWFRM_Section>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->BTS()->text(), LocalizedString(2730)) << "a running section is closed with the button";
    for (auto* button : page->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    steps.TypeAndLeave(page->EDName(), u"Profile A  "_s);
    EXPECT_EQ(section->SectionName(), u"Profile A"_s);

    ASSERT_NE(steps.PickPage(section->SectionParams()->GetUserClassName()), nullptr);
    auto* params = ShownFrame<TWFRM_SectionParams>(steps);
    ASSERT_NE(params, nullptr);
    const double scaleBefore = section->SectionParams()->HorizontalScale();
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(params->HorScale(), u"2e8"_s);
    Driver.Settle();
    EXPECT_EQ(section->SectionParams()->HorizontalScale(), scaleBefore);
    EXPECT_EQ(params->HorScale()->Value(), scaleBefore);
    EXPECT_FALSE(refusal.isEmpty()) << "the refused scale said nothing";
    steps.TypeAndLeave(params->HorScale(), u"2000"_s);
    EXPECT_EQ(section->SectionParams()->HorizontalScale(), 2000.0);
    steps.TypeAndLeave(params->PosX(), u"4,5"_s);
    EXPECT_EQ(section->SectionParams()->XPosition(), 450);
    Driver.Settle();
    EXPECT_EQ(params->PaperText()->text(), SectionPaperFitText(section->SchnittLCMM, section->SchnittHCMM,
                                                               section->SchnittLCMM, section->SchnittHCMM));
    // Without its own scale the ground level shows the vertical one.
    EXPECT_FALSE(params->REScaleAlt()->isEnabled());
    EXPECT_EQ(params->REScaleAlt()->IntValue(), int(section->SectionParams()->ScaleParams()->Scale()));
    EXPECT_TRUE(ImageMatchesReference(steps.GrabSurface(), u"section_pages_scale_2000"_s));

    // Closed, the section can be broken up; a declined question leaves it whole.
    ASSERT_NE(steps.PickPage(u"Profile A"_s), nullptr);
    page = ShownFrame<TWFRM_Section>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->BTA()->isEnabled()) << "a running section offers the break-up";
    if (section->MustShowFinishSectionDialog())
        Driver.OnWindow<TDlg_CrossSection_ObjectLinkType>(
            [&](TDlg_CrossSection_ObjectLinkType& dialog) { Driver.Click(dialog.ButtonOK()); });
    Driver.Click(page->BTS());
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(section->WorkStarted);
    page = ShownFrame<TWFRM_Section>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->BTS()->text(), LocalizedString(4299));
    ASSERT_TRUE(page->BTA()->isEnabled());
    QString question;
    Driver.OnMessageBox([&](const QString& text) { question = text; }, MessageDialogButtonCaption(mbNo));
    Driver.Click(page->BTA());
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(LocalizedString(5839))) << question.toStdString();
    EXPECT_TRUE(page->BTA()->isEnabled());
    EXPECT_EQ(section->SectionPoints()->Count(), 2) << "a declined break-up broke the section up";
    EXPECT_EQ(section->SectionObjects()->Count(), 4);

}

// The scene page of the left depth scale: the user's width takes the element's own width, "30,5"
// typed makes it 30.5 mm and the objects' frames wider, automatic stores -1.
// The scenes page saves the scenes into a file; a file without scenes changes nothing, and the
// saved file loaded again gives back the renamed scene and saves byte for byte as before.
TEST_F(SectionStartCommands, TheScenePagesSetTheWidthAndLoadAndSaveTheScenes)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TGraphicsWindowSteps steps(Driver);

    TWClass_SectionScene* depthScale = SceneOfKind(*section, SectionSceneKinds::KindDepthScale);
    ASSERT_NE(depthScale, nullptr);
    ASSERT_NE(steps.PickPage(depthScale->SceneName()), nullptr);
    auto* page = ShownFrame<TWFRM_SectionScene>(steps);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->RBWideAuto()->isChecked());
    EXPECT_FALSE(page->EDWideUser()->isEnabled());
    const int32_t ownWidth = depthScale->DefaultUserWide;
    EXPECT_GT(ownWidth, 0);
    Driver.Click(page->RBWideUser());
    EXPECT_EQ(depthScale->UserWide(), ownWidth);
    ASSERT_TRUE(page->EDWideUser()->isEnabled());
    steps.TypeAndLeave(page->EDWideUser(), u"30,5"_s);
    EXPECT_EQ(depthScale->UserWide(), 305);
    Driver.Settle();
    // The frame of S1 spans its elements, whatever the paper: the wider scale lies inside it; a
    // scale reaching beyond the other elements takes the frame's right edge along.
    EXPECT_EQ(ownWidth, 200);
    TFrameSpan span = FrameSpan(*section, u"S1"_s, 305);
    EXPECT_NE(span.RightOfWidth, 0) << "no element of S1 is 30.5 mm wide";
    EXPECT_EQ(span.Left, span.ElementsLeft);
    EXPECT_GE(span.Right, span.ElementsRight);
    EXPECT_NE(span.Right - span.Left, ShownGraphic()->GetPageSizeX()) << "the frame is as wide as the paper";
    steps.TypeAndLeave(page->EDWideUser(), u"60,5"_s);
    EXPECT_EQ(depthScale->UserWide(), 605);
    Driver.Settle();
    span = FrameSpan(*section, u"S1"_s, 605);
    ASSERT_NE(span.RightOfWidth, 0) << "no element of S1 is 60.5 mm wide";
    EXPECT_EQ(span.Right, span.RightOfWidth);
    EXPECT_EQ(span.Left, span.ElementsLeft);
    Driver.Click(page->RBWideAuto());
    EXPECT_EQ(depthScale->UserWide(), -1);
    Driver.Click(page->RBWideUser());
    EXPECT_EQ(depthScale->UserWide(), depthScale->DefaultUserWide) << "the user's width is the element's last own width";

    const QString saved = QDir(Driver.Folder()).filePath(u"scenes.WSZ"_s);
    const QString empty = QDir(Driver.Folder()).filePath(u"empty.WSZ"_s);
    TW_Borlex::CreateRoot<TWClass_SectionScenes>()->SaveBorlexClassToFile(empty);
    ASSERT_NE(steps.PickPage(section->SectionScenes()->GetUserClassName()), nullptr);
    auto* scenesPage = ShownFrame<TWFRM_SectionScenes>(steps);
    ASSERT_NE(scenesPage, nullptr);
    for (auto* button : {scenesPage->BtLoad(), scenesPage->BTSave()}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    Driver.OnFileDialog(saved);
    Driver.Click(scenesPage->BTSave());
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(saved));
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    const QByteArray savedBytes = savedFile.readAll();
    const qsizetype count = section->SectionScenes()->Count();
    const QByteArray before = section->SectionScenes()->SaveToBytes();

    Driver.OnFileDialog(empty);
    Driver.Click(scenesPage->BtLoad());
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(section->SectionScenes()->SaveToBytes(), before) << "a file without scenes changed the scenes";

    depthScale->SetSceneName(u"Renamed"_s);
    scenesPage = ShownFrame<TWFRM_SectionScenes>(steps);
    ASSERT_NE(scenesPage, nullptr);
    Driver.OnFileDialog(saved);
    Driver.Click(scenesPage->BtLoad());
    Driver.ExpectAllWindowsSeen();
    Driver.Settle();
    ASSERT_EQ(section->SectionScenes()->Count(), count);
    EXPECT_EQ(section->SectionScenes()->SaveToBytes(), before);
    EXPECT_FALSE(steps.PageCaptions().contains(u"Renamed"_s)) << "the tree kept the replaced scene";
    const QString again = QDir(Driver.Folder()).filePath(u"again.WSZ"_s);
    section->SectionScenes()->SaveBorlexClassToFile(again);
    QFile againFile(again);
    ASSERT_TRUE(againFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(againFile.readAll(), savedBytes);
}

// A data-sequence, a report and a chart scene added with the scene list's Add button and chosen by
// name in the new-item dialog: each object on the line gets its element of the kind, named by the
// scene's id, and the scene's node lists the parts of its scene object (series, axes and layout of
// the data sequence; the report definition; the chart and its design).
TEST_F(SectionStartCommands, DataSequenceReportAndChartScenesComeFromTheAddButton)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TGraphicsWindowSteps steps(Driver);
    // The kind's name, scene kind, element kind and the first and last of its parts below the scene.
    struct TAdded
    {
        uint16_t Name;
        uint8_t Kind;
        uint16_t ElementKind;
        std::vector<uint8_t> Parts;
    };
    const std::vector<TAdded> kinds = {
        {1066, SectionSceneKinds::KindDataSequence, WLOT_DrawDataSequence, {2, 5}},
        {3033, SectionSceneKinds::KindReport, WLOT_DrawReport, {1}},
        {1513, SectionSceneKinds::KindChart, WLOT_DrawWDChart, {2, 5}},
    };
    for (const TAdded& added : kinds) {
        const QString name = LocalizedString(added.Name);
        SCOPED_TRACE(name.toStdString());
        TWClass_SectionScene* scene = AddSceneWithTheAddButton(Driver, steps, *section, name);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->SceneObjectType(), added.Kind);
        EXPECT_EQ(scene->SceneName(), name);
        qsizetype frames = 0;
        for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i) {
            const TWClass_SectionObject* object = section->SectionObjects()->Object(i);
            if (!object->CanUsedForConstruction())
                continue;
            ++frames;
            const TWClass_GraphicElementar* element =
                TWClass_Section::FrameSceneElement(*object->ObjectFrame, *scene);
            ASSERT_NE(element, nullptr) << object->LongName().toStdString();
            EXPECT_EQ(element->Basic()->Ident(), added.ElementKind);
            EXPECT_EQ(element->Basic()->ElementName(), QString::number(scene->ID()));
        }
        EXPECT_EQ(frames, 2) << "S1 and S4 lie on the line";
        ASSERT_NE(steps.PickPageOf(scene), nullptr);
        const QStringList captions = steps.PageCaptions();
        const TW_Borlex* sceneObject = scene->SceneObject();
        for (const uint8_t part : added.Parts) {
            const TW_Borlex* child = sceneObject->GetChildObject(part);
            ASSERT_NE(child, nullptr) << int(part);
            EXPECT_TRUE(child->TreeViewUI_HasConnection())
                << int(part) << " " << child->GetUserClassName().toStdString() << " not in "
                << captions.join(u", "_s).toStdString();
        }
    }
}

// A legend added below the drawing from the scene list: the page the section lays out holds the
// legend's rectangle, also after the section is calculated again (the legend then stands where it
// stood, and so does the page); moved 25 mm further down on its page, the page grows with it.
TEST_F(SectionStartCommandsWithLayers, ThePageHoldsTheLegendBelowTheDrawing)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->SectionParams()->KonfigurePage());
    TGraphicsWindowSteps steps(Driver);
    // The groundwater columns give the legend its item.
    ASSERT_NE(AddSceneWithTheAddButton(Driver, steps, *section, LocalizedString(1231)), nullptr);
    TWClass_SectionScene* legend = AddSceneWithTheAddButton(Driver, steps, *section, LocalizedString(1335));
    ASSERT_NE(legend, nullptr);
    ASSERT_EQ(legend->SceneObjectType(), SectionSceneKinds::KindLegend);
    ASSERT_EQ(legend->SectionSceneYPosition(), TSectionSceneYPosition::ssyp_bottom);
    const TWClass_PageParams* pageParams = ShownGraphic()->Page()->GetPageParams();
    ASSERT_NE(pageParams, nullptr);
    // The legend stands in the last object's frame on the line.
    const TWClass_GraphicElementar* element = nullptr;
    for (qsizetype i = section->SectionObjects()->Count() - 1; i >= 0 && !element; --i)
        if (const TWClass_SectionObject* object = section->SectionObjects()->Object(i);
            object->CanUsedForConstruction())
            element = TWClass_Section::FrameSceneElement(*object->ObjectFrame, *legend);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->CalcOK) << "the legend is not drawn";
    const TWClass_GraphicBasic* rect = element->Basic();
    const auto pageHoldsTheLegend = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_GT(rect->YWide(), 0);
        EXPECT_GE(rect->YPos(), section->FSectionInnerHeight) << "not below the drawing";
        EXPECT_EQ(pageParams->PageSizeY(), rect->YPos() + rect->YWide());
        EXPECT_GE(pageParams->PageSizeX(), rect->XPos() + rect->XWide());
        EXPECT_EQ(pageParams->PageSizeY(), section->SchnittHCMM);
    };
    pageHoldsTheLegend("added");
    const int32_t height = pageParams->PageSizeY();
    section->SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    Driver.Settle();
    pageHoldsTheLegend("calculated again");
    EXPECT_EQ(pageParams->PageSizeY(), height);
    ASSERT_NE(steps.PickPageOf(legend), nullptr);
    auto* page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EdOY(), u"25"_s);
    Driver.Settle();
    ASSERT_EQ(legend->OffsetY(), 250);
    pageHoldsTheLegend("moved down");
    EXPECT_EQ(pageParams->PageSizeY(), height + 250);
}

// The paper text of the section and site-plan pages for sizes in tenths of a millimetre: the
// smallest DIN format that holds the drawing, turned where only that fits, ">A0" with the
// drawing's own size up to 10 x 10 metres, and beyond that the text that it cannot be shown.
TEST(SectionPaperFitText, NamesTheSmallestPaperThatHoldsTheDrawing)
{
    const QString s = QString(Ext_LocaleDecimalSeparator());
    const struct
    {
        int32_t Width, Height, OwnWidth, OwnHeight;
        QString Expected;
    } cases[] = {
        {1000, 1000, 1000, 1000, u"A5 "_s + LocalizedString(1372) + u" ( 14"_s + s + u"8 x 21"_s + s + u"0 cm )"_s},
        {4150, 2900, 4150, 2900, u"A3 "_s + LocalizedString(1373) + u" ( 42"_s + s + u"0 x 29"_s + s + u"7 cm )"_s},
        {2100, 2970, 2100, 2970, u"A4 "_s + LocalizedString(1372) + u" ( 21"_s + s + u"0 x 29"_s + s + u"7 cm )"_s},
        {12000, 9000, 11000, 8500, u">A0 ( 110"_s + s + u"0 x 85"_s + s + u"0 cm )"_s},
        {100001, 10, 100001, 10, LocalizedString(1371)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionPaperFitText(c.Width, c.Height, c.OwnWidth, c.OwnHeight), c.Expected)
            << c.Width << " x " << c.Height;
}

// The width and height captions of both scales pages: hundredths of a centimetre as centimetres
// with one decimal and the user's separator.
TEST(SectionPaperFitText, SizeCaptionsShowCentimetresWithOneDecimal)
{
    const QString s = QString(Ext_LocaleDecimalSeparator());
    const struct
    {
        int32_t Hundredths;
        QString Expected;
    } cases[] = {
        {2970, u" = 29"_s + s + u"7 cm"_s},
        {0, u" = 0"_s + s + u"0 cm"_s},
        {100000, u" = 1000"_s + s + u"0 cm"_s},
        {-150, u" = -1"_s + s + u"5 cm"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SectionSizeCaption(c.Hundredths), c.Expected) << c.Hundredths;
        EXPECT_TRUE(c.Expected.contains(SectionCentimetresText(c.Hundredths))) << c.Hundredths;
    }
}

// The pages of a running site plan: the name is stored without its trailing blanks; the scale
// refuses "2e8" at its field, keeping 25000, and takes "5000" (the drawing then matches its
// reviewed picture); "Define width and height" takes the plan's size, so the scale stays. The
// scenes page saves the scenes; a file without scenes changes nothing; the saved file loaded again
// replaces the renamed scenes.
TEST_F(SectionStartCommands, TheSitePlanPagesEditTheRunningPlan)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    TWClass_SitePlanParams* params = plan->SitePlanParams();
    TGraphicsWindowSteps steps(Driver);

    ASSERT_NE(steps.PickPage(plan->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SitePlan>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->BTS()->text(), LocalizedString(2730));
    EXPECT_FALSE(page->BTA()->isEnabled()) << "a running plan offers the break-up";
    for (auto* button : page->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    steps.TypeAndLeave(page->EDName(), u"Plan B "_s);
    EXPECT_EQ(plan->SitePlanName(), u"Plan B"_s);

    ASSERT_NE(steps.PickPage(params->GetUserClassName()), nullptr);
    auto* paramsPage = ShownFrame<TWFRM_SitePlanParams>(steps);
    ASSERT_NE(paramsPage, nullptr);
    ASSERT_TRUE(paramsPage->RBSizeScale()->isChecked());
    EXPECT_EQ(params->MapScale(), 25000.0);
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(paramsPage->EdMapScale(), u"2e8"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(params->MapScale(), 25000.0) << "a scale out of range was stored";
    EXPECT_EQ(paramsPage->EdMapScale()->IntValue(), 25000);
    steps.TypeAndLeave(paramsPage->EdMapScale(), u"5000"_s);
    Driver.Settle();
    EXPECT_EQ(params->MapScale(), 5000.0);
    EXPECT_TRUE(ImageMatchesReference(steps.GrabSurface(), u"siteplan_pages_scale_5000"_s));

    paramsPage = ShownFrame<TWFRM_SitePlanParams>(steps);
    ASSERT_NE(paramsPage, nullptr);
    const int32_t width = plan->PlanSize.Width;
    const int32_t height = plan->PlanSize.Height;
    ASSERT_GT(width, 0);
    Driver.Click(paramsPage->RBSizePaper());
    Driver.Settle();
    EXPECT_TRUE(params->DefineMapSize());
    EXPECT_EQ(params->MapSizeX(), width);
    EXPECT_EQ(params->MapSizeY(), height);
    EXPECT_EQ(params->MapScale(), 5000.0) << "taking the plan's size changed the scale";
    paramsPage = ShownFrame<TWFRM_SitePlanParams>(steps);
    ASSERT_NE(paramsPage, nullptr);
    EXPECT_TRUE(paramsPage->EDWidth()->isVisible());
    EXPECT_FALSE(paramsPage->EdMapScale()->isVisible());
    EXPECT_EQ(paramsPage->LBSizeScale()->text(), u"1: 5000"_s);

    const QString saved = QDir(Driver.Folder()).filePath(u"plan.WPZ"_s);
    const QString empty = QDir(Driver.Folder()).filePath(u"empty.WPZ"_s);
    {
        // A list starts with the default scenes; the file holds none.
        auto none = TW_Borlex::CreateRoot<TWClass_SitePlanScenes>();
        while (none->Count() > 0)
            none->Scene(0)->RemoveFromCollection();
        none->SaveBorlexClassToFile(empty);
    }
    ASSERT_NE(steps.PickPage(plan->SitePlanScenes()->GetUserClassName()), nullptr);
    auto* scenesPage = ShownFrame<TWFRM_SiteplanScenes>(steps);
    ASSERT_NE(scenesPage, nullptr);
    Driver.OnFileDialog(saved);
    Driver.Click(scenesPage->BTSave());
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFile::exists(saved));
    const QByteArray before = plan->SitePlanScenes()->SaveToBytes();
    Driver.OnFileDialog(empty);
    Driver.Click(scenesPage->BtLoad());
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(plan->SitePlanScenes()->SaveToBytes(), before) << "a file without scenes changed the scenes";

    ASSERT_GT(plan->SitePlanScenes()->Count(), 0);
    plan->SitePlanScenes()->Scene(0)->SetSceneName(u"Renamed"_s);
    const qsizetype elements = ShownGraphic()->GraphicObjects()->Count();
    scenesPage = ShownFrame<TWFRM_SiteplanScenes>(steps);
    ASSERT_NE(scenesPage, nullptr);
    Driver.OnFileDialog(saved);
    Driver.Click(scenesPage->BtLoad());
    Driver.ExpectAllWindowsSeen();
    Driver.Settle();
    EXPECT_NE(plan->SitePlanScenes()->Scene(0)->SceneName(), u"Renamed"_s);
    EXPECT_FALSE(steps.PageCaptions().contains(u"Renamed"_s));
    EXPECT_EQ(ShownGraphic()->GraphicObjects()->Count(), elements) << "the old scenes' elements stayed beside the new ones";
}

namespace SectionStartCommandsDetail {

// The names of an objects tool's selected list items, sorted.
QStringList SelectedNames(const QListWidget& list)
{
    QStringList names;
    for (const QListWidgetItem* item : list.selectedItems())
        names.append(item->text().section(u' ', 0, 0));
    names.sort();
    return names;
}

// A drag of the left button on the map from one point to the other.
void DragOnMap(TBorlexWindowDriver& driver, QWidget* map, const QPoint& from, const QPoint& to,
               Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(map, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(map, (from + to) / 2);
    QTest::mouseMove(map, to);
    QTest::mouseRelease(map, Qt::LeftButton, modifiers, to);
    driver.Settle();
}

// The objects of a tool's map by name and map-area pixel, as last painted.
using TMapObjects = std::function<std::vector<std::pair<QString, QPoint>>()>;

// The band selection of an objects tool's map, the same in the section's and the site plan's
// tool: dragged up and to the left a band selects what the same band dragged down and to the
// right does; a band of a few pixels is a click, which changes nothing beside every object; a
// band with Shift adds to the selection. The map may fit itself anew when the selection changes,
// so the objects' pixels are read again before every band.
void CheckBandSelection(TBorlexWindowDriver& driver, QListWidget& list, QWidget* map, const TMapObjects& mapObjects)
{
    QRect all;
    QPoint s1;
    const auto measure = [&] {
        map->repaint();
        all = QRect();
        s1 = QPoint();
        for (const auto& [name, at] : mapObjects()) {
            all = all.isNull() ? QRect(at, at) : all.united(QRect(at, at));
            if (name == u"S1"_s)
                s1 = at;
        }
    };
    measure();
    ASSERT_FALSE(s1.isNull());
    ASSERT_GT(all.width(), 20) << "the objects lie on one spot of the map";

    DragOnMap(driver, map, all.bottomRight() + QPoint(8, 8), all.topLeft() - QPoint(8, 8));
    const QStringList everyObject = SelectedNames(list);
    EXPECT_EQ(everyObject.size(), qsizetype(mapObjects().size()));

    // A few pixels are a click; beside every object it keeps the selection.
    measure();
    const QPoint outside = all.bottomRight() + QPoint(8, 8);
    DragOnMap(driver, map, outside + QPoint(4, 4), outside + QPoint(9, 9));
    EXPECT_EQ(SelectedNames(list), everyObject) << "a click beside the objects changed the selection";

    // A band around S1 alone, either way.
    measure();
    DragOnMap(driver, map, s1 - QPoint(6, 6), s1 + QPoint(6, 6));
    const QStringList downRight = SelectedNames(list);
    EXPECT_EQ(downRight, QStringList{u"S1"_s});
    list.clearSelection();
    measure();
    DragOnMap(driver, map, s1 + QPoint(6, 6), s1 - QPoint(6, 6));
    EXPECT_EQ(SelectedNames(list), downRight);

    // With Shift the band adds to what is selected.
    measure();
    DragOnMap(driver, map, all.bottomRight() + QPoint(8, 8), all.center(), Qt::ShiftModifier);
    EXPECT_TRUE(SelectedNames(list).contains(u"S1"_s));
    EXPECT_GT(SelectedNames(list).size(), 1);
}

// The map-area pixels of a list of section or site-plan objects (the map is drawn 20 pixels in,
// not scrolled).
template <class TObjectList>
TMapObjects MapPixels(const TObjectList& list)
{
    return [&list] {
        std::vector<std::pair<QString, QPoint>> objects;
        for (qsizetype i = 0; i < list.Count(); ++i) {
            const auto* object = list.Object(i);
            objects.emplace_back(object->LongName(), QPoint(object->MapPapX + 20, object->MapPapY + 20));
        }
        return objects;
    };
}

// The band selection of the objects tool once it shows the four objects.
template <class TTool>
void CheckToolBandSelection(TBorlexWindowDriver& driver, TTool* tool, const TMapObjects& mapObjects)
{
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(driver.WaitFor([&] { return tool->isVisible() && tool->List()->count() == 4; }));
    CheckBandSelection(driver, *tool->List(), tool->MapBox()->Map(), mapObjects);
}

} // namespace SectionStartCommandsDetail

// The site plan's objects tool selects the objects inside a band on its map.
TEST_F(SectionStartCommands, TheSitePlanToolSelectsTheObjectsOfABandDraggedEitherWay)
{
    const TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    CheckToolBandSelection(Driver, TSectionToolsHook::Instance().SitePlanTool(Graphics()->SectionToolsHost()),
                           MapPixels(*plan->SitePlanObjects()));
}

// The section's objects tool selects by band as the site plan's does.
TEST_F(SectionStartCommands, TheSectionObjectsToolSelectsTheObjectsOfABandAsTheSitePlanToolDoes)
{
    const TWClass_Section* section = BeginSection();
    ASSERT_NE(section, nullptr);
    CheckToolBandSelection(Driver, TSectionToolsHook::Instance().ObjectsTool(Graphics()->SectionToolsHost()),
                           MapPixels(*section->SectionObjects()));
}

// The map frame's label page, reached below the frame scene: the top labels switched off also
// switch off the older property of the vertical labels, and the drawing loses its top labels (it
// then matches its reviewed picture); the decimals refuse "12" at their field.
TEST_F(SectionStartCommands, TheGridTextPageWritesTheSideAndItsOlderDirection)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    const TWClass_SitePlanFrame* frame = MapFrameOf(*plan);
    ASSERT_NE(frame, nullptr);
    TWClass_SitePlanGridText* gridText = frame->GridText();
    ASSERT_NE(gridText, nullptr);
    ASSERT_TRUE(gridText->TopGridText());
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(gridText->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SitePlanGridText>(steps);
    ASSERT_NE(page, nullptr);
    auto* top = page->ControlAs<QCheckBox>(u"CBTop"_s);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(top->isChecked());
    Driver.Click(top);
    Driver.Settle();
    EXPECT_FALSE(gridText->TopGridText());
    EXPECT_FALSE(gridText->DrawVerticalGridText_Deprecated());
    EXPECT_TRUE(gridText->LeftGridText()) << "another side changed";
    EXPECT_TRUE(ImageMatchesReference(steps.GrabSurface(), u"siteplan_pages_no_top_labels"_s));

    page = ShownFrame<TWFRM_SitePlanGridText>(steps);
    ASSERT_NE(page, nullptr);
    const uint8_t decimals = gridText->TextDecimals();
    Driver.OnMessageBox([](const QString&) {});
    steps.TypeAndLeave(page->ControlNamed(u"EDKomma"_s), u"12"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(gridText->TextDecimals(), decimals);
    steps.TypeAndLeave(page->ControlNamed(u"EDKomma"_s), u"2"_s);
    EXPECT_EQ(gridText->TextDecimals(), 2);
}

// The look of a horizontal scale scene added to the section: "2" divisions are stored; in
// automatic unit mode the unit field is locked and shows the section's system, the manual unit
// takes "m " as "m".
TEST_F(SectionStartCommands, TheScaleBarPageSetsDivisionsAndTheUnit)
{
    TWClass_Section* section = BeginSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene = section->SectionScenes()->AddScene(
        u"Scale bar"_s, SectionSceneKinds::KindHorizontalScale, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(scene, nullptr);
    section->TreeViewUI_RefreshChildNodes(false);
    auto* scale = dynamic_cast<TWClass_SectionHorScale*>(scene->SceneObject());
    ASSERT_NE(scale, nullptr);
    TWClass_SectionHorScaleGraphic* look = scale->SectionHorScaleGraphic();
    ASSERT_NE(look, nullptr);
    TGraphicsWindowSteps steps(Driver);
    // The bar's look below the scene (the depth scales have a look of their own before it).
    QTreeWidgetItem* sceneNode = steps.PickPage(u"Scale bar"_s);
    ASSERT_NE(sceneNode, nullptr);
    ASSERT_GT(sceneNode->childCount(), 0);
    QTreeWidgetItem* lookNode = nullptr;
    for (int i = 0; i < sceneNode->childCount(); ++i)
        if (sceneNode->child(i)->text(0) == look->GetUserClassName())
            lookNode = sceneNode->child(i);
    ASSERT_NE(lookNode, nullptr);
    QTreeWidget* tree = lookNode->treeWidget();
    sceneNode->setExpanded(true);
    tree->scrollToItem(lookNode);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(lookNode).center());
    Driver.Settle();
    auto* page = ShownFrame<TWFRM_SectionHorScaleGraphic>(steps);
    ASSERT_NE(page, nullptr);
    Driver.Click(page->ControlAs<QRadioButton>(u"RBDiv2"_s));
    EXPECT_EQ(look->Divisions(), 2);
    Driver.Click(page->ControlAs<QRadioButton>(u"RBUnitAuto"_s));
    EXPECT_EQ(look->UnitType(), TSectionHorScaleUnitType::shscalelu_auto);
    EXPECT_FALSE(page->ControlNamed(u"EDUnit"_s)->isEnabled());
    EXPECT_TRUE(page->ControlAs<QLabel>(u"LBAuto"_s)->text().startsWith(u"EPSG: "_s));
    Driver.Click(page->ControlAs<QRadioButton>(u"RBUnitMan"_s));
    ASSERT_TRUE(page->ControlNamed(u"EDUnit"_s)->isEnabled());
    EXPECT_EQ(page->ControlAs<QLabel>(u"LBAuto"_s)->text(), u"EPSG: -"_s);
    steps.TypeAndLeave(page->ControlNamed(u"EDUnit"_s), u"m "_s);
    EXPECT_EQ(look->UnitSymbol(), u"m"_s);
}

// "Options" of a running section whose chart scene needs the database opens the question with
// the copy choice disabled and the link chosen; Cancel leaves the section unfinished and its
// objects unlinked. A section closed and emptied, started again from its page, goes on to its
// objects.
TEST_F(SectionStartCommands, TheSectionPageOptionsAskAndStartGoesOnToTheObjects)
{
    TWClass_Section* section = BeginSection();
    ASSERT_NE(section, nullptr);
    DrawLineFromS1ToS4(*section);
    section->SectionScenes()->AddScene(u"Chart"_s, SectionSceneKinds::KindChart, TSectionSceneObjectsType::ssot_user);
    ASSERT_FALSE(section->SectionParams()->LinkToObjects());
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(LocalizedString(2382)), nullptr);
    auto* page = ShownFrame<TWFRM_Section>(steps);
    ASSERT_NE(page, nullptr);
    bool linkChecked = false;
    bool embedEnabled = true;
    Driver.OnWindow<TDlg_CrossSection_ObjectLinkType>([&](TDlg_CrossSection_ObjectLinkType& dialog) {
        linkChecked = dialog.Link()->isChecked();
        embedEnabled = dialog.Embed()->isEnabled();
        Driver.Dismiss(dialog);
    });
    Driver.Click(page->BTO());
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(linkChecked);
    EXPECT_FALSE(embedEnabled);
    EXPECT_TRUE(section->WorkStarted);
    EXPECT_FALSE(section->SectionParams()->LinkToObjects());

    // Closed (the question answered with OK), emptied and started again from the page.
    Driver.OnWindow<TDlg_CrossSection_ObjectLinkType>(
        [&](TDlg_CrossSection_ObjectLinkType& dialog) { Driver.Click(dialog.ButtonOK()); });
    Driver.Click(page->BTS());
    Driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(section->WorkStarted);
    section->ClearSchnittLine();
    while (section->SectionObjects()->Count() > 0)
        section->SectionObjects()->Object(0)->RemoveFromCollection();
    page = ShownFrame<TWFRM_Section>(steps);
    ASSERT_NE(page, nullptr);
    Driver.Click(page->BTS());
    Driver.Settle();
    EXPECT_TRUE(section->WorkStarted);
    EXPECT_EQ(steps.Panel().FrameHandler().FrameSelectedClass(), section->SectionObjects());
}

// A site plan's scene pages: the symbol scene takes "2,5" mm as its offset (25 tenths, shown again
// as typed) and keeps it, shown, when letters are typed; the tag line has no offsets; the label scene switched
// off is no longer visible.
TEST_F(SectionStartCommands, TheSitePlanScenePageSetsOffsetsAndVisibility)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    const auto sceneOf = [&](uint8_t kind) -> TWClass_SitePlanScene* {
        for (qsizetype i = 0; i < plan->SitePlanScenes()->Count(); ++i)
            if (plan->SitePlanScenes()->Scene(i)->SceneType() == kind)
                return plan->SitePlanScenes()->Scene(i);
        return nullptr;
    };
    TWClass_SitePlanScene* symbol = sceneOf(TWClass_SitePlanScene::KindSymbol);
    TWClass_SitePlanScene* line = sceneOf(TWClass_SitePlanScene::KindLine);
    TWClass_SitePlanScene* label = sceneOf(TWClass_SitePlanScene::KindText);
    ASSERT_TRUE(symbol && line && label);
    TGraphicsWindowSteps steps(Driver);

    ASSERT_NE(steps.PickPage(symbol->SceneName()), nullptr);
    auto* page = ShownFrame<TWFRM_SiteplanScene>(steps);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->EdOX()->isEnabled());
    steps.TypeAndLeave(page->EdOX(), u"2,5"_s);
    EXPECT_EQ(symbol->OffsetX(), 25);
    page = ShownFrame<TWFRM_SiteplanScene>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EdOX()->Value(), 2.5);
    // Letters do not go into a number field; the offset stays, and the emptied field shows it.
    steps.TypeAndLeave(page->EdOX(), u"abc"_s);
    EXPECT_EQ(symbol->OffsetX(), 25);
    EXPECT_EQ(page->EdOX()->Value(), 2.5);

    ASSERT_NE(steps.PickPage(line->SceneName()), nullptr);
    page = ShownFrame<TWFRM_SiteplanScene>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->EdOX()->isEnabled());
    EXPECT_FALSE(page->EdOY()->isEnabled());

    ASSERT_NE(steps.PickPage(label->SceneName()), nullptr);
    page = ShownFrame<TWFRM_SiteplanScene>(steps);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->CBVisible()->isChecked());
    Driver.Click(page->CBVisible());
    EXPECT_FALSE(label->Visible());
}

// The page of a section's objects is one button, "Cross-section: Objects", with its picture; a
// click on it after the line tool was shown brings the objects tool back.
TEST_F(SectionStartCommands, TheObjectsPageButtonShowsTheObjectsTool)
{
    TWClass_Section* section = BeginSection();
    ASSERT_NE(section, nullptr);
    TGRF_MAIN* window = Graphics();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(LocalizedString(1408)), nullptr);
    auto* page = ShownFrame<TWFRM_SectionObjects>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Button()->text(), LocalizedStringColon(2382) + u' ' + LocalizedString(1408));
    EXPECT_FALSE(page->Button()->icon().isNull());
    EXPECT_EQ(page->Button()->toolTip(), page->Button()->text());
    TTool_CrossSection_Objects* objectsTool = TSectionToolsHook::Instance().ObjectsTool(window->SectionToolsHost());
    ASSERT_NE(objectsTool, nullptr);
    objectsTool->hide();
    Driver.Click(page->Button());
    ASSERT_TRUE(Driver.WaitFor([&] { return objectsTool->isVisible(); }));
    EXPECT_EQ(objectsTool->CurrentSection(), section);
}

// The map frame's grid page: the vertical lines switched over, the division typed as "250,5" m,
// the number of divisions chosen with its own field, which refuses 2000 at the field and takes 4.
TEST_F(SectionStartCommands, TheGridPageSetsTheLinesAndTheirDivision)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    const TWClass_SitePlanFrame* frame = MapFrameOf(*plan);
    ASSERT_NE(frame, nullptr);
    TWClass_SitePlanGrid* grid = frame->Grid();
    ASSERT_NE(grid, nullptr);
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(grid->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SitePlanGrid>(steps);
    ASSERT_NE(page, nullptr);
    const bool vertical = grid->DrawVerticalGrid();
    Driver.Click(page->CBVer());
    EXPECT_EQ(grid->DrawVerticalGrid(), !vertical);
    page = ShownFrame<TWFRM_SitePlanGrid>(steps);
    ASSERT_NE(page, nullptr);
    if (grid->UseStepCount())
        Driver.Click(page->RBAbstand());
    ASSERT_TRUE(page->EDAbst()->isEnabled());
    steps.TypeAndLeave(page->EDAbst(), u"250,5"_s);
    EXPECT_EQ(grid->GridStep(), 250.5);
    page = ShownFrame<TWFRM_SitePlanGrid>(steps);
    Driver.Click(page->RBStepCount());
    EXPECT_TRUE(grid->UseStepCount());
    page = ShownFrame<TWFRM_SitePlanGrid>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->EDAbst()->isEnabled());
    ASSERT_TRUE(page->EDStepCount()->isEnabled());
    const int16_t count = grid->StepCount();
    Driver.OnMessageBox([](const QString&) {});
    steps.TypeAndLeave(page->EDStepCount(), u"2000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(grid->StepCount(), count) << "a count out of range was stored";
    steps.TypeAndLeave(page->EDStepCount(), u"4"_s);
    EXPECT_EQ(grid->StepCount(), 4);
}

// The "Automatic page layout" box follows one rule on the section page and on the scales page:
// set, with a drawn line, the page takes the drawing's size; unset, the page stays as the user made
// it. Set without a line there is nothing to lay out and the page stays too. The site plan's two
// boxes do the same with the plan's objects.
TEST_F(SectionStartCommands, ThePageLayoutBoxesOfBothPagesLayTheDrawingOutAlike)
{
    TWClass_Section* section = BeginSection();
    ASSERT_NE(section, nullptr);
    TWClass_PageParams* pageParams = ShownGraphic()->Page()->GetPageParams();
    ASSERT_NE(pageParams, nullptr);
    TGraphicsWindowSteps steps(Driver);
    // A page of 10 x 10 cm, far from any drawing's size.
    const auto smallPage = [&] {
        pageParams->SetPageSizeX(1000);
        pageParams->SetPageSizeY(1000);
    };
    const auto sectionPage = [&] {
        EXPECT_NE(steps.PickPage(LocalizedString(2382)), nullptr);
        return ShownFrame<TWFRM_Section>(steps)->CBKPage();
    };
    const auto scalesPage = [&] {
        EXPECT_NE(steps.PickPage(section->SectionParams()->GetUserClassName()), nullptr);
        return ShownFrame<TWFRM_SectionParams>(steps)->CBKPage();
    };
    const std::vector<std::function<TBorlexCheckBox*()>> pages = {sectionPage, scalesPage};

    // Without a line of two vertices, nothing is laid out on either page.
    ASSERT_LT(section->SectionPoints()->Count(), 2);
    for (const auto& page : pages) {
        TBorlexCheckBox* box = page();
        ASSERT_TRUE(box->isChecked());
        Driver.Click(box);
        Driver.Settle();
        EXPECT_FALSE(section->SectionParams()->KonfigurePage());
        smallPage();
        Driver.Click(page());
        Driver.Settle();
        EXPECT_TRUE(section->SectionParams()->KonfigurePage());
        EXPECT_EQ(pageParams->PageSizeX(), 1000) << "a section without a line laid the page out";
        EXPECT_EQ(pageParams->PageSizeY(), 1000);
    }

    DrawLineFromS1ToS4(*section);
    ASSERT_EQ(section->SectionPoints()->Count(), 2);
    ASSERT_GT(section->SchnittLCMM, 1000);
    for (const auto& page : pages) {
        Driver.Click(page());
        Driver.Settle();
        EXPECT_FALSE(section->SectionParams()->KonfigurePage());
        smallPage();
        Driver.Click(page());
        Driver.Settle();
        EXPECT_TRUE(section->SectionParams()->KonfigurePage());
        EXPECT_EQ(pageParams->PageSizeX(), section->SchnittLCMM) << "the set box did not lay the page out";
        EXPECT_EQ(pageParams->PageSizeY(), section->SchnittHCMM);
    }
    // Unset, a new position lays nothing out either.
    Driver.Click(scalesPage());
    Driver.Settle();
    smallPage();
    auto* params = ShownFrame<TWFRM_SectionParams>(steps);
    ASSERT_NE(params, nullptr);
    steps.TypeAndLeave(params->PosX(), u"4,5"_s);
    Driver.Settle();
    EXPECT_EQ(section->SectionParams()->XPosition(), 450);
    EXPECT_EQ(pageParams->PageSizeX(), 1000) << "an unset box laid the page out";
}

TEST_F(SectionStartCommands, ThePageLayoutBoxesOfBothSitePlanPagesLayThePlanOutAlike)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(plan->HasObjects());
    TWClass_PageParams* pageParams = ShownGraphic()->Page()->GetPageParams();
    ASSERT_NE(pageParams, nullptr);
    TGraphicsWindowSteps steps(Driver);
    const auto planPage = [&] {
        EXPECT_NE(steps.PickPage(plan->GetUserClassName()), nullptr);
        return ShownFrame<TWFRM_SitePlan>(steps)->CBKPage();
    };
    const auto scalesPage = [&] {
        EXPECT_NE(steps.PickPage(plan->SitePlanParams()->GetUserClassName()), nullptr);
        return ShownFrame<TWFRM_SitePlanParams>(steps)->CBKPage();
    };
    const std::vector<std::function<TBorlexCheckBox*()>> pages = {planPage, scalesPage};
    for (const auto& page : pages) {
        TBorlexCheckBox* box = page();
        ASSERT_TRUE(box->isChecked());
        Driver.Click(box);
        Driver.Settle();
        EXPECT_FALSE(plan->SitePlanParams()->KonfigurePage());
        pageParams->SetPageSizeX(1000);
        pageParams->SetPageSizeY(1000);
        Driver.Click(page());
        Driver.Settle();
        EXPECT_TRUE(plan->SitePlanParams()->KonfigurePage());
        EXPECT_EQ(pageParams->PageSizeX(), plan->SitePlanParams()->XPosition() + plan->PlanSize.Width);
        EXPECT_EQ(pageParams->PageSizeY(), plan->SitePlanParams()->YPosition() + plan->PlanSize.Height);
    }
}

// "Objects to display" of a scene used per object (chosen on the scene page): the drawable objects
// along the line, ticked while they show the scene. The space bar on a row takes the scene from its
// object and gives it back; the two buttons give it to all or take it from all; the drawing follows.
// The selected object's offset is typed in whole millimetres; a letter is not taken and an offset
// out of range is refused at its field, keeping the old one.
TEST_F(SectionStartCommands, TheSceneObjectsPageGivesAndTakesTheSceneAndSetsItsOffset)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TGraphicsWindowSteps steps(Driver);
    TWClass_SectionScene* depthScale = SceneOfKind(*section, SectionSceneKinds::KindDepthScale);
    ASSERT_NE(depthScale, nullptr);
    ASSERT_NE(steps.PickPage(depthScale->SceneName()), nullptr);
    auto* scenePage = ShownFrame<TWFRM_SectionScene>(steps);
    ASSERT_NE(scenePage, nullptr);
    // The depth scale is drawn for the left object only; chosen per object it gets its node.
    Driver.Click(scenePage->SceneUse(0));
    Driver.Settle();
    ASSERT_EQ(depthScale->SceneObjectsType(), TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(steps.PickPage(depthScale->SceneName()), nullptr);

    // The scene's node opened with the Right key, then Down to its "Objects to display".
    QTreeWidget* tree = Graphics()->PropsPanel()->PropsTV();
    QTreeWidgetItem* sceneNode = tree->currentItem();
    ASSERT_NE(sceneNode, nullptr);
    QApplication::setActiveWindow(tree->window());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Right);
    Driver.Settle();
    for (int i = 0; i < sceneNode->childCount() && tree->currentItem()->text(0) != LocalizedString(3513); ++i) {
        QTest::keyClick(tree, Qt::Key_Down);
        Driver.Settle();
    }
    ASSERT_EQ(tree->currentItem()->parent(), sceneNode);
    ASSERT_EQ(tree->currentItem()->text(0), LocalizedString(3513));
    auto* page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    for (auto* button : {page->SBAdd(), page->SBDelete()}) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(page->SBAdd()->toolTip(), LocalizedString(1400));
    EXPECT_EQ(page->SBDelete()->toolTip(), LocalizedString(1401));
    TBorlexListBox* list = page->Objects();
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) {
        rows.append(list->item(i)->text());
        EXPECT_EQ(list->item(i)->checkState(), Qt::Checked) << rows.last().toStdString();
    }
    // The line runs from S1 to S4; both lie on it.
    ASSERT_EQ(rows, (QStringList{u"S1"_s, u"S4"_s}));
    const auto objectNamed = [&](const QString& name) -> TWClass_SectionObject* {
        for (qsizetype i = 0; i < section->SectionObjects()->Count(); ++i)
            if (section->SectionObjects()->Object(i)->LongName() == name)
                return section->SectionObjects()->Object(i);
        return nullptr;
    };
    TWClass_SectionObject* s1 = objectNamed(u"S1"_s);
    TWClass_SectionObject* s4 = objectNamed(u"S4"_s);
    ASSERT_TRUE(s1 && s4);
    const uint32_t id = depthScale->ID();
    EXPECT_FALSE(page->EdOX()->isEnabled()) << "an offset without a selected object";
    const std::vector<int32_t> s1Elements = ElementLefts(*s1);
    const std::vector<int32_t> s4Elements = ElementLefts(*s4);
    ASSERT_FALSE(s4Elements.empty());

    // S4 chosen with the keys and unticked with the space bar.
    QApplication::setActiveWindow(list->window());
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    Driver.Settle();
    EXPECT_TRUE(s1->SceneIDs()->HasID(id));
    EXPECT_FALSE(s4->SceneIDs()->HasID(id)) << "the space bar left the scene with S4";
    // The drawing follows: S4's frame lost one element, S1's kept its own.
    EXPECT_EQ(ElementLefts(*s4).size() + 1, s4Elements.size()) << "S4 still draws the depth scale";
    EXPECT_EQ(ElementLefts(*s1), s1Elements);
    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    list = page->Objects();
    QTest::keyClick(list, Qt::Key_Space);
    Driver.Settle();
    EXPECT_TRUE(s4->SceneIDs()->HasID(id)) << "ticked again, S4 did not get the scene back";
    EXPECT_EQ(ElementLefts(*s4).size(), s4Elements.size());
    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"section_scene_objects_page"_s));

    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    Driver.Click(page->SBDelete());
    Driver.Settle();
    EXPECT_FALSE(s1->SceneIDs()->HasID(id));
    EXPECT_FALSE(s4->SceneIDs()->HasID(id));
    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Objects()->item(0)->checkState(), Qt::Unchecked);
    Driver.Click(page->SBAdd());
    Driver.Settle();
    EXPECT_TRUE(s1->SceneIDs()->HasID(id));
    EXPECT_TRUE(s4->SceneIDs()->HasID(id));

    // The offset of S1's depth scale: a depth scale moves sideways only.
    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    page->Objects()->setCurrentRow(0);
    Driver.Settle();
    ASSERT_TRUE(page->EdOX()->isEnabled());
    EXPECT_FALSE(page->EdOY()->isEnabled());
    EXPECT_EQ(s1->ScenePositions()->FindPosition(id), nullptr);
    steps.TypeAndLeave(page->EdOX(), u"12"_s);
    Driver.Settle();
    ASSERT_NE(s1->ScenePositions()->FindPosition(id), nullptr) << "the typed offset made no position";
    EXPECT_EQ(s1->ScenePositions()->GetPosition(id), QPoint(120, 0));
    EXPECT_EQ(s4->ScenePositions()->FindPosition(id), nullptr);
    // Moved 12 mm to the right, S1's depth scale stands 120 page units on; the rest stays.
    std::vector<int32_t> moved = ElementLefts(*s1);
    ASSERT_EQ(moved.size(), s1Elements.size());
    int shifted = 0;
    for (size_t i = 0; i < moved.size(); ++i)
        if (moved[i] != s1Elements[i])
            shifted += moved[i] - s1Elements[i] == 120 ? 1 : 100;
    EXPECT_EQ(shifted, 1) << "not exactly the depth scale moved by 12 mm";
    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    // A letter is not taken by the field; an offset beyond a metre is refused with its message.
    steps.TypeAndLeave(page->EdOX(), u"x"_s);
    Driver.Settle();
    EXPECT_EQ(s1->ScenePositions()->GetPosition(id), QPoint(120, 0));
    page = ShownFrame<TWFRM_SectionSceneObjects>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EdOX()->IntValue(), 12);
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(page->EdOX(), u"200000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty()) << "the offset out of range was not refused";
    EXPECT_EQ(s1->ScenePositions()->GetPosition(id), QPoint(120, 0));
    EXPECT_EQ(page->EdOX()->IntValue(), 12);
    // A stored part of a millimetre (a position of an older file) stays when the field is left
    // as it shows it.
    s1->ScenePositions()->PositionNeed(id)->SetX(125);
    page->Objects()->setCurrentRow(1);
    page->Objects()->setCurrentRow(0);
    Driver.Settle();
    EXPECT_EQ(page->EdOX()->IntValue(), 12);
    steps.TypeAndLeave(page->EdOX(), u"12"_s);
    Driver.Settle();
    EXPECT_EQ(s1->ScenePositions()->GetPosition(id), QPoint(125, 0));
}

// The page of a legend scene added to the drawn section: the name without its trailing blanks, the
// side, the offset up or down ("4,5" mm) and the legend's start and end relative to the section's
// ends; the legend's element moves with its start. An offset out of range is refused at its field.
TEST_F(SectionStartCommands, TheLegendScenePageSetsTheSideTheOffsetAndTheEnds)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene = section->SectionScenes()->AddScene(
        u"Legend A"_s, SectionSceneKinds::KindLegend, TSectionSceneObjectsType::ssot_user);
    ASSERT_NE(scene, nullptr);
    section->TreeViewUI_RefreshChildNodes(false);
    auto* legend = dynamic_cast<TWClass_GraphicLegend*>(scene->SceneObject());
    ASSERT_NE(legend, nullptr);
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(u"Legend A"_s), nullptr);
    auto* page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr) << "the legend scene shows another page";
    EXPECT_EQ(page->EDName()->text(), u"Legend A"_s);
    EXPECT_TRUE(page->CBVisible()->isChecked());

    steps.TypeAndLeave(page->EDName(), u"Legend B  "_s);
    EXPECT_EQ(scene->SceneName(), u"Legend B"_s);
    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EDStartX(), u"5"_s);
    Driver.Settle();
    EXPECT_EQ(legend->LegendStartOffsetX(), 50);
    const TWClass_GraphicElementar* element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr) << "the legend is not drawn";
    const int32_t left = element->Basic()->XPos();
    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EDStartX(), u"10"_s);
    Driver.Settle();
    EXPECT_EQ(legend->LegendStartOffsetX(), 100);
    element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Basic()->XPos(), left + 50) << "5 mm more start did not move the legend by 50 units";
    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EDEndX(), u"-2,5"_s);
    EXPECT_EQ(legend->LegendEndOffsetX(), -25);

    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    const bool wasTop = page->RBTop()->isChecked();
    Driver.Click(wasTop ? page->RBBottom() : page->RBTop());
    EXPECT_EQ(scene->SectionSceneYPosition(),
              wasTop ? TSectionSceneYPosition::ssyp_bottom : TSectionSceneYPosition::ssyp_top);
    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EdOY(), u"4,5"_s);
    EXPECT_EQ(scene->OffsetY(), 45);
    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(page->EdOY(), u"5000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty()) << "the offset out of range was not refused";
    EXPECT_EQ(scene->OffsetY(), 45);
    page = ShownFrame<TWFRM_SectionSceneLegend>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"section_scene_legend_page"_s));
}

namespace SectionStartCommandsDetail {

// The section object of the name; none.
const TWClass_SectionObject* ObjectNamed(const TWClass_Section& section, const QString& name)
{
    for (qsizetype i = 0; i < section.SectionObjects()->Count(); ++i)
        if (section.SectionObjects()->Object(i)->LongName() == name)
            return section.SectionObjects()->Object(i);
    return nullptr;
}

// The fixture's ground elevation of the object of the name, as S.tsv writes it.
double FixtureElevation(const SectionTestSupport::TSectionFixture& fixture, const QString& name)
{
    for (const auto& object : fixture.Objects)
        if (object.Name == name)
            return object.Elevation.toDouble();
    ADD_FAILURE() << "no fixture object " << name.toStdString();
    return 0;
}

// A scene of the kind added to the section as the scenes page adds one: the section told, the
// tree's nodes made anew.
TWClass_SectionScene* AddSectionScene(TWClass_Section& section, const QString& name, uint8_t kind)
{
    TWClass_SectionScene* scene =
        section.SectionScenes()->AddScene(name, kind, TSectionSceneObjectsType::ssot_user);
    if (!scene)
        return nullptr;
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    section.TreeViewUI_RefreshChildNodes(false);
    return scene;
}

// The index of the list's entry whose field in brackets is the field; -1.
int EntryOfField(const QComboBox& list, const QString& field)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i).endsWith(u'[' + field + u']'))
            return i;
    return -1;
}

} // namespace SectionStartCommandsDetail

// The elevation page of a drawn section: its list names the general-data fields of the database's
// object types after an empty entry; the ground elevation chosen as the correction field doubles
// every object's elevation, the empty entry takes the correction away. The inclination field is
// stored as typed without its blanks; the cut-off level takes "-12,5" and refuses "x" at its field.
TEST_F(SectionStartCommands, TheElevationPageChoosesTheCorrectionFieldAndTheCutOff)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    const QStringList lines = section->GetGenDataFieldNames();
    ASSERT_FALSE(lines.isEmpty()) << "the section offers no general-data fields";
    for (const QString& line : lines)
        EXPECT_TRUE(line.endsWith(u']') && line.indexOf(u'[') > 0) << line.toStdString();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(section->SectionParams()->SectionElevationOptions()->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr) << "the elevation node shows no elevation page";
    ASSERT_EQ(page->NNFields()->count(), lines.size() + 1);
    EXPECT_TRUE(page->NNFields()->itemText(0).isEmpty());
    const int elevationEntry = EntryOfField(*page->NNFields(), u"ZCOORDB"_s);
    ASSERT_GT(elevationEntry, 0) << "the ground elevation is not offered";

    const TWClass_SectionObject* s1 = ObjectNamed(*section, u"S1"_s);
    ASSERT_NE(s1, nullptr);
    const double ground = FixtureElevation(Fixture, u"S1"_s);
    EXPECT_DOUBLE_EQ(s1->Elevation, ground);
    PickComboItem(*page->NNFields(), elevationEntry);
    Driver.Settle();
    EXPECT_EQ(section->SectionParams()->CalculateAbsoluteVar(), u"ZCOORDB"_s);
    EXPECT_DOUBLE_EQ(s1->Elevation, 2 * ground) << "the correction by the field was not added";
    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->NNFields()->currentIndex(), elevationEntry) << "the page does not show the chosen field";
    PickComboItem(*page->NNFields(), 0);
    Driver.Settle();
    EXPECT_TRUE(section->SectionParams()->CalculateAbsoluteVar().isEmpty());
    EXPECT_DOUBLE_EQ(s1->Elevation, ground);

    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->CBAngle(), u"$INCLINATION$ "_s);
    EXPECT_EQ(section->SectionParams()->ScaleParams()->AngleField(), u"$INCLINATION$"_s);
    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    Driver.Click(page->UseAngle());
    EXPECT_TRUE(section->SectionParams()->ScaleParams()->UseAngleInGraphic());

    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->EDCut()->isEnabled());
    Driver.Click(page->CBCut());
    EXPECT_TRUE(section->SectionParams()->CutAbsolute());
    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->EDCut()->isEnabled());
    steps.TypeAndLeave(page->EDCut(), u"-12,5"_s);
    EXPECT_EQ(section->SectionParams()->CutAbsoluteValue(), -12.5);
    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EDCut(), u"x"_s);
    EXPECT_EQ(section->SectionParams()->CutAbsoluteValue(), -12.5);
    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EDCut()->Value(), -12.5) << "the field does not show the stored level again";
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(page->EDCut(), u"200000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty()) << "a cut-off level out of range was not refused";
    EXPECT_EQ(section->SectionParams()->CutAbsoluteValue(), -12.5);
    page = ShownFrame<TWFRM_SectionElevationOptions>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"section_elevation_page"_s));
}

// A chosen line of the general-data fields stands for the field in its last brackets; a typed name
// stands for itself. A section without a project offers no fields.
TEST(SectionGenDataFields, AChosenLineNamesTheFieldInItsLastBrackets)
{
    const struct
    {
        QString Line;
        QString Field;
    } cases[] = {
        {u"Ground elevation [ZCOORDB]"_s, u"ZCOORDB"_s},
        {u"Depth [m] [ENDDEPTH]"_s, u"ENDDEPTH"_s},
        {u" $INCLINATION$ "_s, u"$INCLINATION$"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SectionGenDataFields::FieldOfLine(c.Line), c.Field) << c.Line.toStdString();
    const QStringList lines{u"East [XCOORD]"_s, u"Ground elevation [ZCOORDB]"_s};
    EXPECT_EQ(SectionGenDataFields::LineOfField(lines, u"zcoordb"_s), 1);
    EXPECT_EQ(SectionGenDataFields::LineOfField(lines, QString()), -1);
    EXPECT_EQ(SectionGenDataFields::LineOfField(lines, u"YCOORD"_s), -1);

    SectionTestSupport::TSectionDocument document;
    EXPECT_TRUE(document.Section().GetGenDataFieldNames().isEmpty());
}

// The page of a distance-ruler scene added to the drawn section: its height ("7,5" mm), where the
// ruler starts and ends relative to the objects (the element moves with its start) and its side;
// a start out of range is refused at its field. Below the scene stand its options, font and frame.
TEST_F(SectionStartCommands, TheDistanceRulerPageSetsTheHeightAndTheEnds)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene = AddSectionScene(*section, u"Ruler A"_s, SectionSceneKinds::KindDistanceRuler);
    ASSERT_NE(scene, nullptr);
    auto* info = dynamic_cast<TWClass_SectionObjectInfo*>(scene->SceneObject());
    ASSERT_NE(info, nullptr);
    TWClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    TGraphicsWindowSteps steps(Driver);
    QTreeWidgetItem* node = steps.PickPage(u"Ruler A"_s);
    ASSERT_NE(node, nullptr);
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children.append(node->child(i)->text(0));
    EXPECT_TRUE(children.contains(options->GetUserClassName())) << children.join(u", "_s).toStdString();
    EXPECT_GE(children.size(), 3) << "the ruler's font and frame are not below its scene";
    auto* page = ShownFrame<TWFRM_SectionSceneObjectInfo>(steps);
    ASSERT_NE(page, nullptr) << "the ruler scene shows another page";
    EXPECT_EQ(page->EDName()->text(), u"Ruler A"_s);

    steps.TypeAndLeave(page->EDHeightUser(), u"7,5"_s);
    EXPECT_EQ(scene->UserHeight(), 75);
    Driver.Settle();
    const TWClass_GraphicElementar* element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr) << "the ruler is not drawn";
    EXPECT_EQ(element->Basic()->YWide(), 75);
    page = ShownFrame<TWFRM_SectionSceneObjectInfo>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EDStartX(), u"-3"_s);
    Driver.Settle();
    EXPECT_EQ(options->TextLineStartOffsetX(), -30);
    // The ruler starts at the first object's place on the paper, moved by its start.
    const TWClass_SectionObject* s1 = ObjectNamed(*section, u"S1"_s);
    ASSERT_NE(s1, nullptr);
    element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Basic()->XPos(), s1->PapX - 30) << "the ruler does not start 3 mm before S1";
    page = ShownFrame<TWFRM_SectionSceneObjectInfo>(steps);
    ASSERT_NE(page, nullptr);
    steps.TypeAndLeave(page->EDEndX(), u"4,5"_s);
    EXPECT_EQ(options->TextLineEndOffsetX(), 45);
    Driver.Settle();
    element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr);
    const TWClass_SectionObject* s4 = ObjectNamed(*section, u"S4"_s);
    ASSERT_NE(s4, nullptr);
    EXPECT_EQ(element->Basic()->XPos() + element->Basic()->XWide(), s4->PapX + 45)
        << "the ruler does not end 4.5 mm after S4";

    page = ShownFrame<TWFRM_SectionSceneObjectInfo>(steps);
    ASSERT_NE(page, nullptr);
    const bool wasTop = page->RBTop()->isChecked();
    Driver.Click(wasTop ? page->RBBottom() : page->RBTop());
    EXPECT_EQ(scene->SectionSceneYPosition(),
              wasTop ? TSectionSceneYPosition::ssyp_bottom : TSectionSceneYPosition::ssyp_top);
    page = ShownFrame<TWFRM_SectionSceneObjectInfo>(steps);
    ASSERT_NE(page, nullptr);
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(page->EDStartX(), u"-5000"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty()) << "the start out of range was not refused";
    EXPECT_EQ(options->TextLineStartOffsetX(), -30);
}

// The page of a horizontal-scale scene: its shortest width, its ends relative to the objects and
// where the bar stands within its element, moved by the track bar's keys from left to right.
TEST_F(SectionStartCommands, TheHorizontalScalePageSetsTheWidthTheEndsAndTheAlignment)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene = AddSectionScene(*section, u"Scale B"_s, SectionSceneKinds::KindHorizontalScale);
    ASSERT_NE(scene, nullptr);
    auto* scale = dynamic_cast<TWClass_SectionHorScale*>(scene->SceneObject());
    ASSERT_NE(scale, nullptr);
    TWClass_SectionHorScalePosition* position = scale->SectionHorScalePosition();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(u"Scale B"_s), nullptr);
    auto* page = ShownFrame<TWFRM_SectionSceneHorScale>(steps);
    ASSERT_NE(page, nullptr) << "the scale scene shows another page";
    EXPECT_FALSE(page->TBRelX()->toolTip().isEmpty());

    const struct
    {
        TBorlexSpinEdit* (TWFRM_SectionSceneHorScale::*Field)() const;
        QString Typed;
        int16_t (TWClass_SectionHorScalePosition::*Stored)() const;
        int16_t Expected;
    } rows[] = {
        {&TWFRM_SectionSceneHorScale::EDMinWidth, u"50"_s, &TWClass_SectionHorScalePosition::MinWidth, 500},
        {&TWFRM_SectionSceneHorScale::EDStartX, u"2,5"_s, &TWClass_SectionHorScalePosition::StartOffsetX, 25},
        {&TWFRM_SectionSceneHorScale::EDEndX, u"-1,5"_s, &TWClass_SectionHorScalePosition::EndOffsetX, -15},
    };
    for (const auto& row : rows) {
        page = ShownFrame<TWFRM_SectionSceneHorScale>(steps);
        ASSERT_NE(page, nullptr);
        steps.TypeAndLeave((page->*row.Field)(), row.Typed);
        EXPECT_EQ((position->*row.Stored)(), row.Expected) << row.Typed.toStdString();
    }

    Driver.Settle();
    const TWClass_GraphicElementar* element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr) << "the scale bar is not drawn";
    page = ShownFrame<TWFRM_SectionSceneHorScale>(steps);
    ASSERT_NE(page, nullptr);
    page->TBRelX()->setFocus();
    QTest::keyClick(page->TBRelX(), Qt::Key_End);
    Driver.Settle();
    EXPECT_EQ(position->RelativeHorPosition(), 100);
    page = ShownFrame<TWFRM_SectionSceneHorScale>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TBRelX()->value(), 100);
    page->TBRelX()->setFocus();
    QTest::keyClick(page->TBRelX(), Qt::Key_Home);
    Driver.Settle();
    EXPECT_EQ(position->RelativeHorPosition(), 0);
}

// The ruler's labelling page below its scene: the heading typed, the macro made in the macro
// editor from the edit's button (each object's text then follows it), a translation chosen from
// the list, and the texts between the objects. Cancel in the editor keeps the macro.
TEST_F(SectionStartCommands, TheRulerLabellingPageSetsTheHeadingTheMacroAndThePlace)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene = AddSectionScene(*section, u"Ruler C"_s, SectionSceneKinds::KindDistanceRuler);
    ASSERT_NE(scene, nullptr);
    auto* info = dynamic_cast<TWClass_SectionObjectInfo*>(scene->SceneObject());
    ASSERT_NE(info, nullptr);
    TWClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(u"Ruler C"_s), nullptr);
    ASSERT_NE(steps.PickPage(options->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SectionObjectInfoOptions>(steps);
    ASSERT_NE(page, nullptr) << "the ruler's options show no labelling page";

    steps.TypeAndLeave(page->ControlNamed(u"EDCaption"_s), u"Distance [m]"_s);
    EXPECT_EQ(options->TextCaption(), u"Distance [m]"_s);

    auto* macroEdit = page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    ASSERT_NE(macroEdit, nullptr);
    EXPECT_FALSE(macroEdit->Button()->toolTip().isEmpty());
    EXPECT_FALSE(macroEdit->Button()->icon().isNull());
    const QString macroBefore = options->TextMacro();
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"cancelled"_s);
        Driver.Click(dialog.ButtonCancel());
    });
    macroEdit->Button()->trigger();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(options->TextMacro(), macroBefore);
    page = ShownFrame<TWFRM_SectionObjectInfoOptions>(steps);
    ASSERT_NE(page, nullptr);
    macroEdit = page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClick(dialog.Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.Memo(), u"<$%Distance@.2$> "_s);
        Driver.Click(dialog.ButtonOK());
    });
    macroEdit->Button()->trigger();
    Driver.ExpectAllWindowsSeen();
    Driver.Settle();
    EXPECT_EQ(options->TextMacro(), u"<$%Distance@.2$>"_s);
    const auto* ruler = dynamic_cast<const TWClass_DrawSectionObjectInfo*>(section->FindSceneElement(*scene));
    ASSERT_NE(ruler, nullptr) << "the ruler is not drawn";
    const TWClass_SectionObjectTexts* texts = ruler->SectionObjectInfo()->SectionObjectTexts();
    ASSERT_GE(texts->Count(), 2);
    // S1 to S4 along the line: hypot(200, 80) m (python3: 215.41).
    EXPECT_EQ(texts->Text(0)->ObjectText(), u"<215.41>"_s);

    page = ShownFrame<TWFRM_SectionObjectInfoOptions>(steps);
    ASSERT_NE(page, nullptr);
    auto* types = page->ControlAs<QComboBox>(u"CBL_TRC"_s);
    ASSERT_NE(types, nullptr);
    ASSERT_GT(types->count(), 1) << "no translation types offered";
    PickComboItem(*types, 1);
    Driver.Settle();
    EXPECT_NE(options->TranslateTRC(), 0);
    EXPECT_EQ(options->TranslateTRC(), TWClass_TranslationTypes::TypeNumberOfName(types->itemText(1)));

    page = ShownFrame<TWFRM_SectionObjectInfoOptions>(steps);
    ASSERT_NE(page, nullptr);
    Driver.Click(page->ControlAs<QRadioButton>(u"RBBetween"_s));
    EXPECT_EQ(options->TextPositionType(), TSectionObjectInfoTextPosition::spoitp_BetweenObjects);
}

// The macro editor of the ruler's labelling page offers the ruler's calculated distances beside the
// objects' fields: searched by typing, the straight distance between the objects is put into the
// text with a double click, and OK gives the first object's text that distance to S4 (python3:
// hypot(200, 80) = 215.41 m).
TEST_F(SectionStartCommands, TheRulerMacroEditorOffersTheCalculatedDistances)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene =
        AddSectionScene(*section, u"Ruler M"_s, SectionSceneKinds::KindDistanceRuler);
    ASSERT_NE(scene, nullptr);
    TWClass_SectionObjectInfoOptions* options =
        static_cast<TWClass_SectionObjectInfo*>(scene->SceneObject())->SectionObjectInfoOptions();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(u"Ruler M"_s), nullptr);
    ASSERT_NE(steps.PickPage(options->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SectionObjectInfoOptions>(steps);
    ASSERT_NE(page, nullptr);
    auto* macroEdit = page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    ASSERT_NE(macroEdit, nullptr);
    QStringList offered;
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.EDSearch()->setFocus();
        QTest::keyClicks(dialog.EDSearch(), u"distance"_s);
        Driver.Settle();
        QTreeWidget& list = *dialog.ParamList();
        QTreeWidgetItem* objectDistance = nullptr;
        for (QTreeWidgetItemIterator it(&list); *it; ++it) {
            if ((*it)->isHidden() || (*it)->childCount() > 0)
                continue;
            offered.append((*it)->text(1));
            if ((*it)->text(1).contains(u"ObjectDistance"_s))
                objectDistance = *it;
        }
        ASSERT_NE(objectDistance, nullptr) << offered.join(u", "_s).toStdString();
        dialog.Memo()->setFocus();
        QTest::keyClick(dialog.Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog.Memo(), Qt::Key_Delete);
        // The group opened with a click on it and the Right key, then the parameter double-clicked.
        QTreeWidgetItem* group = objectDistance->parent();
        ASSERT_NE(group, nullptr);
        list.scrollToItem(group);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(group).center());
        QTest::keyClick(&list, Qt::Key_Right);
        Driver.Settle();
        list.scrollToItem(objectDistance);
        const QPoint at = list.visualItemRect(objectDistance).center();
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
        Driver.Click(dialog.ButtonOK());
    });
    macroEdit->Button()->trigger();
    Driver.ExpectAllWindowsSeen();
    Driver.Settle();
    EXPECT_TRUE(offered.filter(u"Distance"_s).size() >= 2) << offered.join(u", "_s).toStdString();
    EXPECT_TRUE(options->TextMacro().contains(u"ObjectDistance"_s)) << options->TextMacro().toStdString();
    const auto* ruler = dynamic_cast<const TWClass_DrawSectionObjectInfo*>(section->FindSceneElement(*scene));
    ASSERT_NE(ruler, nullptr);
    const TWClass_SectionObjectTexts* texts = ruler->SectionObjectInfo()->SectionObjectTexts();
    ASSERT_EQ(texts->Count(), 2);
    EXPECT_TRUE(texts->Text(0)->ObjectText().startsWith(u"215.4"_s))
        << texts->Text(0)->ObjectText().toStdString();
    EXPECT_EQ(texts->Text(1)->ObjectText(), QString()) << "the last object has no distance";
}

// The ruler's macro typed key by key into its labelling page names a field of the objects' general
// data: every object's text is that object's long name as the database holds it (the fixture's
// name), the last object's too, whose distances are empty; the default macro of distances gives the
// last object no text.
TEST_F(SectionStartCommands, TheRulerTextsExpandTheObjectsFields)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene =
        AddSectionScene(*section, u"Ruler D"_s, SectionSceneKinds::KindDistanceRuler);
    ASSERT_NE(scene, nullptr);
    auto* info = dynamic_cast<TWClass_SectionObjectInfo*>(scene->SceneObject());
    ASSERT_NE(info, nullptr);
    TWClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    const auto rulerTexts = [&]() -> const TWClass_SectionObjectTexts* {
        const auto* ruler =
            dynamic_cast<const TWClass_DrawSectionObjectInfo*>(section->FindSceneElement(*scene));
        return ruler ? ruler->SectionObjectInfo()->SectionObjectTexts() : nullptr;
    };
    const TWClass_SectionObjectTexts* texts = rulerTexts();
    ASSERT_NE(texts, nullptr) << "the ruler is not drawn";
    // S1 and S4 stand on the line; S2 and S3 are not projected.
    ASSERT_EQ(texts->Count(), 2);
    EXPECT_FALSE(texts->Text(0)->ObjectText().isEmpty());
    EXPECT_TRUE(texts->Text(1)->ObjectText().isEmpty()) << texts->Text(1)->ObjectText().toStdString();

    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(u"Ruler D"_s), nullptr);
    ASSERT_NE(steps.PickPage(options->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SectionObjectInfoOptions>(steps);
    ASSERT_NE(page, nullptr) << "the ruler's options show no labelling page";
    auto* macroEdit = page->ControlAs<TBorlexButtonEdit>(u"EDMacro"_s);
    ASSERT_NE(macroEdit, nullptr);
    macroEdit->setFocus();
    QTest::keyClick(macroEdit, Qt::Key_A, Qt::ControlModifier);
    steps.TypeAndLeave(macroEdit, u"[$LONGNAME$]"_s);
    Driver.Settle();
    EXPECT_EQ(options->TextMacro(), u"[$LONGNAME$]"_s);
    texts = rulerTexts();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts->Count(), 2);
    const struct
    {
        qsizetype Index;
        QString Name;
    } rows[] = {{0, Fixture.Objects[0].Name}, {1, Fixture.Objects[3].Name}};
    for (const auto& row : rows) {
        ASSERT_TRUE(row.Name == u"S1"_s || row.Name == u"S4"_s) << row.Name.toStdString();
        const TWClass_SectionObject* object = ObjectNamed(*section, row.Name);
        ASSERT_NE(object, nullptr) << row.Name.toStdString();
        EXPECT_EQ(texts->Text(row.Index)->ObjectText(), u'[' + row.Name + u']') << row.Name.toStdString();
        EXPECT_EQ(texts->Text(row.Index)->ObjectPosition(), object->PapX) << row.Name.toStdString();
    }
}

// A distance ruler added to the drawn section, then only the horizontal scale typed on the scales
// page: the objects move on the paper, and the ruler's ends move with them, from the first one's
// place less its start to the last one's place plus its end; the last object's frame, which holds
// the ruler, spans it at its new place.
TEST_F(SectionStartCommands, TheRulerFollowsTheObjectsWhenTheScaleChanges)
{
    TWClass_Section* section = BeginDrawnSection();
    ASSERT_NE(section, nullptr);
    TWClass_SectionScene* scene =
        AddSectionScene(*section, u"Ruler E"_s, SectionSceneKinds::KindDistanceRuler);
    ASSERT_NE(scene, nullptr);
    auto* info = dynamic_cast<TWClass_SectionObjectInfo*>(scene->SceneObject());
    ASSERT_NE(info, nullptr);
    const TWClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(section->SectionParams()->GetUserClassName()), nullptr);
    auto* params = ShownFrame<TWFRM_SectionParams>(steps);
    ASSERT_NE(params, nullptr);
    const TWClass_SectionObject* s1 = ObjectNamed(*section, u"S1"_s);
    const TWClass_SectionObject* s4 = ObjectNamed(*section, u"S4"_s);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s4, nullptr);
    const int32_t s4Before = s4->PapX;
    steps.TypeAndLeave(params->HorScale(), u"2000"_s);
    Driver.Settle();
    ASSERT_EQ(section->SectionParams()->HorizontalScale(), 2000.0);
    ASSERT_NE(s4->PapX, s4Before) << "the new scale did not move S4";
    // S1 to S4 along the line: hypot(200, 80) m (python3: 215.4066) at 1 : 2000 in tenths of a
    // millimetre, from S1's place.
    EXPECT_EQ(s4->PapX - s1->PapX, 1077);
    const TWClass_GraphicElementar* element = section->FindSceneElement(*scene);
    ASSERT_NE(element, nullptr) << "the ruler is not drawn";
    EXPECT_EQ(element->Basic()->XPos(), s1->PapX + options->TextLineStartOffsetX());
    EXPECT_EQ(element->Basic()->XPos() + element->Basic()->XWide(), s4->PapX + options->TextLineEndOffsetX())
        << "the ruler does not end at S4 plus its end";
    // The ruler stands in S4's frame, which spans its elements where they now are.
    const TWClass_SObjectFrame* frame = s4->ObjectFrame;
    ASSERT_NE(frame, nullptr);
    int64_t right = std::numeric_limits<int64_t>::min();
    bool holdsRuler = false;
    for (qsizetype i = 0; i < frame->ChildCount(); ++i) {
        right = std::max<int64_t>(right, frame->ChildAt(i)->ExtR.Right);
        holdsRuler = holdsRuler || frame->ChildAt(i) == element;
    }
    EXPECT_TRUE(holdsRuler);
    EXPECT_EQ(frame->Basic()->XPos() + frame->Basic()->XWide(), right)
        << "S4's frame ends where its elements ended before the scale changed";
}

// The pages below a site plan's symbol scene. The symbol: the list of data fields is the plan's,
// "variable" with a field chosen stores the field in its brackets, "fixed" again keeps it; the
// angle typed "45,5" stands on the track bar too, the bar's end key gives 360 in the edit. The
// colour: a colour picked from the box and a transparent background. The size: "7,5" mm wide, "60"
// refused at its field, the size locked while it is read from data. The pen takes the symbol's
// colour. The plan then matches its reviewed picture.
TEST_F(SectionStartCommands, TheSitePlanSymbolPagesSetSymbolColourSizeAndPen)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    TWClass_SitePlanScene* scene = nullptr;
    for (qsizetype i = 0; i < plan->SitePlanScenes()->Count() && !scene; ++i)
        if (plan->SitePlanScenes()->Scene(i)->SceneType() == TWClass_SitePlanScene::KindSymbol)
            scene = plan->SitePlanScenes()->Scene(i);
    ASSERT_NE(scene, nullptr);
    auto* symbol = dynamic_cast<TWClass_SitePlanSymbol*>(scene->SceneObject());
    ASSERT_NE(symbol, nullptr);
    const QStringList lines = plan->GetGenDataFieldNames();
    ASSERT_FALSE(lines.isEmpty());
    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(scene->SceneName()), nullptr);

    TWClass_SitePlanSymbolType* type = symbol->SymbolType();
    ASSERT_NE(steps.PickPage(type->GetUserClassName()), nullptr);
    auto* typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr) << "the symbol type shows no symbol page";
    ASSERT_EQ(typePage->CBVars()->count(), lines.size());
    EXPECT_FALSE(typePage->CBVars()->isEnabled()) << "the field list is open for a fixed symbol";
    Driver.Click(typePage->RBRead());
    EXPECT_TRUE(type->ReadFromData());
    typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr);
    ASSERT_TRUE(typePage->CBVars()->isEnabled());
    EXPECT_FALSE(typePage->TheSymbBox()->isEnabled()) << "the fixed symbol is open while read from data";
    const int entry = EntryOfField(*typePage->CBVars(), u"ZCOORDB"_s);
    ASSERT_GE(entry, 0);
    PickComboItem(*typePage->CBVars(), entry);
    Driver.Settle();
    EXPECT_EQ(type->DataSource(), u"ZCOORDB"_s);
    typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr);
    EXPECT_EQ(typePage->CBVars()->currentIndex(), entry) << "the page does not show the stored field";
    Driver.Click(typePage->RBNoRead());
    EXPECT_FALSE(type->ReadFromData());
    EXPECT_EQ(type->DataSource(), u"ZCOORDB"_s);
    typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr);
    steps.TypeAndLeave(typePage->EdAngle(), u"45,5"_s);
    EXPECT_EQ(type->SymbolAngle(), 455);
    typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr);
    EXPECT_EQ(typePage->TBAngle()->value(), 45);
    typePage->TBAngle()->setFocus();
    QTest::keyClick(typePage->TBAngle(), Qt::Key_End);
    Driver.Settle();
    EXPECT_EQ(type->SymbolAngle(), 3600);
    typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr);
    EXPECT_EQ(typePage->EdAngle()->Value(), 360);
    steps.TypeAndLeave(typePage->EdAngle(), u"0"_s);
    EXPECT_EQ(type->SymbolAngle(), 0);
    typePage = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(typePage, nullptr);
    EXPECT_TRUE(ImageMatchesReference(typePage->grab().toImage(), u"siteplan_symbol_type_page"_s));

    TWClass_SitePlanColorType* color = symbol->ColorType();
    ASSERT_NE(steps.PickPage(color->GetUserClassName()), nullptr);
    auto* colorPage = ShownFrame<TWFRM_SitePlanColorType>(steps);
    ASSERT_NE(colorPage, nullptr) << "the symbol colour shows no colour page";
    ASSERT_GT(colorPage->ColorBox()->count(), 4);
    PickComboItem(*colorPage->ColorBox(), 4);
    Driver.Settle();
    colorPage = ShownFrame<TWFRM_SitePlanColorType>(steps);
    ASSERT_NE(colorPage, nullptr);
    EXPECT_EQ(uint32_t(color->Color()), colorPage->ColorBox()->GDIColor());
    Driver.Click(colorPage->RBTrans());
    EXPECT_TRUE(color->Transparent());
    colorPage = ShownFrame<TWFRM_SitePlanColorType>(steps);
    ASSERT_NE(colorPage, nullptr);
    EXPECT_TRUE(colorPage->RBNoRead()->isChecked()) << "the background pair took the fixed-or-variable pair along";
    Driver.Click(colorPage->RBOp());
    EXPECT_FALSE(color->Transparent());

    TWClass_SitePlanSizeType* size = symbol->SizeType();
    ASSERT_NE(steps.PickPage(size->GetUserClassName()), nullptr);
    auto* sizePage = ShownFrame<TWFRM_SitePlanSizeType>(steps);
    ASSERT_NE(sizePage, nullptr) << "the symbol size shows no size page";
    steps.TypeAndLeave(sizePage->EDX(), u"7,5"_s);
    EXPECT_EQ(size->SizeX(), 75);
    sizePage = ShownFrame<TWFRM_SitePlanSizeType>(steps);
    ASSERT_NE(sizePage, nullptr);
    QString refusal;
    Driver.OnMessageBox([&](const QString& text) { refusal = text; });
    steps.TypeAndLeave(sizePage->EDY(), u"60"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty()) << "a size beyond 50 mm was not refused";
    EXPECT_NE(size->SizeY(), 600);
    sizePage = ShownFrame<TWFRM_SitePlanSizeType>(steps);
    ASSERT_NE(sizePage, nullptr);
    steps.TypeAndLeave(sizePage->EDY(), u"7,5"_s);
    EXPECT_EQ(size->SizeY(), 75);
    sizePage = ShownFrame<TWFRM_SitePlanSizeType>(steps);
    ASSERT_NE(sizePage, nullptr);
    Driver.Click(sizePage->RBRead());
    EXPECT_TRUE(size->ReadFromData());
    sizePage = ShownFrame<TWFRM_SitePlanSizeType>(steps);
    ASSERT_NE(sizePage, nullptr);
    EXPECT_FALSE(sizePage->EDX()->isEnabled());
    Driver.Click(sizePage->RBNoRead());
    EXPECT_FALSE(size->ReadFromData());

    TWClass_SitePlanSymbolParams* pen = symbol->SymbolParams();
    ASSERT_NE(steps.PickPage(pen->GetUserClassName()), nullptr);
    auto* penPage = ShownFrame<TWFRM_SitePlanSymbolParams>(steps);
    ASSERT_NE(penPage, nullptr) << "the symbol pen shows no pen page";
    const bool fromSymbol = pen->LineColorFromSymbol();
    Driver.Click(penPage->ControlAs<QCheckBox>(u"CBColFromS"_s));
    EXPECT_NE(pen->LineColorFromSymbol(), fromSymbol);
    Driver.Settle();
    EXPECT_TRUE(ImageMatchesReference(steps.GrabSurface(), u"siteplan_symbol_pages"_s));
}

// A symbol library that does not load: the error dialog names it, the symbol keeps its library
// and the list shows that library again.
TEST_F(SectionStartCommands, ASymbolLibraryThatDoesNotLoadKeepsTheOldOne)
{
    TWClass_SitePlan* plan = BeginSitePlan();
    ASSERT_NE(plan, nullptr);
    TWClass_SitePlanSymbolType* type = nullptr;
    for (qsizetype i = 0; i < plan->SitePlanScenes()->Count() && !type; ++i)
        if (auto* symbol = dynamic_cast<TWClass_SitePlanSymbol*>(plan->SitePlanScenes()->Scene(i)->SceneObject()))
            type = symbol->SymbolType();
    ASSERT_NE(type, nullptr);
    TSGN_SymReg* registry = SymbolRegistry();
    ASSERT_NE(registry, nullptr);
    const QString folder = registry->SystemLibraryFolder();
    ASSERT_TRUE(folder.startsWith(QDir::tempPath()) || folder.startsWith(Driver.Folder()))
        << "the program's library folder is not the test's own: " << folder.toStdString();
    QFile broken(folder + u"BROKEN.SYM"_s);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no symbol library");
    broken.close();
    registry->ReadSymbList();
    const QString before = type->SymbTab();

    TGraphicsWindowSteps steps(Driver);
    ASSERT_NE(steps.PickPage(type->GetUserClassName()), nullptr);
    auto* page = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(page, nullptr);
    const int entry = page->CBSymbTabs()->findText(u"BROKEN"_s, Qt::MatchFixedString);
    ASSERT_GE(entry, 0) << "the broken library is not offered";
    QStringList error;
    Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    PickComboItem(*page->CBSymbTabs(), entry);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(error.isEmpty()) << "the failed library said nothing";
    EXPECT_EQ(type->SymbTab(), before);
    page = ShownFrame<TWFRM_SitePlanSymbolType>(steps);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CBSymbTabs()->currentText().compare(before, Qt::CaseInsensitive), 0);
    QFile::remove(folder + u"BROKEN.SYM"_s);
    registry->ReadSymbList();
}

// The quick setting of a layout's overview site plan, from the quick view's quick-settings button:
// the scale typed goes to the plan at once, "2e8" is refused at its field, the map's corner typed
// with a decimal comma moves the map, and Reset gives the plan its fitted map again.
TEST_F(SectionStartCommands, TheSitePlanScaleQuickSettingSetsTheScaleTheCornerAndResets)
{
    DoneQVLayouts();
    const bool threads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
    const QString folder = Driver.Folder() + u"Layouts/"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetIsLayout(true);
        layout->SetDescription(u"Overview"_s);
        auto* plan = static_cast<TWClass_SitePlan*>(layout->MasterSitePlan());
        ASSERT_NE(plan, nullptr);
        plan->SetUseInLayoutOverview(true);
        layout->QVClasses()->AddQVClass(TWClass_QVC_SiteplanScale::ClassNumber);
        layout->SetGRLPagesC();
        layout->SaveToFile(folder + u"Overview.WLO"_s);
    }
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    config->LayoutLists()->SetItems(TBorlexStringList());
    TBorlexStringList folders;
    folders.Add(folder);
    config->LayoutFolders()->SetItems(folders);
    config->REGSave(QVLConfigRegOption::CRG_FullSave);

    Driver.SelectNode(QueryPath());
    Driver.Settle();
    TGraphicsWindowSteps steps(Driver);
    TGRF_MAIN& window = steps.Open(u"TB_QV"_s);
    ASSERT_NE(QVLayoutsRoot(), nullptr);
    TWClass_QVLayout* entry = nullptr;
    for (const auto& root : QVLayoutsRoot()->LayoutFolders())
        if (!entry)
            entry = root->FindChildLayout(u"Overview"_s);
    ASSERT_NE(entry, nullptr);
    window.QuickView_SelectNode(entry, nullptr);
    Driver.Settle();
    ASSERT_NE(window.CurrentQVLayout(), nullptr);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    auto* plan = static_cast<TWClass_SitePlan*>(graphic->MasterSitePlan());
    TWClass_SitePlanParams* params = plan->SitePlanParams();

    steps.EditQuickSettings([&](TDlg_TWProp& dialog) {
        ASSERT_NE(steps.PickDialogPage(dialog, TW_Borlex::CreateRoot<TWClass_QVC_SiteplanScale>()->GetUserClassName()),
                  nullptr);
        auto* scale = dynamic_cast<TBorlexSpinEdit*>(steps.DialogControl(dialog, u"REScale"_s));
        ASSERT_NE(scale, nullptr) << "the quick settings show no site-plan scale";
        EXPECT_EQ(scale->Value(), std::nearbyint(params->MapScale()));
        steps.TypeAndLeave(scale, u"2500"_s);
        EXPECT_EQ(params->MapScale(), 2500) << "the scale did not reach the plan";
        EXPECT_TRUE(params->QVScaleSetting);
        QString refusal;
        Driver.OnMessageBox([&](const QString& text) { refusal = text; });
        steps.TypeAndLeave(scale, u"2e8"_s);
        Driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(refusal.isEmpty()) << "a scale beyond 1:100,000,000 was not refused";
        EXPECT_EQ(params->MapScale(), 2500);

        auto* east = dynamic_cast<TBorlexSpinEdit*>(steps.DialogControl(dialog, u"REXMin"_s));
        ASSERT_NE(east, nullptr);
        steps.TypeAndLeave(east, u"3500050,5"_s);
        EXPECT_TRUE(params->QVStartSetting) << "the corner did not reach the plan";
        const TWClass_QVC_SiteplanScale* selector = nullptr;
        for (qsizetype i = 0; i < graphic->QVLiveSelectors()->Count() && !selector; ++i)
            selector = dynamic_cast<const TWClass_QVC_SiteplanScale*>(graphic->QVLiveSelectors()->Selector(i));
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->MinX(), 3500050.5);
        auto* reset = dynamic_cast<TBorlexButton*>(steps.DialogControl(dialog, u"BtReset"_s));
        ASSERT_NE(reset, nullptr);
        EXPECT_FALSE(reset->toolTip().isEmpty());
        EXPECT_FALSE(reset->icon().isNull());
        Driver.Click(reset);
        Driver.Settle();
        EXPECT_FALSE(params->QVStartSetting);
        EXPECT_FALSE(params->QVScaleSetting);
        Driver.Click(dialog.ButtonCancel);
    });
    // The layouts go after the window that shows one of them.
    Driver.Stop();
    DoneQVLayouts();
    TWClass_QVLayout::LoadInThreads = threads;
}
