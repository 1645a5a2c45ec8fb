#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TBorlexWindowSteps.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakePortalEnvironment.h"
#include "TW_FakeQVNode.h"
#include "TW_FakeTableReports.h"
#include "TW_OutsideTools.h"

#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_LinkJumpHistory.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "database/schema/TW_ProjectParams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTabWidget>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicsWindowLinksDetail {

void EnablePortal(TWClass_Graphic& graphic)
{
    graphic.ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)->SetEnablePortalFunctions(true);
}

// A layout with its links on and one text, so that a PDF of it can be read back.
std::unique_ptr<TWClass_Graphic> TextLayout(const QString& description, const QString& text)
{
    auto layout = QVTestLayouts::Layout(description);
    EnablePortal(*layout);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    const uint8_t layer = layers->FindLayer(u"Layer 1"_s)->Number();
    layout->GraphicLayers()->SetActLayer(layer);
    auto* element = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawText>();
    element->TextParams()->SetText(text);
    element->SetElementPosition(300, 300, 1500, 500);
    element->Basic()->SetLayer(layer);
    element->SetExtention();
    layout->SetGRLPagesC();
    return layout;
}

// The files the desktop was asked to open, while the recorder lives.
class TDesktopRecorder
{
public:
    TDesktopRecorder()
    {
        FPrevious = SetShellOpenURLHook([this](const QUrl& url) {
            Opened.append(url);
            return Accept;
        });
    }
    ~TDesktopRecorder() { SetShellOpenURLHook(FPrevious); }
    TDesktopRecorder(const TDesktopRecorder&) = delete;
    TDesktopRecorder& operator=(const TDesktopRecorder&) = delete;

    QList<QUrl> Opened;
    // False: the desktop has no program for the file.
    bool Accept = true;

private:
    TShellOpenURLHook FPrevious;
};

struct TTableReportsScope
{
    TW_FakeTableReports Fake;
    const IBorlexTableReports* Previous;
    TTableReportsScope() : Previous(IBorlexTableReports::Install(&Fake)) {}
    ~TTableReportsScope() { IBorlexTableReports::Install(Previous); }
};

// The quick view over a folder "Layouts" with "Alpha" (one single-object frame) and "Beta" (two),
// both with their links on, and a fake node for every object-manager node; the same layouts open
// in the editor too.
class GraphicsWindowLinks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DoneQVLayouts();
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        Folder = Driver.Folder() + u"Layouts/"_s;
        QDir().mkpath(Folder);
        for (const auto& [name, frames] : {std::pair{u"Alpha"_s, 1}, std::pair{u"Beta"_s, 2}}) {
            auto layout = QVTestLayouts::Layout(name, frames);
            EnablePortal(*layout);
            layout->SaveToFile(Folder + name + u".WLO"_s);
        }
        auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        config->LayoutLists()->SetItems(TBorlexStringList());
        TBorlexStringList folders;
        folders.Add(Folder);
        config->LayoutFolders()->SetItems(folders);
        config->REGSave(QVLConfigRegOption::CRG_FullSave);
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }

    // The quick view showing the layout.
    TGRF_MAIN& ShowInQuickView(const QString& layoutName)
    {
        TGRF_MAIN& window = Steps.Open(u"TB_QV"_s);
        window.window()->resize(1000, 700);
        TWClass_QVLayout* layout = LayoutNamed(layoutName);
        if (!layout)
            throw std::runtime_error("the quick view has no such layout");
        window.QuickView_SelectNode(layout, nullptr);
        Driver.Settle();
        return window;
    }
    // The editor showing the file on its page.
    TGRF_MAIN& ShowInEditor(const QString& fileName)
    {
        TGRF_MAIN& window = Steps.Open();
        window.window()->resize(1000, 700);
        Steps.OpenFile(fileName);
        Driver.Settle();
        return window;
    }
    static TWClass_QVLayout* LayoutNamed(const QString& name)
    {
        TWClass_QVLayouts* tree = QVLayoutsRoot();
        if (!tree)
            return nullptr;
        for (const auto& root : tree->LayoutFolders())
            if (TWClass_QVLayout* layout = root->FindChildLayout(name))
                return layout;
        // A layout list's layouts lie in its sub-folders.
        for (const auto& root : tree->LayoutFolders()) {
            std::vector<TWClass_QVLayout*> layouts;
            root->CollectLayouts(layouts);
            for (TWClass_QVLayout* layout : layouts)
                if (layout->GetUserClassName() == name)
                    return layout;
        }
        return nullptr;
    }
    static int32_t AssignedObjects(const TWClass_QVLayout& layout)
    {
        TWClass_GraphicPage* page = layout.WGraphic() ? layout.WGraphic()->Page() : nullptr;
        return page ? page->PageInformation.Tiled_WOMObjectCount : -1;
    }
    // "Site.WLL" in the folder: the layouts "First" and "Second" with their texts and the report
    // "Boreholes" of both.
    QString WriteSiteList()
    {
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        list->AddLayout(*TextLayout(u"First"_s, u"Borehole sheet one"_s));
        list->AddLayout(*TextLayout(u"Second"_s, u"Borehole sheet two"_s));
        auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
        report->SetUserClassName(u"Boreholes"_s);
        report->LayoutIDs()->AddIDs({1, 2});
        const QString fileName = Folder + u"Site.WLL"_s;
        list->SaveToFileExt(fileName);
        return fileName;
    }
    // "Data.WLL" in the folder: the layout "First" with its links on and "Rows", whose multi-object
    // frame holds a table report; "Rows" exists only in the list.
    static QString WriteDataList(const QString& folder)
    {
        auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        list->AddLayout(*TextLayout(u"First"_s, u"Borehole sheet one"_s));
        auto rows = QVTestLayouts::Layout(u"Rows"_s);
        auto* frame = rows->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        auto report = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
        report->Basic()->SetIdent(WLOT_DrawReport);
        frame->AddElement(std::move(report));
        list->AddLayout(*rows);
        const QString fileName = folder + u"Data.WLL"_s;
        list->SaveToFileExt(fileName);
        return fileName;
    }
    static QList<QStringList> DataRows()
    {
        return {{u"Name"_s, u"Depth"_s}, {u"BH 1"_s, u"12.5"_s}, {u"Bohrung Ä"_s, u"7.25"_s}};
    }
    // The chosen file holds the report rows of DataRows as JSON, as python3 reads it.
    static void ExpectDataRowsFile(const TW_FakePortalEnvironment& portal)
    {
        ASSERT_TRUE(QFileInfo::exists(portal.ChosenFile));
        EXPECT_EQ(portal.AskedRegistryName, u"ExportExcelReports"_s);
        const TOutsideToolRun read =
            RunSystemPython(u"import json, sys\n"
                            "rows = json.load(open(sys.argv[1], encoding='utf-8-sig'))\n"
                            "print(len(rows), rows[2][0] == 'Bohrung \\u00c4', rows[1][1])\n"_s,
                            {portal.ChosenFile});
        ASSERT_TRUE(OutsideToolSucceeded(read));
        EXPECT_EQ(read.Output.trimmed(), u"3 True 12.5"_s);
    }
    void GiveNodeObjects(int count)
    {
        Node.Objects.clear();
        for (int i = 1; i <= count; ++i)
            Node.Objects.append({u"PIT007|%1"_s.arg(i), u"BH %1"_s.arg(i)});
        Driver.SelectNode({u"Databases"_s});
        Driver.Settle();
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    TGraphicsWindowLinkSteps Links{Driver};
    QString Folder;
    TW_FakeQVNode Node;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace GraphicsWindowLinksDetail

using namespace GraphicsWindowLinksDetail;

// A report link of the shown layout: the layout list's report becomes a PDF that the desktop shows;
// the jump adds no history and the quick view stays on its layout. An unknown report names itself.
TEST_F(GraphicsWindowLinks, AReportLinkShowsTheListsReportAsAPdfThroughTheDesktop)
{
    WriteSiteList();
    TGRF_MAIN& window = ShowInQuickView(u"Alpha"_s);
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    ASSERT_EQ(window.CurrentQVLayout(), alpha);
    const QPoint report =
        Links.AddLinkArea(window, u"/getportalreport?"_s, u"LAYOUTLIST=Site&REPORTNAME=Boreholes"_s, 300, 300);
    const QPoint unknown =
        Links.AddLinkArea(window, u"/getportalreport?"_s, u"LAYOUTLIST=Site&REPORTNAME=Monthly"_s, 300, 900);
    TDesktopRecorder desktop;
    // An error would show a window that no handler expects, failing the test.
    Links.ClickLink(window, report);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(desktop.Opened.size(), 1);
    const QString pdf = desktop.Opened.front().toLocalFile();
    EXPECT_TRUE(pdf.endsWith(u".PDF"_s)) << pdf.toStdString();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_TRUE(text.Output.contains(u"Borehole sheet one"_s)) << text.Output.toStdString();
    EXPECT_TRUE(text.Output.contains(u"Borehole sheet two"_s)) << text.Output.toStdString();
    EXPECT_EQ(window.CurrentQVLayout(), alpha);
    EXPECT_EQ(window.PortalHistory().Count(), 0) << "a report adds no history";

    desktop.Opened.clear();
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Links.ClickLink(window, unknown);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u'\n').contains(u"Monthly"_s)) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(desktop.Opened.isEmpty());
    EXPECT_EQ(window.CurrentQVLayout(), alpha);

    // Without a program for PDF files the user hears so and no report file stays behind.
    desktop.Accept = false;
    TMessageDialogRecorder dialogs(mrOk);
    Links.ClickLink(window, report);
    ASSERT_EQ(desktop.Opened.size(), 1);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0].simplified(), LocalizedStringFmt(5845, {u".PDF"_s}));
    EXPECT_EQ(dialogs.Captions()[0], LocalizedString(5929));
    EXPECT_FALSE(QFileInfo::exists(desktop.Opened.front().toLocalFile()));
}

// A data link: the layout it names produces its report's rows into the file the user chooses; a
// layout whose report has no rows says so and writes nothing.
TEST_F(GraphicsWindowLinks, ADataLinkWritesTheReportRowsOfTheNamedLayoutIntoTheChosenFile)
{
    auto rows = QVTestLayouts::Layout(u"Rows"_s);
    auto* frame = rows->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    auto report = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
    report->Basic()->SetIdent(WLOT_DrawReport);
    frame->AddElement(std::move(report));
    rows->SaveToFile(Folder + u"Rows.WLO"_s);
    QVTestLayouts::Layout(u"Blank"_s)->SaveToFile(Folder + u"Blank.WLO"_s);
    TTableReportsScope reports;
    reports.Fake.Rows = {{u"Name"_s, u"Depth"_s}, {u"BH 1"_s, u"12.5"_s}, {u"BH 2"_s, u"7.25"_s}};
    QDir().mkpath(Driver.Folder() + u"temp"_s);
    QDir().mkpath(Driver.Folder() + u"out"_s);
    TW_FakePortalEnvironment portal(Folder, Driver.Folder() + u"temp"_s, Driver.Folder() + u"out"_s);
    portal.ChosenFile = Driver.Folder() + u"rows.json"_s;

    TGRF_MAIN& window = ShowInQuickView(u"Alpha"_s);
    const QPoint json = Links.AddLinkArea(window, u"/getportaldata?"_s, u"LAYOUT=Rows&Dataformat=json"_s, 300, 300);
    const QPoint empty = Links.AddLinkArea(window, u"/getportaldata?"_s, u"LAYOUT=Blank&Dataformat=json"_s, 300, 900);
    // An error would show a window that no handler expects, failing the test.
    Links.ClickLink(window, json);
    Driver.ExpectAllWindowsSeen();
    QFile file(portal.ChosenFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray table = QJsonDocument::fromJson(file.readAll()).array();
    file.close();
    ASSERT_EQ(table.size(), 3);
    EXPECT_EQ(table[1].toArray()[0].toString(), u"BH 1"_s);
    EXPECT_EQ(table[2].toArray()[1].toString(), u"7.25"_s);
    EXPECT_EQ(portal.AskedRegistryName, u"ExportExcelReports"_s);
    EXPECT_EQ(window.PortalHistory().Count(), 0);

    QFile::remove(portal.ChosenFile);
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Links.ClickLink(window, empty);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u'\n').contains(LocalizedString(4614))) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(portal.ChosenFile));
}

// On a layout-list page a data link names another layout of the list: that layout's report rows go
// into the chosen file and the page stays as it was; a name the list lacks is looked for as a file
// of the site and named in the error.
TEST_F(GraphicsWindowLinks, ADataLinkOnAListPageWritesTheRowsOfTheListsLayout)
{
    const QString listFile = WriteDataList(Folder);
    TTableReportsScope reports;
    reports.Fake.Rows = DataRows();
    QDir().mkpath(Driver.Folder() + u"temp"_s);
    TW_FakePortalEnvironment portal(Folder, Driver.Folder() + u"temp"_s, QString());
    portal.ChosenFile = Driver.Folder() + u"rows.json"_s;

    TGRF_MAIN& window = ShowInEditor(listFile);
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    ASSERT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"First"_s);
    const QPoint json =
        Links.AddLinkArea(window, u"/getportaldata?"_s, u"LAYOUT=Rows&Dataformat=json"_s, 300, 900);
    // An error would show a window that no handler expects, failing the test.
    Links.ClickLink(window, json);
    Driver.ExpectAllWindowsSeen();
    ExpectDataRowsFile(portal);
    EXPECT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"First"_s);

    QFile::remove(portal.ChosenFile);
    const QPoint missing =
        Links.AddLinkArea(window, u"/getportaldata?"_s, u"LAYOUT=Third&Dataformat=json"_s, 300, 300);
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Links.ClickLink(window, missing);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u'\n').contains(u"Third"_s)) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(portal.ChosenFile));
}

// The quick view shows a layout of a configured layout list: its data link to another layout of
// the list writes that layout's report rows, and the quick view stays on its layout.
TEST_F(GraphicsWindowLinks, ADataLinkOfAListLayoutInTheQuickViewWritesTheRowsOfTheListsLayout)
{
    const QString lists = Driver.Folder() + u"Lists/"_s;
    QDir().mkpath(lists);
    const QString listFile = WriteDataList(lists);
    auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
    TBorlexStringList listFiles;
    listFiles.Add(listFile);
    config->LayoutLists()->SetItems(listFiles);
    TBorlexStringList folders;
    folders.Add(Folder);
    config->LayoutFolders()->SetItems(folders);
    config->REGSave(QVLConfigRegOption::CRG_FullSave);
    TTableReportsScope reports;
    reports.Fake.Rows = DataRows();
    QDir().mkpath(Driver.Folder() + u"temp"_s);
    TW_FakePortalEnvironment portal(Folder, Driver.Folder() + u"temp"_s, QString());
    portal.ChosenFile = Driver.Folder() + u"rows.json"_s;

    TGRF_MAIN& window = ShowInQuickView(u"First"_s);
    TWClass_QVLayout* first = LayoutNamed(u"First"_s);
    ASSERT_EQ(window.CurrentQVLayout(), first);
    ASSERT_TRUE(window.ActSurface()->Model().Graphic()->IsInLayoutList());
    const QPoint json =
        Links.AddLinkArea(window, u"/getportaldata?"_s, u"LAYOUT=Rows&Dataformat=json"_s, 300, 900);
    Links.ClickLink(window, json);
    Driver.ExpectAllWindowsSeen();
    ExpectDataRowsFile(portal);
    EXPECT_EQ(window.CurrentQVLayout(), first);
    EXPECT_EQ(window.PortalHistory().Count(), 0);
}

// On a layout-list page a page link names another layout of the list: it is shown on the same page;
// a name the list lacks gives 3304 under 5917 and the page stays as it was.
TEST_F(GraphicsWindowLinks, APageLinkOnAListPageShowsTheListsLayoutOrNamesTheMissingOne)
{
    TGRF_MAIN& window = ShowInEditor(WriteSiteList());
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    ASSERT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"First"_s);
    const int32_t pages = window.GRFPages().Count();
    const QPoint second = Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Second"_s, 300, 900);
    Links.ClickLink(window, second);
    EXPECT_EQ(window.GRFPages().Count(), pages);
    ASSERT_TRUE(window.ActSurface()->Model().IsLayoutListPage());
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"Second"_s);

    const QPoint missing = Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Third"_s, 300, 900);
    TMessageDialogRecorder dialogs(mrOk);
    Links.ClickLink(window, missing);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0], LocalizedStringFmt(3304, {u"Third"_s}));
    EXPECT_EQ(dialogs.Captions()[0], LocalizedString(5917));
    EXPECT_EQ(window.ActSurface()->Model().Graphic()->Description(), u"Second"_s);
    EXPECT_EQ(window.PortalHistory().Count(), 0) << "the editor keeps no link history";
}

// In the editor a page link to a layout of the folder opens it on a page of its own.
TEST_F(GraphicsWindowLinks, APageLinkInTheEditorOpensTheLayoutOnANewPage)
{
    TGRF_MAIN& window = ShowInEditor(Folder + u"Alpha.WLO"_s);
    const int32_t pages = window.GRFPages().Count();
    const int alphaPage = window.PageCt()->currentIndex();
    const QPoint beta = Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Beta"_s, 300, 300);
    Links.ClickLink(window, beta);
    ASSERT_EQ(window.GRFPages().Count(), pages + 1);
    EXPECT_EQ(QFileInfo(window.ActSurface()->Model().GetGraphicFullFileName()).fileName(), u"Beta.WLO"_s);
    const int betaPage = window.PageCt()->currentIndex();
    EXPECT_NE(betaPage, alphaPage);
    // Back on Alpha's page the same link only shows Beta's page again.
    window.PageCt()->setCurrentIndex(alphaPage);
    Driver.Settle();
    Links.ClickLink(window, beta);
    EXPECT_EQ(window.GRFPages().Count(), pages + 1);
    EXPECT_EQ(window.PageCt()->currentIndex(), betaPage);
}

// After a page jump: a link asking for the object selected in the object manager, or naming no
// objects at all, gives the destination the node's objects again; a link naming its own objects
// executes its request (which needs the layout's database: without one it says so).
TEST_F(GraphicsWindowLinks, AfterAPageJumpTheNodesObjectsComeBackUnlessTheLinkNamesItsOwn)
{
    TGRF_MAIN& window = ShowInQuickView(u"Alpha"_s);
    GiveNodeObjects(3);
    TWClass_QVLayout* alpha = LayoutNamed(u"Alpha"_s);
    TWClass_QVLayout* beta = LayoutNamed(u"Beta"_s);
    ASSERT_TRUE(alpha && beta);
    ASSERT_EQ(AssignedObjects(*alpha), 3);
    const QPoint selected =
        Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Beta&ObjectID1=SelectedWOMObject"_s, 300, 300);
    Links.ClickLink(window, selected);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window.CurrentQVLayout(), beta);
    EXPECT_EQ(AssignedObjects(*beta), 3) << "the node's objects";
    EXPECT_EQ(window.PortalHistory().Count(), 2);

    const QPoint plain = Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Alpha"_s, 300, 300);
    Links.ClickLink(window, plain);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(window.CurrentQVLayout(), alpha);
    EXPECT_EQ(AssignedObjects(*alpha), 3) << "no objects named: the node's";
    EXPECT_EQ(window.PortalHistory().Count(), 3);

    const QPoint own = Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Beta&ObjectID1=PIT007|2"_s, 300, 300);
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Links.ClickLink(window, own);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window.CurrentQVLayout(), beta) << "the jump itself is done";
    EXPECT_TRUE(errors.join(u'\n').contains(LocalizedStringFmt(2465, {QString()})))
        << errors.join(u'\n').toStdString();
}

// A link to another page of a tiled quick layout shows that page's objects: the frames take the
// node's objects from the page's first one on; the layout and the history stay.
TEST_F(GraphicsWindowLinks, ALinkToAnotherPageOfATiledQuickLayoutShowsThatPagesObjects)
{
    TGRF_MAIN& window = ShowInQuickView(u"Beta"_s);
    GiveNodeObjects(5);
    TWClass_QVLayout* beta = LayoutNamed(u"Beta"_s);
    ASSERT_EQ(window.CurrentQVLayout(), beta);
    ASSERT_EQ(beta->ObjectStartIndex, 0);
    ASSERT_TRUE(window.ActSurface()->Model().Graphic()->IsTiledQuickLayout());
    const QPoint third = Links.AddLinkArea(window, u"/getportalpage?"_s, u"LAYOUT=Beta&PageNumber=3"_s, 300, 300, 3);
    Links.ClickLink(window, third);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window.CurrentQVLayout(), beta);
    EXPECT_EQ(beta->ObjectStartIndex, 4) << "two frames a page: the fifth object first";
    EXPECT_EQ(window.PortalHistory().Count(), 0) << "a page of the same layout adds no history";
}

// A document link of a layout whose frame is joined to a database: that database shows the archive
// document of the link's object (the project's document here, found by name) through the desktop.
// A layout joined to no database says so and shows nothing.
TEST_F(GraphicsWindowLinks, ADocumentLinkShowsTheArchiveDocumentOfTheLayoutsDatabase)
{
    CreateDatabaseWithProject(Driver, u"Site A"_s, Driver.Folder() + u"site.db"_s, u"Pit 7"_s, u"PIT007"_s);
    TWClass_Database* database = BorlexApplication()->Databases()->FindDataBaseItem(u"Site A"_s);
    ASSERT_TRUE(database && database->WDODatabase());
    // A PDF: texts are shown by the program's own viewer, PDF files by the desktop.
    const QByteArray content = "%PDF-1.4\n% Field notes of pit 7\n";
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Field notes"_s);
    item->SetADC_TYPE(u"PDF"_s);
    item->SetADC_FILE(u"notes.pdf"_s);
    item->SetADCLink_DatabaseName(u"Site A"_s);
    item->SetADCLink_PRJID(u"PIT007"_s);
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    database->DOCUMENTS_AddDocument(*item, true);

    auto joined = QVTestLayouts::Layout(u"Joined"_s);
    EnablePortal(*joined);
    joined->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    joined->SaveToFile(Folder + u"Joined.WLO"_s);
    TGRF_MAIN& window = ShowInEditor(Folder + u"Joined.WLO"_s);
    // The frame is joined to the database, as its property page joins it.
    TWClass_Graphic* shownLayout = window.ActSurface()->Model().Graphic();
    auto* frame = dynamic_cast<TWClass_MObjectFrame*>(shownLayout->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    frame->SetDATA_DatabaseConnected(true);
    dynamic_cast<TWClass_ProjectParams*>(frame->DATA_ProjectParams())->SetPrjDatabaseName(u"Site A"_s);
    ASSERT_EQ(shownLayout->PORTAL_ClientGetDBFromLayout(), database);
    const QPoint notes =
        Links.AddLinkArea(window, u"/showdocument?"_s, u"DOCUMENT=Field notes&ObjectID1=PIT0070001"_s, 300, 300);
    TDesktopRecorder desktop;
    // An error would show a window that no handler expects, failing the test.
    Links.ClickLink(window, notes);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(desktop.Opened.size(), 1);
    QFile shown(desktop.Opened.front().toLocalFile());
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly)) << shown.fileName().toStdString();
    EXPECT_EQ(shown.readAll(), content);
    shown.close();
    // A name no level holds.
    const QPoint missing =
        Links.AddLinkArea(window, u"/showdocument?"_s, u"DOCUMENT=Site photo&ObjectID1=PIT0070001"_s, 300, 900);
    desktop.Opened.clear();
    QStringList errors;
    Driver.OnErrorDialog([&errors](const QStringList& lines) { errors = lines; });
    Links.ClickLink(window, missing);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u'\n').contains(u"Site photo"_s)) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(desktop.Opened.isEmpty());

    // Alpha's frames are joined to no database.
    Steps.OpenFile(Folder + u"Alpha.WLO"_s);
    const QPoint unjoined =
        Links.AddLinkArea(window, u"/showdocument?"_s, u"DOCUMENT=Field notes&ObjectID1=PIT0070001"_s, 300, 300);
    TMessageDialogRecorder dialogs(mrOk);
    Links.ClickLink(window, unjoined);
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0].simplified(), LocalizedStringFmt(10960, {u"Field notes"_s}));
    EXPECT_TRUE(desktop.Opened.isEmpty());
}
