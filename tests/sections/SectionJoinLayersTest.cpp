// Joining layers of the logs of a cross section in the graphics window: the section tool's button,
// picks on the drawn logs, "Join layers" with its previews, and the tool's settings from the
// button's menu.
#include "SectionTestSupport.h"

#include "BoreholeLogStore.h"
#include "BorlexTestSupport.h"
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/schema/TPJO_Database.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TDrawSign.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSignPalette.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_NamedGraphicSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexPaintBox.h"
#include "logdata/TSVO_LayerPics.h"
#include "logs/elements/TW_DrawLog.h"
#include "objects/TObjectDatabaseAccess.h"
#include "sections/section/TW_Section.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionPoints.h"
#include "sections/ui/TDLG_GRF_SectionToolConfig.h"
#include "sections/ui/TDlgSectionTool.h"
#include "sections/ui/TSectionMapBox.h"
#include "sections/ui/TSectionToolsHook.h"
#include "sections/ui/TTool_CrossSection_Line.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace SectionJoinLayersTestDetail {

const QString ToolKey = u"ChildWindows\\GRFMAIN"_s;
const QString ToolSection = u"SectionTool"_s;

// Fixture S in a SQLite file of the folder: S1 to S5, S1 and S4 with three layers each, whose
// middle layers (sand at S1, gravel at S4) are the ones joined.
QString WriteJoinFixtureDatabase(const QString& folder, const SectionTestSupport::TSectionFixture& fixture)
{
    {
        QString whyNot;
        TPJO_Database setup(FDC_DataBase, u"Setup"_s);
        EXPECT_TRUE(OpenTestConnection(setup, TTestBackend::SQLite, folder, whyNot)) << whyNot.toStdString();
        BoreholeLogStore::PrepareBoreholeDatabase(setup, {}, {u"S-1"_s, u"sect"_s, u"Sections"_s},
                                                  fixture.Project);
        TObjectDatabaseAccess access(setup);
        int32_t number = 0;
        for (const SectionTestSupport::TSectionFixtureObject& object : fixture.Objects) {
            if (number == 5)
                break;
            LayerColumnFixture::TFixtureBorehole borehole = SectionTestSupport::FixtureBorehole(object);
            if (object.Name == u"S1"_s)
                borehole.Layers = {{2.0, u"Mu"_s, {}, {}}, {5.0, u"S"_s, {}, {}}, {10.0, u"U"_s, {}, {}}};
            else if (object.Name == u"S4"_s)
                borehole.Layers = {{1.5, u"Mu"_s, {}, {}}, {6.0, u"G"_s, {}, {}}, {10.0, u"T"_s, {}, {}}};
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, ++number, borehole, fixture.Project));
        }
    }
    return QDir(folder).filePath(u"test.db"_s);
}

class SectionJoinLayers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fixture = SectionTestSupport::ReadSectionFixture();
        Driver.Start();
        Driver.Window().resize(1280, 800);
        RegisterFileConnection(Driver, u"Sections"_s, WriteJoinFixtureDatabase(Driver.Folder(), Fixture),
                               false);
        Driver.ExpectAllWindowsSeen();
    }

    void TearDown() override
    {
        // The tool's settings are program-wide: the next test starts from the defaults.
        TGraphicEditorOptions& options = GraphicEditorOptions();
        options.ConnectionBorder = 1;
        options.AutoConnect2 = false;
        options.AutoFillSign = false;
    }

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
    TWClass_Section& Section() const { return *static_cast<TWClass_Section*>(ShownGraphic()->MasterCross()); }

    const TWClass_SectionObject* Object(const QString& name) const
    {
        const TWClass_SectionObjects* objects = Section().SectionObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == name)
                return objects->Object(i);
        return nullptr;
    }

    // "Cross-section" on the query node, then S1 and S4 clicked on the line tool's map: the line
    // runs from S1 to S4 and both are drawn.
    bool BeginSectionOfS1AndS4()
    {
        Driver.SelectNode(QueryPath());
        Driver.ClickCommand(LocalizedString(2382));
        if (!Driver.WaitFor([&] {
                TWClass_Graphic* graphic = ShownGraphic();
                const auto* section =
                    graphic ? static_cast<const TWClass_Section*>(graphic->MasterCross()) : nullptr;
                return section && section->SectionObjects()->Count() >= 4;
            }))
            return false;
        TGraphicsWindowSteps steps(Driver);
        if (!steps.PickPage(LocalizedString(2776)))
            return false;
        TTool_CrossSection_Line* lineTool =
            TSectionToolsHook::Instance().LineTool(Graphics()->SectionToolsHost());
        if (!lineTool || !Driver.WaitFor([&] { return lineTool->isVisible(); }))
            return false;
        QWidget* map = lineTool->MapBox()->Map();
        for (const QString& name : {u"S1"_s, u"S4"_s}) {
            map->repaint();
            const TWClass_SectionObject* object = Object(name);
            if (!object)
                return false;
            QTest::mouseClick(map, Qt::LeftButton, {}, QPoint(object->MapPapX + 20, object->MapPapY + 20));
            Driver.Settle();
        }
        return Section().SectionPoints()->Count() == 2 && Object(u"S1"_s)->ObjectFrame &&
               Object(u"S4"_s)->ObjectFrame;
    }

    // The layer column drawn in the object's frame.
    TWClass_DrawLog* LogOf(const QString& name) const
    {
        const TWClass_SectionObject* object = Object(name);
        if (!object || !object->ObjectFrame)
            return nullptr;
        for (qsizetype i = 0; i < object->ObjectFrame->ChildCount(); ++i)
            if (auto* log = dynamic_cast<TWClass_DrawLog*>(object->ObjectFrame->ChildAt(i)))
                return log;
        return nullptr;
    }

    // A page point in the middle of the layer column at the depth (m below the ground), the column
    // drawn at 1:100 from its base.
    static QPoint PointAt(const TWClass_DrawLog& log, double depth)
    {
        return QPoint(log.Basic()->XPos() + log.Basic()->BasePX() + log.TRCBSWide / 2,
                      TopOf(log) + int32_t(std::lround(depth * 100)));
    }
    static int32_t TopOf(const TWClass_DrawLog& log) { return log.Basic()->YPos() + log.Basic()->BasePY(); }

    // A press and release of the left button on the page point.
    void ClickPage(TGraphicsWindowSteps& steps, const QPoint& page, Qt::KeyboardModifiers modifiers = {})
    {
        steps.ClickAt(TWRect{page.x(), page.y(), page.x(), page.y()}, modifiers);
        Driver.Settle();
    }

    QToolButton* SectionButton() const { return Graphics()->findChild<QToolButton*>(u"TB_Section"_s); }

    std::vector<TWClass_DrawPolyLine*> PolyLines() const
    {
        std::vector<TWClass_DrawPolyLine*> lines;
        const TWClass_GraphicObjects* elements = ShownGraphic()->GraphicObjects();
        for (qsizetype i = 0; i < elements->Count(); ++i)
            if (auto* line = dynamic_cast<TWClass_DrawPolyLine*>(elements->ElementAt(i)))
                lines.push_back(line);
        return lines;
    }

    // The configuration dialog from the section tool button's menu; the handler takes it.
    void ConfigureTool(const std::function<void(TDLG_GRF_SectionToolConfig&)>& handler)
    {
        QToolButton* button = SectionButton();
        ASSERT_NE(button, nullptr);
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, button->rect().center(),
                                     button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(button, &rightClick);
        QMenu* tools = Graphics()->CommandMenu(u"PUTools"_s);
        ASSERT_TRUE(Driver.WaitFor([tools] { return tools->isVisible(); }));
        ASSERT_EQ(tools->actions().size(), 1);
        QAction* preferences = tools->actions().front();
        EXPECT_EQ(preferences->text(), LocalizedString(1545));
        bool seen = false;
        Driver.OnWindow<TDLG_GRF_SectionToolConfig>([&](TDLG_GRF_SectionToolConfig& dialog) {
            seen = true;
            handler(dialog);
        });
        QTest::mouseClick(tools, Qt::LeftButton, {}, tools->actionGeometry(preferences).center());
        Driver.Settle();
        Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(seen);
    }

    SectionTestSupport::TSectionFixture Fixture;
    TBorlexWindowDriver Driver;
};

// A click on the box or circle of a check box or radio button, where the user clicks.
void ClickRadio(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The three previews side by side, as the dialog shows them.
QImage PreviewsOf(TDlgSectionTool& dialog)
{
    const std::vector<TBorlexPaintBox*> boxes{dialog.LeftSign(), dialog.ResSign(), dialog.RightSign()};
    QImage picture(int(boxes.size()) * (boxes[0]->width() + 4), boxes[0]->height(), QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QPainter painter(&picture);
    for (size_t i = 0; i < boxes.size(); ++i)
        painter.drawImage(int(i) * (boxes[0]->width() + 4), 0, boxes[i]->Picture());
    return picture;
}

} // namespace SectionJoinLayersTestDetail

using namespace SectionJoinLayersTestDetail;

// The section tool's button, a pick on the sand of S1 and on the gravel of S4, and the button
// released: "Join layers" shows the sand on the left, the gravel on the right and their mix as
// the result; a double-click on the left preview takes the sand, and OK joins the two layers by one
// filled polyline from the right edge of the sand to the left edge of the gravel (the contained
// edges). The tool then is the pointer again.
TEST_F(SectionJoinLayers, PicksOnTwoLogsAreJoinedWithTheFillChosenInTheDialog)
{
    ASSERT_TRUE(BeginSectionOfS1AndS4());
    TGraphicsWindowSteps steps(Driver);
    TGRF_MAIN& window = *Graphics();
    TWClass_DrawLog* s1 = LogOf(u"S1"_s);
    TWClass_DrawLog* s4 = LogOf(u"S4"_s);
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s4, nullptr);
    const size_t linesBefore = PolyLines().size();

    QToolButton* button = SectionButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), LocalizedString(3268));
    EXPECT_FALSE(button->icon().isNull());
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    Driver.Settle();
    EXPECT_EQ(window.ActSurface()->ObjectType(), WLOT_SectionTool);
    EXPECT_TRUE(window.ButtonAction(TGRF_EditCommands::CmdSection)->isChecked());
    EXPECT_FALSE(window.ButtonAction(TGRF_EditCommands::CmdArrow)->isChecked());

    ClickPage(steps, PointAt(*s1, 3.0));
    ClickPage(steps, PointAt(*s4, 3.0));
    TGO_SectionTool& tool = ShownGraphic()->SectionTool();
    ASSERT_EQ(tool.Count(), 2) << "without the automatic end both picks stay";
    // The picked layers: the sand of S1 from 2 to 5 m, the gravel of S4 from 1.5 to 6 m.
    const TWRect sand = tool.Item(0)->RightInfo.RightRect;
    const TWRect gravel = tool.Item(1)->RightInfo.RightRect;
    EXPECT_EQ(tool.Item(0)->GraphicElement, s1);
    EXPECT_EQ(sand.Top, TopOf(*s1) + 200);
    EXPECT_EQ(sand.Bottom, TopOf(*s1) + 500);
    EXPECT_EQ(gravel.Top, TopOf(*s4) + 150);
    EXPECT_EQ(gravel.Bottom, TopOf(*s4) + 600);
    TDrawSign sandSign;
    tool.Item(0)->LayerSign.CreateMainSign(0, sandSign);
    ASSERT_EQ(sandSign.UsedMainSigns(), 1);
    const QString sandTable = tool.Item(0)->SignTab;

    bool shown = false;
    Driver.OnWindow<TDlgSectionTool>([&](TDlgSectionTool& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(3268));
        EXPECT_EQ(dialog.findChild<QLabel*>(u"LB1"_s)->text(), LocalizedString(3273));
        for (auto* control : dialog.findChildren<TBorlexButton*>()) {
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
            EXPECT_FALSE(control->icon().isNull()) << control->objectName().toStdString();
        }
        const QImage mixed = dialog.ResSign()->Picture();
        QTest::mouseDClick(dialog.LeftSign(), Qt::LeftButton, {}, dialog.LeftSign()->rect().center());
        Driver.Settle();
        EXPECT_NE(dialog.ResSign()->Picture(), mixed) << "the result shows the sand now";
        EXPECT_TRUE(ImageMatchesReference(PreviewsOf(dialog), u"join-layers-previews"_s));
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(button, Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(shown);

    // One filled polyline joins them: the right edge of the sand, the left edge of the gravel.
    const std::vector<TWClass_DrawPolyLine*> lines = PolyLines();
    ASSERT_EQ(lines.size(), linesBefore + 1);
    const TWClass_DrawPolyLine* joined = lines.back();
    std::vector<QPoint> points;
    for (qsizetype i = 0; i < joined->PolyPoints()->Count(); ++i)
        points.emplace_back(joined->PolyPoints()->PointAt(i)->X(), joined->PolyPoints()->PointAt(i)->Y());
    EXPECT_EQ(points, (std::vector<QPoint>{{sand.Right, sand.Top},
                                           {gravel.Left, gravel.Top},
                                           {gravel.Left, gravel.Bottom},
                                           {sand.Right, sand.Bottom},
                                           {sand.Right, sand.Top}}));
    const TWClass_GraphicSign* fill = joined->GetSignOutLine()->Sign();
    EXPECT_EQ(fill->SignDefs()->SignType(), FTWL_Vector);
    EXPECT_EQ(fill->SignDefs()->SignTab(), sandTable);
    EXPECT_EQ(fill->SignDefs()->MainSign(1)->Index(), sandSign.MainSign[0].Index);
    EXPECT_EQ(fill->SignDefs()->MainSign(2)->Index(), 0) << "the mix of both is gone";
    // The picks are dropped and the pointer is the tool again.
    EXPECT_EQ(tool.Count(), 0);
    EXPECT_EQ(window.ActSurface()->ObjectType(), WLOT_Null);
    EXPECT_TRUE(window.ButtonAction(TGRF_EditCommands::CmdArrow)->isChecked());
    EXPECT_FALSE(window.ButtonAction(TGRF_EditCommands::CmdSection)->isChecked());
    // The join is an undo step.
    steps.Undo();
    EXPECT_EQ(PolyLines().size(), linesBefore);
}

// The settings from the section tool button's menu: "perimeter" and the automatic end chosen and
// confirmed are written to the registry and shown when the dialog opens again; a choice cancelled
// writes nothing and the border stays. With the automatic end the second pick opens "Join layers"
// by itself; Cancel there joins nothing, and the tool keeps choosing.
TEST_F(SectionJoinLayers, TheSettingsAreKeptAndTheSecondPickEndsTheChoice)
{
    ASSERT_TRUE(BeginSectionOfS1AndS4());
    TGraphicsWindowSteps steps(Driver);
    TGRF_MAIN& window = *Graphics();
    ConfigureTool([&](TDLG_GRF_SectionToolConfig& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(3272));
        EXPECT_TRUE(dialog.BorderButton(1)->isChecked());
        EXPECT_TRUE(dialog.BorderPicture(1)->isVisible());
        EXPECT_FALSE(dialog.AutoConnect2()->isChecked());
        ClickRadio(dialog.BorderButton(4));
        EXPECT_TRUE(dialog.BorderPicture(4)->isVisible());
        EXPECT_FALSE(dialog.BorderPicture(1)->isVisible());
        EXPECT_EQ(GraphicEditorOptions().ConnectionBorder, 4) << "in effect at once";
        ClickRadio(dialog.AutoConnect2());
        Driver.Click(dialog.ButtonOK());
    });
    EXPECT_EQ(ExtReg_ReadInteger(ToolKey, ToolSection, u"ConnectionBorder"_s, 0), 4);
    EXPECT_TRUE(ExtReg_ReadBool(ToolKey, ToolSection, u"AutoConnect2"_s, false));
    EXPECT_FALSE(ExtReg_ReadBool(ToolKey, ToolSection, u"AutoFillSign"_s, true));

    ConfigureTool([&](TDLG_GRF_SectionToolConfig& dialog) {
        EXPECT_TRUE(dialog.BorderButton(4)->isChecked());
        EXPECT_TRUE(dialog.AutoConnect2()->isChecked());
        ClickRadio(dialog.BorderButton(2));
        ClickRadio(dialog.AutoFillSign());
        Driver.Click(dialog.ButtonCancel());
    });
    EXPECT_EQ(ExtReg_ReadInteger(ToolKey, ToolSection, u"ConnectionBorder"_s, 0), 4);
    EXPECT_FALSE(ExtReg_ReadBool(ToolKey, ToolSection, u"AutoFillSign"_s, true));
    EXPECT_EQ(GraphicEditorOptions().ConnectionBorder, 4) << "the cancelled choice went back";
    EXPECT_FALSE(GraphicEditorOptions().AutoFillSign);

    const size_t linesBefore = PolyLines().size();
    QTest::mouseClick(SectionButton(), Qt::LeftButton);
    Driver.Settle();
    ClickPage(steps, PointAt(*LogOf(u"S1"_s), 3.0));
    EXPECT_EQ(ShownGraphic()->SectionTool().Count(), 1);
    bool shown = false;
    Driver.OnWindow<TDlgSectionTool>([&](TDlgSectionTool& dialog) {
        shown = true;
        Driver.Click(dialog.ButtonCancel());
    });
    ClickPage(steps, PointAt(*LogOf(u"S4"_s), 3.0));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(shown) << "the second pick ended the choice";
    EXPECT_EQ(PolyLines().size(), linesBefore);
    EXPECT_EQ(ShownGraphic()->SectionTool().Count(), 0);
    EXPECT_EQ(window.ActSurface()->ObjectType(), WLOT_SectionTool) << "the tool keeps choosing";
    EXPECT_TRUE(window.ButtonAction(TGRF_EditCommands::CmdSection)->isChecked());

    // Shift held on the second pick keeps choosing; "End layer choice" of the surface's menu ends
    // it, and OK joins along the perimeter of both layers.
    ClickPage(steps, PointAt(*LogOf(u"S1"_s), 3.0));
    ClickPage(steps, PointAt(*LogOf(u"S4"_s), 3.0), Qt::ShiftModifier);
    Driver.ExpectAllWindowsSeen();
    TGO_SectionTool& tool = ShownGraphic()->SectionTool();
    ASSERT_EQ(tool.Count(), 2);
    const TWRect sand = tool.Item(0)->RightInfo.RightRect;
    const TWRect gravel = tool.Item(1)->RightInfo.RightRect;
    Driver.OnWindow<TDlgSectionTool>([&](TDlgSectionTool& dialog) { Driver.Click(dialog.ButtonOK()); });
    TWGPaintForm& surface = *window.ActSurface();
    const QPoint at = steps.PixelOf(PointAt(*LogOf(u"S1"_s), 8.0).x(), PointAt(*LogOf(u"S1"_s), 8.0).y());
    QTest::mousePress(surface.viewport(), Qt::RightButton, {}, at);
    ASSERT_TRUE(Driver.WaitFor([&] { return surface.PopupMenu()->isVisible(); }));
    QAction* end = surface.PopupMenu()->findChild<QAction*>(u"PopCmdLayerSelEnd"_s);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(end->isVisible());
    EXPECT_EQ(end->text(), LocalizedString(3277));
    QTest::mouseClick(surface.PopupMenu(), Qt::LeftButton, {},
                      surface.PopupMenu()->actionGeometry(end).center());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    const std::vector<TWClass_DrawPolyLine*> lines = PolyLines();
    ASSERT_EQ(lines.size(), linesBefore + 1);
    std::vector<QPoint> points;
    for (qsizetype i = 0; i < lines.back()->PolyPoints()->Count(); ++i)
        points.emplace_back(lines.back()->PolyPoints()->PointAt(i)->X(),
                            lines.back()->PolyPoints()->PointAt(i)->Y());
    EXPECT_EQ(points, (std::vector<QPoint>{{sand.Left, sand.Top},
                                           {sand.Right, sand.Top},
                                           {gravel.Left, gravel.Top},
                                           {gravel.Right, gravel.Top},
                                           {gravel.Right, gravel.Bottom},
                                           {gravel.Left, gravel.Bottom},
                                           {sand.Right, sand.Bottom},
                                           {sand.Left, sand.Bottom},
                                           {sand.Left, sand.Top}}));
}

// Layers of the same fill are joined at once when the settings say so: no question. Otherwise the
// user palette's fill and colour chosen in "Join layers" go into the result, and the class-property
// dialog edits it; OK joins with that fill.
TEST_F(SectionJoinLayers, TheSameFillJoinsAtOnceAndThePaletteSetsTheFill)
{
    // The active palette "Site": a hatched fill and an ochre colour.
    const QString folder = BorlexConfig()->ConfigSystem()->SyslibFolder();
    auto palette = TW_Borlex::CreateRoot<TWClass_UserPalette>();
    palette->SetPaletteName(u"Site"_s);
    TWClass_GraphicSign* hatch = palette->SignPalette()->AddSign(u"Hatch"_s)->GraphicSign();
    hatch->SignDefs()->SetSignType(FTWL_Brush);
    hatch->SignDefs()->MainSign(1)->SetIndex(5);
    palette->ColorPalette()->AddColor(u"Ochre"_s, 0x2060A0);
    palette->SetPaletteFileName(QDir(folder).filePath(u"SITE.PAL"_s));
    palette->SaveChanges();
    ExtReg_WriteString(u"ChildWindows\\GRFMAIN"_s, u"UserPalOpt"_s, u"Active"_s, u"Site"_s);
    InitUserPalettes(folder);
    struct TPalettesDone
    {
        ~TPalettesDone() { DoneUserPalettes(); }
    } palettesDone;

    ASSERT_TRUE(BeginSectionOfS1AndS4());
    TGraphicsWindowSteps steps(Driver);
    ConfigureTool([&](TDLG_GRF_SectionToolConfig& dialog) {
        ClickRadio(dialog.AutoFillSign());
        Driver.Click(dialog.ButtonOK());
    });
    EXPECT_TRUE(ExtReg_ReadBool(ToolKey, ToolSection, u"AutoFillSign"_s, false));
    const size_t linesBefore = PolyLines().size();
    QTest::mouseClick(SectionButton(), Qt::LeftButton);
    Driver.Settle();
    // The made ground at the top of both.
    ClickPage(steps, PointAt(*LogOf(u"S1"_s), 1.0));
    ClickPage(steps, PointAt(*LogOf(u"S4"_s), 1.0));
    TGO_SectionTool& tool = ShownGraphic()->SectionTool();
    ASSERT_EQ(tool.Count(), 2);
    TDrawSign madeGround;
    tool.Item(0)->LayerSign.CreateMainSign(0, madeGround);
    QTest::mouseClick(SectionButton(), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty())
        << Driver.UnexpectedWindows().join(u", "_s).toStdString();
    std::vector<TWClass_DrawPolyLine*> lines = PolyLines();
    ASSERT_EQ(lines.size(), linesBefore + 1) << "joined without a question";
    EXPECT_EQ(lines.back()->GetSignOutLine()->Sign()->SignDefs()->MainSign(1)->Index(),
              madeGround.MainSign[0].Index);

    // The sand of S1 and the clay of S4 differ: the dialog asks.
    QTest::mouseClick(SectionButton(), Qt::LeftButton);
    Driver.Settle();
    ClickPage(steps, PointAt(*LogOf(u"S1"_s), 3.0));
    ClickPage(steps, PointAt(*LogOf(u"S4"_s), 8.0));
    ASSERT_EQ(ShownGraphic()->SectionTool().Count(), 2);
    const TWClass_UserPalette* active = ActiveUserPalette();
    ASSERT_NE(active, nullptr);
    int32_t hatchEntry = -1;
    for (qsizetype i = 0; active->SignPalette()->Sign(i); ++i)
        if (active->SignPalette()->Sign(i)->EntryName() == u"Hatch"_s)
            hatchEntry = int32_t(i);
    int32_t ochre = -1;
    for (qsizetype i = 0; i < active->ColorPalette()->Count(); ++i)
        if (active->ColorPalette()->GetColor(i) == 0x2060A0)
            ochre = int32_t(i);
    ASSERT_GE(hatchEntry, 0);
    ASSERT_GE(ochre, 0);
    bool edited = false;
    Driver.OnWindow<TDlgSectionTool>([&](TDlgSectionTool& dialog) {
        EXPECT_EQ(dialog.PaletteGroup()->title(), u"Site"_s);
        ClickSignCell(*dialog.SignBox(), hatchEntry);
        Driver.Settle();
        ClickSignCell(*dialog.ColorBox(), ochre);
        Driver.Settle();
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& properties) {
            edited = true;
            Driver.Dismiss(properties);
        });
        Driver.Click(dialog.ButtonEdit());
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(SectionButton(), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(edited);
    lines = PolyLines();
    ASSERT_EQ(lines.size(), linesBefore + 2);
    const TWClass_GraphicSign* fill = lines.back()->GetSignOutLine()->Sign();
    EXPECT_EQ(fill->SignDefs()->SignType(), FTWL_Brush);
    EXPECT_EQ(fill->SignDefs()->MainSign(1)->Index(), 5);
    // A brush fill takes the colour as its drawing colour.
    EXPECT_TRUE(fill->Colors()->UserDefined());
    EXPECT_EQ(fill->Colors()->SignColor(), 0x2060A0u);
}

// A stored border is read as the program reads it at start, and the dialog shows it: 0 and 7 are
// no borders and read as the contained edges. The pictures of the four borders, as the dialog
// shows them.
TEST(SectionJoinLayerSettings, AStoredBorderOutsideItsRangeIsReadAsTheContainedEdges)
{
    TBorlexWindowDriver driver;
    driver.Start();
    struct TCase
    {
        int32_t Stored;
        int Shown;
    };
    const TCase cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        ExtReg_WriteInteger(ToolKey, ToolSection, u"ConnectionBorder"_s, c.Stored);
        ReadGraphicEditorOptions();
        TDLG_GRF_SectionToolConfig dialog;
        for (int border = 1; border <= 4; ++border)
            EXPECT_EQ(dialog.BorderButton(border)->isChecked(), border == c.Shown) << border;
    }
    GraphicEditorOptions().ConnectionBorder = 1;
    QImage pictures(4 * 184, 136, QImage::Format_RGB32);
    pictures.fill(Qt::gray);
    QPainter painter(&pictures);
    for (int border = 1; border <= 4; ++border) {
        painter.save();
        painter.translate((border - 1) * 184, 0);
        TDLG_GRF_SectionToolConfig::PaintBorderPicture(painter, border);
        painter.restore();
    }
    painter.end();
    EXPECT_TRUE(ImageMatchesReference(pictures, u"join-layer-borders"_s));
}
