// The dialogs of the drawing surface's layout-list page, offscreen: the tiling dialog, the text
// display dialog, the layout selection and the list's property dialog opened from the surface,
// and the variable picture under the last right click.
#include "QVTestLayouts.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/ui/surface/TDlgOverlap.h"
#include "graphicswindow/ui/surface/TDlgShowMemo.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/surface/TWG_SurfacePrintUI.h"
#include "graphicswindow/ui/thumbs/TDlg_Grf_SelectLayoutFromLayoutList.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/hooks/IBorlexDocumentPlayer.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace SurfaceListDialogsTestDetail {

// Runs the step on the modal dialog of the type once it is open.
template <class T> void OnModal(std::function<void(T&)> step)
{
    // Call this before the code that opens the dialog, since a modal dialog blocks its caller. The
    // timer fires only when the dialog's own event loop runs, and the step has to close the dialog
    // or the caller never gets control back. The step is captured by value because OnModal has
    // returned long before it runs.
    QTimer::singleShot(0, [step] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

class SurfaceListDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFolder.isValid());
        FPrevious = ExtReg_RegistryFileName();
        // From here on the settings go to a file in the temporary folder. The form is created only
        // afterwards, so it works with that file from its beginning.
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        // The two option objects are global to the process, so they are set to their defaults and
        // do not carry over what another test chose.
        GraphicEditorOptions() = TGraphicEditorOptions();
        GraphicsWindowSettings() = TGraphicsWindowSettingsStore();
        ListFile = FFolder.filePath(u"Sample.WLL"_s);
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        // The layouts get their ids in the order they are added: "Profile" is 1 and "Site plan" is
        // 2. The report below holds id 2, and the tests open and expect layouts by these numbers.
        list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s));
        list->AddLayout(*QVTestLayouts::Layout(u"Site plan"_s));
        auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
        report->SetUserClassName(u"Boreholes"_s);
        report->LayoutIDs()->AddIDs({2});
        // The tests work on the written file, not on this list, which ends with SetUp.
        list->SaveToFileExt(ListFile);
        Form = std::make_unique<TWGPaintForm>();
        Form->resize(800, 600);
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    void TearDown() override
    {
        // The form goes while the registry file still points into the temporary folder. The former
        // file name is put back last.
        Form.reset();
        GraphicsWindowSettings() = TGraphicsWindowSettingsStore();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    QString ListFile;
    std::unique_ptr<TWGPaintForm> Form;
};

// A player that only notes what it is asked to do. An empty FileName means that no document was
// handed over, and a Shown of (-1, -1) that it was never called to the front.
class TRecordingPlayer : public IBorlexDocumentPlayer
{
public:
    bool PlayDocument(const QString& fileName, bool /*mustDelete*/) override
    {
        FileName = fileName;
        return true;
    }
    void ShowAndPlay(const QPoint& centerPos) override { Shown = centerPos; }
    QString FileName;
    QPoint Shown{-1, -1};
};

} // namespace SurfaceListDialogsTestDetail

using namespace SurfaceListDialogsTestDetail;

TEST_F(SurfaceListDialogs, TheTilingDialogShowsMillimetresAndTakesTheNewOverlapOnOK)
{
    // The value is in tenths of a millimetre while the dialog shows millimetres: 100 appears as
    // 10.0, and the 15 typed below comes back as 150.
    int32_t overlap = 100;
    OnModal<TDlgOverlap>([](TDlgOverlap& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Overlap area"_s);
        EXPECT_DOUBLE_EQ(dialog.REOver()->Value(), 10.0);
        for (TBorlexButton* button : {dialog.ButtonOK(), dialog.ButtonCancel(), dialog.ButtonHelp()}) {
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
        dialog.REOver()->SetText(u"15"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(TDlgOverlap::Execute(Form.get(), overlap));
    EXPECT_EQ(overlap, 150);
    OnModal<TDlgOverlap>([](TDlgOverlap& dialog) {
        EXPECT_DOUBLE_EQ(dialog.REOver()->Value(), 15.0);
        // On OK this would give 400. Cancel must leave the 150 of the first round in place.
        dialog.REOver()->SetText(u"40"_s);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(TDlgOverlap::Execute(Form.get(), overlap));
    EXPECT_EQ(overlap, 150);
}

TEST_F(SurfaceListDialogs, TheTilingDialogKeepsATextThatIsNoNumber)
{
    // The dialog is shown without a modal loop, so the test can click OK and then look at the
    // dialog directly, without OnModal.
    auto* dialog = CreateBorlexForm<TDlgOverlap>(Form.get());
    dialog->show();
    dialog->REOver()->Editor()->setText(u"-"_s);
    QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    // The refused text has not reached the value, which is still the one the dialog started with.
    EXPECT_EQ(dialog->OverLap, 100);
    delete dialog;
}

TEST_F(SurfaceListDialogs, TheFillPatternDefinitionShowsReadOnlyInTheTextDialog)
{
    OnModal<TDlgShowMemo>([this](TDlgShowMemo& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Fill pattern definition"_s);
        EXPECT_EQ(dialog.size(), QSize(459, 331));
        EXPECT_TRUE(dialog.AMemo()->isReadOnly());
        // The expected text comes from the model itself, so the check holds for whatever pattern
        // is defined there.
        EXPECT_EQ(dialog.AMemo()->toPlainText(), Form->Model().AsciiSignDefLines().join(u'\n'));
        EXPECT_EQ(dialog.ButtonOK()->text(), u"&Close"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    Form->ShowAsciiSignDef();
    // ShowAsciiSignDef returns only after the dialog has been closed, so no modal window may be
    // left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SurfaceListDialogs, TheTextDialogTakesItsLinesSizeAndPlace)
{
    TDlgShowMemo dialog;
    const QStringList lines{u"PATTERN 1"_s, u"LINE 0 0 10 10"_s};
    // The last two arguments are the height and then the width, the reverse of QSize: 331 and 459
    // make a dialog 459 wide and 331 high.
    dialog.Prepare(2838, lines, QPoint(500, 400), 331, 459);
    EXPECT_EQ(dialog.AMemo()->toPlainText(), u"PATTERN 1\nLINE 0 0 10 10"_s);
    EXPECT_EQ(dialog.size(), QSize(459, 331));
    // Two pixels of tolerance allow for the rounding when a size with odd numbers is centred on
    // the point.
    EXPECT_NEAR(dialog.frameGeometry().center().x(), 500, 2);
    EXPECT_NEAR(dialog.frameGeometry().center().y(), 400, 2);
}

TEST_F(SurfaceListDialogs, TheLayoutListManagerGivesTheChosenLayoutAndReport)
{
    // No step is set up for this call, because without a list it must return at once and open no
    // dialog.
    EXPECT_EQ(Form->CallLayoutListManager(QPoint(10, 10)), -1) << "without a list";
    Form->Model().InitLayoutListPage(ListFile, nullptr, 1);
    OnModal<TDlg_Grf_SelectLayoutFromLayoutList>([](TDlg_Grf_SelectLayoutFromLayoutList& dialog) {
        EXPECT_EQ(dialog.ActLListID, 1);
        // The top-left corner at the point, kept on the (offscreen, narrow) desktop.
        EXPECT_EQ(dialog.pos().y(), 30);
        QTreeWidgetItem* root = dialog.LLTV()->topLevelItem(0);
        // The report is found by its name, not by its position under the root. Its first child is
        // the layout with id 2, the only one the report holds.
        for (int i = 0; i < root->childCount(); ++i)
            if (root->child(i)->text(0) == u"Boreholes")
                dialog.LLTV()->setCurrentItem(root->child(i)->child(0));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // The return value is the id of the chosen layout, while ActReport gives the index of the
    // report it was picked from, 0 for the first.
    EXPECT_EQ(Form->CallLayoutListManager(QPoint(40, 30)), 2);
    EXPECT_EQ(Form->Model().ActReport(), 0);
    OnModal<TDlg_Grf_SelectLayoutFromLayoutList>(
        [](TDlg_Grf_SelectLayoutFromLayoutList& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); });
    // Cancelling gives the same -1 as having no list, and the report chosen before stays active.
    EXPECT_EQ(Form->CallLayoutListManager(QPoint(40, 30)), -1);
    EXPECT_EQ(Form->Model().ActReport(), 0);
}

TEST_F(SurfaceListDialogs, ConfiguringTheListMarksItChangedAndShowsTheLayoutAgain)
{
    Form->Model().InitLayoutListPage(ListFile, nullptr, 2);
    OnModal<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        // The model drops its document during the dialog and loads it again afterwards, so a
        // pointer to the graphic taken before ConfigureLayoutList must not be used after it.
        EXPECT_EQ(Form->Model().Graphic(), nullptr) << "the document is let go while the list is edited";
        QTest::mouseClick(dialog.ButtonCancel, Qt::LeftButton);
    });
    Form->ConfigureLayoutList();
    ASSERT_NE(Form->Model().Graphic(), nullptr);
    EXPECT_EQ(Form->Model().Graphic()->Description(), u"Site plan"_s);
    // Cancel leaves the list unmarked. OK marks it as changed even though nothing was edited in
    // the dialog, and the page can then no longer simply be closed.
    EXPECT_FALSE(Form->Model().LayoutList()->BadLayoutList);
    OnModal<TDlg_TWProp>([](TDlg_TWProp& dialog) { QTest::mouseClick(dialog.ButtonOK, Qt::LeftButton); });
    Form->ConfigureLayoutList();
    EXPECT_EQ(Form->Model().Graphic()->Description(), u"Site plan"_s);
    EXPECT_TRUE(Form->Model().LayoutList()->BadLayoutList);
    EXPECT_FALSE(Form->Model().CanClosePage());
}

TEST_F(SurfaceListDialogs, TheVariablePictureUnderTheRightClickCanBePlayed)
{
    TWClass_Graphic& graphic = *Form->Model().Graphic();
    auto* picture = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawVarPicture>();
    picture->SetElementPosition(800, 800, 600, 600);
    picture->Basic()->SetLayer(1);
    picture->SetExtention();
    // Both queries depend on the last right click, so before it there is neither an element to
    // play nor a rectangle.
    EXPECT_FALSE(Form->DOCUMENTS_CanPlaySelectedElement());
    EXPECT_TRUE(Form->DOCUMENTS_GetSelectedObjectScreenRect().isEmpty());
    const TWO_System world = Form->Model().ScreenWorld();
    // The picture reaches from 800 to 1400 in both directions, so 1100 is its centre. The world
    // converts this into the pixel to click on.
    const QPoint onPicture(world.ConWX(1100), world.ConWY(1100));
    QTest::mouseClick(Form->viewport(), Qt::RightButton, {}, onPicture);
    ASSERT_EQ(Form->RightInfo().RightElement, picture);
    EXPECT_TRUE(Form->DOCUMENTS_CanPlaySelectedElement());
    const QRect rect = Form->DOCUMENTS_GetSelectedObjectScreenRect();
    EXPECT_FALSE(rect.isEmpty());
    // The rectangle is given in screen coordinates, hence the clicked point is mapped to the
    // screen before the two are compared.
    EXPECT_TRUE(rect.contains(Form->viewport()->mapToGlobal(onPicture)));
    // Without a document there is nothing to play.
    TRecordingPlayer player;
    EXPECT_FALSE(Form->DOCUMENTS_PlaySelectedElement(player));
    // The player was not called at all, so the refusal comes from the form and not from the
    // player, whose PlayDocument always returns true.
    EXPECT_TRUE(player.FileName.isEmpty());
}

TEST_F(SurfaceListDialogs, ThePrintUIAsksForTilingInTheTilingDialog)
{
    TWG_SurfacePrintUI ui;
    ui.SetParentWidget(Form.get());
    int32_t overlap = 100;
    OnModal<TDlgOverlap>([](TDlgOverlap& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); });
    EXPECT_FALSE(ui.TilingOverlap(overlap));
    // After Cancel the caller's value is untouched, so the second round starts from 100 again.
    EXPECT_EQ(overlap, 100);
    OnModal<TDlgOverlap>([](TDlgOverlap& dialog) {
        // A decimal comma is accepted: 2.5 mm become 25 tenths.
        dialog.REOver()->SetText(u"2,5"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(ui.TilingOverlap(overlap));
    EXPECT_EQ(overlap, 25);
}
