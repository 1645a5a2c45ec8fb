/*
 * Checks graphics that are stored as the picture bytes of another graphic, from loading through
 * drawing to saving. A small graphic is written to a stream, put into a picture element of a
 * layout, and the layout is then drawn as PNG, bitmap or PDF. A counting factory stands in for the
 * program's one during a test and shows how often stored bytes were turned into a document.
 * Results are judged by counting pixels near the fill colour or of the red no-data mark, by
 * reference images, and by the problem text kept at the picture. The factory is created before the
 * layouts, so it is still installed while they live.
 */
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "documents/TTestPageElement.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicDocumentFactory.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EmbeddedGraphicTestDetail {

// The program's factory, installed while it lives, counting the documents it builds.
class TCountingFactory : public TW_GraphicDocumentFactory
{
public:
    // Install answers the factory that was in place before, which is kept for the destructor.
    // Nested instances must therefore end in reverse order, or an already destroyed one would be
    // installed again.
    TCountingFactory() : FPrevious(IBorlexGraphicDocumentFactory::Install(this)) {}
    ~TCountingFactory() override { IBorlexGraphicDocumentFactory::Install(FPrevious); }
    // A copy would put the previous factory back a second time when it is destroyed, so copying is
    // ruled out.
    TCountingFactory(const TCountingFactory&) = delete;
    TCountingFactory& operator=(const TCountingFactory&) = delete;

    std::unique_ptr<TW_Borlex> CreateGraphicDocument(const QByteArray& objectStream,
                                                     bool firstCalculation) override
    {
        // Counted before the load, so an attempt that ends in an exception counts too.
        ++Created;
        return TW_GraphicDocumentFactory::CreateGraphicDocument(objectStream, firstCalculation);
    }

    int Created = 0;

private:
    IBorlexGraphicDocumentFactory* FPrevious;
};

// Sizes are in tenths of a millimetre: 1000 by 500 is a page of 100 by 50 mm. A size of 0 by 0
// gives the graphic without a page that two tests need.
std::unique_ptr<TWClass_Graphic> Graphic(int32_t width, int32_t height)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    graphic->Page()->GetPageParams()->SetPageSizeX(width);
    graphic->Page()->GetPageParams()->SetPageSizeY(height);
    return graphic;
}

// Serves two purposes: it makes the bytes to embed, and it takes a snapshot of a layout to compare
// before and after drawing.
QByteArray StreamOf(TWClass_Graphic& graphic)
{
    TBorlexStream stream;
    graphic.SaveBorlexClassToStream(stream);
    return stream.Data();
}

// The small graphic (100 x 50 mm): a filled rectangle and a text.
QByteArray SmallGraphic()
{
    auto graphic = Graphic(1000, 500);
    graphic->SetDescription(u"Embedded"_s);
    TWClass_GraphicObjects* objects = graphic->GraphicObjects();
    auto* rectangle = objects->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(100, 100, 500, 300);
    rectangle->Basic()->SetLayer(1);
    rectangle->GetSignOutLine()->SetSolidSingleColor(0xC07000);
    // Without an outline the rectangle shows the fill colour alone, which the pixel counts rely
    // on.
    rectangle->GetSignOutLine()->OutLine()->SetDelphiStyle(Qt::NoPen);
    auto* text = objects->AddClassToCollection<TWClass_DrawText>();
    text->TextParams()->SetText(u"Embedded B 7"_s);
    text->Font()->SetFontSize(14);
    text->Basic()->SetXPos(100);
    // Below the rectangle, which ends at 100 + 300 = 400, so the text does not cover the fill.
    text->Basic()->SetYPos(420);
    text->Basic()->SetXWide(800);
    text->Basic()->SetLayer(1);
    return StreamOf(*graphic);
}

// The bytes are stored as they come and not checked here, so tests can put in broken ones the same
// way.
TWClass_DrawPicture* AddPicture(TWClass_Graphic& graphic, const QByteArray& bytes, const TWRect& rect)
{
    auto* element = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    // The rectangle holds edges, while the element wants a position and a size.
    element->SetElementPosition(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    element->Basic()->SetLayer(1);
    element->SetExtention();
    TWClass_PictureDataSource* source = element->PictureDataSource();
    source->PictureDataNeeded()->SetData(bytes);
    source->SetPictureType(gpt_borlex);
    return element;
}

// The layout page of 254 x 127 mm (960 x 480 pixels at 96 dpi) with the picture inset by 10 mm.
constexpr int PageW = 960;
constexpr int PageH = 480;
// In tenths of a millimetre: 254 of 2540 is 96 of 960 pixels, so the picture covers 768 by 384
// pixels. That is the 2 to 1 shape of the small graphic, which therefore fills it.
const TWRect PictureRect{254, 127, 2286, 1143};

std::unique_ptr<TWClass_Graphic> LayoutWith(const QByteArray& bytes)
{
    auto layout = Graphic(2540, 1270);
    layout->SetDescription(u"Layout with an embedded graphic"_s);
    AddPicture(*layout, bytes, PictureRect);
    // Works out the pages from the elements present, so it has to run after they are added, and
    // again when a test adds one that changes the page count.
    layout->SetGRLPagesC();
    return layout;
}

// Answers the first picture in element order, or null when there is none.
TWClass_DrawPicture* PictureOf(const TWClass_Graphic& graphic)
{
    const TWClass_GraphicObjects* objects = graphic.GraphicObjects();
    for (qsizetype i = 0; i < objects->Count(); ++i)
        if (auto* picture = dynamic_cast<TWClass_DrawPicture*>(objects->ElementAt(i)))
            return picture;
    return nullptr;
}

QImage PngPage(TWClass_Graphic& graphic, int32_t page)
{
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    int32_t w = 0, h = 0;
    // The width is given and the call fills in the real size, height before width. The image below
    // can only be made afterwards.
    graphic.GetPNGStream(page, PageW, h, w, WLDT_Printer, png);
    QImage flat(QSize(w, h), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The PNG may have transparent parts, so it is painted on white to give defined colours. The
    // painter is a temporary and ends with the statement, before the image is returned.
    QPainter(&flat).drawImage(0, 0, QImage::fromData(png.data(), "PNG"));
    return flat;
}

QImage OnWhite(const QImage& image)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, image);
    return flat;
}

// Each channel may differ by up to 39, so smoothed or slightly shifted colours still count. For
// the embedded fill that means red up to 39, green 73 to 151 and blue 153 to 231.
qsizetype PixelsNear(const QImage& image, QColor colour)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

// Pixels of the red no-data mark (a dotted line, smoothed into lighter reds).
qsizetype ReddishPixels(const QImage& image)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red must lead both other channels by more than 60: (255, 190, 190) counts, (255,
            // 200, 200) does not. White and grey have no lead, and the embedded fill has no red at
            // all.
            if (c.red() > 150 && c.red() - c.green() > 60 && c.red() - c.blue() > 60)
                ++count;
        }
    return count;
}

// The fill 0xC07000 (Windows order) on the screen.
const QColor EmbeddedFill(0x00, 0x70, 0xC0);

// Asks the loader directly for the problem it reports, so a test can expect the same text at the
// picture. When the load succeeds the answer is empty and the number stays untouched.
QString LoaderMessage(TW_GraphicDocumentFactory& factory, const QByteArray& bytes, int* number)
{
    try {
        factory.CreateGraphicDocument(bytes, true);
    } catch (const EBorlexError& e) {
        *number = e.WDError();
        return e.Message();
    }
    return QString();
}

} // namespace EmbeddedGraphicTestDetail

using namespace EmbeddedGraphicTestDetail;

TEST(EmbeddedGraphic, ALayoutDrawsItsEmbeddedGraphicAsPngAndThroughPdf)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    auto layout = LayoutWith(SmallGraphic());

    const QImage png = PngPage(*layout, 1);
    EXPECT_EQ(png.size(), QSize(PageW, PageH));
    // The fill covers half the picture's width and three fifths of its height, about 384 by 230
    // pixels, so 1000 is a low bar that still proves the graphic was drawn.
    EXPECT_GT(PixelsNear(png, EmbeddedFill), 1000);
    EXPECT_TRUE(PictureOf(*layout)->PictureDataSource()->IsBorlexGraphic());
    EXPECT_TRUE(PictureOf(*layout)->GraphicADCs().ActProblem.isEmpty());
    EXPECT_TRUE(ImageMatchesReference(png, u"embedded-graphic-layout"_s));

    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"layout.pdf"_s);
    layout->WriteToPDF(pdf);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    TOutsideToolRun raster;
    const QImage pdfPage = PdfPageToImage(pdf, 1, &raster);
    // Without a page image the comparison below means nothing, so the test stops here.
    ASSERT_TRUE(OutsideToolSucceeded(raster));
    // The same reference serves PNG and PDF, so both ways of output have to agree with each other
    // as well.
    EXPECT_TRUE(ImageMatchesReference(OnWhite(pdfPage), u"embedded-graphic-layout"_s));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // Finding the words shows that the embedded text reaches the PDF as text and not as a picture
    // of it.
    EXPECT_TRUE(text.Output.contains(u"Embedded B 7"_s)) << text.Output.toStdString();
    // The PNG and the PDF were both drawn from one document, so the first load is kept and used
    // again.
    EXPECT_EQ(factory.Created, 1);
}

TEST(EmbeddedGraphic, TheSameEmbeddedGraphicOnTwoPagesIsCreatedOnce)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    auto layout = LayoutWith(SmallGraphic());
    auto* paged = layout->GraphicObjects()->AddClassToCollection<TTestPageElement>();
    paged->Pages = 2;
    paged->Basic()->SetXPos(30);
    paged->Basic()->SetYPos(30);
    // Called again because the element just added has two pages; the second one is drawn below.
    layout->SetGRLPagesC();

    const QImage first = PngPage(*layout, 1);
    const QImage second = PngPage(*layout, 2);
    EXPECT_GT(PixelsNear(first, EmbeddedFill), 1000);
    EXPECT_GT(PixelsNear(second, EmbeddedFill), 1000);
    // The picture shows on both pages, yet its bytes are loaded a single time.
    EXPECT_EQ(factory.Created, 1);
}

TEST(EmbeddedGraphic, AGraphicNestedDeeperThanEightLevelsStopsThereWithoutACrash)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    // Each level a page holding the level before as its picture, twelve levels in all.
    QByteArray bytes = SmallGraphic();
    // The small graphic ends up innermost, as the thirteenth document seen from the layout, well
    // past the limit.
    for (int level = 0; level < 12; ++level) {
        auto graphic = Graphic(1000, 500);
        AddPicture(*graphic, bytes, TWRect{0, 0, 1000, 500});
        bytes = StreamOf(*graphic);
    }
    auto layout = LayoutWith(bytes);
    const QImage png = PngPage(*layout, 1);
    EXPECT_EQ(png.size(), QSize(PageW, PageH));
    // Drawing a level creates the next one, so the number of created documents shows where the
    // descent stopped.
    EXPECT_EQ(factory.Created, TWClass_PictureDataSource::MaxEmbeddedGraphicDepth);
    // The depth is counted in one place for all data sources. If it did not return to 0, later
    // embedded graphics would reach the limit too early.
    EXPECT_EQ(TWClass_PictureDataSource::EmbeddedGraphicDepth(), 0);
    // The small graphic lies beyond the depth: nothing of it shows.
    EXPECT_EQ(PixelsNear(png, EmbeddedFill), 0);

    // With the no-data marks the picture at the depth shows its placeholder.
    const QImage marked =
        layout->CreateBitmap(layout->GetFullPageRect(), PageW, WLDT_Printer, true, 1, 4, PageH);
    EXPECT_GT(ReddishPixels(OnWhite(marked)), 0);
    EXPECT_EQ(TWClass_PictureDataSource::EmbeddedGraphicDepth(), 0);
}

TEST(EmbeddedGraphic, BrokenEmbeddedBytesShowThePlaceholderAndTheirProblem)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    QByteArray random(400, '\0');
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(78);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    const QByteArray whole = SmallGraphic();
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
    };
    // Two kinds of damage: bytes that were no graphic from the start, and a real stream that
    // breaks off halfway.
    const TCase cases[] = {{"random bytes", random}, {"truncated stream", whole.left(whole.size() / 2)}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int number = 0;
        // Fetched before the layout is drawn, as the text to expect at the picture afterwards.
        const QString expected = LoaderMessage(factory, c.Bytes, &number);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_NE(number, 0);

        auto layout = LayoutWith(c.Bytes);
        auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->SetElementPosition(50, 50, 100, 100);
        const qsizetype elements = layout->GraphicObjects()->Count();
        // Taken before drawing, to show at the end that a failed load leaves nothing behind in the
        // layout.
        const QByteArray stored = StreamOf(*layout);

        const QImage marked =
            layout->CreateBitmap(layout->GetFullPageRect(), PageW, WLDT_Printer, true, 1, 4, PageH);
        TWClass_DrawPicture* picture = PictureOf(*layout);
        EXPECT_EQ(picture->GraphicADCs().ActProblem, expected);
        EXPECT_GT(ReddishPixels(OnWhite(marked)), 0);
        // The stored type below stays gpt_borlex, while this question is about bytes that really
        // load as a graphic.
        EXPECT_FALSE(picture->PictureDataSource()->IsBorlexGraphic());
        // The layout keeps its elements and the picture its bytes.
        EXPECT_EQ(layout->GraphicObjects()->Count(), elements);
        // Stops the test on null, because the next line reads through the pointer.
        ASSERT_NE(picture->PictureDataSource()->PictureData(), nullptr);
        EXPECT_EQ(picture->PictureDataSource()->PictureData()->Data(), c.Bytes);
        EXPECT_EQ(picture->PictureDataSource()->PictureType(), gpt_borlex);
        EXPECT_EQ(StreamOf(*layout), stored);
    }
}

TEST(EmbeddedGraphic, AnEmbeddedGraphicWithoutAPageShowsThePlaceholder)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    auto pageless = Graphic(0, 0);
    auto layout = LayoutWith(StreamOf(*pageless));
    const QImage marked =
        layout->CreateBitmap(layout->GetFullPageRect(), PageW, WLDT_Printer, true, 1, 4, PageH);
    // These bytes load without a problem, unlike the broken ones; the picture fails only at
    // drawing, because a page of 0 by 0 has no area.
    EXPECT_EQ(factory.Created, 1);
    EXPECT_TRUE(PictureOf(*layout)->PictureDataSource()->IsBorlexGraphic());
    // Nothing could be drawn, so the picture does not count as drawn and marks itself.
    EXPECT_FALSE(PictureOf(*layout)->LastDrawOK);
    EXPECT_GT(ReddishPixels(OnWhite(marked)), 0);
}

TEST(EmbeddedGraphic, AGraphicFileBecomesThePicturesBytesAndABrokenOneIsRefused)
{
    TCountingFactory factory;
    QTemporaryDir folder;
    const QByteArray bytes = SmallGraphic();
    const QString good = folder.filePath(u"small.wgf"_s);
    {
        // The block closes the file at its end, so the bytes are written out before the file is
        // read.
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto element = TW_Borlex::CreateRoot<TWClass_DrawPicture>();
    TWClass_PictureDataSource* source = element->PictureDataSource();
    source->NewPictureFromFile(good);
    EXPECT_EQ(source->PictureType(), gpt_borlex);
    EXPECT_EQ(source->PictureData()->Data(), bytes);

    const QString broken = folder.filePath(u"broken.wgf"_s);
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(bytes.size() / 3));
    }
    // A damaged file and a missing one must be refused alike, with the same number and the file's
    // name in the message.
    for (const QString& name : {broken, folder.filePath(u"missing.wgf"_s)}) {
        SCOPED_TRACE(name.toStdString());
        // Starts at 0, so a call that throws nothing fails the check of the number below.
        int number = 0;
        QString message;
        try {
            source->NewPictureFromFile(name);
        } catch (const EBorlexError& e) {
            number = e.WDError();
            message = e.Message();
        }
        EXPECT_EQ(number, 2816);
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
        // The picture from the good file is still there: a refused file must not replace the type
        // or the bytes already held.
        EXPECT_EQ(source->PictureType(), gpt_borlex);
        EXPECT_EQ(source->PictureData()->Data(), bytes);
    }
    // Taking over or refusing a file creates no document through the installed factory.
    EXPECT_EQ(factory.Created, 0);
}

TEST(EmbeddedGraphic, SaveAndReloadKeepTheEmbeddedBytes)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    const QByteArray bytes = SmallGraphic();
    auto layout = LayoutWith(bytes);
    // Drawn for its effect, not its result: the embedded document now exists, and saving must
    // still write the original bytes.
    PngPage(*layout, 1);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"layout.wlo"_s);
    layout->SaveToFile(file);

    auto reloaded = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reloaded->LoadFromFileExt(file, nullptr);
    TWClass_DrawPicture* picture = PictureOf(*reloaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->PictureDataSource()->PictureType(), gpt_borlex);
    EXPECT_EQ(picture->PictureDataSource()->PictureData()->Data(), bytes);
    // Asked before the reloaded layout is drawn in this test, so the answer does not depend on an
    // earlier drawing.
    EXPECT_TRUE(picture->PictureDataSource()->IsBorlexGraphic());
    EXPECT_GT(PixelsNear(PngPage(*reloaded, 1), EmbeddedFill), 1000);
}

// The factory answers false instead of throwing when there is no painter, when the object is not a
// graphic, or when the graphic has no page.
TEST(EmbeddedGraphic, TheFactoryDrawsOnlyItsGraphicsWithAPainterAndAPage)
{
    const TW_GraphicPalettesScope palettes;
    TCountingFactory factory;
    auto made = factory.CreateGraphicDocument(SmallGraphic(), true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(factory.IsGraphicDocument(made.get()));
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    EXPECT_FALSE(factory.IsGraphicDocument(rectangle.get()));
    EXPECT_FALSE(factory.IsGraphicDocument(nullptr));

    TWL_ExtendedDrawOptions options;
    // The cast relies on the factory having made a TWClass_Graphic, which was checked above. The
    // options start from that graphic's active layer.
    InitDrawOptions(static_cast<TWClass_Graphic*>(made.get())->ActLayer(), options.DrawOptions);
    options.DrawOptions.OutDest = WLDT_Printer;
    options.DrawOptions.DrawGroup = false;
    options.KeepAspect = true;
    TWO_DeviceContext noPainter(nullptr);
    EXPECT_FALSE(factory.DrawGraphicDocument(*made, noPainter, QRect(0, 0, 100, 50), options));
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TWO_DeviceContext dc(&painter);
        // Refused although the painter is there: a single rectangle is an element, not a graphic
        // document.
        EXPECT_FALSE(factory.DrawGraphicDocument(*rectangle, dc, QRect(0, 0, 100, 50), options));
        EXPECT_TRUE(factory.DrawGraphicDocument(*made, dc, QRect(0, 0, 100, 50), options));
        auto pageless = Graphic(0, 0);
        EXPECT_FALSE(factory.DrawGraphicDocument(*pageless, dc, QRect(0, 0, 100, 50), options));
    }
    // The painter has ended with the block, so the image can be read. At a tenth of its size the
    // filled rectangle is about 50 by 30 pixels, some 1500, well above 100.
    EXPECT_GT(PixelsNear(image, EmbeddedFill), 100);
}
