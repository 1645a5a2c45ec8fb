// The pages of the portal service's own settings in a property host, typed into key by key: the
// service root's port (shown only), a published layout's name checked against URL encoding, its
// start-layout mark and its paths below the program-data folder, the script settings' paths, the
// quick-settings form and a snippet's section; what was typed is in the model and in the stream.
#include "../PortalPageTyping.h"
#include "ButtonHintCheck.h"
#include "PropertyFrameHost.h"

#include "automationserver/service/TW_BorlexConfigWebLayout.h"
#include "automationserver/service/TW_BorlexConfigWebLayouts.h"
#include "automationserver/service/TW_BorlexService.h"
#include "automationserver/service/TW_HTTP_JScriptSettings.h"
#include "automationserver/service/TW_HTTP_QVCs.h"
#include "automationserver/service/TW_HTTP_Server.h"
#include "automationserver/service/TW_HTTP_Templates.h"
#include "automationserver/service/TW_HTTP_UserSnippet.h"
#include "automationserver/service/TW_HTTP_UserSnippets.h"
#include "automationserver/ui/service/TWFRM_BorlexConfigWebLayout.h"
#include "automationserver/ui/service/TWFRM_BorlexService.h"
#include "automationserver/ui/service/TWFRM_HTTP_JScriptSettings.h"
#include "automationserver/ui/service/TWFRM_HTTP_QVCs.h"
#include "automationserver/ui/service/TWFRM_HTTP_Snippet.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_RootFolder.h"
#include "gis/map/TW_WebMap_MapScript.h"
#include "gis/map/TW_WebMap_MasterPage.h"
#include "gis/map/TW_WebMap_Template.h"
#include "gis/ui/frames/TWFRM_WebMap_Texts.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVHints.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexHTMLEdit.h"
#include "gui/TBorlexJavaScriptEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace ServiceSettingsPagesDetail {

// The first open frame that is a T, or null. The search ends at the first index for which the host
// has no frame. A page found earlier belongs to the node shown then, so the tests search again
// after each OpenNode.
template <class T> T* ServicePageOfHost(TPropertyFrameHost& host)
{
    for (size_t i = 0; host.Frame(i); ++i)
        if (auto* frame = dynamic_cast<T*>(host.Frame(i)))
            return frame;
    return nullptr;
}

// The character format the editor's highlighter gives the first occurrence of the text.
QTextCharFormat HighlightFormatOf(const QPlainTextEdit& editor, const QString& text)
{
    // The position counts from the start of the whole text, which is also how findBlock counts.
    // The text has to occur in the editor, as indexOf otherwise gives -1, which lies in no block.
    // Only the format of its first character is looked up.
    const qsizetype at = editor.toPlainText().indexOf(text);
    const QTextBlock block = editor.document()->findBlock(int(at));
    // A highlighter puts its colours into the block's layout and not into the document's own
    // formats. The ranges count from the start of the block, so the block's position is taken off.
    // In "var zoom = 12;" the number is at 11, and a range with start 11 and length 2 covers it,
    // as 11 <= 11 < 13.
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.start <= at - block.position() && at - block.position() < range.start + range.length)
            return range.format;
    // Text the highlighter left plain has no range and gets an empty format.
    return {};
}

// A disabled button ignores the click, and the failure would then show up only later in the model,
// so this is asserted first. The assertion ends just this helper; the calling test goes on.
void ClickServiceBox(QAbstractButton* button)
{
    ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
    // Six pixels from the left edge is on the box or radio mark itself, however wide the control
    // is.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    QApplication::processEvents();
}

// The field's text selected and replaced key by key, then left with Tab; letters beyond ASCII
// (which QTest::keyClicks cannot send) are sent as the key of the letter with its text.
void TypeIntoServiceField(QWidget* window, QLineEdit* field, const QString& text)
{
    window->activateWindow();
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    // Each character is sent as a key of its own, so the page sees the text grow as it does for a
    // user.
    for (const QChar c : text) {
        // ASCII letters go through keyClick as they are. For others the key is the code of the
        // capital letter and the text is the letter itself: ü (U+00FC) is sent as key 0xDC, which
        // is Qt::Key_Udiaeresis, with the text "ü".
        if (c.unicode() < 128)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
    // Leaving the field ends the edit, and the tests read the model right after it.
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
}

// Typed into the memo key by key after its text was selected and deleted.
void TypeIntoServiceMemo(QWidget* window, TBorlexMemo* memo, const QString& text)
{
    window->activateWindow();
    memo->setFocus(Qt::MouseFocusReason);
    // Ctrl+A and Delete empty the memo through its own key handling, so the old text goes the way
    // a user would remove it.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    // No Tab follows here. The tests read the model straight after this call, so the typed text
    // has to reach it while the memo still has the focus.
    QTest::keyClicks(memo, text);
    QApplication::processEvents();
}

// Two layouts of a site, the first its start layout.
struct TServiceLayouts
{
    // The member initializers run before the constructor's body, so the list exists when the first
    // item is added.
    std::unique_ptr<TWClass_BorlexConfigWebLayouts> List =
        TW_Borlex::CreateRoot<TWClass_BorlexConfigWebLayouts>();
    // Both are plain pointers to items of the list and are valid only as long as it is. Start is
    // item 0 and Other item 1, which the check of the stored copy relies on.
    TWClass_BorlexConfigWebLayout* Start = nullptr;
    TWClass_BorlexConfigWebLayout* Other = nullptr;

    TServiceLayouts()
    {
        Start = List->AddItem();
        Start->SetURLName(u"Welcome"_s);
        // Set in the model directly, so the tests begin with a start layout no page has touched.
        Start->SetIsStartLayout(true);
        Other = List->AddItem();
        Other->SetURLName(u"Wells"_s);
    }
};

} // namespace ServiceSettingsPagesDetail

using namespace ServiceSettingsPagesDetail;

TEST(ServiceSettingsPages, EveryClassOfTheServiceConfigurationHasItsPage)
{
    RegisterFrameClasses();
    struct TCase
    {
        std::unique_ptr<TW_Borlex> Object;
        const char* Frame;
    };
    // The expected page is given by its type name as the compiler writes it. It is compared as
    // text with the name in the registry and never taken apart.
    TCase cases[] = {
        {TW_Borlex::CreateRoot<TWClass_BorlexService>(), typeid(TWFRM_BorlexService).name()},
        {TW_Borlex::CreateRoot<TWClass_BorlexConfigWebLayouts>(), typeid(TWFRM_Collection).name()},
        {TW_Borlex::CreateRoot<TWClass_BorlexConfigWebLayout>(), typeid(TWFRM_BorlexConfigWebLayout).name()},
        {TW_Borlex::CreateRoot<TWClass_HTTP_JScriptSettings>(), typeid(TWFRM_HTTP_JScriptSettings).name()},
        {TW_Borlex::CreateRoot<TWClass_HTTP_Templates>(), typeid(TWFRM_HintEigenschaften).name()},
        {TW_Borlex::CreateRoot<TWClass_HTTP_QVCs>(), typeid(TWFRM_HTTP_QVCs).name()},
        {TW_Borlex::CreateRoot<TWClass_HTTP_UserSnippets>(), typeid(TWFRM_Collection).name()},
        {TW_Borlex::CreateRoot<TWClass_HTTP_UserSnippet>(), typeid(TWFRM_HTTP_Snippet).name()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Object->ClassType().Name().toStdString());
        // The first argument is the object to edit, the second the root it is edited under. Each
        // object here is its own root; further down the same call with another root gives another
        // page.
        const TW3PropertyFrameClass* frame = FrameClassRegistry().FindClass(c.Object.get(), c.Object.get());
        ASSERT_NE(frame, nullptr);
        EXPECT_STREQ(frame->Name, c.Frame);
        // Every button of the service's own pages says what it does.
        if (std::string_view(c.Frame) == typeid(TWFRM_Collection).name())
            continue;
        // The page is created with this widget as its owner, once for each case, while the object
        // lives on in the array. So the page is gone before its object is.
        QWidget owner;
        TW3PropertyFrame* page = frame->Create(&owner);
        // The object is set before the edits are set up, and the page is shown last, so the
        // buttons are checked as a user finds them.
        page->SetPropertyClassObject(c.Object.get(), nullptr);
        page->RunSetupEdits();
        owner.show();
        QApplication::processEvents();
        EXPECT_TRUE(ButtonsThatSayNothing(owner).isEmpty())
            << ButtonsThatSayNothing(owner).join(u", "_s).toStdString();
    }

    // The six selectors of the quick-settings form edit their HTML; in a layout they keep their
    // own pages.
    auto templates = TW_Borlex::CreateRoot<TWClass_HTTP_Templates>();
    // Each number is looked up twice: once inside the templates, where the HTML page is expected,
    // and once as a lone copy, where it must be some other page.
    for (const uint16_t classNumber : {447, 448, 467, 476, 492, 500}) {
        SCOPED_TRACE(classNumber);
        TWClass_QVC_Elementar* selector = templates->HTTP_QVCs()->TemplateOfClass(classNumber);
        ASSERT_NE(selector, nullptr);
        const TW3PropertyFrameClass* frame = FrameClassRegistry().FindClass(selector, templates.get());
        ASSERT_NE(frame, nullptr);
        EXPECT_STREQ(frame->Name, typeid(TWFRM_QVC_Elementar).name());
        // The copy is no part of the templates and is passed as its own root, so the lookup has
        // nothing that leads to the quick-settings form.
        const std::unique_ptr<TW_Borlex> alone = selector->CreateCopy();
        const TW3PropertyFrameClass* own = FrameClassRegistry().FindClass(alone.get(), alone.get());
        ASSERT_NE(own, nullptr);
        EXPECT_STRNE(own->Name, typeid(TWFRM_QVC_Elementar).name());
    }
}

TEST(ServiceSettingsPages, TheAdminPortIsShownButCannotBeTypedInto)
{
    RegisterFrameClasses();
    auto service = TW_Borlex::CreateRoot<TWClass_BorlexService>();
    TPropertyFrameHost host;
    auto* page = dynamic_cast<TWFRM_BorlexService*>(host.Open(service.get()));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LB_Port"_s)->text(), u"Admin Service Port:"_s);
    TBorlexSpinEdit* port = page->EditAdminPort();
    // The port a new service starts with; nothing in this test has set it.
    EXPECT_EQ(port->IntValue(), 9099);
    EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(10033))) << "the server's node below the root";

    // Two ways to change the number are tried: typing into the inner line edit, and the Up key on
    // the spin edit, which would step 9099 to 9100.
    TypeIntoPortalField(&host.Window, port->Editor(), u"8080"_s);
    QTest::keyClick(port, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(port->IntValue(), 9099);
    EXPECT_EQ(service->Adminport(), 9099u);
    // The unchanged value alone would not show whether the page reported a change. The empty list
    // does.
    EXPECT_TRUE(host.ChangeCodes(service.get()).empty());

    EXPECT_FALSE(page->CbxAutostartHTTP()->isChecked());
    ClickServiceBox(page->CbxAutostartHTTP());
    EXPECT_TRUE(service->AutostartHTTP());
    // No code was recorded before the click, so the list holds exactly the one that came from the
    // check box.
    EXPECT_EQ(host.ChangeCodes(service.get()), std::vector<uint16_t>{331});
}

TEST(ServiceSettingsPages, ALayoutNameIsCheckedAgainstURLEncodingAsItIsTyped)
{
    RegisterFrameClasses();
    TServiceLayouts layouts;
    TPropertyFrameHost host;
    host.Open(layouts.List.get());
    ASSERT_NE(host.OpenNode(layouts.Other), nullptr);
    auto* page = ServicePageOfHost<TWFRM_BorlexConfigWebLayout>(host);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->EditName()->text(), u"Wells"_s);
    // The page opens with image 364 and no hint for a name that needs no encoding; the second case
    // below has to lead back to this state.
    EXPECT_EQ(page->EditName()->Notify()->ImageIndex(), 364);
    EXPECT_FALSE(page->LblNameHint()->isVisible());

    struct TCase
    {
        QString Typed;
        int32_t Image;
        QString Encoded;
    };
    // The encoded forms as python3's urllib.parse.quote writes them.
    const TCase cases[] = {
        {u"Wells \u00FC"_s, 420, u"Wells%20%C3%BC"_s},
        {u"Wells"_s, 364, QString()},
        {u"Wells "_s, 420, u"Wells%20"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed.toStdString());
        // The service helper is used here because the first name holds a letter beyond ASCII.
        TypeIntoServiceField(&host.Window, page->EditName(), c.Typed);
        EXPECT_EQ(layouts.Other->URLName(), c.Typed) << "stored as typed";
        EXPECT_EQ(page->EditName()->Notify()->ImageIndex(), c.Image);
        // The hint is the resource text with its colon, a blank and the encoded name. A name
        // without an encoded form expects an empty hint, which also has to hide the label.
        const QString hint = c.Encoded.isEmpty() ? QString() : LocalizedStringColon(8430) + u' ' + c.Encoded;
        EXPECT_EQ(page->LblNameHint()->text(), hint);
        EXPECT_EQ(page->LblNameHint()->isVisible(), !hint.isEmpty());
        EXPECT_EQ(page->EditName()->Notify()->ValidationImage()->toolTip(), hint);
        // The tree has to hold a node with exactly this text, closing blank included, so the tree
        // follows the edit as well as the model.
        EXPECT_TRUE(host.NodeTexts().contains(c.Typed)) << host.NodeTexts().join(u" | "_s).toStdString();
    }
    const auto codes = host.ChangeCodes(layouts.Other);
    // Without a recorded change the loop below would have nothing to compare and would pass.
    ASSERT_FALSE(codes.empty());
    for (const uint16_t code : codes)
        EXPECT_EQ(code, 331);
}

TEST(ServiceSettingsPages, TickingAStartLayoutUnticksTheOldOne)
{
    RegisterFrameClasses();
    TServiceLayouts layouts;
    TPropertyFrameHost host;
    host.Open(layouts.List.get());
    ASSERT_NE(host.OpenNode(layouts.Other), nullptr);
    auto* page = ServicePageOfHost<TWFRM_BorlexConfigWebLayout>(host);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->CbxAsStartLayout()->isChecked());
    // Only the page of the second layout is open, yet the first one has to lose its mark too: the
    // list has at most one start layout.
    ClickServiceBox(page->CbxAsStartLayout());
    EXPECT_TRUE(layouts.Other->IsStartLayout());
    EXPECT_FALSE(layouts.Start->IsStartLayout());
    EXPECT_EQ(layouts.List->StartLayout(), layouts.Other);

    // The old start layout's page shows it unticked; ticked again, the other loses it.
    ASSERT_NE(host.OpenNode(layouts.Start), nullptr);
    // The page is looked up again, as the pointer from before was found for the other layout's
    // node.
    page = ServicePageOfHost<TWFRM_BorlexConfigWebLayout>(host);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->CbxAsStartLayout()->isChecked());
    ClickServiceBox(page->CbxAsStartLayout());
    EXPECT_TRUE(layouts.Start->IsStartLayout());
    EXPECT_FALSE(layouts.Other->IsStartLayout());
    // Unticked, the site has no start layout.
    ClickServiceBox(page->CbxAsStartLayout());
    EXPECT_FALSE(layouts.Start->IsStartLayout());
    // No other layout moves up when the mark is taken away, so the list answers with null.
    EXPECT_EQ(layouts.List->StartLayout(), nullptr);

    // As stored.
    auto reread = TW_Borlex::CreateRoot<TWClass_BorlexConfigWebLayouts>();
    // The mark was just removed on the page, so it is set again in the model to have a start
    // layout to store.
    layouts.Start->SetIsStartLayout(true);
    reread->LoadFromBytes(layouts.List->SaveToBytes());
    ASSERT_NE(reread->StartLayout(), nullptr);
    EXPECT_EQ(reread->StartLayout()->URLName(), u"Welcome"_s);
    // Item 1 is the second layout. It had the mark for a while in this test, and the stored form
    // must not bring that back.
    EXPECT_FALSE(reread->Item(1)->IsStartLayout());
}

TEST(ServiceSettingsPages, APathBelowTheProgramDataFolderIsStoredWithTheRootMacro)
{
    RegisterFrameClasses();
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // absolutePath() ends without a slash, so one is added. The typed paths below are built by
    // appending to this root.
    const QString root = QDir(data.path()).absolutePath() + u'/';
    // Kept in a named variable so that the folder holds for the whole test; an unnamed object
    // would end with this statement.
    const TProgramDataFolderScope scope(root);
    TServiceLayouts layouts;
    auto settings = TW_Borlex::CreateRoot<TWClass_HTTP_JScriptSettings>();

    struct TCase
    {
        const char* Field;
        TW_Borlex* Object;
        // Names the path in the model and also picks the edit on the page. Such a number belongs
        // to the class of its object, so it is compared only with constants of the class whose
        // page was found.
        uint8_t Ident;
        QString Typed;
        QString Stored;
    };
    // With the root /tmp/x/ the typed /tmp/x/Layouts/wells.WLO is stored as
    // $%BORLEXROOT$/Layouts/wells.WLO, so the macro stands for the folder without its closing
    // slash. None of these files or folders is created by the test. The last case types over the
    // path the first one stored.
    const TCase cases[] = {
        {"layout file", layouts.Other, TWClass_BorlexConfigWebLayout::PropFileName,
         root + u"Layouts/wells.WLO"_s, u"$%BORLEXROOT$/Layouts/wells.WLO"_s},
        {"wrapper", layouts.Other, TWClass_BorlexConfigWebLayout::PropWrapperTemplate,
         root + u"web/wrap.html"_s, u"$%BORLEXROOT$/web/wrap.html"_s},
        {"script folder", settings.get(), TWClass_HTTP_JScriptSettings::PropJSPath, root + u"jquery/"_s,
         u"$%BORLEXROOT$/jquery/"_s},
        {"master template", settings.get(), TWClass_HTTP_JScriptSettings::PropHTMLMasterTemplate,
         root + u"templates/masterpage.html"_s, u"$%BORLEXROOT$/templates/masterpage.html"_s},
        // Outside the folder a path stays as typed.
        {"outside", layouts.Other, TWClass_BorlexConfigWebLayout::PropFileName, u"/srv/portal/site.WLO"_s,
         u"/srv/portal/site.WLO"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        // Each case gets its own host, while the layouts and settings are shared by all of them.
        TPropertyFrameHost host;
        TBorlexButtonEdit* edit = nullptr;
        // The object's page shown as a user opens it, and the edit of the path on it.
        const auto show = [&] {
            // Reset first, so that a page or node that cannot be found leaves null behind. The
            // caller's assertion then stops the test instead of using the edit of an earlier page.
            edit = nullptr;
            host.Handler.SetPropertyObject(nullptr);
            // The settings are opened as a root of their own. A layout is reached through its
            // list, whose node for it is opened next. The cast gives both branches of the choice
            // the same pointer type.
            host.Open(c.Object == settings.get() ? static_cast<TW_Borlex*>(settings.get())
                                                 : layouts.List.get());
            if (c.Object != settings.get() && !host.OpenNode(c.Object))
                return;
            // Just one of the two pages is open, so just one of these two searches sets the edit.
            if (auto* page = ServicePageOfHost<TWFRM_BorlexConfigWebLayout>(host))
                edit = c.Ident == TWClass_BorlexConfigWebLayout::PropFileName ? page->BtnEditLayoutFile()
                                                                              : page->BtnEditHTMLWrapper();
            if (auto* page = ServicePageOfHost<TWFRM_HTTP_JScriptSettings>(host))
                edit = c.Ident == TWClass_HTTP_JScriptSettings::PropJSPath
                           ? page->BtnEditJScriptFolder()
                           : page->BtnEditHTMLMasterTemplate();
        };
        show();
        ASSERT_NE(edit, nullptr);
        TypeIntoPortalField(&host.Window, edit, c.Typed);
        // The same property is read in two ways: GetPVString gives the stored text with the macro,
        // GetPVPathString the path with the macro expanded. For the path outside the folder both
        // are the same.
        EXPECT_EQ(c.Object->GetPVString(c.Ident), c.Stored);
        EXPECT_EQ(c.Object->GetPVPathString(c.Ident), c.Typed);
        EXPECT_EQ(edit->toolTip(), c.Stored);
        const auto codes = host.ChangeCodes(c.Object);
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), 331);

        // Shown again: the edit expanded, its hint the stored form.
        show();
        // The page was opened afresh from the model, so the text checked next is the stored path
        // expanded again and not what was left in the edit.
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), c.Typed);
        EXPECT_EQ(edit->toolTip(), c.Stored);
    }
}

TEST(ServiceSettingsPages, ASnippetSwitchedToQuickSettingsStoresItsSection)
{
    RegisterFrameClasses();
    auto templates = TW_Borlex::CreateRoot<TWClass_HTTP_Templates>();
    // Added without a name, so the tree shows resource text 1042 for it until a name is typed.
    TWClass_HTTP_UserSnippet* snippet = templates->HTTP_UserSnippets()->AddItem();
    TPropertyFrameHost host(QSize(760, 520));
    host.Open(templates.get());
    EXPECT_TRUE(host.NodeTexts().contains(LocalizedString(1042))) << "an unnamed snippet";
    ASSERT_NE(host.OpenNode(snippet), nullptr);
    auto* page = ServicePageOfHost<TWFRM_HTTP_Snippet>(host);
    ASSERT_NE(page, nullptr);
    // A new snippet starts with the whole page as its section, so the later click on the quick
    // settings is a real change.
    EXPECT_TRUE(page->RBWholeHTML()->isChecked());
    EXPECT_FALSE(page->RBQuickSettings()->isChecked());

    TypeIntoPortalField(&host.Window, page->EditName(), u"Footer"_s);
    EXPECT_EQ(snippet->id(), u"Footer"_s);
    EXPECT_TRUE(host.NodeTexts().contains(u"Footer"_s)) << host.NodeTexts().join(u" | "_s).toStdString();
    TypeIntoServiceMemo(&host.Window, page->MemoContent(), u"<p class=\"foot\">Borlex</p>"_s);
    // The markup arrives as typed, with its quotes and angle brackets unescaped, and without the
    // memo being left.
    EXPECT_EQ(snippet->Content(), u"<p class=\"foot\">Borlex</p>"_s);

    ClickServiceBox(page->RBQuickSettings());
    EXPECT_EQ(snippet->EffectiveSection(), TEffectiveSection::es_QuickSettings);
    // The two radio buttons exclude each other, so one click has to change both.
    EXPECT_FALSE(page->RBWholeHTML()->isChecked());
    for (const uint16_t code : host.ChangeCodes(snippet))
        EXPECT_EQ(code, 331);

    // The templates file keeps it; shown again the page checks the quick settings.
    auto reread = TW_Borlex::CreateRoot<TWClass_HTTP_Templates>();
    // This tree is declared after the host and so is destroyed before it. That is why the host has
    // to give it up at the end of the test.
    reread->LoadFromBytes(templates->SaveToBytes());
    const TWClass_HTTP_UserSnippet* stored = reread->HTTP_UserSnippets()->ById(u"Footer"_s);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->EffectiveSection(), TEffectiveSection::es_QuickSettings);
    EXPECT_EQ(stored->Content(), u"<p class=\"foot\">Borlex</p>"_s);
    // From here on the host shows the copy. The clicks below change the copy and leave the first
    // templates as they were.
    host.Handler.SetPropertyObject(nullptr);
    host.Open(reread.get());
    ASSERT_NE(host.OpenNode(stored), nullptr);
    page = ServicePageOfHost<TWFRM_HTTP_Snippet>(host);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->RBQuickSettings()->isChecked());
    EXPECT_EQ(page->EditName()->text(), u"Footer"_s);

    // Back to the whole page.
    ClickServiceBox(page->RBWholeHTML());
    // The snippet is looked up by its name again, in the copy, as that is the tree the open page
    // writes to.
    EXPECT_EQ(reread->HTTP_UserSnippets()->ById(u"Footer"_s)->EffectiveSection(), TEffectiveSection::es_All);
    // The tree lets go of the read copy before it goes.
    host.Handler.SetPropertyObject(nullptr);
}

TEST(ServiceSettingsPages, TheQuickSettingsFormKeepsTheTypedSections)
{
    RegisterFrameClasses();
    auto templates = TW_Borlex::CreateRoot<TWClass_HTTP_Templates>();
    // A part of the templates, so the tree is opened with the templates as root and the form is
    // reached by its node.
    TWClass_HTTP_QVCs* qvcs = templates->HTTP_QVCs();
    TPropertyFrameHost host(QSize(760, 520));
    host.Open(templates.get());
    ASSERT_NE(host.OpenNode(qvcs), nullptr);
    auto* page = ServicePageOfHost<TWFRM_HTTP_QVCs>(host);
    ASSERT_NE(page, nullptr);
    // The memo shows the stored lines (its own line ends in place of carriage return and line feed).
    EXPECT_EQ(page->MemoBeforeQVC()->toPlainText(), QString(qvcs->BeforeQVC()).remove(u'\r'));
    EXPECT_TRUE(qvcs->BeforeQVC().startsWith(u"<form class=\"userform\""_s)) << "the default form";
    // The default form is deleted first, so the model must hold the typed line alone and nothing
    // of the default.
    TypeIntoServiceMemo(&host.Window, page->MemoBeforeQVC(), u"<form method=\"post\">"_s);
    TypeIntoServiceMemo(&host.Window, page->MemoAfterQVC(), u"</form>"_s);
    // Both texts are checked after both were typed, so a page that mixed up the two memos or wrote
    // one over the other would fail here.
    EXPECT_EQ(qvcs->BeforeQVC(), u"<form method=\"post\">"_s);
    EXPECT_EQ(qvcs->AfterQVC(), u"</form>"_s);
    const auto codes = host.ChangeCodes(qvcs);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 331);
}

TEST(ServiceSettingsPages, TheWebMapTemplateIsTypedInHighlightedEditors)
{
    RegisterFrameClasses();
    auto templates = TW_Borlex::CreateRoot<TWClass_HTTP_Templates>();
    TWClass_WebMap_Template* map = templates->WebMap_Template();
    ASSERT_NE(map, nullptr);
    TPropertyFrameHost host(QSize(900, 560));
    host.Open(templates.get());

    ASSERT_NE(host.OpenNode(map->WebMap_MapScript()), nullptr);
    auto* script = ServicePageOfHost<TWFRM_WebMap_MapScript>(host);
    ASSERT_NE(script, nullptr);
    // The caption is compared in its form with a colon, as on a label in front of a field.
    EXPECT_EQ(script->Caption()->text(), LocalizedStringColon(10125));
    // Memo() is declared with a more general type. The cast shows that the page really made a
    // JavaScript editor, and the static_cast further down relies on it.
    ASSERT_NE(dynamic_cast<TBorlexJavaScriptEdit*>(script->Memo()), nullptr);
    script->Memo()->setFocus(Qt::MouseFocusReason);
    // Nothing is deleted before typing, and the model is then compared with this line alone, so
    // the script has to be empty in new templates. The line holds a keyword, a number and a
    // comment with quotes in it, one for each colour check below.
    QTest::keyClicks(script->Memo(), u"var zoom = 12; // \"near\""_s);
    QApplication::processEvents();
    EXPECT_EQ(map->WebMap_MapScript()->JavaScript(), u"var zoom = 12; // \"near\""_s);
    // The first "12" in the text is the number after the equals sign, outside string and comment.
    EXPECT_EQ(HighlightFormatOf(*script->Memo(), u"12"_s).foreground().color(), QColor(0xFF, 0x00, 0xFF));
    EXPECT_EQ(HighlightFormatOf(*script->Memo(), u"var"_s).fontWeight(), QFont::Bold);
    EXPECT_EQ(HighlightFormatOf(*script->Memo(), u"near"_s).foreground().color(),
              TBorlexJavaScriptEdit::CommentColor())
        << "a quote in a comment is comment";
    // With everything selected, the first key replaces the old line, so the search for "2" cannot
    // hit the 12 typed before.
    script->Memo()->selectAll();
    QTest::keyClicks(script->Memo(), u"title = 'Map 2';"_s);
    QApplication::processEvents();
    // The only 2 is inside the quotes, so the string's colour has to win over the one for numbers.
    EXPECT_EQ(HighlightFormatOf(*script->Memo(), u"2"_s).foreground().color(),
              static_cast<TBorlexJavaScriptEdit*>(script->Memo())->StringColor())
        << "a number in a string is string";
    const auto codes = host.ChangeCodes(map->WebMap_MapScript());
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 331);

    // The second editor belongs to another node of the same templates, and the host goes on to it
    // without being opened again.
    ASSERT_NE(host.OpenNode(map->WebMap_MasterPage()), nullptr);
    auto* page = ServicePageOfHost<TWFRM_WebMap_MasterPage>(host);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(dynamic_cast<TBorlexHTMLEdit*>(page->Memo()), nullptr);
    page->Memo()->setFocus(Qt::MouseFocusReason);
    // One line with a tag, an attribute, a quoted value and a comment. Each text searched below
    // occurs first in the part it is meant to check: "id" in the attribute, "12" in the comment.
    QTest::keyClicks(page->Memo(), u"<body id=\"map\"><!-- 12 -->"_s);
    QApplication::processEvents();
    EXPECT_EQ(map->WebMap_MasterPage()->HTML(), u"<body id=\"map\"><!-- 12 -->"_s);
    EXPECT_EQ(HighlightFormatOf(*page->Memo(), u"<body"_s).foreground().color(), TBorlexHTMLEdit::TagColor());
    EXPECT_EQ(HighlightFormatOf(*page->Memo(), u"id"_s).foreground().color(),
              TBorlexHTMLEdit::AttributeColor());
    // Searched with its quotes, so the format found is that of the opening quote, which therefore
    // has to be coloured as part of the value.
    EXPECT_EQ(HighlightFormatOf(*page->Memo(), u"\"map\""_s).foreground().color(),
              TBorlexHTMLEdit::ValueColor());
    EXPECT_EQ(HighlightFormatOf(*page->Memo(), u"12"_s).foreground().color(),
              TBorlexHTMLEdit::CommentColor());
}

TEST(ServiceSettingsPages, HelpPicturesShowTheSampleValues)
{
    RegisterFrameClasses();
    TServiceLayouts layouts;
    TPropertyFrameHost host;
    // Bind gives the page for the object directly, without a tree node being opened first.
    auto* layoutPage = host.Bind<TWFRM_BorlexConfigWebLayout>(layouts.Other);
    // The mode fills the page with sample values; the model is compared afterwards to show that
    // they stay on the page.
    layoutPage->SetHelpCtrlClassMode(true);
    EXPECT_EQ(layoutPage->EditName()->text(), u"Startlayout"_s);
    EXPECT_EQ(layoutPage->BtnEditLayoutFile()->text(), u"D:\\wwwroot\\Borlex\\Layouts\\welcome.wlo"_s);
    EXPECT_TRUE(layoutPage->CbxAsStartLayout()->isChecked());
    // Not every field gets a sample: the wrapper is expected to be empty.
    EXPECT_TRUE(layoutPage->BtnEditHTMLWrapper()->text().isEmpty());
    EXPECT_EQ(layouts.Other->URLName(), u"Wells"_s) << "the samples are not stored";
    EXPECT_FALSE(layouts.Other->IsStartLayout());

    auto settings = TW_Borlex::CreateRoot<TWClass_HTTP_JScriptSettings>();
    auto* scriptPage = host.Bind<TWFRM_HTTP_JScriptSettings>(settings.get());
    scriptPage->SetHelpCtrlClassMode(true);
    EXPECT_EQ(scriptPage->BtnEditJScriptFolder()->text(), u"D:\\Borlex\\wwwroot\\jquery.mobile-1.4.5\\"_s);
    EXPECT_EQ(scriptPage->BtnEditHTMLMasterTemplate()->text(),
              u"D:\\Borlex\\wwwroot\\templates\\masterpage.html"_s);
    // The path was never set, so a sample written through to the settings would show up here.
    EXPECT_TRUE(settings->JSPath().isEmpty());

    auto snippet = TW_Borlex::CreateRoot<TWClass_HTTP_UserSnippet>();
    // The snippet is filled before its page is bound. On an empty one it could not be seen that
    // the mode clears the fields.
    snippet->Setid(u"Header"_s);
    snippet->SetContent(u"<h1>"_s);
    auto* snippetPage = host.Bind<TWFRM_HTTP_Snippet>(snippet.get());
    EXPECT_EQ(snippetPage->EditName()->text(), u"Header"_s);
    snippetPage->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(snippetPage->EditName()->text().isEmpty());
    EXPECT_TRUE(snippetPage->MemoContent()->toPlainText().isEmpty());
    // Clearing the fields on the page must not reach the snippet, which keeps its name.
    EXPECT_EQ(snippet->id(), u"Header"_s);
}
