// The pages of a layout snippet and of its layer: the name the host layer shows too, the file
// refused before the host is saved, the switches that reload the snippets, and the output switches
// that go to the host layer; the page of a favoured layout: the name row only for a layout list,
// the program-data folder stored as its macro.
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "graphics/documents/ui/TWFRM_EmbeddedLayout.h"
#include "graphics/documents/ui/TWFRM_FavouredLayout.h"
#include "foundation/util/TW_RootFolder.h"
#include "gui/TBorlexLabel.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/portal/TW_EmbeddedLayout.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutLayer.h"
#include "graphics/elements/portal/TW_EmbeddedLayouts.h"
#include "graphics/elements/portal/TW_EmbeddedLayoutsConfig.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SnippetPagesDetail {

// An unsaved layout with one snippet "cores.WLO" on the host layer "cores.WLO".
struct TSnippetLayout
{
    // Builds the smallest layout in which a snippet page has something to act on: snippets are
    // switched on, one is added, and a layer of the same name is made for it. The page classes are
    // registered first, because the tests look pages up in the registry straight after
    // construction.
    TSnippetLayout()
    {
        RegisterFrameClasses();
        auto* config = Graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
        config->SetEnableEmbeddedLayouts(true);
        Snippet = config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout();
        Snippet->SetLayoutFileName(u"cores.WLO"_s);
        Layer = Graphic->Layers()->AddNewLayer(u"cores.WLO"_s);
        // The snippet is tied to its layer by the layer's number, not by the name both share. The
        // tie therefore still holds after a test renames the layer.
        Snippet->CurrentLayerID = Layer->Number();
    }
    // Snippet and Layer are plain pointers to objects made through Graphic, so use them only while
    // this fixture lives.
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_EmbeddedLayout* Snippet = nullptr;
    TWClass_Layer* Layer = nullptr;
};

// Replaces the text as a user would, but without leaving the field afterwards. The callers check
// the stored value straight away, so they rely on the page storing while keys are typed.
void TypeOver(QLineEdit* edit, const QString& text)
{
    // Qt gives keyboard focus only to widgets of the active window, so the window is activated
    // before setFocus.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    // keyClicks with an empty string sends no key at all, and the selected old text would stay.
    // Backspace deletes the selection instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    QApplication::processEvents();
}

} // namespace SnippetPagesDetail

using namespace SnippetPagesDetail;

// Each step compares three things: the name in the snippet, the name of the host layer and the
// change codes the host noted. The layout is declared before the host, so it outlives the host at
// the end of the test.
TEST(SnippetPages, RenamingASnippetRenamesItsHostLayerAndAnEmptyNameGivesItTheFileName)
{
    TSnippetLayout layout;
    EXPECT_EQ(FrameClassRegistry().FindClass(layout.Snippet, nullptr), &FrameClassOf<TWFRM_EmbeddedLayout>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_EmbeddedLayout>(layout.Snippet);
    EXPECT_EQ(page->EDFile()->text(), u"cores.WLO"_s);
    EXPECT_TRUE(page->Switch(0)->isChecked()) << "a snippet is used from the start";
    EXPECT_TRUE(host.ChangeCodes().empty());

    // The text is typed with a blank at its end: "Cores " goes in, "Cores" is stored in the
    // snippet and passed on to the layer.
    TypeOver(page->EDName(), u"Cores "_s);
    EXPECT_EQ(layout.Snippet->Name(), u"Cores"_s) << "stored right-trimmed";
    EXPECT_EQ(layout.Layer->Name(), u"Cores"_s);
    // Six keys are typed and each may report a change, so the number of codes is left open and
    // only their value is checked. The list must not be empty, since all_of is true for an empty
    // range.
    const std::vector<uint16_t> codes = host.ChangeCodes(layout.Snippet);
    ASSERT_FALSE(codes.empty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint16_t code) { return code == 293; }));
    host.Notes.clear();
    // Without a name the snippet stores an empty string, but the layer still needs something to
    // show and falls back to the file name "cores.WLO".
    TypeOver(page->EDName(), QString());
    EXPECT_EQ(layout.Snippet->Name(), QString());
    EXPECT_EQ(layout.Layer->Name(), u"cores.WLO"_s);

    // A switch reloads the snippets.
    host.Notes.clear();
    // The click goes near the left edge at half height, where the box of the switch is drawn. The
    // centre of a wide switch could lie beside its box and caption.
    QTest::mouseClick(page->Switch(0), Qt::LeftButton, {}, QPoint(6, page->Switch(0)->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(layout.Snippet->IsActive());
    // The notes were cleared before the click, so this equality proves exactly one report, with
    // code 300 and not the 293 of a rename.
    EXPECT_EQ(host.ChangeCodes(layout.Snippet), (std::vector<uint16_t>{300}));
    // The page is deleted by hand while the host and the snippet it shows still exist; both go at
    // the end of the scope.
    delete page;
}

// The fixture never saves its graphic, so there is no host folder that a snippet path could be
// relative to. The button must then end in one message, with file name and change codes untouched.
TEST(SnippetPages, AnUnsavedHostGetsNoSnippetFileButTheMessageToSaveFirst)
{
    TSnippetLayout layout;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_EmbeddedLayout>(layout.Snippet);
    // The recorder has to exist before the button is pressed, since it collects the message raised
    // during the click. The text is compared by its resource number, not by a literal.
    TMessageDialogRecorder dialogs;
    page->EDFile()->OnButtonClick(page->EDFile());
    QApplication::processEvents();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_EQ(dialogs.Texts().front(), LocalizedString(2001));
    EXPECT_EQ(layout.Snippet->LayoutFileName(), u"cores.WLO"_s);
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

TEST(SnippetPages, AChosenFileIsStoredRelativeToTheSavedHostAndACancelledChoiceKeepsTheOld)
{
    TSnippetLayout layout;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString host = QDir(folder.path()).filePath(u"host.WLO"_s);
    // Saving comes first because it gives the host its file name, and the relative path is worked
    // out from that file's folder.
    layout.Graphic->SaveToFile(host);
    ASSERT_EQ(layout.Snippet->HostFileName(), host);
    QDir(folder.path()).mkpath(u"snippets"_s);
    const QString chosen = QDir(folder.path()).filePath(u"snippets/legend.WLO"_s);
    // The graphic is a temporary that is gone after this statement; what the test needs is the
    // file it leaves on disk to be chosen.
    TW_Borlex::CreateRoot<TWClass_Graphic>()->SaveToFile(chosen);
    TPropertyFrameHost host2;
    auto* page = host2.Bind<TWFRM_EmbeddedLayout>(layout.Snippet);

    // Cancelled: the old file stays, nothing is reported.
    bool asked = false;
    // The answer is prepared before the click, because the click does not return until the file
    // dialog is closed. An empty name stands for a cancel. The flag matters here: without it, the
    // unchanged file name would also pass if no dialog had opened.
    AnswerFileDialog(QString(), &asked);
    page->EDFile()->OnButtonClick(page->EDFile());
    QApplication::processEvents();
    EXPECT_TRUE(asked);
    EXPECT_EQ(layout.Snippet->LayoutFileName(), u"cores.WLO"_s);
    EXPECT_TRUE(host2.ChangeCodes().empty());

    // Chosen: stored relative to the host's folder, shown so, the snippets reloaded.
    asked = false;
    AnswerFileDialog(chosen, &asked);
    page->EDFile()->OnButtonClick(page->EDFile());
    QApplication::processEvents();
    EXPECT_TRUE(asked);
    // With the host at <folder>/host.WLO and the choice at <folder>/snippets/legend.WLO, what
    // remains to be stored is "snippets/legend.WLO". The next check goes the other way, from the
    // stored part back to the full path.
    EXPECT_EQ(layout.Snippet->LayoutFileName(), u"snippets/legend.WLO"_s);
    EXPECT_EQ(QDir::cleanPath(layout.Snippet->GetAbsoluteLayoutFileName()), QDir::cleanPath(chosen));
    EXPECT_EQ(page->EDFile()->text(), u"snippets/legend.WLO"_s);
    EXPECT_EQ(host2.ChangeCodes(layout.Snippet), (std::vector<uint16_t>{300}));
    delete page;
}

// The snippet layer's page edits the switches object, yet the effect is read from the host layer.
// Both sides are checked, so a value that stops halfway is noticed.
TEST(SnippetPages, ThePrintOutSwitchOfASnippetLayerGoesToTheHostLayer)
{
    TSnippetLayout layout;
    TWClass_EmbeddedLayoutLayer* switches = layout.Snippet->LayoutLayer();
    ASSERT_NE(switches, nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(switches, nullptr), &FrameClassOf<TWFRM_EmbeddedLayoutLayer>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_EmbeddedLayoutLayer>(switches);
    // The switches are reached by index, so the caption is checked first: if their order changes,
    // the test fails here and not with a puzzling value below.
    EXPECT_EQ(page->Switch(2)->text(), u"Print out"_s);
    ASSERT_TRUE(page->Switch(2)->isChecked()) << "a new snippet layer is printed";
    QTest::mouseClick(page->Switch(2), Qt::LeftButton, {}, QPoint(6, page->Switch(2)->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(switches->LayerPrinter());
    // The two sides count in opposite senses: LayerPrinter false on the snippet layer becomes
    // NoPrinter true on the host layer.
    EXPECT_TRUE(layout.Layer->NoPrinter());
    EXPECT_FALSE(layout.Layer->NoScreen()) << "the other switches stay";
    EXPECT_EQ(host.ChangeCodes(switches), (std::vector<uint16_t>{271}));
    // The quick-setting switch too.
    host.Notes.clear();
    // This switch is not inverted. One click turns it on, and QuickSetting on the host layer
    // becomes true as well.
    QTest::mouseClick(page->Switch(3), Qt::LeftButton, {}, QPoint(6, page->Switch(3)->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(layout.Layer->QuickSetting());
    EXPECT_EQ(host.ChangeCodes(switches), (std::vector<uint16_t>{271}));
    delete page;
}

// The page is taken through layout file, layout list and layout file again, and after each change
// the state of the name row is compared with the kind of file. The lower-case "wlo" at the start
// and the upper-case "WLO" at the end both count as a layout.
TEST(FavouredLayoutPage, ALayoutKeepsTheNameRowClosedAListOpensItAndTheDataFolderIsStoredAsItsMacro)
{
    RegisterFrameClasses();
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // While this scope object lives, the temporary folder acts as the program-data folder, so
    // paths below it can be stored with the macro.
    const TProgramDataFolderScope scope(root.path());
    const QString list = QDir(root.path()).filePath(u"Lists/Site.WLL"_s);
    QDir().mkpath(QFileInfo(list).absolutePath());
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content is no real list, yet the path is stored and the row opens, so neither depends on
    // reading the file successfully.
    file.write("x");
    file.close();

    auto favoured = TW_Borlex::CreateRoot<TWClass_FavouredLayout>();
    favoured->SetFavLayoutFile(u"C:/Layouts/Borehole.wlo"_s);
    favoured->SetFavLayoutName(u"LAYOUT:Old"_s);
    EXPECT_EQ(FrameClassRegistry().FindClass(favoured.get(), nullptr), &FrameClassOf<TWFRM_FavouredLayout>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_FavouredLayout>(favoured.get());
    EXPECT_EQ(page->LBName()->text(), u"Layout / Report:"_s);
    EXPECT_FALSE(page->EDName()->isEnabled()) << "a layout file has no names inside";
    EXPECT_EQ(favoured->FavLayoutName(), u"LAYOUT:Old"_s) << "opening writes nothing";

    // A layout list from the dialog: stored with the macro, the old name gone, the row open.
    bool asked = false;
    AnswerFileDialog(list, &asked);
    page->EDFile()->OnButtonClick(page->EDFile());
    QApplication::processEvents();
    EXPECT_TRUE(asked);
    // The root part of <root>/Lists/Site.WLL is replaced by the macro and the rest kept.
    // FavLayoutFileName, checked below, resolves the macro back to the full path.
    EXPECT_EQ(favoured->FavLayoutFile(), u"$%BORLEXROOT$/Lists/Site.WLL"_s);
    EXPECT_EQ(favoured->FavLayoutName(), QString());
    EXPECT_TRUE(page->EDName()->isEnabled());
    EXPECT_EQ(favoured->FavLayoutFileName(), QDir::fromNativeSeparators(list));

    // The start switch.
    QTest::mouseClick(page->CBStart(), Qt::LeftButton, {}, QPoint(6, page->CBStart()->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(favoured->IsStartLayout());
    // Typed back to a layout file, the row closes again.
    TypeOver(page->EDFile(), u"Borehole.WLO"_s);
    EXPECT_EQ(favoured->FavLayoutFile(), u"Borehole.WLO"_s);
    EXPECT_FALSE(page->EDName()->isEnabled());
    // Help mode puts a sample into the field. The check after it shows that the sample does not
    // reach the object, which keeps "Borehole.WLO".
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->EDFile()->text(), u"Borehole log.wlo"_s);
    EXPECT_EQ(favoured->FavLayoutFile(), u"Borehole.WLO"_s);
    delete page;
}

TEST(FavouredLayoutPage, TheNameOfALayoutOrReportOfTheListIsPickedInItsEditor)
{
    RegisterFrameClasses();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(u"Site.WLL"_s);
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const QString& name : {u"Borehole log"_s, u"Site plan"_s}) {
        auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
        layout->SetDescription(name);
        // Each layout dies at the end of its loop turn, before the list is saved. The names
        // offered in the editor later show that the list no longer needs it.
        list->AddLayout(*layout);
    }
    // The favoured layout is given a path, not this list object, so the list must be on disk
    // before the editor opens.
    list->SaveToFileExt(file);
    auto favoured = TW_Borlex::CreateRoot<TWClass_FavouredLayout>();
    favoured->SetFavLayoutFile(file);
    favoured->SetFavLayoutName(u"LAYOUT:Borehole log"_s);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_FavouredLayout>(favoured.get());
    ASSERT_TRUE(page->EDName()->isEnabled());

    // Cancelled: the name stays.
    bool seen = false;
    // The handler is set up before the button is pressed, because the click returns only when the
    // modal editor has closed. The flag proves that the editor really opened.
    OnModal<TWFRM_DLG_EditMakro>(
        [](TWFRM_DLG_EditMakro& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); }, &seen);
    page->EDName()->OnButtonClick(page->EDName());
    QApplication::processEvents();
    ASSERT_TRUE(seen);
    EXPECT_EQ(favoured->FavLayoutName(), u"LAYOUT:Borehole log"_s);

    // The other layout of the list, clicked in the editor's list and confirmed.
    seen = false;
    QStringList offered;
    OnModal<TWFRM_DLG_EditMakro>(
        [&offered](TWFRM_DLG_EditMakro& dialog) {
            TBorlexCxTreeList* names = dialog.ParamList();
            // Items below a collapsed node have no visible rectangle, so everything is expanded
            // before one is looked up and clicked.
            names->expandAll();
            for (QTreeWidgetItemIterator it(names); *it; ++it)
                offered.append((*it)->text(0));
            const QList<QTreeWidgetItem*> found = names->findItems(u"Site plan"_s, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            // The item must lie inside the visible part to be hit. visualItemRect counts in
            // viewport coordinates, which is why the click goes to the viewport and not to the
            // tree itself.
            names->scrollToItem(found.first());
            QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(found.first()).center());
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    page->EDName()->OnButtonClick(page->EDName());
    QApplication::processEvents();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(offered.contains(u"Borehole log"_s)) << offered.join(u", "_s).toStdString();
    // The clicked item reads "Site plan", but the stored name carries its kind in front:
    // "LAYOUT:Site plan".
    EXPECT_EQ(favoured->FavLayoutName(), u"LAYOUT:Site plan"_s);
    EXPECT_EQ(page->EDName()->text(), u"LAYOUT:Site plan"_s);
    delete page;
}
