/*
 * Gives lines, fonts, points and signs values at or past the ends of their ranges and checks that
 * storing keeps them byte for byte, while drawing and exporting clamp them and come to an end. The
 * Broken functions build the objects; one test draws and exports them, and StylesCorpus packs them
 * into collection streams. These streams are compared with files in the fixtures directory, so a
 * changed value in a Broken function also changes the bytes expected there. Drawing goes either to
 * a painter on an image or to a list of recorded commands.
 */
#include "StreamFuzzCheck.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/groups/TGrfDxfStream.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace GraphicStylesBadInputTestDetail {

// NaN is not equal even to itself, which is why objects holding it are compared by their stored
// bytes and not by value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Style values at the ends of what their stored types hold.
std::unique_ptr<TWClass_Line> BrokenLine()
{
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    line->SetStyle(250);
    // 65535 and 255 are the largest values of 16 and 8 unsigned bits.
    line->SetWidthHMM(65535);
    line->SetWidth(255);
    line->SetColor(-1);
    return line;
}

std::unique_ptr<TWClass_Font> BrokenFont()
{
    auto font = TW_Borlex::CreateRoot<TWClass_Font>();
    font->SetFontSize(65535);
    font->SetFontAngle(65535);
    font->SetTextAlign(0xFFFF);
    // 300 characters, far above the 31 that a device font name may have.
    font->SetFontName(QString(300, u'W'));
    return font;
}

std::unique_ptr<TWClass_PolyPoints> BrokenPoints()
{
    auto points = TW_Borlex::CreateRoot<TWClass_PolyPoints>();
    // From this point to the next, each coordinate crosses the whole 32-bit range. The distance,
    // 4,294,967,295, does not fit a signed 32-bit number.
    points->AddPoint(INT32_MIN, INT32_MAX, NaN, Infinity, true);
    points->AddPoint(INT32_MAX, INT32_MIN, -Infinity, NaN, false);
    // Both values are finite, but their difference of 2e308 is above the largest double and
    // becomes infinite.
    points->AddPoint(0, 0, 1e308, -1e308, true);
    points->AddPoint(INT32_MAX, INT32_MAX, 0, 0, false);
    return points;
}

std::unique_ptr<TWClass_GraphicSign> BrokenSign()
{
    auto sign = TW_Borlex::CreateRoot<TWClass_GraphicSign>();
    // Written as a raw property byte, which takes any number, whereas the setter is called with a
    // named type elsewhere.
    sign->SignDefs()->SetPVByte(TWClass_MergedSign::PropSignType, 9);
    sign->SignDefs()->MainSign(1)->SetIndex(65535);
    // Position 4 is filled while 1 to 3 stay empty, so the count of additional signs and the last
    // used position differ.
    sign->SignDefs()->SetAddSign(4, 65535);
    sign->SignDefs()->SetSignTab(QString(500, u'x'));
    sign->Colors()->SetPenWidth(255);
    return sign;
}

// Saves, loads into a fresh object and saves again. Any value that loading corrected would change
// the second stream, so equal bytes mean that nothing was clamped on the way. The cast is there
// because saving is called on a non-const object.
template <class T> void ExpectReloadsUnchanged(const T& object, const char* what)
{
    const QByteArray bytes = const_cast<T&>(object).SaveToBytes();
    auto loaded = TW_Borlex::CreateRoot<T>();
    loaded->LoadFromBytes(bytes);
    EXPECT_EQ(loaded->SaveToBytes(), bytes) << what;
}

TEST(GraphicStylesBadInput, ValuesOutOfRangeLoadUnchangedAndDrawClamped)
{
    // Declared first and so destroyed last: the palettes stay in place for all the drawing and
    // palette lookups of this test.
    const TW_GraphicPalettesScope palettes;
    const auto line = BrokenLine();
    const auto font = BrokenFont();
    const auto points = BrokenPoints();
    const auto sign = BrokenSign();
    ExpectReloadsUnchanged(*line, "line");
    ExpectReloadsUnchanged(*font, "font");
    ExpectReloadsUnchanged(*points, "points");
    ExpectReloadsUnchanged(*sign, "sign");

    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The painter is declared after its image and so ends before the image is destroyed, as Qt
    // requires.
    QPainter painter(&image);
    const TWO_System world = PrepareWorldDrawDestination(painter, wdd_Raster, 96, 2100, 2970, image.rect());
    TWO_DeviceContext dc(&painter);
    // A style past the palette draws solid; the width stops at the device.
    const TWO_Pen pen = line->CreatePen(world);
    EXPECT_EQ(pen.Style, TWO_PenStyle::Solid);
    // The diagonal of the 120 by 90 image is 150 pixels, because 14,400 + 8,100 = 22,500 = 150
    // squared; the bound lies one above it.
    EXPECT_LE(pen.Width, 151);
    line->DrawDCWorld(dc, world, 0, 0, 2100, 2970);
    // The step is 1 here and 0 in the next call. Over a length of 2970 the first is a very fine
    // wave, the second would never move forward.
    line->DrawWorldSpecial(&dc, nullptr, world, 1, 3, 100, 0, 2970, 100, 1, 0, true, true);
    line->DrawWorldSpecial(&dc, nullptr, world, 1, 2, 100, 0, 2970, 100, 0, 5, false, false);
    // The font is at most 32,767 pixels high, its name cut to 31 characters for the device.
    const TWO_System page = TWO_System::CreatePage(2100, 2970);
    EXPECT_EQ(font->DeviceFontHeight(&page), -32767);
    // The same limit shows up with two signs: the device height is negative, the pixel size of the
    // built face positive.
    EXPECT_EQ(font->BuildDeviceFont(&page, true).Face->Font.pixelSize(), 32767);
    // The font is selected before text is drawn or measured and released afterwards; both need the
    // same device context.
    font->SelectFont(&world, dc, true, false);
    font->DrawText(dc, 10, 10, u"W"_s);
    int32_t yWide = 0;
    int32_t xWide = 0;
    font->GetTextExtendAngle(&world, u"Wide"_s, yWide, xWide);
    EXPECT_GT(xWide, 0);
    font->ReleaseFont(dc);
    // Far points with real values that are no numbers.
    points->Draw(dc, world, true);
    // A last argument of a billion checks that the curve still comes to an end, even with points
    // that have no usable values.
    points->DrawExt(dc, world, twpdt_spline, true, 1000000000);
    points->DrawExt(dc, world, twpdt_bezier, false, 1000);
    // Filled by GetDrawRegion; starting at 0 makes sure that the value checked below comes from
    // the call.
    int32_t shade = 0;
    EXPECT_TRUE(points->GetDrawRegion(WLDT_Printer, world, shade).has_value());
    EXPECT_EQ(shade, 67109);
    // On the screen the region is cut to a margin around the page's pixels.
    const std::optional<QRegion> screen = points->GetDrawRegion(WLDT_Screen, world, shade);
    ASSERT_TRUE(screen.has_value());
    const TWRect pagePixels = world.ViewPortRectangle();
    // A QRect made from two points includes both corners. It is then widened by 64 pixels on each
    // side, the margin that the region may use.
    const QRect near =
        QRect(QPoint(pagePixels.Left, pagePixels.Top), QPoint(pagePixels.Right, pagePixels.Bottom))
            .adjusted(-64, -64, 64, 64);
    EXPECT_TRUE(near.contains(screen->boundingRect()));
    EXPECT_FALSE(screen->isEmpty());
    points->CreatePolyRegion1000();
    // A position that is no number has no place on the curve, and the answer is 0 rather than NaN.
    EXPECT_DOUBLE_EQ(points->GetValueY(NaN, twpdt_spline, 400, 10), 0);
    // A fill index past the palette is a hollow brush.
    uint32_t oldBack = 0;
    uint32_t oldText = 0;
    // The index is the 65535 set in BrokenSign; the colour palette below answers the same index
    // with 0.
    EXPECT_EQ(BrushStylePalette()->CreateStyleBrush(dc, sign->MainSignIndex(), 0, 0, oldBack, oldText).Style,
              TWO_BrushStyle::Null);
    EXPECT_EQ(ColorPalette()->GetColor(sign->MainSignIndex()), 0);
    const TDrawSign drawn = sign->DrawSign();
    EXPECT_EQ(drawn.MainSignC, 1);
    EXPECT_EQ(drawn.AddSignC, 1);
    // The flat list starts at 0 where SetAddSign starts at 1. Its first entry is empty, because
    // the only additional sign stands in position 4.
    EXPECT_EQ(drawn.AddSign[0], 0);

    // Exported: clamped values, numbers written, nothing lost.
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddPolyline(line.get(), 1, *points, true);
    group->AddCircle(line.get(), 1, 0, 0, INT32_MAX);
    group->AddText(font.get(), 1, INT32_MIN, INT32_MAX, u"Far"_s);
    group->AddPolylineHatch(sign.get(), 1, *points);
    // One stream and one handle variable serve all elements, so the whole group ends up in a
    // single text.
    TGrfDxfStream f;
    uint32_t handle = 1;
    for (qsizetype i = 0; i < group->Elements()->Count(); ++i)
        static_cast<TWClass_GrfExpElement*>(group->Elements()->CollectionItemClass(i))
            ->DXF_Write(u"0"_s, world, handle, f);
    // INT32_MIN, -2147483648, written with seven significant digits.
    EXPECT_TRUE(f.Text().contains("-2.147484E+09"));
    // The points hold NaN and infinite values; written out as words they could not be read as
    // numbers in a DXF file.
    EXPECT_FALSE(f.Text().contains("nan"));
    EXPECT_FALSE(f.Text().contains("inf"));
}

TEST(GraphicStylesBadInput, AFillRingCountAndTheWaveStepStayBounded)
{
    const TW_GraphicPalettesScope palettes;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    // A filled circle is made of rings. With a radius of INT32_MAX their number would grow past
    // all use, so it stops at exactly 4096 elements.
    line->MakeCircle(nullptr, group.get(), world, 1, 0, 0, INT32_MAX, true);
    EXPECT_EQ(group->Elements()->Count(), 4096);
    // Steps of 0 or below draw nothing.
    QStringList recording;
    // Without a painter the context writes each drawing command as text into the list, so an empty
    // list means that nothing was drawn.
    TWO_DeviceContext dc(nullptr, &recording);
    // Each type is tried with a step of 0 and of -20, as both would keep a loop from ever reaching
    // the end of the line.
    for (int type = 1; type <= 14; ++type) {
        line->DrawWorldSpecial(&dc, nullptr, world, 1, type, 100, 0, 500, 60, 0, 5, true, false);
        line->DrawWorldSpecial(&dc, nullptr, world, 1, type, 100, 0, 500, 60, -20, 5, true, false);
    }
    EXPECT_TRUE(recording.isEmpty());
}

// The style classes in the stream fuzz corpus: the first byte chooses the string format, the rest
// is a collection stream of the classes.
struct TCorpusFile
{
    const char16_t* Name;
    QByteArray Bytes;
};

// Builds the streams anew on each call, from the same objects as the drawing test. The damaged
// ones are derived from the good one, so a new class added to the collection reaches all four.
std::vector<TCorpusFile> StylesCorpus()
{
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    // The built object lives only until the end of the statement, so this has to be the copying
    // call.
    collection->AddClassCopyToCollection(BrokenLine().get());
    collection->AddClassCopyToCollection(BrokenFont().get());
    collection->AddClassCopyToCollection(BrokenPoints().get());
    collection->AddClassCopyToCollection(BrokenSign().get());
    auto palette = TW_Borlex::CreateRoot<TWClass_ColorPalette>();
    // Only the top byte is set, which makes the colour negative as a signed number: -16777216.
    palette->AddColor(u"Deep"_s, int32_t(0xFF000000));
    collection->AddClassCopyToCollection(palette.get());
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    group->AddLine(BrokenLine().get(), 3, INT32_MIN, 0, INT32_MAX, 0);
    collection->AddClassCopyToCollection(group.get());
    const QByteArray styles = QByteArray(1, '\3') + collection->SaveToBytes();
    // A copy of its own, so that changing one byte at a third of the length leaves the good stream
    // intact.
    QByteArray flipped = styles;
    flipped[flipped.size() / 3] = char(0xFF);
    // The second stream differs from the first in its leading byte only; the same data is then
    // read with another string format.
    return {{u"graphics_styles.bin", styles},
            {u"graphics_styles_ansi.bin", QByteArray(1, '\0') + styles.mid(1)},
            {u"graphics_styles_flipped.bin", flipped},
            {u"graphics_styles_truncated.bin", styles.left(styles.size() / 2)}};
}

TEST(GraphicStylesBadInput, TheStreamFuzzCorpusHoldsTheStyleStreams)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const TCorpusFile& file : StylesCorpus()) {
        const QString path = corpus.filePath(QString::fromUtf16(file.Name));
        // Writes a file only if it is missing and the variable is 1. An existing file is never
        // replaced, so to renew one it must be deleted first.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            // Closed at the end of this block, which brings the bytes to disk before the file is
            // opened again for reading.
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(file.Bytes);
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ(in.readAll(), file.Bytes) << path.toStdString();
        // Runs on the bytes just built and not on those of the file, so it also covers them when
        // the file differs.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(file.Bytes.constData()),
                               size_t(file.Bytes.size()));
    }
}

} // namespace GraphicStylesBadInputTestDetail
