/*
 * Tests the image comparison and the wrappers around outside tools, mostly by feeding them input
 * that has to fail. The image tests go from the raw count of differing pixels up to the comparison
 * with stored references, which reports its outcome as a message. The tool tests start a real
 * program through a wrapper and judge the returned run, so the tools have to be installed for them
 * to pass.
 */
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString ToolFixture(const QString& name)
{
    return QStringLiteral(BORLEX_FIXTURES_DIR "/graphics/tools/") + name;
}

TEST(ImageCheck, CountsPixelsBeyondTheToleranceAndWritesADiff)
{
    QImage reference(100, 100, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QImage image = reference;
    // 24 per channel is within the tolerance, 25 is not.
    image.setPixel(0, 0, qRgb(231, 255, 255));
    EXPECT_EQ(ImageDifferingPixels(image, reference, 24, nullptr), 0);
    // 255 - 230 = 25 is one step over the tolerance. Pixel (0, 0) stays changed by 24, so the
    // count of 1 also shows that it is still accepted.
    image.setPixel(1, 0, qRgb(230, 255, 255));
    QImage diff;
    EXPECT_EQ(ImageDifferingPixels(image, reference, 24, &diff), 1);
    EXPECT_EQ(diff.pixel(1, 0), qRgb(255, 0, 0));
    EXPECT_NE(diff.pixel(0, 0), qRgb(255, 0, 0));
    // Images of different size count as differing in every pixel of the reference: 100 x 100 =
    // 10000, not the 100 pixels of the small image.
    EXPECT_EQ(ImageDifferingPixels(QImage(10, 10, QImage::Format_RGB32), reference, 24, nullptr), 10000);
}

TEST(ImageCheck, AMissingReferenceFails)
{
    // With the variable at 1 the test stops here, as it expects a missing reference to fail and to
    // leave no file behind.
    ASSERT_NE(qEnvironmentVariable("BORLEX_WRITE_REFERENCES"), u"1"_s);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    const ::testing::AssertionResult result = ImageMatchesReference(image, u"no-such-reference"_s);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("missing"), std::string::npos);
    EXPECT_FALSE(QFile::exists(QDir(ImageReferenceFolder()).filePath(u"no-such-reference.png"_s)));
}

TEST(ImageCheck, AReferenceAllowsHalfAPercentOfThePixels)
{
    // The primitives reference with 50 of its 40000 pixels changed passes, with 201 it fails.
    const QImage reference(QDir(ImageReferenceFolder()).filePath(u"primitives.png"_s));
    ASSERT_FALSE(reference.isNull());
    QImage changed = reference.convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 50; ++i)
        changed.setPixel(i, 199, changed.pixel(i, 199) ^ 0xFFFFFF);
    EXPECT_TRUE(ImageMatchesReference(changed, u"primitives"_s));
    // Half a percent of 40000 is 200. These 201 pixels fill row 198 and one pixel of row 197, and
    // the 50 in row 199 stay inverted, so 251 are inverted in all.
    for (int i = 0; i < 201; ++i)
        changed.setPixel(i % 200, 198 - i / 200, changed.pixel(i % 200, 198 - i / 200) ^ 0xFFFFFF);
    const ::testing::AssertionResult result = ImageMatchesReference(changed, u"primitives"_s);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("primitives-diff.png"), std::string::npos);
}

TEST(OutsideTools, AMissingToolFailsAndNeverSkips)
{
    const TOutsideToolRun run = RunOutsideTool(u"borlex-no-such-tool"_s, {u"--version"_s});
    EXPECT_FALSE(run.Started);
    EXPECT_FALSE(run.Succeeded());
    const ::testing::AssertionResult result = OutsideToolSucceeded(run);
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("not installed"), std::string::npos);
}

TEST(OutsideTools, DxfAuditTellsAGoodFileFromABrokenOne)
{
    EXPECT_TRUE(OutsideToolSucceeded(EzdxfAudit(ToolFixture(u"minimal.dxf"_s))));
    EXPECT_FALSE(EzdxfAudit(ToolFixture(u"broken.dxf"_s)).Succeeded());
}

TEST(OutsideTools, OgrInfoSummarisesAGisFile)
{
    const TOutsideToolRun run = OgrInfoSummary(ToolFixture(u"points.geojson"_s));
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(u"Feature Count: 1"_s));
    EXPECT_FALSE(OgrInfoSummary(ToolFixture(u"broken.geojson"_s)).Succeeded());
}

TEST(OutsideTools, PdfAndXmlChecksRefuseDamagedFiles)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"broken.pdf"_s);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n1 0 obj << /Type /Catalog >>\n");
    // Closing writes out the buffered bytes; the tools open the file by its path and would
    // otherwise find it empty.
    file.close();
    EXPECT_FALSE(QpdfCheck(pdf).Succeeded());
    EXPECT_FALSE(PdfInfo(pdf).Succeeded());
    // The image alone can't tell why it is null, so the run is handed back through the pointer as
    // well.
    TOutsideToolRun raster;
    EXPECT_TRUE(PdfPageToImage(pdf, 1, &raster).isNull());
    EXPECT_FALSE(raster.Succeeded());
    const QString svg = folder.filePath(u"broken.svg"_s);
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::WriteOnly));
    // The rect element is never closed, so the file is not well-formed XML.
    svgFile.write("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect></svg>");
    svgFile.close();
    EXPECT_FALSE(XmlLintCheck(svg).Succeeded());
    EXPECT_TRUE(SvgToImage(svg).isNull());
}

} // namespace
