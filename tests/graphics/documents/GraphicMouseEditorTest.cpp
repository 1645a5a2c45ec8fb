/*
 * Drives a TGraphicMouseEditor with made-up mouse and keyboard events and checks the elements,
 * undo steps, feedback shapes and notices that follow. The fixture gives each test a new layout, a
 * registry file of its own and an editor working on that layout. Whole gestures go through Drag;
 * tests that look at the feedback during a gesture call ButtonDown, MouseMove and ButtonUp
 * themselves. One page unit is one pixel, so mouse points and element positions can be compared
 * directly. The undo list starts with one step, so a StepCount of 1 at the end means that nothing
 * was stored. Notices pile up until ClearNotices, which is why tests clear them before checking
 * for a new one.
 */
#include "TW_FakeGraphicNotify.h"
#include "TW_FakeSections.h"
#include "TW_TestObjectFrame.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Google Test finds this overload through the namespace of the shape's type, so it has to stand
// outside the namespace of the tests. Without it a failed comparison would print raw bytes.
void PrintTo(const TGraphicFeedbackShape& shape, std::ostream* out)
{
    *out << "{kind " << int(shape.Kind) << ": " << shape.Rect.Left << ", " << shape.Rect.Top << ", "
         << shape.Rect.Right << ", " << shape.Rect.Bottom << "}";
}

namespace GraphicMouseEditorTestCases {

using TShape = TGraphicFeedbackShape;
using TNotice = TGraphicMouseNotice;

constexpr TGraphicMouseKeys NoKeys{};
// The three flags are Alt, Ctrl and Shift, in this order.
constexpr TGraphicMouseKeys ShiftKey{false, false, true};

// A layout on a registry of its own, undo prepared, edited in a world of one page unit per pixel.
class GraphicMouseEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry file name and the editor options belong to the whole process. The old name
        // is kept here for TearDown, and the options are reset both before and after a test, so
        // that no test sees the settings of another.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Graphic->SetIsLayout(true);
        Graphic->SetNotifySink(&Sink);
        // Leaves one step in the undo list, the base from which the tests count.
        Graphic->PrepareBackFunction();
        Editor = std::make_unique<TGraphicMouseEditor>(*Graphic);
        Editor->SetScreenWorld(TWO_System());
        Editor->SetSettings(TGraphicMouseSettings{});
    }
    void TearDown() override
    {
        // The editor works on the graphic by reference and is therefore released first; the
        // graphic itself goes later, with the members of the fixture.
        Editor.reset();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_GraphicObjects& Objects() { return *Graphic->GraphicObjects(); }
    // Adds an element of class T to the list, on layer 1. SetExtention comes last, after the
    // position is set, so that the ExtR the tests read belongs to that position.
    template <class T> T* Add(TWClass_GraphicObjects& list, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        auto* element = list.AddClassToCollection<T>();
        element->SetElementPosition(x, y, w, h);
        element->Basic()->SetLayer(1);
        element->SetExtention();
        return element;
    }
    TWClass_DrawRectangle* Rectangle(int32_t x, int32_t y, int32_t w = 100, int32_t h = 50)
    {
        return Add<TWClass_DrawRectangle>(Objects(), x, y, w, h);
    }
    void Select(std::initializer_list<TWClass_GraphicElementar*> elements)
    {
        for (TWClass_GraphicElementar* element : elements)
            element->SetSelectionFlag(true);
        // The flags alone do not tell the graphic what is selected; this call brings its selection
        // state up to date once all are set. Elements selected earlier are not cleared by Select.
        Graphic->W4_SelectionChangedSelectUnknown();
    }
    // Press, the moves, release, all with the same keys.
    void Drag(uint16_t tool, std::vector<QPoint> path, TGraphicMouseKeys keys = NoKeys)
    {
        // The path needs at least one point. A single point gives a click, pressed and released in
        // place without a move; with more points the last one is both moved to and released at.
        Editor->ButtonDown(tool, path.front(), keys);
        for (size_t i = 1; i < path.size(); ++i)
            Editor->MouseMove(tool, path[i], keys);
        Editor->ButtonUp(tool, path.back(), keys);
    }
    QString LastStepName() const
    {
        const TWLO_BackSteps* steps = Graphic->BackSteps();
        // The first step is the prepared base and not an edit, so a name is returned only when
        // there are at least two.
        return steps && steps->Count() > 1 ? steps->TheSteps.back()->StepName : QString();
    }
    qsizetype StepCount() const { return Graphic->BackSteps()->Count(); }
    bool Noticed(int32_t code, int32_t value) const
    {
        // Looks through all notices since the last ClearNotices, so neither their order nor the
        // event that caused them is checked.
        const auto& notices = Editor->Notices();
        return std::find(notices.begin(), notices.end(), TNotice{code, value}) != notices.end();
    }
    // Picks the shapes of one kind in their original order, for places where shapes of other kinds
    // may be shown as well.
    static std::vector<TShape> OfKind(const std::vector<TShape>& shapes, TShape::TKind kind)
    {
        std::vector<TShape> found;
        std::copy_if(shapes.begin(), shapes.end(), std::back_inserter(found),
                     [&](const TShape& s) { return s.Kind == kind; });
        return found;
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    // Declared before Graphic and so destroyed after it: the graphic's pointer to the sink stays
    // valid as long as the graphic exists.
    TW_FakeGraphicNotify Sink;
    std::unique_ptr<TWClass_Graphic> Graphic;
    std::unique_ptr<TGraphicMouseEditor> Editor;
};

// --- Creating ---------------------------------------------------------------------------------------------

TEST_F(GraphicMouseEditor, RectangleToolCreatesOnlyByDragging)
{
    struct TCase
    {
        const char* Name;
        std::vector<QPoint> Path;
        bool Created;
        TWRect Extent;
    };
    // The second case does move the mouse, but ends where it began, and still counts as no drag.
    // In the third the middle point leaves no trace: the extent runs from the press to the
    // release.
    const TCase cases[] = {
        {"click without move", {{100, 100}}, false, {}},
        {"moved and back to the start", {{100, 100}, {150, 140}, {100, 100}}, false, {}},
        {"drag down right", {{100, 100}, {200, 150}, {300, 250}}, true, {100, 100, 300, 250}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Graphic->GraphicObjects()->FreeAll();
        Editor->ClearNotices();
        // The undo list lives on from case to case although the objects are freed, so steps are
        // counted from here and not from 1.
        const qsizetype steps = StepCount();
        Drag(WLOT_DrawRectangle, c.Path);
        ASSERT_EQ(Objects().Count(), c.Created ? 1 : 0);
        EXPECT_EQ(StepCount(), steps + (c.Created ? 1 : 0));
        EXPECT_EQ(Noticed(2, 0), c.Created);
        EXPECT_TRUE(Editor->Feedback().empty());
        if (!c.Created)
            continue;
        EXPECT_EQ(Objects().ElementAt(0)->ExtR, c.Extent);
        EXPECT_EQ(LastStepName(), u"Rectangle draw"_s);
        EXPECT_TRUE(Graphic->IsBadGraph);
    }
}

TEST_F(GraphicMouseEditor, FrameToolsCreateTheirFrameOnThePage)
{
    struct TCase
    {
        uint16_t Tool;
        const TW_MetaClass* Class;
    };
    for (const TCase& c : {TCase{WLOT_SObjectFrame, &TWClass_SObjectFrame::StaticClass()},
                           TCase{WLOT_MObjectFrame, &TWClass_MObjectFrame::StaticClass()}}) {
        SCOPED_TRACE(c.Tool);
        Graphic->GraphicObjects()->FreeAll();
        const qsizetype steps = StepCount();
        Drag(c.Tool, {{100, 100}, {400, 300}, {700, 500}});
        ASSERT_EQ(Objects().Count(), 1);
        TWClass_GraphicElementar* frame = Objects().ElementAt(0);
        // Compares the address of the class description, so the frame has to be of exactly this
        // class; a derived one would not do.
        EXPECT_EQ(&frame->ClassType(), c.Class);
        EXPECT_EQ(frame->ExtR, (TWRect{100, 100, 700, 500}));
        // The drag is 600 wide, from 100 to 700, so it stays above the minimum width of 500 that
        // the new frame must carry.
        EXPECT_EQ(frame->Basic()->MinXWide(), 500);
        EXPECT_EQ(StepCount(), steps + 1);
    }
}

TEST_F(GraphicMouseEditor, CreatingShowsTheNewOutlineWhileDragging)
{
    Editor->ButtonDown(WLOT_DrawRectangle, {100, 100}, NoKeys);
    Editor->MouseMove(WLOT_DrawRectangle, {180, 130}, NoKeys);
    // The comparison covers the whole feedback: one outline from the press to the mouse and
    // nothing beside it.
    const std::vector<TShape> expected{{TShape::Outline, {100, 100, 180, 130}}};
    EXPECT_EQ(Editor->Feedback(), expected);
    EXPECT_TRUE(Noticed(3, 1));
    Editor->EraseFeedback();
    EXPECT_TRUE(Editor->Feedback().empty());
}

TEST_F(GraphicMouseEditor, LogElementsNeedASelectedGroup)
{
    // The log, the depth scale and their kin only live inside a frame.
    for (uint16_t tool :
         {uint16_t(WLOT_DrawLog), uint16_t(WLOT_DrawDepthScale), uint16_t(WLOT_DrawSymbolLog)}) {
        SCOPED_TRACE(tool);
        // The lookup offers an element class for every tool, so a missing class cannot be the
        // reason why nothing is created; what is missing is the selected group.
        Editor->SetElementClassLookup([](uint16_t) { return &TWClass_DrawRectangle::StaticClass(); });
        Drag(tool, {{100, 100}, {300, 300}});
        EXPECT_EQ(Objects().Count(), 0);
        EXPECT_EQ(StepCount(), 1);
    }
}

TEST_F(GraphicMouseEditor, DepthScaleTakesTheTopAndHeightOfItsFrame)
{
    // The depth scale class comes with the log elements; any element class shows the placing.
    Editor->SetElementClassLookup([](uint16_t) { return &TWClass_DrawRectangle::StaticClass(); });
    struct TCase
    {
        const char* Name;
        bool SingleObjectFrame;
        int32_t Height;
    };
    // The same click at (400, 500) is made in both kinds of group, each 1200 high. Only the
    // single-object frame hands its height on to the new element; in a plain group it gets 100.
    for (const TCase& c : {TCase{"single-object frame", true, 1200}, TCase{"plain group", false, 100}}) {
        SCOPED_TRACE(c.Name);
        Graphic->GraphicObjects()->FreeAll();
        TWClass_GraphicGroup* group = nullptr;
        if (c.SingleObjectFrame)
            group = static_cast<TWClass_GraphicGroup*>(
                Objects().AddClassToCollection(TW_TestObjectFrame::StaticClass()));
        else
            group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
        group->SetElementPosition(200, 300, 1000, 1200);
        group->Basic()->SetLayer(1);
        group->SetExtention();
        Select({group});
        Drag(WLOT_DrawDepthScale, {{400, 500}});
        ASSERT_EQ(group->ChildCount(), 1);
        // The clicked x of 400 is kept, but the clicked y of 500 is dropped: the element begins at
        // 0 in both cases.
        const TWClass_GraphicBasic* basic = group->ChildAt(0)->Basic();
        EXPECT_EQ(basic->XPos(), 400);
        EXPECT_EQ(basic->YPos(), 0);
        EXPECT_EQ(basic->XWide(), 100);
        EXPECT_EQ(basic->YWide(), c.Height);
        EXPECT_EQ(basic->Style() & (4 | 8 | 16), 0);
    }
}

TEST_F(GraphicMouseEditor, ARectangleDrawnInsideTheSelectedGroupBecomesItsMember)
{
    TWClass_GraphicGroup* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    group->SetElementPosition(200, 300, 1000, 1000);
    group->Basic()->SetLayer(1);
    group->SetExtention();
    Select({group});
    Drag(WLOT_DrawRectangle, {{300, 400}, {400, 500}, {500, 600}});
    ASSERT_EQ(group->ChildCount(), 1);
    // The extent of the member is given in page coordinates, equal to the mouse points, although
    // the element lies in a group that starts at (200, 300).
    EXPECT_EQ(group->ChildAt(0)->ExtR, (TWRect{300, 400, 500, 600}));
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_EQ(LastStepName(), u"Rectangle draw"_s);
}

TEST_F(GraphicMouseEditor, AClickOutsideTheSelectedGroupCreatesNothing)
{
    TWClass_GraphicGroup* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    group->SetElementPosition(200, 300, 100, 100);
    group->Basic()->SetLayer(1);
    group->SetExtention();
    Select({group});
    // Press and release both lie left of and above the group, which spans 200..300 x 300..400. The
    // rectangle may not fall back to the top level either, so the count there stays 1.
    Drag(WLOT_DrawRectangle, {{50, 50}, {90, 90}});
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_EQ(group->ChildCount(), 0);
}

// --- Polylines --------------------------------------------------------------------------------------------

TEST_F(GraphicMouseEditor, PolylinePointByPoint)
{
    struct TCase
    {
        const char* Name;
        TGraphicMouseKeys Keys;
        QPoint Second;
        QPoint Expected;
    };
    // Shift keeps the larger of the two distances from the previous point (100, 100). For (200,
    // 110) these are 100 and 10, so y goes back to 100; for (108, 220) they are 8 and 120, so x
    // goes back to 100.
    const TCase cases[] = {
        {"free", NoKeys, {200, 130}, {200, 130}},
        {"Shift keeps it horizontal", ShiftKey, {200, 110}, {200, 100}},
        {"Shift keeps it vertical", ShiftKey, {108, 220}, {100, 220}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Graphic->GraphicObjects()->FreeAll();
        Graphic->ClearSelection();
        // With this tool a click sets one point and leaves the line open, so that the next click
        // continues it.
        Drag(WLOT_DrawPolyLine, {{100, 100}});
        Editor->MouseMove(WLOT_DrawPolyLine, c.Second, c.Keys);
        // The segment to the mouse is shown between the clicks, with no button held.
        EXPECT_EQ(OfKind(Editor->Feedback(), TShape::Segment).size(), 1u);
        Drag(WLOT_DrawPolyLine, {c.Second}, c.Keys);
        // Taken after the second point, so the one step expected below comes from the double click
        // that ends the line.
        const qsizetype steps = StepCount();
        EXPECT_TRUE(Editor->DoubleClick(WLOT_DrawPolyLine, c.Second));
        ASSERT_EQ(Objects().Count(), 1);
        auto* polyLine = static_cast<TWClass_DrawPolyLine*>(Objects().ElementAt(0));
        // The double click lies on the second point and must not add a third.
        ASSERT_EQ(polyLine->PolyPoints()->Count(), 2);
        QPoint second;
        polyLine->GetPoint(1, second);
        EXPECT_EQ(second, c.Expected);
        EXPECT_EQ(StepCount(), steps + 1);
        EXPECT_TRUE(LastStepName().endsWith(u" draw"_s)) << LastStepName().toStdString();
        EXPECT_FALSE(Graphic->W4_PolyStarted);
    }
}

TEST_F(GraphicMouseEditor, APolylineOfOnePointIsRemoved)
{
    Drag(WLOT_DrawPolyLine, {{100, 100}});
    ASSERT_EQ(Objects().Count(), 1);
    // The double click answers false because no line came of it. The element with its single point
    // disappears, and no step is stored for it.
    EXPECT_FALSE(Editor->DoubleClick(WLOT_DrawPolyLine, {100, 100}));
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_EQ(StepCount(), 1);
}

TEST_F(GraphicMouseEditor, NodeEditingOfTheSelectedPolyline)
{
    // A polyline (100,100) (300,100) (300,300), selected.
    Drag(WLOT_DrawPolyLine, {{100, 100}});
    Drag(WLOT_DrawPolyLine, {{300, 100}});
    Drag(WLOT_DrawPolyLine, {{300, 300}});
    ASSERT_TRUE(Editor->DoubleClick(WLOT_DrawPolyLine, {300, 300}));
    auto* polyLine = static_cast<TWClass_DrawPolyLine*>(Objects().ElementAt(0));
    ASSERT_EQ(Graphic->W4_SelectedElement, polyLine);
    constexpr uint16_t Nodes = TGraphicMouseEditor::ToolNodeEdit;
    // Cleared so that the check after the node has moved is not already met by the drawing of the
    // line.
    Graphic->IsBadGraph = false;

    // Shift toggles the discontinuity of the node under the mouse; no drag starts.
    Editor->ButtonDown(Nodes, {301, 99}, ShiftKey);
    EXPECT_TRUE(polyLine->PolyPoints()->PointAt(1)->Unstetig());
    EXPECT_FALSE(Editor->Dragging());

    // Dragging the node moves it (the press is caught onto the node, which then follows the
    // mouse); the feedback is its two segments.
    Editor->ButtonDown(Nodes, {302, 101}, NoKeys);
    ASSERT_TRUE(Editor->Dragging());
    Editor->MouseMove(Nodes, {352, 151}, NoKeys);
    // Both segments end at the mouse and start at the neighbours that stay in place, (100, 100)
    // and (300, 300). The comparison also fixes their order.
    const std::vector<TShape> segments{{TShape::Segment, {100, 100, 352, 151}},
                                       {TShape::Segment, {300, 300, 352, 151}}};
    EXPECT_EQ(Editor->Feedback(), segments);
    Editor->ButtonUp(Nodes, {352, 151}, NoKeys);
    QPoint moved;
    polyLine->GetPoint(1, moved);
    EXPECT_EQ(moved, QPoint(352, 151));
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_TRUE(Editor->Feedback().empty());

    // Ctrl inserts a node at the mouse.
    Editor->ButtonDown(Nodes, {200, 100}, TGraphicMouseKeys{false, true, false});
    EXPECT_EQ(polyLine->PolyPoints()->Count(), 4);
    EXPECT_FALSE(Editor->Dragging());

    // Away from every node nothing happens.
    Editor->ButtonDown(Nodes, {700, 700}, NoKeys);
    EXPECT_FALSE(Editor->Dragging());
}

// --- Selecting, moving, resizing
// ----------------------------------------------------------------------------

TEST_F(GraphicMouseEditor, BottomRightHandleResizes)
{
    // The rectangle spans 100..200 x 100..150; the handle square is 2 x 3 wide about (200, 150),
    // without its right and bottom edges.
    struct TCase
    {
        QPoint Press;
        bool Handle;
    };
    // The square reaches 3 to each side of the corner, so 197 and 147 are the first values inside,
    // while 203 and 153 are the first ones outside.
    const TCase cases[] = {
        {{197, 147}, true}, {{202, 152}, true}, {{200, 150}, true}, {{203, 150}, false}, {{200, 153}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Press.x() << "," << c.Press.y());
        Graphic->GraphicObjects()->FreeAll();
        TWClass_DrawRectangle* rectangle = Rectangle(100, 100);
        Select({rectangle});
        Editor->ClearNotices();
        const qsizetype steps = StepCount();
        Editor->ButtonDown(0, c.Press, NoKeys);
        // 4 stands for the bottom right handle, 0 for none.
        EXPECT_EQ(Editor->ActCorner(), c.Handle ? 4 : 0);
        // A handle moves the drag's origin onto its corner: the offset counts from there.
        const QPoint to(250, 180);
        Editor->MouseMove(0, to, NoKeys);
        // Counted from a press at (197, 147), the move to (250, 180) would be 53 by 33 and put the
        // corner at (253, 183). Counted from the corner itself it ends at the mouse, whichever
        // point of the handle was pressed.
        if (c.Handle) {
            EXPECT_EQ(OfKind(Editor->Feedback(), TShape::Outline),
                      (std::vector<TShape>{{TShape::Outline, {100, 100, 250, 180}}}));
            EXPECT_EQ(OfKind(Editor->Feedback(), TShape::Handle).size(), 1u);
        }
        Editor->ButtonUp(0, to, NoKeys);
        if (!c.Handle) {
            // No resize: whatever the press picked keeps its size.
            EXPECT_EQ(rectangle->ExtR.Right - rectangle->ExtR.Left, 100);
            EXPECT_EQ(rectangle->ExtR.Bottom - rectangle->ExtR.Top, 50);
            continue;
        }
        EXPECT_EQ(rectangle->ExtR, (TWRect{100, 100, 250, 180}));
        EXPECT_EQ(LastStepName(), u"Scale element(s)"_s);
        EXPECT_EQ(StepCount(), steps + 1);
        EXPECT_TRUE(Noticed(26, 1));
        EXPECT_TRUE(Noticed(3, 1));
    }
}

TEST_F(GraphicMouseEditor, MovingTwoElementsShowsBothOutlinesAndStoresOneStep)
{
    TWClass_DrawRectangle* a = Rectangle(100, 100);
    TWClass_DrawRectangle* b = Rectangle(400, 300);
    Select({a, b});
    // The press lies inside the first rectangle only, yet the drag carries everything that is
    // selected.
    Editor->ButtonDown(0, {150, 120}, NoKeys);
    Editor->MouseMove(0, {170, 130}, NoKeys);
    Editor->MouseMove(0, {190, 145}, NoKeys);
    // The offset is the whole way from the press, 190 - 150 = 40 and 145 - 120 = 25, and not that
    // of the last move.
    EXPECT_EQ(Editor->ByX(), 40);
    EXPECT_EQ(Editor->ByY(), 25);
    const std::vector<TShape> expected{{TShape::Outline, {140, 125, 240, 175}},
                                       {TShape::Outline, {440, 325, 540, 375}}};
    EXPECT_EQ(Editor->Feedback(), expected);
    EXPECT_TRUE(Noticed(3, 3));
    Editor->ButtonUp(0, {190, 145}, NoKeys);
    EXPECT_EQ(a->ExtR, (TWRect{140, 125, 240, 175}));
    EXPECT_EQ(b->ExtR, (TWRect{440, 325, 540, 375}));
    // The base and one step: two elements and two moves are still undone together.
    EXPECT_EQ(StepCount(), 2);
    EXPECT_EQ(LastStepName(), u"Move element(s)"_s);
    EXPECT_TRUE(Noticed(26, 1));
    EXPECT_TRUE(Editor->Feedback().empty());
}

TEST_F(GraphicMouseEditor, AnEdgeSharedAfterTheMoveGivesOneAlignmentLine)
{
    TWClass_DrawRectangle* moved = Rectangle(100, 100);
    Rectangle(300, 600, 200, 80);
    Select({moved});
    // The drag of (200, 100) brings the left edge from 100 to 300, where the other rectangle
    // begins. None of its other edges meets one of that rectangle, so just one line is expected,
    // running over the full height of the page.
    Drag(0, {{150, 120}, {350, 220}});
    ASSERT_EQ(moved->ExtR, (TWRect{300, 200, 400, 250}));
    const TWRect page = Graphic->GetFullPageRect();
    const std::vector<TShape> expected{{TShape::AlignLine, {300, page.Top, 300, page.Bottom}}};
    // Unlike the outlines, the alignment line outlasts the release and stays until it is erased.
    EXPECT_EQ(Editor->Feedback(), expected);
    Editor->EraseFeedback();
    EXPECT_TRUE(Editor->Feedback().empty());

    // Switched off, none is shown.
    TGraphicMouseSettings settings;
    settings.ShowAlignLines = false;
    Editor->SetSettings(settings);
    // The element returns to its old place, where the edges still meet, so only the setting can be
    // the reason that no line appears.
    Drag(0, {{350, 220}, {350, 240}, {350, 220}});
    EXPECT_FALSE(Editor->CheckShowPositionAligns());
    EXPECT_TRUE(Editor->Feedback().empty());
}

TEST_F(GraphicMouseEditor, DraggingOverEmptyPaperSelectsWhatLiesInside)
{
    TWClass_DrawRectangle* inside = Rectangle(100, 100);
    TWClass_DrawRectangle* across = Rectangle(250, 100);
    // The press hits neither rectangle, so it starts a band. The band ends at x = 300 and cuts
    // through the second rectangle, which spans 250..350; touching is not enough to be selected.
    Editor->ButtonDown(0, {50, 50}, NoKeys);
    Editor->MouseMove(0, {300, 200}, NoKeys);
    const std::vector<TShape> band{{TShape::RubberBand, {50, 50, 300, 200}}};
    EXPECT_EQ(Editor->Feedback(), band);
    Editor->ButtonUp(0, {300, 200}, NoKeys);
    EXPECT_TRUE(inside->IsSelected());
    EXPECT_FALSE(across->IsSelected());
    EXPECT_EQ(Graphic->W4_CountSelected, 1);
    // Selecting changes no element and is not stored as a step.
    EXPECT_EQ(StepCount(), 1);
    EXPECT_TRUE(Editor->Feedback().empty());
}

TEST_F(GraphicMouseEditor, AToolOtherThanSelectShowsTheCursorPosition)
{
    // No button has been pressed here: moving the mouse alone puts the position into the page and
    // posts the notice.
    Editor->MouseMove(WLOT_DrawRectangle, {120, 340}, NoKeys);
    EXPECT_TRUE(Noticed(3, 2));
    const TWL_ObjPKoord& cursor = Graphic->GraphicPage()->ObjPosPoint;
    EXPECT_EQ(cursor.ObjPointType, PPT_Curs);
    EXPECT_EQ(QPoint(cursor.ObjPointX1, cursor.ObjPointY1), QPoint(120, 340));
    // Needed before the counter-check, as the notice of the first move would still be found.
    Editor->ClearNotices();
    Editor->MouseMove(0, {150, 350}, NoKeys);
    EXPECT_FALSE(Noticed(3, 2));
}

TEST_F(GraphicMouseEditor, ScrollingRedrawsTheFeedbackOnlyAfterTheFirstMove)
{
    Editor->ButtonDown(TGraphicMouseEditor::ToolZoom, {100, 100}, NoKeys);
    // The press alone has drawn nothing yet, so scrolling may not produce a band. Once the mouse
    // has moved, the same call draws one from the press to the point it is given.
    Editor->DrawScrollFeedback(TGraphicMouseEditor::ToolZoom, {400, 300}, NoKeys);
    EXPECT_TRUE(Editor->Feedback().empty());
    Editor->MouseMove(TGraphicMouseEditor::ToolZoom, {200, 150}, NoKeys);
    Editor->DrawScrollFeedback(TGraphicMouseEditor::ToolZoom, {400, 300}, NoKeys);
    EXPECT_EQ(Editor->Feedback(), (std::vector<TShape>{{TShape::RubberBand, {100, 100, 400, 300}}}));
    Editor->EraseScrollFeedback();
    EXPECT_TRUE(Editor->Feedback().empty());
    Editor->ButtonUp(TGraphicMouseEditor::ToolZoom, {400, 300}, NoKeys);
    // The rectangle runs from the press to the release. Zooming leaves the document as it is and
    // stores no step.
    EXPECT_EQ(Editor->ZoomRect(), (TWRect{100, 100, 400, 300}));
    EXPECT_EQ(StepCount(), 1);
}

TEST_F(GraphicMouseEditor, PenToolPicksOneElement)
{
    TWClass_DrawRectangle* a = Rectangle(100, 100);
    TWClass_DrawRectangle* b = Rectangle(400, 100);
    constexpr uint16_t Pen = TGraphicMouseEditor::ToolPen;
    Editor->ButtonDown(Pen, {150, 120}, NoKeys);
    Editor->ButtonUp(Pen, {150, 120}, NoKeys);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(Noticed(16, 1));
    Editor->ClearNotices();
    Editor->ButtonDown(Pen, {450, 120}, NoKeys);
    // The pen picks on the press, before any release, and replaces the earlier choice instead of
    // adding to it.
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(Noticed(16, 1));
    Editor->ButtonUp(Pen, {450, 120}, NoKeys);
    Editor->ClearNotices();
    // A press on empty paper clears the selection and is reported like a pick; no drag is left
    // open.
    Editor->ButtonDown(Pen, {1500, 1500}, NoKeys);
    EXPECT_FALSE(b->IsSelected());
    EXPECT_TRUE(Noticed(16, 1));
    EXPECT_FALSE(Editor->Dragging());
}

TEST_F(GraphicMouseEditor, ADoubleClickNoElementHandlesIsPassedOn)
{
    Rectangle(100, 100);
    // The answer false and the notice go together: nothing here handled the double click, so it is
    // reported further.
    EXPECT_FALSE(Editor->DoubleClick(0, {150, 120}));
    EXPECT_TRUE(Noticed(25, 0));
}

TEST_F(GraphicMouseEditor, KeyboardMove)
{
    TWClass_DrawRectangle* rectangle = Rectangle(100, 100);
    Select({rectangle});
    // The answer tells whether anything moved. Such a move is stored under the same step name as
    // one made with the mouse.
    EXPECT_TRUE(Editor->KeyboardMove(10, 0));
    EXPECT_EQ(rectangle->ExtR, (TWRect{110, 100, 210, 150}));
    EXPECT_EQ(LastStepName(), u"Move element(s)"_s);
    EXPECT_TRUE(Noticed(3, 1));
    // The places before and after, widened by the handles (3 + 1) and a pixel at right and bottom.
    const QRegion invalid = Editor->InvalidRegion();
    // The old place 100..200 x 100..150, widened by 4 on each side and by a further pixel at right
    // and bottom, starts at 96 and measures 109 by 59. The new place lies 10 further right and so
    // starts at 106.
    EXPECT_TRUE(invalid.contains(QRect(96, 96, 109, 59)));
    EXPECT_TRUE(invalid.contains(QRect(106, 96, 109, 59)));
    EXPECT_FALSE(invalid.contains(QPoint(50, 50)));

    // A fixed element corrects the move to nothing: no step.
    Graphic->FixSelectedObjects(false);
    const qsizetype steps = StepCount();
    EXPECT_FALSE(Editor->KeyboardMove(0, -1));
    EXPECT_EQ(rectangle->ExtR, (TWRect{110, 100, 210, 150}));
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(GraphicMouseEditor, AReadOnlyLayoutIsNotEdited)
{
    TWClass_DrawRectangle* rectangle = Rectangle(100, 100);
    // A quick layout cannot be edited. Both ways of changing it are tried, dragging an element and
    // drawing a new one, and neither may select, move, add or store anything.
    Graphic->SetIsQuickLayout(true);
    Drag(0, {{150, 120}, {250, 220}});
    Drag(WLOT_DrawRectangle, {{500, 500}, {600, 600}});
    EXPECT_FALSE(rectangle->IsSelected());
    EXPECT_EQ(rectangle->ExtR, (TWRect{100, 100, 200, 150}));
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_EQ(StepCount(), 1);
}

// A link of the page's link map is clicked in a quick-view layout, or with Alt and Ctrl held in any
// layout; elsewhere, or with those keys beside every link, the click selects as always.
TEST_F(GraphicMouseEditor, ALinkClickedInTheQuickViewOrWithAltAndCtrlIsPosted)
{
    TWClass_DrawRectangle* rectangle = Rectangle(100, 100);
    // The link covers the rectangle's place, so (150, 120) lies on both and shows which of them
    // gets the click, while (500, 500) lies on neither.
    Graphic->LinkMapItems()->AddItem()->SetRectangle(100, 100, 300, 200);
    constexpr TGraphicMouseKeys AltCtrl{true, true, false};
    struct TCase
    {
        const char* Name;
        bool QuickLayout;
        uint16_t Tool;
        TGraphicMouseKeys Keys;
        QPoint Point;
        bool Posted;
    };
    const TCase cases[] = {
        {"quick view, on the link", true, TGraphicMouseEditor::ToolSelect, NoKeys, {150, 120}, true},
        {"quick view, beside it", true, TGraphicMouseEditor::ToolSelect, NoKeys, {500, 500}, false},
        {"layout, Alt and Ctrl, on the link", false, TGraphicMouseEditor::ToolSelect, AltCtrl, {150, 120}, true},
        {"layout, pen, Alt and Ctrl", false, TGraphicMouseEditor::ToolPen, AltCtrl, {150, 120}, true},
        {"layout, Alt and Ctrl, beside it", false, TGraphicMouseEditor::ToolSelect, AltCtrl, {500, 500}, false},
        {"layout, no keys", false, TGraphicMouseEditor::ToolSelect, NoKeys, {150, 120}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Graphic->SetIsQuickLayout(c.QuickLayout);
        // Selection and notices would otherwise carry over from the previous case and satisfy or
        // spoil its checks.
        Graphic->UI_UnselectAll();
        Editor->ClearNotices();
        Editor->ButtonDown(c.Tool, c.Point, c.Keys);
        Editor->ButtonUp(c.Tool, c.Point, c.Keys);
        EXPECT_EQ(Noticed(30, 0), c.Posted);
        // Only the plain click in the layout selects.
        EXPECT_EQ(rectangle->IsSelected(), !c.QuickLayout && !c.Keys.Alt);
    }
}

// The section tool offers the point to the log columns; nothing is selected or moved.
TEST_F(GraphicMouseEditor, TheSectionToolPicksTheLayerUnderTheMouse)
{
    // The fake is not handed to anything: existing is enough for the tool to reach it, so it has
    // to live until the end of the test. It records the calls it receives.
    TW_FakeLogColumns logs;
    auto* group = Objects().AddClassToCollection<TWClass_GraphicGroup>();
    auto* column = Add<TWClass_DrawRectangle>(*group->Children(), 1000, 500, 200, 1000);
    // The element is a plain rectangle; its ident makes it count as a log column.
    column->Basic()->SetIdent(WLOT_DrawLog);
    column->Basic()->SetElementName(u"Column"_s);
    Drag(TGraphicMouseEditor::ToolSection, {{1050, 700}, {1100, 800}}, ShiftKey);
    // One call for the whole gesture: the press picks, while the move and the release add nothing.
    // The recorded name shows which column was offered.
    EXPECT_EQ(logs.Calls, QStringList{u"Pick Column"_s});
    EXPECT_EQ(Graphic->SectionTool().Count(), 1);
    EXPECT_FALSE(column->IsSelected());
    EXPECT_EQ(column->ExtR, (TWRect{1000, 500, 1200, 1500}));
    EXPECT_EQ(StepCount(), 1);
}

// --- Snapping
// --------------------------------------------------------------------------------------------------

TEST_F(GraphicMouseEditor, NewElementsSnapToTheNearestPointWithinTheDistance)
{
    Rectangle(100, 100); // corners (100,100) (200,100) (100,150) (200,150)
    Rectangle(240, 100); // corner (240,100)
    struct TCase
    {
        const char* Name;
        TGraphicMouseSettings Settings;
        QPoint Press;
        QPoint Origin;
    };
    // (215, 112) lies 15 beside and 12 below the corner (200, 100): near enough for a distance of
    // 20, too far for 10. (205, 135) has corners above and below at x = 200 and takes (200, 150),
    // which is 15 away in y and not 35.
    const TCase cases[] = {
        {"within the distance", {true, 20, 3, false}, {215, 112}, {200, 100}},
        {"outside it", {true, 10, 3, false}, {215, 112}, {215, 112}},
        {"snapping off", {false, 20, 3, false}, {215, 112}, {215, 112}},
        {"both axes count", {true, 20, 3, false}, {205, 135}, {200, 150}},
        // (220,100) lies 20 from (200,100) and from (240,100): the later element wins.
        {"equal distance", {true, 20, 3, false}, {220, 100}, {240, 100}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Editor->SetSettings(c.Settings);
        // Only the origin is of interest here; the release at (700, 700) is far from all corners.
        Drag(WLOT_DrawRectangle, {c.Press, {700, 700}});
        TWClass_GraphicElementar* created = Objects().ElementAt(Objects().Count() - 1);
        EXPECT_EQ(created->Basic()->XYPos(), c.Origin);
        // The new rectangle has to go before the next case, as its own corners could be snapped
        // to. The selection is cleared with it, so the next drag again starts with nothing
        // selected.
        created->FreeMySelf();
        Graphic->ClearSelection();
    }
    // The settings of the window hold only for its events.
    EXPECT_EQ(GraphicEditorOptions().SnapDistance, 20);
}

} // namespace GraphicMouseEditorTestCases
