#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"

#include "database/schema/TW_ProjectList.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/hooks/IBorlexSections.h"
#include "graphics/documents/quickview/TW_QVC_SiteplanScale.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_GraphicLegend.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendOptions.h"
#include "graphics/elements/lines/TW_DrawLine.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextOut.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "objects/TW_BorlexObject.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "querymodel/TW_WQResult.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "sections/siteplan/TW_SitePlan.h"
#include "sections/siteplan/TW_SitePlanColorType.h"
#include "sections/siteplan/TW_SitePlanFrame.h"
#include "sections/siteplan/TW_SitePlanGrid.h"
#include "sections/siteplan/TW_SitePlanScene.h"
#include "sections/siteplan/TW_SitePlanObject.h"
#include "sections/siteplan/TW_SitePlanObjects.h"
#include "sections/siteplan/TW_SitePlanParams.h"
#include "sections/siteplan/TW_SitePlanScenes.h"
#include "sections/siteplan/TW_SitePlanSymbol.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SitePlanDatabaseTestDetail {

class SitePlanDatabase : public SectionProjectTest
{
protected:
    TWClass_SitePlan& Plan() const { return *dynamic_cast<TWClass_SitePlan*>(Document->Graphic->MasterSitePlan()); }

    // The master plan started as the layout's overview with the fixture objects S1 to S4; a fixed
    // map of 900 x 600 fits its limits to 4 grid cells down.
    void StartWithObjects(bool fixedMap = false)
    {
        TSectionHooksScope hooks;
        if (fixedMap) {
            TWClass_SitePlanParams* params = Plan().SitePlanParams();
            params->SetDefineMapSize(true);
            params->SetAutoFrame(true);
            params->SetMapSizeX(900);
            params->SetMapSizeY(600);
            auto* frame = dynamic_cast<TWClass_SitePlanFrame*>(Plan().SitePlanScenes()->Scene(0)->SceneObject());
            frame->Grid()->SetUseStepCount(true);
            frame->Grid()->SetStepCount(4);
        }
        Plan().SetUseInLayoutOverview(true);
        Plan().SetSitePlanName(u"Plan A"_s);
        Plan().SitePlanStartStop();
        const std::unique_ptr<TWClass_WQResult> result = ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s});
        Plan().ObjectsFromLayoutOverview(result.get());
    }

    qsizetype ElementsOfKind(uint16_t kind) const
    {
        const TWClass_GraphicObjects* elements = Document->Graphic->GraphicObjects();
        qsizetype count = 0;
        for (qsizetype i = 0; i < elements->Count(); ++i)
            count += elements->ElementAt(i)->Basic()->Ident() == kind ? 1 : 0;
        return count;
    }
};

} // namespace SitePlanDatabaseTestDetail

using namespace SitePlanDatabaseTestDetail;

// The overview plan takes the objects of the query result, sorted by descending easting, and
// draws a symbol, a label and a tag line for each on the scenes' layers; a second check cycle
// updates them in place.
TEST_P(SitePlanDatabase, TheCheckCycleBuildsTheObjectsElementsOnce)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    StartWithObjects();
    TWClass_SitePlanObjects* objects = Plan().SitePlanObjects();
    ASSERT_EQ(objects->Count(), 4);
    EXPECT_EQ(objects->Object(0)->LongName(), u"S4"_s);
    EXPECT_EQ(objects->Object(3)->LongName(), u"S1"_s);
    EXPECT_EQ(Plan().CreatedElements, 12);
    EXPECT_EQ(ElementsOfKind(WLOT_DrawSymbol), 4);
    EXPECT_EQ(ElementsOfKind(WLOT_DrawText) >= 4, true);
    // Limits 3,500,000..3,501,000 x 5,800,000..5,801,000 at 1:25,000: 2.5 m per page unit.
    const TWClass_SitePlanObject* s1 = objects->Object(3);
    EXPECT_TRUE(s1->IsInFinalPlan);
    EXPECT_EQ(s1->FinalPapX, 40);
    EXPECT_EQ(s1->FinalPapY, 360);
    EXPECT_EQ(Plan().PlanSize.Width, 400);
    std::vector<uint8_t> layers;
    Plan().GetLayerNumbers(layers);
    EXPECT_EQ(layers.size(), 4u);

    const qsizetype before = Document->Graphic->GraphicObjects()->Count();
    {
        TSectionHooksScope hooks;
        Plan().CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SitePlanStart);
    }
    EXPECT_EQ(Plan().CreatedElements, 12);
    EXPECT_EQ(Document->Graphic->GraphicObjects()->Count(), before);
}

// A label that finds no free place goes with its tag line. Each full check cycle builds the two
// again for the placement, which takes them out again: they never pile up, and the graphic holds
// as many elements after the cycle as before.
TEST_P(SitePlanDatabase, ALabelWithoutAPlaceComesBackOnlyForThePlacement)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    TWClass_SitePlanScenes* scenes = Plan().SitePlanScenes();
    ASSERT_EQ(scenes->Scene(3)->SceneType(), TWClass_SitePlanScene::KindText);
    // Wider than the map of 400 page units: no direction keeps it inside.
    dynamic_cast<TWClass_TextOut*>(scenes->Scene(3)->SceneObject())
        ->TextParams()
        ->SetText(u"$LONGNAME$ stands for a borehole whose label is far wider than the whole map"_s);
    StartWithObjects();
    const auto onLayer = [this](const TWClass_SitePlanScene& scene) {
        const TWClass_GraphicObjects* elements = Document->Graphic->GraphicObjects();
        qsizetype count = 0;
        for (qsizetype i = 0; i < elements->Count(); ++i)
            count += elements->ElementAt(i)->Basic()->Layer() == scene.GraphicLayerID() ? 1 : 0;
        return count;
    };
    TWClass_SitePlanObjects* objects = Plan().SitePlanObjects();
    ASSERT_EQ(objects->Count(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_TRUE(objects->Object(i)->HasRemovedGraphicElements) << i;
        EXPECT_EQ(objects->Object(i)->GraphicObjects.size(), 1u) << i;
    }
    EXPECT_EQ(onLayer(*scenes->Scene(1)), 4);
    EXPECT_EQ(onLayer(*scenes->Scene(2)), 0);
    EXPECT_EQ(onLayer(*scenes->Scene(3)), 0);
    EXPECT_EQ(Plan().CreatedElements, 12);

    // A full cycle and one after a change of scale both give the removed labels another try.
    const qsizetype before = Document->Graphic->GraphicObjects()->Count();
    int cycle = 0;
    for (const TSitePlanChangeFlag flag : {TSitePlanChangeFlag::sitecfl_SitePlanStart,
                                           TSitePlanChangeFlag::sitecfl_ScaleChanged,
                                           TSitePlanChangeFlag::sitecfl_SitePlanStart}) {
        ++cycle;
        TSectionHooksScope hooks;
        Plan().CheckSitePlanObjects(flag);
        EXPECT_EQ(Plan().CreatedElements, 12 + cycle * 8) << cycle;
        EXPECT_EQ(Document->Graphic->GraphicObjects()->Count(), before) << cycle;
        EXPECT_EQ(onLayer(*scenes->Scene(2)), 0) << cycle;
        EXPECT_EQ(onLayer(*scenes->Scene(3)), 0) << cycle;
        for (qsizetype i = 0; i < 4; ++i)
            EXPECT_EQ(objects->Object(i)->GraphicObjects.size(), 1u) << cycle << "/" << i;
    }
}

// The document's questions reach the plan through the hook.
TEST_P(SitePlanDatabase, TheDocumentAsksThePlanThroughItsHook)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    StartWithObjects();
    TSectionHooksScope hooks;
    const IBorlexSections& sections = IBorlexSections::Current();
    EXPECT_TRUE(sections.HasObjects(Plan()));
    EXPECT_TRUE(sections.WorkStarted(Plan()));
    EXPECT_EQ(sections.SitePlanName(Plan()), u"Plan A"_s);
    EXPECT_EQ(sections.LayerNumbers(Plan()).size(), 4u);
    TSitePlanPageRequest request;
    ASSERT_TRUE(sections.SitePlanPageRequest(Plan(), request));
    EXPECT_EQ(request.PlanLength, 400);
    EXPECT_EQ(request.PlanHeight, 400);
    EXPECT_EQ(request.MapScale, 25000);
    EXPECT_EQ(request.FinalMinX, 3500000);
    EXPECT_EQ(Document->Graphic->SITEPLAN_FindByName(u"plan a"_s), &Plan());
}

// A stopped plan broken off leaves its elements in the graphic as plain elements and keeps its
// settings, not its objects.
TEST_P(SitePlanDatabase, ABrokenOffPlanLeavesItsElements)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    StartWithObjects();
    TSectionHooksScope hooks;
    Plan().SitePlanStartStop();
    EXPECT_FALSE(Plan().WorkStarted);
    EXPECT_TRUE(Plan().CanBreakoff());
    const qsizetype elements = Document->Graphic->GraphicObjects()->Count();
    Document->Graphic->SITEPLAN_BreakOff(Plan());
    EXPECT_EQ(Document->Graphic->GraphicObjects()->Count(), elements);
    EXPECT_EQ(Plan().SitePlanObjects()->Count(), 0);
    EXPECT_EQ(Plan().ProjectList()->Count(), 0);
    EXPECT_FALSE(IBorlexSections::Current().HasObjects(Plan()));
    EXPECT_TRUE(IBorlexSections::Current().LayerNumbers(Plan()).empty());
    EXPECT_EQ(Plan().SitePlanName(), u"Plan A"_s);
}

// A legend linked by the plan's name lists the symbol the four objects share once.
TEST_P(SitePlanDatabase, ALinkedLegendListsEachSymbolOnce)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    auto* legend = Document->Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawGraphicLegend>();
    legend->GraphicLegend()->LegendOptions()->SetSourceElementName(u"Plan A"_s);
    EXPECT_EQ(Document->Graphic->FindLinkedLegend(u"PLAN A"_s), legend);
    EXPECT_EQ(Document->Graphic->FindLinkedLegend(QString()), nullptr);
    StartWithObjects();
    EXPECT_EQ(Plan().LegendItems()->Count(), 1);
}

// A symbol colour read from the data takes the colour of the sign registry's default table at the
// field's 1-based index, not the colour type's own.
TEST_P(SitePlanDatabase, ASymbolColourFromTheDataIndexesTheSignColours)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    auto* symbol = dynamic_cast<TWClass_SitePlanSymbol*>(Plan().SitePlanScenes()->Scene(1)->SceneObject());
    ASSERT_NE(symbol, nullptr);
    symbol->ColorType()->SetColor(0x123456);
    symbol->ColorType()->SetReadFromData(true);
    symbol->ColorType()->SetDataSource(u"GWFIRST"_s);
    // The program's sign registry with its default library, as the start makes it.
    QTemporaryDir library;
    QFile signs(u":/syslib/BRLXDEF.SGN"_s);
    ASSERT_TRUE(signs.open(QIODevice::ReadOnly));
    WriteFileBytes(library.filePath(u"BRLXDEF.SGN"_s), signs.readAll());
    InitSignRegistry(library.path() + u'/');
    struct TDone
    {
        ~TDone() { DoneSignRegistry(); }
    } done;
    StartWithObjects();
    const TSGN_SgnReg* registry = SignRegistry();
    ASSERT_NE(registry, nullptr);
    const QString table = IBorlexSignLibraries::Current().DefaultSignTable();
    // Four 1-based indexes of different colours of the table, one for each object in the field;
    // the next check cycle takes the colours anew.
    std::vector<int32_t> indexes;
    QSet<uint32_t> distinct;
    for (int32_t i = 0; i < registry->GetColorCount(table) && indexes.size() < 4; ++i)
        if (!distinct.contains(registry->GetColorByIndex(table, i)) && registry->GetColorByIndex(table, i) != 0x123456) {
            distinct.insert(registry->GetColorByIndex(table, i));
            indexes.push_back(i + 1);
        }
    ASSERT_EQ(indexes.size(), 4u);
    std::map<QString, int32_t> indexOf;
    for (qsizetype o = 0; o < Plan().SitePlanObjects()->Count(); ++o) {
        TWClass_SitePlanObject* object = Plan().SitePlanObjects()->Object(o);
        ASSERT_NE(object->BorlexObject(), nullptr);
        indexOf[object->LongName()] = indexes[size_t(o)];
        object->BorlexObject()->GENDATA_SetFieldContent(u"GWFIRST"_s, QString::number(indexes[size_t(o)]), true);
    }
    {
        TSectionHooksScope hooks;
        Plan().CheckSitePlanObjects(TSitePlanChangeFlag::sitecfl_SitePlanStart);
    }
    QSet<uint32_t> colours;
    const TWClass_GraphicObjects* elements = Document->Graphic->GraphicObjects();
    for (qsizetype i = 0; i < elements->Count(); ++i) {
        const auto* element = dynamic_cast<const TWClass_DrawSymbol*>(elements->ElementAt(i));
        if (!element)
            continue;
        const TWClass_SitePlanObject* object = nullptr;
        for (qsizetype o = 0; o < Plan().SitePlanObjects()->Count(); ++o)
            if (Plan().SitePlanObjects()->Object(o)->SymbolOffsets.contains(element))
                object = Plan().SitePlanObjects()->Object(o);
        ASSERT_NE(object, nullptr);
        const uint32_t colour = element->GetSymbol()->SignOutLine()->Sign()->Colors()->SignColor();
        EXPECT_EQ(colour, registry->GetColorByIndex(table, indexOf[object->LongName()] - 1))
            << object->LongName().toStdString();
        colours.insert(colour);
    }
    EXPECT_EQ(colours.size(), 4);
    EXPECT_FALSE(colours.contains(0x123456));
}

// An overview plan of a layout is written without its objects and holds them again right after.
TEST_P(SitePlanDatabase, ALayoutOverviewIsStoredWithoutObjects)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    StartWithObjects();
    Document->Graphic->SetIsLayout(true);
    TBorlexStream stream;
    Plan().SaveBorlexClassToStream(stream);
    EXPECT_EQ(Plan().SitePlanObjects()->Count(), 4);
    EXPECT_EQ(Plan().ProjectList()->Count(), 1);
    stream.SetPosition(0);
    auto loaded = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    loaded->LoadBorlexClassFromStream(stream);
    EXPECT_EQ(loaded->SitePlanObjects()->Count(), 0);
    EXPECT_EQ(loaded->SitePlanName(), u"Plan A"_s);
    // Outside a layout the objects are written.
    Document->Graphic->SetIsLayout(false);
    TBorlexStream full;
    Plan().SaveBorlexClassToStream(full);
    full.SetPosition(0);
    auto again = TW_Borlex::CreateRoot<TWClass_SitePlan>();
    again->LoadBorlexClassFromStream(full);
    EXPECT_EQ(again->SitePlanObjects()->Count(), 4);
}

// Objects whose location is gone fail together after the others are loaded.
TEST_P(SitePlanDatabase, FailedLoadsAreGatheredIntoOneError)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    auto project = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    project->SetPrjID(u"SEC001"_s);
    project->SetPrjDatabaseName(u"One"_s);
    EXPECT_EQ(Plan().AddSitePlanObject(*project, 999), nullptr);
    ASSERT_NE(Plan().AddSitePlanObject(*project, NumberOf(u"S1"_s)), nullptr);
    ASSERT_NE(Plan().AddSitePlanObject(*project, NumberOf(u"S2"_s)), nullptr);
    auto* gone = Plan().SitePlanObjects()->AddClassToCollection<TWClass_SitePlanObject>();
    gone->SetProjectID(u"SEC001"_s);
    gone->SetLocationID(998);
    gone->SetLongName(u"Gone"_s);
    for (qsizetype i = 0; i < Plan().SitePlanObjects()->Count(); ++i)
        Plan().SitePlanObjects()->Object(i)->SetBorlexObject(nullptr);
    QStringList lines;
    try {
        Plan().LoadObjectData();
        ADD_FAILURE() << "no error";
    } catch (const EBorlexError& error) {
        GetErrorMessages(error, lines);
    }
    EXPECT_FALSE(lines.isEmpty());
    int loaded = 0;
    for (qsizetype i = 0; i < Plan().SitePlanObjects()->Count(); ++i)
        loaded += Plan().SitePlanObjects()->Object(i)->BorlexObject() ? 1 : 0;
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(Plan().SitePlanObjects()->Count(), 3);
}

// The plan's objects become the rows of a table of project ids and location numbers, each once;
// a table without the location field leaves the plan empty.
TEST_P(SitePlanDatabase, ObjectsFromATableNeedBothFields)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    TWClass_Database* database = Databases->DataBaseNeed(u"One"_s);
    ASSERT_NE(database, nullptr);
    for (bool withLocation : {true, false}) {
        auto table = TW_Borlex::CreateRoot<TWClass_Table>();
        table->TableStructure()->Description()->SetTab_Desc(u"Q"_s);
        table->TableStructure()->FieldDefs()->AddTextFieldDef(u"PRJ_ID"_s, 6, QString());
        table->TableStructure()->FieldDefs()->AddTextFieldDef(withLocation ? u"LOCID"_s : u"OTHER"_s, 10, QString());
        for (const QString& name : {u"S2"_s, u"S3"_s, u"S2"_s}) {
            TWClass_Record* record = table->AppendRecord();
            record->SetValue(0, u"SEC001"_s);
            record->SetValue(1, QString::number(NumberOf(name)));
        }
        Plan().ObjectsFromTable(*database, *table);
        EXPECT_EQ(Plan().SitePlanObjects()->Count(), withLocation ? 2 : 0);
        EXPECT_EQ(Plan().ProjectList()->Count(), withLocation ? 1 : 0);
    }
}

// The quick view reaches the master overview plan: 246 moves the map's start and keeps it, 245
// resets it.
TEST_P(SitePlanDatabase, TheQuickViewMovesAndResetsTheOverviewMap)
{
    BORLEX_OPEN_SECTION_PROJECT_OR_END();
    StartWithObjects(true);
    TSectionHooksScope hooks;
    auto selector = TW_Borlex::CreateRoot<TWClass_QVC_SiteplanScale>();
    EXPECT_EQ(Document->Graphic->QView_GetQVClassHandler(*selector), &Plan());
    selector->SetMinX(3400000);
    selector->SetMinY(5700000);
    Document->Graphic->QView_DoPropChange(*selector, 246);
    TWClass_SitePlanParams* params = Plan().SitePlanParams();
    EXPECT_TRUE(params->QVStartSetting);
    EXPECT_NEAR(params->Final.MinR, 3400000, 1e-6);
    EXPECT_NEAR(params->Final.MinH, 5700000, 1e-6);
    // No object lies in the moved map.
    for (qsizetype i = 0; i < Plan().SitePlanObjects()->Count(); ++i)
        EXPECT_FALSE(Plan().SitePlanObjects()->Object(i)->IsInFinalPlan);
    Document->Graphic->QView_DoPropChange(*selector, 245);
    EXPECT_FALSE(params->QVStartSetting);
    // Fitted again: 1:5,000 with cells of 75 m, the data in the middle.
    EXPECT_EQ(params->MapScale(), 5000);
    EXPECT_NEAR(params->Final.MinR, 3500025, 1e-6);
    EXPECT_NEAR(params->Final.MaxR, 3500475, 1e-6);
    for (qsizetype i = 0; i < Plan().SitePlanObjects()->Count(); ++i)
        EXPECT_TRUE(Plan().SitePlanObjects()->Object(i)->IsInFinalPlan);
    Plan().SetUseInLayoutOverview(false);
    EXPECT_EQ(Document->Graphic->QView_GetQVClassHandler(*selector), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, SitePlanDatabase,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
