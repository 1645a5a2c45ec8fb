// The chart property pages from the click, through the real main window: the Piper diagram of the
// installed "WATER_ANALYSIS.WLO" opened from the File menu, its properties opened with a double click on
// the drawing, its nodes picked in the page tree and its pages used with the mouse and the keys.
// The pure rules of the pages come first, as a table.
#include "ButtonHintCheck.h"
#include "ChartFrameSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartCircle.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartTemplate.h"
#include "charts/model/TW_WDSingleCharts.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/ui/ChartPageRules.h"
#include "charts/ui/TWFRM_WDChart.h"
#include "charts/ui/TWFRM_WDChartSourcePages.h"
#include "charts/ui/TWFRM_WDChartTypePages.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/util/TW_SystemUtils.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/base/ui/TWFRM_HintElementInfo.h"
#include "graphics/elements/base/ui/TWFRM_HintProtokoll.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicAngleHorAlign.h"
#include "graphics/elements/text/ui/TWFRM_FontBasicOpaque.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableStructure.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// ---- The rules ------------------------------------------------------------------------------------

TEST(ChartPageRules, TenthsShowWithOneDecimalAndTypedValuesStoreAsTypedOrNot)
{
    const std::pair<int64_t, double> shown[] = {{25, 2.5}, {0, 0.0}, {-7, -0.7}, {455, 45.5}, {1000000, 100000.0}};
    for (const auto& [tenths, value] : shown)
        EXPECT_DOUBLE_EQ(ChartPage_TenthsShown(tenths), value) << tenths;
    // What holds in whole tenths is stored as typed, with the decimal comma or point; a second
    // decimal (also one a rounding would drop) and no number are refused.
    const std::pair<QString, std::optional<int64_t>> stored[] = {
        {u"2,5"_s, 25},        {u"2.5"_s, 25},       {u"-1,2"_s, -12},     {u"-1.2"_s, -12},
        {u"3"_s, 30},          {u"-0,7"_s, -7},      {u"2,50"_s, 25},      {u"1,1"_s, 11},
        {u"3276,7"_s, 32767},  {u"-3276.7"_s, -32767}, {u"0,0"_s, 0},      {u"-1,25"_s, std::nullopt},
        {u"-1.25"_s, std::nullopt}, {u"0,05"_s, std::nullopt}, {u"2,51"_s, std::nullopt},
        {u"1,001"_s, std::nullopt}, {u"-0,01"_s, std::nullopt}, {u""_s, std::nullopt}, {u"x"_s, std::nullopt}};
    for (const auto& [typed, tenths] : stored)
        EXPECT_EQ(ChartPage_TenthsStored(typed), tenths) << typed.toStdString();
}

TEST(ChartPageRules, MemoTextsKeepOneCarriageReturnBetweenLines)
{
    const std::pair<QString, QString> toStored[] = {
        {u"A\nB"_s, u"A\rB"_s}, {u"A\r\nB"_s, u"A\rB"_s}, {u"A\nB \n\n"_s, u"A\rB"_s}, {u""_s, u""_s}};
    for (const auto& [shown, stored] : toStored)
        EXPECT_EQ(ChartPage_MemoStored(shown), stored) << shown.toStdString();
    EXPECT_EQ(ChartPage_MemoShown(u"A\rB"_s), u"A\nB"_s);
    EXPECT_EQ(ChartPage_MemoStored(ChartPage_MemoShown(u"A\rB\rC"_s)), u"A\rB\rC"_s);
}

TEST(ChartPageRules, BracketsDefaultFieldsAndKinds)
{
    EXPECT_EQ(ChartPage_BracketContent(u"Nitrat   [WAN:NO3]"_s), u"WAN:NO3"_s);
    EXPECT_EQ(ChartPage_BracketContent(u"Q [ A [1] ]"_s), u"A [1]"_s);
    EXPECT_EQ(ChartPage_BracketContent(u"no brackets"_s), u""_s);
    EXPECT_EQ(ChartPage_StoredField(u"probenart"_s, u"PROBENART"_s), u""_s);
    EXPECT_EQ(ChartPage_StoredField(u"DEPTH"_s, u"PROBENART"_s), u"DEPTH"_s);
    EXPECT_EQ(ChartPage_StoredField(u"DEPTH"_s, u""_s), u"DEPTH"_s);
    EXPECT_EQ(ChartPage_ShownField(u""_s, u"PROBENART"_s), u"PROBENART"_s);
    EXPECT_EQ(ChartPage_ShownField(u"DEPTH"_s, u"PROBENART"_s), u"DEPTH"_s);
    const std::pair<uint8_t, uint8_t> kinds[] = {{0, 0}, {1, 1}, {8, 8}, {9, 9}, {5, 9}, {2, 9}, {255, 9}};
    for (const auto& [stored, shown] : kinds)
        EXPECT_EQ(ChartPage_DataSourceKindShown(stored), shown) << int(stored);
}

TEST(ChartPageRules, OnlyTimeLinesPieChartsAndStiffDiagramsRebuildTheTree)
{
    const struct
    {
        TCTO_DiagrammTyp From;
        TCTO_DiagrammTyp To;
        bool Rebuilds;
    } cases[] = {
        {wdtPiper, wdtTri, false},         {wdtTri, wdtXY, false},
        {wdtXY, wdtGrain, false},          {wdtSchoeller, wdtCircle, false},
        {wdtDurov, wdtGeneseBbg, false},   {wdtGrain, wdtSchoeller, false},
        {wdtPiper, wdtPiper, false},       {wdtTri, wdtTimeLine, true},
        {wdtTimeLine, wdtXY, true},        {wdtPiper, wdtSingleCharts, true},
        {wdtSingleCharts, wdtGrain, true}, {wdtSchoeller, wdtStiff, true},
        {wdtStiff, wdtCircle, true},       {wdtTimeLine, wdtStiff, true},
        {wdtSingleCharts, wdtTimeLine, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartPage_TypeChangeRebuildsTree(c.From, c.To), c.Rebuilds) << int(c.From) << "->" << int(c.To);
}

// ---- The pages from the click -----------------------------------------------------------------------

namespace ChartPropertyPagesTestDetail {

// The layout's frame holds its titles, the Piper, Durov and Schoeller diagrams, the nitrate time
// line and its legend.
constexpr qsizetype PiperChild = 2;

class ChartPropertyPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        Steps.OpenInstalledLayout(u"WATER_ANALYSIS.WLO"_s);
    }

    // The chart in the place of the Piper diagram of the installed water-analysis layout.
    TWClass_DrawWDChart& ChartInPiperPlace()
    {
        auto* frame = dynamic_cast<TWClass_MObjectFrame*>(Steps.Graphic().GraphicObjects()->ElementAt(1));
        auto* chart = frame ? dynamic_cast<TWClass_DrawWDChart*>(frame->ChildAt(PiperChild)) : nullptr;
        if (!chart)
            throw std::runtime_error("the water-analysis layout has no chart in the Piper diagram's place");
        return *chart;
    }
    // The Piper diagram of the installed water-analysis layout.
    TWClass_DrawWDChart& Piper()
    {
        TWClass_DrawWDChart& chart = ChartInPiperPlace();
        if (chart.WDChart()->ChartType() != wdtPiper)
            throw std::runtime_error("the water-analysis layout has no Piper diagram");
        return chart;
    }
    // Its properties, opened with a double click on it.
    TWClass_DrawWDChart& ShowPiper()
    {
        TWClass_DrawWDChart& chart = Piper();
        Steps.ShowProperties(chart);
        return chart;
    }

    template <class T> T* Page() const
    {
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (auto* page = dynamic_cast<T*>(frame))
                return page;
        return nullptr;
    }
    QRadioButton* Radio(const QString& name) const { return qobject_cast<QRadioButton*>(Steps.Control(name)); }
    static TWClass_WDChartSerie* Serie(TWClass_DrawWDChart& chart) { return chart.WDChartParams()->Series()->Serie(0); }

    // A press on the picture of the list entry with the caption, the events it leaves handled.
    void PressEntry(TWFRM_WDChart& page, const QString& caption)
    {
        PressEntryOnly(page, caption);
        Driver.Settle();
    }
    void PressEntryOnly(TWFRM_WDChart& page, const QString& caption)
    {
        const QList<QListWidgetItem*> items = page.ListView()->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << caption.toStdString();
        QTest::mouseClick(page.ListView()->viewport(), Qt::LeftButton, {}, page.PictureRect(items.front()).center());
    }
    // The index of the object's node in the panel's tree; it turns invalid when the node is freed.
    QPersistentModelIndex NodeIndex(const TW_Borlex* object) const
    {
        TBorlexTreeView* tree = Steps.Panel().PropsTV();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
                return QPersistentModelIndex(tree->indexFromItem(*it));
        return {};
    }

    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace ChartPropertyPagesTestDetail

using namespace ChartPropertyPagesTestDetail;

// The list offers the 11 types without the rose; a press on a picture sets the type. Choosing or
// leaving a time line, pie/bar chart or Stiff diagram rebuilds the tree (the chart's node is made
// anew and selected); between two other types the chart keeps its node.
TEST_F(ChartPropertyPages, TheChartTypeListRebuildsTheTreeOnlyForTypesWithTreesOfTheirOwn)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    TWClass_WDChart* model = chart.WDChart();
    ASSERT_NE(Steps.PickPageOf(model), nullptr);
    TWFRM_WDChart* page = Page<TWFRM_WDChart>();
    ASSERT_NE(page, nullptr);
    TBorlexListBox* list = page->ListView();
    ASSERT_EQ(list->count(), 11);
    QStringList captions;
    for (int i = 0; i < list->count(); ++i)
        captions.append(list->item(i)->text());
    EXPECT_EQ(captions, (QStringList{u"Time series"_s, u"XY-diagram"_s, u"Triangle"_s, u"Piper diagram"_s,
                                     u"Durov diagram"_s, u"Formation diagram (PESK)"_s, u"Pie/Bar chart"_s,
                                     u"Particle size distribution"_s, u"Schoeller diagram"_s,
                                     u"Circle diagramm"_s, u"Stiff diagram"_s}));
    EXPECT_TRUE(list->item(3)->isSelected()) << "the current type is marked";
    EXPECT_FALSE(list->toolTip().isEmpty());
    page->resize(400, 380);
    Driver.Settle();
    const QImage grab = list->grab().toImage();
    EXPECT_TRUE(ImageMatchesReference(grab, u"charts_chart_type_list"_s));
    SaveGuidePicture(u"chart-type-list.png"_s, grab);

    // The label above the list opens the help on the chart types.
    int32_t helpTopic = 0;
    const TShowHelpTopicHook replaced = SetShowHelpTopicHook([&helpTopic](int32_t id) { helpTopic = id; });
    QWidget* helpLabel = Steps.Control(u"LB_DiagrammModulesHelp"_s);
    ASSERT_NE(helpLabel, nullptr);
    QTest::mouseClick(helpLabel, Qt::LeftButton);
    SetShowHelpTopicHook(replaced);
    EXPECT_EQ(helpTopic, 622);

    // A press on the caption only selects the entry.
    QListWidgetItem* triangle = list->findItems(u"Triangle"_s, Qt::MatchExactly).value(0);
    ASSERT_NE(triangle, nullptr);
    const QRect cell = list->visualItemRect(triangle);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.center().x(), cell.bottom() - 3));
    Driver.Settle();
    EXPECT_EQ(model->ChartType(), wdtPiper);

    const struct
    {
        QString Caption;
        TCTO_DiagrammTyp Type;
        bool Rebuilt;
    } steps[] = {
        {u"Triangle"_s, wdtTri, false},
        {u"Time series"_s, wdtTimeLine, true},
        {u"XY-diagram"_s, wdtXY, true},
        {u"Schoeller diagram"_s, wdtSchoeller, false},
        {u"Stiff diagram"_s, wdtStiff, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Caption.toStdString());
        page = Page<TWFRM_WDChart>();
        ASSERT_NE(page, nullptr);
        const QPersistentModelIndex chartNode = NodeIndex(model);
        // A time line shows its own series instead.
        const QPersistentModelIndex serieNode = NodeIndex(Serie(chart));
        const bool serieShown = serieNode.isValid();
        ASSERT_TRUE(chartNode.isValid());
        PressEntryOnly(*page, step.Caption);
        // The node is selected again from the tree's queue: let the event loop run it.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_EQ(model->ChartType(), step.Type);
        EXPECT_EQ(!chartNode.isValid(), step.Rebuilt) << "the chart's node is made anew only when rebuilt";
        if (!step.Rebuilt) {
            // Only the series' nodes are made anew.
            EXPECT_TRUE(serieShown);
            EXPECT_FALSE(serieNode.isValid());
            EXPECT_TRUE(NodeIndex(Serie(chart)).isValid());
        }
        const QPersistentModelIndex current(Steps.Panel().PropsTV()->currentIndex());
        EXPECT_TRUE(current.isValid());
        EXPECT_EQ(current, NodeIndex(model)) << "the chart's node is selected again";
        EXPECT_EQ(Steps.Panel().PropertyObject(), &chart);
        ASSERT_NE(Page<TWFRM_WDChart>(), nullptr);
        EXPECT_EQ(Page<TWFRM_WDChart>()->GetPropertyClassObject(), model);
    }
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    // The saved layout keeps the type.
    const QString saved = Files + u"types.WLO"_s;
    Steps.SaveAs(saved);
    Steps.OpenFile(saved);
    EXPECT_EQ(ChartInPiperPlace().WDChart()->ChartType(), wdtStiff);
}

// The series and the parameter lists of the pie/bar and Schoeller charts are edited on the list
// page: a click on Add there adds a series, and the tree shows it.
TEST_F(ChartPropertyPages, TheSeriesAndParameterListsAreEditedOnTheListPage)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    TWClass_WDChart& model = *chart.WDChart();
    TWClass_WDChartSeries* series = chart.WDChartParams()->Series();
    const qsizetype before = series->Count();
    ASSERT_NE(Steps.PickPageOf(series), nullptr);
    TWFRM_Collection* list = Page<TWFRM_Collection>();
    ASSERT_NE(list, nullptr);
    Driver.Click(list->Button(TWFRM_Collection::cb_Add));
    Driver.Settle();
    ASSERT_EQ(series->Count(), before + 1);
    TWClass_WDChartSerie* added = series->Serie(before);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added->TreeViewUI_TreeNode(), nullptr) << "the tree shows the new series";
    EXPECT_TRUE(Steps.Surface().Model().IsGraphicChanged());

    const std::pair<QString, std::function<TW_Borlex*()>> lists[] = {
        {u"Pie/Bar chart"_s, [&]() -> TW_Borlex* { return model.SingleCharts()->Params(); }},
        {u"Schoeller diagram"_s, [&]() -> TW_Borlex* { return model.SchoellerChart()->Params(); }},
    };
    for (const auto& [type, params] : lists) {
        SCOPED_TRACE(type.toStdString());
        ASSERT_NE(Steps.PickPageOf(&model), nullptr);
        PressEntry(*Page<TWFRM_WDChart>(), type);
        ASSERT_NE(Steps.PickPageOf(params()), nullptr);
        EXPECT_NE(Page<TWFRM_Collection>(), nullptr);
    }
}

// A stored kind 5 shows as samples; the radios store only 0, 1, 8 and 9, and the query edit is
// open only for queries.
TEST_F(ChartPropertyPages, TheDataSourceRadiosStoreOnlyTheFourKinds)
{
    TWClass_WDChartDataSource* source = Serie(Piper())->DataSource();
    // A kind beyond the four offered, as an older layout may hold it.
    source->SetDataSourceType(5);
    ShowPiper();
    ASSERT_NE(Steps.PickPageOf(source), nullptr);
    TWFRM_WDChartDataSource* page = Page<TWFRM_WDChartDataSource>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Radio(u"RdB_Samples"_s)->isChecked());
    EXPECT_EQ(source->DataSourceType(), 5) << "showing changes nothing";
    page->resize(300, 290);
    EXPECT_TRUE(ImageMatchesReference(page->grab().toImage(), u"charts_data_source_page"_s));

    const std::pair<QString, uint8_t> clicks[] = {
        {u"RdB_Filters"_s, 8}, {u"RdB_Query"_s, 0}, {u"RdB_Samples"_s, 9}, {u"RdB_Location"_s, 1}};
    for (const auto& [name, kind] : clicks) {
        SCOPED_TRACE(name.toStdString());
        Driver.Click(Radio(name));
        EXPECT_EQ(source->DataSourceType(), kind);
        EXPECT_EQ(Steps.Control(u"EDQuery"_s)->isEnabled(), kind == 0);
        EXPECT_EQ(Steps.Control(u"EDArten"_s)->isEnabled(), kind != 0);
    }
    // The saved layout keeps each of the four kinds.
    for (const auto& [name, kind] : clicks) {
        SCOPED_TRACE(name.toStdString());
        ShowPiper();
        source = Serie(Piper())->DataSource();
        ASSERT_NE(Steps.PickPageOf(source), nullptr);
        if (!Radio(name)->isChecked())
            Driver.Click(Radio(name));
        ASSERT_EQ(source->DataSourceType(), kind);
        const QString saved = Files + u"kind"_s + QString::number(kind) + u".WLO"_s;
        Steps.SaveAs(saved);
        Steps.OpenFile(saved);
        EXPECT_EQ(Serie(Piper())->DataSource()->DataSourceType(), kind);
    }
    ShowPiper();
    ASSERT_NE(Steps.PickPageOf(Serie(Piper())->DataSource()), nullptr);
    page = Page<TWFRM_WDChartDataSource>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(*page).isEmpty()) << ButtonsThatSayNothing(*page).join(u"; "_s).toStdString();
    for (const char* name : {"RdB_Location", "RdB_Filters", "RdB_Samples", "RdB_Query", "RBInc", "RBEx"})
        EXPECT_FALSE(Steps.Control(QString::fromLatin1(name))->toolTip().isEmpty()) << name;
}

// A chart outside a multi-object frame: the object-number field is disabled and shows no number;
// the stored one stays.
TEST_F(ChartPropertyPages, TheObjectNumberIsEmptyOutsideAMultiObjectFrame)
{
    auto* chart = Steps.Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawWDChart>();
    chart->Basic()->SetLayer(Steps.Graphic().GraphicObjects()->ElementAt(0)->Basic()->Layer());
    chart->SetElementPosition(300, 300, 1000, 1000);
    chart->WDChart()->SetChartType(wdtXY);
    TWClass_WDChartDataSource* source = chart->WDChartParams()->Series()->AddSerie()->DataSource();
    source->SetMFrameObjIndex(4);
    Steps.Graphic().CalcAllDraw();
    Steps.Surface().Model().FullScreenRedraw();
    Driver.Settle();
    ASSERT_FALSE(chart->INFO_IsPartOfMFrame());
    Steps.ShowProperties(*chart);
    ASSERT_NE(Steps.PickPageOf(source), nullptr);
    ASSERT_NE(Page<TWFRM_WDChartDataSource>(), nullptr);
    auto* spin = dynamic_cast<TBorlexSpinEdit*>(Steps.Control(u"EDIndex"_s));
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_EQ(spin->Text(), u""_s);
    // A change elsewhere on the page refreshes it and leaves the number alone.
    Driver.Click(Radio(u"RdB_Filters"_s));
    EXPECT_EQ(source->DataSourceType(), 8);
    EXPECT_EQ(spin->Text(), u""_s);
    EXPECT_EQ(source->MFrameObjIndex(), 4);
}

// "A", Enter, "B" typed into the point label's memo is stored with one carriage return, shows as
// two lines again and is kept by the saved layout.
TEST_F(ChartPropertyPages, ATwoLinePointLabelIsStoredWithOneCarriageReturn)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    TWClass_WDChartPointLabel* label = Serie(chart)->PointLabel();
    ASSERT_NE(Steps.PickPageOf(label), nullptr);
    auto* memo = qobject_cast<QPlainTextEdit*>(Steps.Control(u"TextMemo"_s));
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    QTest::keyClicks(memo, u"A"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"B"_s);
    Driver.Settle();
    EXPECT_EQ(label->TextMacro(), u"A\rB"_s);

    ASSERT_NE(Steps.PickPageOf(Serie(chart)), nullptr);
    ASSERT_NE(Steps.PickPageOf(label), nullptr);
    memo = qobject_cast<QPlainTextEdit*>(Steps.Control(u"TextMemo"_s));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), u"A\nB"_s);
    EXPECT_EQ(memo->document()->blockCount(), 2);

    // The saved layout keeps the label.
    const QString saved = Files + u"labels.WLO"_s;
    Steps.SaveAs(saved);
    Steps.OpenFile(saved);
    EXPECT_EQ(Serie(Piper())->PointLabel()->TextMacro(), u"A\rB"_s);
}

// A series name typed with trailing blanks is stored without them, and the tree shows it.
TEST_F(ChartPropertyPages, ASeriesNameLosesItsTrailingBlanks)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    TWClass_WDChartSerie* serie = Serie(chart);
    ASSERT_NE(Steps.PickPageOf(serie), nullptr);
    Steps.TypeAndLeave(Steps.Control(u"EDName"_s), u"Nitrate  "_s);
    EXPECT_EQ(serie->UserCaption(), u"Nitrate"_s);
    EXPECT_TRUE(Steps.PageCaptions().contains(u"Nitrate"_s)) << Steps.PageCaptions().join(u", "_s).toStdString();
}

// The grain-size series' data source has only the sample number; "0" is refused at the field with
// a message and the stored number stays; "3" is stored.
TEST_F(ChartPropertyPages, TheGrainSampleNumberRefusesZero)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    ASSERT_NE(Steps.PickPageOf(chart.WDChart()), nullptr);
    ASSERT_NE(Page<TWFRM_WDChart>(), nullptr);
    PressEntry(*Page<TWFRM_WDChart>(), u"Particle size distribution"_s);
    ASSERT_EQ(chart.WDChart()->ChartType(), wdtGrain);
    TWClass_WDChartDataSource* source = Serie(chart)->DataSource();
    ASSERT_NE(Steps.PickPageOf(source), nullptr);
    ASSERT_NE(Page<TWFRM_WDChartDataSourceGrain>(), nullptr);
    QWidget* spin = Steps.Control(u"EDIndex"_s);
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->isEnabled()) << "the chart lies in an object frame";
    const uint16_t before = source->SampleNumber();
    EXPECT_FALSE(ChartFrameSupport::RefusalOfTyped(Driver, Steps, spin, u"0"_s).isEmpty());
    EXPECT_EQ(source->SampleNumber(), before);
    Steps.TypeAndLeave(Steps.Control(u"EDIndex"_s), u"3"_s);
    EXPECT_EQ(source->SampleNumber(), 3);
}

// The point label's Build button and the XY series' formula buttons go through the macro editor:
// Cancel changes nothing, OK stores the edited text; the formula edits take nothing typed.
TEST_F(ChartPropertyPages, TheMacroEditorStoresOnOkAndCancelChangesNothing)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    TWClass_WDChartPointLabel* label = Serie(chart)->PointLabel();
    ASSERT_NE(Steps.PickPageOf(label), nullptr);
    const QString before = label->TextMacro();
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"cancelled"_s);
        Driver.Click(dialog.ButtonCancel());
    });
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"BTCreate"_s)));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(label->TextMacro(), before);
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClick(dialog.Memo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog.Memo(), u"$WAN:NO3$"_s);
        Driver.Click(dialog.ButtonOK());
    });
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"BTCreate"_s)));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(label->TextMacro(), u"$WAN:NO3$"_s);
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(Steps.Control(u"TextMemo"_s))->toPlainText(), u"$WAN:NO3$"_s);

    // An XY chart shows the series' own formulas.
    ASSERT_NE(Steps.PickPageOf(chart.WDChart()), nullptr);
    PressEntry(*Page<TWFRM_WDChart>(), u"XY-diagram"_s);
    TWClass_WDChartXYSeriesParameters* formulas = Serie(chart)->XYSeriesParameters();
    ASSERT_NE(Steps.PickPageOf(formulas), nullptr);
    ASSERT_NE(Page<TWFRM_WDChartXYSeriesParameters>(), nullptr);
    EXPECT_TRUE(ButtonsThatSayNothing(*Page<TWFRM_WDChartXYSeriesParameters>()).isEmpty())
        << ButtonsThatSayNothing(*Page<TWFRM_WDChartXYSeriesParameters>()).join(u"; "_s).toStdString();
    auto* x = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"EDXAxis"_s));
    auto* y = dynamic_cast<TBorlexButtonEdit*>(Steps.Control(u"EDYAxis"_s));
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    // Typed keys change nothing; the Tab into the Y formula opens its editor (cancelled here).
    QString title;
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        title = dialog.windowTitle();
        Driver.Click(dialog.ButtonCancel());
    });
    Steps.TypeAndLeave(x, u"typed"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(title, u"Parameter: Y-axis"_s);
    EXPECT_EQ(formulas->XFormula(), u""_s) << "the edit takes nothing typed";
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        title = dialog.windowTitle();
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"$WAN:CA$"_s);
        Driver.Click(dialog.ButtonOK());
    });
    x->Button()->trigger();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(title, u"Parameter: X-axis"_s);
    EXPECT_EQ(formulas->XFormula(), u"$WAN:CA$"_s);
    EXPECT_EQ(x->text(), u"$WAN:CA$"_s);
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"$WAN:MG$"_s);
        Driver.Click(dialog.ButtonCancel());
    });
    y->Button()->trigger();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(formulas->YFormula(), u""_s);
    // A click into the Y formula opens its editor too.
    title.clear();
    Driver.OnWindow<TWFRM_DLG_EditMakro>([&](TWFRM_DLG_EditMakro& dialog) {
        title = dialog.windowTitle();
        dialog.Memo()->setFocus();
        QTest::keyClicks(dialog.Memo(), u"$WAN:MG$"_s);
        Driver.Click(dialog.ButtonOK());
    });
    QTest::mouseClick(y, Qt::LeftButton, {}, QPoint(8, y->height() / 2));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(title, u"Parameter: Y-axis"_s);
    EXPECT_EQ(formulas->YFormula(), u"$WAN:MG$"_s);
    EXPECT_EQ(y->text(), u"$WAN:MG$"_s);
}

// The connection line's legend box follows its draw box; a sort field typed as "long name
// [field]" stores the field.
TEST_F(ChartPropertyPages, TheConnectionLineStoresTheFieldInBrackets)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    ASSERT_NE(Steps.PickPageOf(chart.WDChart()), nullptr);
    PressEntry(*Page<TWFRM_WDChart>(), u"XY-diagram"_s);
    TWClass_WDChartLineConnection* line = Serie(chart)->LineConnection();
    line->SetDrawConnection(false);
    ASSERT_NE(Steps.PickPageOf(line), nullptr);
    EXPECT_FALSE(Steps.Control(u"CB_Legend"_s)->isEnabled());
    Driver.Click(qobject_cast<QAbstractButton*>(Steps.Control(u"CBDrawConnection"_s)));
    EXPECT_TRUE(line->DrawConnection());
    EXPECT_TRUE(Steps.Control(u"CB_Legend"_s)->isEnabled());
    Steps.TypeAndLeave(Steps.Control(u"EDSortField"_s), u"Nitrat   [WAN:NO3]"_s);
    EXPECT_EQ(line->SortField(), u"WAN:NO3"_s);
    EXPECT_TRUE(ButtonsThatSayNothing(*Page<TWFRM_WDChartLineConnection>()).isEmpty());
}

// In the frame of a borehole the field list of a samples source holds the sample table's fields;
// choosing its default field stores "" and an empty value shows the default field.
TEST_F(ChartPropertyPages, TheDefaultFieldIsStoredEmpty)
{
    const ChartFrameSupport::TBoreholeFrame borehole = ChartFrameSupport::AddBoreholeFrame(Steps.Graphic());
    // The sample type is the sample table's sign field.
    const TWClass_TableStructure* samples =
        borehole.Frame->DATA_GetObject()->LoadedObject()->TABLES_ReadStructure(uint16_t(9));
    ASSERT_NE(samples, nullptr);
    TWClass_FieldDefs& sampleFields = *const_cast<TWClass_TableStructure*>(samples)->FieldDefs();
    const qsizetype sampleType = sampleFields.FindFieldIndex(u"SAMPLETYPE"_s);
    ASSERT_GE(sampleType, 0);
    sampleFields.FieldDef(sampleType)->SetItemOption(TWClass_FieldDef::PropField_Opt, 2, true);
    auto created = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    created->Basic()->SetLayer(borehole.Layer);
    created->SetElementPosition(300, 300, 1000, 1000);
    created->WDChart()->SetChartType(wdtXY);
    TWClass_WDChartDataSource* source = created->WDChartParams()->Series()->AddSerie()->DataSource();
    source->SetDataSourceType(9);
    source->SetINVArtenField(u""_s);
    TWClass_DrawWDChart& chart = ChartFrameSupport::AddChartAndCalculate(borehole, std::move(created), Steps, Driver);
    Steps.ShowProperties(chart);
    ASSERT_NE(Steps.PickPageOf(source), nullptr);
    TWFRM_WDChartDataSource* page = Page<TWFRM_WDChartDataSource>();
    ASSERT_NE(page, nullptr);
    const QString defaultField = page->DefaultField();
    EXPECT_EQ(defaultField, u"SAMPLETYPE"_s);
    QComboBox* fields = Steps.ComboBox(u"CBFields"_s);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->currentText(), defaultField);
    const int other = fields->currentIndex() == 0 ? 1 : 0;
    ASSERT_GT(fields->count(), 1);
    const QString otherField = fields->itemText(other);
    Driver.Choose(fields, otherField);
    EXPECT_EQ(source->INVArtenField(), otherField);
    Driver.Choose(Steps.ComboBox(u"CBFields"_s), defaultField);
    EXPECT_EQ(source->INVArtenField(), u""_s);
}

// The chart's "Properties" node shows the protocol of the calculation for the charts that write
// one and the element's information for the others; the kind's own node only says what it is.
TEST_F(ChartPropertyPages, ThePropertiesNodeShowsTheProtocolOfTheChartsThatWriteOne)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    ASSERT_NE(Steps.PickPageOf(chart.WDChartParams()), nullptr);
    EXPECT_NE(Page<TWFRM_HintProtokoll>(), nullptr);
    ASSERT_NE(Steps.PickPageOf(chart.WDChart()->PiperChart()), nullptr);
    EXPECT_NE(Page<TWFRM_HintEigenschaften>(), nullptr);
    ASSERT_NE(Steps.PickPageOf(chart.WDChart()), nullptr);
    PressEntry(*Page<TWFRM_WDChart>(), u"XY-diagram"_s);
    ASSERT_NE(Steps.PickPageOf(chart.WDChartParams()), nullptr);
    EXPECT_EQ(Page<TWFRM_HintProtokoll>(), nullptr);
    EXPECT_NE(Page<TWFRM_HintElementInfo>(), nullptr);
}

// The pages of the chart kinds and of the layout write their switches: each chart type chosen
// from the list, its page picked in the tree, one control used.
TEST_F(ChartPropertyPages, TheTypePagesWriteTheirSwitches)
{
    // Pointers, so that the cases read the reopened layout's chart at the end.
    TWClass_WDChart* model = ShowPiper().WDChart();
    TWClass_WDChartParams* params = Piper().WDChartParams();
    const struct
    {
        const char* Case;
        QString Type;
        std::function<TW_Borlex*()> Object;
        QString Control;
        std::function<bool()> Stored;
    } cases[] = {
        {"layout", u"Piper diagram"_s, [&]() -> TW_Borlex* { return params->ChartTemplate(); }, u"CBOpaque"_s,
         [&] { return params->ChartTemplate()->BackGroundOpaque(); }},
        {"design", u"Piper diagram"_s, [&]() -> TW_Borlex* { return params->ChartDesign(); }, u"CBDrawPolys"_s,
         [&] { return params->ChartDesign()->DrawPolys(); }},
        {"Schoeller", u"Schoeller diagram"_s, [&]() -> TW_Borlex* { return model->SchoellerChart(); },
         u"cbx_StartOnAxis"_s, [&] { return model->SchoellerChart()->StartOnAxisFlag(); }},
        {"XY", u"XY-diagram"_s, [&]() -> TW_Borlex* { return model->XYChart(); }, u"cbx_FixedGrid"_s,
         [&] { return model->XYChart()->FixedGrid(); }},
        {"pie or bar", u"Pie/Bar chart"_s, [&]() -> TW_Borlex* { return model->SingleCharts(); }, u"RdB_Bar"_s,
         [&] { return model->SingleCharts()->ChartType() == wdbar; }},
        {"grain size", u"Particle size distribution"_s, [&]() -> TW_Borlex* { return model->GrainChart(); },
         u"rbt_Verteilung"_s, [&] { return !model->GrainChart()->DrawSum(); }},
    };
    std::vector<bool> stored;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ASSERT_NE(Steps.PickPageOf(model), nullptr);
        PressEntry(*Page<TWFRM_WDChart>(), c.Type);
        ASSERT_NE(Steps.PickPageOf(c.Object()), nullptr);
        auto* button = qobject_cast<QAbstractButton*>(Steps.Control(c.Control));
        ASSERT_NE(button, nullptr);
        const bool before = c.Stored();
        if (qobject_cast<QRadioButton*>(button))
            ASSERT_FALSE(before) << "the radio chooses the other value";
        Driver.Click(button);
        EXPECT_NE(c.Stored(), before);
        stored.push_back(c.Stored());
    }
    // The grain-size chart's area curve is shown, not chosen.
    EXPECT_FALSE(Steps.Control(u"cbx_DrawCurveArea"_s)->isEnabled());
    EXPECT_FALSE(Steps.Control(u"ddl_CurveArea"_s)->isEnabled());

    // The saved layout keeps every switch.
    const QString saved = Files + u"switches.WLO"_s;
    Steps.SaveAs(saved);
    Steps.OpenFile(saved);
    model = ChartInPiperPlace().WDChart();
    params = ChartInPiperPlace().WDChartParams();
    EXPECT_EQ(model->ChartType(), wdtGrain);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].Stored(), stored[i]) << cases[i].Case;
}

// A pie chart shows its layout below it, a bar chart does not; the layout's page writes the opaque
// background, and the saved layout keeps it.
TEST_F(ChartPropertyPages, APieChartShowsItsLayoutWithItsPage)
{
    TWClass_WDChart* model = ShowPiper().WDChart();
    ASSERT_NE(Steps.PickPageOf(model), nullptr);
    PressEntry(*Page<TWFRM_WDChart>(), u"Pie/Bar chart"_s);
    TWClass_WDSingleCharts* charts = model->SingleCharts();
    ASSERT_EQ(charts->ChartType(), wdpie);
    TWClass_WDChartTemplateSingleCharts* layout = charts->ChartTemplate();
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(NodeIndex(charts->DataSource()).isValid());
    EXPECT_TRUE(NodeIndex(charts->Params()).isValid());
    ASSERT_NE(Steps.PickPageOf(layout), nullptr);
    ASSERT_NE(Page<TWFRM_WDChartTemplateSingleCharts>(), nullptr);
    auto* opaque = qobject_cast<QAbstractButton*>(Steps.Control(u"CBOpaque"_s));
    ASSERT_NE(opaque, nullptr);
    EXPECT_EQ(opaque->text(), u"Draw background area opaque"_s);
    ASSERT_FALSE(layout->BackGroundOpaque());
    Driver.Click(opaque);
    EXPECT_TRUE(layout->BackGroundOpaque());

    // As a bar chart the layout has no node.
    ASSERT_NE(Steps.PickPageOf(charts), nullptr);
    Driver.Click(Radio(u"RdB_Bar"_s));
    ASSERT_EQ(charts->ChartType(), wdbar);
    EXPECT_FALSE(NodeIndex(layout).isValid());
    EXPECT_TRUE(NodeIndex(charts->Params()).isValid());

    const QString saved = Files + u"pielayout.WLO"_s;
    Steps.SaveAs(saved);
    Steps.OpenFile(saved);
    const TWClass_WDSingleCharts* again = ChartInPiperPlace().WDChart()->SingleCharts();
    ASSERT_NE(again->ChartTemplate(), nullptr);
    EXPECT_TRUE(again->ChartTemplate()->BackGroundOpaque());
}

// The fonts of point labels and of the time axis's labels have their own font pages: the one with
// the background and the one with the alignment and angle.
TEST_F(ChartPropertyPages, PointLabelAndTimeAxisFontsHaveTheirFontPages)
{
    TWClass_DrawWDChart& chart = ShowPiper();
    ASSERT_NE(Steps.PickPageOf(Serie(chart)->PointLabel()->Font()), nullptr);
    EXPECT_NE(Page<TWFRM_FontBasicOpaque>(), nullptr);
    const TWClass_Font* axisFont = chart.WDChart()->TimeLineChart()->TimeAxis()->AxisText()->Font();
    ASSERT_NE(axisFont, nullptr);
    EXPECT_EQ(FrameClassRegistry().FindClass(axisFont, nullptr), &FrameClassOf<TWFRM_FontBasicAngleHorAlign>());
}
