/*
 * Checks how groups and object frames size, move, select, draw and calculate their children, and
 * how a frame handles its scale, angle and query settings. TGroupFixture puts one group or frame
 * into a fake graphic and gives its children a common journal; tests compare the journal to prove
 * which children acted and in what order. The same fixture serves plain groups and frames, so the
 * two can be set against each other. In a frame the deepest log becomes master, and much of the
 * calculation order and of the error handling depends on whether there is one.
 */
#include "TTestGroupChild.h"
#include "TW_FakeGraphic.h"
#include "TW_TestObjectFrame.h"

#include "ObjectTestSupport.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "logdata/TW_ScaleParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "schema/objecttypes/TLTO_CalculatedLocTypeVars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TWClass_GraphicGroup> NewGroup(int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto group = TW_Borlex::CreateRoot<TWClass_GraphicGroup>();
    group->SetElementPosition(x, y, w, h);
    return group;
}

// The last two fields hold width and height here, not the right and bottom edges. ExtR differs:
// its Right is a page coordinate.
TWRect RectOf(const TWClass_GraphicElementar& element)
{
    const TWClass_GraphicBasic* b = element.Basic();
    return TWRect{b->XPos(), b->YPos(), b->XWide(), b->YWide()};
}

// A graphic holding one group or frame, with a journal of what its children did.
template <class G> struct TGroupFixture
{
    // The group covers 1000 to 3000 in both directions; the positions in the tests are chosen
    // against these edges. The graphic owns the group, and Group is a plain pointer that is valid
    // as long as Graphic lives.
    TGroupFixture()
    {
        Graphic = TW_FakeGraphic::Create();
        auto created = TW_Borlex::CreateRoot<G>();
        created->SetElementPosition(1000, 1000, 2000, 2000);
        Group = Graphic->Add(std::move(created));
    }
    // By default the child lies well inside the group, from 1100 to 1600. It receives the address
    // of Journal, so a fixture must not be moved once it has children.
    TTestGroupChild* Add(uint16_t kind, const QString& name, int32_t x = 1100, int32_t y = 1100,
                         int32_t w = 500, int32_t h = 500)
    {
        TTestGroupChild* child = Group->Add(TTestGroupChild::Create(kind, name, x, y, w, h, &Journal));
        child->SetExtention();
        return child;
    }
    // The depth is set after the child was added. Adding alone therefore picks no master by depth;
    // that takes a calculation or a call of CALC_SetMasterElement.
    TTestGroupChild* Log(const QString& name, double depth)
    {
        TTestGroupChild* log = Add(WLOT_DrawLog, name);
        log->MaxDepth = depth;
        return log;
    }
    void Calculate()
    {
        // A context without a painter: the calculation runs and nothing is painted.
        TWO_DeviceContext information(nullptr);
        Group->CalcDraw(information);
    }
    std::unique_ptr<TW_FakeGraphic> Graphic;
    G* Group = nullptr;
    QStringList Journal;
};

using TPlainGroup = TGroupFixture<TWClass_GraphicGroup>;
using TFrame = TGroupFixture<TW_TestObjectFrame>;

TEST(GraphicGroup, APlainGroupAtTheTopLevelHasNoDataOfItsOwn)
{
    TPlainGroup f;
    // Having data and connecting data are separate answers: the group reports true here, although
    // the connect call below returns false.
    EXPECT_TRUE(f.Group->DATA_HasData());
    EXPECT_FALSE(f.Group->DATA_ConnectDataClass(nullptr, nullptr, 0));
    EXPECT_EQ(f.Group->INFO_GetScaleParams(), nullptr);
    EXPECT_EQ(f.Group->Basic()->Ident(), WLOT_GraphicGroup);
    EXPECT_EQ(f.Group->GetUserClassName(), LocalizedString(1063));
    f.Group->Basic()->SetElementName(u"Legend block"_s);
    EXPECT_EQ(f.Group->GetUserClassName(), u"Legend block"_s);
    // The children are drawn even when the group's own layer is not shown.
    f.Add(WLOT_DrawRectangle, u"child"_s);
    f.Group->Basic()->SetLayer(9);
    const TWO_System world = TWO_System::CreatePage(2100, 2970);
    TWL_DrawOptions options;
    options.DrawEmptyFrames = false;
    // The result speaks for the group alone. It is false although the child was drawn, as the
    // journal shows.
    EXPECT_FALSE(f.Group->CheckDraw(nullptr, nullptr, world, options));
    EXPECT_EQ(f.Journal, QStringList{u"draw child"_s});
}

TEST(GraphicGroup, AnEmptyGroup)
{
    TPlainGroup f;
    // An empty group still counts as one page, not zero.
    EXPECT_EQ(f.Group->CALC_GetPageCount(), 1);
    EXPECT_EQ(f.Group->GetMaxTiefeParams(), 0);
    EXPECT_EQ(f.Group->CountSelected(0, true, nullptr), 0);
    f.Group->SetElementPosition(0, 0, 20, 30);
    // With no children to measure, the call returns false and the minimum becomes 100 x 100. The
    // size of 20 x 30 lies below that minimum and is still left as it is.
    EXPECT_FALSE(f.Group->CalcMinLimits());
    EXPECT_EQ(f.Group->Basic()->MinXWide(), 100);
    EXPECT_EQ(f.Group->Basic()->MinYWide(), 100);
    EXPECT_EQ(RectOf(*f.Group), (TWRect{0, 0, 20, 30}));
}

TEST(GraphicGroup, ResizingScalesTheChildrenOnlyWhenTheyNoLongerFit)
{
    // The child spans 1200 to 2200. Shrinking by 200 puts the group's right edge at 2800, which
    // still holds it; shrinking by 1000 puts it at 2000, so the child must be scaled. With Ctrl it
    // is scaled even though it would fit.
    const struct
    {
        const char* Case;
        bool Ctrl;
        int32_t ByX;
        bool Scaled;
    } cases[] = {
        {"still holds them", false, -200, false},
        {"shrunk past the child", false, -1000, true},
        {"with Ctrl", true, -200, true},
    };
    for (const auto& c : cases) {
        TPlainGroup f;
        f.Group->SetExtention();
        TTestGroupChild* child = f.Add(WLOT_DrawRectangle, u"child"_s, 1200, 1200, 1000, 500);
        TWO_DeviceContext information(nullptr);
        f.Group->CornerMove(information, 4, c.Ctrl, c.ByX, 0, 20);
        EXPECT_EQ(f.Group->Basic()->XWide(), 2000 + c.ByX) << c.Case;
        EXPECT_EQ(RectOf(*child) != (TWRect{1200, 1200, 1000, 500}), c.Scaled) << c.Case;
        // The extent has to follow the new size: left edge 1000 plus width 2000 plus the change.
        EXPECT_EQ(f.Group->ExtR.Right, 3000 + c.ByX) << c.Case;
    }
}

TEST(GraphicGroup, FrameHeightChildrenAloneAreScaledUnlessTheGroupStartsAtTheOrigin)
{
    for (const int32_t origin : {1000, 0}) {
        TPlainGroup f;
        f.Group->SetElementPosition(origin, origin, 2000, 2000);
        f.Group->SetExtention();
        // The scale is as high as the group and ends 300 units from its left edge, so it still
        // fits after the width is halved to 1000. The scaling seen at origin 1000 thus comes from
        // the special rule for such children, not from a lack of room.
        TTestGroupChild* scale =
            f.Add(WLOT_DrawDepthScale, u"depth scale"_s, origin + 100, origin, 200, 2000);
        TWO_DeviceContext information(nullptr);
        f.Group->CornerMove(information, 4, false, -1000, 0, 20);
        EXPECT_EQ(scale->Basic()->XWide() != 200, origin > 0) << origin;
    }
}

TEST(GraphicGroup, AChildMovedOutLeftWidensTheGroup)
{
    TPlainGroup f;
    f.Group->SetExtention();
    TTestGroupChild* child = f.Add(WLOT_DrawRectangle, u"child"_s, 1100, 1100, 500, 500);
    child->MoveBy(-400, 0);
    // The left edge follows the child to 1100 - 400 = 700 and the width grows by the same 300, so
    // the right edge stays at 3000.
    EXPECT_EQ(RectOf(*f.Group), (TWRect{700, 1000, 2300, 2000}));
    // Moving it back in does not shrink the group.
    child->MoveBy(400, 0);
    EXPECT_EQ(RectOf(*f.Group), (TWRect{700, 1000, 2300, 2000}));
}

TEST(GraphicGroup, MovingTheGroupMovesEveryChild)
{
    TPlainGroup f;
    TTestGroupChild* a = f.Add(WLOT_DrawRectangle, u"a"_s, 1100, 1100, 100, 100);
    TTestGroupChild* b = f.Add(WLOT_DrawRectangle, u"b"_s, 2000, 2000, 100, 100);
    // Each child shifts by exactly the same offset as the group, once, and keeps its size: a goes
    // from 1100, 1100 to 1150, 1070.
    f.Group->MoveBy(50, -30);
    EXPECT_EQ(RectOf(*f.Group), (TWRect{1050, 970, 2000, 2000}));
    EXPECT_EQ(RectOf(*a), (TWRect{1150, 1070, 100, 100}));
    EXPECT_EQ(RectOf(*b), (TWRect{2050, 1970, 100, 100}));
}

TEST(GraphicGroup, OnALayerWhereItCannotBeSelectedItsChildrenAre)
{
    TPlainGroup f;
    f.Graphic->VisibleLayers = {0, 5};
    // Makes layer 5 visible but not selectable for the group. The children stay on layer 0, so the
    // selection passes on to them.
    f.Graphic->SectionObjectLayers = {5};
    f.Group->Basic()->SetLayer(5);
    TTestGroupChild* a = f.Add(WLOT_DrawRectangle, u"a"_s);
    TTestGroupChild* b = f.Add(WLOT_DrawRectangle, u"b"_s);
    f.Group->SetSelection(nullptr, nullptr, 0, true, true);
    EXPECT_FALSE(f.Group->Basic()->Selected());
    EXPECT_TRUE(a->Basic()->Selected());
    EXPECT_TRUE(b->Basic()->Selected());
    std::vector<TWClass_GraphicElementar*> holder;
    EXPECT_EQ(f.Group->CountSelected(0, true, &holder), 2);

    // On its own layer the group is selected itself, and its children are not.
    f.Graphic->SectionObjectLayers.clear();
    f.Group->SetSelection(nullptr, nullptr, 0, true, true);
    EXPECT_TRUE(f.Group->Basic()->Selected());
    EXPECT_FALSE(a->Basic()->Selected());
    // Emptied so that the comparison below sees the result of the second count alone.
    holder.clear();
    EXPECT_EQ(f.Group->CountSelected(0, true, &holder), 1);
    EXPECT_EQ(holder, std::vector<TWClass_GraphicElementar*>{f.Group});
}

TEST(GraphicGroup, ASelectedGroupTakesAllItsChildrenToTheNewLayer)
{
    TPlainGroup f;
    TTestGroupChild* selected = f.Add(WLOT_DrawRectangle, u"selected"_s);
    TTestGroupChild* other = f.Add(WLOT_DrawRectangle, u"other"_s);
    selected->Basic()->SetSelected(true);
    // While the group is not selected, the change reaches just the selected child, and the group
    // keeps its own layer. Once the group is selected, its children follow it whether they are
    // selected or not.
    f.Group->ChangeLayer(3, true);
    EXPECT_EQ(f.Group->Basic()->Layer(), 0);
    EXPECT_EQ(selected->Basic()->Layer(), 3);
    EXPECT_EQ(other->Basic()->Layer(), 0);
    f.Group->Basic()->SetSelected(true);
    f.Group->ChangeLayer(4, true);
    EXPECT_EQ(f.Group->Basic()->Layer(), 4);
    EXPECT_EQ(other->Basic()->Layer(), 4);
}

TEST(ObjectFrame, EqualDepthsMakeTheFirstLogMaster)
{
    TFrame f;
    TTestGroupChild* first = f.Log(u"first"_s, 12.5);
    TTestGroupChild* second = f.Log(u"second"_s, 12.5);
    f.Log(u"shallow"_s, 3);
    // A later log takes over only when it is strictly deeper, so the first of two equal ones stays
    // master. The call also marks the child, stores its depth as MaxFrameDepth and remembers it
    // for CALC_GetMasterElement.
    EXPECT_EQ(f.Group->CALC_SetMasterElement(), first);
    EXPECT_TRUE(first->IsMaster);
    EXPECT_FALSE(second->IsMaster);
    EXPECT_EQ(f.Group->Scale()->MaxFrameDepth, 12.5);
    EXPECT_EQ(f.Group->CALC_GetMasterElement(), first);
}

TEST(ObjectFrame, WithoutDepthsThereIsNoMasterAndDepthElementsAreRecalculated)
{
    TFrame f;
    // Depths of zero or less do not qualify for master. Without one, the children are calculated
    // once each in the order they were added.
    f.Log(u"empty"_s, 0);
    f.Log(u"negative"_s, -2);
    f.Add(WLOT_DrawDepthScale, u"scale"_s);
    f.Add(WLOT_DrawRectangle, u"box"_s);
    f.Calculate();
    EXPECT_EQ(f.Group->CALC_GetMasterElement(), nullptr);
    EXPECT_EQ(f.Journal, (QStringList{u"calc empty"_s, u"calc negative"_s, u"calc scale"_s, u"calc box"_s}));
    f.Journal.clear();
    // After a deletion with no master present, the logs and the depth scale are calculated again,
    // while the rectangle, which does not depend on depth, is left out.
    f.Group->ChildChanged(nullptr, WLPU_Delete);
    EXPECT_EQ(f.Journal, (QStringList{u"calc empty"_s, u"calc negative"_s, u"calc scale"_s}));
}

TEST(ObjectFrame, TheMasterCalculatesBeforeTheDepthElements)
{
    TFrame f;
    f.Add(WLOT_DrawVarText, u"text"_s);
    f.Log(u"shallow"_s, 5);
    TTestGroupChild* deep = f.Log(u"deep"_s, 20);
    f.Calculate();
    // The text is calculated once ahead of the master and once more after it; the other log waits
    // until the master is done, although it was added first.
    EXPECT_EQ(f.Journal, (QStringList{u"calc text"_s, u"calc deep"_s, u"calc text"_s, u"calc shallow"_s}));

    // Deleting the master: the next deepest is master and calculates first.
    f.Journal.clear();
    // Destroys the deep log, so the pointer must not be used afterwards; the new master is
    // identified by name. The notice in the next line makes the frame choose again. This time the
    // text has no early pass and follows the new master.
    f.Group->Children()->FreeI(deep);
    f.Group->ChildChanged(nullptr, WLPU_Delete);
    ASSERT_NE(f.Group->CALC_GetMasterElement(), nullptr);
    EXPECT_EQ(f.Group->CALC_GetMasterElement()->Basic()->ElementName(), u"shallow"_s);
    EXPECT_EQ(f.Journal, (QStringList{u"calc shallow"_s, u"calc text"_s}));
}

TEST(ObjectFrame, LogsAlignTheirDepthZeroLines)
{
    TFrame f;
    TTestGroupChild* a = f.Log(u"a"_s, 10);
    TTestGroupChild* b = f.Log(u"b"_s, 10);
    a->Basic()->SetBasePY(100);
    b->Basic()->SetBasePY(40);
    a->MoveBy(0, 200);
    EXPECT_EQ(b->Basic()->YPos(), 1100 + 200 + 100 - 40);
    EXPECT_TRUE(b->WasVertMoved);
    // The largest base offset among the logs, here 100 against 40.
    EXPECT_EQ(f.Group->CALC_GetFrameMaxYBaseOffset(), 100);
}

// The first object of the frame: a borehole whose general data the fields are expanded against.
std::unique_ptr<TWClass_LoadedBorlexObject> FirstObject()
{
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(TestBorehole().release(), false, QString());
    return loaded;
}

TEST(ObjectFrame, AFrameWithDepthElementsHandlesTheVerticalScaleQuickSetting)
{
    auto vertical = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsVerScale>();
    auto horizontal = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsHorScale>();
    TFrame frame;
    frame.Log(u"log"_s, 10);
    // Three things are needed for the frame to answer with itself: the vertical setting, a frame
    // rather than a plain group, and a depth element in it. Each check below takes one of them
    // away and expects null.
    EXPECT_EQ(frame.Group->QView_IAmQVClassHandler(vertical.get()), frame.Group);
    EXPECT_EQ(frame.Group->QView_IAmQVClassHandler(horizontal.get()), nullptr);
    EXPECT_EQ(frame.Group->QView_IAmQVClassHandler(nullptr), nullptr);
    TFrame withoutLogs;
    withoutLogs.Add(WLOT_DrawRectangle, u"box"_s);
    EXPECT_EQ(withoutLogs.Group->QView_IAmQVClassHandler(vertical.get()), nullptr);
    TPlainGroup plain;
    plain.Log(u"log"_s, 10);
    EXPECT_EQ(plain.Group->QView_IAmQVClassHandler(vertical.get()), nullptr);

    frame.Group->Scale()->SetScale(250);
    frame.Group->Scale()->SetScaleUnitFactor(scuf_mft);
    // Copies the frame's scale into the setting and reports success. A refused setting keeps its
    // own value, as the horizontal one does with 100.
    EXPECT_TRUE(frame.Group->QView_PrepareConfigClass(vertical.get()));
    EXPECT_EQ(vertical->Scale(), 250u);
    EXPECT_EQ(vertical->ScaleUnitFactorName, TWClass_ScaleParams::ScaleUnitFactorName(scuf_mft));
    EXPECT_FALSE(frame.Group->QView_PrepareConfigClass(horizontal.get()));
    EXPECT_EQ(horizontal->Scale(), 100u);
    EXPECT_FALSE(plain.Group->QView_PrepareConfigClass(vertical.get()));
}

TEST(ObjectFrame, AChangedVerticalScaleKeepsTheUserBreaksOnThePageAndRecalculates)
{
    // The break distance is held constant on the page: 10 / 250 equals 20 / 500, so going from 250
    // to 500 doubles it. It stays as it is when user breaks are off, and an old scale of 0 gives
    // no ratio to convert with.
    const struct
    {
        bool UserBreak;
        double BreakBy;
        uint32_t OldScale;
        double NewBreakBy;
    } cases[] = {
        {true, 10, 250, 20}, {false, 10, 250, 10}, {true, 0, 250, 0}, {true, 10, 0, 10},
    };
    for (const auto& c : cases) {
        TFrame frame;
        frame.Log(u"log"_s, 10);
        TWClass_ScaleParams* scale = frame.Group->Scale();
        scale->SetScale(c.OldScale);
        scale->SetUserBreak(c.UserBreak);
        scale->SetUserBreakBy(c.BreakBy);
        auto setting = TW_Borlex::CreateRoot<TWClass_QVC_ScaleParamsVerScale>();
        setting->SetScale(500);
        // Drops the entries from the setup, so that the calculation found below must come from the
        // property change.
        frame.Journal.clear();
        frame.Group->QView_DoPropChange(setting.get(), 0);
        EXPECT_EQ(scale->Scale(), 500u) << c.OldScale;
        EXPECT_DOUBLE_EQ(scale->UserBreakBy(), c.NewBreakBy) << c.UserBreak << " " << c.BreakBy;
        EXPECT_TRUE(frame.Journal.contains(u"calc log"_s)) << frame.Journal.join(u", "_s).toStdString();
    }
}

TEST(ObjectFrame, TheScaleFieldSetsTheScaleOnlyWithinItsRange)
{
    // The first three values are too small, too large and not a number; they leave the scale at
    // 100. A decimal comma is read as well, and 249,6 is rounded to 250.
    const struct
    {
        QString Field;
        uint32_t Scale;
        bool Switched;
    } cases[] = {
        {u"0.5"_s, 100, false}, {u"40000"_s, 100, false}, {u"text"_s, 100, false},
        {u"250"_s, 250, true},  {u"249,6"_s, 250, true},
    };
    for (const auto& c : cases) {
        TFrame f;
        f.Group->SetFirstObject(FirstObject());
        TWClass_ScaleParams* scale = f.Group->Scale();
        scale->SetScale(100);
        // Both automatic modes start switched on. An accepted field value turns them off, since
        // they would compete with the fixed scale; a rejected one must leave them on.
        scale->SetAutoScale(true);
        scale->SetFitToPage(true);
        scale->SetPVString(TWClass_ScaleParams::PropScaleField, c.Field);
        f.Group->CALC_CheckScaleField();
        EXPECT_EQ(scale->Scale(), c.Scale) << c.Field.toStdString();
        EXPECT_EQ(scale->AutoScale(), !c.Switched) << c.Field.toStdString();
        EXPECT_EQ(scale->FitToPage(), !c.Switched) << c.Field.toStdString();
    }
}

TEST(ObjectFrame, TheAngleFieldGivesTheAngleFactor)
{
    // The factor is the cosine of the angle, or of 90 minus the angle when zero means horizontal:
    // 60 gives cos 30 = 0.866 or cos 60 = 0.5. Where the cosine would be zero or negative, as for
    // 90 and 95, and for 0 measured from the horizontal, the factor becomes 1.
    const struct
    {
        QString Field;
        bool NullHorizontal;
        double Factor;
    } cases[] = {
        {u"60"_s, true, std::cos(30 * std::numbers::pi / 180)},
        {u"60"_s, false, 0.5},
        {u"0"_s, true, 1},
        {u"95"_s, false, 1},
        {u"90"_s, false, 1},
    };
    for (const auto& c : cases) {
        TFrame f;
        f.Group->SetFirstObject(FirstObject());
        TWClass_ScaleParams* scale = f.Group->Scale();
        scale->SetPVString(TWClass_ScaleParams::PropAngleField, c.Field);
        scale->SetPVBoolean(TWClass_ScaleParams::PropAngleNullHorizontal, c.NullHorizontal);
        // A value that no case expects, so that a factor left untouched is noticed.
        scale->AngleFactor = 7;
        f.Group->CALC_CheckScaleField();
        EXPECT_NEAR(scale->AngleFactor, c.Factor, 1e-12) << c.Field.toStdString();
    }
    // Without a first object the factor is reset and nothing is read.
    TFrame f;
    f.Group->Scale()->SetPVString(TWClass_ScaleParams::PropAngleField, u"60"_s);
    f.Group->CALC_CheckScaleField();
    EXPECT_EQ(f.Group->Scale()->AngleFactor, 1);
}

TEST(ObjectFrame, CalculatedVariablesOfTheFrame)
{
    TFrame f;
    f.Group->ObjectCount = 3;
    f.Group->Scale()->SetScale(250);
    f.Group->Scale()->SetAutoRange(true);
    f.Log(u"log"_s, 12.5);
    // The depth range comes from the master, so it must be chosen before the variables are
    // collected. The range then reads 0.00 to 12.50, with two decimals.
    f.Group->CALC_SetMasterElement();
    TLTO_CalculatedLocTypeVars vars;
    f.Group->AddCalculatedVars(vars);
    EXPECT_EQ(vars.GetValue(69), u"3"_s);
    EXPECT_EQ(vars.GetValue(3), u"1:250"_s);
    EXPECT_EQ(vars.GetValue(9), u"0.00"_s);
    EXPECT_EQ(vars.GetValue(10), u"12.50"_s);
}

TEST(ObjectFrame, TheObjectManagerQueryIsNamedInAnyLetterCase)
{
    TFrame f;
    // Without a query set, the known name yields null as well.
    EXPECT_EQ(f.Group->DATA_GetSourceQuery(u"->UTQREP"_s), nullptr);
    auto query = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    // Taken before the move, which leaves query empty.
    TWClass_WQSingleQuery* placed = query.get();
    f.Group->SetDATA_WOMQuery(std::move(query));
    for (const QString& name : {u"->UTQREP"_s, u"->utqrep"_s, u"->UtQrEp"_s})
        EXPECT_EQ(f.Group->DATA_GetSourceQuery(name), placed);
    // The arrow belongs to the name: without it there is no match, whatever the letter case.
    EXPECT_EQ(f.Group->DATA_GetSourceQuery(u"UTQREP"_s), nullptr);
}

TEST(GroupCalculation, DuringThePrimaryCalculationAFailingChildIsRecorded)
{
    TPlainGroup f;
    // In this mode the exception stops at the group, its text goes into the graphic's list and the
    // next child still has its turn. The failing child also appears in the journal, as it writes
    // its entry before raising.
    f.Graphic->PrimaryCalc = true;
    f.Add(WLOT_DrawRectangle, u"a"_s)->Raises = true;
    f.Add(WLOT_DrawRectangle, u"b"_s);
    EXPECT_NO_THROW(f.Calculate());
    EXPECT_EQ(f.Journal, (QStringList{u"calc a"_s, u"calc b"_s}));
    EXPECT_EQ(f.Graphic->Exceptions, QStringList{u"child a failed"_s});
}

TEST(GroupCalculation, OutsideThePrimaryCalculationTheFailurePropagates)
{
    TPlainGroup f;
    f.Add(WLOT_DrawRectangle, u"a"_s)->Raises = true;
    f.Add(WLOT_DrawRectangle, u"b"_s);
    EXPECT_THROW(f.Calculate(), EBorlexError);
    // The exception ends the loop over the children, so b is never reached and nothing is
    // recorded.
    EXPECT_EQ(f.Journal, QStringList{u"calc a"_s});
    EXPECT_TRUE(f.Graphic->Exceptions.isEmpty());
}

TEST(GroupCalculation, AFrameWithAMasterPropagatesEvenInThePrimaryCalculation)
{
    TFrame f;
    f.Graphic->PrimaryCalc = true;
    // The presence of a master decides the outcome: the failing child is an ordinary rectangle in
    // both halves of this test.
    f.Log(u"master"_s, 10);
    f.Add(WLOT_DrawRectangle, u"box"_s)->Raises = true;
    EXPECT_THROW(f.Calculate(), EBorlexError);
    // Without a master the frame calculates plainly and records.
    TFrame g;
    g.Graphic->PrimaryCalc = true;
    g.Add(WLOT_DrawRectangle, u"box"_s)->Raises = true;
    g.Add(WLOT_DrawRectangle, u"next"_s);
    EXPECT_NO_THROW(g.Calculate());
    EXPECT_EQ(g.Graphic->Exceptions, QStringList{u"child box failed"_s});
}

} // namespace
