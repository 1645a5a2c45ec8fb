/*
 * Checks chart classes from three sides: the defaults and stream round trip of a layout template,
 * the classification of series points by user-drawn polygons, and the tree nodes offered for a
 * chart type. The classification tests share one path: AddSquare fills the design's polylines,
 * AddPoint fills the Pictures table of a series, and CalculateDataSequence or CalculateLegend
 * combines the two into table records or picture colours. Both let the polygon added first win, so
 * the overlapping squares make the order of the AddSquare calls part of the expected results. The
 * tree test needs no points; it fills a fake handler and compares the nodes by object pointer.
 */
#include "BorlexTestSupport.h"
#include "TW_FakeViewHandlers.h"

#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TBorlexStream.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/lines/TW_UserPolyLine.h"
#include "graphics/elements/lines/TW_UserPolyLines.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/text/TW_TextDrawOption.h"
#include "logdata/TSVO_DataSeqPics.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A closed square of chart values.
TWClass_UserPolyLine* AddSquare(TWClass_UserPolyLines& polyLines, double left, double bottom, double size,
                                const QString& formula, uint32_t color)
{
    TWClass_UserPolyLine* area = polyLines.AddArea();
    area->SetFormula(formula);
    // No decimals, so that results read as whole numbers such as 6 or 104 in the comparisons.
    area->SetDecimals(0);
    area->SignOutLine()->SetSolidSingleColor(color);
    // The corners run round the square from the lower left, and the first is not repeated at the
    // end. For left 1, bottom 1 and size 2 they are (1,1), (3,1), (3,3) and (1,3).
    for (const auto& [x, y] : {std::pair{left, bottom}, std::pair{left + size, bottom},
                               std::pair{left + size, bottom + size}, std::pair{left, bottom + size}})
        area->PolyPoints()->AddPoint(0, 0, x, y, false);
    return area;
}

// A point of a series: x, y, its key, and the two values its formula may name.
void AddPoint(TWClass_Table& pictures, double x, double y, const QString& key, const QString& xValue,
              const QString& yValue)
{
    // The field positions are a fixed layout the design reads by index: 0 and 1 for the
    // coordinates, 3 for the key, 4 and 5 for the formula values. Field 2 is left unset here.
    TWClass_Record* record = pictures.AppendRecord();
    record->SetValueReal(0, 6, x);
    record->SetValueReal(1, 6, y);
    record->SetValue(3, key);
    record->SetValue(4, xValue);
    record->SetValue(5, yValue);
}

// A data-sequence table: three key fields, the depth and the class value.
std::unique_ptr<TWClass_Table> DataSequenceTable()
{
    // The order in which fields are added sets their index: the text keys take 0 to 2, DEPTH is 3
    // and VALUE is 4. The tests read results by these numbers, so a field inserted earlier would
    // shift them.
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = table->TableStructure()->FieldDefs();
    for (const QString& name : {u"PRJ_ID"_s, u"OBJ_ID"_s, u"DS_ID"_s})
        fields->AddTextFieldDef(name, 20, QString());
    fields->AddField(u"DEPTH"_s, u"N"_s, 2, 10);
    fields->AddField(u"VALUE"_s, u"N"_s, 2, 12);
    return table;
}

} // namespace

TEST(ChartTemplate, NewTemplateDefaults)
{
    auto params = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDChartTemplate* chartTemplate = params->ChartTemplate();
    ASSERT_NE(chartTemplate, nullptr);
    EXPECT_EQ(chartTemplate->MainDivisions()->Color(), 12632256);
    EXPECT_EQ(chartTemplate->HelpDivisions()->Color(), 12632256);
    EXPECT_EQ(chartTemplate->HelpDivisions()->Style(), 3);
    EXPECT_TRUE(chartTemplate->Parameters()->Font()->FontBold());
    EXPECT_EQ(chartTemplate->Parameters()->Font()->FontSize(), 9);
    // The outer lines are compared with the contour's current properties and not with constants,
    // so a new contour default passes as long as the outer lines follow it.
    for (const TWClass_Line* outer : {chartTemplate->MainOuterLine(), chartTemplate->HelpOuterLine()}) {
        EXPECT_EQ(outer->Style(), chartTemplate->Contour()->Style());
        EXPECT_EQ(outer->Color(), chartTemplate->Contour()->Color());
        EXPECT_EQ(outer->ExtendedPen(), chartTemplate->Contour()->ExtendedPen());
        EXPECT_EQ(outer->Width(), chartTemplate->Contour()->Width());
        EXPECT_EQ(outer->WidthHMM(), chartTemplate->Contour()->WidthHMM());
    }
    EXPECT_EQ(chartTemplate->GetUserClassName(), u"Diagram layout"_s);
    EXPECT_EQ(chartTemplate->ClassChangeMsg(), 202);

    // A stored template keeps what the user set: nothing is reset on loading.
    chartTemplate->MainDivisions()->SetColor(255);
    // Both changed values differ from the defaults checked above (14 against 9 for the font size),
    // so defaults applied again after loading would show.
    chartTemplate->Parameters()->Font()->SetFontSize(14);
    TBorlexStream saved;
    params->SaveBorlexClassToStream(saved);
    // Writing leaves the position behind the data, so the stream is rewound before it is read.
    saved.SetPosition(0);
    auto loaded = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    loaded->LoadBorlexClassFromStream(saved);
    EXPECT_EQ(loaded->ChartTemplate()->MainDivisions()->Color(), 255);
    EXPECT_EQ(loaded->ChartTemplate()->Parameters()->Font()->FontSize(), 14);
    TBorlexStream again;
    loaded->SaveBorlexClassToStream(again);
    // A second save must give the same bytes, which also covers stored properties that are not
    // compared one by one.
    EXPECT_EQ(again.Data(), saved.Data());

    TWClass_WDChartDesign* design = params->ChartDesign();
    ASSERT_NE(design, nullptr);
    EXPECT_TRUE(design->DrawPolys());
    EXPECT_TRUE(design->DrawTexts());
    EXPECT_TRUE(design->DrawSymbols());
    EXPECT_EQ(design->GetUserClassName(), u"Diagram design"_s);
    EXPECT_EQ(design->HelpClassID(), 1673);
    EXPECT_EQ(design->UserPolyLines()->HelpClassID(), 1678);
}

TEST(ChartDesign, PointsAreClassifiedByTheFirstPolygonTheyLieIn)
{
    auto design = TW_Borlex::CreateRoot<TWClass_WDChartDesign>();
    TWClass_UserPolyLines& polyLines = *design->UserPolyLines();
    // Squares A (0 to 2) and B (1 to 3) overlap between 1 and 2 on both axes. Only the text after
    // the equals sign is calculated, so the point with x value 3 gives 3 * 2 = 6.
    AddSquare(polyLines, 0, 0, 2, u"Class A =$XVALUE$*2"_s, 0x0000FF);
    AddSquare(polyLines, 1, 1, 2, u"Class B = $yvalue$ + 100"_s, 0x00FF00);
    AddSquare(polyLines, 5, 5, 1, u"no equals sign"_s, 0xFF0000);
    // The colour marker stands for the polygon's own line colour as a decimal number: 0x123456
    // becomes 1193046.
    AddSquare(polyLines, 7, 7, 1, u"Colour = $RGBColor$"_s, 0x123456);

    auto serie = TW_Borlex::CreateRoot<TWClass_WDChartSerie>();
    TWClass_Table& pictures = *serie->Pictures();
    // In both squares: the first one's formula, the marker in capitals.
    AddPoint(pictures, 1.5, 1.5, u"30.5"_s, u"3"_s, u"4"_s);
    // In the second only; its marker is written in lower case.
    AddPoint(pictures, 2.5, 2.5, u"10.25"_s, u"3"_s, u"4"_s);
    // In the square whose formula has no "=": a record without value.
    AddPoint(pictures, 5.5, 5.5, u"20"_s, u"3"_s, u"4"_s);
    // In no square, and no square without points: no value.
    AddPoint(pictures, 9, 9, u"40"_s, u"3"_s, u"4"_s);
    // This point lies in the square from 7 to 8. Its own values 3 and 4 play no part, since that
    // formula names only the colour.
    AddPoint(pictures, 7.5, 7.5, u"50"_s, u"3"_s, u"4"_s);

    auto table = DataSequenceTable();
    design->CalculateDataSequence(*serie, *table);
    // Points without a class value still get a record, so all five arrive.
    ASSERT_EQ(table->RecordCount(), 5);
    // Sorted by the key.
    const QStringList keys{u"10.25"_s, u"20"_s, u"30.5"_s, u"40"_s, u"50"_s};
    // In key order: 10.25 lies only in B and gives 4 + 100 = 104, 20 meets the formula without an
    // equals sign, 30.5 gets 6 from A, 40 lies outside every square, and 50 yields the colour
    // number.
    const QStringList values{u"104"_s, QString(), u"6"_s, QString(), QString::number(0x123456)};
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(keys[i].toStdString());
        EXPECT_EQ(table->GetRecord(i)->GetValue(3), keys[i]);
        EXPECT_EQ(table->GetRecord(i)->GetValue(4), values[i]);
    }
    // The regions are released again.
    EXPECT_FALSE(polyLines.Area(0)->PolyPoints()->PolyRegion1000.has_value());

    // With a polyline without points every point outside the polygons takes its value.
    TWClass_UserPolyLine* rest = polyLines.AddArea();
    rest->SetFormula(u"Rest = 7"_s);
    rest->SetDecimals(0);
    // A fresh table keeps the records of the first run out of the count.
    auto withRest = DataSequenceTable();
    design->CalculateDataSequence(*serie, *withRest);
    ASSERT_EQ(withRest->RecordCount(), 5);
    // Record 3 is key 40, the point at (9, 9) that had no value before. Record 2, key 30.5, lies
    // in a square and keeps its 6.
    EXPECT_EQ(withRest->GetRecord(3)->GetValue(4), u"7"_s);
    EXPECT_EQ(withRest->GetRecord(2)->GetValue(4), u"6"_s);
}

TEST(ChartDesign, WithoutPolylinesNothingIsClassified)
{
    auto design = TW_Borlex::CreateRoot<TWClass_WDChartDesign>();
    auto serie = TW_Borlex::CreateRoot<TWClass_WDChartSerie>();
    AddPoint(*serie->Pictures(), 1, 1, u"1"_s, u"3"_s, u"4"_s);
    auto table = DataSequenceTable();
    design->CalculateDataSequence(*serie, *table);
    // Without any polyline not even an empty record is written, unlike a point that merely misses
    // the existing polygons.
    EXPECT_EQ(table->RecordCount(), 0);
}

TEST(ChartDesign, PicturesTakeTheColourOfTheirPolygon)
{
    auto design = TW_Borlex::CreateRoot<TWClass_WDChartDesign>();
    TWClass_UserPolyLines& polyLines = *design->UserPolyLines();
    AddSquare(polyLines, 0, 0, 2, u"=1"_s, 0x0000FF);
    AddSquare(polyLines, 1, 1, 2, u"=2"_s, 0x00FF00);
    auto serie = TW_Borlex::CreateRoot<TWClass_WDChartSerie>();
    // The records are added out of depth order on purpose of the check: pairing them with the
    // pictures by position would swap the first two colours.
    AddPoint(*serie->Pictures(), 2.5, 2.5, u"2"_s, QString(), QString());
    AddPoint(*serie->Pictures(), 1.5, 1.5, u"1"_s, QString(), QString());
    AddPoint(*serie->Pictures(), 9, 9, u"3"_s, QString(), QString());

    TSVO_DataSeqPics pictures;
    for (const double bottom : {1.0, 2.0, 3.0, 4.0})
        pictures.Insert(new TSVO_DataSeqPic(bottom - 1, bottom, 0, true, QString(), 0));
    // A record belongs to the picture whose lower edge equals its key: key 1 colours the picture
    // from 0 to 1, key 2 the one from 1 to 2. The formulas do not matter here, only the line
    // colours.
    design->CalculateLegend(*serie, pictures);
    ASSERT_EQ(pictures.Count(), 4);
    EXPECT_EQ(pictures.At(0)->PicColor, 0x0000FFu);
    EXPECT_EQ(pictures.At(1)->PicColor, 0x00FF00u);
    // Outside every polygon without a point-less polyline, and without a record: unchanged.
    EXPECT_EQ(pictures.At(2)->PicColor, 0xFFFFFFu);
    // The fourth picture ends at 4, and no record has that key.
    EXPECT_EQ(pictures.At(3)->PicColor, 0xFFFFFFu);

    // A point-less polyline colours the rest.
    TWClass_UserPolyLine* rest = polyLines.AddArea();
    rest->SignOutLine()->SetSolidSingleColor(0x777777);
    design->CalculateLegend(*serie, pictures);
    // The third picture has a record outside the squares and now takes the rest colour. The fourth
    // has no record, so even the point-less polyline leaves it white.
    EXPECT_EQ(pictures.At(2)->PicColor, 0x777777u);
    EXPECT_EQ(pictures.At(3)->PicColor, 0xFFFFFFu);
}

namespace {

const TW_FakeTreeNode* ChildOf(const TW_FakeTreeNode& node, const TW_Borlex* object)
{
    // Looks at direct children only. A miss is recorded as a failure and returns null, because the
    // ASSERT macros cannot be used in a function that returns a value; callers therefore assert
    // the result before using it. The node stays owned by its parent and lives no longer than the
    // handler's tree.
    for (const auto& child : node.Children)
        if (child->Data == object)
            return child.get();
    ADD_FAILURE() << "no node of the object";
    return nullptr;
}

} // namespace

TEST(ChartTree, NodesFollowTheChartType)
{
    auto params = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    TWClass_WDChart* chart = params->WDChart();
    TWClass_WDChartTemplate* layout = params->ChartTemplate();
    params->Series()->AddSerie();
    struct Case
    {
        TCTO_DiagrammTyp Type;
        // Null means that the chart node must have no children at all.
        TW_Borlex* Kind;
        bool WithSeries;
        // The expected children of the layout node, in this exact order. An empty list means that
        // the layout must not appear under the chart kind.
        std::vector<TW_Borlex*> LayoutChildren;
    };
    const std::vector<TW_Borlex*> all{layout->Labels(),        layout->Parameters(),    layout->Contour(),
                                      layout->MainDivisions(), layout->HelpDivisions(), layout->MainOuterLine(),
                                      layout->HelpOuterLine()};
    const Case cases[] = {
        {wdtPiper, chart->PiperChart(), true, all},
        {wdtXY, chart->XYChart(), true, all},
        {wdtCircle, chart->CircleChart(), true,
         {layout->Labels(), layout->Contour(), layout->MainDivisions(), layout->HelpDivisions()}},
        {wdtStiff, chart->StiffChart(), false, all},
        {wdtSingleCharts, chart->SingleCharts(), false, {}},
        {wdtRose, nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Type));
        // The type is set before the tree is built, since the nodes are chosen while building.
        chart->SetChartType(c.Type);
        TW_FakeTreeViewHandler handler;
        params->TreeViewUI_AddRootClassTree(&handler);
        ASSERT_EQ(handler.Roots.size(), 1u);
        const TW_FakeTreeNode& root = *handler.Roots.at(0);
        std::vector<TW_Borlex*> expected{chart};
        if (c.WithSeries)
            expected.push_back(params->Series());
        expected.push_back(params->ChartDesign());
        EXPECT_EQ(ChildObjects(root), expected);
        const TW_FakeTreeNode* chartNode = ChildOf(root, chart);
        ASSERT_NE(chartNode, nullptr);
        if (!c.Kind) {
            EXPECT_TRUE(chartNode->Children.empty());
        } else {
            // Asserted, because the next line takes the first child.
            ASSERT_EQ(chartNode->Children.size(), 1u);
            const TW_FakeTreeNode& kindNode = *chartNode->Children.at(0);
            EXPECT_EQ(kindNode.Data, c.Kind);
            if (c.LayoutChildren.empty()) {
                // Other children are allowed here; only the layout is ruled out.
                for (const auto& child : kindNode.Children)
                    EXPECT_NE(child->Data, layout);
            } else {
                ASSERT_FALSE(kindNode.Children.empty());
                // The layout comes last, and nodes specific to the chart kind may stand before it.
                const TW_FakeTreeNode& layoutNode = *kindNode.Children.back();
                EXPECT_EQ(layoutNode.Data, layout);
                EXPECT_EQ(ChildObjects(layoutNode), c.LayoutChildren);
            }
        }
        // The connection is cleared while the handler still exists; it is destroyed at the end of
        // each pass, but params lives on into the next.
        params->TreeViewUI_ClearConnection();
    }

    // A grain-size series shows neither point labels nor selections of its data source.
    chart->SetChartType(wdtGrain);
    TWClass_WDChartSerie* serie = params->Series()->Serie(0);
    TW_FakeTreeViewHandler handler;
    params->TreeViewUI_AddRootClassTree(&handler);
    const TW_FakeTreeNode* seriesNode = ChildOf(*handler.Roots.at(0), params->Series());
    ASSERT_NE(seriesNode, nullptr);
    const TW_FakeTreeNode* serieNode = ChildOf(*seriesNode, serie);
    ASSERT_NE(serieNode, nullptr);
    const std::vector<TW_Borlex*> shown = ChildObjects(*serieNode);
    // Counted instead of searched with ChildOf, which would report the wanted absence as a
    // failure.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), serie->PointLabel()), 0);
    const TW_FakeTreeNode* sourceNode = ChildOf(*serieNode, serie->DataSource());
    ASSERT_NE(sourceNode, nullptr);
    // The data source node itself remains; only its children are left out.
    EXPECT_TRUE(sourceNode->Children.empty());
    params->TreeViewUI_ClearConnection();
}
