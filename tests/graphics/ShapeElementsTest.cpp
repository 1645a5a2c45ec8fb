// The rectangle, circle and ellipse elements: their geometry, resize rules, exports and stored
// form.
#include "BorlexTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GrfExpElements.h"
#include "graphics/elements/groups/TW_GrfExpGroup.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/shapes/TW_DrawCircle.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ShapeElementsTestDetail {

// Options for one destination with a clip rectangle far larger than the page, so that ordinary
// elements are not skipped for lying outside it.
TWL_DrawOptions Everything(TWL_DestType dest)
{
    TWL_DrawOptions options;
    InitDrawOptions(0, options);
    options.OutDest = dest;
    options.ClipRect = TWRect{-10000, -10000, 10000, 10000};
    return options;
}

} // namespace ShapeElementsTestDetail

using namespace ShapeElementsTestDetail;

// A rounded rectangle's corners are a quarter of its shorter side.
TEST(ShapeElements, ARoundedRectangleHasCornersOfAQuarterOfItsShorterSide)
{
    const TW_GraphicPalettesScope palettes;
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    rectangle->Basic()->SetXWide(400);
    rectangle->Basic()->SetYWide(100);
    // Works out the element's extent from its position and size, so it has to follow every change
    // to them and come before the drawing.
    rectangle->SetExtention();
    rectangle->Rounded = true;
    QStringList recording;
    TWO_DeviceContext dc(nullptr, &recording);
    rectangle->DrawObjectContureToDevice(dc, TWO_System::CreatePage(2100, 2970), 0);
    // The shorter side is 100, so the corners are 100 / 4 = 25. The right and bottom edges are
    // recorded one past the size: 400 + 1 and 100 + 1.
    EXPECT_EQ(recording, QStringList{u"RoundRect 0 0 401 101 25 25"_s});
}

// Circle and ellipse extents about their centres.
TEST(ShapeElements, CirclesAndEllipsesLieAboutTheirCentres)
{
    auto ellipse = TW_Borlex::CreateRoot<TWClass_DrawEllipse>();
    ellipse->Basic()->SetXPos(500);
    ellipse->Basic()->SetYPos(300);
    ellipse->Basic()->SetXWide(101);
    ellipse->Basic()->SetYWide(51);
    ellipse->SetExtention();
    // The position is the centre and the width counts both end units: (101 - 1) / 2 = 50 gives 450
    // to 550, and (51 - 1) / 2 = 25 gives 275 to 325.
    EXPECT_EQ(ellipse->ExtR, (TWRect{450, 275, 550, 325}));

    auto circle = TW_Borlex::CreateRoot<TWClass_DrawCircle>();
    circle->Basic()->SetXPos(500);
    circle->Basic()->SetYPos(300);
    circle->Basic()->SetXWide(40);
    circle->SetExtention();
    // For a circle the width is the radius, 500 - 40 = 460 to 500 + 40 = 540, and it serves both
    // directions; no height is set.
    EXPECT_EQ(circle->ExtR, (TWRect{460, 260, 540, 340}));
    int32_t minX = 0;
    int32_t minY = 0;
    circle->GetMinXY(minX, minY);
    // -1 is the answer while no least radius is set.
    EXPECT_EQ(minX, -1);
    EXPECT_EQ(minY, -1);
    circle->Basic()->SetMinXWide(25);
    circle->GetMinXY(minX, minY);
    // The least radius of 25 comes back as a least size across, 2 * 25 = 50.
    EXPECT_EQ(minX, 50);
}

// A circle resized at a corner keeps its least radius and the caller's least size.
TEST(ShapeElements, AResizedCircleKeepsItsLeastRadius)
{
    auto circle = TW_Borlex::CreateRoot<TWClass_DrawCircle>();
    circle->Basic()->SetXPos(500);
    circle->Basic()->SetYPos(500);
    circle->Basic()->SetXWide(100);
    circle->Basic()->SetMinXWide(50);
    // The circle may be moved and scaled in both directions; with the fixed style used at the end
    // the same drag has no effect.
    circle->Basic()->SetStyle(TWClass_GraphicElementar::StyleMoveH | TWClass_GraphicElementar::StyleMoveV |
                              TWClass_GraphicElementar::StyleScaleH | TWClass_GraphicElementar::StyleScaleV);
    circle->SetExtention();
    // One drag: the corner taken, the distance in both directions, the caller's least size, and
    // the radius expected afterwards.
    struct TCase
    {
        int32_t Corner;
        int32_t By;
        int32_t World2;
        int32_t Radius;
    };
    // The radius starts at 100. Corner 1 dragged by 80 would leave 20, which is raised to the
    // least radius 50, or to the caller's 60. Corner 4 dragged by 30 gives 130, and corner 2 by
    // -30 gives 70.
    for (const TCase& c :
         {TCase{1, 80, 0, 50}, TCase{1, 80, 60, 60}, TCase{4, 30, 0, 130}, TCase{2, -30, 0, 70}}) {
        // These go in as the drag distance and come back as the new radius, so they are set afresh
        // for each case.
        int32_t byX = c.By;
        int32_t byY = c.By;
        circle->CheckByXByY(c.Corner, false, false, c.World2, byX, byY);
        EXPECT_EQ(byX, c.Radius) << c.Corner << " " << c.By << " " << c.World2;
        EXPECT_EQ(byY, c.Radius);
    }
    // A fixed circle keeps its radius.
    circle->Basic()->SetStyle(TWClass_GraphicElementar::StyleFixed);
    int32_t byX = 80;
    int32_t byY = 80;
    // On a scalable circle this drag would give 100 + 80 = 180; the radius of 100 comes back
    // instead.
    circle->CheckByXByY(4, false, false, 0, byX, byY);
    EXPECT_EQ(byX, 100);
}

// Circles and ellipses export their outline only, rectangles their fill as well.
TEST(ShapeElements, CirclesAndEllipsesExportTheirOutlineOnly)
{
    const TW_GraphicPalettesScope palettes;
    auto graphic = TW_FakeGraphic::Create();
    auto* circle = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawCircle>());
    auto* ellipse = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawEllipse>());
    auto* rectangle = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawRectangle>());
    // The list names the base class because the three pointers have different types and could not
    // be deduced as one.
    for (TWClass_GraphicElementar* element :
         std::initializer_list<TWClass_GraphicElementar*>{circle, ellipse, rectangle}) {
        element->Basic()->SetXPos(200);
        element->Basic()->SetYPos(200);
        element->Basic()->SetXWide(100);
        element->Basic()->SetYWide(60);
        // A solid colour gives each shape a fill that could be exported, so a missing fill is the
        // shape's own choice.
        element->GetSignOutLine()->SetSolidSingleColor(0x00FF00);
        element->SetExtention();
    }
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    // An element and the number of parts its exported block should hold.
    struct TCase
    {
        TWClass_GraphicElementar* Element;
        qsizetype Items;
    };
    // Circle and ellipse give one part, the outline; the rectangle gives two, its fill and its
    // outline.
    for (const TCase& c : {TCase{circle, 1}, TCase{ellipse, 1}, TCase{rectangle, 2}}) {
        // A new parent for each case, so that the count of 1 below belongs to this element alone.
        auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
        // With no device context the element is written into the export group instead of being
        // drawn.
        EXPECT_TRUE(c.Element->CheckDraw(nullptr, parent.get(), world, Everything(WLDT_DXF)));
        // Solid fill and outline both apply: one group of their own.
        ASSERT_EQ(parent->Elements()->Count(), 1);
        const auto* block = dynamic_cast<TWClass_GrfExpGroup*>(parent->Elements()->At(0));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Elements()->Count(), c.Items) << c.Element->GetObjName().toStdString();
    }
}

// A reload writes the same bytes.
TEST(ShapeElements, TheElementsRoundTripByteForByte)
{
    // Each element gets at least one value of its own, so the comparison covers more than
    // untouched defaults.
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    rectangle->Basic()->SetXPos(12);
    rectangle->Basic()->SetYWide(345);
    rectangle->GetSignOutLine()->SetSolidSingleColor(0x123456);
    auto circle = TW_Borlex::CreateRoot<TWClass_DrawCircle>();
    circle->Basic()->SetXWide(77);
    circle->Basic()->SetMinXWide(10);
    auto ellipse = TW_Borlex::CreateRoot<TWClass_DrawEllipse>();
    ellipse->Basic()->SetElementName(u"Pond"_s);
    for (TW_Borlex* element :
         std::initializer_list<TW_Borlex*>{rectangle.get(), circle.get(), ellipse.get()}) {
        const QByteArray bytes = element->SaveToBytes();
        // The new object is made from the element's own class, since the loop sees it only through
        // the base type.
        auto reloaded = TW_Borlex::CreateRoot(element->ClassType());
        reloaded->LoadFromBytes(bytes);
        // Saving again compares the whole stored form at once, so a field that is written but not
        // read back shows up as a difference.
        EXPECT_EQ(reloaded->SaveToBytes(), bytes);
        EXPECT_EQ(reloaded->BorlexClassRegGUID(), element->BorlexClassRegGUID());
    }
    // The registered class numbers are pinned here; the registry can create an object from such a
    // number alone.
    EXPECT_EQ(rectangle->BorlexClassRegGUID(), 111);
    EXPECT_EQ(ellipse->BorlexClassRegGUID(), 146);
    EXPECT_EQ(circle->BorlexClassRegGUID(), 161);
    // A name given to the element is returned as its user class name.
    EXPECT_EQ(ellipse->GetUserClassName(), u"Pond"_s);
}

namespace ShapeElementsTestDetail {

// Elements as a broken or hostile file may hold them: a vector fill of an unknown sign number and
// library, sizes far out of range, a symbol past its library.
std::vector<std::unique_ptr<TWClass_GraphicElementar>> BrokenElements()
{
    std::vector<std::unique_ptr<TWClass_GraphicElementar>> elements;
    auto huge = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    // Each number fits 32 bits by itself, and the right edge is -2000000000 + 2100000000 =
    // 100000000, still far beyond any page. The fill has to cope with that area.
    huge->Basic()->SetXPos(-2000000000);
    huge->Basic()->SetXWide(2100000000);
    huge->Basic()->SetYWide(2000000000);
    huge->GetSignOutLine()->Sign()->SetVectorSign(u"BRLXDEF"_s, 5, 0, 0xFFFFFF, 0);
    // The vector type is selected explicitly, so that drawing has to look the sign up in its
    // library.
    huge->GetSignOutLine()->Sign()->SignDefs()->SetSignType(FTWL_Vector);
    elements.push_back(std::move(huge));
    auto unknown = TW_Borlex::CreateRoot<TWClass_DrawEllipse>();
    unknown->Basic()->SetXPos(300);
    unknown->Basic()->SetYPos(300);
    unknown->Basic()->SetXWide(200);
    // A negative height, together with a library name that is not among the registered ones.
    unknown->Basic()->SetYWide(-150);
    unknown->GetSignOutLine()->Sign()->SetVectorSign(u"NOSUCHLIB"_s, 60000, 0, 0xFFFFFF, 65535);
    unknown->GetSignOutLine()->Sign()->SignDefs()->SetSignType(FTWL_Vector);
    elements.push_back(std::move(unknown));
    auto negative = TW_Borlex::CreateRoot<TWClass_DrawCircle>();
    negative->Basic()->SetXPos(100);
    negative->Basic()->SetYPos(100);
    // A negative width is a negative radius here, which would put the left edge to the right of
    // the centre.
    negative->Basic()->SetXWide(-50);
    negative->GetSignOutLine()->Sign()->SetVectorSign(u"BRLXDEF"_s, 999, 0, 0xFFFFFF, 0);
    negative->GetSignOutLine()->Sign()->SignDefs()->SetSignType(FTWL_Vector);
    elements.push_back(std::move(negative));
    return elements;
}

} // namespace ShapeElementsTestDetail

// Broken elements draw what they can or nothing, report a fill too large to draw, and are stored
// back unchanged.
TEST(ShapeElements, BrokenElementsDrawSafelyAndStayUnchanged)
{
    // The palettes have to be there for all the drawing below, so the scope is held to the end of
    // the test.
    const TW_GraphicPalettesScope palettes;
    QTemporaryDir folder;
    QFile signs(u":/syslib/BRLXDEF.SGN"_s);
    ASSERT_TRUE(signs.open(QIODevice::ReadOnly));
    // The sign registry is opened on a folder, so the built-in library is copied out of the
    // resources into a temporary one.
    WriteFileBytes(folder.filePath(u"BRLXDEF.SGN"_s), signs.readAll());
    InitSignRegistry(folder.path() + u'/');
    auto graphic = TW_FakeGraphic::Create();
    std::vector<QByteArray> stored;
    std::vector<TWClass_GraphicElementar*> elements;
    for (auto& element : BrokenElements()) {
        element->SetExtention();
        // Saved before any drawing and before the element is moved into the graphic. The two lists
        // are filled in step, so index i means the same element in both.
        stored.push_back(element->SaveToBytes());
        elements.push_back(graphic->Add(std::move(element)));
    }
    // Screen, printer and export are all tried, each with a new image and a new export group.
    for (TWL_DestType dest : {WLDT_Screen, WLDT_Printer, WLDT_DXF}) {
        QImage image(200, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        TWO_DeviceContext dc(&painter);
        auto parent = TW_Borlex::CreateRoot<TWClass_GrfExpGroup>();
        // The page of 2100 x 2970 is scaled to 200 wide, and 2970 * 200 / 2100 is 282.9, so 283
        // high. The image is only 200 high and cuts off the rest.
        const TWO_System world(0, 0, 2100, 2970, 0, 0, 200, 283, false, UnFit);
        // The export gets a group and no device context, the other two a context and no group.
        // Only the printer case uses the page at full size, where the fills are largest.
        for (TWClass_GraphicElementar* element : elements)
            element->CheckDraw(dest == WLDT_DXF ? nullptr : &dc, dest == WLDT_DXF ? parent.get() : nullptr,
                               dest == WLDT_Printer ? TWO_System::CreatePage(2100, 2970) : world,
                               Everything(dest));
    }
    DoneSignRegistry();
    // The problem is collected by the graphic and does not leave CheckDraw() as an exception, so
    // the loop reaches every element.
    EXPECT_FALSE(graphic->Exceptions.isEmpty());
    for (size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(elements[i]->SaveToBytes(), stored[i]);
}

// The position-point feedback draws the old shape again and then the new one; a circle's point is
// its centre and radius, a drag at a corner setting the radius.
TEST(ShapeElements, PositionFeedbackFollowsThePagesPositionPoint)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* circle = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawCircle>());
    circle->Basic()->SetXPos(300);
    circle->Basic()->SetYPos(400);
    circle->Basic()->SetXWide(50);
    // A drag at corner 4 passes the new radius itself, not a distance: 80 is stored as it is and
    // the centre stays at 300.
    circle->SetPosPoint(2, 4, 80, 0);
    // A reference into the page, so the later calls show their results here without asking again.
    TWL_ObjPKoord& p = graphic->Page()->ObjPosPoint;
    EXPECT_EQ(p.ObjPointType, PPT_Circ);
    EXPECT_EQ(p.ObjPointX1, 300);
    EXPECT_EQ(p.ObjPointX2, 80);
    // Corner 0 moves the whole circle: 300 + 10 = 310 and 400 - 20 = 380. The radius is 50 again,
    // because the earlier call changed only the page's point and not the circle.
    circle->SetPosPoint(2, 0, 10, -20);
    EXPECT_EQ(p.ObjPointX1, 310);
    EXPECT_EQ(p.ObjPointY1, 380);
    EXPECT_EQ(p.ObjPointX2, 50);

    // In this state both the old and the new point are drawn, in that order.
    p.ChangeStatus = 1;
    p.OldNewPointX1 = 100;
    p.OldNewPointY1 = 100;
    p.OldNewPointX2 = 10;
    p.OldNewPointY2 = 20;
    p.NewPointX1 = 200;
    p.NewPointY1 = 200;
    p.NewPointX2 = 30;
    p.NewPointY2 = 40;
    auto* ellipse = graphic->Add(TW_Borlex::CreateRoot<TWClass_DrawEllipse>());
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    QStringList recording;
    {
        // The context has its own block, so it is gone before the recording is compared or
        // cleared.
        TWO_DeviceContext dc(nullptr, &recording);
        circle->DrawPositionFaks(dc, world);
        ellipse->DrawPositionFaks(dc, world);
    }
    // The circle takes the third number as its radius: 100 - 10 = 90 and 100 + 10 + 1 = 111. The
    // ellipse takes the last two as full sizes: 10 / 2 = 5 gives 95 to 106 across, and 20 / 2 = 10
    // gives 90 to 111 down.
    EXPECT_EQ(recording, (QStringList{u"Ellipse 90 90 111 111"_s, u"Ellipse 170 170 231 231"_s,
                                      u"Ellipse 95 90 106 111"_s, u"Ellipse 185 180 216 221"_s}));
    p.ChangeStatus = 2;
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        ellipse->DrawPositionFaks(dc, world);
    }
    // In this state only one shape is drawn instead of the pair.
    EXPECT_EQ(recording.size(), 1);
    // Without a page nothing.
    auto alone = TW_Borlex::CreateRoot<TWClass_DrawEllipse>();
    recording.clear();
    {
        TWO_DeviceContext dc(nullptr, &recording);
        // This ellipse was not added to a graphic, so it has no page to read a position point
        // from.
        alone->DrawPositionFaks(dc, world);
    }
    EXPECT_TRUE(recording.isEmpty());
}

// The property tree of a shape opens on its fill's sign definitions.
TEST(ShapeElements, ThePropertyTreeOpensOnTheFill)
{
    auto rectangle = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    // The comparison is by address: the tree must open on the very object the shape uses, so that
    // edits there reach the shape.
    EXPECT_EQ(rectangle->TreeViewUI_DefaultClass(), rectangle->GetSignOutLine()->Sign()->SignDefs());
    auto circle = TW_Borlex::CreateRoot<TWClass_DrawCircle>();
    EXPECT_EQ(circle->TreeViewUI_DefaultClass(), circle->GetSignOutLine()->Sign()->SignDefs());
}
