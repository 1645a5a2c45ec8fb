/*
 * Checks what groups pass on to their children or gather from them: the collection of elements to
 * output, questions about changed documents, redrawing of data series, the portal's check and its
 * HTML. A second part draws a frame with its class icon on an image and compares the pixels with
 * reference pictures or with a drawing without the icon. Test children count the calls they get
 * and return preset answers, which shows who was asked and how often. The icon source and the
 * editor options belong to the whole process, so scope objects set them for a test and put them
 * back afterwards.
 */
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_GraphicPalettesScope.h"
#include "TW_ImageCheck.h"
#include "TW_TestObjectFrame.h"

#include "foundation/graphics/world/TWL_DrawOptions.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/graphics/world/WorldDrawDestinations.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/IBorlexGraphicIcons.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GroupOutputTestCases {

// The class pictures of the test: a dark blue 16 x 16 square with a white cross for every index.
class TTestIcons final : public IBorlexGraphicIcons
{
public:
    // Install returns the source that was in place before, and the destructor puts that one back.
    // Nested instances must therefore end in reverse order of their creation.
    TTestIcons() { FReplaced = Install(this); }
    ~TTestIcons() override { Install(FReplaced); }
    // A copy would run the destructor's Install a second time, so copying is ruled out.
    TTestIcons(const TTestIcons&) = delete;
    TTestIcons& operator=(const TTestIcons&) = delete;

    // Ignores the index, so the tests depend on whether an icon is drawn and not on which one.
    QImage Icon(int32_t) const override
    {
        QImage icon(16, 16, QImage::Format_RGB32);
        icon.fill(QColor(0, 0, 128));
        for (int i = 0; i < 16; ++i) {
            icon.setPixel(i, 7, qRgb(255, 255, 255));
            icon.setPixel(7, i, qRgb(255, 255, 255));
        }
        return icon;
    }

private:
    const IBorlexGraphicIcons* FReplaced = nullptr;
};

// Keeps the editor options of the process as they were.
class TEditorOptionsScope
{
public:
    // Takes a full copy of the options, so a test may change any field through the reference
    // GraphicEditorOptions returns.
    TEditorOptionsScope() : FSaved(GraphicEditorOptions()) {}
    ~TEditorOptionsScope() { GraphicEditorOptions() = FSaved; }
    TEditorOptionsScope(const TEditorOptionsScope&) = delete;
    TEditorOptionsScope& operator=(const TEditorOptionsScope&) = delete;

private:
    TGraphicEditorOptions FSaved;
};

// Turns a collection into names in its own order, so that a comparison checks content and order
// together.
QStringList Names(const std::vector<TWClass_GraphicElementar*>& elements)
{
    QStringList names;
    for (const TWClass_GraphicElementar* element : elements)
        names.append(element->Basic()->ElementName());
    return names;
}

TEST(GroupOutput, TheOutputCollectionHoldsTheChildrenThatPassTheFilterNeverTheGroup)
{
    auto graphic = TW_FakeGraphic::Create();
    // Layers 0 and 1 are visible; the child named hidden goes to layer 2 and is dropped for that
    // reason alone, as its place lies within the clip rectangle.
    graphic->VisibleLayers = {0, 1};
    auto* outer = graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    outer->SetElementPosition(0, 0, 1000, 1000);
    auto* a = outer->Add(TTestGroupChild::Create(WLOT_DrawText, u"A"_s, 10, 10, 100, 100));
    auto* inner = outer->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    inner->SetElementPosition(200, 200, 500, 500);
    auto* b = inner->Add(TTestGroupChild::Create(WLOT_DrawText, u"B"_s, 300, 300, 100, 100));
    auto* hidden = inner->Add(TTestGroupChild::Create(WLOT_DrawText, u"hidden"_s, 400, 400, 50, 50));
    hidden->Basic()->SetLayer(2);
    // On a visible layer but at 5000, outside the clip rectangle that ends at 2000, so only its
    // place excludes it.
    auto* far = outer->Add(TTestGroupChild::Create(WLOT_DrawText, u"far"_s, 5000, 5000, 50, 50));
    // The plain elements get their extents here, so that the clip rectangle has something to be
    // compared with.
    for (TWClass_GraphicElementar* element :
         {(TWClass_GraphicElementar*)a, (TWClass_GraphicElementar*)b, (TWClass_GraphicElementar*)hidden,
          (TWClass_GraphicElementar*)far})
        element->SetExtention();
    // The group is selected so that the pass over selected elements below can show that even then
    // it does not enter the collection.
    outer->Basic()->SetSelected(true);

    TWL_DrawOptions options;
    options.ClipRect = TWRect{0, 0, 2000, 2000};
    std::vector<TWClass_GraphicElementar*> collection;
    outer->CreateOutPutCollection(options, collection);
    // B comes from the inner group: the collection is flat and holds neither of the two groups.
    EXPECT_EQ(Names(collection), QStringList({u"A"_s, u"B"_s}));

    // Only selected ones: the selected group itself is not output, its unselected children neither.
    b->Basic()->SetSelected(true);
    options.DrawOnlySelected = true;
    collection.clear();
    outer->CreateOutPutCollection(options, collection);
    EXPECT_EQ(Names(collection), QStringList{u"B"_s});

    // A plain element adds itself.
    collection.clear();
    // A is not selected, so the filter is switched off again before it is asked to add itself.
    options.DrawOnlySelected = false;
    a->CreateOutPutCollection(options, collection);
    EXPECT_EQ(Names(collection), QStringList{u"A"_s});
}

TEST(GroupOutput, EveryVariablePictureIsAskedAboutChangedDocuments)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* group = graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    auto* first = group->Add(TTestGroupChild::Create(WLOT_DrawVarPicture, u"p1"_s, 0, 0, 10, 10));
    auto* second = group->Add(TTestGroupChild::Create(WLOT_DrawVarPicture, u"p2"_s, 0, 0, 10, 10));
    auto* text = group->Add(TTestGroupChild::Create(WLOT_DrawText, u"t"_s, 0, 0, 10, 10));
    // This child would answer yes, but it is a text and no variable picture, so the group neither
    // asks it nor returns true.
    text->DocumentsChange = true;
    EXPECT_FALSE(group->ADCDataChanged(nullptr));
    EXPECT_EQ(text->DocumentsAsked, 0);
    first->DocumentsChange = true;
    EXPECT_TRUE(group->ADCDataChanged(nullptr));
    // Two calls, two questions each: the yes of the first picture in the second call does not keep
    // the group from asking the other one.
    EXPECT_EQ(first->DocumentsAsked, 2);
    EXPECT_EQ(second->DocumentsAsked, 2);
    EXPECT_FALSE(TW_Borlex::CreateRoot<TWClass_GraphicGroup>()->ADCDataChanged(nullptr));
}

TEST(GroupOutput, ChildrenDrawingAllFrameSeriesAreRedrawn)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* group = graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    auto* series = group->Add(TTestGroupChild::Create(WLOT_DrawDataSequence, u"s"_s, 0, 0, 10, 10));
    // Has the same type as the first but keeps its flag off, so the flag and not the type decides.
    auto* other = group->Add(TTestGroupChild::Create(WLOT_DrawDataSequence, u"o"_s, 0, 0, 10, 10));
    EXPECT_FALSE(group->RedrawAllMFrameDataSequences());
    EXPECT_EQ(series->RedrawCount, 0);
    series->AllFrameSeries = true;
    // One redrawn child is enough for true.
    EXPECT_TRUE(group->RedrawAllMFrameDataSequences());
    EXPECT_EQ(series->RedrawCount, 1);
    EXPECT_EQ(other->RedrawCount, 0);
}

// A frame of 80 x 50 mm at (10, 10) mm on a page of 100 x 75 mm, drawn at 96 dpi on white.
class GroupIcon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGraphic = TW_FakeGraphic::Create();
        FFrame = FGraphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        FFrame->SetElementPosition(100, 100, 800, 500);
        FFrame->SetExtention();
        // The page in pixels at 96 dpi: 1000 * 96 / 254 gives 378 and 750 * 96 / 254 gives 283,
        // both rounded.
        FImage = QImage(378, 283, QImage::Format_RGB32);
        FImage.fill(Qt::white);
    }

    // Draws over whatever FImage holds, so a test that needs a blank page must fill it first.
    // Painter and context end with the call, and the image can be read right after it.
    template <class Draw> void DrawOnImage(Draw draw)
    {
        QPainter painter(&FImage);
        const TWO_System world =
            PrepareWorldDrawDestination(painter, wdd_Raster, 96, 1000, 750, FImage.rect());
        TWO_DeviceContext dc(&painter);
        draw(dc, world);
    }

    // Members are destroyed in reverse order, so palettes, options and icons are still in place
    // while the graphic below them goes.
    const TW_GraphicPalettesScope FPalettes;
    const TEditorOptionsScope FOptions;
    const TTestIcons FIcons;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TW_TestObjectFrame* FFrame = nullptr;
    QImage FImage;
};

// The corner marks and the icon (its cross white on blue) 2 pixels inside the top-left corner.
TEST_F(GroupIcon, AFrameWithAnIconShowsItAtItsTopLeftCorner)
{
    FFrame->IconIndex = 5;
    DrawOnImage([this](TWO_DeviceContext& dc, const TWO_System& world) {
        FFrame->DrawToDevice(&dc, nullptr, world, TWL_DrawOptions());
    });
    EXPECT_TRUE(ImageMatchesReference(FImage, u"group-frame-icon"_s));
}

TEST_F(GroupIcon, NoIconWithoutIndexOptionOrInASpecialLayer)
{
    // Drawn before the frame gets its icon index, this picture holds the corner marks alone and is
    // the measure for every later drawing.
    QImage marksOnly;
    DrawOnImage([this](TWO_DeviceContext& dc, const TWO_System& world) {
        FFrame->DrawToDevice(&dc, nullptr, world, TWL_DrawOptions());
    });
    // QImage shares its data until one side is written to; the fill in the lambda below detaches
    // FImage and leaves this picture as it is.
    marksOnly = FImage;
    FFrame->IconIndex = 5;
    const auto drawn = [this] {
        FImage.fill(Qt::white);
        DrawOnImage([this](TWO_DeviceContext& dc, const TWO_System& world) {
            FFrame->DrawToDevice(&dc, nullptr, world, TWL_DrawOptions());
        });
        return FImage;
    };
    GraphicEditorOptions().ShowFrameIcons = false;
    EXPECT_EQ(ImageDifferingPixels(drawn(), marksOnly, 0, nullptr), 0);
    GraphicEditorOptions().ShowFrameIcons = true;
    // The icon picture has 256 pixels, of which the 31 of the white cross vanish on the white
    // page; the 225 blue ones are well above the 100 asked for.
    EXPECT_GT(ImageDifferingPixels(drawn(), marksOnly, 0, nullptr), 100);
    // The option stays on and the index stays set, so only the role of layer 0, on which the frame
    // lies, can suppress the icon.
    FGraphic->SitePlanLayers = {0};
    EXPECT_EQ(ImageDifferingPixels(drawn(), marksOnly, 0, nullptr), 0);
    // Cleared first, so that the section object layer is the only reason left for the missing
    // icon.
    FGraphic->SitePlanLayers.clear();
    FGraphic->SectionObjectLayers = {0};
    EXPECT_EQ(ImageDifferingPixels(drawn(), marksOnly, 0, nullptr), 0);
}

// Dragging the top-left corner by (-50, 30): the band and the icon at the dragged corner; the
// icon is combined with the page by XNOR (on white it shows as it is), and drawn twice the page is
// back.
TEST_F(GroupIcon, TheIconFollowsTheDragAndTwiceLeavesNoTrace)
{
    FFrame->IconIndex = 5;
    DrawOnImage([this](TWO_DeviceContext& dc, const TWO_System& world) {
        // The corner moves from (100, 100) to (50, 130), which at 96 dpi is about pixel (19, 49).
        FFrame->DrawFaks(dc, fm_draw, world, 1, -50, 30);
    });
    EXPECT_TRUE(ImageMatchesReference(FImage, u"group-frame-icon-drag"_s));

    QImage blank(FImage.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (const int corner : {0, 2, 3, 4, 9}) {
        FImage.fill(Qt::white);
        DrawOnImage([this, corner](TWO_DeviceContext& dc, const TWO_System& world) {
            // Worked through for a blue pixel: white FFFFFF XNOR 000080 gives 000080, and 000080
            // XNOR 000080 gives FFFFFF again.
            FFrame->DrawIcon(dc, world, TBorlexCopyMode::cmSrcXnor, QPoint(100, 100));
            FFrame->DrawIcon(dc, world, TBorlexCopyMode::cmSrcXnor, QPoint(100, 100));
            // The erasing pass draws nothing.
            FFrame->DrawFaks(dc, fm_erase, world, corner, -50, 30);
        });
        EXPECT_EQ(ImageDifferingPixels(FImage, blank, 0, nullptr), 0) << corner;
    }
}

// A selected frame with a selected child: the frame's corner handles, its sides open at the
// corners, the child's small handles, the icon.
TEST_F(GroupIcon, TheSelectionOutlineOfAFrame)
{
    FFrame->IconIndex = 5;
    // Lies wholly within the frame, which reaches from (100, 100) to (900, 600), so both sets of
    // handles can be told apart.
    auto* child = FFrame->Add(TTestGroupChild::Create(WLOT_DrawText, u"c"_s, 300, 250, 300, 200));
    child->SetExtention();
    DrawOnImage([this](TWO_DeviceContext& dc, const TWO_System& world) {
        FFrame->SelectionOutline(dc, world, 3, nullptr, {});
    });
    EXPECT_TRUE(ImageMatchesReference(FImage, u"group-frame-selection"_s));
}

} // namespace GroupOutputTestCases

namespace GroupOutputTestCases {

// A frame with the frame queries Master, Second and Third.
TEST(GroupPortal, TheCheckNamesUnusedFrameQueriesAndMissingDataSourcesThenTheChildren)
{
    auto graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = graphic->Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
    TWClass_WQSingleQueries& queries = *frame->FrameQueries()->Queries();
    for (const QString& name : {u"Master"_s, u"Second"_s, u"Third"_s})
        queries.AddSingleQuery()->SetQueryName(name);
    auto* first = frame->Add(TTestGroupChild::Create(WLOT_DrawText, u"a"_s, 0, 0, 10, 10));
    // Elements name a frame query as "-> " followed by its name; the second entry has no query of
    // that name.
    first->UsedSources = {u"-> Second"_s, u"-> Missing"_s};
    auto* second = frame->Add(TTestGroupChild::Create(WLOT_DrawText, u"b"_s, 0, 0, 10, 10));
    second->UsedSources = {u"-> Second"_s};
    second->PortalProblem = u"- the child's own"_s;
    QStringList protocol;
    frame->PORTAL_CheckGraphic(protocol);
    // Third is reported because no child uses it. Master is unused as well but is not named. The
    // frame's own lines come before those of the children.
    EXPECT_EQ(protocol,
              QStringList({u"- "_s + LocalizedStringFmt(1567, {u"-> Third"_s}),
                           u"- "_s + LocalizedStringFmt(1575, {u"-> Missing"_s}), u"- the child's own"_s}));

    // With the master query alone there is nothing to compare.
    queries.AtFree(2);
    // Freed from the end, so index 1 still means Second after Third is gone.
    queries.AtFree(1);
    protocol.clear();
    frame->PORTAL_CheckGraphic(protocol);
    // Second and Missing now both lack a query, and yet neither is named: the whole comparison is
    // left out, while the children are still checked.
    EXPECT_EQ(protocol, QStringList{u"- the child's own"_s});
}

TEST(GroupPortal, TheHtmlOfAGroupIsItsChildrensInOrder)
{
    auto graphic = TW_FakeGraphic::Create();
    auto* group = graphic->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    group->Add(TTestGroupChild::Create(WLOT_DrawText, u"a"_s, 0, 0, 10, 10))->Div = u"<div>a</div>"_s;
    group->Add(TTestGroupChild::Create(WLOT_DrawText, u"b"_s, 0, 0, 10, 10));
    // A nested group delivers its children's HTML in its own place, and b, which has no Div,
    // leaves no gap between the two.
    auto* inner = group->Add(TW_Borlex::CreateRoot<TWClass_GraphicGroup>());
    inner->Add(TTestGroupChild::Create(WLOT_DrawText, u"c"_s, 0, 0, 10, 10))->Div = u"<div>c</div>"_s;
    const TWO_System world;
    EXPECT_EQ(group->PORTAL_RenderDiv(world), u"<div>a</div><div>c</div>"_s);
    EXPECT_EQ(TW_Borlex::CreateRoot<TWClass_GraphicGroup>()->PORTAL_RenderDiv(world), QString());
}

} // namespace GroupOutputTestCases
