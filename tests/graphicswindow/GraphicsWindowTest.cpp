/*
 * Drives the program's graphics window through its main window, with real files, SQLite databases
 * and PDF output in a folder of the test's own. The fixture starts the driver and opens the
 * window; small builders write one-rectangle documents and layout lists, which the tests load,
 * change, save, print or damage. Results are checked on three sides: the page state, the dialogs
 * that came up, and what was really written, read back by a fresh object. The archive and the
 * printer are replaced by fakes that install themselves for their own lifetime. Answers to dialogs
 * have to be registered before the action that raises the dialog.
 */
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakePortalEnvironment.h"
#include "TW_FakePrintTarget.h"
#include "TW_GuidePictures.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCObjectTypeDefs.h"
#include "documents/TW_DocumentItem.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TDlg_Grf_SelectLayoutFromLayoutList.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexTreeView.h"
#include "objects/TObjectDatabaseAccess.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives an empty array when the file can't be opened, so two hashes of an absent file compare
// equal. Tests that expect equality therefore work on a file they have written and loaded before.
// The hash serves to notice changed content and does not depend on file times.
QByteArray FileHash(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5);
}

// A one-page document with one rectangle.
std::unique_ptr<TWClass_Graphic> RectangleDocument(bool layout)
{
    // The layout flag is the one difference between the two kinds of document built here, so a
    // test can turn the same rectangle into a layout or a plain graphic. Position and layer are
    // set before SetExtention, and SetGRLPagesC comes last, when the element is already in the
    // collection. Code that adds elements later has to repeat these two calls, as WriteReportList
    // does.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(layout);
    auto* element = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    element->SetElementPosition(400, 400, 1200, 800);
    element->Basic()->SetLayer(1);
    element->SetExtention();
    graphic->SetGRLPagesC();
    return graphic;
}

// The archive of one registered database "Site A" that takes layouts.
class TFakeArchive : public IBorlexArchiveDocuments
{
public:
    // Install hands back the service that was active, and the destructor puts that one back.
    // Because of this the fake works for the scope it is declared in, and nested fakes have to end
    // in reverse order, which local objects do by themselves.
    TFakeArchive() { FPrevious = Install(this); }
    ~TFakeArchive() override { Install(FPrevious); }
    bool DatabaseRegistered(const QString& name) const override
    {
        // The comparison ignores letter case, so "site a" counts as registered too, while "Other"
        // or "Gone" does not.
        return name.compare(u"Site A"_s, Qt::CaseInsensitive) == 0;
    }
    bool UpdateDocumentData(const QString& /*databaseName*/, int32_t adcId, const QByteArray& data) override
    {
        // The refusal comes before the assignment, so a refused save leaves the earlier content of
        // Stored as it was. That lets a test tell a failed write from a successful one by looking
        // at the map alone.
        if (Refuse)
            return false;
        // A second save under the same id replaces the first, so the map holds the latest bytes
        // for an id and not a history.
        Stored[adcId] = data;
        return true;
    }
    bool CanAddDocumentType(const QString& databaseName, const QString& type) const override
    {
        // Both conditions must hold: for "Site A" the type "WLO" is accepted and "WGF" is not, and
        // for another database even "WLO" is turned down. The type is compared with letter case,
        // unlike the database name.
        return DatabaseRegistered(databaseName) && type == u"WLO"_s;
    }

    // Switched by a test between two saves, to have the same page fail first and succeed
    // afterwards.
    bool Refuse = false;
    std::map<int32_t, QByteArray> Stored;

private:
    IBorlexArchiveDocuments* FPrevious = nullptr;
};

// A layout list of three one-rectangle layouts "One", "Two", "Three" (ids 1 to 3).
void WriteList(const QString& fileName)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const QString& name : {u"One"_s, u"Two"_s, u"Three"_s}) {
        auto layout = RectangleDocument(true);
        layout->SetDescription(name);
        list->AddLayout(*layout);
    }
    // The ending of the file name does not decide what is written: the content is a layout list
    // even under a ".WLO" name. The test with the disguised list depends on this.
    list->SaveToFileExt(fileName);
}

// Shared ground of the tests in this file: a freshly started main window, a folder for files and
// helpers that reach the graphics window through the buttons a user would press. GoogleTest builds
// a new fixture object for each test, so recorded handlers and file names do not pass from one
// test to the next through its members.
class GraphicsWindow_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The driver is started before its folder is asked for. Files ends in a slash, so tests
        // append a bare name to it, and the folder must exist before the first document is saved
        // there.
        Driver.Start();
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
    }

    // Returns the window by reference. Calling it again with another button reaches the window
    // already open, as the quick-view test checks by comparing addresses.
    TGRF_MAIN& Open(const QString& button = u"TB_Graph"_s) { return Steps.Open(button); }

    // The kind of document follows from the flag and not from the ending of the name, so a test
    // that wants a matching ".WGF" has to pass false itself. The full path is returned for use in
    // LoadFile and in later checks.
    QString WriteLayout(const QString& name, bool layout = true)
    {
        const QString file = Files + name;
        RectangleDocument(layout)->SaveToFile(file);
        return file;
    }

    // The active page's document with an edit not yet saved.
    static void ChangeActive(TGRF_MAIN& window) { window.ActSurface()->Model().Graphic()->IsBadGraph = true; }

    TBorlexWindowDriver Driver;
    // Steps keeps hold of Driver, and members are built in the order of declaration, so Driver has
    // to stay above it. On destruction the order is reversed and Steps goes first.
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace

// ---- Opening from the main window -------------------------------------------------------------------

TEST_F(GraphicsWindow_, TheGraphicsButtonOpensTheWindowWithItsFullGraphic)
{
    // The cast gives null when the child is absent or no tool button, and the assertion stops the
    // test before the pointer is used. The tool tip is printed on failure because it may tell more
    // than the bare state.
    auto* button = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(Driver.Window(), u"TB_Graph"_s));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled()) << button->toolTip().toStdString();
    TGRF_MAIN& window = Open();
    EXPECT_FALSE(window.IsQuickViewMode());
    EXPECT_TRUE(window.PageCt()->isVisible());
    EXPECT_EQ(window.GRFPages().Count(), 1);
    EXPECT_EQ(window.PageCt()->count(), 1);
}

TEST_F(GraphicsWindow_, TheQuickViewButtonOpensTheWindowInItsQuickViewLookAndTheGraphicsButtonLeavesIt)
{
    TGRF_MAIN& window = Open(u"TB_QV"_s);
    EXPECT_TRUE(window.IsQuickViewMode());
    EXPECT_FALSE(window.PageCt()->isVisible());
    Open(u"TB_Graph"_s);
    // Comparing the address with the reference from the first opening shows that the second button
    // changed the look of the existing window and did not create another one.
    EXPECT_EQ(TGraphicsWindowSteps::FindWindow(), &window) << "one graphics window only";
    EXPECT_FALSE(window.IsQuickViewMode());
}

TEST_F(GraphicsWindow_, AFileHandedOverByTheMainWindowOpensOnItsPage)
{
    const QString file = WriteLayout(u"handed.WLO"_s);
    Driver.Window().WOM_StartGraphics(false, file);
    Driver.Settle();
    TGRF_MAIN* window = TGraphicsWindowSteps::FindWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GRFPages().Count(), 1);
    EXPECT_EQ(window->ActSurface()->Model().GetGraphicFullFileName(), file);
    EXPECT_EQ(window->PageCt()->tabText(0), u"handed.WLO"_s);
    EXPECT_TRUE(window->CaptionText().contains(file));
    EXPECT_EQ(window->StatusText(4), u" Layer 1"_s) << "the active layer";
    // A further file goes to the open window, on a page of its own; a broken one is reported.
    const QString second = WriteLayout(u"second.WGF"_s, false);
    Driver.Window().WOM_StartGraphics(false, second);
    Driver.Settle();
    EXPECT_EQ(TGraphicsWindowSteps::FindWindow(), window);
    EXPECT_EQ(window->GRFPages().Count(), 2);
    EXPECT_EQ(window->ActSurface()->Model().GetGraphicFullFileName(), second);
    QStringList errors;
    // The list is caught by reference and filled while the dialog is up, so the handler is
    // registered before the call that fails. ExpectAllWindowsSeen afterwards checks that the
    // announced dialog did come.
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Driver.Window().WOM_StartGraphics(false, Files + u"absent.WLO"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(errors.isEmpty());
    EXPECT_EQ(window->GRFPages().Count(), 2);
}

TEST_F(GraphicsWindow_, TheObjectNodesCommandOpensTheWindow)
{
    const QString databaseFile = Driver.Folder() + u"site.db"_s;
    CreateDatabaseWithProject(Driver, u"Site A"_s, databaseFile, u"Pit 7"_s, u"PIT007"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_TRUE(database && database->WDODatabase());
    TObjectDatabaseAccess access(*database->WDODatabase(), database);
    const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s);
    // The new object is given a long name because the tree search further down finds its node by
    // the text "BH 1".
    access.OBJECT_ReplaceObjectGeneralData(u"PIT007"_s, id, {u"LONGNAME=BH 1"_s});
    QStringList path{u"Databases"_s, u"Site A"_s};
    // The range of the loop is evaluated once, before path grows, so appending inside the body
    // does not disturb the iteration. If two captions matched, both would be appended and the
    // length check further down would stop the test.
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"Pit 7"_s))
            path.append(caption);
    Driver.ExpandNode(path);
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"bject"_s))
            path.append(caption);
    Driver.ExpandNode(path);
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.startsWith(u"All"_s))
            path.append(caption);
    Driver.ExpandNode(path);
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"BH 1"_s))
            path.append(caption);
    // Six parts are expected: the databases root, the database, the project, its objects node, the
    // "All" node and the borehole. A level whose caption was not found leaves the path shorter,
    // and the message then shows how far the search got.
    ASSERT_EQ(path.size(), 6) << path.join(u" / "_s).toStdString();
    Driver.SelectNode(path);
    // The caption is fetched by its text number and not written out, so the comparison uses the
    // same string source as the program.
    const QString command = LocalizedString(3606);
    QStringList offered;
    for (const TBorlexWindowDriver::TCommandEntry& entry : Driver.CommandList())
        offered.append(entry.Caption + (entry.Enabled ? u""_s : u" (disabled)"_s));
    ASSERT_TRUE(Driver.Offers(command)) << offered.join(u", "_s).toStdString();
    bool inPopup = false;
    for (const TBorlexWindowDriver::TCommandEntry& entry : Driver.PopupMenu())
        inPopup = inPopup || (entry.Caption == command && entry.Enabled);
    EXPECT_TRUE(inPopup) << "the pop-up menu offers the command";
    Driver.ClickCommand(command);
    Driver.Settle();
    TGRF_MAIN* window = TGraphicsWindowSteps::FindWindow();
    ASSERT_NE(window, nullptr);
    // From the tree the window starts in its quick-view look.
    EXPECT_TRUE(window->IsQuickViewMode());
}

// The program's own archive service: the document comes from the SQLite database and a save
// writes it back into the database's row.
TEST_F(GraphicsWindow_, ADoubleClickOnAGraphicDocumentNodeOpensItInTheWindow)
{
    CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_TRUE(database && database->WDODatabase());
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Plan of the pit"_s);
    item->SetADC_TYPE(u"WLO"_s);
    item->SetADC_FILE(u"plan.WLO"_s);
    item->SetADCLink_DatabaseName(u"Site A"_s);
    item->SetADCLink_PRJID(u"PIT007"_s);
    item->SetADCLink_INVID(u"PROJECT"_s);
    // The document's content is the same byte stream that a graphic writes of itself. It has to be
    // in ADC_DATA, with the size set to match, before the item is handed to the database, since
    // the later double click loads what the row holds.
    TBorlexStream stream;
    RectangleDocument(true)->SaveBorlexClassToStream(stream);
    item->ADC_DATA = std::make_unique<TBorlexStream>(stream.Data());
    item->SetADC_SIZE(int32_t(stream.Data().size()));
    database->DOCUMENTS_AddDocument(*item, true);
    // Read after the document has been added. The later checks use this id to recognise the page
    // and to fetch the row again.
    const int32_t id = item->ADC_ID();
    // The tree shows documents where an object type has a document-description table.
    TWClass_ObjectTypeDefinitions& definitions = *database->WDODatabase()->DatabaseOTD();
    // The table structure and the object type are tied together by the name "DOCDESC": it is the
    // description's table name and it also stands in the type's list of table names. The assertion
    // below confirms that the project node shows documents now; without that the tree search would
    // fail with a less clear message.
    auto* description = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    description->Description()->SetTab_Desc(u"DOCDESC"_s);
    description->Description()->SetTab_Type(33);
    auto* documentType = definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>();
    documentType->SetDescriptor(u"DOCTYPE"_s);
    documentType->TableNames()->AddString(u"DOCDESC"_s);
    ASSERT_TRUE(database->DOCUMENTS_ShowDocumentsOnNode(adcn_Project));

    // The project's documents node holds the document.
    QStringList path{u"Databases"_s, u"Site A"_s};
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"Pit 7"_s))
            path.append(caption);
    ASSERT_EQ(path.size(), 3) << path.join(u" / "_s).toStdString();
    Driver.ExpandNode(path);
    // The project node was built before the document came: it shows its documents anew, as after
    // a refresh of the tree.
    auto* project = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(Driver.Node(path)));
    ASSERT_NE(project, nullptr);
    project->RefreshDocumentsNode();
    Driver.Settle();
    QStringList document;
    // The caption of the documents folder is not assumed: each child of the project is expanded
    // and searched until one contains the document. Expanding comes before asking for the inner
    // captions, and the search ends with the first folder that has a match.
    for (const QString& caption : Driver.ChildCaptions(path)) {
        const QStringList folder = path + QStringList{caption};
        Driver.ExpandNode(folder);
        for (const QString& inner : Driver.ChildCaptions(folder))
            if (inner.contains(u"Plan of the pit"_s))
                document = folder + QStringList{inner};
        if (!document.isEmpty())
            break;
    }
    ASSERT_FALSE(document.isEmpty()) << Driver.ChildCaptions(path).join(u", "_s).toStdString();
    QTreeWidgetItem* node = Driver.SelectNode(document);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(Driver.Offers(LocalizedString(2315))) << "Edit graphic";
    // No graphics window may exist yet, otherwise its presence after the double click would prove
    // nothing.
    ASSERT_EQ(TGraphicsWindowSteps::FindWindow(), nullptr);
    QTreeWidget* tree = node->treeWidget();
    // Item views receive mouse events on their viewport, and visualItemRect gives its rectangle in
    // the viewport's coordinates, so the centre can be used as it is.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    TGRF_MAIN* window = TGraphicsWindowSteps::FindWindow();
    ASSERT_NE(window, nullptr) << "the double click opens the graphics window";
    EXPECT_FALSE(window->IsQuickViewMode()) << "with its full graphic";
    TGRF_Page* page = window->GetActGRFPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->IsADCPage());
    EXPECT_EQ(page->ADCObject->ADC_ID(), id);
    ASSERT_NE(window->ActSurface()->Model().Graphic(), nullptr);
    EXPECT_TRUE(window->ActSurface()->Model().Graphic()->IsLayout());
    EXPECT_EQ(window->ActSurface()->Model().Graphic()->GraphicObjects()->Count(), 1) << "the stored rectangle";
    EXPECT_TRUE(window->ADCUsedInMethod(u"Site A"_s, id));
    // A second double click only shows the page again.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(TGraphicsWindowSteps::FindWindow(), window);
    EXPECT_EQ(window->GRFPages().Count(), 1);
    // In its quick view the window leaves it and shows the document again.
    window->QuickView_On();
    Driver.Settle();
    ASSERT_TRUE(window->IsQuickViewMode());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(window->IsQuickViewMode());
    ASSERT_NE(window->GetActGRFPage(), nullptr);
    ASSERT_TRUE(window->GetActGRFPage()->IsADCPage());
    EXPECT_EQ(window->GetActGRFPage()->ADCObject->ADC_ID(), id);
    EXPECT_EQ(window->ActSurface()->Model().Graphic()->GraphicObjects()->Count(), 1);

    // File > Save writes the changed layout back into the document's row.
    const auto addRectangle = [window] {
        // The graphic is fetched from the window at each call and not kept in the capture, so the
        // lambda works on whatever document the page shows at that moment. The change mark is set
        // by hand, because adding to the collection directly goes round the window's editing.
        TWClass_Graphic* shown = window->ActSurface()->Model().Graphic();
        auto* added = shown->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        added->SetElementPosition(1400, 400, 1800, 800);
        added->Basic()->SetLayer(1);
        added->SetExtention();
        shown->IsBadGraph = true;
    };
    const auto storedElements = [database, id] {
        // Reads the row anew on each call and builds a separate graphic from its bytes, so the
        // count comes from the database and not from the page. Through the test it goes from 2
        // after the first save, stays 2 when the save is refused although the page has 3, and
        // becomes 3 after the last save.
        std::unique_ptr<TWClass_DocumentItem> stored = database->DOCUMENTS_ReadDocumentItem(id);
        database->DOCUMENTS_ReadDocumentData(*stored, true);
        // A row without data yields -1, which can't be mistaken for an empty document with 0
        // elements. The explicit type matters too: the return type is deduced, so both returns
        // must have the type that Count gives.
        if (!stored->ADC_DATA)
            return qsizetype(-1);
        TBorlexStream data(stored->ADC_DATA->Data());
        auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
        reread->LoadBorlexClassFromStream(data);
        return reread->GraphicObjects()->Count();
    };
    addRectangle();
    Steps.Save();
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(window->ActSurface()->Model().IsGraphicChanged());
    EXPECT_EQ(storedElements(), 2) << "the row holds the saved layout";
    EXPECT_EQ(window->GRFPages().Count(), 1);
    EXPECT_TRUE(window->GetActGRFPage()->IsADCPage()) << "the page stays the archive document's";

    // Over the archive's size limit nothing is stored: the archive offers a file (answered No), the
    // save is not reported as done and the page keeps its change.
    TADCObjectTypeDefs& limits = database->DOCUMENTS_GetObjectTypeDefs();
    // The limit is set to 0 and the former value kept in one step, so any document with content is
    // too large. It is put back before the final save, which would otherwise be refused as well.
    const int32_t oldLimit = std::exchange(limits.MaxDBDocSize, 0);
    addRectangle();
    bool saved = true;
    {
        // The recorder answers the question about saving to a file with No and lives only in this
        // block. The save after the block runs without it.
        TMessageDialogRecorder dialogs(mrNo);
        saved = window->SaveActPage();
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_TRUE(dialogs.Texts()[0].simplified().contains(LocalizedString(2887))) << dialogs.Texts()[0].toStdString();
        EXPECT_TRUE(dialogs.Texts()[0].simplified().contains(LocalizedString(2888)));
    }
    limits.MaxDBDocSize = oldLimit;
    EXPECT_FALSE(saved);
    EXPECT_TRUE(window->ActSurface()->Model().IsGraphicChanged());
    EXPECT_EQ(storedElements(), 2) << "the row is unchanged";
    // Within the limit again, the next save stores it.
    EXPECT_TRUE(window->SaveActPage());
    EXPECT_EQ(storedElements(), 3);
    // The database's archive takes the shown layout as a document; a database not registered none.
    TADCAddGraphic offer;
    // The same record is used for both calls on purpose: a successful call fills GraphicData, and
    // the failing one has to clear it again. Otherwise a caller could go on with the graphic of an
    // earlier offer.
    EXPECT_TRUE(window->ADCCanAddGrafik(u"Site A"_s, offer));
    ASSERT_NE(offer.GraphicData, nullptr);
    EXPECT_EQ(offer.GraphicData->GraphicObjects()->Count(), 3);
    EXPECT_FALSE(window->ADCCanAddGrafik(u"Nowhere"_s, offer));
    EXPECT_EQ(offer.GraphicData, nullptr);
}

// The window as the guide shows it: a layout on its page, a second page beside it.
TEST_F(GraphicsWindow_, PictureForTheGuide)
{
    Driver.Window().resize(1280, 800);
    TGRF_MAIN& window = Open();
    // With true as the second argument the file goes onto the active page, with false it gets a
    // page of its own. The two calls therefore end with two pages, the second one active, and the
    // first tab has to be chosen again before the picture is taken.
    window.LoadFile(WriteLayout(u"Borehole plan.WLO"_s), true, true, false);
    window.LoadFile(WriteLayout(u"Site sketch.WGF"_s, false), false, true, false);
    window.PageCt()->setCurrentIndex(0);
    Driver.Settle();
    const QString file = SaveGuidePicture(u"graphics-window.png"_s, Driver.Window());
    EXPECT_FALSE(QImage(file).isNull());
}

// ---- Commands ----------------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, EveryCommandHasAHintAndAPictureAndAToolButtonWhereItHasAButtonName)
{
    TGRF_MAIN& window = Open();
    for (const TGRF_Command& command : TGRF_Commands::Table()) {
        // An entry with neither a menu item nor a button has nothing to show, so hint and picture
        // are not demanded of it. For the others the menu and the button part are checked
        // separately, as a command may have just one of the two.
        if (command.MenuItemName.isEmpty() && command.ButtonName.isEmpty())
            continue;
        SCOPED_TRACE(command.Number);
        EXPECT_FALSE(TGRF_Commands::Hint(command).isEmpty());
        EXPECT_FALSE(BorlexListIcon(command.PictureList, command.Picture).isNull());
        if (!command.MenuItemName.isEmpty()) {
            QAction* action = window.MenuAction(command.Number);
            ASSERT_NE(action, nullptr);
            // The menu action carries the table's item name as its object name. The recent-files
            // test relies on object names as well when it picks entries out of the menu.
            EXPECT_EQ(action->objectName(), command.MenuItemName);
            EXPECT_FALSE(action->text().isEmpty());
        }
        if (!command.ButtonName.isEmpty()) {
            auto* button = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, command.ButtonName));
            ASSERT_NE(button, nullptr) << command.ButtonName.toStdString();
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
    }
    // The page buttons follow the document's pages: one page, neither way.
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdNextPage), 0);
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdPrevPage), 0);
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdFileNew), 1);
    EXPECT_EQ(window.GetControlStatus(4711), 0) << "an unknown number";
}

TEST_F(GraphicsWindow_, TheRecentFilesShowAtMostTenAsNumberAndName)
{
    TGRF_MAIN& window = Open();
    // This is a reference to the configuration's own list, so clearing and filling it changes what
    // the window reads. PrepareFileMenu has to run afterwards to carry the list into the menu.
    QStringList& recent = BorlexConfig()->GraphicHistoryList();
    recent.clear();
    for (int i = 1; i <= 12; ++i)
        recent.append(Files + u"file%1.WLO"_s.arg(i));
    window.PrepareFileMenu();
    QStringList shown;
    // The entry "CmdHistBreak" shares the prefix of the file entries but is no file, so it is left
    // out by name. Invisible actions are skipped because the test counts what a user sees.
    for (QAction* action : window.FileMenu()->actions())
        if (action->objectName().startsWith(u"CmdHist"_s) && action->objectName() != u"CmdHistBreak"_s &&
            action->isVisible())
            shown.append(action->text());
    ASSERT_EQ(shown.size(), 10);
    EXPECT_EQ(shown.first(), u"1 - file1.WLO"_s);
    EXPECT_EQ(shown.last(), u"10 - file10.WLO"_s);
}

TEST_F(GraphicsWindow_, CtrlTabOnOnePagePassesAndOnTwoPagesSwitches)
{
    TGRF_MAIN& window = Open();
    // With a single page there is nowhere to go: the call returns false and the command reports
    // status 0. With two pages the new one has index 1, and one step forward from there wraps to
    // index 0.
    EXPECT_FALSE(window.WechsleGRFPage(false));
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdNextWindowPage), 0) << "the key passes on";
    window.DoFileNew(true);
    EXPECT_EQ(window.PageCt()->currentIndex(), 1);
    window.ExecuteCommand(TGRF_Commands::CmdNextWindowPage);
    EXPECT_EQ(window.PageCt()->currentIndex(), 0);
}

TEST_F(GraphicsWindow_, TheWindowsKeysReachItBeforeItsControls)
{
    TGRF_MAIN& window = Open();
    // The keys are sent to the drawing surface and not to the window, so they take effect only if
    // the window sees them ahead of the focused control. The surface is asked for again before
    // each later key, because new, switched and closed pages change which surface is active.
    QWidget* view = window.ActSurface()->viewport();
    QTest::keyClick(view, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.GRFPages().Count(), 2) << "Ctrl+N: a new page after the active one";
    EXPECT_EQ(window.PageCt()->currentIndex(), 1);
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.PageCt()->currentIndex(), 0) << "Ctrl+Tab: the next page, round to the first";
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window.GRFPages().Count(), 2) << "with Alt the key passes on";
    QTest::keyClick(window.ActSurface()->viewport(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(window.GRFPages().Count(), 1) << "Ctrl+F4 closes the page";
}

// ---- Pages -------------------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, ClosingTheOnlyPageLeavesAnEmptyOne)
{
    TGRF_MAIN& window = Open();
    window.LoadFile(WriteLayout(u"one.WLO"_s), true, true, false);
    ASSERT_FALSE(window.ActSurface()->Model().IsNewGraphic());
    // The loaded file is closed, yet the page count stays at 1: the window is never left without a
    // page. IsNewGraphic tells the replacement from the old page, as the count alone could not.
    window.ExecuteCommand(TGRF_Commands::CmdFileClose);
    EXPECT_EQ(window.GRFPages().Count(), 1);
    EXPECT_EQ(window.PageCt()->count(), 1);
    EXPECT_TRUE(window.ActSurface()->Model().IsNewGraphic());
}

TEST_F(GraphicsWindow_, LoadingAShownFileOnlyActivatesItsPage)
{
    TGRF_MAIN& window = Open();
    const QString file = WriteLayout(u"shown.WLO"_s);
    window.LoadFile(file, false, true, false);
    window.DoFileNew(true);
    ASSERT_EQ(window.GRFPages().Count(), 3);
    ASSERT_EQ(window.PageCt()->currentIndex(), 2);
    // A copy taken before the configuration's list is cleared. It proves at the end that the first
    // load did enter the file, so the empty list after the second load means that this one added
    // nothing.
    const QStringList recent = TGRF_MAIN::RecentFiles();
    BorlexConfig()->GraphicHistoryList().clear();
    window.LoadFile(file, false, true, false);
    EXPECT_EQ(window.GRFPages().Count(), 3);
    EXPECT_EQ(window.PageCt()->currentIndex(), 1);
    EXPECT_TRUE(TGRF_MAIN::RecentFiles().isEmpty()) << "the recent list is not touched";
    EXPECT_EQ(recent.value(0), file);
}

TEST_F(GraphicsWindow_, SwitchingPagesWrapsRound)
{
    TGRF_MAIN& window = Open();
    window.DoFileNew(true);
    window.DoFileNew(true);
    ASSERT_EQ(window.GRFPages().Count(), 3);
    window.PageCt()->setCurrentIndex(0);
    // The argument true goes backwards and false forwards. With three pages the first step leads
    // from index 0 to 2 and the second from 2 back to 0.
    EXPECT_TRUE(window.WechsleGRFPage(true));
    EXPECT_EQ(window.PageCt()->currentIndex(), 2);
    EXPECT_TRUE(window.WechsleGRFPage(false));
    EXPECT_EQ(window.PageCt()->currentIndex(), 0);
}

TEST_F(GraphicsWindow_, ClosingWithThreeChangedPagesAsksFromTheLastAndCancelKeepsTwo)
{
    TGRF_MAIN& window = Open();
    for (int i = 0; i < 3; ++i) {
        // The window starts with one page, so the first file uses it and a new page is made only
        // for the second and third. Each page is marked as changed while it is active, since
        // ChangeActive works on the active page.
        if (i > 0)
            window.DoFileNew(false);
        window.LoadFile(WriteLayout(u"page%1.WLO"_s.arg(i)), true, true, false);
        ChangeActive(window);
    }
    ASSERT_EQ(window.GRFPages().Count(), 3);
    TMessageDialogRecorder dialogs;
    // The answers are used up in order. No for page2 lets that page go without saving, Cancel for
    // page1 stops the closing, and page0 is not asked about at all. So there are two questions, 3
    // - 1 = 2 pages are left, and the window stays.
    dialogs.Answers = {mrNo, mrCancel};
    EXPECT_FALSE(window.CanDestroyMethod());
    ASSERT_EQ(dialogs.Requests.size(), 2u);
    EXPECT_TRUE(dialogs.Texts()[0].contains(u"page2.WLO"_s));
    EXPECT_TRUE(dialogs.Texts()[1].contains(u"page1.WLO"_s));
    EXPECT_EQ(dialogs.Captions()[0], LocalizedString(1732));
    EXPECT_EQ(window.GRFPages().Count(), 2);
    EXPECT_NE(TGraphicsWindowSteps::FindWindow(), nullptr);
}

TEST_F(GraphicsWindow_, AnArchiveDocumentFillsAnEmptyPageAndTheSecondOpeningActivatesIt)
{
    TGRF_MAIN& window = Open();
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_ID(7);
    item->SetADC_NAME(u"Site plan"_s);
    item->SetADC_TYPE(u"WLO"_s);
    item->SetADCLink_DatabaseName(u"Site A"_s);
    // Without a registered database the page keeps the document bound and shows nothing.
    EXPECT_EQ(window.LoadADCDocument(*item, nullptr), nullptr);
    EXPECT_EQ(window.GRFPages().Count(), 1);
    EXPECT_TRUE(window.GetActGRFPage()->IsADCPage());
    EXPECT_EQ(window.PageCt()->tabText(0), u"Site plan"_s);
    window.DoFileNew(true);
    EXPECT_EQ(window.LoadADCDocument(*item, nullptr), nullptr);
    EXPECT_EQ(window.GRFPages().Count(), 2);
    EXPECT_EQ(window.PageCt()->currentIndex(), 0) << "the page showing it is activated";
    // The database name is matched without regard to letter case; the page was bound with "Site
    // A".
    EXPECT_TRUE(window.ADCUsedInMethod(u"site a"_s, 7));
}

TEST_F(GraphicsWindow_, LayoutListsOpenAsListPagesInAnyLetterCaseAndTheDefaultAtItsIndex)
{
    TGRF_MAIN& window = Open();
    const QString lower = Files + u"lower.wll"_s;
    WriteList(lower);
    window.LoadFile(lower, true, true, false);
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    EXPECT_EQ(window.PageCt()->tabText(0), u"<lower.wll>"_s);
    EXPECT_EQ(window.ActSurface()->Model().ActLayoutNumbofLayoutList(), 1) << "another list opens at its first";
    const QString defaultList = Files + u"Default.WLL"_s;
    WriteList(defaultList);
    // Both settings are in place before the load, because the window compares the file with the
    // default list to decide where to open it. Index 3 is counted from one, which the description
    // "Three" confirms.
    GraphicsWindowSettings().Values().DefaultLayoutList = defaultList;
    GraphicsWindowSettings().Values().DefaultLayoutIndex = 3;
    window.LoadFile(defaultList, false, true, false);
    EXPECT_EQ(window.ActSurface()->Model().ActLayoutNumbofLayoutList(), 3);
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"Three"_s);
    // A list saved under a graphic's name is tried as a list when it is no graphic.
    const QString disguised = Files + u"disguised.WLO"_s;
    WriteList(disguised);
    // The ending leads to an attempt as a graphic first; when that fails the file is tried as a
    // list. The page count of 3 is made up of the two lists opened before and this one.
    window.LoadFile(disguised, false, true, false);
    EXPECT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    EXPECT_EQ(window.GRFPages().Count(), 3);
    EXPECT_EQ(window.ADCGetGRFDocType(), grfad_layoutlist);
}

TEST_F(GraphicsWindow_, TheStandardLayoutListOpensOnANewPageAndAMissingOneIsNamed)
{
    TGRF_MAIN& window = Open();
    const QString missing = Files + u"Gone.WLL"_s;
    GraphicsWindowSettings().Values().DefaultLayoutList = missing;
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    window.ExecuteCommand(TGRF_Commands::CmdDefWLL);
    Driver.ExpectAllWindowsSeen();
    // The message must name the path from the settings, so the expected text is built with the
    // same file name filled in. The failing command also leaves the page count at 1.
    EXPECT_TRUE(errors.join(u' ').contains(LocalizedStringFmt(1591, {missing}))) << errors.join(u'\n').toStdString();
    EXPECT_EQ(window.GRFPages().Count(), 1);
    const QString standard = Files + u"Standard.WLL"_s;
    WriteList(standard);
    GraphicsWindowSettings().Values().DefaultLayoutList = standard;
    GraphicsWindowSettings().Values().DefaultLayoutIndex = 2;
    // Status 0 stands for a command that can't be used now, 1 for one that can. The same command
    // is asked again after the list is open, so the pair shows that the status follows the active
    // page.
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdEditWLLSelect), 0) << "no list shown yet";
    window.ExecuteCommand(TGRF_Commands::CmdDefWLL);
    EXPECT_EQ(window.GRFPages().Count(), 2);
    EXPECT_TRUE(window.ActSurface()->Model().IsDefaultList());
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"Two"_s);
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdDefWLL), 0) << "the standard list is shown";
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdEditWLLSelect), 1);
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdPrevReportLayout), 0) << "no active report";
    EXPECT_TRUE(window.SetNewLayoutListLayout(window.GetActGRFPage(), 3));
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"Three"_s);
}

TEST_F(GraphicsWindow_, AChangedListIsSavedToItsFileAndAskedForByItsOwnQuestion)
{
    TGRF_MAIN& window = Open();
    const QString file = Files + u"Edited.WLL"_s;
    WriteList(file);
    window.LoadFile(file, true, true, false);
    // Marks the list itself as changed. IsGraphicChanged also answers for this mark, as the check
    // after the save shows.
    window.ActSurface()->Model().SetBadLayoutList(true);
    TMessageDialogRecorder dialogs(mrCancel);
    EXPECT_FALSE(window.CanDestroyMethod());
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    // Runs of spaces and line breaks are collapsed on both sides, so the check holds for the
    // wording and does not depend on how the dialog breaks its lines.
    EXPECT_EQ(dialogs.Texts()[0].simplified(), LocalizedStringFmt(1595, {u"Edited.WLL"_s}).simplified());
    // Taken just before the save. A different hash afterwards shows that the content of the file
    // changed, and the list is then read back to make sure that it is still complete.
    const QByteArray before = FileHash(file);
    window.ExecuteCommand(TGRF_Commands::CmdFileSave);
    EXPECT_FALSE(window.ActSurface()->Model().IsGraphicChanged());
    EXPECT_NE(FileHash(file), before) << "written again";
    auto reread = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    reread->LoadFromFileExt(file);
    EXPECT_EQ(reread->LayoutCount(), 3);
    // The list as a layout collection.
    const QString collection = Files + u"Edited.WLC"_s;
    Driver.OnFileDialog(collection);
    window.ExecuteCommand(TGRF_Commands::CmdEditWLLConvert);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFileInfo::exists(collection));
}

// ---- Saving ------------------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, ANeverSavedGraphicGoesToSaveAs)
{
    TGRF_MAIN& window = Open();
    const QString file = Files + u"new.WGF"_s;
    Driver.OnFileDialog(file);
    Steps.Save();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), file);
    EXPECT_FALSE(window.ActSurface()->Model().IsNewGraphic());
    // Save As enters the file at the head of the recent list. value(0) gives an empty string for
    // an empty list, so a missing entry fails the check and does not crash the test.
    EXPECT_EQ(TGRF_MAIN::RecentFiles().value(0), file);
    EXPECT_EQ(window.PageCt()->tabText(0), u"new.WGF"_s);
}

TEST_F(GraphicsWindow_, SaveAsOntoAFileAnotherPageShowsRemovesThatPage)
{
    TGRF_MAIN& window = Open();
    const QString target = WriteLayout(u"target.WLO"_s);
    window.LoadFile(target, true, true, false);
    window.LoadFile(WriteLayout(u"source.WLO"_s), false, true, false);
    ASSERT_EQ(window.GRFPages().Count(), 2);
    // The file dialog asks before overwriting: Yes.
    Steps.SaveAs(target, true);
    // Two pages may not show the same file after the save. The page saved under the new name is
    // kept and the one that had shown the target goes, which leaves 2 - 1 = 1.
    EXPECT_EQ(window.GRFPages().Count(), 1);
    EXPECT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), target);
}

// File > Save As on a list page with the graphic file type: the list's shown layout is written
// as a graphic and opens on a page of its own; the list's page stays with its file.
TEST_F(GraphicsWindow_, AListSavedAsAGraphicOpensTheCopyOnANewPage)
{
    TGRF_MAIN& window = Open();
    const QString list = Files + u"site.WLL"_s;
    WriteList(list);
    Steps.OpenFile(list);
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    // Index and count are noted before the save, so the checks do not depend on which page the
    // list was opened on. The index is used again below to look at the list's page while the copy
    // is active.
    const int listPage = window.PageCt()->currentIndex();
    const int32_t pages = window.GRFPages().Count();
    const QString copy = Files + u"copy.WGF"_s;
    TGraphicsWindowLinkSteps links(Driver);
    links.OnFileDialogWithType(copy, 2);
    Steps.ChooseMenuCommand(TGRF_Commands::CmdFileSaveAs);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window.GRFPages().Count(), pages + 1);
    EXPECT_NE(window.PageCt()->currentIndex(), listPage);
    EXPECT_FALSE(window.ActSurface()->Model().IsLayoutListPage());
    EXPECT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), copy);
    EXPECT_FALSE(window.ActSurface()->Model().Graphic()->IsLayout()) << "a graphic";
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->GraphicObjects()->Count(), 1);
    TGRF_Page* source = window.GRFPages().Page(listPage);
    EXPECT_TRUE(source->GRFWin()->Model().IsLayoutListPage());
    EXPECT_EQ(source->GRFWin()->Model().GetGraphicFullFileName(), list);
    // The file is read by a separate object, so the missing layout flag is proved for the stored
    // content and not just for the page in memory.
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(copy, nullptr);
    EXPECT_FALSE(reread->IsLayout());
    EXPECT_EQ(reread->GraphicObjects()->Count(), 1);
}

// A ".WLO" that is neither a graphic nor a list: the error the user hears is the graphic's.
TEST_F(GraphicsWindow_, AWloThatIsNoGraphicAndNoListReportsTheGraphicsFailure)
{
    TGRF_MAIN& window = Open();
    const QString broken = Files + u"half.WLO"_s;
    {
        TBorlexStream stream;
        RectangleDocument(true)->SaveBorlexClassToStream(stream);
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the first third of a valid layout is written. The enclosing block ends the life of
        // the file object, which closes it and flushes its buffer before anything tries to read
        // the file.
        file.write(stream.Data().left(stream.Data().size() / 3));
    }
    QString graphicFailure;
    QString listFailure;
    // Both classes are asked to load the file directly, outside the window, to learn the message
    // each one gives. The test can decide between them only if both fail with different texts,
    // which the assertions below make sure of.
    try {
        TW_Borlex::CreateRoot<TWClass_Graphic>()->LoadFromFileExt(broken, nullptr);
    } catch (const EBorlexError& error) {
        graphicFailure = error.Message();
    }
    try {
        TW_Borlex::CreateRoot<TWClass_LayoutList>()->LoadFromFileExt(broken);
    } catch (const EBorlexError& error) {
        listFailure = error.Message();
    }
    ASSERT_FALSE(graphicFailure.isEmpty());
    ASSERT_FALSE(listFailure.isEmpty());
    ASSERT_NE(graphicFailure, listFailure) << graphicFailure.toStdString();
    const int32_t pages = window.GRFPages().Count();
    QStringList errors;
    Driver.OnFileDialog(broken);
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Steps.ChooseMenuCommand(TGRF_Commands::CmdFileOpen);
    Driver.ExpectAllWindowsSeen();
    // Both begin with the file that could not be opened; the reason is the graphic's.
    const QString shown = errors.join(u' ').simplified();
    EXPECT_TRUE(shown.contains(graphicFailure.simplified())) << shown.toStdString();
    // The two messages share their beginning, so only the last line of the list's message, its
    // reason, can show that the wrong error was reported. section with -1 takes the part after the
    // last line break, or the whole text if there is none.
    const QString listReason = listFailure.trimmed().section(u'\n', -1).trimmed();
    EXPECT_FALSE(shown.contains(listReason)) << shown.toStdString();
    EXPECT_EQ(window.GRFPages().Count(), pages);
}

TEST_F(GraphicsWindow_, AnsweringNoMarksThePageUnchangedAndItClosesWithoutASecondQuestion)
{
    TGRF_MAIN& window = Open();
    const QString file = WriteLayout(u"kept.WLO"_s);
    window.LoadFile(file, true, true, false);
    ChangeActive(window);
    const QByteArray before = FileHash(file);
    TMessageDialogRecorder dialogs(mrNo);
    // True means that the caller may go on, not that something was saved. Answering No clears the
    // change mark, and that is why the close command afterwards finds nothing to ask and the
    // number of requests stays at 1.
    EXPECT_TRUE(window.SaveGraphQuery(window.GetActGRFPage()));
    EXPECT_FALSE(window.ActSurface()->Model().IsGraphicChanged());
    window.ExecuteCommand(TGRF_Commands::CmdFileClose);
    EXPECT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(FileHash(file), before);
}

TEST_F(GraphicsWindow_, AnArchiveSaveWithAnUnregisteredDatabaseFailsAndOffersAFile)
{
    TGRF_MAIN& window = Open();
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_ID(3);
    item->SetADC_NAME(u"Stored layout"_s);
    item->SetADC_TYPE(u"WLO"_s);
    item->SetADCLink_DatabaseName(u"Gone"_s);
    window.LoadADCDocument(*item, nullptr);
    ASSERT_TRUE(window.GetActGRFPage()->IsADCPage());
    // The precondition of the test: the page is bound to a document that counts as stored in a
    // database, although that database is not registered. Without it the save would take another
    // path and the offered file would prove nothing.
    ASSERT_TRUE(window.GetActGRFPage()->ADCObject->StoredInDB());
    ChangeActive(window);
    TMessageDialogRecorder dialogs(mrNo);
    EXPECT_FALSE(window.SaveActPage());
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0].simplified(), LocalizedString(2888));
    EXPECT_TRUE(window.ActSurface()->Model().IsGraphicChanged()) << "nothing was saved";
    // Closing asks, and a failed save keeps the page.
    dialogs.Answers = {mrYes, mrNo};
    window.ExecuteCommand(TGRF_Commands::CmdFileClose);
    EXPECT_TRUE(window.GetActGRFPage()->IsADCPage());
}

TEST_F(GraphicsWindow_, TheOfferOfAnUnregisteredArchiveSaveKeepsTheWorkAsAFile)
{
    TGRF_MAIN& window = Open();
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_ID(4);
    item->SetADC_NAME(u"Kept work"_s);
    item->SetADC_TYPE(u"WLO"_s);
    item->SetADCLink_DatabaseName(u"Gone"_s);
    window.LoadADCDocument(*item, nullptr);
    ChangeActive(window);
    const QString copy = Files + u"kept.WLO"_s;
    Driver.OnFileDialog(copy);
    // Yes accepts the offer and the file dialog registered above supplies the name. The save still
    // returns false, since its result speaks of the archive: the copy gets a page of its own, and
    // the bound document stays on page 0.
    TMessageDialogRecorder dialogs(mrYes);
    EXPECT_FALSE(window.SaveActPage()) << "the archive still has nothing";
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(window.GRFPages().Count(), 2) << "the copy opens on a page of its own";
    EXPECT_EQ(window.ActSurface()->Model().GetGraphicFullFileName(), copy);
    EXPECT_TRUE(window.GRFPages().Page(0)->IsADCPage());
}

TEST_F(GraphicsWindow_, AWriteIntoAReadOnlyFolderKeepsTheOldFileAndThePageChanged)
{
    // Permissions do not hold back a superuser, so the write would succeed and the expectations
    // below would not fit.
    BORLEX_REQUIRE_ORDINARY_USER();
    TGRF_MAIN& window = Open();
    const QString folder = Files + u"locked/"_s;
    QDir().mkpath(folder);
    const QString file = folder + u"locked.WLO"_s;
    RectangleDocument(true)->SaveToFile(file);
    window.LoadFile(file, true, true, false);
    window.ActSurface()->Model().Graphic()->SetDescription(u"changed"_s);
    ChangeActive(window);
    const QByteArray before = FileHash(file);
    // Without the write permission no file can be created, renamed or removed in the folder, while
    // the permissions of the existing file stay as they were. The expected failure therefore
    // depends on the save needing a new entry in the folder and not overwriting the old file in
    // place.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    window.ExecuteCommand(TGRF_Commands::CmdFileSave);
    Driver.Settle();
    // Restored right after the save and before the first expectation, so the folder can be cleaned
    // up whatever the checks find.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(errors.isEmpty()) << "the failure is reported";
    EXPECT_EQ(FileHash(file), before);
    EXPECT_TRUE(window.ActSurface()->Model().IsGraphicChanged());
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"locked.WLO"_s});
}

TEST_F(GraphicsWindow_, AnArchiveLayoutIsStoredBackAndOfferedAsALayout)
{
    // Installed before the document is loaded, as the load, the offer and the save below ask the
    // archive service. Its destructor brings back the former service when the test ends.
    TFakeArchive archive;
    TGRF_MAIN& window = Open();
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_ID(12);
    item->SetADC_NAME(u"Archived"_s);
    item->SetADC_TYPE(u"WLO"_s);
    item->SetADCLink_DatabaseName(u"Site A"_s);
    // Days are counted in the whole part and the time of day in the fraction: the .5 is half a
    // day, which the offer has to give back as 12:00.
    item->SetADC_DATETIME(45356.5);
    item->ADC_DATA = std::make_unique<TBorlexStream>();
    RectangleDocument(true)->SaveBorlexClassToStream(*item->ADC_DATA);
    ASSERT_NE(window.LoadADCDocument(*item, nullptr), nullptr);
    EXPECT_EQ(window.ADCGetGRFDocType(), grfad_dblayout);
    TADCAddGraphic offer;
    EXPECT_TRUE(window.ADCCanAddGrafik(u"Site A"_s, offer));
    EXPECT_EQ(offer.AddType, grfad_dblayout);
    ASSERT_NE(offer.GraphicData, nullptr);
    EXPECT_TRUE(offer.GraphicData->IsLayout());
    EXPECT_EQ(offer.GraphicData->GraphicObjects()->Count(), 1);
    EXPECT_EQ(offer.ADCStoreDate, QDateTime(QDate(2024, 3, 5), QTime(12, 0))) << "the archive document's date";
    EXPECT_TRUE(offer.MustSaveIfLink) << "the document is stored in the database";
    EXPECT_FALSE(offer.WasNewGraphic);
    EXPECT_FALSE(window.ADCCanAddGrafik(u"Other"_s, offer)) << "the type information does not allow it";
    // A refused offer clears the graphic of the earlier one, while AddType still tells what kind
    // of document the page shows. The window sets the type before it asks whether the database
    // takes it, or at least keeps it on refusal.
    EXPECT_EQ(offer.GraphicData, nullptr) << "the record is reset";
    EXPECT_EQ(offer.AddType, grfad_dblayout);
    ChangeActive(window);
    // The page is saved twice with the same change: refused first, which must leave the change
    // mark on, then accepted, which must clear it. If the mark were lost at the refusal, the
    // user's work could be closed without a question.
    archive.Refuse = true;
    EXPECT_FALSE(window.SaveActPage());
    EXPECT_TRUE(window.ActSurface()->Model().IsGraphicChanged());
    archive.Refuse = false;
    EXPECT_TRUE(window.SaveActPage());
    ASSERT_EQ(archive.Stored.count(12), 1u);
    EXPECT_FALSE(window.ActSurface()->Model().IsGraphicChanged());
    // What was stored reads back as the layout.
    TBorlexStream stored(archive.Stored[12]);
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadBorlexClassFromStream(stored);
    EXPECT_TRUE(reread->IsLayout());
    EXPECT_EQ(reread->GraphicObjects()->Count(), 1);
}

// ---- Printing ----------------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, PrintingToAFileWritesAPdfTheToolsAccept)
{
    const QString output = Files + u"output/"_s;
    QDir().mkpath(output);
    const TW_FakePortalEnvironment portal(Files + u"site"_s, Files + u"temp"_s, output);
    TGRF_MAIN& window = Open();
    window.LoadFile(WriteLayout(u"print.WLO"_s), true, true, false);
    const QString pdf = output + u"print.pdf"_s;
    // Starts with a text of its own, so the check for an empty message proves that a successful
    // print clears it and did not merely leave it alone.
    QString message = u"unchanged"_s;
    // The options are passed as text in the form of an INI section, one key to a line. On failure
    // the reason comes back in the message and no dialog is expected.
    EXPECT_TRUE(window.Print_COMPrint(u"[PrintOptions]\nPrintFileName="_s + pdf + u"\n"_s, &message)) << message.toStdString();
    EXPECT_TRUE(message.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const TOutsideToolRun check = QpdfCheck(pdf);
    EXPECT_EQ(check.ExitCode, 0) << check.Output.toStdString();
    const TOutsideToolRun info = PdfInfo(pdf);
    EXPECT_EQ(info.ExitCode, 0) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(u"Pages:"_s));
    // A name relative to the output folder lands inside it.
    EXPECT_TRUE(window.Print_COMPrint(u"[PrintOptions]\nPrintFileName=relative.PDF\n"_s, &message)) << message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(output + u"relative.PDF"_s));
}

TEST_F(GraphicsWindow_, TheAutomationPrintRefusesAPrintFileOutsideItsFoldersOrOfAnotherKind)
{
    const QString output = Files + u"output/"_s;
    const QString elsewhere = Files + u"elsewhere/"_s;
    QDir().mkpath(output + u"inner"_s);
    QDir().mkpath(elsewhere);
    // A link inside the allowed folder that leads out of it. Its path looks permitted as text, so
    // the case that uses it can be refused only when links are resolved.
    QFile::link(elsewhere, output + u"link"_s);
    const TW_FakePortalEnvironment portal(Files + u"site"_s, Files + u"temp"_s, output);
    TGRF_MAIN& window = Open();
    window.LoadFile(WriteLayout(u"print.WLO"_s), true, true, false);
    struct TCase
    {
        QString Name;
        uint16_t Text;
        QString NotWritten;
    };
    // The first two names contain ".." and get one text, even though the first begins with the
    // output folder: output/inner/../../elsewhere ends beside it. The next two have no ".." but
    // lie outside, directly or through the link, and get another. The last two lie inside but do
    // not end in ".pdf", one with a different ending and one with none.
    const TCase cases[] = {
        {output + u"inner/../../elsewhere/x.pdf"_s, 10949, elsewhere + u"x.pdf"_s},
        {u"..\\elsewhere\\y.pdf"_s, 10949, elsewhere + u"y.pdf"_s},
        {elsewhere + u"z.pdf"_s, 10760, elsewhere + u"z.pdf"_s},
        {output + u"link/w.pdf"_s, 10760, elsewhere + u"w.pdf"_s},
        {output + u"print.svg"_s, 10950, output + u"print.svg"_s},
        {output + u"print"_s, 10950, output + u"print"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        QString message;
        EXPECT_FALSE(window.Print_COMPrint(u"[PrintOptions]\nPrintFileName="_s + c.Name + u"\n"_s, &message));
        // The stored text has a placeholder that the program fills with a name, so only the part
        // after the first "%s" is compared. That part is the same for each file name.
        const QString expected = LocalizedString(c.Text).section(u"%s"_s, 1).trimmed();
        EXPECT_TRUE(message.contains(expected)) << message.toStdString() << " / " << expected.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.NotWritten)) << "nothing is written";
    }
    // Without the portal's folders no print file is taken at all.
    const TW_FakePortalEnvironment none{QString(), QString(), QString()};
    QString message;
    EXPECT_FALSE(window.Print_COMPrint(u"[PrintOptions]\nPrintFileName="_s + output + u"a.pdf\n"_s, &message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(output + u"a.pdf"_s));
}

namespace {

// The printer of a report printed to a file: the printer dialog answers "print to file" with the
// file.
class TReportFilePrintUI : public IBorlexPrintUI
{
public:
    TReportFilePrintUI() : FPrevious(Install(this)) {}
    ~TReportFilePrintUI() override { Install(FPrevious); }
    // The target belongs to this object, so the pointer is valid as long as the fake lives and the
    // caller must not delete it.
    IBorlexPrintTarget* Printer() override { return &Target; }
    bool PrinterDialog(IBorlexPrintTarget& /*printer*/, int32_t /*lastPage*/, bool& printToFile) override
    {
        // Counted so that a test can require exactly one dialog for a whole report and not one for
        // each layout.
        ++Dialogs;
        printToFile = true;
        return true;
    }
    bool PrintFileName(const QString& /*proposed*/, QString& fileName) override
    {
        // File has to be set before printing starts. The proposed name is ignored, so the output
        // lands where the test looks for it.
        fileName = File;
        return true;
    }

    TW_FakePrintTarget Target;
    QString File;
    int Dialogs = 0;

private:
    IBorlexPrintUI* FPrevious;
};

// A layout list of two layouts with a multi-object frame each that may be bound to a project, and
// the report "Both" of the two.
void WriteReportList(const QString& fileName)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const QString& name : {u"First"_s, u"Second"_s}) {
        auto layout = RectangleDocument(true);
        layout->SetDescription(name);
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        frame->SetElementPosition(200, 200, 1600, 1000);
        // Lets the frame be bound to a project. It is not bound to one yet, which the print test
        // checks before it presses the button.
        frame->DATA_AllowAllLinkTypes();
        frame->SetExtention();
        // Called again because the frame was added after RectangleDocument had already done it for
        // the rectangle alone.
        layout->SetGRLPagesC();
        list->AddLayout(*layout);
    }
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Both"_s);
    // The ids are those of the two layouts in the order they were added, 1 for "First" and 2 for
    // "Second". The layouts are added before the report that refers to them.
    report->LayoutIDs()->AddIDs({1, 2});
    list->SaveToFileExt(fileName);
}

// Returns the first multi-object frame of the layout shown, passing over the rectangle, or null if
// there is none. The graphic may change with the layout, so callers ask again after each step and
// do not keep the pointer.
TWClass_MObjectFrame* ShownFrame(TGRF_MAIN& window)
{
    TWClass_GraphicObjects* objects = window.ActSurface()->Model().Graphic()->GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* frame = dynamic_cast<TWClass_MObjectFrame*>(objects->ElementAt(i)))
            return frame;
    return nullptr;
}

} // namespace

TEST_F(GraphicsWindow_, ThePrintReportButtonPrintsTheActiveReportForTheSelectedProject)
{
    CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    QStringList path{u"Databases"_s, u"Site A"_s};
    for (const QString& caption : Driver.ChildCaptions(path))
        if (caption.contains(u"Pit 7"_s))
            path.append(caption);
    ASSERT_EQ(path.size(), 3) << path.join(u" / "_s).toStdString();
    // The node is selected before the window is opened, as the window receives the selected node
    // on opening. The frames are bound to this project later.
    Driver.SelectNode(path);
    TGRF_MAIN& window = Open();
    ASSERT_NE(window.BoundNodeObject(), nullptr) << "the project node is handed on";
    const QString list = Files + u"report.WLL"_s;
    WriteReportList(list);
    window.LoadFile(list, true, false, false);
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    auto* button = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, u"TB_PrintReport"_s));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), LocalizedString(2718));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_FALSE(button->isEnabled()) << "no active report";
    // Reports are counted from zero here, so this picks "Both". Setting it in the model does not
    // update the tool buttons by itself in this test, therefore SetControlStatus is called before
    // the button's state is checked.
    window.ActSurface()->Model().SetActReport(0);
    window.SetControlStatus();
    ASSERT_TRUE(button->isEnabled());
    ASSERT_NE(ShownFrame(window), nullptr);
    EXPECT_FALSE(ShownFrame(window)->DATA_ProjectConnected());
    const QString shownBefore = window.ActSurface()->Model().Graphic()->Description();

    // Takes the place of the printer from here to the end of the test, so the click below does not
    // reach a real one. The file name must be set before the click, because it is read while the
    // report prints.
    TReportFilePrintUI printer;
    printer.File = Files + u"report.pdf"_s;
    QTest::mouseClick(button, Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(printer.Dialogs, 1);
    ASSERT_TRUE(QFileInfo::exists(printer.File));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(printer.File)));
    const TOutsideToolRun info = PdfInfo(printer.File);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    // Two layouts of one page each give two pages. The word boundary after the 2 keeps a count
    // such as 20 from matching.
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+2\\b"_s))) << info.Output.toStdString();
    // The layout shown before comes back, its frame on the project of the selected node.
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), shownBefore);
    ASSERT_NE(ShownFrame(window), nullptr);
    EXPECT_TRUE(ShownFrame(window)->DATA_ProjectConnected());
    EXPECT_TRUE(window.ButtonAction(1051)->isChecked()) << "the pointer tool";
    // The next layout of the report comes with the node's objects as well.
    auto* next = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, u"TB_NextReportLayout"_s));
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    Driver.Settle();
    EXPECT_NE(window.ActSurface()->Model().Graphic()->Description(), shownBefore);
    ASSERT_NE(ShownFrame(window), nullptr);
    EXPECT_TRUE(ShownFrame(window)->DATA_ProjectConnected());
}

// Without a printer "Print report" asks for the PDF file as File > Print does (no "No printer is
// available" message) and prints every layout of the report chosen in the layout list's manager.
TEST_F(GraphicsWindow_, WithoutAPrinterThePrintReportButtonAsksForThePdfFile)
{
    TGRF_MAIN& window = Open();
    const QString list = Files + u"report.WLL"_s;
    WriteReportList(list);
    Steps.OpenFile(list);
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    // Edit > Select layout: a click on the report's first layout, OK.
    Driver.OnWindow<TDlg_Grf_SelectLayoutFromLayoutList>([this](TDlg_Grf_SelectLayoutFromLayoutList& dialog) {
        QTreeWidget* tree = dialog.LLTV();
        QTreeWidgetItem* layout = nullptr;
        // Walks the whole tree, since the place of the report in it is not assumed, and stops at
        // the first entry named "Both" that has children. Its first child is the layout to click.
        for (QTreeWidgetItemIterator it(tree); *it && !layout; ++it)
            if ((*it)->text(0) == u"Both"_s && (*it)->childCount() > 0)
                layout = (*it)->child(0);
        ASSERT_NE(layout, nullptr) << "the manager lists the report";
        // An item below a collapsed parent has no rectangle on the screen, so all its parents are
        // opened first. Then it is scrolled into view, and only after that does its centre give a
        // point that can be clicked.
        for (QTreeWidgetItem* parent = layout->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
        tree->scrollToItem(layout);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(layout).center());
        Driver.Click(dialog.ButtonOK());
    });
    Steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLLSelect);
    Driver.ExpectAllWindowsSeen();
    auto* button = qobject_cast<QToolButton*>(TBorlexWindowDriver::Child(window, u"TB_PrintReport"_s));
    ASSERT_NE(button, nullptr);
    window.SetControlStatus();
    ASSERT_TRUE(button->isEnabled()) << "the report is active";

    const QString pdf = Files + u"both.pdf"_s;
    // No printer fake is installed here. The answer is meant for the file dialog that comes up in
    // place of the printer dialog, and ExpectAllWindowsSeen fails if that dialog does not come.
    Driver.OnFileDialog(pdf);
    Driver.Click(button);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun info = PdfInfo(pdf);
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+2\\b"_s))) << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Title:\\s+Borlex-System\\n"_s)))
        << info.Output.toStdString();
}

// ---- Layout collections -------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, ANewLayoutCollectionIsWrittenAndOpensInThePropertyDialog)
{
    TGRF_MAIN& window = Open();
    const QString file = Files + u"set.WLC"_s;
    Driver.OnFileDialog(file);
    bool edited = false;
    // The flag is set inside the handler, so it proves that the property dialog opened and was
    // closed with OK. The file dialog comes first and gives the collection its name.
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        edited = true;
        Driver.Click(dialog.ButtonOK);
    });
    window.MenuAction(TGRF_Commands::CmdEditWLCNew)->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(edited);
    ASSERT_TRUE(QFileInfo::exists(file));
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    // Loading with the collection's own class shows that the file is complete and of the right
    // kind; its existence alone would not.
    EXPECT_NO_THROW(list->LoadFromFileExt(file));
}

// ---- Bad input ---------------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, BrokenFilesFromTheFileMenuShowTheErrorAndChangeNothing)
{
    TGRF_MAIN& window = Open();
    window.LoadFile(WriteLayout(u"good.WLO"_s), true, true, false);
    QByteArray noise(4096, '\0');
    // The fixed seed gives the same noise in each run, so a failure can be repeated.
    QRandomGenerator generator(95);
    for (char& byte : noise)
        byte = static_cast<char>(generator.bounded(256));
    const QString random = Files + u"noise.WGF"_s;
    {
        QFile file(random);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(noise);
    }
    const QString truncated = Files + u"truncated.WLO"_s;
    {
        TBorlexStream stream;
        RectangleDocument(true)->SaveBorlexClassToStream(stream);
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stream.Data().left(stream.Data().size() / 2));
    }
    const QString newer = Files + u"newer.WLL"_s;
    {
        WriteList(newer);
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        int16_t oldId = 0;
        // The length of the identifier is asked from the class and not written as a number, so the
        // offset below stays right if the identifier changes.
        const qsizetype idLength = list->GetStmIdf(oldId).STM_ID.size();
        QFile file(newer);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Overwrites one byte behind the first four bytes and the identifier; with an identifier
        // of 10 bytes that would be index 14. The rest of the list stays valid, so the error can
        // come only from this byte.
        bytes[4 + idLength] = char(0x7f);
        // Reading has moved the position to the end, and without going back the bytes would be
        // appended. The length is unchanged, so the write covers the old content completely.
        file.seek(0);
        file.write(bytes);
    }
    const QStringList recentBefore = TGRF_MAIN::RecentFiles();
    for (const QString& broken : {random, truncated, newer}) {
        SCOPED_TRACE(broken.toStdString());
        QStringList errors;
        Driver.OnFileDialog(broken);
        Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
        Steps.ChooseMenuCommand(TGRF_Commands::CmdFileOpen);
        Driver.ExpectAllWindowsSeen();
        ASSERT_FALSE(errors.isEmpty());
        if (broken == newer)
            EXPECT_TRUE(errors.join(u' ').contains(LocalizedString(1627).left(30))) << errors.join(u'\n').toStdString();
        else
            EXPECT_TRUE(errors.join(u'\n').contains(QFileInfo(broken).fileName())) << errors.join(u'\n').toStdString();
        // A failed load must leave no trace: no extra page or tab, the good file still on the
        // first one, and no entry in the recent list.
        EXPECT_EQ(window.GRFPages().Count(), 1);
        EXPECT_EQ(window.PageCt()->count(), 1);
        EXPECT_EQ(window.PageCt()->tabText(0), u"good.WLO"_s);
        EXPECT_EQ(TGRF_MAIN::RecentFiles(), recentBefore);
    }
}

// ---- Messages ----------------------------------------------------------------------------------------

TEST_F(GraphicsWindow_, NoticesArriveQueuedAndAPropertyChangeDuringOneIsDropped)
{
    TGRF_MAIN& window = Open();
    window.LoadFile(WriteLayout(u"notice.WLO"_s), true, true, false);
    Driver.Settle();
    // The count is taken after Settle, so notices still queued from the load are already in it.
    // The checks below can then expect exact differences of 1 and 2.
    const int32_t before = window.HandledNotices();
    // The layer notice (a repaint would be followed by the panel's data refresh).
    window.ActSurface()->Model().Graphic()->Notify(5, 0);
    EXPECT_EQ(window.HandledNotices(), before) << "queued, not yet handled";
    Driver.Settle();
    EXPECT_EQ(window.HandledNotices(), before + 1);
    window.ActSurface()->Model().Graphic()->Notify(1, 0);
    EXPECT_EQ(window.HandledNotices(), before + 2) << "code 1 is handled at once";
    // Acts as if a property change were already running. The call must return without clearing the
    // flag, because the flag belongs to the change in progress. Once it is down, the second call
    // runs through and leaves it down again.
    window.PropChangeInWork = true;
    window.HandlePropertyChange(100, 295);
    EXPECT_TRUE(window.PropChangeInWork) << "dropped, the running one keeps its flag";
    window.PropChangeInWork = false;
    window.HandlePropertyChange(101, 0);
    EXPECT_FALSE(window.PropChangeInWork);
}

TEST_F(GraphicsWindow_, ThePropertyConnectionIsRestartedAlsoWhenAnErrorEndsTheOperation)
{
    TGRF_MAIN& window = Open();
    int closed = 0;
    int checked = 0;
    // Counted on the way to the property panel's own handling.
    const std::function<void()> panelClose = window.OnPropConnectionClose;
    const std::function<void()> panelCheck = window.OnPropConnectionCheck;
    window.OnPropConnectionClose = [&closed, panelClose] {
        ++closed;
        if (panelClose)
            panelClose();
    };
    window.OnPropConnectionCheck = [&checked, panelCheck] {
        ++checked;
        if (panelCheck)
            panelCheck();
    };
    window.ExecuteCommand(TGRF_Commands::CmdFileNew);
    // Called directly, the load passes its error on to the caller and shows no dialog. The
    // connection has to be running again even though the operation ended by an exception,
    // otherwise the property panel would stay cut off.
    EXPECT_THROW(window.LoadFile(Files + u"missing.WLO"_s, false, true, false), std::exception);
    EXPECT_FALSE(window.PropConnectionStopped);
    EXPECT_GE(closed, 1);
    EXPECT_GE(checked, 1);
    // One page from the opening and one from the new-file command; the third, made for the missing
    // file, has been removed.
    EXPECT_EQ(window.GRFPages().Count(), 2) << "the page opened for the file is gone again";
    // The counting handlers refer to local variables of this test, while the window lives on into
    // the teardown. They are replaced by the original ones before those variables go.
    window.OnPropConnectionClose = panelClose;
    window.OnPropConnectionCheck = panelCheck;
}
