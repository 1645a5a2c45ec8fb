// The publication commands of the system tree from the click: a new publication (its name rule and
// the question before a file is replaced), its editor with the method symbol, and deleting it.
#include "BorlexTestSupport.h"
#include "ButtonHintCheck.h"
#include "TBorlexWindowDriver.h"

#include "commands/TW_MessageDialogs.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "export/publications/TW_Publication.h"
#include "export/publications/TW_Publications.h"
#include "export/ui/publish/TWFRM_Publication.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/publications/TMeth_DeletePublication.h"
#include "shell/ui/publications/TMeth_NewPublication.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PublicationCommandsTestDetail {

// Gives the folder with exactly one trailing slash whether or not the configuration supplies one,
// so a bare file name can be appended to it. The tests ask for it only after the driver has
// started the window.
QString PublicationFolder()
{
    QString folder = BorlexConfig()->ConfigSystem()->ConfigFolder();
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// Builds the caption path of the publications node. The first caption is read from the tree's
// first root item, so the tree must already be filled when this is called.
QStringList PublicationsNode(TBorlexOM& window)
{
    return {window.SY_TreeView()->topLevelItem(0)->text(0), LocalizedString(2135)};
}

// A file that cannot be opened gives an empty array, and two unreadable files would therefore
// compare equal. The caller first asserts that the file exists.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the name it was given so that a caller can write the picture and keep its path in one
// statement. A failed save is reported as a test failure, but the name is still returned.
QString WritePNG(const QString& fileName, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(image.save(fileName, "PNG"));
    return fileName;
}

// Searches the frames now active in the editor by their dynamic type and gives the first match, or
// null if the page is not open. Callers must check for null before use.
TWFRM_Publication* PublicationFrame(TDlg_TWProp& dialog)
{
    for (TW3PropertyFrame* frame : dialog.ClassEditPanel()->FrameHandler().ActiveFrames())
        if (auto* found = dynamic_cast<TWFRM_Publication*>(frame))
            return found;
    return nullptr;
}

} // namespace PublicationCommandsTestDetail

using namespace PublicationCommandsTestDetail;

TEST(PublicationCommands, ANewPublicationIsNamedAsAFileGetsItsSymbolAndIsDeleted)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList node = PublicationsNode(window);
    const QString fileName = PublicationFolder() + u"Site report.WPC"_s;
    const QString small = WritePNG(driver.Folder() + u"small.png"_s, 32);
    const QString right = WritePNG(driver.Folder() + u"right.png"_s, 48);

    driver.SelectNode(node);
    // Both window handlers are registered before the command is clicked further down, because the
    // windows open during that click: first the name window, then the editor.
    driver.OnWindow<TMeth_NewPublication>([&](TMeth_NewPublication& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(2148));
        EXPECT_TRUE(ButtonsThatSayNothing(form).isEmpty());
        EXPECT_FALSE(form.ButtonOK()->isEnabled());
        // Names that are no plain file name keep OK disabled.
        for (const QString& name : {u"a/b"_s, u".."_s, u"a\\b"_s, u"   "_s}) {
            // Type has to replace the former text. If it appended, the valid name typed last would
            // still contain "a/b" and OK would stay disabled.
            driver.Type(form.EditName(), name);
            EXPECT_FALSE(form.ButtonOK()->isEnabled()) << name.toStdString();
        }
        // Blanks around a name are allowed and dropped: " Site report " leads to the title "Site
        // report" and the file "Site report.WPC".
        driver.Type(form.EditName(), u" Site report "_s);
        EXPECT_TRUE(form.ButtonOK()->isEnabled());
        driver.Click(form.ButtonOK());
    });
    // OK starts the editor of the new publication on its node.
    driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2160) + u": Site report"_s);
        TWFRM_Publication* frame = PublicationFrame(dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(ButtonsThatSayNothing(*frame).isEmpty());
        driver.Type(frame->EditName(), u"Site report"_s);
        // A 32 x 32 picture is refused and changes nothing.
        const QImage before = frame->ImageIcon()->pixmap().toImage();
        // One click on the load button meets both the file dialog and the message box, so both
        // answers are prepared before it.
        driver.OnFileDialog(small);
        QString said;
        driver.OnMessageBox([&](const QString& text) { said = text; });
        driver.Click(frame->ButtonLoadIcon());
        // simplified() turns the line breaks put in by the message box back into single blanks.
        EXPECT_EQ(said.simplified(), LocalizedString(2271));
        EXPECT_EQ(frame->ImageIcon()->pixmap().toImage(), before);
        // A 48 x 48 one is taken.
        driver.OnFileDialog(right);
        driver.Click(frame->ButtonLoadIcon());
        EXPECT_EQ(frame->ImageIcon()->pixmap().size(), QSize(48, 48));
        driver.Click(dialog.ButtonOK);
    });
    driver.ClickCommand(LocalizedString(2148));
    // Expectations inside a handler count only if it ran, so a window that never opened has to
    // fail here.
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(fileName));
    EXPECT_EQ(driver.SelectedPath(), node + QStringList{u"Site report"_s});
    {
        // Reading the file into a fresh object shows that name and symbol reached the disk and not
        // merely the object being edited.
        auto stored = TW_Borlex::CreateRoot<TWClass_Publication>();
        stored->LoadBorlexClassFromFile(fileName, true);
        EXPECT_EQ(stored->GetUserClassName(), u"Site report"_s);
        EXPECT_EQ(stored->GetMethodIconImage().size(), QSize(48, 48));
    }

    // The same name again: No keeps the window and the file.
    const QByteArray bytes = FileBytes(fileName);
    driver.SelectNode(node);
    driver.OnWindow<TMeth_NewPublication>([&](TMeth_NewPublication& form) {
        driver.Type(form.EditName(), u"Site report"_s);
        QString asked;
        // The second argument names the button to press by its caption, without the "&" that marks
        // its shortcut key.
        driver.OnMessageBox([&](const QString& text) { asked = text; },
                            MessageDialogButtonCaption(mbNo).remove(u'&'));
        driver.Click(form.ButtonOK());
        // The box may break a line inside the file name, so all white space is removed on both
        // sides. remove() changes its string in place, hence the copy of the captured text.
        EXPECT_EQ(QString(asked).remove(QRegularExpression(u"\\s"_s)),
                  LocalizedStringFmt(2996, {TWVariant(fileName)}).remove(QRegularExpression(u"\\s"_s)));
        EXPECT_TRUE(form.isVisible());
        // After No the window stays open for another name, so the test has to close it itself.
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2148));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(FileBytes(fileName), bytes);

    // Delete: No keeps it, Yes removes the file and the node.
    const QStringList publication = node + QStringList{u"Site report"_s};
    driver.SelectNode(publication);
    driver.OnWindow<TMeth_DeletePublication>([&](TMeth_DeletePublication& form) {
        EXPECT_EQ(form.LabFileName()->text(), fileName);
        EXPECT_TRUE(ButtonsThatSayNothing(form).isEmpty());
        driver.Click(form.ButtonNo());
    });
    driver.ClickCommand(LocalizedString(2213));
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFileInfo::exists(fileName));
    driver.SelectNode(publication);
    driver.OnWindow<TMeth_DeletePublication>(
        [&](TMeth_DeletePublication& form) { driver.Click(form.ButtonYes()); });
    driver.ClickCommand(LocalizedString(2213));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFileInfo::exists(fileName));
    EXPECT_FALSE(driver.HasNode(publication));
    // With its node gone, the selection moves up to the publications node.
    EXPECT_EQ(driver.SelectedPath(), node);
}

// A file that does not load is listed, and its editor shows the error instead of the publication.
TEST(PublicationCommands, EditingADamagedFileShowsItsError)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList node = PublicationsNode(window);
    {
        // The block closes the file, and so flushes the text, before the tree looks at the folder.
        QFile file(PublicationFolder() + u"Broken.WPC"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a publication");
    }
    driver.SelectNode(node);
    // The file was put into the folder after the window had started, so this entry is triggered
    // before the node is expanded.
    driver.TriggerPopupEntry(LocalizedString(2378));
    driver.ExpandNode(node);
    const QStringList broken = node + QStringList{u"Broken"_s};
    ASSERT_TRUE(driver.HasNode(broken)) << driver.ChildCaptions(node).join(u", "_s).toStdString();
    driver.SelectNode(broken);
    QString said;
    driver.OnMessageBox([&](const QString& text) { said = text; });
    driver.ClickCommand(LocalizedString(2160));
    driver.ExpectAllWindowsSeen();
    const TWClass_Publications* publications = Publications();
    ASSERT_NE(publications, nullptr);
    QString error;
    // The expected text is taken from the entry's own load error. The slash in the suffix makes
    // the whole file name match, so "NotBroken.WPC" would not count.
    for (qsizetype i = 0; i < publications->Count(); ++i)
        if (publications->Publication(i)->FileName.endsWith(u"/Broken.WPC"_s))
            error = publications->Publication(i)->LoadException;
    // Without this, an empty error and an empty message would compare equal and the test would
    // pass without proof.
    ASSERT_FALSE(error.isEmpty());
    // The message box wraps long lines, also within the file name.
    EXPECT_EQ(QString(said).remove(QRegularExpression(u"\\s"_s)),
              QString(error).remove(QRegularExpression(u"\\s"_s)));
}

// A file that cannot be deleted (its folder read-only) keeps the publication and its node.
TEST(PublicationCommands, ADeleteInAReadOnlyFolderSaysSoAndKeepsThePublication)
{
    // Permission bits do not stop the superuser, for whom the delete would succeed.
    BORLEX_REQUIRE_ORDINARY_USER();
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QStringList node = PublicationsNode(window);
    const QString fileName = PublicationFolder() + u"Kept.WPC"_s;
    TW_Borlex::CreateRoot<TWClass_Publication>()->SaveBorlexClassToFile(fileName);
    driver.SelectNode(node);
    driver.TriggerPopupEntry(LocalizedString(2378));
    driver.ExpandNode(node);
    const QStringList kept = node + QStringList{u"Kept"_s};
    ASSERT_TRUE(driver.HasNode(kept));
    // Removes the slash that PublicationFolder guarantees at the end.
    const QString folder = PublicationFolder().chopped(1);
    // On Unix, deleting a file needs write permission on its folder, not on the file. Read and
    // execute stay set so the folder can still be listed and the file found. The lock comes after
    // the file is saved, and as a later local it is destroyed before the driver.
    const TPermissionsScope locked(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    driver.SelectNode(kept);
    driver.OnWindow<TMeth_DeletePublication>(
        [&](TMeth_DeletePublication& form) { driver.Click(form.ButtonYes()); });
    QStringList error;
    driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    driver.ClickCommand(LocalizedString(2213));
    driver.ExpectAllWindowsSeen();
    // value(0) gives an empty string for an empty list, so a missing error line fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(LettersOf(error.value(0)), LettersOf(LocalizedStringFmt(2030, {TWVariant(fileName)})));
    EXPECT_TRUE(QFileInfo::exists(fileName));
    EXPECT_TRUE(driver.HasNode(kept));
}
