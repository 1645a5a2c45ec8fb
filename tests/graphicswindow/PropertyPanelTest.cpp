// The property panel of the graphics window, offscreen beside a real drawing surface: what it
// connects to as the user clicks elements, the stored sizes, the sub-page kind kept from element to
// element, the header buttons and the pause of the connection.
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/panel/TWGPaintFormPanelHost.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"

#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace PropertyPanelTestDetail {

// A data role of the tree nodes the tests use to mark a node before the tree is rebuilt.
constexpr int OldNodeRole = Qt::UserRole + 77;

class PropertyPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        if (!GlyphImages()) {
            CreateBorlexImages();
            FImagesMade = true;
        }
        Window = std::make_unique<QSplitter>(Qt::Horizontal);
        Window->setObjectName(u"PropsHorSplitter"_s);
        Window->resize(1200, 800);
        Surface = new TWGPaintForm(Window.get());
        Panel = new TWGPropertyPanel(Host, Window.get());
        Window->addWidget(Surface);
        Window->addWidget(Panel);
        Host.SetSurface(Surface);
        Host.SetPanel(Panel);
        Host.ConnectSurfaceNotices([this](int32_t code, int32_t) { Notices.push_back(code); });
        Host.ConnectDocumentNotices();
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
        Surface->Model().ZoomToPage();
        First = AddRectangle(200, 200, 600, 400);
        Second = AddRectangle(1200, 200, 600, 400);
        Third = AddRectangle(200, 1200, 600, 400);
        Surface->Model().FullScreenRedraw();
    }
    void TearDown() override
    {
        // The window closes the panel before its documents go.
        Panel->Props_Close();
        Graphic().SetNotifySink(nullptr);
        Window.reset();
        if (FImagesMade)
            FreeBorlexImages();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_Graphic& Graphic() { return *Surface->Model().Graphic(); }
    TWClass_DrawRectangle* AddRectangle(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        auto* element = Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(x, y, w, h);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        return element;
    }
    // A click of the select tool in the middle of the element; with Shift it joins the selection.
    void ClickElement(const TWClass_GraphicElementar* element, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint centre = Surface->Model().PageRectToPixels(element->ExtR).center();
        QTest::mousePress(Surface->viewport(), Qt::LeftButton, modifiers, centre);
        QTest::mouseRelease(Surface->viewport(), Qt::LeftButton, modifiers, centre);
        QCoreApplication::processEvents();
    }
    void ClickEmptySpace()
    {
        const QPoint empty = Surface->Model().PageRectToPixels(TWRect{2500, 2500, 2510, 2510}).center();
        QTest::mousePress(Surface->viewport(), Qt::LeftButton, {}, empty);
        QTest::mouseRelease(Surface->viewport(), Qt::LeftButton, {}, empty);
        QCoreApplication::processEvents();
    }
    TW_Borlex* Shown() const { return Panel->PropertyObject(); }
    // The node of the object in the panel's tree; none.
    QTreeWidgetItem* NodeOf(const TW_Borlex* object) const
    {
        TBorlexTreeView* tree = Panel->PropsTV();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (TBorlexTreeView::NodeData(*it) == object)
                return *it;
        return nullptr;
    }
    QTreeWidgetItem* NodeOfClass(const TW_MetaClass& cls) const
    {
        for (QTreeWidgetItemIterator it(Panel->PropsTV()); *it; ++it)
            if (TW_Borlex* object = TBorlexTreeView::NodeData(*it); object && &object->ClassType() == &cls)
                return *it;
        return nullptr;
    }
    // A click on the node in the panel's tree.
    void ClickNode(QTreeWidgetItem* node)
    {
        TBorlexTreeView* tree = Panel->PropsTV();
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        QCoreApplication::processEvents();
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    bool FImagesMade = false;
    TWGPaintFormPanelHost Host;
    std::unique_ptr<QSplitter> Window;
    TWGPaintForm* Surface = nullptr;
    TWGPropertyPanel* Panel = nullptr;
    TWClass_DrawRectangle* First = nullptr;
    TWClass_DrawRectangle* Second = nullptr;
    TWClass_DrawRectangle* Third = nullptr;
    std::vector<int32_t> Notices;
};

} // namespace PropertyPanelTestDetail

using namespace PropertyPanelTestDetail;

TEST_F(PropertyPanel, NothingSelectedShowsTheDocumentAndOneSelectedTheElement)
{
    Panel->Props_Show();
    EXPECT_EQ(Shown(), &Graphic());
    EXPECT_FALSE(Panel->UpButton()->isEnabled());
    ClickElement(First);
    ASSERT_EQ(Graphic().W4_SelectedElement, First);
    EXPECT_EQ(Shown(), First);
    EXPECT_TRUE(Panel->UpButton()->isEnabled());
    ClickEmptySpace();
    EXPECT_EQ(Graphic().W4_CountSelected, 0);
    EXPECT_EQ(Shown(), &Graphic());
}

TEST_F(PropertyPanel, TwoSelectedShowTheMultiSelectionWhichAThirdConnectsAgain)
{
    Panel->Props_Show();
    ClickElement(First);
    ClickElement(Second, Qt::ShiftModifier);
    ASSERT_EQ(Graphic().W4_CountSelected, 2);
    TWClass_MultiSelectedObjects* multi = Graphic().W4_MultiSelected();
    EXPECT_EQ(Shown(), multi);
    ASSERT_NE(Panel->PropsTV()->topLevelItemCount(), 0);
    QTreeWidgetItem* before = Panel->PropsTV()->topLevelItem(0);
    EXPECT_EQ(TBorlexTreeView::NodeData(before), multi);
    // A mark on the old node tells a rebuilt tree from the old one (a new node may take the old
    // one's address).
    before->setData(0, OldNodeRole, true);

    // The same object, yet connected again: its tree is built anew for three members.
    ClickElement(Third, Qt::ShiftModifier);
    ASSERT_EQ(Graphic().W4_CountSelected, 3);
    EXPECT_EQ(Shown(), multi);
    ASSERT_NE(Panel->PropsTV()->topLevelItemCount(), 0);
    EXPECT_FALSE(Panel->PropsTV()->topLevelItem(0)->data(0, OldNodeRole).toBool());
    EXPECT_EQ(multi->SelectedObjects().size(), 3u);
}

TEST_F(PropertyPanel, AHiddenPanelConnectsNothingUntilItIsShown)
{
    ClickElement(First);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Panel->PropsTV()->topLevelItemCount(), 0);
    EXPECT_FALSE(Panel->Props_PageActive());
    // F11 of the window.
    Panel->Props_SwitchVisible();
    EXPECT_TRUE(Panel->Props_PageActive());
    EXPECT_EQ(Shown(), First);
    // The close button disconnects and hides.
    QTest::mouseClick(Panel->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(Panel->Props_PageActive());
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(PropertyPanel, TheSubPageKindFollowsFromElementToElement)
{
    Panel->Props_Show();
    ClickElement(First);
    ASSERT_EQ(Shown(), First);
    // The outline page of the first rectangle.
    QTreeWidgetItem* outline = NodeOfClass(TWClass_Line::StaticClass());
    ASSERT_NE(outline, nullptr);
    ClickNode(outline);
    ASSERT_EQ(&Panel->FrameHandler().FrameSelectedClass()->ClassType(), &TWClass_Line::StaticClass());
    const TW_Borlex* firstOutline = Panel->FrameHandler().FrameSelectedClass();

    ClickElement(Second);
    ASSERT_EQ(Shown(), Second);
    const TW_Borlex* selected = Panel->FrameHandler().FrameSelectedClass();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(&selected->ClassType(), &TWClass_Line::StaticClass());
    EXPECT_NE(selected, firstOutline);
    // It is the second rectangle's own outline.
    const TW_Borlex* owner = selected;
    while (owner && owner != Second)
        owner = owner->ParentBorlex();
    EXPECT_EQ(owner, Second);

    // Back on the element's own node, the next element opens where it always does, not on its
    // outline.
    ClickNode(NodeOf(Second));
    ClickElement(Third);
    ASSERT_EQ(Shown(), Third);
    ASSERT_NE(Panel->FrameHandler().FrameSelectedClass(), nullptr);
    EXPECT_NE(&Panel->FrameHandler().FrameSelectedClass()->ClassType(), &TWClass_Line::StaticClass());
}

TEST_F(PropertyPanel, StoredSizesOutsideTheSplitterLimitsAreIgnored)
{
    struct Case
    {
        int32_t StoredHeight;
        int32_t StoredWidth;
        int ExpectedHeight;
        int ExpectedWidth;
    };
    // The window is 1200 x 800.
    const Case cases[] = {
        {100, 0, TWGPropertyPanel::DesignTreeHeight, TWGPropertyPanel::DesignWidth},
        {119, 254, TWGPropertyPanel::DesignTreeHeight, TWGPropertyPanel::DesignWidth},
        {120, 255, 120, 255},
        {300, 400, 300, 400},
        {681, 946, TWGPropertyPanel::DesignTreeHeight, TWGPropertyPanel::DesignWidth},
    };
    for (const Case& c : cases) {
        TWGPaintFormPanelHost host;
        TWGPropertyPanel panel(host);
        TGraphicsWindowSettings settings;
        settings.CompactPropertyView = false;
        settings.PropertyTreeViewHeight = c.StoredHeight;
        settings.PropertyTreeViewWidth = c.StoredWidth;
        panel.Props_PreparePanel(settings, 1200, 800);
        EXPECT_EQ(panel.TreeHeight(), c.ExpectedHeight) << c.StoredHeight;
        EXPECT_EQ(panel.PanelWidth(), c.ExpectedWidth) << c.StoredWidth;
        EXPECT_TRUE(panel.FrameHandler().AutoExpand());
        EXPECT_FALSE(panel.ExpandButton()->isChecked());
    }
}

TEST_F(PropertyPanel, TheSizesGoToTheRegistryAndComeBack)
{
    TGraphicsWindowSettings settings;
    settings.PropertyTreeViewHeight = 250;
    settings.PropertyTreeViewWidth = 320;
    settings.CompactPropertyView = true;
    Panel->Props_PreparePanel(settings, Window->width(), Window->height());
    Panel->Props_Show();
    EXPECT_FALSE(Panel->FrameHandler().AutoExpand());
    EXPECT_TRUE(Panel->ExpandButton()->isChecked());
    EXPECT_EQ(Window->sizes().back(), 320);
    // The compact view off from its button.
    QTest::mouseClick(Panel->ExpandButton(), Qt::LeftButton);
    EXPECT_TRUE(Panel->FrameHandler().AutoExpand());

    GraphicsWindowSettings().Read(TGraphicsWindowFolders{});
    Panel->Props_WriteRegEntries(GraphicsWindowSettings().Values());
    GraphicsWindowSettings().Write();
    TGraphicsWindowSettingsStore again;
    again.Read(TGraphicsWindowFolders{});
    EXPECT_FALSE(again.Values().CompactPropertyView);
    EXPECT_EQ(again.Values().PropertyTreeViewHeight, 250);
    EXPECT_EQ(again.Values().PropertyTreeViewWidth, 320);
}

TEST_F(PropertyPanel, ThePanelTakesTheSideOfTheOption)
{
    Panel->PROP_SetPanelPos(0);
    EXPECT_EQ(Window->indexOf(Panel), 0);
    EXPECT_FALSE(Panel->AlignedRight());
    Panel->PROP_SetPanelPos(1);
    EXPECT_EQ(Window->indexOf(Panel), Window->count() - 1);
    EXPECT_TRUE(Panel->AlignedRight());
}

TEST_F(PropertyPanel, ThePauseDisconnectsAndConnectsAgainAlsoAfterAFailure)
{
    Panel->Props_Show();
    ClickElement(First);
    ASSERT_EQ(Shown(), First);
    try {
        TWGPropertyPanel::TConnectionPause pause(*Panel);
        EXPECT_TRUE(Panel->PropConnectionStopped());
        EXPECT_EQ(Shown(), nullptr);
        // While stopped, a selection change connects nothing.
        Surface->Model().SetSelectionToThisElement(Second);
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown(), nullptr);
        throw std::runtime_error("the operation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(Panel->PropConnectionStopped());
    EXPECT_EQ(Shown(), Second);
}

TEST_F(PropertyPanel, HomeSelectsNothingAndShowsTheLayers)
{
    Panel->Props_Show();
    ClickElement(First);
    ASSERT_TRUE(Panel->HomeButton()->isEnabled());
    QTest::mouseClick(Panel->HomeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Graphic().W4_CountSelected, 0);
    EXPECT_EQ(Shown(), &Graphic());
    EXPECT_EQ(Panel->FrameHandler().FrameSelectedClass(), static_cast<TW_Borlex*>(Graphic().GraphicLayers()));
    // The tree starts with the document now: home has nowhere to go.
    EXPECT_FALSE(Panel->HomeButton()->isEnabled());
    EXPECT_FALSE(Panel->UpButton()->isEnabled());
}

TEST_F(PropertyPanel, RefreshingTheTreeBuildsItAgainAndTheDataOnlyWhileShown)
{
    Panel->Props_Show();
    ClickElement(First);
    Panel->PropsTV()->topLevelItem(0)->setData(0, OldNodeRole, true);
    Surface->Model().Sink().PostCode(27, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(), First);
    EXPECT_FALSE(Panel->PropsTV()->topLevelItem(0)->data(0, OldNodeRole).toBool());
    Panel->Props_Close();
    Panel->RefreshPropsTree();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Panel->PropsEditFieldActive());
}

TEST_F(PropertyPanel, QuickViewModeKeepsOnlyTheHelpButton)
{
    Panel->Props_Show();
    Panel->EnterQuickViewMode();
    EXPECT_FALSE(Panel->FrameHandler().AutoExpand());
    for (TBorlexSpeedButton* button : {Panel->HomeButton(), Panel->UpButton(), Panel->ExpandButton(), Panel->CloseButton()})
        EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
    EXPECT_TRUE(Panel->HelpButton()->isVisible());
    TGraphicsWindowSettings settings;
    settings.CompactPropertyView = false;
    Panel->LeaveQuickViewMode(settings);
    EXPECT_TRUE(Panel->FrameHandler().AutoExpand());
    EXPECT_TRUE(Panel->CloseButton()->isVisible());
}

TEST_F(PropertyPanel, EveryHeaderButtonHasAHintAndAPicture)
{
    Panel->Props_Show();
    const QString names[] = {u"PNPropHelp"_s, u"PNPropHome"_s, u"PNPropUp"_s, u"PNPropExpand"_s, u"PNPropCloser"_s};
    for (const QString& name : names) {
        auto* button = Panel->findChild<TBorlexSpeedButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << name.toStdString();
        EXPECT_FALSE(button->icon().isNull()) << name.toStdString();
    }
    EXPECT_NE(Panel->findChild<TBorlexTreeView*>(u"PropsTV"_s), nullptr);
    EXPECT_NE(Panel->findChild<TBorlexScrollBox*>(u"PropsBox"_s), nullptr);
    EXPECT_NE(Panel->findChild<QSplitter*>(u"PropsVerSplitter"_s), nullptr);
}

namespace PropertyPanelTestDetail {

// A window in quick-view mode: the panel shows the host's quick-view object.
class TQuickViewHost : public IWGPropertyPanelHost
{
public:
    TWClass_Graphic* ActiveGraphic() const override { return Graphic.get(); }
    bool QuickViewMode() const override { return true; }
    TW_Borlex* QuickViewObject() const override { return Object; }
    void ClearSurfaceHighlight() override { ++Highlights; }
    void ShowPanelHelp() override { ++Helps; }

    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_Borlex* Object = nullptr;
    int Highlights = 0;
    int Helps = 0;
};

} // namespace PropertyPanelTestDetail

TEST_F(PropertyPanel, InQuickViewModeThePanelShowsTheQuickViewObject)
{
    TQuickViewHost host;
    host.Object = host.Graphic->GraphicLayers();
    TWGPropertyPanel panel(host);
    panel.resize(300, 600);
    panel.EnterQuickViewMode();
    panel.Props_Show();
    EXPECT_EQ(panel.PropertyObject(), host.Object);
    // The surface's highlight stays: in the quick view nothing on the page is selected.
    EXPECT_EQ(host.Highlights, 0);
    QTest::mouseClick(panel.HelpButton(), Qt::LeftButton);
    EXPECT_EQ(host.Helps, 1);
    // Without an active page nothing connects.
    panel.Props_Close();
    host.Graphic.reset();
    panel.Props_Show();
    EXPECT_EQ(panel.PropertyObject(), nullptr);
}
