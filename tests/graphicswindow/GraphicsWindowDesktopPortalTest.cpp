#include "BorlexTestSupport.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"
#include "TW_FakeTableReports.h"
#include "TW_OutsideTools.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/hooks/IBorlexPortalEnvironment.h"
#include "graphics/documents/hooks/IBorlexTableReports.h"
#include "graphics/documents/portal/TPortalRequestEnvironment.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicsWindowDesktopPortalDetail {

struct TDesktopTableReports
{
    TW_FakeTableReports Fake;
    const IBorlexTableReports* Previous;
    TDesktopTableReports() : Previous(IBorlexTableReports::Install(&Fake)) {}
    ~TDesktopTableReports() { IBorlexTableReports::Install(Previous); }
};

// The program as it starts, with no portal environment of the test's own: the quick view shows
// the program's layout folder, which holds "Alpha" (links on) and "Rows" (a frame with a report).
class GraphicsWindowDesktopPortal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DoneQVLayouts();
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        Folder = Driver.ProgramDataFolder() + u"LAYOUTS/"_s;
        QDir().mkpath(Folder);
        auto alpha = QVTestLayouts::Layout(u"Alpha"_s, 1);
        alpha->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)
            ->SetEnablePortalFunctions(true);
        alpha->SaveToFile(Folder + u"Alpha.WLO"_s);
        auto rows = QVTestLayouts::Layout(u"Rows"_s);
        auto* frame = rows->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        auto report = TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
        report->Basic()->SetIdent(WLOT_DrawReport);
        frame->AddElement(std::move(report));
        rows->SaveToFile(Folder + u"Rows.WLO"_s);
        QVTestLayouts::UseLayoutFolder(Folder);
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }

    TGRF_MAIN& ShowAlpha()
    {
        TGRF_MAIN& window = Steps.Open(u"TB_QV"_s);
        window.window()->resize(1000, 700);
        TWClass_QVLayouts* tree = QVLayoutsRoot();
        if (!tree)
            throw std::runtime_error("the quick view has no layout tree");
        TWClass_QVLayout* alpha = nullptr;
        for (const auto& root : tree->LayoutFolders())
            if (!alpha)
                alpha = root->FindChildLayout(u"Alpha"_s);
        if (!alpha)
            throw std::runtime_error("the quick view does not list Alpha");
        window.QuickView_SelectNode(alpha, nullptr);
        Driver.Settle();
        return window;
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    TGraphicsWindowLinkSteps Links{Driver};
    QString Folder;
    TW_FakeQVNode Node;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace GraphicsWindowDesktopPortalDetail

using namespace GraphicsWindowDesktopPortalDetail;

// A data link clicked in the quick view asks for the file in the program's save dialog and writes
// the report's rows there, as UTF-8 with its byte-order mark; the dialog opens again in the folder
// chosen last, and cancelled it writes nothing.
TEST_F(GraphicsWindowDesktopPortal, ADataLinkWritesTheRowsIntoTheFileChosenInTheSaveDialog)
{
    TDesktopTableReports reports;
    reports.Fake.Rows = {{u"Name"_s, u"Depth"_s}, {u"BH 1"_s, u"12.5"_s}, {u"Bohrung ä"_s, u"7.25"_s}};
    const QString chosenFolder = Driver.Folder() + u"exports/"_s;
    QDir().mkpath(chosenFolder);
    const QString csv = chosenFolder + u"rows.csv"_s;

    TGRF_MAIN& window = ShowAlpha();
    const QPoint link = Links.AddLinkArea(window, u"/getportaldata?"_s, u"LAYOUT=Rows"_s, 300, 300);
    Driver.OnFileDialog(csv);
    Links.ClickLink(window, link);
    Driver.ExpectAllWindowsSeen();

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << csv.toStdString();
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF"));
    file.close();
    const QString read =
        u"import sys, csv\n"
        u"with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
        u"    print('|'.join(';'.join(row) for row in csv.reader(f, delimiter=sys.argv[2])))\n"_s;
    const TOutsideToolRun rows =
        RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s, read, csv, QString(Ext_ListSeparator())});
    ASSERT_TRUE(OutsideToolSucceeded(rows)) << rows.Errors.toStdString();
    EXPECT_EQ(rows.Output.trimmed(), u"Name;Depth|BH 1;12.5|Bohrung ä;7.25"_s);

    // Cancelled: nothing is written, and the dialog had opened in the folder of the last choice.
    QFile::remove(csv);
    QString startFolder;
    Driver.OnWindow<QFileDialog>([&](QFileDialog& dialog) {
        startFolder = dialog.directory().absolutePath();
        Driver.Dismiss(dialog);
    });
    Links.ClickLink(window, link);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(QFileInfo(startFolder).canonicalFilePath(), QFileInfo(chosenFolder).canonicalFilePath());
    EXPECT_TRUE(QDir(chosenFolder).entryList(QDir::Files).isEmpty())
        << QDir(chosenFolder).entryList(QDir::Files).join(u", "_s).toStdString();
}

// The desktop's folders: the program's layout folder as site root, no output folder, one temporary
// folder of the session. An automation request's folders stand over them while it runs; then the
// desktop's are back, and the temporary folder goes when the program ends.
TEST_F(GraphicsWindowDesktopPortal, TheDesktopsFoldersComeBackAfterARequestAndTheTemporaryOneGoesAtTheEnd)
{
    const IBorlexPortalEnvironment& desktop = IBorlexPortalEnvironment::Current();
    EXPECT_EQ(desktop.SiteRoot(), QFileInfo(Folder).canonicalFilePath());
    EXPECT_TRUE(desktop.OutputFolder().isEmpty());
    const QString temporary = desktop.TempFolder();
    ASSERT_FALSE(temporary.isEmpty());
    EXPECT_TRUE(QFileInfo(temporary).isDir());
    EXPECT_EQ(desktop.TempFolder(), temporary) << "one folder for the session";
    const QString requestRoot = Driver.Folder() + u"request"_s;
    QDir().mkpath(requestRoot);
    {
        const TPortalRequestEnvironment request(QFileInfo(requestRoot).canonicalFilePath(), QString());
        EXPECT_EQ(&IBorlexPortalEnvironment::Current(), &request);
        EXPECT_EQ(IBorlexPortalEnvironment::Current().SiteRoot(), QFileInfo(requestRoot).canonicalFilePath());
        QString chosen;
        EXPECT_FALSE(
            IBorlexPortalEnvironment::Current().ChooseSaveFile(u"CSV (*.csv)|*.csv"_s, u"X"_s, chosen))
            << "a request shows no dialog";
    }
    EXPECT_EQ(&IBorlexPortalEnvironment::Current(), &desktop);
    EXPECT_EQ(IBorlexPortalEnvironment::Current().SiteRoot(), QFileInfo(Folder).canonicalFilePath());
    Driver.Stop();
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_NE(&IBorlexPortalEnvironment::Current(), &desktop);
}

// The program ends while an automation request's folders stand over the desktop's: the request
// keeps its own until it ends, and what it puts back answers (the address sanitizer would see a
// freed one). The next end of the program takes the desktop's away for good.
TEST_F(GraphicsWindowDesktopPortal, TheProgramEndingUnderARequestLeavesALiveEnvironment)
{
    Driver.Stop();
    const IBorlexPortalEnvironment* outside = &IBorlexPortalEnvironment::Current();
    Driver.Start();
    const IBorlexPortalEnvironment* desktop = &IBorlexPortalEnvironment::Current();
    ASSERT_NE(desktop, outside);
    const QString temporary = desktop->TempFolder();
    ASSERT_FALSE(temporary.isEmpty());
    const QString requestRoot = Driver.Folder() + u"request"_s;
    QDir().mkpath(requestRoot);
    {
        const TPortalRequestEnvironment request(QFileInfo(requestRoot).canonicalFilePath(), QString());
        Driver.Stop();
        EXPECT_EQ(&IBorlexPortalEnvironment::Current(), &request)
            << "the request's folders stay while it runs";
        EXPECT_EQ(IBorlexPortalEnvironment::Current().SiteRoot(), QFileInfo(requestRoot).canonicalFilePath());
        EXPECT_FALSE(QFileInfo::exists(temporary)) << "the session's temporary folder goes with the program";
    }
    const IBorlexPortalEnvironment& back = IBorlexPortalEnvironment::Current();
    EXPECT_TRUE(back.OutputFolder().isEmpty());
    (void)back.SiteRoot();
    const QString again = back.TempFolder();
    EXPECT_NE(again, temporary);

    Driver.Start();
    EXPECT_EQ(IBorlexPortalEnvironment::Current().SiteRoot(), QFileInfo(Folder).canonicalFilePath());
    Driver.Stop();
    EXPECT_EQ(&IBorlexPortalEnvironment::Current(), outside);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(again));
    Driver.Start();
}
