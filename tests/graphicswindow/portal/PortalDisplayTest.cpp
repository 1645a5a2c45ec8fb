// The portal display beside the map: the map window opened from "Available Maps" shows the
// selected node's favoured layouts in its object-details column, pages through a tiled layout,
// follows and refuses links, goes back through its history, hides its buttons when narrowed and
// writes the reports of the shown layout to a workbook.

#include "../QVTestLayouts.h"
#include "BorlexTestSupport.h"
#include "DatabaseTestServers.h"
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"
#include "TW_FakeTableReports.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "documents/TW_DocumentHooks.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/layoutlists/TW_FavouredLayout.h"
#include "graphics/documents/layoutlists/TW_FavouredLayouts.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/portal/BorlexPortalDisplay.h"
#include "graphicswindow/ui/portal/TWL_PortalDisplayCommands.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TWFRM_DLG_SelectListViewEntries.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PortalDisplayTestDetail {

using C = TWL_PortalDisplayCommands;

void EnablePortal(TWClass_Graphic& graphic)
{
    graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)
        ->SetEnablePortalFunctions(true);
}

class PortalDisplayFromMap : public ::testing::Test
{
protected:
    void SetUp() override { FPreviousReports = IBorlexTableReports::Install(&Reports); }
    void TearDown() override
    {
        Driver.Stop();
        IBorlexTableReports::Install(FPreviousReports);
        IBorlexQVNode::InstallResolver(FPreviousResolver);
    }

    // The program on a SQLite database "Maps" with a project and a map that shows the selected
    // node in its object details; the layouts "TILE4.WLO" (four single-object frames),
    // "Other.WLO" and the list "Site.WLL" ("First", "Second") as the node's
    // favoured layouts, TILE4 the start layout; the node has ten objects.
    void Open()
    {
        Driver.Start();
        Driver.Window().resize(1400, 800);
        // Every node of the tree is the test's node: its objects and favoured layouts.
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
        QString whyNot;
        ASSERT_TRUE(OpenDatabaseWithProject(Driver, TTestBackend::SQLite, u"Maps"_s, u"borlex_test_portal"_s,
                                            u"Site"_s, u"PRT001"_s, whyNot))
            << whyNot.toStdString();
        Database = BorlexApplication()->Databases()->FindDataBaseItem(u"Maps"_s);
        ASSERT_NE(Database, nullptr);
        Folder = Driver.Folder() + u"Portal/"_s;
        QDir().mkpath(Folder);
        auto tiles = QVTestLayouts::Layout(u"Tiles"_s, 4);
        EnablePortal(*tiles);
        tiles->SaveToFile(Folder + u"TILE4.WLO"_s);
        auto other = QVTestLayouts::Layout(u"Other"_s, 1);
        EnablePortal(*other);
        other->SaveToFile(Folder + u"Other.WLO"_s);
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        for (const QString& name : {u"First"_s, u"Second"_s}) {
            auto layout = QVTestLayouts::Layout(name, 1);
            EnablePortal(*layout);
            list->AddLayout(*layout);
        }
        list->SaveToFileExt(Folder + u"Site.WLL"_s);
        Favoured = TW_Borlex::CreateRoot<TWClass_FavouredLayouts>();
        auto* start = Favoured->AddClassToCollection<TWClass_FavouredLayout>();
        start->SetFavLayoutFile(Folder + u"TILE4.WLO"_s);
        start->SetIsStartLayout(true);
        auto* inList = Favoured->AddClassToCollection<TWClass_FavouredLayout>();
        inList->SetFavLayoutFile(Folder + u"Site.WLL"_s);
        inList->SetFavLayoutName(u"LAYOUT:First"_s);
        Node.Favoured = Favoured.get();
        for (int i = 1; i <= 10; ++i)
            Node.Objects.append({u"PRT001|%1"_s.arg(i), u"BH %1"_s.arg(i)});
        StoreMap();
        // The project's documents read anew, as after a refresh of the tree: the only map of the
        // database opens without the list.
        TGraphicsWindowLinkSteps links(Driver);
        ASSERT_FALSE(links.FindDocumentNode(ProjectPath(), u"Portal map"_s).isEmpty());
        Driver.SelectNode({u"Databases"_s, u"Maps"_s});
        Driver.ClickCommand(u"Available Maps"_s);
        Driver.Settle();
        Window = FindWindow();
        ASSERT_NE(Window, nullptr);
        ASSERT_TRUE(Driver.WaitFor([&] { return Window->Map() != nullptr; }));
        Driver.Settle();
        Panel = Window->PortalDisplay();
        ASSERT_NE(Panel, nullptr);
    }
    void StoreMap()
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        map->MapSettings()->SetEPSGCode(25832);
        map->MapSettings()->SetAutoShowPortalDisplay(true);
        auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
        item->SetADC_NAME(u"Portal map"_s);
        item->SetADC_TYPE(u"WGM"_s);
        item->SetADCLink_PRJID(u"PRT001"_s);
        item->SetADCLink_INVID(u"PROJECT"_s);
        item->SetADCLink_DatabaseName(u"Maps"_s);
        const QByteArray content = map->SaveToBytes();
        item->ADC_DATA = std::make_unique<TBorlexStream>(content);
        item->SetADC_SIZE(int32_t(content.size()));
        item->SetADC_DATETIME(46020.25);
        Database->DOCUMENTS_AddDocument(*item, true);
    }
    QStringList ProjectPath()
    {
        const QStringList database{u"Databases"_s, u"Maps"_s};
        Driver.ExpandNode(database);
        for (const QString& caption : Driver.ChildCaptions(database))
            if (caption.contains(u"Site"_s))
                return database + QStringList{caption};
        return database;
    }
    static TMethVEzoWindow* FindWindow()
    {
        for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
            if (auto* window = dynamic_cast<TMethVEzoWindow*>(form))
                return window;
        return nullptr;
    }
    // A new selection in the tree goes to the portal display, as the map's settings ask; the
    // column opened by its side bar's button shows it.
    void SelectAnotherNode()
    {
        Driver.SelectNode({u"Databases"_s});
        Driver.Settle();
        if (!Window->PortalDisplayOpen())
            Driver.Click(Window->findChild<QToolButton*>(u"SBtn_ShowPortalDisplay"_s));
        Driver.Settle();
    }
    QString ShownFile() const
    {
        TWClass_Graphic* graphic = Panel->Graphic();
        return graphic ? QFileInfo(graphic->ClassFileName()).fileName() : QString();
    }
    int32_t StartIndex() const
    {
        TWClass_Graphic* graphic = Panel->Graphic();
        return graphic && graphic->Page() ? graphic->Page()->PageInformation.Tiled_ObjectStartIndex : -1;
    }
    void Click(int32_t tag)
    {
        TBorlexSpeedButton* button = Panel->Button(tag);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        Driver.Click(button);
        Driver.Settle();
    }
    // A link area of the shown layout; the view's pixel at its middle.
    QPoint AddLink(const QString& action, const QString& params, int32_t top = 300)
    {
        TWClass_Graphic* shown = Panel->Graphic();
        TWClass_LinkMapItem* item = shown->LinkMapItems()->AddItem();
        item->SetRectangle(300, top, 700, top + 300);
        item->SetBorlexServiceAction(action);
        item->SetURLParams(params);
        const TWO_System world = Panel->GraphicDisplay()->Model().ScreenWorld();
        return QPoint(world.ConWX(500), world.ConWY(top + 150));
    }
    void ClickLink(const QPoint& pixel)
    {
        QWidget* view = Panel->GraphicDisplay()->viewport();
        ASSERT_TRUE(view->rect().contains(pixel)) << "the link lies outside the view";
        QTest::mouseClick(view, Qt::LeftButton, {}, pixel);
        Driver.Settle();
    }
    // The object-details column at the width.
    void ColumnWidth(int width)
    {
        QSplitter* splitter = Window->LegendSplitter();
        QList<int> sizes = splitter->sizes();
        const int total = sizes.value(1) + sizes.value(2);
        sizes[2] = width;
        sizes[1] = total - width;
        splitter->setSizes(sizes);
        Driver.Settle();
    }

    TBorlexWindowDriver Driver;
    TW_FakeQVNode Node;
    TW_FakeTableReports Reports;
    std::unique_ptr<TWClass_FavouredLayouts> Favoured;
    TWClass_Database* Database = nullptr;
    TMethVEzoWindow* Window = nullptr;
    TWL_BorlexPortalDisplay* Panel = nullptr;
    QString Folder;

private:
    IBorlexQVNode::TResolver FPreviousResolver;
    const IBorlexTableReports* FPreviousReports = nullptr;
};

} // namespace PortalDisplayTestDetail

using namespace PortalDisplayTestDetail;

// Ten objects on a tiled layout of four frames: next page shows objects 5 to 8, then 9 and 10,
// and next is disabled; previous returns to 1 to 4 and stops there.
TEST_F(PortalDisplayFromMap, TheTiledStartLayoutPagesThroughTheNodesObjects)
{
    Open();
    if (HasFatalFailure())
        return;
    SelectAnotherNode();
    ASSERT_TRUE(Window->PortalDisplayOpen());
    ASSERT_EQ(ShownFile(), u"TILE4.WLO"_s) << "the start layout";
    ASSERT_TRUE(Panel->Graphic()->IsTiledQuickLayout());
    EXPECT_EQ(Panel->WOMObjectCount(), 10);
    EXPECT_EQ(StartIndex(), 0);
    EXPECT_FALSE(Panel->Button(C::CmdPrevPage)->isEnabled());
    EXPECT_EQ(Panel->Button(C::CmdNextPage)->toolTip(), u"Next page"_s);
    Click(C::CmdNextPage);
    EXPECT_EQ(StartIndex(), 4) << "objects 5 to 8";
    Click(C::CmdNextPage);
    EXPECT_EQ(StartIndex(), 8) << "objects 9 and 10";
    EXPECT_EQ(Panel->Graphic()->Page()->PageInformation.Tiled_WOMObjectCount, 10);
    EXPECT_FALSE(Panel->Button(C::CmdNextPage)->isEnabled()) << "no page after the last";
    Click(C::CmdPrevPage);
    EXPECT_EQ(StartIndex(), 4);
    Click(C::CmdPrevPage);
    EXPECT_EQ(StartIndex(), 0);
    EXPECT_FALSE(Panel->Button(C::CmdPrevPage)->isEnabled()) << "previous stops at the first page";
}

// A page link goes to another layout and into the history; back to the first entry shows the
// start layout again, forward the layout of the link.
TEST_F(PortalDisplayFromMap, BackToTheFirstEntryShowsTheStartLayoutAgain)
{
    Open();
    if (HasFatalFailure())
        return;
    SelectAnotherNode();
    ASSERT_EQ(ShownFile(), u"TILE4.WLO"_s);
    ASSERT_EQ(Panel->PortalHistory().Count(), 1) << "the node's first entry";
    EXPECT_FALSE(Panel->Button(C::CmdHisPrev)->isEnabled());
    ClickLink(AddLink(u"/getportalpage?"_s, u"LAYOUT=Other"_s));
    ASSERT_EQ(ShownFile(), u"Other.WLO"_s)
        << "the page link shows its layout " << Panel->CurrentFavouredLayout().toStdString();
    ASSERT_EQ(Panel->PortalHistory().Count(), 2);
    ASSERT_TRUE(Panel->Button(C::CmdHisPrev)->isEnabled());
    EXPECT_EQ(Panel->Button(C::CmdHisPrev)->toolTip(), u"Tiles"_s) << "the hint of the entry before";
    Click(C::CmdHisPrev);
    EXPECT_EQ(ShownFile(), u"TILE4.WLO"_s) << "the start layout again";
    EXPECT_EQ(StartIndex(), 0);
    EXPECT_EQ(Panel->PortalHistory().Count(), 2) << "going back adds nothing";
    EXPECT_FALSE(Panel->Button(C::CmdHisPrev)->isEnabled());
    Click(C::CmdHisNext);
    EXPECT_EQ(ShownFile(), u"Other.WLO"_s);
}

// On a layout of the list, a link to a layout the list lacks gives 3304 with its caption, and
// the shown layout stays; a link to a local file is refused with its message.
TEST_F(PortalDisplayFromMap, ALinkToALayoutMissingFromTheListAndAFileLinkAreRefused)
{
    Open();
    if (HasFatalFailure())
        return;
    SelectAnotherNode();
    // The layout button offers the favoured layouts; the second is the list's "First".
    Driver.OnWindow<TWFRM_DLG_SelectListViewEntries>([&](TWFRM_DLG_SelectListViewEntries& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Layout"_s);
        EXPECT_EQ(dialog.LBEntries()->text(), u"Layouts:"_s);
        QAbstractItemModel* model = dialog.EntriesView()->model();
        ASSERT_EQ(model->rowCount(), 2);
        const QRect second = dialog.EntriesView()->visualRect(model->index(1, 0));
        QTest::mouseClick(dialog.EntriesView()->viewport(), Qt::LeftButton, {}, second.center());
        Driver.Click(dialog.ButtonOK());
    });
    Click(C::CmdSelLayout);
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(Panel->GraphicDisplay()->Model().IsLayoutListPage());
    TWClass_Graphic* first = Panel->Graphic();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetUserClassName(), u"First"_s);
    {
        TMessageDialogRecorder dialogs(mrOk);
        ClickLink(AddLink(u"/getportalpage?"_s, u"LAYOUT=Missing"_s));
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_EQ(dialogs.Texts().front().simplified(),
                  u"The layout/the report Missing is not part of the layout list."_s);
        EXPECT_EQ(dialogs.Captions().front(), u"Go to portal page"_s);
        EXPECT_EQ(Panel->Graphic(), first) << "the shown layout stays";
    }
    QList<QUrl> opened;
    const TShellOpenURLHook previous = SetShellOpenURLHook([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    {
        TMessageDialogRecorder dialogs(mrOk);
        ClickLink(AddLink(QString(), u"file:///etc/passwd"_s, 900));
        ASSERT_EQ(dialogs.Requests.size(), 1u);
        EXPECT_TRUE(dialogs.Texts().front().contains(u"file:///etc/passwd"_s))
            << dialogs.Texts().front().toStdString();
        EXPECT_TRUE(opened.isEmpty()) << "nothing goes to the desktop";
    }
    SetShellOpenURLHook(previous);
}

// Narrowing the column hides the buttons that would touch the hide button, from the right; the
// layout button always shows. The panel's picture matches its reviewed reference.
TEST_F(PortalDisplayFromMap, NarrowingThePanelHidesButtonsFromTheRight)
{
    Open();
    if (HasFatalFailure())
        return;
    SelectAnotherNode();
    ColumnWidth(520);
    for (const TWL_PortalDisplayCommand& command : TWL_PortalDisplayCommands::Table()) {
        TBorlexSpeedButton* button = Panel->Button(command.Tag);
        EXPECT_TRUE(button->isVisible()) << command.ButtonName.toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << command.ButtonName.toStdString();
        EXPECT_FALSE(button->icon().isNull()) << command.ButtonName.toStdString();
        EXPECT_EQ(button->size(), QSize(24, 24));
    }
    EXPECT_EQ(Panel->Button(C::CmdHome)->x() - Panel->Button(C::CmdSelLayout)->x(), 28);
    EXPECT_EQ(Panel->Button(C::CmdHideAll)->x(), Panel->width() - 26);
    EXPECT_TRUE(ImageMatchesReference(Panel->grab().toImage(), u"portal_display_panel"_s));
    ColumnWidth(370);
    // 370 pixels: the hide button at 344; a button shows while its right edge plus 4 lies left of it.
    EXPECT_EQ(Panel->width(), 370);
    EXPECT_TRUE(Panel->Button(C::CmdSettings)->isVisible());
    EXPECT_FALSE(Panel->Button(C::CmdPrint)->isVisible());
    EXPECT_FALSE(Panel->Button(C::CmdExcel)->isVisible());
    EXPECT_TRUE(Panel->Button(C::CmdSelLayout)->isVisible());
    EXPECT_TRUE(Panel->Button(C::CmdHideAll)->isVisible());
    // The hide button folds the column.
    Click(C::CmdHideAll);
    EXPECT_FALSE(Window->PortalDisplayOpen());
}

// "Report to Excel" writes one sheet per report of the shown layout (openpyxl reads them); a
// layout without reports says so and writes nothing.
TEST_F(PortalDisplayFromMap, ReportToExcelWritesOneSheetPerReport)
{
    Open();
    if (HasFatalFailure())
        return;
    SelectAnotherNode();
    ColumnWidth(520);
    ASSERT_EQ(ShownFile(), u"TILE4.WLO"_s);
    // Two reports of the test's report stand-in in the first frame of the shown layout.
    auto* frame = dynamic_cast<TWClass_GraphicGroup*>(Panel->Graphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    for (const QString& name : {u"Samples"_s, u"Levels"_s}) {
        auto report = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
        report->Basic()->SetIdent(WLOT_DrawReport);
        report->Basic()->SetElementName(name);
        frame->AddElement(std::move(report));
    }
    const QString file = Folder + u"reports.xlsx"_s;
    Driver.OnFileDialog(file);
    Click(C::CmdExcel);
    Driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(QFileInfo::exists(file));
    const QString script = u"import sys, openpyxl\n"
                           u"book = openpyxl.load_workbook(sys.argv[1])\n"
                           u"print(len(book.worksheets))\n"_s;
    const TOutsideToolRun run = RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, script, file});
    ASSERT_TRUE(OutsideToolSucceeded(run)) << run.Errors.toStdString();
    EXPECT_EQ(run.Output.trimmed(), u"2"_s) << "one sheet per report";

    ClickLink(AddLink(u"/getportalpage?"_s, u"LAYOUT=Other"_s));
    ASSERT_EQ(ShownFile(), u"Other.WLO"_s);
    TMessageDialogRecorder dialogs(mrOk);
    Click(C::CmdExcel);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Texts().front().simplified(),
              u"The layout does not contain any reports that can be exported to Excel."_s);
    EXPECT_EQ(dialogs.Captions().front(), u"Export"_s);
}

// A favoured layout whose file is missing leaves an empty view; the error names the file.
TEST_F(PortalDisplayFromMap, AMissingFavouredLayoutShowsAnEmptyView)
{
    Open();
    if (HasFatalFailure())
        return;
    Favoured->Item(0)->SetFavLayoutFile(Folder + u"Gone.WLO"_s);
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    SelectAnotherNode();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u'\n').contains(u"Gone.WLO"_s)) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(ShownFile().isEmpty()) << ShownFile().toStdString();
    EXPECT_FALSE(Panel->Button(C::CmdNextPage)->isEnabled());
}

// The map window's wheel scrolls the portal layout by 8 pixels a notch, sideways with Shift held.
TEST_F(PortalDisplayFromMap, TheWheelScrollsTheLayoutByEightPixelsANotch)
{
    Open();
    if (HasFatalFailure())
        return;
    SelectAnotherNode();
    ASSERT_EQ(ShownFile(), u"TILE4.WLO"_s);
    // Zoomed in by the zoom tool's click, the page is larger than the view.
    Click(C::CmdZoomIn);
    QWidget* view = Panel->GraphicDisplay()->viewport();
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    Driver.Settle();
    Click(C::CmdZoomIn);
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
    Driver.Settle();
    QScrollBar* vertical = Panel->GraphicDisplay()->verticalScrollBar();
    QScrollBar* horizontal = Panel->GraphicDisplay()->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 100);
    ASSERT_GT(horizontal->maximum(), 100);
    vertical->setValue(50);
    horizontal->setValue(50);
    const double zoom = Panel->GraphicDisplay()->Model().ZoomFactor();
    const auto wheel = [view](Qt::KeyboardModifiers modifiers, int notches) {
        const QPointF at = QPointF(view->rect().center());
        QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &event);
    };
    wheel(Qt::NoModifier, -1);
    EXPECT_EQ(vertical->value(), 58) << "one notch down";
    EXPECT_EQ(horizontal->value(), 50);
    wheel(Qt::NoModifier, 2);
    EXPECT_EQ(vertical->value(), 42) << "two notches up";
    wheel(Qt::ShiftModifier, -1);
    EXPECT_EQ(horizontal->value(), 58) << "sideways with Shift";
    EXPECT_EQ(vertical->value(), 42);
    EXPECT_EQ(Panel->GraphicDisplay()->Model().ZoomFactor(), zoom) << "the wheel does not zoom";
}
