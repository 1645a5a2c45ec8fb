// Printing and exporting the borehole log through the real main window on a machine without a
// printer (offscreen has none): the quick view's prints and File > Print go into a PDF file the
// user names, every file dialog of a print or an export starts where a user expects, a PNG page is
// white where the page is, and a per-object output keeps one file per object. The written files
// are read by the tools of the trade.
#include "BoreholeLogFaults.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_OutsideTools.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDLG_Print_Printer.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace PrintAndExportTestDetail {

// The user's documents folder while the object lives: a folder of the test, named as the desktop
// names it (XDG_DOCUMENTS_DIR of "user-dirs.dirs" in a configuration folder of the test's own).
class TDocumentsFolderScope
{
public:
    TDocumentsFolderScope()
        : FHad(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), FOld(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir().mkpath(Folder());
        QDir().mkpath(FDir.filePath(u"config"_s));
        QFile dirs(FDir.filePath(u"config/user-dirs.dirs"_s));
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(Folder()) + "\"\n");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.filePath(u"config"_s)));
    }
    ~TDocumentsFolderScope()
    {
        if (FHad)
            qputenv("XDG_CONFIG_HOME", FOld);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }
    TDocumentsFolderScope(const TDocumentsFolderScope&) = delete;
    TDocumentsFolderScope& operator=(const TDocumentsFolderScope&) = delete;

    // Without a trailing "/", as a file dialog names its folder.
    QString Folder() const { return QFileInfo(FDir.filePath(u"My documents"_s)).absoluteFilePath(); }

private:
    QTemporaryDir FDir;
    bool FHad;
    QByteArray FOld;
};

int PrintedPdfPages(const QString& pdf)
{
    const TOutsideToolRun info = PdfInfo(pdf);
    const QRegularExpressionMatch pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info.Output);
    return OutsideToolSucceeded(info) && pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The titles of the boreholes whose names the text holds.
QStringList BoreholeNamesIn(const QString& text, const std::vector<TFixtureBorehole>& boreholes)
{
    QStringList held;
    for (const TFixtureBorehole& borehole : boreholes)
        if (HoldsName(text, borehole.Title) && !held.contains(borehole.Title))
            held.append(borehole.Title);
    held.sort();
    return held;
}

// The printer output dialog of the quick view answered with its default, the printer.
void KeepPrinterOutput(TBorlexWindowDriver& driver)
{
    driver.OnWindow<TDLG_Print_Printer>([&driver](TDLG_Print_Printer& dialog) {
        EXPECT_TRUE(dialog.OptionPrinter()->isChecked()) << "the printer is the default output";
        driver.Click(dialog.ButtonOK());
    });
}

// The layout page of the shown log in the property panel (its node picked in the panel's tree).
TWFRM_QVLayout& ShownLayoutPage(TGraphicsWindowSteps& steps, TGRF_MAIN& window)
{
    steps.PickPage(window.CurrentQVLayout()->GetUserClassName());
    return steps.QuickViewLayoutPage();
}

// The output type of the layout page chosen with the keys, as a user picks it from the list.
void ChooseOutputType(TBorlexWindowDriver& driver, TWFRM_QVLayout& page, uint16_t textNumber)
{
    driver.Choose(page.OutputType(), LocalizedString(textNumber));
    driver.Settle();
}

// The export dialog: the format of the text chosen, the PNG background ticked as asked, OK.
void OnExportDialog(TBorlexWindowDriver& driver, uint16_t formatText, bool transparent = false)
{
    driver.OnWindow<TDLG_GRF_ExportBild>([&driver, formatText, transparent](TDLG_GRF_ExportBild& dialog) {
        driver.Choose(dialog.CbxFileTypes(), LocalizedString(formatText));
        if (formatText == 1546) {
            EXPECT_TRUE(dialog.CBPngTransparent()->isVisible());
            EXPECT_FALSE(dialog.CBPngTransparent()->text().isEmpty());
            if (dialog.CBPngTransparent()->isChecked() != transparent)
                driver.Click(dialog.CBPngTransparent());
        } else {
            EXPECT_FALSE(dialog.CBPngTransparent()->isVisible()) << "a PNG option only";
        }
        driver.Click(dialog.ButtonOK());
    });
}

// The program started on the boreholes, all of them selected and the per-object log shown in the
// quick view; none (and a failed test) when it does not show.
TGRF_MAIN* QuickViewOfAll(TBorlexWindowDriver& driver, const std::vector<TFixtureBorehole>& boreholes)
{
    const TLogSite site = StartOnFixtureDatabase(driver, boreholes);
    if (::testing::Test::HasFatalFailure() || site.AllObjects.isEmpty())
        return nullptr;
    SelectAllBoreholes(driver, site);
    return OpenBoreholeLogQuickView(driver);
}

} // namespace PrintAndExportTestDetail

using namespace PrintAndExportTestDetail;

// The print button above the log and the layout page's "Print / Export" with the output type
// "Printer", then File > Print of the log in the editor: without a printer each asks for a PDF
// file (first in the documents folder, then where the last print went) and writes the log's
// pages into it; no device-context error, nothing left half begun.
TEST(PrintWithoutPrinter, TheQuickViewPrintsIntoThePdfFileTheUserNamesAsFilePrintDoes)
{
    const TDocumentsFolderScope documents;
    TBorlexWindowDriver driver;
    const std::vector<TFixtureBorehole> boreholes = ThreeBoreholes();
    TGRF_MAIN* window = QuickViewOfAll(driver, boreholes);
    ASSERT_NE(window, nullptr);
    TGraphicsWindowSteps steps(driver);

    // The print button: one PDF of a page per borehole, a bare name typed into the dialog.
    QString started;
    KeepPrinterOutput(driver);
    driver.OnFileDialog(u"all boreholes.pdf"_s, &started);
    driver.Click(*window, u"SBQV_Print"_s);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started, documents.Folder())
        << "the documents folder, not " << QDir::currentPath().toStdString();
    const QString all = documents.Folder() + u"/all boreholes.pdf"_s;
    ASSERT_TRUE(QFileInfo::exists(all));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(all)));
    EXPECT_EQ(PrintedPdfPages(all), 3);
    const TOutsideToolRun text = PdfToText(all);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    EXPECT_EQ(BoreholeNamesIn(text.Output, boreholes), (QStringList{u"B 1"_s, u"B 3"_s, u"BW 1"_s}));
    EXPECT_EQ(window->CurrentQVLayout()->OutputFiles, QStringList{all});

    // "Print / Export" of the layout page with "Printer": the dialog opens where the last print
    // went; the file is typed with its folder.
    TWFRM_QVLayout& page = ShownLayoutPage(steps, *window);
    EXPECT_EQ(page.OutputType()->currentText(), LocalizedString(2615));
    const QString prints = driver.Folder() + u"prints/"_s;
    ASSERT_TRUE(QDir().mkpath(prints));
    KeepPrinterOutput(driver);
    driver.OnFileDialog(prints + u"second.pdf"_s, &started);
    steps.ClickLayoutPageButton(u"BTPrint"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started, documents.Folder()) << "the folder of the last print";
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(prints + u"second.pdf"_s)));
    EXPECT_EQ(PrintedPdfPages(prints + u"second.pdf"_s), 3);

    // File > Print of the log taken into the editor: the same dialog, now in the folder of the
    // print before.
    driver.Click(*window, u"SBQV_Work"_s);
    driver.Settle();
    ASSERT_FALSE(window->IsQuickViewMode());
    driver.OnFileDialog(u"editor.pdf"_s, &started);
    steps.ChooseMenuCommand(TGRF_Commands::CmdFilePrint);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started + u'/', QDir(prints).absolutePath() + u'/');
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(prints + u"editor.pdf"_s)));
    EXPECT_EQ(PrintedPdfPages(prints + u"editor.pdf"_s), 1) << "the log of one borehole";
}

// File > Export of the log as PNG: the page is white where it is white on screen, unless the
// user ticks the transparent background; each kind of file starts in its own last folder, else in
// the documents folder; the quick view's export folder too.
TEST(ExportWithoutPrinter, APngPageIsWhiteAndEachKindOfFileStartsInItsLastFolder)
{
    const TDocumentsFolderScope documents;
    TBorlexWindowDriver driver;
    const TLogSite site = StartOnFixtureDatabase(driver, ThreeBoreholes());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    SelectBorehole(driver, site, u"B 1"_s);
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
    ASSERT_NE(window, nullptr);
    TGraphicsWindowSteps steps(driver);

    // The quick view's PDF export asks for its folder in the documents folder.
    TWFRM_QVLayout& page = ShownLayoutPage(steps, *window);
    ChooseOutputType(driver, page, 10062);
    QString started;
    driver.OnFileDialog(documents.Folder(), &started);
    steps.ClickLayoutPageButton(u"BTPrint"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started, documents.Folder());
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(documents.Folder() + u"/B 1.PDF"_s)));

    driver.Click(*window, u"SBQV_Work"_s);
    driver.Settle();
    ASSERT_FALSE(window->IsQuickViewMode());
    const QString pictures = driver.Folder() + u"pictures/"_s;
    ASSERT_TRUE(QDir().mkpath(pictures));
    OnExportDialog(driver, 1546);
    driver.OnFileDialog(pictures + u"white.png"_s, &started);
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdFileExportImage);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started, documents.Folder()) << "no PNG was exported before";
    const TOutsideToolRun white = RunOutsideTool(u"pngcheck"_s, {u"-v"_s, pictures + u"white.png"_s});
    EXPECT_TRUE(OutsideToolSucceeded(white));
    EXPECT_TRUE(white.Output.contains(u"RGB"_s) && !white.Output.contains(u"alpha"_s))
        << white.Output.toStdString();
    const QImage opaque(pictures + u"white.png"_s);
    ASSERT_FALSE(opaque.isNull());
    EXPECT_EQ(opaque.pixel(2, 2), qRgba(255, 255, 255, 255)) << "the page's white corner";

    // Asked for, the background is transparent: the next PNG starts where the last one went.
    OnExportDialog(driver, 1546, true);
    driver.OnFileDialog(u"clear.png"_s, &started);
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdFileExportImage);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started + u'/', QDir(pictures).absolutePath() + u'/');
    const TOutsideToolRun clear = RunOutsideTool(u"pngcheck"_s, {u"-v"_s, pictures + u"clear.png"_s});
    EXPECT_TRUE(OutsideToolSucceeded(clear));
    EXPECT_TRUE(clear.Output.contains(u"RGB+alpha"_s)) << clear.Output.toStdString();
    const QImage transparent(pictures + u"clear.png"_s);
    EXPECT_EQ(qAlpha(transparent.pixel(2, 2)), 0);

    // A DXF starts in the documents folder, as no DXF went anywhere yet.
    OnExportDialog(driver, 2614);
    driver.OnFileDialog(u"log.dxf"_s, &started);
    steps.ChooseMenuCommand(TGRF_EditCommands::CmdFileExportImage);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(started, documents.Folder());
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(documents.Folder() + u"/log.dxf"_s)));
}

// Five boreholes, two of them "B 1" and two whose long names differ only after their 30th
// character, printed and exported once per object into a folder: five files, named after their
// objects (" (2)" for the second "B 1"), and the output lists each of them.
TEST(PerObjectOutput, ObjectsOfOneNameAndLongNamesKeepAFileEach)
{
    std::vector<TFixtureBorehole> boreholes;
    const QStringList titles{u"B 1"_s, u"B 1"_s, u"B 2"_s, u"Borehole at the northern site fence A"_s,
                             u"Borehole at the northern site fence B"_s};
    for (int i = 0; i < titles.size(); ++i) {
        TFixtureBorehole borehole = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
        borehole.Name = u"BH%1"_s.arg(i + 1);
        borehole.Title = titles[i];
        borehole.WellParts.clear();
        boreholes.push_back(borehole);
    }
    TBorlexWindowDriver driver;
    TGRF_MAIN* window = QuickViewOfAll(driver, boreholes);
    ASSERT_NE(window, nullptr);
    TGraphicsWindowSteps steps(driver);
    const QStringList expected{u"B 1 (2).PDF"_s, u"B 1.PDF"_s, u"B 2.PDF"_s,
                               u"Borehole at the northern site fence A.PDF"_s,
                               u"Borehole at the northern site fence B.PDF"_s};

    const QString prints = driver.Folder() + u"prints/"_s;
    ASSERT_TRUE(QDir().mkpath(prints));
    PrintQuickViewToFolder(driver, *window, prints, 5);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(QDir(prints).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    QStringList listed;
    for (const QString& file : window->CurrentQVLayout()->OutputFiles)
        listed.append(QFileInfo(file).fileName());
    listed.sort();
    EXPECT_EQ(listed, expected) << "the output names every file written";
    for (const QString& file : expected) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(prints + file)));
        const TOutsideToolRun text = PdfToText(prints + file);
        const QString title = file.left(file.size() - 4).remove(u" (2)"_s);
        EXPECT_EQ(BoreholeNamesIn(text.Output, boreholes), QStringList{title}) << text.Output.toStdString();
    }

    // The file export of the layout page (PDF, then PNG) names its files alike.
    TWFRM_QVLayout& page = ShownLayoutPage(steps, *window);
    for (const auto& [type, extension] :
         {std::pair{uint16_t(10062), u".PDF"_s}, std::pair{uint16_t(1546), u".PNG"_s}}) {
        SCOPED_TRACE(extension.toStdString());
        const QString folder = driver.Folder() + u"export"_s + extension + u'/';
        ASSERT_TRUE(QDir().mkpath(folder));
        ChooseOutputType(driver, page, type);
        driver.OnFileDialog(folder);
        steps.ClickLayoutPageButton(u"BTPrint"_s);
        driver.ExpectAllWindowsSeen();
        QStringList names;
        for (const QString& file : expected)
            names.append(file.left(file.size() - 4) + extension);
        names.sort();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
        EXPECT_EQ(window->CurrentQVLayout()->OutputFiles.size(), 5);
        for (const QString& name : names) {
            if (extension == u".PDF"_s)
                EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(folder + name))) << name.toStdString();
            else
                EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"pngcheck"_s, {folder + name})))
                    << name.toStdString();
        }
    }
}
