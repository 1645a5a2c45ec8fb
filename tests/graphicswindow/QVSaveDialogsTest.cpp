/*
 * Drives the quick view's save question and thumbnail dialog with simulated clicks and keys, then
 * checks the answers, messages and state they leave. The save tests take a layout entry from a
 * tree filled from a temporary folder or from a list in memory, while the thumbnail tests draw a
 * small layout and compare images. A dialog is either built directly and shown without blocking,
 * or run through the hook class, where a zero timer queued before the blocking call operates it.
 * Where a warning is expected, the message recorder is created before OK is clicked.
 */
#include "MessageDialogRecorder.h"
#include "QVTestLayouts.h"
#include "TW_ImageCheck.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"
#include "graphicswindow/hooks/IBorlexQVSaveDialogs.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/dialogs/QVDialogButtons.h"
#include "graphicswindow/ui/dialogs/TDLGGRF_SaveQVLayout.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_MakeThumb.h"
#include "graphicswindow/ui/dialogs/TQVOutputDialogs.h"
#include "graphicswindow/ui/dialogs/TQVSaveDialogs.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QVSaveDialogsTestDetail {

// A layout folder with "Site" and "Well"; "Plan.WLO" is a file of the folder that is no layout
// entry (written after the folder was read).
struct TFolderFixture
{
    TFolderFixture()
    {
        QVTestLayouts::SaveLayout(Dir.filePath(u"files/Site.WLO"_s), u"Site"_s);
        QVTestLayouts::SaveLayout(Dir.filePath(u"files/Well.WLO"_s), u"Well"_s);
        Folder = Tree.AddFolder(Dir.filePath(u"files"_s));
        Tree.PrepareAllLayouts();
        // Saved after PrepareAllLayouts, so the tree lists Site and Well while Plan is just a file
        // on disk. The new name Plan therefore meets the taken-file message 3566, and Well the
        // taken-name message 3565. Saved earlier, Plan would be listed too and that difference
        // would be lost.
        QVTestLayouts::SaveLayout(Dir.filePath(u"files/Plan.WLO"_s), u"Plan"_s);
        // The lookup goes by the full path. A constructor can't use the ASSERT macros, which need
        // a function returning void, so the tests check Site for null before they use it.
        Site = Folder->FindLayoutFile(Dir.filePath(u"files/Site.WLO"_s));
    }

    // Declared first so that it is destroyed last: members go in reverse order, and the temporary
    // folder is removed from disk after Tree is gone.
    QTemporaryDir Dir;
    TWClass_QVLayouts Tree;
    // Folder and Site point to objects obtained from Tree. The fixture doesn't delete them, and
    // they are of use just as long as Tree lives.
    TWClass_QVLayoutFolder* Folder = nullptr;
    TWClass_QVLayout* Site = nullptr;
};

// Goes through the real button, so the dialog's own check of the name runs. The dialog may
// therefore still be open afterwards, and callers look at result() or isVisible().
void ClickOK(TDLGGRF_SaveQVLayout& dialog)
{
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
}

// Replaces the field's whole content as a user would. The choice of a new name must be ticked
// first, because a disabled field ignores key events. For an empty name keyClicks types nothing,
// so it is the Delete key that produces the empty field.
void TypeName(TDLGGRF_SaveQVLayout& dialog, const QString& name)
{
    QLineEdit* edit = dialog.NameEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
}

// The recorded message text is already broken into lines, so the expected text has to go through
// the same wrapping at 60 before the two are compared.
QString Wrapped(const QString& text)
{
    return Ext_WrapLines(text, 60);
}

} // namespace QVSaveDialogsTestDetail

using namespace QVSaveDialogsTestDetail;

TEST(QVSaveDialogs, TheQuestionOffersFourChoicesWithTheSaveSelected)
{
    TFolderFixture fixture;
    ASSERT_NE(fixture.Site, nullptr);
    TDLGGRF_SaveQVLayout dialog(qvldt_save, *fixture.Site);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(1732));
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBFirst"_s)->text(), LocalizedString(3558) + u":"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBName"_s)->text(), u"Site"_s);
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBThird"_s)->text(), LocalizedString(3559));
    EXPECT_TRUE(dialog.OptionSave()->isChecked());
    EXPECT_FALSE(dialog.NameEdit()->isEnabled());
    for (QRadioButton* option :
         {dialog.OptionSave(), dialog.OptionNewName(), dialog.OptionSaveAsFile(), dialog.OptionDiscard()})
        EXPECT_TRUE(option->isEnabled());
    for (TBorlexButton* button : dialog.findChildren<TBorlexButton*>()) {
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }

    // A click on a choice's words chooses it; the name field follows the second choice.
    QTest::mouseClick(dialog.LabelOf(dialog.OptionNewName()), Qt::LeftButton);
    EXPECT_TRUE(dialog.OptionNewName()->isChecked());
    EXPECT_TRUE(dialog.NameEdit()->isEnabled());
    QTest::mouseClick(dialog.LabelOf(dialog.OptionSaveAsFile()), Qt::LeftButton);
    // The tests fix these answer codes: 1 discards, 2 saves, 3 saves under the new name and 4
    // saves as a file. SaveQVLayout adds 0 for a cancelled dialog.
    EXPECT_EQ(dialog.Answer(), 4);
    EXPECT_FALSE(dialog.NameEdit()->isEnabled());
    QTest::mouseClick(dialog.LabelOf(dialog.OptionDiscard()), Qt::LeftButton);
    EXPECT_EQ(dialog.Answer(), 1);
    QTest::mouseClick(dialog.LabelOf(dialog.OptionSave()), Qt::LeftButton);
    EXPECT_EQ(dialog.Answer(), 2);
    // The plain save is chosen again, so OK accepts although no name was typed at any point.
    ClickOK(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(QVSaveDialogs, ANewNameThatIsTakenOrEmptyKeepsTheDialogOpen)
{
    TFolderFixture fixture;
    ASSERT_NE(fixture.Site, nullptr);
    // Asks the entry itself for the path, because message 3566 quotes the full file name. The
    // check that follows makes sure the file is really there; otherwise the first case would have
    // nothing to clash with.
    const QString planFile = fixture.Site->GetSaveAsNewFileName(u"Plan"_s);
    ASSERT_TRUE(QFile::exists(planFile));
    struct TCase
    {
        QString Typed;
        QString Message; // empty: accepted
    };
    // Plan is taken by a file, WELL by a listed layout whose name differs just in case. Blanks
    // around the name are cut before the check and in the message: "  well " is reported as
    // "well". A name of blanks alone therefore counts as empty and gets message 1643. "  Site 2 "
    // is free and comes back from NewName as "Site 2".
    const TCase cases[] = {
        {u"Plan"_s, LocalizedStringFmt(3566, {planFile}) + u' ' + LocalizedString(3567)},
        {u"WELL"_s, LocalizedStringFmt(3565, {u"WELL"_s}) + u' ' + LocalizedString(3567)},
        {u"  well "_s, LocalizedStringFmt(3565, {u"well"_s}) + u' ' + LocalizedString(3567)},
        {QString(), LocalizedString(1643)},
        {u"   "_s, LocalizedString(1643)},
        {u"  Site 2 "_s, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // A new recorder and a new dialog for each case, so the count of one request below can't
        // include a message from the case before.
        TMessageDialogRecorder messages;
        TDLGGRF_SaveQVLayout dialog(qvldt_save, *fixture.Site);
        dialog.show();
        QTest::mouseClick(dialog.LabelOf(dialog.OptionNewName()), Qt::LeftButton);
        TypeName(dialog, c.Typed);
        ClickOK(dialog);
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(messages.Requests.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.Answer(), 3);
            EXPECT_EQ(dialog.NewName(), u"Site 2"_s);
            continue;
        }
        ASSERT_EQ(messages.Requests.size(), 1u);
        EXPECT_EQ(messages.Requests[0].Text, Wrapped(c.Message));
        EXPECT_EQ(messages.Requests[0].Caption, LocalizedString(1635));
        // A refused name must leave the dialog usable, so that another name can be typed without
        // starting again.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
}

TEST(QVSaveDialogs, AListLayoutNameIsCheckedAmongAllLayoutsOfTheList)
{
    QTemporaryDir dir;
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s));
    list->AddLayout(*QVTestLayouts::Layout(u"Site plan"_s));
    // The file name serves the source line checked further down, which shows ClassFileName for a
    // layout that comes from a list.
    list->SetClassFileName(dir.filePath(u"Lists.WLL"_s));
    TWClass_QVLayouts tree;
    TWClass_QVLayoutFolder* root = tree.AddLayoutListFolder(*list);
    tree.PrepareAllLayouts();
    std::vector<TWClass_QVLayout*> layouts;
    root->CollectLayouts(layouts);
    ASSERT_FALSE(layouts.empty());
    TWClass_QVLayout& entry = *layouts.front();
    ASSERT_NE(entry.GetSaveAsFolder(), nullptr);
    // The names are compared within the folder that holds all layouts of the list, so a clash is
    // found whichever subfolder the entry itself was collected from.
    EXPECT_EQ(entry.GetSaveAsFolder()->LayoutFolderType, qvlft_allLayouts);
    // The letters a to z without case; other letters keep theirs.
    EXPECT_TRUE(entry.HasSaveAsNewName(u"SITE PLAN"_s));
    EXPECT_FALSE(entry.HasSaveAsNewName(u"Site plans"_s));

    TMessageDialogRecorder messages;
    TDLGGRF_SaveQVLayout dialog(qvldt_saveas, entry);
    dialog.show();
    // The save-as form: only the two ways of saving under another name.
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(1675));
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBFirst"_s)->text(), LocalizedString(3569));
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBThird"_s)->text(), LocalizedString(3570));
    EXPECT_TRUE(dialog.OptionNewName()->isChecked());
    EXPECT_FALSE(dialog.OptionSave()->isEnabled());
    EXPECT_FALSE(dialog.OptionDiscard()->isEnabled());
    EXPECT_TRUE(dialog.OptionSaveAsFile()->isEnabled());
    // A list layout names its list as the source.
    const QString whole = LocalizedString(3564) + u": "_s + list->ClassFileName();
    // The length of the temporary path differs between machines, so both forms must pass. Above 65
    // characters the label holds 62 characters and three dots; chopping 3 leaves a true beginning
    // of the whole line. Up to 65 nothing is chopped and the label's text is compared as it
    // stands.
    EXPECT_TRUE(whole.startsWith(dialog.SourceLabel()->text().chopped(whole.size() > 65 ? 3 : 0)));
    // Differs from the listed "Site plan" in case alone, so it is refused, and the message quotes
    // the name as typed.
    TypeName(dialog, u"site Plan"_s);
    ClickOK(dialog);
    ASSERT_EQ(messages.Requests.size(), 1u);
    EXPECT_EQ(messages.Requests[0].Text,
              Wrapped(LocalizedStringFmt(3565, {u"site Plan"_s}) + u' ' + LocalizedString(3567)));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(QVSaveDialogs, ALongSourceLineIsCutAndShownWholeAsItsHint)
{
    QTemporaryDir dir;
    const QString deep = dir.filePath(u"a-rather-long-folder-name/with-another-long-folder-inside"_s);
    QVTestLayouts::SaveLayout(deep + u"/Site.WLO"_s, u"Site"_s);
    TWClass_QVLayouts tree;
    TWClass_QVLayoutFolder* folder = tree.AddFolder(deep);
    tree.PrepareAllLayouts();
    TWClass_QVLayout* site = folder->FindLayoutFile(deep + u"/Site.WLO"_s);
    ASSERT_NE(site, nullptr);
    TDLGGRF_SaveQVLayout dialog(qvldt_save, *site);
    const QString whole = LocalizedString(3564) + u": "_s + deep + u"/Site.WLO"_s;
    // Guards the premise of the test. The two folder names with their slash have 57 characters and
    // "/Site.WLO" has 9, which makes 66 before the caption and the temporary path are added.
    ASSERT_GT(whole.size(), 65);
    const QLabel* source = dialog.SourceLabel();
    EXPECT_EQ(source->text().size(), 65);
    // The limit of 65 includes the dots: 62 characters of the line plus 3.
    EXPECT_EQ(source->text(), whole.left(62) + u"..."_s);
    EXPECT_EQ(source->toolTip(), whole);
}

TEST(QVSaveDialogs, TheInstalledQuestionAnswersByTheChoiceAndZeroOnCancel)
{
    TFolderFixture fixture;
    ASSERT_NE(fixture.Site, nullptr);
    TQVSaveDialogs dialogs;
    // Starts with a value that no answer gives, so that "Fresh" below proves the dialog's name was
    // written back.
    QString newName = u"old"_s;
    // SaveQVLayout returns after its dialog has closed, so the clicks must be queued beforehand.
    // The zero timer fires once the dialog's event loop runs, when the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TDLGGRF_SaveQVLayout*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->LabelOf(dialog->OptionNewName()), Qt::LeftButton);
        QTest::keyClicks(dialog->NameEdit(), u"Fresh"_s);
        QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.SaveQVLayout(qvldt_save, *fixture.Site, QPoint(300, 300), newName), 3);
    EXPECT_EQ(newName, u"Fresh"_s);

    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TDLGGRF_SaveQVLayout*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<TBorlexButton*>(u"BtCancel"_s), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.SaveQVLayout(qvldt_save, *fixture.Site, QPoint(300, 300), newName), 0);

    // Without dialogs the changes go unasked.
    IBorlexQVSaveDialogs quiet;
    // The base class answers with the code for discarding, without showing anything, and hands the
    // new name back empty.
    EXPECT_EQ(quiet.SaveQVLayout(qvldt_save, *fixture.Site, QPoint(), newName), 1);
    EXPECT_TRUE(newName.isEmpty());
}

namespace QVSaveDialogsTestDetail {

// A layout with a frame drawn at the top left; MoveFrame adds another lower down, so that a new
// thumbnail differs from the old one.
struct TThumbFixture
{
    TThumbFixture() : Graphic(QVTestLayouts::Layout(u"Preview"_s))
    {
        Frame = AddFrame(100, 100, 800, 600, 255);
    }
    // With red in the low byte, 255 in the constructor is red and 0xFF0000 here is blue. Place and
    // colour both differ, so the new picture can't match the old one. Frame still points to the
    // first rectangle.
    void MoveFrame() { AddFrame(1000, 1800, 900, 900, 0xFF0000); }
    // A rectangle with a broad outline of the colour (red in the low byte).
    TWClass_DrawRectangle* AddFrame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t color)
    {
        auto* frame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        frame->SetElementPosition(x, y, w, h);
        frame->Basic()->SetLayer(1);
        auto* outline = dynamic_cast<TWClass_SignOutLine*>(frame->SignOutLine());
        // The outline is reached through a cast and may be absent, in which case the rectangle
        // keeps its default look.
        if (outline && outline->OutLine()) {
            outline->OutLine()->SetColor(color);
            outline->OutLine()->SetWidthHMM(500);
        }
        frame->SetExtention();
        return frame;
    }

    std::unique_ptr<TWClass_Graphic> Graphic;
    TWClass_DrawRectangle* Frame = nullptr;
};

} // namespace QVSaveDialogsTestDetail

TEST(QVSaveDialogs, CancellingThePreviewLeavesTheThumbnailShownBefore)
{
    TThumbFixture fixture;
    // Held by value, so the picture stays as it was when the dialog gives the graphic a new
    // thumbnail. It must be taken before MoveFrame to count as the old state.
    const QImage before = fixture.Graphic->QView_ThumbNeeded();
    ASSERT_FALSE(before.isNull());
    EXPECT_TRUE(ImageMatchesReference(before, u"qv_thumb_before_preview"_s));
    fixture.MoveFrame();

    TDlg_GRF_MakeThumb dialog(*fixture.Graphic);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(3581));
    // The graphic has a thumbnail in memory but none stored, so the place of the existing preview
    // shows a text. After an Apply it shows a picture instead, as a later test checks.
    EXPECT_EQ(dialog.ExistingPreview()->text(), LocalizedString(3578));
    ASSERT_FALSE(dialog.NewPreview()->pixmap().isNull());
    // Both images need the same pixel format before their pixels are compared.
    const QImage fresh = dialog.NewPreview()->pixmap().toImage().convertToFormat(before.format());
    EXPECT_GT(ImageDifferingPixels(fresh, before, 24, nullptr), 0);
    for (TBorlexButton* button : {dialog.ButtonApply(), dialog.ButtonCancel()}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_NE(fixture.Graphic->ThumbBitmap(), nullptr);
    // Compares the pixels, not the pointers: the thumbnail may be another object but must show the
    // old picture. Cancelling must also leave nothing stored.
    EXPECT_EQ(*fixture.Graphic->ThumbBitmap(), before);
    EXPECT_FALSE(fixture.Graphic->QView_HasStoredThumbNeeded());
}

TEST(QVSaveDialogs, CancellingWithoutAThumbnailBeforeLeavesNone)
{
    TThumbFixture fixture;
    ASSERT_EQ(fixture.Graphic->ThumbBitmap(), nullptr);
    {
        // The dialog lives in a block of its own, so it is destroyed before the last check. While
        // it is open the graphic carries the newly made thumbnail; afterwards the state from
        // before, here no thumbnail at all, must be back.
        TDlg_GRF_MakeThumb dialog(*fixture.Graphic);
        dialog.show();
        EXPECT_NE(fixture.Graphic->ThumbBitmap(), nullptr);
        // QDialog treats Escape as a rejection, so this takes the same way out as the cancel
        // button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(fixture.Graphic->ThumbBitmap(), nullptr);
}

TEST(QVSaveDialogs, ApplyStoresTheNewPreviewWhichTheNextDialogShows)
{
    TThumbFixture fixture;
    // Called for its effect: it makes the thumbnail of the first drawing, which MoveFrame then
    // renders out of date.
    fixture.Graphic->QView_ThumbNeeded();
    fixture.MoveFrame();
    TQVSaveDialogs dialogs;
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TDlg_GRF_MakeThumb*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->ButtonApply(), Qt::LeftButton);
    });
    ASSERT_TRUE(dialogs.MakeThumb(*fixture.Graphic, QPoint(400, 300)));
    ASSERT_TRUE(fixture.Graphic->QView_HasStoredThumbNeeded());
    const QImage stored = fixture.Graphic->QView_StoredThumb();
    ASSERT_FALSE(stored.isNull());
    ASSERT_NE(fixture.Graphic->ThumbBitmap(), nullptr);
    // The stored picture is brought to RGB888 for the comparison. No pixel may differ, so what
    // Apply stored and what the graphic now shows are the same picture.
    EXPECT_EQ(ImageDifferingPixels(stored.convertToFormat(QImage::Format_RGB888),
                                   *fixture.Graphic->ThumbBitmap(), 24, nullptr),
              0);

    // Never shown, so the constructor alone must have filled the existing preview from the stored
    // thumbnail.
    TDlg_GRF_MakeThumb next(*fixture.Graphic);
    EXPECT_TRUE(next.ExistingPreview()->text().isEmpty());
    EXPECT_FALSE(next.ExistingPreview()->pixmap().isNull());
    QTest::mouseClick(next.ButtonCancel(), Qt::LeftButton);

    // Without dialogs nothing is stored.
    IBorlexQVSaveDialogs quiet;
    EXPECT_FALSE(quiet.MakeThumb(*fixture.Graphic, QPoint()));
}

TEST(QVSaveDialogs, TheWindowHooksInstallTheDialogsAndGiveTheQuietOnesBack)
{
    // The addresses are kept to prove that removing the hooks brings back the very same objects
    // and not just others of the same type.
    IBorlexQVOutputDialogs* outputBefore = &IBorlexQVOutputDialogs::Current();
    IBorlexQVSaveDialogs* saveBefore = &IBorlexQVSaveDialogs::Current();
    QVDialogsUi_InstallHooks();
    EXPECT_NE(dynamic_cast<TQVOutputDialogs*>(&IBorlexQVOutputDialogs::Current()), nullptr);
    EXPECT_NE(dynamic_cast<TQVSaveDialogs*>(&IBorlexQVSaveDialogs::Current()), nullptr);
    // Current() is shared by the whole process, so hooks left installed would reach the tests that
    // run afterwards.
    QVDialogsUi_RemoveHooks();
    EXPECT_EQ(&IBorlexQVOutputDialogs::Current(), outputBefore);
    EXPECT_EQ(&IBorlexQVSaveDialogs::Current(), saveBefore);
}

TEST(QVSaveDialogs, ANewFileNameStaysInTheLayoutsFolder)
{
    TFolderFixture fixture;
    ASSERT_NE(fixture.Site, nullptr);
    const QString folder = fixture.Dir.filePath(u"files"_s) + u'/';
    // Characters that could lead out of the folder become underscores one for one. In "../up" the
    // two dots and the slash give "___up", and in "a\b:c" the backslash and the colon give
    // "a_b_c". The ending .WLO is added to the result, so its dot stays.
    const std::pair<QString, QString> cases[] = {
        {u"Plan"_s, u"Plan.WLO"_s},
        {u"../up"_s, u"___up.WLO"_s},
        {u"/etc/passwd"_s, u"_etc_passwd.WLO"_s},
        {u"a\\b:c"_s, u"a_b_c.WLO"_s},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(fixture.Site->GetSaveAsNewFileName(name), folder + file) << name.toStdString();
}
