// The document manager from the click in the running program: opened on a project node, its tree
// of folders and documents, the folder list sorted by a click on its header, the information of a
// document, "Show document" handing the stored bytes to the desktop, enclosed objects on the
// database node, the hint pages without description types, and the entry selected in the object
// tree after closing.

#include "ArchiveTestDescriptions.h"
#include "ArchiveTestProjectDocuments.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TMaskLoading.h"
#include "TOpenSQLiteFile.h"
#include "TW_FakeMediaBackend.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "archive/ui/TADCMan.h"
#include "archive/ui/TADCPreview.h"
#include "archive/ui/TDLG_ADC_EditAliasNames.h"
#include "archive/ui/TDlgAddADC.h"
#include "archive/ui/TDlgAddADCReg.h"
#include "archive/ui/TDlgBrowseADC.h"
#include "archive/ui/TMETH_RTFEditor.h"
#include "archive/ui/TMethADCPrintGraphics.h"
#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TADCInfoRecords.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentStructure.h"
#include "documents/TW_DocumentStructureNode.h"
#include "documents/TW_DocumentsOfObject.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/ui/TGraphMPlay.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/TGRF_Pages.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TFRMDLG_NewCollectionItem.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/sql/TWDOBASDatabase.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace DocumentManagerWindowTest {

// The name under which the program lists the database, the same in all tests here. The name on the
// server is a different one, which each test hands to OpenSite.
const QString DatabaseName = u"Site A"_s;
const QString ProjectID = u"PIT007"_s;

// The files the desktop was asked to open, while the recorder lives.
class TDesktopRecorder
{
public:
    // Puts itself in the place of the desktop for as long as the object lives: each address is
    // noted and answered with true, so no outside program starts. The lambda holds this, so the
    // hook must not outlive the object.
    TDesktopRecorder()
    {
        FPrevious = SetShellOpenURLHook([this](const QUrl& url) {
            Opened.append(url);
            return true;
        });
    }
    // Gives back the hook found at construction. Recorders therefore have to end in the reverse
    // order of their creation, as local objects do.
    ~TDesktopRecorder() { SetShellOpenURLHook(FPrevious); }
    // A copy would put the former hook back a second time, while the installed lambda went on
    // writing into the first object.
    TDesktopRecorder(const TDesktopRecorder&) = delete;
    TDesktopRecorder& operator=(const TDesktopRecorder&) = delete;
    // In the order of opening, so front() is the first file handed over and back() the latest.
    QList<QUrl> Opened;

private:
    TShellOpenURLHook FPrevious;
};

// Finds the first child whose caption is exactly the text. A null parent is accepted, so nested
// calls such as Child(Child(root, "Photos"), "Log") end in a recorded failure and not in a crash.
// The result may be nullptr; ClickEntry checks for that itself.
QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    ADD_FAILURE() << "no entry " << text.toStdString();
    return nullptr;
}

// Captions in the order shown; a null parent gives an empty list, which then fails the caller's
// comparison.
QStringList Captions(const QTreeWidgetItem* parent)
{
    QStringList captions;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        captions.append(parent->child(i)->text(0));
    return captions;
}

// The names in the order shown, which is what the sorting checks compare.
QStringList ListNames(const QTreeWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        names.append(list.topLevelItem(i)->text(0));
    return names;
}

// A click on the entry as a user clicks it.
void ClickEntry(QTreeWidget& tree, QTreeWidgetItem* item)
{
    // A fatal assertion leaves only this helper. The calling test goes on, with the failure
    // recorded and nothing clicked.
    ASSERT_NE(item, nullptr);
    // The click goes to viewport coordinates, so the entry has to be in view first. QTreeWidget
    // also expands collapsed parents when it scrolls to an item; without that, visualItemRect
    // would give no place to click.
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
}

void ClickHeader(QTreeWidget& list, int column)
{
    QHeaderView* header = list.header();
    // The middle of the section, because a press near its edge would take hold of the resize
    // handle instead of sorting. The viewport position already takes horizontal scrolling into
    // account.
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

// Runs every test against each database backend. The usual path is OpenSite, description type,
// documents, refreshed project node. The handlers for windows and message boxes are registered
// with the driver before the click that opens them, and they run while that window is open.
// ExpectAllWindowsSeen afterwards makes sure that none of them was left waiting.
class DocumentManagerWindow : public ::testing::TestWithParam<TTestBackend>
{
protected:
    // The site database with project "Pit 7"; false (and the test ends) when the server is not there.
    bool OpenSite(const QString& serverDatabase, bool withMasks = false)
    {
        // Made before the program starts, and only for tests that work with the input masks of
        // descriptions or the graphics window.
        if (withMasks)
            Masks = std::make_unique<TMaskLoading>();
        Driver.Start();
        QString whyNot;
        // A server that cannot be reached is no failure of the test. The reason is kept in WhyNot,
        // and the caller hands it to the macro that ends the test.
        if (!OpenDatabaseWithProject(Driver, GetParam(), DatabaseName, serverDatabase, u"Pit 7"_s, ProjectID, whyNot)) {
            WhyNot = whyNot;
            return false;
        }
        Database = BorlexApplication()->Databases()->FindDataBaseItem(DatabaseName);
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and
        // do not compile in a function that returns bool.
        EXPECT_NE(Database, nullptr);
        return Database != nullptr;
    }

    // The database registers the description type of depth documents.
    void RegisterDescriptionType()
    {
        TWClass_ObjectTypeDefinitions& definitions = *Database->WDODatabase()->DatabaseOTD();
        AddDepthDescriptionType(definitions);
        TWClass_ObjectType* type = definitions.FindObjectType(u"DOC_DEPT"_s);
        ASSERT_NE(type, nullptr);
        // Without this option the type does not count as a document description, and the manager
        // would show its hint page in place of the documents. The last check of this method
        // confirms that the database now has one.
        type->SetItemOption(TWClass_ObjectType::PropOptions, TWClass_ObjectType::otopt_DocumentDescription, true);
        ASSERT_TRUE(definitions.HasADCTypes());
    }

    // Step 1 of the add dialog ends with the typed name; step 2 picks the first description type,
    // and OK stores the document.
    void NameAndDescribe(TDlgAddADC& dialog, const QString& name)
    {
        // The same button does two things: the first click on OK leads to step 2, the second
        // stores the document. The check of PanelStep2 in between makes sure that the name was
        // accepted before a type is picked.
        Driver.Type(dialog.EdName(), name);
        Driver.Click(dialog.ButtonOK());
        ASSERT_TRUE(dialog.PanelStep2()->isVisible());
        QTreeWidget& types = *dialog.DescView();
        ASSERT_GT(types.topLevelItemCount(), 0);
        ClickEntry(types, types.topLevelItem(0));
        Driver.Click(dialog.ButtonOK());
    }

    int32_t AddDocument(const QString& name, const QString& type, const QByteArray& content)
    {
        // Writes straight into the archive and returns the new document's id. The object tree does
        // not learn of it by itself, so tests call this before SelectRefreshedProject().
        return AddProjectDocument(*Database, ProjectID, name, type, content);
    }

    // "Plan" at the root, "core box" and "Log" in "Photos", stored with their folder tree.
    void AddProjectDocuments() { Plan = AddProjectPhotosTree(*Database, ProjectID, PlanBytes).Plan; }

    // The project node selected after its refresh, which learns of the documents stored behind
    // the tree's back.
    QStringList SelectRefreshedProject()
    {
        // The popup entry acts on the selected node, hence the first selection. The second one
        // makes sure that the project is selected again after its children were read anew, so that
        // the next command starts from it.
        const QStringList project = ProjectNode();
        Driver.SelectNode(project);
        Driver.TriggerPopupEntry(LocalizedString(2378));
        Driver.SelectNode(project);
        return project;
    }

    // The project's documents as the database holds them now.
    std::unique_ptr<TWClass_DocumentsOfObject> ReadProjectDocuments()
    {
        // A new set for each call, independent of the sets the manager holds. It shows what is
        // stored and not what a window has in memory. Project id, INVID and link type together
        // name the owner and have to be set before the read.
        auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
        set->PRJID = ProjectID;
        set->INVID = u"PROJECT"_s;
        set->LinkType = AdcTet_Project;
        Database->DOCUMENTS_ReadDocumentsOfObject(*set);
        return set;
    }

    // The path of the project's documents node: the child that holds the folder "Photos".
    QStringList DocumentsNode(const QStringList& project)
    {
        // If no child holds "Photos", the path comes back unchanged. Callers therefore check that
        // it is one longer than the project's path before they build on it.
        QStringList documents = project;
        for (const QString& caption : Driver.ChildCaptions(project))
            if (Driver.ChildCaptions(project + QStringList{caption}).contains(u"Photos"_s))
                documents.append(caption);
        return documents;
    }

    QStringList ProjectNode()
    {
        QStringList path{u"Databases"_s, DatabaseName};
        // The caption is searched and not compared whole, because it may hold more than the
        // project's name. Without a match the failure is recorded and the database's path is
        // returned.
        for (const QString& caption : Driver.ChildCaptions(path))
            if (caption.contains(u"Pit 7"_s))
                return path << caption;
        ADD_FAILURE() << "no project node";
        return path;
    }

    // "New document" on the owner's documents, "Create document", the kind with the caption
    // chosen, named and described; the kinds offered.
    QStringList CreateDocument(const QString& kind, const QString& type, const QString& proposedName,
                               const QString& name)
    {
        // Filled from inside the innermost handler. Three windows are nested here: the command
        // opens the manager, BTNewDoc the add dialog and SD_File the choice of kinds. Each handler
        // is registered just before the click that opens its window.
        QStringList offered;
        Driver.OnWindow<TADCMan>([&](TADCMan& window) {
            QTreeWidget& tree = *window.DocTreeView();
            // The selected entry decides where the new document goes, so the owner's root folder
            // is clicked first.
            ClickEntry(tree, Child(tree.topLevelItem(0), u"Documents"_s));
            Driver.OnWindow<TDlgAddADC>([&](TDlgAddADC& dialog) {
                Driver.Click(dialog.RBNew());
                EXPECT_FALSE(dialog.ButtonOK()->isEnabled()) << "nothing made yet";
                Driver.OnWindow<TFRMDLG_NewCollectionItem>([&](TFRMDLG_NewCollectionItem& choice) {
                    EXPECT_TRUE(ButtonsThatSayNothing(choice).isEmpty());
                    QTreeWidget& kinds = *choice.LVClasses();
                    // Stays null when the wanted kind is not offered; ClickEntry then reports the
                    // failure. The loop does not stop at the match, because the caller wants all
                    // captions.
                    QTreeWidgetItem* chosen = nullptr;
                    for (int i = 0; i < kinds.topLevelItemCount(); ++i) {
                        offered.append(kinds.topLevelItem(i)->text(0));
                        if (kinds.topLevelItem(i)->text(0) == kind)
                            chosen = kinds.topLevelItem(i);
                    }
                    ClickEntry(kinds, chosen);
                    Driver.Click(choice.BtOK());
                });
                Driver.Click(dialog.SD_File());
                // The choice has to be closed by now: the lines below read what it left in the add
                // dialog, the type made and the name proposed.
                Driver.ExpectAllWindowsSeen();
                EXPECT_EQ(dialog.LBSelected()->text(), type);
                EXPECT_EQ(dialog.EdName()->text(), proposedName);
                NameAndDescribe(dialog, name);
            });
            Driver.Click(window.BTNewDoc());
            Driver.ExpectAllWindowsSeen();
            // The manager selects a document it has just added, which also shows that the dialog
            // stored it.
            ASSERT_NE(tree.currentItem(), nullptr);
            EXPECT_EQ(tree.currentItem()->text(0), name);
            Driver.Click(window.ButtonEnd());
        });
        Driver.ClickCommand(LocalizedString(2843));
        Driver.ExpectAllWindowsSeen();
        return offered;
    }

    // Before the driver: the program ends before the loaders are put back.
    std::unique_ptr<TMaskLoading> Masks;
    // Members are destroyed from the bottom up, so Driver ends before Masks. Swapping the two
    // would take the loaders away from a program that is still running.
    TBorlexWindowDriver Driver;
    // Found by name in OpenSite and not owned here. Tests that end the program with Driver.Stop()
    // build their table prefix and id texts before that call.
    TWClass_Database* Database = nullptr;
    QString WhyNot;
    int32_t Plan = 0;
    // 9 + 16 + 1500 = 1525 bytes, which the manager shows as 1525 div 1024 + 1 = 2 KB. The start
    // makes it a PDF, a type the program hands to the desktop and does not show itself.
    const QByteArray PlanBytes = QByteArray("%PDF-1.4\n% plan of pit 7\n") + QByteArray(1500, 'p');
};

} // namespace DocumentManagerWindowTest

using namespace DocumentManagerWindowTest;

TEST_P(DocumentManagerWindow, AProjectsFoldersAndDocumentsShowAndADocumentGoesToTheDesktop)
{
    if (!OpenSite(u"borlex_test_archive_manager"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = SelectRefreshedProject();
    ASSERT_TRUE(Driver.Offers(LocalizedString(2843)));
    // The start entry is set by a free function and not by the window, so it is emptied here to
    // make the test independent of an earlier value. Empty means that the first folder is
    // selected, which is checked below.
    SetADCManagerStartFinderID(QString());
    TDesktopRecorder desktop;
    // All checks of the window stand in a handler that runs only if the window opens. This flag
    // makes a run without the window fail.
    bool seen = false;
    // Only registered here. The handler runs during ClickCommand further down, while the locals it
    // captures by reference are still alive.
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        seen = true;
        EXPECT_EQ(window.windowTitle(), LocalizedString(2843) + u" : "_s + project.last());
        EXPECT_TRUE(window.WorkPanel()->isVisible());
        EXPECT_FALSE(window.HintPanel()->isVisible());
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty()) << ButtonsThatSayNothing(window).join(u", "_s).toStdString();
        QTreeWidget& tree = *window.DocTreeView();
        ASSERT_EQ(tree.topLevelItemCount(), 1);
        QTreeWidgetItem* owner = tree.topLevelItem(0);
        EXPECT_EQ(owner->text(0), project.last());
        QTreeWidgetItem* documents = Child(owner, u"Documents"_s);
        ASSERT_NE(documents, nullptr);
        EXPECT_EQ(Captions(documents), (QStringList{u"Photos"_s, u"Plan"_s}));
        EXPECT_TRUE(documents->isExpanded());
        // Nothing named: the first folder is selected and expanded.
        EXPECT_EQ(tree.currentItem(), documents);

        // A folder shows its list; a click on a column's header sorts, a second click reverses.
        QTreeWidgetItem* photos = Child(documents, u"Photos"_s);
        ClickEntry(tree, photos);
        EXPECT_EQ(tree.currentItem(), photos);
        QTreeWidget& list = *window.LV();
        ASSERT_TRUE(list.isVisible());
        EXPECT_FALSE(window.InfoPanel()->isVisible());
        EXPECT_EQ(list.headerItem()->text(0), LocalizedString(2051));
        EXPECT_EQ(list.headerItem()->text(2), LocalizedString(2892) + u" (KB)"_s);
        EXPECT_EQ(ListNames(list), (QStringList{u"core box"_s, u"Log"_s}));
        EXPECT_EQ(list.topLevelItem(0)->text(2), u"3"_s) << "3000 bytes: 3000 div 1024 + 1 KB";
        // The first click sorts by size ascending: "Log" with 1 KB comes before "core box" with 3
        // KB. The numbers decide, not the names, whose order was the other way round.
        ClickHeader(list, 2);
        EXPECT_EQ(ListNames(list), (QStringList{u"Log"_s, u"core box"_s}));
        ClickHeader(list, 2);
        EXPECT_EQ(ListNames(list), (QStringList{u"core box"_s, u"Log"_s}));
        EXPECT_TRUE(window.BTDel()->isEnabled()) << "a folder below the root can be deleted";

        // A document shows its information; "Show document" hands its bytes to the desktop.
        ClickEntry(tree, Child(documents, u"Plan"_s));
        ASSERT_TRUE(window.InfoPanel()->isVisible());
        EXPECT_FALSE(list.isVisible());
        // The byte count comes from PlanBytes, but the 2 KB is written out. It holds for contents
        // from 1024 to 2047 bytes, so a longer PlanBytes needs another text here.
        EXPECT_EQ(window.LBSize()->text(),
                  LocalizedString(2892) + u":  "_s + QString::number(PlanBytes.size()) + u" Byte  (2 KB)"_s);
        EXPECT_EQ(window.LBStore()->text(), LocalizedString(2894) + u":  "_s + LocalizedString(2324));
        EXPECT_FALSE(window.LBReadOnly1()->isVisible());
        EXPECT_TRUE(window.BTSaveAs()->isEnabled());
        // A PDF goes to the desktop, so the recorder notes the address. The file behind it is read
        // after the manager has closed.
        Driver.Click(window.BTExplorer());
        // "Save document as" writes the stored bytes into the file the user names.
        Driver.OnFileDialog(Driver.Folder() + u"plan-copy.pdf"_s);
        Driver.Click(window.BTSaveAs());
        Driver.ExpectAllWindowsSeen();
        QFile copy(Driver.Folder() + u"plan-copy.pdf"_s);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), PlanBytes);
        // One backend is enough, since every run would write a picture of the same name.
        if (GetParam() == TTestBackend::SQLite)
            SaveGuidePicture(u"document-manager.png"_s, window);
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    ASSERT_EQ(desktop.Opened.size(), 1);
    // Read after the manager has closed: the file handed to the desktop has to outlive the window,
    // because the other program may open it later.
    QFile shown(desktop.Opened.front().toLocalFile());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly)) << shown.fileName().toStdString();
    EXPECT_EQ(shown.readAll(), PlanBytes);
    // The manager's last entry is selected in the object tree.
    EXPECT_EQ(ADCManagerLastFinderID(), u"@doc"_s + QString::number(Plan));
    // Lets the pending events run, so that the tree has taken over the manager's last entry before
    // the selection is read.
    Driver.Settle();
    EXPECT_EQ(Driver.SelectedPath().last(), u"Plan"_s) << Driver.SelectedPath().join(u" / "_s).toStdString();
}

TEST_P(DocumentManagerWindow, AFolderNamedAtTheStartIsSelectedAndTheDatabaseShowsItsProjects)
{
    if (!OpenSite(u"borlex_test_archive_enclosed"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = ProjectNode();
    Driver.SelectNode(project);
    // Names the folder by its path; the manager has to find it, select it and expand it. The
    // command itself starts from the project node, not from the folder.
    SetADCManagerStartFinderID(u"\\\\Documents\\Photos\\"_s);
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidgetItem* current = window.DocTreeView()->currentItem();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(current->text(0), u"Photos"_s);
        EXPECT_TRUE(current->isExpanded());
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();

    // A finder id of no entry leaves the owner selected.
    SetADCManagerStartFinderID(u"\\\\Documents\\Maps\\"_s);
    Driver.SelectNode(project);
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidgetItem* current = window.DocTreeView()->currentItem();
        ASSERT_NE(current, nullptr);
        // An unknown id leaves the owner's node current. That differs from an empty id, which
        // selects the first folder.
        EXPECT_EQ(current, window.DocTreeView()->topLevelItem(0));
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();

    // The database's manager shows its projects with documents, without their objects.
    SetADCManagerStartFinderID(QString());
    Driver.SelectNode({u"Databases"_s, DatabaseName});
    ASSERT_TRUE(Driver.Offers(LocalizedString(2843)));
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        ASSERT_TRUE(window.CBSubDoks()->isEnabled());
        // Registered inside the manager's handler, because the dialog appears only when CBSubDoks
        // is clicked below. The click returns after the dialog was answered, so the tree can be
        // checked right after it.
        Driver.OnWindow<TDlg_ADCSubParams>([&](TDlg_ADCSubParams& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(2925));
            EXPECT_TRUE(dialog.CB1()->isChecked());
            // The projects cannot be left out, hence checked and disabled; only the objects below
            // them are a choice, and that is taken back here.
            EXPECT_FALSE(dialog.CB1()->isEnabled());
            EXPECT_TRUE(dialog.CB2()->isEnabled());
            EXPECT_TRUE(dialog.RB1()->isChecked());
            EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty());
            // Eight pixels from the left edge hits the box itself. A QCheckBox reacts only on its
            // box and label, so the middle of a wide widget could miss both.
            QTest::mouseClick(dialog.CB2(), Qt::LeftButton, {}, QPoint(8, dialog.CB2()->height() / 2));
            EXPECT_FALSE(dialog.CB2()->isChecked());
            Driver.Click(dialog.BtnOK());
        });
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        QTreeWidgetItem* owner = window.DocTreeView()->topLevelItem(0);
        ASSERT_NE(owner, nullptr);
        const QStringList captions = Captions(owner);
        // Two entries below the owner: the database's own documents at index 0 and the one project
        // at index 1.
        ASSERT_EQ(captions.size(), 2) << captions.join(u", "_s).toStdString();
        QTreeWidgetItem* projectEntry = owner->child(1);
        EXPECT_TRUE(projectEntry->text(0).contains(u"Pit 7"_s)) << projectEntry->text(0).toStdString();
        QTreeWidgetItem* documents = projectEntry->childCount() > 0 ? projectEntry->child(0) : nullptr;
        ASSERT_NE(documents, nullptr);
        EXPECT_EQ(Captions(documents), (QStringList{u"Photos"_s, u"Plan"_s}));
        // Unchecked again: only the database's own documents stay.
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        EXPECT_EQ(owner->childCount(), 1);
        // Only the primary set remains, so the enclosed sets went from the controller as well and
        // not just from the tree.
        EXPECT_EQ(window.Controller().Sets().Count(), 1);
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
}

// Without description types in the database the manager shows the hint and its button; the
// registration dialog copies the system's types into the database (one already there is refused),
// and the manager goes on to the owner's documents.
TEST_P(DocumentManagerWindow, WithoutDescriptionTypesTheHintLeadsToTheirRegistration)
{
    // Kept in a variable because the client query at the end has to read the same server database.
    const QString serverDatabase = u"borlex_test_archive_hint"_s;
    if (!OpenSite(serverDatabase))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    const TWClass_ObjectTypeDefinitions* system = SystemObjectTypeDefinitions();
    // The fixture's RegisterDescriptionType is left out here on purpose of the test: the database
    // must have no types while the system has some. Without types in the system the manager would
    // have another hint to show.
    ASSERT_TRUE(system && system->HasADCTypes()) << "the system library brings DOC_GEN and DOC_DEPT";
    Driver.SelectNode(ProjectNode());
    QStringList registered;
    int refusals = 0;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        EXPECT_FALSE(window.WorkPanel()->isVisible());
        EXPECT_TRUE(window.NoLocTypesLabel()->isVisible());
        EXPECT_EQ(window.NoLocTypesLabel()->text(), LocalizedString(2849));
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty());
        Driver.OnWindow<TDlgAddADCReg>([&](TDlgAddADCReg& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(2850));
            EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty());
            // The database's list has to start empty, so that the count of 2 below comes from the
            // two registrations alone.
            EXPECT_EQ(dialog.DBTypes()->count(), 0);
            QStringList offered;
            for (int i = 0; i < dialog.SysTypes()->count(); ++i)
                offered.append(dialog.SysTypes()->item(i)->text());
            EXPECT_EQ(offered, (QStringList{u"General document [DOC_GEN]"_s, u"Depth-related document [DOC_DEPT]"_s,
                                            u"GIS layer document [DOC_THEM]"_s}));
            // Row 1 first, then row 0. "General document" is therefore still selected after the
            // loop, and the next click on BTReg tries to register it a second time.
            for (int row : {1, 0}) {
                QListWidgetItem* item = dialog.SysTypes()->item(row);
                QTest::mouseClick(dialog.SysTypes()->viewport(), Qt::LeftButton, {},
                                  dialog.SysTypes()->visualItemRect(item).center());
                Driver.Click(dialog.BTReg());
            }
            for (int i = 0; i < dialog.DBTypes()->count(); ++i)
                registered.append(dialog.DBTypes()->item(i)->text());
            // Once more: refused, nothing changes.
            Driver.OnMessageBox([&](const QString& text) {
                ++refusals;
                EXPECT_EQ(text, LocalizedString(2851));
            });
            Driver.Click(dialog.BTReg());
            // Still two after the refused registration.
            EXPECT_EQ(dialog.DBTypes()->count(), 2);
            Driver.Click(dialog.ButtonOK());
        });
        ASSERT_TRUE(window.BTLocType1()->isEnabled()) << window.BTLocType1()->toolTip().toStdString();
        // One click leads from the hint page to the work page within the same window; the manager
        // does not have to be opened again.
        Driver.Click(window.BTLocType1());
        EXPECT_TRUE(window.WorkPanel()->isVisible()) << "the owner's documents follow the registration";
        EXPECT_FALSE(window.HintPanel()->isVisible());
        ASSERT_EQ(window.DocTreeView()->topLevelItemCount(), 1);
        // The owner with its root folder, which the archive tables now made hold.
        EXPECT_EQ(window.DocTreeView()->topLevelItem(0)->childCount(), 1);
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    // Sorted, because the order in which the dialog lists the registered types is not what is
    // tested.
    registered.sort();
    EXPECT_EQ(registered, (QStringList{u"Depth-related document [DOC_DEPT]"_s, u"General document [DOC_GEN]"_s}));
    EXPECT_EQ(refusals, 1);
    // The result is read with the database's own client and not through the program's connection,
    // so the rows have to be really stored. The prefix belongs to the table's name in this
    // database.
    const QString table = Database->WDODatabase()->WDO_GetPrefixTabName(u"SYS_LOCTYPES"_s);
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                 u"SELECT GEN_DESC FROM "_s + table +
                                     u" WHERE GEN_DESC IN ('DOC_GEN', 'DOC_DEPT') ORDER BY GEN_DESC"_s,
                                 serverDatabase),
              (QStringList{u"DOC_DEPT"_s, u"DOC_GEN"_s}));
}

// The description page of a document: the depths typed with a decimal comma, leaving the field by
// Tab, stored by "Apply"; a change not applied is asked for when the user moves on, and No keeps
// the stored row.
TEST_P(DocumentManagerWindow, ADescriptionIsEditedOnItsPageAndStoredByApply)
{
    const QString serverDatabase = u"borlex_test_archive_description"_s;
    if (!OpenSite(serverDatabase, true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    // Registers through the program's own function and not through the fixture's short way,
    // because this test stores and edits real rows of the depth description.
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_DEPT"_s));
    AddProjectDocuments();
    // "core box" is described: 1.0 to 2.0 m.
    auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    set->PRJID = ProjectID;
    set->INVID = u"PROJECT"_s;
    set->LinkType = AdcTet_Project;
    Database->DOCUMENTS_ReadDocumentsOfObject(*set);
    TWClass_DocumentItem* core = set->FindFirstDokumentByName(u"core box"_s);
    ASSERT_NE(core, nullptr);
    // The document has to name its description type before the description is stored. The update
    // writes that name to the document, and only then the insert adds the row with the two depths.
    core->SetADC_DESC(u"DOC_DEPT"_s);
    Database->DOCUMENTS_HandleDocumentData(tecmd_update, *core, false);
    core->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>();
    core->ADC_DepthInfo->DepthTop = 1.0;
    core->ADC_DepthInfo->DepthBottom = 2.0;
    Database->DOCUMENTS_HandleDescription(tecmd_insert, *core);
    const int32_t coreID = core->ADC_ID();
    const QString table = Database->WDODatabase()->WDO_GetPrefixTabName(u"ADC_DOC_DEPT"_s);
    // The client returns a row as one text with its columns divided by "|", so "1.0|2.0" becomes
    // {1.0, 2.0}. Without a row, value(0) is empty and the result is {0.0}, which equals none of
    // the two-value lists expected here.
    const auto depths = [&] {
        const QStringList rows = DatabaseClientRows(
            GetParam(), Driver.Folder() + u"site.db"_s,
            u"SELECT DEPTHTOP, DEPTHBOT FROM "_s + table + u" WHERE ADC_ID = "_s + QString::number(coreID),
            serverDatabase);
        QList<double> values;
        for (const QString& value : rows.value(0).split(u'|'))
            values.append(value.toDouble());
        return values;
    };
    // Confirms the starting values, so that the later comparisons show a change made in the
    // window.
    ASSERT_EQ(depths(), (QList<double>{1.0, 2.0}));

    const QStringList project = SelectRefreshedProject();
    QString asked;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        QTreeWidgetItem* photos = Child(documents, u"Photos"_s);
        ClickEntry(tree, Child(photos, u"core box"_s));
        QTabWidget& pages = *window.PreviewPage();
        QTabBar& bar = *pages.tabBar();
        // Page 2 holds the description. Its mask exists only for a document that has one, as the
        // check for "Log" at the end shows.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(2).center());
        ASSERT_EQ(pages.currentIndex(), 2);
        ASSERT_NE(window.EditNote(), nullptr) << "the description's mask";
        EXPECT_EQ(window.LBMaskName()->text(), u"Depth-related document"_s);
        ASSERT_TRUE(window.BTUeb()->isVisible());
        // The fields come from the loaded mask and not from the window's class, so they are looked
        // up by their object names.
        QWidget* top = TBorlexWindowDriver::Child(*window.EditNote(), u"EDEPTHTOP"_s);
        QWidget* bottom = TBorlexWindowDriver::Child(*window.EditNote(), u"EDEPTHBOT"_s);
        ASSERT_TRUE(top && bottom);
        Driver.Type(top, u"3,5"_s);
        // Tab leaves the field, and leaving it takes over the typed text. The focus check below
        // also confirms the tab order of the mask.
        QTest::keyClick(top, Qt::Key_Tab);
        EXPECT_TRUE(bottom->hasFocus());
        Driver.Type(bottom, u"4,0"_s);
        QTest::keyClick(bottom, Qt::Key_Tab);
        Driver.Click(window.BTUeb());
        // Read while the window is still open: Apply writes at once and does not wait for the
        // manager to close.
        EXPECT_EQ(depths(), (QList<double>{3.5, 4.0})) << "stored by Apply";
        // A depth that is no number is refused at its field with its message, and the user types
        // the number again.
        QString refusal;
        // The box appears when Tab leaves the field, so the handler has to be in place before the
        // key. The message has to name both the wrong text and the field.
        Driver.OnMessageBox([&](const QString& text) { refusal = text; });
        Driver.Type(bottom, u"abc"_s);
        QTest::keyClick(bottom, Qt::Key_Tab);
        Driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(refusal.contains(u"abc"_s) && refusal.contains(u"Bottom depth"_s)) << refusal.toStdString();
        Driver.Type(bottom, u"4,0"_s);
        QTest::keyClick(bottom, Qt::Key_Tab);
        // Typing the number again brings the field back to what is stored; no Apply was clicked in
        // between.
        EXPECT_EQ(depths(), (QList<double>{3.5, 4.0}));

        // A change not applied: moving on asks, No leaves the row as stored.
        Driver.Type(top, u"7,25"_s);
        // The new depth is taken over by the field but not applied, so the page now holds 7.25
        // while the row holds 3.5.
        QTest::keyClick(top, Qt::Key_Tab);
        Driver.OnMessageBox([&](const QString& text) { asked = text; }, u"No"_s);
        // Clicking another entry is what raises the question. With No the selection still moves
        // on, and only the typed value is dropped.
        ClickEntry(tree, Child(photos, u"Log"_s));
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(tree.currentItem()->text(0), u"Log"_s);
        EXPECT_EQ(window.EditNote(), nullptr) << "Log has no description";
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(asked, LocalizedString(1685));
    EXPECT_EQ(depths(), (QList<double>{3.5, 4.0}));
}

// "Document management" on a folder node of the object tree opens the manager on the folder's
// owner with that folder selected; on a document node with the document selected.
TEST_P(DocumentManagerWindow, TheTreesFolderAndDocumentNodesOpenTheManagerAtTheirEntry)
{
    if (!OpenSite(u"borlex_test_archive_starters"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = ProjectNode();
    // No start entry is named in this test. The manager has to derive both the owner and the entry
    // from the node that is selected when the command is clicked.
    Driver.SelectNode(project);
    Driver.TriggerPopupEntry(LocalizedString(2378));
    QStringList documents = project;
    for (const QString& caption : Driver.ChildCaptions(project))
        if (Driver.ChildCaptions(project + QStringList{caption}).contains(u"Photos"_s))
            documents.append(caption);
    ASSERT_EQ(documents.size(), project.size() + 1) << Driver.ChildCaptions(project).join(u", "_s).toStdString();
    struct TCase
    {
        QStringList Node;
        QString Selected;
    };
    // One folder and one document below it. Both lead to a manager whose top node is the project,
    // with only the current entry differing.
    for (const TCase& c : {TCase{documents + QStringList{u"Photos"_s}, u"Photos"_s},
                           TCase{documents + QStringList{u"Photos"_s, u"Log"_s}, u"Log"_s}}) {
        SCOPED_TRACE(c.Node.join(u" / "_s).toStdString());
        Driver.SelectNode(c.Node);
        ASSERT_TRUE(Driver.Offers(LocalizedString(2843)));
        QString selected;
        QString owner;
        Driver.OnWindow<TADCMan>([&](TADCMan& window) {
            QTreeWidgetItem* current = window.DocTreeView()->currentItem();
            selected = current ? current->text(0) : QString();
            owner = window.DocTreeView()->topLevelItem(0)->text(0);
            Driver.Click(window.ButtonEnd());
        });
        Driver.ClickCommand(LocalizedString(2843));
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(selected, c.Selected);
        // The top entry is the project and not the clicked folder, so the manager opens on the
        // owner of the entry.
        EXPECT_EQ(owner, project.last());
    }
}

// A database whose projects hold no documents: asking for the enclosed objects with documents
// says so (2949), asking for all of them shows the project without documents.
TEST_P(DocumentManagerWindow, EnclosedObjectsWithoutDocumentsAreSaidSo)
{
    if (!OpenSite(u"borlex_test_archive_nosubdocs"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    Driver.SelectNode({u"Databases"_s, DatabaseName});
    QString said;
    // Minus one cannot come from a real count, so a handler that did not run is told apart from a
    // tree without projects.
    int projects = -1;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        // OK without a change keeps the preset choice, enclosed objects with documents. There are
        // none here, so the message follows.
        Driver.OnWindow<TDlg_ADCSubParams>([&](TDlg_ADCSubParams& dialog) { Driver.Click(dialog.BtnOK()); });
        Driver.OnMessageBox([&](const QString& text) { said = text; });
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        Driver.ExpectAllWindowsSeen();
        // The box is still checked after the message; this click takes the check away without a
        // dialog, so the next one can ask again.
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        EXPECT_FALSE(window.CBSubDoks()->isChecked());
        Driver.OnWindow<TDlg_ADCSubParams>([&](TDlg_ADCSubParams& dialog) {
            QTest::mouseClick(dialog.RB2(), Qt::LeftButton, {}, QPoint(8, dialog.RB2()->height() / 2));
            Driver.Click(dialog.BtnOK());
        });
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        Driver.ExpectAllWindowsSeen();
        // The owner's first child is its own documents folder, so it is taken off; what remains is
        // the number of projects shown.
        projects = window.DocTreeView()->topLevelItem(0)->childCount() - 1;
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(said.simplified(), LocalizedString(2949)) << "the box wraps its lines";
    EXPECT_EQ(projects, 1) << "all enclosed objects: the project, though it has no documents";
}

// "Show document" on a text document shows it in the program's viewer; nothing goes to the
// desktop, and a link in an HTML page that is no web address is not followed.
TEST_P(DocumentManagerWindow, ATextDocumentIsShownInTheProgramsViewer)
{
    if (!OpenSite(u"borlex_test_archive_viewer"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    // A page with two links, one to a local file and one to a web address, so that the handling of
    // both can be compared on the same document.
    AddDocument(u"Field page"_s, u"HTM"_s, "<html><body><p>Pit 7 logged</p><a href=\"file:///etc/passwd\">x</a>"
                                          "<a href=\"https://example.org/pit7\">site</a></body></html>");
    const QStringList project = SelectRefreshedProject();
    TDesktopRecorder desktop;
    QString shownText;
    QString pageText;
    QString title;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        ClickEntry(tree, Child(Child(documents, u"Photos"_s), u"Log"_s));
        // Registered before the click on BTExplorer. "Log" is a text document, so the program's
        // viewer opens and the recorder stays empty.
        Driver.OnWindow<TDlgBrowseADC>([&](TDlgBrowseADC& viewer) {
            title = viewer.windowTitle();
            shownText = viewer.WebBrowse()->toPlainText();
            EXPECT_TRUE(ButtonsThatSayNothing(viewer).isEmpty());
            Driver.Click(viewer.BTClose());
        });
        Driver.Click(window.BTExplorer());
        Driver.ExpectAllWindowsSeen();
        ClickEntry(tree, Child(documents, u"Field page"_s));
        // A second handler for the same dialog class; each one serves a single opening.
        Driver.OnWindow<TDlgBrowseADC>([&](TDlgBrowseADC& viewer) {
            pageText = viewer.WebBrowse()->toPlainText();
            // The page's links as a click on them hands them on.
            Q_EMIT viewer.WebBrowse()->anchorClicked(QUrl(u"file:///etc/passwd"_s));
            // The signal is sent directly, as a click on the link would send it. Only this address
            // may reach the recorder; the file link before it is dropped.
            Q_EMIT viewer.WebBrowse()->anchorClicked(QUrl(u"https://example.org/pit7"_s));
            Driver.Click(viewer.BTClose());
        });
        Driver.Click(window.BTExplorer());
        Driver.ExpectAllWindowsSeen();
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(title, LocalizedString(2890) + u" : Log"_s);
    // The content of "Log" as it was stored: forty times the letter l.
    EXPECT_EQ(shownText, QString(40, u'l'));
    EXPECT_TRUE(pageText.startsWith(u"Pit 7 logged"_s)) << pageText.toStdString();
    ASSERT_EQ(desktop.Opened.size(), 1) << "only the web address";
    EXPECT_EQ(desktop.Opened.front(), QUrl(u"https://example.org/pit7"_s));
}

// A video document plays in the media player, not on the desktop.
TEST_P(DocumentManagerWindow, AVideoDocumentPlaysInTheMediaPlayer)
{
    if (!OpenSite(u"borlex_test_archive_video"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    AddDocument(u"Drilling video"_s, u"MP4"_s, QByteArray("not really a film"));
    SelectRefreshedProject();
    // Stands in for the real media backend, so the stored bytes need not be a film. It has to
    // exist before the player window opens.
    TW_FakeMediaBackendScope media;
    TDesktopRecorder desktop;
    QString played;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        ClickEntry(tree, Child(Child(tree.topLevelItem(0), u"Documents"_s), u"Drilling video"_s));
        Driver.OnWindow<TGraphMPlay>([&](TGraphMPlay& player) {
            // The file is noted while the player is open, because the window closes two lines
            // later.
            played = player.FileName();
            EXPECT_TRUE(player.IsInPlay());
            player.close();
        });
        Driver.Click(window.BTExplorer());
        Driver.ExpectAllWindowsSeen();
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    // The player gets a file whose name ends in the document's type. The comparison ignores case
    // because the type is stored as "MP4".
    EXPECT_TRUE(played.endsWith(u".mp4"_s, Qt::CaseInsensitive)) << played.toStdString();
    EXPECT_TRUE(desktop.Opened.isEmpty());
}

// A desktop entry would run a program when the desktop opens it: "Show document" asks first, and
// the default No hands nothing over; Yes does.
TEST_P(DocumentManagerWindow, ADesktopEntryIsHandedOverOnlyAfterYes)
{
    if (!OpenSite(u"borlex_test_archive_desktop_entry"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    AddDocument(u"Start here"_s, u"DESKTOP"_s, QByteArray("[Desktop Entry]\nType=Application\nName=x\nExec=/bin/true\n"));
    SelectRefreshedProject();
    TDesktopRecorder desktop;
    QStringList questions;
    // Minus one shows that the first step was not reached; the expected value after No is 0.
    int handedAfterNo = -1;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        ClickEntry(tree, Child(Child(tree.topLevelItem(0), u"Documents"_s), u"Start here"_s));
        // Without a named answer the driver takes the box's default button. That is the point of
        // this step: the default has to be the one that hands nothing over.
        Driver.OnMessageBox([&](const QString& text) { questions.append(text); });
        Driver.Click(window.BTExplorer());
        Driver.ExpectAllWindowsSeen();
        // Counted between the two questions, since the total at the end could not tell after which
        // answer the file went out.
        handedAfterNo = int(desktop.Opened.size());
        Driver.OnMessageBox([&](const QString& text) { questions.append(text); }, u"Yes"_s);
        Driver.Click(window.BTExplorer());
        Driver.ExpectAllWindowsSeen();
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions[0].simplified(), LocalizedStringFmt(11515, {u"Start here"_s}));
    EXPECT_EQ(handedAfterNo, 0) << "No is the default";
    EXPECT_EQ(desktop.Opened.size(), 1);
}

// The mouse moved over the widget (the offscreen platform moves no cursor for QTest::mouseMove).
void MoveMouse(QWidget& widget, const QPoint& point)
{
    // A move without any button, built with both the widget's and the screen's coordinates.
    // sendEvent delivers it at once, so the status can be read right after the call.
    QMouseEvent move(QEvent::MouseMove, QPointF(point), QPointF(widget.mapToGlobal(point)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// The preview page draws a stored picture fitted into the page, and the status tells its size and
// the pixel under the mouse; a text document has no pixel size and the status stays empty.
TEST_P(DocumentManagerWindow, ThePreviewDrawsAPictureAndTellsThePixelUnderTheMouse)
{
    if (!OpenSite(u"borlex_test_archive_preview"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    // Forty wide and two hundred high, with two halves of different colour. The reference picture
    // thus shows proportions and orientation, and the two sides cannot be mixed up in the status
    // text.
    QImage picture(40, 200, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 40, 100, QColor(40, 90, 200));
    // The painter has to let go of the picture before it is saved and before the picture may be
    // destroyed.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    AddDocument(u"Core photo"_s, u"PNG"_s, png);
    const QStringList project = SelectRefreshedProject();
    QString position;
    QString textPosition;
    QImage drawn;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        ClickEntry(tree, Child(documents, u"Core photo"_s));
        QTabBar& bar = *window.PreviewPage()->tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
        ASSERT_EQ(window.PreviewPage()->currentIndex(), 1);
        TADCPreviewMonitor& monitor = *window.PreviewMonitor();
        ASSERT_TRUE(monitor.isVisible());
        // Taken before the mouse moves, so the picture compared at the end does not depend on the
        // status.
        drawn = monitor.grab().toImage();
        // The picture is centred in the page, so the middle of the page has to give X = 40 / 2 =
        // 20 and Y = 200 / 2 = 100.
        MoveMouse(monitor, QPoint(monitor.width() / 2, monitor.height() / 2));
        position = window.LBPosition()->text();
        ClickEntry(tree, Child(Child(documents, u"Photos"_s), u"Log"_s));
        // One pixel lower than before, so the widget sees a new position. A text document has no
        // pixels, and the status left by the picture has to be gone.
        MoveMouse(monitor, QPoint(monitor.width() / 2, monitor.height() / 2 + 1));
        textPosition = window.LBPosition()->text();
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    // The middle of the page is the middle of the picture.
    EXPECT_EQ(position, LocalizedString(1050) + u": 40  "_s + LocalizedString(1051) + u": 200    "_s +
                            LocalizedString(1256) + u"  X: 20  Y: 100"_s);
    EXPECT_TRUE(textPosition.isEmpty()) << textPosition.toStdString();
    // The page is compared with a stored reference, which covers the fitting and the drawing that
    // the status text cannot show.
    EXPECT_TRUE(ImageMatchesReference(drawn, u"archive-preview-picture"_s));
}

// The widget that has the focus; on a loaded machine the window system hands it over late.
QWidget* FocusedWidget(TBorlexWindowDriver& driver)
{
    // Waits at most 5000 ms and then returns whatever has the focus, which may still be nothing.
    // Callers check for nullptr.
    driver.WaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000);
    return QApplication::focusWidget();
}

// Keys typed wherever the focus is, as a user types them.
void TypeKeys(TBorlexWindowDriver& driver, const QString& text)
{
    // The focus is asked for again for each character, because the first key can open an editor
    // that takes the focus, as in a grid cell. The cast to char limits this helper to characters
    // that fit into one byte.
    for (const QChar c : text) {
        QWidget* target = FocusedWidget(driver);
        ASSERT_NE(target, nullptr) << "nothing has the focus for " << text.toStdString();
        QTest::keyClick(target, char(c.unicode()));
    }
    driver.Settle();
}

void PressKey(TBorlexWindowDriver& driver, Qt::Key key)
{
    // Asks for the focused widget itself too, so Tab and Return reach an open cell editor and not
    // the grid behind it.
    QWidget* target = FocusedWidget(driver);
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key);
    driver.Settle();
}

// "Edit alias names": a row typed into the grid (name, Tab, folder) is stored when it is left; a
// deleted one is gone; the database's alias list follows at once.
TEST_P(DocumentManagerWindow, AliasNamesAreTypedIntoTheirGridAndStoredRowByRow)
{
    const QString serverDatabase = u"borlex_test_archive_aliases"_s;
    if (!OpenSite(serverDatabase))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    const QString table = Database->WDODatabase()->WDO_GetPrefixTabName(u"ADC_ADCALIAS"_s);
    // Reads the table with the database's own client each time it is called, ordered by id so that
    // the list is the same on each backend.
    const auto rows = [&] {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                  u"SELECT ALIAS_ID, ALIAS_NAME, ALIAS_TEXT FROM "_s + table + u" ORDER BY ALIAS_ID"_s,
                                  serverDatabase);
    };
    Driver.SelectNode(ProjectNode());
    // Opens the manager, then the alias dialog, runs the given steps in it and closes both. Each
    // call starts the manager anew, so the second use sees what the first one stored and not what
    // a window still held.
    const auto editAliases = [&](const std::function<void(TDLG_ADC_EditAliasNames&)>& work) {
        Driver.OnWindow<TADCMan>([&](TADCMan& window) {
            ASSERT_TRUE(window.BTAlias()->isVisible());
            Driver.OnWindow<TDLG_ADC_EditAliasNames>([&](TDLG_ADC_EditAliasNames& dialog) {
                EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty());
                ASSERT_NE(dialog.EditGrid(), nullptr);
                work(dialog);
                Driver.Click(dialog.ButtonClose());
            });
            // Returns only after the dialog was closed by its handler, and then the manager itself
            // is ended.
            Driver.Click(window.BTAlias());
            Driver.Click(window.ButtonEnd());
        });
        Driver.ClickCommand(LocalizedString(2843));
        Driver.ExpectAllWindowsSeen();
    };
    editAliases([&](TDLG_ADC_EditAliasNames& dialog) {
        TBorlexDataGrid& grid = *dialog.EditGrid();
        // Columns 1 and 2 hold name and folder, which the header texts confirm before anything is
        // typed into them by number.
        EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), LocalizedString(2051));
        EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), LocalizedString(2921));
        Driver.Click(dialog.BtInsert());
        // The inserted row is the focused one, so its index is taken after the click on Insert.
        const QModelIndex name = grid.model()->index(grid.FocusedRow(), 1);
        // The keys below go to whatever has the focus, so the window has to be active first.
        Driver.Activate(&grid);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(name).center());
        TypeKeys(Driver, u"FIELD"_s);
        // Tab closes the name's editor and goes on to the folder's cell in the same row; Return
        // then leaves that cell and the row is stored.
        PressKey(Driver, Qt::Key_Tab);
        TypeKeys(Driver, u"/data/field"_s);
        PressKey(Driver, Qt::Key_Return);
    });
    // One row with the id 1, which nobody typed: the program gave it when the row was stored.
    EXPECT_EQ(rows(), QStringList{u"1|FIELD|/data/field"_s});
    // The archive names linked files by the alias at once.
    EXPECT_TRUE(Database->DOCUMENTS_GetAliasFileName(u"/data/field/core.jpg"_s).startsWith(u"$FIELD$"_s))
        << Database->DOCUMENTS_GetAliasFileName(u"/data/field/core.jpg"_s).toStdString();

    editAliases([&](TDLG_ADC_EditAliasNames& dialog) {
        TBorlexDataGrid& grid = *dialog.EditGrid();
        // The row was written in the first round; this dialog is a new one and has read it from
        // the table.
        ASSERT_EQ(grid.model()->rowCount(), 1);
        EXPECT_EQ(grid.CellText(0, 1), u"FIELD"_s);
        grid.FocusRow(0);
        Driver.Click(dialog.BtDelete());
        EXPECT_EQ(grid.model()->rowCount(), 0);
    });
    EXPECT_TRUE(rows().isEmpty());
}

// "New document" from the manager's folder: a PDF file described as a general document, then a
// photograph as a depth-related one with its depths typed with a decimal comma (a letter refused
// at its field); both show in the folder list. A new folder is named in place, the plan is
// deleted after the question, and what stays is read back from the archive's tables once the
// program has ended.
TEST_P(DocumentManagerWindow, NewDocumentsAreAddedDescribedListedAndDeleted)
{
    const QString serverDatabase = u"borlex_test_archive_add"_s;
    if (!OpenSite(serverDatabase, true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_GEN"_s));
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_DEPT"_s));
    // 9 + 12 + 2500 = 2521 bytes, so the folder list has to show 2521 div 1024 + 1 = 3 KB,
    // provided that the content is stored uncompressed.
    const QByteArray planBytes = QByteArray("%PDF-1.4\n% site plan\n") + QByteArray(2500, 'p');
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(QColor(150, 110, 70));
    // Kept as the encoded bytes. The comparison at the end is between bytes, so the losses of the
    // JPG format do not matter.
    QByteArray coreBytes;
    {
        QBuffer buffer(&coreBytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(photo.save(&buffer, "JPG"));
    }
    // The files lie in a folder of their own: the file dialog looks into the files it lists, and
    // a process that opens and closes the database file loses SQLite's locks on it.
    ASSERT_TRUE(QDir().mkpath(Driver.Folder() + u"files"_s));
    // The file closes when the lambda returns, so everything is written before a dialog looks at
    // it. The full name comes back for the file dialog.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(Driver.Folder() + u"files/"_s + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString planFile = write(u"plan.pdf"_s, planBytes);
    const QString coreFile = write(u"core.jpg"_s, coreBytes);
    // Taken now, because the database object is not available any more after Driver.Stop(). An
    // empty table name gives the prefix alone.
    const QString prefix = Database->WDODatabase()->WDO_GetPrefixTabName(QString());
    const auto rows = [&](const QString& sql) {
        return DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s, sql, serverDatabase);
    };

    SelectRefreshedProject();
    QString deleteQuestion;
    QString refusal;
    QStringList folderList;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* owner = tree.topLevelItem(0);
        ASSERT_NE(owner, nullptr);
        // Only the root folder is there; this test adds no documents beforehand.
        ASSERT_EQ(owner->childCount(), 1);
        QTreeWidgetItem* root = owner->child(0);
        ClickEntry(tree, root);
        ASSERT_TRUE(window.BTNewDoc()->isEnabled()) << window.BTNewDoc()->toolTip().toStdString();
        EXPECT_FALSE(window.BTDel()->isEnabled()) << "the root folder stays";

        // The PDF file: chosen, named, described as a general document.
        Driver.OnWindow<TDlgAddADC>([&](TDlgAddADC& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(2856));
            EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
            EXPECT_TRUE(dialog.RBFile()->isChecked());
            // OK stays disabled until there is something to store, so the user cannot reach step 2
            // without a file.
            EXPECT_FALSE(dialog.ButtonOK()->isEnabled()) << "nothing chosen yet";
            EXPECT_EQ(dialog.LBSelected()->text(), u'<' + LocalizedString(2454) + u'>');
            Driver.OnFileDialog(planFile);
            Driver.Click(dialog.SD_File());
            Driver.ExpectAllWindowsSeen();
            EXPECT_EQ(dialog.LBSelected()->text(), planFile);
            // The name is proposed from the file's name without its ending; the user may overwrite
            // it, as happens below.
            EXPECT_EQ(dialog.EdName()->text(), u"plan"_s);
            EXPECT_TRUE(dialog.RBDataBase()->isChecked());
            EXPECT_EQ(dialog.LBSaveHint()->text(), LocalizedString(2868));
            // Kept as it is: the box of compression unchecked.
            ASSERT_TRUE(dialog.CBZip()->isChecked());
            // This keeps the stored size equal to the file's size, on which the 3 KB in the folder
            // list depends. The photograph further down leaves the box as it is.
            Driver.Click(dialog.CBZip());
            Driver.Type(dialog.EdName(), u"Site plan"_s);
            Driver.Click(dialog.ButtonOK());
            ASSERT_TRUE(dialog.PanelStep2()->isVisible());
            EXPECT_FALSE(dialog.ButtonOK()->isEnabled()) << "no description type chosen";
            QTreeWidget& types = *dialog.DescView();
            EXPECT_EQ(types.headerItem()->text(0), LocalizedString(2877));
            QTreeWidgetItem* general = nullptr;
            // The type is found by its name in column 1, so the test does not depend on the order
            // in which the types are listed.
            for (int i = 0; i < types.topLevelItemCount(); ++i)
                if (types.topLevelItem(i)->text(1) == u"DOC_GEN"_s)
                    general = types.topLevelItem(i);
            ASSERT_EQ(types.topLevelItemCount(), 2);
            ClickEntry(types, general);
            // Picking a type loads its mask. That the mask is there shows that the description can
            // be filled in before the document is stored.
            ASSERT_NE(dialog.EditNote(), nullptr) << "the description's mask";
            Driver.Click(dialog.ButtonOK());
        });
        Driver.Click(window.BTNewDoc());
        Driver.ExpectAllWindowsSeen();
        ASSERT_NE(tree.currentItem(), nullptr);
        EXPECT_EQ(tree.currentItem()->text(0), u"Site plan"_s);

        // The photograph: its depths typed, a letter refused at its field.
        ClickEntry(tree, root);
        // A new dialog for the second document. The root was clicked again before it, because the
        // document just added had become the current entry and the new one belongs into the
        // folder.
        Driver.OnWindow<TDlgAddADC>([&](TDlgAddADC& dialog) {
            Driver.OnFileDialog(coreFile);
            Driver.Click(dialog.SD_File());
            Driver.ExpectAllWindowsSeen();
            EXPECT_EQ(dialog.EdName()->text(), u"core"_s);
            Driver.Click(dialog.ButtonOK());
            QTreeWidget& types = *dialog.DescView();
            QTreeWidgetItem* depth = nullptr;
            for (int i = 0; i < types.topLevelItemCount(); ++i)
                if (types.topLevelItem(i)->text(1) == u"DOC_DEPT"_s)
                    depth = types.topLevelItem(i);
            ClickEntry(types, depth);
            ASSERT_NE(dialog.EditNote(), nullptr);
            QWidget* top = TBorlexWindowDriver::Child(*dialog.EditNote(), u"EDEPTHTOP"_s);
            QWidget* bottom = TBorlexWindowDriver::Child(*dialog.EditNote(), u"EDEPTHBOT"_s);
            ASSERT_TRUE(top && bottom);
            Driver.Type(top, u"3,5"_s);
            QTest::keyClick(top, Qt::Key_Tab);
            EXPECT_TRUE(bottom->hasFocus());
            // Registered before Tab, which makes the field refuse the letters. The dialog stays
            // open, and the number is typed into the same field afterwards.
            Driver.OnMessageBox([&](const QString& text) { refusal = text; });
            Driver.Type(bottom, u"abc"_s);
            QTest::keyClick(bottom, Qt::Key_Tab);
            Driver.ExpectAllWindowsSeen();
            Driver.Type(bottom, u"4,0"_s);
            // The last number is not left by Tab. The click on OK has to take it over, otherwise
            // 4.0 would be missing from the stored row.
            Driver.Click(dialog.ButtonOK());
        });
        Driver.Click(window.BTNewDoc());
        Driver.ExpectAllWindowsSeen();

        // The folder lists both with type, size and date.
        ClickEntry(tree, root);
        QTreeWidget& list = *window.LV();
        // Type and date are turned into 1 or 0 for "filled" or "empty", since their texts depend
        // on language and time. Name and size are compared exactly, as in "Site plan|1|3|1".
        for (int i = 0; i < list.topLevelItemCount(); ++i) {
            QTreeWidgetItem* line = list.topLevelItem(i);
            folderList.append(line->text(0) + u'|' + QString::number(!line->text(1).isEmpty()) + u'|' +
                              line->text(2) + u'|' + QString::number(!line->text(3).isEmpty()));
        }

        // A new folder is named in place.
        Driver.Activate(&tree);
        Driver.Click(window.BTNewFolder());
        // The new folder becomes the current entry and is named with a preset text until the user
        // types another one.
        QTreeWidgetItem* folder = tree.currentItem();
        ASSERT_NE(folder, nullptr);
        EXPECT_EQ(folder->text(0), LocalizedString(2897));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The tree has opened its editor in place, which is a line edit. Only then do the typed
        // keys change the name and not the selection.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            << QApplication::focusWidget()->metaObject()->className();
        TypeKeys(Driver, u"Photos"_s);
        // Return closes the editor and takes the name over.
        PressKey(Driver, Qt::Key_Return);
        EXPECT_EQ(folder->text(0), u"Photos"_s);

        // The plan is deleted after the question.
        ClickEntry(tree, Child(root, u"Site plan"_s));
        ASSERT_TRUE(window.BTDel()->isEnabled());
        Driver.OnMessageBox([&](const QString& text) { deleteQuestion = text; }, u"Yes"_s);
        Driver.Click(window.BTDel());
        Driver.ExpectAllWindowsSeen();
        // The order shows where things went: the photograph stays and the new folder stands behind
        // it.
        EXPECT_EQ(Captions(root), (QStringList{u"core"_s, u"Photos"_s}));
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();

    EXPECT_TRUE(refusal.contains(u"abc"_s)) << refusal.toStdString();
    // The plan's 2,521 bytes are 3 KB; the photograph packs into less than 1 KB.
    EXPECT_EQ(folderList, (QStringList{u"Site plan|1|3|1"_s, u"core|1|1|1"_s}));
    EXPECT_EQ(deleteQuestion, LocalizedStringFmt(2874, {u"Site plan"_s}));
    // The folder tree is stored with the photograph and the new folder.
    auto set = ReadProjectDocuments();
    TWClass_DocumentStructureNode* root = set->DocumentStructure()->RootNode();
    // Two entries: the photograph and the new folder. The plan left the stored tree together with
    // its document.
    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_TRUE(root->Child(0)->IsDocument());
    EXPECT_EQ(root->Child(1)->NodeName(), u"Photos"_s);
    TWClass_DocumentItem* core = set->FindFirstDokumentByName(u"core"_s);
    ASSERT_NE(core, nullptr);
    // The set holds the documents without their content; this call loads the bytes, which are then
    // compared with the file that was chosen.
    Database->DOCUMENTS_ReadDocumentData(*core, true);
    ASSERT_TRUE(core->ADC_DATA);
    EXPECT_EQ(core->ADC_DATA->Data(), coreBytes);
    // Made into a text before the program ends, to be compared with what the client returns.
    const QString coreID = QString::number(core->ADC_ID());

    // The archive's tables as the database's own client reads them after the program's end: the
    // plan's rows are gone, the photograph stands with its link and its depths.
    Driver.Stop();
    // Exactly one row means that the plan's row was removed, and the columns show name and type of
    // the photograph.
    EXPECT_EQ(rows(u"SELECT ADC_ID, ADC_NAME, ADC_TYPE FROM "_s + prefix + u"ADC_ADCDATA"_s),
              (QStringList{coreID + u"|core|JPG"_s}));
    // The link names the owner by project id and INVID. The plan's link is gone as well, since
    // this is the only row.
    EXPECT_EQ(rows(u"SELECT ADC_ID, PRJ_ID, INVID FROM "_s + prefix + u"ADC_ADCLINK"_s),
              (QStringList{coreID + u'|' + ProjectID + u"|PROJECT"_s}));
    const QStringList depths = rows(u"SELECT ADC_ID, DEPTHTOP, DEPTHBOT FROM "_s + prefix + u"ADC_DOC_DEPT"_s);
    ASSERT_EQ(depths.size(), 1);
    const QStringList values = depths.front().split(u'|');
    ASSERT_EQ(values.size(), 3);
    EXPECT_EQ(values[0], coreID);
    // Compared as numbers, because the clients of the different databases may write 3.5 and 4.0 in
    // different ways.
    EXPECT_DOUBLE_EQ(values[1].toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(values[2].toDouble(), 4.0);
    // The plan was described as a general document, so the count of 0 shows that deleting it took
    // its description along.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM "_s + prefix + u"ADC_DOC_GEN"_s), QStringList{u"0"_s});
}

// "Preview" on a document node of the object tree: the window follows the tree's selection, shows
// an RTF document's text read-only, draws a picture, and shows nothing for a folder; its close
// button closes it.
TEST_P(DocumentManagerWindow, ThePreviewFollowsTheTreeAndShowsTextPicturesAndNothingForFolders)
{
    if (!OpenSite(u"borlex_test_archive_preview"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    AddDocument(u"Notes"_s, u"RTF"_s, QByteArray("{\\rtf1\\ansi\\deff0 Core box \\b seven\\b0  of pit 7\\par}"));
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(QColor(20, 120, 200));
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    AddDocument(u"Sketch"_s, u"PNG"_s, png);
    const QStringList project = SelectRefreshedProject();
    const QStringList documents = DocumentsNode(project);
    ASSERT_EQ(documents.size(), project.size() + 1);

    Driver.SelectNode(documents + QStringList{u"Notes"_s});
    ASSERT_TRUE(Driver.Offers(LocalizedString(2280)));
    Driver.ClickCommand(LocalizedString(2280));
    Driver.Settle();
    // The preview is no window that has to be answered, so it is not served by a handler. It is
    // looked up among the open windows after the command, and the cast gives nullptr if it did not
    // open.
    auto* preview = dynamic_cast<TADCPreview*>(BorlexMethods().FindMethodForm(CWT_ADCPreview));
    ASSERT_NE(preview, nullptr) << "the preview opened";
    EXPECT_TRUE(ButtonsThatSayNothing(*preview).isEmpty()) << ButtonsThatSayNothing(*preview).join(u", "_s).toStdString();
    EXPECT_EQ(preview->windowTitle(), LocalizedString(2280));
    EXPECT_EQ(preview->CaptionPanel()->text(), u"  Notes"_s);
    ASSERT_TRUE(preview->PreviewRichEdit()->isVisible());
    EXPECT_TRUE(preview->PreviewRichEdit()->isReadOnly());
    // The bold marks of the source leave no trace in the plain text, and the paragraph end is
    // trimmed away.
    EXPECT_EQ(preview->PreviewRichEdit()->toPlainText().trimmed(), u"Core box seven of pit 7"_s);
    EXPECT_FALSE(preview->PaintBoxPreview()->isVisible());

    // The picture is drawn.
    Driver.SelectNode(documents + QStringList{u"Sketch"_s});
    // The preview follows the selection, so pending events have to run before its content is
    // checked. No command is clicked again.
    Driver.Settle();
    EXPECT_EQ(preview->CaptionPanel()->text(), u"  Sketch"_s);
    ASSERT_TRUE(preview->PaintBoxPreview()->isVisible());
    EXPECT_FALSE(preview->PreviewRichEdit()->isVisible());
    EXPECT_TRUE(preview->BTExplorerPreview()->isHidden()) << "the program shows pictures itself";
    // 200 by 100 has the same 2 : 1 shape as the picture of 40 by 20, so the picture fitted into
    // it covers the middle, where the colour is read.
    preview->PaintBoxPreview()->resize(200, 100);
    QImage drawn(preview->PaintBoxPreview()->size(), QImage::Format_RGB32);
    preview->PaintBoxPreview()->render(&drawn);
    EXPECT_EQ(drawn.pixelColor(100, 50), QColor(20, 120, 200)) << "the picture fills the middle";

    // A folder: nothing shown, no "Show document".
    Driver.SelectNode(documents + QStringList{u"Photos"_s});
    Driver.Settle();
    // The preview lets go of its document when a folder is selected, so the picture shown before
    // does not stay.
    EXPECT_EQ(preview->ADCObject(), nullptr);
    EXPECT_EQ(preview->CaptionPanel()->text(), u"  "_s + LocalizedString(2280));
    EXPECT_TRUE(preview->BTExplorerPreview()->isHidden());
    QImage empty(preview->PaintBoxPreview()->size(), QImage::Format_RGB32);
    preview->PaintBoxPreview()->render(&empty);
    // Drawn again to make sure that the area is really empty and not only without a document.
    EXPECT_EQ(empty.pixelColor(10, 10), QColor(Qt::white));

    // A text document goes to the desktop from "Show document".
    Driver.SelectNode(documents + QStringList{u"Photos"_s, u"Log"_s});
    Driver.Settle();
    ASSERT_TRUE(preview->BTExplorerPreview()->isVisible());
    Driver.Click(preview->ButtonOK());
    Driver.Settle();
    // The pointer to the preview must not be used after this point; the check asks the list of
    // open windows instead.
    EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_ADCPreview), nullptr) << "closed";
}

// "Edit document" on an RTF document of the object tree: the editor opens the document on a page
// of its own (the same document twice keeps one page), the user types and formats, "Save" stores
// the text that unrtf reads back; a changed page asks 1685 before the window closes, Cancel keeps
// it, and without pages every tool is disabled.
TEST_P(DocumentManagerWindow, TheRTFEditorEditsSavesAndAsksBeforeClosing)
{
    if (!OpenSite(u"borlex_test_archive_rtf"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    // The id is kept to read the stored document later, independent of the editor.
    const int32_t notes = AddDocument(u"Notes"_s, u"RTF"_s, QByteArray("{\\rtf1\\ansi\\deff0 Pit seven\\par}"));
    const QStringList project = SelectRefreshedProject();
    const QStringList documents = DocumentsNode(project);
    ASSERT_EQ(documents.size(), project.size() + 1);

    Driver.SelectNode(documents + QStringList{u"Notes"_s});
    ASSERT_TRUE(Driver.Offers(LocalizedString(3302)));
    Driver.ClickCommand(LocalizedString(3302));
    Driver.Settle();
    auto* editor = dynamic_cast<TMETH_RTFEditor*>(BorlexMethods().FindMethodForm(CWT_ADCRTF));
    ASSERT_NE(editor, nullptr) << "the editor opened";
    EXPECT_TRUE(ButtonsThatSayNothing(*editor).isEmpty()) << ButtonsThatSayNothing(*editor).join(u", "_s).toStdString();
    ASSERT_EQ(editor->PageCount(), 1);
    EXPECT_EQ(editor->PageControl()->tabText(0), u"Notes"_s);
    // The text widget of the first page. The pointer is valid only while that page is open.
    QTextEdit* text = editor->Page(0)->LMDRE;
    EXPECT_EQ(text->toPlainText().trimmed(), u"Pit seven"_s);
    EXPECT_TRUE(editor->BTSave()->isEnabled());

    // The same document again: still one page.
    Driver.ClickCommand(LocalizedString(3302));
    Driver.Settle();
    // The editor recognises a document that is already open and brings up its page; a second page
    // would let two texts overwrite each other.
    EXPECT_EQ(editor->PageCount(), 1);

    // Typed at the end, key by key; the last word bold; reduce indent at 0 stays 0.
    Driver.Activate(text);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    TypeKeys(Driver, u" has core boxes "_s);
    // Works on what is typed next, since nothing is selected. The click may take the focus from
    // the text, so it is given back before the word is typed.
    Driver.Click(editor->BTBold());
    EXPECT_TRUE(editor->BTBold()->isChecked());
    text->setFocus();
    TypeKeys(Driver, u"three"_s);
    // By what they do, BTIndent takes indentation away and BTUnIndent adds some. At a margin of 0
    // the first leaves it at 0, so it does not become negative; the second then makes it greater
    // than 0.
    Driver.Click(editor->BTIndent());
    EXPECT_EQ(text->textCursor().blockFormat().leftMargin(), 0.0);
    EXPECT_EQ(text->textCursor().blockFormat().textIndent(), 0.0);
    Driver.Click(editor->BTUnIndent());
    EXPECT_GT(text->textCursor().blockFormat().leftMargin(), 0.0);
    EXPECT_TRUE(text->document()->isModified());
    Driver.Click(editor->BTSave());
    // Saving clears the modified mark. The question before closing depends on that mark, so
    // without this step a saved page would still ask.
    EXPECT_FALSE(text->document()->isModified());

    // Read anew from the database by its id, so the bytes are the stored ones and not the text in
    // the editor.
    auto stored = Database->DOCUMENTS_ReadDocumentItem(notes);
    ASSERT_TRUE(stored);
    Database->DOCUMENTS_ReadDocumentData(*stored, true);
    ASSERT_TRUE(stored->ADC_DATA);
    const QString rtfFile = Driver.Folder() + u"notes.rtf"_s;
    {
        QFile file(rtfFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(stored->ADC_DATA->Data());
    }
    // A program from outside reads the stored text, so a mistake that the editor's own writer and
    // reader share would still be found. The file was closed by the block above before unrtf opens
    // it.
    const TOutsideToolRun unrtf = RunOutsideTool(u"unrtf"_s, {u"--text"_s, rtfFile});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Command.toStdString() << unrtf.Errors.toStdString();
    EXPECT_TRUE(unrtf.Output.simplified().contains(u"Pit seven has core boxes three"_s)) << unrtf.Output.toStdString();

    // A change not saved: closing asks, Cancel keeps the window and the page.
    text->setFocus();
    // One character is enough to set the modified mark again.
    TypeKeys(Driver, u"!"_s);
    QString asked;
    // The box offers three ways: Cancel keeps window and page, and No, used further down, closes
    // without storing.
    Driver.OnMessageBox([&](const QString& message) { asked = message; }, u"Cancel"_s);
    Driver.Click(editor->BTClose());
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(asked, LocalizedString(1685));
    EXPECT_EQ(editor->PageCount(), 1);
    Driver.OnMessageBox([&](const QString&) {}, u"No"_s);
    Driver.Click(editor->BTClose());
    Driver.ExpectAllWindowsSeen();
    // The page is closed but the editor is still there, which is why its tools can be checked
    // below.
    EXPECT_EQ(editor->PageCount(), 0);
    // With no page there is no text to work on; every tool listed here has to be disabled.
    for (QWidget* tool : std::initializer_list<QWidget*>{editor->BTSave(), editor->BTBold(), editor->BTPrint(),
                                                         editor->BTClose(), editor->BTIndent(), editor->FontBox()})
        EXPECT_FALSE(tool->isEnabled()) << tool->objectName().toStdString();
}

TEST_P(DocumentManagerWindow, AnRTFDocumentOfADatabaseOpenedReadOnlyIsShownButNeitherChangedNorSaved)
{
    if (!OpenSite(u"borlex_test_archive_rtfro"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QByteArray content("{\\rtf1\\ansi\\deff0 Pit seven\\par}");
    const int32_t notes = AddDocument(u"Notes"_s, u"RTF"_s, content);
    const QStringList project = SelectRefreshedProject();
    const QStringList documents = DocumentsNode(project);
    TWClass_Database* opened = BorlexApplication()->Databases()->FindDataBaseItem(DatabaseName);
    ASSERT_NE(opened, nullptr);
    // Set only now, because the documents had to be written first. From here on the database
    // counts as opened read-only, which the next line confirms.
    opened->WDODatabase()->SetReadOnly();
    ASSERT_TRUE(opened->OpensReadOnly());
    Driver.SelectNode(documents + QStringList{u"Notes"_s});
    Driver.ClickCommand(LocalizedString(3302));
    Driver.Settle();
    auto* editor = dynamic_cast<TMETH_RTFEditor*>(BorlexMethods().FindMethodForm(CWT_ADCRTF));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->PageCount(), 1);
    QTextEdit* text = editor->Page(0)->LMDRE;
    EXPECT_EQ(text->toPlainText().trimmed(), u"Pit seven"_s);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_FALSE(editor->BTSave()->isEnabled());
    EXPECT_FALSE(editor->BTBold()->isEnabled());
    // Printing changes nothing, so it stays available while saving and formatting are disabled.
    EXPECT_TRUE(editor->BTPrint()->isEnabled());
    Driver.Activate(text);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    // The keys are really sent to the text; the unchanged content shows that it refuses them,
    // beyond what the disabled buttons say.
    TypeKeys(Driver, u" changed"_s);
    EXPECT_EQ(text->toPlainText().trimmed(), u"Pit seven"_s);
    // Nothing was changed, so there is nothing to store, and the call answers true. A false would
    // look like a failed save.
    EXPECT_TRUE(editor->SavePage(0));
    // No message box is expected here, so closing must not ask.
    Driver.Click(editor->BTClose());
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(editor->PageCount(), 0);
    auto stored = Database->DOCUMENTS_ReadDocumentItem(notes);
    ASSERT_TRUE(stored);
    Database->DOCUMENTS_ReadDocumentData(*stored, true);
    ASSERT_TRUE(stored->ADC_DATA);
    // Compared byte by byte: opening the document and closing it again left the stored form
    // untouched.
    EXPECT_EQ(stored->ADC_DATA->Data(), content);
}

TEST_P(DocumentManagerWindow, ALinkedRTFFileIsReplacedWholeBySaveAndKeptWhenItCannotBe)
{
    if (!OpenSite(u"borlex_test_archive_rtflink"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QString folder = Driver.Folder() + u"links/"_s;
    // A folder that holds nothing but the linked file, so that a file left behind by saving would
    // show up in its listing.
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString linked = folder + u"notes.rtf"_s;
    {
        QFile file(linked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi\\deff0 Pit seven\\par}");
    }
    {
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(u"Notes"_s);
        item->SetADC_TYPE(u"RTF"_s);
        // With a file name and no content the document is a link: the text stays in the file, and
        // the archive keeps only where it is. The three link fields below name the owner and are
        // needed before the document is added.
        item->SetADC_FILE(linked);
        item->SetADCLink_DatabaseName(Database->DatabaseName());
        item->SetADCLink_PRJID(ProjectID);
        item->SetADCLink_INVID(u"PROJECT"_s);
        Database->DOCUMENTS_AddDocument(*item, false);
    }
    const QStringList project = SelectRefreshedProject();
    // A linked file is filed under the folders of its path.
    Driver.SelectNode(DocumentsNode(project) + folder.split(u'/', Qt::SkipEmptyParts) + QStringList{u"Notes"_s});
    Driver.ClickCommand(LocalizedString(3302));
    Driver.Settle();
    auto* editor = dynamic_cast<TMETH_RTFEditor*>(BorlexMethods().FindMethodForm(CWT_ADCRTF));
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->PageCount(), 1);
    QTextEdit* text = editor->Page(0)->LMDRE;
    EXPECT_EQ(text->toPlainText().trimmed(), u"Pit seven"_s);
    Driver.Activate(text);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    TypeKeys(Driver, u" has core boxes"_s);
    // Save writes to the linked file and not into the database; the checks below therefore read
    // the folder and the file.
    Driver.Click(editor->BTSave());
    EXPECT_FALSE(text->document()->isModified());
    // The file is replaced as a whole, and whatever was written beside it on the way must be gone
    // afterwards.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{u"notes.rtf"_s}) << "no temporary file stays";
    const TOutsideToolRun unrtf = RunOutsideTool(u"unrtf"_s, {u"--text"_s, linked});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Command.toStdString() << unrtf.Errors.toStdString();
    EXPECT_TRUE(unrtf.Output.simplified().contains(u"Pit seven has core boxes"_s)) << unrtf.Output.toStdString();

    // The folder gone: the save is refused with the file's name and the text stays unsaved.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    text->setFocus();
    // Changed again after the folder is gone, so that there is something to save and the failure
    // can occur.
    TypeKeys(Driver, u"!"_s);
    QString told;
    Driver.OnMessageBox([&](const QString& message) { told = message; }, u"OK"_s);
    Driver.Click(editor->BTSave());
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(told.contains(linked)) << told.toStdString();
    // The mark has to survive the failed save. It is what makes the editor ask before closing, so
    // the text is not lost without a word.
    EXPECT_TRUE(text->document()->isModified());
    EXPECT_FALSE(QFile::exists(linked));
    // Answers the question about the text that could not be saved; with No the page closes without
    // another attempt.
    Driver.OnMessageBox([&](const QString&) {}, u"No"_s);
    Driver.Click(editor->BTClose());
    Driver.ExpectAllWindowsSeen();
}

// "Print and export graphics" on the owner's documents node: the graphics of the folder tree are
// listed checked; one unchecked, the other is written as a DXF file into the folder chosen, and the
// output type is preselected the next time.
TEST_P(DocumentManagerWindow, ArchivedGraphicsAreListedAndExportedAsDxf)
{
    if (!OpenSite(u"borlex_test_archive_print"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    // Builds a layout with the given page size and one rectangle and returns its stored form. The
    // rectangle gives the export something to draw.
    const auto layout = [](int32_t width, int32_t height) {
        auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        graphic->SetIsLayout(true);
        graphic->Page()->GetPageParams()->SetPageSizeX(width);
        graphic->Page()->GetPageParams()->SetPageSizeY(height);
        auto* box = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        box->SetElementPosition(200, 200, 800, 600);
        box->Basic()->SetLayer(1);
        return graphic->SaveToBytes();
    };
    // The colon in the name is wanted: it cannot stand in every file name, and the export has to
    // replace it, as the expected "Site plan 1_500.DXF" shows.
    AddDocument(u"Site plan 1:500"_s, u"WGF"_s, layout(2100, 2970));
    AddDocument(u"Section A"_s, u"WGF"_s, layout(4200, 2970));
    const QStringList project = SelectRefreshedProject();
    const QStringList documents = DocumentsNode(project);
    ASSERT_EQ(documents.size(), project.size() + 1);
    const QString folder = Driver.Folder() + u"export"_s;
    ASSERT_TRUE(QDir().mkpath(folder));

    Driver.SelectNode(documents);
    ASSERT_TRUE(Driver.Offers(LocalizedString(4358)));
    Driver.OnWindow<TMethADCPrintGraphics>([&](TMethADCPrintGraphics& window) {
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty()) << ButtonsThatSayNothing(window).join(u", "_s).toStdString();
        EXPECT_EQ(window.windowTitle(), LocalizedString(4358));
        QTreeWidget& list = *window.LV();
        EXPECT_EQ(list.headerItem()->text(0), LocalizedString(4359));
        // In the order of the folder tree.
        ASSERT_EQ(ListNames(list), (QStringList{u"Section A"_s, u"Site plan 1:500"_s}));
        // Everything is ticked at the start, so the user takes away what is not wanted.
        EXPECT_EQ(list.topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(window.CBDest()->currentIndex(), 0) << "the printer at first";
        // The section unchecked by a click on its box.
        QTreeWidgetItem* section = list.topLevelItem(0);
        const QRect row = list.visualItemRect(section);
        // Ten pixels from the left edge of the row hits the check box of the entry. A click
        // further right would only select it.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(row.left() + 10, row.center().y()));
        EXPECT_EQ(section->checkState(0), Qt::Unchecked);
        EXPECT_TRUE(window.ButtonOK()->isEnabled());
        // With nothing ticked there is nothing to put out.
        QTreeWidgetItem* plan = list.topLevelItem(1);
        const QRect planRow = list.visualItemRect(plan);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(planRow.left() + 10, planRow.center().y()));
        EXPECT_EQ(plan->checkState(0), Qt::Unchecked);
        // OK follows the ticks: it goes off with the last one and comes back with the first, which
        // the following lines check by ticking the plan again.
        EXPECT_FALSE(window.ButtonOK()->isEnabled());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(planRow.left() + 10, planRow.center().y()));
        EXPECT_EQ(plan->checkState(0), Qt::Checked);
        EXPECT_TRUE(window.ButtonOK()->isEnabled());
        Driver.Choose(window.CBDest(), LocalizedString(2614));
        // The export asks for a folder, not for a file; the file names come from the documents.
        Driver.OnFileDialog(folder);
        Driver.Click(window.ButtonOK());
    });
    Driver.ClickCommand(LocalizedString(4358));
    Driver.ExpectAllWindowsSeen();
    const QString dxf = folder + u"/Site plan 1_500.DXF"_s;
    ASSERT_TRUE(QFile::exists(dxf)) << QDir(folder).entryList(QDir::Files).join(u", "_s).toStdString();
    // Exactly one file: the section that was left unticked must not be written.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1) << "the unchecked section is not written";
    // An audit by ezdxf, a reader independent of the program, and not just a check that the file
    // exists.
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(dxf)));

    // The next start preselects the DXF output.
    Driver.OnWindow<TMethADCPrintGraphics>([&](TMethADCPrintGraphics& window) {
        // A new window that still knows the output chosen before, whereas the first one started
        // with the printer at index 0. Cancel then ends it without any output.
        EXPECT_EQ(window.CBDest()->currentIndex(), 1);
        Driver.Click(window.ButtonCancel());
    });
    Driver.ClickCommand(LocalizedString(4358));
    Driver.ExpectAllWindowsSeen();
}

// "Edit graphic" and "Edit document" hand a graphic and an RTF document to the program's own
// windows: the manager closes and the window holds the document.
TEST_P(DocumentManagerWindow, AGraphicAndAnRTFDocumentAreEditedInTheProgramsOwnWindows)
{
    if (!OpenSite(u"borlex_test_archive_own"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* box = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    box->SetElementPosition(200, 200, 800, 600);
    const int32_t section = AddDocument(u"Section A"_s, u"WGF"_s, graphic->SaveToBytes());
    const int32_t notes =
        AddDocument(u"Notes"_s, u"RTF"_s, QByteArray("{\\rtf1\\ansi\\deff0 Pit seven\\par}"));
    SelectRefreshedProject();
    TDesktopRecorder desktop;

    // One button serves both kinds of document. Its caption changes with the type of the selected
    // document, so each case names the text expected.
    const struct
    {
        QString Entry;
        QString Caption;
    } cases[] = {{u"Section A"_s, LocalizedString(2315)}, {u"Notes"_s, LocalizedString(3302)}};
    for (const auto& entry : cases) {
        bool closed = false;
        Driver.OnWindow<TADCMan>([&](TADCMan& window) {
            QTreeWidget& tree = *window.DocTreeView();
            ClickEntry(tree, Child(Child(tree.topLevelItem(0), u"Documents"_s), entry.Entry));
            // The ampersand marks the shortcut letter of a button and is taken out on both sides,
            // so only the visible words are compared.
            EXPECT_EQ(window.BTOLE()->text().remove(u'&'), QString(entry.Caption).remove(u'&'));
            EXPECT_EQ(window.BTOLE()->toolTip(), window.BTOLE()->text().remove(u'&'));
            ASSERT_TRUE(window.BTOLE()->isEnabled());
            Driver.Click(window.BTOLE());
            Driver.Settle();
            // The handler does not click the end button: the manager has to close by itself once
            // the document went to its window.
            closed = !window.isVisible();
        });
        Driver.ClickCommand(LocalizedString(2843));
        Driver.ExpectAllWindowsSeen();
        Driver.Settle();
        EXPECT_TRUE(closed) << entry.Entry.toStdString();
        // Besides being hidden, the manager must no longer be listed among the open windows.
        EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_ADCManager), nullptr) << entry.Entry.toStdString();
    }
    EXPECT_TRUE(desktop.Opened.isEmpty()) << "nothing went to the desktop's program";

    auto* graphics = dynamic_cast<TGRF_MAIN*>(BorlexMethods().FindMethodForm(CWT_GrfMain));
    ASSERT_NE(graphics, nullptr) << "the graphics window opened";
    bool sectionLoaded = false;
    for (int32_t i = 0; i < graphics->GRFPages().Count(); ++i) {
        const TGRF_Page* page = graphics->GRFPages().Page(i);
        // ADCObject is used only after IsADCPage() confirmed that the page belongs to an archived
        // document; the order of the two conditions matters.
        sectionLoaded |= page->IsADCPage() && page->ADCObject->ADC_ID() == section;
    }
    EXPECT_TRUE(sectionLoaded);
    auto* editor = dynamic_cast<TMETH_RTFEditor*>(BorlexMethods().FindMethodForm(CWT_ADCRTF));
    ASSERT_NE(editor, nullptr) << "the RTF editor opened";
    ASSERT_EQ(editor->PageCount(), 1);
    // The editor stayed open while the graphic was handled in its own window; it holds one page,
    // the one opened from the manager.
    EXPECT_EQ(editor->PageControl()->tabText(0), u"Notes"_s);
    EXPECT_EQ(editor->Page(0)->LMDRE->toPlainText().trimmed(), u"Pit seven"_s);
    EXPECT_GT(notes, 0);
}

// The graphic of the graphics window added as "Current graphic": stored in the database, its
// unsaved page leaves the window, and Yes to going on opens it from the archive there.
TEST_P(DocumentManagerWindow, TheCurrentGraphicIsAddedAndEditedOnFromTheArchive)
{
    if (!OpenSite(u"borlex_test_archive_current"_s, true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    TGraphicsWindowSteps steps(Driver);
    // Opened before the manager, because "Current graphic" can be chosen in the add dialog only
    // when there is a graphics window with a graphic.
    TGRF_MAIN& graphics = steps.Open();
    SelectRefreshedProject();
    QStringList asked;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        ClickEntry(tree, Child(tree.topLevelItem(0), u"Documents"_s));
        Driver.OnWindow<TDlgAddADC>([&](TDlgAddADC& dialog) {
            ASSERT_TRUE(dialog.RBGrafik()->isEnabled());
            EXPECT_TRUE(dialog.RBLayout()->isEnabled());
            // This choice needs no file: it names the kind of document by itself and enables the
            // name, which the following checks confirm.
            Driver.Click(dialog.RBGrafik());
            EXPECT_EQ(dialog.LBTypeName()->text(), u'"' + LocalizedString(2959) + u'"');
            EXPECT_TRUE(dialog.RBDataBase()->isChecked());
            ASSERT_TRUE(dialog.EdName()->isEnabled());
            NameAndDescribe(dialog, u"Section B"_s);
        });
        // The question comes after the document was stored, whether to go on working on the
        // archived graphic. Yes leads from the manager back to the graphics window.
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Yes"_s);
        Driver.Click(window.BTNewDoc());
        Driver.ExpectAllWindowsSeen();
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    Driver.Settle();
    EXPECT_EQ(asked, QStringList{LocalizedString(3319)});
    EXPECT_EQ(BorlexMethods().FindMethodForm(CWT_ADCManager), nullptr) << "the manager closed";

    auto set = ReadProjectDocuments();
    TWClass_DocumentItem* added = set->FindFirstDokumentByName(u"Section B"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ADC_TYPE(), u"WGF"_s);
    // Stored in the database and not linked, matching the choice that the dialog had preset.
    EXPECT_TRUE(added->StoredInDB());
    Database->DOCUMENTS_ReadDocumentData(*added, true);
    ASSERT_TRUE(added->ADC_DATA);
    // The same window as before and not a second one; only then may the reference taken at the
    // start still be used below.
    ASSERT_EQ(BorlexMethods().FindMethodForm(CWT_GrfMain), &graphics);
    bool fromArchive = false;
    for (int32_t i = 0; i < graphics.GRFPages().Count(); ++i) {
        const TGRF_Page* page = graphics.GRFPages().Page(i);
        fromArchive |= page->IsADCPage() && page->ADCObject->ADC_ID() == added->ADC_ID();
    }
    EXPECT_TRUE(fromArchive);
    // One page in all: the archived one took the place of the unsaved one, so the user does not go
    // on working in a copy that is not stored.
    EXPECT_EQ(graphics.GRFPages().Count(), 1) << "the unsaved page went";
}

// "Create document" offers a new map, a new graphic and an RTF document; the graphic is stored in
// its file form and opens as a graphic.
TEST_P(DocumentManagerWindow, CreateDocumentMakesANewGraphic)
{
    if (!OpenSite(u"borlex_test_archive_create"_s, true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    SelectRefreshedProject();
    const QStringList offered =
        CreateDocument(LocalizedString(1169), u"WGF"_s, LocalizedString(1378), u"Section C"_s);
    // The whole list in its order, so a kind added or left out is noticed here.
    EXPECT_EQ(offered, (QStringList{LocalizedString(4869), LocalizedString(1169), LocalizedString(4638)}));

    auto set = ReadProjectDocuments();
    TWClass_DocumentItem* added = set->FindFirstDokumentByName(u"Section C"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ADC_TYPE(), u"WGF"_s);
    Database->DOCUMENTS_ReadDocumentData(*added, true);
    ASSERT_TRUE(added->ADC_DATA);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // Reading the stored bytes back shows that they are a complete graphic, although nobody has
    // drawn anything yet.
    graphic->LoadFromBytes(added->ADC_DATA->Data());
    EXPECT_FALSE(graphic->IsLayout());
}

// A new map is stored in the map file form: the stream of an empty map with its header, which
// reads back as a map without layers.
TEST_P(DocumentManagerWindow, CreateDocumentMakesANewMap)
{
    if (!OpenSite(u"borlex_test_archive_createmap"_s, true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    SelectRefreshedProject();
    CreateDocument(LocalizedString(4869), u"WGM"_s, LocalizedString(4869), u"Site map"_s);

    auto set = ReadProjectDocuments();
    TWClass_DocumentItem* added = set->FindFirstDokumentByName(u"Site map"_s);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ADC_TYPE(), u"WGM"_s);
    Database->DOCUMENTS_ReadDocumentData(*added, true);
    ASSERT_TRUE(added->ADC_DATA);
    const QByteArray bytes = added->ADC_DATA->Data();
    // The header names the map's stream: its identifier text, then major version 4.
    const QByteArray identifier("Borlex20-BorlexEmbeddedGISMap");
    // The identifier may have a few bytes before it but has to begin within the first eight. If it
    // is not found at all, the start of the content is printed in hexadecimal.
    const qsizetype at = bytes.indexOf(identifier);
    ASSERT_GE(at, 0) << bytes.left(64).toHex().toStdString();
    EXPECT_LT(at, 8);
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // The second half of the check: the bytes do not only carry the right header, they also load
    // as a map with an empty list of layers.
    map->LoadFromBytes(bytes);
    ASSERT_NE(map->VEZO_Layers(), nullptr);
    EXPECT_EQ(map->VEZO_Layers()->Count(), 0);
    EXPECT_EQ(map->InternalVersion(), 4);
}

// Dragging in the manager of the database with its projects shown: the project's plan dropped onto
// its own folder "Photos" moves there; dropped onto the database's folder it asks 2931 and is
// linked to the database from then on.
TEST_P(DocumentManagerWindow, ADocumentDroppedOntoAnotherOwnersFolderIsLinkedThere)
{
    const QString serverDatabase = u"borlex_test_archive_drop"_s;
    if (!OpenSite(serverDatabase))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    // The drop of the tree's selected entry onto the target, as the tree's drop hands it over (the
    // drag gesture itself needs a window system's drag manager).
    TADCMan* manager = nullptr;
    // The tree is not needed, because the manager takes its own selected entry as the source.
    // Every drop therefore has to be preceded by a click on the entry to be moved.
    const auto drop = [&manager](QTreeWidget&, QTreeWidgetItem* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_NE(manager, nullptr);
        manager->DropOn(target);
    };
    QString asked;
    Driver.SelectNode({u"Databases"_s, DatabaseName});
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        // Valid only while this handler runs; drop() is called nowhere else.
        manager = &window;
        QTreeWidget& tree = *window.DocTreeView();
        Driver.OnWindow<TDlg_ADCSubParams>([&](TDlg_ADCSubParams& dialog) { Driver.Click(dialog.BtnOK()); });
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        Driver.ExpectAllWindowsSeen();
        QTreeWidgetItem* owner = tree.topLevelItem(0);
        ASSERT_NE(owner, nullptr);
        ASSERT_GE(owner->childCount(), 2);
        // Child 0 of the owner is the database's own documents folder and child 1 the project,
        // whose first child is the project's documents folder.
        QTreeWidgetItem* databaseRoot = owner->child(0);
        QTreeWidgetItem* projectRoot = owner->child(1)->child(0);
        ASSERT_NE(projectRoot, nullptr);
        QTreeWidgetItem* photos = Child(projectRoot, u"Photos"_s);

        // Within the project: into its folder.
        ClickEntry(tree, Child(projectRoot, u"Plan"_s));
        drop(tree, photos);
        // Dropped onto a folder that was not its parent, the document is put behind the entries
        // already there. No question is asked, since the owner stays the same.
        EXPECT_EQ(Captions(photos), (QStringList{u"core box"_s, u"Log"_s, u"Plan"_s}));
        EXPECT_EQ(Captions(projectRoot), QStringList{u"Photos"_s});
        // A folder onto its own document is refused: nothing moves.
        ClickEntry(tree, photos);
        drop(tree, Child(photos, u"Log"_s));
        // "Photos" cannot go into itself. The drop does nothing and needs no message, so the test
        // registers none.
        EXPECT_EQ(Captions(projectRoot), QStringList{u"Photos"_s});

        // To the database: asked, then linked there.
        ClickEntry(tree, Child(photos, u"Plan"_s));
        Driver.OnMessageBox([&](const QString& text) { asked = text; }, u"Yes"_s);
        drop(tree, databaseRoot);
        Driver.ExpectAllWindowsSeen();
        // The entry has to appear at the new owner and vanish from the old one; both trees are
        // shown in the same window.
        EXPECT_TRUE(Captions(databaseRoot).contains(u"Plan"_s));
        EXPECT_FALSE(Captions(photos).contains(u"Plan"_s));
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    // The message box breaks long lines.
    EXPECT_EQ(asked.simplified(), LocalizedStringFmt(2931, {u"Pit 7"_s, DatabaseName}).simplified());
    const QString prefix = Database->WDODatabase()->WDO_GetPrefixTabName(QString());
    // Together with the prefix above made into a text while the database object is still there,
    // for the client's query after the program's end.
    const QString plan = QString::number(Plan);
    Driver.Stop();
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                 u"SELECT PRJ_ID, INVID FROM "_s + prefix + u"ADC_ADCLINK WHERE ADC_ID = "_s + plan,
                                 serverDatabase),
              QStringList{u"DBDEF|DATABASE"_s});
}

// "Start linked program" hands a temporary file of the document to the desktop. Leaving the entry
// asks whether the program still edits it; Cancel goes on: a changed file is stored after the
// question (content, size and date), an unchanged one is removed without a word.
TEST_P(DocumentManagerWindow, ADocumentEditedInTheDesktopsProgramIsTakenBackWhenLeft)
{
    if (!OpenSite(u"borlex_test_archive_ole"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = SelectRefreshedProject();
    TDesktopRecorder desktop;
    // 35 bytes, shown as 35 div 1024 + 1 = 1 KB, while the old content of 3000 bytes was shown as
    // 3 KB. The size line can thus tell the two apart.
    const QByteArray edited("core box of pit 7, described again\n");
    QStringList asked;
    QString firstFile;
    QString secondFile;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        QTreeWidgetItem* photos = Child(documents, u"Photos"_s);
        ClickEntry(tree, Child(photos, u"core box"_s));
        ASSERT_TRUE(window.BTOLE()->isEnabled()) << window.BTOLE()->toolTip().toStdString();
        Driver.Click(window.BTOLE());
        ASSERT_EQ(desktop.Opened.size(), 1);
        firstFile = desktop.Opened.front().toLocalFile();
        {
            // Plays the part of the desktop's program, which saves its work into the file it was
            // given.
            QFile file(firstFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(edited);
        }
        // File dates count in days, so 10.0 / 86400.0 is ten seconds. Without this step the write
        // could fall into the same moment as the making of the file, and the change might not be
        // seen by its date.
        ASSERT_TRUE(SetFileDate(firstFile, GetFileDate(firstFile) + 10.0 / 86400.0));
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Cancel"_s);
        // The two boxes are answered in the order of registration: Cancel says that the program no
        // longer edits the document, and Yes agrees to take the changed file back.
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Yes"_s);
        ClickEntry(tree, Child(photos, u"Log"_s));
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(tree.currentItem()->text(0), u"Log"_s);

        // Unchanged: after Cancel the file goes without a question.
        Driver.Click(window.BTOLE());
        ASSERT_EQ(desktop.Opened.size(), 2);
        // The second file belongs to "Log", which is selected now, and is not touched by the test.
        // Only one answer is registered below, so a second question would be noticed.
        secondFile = desktop.Opened.back().toLocalFile();
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Cancel"_s);
        ClickEntry(tree, Child(photos, u"core box"_s));
        Driver.ExpectAllWindowsSeen();
        // Going back to "core box" shows the size of the new content, so the manager's own entry
        // was brought up to date and not just the row in the database.
        EXPECT_EQ(window.LBSize()->text(),
                  LocalizedString(2892) + u":  "_s + QString::number(edited.size()) + u" Byte  (1 KB)"_s);
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(asked.size(), 3);
    // Only the start is compared, because this question goes on after the sentence that names the
    // document.
    EXPECT_TRUE(asked[0].simplified().startsWith(LocalizedStringFmt(2881, {u"core box"_s}).simplified()));
    EXPECT_EQ(asked[1].simplified(), LocalizedStringFmt(2883, {u"core box"_s}).simplified());
    EXPECT_TRUE(asked[2].simplified().startsWith(LocalizedStringFmt(2881, {u"Log"_s}).simplified()));
    // Both temporary files are gone, the one taken back and the one left unchanged.
    EXPECT_FALSE(QFile::exists(firstFile));
    EXPECT_FALSE(QFile::exists(secondFile));
    auto set = ReadProjectDocuments();
    TWClass_DocumentItem* core = set->FindFirstDokumentByName(u"core box"_s);
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->ADC_SIZE(), edited.size());
    Database->DOCUMENTS_ReadDocumentData(*core, true);
    ASSERT_TRUE(core->ADC_DATA);
    // The content comes from the database and equals what the outside program wrote.
    EXPECT_EQ(core->ADC_DATA->Data(), edited);
}

TEST_P(DocumentManagerWindow, ADocumentStillOpenInTheDesktopsProgramIsLeftBeforeItIsDeleted)
{
    if (!OpenSite(u"borlex_test_archive_oledel"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = SelectRefreshedProject();
    TDesktopRecorder desktop;
    QStringList asked;
    QString openedFile;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        QTreeWidgetItem* photos = Child(documents, u"Photos"_s);
        ClickEntry(tree, Child(photos, u"core box"_s));
        Driver.Click(window.BTOLE());
        ASSERT_EQ(desktop.Opened.size(), 1);
        openedFile = desktop.Opened.front().toLocalFile();
        // The copy has to exist here, so that its absence after the second attempt means
        // something.
        ASSERT_TRUE(QFile::exists(openedFile));

        // Still editing: nothing is deleted and the copy stays.
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"OK"_s);
        // Deleting leaves the entry first and so asks about the running program. OK means that it
        // is still at work, and then the deletion stops before its own question.
        Driver.Click(window.BTDel());
        Driver.ExpectAllWindowsSeen();
        ASSERT_NE(Child(photos, u"core box"_s), nullptr);
        EXPECT_TRUE(QFile::exists(openedFile));

        // The program is gone: its copy goes, then the deletion is asked for.
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Cancel"_s);
        Driver.OnMessageBox([&](const QString& text) { asked.append(text); }, u"Yes"_s);
        // The second attempt passes both questions: Cancel for the program that is no longer
        // running, after which the copy is removed, and Yes for the deletion itself.
        Driver.Click(window.BTDel());
        Driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(QFile::exists(openedFile));
        QStringList left;
        for (int i = 0; i < photos->childCount(); ++i)
            left.append(photos->child(i)->text(0));
        // The names are collected first because the helper Child() would report a missing entry as
        // a failure, while here it is the wanted result.
        EXPECT_FALSE(left.contains(u"core box"_s)) << left.join(u", "_s).toStdString();
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked[0].simplified().startsWith(LocalizedStringFmt(2881, {u"core box"_s}).simplified()));
    EXPECT_TRUE(asked[1].simplified().startsWith(LocalizedStringFmt(2881, {u"core box"_s}).simplified()));
    EXPECT_EQ(asked[2].simplified(), LocalizedStringFmt(2874, {u"core box"_s}).simplified());
    auto set = ReadProjectDocuments();
    // Also gone from the stored set, so the entry did not just leave the window.
    EXPECT_EQ(set->FindFirstDokumentByName(u"core box"_s), nullptr);
}

TEST_P(DocumentManagerWindow, ADeletedFolderLeavesTheStoredTreeWithItsDocumentsAtOnce)
{
    if (!OpenSite(u"borlex_test_archive_deldir"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = SelectRefreshedProject();
    QString asked;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        ClickEntry(tree, Child(documents, u"Photos"_s));
        ASSERT_TRUE(window.BTDel()->isEnabled());
        // A single question covers the folder with all that is in it; the documents are not asked
        // for one by one.
        Driver.OnMessageBox([&](const QString& text) { asked = text; }, u"Yes"_s);
        Driver.Click(window.BTDel());
        Driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(Captions(documents).contains(u"Photos"_s));

        // Stored while the window is still open: the folder and its documents are gone together.
        auto set = ReadProjectDocuments();
        // The set was read past the manager, so this is the stored state before the window had a
        // chance to save anything on closing.
        EXPECT_EQ(set->DocumentStructure()->FindFolder(u"Photos"_s), nullptr);
        EXPECT_EQ(set->FindFirstDokumentByName(u"core box"_s), nullptr);
        EXPECT_EQ(set->FindFirstDokumentByName(u"Log"_s), nullptr);
        // "Plan" lies outside the folder and has to stay, which shows that only the folder's own
        // documents were deleted.
        EXPECT_NE(set->FindFirstDokumentByName(u"Plan"_s), nullptr);
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(asked.simplified().startsWith(LocalizedStringFmt(2899, {u"Photos"_s}).simplified()))
        << asked.toStdString();
    // Read once more after closing: the manager must not write back a tree that still holds the
    // folder.
    auto set = ReadProjectDocuments();
    EXPECT_EQ(set->DocumentStructure()->FindFolder(u"Photos"_s), nullptr);
}

TEST_P(DocumentManagerWindow, AFolderWhoseDeletionFailedStaysInTheStoredTree)
{
    if (!OpenSite(u"borlex_test_archive_delfail"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    const QStringList project = SelectRefreshedProject();
    TPJO_Database& physical = *Database->WDODatabase();
    // The names of the table that holds the folder trees and of its hiding place. Renaming it
    // makes the real statement fail in the real database, so no part of the program has to be
    // replaced for the test.
    const QString structure = physical.WDO_GetPrefixTabName(u"ADC_ADCSTRUC"_s);
    const QString away = physical.WDO_GetPrefixTabName(u"ADC_AWAY"_s);
    QStringList error;
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        QTreeWidgetItem* documents = Child(tree.topLevelItem(0), u"Documents"_s);
        ClickEntry(tree, Child(documents, u"Photos"_s));
        // The folder tree cannot be written: the deletion fails inside its transaction.
        physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_SQLTableName(structure) + u" RENAME TO "_s +
                            physical.WDO_QuoteName(away));
        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        // The failure has to reach the user as an error dialog; its lines are kept to show that
        // there was one.
        Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        Driver.Click(window.BTDel());
        Driver.ExpectAllWindowsSeen();
        // Put back before the window closes. Only then could closing store a tree without the
        // folder, and only then does the check at the end say that it did not.
        physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_SQLTableName(away) + u" RENAME TO "_s +
                            physical.WDO_QuoteName(structure));
        // Closing stores no tree that lost the folder.
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(error.isEmpty());
    auto set = ReadProjectDocuments();
    // The folder and both its documents are still there, so the failed deletion was taken back as
    // a whole.
    EXPECT_NE(set->DocumentStructure()->FindFolder(u"Photos"_s), nullptr);
    EXPECT_NE(set->FindFirstDokumentByName(u"core box"_s), nullptr);
    EXPECT_NE(set->FindFirstDokumentByName(u"Log"_s), nullptr);
}

TEST_P(DocumentManagerWindow, ADropOntoAnotherOwnerThatFailsLeavesBothStoredTrees)
{
    const QString serverDatabase = u"borlex_test_archive_dropfail"_s;
    if (!OpenSite(serverDatabase))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    RegisterDescriptionType();
    AddProjectDocuments();
    // The document's place before the attempt, to be compared with its place afterwards. An empty
    // path would make that comparison worthless, hence the assertion.
    const QString before = ReadProjectDocuments()->GetFullDocumentPath(Plan);
    ASSERT_FALSE(before.isEmpty());
    TPJO_Database& physical = *Database->WDODatabase();
    const QString structure = physical.WDO_GetPrefixTabName(u"ADC_ADCSTRUC"_s);
    const QString away = physical.WDO_GetPrefixTabName(u"ADC_AWAY"_s);
    QStringList error;
    Driver.SelectNode({u"Databases"_s, DatabaseName});
    Driver.OnWindow<TADCMan>([&](TADCMan& window) {
        QTreeWidget& tree = *window.DocTreeView();
        Driver.OnWindow<TDlg_ADCSubParams>([&](TDlg_ADCSubParams& dialog) { Driver.Click(dialog.BtnOK()); });
        QTest::mouseClick(window.CBSubDoks(), Qt::LeftButton, {}, QPoint(8, window.CBSubDoks()->height() / 2));
        Driver.ExpectAllWindowsSeen();
        QTreeWidgetItem* owner = tree.topLevelItem(0);
        ASSERT_NE(owner, nullptr);
        ASSERT_GE(owner->childCount(), 2);
        QTreeWidgetItem* databaseRoot = owner->child(0);
        QTreeWidgetItem* projectRoot = owner->child(1)->child(0);
        ASSERT_NE(projectRoot, nullptr);
        ClickEntry(tree, Child(projectRoot, u"Plan"_s));
        // The folder trees cannot be written: the move fails inside its transaction.
        physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_SQLTableName(structure) + u" RENAME TO "_s +
                            physical.WDO_QuoteName(away));
        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        // The drop is called directly and not from an event of the tree. The guard catches the
        // error that leaves it and shows it in the dialog expected above; without it the error
        // would run into the test.
        ApplicationRunGuarded([&] { window.DropOn(databaseRoot); });
        Driver.ExpectAllWindowsSeen();
        // The table has its name again before the window closes, so a tree with the move in it
        // could be stored if the manager still held it as changed.
        physical.ExecuteSQL(u"ALTER TABLE "_s + physical.WDO_SQLTableName(away) + u" RENAME TO "_s +
                            physical.WDO_QuoteName(structure));
        // Closing stores no tree that holds the move.
        Driver.Click(window.ButtonEnd());
    });
    Driver.ClickCommand(LocalizedString(2843));
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(error.isEmpty());
    // The project's tree still shows the document at its old place.
    EXPECT_EQ(ReadProjectDocuments()->GetFullDocumentPath(Plan), before);
    // The database as an owner has its own fixed project id and INVID. Its stored tree is read
    // apart from the project's, since a move touches both.
    auto databaseSet = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    databaseSet->PRJID = u"DBDEF"_s;
    databaseSet->INVID = u"DATABASE"_s;
    databaseSet->LinkType = AdcTet_Database;
    Database->DOCUMENTS_HandleStructure(tecmd_select, *databaseSet);
    // An empty path means that the document is not in this tree.
    EXPECT_EQ(databaseSet->GetFullDocumentPath(Plan), QString());
    const QString prefix = Database->WDODatabase()->WDO_GetPrefixTabName(QString());
    const QString plan = QString::number(Plan);
    // Ends the program, so the client below sees what was finally stored. The one link still names
    // the project, so neither the trees nor the link kept a part of the move.
    Driver.Stop();
    EXPECT_EQ(DatabaseClientRows(GetParam(), Driver.Folder() + u"site.db"_s,
                                 u"SELECT INVID FROM "_s + prefix + u"ADC_ADCLINK WHERE ADC_ID = "_s + plan,
                                 serverDatabase),
              QStringList{u"PROJECT"_s});
}

// The TEST_P bodies above run only through this line, once for each backend. OpenSite ends a run
// early when its server is not there.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(DocumentManagerWindow);

// A linked document that is an SQLite database the program has open is never read to tell its type
// or to show it in the program's own viewer: it goes to the desktop's program, and the connection
// keeps its locks, so that another program reading the database leaves the write-ahead log the
// program goes on writing into.
TEST(DocumentViewer, AnOpenDatabaseFileIsNeitherSniffedNorShownAndKeepsItsLocks)
{
    QTemporaryDir folder;
    // Keeps a connection to the database open in this process for the whole test; the files and
    // locks checked below belong to it.
    TOpenSQLiteFile database(folder.filePath(u"site.db"_s));
    const QString file = database.FileName();
    struct Case
    {
        const char* name;
        // Gives true if the file was taken for a runnable one or shown by the viewer. For each of
        // the three cases the expected answer is false.
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"runnable", [&] { return IsRunnableDocumentFile(file); }},
        {"viewer", [&] { return ShowArchiveDocumentInViewer(u"DB"_s, file, u"site"_s); }},
        {"viewer of the log",
         [&] { return ShowArchiveDocumentInViewer(u"DB-WAL"_s, file + u"-wal"_s, u"log"_s); }},
    };
    for (const Case& c : cases) {
        // A fresh row before each case gives the write-ahead log new content, so each check starts
        // from a database in use.
        database.AddRow();
        EXPECT_FALSE(c.run()) << c.name;
        // On POSIX systems a process loses its record locks on a file as soon as it closes any
        // descriptor of it. Merely opening the database file to look at its type would therefore
        // release SQLite's locks, and that is checked after each case.
        EXPECT_TRUE(database.KeepsItsLocks()) << c.name;
    }
}
