// The fill and outline of closed shapes: setters, pasting, arrow heads and groundwater marks.
#include "TW_FakeLabelWriter.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignOutLineTestDetail {

// An outline of style 1 (solid), width 0, in the colour.
std::unique_ptr<TWClass_SignOutLine> Outline(uint32_t color = 0x000000)
{
    auto signOutLine = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    signOutLine->OutLine()->SetStyle(1);
    signOutLine->OutLine()->SetColor(int32_t(color));
    return signOutLine;
}

// What a mark draws on a device of page units, one line per primitive.
QStringList Recorded(const std::function<void(TWO_DeviceContext&, const TWO_System&)>& draw)
{
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    draw(dc, TWO_System::CreatePage(2100, 2970));
    return recording;
}

} // namespace SignOutLineTestDetail

using namespace SignOutLineTestDetail;

TEST(SignOutLine, ASolidSingleColourFillsAndOutlinesInIt)
{
    auto signOutLine = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    signOutLine->SetSolidSingleColor(0x3366CC);
    const TWClass_MergedSign* defs = signOutLine->Sign()->SignDefs();
    const TWClass_SignColors* colors = signOutLine->Sign()->Colors();
    // A solid colour is stored as brush 1 at intensity 1 on a white background, with the colour as
    // sign colour. The outline gets the same colour.
    EXPECT_EQ(defs->SignType(), FTWL_Brush);
    EXPECT_EQ(defs->MainSign(1)->Index(), 1);
    EXPECT_EQ(defs->MainSign(1)->Intensity(), 1);
    EXPECT_TRUE(colors->UserDefined());
    EXPECT_EQ(colors->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(colors->SignColor(), 0x3366CCu);
    EXPECT_EQ(signOutLine->OutLine()->Color(), 0x3366CC);

    signOutLine->PrepareSymbolSignOutLine();
    // The preparation for a symbol makes the background transparent. The colours are read through
    // the pointer fetched before the call, so the change has to happen in the same object.
    EXPECT_TRUE(colors->Transparent());
    EXPECT_EQ(signOutLine->ClassChangeMsg(), 201);
}

// Below a graphic symbol a pasted vector fill is left out and the outline taken; elsewhere the
// whole sign outline is replaced.
TEST(SignOutLine, APasteBelowASymbolTakesTheOutlineAndOnlyAPlainFill)
{
    // The symbol is created through the registry by its class number. The null check has to stop
    // the test, since the pointer is dereferenced next.
    const TW_MetaClass* symbolClass = TW_ClassRegistry::Current().GetBorlexClass(144);
    ASSERT_NE(symbolClass, nullptr);
    std::unique_ptr<TW_Borlex> symbol = TW_Borlex::CreateRoot(*symbolClass);
    // The cast is sound only because the object inserted is itself a sign outline. The pointer is
    // used as long as the symbol lives and is not freed here.
    auto* below = static_cast<TWClass_SignOutLine*>(
        symbol->Insert(TW_Borlex::CreateChild<TWClass_SignOutLine>(symbol.get())));
    // The green brush is the starting state: it must outlast the paste of the vector fill and give
    // way to the paste of the brush.
    below->SetSolidSingleColor(0x00FF00);
    auto vector = Outline(0x0000FF);
    vector->Sign()->SetVectorSign(u"BRLXDEF"_s, 5, 0, 0x99FFFF, 0);

    // Only half of the source arrives: the outline turns to 0x0000FF, while the fill remains the
    // green brush.
    below->ExecutePasteFromClipboard(vector.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(below->OutLine()->Color(), 0x0000FF);
    EXPECT_EQ(below->Sign()->SignDefs()->SignType(), FTWL_Brush);
    EXPECT_EQ(below->Sign()->Colors()->SignColor(), 0x00FF00u);

    auto brush = Outline(0xFF0000);
    brush->SetBrushSign(4, 0x123456);
    // A brush fill is accepted below a symbol, so its index 4 and its colour replace the green
    // one.
    below->ExecutePasteFromClipboard(brush.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(below->Sign()->SignDefs()->MainSign(1)->Index(), 4);
    EXPECT_EQ(below->Sign()->Colors()->SignColor(), 0x123456u);

    // Elsewhere the whole object; any other paste or object is passed over.
    auto free = Outline();
    free->ExecutePasteFromClipboard(vector.get(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(free->Sign()->SignDefs()->SignType(), FTWL_Vector);
    EXPECT_EQ(free->OutLine()->Color(), 0x0000FF);
    // Both pastes must change nothing: the first has the right object but the wrong option, the
    // second the right option but only a line. Had either been taken, the fill could have become
    // the brush.
    free->ExecutePasteFromClipboard(brush.get(), TClipInsertOption::tclpo_AddItems);
    free->ExecutePasteFromClipboard(brush->OutLine(), TClipInsertOption::tclpo_PasteClass);
    EXPECT_EQ(free->Sign()->SignDefs()->SignType(), FTWL_Vector);
}

TEST(SignOutLine, ArrowHeadsPointWhereTheyAreTold)
{
    const auto signOutLine = Outline();
    struct TCase
    {
        int32_t DrawTRC;
        bool ToDown, Unten;
        QString Polyline;
    };
    // Worked for the level 300 and x 200: the first head has its base on the level and its tip at
    // 315, the second has its tip on the level and its base at 285. The last points the other way,
    // with its tip on the level and its base at 330.
    const TCase cases[] = {
        {4, true, true, u"Polyline 190,300 200,315 210,300"_s},
        {4, true, false, u"Polyline 190,285 200,300 210,285"_s},
        {0, false, false, u"Polyline 185,300 200,270 215,300"_s},
        {2, false, true, u"Polyline 185,330 200,300 215,330"_s},
    };
    for (const TCase& c : cases) {
        // The level is passed before the x position, so 300 is the y and 200 the x of the expected
        // points.
        EXPECT_EQ(Recorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
                      signOutLine->DrawPfeil(&dc, nullptr, world, 0, c.DrawTRC, 300, 200, c.ToDown, c.Unten);
                  }),
                  QStringList{c.Polyline})
            << c.DrawTRC << c.ToDown << c.Unten;
    }
}

TEST(SignOutLine, GroundwaterTypesEightAndNineDrawNothing)
{
    const TW_GraphicPalettesScope palettes;
    const auto signOutLine = Outline();
    // Besides 8 and 9 this takes 19 and 200, which lie beyond 18, the highest type used by the
    // other tests.
    for (uint8_t type : {uint8_t(8), uint8_t(9), uint8_t(19), uint8_t(200)}) {
        TWO_DeviceContext::TState before;
        const QStringList recording = Recorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
            // Pen and brush are compared as well, because an empty recording alone would not show
            // a mark that draws nothing but leaves the device changed.
            before = dc.State();
            signOutLine->DrawGW(&dc, nullptr, world, 0, 0, type, 500, 500, false);
            EXPECT_EQ(dc.Pen(), before.Pen);
            EXPECT_EQ(dc.Brush(), before.Brush);
        });
        EXPECT_TRUE(recording.isEmpty()) << int(type) << ": " << recording.join(u" | "_s).toStdString();
    }
}

TEST(SignOutLine, TheSeepageMarksOfTypeThirteenMoveRightAndSayBW)
{
    const TW_GraphicPalettesScope palettes;
    // Collects the labels that the marks write, which do not appear among the recorded primitives.
    const TW_FakeLabelWriter writer;
    auto signOutLine = Outline(0x0000FF);
    const QStringList recording = Recorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
        signOutLine->DrawGW(&dc, nullptr, world, 3, 0, 13, 500, 600, false);
    });
    // The open triangle with its apex at the water level, 40 to the right; then the water line.
    ASSERT_GE(recording.size(), 2);
    // From x 500 the mark moves to 540. The triangle reaches 15 to either side, from 525 to 555,
    // and 30 up to 570; it is closed by repeating its first point.
    EXPECT_EQ(recording[0], u"Polyline 540,600 555,570 525,570 540,600"_s);
    EXPECT_EQ(recording[1], u"Line 525 600 555 600"_s);
    ASSERT_EQ(writer.Labels.size(), 1u);
    EXPECT_EQ(writer.Labels[0].Text, u"BW"_s);
    // The label starts 16 left of the moved mark, 540 - 16 = 524, and 10 beyond the water level,
    // 600 + 10 = 610.
    EXPECT_EQ(writer.Labels[0].X, 524);
    EXPECT_EQ(writer.Labels[0].Y, 610);
    EXPECT_EQ(writer.Labels[0].FontSize, 5);
    EXPECT_EQ(writer.Labels[0].FontColor, 0x0000FFu);
    EXPECT_EQ(writer.Labels[0].Layer, 3);

    // In the seepage style and in legends the mark stays in place.
    TW_FakeLabelWriter legend;
    Recorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
        signOutLine->DrawGW(&dc, nullptr, world, 3, 0, 14, 500, 600, true);
    });
    ASSERT_EQ(legend.Labels.size(), 1u);
    EXPECT_EQ(legend.Labels[0].Text, u"KW"_s);
    // The same offset of 16 without the move: 500 - 16 = 484. A shifted mark would give 524.
    EXPECT_EQ(legend.Labels[0].X, 484);
}

// An outline of style 0 draws no lines; the shapes still take the fill.
TEST(SignOutLine, AnOutlineWithoutALineDrawsNoStrokes)
{
    const TW_GraphicPalettesScope palettes;
    auto signOutLine = Outline();
    signOutLine->OutLine()->SetStyle(0);
    // Goes through each type from 0 to 18 in the three styles, with an arrow head drawn after each
    // mark, so a type that ignores the missing outline shows up with its number and style.
    for (uint8_t type = 0; type <= 18; ++type) {
        for (int32_t drawTRC : {0, 2, 4}) {
            const QStringList recording = Recorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
                signOutLine->DrawGW(&dc, nullptr, world, 0, drawTRC, type, 500, 500, true);
                signOutLine->DrawPfeil(&dc, nullptr, world, 0, drawTRC, 500, 500, true, false);
            });
            // Only the outlines of open triangles remain, drawn with the null pen.
            for (const QString& line : recording) {
                // The first word is the name of the primitive and the rest are its points. A
                // closed triangle has four with the first repeated at the end, while an arrow head
                // has three and would fail here.
                const QStringList points = line.split(u' ').mid(1);
                const bool triangle =
                    line.startsWith(u"Polyline"_s) && points.size() == 4 && points[0] == points[3];
                // Any Line fails, and a Polyline passes only as a closed triangle. Other
                // primitives pass, since the fill is still allowed.
                EXPECT_TRUE(!line.startsWith(u"Line"_s) && (!line.startsWith(u"Polyline"_s) || triangle))
                    << int(type) << '/' << drawTRC << ": " << line.toStdString();
            }
        }
    }
    // The seepage mark of type 7 keeps the outline off although it draws dotted.
    EXPECT_EQ(signOutLine->OutLine()->Style(), 0);
}

TEST(SignOutLine, AMarkIsExportedAsItemsOfTheGroup)
{
    const TW_GraphicPalettesScope palettes;
    const TW_FakeLabelWriter writer;
    auto signOutLine = Outline();
    signOutLine->SetBrushSign(1, 0xFF0000);
    auto group = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // With a group in place of a device the mark becomes elements of that group. The same call
    // serves both ways, and here the device is null.
    signOutLine->DrawGW(nullptr, group.get(), world, 2, 4, 4, 500, 500, false);
    // A filled triangle (hatch and outline), the water line and five seepage lines.
    EXPECT_EQ(group->Elements()->Count(), 2 + 1 + 4);
    // Type 4 writes no label, so the one counted after the next call can only come from type 13.
    ASSERT_EQ(writer.Labels.size(), 0u);
    signOutLine->DrawGW(nullptr, group.get(), world, 2, 0, 13, 500, 500, false);
    ASSERT_EQ(writer.Labels.size(), 1u);
    EXPECT_TRUE(writer.Labels[0].Exported);
}

// Every groundwater mark in the three styles (rows: plain, level lines, seepage), and a legend row.
TEST(SignOutLine, TheGroundwaterMarksMatchTheirReference)
{
    const TW_GraphicPalettesScope palettes;
    constexpr int CellWidth = 110;
    constexpr int CellHeight = 100;
    constexpr int Types = 19;
    // The style for each row. The last row repeats style 0 and differs only in being drawn as a
    // legend.
    const int rows[] = {0, 2, 4, 0};
    QImage image(CellWidth * Types, CellHeight * 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter and the device live in this inner block, so painting has ended before the
        // image is compared.
        QPainter painter(&image);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, image.width(), image.height(), image.rect());
        TWO_DeviceContext dc(&painter);
        auto signOutLine = Outline(0x000000);
        signOutLine->SetBrushSign(1, 0xE07020);
        for (int row = 0; row < 4; ++row) {
            // Each type has its own column and each row its own style, with the mark set 70 from
            // the left and 50 from the top of its cell. Type 13 in row 2 stands at 13 * 110 + 70 =
            // 1500 and 2 * 100 + 50 = 250.
            for (uint8_t type = 0; type < Types; ++type)
                signOutLine->DrawGW(&dc, nullptr, world, 0, rows[row], type, type * CellWidth + 70,
                                    row * CellHeight + 50, row == 3);
        }
    }
    // A change to the cell size, the order of the rows or the number of types moves the marks, so
    // the reference image has to be renewed with it.
    EXPECT_TRUE(ImageMatchesReference(image, u"groundwater-marks"_s));
}
