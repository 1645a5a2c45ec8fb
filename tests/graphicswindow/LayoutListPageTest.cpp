// The layout-list page of the drawing surface: opening a list, changing the shown layout, names
// and reports, closing, storing, and printing the document and reports on a fake print target
// and into PDF files.
#include "QVTestLayouts.h"
#include "TW_FakePrintUI.h"
#include "TW_FakeSurfaceSink.h"
#include "TW_OutsideTools.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/layouts/TW_LayoutReport.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/settings/TW_GraphicsWindowSettings.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayoutListPageTestDetail {

// "Profile" (id 1), "Site plan" (2), "Section" (3); the report "Boreholes" of 2 and 1, the report
// "Empty" without layouts.
std::unique_ptr<TWClass_LayoutList> PageSampleList()
{
    auto list = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    list->AddLayout(*QVTestLayouts::Layout(u"Profile"_s, 1));
    list->AddLayout(*QVTestLayouts::Layout(u"Site plan"_s));
    list->AddLayout(*QVTestLayouts::Layout(u"Section"_s));
    // The order of the two reports matters: the tests address them by index, "Boreholes" as 0 and
    // "Empty" as 1.
    auto* report = list->Reports()->AddClassToCollection<TWClass_LayoutReport>();
    report->SetUserClassName(u"Boreholes"_s);
    // The ids stand in the reverse of the list's order on purpose of the tests: from layout 2 the
    // next layout of the report is 1, and a lookup of the report by name answers 2, its first
    // entry.
    report->LayoutIDs()->AddIDs({2, 1});
    list->Reports()->AddClassToCollection<TWClass_LayoutReport>()->SetUserClassName(u"Empty"_s);
    return list;
}

// Each test gets its own folder, registry file and list file, a fake print UI and a surface model
// whose messages go to a recording sink. The registry file name, the two settings objects and the
// installed print UI are shared by the whole process, so SetUp replaces them and TearDown puts
// them back or resets them.
class LayoutListPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but googletest still runs TearDown.
        ASSERT_TRUE(FFolder.isValid());
        FPrevious = ExtReg_RegistryFileName();
        // The registry is redirected into the temporary folder before a test stores a setting, so
        // StoredSetting sees only what the running test wrote.
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        // Tests write into Values() directly, for instance DefaultLayoutList and ActiveReport.
        // Assigning a fresh store drops what an earlier test left there.
        GraphicsWindowSettings() = TGraphicsWindowSettingsStore();
        // Install hands back the UI that was installed before. It must be kept, because UI is a
        // member of the fixture and its address is invalid once the test object is gone.
        FPreviousUI = IBorlexPrintUI::Install(&UI);
        ListFile = FFolder.filePath(u"Sample.WLL"_s);
        PageSampleList()->SaveToFileExt(ListFile);
        Model.SetSink(&Sink);
        Model.SetClientSize(800, 600);
    }
    void TearDown() override
    {
        // The sink is detached first, so that freeing the list sends nothing more to it.
        Model.SetSink(nullptr);
        Model.FreeLayoutList();
        IBorlexPrintUI::Install(FPreviousUI);
        GraphicsWindowSettings() = TGraphicsWindowSettingsStore();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    QString StoredSetting(const QString& ident) const
    {
        return ExtReg_ReadString(u"ChildWindows\\GRFMAIN"_s, u"LayoutList"_s, ident, u"<none>"_s);
    }
    // The shown layout is recognised by its description, which for the sample list is the layout's
    // name. Without a document the result is an empty string, so a comparison with a name fails
    // instead of reading through a null pointer.
    QString Shown() const { return Model.Graphic() ? Model.Graphic()->Description() : QString(); }

    QTemporaryDir FFolder;
    QString FPrevious;
    IBorlexPrintUI* FPreviousUI = nullptr;
    TW_FakePrintUI UI;
    QString ListFile;
    TW_FakeSurfaceSink Sink;
    // Declared last and therefore destroyed first, while the sink, the print UI and the temporary
    // folder still exist.
    TWG_SurfaceModel Model;
};

} // namespace LayoutListPageTestDetail

using namespace LayoutListPageTestDetail;

TEST_F(LayoutListPage, OpeningShowsTheLayoutOfTheIdAsTheDocument)
{
    EXPECT_FALSE(Model.IsLayoutListPage());
    EXPECT_EQ(Model.LayoutListLayoutCount(), 0);
    EXPECT_EQ(Model.ActLayoutNumbofLayoutList(), 0);
    // A null stream makes the model read the list from the named file; the last argument is the id
    // of the layout to show.
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    ASSERT_TRUE(Model.IsLayoutListPage());
    EXPECT_EQ(Model.LayoutListLayoutCount(), 3);
    EXPECT_EQ(Model.ActLayoutNumbofLayoutList(), 2);
    EXPECT_EQ(Shown(), u"Site plan"_s);
    EXPECT_EQ(Model.Graphic()->GetLayoutList(), Model.LayoutList());
    // The answer follows the shown layout and not the list: false here for "Site plan", true
    // further down for "Profile" of the same list.
    EXPECT_FALSE(Model.IsLayoutListPageWithSingleFrames());
    EXPECT_TRUE(Model.AllowBackStep());
    EXPECT_TRUE(Sink.Repainted());
    // The same file again (in other letters) keeps the list and changes only the layout.
    TWClass_LayoutList* list = Model.LayoutList();
    // Only the last three letters change, from "WLL" to "wll". On a file system that distinguishes
    // case no such file exists, so the call can succeed there only if the name is compared without
    // case and the loaded list is kept.
    Model.InitLayoutListPage(ListFile.chopped(3) + u"wll"_s, nullptr, 1);
    EXPECT_EQ(Model.LayoutList(), list);
    EXPECT_EQ(Shown(), u"Profile"_s);
    EXPECT_TRUE(Model.IsLayoutListPageWithSingleFrames());
}

TEST_F(LayoutListPage, AListFromAStreamIsShownUnderTheGivenName)
{
    TBorlexStream stream;
    PageSampleList()->SaveBorlexClassToStream(stream);
    // Saving leaves the position behind the written data, so it has to go back to the start before
    // the model reads the list.
    stream.SetPosition(0);
    // No file of this name is written by the test. The data comes from the stream alone, and the
    // name only becomes the list's file name.
    Model.InitLayoutListPage(u"archive.WLL"_s, &stream, 3);
    EXPECT_EQ(Shown(), u"Section"_s);
    EXPECT_EQ(Model.LayoutList()->ClassFileName(), u"archive.WLL"_s);
}

TEST_F(LayoutListPage, AListWithoutLayoutsIsRefusedWith1590AndNothingIsKept)
{
    const QString empty = FFolder.filePath(u"Empty.WLL"_s);
    TW_Borlex::CreateRoot<TWClass_LayoutList>()->SaveToFileExt(empty);
    // The exception is caught by hand because its number and its text are both checked. FAIL
    // covers the case that nothing is thrown; an exception of another type would fail the test as
    // well.
    try {
        Model.InitLayoutListPage(empty, nullptr, 1);
        FAIL() << "an empty list opened";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 1590);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(empty)) << error.what();
    }
    EXPECT_FALSE(Model.IsLayoutListPage());
    // After the refusal the model still has a document, so callers may go on using Graphic().
    ASSERT_NE(Model.Graphic(), nullptr);
}

TEST_F(LayoutListPage, ADamagedListIsRaisedAndTheShownListStays)
{
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    TWClass_LayoutList* list = Model.LayoutList();
    const QString damaged = FFolder.filePath(u"Damaged.WLL"_s);
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 64 equal bytes are no readable list. The error has to come before the shown list is given
    // up, which is why the same list pointer and the same layout are expected afterwards.
    file.write(QByteArray(64, '\x7f'));
    file.close();
    EXPECT_THROW(Model.InitLayoutListPage(damaged, nullptr, 1), EBorlexError);
    EXPECT_EQ(Model.LayoutList(), list);
    EXPECT_EQ(Shown(), u"Site plan"_s);
}

TEST_F(LayoutListPage, ChangeLayoutOnTheDefaultListStoresTheIndex)
{
    // IsDefaultList depends on this setting naming the opened file, so it is set first. The
    // next-but-one test step relies on it: only for the default list is the index of the shown
    // layout stored.
    GraphicsWindowSettings().Values().DefaultLayoutList = ListFile;
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    ASSERT_TRUE(Model.IsDefaultList());
    // Marks the shown layout as changed. When ChangeLayout leaves it, the mark has to pass to the
    // list, or the change would be forgotten with the layout; without this line BadLayoutList
    // stays false, as the test with another list shows.
    Model.Graphic()->IsBadGraph = true;
    Model.ChangeLayout(3);
    EXPECT_EQ(Shown(), u"Section"_s);
    EXPECT_EQ(Model.ActLayoutNumbofLayoutList(), 3);
    // The change of the layout left is kept as a change of the list.
    EXPECT_TRUE(Model.LayoutList()->BadLayoutList);
    EXPECT_EQ(GraphicsWindowSettings().Values().DefaultLayoutIndex, 3);
    // The index is checked twice, in memory and in the registry file: ChangeLayout writes it
    // through at once, as the text "3".
    EXPECT_EQ(StoredSetting(u"Index"_s), u"3"_s);
}

TEST_F(LayoutListPage, ChangeLayoutOnAnotherListStoresNothing)
{
    GraphicsWindowSettings().Values().DefaultLayoutList = FFolder.filePath(u"Other.WLL"_s);
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    EXPECT_FALSE(Model.IsDefaultList());
    Model.ChangeLayout(2);
    EXPECT_EQ(Shown(), u"Site plan"_s);
    EXPECT_FALSE(Model.LayoutList()->BadLayoutList);
    EXPECT_EQ(StoredSetting(u"Index"_s), u"<none>"_s);
}

TEST_F(LayoutListPage, SetNewLayoutFillsNoChangeIntoTheDocument)
{
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    Model.SetNewLayout(1, nullptr);
    EXPECT_EQ(Shown(), u"Profile"_s);
    EXPECT_FALSE(Model.Graphic()->IsBadGraph);
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 1.0);
}

TEST_F(LayoutListPage, TrySetLayoutByNameReadsBothPrefixesInAnyCase)
{
    // Without a list the lookup answers -1 instead of failing.
    EXPECT_EQ(Model.TrySetLayoutByName(u"LAYOUT:Profile"_s), -1) << "without a list";
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    struct TCase
    {
        QString Name;
        int32_t Id;
        int32_t ActReport;
    };
    // The prefix and report names are read without regard to case, while layout names have to
    // match exactly: "layout:site plan" finds nothing, "report:boreholes" finds report 0.
    // "REPORT:Empty" shows that the two results are separate: the report is found and becomes
    // active (1), yet it has no layout to answer, so the id is -1.
    const TCase cases[] = {
        {u"LAYOUT:Site plan"_s, 2, -1},
        {u"layout:Site plan"_s, 2, -1},
        {u"LaYoUt:Section"_s, 3, -1},
        // The rest of the name is used as it stands.
        {u"layout:site plan"_s, -1, -1},
        {u"LAYOUT:"_s, -1, -1},
        {u"REPORT:Boreholes"_s, 2, 0},
        {u"report:boreholes"_s, 2, 0},
        {u"REPORT:Empty"_s, -1, 1},
        {u"REPORT:X"_s, -1, -1},
        {u"Profile"_s, -1, -1},
        {QString(), -1, -1},
    };
    for (const TCase& c : cases) {
        // Reset before each row, so that the expected report is the result of this lookup and not
        // left over from the row before.
        Model.SetActReport(-1);
        EXPECT_EQ(Model.TrySetLayoutByName(c.Name), c.Id) << c.Name.toStdString();
        EXPECT_EQ(Model.ActReport(), c.ActReport) << c.Name.toStdString();
    }
}

TEST_F(LayoutListPage, AReportFoundByNameIsStoredAsReport)
{
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    EXPECT_EQ(Model.TrySetLayoutByName(u"report:boreholes"_s), 2);
    // The name is stored as it was asked for, "boreholes", and not in the spelling the list uses.
    EXPECT_EQ(StoredSetting(u"Report"_s), u"boreholes"_s);
    // An unknown report leaves the stored one.
    EXPECT_EQ(Model.TrySetLayoutByName(u"REPORT:X"_s), -1);
    EXPECT_EQ(StoredSetting(u"Report"_s), u"boreholes"_s);
}

TEST_F(LayoutListPage, CheckIsReportFollowsTheStoredReport)
{
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    // Only the value in memory is set; CheckIsReport takes the name from there. The report holds
    // the layouts 2 and 1, so layout 1 makes it active as index 0.
    GraphicsWindowSettings().Values().ActiveReport = u"Boreholes"_s;
    Model.CheckIsReport(1);
    EXPECT_EQ(Model.ActReport(), 0);
    ASSERT_NE(Model.GetActReport(), nullptr);
    EXPECT_EQ(Model.GetActReport()->GetUserClassName(), u"Boreholes"_s);
    // A stored name the list no longer has leaves the active report.
    GraphicsWindowSettings().Values().ActiveReport = u"Gone"_s;
    // Layout 3 is not in the active report either, but the unknown name is decided first, so index
    // 0 stays.
    Model.CheckIsReport(3);
    EXPECT_EQ(Model.ActReport(), 0);
    // The report lacks the layout: none is active and "Report" is emptied.
    GraphicsWindowSettings().Values().ActiveReport = u"Boreholes"_s;
    // Written to the registry file first, so that the empty text expected at the end proves that
    // CheckIsReport emptied a stored name.
    GraphicsWindowSettings().Write();
    ASSERT_EQ(StoredSetting(u"Report"_s), u"Boreholes"_s);
    Model.CheckIsReport(3);
    EXPECT_EQ(Model.ActReport(), -1);
    EXPECT_EQ(GraphicsWindowSettings().Values().ActiveReport, QString());
    EXPECT_EQ(StoredSetting(u"Report"_s), QString());
}

TEST_F(LayoutListPage, ReportsStepThroughTheirLayouts)
{
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    EXPECT_EQ(Model.GetReportLayoutIdx(true), -1) << "no active report";
    EXPECT_FALSE(Model.CanPrintReport());
    Model.SetActReport(0);
    EXPECT_TRUE(Model.CanPrintReport());
    EXPECT_EQ(Model.GetReportLayoutIdx(true), 1);
    EXPECT_EQ(Model.ChangeReportLayout(true), 1);
    // Still -1 backwards, although the step forwards has just answered 1: ChangeReportLayout only
    // names the neighbouring layout and does not show it. The caller has to pass the id to
    // ChangeLayout, as done below, and only then is 2 the layout before.
    EXPECT_EQ(Model.GetReportLayoutIdx(false), -1);
    EXPECT_EQ(Model.ChangeReportLayout(false), -1);
    Model.ChangeLayout(1);
    EXPECT_EQ(Model.ChangeReportLayout(false), 2);
    EXPECT_EQ(Model.ChangeReportLayout(true), -1);
    // Out of range and empty reports.
    Model.SetActReport(7);
    // Index 7 lies beyond the two reports. It gives a null report and nothing to print, and
    // CheckEmptyReport turns it into -1. Report 1 exists but has no layouts and ends the same way.
    EXPECT_EQ(Model.GetActReport(), nullptr);
    EXPECT_FALSE(Model.CanPrintReport());
    Model.CheckEmptyReport();
    EXPECT_EQ(Model.ActReport(), -1);
    Model.SetActReport(1);
    EXPECT_FALSE(Model.CanPrintReport());
    Model.CheckEmptyReport();
    EXPECT_EQ(Model.ActReport(), -1);
}

TEST_F(LayoutListPage, LayoutsJoinAndLeaveTheList)
{
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    EXPECT_EQ(Model.GetAnyOtherLayoutID(), 2);
    const auto unnamed = QVTestLayouts::Layout(QString());
    // The second argument is only a substitute name. This layout has none and becomes "Reserve";
    // the next one is called "Own" and keeps that name although "Reserve" is passed again.
    const int32_t id = Model.AddToLayoutList(*unnamed, u"Reserve"_s);
    EXPECT_EQ(id, 4);
    EXPECT_EQ(Model.LayoutList()->GetLListIDByName(u"Reserve"_s), 4);
    const int32_t named = Model.AddToLayoutList(*QVTestLayouts::Layout(u"Own"_s), u"Reserve"_s);
    EXPECT_EQ(Model.LayoutList()->GetLListIDByName(u"Own"_s), named);
    Model.DeleteLayoutInLayoutList(id);
    // Three layouts of the sample and two added ones, less the one deleted, make four.
    EXPECT_EQ(Model.LayoutListLayoutCount(), 4);
    // The shown layout stays.
    Model.DeleteLayoutInLayoutList(1);
    EXPECT_EQ(Model.LayoutListLayoutCount(), 4);
    EXPECT_EQ(Shown(), u"Profile"_s);
}

TEST_F(LayoutListPage, CanClosePageTable)
{
    const QString systemList = FFolder.filePath(u"data/System.WLL"_s);
    ASSERT_TRUE(QDir(FFolder.path()).mkpath(u"data"_s));
    PageSampleList()->SaveToFileExt(systemList);
    QFile ini(FFolder.filePath(u"data/BORLEX.INI"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The system list is recognised through the configuration, which names its file here. The INI
    // file has to be complete before CreateConfiguration reads it, and the previous configuration
    // is freed first.
    ini.write("[LayoutLists]\n1=" + systemList.toUtf8() + "\n");
    ini.close();
    FreeConfiguration();
    CreateConfiguration({QString(), FFolder.filePath(u"data"_s), false, QString()});
    struct TCase
    {
        const char* Name;
        int List; // 0 none, 1 own, 2 system
        bool BadGraph;
        bool BadList;
        bool CanClose;
    };
    // A page may close when neither the document nor the list is marked as changed. The last row
    // is the exception: a system list does not hold the page open even with both marks set.
    const TCase cases[] = {
        {"document unchanged", 0, false, false, true},
        {"document changed", 0, true, false, false},
        {"list unchanged", 1, false, false, true},
        {"list layout changed", 1, true, false, false},
        {"list changed", 1, false, true, false},
        {"system list changed", 2, true, true, true},
    };
    for (const TCase& c : cases) {
        // Every row starts without a list and with a fresh document, so that no mark or list of
        // the row before counts. The marks are set after opening, because they belong to the
        // document and list just opened.
        Model.FreeLayoutList();
        Model.ResetGraph();
        if (c.List > 0)
            Model.InitLayoutListPage(c.List == 2 ? systemList : ListFile, nullptr, 1);
        EXPECT_EQ(Model.IsSystemWLL(), c.List == 2) << c.Name;
        Model.Graphic()->IsBadGraph = c.BadGraph;
        Model.SetBadLayoutList(c.BadList);
        EXPECT_EQ(Model.CanClosePage(), c.CanClose) << c.Name;
    }
    Model.FreeLayoutList();
    FreeConfiguration();
}

TEST_F(LayoutListPage, StoringTheDefaultListSavesItAndRemembersItsFile)
{
    GraphicsWindowSettings().Values().DefaultLayoutList = ListFile;
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    Model.AddToLayoutList(*QVTestLayouts::Layout(u"Added"_s), QString());
    Model.Graphic()->IsBadGraph = true;
    Model.SetBadLayoutList(true);
    Model.StoreLayoutList(ListFile);
    EXPECT_FALSE(Model.Graphic()->IsBadGraph);
    EXPECT_TRUE(Model.CanClosePage());
    EXPECT_EQ(StoredSetting(u"Default"_s), ListFile);
    // The file is read into a new list, so the four layouts (three of the sample and "Added") are
    // proved to be on disk and not only in the model.
    auto reread = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    reread->LoadFromFileExt(ListFile);
    EXPECT_EQ(reread->LayoutCount(), 4);
    EXPECT_GE(reread->GetLListIDByName(u"Added"_s), 1);
    // The stream form holds the same list.
    TBorlexStream stream;
    Model.StoreLayoutListToStream(stream);
    stream.SetPosition(0);
    auto fromStream = TW_Borlex::CreateRoot<TWClass_LayoutList>();
    fromStream->LoadBorlexClassFromStream(stream);
    EXPECT_EQ(fromStream->LayoutCount(), 4);
}

TEST_F(LayoutListPage, AReportOfTwoLayoutsPrintsTwoPagesInOneJob)
{
    // Layout 3 is not part of the report, which prints 2 and 1. Its return at the end can
    // therefore not be mistaken for the last page printed.
    Model.InitLayoutListPage(ListFile, nullptr, 3);
    Model.SetActReport(0);
    Model.DoPrintReport(nullptr);
    EXPECT_EQ(UI.PrinterDialogs, 1);
    EXPECT_EQ(UI.Target.Sheets(), 2);
    EXPECT_EQ(UI.Target.Title, u"Borlex-System"_s);
    // Two sheets in one job mean one begin, a single page break between the layouts and one end.
    // Two jobs would show a second begin.
    EXPECT_EQ(UI.Target.Calls.filter(u"begin"_s).size(), 1);
    EXPECT_EQ(UI.Target.Calls.filter(u"new page"_s).size(), 1);
    EXPECT_EQ(UI.Target.Calls.filter(u"end"_s).size(), 1);
    EXPECT_TRUE(UI.Target.Calls.filter(u"abort"_s).isEmpty());
    // The layout shown before comes back.
    EXPECT_EQ(Shown(), u"Section"_s);
}

TEST_F(LayoutListPage, AReportCancelledInThePrinterDialogPrintsNothing)
{
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    Model.SetActReport(0);
    UI.ConfirmPrinter = false;
    Model.DoPrintReport(nullptr);
    EXPECT_EQ(UI.Target.Sheets(), 0);
    EXPECT_TRUE(UI.Target.Calls.filter(u"begin"_s).isEmpty());
    // A report without layouts does not even ask.
    Model.SetActReport(1);
    Model.DoPrintReport(nullptr);
    // The counter runs on from the first part of the test: still 1 means that the empty report
    // opened no second dialog.
    EXPECT_EQ(UI.PrinterDialogs, 1);
}

TEST_F(LayoutListPage, AReportPrintedToAFileIsOnePdfOfItsPages)
{
    auto list = PageSampleList();
    // The report then holds 2, 1 and 3, hence the three pages expected in the PDF. The changed
    // list has to be saved before it is opened, because the model reads the file.
    list->Reports()->Item(0)->LayoutIDs()->AddID(3);
    list->SaveToFileExt(ListFile);
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    Model.SetActReport(0);
    UI.ChooseFile = true;
    UI.ChosenFile = FFolder.filePath(u"report.pdf"_s);
    Model.DoPrintReport(nullptr);
    EXPECT_EQ(UI.ProposedFile, u"Boreholes.pdf"_s);
    EXPECT_EQ(UI.Target.Sheets(), 0) << "nothing on the printer";
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(UI.ChosenFile)));
    const TOutsideToolRun info = PdfInfo(UI.ChosenFile);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    // The word boundary keeps a count such as 30 from passing as 3.
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+3\\b"_s))) << info.Output.toStdString();
}

TEST_F(LayoutListPage, PrintingToAGivenFileWritesACheckedPdf)
{
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    const QString target = FFolder.filePath(u"page.pdf"_s);
    Model.ExecutePrint(false, QString(), target);
    EXPECT_EQ(UI.PrinterDialogs, 0);
    EXPECT_EQ(UI.Target.Sheets(), 0);
    ASSERT_TRUE(QFile::exists(target));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(target)));
    const TOutsideToolRun info = PdfInfo(target);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+1\\b"_s))) << info.Output.toStdString();
    EXPECT_EQ(Model.Graphic()->W4_ActPrnPage, 1);
}

TEST_F(LayoutListPage, PrintingWithoutAPrinterNeedsAFile)
{
    UI.HasPrinter = false;
    try {
        // With false as first argument and no file the missing printer is an error; with true, as
        // the next test shows, the user is asked for a PDF file instead. A given file needs no
        // printer in the first place.
        Model.ExecutePrint(false, QString(), QString());
        FAIL() << "printed without printer";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 10891);
    }
    const QString target = FFolder.filePath(u"alone.pdf"_s);
    Model.ExecutePrint(true, QString(), target);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(target)));
}

// The print command on a machine without a printer asks for a PDF file and writes it; cancelled,
// it writes nothing and says nothing.
TEST_F(LayoutListPage, ThePrintCommandWithoutAPrinterAsksForThePdfFile)
{
    UI.HasPrinter = false;
    // ChosenFile is still empty, which stands for a cancelled file dialog. No exception may come
    // out of this call and no PDF may lie in the folder afterwards.
    Model.ExecutePrint(true, QString(), QString());
    EXPECT_FALSE(UI.ProposedFile.isEmpty()) << "the print file was asked for";
    EXPECT_EQ(UI.PrinterDialogs, 0);
    EXPECT_TRUE(QDir(FFolder.path()).entryList({u"*.pdf"_s}, QDir::Files).isEmpty());
    UI.ChosenFile = FFolder.filePath(u"chosen.pdf"_s);
    Model.ExecutePrint(true, QString(), QString());
    ASSERT_TRUE(QFile::exists(UI.ChosenFile));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(UI.ChosenFile)));
    EXPECT_EQ(UI.Target.Sheets(), 0) << "nothing went to a printer";
}

TEST_F(LayoutListPage, ThePrinterPrintsTheDocumentAfterItsDialog)
{
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    Model.ExecutePrint(true, QString(), QString());
    EXPECT_EQ(UI.PrinterDialogs, 1);
    EXPECT_EQ(UI.DialogLastPage, 1);
    EXPECT_EQ(UI.Target.Sheets(), 1);
    EXPECT_EQ(UI.Target.Calls.filter(u"end"_s).size(), 1);
    EXPECT_EQ(UI.Target.Title, u"Borlex-System"_s);
}

TEST_F(LayoutListPage, APrintFileChosenInTheDialogIsAPdfAndCancellingItStopsQuietly)
{
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    UI.ChooseFile = true;
    Model.ExecutePrint(true, QString(), QString());
    // The proposed name comes from the shown layout; for a printed report it is the report's name.
    EXPECT_EQ(UI.ProposedFile, u"Site plan.pdf"_s);
    EXPECT_EQ(UI.Target.Sheets(), 0);
    UI.ChosenFile = FFolder.filePath(u"chosen"_s);
    Model.ExecutePrint(true, QString(), QString());
    // The name was chosen without an extension, so the file is written as "chosen.pdf".
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(UI.ChosenFile + u".pdf"_s)));
}

TEST_F(LayoutListPage, APageLargerThanThePaperAsksForTilingWithTenMillimetres)
{
    // Must be off here: with it on, a page of 4200 x 2970 tenths of a millimetre (420 x 297 mm, A3
    // landscape) would simply select that paper and no tiling would be asked for.
    GraphicEditorOptions().AutoPaperSelect = false;
    Model.Graphic()->Page()->GetPageParams()->SetPageSizeX(4200);
    Model.Graphic()->Page()->GetPageParams()->SetPageSizeY(2970);
    ASSERT_EQ(Model.PageSizeX(), 4200);
    // Cancel prints nothing.
    Model.ExecutePrint(true, QString(), QString());
    // The overlap is counted in tenths of a millimetre, so 100 is the ten millimetres of the
    // test's name.
    EXPECT_EQ(UI.TilingShownWith, 100);
    EXPECT_EQ(UI.Target.Sheets(), 0);
    EXPECT_TRUE(UI.Target.Calls.filter(u"begin"_s).isEmpty());
    // OK keeps the new overlap and prints on several sheets.
    UI.TilingAnswer = 150;
    Model.ExecutePrint(true, QString(), QString());
    EXPECT_EQ(GraphicEditorOptions().PrintTileOverlap, 150);
    EXPECT_GT(UI.Target.Sheets(), 1);
}

TEST_F(LayoutListPage, APageOfAStandardFormatTakesThePaperWhenAutoPaperSelectIsOn)
{
    Model.Graphic()->Page()->GetPageParams()->SetPageSizeX(4200);
    Model.Graphic()->Page()->GetPageParams()->SetPageSizeY(2970);
    Model.ExecutePrint(true, QString(), QString());
    // -1 means the tiling question did not come up. The option itself is not set in this test; it
    // has the default value that SetUp restores.
    EXPECT_EQ(UI.TilingShownWith, -1);
    EXPECT_TRUE(UI.Target.Calls.contains(u"paper 4200 x 2970"_s)) << UI.Target.Calls.join(u", "_s).toStdString();
    EXPECT_EQ(UI.Target.Sheets(), 1);
}

TEST_F(LayoutListPage, AnUnknownDeviceAliasIsRefusedWith2815)
{
    QFile ini(FFolder.filePath(u"BORLEX.INI"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[PrintDevices]\nPlotter=HP DesignJet\n");
    ini.close();
    FreeConfiguration();
    CreateConfiguration({QString(), FFolder.path(), false, QString()});
    try {
        Model.ExecutePrint(false, u"Nowhere"_s, QString());
        FAIL() << "an unknown alias printed";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 2815);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"Nowhere"_s));
    }
    EXPECT_EQ(UI.Target.Sheets(), 0);
    // The configured alias prints without a file name and without an exception, which shows that
    // the refusal above concerned the name alone.
    Model.ExecutePrint(false, u"Plotter"_s, QString());
    EXPECT_EQ(UI.SelectedAlias, u"Plotter"_s);
    EXPECT_EQ(UI.Target.Sheets(), 1);
    FreeConfiguration();
}

TEST_F(LayoutListPage, ArchiveDataTellsDateAndLinkSaving)
{
    TADCAddGraphic data;
    data.AddType = grfad_layout;
    // Without a source the graphic counts as new and has to be saved when it is linked. AddType
    // decides whether the handed-out graphic is a layout: grfad_layout gives one, grfad_grafik
    // further down does not.
    Model.GetAddADCGrafData(data, std::nullopt);
    ASSERT_NE(data.GraphicData, nullptr);
    EXPECT_TRUE(data.GraphicData->IsLayout());
    EXPECT_TRUE(data.WasNewGraphic);
    EXPECT_TRUE(data.MustSaveIfLink);

    const QDateTime stored(QDate(2024, 5, 6), QTime(7, 8, 9));
    TADCAddGraphic fromArchive;
    fromArchive.AddType = grfad_grafik;
    Model.GetAddADCGrafData(fromArchive, TADCGraphicSource{stored, false});
    EXPECT_FALSE(fromArchive.GraphicData->IsLayout());
    EXPECT_EQ(fromArchive.ADCStoreDate, stored);
    EXPECT_FALSE(fromArchive.MustSaveIfLink);
    EXPECT_FALSE(fromArchive.WasNewGraphic);

    Model.InitLayoutListPage(ListFile, nullptr, 1);
    TADCAddGraphic fromList;
    // The same source as before, but now a list page is open: the source's date and its false are
    // not taken over, and the data is that of the shown layout.
    Model.GetAddADCGrafData(fromList, TADCGraphicSource{stored, false});
    EXPECT_TRUE(fromList.MustSaveIfLink);
    EXPECT_NE(fromList.ADCStoreDate, stored);
    EXPECT_EQ(fromList.GraphicData->Description(), u"Profile"_s);
}

TEST_F(LayoutListPage, AnIdTheListLacksOpensItsFirstLayout)
{
    Model.InitLayoutListPage(ListFile, nullptr, 99);
    EXPECT_EQ(Shown(), u"Profile"_s);
    EXPECT_EQ(Model.ActLayoutNumbofLayoutList(), 1);
    // 70000 does not fit into 16 bits either; an id the list lacks must not bring up another
    // layout by being cut short.
    Model.ChangeLayout(70000);
    EXPECT_EQ(Shown(), u"Profile"_s);
}

TEST_F(LayoutListPage, AHugeReportNameFindsNothingAndChangesNothing)
{
    Model.InitLayoutListPage(ListFile, nullptr, 2);
    Model.SetActReport(0);
    // A name of 1,048,576 letters after the prefix. Report 0 was made active before, so the -1
    // expected below is the result of the failed lookup, while the stored name and the shown
    // layout stay untouched.
    const QString huge = u"REPORT:"_s + QString(1024 * 1024, u'x');
    EXPECT_EQ(Model.TrySetLayoutByName(huge), -1);
    EXPECT_EQ(Model.ActReport(), -1);
    EXPECT_EQ(StoredSetting(u"Report"_s), u"<none>"_s);
    EXPECT_EQ(Shown(), u"Site plan"_s);
}

TEST_F(LayoutListPage, TheObjectTypeNamesItsLayout)
{
    QFile ini(FFolder.filePath(u"BORLEX.INI"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    FreeConfiguration();
    CreateConfiguration({QString(), FFolder.path(), false, QString()});
    // Each entry has the form type=layout name. The second one names a layout that the sample list
    // does not have.
    BorlexConfig()->LayoutTypesList() = QStringList{u"BOHRUNG=Site plan"_s, u"PEGEL=Nowhere"_s};
    GraphicsWindowSettings().Values().ActiveReport = u"Boreholes"_s;
    Model.InitLayoutListPage(ListFile, nullptr, 3);
    EXPECT_EQ(Model.ActReport(), -1);
    // Set a second time because opening layout 3, which is not in the report, has left no report
    // active and emptied the name. Layout 2 is in the report, so after the next call it is active
    // as index 0.
    GraphicsWindowSettings().Values().ActiveReport = u"Boreholes"_s;
    Model.SetLayListLayoutByDesc(u"bohrung"_s);
    EXPECT_EQ(Shown(), u"Site plan"_s);
    EXPECT_EQ(Model.ActReport(), 0);
    // A layout the list lacks and a type without layout change nothing.
    Model.SetLayListLayoutByDesc(u"PEGEL"_s);
    Model.SetLayListLayoutByDesc(u"OTHER"_s);
    EXPECT_EQ(Shown(), u"Site plan"_s);
    FreeConfiguration();
}

TEST_F(LayoutListPage, ASavedGraphicGivesItsFileDateAndNeedsNoLinkSaving)
{
    const QString file = FFolder.filePath(u"saved.WLO"_s);
    QVTestLayouts::SaveLayout(file, u"Saved"_s);
    Model.LoadGraphFromFile(file);
    // Cleared by hand so that the graphic counts as a stored one; the data then takes its date
    // from the file and asks for no saving.
    Model.Graphic()->IsNewGraph = false;
    TADCAddGraphic data;
    data.AddType = grfad_dblayout;
    Model.GetAddADCGrafData(data, std::nullopt);
    ASSERT_NE(data.GraphicData, nullptr);
    EXPECT_TRUE(data.GraphicData->IsLayout());
    EXPECT_EQ(data.GraphicData->ClassFileName(), file);
    EXPECT_FALSE(data.GraphicData->IsNewGraph);
    EXPECT_EQ(data.ADCStoreDate, QFileInfo(file).lastModified());
    EXPECT_FALSE(data.MustSaveIfLink);
    EXPECT_FALSE(data.WasNewGraphic);
    // The copy is the archive's: the document stays as it is.
    EXPECT_NE(data.GraphicData.get(), Model.Graphic());
}

TEST_F(LayoutListPage, UpdatingJoinedObjectsMarksTheDocumentChangedAndRepaints)
{
    Model.InitLayoutListPage(ListFile, nullptr, 1);
    ASSERT_FALSE(Model.Graphic()->IsBadGraph);
    // Opening the list has already reported to the sink. Without clearing it the checks below
    // could pass on those older messages.
    Sink.Clear();
    Model.UpdateJoinedObjectFromWOM(nullptr);
    EXPECT_TRUE(Model.Graphic()->IsBadGraph);
    EXPECT_TRUE(Sink.Repainted());
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::SelectionChanged, 0));
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::PageChanged, 0));
    EXPECT_FALSE(Model.CanClosePage());
}
