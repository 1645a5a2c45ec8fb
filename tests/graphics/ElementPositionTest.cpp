/*
 * Checks the position record of graphic elements and the elements built on it: anchors, origins,
 * styles, extents, saving, layers, names and palette choices. The position tests work on a single
 * record and compare its packed numbers with the readable properties. The element tests contrast a
 * free element, which has to answer with neutral defaults, with one added to a fake graphic, which
 * passes the questions on. The palette test changes settings shared by the whole process and puts
 * them back at its end.
 */
#include "TW_FakeGraphic.h"
#include "TW_FakeGraphicGroup.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TWHint_DblClickSelect.h"
#include "graphics/elements/base/IBorlexUserPaletteSelection.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_PageParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The element has no parent, and the caller owns it until it is moved into a graphic.
std::unique_ptr<TWClass_GraphicElementar> NewElement()
{
    return TW_Borlex::CreateRoot<TWClass_GraphicElementar>();
}

TEST(GraphicBasic, DefaultsOfANewPosition)
{
    auto basic = TW_Borlex::CreateRoot<TWClass_GraphicBasic>();
    // Anchors are bits: 1 left, 2 top, 4 right, 8 bottom. The default 3 is therefore left and top.
    EXPECT_EQ(basic->Anchors(), 3);
    EXPECT_EQ(basic->AnchorType(), at_LeftTop);
    EXPECT_EQ(basic->CoordinateOrigin(), 0);
    EXPECT_EQ(basic->MinXWide(), -1);
    EXPECT_EQ(basic->MinYWide(), -1);
    EXPECT_EQ(basic->Style(), 31);
    EXPECT_EQ(basic->Ident(), WLOT_GraphicBasic);
    EXPECT_EQ(basic->GetUserClassName(), u"Position"_s);
    // The rectangle is packed as x, y, width, height, so the right edge is 100 + 50 = 150. Moving
    // the bottom edge to 300 keeps y at 200 and makes the height 300 - 200 = 100.
    basic->SetElementRectangle(TWRect{100, 200, 50, 60});
    EXPECT_EQ(basic->XPos(), 100);
    EXPECT_EQ(basic->YWide(), 60);
    EXPECT_EQ(basic->XRight(), 150);
    basic->SetYBottom(300);
    EXPECT_EQ(basic->YWide(), 100);
}

TEST(GraphicBasic, AnchorTypesReadAndWriteTheirValues)
{
    // An element held on three sides is named after the side whose opposite is missing: 7 is left,
    // top and right, hence at_Top. All four sides give at_Center. Combinations without a name of
    // their own, here 5, 0 and 255, read as at_LeftTop.
    const struct
    {
        uint8_t Anchors;
        TGraphicAnchorType Type;
    } cases[] = {{6, at_RightTop},     {7, at_Top},     {9, at_LeftBottom}, {11, at_Left},
                 {12, at_RightBottom}, {13, at_Bottom}, {14, at_Right},     {15, at_Center},
                 {3, at_LeftTop},      {5, at_LeftTop}, {0, at_LeftTop},    {255, at_LeftTop}};
    auto basic = TW_Borlex::CreateRoot<TWClass_GraphicBasic>();
    for (const auto& c : cases) {
        basic->SetAnchors(c.Anchors);
        EXPECT_EQ(basic->AnchorType(), c.Type) << int(c.Anchors);
        // These three cannot survive the round trip, since writing at_LeftTop stores 3.
        if (c.Anchors != 5 && c.Anchors != 0 && c.Anchors != 255) {
            // Cleared first, so the value read back can only come from SetAnchorType.
            basic->SetAnchors(0);
            basic->SetAnchorType(c.Type);
            EXPECT_EQ(basic->Anchors(), c.Anchors);
        }
    }
    basic->SetAnchorType(at_Center);
    EXPECT_EQ(basic->Anchors(), 15);
    EXPECT_TRUE(basic->AnchorTop());
    // Takes away bit 1 alone: 15 becomes 14, and the other sides stay anchored.
    basic->SetAnchorLeft(false);
    EXPECT_EQ(basic->Anchors(), 14);
}

TEST(GraphicBasic, OriginsAndTheirRemoval)
{
    auto basic = TW_Borlex::CreateRoot<TWClass_GraphicBasic>();
    // An origin is one code for both axes and not a set of bits, so removing an axis replaces the
    // code: 4 without its y part is 9, and 9 without its x part is 255, which stands for no origin
    // on either axis. Likewise 8 without x becomes 14.
    basic->SetCoordinateOrigin(4);
    basic->RemoveOriginY();
    EXPECT_EQ(basic->CoordinateOrigin(), 9);
    basic->RemoveOriginX();
    EXPECT_EQ(basic->CoordinateOrigin(), 255);
    basic->SetCoordinateOrigin(8);
    basic->RemoveOriginX();
    EXPECT_EQ(basic->CoordinateOrigin(), 14);
}

TEST(GraphicBasic, PositionFollowsTheOriginWhenThePageGrows)
{
    // Each row starts from the rectangle 0, 0, 100, 100 and lets the page grow by XDiff and YDiff.
    // Centred axes move by half, rounded toward zero: -101 gives -50 and -7 gives -3. In the row
    // {12, 7, 40, 41} x moves by 40 / 2 = 20 and y by the full 41. An axis anchored on both sides
    // changes its size instead of its position.
    const struct
    {
        uint8_t Anchors;
        uint8_t Origin;
        int32_t XDiff;
        int32_t YDiff;
        TWRect Expected; // packed: x, y, width, height
    } cases[] = {
        {6, 1, -101, 0, {-50, 0, 100, 100}}, // right anchored, centred in x: half of the growth
        {6, 0, 50, 0, {50, 0, 100, 100}},    // right anchored: the whole growth
        {7, 0, 50, 30, {0, 0, 150, 100}},    // left and right anchored: stretched
        {5, 2, 40, 0, {40, 0, 100, 100}},    // 5 is treated like 3: right origin moves
        {3, 0, 40, 40, {0, 0, 100, 100}},    // left-top stays
        {12, 7, 40, 41, {20, 41, 100, 100}}, // right-bottom anchored, centred bottom origin
        {11, 0, 40, 30, {0, 0, 100, 130}},   // top and bottom anchored: taller
        {3, 10, 0, -7, {0, -3, 100, 100}},   // centred in y only: half, toward zero
    };
    for (const auto& c : cases) {
        // A new record for each row, because the calculation changes the rectangle in place and
        // shifts would add up.
        auto basic = TW_Borlex::CreateRoot<TWClass_GraphicBasic>();
        basic->SetElementRectangle(TWRect{0, 0, 100, 100});
        basic->SetAnchors(c.Anchors);
        basic->SetCoordinateOrigin(c.Origin);
        basic->CalculatePositionWithOrigin(c.XDiff, c.YDiff);
        EXPECT_EQ(basic->ElementRectangle(), c.Expected) << int(c.Anchors) << "/" << int(c.Origin);
    }
}

TEST(GraphicElement, StyleFlagsAndFixedDirections)
{
    auto element = NewElement();
    ASSERT_NE(element->Basic(), nullptr);
    element->SetFixedHorizontal(true);
    // Fixing the horizontal direction clears the style bits 2 and 8: 31 - 10 = 21. The vertical
    // direction clears 4 and 16: 31 - 20 = 11. Releasing a direction has to restore both of its
    // bits.
    EXPECT_EQ(element->Basic()->Style(), 21);
    EXPECT_TRUE(element->FixedHorizontal());
    EXPECT_FALSE(element->FixedVertical());
    element->SetFixedHorizontal(false);
    EXPECT_EQ(element->Basic()->Style(), 31);
    element->SetFixedVertical(true);
    EXPECT_EQ(element->Basic()->Style(), 11);
    // Added to the style 11 left by the vertical fixing; AddStyle only sets flags.
    element->AddStyle(TWClass_GraphicElementar::StyleFixed | TWClass_GraphicElementar::StyleNotSelectable);
    EXPECT_TRUE(element->IsFixed());
    EXPECT_FALSE(element->CanSelect());
}

TEST(GraphicElement, AFreeElementGetsTheNeutralAnswers)
{
    auto element = NewElement();
    EXPECT_EQ(element->GetGraphPageFX(), 2100);
    EXPECT_EQ(element->GetGraphPageFY(), 2970);
    EXPECT_EQ(element->GetGraphActPage(), 1);
    EXPECT_EQ(element->GetGraphMaxPage(), 1);
    // Starts at 9 so that the 0 below shows that the call resets the argument even when there is
    // no layer name.
    uint8_t layer = 9;
    EXPECT_TRUE(element->GetLayerName(layer).isEmpty());
    EXPECT_EQ(layer, 0);
    EXPECT_EQ(element->GetGraphLayerNumber(u"Background"_s), -1);
    EXPECT_FALSE(element->ElementInVisibleLayer());
    EXPECT_FALSE(element->ElementInWorkLayer());
    EXPECT_FALSE(element->IsInLayout());
    EXPECT_EQ(element->GetGraphicPage(), nullptr);
    EXPECT_EQ(element->INFO_GetScaleParams(), nullptr);
    EXPECT_EQ(element->DATA_ObjectCount(), 0);
    EXPECT_EQ(element->DATA_GetObject(0), nullptr);
    EXPECT_EQ(element->DATA_GetFrameObjectNameHint(0), u"Current: "_s);
    EXPECT_TRUE(element->INFO_UnitSystem().isEmpty());
    // A parameter name that cannot be looked up comes back in brackets, so it remains
    // recognizable; an empty name stays empty and gets no brackets.
    EXPECT_EQ(element->INFO_GetUIGraphicParamName(u"CA"_s), u"[CA]"_s);
    EXPECT_TRUE(element->INFO_GetUIGraphicParamName(QString()).isEmpty());
    EXPECT_EQ(element->CALC_GetPageCount(), 1);
    EXPECT_EQ(element->CALC_GetMasterPageCount(), 0);
    EXPECT_TRUE(element->GetGraphFullFileName().isEmpty());
    TPageInformation info;
    EXPECT_FALSE(element->PORTAL_GetGraphicPageInfo(info));
    TWRect group;
    EXPECT_FALSE(element->GroupINFO_ExtRectangle(group));
}

TEST(GraphicElement, InAGraphicItAsksTheGraphic)
{
    auto graphic = TW_FakeGraphic::Create();
    graphic->LayerNames[2] = u"Texts"_s;
    // Visible layers and the active layer are separate settings, and both have to contain layer 2
    // for the two checks below.
    graphic->VisibleLayers = {2};
    graphic->Active = 2;
    // Makes the page 4200 wide. A free element answers 2100, so the width checked below must come
    // from the graphic and not from the default.
    graphic->Page()->GetPageParams()->SetDefaultPageSizes(2, true);
    auto* element = graphic->Add(NewElement());
    element->Basic()->SetLayer(2);
    uint8_t layer = 0;
    EXPECT_EQ(element->GetLayerName(layer), u"Texts"_s);
    EXPECT_EQ(layer, 2);
    // Layer names are compared without regard to case: the layer is called "Texts".
    EXPECT_EQ(element->GetGraphLayerNumber(u"texts"_s), 2);
    EXPECT_TRUE(element->ElementInVisibleLayer());
    EXPECT_TRUE(element->ElementInWorkLayer());
    EXPECT_EQ(element->GetGraphPageFX(), 4200);
    EXPECT_EQ(element->GetGraphPageFY(), 2970);
    element->SetGraphBad();
    EXPECT_EQ(graphic->BadCount, 1);
    // Layer 2 is still the active one, but as a section object layer it no longer counts as a work
    // layer.
    graphic->SectionObjectLayers = {2};
    EXPECT_FALSE(element->ElementInWorkLayer());
    EXPECT_TRUE(element->ElementInSectionObjectLayer());
    try {
        throw EBorlexError::CreateResFmt(3692, {u"plan.wgf"_s});
    } catch (const EBorlexError& e) {
        element->INFO_AddGraphicException(e);
    }
    ASSERT_EQ(graphic->Exceptions.size(), 1);
    EXPECT_TRUE(graphic->Exceptions.first().contains(u"plan.wgf"_s));
}

TEST(GraphicElement, SetElementPositionSetsTheExtentAndReloadsByteIdentical)
{
    auto element = NewElement();
    element->SetElementPosition(10, 20, 300, 400);
    // The extent holds corners, not sizes: 10 + 300 = 310 and 20 + 400 = 420. ElementRectangle
    // holds x, y, width and height, so the two must not be mixed up.
    EXPECT_EQ(element->ExtR, (TWRect{10, 20, 310, 420}));
    EXPECT_EQ(element->ScreenRefreshRectangle, element->ExtR);
    element->Basic()->SetElementName(u"LOG1"_s);
    const QByteArray bytes = element->SaveToBytes();
    auto reloaded = NewElement();
    reloaded->LoadFromBytes(bytes);
    EXPECT_EQ(reloaded->ExtR, (TWRect{10, 20, 310, 420}));
    // Saving the reloaded element has to give the same bytes, which would expose a property that
    // is lost or altered on the way.
    EXPECT_EQ(reloaded->SaveToBytes(), bytes);
    // This overload takes corners, unlike the one with four numbers: the width is 105 - 5 = 100
    // and the height 56 - 6 = 50.
    element->SetElementPosition(TWRect{5, 6, 105, 56});
    EXPECT_EQ(element->ElementRectangle(), (TWRect{5, 6, 100, 50}));
    element->SetBasicProperties(1, 2, 3, 4, 7);
    EXPECT_TRUE(element->IsFixed());
    EXPECT_EQ(element->Basic()->Layer(), 7);
}

TEST(GraphicElement, RealWorldPositionFromThePage)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* element = graphic->Add(NewElement());
    element->SetElementPosition(2100, 1000, 100, 50);
    // On this page 100 position units make one real unit, so 2100 becomes 21 and the height 50
    // becomes 0.5.
    EXPECT_DOUBLE_EQ(element->Basic()->RXPos(), 21);
    EXPECT_DOUBLE_EQ(element->Basic()->RYPos(), 10);
    EXPECT_DOUBLE_EQ(element->Basic()->RXWide(), 1);
    EXPECT_DOUBLE_EQ(element->Basic()->RYWide(), 0.5);
}

TEST(GraphicElement, FrameClassesNamesAndCollectors)
{
    auto element = NewElement();
    EXPECT_EQ(&element->GetFrameClass(element.get()), &TWClass_GraphicElementar::StaticClass());
    EXPECT_EQ(&element->GetFrameClass(nullptr), &TWHint_DblClickSelect::StaticClass());
    EXPECT_EQ(&element->Basic()->GetFrameClass(nullptr), &TWFrame_BasicRectPos::StaticClass());
    element->Basic()->SetElementName(u"LOG1"_s);
    std::vector<TWClass_GraphicElementar*> found;
    element->FindElementsByName(u"Log1"_s, found);
    ASSERT_EQ(found.size(), 1u);
    // Matches are appended and the list is never cleared: a search without a match keeps the
    // earlier entry, so the size stays 1.
    element->FindElementsByName(u"LOG2"_s, found);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(element->Link_CompareName(), u"LOG1"_s);
    // The link name depends on the identifier: as an object frame the element answers with the
    // fixed legend name, although it is still called LOG1.
    element->Basic()->SetIdent(WLOT_SObjectFrame);
    EXPECT_EQ(element->Link_CompareName(), u"%ObjectFrameLegend"_s);
    auto copies = TW_Borlex::CreateRoot<TW_Borlex>();
    // An unselected element copies nothing; the same call adds one copy once the selection flag is
    // set.
    element->DoCopyToClipBoard(false, copies.get());
    EXPECT_EQ(copies->Count(), 0);
    element->SetSelectionFlag(true);
    element->DoCopyToClipBoard(false, copies.get());
    EXPECT_EQ(copies->Count(), 1);
}

// A palette of tests: it applies what it is told to.
class TTestPaletteSelection : public IBorlexUserPaletteSelection
{
public:
    // Records the mode and reports success without changing the element, so the test can tell when
    // the palette was asked.
    bool ApplyToElement(TWClass_GraphicElementar&, int32_t applyMode) override
    {
        Modes.push_back(applyMode);
        return true;
    }
    std::vector<int32_t> Modes;
};

TEST(GraphicElement, PaletteChoicesGoThroughTheInstalledPalette)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* element = graphic->Add(NewElement());
    element->SetElementPosition(10, 10, 20, 20);
    // Rectangles noted while the element was positioned are dropped, so later entries belong to
    // the palette calls.
    graphic->UpdRectsNew.clear();
    GraphicEditorOptions().PaletteApplyMode = 9;
    // The quiet default applies nothing.
    EXPECT_FALSE(element->AssignPropsFromPalette());
    EXPECT_TRUE(graphic->UpdRectsNew.empty());
    TTestPaletteSelection palette;
    // Install returns the palette that was active before. It has to be kept, because the new one
    // is a local object and must not remain installed after this test.
    IBorlexUserPaletteSelection* previous = IBorlexUserPaletteSelection::Install(&palette);
    EXPECT_TRUE(element->AssignPropsFromPalette());
    EXPECT_EQ(graphic->UpdRectsNew, (std::vector<TWRect>{element->ScreenRefreshRectangle}));
    // With mode 11 the element refuses before it reaches the palette, which is why Modes holds
    // only the 9 from the earlier call.
    GraphicEditorOptions().PaletteApplyMode = 11;
    EXPECT_FALSE(element->AssignPropsFromPalette());
    EXPECT_EQ(palette.Modes, (std::vector<int32_t>{9}));
    IBorlexUserPaletteSelection::Install(previous);
    // The editor options are shared, so a mode left behind would carry over into tests that run
    // later.
    GraphicEditorOptions().PaletteApplyMode = 0;
}

} // namespace
