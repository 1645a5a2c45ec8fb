// The XML export page and its template tester on a real SQLite database: the page's enabling and
// warnings as the user clicks, the categories, its reviewed picture, and the tester's preview,
// rebuilt once half a second after the last of several quick edits.
#include "../../../objects/ObjectLifeCycleSupport.h"

#include "FakePublicationNode.h"
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "commands/TW_BorlexMessages.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "export/publications/TW_PublicationMethods.h"
#include "export/ui/xml/TDlg_XML_ConfigTester.h"
#include "export/ui/xml/TWFRM_PublicationMethodExportXML.h"
#include "export/ui/xml/TWFRM_XML_Attribute.h"
#include "export/ui/xml/XMLExportUiRegistration.h"
#include "export/xml/TW_PublicationMethodExportXML.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace XMLExportPageTestDetail {

using namespace ObjectLifeCycle;
using namespace Qt::StringLiterals;

// The order counts: AddTemplates adds the three in this order, and the tests rely on it as combo
// box positions 0, 1 and 2.
const QString PlainTemplate = u"Boreholes"_s;
const QString SheetTemplate = u"Boreholes for the archive"_s;
const QString BrokenTemplate = u"Boreholes with codes"_s;

// Fills the collection with three documents of the same shape, a Borehole root with the attributes
// name and site. The second differs by an import stylesheet, the third by a code list that cannot
// be opened, so a different reaction of the page comes from that one difference.
void AddTemplates(TWClass_XML_TemplateConfig& config, const QString& stylesheet)
{
    for (const QString& name : {PlainTemplate, SheetTemplate, BrokenTemplate}) {
        auto* document = config.XML_Documents()->AddClassToCollection<TWClass_XML_Document>();
        document->SetDisplayName(name);
        document->SetDescription(u"The long name of each borehole"_s);
        TWClass_XML_Node* root = document->RootNode();
        root->SetTagName(u"Borehole"_s);
        // The attribute gets no fixed text. Its content comes from the macro set below, so object
        // 1 shows up as name="Borehole 1" in the preview.
        root->SetAttributContent(u"name"_s, QString());
        TWClass_XML_TransformItem* item = root->Attributes()->AttributeByName(u"name"_s)->TransformItem();
        item->SetTransformType(TTransformItemType::Transform_Macro);
        item->Macro()->SetMacroText(u"$LONGNAME$"_s);
        // Fixed text without a macro, the same for every object. The tester test edits this value
        // from "Pit" to "Pit 7a".
        root->SetAttributContent(u"site"_s, u"Pit"_s);
        if (name == SheetTemplate)
            document->SetImportXSLT(stylesheet);
        if (name == BrokenTemplate) {
            // A code list from a database that is not there.
            TWClass_XML_KeyListConfig* keys = document->KeyListConfig();
            keys->SetDBFileName(u"/nonexistent/codes.sqlite"_s);
            keys->SetKeyTableName(u"CODES"_s);
            TWClass_XML_Node* code = root->AddSubNode(u"Code"_s);
            code->TransformItem()->SetTransformType(TTransformItemType::Transform_Simple);
            code->TransformItem()->Simple()->SetItemListType(1);
            code->TransformItem()->Simple()->SetKeyListDescriptor(u"NAMES"_s);
            code->TransformItem()->Simple()->SetMacroText(u"$SHORTNAME$"_s);
        }
    }
}

// Steps the combo box with the arrow keys until it shows the text.
void ChooseByKeys(QComboBox* combo, const QString& text)
{
    combo->setFocus();
    // From position 0 to 1 this takes one Down, and back again one Up. A text missing from the
    // list gives -1 and so Up, and the assertion after the loop reports it. The steps pass through
    // the entries in between, and the page reacts to them as to a user's choice, so a test should
    // choose a neighbour or expect the reactions on the way.
    const Qt::Key key = combo->findText(text) < combo->currentIndex() ? Qt::Key_Up : Qt::Key_Down;
    // At most count + 1 key presses, so a text that is never reached cannot loop for ever.
    for (int i = 0; i <= combo->count() && combo->currentText() != text; ++i)
        QTest::keyClick(combo, key);
    // A fatal assertion leaves just this helper. The calling test carries on with the failure
    // recorded.
    ASSERT_EQ(combo->currentText(), text);
}

// Clicks near the left end, where a check box or radio button has its box.
void ClickButton(QAbstractButton* button)
{
    // A check box or radio button can be much wider than its text, and Qt ignores clicks right of
    // the label. The middle of the widget, where QTest clicks by default, might therefore miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    QApplication::processEvents();
}

// The XML frames in the frame registry while the test runs, as the program registers them.
class TXMLFrames
{
public:
    // FSaved copies the registry before the body registers the XML frames, so it holds the state
    // to return to.
    TXMLFrames() : FSaved(FrameClassRegistry()) { RegisterXMLExportFrameClasses(FrameClassRegistry()); }
    ~TXMLFrames() { FrameClassRegistry() = FSaved; }
    // A copy would write its saved registry back a second time, at a moment of its own.
    TXMLFrames(const TXMLFrames&) = delete;
    TXMLFrames& operator=(const TXMLFrames&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

class XMLExportPage : public TObjectLifeCycleTest
{
protected:
    // Each test starts without options stored by an earlier run of the page.
    XMLExportPage()
    {
        // The registry outlives a test, and the page loads its options from there when it is
        // bound. An empty stream takes the place of what an earlier run left, so the template and
        // folder set in Method stay in force.
        ExtReg_WriteStream(TWFRM_PublicationMethodExportXML::RegistryKey,
                           TWFRM_PublicationMethodExportXML::RegistrySection,
                           TWFRM_PublicationMethodExportXML::RegistryValue, TBorlexStream());
    }

    // Declared first among the fixture's own members, so the frames are registered before the
    // others exist and withdrawn after they are gone.
    TXMLFrames FFrames;

    // Prepares query, node and templates and returns the XML export method, ready to be bound to a
    // page. FMethods keeps the method, so callers must not delete it. A test may call this again
    // for a second run. The objects are stored on the first call alone, so a later call must not
    // ask for more of them.
    TWClass_PublicationMethodExportXML& Method(TWClass_Database& database, int objects = 3)
    {
        if (!FStored)
            for (int32_t id = 1; id <= objects; ++id)
                StoreFullObject(Access(), id);
        FStored = true;
        // Without this a second call would leave six entries in the result instead of three.
        FQuery->QueryResult()->Objects()->FreeAll();
        // The ids match the stored objects: id 2 is listed as "B2" and has the long name "Borehole
        // 2".
        for (int32_t id = 1; id <= objects; ++id)
            FQuery->QueryResult()->Objects()->AddLocationObject(Project, id, u"B"_s + QString::number(id));
        FQuery->SetQueryName(u"All boreholes"_s);
        FNode.XML = true;
        FNode.NodeDatabase = &database;
        FNode.NodeQuery = FQuery.get();
        // The node must be complete by now, because the methods are set up from it. A test that
        // wants another kind of node changes FNode before calling Method.
        FMethods->SetupMethods(&database, FNode);
        auto* method = dynamic_cast<TWClass_PublicationMethodExportXML*>(FMethods->FindMethod(1248));
        // A missing method and one of another class both end up null here. An exception is used
        // because the fatal assertions of GoogleTest need a function that returns void.
        if (!method)
            throw EBorlexError::CreateStr(u"no XML export method"_s);
        const QString stylesheet = FFolder.filePath(u"import.xslt"_s);
        QFile sheet(stylesheet);
        if (sheet.open(QIODevice::WriteOnly))
            sheet.write(
                "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"/>");
        sheet.close();
        // Clears what the collection already holds, so the three templates get positions 0 to 2.
        method->TemplateColl()->XML_Documents()->FreeAll();
        AddTemplates(*method->TemplateColl(), stylesheet);
        method->ExportOptions()->SetTemplateName(PlainTemplate);
        method->ExportOptions()->SetExportFolder(FFolder.path());
        return *method;
    }

    // Takes the stylesheet, the exported files and the saved preview, and is deleted with its
    // contents when the fixture goes.
    QTemporaryDir FFolder;
    std::unique_ptr<TWClass_WQQuery> FQuery = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    TFakePublicationNode FNode;
    // Declared after the query and the node it is set up with, so it is destroyed before them.
    std::unique_ptr<TWClass_PublicationMethods> FMethods =
        TW_Borlex::CreateRoot<TWClass_PublicationMethods>();
    bool FStored = false;
};

// The errors the page's handlers pass to the application while it lives.
class TShownErrors
{
public:
    TShownErrors()
    {
        // The hook holds a pointer to this object, so the destructor has to put the old hook back
        // before the object is gone. Nested instances must end in reverse order, which scopes
        // ensure.
        FOld = SetApplicationExceptionHook(
            [this](const std::exception& e) { Texts.append(QString::fromUtf8(e.what())); });
    }
    ~TShownErrors() { SetApplicationExceptionHook(FOld); }
    QStringList Texts;

private:
    TApplicationExceptionHook FOld;
};

} // namespace XMLExportPageTestDetail

using namespace XMLExportPageTestDetail;

TEST_P(XMLExportPage, OverwriteForFilesOnlyTheDatabaseTargetWarnsAndTheOptionsAreStored)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    page->resize(540, 600);
    // Lets the layout settle at the new size, since the clicks that follow go to real positions on
    // the page.
    QApplication::processEvents();
    EXPECT_EQ(page->CBDocs()->currentText(), PlainTemplate);
    EXPECT_TRUE(page->RBExportToFiles()->isChecked());
    EXPECT_TRUE(page->CheckOverride()->isEnabled());
    // isVisibleTo asks whether the button would show if the page did, so the answer does not
    // depend on the host window being on screen.
    EXPECT_FALSE(page->RBExportToDB()->isVisibleTo(page));
    EXPECT_FALSE(page->CategoryHeader(TXMLExportPageRules::cat_Synchronize)->isVisibleTo(page));

    ClickButton(page->RBExportToZIP());
    EXPECT_EQ(method.ExportOptions()->ExportTarget(), xmlET_ZipFile);
    EXPECT_FALSE(page->CheckOverride()->isEnabled());

    // The template with an import stylesheet offers the database.
    ChooseByKeys(page->CBDocs(), SheetTemplate);
    EXPECT_EQ(method.ExportOptions()->TemplateName(), SheetTemplate);
    ASSERT_TRUE(page->RBExportToDB()->isVisibleTo(page));
    ClickButton(page->RBExportToDB());
    EXPECT_EQ(method.ExportOptions()->ExportTarget(), xmlET_Database);
    EXPECT_FALSE(page->CheckOverride()->isEnabled());
    EXPECT_TRUE(page->CategoryHeader(TXMLExportPageRules::cat_Synchronize)->isVisibleTo(page));

    // One without: the warning, and the database button goes.
    {
        // Must exist before the key press, because the warning comes up while the key is still
        // being handled.
        TMessageDialogRecorder messages;
        ChooseByKeys(page->CBDocs(), PlainTemplate);
        ASSERT_EQ(messages.Texts().size(), 1);
        // simplified() turns line breaks and runs of spaces into single spaces, so the layout of
        // the message text does not matter.
        EXPECT_EQ(messages.Texts().front().simplified(), LocalizedString(10021).simplified());
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(5950)});
    }
    EXPECT_FALSE(page->RBExportToDB()->isVisibleTo(page));

    // "Overwrite" and the write-back check are stored as clicked.
    ClickButton(page->RBExportToFiles());
    // Both assertions are needed for the click to mean anything: a disabled box would ignore it,
    // and an unchecked one would be switched on instead of off.
    ASSERT_TRUE(page->CheckOverride()->isEnabled());
    ASSERT_TRUE(page->CheckOverride()->isChecked());
    ClickButton(page->CheckOverride());
    EXPECT_FALSE(
        method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsFile()->OverrideExisting());
    // The starting value is read, not assumed, so the check below holds for either default.
    const bool writeBack =
        method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->Source_UpdateBMLID();
    // click() needs no position on screen, unlike ClickButton, so it works even where the box is
    // not in view.
    page->CheckUpdateBMLIDInSourceDB()->click();
    EXPECT_NE(method.ExportOptions()->XML_ExportTargetOptions()->XML_ExportOptionsDB()->Source_UpdateBMLID(),
              writeBack);
}

TEST_P(XMLExportPage, ATemplateWithConfigurationErrorsIsNotChosenAndTheCategoriesOpenOneAtATime)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    {
        TShownErrors errors;
        ASSERT_EQ(page->CBDocs()->currentIndex(), 0);
        ASSERT_EQ(page->CBDocs()->itemText(2), BrokenTemplate);
        page->CBDocs()->setFocus();
        // End jumps from position 0 straight to 2, so the stylesheet template at 1 is not chosen
        // on the way and exactly one error is expected.
        QTest::keyClick(page->CBDocs(), Qt::Key_End);
        ASSERT_EQ(errors.Texts.size(), 1);
        // Searches for the text instead of comparing, since the message may say more than the line
        // that names the template.
        EXPECT_NE(errors.Texts.front().indexOf(LocalizedString(8283).replace(u"%s"_s, BrokenTemplate)), -1)
            << errors.Texts.front().toStdString();
    }
    // The refused choice does not fall back to the template chosen before. The name is emptied,
    // the combo box shows nothing, and without a template the method cannot be run.
    EXPECT_EQ(method.ExportOptions()->TemplateName(), QString());
    EXPECT_EQ(page->CBDocs()->currentIndex(), -1);
    EXPECT_FALSE(method.GetExecuteEnabled());

    using R = TXMLExportPageRules;
    EXPECT_FALSE(page->CategoryContent(R::cat_TemplateDescription)->isVisibleTo(page));
    EXPECT_TRUE(page->CategoryContent(R::cat_OutputType)->isVisibleTo(page));
    // Opening one category closes the one that was open: the description takes the place of the
    // output type, and the third stays shut.
    ClickButton(page->CategoryHeader(R::cat_TemplateDescription));
    EXPECT_TRUE(page->CategoryContent(R::cat_TemplateDescription)->isVisibleTo(page));
    EXPECT_FALSE(page->CategoryContent(R::cat_OutputType)->isVisibleTo(page));
    EXPECT_FALSE(page->CategoryContent(R::cat_Synchronize)->isVisibleTo(page));
}

TEST_P(XMLExportPage, ThePageMatchesItsReviewedPicture)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    // The folder appears on the page, and the temporary one has a new name in each run. A fixed
    // path keeps the picture comparable.
    method.ExportOptions()->SetExportFolder(u"/srv/borlex/export"_s);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    page->resize(520, 560);
    // Page and frame panel both get a fixed size, because the comparison is made on the image as
    // grabbed.
    page->FindFramePanel()->resize(520, 560);
    QApplication::processEvents();
    EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"xml_export_page"_s));
}

TEST_P(XMLExportPage, TheTesterRebuildsOnceHalfASecondAfterTheLastOfQuickEdits)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    TWClass_XML_Document* plain = method.CurrentTemplate();
    ASSERT_NE(plain, nullptr);
    // The tester shows this very object in its tree, so the pointer serves to find the node and,
    // after the dialog has closed, to read the edited content.
    TWClass_XML_Attribute* site = plain->RootNode()->Attributes()->AttributeByName(u"site"_s);
    bool seen = false;
    QString firstPreview;
    QString lastPreview;
    // The click on the button below does not return until the dialog is closed, so the steps
    // inside the dialog are queued beforehand and run in its event loop. The captured locals stay
    // alive because the test is still waiting in that click.
    QTimer::singleShot(0, [&] {
        auto* tester = dynamic_cast<TDlg_XML_ConfigTester*>(QApplication::activeModalWidget());
        ASSERT_NE(tester, nullptr);
        seen = true;
        // A failed assertion leaves the lambda early. The guard presses OK even then, as otherwise
        // the dialog would stay open and the test would hang.
        const auto closeAtEnd = qScopeGuard([tester] { tester->ButtonOK()->click(); });
        EXPECT_EQ(tester->windowTitle(), PlainTemplate);
        EXPECT_EQ(tester->CbxObjectNames()->count(), 3);
        // Opening the dialog builds the preview once, without the timer. The later counts start
        // from this 1.
        EXPECT_EQ(tester->PreviewBuilds(), 1);
        firstPreview = tester->PreviewText()->toPlainText();
        QTimer* timer = tester->RefreshTimer();
        EXPECT_TRUE(timer->isSingleShot());
        EXPECT_EQ(timer->interval(), 500);
        EXPECT_FALSE(timer->isActive());
        TBorlexTreeView* tree = tester->ClassEditPanel()->PropertyTV();
        tree->expandAll();
        QApplication::processEvents();
        QTreeWidgetItem* node = tree->SearchNodeByData(site, false);
        ASSERT_NE(node, nullptr);
        // A node outside the visible part would have a rectangle outside the viewport, and the
        // click would miss it.
        tree->scrollToItem(node);
        QApplication::processEvents();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        TBorlexEdit* content = nullptr;
        // The edit field belongs to the frame for the selected attribute and may appear a little
        // after the click, so the search is repeated for up to three seconds.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                content = tester->findChild<TBorlexEdit*>(u"Edit_AttributeContent"_s);
                return content != nullptr;
            },
            3000))
            << tree->currentItem()->text(0).toStdString();
        ASSERT_NE(content, nullptr);
        content->setFocus();
        // Puts the cursor behind "Pit", so that the typed keys make "Pit 7a".
        QTest::keyClick(content, Qt::Key_End);
        // Three keys at once: each restarts the wait, none rebuilds.
        QTest::keyClicks(content, u" 7a"_s);
        QApplication::processEvents();
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(tester->PreviewBuilds(), 1);
        // The rebuild is due after 500 ms. The five seconds merely give a slow machine room, and
        // the wait ends as soon as the count reaches 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return tester->PreviewBuilds() == 2; }, 5000));
        // Nothing more follows.
        QTest::qWait(700);
        // 700 ms is longer than the timer's 500, so a second rebuild left over from the three keys
        // would have raised the count to 3 by now.
        EXPECT_EQ(tester->PreviewBuilds(), 2);
        lastPreview = tester->PreviewText()->toPlainText();
        // Another object of the list shows its own XML.
        ChooseByKeys(tester->CbxObjectNames(), u"B2"_s);
        // B2 is one key press from B1, so one rebuild is added, and it comes at once, without the
        // wait that follows typing.
        EXPECT_EQ(tester->PreviewBuilds(), 3);
        EXPECT_NE(tester->PreviewText()->toPlainText().indexOf(u"Borehole 2"_s), -1);
    });
    ClickButton(page->BtnOpenConfig());
    // Assertions inside the lambda do not stop the test itself. This one does if the dialog never
    // opened.
    ASSERT_TRUE(seen);
    EXPECT_EQ(site->Content(), u"Pit 7a"_s);
    // The changed template is saved with the others.
    auto saved = TW_Borlex::CreateRoot<TWClass_XML_TemplateConfig>();
    // Reads the file into a new collection, so the check sees what was written to disk and not the
    // template still in memory.
    saved->LoadBorlexClassFromFile(BorlexConfig()->ConfigSystem()->XMLTemplateFile(), true);
    const TWClass_XML_Document* savedPlain = saved->XML_Documents()->DocumentByDisplayName(PlainTemplate);
    ASSERT_NE(savedPlain, nullptr);
    EXPECT_EQ(savedPlain->RootNode()->Attributes()->AttributeByName(u"site"_s)->Content(), u"Pit 7a"_s);
    // The closing quote belongs to the search: without it "Pit 7a" would match as well.
    EXPECT_NE(firstPreview.indexOf(u"site=\"Pit\""_s), -1) << firstPreview.toStdString();
    EXPECT_NE(lastPreview.indexOf(u"site=\"Pit 7a\""_s), -1) << lastPreview.toStdString();
    EXPECT_NE(lastPreview.indexOf(u"name=\"Borehole 1\""_s), -1) << lastPreview.toStdString();
    const QString written = FFolder.filePath(u"preview.xml"_s);
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The preview is written to a file because the outside checker reads its input from there.
    file.write(lastPreview.toUtf8());
    file.close();
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(written)));
}

TEST_P(XMLExportPage, AQueryWithoutObjectsGivesTheTesterNothingAndNames8297)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // With zero objects nothing is stored and the query result stays empty, while its name is
    // still set for the message.
    TWClass_PublicationMethodExportXML& method = Method(database, 0);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    TShownErrors errors;
    ClickButton(page->BtnOpenConfig());
    // Comparing the whole list also proves that there was just one message.
    EXPECT_EQ(errors.Texts, QStringList{LocalizedString(8297).replace(u"%s"_s, u"All boreholes"_s)});
    // The error comes instead of the dialog, which is why no timer is queued here to close one.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(XMLExportPage, ARunShowsItsObjectsKeepsTheOptionsAndLeavesTheRunButtonOff)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    TWClass_PublicationMethodExportXML& method = Method(database);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    // The log is written by default; this run goes without.
    ASSERT_TRUE(page->CheckWriteLogFile()->isChecked());
    ClickButton(page->CheckWriteLogFile());
    ASSERT_FALSE(method.ExportOptions()->XML_ExportLogOptions()->WriteLog());
    ASSERT_TRUE(method.GetExecuteEnabled());
    // The publish window's run button runs the method.
    method.Run();
    QApplication::processEvents();
    EXPECT_FALSE(page->SettingsView()->isVisibleTo(page));
    EXPECT_TRUE(page->ProcessView()->isVisibleTo(page));
    EXPECT_FALSE(page->ButtonStop()->isEnabled());
    // The flag stays set after the last object, and that keeps the method from being started again
    // from this page.
    EXPECT_TRUE(method.ExportRunning);
    EXPECT_FALSE(method.GetExecuteEnabled());
    ASSERT_EQ(page->InfoGrid()->topLevelItemCount(), 3);
    // Rows count from 0, so row 1 is the second object.
    EXPECT_EQ(page->InfoGrid()->topLevelItem(1)->text(1), u"B2"_s);
    EXPECT_EQ(page->StatusPanel(0)->text(), LocalizedString(8281).replace(u"%s"_s, u"3"_s));
    EXPECT_TRUE(OutsideToolSucceeded(XmlLintCheck(FFolder.filePath(u"B2 (2).XML"_s))));
    // The options still give a name for the log file, but with the log switched off no file may
    // appear under it.
    EXPECT_FALSE(QFileInfo::exists(method.ExportOptions()->ExportLogFileName()));

    // The next page reads the options the run stored.
    TWClass_PublicationMethodExportXML& next = Method(database);
    // The new method starts with the log on. The change to off below can therefore come only from
    // the options the page loads when it is bound.
    ASSERT_TRUE(next.ExportOptions()->XML_ExportLogOptions()->WriteLog());
    TPropertyFrameHost otherHost(QSize(760, 620));
    auto* nextPage = otherHost.Bind<TWFRM_PublicationMethodExportXML>(&next);
    EXPECT_FALSE(nextPage->CheckWriteLogFile()->isChecked());
    EXPECT_FALSE(next.ExportOptions()->XML_ExportLogOptions()->WriteLog());
}

TEST_P(XMLExportPage, AnAutomatedRunAsksTheMainWindowToCloseWhenItHasFinished)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    std::vector<uint16_t> posted;
    // The hook writes to a local vector, so the old hook has to be back in place before the test
    // returns.
    const TBorlexMessageHook before =
        SetBorlexMessageHook([&posted](const TBorlexMessage& message) { posted.push_back(message.Code); });
    for (const bool automated : {false, true}) {
        posted.clear();
        TWClass_PublicationMethodExportXML& method = Method(database);
        method.SetAutoStart(automated);
        // Host and page belong to one pass of the loop and are gone before the next call of
        // Method.
        TPropertyFrameHost host(QSize(760, 620));
        host.Bind<TWFRM_PublicationMethodExportXML>(&method);
        method.Run();
        QApplication::processEvents();
        // Shows that the run without automation exported its three objects too, so the missing
        // command there is not due to a run that failed.
        EXPECT_EQ(method.CurrentExportCount(), 3);
        // Command 19 of the main window closes it.
        EXPECT_EQ(std::count(posted.begin(), posted.end(), uint16_t(19)), automated ? 1 : 0) << automated;
    }
    SetBorlexMessageHook(before);
}

TEST_P(XMLExportPage, OnAnObjectNodeTheTesterShowsThatObjectWithoutAList)
{
    BORLEX_CLEAN_BACKEND(setup);
    TWClass_Database& database = OpenLife(*setup);
    // Set before Method is called, because the export mode follows from the node at set-up.
    FNode.NodeKind = IBorlexPublicationNode::TKind::Object;
    FNode.NodeCaption = u"B3"_s;
    // The id is the project followed by the number in four digits, so "0003" means the stored
    // object 3, "Borehole 3".
    FNode.InvID = Project + u"0003"_s;
    TWClass_PublicationMethodExportXML& method = Method(database);
    ASSERT_EQ(method.ExportMode(), em_singleObject);
    TPropertyFrameHost host(QSize(760, 620));
    auto* page = host.Bind<TWFRM_PublicationMethodExportXML>(&method);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* tester = dynamic_cast<TDlg_XML_ConfigTester*>(QApplication::activeModalWidget());
        ASSERT_NE(tester, nullptr);
        seen = true;
        // The dialog is on screen at this point, so isVisible can be asked directly.
        EXPECT_FALSE(tester->CbxObjectNames()->isVisible());
        EXPECT_EQ(tester->PreviewBuilds(), 1);
        EXPECT_NE(tester->PreviewText()->toPlainText().indexOf(u"name=\"Borehole 3\""_s), -1)
            << tester->PreviewText()->toPlainText().toStdString();
        tester->ButtonCancel()->click();
    });
    ClickButton(page->BtnOpenConfig());
    EXPECT_TRUE(seen);
}

// Runs each test of the suite once, on SQLite. The backend's name becomes part of the test name,
// so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, XMLExportPage, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
