#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"
#include "TW_FakeGraphicNotify.h"
#include "TW_FakeSingleFrameServices.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/graphics/world/TW_GraphicEditorOptions.h"
#include "foundation/model/TBorlexMemoryClipboard.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_MultiSelectedObjects.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/layouts/TWLO_BackStep.h"
#include "graphics/elements/layouts/TWLO_BackSteps.h"
#include "graphics/elements/pictures/TW_DrawPicture.h"
#include "graphics/elements/pictures/TW_PictureDataSource.h"
#include "graphics/elements/shapes/TW_DrawEllipse.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "logdata/TW_ScaleParams.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace GraphicOperationsTestCases {

const QString GraphMime = u"application/x-borlex-graph"_s;

// A world system in which one pixel is the given number of world units.
TWO_System WorldOfPixel(double unitsPerPixel)
{
    TWO_System world;
    world.WorldXS = unitsPerPixel;
    world.WorldYS = unitsPerPixel;
    return world;
}

// A layout with layers 1 to 3 (1 active) on a clipboard and a registry of its own, undo prepared.
class GraphicOperations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FFolder.filePath(u"registry.ini"_s));
        GraphicEditorOptions() = TGraphicEditorOptions();
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Graphic->SetIsLayout(true);
        Graphic->LAYER_SetOrAdd(0, u"Layer 2"_s, -1);
        Graphic->LAYER_SetOrAdd(0, u"Layer 3"_s, -1);
        Graphic->SetNotifySink(&Sink);
        Graphic->PrepareBackFunction();
    }
    void TearDown() override
    {
        GraphicEditorOptions() = TGraphicEditorOptions();
        ExtReg_SetRegistryFileName(FPrevious);
    }
    TWClass_GraphicObjects& Objects() { return *Graphic->GraphicObjects(); }
    template <class T> T* Add(TWClass_GraphicObjects& list, int32_t x, int32_t y, uint8_t layer = 1)
    {
        auto* element = list.AddClassToCollection<T>();
        element->SetElementPosition(x, y, 100, 50);
        element->Basic()->SetLayer(layer);
        element->SetExtention();
        return element;
    }
    TWClass_DrawRectangle* Rectangle(int32_t x, int32_t y, uint8_t layer = 1)
    {
        return Add<TWClass_DrawRectangle>(Objects(), x, y, layer);
    }
    TWClass_GraphicGroup* Group(int32_t x, int32_t y, uint8_t layer = 1)
    {
        auto* group = Add<TWClass_GraphicGroup>(Objects(), x, y, layer);
        group->SetElementPosition(x, y, 1000, 1000);
        group->SetExtention();
        return group;
    }
    TWClass_DrawRectangle* Member(TWClass_GraphicGroup& group, int32_t x, int32_t y, uint8_t layer = 1)
    {
        return Add<TWClass_DrawRectangle>(*group.Children(), x, y, layer);
    }
    QString LastStepName() const
    {
        const TWLO_BackSteps* steps = Graphic->BackSteps();
        return steps && steps->Count() > 1 ? steps->TheSteps.back()->StepName : QString();
    }
    qsizetype StepCount() const { return Graphic->BackSteps()->Count(); }
    // The elements (copies) as the clipboard holds them: one element list record.
    static QByteArray ClipboardRecord(const std::vector<TWClass_GraphicElementar*>& elements)
    {
        auto list = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
        for (TWClass_GraphicElementar* element : elements)
            list->AddClassCopyToCollection(element);
        TBorlexStream stream;
        TSWriter writer(stream);
        list->Store(writer);
        return stream.Data();
    }

    QTemporaryDir FFolder;
    QString FPrevious;
    TW_FakeGraphicNotify Sink;
    TBorlexMemoryClipboard Clipboard;
    TBorlexClipboardScope ClipboardScope{Clipboard};
    std::unique_ptr<TWClass_Graphic> Graphic;
};

// --- Duplicating ------------------------------------------------------------------------------------

struct TCloneCase
{
    double UnitsPerPixel;
    int32_t Offset;
};

class GraphicClone : public GraphicOperations, public ::testing::WithParamInterface<TCloneCase>
{
};

TEST_P(GraphicClone, CopiesTheSelectionToTheRightByTheNextStepOfFourPixels)
{
    TWClass_DrawRectangle* original = Rectangle(200, 300);
    Rectangle(900, 300);
    original->SetSelectionFlag(true);
    TWRect repaint;
    Graphic->Clone(WorldOfPixel(GetParam().UnitsPerPixel), repaint);
    ASSERT_EQ(Objects().Count(), 3);
    TWClass_GraphicElementar* copy = Objects().ElementAt(2);
    EXPECT_EQ(copy->Basic()->XPos(), 200 + GetParam().Offset);
    EXPECT_EQ(copy->Basic()->YPos(), 300);
    // The copy is the selection now.
    EXPECT_FALSE(original->Basic()->Selected());
    EXPECT_TRUE(copy->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_CountSelected, 1);
    EXPECT_EQ(Graphic->W4_SelectedElement, copy);
    EXPECT_EQ(copy->SortID, 3);
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_EQ(LastStepName(), u"Duplicate element(s)"_s);
    EXPECT_EQ(repaint.Left, 200);
}

INSTANTIATE_TEST_SUITE_P(Steps, GraphicClone,
                         ::testing::Values(TCloneCase{150, 1000}, TCloneCase{0.75, 10}, TCloneCase{2.5, 50},
                                           TCloneCase{400, 5000}));

TEST_F(GraphicOperations, DuplicatingASelectedGroupCopiesItWholeAndMembersStayInTheirGroup)
{
    TWClass_GraphicGroup* selectedGroup = Group(0, 0);
    Member(*selectedGroup, 10, 10);
    Member(*selectedGroup, 200, 10);
    selectedGroup->SetSelectionFlag(true);
    TWClass_GraphicGroup* other = Group(2000, 0);
    Member(*other, 2010, 10);
    TWClass_DrawRectangle* picked = Member(*other, 2200, 10);
    picked->SetSelectionFlag(true);
    TWRect repaint;
    Graphic->Clone(WorldOfPixel(1), repaint);
    ASSERT_EQ(Objects().Count(), 3);
    auto* groupCopy = static_cast<TWClass_GraphicGroup*>(Objects().ElementAt(2));
    EXPECT_EQ(groupCopy->ChildCount(), 2);
    EXPECT_EQ(groupCopy->Basic()->XPos(), 10);
    ASSERT_EQ(other->ChildCount(), 3);
    EXPECT_EQ(other->ChildAt(2)->Basic()->XPos(), 2210);
    EXPECT_FALSE(picked->Basic()->Selected());
    EXPECT_TRUE(other->ChildAt(2)->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_CountSelected, 2);
}

TEST_F(GraphicOperations, DuplicatingWithoutSelectionChangesNothing)
{
    Rectangle(0, 0);
    TWRect repaint;
    Graphic->Clone(WorldOfPixel(1), repaint);
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_EQ(StepCount(), 1);
}

// --- Pasting --------------------------------------------------------------------------------------

TEST_F(GraphicOperations, PastedElementsGoToTheActiveLayerAndFixedOnesKeepTheirPlace)
{
    // Copied from another document, on layers 1 and 2, one fixed.
    auto source = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* loose = Add<TWClass_DrawRectangle>(*source->GraphicObjects(), 100, 200, 1);
    auto* fixed = Add<TWClass_DrawEllipse>(*source->GraphicObjects(), 500, 600, 2);
    fixed->AddStyle(TWClass_GraphicElementar::StyleFixed);
    Clipboard.SetData(GraphMime, ClipboardRecord({loose, fixed}));
    Rectangle(0, 0)->SetSelectionFlag(true);
    Graphic->GraphicLayers()->SetActLayer(3);
    Graphic->UIScreenWorld = WorldOfPixel(10);

    ASSERT_TRUE(Graphic->UI_PasteFromClipboard());
    ASSERT_EQ(Objects().Count(), 3);
    const TWClass_GraphicElementar* pastedLoose = Objects().ElementAt(1);
    const TWClass_GraphicElementar* pastedFixed = Objects().ElementAt(2);
    EXPECT_EQ(pastedLoose->Basic()->Layer(), 3);
    EXPECT_EQ(pastedFixed->Basic()->Layer(), 3);
    // 7 pixels of 10 units in both directions; the fixed one stays.
    EXPECT_EQ(pastedLoose->Basic()->XPos(), 170);
    EXPECT_EQ(pastedLoose->Basic()->YPos(), 270);
    EXPECT_EQ(pastedFixed->Basic()->XPos(), 500);
    EXPECT_EQ(pastedFixed->Basic()->YPos(), 600);
    // The former selection is gone.
    EXPECT_FALSE(Objects().ElementAt(0)->Basic()->Selected());
    EXPECT_EQ(pastedFixed->SortID, 3);
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_EQ(LastStepName(), u"Insert element(s)"_s);
}

TEST_F(GraphicOperations, AnUnreadableStreamRaisesItsTextAndInsertsNothing)
{
    Rectangle(0, 0);
    // The record marker, then bytes that are no element list.
    Clipboard.SetData(GraphMime, QByteArray::fromHex("01000700ffffffff2a"));
    try {
        Graphic->UI_PasteFromClipboard();
        FAIL() << "no error";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
    }
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_EQ(StepCount(), 1);
    // A record of another class is refused alike.
    auto other = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    TBorlexStream stream;
    TSWriter writer(stream);
    other->Store(writer);
    Clipboard.SetData(GraphMime, stream.Data());
    EXPECT_THROW(Graphic->UI_PasteFromClipboard(), EBorlexError);
    EXPECT_EQ(Objects().Count(), 1);
}

TEST_F(GraphicOperations, RandomClipboardBytesRaiseAnErrorOrPasteWholeNeverCrash)
{
    std::mt19937 random(4711);
    const QByteArray valid = ClipboardRecord({Rectangle(0, 0)});
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = valid;
        // Flip some bytes of a valid record, or take bytes of pure chance.
        if (round % 3 == 0) {
            bytes.resize(int(random() % 64));
            for (char& byte : bytes)
                byte = char(random());
        } else {
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                bytes[int(random() % bytes.size())] = char(random());
        }
        Clipboard.SetData(GraphMime, bytes);
        const qsizetype before = Objects().Count();
        try {
            const bool pasted = Graphic->UI_PasteFromClipboard();
            EXPECT_EQ(Objects().Count() > before, pasted);
        } catch (const EBorlexError& e) {
            EXPECT_NE(e.WDError(), 0);
            EXPECT_EQ(Objects().Count(), before);
        }
    }
}

TEST_F(GraphicOperations, APastedPictureBecomesASelectedPictureElementAtTheOrigin)
{
    Rectangle(300, 300)->SetSelectionFlag(true);
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    Clipboard.SetData(u"image/png"_s, png);

    ASSERT_TRUE(Graphic->UI_PasteFromClipboard());
    ASSERT_EQ(Objects().Count(), 2);
    auto* picture = dynamic_cast<TWClass_DrawPicture*>(Objects().ElementAt(1));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->ElementRectangle(), (TWRect{0, 0, 1000, 1000}));
    EXPECT_EQ(picture->Basic()->Layer(), 1);
    EXPECT_EQ(picture->PictureDataSource()->PictureType(), gpt_mcm);
    EXPECT_EQ(picture->PictureDataSource()->PictureData()->Data(), png);
    EXPECT_TRUE(picture->Basic()->Selected());
    EXPECT_FALSE(Objects().ElementAt(0)->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_SelectedElement, picture);
    EXPECT_EQ(Graphic->W4_CountSelected, 1);
    EXPECT_EQ(LastStepName(), u"Insert element(s)"_s);
}

TEST_F(GraphicOperations, APictureThatDoesNotDecodeRaisesAndInsertsNothing)
{
    Clipboard.SetData(u"image/png"_s, QByteArray("no picture at all"));
    EXPECT_THROW(Graphic->UI_PasteFromClipboard(), EBorlexError);
    EXPECT_EQ(Objects().Count(), 0);
    EXPECT_EQ(StepCount(), 1);
    Clipboard.Clear();
    EXPECT_FALSE(Graphic->UI_PasteFromClipboard());
}

// --- Selection by kind -----------------------------------------------------------------------------

TEST_F(GraphicOperations, EqualSelectionNamesTheCommonKindButNeverPlainGroups)
{
    TWClass_DrawRectangle* a = Rectangle(0, 0);
    TWClass_DrawRectangle* b = Rectangle(200, 0);
    TWClass_GraphicGroup* g1 = Group(0, 1000);
    TWClass_GraphicGroup* g2 = Group(2000, 1000);
    EXPECT_EQ(Graphic->W4_GetEqualSelectedObjects(), 0);
    a->SetSelectionFlag(true);
    b->SetSelectionFlag(true);
    EXPECT_EQ(Graphic->W4_GetEqualSelectedObjects(), WLOT_DrawRectangle);
    EXPECT_TRUE(Graphic->CanSelectEqual());
    Add<TWClass_DrawEllipse>(Objects(), 500, 0)->SetSelectionFlag(true);
    EXPECT_EQ(Graphic->W4_GetEqualSelectedObjects(), 0);
    Graphic->SetAllSelectionFlag(false);
    g1->SetSelectionFlag(true);
    g2->SetSelectionFlag(true);
    EXPECT_EQ(Graphic->W4_GetEqualSelectedObjects(), 0);
    EXPECT_FALSE(Graphic->CanSelectEqual());
}

TEST_F(GraphicOperations, SelectingEqualObjectsReachesMembersOnTheCurrentLayersOnly)
{
    Rectangle(0, 0)->SetSelectionFlag(true);
    TWClass_GraphicGroup* group = Group(0, 1000);
    TWClass_DrawRectangle* member = Member(*group, 10, 1010);
    TWClass_DrawRectangle* elsewhere = Rectangle(500, 0, 2);
    Graphic->W4_SelectEqualObjects(nullptr, nullptr, WLOT_DrawRectangle);
    EXPECT_TRUE(member->Basic()->Selected());
    EXPECT_FALSE(elsewhere->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_CountSelected, 2);
}

TEST_F(GraphicOperations, SelectingByRectangleTakesWhatLiesWhollyInside)
{
    TWClass_DrawRectangle* inside = Rectangle(100, 100);
    TWClass_DrawRectangle* across = Rectangle(950, 100);
    TWClass_GraphicGroup* group = Group(2000, 0);
    TWClass_DrawRectangle* member = Member(*group, 2100, 100);
    Graphic->SelectElementsInRect(TWRect{0, 0, 1000, 1000});
    EXPECT_TRUE(inside->Basic()->Selected());
    EXPECT_FALSE(across->Basic()->Selected());
    EXPECT_FALSE(member->Basic()->Selected());
    // The group does not fit; its member does.
    Graphic->SelectElementsInRect(TWRect{2050, 50, 2500, 500});
    EXPECT_FALSE(group->Basic()->Selected());
    EXPECT_TRUE(member->Basic()->Selected());
}

// --- Deleting ---------------------------------------------------------------------------------------

TEST_F(GraphicOperations, DeletingByLayerRemovesTopLevelElementsAndMembersThatMayGo)
{
    TWClass_DrawRectangle* keep = Rectangle(0, 0, 1);
    // A top-level element goes even though it would refuse to leave a group.
    Rectangle(200, 0, 2)->RemoveStyle(TWClass_GraphicElementar::StyleDeleteInGroup);
    TWClass_GraphicGroup* group = Group(0, 1000, 1);
    Member(*group, 10, 1010, 2);
    TWClass_DrawRectangle* stays = Member(*group, 300, 1010, 2);
    stays->RemoveStyle(TWClass_GraphicElementar::StyleDeleteInGroup);
    keep->SetSelectionFlag(true);
    Graphic->W4_SelectionChangedSelectUnknown();

    EXPECT_TRUE(Graphic->DeleteGraphicElements(2, false));
    ASSERT_EQ(Objects().Count(), 2);
    EXPECT_EQ(Objects().ElementAt(0), keep);
    ASSERT_EQ(group->ChildCount(), 1);
    EXPECT_EQ(group->ChildAt(0), stays);
    EXPECT_TRUE(Graphic->IsBadGraph);
    // Deleting by layer writes no undo step and keeps the selection.
    EXPECT_EQ(StepCount(), 1);
    EXPECT_EQ(Graphic->W4_SelectedElement, keep);
    // Nothing left on layer 3.
    EXPECT_FALSE(Graphic->DeleteGraphicElements(3, false));
}

TEST_F(GraphicOperations, DeletingTheSelectionFromCutWritesItsStep)
{
    Rectangle(0, 0)->SetSelectionFlag(true);
    TWClass_DrawRectangle* other = Rectangle(200, 0);
    Graphic->W4_SelectionChangedSelectUnknown();
    EXPECT_TRUE(Graphic->DeleteGraphicElements(-1, true));
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().ElementAt(0), other);
    EXPECT_EQ(Graphic->W4_SelectedElement, nullptr);
    EXPECT_EQ(Graphic->W4_CountSelected, 0);
    EXPECT_EQ(LastStepName(), u"Cut element(s)"_s);
    EXPECT_EQ(Graphic->CurrentElementName, u"no object\t"_s);
    EXPECT_FALSE(Graphic->DeleteGraphicElements(-1, false));
}

TEST_F(GraphicOperations, CountingDeletableSelectionLooksIntoUnselectedGroups)
{
    Rectangle(0, 0)->SetSelectionFlag(true);
    TWClass_GraphicGroup* group = Group(0, 1000);
    Member(*group, 10, 1010)->SetSelectionFlag(true);
    TWClass_DrawRectangle* held = Member(*group, 300, 1010);
    held->RemoveStyle(TWClass_GraphicElementar::StyleDeleteInGroup);
    held->SetSelectionFlag(true);
    EXPECT_EQ(Graphic->CountSelectedOnlyDelAV(), 2);
}

// --- Locking and fixing --------------------------------------------------------------------------------

TEST_F(GraphicOperations, LockingAndUnlockingMembersOfGroups)
{
    TWClass_GraphicGroup* group = Group(0, 0);
    TWClass_DrawRectangle* member = Member(*group, 10, 10);
    member->SetSelectionFlag(true);
    Graphic->EnableDisableGroupElements(false);
    EXPECT_FALSE(member->CanSelect());
    EXPECT_FALSE(member->Basic()->Selected());
    EXPECT_EQ(LastStepName(), u"Lock elements"_s);
    // Unlocking reaches only the members of selected groups.
    Graphic->EnableDisableGroupElements(true);
    EXPECT_FALSE(member->CanSelect());
    group->SetSelectionFlag(true);
    Graphic->EnableDisableGroupElements(true);
    EXPECT_TRUE(member->CanSelect());
    EXPECT_EQ(LastStepName(), u"Unlock element"_s);
}

TEST_F(GraphicOperations, FixingReachesChildrenAndMakingMovableClearsTheFixedDirections)
{
    TWClass_GraphicGroup* group = Group(0, 0);
    TWClass_DrawRectangle* member = Member(*group, 10, 10);
    group->SetSelectionFlag(true);
    Graphic->FixSelectedObjects(true);
    EXPECT_TRUE(group->IsFixed());
    EXPECT_TRUE(member->IsFixed());
    EXPECT_EQ(LastStepName(), u"Fix"_s);
    group->SetFixedVertical(true);
    Graphic->UnFixSelectedObjects(false);
    EXPECT_FALSE(group->IsFixed());
    EXPECT_FALSE(member->IsFixed());
    EXPECT_FALSE(group->FixedVertical());
    EXPECT_EQ(LastStepName(), u"Fix"_s);
}

// --- Counting and snapping -----------------------------------------------------------------------------

TEST_F(GraphicOperations, FramesAreCountedAtTheTopLevelOnlyOtherKindsAtAnyDepth)
{
    Objects().AddClassToCollection<TWClass_MObjectFrame>();
    TWClass_GraphicGroup* group = Group(0, 0);
    group->Children()->AddClassToCollection<TWClass_MObjectFrame>();
    Member(*group, 10, 10);
    Rectangle(0, 0);
    EXPECT_EQ(Graphic->W4_CountElementsByType(WLOT_MObjectFrame), 1);
    EXPECT_EQ(Graphic->W4_CountElementsByType(WLOT_DrawRectangle), 2);
    EXPECT_TRUE(Graphic->HasMFrames());
    EXPECT_FALSE(Graphic->HasSFrames());
}

TEST_F(GraphicOperations, TheNearestSnapPointWins)
{
    GraphicEditorOptions().SnapDistance = 50;
    TWClass_DrawRectangle* skipped = Rectangle(95, 95);
    Rectangle(120, 130);
    TWClass_GraphicGroup* group = Group(5000, 5000);
    Member(*group, 108, 100);
    QPoint position(100, 100);
    EXPECT_TRUE(Graphic->W4_FindASnap(skipped, position));
    EXPECT_EQ(position, QPoint(108, 100));
    QPoint far(3000, 3000);
    EXPECT_FALSE(Graphic->W4_FindASnap(nullptr, far));
    EXPECT_EQ(far, QPoint(3000, 3000));
}

// --- Ground-level alignment ------------------------------------------------------------------------------

class GraphicGroundLevel : public GraphicOperations
{
protected:
    // A frame that stands for a single-object frame, selected, with its elevation known to the
    // fake services.
    TWClass_GraphicGroup* Frame(int32_t x, double elevation, int32_t logStart)
    {
        auto* frame = Objects().AddClassToCollection<TWClass_MObjectFrame>();
        frame->SetElementPosition(x, 100, 500, 2000);
        frame->Basic()->SetLayer(1);
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->SetSelectionFlag(true);
        if (!std::isnan(elevation))
            Services.Elevations[frame] = TFrameElevationInfo{elevation, logStart};
        return frame;
    }
    TW_FakeSingleFrameServices Services;
    TSingleFrameServicesScope ServicesScope{Services};
    TMessageDialogRecorder Dialogs;
};

TEST_F(GraphicGroundLevel, OneSelectedFrameDoesNothingAndSaysNothing)
{
    Frame(100, 50, 100);
    EXPECT_FALSE(Graphic->DoArangeNN());
    EXPECT_TRUE(Dialogs.Requests.empty());
}

TEST_F(GraphicGroundLevel, FramesMoveToTheGroundLevelOfTheLeftMostOne)
{
    TWClass_GraphicGroup* reference = Frame(100, 50, 100);
    TWClass_GraphicGroup* lower = Frame(700, 49, 100);
    const double scale = reference->INFO_GetScaleParams()->GraphicOutScale();
    ASSERT_GT(scale, 0);
    const int32_t wanted = int32_t(std::nearbyint(1.0 / scale));
    ASSERT_LT(wanted, 2970);
    EXPECT_TRUE(Graphic->DoArangeNN());
    EXPECT_EQ(lower->Basic()->YPos(), 100 + wanted);
    EXPECT_EQ(reference->Basic()->YPos(), 100);
    EXPECT_EQ(LastStepName(), u"Ground surface"_s);
    EXPECT_TRUE(Dialogs.Requests.empty());
}

TEST_F(GraphicGroundLevel, AMoveBeyondThePageHeightIsRefusedByMessage)
{
    Frame(100, 50, 100);
    TWClass_GraphicGroup* deep = Frame(700, -5000, 100);
    EXPECT_FALSE(Graphic->DoArangeNN());
    EXPECT_EQ(deep->Basic()->YPos(), 100);
    ASSERT_EQ(Dialogs.Requests.size(), 1u);
    const QString expected = LocalizedStringFmt(1490, {TWVariant(deep->GetLocationShortName())});
    EXPECT_EQ(Dialogs.Requests[0].Text.replace(u"\r\n"_s, u" "_s), expected);
    EXPECT_EQ(Dialogs.Requests[0].Caption, u"Align to ground level (Datum)"_s);
    EXPECT_EQ(StepCount(), 1);
}

TEST_F(GraphicGroundLevel, ALeftMostFrameWithoutDataIsReported)
{
    Frame(100, std::nan(""), 0);
    Frame(700, 49, 100);
    EXPECT_FALSE(Graphic->DoArangeNN());
    ASSERT_EQ(Dialogs.Requests.size(), 1u);
    EXPECT_TRUE(Dialogs.Requests[0].Text.startsWith(u"The left-most object point frame contains no data."_s));
}

} // namespace GraphicOperationsTestCases

namespace GraphicOperationsTestCases {

// --- Status of the selection ---------------------------------------------------------------------------

TEST_F(GraphicOperations, TheStatusNamesTheSelection)
{
    TWClass_DrawRectangle* a = Rectangle(0, 0);
    Rectangle(200, 0)->SetSelectionFlag(true);
    a->SetSelectionFlag(true);
    Graphic->W4_SelectionChangedSelectUnknown();
    EXPECT_EQ(Graphic->CurrentElementName, u"2 Objects\t"_s);
    EXPECT_EQ(Graphic->W4_MultiSelected()->SelectedObjects().size(), 2u);
    EXPECT_EQ(Graphic->W4_SelectedElement, nullptr);
    EXPECT_EQ(Sink.Calls.back(), std::make_pair(int32_t(IBorlexGraphicNotify::CoordinatesChanged), 3));

    Graphic->W4_ResetAllSelection();
    EXPECT_EQ(Graphic->CurrentElementName, u"no object\t"_s);
    EXPECT_EQ(Graphic->W4_CountSelected, 0);
    EXPECT_FALSE(a->Basic()->Selected());

    EXPECT_TRUE(Graphic->SetSelectionToThis(a));
    EXPECT_FALSE(Graphic->SetSelectionToThis(a));
    EXPECT_EQ(Graphic->W4_SelectedElement, a);
    EXPECT_EQ(Graphic->CurrentElementName, a->GetObjName() + u"\tLayer 1"_s);
    EXPECT_EQ(Sink.Calls.back(), std::make_pair(int32_t(IBorlexGraphicNotify::CoordinatesChanged), 1));
}

} // namespace GraphicOperationsTestCases

#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/lines/TW_DrawLine.h"

namespace GraphicOperationsTestCases {

// --- Groups, frames, layers and moves ------------------------------------------------------------------

class GraphicGroupCommands : public GraphicOperations
{
protected:
    void SelectAndCount(std::initializer_list<TWClass_GraphicElementar*> elements)
    {
        Graphic->SetAllSelectionFlag(false);
        for (TWClass_GraphicElementar* element : elements)
            element->SetSelectionFlag(true);
        Graphic->W4_SelectionChangedSelectUnknown();
    }
};

TEST_F(GraphicGroupCommands, GroupingThreeMakesOneGroupAtTheEndAndUngroupingGivesThemBack)
{
    TWClass_DrawRectangle* first = Rectangle(100, 100);
    TWClass_DrawRectangle* outside = Rectangle(5000, 5000);
    TWClass_DrawRectangle* second = Rectangle(300, 400);
    TWClass_DrawRectangle* third = Rectangle(700, 200);
    Graphic->GraphicLayers()->SetActLayer(1);
    SelectAndCount({third, first, second});
    ASSERT_TRUE(Graphic->CanCreateGroup());
    TWRect invalid;
    Graphic->CreateGroup(invalid);

    ASSERT_EQ(Objects().Count(), 2);
    EXPECT_EQ(Objects().ElementAt(0), outside);
    auto* group = dynamic_cast<TWClass_GraphicGroup*>(Objects().ElementAt(1));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Basic()->Ident(), WLOT_GraphicGroup);
    EXPECT_EQ(group->ElementRectangle(), (TWRect{100, 100, 700, 350}));
    EXPECT_EQ(invalid, (TWRect{100, 100, 800, 450}));
    ASSERT_EQ(group->ChildCount(), 3);
    const TWClass_GraphicElementar* members[] = {first, second, third};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->ChildAt(i), members[i]);
        EXPECT_FALSE(members[i]->Basic()->Selected());
        EXPECT_TRUE(members[i]->Basic()->Style() & 0x40);
        EXPECT_EQ(members[i]->SortID, i + 1);
    }
    EXPECT_TRUE(group->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_SelectedElement, group);
    EXPECT_EQ(LastStepName(), u"Group elements"_s);

    // Ungrouping appends the members, selected and selectable again.
    Graphic->W4_SelectionChangedSelectUnknown();
    ASSERT_TRUE(Graphic->CanDestroyGroup());
    Graphic->DestroyGroup(invalid);
    ASSERT_EQ(Objects().Count(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Objects().ElementAt(i + 1), members[i]);
        EXPECT_TRUE(members[i]->Basic()->Selected());
        EXPECT_TRUE(members[i]->CanSelect());
    }
    EXPECT_EQ(Graphic->W4_CountSelected, 3);
    EXPECT_EQ(LastStepName(), u"Ungroup"_s);
}

TEST_F(GraphicGroupCommands, GroupCommandsAreNotOfferedWithoutTheirSelection)
{
    TWClass_DrawRectangle* one = Rectangle(100, 100);
    SelectAndCount({one});
    EXPECT_FALSE(Graphic->CanCreateGroup());
    EXPECT_FALSE(Graphic->CanDestroyGroup());
    EXPECT_FALSE(Graphic->CanJoinGroups());
    SelectAndCount({});
    TWRect invalid;
    Graphic->CreateGroup(invalid);
    Graphic->DestroyGroup(invalid);
    Graphic->JoinGroups(invalid);
    EXPECT_EQ(Objects().Count(), 1);
    EXPECT_EQ(StepCount(), 1);
}

TEST_F(GraphicGroupCommands, MergingAFrameWithAGroupKeepsTheFrame)
{
    auto* frame = Objects().AddClassToCollection<TWClass_MObjectFrame>();
    frame->SetElementPosition(1000, 100, 500, 500);
    frame->Basic()->SetLayer(1);
    frame->SetExtention();
    TWClass_DrawRectangle* inFrame = Member(*frame, 1100, 200);
    TWClass_GraphicGroup* group = Group(0, 0);
    TWClass_DrawRectangle* a = Member(*group, 10, 10);
    TWClass_DrawRectangle* b = Member(*group, 20, 300);
    SelectAndCount({frame, group});
    ASSERT_TRUE(Graphic->CanJoinGroups());
    TWRect invalid;
    Graphic->JoinGroups(invalid);
    ASSERT_EQ(Objects().Count(), 1);
    EXPECT_EQ(Objects().ElementAt(0), frame);
    EXPECT_EQ(frame->ElementRectangle(), (TWRect{0, 0, 1500, 1000}));
    ASSERT_EQ(frame->ChildCount(), 3);
    EXPECT_EQ(frame->ChildAt(0), inFrame);
    EXPECT_EQ(frame->ChildAt(1), a);
    EXPECT_EQ(frame->ChildAt(2), b);
    EXPECT_EQ(Graphic->W4_SelectedElement, frame);
    EXPECT_EQ(LastStepName(), u"Merge groups"_s);
}

TEST_F(GraphicGroupCommands, ConvertingAFrameKeepsPlaceMembersAndOrder)
{
    Rectangle(0, 0);
    // A frame marked as single-object frame stands for one.
    auto* source = Objects().AddClassToCollection<TWClass_MObjectFrame>();
    source->SetElementPosition(1000, 100, 500, 500);
    source->Basic()->SetLayer(2);
    source->Basic()->SetElementName(u"Frame A"_s);
    source->Basic()->SetIdent(WLOT_SObjectFrame);
    source->SetExtention();
    TWClass_DrawRectangle* member = Member(*source, 1100, 200, 2);
    Rectangle(3000, 0);
    TWRect invalid;
    ASSERT_TRUE(Graphic->ChangeFrame(source, invalid));
    ASSERT_EQ(Objects().Count(), 3);
    auto* converted = dynamic_cast<TWClass_MObjectFrame*>(Objects().ElementAt(1));
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->Basic()->Ident(), WLOT_MObjectFrame);
    EXPECT_EQ(converted->ElementRectangle(), (TWRect{1000, 100, 500, 500}));
    EXPECT_EQ(converted->Basic()->Layer(), 2);
    EXPECT_EQ(converted->Basic()->ElementName(), u"Frame A"_s);
    ASSERT_EQ(converted->ChildCount(), 1);
    EXPECT_EQ(converted->ChildAt(0), member);
    EXPECT_EQ(invalid, (TWRect{1000, 100, 1500, 600}));
    EXPECT_EQ(Graphic->W4_SelectedElement, converted);
    EXPECT_EQ(LastStepName(), u"Convert object frame"_s);
    // A plain group is no frame.
    EXPECT_FALSE(Graphic->ChangeFrame(Group(0, 0), invalid));
}

TEST_F(GraphicGroupCommands, MovingToAnotherLayerUnselectsUnlessAllLayersAreInUse)
{
    TWClass_DrawRectangle* moved = Rectangle(0, 0);
    TWClass_DrawRectangle* stays = Rectangle(200, 0);
    SelectAndCount({moved});
    Graphic->Layers()->ChgLayer = 3;
    Graphic->SetNewLayerForSelectedObjects();
    EXPECT_EQ(moved->Basic()->Layer(), 3);
    EXPECT_EQ(stays->Basic()->Layer(), 1);
    EXPECT_FALSE(moved->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_CountSelected, 0);
    EXPECT_EQ(LastStepName(), u"Move to another layer"_s);

    Graphic->GraphicLayers()->SetUseAllLayers(true);
    SelectAndCount({stays});
    Graphic->Layers()->ChgLayer = 2;
    Graphic->SetNewLayerForSelectedObjects();
    EXPECT_EQ(stays->Basic()->Layer(), 2);
    EXPECT_TRUE(stays->Basic()->Selected());
    EXPECT_EQ(Graphic->W4_SelectedElement, stays);
}

TEST_F(GraphicGroupCommands, MovingTheSelectionReachesSelectedMembersOfUnselectedGroups)
{
    TWClass_DrawRectangle* loose = Rectangle(0, 0);
    TWClass_GraphicGroup* group = Group(1000, 1000);
    TWClass_DrawRectangle* member = Member(*group, 1100, 1100);
    TWClass_DrawRectangle* other = Member(*group, 1300, 1100);
    TWClass_DrawRectangle* still = Rectangle(500, 0);
    SelectAndCount({loose, member});
    Graphic->IntMoveSelectedObjects(nullptr, 30, -20);
    EXPECT_EQ(loose->ElementRectangle(), (TWRect{30, -20, 100, 50}));
    EXPECT_EQ(member->ElementRectangle(), (TWRect{1130, 1080, 100, 50}));
    EXPECT_EQ(other->Basic()->XPos(), 1300);
    EXPECT_EQ(still->Basic()->XPos(), 500);
    EXPECT_EQ(group->Basic()->XPos(), 1000);
}

TEST_F(GraphicGroupCommands, ATypedLineEndOutsideItsGroupIsClamped)
{
    TWClass_GraphicGroup* group = Group(1000, 1000);
    auto* line = group->Children()->AddClassToCollection<TWClass_DrawLine>();
    line->Basic()->SetLayer(1);
    line->SetElementRectangle(TWRect{1100, 1100, 200, 200});
    Graphic->UIScreenWorld = WorldOfPixel(1);
    TWL_ObjPKoord typed;
    typed.ObjPointX1 = 1100;
    typed.ObjPointY1 = 1100;
    typed.ObjPointX2 = 2500;
    typed.ObjPointY2 = 900;
    TWRect invalid;
    ASSERT_TRUE(Graphic->ChangeObjKoord(Graphic->UIScreenWorld, line, invalid, typed));
    // Clamped to the group's right (2000) and top (1000); the line keeps its upper end first.
    EXPECT_EQ(line->P1(), QPoint(2000, 1000));
    EXPECT_EQ(line->P2(), QPoint(1100, 1100));
    EXPECT_TRUE(Graphic->IsBadGraph);

    // The typed values are clamped before they are shown.
    TWClass_GraphicPage* page = Graphic->Page();
    page->ObjPosPoint.NewPointX1 = -50;
    page->ObjPosPoint.NewPointY1 = 1500;
    page->ObjPosPoint.NewPointX2 = 9000;
    page->ObjPosPoint.NewPointY2 = 2600;
    Graphic->CorrectPosChanging(line);
    EXPECT_EQ(page->ObjPosPoint.NewPointX1, 1000);
    EXPECT_EQ(page->ObjPosPoint.NewPointY1, 1500);
    EXPECT_EQ(page->ObjPosPoint.NewPointX2, 2000);
    EXPECT_EQ(page->ObjPosPoint.NewPointY2, 2000);
}

TEST_F(GraphicGroupCommands, TypedCoordinatesMoveAndSizeARectangle)
{
    TWClass_DrawRectangle* rectangle = Rectangle(100, 100);
    TWL_ObjPKoord typed;
    typed.ObjPointX1 = 150;
    typed.ObjPointY1 = 120;
    typed.ObjPointX2 = 300;
    typed.ObjPointY2 = 80;
    TWRect invalid;
    ASSERT_TRUE(Graphic->ChangeObjKoord(Graphic->UIScreenWorld, rectangle, invalid, typed));
    EXPECT_EQ(rectangle->ElementRectangle(), (TWRect{150, 120, 300, 80}));
    // Typing what is there changes nothing.
    EXPECT_FALSE(Graphic->ChangeObjKoord(Graphic->UIScreenWorld, rectangle, invalid, typed));
}

TEST_F(GraphicGroupCommands, ThePagesOwnPositionRecordMovesTheRectangle)
{
    // The position page writes the typed values into the page's record and the window hands that
    // very record over.
    TWClass_DrawRectangle* rectangle = Rectangle(100, 100);
    TWClass_GraphicPage* page = Graphic->GraphicPage();
    ASSERT_NE(page, nullptr);
    rectangle->SetPosPoint(1, 0, 0, 0);
    page->ObjPosPoint.ObjPointX1 += 50;
    page->ObjPosPoint.ObjPointX2 += 50;
    const TWRect before = rectangle->ElementRectangle();
    TWRect invalid;
    ASSERT_TRUE(Graphic->ChangeObjKoord(Graphic->UIScreenWorld, rectangle, invalid, page->ObjPosPoint));
    EXPECT_EQ(rectangle->ElementRectangle(), (TWRect{before.Left + 50, before.Top, before.Right + 50, before.Bottom}));
}

} // namespace GraphicOperationsTestCases

namespace GraphicOperationsTestCases {

TEST_F(GraphicGroupCommands, ClicksSelectOneAndShiftClicksToggle)
{
    TWClass_DrawRectangle* a = Rectangle(100, 100);
    TWClass_DrawRectangle* b = Rectangle(400, 100);
    Graphic->SelectByClick(QPoint(120, 120), 5, false, false);
    EXPECT_EQ(Graphic->W4_SelectedElement, a);
    Graphic->SelectByClick(QPoint(420, 120), 5, true, false);
    EXPECT_EQ(Graphic->W4_CountSelected, 2);
    Graphic->SelectByClick(QPoint(120, 120), 5, true, false);
    EXPECT_EQ(Graphic->W4_CountSelected, 1);
    EXPECT_EQ(Graphic->W4_SelectedElement, b);
    Graphic->SelectByClick(QPoint(3000, 3000), 5, false, false);
    EXPECT_EQ(Graphic->W4_CountSelected, 0);
    EXPECT_FALSE(b->Basic()->Selected());
}

} // namespace GraphicOperationsTestCases

#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"

namespace GraphicOperationsTestCases {

// --- Single operations --------------------------------------------------------------------------------

TEST_F(GraphicOperations, ACancelledInsertLeavesItsGroupOrTheList)
{
    TWClass_GraphicGroup* group = Group(0, 0);
    TWClass_DrawRectangle* inserted = Member(*group, 10, 10);
    Member(*group, 300, 10);
    inserted->SetSelectionFlag(true);
    Graphic->W4_SelectionChangedSelectUnknown();
    ASSERT_EQ(Graphic->W4_SelectedElement, inserted);
    Graphic->W4_RemoveInsertedElement();
    EXPECT_EQ(group->ChildCount(), 1);
    EXPECT_EQ(Graphic->W4_SelectedElement, nullptr);
    Rectangle(500, 500)->SetSelectionFlag(true);
    Graphic->W4_SelectionChangedSelectUnknown();
    Graphic->W4_RemoveInsertedElement();
    EXPECT_EQ(Objects().Count(), 1);
}

TEST_F(GraphicOperations, TheActiveVertexOfTheSelectedPolylineIsDeleted)
{
    auto* polyline = Objects().AddClassToCollection<TWClass_DrawPolyLine>();
    polyline->Basic()->SetLayer(1);
    for (const QPoint& point : {QPoint(0, 0), QPoint(100, 0), QPoint(200, 100)})
        polyline->PolyPoints()->AddSimplePoint(point);
    polyline->SetExtention();
    polyline->SetSelectionFlag(true);
    Graphic->W4_SelectionChangedSelectUnknown();
    TWRect repaint;
    EXPECT_FALSE(Graphic->DeleteActKnoten(repaint));
    polyline->ActSelPunkt = 3;
    EXPECT_TRUE(Graphic->DeleteActKnoten(repaint));
    EXPECT_EQ(polyline->PolyPoints()->Count(), 2);
    EXPECT_EQ(Graphic->CurrentElementName, polyline->GetObjName() + u"\tLayer 1"_s);
    EXPECT_TRUE(Graphic->IsBadGraph);
    // Two points stay.
    EXPECT_FALSE(Graphic->DeleteActKnoten(repaint));
}

TEST_F(GraphicOperations, MousePreparationGivesWorldPointAndLengths)
{
    Graphic->W4_UpdRectNew = TWRect{0, 0, 10, 10};
    QPoint worldPoint;
    int32_t marker = 0;
    int32_t twoPixels = 0;
    Graphic->PrepareMouseWorld(WorldOfPixel(2.5), QPoint(10, 4), worldPoint, marker, twoPixels);
    EXPECT_EQ(worldPoint, QPoint(25, 10));
    EXPECT_EQ(twoPixels, 5);
    // 3 pixels of 2.5 units, 7.5, rounded to the even 8.
    EXPECT_EQ(marker, 8);
    EXPECT_EQ(Graphic->W4_UpdRectNew, TWRect());
    Graphic->PrepareMouseWorld(WorldOfPixel(0.1), QPoint(10, 4), worldPoint, marker, twoPixels);
    EXPECT_EQ(marker, 3);
}

TEST_F(GraphicOperations, APastedSvgBecomesARasterPicture)
{
    Clipboard.SetData(u"image/svg+xml"_s,
                      QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
                                 "<rect width='40' height='30' fill='blue'/></svg>"));
    ASSERT_TRUE(Graphic->UI_PasteFromClipboard());
    auto* picture = dynamic_cast<TWClass_DrawPicture*>(Objects().ElementAt(0));
    ASSERT_TRUE(picture);
    QImage image;
    ASSERT_TRUE(image.loadFromData(picture->PictureDataSource()->PictureData()->Data(), "PNG"));
    EXPECT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::blue));
}

TEST_F(GraphicOperations, JoinedLocationsAreAskedOfTheFrameServices)
{
    TW_FakeSingleFrameServices services;
    auto* frame = Objects().AddClassToCollection<TWClass_MObjectFrame>();
    frame->Basic()->SetIdent(WLOT_SObjectFrame);
    EXPECT_FALSE(Graphic->HasJoinedLoc(u"030164"_s, 7));
    services.Joined[frame] = {u"030164"_s, 7};
    const TSingleFrameServicesScope scope(services);
    EXPECT_TRUE(Graphic->HasJoinedLoc(u"030164"_s, 7));
    EXPECT_FALSE(Graphic->HasJoinedLoc(u"030164"_s, 8));
}

TEST_F(GraphicOperations, TheStatusPanelShowsTheJointExtentOfSeveral)
{
    Rectangle(100, 200)->SetSelectionFlag(true);
    Rectangle(400, 300)->SetSelectionFlag(true);
    Graphic->W4_SelectionChangedSelectUnknown();
    Graphic->W4_DragOffset = QPoint(10, 20);
    const TWClass_GraphicPage* page = Graphic->Page();
    EXPECT_EQ(Graphic->GetStatusPanelPosText(),
              page->GetPagePosXTxt(110) + u'\t' + page->GetPagePosYTxt(220));
    EXPECT_EQ(Graphic->GetStatusPanelSizeText(),
              page->GetPageSizeXTxt(400) + u'\t' + page->GetPageSizeYTxt(150));
    Graphic->W4_ResetAllSelection();
    EXPECT_EQ(Graphic->GetStatusPanelSizeText(), QString());
}

} // namespace GraphicOperationsTestCases

namespace GraphicOperationsTestCases {

TEST_F(GraphicOperations, LookupsByKindAndLayerStayAtTheTopLevel)
{
    Rectangle(0, 0, 2);
    TWClass_GraphicGroup* group = Group(0, 0, 2);
    Member(*group, 10, 10, 2);
    TWClass_DrawEllipse* ellipse = Add<TWClass_DrawEllipse>(Objects(), 0, 0, 2);
    Add<TWClass_DrawEllipse>(Objects(), 0, 0, 1);
    TWL_OTypes kinds;
    kinds.set(WLOT_DrawEllipse);
    kinds.set(WLOT_GraphicGroup);
    std::vector<TWClass_GraphicElementar*> found;
    Graphic->GetSimpleLayerElements(2, kinds, found);
    EXPECT_EQ(found, (std::vector<TWClass_GraphicElementar*>{group, ellipse}));
    EXPECT_EQ(Graphic->W4_GetFirstGroupByType(kinds), group);
    EXPECT_EQ(Graphic->W4_GetFirstGroupByType(TWL_OTypes()), nullptr);
    // No group holds archive pictures: nothing is recalculated, no redraw is asked for.
    Sink.Calls.clear();
    Graphic->ADCDataChanged(nullptr);
    EXPECT_EQ(Sink.Count(IBorlexGraphicNotify::Redraw), 0);
}

} // namespace GraphicOperationsTestCases
