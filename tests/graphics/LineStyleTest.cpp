/*
 * Checks how a line type turns style, width and colour into pens, and how its drawing calls turn
 * coordinates into output. The output lands in a text recording of a device context without a
 * painter, in a group that collects exported elements, or in the pixels of a QImage. Drawing calls
 * that accept both a device and a group get one of them and null for the other. A world system
 * sets the scale, and tests that draw or create pens open a palette scope first. The print factor
 * is shared state, so a scope object changes it and restores it. The names and default entry of a
 * line palette are covered as well.
 */
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_LinePalette.h"
#include "graphics/elements/lines/TW_NamedLine.h"
#include "graphics/elements/symbols/TW_NamedPenStyle.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace LineStyleTestDetail {

// The print factor of pixel pens while a graphic prints, for the length of a test.
class TPrintFactorScope
{
public:
    // The old factor is saved in the initializer, before the body replaces it, and comes back even
    // if an assertion leaves the test early.
    explicit TPrintFactorScope(int32_t factor) : FOld(GraphicEditorOptions().ActiveLinePrintFaktor)
    {
        GraphicEditorOptions().ActiveLinePrintFaktor = factor;
    }
    ~TPrintFactorScope() { GraphicEditorOptions().ActiveLinePrintFaktor = FOld; }

private:
    int32_t FOld;
};

// Builds a line that the caller owns. In the tests below style 0 gives a null pen, 1 a solid one
// and 2 a dashed one. Colours keep red in the lowest byte.
std::unique_ptr<TWClass_Line> MakeLine(uint8_t style, int32_t color = 0)
{
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    line->SetStyle(style);
    line->SetColor(color);
    return line;
}

// The lines of the recording that start with the word.
QStringList Recorded(const QStringList& recording, const QString& word)
{
    // Compares the whole first word, so "Line" does not also pick up "Polyline". The order of the
    // recording is kept, which lets callers check the first and last entry.
    QStringList lines;
    for (const QString& line : recording)
        if (line.section(u' ', 0, 0) == word)
            lines.append(line);
    return lines;
}

TEST(LineStyle, StyleZeroMakesNoPenAndDrawsNothing)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(0);
    EXPECT_EQ(line->CreatePen(world).Style, TWO_PenStyle::Null);
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    line->DrawDCWorld(dc, world, 0, 0, 10, 10);
    line->DrawCircle(dc, world, 5, 5, 3);
    line->DrawWorldSpecial(&dc, nullptr, world, 1, 1, 10, 0, 100, 20, 20, 5, false, false);
    // The recording must hold no entry at all after the three drawing calls, not merely no visible
    // line.
    EXPECT_TRUE(recording.isEmpty()) << recording.join(u'\n').toStdString();
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    // The export path is separate from the device path and must likewise add no element.
    line->DrawExpWorld(group.get(), 1, 0, 0, 10, 10);
    EXPECT_EQ(group->Elements()->Count(), 0);
}

TEST(LineStyle, MillimetreWidthsGoThroughTheWorldAndPixelWidthsThroughThePrintFactor)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(1, 0x0000FF);
    const TWO_Pen pen = line->CreatePen(world);
    EXPECT_EQ(pen.Width, 1);
    EXPECT_TRUE(pen.Geometric);
    EXPECT_EQ(pen.Style, TWO_PenStyle::Solid);
    EXPECT_EQ(pen.Color, 0x0000FFu);
    // Half the resolution: 2 mm are 10 pixels.
    const TWO_System half(0, 2970, 2100, 0, 0, 1485, 1050, 0, false, UnFit);
    // The width is in hundredths of a millimetre: 200 are 2 mm, or 20 world units. 2100 units map
    // to 1050 pixels, so 10 pixels remain.
    line->SetWidthHMM(200);
    EXPECT_EQ(line->CreatePen(half).Width, 10);
    // A dashed millimetre pen takes the palette's pattern in device pixels.
    line->SetStyle(2);
    EXPECT_EQ(line->CreatePen(world).Dashes, (std::vector<int32_t>{60, 20}));
    EXPECT_EQ(line->CreatePen(world).Style, TWO_PenStyle::Dash);
    // From here the pen is a pixel pen: its width no longer passes through the world. The style is
    // still 2, yet such a pen carries no dashes.
    line->SetExtendedPen(false);
    // On screen the width is taken as it is. For printing it is multiplied by the factor, with 0
    // counting as 1: with factor 3, widths 0, 1 and 2 give 3, 3 and 6.
    const struct
    {
        uint8_t Width;
        int32_t Printing;
        int32_t Screen;
    } cases[] = {{0, 3, 0}, {1, 3, 1}, {2, 6, 2}};
    for (const auto& c : cases) {
        line->SetWidth(c.Width);
        EXPECT_EQ(line->CreatePen(world).Width, c.Screen) << int(c.Width);
        EXPECT_TRUE(line->CreatePen(world).Dashes.empty());
        // Lives until the end of this loop pass, so the screen checks have to stand before it and
        // the next pass starts with the old factor again.
        const TPrintFactorScope printing(3);
        EXPECT_EQ(line->CreatePen(world).Width, c.Printing) << int(c.Width);
    }
}

TEST(LineStyle, AHugeWidthStopsAtTheDiagonalOfTheDevice)
{
    const TW_GraphicPalettesScope palettes;
    // The device is 30 by 40 pixels, so its diagonal is 50.
    const TWO_System small(0, 100, 100, 0, 0, 30, 40, 0, false, UnFit);
    auto line = MakeLine(1);
    // The largest 16-bit width is about 6553 world units. Even at 0.3 pixels per unit that would
    // be some 1966 pixels, far beyond the diagonal. The two bounds below leave one pixel for
    // rounding.
    line->SetWidthHMM(65535);
    EXPECT_LE(line->CreatePen(small).Width, 51);
    EXPECT_GE(line->CreatePen(small).Width, 50);
}

TEST(LineStyle, ATagLineExportsOneLinePerSegmentAndAChordNothing)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(1);
    // The call takes four points each time, and the count says how many are used: n points give n
    // - 1 exported lines. Each pass has its own group, so the counts do not add up.
    for (const auto& [count, lines] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 3}}) {
        auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
        line->DrawWorldAnstrich(nullptr, group.get(), world, 3, count, 0, 0, 10, 0, 10, 10, 20, 10);
        EXPECT_EQ(group->Elements()->Count(), lines) << count;
    }
    // One group serves all three calls, so the count of 0 after chord and pie and 1 after the arc
    // shows that only the arc is exported.
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    line->DrawArcChordPie(nullptr, group.get(), world, 1, SymChord, 0, 0, 10, 10, 10, 5, 0, 5);
    line->DrawArcChordPie(nullptr, group.get(), world, 1, SymPie, 0, 0, 10, 10, 10, 5, 0, 5);
    EXPECT_EQ(group->Elements()->Count(), 0);
    line->DrawArcChordPie(nullptr, group.get(), world, 1, SymArc, 0, 0, 10, 10, 10, 5, 0, 5);
    // Stops the test when the group is empty, because the next statement reads element 0.
    ASSERT_EQ(group->Elements()->Count(), 1);
    EXPECT_EQ(static_cast<TWClass_GrfExpOutLine*>(group->Elements()->CollectionItemClass(0))->OutLineType(),
              exolt_arc);
    // On the device a tag line is one polyline through its points.
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    // With a count of 3 the fourth point, 20, 10, must not appear in the polyline.
    line->DrawWorldAnstrich(&dc, nullptr, world, 3, 3, 0, 0, 10, 0, 10, 10, 20, 10);
    EXPECT_EQ(recording, QStringList{u"Polyline 0,0 10,0 10,10"_s});
}

TEST(LineStyle, ADashedPatternEndsWithTheRestOfTheColumn)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(1);
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    // The step is 20 and the gap 5, so a dash is 15 long. Dashes start at 0, 20 and 40; the last
    // has only 10 left up to 50 and ends there.
    line->DrawWorldSpecial(&dc, nullptr, world, 1, 2, 100, 0, 50, 40, 20, 5, false, false);
    EXPECT_EQ(Recorded(recording, u"Line"_s),
              (QStringList{u"Line 100 0 100 15"_s, u"Line 100 20 100 35"_s, u"Line 100 40 100 50"_s}));
    // Double: the same dashes at 100 -+ 3.
    recording.clear();
    line->DrawWorldSpecial(&dc, nullptr, world, 1, 2, 100, 0, 50, 40, 20, 5, true, false);
    // Three dashes on each of the two lines, at x 97 and x 103, make six.
    EXPECT_EQ(Recorded(recording, u"Line"_s).size(), 6);
    EXPECT_TRUE(recording.first().startsWith(u"Line 97 0 97 15"_s));
    // A rest longer than a dash gives a whole dash.
    recording.clear();
    // After the dash start at 40 a rest of 18 remains, more than the dash of 15, so the line ends
    // at 55 and not at 58.
    line->DrawWorldSpecial(&dc, nullptr, world, 1, 2, 100, 0, 58, 40, 20, 5, false, false);
    EXPECT_EQ(Recorded(recording, u"Line"_s).last(), u"Line 100 40 100 55"_s);
}

TEST(LineStyle, AWaveDrawsItsLastPartOnlyForARestAboveFiveUnits)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(1);
    // Step 20: radius 10, shift 5, overlap 1, period 18.
    const struct
    {
        int32_t Height;
        qsizetype Arcs;
    } cases[] = {{41, 2}, {42, 3}, {36, 2}, {5, 0}, {11, 1}};
    // Whole periods of 18 are drawn first. Height 41 leaves 41 - 36 = 5, which is not above five,
    // so two arcs stay; 42 leaves 6 and gains a third. 36 leaves nothing, 5 is too short for any
    // arc, and 11 has no whole period but a rest large enough for one.
    for (const auto& c : cases) {
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        line->DrawWorldSpecial(&dc, nullptr, world, 1, 3, 100, 0, c.Height, 40, 20, 5, false, false);
        EXPECT_EQ(Recorded(recording, u"Arc"_s).size(), c.Arcs) << c.Height;
    }
}

TEST(LineStyle, OpenDotRowsHaveTheRadiusOfTheirType)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(1);
    // Type 9 draws radius 1 and type 10 radius 3. A height of 60 with a step of 20 gives three
    // circles for both.
    for (const auto& [type, radius] : {std::pair{9, 1}, std::pair{10, 3}}) {
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        line->DrawWorldSpecial(&dc, nullptr, world, 1, type, 100, 0, 60, 40, 20, 5, false, false);
        const QStringList circles = Recorded(recording, u"Ellipse"_s);
        ASSERT_EQ(circles.size(), 3) << type;
        // Centred at x 100, 15 below the top of each step.
        const QStringList first = circles.first().split(u' ');
        // The record lists left, top, right and bottom after the word. For radius 3 the left edge
        // is 97, the top 12 and the right edge 104: the right edge lies one past the circle, hence
        // 2 * 3 + 1 = 7.
        EXPECT_EQ(first.at(1).toInt(), 100 - radius) << type;
        EXPECT_EQ(first.at(3).toInt() - first.at(1).toInt(), 2 * radius + 1) << type;
        EXPECT_EQ(first.at(2).toInt(), 15 - radius) << type;
    }
}

TEST(LineStyle, AForcedFillOfAnExportedCircleAddsRingsOnePixelApart)
{
    const TW_GraphicPalettesScope palettes;
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    auto line = MakeLine(1);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    // On this page one world unit is one pixel, so the rings run from the asked radius 4 down to
    // 1, four elements in all; radius 0 is not exported.
    line->MakeCircle(nullptr, group.get(), world, 1, 50, 50, 4, true);
    ASSERT_EQ(group->Elements()->Count(), 4);
    std::vector<int32_t> radii;
    for (qsizetype i = 0; i < 4; ++i)
        radii.push_back(
            static_cast<TWClass_GrfExpOutLine*>(group->Elements()->CollectionItemClass(i))->PointValue(2));
    EXPECT_EQ(radii, (std::vector<int32_t>{4, 3, 2, 1}));
    // The circle drawn as a line is never filled.
    auto outline = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    // The same arguments, including the forced fill, give a single element here, so only
    // MakeCircle adds rings.
    line->DrawCircle(nullptr, outline.get(), world, 1, 50, 50, 4, true);
    EXPECT_EQ(outline->Elements()->Count(), 1);
}

// A circle drawn on a device holding a solid brush from earlier drawing stays an outline, also
// when asked to fill, and the device keeps its brush.
TEST(LineStyle, ACircleOnTheDeviceIsNeverFilledByTheDevicesBrush)
{
    const TW_GraphicPalettesScope palettes;
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // World and device have the same size and direction, so world coordinates can be read directly
    // as pixel positions below.
    const TWO_System world(0, 0, 100, 100, 0, 0, 100, 100, false, UnFit);
    auto line = MakeLine(1, 0x0000FF);
    for (const bool forceFill : {false, true}) {
        TWO_DeviceContext dc(&painter);
        // The brush is black and the line red, so a fill with either would change the white pixels
        // checked later. Each pass has a new device context and sets the brush again.
        dc.SetBrush(TWO_Brush(TWO_BrushStyle::Solid, 0x000000));
        line->DrawCircle(&dc, nullptr, world, 1, 50, 50, 30, forceFill);
        // DrawCircle must leave the context as it found it, or the next shape drawn there would
        // lose its fill.
        EXPECT_EQ(dc.Brush(), TWO_Brush(TWO_BrushStyle::Solid, 0x000000));
    }
    // Painting is finished before the pixels are read. Both circles are then in the image, so one
    // check of the inside covers both values of forceFill.
    painter.end();
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 255, 255));
    // The centre alone could miss a partial fill. This point lies 15 from the centre, well inside
    // the radius of 30.
    EXPECT_EQ(image.pixel(65, 50), qRgb(255, 255, 255));
    // The outline itself is drawn (red: 0x0000FF is red in the stored colour order).
    int outline = 0;
    // The right edge of the circle is at 50 + 30 = 80. Scanning five pixels to each side allows
    // for rounding and pen width, and any pixel that is not white counts.
    for (int x = 75; x <= 85; ++x)
        outline += image.pixel(x, 50) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(outline, 0);
}

TEST(LineStyle, TheNameComesFromTheOwner)
{
    auto line = MakeLine(1);
    // The line is created as a root here, without an owner, and reports this general name.
    EXPECT_EQ(line->GetUserClassName(), u"Line type"_s);
    // Takes a Qt pen style. A dotted line becomes style 3; no pen and a custom dash both end up as
    // style 0, the style that draws nothing.
    line->SetDelphiStyle(Qt::DotLine);
    EXPECT_EQ(line->Style(), 3);
    line->SetDelphiStyle(Qt::NoPen);
    EXPECT_EQ(line->Style(), 0);
    line->SetDelphiStyle(Qt::CustomDashLine);
    EXPECT_EQ(line->Style(), 0);
}

TEST(LinePalette, AnEmptyLoadedPaletteGainsAnUntitledEntry)
{
    auto palette = TW_Borlex::CreateRoot<TWClass_LinePalette>();
    // A new palette already holds one entry, so it has to be emptied before the stream of an empty
    // palette can be saved.
    ASSERT_EQ(palette->Count(), 1);
    EXPECT_EQ(palette->NamedLine(0)->EntryName(), u"untitled"_s);
    EXPECT_EQ(palette->GetUserClassName(), u"Line types"_s);
    palette->FreeAll();
    auto loaded = TW_Borlex::CreateRoot<TWClass_LinePalette>();
    loaded->LoadFromBytes(palette->SaveToBytes());
    ASSERT_EQ(loaded->Count(), 1);
    TWClass_NamedLine* entry = loaded->NamedLine(0);
    // The entry of the loaded palette is a solid line of 10 hundredths of a millimetre, that is
    // 0.1 mm.
    EXPECT_EQ(entry->Line()->Style(), 1);
    EXPECT_EQ(entry->Line()->WidthHMM(), 10);
    // The two names have different fallbacks. With an empty entry name the class name reads "Line
    // type", while setting an empty class name turns the entry name into "untitled".
    entry->SetEntryName(QString());
    EXPECT_EQ(entry->GetUserClassName(), u"Line type"_s);
    entry->SetUserClassName(QString());
    EXPECT_EQ(entry->EntryName(), u"untitled"_s);
}

// The fourteen patterns of the layer column, single and double, on a strip of 14 columns.
QImage SpecialPatternsImage()
{
    const int32_t pageWidth = 1400;
    const int32_t pageHeight = 460;
    // 560 by 184 pixels is 0.4 of the page of 1400 by 460 in both directions, so the patterns are
    // not distorted.
    QImage image(560, 184, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const TWO_System world =
        PrepareWorldDrawDestination(painter, wdd_Raster, 96, pageWidth, pageHeight, image.rect());
    TWO_DeviceContext dc(&painter);
    auto line = MakeLine(1, 0x000000);
    line->SetWidthHMM(25);
    for (int type = 1; type <= 14; ++type) {
        // Each column is 100 units wide and its pattern runs down the middle: type 1 at x 50, type
        // 14 at x 1350.
        const int32_t x = (type - 1) * 100 + 50;
        // Odd types are black and even ones blue, as the high byte of the stored colour is blue.
        // Neighbouring columns are thus easy to tell apart.
        line->SetColor(type % 2 ? 0x000000 : 0xA00000);
        // The upper half, 10 to 215, shows the single form and the lower half, 240 to 445, the
        // double one. Both are 205 high, so the rest at the end of a pattern is the same.
        line->DrawWorldSpecial(&dc, nullptr, world, 1, type, x, 10, 215, 60, 20, 5, false, false);
        line->DrawWorldSpecial(&dc, nullptr, world, 1, type, x, 240, 445, 60, 20, 5, true, true);
    }
    return image;
}

TEST(LineStyle, TheFourteenPatternsMatchTheirReference)
{
    // Must stand before the image is made, as the scope has to cover the drawing inside
    // SpecialPatternsImage.
    const TW_GraphicPalettesScope palettes;
    EXPECT_TRUE(ImageMatchesReference(SpecialPatternsImage(), u"line-patterns"_s));
}

} // namespace LineStyleTestDetail
