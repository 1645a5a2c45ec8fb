/*
 * Checks how a graphic works with cross-sections and site plans: visibility, arranging, finishing,
 * loading layers and adapting the page, then the section tool that joins picked log columns with a
 * polyline. The sections are plain objects; what they answer is filled into TW_FakeSections per
 * object before the graphic is called. Results are read from the layers, the order and number of
 * graphic objects, the page, the recorded calls and the notifications in the sink. IsBadGraph
 * tells whether an operation changed the document, so it is cleared once the setup is done.
 */
#include "TW_FakeGraphicNotify.h"
#include "TW_FakeSections.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_PageParams.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/layouts/TGO_SectionTool.h"
#include "graphics/elements/layouts/TGO_SectionToolItem.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GraphicSectionsTestDetail {

// A graphic with three layers (1 "Layer 1", 2 "Section A", 3 "Section B"), one rectangle on each of
// 1, 2, 3, 2 in this order, a master section and site plan and one further section and plan.
class GraphicSections : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Graphic->SetNotifySink(&Sink);
        SectionA = Layer(u"Section A"_s);
        SectionB = Layer(u"Section B"_s);
        // The name is formed before the rectangle is added, so they run from R0 to R3: R0 on layer
        // 1, R1 on Section A, R2 on Section B and R3 on Section A again. The tests on order rely
        // on this mix.
        for (const uint8_t layer : {uint8_t(1), SectionA, SectionB, SectionA})
            AddRectangle(layer, u"R"_s + QString::number(Graphic->GraphicObjects()->Count()));
        Master = Graphic->MasterCross();
        MasterPlan = Graphic->MasterSitePlan();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(Master, nullptr);
        ASSERT_NE(MasterPlan, nullptr);
        // A bare TW_Borlex is enough for a sub-section here, because its name, layers and state
        // come from the fake, looked up by the object's address.
        Sub = Graphic->GetChildObject(TWClass_Graphic::PropSubSections)
                  ->AddClassToCollection(TW_Borlex::StaticClass());
        SubPlan = Graphic->GetChildObject(TWClass_Graphic::PropSubSiteplans)
                      ->AddClassToCollection(TW_Borlex::StaticClass());
        ASSERT_EQ(Graphic->SubSections(), std::vector<TW_Borlex*>{Sub});
        ASSERT_EQ(Graphic->SubSitePlans(), std::vector<TW_Borlex*>{SubPlan});
        // Last step of the setup: a flag left over from building the document would hide whether
        // the tested call sets it.
        Graphic->IsBadGraph = false;
    }

    uint8_t Layer(const QString& name)
    {
        TWClass_Layer* layer = Graphic->Layers()->AddNewLayer(name);
        layer->SetVisible(true);
        Graphic->Layers()->CreateVisTab();
        // The number is looked up by name after adding, so each name may be used only once.
        return uint8_t(Graphic->Layers()->NumberByName(name));
    }

    // All rectangles share one position and size; they differ in layer, name and place in the
    // collection.
    TWClass_DrawRectangle* AddRectangle(uint8_t layer, const QString& name)
    {
        auto* rectangle = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        rectangle->SetElementPosition(100, 100, 200, 100);
        rectangle->Basic()->SetLayer(layer);
        rectangle->Basic()->SetElementName(name);
        return rectangle;
    }

    // Names from the first object of the collection to the last.
    QStringList Order() const
    {
        QStringList names;
        const TWClass_GraphicObjects* objects = Graphic->GraphicObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            names.append(objects->ElementAt(i)->Basic()->ElementName());
        return names;
    }

    // The fake is not handed to the graphic anywhere; that it exists is enough for the section
    // calls to find it, and the test without sections below simply has none. It and the sink stand
    // before Graphic, so they are destroyed after it and no notification can reach a dead sink.
    TW_FakeSections Sections;
    TW_FakeGraphicNotify Sink;
    std::unique_ptr<TWClass_Graphic> Graphic;
    uint8_t SectionA = 0;
    uint8_t SectionB = 0;
    // These four belong to the graphic's own tree and are valid only as long as Graphic is.
    TW_Borlex* Master = nullptr;
    TW_Borlex* MasterPlan = nullptr;
    TW_Borlex* Sub = nullptr;
    TW_Borlex* SubPlan = nullptr;
};

} // namespace GraphicSectionsTestDetail

using namespace GraphicSectionsTestDetail;

// Without the cross-section subsystem every operation answers "no section" and changes nothing.
TEST(GraphicSectionsQuiet, WithoutSectionsNothingHappens)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_FakeGraphicNotify sink;
    graphic->SetNotifySink(&sink);
    graphic->IsBadGraph = false;
    const int32_t width = graphic->GetPageSizeX();
    ASSERT_NE(graphic->MasterCross(), nullptr);
    graphic->SECTION_SetVisibility(*graphic->MasterCross(), false);
    EXPECT_FALSE(graphic->IsBadGraph);
    EXPECT_FALSE(graphic->SECTION_Running());
    EXPECT_FALSE(graphic->SECTION_MustShowFinishDialog());
    // Finishing succeeds when there is nothing to finish, so a caller that waits for consent can
    // go on.
    EXPECT_TRUE(graphic->SECTION_Finish(nullptr));
    EXPECT_FALSE(graphic->SECTION_HasSubSectionObjects());
    EXPECT_EQ(graphic->SECTION_FindByLayer(1), nullptr);
    // The data itself is well formed, with two points in a LAYER_ section, so the 0 comes from the
    // absent subsystem alone.
    EXPECT_EQ(graphic->SECTION_LoadLayers(u"[LAYER_1]\n1=0 0 0\n2=10 0 5\n"_s, nullptr), 0);
    EXPECT_FALSE(graphic->SECTION_AdaptPageSize());
    EXPECT_FALSE(graphic->SITEPLAN_AdaptPageSize());
    QStringList names;
    graphic->SITEPLAN_AddNames(names);
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(graphic->SITEPLAN_FindByName(QString()), nullptr);
    graphic->SITEPLAN_AssignScaleSelector(*graphic->MasterSitePlan());
    EXPECT_EQ(graphic->GetPageSizeX(), width);
    EXPECT_EQ(graphic->GraphicObjects()->Count(), 0);
    EXPECT_TRUE(sink.Calls.empty());

    // Without the logs subsystem no layer column takes a pick, and the preview has no column.
    auto* group = graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
    auto* column = group->Children()->AddClassToCollection<TWClass_DrawRectangle>();
    column->SetElementPosition(0, 0, 500, 500);
    // The column carries the same ident as the ones the section tool picks further down, and the
    // point (100, 100) lies inside it. Only the absent logs subsystem keeps it from being picked.
    column->Basic()->SetIdent(WLOT_DrawLog);
    graphic->FindSectionToolLayer(QPoint(100, 100), false);
    EXPECT_EQ(graphic->SectionTool().Count(), 0);
    graphic->LayerPreview_Prepare();
    EXPECT_EQ(graphic->LayerPreview_GetMacro(1), QString());
}

TEST_F(GraphicSections, UnchangedVisibilityLeavesTheDocumentUnchanged)
{
    Sections.Item(Master).Layers = {SectionA, SectionB};
    // Both layers were made visible in the setup, so showing them again must neither mark the
    // document as changed nor cause a redraw.
    Graphic->SECTION_SetVisibility(*Master, true);
    EXPECT_FALSE(Graphic->IsBadGraph);
    EXPECT_TRUE(Sink.Calls.empty());

    Graphic->SECTION_SetVisibility(*Master, false);
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_FALSE(Graphic->LAYER_Visible(SectionA));
    EXPECT_FALSE(Graphic->LAYER_Visible(SectionB));
    EXPECT_TRUE(Graphic->LAYER_Visible(1));
    // Two layers change but the window is told once.
    EXPECT_EQ(Sink.Count(IBorlexGraphicNotify::Redraw), 1);
    // A layer number without a layer is passed over.
    Sections.Item(Master).Layers = {SectionA, 200};
    Graphic->SECTION_SetVisibility(*Master, true);
    EXPECT_TRUE(Graphic->LAYER_Visible(SectionA));
    // Section B is no longer among the master's layers and so stays hidden from the call before.
    EXPECT_FALSE(Graphic->LAYER_Visible(SectionB));
}

TEST_F(GraphicSections, ArrangingMovesEachLayerInTurnAndKeepsTheirOrder)
{
    Sections.Item(Master).Layers = {SectionA, SectionB};
    // With true the elements of each listed layer go to the end, one layer after the other. From
    // R0 R1 R2 R3, Section A gives R0 R2 R1 R3, then Section B gives R0 R1 R3 R2. Within a layer
    // the order stays, R1 before R3.
    Graphic->SECTION_Arange(*Master, true);
    EXPECT_EQ(Order(), (QStringList{u"R0"_s, u"R1"_s, u"R3"_s, u"R2"_s}));
    EXPECT_TRUE(Graphic->IsBadGraph);
    Sections.Item(SubPlan).Layers = {SectionA};
    // With false they go to the front instead. This starts from the order left above: R1 and R3
    // move ahead of R0 and R2, again without changing places.
    Graphic->SITEPLAN_Arange(*SubPlan, false);
    EXPECT_EQ(Order(), (QStringList{u"R1"_s, u"R3"_s, u"R0"_s, u"R2"_s}));
}

TEST_F(GraphicSections, BreakingOffKeepsTheElementsAsOrdinaryOnes)
{
    Sections.Item(Master).Layers = {SectionA};
    Sections.Item(Master).HasObjects = true;
    // The layers of the fixture are ordinary ones, so the marks that breaking off has to remove
    // are set by hand.
    Graphic->Layers()->ByNumber(SectionA)->SetSectionObjectLayer(true);
    Graphic->Layers()->ByNumber(SectionB)->SetSitePlanLayer(true);
    Graphic->SECTION_BreakOff(*Master);
    EXPECT_FALSE(Graphic->LAYER_IsSectionObjectLayer(SectionA));
    // The count shows that breaking off drops only the tie to the section; no element is deleted.
    EXPECT_EQ(Graphic->GraphicObjects()->Count(), 4);
    EXPECT_FALSE(Sections.HasObjects(*Master));

    Sections.Item(MasterPlan).Layers = {SectionB};
    Graphic->SITEPLAN_BreakOff(*MasterPlan);
    EXPECT_FALSE(Graphic->LAYER_IsSitePlanLayer(SectionB));
    // Site plans are broken off through the same call of the subsystem as sections.
    EXPECT_EQ(Sections.Calls, (QStringList{u"BreakOff"_s, u"BreakOff"_s}));
    EXPECT_EQ(Graphic->GraphicObjects()->Count(), 4);
}

TEST_F(GraphicSections, FinishingStopsAtTheFirstRefusal)
{
    Sections.Item(Master).Name = u"master"_s;
    Sections.Item(Sub).Name = u"sub"_s;
    Sections.Item(Sub).MustFinish = true;
    EXPECT_TRUE(Graphic->SECTION_MustShowFinishDialog());
    // Only sections that must finish are asked: the master does not need to and is passed over,
    // the sub-section agrees, so the result is true.
    EXPECT_TRUE(Graphic->SECTION_Finish(nullptr));
    EXPECT_EQ(Sections.Calls, QStringList{u"Finish sub"_s});

    Sections.Calls.clear();
    Sections.Item(Master).MustFinish = true;
    Sections.Item(Master).FinishAccepted = false;
    EXPECT_FALSE(Graphic->SECTION_Finish(nullptr));
    // The sub-section still waits to be finished, but the master is asked first and its refusal
    // ends the round, so "Finish sub" must not appear.
    EXPECT_EQ(Sections.Calls, QStringList{u"Finish master"_s});
}

TEST_F(GraphicSections, RunningObjectsAndLayersAreFoundInMasterThenSubSections)
{
    EXPECT_FALSE(Graphic->SECTION_Running());
    Sections.Item(Sub).WorkStarted = true;
    // One started sub-section is enough, even with an idle master.
    EXPECT_TRUE(Graphic->SECTION_Running());
    EXPECT_FALSE(Graphic->SECTION_HasSubSectionObjects());
    Sections.Item(Sub).HasObjects = true;
    EXPECT_TRUE(Graphic->SECTION_HasSubSectionObjects());
    // The master's own objects are not those of a sub-section.
    Sections.Item(Sub).HasObjects = false;
    Sections.Item(Master).HasObjects = true;
    EXPECT_FALSE(Graphic->SECTION_HasSubSectionObjects());

    Sections.Item(Master).Layers = {SectionA};
    Sections.Item(Sub).Layers = {SectionA, SectionB};
    // Both sections claim Section A; the master is searched first and wins. Section B belongs to
    // the sub-section alone and layer 1 to neither.
    EXPECT_EQ(Graphic->SECTION_FindByLayer(SectionA), Master);
    EXPECT_EQ(Graphic->SECTION_FindByLayer(SectionB), Sub);
    EXPECT_EQ(Graphic->SECTION_FindByLayer(1), nullptr);

    Sections.Item(SubPlan).HasObjects = true;
    EXPECT_TRUE(Graphic->SITEPLAN_HasSubSitePlanObjects());
}

TEST_F(GraphicSections, NoSectionPointsLoadNoLayers)
{
    const QString data = u"[LAYER_1]\n1=0 0 10\n2=100 0 20\n"_s;
    // The data is complete and would give one layer, but the master has no section points to
    // project onto, so nothing is created.
    EXPECT_EQ(Graphic->SECTION_LoadLayers(data, nullptr), 0);
    EXPECT_EQ(Graphic->GraphicObjects()->Count(), 4);
}

// Only "LAYER_" sections (in that letter case) of more than one line load; a layer whose
// projection fails is left out; the informations go by the position of the INI section.
TEST_F(GraphicSections, LayerSectionsBecomeFixedPolylinesOnTheActiveLayer)
{
    Sections.Item(Master).HasSectionPoints = true;
    // A point with this height cannot be projected. LAYER_Broken has one as its first point, which
    // drops the whole layer and not just that point.
    Sections.Item(Master).FailingZ = 99;
    Graphic->GraphicLayers()->SetActLayer(SectionB);
    // Of the six sections only Sand and Clay load. The others fail on letter case, on a single
    // line, on the projection and on the prefix, in that order.
    const QString data = u"[LAYER_Sand]\n1=0 0 10\n2=100 0 20\n3=200 0 15\n"
                         "[layer_low]\n1=0 0 1\n2=5 0 1\n"
                         "[LAYER_Single]\n1=0 0 1\n"
                         "[LAYER_Broken]\n1=0 0 99\n2=5 0 1\n"
                         "[Other]\n1=0 0 1\n2=5 0 1\n"
                         "[LAYER_Clay]\n1=0 0 30\n2=100 0 40\n"_s;
    auto fill = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    fill->SetSolidSingleColor(0x00FF00);
    // Skipped sections count as well: Sand is at position 0, Clay at 5, and the list ends at 4.
    // Counting loaded layers only would give Clay the entry "low". The fill is held as a bare
    // pointer, so it has to outlive the call.
    const std::vector<TSectionLayerInfo> infos{
        {u"Sand"_s, fill.get()}, {u"low"_s}, {u"single"_s}, {u"broken"_s}, {u"other"_s}};
    EXPECT_EQ(Graphic->SECTION_LoadLayers(data, &infos), 2);
    const TWClass_GraphicObjects* objects = Graphic->GraphicObjects();
    // Four rectangles from the setup plus the two polylines, which are appended at the end in the
    // order of the data.
    ASSERT_EQ(objects->Count(), 6);
    auto* sand = dynamic_cast<TWClass_DrawPolyLine*>(objects->ElementAt(4));
    auto* clay = dynamic_cast<TWClass_DrawPolyLine*>(objects->ElementAt(5));
    ASSERT_NE(sand, nullptr);
    ASSERT_NE(clay, nullptr);
    EXPECT_EQ(sand->Basic()->ElementName(), u"Sand"_s);
    // Clay's position has no information: it keeps its own name and fill.
    EXPECT_EQ(clay->Basic()->ElementName(), QString());
    EXPECT_TRUE(sand->IsFixed());
    // The active layer decides where the polylines go, not the name in the INI section.
    EXPECT_EQ(sand->Basic()->Layer(), SectionB);
    ASSERT_EQ(sand->PolyPoints()->Count(), 3);
    EXPECT_EQ(sand->PolyPoints()->PointAt(1)->X(), 100);
    // The point "100 0 20" after the fake's projection: the height 20 comes out as y = 980, while
    // x stays 100.
    EXPECT_EQ(sand->PolyPoints()->PointAt(1)->Y(), 980);
    EXPECT_EQ(sand->GetSignOutLine()->OutLine()->Color(), 0x00FF00);
    EXPECT_NE(clay->GetSignOutLine()->OutLine()->Color(), 0x00FF00);
    // The extent has been worked out from the points, x from 0 to 200.
    EXPECT_EQ(sand->Basic()->XWide(), 200);
    // SortID counts from 1, so the object at index 5 has 6.
    EXPECT_EQ(objects->ElementAt(5)->SortID, 6);
}

// A4 upright (2100 x 2970), A3 turned; more than the largest stored paper changes nothing.
TEST_F(GraphicSections, AnOversizePageGivesFalse)
{
    TWClass_PageParams* params = Graphic->Page()->GetPageParams();
    params->SetPageSizeX(2100);
    params->SetPageSizeY(2970);
    TW_FakeSections::TItem& master = Sections.Item(Master);
    master.HasPageRequest = true;
    master.Page.KonfigurePage = true;
    // One excessive side is enough for a refusal, the height of 500 would fit.
    master.Page.RequiredLength = 100001;
    master.Page.RequiredHeight = 500;
    master.Page.KonfigureProjection = true;
    EXPECT_FALSE(Graphic->SECTION_AdaptPageSize());
    EXPECT_EQ(Graphic->GetPageSizeX(), 2100);
    EXPECT_EQ(Graphic->GetPageSizeY(), 2970);
    EXPECT_EQ(Sink.Count(IBorlexGraphicNotify::PageAdapted), 0);
    // A refused page also drops the projection asked for with it. The value 2 is what a projection
    // that was carried out leaves, as the end of this test shows.
    EXPECT_NE(Graphic->Page()->GetProjectionParams()->PaperPosY(), 2);
    master.Page.KonfigureProjection = false;

    // An element the smaller page would cut refuses it: the old page stays.
    TWClass_DrawRectangle* wide = AddRectangle(1, u"wide"_s);
    // The rectangle reaches from x = 1500 to 2200, beyond the 1800 requested below.
    wide->SetElementPosition(1500, 100, 700, 100);
    master.Page.RequiredLength = 1800;
    master.Page.RequiredHeight = 1000;
    EXPECT_FALSE(Graphic->SECTION_AdaptPageSize());
    EXPECT_EQ(Graphic->GetPageSizeX(), 2100);
    EXPECT_EQ(Graphic->GetPageSizeY(), 2970);
    // Removed so that it has no say in the next request; the pointer is dead from here on.
    Graphic->GraphicObjects()->FreeI(wide);

    master.Page.RequiredLength = 4000;
    master.Page.RequiredHeight = 2500;
    // This page is lower than the old one, 2500 against 2970, but the remaining rectangles end at
    // y = 200 and do not stand in the way.
    EXPECT_TRUE(Graphic->SECTION_AdaptPageSize());
    EXPECT_EQ(Graphic->GetPageSizeX(), 4000);
    EXPECT_EQ(Graphic->GetPageSizeY(), 2500);
    EXPECT_EQ(Sink.Count(IBorlexGraphicNotify::PageAdapted), 1);
    // The same size again is no change; the projection is set on request all the same.
    master.Page.KonfigureProjection = true;
    // False means only that the page size did not change. It does not tell a refusal, which leaves
    // the projection alone, from an equal size, where the projection is still set.
    EXPECT_FALSE(Graphic->SECTION_AdaptPageSize());
    EXPECT_EQ(Graphic->Page()->GetProjectionParams()->PaperPosY(), 2);
}

TEST_F(GraphicSections, SitePlansAreFoundByNameInAnyLetterCase)
{
    Sections.Item(MasterPlan).Name = u"Lageplan Nord"_s;
    Sections.Item(SubPlan).Name = u"Detail"_s;
    EXPECT_EQ(Graphic->SITEPLAN_FindByName(u"LAGEPLAN nord"_s), MasterPlan);
    EXPECT_EQ(Graphic->SITEPLAN_FindByName(u"detail"_s), SubPlan);
    EXPECT_EQ(Graphic->SITEPLAN_FindByName(u"Süd"_s), nullptr);
    QStringList names{u"first"_s};
    Graphic->SITEPLAN_AddNames(names);
    // Names are added behind what the list already holds, the master plan before the further ones.
    EXPECT_EQ(names, (QStringList{u"first"_s, u"Lageplan Nord"_s, u"Detail"_s}));
    // A plan without a name is left out instead of adding an empty entry.
    Sections.Item(MasterPlan).Name.clear();
    names.clear();
    Graphic->SITEPLAN_AddNames(names);
    EXPECT_EQ(names, QStringList{u"Detail"_s});
}

TEST_F(GraphicSections, TheSitePlanSetsPageAndProjection)
{
    TW_FakeSections::TItem& plan = Sections.Item(MasterPlan);
    plan.HasPageRequest = true;
    plan.SitePlan.KonfigurePage = true;
    plan.SitePlan.KonfigureProjection = true;
    plan.SitePlan.XPosition = 200;
    plan.SitePlan.YPosition = 300;
    plan.SitePlan.PlanLength = 3000;
    plan.SitePlan.PlanHeight = 1500;
    plan.SitePlan.MapScale = 500;
    plan.SitePlan.FinalMinX = 3500100.5;
    plan.SitePlan.FinalMinY = 5600000;
    plan.SitePlan.FinalMaxY = 5600800.25;
    EXPECT_TRUE(Graphic->SITEPLAN_AdaptPageSize());
    // The page has to hold the offset and the plan: 200 + 3000 = 3200 wide and 300 + 1500 = 1800
    // high.
    EXPECT_EQ(Graphic->GetPageSizeX(), 3200);
    EXPECT_EQ(Graphic->GetPageSizeY(), 1800);
    const TWClass_ProjectionParams* projection = Graphic->Page()->GetProjectionParams();
    EXPECT_EQ(projection->PaperPosX(), 200);
    EXPECT_EQ(projection->PaperPosY(), 300);
    // World positions are kept in centimetres, so the metres of the plan are multiplied by 100:
    // 3500100.5 becomes 350010050.
    EXPECT_DOUBLE_EQ(projection->WorldPosX(), 350010050);
    // Comes from FinalMaxY, not FinalMinY: the y axis points upwards, so the upper edge of the
    // plan is the one that meets the paper position, 5600800.25 * 100 = 560080025.
    EXPECT_DOUBLE_EQ(projection->WorldPosY(), 560080025);
    // Centimetres in the world per tenth of a millimetre on paper: at 1:500 that is 50 mm or 5 cm,
    // in short 500 / 100.
    EXPECT_DOUBLE_EQ(projection->ScaleX(), 5);
    EXPECT_DOUBLE_EQ(projection->ScaleY(), 5);
    EXPECT_TRUE(projection->XDirectionRight());
    EXPECT_FALSE(projection->YDirectionDown());
    EXPECT_TRUE(projection->UseProjection());

    // Without a scale selector nothing is posted; with one the window refreshes its data.
    Graphic->SITEPLAN_AssignScaleSelector(*MasterPlan);
    EXPECT_EQ(Sink.Count(IBorlexGraphicNotify::ElementsMoved), 0);
    Sections.HasScaleSelector = true;
    Graphic->SITEPLAN_AssignScaleSelector(*MasterPlan);
    ASSERT_FALSE(Sink.Calls.empty());
    EXPECT_EQ(Sink.Calls.back(), std::make_pair(int32_t(IBorlexGraphicNotify::ElementsMoved), 10));
    // The map scale of the plan is what reaches the selector.
    EXPECT_EQ(Sections.Calls.back(), u"Selector 500"_s);
}

// --- Section tool --------------------------------------------------------------------------------

namespace GraphicSectionsTestDetail {

// Adds log columns to the document of the sections, so the section tool has something to pick. The
// four rectangles of the setup are still there, which is why object counts start from 4.
class GraphicSectionTool : public GraphicSections
{
protected:
    // A group holding two layer columns side by side (x 1000 and 1300, 200 wide, y 500 to 1500).
    void AddColumns()
    {
        auto* group = Graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        // The columns are children of a group and not objects of the page itself; the ident marks
        // them as log columns.
        for (const int32_t x : {1000, 1300}) {
            auto* column = group->Children()->AddClassToCollection<TWClass_DrawRectangle>();
            column->SetElementPosition(x, 500, 200, 1000);
            column->Basic()->SetIdent(WLOT_DrawLog);
            column->Basic()->SetElementName(u"Column "_s + QString::number(x));
        }
    }
    // A picked item with only its right rectangle filled in, 200 wide and 100 high; the rest keeps
    // its defaults.
    static TGO_SectionToolItem Item(int32_t left, int32_t top)
    {
        TGO_SectionToolItem item;
        item.RightInfo.RightRect = TWRect{left, top, left + 200, top + 100};
        return item;
    }

    TW_FakeLogColumns Logs;
};

} // namespace GraphicSectionsTestDetail

TEST_F(GraphicSectionTool, OnePickedItemAddsNothing)
{
    auto style = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    EXPECT_EQ(Graphic->UI_AddSectionToolPoly(*style), nullptr);
    // A polyline needs two ends, so a single item is treated like none: no object, and the
    // document stays unchanged.
    Graphic->SectionTool().AddItem(Item(100, 200));
    EXPECT_EQ(Graphic->UI_AddSectionToolPoly(*style), nullptr);
    EXPECT_EQ(Graphic->GraphicObjects()->Count(), 4);
    EXPECT_FALSE(Graphic->IsBadGraph);
}

TEST_F(GraphicSectionTool, TwoItemsMakeAStyledSelectedPolylineWithItsUndoStep)
{
    // Called before anything is drawn, so that the new polyline can be recorded as an undo step on
    // top of it.
    Graphic->PrepareBackFunction();
    Graphic->SectionTool().AddItem(Item(100, 200));
    Graphic->SectionTool().AddItem(Item(600, 300));
    auto style = TW_Borlex::CreateRoot<TWClass_SignOutLine>();
    style->SetSolidSingleColor(0x0000FF);
    Graphic->GraphicLayers()->SetActLayer(SectionA);
    TWClass_GraphicElementar* made = Graphic->UI_AddSectionToolPoly(*style);
    ASSERT_NE(made, nullptr);
    auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(made);
    ASSERT_NE(polyline, nullptr);
    EXPECT_EQ(Graphic->GraphicObjects()->Count(), 5);
    EXPECT_EQ(polyline->Basic()->Layer(), SectionA);
    EXPECT_TRUE(polyline->IsFixed());
    // A lower bound, as the number of points between the two items is not fixed here.
    EXPECT_GE(polyline->PolyPoints()->Count(), 4);
    EXPECT_EQ(polyline->GetSignOutLine()->OutLine()->Color(), 0x0000FF);
    EXPECT_TRUE(Graphic->IsBadGraph);
    EXPECT_TRUE(polyline->Basic()->Selected());
    EXPECT_EQ(Graphic->GetBackStepCount(), 2);
    EXPECT_TRUE(Graphic->GetBackStepMenuName().contains(polyline->GetUserClassName() + u" draw"_s))
        << Graphic->GetBackStepMenuName().toStdString();
}

TEST_F(GraphicSectionTool, PicksGoToTheLogColumnsOfEveryGroupFirstTakerFirst)
{
    AddColumns();
    Graphic->FindSectionToolLayer(QPoint(1050, 700), false);
    ASSERT_EQ(Graphic->SectionTool().Count(), 1);
    // The first column takes the point (x 1000 to 1200, y 500 to 1500), and the search ends there
    // without asking the second.
    EXPECT_EQ(Logs.Calls, QStringList{u"Pick Column 1000"_s});
    Logs.Calls.clear();
    Graphic->FindSectionToolLayer(QPoint(1350, 700), false);
    // The first column is asked again and declines, since 1350 lies beyond its right edge, then
    // the second takes the point.
    EXPECT_EQ(Logs.Calls, (QStringList{u"Pick Column 1000"_s, u"Pick Column 1300"_s}));
    ASSERT_EQ(Graphic->SectionTool().Count(), 2);
    // A point beside every column picks nothing.
    Graphic->FindSectionToolLayer(QPoint(50, 50), false);
    EXPECT_EQ(Graphic->SectionTool().Count(), 2);

    std::vector<TGraphicFeedbackShape> marks;
    Graphic->ShowSelectedSectionToolLayers(3, marks);
    // Four corner handles for each of the two picked columns.
    ASSERT_EQ(marks.size(), 8u);
    // A handle reaches 3 units to each side of its corner: (1000, 500) gives 997 to 1003 and 497
    // to 503. The fourth one sits at the opposite corner, (1200, 1500).
    EXPECT_EQ(marks[0].Rect, (TWRect{997, 497, 1003, 503}));
    EXPECT_EQ(marks[3].Rect, (TWRect{1197, 1497, 1203, 1503}));
    EXPECT_EQ(marks[0].Kind, TGraphicFeedbackShape::Handle);

    Graphic->SetSectionToolStarted(true);
    EXPECT_TRUE(Graphic->SectionToolStarted());
    // Ends the tool and also forgets the picks. The list of marks is emptied by the test first, so
    // marks from the earlier call cannot pass for new ones.
    Graphic->ResetSectionTool();
    EXPECT_FALSE(Graphic->SectionToolStarted());
    marks.clear();
    Graphic->ShowSelectedSectionToolLayers(3, marks);
    EXPECT_TRUE(marks.empty());
}

// Layer data that does not read adds nothing and never fails.
TEST_F(GraphicSections, LayerDataThatDoesNotReadAddsNothing)
{
    // Without section points the call would return 0 before looking at the data, and the test
    // would prove nothing.
    Sections.Item(Master).HasSectionPoints = true;
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise.append(char((i * 7919 + 13) % 256));
    // An empty text, a heading that is not closed, values that are not numbers or too few of them,
    // lines without a key, and the noise.
    for (const QString& data : {QString(), u"[LAYER_"_s, u"[LAYER_X]\n1=abc def ghi\n2=1.5 nan\n"_s,
                                u"[LAYER_Y]\n=\n==\n"_s, QString::fromLatin1(noise)}) {
        // Only the start of the text goes into the message, as the noise is 4096 characters long.
        SCOPED_TRACE(data.left(40).toStdString());
        EXPECT_EQ(Graphic->SECTION_LoadLayers(data, nullptr), 0);
        // Checked in each round, so a stray element is reported with the data that caused it.
        EXPECT_EQ(Graphic->GraphicObjects()->Count(), 4);
    }
}
