// The report engine with the layout engine of the program: the installed borehole log of a
// stored borehole drawn into a template's picture, read back by the tools of the format.

#include "BoreholeLogProject.h"
#include "BorlexTestSupport.h"
#include "TW_OutsideTools.h"

#include "database/model/ObjectINVID.h"
#include "export/publications/TW_BorlexOpenDocumentText.h"
#include "querymodel/TW_WQResult.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace OpenDocumentLayoutReportTest {

using LayerColumnFixture::ReadFixture;

class OpenDocumentLayoutReport : public BoreholeLogProjectTest
{
protected:
    TOutsideToolRun Office(const QString& format, const QString& file)
    {
        return RunOutsideTool(u"soffice"_s,
                              {u"-env:UserInstallation=file://"_s + FProfile.path(), u"--headless"_s,
                               u"--convert-to"_s, format, u"--outdir"_s, FDir.path(), file},
                              180000);
    }
    QTemporaryDir FProfile;
};

// Non-white pixels (any channel below 200) of a picture.
qsizetype InkedPixels(const QImage& image)
{
    qsizetype inked = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            if (qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200)
                ++inked;
        }
    return inked;
}

TEST_P(OpenDocumentLayoutReport, TheInstalledBoreholeLogOfAStoredBoreholeIsThePictureOfTheReport)
{
    BORLEX_OPEN_BOREHOLES_OR_END({ReadFixture(u"B3.tsv"_s)});
    // The template beside the installed layouts, its command naming the first borehole; the
    // picture it holds is one white pixel.
    QByteArray flat = ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/odt/boreholelog.fodt"));
    flat.replace("@OBJECT@", INVID_LocationID(BoreholeLogStore::Project(), 1, u"???000"_s).toUtf8());
    WriteFileBytes(FDir.filePath(u"log.fodt"_s), flat);
    ASSERT_TRUE(OutsideToolSucceeded(Office(u"odt"_s, FDir.filePath(u"log.fodt"_s))));
    const QString templateFile = FDir.filePath(u"log.odt"_s);

    auto engine = TW_Borlex::CreateRoot<TWCLASS_BorlexOpenDocumentText>();
    engine->OpenDocument(templateFile);
    engine->PrepareDocument();
    engine->ProduceLayouts(u"One"_s, QString(), true);
    TWClass_ODTChangeProtocols& protocol = *engine->ODTChangeProtocols();
    ASSERT_EQ(protocol.Count(), 1);
    EXPECT_EQ(protocol.Entry(0)->MakroType(), odtmt_ProduceImage);
    EXPECT_EQ(protocol.Entry(0)->MessageType(), odtmet_success) << protocol.Entry(0)->ProtocolText().toStdString();
    // A picture's command stays, marked as done.
    EXPECT_TRUE(engine->Document().contains(
        u"<text:span text:style-name=\"BorlexReplaceSuccess\">#Borlex:getimage?LAYOUT=LAYOUTS/BOREHOLE_LOG.WLO"_s));
    const QString report = FDir.filePath(u"report.odt"_s);
    engine->SaveToFile(report);
    engine->CloseDocument();

    // The package lists the picture; python3-odf names it as the frame's image, and the picture
    // taken out of the package is a PNG that identify reads as a page of drawing, not one colour.
    const TOutsideToolRun list = RunOutsideTool(u"unzip"_s, {u"-l"_s, report});
    ASSERT_TRUE(OutsideToolSucceeded(list));
    const TOutsideToolRun picture = RunSystemPython(
        u"import sys, zipfile\n"
        "from odf.opendocument import load\n"
        "from odf import draw\n"
        "images = [i.getAttribute('href') for i in load(sys.argv[1]).getElementsByType(draw.Image)]\n"
        "open(sys.argv[2], 'wb').write(zipfile.ZipFile(sys.argv[1]).read(images[0]))\n"
        "print(len(images), images[0])"_s,
        {report, FDir.filePath(u"picture"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(picture));
    const QStringList named = picture.Output.trimmed().split(u' ');
    ASSERT_EQ(named.size(), 2) << picture.Output.toStdString();
    EXPECT_EQ(named[0], u"1"_s);
    EXPECT_TRUE(named[1].startsWith(u"Pictures/"_s)) << named[1].toStdString();
    EXPECT_TRUE(list.Output.contains(named[1])) << list.Output.toStdString();
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"pngcheck"_s, {FDir.filePath(u"picture"_s)})));
    const TOutsideToolRun identify = RunOutsideTool(
        u"identify"_s, {u"-format"_s, u"%m %w %h %[fx:standard_deviation]"_s, FDir.filePath(u"picture"_s)});
    ASSERT_TRUE(OutsideToolSucceeded(identify));
    const QStringList facts = identify.Output.trimmed().split(u' ');
    ASSERT_EQ(facts.size(), 4) << identify.Output.toStdString();
    EXPECT_EQ(facts[0], u"PNG"_s);
    EXPECT_GT(facts[1].toInt(), 100);
    EXPECT_GT(facts[2].toInt(), 100);
    EXPECT_GT(facts[3].toDouble(), 0.05) << "one colour: " << identify.Output.toStdString();

    // LibreOffice draws the report with the log's layers, texts and legend in the frame.
    ASSERT_TRUE(OutsideToolSucceeded(Office(u"pdf"_s, report)));
    TOutsideToolRun run;
    const QImage page = PdfPageToImage(FDir.filePath(u"report.pdf"_s), 1, &run);
    ASSERT_FALSE(page.isNull()) << run.Errors.toStdString();
    // The page with the white pixel as its picture has some 5 000 of them (the texts and the
    // frame's border), with the log some 26 000.
    EXPECT_GT(InkedPixels(page), 15000);
}

INSTANTIATE_TEST_SUITE_P(SQLite, OpenDocumentLayoutReport, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace OpenDocumentLayoutReportTest
