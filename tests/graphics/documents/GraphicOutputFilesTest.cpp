#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TTestPageElement.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexMemoryClipboard.h"
#include "foundation/util/TW_AutomationState.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/output/TGraphicOutputFiles.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace GraphicOutputFilesTestDetail {

// A layout of the pages (A4 unless given), with the page element at (100, 100).
struct TOutputLayout
{
    explicit TOutputLayout(int32_t pages, int32_t width = 2100, int32_t height = 2970)
    {
        Graphic->SetIsLayout(true);
        Graphic->SetDescription(u"Paged layout"_s);
        Graphic->Page()->GetPageParams()->SetPageSizeX(width);
        Graphic->Page()->GetPageParams()->SetPageSizeY(height);
        Element = Graphic->GraphicObjects()->AddClassToCollection<TTestPageElement>();
        Element->Pages = pages;
        Element->Basic()->SetXPos(100);
        Element->Basic()->SetYPos(100);
        Graphic->SetGRLPagesC();
    }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TTestPageElement* Element = nullptr;
};

QByteArray FileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int OutputErrorNumber(const std::function<void()>& run)
{
    try {
        run();
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return 0;
}

// The editor options as they were, after the test.
class TOutputOptionsScope
{
public:
    TOutputOptionsScope() : FSaved(GraphicEditorOptions()) {}
    ~TOutputOptionsScope() { GraphicEditorOptions() = FSaved; }
    TOutputOptionsScope(const TOutputOptionsScope&) = delete;
    TOutputOptionsScope& operator=(const TOutputOptionsScope&) = delete;

private:
    TGraphicEditorOptions FSaved;
};

// The test page of 254 x 127 mm (960 x 480 pixels at 96 dpi; the box edges fall on whole pixels) on the
// document's first layer: three filled boxes, a line and two texts.
std::unique_ptr<TWClass_Graphic> TestPage()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->SetDescription(u"Test page"_s);
    graphic->Page()->GetPageParams()->SetPageSizeX(2540);
    graphic->Page()->GetPageParams()->SetPageSizeY(1270);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    const auto box = [objects](int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
        auto* rectangle = objects->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->SetElementPosition(x, y, w, h);
        rectangle->Basic()->SetLayer(1);
        rectangle->GetSignOutLine()->SetSolidSingleColor(colour);
        // Fills without an outline: their edges fall on whole pixels in every rendering.
        rectangle->GetSignOutLine()->OutLine()->SetDelphiStyle(Qt::NoPen);
        return rectangle;
    };
    box(254, 254, 1016, 508, 0x0000FF);
    box(1524, 254, 762, 762, 0x00B000);
    box(254, 889, 508, 254, 0xFF8000);
    auto* line = objects->AddClassToCollection<TWClass_DrawLine>();
    line->SetElementRectangle(TWRect{1016, 889, 1270, 254});
    line->Basic()->SetLayer(1);
    line->GetOutLine()->SetColor(0x000000);
    line->GetOutLine()->SetWidth(6);
    const auto text = [objects](const QString& value, int32_t x, int32_t y, uint16_t size) {
        auto* element = objects->AddClassToCollection<TWClass_DrawText>();
        element->TextParams()->SetText(value);
        element->Font()->SetFontSize(size);
        element->Basic()->SetXPos(x);
        element->Basic()->SetYPos(y);
        element->Basic()->SetXWide(1000);
        element->Basic()->SetLayer(1);
        return element;
    };
    text(u"Borehole B 1"_s, 280, 780, 28);
    text(u"Sand, gravel"_s, 1400, 1060, 22);
    return graphic;
}

QImage OutputOnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

constexpr int TestPageW = 960;
constexpr int TestPageH = 480;

} // namespace GraphicOutputFilesTestDetail

using namespace GraphicOutputFilesTestDetail;

TEST(GraphicOutputFiles, PageFilesAreNumberedAndNamesFromDataStayPlain)
{
    EXPECT_EQ(TGraphicOutputFiles::PageFileName(u"/d/x.png"_s, 1), u"/d/x.png"_s);
    EXPECT_EQ(TGraphicOutputFiles::PageFileName(u"/d/x.png"_s, 3), u"/d/x (3).png"_s);
    EXPECT_EQ(TGraphicOutputFiles::PageFileName(u"/d/plan"_s, 2), u"/d/plan (2)"_s);
    struct TCase
    {
        QString Name;
        QString Safe;
    };
    const TCase cases[] = {
        {u"B 1/2"_s, u"B 1_2"_s}, {u"..\\..\\etc"_s, u".._.._etc"_s},
        {u".."_s, u"_"_s},        {u"a\tb\nc"_s, u"a_b_c"_s},
        {QString(), u"_"_s},      {u"Sand: Kies?"_s, u"Sand_ Kies_"_s},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TGraphicOutputFiles::SafeFileName(c.Name), c.Safe) << c.Name.toStdString();
    // Long names are cut to 200 bytes of whole characters, the extension kept.
    const QString longName = QString(150, QChar(0x00FC)) + u".pdf"_s;
    const QString cut = TGraphicOutputFiles::SafeFileName(longName);
    EXPECT_LE(cut.toUtf8().size(), 200);
    EXPECT_TRUE(cut.endsWith(u".pdf"_s));
    EXPECT_EQ(cut.size(), 98 + 4);
    EXPECT_EQ(TGraphicOutputFiles::SafeFileNameInFolder(u"/out/"_s, u"../x"_s), u"/out/.._x"_s);
}

TEST(GraphicOutputFiles, ThreePagesGiveThreePngFilesAndTheActivePageComesBack)
{
    const TOutputOptionsScope options;
    QTemporaryDir folder;
    TOutputLayout layout(3);
    layout.Graphic->SetActiveGraphPage(2);
    layout.Graphic->W4_ActPrnPage = 4;
    const QString file = folder.filePath(u"x.png"_s);
    layout.Graphic->WriteToPNG(file);
    EXPECT_EQ(layout.Graphic->GetActiveGraphPage(), 2);
    EXPECT_EQ(layout.Graphic->W4_ActPrnPage, 4);
    for (const QString& name : {u"x.png"_s, u"x (2).png"_s, u"x (3).png"_s}) {
        const QString path = folder.filePath(name);
        ASSERT_TRUE(QFile::exists(path)) << name.toStdString();
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"pngcheck"_s, {path})));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(u"x (4).png"_s)));
    // Each file shows its own page.
    EXPECT_NE(FileBytes(folder.filePath(u"x.png"_s)), FileBytes(folder.filePath(u"x (2).png"_s)));
}

TEST(GraphicOutputFiles, AnA4PageAt1000PixelsIs707By1000At3367PixelsPerMetre)
{
    TOutputLayout layout(1);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int32_t w = 0, h = 0;
    layout.Graphic->GetPNGStream(1, 1000, h, w, WLDT_Printer, buffer);
    EXPECT_EQ(w, 707);
    EXPECT_EQ(h, 1000);
    const QImage image = QImage::fromData(buffer.data(), "PNG");
    EXPECT_EQ(image.size(), QSize(707, 1000));
    EXPECT_EQ(image.dotsPerMeterX(), 3367);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"a4.png"_s);
    TGraphicOutputFiles::SaveBytes(file, buffer.data());
    const TOutsideToolRun check = RunOutsideTool(u"pngcheck"_s, {u"-v"_s, file});
    EXPECT_TRUE(OutsideToolSucceeded(check));
    EXPECT_TRUE(check.Output.contains(u"3367x3367 pixels/meter"_s)) << check.Output.toStdString();
}

TEST(GraphicOutputFiles, AThreePagePdfIsCleanA4WithEmbeddedFontsAndThePageTexts)
{
    QTemporaryDir folder;
    TOutputLayout layout(3);
    const QString file = folder.filePath(u"plan.pdf"_s);
    layout.Graphic->WriteToPDF(file);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
    const TOutsideToolRun info = PdfInfo(file);
    ASSERT_TRUE(OutsideToolSucceeded(info));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Pages:\\s+3\\n"_s))) << info.Output.toStdString();
    // A4; the PDF writer gives the page box in whole points.
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Page size:\\s+595 x 842 pts \\(A4\\)"_s)))
        << info.Output.toStdString();
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Creator:\\s+Borlex-System\\n"_s)));
    EXPECT_TRUE(info.Output.contains(QRegularExpression(u"Title:\\s+Paged layout\\n"_s)));
    const TOutsideToolRun fonts = RunOutsideTool(u"pdffonts"_s, {file});
    ASSERT_TRUE(OutsideToolSucceeded(fonts));
    const QStringList rows = fonts.Output.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.Output.toStdString();
    // Columns: name, type, encoding, emb, sub, uni, object, id.
    static const QRegularExpression embedded(u"\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"_s);
    for (const QString& row : rows) {
        const auto match = embedded.match(row);
        ASSERT_TRUE(match.hasMatch()) << row.toStdString();
        EXPECT_EQ(match.captured(1), u"yes"_s) << row.toStdString();
    }
    const TOutsideToolRun text = PdfToText(file);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    for (const QString& page : {u"Page 1"_s, u"Page 2"_s, u"Page 3"_s})
        EXPECT_TRUE(text.Output.contains(page)) << text.Output.toStdString();
}

TEST(GraphicOutputFiles, AnExistingPdfIsReplacedOnlyWhenTheUserSaysYes)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"plan.pdf"_s);
    const QByteArray old = "not a pdf, but the user's file";
    TGraphicOutputFiles::SaveBytes(file, old);
    TOutputLayout layout(1);
    // Without a dialog (headless) the answer is No.
    layout.Graphic->WriteToPDF(file);
    EXPECT_EQ(FileBytes(file), old);
    {
        TMessageDialogRecorder dialogs(mrNo);
        layout.Graphic->WriteToPDF(file);
        ASSERT_EQ(dialogs.Texts().size(), 1);
        // The dialog wraps long lines.
        const QString text = dialogs.Texts()[0].replace(u"\r\n"_s, u" "_s);
        EXPECT_TRUE(text.startsWith(u"The file"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(file)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u"already exists! Overwrite?"_s)) << text.toStdString();
        EXPECT_EQ(FileBytes(file), old);
    }
    TMessageDialogRecorder yes(mrYes);
    layout.Graphic->WriteToPDF(file);
    EXPECT_TRUE(FileBytes(file).startsWith("%PDF"));
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(file)));
}

TEST(GraphicOutputFiles, AFailedWriteKeepsTheOldFile)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    QTemporaryDir folder;
    const QString file = folder.filePath(u"x.png"_s);
    const QByteArray old = "old picture";
    TGraphicOutputFiles::SaveBytes(file, old);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    TOutputLayout layout(1);
    EXPECT_EQ(OutputErrorNumber([&] { layout.Graphic->WriteToPNG(file); }), 1709);
    TMessageDialogRecorder yes(mrYes);
    EXPECT_EQ(OutputErrorNumber([&] { layout.Graphic->WriteToPDF(folder.filePath(u"x.png"_s)); }), 1709);
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"x.png"_s});
}

// The user cancels while the PDF is being written (after its second page): the file that stood
// there keeps its bytes, and nothing of the new one stays beside it.
TEST(GraphicOutputFiles, APdfWriteCancelledAfterItStartedKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"plan.pdf"_s);
    const QByteArray old = "the user's earlier print";
    TGraphicOutputFiles::SaveBytes(file, old);
    TOutputLayout layout(3);
    QStringList drawn;
    layout.Element->Journal = &drawn;
    // The cancel request stands once the second page has been drawn into the document.
    const auto secondPageDrawn = [&drawn] { return !drawn.filter(QRegularExpression(u"^2: "_s)).isEmpty(); };
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook(secondPageDrawn);
    TMessageDialogRecorder yes(mrYes);
    try {
        layout.Graphic->WriteToPDF(file);
        ADD_FAILURE() << "the cancelled write reported success";
    } catch (const EBorlexError& e) {
        EXPECT_TRUE(IsUserCancelledError(e)) << e.Message().toStdString();
    }
    SetUserAbortRequestedHook(previous);
    EXPECT_TRUE(secondPageDrawn()) << "the write had started";
    EXPECT_TRUE(drawn.filter(QRegularExpression(u"^3: "_s)).isEmpty()) << "the write stopped";
    EXPECT_EQ(FileBytes(file), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"plan.pdf"_s});
}

TEST(GraphicOutputFiles, TheAutomationImageTypesGiveTheirFormats)
{
    QTemporaryDir folder;
    TOutputLayout layout(2);
    TAutomationState& request = AutomationState();

    const QString jpeg = folder.filePath(u"page.jpg"_s);
    const QByteArray jpegBytes = layout.Graphic->GetImageData(jpeg, 99, 500, 150, 1);
    EXPECT_EQ(FileBytes(jpeg), jpegBytes);
    EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"jpeginfo"_s, {u"-c"_s, jpeg})));
    EXPECT_EQ(QImage::fromData(jpegBytes, "JPEG").size(), QSize(354, 500));
    EXPECT_EQ(request.AutomationImageWidth, 354);
    EXPECT_EQ(request.AutomationImageHeight, 500);
    EXPECT_EQ(request.AutomationErrorValue, 0);
    // A quality outside 0 .. 100 is 75.
    EXPECT_EQ(layout.Graphic->GetImageData(QString(), 1, 500, 75, 1), jpegBytes);
    EXPECT_NE(layout.Graphic->GetImageData(QString(), 1, 500, 20, 1), jpegBytes);

    const QByteArray png = layout.Graphic->GetImageData(QString(), 11, 300, 0, 2);
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    const QByteArray pdf = layout.Graphic->GetImageData(QString(), 41, 300, 0, 1);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const QString pdfFile = folder.filePath(u"all.pdf"_s);
    TGraphicOutputFiles::SaveBytes(pdfFile, pdf);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdfFile)));
    EXPECT_TRUE(PdfInfo(pdfFile).Output.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));

    // A resolution beyond 20000 pixels, or none, fails with 4201 and writes nothing.
    const QString huge = folder.filePath(u"huge.png"_s);
    for (int32_t resolution : {1000000, 0, -5}) {
        EXPECT_EQ(OutputErrorNumber([&] { layout.Graphic->GetImageData(huge, 11, resolution, 0, 1); }), 4201);
        EXPECT_EQ(OutputErrorNumber([&] { layout.Graphic->GetImageData(huge, 99, resolution, 0, 1); }), 4201);
    }
    EXPECT_FALSE(QFile::exists(huge));

    // The metafile types: an enhanced metafile and a placeable Windows metafile, as large as
    // asked, which their converters read.
    for (const auto& [type, wmf, kind] : {std::tuple{21, false, u"Windows Enhanced Metafile"_s},
                                          std::tuple{31, true, u"Windows metafile"_s}}) {
        SCOPED_TRACE(type);
        const QString metafile = folder.filePath(u"page%1"_s.arg(type));
        const QByteArray bytes = layout.Graphic->GetImageData(metafile, type, 400, 0, 1);
        EXPECT_EQ(FileBytes(metafile), bytes);
        const TOutsideToolRun named = FileType(metafile);
        EXPECT_TRUE(named.Output.startsWith(kind)) << named.Output.toStdString();
        TOutsideToolRun raster;
        EXPECT_FALSE(MetafileToImage(metafile, wmf, QSize(283, 400), &raster).isNull());
        EXPECT_TRUE(OutsideToolSucceeded(raster));
    }
    EXPECT_EQ(request.AutomationImageWidth, 2100) << "a WMF in page units";
    // An unsaveable copy sets the error code 8.
    EXPECT_THROW(layout.Graphic->GetImageData(folder.filePath(u"no/such/folder.png"_s), 11, 300, 0, 1),
                 EBorlexError);
    EXPECT_EQ(request.AutomationErrorValue, 8);
}

TEST(GraphicOutputFiles, AMetafileOfAWidePageIsDividedBelow32000Units)
{
    TOutputLayout layout(1, 50000, 4000);
    const QByteArray wmf = layout.Graphic->GetImageData(QString(), 31, 0, 0, 1);
    // The placeable header: its key, then the box (left, top, right, bottom) and the units an inch.
    ASSERT_GT(wmf.size(), 22);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(wmf.constData()), 0x9AC6CDD7u);
    const auto word = [&wmf](int offset) { return qFromLittleEndian<int16_t>(wmf.constData() + offset); };
    EXPECT_EQ((QList<int16_t>{word(6), word(8), word(10), word(12), word(14)}),
              (QList<int16_t>{0, 0, 25000, 2000, 254}));
    EXPECT_EQ(AutomationState().AutomationImageWidth, 25000);
    // At the output resolution the metafile is as wide as asked.
    EXPECT_EQ(layout.Graphic->GetMetaFileSize(TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_DrawAll), 1000),
              QSize(1000, 80));
    TOutputLayout a4(1);
    EXPECT_EQ(a4.Graphic->GetMetaFileSize(TWClass_Graphic::CrMOBit(TWClass_Graphic::CrMO_CreateWMF), 0),
              QSize(2100, 2970));
}

TEST(GraphicOutputFiles, PixelFormatCodesGiveTheirImageFormats)
{
    TOutputLayout layout(1, 1000, 600);
    struct TCase
    {
        int32_t Code;
        QImage::Format Format;
    };
    const TCase cases[] = {{0, QImage::Format_Mono},     {1, QImage::Format_Indexed8},
                           {2, QImage::Format_Indexed8}, {3, QImage::Format_RGB16},
                           {4, QImage::Format_RGB888},   {5, QImage::Format_RGB32},
                           {77, QImage::Format_RGB888}};
    for (const TCase& c : cases) {
        const QImage image = layout.Graphic->CreateBitmap(layout.Graphic->GetFullPageRect(), 100,
                                                          WLDT_Printer, false, 1, c.Code, 60);
        EXPECT_EQ(image.format(), c.Format) << c.Code;
        EXPECT_EQ(image.size(), QSize(100, 60));
    }
    // Sixteen colours at most.
    EXPECT_LE(
        layout.Graphic->CreateBitmap(layout.Graphic->GetFullPageRect(), 100, WLDT_Printer, false, 1, 1, 60)
            .colorCount(),
        16);
    EXPECT_EQ(OutputErrorNumber([&] {
                  layout.Graphic->CreateBitmap(layout.Graphic->GetFullPageRect(), 20001, WLDT_Printer, false,
                                               1, 4, 10);
              }),
              4201);
    EXPECT_EQ(OutputErrorNumber([&] {
                  layout.Graphic->CreateBitmap(layout.Graphic->GetFullPageRect(), 0, WLDT_Printer, false, 1,
                                               4, 10);
              }),
              4201);
}

TEST(GraphicOutputFiles, JpegBmpEmfAndWmfFilesOfEveryPage)
{
    const TOutputOptionsScope options;
    GraphicEditorOptions().ImageLargestSide = 400;
    QTemporaryDir folder;
    TOutputLayout layout(2);
    layout.Graphic->WriteToJPG(folder.filePath(u"p.jpg"_s));
    layout.Graphic->WriteToBMP(folder.filePath(u"p.bmp"_s));
    EXPECT_EQ(layout.Graphic->WriteToEMF_WMF(folder.filePath(u"p.emf"_s), false),
              (QStringList{folder.filePath(u"p.emf"_s), folder.filePath(u"p (2).emf"_s)}));
    layout.Graphic->WriteToEMF_WMF(folder.filePath(u"p.wmf"_s), true);
    for (const QString& name : {u"p.jpg"_s, u"p (2).jpg"_s})
        EXPECT_TRUE(OutsideToolSucceeded(RunOutsideTool(u"jpeginfo"_s, {u"-c"_s, folder.filePath(name)})));
    for (const QString& name : {u"p.bmp"_s, u"p (2).bmp"_s})
        EXPECT_EQ(QImage(folder.filePath(name), "BMP").size(), QSize(283, 400)) << name.toStdString();
    for (const QString& name : {u"p.emf"_s, u"p (2).emf"_s, u"p.wmf"_s, u"p (2).wmf"_s}) {
        SCOPED_TRACE(name.toStdString());
        const bool wmf = name.endsWith(u".wmf"_s);
        const TOutsideToolRun named = FileType(folder.filePath(name));
        EXPECT_TRUE(named.Output.startsWith(wmf ? u"Windows metafile"_s : u"Windows Enhanced Metafile"_s))
            << named.Output.toStdString();
        TOutsideToolRun raster;
        EXPECT_FALSE(MetafileToImage(folder.filePath(name), wmf, QSize(283, 400), &raster).isNull());
        EXPECT_TRUE(OutsideToolSucceeded(raster));
    }
}

// One reviewed picture of the test page; the PNG and the PDF (through pdftoppm at 96 dpi) match
// it. The EMF and the WMF, through their converters and rsvg-convert, match the PDF page drawn at
// four times that size (where a text's edges between whole pixels count less), the WMF after its
// colours are rounded to colour names as wmf2svg rounds them; both keep their texts as texts.
TEST(GraphicOutputImages, TheTestPageMatchesAsPngPdfEmfAndWmf)
{
    const TW_GraphicPalettesScope palettes;
    QTemporaryDir folder;
    auto graphic = TestPage();

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    int32_t w = 0, h = 0;
    graphic->GetPNGStream(1, TestPageW, h, w, WLDT_Printer, png);
    EXPECT_EQ(QSize(w, h), QSize(TestPageW, TestPageH));
    EXPECT_TRUE(
        ImageMatchesReference(OutputOnWhite(QImage::fromData(png.data(), "PNG")), u"output-test-page"_s));

    const QString pdf = folder.filePath(u"page.pdf"_s);
    graphic->WriteToPDF(pdf);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun pdfRaster;
    const QImage pdfPage = PdfPageToImage(pdf, 1, &pdfRaster);
    ASSERT_TRUE(OutsideToolSucceeded(pdfRaster));
    EXPECT_TRUE(ImageMatchesReference(OutputOnWhite(pdfPage), u"output-test-page"_s));

    const QImage largePdfPage = OutputOnWhite(PdfPageToImage(pdf, 1, &pdfRaster, 4 * 96));
    ASSERT_TRUE(OutsideToolSucceeded(pdfRaster));
    const QSize large(4 * TestPageW, 4 * TestPageH);
    ASSERT_EQ(largePdfPage.size(), large);
    for (const auto& [type, wmf, name] :
         {std::tuple{21, false, u"page.emf"_s}, std::tuple{31, true, u"page.wmf"_s}}) {
        SCOPED_TRACE(name.toStdString());
        const QString metafile = folder.filePath(name);
        graphic->WriteToEMF_WMF(metafile, wmf);
        TOutsideToolRun raster;
        QString texts;
        const QImage drawn = MetafileToImage(metafile, wmf, large, &raster, &texts);
        ASSERT_TRUE(OutsideToolSucceeded(raster));
        EXPECT_TRUE(ImagesMatch(OutputOnWhite(drawn), wmf ? WithSvgColourNames(largePdfPage) : largePdfPage,
                                u"output-test-page-"_s + name));
        EXPECT_TRUE(texts.contains(u"Borehole B 1"_s) && texts.contains(u"Sand, gravel"_s))
            << texts.toStdString();
    }
}

TEST(GraphicOutputFiles, TheSelectionGoesToTheClipboardAsElementsOrAsAPicture)
{
    const TW_GraphicPalettesScope palettes;
    TBorlexMemoryClipboard clipboard;
    const TBorlexClipboardScope scope(clipboard);
    auto graphic = TestPage();
    graphic->CALC_Initialization();
    TWClass_GraphicElementar* first = graphic->GraphicObjects()->ElementAt(0);
    first->SetSelectionFlag(true);
    graphic->IntCopyToClipboard(true, true, false);
    const QString elements = QString::fromUtf16(GraphicClipboardMimeType);
    ASSERT_TRUE(clipboard.HasFormat(elements));
    EXPECT_FALSE(clipboard.HasFormat(u"image/svg+xml"_s));
    // The copy pastes into another document: the selected element only.
    auto other = TestPage();
    const qsizetype before = other->GraphicObjects()->Count();
    EXPECT_TRUE(other->UI_PasteFromClipboard());
    EXPECT_EQ(other->GraphicObjects()->Count(), before + 1);

    graphic->IntCopyToClipboard(false, true, true);
    ASSERT_TRUE(clipboard.HasFormat(u"image/svg+xml"_s));
    QTemporaryDir folder;
    const QString svg = folder.filePath(u"clip.svg"_s);
    TGraphicOutputFiles::SaveBytes(svg, clipboard.GetData(u"image/svg+xml"_s));
    TOutsideToolRun raster;
    EXPECT_FALSE(SvgToImage(svg, &raster).isNull());
    EXPECT_TRUE(OutsideToolSucceeded(raster));
}
