// From the click in the real main window: the quick view's property panel shows the quick-view
// layout tree; a click on a layout node shows the layout on the page and its layout page in the
// panel, a click on a folder its thumbnails; a thumbnail chosen on the page selects its node. The
// layout page's paging, its multi-object frame, the hint without quick settings and the save page
// of a write-protected layout are taken through that tree.
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_GraphicQVConfig.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVPageObjects.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/quickview/TQVTreeNodes.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutFolder.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsConfig.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVLayoutsFavoured.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexTreeView.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewPanelTreeDetail {

// The quick view over a folder "Layouts" of five layouts and a damaged one ("Broken"), for a node
// of seven objects: "Three frames" (three single-object frames, no quick settings), "One frame",
// "Frames" (a multi-object frame), "Layers" (the drawing layers as quick setting) and "Locked" (the
// same, its quick settings write-protected).
class QuickViewPanelTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DoneQVLayouts();
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        const QString folder = Driver.Folder() + u"Layouts/"_s;
        QVTestLayouts::SaveLayout(folder + u"Three.WLO"_s, u"Three frames"_s, 3);
        QVTestLayouts::SaveLayout(folder + u"One.WLO"_s, u"One frame"_s, 1);
        QFile::copy(QVTestLayouts::DamagedLayoutFile(), folder + u"Broken.WLO"_s);
        Folder = folder;
        auto frames = QVTestLayouts::Layout(u"Frames"_s);
        frames->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        frames->SaveToFile(folder + u"Frames.WLO"_s);
        for (const bool locked : {false, true}) {
            auto layers = QVTestLayouts::Layout(locked ? u"Locked"_s : u"Layers"_s, 1);
            TWClass_Layer* quick = layers->Layers()->AddNewLayer(u"Boreholes"_s);
            quick->SetQuickSetting(true);
            layers->QVClasses()->AddQVClass(TWClass_QVC_Layers::ClassNumber);
            if (locked)
                layers->QVConfig()->SetSaveQVWriteProtect(true);
            layers->SaveToFile(folder + (locked ? u"Locked.WLO"_s : u"Layers.WLO"_s));
        }
        auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        config->LayoutLists()->SetItems(TBorlexStringList());
        TBorlexStringList folders;
        folders.Add(folder);
        config->LayoutFolders()->SetItems(folders);
        config->REGSave(QVLConfigRegOption::CRG_FullSave);
        for (int i = 1; i <= 7; ++i)
            Node.Objects.append({u"PRJ001%1"_s.arg(i, 4, 10, QChar(u'0')), u"B %1"_s.arg(i)});
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }
    // A node selected in the main window's tree, then its quick-view button.
    TGRF_MAIN& OpenQuickView()
    {
        Driver.SelectNode({u"Databases"_s});
        Driver.Settle();
        TGRF_MAIN& window = Steps.Open(u"TB_QV"_s);
        if (!window.QuickView_Visible() || !window.Props_PageActive())
            throw std::runtime_error("the quick view with its panel did not open");
        return window;
    }
    // A click on the node of the layout in the panel's tree; the layout the window shows then.
    TWClass_QVLayout* PickLayout(TGRF_MAIN& window, const QString& name)
    {
        Steps.PickPage(name);
        TWClass_QVLayout* shown = window.CurrentQVLayout();
        return shown && shown->GetUserClassName() == name ? shown : nullptr;
    }
    // The codes the layout page sends reach the window through the panel's frame handler; they are
    // noted on the way.
    void NoteCodes(TGRF_MAIN& window)
    {
        TBorlexFrameHandler& handler = window.PropsPanel()->FrameHandler();
        handler.OnNotify = [this, next = handler.OnNotify](uint16_t notification, uint16_t code, TW_Borlex* sender) {
            if (notification == fnt_PropertyChange)
                Codes.push_back(code);
            next(notification, code, sender);
        };
    }
    static const TPageInformation& Shown(const TWClass_QVLayout& layout)
    {
        return layout.WGraphic()->Page()->PageInformation;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Folder;
    TW_FakeQVNode Node;
    std::vector<uint16_t> Codes;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace QuickViewPanelTreeDetail

using namespace QuickViewPanelTreeDetail;

TEST_F(QuickViewPanelTree, TheQuickViewButtonShowsTheTreeAndAClickOnALayoutShowsIt)
{
    TGRF_MAIN& window = OpenQuickView();
    // The tree: the root, the folder, its layouts in the order of their names.
    EXPECT_EQ(Steps.PageCaptions(), (QStringList{u"Available layouts"_s, u"Layouts"_s, u"Broken"_s, u"Frames"_s,
                                                 u"Layers"_s, u"Locked"_s, u"One frame"_s, u"Three frames"_s}));
    TBorlexTreeView* tree = window.PropsPanel()->PropsTV();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), u"Layouts"_s) << "the first folder is chosen at the start";
    EXPECT_TRUE(window.QVThumbView()->isVisible()) << "and its thumbnails are shown";
    EXPECT_EQ(window.QVThumbView()->count(), 6);
    ASSERT_EQ(Steps.Frames().size(), 1u);
    EXPECT_NE(dynamic_cast<TWFRM_QVLayoutFolder*>(Steps.Frames().front()), nullptr) << "the folder's page";

    // A click on a layout shows it on the page, filled with the node's objects.
    TWClass_QVLayout* three = PickLayout(window, u"Three frames"_s);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(three->WGraphic(), nullptr);
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), three->WGraphic());
    EXPECT_TRUE(window.PageCt()->isVisible());
    EXPECT_FALSE(window.QVThumbView()->isVisible());
    EXPECT_EQ(Shown(*three).Tiled_WOMObjectCount, 7);
    TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
    EXPECT_EQ(page.LayoutEntry(), three);
    EXPECT_EQ(page.ObjectList()->topLevelItemCount(), 7);
    EXPECT_EQ(tree->currentItem()->text(0), u"Three frames"_s);

    // Another layout, then the folder again: its thumbnails.
    TWClass_QVLayout* one = PickLayout(window, u"One frame"_s);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), one->WGraphic());
    EXPECT_EQ(Steps.QuickViewLayoutPage().LayoutEntry(), one);
    Steps.PickPage(u"Layouts"_s);
    EXPECT_EQ(window.CurrentQVLayout(), nullptr);
    EXPECT_TRUE(window.QVThumbView()->isVisible());
    EXPECT_FALSE(window.PageCt()->isVisible());

    // A double click on a thumbnail shows that layout, and the tree selects its node.
    Steps.DoubleClickThumbnail(u"Frames"_s);
    ASSERT_NE(window.CurrentQVLayout(), nullptr);
    EXPECT_EQ(window.CurrentQVLayout()->GetUserClassName(), u"Frames"_s);
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), u"Frames"_s);
    EXPECT_EQ(Steps.QuickViewLayoutPage().LayoutEntry(), window.CurrentQVLayout());

    // The root shows the page of the configuration with the configured folder.
    Steps.PickPage(u"Available layouts"_s);
    ASSERT_EQ(Steps.Frames().size(), 1u);
    auto* configPage = dynamic_cast<TWFRM_QVLayoutsConfig*>(Steps.Frames().front());
    ASSERT_NE(configPage, nullptr);
    ASSERT_EQ(configPage->FoldersView()->topLevelItemCount(), 1);
    EXPECT_TRUE(configPage->FoldersView()->topLevelItem(0)->text(0).endsWith(u"Layouts/"_s));
    EXPECT_TRUE(window.QVThumbView()->isVisible()) << "the root's thumbnails: its folder";
    EXPECT_EQ(window.QVThumbView()->count(), 1);
}

TEST_F(QuickViewPanelTree, NextPagesThroughThreeFramesOfSevenObjectsOnTheDrawing)
{
    TGRF_MAIN& window = OpenQuickView();
    TWClass_QVLayout* three = PickLayout(window, u"Three frames"_s);
    ASSERT_NE(three, nullptr);
    NoteCodes(window);
    TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    EXPECT_EQ(Shown(*three).Tiled_ObjectStartIndex, 0);

    // Each Next shows the following three objects in the frames of the drawing.
    for (const int start : {3, 6}) {
        Steps.ClickLayoutPageButton(u"BTNext"_s);
        EXPECT_EQ(three->ObjectStartIndex, start);
        EXPECT_EQ(Shown(*three).Tiled_ObjectStartIndex, start) << "the window assigned that page";
        EXPECT_EQ(Shown(*three).Tiled_CurrentPage, start / 3 + 1);
    }
    EXPECT_EQ(Codes, (std::vector<uint16_t>{qvpc_StartIndexChanged, qvpc_StartIndexChanged}));
    EXPECT_FALSE(page.NextButton()->isEnabled()) << "the last page of objects";
    EXPECT_TRUE(page.PreviousButton()->isEnabled());
    // The objects shown are the ones selected in the list.
    EXPECT_TRUE(page.ObjectList()->topLevelItem(6)->isSelected());
    EXPECT_FALSE(page.ObjectList()->topLevelItem(5)->isSelected());
}

TEST_F(QuickViewPanelTree, PreviousFromTheThirdObjectGoesBackToTheFirst)
{
    TGRF_MAIN& window = OpenQuickView();
    // The one-frame layout shows the third object when it is clicked in the list; the window
    // remembers that start for the next layout.
    TWClass_QVLayout* one = PickLayout(window, u"One frame"_s);
    ASSERT_NE(one, nullptr);
    Steps.ClickLayoutPageObject(2);
    ASSERT_EQ(one->ObjectStartIndex, 2);
    EXPECT_EQ(Shown(*one).Tiled_ObjectStartIndex, 2);

    TWClass_QVLayout* three = PickLayout(window, u"Three frames"_s);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->ObjectStartIndex, 2) << "the three frames start at the third object";
    TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
    ASSERT_TRUE(page.PreviousButton()->isEnabled());
    Steps.ClickLayoutPageButton(u"BTPrevious"_s);
    EXPECT_EQ(three->ObjectStartIndex, 0) << "not below the first object";
    EXPECT_EQ(Shown(*three).Tiled_ObjectStartIndex, 0);
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    EXPECT_TRUE(page.NextButton()->isEnabled());
}

TEST_F(QuickViewPanelTree, AMultiFrameDisablesPagingAndASelectionReachesTheWindow)
{
    TGRF_MAIN& window = OpenQuickView();
    TWClass_QVLayout* frames = PickLayout(window, u"Frames"_s);
    ASSERT_NE(frames, nullptr);
    ASSERT_TRUE(frames->HasMFrame());
    NoteCodes(window);
    TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    EXPECT_FALSE(page.NextButton()->isEnabled());

    Steps.ClickLayoutPageObject(3);
    EXPECT_EQ(Codes, std::vector<uint16_t>{qvpc_MFrameSelection});
    const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(frames->WGraphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DATA_GetSelectedObjectINVID(), u"PRJ0010004"_s);
    EXPECT_EQ(window.CurrentQVLayout(), frames) << "the window stays on the layout";
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), frames->WGraphic());
    EXPECT_FALSE(page.PreviousButton()->isEnabled());
    EXPECT_FALSE(page.NextButton()->isEnabled());
}

TEST_F(QuickViewPanelTree, WithoutQuickSettingsTheHintShowsAndAWriteProtectedSavePageTakesNoRoom)
{
    TGRF_MAIN& window = OpenQuickView();
    ASSERT_NE(PickLayout(window, u"Three frames"_s), nullptr);
    {
        TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
        EXPECT_TRUE(page.SubFrames().empty());
        EXPECT_TRUE(page.NoSettingsHint()->isVisible());
        EXPECT_EQ(page.SaveFrame, nullptr);
        EXPECT_EQ(page.findChild<QWidget*>(u"SubFrameSaveQVC"_s), nullptr);
    }
    ASSERT_NE(PickLayout(window, u"Layers"_s), nullptr);
    {
        TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
        ASSERT_EQ(page.SubFrames().size(), 1u);
        EXPECT_FALSE(page.NoSettingsHint()->isVisible());
        ASSERT_NE(page.SaveFrame, nullptr);
        EXPECT_GT(page.SaveFrame->height(), 0);
    }
    ASSERT_NE(PickLayout(window, u"Locked"_s), nullptr);
    {
        TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
        ASSERT_EQ(page.SubFrames().size(), 1u);
        ASSERT_NE(page.SaveFrame, nullptr);
        EXPECT_EQ(page.SaveFrame->height(), 0);
        EXPECT_FALSE(page.SaveFrame->SaveButton()->isVisible());
    }
}

TEST_F(QuickViewPanelTree, ALayoutThatCannotBeReadShowsTheErrorPage)
{
    TGRF_MAIN& window = OpenQuickView();
    Steps.PickPage(u"Broken"_s);
    TWClass_QVLayout* broken = window.CurrentQVLayout();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->WGraphic(), nullptr);
    ASSERT_FALSE(broken->LoadException.isEmpty());
    EXPECT_FALSE(window.PageCt()->isVisible()) << "nothing to draw: the label instead";
    ASSERT_EQ(Steps.Frames().size(), 1u);
    auto* errorPage = dynamic_cast<TWFRM_QVErrorLayout*>(Steps.Frames().front());
    ASSERT_NE(errorPage, nullptr);
    // The memo shows the lines of the failure (its lines end with a line feed).
    EXPECT_EQ(errorPage->Problem()->toPlainText().toStdString(),
              QString(broken->LoadException).replace(u"\r\n"_s, u"\n"_s).toStdString());
    EXPECT_TRUE(errorPage->Problem()->isReadOnly());
    // The next layout is shown as ever.
    TWClass_QVLayout* three = PickLayout(window, u"Three frames"_s);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(window.ActSurface()->Model().Graphic(), three->WGraphic());
}

TEST_F(QuickViewPanelTree, TheFavouredLayoutsOfTheNodeAreTheTreeUntilTheAvailableOnesAreAskedFor)
{
    auto favoured = TW_Borlex::CreateRoot<TWClass_FavouredLayouts>();
    for (const QString& file : {u"Three.WLO"_s, u"One.WLO"_s}) {
        auto* item = favoured->AddClassToCollection<TWClass_FavouredLayout>();
        item->SetFavLayoutFile(Folder + file);
        item->SetIsStartLayout(file == u"Three.WLO"_s);
    }
    Node.Favoured = favoured.get();
    TGRF_MAIN& window = OpenQuickView();
    ASSERT_TRUE(QVLayoutsRoot()->ShowFavouredLayouts);
    EXPECT_EQ(Steps.PageCaptions(), (QStringList{u"Favourite layouts"_s, u"Three frames"_s, u"One frame"_s}));
    ASSERT_NE(window.CurrentQVLayout(), nullptr);
    EXPECT_EQ(window.CurrentQVLayout()->GetUserClassName(), u"Three frames"_s) << "the start layout";
    TBorlexTreeView* tree = window.PropsPanel()->PropsTV();
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(0), u"Three frames"_s);
    ASSERT_NE(PickLayout(window, u"One frame"_s), nullptr);

    // The root's page offers the available layouts: the tree shows them again.
    Steps.PickPage(u"Favourite layouts"_s);
    ASSERT_EQ(Steps.Frames().size(), 1u);
    ASSERT_NE(dynamic_cast<TWFRM_QVLayoutsFavoured*>(Steps.Frames().front()), nullptr);
    auto* showAvailable = qobject_cast<QAbstractButton*>(Steps.Control(u"BtShowAvailable"_s));
    ASSERT_NE(showAvailable, nullptr);
    Driver.Click(showAvailable);
    Driver.Settle();
    EXPECT_FALSE(QVLayoutsRoot()->ShowFavouredLayouts);
    const QStringList captions = Steps.PageCaptions();
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.front(), u"Available layouts"_s);
    EXPECT_TRUE(captions.contains(u"Layouts"_s));
    EXPECT_EQ(captions.size(), 8);
    EXPECT_EQ(window.CurrentQVLayout(), nullptr) << "no layout is shown";
}

// The panel's nodes of the quick-view tree, without a window: they show the tree as it was built;
// a folder refreshed under them (new entries, perhaps at the same addresses) or removed no longer
// matches, and the entries of the old nodes are gone.
TEST(QuickViewPanelTreeNodes, TheNodesFollowTheTreeOnlyUntilItChanges)
{
    DoneQVLayouts();
    const bool loadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_s;
    QVTestLayouts::SaveLayout(folder + u"A.WLO"_s, u"Alpha"_s, 1);
    QVTestLayouts::SaveLayout(folder + u"B.WLO"_s, u"Beta"_s, 1);
    QStringList errors;
    TWClass_QVLayouts& tree = CreateQVLayouts({}, {folder}, errors);
    ASSERT_TRUE(errors.isEmpty());
    auto root = TW_Borlex::CreateRoot<TWNode_QVLayouts>();
    root->BuildChildren();
    EXPECT_TRUE(root->MatchesModel());
    ASSERT_EQ(root->Count(), 1);
    const auto* folderNode = dynamic_cast<const TWFrame_QVLayoutFolder*>(root->CollectionItemClass(0));
    ASSERT_NE(folderNode, nullptr);
    ASSERT_EQ(folderNode->Count(), 2);
    TWClass_QVLayoutFolder* shown = tree.LayoutFolders().front().get();
    EXPECT_EQ(QVLiveFolderOf(*folderNode), shown);
    TWClass_QVLayout* alpha = shown->FindChildLayout(u"Alpha"_s);
    ASSERT_NE(alpha, nullptr);
    const auto* alphaNode = dynamic_cast<const TWNode_QVLayout*>(root->NodeOf(alpha, nullptr));
    ASSERT_NE(alphaNode, nullptr);
    EXPECT_EQ(alphaNode->Layout(), alpha);
    EXPECT_EQ(alphaNode->GetUserClassName(), u"Alpha"_s);
    EXPECT_EQ(root->NodeOf(nullptr, shown), folderNode);
    EXPECT_EQ(root->NodeOf(nullptr, nullptr), root.get());
    EXPECT_EQ(root->GetUserClassName(), u"Available layouts"_s);

    tree.RefreshRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    EXPECT_FALSE(root->MatchesModel());
    EXPECT_EQ(alphaNode->Layout(), nullptr) << "the refreshed folder's entries are new";
    root->BuildChildren();
    EXPECT_TRUE(root->MatchesModel());

    tree.DeleteRunTimeFolder(TWClass_QVLayouts::RunTimeFolder, folder);
    EXPECT_FALSE(root->MatchesModel());
    root->BuildChildren();
    EXPECT_TRUE(root->MatchesModel());
    EXPECT_EQ(root->Count(), 0);
    DoneQVLayouts();
    EXPECT_FALSE(root->MatchesModel());
    TWClass_QVLayout::LoadInThreads = loadInThreads;
}
