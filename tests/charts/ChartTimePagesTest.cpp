// The time-axis and time-line series pages from the click, through the real main window: the
// installed "WATER_ANALYSIS.WLO" opened from the File menu, its time-line chart double-clicked on
// the drawing, a node of the panel's tree clicked, the page changed with the mouse and the keys;
// then the model and the layout saved and opened again.
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartStiff.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/BorlexImages.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexImageList.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TFRM_Dlg_Date.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObjects.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ChartTimePagesTestDetail {

// Midnight of the given day as the double that the date properties take: the last four arguments,
// the time of day, are all 0. The tests build both their input and their expected dates with it,
// so the two sides compare exactly.
double DateOf(int year, int month, int day)
{
    double value = 0;
    Ext_EncodeDateTime(year, month, day, 0, 0, 0, 0, value);
    return value;
}

// Each test gets a fresh fixture and its own opened layout. The accessors look the chart up on
// each call, ShowPageOf brings an object's page into the panel, Field finds a control on it, and
// SaveAndReopen checks what lasts. After SaveAndReopen the tests fetch model objects through the
// accessors again, because the ones taken before belong to the layout as it was first opened.
class ChartTimePages : public ::testing::Test
{
protected:
    // The order counts: the driver runs before its folder is asked for, and the graphics window is
    // open before it is resized and the layout loaded into it.
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        // mkpath creates the parent folders too and also succeeds when the folder is already
        // there.
        QDir().mkpath(Files);
        Steps.Open();
        Steps.Window().window()->resize(1200, 900);
        Driver.Settle();
        Steps.OpenInstalledLayout(u"WATER_ANALYSIS.WLO"_s);
    }

    // Searches the open layout on each call instead of caching, so the result is right after a
    // reopen as well. With several time-line charts, the first one visited is returned.
    TWClass_DrawWDChart& Chart()
    {
        // A chart whose type the test has changed no longer passes the time-line filter below, so
        // the kept pointer has to answer before the search.
        if (Kept)
            return *Kept;
        TWClass_DrawWDChart* found = nullptr;
        // The callback returns nothing and so cannot end the walk; the test of "found" keeps the
        // first match while the remaining elements are still visited.
        TWClass_GraphicObjects::ForEachDeep(Steps.Graphic().GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
            auto* chart = dynamic_cast<TWClass_DrawWDChart*>(&element);
            if (!found && chart && chart->WDChart() && chart->WDChart()->ChartType() == wdtTimeLine)
                found = chart;
        });
        // ASSERT macros need a function returning void, and a reference cannot be null. GoogleTest
        // reports the exception as a failure of the running test.
        if (!found)
            throw std::runtime_error("the layout has no time-line chart");
        return *found;
    }
    // These three dereference without a check and rely on the chart being a time-line chart with
    // its axis and series. They go through Chart(), so a call after a reopen reaches the newly
    // loaded objects.
    TWClass_WDTimeLineAxis& Axis() { return *Chart().WDChart()->TimeLineChart()->TimeAxis(); }
    TWClass_WDTimeAxisRange& Range() { return *Axis().AxisRange(); }
    TWClass_WDTimeLineSeries& Series() { return *Chart().WDChartParams()->TimeLineDrawSeries()->Series(); }

    // The chart clicked where it lies (double-clicked while the panel is closed), then the node of
    // the object.
    QTreeWidgetItem* ShowPageOf(const TW_Borlex* object)
    {
        if (!Steps.Window().Props_PageActive())
            Steps.ShowProperties(Chart());
        else
            Steps.ClickAt(Chart().ExtR);
        // A click can land on another element lying over the chart; this check reports that here,
        // before a page of the wrong object is searched for a node.
        EXPECT_EQ(Steps.Panel().PropertyObject(), &Chart());
        // The nodes above it open first, from the top, as the Right key opens them.
        std::vector<const TW_Borlex*> above;
        // Collects the ancestors between the object and the chart, both excluded. Inserting at the
        // front puts the outermost first: for chart > A > B > object the list is A, B. If the
        // chart is not among the ancestors, the walk ends at the root.
        for (const TW_Borlex* parent = object->ParentBorlex(); parent && parent != &Chart();
             parent = parent->ParentBorlex())
            above.insert(above.begin(), parent);
        // Outermost first matters because a node inside a closed parent has no visible rectangle
        // to click. An ancestor without a node of its own, or one already open, is passed over.
        for (const TW_Borlex* parent : above)
            if (QTreeWidgetItem* node = NodeOf(parent); node && !node->isExpanded()) {
                TBorlexTreeView* tree = Steps.Panel().PropsTV();
                // visualItemRect gives viewport coordinates, so the node is scrolled into view
                // before its rectangle is taken. The click goes to the viewport, which is where an
                // item view receives its mouse events.
                tree->scrollToItem(node);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
                Driver.Settle();
                // The Right key acts on the current item, which the click before it has just set.
                // On a closed node it opens the children.
                QTest::keyClick(tree, Qt::Key_Right);
                Driver.Settle();
            }
        // The result may be null, so callers wrap the call in ASSERT_NE before they touch the
        // fields of the page.
        return Steps.PickPageOf(object);
    }
    // Walks the whole tree and compares the object behind each node, not its text, so equal
    // captions do not matter. Returns null when no node stands for the object.
    QTreeWidgetItem* NodeOf(const TW_Borlex* object)
    {
        for (QTreeWidgetItemIterator it(Steps.Panel().PropsTV()); *it; ++it)
            if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == object)
                return *it;
        return nullptr;
    }
    // The cast gives null when the control is of another class than T. QWidget is enough where a
    // test asks just for the enabled state. The control is looked up on each call; a pointer kept
    // from an earlier page has to be fetched again once the page is made anew.
    template <class T> T* Field(const QString& name) { return dynamic_cast<T*>(Steps.Control(name)); }

    // The layout saved under a new name and opened again.
    void SaveAndReopen()
    {
        // The copy goes to the test's own folder, so the installed layout stays as it is for the
        // other tests.
        const QString saved = Files + u"time.WLO"_s;
        Steps.SaveAs(saved);
        Steps.OpenFile(saved);
    }

    // Declared before Steps, which is built from it: members are constructed in this order and
    // destroyed in reverse, so the driver outlives the steps.
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
    // The chart of the test once its type has changed.
    TWClass_DrawWDChart* Kept = nullptr;
};

} // namespace ChartTimePagesTestDetail

using namespace ChartTimePagesTestDetail;

// A start relative to the end disables the end's relative radio and the other way round; the
// relative count refuses 300 with its message and keeps its value; the choices come back from the
// saved layout.
TEST_F(ChartTimePages, ARelativeStartAndARelativeEndExcludeEachOther)
{
    // Both ends start as automatic, the state in which neither relative radio blocks the other.
    // The count of 3 is the known value that the refused input must leave in place.
    Range().SetStartType(tiaxt_auto);
    Range().SetEndType(tiaxt_auto);
    Range().SetStartRelative(3);
    ASSERT_NE(ShowPageOf(&Range()), nullptr);
    EXPECT_TRUE(Field<QWidget>(u"RBEndRel"_s)->isEnabled());
    EXPECT_FALSE(Field<QWidget>(u"EDStartRel"_s)->isEnabled());

    // Choosing the relative start does two things: it switches the end's relative radio off and
    // opens the start's own count. Its own radio must stay enabled, or the choice could not be
    // seen as active and changed back.
    Steps.CheckButton(u"RBStartRel"_s);
    EXPECT_EQ(Range().StartType(), tiaxt_relativ);
    EXPECT_FALSE(Field<QWidget>(u"RBEndRel"_s)->isEnabled());
    EXPECT_TRUE(Field<QWidget>(u"EDStartRel"_s)->isEnabled());
    EXPECT_TRUE(Field<QWidget>(u"RBStartRel"_s)->isEnabled());

    auto* count = Field<TBorlexSpinEdit>(u"EDStartRel"_s);
    ASSERT_NE(count, nullptr);
    QString refusal;
    // The handler is set before the typing, because leaving the field is what brings up the
    // message.
    Driver.OnMessageBox([&refusal](const QString& shown) { refusal = shown; });
    // 300 does not fit a byte; cut to eight bits it would be stored as 44. The checks below
    // therefore look at the message, the field and the model, not at the message alone.
    Steps.TypeAndLeave(count->Editor(), u"300"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(refusal.contains(u"255"_s)) << refusal.toStdString();
    EXPECT_EQ(count->Text(), u"3"_s) << "the field shows the stored value again";
    EXPECT_EQ(Range().StartRelative(), 3) << "a byte above its range is refused, never wrapped";
    // A value within the range goes through the same field after the refusal, which shows that the
    // refusal has not left the field stuck.
    Steps.TypeAndLeave(count->Editor(), u"12"_s);
    EXPECT_EQ(Range().StartRelative(), 12);

    // The automatic start frees the end's relative radio again. Without this step the next click
    // would meet a disabled button.
    Steps.CheckButton(u"RBStartAuto"_s);
    EXPECT_TRUE(Field<QWidget>(u"RBEndRel"_s)->isEnabled());
    Steps.CheckButton(u"RBEndRel"_s);
    EXPECT_EQ(Range().EndType(), tiaxt_relativ);
    EXPECT_FALSE(Field<QWidget>(u"RBStartRel"_s)->isEnabled());
    EXPECT_TRUE(Field<QWidget>(u"EDEndRel"_s)->isEnabled());
    // The start is automatic here, so its date field is off although the end has changed.
    EXPECT_FALSE(Field<QWidget>(u"EdVon"_s)->isEnabled());

    SaveAndReopen();
    EXPECT_EQ(Range().StartType(), tiaxt_auto);
    EXPECT_EQ(Range().EndType(), tiaxt_relativ);
    // The count of 12 is saved although the start is now automatic: changing the type does not
    // clear the number that belongs to another type.
    EXPECT_EQ(Range().StartRelative(), 12);
}

// A stored week unit selects nothing in the five units; a choice there stores its own value. The
// calculation's six units store weeks as 9, and its statistics are enabled only for calculated
// values.
TEST_F(ChartTimePages, TheUnitListsShowAndStoreTheirValues)
{
    Range().SetStartType(tiaxt_relativ);
    // Weeks is set in the model because this list of five units has no such entry to choose.
    Range().SetStartRelativeType(tiaxrt_weeks);
    ASSERT_NE(ShowPageOf(&Range()), nullptr);
    auto* startUnit = Field<TBorlexComboBox>(u"DRStartRel"_s);
    ASSERT_NE(startUnit, nullptr);
    EXPECT_EQ(startUnit->count(), 5);
    // -1 is the combo box's index for no selection. Showing the page must not turn the unknown
    // unit into one of the five.
    EXPECT_EQ(startUnit->currentIndex(), -1);
    Driver.Choose(startUnit, u"Hours"_s);
    EXPECT_EQ(Range().StartRelativeType(), tiaxrt_hours);

    TWClass_WDTimeLineCalculation* calculation = Series().Serie(0)->Calculation();
    ASSERT_NE(calculation, nullptr);
    // Starts from measured values, so that the later click on the statistic radio is a real change
    // and the disabled state can be seen first.
    calculation->SetPVByte(TWClass_WDTimeLineCalculation::PropCalcType, tlca_cData);
    ASSERT_NE(ShowPageOf(calculation), nullptr);
    auto* unit = Field<TBorlexComboBox>(u"DRRel"_s);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->count(), 6);
    EXPECT_FALSE(unit->isEnabled()) << "measured values take no statistic";
    Steps.CheckButton(u"RBStat"_s);
    EXPECT_EQ(calculation->GetPVByte(TWClass_WDTimeLineCalculation::PropCalcType), tlca_CStatistic);
    EXPECT_TRUE(unit->isEnabled());
    // The weeks stand at index 3 of this list but are stored as 9, so a page that wrote the bare
    // index would store months here. Median is alike: index 4, stored as 6.
    Driver.Choose(unit, u"Weeks"_s);
    EXPECT_EQ(calculation->GetPVByte(TWClass_WDTimeLineCalculation::PropTimeRangeType), tiaxrt_weeks);
    Driver.Choose(Field<TBorlexComboBox>(u"DRStat"_s), u"Median"_s);
    EXPECT_EQ(calculation->GetPVByte(TWClass_WDTimeLineCalculation::PropStatisticType), tsm_Median);

    SaveAndReopen();
    // Fetched again, because the old pointer belongs to the layout before the reopen.
    calculation = Series().Serie(0)->Calculation();
    EXPECT_EQ(calculation->GetPVByte(TWClass_WDTimeLineCalculation::PropTimeRangeType), tiaxrt_weeks);
    EXPECT_EQ(Range().StartRelativeType(), tiaxrt_hours);
}

// Ticking "Logarithmic" while the labels are absolute asks first: No leaves the scale and the
// labels as they were, Yes turns the labels relative and the scale logarithmic.
TEST_F(ChartTimePages, ALogarithmicTimeScaleAsksToMakeTheLabelsRelative)
{
    TWClass_WDTimeAxisText& text = *Axis().AxisText();
    TWClass_WDTimeAxisScale& scale = *Axis().AxisScale();
    // Absolute labels on a linear scale are the starting point that makes the tick ask its
    // question.
    text.SetTextMode(tatm_absolute);
    scale.SetLogScale(false);
    ASSERT_NE(ShowPageOf(&scale), nullptr);
    auto* logarithmic = Field<TBorlexCheckBox>(u"CBLog"_s);
    ASSERT_NE(logarithmic, nullptr);

    QString question;
    // The second argument names the button the driver presses. The text is captured and compared
    // afterwards, so a different message box would be noticed.
    Driver.OnMessageBox([&question](const QString& shown) { question = shown; }, u"No"_s);
    Driver.Click(logarithmic);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.startsWith(u"Your labelling context is still set for absolute time."_s))
        << question.toStdString();
    // The click has already ticked the box by itself when the question appears. After No, the
    // scale, the labels and the box must all agree on the old state.
    EXPECT_FALSE(scale.LogScale());
    EXPECT_EQ(text.TextMode(), tatm_absolute);
    EXPECT_FALSE(logarithmic->isChecked()) << "the box shows the stored state again";

    // The text was checked in the first round, so this handler takes none and just answers Yes.
    Driver.OnMessageBox({}, u"Yes"_s);
    Driver.Click(logarithmic);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(scale.LogScale());
    EXPECT_EQ(text.TextMode(), tatm_relative);

    // The labels' page then keeps the absolute mode and the start and end labels off.
    ASSERT_NE(ShowPageOf(&text), nullptr);
    // The same rule as TimeTextEnabling(true, 0): a logarithmic scale switches the absolute mode
    // and the start and end labels off.
    EXPECT_FALSE(Field<QWidget>(u"RBModeAbs"_s)->isEnabled());
    EXPECT_FALSE(Field<QWidget>(u"CBDoDrawStartEnd"_s)->isEnabled());
    EXPECT_TRUE(Field<TBorlexRadioButton>(u"RBModeRel"_s)->isChecked());

    SaveAndReopen();
    EXPECT_TRUE(Axis().AxisScale()->LogScale());
    EXPECT_EQ(Axis().AxisText()->TextMode(), tatm_relative);

    // Unticking asks as well while the labels are absolute: No keeps the logarithmic scale, Yes
    // turns the labels relative and the scale linear.
    Axis().AxisText()->SetTextMode(tatm_absolute);
    // The labels' page is visited first so that the scale's page is built anew and reads the mode
    // just set in the model. The pointer to the check box is then fetched from the new page.
    ASSERT_NE(ShowPageOf(Axis().AxisText()), nullptr);
    ASSERT_NE(ShowPageOf(Axis().AxisScale()), nullptr);
    logarithmic = Field<TBorlexCheckBox>(u"CBLog"_s);
    ASSERT_NE(logarithmic, nullptr);
    ASSERT_TRUE(logarithmic->isChecked());
    // Cleared before each click, so that a text left from the round before cannot pass for a new
    // question.
    question.clear();
    Driver.OnMessageBox([&question](const QString& shown) { question = shown; }, u"No"_s);
    Driver.Click(logarithmic);
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.startsWith(u"Your labelling context is still set for absolute time."_s))
        << question.toStdString();
    EXPECT_TRUE(Axis().AxisScale()->LogScale());
    EXPECT_EQ(Axis().AxisText()->TextMode(), tatm_absolute);
    EXPECT_TRUE(logarithmic->isChecked());
    question.clear();
    Driver.OnMessageBox([&question](const QString& shown) { question = shown; }, u"Yes"_s);
    Driver.Click(logarithmic);
    Driver.ExpectAllWindowsSeen();
    // Yes changes both objects: the scale becomes linear as clicked, and the labels become
    // relative although they belong to another page.
    EXPECT_FALSE(question.isEmpty());
    EXPECT_FALSE(Axis().AxisScale()->LogScale());
    EXPECT_EQ(Axis().AxisText()->TextMode(), tatm_relative);
}

// The resulting start and end stand in navy when they can be computed, both in red when not; a
// cancelled date dialog leaves the date as it was.
TEST_F(ChartTimePages, ARangeThatCannotBeComputedShowsBothDatesInRed)
{
    // The second row has its end in January 2025 before its start in June 2026, so no range
    // results. The colour is expected on both labels, even though each date is valid by itself.
    const struct
    {
        const char* Name;
        double Start;
        double End;
        QColor Color;
    } cases[] = {
        {"a year", DateOf(2025, 1, 1), DateOf(2026, 1, 1), QColor(Qt::darkBlue)},
        {"the end before the start", DateOf(2026, 6, 1), DateOf(2025, 1, 1), QColor(Qt::red)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both ends are absolute, so the result depends on the two dates of the row and not on the
        // data of the chart.
        Range().SetStartType(tiaxt_absolut);
        Range().SetEndType(tiaxt_absolut);
        Range().SetStartAbsolute(c.Start);
        Range().SetEndAbsolute(c.End);
        // Another node first, so that the range's page is made anew.
        ASSERT_NE(ShowPageOf(&Axis()), nullptr);
        ASSERT_NE(ShowPageOf(&Range()), nullptr);
        for (const QString& name : {u"LBStartDate"_s, u"LBEndDate"_s}) {
            auto* label = Field<TBorlexLabel>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->palette().color(QPalette::WindowText), c.Color) << name.toStdString();
        }
        EXPECT_EQ(Field<TBorlexButtonEdit>(u"EdVon"_s)->text(), Ext_DateTimeToStrLocal(c.Start));
    }

    bool dialogSeen = false;
    // The handler is registered before the click that opens the dialog, and Escape closes it
    // without accepting a date.
    Driver.OnWindow<TFRM_Dlg_Date>([&dialogSeen](QWidget& window) {
        dialogSeen = true;
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    QTest::mouseClick(Field<TBorlexButtonEdit>(u"EdBis"_s), Qt::LeftButton);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    // Without this check the test would also pass if no dialog had opened, since the date would
    // then be unchanged anyway.
    EXPECT_TRUE(dialogSeen);
    // The model still holds the end date of the last row of the table.
    EXPECT_DOUBLE_EQ(Range().EndAbsolute(), DateOf(2025, 1, 1));
}

// The list of an aggregation is taken whole or not at all: "1,x" shows the message and keeps
// "1,2". With "Batch" a changed list builds the series' nodes anew, with the mean it does not.
TEST_F(ChartTimePages, TheAggregationListIsTakenWholeOrNotAtAll)
{
    TWClass_WDTimeLineSerie* serie = Series().AddSerie(wdtlsAggregation, u"Sum"_s);
    ASSERT_NE(serie, nullptr);
    auto* aggregation = dynamic_cast<TWClass_WDTimeLineAggregation*>(serie->Aggregation());
    ASSERT_NE(aggregation, nullptr);
    // The list names series by number, and the mean is the statistic for which a changed list must
    // leave the tree alone.
    aggregation->SourceSeries()->SetSeparatedIDs(u"1,2"_s, u',', false, false);
    aggregation->SetStatisticType(tsm_Mean);
    ASSERT_NE(ShowPageOf(aggregation), nullptr);
    auto* list = Field<TBorlexButtonEdit>(u"EDList"_s);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(), u"1,2"_s);

    // Types a text into the string dialog of the list and accepts it with Return. The text is
    // captured by value for the handler; "list" is captured by reference, because the test points
    // it at a new field later and the lambda must click that one.
    const auto typeList = [this, &list](const QString& text) {
        Driver.OnWindow<TFRM_Dlg_String>([this, text](QWidget& window) {
            Driver.Type(window, u"EDString"_s, text);
            QTest::keyClick(TBorlexWindowDriver::Child(window, u"EDString"_s), Qt::Key_Return);
        });
        QTest::mouseClick(list, Qt::LeftButton);
        Driver.Settle();
    };
    QString message;
    Driver.OnMessageBox([&message](const QString& shown) { message = shown; });
    // The 1 is valid but must not be taken by itself. The message quotes just the part that
    // failed, and both the model and the field keep "1,2".
    typeList(u"1,x"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, u"\"x\" is not a valid series number."_s);
    EXPECT_EQ(aggregation->SourceSeries()->GetSeparatedIDs(u','), u"1,2"_s);
    EXPECT_EQ(list->text(), u"1,2"_s);

    // A mark on the series' nodes tells whether they were made anew.
    const auto markNodes = [this] {
        // The mark sits in the tree items under a role of the test's own. An item made anew
        // carries no such data.
        for (QTreeWidgetItemIterator it(Steps.Panel().PropsTV()); *it; ++it)
            (*it)->setData(0, Qt::UserRole + 77, true);
    };
    // Finds the node by its object, as the old item may be gone after a rebuild. False means
    // either a fresh node without the mark or no node at all.
    const auto nodeOfAggregationMarked = [this, aggregation] {
        for (QTreeWidgetItemIterator it(Steps.Panel().PropsTV()); *it; ++it)
            if (TBorlexFrameHandler::GetNodeBorlexClass(*it) == aggregation)
                return (*it)->data(0, Qt::UserRole + 77).toBool();
        return false;
    };
    markNodes();
    // The blank after the comma is dropped and the order stays: "2, 1" is stored as "2,1", not
    // sorted.
    typeList(u"2, 1"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(aggregation->SourceSeries()->GetSeparatedIDs(u','), u"2,1"_s) << "the order is kept";
    EXPECT_TRUE(nodeOfAggregationMarked()) << "with the mean the nodes stay";

    ASSERT_NE(ShowPageOf(aggregation), nullptr);
    Driver.Choose(Field<TBorlexComboBox>(u"DRStat"_s), u"Batch"_s);
    Driver.Settle();
    EXPECT_EQ(aggregation->StatisticType(), tsm_Stack);
    // Marked again after the change to Batch, so that the check below sees the effect of the
    // changed list alone and not that of the new statistic.
    markNodes();
    // The page may have been built anew since the field was last fetched, so the pointer is
    // renewed before typeList clicks it.
    list = Field<TBorlexButtonEdit>(u"EDList"_s);
    ASSERT_NE(list, nullptr);
    typeList(u"1"_s);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(aggregation->SourceSeries()->GetSeparatedIDs(u','), u"1"_s);
    EXPECT_FALSE(nodeOfAggregationMarked()) << "a batch builds the series' nodes anew";
    // A rebuild replaces the items and with them the selection. The user should still stand on the
    // aggregation whose list was just edited.
    EXPECT_EQ(TBorlexFrameHandler::GetNodeBorlexClass(Steps.Panel().PropsTV()->currentItem()), aggregation)
        << "and selects the aggregation again";

    SaveAndReopen();
    TWClass_WDTimeLineAggregation* reopened = nullptr;
    // Serie(i) gives null past the last series, which ends the loop. The type is checked as well
    // as the object, so a series of another type is not taken for the added one.
    for (qsizetype i = 0; Series().Serie(i); ++i)
        if (auto* found = dynamic_cast<TWClass_WDTimeLineAggregation*>(Series().Serie(i)->Aggregation());
            found && Series().Serie(i)->SerieType() == wdtlsAggregation)
            reopened = found;
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->SourceSeries()->GetSeparatedIDs(u','), u"1"_s);
    EXPECT_EQ(reopened->StatisticType(), tsm_Stack);
}

// The time range of a Stiff chart has its own page: the data window of the chart in parentheses
// and the record type of the window.
TEST_F(ChartTimePages, AStiffChartsTimeRangeChoosesItsRecord)
{
    TWClass_DrawWDChart& chart = Chart();
    // Set before the type changes: from then on the search in Chart() would pass this chart over,
    // and ShowPageOf needs it for its clicks.
    Kept = &chart;
    chart.WDChart()->SetChartType(wdtStiff);
    TWClass_WDChartStiff* stiff = chart.WDChart()->StiffChart();
    ASSERT_NE(stiff, nullptr);
    // The automatic labels show this window in parentheses, so fixed dates make their text
    // predictable.
    stiff->SetPVTDateTime(TWClass_WDChartStiff::PropTimeRangeStart, DateOf(2024, 3, 1));
    stiff->SetPVTDateTime(TWClass_WDChartStiff::PropTimeRangeEnd, DateOf(2024, 9, 1));
    TWClass_WDTimeAxisRange* range = stiff->TimeAxisRange();
    ASSERT_NE(range, nullptr);
    // Starts at First, so that the click on Last below is a real change.
    range->SetStiffRecordType(srt_First);
    range->SetStartType(tiaxt_auto);
    range->SetEndType(tiaxt_auto);
    ASSERT_NE(ShowPageOf(range), nullptr);
    auto* first = Field<TBorlexRadioButton>(u"rbt_First"_s);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isChecked());
    EXPECT_EQ(Field<TBorlexLabel>(u"LBStartAuto"_s)->text(), u'(' + Ext_DateTimeToStrLocal(DateOf(2024, 3, 1)) + u')');
    EXPECT_EQ(Field<TBorlexLabel>(u"LBEndAuto"_s)->text(), u'(' + Ext_DateTimeToStrLocal(DateOf(2024, 9, 1)) + u')');
    EXPECT_EQ(Field<TBorlexLabel>(u"LBStartDate"_s)->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
    Steps.CheckButton(u"rbt_Last"_s);
    EXPECT_EQ(range->StiffRecordType(), srt_Last);

    // Cleared before the reopen, as the pointer belongs to the old layout. Chart() looks for a
    // time-line chart, so the reopened Stiff chart is found by a search of its own.
    Kept = nullptr;
    SaveAndReopen();
    TWClass_WDChartStiff* reopened = nullptr;
    TWClass_GraphicObjects::ForEachDeep(Steps.Graphic().GraphicObjects(), [&reopened](TWClass_GraphicElementar& element) {
        auto* drawn = dynamic_cast<TWClass_DrawWDChart*>(&element);
        if (!reopened && drawn && drawn->WDChart() && drawn->WDChart()->ChartType() == wdtStiff)
            reopened = drawn->WDChart()->StiffChart();
    });
    ASSERT_NE(reopened, nullptr);
    ASSERT_NE(reopened->TimeAxisRange(), nullptr);
    // The record type was chosen on the page, the two dates were set in the model; all three must
    // come back from the file.
    EXPECT_EQ(reopened->TimeAxisRange()->StiffRecordType(), srt_Last);
    EXPECT_DOUBLE_EQ(reopened->GetPVTDateTime(TWClass_WDChartStiff::PropTimeRangeStart), DateOf(2024, 3, 1));
    EXPECT_DOUBLE_EQ(reopened->GetPVTDateTime(TWClass_WDChartStiff::PropTimeRangeEnd), DateOf(2024, 9, 1));
}

// The labels, the axes, the fixed line, the measurement frequency and the data source bind their
// fields: a typed format loses its trailing blanks, a decimal comma is read, the enabling follows
// the boxes and the kind of source, an index of 0 is refused at its field.
TEST_F(ChartTimePages, TheSeriesAndAxisPagesBindTheirFields)
{
    TWClass_WDTimeAxisText& text = *Axis().AxisText();
    text.SetTextMode(tatm_absolute);
    // A logarithmic scale would switch the absolute mode off, so the scale is made linear before
    // the labels' page is shown.
    Axis().AxisScale()->SetLogScale(false);
    ASSERT_NE(ShowPageOf(&text), nullptr);
    // The relative unit and the date format take turns: absolute labels enable the format,
    // relative ones the unit. The checks after RBModeRel show the opposite state.
    EXPECT_FALSE(Field<QWidget>(u"DRRel"_s)->isEnabled());
    Steps.TypeAndLeave(Field<QWidget>(u"EDFormat"_s), u"YYYY-MM  "_s);
    EXPECT_EQ(text.DateTimeFormat(), u"YYYY-MM"_s);
    Steps.CheckButton(u"RBModeRel"_s);
    EXPECT_EQ(text.TextMode(), tatm_relative);
    EXPECT_TRUE(Field<QWidget>(u"DRRel"_s)->isEnabled());
    EXPECT_FALSE(Field<QWidget>(u"EDFormat"_s)->isEnabled());

    ASSERT_NE(ShowPageOf(&Axis()), nullptr);
    Steps.TypeAndLeave(Field<QWidget>(u"EdTitle"_s), u"Sampling date"_s);
    EXPECT_EQ(Axis().Title(), u"Sampling date"_s);

    TWClass_WDTimeLineYAxis* left = Chart().WDChart()->TimeLineChart()->LeftYAxis();
    ASSERT_NE(left, nullptr);
    // The box must start ticked, because the click below toggles it and the test expects it to end
    // unticked. The fixed line's ShowLine is set beforehand for the same reason.
    left->SetDrawAxis(true);
    ASSERT_NE(ShowPageOf(left), nullptr);
    Driver.Click(Field<TBorlexCheckBox>(u"CBDrawAxis"_s));
    EXPECT_FALSE(left->DrawAxis());

    // The second series of the layout is its 50 mg/l limit.
    auto* fixedLine = dynamic_cast<TWClass_WDTimeLineFixedLine*>(Series().Serie(1)->FixedLine());
    ASSERT_NE(fixedLine, nullptr);
    fixedLine->SetPVBoolean(TWClass_WDTimeLineFixedLine::PropShowLine, true);
    ASSERT_NE(ShowPageOf(fixedLine), nullptr);
    EXPECT_NE(Steps.Panel().findChild<QWidget*>(u"SubFrameLine"_s), nullptr) << "the page holds the line's page";
    // The text uses a decimal comma; 37.5 in the model shows it is read as a fraction and not cut
    // to 37 or joined to 375.
    Steps.TypeAndLeave(Field<TBorlexSpinEdit>(u"VEdit"_s)->Editor(), u"37,5"_s);
    EXPECT_DOUBLE_EQ(fixedLine->GetPVReal(TWClass_WDTimeLineFixedLine::PropFixedValue), 37.5);
    EXPECT_TRUE(Field<QWidget>(u"CB_Legend"_s)->isEnabled());
    Driver.Click(Field<TBorlexCheckBox>(u"CB_Show"_s));
    EXPECT_FALSE(fixedLine->ShowLine());
    EXPECT_FALSE(Field<QWidget>(u"CB_Legend"_s)->isEnabled());

    TWClass_WDTimeLineDataSource* source = Series().Serie(0)->DataSource();
    ASSERT_NE(source, nullptr);
    auto* frequency = source->MesFrequency();
    ASSERT_NE(frequency, nullptr);
    // Starts unchecked so that the stop value is seen disabled, then enabled by the click.
    frequency->SetPVBoolean(TWClass_WDMesFrequency::PropCheckMesFrequency, false);
    ASSERT_NE(ShowPageOf(frequency), nullptr);
    EXPECT_FALSE(Field<QWidget>(u"EDStopValue"_s)->isEnabled());
    Driver.Click(Field<TBorlexCheckBox>(u"CBCheckFre"_s));
    EXPECT_TRUE(frequency->GetPVBoolean(TWClass_WDMesFrequency::PropCheckMesFrequency));
    EXPECT_TRUE(Field<QWidget>(u"EDStopValue"_s)->isEnabled());
    Steps.CheckButton(u"RBStartE"_s);
    EXPECT_TRUE(frequency->GetPVBoolean(TWClass_WDMesFrequency::PropStartGreaterEqual));
    Driver.Choose(Field<TBorlexComboBox>(u"DRStopType"_s), u"Years"_s);
    EXPECT_EQ(frequency->GetPVByte(TWClass_WDMesFrequency::PropStopTimeType), tiaxrt_years);

    // With kind 1, neither the index nor the query field applies. The kinds chosen later enable
    // them in turn: 8 the index, 0 the query.
    source->SetPVByte(TWClass_WDTimeLineDataSource::PropDataSourceType, 1);
    ASSERT_NE(ShowPageOf(source), nullptr);
    EXPECT_FALSE(Field<QWidget>(u"EdINVIndex"_s)->isEnabled());
    EXPECT_FALSE(Field<QWidget>(u"EDQuery"_s)->isEnabled());
    EXPECT_TRUE(Field<QWidget>(u"EDIndex"_s)->isEnabled()) << "the chart lies in a multi-object frame";
    // Each kind shows its legend picture left of its radio.
    const std::pair<QString, int> legends[] = {
        {u"RdB_Location"_s, 97}, {u"RdB_Filters"_s, 41}, {u"RdB_Samples"_s, 77}, {u"RdB_Query"_s, 90}};
    // The picture's name is derived from its radio, such as "Leg_RdB_Query" for "RdB_Query", so
    // renaming a radio also affects this lookup.
    for (const auto& [name, image] : legends) {
        auto* legend = Field<TBorlexImage>(u"Leg_"_s + name);
        ASSERT_NE(legend, nullptr) << name.toStdString();
        ASSERT_NE(PropImages(), nullptr);
        // Compares the pixels, not the pixmap objects. Two empty pictures would compare equal too,
        // so the next check asks that the pixmap is not null.
        EXPECT_EQ(legend->pixmap().toImage(), PropImages()->Pixmap(image).toImage()) << name.toStdString();
        EXPECT_FALSE(legend->pixmap().isNull()) << name.toStdString();
        EXPECT_LE(legend->geometry().right(), Field<QWidget>(name)->geometry().left()) << name.toStdString();
    }
    // The object number names the frame's object from 1; its hint says which object that is.
    auto* frame = dynamic_cast<TWClass_MObjectFrame*>(Chart().GetParentClass(TWClass_MObjectFrame::StaticClass()));
    ASSERT_NE(frame, nullptr);
    // Two objects are added so that both numbers typed below name one. Typing 2 and then 1 makes
    // the second step a change as well, and the hint must follow it.
    frame->FrameElements()->Objects()->AddLocationObject(u"1"_s, u"B 1"_s);
    frame->FrameElements()->Objects()->AddLocationObject(u"2"_s, u"B 2"_s);
    for (const QString& typed : {u"2"_s, u"1"_s}) {
        // Left with Return: Tab would enter the formula field, which opens its editor.
        QWidget* editor = Field<TBorlexSpinEdit>(u"EDIndex"_s)->Editor();
        Driver.Type(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        Driver.Settle();
        EXPECT_EQ(source->MFrameObjIndex(), typed.toInt());
        // The hint stands on the field and on the group box around it; for the typed 2 both must
        // read "Current: B 2".
        for (const QString& name : {u"EDIndex"_s, u"GBMultiFrame"_s})
            EXPECT_EQ(Field<QWidget>(name)->toolTip().toStdString(), "Current: B " + typed.toStdString()) << name.toStdString();
    }
    Steps.CheckButton(u"RdB_Filters"_s);
    EXPECT_EQ(source->DataSourceType(), 8);
    EXPECT_TRUE(Field<QWidget>(u"EdINVIndex"_s)->isEnabled());
    QString refusal;
    Driver.OnMessageBox([&refusal](const QString& shown) { refusal = shown; });
    // 0 lies below the range of the index. The message names the upper limit, 65000, and the
    // stored index stays 1.
    Steps.TypeAndLeave(Field<TBorlexSpinEdit>(u"EdINVIndex"_s)->Editor(), u"0"_s);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(refusal.contains(u"65000"_s)) << refusal.toStdString();
    EXPECT_EQ(source->INVObjIndex(), 1);
    Steps.CheckButton(u"RdB_Query"_s);
    EXPECT_EQ(source->DataSourceType(), 0);
    EXPECT_TRUE(Field<QWidget>(u"EDQuery"_s)->isEnabled());
    // The buttons of the query and the formula say what they do and show their picture.
    for (const QString& name : {u"EDQuery"_s, u"Edt_Formula"_s}) {
        auto* edit = Field<TBorlexButtonEdit>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        EXPECT_FALSE(edit->Button()->toolTip().isEmpty()) << name.toStdString();
        EXPECT_FALSE(edit->Button()->icon().isNull()) << name.toStdString();
    }
    // A cancelled macro editor or query picker changes nothing.
    const QString formula = source->Formula();
    // The values are kept before the two dialogs open, to compare with after both are dismissed.
    const QString query = source->QueryName();
    bool editorSeen = false;
    Driver.OnWindow<TWFRM_DLG_EditMakro>([this, &editorSeen](QWidget& window) {
        editorSeen = true;
        Driver.Dismiss(window);
    });
    // A click in the formula field opens its editor, whereas the query's picker is opened through
    // the button's action. Both handlers are registered before the step that opens their window.
    QTest::mouseClick(Field<TBorlexButtonEdit>(u"Edt_Formula"_s), Qt::LeftButton);
    Driver.Settle();
    bool pickerSeen = false;
    Driver.OnWindow<TWFRM_DLG_SelectTable>([this, &pickerSeen](QWidget& window) {
        pickerSeen = true;
        Driver.Dismiss(window);
    });
    Field<TBorlexButtonEdit>(u"EDQuery"_s)->Button()->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(editorSeen);
    EXPECT_TRUE(pickerSeen);
    EXPECT_EQ(source->Formula(), formula);
    EXPECT_EQ(source->QueryName(), query);

    SaveAndReopen();
    EXPECT_EQ(Axis().AxisText()->DateTimeFormat(), u"YYYY-MM"_s);
    EXPECT_EQ(Axis().Title(), u"Sampling date"_s);
    EXPECT_DOUBLE_EQ(Series().Serie(1)->FixedLine()->GetPVReal(TWClass_WDTimeLineFixedLine::PropFixedValue), 37.5);
    // 0, the query, was the last kind chosen above, so the saved file must hold it and not the 1
    // or 8 set on the way.
    EXPECT_EQ(Series().Serie(0)->DataSource()->DataSourceType(), 0);
}
