#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "TW_SignRegistriesScope.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/hooks/TChartsHooks.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TLogDepthTicks.h"
#include "logs/elements/TLogElementKindsHook.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/elements/TW_DrawDepthScale.h"
#include "logs/elements/TW_DrawGraphicLegend.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqParam.h"
#include "logs/params/TW_DataSeqSerie.h"
#include "logs/params/TW_DataSeqSeries.h"
#include "logs/params/TW_DepthScale.h"
#include "logs/params/TW_DepthScaleAxis.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportParams.h"
#include "reports/element/TTableReportsHook.h"
#include "reports/element/TW_DrawReport.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_SectionObject.h"
#include "sections/section/TW_SectionObjects.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"

#include <QImage>

#include <cmath>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace SectionSceneKinds;

namespace SectionSceneKindsDrawingDetail {

// The program's element kinds of the reports, the logs and the charts while it lives, installed
// in the program's order.
struct TProgramLogKinds
{
    TProgramLogKinds()
    {
        TTableReportsHook::Install();
        TLogElementKindsHook::Install();
        TChartsHooks::Install();
    }
    ~TProgramLogKinds()
    {
        TChartsHooks::Remove();
        TLogElementKindsHook::Remove();
        TTableReportsHook::Remove();
    }
    TProgramLogKinds(const TProgramLogKinds&) = delete;
    TProgramLogKinds& operator=(const TProgramLogKinds&) = delete;
};

// S1 and S2 with the layers, samples and cone resistance qc of the log fixture B1 (S2's qc
// halved), on the line from S1 to S2 at 1:400, with the default scenes; unless only those, also a
// data sequence of qc 30 mm right of each object and a report of the samples' names 45 mm left of
// it, and a hidden chart. The default depth scales then are hidden: they would stand under the
// report and the data sequence (they have a test of their own).
class SectionSceneKindsDrawing : public SectionProjectTest
{
protected:
    TProgramLogKinds LogKinds;
    SectionTestSupport::TSectionHooksScope Hooks;
    TW_SignRegistriesScope Signs;

    bool Build(bool defaultScenesOnly = false)
    {
        const LayerColumnFixture::TFixtureBorehole b1 = LayerColumnFixture::ReadFixture(u"B1.tsv"_s);
        AdjustBorehole = [&b1](LayerColumnFixture::TFixtureBorehole& borehole) {
            if (borehole.Name != u"S1"_s && borehole.Name != u"S2"_s)
                return;
            borehole.Layers = b1.Layers;
            borehole.Samples = b1.Samples;
            borehole.DataSequences = b1.DataSequences;
            borehole.GwFirst = b1.GwFirst;
            if (borehole.Name == u"S2"_s)
                for (auto& [depth, value] : borehole.DataSequences.front().second)
                    value = QString::number(value.toDouble() / 2);
        };
        if (!Open())
            return false;
        TWClass_Section& section = Section();
        // 1:400 along the line: the 51 m from S1 to S2 are 127.5 mm, room for each object's columns.
        section.SectionParams()->SetHorizontalScale(400);
        TWClass_SectionScenes* scenes = section.SectionScenes();
        scenes->CheckDefaultScenes();
        if (defaultScenesOnly)
            return Begin(section);
        for (qsizetype i = 0; i < scenes->Count(); ++i)
            if (scenes->Scene(i)->SceneObjectType() == KindDepthScale)
                scenes->Scene(i)->SetVisible(false);
        DataSeqScene = scenes->AddScene(u"qc"_s, KindDataSequence, TSectionSceneObjectsType::ssot_user);
        TWClass_DataSeqSeries* series = static_cast<TWClass_DataSeq*>(DataSeqScene->SceneObject())->Serien();
        if (series->Count() == 0)
            series->AddClassToCollection<TWClass_DataSeqSerie>();
        series->Serie(0)->ParamDef()->SetParamName(u"qc"_s);
        DataSeqScene->SetOffsetX(300);
        ReportScene = scenes->AddScene(u"Samples"_s, KindReport, TSectionSceneObjectsType::ssot_user);
        {
            // The columns are defined as the report element defines them, then taken over.
            auto columns = TW_Borlex::CreateRoot<TWClass_DrawReport>();
            columns->Report()->ReportDataSource()->SetDataSource(u"BHSAMPLE"_s);
            columns->DATA_DefineCols({u"$INVNAME$"_s});
            ReportScene->SceneObject()->AssignClass(columns->ReportParams());
        }
        ReportScene->SetOffsetX(-450);
        ChartScene = scenes->AddScene(u"Chart"_s, KindChart, TSectionSceneObjectsType::ssot_user);
        ChartScene->SetVisible(false);
        return Begin(section);
    }

    // The objects on their line, the section begun.
    bool Begin(TWClass_Section& section)
    {
        EXPECT_EQ(section.AddQueryResultObjects(*ResultOf({u"S1"_s, u"S2"_s})), 2);
        auto elements = TW_Borlex::CreateRoot<TWClass_GraphicObjects>();
        auto* polyline = elements->AddClassToCollection<TWClass_DrawPolyLine>();
        polyline->PolyPoints()->AddPoint(0, 0, 3500100, 5800100, false);
        polyline->PolyPoints()->AddPoint(0, 0, 3500150, 5800110, false);
        section.LoadSectionLine(*elements);
        section.WorkStarted = true;
        section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_RecalcAllObjects);
        return true;
    }

    // The element of the scene in the frame of the object.
    template <class T> T* SceneElement(qsizetype object, const TWClass_SectionScene& scene) const
    {
        const TWClass_SectionObject* sectionObject = Section().SectionObjects()->Object(object);
        if (!sectionObject || !sectionObject->ObjectFrame)
            return nullptr;
        return dynamic_cast<T*>(TWClass_Section::FrameSceneElement(*sectionObject->ObjectFrame, scene));
    }

    TWClass_SectionScene* DataSeqScene = nullptr;
    TWClass_SectionScene* ReportScene = nullptr;
    TWClass_SectionScene* ChartScene = nullptr;
};

} // namespace SectionSceneKindsDrawingDetail

using namespace SectionSceneKindsDrawingDetail;

// Every object's frame holds a data sequence and a report made from the scenes: each drawn from
// its own object's data beside the log, in the drawing and in the PDF.
TEST_P(SectionSceneKindsDrawing, DataSequenceAndReportScenesDrawEachObjectsData)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    TWClass_Graphic& graphic = *Document->Graphic;
    for (qsizetype i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* dataSeq = SceneElement<TWClass_DrawDataSequence>(i, *DataSeqScene);
        ASSERT_NE(dataSeq, nullptr);
        EXPECT_EQ(dataSeq->Basic()->ElementName(), QString::number(DataSeqScene->ID()));
        EXPECT_TRUE(dataSeq->CalcOK);
        EXPECT_TRUE(dataSeq->HasPict());
        auto* report = SceneElement<TWClass_DrawReport>(i, *ReportScene);
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->CalcOK);
        EXPECT_TRUE(report->CanDrawReport());
        // A report stands at its offset from the object's place and ground level; a data sequence
        // puts its depth zero (its base point) on the ground level.
        const TWClass_SectionObject& object = *Section().SectionObjects()->Object(i);
        EXPECT_EQ(report->Basic()->XPos(), object.PapX - 450);
        EXPECT_EQ(report->Basic()->YPos(), object.PapY);
        EXPECT_EQ(dataSeq->Basic()->YPos(), object.PapY - dataSeq->Basic()->BasePY());
        EXPECT_EQ(SceneElement<TWClass_DrawWDChart>(i, *ChartScene), nullptr) << "a hidden scene is built";
    }
    EXPECT_EQ(DataSeqScene->FrameInfoHandler, SceneElement<TWClass_DrawDataSequence>(0, *DataSeqScene));

    const QImage picture = graphic.CreateBitmap(1400).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ImageMatchesReference(picture, u"section_scene_kinds"_s));
    const QString pdf = FDir.filePath(u"kinds.pdf"_s);
    ASSERT_EQ(graphic.WriteToPDF(pdf), QStringList{pdf});
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    // The samples' names once in each object's report.
    for (const QString& name : {u"BP1"_s, u"BP4"_s})
        EXPECT_EQ(text.Output.count(name), 2) << name.toStdString() << "\n" << text.Output.toStdString();
}

// A change of the data-sequence scene from its pages reaches every object's element: a change of
// its structure (code 203, a series added) as a whole copy, any other change (202, a series drawn
// as bars) as the values alone, the element keeping its own parts.
TEST_P(SectionSceneKindsDrawing, SceneChangesReachEveryObjectsDataSequence)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    TWClass_Section& section = Section();
    TWClass_DataSeqSeries* series = static_cast<TWClass_DataSeq*>(DataSeqScene->SceneObject())->Serien();
    series->AddClassCopyToCollection(series->Serie(0));
    section.SectionPropChange(series, 203);
    for (qsizetype i = 0; i < 2; ++i) {
        auto* element = SceneElement<TWClass_DrawDataSequence>(i, *DataSeqScene);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Series()->Count(), 2) << i;
    }
    series->FreeCollectionItem(series->Serie(1));
    series->Serie(0)->Graphic()->SetDrawType(TDataSeqDrawType::dsqdt_bar);
    section.SectionPropChange(series->Serie(0)->Graphic(), 202);
    for (qsizetype i = 0; i < 2; ++i) {
        auto* element = SceneElement<TWClass_DrawDataSequence>(i, *DataSeqScene);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Series()->Count(), 2) << i;
        EXPECT_EQ(element->Series()->Serie(0)->Graphic()->DrawType(), TDataSeqDrawType::dsqdt_bar) << i;
        EXPECT_TRUE(element->CalcOK) << i;
    }
}

// A scene whose element reads the object's data asks for the frames' link to their objects: a
// report and a chart always, a data sequence only with a measurement series.
TEST_P(SectionSceneKindsDrawing, ScenesThatReadDataAskForTheObjectLink)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    EXPECT_FALSE(DataSeqScene->RequiresObjectLink());
    EXPECT_TRUE(ReportScene->RequiresObjectLink());
    EXPECT_TRUE(ChartScene->RequiresObjectLink());
    TWClass_DataSeqParam* param =
        static_cast<TWClass_DataSeq*>(DataSeqScene->SceneObject())->Serien()->Serie(0)->ParamDef();
    // A measured value of the samples, of the filters, of the object.
    for (const QString& prefix :
         {TWClass_DataSeqParam::PrefixMESSamples, TWClass_DataSeqParam::PrefixMESFilters,
          TWClass_DataSeqParam::PrefixMESObject}) {
        param->SetParamName(prefix + u"NO3"_s);
        EXPECT_TRUE(DataSeqScene->RequiresObjectLink()) << prefix.toStdString();
    }
    TWClass_SectionScenes* scenes = Section().SectionScenes();
    scenes->FreeCollectionItem(ReportScene);
    scenes->FreeCollectionItem(ChartScene);
    EXPECT_TRUE(scenes->RequiresObjectLink());
    param->SetParamName(u"qc"_s);
    EXPECT_FALSE(scenes->RequiresObjectLink());
}

// The section's legend collects the items of the objects' columns pass by pass (here the
// groundwater columns'): the water level of both objects is one item, since both draw the same
// sign with the same text; the legend scene's element in the last object's frame shows it, and
// the PDF carries its text.
TEST_P(SectionSceneKindsDrawing, TheLegendCollectsTheItemsOfTheObjectsColumns)
{
    if (!Build())
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    TWClass_Section& section = Section();
    TWClass_SectionScenes* scenes = section.SectionScenes();
    scenes->AddScene(u"Groundwater"_s, KindGroundwater, TSectionSceneObjectsType::ssot_user);
    TWClass_SectionScene* legend =
        scenes->AddScene(u"Legend"_s, KindLegend, TSectionSceneObjectsType::ssot_right);
    // Above the drawing, within the page the section keeps.
    legend->SetSectionSceneYPosition(TSectionSceneYPosition::ssyp_top);
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    const TWClass_LegendItems* items = section.LegendItems();
    ASSERT_EQ(items->Count(), 1);
    EXPECT_EQ(items->Item(0)->ItemType(), legit_Groundwater);
    const QString text = items->Item(0)->Text();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(SceneElement<TWClass_DrawGraphicLegend>(0, *legend), nullptr)
        << "the legend stands once, right";
    auto* element = SceneElement<TWClass_DrawGraphicLegend>(1, *legend);
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->CalcOK);
    ASSERT_NE(element->RuntimeLegendItems(), nullptr);
    ASSERT_EQ(element->RuntimeLegendItems()->Count(), 1);
    EXPECT_EQ(element->RuntimeLegendItems()->Item(0)->Text(), text);
    EXPECT_GE(element->Basic()->YPos(), 0);

    // A hidden groundwater scene gives the legend nothing.
    scenes->Scene(scenes->Count() - 2)->SetVisible(false);
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    EXPECT_EQ(items->Count(), 0);
    scenes->Scene(scenes->Count() - 2)->SetVisible(true);
    section.SectionObjectsChanged(TSectionObjectsChangeFlag::socfl_ScenesChanged);
    ASSERT_EQ(items->Count(), 1);

    const QString pdf = FDir.filePath(u"legend.pdf"_s);
    ASSERT_EQ(Document->Graphic->WriteToPDF(pdf), QStringList{pdf});
    const TOutsideToolRun run = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(run));
    EXPECT_TRUE(run.Output.contains(text)) << text.toStdString() << "\n" << run.Output.toStdString();
}

// The default depth scales of a section whose objects have layers: the left one beside S1's log,
// the right one beside S2's, each following its object's log and both labelling the section's
// elevations from the highest ground level (S1, 45.30 m) down to the deepest layer bottom (S2,
// 44.10 m - 10.00 m = 34.10 m), the same metre at the same height on the paper.
TEST_P(SectionSceneKindsDrawing, DefaultDepthScalesLabelTheSectionsElevations)
{
    if (!Build(true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    TWClass_Section& section = Section();
    const TWClass_SectionScenes* scenes = section.SectionScenes();
    ASSERT_EQ(scenes->Count(), 4);
    const double s = section.SectionParams()->ScaleParams()->Scale();
    const int32_t top = section.SectionParams()->YPosition();
    // The paper y of an elevation: the highest one at the section's y position.
    const auto paperY = [&](double elevation) {
        return top + int32_t(std::lround((45.30 - elevation) * 10000 / s));
    };
    // Scene 3 (left) stands at S1, scene 4 (right) at S2.
    for (qsizetype i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TWClass_SectionScene* scene = scenes->Scene(2 + i);
        ASSERT_EQ(scene->SceneObjectType(), KindDepthScale);
        EXPECT_EQ(SceneElement<TWClass_DrawDepthScale>(1 - i, *scene), nullptr)
            << "drawn at the other object";
        auto* scale = SceneElement<TWClass_DrawDepthScale>(i, *scene);
        ASSERT_NE(scale, nullptr);
        auto* log = SceneElement<TWClass_DrawLog>(i, *scenes->Scene(0));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(scale->CALC_GetMaster(), log) << "the scale does not follow the object's log";
        EXPECT_TRUE(scale->CalcOK);
        // The range in the scene and in the element.
        for (const TWClass_DepthScale* parameters : std::initializer_list<const TWClass_DepthScale*>{
                 static_cast<const TWClass_DepthScale*>(scene->SceneObject()), scale->DrawParam()}) {
            EXPECT_TRUE(parameters->Axis()->UserRange());
            EXPECT_NEAR(parameters->Axis()->RangeFrom(), 45.30, 1e-9);
            EXPECT_NEAR(parameters->Axis()->RangeTo(), 34.10, 1e-9);
        }
        TLogDepthTicks ticks;
        ASSERT_TRUE(scale->LayoutPage(1, ticks));
        EXPECT_EQ(ticks.Yt, paperY(45.30));
        EXPECT_EQ(ticks.Yb, paperY(34.10));
        ASSERT_EQ(ticks.Ticks.size(), 11u);
        for (size_t t = 0; t < ticks.Ticks.size(); ++t) {
            const double elevation = 45.0 - double(t);
            EXPECT_EQ(ticks.Ticks[t].Label, QString::number(elevation, 'f', 1)) << t;
            EXPECT_EQ(ticks.Ticks[t].Y, paperY(elevation)) << t;
        }
        EXPECT_FALSE(ticks.Blocks.empty());
        // The left scale left of its object's place, the right one right of it.
        const TWClass_GraphicBasic* scaleBasic = scale->Basic();
        const int32_t papX = section.SectionObjects()->Object(i)->PapX;
        if (i == 0)
            EXPECT_LE(scaleBasic->XPos() + scaleBasic->XWide(), papX);
        else
            EXPECT_GE(scaleBasic->XPos(), papX);
    }
    const QImage picture = Document->Graphic->CreateBitmap(1400).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(ImageMatchesReference(picture, u"section_default_depth_scales"_s));
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionSceneKindsDrawing,
                         ::testing::Values(TTestBackend::SQLite, TTestBackend::PostgreSQL),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
