// From the click in the graphics window's property panel: a table report's data-source page
// shows the measurement points for a table and the query options for a query, and stores what
// the user types and checks; a summary line's page stores its name, kind, decimals and alpha.
#include "PropertyFrameHost.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/definition/TW_ReportFooter.h"
#include "reports/definition/TW_ReportFooterLine.h"
#include "reports/definition/TW_ReportFooterLines.h"
#include "reports/element/TW_DrawReport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportDataSourceFromClickDetail {

// The fixture places the report in this rectangle and the tests double-click at the same
// rectangle, so the click lands on the element wherever the constant is moved.
const TWRect SourceReportPlace{400, 600, 1600, 1800};

// Takes the first element, which is the report because the fixture adds no other. The cast gives
// null for an element of another type, so the tests assert the result after a reread before they
// follow it.
const TWClass_DrawReport* SourceReport(const TWClass_Graphic& graphic)
{
    return dynamic_cast<const TWClass_DrawReport*>(graphic.GraphicObjects()->ElementAt(0));
}

// A layout with one table report of original data reading the given data source.
void WriteSourceFixture(const QString& file, const QString& dataSource)
{
    auto layout = QVTestLayouts::Layout(u"Report"_s);
    TWClass_Layers* layers = layout->Layers();
    // The layer is added only when the prepared layout lacks it, so the lookup by name below finds
    // one in either case.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // The active layer has to be set before the report is added, because the report is assigned to
    // whatever ActLayer() returns.
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* report = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawReport>();
    report->SetElementPosition(SourceReportPlace);
    report->Basic()->SetLayer(layout->ActLayer());
    report->Report()->SetReportType(TGrfReportType::grfrp_basic);
    // The tests pass two forms here: "->SMPREP" stands for a table, and "-> Boreholes deeper than
    // 10 m", with a blank after the arrow, for a query.
    report->Report()->ReportDataSource()->SetDataSource(dataSource);
    report->SetExtention();
    layout->SaveToFile(file);
}

// Loads the file into a fresh root, so the checks see what was written and not the objects still
// open in the window. The caller owns the graphic, and report pointers taken from it are valid
// only while it lives.
std::unique_ptr<TWClass_Graphic> RereadSourceLayout(const QString& file)
{
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(file, nullptr);
    return reread;
}

} // namespace ReportDataSourceFromClickDetail

using namespace ReportDataSourceFromClickDetail;

// Opens a report that already reads a query, checks which controls the page offers, sets the query
// options and reads them back from a saved copy.
TEST(ReportDataSourceFromClick, AQueryDataSourceHidesTheMeasurementPointsAndShowsTheQueryOptions)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteSourceFixture(file, u"-> Boreholes deeper than 10 m"_s);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(SourceReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Data source"_s), nullptr);
    QWidget* points = steps.Control(u"PNMeasurementPoints"_s);
    QWidget* options = steps.Control(u"GBQueryOptions"_s);
    ASSERT_NE(points, nullptr);
    ASSERT_NE(options, nullptr);
    // isHidden() asks for the widget's own state. isVisible() would also be false when merely a
    // parent is not shown, and so could not tell the two groups apart.
    EXPECT_TRUE(points->isHidden());
    EXPECT_FALSE(options->isHidden());
    auto* source = dynamic_cast<QLineEdit*>(steps.Control(u"EDDataSource"_s));
    ASSERT_NE(source, nullptr);
    // The check asks for a part of the text, so the entry may show more than the stored source
    // around it.
    EXPECT_TRUE(source->text().contains(u"-> Boreholes deeper than 10 m"_s)) << source->text().toStdString();
    EXPECT_FALSE(steps.Control(u"EDObjectIDQuery"_s)->isEnabled()) << "a query picks its objects itself";
    steps.CheckButton(u"CBDistinct"_s);
    steps.CheckButton(u"CBSequential"_s);
    // The number typed here comes back as MFrameObjIndex(), with the same value 2 and no shift to
    // a count from zero.
    steps.TypeAndLeave(steps.Control(u"EDObjectNumber"_s), u"2"_s);
    steps.CheckButton(u"CBNewPage"_s);

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    // The copy gets its own name, so the reread cannot pass by finding the fixture file, which
    // holds none of these choices.
    steps.SaveAs(saved);
    const auto reread = RereadSourceLayout(saved);
    ASSERT_NE(SourceReport(*reread), nullptr);
    const TWClass_ReportDataSource* stored = SourceReport(*reread)->Report()->ReportDataSource();
    EXPECT_TRUE(stored->UseDistinctInQuery());
    EXPECT_TRUE(stored->UseSequenceObjectIDs());
    EXPECT_EQ(stored->MFrameObjIndex(), 2);
    EXPECT_TRUE(stored->PageBreakOnNewObject());
    EXPECT_TRUE(stored->InterpretSymbolValues()) << "the page left untouched keeps what it showed";
    driver.Stop();
}

// Covers the opposite case: a table shows the points panel and hides the query options. Naming an
// object query then disables the points' controls without hiding or emptying them.
TEST(ReportDataSourceFromClick, ATableDataSourceTakesTheMeasurementPointsUntilAnObjectQueryIsNamed)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteSourceFixture(file, u"->SMPREP"_s);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(SourceReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Data source"_s), nullptr);
    EXPECT_FALSE(steps.Control(u"PNMeasurementPoints"_s)->isHidden());
    EXPECT_TRUE(steps.Control(u"GBQueryOptions"_s)->isHidden());
    QWidget* contents = steps.Control(u"EDContents"_s);
    ASSERT_NE(contents, nullptr);
    steps.TypeAndLeave(contents, u"GW;PZ"_s);
    steps.CheckButton(u"RBExclude"_s);
    auto* interpret = qobject_cast<QAbstractButton*>(steps.Control(u"CBInterpret"_s));
    ASSERT_NE(interpret, nullptr);
    // The state has to be checked before the click, because the click only toggles it: checked
    // becomes unchecked, and the stored value is expected to be false.
    EXPECT_TRUE(interpret->isChecked()) << "symbol values are interpreted unless the user says no";
    driver.Click(interpret);
    QWidget* objectQuery = steps.Control(u"EDObjectIDQuery"_s);
    // With a table as source this field accepts input, whereas the query source of the test above
    // disables it. A disabled field would take no typing, so the test stops here if it is not
    // enabled.
    ASSERT_TRUE(objectQuery->isEnabled());
    // Blanks around the name are not kept; a named query picks the objects, not the points.
    steps.TypeAndLeave(objectQuery, u" Wells 2026 "_s);
    EXPECT_FALSE(contents->isEnabled());
    EXPECT_FALSE(steps.Control(u"RBInclude"_s)->isEnabled());

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadSourceLayout(saved);
    ASSERT_NE(SourceReport(*reread), nullptr);
    const TWClass_ReportDataSource* stored = SourceReport(*reread)->Report()->ReportDataSource();
    // The points typed earlier are still stored although their entry was disabled afterwards;
    // naming the object query does not clear them.
    EXPECT_EQ(stored->INVArten(), u"GW;PZ"_s);
    EXPECT_TRUE(stored->INVArtenExcl());
    EXPECT_FALSE(stored->InterpretSymbolValues());
    EXPECT_EQ(stored->ObjectIDQuery(), u"Wells 2026"_s);
    // The object query is kept beside the data source and does not replace it.
    EXPECT_EQ(stored->FullDataSource(), u"->SMPREP"_s);
    driver.Stop();
}

// Works on two summary lines, one with an alpha the list offers and one without, and then edits
// the first line through its page.
TEST(ReportDataSourceFromClick, ASummaryLineStoresItsNameKindDecimalsAndAlpha)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteSourceFixture(file, u"->SMPREP"_s);
    {
        // The extra block lets this layout be destroyed before the window opens the file it has
        // rewritten.
        auto layout = RereadSourceLayout(file);
        // SourceReport() returns a const pointer, but the layout itself is not const here, so
        // casting the const away and changing the report is well defined.
        auto* report = const_cast<TWClass_DrawReport*>(SourceReport(*layout))->Report();
        TWClass_ReportFooterLine* line = report->ReportBottomFooter()->FooterLines()->AddFooterLine();
        line->SetFooterLineName(u"Sum"_s);
        // 0.93 is deliberately a value the alpha list lacks, while the second line's 0.9 matches
        // the item "0.90".
        line->SetProbability_Alpha(0.93);
        report->ReportBottomFooter()->FooterLines()->AddFooterLine()->SetProbability_Alpha(0.9);
        layout->SaveToFile(file);
    }
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(SourceReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    // Points into the graphic open in the window, so the stored alpha can be compared straight
    // after an entry, without saving first.
    const TWClass_ReportFooterLine* shown =
        SourceReport(steps.Graphic())->Report()->ReportBottomFooter()->FooterLines()->FooterLine(0);
    ASSERT_NE(shown, nullptr);
    // A stored 0.9 is the list's "0.90".
    const TWClass_ReportFooterLine* second =
        SourceReport(steps.Graphic())->Report()->ReportBottomFooter()->FooterLines()->FooterLine(1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(steps.PickPageOf(second), nullptr);
    auto* alpha = dynamic_cast<TBorlexComboBox*>(steps.Control(u"CBAlpha"_s));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->currentText(), u"0.90"_s);
    ASSERT_NE(steps.PickPageOf(shown), nullptr);
    // The control is looked up again because another line's page has been picked since; the
    // earlier pointer was fetched for the second line.
    alpha = dynamic_cast<TBorlexComboBox*>(steps.Control(u"CBAlpha"_s));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->currentIndex(), -1) << "an alpha the list does not offer selects no item";
    // A text that is no number is refused at the field; the stored alpha stays.
    QString refusal;
    // The handler has to be in place before the field is left, since leaving it brings up the
    // refusal.
    driver.OnMessageBox([&](const QString& text) { refusal = text; });
    // With the whole text selected, the typed x replaces 0.93 and is not appended to it.
    alpha->lineEdit()->selectAll();
    steps.TypeAndLeave(alpha->lineEdit(), u"x"_s);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(refusal, LocalizedString(6064));
    EXPECT_DOUBLE_EQ(shown->Probability_Alpha(), 0.93);
    // After the refusal the field shows the stored value again, not the rejected x.
    EXPECT_EQ(alpha->currentText(), u"0.93"_s);
    // Trailing blanks of the name are not kept; the tree shows the new name.
    steps.TypeAndLeave(steps.Control(u"EDName"_s), u"Mean  "_s);
    auto* rowType = dynamic_cast<TBorlexComboBox*>(steps.Control(u"CBRowType"_s));
    ASSERT_NE(rowType, nullptr);
    ASSERT_EQ(rowType->count(), 13);
    rowType->setFocus(Qt::TabFocusReason);
    // Home gives a known start at the first row. From there the loop presses Down as many times as
    // the numeric value of trfoolt_mean, which works because the rows follow the order of the
    // enum.
    QTest::keyClick(rowType, Qt::Key_Home);
    EXPECT_EQ(rowType->currentText(), TWClass_ReportFooterLine::FooterLineTypeCaption(TRepFooterLineType::trfoolt_text));
    for (int step = 0; step < int(TRepFooterLineType::trfoolt_mean); ++step)
        QTest::keyClick(rowType, Qt::Key_Down);
    EXPECT_EQ(steps.Control(u"LBFormula"_s)->property("text").toString(),
              TWClass_ReportFooterLine::FooterLineTypeFormula(TRepFooterLineType::trfoolt_mean));
    steps.TypeAndLeave(steps.Control(u"EDDecimals"_s), u"3"_s);
    // The column typed here is read back as CellJoin().
    steps.TypeAndLeave(steps.Control(u"EDToColumn"_s), u"2"_s);
    steps.CheckButton(u"CBConfidence"_s);
    alpha->setFocus(Qt::TabFocusReason);
    // From no selected item the first Down picks item 0, so count() presses end on the last item.
    // Starting further down would end there too, as Down does not move past the end. The last item
    // is 0.99, the value expected after the reread.
    for (int item = 0; item < alpha->count(); ++item)
        QTest::keyClick(alpha, Qt::Key_Down);
    EXPECT_TRUE(steps.PageCaptions().contains(u"%1: Mean"_s.arg(shown->SortID)))
        << steps.PageCaptions().join(u", "_s).toStdString();

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadSourceLayout(saved);
    ASSERT_NE(SourceReport(*reread), nullptr);
    const TWClass_ReportFooterLine* stored =
        SourceReport(*reread)->Report()->ReportBottomFooter()->FooterLines()->FooterLine(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FooterLineName(), u"Mean"_s);
    EXPECT_EQ(stored->FooterLineType(), TRepFooterLineType::trfoolt_mean);
    EXPECT_EQ(stored->Decimals(), 3);
    EXPECT_EQ(stored->CellJoin(), 2);
    EXPECT_TRUE(stored->UseConfidenceInterval());
    EXPECT_DOUBLE_EQ(stored->Probability_Alpha(), 0.99);
    driver.Stop();
}

// Starts from a table and turns it into a query by typing, so the page has to swap its panels
// while it is open.
TEST(ReportDataSourceFromClick, ATypedQueryDataSourceIsStoredFromItsBracketsAndShowsTheQueryOptions)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"report.WLO"_s;
    WriteSourceFixture(file, u"->SMPREP"_s);
    steps.Open();
    steps.OpenFile(file);
    steps.DoubleClickAt(SourceReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Data source"_s), nullptr);
    const TWClass_ReportDataSource* source = SourceReport(steps.Graphic())->Report()->ReportDataSource();
    QWidget* edit = steps.Control(u"EDDataSource"_s);
    ASSERT_NE(edit, nullptr);
    // Leaving the field untouched keeps the stored table whatever the entry shows.
    steps.TypeAndLeave(steps.Control(u"EDContents"_s), u"GW"_s);
    EXPECT_EQ(source->FullDataSource(), u"->SMPREP"_s);
    auto* field = qobject_cast<QComboBox*>(steps.Control(u"CBField"_s));
    ASSERT_NE(field, nullptr);
    // A combo box has a line edit only when it is editable, so this also establishes that a field
    // name can be typed freely.
    ASSERT_NE(field->lineEdit(), nullptr);
    steps.TypeAndLeave(field->lineEdit(), u"KIND2"_s);
    EXPECT_EQ(source->INVArtenField(), u"KIND2"_s);
    // Only the text between the brackets becomes the data source: "Deep wells" is dropped and "->
    // Wells deeper than 10 m" is stored.
    steps.TypeAndLeave(edit, u"Deep wells [-> Wells deeper than 10 m]"_s);
    EXPECT_EQ(source->FullDataSource(), u"-> Wells deeper than 10 m"_s);
    EXPECT_TRUE(steps.Control(u"PNMeasurementPoints"_s)->isHidden());
    EXPECT_FALSE(steps.Control(u"GBQueryOptions"_s)->isHidden());

    const QString saved = driver.Folder() + u"report copy.WLO"_s;
    steps.SaveAs(saved);
    const auto reread = RereadSourceLayout(saved);
    ASSERT_NE(SourceReport(*reread), nullptr);
    EXPECT_EQ(SourceReport(*reread)->Report()->ReportDataSource()->FullDataSource(), u"-> Wells deeper than 10 m"_s);
    // The field name was typed while the source was still a table, and it survives the change to a
    // query.
    EXPECT_EQ(SourceReport(*reread)->Report()->ReportDataSource()->INVArtenField(), u"KIND2"_s);
    driver.Stop();
}
