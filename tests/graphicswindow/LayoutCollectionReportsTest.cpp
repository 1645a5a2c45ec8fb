// Reports of layout collections name their layouts by the references' ids: after a reference was
// deleted in the collection's dialog, or a list with a deleted layout was written out as a
// collection, each report holds and prints the layouts it names in the quick view (the portal
// report is tested with the collection). Everything from the click in the real main window: the
// graphics window from its tool button, the collection edited through its menu and dialog, the
// quick view shown on a borehole of the object manager and its report printed to PDF files.
#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_PrintReport.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexListView.h"
#include "objects/TObjectDatabaseAccess.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutCollectionReportsTestDetail {

// The titles of the collection's layouts as the quick view's report folder holds them.
QStringList ReportFolderLayouts(const QString& collection, const QString& report)
{
    TWClass_QVLayouts* tree = QVLayoutsRoot();
    TWClass_QVLayoutFolder* root = tree ? tree->FindARootFolder(qvlft_LayoutList, collection) : nullptr;
    if (!root)
        return {u"(no folder of the collection)"_s};
    for (const TWClass_QVLayoutFolder::TChild& child : root->FolderObjects()) {
        if (!child.Folder || child.Folder->FolderName != report)
            continue;
        QStringList names;
        std::vector<TWClass_QVLayout*> layouts;
        child.Folder->CollectLayouts(layouts);
        for (const TWClass_QVLayout* layout : layouts)
            names.append(layout->GetUserClassName());
        return names;
    }
    return {u"(no report folder)"_s};
}

// The layout titles the PDF files hold, file by file in the order written.
QStringList TitlesIn(const QStringList& files, const QStringList& titles)
{
    QStringList found;
    for (const QString& file : files) {
        const TOutsideToolRun text = PdfToText(file);
        EXPECT_TRUE(OutsideToolSucceeded(text));
        for (const QString& title : titles)
            if (text.Output.contains(title))
                found.append(title);
    }
    return found;
}

class LayoutCollectionReports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"a.db"_s, u"Pit 7"_s, u"PIT007"_s);
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
        ASSERT_TRUE(database && database->WDODatabase());
        TObjectDatabaseAccess access(*database->WDODatabase(), database);
        const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s);
        access.OBJECT_ReplaceObjectGeneralData(u"PIT007"_s, id, {u"LONGNAME=BH 1"_s});
        Driver.ExpectAllWindowsSeen();
    }

    // The layouts "First", "Second", "Third" as files and the collection "Set.WLC" of them with the
    // ids 1 to 3 and the reports "All" (1, 2, 3) and "Last" (3).
    QString WriteCollection()
    {
        const QString file = Files + u"Set.WLC"_s;
        auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
        collection->SetClassFileName(file);
        for (const QString& name : {u"First"_s, u"Second"_s, u"Third"_s}) {
            const QString layout = Files + name + u".WLO"_s;
            QVTestLayouts::TitledLayout(name, u"Title "_s + name)->SaveToFile(layout);
            collection->References()->AddClassToCollection<TWClass_LayoutReference>()->SetRealFileName(layout);
        }
        AddReport(*collection->Reports(), u"All"_s, {1, 2, 3});
        AddReport(*collection->Reports(), u"Last"_s, {3});
        collection->SaveToFile(file);
        return file;
    }

    static void AddReport(TWClass_LayoutReports& reports, const QString& name, std::initializer_list<uint32_t> ids)
    {
        auto* report = reports.AddClassToCollection<TWClass_LayoutReport>();
        report->SetUserClassName(name);
        report->LayoutIDs()->AddIDs(ids);
    }

    // The quick view opened on the borehole, the collection added to its tree on the tree root's
    // page (New, the file typed into the open dialog).
    TGRF_MAIN& QuickViewWithCollection(const QString& collection)
    {
        Driver.SelectNode(BoreholePath());
        TGRF_MAIN& window = Steps.Open(u"TB_QV"_s);
        Steps.PickPage(LocalizedString(3511));
        Driver.OnFileDialog(collection);
        Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"SBNewList"_s)));
        Driver.ExpectAllWindowsSeen();
        return window;
    }

    // The report's layouts exported as PDF from the quick view: its folder opened among the
    // thumbnails, its first layout shown, output type "PDF", Print / Export, the report dialog
    // confirmed, the folder typed into the folder dialog. The files written.
    QStringList PrintReport(TGRF_MAIN& window, const QString& collectionName, const QString& report,
                            const QString& firstLayout, const QString& folder)
    {
        QDir().mkpath(folder);
        if (window.CurrentQVLayout())
            Steps.PickPage(LocalizedString(3511));
        Steps.DoubleClickThumbnail(collectionName);
        Steps.DoubleClickThumbnail(report);
        Steps.DoubleClickThumbnail(firstLayout);
        if (!window.CurrentQVLayout())
            return {u"(no layout shown)"_s};
        // The panel shows the page of the layout the view shows.
        Driver.Choose(Steps.QuickViewLayoutPage().OutputType(), LocalizedString(10062));
        Driver.OnWindow<TDlg_GRF_PrintReport>([this](TDlg_GRF_PrintReport& dialog) { Driver.Click(dialog.ButtonOK()); });
        Driver.OnFileDialog(folder);
        Steps.ClickLayoutPageButton(u"BTPrint"_s);
        Driver.ExpectAllWindowsSeen();
        QStringList files;
        for (const QString& name : QDir(folder).entryList({u"*.PDF"_s, u"*.pdf"_s}, QDir::Files, QDir::Name))
            files.append(folder + u'/' + name);
        return files;
    }

    QStringList BoreholePath()
    {
        QStringList path{u"Databases"_s, u"Site A"_s};
        for (const auto& test : std::vector<std::function<bool(const QString&)>>{
                 [](const QString& c) { return c.contains(u"Pit 7"_s); },
                 [](const QString& c) { return c.contains(u"bject"_s); },
                 [](const QString& c) { return c.startsWith(u"All"_s); },
                 [](const QString& c) { return c.contains(u"BH 1"_s); }}) {
            Driver.ExpandNode(path);
            for (const QString& caption : Driver.ChildCaptions(path))
                if (test(caption)) {
                    path.append(caption);
                    break;
                }
        }
        return path;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace LayoutCollectionReportsTestDetail

using namespace LayoutCollectionReportsTestDetail;

// References 1 to 3, the first deleted in the collection's dialog: "All" holds and prints Second
// and Third, "Last" Third.
TEST_F(LayoutCollectionReports, AfterAReferenceIsDeletedEachReportPrintsTheLayoutsItNames)
{
    const QString collection = WriteCollection();
    Steps.Open();
    Driver.OnFileDialog(collection);
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        Steps.PickDialogPage(dialog, LocalizedString(3511));
        auto* list = dynamic_cast<TBorlexListView*>(Steps.DialogControl(dialog, u"SeriesView"_s));
        ASSERT_NE(list, nullptr);
        QTreeWidgetItem* first = nullptr;
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            if (list->topLevelItem(row)->text(0) == u"First"_s)
                first = list->topLevelItem(row);
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(first).center());
        Driver.OnMessageBox({}, u"Yes"_s);
        Driver.Click(qobject_cast<QAbstractButton*>(Steps.DialogControl(dialog, u"SB_Delete"_s)));
        Driver.Click(dialog.ButtonOK);
    });
    Steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLCEdit);
    Driver.ExpectAllWindowsSeen();
    auto stored = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    stored->LoadFromFileExt(collection);
    ASSERT_EQ(stored->References()->Count(), 2) << "the reference is deleted in the file";
    Steps.CloseWindow();

    TGRF_MAIN& quick = QuickViewWithCollection(collection);
    EXPECT_EQ(ReportFolderLayouts(collection, u"All"_s), (QStringList{u"Second"_s, u"Third"_s}));
    EXPECT_EQ(ReportFolderLayouts(collection, u"Last"_s), QStringList{u"Third"_s});
    const QStringList titles{u"Title First"_s, u"Title Second"_s, u"Title Third"_s};
    EXPECT_EQ(TitlesIn(PrintReport(quick, u"Set"_s, u"All"_s, u"Second"_s, Files + u"all"_s), titles),
              (QStringList{u"Title Second"_s, u"Title Third"_s}));
    EXPECT_EQ(TitlesIn(PrintReport(quick, u"Set"_s, u"Last"_s, u"Third"_s, Files + u"last"_s), titles),
              QStringList{u"Title Third"_s});

}

// A list of Alpha, Beta and Gamma whose report "All" names all three: Beta deleted in the list's
// dialog, the list written out as a collection; the collection's "All" holds and prints Alpha and
// Gamma.
TEST_F(LayoutCollectionReports, AListWithADeletedLayoutWrittenAsACollectionPrintsTheOthers)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    for (const QString& name : {u"Alpha"_s, u"Beta"_s, u"Gamma"_s})
        list->AddLayout(*QVTestLayouts::TitledLayout(name, u"Title "_s + name));
    AddReport(*list->Reports(), u"All"_s, {1, 2, 3});
    const QString listFile = Files + u"Sites.WLL"_s;
    list->SaveToFileExt(listFile);

    Steps.Open();
    Steps.OpenFile(listFile);
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        Steps.PickDialogPage(dialog, LocalizedString(3514));
        auto* view = dynamic_cast<TBorlexListView*>(Steps.DialogControl(dialog, u"LayoutView"_s));
        ASSERT_NE(view, nullptr);
        QTreeWidgetItem* beta = nullptr;
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            if (view->topLevelItem(row)->text(0) == u"Beta"_s)
                beta = view->topLevelItem(row);
        ASSERT_NE(beta, nullptr);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(beta).center());
        Driver.OnMessageBox({}, u"Yes"_s);
        Driver.Click(qobject_cast<QAbstractButton*>(Steps.DialogControl(dialog, u"SB_Delete"_s)));
        Driver.Click(dialog.ButtonOK);
    });
    Steps.ChooseMenuCommand(TGRF_EditCommands::CmdEditWLLConfig);
    Driver.ExpectAllWindowsSeen();
    const QString collection = Files + u"Sites.WLC"_s;
    Driver.OnFileDialog(collection);
    Steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLLConvert);
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(collection));
    // The list itself is not saved.
    Driver.OnMessageBox({}, u"No"_s);
    Steps.CloseWindow();
    Driver.ExpectAllWindowsSeen();

    TGRF_MAIN& quick = QuickViewWithCollection(collection);
    EXPECT_EQ(ReportFolderLayouts(collection, u"All"_s), (QStringList{u"Alpha"_s, u"Gamma"_s}));
    EXPECT_EQ(TitlesIn(PrintReport(quick, u"Sites"_s, u"All"_s, u"Alpha"_s, Files + u"sites"_s),
                       {u"Title Alpha"_s, u"Title Beta"_s, u"Title Gamma"_s}),
              (QStringList{u"Title Alpha"_s, u"Title Gamma"_s}));
}
