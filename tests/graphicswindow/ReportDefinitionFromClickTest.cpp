// From the click in the graphics window's property panel: a table report's type page and its
// column-properties page store what the user picks and types, and the saved layout keeps it.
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
#include "gui/TBorlexCheckBox.h"
#include "gui/TWFRM_Collection.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_ReportColsAutoDef.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportColsDef.h"
#include "reports/definition/TW_ReportLayout.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_ReportPlugin.h"
#include "reports/element/TW_ReportPlugins.h"
#include "reports/ui/TWFRM_ReportColsDef.h"
#include "reports/ui/TWFRM_ReportType.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportDefinitionFromClickDetail {

// Shared by the fixture, which places the report here, and by the tests, which double-click here
// to open its properties.
const TWRect ReportPlace{400, 600, 1600, 1800};

// Relies on the report being the first element of the graphic. Anything else there gives null,
// which the tests assert against after a reread.
const TWClass_DrawReport* DefinitionReport(const TWClass_Graphic& graphic)
{
    return dynamic_cast<const TWClass_DrawReport*>(graphic.GraphicObjects()->ElementAt(0));
}

// A layout with one table report of original data whose stored plug-in name no plug-in has.
void WriteReportFixture(const QString& file)
{
    auto layout = QVTestLayouts::Layout(u"Report"_s);
    TWClass_Layers* layers = layout->Layers();
    // Adding the layer only when it is missing leaves a layer the prepared layout may already have
    // in use.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // Must come before the report is put on a layer, since that step asks the layout for its
    // active layer.
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* report = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawReport>();
    report->SetElementPosition(ReportPlace);
    report->Basic()->SetLayer(layout->ActLayer());
    // The report starts as a plug-in report, so the type page opens with the plug-in list enabled.
    // Tests that need another kind switch it first, through the page or in the file.
    report->Report()->SetReportType(TGrfReportType::grfrp_plugin);
    report->Report()->SetPluginName(u"Gone"_s);
    report->SetExtention();
    layout->SaveToFile(file);
}

// Reads into a new graphic that shares nothing with the open window. The caller holds it in a
// variable for as long as it uses report pointers taken from it.
std::unique_ptr<TWClass_Graphic> RereadReportLayout(const QString& file)
{
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    return reread;
}

} // namespace ReportDefinitionFromClickDetail

using namespace ReportDefinitionFromClickDetail;

// Follows the plug-in list through three states: an unknown stored name, a chosen plug-in and no
// plug-in. Then it switches to a calculated report, which exchanges the two lists' enabled states.
TEST(ReportDefinitionFromClick, TheTypePageShowsAnUnknownPluginAsNotChosenAndStoresTheUsersChoice)
{
    TBorlexWindowDriver driver;
    driver.Start();
    // The test window loads no main INI file: the program's list gets one plug-in here.
    const bool ownList = !ReportPlugins();
    if (ownList)
        InitReportPlugins();
    ASSERT_NE(ReportPlugins(), nullptr);
    // The plug-in is added before the window opens the report, so it is in the list by the time
    // the type page offers its choices.
    auto* plugin = ReportPlugins()->AddClassToCollection<TWClass_ReportPlugin>();
    plugin->SetPluginName(u"Tables"_s);
    plugin->SetPluginServer(u"tables"_s);
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteReportFixture(file);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(ReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Report type"_s), nullptr);
    auto* plugins = dynamic_cast<TBorlexComboBox*>(steps.ComboBox(u"CBPlugin"_s));
    auto* calculations = dynamic_cast<TBorlexComboBox*>(steps.ComboBox(u"CBCalcType"_s));
    ASSERT_NE(plugins, nullptr);
    ASSERT_NE(calculations, nullptr);
    EXPECT_EQ(ComboBoxSteps::Items(plugins), (QStringList{u"not chosen"_s, u"Tables"_s}));
    EXPECT_EQ(plugins->currentText(), u"not chosen"_s) << "a name no plug-in has";
    EXPECT_TRUE(plugins->isEnabled());
    EXPECT_FALSE(calculations->isEnabled()) << "only calculated reports choose a calculation";
    // Outside a multi-object frame every calculation is offered.
    EXPECT_EQ(calculations->count(), 10);
    EXPECT_EQ(calculations->itemText(0), u"not chosen"_s);
    const TWClass_Report* report = DefinitionReport(steps.Graphic())->Report();
    EXPECT_EQ(report->PluginName(), u"Gone"_s) << "showing it overwrites nothing";

    // The unknown name is shown as row 0, so one step down lands on "Tables", and this first
    // choice by the user replaces the stored "Gone".
    ComboBoxSteps::Step(plugins, Qt::Key_Down);
    driver.Settle();
    EXPECT_EQ(report->PluginName(), u"Tables"_s);
    ComboBoxSteps::Step(plugins, Qt::Key_Up);
    driver.Settle();
    // Going back to row 0 stores an empty name. The former "Gone" does not return, although the
    // same row stood for it when the page opened.
    EXPECT_EQ(report->PluginName(), QString()) << "\"not chosen\" stores no name";

    steps.CheckButton(u"RBCalculated"_s);
    EXPECT_EQ(report->ReportType(), TGrfReportType::grfrp_calculated);
    EXPECT_TRUE(calculations->isEnabled());
    EXPECT_FALSE(plugins->isEnabled());
    // Two steps down from "not chosen" reach the second calculation, the statistic.
    for (int i = 0; i < 2; ++i)
        ComboBoxSteps::Step(calculations, Qt::Key_Down);
    driver.Settle();
    EXPECT_EQ(report->CalcReportType(), TGrfCalcReportType::grfcrp_Statistic);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadReportLayout(saved);
    ASSERT_NE(DefinitionReport(*reread), nullptr);
    EXPECT_EQ(DefinitionReport(*reread)->Report()->ReportType(), TGrfReportType::grfrp_calculated);
    EXPECT_EQ(DefinitionReport(*reread)->Report()->CalcReportType(), TGrfCalcReportType::grfcrp_Statistic);
    // The empty plug-in name has to survive saving as well, not just the change of report type.
    EXPECT_EQ(DefinitionReport(*reread)->Report()->PluginName(), QString());
    driver.Stop();
    // Matches the creation above; the list is released after the driver has stopped.
    if (ownList)
        DoneReportPlugins();
}

// Goes through the column pages in one session: fixed width, alignment, the manual column list and
// finally columns taken from the data source.
TEST(ReportDefinitionFromClick, AFixedReportWidthTypedWithADecimalCommaIsStoredInTenthsOfAMillimetre)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteReportFixture(file);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(ReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Report type"_s), nullptr);
    // The fixture holds a plug-in report, so it is made a basic one before the column page is
    // opened.
    steps.CheckButton(u"RBBasic"_s);
    ASSERT_NE(steps.PickPage(u"Column properties"_s), nullptr);
    auto* width = dynamic_cast<TBorlexSpinEdit*>(steps.Control(u"EDWidth"_s));
    ASSERT_NE(width, nullptr);
    EXPECT_FALSE(width->isEnabled()) << "the width counts only when it is fixed";
    // The box has to be checked before the width is typed, because the field is disabled until
    // then.
    steps.CheckButton(u"CBFixedWidth"_s);
    EXPECT_TRUE(width->isEnabled());
    steps.TypeAndLeave(width, u"12,5"_s);
    const TWClass_ReportColsDef* def = DefinitionReport(steps.Graphic())->Report()->ReportColsDef();
    EXPECT_TRUE(def->UseReportWidthFixed());
    // 12.5 mm are 125 tenths; the width is held as a whole number of tenths.
    EXPECT_EQ(def->ReportWidthFixed(), 125);
    // A text that is no number stays refused at its field and stores nothing.
    QStringList refusals;
    // Collects each message in a list, so comparing with a one-item list also shows that the
    // refusal came exactly once.
    driver.OnMessageBox([&refusals](const QString& text) { refusals.append(text); });
    steps.TypeAndLeave(width, u"wide"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusals, QStringList{u"This is not a valid real number!"_s});
    EXPECT_EQ(def->ReportWidthFixed(), 125);
    // Button 2 of the horizontal group stands for right alignment, as the check below shows.
    driver.Click(qobject_cast<QAbstractButton*>(steps.Control(u"BTHorizontal2"_s)));
    driver.Settle();
    EXPECT_EQ(def->ReportHorizontalAlign(), TReportHorizontalAlign::rha_Right);
    // Manual columns: the column list shows its items on the collection page.
    ASSERT_NE(steps.PickPageOf(DefinitionReport(steps.Graphic())->Report()->ReportCols()), nullptr);
    // One of the frames now shown has to be the collection page; the loop combines the casts with
    // "or", so its position among the frames does not matter.
    bool collection = false;
    for (TW3PropertyFrame* frame : steps.Frames())
        collection = collection || dynamic_cast<TWFRM_Collection*>(frame);
    EXPECT_TRUE(collection);
    // Picking the column list left this page, so it is picked again before its radio button is
    // used.
    ASSERT_NE(steps.PickPage(u"Column properties"_s), nullptr);
    steps.CheckButton(u"RBDataSource"_s);
    EXPECT_EQ(def->ColumDefinitionType(), TReportColumDefinitionType::rcdft_DataSource);
    // Columns from the data source bring their options node.
    ASSERT_NE(steps.PickPage(u"Options"_s), nullptr);
    auto* removeTableNames = dynamic_cast<QAbstractButton*>(steps.Control(u"CBRemoveTableNames"_s));
    ASSERT_NE(removeTableNames, nullptr);
    // The state is checked before and after the change to long names, so the test shows that the
    // choice of heading is what disables the box.
    EXPECT_TRUE(removeTableNames->isEnabled());
    steps.CheckButton(u"RBLong"_s);
    EXPECT_FALSE(removeTableNames->isEnabled()) << "long names have no table part";
    // This field holds the format for numbers, read back below as NumericFormat().
    steps.TypeAndLeave(steps.Control(u"EDFormat1"_s), u"0.00"_s);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadReportLayout(saved);
    ASSERT_NE(DefinitionReport(*reread), nullptr);
    const TWClass_ReportColsDef* stored = DefinitionReport(*reread)->Report()->ReportColsDef();
    EXPECT_TRUE(stored->UseReportWidthFixed());
    EXPECT_EQ(stored->ReportWidthFixed(), 125);
    EXPECT_EQ(stored->ReportHorizontalAlign(), TReportHorizontalAlign::rha_Right);
    EXPECT_EQ(stored->ColumDefinitionType(), TReportColumDefinitionType::rcdft_DataSource);
    EXPECT_EQ(stored->ReportColsAutoDef()->AutoDefHeaderType(), TReportColsAutoDefHeaderType::rpcadh_Long);
    EXPECT_EQ(stored->ReportColsAutoDef()->NumericFormat(), u"0.00"_s);
    driver.Stop();
}

// The page counts columns from one and the report from zero, and the test checks both directions:
// a stored 3 is shown as 4, and a typed 1 is stored as 0.
TEST(ReportDefinitionFromClick, TheFirstCheckedColumnIsShownFromOneAndStoredFromZero)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteReportFixture(file);
    {
        // Prepares the file before the window sees it. The column is set to 3, so that a page
        // showing the raw value would be told apart from one that adds one.
        auto layout = RereadReportLayout(file);
        auto* report = const_cast<TWClass_DrawReport*>(DefinitionReport(*layout))->Report();
        report->SetReportType(TGrfReportType::grfrp_basic);
        report->ReportDataSource()->SetEmptyCheckCol(3);
        layout->SaveToFile(file);
    }
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(ReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Line options"_s), nullptr);
    auto* column = dynamic_cast<TBorlexSpinEdit*>(steps.Control(u"EDFirstColumn"_s));
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->Text(), u"4"_s);
    EXPECT_FALSE(column->isEnabled()) << "the column counts only when empty lines are removed";
    // Removing empty lines enables the column field, so the box comes before the typing.
    steps.CheckButton(u"CBRemoveEmpty"_s);
    EXPECT_TRUE(column->isEnabled());
    steps.TypeAndLeave(column, u"1"_s);
    steps.CheckButton(u"RBTopOnly"_s);
    const TWClass_ReportDataSource* source = DefinitionReport(steps.Graphic())->Report()->ReportDataSource();
    EXPECT_TRUE(source->RemoveEmptyLines());
    // Column 0 is a real choice here, the first column, and does not mean that no column is
    // checked; the separate flag above says whether lines are removed.
    EXPECT_EQ(source->EmptyCheckCol(), 0);
    EXPECT_EQ(source->SampleWDConnect(), TSampleWDConnect::sgdc_top);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadReportLayout(saved);
    ASSERT_NE(DefinitionReport(*reread), nullptr);
    const TWClass_ReportDataSource* stored = DefinitionReport(*reread)->Report()->ReportDataSource();
    EXPECT_TRUE(stored->RemoveEmptyLines());
    EXPECT_EQ(stored->EmptyCheckCol(), 0);
    EXPECT_EQ(stored->SampleWDConnect(), TSampleWDConnect::sgdc_top);
    driver.Stop();
}

// Visits three pages in one session and checks them together after saving, so it also shows that
// changing pages keeps what was entered on the one before.
TEST(ReportDefinitionFromClick, CellPaddingsHeadingBoxesAndTheGroupColumnAreStored)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteReportFixture(file);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(ReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Report type"_s), nullptr);
    steps.CheckButton(u"RBBasic"_s);
    ASSERT_NE(steps.PickPage(u"Presentation options"_s), nullptr);
    // Top, bottom, right, left: typed with the comma or the point.
    const QStringList typed{u"2,5"_s, u"0.5"_s, u"1"_s, u"0,25"_s};
    // The fields are numbered 0 to 3 in the order of the list, so typed[2], "1", goes to the right
    // padding.
    for (int i = 0; i < typed.size(); ++i)
        steps.TypeAndLeave(steps.Control(u"EDPadding%1"_s.arg(i)), typed[i]);
    steps.CheckButton(u"CBSinglePage"_s);
    ASSERT_NE(steps.PickPage(u"Column headings"_s), nullptr);
    steps.CheckButton(u"CBWithoutData"_s);
    ASSERT_NE(steps.PickPage(u"Footers"_s), nullptr);
    auto* column = dynamic_cast<TBorlexSpinEdit*>(steps.Control(u"EDColumn"_s));
    ASSERT_NE(column, nullptr);
    // The group column is shown from one, like the first checked column: the typed 3 is expected
    // as 2 in the saved report.
    EXPECT_EQ(column->Text(), u"1"_s);
    EXPECT_FALSE(column->isEnabled()) << "the column counts only for grouped lines";
    steps.CheckButton(u"CBGroup"_s);
    steps.TypeAndLeave(column, u"3"_s);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadReportLayout(saved);
    ASSERT_NE(DefinitionReport(*reread), nullptr);
    const TWClass_Report* report = DefinitionReport(*reread)->Report();
    // Paddings are kept in tenths of a millimetre: "2,5" gives 25, "0.5" gives 5 and "1" gives 10.
    EXPECT_EQ(report->ReportLayout()->TopMargin(), 25);
    EXPECT_EQ(report->ReportLayout()->BottomMargin(), 5);
    EXPECT_EQ(report->ReportLayout()->RightMargin(), 10);
    // 2.5 tenths: halves go to the even neighbour.
    EXPECT_EQ(report->ReportLayout()->LeftMargin(), 2);
    EXPECT_TRUE(report->ReportLayout()->SinglePageContinue());
    EXPECT_TRUE(report->ReportHeader()->HeaderWithoutData());
    EXPECT_TRUE(report->ReportBottomFooter()->GroupRecords());
    EXPECT_EQ(report->ReportBottomFooter()->GroupColumn(), 2);
    // The top and bottom blocks keep separate grouping flags, so grouping the bottom one must not
    // change the top one.
    EXPECT_FALSE(report->ReportTopFooter()->GroupRecords()) << "the other block is untouched";
    driver.Stop();
}

// Inside a multi-object frame the calculations end with the plausibility report; a stored one
// the list does not offer there shows "not chosen" and stays stored.
TEST(ReportDefinitionPages, InsideAMultiObjectFrameSixCalculationsAreOffered)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
    // The report is added to the frame's children and not to the graphic itself. That is what
    // makes it part of the frame, and the assertion confirms it before the page is filled.
    auto* element = frame->Children()->AddClassToCollection<TWClass_DrawReport>();
    ASSERT_TRUE(element->INFO_IsPartOfMFrame());
    TWClass_Report* report = element->Report();
    report->SetReportType(TGrfReportType::grfrp_calculated);
    // A calculation the shorter list lacks is stored on purpose, to see how the page treats a
    // value it cannot show.
    report->SetCalcReportType(TGrfCalcReportType::grfcrp_GrainMain);
    // Declared after the graphic, the host is destroyed before it, so the bound report outlives
    // the page.
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_ReportType>(report);
    ASSERT_NE(page, nullptr);
    // The rows after "not chosen" are the enum values 1 to 5 in order, so row and value agree.
    EXPECT_EQ(ComboBoxSteps::Items(page->CBCalcType()),
              (QStringList{u"not chosen"_s, TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType(1)),
                           TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType(2)),
                           TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType(3)),
                           TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType(4)),
                           TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType(5))}));
    EXPECT_EQ(page->CBCalcType()->currentIndex(), 0);
    // Showing row 0 must not write it back; the stored calculation changes only when the user
    // picks one.
    EXPECT_EQ(report->CalcReportType(), TGrfCalcReportType::grfcrp_GrainMain);
    EXPECT_TRUE(host.ChangeCodes().empty()) << "filling the page reports nothing";
    // End jumps to the last row, value 5, which is the plausibility report.
    ComboBoxSteps::Step(page->CBCalcType(), Qt::Key_End);
    EXPECT_EQ(report->CalcReportType(), TGrfCalcReportType::grfcrp_Plausi);
    // The single pick reports exactly one change, with code 203.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203}));
}

// The width reports a layout change, or a report change when summary lines follow the columns.
TEST(ReportDefinitionPages, TheWidthReportsTheReportChangeOnlyWhenTheReportHasSummaryLines)
{
    struct Case
    {
        bool footerLine;
        QString typed;
        int32_t stored;
        uint16_t code;
    };
    // The cases differ in the summary line, which decides the code, and in the decimal mark, which
    // must make no difference: both texts are stored as 125.
    for (const Case& c : {Case{false, u"12,5"_s, 125, 202}, Case{true, u"12.5"_s, 125, 203}})
    {
        // Adds the typed text to failure messages, so it is clear which case failed.
        SCOPED_TRACE(c.typed.toStdString());
        auto report = TW_Borlex::CreateRoot<TWClass_Report>();
        // The summary line is added before the page is bound, so the report already has it when
        // the width is entered.
        if (c.footerLine)
            report->ReportBottomFooter()->FooterLines()->AddClassToCollection<TWClass_ReportFooterLine>();
        // The width field is enabled only for a fixed width, so the flag is set before binding;
        // otherwise the keys would go to a disabled field.
        report->ReportColsDef()->SetUseReportWidthFixed(true);
        TPropertyFrameHost host;
        auto* frame = host.Bind<TWFRM_ReportColsDef>(report->ReportColsDef());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(host.ChangeCodes().empty()) << "filling the page reports nothing";
        frame->EDWidth()->setFocus();
        // Selecting the text first lets the typed width replace the shown one; Tab then leaves the
        // field, and the new value is checked straight after.
        frame->EDWidth()->Editor()->selectAll();
        QTest::keyClicks(frame->EDWidth()->Editor(), c.typed);
        QTest::keyClick(frame->EDWidth()->Editor(), Qt::Key_Tab);
        EXPECT_EQ(report->ReportColsDef()->ReportWidthFixed(), c.stored);
        const std::vector<uint16_t> codes = host.ChangeCodes();
        // Without this check an empty list would pass, because the loop below would then compare
        // nothing.
        ASSERT_FALSE(codes.empty());
        // The page may report the change more than once, but each report has to carry the code of
        // the case.
        for (uint16_t code : codes)
            EXPECT_EQ(code, c.code);
    }
}
