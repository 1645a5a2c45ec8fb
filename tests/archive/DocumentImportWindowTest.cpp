// The bulk document import from the click in the running program: started on the query of a
// project's objects, the files of a folder chosen, the core photographs' import format taken, the
// objects found by a general-data field, the documents stored with their depths in a folder path;
// the missing import formats downloaded from the update server; the import formats edited.

#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TLoopbackHTTPServer.h"
#include "TW_GuidePictures.h"

#include "archive/commands/TDocumentDescriptionRegistration.h"
#include "archive/ui/TMethImportDocuments.h"
#include "archive/ui/TWFRM_DocImportDepths.h"
#include "archive/ui/TWFRM_DocumentImportRegExStandard.h"
#include "commands/TW_MethodIdent.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "documents/TW_DocumentsOfObject.h"
#include "documents/standards/TW_DocumentImportRegExStandard.h"
#include "documents/standards/TW_DocumentImportRegExStandards.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TDlgShowProtokoll.h"
#include "shell/objectmanager/TWOMDB_Objects.h"
#include "shell/ui/commands/TMethLocationCreate.h"
#include "shell/ui/queries/TMethBuildObjectQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DocumentImportWindowTest {

// The site's name serves twice: as the caption under "Databases" in the tree, and as the key by
// which OpenSite finds the open database again.
const QString ImportDatabaseName = u"Site D"_s;
// This ID is part of the object IDs the first test expects, such as PIT0090002BOH000 for the
// second borehole, so changing it changes those as well.
const QString ImportProjectID = u"PIT009"_s;

// Clicks near the left edge at half height, because a check box reacts only over its indicator and
// caption: in a wide box with a short caption, a click in the middle would hit nothing. The
// assertion ends just this helper, so a hidden or disabled box is reported and the calling test
// goes on.
void ClickBox(TBorlexWindowDriver& driver, QAbstractButton* box)
{
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    driver.Settle();
}

// Chooses the first top-level row whose text in the column equals the given text exactly; deeper
// levels are not searched. When no row matches, the test is marked as failed but continues. Unlike
// ClickBox it does not settle the driver afterwards.
void ClickRow(QTreeWidget& list, int column, const QString& text)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list.topLevelItem(i);
        if (item->text(column) != text)
            continue;
        // The row has to be scrolled into view first, since visualItemRect gives viewport
        // coordinates and a row outside the viewport could not be hit by the click.
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
        return;
    }
    ADD_FAILURE() << "no row " << text.toStdString();
}

// The site database with project "Pit 9" on the backend.
class TDocumentImportSite
{
protected:
    explicit TDocumentImportSite(TTestBackend backend) : Backend(backend) {}

    // Starts the program and opens the database with its project; it has to come before all other
    // helpers, since these need the running driver or Database. It returns false in two cases: the
    // database could not be opened, with the reason in WhyNot, or it is not in the program's list
    // afterwards, which also marks the test as failed and leaves WhyNot empty.
    bool OpenSite(const QString& serverDatabase)
    {
        Driver.Start();
        QString whyNot;
        if (!OpenDatabaseWithProject(Driver, Backend, ImportDatabaseName, serverDatabase, u"Pit 9"_s,
                                     ImportProjectID, whyNot)) {
            WhyNot = whyNot;
            return false;
        }
        Database = BorlexApplication()->Databases()->FindDataBaseItem(ImportDatabaseName);
        EXPECT_NE(Database, nullptr);
        return Database != nullptr;
    }

    // Returns the tree path of the project's objects node. The node is recognised by the type of
    // its data and not by its caption, so the language of the program does not matter. If there is
    // none, the test is marked as failed and the project's own path comes back.
    QStringList ObjectsNode()
    {
        const QStringList project{u"Databases"_s, ImportDatabaseName, u"Pit 9"_s};
        QTreeWidgetItem* item = Driver.ExpandNode(project);
        for (int i = 0; item && i < item->childCount(); ++i)
            if (dynamic_cast<const TWOMDB_Objects*>(TBorlexTreeView::NodeData(item->child(i))))
                return project + QStringList{item->child(i)->text(0)};
        ADD_FAILURE() << "no objects node";
        return project;
    }

    // Boreholes made by "New object", named by their long names as their editor would name them;
    // the query of all objects, run again, as the selected node.
    QStringList MakeBoreholes(const QStringList& names)
    {
        const QStringList objects = ObjectsNode();
        for (qsizetype n = 0; n < names.size(); ++n) {
            // The objects node is selected anew for every borehole, because the command below acts
            // on the selected node and the previous round has opened an editor in between.
            Driver.SelectNode(objects);
            // The steps for the form are handed to the driver before the command that opens it.
            // All tests here keep to this order: first say what to do with a window, then trigger
            // it, then check with ExpectAllWindowsSeen that it really appeared.
            Driver.OnWindow<TMethLocationCreate>([&](TMethLocationCreate& form) {
                TBorlexListView* view = form.DescView();
                for (int i = 0; i < view->topLevelItemCount(); ++i)
                    if (view->topLevelItem(i)->text(1) == u"BOREHOLE"_s) {
                        view->scrollToItem(view->topLevelItem(i));
                        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                          view->visualItemRect(view->topLevelItem(i)).center());
                    }
                Driver.Click(form.ButtonOK());
            });
            Driver.ClickCommand(LocalizedString(2318));
            Driver.ExpectAllWindowsSeen();
            Driver.Settle();
            // The editor opened for the new borehole is closed before the next round, so that
            // every borehole starts from the same state.
            BorlexMethods().TryCloseBorlexMethod(CWT_BASEditor, true);
            Driver.Settle();
        }
        TPJO_Database& physical = *Database->WDODatabase();
        for (qsizetype i = 0; i < names.size(); ++i)
            for (const QString& table : {u"LOC_LOCREG"_s, u"LOC_BHHEAD"_s})
                physical.ExecuteSQL(u"UPDATE "_s +
                                    physical.WDO_SQLTableName(physical.WDO_GetPrefixTabName(table)) +
                                    u" SET LONGNAME = '%1' WHERE PRJ_ID = '%2' AND LOCID = %3"_s.arg(names[i])
                                        .arg(ImportProjectID)
                                        .arg(i + 1));
        Driver.ExpandNode(objects);
        // The query is taken as the first child of the objects node. Without any child, value(0)
        // gives an empty caption instead of reading past the end of the list.
        const QStringList query = objects + QStringList{Driver.ChildCaptions(objects).value(0)};
        // The names were changed directly in the database, behind the program's back, so the query
        // has to run again before the program can know them.
        Driver.SelectNode(query);
        Driver.TriggerPopupEntry(LocalizedString(2378));
        Driver.ExpectAllWindowsSeen();
        // The first test relies on this selection: it triggers the import command without
        // selecting a node itself.
        Driver.SelectNode(query);
        return query;
    }

    // Writes a file below the "photos" folder and returns its path. The name may contain a
    // sub-folder: "deeper/B12_4,0_5,5.JPG" makes "photos/deeper" first. An existing file is
    // overwritten. The file is closed when the function returns, so the program finds the complete
    // content.
    QString WriteFile(const QString& name, const QByteArray& content)
    {
        const QString path = Driver.Folder() + u"photos/"_s + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // Asks the database through a client outside the program, so that the tests see what was
    // really stored and not what the program holds in memory. Each row comes as one string with
    // its columns joined by "|". The tests call it after Driver.Stop().
    QStringList Rows(const QString& sql, const QString& serverDatabase)
    {
        return DatabaseClientRows(Backend, Driver.Folder() + u"site.db"_s, sql, serverDatabase);
    }

    TTestBackend Backend;
    TBorlexWindowDriver Driver;
    // Set by OpenSite and null before that. The item belongs to the application's list of
    // databases and is not deleted here.
    TWClass_Database* Database = nullptr;
    // The reason why the database could not be opened; the tests pass it on when they end early.
    QString WhyNot;
};

// The dialog's visible frame of the class (frames carry no meta object of their own).
template <class T> T* FindFrame(QWidget& dialog)
{
    // Because of the missing meta object, findChildren cannot look for T itself; it collects all
    // widgets and the dynamic_cast picks the frame. Hidden frames are passed over, so a frame that
    // exists but is not shown counts as not found. The result may be null and has to be checked.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (auto* frame = dynamic_cast<T*>(child); frame && frame->isVisible())
            return frame;
    return nullptr;
}

// A click on the entry of the property dialog's tree with the caption.
void ClickTreeEntry(TDlg_TWProp& dialog, const QString& caption)
{
    QTreeWidget* tree = dialog.ClassEditPanel()->PropertyTV();
    // Entries below a collapsed parent have no rectangle to click on, so the whole tree is
    // expanded first. The iterator then walks through all levels, where ClickRow looks at the top
    // level only.
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->text(0) != caption)
            continue;
        tree->scrollToItem(*it);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(*it).center());
        return;
    }
    ADD_FAILURE() << "no entry " << caption.toStdString();
}

// The message box wraps its lines.
QString WithoutBlanks(QString text)
{
    // All white space goes, not just line breaks, because a wrap may stand where the original text
    // has a blank. Both texts of a comparison have to pass through here.
    return text.remove(QRegularExpression(u"\\s"_s));
}

// The fixture of the test that runs on every database backend. The parameter goes on to
// TDocumentImportSite, so the helpers work with the backend of the current run.
class DocumentImportWindow : public ::testing::TestWithParam<TTestBackend>, protected TDocumentImportSite
{
protected:
    DocumentImportWindow() : TDocumentImportSite(GetParam()) {}
};

// The download of the import formats does not depend on the database: SQLite only.
class DocumentImportFormatsWindow : public ::testing::Test, protected TDocumentImportSite
{
protected:
    DocumentImportFormatsWindow() : TDocumentImportSite(TTestBackend::SQLite) {}
};

} // namespace DocumentImportWindowTest

using namespace DocumentImportWindowTest;

TEST_P(DocumentImportWindow, CorePhotosOfAFolderGoToTheBoreholesTheirNamesName)
{
    const QString serverDatabase = u"borlex_test_archive_bulkimport"_s;
    if (!OpenSite(serverDatabase))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    // B1 gets no photo, although its name is the beginning of B12. This shows that the whole
    // object name has to match: both photos of B12 must go to B12 and none to B1.
    const QStringList query = MakeBoreholes({u"B1"_s, u"B12"_s});
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_DEPT"_s));
    // The length is given because the text starts with bytes outside plain text: 4 of them and 13
    // characters make 17. With the 900 filling bytes the content is 917 bytes long, and it is
    // compared as a whole after the import.
    const QByteArray first = QByteArray("\xff\xd8\xff\xe0 core B12 top", 17) + QByteArray(900, 'a');
    WriteFile(u"B12_3.5_4.0.jpg"_s, first);
    // This file differs from the first in three ways at once: it lies in a sub-folder, its
    // extension is in capitals and its depths have decimal commas. It must be imported all the
    // same, with the depths 4.0 and 5.5.
    WriteFile(u"deeper/B12_4,0_5,5.JPG"_s, QByteArray(1200, 'b'));
    // The name fits the depth format, but there is no borehole B7. The file is therefore counted
    // in the folder, while no document may come of it.
    WriteFile(u"B7_1.0_2.0.jpg"_s, QByteArray(300, 'c'));
    WriteFile(u"notes.txt"_s, "not a photo");
    ASSERT_TRUE(Driver.Offers(LocalizedString(8324)));

    // Declared outside the window's steps, because the protocol appears from within them and is
    // checked only after the import window has closed.
    QStringList protocol;
    // These steps run while the command further down is executed. A failed ASSERT inside returns
    // from the lambda only; the checks after the command are still carried out.
    Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
        EXPECT_EQ(window.windowTitle(), LocalizedString(8324));
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty())
            << ButtonsThatSayNothing(window).join(u", "_s).toStdString();
        EXPECT_FALSE(window.ButtonOK()->isEnabled());
        EXPECT_EQ(window.LblChose()->text(), LocalizedString(2491));
        EXPECT_EQ(window.DestFields()->headerItem()->text(0), LocalizedString(6301));
        EXPECT_EQ(window.DescView()->headerItem()->text(0), LocalizedString(2877));
        EXPECT_FALSE(window.CbxDepth()->isEnabled());

        // Step 1: the type, the folder with its sub-folders, several photos per object.
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        Driver.OnFileDialog(Driver.Folder() + u"photos"_s);
        Driver.Click(window.SpeedSelDir());
        Driver.ExpectAllWindowsSeen();
        // Two files at first: B12_3.5_4.0.jpg and the one of B7. The text file has another type,
        // and the photo in "deeper" joins as the third once the sub-folders are included.
        EXPECT_EQ(window.LblFileCount()->text(), LocalizedStringFmt(8345, {u"2"_s}));
        ClickBox(Driver, window.CbxSubFolders());
        EXPECT_EQ(window.LblFileCount()->text(), LocalizedStringFmt(8345, {u"3"_s}));
        ClickBox(Driver, window.CbxMultipleFiles());
        EXPECT_TRUE(window.DdlRegExStandards()->isEnabled());
        EXPECT_EQ(window.DdlRegExStandards()->count(), 1) << "general formats only";
        // The file of formats holds one general and one depth format, so the count is 1 before and
        // after the switch. Only the name checked below proves that the list has changed.
        ClickBox(Driver, window.CbxDepth());
        ASSERT_EQ(window.DdlRegExStandards()->count(), 1) << "depth formats only";
        EXPECT_EQ(window.DdlRegExStandards()->currentText(), u"Depth (object_from_to)"_s)
            << "the default format comes selected";

        // Step 2: the objects by their long name.
        Driver.Click(window.BtnMapping());
        EXPECT_EQ(window.Pages()->currentIndex(), 1);
        EXPECT_TRUE(window.CbxUserDefinedFields()->isChecked());
        ClickRow(*window.DestFields(), 1, u"LONGNAME"_s);
        EXPECT_EQ(window.Controller().Field, u"LONGNAME"_s);
        // A click on a column's header sorts the fields by it without regard to case; the chosen
        // field stays chosen.
        QHeaderView* header = window.DestFields()->header();
        // The click keeps 10 pixels away from the section's left border, since directly at the
        // border it would take hold of the handle for the column width and not sort.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
        QStringList fieldNames;
        for (int i = 0; i < window.DestFields()->topLevelItemCount(); ++i)
            fieldNames.append(window.DestFields()->topLevelItem(i)->text(1));
        QStringList sorted = fieldNames;
        // The stable sort leaves names that differ only in case in the order the list shows them,
        // so the comparison does not demand an order for them that the window never promised.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // With fewer rows than this the comparison of the order would say little, as a list of one
        // or none is sorted in any case.
        EXPECT_GT(fieldNames.size(), 2);
        EXPECT_EQ(fieldNames, sorted);
        ASSERT_NE(window.DestFields()->currentItem(), nullptr);
        EXPECT_EQ(window.DestFields()->currentItem()->text(1), u"LONGNAME"_s);
        EXPECT_EQ(window.Controller().Field, u"LONGNAME"_s);

        // Step 3: the one depth description comes chosen; the folder path is typed.
        Driver.Click(window.BtnDocuments());
        ASSERT_EQ(window.DescView()->topLevelItemCount(), 1);
        EXPECT_EQ(window.DescView()->topLevelItem(0)->text(1), u"DOC_DEPT"_s);
        EXPECT_FALSE(window.ButtonOK()->isEnabled()) << "no folder path yet";
        // The document name is emptied, and the documents get their names from the values read out
        // of the file names, as the checks after the import show.
        Driver.Type(window.TbxDocName(), QString());
        Driver.Type(window.TbxPath(), u"Photos/Cores"_s);
        ASSERT_TRUE(window.ButtonOK()->isEnabled());
        // The picture is taken in the SQLite run only, so that the runs on other backends do not
        // write it again. The window goes back to its first page for it.
        if (GetParam() == TTestBackend::SQLite) {
            Driver.Click(window.BtnFiles());
            SaveGuidePicture(u"document-import.png"_s, window);
        }
        // The protocol opens while OK is being handled, so its steps have to be known before that
        // click. The text is copied before the dialog is closed, as its memo may be gone
        // afterwards.
        Driver.OnWindow<TDlgShowProtokoll>([&](TDlgShowProtokoll& dialog) {
            if (auto* memo = dialog.findChild<QPlainTextEdit*>())
                protocol = memo->toPlainText().split(u'\n');
            Driver.Dismiss(dialog);
        });
        Driver.Click(window.ButtonOK());
    });
    Driver.ClickCommand(LocalizedString(8324));
    Driver.ExpectAllWindowsSeen();

    // The ID is made up of the project ID, the borehole's number in four digits and the ending
    // BOH000: B12 was the second one made, hence PIT0090002BOH000.
    const QString invid12 = ImportProjectID + u"0002BOH000"_s;
    EXPECT_EQ(protocol.value(0), LocalizedString(8337) + u": 2"_s) << protocol.join(u"\n"_s).toStdString();
    // The document's name puts the lower depth before the upper one: the file B12_3.5_4.0 becomes
    // the document B12_4.0_3.5.
    EXPECT_TRUE(protocol.contains(invid12 + u":--  B12(B12_4.0_3.5)  ----"_s + LocalizedString(1043)))
        << protocol.join(u"\n"_s).toStdString();
    // B1 is one of the query's objects and therefore has its line in the protocol, but with a
    // message in place of a document, since no file names it.
    EXPECT_TRUE(protocol.contains(ImportProjectID + u"0001BOH000:--  B1  ----"_s +
                                  LocalizedStringFmt(2956, {u"B1"_s})))
        << protocol.join(u"\n"_s).toStdString();

    // The documents with their content, depths and folders, as the database holds them.
    auto set = TW_Borlex::CreateRoot<TWClass_DocumentsOfObject>();
    // Link type, project and object ID say whose documents are to be read, so they have to be set
    // before the reading call.
    set->LinkType = AdcTet_Location;
    set->PRJID = ImportProjectID;
    set->INVID = invid12;
    Database->DOCUMENTS_ReadDocumentsOfObject(*set);
    TWClass_DocumentItem* top = set->FindFirstDokumentByName(u"B12_4.0_3.5"_s);
    ASSERT_NE(top, nullptr);
    // The folder path was typed with slashes, "Photos/Cores", while the full path of the document
    // separates its folders with backslashes.
    EXPECT_TRUE(set->GetFullDocumentPath(top->ADC_ID()).contains(u"\\Photos\\Cores\\"_s))
        << set->GetFullDocumentPath(top->ADC_ID()).toStdString();
    // The item and its content are read in two calls, and the content is available only after the
    // second. Comparing all bytes proves that the file was stored unchanged.
    std::unique_ptr<TWClass_DocumentItem> read = Database->DOCUMENTS_ReadDocumentItem(top->ADC_ID());
    Database->DOCUMENTS_ReadDocumentData(*read, true);
    EXPECT_EQ(read->ADC_DATA->Data(), first);
    TPJO_Database& physical = *Database->WDODatabase();
    // The table prefix comes from the program's open database, so it has to be fetched before the
    // driver stops; the queries below only need the text.
    const QString prefix = physical.WDO_GetPrefixTabName(QString());
    Driver.Stop();
    // Both types are stored as JPG, whether the file ended in .jpg or .JPG. The decimal commas of
    // the second file stay in its document name, B12_5,5_4,0, and turn into numbers only in the
    // depth table.
    EXPECT_EQ(Rows(u"SELECT ADC_NAME, ADC_TYPE FROM "_s + prefix + u"ADC_ADCDATA ORDER BY ADC_NAME"_s,
                   serverDatabase),
              (QStringList{u"B12_4.0_3.5|JPG"_s, u"B12_5,5_4,0|JPG"_s}));
    const QStringList depths = Rows(
        u"SELECT DEPTHTOP, DEPTHBOT FROM "_s + prefix + u"ADC_DOC_DEPT ORDER BY DEPTHTOP"_s, serverDatabase);
    ASSERT_EQ(depths.size(), 2);
    // The depths are compared as numbers, because backends may write the same value differently,
    // such as 4 and 4.0.
    EXPECT_EQ(depths[0].section(u'|', 0, 0).toDouble(), 3.5);
    EXPECT_EQ(depths[0].section(u'|', 1, 1).toDouble(), 4.0);
    EXPECT_EQ(depths[1].section(u'|', 0, 0).toDouble(), 4.0);
    EXPECT_EQ(depths[1].section(u'|', 1, 1).toDouble(), 5.5);
    // There are exactly two links, both to B12: nothing was linked to B1, and the photo of B7 left
    // no trace.
    EXPECT_EQ(Rows(u"SELECT INVID FROM "_s + prefix + u"ADC_ADCLINK"_s, serverDatabase),
              (QStringList{invid12, invid12}));
}

// A missing file of import formats is offered for download: a body that is no such file leaves
// none behind; No leaves the list empty and OK disabled; Yes with the right file lists its formats.
TEST_F(DocumentImportFormatsWindow, MissingImportFormatsAreDownloadedOnlyWhenTheyRead)
{
    if (!OpenSite(u"borlex_test_archive_bulkformats"_s))
        BORLEX_END_UNREACHABLE(Backend, WhyNot);
    const QStringList query = MakeBoreholes({u"B1"_s});
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_DEPT"_s));
    WriteFile(u"B1_1.0_2.0.jpg"_s, "photo");
    const QString standardsFile = TMethImportDocuments::StandardsFileName();
    QByteArray installed;
    {
        // The block closes the file before it is removed, since some platforms refuse to delete an
        // open file. The content is kept because the local server hands it out later as the right
        // answer.
        QFile file(standardsFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << standardsFile.toStdString();
        installed = file.readAll();
    }
    ASSERT_TRUE(QFile::remove(standardsFile));
    TLoopbackHTTPServer server;
    // The first answer is a page of HTML under the expected path. The download itself succeeds, so
    // it is the reading of the content that has to turn it down.
    server.Files.insert(u"/borlex/CoreRegEx.cfg"_s, "<html>no such file</html>");
    // The update address is pointed at the local server, so the test needs no network and can
    // count the requests.
    BorlexConfig()->WriteString(u"System"_s, u"UpdateServerURL"_s, server.BaseURL());

    // Opens the import window on the query, runs the given steps and cancels. As the steps are a
    // function of their own, a failed ASSERT in them returns to this place and the window is still
    // closed.
    const auto open = [&](const std::function<void(TMethImportDocuments&)>& steps) {
        Driver.SelectNode(query);
        Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
            steps(window);
            Driver.Click(window.ButtonCancel());
        });
        Driver.ClickCommand(LocalizedString(8324));
        Driver.ExpectAllWindowsSeen();
    };
    const QString question = LocalizedStringFmt(5560, {QDir::toNativeSeparators(standardsFile)});
    open([&](TMethImportDocuments& window) {
        // A body that does not read: its message, and no file.
        Driver.OnMessageBox(
            [&](const QString& text) { EXPECT_EQ(WithoutBlanks(text), WithoutBlanks(question)); }, u"Yes"_s);
        QStringList error;
        // Two windows follow from one click on the box: the question and, after the Yes, the
        // error. The steps for both are set beforehand.
        Driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
        ClickBox(Driver, window.CbxMultipleFiles());
        Driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(QFile::exists(standardsFile));
        EXPECT_EQ(window.DdlRegExStandards()->count(), 0);
    });
    open([&](TMethImportDocuments& window) {
        // No: nothing to choose, so OK stays disabled.
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        Driver.OnFileDialog(Driver.Folder() + u"photos"_s);
        Driver.Click(window.SpeedSelDir());
        Driver.OnMessageBox([](const QString&) {}, u"No"_s);
        ClickBox(Driver, window.CbxMultipleFiles());
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(window.DdlRegExStandards()->count(), 0);
        Driver.Click(window.BtnDocuments());
        Driver.Type(window.TbxPath(), u"Photos"_s);
        Driver.Click(window.BtnMapping());
        ClickRow(*window.DestFields(), 1, u"LONGNAME"_s);
        EXPECT_FALSE(window.ButtonOK()->isEnabled());
        EXPECT_FALSE(QFile::exists(standardsFile));
    });
    // The same path now delivers the original content; the window's next request gets it without
    // any change to the settings.
    server.Files.insert(u"/borlex/CoreRegEx.cfg"_s, installed);
    open([&](TMethImportDocuments& window) {
        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        ClickBox(Driver, window.CbxMultipleFiles());
        Driver.ExpectAllWindowsSeen();
        // The depth box is not checked here, so only the general format of the two is listed.
        EXPECT_EQ(window.DdlRegExStandards()->count(), 1);
        EXPECT_EQ(window.DdlRegExStandards()->currentText(), QString()) << "the general format is no default";
    });
    ASSERT_TRUE(QFile::exists(standardsFile));
    auto standards = TW_Borlex::CreateRoot<TWClass_DocumentImportRegExStandards>();
    standards->LoadConfigFile(standardsFile, 0, true);
    EXPECT_EQ(standards->StandardCount(), 2);
    // Exactly two requests: one for each Yes. The No in between must not have asked the server at
    // all.
    EXPECT_EQ(server.Requests(), (QStringList{u"/borlex/CoreRegEx.cfg"_s, u"/borlex/CoreRegEx.cfg"_s}));

    // The formats edited: the general one renamed and made the default, which the depth one loses;
    // OK stores the file, and the window lists the renamed default.
    open([&](TMethImportDocuments& window) {
        // The file exists again, so no question is expected here and no message box is prepared.
        ClickBox(Driver, window.CbxMultipleFiles());
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(5586));
            ClickTreeEntry(dialog, u"General (object_suffix)"_s);
            auto* frame = FindFrame<TWFRM_DocumentImportRegExStandard>(dialog);
            ASSERT_NE(frame, nullptr);
            ASSERT_TRUE(frame->isVisible());
            // The object name ends at the first underscore and everything after it is the suffix:
            // "B12_3.5_4.0" gives the object B12 and the suffix "3.5_4.0". A name without an
            // underscore does not match.
            EXPECT_EQ(frame->MemRegEx()->toPlainText(), u"(?<objectname>[^_]+)_(?<suffix>.+)"_s);
            EXPECT_EQ(frame->DdType()->currentText(), LocalizedString(8735));
            EXPECT_FALSE(frame->CbxDefault()->isChecked());
            Driver.Type(frame->TbxName(), u"Suffix"_s);
            ClickBox(Driver, frame->CbxDefault());
            EXPECT_TRUE(frame->CbxDefault()->isChecked());
            // Unchecking leaves it the default.
            ClickBox(Driver, frame->CbxDefault());
            EXPECT_TRUE(frame->CbxDefault()->isChecked());
            Driver.Click(dialog.ButtonOK);
        });
        Driver.Click(window.SpdSetDefaultRegEx());
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(window.DdlRegExStandards()->currentText(), u"Suffix"_s);
    });
    // The same object is loaded a second time. It must hold 2 formats again and not 4, so loading
    // has to replace what was there.
    standards->LoadConfigFile(standardsFile, 0, true);
    ASSERT_EQ(standards->StandardCount(), 2);
    for (qsizetype i = 0; i < standards->StandardCount(); ++i) {
        const TWClass_DocumentImportRegExStandard* standard = standards->Standard(i);
        // One comparison covers both directions: Suffix must be the default, and the other format
        // must not be it any longer.
        EXPECT_EQ(standard->IsDefault(), standard->Name() == u"Suffix"_s) << standard->Name().toStdString();
    }
    EXPECT_FALSE(standards->WithOutStreamVersion()) << "the stored file has its header";

    // Files no format assigns: the preview says so.
    WriteFile(u"plain/a.jpg"_s, "a");
    WriteFile(u"plain/b.jpg"_s, "b");
    WriteFile(u"plain/c.jpg"_s, "c");
    // The names a, b and c have no underscore, so the format chosen by default, Suffix, cannot
    // read an object from them. The preview still opens, with a hint and an empty list.
    open([&](TMethImportDocuments& window) {
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        Driver.OnFileDialog(Driver.Folder() + u"photos/plain"_s);
        Driver.Click(window.SpeedSelDir());
        ClickBox(Driver, window.CbxMultipleFiles());
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            EXPECT_EQ(dialog.windowTitle(), LocalizedString(7976));
            auto* frame = FindFrame<TWFRM_DocImportDepths>(dialog);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->LblHint()->text(), LocalizedString(5583));
            EXPECT_EQ(frame->Tree()->topLevelItemCount(), 0);
            EXPECT_EQ(frame->Tree()->headerItem()->text(0), LocalizedString(4240));
            Driver.Dismiss(dialog);
        });
        Driver.Click(window.SpdInfo());
        Driver.ExpectAllWindowsSeen();
    });
}

// Files a format assigns are listed per object with the values read from their names.
TEST_F(DocumentImportFormatsWindow, ThePreviewListsTheFilesOfEachObject)
{
    if (!OpenSite(u"borlex_test_archive_bulkpreview"_s))
        BORLEX_END_UNREACHABLE(Backend, WhyNot);
    const QStringList query = MakeBoreholes({u"B1"_s});
    // Neither B12 nor B3 exists as a borehole; there is only B1. The preview goes by the file
    // names alone and lists them nevertheless.
    WriteFile(u"B12_3.5_4.0.jpg"_s, "1");
    WriteFile(u"B12_4.0_5.5.jpg"_s, "2");
    WriteFile(u"B3_0.5_1.0.jpg"_s, "3");
    Driver.SelectNode(query);
    Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        Driver.OnFileDialog(Driver.Folder() + u"photos"_s);
        Driver.Click(window.SpeedSelDir());
        ClickBox(Driver, window.CbxMultipleFiles());
        // With the depth box checked, the default depth format is selected without further steps,
        // and the preview uses it.
        ClickBox(Driver, window.CbxDepth());
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            auto* frame = FindFrame<TWFRM_DocImportDepths>(dialog);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->LblHint()->text(), LocalizedString(5581));
            QTreeWidget& tree = *frame->Tree();
            // One column for the file and one for each of the two depth values of the format. The
            // "to" column stands before the "from" column, the same order as in the names of the
            // imported documents.
            ASSERT_EQ(tree.columnCount(), 3);
            EXPECT_EQ(tree.headerItem()->text(1), u"DEPTHTO"_s);
            EXPECT_EQ(tree.headerItem()->text(2), u"DEPTHFROM"_s);
            // Three files make two groups: two below B12 and one below B3. The second file of B12,
            // B12_4.0_5.5.jpg, shows 5.5 under "to" and 4.0 under "from".
            ASSERT_EQ(tree.topLevelItemCount(), 2);
            EXPECT_EQ(tree.topLevelItem(0)->text(0), u"B12"_s);
            ASSERT_EQ(tree.topLevelItem(0)->childCount(), 2);
            // Only the end of the text is compared, so the folder in front of the file name does
            // not matter.
            EXPECT_TRUE(tree.topLevelItem(0)->child(0)->text(0).endsWith(u"B12_3.5_4.0.jpg"_s));
            EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(1), u"5.5"_s);
            EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(2), u"4.0"_s);
            EXPECT_EQ(tree.topLevelItem(1)->text(0), u"B3"_s);
            Driver.Dismiss(dialog);
        });
        Driver.Click(window.SpdInfo());
        Driver.ExpectAllWindowsSeen();
        Driver.Click(window.ButtonCancel());
    });
    Driver.ClickCommand(LocalizedString(8324));
    Driver.ExpectAllWindowsSeen();
}

// On a query of measuring points the window speaks of measuring points and offers no general-data
// field: a point's files are found by its display name.
TEST_F(DocumentImportFormatsWindow, OnAQueryOfMeasuringPointsThereIsNoFieldToChoose)
{
    if (!OpenSite(u"borlex_test_archive_bulkpoints"_s))
        BORLEX_END_UNREACHABLE(Backend, WhyNot);
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_GEN"_s));
    const QStringList project{u"Databases"_s, ImportDatabaseName, u"Pit 9"_s};
    QStringList points = project;
    QTreeWidgetItem* item = Driver.ExpandNode(project);
    for (int i = 0; item && i < item->childCount(); ++i) {
        const TW_Borlex* node = TBorlexTreeView::NodeData(item->child(i));
        if (node && node->ClassType().Name() == u"TWOMDB_MesPoints"_s)
            points.append(item->child(i)->text(0));
    }
    // The path must have grown by exactly one caption. This fails when there is no such node as
    // well as when there are several, which would make the path useless.
    ASSERT_EQ(points.size(), project.size() + 1);
    Driver.SelectNode(points);
    // The new query gets the name Levels, under which its node is found below the measuring points
    // afterwards.
    Driver.OnWindow<TMethBuildObjectQuery>([&](TMethBuildObjectQuery& form) {
        Driver.Type(form.S1ED_QueryName(), u"Levels"_s);
        Driver.Click(form.BtnOK());
    });
    Driver.ClickCommand(LocalizedString(2341));
    Driver.ExpectAllWindowsSeen();
    WriteFile(u"P1.jpg"_s, "level logger photo");
    WriteFile(u"P2.png"_s, "level logger plan");
    Driver.SelectNode(points + QStringList{u"Levels"_s});
    ASSERT_TRUE(Driver.Offers(LocalizedString(8324)));
    Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
        EXPECT_EQ(window.CbxMultipleFiles()->text(), LocalizedString(8732));
        EXPECT_EQ(window.BtnMapping()->text(), LocalizedString(6509));
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty());
        // The page has to be open before the visibility is checked: on a page that is not shown
        // the box would count as invisible in any case, and the check would prove nothing.
        Driver.Click(window.BtnMapping());
        EXPECT_FALSE(window.CbxUserDefinedFields()->isVisible());
        Driver.Click(window.BtnFiles());
        ClickBox(Driver, window.CbxMultipleFiles());
        EXPECT_FALSE(window.CbxDepth()->isEnabled()) << "core photographs belong to objects";
        // The box is unchecked again, so the rest of the test runs with a single file per point
        // and without an import format.
        ClickBox(Driver, window.CbxMultipleFiles());
        Driver.OnFileDialog(Driver.Folder() + u"photos"_s);
        Driver.Click(window.SpeedSelDir());
        // The extensions typed in the button's dialog: both kinds of picture count.
        Driver.OnWindow<TFRM_Dlg_String>([&](TFRM_Dlg_String& dialog) {
            Driver.Type(dialog.EDString(), u"jpg;png"_s);
            Driver.Click(dialog.ButtonOK());
        });
        Driver.Click(window.SpdFileType());
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(window.TbxFileType()->text(), u"jpg;png"_s);
        // P1.jpg and P2.png are both counted, which shows that the semicolon separates several
        // types.
        EXPECT_EQ(window.LblFileCount()->text(), LocalizedStringFmt(8345, {u"2"_s}));
        Driver.Click(window.BtnDocuments());
        ClickRow(*window.DescView(), 1, u"DOC_GEN"_s);
        Driver.Type(window.TbxPath(), u"Loggers"_s);
        // A description and a folder path were chosen after the files, but no field, in contrast
        // to the imports for boreholes.
        EXPECT_TRUE(window.ButtonOK()->isEnabled()) << "no field is needed";
        Driver.Click(window.ButtonCancel());
    });
    Driver.ClickCommand(LocalizedString(8324));
    Driver.ExpectAllWindowsSeen();
}

// When the node's objects are not there (its query's prompt cancelled), OK imports nothing and
// claims nothing: no protocol, the window stays open, the archive stays empty.
TEST_F(DocumentImportFormatsWindow, WithoutTheObjectsOfTheNodeOKImportsNothing)
{
    const QString serverDatabase = u"borlex_test_archive_bulkunrun"_s;
    if (!OpenSite(serverDatabase))
        BORLEX_END_UNREACHABLE(Backend, WhyNot);
    const QStringList query = MakeBoreholes({u"B1"_s});
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_GEN"_s));
    WriteFile(u"B1.jpg"_s, "core photo");
    // The node read as the program reads it, its query's prompt cancelled: no query comes back.
    const TMethImportDocuments::TNodeReader read = TMethImportDocuments::SetNodeReader({});
    // Setting a reader returns the one it replaces. It is needed twice: the replacement below
    // calls it, and it is put back at the end.
    ASSERT_TRUE(read);
    // Only ExecutedQuery is exchanged; everything else about the node stays as the program reads
    // it. The window therefore opens and fills as usual, and the missing query shows itself only
    // when OK is clicked.
    TMethImportDocuments::SetNodeReader([read](TWOM_Elementar* node) {
        TDocumentImportNode found = read(node);
        found.ExecutedQuery = [] { return static_cast<TWClass_WQQuery*>(nullptr); };
        return found;
    });
    // The reader is shared by the whole program run, so it has to be put back even when an
    // assertion ends the test early. Otherwise the tests after this one would get no query either.
    const auto restore = qScopeGuard([read] { TMethImportDocuments::SetNodeReader(read); });
    Driver.SelectNode(query);
    Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        Driver.OnFileDialog(Driver.Folder() + u"photos"_s);
        Driver.Click(window.SpeedSelDir());
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(window.LblFileCount()->text(), LocalizedStringFmt(8345, {u"1"_s}));
        Driver.Click(window.BtnMapping());
        ClickRow(*window.DestFields(), 1, u"LONGNAME"_s);
        Driver.Click(window.BtnDocuments());
        ClickRow(*window.DescView(), 1, u"DOC_GEN"_s);
        Driver.Type(window.TbxPath(), u"Photos"_s);
        ASSERT_TRUE(window.ButtonOK()->isEnabled());
        // No steps are prepared for a protocol here. Should one open, it would appear among the
        // unexpected windows checked below.
        Driver.Click(window.ButtonOK());
        Driver.Settle();
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty()) << Driver.UnexpectedWindows().join(u", "_s).toStdString();
        // Cancel is clicked only if the window is still there, so that a wrongly closed window is
        // reported once and not followed by a second error.
        if (window.isVisible())
            Driver.Click(window.ButtonCancel());
    });
    Driver.ClickCommand(LocalizedString(8324));
    Driver.ExpectAllWindowsSeen();
    TPJO_Database& physical = *Database->WDODatabase();
    const QString prefix = physical.WDO_GetPrefixTabName(QString());
    Driver.Stop();
    EXPECT_TRUE(Rows(u"SELECT ADC_NAME FROM "_s + prefix + u"ADC_ADCDATA"_s, serverDatabase).isEmpty());
}

// The file type is looked up once typed, not key by key: a chosen description of several stays
// chosen while the type is typed anew and after it is left.
TEST_F(DocumentImportFormatsWindow, AChosenDescriptionStaysWhileTheFileTypeIsTyped)
{
    if (!OpenSite(u"borlex_test_archive_bulktype"_s))
        BORLEX_END_UNREACHABLE(Backend, WhyNot);
    const QStringList query = MakeBoreholes({u"B1"_s});
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_GEN"_s));
    // With two descriptions registered, the test can tell a kept choice from one made by the
    // window itself, which it would make if there were just one.
    ASSERT_TRUE(RegisterDocumentDescription(*Database, u"DOC_DEPT"_s));
    WriteFile(u"B1.jpg"_s, "core photo");
    Driver.SelectNode(query);
    Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        Driver.OnFileDialog(Driver.Folder() + u"photos"_s);
        Driver.Click(window.SpeedSelDir());
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(window.LblFileCount()->text(), LocalizedStringFmt(8345, {u"1"_s}));
        Driver.Click(window.BtnDocuments());
        ASSERT_EQ(window.DescView()->topLevelItemCount(), 2);
        ClickRow(*window.DescView(), 1, u"DOC_DEPT"_s);
        EXPECT_EQ(window.Controller().DescriptionType, u"DOC_DEPT"_s);

        Driver.Click(window.BtnFiles());
        // On the way to "jpg" the field passes through "j" and "jp", for which there are no files.
        // A lookup at each key could lose the chosen description here.
        Driver.Type(window.TbxFileType(), u"jpg"_s);
        EXPECT_EQ(window.Controller().DescriptionType, u"DOC_DEPT"_s) << "while typing";
        // Changing the page takes the focus from the type field. That is the moment the type is
        // looked up, and the choice has to survive it.
        Driver.Click(window.BtnDocuments());
        EXPECT_EQ(window.Controller().FileType, u"jpg"_s);
        ASSERT_EQ(window.DescView()->topLevelItemCount(), 2);
        ASSERT_NE(window.DescView()->currentItem(), nullptr);
        EXPECT_EQ(window.DescView()->currentItem()->text(1), u"DOC_DEPT"_s);
        EXPECT_EQ(window.Controller().DescriptionType, u"DOC_DEPT"_s) << "after leaving the type";
        Driver.Click(window.BtnFiles());
        // The type typed anew is the same as before, so the count must again be 1.
        EXPECT_EQ(window.LblFileCount()->text(), LocalizedStringFmt(8345, {u"1"_s}));
        Driver.Click(window.ButtonCancel());
    });
    Driver.ClickCommand(LocalizedString(8324));
    Driver.ExpectAllWindowsSeen();
}

// The file type is offered the next time as it was typed once its field is left, not as each key
// leaves it.
TEST_F(DocumentImportFormatsWindow, TheFileTypeIsRememberedWhenItsFieldIsLeft)
{
    if (!OpenSite(u"borlex_test_archive_bulkremember"_s))
        BORLEX_END_UNREACHABLE(Backend, WhyNot);
    const QStringList query = MakeBoreholes({u"B1"_s});
    const QString before = ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"ImportDocumentsFileType"_s, QString());
    // The guard is set up before the value is changed, so the former setting comes back on every
    // way out of the test. If there was none, an empty text is written.
    const auto restore = qScopeGuard(
        [&] { ExtReg_WriteString(u"Folders"_s, u"Recent"_s, u"ImportDocumentsFileType"_s, before); });
    // A value other than the one typed later is needed: with "tif" stored, the checks can tell
    // whether "png" has already been written.
    ExtReg_WriteString(u"Folders"_s, u"Recent"_s, u"ImportDocumentsFileType"_s, u"tif"_s);
    Driver.SelectNode(query);
    Driver.OnWindow<TMethImportDocuments>([&](TMethImportDocuments& window) {
        Driver.Type(window.TbxFileType(), u"png"_s);
        // The controller knows the new type at once, while the stored setting still has to hold
        // the old one.
        EXPECT_EQ(window.Controller().FileType, u"png"_s);
        EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"ImportDocumentsFileType"_s, QString()), u"tif"_s)
            << "while typing";
        // The Tab key moves the focus on and so leaves the field, which is what triggers the
        // storing.
        QTest::keyClick(window.TbxFileType(), Qt::Key_Tab);
        EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"ImportDocumentsFileType"_s, QString()), u"png"_s)
            << "after leaving the type";
        Driver.Click(window.ButtonCancel());
    });
    Driver.ClickCommand(LocalizedString(8324));
    Driver.ExpectAllWindowsSeen();
}

// A test written with TEST_P runs only for the parameters it is instantiated with, so without this
// line the import test on the backends would not run at all. The TEST_F tests do not need it.
BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(DocumentImportWindow);
