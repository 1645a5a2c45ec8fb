/*
 * Asks the automation bridge for the page count, the pictures and the print files of one
 * three-page borehole log and checks what comes back. The fixture's helpers fill in the long
 * argument lists and keep the page count of the last call. Files go into a temporary folder, where
 * outside tools count the PDF pages, read the depth labels and judge the JPEG. A test opens the
 * boreholes before its first request. The automation state outlives a single test, so it is reset
 * before and after each one.
 */
#include "BoreholeLogProject.h"
#include "TW_OutsideTools.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "foundation/util/TW_AutomationState.h"
#include "querymodel/TW_WQResult.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AutomationLogPagesTestDetail {

using LayerColumnFixture::ReadFixture;

// The default borehole log of B3 (45 m of layers) at 1:100 over the automation members: on the
// log's 16 m column that is three pages. The main INI file lists the output device "Plotter";
// pictures and print files are written into a folder of their own.
class AutomationLogPages : public BoreholeLogProjectTest
{
protected:
    void SetUp() override
    {
        BoreholeLogProjectTest::SetUp();
        // PrintFile asks for the device by this name, so the entry has to be set before the test
        // body opens the project.
        ExtraIniLines = u"\n[PrintDevices]\nPlotter=HP DesignJet\n"_s;
        // An error value or quiet flag left by an earlier test would otherwise show up in the
        // checks of this one.
        AutomationState() = TAutomationState();
    }
    void TearDown() override
    {
        AutomationState() = TAutomationState();
        BoreholeLogProjectTest::TearDown();
    }

    QString Out(const QString& name) const { return QDir(Output.path()).absoluteFilePath(name); }

    // Without a file name the picture comes back only as the bytes of the result; with one, the
    // tests find it in that file too.
    TAutomationVariant Image(int32_t imageType, int32_t compression, const QString& outFileName = QString())
    {
        // The call writes its page count here. Starting from -1 keeps the count of an earlier call
        // from passing as the new one.
        LastPageCount = -1;
        return Borlex_COM_Bridge::GetImage(u"One"_s, QString(), QString(), BoreholeLogStore::Project(), 1,
                                           QString(), Layout, outFileName, imageType, 600, compression, 100,
                                           1, LastPageCount);
    }

    // The page range goes through unchanged, so a test can pass numbers outside the log's pages
    // and see how the bridge corrects them.
    TAutomationVariant PrintFile(const QString& outFileName, int32_t start, int32_t end)
    {
        LastPageCount = -1;
        return Borlex_COM_Bridge::GetPrintFile(u"One"_s, QString(), QString(), BoreholeLogStore::Project(), 1,
                                               QString(), Layout, outFileName, u"Plotter"_s, 0, 100, start, end,
                                               LastPageCount);
    }

    // The file is closed, and so written out completely, when the function returns; outside tools
    // can read it by the returned name from then on.
    QString SaveBytes(const QByteArray& bytes, const QString& name) const
    {
        QFile file(Out(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The depth scale's labels of one page, top down: the numbers with one decimal that start a
    // line of pdftotext's layout.
    static std::vector<double> DepthLabels(const QString& pdf, int32_t page)
    {
        // The same number for -f and -l limits the text to one page, and the last "-" sends it to
        // standard output instead of a file.
        const TOutsideToolRun text =
            RunOutsideTool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, QString::number(page), u"-l"_s,
                                            QString::number(page), pdf, u"-"_s});
        EXPECT_TRUE(OutsideToolSucceeded(text)) << text.Output.toStdString();
        std::vector<double> depths;
        // The blank or line end after the decimal is part of the match: "12.5 Sand" gives 12.5,
        // while "12.55" and "12" give nothing.
        static const QRegularExpression label(u"^\\s*(\\d+\\.\\d)(\\s|$)"_s);
        for (const QString& line : text.Output.split(u'\n'))
            if (const QRegularExpressionMatch match = label.match(line); match.hasMatch())
                depths.push_back(match.captured(1).toDouble());
        return depths;
    }

    static int32_t PdfPages(const QString& pdf)
    {
        const TOutsideToolRun info = PdfInfo(pdf);
        EXPECT_TRUE(OutsideToolSucceeded(info)) << info.Output.toStdString();
        const QRegularExpressionMatch match = QRegularExpression(u"Pages: +(\\d+)\\n"_s).match(info.Output);
        // A report without a page line gives -1, which no expected count equals.
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QTemporaryDir Output;
    int32_t LastPageCount = -1;
};

#define OPEN_B3_OR_END() BORLEX_OPEN_BOREHOLES_OR_END({ReadFixture(u"B3.tsv"_s)})

} // namespace AutomationLogPagesTestDetail

using namespace AutomationLogPagesTestDetail;

TEST_P(AutomationLogPages, ThePageCountRequestCountsThreePagesAndDrawsNothing)
{
    OPEN_B3_OR_END();
    const QString never = Out(u"never.png"_s);
    QString request = Borlex_COM_Bridge::ImageRequestParams(u"One"_s, QString(), QString(),
                                                            BoreholeLogStore::Project(), 1, QString(), Layout,
                                                            never, 11, 600, 70, 100, 1);
    // The added line turns a picture request into one for the count alone. It is matched with its
    // CRLF; if the header read differently, nothing would be replaced and a picture would be asked
    // for.
    request.replace(u"[Params]\r\n"_s, u"[Params]\r\nRESULTTYPE=PageCount\r\n"_s);
    const TAutomationVariant count = Borlex_COM_Bridge::DATARequest(request);
    // The Integer field is read only once the kind is known; a failed request would show its
    // message here.
    ASSERT_EQ(count.Kind, TAutomationVariant::avk_Integer) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(count.Integer, 3);
    EXPECT_EQ(Borlex_COM_Bridge::GraphicPageCount(), 3);
    EXPECT_EQ(Borlex_COM_Bridge::GraphicWidth(), 0) << "nothing was drawn";
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0);
    EXPECT_FALSE(QFileInfo::exists(never));
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
}

TEST_P(AutomationLogPages, APdfPictureHoldsAllThreePagesAndAJpegKeepsItsQuality)
{
    OPEN_B3_OR_END();
    const TAutomationVariant pdf = Image(41, 70, Out(u"log.pdf"_s));
    ASSERT_EQ(pdf.Kind, TAutomationVariant::avk_Bytes) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(LastPageCount, 3);
    EXPECT_EQ(Borlex_COM_Bridge::GraphicPageCount(), 3);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(Out(u"log.pdf"_s))));
    EXPECT_EQ(PdfPages(Out(u"log.pdf"_s)), 3);
    const std::vector<double> last = DepthLabels(Out(u"log.pdf"_s), 3);
    ASSERT_FALSE(last.empty());
    EXPECT_GE(last.back(), 45.0) << "the third page reaches the last layer";

    // The quality of the JPEG as imagemagick reads it: one outside 0 to 100 is 75.
    struct TCase
    {
        // What is asked for, and the text that identify should print for it.
        int32_t Compression;
        QString Quality;
    };
    // The two values inside the range differ from 75 and from each other, so a quality that was
    // ignored would be noticed.
    for (const TCase& c : std::vector<TCase>{{150, u"75"_s}, {-5, u"75"_s}, {30, u"30"_s}, {90, u"90"_s}}) {
        SCOPED_TRACE(c.Compression);
        const TAutomationVariant jpeg = Image(5, c.Compression);
        ASSERT_EQ(jpeg.Kind, TAutomationVariant::avk_Bytes) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
        const QString file = SaveBytes(jpeg.Bytes, u"q%1.jpg"_s.arg(c.Compression));
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"jpeginfo"_s, {u"-c"_s, file})));
        // For a JPEG, %Q is imagemagick's estimate from the quantization tables in the file, so it
        // tests the encoding and not a stored number.
        const TOutsideToolRun quality = RunOutsideTool(u"identify"_s, {u"-format"_s, u"%Q"_s, file});
        ASSERT_TRUE(OutsideToolSucceeded(quality)) << quality.Output.toStdString();
        EXPECT_EQ(quality.Output.trimmed(), c.Quality);
    }
}

TEST_P(AutomationLogPages, PrintFilesHoldThePagesAsked)
{
    OPEN_B3_OR_END();
    // All three pages, as a start of 0 asks; their labels run on from page to page.
    EXPECT_TRUE(PrintFile(Out(u"all.pdf"_s), 0, 0).IsNull());
    // A print request answers Null even when it succeeds, and so does a failed request; the
    // exception value tells the two apart.
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(LastPageCount, 3);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(Out(u"all.pdf"_s))));
    // The loop below reads pages 1 to 3 one by one, so the test ends here if one is missing.
    ASSERT_EQ(PdfPages(Out(u"all.pdf"_s)), 3);
    std::vector<std::vector<double>> pages;
    for (int32_t page = 1; page <= 3; ++page) {
        pages.push_back(DepthLabels(Out(u"all.pdf"_s), page));
        ASSERT_FALSE(pages.back().empty()) << page;
    }
    EXPECT_EQ(pages[0].front(), 0.0);
    for (size_t page = 1; page < 3; ++page) {
        // A label on the page break may be repeated, and the gap may be one metre at most: after a
        // page ending at 16.0 the next may start anywhere from 16.0 to 17.0.
        EXPECT_GE(pages[page].front(), pages[page - 1].back()) << page + 1;
        EXPECT_LE(pages[page].front(), pages[page - 1].back() + 1.0) << page + 1;
    }
    // Two columns of 16 m reach 32 m, so 45 m can only be on the third page.
    EXPECT_LT(pages[1].back(), 45.0) << "the second page ends above the last layer";
    EXPECT_GE(pages[2].back(), 45.0);

    // From 5 to 2: the start is taken down to the last page, the end up to the start, so page 3 only.
    EXPECT_TRUE(PrintFile(Out(u"third.pdf"_s), 5, 2).IsNull());
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 0) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(Out(u"third.pdf"_s))));
    EXPECT_EQ(PdfPages(Out(u"third.pdf"_s)), 1);
    // A page count of 1 would fit any single page; equal labels show which one was printed.
    EXPECT_EQ(DepthLabels(Out(u"third.pdf"_s), 1), pages[2]) << "the page printed is the third";
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
}

// The generator names each instance after its backend, which makes the backend readable in the
// test's name.
INSTANTIATE_TEST_SUITE_P(SQLite, AutomationLogPages, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
