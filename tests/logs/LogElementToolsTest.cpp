// The mouse editing's log tools, with the logs subsystem's element classes installed as the program
// installs them: inside a selected frame they create their log element with the defaults of their
// kind; without a frame they create nothing.

#include "TW_FakeGraphicNotify.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/documents/hooks/IBorlexElementKinds.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "logdata/TSVO_SpecialPics.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGWater.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/elements/TW_DrawSamples.h"
#include "logs/elements/TW_DrawSymbolLog.h"
#include "logs/elements/TW_DrawVarPicture.h"
#include "logs/elements/TW_DrawVarText.h"
#include "logs/elements/TW_DrawWell.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LogElementToolsTestDetail {

// Value-initialised key state, passed with every press, move and release here.
constexpr TGraphicMouseKeys NoKeys{};

// A layout on a registry of its own, edited in a world of one page unit per pixel, the log
// element classes installed for the test's lifetime.
class LogElementTools : public ::testing::Test
{
protected:
    // The old registry name is saved before the redirect so that TearDown can restore it. The
    // hook, the registry name and the editor options are all shared by the process, so each is set
    // to a known state first. The editor comes last because it is built on the finished graphic.
    void SetUp() override
    {
        TLogElementKindsHook::Install();
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Graphic->SetIsLayout(true);
        Graphic->SetNotifySink(&Sink);
        Graphic->PrepareBackFunction();
        Editor = std::make_unique<TGraphicMouseEditor>(*Graphic);
        // With a default world the pixel points given to the editor can be compared directly with
        // element positions.
        Editor->SetScreenWorld(TWO_System());
        Editor->SetSettings(TGraphicMouseSettings{});
    }
    // Runs against the order of SetUp: the editor works on the graphic and has to go before it,
    // and the shared state is put back only when neither exists any more.
    void TearDown() override
    {
        Editor.reset();
        Graphic.reset();
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
        TLogElementKindsHook::Remove();
    }
    TWClass_GraphicObjects& Objects() { return *Graphic->GraphicObjects(); }
    // A selected frame at (200, 300) of 1000 x 1200.
    template <class T> T* SelectedFrame()
    {
        T* frame = Objects().AddClassToCollection<T>();
        // The frame spans x 200 to 1200 and y 300 to 1500, so a press at (400, 500) falls inside
        // it and one at (50, 50) outside.
        frame->SetElementPosition(200, 300, 1000, 1200);
        frame->Basic()->SetLayer(1);
        frame->SetExtention();
        // The flag is set on the element directly, so the graphic has to be told afterwards that
        // its selection changed.
        frame->SetSelectionFlag(true);
        Graphic->W4_SelectionChangedSelectUnknown();
        return frame;
    }
    // Presses at the first point, moves through the others and releases at the last. The path must
    // hold at least one point, since front() and back() are read without a check; with a single
    // point it is a plain click.
    void Drag(uint16_t tool, std::vector<QPoint> path)
    {
        Editor->ButtonDown(tool, path.front(), NoKeys);
        for (size_t i = 1; i < path.size(); ++i)
            Editor->MouseMove(tool, path[i], NoKeys);
        Editor->ButtonUp(tool, path.back(), NoKeys);
    }
    // Number of recorded undo steps. Tests compare it before and after an action, so steps from
    // building the frame do not matter.
    qsizetype StepCount() const { return Graphic->BackSteps()->Count(); }

    QTemporaryDir FFolder;
    QString FPrevious;
    // Declared before the graphic, which keeps a pointer to it, so the sink is destroyed after the
    // graphic.
    TW_FakeGraphicNotify Sink;
    std::unique_ptr<TWClass_Graphic> Graphic;
    std::unique_ptr<TGraphicMouseEditor> Editor;
};

TEST_F(LogElementTools, TheLogToolInAMultiObjectFrameCreatesALayerColumn)
{
    auto* frame = SelectedFrame<TWClass_MObjectFrame>();
    // Taken after the frame is set up, so only the step of the drag itself is counted.
    const qsizetype steps = StepCount();
    Drag(WLOT_DrawLog, {{400, 500}, {600, 700}, {900, 1000}});
    ASSERT_EQ(frame->ChildCount(), 1);
    TWClass_GraphicElementar* log = frame->ChildAt(0);
    // Compares the address of the class descriptor, so a derived class would not pass.
    EXPECT_EQ(&log->ClassType(), &TWClass_DrawLog::StaticClass());
    // The minimum sizes come from the defaults of the kind, while the position is the point of the
    // press.
    EXPECT_EQ(log->Basic()->MinXWide(), 400);
    EXPECT_EQ(log->Basic()->MinYWide(), 200);
    EXPECT_EQ(log->Basic()->XPos(), 400);
    EXPECT_EQ(log->Basic()->YPos(), 500);
    EXPECT_TRUE(log->IsSelected(Graphic->ActLayer(), Graphic->LAYER_AllEnabled()));
    EXPECT_EQ(StepCount(), steps + 1);
}

TEST_F(LogElementTools, TheDepthScaleSitsAtTheTopOfItsFrame)
{
    struct TCase
    {
        const char* Name;
        bool SingleObjectFrame;
        int32_t Height;
    };
    for (const TCase& c : {TCase{"single-object frame: its height", true, 1200},
                           TCase{"multi-object frame: 100", false, 100}}) {
        SCOPED_TRACE(c.Name);
        // Clears the frame of the previous case, so that the new frame is the only object and its
        // child count starts at zero.
        Objects().FreeAll();
        // The two branches yield different pointer types; the cast gives the conditional a common
        // one.
        TWClass_GraphicGroup* frame = c.SingleObjectFrame
                                          ? static_cast<TWClass_GraphicGroup*>(SelectedFrame<TWClass_SObjectFrame>())
                                          : SelectedFrame<TWClass_MObjectFrame>();
        const qsizetype steps = StepCount();
        // Created at the press: at y 0 with the height of its kind's defaults.
        Editor->ButtonDown(WLOT_DrawDepthScale, {400, 500}, NoKeys);
        ASSERT_EQ(frame->ChildCount(), 1);
        TWClass_GraphicElementar* scale = frame->ChildAt(0);
        EXPECT_EQ(&scale->ClassType(), &TWClass_DrawDepthScale::StaticClass());
        // This pointer is read again after the release, so the test also relies on the release
        // keeping the same element instead of replacing it.
        const TWClass_GraphicBasic* basic = scale->Basic();
        EXPECT_EQ(basic->XPos(), 400);
        EXPECT_EQ(basic->YPos(), 0);
        EXPECT_EQ(basic->XWide(), 100);
        EXPECT_EQ(basic->YWide(), c.Height);
        EXPECT_EQ(basic->MinXWide(), 50);
        EXPECT_EQ(basic->MinYWide(), 200);
        // The mask is 28: these three style bits must be clear, while others may be set.
        EXPECT_EQ(basic->Style() & (4 | 8 | 16), 0);
        // Stored at the release, the frame stretches it over its own top and height.
        Editor->ButtonUp(WLOT_DrawDepthScale, {400, 500}, NoKeys);
        ASSERT_EQ(frame->ChildCount(), 1);
        EXPECT_EQ(basic->XPos(), 400);
        // The top moves from 0 to the frame's 300 and the height becomes 1200, which for the
        // multi-object frame is a change from 100. The x position of the press is kept.
        EXPECT_EQ(basic->YPos(), 300);
        EXPECT_EQ(basic->YWide(), 1200);
        // Press and release together make one undo step, although the element already exists after
        // the press.
        EXPECT_EQ(StepCount(), steps + 1);
    }
}

// Checks each tool twice: by the static lookup of its class and by a real drag that must leave one
// child of exactly that class in the frame.
TEST_F(LogElementTools, EveryLogToolCreatesItsElementClass)
{
    struct TCase
    {
        uint16_t Tool;
        const TW_MetaClass* Class;
    };
    const TCase cases[] = {
        {WLOT_DrawLog, &TWClass_DrawLog::StaticClass()},
        {WLOT_DrawWell, &TWClass_DrawWell::StaticClass()},
        {WLOT_DrawDepthScale, &TWClass_DrawDepthScale::StaticClass()},
        {WLOT_DrawGWater, &TWClass_DrawGWater::StaticClass()},
        {WLOT_DrawSamples, &TWClass_DrawSamples::StaticClass()},
        {WLOT_DrawVarText, &TWClass_DrawVarText::StaticClass()},
        {WLOT_DrawSymbolLog, &TWClass_DrawSymbolLog::StaticClass()},
        {WLOT_DrawVarPicture, &TWClass_DrawVarPicture::StaticClass()},
        {WLOT_DrawGraphicLegend, &TWClass_DrawGraphicLegend::StaticClass()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tool);
        EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(c.Tool), c.Class);
        Objects().FreeAll();
        auto* frame = SelectedFrame<TWClass_MObjectFrame>();
        Drag(c.Tool, {{400, 500}, {600, 700}, {900, 1000}});
        ASSERT_EQ(frame->ChildCount(), 1);
        EXPECT_EQ(&frame->ChildAt(0)->ClassType(), c.Class);
    }
    // Kinds the document builds itself are not the hook's.
    EXPECT_EQ(TLogElementKindsHook().ElementClass(WLOT_DrawRectangle), nullptr);
    EXPECT_EQ(TLogElementKindsHook().ElementClass(WLOT_DrawWDChart), nullptr);
}

TEST_F(LogElementTools, OutsideAFrameTheLogToolsCreateNothing)
{
    // The casts give the braced list a single element type.
    for (uint16_t tool : {uint16_t(WLOT_DrawLog), uint16_t(WLOT_DrawDepthScale), uint16_t(WLOT_DrawWell)}) {
        SCOPED_TRACE(tool);
        const qsizetype steps = StepCount();
        Drag(tool, {{400, 500}, {600, 700}, {900, 1000}});
        // Neither an object nor an undo step may remain, so a refused drag leaves nothing to undo.
        EXPECT_EQ(Objects().Count(), 0);
        EXPECT_EQ(StepCount(), steps);
    }
    // A click beside the selected frame neither.
    auto* frame = SelectedFrame<TWClass_MObjectFrame>();
    // The whole path ends at (100, 100), left of and above the frame's corner at (200, 300). The
    // one object counted below is the frame itself.
    Drag(WLOT_DrawLog, {{50, 50}, {100, 100}});
    EXPECT_EQ(frame->ChildCount(), 0);
    EXPECT_EQ(Objects().Count(), 1);
}

TEST_F(LogElementTools, WithoutTheLogsSubsystemTheLogToolsCreateNothing)
{
    // Takes out the hook that SetUp installed, after which the class lookup returns null and a
    // drag inside a valid frame has nothing to create.
    TLogElementKindsHook::Remove();
    EXPECT_EQ(TGraphicMouseEditor::DefaultElementClass(WLOT_DrawLog), nullptr);
    auto* frame = SelectedFrame<TWClass_MObjectFrame>();
    Drag(WLOT_DrawLog, {{400, 500}, {600, 700}, {900, 1000}});
    EXPECT_EQ(frame->ChildCount(), 0);
    // Installed again so that the Remove in TearDown has its matching Install.
    TLogElementKindsHook::Install();
}

} // namespace LogElementToolsTestDetail
