// The line element: how it is stored whatever way it was drawn, its extent, hit test, direction
// lock, handles, snapping, drawing and export.
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicGroup.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GrfExpOutLine.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_OutLine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LineElementTestDetail {

// Two device pixels of the world systems these tests draw with.
constexpr int32_t LineLeastExtent = 4;

class TLineLeastExtentScope
{
public:
    TLineLeastExtentScope() : FOld(W2Pix) { W2Pix = LineLeastExtent; }
    ~TLineLeastExtentScope() { W2Pix = FOld; }
    TLineLeastExtentScope(const TLineLeastExtentScope&) = delete;
    TLineLeastExtentScope& operator=(const TLineLeastExtentScope&) = delete;

private:
    int32_t FOld;
};

std::unique_ptr<TWClass_DrawLine> NewLine(int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto line = TW_Borlex::CreateRoot<TWClass_DrawLine>();
    line->SetElementRectangle(TWRect{x, y, w, h});
    // Free to move and size.
    line->Basic()->SetStyle(TWClass_GraphicElementar::StyleMoveH | TWClass_GraphicElementar::StyleMoveV |
                            TWClass_GraphicElementar::StyleScaleH | TWClass_GraphicElementar::StyleScaleV);
    return line;
}

QStringList LineRecorded(const std::function<void(TWO_DeviceContext&, const TWO_System&)>& draw)
{
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    draw(dc, TWO_System::CreatePage(2100, 2970));
    return recording;
}

} // namespace LineElementTestDetail

using namespace LineElementTestDetail;

// Whichever way a line was drawn, P1 is its upper end, or the left end of a horizontal line.
TEST(LineElement, ALineIsStoredFromItsUpperOrLeftEnd)
{
    struct TCase
    {
        TWRect Drawn; // P1 and vector
        TWRect Stored;
    };
    for (const TCase& c : {
             TCase{{500, 500, -200, -100}, {300, 400, 200, 100}}, // lower right to upper left
             TCase{{100, 500, 200, -100}, {300, 400, -200, 100}}, // lower left to upper right
             TCase{{500, 300, -200, 0}, {300, 300, 200, 0}},      // horizontal, leftwards
             TCase{{500, 500, 0, -100}, {500, 400, 0, 100}},      // vertical, upwards
             TCase{{100, 100, 50, 60}, {100, 100, 50, 60}},       // already well
         }) {
        auto line = NewLine(c.Drawn.Left, c.Drawn.Top, c.Drawn.Right, c.Drawn.Bottom);
        const TWClass_GraphicBasic* basic = line->Basic();
        EXPECT_EQ((TWRect{basic->XPos(), basic->YPos(), basic->XWide(), basic->YWide()}), c.Stored)
            << c.Drawn.Left << " " << c.Drawn.Top << " " << c.Drawn.Right << " " << c.Drawn.Bottom;
    }
}

// Axis-parallel lines get the least extent on both sides across; others span their ends.
TEST(LineElement, AnAxisParallelLineIsTwiceTheLeastExtentAcross)
{
    const TLineLeastExtentScope least;
    EXPECT_EQ(NewLine(300, 100, 0, 200)->ExtR, (TWRect{296, 100, 304, 300}));
    EXPECT_EQ(NewLine(100, 300, 200, 0)->ExtR, (TWRect{100, 296, 300, 304}));
    EXPECT_EQ(NewLine(300, 100, -200, 100)->ExtR, (TWRect{100, 100, 300, 200}));
    EXPECT_EQ(NewLine(100, 100, 200, 100)->ExtR, (TWRect{100, 100, 300, 200}));
}

// The hit test is a square tolerance around the foot of the perpendicular, strictly, and only
// along the segment itself.
TEST(LineElement, ALineIsHitBesideItsSegmentOnly)
{
    auto horizontal = NewLine(100, 100, 100, 0);
    auto diagonal = NewLine(100, 100, 100, 100);
    struct TCase
    {
        const TWClass_DrawLine* Line;
        QPoint Mouse;
        bool Hit;
    };
    for (const TCase& c : {
             TCase{horizontal.get(), {150, 103}, false}, // 3 beside, SelWide 3
             TCase{horizontal.get(), {150, 98}, true},   // 2 beside
             TCase{horizontal.get(), {150, 100}, true},
             TCase{horizontal.get(), {203, 100}, false}, // past the end, on the extension
             TCase{horizontal.get(), {97, 100}, false},
             TCase{diagonal.get(), {152, 148}, true},  // foot (150, 150), 2 off in x and y
             TCase{diagonal.get(), {153, 147}, false}, // 3 off
             TCase{diagonal.get(), {210, 210}, false}, // beyond P2
         })
        EXPECT_EQ(c.Line->CheckSelectableOnPoint(c.Mouse, 3), c.Hit) << c.Mouse.x() << " " << c.Mouse.y();
}

// Dragging an end with Shift locks the line to horizontal, vertical or 45 degrees.
TEST(LineElement, ShiftLocksTheDirection)
{
    struct TCase
    {
        int32_t Corner;
        QPoint By;
        QPoint Locked;
    };
    // A new line of no length, its end point dragged.
    for (const TCase& c : {
             TCase{4, {30, 9}, {30, 0}},
             TCase{4, {30, 12}, {30, 30}},
             TCase{4, {9, 30}, {0, 30}},
             TCase{4, {-30, 12}, {-30, 30}},
             TCase{4, {-20, -24}, {-24, -24}},
         }) {
        auto line = NewLine(500, 500, 0, 0);
        int32_t byX = c.By.x();
        int32_t byY = c.By.y();
        line->CheckByXByY(c.Corner, false, true, 2, byX, byY);
        EXPECT_EQ(QPoint(byX, byY), c.Locked) << c.By.x() << " " << c.By.y();
    }
    // The start point of a line of (100, 0) dragged by (10, 40): the vector (90, -40) becomes
    // (90, -90).
    auto line = NewLine(100, 100, 100, 0);
    int32_t byX = 10;
    int32_t byY = 40;
    line->ShiftKorr(1, false, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(10, 90));
    TWO_DeviceContext calc(nullptr);
    line->CornerMove(calc, 1, false, byX, byY, 2);
    // Turned well again: from the upper end (200, 100) down to (110, 190).
    EXPECT_EQ(line->P1(), QPoint(200, 100));
    EXPECT_EQ(line->P2(), QPoint(110, 190));
}

// An end dragged exactly onto the other leaves a line world2 long in x.
TEST(LineElement, AnEndDraggedOntoTheOtherIsPushedPast)
{
    TWO_DeviceContext calc(nullptr);
    auto line = NewLine(100, 100, 60, 40);
    int32_t byX = 60;
    int32_t byY = 40;
    line->CheckByXByY(1, false, false, 5, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(65, 40));
    line->CornerMove(calc, 1, false, byX, byY, 5);
    EXPECT_EQ(line->P1(), QPoint(160, 140));
    EXPECT_EQ(line->P2(), QPoint(165, 140));

    auto other = NewLine(100, 100, 60, 40);
    byX = -60;
    byY = -40;
    other->CheckByXByY(4, false, false, 5, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(-55, -40));
    other->CornerMove(calc, 4, false, byX, byY, 5);
    EXPECT_EQ(other->Basic()->XWide(), 5);
    EXPECT_EQ(other->Basic()->YWide(), 0);
}

// Inside a group the dragged end stays within the group's extent.
TEST(LineElement, ADraggedEndStaysInItsGroup)
{
    auto group = TW_FakeGraphicGroup::Create();
    group->ExtR = TWRect{0, 0, 1000, 1000};
    auto* line = group->Add(NewLine(100, 100, 200, 200));
    int32_t byX = 900;
    int32_t byY = 50;
    line->CheckByXByY(4, false, false, 2, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(700, 50));
    byX = -500;
    byY = -500;
    line->CheckByXByY(0, false, false, 2, byX, byY);
    EXPECT_EQ(QPoint(byX, byY), QPoint(-100, -100));
}

// The rubber band follows the dragged part; corners other than the two ends draw nothing.
TEST(LineElement, TheRubberBandFollowsTheDraggedEnd)
{
    auto line = NewLine(100, 100, 50, 20);
    const auto band = [&](int32_t corner) {
        return LineRecorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
            line->DrawFaks(dc, fm_draw, world, corner, 10, 5);
        });
    };
    EXPECT_EQ(band(0), QStringList{u"Line 110 105 160 125"_s});
    EXPECT_EQ(band(1), QStringList{u"Line 110 105 150 120"_s});
    EXPECT_EQ(band(4), QStringList{u"Line 100 100 160 125"_s});
    EXPECT_TRUE(band(2).isEmpty());
    EXPECT_TRUE(band(3).isEmpty());
}

// Handles at both ends, except where the position point or an anchor lies.
TEST(LineElement, HandlesSitAtTheEndsNotCoveredByThePositionPoint)
{
    auto line = NewLine(100, 100, 50, 20);
    const auto handles = [&](const QPoint* position, const std::vector<QPoint>& anchors) {
        return LineRecorded([&](TWO_DeviceContext& dc, const TWO_System& world) {
            line->SelectionOutline(dc, world, 3, position, anchors);
        });
    };
    EXPECT_EQ(handles(nullptr, {}),
              (QStringList{u"Rectangle 97 97 104 104"_s, u"Rectangle 147 117 154 124"_s}));
    const QPoint start(100, 100);
    EXPECT_EQ(handles(&start, {}), QStringList{u"Rectangle 147 117 154 124"_s});
    const QPoint none(-1, 0);
    EXPECT_EQ(handles(&none, {QPoint(150, 120), QPoint(-1, 7)}), QStringList{u"Rectangle 97 97 104 104"_s});
}

// Snapping prefers P1 when the mouse is near both ends.
TEST(LineElement, SnappingPrefersTheStartPoint)
{
    auto line = NewLine(100, 100, 10, 10);
    QPoint snapped;
    EXPECT_TRUE(line->SnapPoint(nullptr, QPoint(106, 106), snapped));
    EXPECT_EQ(snapped, QPoint(100, 100));
    EXPECT_TRUE(line->SnapPoint(nullptr, QPoint(125, 125), snapped));
    EXPECT_EQ(snapped, QPoint(110, 110));
    EXPECT_FALSE(line->SnapPoint(nullptr, QPoint(100, 200), snapped));
}

// The real-world vector follows the projection's directions; the position point is the two ends.
TEST(LineElement, WorldCoordinatesAndThePositionPointFollowTheProjection)
{
    auto graphic = TW_FakeGraphic::Create();
    TWClass_ProjectionParams* projection = graphic->Page()->GetProjectionParams();
    projection->SetYDirectionDown(false);
    auto* line = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawLine>());
    line->SetElementRectangle(TWRect{100, 200, 300, 400});
    const TWClass_GraphicBasic* basic = line->Basic();
    EXPECT_DOUBLE_EQ(basic->RXWide(), 3);
    EXPECT_DOUBLE_EQ(basic->RYWide(), -4);
    line->SetPosPoint(1, 0, 0, 0);
    const TWL_ObjPKoord& p = graphic->Page()->ObjPosPoint;
    EXPECT_EQ(p.ObjPointType, PPT_Line);
    EXPECT_EQ(QPoint(p.ObjPointX2, p.ObjPointY2), QPoint(400, 600));
    EXPECT_DOUBLE_EQ(p.ObjPointWX2, p.ObjPointWX1 + 3);
    // The projection runs up: the second point lies below by the negated height.
    EXPECT_DOUBLE_EQ(p.ObjPointWY2, p.ObjPointWY1 + 4);
    // Without a page nothing real.
    auto alone = NewLine(100, 200, 300, 400);
    EXPECT_DOUBLE_EQ(alone->Basic()->RXWide(), 0);
}

// Scaled with its group, position and vector follow the group's rectangle.
TEST(LineElement, ALineScalesWithItsGroup)
{
    auto group = TW_FakeGraphicGroup::Create();
    group->ExtR = TWRect{0, 0, 1000, 1000};
    auto* line = group->Add(NewLine(100, 200, 300, 100));
    line->ScaleToNewGroupSize(TWRect{50, 50, 550, 2050});
    EXPECT_EQ(line->P1(), QPoint(100, 450));
    EXPECT_EQ(line->P2(), QPoint(250, 650));
    group->ExtR = TWRect{0, 0, 0, 1000};
    line->ScaleToNewGroupSize(TWRect{0, 0, 10, 10});
    EXPECT_EQ(line->P1(), QPoint(100, 450));
}

// Names, the tree's default, and the stored form without an empty attribute record.
TEST(LineElement, NamesAndTheStoredForm)
{
    auto line = NewLine(10, 20, 30, 40);
    EXPECT_EQ(line->GetUserClassName(), u"Line"_s);
    EXPECT_EQ(line->GetObjName(), u"Line"_s);
    line->Basic()->SetElementName(u"Fence"_s);
    EXPECT_EQ(line->GetUserClassName(), u"Fence"_s);
    EXPECT_EQ(line->ATTRIBUTES_GetType(), 2);
    EXPECT_EQ(line->TreeViewUI_DefaultClass(), line->GetOutLine());
    EXPECT_EQ(line->LineOutLine()->GetUserClassName(), u"Properties"_s);
    line->CheckPropertyValues();
    EXPECT_EQ(line->Basic()->Ident(), WLOT_DrawLine);
    EXPECT_EQ(line->BorlexClassRegGUID(), 112);
    EXPECT_EQ(line->LineOutLine()->BorlexClassRegGUID(), 190);

    TW_Borlex* attributes = line->Attributes();
    ASSERT_NE(attributes, nullptr);
    line->GetOutLine()->SetColor(0x123456);
    const QByteArray bytes = line->SaveToBytes();
    // The empty record is back after storing, and was not stored.
    EXPECT_EQ(line->Attributes(), attributes);
    EXPECT_EQ(line->IndexOf(attributes), line->Count() - 1);
    EXPECT_FALSE(bytes.contains("TWClass_GraphicElementAttributes"));
    auto reloaded = TW_Borlex::CreateRoot<TWClass_DrawLine>();
    reloaded->LoadFromBytes(bytes);
    EXPECT_EQ(reloaded->SaveToBytes(), bytes);
    EXPECT_NE(reloaded->Attributes(), nullptr);
    EXPECT_EQ(reloaded->GetOutLine()->Color(), 0x123456);
    EXPECT_EQ(reloaded->P2(), QPoint(40, 60));
}

// On a device the line is drawn with its pen from end to end; into an export it is one line on
// the element's layer.
TEST(LineElement, ALineDrawsWithItsPenAndExportsAsOneLine)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    graphic->VisibleLayers = {0, 3};
    auto* line = graphic->Add(NewLine(10, 20, 300, 0));
    line->Basic()->SetLayer(3);
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
    options.OutDest = WLDT_DXF;
    auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    EXPECT_TRUE(line->CheckDraw(nullptr, parent.get(), world, options));
    ASSERT_EQ(parent->Elements()->Count(), 1);
    const auto* exported = dynamic_cast<const TWClass_GrfExpOutLine*>(parent->Elements()->At(0));
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(exported->OutLineType(), exolt_linepoly);
    EXPECT_EQ(exported->PointValue(0), 10);
    EXPECT_EQ(exported->PointValue(2), 310);

    // Pens of several styles, widths and colours in every direction.
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const TWO_System screen =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1600, 1200, image.rect());
        TWO_DeviceContext dc(&painter);
        options.OutDest = WLDT_Screen;
        struct TPen
        {
            TWRect Drawn;
            uint8_t Style;
            uint16_t WidthHMM;
            int32_t Color;
        };
        for (const TPen& pen : {
                 TPen{{100, 100, 1400, 0}, 1, 10, 0x000000}, TPen{{1500, 300, -1400, 0}, 2, 30, 0x0000FF},
                 TPen{{100, 1100, 600, -600}, 1, 50, 0x00A000}, TPen{{800, 500, 0, 600}, 3, 20, 0xFF0000},
                 TPen{{1500, 1100, -600, -600}, 4, 20, 0x808000},
                 TPen{{100, 700, 0, 0}, 1, 10, 0x000000},      // no length
                 TPen{{1000, 900, 400, 100}, 0, 10, 0x0000FF}, // no line at all
             }) {
            auto* drawn =
                graphic->Add(NewLine(pen.Drawn.Left, pen.Drawn.Top, pen.Drawn.Right, pen.Drawn.Bottom));
            drawn->GetOutLine()->SetStyle(pen.Style);
            drawn->GetOutLine()->SetWidthHMM(pen.WidthHMM);
            drawn->GetOutLine()->SetColor(pen.Color);
            EXPECT_TRUE(drawn->CheckDraw(&dc, nullptr, screen, options));
        }
    }
    EXPECT_TRUE(graphic->Exceptions.isEmpty()) << graphic->Exceptions.join(u'\n').toStdString();
    EXPECT_TRUE(ImageMatchesReference(image, u"line-elements"_s));
}
