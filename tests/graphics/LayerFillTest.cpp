// The layer fills of the sign registry: the strips a layer's signature is split into, the
// sample symbols and the consistency marks.
#include "BorlexTestSupport.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/util/TLayerSign.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "logdata/TSVO_SamplePics.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LayerFillTestDetail {

// Each sign takes two entries, a heading and its drawing. The number after # is the one the tests
// use as index, and the radii 2, 4, 6 and 3 all differ, so a recorded circle tells which sign it
// belongs to.
const QStringList TestSigns = {
    u"[Dot#1][TYP1A][FFFFFF][100,100][000000]"_s,   u"Circle=0,0,2"_s,
    u"[Ring#2][TYP1A][FFFFFF][100,100][000000]"_s,  u"Circle=0,0,4"_s,
    u"[Big#3][TYP1A][FFFFFF][100,100][000000]"_s,   u"Circle=0,0,6"_s,
    u"[Humic#6][TYP5A][FFFFFF][100,100][000000]"_s, u"Circle=0,0,3"_s,
};

// A registry with the test signs as "TEST" and the default library.
class TRegistry
{
public:
    TRegistry() : Registry(QString{})
    {
        auto library = TW_Borlex::CreateRoot<TWClass_SignLib>();
        // Passed by reference as the position in the list, and it starts at the first entry.
        int32_t line = 0;
        library->CreateFromASCII(TestSigns, line);
        // The registry takes over the library; the local pointer must not be used after the move.
        Registry.RefreshSignLib(u"TEST"_s, std::move(library));
        QFile file(u":/syslib/BRLXDEF.SGN"_s);
        auto defaults = TW_Borlex::CreateRoot<TWClass_SignLib>();
        // If the resource cannot be opened, the default library is still registered, but without
        // signs.
        if (file.open(QIODevice::ReadOnly))
            defaults->LoadFromBytes(file.readAll());
        Registry.RefreshSignLib(u"BRLXDEF"_s, std::move(defaults));
    }

    // Declared before the registry, so the palettes are set up before it and outlast it.
    const TW_GraphicPalettesScope Palettes;
    TSGN_SgnReg Registry;
};

// The defaults give a black sign on white with no percentages, which fills that go by percentage
// treat as nothing to draw.
TCodeSignRef Ref(int32_t index, uint8_t quantity, uint32_t back = 0xFFFFFF, uint8_t percent = 0,
                 uint8_t startPercent = 0)
{
    TCodeSignRef ref;
    ref.Index = index;
    ref.Quantity = quantity;
    ref.BackColor = back;
    ref.SignColor = 0;
    ref.Percent = percent;
    ref.StartPercent = startPercent;
    return ref;
}

// The counters serve as the next free index and end up as the number of entries, so Reset has to
// set them to zero first. The lists must not be longer than the arrays of the layer.
TLayerSign Layer(std::initializer_list<TCodeSignRef> mains, std::initializer_list<TCodeSignRef> minors = {})
{
    TLayerSign layer;
    layer.Reset();
    for (const TCodeSignRef& m : mains)
        layer.MainSigns[size_t(layer.MainSignsC++)] = m;
    for (const TCodeSignRef& m : minors)
        layer.SubSigns[size_t(layer.SubSignsC++)] = m;
    return layer;
}

// The strips of a fill: the left and right edges of the background polygons.
QList<std::pair<int, int>> Strips(const QStringList& recording)
{
    QList<std::pair<int, int>> strips;
    for (const QString& line : recording) {
        if (!line.startsWith(u"Polygon "_s))
            continue;
        // In "Polygon 0,0 150,0 ..." the first point gives the left edge 0 and the second the
        // right edge 150. This relies on the background being recorded from its top-left corner
        // and then along the top.
        const QStringList points = line.split(u' ');
        strips.append(
            {points.value(1).section(u',', 0, 0).toInt(), points.value(2).section(u',', 0, 0).toInt()});
    }
    return strips;
}

// Fills a box 300 wide and 100 high with signs from "TEST" and returns the recorded calls. With
// this width one percent is 3 units, which makes the expected strips easy to work out. Without a
// line in rand no border is asked for.
QStringList Fill(const TSGN_SgnReg& registry, const TLayerSign& layer, uint8_t type, int32_t breakProz = 0,
                 const TWClass_Line* rand = nullptr)
{
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    registry.DINFillRect(&dc, nullptr, TWO_System::CreatePage(1000, 1000), 0, QString(), false,
                         TWRect{0, 0, 300, 100}, u"TEST"_s, layer, 0, rand, nullptr, true, false, false, type,
                         breakProz);
    return recording;
}

} // namespace LayerFillTestDetail

using namespace LayerFillTestDetail;

// How a layer is split into strips, by the kind of fill.
TEST(LayerFill, TheKindsOfFillSplitTheColumnIntoStrips)
{
    const TRegistry r;
    struct TCase
    {
        const char* What;
        TLayerSign Layer;
        uint8_t Type;
        int32_t BreakProz;
        QList<std::pair<int, int>> Strips;
    };
    // For the minor components with a limit of 40, 20 fits, 30 more would make 50 and is passed
    // over, and 15 brings the sum to 35. The main component keeps 65 %, which is 195 of 300, and
    // the strips end at 195, 255 and 300. In the case from 20 to 60 %, the second number is an end
    // and not a width: 60 * 3 = 180.
    const TCase cases[] = {
        {"interbedded: halves", Layer({Ref(1, 5), Ref(2, 1)}), dlogst_merge, 0, {{0, 150}, {150, 300}}},
        {"merged", Layer({Ref(1, 2), Ref(2, 4)}), dlogst_merge, 0, {{0, 300}}},
        {"minor components within 40 %: 65 + 20 + 15",
         Layer({Ref(1, 1)}, {Ref(2, 20), Ref(3, 30), Ref(2, 15)}),
         dlogst_nen,
         40,
         {{0, 195}, {195, 255}, {255, 300}}},
        {"main columns in thirds",
         Layer({Ref(1, 1), Ref(2, 1), Ref(3, 1)}),
         dlogst_maincols,
         0,
         {{0, 100}, {100, 200}, {200, 300}}},
        {"first main component from 20 to 60 %",
         Layer({Ref(1, 1, 0xFFFFFF, 60, 20), Ref(2, 1)}),
         dlogst_firstmainprozent,
         0,
         {{60, 180}}},
        {"main components by 50, 25 and 25 %",
         Layer({Ref(1, 1, 0xFFFFFF, 50), Ref(2, 1, 0xFFFFFF, 25), Ref(3, 1, 0xFFFFFF, 25)}),
         dlogst_mainprozent,
         0,
         {{0, 150}, {150, 225}, {225, 300}}},
        {"percentages of 0 draw nothing", Layer({Ref(1, 1), Ref(2, 1)}), dlogst_mainprozent, 0, {}},
        {"an unknown kind draws nothing", Layer({Ref(1, 1)}), 6, 0, {}},
    };
    for (const TCase& c : cases) {
        // Puts the name of the case into the message when a comparison in this loop fails.
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Strips(Fill(r.Registry, c.Layer, c.Type, c.BreakProz)), c.Strips);
    }
}

// The interbedded layer: the first component alone on the left, the others with the sub sign
// and the additional signs on the right.
TEST(LayerFill, TheAdditionalSignsOfAnInterbeddedLayerLieOnTheRight)
{
    const TRegistry r;
    TLayerSign layer = Layer({Ref(1, 5), Ref(2, 1)});
    // The additional sign is number 6, whose circle has the radius 3 that no other test sign
    // shares.
    layer.AddSigns[0] = 6;
    layer.AddSignsC = 1;
    const QStringList recording = Fill(r.Registry, layer, dlogst_merge);
    // The additional sign's circles (radius 3) only right of 150.
    int adds = 0;
    for (const QString& line : recording.filter(u"Ellipse"_s)) {
        const QStringList v = line.split(u' ');
        // An ellipse is recorded as left, top, right and bottom, with the right edge one too far,
        // hence the - 1. The result is the diameter: 6 for the additional sign, against 4, 8 and
        // 12 for the others.
        if (v[3].toInt() - v[1].toInt() - 1 == 6) {
            ++adds;
            EXPECT_GE(v[1].toInt(), 150) << line.toStdString();
        }
    }
    // The count makes sure that the check inside the loop ran at all.
    EXPECT_EQ(adds, 3);
}

// With percentage 0 the first component is not drawn, only the left border line.
TEST(LayerFill, WithoutAPercentageOnlyTheLeftBorderIsDrawn)
{
    const TRegistry r;
    auto rand = TW_Borlex::CreateRoot<TWClass_Line>();
    const QStringList recording =
        Fill(r.Registry, Layer({Ref(1, 1, 0xFFFFFF, 0), Ref(2, 1)}), dlogst_firstmainprozent, 0, rand.get());
    // The line runs down the left edge of the box over its full height of 100; the right edge gets
    // none.
    EXPECT_EQ(recording.filter(u"Line"_s), QStringList{u"Line 0 0 0 100"_s});
    EXPECT_TRUE(recording.filter(u"Polygon"_s).isEmpty());
}

// Without the layer's colours every strip is black on white.
TEST(LayerFill, WithoutColoursEveryStripIsBlackOnWhite)
{
    const TRegistry r;
    // Red is in the low byte. No test sign has the number 0, so the pixel read below shows the
    // background and no circle.
    TCodeSignRef red = Ref(0, 1, 0x0000FF);
    for (bool withColours : {true, false}) {
        QImage image(300, 100, QImage::Format_RGB32);
        // Grey is neither of the two expected colours, so an area left undrawn cannot pass.
        image.fill(Qt::gray);
        {
            // The block ends the painter before the pixel is read.
            QPainter painter(&image);
            TWO_DeviceContext dc(&painter);
            r.Registry.DINFillRect(&dc, nullptr, TWO_System::CreatePage(1000, 1000), 0, QString(), false,
                                   TWRect{0, 0, 300, 100}, u"TEST"_s, Layer({red}), 0, nullptr, nullptr,
                                   withColours, false, false, dlogst_merge, 0);
        }
        EXPECT_EQ(image.pixel(150, 50), withColours ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    }
}

// Bars of kind 21: 15 long every 20, the last one cut at the end.
TEST(LayerFill, ConsistencyBarsRepeatAndTheLastOneIsCut)
{
    const TRegistry r;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    // The third bar runs from 40 to 55: a length of 57 leaves it whole, a length of 50 cuts it.
    for (int32_t length : {57, 50}) {
        QStringList recording;
        TWO_DeviceContext dc(nullptr, &recording);
        TConsistencyRefs kons;
        InitConsistencyRefs(kons);
        kons[0].DrType = 21;
        r.Registry.DrawKons(&dc, nullptr, *line, u"TEST"_s, QString(), kons, 0, 20, length, 0, 100, false,
                            QString(), 0, TWO_System::CreatePage(1000, 1000));
        // Right and bottom are recorded one too far. The mark is 20 wide and centred on 100, so 90
        // to 110 becomes 90 to 111, and the bar from 0 to 15 ends at 16.
        QStringList expected = {u"Rectangle 90 0 111 16"_s, u"Rectangle 90 20 111 36"_s};
        expected.append(length == 57 ? u"Rectangle 90 40 111 56"_s : u"Rectangle 90 40 111 51"_s);
        EXPECT_EQ(recording.filter(u"Rectangle"_s), expected) << length;
    }
}

// Sample kind 10 in a narrow tall box: the triangle's apex 60 above the bottom, base on it.
TEST(LayerFill, ATallSampleTriangleStandsOnTheBottom)
{
    const TRegistry r;
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    TDrawSign none;
    // Without a sign there is nothing to fill the triangle with, so its outline is the only call
    // expected in the recording.
    none.Reset();
    const TSVO_SamplePic sample(none, 0, QString(), QString(), 1, 10, 0, 0);
    r.Registry.DrawSample(&dc, nullptr, true, QString(), u"TEST"_s, TWRect{0, 0, 40, 200}, *line, sample,
                          false, 0, TWO_System::CreatePage(1000, 1000));
    ASSERT_EQ(recording.size(), 1);
    // The apex lies at half the width, 40 / 2 = 20, and at 200 - 60 = 140. The first point comes
    // again at the end to close the outline.
    EXPECT_EQ(recording[0], u"Polyline 20,140 40,200 0,200 20,140"_s);
}

// Every sample kind and consistency mark, with the layer fill kinds, as one picture.
TEST(LayerFill, SamplesAndConsistencyMarksMatchTheirPicture)
{
    const TRegistry r;
    // The symbols of kinds 8 and 42 come from the program's symbol registry.
    QTemporaryDir folder;
    QFile symbols(u":/syslib/BRLXDEF.SYM"_s);
    ASSERT_TRUE(symbols.open(QIODevice::ReadOnly));
    // The symbol registry is given a folder and not a resource path, so the library is first
    // written out as a file.
    WriteFileBytes(folder.filePath(u"BRLXDEF.SYM"_s), symbols.readAll());
    // Has to come before the drawing and be undone by DoneSymbolRegistry, as the registry serves
    // the whole program.
    InitSymbolRegistry(folder.path() + u'/');
    auto line = TW_Borlex::CreateRoot<TWClass_Line>();
    line->SetColor(0x800000);
    constexpr int32_t PageW = 1160;
    constexpr int32_t PageH = 640;
    // Each side is rounded at 96 dpi and then doubled for the 192 dpi of the drawing: 438 * 2 =
    // 876 by 242 * 2 = 484 pixels.
    QImage image(Ext_RoundEven32(PageW * 96 / 254.0) * 2, Ext_RoundEven32(PageH * 96 / 254.0) * 2,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 192, PageW, PageH, image.rect());
        TWO_DeviceContext dc(&painter);
        TDrawSign sand;
        sand.Reset();
        sand.MainSign[0] = TSignQ{5, 1};
        sand.MainSignC = 1;
        // With red in the low byte this is red FF, green FF and blue 99, a light yellow.
        sand.BackColor = 0x99FFFF;
        // Eleven samples to a row: kind 13 is in column 2 of row 1, at x = 20 + 200 = 220 and y =
        // 20 + 140 = 160.
        for (int32_t kind = 0; kind <= 21; ++kind) {
            const int32_t x = 20 + (kind % 11) * 100;
            const int32_t y = 20 + (kind / 11) * 140;
            const TSVO_SamplePic sample(sand, 1, QString(), QString(), 1, kind, 0, 0);
            r.Registry.DrawSample(&dc, nullptr, true, u"BRLXDEF"_s, u"BRLXDEF"_s,
                                  TWRect{x, y, x + 60, y + 120}, *line, sample, false, 0, world);
        }
        // Twenty-two marks to a row, below the samples: kind 23 starts the second row at x = 40
        // and y = 470, and kind 44 ends it at x = 1090. The last row reaches down to 590 and stays
        // within the page height of 640.
        for (int32_t kind = 1; kind <= 44; ++kind) {
            const int32_t x = 40 + ((kind - 1) % 22) * 50;
            const int32_t y = 320 + ((kind - 1) / 22) * 150;
            TConsistencyRefs kons;
            InitConsistencyRefs(kons);
            kons[0].DrType = uint8_t(kind);
            // Symbol and fill sign are set for every kind, so that the same loop serves the kinds
            // that need them and those that do not.
            kons[0].SymbolNr = 1;
            kons[0].FillSign = sand;
            // The lower end, y + 120, is passed before the upper end y, and the x of the mark
            // comes after both.
            r.Registry.DrawKons(&dc, nullptr, *line, u"BRLXDEF"_s, u"BRLXDEF"_s, kons, 0, 30, y + 120, y, x,
                                false, QString(), 0, world);
        }
    }
    // Comes after the block above, so nothing draws any more when the symbols go, and before the
    // temporary folder is removed at the end of the test.
    DoneSymbolRegistry();
    EXPECT_TRUE(ImageMatchesReference(image, u"samples-consistencies"_s));
}
