/*
 * Checks how paper sizes given in tenths of a millimetre become ids, orientations and Qt page
 * sizes, and how a PDF job and a printer job follow a change of paper between pages. The table
 * tests feed width and height pairs to the lookup functions and compare what these write to their
 * output arguments. The job tests set the page, begin, draw, change paper and end in that order,
 * then read the finished file back and compare its page boxes. Error cases are compared by number
 * through ErrorNumberOf.
 */
#include "BorlexTestSupport.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/graphics/Ext_PaperSizes.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/util/TW_RootFolder.h"
#include "gui/TBorlexPrinter.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace PrintingTestDetail {

// Page sizes of a PDF file in whole points, in page order.
std::vector<std::pair<int, int>> MediaBoxes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so binary streams in the PDF cannot upset the
    // decoding and the plain-text page entries stay searchable.
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression box(
        u"/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"_s);
    std::vector<std::pair<int, int>> sizes;
    for (const QRegularExpressionMatch& m : box.globalMatch(text)) {
        const double width = m.captured(3).toDouble() - m.captured(1).toDouble();
        const double height = m.captured(4).toDouble() - m.captured(2).toDouble();
        // A page side is rarely a whole number of points: 210 mm is 210 x 72 / 25.4 = 595.28,
        // which becomes 595, and 297 mm gives 841.89, which becomes 842.
        sizes.emplace_back(int(std::lround(width)), int(std::lround(height)));
    }
    return sizes;
}

// Creating a configuration moves the program-data folder; the tests after this one keep theirs.
class ProgramDataFolderScope
{
public:
    ProgramDataFolderScope() : FSaved(ProgramDataFolder()) {}
    // Runs on every way out of the test, also when an ASSERT returns early. Copying is deleted
    // because a copy would put the folder back at the end of its own, shorter life.
    ~ProgramDataFolderScope() { SetProgramDataFolder(FSaved); }
    ProgramDataFolderScope(const ProgramDataFolderScope&) = delete;
    ProgramDataFolderScope& operator=(const ProgramDataFolderScope&) = delete;

private:
    QString FSaved;
};

const std::pair<int, int> A4Points{595, 842};
const std::pair<int, int> A3LandscapePoints{1191, 842};
const std::pair<int, int> A1Points{1684, 2384};

} // namespace PrintingTestDetail

using namespace PrintingTestDetail;

// Orientation 1 is upright and 2 is landscape; a square counts as upright. Sizes match after
// rounding to whole millimetres: 2101 x 2969 becomes 210 x 297 and gets id 9, while 2115 becomes
// 212 and finds nothing, which gives -1. Other negative ids stand for sizes that are known but
// have no system id, such as -11 for 5940 x 8410.
TEST(PaperSizes, SizeAndOrientation)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        int32_t id;
        int32_t orientation;
    };
    const Case cases[] = {
        {2970, 2100, 9, 2},   {2101, 2969, 9, 1},    {2100, 2970, 9, 1}, {1841, 2667, 7, 1},
        {5940, 8410, -11, 1}, {11890, 8410, -12, 2}, {984, 1905, 37, 1}, {2105, 2970, 9, 1},
        {2115, 2970, -1, 1},  {2000, 2000, -1, 1},   {0, 0, -1, 1},      {4318, 2794, 3, 2},
    };
    for (const Case& tc : cases) {
        // No case expects 0 for either value, so an output the function forgot to write shows up
        // as a failure.
        int32_t id = 0;
        int32_t orientation = 0;
        Ext_PaperSizeOrientation(tc.width, tc.height, id, orientation);
        EXPECT_EQ(id, tc.id) << tc.width << " x " << tc.height;
        EXPECT_EQ(orientation, tc.orientation) << tc.width << " x " << tc.height;
        bool landscape = false;
        Ext_PaperSizeOf(tc.width, tc.height, id, landscape);
        EXPECT_EQ(landscape, tc.orientation == 2);
    }
}

// The value is divided by ten and an exact half goes to the even neighbour: 2105 is 210.5 and
// gives 210, 2115 is 211.5 and gives 212, -25 gives -2. The size comparison builds on whole
// millimetres but does not swap the sides.
TEST(PaperSizes, WholeMillimetresRoundHalvesToEven)
{
    const std::pair<int32_t, int32_t> cases[] = {{2105, 210}, {2115, 212}, {2104, 210}, {2106, 211},
                                                 {-25, -2},   {0, 0},      {5, 0},      {15, 2}};
    for (const auto& [value, mm] : cases)
        EXPECT_EQ(Use_mm(value), mm) << value;
    EXPECT_TRUE(Ext_SameSizeMM(2101, 2969, 2100, 2970));
    EXPECT_FALSE(Ext_SameSizeMM(2100, 2970, 2970, 2100));
}

// Here a tenth of a millimetre counts: 2100 x 2970 gives index 1, but 2101 x 2970 already moves on
// to index 2. A size that fits better lying down is reported as turned, as 2000 x 1400 is with
// index 0.
TEST(PaperSizes, FindPaperSize)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        int32_t index;
        bool turned;
    };
    const Case cases[] = {
        {2100, 2970, 1, false}, {0, 500, 0, false},      {2000, 1400, 0, true},  {2101, 2970, 2, false},
        {2970, 2100, 1, true},  {8410, 11890, 5, false}, {99999, 200, 6, false}, {200000, 10, 7, false},
    };
    for (const Case& tc : cases) {
        // Both start values differ from what the first case expects, so they must be overwritten
        // for it to pass.
        int32_t index = -1;
        bool turned = true;
        FindPaperSize(tc.width, tc.height, index, turned);
        EXPECT_EQ(index, tc.index) << tc.width << " x " << tc.height;
        EXPECT_EQ(turned, tc.turned) << tc.width << " x " << tc.height;
    }
}

// Landscape swaps the stored sides, so id 7 gives 2667 x 1841 instead of 1841 x 2667. An id
// without an entry returns false and the dimensions are 0.
TEST(PaperSizes, DimensionsOfAnId)
{
    struct Case
    {
        int32_t id;
        bool landscape;
        bool found;
        int32_t width;
        int32_t height;
    };
    const Case cases[] = {
        {9, false, true, 2100, 2970}, {9, true, true, 2970, 2100}, {-11, false, true, 5940, 8410},
        {7, true, true, 2667, 1841},  {-1, false, false, 0, 0},    {256, false, false, 0, 0},
    };
    for (const Case& tc : cases) {
        int32_t width = 0;
        int32_t height = 0;
        EXPECT_EQ(Ext_PaperDimensionsOf(tc.id, tc.landscape, width, height), tc.found) << tc.id;
        EXPECT_EQ(width, tc.width) << tc.id;
        EXPECT_EQ(height, tc.height) << tc.id;
    }
}

TEST(PaperSizes, PageSizesOfTheTable)
{
    struct Case
    {
        int32_t width;
        int32_t height;
        QPageSize::PageSizeId pageId;
        QPageLayout::Orientation orientation;
    };
    // A1 has no system id and goes as a custom size, which Qt still knows by its dimensions.
    const Case cases[] = {
        {2100, 2970, QPageSize::A4, QPageLayout::Portrait},
        {4200, 2970, QPageSize::A3, QPageLayout::Landscape},
        {5940, 4200, QPageSize::A2, QPageLayout::Landscape},
        {2159, 2794, QPageSize::Letter, QPageLayout::Portrait},
        {1841, 2667, QPageSize::ExecutiveStandard, QPageLayout::Portrait},
        {984, 1905, QPageSize::EnvelopeMonarch, QPageLayout::Portrait},
        {5940, 8410, QPageSize::A1, QPageLayout::Portrait},
        {3000, 1000, QPageSize::Custom, QPageLayout::Landscape},
    };
    for (const Case& tc : cases) {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        const QPageSize size = Ext_PaperPageSize(tc.width, tc.height, orientation);
        EXPECT_EQ(size.id(), tc.pageId) << tc.width << " x " << tc.height;
        EXPECT_EQ(orientation, tc.orientation) << tc.width << " x " << tc.height;
        // The layout swaps the sides of a landscape page, so the page size itself has to be
        // upright: 3000 x 1000 needs a size of 100 x 300 mm plus Landscape. Half a millimetre is
        // tolerated because Qt also keeps page sizes in whole points, and a point is about 0.35
        // mm.
        const QSizeF mm =
            QPageLayout(size, orientation, QMarginsF()).fullRect(QPageLayout::Millimeter).size();
        EXPECT_NEAR(mm.width(), tc.width / 10.0, 0.5) << tc.width << " x " << tc.height;
        EXPECT_NEAR(mm.height(), tc.height / 10.0, 0.5) << tc.width << " x " << tc.height;
    }
}

TEST(PdfJob, PaperSizeChangesBetweenPages)
{
    QTemporaryDir folder;
    // Declared after the folder and so destroyed before it, which lets the job release its file
    // before the directory is removed.
    TBorlexPdfJob job;
    job.SetFileName(folder.filePath(u"pages.pdf"_s));
    job.SetPageParams(2100, 2970);
    EXPECT_EQ(job.Params().PrinterHF, 2100);
    EXPECT_EQ(job.Params().PrinterVF, 2970);
    job.BeginDoc();
    ASSERT_NE(job.Canvas(), nullptr);
    job.Canvas()->drawLine(0, 0, 100, 100);
    int32_t currentX = 2100;
    int32_t currentY = 2970;
    EXPECT_FALSE(job.CheckPageParamsChange(currentX, currentY, 2100, 2970));
    job.NewPage();
    // A real change updates the caller's current size and starts a page of its own. The page
    // opened by NewPage stays in the file although nothing was drawn on it, hence the second A4
    // entry in the expected list.
    EXPECT_TRUE(job.CheckPageParamsChange(currentX, currentY, 4200, 2970));
    EXPECT_EQ(currentX, 4200);
    EXPECT_EQ(job.Params().PrinterHF, 4200);
    EXPECT_EQ(job.Params().PrinterVF, 2970);
    job.Canvas()->drawLine(0, 0, 100, 100);
    job.TrySetNewPageParams(5940, 8410);
    // The file can be read back only once the job has ended; the page boxes are compared after
    // this.
    job.EndDoc();
    const std::vector<std::pair<int, int>> expected = {A4Points, A4Points, A3LandscapePoints, A1Points};
    EXPECT_EQ(MediaBoxes(job.FileName()), expected);
}

TEST(PdfJob, FailuresAndAbort)
{
    QTemporaryDir folder;
    TBorlexPdfJob job;
    job.SetFileName(folder.filePath(u"missing/folder/out.pdf"_s));
    // A failed start leaves the job without a canvas but still usable: the same object begins a
    // document further down once it has a name in an existing folder.
    EXPECT_EQ(ErrorNumberOf([&] { job.BeginDoc(); }), 2800);
    EXPECT_EQ(job.Canvas(), nullptr);
    EXPECT_EQ(ErrorNumberOf([&] { job.SetPageParams(0, 2970); }), 2799);
    job.SetFileName(folder.filePath(u"aborted.pdf"_s));
    job.BeginDoc();
    job.AbortDoc();
    EXPECT_FALSE(QFile::exists(job.FileName()));
}

// The given name must cover the printer name from its start up to the end of a word, ignoring
// case. "HP" therefore skips "HPLaser", although it comes first, and takes "HP Laser"; "HP L" ends
// inside a word and finds nothing.
TEST(BorlexPrinter, NameMatchesAtAWordEnd)
{
    const QStringList printers = {u"HPLaser"_s, u"HP Laser"_s, u"Canon iP"_s};
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"HP", u"HP Laser"},     {u"hp", u"HP Laser"}, {u"HP Laser", u"HP Laser"},
        {u"hplaser", u"HPLaser"}, {u"HP L", u""},       {u"Canon", u"Canon iP"},
        {u"Epson", u""},          {u"HP Laser 2", u""},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(TBorlexPrinter::FindPrinterName(printers, QString::fromUtf16(name)),
                  QString::fromUtf16(found))
            << QString::fromUtf16(name).toStdString();
}

TEST(BorlexPrinter, UnknownPrintersAndAliases)
{
    TBorlexPrinter printer;
    EXPECT_EQ(ErrorNumberOf([&] { printer.SetDeviceName(u"No such printer 4711"_s); }), 2798);

    int code = 0;
    EXPECT_EQ(ErrorNumberOf([&] { printer.CheckDeviceName(u"Plotter"_s, &code); }), 2815);
    // Code 9 comes with error 2815, when no alias exists for the name. Code 10 comes with 2798,
    // when the alias was found but the printer it names is unknown.
    EXPECT_EQ(code, 9);

    ProgramDataFolderScope root;
    QTemporaryDir folder;
    {
        // The inner block closes the file, so its text is on disk before the configuration is
        // created from this folder.
        QFile ini(folder.filePath(u"BORLEX.INI"_s));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[PrintDevices]\r\nPlotter=No such printer 4711\r\n");
    }
    CreateConfiguration({u"/opt/borlex/bin"_s, folder.path(), false, QString()});
    code = 0;
    // The alias is written as "Plotter" in the file, so this also shows that its name is matched
    // without regard to case.
    EXPECT_EQ(ErrorNumberOf([&] { printer.CheckDeviceName(u"plotter"_s, &code); }), 2798);
    EXPECT_EQ(code, 10);
    code = 0;
    EXPECT_EQ(ErrorNumberOf([&] { printer.CheckDeviceName(u"Scanner"_s, &code); }), 2815);
    EXPECT_EQ(code, 9);
    FreeConfiguration();
}

TEST(BorlexPrinter, JobIntoAFileChangesPaperBetweenPages)
{
    QTemporaryDir folder;
    TBorlexPrinter printer;
    printer.SetFileName(folder.filePath(u"printed.pdf"_s));
    printer.SetPageParams(2100, 2970);
    EXPECT_EQ(printer.Params().PrinterHF, 2100);
    EXPECT_EQ(printer.Params().PrinterVF, 2970);
    printer.BeginDoc();
    ASSERT_NE(printer.Canvas(), nullptr);
    printer.Canvas()->drawLine(0, 0, 100, 100);
    // Changing the paper while a document is open starts the next page, so no NewPage call is
    // needed. The canvas is asked for again afterwards instead of keeping the earlier pointer.
    printer.TrySetNewPageParams(4200, 2970);
    ASSERT_NE(printer.Canvas(), nullptr);
    printer.Canvas()->drawLine(0, 0, 100, 100);
    printer.EndDoc();
    const std::vector<std::pair<int, int>> expected = {A4Points, A3LandscapePoints};
    EXPECT_EQ(MediaBoxes(printer.FileName()), expected);
}
