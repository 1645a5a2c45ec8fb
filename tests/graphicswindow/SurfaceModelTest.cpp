// The drawing surface's core: zoom and scroll geometry, the zoom history, repaint margins, the
// highlight pulse and undo loading.
#include "TW_FakeSurfaceSink.h"
#include "TW_TestObjectFrame.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SurfaceModelTestDetail {

// A surface of 800 x 600 client pixels showing an empty A4 portrait document.
class SurfaceModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous registry file name is kept before the switch, because TearDown hands it
        // back and the setting outlives this fixture.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        // The editor options are shared by all tests in the process. They are reset here and again
        // in TearDown, so a test may change MarkerWide without widening the repaint rectangles of
        // the next one.
        GraphicEditorOptions() = TGraphicEditorOptions();
        Model.SetSink(&Sink);
        Model.SetClientSize(800, 600);
        // The client size has to be set first, since the fit is worked out from it.
        Model.ZoomToPage();
        // Messages from the set-up are dropped, so a test that expects an empty sink sees only
        // what its own calls post.
        Sink.Clear();
    }
    void TearDown() override
    {
        Model.SetSink(nullptr);
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    // Adds a rectangle on layer 1 to the document shown at the time of the call. SetExtention runs
    // last, when position and layer are settled. The collection creates the element, so callers
    // get a plain pointer and must not use it once an undo or a load has replaced the document.
    TWClass_DrawRectangle* AddRectangle(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        auto* element = Model.Graphic()->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(x, y, w, h);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        return element;
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    // Sink stands before Model, so the model is destroyed first and its sink is still there at
    // that moment.
    TW_FakeSurfaceSink Sink;
    TWG_SurfaceModel Model;
};

} // namespace SurfaceModelTestDetail

using namespace SurfaceModelTestDetail;

TEST_F(SurfaceModel, ZoomToPageFitsThePageWithThirtyPercentAroundButAtLeastTheViewAndThirty)
{
    // A4 measures 210 x 297 mm, so page coordinates count tenths of a millimetre. The other tests
    // use the same unit.
    ASSERT_EQ(Model.PageSizeX(), 2100);
    ASSERT_EQ(Model.PageSizeY(), 2970);
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 1.0);
    // The page fills the view height (596 - 4) and keeps its aspect.
    EXPECT_EQ(Model.PageYPix(), 592);
    // 592 * 2100 / 2970 gives 418.6, and the tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(Model.PageXPix(), 419, 1);
    // Vertically the page plus 30 % (592 + 177); horizontally the page plus 30 % is less than
    // the view (796) plus 30.
    EXPECT_EQ(Model.VertRange(), 769);
    // The larger of two values wins. Across, 419 * 1.3 is about 544, less than 796 + 30 = 826.
    // Down, 592 + 177 = 769 is more than 596 + 30 = 626.
    EXPECT_EQ(Model.HorzRange(), 826);
    // The space left over is halved on both sides: (826 - 419) / 2 = 203 across and 177 / 2 = 88
    // down, in whole pixels.
    EXPECT_EQ(Model.PagePosX(), (826 - Model.PageXPix()) / 2);
    EXPECT_EQ(Model.PagePosY(), (769 - 592) / 2);
    // The page centre sits at the view centre.
    const QPoint centre = Model.ClientToPage(QPoint(Model.ViewWidth() / 2, Model.ViewHeight() / 2));
    // At factor 1 one pixel covers 2970 / 592, about 5 page units, so 10 allows an error of two
    // pixels.
    EXPECT_NEAR(centre.x(), 1050, 10);
    EXPECT_NEAR(centre.y(), 1485, 10);
    EXPECT_TRUE(Sink.Codes.empty());
}

TEST_F(SurfaceModel, ZoomStepsStayWithinOneAndSixtyFour)
{
    struct TCase
    {
        const char* Name;
        double From;
        // Tells whether the step acted. The wheel cases return true themselves, so for them only
        // the factor and the posted message are a real check.
        std::function<bool(TWG_SurfaceModel&)> Step;
        double Expected;
        bool Acted;
    };
    const QPoint mid(400, 300);
    // A click doubles the factor (2 to 4), and the limits cut the result: 40 would become 80 and
    // ends at 64, while 1.5 going out ends at 1. A step that already stands at its limit reports
    // false.
    const std::vector<TCase> cases = {
        {"wheel up from 60", 60, [&](TWG_SurfaceModel& m) { m.MouseWheelZoom(mid, true); return true; }, 64, true},
        {"wheel down from 1.1", 1.1, [&](TWG_SurfaceModel& m) { m.MouseWheelZoom(mid, false); return true; }, 1.0, true},
        {"zoom-in click at 40", 40, [&](TWG_SurfaceModel& m) { return m.ZoomInByClickOrBand(mid, mid); }, 64, true},
        {"zoom-in click at 64", 64, [&](TWG_SurfaceModel& m) { return m.ZoomInByClickOrBand(mid, mid); }, 64, false},
        {"band of 25 x 19 is a click", 2,
         [&](TWG_SurfaceModel& m) { return m.ZoomInByClickOrBand(mid, mid + QPoint(25, 19)); }, 4, true},
        {"zoom-out at 1.5", 1.5, [&](TWG_SurfaceModel& m) { return m.ZoomOutAt(mid); }, 1.0, true},
        {"zoom-out at 1", 1, [&](TWG_SurfaceModel& m) { return m.ZoomOutAt(mid); }, 1.0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from its own factor with the page centre in view, whatever the case
        // before left behind.
        Model.SetZoom(1050, 1485, c.From, 0, 0);
        // Read after SetZoom and before the step, so a refused step can be shown to leave the
        // scroll position alone.
        const QPoint scroll(Model.HorzPos(), Model.VertPos());
        Sink.Clear();
        EXPECT_EQ(c.Step(Model), c.Acted);
        EXPECT_DOUBLE_EQ(Model.ZoomFactor(), c.Expected);
        // A refused step must be silent as well: a ViewChanged message would make the receiver
        // react to a view that is the same as before.
        if (!c.Acted) {
            EXPECT_EQ(QPoint(Model.HorzPos(), Model.VertPos()), scroll);
            EXPECT_FALSE(Sink.Posted(IBorlexSurfaceSink::ViewChanged, 0));
        } else {
            EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::ViewChanged, 0));
        }
    }
}

TEST_F(SurfaceModel, AZoomInClickKeepsThePagePointUnderThePress)
{
    Model.SetZoom(1050, 1485, 4, 0, 0);
    const QPoint press(300, 200);
    // Taken before the zoom, because the same pixel maps through the new factor and scroll
    // position afterwards.
    const QPoint before = Model.ClientToPage(press);
    ASSERT_TRUE(Model.ZoomInByClickOrBand(press, press));
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 8);
    const QPoint after = Model.ClientToPage(press);
    // At factor 4 a pixel covers about 1.25 page units and at 8 about 0.6, so rounding on both
    // sides stays within 2.
    EXPECT_NEAR(after.x(), before.x(), 2);
    EXPECT_NEAR(after.y(), before.y(), 2);
}

TEST_F(SurfaceModel, FitZoomOfRectangles)
{
    // The whole page (and more) cannot be enlarged: 1.0; a tiny rectangle: 64.
    Model.ZoomToWorldRect(TWRect{0, 0, 2100, 2970});
    // The fit is held at the lower limit, so asking for the full page or more never makes the page
    // smaller than ZoomToPage does.
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 1.0);
    Model.ZoomToWorldRect(TWRect{1000, 1000, 1004, 1003});
    // At factor 1 the rectangle of 4 x 3 units is less than one pixel in size. Filling the view
    // would take a factor of many hundreds, so the upper limit decides.
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 64.0);
    // A rectangle a quarter of the page's height fills the view after the tenth of margin.
    EXPECT_NEAR(Model.CalcFitZoom(2100 / 4, 2970 / 4), 4.0 * (600 - 8) / 592, 0.05);
}

TEST_F(SurfaceModel, AnAnchorAtTheOriginMeansNoAnchor)
{
    Model.SetZoom(700, 900, 3, 0, 0);
    const QPoint centred(Model.HorzPos(), Model.VertPos());
    // Back to factor 1, so both calls with factor 3 start from the same zoom and differ only in
    // the anchor.
    Model.SetZoom(1050, 1485, 1, 0, 0);
    Model.SetZoom(700, 900, 3, 1, 1);
    const QPoint anchored(Model.HorzPos(), Model.VertPos());
    // The anchor (1, 1) is the smallest step away from (0, 0), yet it already moves the page point
    // from the view centre to the corner. Callers that pass a real pixel position must know that
    // (0, 0) is taken as "centre it".
    EXPECT_NE(centred, anchored);
    // The page point lies at the centre of the view without an anchor, under (1, 1) with one.
    Model.SetZoom(700, 900, 3, 0, 0);
    const QPoint centre = Model.ClientToPage(QPoint(Model.ViewWidth() / 2, Model.ViewHeight() / 2));
    EXPECT_NEAR(centre.x(), 700, 2);
    EXPECT_NEAR(centre.y(), 900, 2);
}

TEST_F(SurfaceModel, TheViewHistoryStepsBackAndForthWithoutNewEntries)
{
    // ZoomTo enters the view in the history. The two entries with factors 2 and 8 are the ones the
    // steps below move between.
    Model.ZoomTo(500, 500, 2, 0, 0);
    Model.ZoomTo(1500, 2000, 8, 0, 0);
    ASSERT_TRUE(Model.CanDoViewPrev());
    EXPECT_FALSE(Model.CanDoViewNext());
    Model.ViewPrev();
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 2);
    // If ViewPrev entered its own view as a new one, the entry with factor 8 would no longer lie
    // ahead and this would be false.
    EXPECT_TRUE(Model.CanDoViewNext());
    Model.ViewNext();
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 8);
    EXPECT_FALSE(Model.CanDoViewNext());
}

TEST_F(SurfaceModel, RepaintRectanglesWidenByTheMarkerForTheHandles)
{
    // A width unlike the small pixel offsets makes the marker's share in the margin visible: 20 +
    // 1 pixels at the left and top, 20 + 2 at the right and bottom.
    GraphicEditorOptions().MarkerWide = 20;
    const TWRect rect{400, 600, 900, 1200};
    const TWO_System world = Model.ScreenWorld();
    const QRect pixels = Model.PageRectToPixels(rect);
    EXPECT_EQ(pixels.left(), world.ConWX(400) - 21);
    EXPECT_EQ(pixels.top(), world.ConWY(600) - 21);
    // QRect::right() is the last pixel inside, left + width - 1. Adding 1 gives the outer edge,
    // which is what the converted page coordinate is compared with.
    EXPECT_EQ(pixels.right() + 1, world.ConWX(900) + 22);
    EXPECT_EQ(pixels.bottom() + 1, world.ConWY(1200) + 22);
}

TEST_F(SurfaceModel, TheHighlightSwingsAndClearsAfterItsLoops)
{
    // The size starts at 4, rises to 5 and falls to 1, which makes the 6 ticks for LoopStop 1.
    // LoopStop 3 adds one rise and one fall of 4 ticks each, 14 in all.
    struct TCase
    {
        int32_t LoopStop;
        std::vector<int32_t> Sizes;
    };
    const std::vector<TCase> cases = {
        {3, {4, 5, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1}},
        {1, {4, 5, 4, 3, 2, 1}},
    };
    // One element serves both cases, so the second also shows that the first left nothing behind.
    TWClass_DrawRectangle* element = AddRectangle(100, 100, 300, 200);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.LoopStop);
        Sink.Clear();
        Model.SetHighlightElement(element, c.LoopStop);
        EXPECT_EQ(Sink.HighlightStarts, 1);
        // The highlight works through the element's selection colour. The colour must go back to
        // the default at the end, or the element would stay marked.
        EXPECT_EQ(element->GetSelectionColor(), GraphicEditorOptions().HighlightColor);
        std::vector<int32_t> sizes;
        // The last tick clears the element and still returns its size 1, so that value is
        // collected too. The bound of 40 ends the loop if the highlight never clears.
        while (Model.HighlightElement() && sizes.size() < 40)
            sizes.push_back(Model.HighlightTick());
        EXPECT_EQ(sizes, c.Sizes);
        EXPECT_EQ(Model.HighlightElement(), nullptr);
        EXPECT_EQ(element->GetSelectionColor(), GraphicEditorOptions().DefaultSelectionColor);
        // A tick that arrives after the end finds no element and answers 0, a size the swing
        // itself never gives.
        EXPECT_EQ(Model.HighlightTick(), 0);
        // Every step repaints around the element only.
        ASSERT_FALSE(Sink.Rects.empty());
        // The pulse ticks repeatedly, so it must get by with the element's own rectangle and never
        // ask for the full surface.
        EXPECT_EQ(Sink.RepaintAllCount, 0);
        EXPECT_TRUE(Sink.Rects.front().contains(Model.PageRectToPixels(element->ExtR)));
    }
}

// Steps count from 1. Step 1 is the document as it was when the steps were enabled, and storing
// comes after a change, so step 2 holds the rectangle.
TEST_F(SurfaceModel, UndoAndRedoStopAtTheEndsOfTheSteps)
{
    Model.EnableBackSteps();
    TWClass_Graphic* first = Model.Graphic();
    ASSERT_EQ(first->GetActBackStep(), 1);
    // Undo at step 1 does nothing.
    Model.RestoreFromBackStream();
    // The same pointer shows that no step was loaded, since loading one puts another document in
    // place.
    EXPECT_EQ(Model.Graphic(), first);
    AddRectangle(100, 100, 300, 200);
    first->StoreToBackStream(u"Rectangle"_s, 1519, true);
    ASSERT_EQ(first->GetBackStepCount(), 2);
    ASSERT_EQ(first->GetActBackStep(), 2);
    EXPECT_TRUE(Model.CanDoBackStep());
    EXPECT_FALSE(Model.CanDoRecall());
    // Redo at the end does nothing.
    Model.RecallFromBackStream();
    EXPECT_EQ(Model.Graphic(), first);
    Sink.Clear();
    // From here on the document is fetched from the model again, because first may no longer be
    // the one shown.
    Model.RestoreFromBackStream();
    ASSERT_NE(Model.Graphic(), nullptr);
    EXPECT_EQ(Model.Graphic()->GraphicObjects()->Count(), 0);
    EXPECT_EQ(Model.Graphic()->GetActBackStep(), 1);
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::ActiveLayerChanged, 0));
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::SelectionChanged, 0));
    // This document belongs to no list, so the message about a list step must not come. The next
    // test covers the other case.
    EXPECT_FALSE(Sink.Posted(IBorlexSurfaceSink::LayoutListStepLoaded, 0));
    EXPECT_GT(Sink.RepaintAllCount, 0);
    ASSERT_TRUE(Model.CanDoRecall());
    Model.RecallFromBackStream();
    EXPECT_EQ(Model.Graphic()->GraphicObjects()->Count(), 1);
    EXPECT_EQ(Model.Graphic()->GetActBackStep(), 2);
}

TEST_F(SurfaceModel, UndoInsideAListReplacesTheDocumentAtItsIndex)
{
    // A list that owns its documents, as a layout list does.
    auto list = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    auto before = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The plain pointer is taken before the move, which leaves the owning one empty. This
    // neighbour fills index 0, so a replacement put at the wrong index would show.
    TWClass_Graphic* before_ = before.get();
    before->SetParentBorlex(list.get());
    list->Insert(std::move(before));
    auto owned = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_Graphic* shown = owned.get();
    owned->SetParentBorlex(list.get());
    list->Insert(std::move(owned));
    ASSERT_EQ(shown->ParentBorlex(), list.get());
    // The steps are prepared on the document itself, because the model still shows another one and
    // EnableBackSteps would act on that.
    shown->PrepareBackFunction();
    Model.SetQuickLayout(shown);
    ASSERT_EQ(Model.Graphic(), shown);
    // The quick layout mark is taken off, so that the undo runs on an ordinary document of the
    // list.
    shown->SetIsQuickLayout(false);
    AddRectangle(10, 10, 50, 50);
    shown->StoreToBackStream(u"Rectangle"_s, 1519, true);
    Sink.Clear();
    Model.RestoreFromBackStream();
    ASSERT_NE(Model.Graphic(), shown);
    // The count stays at 2: the loaded step takes the old document's place and is not appended.
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->IndexOf(Model.Graphic()), 1);
    EXPECT_EQ(list->IndexOf(before_), 0);
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::LayoutListStepLoaded, 0));
    // The new document needs the list as its parent again, or it would no longer be known as one
    // of the list's documents.
    EXPECT_EQ(Model.Graphic()->ParentBorlex(), list.get());
    EXPECT_EQ(Model.Graphic()->GraphicObjects()->Count(), 0);
}

TEST_F(SurfaceModel, LoadingTheShownFileAgainKeepsItsSteps)
{
    const QString fileName = FFolder.filePath(u"Plan.wgf"_s);
    Model.Graphic()->SaveToFile(fileName);
    Model.EnableBackSteps();
    Model.LoadGraphFromFile(fileName);
    // Fetched after the load, which may have put another document in place of the one that was
    // saved.
    TWClass_Graphic* shown = Model.Graphic();
    AddRectangle(100, 100, 300, 200);
    shown->StoreToBackStream(u"Rectangle"_s, 1519, true);
    ASSERT_EQ(shown->GetBackStepCount(), 2);
    Model.LoadGraphFromFile(fileName);
    // The second load of the same name must return early. Reading the file again would give up the
    // stored step with the rectangle.
    EXPECT_EQ(Model.Graphic(), shown);
    EXPECT_EQ(shown->GetBackStepCount(), 2);
}

TEST_F(SurfaceModel, AFileThatDoesNotLoadLeavesAnEmptyDocumentAndRaises)
{
    // The rectangle makes the later count of 0 meaningful, as the document would otherwise have
    // been empty from the start.
    AddRectangle(100, 100, 300, 200);
    EXPECT_THROW(Model.LoadGraphFromFile(FFolder.filePath(u"missing.wgf"_s)), EBorlexError);
    // Even after the exception the model has a document, so callers may go on using Graphic()
    // without a null check.
    ASSERT_NE(Model.Graphic(), nullptr);
    EXPECT_EQ(Model.Graphic()->GraphicObjects()->Count(), 0);
}

TEST_F(SurfaceModel, ADropFindsTheFramesItsNodeFills)
{
    // Both frames are 600 x 600 and differ in position and in the ident, which tells a single from
    // a multiple object frame.
    const auto addFrame = [&](int32_t x, uint16_t kind) {
        auto* frame = Model.Graphic()->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        frame->SetElementPosition(x, 500, 600, 600);
        frame->Basic()->SetLayer(1);
        frame->Basic()->SetIdent(kind);
        frame->SetExtention();
        return frame;
    };
    TW_TestObjectFrame* single = addFrame(200, WLOT_SObjectFrame);
    TW_TestObjectFrame* multi = addFrame(1200, WLOT_MObjectFrame);
    const TWO_System world = Model.ScreenWorld();
    // The points are the frame centres: 200 + 300 = 500 and 1200 + 300 = 1500 across, 500 + 300 =
    // 800 down. The model expects client pixels, hence the conversion.
    const QPoint onSingle(world.ConWX(500), world.ConWY(800));
    const QPoint onMulti(world.ConWX(1500), world.ConWY(800));
    struct TCase
    {
        TWG_DropNodeKind Kind;
        bool OnSingle;
        bool OnMulti;
    };
    // Queries fill only the multiple frame, objects and projects fill both, and any other node
    // fills none.
    for (const TCase c : {TCase{TWG_DropNodeKind::ObjectQuery, false, true},
                          TCase{TWG_DropNodeKind::MeasurementQuery, false, true},
                          TCase{TWG_DropNodeKind::Object, true, true}, TCase{TWG_DropNodeKind::Project, true, true},
                          TCase{TWG_DropNodeKind::Other, false, false}}) {
        SCOPED_TRACE(int(c.Kind));
        // Starting with true proves that a refusal writes false. The second call then starts from
        // the first one's answer, so for the queries it must also write true.
        bool accept = true;
        EXPECT_EQ(Model.DropFrameAt(c.Kind, onSingle, accept), c.OnSingle ? single : nullptr);
        EXPECT_EQ(accept, c.OnSingle);
        EXPECT_EQ(Model.DropFrameAt(c.Kind, onMulti, accept), c.OnMulti ? multi : nullptr);
        EXPECT_EQ(accept, c.OnMulti);
        // The target follows the last call, and a refused drop resets it to null instead of
        // keeping the frame from before.
        EXPECT_EQ(Model.DragDropDest(), c.OnMulti ? multi : nullptr);
    }
    // A quick layout takes no drop.
    Model.Graphic()->SetIsQuickLayout(true);
    bool accept = true;
    EXPECT_EQ(Model.DropFrameAt(TWG_DropNodeKind::Object, onMulti, accept), nullptr);
    EXPECT_FALSE(accept);
    Model.Graphic()->SetIsQuickLayout(false);
    // Here the model picks the target without a point and takes the single frame, although the
    // multiple one is there too.
    EXPECT_TRUE(Model.DragDropCheckSetToSingleFrame());
    EXPECT_EQ(Model.DragDropDest(), single);
}

TEST_F(SurfaceModel, PageStepsStayInsideThePagesAndTheStatusTellsTheFixing)
{
    TWClass_GraphicPage* page = Model.Graphic()->Page();
    // Pages count from 1, so with three pages two steps down reach the last one.
    page->PageInformation.PageCount = 3;
    EXPECT_FALSE(Model.CanDoPageUp());
    EXPECT_TRUE(Model.CanDoPageDown());
    Model.PageDown();
    Model.PageDown();
    EXPECT_EQ(Model.ActivePage(), 3);
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::PageChanged, 0));
    EXPECT_FALSE(Model.CanDoPageDown());
    Sink.Clear();
    // A step past the end and a page number beyond the count are ignored, not cut to the last page
    // with a message. The sink stays empty.
    Model.PageDown();
    Model.GotoPage(7);
    EXPECT_EQ(Model.ActivePage(), 3);
    EXPECT_TRUE(Sink.Codes.empty());
    Model.PageUp();
    EXPECT_EQ(Model.ActivePage(), 2);
    EXPECT_EQ(Model.PageCountHint(), u" (current: 2 from 3)"_s);

    EXPECT_TRUE(Model.GetStatusPanelFixText().isEmpty());
    TWClass_DrawRectangle* element = AddRectangle(100, 100, 300, 200);
    Model.SetSelectionToThisElement(element);
    ASSERT_EQ(Model.Graphic()->W4_SelectedElement, element);
    EXPECT_EQ(Model.GetStatusPanelFixText(), u" Movable"_s);
    element->SetFixedVertical(true);
    // The text is made from the element's state at the time of the call, so fixing it shows
    // without selecting it again.
    EXPECT_EQ(Model.GetStatusPanelFixText(), u" vertically\t fixed"_s);

    // Clearing the selection repaints; clearing it again, with nothing selected, keeps the page.
    Sink.Clear();
    Model.SetSelectionToThisElement(nullptr);
    // Exactly one repaint: dropping the selection must not ask for the surface twice.
    EXPECT_EQ(Sink.RepaintAllCount, 1);
    EXPECT_FALSE(element->IsSelected());
    Sink.Clear();
    Model.SetSelectionToThisElement(nullptr);
    EXPECT_EQ(Sink.RepaintAllCount, 0);
}
