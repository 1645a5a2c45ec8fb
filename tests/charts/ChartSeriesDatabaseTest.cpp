// The ion diagrams built from water analyses stored in a project database of every backend, read
// through the measurement data of a borehole, as the chart element asks for them.
#include "BoreholeLogStore.h"
#include "ChartTestSupport.h"
#include "RegisteredDatabaseTestSupport.h"
#include "TW_FakeGraphic.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"
#include "WaterAnalysisStore.h"

#include "charts/element/TW_DrawWDChart.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/legends/TW_LegendItems.h"
#include "graphics/elements/legends/TW_LegendItem.h"
#include "charts/hooks/TChartsHooks.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "graphics/elements/base/IBorlexGraphicDataServices.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/output/TBorlexLayoutPrint.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"
#include "objects/TObjectDatabaseAccess.h"
#include "objects/TW_BorlexObject.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "foundation/text/Ext_Numbers.h"
#include "measurementdata/TW_MesdataData.h"
#include "measurementdata/TW_MesdataDataType.h"
#include "measurementdata/TW_MesdataDataTypes.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurementdata/evaluation/TW_MacroParser.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/TW_DefaultSystemLibrary.h"
#include "shell/start/TW_SystemLibraryLoad.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace ChartSeriesDatabaseTest {

using ChartTestSupport::HydroRef;
using ChartTestSupport::TInstalledChartHooks;

const QList<std::pair<QString, QString>>& W1 = ChartTestSupport::W1Analysis();

using ChartTestSupport::TProgramChartLoading;

class ChartSeriesDatabase : public RegisteredDatabaseTest
{
protected:
    void TearDown() override
    {
        List.reset();
        FreeSystemLibrary();
        RegisteredDatabaseTest::TearDown();
    }

    // The boreholes S1, S2 ... and the three analyses of each: W1, W1 without Cl, W1 without Ca and
    // Mg. Location is S1's.
    bool Store(QString& whyNot, int32_t boreholes = 1)
    {
        std::unique_ptr<TPJO_Database> setup = CleanBackend(whyNot);
        if (!setup)
            return false;
        BoreholeLogStore::PrepareBoreholeDatabase(*setup);
        TObjectDatabaseAccess access(*setup);
        QStringList locations;
        for (int32_t id = 1; id <= boreholes; ++id) {
            LayerColumnFixture::TFixtureBorehole borehole;
            borehole.Name = u"S"_s + QString::number(id);
            borehole.Title = borehole.Name;
            borehole.FinalDepth = u"10.00"_s;
            EXPECT_TRUE(BoreholeLogStore::StoreFixtureBorehole(access, id, borehole));
            // The borehole's location, as the object names it.
            auto probe = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
            probe->RUNTIME_InitialisationNewInProject(u"Test"_s, BoreholeLogStore::Project(), id,
                                                      *access.Database().DatabaseOTD(), u"BOREHOLE"_s);
            locations.append(probe->INVID_GetLocationINVID());
        }
        Location = locations.first();
        EXPECT_EQ(Location.left(10), BoreholeLogStore::Project() + u"0001"_s);

        InstallDefaultSystemLibrary(Library.filePath(u"SYSLIB/"_s));
        LoadSystemLibrary(Library.filePath(u"SYSLIB/"_s));
        const TWClass_MeasurementDataType* wan =
            SystemMeasurementDescription() ? SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s)
                                           : nullptr;
        if (!wan)
            throw EBorlexError::CreateStr(u"the default library has no water analysis"_s);
        WaterAnalysisStore::StoreW1Samples(*setup, *wan, locations);
        setup.reset();
        TWClass_Database* database =
            Start(IniOf(u"Test"_s, BackendConnection())).OpenDB(u"Test"_s, QString(), QString(), true);
        if (!database)
            throw EBorlexError::CreateStr(u"the test database did not open"_s);
        Database = database;
        TPJO_Database& physical = *database->WDODatabase();
        physical.MEASUREMENTS_LoadSystemData();
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*physical.MEASUREMENTS_Description(), QString());
        return true;
    }

    // An object frame on the graphic holding S1 as loaded from the stored database, reading its
    // measurement data from there; nullptr when S1 is not S1.
    TW_TestObjectFrame* FrameOfS1(TW_FakeGraphic& graphic)
    {
        TPJO_Database& physical = *Database->WDODatabase();
        auto borehole = TW_Borlex::CreateRoot<TWClass_BorlexObject>();
        TObjectDatabaseAccess(physical).OBJECT_LoadData(*borehole, BoreholeLogStore::Project(), 1);
        EXPECT_EQ(borehole->INVID_GetLocationINVID(), Location);
        if (borehole->INVID_GetLocationINVID() != Location)
            return nullptr;
        auto* frame = graphic.Add(TW_Borlex::CreateRoot<TW_TestObjectFrame>());
        frame->Basic()->SetIdent(WLOT_SObjectFrame);
        frame->SetElementPosition(100, 100, 1900, 2770);
        frame->Database = Database;
        frame->ProjectDatabase = &physical;
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(borehole.release(), false, QString());
        frame->SetFirstObject(std::move(loaded));
        frame->ObjectCount = 1;
        frame->DATA_GetMesData()->InitalizeMeasurementDescription(*physical.MEASUREMENTS_Description(), QString());
        return frame;
    }

    QTemporaryDir Library;
    QString Location;
    TWClass_Database* Database = nullptr;
    std::unique_ptr<TWClass_MesdataInvidList> List;
};

TEST_P(ChartSeriesDatabase, PiperPointsOfTheStoredAnalyses)
{
    QString whyNot;
    if (!Store(whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const TInstalledChartHooks hooks;
    ASSERT_TRUE(List->LoadDataGraphic(u"Test"_s, Location, QString(), {}, u"WAN"_s));
    const TWClass_MesdataData* entry = List->GetInvidMesdataData(Location);
    ASSERT_NE(entry, nullptr);
    const TWClass_MesdataDataType* loaded = entry->MesdataDataTypes()->FindLoadedMesdataDataType(u"WAN"_s);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->LoadedDataTypeTable->RecordCount(), 3);

    // A Piper chart whose parameters name the fields of the water analysis.
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_DiagParams* params = chart->PiperChart()->Params();
    ChartTestSupport::UseWaterAnalysisFields(*params);
    TMesdataSeriesSource source;
    source.INVIDType = 1;
    source.INVIDList = {Location};
    source.DATTYPESList = {u"WAN"_s};
    auto points = TW_Borlex::CreateRoot<TWClass_Table>();
    for (int i = 0; i < 7; ++i)
        points->TableStructure()->FieldDefs()->AddTextFieldDef(u"C"_s + QString::number(i), 40, QString());
    List->MakePiperSerie(source, params, *points);
    // The analysis without Ca and Mg has no point; W1 has its three, without Cl the anion point
    // comes from the estimated chloride.
    ASSERT_EQ(points->RecordCount(), 2);
    const TWClass_Record& w1 = *points->GetRecord(0);
    const std::pair<int, const char*> columns[] = {{0, "WAN.piper1"}, {1, "WAN.piper2"}, {3, "WAN.piper3"},
                                                   {4, "WAN.piper4"}, {5, "WAN.piper5"}, {6, "WAN.piper6"}};
    for (const auto& [column, name] : columns)
        EXPECT_NEAR(w1.GetValueReal(column), HydroRef(QString::fromLatin1(name)), 1e-6) << name;
    const TWClass_Record& withoutCl = *points->GetRecord(1);
    EXPECT_NEAR(withoutCl.GetValueReal(3), HydroRef(u"WAN.NoCl.piper3"_s), 1e-6);
    EXPECT_NEAR(withoutCl.GetValueReal(4), HydroRef(u"WAN.NoCl.piper4"_s), 1e-6);

    // "%IONB" in a text of W1's record, as the analysis' text formulas calculate it: the balance in
    // per cent, two decimals.
    const TWClass_Table& analyses = *loaded->LoadedDataTypeTable;
    const TWClass_Record* first = nullptr;
    for (int32_t i = 0; i < analyses.RecordCount(); ++i)
        if (analyses.GetRecord(i)->GetValue(3) == u"W1"_s)
            first = analyses.GetRecord(i);
    ASSERT_NE(first, nullptr);
    auto texts = TW_Borlex::CreateRoot<TWClass_Table>();
    texts->TableStructure()->FieldDefs()->AssignClass(analyses.ReadTableStructure()->FieldDefs());
    texts->TableStructure()->FieldDefs()->AddTextFieldDef(u"IONTEXT"_s, 20, QString());
    TWClass_Record& text = *texts->AddRecord(first);
    auto formulas = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    auto* formula = formulas->AddClassToCollection<TWClass_CalcFormula>();
    formula->SetFormel(u"$%IONB$"_s);
    formula->SetDestination(u"IONTEXT"_s);
    formula->SetActive(true);
    formula->SetOverwrite(true);
    formula->SetProvideText(true);
    auto parser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    parser->SetDataTypeDescriptor(u"WAN"_s);
    parser->MeasurementDescription = List->MesDescription();
    TMESSaveOptions options = msop_WithOutMESREGUpdate;
    parser->CalculateRecordFormulas(*formulas, tuc_original, text, -1, options);
    // R's balance rounded half away from zero to two decimals.
    const double expected = std::round(HydroRef(u"WAN.protocol_error"_s) * 100) / 100;
    EXPECT_EQ(text.GetValue(u"IONTEXT"_s), Ext_FloatToStrDot(expected));
    EXPECT_EQ(text.GetValue(u"IONTEXT"_s), u"-0.48"_s);
}

// A Piper (then triangle) chart in the object frame of S1 loads the analyses from the frame's database when the
// frame gets its object: W1 at R's positions, W1 without Cl with its estimated chloride, and no point
// of the analysis without Ca and Mg.
TEST_P(ChartSeriesDatabase, APiperAndATriangleChartInTheFrameOfTheBoreholeLoadItsAnalyses)
{
    QString whyNot;
    if (!Store(whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const TProgramChartLoading loading;
    std::unique_ptr<TW_FakeGraphic> graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = FrameOfS1(*graphic);
    ASSERT_NE(frame, nullptr);

    auto element = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    element->SetElementPosition(200, 200, 1000, 1000);
    element->WDChart()->SetChartType(wdtPiper);
    TWClass_DiagParams* params = element->WDChart()->PiperChart()->Params();
    ChartTestSupport::UseWaterAnalysisFields(*params);
    element->WDChartParams()->Series()->AddSerie()->DataSource()->SetDataSourceType(1);
    auto& chart = static_cast<TWClass_DrawWDChart&>(*frame->Add(std::move(element)));
    frame->SetGroupElementParams();

    const TWClass_Table* points = chart.WDChartParams()->Series()->Serie(0)->Pictures();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->RecordCount(), 2);
    const std::pair<int, const char*> columns[] = {{0, "WAN.piper1"}, {1, "WAN.piper2"}, {3, "WAN.piper3"},
                                                   {4, "WAN.piper4"}, {5, "WAN.piper5"}, {6, "WAN.piper6"}};
    for (const auto& [column, name] : columns)
        EXPECT_NEAR(points->GetRecord(0)->GetValueReal(column), HydroRef(QString::fromLatin1(name)), 1e-6) << name;
    EXPECT_NEAR(points->GetRecord(1)->GetValueReal(3), HydroRef(u"WAN.NoCl.piper3"_s), 1e-6);
    EXPECT_NEAR(points->GetRecord(1)->GetValueReal(4), HydroRef(u"WAN.NoCl.piper4"_s), 1e-6);

    // The same chart as a triangle of Ca, Mg and Na: the shares of W1 (python3: Mg 24 and Na 23 of
    // 127 mg/l) in both analyses that hold all three; with an edge without formula no point.
    chart.WDChart()->SetChartType(wdtTri);
    TWClass_WDChartTriangle& triangle = *chart.WDChart()->Triangle();
    triangle.Edge(TWClass_WDChartTriangle::PropLeftEdge)->SetFormula(u"$WAN:CA$"_s);
    triangle.Edge(TWClass_WDChartTriangle::PropUpperEdge)->SetFormula(u"$WAN:MG$"_s);
    triangle.Edge(TWClass_WDChartTriangle::PropRightEdge)->SetFormula(u"$WAN:NA$"_s);
    frame->SetGroupElementParams();
    const TWClass_Table* shares = chart.WDChartParams()->Series()->Serie(0)->Pictures();
    ASSERT_EQ(shares->RecordCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(shares->GetRecord(i)->GetValue(0), u"0.275591"_s);
        EXPECT_EQ(shares->GetRecord(i)->GetValue(1), u"0.163654"_s);
    }
    triangle.Edge(TWClass_WDChartTriangle::PropUpperEdge)->SetFormula(QString());
    frame->SetGroupElementParams();
    EXPECT_EQ(chart.WDChartParams()->Series()->Serie(0)->Pictures()->RecordCount(), 0);
}

// A time line of chloride in the frame of S1 loads the stored analyses from the frame's database:
// W1 (01.02.2024) and W1 without Ca and Mg (03.02.2024) hold 35.5 mg/l, the analysis without Cl
// has no point. On a time axis from 01.02. to 05.02.2024 and a value axis from 0 to 100 the points
// lie at python's fractions 0 and 0.5 of the time and 0.355 of the value.
TEST_P(ChartSeriesDatabase, ATimeLineInTheFrameOfTheBoreholeLoadsItsStoredSeries)
{
    QString whyNot;
    if (!Store(whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const TProgramChartLoading loading;
    std::unique_ptr<TW_FakeGraphic> graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = FrameOfS1(*graphic);
    ASSERT_NE(frame, nullptr);

    auto element = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    element->SetElementPosition(200, 200, 1600, 900);
    element->WDChart()->SetChartType(wdtTimeLine);
    TWClass_WDTimeLineChart& timeLine = *element->WDChart()->TimeLineChart();
    TWClass_WDTimeAxisRange& range = *timeLine.TimeAxis()->AxisRange();
    range.SetStartType(tiaxt_absolut);
    range.SetStartAbsolute(45323); // 01.02.2024, python: days since 30.12.1899
    range.SetEndType(tiaxt_absolut);
    range.SetEndAbsolute(45327); // 05.02.2024
    TWClass_ValueAxisParams& values = *timeLine.LeftYAxis()->AxisParams();
    values.SetUserRange(true);
    values.SetUserVon(0);
    values.SetUserBis(100);
    TWClass_WDTimeLineSerie& chloride =
        *element->WDChartParams()->TimeLineDrawSeries()->Series()->AddSerie(wdtlsData, u"Chloride"_s);
    chloride.DataSource()->SetDataSourceType(1);
    chloride.DataSource()->SetFormula(u"$WAN:CL$"_s);
    auto& chart = static_cast<TWClass_DrawWDChart&>(*frame->Add(std::move(element)));
    frame->SetGroupElementParams();

    const TWClass_Table& points =
        chart.WDChartParams()->TimeLineDrawSeries()->Series()->Serie(0)->Pictures();
    ASSERT_EQ(points.RecordCount(), 2);
    const double times[] = {0.0, 0.5};
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(points.GetRecord(i)->GetValueReal(qsizetype(0)), times[i], 1e-6);
        EXPECT_NEAR(points.GetRecord(i)->GetValueReal(qsizetype(1)), 0.355, 1e-6);
    }
}

// Every node text of the tree, depth first.
QStringList TreeTexts(const TWClass_BorlexTree& tree)
{
    QStringList texts;
    for (const TWClass_BorlexTreeNode* node = tree.RootNode(); node; node = node->GetNext())
        texts.append(node->Text());
    return texts;
}

// Linked to S1, the chart's parameter trees list what the edited part may name: an XY axis
// parameter and a time-line series' data source the water analysis' values, a calculated line
// the borehole's own fields and no measured value, a fixed line's legend its value macro; the lists
// of a data source and a selector their queries and data types.
TEST_P(ChartSeriesDatabase, TheParameterTreeOfAChartLinkedToTheBoreholeListsTheWaterAnalysis)
{
    QString whyNot;
    if (!Store(whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const TProgramChartLoading loading;
    std::unique_ptr<TW_FakeGraphic> graphic = TW_FakeGraphic::Create();
    TW_TestObjectFrame* frame = FrameOfS1(*graphic);
    ASSERT_NE(frame, nullptr);
    auto element = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    element->SetElementPosition(200, 200, 1600, 900);
    element->WDChart()->SetChartType(wdtXY);
    TWClass_WDTimeLineSeries& series = *element->WDChartParams()->TimeLineDrawSeries()->Series();
    TWClass_WDTimeLineSerie& nitrate = *series.AddSerie(wdtlsData, u"Nitrate"_s);
    nitrate.DataSource()->SetDataSourceType(1);
    auto* lines = dynamic_cast<TWClass_WDTimeLineSpecials*>(nitrate.CalculatedLines());
    ASSERT_NE(lines, nullptr);
    auto* mean = lines->AddClassToCollection<TWClass_WDTimeLineSpecial>();
    TWClass_WDTimeLineSerie& limit = *series.AddSerie(wdtlsFixedLine, u"Limit"_s);
    auto& chart = static_cast<TWClass_DrawWDChart&>(*frame->Add(std::move(element)));
    frame->SetGroupElementParams();
    ASSERT_NE(chart.DATA_GetObject(), nullptr);

    const auto tree = [&chart](TW_Borlex* edited, uint8_t propId = 0) {
        auto built = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
        QString hint;
        EXPECT_TRUE(chart.BuildParameterTree(edited, propId, hint, built.get()));
        EXPECT_EQ(hint, LocalizedString(2715));
        return TreeTexts(*built);
    };
    const QStringList axis = tree(chart.WDChart()->XYChart()->XParameter());
    for (const QString& field : {u"WAN:CA"_s, u"WAN:NO3"_s, u"WAN:HCO3"_s})
        EXPECT_FALSE(axis.filter(field).isEmpty()) << field.toStdString() << " in " << axis.join(u" | "_s).toStdString();

    chart.WDChart()->SetChartType(wdtTimeLine);
    const QStringList source = tree(nitrate.DataSource());
    EXPECT_FALSE(source.filter(u"WAN:NO3"_s).isEmpty()) << source.join(u" | "_s).toStdString();
    const QStringList calculated = tree(mean);
    EXPECT_FALSE(calculated.isEmpty());
    EXPECT_TRUE(calculated.filter(u"WAN:"_s).isEmpty()) << calculated.join(u" | "_s).toStdString();
    // The lists: a data source offers the object manager's query first, a selector all data types
    // and the water analysis.
    QStringList sources;
    chart.TabList_AddListItems(nitrate.DataSource(), 0, sources);
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_TRUE(sources.first().endsWith(LocalizedString(5884) + u" [->UTQREP]"_s)) << sources.first().toStdString();
    auto selector = TW_Borlex::CreateRoot<TWClass_Selector>();
    QStringList types;
    chart.TabList_AddListItems(selector.get(), 0, types);
    ASSERT_FALSE(types.isEmpty());
    EXPECT_TRUE(types.first().endsWith(u"(All data types)"_s)) << types.first().toStdString();
    EXPECT_FALSE(types.filter(u"[WAN]"_s).isEmpty()) << types.join(u" | "_s).toStdString();
    ASSERT_NE(limit.LegendMacros(), nullptr);
    auto* legend = limit.LegendMacros()->AddClassToCollection<TWClass_LegendMacro>();
    EXPECT_EQ(tree(legend).filter(u"%FIXEDLINEVALUE"_s).size(), 1) << tree(legend).join(u" | "_s).toStdString();
}

// The installed water-analysis layout printed for S1 of the stored database: its Piper and Durov
// diagrams show W1 at hydro.R's positions (the analysis without Ca and Mg has no point), the
// page passes qpdf, pdftotext reads the titles and labels, and pdftoppm draws the reviewed page.
TEST_P(ChartSeriesDatabase, TheWaterAnalysisLayoutPrintsTheDiagramsOfTheStoredBorehole)
{
    QString whyNot;
    if (!Store(whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const TProgramChartLoading loading;
    const QStringList installed = InstallDefaultSystemLayouts(Library.filePath(u"LAYOUTS"_s));
    ASSERT_TRUE(installed.contains(u"WATER_ANALYSIS.WLO"_s));
    const QString layoutFile = Library.filePath(u"LAYOUTS/WATER_ANALYSIS.WLO"_s);
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    result->Objects()->AddLocationObject(BoreholeLogStore::Project(), 1, u"S1"_s);
    result->CheckAddProject(BoreholeLogStore::Project(), u"Test"_s);

    std::unique_ptr<TWClass_Graphic> layout = LoadLayoutForObjects(layoutFile, result.get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->Description(), u"Water analysis"_s);
    const auto* frame = dynamic_cast<const TWClass_MObjectFrame*>(layout->GraphicObjects()->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    // The titles, Piper, Durov, Schoeller, the nitrate time line and its legend.
    ASSERT_EQ(frame->ChildCount(), 7);
    struct TDiagram
    {
        TCTO_DiagrammTyp Type;
        int32_t Size;
        QList<std::pair<int, const char*>> Columns;
    };
    const TDiagram diagrams[] = {
        {wdtPiper, 1000, {{0, "WAN.piper1"}, {1, "WAN.piper2"}, {3, "WAN.piper3"}, {4, "WAN.piper4"},
                          {5, "WAN.piper5"}, {6, "WAN.piper6"}}},
        {wdtDurov, 800, {{0, "W1.durov1"}, {1, "W1.durov2"}, {3, "W1.durov3"}, {4, "W1.durov4"}}},
    };
    for (qsizetype i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* chart = dynamic_cast<const TWClass_DrawWDChart*>(frame->ChildAt(2 + i));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->WDChart()->ChartType(), diagrams[i].Type);
        EXPECT_EQ(chart->Basic()->XWide(), diagrams[i].Size);
        EXPECT_EQ(chart->Basic()->YWide(), diagrams[i].Size);
        const TWClass_Table* points = chart->WDChartParams()->Series()->Serie(0)->Pictures();
        ASSERT_NE(points, nullptr);
        // W1 and W1 without Cl; none for the analysis without Ca and Mg.
        ASSERT_EQ(points->RecordCount(), 2);
        for (const auto& [column, name] : diagrams[i].Columns)
            EXPECT_NEAR(points->GetRecord(0)->GetValueReal(column), HydroRef(QString::fromLatin1(name)), 1e-6)
                << name;
    }

    const QString pdf = Library.filePath(u"water.pdf"_s);
    EXPECT_EQ(PrintLayoutForObjects({layoutFile, result.get(), pdf, TLayoutPrintFormat::Pdf, 0}), 1);
    EXPECT_TRUE(OutsideToolSucceeded(QpdfCheck(pdf)));
    const TOutsideToolRun text = PdfToText(pdf);
    ASSERT_TRUE(OutsideToolSucceeded(text));
    const auto* schoeller = dynamic_cast<const TWClass_DrawWDChart*>(frame->ChildAt(4));
    ASSERT_NE(schoeller, nullptr);
    EXPECT_EQ(schoeller->WDChart()->ChartType(), wdtSchoeller);
    EXPECT_EQ(schoeller->WDChartParams()->Series()->Serie(0)->Pictures()->RecordCount(), 1) << "the complete analysis only";
    const auto* nitrate = dynamic_cast<const TWClass_DrawWDChart*>(frame->ChildAt(5));
    ASSERT_NE(nitrate, nullptr);
    EXPECT_EQ(nitrate->WDChart()->ChartType(), wdtTimeLine);
    EXPECT_EQ(nitrate->WDChartParams()->TimeLineDrawSeries()->Series()->Serie(0)->Pictures().RecordCount(), 3);
    const TWClass_LegendItems* legend = const_cast<TWClass_DrawWDChart*>(nitrate)->LEGEND_GetItems();
    ASSERT_NE(legend, nullptr);
    QStringList legendTexts;
    for (qsizetype i = 0; i < legend->Count(); ++i)
        legendTexts << legend->Item(i)->Text();
    EXPECT_EQ(legendTexts, (QStringList{u"Nitrate"_s, u"Nitrate "_s + LocalizedString(1425),
                                        u"Nitrate 50 mg/l (example value)"_s}));
    for (const QString& expected : {u"Water analysis"_s, u"S1"_s, u"Na+K"_s, u"Ca+Fe"_s, u"SO4+NO3"_s,
                                    u"Cl+SO4+NO3"_s, u"50%"_s, u"Nitrate"_s, u"Nitrate 50 mg/l (example value)"_s,
                                    u"y = "_s, u"HCO3"_s})
        EXPECT_TRUE(text.Output.contains(expected)) << expected.toStdString() << "\n" << text.Output.toStdString();
    TOutsideToolRun ppm;
    const QImage page = PdfPageToImage(pdf, 1, &ppm, 72);
    ASSERT_TRUE(OutsideToolSucceeded(ppm));
    EXPECT_TRUE(ImageMatchesReference(page, u"water-analysis-s1"_s));
}

// The Piper diagram of the water-analysis layout for S1, S2 and S3, each with the three analyses,
// calculated again: to the end every object adds its two points, each named in the progress window;
// a cancel during the first object keeps its points, loads no further object, and closes every
// progress level it opened.
TEST_P(ChartSeriesDatabase, ACancelledLoadOfTheFrameObjectsKeepsThePointsLoadedBefore)
{
    QString whyNot;
    if (!Store(whyNot, 3))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    const TProgramChartLoading loading;
    InstallDefaultSystemLayouts(Library.filePath(u"LAYOUTS"_s));
    auto result = TW_Borlex::CreateRoot<TWClass_WQResult>();
    for (int32_t id = 1; id <= 3; ++id)
        result->Objects()->AddLocationObject(BoreholeLogStore::Project(), id, u"S"_s + QString::number(id));
    result->CheckAddProject(BoreholeLogStore::Project(), u"Test"_s);
    std::unique_ptr<TWClass_Graphic> layout =
        LoadLayoutForObjects(Library.filePath(u"LAYOUTS/WATER_ANALYSIS.WLO"_s), result.get());
    ASSERT_NE(layout, nullptr);
    auto* frame = dynamic_cast<TWClass_MObjectFrame*>(layout->GraphicObjects()->ElementAt(1));
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->DATA_ObjectCount(), 3);
    auto* piper = dynamic_cast<TWClass_DrawWDChart*>(frame->ChildAt(2));
    ASSERT_NE(piper, nullptr);

    struct TCase
    {
        // The objects after whose start the user cancels; 0 never.
        int CancelAfter;
        QStringList Objects;
        int Points;
    };
    const TCase cases[] = {
        {0, {u"S1"_s, u"S2"_s, u"S3"_s}, 6},
        {1, {u"S1"_s}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.CancelAfter);
        // The step texts that name a frame object.
        QStringList objects;
        int starts = 0;
        int stops = 0;
        const TProgressStartHook oldStart = SetProgressStartHook([&](uint16_t, int32_t, bool) { ++starts; });
        const TProgressStepHook oldStep = SetProgressStepHook([&](const QString& text) {
            if (QRegularExpression(u"^S\\d$"_s).match(text).hasMatch())
                objects.append(text);
        });
        const TProgressStopHook oldStop = SetProgressStopHook([&] { ++stops; });
        const TUserAbortRequestedHook oldAbort =
            SetUserAbortRequestedHook([&] { return c.CancelAfter > 0 && objects.size() >= c.CancelAfter; });
        piper->CreateElementPictures();
        SetProgressStartHook(oldStart);
        SetProgressStepHook(oldStep);
        SetProgressStopHook(oldStop);
        SetUserAbortRequestedHook(oldAbort);
        EXPECT_EQ(objects, c.Objects);
        EXPECT_GT(starts, 0);
        EXPECT_EQ(starts, stops);
        const TWClass_Table* points = piper->WDChartParams()->Series()->Serie(0)->Pictures();
        ASSERT_NE(points, nullptr);
        ASSERT_EQ(points->RecordCount(), c.Points);
        // The first point is W1 of S1 at hydro.R's position.
        EXPECT_NEAR(points->GetRecord(0)->GetValueReal(0), HydroRef(u"WAN.piper1"_s), 1e-6);
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ChartSeriesDatabase);

} // namespace ChartSeriesDatabaseTest
