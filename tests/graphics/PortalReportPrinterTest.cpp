/*
 * Prints small reports through the portal printer and examines the resulting PDF with outside
 * tools, then checks the portal's URL and template tag helpers. Layout() builds one-page layouts
 * whose callback returns the next page index, PrintReport() runs them in order as one job, and
 * PageSizes() reads the paper sizes back out of a finished file. Every printer test creates its
 * own printer, because the list of temporary files lives in that object. Two of them destroy the
 * printer before the end to see which files on disk outlive it.
 */
#include "TW_OutsideTools.h"

#include "foundation/graphics/TBorlexPdfJob.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/portal/TBorlexNetUtils.h"
#include "graphics/elements/portal/TBorlexPageProducer.h"
#include "graphics/elements/portal/TW_PortalReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace PortalReportPrinterTestDetail {

// Paper sizes in tenths of a millimetre, so 2100 x 2970 is 210 x 297 mm. PageSizes() reports the
// same paper in points: 210 / 25.4 * 72 gives 595.
constexpr int32_t A4X = 2100, A4Y = 2970, A3X = 2970, A3Y = 4200;

// A layout of one page that writes its name and page number.
TPortalReportLayout Layout(int32_t x, int32_t y, const QString& name)
{
    // The name is captured by value, so the callback stays valid after the argument is gone. The
    // returned index is handed to the next layout as its page: in a job of three the last one
    // receives 2 and writes "page 3".
    return {x, y, [name](TBorlexPdfJob& job, int32_t page) {
                job.Canvas()->setFont(QFont(u"Liberation Sans"_s, 24));
                job.Canvas()->drawText(QPointF(400, 800), name + u" page "_s + QString::number(page + 1));
                return page + 1;
            }};
}

// "w x h" in points of every page, rounded.
QStringList PageSizes(const QString& pdf, int pages)
{
    // Without a page range pdfinfo reports only the first page's size; with -f and -l it prints
    // one "Page n size:" line per page, which the expression below picks apart.
    const TOutsideToolRun run =
        RunOutsideTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, QString::number(pages), pdf});
    EXPECT_TRUE(OutsideToolSucceeded(run));
    QStringList sizes;
    static const QRegularExpression line(u"Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"_s);
    for (auto it = line.globalMatch(run.Output); it.hasNext();) {
        const auto m = it.next();
        // A4 comes out as fractions of a point, about 595.28 x 841.89, so rounding gives a stable
        // "595 x 842".
        sizes << QString::number(std::lround(m.captured(1).toDouble())) + u" x "_s +
                     QString::number(std::lround(m.captured(2).toDouble()));
    }
    return sizes;
}

TEST(PortalReportPrinter, ThreeEqualLayoutsGoIntoOneFileWithTwoNewPages)
{
    auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
    QString fileName;
    QByteArray bytes;
    printer->PrintReport(
        {Layout(A4X, A4Y, u"One"_s), Layout(A4X, A4Y, u"Two"_s), Layout(A4X, A4Y, u"Three"_s)}, true,
        fileName, bytes);
    // The first layout uses the page the job opens with, so three layouts need only two page
    // breaks.
    EXPECT_EQ(printer->NewPageCount, 2);
    EXPECT_EQ(printer->TotalPrintedLayouts(), 3);
    EXPECT_EQ(printer->ActPrintPageNumber(), 3);
    EXPECT_EQ(printer->TempFileCount(), 1);
    // An assertion, because the outside tools below have nothing to read without the file.
    ASSERT_TRUE(QFileInfo::exists(fileName));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(fileName)));
    const TOutsideToolRun text = PdfToText(fileName);
    EXPECT_TRUE(text.Output.contains(u"Three page 3"_s)) << text.Output.toStdString();
    // The folder is noted while the name is at hand; the report stays on disk after the printer is
    // gone, so the test has to remove the folder itself.
    const QString folder = QFileInfo(fileName).absolutePath();
    printer.reset();
    // The report file handed back by name outlives the job.
    EXPECT_TRUE(QFileInfo::exists(fileName));
    QDir(folder).removeRecursively();
}

TEST(PortalReportPrinter, APaperChangeStaysInTheSameFile)
{
    auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
    QString fileName;
    QByteArray bytes;
    printer->PrintReport(
        {Layout(A4X, A4Y, u"Small"_s), Layout(A3X, A3Y, u"Large"_s), Layout(A3X, A3Y, u"Larger"_s)}, false,
        fileName, bytes);
    // With the flag false the report comes back as bytes and the file name stays empty.
    EXPECT_TRUE(fileName.isEmpty());
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    const QString folder = QFileInfo(printer->LastTempFileName()).absolutePath();
    // The temporary file is already deleted once its bytes are handed over, though its name can
    // still be asked for. The folder goes only with the printer, as the last check shows.
    EXPECT_FALSE(QFileInfo::exists(printer->LastTempFileName()));
    // The outside tools take a path, so the bytes are written to a folder of the test's own.
    QTemporaryDir check;
    const QString pdf = check.filePath(u"r.pdf"_s);
    QFile out(pdf);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    // Closing flushes the buffered bytes; a tool started earlier could read a truncated file.
    out.close();
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    // A3 is 297 x 420 mm, which is 841.89 x 1190.55 points and rounds to 842 x 1191. Each page
    // keeps its own paper size.
    EXPECT_EQ(PageSizes(pdf, 3), (QStringList{u"595 x 842"_s, u"842 x 1191"_s, u"842 x 1191"_s}));
    const QImage second = PdfPageToImage(pdf, 2);
    EXPECT_GT(second.height(), second.width());
    printer.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(PortalReportPrinter, AnAbortedJobLeavesNoFileAndNoFolder)
{
    auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
    TPortalReportLayout failing{
        A4X, A4Y, [](TBorlexPdfJob&, int32_t) -> int32_t { throw std::runtime_error("printing failed"); }};
    QString fileName;
    QByteArray bytes;
    QString jobFile;
    TPortalReportLayout first = Layout(A4X, A4Y, u"One"_s);
    // The original callback is copied before first.Print is replaced; calling first.Print from
    // inside the wrapper would call itself without end.
    auto print = first.Print;
    first.Print = [&](TBorlexPdfJob& job, int32_t page) {
        // The exception leaves no result to ask for the file name, so it is noted while the first
        // layout is printing.
        jobFile = job.FileName();
        return print(job, page);
    };
    EXPECT_THROW(printer->PrintReport({first, failing}, true, fileName, bytes), std::runtime_error);
    // A name here proves that the first layout ran before the second one threw. With an empty name
    // the checks below would say nothing about the job's file.
    ASSERT_FALSE(jobFile.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(jobFile));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(jobFile).absolutePath()));
}

TEST(PortalReportPrinter, DeleteTempFilesKeepingTheLastOfOneDeletesNothing)
{
    auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
    // With no temporary file yet the call has nothing to do and must simply return.
    printer->DeleteTempFiles(true);
    printer->CreateJobFile();
    const QString file = printer->LastTempFileName();
    ASSERT_TRUE(QFileInfo::exists(file));
    // The only file is also the last one, so keeping the last keeps everything.
    printer->DeleteTempFiles(true);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(printer->TempFileCount(), 1);
    printer->DeleteTempFiles(false);
    EXPECT_FALSE(QFileInfo::exists(file));
    // The count is of remembered names, not of files on disk, so it stays 1 after the deletion.
    EXPECT_EQ(printer->TempFileCount(), 1);
}

TEST(PortalReportPrinter, AFileOutsideTheJobFolderIsNeverDeleted)
{
    QTemporaryDir other;
    const QString foreign = other.filePath(u"keep.pdf"_s);
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto printer = TW_Borlex::CreateRoot<TWClass_PortalReportPrinter>();
    printer->CreateJobFile();
    // The foreign path is put straight into the printer's list. Being listed is not enough for
    // deletion: the file must also lie in the job's folder.
    printer->TempFileNames.append(foreign);
    printer->DeleteTempFiles(false);
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

TEST(PortalNetUtils, URLConformNamesAndTemplateTags)
{
    int32_t image = 0;
    QString message = u"old"_s;
    // A name that needs no encoding sets the image and leaves the message as it was.
    TBorlexNetUtils::CheckURLEncodingText(u"abc123"_s, image, message);
    EXPECT_EQ(image, 364);
    EXPECT_EQ(message, u"old"_s);
    // An empty name gets the other image and only the localized prompt with a blank after it, with
    // no suggestion.
    TBorlexNetUtils::CheckURLEncodingText(QString(), image, message);
    EXPECT_EQ(image, 420);
    EXPECT_EQ(message, LocalizedStringColon(8430) + u' ');
    TBorlexNetUtils::CheckURLEncodingText(u"a b"_s, image, message);
    EXPECT_EQ(image, 420);
    // The message ends with the encoded suggestion: the blank in "a b" becomes %20.
    EXPECT_TRUE(message.endsWith(u" a%20b"_s));
    EXPECT_EQ(TBorlexNetUtils::GISParamToken(u"MAP"_s, {u"a"_s, u"b"_s}), u"<#MAP a b>"_s);
    // Without parameters no blank is left before the closing bracket.
    EXPECT_EQ(TBorlexNetUtils::GISParamToken(u"MAP"_s, {}), u"<#MAP>"_s);
}

TEST(PortalPageProducer, TagsAreReplacedByTheHandlerAndTheRestStaysAsWritten)
{
    TBorlexPageProducer producer;
    producer.Settings.append(u"TITLE=Wells"_s);
    // The template mixes complete tags with two traps: a plain ">" in the text, and "<#OPEN",
    // which is not closed before the document ends.
    producer.HTMLDoc = u"<HTML><#TITLE>\r\n"_s + TBorlexNetUtils::GISParamToken(u"MAP"_s, {u"a"_s, u"b"_s}) +
                       u"<#IMG src=\"x y.png\"  w=3><P>a > b</P><#OPEN"_s;
    QStringList seen;
    producer.OnHTMLTag = [&](const QString& name, const QStringList& params, QString& replaceText) {
        seen.append(name + u'(' + params.join(u'|') + u')');
        // section() from field 1 takes everything after the first equals sign, so "TITLE=Wells"
        // gives "Wells".
        if (name == u"TITLE"_s)
            replaceText = producer.Settings.first().section(u'=', 1);
        else if (name == u"MAP"_s)
            replaceText = u"[map]"_s;
    };
    // The handler leaves the replacement for IMG empty, so that tag vanishes, while the unclosed
    // "<#OPEN" is kept as text.
    EXPECT_EQ(producer.Content(), u"<HTML>Wells\r\n[map]<P>a > b</P><#OPEN"_s);
    // Tags arrive in document order. Quotes hold "x y.png" together and are dropped around the
    // value, the double blank before w=3 yields no empty parameter, and the unclosed tag is not
    // reported.
    EXPECT_EQ(seen, (QStringList{u"TITLE()"_s, u"MAP(a|b)"_s, u"IMG(src=x y.png|w=3)"_s}));
    // With no handler every complete tag is replaced by nothing, and the rest of the text stays.
    producer.OnHTMLTag = nullptr;
    EXPECT_EQ(producer.Content(), u"<HTML>\r\n<P>a > b</P><#OPEN"_s);
}

} // namespace PortalReportPrinterTestDetail
