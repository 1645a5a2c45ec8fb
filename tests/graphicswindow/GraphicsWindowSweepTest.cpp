// The graphics window as a user meets it, from the click in the real main window: the standard
// layout list of a fresh installation and of a list marked as the standard one, every object of
// a query in the quick view, and small faults a sweep of the window's commands found.
#include "BorlexTestSupport.h"
#include "ButtonHintCheck.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MObjectFrameParams.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_PrintReport.h"
#include "graphicswindow/ui/palette/TRU_Palette.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "graphicswindow/ui/thumbs/TDlg_Grf_SelectLayoutFromLayoutList.h"
#include "graphicswindow/ui/thumbs/TQV_ThumbView.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexScrollBox.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TW3PropertyFrame.h"
#include "objects/TObjectDatabaseAccess.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicsWindowSweepTestDetail {

const QString LogLayout = u"Borehole log"_s;
const QString LogLayoutFile = u"BOREHOLE_LOG.WLO"_s;

// The names of the objects the layout's multi-object frames show.
QStringList FrameObjects(TWClass_Graphic& graphic)
{
    QStringList names;
    TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* frame = dynamic_cast<TWClass_MObjectFrame*>(objects->ElementAt(i)))
            if (const TWClass_WQResultObjects* shown = frame->FrameParams()->FrameElements()->Objects())
                for (qsizetype k = 0; k < shown->Count(); ++k)
                    names.append(shown->Item(k)->VisName());
    return names;
}

// Whether the page shows something: an input control, or a text that says why there is none.
bool PageShowsSomething(const std::vector<TW3PropertyFrame*>& frames)
{
    for (TW3PropertyFrame* frame : frames)
        for (QWidget* widget : frame->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(frame))
                continue;
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
                qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                qobject_cast<QTextEdit*>(widget))
                return true;
            if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().trimmed().isEmpty())
                return true;
        }
    return false;
}

// Every node of the page tree, each clicked as a user goes through them: the nodes without a
// name and the pages that show nothing, by the node's place ("parent / node").
QStringList EmptyPages(TBorlexWindowDriver& driver, TBorlexTreeView& tree,
                       const std::function<std::vector<TW3PropertyFrame*>()>& shownFrames)
{
    tree.expandAll();
    driver.Settle();
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        nodes.push_back(*it);
    QStringList faults;
    for (size_t i = 0; i < nodes.size(); ++i) {
        // A click may rebuild the tree: the nodes are looked up again by their place.
        QTreeWidgetItem* node = nullptr;
        size_t n = 0;
        for (QTreeWidgetItemIterator it(&tree); *it && !node; ++it, ++n)
            if (n == i)
                node = *it;
        if (!node)
            break;
        const QString place = (node->parent() ? node->parent()->text(0) + u" / "_s : QString()) + node->text(0);
        if (node->text(0).trimmed().isEmpty()) {
            faults.append(place + u" (no name)"_s);
            continue;
        }
        tree.scrollToItem(node);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(node).center());
        driver.Settle();
        if (!PageShowsSomething(shownFrames()))
            faults.append(place + u" (empty page)"_s);
    }
    return faults;
}

class GraphicsWindowSweep : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
    }

    // A database "Site A" with the project "Pit 7" and the boreholes of the names.
    void CreateSite(const QStringList& boreholes)
    {
        CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"a.db"_s, u"Pit 7"_s, u"PIT007"_s);
        TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
        ASSERT_TRUE(database && database->WDODatabase());
        TObjectDatabaseAccess access(*database->WDODatabase(), database);
        for (const QString& name : boreholes) {
            const int32_t id = access.OBJECT_AddNewToProject(u"BOREHOLE"_s, u"PIT007"_s);
            access.OBJECT_ReplaceObjectGeneralData(u"PIT007"_s, id, {u"LONGNAME="_s + name});
        }
        Driver.ExpectAllWindowsSeen();
    }

    // The project's "All objects" query node, the nodes on the way expanded.
    QStringList AllObjectsPath()
    {
        QStringList path{u"Databases"_s, u"Site A"_s};
        for (const auto& test : std::vector<std::function<bool(const QString&)>>{
                 [](const QString& c) { return c.contains(u"Pit 7"_s); },
                 [](const QString& c) { return c.contains(u"bject"_s); },
                 [](const QString& c) { return c.startsWith(u"All"_s); }}) {
            Driver.ExpandNode(path);
            for (const QString& caption : Driver.ChildCaptions(path))
                if (test(caption)) {
                    path.append(caption);
                    break;
                }
        }
        return path;
    }

    // The default log shown in the quick view: the thumbnail of the log, else of a folder that
    // holds it, double-clicked until the log shows.
    TGRF_MAIN& ShowLog()
    {
        TGRF_MAIN& window = Steps.Open(u"TB_QV"_s);
        for (int depth = 0; depth < 4 && !window.CurrentQVLayout(); ++depth) {
            TQV_ThumbView& view = *window.QVThumbView();
            QString next;
            for (int i = 0; i < view.count() && next.isEmpty(); ++i) {
                const TQVThumbObject object = view.ObjectOf(view.item(i));
                // Until the loader has read a folder's layout its thumbnail shows the file's name.
                if (object.Layout && (object.Layout->GetUserClassName() == LogLayout ||
                                      QFileInfo(object.Layout->LayoutFileName()).fileName() == LogLayoutFile))
                    next = object.Layout->GetUserClassName();
            }
            for (int i = 0; i < view.count() && next.isEmpty(); ++i) {
                const TQVThumbObject object = view.ObjectOf(view.item(i));
                if (object.Folder && object.Folder->GetThumbPreviewText().contains(LogLayout))
                    next = object.Folder->GetUserClassName();
            }
            if (next.isEmpty())
                break;
            Steps.DoubleClickThumbnail(next);
        }
        EXPECT_TRUE(Driver.WaitFor([&window] { return window.CurrentQVLayout() != nullptr; })) << "the log shows";
        return window;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace GraphicsWindowSweepTestDetail

using namespace GraphicsWindowSweepTestDetail;

// "Standard layout list" on a fresh installation opens the list the first start installed among
// the layouts; a list marked as the standard one on its page is the standard list at once.
TEST_F(GraphicsWindowSweep, TheStandardLayoutListIsTheInstalledOneAndAMarkedOneAtOnce)
{
    TGRF_MAIN& window = Steps.Open();
    Steps.ChooseMenuCommand(TGRF_Commands::CmdDefWLL);
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage()) << "the standard list opened";
    const QString installed = Driver.ProgramDataFolder() + u"LAYOUTS/BRLXDEF.WLL"_s;
    EXPECT_EQ(QFileInfo(window.ActSurface()->Model().GetGraphicFullFileName()).absoluteFilePath(),
              QFileInfo(installed).absoluteFilePath());
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdDefWLL), 0) << "it is shown";

    auto own = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    own->AddLayout(*QVTestLayouts::TitledLayout(u"Site plan"_s, u"Own list"_s));
    const QString ownFile = Files + u"Own.WLL"_s;
    own->SaveToFileExt(ownFile);
    Steps.OpenFile(ownFile);
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdDefWLL), 1);
    // The list's page in its configuration dialog: marked as the standard list.
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        Steps.PickDialogPage(dialog, u"Own"_s);
        Driver.Click(qobject_cast<QAbstractButton*>(Steps.DialogControl(dialog, u"CBDef"_s)));
        Driver.Click(dialog.ButtonOK);
    });
    Steps.ChooseMenuCommand(TGRF_EditCommands::CmdEditWLLConfig);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window.GetControlStatus(TGRF_Commands::CmdDefWLL), 0) << "the marked list is the standard one";
    // Both pages closed (the list's configuration not saved): the command opens the marked list.
    Driver.OnMessageBox({}, u"No"_s);
    Steps.ChooseMenuCommand(TGRF_Commands::CmdFileClose);
    Steps.ChooseMenuCommand(TGRF_Commands::CmdFileClose);
    Driver.ExpectAllWindowsSeen();
    Steps.ChooseMenuCommand(TGRF_Commands::CmdDefWLL);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(QFileInfo(window.ActSurface()->Model().GetGraphicFullFileName()).absoluteFilePath(),
              QFileInfo(ownFile).absoluteFilePath());
}

// Two boreholes of a query in the quick view's log: both listed, Next and Previous step from one to
// the other, and the export writes one file for each.
TEST_F(GraphicsWindowSweep, EveryObjectOfAQueryIsShownByNextAndPreviousAndPrinted)
{
    CreateSite({u"BH 1"_s, u"BH 2"_s});
    Driver.SelectNode(AllObjectsPath());
    TGRF_MAIN& window = ShowLog();
    ASSERT_NE(window.CurrentQVLayout(), nullptr);
    TWClass_Graphic& log = *window.ActSurface()->Model().Graphic();
    EXPECT_EQ(FrameObjects(log), QStringList{u"BH 1"_s});
    TWFRM_QVLayout& page = Steps.QuickViewLayoutPage();
    EXPECT_EQ(page.ObjectList()->topLevelItemCount(), 2);
    EXPECT_FALSE(page.findChild<QAbstractButton*>(u"BTPrevious"_s)->isEnabled());
    Steps.ClickLayoutPageButton(u"BTNext"_s);
    EXPECT_EQ(FrameObjects(*window.ActSurface()->Model().Graphic()), QStringList{u"BH 2"_s});
    EXPECT_FALSE(Steps.QuickViewLayoutPage().findChild<QAbstractButton*>(u"BTNext"_s)->isEnabled());
    Steps.ClickLayoutPageButton(u"BTPrevious"_s);
    EXPECT_EQ(FrameObjects(*window.ActSurface()->Model().Graphic()), QStringList{u"BH 1"_s});

    // Exported as PDF files: one per borehole, each with its name.
    const QString folder = Files + u"logs"_s;
    QDir().mkpath(folder);
    Driver.Choose(Steps.QuickViewLayoutPage().OutputType(), LocalizedString(10062));
    if (window.CurrentQVLayout()->ParentFolder->LayoutFolderType == qvlft_report)
        Driver.OnWindow<TDlg_GRF_PrintReport>([this](TDlg_GRF_PrintReport& d) { Driver.Click(d.ButtonOK()); });
    Driver.OnFileDialog(folder);
    Steps.ClickLayoutPageButton(u"BTPrint"_s);
    Driver.ExpectAllWindowsSeen();
    const QStringList files = QDir(folder).entryList({u"*.PDF"_s, u"*.pdf"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2) << files.join(u", "_s).toStdString();
    for (int i = 0; i < 2; ++i) {
        const TOutsideToolRun text = PdfToText(folder + u'/' + files[i]);
        ASSERT_TRUE(OutsideToolSucceeded(text));
        EXPECT_TRUE(text.Output.contains(i == 0 ? u"BH 1"_s : u"BH 2"_s)) << text.Output.toStdString();
    }
}

// The layout chooser of a list: one click on a thumbnail of a folder chooses it, OK takes it.
TEST_F(GraphicsWindowSweep, OneClickOnAThumbnailOfTheLayoutChooserEnablesOK)
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::TitledLayout(u"North"_s, u"North"_s));
    list->AddLayout(*QVTestLayouts::TitledLayout(u"South"_s, u"South"_s));
    const QString file = Files + u"Two.WLL"_s;
    list->SaveToFileExt(file);
    TGRF_MAIN& window = Steps.Open();
    Steps.OpenFile(file);
    Driver.OnWindow<TDlg_Grf_SelectLayoutFromLayoutList>([this](TDlg_Grf_SelectLayoutFromLayoutList& dialog) {
        QTreeWidget* tree = dialog.LLTV();
        QTreeWidgetItem* all = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it && !all; ++it)
            if ((*it)->text(0) == LocalizedString(3514))
                all = *it;
        ASSERT_NE(all, nullptr);
        tree->scrollToItem(all);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(all).center());
        Driver.Settle();
        TQV_ThumbView* view = dialog.QVThumbView();
        ASSERT_TRUE(view->isVisible());
        QListWidgetItem* south = nullptr;
        for (int i = 0; i < view->count(); ++i)
            if (view->ObjectOf(view->item(i)).Layout &&
                view->ObjectOf(view->item(i)).Layout->GetUserClassName() == u"South"_s)
                south = view->item(i);
        ASSERT_NE(south, nullptr);
        EXPECT_FALSE(dialog.ButtonOK()->isEnabled()) << "nothing chosen yet";
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(south).center());
        Driver.Settle();
        EXPECT_TRUE(dialog.ButtonOK()->isEnabled()) << "one click chose the layout";
        Driver.Click(dialog.ButtonOK());
    });
    Steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLLSelect);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"South"_s);
}

// A new layout collection whose dialog is cancelled leaves no file; confirmed, it is written.
TEST_F(GraphicsWindowSweep, ACancelledNewLayoutCollectionLeavesNoFile)
{
    Steps.Open();
    const QString cancelled = Files + u"cancelled.WLC"_s;
    Driver.OnFileDialog(cancelled);
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) { Driver.Click(dialog.ButtonCancel); });
    Steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLCNew);
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QFileInfo::exists(cancelled));
    const QString confirmed = Files + u"confirmed.WLC"_s;
    Driver.OnFileDialog(confirmed);
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) { Driver.Click(dialog.ButtonOK); });
    Steps.ChooseMenuCommand(TGRF_Commands::CmdEditWLCNew);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(QFileInfo::exists(confirmed));
}

// The property panel at its first width shows the Font page of a text whole, its size field
// included; every button of the palette window says what it does.
TEST_F(GraphicsWindowSweep, TheFontPageFitsThePanelAndThePaletteButtonsSayWhatTheyDo)
{
    const QString file = Files + u"title.WLO"_s;
    QVTestLayouts::TitledLayout(u"Title"_s, u"Well A"_s)->SaveToFile(file);
    TGRF_MAIN& window = Steps.Open();
    Steps.OpenFile(file);
    TWClass_DrawText* text = nullptr;
    for (qsizetype i = 0; i < Steps.Graphic().GraphicObjects()->Count() && !text; ++i)
        text = dynamic_cast<TWClass_DrawText*>(Steps.Graphic().GraphicObjects()->ElementAt(i));
    ASSERT_NE(text, nullptr);
    Steps.ShowProperties(*text);
    Steps.PickPage(LocalizedString(1022));
    QWidget* size = Steps.Control(u"EdSize"_s);
    ASSERT_NE(size, nullptr);
    QScrollArea* box = Steps.Panel().PropsBox();
    const QRect inView(size->mapTo(box->viewport(), QPoint(0, 0)), size->size());
    EXPECT_TRUE(box->viewport()->rect().contains(inView))
        << "the size field lies at " << inView.x() << ".." << inView.right() << " of a view "
        << box->viewport()->width() << " wide";

    Steps.ChooseMenuCommand(TGRF_EditCommands::CmdViewPal);
    ASSERT_NE(window.Palette(), nullptr);
    EXPECT_EQ(ButtonsThatSayNothing(*window.Palette()), QStringList());
}

// Every page of a rectangle, of a single-object frame and of the document shows its controls or
// says why it has none; no node is without a name. The same for "Edit quick settings" of the
// quick view's log.
TEST_F(GraphicsWindowSweep, NoPageWithoutContent)
{
    auto graphic = QVTestLayouts::TitledLayout(u"Pages"_s, u"Pages"_s);
    const uint8_t layer = graphic->GraphicLayers()->ActLayer();
    auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(TWRect{200, 600, 1200, 1400});
    rectangle->Basic()->SetLayer(layer);
    rectangle->SetExtention();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->SetElementPosition(TWRect{1500, 600, 2500, 1600});
    frame->Basic()->SetLayer(layer);
    frame->SetExtention();
    graphic->SetGRLPagesC();
    const QString file = Files + u"pages.WLO"_s;
    graphic->SaveToFile(file);
    TGRF_MAIN& window = Steps.Open();
    Steps.OpenFile(file);
    const auto panelFrames = [this] { return Steps.Frames(); };
    TBorlexTreeView& tree = *Steps.Panel().PropsTV();

    TWClass_GraphicObjects* shown = Steps.Graphic().GraphicObjects();
    TWClass_DrawRectangle* shownRectangle = nullptr;
    for (qsizetype i = 0; i < shown->Count() && !shownRectangle; ++i)
        shownRectangle = dynamic_cast<TWClass_DrawRectangle*>(shown->ElementAt(i));
    ASSERT_NE(shownRectangle, nullptr);
    Steps.ShowProperties(*shownRectangle);
    EXPECT_EQ(EmptyPages(Driver, tree, panelFrames), QStringList()) << "the rectangle";

    // A frame is taken by its edge.
    const TWRect& edge = shown->ElementAt(shown->Count() - 1)->ExtR;
    const int32_t middle = (edge.Top + edge.Bottom) / 2;
    Steps.DoubleClickAt(TWRect{edge.Left, middle, edge.Left, middle});
    EXPECT_EQ(EmptyPages(Driver, tree, panelFrames), QStringList()) << "the object frame";

    window.ExecuteCommand(TGRF_Commands::CmdFilePage);
    Driver.Settle();
    EXPECT_EQ(EmptyPages(Driver, tree, panelFrames), QStringList()) << "the document";
    ASSERT_TRUE(Steps.CloseWindow());

    TGRF_MAIN& quick = ShowLog();
    ASSERT_NE(quick.CurrentQVLayout(), nullptr);
    Driver.OnWindow<TDlg_TWProp>([this](TDlg_TWProp& dialog) {
        TBorlexTreeView& settings = *dialog.ClassEditPanel()->PropertyTV();
        EXPECT_EQ(EmptyPages(Driver, settings,
                             [&dialog] { return dialog.ClassEditPanel()->FrameHandler().ActiveFrames(); }),
                  QStringList())
            << "the quick settings";
        Driver.Dismiss(dialog);
    });
    Driver.Click(qobject_cast<QAbstractButton*>(TBorlexWindowDriver::Child(quick, u"SBQV_Config"_s)));
    Driver.ExpectAllWindowsSeen();
}
