// The pages of a time-line regression through the real main window: the installed water-analysis
// layout opened in the graphics window, a time-line chart with a regression series in the frame of
// a borehole, the chart double-clicked and its nodes picked in the property tree; values are typed
// key by key and left with Tab, buttons clicked, then the model and the reported change codes are
// checked. The event's data types come from the frame's project database (SQLite and PostgreSQL).
#include "ChartFrameSupport.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_ImageCheck.h"
#include "TW_TestObjectFrame.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/regression/TW_RegressionSettings.h"
#include "charts/regression/TW_RegressionTextResult.h"
#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "charts/ui/TWFRM_RegressionPages.h"
#include "database/schema/TPJO_Database.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/surface/TWG_SurfaceModel.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPaintBox.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartRegressionPagesTestDetail {

// A time-line chart in the frame of a borehole: the data series GW and P and a regression series
// explaining GW by P, with a critical-t text below the regression.
struct TRegressionChart
{
    TWClass_DrawWDChart* Chart = nullptr;
    TWClass_WDTimeLineSerie* Owner = nullptr;
    TWClass_WDTimeLineRegression* Regression = nullptr;
    TWClass_TimeLineSourceLink* Source = nullptr;
    TWClass_RegressionTextResult* CriticalT = nullptr;
    TWClass_WDTimeLineSerie* Checked = nullptr;
    ChartFrameSupport::TBoreholeFrame Frame;
};

class ChartRegressionPages : public ::testing::Test
{
protected:
    void SetUp() override { ChartFrameSupport::OpenWaterAnalysisLayout(Driver, Steps); }

    TRegressionChart AddRegressionChart()
    {
        TRegressionChart result;
        result.Frame = ChartFrameSupport::AddBoreholeFrame(Steps.Graphic());
        auto chart = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
        chart->Basic()->SetLayer(result.Frame.Layer);
        chart->SetElementPosition(300, 300, 1200, 900);
        chart->WDChart()->SetChartType(wdtTimeLine);
        TWClass_WDTimeLineSeries* series = chart->WDChartParams()->TimeLineDrawSeries()->Series();
        series->AddSerie(wdtlsData, u"GW"_s);
        series->AddSerie(wdtlsData, u"P"_s);
        TWClass_WDTimeLineSerie* owner = series->AddSerie(wdtlsRegression, u"Regression"_s);
        auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(owner->Regression());
        regression->RegressionMasterSource()->SetSourceSeriesName(u"GW"_s);
        result.Source = regression->RegressionSources()->AddLink(u"P"_s);
        result.CriticalT = regression->RegressionTextResults()->AddResult(rrtt_CriticalT);
        TWClass_WDTimeLineSerie* checked = series->AddSerie(wdtlsCheckedFixedLine, u"Limit"_s);
        result.Chart =
            &ChartFrameSupport::AddChartAndCalculate(result.Frame, std::move(chart), Steps, Driver);
        TWClass_WDTimeLineSeries* placed = result.Chart->WDChartParams()->TimeLineDrawSeries()->Series();
        result.Owner = placed->SERIES_GetSerieByTypeAndCaption(wdtlsRegression, u"Regression"_s);
        result.Regression = dynamic_cast<TWClass_WDTimeLineRegression*>(result.Owner->Regression());
        result.Source = result.Regression->RegressionSources()->Link(0);
        result.CriticalT = result.Regression->RegressionTextResults()->Result(0);
        result.Checked = placed->SERIES_GetSerieByTypeAndCaption(wdtlsCheckedFixedLine, u"Limit"_s);
        (void)checked;
        return result;
    }

    void ShowPageOf(TWClass_DrawWDChart& chart, const TW_Borlex* object)
    {
        ChartFrameSupport::ShowChartPage(Steps, Driver, chart, object, Noted);
    }

    template <class T> T* ControlAs(const QString& name) { return dynamic_cast<T*>(Steps.Control(name)); }

    // Noted before the driver goes: it hears the last queued changes on its way out.
    ChartFrameSupport::TNotedCodes Noted;
    std::vector<uint16_t>& Codes = Noted.Codes;
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

// Typed into the grid as a user types: the first key opens the focused cell's editor, the others
// go into it.
void TypeIntoGrid(QAbstractItemView& grid, const QString& text)
{
    for (const QChar c : text) {
        QLineEdit* open = nullptr;
        for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                open = line;
        QTest::keyClick(open ? static_cast<QWidget*>(open) : static_cast<QWidget*>(&grid), char(c.unicode()));
    }
}

void PressInGrid(QAbstractItemView& grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QLineEdit* open = nullptr;
    for (QLineEdit* line : grid.viewport()->findChildren<QLineEdit*>())
        if (line->isVisible())
            open = line;
    QTest::keyClick(open ? static_cast<QWidget*>(open) : static_cast<QWidget*>(&grid), key, modifiers);
}

// The excluded periods of the first source of the regression series "Regression" of a time-line
// chart of the layout; none without.
TWClass_Regression_ExcludeTimeSlots* ExcludedSlotsOfLayout(TWClass_Graphic& graphic)
{
    TWClass_Regression_ExcludeTimeSlots* found = nullptr;
    TWClass_GraphicObjects::ForEachDeep(graphic.GraphicObjects(), [&found](
                                                                      TWClass_GraphicElementar& element) {
        auto* chart = dynamic_cast<TWClass_DrawWDChart*>(&element);
        if (!chart || found)
            return;
        TWClass_WDTimeLineSerie* owner =
            chart->WDChartParams()->TimeLineDrawSeries()->Series()->SERIES_GetSerieByTypeAndCaption(
                wdtlsRegression, u"Regression"_s);
        auto* regression = owner ? dynamic_cast<TWClass_WDTimeLineRegression*>(owner->Regression()) : nullptr;
        TWClass_TimeLineSourceLink* link = regression ? regression->RegressionSources()->Link(0) : nullptr;
        if (link && link->ExcludeSettings())
            found = link->ExcludeSettings()->Regression_ExcludeTimeSlots();
    });
    return found;
}

} // namespace ChartRegressionPagesTestDetail

using namespace ChartRegressionPagesTestDetail;

// A level of 0,05 typed and "Two sided" clicked: both tails show half the level with a dot, the
// formula the typed text and the level in percent; a level of 0 is refused at the field and the
// stored level stays.
TEST_F(ChartRegressionPages, TheTTestWritesTheLevelBesideBothTails)
{
    TRegressionChart chart = AddRegressionChart();
    TWClass_RegressionTTestSettings* settings = chart.CriticalT->TTestSettings();
    ASSERT_NE(settings, nullptr);
    settings->SetSignifikanz(0.1);
    settings->SetCuttingType(Calc_OneSided);
    ShowPageOf(*chart.Chart, settings);
    ASSERT_FALSE(HasFatalFailure());
    Steps.TypeAndLeave(Steps.Control(u"Spin_Signifikanz"_s), u"0,05"_s);
    Steps.CheckButton(u"RB_TwoSided"_s);
    EXPECT_DOUBLE_EQ(settings->Signifikanz(), 0.05);
    EXPECT_EQ(settings->CuttingType(), Calc_TwoSided);
    EXPECT_EQ(ControlAs<TBorlexLabel>(u"LB_AlphaT_Plus"_s)->text(), u"a = 0.025"_s);
    EXPECT_EQ(ControlAs<TBorlexLabel>(u"LB_AlphaT_Minus"_s)->text(), u"a = 0.025"_s);
    // The labels stand beside the picture of the t distribution, which matches its reviewed image.
    auto* picture = ControlAs<TBorlexPaintBox>(u"Image_TDistribution"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_LT(picture->geometry().bottom(), ControlAs<TBorlexLabel>(u"LB_AlphaT_Plus"_s)->geometry().top());
    EXPECT_TRUE(ImageMatchesReference(picture->Picture(), u"charts_t_distribution"_s));
    // The field's own text (the program's decimal dot), then the level in whole percent.
    EXPECT_EQ(ControlAs<TBorlexLabel>(u"LB_Formel"_s)->text(), u"a = 0.05 (5%)"_s);
    EXPECT_EQ(Codes, (std::vector<uint16_t>{203, 203}));
    Steps.CheckButton(u"RB_OneSided"_s);
    EXPECT_EQ(ControlAs<TBorlexLabel>(u"LB_AlphaT_Plus"_s)->text(), u"a = 0.050"_s);

    Codes.clear();
    Driver.OnMessageBox([](const QString&) {});
    Steps.TypeAndLeave(Steps.Control(u"Spin_Signifikanz"_s), u"0"_s);
    EXPECT_DOUBLE_EQ(settings->Signifikanz(), 0.05) << "a level outside 0.01 to 1 is refused";
    EXPECT_TRUE(Codes.empty());
    Driver.ExpectAllWindowsSeen();
}

// Ticking "Show detailed protocol" adds the "Protocol" node below the regression; unticking takes
// it away again. Nothing is reported while the protocol cannot be written (no folder).
TEST_F(ChartRegressionPages, TheDetailedProtocolAddsAndRemovesItsNode)
{
    TRegressionChart chart = AddRegressionChart();
    ShowPageOf(*chart.Chart, chart.Regression);
    const QString protocol = chart.Regression->RegressionLogOptions()->GetUserClassName();
    EXPECT_FALSE(Steps.PageCaptions().contains(protocol));
    Driver.Click(ControlAs<QAbstractButton>(u"CB_WriteLogFile"_s));
    Driver.Settle();
    EXPECT_TRUE(chart.Regression->UseDetailProtocol());
    EXPECT_TRUE(Steps.PageCaptions().contains(protocol)) << Steps.PageCaptions().join(u" | "_s).toStdString();
    EXPECT_TRUE(Codes.empty()) << "no folder: nothing is logged, nothing recalculated";
    Driver.Click(ControlAs<QAbstractButton>(u"CB_WriteLogFile"_s));
    Driver.Settle();
    EXPECT_FALSE(chart.Regression->UseDetailProtocol());
    EXPECT_FALSE(Steps.PageCaptions().contains(protocol));
}

// The protocol's folder typed key by key is stored as typed; once it exists and a switch is on,
// a change is reported for the calculation.
TEST_F(ChartRegressionPages, TheProtocolFolderIsStoredAsTypedAndReportedOnceItCanLog)
{
    TRegressionChart chart = AddRegressionChart();
    chart.Regression->SetUseDetailProtocol(true);
    chart.Regression->RegressionLogOptions()->SetLogWarnings(false);
    chart.Regression->TreeViewUI_RefreshChildNodes(false);
    ShowPageOf(*chart.Chart, chart.Regression->RegressionLogOptions());
    const QString folder = Driver.Folder() + u"logs"_s;
    QDir().mkpath(folder);
    Steps.TypeAndLeave(Steps.Control(u"Edit_DestPath"_s), folder);
    EXPECT_EQ(chart.Regression->RegressionLogOptions()->LogFolder(), folder);
    Codes.clear();
    Driver.Click(ControlAs<QAbstractButton>(u"CB_KritMessages"_s));
    Driver.Settle();
    EXPECT_TRUE(chart.Regression->RegressionLogOptions()->LogWarnings());
    EXPECT_EQ(Codes, std::vector<uint16_t>{203});
    // The label beside a box without caption clicks the box.
    const bool missing = chart.Regression->RegressionLogOptions()->LogMissingInfluencingParam();
    QWidget* label = Steps.Control(u"LB_MissingParams"_s);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
    Driver.Settle();
    EXPECT_NE(chart.Regression->RegressionLogOptions()->LogMissingInfluencingParam(), missing);
}

// Rows typed into the exclusion grid, reached by Tab: a reversed period is stored swapped, an
// equal pair is dropped. The grid names its columns "from" and "to"; the delete button has its
// hint and picture.
TEST_F(ChartRegressionPages, ExcludedPeriodsTypedInTheGridAreStoredSwappedAndEmptyOnesDropped)
{
    TRegressionChart chart = AddRegressionChart();
    TWClass_Regression_ExcludeSettings* exclude = chart.Source->ExcludeSettings();
    ASSERT_NE(exclude, nullptr);
    ShowPageOf(*chart.Chart, exclude);
    TWFRM_Regression_ExcludeSettings* page = nullptr;
    for (TW3PropertyFrame* frame : Steps.Frames())
        if (auto* found = dynamic_cast<TWFRM_Regression_ExcludeSettings*>(frame))
            page = found;
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->Grid(), nullptr);
    auto* grid = dynamic_cast<QAbstractItemView*>(page->Grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(page->Grid()->EditMode());
    auto* header = dynamic_cast<QTableView*>(grid)->horizontalHeader();
    QStringList captions;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            captions.append(grid->model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(captions, (QStringList{u"from"_s, u"to"_s}));
    auto* remove = ControlAs<TBorlexSpeedButton>(u"SB_Delete"_s);
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->toolTip(), u"Delete element"_s);
    EXPECT_FALSE(remove->icon().isNull());

    Driver.Activate(grid);
    grid->setFocus();
    PressInGrid(*grid, Qt::Key_Insert);
    TypeIntoGrid(*grid, u"17.05.2024"_s);
    PressInGrid(*grid, Qt::Key_Tab);
    TypeIntoGrid(*grid, u"01.05.2024"_s);
    PressInGrid(*grid, Qt::Key_Tab);
    TypeIntoGrid(*grid, u"03.06.2024"_s);
    PressInGrid(*grid, Qt::Key_Tab);
    TypeIntoGrid(*grid, u"03.06.2024"_s);
    PressInGrid(*grid, Qt::Key_Tab);
    Driver.Settle();
    TWClass_Regression_ExcludeTimeSlots* slots = exclude->Regression_ExcludeTimeSlots();
    ASSERT_EQ(slots->Count(), 1) << "the equal pair is no period";
    // python3: (date(2024,5,1) - date(1899,12,30)).days = 45413, 17 May: 45429
    EXPECT_DOUBLE_EQ(slots->Slot(0)->StartDateTime(), 45413);
    EXPECT_DOUBLE_EQ(slots->Slot(0)->EndDateTime(), 45429);
    EXPECT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.front(), 203);

    // The period's row clicked, then the delete button: the period is gone, 203 reported.
    Codes.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    Driver.Settle();
    Driver.Click(remove);
    Driver.Settle();
    EXPECT_EQ(slots->Count(), 0);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 203);
}

// Two periods typed into the grid of a chart on the layout itself; the first one's row clicked and
// Ctrl+Del answered Yes: the period is gone from the model at once and 203 reported. Saved and
// opened again, the layout holds the other period only.
TEST_F(ChartRegressionPages, APeriodDeletedWithCtrlDelIsGoneFromTheSavedLayout)
{
    auto& chart = *Steps.Graphic().GraphicObjects()->AddClassToCollection<TWClass_DrawWDChart>();
    chart.Basic()->SetIdent(WLOT_DrawWDChart);
    chart.Basic()->SetLayer(Steps.Graphic().GraphicObjects()->ElementAt(0)->Basic()->Layer());
    chart.SetElementPosition(150, 2000, 900, 600);
    chart.WDChart()->SetChartType(wdtTimeLine);
    TWClass_WDTimeLineSeries* series = chart.WDChartParams()->TimeLineDrawSeries()->Series();
    series->AddSerie(wdtlsData, u"GW"_s);
    series->AddSerie(wdtlsData, u"P"_s);
    TWClass_WDTimeLineSerie* owner = series->AddSerie(wdtlsRegression, u"Regression"_s);
    auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(owner->Regression());
    regression->RegressionMasterSource()->SetSourceSeriesName(u"GW"_s);
    TWClass_TimeLineSourceLink* source = regression->RegressionSources()->AddLink(u"P"_s);
    Steps.Graphic().CalcAllDraw();
    Steps.Surface().Model().FullScreenRedraw();
    Driver.Settle();
    TWClass_Regression_ExcludeSettings* exclude = source->ExcludeSettings();
    ASSERT_NE(exclude, nullptr);
    ShowPageOf(chart, exclude);
    ASSERT_FALSE(HasFatalFailure());
    TWFRM_Regression_ExcludeSettings* page = nullptr;
    for (TW3PropertyFrame* frame : Steps.Frames())
        if (auto* found = dynamic_cast<TWFRM_Regression_ExcludeSettings*>(frame))
            page = found;
    ASSERT_NE(page, nullptr);
    auto* grid = dynamic_cast<QAbstractItemView*>(page->Grid());
    ASSERT_NE(grid, nullptr);

    Driver.Activate(grid);
    grid->setFocus();
    for (const auto& [from, to] :
         {std::pair{u"01.05.2024"_s, u"17.05.2024"_s}, std::pair{u"01.07.2024"_s, u"10.07.2024"_s}}) {
        PressInGrid(*grid, Qt::Key_Insert);
        TypeIntoGrid(*grid, from);
        PressInGrid(*grid, Qt::Key_Tab);
        TypeIntoGrid(*grid, to);
        PressInGrid(*grid, Qt::Key_Tab);
        Driver.Settle();
    }
    TWClass_Regression_ExcludeTimeSlots* slots = exclude->Regression_ExcludeTimeSlots();
    ASSERT_EQ(slots->Count(), 2);

    Codes.clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    Driver.Settle();
    QString question;
    Driver.OnMessageBox([&question](const QString& text) { question = text; }, u"Yes"_s);
    PressInGrid(*grid, Qt::Key_Delete, Qt::ControlModifier);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(question.isEmpty());
    ASSERT_EQ(slots->Count(), 1) << "the deleted period is gone from the model, not only from the grid";
    // python3: (date(2024,7,1) - date(1899,12,30)).days = 45474, 10 July: 45483
    EXPECT_DOUBLE_EQ(slots->Slot(0)->StartDateTime(), 45474);
    EXPECT_DOUBLE_EQ(slots->Slot(0)->EndDateTime(), 45483);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 203);

    const QString saved = Driver.Folder() + u"excluded.WLO"_s;
    Steps.SaveAs(saved);
    ASSERT_TRUE(QFileInfo::exists(saved));
    Steps.OpenFile(saved);
    TWClass_Regression_ExcludeTimeSlots* reopened = ExcludedSlotsOfLayout(Steps.Graphic());
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->Count(), 1);
    EXPECT_DOUBLE_EQ(reopened->Slot(0)->StartDateTime(), 45474);
    EXPECT_DOUBLE_EQ(reopened->Slot(0)->EndDateTime(), 45483);
}

// Every part of a regression chart opens its own page from its node; every push or tool button
// on it says what it does and has its picture.
TEST_F(ChartRegressionPages, EveryPartOfTheRegressionOpensItsPageWithButtonsThatSayWhatTheyDo)
{
    TRegressionChart chart = AddRegressionChart();
    TWClass_RegressionTextResult* chi = chart.Regression->RegressionTextResults()->AddResult(rrtt_ChiSquare);
    TWClass_RegressionTextResult* f = chart.Regression->RegressionTextResults()->AddResult(rrtt_CriticalF);
    chart.Source->ExcludeSettings();
    auto* fixed = dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(chart.Checked->CheckedFixedLine());
    auto* event = fixed->MesValueEvents()->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    TWClass_EventFieldAction* action = event->EventFieldActions()->AddAction(u"CA"_s, u"5"_s);
    chart.Regression->TreeViewUI_RefreshChildNodes(false);
    chart.Regression->RegressionTextResults()->TreeViewUI_RefreshChildNodes(false);
    fixed->TreeViewUI_RefreshChildNodes(false);
    const std::vector<std::pair<const char*, const TW_Borlex*>> parts{
        {"regression", chart.Regression},
        {"master link", chart.Regression->RegressionMasterSource()},
        {"source link", chart.Source},
        {"excluded periods", chart.Source->ExcludeSettings()},
        {"critical t", chart.CriticalT},
        {"t-test", chart.CriticalT->TTestSettings()},
        {"chi-square test", chi->ChiTestSettings()},
        {"F-test", f->FTestSettings()},
        {"series", chart.Owner},
        {"event", event},
        {"field action", action},
    };
    for (const auto& [name, object] : parts) {
        SCOPED_TRACE(name);
        ASSERT_NE(object, nullptr);
        ShowPageOf(*chart.Chart, object);
        ASSERT_FALSE(HasFatalFailure());
        TW3PropertyFrame* page = nullptr;
        for (TW3PropertyFrame* frame : Steps.Frames())
            if (frame->GetPropertyClassObject() == object)
                page = frame;
        ASSERT_NE(page, nullptr) << "no page shows the object";
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() ||
                (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)))
                continue;
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        }
    }
}

// The master link of a regression offers only its series; a link alone in its collection reports
// no change of its series, the fitting choice reports nothing and enables its own fields.
TEST_F(ChartRegressionPages, TheMasterLinkOffersOnlyItsSeriesAndTheFittingChoiceEnablesItsFields)
{
    TRegressionChart chart = AddRegressionChart();
    ShowPageOf(*chart.Chart, chart.Regression->RegressionMasterSource());
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Steps.Control(u"CBDropDownList_SourceSerie"_s)->isVisible());
    EXPECT_FALSE(Steps.Control(u"TimeShiftValue"_s)->isVisible());
    EXPECT_FALSE(Steps.Control(u"Group_Fitting"_s)->isVisible());

    ShowPageOf(*chart.Chart, chart.Source);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Steps.Control(u"Group_Fitting"_s)->isVisible());
    EXPECT_FALSE(Steps.Control(u"Edit_MultiLinRegrCoeff"_s)->isVisible()) << "only a generator's links weigh";
    Driver.Choose(Steps.ComboBox(u"CBDropDownList_SourceSerie"_s), u"GW"_s);
    Driver.Settle();
    EXPECT_EQ(chart.Source->SourceSeriesName(), u"GW"_s);
    EXPECT_TRUE(Codes.empty()) << "one link alone: nothing to recalculate";
    Steps.CheckButton(u"RB_UserFit"_s);
    EXPECT_FALSE(chart.Source->AutoCurveFit());
    EXPECT_TRUE(Steps.Control(u"CBDropDownList_Fitting"_s)->isEnabled());
    EXPECT_FALSE(Steps.Control(u"MaxPolynomGrad"_s)->isEnabled());
    Steps.CheckButton(u"RB_AutoFit"_s);
    EXPECT_TRUE(chart.Source->AutoCurveFit());
    EXPECT_FALSE(Steps.Control(u"CBDropDownList_Fitting"_s)->isEnabled());
    EXPECT_TRUE(Codes.empty());
    const uint8_t degree = chart.Source->MaxPolynomGrad();
    Driver.OnMessageBox([](const QString&) {});
    Steps.TypeAndLeave(Steps.Control(u"MaxPolynomGrad"_s), u"6"_s);
    EXPECT_EQ(chart.Source->MaxPolynomGrad(), degree) << "a degree above 5 is refused, never wrapped";
    EXPECT_TRUE(Codes.empty());
    Steps.TypeAndLeave(Steps.Control(u"MaxPolynomGrad"_s), degree == 4 ? u"5"_s : u"4"_s);
    EXPECT_EQ(chart.Source->MaxPolynomGrad(), degree == 4 ? 5 : 4);
    EXPECT_EQ(Codes, std::vector<uint16_t>{203});
    Driver.ExpectAllWindowsSeen();
}

// Another result type chosen from the list: the test settings node follows the type, 201 is
// reported.
TEST_F(ChartRegressionPages, TheResultTypeBringsTheSettingsOfItsTest)
{
    TRegressionChart chart = AddRegressionChart();
    ShowPageOf(*chart.Chart, chart.CriticalT);
    ASSERT_FALSE(HasFatalFailure());
    QComboBox* types = Steps.ComboBox(u"CB_TextTypes"_s);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->count(), 10);
    EXPECT_EQ(types->currentText(), u"Critical t-value"_s);
    Driver.Choose(types, u"Critical F-value"_s);
    Driver.Settle();
    EXPECT_EQ(chart.CriticalT->TextType(), rrtt_CriticalF);
    ASSERT_FALSE(Codes.empty());
    EXPECT_EQ(Codes.back(), 201);
    EXPECT_NE(Steps.PickPageOf(chart.CriticalT->FTestSettings()), nullptr) << "the F-test node is there";
}

// The event's data types come from the frame's project database.
class ChartEventPages : public ChartRegressionPages, public ::testing::WithParamInterface<TTestBackend>
{
protected:
    QTemporaryDir Dir;
};

// Another data type with field actions asks 10195: No keeps the type, the selection and the
// actions; Yes stores the type and deletes the actions. The type already stored asks nothing.
TEST_P(ChartEventPages, AnotherDataTypeWithFieldActionsIsAskedAndNoRestoresIt)
{
    BORLEX_OPEN_TEST_DATABASE_AS(database, TPJO_Database, GetParam(), Dir.path());
    DropTestTables(*database, database->OneTableSetPrefix());
    database->MEASUREMENTS_LoadSystemData();
    for (const QString& type : {u"WAN"_s, u"GWS"_s}) {
        const TWClass_MeasurementDataType* source =
            SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(type);
        ASSERT_NE(source, nullptr) << type.toStdString();
        ASSERT_TRUE(database->MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {})) << type.toStdString();
    }
    TRegressionChart chart = AddRegressionChart();
    chart.Frame.Frame->ProjectDatabase = database.get();
    auto* fixed = dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(chart.Checked->CheckedFixedLine());
    ASSERT_NE(fixed, nullptr);
    auto* event = fixed->MesValueEvents()->AddClassToCollection<TWClass_RegressionMesValueEvent>();
    event->SetEventDestDataType(u"WAN"_s);
    event->SetEventTrigger(mvet_OnExceed);
    event->EventFieldActions()->AddAction(u"CA"_s, u"1"_s);
    fixed->MesValueEvents()->TreeViewUI_RefreshChildNodes(false);
    ShowPageOf(*chart.Chart, event);
    QComboBox* types = Steps.ComboBox(u"DropDown_Datatypes"_s);
    ASSERT_NE(types, nullptr);
    ASSERT_GE(types->findText(u"GWS"_s), 0) << "the database's types are offered";
    EXPECT_EQ(types->currentText(), u"WAN"_s);
    // Below a limit line there are no bands: the two band triggers are not offered.
    EXPECT_FALSE(Steps.Control(u"RB_InRange"_s)->isVisible());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(Steps.Control(u"RB_Exceed"_s))->isChecked());
    Steps.CheckButton(u"RB_Below"_s);
    EXPECT_EQ(event->EventTrigger(), mvet_OnBelow);
    EXPECT_TRUE(Codes.empty()) << "the trigger is stored, nothing recalculated";

    // The stored type chosen again from the open list asks nothing.
    types->showPopup();
    Driver.Settle();
    QTest::keyClick(types->view(), Qt::Key_Return);
    Driver.Settle();
    EXPECT_EQ(event->EventFieldActions()->Count(), 1);
    EXPECT_TRUE(Driver.UnexpectedWindows().isEmpty());

    // One arrow key onto the next type, as a user leafs through the closed list.
    const int wan = types->currentIndex();
    const Qt::Key towards = types->findText(u"GWS"_s) > wan ? Qt::Key_Down : Qt::Key_Up;
    QString asked;
    Driver.OnMessageBox([&asked](const QString& text) { asked = text; }, u"No"_s);
    types->setFocus();
    QTest::keyClick(types, towards);
    Driver.Settle();
    EXPECT_TRUE(asked.startsWith(u"A different target data type has been selected."_s))
        << asked.toStdString();
    EXPECT_EQ(event->EventDestDataType(), u"WAN"_s);
    EXPECT_EQ(types->currentIndex(), wan) << "No shows the stored type again";
    EXPECT_EQ(event->EventFieldActions()->Count(), 1);
    EXPECT_TRUE(Codes.empty());

    Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    QTest::keyClick(types, towards);
    Driver.Settle();
    const QString chosen = types->currentText();
    EXPECT_NE(types->currentIndex(), wan);
    EXPECT_EQ(event->EventDestDataType(), chosen);
    EXPECT_EQ(event->EventFieldActions()->Count(), 0) << "Yes deletes the field actions";
    // Without field actions another type is stored at once, unasked.
    QTest::keyClick(types, towards == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    Driver.Settle();
    EXPECT_EQ(event->EventDestDataType(), u"WAN"_s);
    Driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_BACKEND_TESTS(ChartEventPages);
