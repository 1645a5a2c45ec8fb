// The borehole log's quick view and printing through the real main window on a database of fixture
// boreholes: the quick-view print of three boreholes into a folder, and the faults a user meets on
// the way (each shows its message, the program goes on and nothing stored changes).
#include "BoreholeLogFaults.h"

#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"
#include "TW_OutsideTools.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphicswindow/hooks/IBorlexQVNode.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexTreeView.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

// Reads the print back out of the PDFs with outside tools, so it proves what the pages hold and
// not only that files appeared. The node chosen is "All objects", so the per-object log is printed
// once for each of the three stored boreholes.
TEST(BoreholeLogQuickViewPrint, ThreeBoreholesGiveThreePdfFilesWithOneNameEach)
{
    TBorlexWindowDriver driver;
    TLogSite site = StartOnFixtureDatabase(driver, ThreeBoreholes());
    // A fatal assertion inside a helper leaves that helper but not the test, so the test asks for
    // it here and stops before it works on a half-started program.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    SelectAllBoreholes(driver, site);
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->CurrentQVLayout(), nullptr);
    EXPECT_TRUE(window->CurrentQVLayout()->LayoutFileName().endsWith(PerObjectLog, Qt::CaseInsensitive));

    const QString folder = driver.Folder() + u"prints/"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    PrintQuickViewToFolder(driver, *window, folder, 3);
    driver.ExpectAllWindowsSeen();

    const QStringList files = QDir(folder).entryList({u"*.PDF"_s}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 3) << files.join(u", "_s).toStdString();
    QStringList names;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = folder + file;
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(path)));
        const TOutsideToolRun text = PdfToText(path);
        ASSERT_TRUE(OutsideToolSucceeded(text));
        QStringList held;
        // The text of each file is searched for all three titles. A page that showed two boreholes
        // together would give two entries in `held`, and an empty log none; both fail the count of
        // one below.
        for (const TFixtureBorehole& borehole : ThreeBoreholes())
            if (HoldsName(text.Output, borehole.Title))
                held.append(borehole.Title);
        EXPECT_EQ(held.size(), 1) << held.join(u", "_s).toStdString() << "\n" << text.Output.toStdString();
        names += held;
    }
    // Sorted so that the order of the files does not matter. The comparison also catches a
    // borehole printed twice: "B 1", "B 1", "B 3" has three entries but is not the expected list.
    names.sort();
    EXPECT_EQ(names, (QStringList{u"B 1"_s, u"B 3"_s, u"BW 1"_s}));
    // Hidden files are counted too, so a leftover temporary file would make this more than three
    // even if a plain listing did not show it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no temporary file stays";
}

namespace BoreholeLogFaultsTestDetail {

// One run of the table: the program started on the fixture database, a borehole selected and the
// per-object borehole log shown in the quick view.
struct TFaultRun
{
    // A reference, so the driver has to outlive the run; the test declares it just before the run
    // in the same loop pass.
    TBorlexWindowDriver& Driver;
    TLogSite Site;
    TGRF_MAIN* Window = nullptr;
    // A folder of the test for the output of the case.
    QString Output;
};

// A row of the fault table. The loop in the test calls Boreholes before the program starts, Steps
// once the quick view is open, then Message and Check; the last two see the run as the steps left
// it. Message may stay empty.
struct TFault
{
    const char* Name;
    // The boreholes stored; the case starts on the first's node.
    std::function<std::vector<TFixtureBorehole>()> Boreholes;
    // The steps through the windows that meet the fault.
    std::function<void(TFaultRun&)> Steps;
    // A text the error dialog shows (empty: the steps show no error, they succeed).
    std::function<QString(const TFaultRun&)> Message;
    // What the case leaves, checked after the steps.
    std::function<void(const TFaultRun&)> Check;
    // Set for a case that rests on folder permissions, which do not hold root back. The loop skips
    // such a case when the effective user is root.
    bool OrdinaryUserOnly = false;
};

// Every element of the drawing, frames and groups with their children.
void CollectElements(const TWClass_GraphicObjects* objects, std::vector<const TWClass_GraphicElementar*>& list)
{
    // The null check stands in the loop condition, so a drawing without an object list simply adds
    // nothing.
    for (qsizetype i = 0; objects && i < objects->Count(); ++i) {
        const TWClass_GraphicElementar* element = objects->ElementAt(i);
        if (!element)
            continue;
        list.push_back(element);
        // A group comes first in the list and its direct children after it, so a failed
        // calculation inside a group is found as well as one at the top level.
        if (const auto* group = dynamic_cast<const TWClass_GraphicGroup*>(element))
            for (qsizetype k = 0; k < group->ChildCount(); ++k)
                list.push_back(group->ChildAt(k));
    }
}

// The names of the elements that failed their calculation (they draw an error frame).
QStringList FailedElements(const TWClass_Graphic& graphic)
{
    // Gives "name (code)" for each element whose CalcError is set. Comparing this list with an
    // empty one makes a failing test print which elements failed.
    std::vector<const TWClass_GraphicElementar*> elements;
    CollectElements(graphic.GraphicObjects(), elements);
    QStringList failed;
    for (const TWClass_GraphicElementar* element : elements)
        if (element->CalcError != TWClass_GraphicElementar::CalcErrorNone)
            failed.append(u"%1 (%2)"_s.arg(element->GetUserClassName()).arg(element->CalcError));
    return failed;
}

std::vector<TFixtureBorehole> WithEmptyLayerTable()
{
    // "B 0" has to come first, because the test opens the quick view on the first borehole. The
    // three ordinary ones follow, so the last borehole, selected after the steps, has layers
    // again.
    std::vector<TFixtureBorehole> boreholes{BoreholeWithLayers(u"B 0"_s, {})};
    for (const TFixtureBorehole& borehole : ThreeBoreholes())
        boreholes.push_back(borehole);
    return boreholes;
}

std::vector<TFixtureBorehole> FiftyBoreholes()
{
    std::vector<TFixtureBorehole> boreholes;
    const TFixtureBorehole b1 = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
    for (int i = 1; i <= 50; ++i) {
        // All fifty share the layers of B1 and differ in name and title alone. The number is
        // padded to two digits, so 7 gives "P07" and "P 07".
        TFixtureBorehole borehole = b1;
        borehole.Name = u"P%1"_s.arg(i, 2, 10, u'0');
        borehole.Title = u"P %1"_s.arg(i, 2, 10, u'0');
        boreholes.push_back(borehole);
    }
    return boreholes;
}

QString TextWithFile(uint16_t number, const QString& file)
{
    // The expected text is built from the program's own string table with the file put in, so the
    // test does not repeat the wording of the message.
    return LocalizedStringFmt(number, {TWVariant(file)});
}

} // namespace BoreholeLogFaultsTestDetail

using namespace BoreholeLogFaultsTestDetail;

// Each row of the table runs on its own program start and its own database, so no case sees what
// another left behind. A fatal assertion inside a Steps or Check lambda ends that lambda alone and
// the loop carries on; one in the loop body ends the whole test.
TEST(BoreholeLogFaults, EachFaultShowsItsMessageTheProgramGoesOnAndNothingStoredChanges)
{
    const TFault faults[] = {
        {"the layout file deleted from LAYOUTS while the program runs",
         ThreeBoreholes,
         [](TFaultRun& run) {
             // The quick view has already read this layout when the steps begin, so the file
             // disappears behind a layout that is in use.
             ASSERT_TRUE(QFile::remove(run.Driver.ProgramDataFolder() + u"LAYOUTS/"_s + PerObjectLog));
             // Another borehole, then out of the quick view and in again.
             SelectBorehole(run.Driver, run.Site, u"B 3"_s);
             // The first F10 leaves the quick view and the second enters it again, with a Settle
             // between them so that the first change is complete before the next key arrives.
             QTest::keyClick(run.Window->ActSurface(), Qt::Key_F10);
             run.Driver.Settle();
             QTest::keyClick(run.Window->ActSurface(), Qt::Key_F10);
             run.Driver.Settle();
         },
         {},
         [](const TFaultRun& run) {
             // The layout read before stays shown from memory; its file is not written again.
             ASSERT_NE(run.Window->CurrentQVLayout(), nullptr);
             EXPECT_NE(run.Window->CurrentQVLayout()->WGraphic(), nullptr);
             EXPECT_FALSE(QFile::exists(run.Driver.ProgramDataFolder() + u"LAYOUTS/"_s + PerObjectLog));
         }},
        {"the quick view of a borehole whose layer table is empty",
         WithEmptyLayerTable,
         [](TFaultRun& run) { ASSERT_EQ(run.Window->CurrentQVLayout()->WGraphic() != nullptr, true); },
         {},
         [](const TFaultRun& run) {
             const TWClass_Graphic* log = run.Window->CurrentQVLayout()->WGraphic();
             // A count of 1 shows that the borehole was accepted as an object of the page although
             // it has no layers.
             EXPECT_EQ(log->Page()->PageInformation.QVPrint_ValidWOMObjects, 1) << "the borehole is shown";
             EXPECT_EQ(FailedElements(*log), QStringList()) << "an empty column, not an error frame";
         }},
        {"printing into a read-only folder", ThreeBoreholes,
         [](TFaultRun& run) {
             // Without the write permission no file can be created in the folder. Read and execute
             // stay, so the check can still list what is in it.
             ASSERT_TRUE(QFile::setPermissions(run.Output, QFile::ReadOwner | QFile::ExeOwner));
             // One object is expected, because the node selected is the single borehole "B 1" and
             // not "All objects".
             PrintQuickViewToFolder(run.Driver, *run.Window, run.Output, 1);
         },
         // The first borehole's file, named after "B 1".
         [](const TFaultRun& run) { return TextWithFile(1709, run.Output + u"B 1.PDF"_s); },
         [](const TFaultRun& run) {
             EXPECT_TRUE(QDir(run.Output).entryList(QDir::Files | QDir::Hidden).isEmpty());
             // Gives the write permission back, so that the folder can be changed and cleared
             // again after the case.
             QFile::setPermissions(run.Output, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         },
         true},
        {"a DXF export of a log page of 2,000 layers",
         [] {
             // 400 m in 2,000 layers makes each layer 0.2 m thick. B1 is stored as the second
             // borehole so that the step after the fault has another one to select.
             return std::vector<TFixtureBorehole>{DeepBorehole(u"B 2000"_s, 400, 2000),
                                                  LayerColumnFixture::ReadFixture(u"B1.tsv"_s)};
         },
         [](TFaultRun& run) {
             // File, Export, Picture: the export dialog with DXF chosen, then the file's name.
             run.Driver.OnWindow<TDLG_GRF_ExportBild>([&run](TDLG_GRF_ExportBild& dialog) {
                 run.Driver.Choose(dialog.CbxFileTypes(), LocalizedString(2614));
                 run.Driver.Click(dialog.ButtonOK());
             });
             run.Driver.OnFileDialog(run.Output + u"B2000.DXF"_s);
             QAction* entry = run.Window->MenuAction(TGRF_EditCommands::CmdFileExportImage);
             ASSERT_NE(entry, nullptr);
             run.Window->SetControlStatus();
             // Triggering a disabled action does nothing, so without this check a greyed-out entry
             // would show up later as missing files, far from its cause.
             ASSERT_TRUE(entry->isEnabled());
             entry->trigger();
             run.Driver.Settle();
         },
         {},
         [](const TFaultRun& run) {
             // The log runs over many pages: a file for each, the later ones numbered.
             const QStringList files = QDir(run.Output).entryList(QDir::Files | QDir::Hidden);
             // More than one file is also what makes `first` and `last` below two different names.
             ASSERT_GT(files.size(), 1);
             for (const QString& file : files)
                 EXPECT_TRUE(file == u"B2000.DXF"_s || QRegularExpression(u"^B2000 \\(\\d+\\)\\.DXF$"_s).match(file).hasMatch())
                     << file.toStdString();
             const QString first = run.Output + u"B2000.DXF"_s;
             // The first file carries no number but counts as page 1, so the number of the last
             // equals the number of files: with 5 files it is "B2000 (5).DXF".
             const QString last = run.Output + u"B2000 (%1).DXF"_s.arg(files.size());
             for (const QString& file : {first, last}) {
                 SCOPED_TRACE(file.toStdString());
                 EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(file)));
                 EXPECT_TRUE(OutsideToolSucceeded(OgrInfoSummary(file)));
             }
             // The last page ends with the final depth.
             QFile dxf(last);
             ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
             // The depth is looked for as text with two decimals, so 400 m reads "400.00". Finding
             // it in the last file shows that the export did not stop before the bottom of the
             // borehole.
             EXPECT_GT(dxf.readAll().count("400.00"), 0) << "the final depth is drawn";
         }},
        {"the graphics window closed during the quick-view print of 50 boreholes",
         FiftyBoreholes,
         [](TFaultRun& run) {
             // The user closes the window from the bar of open windows once two files are there.
             QToolButton* close = run.Driver.Window().WOM_FindMethodButton(-int32_t(run.Window->MIdent));
             ASSERT_NE(close, nullptr);
             QTimer watch;
             QObject::connect(&watch, &QTimer::timeout, [&] {
                 // Waiting for two files places the close inside the print: at least one borehole
                 // is finished and most of the 50 are still to come.
                 if (QDir(run.Output).entryList({u"*.PDF"_s}, QDir::Files).size() < 2)
                     return;
                 // Stopped before the click, because the click can run events and the timer would
                 // otherwise fire again and press a button that may be gone.
                 watch.stop();
                 QTest::mouseClick(close, Qt::LeftButton);
             });
             // The timer fires when events are processed, which happens while the print below
             // runs. It has to be started before the print, and it captures locals by reference,
             // so it must not outlive this lambda.
             watch.start(1);
             SelectAllBoreholes(run.Driver, run.Site);
             PrintQuickViewToFolder(run.Driver, *run.Window, run.Output, 50);
             run.Driver.Settle();
             // The timer stops itself once it has seen two files. If it is still active here, the
             // close never happened and the case has tested nothing. From here on `run.Window` is
             // not used; the check asks GraphicsWindow() instead.
             EXPECT_FALSE(watch.isActive()) << "the print ended before the window was closed";
         },
         {},
         [](const TFaultRun& run) {
             EXPECT_EQ(GraphicsWindow(), nullptr) << "the window closed";
             const QStringList files = QDir(run.Output).entryList(QDir::Files | QDir::Hidden);
             // The count may be anything below 50, as the moment of the close varies. Whatever was
             // written has to be a complete PDF under its final name.
             EXPECT_LT(files.size(), 50) << "the print stopped";
             for (const QString& file : files) {
                 EXPECT_TRUE(file.endsWith(u".PDF"_s)) << "no half-written file stays: " << file.toStdString();
                 EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(run.Output + file)));
             }
         }},
    };
    for (const TFault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        if (fault.OrdinaryUserOnly && geteuid() == 0) {
            std::printf("[ SKIPPED  ] %s: root writes into read-only folders\n", fault.Name);
            continue;
        }
        TBorlexWindowDriver driver;
        const std::vector<TFixtureBorehole> boreholes = fault.Boreholes();
        TFaultRun run{driver, StartOnFixtureDatabase(driver, boreholes)};
        // The start helper returns its site by value, so an empty node path is how a failed start
        // shows here.
        ASSERT_FALSE(run.Site.AllObjects.isEmpty());
        run.Output = driver.Folder() + u"output/"_s;
        ASSERT_TRUE(QDir().mkpath(run.Output));
        SelectBorehole(driver, run.Site, boreholes.front().Title);
        run.Window = OpenBoreholeLogQuickView(driver);
        ASSERT_NE(run.Window, nullptr);
        // Taken after the quick view has opened and before the steps, so the comparison covers the
        // fault and what follows it, not the program start.
        const QByteArray stored = FileDigest(run.Site.DatabaseFile);
        QStringList shown;
        bool errorShown = false;
        // The error dialog is expected, and its lines kept, just in the cases that name a message.
        // The separate flag tells a dialog without text from no dialog at all.
        if (fault.Message)
            driver.OnErrorDialog([&](const QStringList& lines) {
                shown = lines;
                errorShown = true;
            });
        TMessageDialogRecorder messages;
        fault.Steps(run);
        driver.ExpectAllWindowsSeen();
        if (fault.Message) {
            EXPECT_TRUE(errorShown);
            // The expected text is built after the steps and searched for within the joined lines,
            // so the dialog may say more around it.
            EXPECT_TRUE(shown.join(u'\n').contains(fault.Message(run))) << shown.join(u'\n').toStdString();
        }
        EXPECT_TRUE(messages.Requests.empty()) << messages.Texts().join(u" | "_s).toStdString();
        if (fault.Check)
            fault.Check(run);
        // The program goes on: the quick view shows the next borehole's log.
        TGRF_MAIN* window = GraphicsWindow();
        // The case that closes the window leaves none, so the quick view is opened afresh; the
        // other cases go on with the window they had.
        if (!window)
            window = OpenBoreholeLogQuickView(driver);
        ASSERT_NE(window, nullptr);
        // The last borehole differs from the first in each of the lists used, so this is a real
        // change of node. The page then has to hold exactly one object.
        SelectBorehole(driver, run.Site, boreholes.back().Title);
        EXPECT_TRUE(window->QuickView_Visible());
        if (window->CurrentQVLayout() && window->CurrentQVLayout()->WGraphic())
            EXPECT_EQ(window->CurrentQVLayout()->WGraphic()->Page()->PageInformation.Tiled_WOMObjectCount, 1);
        driver.ExpectAllWindowsSeen();
        driver.Stop();
        // Read after the program has stopped, so a write made while it closes down would be
        // noticed as well.
        EXPECT_EQ(FileDigest(run.Site.DatabaseFile), stored)
            << "nothing stored changes";
    }
}

// Puts a recording function in front of the resolver that turns a tree node into its quick-view
// object, then changes the node once and counts which nodes were asked for.
TEST(BoreholeLogQuickViewPrint, ANodeChangeLoadsTheNewBoreholeOnlyAndNeverTheOldOneAgain)
{
    TBorlexWindowDriver driver;
    const TLogSite site = StartOnFixtureDatabase(driver, ThreeBoreholes());
    ASSERT_FALSE(site.AllObjects.isEmpty());
    SelectBorehole(driver, site, u"B 1"_s);
    const QStringList first = driver.SelectedPath();
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
    ASSERT_NE(window, nullptr);
    SelectBorehole(driver, site, u"B 3"_s);
    const QStringList second = driver.SelectedPath();
    // The paths were noted while each node was selected. They are turned into node objects here,
    // so that the recorded pointers can be compared with them directly.
    const auto* firstNode = dynamic_cast<const TWOM_Elementar*>(TBorlexTreeView::NodeData(driver.Node(first)));
    const auto* secondNode = dynamic_cast<const TWOM_Elementar*>(TBorlexTreeView::NodeData(driver.Node(second)));
    ASSERT_TRUE(firstNode && secondNode);

    // The nodes the quick view asks for while the selection goes from B 3 to B 1.
    std::vector<const TWOM_Elementar*> asked;
    IBorlexQVNode::TResolver previous;
    // The recorder notes the node and hands the question on, so the quick view works as usual. It
    // reads `previous` through a reference, because that variable gets its value from this very
    // call.
    previous = IBorlexQVNode::InstallResolver([&asked, &previous](const TWOM_Elementar* node) {
        asked.push_back(node);
        return previous ? previous(node) : nullptr;
    });
    driver.SelectNode(first);
    driver.Settle();
    // The old resolver has to be back before the test ends, since the recorder refers to the local
    // variables `asked` and `previous`.
    IBorlexQVNode::InstallResolver(previous);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), secondNode), 0) << "the old node is not shown again";
    // Without this, the zero above would also hold if the recorder had never been called.
    EXPECT_GT(std::count(asked.begin(), asked.end(), firstNode), 0);
    ASSERT_NE(window->CurrentQVLayout(), nullptr);
    EXPECT_EQ(window->CurrentQVLayout()->WGraphic()->Page()->PageInformation.QVPrint_ValidWOMObjects, 1);
    driver.ExpectAllWindowsSeen();
}
