// From the click in the graphics window's property panel: a table report's column parameters,
// heading and cell designs, and the statistic, year-statistic and laboratory pages of calculated
// reports store what the user types and picks, and the saved layout keeps it.
#include "ComboBoxSteps.h"
#include "PropertyFrameHost.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportColHeaderText.h"
#include "reports/definition/TW_ReportColParams.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/TWFRM_ReportColParams.h"
#include "reports/ui/TWFRM_ReportLabor.h"
#include "reports/ui/TWFRM_ReportStat.h"
#include "reports/ui/TWFRM_ReportYearStat.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportColumnFramesFromClickDetail {

// One rectangle serves twice: the fixture puts the report there, and the tests double-click there
// to select it. Sharing the constant keeps the click on the report when the place changes.
const TWRect RcReportPlace{400, 600, 1600, 1800};
// 17.05.2024 and 31.12.2024 as day numbers from 30.12.1899 (python3's date arithmetic).
constexpr double RcMay17 = 45429;
// The two days are 228 apart, 45657 - 45429, which matches the 14 days left in May plus the 214
// days from June to December.
constexpr double RcDecember31 = 45657;

// The fixture's report is the first element of its layout. The cast gives null when the first
// element is something else, and callers that use the result directly rely on the fixture's
// layout.
TWClass_DrawReport* RcDefinitionReport(const TWClass_Graphic& graphic)
{
    return dynamic_cast<TWClass_DrawReport*>(graphic.GraphicObjects()->ElementAt(0));
}

// A layout with one table report, shaped by the caller before it is saved.
void RcWriteReportFixture(const QString& file, const std::function<void(TWClass_Report&)>& shape)
{
    auto layout = QVTestLayouts::Layout(u"Report"_s);
    TWClass_Layers* layers = layout->Layers();
    // The layer is added only when the layout does not have it yet, so there are never two layers
    // called "Layer 1". The next step can then look it up by name without checking for null.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // The active layer is chosen by its number and not by its name. This has to happen before the
    // report is created, because the report is put on whatever layer is active.
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* report = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawReport>();
    report->SetElementPosition(RcReportPlace);
    report->Basic()->SetLayer(layout->ActLayer());
    // The caller shapes the report before its extent is set and the layout is saved, so both work
    // on the finished definition.
    shape(*report->Report());
    report->SetExtention();
    layout->SaveToFile(file);
}

// A basic report with one column "Depth" and one cell design on it.
void RcBasicReportWithAColumn(TWClass_Report& report)
{
    // The report type and the manual column definition are set before the columns are touched, so
    // the column added below belongs to a basic report whose columns are defined by hand.
    report.SetReportType(TGrfReportType::grfrp_basic);
    report.ReportColsDef()->SetColumDefinitionType(TReportColumDefinitionType::rcdft_Manually);
    // A new report brings its default columns; the fixture's is the only one.
    report.ReportCols()->FreeAll();
    // With the default columns gone, this one gets index 0, which is where RcFirstColumn looks for
    // it.
    auto* column = report.ReportCols()->AddClassToCollection<TWClass_ReportCol>();
    column->ColParams()->SetColumnName(u"Depth"_s);
    auto* design = column->CellDesigns()->AddClassToCollection<TWClass_GReportCellDesign>();
    // The same condition text is expected later in the memo and in the saved file, also after the
    // condition kind has changed.
    design->SetCondition(u"$ZCOORDE$>100"_s);
}

// A calculated report needs both settings: the general type says that it is calculated, the second
// one says which calculation. Callers set this before they fill the matching statistic or
// laboratory part.
void RcCalculatedReport(TWClass_Report& report, TGrfCalcReportType type)
{
    report.SetReportType(TGrfReportType::grfrp_calculated);
    report.SetCalcReportType(type);
}

// Reads a saved layout into a graphic of its own, apart from the one in the window. The caller
// owns the result and must keep it for as long as it uses pointers to the report or columns
// inside.
std::unique_ptr<TWClass_Graphic> RcReread(const QString& file)
{
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    return reread;
}

// Expects a table report as the first element, as RcWriteReportFixture saves it, with at least one
// column. The pointer belongs to the graphic.
TWClass_ReportCol* RcFirstColumn(const TWClass_Graphic& graphic)
{
    return dynamic_cast<TWClass_ReportCol*>(RcDefinitionReport(graphic)->Report()->ReportCols()->At(0));
}

// Finds a control of the page by its name and gives it as the wanted type. The result is null when
// the control has another type, so most callers assert on it before use.
template <class T> T* RcControlAs(TGraphicsWindowSteps& steps, const QString& name)
{
    return dynamic_cast<T*>(steps.Control(name));
}

// A click on the box or option, ticking or unticking it.
void RcToggle(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, const QString& name)
{
    // A real click flips the button whatever its state, so the caller has to know the state before
    // it. Settling afterwards lets the page store the value and adjust its other controls.
    driver.Click(qobject_cast<QAbstractButton*>(steps.Control(name)));
    driver.Settle();
}

// The window open on the fixture with the report's properties shown.
void RcOpenReport(TBorlexWindowDriver& driver, TGraphicsWindowSteps& steps, const QString& file)
{
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(RcReportPlace);
    // An ASSERT in a helper returns only from the helper. The tests therefore wrap this call in
    // ASSERT_NO_FATAL_FAILURE, which ends the test as well when the properties did not open.
    ASSERT_TRUE(steps.Window().Props_PageActive());
    driver.Settle();
}

} // namespace ReportColumnFramesFromClickDetail

using namespace ReportColumnFramesFromClickDetail;

TEST(ReportColumnFramesFromClick, TheColumnParametersStoreTheWidthInTenthsAndFollowTheirBoxes)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    RcWriteReportFixture(file, RcBasicReportWithAColumn);
    ASSERT_NO_FATAL_FAILURE(RcOpenReport(driver, steps, file));
    // The pointer leads into the document that the window shows, so each edit on the page can be
    // checked here without saving.
    TWClass_ReportColParams* params = RcFirstColumn(steps.Graphic())->ColParams();
    ASSERT_NE(steps.PickPageOf(params), nullptr);
    auto* width = RcControlAs<TBorlexSpinEdit>(steps, u"EDWidth"_s);
    ASSERT_NE(width, nullptr);
    // The comma is taken as the decimal sign. The width is kept as a whole number of tenths, so
    // 12,34 becomes 123 and the second decimal is lost.
    steps.TypeAndLeave(width, u"12,34"_s);
    EXPECT_EQ(params->ColWide(), 123);
    QStringList refusals;
    // The handler must be in place before the text is typed, because the refusal appears as soon
    // as the field is left. The texts are collected, so the check below also notices a second
    // message.
    driver.OnMessageBox([&refusals](const QString& text) { refusals.append(text); });
    steps.TypeAndLeave(width, u"wide"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusals, QStringList{u"This is not a valid real number!"_s});
    EXPECT_EQ(params->ColWide(), 123) << "a text that is no number stores nothing";

    auto* removeEmpty = RcControlAs<QAbstractButton>(steps, u"CBRemoveEmpty"_s);
    auto* removeLines = RcControlAs<QAbstractButton>(steps, u"CBRemoveLines"_s);
    ASSERT_NE(removeEmpty, nullptr);
    ASSERT_NE(removeLines, nullptr);
    // The column has to start out visible, because the click on CBVisible flips the state and is
    // meant to hide it.
    ASSERT_TRUE(params->Visible());
    EXPECT_TRUE(removeEmpty->isEnabled());
    RcToggle(driver, steps, u"CBVisible"_s);
    EXPECT_FALSE(params->Visible());
    EXPECT_FALSE(removeEmpty->isEnabled()) << "a hidden column is never removed as empty";
    steps.CheckButton(u"CBRemoveDuplicates"_s);
    ASSERT_TRUE(params->RemoveDuplicateEntrys());
    EXPECT_TRUE(removeLines->isEnabled());
    // The box for the lines can be ticked only while duplicates are removed, hence the order: tick
    // duplicates, tick lines, then untick duplicates and see what is left of the second setting.
    steps.CheckButton(u"CBRemoveLines"_s);
    EXPECT_TRUE(params->RemoveDuplicateHorLines());
    RcToggle(driver, steps, u"CBRemoveDuplicates"_s);
    EXPECT_FALSE(params->RemoveDuplicateEntrys());
    EXPECT_FALSE(removeLines->isEnabled());
    EXPECT_TRUE(removeLines->isChecked());
    EXPECT_TRUE(params->RemoveDuplicateHorLines()) << "the disabled box keeps its value";
    // The two options are checked only in the saved file. The second alignment option is stored as
    // 2, while the content type is stored with an offset: RBContentType2 gives 4, and
    // RBContentType0 gives 2 in the cell-design test below.
    RcToggle(driver, steps, u"RBHorizontal2"_s);
    RcToggle(driver, steps, u"RBContentType2"_s);
    // The two blanks at the end are typed on purpose: the stored name has to come without them.
    steps.TypeAndLeave(steps.Control(u"EDName"_s), u"End depth  "_s);
    EXPECT_EQ(params->ColumnName(), u"End depth"_s);

    // The layout is saved under a second name, so the values read back cannot come from the file
    // that the fixture wrote.
    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RcReread(saved);
    ASSERT_NE(RcFirstColumn(*reread), nullptr);
    const TWClass_ReportColParams* stored = RcFirstColumn(*reread)->ColParams();
    EXPECT_EQ(stored->ColWide(), 123);
    EXPECT_FALSE(stored->Visible());
    EXPECT_TRUE(stored->RemoveDuplicateHorLines());
    EXPECT_EQ(stored->HorAlign(), 2);
    EXPECT_EQ(stored->CellTextFormat(), 4) << "date";
    EXPECT_EQ(stored->ColumnName(), u"End depth"_s);
    driver.Stop();
}

TEST(ReportColumnFramesFromClick, AHeadingTypedOverTwoLinesIsStoredWithOneCarriageReturn)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    RcWriteReportFixture(file, RcBasicReportWithAColumn);
    ASSERT_NO_FATAL_FAILURE(RcOpenReport(driver, steps, file));
    TWClass_ReportColParams* params = RcFirstColumn(steps.Graphic())->ColParams();
    ASSERT_NE(steps.PickPageOf(params->ReportColHeaderText()), nullptr);
    auto* memo = RcControlAs<TBorlexMemo>(steps, u"TitleMemo"_s);
    ASSERT_NE(memo, nullptr);
    // Key events go to the memo only when its window is active and it has the focus. The old
    // heading is then selected and deleted, so the stored text consists of the typed keys alone.
    driver.Activate(memo);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, u"Depth"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"[m]  "_s);
    // The Return key ends up as a single carriage return in the stored heading, and the two blanks
    // typed after "[m]" are dropped.
    EXPECT_EQ(params->ColumnTitle(), u"Depth\r[m]"_s);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    // Closing the window ends the use of the old document and page. The column parameters and the
    // memo are therefore fetched again below, and the old pointers must not be used any more.
    steps.CloseWindow();
    steps.Open();
    steps.OpenFile(saved);
    steps.DoubleClickAt(RcReportPlace);
    ASSERT_NE(steps.PickPageOf(RcFirstColumn(steps.Graphic())->ColParams()->ReportColHeaderText()), nullptr);
    memo = RcControlAs<TBorlexMemo>(steps, u"TitleMemo"_s);
    ASSERT_NE(memo, nullptr);
    // The stored carriage return comes back as a line feed in the memo's text. The block count
    // proves that it is a real paragraph break and not a character shown within one line.
    EXPECT_EQ(memo->toPlainText(), u"Depth\n[m]"_s) << "shown again over two lines";
    EXPECT_EQ(memo->document()->blockCount(), 2);
    driver.Stop();
}

TEST(ReportColumnFramesFromClick, TheConfidenceKindDisablesConditionAndContentTypeAndKeepsTheText)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    RcWriteReportFixture(file, RcBasicReportWithAColumn);
    ASSERT_NO_FATAL_FAILURE(RcOpenReport(driver, steps, file));
    ASSERT_EQ(RcFirstColumn(steps.Graphic())->CellDesigns()->Count(), 1);
    auto* design =
        dynamic_cast<TWClass_GReportCellDesign*>(RcFirstColumn(steps.Graphic())->CellDesigns()->At(0));
    ASSERT_NE(design, nullptr);
    ASSERT_NE(steps.PickPageOf(design), nullptr);
    auto* memo = RcControlAs<TBorlexMemo>(steps, u"ConditionMemo"_s);
    auto* contentType = RcControlAs<TBorlexGroupBox>(steps, u"GBContentType"_s);
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(contentType, nullptr);
    EXPECT_EQ(memo->toPlainText(), u"$ZCOORDE$>100"_s);
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_FALSE(contentType->isEnabled()) << "only a cell-content condition compares a type";
    // Choosing the cell-content condition first enables the group for the content type. Only then
    // can the later change to the confidence kind show that it disables the group again.
    steps.CheckButton(u"RBCondition1"_s);
    EXPECT_EQ(design->CellConditionType(), Tcdtype::tcd_resultcondition);
    EXPECT_TRUE(contentType->isEnabled());
    RcToggle(driver, steps, u"RBContentType0"_s);
    EXPECT_EQ(design->CellTextFormat(), 2) << "numeric";
    steps.CheckButton(u"RBCondition2"_s);
    EXPECT_EQ(design->CellConditionType(), Tcdtype::tcd_ConfidenceCondition);
    EXPECT_FALSE(memo->isEnabled());
    EXPECT_FALSE(contentType->isEnabled());
    // Disabling the memo must not empty the condition. The text stays in the design and is saved
    // too, although the kind now chosen does not let the user edit it.
    EXPECT_EQ(design->Condition(), u"$ZCOORDE$>100"_s) << "the condition is kept";
    steps.TypeAndLeave(steps.Control(u"EDName"_s), u"Outliers"_s);
    EXPECT_EQ(design->CellDesignName(), u"Outliers"_s);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RcReread(saved);
    ASSERT_EQ(RcFirstColumn(*reread)->CellDesigns()->Count(), 1);
    // The pointer leads into the reread graphic, which stays alive until the end of the test.
    const auto* stored = dynamic_cast<const TWClass_GReportCellDesign*>(RcFirstColumn(*reread)->CellDesigns()->At(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->CellConditionType(), Tcdtype::tcd_ConfidenceCondition);
    EXPECT_EQ(stored->Condition(), u"$ZCOORDE$>100"_s);
    EXPECT_EQ(stored->CellDesignName(), u"Outliers"_s);
    driver.Stop();
}

TEST(ReportStatisticFramesFromClick, TheFirstProgrammeEntryStoresNoProgrammeAndIsChosenAgain)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    RcWriteReportFixture(file, [](TWClass_Report& report) {
        // The report is made a statistic before its statistic part is fetched and filled. The
        // source type is set as well, so that the programme name counts as the parameter source.
        RcCalculatedReport(report, TGrfCalcReportType::grfcrp_Statistic);
        auto* stat = dynamic_cast<TWClass_ReportStat*>(report.ReportStat());
        stat->SetParameterSourceType(pms_Auto);
        // A programme no data type has: shown as no entry until the user chooses.
        stat->SetPVString(TWClass_ReportStat::PropParameterSource, u"Gone"_s);
    });
    ASSERT_NO_FATAL_FAILURE(RcOpenReport(driver, steps, file));
    auto* stat = dynamic_cast<TWClass_ReportStat*>(RcDefinitionReport(steps.Graphic())->Report()->ReportStat());
    ASSERT_NE(stat, nullptr);
    ASSERT_NE(steps.PickPageOf(stat), nullptr);
    auto* programmes = dynamic_cast<TBorlexComboBox*>(steps.ComboBox(u"Cbx_Messprogramm"_s));
    ASSERT_NE(programmes, nullptr);
    EXPECT_EQ(programmes->itemText(0), u"<All parameters>"_s);
    // The stored name is in no entry, so nothing is selected. Showing the page must not replace
    // the name either: it stays "Gone" until the user makes a choice.
    EXPECT_EQ(programmes->currentIndex(), -1);
    EXPECT_EQ(stat->GetPVString(TWClass_ReportStat::PropParameterSource), u"Gone"_s);
    // The Home key moves the selection from -1 to entry 0. This is a real change, so the page
    // stores it, and "<All parameters>" is kept as an empty text.
    ComboBoxSteps::Step(programmes, Qt::Key_Home);
    driver.Settle();
    EXPECT_EQ(stat->GetPVString(TWClass_ReportStat::PropParameterSource), QString());
    steps.CheckButton(u"RB3"_s);
    EXPECT_EQ(stat->TimePeriod(), repStat_annually);
    // Outside a multi-object frame all measurement points of the frame are never combined.
    steps.CheckButton(u"RB5"_s);
    EXPECT_EQ(stat->MergeMethodValue(), repStat_MergeINVsOfLocation);
    EXPECT_FALSE(RcControlAs<QWidget>(steps, u"CB1"_s)->isEnabled());

    // Going to the report's page and back makes the statistic page show the stored values afresh.
    // The combo box is looked up again afterwards, since the earlier pointer belongs to the page
    // that was left.
    ASSERT_NE(steps.PickPageOf(RcDefinitionReport(steps.Graphic())->Report()), nullptr);
    ASSERT_NE(steps.PickPageOf(stat), nullptr);
    programmes = dynamic_cast<TBorlexComboBox*>(steps.ComboBox(u"Cbx_Messprogramm"_s));
    ASSERT_NE(programmes, nullptr);
    // An empty stored name leads to entry 0, whereas the unknown name at the start of the test led
    // to -1. The page has to keep these two cases apart.
    EXPECT_EQ(programmes->currentIndex(), 0) << "reopened on the first entry";
    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RcReread(saved);
    const auto* stored = dynamic_cast<const TWClass_ReportStat*>(RcDefinitionReport(*reread)->Report()->ReportStat());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetPVString(TWClass_ReportStat::PropParameterSource), QString());
    EXPECT_EQ(stored->TimePeriod(), repStat_annually);
    EXPECT_EQ(stored->MergeMethodValue(), repStat_MergeINVsOfLocation);
    driver.Stop();
}

TEST(ReportStatisticFramesFromClick, TheDateRangeRefusesEqualDatesAndStoresAnOrderedRange)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    RcWriteReportFixture(file, [](TWClass_Report& report) {
        RcCalculatedReport(report, TGrfCalcReportType::grfcrp_YearStatistic);
        auto* stat = dynamic_cast<TWClass_ReportYearStat*>(report.ReportYearStat());
        // A start month other than 1 is needed at first, so that the choice of the year label is
        // enabled before the test sets the month to 1 and expects it to be disabled.
        stat->SetStartMonth(11);
        stat->SetYearCaptionJan(true);
        // Dates to type over: 01.01.2024 and 31.01.2024.
        stat->SetUserRangeStart(45292);
        stat->SetUserRangeEnd(45322);
    });
    ASSERT_NO_FATAL_FAILURE(RcOpenReport(driver, steps, file));
    auto* stat =
        dynamic_cast<TWClass_ReportYearStat*>(RcDefinitionReport(steps.Graphic())->Report()->ReportYearStat());
    ASSERT_NE(stat, nullptr);
    ASSERT_NE(steps.PickPageOf(stat), nullptr);
    auto* from = RcControlAs<TBorlexEdit>(steps, u"EDVon"_s);
    ASSERT_NE(from, nullptr);
    EXPECT_FALSE(from->isEnabled()) << "the dates count only for a user-defined period";
    // Choosing the user-defined period has to come before the date field is used, because the
    // field is disabled until then.
    steps.CheckButton(u"RBRangeUser"_s);
    EXPECT_TRUE(stat->UserRange());
    ASSERT_TRUE(from->isEnabled());

    // Typing starts in the day section, and the date edit moves on to month and year as the
    // sections fill up. The whole date can so be typed in one go over the old one.
    const auto typeDate = [&driver](TBorlexDateEdit* edit, const QString& date) {
        driver.Activate(edit);
        edit->setFocus();
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(edit, date);
    };
    QStringList messages;
    // The dialog opens when the date field gets the focus further down, so its handler is
    // registered before that. It plays both attempts within the same open dialog.
    driver.OnWindow<TFRMDLG_DateRange>([&](TFRMDLG_DateRange& dialog) {
        typeDate(dialog.DateEditVon(), u"17.05.2024"_s);
        typeDate(dialog.DateEditBis(), u"17.05.2024"_s);
        // The refusal appears during the click on OK, so the handler for the message box must be
        // registered before that click.
        driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        driver.Click(dialog.BtOK());
        driver.Settle();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        // Only the end date is typed again. The start stays at 17.05.2024 from the first attempt,
        // which makes the range ordered, and the second OK is accepted.
        typeDate(dialog.DateEditBis(), u"31.12.2024"_s);
        driver.Click(dialog.BtOK());
    });
    // Nothing is typed into the field itself: giving it the focus is enough to open the dialog for
    // the date range.
    driver.Activate(from);
    from->setFocus();
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    // There were two clicks on OK but only one message may have come: the equal dates are refused,
    // the ordered range is taken silently.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), u"The starting time must be before the end time point"_s);
    EXPECT_DOUBLE_EQ(stat->UserRangeStart(), RcMay17);
    EXPECT_DOUBLE_EQ(stat->UserRangeEnd(), RcDecember31);
    EXPECT_EQ(from->text(), u"17.05.2024"_s);

    // Start month 1: the year label has nothing to choose and keeps its stored value.
    auto* yearJan = RcControlAs<QAbstractButton>(steps, u"RBStartJan"_s);
    ASSERT_NE(yearJan, nullptr);
    EXPECT_TRUE(yearJan->isEnabled());
    // The month goes from 11 to 1. A year that starts in January lies within one calendar year, so
    // the button for the label is disabled while the stored choice stays true.
    steps.TypeAndLeave(steps.Control(u"EDStart"_s), u"1"_s);
    EXPECT_EQ(stat->StartMonth(), 1);
    EXPECT_FALSE(yearJan->isEnabled());
    EXPECT_TRUE(stat->YearCaptionJan());

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RcReread(saved);
    const auto* stored =
        dynamic_cast<const TWClass_ReportYearStat*>(RcDefinitionReport(*reread)->Report()->ReportYearStat());
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->UserRange());
    EXPECT_DOUBLE_EQ(stored->UserRangeStart(), RcMay17);
    EXPECT_DOUBLE_EQ(stored->UserRangeEnd(), RcDecember31);
    EXPECT_EQ(stored->StartMonth(), 1);
    EXPECT_TRUE(stored->YearCaptionJan());
    driver.Stop();
}

TEST(ReportStatisticFramesFromClick, ALaboratoryLineSwitchedToAParameterKeepsItsHeaderRemoval)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    RcWriteReportFixture(file, [](TWClass_Report& report) {
        RcCalculatedReport(report, TGrfCalcReportType::grfcrp_Labor);
        auto* labor = dynamic_cast<TWClass_ReportLabor*>(report.ReportLabor());
        auto* line = labor->LaborLines()->AddClassToCollection<TWClass_ReportLaborLine>();
        // The line starts as a text line, because for this type the box that removes empty headers
        // is enabled and can be ticked.
        line->SetLineType(rplb_Text);
    });
    ASSERT_NO_FATAL_FAILURE(RcOpenReport(driver, steps, file));
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(RcDefinitionReport(steps.Graphic())->Report()->ReportLabor());
    ASSERT_NE(labor, nullptr);
    ASSERT_NE(steps.PickPageOf(labor), nullptr);
    steps.CheckButton(u"CBMulti"_s);
    // The number of analyses is typed after the box for several analyses has been ticked, and both
    // values are checked in the live report before the page changes.
    steps.TypeAndLeave(steps.Control(u"EDCount"_s), u"3"_s);
    EXPECT_TRUE(labor->ShowMultiAnalyses());
    EXPECT_EQ(labor->MultiAnalysesCount(), 3);

    auto* line = dynamic_cast<TWClass_ReportLaborLine*>(labor->LaborLines()->At(0));
    ASSERT_NE(line, nullptr);
    // The line has a page of its own below the laboratory's. Its controls can be found only after
    // that page has been picked.
    ASSERT_NE(steps.PickPageOf(line), nullptr);
    auto* headers = RcControlAs<QAbstractButton>(steps, u"CBEmptyHeaders"_s);
    ASSERT_NE(headers, nullptr);
    EXPECT_TRUE(headers->isEnabled());
    steps.CheckButton(u"CBEmptyHeaders"_s);
    EXPECT_TRUE(line->RemoveHeaders());
    // The type changes after the box has been ticked. That order shows that a parameter line
    // disables the box without taking back the value already stored.
    steps.CheckButton(u"RBMesParam"_s);
    EXPECT_EQ(line->LineType(), rplb_MesParam);
    EXPECT_FALSE(headers->isEnabled());
    EXPECT_TRUE(line->RemoveHeaders()) << "the disabled box keeps its value";
    EXPECT_FALSE(RcControlAs<QWidget>(steps, u"CBRDyn"_s)->isEnabled());
    steps.TypeAndLeave(steps.Control(u"EDName"_s), u"Arsenic"_s);
    EXPECT_EQ(line->LineName(), u"Arsenic"_s);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RcReread(saved);
    const auto* storedLabor = dynamic_cast<const TWClass_ReportLabor*>(RcDefinitionReport(*reread)->Report()->ReportLabor());
    ASSERT_NE(storedLabor, nullptr);
    // The count is read from the laboratory part and the rest from its first line, so the saved
    // file is checked on both levels.
    EXPECT_EQ(storedLabor->MultiAnalysesCount(), 3);
    const auto* stored = dynamic_cast<const TWClass_ReportLaborLine*>(storedLabor->LaborLines()->At(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->LineType(), rplb_MesParam);
    EXPECT_TRUE(stored->RemoveHeaders());
    EXPECT_EQ(stored->LineName(), u"Arsenic"_s);
    driver.Stop();
}

// The change codes: a rename reports 293, the other edits 203; the column width 202, or 203
// when summary lines follow the columns.
TEST(ReportColumnFramePages, RenamesReportTheirOwnCodeAndTheOtherEditsTheReportChange)
{
    {
        // No window is needed here: the page is bound directly to a line of a report in memory,
        // and the host collects the change codes that the page reports.
        auto report = TW_Borlex::CreateRoot<TWClass_Report>();
        auto* labor = dynamic_cast<TWClass_ReportLabor*>(report->ReportLabor());
        ASSERT_NE(labor, nullptr);
        auto* line = labor->LaborLines()->AddClassToCollection<TWClass_ReportLaborLine>();
        TPropertyFrameHost host;
        auto* frame = host.Bind<TWFRM_ReportLaborLine>(line);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(host.ChangeCodes().empty()) << "filling the page reports nothing";
        frame->EDName()->setFocus();
        QTest::keyClicks(frame->EDName(), u"Zn"_s);
        frame->LineTypeButton(int(rplb_Text))->click();
        frame->CBEmptyHeaders()->click();
        // Every typed character counts as an edit, so "Zn" gives 293 twice. The clicks on the type
        // and on the box add one 203 each, in the order in which they were made.
        EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{293, 293, 203, 203}));
    }
    struct Case
    {
        // Says whether the report gets a summary line before the page is bound. The second member
        // is the code then expected for a change of the width.
        bool footerLine;
        uint16_t code;
    };
    // Each round builds a new report and a new host, so the codes of the first case cannot mix
    // with those of the second.
    for (const Case& c : {Case{false, 202}, Case{true, 203}}) {
        auto report = TW_Borlex::CreateRoot<TWClass_Report>();
        if (c.footerLine)
            report->ReportBottomFooter()->FooterLines()->AddClassToCollection<TWClass_ReportFooterLine>();
        auto* column = report->ReportCols()->AddClassToCollection<TWClass_ReportCol>();
        TPropertyFrameHost host;
        auto* frame = host.Bind<TWFRM_ReportColParams>(column->ColParams());
        ASSERT_NE(frame, nullptr);
        frame->EDWidth()->setFocus();
        // The old width is selected first, so the typed 7 replaces it and is not added to it. The
        // Tab key then leaves the field.
        frame->EDWidth()->Editor()->selectAll();
        QTest::keyClicks(frame->EDWidth()->Editor(), u"7"_s);
        QTest::keyClick(frame->EDWidth()->Editor(), Qt::Key_Tab);
        // A typed width of 7 is stored as 70 tenths, the same scale that turns 12,34 into 123 in
        // the window test.
        EXPECT_EQ(column->ColParams()->ColWide(), 70);
        const std::vector<uint16_t> codes = host.ChangeCodes();
        // The loop below would also pass with no codes at all, so at least one is required first.
        // How many come is left open, but each must be the expected one.
        ASSERT_FALSE(codes.empty());
        for (uint16_t code : codes)
            EXPECT_EQ(code, c.code);
        frame->EDName()->setFocus();
        QTest::keyClicks(frame->EDName(), u"D"_s);
        // The list still holds the codes from the width, so only the last one is compared. It
        // belongs to the rename and is 293 in both cases.
        EXPECT_EQ(host.ChangeCodes().back(), 293);
    }
}

// Inside a multi-object frame all measurement points of the frame may be combined; choosing no
// summary afterwards unticks it and clears the property.
TEST(ReportColumnFramePages, NoSummaryUnticksTheMultiObjectFrameCombination)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    // The report is added to the frame's children and not to the graphic itself. This is what
    // makes it part of a multi-object frame, and without it the box CB1 would stay disabled.
    auto* element = frame->Children()->AddClassToCollection<TWClass_DrawReport>();
    ASSERT_TRUE(element->INFO_IsPartOfMFrame());
    element->Report()->SetReportType(TGrfReportType::grfrp_calculated);
    element->Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    auto* stat = dynamic_cast<TWClass_ReportStat*>(element->Report()->ReportStat());
    ASSERT_NE(stat, nullptr);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_ReportStat>(stat);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->CB1()->isEnabled());
    // RB5 chooses to combine by location, and only that enables CB1. The box is ticked afterwards,
    // so there is something for RB4 to take back.
    page->RB5()->click();
    ASSERT_TRUE(page->CB1()->isEnabled());
    page->CB1()->click();
    EXPECT_TRUE(stat->MergeAllMFrameObjects());
    page->RB4()->click();
    EXPECT_FALSE(page->CB1()->isChecked());
    EXPECT_FALSE(page->CB1()->isEnabled());
    EXPECT_FALSE(stat->MergeAllMFrameObjects());
    EXPECT_EQ(stat->MergeMethodValue(), repStat_NoMerge);
    // Three clicks give three codes. The tick that RB4 removes by itself must not report a change
    // of its own, or there would be a fourth.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203, 203, 203}));
}
