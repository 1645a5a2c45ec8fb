#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"

#include "foundation/graphics/world/TWL_ValueTypes.h"
#include "foundation/graphics/world/TWO_System.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/text/TW_DrawText.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "logs/elements/TW_DrawLog.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "sections/section/TW_DrawSectionHorScale.h"
#include "sections/section/TW_DrawSectionObjectInfo.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjectInfo.h"
#include "sections/section/TW_SectionObjectText.h"
#include "sections/section/TW_SectionObjectTexts.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;

namespace SectionDrawingTestDetail {

// S1 to S4 on the line L1 (3500100, 5800100)-(3500300, 5800100): S1 on its first vertex, S2, S3
// and S4 projected at 50, 120 and 200 m; besides the default scenes a ground-level line, a
// distance ruler and a horizontal scale below the drawing.
// The element kinds of the logs while it lives, as the program installs them.
struct TLogKindsScope
{
    TLogKindsScope() { TLogElementKindsHook::Install(); }
    ~TLogKindsScope() { TLogElementKindsHook::Remove(); }
    TLogKindsScope(const TLogKindsScope&) = delete;
    TLogKindsScope& operator=(const TLogKindsScope&) = delete;
};

class SectionDrawing : public SectionProjectTest
{
protected:
    TLogKindsScope LogKinds;
    TSectionHooksScope Hooks;

    bool Build()
    {
        if (!Open())
            return false;
        TWClass_Section& section = Section();
        section.SectionScenes()->CheckDefaultScenes();
        TWClass_SectionScenes* scenes = section.SectionScenes();
        scenes->AddScene(u"Ground"_s, 26, TSectionSceneObjectsType::ssot_right);
        TWClass_SectionScene* ruler = scenes->AddScene(u"Ruler"_s, 53, TSectionSceneObjectsType::ssot_right);
        ruler->SetUserHeight(100);
        ruler->SetSectionSceneYPosition(TSectionSceneYPosition::ssyp_bottom);
        TWClass_SectionScene* bar = scenes->AddScene(u"Bar"_s, 46, TSectionSceneObjectsType::ssot_right);
        bar->SetSectionSceneYPosition(TSectionSceneYPosition::ssyp_bottom);
        bar->SetOffsetY(150);
        EXPECT_EQ(section.AddQueryResultObjects(*ResultOf({u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})), 4);
        auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
        auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
        polyline->PolyPoints()->AddPoint(0, 0, 3500100, 5800100, false);
        polyline->PolyPoints()->AddPoint(0, 0, 3500300, 5800100, false);
        section.LoadSectionLine(*elements);
        // The objects beside the vertices are projected, as the objects tool does.
        TWClass_SectionObjects* objects = section.SectionObjects();
        for (qsizetype i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->PositionType() == TSectionPositionType::spt_none)
                EXPECT_TRUE(section.CheckVerticalIntersection(*objects->Object(i)))
                    << objects->Object(i)->LongName().toStdString();
        section.WorkStarted = true;
        section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
        return true;
    }

    const TWClass_SectionObject* Object(qsizetype index) const
    {
        return Section().SectionObjects()->Object(index);
    }

    std::vector<TWClass_SObjectFrame*> Frames() const
    {
        std::vector<TWClass_GraphicElementar*> found;
        TWL_OTypes frameKind;
        frameKind.set(WLOT_SObjectFrame);
        Document->Graphic->GraphicObjects()->CollectObjects(found, frameKind);
        std::vector<TWClass_SObjectFrame*> frames;
        for (TWClass_GraphicElementar* element : found)
            frames.push_back(dynamic_cast<TWClass_SObjectFrame*>(element));
        return frames;
    }

    // Every element of every frame.
    std::vector<TWClass_GraphicElementar*> FrameElements() const
    {
        std::vector<TWClass_GraphicElementar*> elements;
        for (TWClass_SObjectFrame* frame : Frames())
            for (qsizetype i = 0; i < frame->ChildCount(); ++i)
                elements.push_back(frame->ChildAt(i));
        return elements;
    }

    template <class T> T* SectionWide() const
    {
        for (TWClass_GraphicElementar* element : FrameElements())
            if (auto* wanted = dynamic_cast<T*>(element))
                return wanted;
        return nullptr;
    }
};

} // namespace SectionDrawingTestDetail

using namespace SectionDrawingTestDetail;

// Every positioned object gets a frame on a layer of its own holding its loaded object; the frame
// is placed by the distance along the line at 1:1000 and by the elevation below the highest one
// at 1:100, from the position 500/500.
TEST_P(SectionDrawing, FramesArePlacedByDistanceAndElevation)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_EQ(Frames().size(), 4u);
    EXPECT_DOUBLE_EQ(Section().MaxElevation, 47.8);
    struct TCase
    {
        QString Name;
        double Distance;
        double Elevation;
        int32_t PapX, PapY;
    };
    const TCase cases[] = {
        {u"S1"_s, 0, 45.3, 500, 750},
        {u"S2"_s, 50, 44.1, 1000, 870},
        {u"S3"_s, 120, 47.8, 1700, 500},
        {u"S4"_s, 200, 46.0, 2500, 680},
    };
    for (qsizetype i = 0; i < 4; ++i) {
        const TCase& c = cases[i];
        const TWClass_SectionObject* object = Object(i);
        SCOPED_TRACE(c.Name.toStdString());
        EXPECT_EQ(object->LongName(), c.Name);
        ASSERT_TRUE(object->CanUsedForConstruction());
        EXPECT_NEAR(object->StartDistance, c.Distance, 1e-6);
        EXPECT_NEAR(object->Elevation, c.Elevation, 1e-9);
        EXPECT_EQ(object->PapX, c.PapX);
        EXPECT_EQ(object->PapY, c.PapY);
        EXPECT_EQ(Document->Graphic->LAYER_GetName(uint8_t(object->GraphicLayerID())),
                  Section().GetUserClassName() + u": "_s + c.Name);
        EXPECT_EQ(object->ObjectFrame->FrameParams()->ConnectionType(), WLSCon_Data);
    }

    // The ground-level line runs through the objects' ground points.
    const auto* ground = SectionWide<TWClass_DrawPolyLine>();
    ASSERT_NE(ground, nullptr);
    std::vector<std::pair<int32_t, int32_t>> points;
    for (qsizetype i = 0; i < ground->PolyPoints()->Count(); ++i)
        points.emplace_back(ground->PolyPoints()->PointAt(i)->X(), ground->PolyPoints()->PointAt(i)->Y());
    EXPECT_EQ(points,
              (std::vector<std::pair<int32_t, int32_t>>{{500, 750}, {1000, 870}, {1700, 500}, {2500, 680}}));

    // The ruler: the distance to the next object, none for the last; it spans the objects and
    // its offsets.
    const auto* ruler = SectionWide<TWClass_DrawSectionObjectInfo>();
    ASSERT_NE(ruler, nullptr);
    const TWClass_SectionObjectTexts* texts = ruler->SectionObjectInfo()->SectionObjectTexts();
    ASSERT_EQ(texts->Count(), 4);
    const std::vector<std::pair<int32_t, QString>> expected = {
        {500, u"50.00"_s}, {1000, u"70.00"_s}, {1700, u"80.00"_s}, {2500, QString()}};
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(texts->Text(i)->ObjectPosition(), expected[size_t(i)].first);
        EXPECT_EQ(texts->Text(i)->ObjectText(), expected[size_t(i)].second);
    }
    EXPECT_EQ(ruler->Basic()->XPos(), 300);
    EXPECT_EQ(ruler->Basic()->XPos() + ruler->Basic()->XWide(), 2700);
    EXPECT_EQ(ruler->Basic()->YPos(), Section().FSectionInnerHeight);

    // The scale bar takes the section's horizontal scale: 50 m at 1:1000.
    auto* bar = SectionWide<TWClass_DrawSectionHorScale>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->FFinalUnitSymbol, u"m"_s);
    EXPECT_EQ(bar->FDisplayLength, 500);
    EXPECT_EQ(bar->Basic()->YPos(), Section().FSectionInnerHeight + 150);
    auto list = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
    bar->DRAW_GetElementList(list.get(), TWO_System(), 1);
    QStringList labels;
    for (qsizetype i = 0; i < list->Count(); ++i)
        if (auto* text = dynamic_cast<TWClass_DrawText*>(list->ElementAt(i)))
            labels.append(text->TextParams()->Text());
    EXPECT_EQ(labels, (QStringList{u"0"_s, u"25"_s, u"50 m"_s}));
}

// An elevation of 9999 stands for none: such an object takes the mean of the others, and 0 when
// all have none. A cut at or above the highest elevation leaves a tenth of a metre, and the frames
// end just below their start.
TEST_P(SectionDrawing, MissingElevationsAndTheAbsoluteCut)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    auto setElevation = [this](qsizetype index, const QString& value) {
        Object(index)->ObjectFrame->DATA_FirstObject()->LoadedObject()->GENDATA_SetFieldContent(u"ZCOORDB"_s,
                                                                                                value, true);
    };
    setElevation(2, u"9999"_s);
    Section().SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    EXPECT_NEAR(Object(2)->Elevation, (45.3 + 44.1 + 46.0) / 3, 1e-9);
    EXPECT_DOUBLE_EQ(Section().MaxElevation, 46.0);
    for (qsizetype i = 0; i < 4; ++i)
        setElevation(i, u"9999"_s);
    Section().SectionDimensionChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(Object(i)->Elevation, 0);

    setElevation(0, u"45.30"_s);
    Section().SectionParams()->SetCutAbsolute(true);
    Section().SectionParams()->SetCutAbsoluteValue(50);
    Section().SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_DimensionChanged);
    EXPECT_DOUBLE_EQ(Section().MinElevation, Section().MaxElevation - 0.1);
    const TWClass_ScaleParams* cut = Object(0)->ObjectFrame->INFO_GetScaleParams();
    EXPECT_FALSE(cut->AutoRange());
    EXPECT_DOUBLE_EQ(cut->RangeTo(), cut->RangeFrom() + 0.01);
}

// A new object rebuilds only its own frame; loaded scenes make every element anew.
TEST_P(SectionDrawing, RebuildsKeepOrRecreateTheElements)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    const std::vector<TWClass_SObjectFrame*> frames = Frames();
    const std::vector<TWClass_GraphicElementar*> elements = FrameElements();
    ASSERT_FALSE(elements.empty());
    Section().SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_NewObject);
    EXPECT_EQ(Frames(), frames);
    EXPECT_EQ(FrameElements(), elements);

    Section().SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesLoaded);
    ASSERT_EQ(Frames().size(), 4u);
    for (TWClass_GraphicElementar* element : FrameElements())
        EXPECT_EQ(std::find(elements.begin(), elements.end(), element), elements.end());
    EXPECT_EQ(Object(1)->PapX, 1000);
}

// Finishing with the link turns every frame into a link to its database object; with the data
// each frame holds its object itself.
TEST_P(SectionDrawing, FinishingChoosesTheConnectionOfEveryFrame)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link);
        Section().WorkStarted = true;
        ASSERT_TRUE(Section().FinishSection(true, [link](TW_Borlex&, bool, bool& linkToObjects) {
            linkToObjects = link;
            return true;
        }));
        for (qsizetype i = 0; i < 4; ++i)
            EXPECT_EQ(Object(i)->ObjectFrame->FrameParams()->ConnectionType(),
                      link ? WLSCon_Link : WLSCon_Data);
        // A rebuild keeps the choice.
        Section().SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
        for (qsizetype i = 0; i < 4; ++i)
            EXPECT_EQ(Object(i)->ObjectFrame->FrameParams()->ConnectionType(),
                      link ? WLSCon_Link : WLSCon_Data);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionDrawing,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL,
                                           TTestBackend::MariaDB),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
