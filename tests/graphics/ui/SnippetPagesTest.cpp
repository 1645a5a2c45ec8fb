// The pages of a layout snippet and of its layer: the name the host layer shows too, the file
// refused before the host is saved, the switches that reload the snippets, and the output switches
// that go to the host layer.
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/TWFRM_EmbeddedLayout.h"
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
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SnippetPagesDetail {

// An unsaved layout with one snippet "cores.WLO" on the host layer "cores.WLO".
struct TSnippetLayout
{
    TSnippetLayout()
    {
        RegisterFrameClasses();
        auto* config = Graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
        config->SetEnableEmbeddedLayouts(true);
        Snippet = config->EmbeddedLayoutsConfig()->EmbeddedLayouts()->AddLayout();
        Snippet->SetLayoutFileName(u"cores.WLO"_s);
        Layer = Graphic->Layers()->AddNewLayer(u"cores.WLO"_s);
        Snippet->CurrentLayerID = Layer->Number();
    }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_EmbeddedLayout* Snippet = nullptr;
    TWClass_Layer* Layer = nullptr;
};

void TypeOver(QLineEdit* edit, const QString& text)
{
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    QApplication::processEvents();
}

} // namespace SnippetPagesDetail

using namespace SnippetPagesDetail;

TEST(SnippetPages, RenamingASnippetRenamesItsHostLayerAndAnEmptyNameGivesItTheFileName)
{
    TSnippetLayout layout;
    EXPECT_EQ(FrameClassRegistry().FindClass(layout.Snippet, nullptr), &FrameClassOf<TWFRM_EmbeddedLayout>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_EmbeddedLayout>(layout.Snippet);
    EXPECT_EQ(page->EDFile()->text(), u"cores.WLO"_s);
    EXPECT_TRUE(page->Switch(0)->isChecked()) << "a snippet is used from the start";
    EXPECT_TRUE(host.ChangeCodes().empty());

    TypeOver(page->EDName(), u"Cores "_s);
    EXPECT_EQ(layout.Snippet->Name(), u"Cores"_s) << "stored right-trimmed";
    EXPECT_EQ(layout.Layer->Name(), u"Cores"_s);
    const std::vector<uint16_t> codes = host.ChangeCodes(layout.Snippet);
    ASSERT_FALSE(codes.empty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint16_t code) { return code == 293; }));
    host.Notes.clear();
    TypeOver(page->EDName(), QString());
    EXPECT_EQ(layout.Snippet->Name(), QString());
    EXPECT_EQ(layout.Layer->Name(), u"cores.WLO"_s);

    // A switch reloads the snippets.
    host.Notes.clear();
    QTest::mouseClick(page->Switch(0), Qt::LeftButton, {}, QPoint(6, page->Switch(0)->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(layout.Snippet->IsActive());
    EXPECT_EQ(host.ChangeCodes(layout.Snippet), (std::vector<uint16_t>{300}));
    delete page;
}

TEST(SnippetPages, AnUnsavedHostGetsNoSnippetFileButTheMessageToSaveFirst)
{
    TSnippetLayout layout;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_EmbeddedLayout>(layout.Snippet);
    TMessageDialogRecorder dialogs;
    page->EDFile()->OnButtonClick(page->EDFile());
    QApplication::processEvents();
    ASSERT_EQ(dialogs.Texts().size(), 1);
    EXPECT_EQ(dialogs.Texts().front(), LocalizedString(2001));
    EXPECT_EQ(layout.Snippet->LayoutFileName(), u"cores.WLO"_s);
    EXPECT_TRUE(host.ChangeCodes().empty());
    delete page;
}

TEST(SnippetPages, ThePrintOutSwitchOfASnippetLayerGoesToTheHostLayer)
{
    TSnippetLayout layout;
    TWClass_EmbeddedLayoutLayer* switches = layout.Snippet->LayoutLayer();
    ASSERT_NE(switches, nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(switches, nullptr), &FrameClassOf<TWFRM_EmbeddedLayoutLayer>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_EmbeddedLayoutLayer>(switches);
    EXPECT_EQ(page->Switch(2)->text(), u"Print out"_s);
    ASSERT_TRUE(page->Switch(2)->isChecked()) << "a new snippet layer is printed";
    QTest::mouseClick(page->Switch(2), Qt::LeftButton, {}, QPoint(6, page->Switch(2)->height() / 2));
    QApplication::processEvents();
    EXPECT_FALSE(switches->LayerPrinter());
    EXPECT_TRUE(layout.Layer->NoPrinter());
    EXPECT_FALSE(layout.Layer->NoScreen()) << "the other switches stay";
    EXPECT_EQ(host.ChangeCodes(switches), (std::vector<uint16_t>{271}));
    // The quick-setting switch too.
    host.Notes.clear();
    QTest::mouseClick(page->Switch(3), Qt::LeftButton, {}, QPoint(6, page->Switch(3)->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(layout.Layer->QuickSetting());
    EXPECT_EQ(host.ChangeCodes(switches), (std::vector<uint16_t>{271}));
    delete page;
}
