// The thumbnail view, the graphic preview box and the layout selection dialog, offscreen: the
// arrangement of the cells, cells as pictures against their references, and the dialog used by
// clicks.
#include "ButtonHintCheck.h"
#include "QVTestLayouts.h"
#include "TW_ImageCheck.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/thumbs/TDlg_Grf_SelectLayoutFromLayoutList.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "graphicswindow/ui/thumbs/TWL_GraphicPaintBox.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPaintBox.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutThumbsTestDetail {

void AddRectangle(TWClass_Graphic& graphic, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto* element = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    element->SetElementPosition(x, y, w, h);
    element->Basic()->SetLayer(1);
    element->SetExtention();
}

// "Profile" (id 1) with a rectangle, "Site plan" (2) with two, "Section" (3); the report
// "Boreholes" of 2 and 1 and the group "Maps" of 3.
std::unique_ptr<TWClass_LayoutList> ThumbSampleList(const QString& fileName)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    auto profile = QVTestLayouts::Layout(u"Profile"_s);
    AddRectangle(*profile, 200, 300, 1700, 1200);
    list->AddLayout(*profile);
    auto sitePlan = QVTestLayouts::Layout(u"Site plan"_s);
    AddRectangle(*sitePlan, 200, 200, 800, 800);
    AddRectangle(*sitePlan, 1100, 1800, 800, 900);
    list->AddLayout(*sitePlan);
    list->AddLayout(*QVTestLayouts::Layout(u"Section"_s));
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Boreholes"_s);
    report->LayoutIDs()->AddIDs({2, 1});
    auto* group = list->Groups()->AddClassToCollection<TWClass_LayoutGroup>();
    group->SetUserClassName(u"Maps"_s);
    group->LayoutIDs()->AddIDs({3});
    list->SetClassFileName(fileName);
    return list;
}

class LayoutThumbs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        List = ThumbSampleList(FFolder.filePath(u"Sample.WLL"_s));
        Root = Tree.AddLayoutListFolder(*List);
        ASSERT_NE(Root, nullptr);
    }
    void TearDown() override
    {
        TWClass_QVLayout::LoaderPause = false;
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_QVLayoutFolder* SubFolder(const QString& name) const
    {
        for (const auto& child : Root->FolderObjects())
            if (child.Folder && child.Folder->FolderName == name)
                return child.Folder.get();
        return nullptr;
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    std::unique_ptr<TWClass_LayoutList> List;
    TWClass_QVLayouts Tree;
    TWClass_QVLayoutFolder* Root = nullptr;
};

} // namespace LayoutThumbsTestDetail

using namespace LayoutThumbsTestDetail;

TEST(ThumbArrangement, ColumnsFollowTheWidthLessTheScrollBar)
{
    struct TCase
    {
        int Width;
        int Count;
        std::vector<QPoint> Positions;
    };
    const TCase cases[] = {
        // 600 - 17 holds two cells of 255: seven items fill four rows.
        {600, 7, {{0, 0}, {255, 0}, {0, 255}, {255, 255}, {0, 510}, {255, 510}, {0, 765}}},
        {1100, 5, {{0, 0}, {255, 0}, {510, 0}, {765, 0}, {0, 255}}},
        // One column: every item starts a row.
        {400, 3, {{0, 0}, {0, 255}, {0, 510}}},
        // Narrower than a cell.
        {100, 2, {{0, 0}, {0, 255}}},
        {600, 0, {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TQV_ThumbView::ArrangePositions(c.Width, 17, 255, c.Count), c.Positions) << c.Width;
}

TEST_F(LayoutThumbs, AFolderShowsOneItemPerObjectAndTheSameFolderAgainChangesNothing)
{
    TQV_ThumbView view;
    EXPECT_EQ(view.ThumbSize(), 255);
    EXPECT_FALSE(view.UseThreads());
    view.resize(600, 400);
    view.SetQVObject(Root);
    // Report, group, "All layouts" and the list's layouts... as the tree gives them.
    ASSERT_EQ(view.count(), static_cast<int>(Root->FolderObjects().size()));
    for (int row = 0; row < view.count(); ++row) {
        const TQVThumbObject object = view.ObjectOf(view.item(row));
        EXPECT_EQ(object.Layout, Root->FolderObjects()[size_t(row)].Layout.get());
        EXPECT_EQ(object.Folder, Root->FolderObjects()[size_t(row)].Folder.get());
    }
    EXPECT_TRUE(TWClass_QVLayout::LoaderPause) << "loaders wait for their retry timers";
    QListWidgetItem* first = view.item(0);
    const int fills = view.FillCount();
    view.SetQVObject(Root);
    EXPECT_EQ(view.FillCount(), fills);
    EXPECT_EQ(view.item(0), first);
    // Another folder fills again; the model shows its root folders.
    view.SetQVObject(SubFolder(u"Boreholes"_s));
    EXPECT_EQ(view.count(), 2);
    view.SetQVObject(&Tree);
    EXPECT_EQ(view.count(), 1);
    EXPECT_EQ(view.ObjectOf(view.item(0)).Folder, Root);
    view.ClearQVObject();
    EXPECT_EQ(view.count(), 0);
}

TEST_F(LayoutThumbs, ThumbSizeChangesTheCellsAndTheirPlaces)
{
    TQV_ThumbView view;
    view.resize(600, 400);
    view.SetQVObject(SubFolder(u"Boreholes"_s));
    view.SetThumbSize(240);
    EXPECT_EQ(view.ThumbSize(), 240);
    EXPECT_EQ(view.InnerSize(), 225);
    EXPECT_EQ(view.RenderCell(0, false).size(), QSize(240, 240));
}

TEST_F(LayoutThumbs, ALayoutCellShowsItsThumbnailAndName)
{
    TQV_ThumbView view;
    view.resize(600, 400);
    view.SetQVObject(SubFolder(u"Boreholes"_s));
    ASSERT_EQ(view.count(), 2);
    EXPECT_TRUE(ImageMatchesReference(view.RenderCell(0, false), u"thumbs_layout_cell"_s));
    EXPECT_TRUE(ImageMatchesReference(view.RenderCell(1, true), u"thumbs_layout_cell_selected"_s));
}

TEST_F(LayoutThumbs, AFolderCellShowsItsPictureNameAndPreview)
{
    TQV_ThumbView view;
    view.resize(600, 400);
    view.SetQVObject(&Tree);
    ASSERT_EQ(view.count(), 1);
    view.SetQVObject(Root);
    int report = -1;
    for (int row = 0; row < view.count(); ++row)
        if (view.ObjectOf(view.item(row)).Folder == SubFolder(u"Boreholes"_s))
            report = row;
    ASSERT_GE(report, 0);
    EXPECT_TRUE(ImageMatchesReference(view.RenderCell(report, false), u"thumbs_report_cell"_s));
}

TEST_F(LayoutThumbs, ALayoutWithoutThumbnailShowsTheRedCrossOrWhileLoadingTheLoadingPicture)
{
    TWClass_QVLayoutFolder folder(&Tree);
    folder.FolderName = u"Loose"_s;
    auto missing = std::make_shared<TWClass_QVLayout>();
    missing->FileName = FFolder.filePath(u"missing.WLO"_s);
    folder.AddLayout(missing);
    {
        TQV_ThumbView view;
        view.resize(600, 400);
        view.SetQVObject(&folder);
        ASSERT_EQ(view.count(), 1);
        const QImage cross = view.RenderCell(0, false);
        EXPECT_TRUE(ImageMatchesReference(cross, u"thumbs_red_cross"_s));
        // The cross runs from corner to corner of the picture.
        EXPECT_EQ(cross.pixelColor(7 + 120, 7 + 120), QColor(Qt::red));
        view.SetUseThreads(true);
        const QImage loading = view.RenderCell(0, false);
        EXPECT_TRUE(ImageMatchesReference(loading, u"thumbs_loading"_s));
        EXPECT_NE(loading.pixelColor(7 + 120, 7 + 120), QColor(Qt::red));
        EXPECT_TRUE(missing->HasRetryTimer()) << "the load waits for its timer";
    }
    // The view that went detached its item: the layout's timer is gone.
    EXPECT_FALSE(missing->HasRetryTimer());
}

TEST_F(LayoutThumbs, ThePreviewBoxDrawsThePageFittedAndCentred)
{
    TWL_GraphicPaintBox box;
    EXPECT_TRUE(box.ShowWorldPage());
    EXPECT_FALSE(box.TransparentDrawing());
    EXPECT_FALSE(box.DrawOpt.DrawGroup);
    EXPECT_TRUE(box.DrawOpt.NoDataScreen);
    box.resize(300, 200);
    box.SetBorlexGraphic(List->GetLayoutByLListID(2, false));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    {
        QPainter painter(&picture);
        box.PaintPreview(painter, picture.rect());
    }
    EXPECT_TRUE(ImageMatchesReference(picture, u"thumbs_preview_box"_s));
    // The portrait page fills the height less 10 pixels each side and is centred.
    EXPECT_EQ(picture.pixelColor(5, 100), QColor(Qt::white));
    int left = -1;
    for (int x = 0; x < 300 && left < 0; ++x)
        if (picture.pixelColor(x, 100) == QColor(Qt::black))
            left = x;
    EXPECT_NEAR(left, 150 - (180 * 2100 / 2970) / 2, 2);
    // Without a document only the white.
    box.SetBorlexGraphic(nullptr);
    QImage empty(50, 50, QImage::Format_RGB32);
    empty.fill(Qt::gray);
    {
        QPainter painter(&empty);
        box.PaintPreview(painter, empty.rect());
    }
    EXPECT_EQ(empty.pixelColor(25, 25), QColor(Qt::white));
    int clicks = 0;
    box.OnDblClick = [&] { ++clicks; };
    QTest::mouseDClick(box.PaintBox(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

namespace LayoutThumbsTestDetail {

class SelectLayoutDialog : public LayoutThumbs
{
protected:
    void SetUp() override
    {
        LayoutThumbs::SetUp();
        Dialog = std::make_unique<TDlg_Grf_SelectLayoutFromLayoutList>();
        Dialog->LayoutList = List.get();
        Dialog->ActLListID = 3;
        Dialog->ReportIdx = -1;
        Dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
    }
    void TearDown() override
    {
        Dialog.reset();
        LayoutThumbs::TearDown();
    }
    QTreeWidgetItem* Node(const QStringList& path) const
    {
        QTreeWidgetItem* node = Dialog->LLTV()->topLevelItem(0);
        for (const QString& name : path) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; node && i < node->childCount() && !next; ++i)
                if (node->child(i)->text(0) == name)
                    next = node->child(i);
            node = next;
        }
        return node;
    }
    void Click(QTreeWidgetItem* node)
    {
        ASSERT_NE(node, nullptr);
        QTreeWidget* tree = Dialog->LLTV();
        tree->scrollToItem(node);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    }

    std::unique_ptr<TDlg_Grf_SelectLayoutFromLayoutList> Dialog;
};

} // namespace LayoutThumbsTestDetail

TEST_F(SelectLayoutDialog, OpensOnTheListRootWithItsThumbnails)
{
    EXPECT_EQ(Dialog->windowTitle(), u"Layout"_s);
    EXPECT_EQ(Dialog->LBC()->text(), u"Sample"_s);
    ASSERT_EQ(Dialog->LLTV()->topLevelItemCount(), 1);
    EXPECT_TRUE(Dialog->LLTV()->topLevelItem(0)->isSelected());
    EXPECT_TRUE(Dialog->LLTV()->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(Dialog->QVThumbView()->isVisible());
    EXPECT_FALSE(Dialog->GraphicBox()->isVisible());
    EXPECT_EQ(Dialog->QVThumbView()->ThumbSize(), 240);
    EXPECT_FALSE(Dialog->ButtonOK()->isEnabled());
    EXPECT_TRUE(ButtonsThatSayNothing(*Dialog).isEmpty()) << ButtonsThatSayNothing(*Dialog).join(u", "_s).toStdString();
    for (TBorlexButton* button : {Dialog->ButtonOK(), Dialog->ButtonCancel(), Dialog->ButtonHelp()}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    // Confirming a folder does nothing.
    EXPECT_FALSE(Dialog->Confirm());
    EXPECT_TRUE(Dialog->isVisible());
}

TEST_F(SelectLayoutDialog, ALayoutInAReportFolderGivesItsIdAndTheReport)
{
    Click(Node({u"Boreholes"_s}));
    EXPECT_TRUE(Dialog->QVThumbView()->isVisible());
    EXPECT_EQ(Dialog->QVThumbView()->count(), 2);
    Click(Node({u"Boreholes"_s, u"Profile"_s}));
    EXPECT_TRUE(Dialog->GraphicBox()->isVisible());
    EXPECT_FALSE(Dialog->QVThumbView()->isVisible());
    EXPECT_EQ(Dialog->GraphicBox()->BorlexGraphic(), List->GetLayoutByLListID(1, false));
    ASSERT_TRUE(Dialog->ButtonOK()->isEnabled());
    QTest::mouseClick(Dialog->ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Dialog->ActLListID, 1);
    EXPECT_EQ(Dialog->ReportIdx, 0);
}

TEST_F(SelectLayoutDialog, ALayoutInAPlainFolderGivesNoReport)
{
    Dialog->ReportIdx = 0;
    Click(Node({u"Maps"_s, u"Section"_s}));
    QTest::mouseClick(Dialog->ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Dialog->ActLListID, 3);
    EXPECT_EQ(Dialog->ReportIdx, -1);
}

TEST_F(SelectLayoutDialog, ADoubleClickOnAThumbnailConfirmsItsLayout)
{
    Click(Node({u"Boreholes"_s}));
    TQV_ThumbView* view = Dialog->QVThumbView();
    ASSERT_EQ(view->count(), 2);
    const QRect cell = view->visualItemRect(view->item(0));
    // A double-click as the mouse makes it: a click, then the second press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Dialog->ActLListID, 2);
    EXPECT_EQ(Dialog->ReportIdx, 0);
}

TEST_F(SelectLayoutDialog, TheChosenLayoutIsSelectedWhenTheDialogOpensAgain)
{
    Click(Node({u"Maps"_s, u"Section"_s}));
    QTest::mouseClick(Dialog->ButtonOK(), Qt::LeftButton);
    ASSERT_EQ(Dialog->result(), QDialog::Accepted);
    auto again = std::make_unique<TDlg_Grf_SelectLayoutFromLayoutList>();
    again->LayoutList = List.get();
    again->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
    const QList<QTreeWidgetItem*> selected = again->LLTV()->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first()->text(0), u"Section"_s);
    EXPECT_EQ(selected.first()->parent()->text(0), u"Maps"_s);
    EXPECT_TRUE(again->ButtonOK()->isEnabled());
}

TEST_F(LayoutThumbs, SelectLayoutWritesBackOnOKAndNothingOnCancel)
{
    int32_t id = 3;
    int32_t report = 5;
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(TDlg_Grf_SelectLayoutFromLayoutList::SelectLayout(*List, id, report, QPoint(40, 30)));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(report, 5);
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TDlg_Grf_SelectLayoutFromLayoutList*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTreeWidgetItem* root = dialog->LLTV()->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == u"Boreholes")
                dialog->LLTV()->setCurrentItem(root->child(i)->child(0));
        QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(TDlg_Grf_SelectLayoutFromLayoutList::SelectLayout(*List, id, report, QPoint(40, 30)));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(report, 0);
}
