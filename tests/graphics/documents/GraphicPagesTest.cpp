/*
 * Checks how a graphic document counts and switches its pages, rebuilds its link map, passes on
 * page sizes, counts layer elements and spreads query results over its frames. The small element
 * classes at the top act as probes: a test sets their answers, drives the graphic, then reads what
 * they recorded. Tests of the plain suite build their graphic in memory. Those of the database
 * fixture first fill a backend with boreholes, register it as "One" and assign a result to three
 * recording frames, so each of them has to open the fixture before it uses the graphic. The
 * elements are owned by their graphic or group, and the tests hold plain pointers that are valid
 * only while that owner lives.
 */
#include "BoreholeLogStore.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeGraphicNotify.h"
#include "TW_FakeSingleObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/hooks/IBorlexGraphicNotify.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/portal/TW_GraphicExtConfig.h"
#include "graphics/elements/portal/TW_GraphicLayoutOverviewConfig.h"
#include "graphics/elements/portal/TW_LinkMapItem.h"
#include "graphics/elements/portal/TW_LinkMapItems.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

#include <QPicture>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicPagesTestCases {

// An element with a page count of its own that notes its calculations and page-size changes, and
// can refuse a page size or fail its calculation.
class TTestPagedElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestPagedElement)

public:
    int32_t Pages = 1;
    // Makes CalcDraw throw after it has counted the call, so a failed calculation still shows in
    // Calculations.
    bool FailCalculation = false;
    bool RefusePageSize = false;
    int32_t Calculations = 0;
    // Overwritten by each calculation, so it tells about the latest one only.
    bool SawFirstCalculation = false;
    QStringList PageSizeChanges;

    void CalcDraw(TWO_DeviceContext& calcDC) override
    {
        // The base calculation runs before the throw below, so a failing element has still done
        // its normal part.
        TWClass_GraphicElementar::CalcDraw(calcDC);
        ++Calculations;
        // Must be read here, during the calculation: the graphic drops its first-calculation state
        // again before it returns to the test.
        SawFirstCalculation = InPrimaryCalc();
        if (FailCalculation)
            throw EBorlexError::CreateStr(u"cannot calculate"_s);
    }
    int32_t CALC_GetPageCount() const override { return Pages; }
    bool PageSizeCanChange(int32_t, int32_t, int32_t, int32_t) const override { return !RefusePageSize; }
    void PageSizeChanged(int32_t oldX, int32_t oldY, int32_t newX, int32_t newY) override
    {
        // Writes one entry per change as old size, then new size: a change from 4200 x 2970 to
        // 2100 x 1000 gives "4200x2970>2100x1000".
        PageSizeChanges.append(u"%1x%2>%3x%4"_s.arg(oldX).arg(oldY).arg(newX).arg(newY));
    }
};
BORLEX_CLASS_IMPL(TTestPagedElement, TWClass_GraphicElementar)

// An element with one link area at fixed page coordinates (left, top, right, bottom).
class TTestLinkElement : public TWClass_GraphicElementar
{
    BORLEX_CLASS(TTestLinkElement)

public:
    TWRect Area{100, 200, 300, 400};
    // Passes each edge through the world's conversion instead of handing over raw numbers, so a
    // test that gets the original numbers back has shown that the map is built in page units.
    void PORTAL_GetLinkMap(const TWO_System& world, TWClass_LinkMapItems& items) override
    {
        items.AddItem()->SetRectangle(world.ConWX(Area.Left), world.ConWY(Area.Top), world.ConWX(Area.Right),
                                      world.ConWY(Area.Bottom));
    }
};
BORLEX_CLASS_IMPL(TTestLinkElement, TWClass_GraphicElementar)

template <class T> T* AddTo(TWClass_Graphic& graphic, uint8_t layer = 1)
{
    // The element is created inside the graphic's own collection; the caller gets a plain pointer
    // and must not delete it.
    T* element = graphic.GraphicObjects()->AddClassToCollection<T>();
    element->Basic()->SetLayer(layer);
    return element;
}

// Creates the element on its own and hands it over to the group. The layer has no default here, so
// a nested element's layer is stated at each call.
template <class T> T* AddTo(TWClass_GraphicGroup& group, uint8_t layer)
{
    T* element = group.Add(TW_Borlex::CreateRoot<T>());
    element->Basic()->SetLayer(layer);
    return element;
}

TEST(GraphicPages, APageOutsideTheCountActivatesPage1AndDropsEveryScreenDrawing)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    AddTo<TTestPagedElement>(*graphic)->Pages = 3;
    auto* group = AddTo<TWClass_GraphicGroup>(*graphic);
    auto* member = AddTo<TTestPagedElement>(*group, 1);
    graphic->CalcAllDraw();
    // The page count follows the element with the most pages: 3 here, not the sum of 3 and the
    // member's 1.
    ASSERT_EQ(graphic->Page()->PageInformation.PageCount, 3);

    // The first pair is spelled out to fix the element type for the bare braces after it. A number
    // outside 1 to 3 leads to page 1 and is not clamped to the nearest page: 4 gives 1, not 3.
    for (const auto& [asked, active] : {std::pair{2, 2}, {3, 3}, {0, 1}, {99, 1}, {-5, 1}, {4, 1}}) {
        // A new picture is needed in each round, because the switch removes it and the null check
        // would otherwise prove nothing from the second round on. The element sits inside a group,
        // so the drop has to reach nested elements.
        member->SetScreenBuffer(std::make_unique<QPicture>());
        graphic->SetActiveGraphPage(asked);
        EXPECT_EQ(graphic->GetActiveGraphPage(), active) << asked;
        EXPECT_EQ(graphic->LinkMapItems()->PageNumber, active) << asked;
        EXPECT_EQ(graphic->Page()->PageInformation.LinkMapItemsPageNumber, active) << asked;
        EXPECT_EQ(member->ScreenBuffer(), nullptr) << asked;
    }
    // Without portal functions the page has no link areas.
    EXPECT_EQ(graphic->LinkMapItems()->Count(), 0);
}

TEST(GraphicPages, ThePageSwitchAndThePageCountRebuildTheLinkMapInPageUnits)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    AddTo<TTestLinkElement>(*graphic);
    AddTo<TTestLinkElement>(*graphic)->Area = TWRect{1500, 2500, 2000, 2900};
    // Both elements offer an area, but portal functions are still off, so the map stays empty.
    graphic->SetActiveGraphPage(1);
    EXPECT_EQ(graphic->LinkMapItems()->Count(), 0);

    graphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig)
        ->SetEnablePortalFunctions(true);
    // Page 1 is already active; asking for it again is still followed by a filled map.
    graphic->SetActiveGraphPage(1);
    TWClass_LinkMapItems* items = graphic->LinkMapItems();
    ASSERT_EQ(items->Count(), 2);
    QRect area;
    ASSERT_TRUE(items->Item(0)->GetRectangle(area));
    // Built from two corner points, because QRect's four-number form would take 300 and 400 as
    // width and height.
    EXPECT_EQ(area, QRect(QPoint(100, 200), QPoint(300, 400)));
    // The point lies within 1500 to 2000 across and 2500 to 2900 down, the second element's area.
    // The point (1000, 1000) below falls between the two areas and finds nothing.
    EXPECT_EQ(items->FindItem(QPoint(1600, 2600)), items->Item(1));
    EXPECT_EQ(items->FindItem(QPoint(1000, 1000)), nullptr);

    // A recount builds the map again, not on top of the old one.
    graphic->SetGRLPagesC();
    // Appending to the old map would give 4.
    EXPECT_EQ(graphic->LinkMapItems()->Count(), 2);
}

TEST(GraphicPages, TheCalculationAfterALoadListsAFailingElementAndGoesOn)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    // The failing element is added first, so a calculation of the second one proves that the loop
    // went on past the exception.
    auto* failing = AddTo<TTestPagedElement>(*graphic);
    failing->FailCalculation = true;
    auto* second = AddTo<TTestPagedElement>(*graphic);
    second->Pages = 4;
    TW_FakeGraphicNotify sink;
    graphic->SetNotifySink(&sink);
    // The flags are set directly on the elements, which is why the graphic's selection counter is
    // set by hand to match. The initialization has to clear both.
    for (qsizetype i = 0; i < graphic->GraphicObjects()->Count(); ++i)
        graphic->GraphicObjects()->ElementAt(i)->SetSelectionFlag(true);
    graphic->W4_CountSelected = 2;

    graphic->CALC_Initialization();
    EXPECT_EQ(second->Calculations, 1);
    EXPECT_TRUE(second->SawFirstCalculation);
    // The state has to end even though an element threw while it was set; otherwise later
    // calculations would pass for the first one.
    EXPECT_FALSE(graphic->HasGraphicState(gsta_InFirstCalculation));
    // The exception does not leave CALC_Initialization; its message is kept in this list instead.
    EXPECT_EQ(graphic->ExceptionStack, QStringList{u"cannot calculate"_s});
    EXPECT_EQ(graphic->Page()->PageInformation.PageCount, 4);
    EXPECT_EQ(graphic->W4_CountSelected, 0);
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(sink.Count(IBorlexGraphicNotify::ActiveLayerShown), 1);

    // Any later calculation passes the first failure on, and still counts the pages.
    second->Pages = 2;
    EXPECT_THROW(graphic->CalcAllDraw(), EBorlexError);
    // Still 1: the exception from the first element ends this pass before the second is reached,
    // yet the pages are counted afterwards.
    EXPECT_EQ(second->Calculations, 1);
    EXPECT_FALSE(graphic->HasGraphicState(gsta_InFirstCalculation));
    EXPECT_EQ(graphic->Page()->PageInformation.PageCount, 2);
    failing->FailCalculation = false;
    graphic->CalcAllDraw();
    EXPECT_EQ(second->Calculations, 2);
    EXPECT_FALSE(second->SawFirstCalculation);
}

TEST(GraphicPages, ANewPageSizeIsAskedOfEveryElementAndPassedToThem)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* first = AddTo<TTestPagedElement>(*graphic);
    auto* second = AddTo<TTestPagedElement>(*graphic);
    TWClass_PageParams* params = graphic->Page()->GetPageParams();
    // The old size is what SetNewPage without arguments reports as the starting point, so it is
    // set to the current size before the new one is entered.
    params->OldPageSizeX = params->PageSizeX();
    params->OldPageSizeY = params->PageSizeY();
    const int32_t oldX = graphic->GetPageSizeX();
    const int32_t oldY = graphic->GetPageSizeY();
    EXPECT_GT(oldX, 0);

    params->SetPageSizeX(4200);
    params->SetPageSizeY(2970);
    // The question is put while the parameters already hold the new size. One refusing element is
    // enough to turn the answer to false.
    EXPECT_TRUE(graphic->CanSetNewPage());
    second->RefusePageSize = true;
    EXPECT_FALSE(graphic->CanSetNewPage());
    second->RefusePageSize = false;

    graphic->IsBadGraph = false;
    graphic->SetNewPage();
    const QString change = u"%1x%2>4200x2970"_s.arg(oldX).arg(oldY);
    EXPECT_EQ(first->PageSizeChanges, QStringList{change});
    EXPECT_EQ(second->PageSizeChanges, QStringList{change});
    // After the change the old size moves up to the new one, so the next change starts from 4200 x
    // 2970, as the last entry below confirms.
    EXPECT_EQ(params->OldPageSizeX, 4200);
    EXPECT_EQ(params->OldPageSizeY, 2970);
    EXPECT_EQ(first->Calculations, 1);
    EXPECT_TRUE(graphic->IsBadGraph);

    // This form takes the new size as arguments and stores it in the page parameters itself.
    graphic->SetNewPage(2100, 1000);
    EXPECT_EQ(first->PageSizeChanges.last(), u"4200x2970>2100x1000"_s);
    EXPECT_EQ(graphic->GetPageSizeX(), 2100);
    EXPECT_EQ(graphic->GetPageSizeY(), 1000);
}

TEST(GraphicPages, LayersCountTheirElementsAtAnyDepth)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_Layers* layers = graphic->Layers();
    TWClass_Layer* zero = layers->AddNewLayer(u"Zero"_s);
    zero->SetNumber(0);
    TWClass_Layer* two = layers->AddNewLayer(u"Two"_s);
    two->SetNumber(2);
    TWClass_Layer* unused = layers->AddNewLayer(u"Unused"_s);
    // A stale count on a layer without elements: counting has to reset it to 0, not merely add to
    // layers that are in use.
    unused->ObjCount = 7;

    // The group counts as an element of its own layer 0, while its member counts on layer 2.
    // Together with the element directly in the graphic, layer 2 comes to 2.
    auto* group = AddTo<TWClass_GraphicGroup>(*graphic, 0);
    AddTo<TTestPagedElement>(*group, 2);
    AddTo<TTestPagedElement>(*graphic, 2);
    graphic->CountLayerElements();
    EXPECT_EQ(zero->ObjCount, 1);
    EXPECT_EQ(two->ObjCount, 2);
    EXPECT_EQ(unused->ObjCount, 0);
}

TEST(GraphicPages, OneObjectGoesToTheFirstFrameOfEachKindAndTheChangedFlagStays)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* first = AddTo<TW_FakeSingleObjectFrame>(*graphic);
    auto* second = AddTo<TW_FakeSingleObjectFrame>(*graphic);
    auto* multi = AddTo<TWClass_MObjectFrame>(*graphic);
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    TWClass_WQResultObject* object = result->Objects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    result->CheckAddProject(u"P00001"_s, u"One"_s);

    graphic->IsBadGraph = false;
    graphic->SetObjectToFirstFrame(object);
    // The history keeps the order of events: both frames note "-", and only the first one goes on
    // to note the object.
    EXPECT_EQ(first->History, QStringList({u"-"_s, u"B 1"_s}));
    EXPECT_EQ(second->History, QStringList{u"-"_s});
    EXPECT_FALSE(graphic->IsBadGraph);

    graphic->SetQueryResultToLayout(result.get());
    EXPECT_EQ(multi->DATA_ObjectCount(), 1);
    // Still one entry, so the whole result did not reach the second single-object frame either.
    EXPECT_EQ(second->History.size(), 1);

    // The flag is tested in both directions: false stayed false through the assignments above, and
    // true has to survive the clearing.
    graphic->IsBadGraph = true;
    graphic->DATA_ClearObjects();
    EXPECT_EQ(first->Shown, QString());
    EXPECT_EQ(multi->DATA_ObjectCount(), 0);
    EXPECT_TRUE(graphic->IsBadGraph);
}

TEST(GraphicPages, ACancelledAssignmentSaysSoAndStillCountsThePages)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* frame = AddTo<TW_FakeSingleObjectFrame>(*graphic);
    AddTo<TTestPagedElement>(*graphic)->Pages = 2;
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(u"P00001"_s, 1, u"B 1"_s);
    result->CheckAddProject(u"P00001"_s, u"One"_s);
    // The hook is set outside the graphic and outlives this test, so the former one is kept and
    // put back below. It answers true at once, so the assignment is cancelled the first time it
    // asks.
    const TUserAbortRequestedHook former = SetUserAbortRequestedHook([] { return true; });
    QString text;
    try {
        graphic->AssignWOMObjects(nullptr, result.get(), text, false, 0);
        // A non-fatal failure, so that control still reaches the line that restores the hook.
        ADD_FAILURE() << "the assignment was not cancelled";
    } catch (const std::exception& e) {
        EXPECT_TRUE(IsUserCancelledError(e));
    }
    SetUserAbortRequestedHook(former);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(frame->Shown, QString());
    // The 2 comes from the paged element: the pages are counted even though the assignment ended
    // with an exception.
    EXPECT_EQ(graphic->Page()->PageInformation.PageCount, 2);
}

// Seven boreholes "B 1" to "B 7" of P00001 in the registered database "One", with ground levels
// of which only that of B 2 lies at or below 45 m.
class GraphicPagesDatabase : public RegisteredDatabaseTest
{
protected:
    // Returns false with the reason in FWhyNot when the backend gives no database. Otherwise it
    // fills the tables, registers the database, then builds the result and the graphic. The other
    // helpers use FGraphic and FFrames, so they may only be called after it.
    bool Open()
    {
        QString whyNot;
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup) {
            FWhyNot = whyNot;
            return false;
        }
        BoreholeLogStore::PrepareBoreholeDatabase(*setup, {}, {u"A-1"_s, u"anna"_s, u"Site"_s});
        const QStringList levels{u"45.30"_s, u"44.10"_s, u"47.80"_s, u"46.00"_s,
                                 u"45.50"_s, u"48.20"_s, u"49.00"_s};
        for (int number = 1; number <= 7; ++number) {
            // The number goes in plainly and again padded to four digits: 2 gives LOCID 2, INVID
            // 'P000010002BOH000' and the name 'B 2'.
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_LOCREG (PRJ_ID, LOCID, LOCTYPE, INVID, LONGNAME) VALUES "
                "('P00001', %1, 'BOREHOLE', 'P00001%2BOH000', 'B %1')"_s.arg(number)
                    .arg(number, 4, 10, QChar(u'0')));
            // Levels are kept as text, so the decimals enter the SQL exactly as written. Numbers
            // start at 1 and the list at 0: B 2 takes the second entry, 44.10.
            setup->ExecuteSQL(
                u"INSERT INTO BORLEX_LOC_BHHEAD (PRJ_ID, LOCID, RECID, LONGNAME, ZCOORDB) VALUES "
                "('P00001', %1, 1, 'B %1', %2)"_s.arg(number)
                    .arg(levels.at(number - 1)));
        }
        // The setup connection is closed before the same backend is opened again as a registered
        // database.
        setup.reset();
        TWClass_Databases& databases = Start(IniOf(u"One"_s, BackendConnection()));
        FDatabase = databases.OpenDB(u"One"_s, QString(), QString(), true);
        FResult = TW_Borlex::CreateRoot<TWClass_WQResult>();
        // Objects are added in number order, so result index n holds borehole n + 1: start index 6
        // means B 7.
        for (int number = 1; number <= 7; ++number)
            FResult->Objects()->AddLocationObject(u"P00001"_s, number, u"B %1"_s.arg(number));
        // Ties the project to the registered database "One". Objects whose project is not listed
        // here are passed over by an assignment.
        FResult->CheckAddProject(u"P00001"_s, u"One"_s);
        FGraphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        for (int i = 0; i < 3; ++i)
            FFrames.push_back(AddTo<TW_FakeSingleObjectFrame>(*FGraphic));
        return FDatabase != nullptr;
    }

    // The document and the result go before the databases they were connected to.
    void TearDown() override
    {
        FFrames.clear();
        FGraphic.reset();
        FResult.reset();
        RegisteredDatabaseTest::TearDown();
    }

    // Sets both the switch for the overview configuration and the condition. A name between dollar
    // signs stands for a field of the object under test.
    void SetCondition(const QString& condition)
    {
        auto* config = FGraphic->ChildAs<TWClass_GraphicExtConfig>(TWClass_Graphic::PropGraphicExtConfig);
        config->SetLayoutOverviewConfiguration(true);
        config->LayoutOverviewConfig()->SetObjectCondition(condition);
    }

    // Lists the frames in the order they were added, with an empty string for a frame that shows
    // nothing.
    QStringList Shown() const
    {
        QStringList shown;
        for (const TW_FakeSingleObjectFrame* frame : FFrames)
            shown.append(frame->Shown);
        return shown;
    }

    const TPageInformation& Info() const { return FGraphic->Page()->PageInformation; }

    QString FWhyNot;
    TWClass_Database* FDatabase = nullptr;
    std::unique_ptr<TWClass_WQResult> FResult;
    std::unique_ptr<TWClass_Graphic> FGraphic;
    std::vector<TW_FakeSingleObjectFrame*> FFrames;
};

// A macro, not a function, so that what ends the test acts in the test's own body. The caller
// supplies the closing semicolon.
#define OPEN_OR_END()                                                                                        \
    if (!Open())                                                                                             \
    BORLEX_END_UNREACHABLE(GetParam(), FWhyNot)

TEST_P(GraphicPagesDatabase, SevenObjectsOnThreeTilesMakeThreePages)
{
    OPEN_OR_END();
    QString text;
    // The last two arguments are the start-object-only flag and the zero-based index of the first
    // object to show.
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 0);
    EXPECT_EQ(text, u"+B 1+B 2+B 3"_s);
    EXPECT_EQ(Shown(), QStringList({u"B 1"_s, u"B 2"_s, u"B 3"_s}));
    EXPECT_EQ(Info().Tiled_SingleFrameCount, 3);
    EXPECT_EQ(Info().Tiled_WOMObjectCount, 7);
    // Seven objects on three tiles need 7 / 3 rounded up, which is 3 pages.
    EXPECT_EQ(Info().Tiled_MaxPageCount, 3);
    EXPECT_EQ(Info().Tiled_CurrentPage, 1);
    // Checking stops as soon as the tiles are full, so the remaining four objects are not looked
    // at.
    EXPECT_EQ(Info().QVPrint_CheckedWOMObjects, 3);
    EXPECT_EQ(Info().QVPrint_ValidWOMObjects, 3);
    EXPECT_EQ(Info().QVPrint_FirstValidWOMObject, 0);

    // The last result page fills the first tile only; the others are cleared.
    text.clear();
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 6);
    EXPECT_EQ(text, u"+B 7"_s);
    EXPECT_EQ(Shown(), QStringList({u"B 7"_s, QString(), QString()}));
    EXPECT_EQ(Info().Tiled_ObjectStartIndex, 6);
    // Start index 6 with three tiles gives 6 / 3 + 1 = 3. This result page is separate from the
    // graphic's active page, which stays 1 below.
    EXPECT_EQ(Info().Tiled_CurrentPage, 3);
    EXPECT_EQ(Info().Tiled_MaxPageCount, 3);
    EXPECT_EQ(Info().QVPrint_FirstValidWOMObject, 6);
    EXPECT_EQ(FGraphic->GetActiveGraphPage(), 1);
}

TEST_P(GraphicPagesDatabase, TheOverviewConditionSkipsARefusedObject)
{
    OPEN_OR_END();
    SetCondition(u"$ZCOORDB$ > 45"_s);
    QString text = u"Result: "_s;
    FGraphic->IsBadGraph = false;
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 0);
    EXPECT_EQ(text, u"Result: +B 1+B 3+B 4"_s);
    EXPECT_EQ(Shown(), QStringList({u"B 1"_s, u"B 3"_s, u"B 4"_s}));
    // B 2 at 44.10 is refused but still counts as checked, so filling three tiles takes B 1 to B
    // 4: four checked, three valid.
    EXPECT_EQ(Info().QVPrint_CheckedWOMObjects, 4);
    EXPECT_EQ(Info().QVPrint_ValidWOMObjects, 3);
    EXPECT_EQ(Info().QVPrint_FirstValidWOMObject, 0);

    // An object of a project the result does not list is passed over.
    FResult->Objects()->AddLocationObject(u"P00009"_s, 1, u"Elsewhere"_s);
    text.clear();
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 5);
    EXPECT_EQ(text, u"+B 6+B 7"_s);
    EXPECT_EQ(Info().QVPrint_CheckedWOMObjects, 3);
}

TEST_P(GraphicPagesDatabase, AConditionThatCannotBeEvaluatedAccepts)
{
    OPEN_OR_END();
    // The comparison has no right-hand side. B 2 at 44.10 appears below, although a complete ">
    // 45" would refuse it.
    SetCondition(u"$ZCOORDB$ >"_s);
    QString text;
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 1);
    EXPECT_EQ(text, u"+B 2+B 3+B 4"_s);
}

TEST_P(GraphicPagesDatabase, WithTheStartObjectOnlyEveryTileShowsItOrNothing)
{
    OPEN_OR_END();
    SetCondition(u"$ZCOORDB$ > 45"_s);
    QString text;
    // Index 1 is B 2, which the condition refuses. In this mode no later object takes its place,
    // so the frames stay empty and the first valid index is -1.
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, true, 1);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(Shown(), QStringList({QString(), QString(), QString()}));
    EXPECT_EQ(Info().QVPrint_CheckedWOMObjects, 1);
    EXPECT_EQ(Info().QVPrint_ValidWOMObjects, 0);
    EXPECT_EQ(Info().QVPrint_FirstValidWOMObject, -1);

    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, true, 2);
    // The object fills all three tiles but is named only once.
    EXPECT_EQ(text, u"+B 3"_s);
    EXPECT_EQ(Shown(), QStringList({u"B 3"_s, u"B 3"_s, u"B 3"_s}));
    EXPECT_EQ(Info().QVPrint_FirstValidWOMObject, 2);
}

TEST_P(GraphicPagesDatabase, AMultiObjectFrameTakesTheWholeResult)
{
    OPEN_OR_END();
    auto* multi = AddTo<TWClass_MObjectFrame>(*FGraphic);
    FGraphic->SetDescription(u"Overview"_s);
    FGraphic->IsBadGraph = false;
    // With a multi-object frame the text is replaced by the graphic's description, not extended,
    // so "old" must be gone.
    QString text = u"old"_s;
    FGraphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 0);
    EXPECT_EQ(text, u"Overview"_s);
    EXPECT_EQ(multi->DATA_ObjectCount(), 7);
    EXPECT_FALSE(FGraphic->IsBadGraph);
    // The single-object frames wait for a layout without multi-object frames.
    EXPECT_EQ(Shown(), QStringList({QString(), QString(), QString()}));
    // The tile figures are still worked out from the three single-object frames, even though these
    // receive nothing.
    EXPECT_EQ(Info().Tiled_SingleFrameCount, 3);
    EXPECT_EQ(Info().Tiled_MaxPageCount, 3);
}

TEST_P(GraphicPagesDatabase, RealSingleObjectFramesLoadTheirObjectsFromTheProjectsDatabase)
{
    OPEN_OR_END();
    // A graphic of its own, because the fixture's graphic already holds the recording frames. As a
    // local it is destroyed before TearDown closes the databases.
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_SObjectFrame* frames[] = {AddTo<TWClass_SObjectFrame>(*graphic), AddTo<TWClass_SObjectFrame>(*graphic)};
    // Returns 0 when nothing is loaded, which cannot be mistaken for a borehole, as their numbers
    // start at 1.
    const auto shownID = [](const TWClass_SObjectFrame& frame) {
        const TWClass_LoadedBorlexObject* loaded = frame.DATA_FirstObject();
        return loaded && loaded->LoadedObject() ? loaded->LoadedObject()->ObjectID() : 0;
    };
    QString text;
    graphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 1);
    EXPECT_EQ(text, u"+B 2+B 3"_s);
    EXPECT_EQ(shownID(*frames[0]), 2);
    EXPECT_EQ(shownID(*frames[1]), 3);
    EXPECT_EQ(frames[0]->DATA_ObjectCount(), 1);
    // Stops the test here if nothing was loaded, since the next line follows the pointer.
    ASSERT_NE(frames[0]->DATA_FirstObject(), nullptr);
    EXPECT_EQ(frames[0]->DATA_FirstObject()->LoadedObject()->GENDATA_GetFieldContent(u"ZCOORDB"_s).toDouble(), 44.1);

    // The next page replaces the objects; past the result's end the frame is emptied.
    graphic->AssignWOMObjects(nullptr, FResult.get(), text, false, 6);
    // Two frames starting at index 6: the first takes the last object, and the second loses B 3
    // instead of keeping it.
    EXPECT_EQ(shownID(*frames[0]), 7);
    EXPECT_EQ(shownID(*frames[1]), 0);
    EXPECT_FALSE(frames[1]->DATA_HasData());
    // A whole result links the frame to its first object; anything that is no object leaves the
    // frame cleared.
    EXPECT_TRUE(frames[0]->DATA_ConnectDataClass(FResult.get(), nullptr, 0));
    EXPECT_EQ(shownID(*frames[0]), 1);
    // The call returns false and also removes B 1, which the frame showed until now.
    EXPECT_FALSE(frames[0]->DATA_ConnectDataClass(graphic.get(), nullptr, 0));
    EXPECT_EQ(shownID(*frames[0]), 0);
    EXPECT_EQ(frames[0]->DATA_ObjectCount(), 0);
}

// Runs each database test once per backend, with the backend's name as the suffix of the test
// name. The test library needs these names to be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Backends, GraphicPagesDatabase,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });

} // namespace GraphicPagesTestCases
