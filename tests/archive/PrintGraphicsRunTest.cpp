// The output of archived graphics in one run: three graphics of two paper sizes as one PDF job
// whose pages keep their sizes (read by pdfinfo, checked by qpdf), a DXF file named after its
// document that ezdxf and ogrinfo read, EMF files that file, emf2svg-conv and rsvg-convert read,
// and the stored choice of the output.

#include "TW_OutsideTools.h"

#include "archive/commands/TPrintGraphicsRun.h"
#include "foundation/graphics/TBorlexPdfJob.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PrintGraphicsRunTest {

// A layout of the paper size (tenths of a millimetre) with one filled box.
std::unique_ptr<TWClass_Graphic> Layout(int32_t width, int32_t height)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(u"Sheet"_s);
    graphic->Page()->GetPageParams()->SetPageSizeX(width);
    graphic->Page()->GetPageParams()->SetPageSizeY(height);
    auto* box = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    // The last two values follow the paper: 1050 and 990 for a sheet of 2100 x 2970.
    box->SetElementPosition(200, 200, width / 2, height / 3);
    box->Basic()->SetLayer(1);
    box->GetSignOutLine()->SetSolidSingleColor(0x0000FF);
    return graphic;
}

// The page sizes pdfinfo tells for the pages, in points.
std::vector<std::pair<double, double>> PageSizes(const QString& pdf, int pages)
{
    // With a first and last page given, pdfinfo prints a size line for each page in that range
    // instead of one for the document.
    const TOutsideToolRun run =
        RunOutsideTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, QString::number(pages), pdf});
    // A failing tool is recorded but does not stop the function; the caller then sees too few
    // sizes and must check the count before indexing.
    EXPECT_TRUE(OutsideToolSucceeded(run));
    std::vector<std::pair<double, double>> sizes;
    // Matches lines such as "Page 1 size: 595 x 842 pts" and captures 595 and 842. The page number
    // is required, so a plain "Page size:" line is passed over.
    static const QRegularExpression line(u"Page\\s+\\d+ size:\\s+([0-9.]+) x ([0-9.]+) pts"_s);
    for (auto it = line.globalMatch(run.Output); it.hasNext();) {
        const auto match = it.next();
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

} // namespace PrintGraphicsRunTest

using namespace PrintGraphicsRunTest;

// The third entry is not selected, so it must neither print, nor be reported as a step, nor add a
// page. Its upright A3 size would show up among the page sizes if it did.
TEST(PrintGraphicsRun, GraphicsOfTwoPaperSizesPrintAsOneJobOnPagesOfTheirOwnSize)
{
    QTemporaryDir folder;
    auto first = Layout(2100, 2970);
    auto wide = Layout(4200, 2970);
    auto last = Layout(2100, 2970);
    auto skipped = Layout(2970, 4200);
    // The entries hold plain pointers, so the four layouts have to outlive the run.
    const std::vector<TPrintGraphicsEntry> entries{{u"A4"_s, first.get(), true},
                                                   {u"A3"_s, wide.get(), true},
                                                   {u"A3 upright"_s, skipped.get(), false},
                                                   {u"A4 again"_s, last.get(), true}};
    TBorlexPdfJob job;
    const QString pdf = folder.filePath(u"sheets.pdf"_s);
    job.SetFileName(pdf);
    QStringList steps;
    // The run passes each paper size to the first callback, which sets it on the job for the
    // coming page. The second callback is the question whether to cancel, and the third receives
    // the name of each printed graphic.
    const int printed = TPrintGraphicsRun::PrintToTarget(
        entries, job, [&job](int32_t x, int32_t y) { job.TrySetNewPageParams(x, y); }, [] { return false; },
        [&steps](const QString& name) { steps.append(name); });
    EXPECT_EQ(printed, 3);
    EXPECT_EQ(steps, (QStringList{u"A4"_s, u"A3"_s, u"A4 again"_s}));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    // A4 portrait is 595.276 x 841.89 pt, A3 landscape 1190.55 x 841.89 pt; the PDF writer keeps
    // page sizes in whole points.
    const auto sizes = PageSizes(pdf, 3);
    const std::vector<std::pair<double, double>> expected{{595.276, 841.89}, {1190.55, 841.89}, {595.276, 841.89}};
    ASSERT_EQ(sizes.size(), expected.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Half a point covers rounding to whole points: 595.276 becomes 595, and 1190.55 becomes
        // 1191, which is 0.45 away.
        EXPECT_NEAR(sizes[i].first, expected[i].first, 0.5) << "page " << i + 1;
        EXPECT_NEAR(sizes[i].second, expected[i].second, 0.5) << "page " << i + 1;
    }
    // PageSizes asked for pages 1 to 3 only and would not notice a fourth, so the total is checked
    // separately.
    const TOutsideToolRun info = PdfInfo(pdf);
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+3\\b"_s))) << info.Output.toStdString();
}

// The cancel question is answered no the first time and yes the second, so one graphic is printed
// before the run stops. The count still reports that one, although the aborted job leaves nothing
// on disk.
TEST(PrintGraphicsRun, ACancelledJobLeavesNoFile)
{
    QTemporaryDir folder;
    auto first = Layout(2100, 2970);
    auto second = Layout(2100, 2970);
    TBorlexPdfJob job;
    const QString pdf = folder.filePath(u"cancelled.pdf"_s);
    job.SetFileName(pdf);
    int asked = 0;
    const int printed = TPrintGraphicsRun::PrintToTarget(
        {{u"one"_s, first.get(), true}, {u"two"_s, second.get(), true}}, job, [](int32_t, int32_t) {},
        [&asked] { return ++asked > 1; }, {});
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(QFile::exists(pdf)) << "an aborted job writes no file";
}

// Each stop, colon and slash in the name becomes an underscore, so a.b:c/d gives a_b_c_d, while
// the stop of the extension stays. An unreplaced slash would point into a subfolder.
TEST(PrintGraphicsRun, ANameWithStopsColonsAndSlashesGivesAValidDxfFile)
{
    QTemporaryDir folder;
    // The file name is appended directly to the folder text, so the closing slash has to be there.
    const QString dir = folder.path() + u'/';
    EXPECT_EQ(TPrintGraphicsRun::OutputFileName(dir, u"a.b:c/d"_s, u".DXF"_s), dir + u"a_b_c_d.DXF"_s);
    auto graphic = Layout(2100, 2970);
    const QStringList written =
        TPrintGraphicsRun::WriteFiles({{u"a.b:c/d"_s, graphic.get(), true}}, pgdest_dxf, dir, {}, {});
    // The whole list is asserted first, because front() on an empty list is undefined.
    ASSERT_EQ(written, QStringList{dir + u"a_b_c_d.DXF"_s});
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(written.front())));
    EXPECT_TRUE(OutsideToolSucceeded(OgrInfoSummary(written.front())));
}

// The files come back in the order of the entries, and the space in "Section 1" is kept in the
// file name.
TEST(PrintGraphicsRun, EachGraphicBecomesAnEmfFileThatTheConvertersDraw)
{
    QTemporaryDir folder;
    const QString dir = folder.path() + u'/';
    auto plan = Layout(2100, 2970);
    auto section = Layout(4200, 2970);
    const QStringList written = TPrintGraphicsRun::WriteFiles(
        {{u"Plan"_s, plan.get(), true}, {u"Section 1"_s, section.get(), true}}, pgdest_emf, dir, {}, {});
    ASSERT_EQ(written, (QStringList{dir + u"Plan.EMF"_s, dir + u"Section 1.EMF"_s}));
    for (const QString& file : written) {
        SCOPED_TRACE(file.toStdString());
        const TOutsideToolRun type = FileType(file);
        ASSERT_TRUE(OutsideToolSucceeded(type));
        EXPECT_TRUE(type.Output.contains(u"Enhanced Metafile"_s)) << type.Output.toStdString();
        TOutsideToolRun run;
        // The run record is filled for the failure message, so a null image comes with the command
        // and its error output.
        const QImage drawn = MetafileToImage(file, false, QSize(210, 148), &run);
        ASSERT_FALSE(drawn.isNull()) << run.Command.toStdString() << run.Errors.toStdString();
    }
}

// Only 1 and 2 choose a file format; 0 and values outside the known range, here 7 and -1, fall
// back to the printer.
TEST(PrintGraphicsRun, TheStoredChoiceSelectsDxfOrEmfElseThePrinter)
{
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the plain braces after it are converted to that type.
    for (const auto& [stored, destination] : {std::pair{0, pgdest_printer}, {1, pgdest_dxf}, {2, pgdest_emf},
                                              {7, pgdest_printer}, {-1, pgdest_printer}})
        EXPECT_EQ(TPrintGraphicsRun::DestinationOf(stored), destination) << stored;
}
