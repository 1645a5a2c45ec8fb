// The drawing surface's property-change dispatch: what each change code of a property frame does
// to the document, the repaint and the window's notices.
#include "TW_FakeSectionDispatch.h"
#include "TW_FakeSurfaceSink.h"
#include "TW_TestObjectFrame.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/quickview/TW_QVC_Elementar.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/surface/TWG_PropChangeDispatch.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PropChangeDispatchTestDetail {

// Fixture that joins a real model and dispatcher to a fake sink and gives each test one rectangle
// at 100,100 with size 300 by 200. Tests call DoPropChange() directly, then read the two document
// flags, the sink's records and the model. SetUp() selects nothing, so a test of a code that needs
// a selection makes one itself.
class PropChangeDispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry file name outlives a single test, so the old one is kept for TearDown() and
        // settings go to the temporary folder meanwhile.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        // These options are shared between tests. They are reset here and again in TearDown(),
        // because a value such as ShowAnchorPoint would otherwise carry over into the next test.
        GraphicEditorOptions() = TGraphicEditorOptions();
        Model.SetSink(&Sink);
        Model.SetClientSize(800, 600);
        Model.EnableBackSteps();
        Model.ZoomToPage();
        Element = AddRectangle(100, 100, 300, 200);
        // Flags and sink are cleared last, after the element has been built, so whatever a test
        // finds there comes from its own calls and not from the setup.
        Graphic().IsBadGraph = false;
        Graphic().IsChangedGraph = false;
        Sink.Clear();
    }
    void TearDown() override
    {
        Model.SetSink(nullptr);
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_Graphic& Graphic() { return *Model.Graphic(); }
    // Takes a position and a size, not two corners. SetExtention() comes after the position is
    // set; tests later compare repainted areas with ExtR.
    TWClass_DrawRectangle* AddRectangle(int32_t x, int32_t y, int32_t w, int32_t h)
    {
        auto* element = Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        element->SetElementPosition(x, y, w, h);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        return element;
    }
    // Gives the name of the newest undo step, or an empty string when there is no step list or it
    // holds fewer than two entries. A lone first entry thus counts as no step; with two entries
    // the second one's name is returned.
    QString LastStepName() const
    {
        const TWLO_BackSteps* steps = Model.Graphic()->BackSteps();
        return steps && steps->Count() > 1 ? steps->TheSteps.back()->StepName : QString();
    }

    // Declaration order matters: Dispatch is built from Model and so must follow it. Destruction
    // runs in reverse, so the dispatcher goes before the model, the model before the sink, and the
    // temporary folder is removed last.
    QTemporaryDir FFolder;
    QString FPrevious;
    TW_FakeSurfaceSink Sink;
    TWG_SurfaceModel Model;
    TWG_PropChangeDispatch Dispatch{Model};
    TWClass_DrawRectangle* Element = nullptr;
};

} // namespace PropChangeDispatchTestDetail

using namespace PropChangeDispatchTestDetail;

TEST_F(PropChangeDispatch, CodesThatNeedASelectionDoNothingWithoutOne)
{
    // The flags are not reset between rounds, so once one code sets them the later rounds fail
    // too; the first code traced in the output is the culprit.
    for (const int32_t code : {201, 202, 203, 204, 206, 207, 209, 210, 211, 212, 213, 216, 251, 252, 266, 278}) {
        SCOPED_TRACE(code);
        Dispatch.DoPropChange(Element, nullptr, code, 0);
        EXPECT_FALSE(Graphic().IsBadGraph);
        EXPECT_FALSE(Graphic().IsChangedGraph);
        EXPECT_FALSE(Sink.Repainted());
    }
}

TEST_F(PropChangeDispatch, TheSelectedElementRedrawsAndTheDocumentIsMarked)
{
    Graphic().SetSelectionToThis(Element);
    ASSERT_EQ(Graphic().W4_SelectedElement, Element);
    Dispatch.DoPropChange(Element, nullptr, 201, 0);
    EXPECT_TRUE(Graphic().IsBadGraph);
    EXPECT_TRUE(Graphic().IsChangedGraph);
    // This has to be an ASSERT, since back() on an empty list is undefined.
    ASSERT_FALSE(Sink.Rects.empty());
    // The element's page rectangle is converted to pixels first. Containment is tested rather than
    // equality, so the repainted area may be larger than the element.
    EXPECT_TRUE(Sink.Rects.back().contains(Model.PageRectToPixels(Element->ExtR)));
    // The pending change becomes an undo step named by the element when the panel lets go.
    Dispatch.CheckClosePropsElementConnection(Element);
    // Closing the connection uses up the change mark set by code 201, which is why the flag is
    // false again here.
    EXPECT_FALSE(Graphic().IsChangedGraph);
    EXPECT_TRUE(LastStepName().startsWith(Element->GetUserClassName())) << LastStepName().toStdString();
}

TEST_F(PropChangeDispatch, HighlightLoopsFollowTheDetail)
{
    struct TCase
    {
        int32_t Detail;
        int32_t Loops;
    };
    // Detail 0 stands for the default of 3 loops; the other values are taken as the count itself,
    // so 1 gives 1 and 5 gives 5.
    for (const TCase c : {TCase{0, 3}, TCase{1, 1}, TCase{5, 5}}) {
        SCOPED_TRACE(c.Detail);
        Dispatch.DoPropChange(Element, nullptr, 101, c.Detail);
        EXPECT_EQ(Model.HighlightElement(), Element);
        EXPECT_EQ(Model.HighlightLoopStop(), c.Loops);
    }
    // Another element selected (not a group holding it): no highlight.
    TWClass_DrawRectangle* other = AddRectangle(800, 800, 100, 100);
    // The loop above left Element highlighted, so the null expected below shows that the call
    // removes an existing highlight.
    Graphic().SetSelectionToThis(other);
    Dispatch.DoPropChange(Element, nullptr, 101, 0);
    EXPECT_EQ(Model.HighlightElement(), nullptr);
}

TEST_F(PropChangeDispatch, QuickViewObjectsIgnoreTreeMovesAndSelection)
{
    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_Elementar>();
    for (const int32_t code : {101, 102}) {
        SCOPED_TRACE(code);
        // The object is passed as its own sender here, unlike in the other tests, so the null
        // sender is not what makes these codes do nothing.
        Dispatch.DoPropChange(selector.get(), selector.get(), code, 0);
        EXPECT_EQ(Model.HighlightElement(), nullptr);
        EXPECT_EQ(Graphic().W4_SelectedElement, nullptr);
        EXPECT_FALSE(Graphic().IsBadGraph);
        EXPECT_FALSE(Sink.Repainted());
    }
    // A report without a sender is ignored as well.
    Dispatch.DoPropChange(selector.get(), nullptr, 201, 0);
    EXPECT_FALSE(Graphic().IsBadGraph);
}

TEST_F(PropChangeDispatch, ChangesInsideACrossSectionGoToTheSection)
{
    auto section = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    // The fake is not handed to Dispatch, yet it receives the codes while it exists, so it must
    // stay in scope until the last dispatch.
    TW_FakeSectionDispatch sections;
    sections.Section = section.get();
    // One object plays both roles; the two code lists tell which route a change took.
    sections.SitePlan = section.get();
    sections.InSection = {Element};
    Dispatch.DoPropChange(Element, nullptr, 240, 0);
    EXPECT_EQ(sections.SectionCodes, std::vector<int32_t>{240});
    EXPECT_TRUE(sections.SitePlanCodes.empty());
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::PropertiesRefresh, 8));
    // Inside a site plan the site plan takes it.
    sections.InSection.clear();
    sections.InSitePlan = {Element};
    Dispatch.DoPropChange(Element, nullptr, 240, 0);
    EXPECT_EQ(sections.SitePlanCodes, std::vector<int32_t>{240});
    EXPECT_TRUE(Sink.Posted(IBorlexSurfaceSink::PropertiesRefresh, 9));
}

TEST_F(PropChangeDispatch, TheAnchorCodeRepaintsOnlyWhenTheAnchorIsShown)
{
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Sink.Clear();
        Graphic().IsBadGraph = false;
        GraphicEditorOptions().ShowAnchorPoint = shown;
        Dispatch.DoPropChange(Element, nullptr, 254, 0);
        EXPECT_TRUE(Graphic().IsBadGraph);
        EXPECT_TRUE(Graphic().IsChangedGraph);
        // The document is marked in both rounds; only the repaint depends on the option. Hidden
        // means a count of exactly 0, shown means at least 1.
        EXPECT_EQ(Sink.RepaintAllCount > 0, shown);
    }
}

TEST_F(PropChangeDispatch, ANewPageLayoutZoomsToThePageAndStoresItsStep)
{
    // Moves the zoom away from 1.0 first, so that the value checked below can only come from the
    // dispatch.
    Model.SetZoom(500, 500, 8, 0, 0);
    Dispatch.DoPropChange(Element, nullptr, 263, 0);
    EXPECT_DOUBLE_EQ(Model.ZoomFactor(), 1.0);
    EXPECT_TRUE(LastStepName().contains(LocalizedString(1521))) << LastStepName().toStdString();
    // Pins the text itself. If the lookup gave an empty string, the contains() check above would
    // pass for any step name.
    EXPECT_EQ(LocalizedString(1521), u"Change page layout"_s);
}

TEST_F(PropChangeDispatch, ReloadErrorsAreRaisedAfterTheRepaint)
{
    auto* frame = Graphic().GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
    frame->SetElementPosition(1000, 1000, 400, 400);
    frame->Basic()->SetLayer(1);
    frame->SetExtention();
    frame->RefreshError = u"The database is not reachable."_s;
    // Code 292 runs first, with nothing selected. Code 277 needs the frame selected and carrying
    // the object frame ident, and both stay set afterwards, so it comes last.
    for (const int32_t code : {292, 277}) {
        SCOPED_TRACE(code);
        if (code == 277) {
            frame->Basic()->SetIdent(WLOT_MObjectFrame);
            Graphic().SetSelectionToThis(frame);
            ASSERT_EQ(Graphic().W4_SelectedElement, frame);
        }
        Sink.Clear();
        Graphic().IsBadGraph = false;
        try {
            Dispatch.DoPropChange(frame, nullptr, code, 0);
            // ADD_FAILURE() neither throws nor returns, so the checks after the catch still run
            // when no error was raised.
            ADD_FAILURE() << "no error raised";
        } catch (const EBorlexError& error) {
            // The reload text may be the message itself or one of the collected errors, so either
            // place is accepted.
            EXPECT_TRUE(error.Message().contains(u"not reachable"_s) ||
                        error.Errors().join(u'\n').contains(u"not reachable"_s))
                << error.Message().toStdString();
        }
        // Repainted before the error left.
        EXPECT_GT(Sink.RepaintAllCount, 0);
        // The collected errors must be gone once raised, or the first round's error could turn up
        // again in the second.
        EXPECT_TRUE(Graphic().ExceptionStack.isEmpty());
    }
}

TEST_F(PropChangeDispatch, UnknownCodesDoNothing)
{
    // With an element selected, a missing selection cannot be the reason why these codes have no
    // effect.
    Graphic().SetSelectionToThis(Element);
    Sink.Clear();
    for (const int32_t code : {0, 99, 150, 199, 221, 280, 302, 307, 1000}) {
        SCOPED_TRACE(code);
        Dispatch.DoPropChange(Element, nullptr, code, 0);
        EXPECT_FALSE(Graphic().IsBadGraph);
        EXPECT_FALSE(Sink.Repainted());
    }
    // Without a selected frame object nothing at all happens.
    Dispatch.DoPropChange(nullptr, nullptr, 291, 0);
    EXPECT_FALSE(Graphic().IsBadGraph);
}

TEST_F(PropChangeDispatch, ATreeSelectionSelectsTheElementOnItsLayer)
{
    Dispatch.DoPropChange(Element, nullptr, 102, 0);
    EXPECT_EQ(Graphic().W4_SelectedElement, Element);
    EXPECT_GT(Sink.RepaintAllCount, 0);
    // An object that is no element selects nothing.
    auto selector = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    // Element is still selected from the first half and has to be released, otherwise the null
    // check would say nothing about this dispatch.
    Graphic().UI_UnselectAll();
    Dispatch.DoPropChange(selector.get(), nullptr, 102, 0);
    EXPECT_EQ(Graphic().W4_SelectedElement, nullptr);
}

TEST_F(PropChangeDispatch, APictureScaledToThePageCoversItAndRepaintsAll)
{
    auto* picture = Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    picture->SetElementPosition(100, 100, 200, 200);
    picture->Basic()->SetLayer(1);
    picture->SetExtention();
    // Not a picture: nothing.
    Graphic().SetSelectionToThis(Element);
    Dispatch.DoPropChange(Element, nullptr, 214, 0);
    EXPECT_FALSE(Graphic().IsBadGraph);
    Graphic().SetSelectionToThis(picture);
    Sink.Clear();
    Dispatch.DoPropChange(picture, nullptr, 214, 0);
    EXPECT_TRUE(Graphic().IsBadGraph);
    EXPECT_GT(Sink.RepaintAllCount, 0);
    // The picture started at 200 by 200, so matching the page's width and height proves it was
    // resized.
    EXPECT_EQ(picture->ExtR.Right - picture->ExtR.Left, Graphic().GetPageSizeX());
    EXPECT_EQ(picture->ExtR.Bottom - picture->ExtR.Top, Graphic().GetPageSizeY());
}

// The effect pages' codes reach the selected picture element: the document is marked and the
// element's rectangle repainted; on another element they do nothing.
TEST_F(PropChangeDispatch, TheEffectCodesReachTheSelectedPictureElement)
{
    auto* picture = Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawPicture>();
    picture->SetElementPosition(400, 300, 200, 150);
    picture->Basic()->SetLayer(1);
    picture->SetExtention();
    for (const int32_t code : {216, 217, 218, 219, 220}) {
        SCOPED_TRACE(code);
        Graphic().SetSelectionToThis(Element);
        // Needed in each round, because the picture half of the previous round leaves the flag
        // set.
        Graphic().IsBadGraph = false;
        Sink.Clear();
        Dispatch.DoPropChange(Element, nullptr, code, 0);
        EXPECT_FALSE(Graphic().IsBadGraph);
        EXPECT_FALSE(Sink.Repainted());

        Graphic().SetSelectionToThis(picture);
        Sink.Clear();
        Dispatch.DoPropChange(picture, nullptr, code, 0);
        EXPECT_TRUE(Graphic().IsBadGraph);
        ASSERT_FALSE(Sink.Rects.empty());
        EXPECT_TRUE(Sink.Rects.back().contains(Model.PageRectToPixels(picture->ExtR)));
    }
}
