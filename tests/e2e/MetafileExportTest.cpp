// The borehole log exported as Windows metafiles through the real main window: File > Export >
// Picture file with "EMF file", then "WMF-File", the file names typed
// into the save dialog. Each file is what its name says (file), its converter reads it
// (emf2svg-conv, wmf2svg) and rsvg-convert draws it as pdftoppm draws the page printed into a
// PDF by File > Print; the words of the printed page are texts of the converted drawing. An export
// over an old file that the user does not confirm leaves the old file as it was.
#include "BoreholeLogFaults.h"

#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace MetafileExportTestDetail {

// The export dialog's entries.
constexpr uint16_t TextEmf = 2903;
constexpr uint16_t TextWmf = 2616;
// The page is drawn at twice the screen's resolution and compared as seen at an eighth of it:
// pdftoppm draws the PDF's lines on its print grid and its texts as laid out, the converters'
// SVG is drawn by rsvg-convert, which lays out each text anew from its font (neither converter
// keeps the metafile's advance of each character): single pixels differ, the page does not.
constexpr int DrawnDpi = 192;
constexpr int SeenFraction = 8;

struct TMetafileCase
{
    uint16_t Format;
    QString Name;
    bool Wmf;
    // How file names the type.
    QString Kind;
};

const TMetafileCase MetafileCases[] = {
    {TextEmf, u"B 1.emf"_s, false, u"Windows Enhanced Metafile"_s},
    {TextWmf, u"B 1.wmf"_s, true, u"Windows metafile"_s},
};

QImage OnWhite(const QImage& picture)
{
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

// The words pdftotext finds on the printed page.
QStringList PrintedWords(const QString& pdf)
{
    const TOutsideToolRun text = PdfToText(pdf);
    EXPECT_TRUE(OutsideToolSucceeded(text));
    return text.Output.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// The program on the fixture boreholes with B 1's log from the quick view taken into the editor;
// none when the window does not show it.
TGRF_MAIN* LogOfB1InTheEditor(TBorlexWindowDriver& driver)
{
    const TLogSite site = StartOnFixtureDatabase(driver, ThreeBoreholes());
    if (::testing::Test::HasFatalFailure())
        return nullptr;
    SelectBorehole(driver, site, u"B 1"_s);
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
    if (!window)
        return nullptr;
    driver.Click(*window, u"SBQV_Work"_s);
    driver.Settle();
    EXPECT_FALSE(window->IsQuickViewMode());
    return window;
}

QByteArray Bytes(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace MetafileExportTestDetail

using namespace MetafileExportTestDetail;

TEST(MetafileExport, TheLogAsEmfAndWmfIsDrawnByTheirToolsAsItsPrintedPage)
{
    TBorlexWindowDriver driver;
    TGRF_MAIN* window = LogOfB1InTheEditor(driver);
    ASSERT_NE(window, nullptr);
    TGraphicsWindowSteps steps(driver);
    const QString files = driver.Folder() + u"metafiles/"_s;
    ASSERT_TRUE(QDir().mkpath(files));

    const QString pdf = files + u"B 1.pdf"_s;
    steps.PrintToPdfFile(pdf);
    TOutsideToolRun raster;
    const QImage printed = OnWhite(PdfPageToImage(pdf, 1, &raster, DrawnDpi));
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    const QStringList words = PrintedWords(pdf);
    ASSERT_GT(words.size(), 20) << "the printed log has its texts";

    for (const TMetafileCase& c : MetafileCases) {
        SCOPED_TRACE(c.Name.toStdString());
        const QString file = files + c.Name;
        steps.ExportPage(LocalizedString(c.Format), file);
        ASSERT_TRUE(QFileInfo::exists(file));
        const TOutsideToolRun named = FileType(file);
        EXPECT_TRUE(named.Output.startsWith(c.Kind)) << named.Output.toStdString();
        QString texts;
        const QImage drawn = MetafileToImage(file, c.Wmf, printed.size(), &raster, &texts);
        ASSERT_TRUE(OutsideToolSucceeded(raster));
        // wmf2svg writes each colour as the nearest colour name: the page's colours alike.
        EXPECT_TRUE(ImagesMatch(BoxAveraged(OnWhite(drawn), SeenFraction),
                                BoxAveraged(c.Wmf ? WithSvgColourNames(printed) : printed, SeenFraction),
                                u"metafile-export-"_s + QFileInfo(file).suffix()));
        // pdftotext joins words its layout sets close ("B 1" reads "B1"): the texts are searched
        // without their spaces.
        const QString joined =
            texts.normalized(QString::NormalizationForm_KC).remove(QRegularExpression(u"\\s+"_s));
        QStringList missing;
        for (const QString& word : words)
            if (!joined.contains(word))
                missing.append(word);
        EXPECT_EQ(missing, QStringList()) << "texts of the drawing: " << texts.toStdString();
    }
    driver.ExpectAllWindowsSeen();
}

TEST(MetafileExport, AnExportOverAnOldFileThatIsNotConfirmedKeepsTheOldFile)
{
    TBorlexWindowDriver driver;
    ASSERT_NE(LogOfB1InTheEditor(driver), nullptr);
    TGraphicsWindowSteps steps(driver);
    for (const TMetafileCase& c : MetafileCases) {
        SCOPED_TRACE(c.Name.toStdString());
        const QString file = driver.Folder() + c.Name;
        const QByteArray old = "the picture of yesterday";
        QFile existing(file);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write(old);
        existing.close();
        // The save dialog's question answered Yes, the export's own "Overwrite?" No.
        QStringList asked;
        driver.OnMessageBox([&asked](const QString& text) { asked.append(text); }, u"Yes"_s);
        driver.OnMessageBox([&asked](const QString& text) { asked.append(text); }, u"No"_s);
        steps.ExportPage(LocalizedString(c.Format), file);
        EXPECT_EQ(asked.size(), 2) << asked.join(u" | "_s).toStdString();
        EXPECT_EQ(Bytes(file), old);
        EXPECT_EQ(QDir(driver.Folder()).entryList({c.Name + u"*"_s}, QDir::Files | QDir::Hidden),
                  QStringList{c.Name})
            << "no file beside it";
    }
}
