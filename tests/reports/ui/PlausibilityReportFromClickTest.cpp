// The pages of a plausibility report, from the click in the graphics window's property panel: a
// rule's name, mode, condition and message, the macro editor behind its build buttons, the rows the
// report shows, and all of it in the saved layout.
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "reports/calculated/TW_PlausiCalculator.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/TWFRM_PlausiCalculator.h"
#include "reports/ui/TWFRM_PlausibilityReport.h"
#include "schema/tables/TWFrame_PlausibilityReport.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Plausibility.h"

#include <QApplication>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PlausibilityReportFromClickDetail {

// Serves twice: as the position of the report element in the written layout and as the spot
// double-clicked in the window, so both have to stay the same rectangle.
const TWRect PrReportPlace{400, 600, 1600, 1800};

// The layouts of these tests hold the report as their first element, hence index 0. An element of
// another class there gives null through the cast.
TWClass_DrawReport* PrReport(const TWClass_Graphic& graphic)
{
    return dynamic_cast<TWClass_DrawReport*>(graphic.GraphicObjects()->ElementAt(0));
}

// The graphic has to hold a report as element 0, because the result of PrReport is used without a
// check. The cast here gives null when the report's calculator is of another class, which the
// callers assert against.
TWClass_PlausiCalculator* PrCalculator(const TWClass_Graphic& graphic)
{
    return dynamic_cast<TWClass_PlausiCalculator*>(PrReport(graphic)->Report()->PlausiCalculator());
}

// A layout whose only element is a plausibility report over the query "Wells" (none when the source
// is empty) with the rule "Low level".
void PrWriteLayout(const QString& file, const QString& source)
{
    auto layout = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layout->SetIsLayout(true);
    TWClass_Layers* layers = layout->Layers();
    // The layer is added only when a lookup by name fails, so that the lookup two lines below
    // finds one either way.
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // The active layer is chosen by number, and it has to be set before the new element takes its
    // layer from ActLayer.
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    auto* element = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawReport>();
    element->SetElementPosition(PrReportPlace);
    element->Basic()->SetLayer(layout->ActLayer());
    TWClass_Report& report = *element->Report();
    report.SetReportType(TGrfReportType::grfrp_calculated);
    report.SetCalcReportType(TGrfCalcReportType::grfcrp_Plausi);
    report.ReportDataSource()->SetDataSource(source);
    auto* calculator = dynamic_cast<TWClass_PlausiCalculator*>(report.PlausiCalculator());
    TWClass_Plausibility* rule =
        calculator->Plausibilities()->AddPlausibility(u"Low level"_s, u"$LEVEL$<10"_s, u"too low"_s);
    // Implausible is the starting state that the page test expects to find checked; choosing
    // plausible there is then a real change.
    rule->SetPlausiMode(pm_UnPlausible);
    element->SetExtention();
    layout->SaveToFile(file);
}

// Walks the frames the property panel shows and returns the first one of the wanted class, or null
// when there is none. The page has to be picked and the window settled first, otherwise the search
// sees the frames of the former selection.
template <class TFrame> TFrame* PrShownFrame(TGraphicsWindowSteps& steps)
{
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* shown = dynamic_cast<TFrame*>(frame))
            return shown;
    return nullptr;
}

// A click on the build button; the work is done on the macro editor it opens. Whether one opened.
bool PrBuild(TBorlexWindowDriver& driver, TBorlexSpeedButton* button,
             const std::function<void(TWFRM_DLG_EditMakro&)>& work)
{
    bool seen = false;
    // The handler has to be in place before the click: the editor is modal, so the click may not
    // return until somebody has answered the dialog.
    OnModal<TWFRM_DLG_EditMakro>(work, &seen);
    QTest::mouseClick(button, Qt::LeftButton);
    // Waits at most 200 times 20 ms, about four seconds, and stops as soon as the handler has run.
    // If no editor opens, the loop simply ends and the caller gets false.
    for (int i = 0; i < 200 && !seen; ++i)
        QTest::qWait(20);
    driver.Settle();
    return seen;
}

// The editor's text replaced key by key.
void PrTypeInEditor(TWFRM_DLG_EditMakro& dialog, const QString& text)
{
    dialog.Memo()->setFocus();
    dialog.Memo()->selectAll();
    // With all text selected, one Delete empties the memo, so the typed keys replace the old macro
    // instead of being added to it.
    QTest::keyClick(dialog.Memo(), Qt::Key_Delete);
    QTest::keyClicks(dialog.Memo(), text);
}

// A click on the radio button's circle, where a user clicks it.
void PrClickRadio(QAbstractButton* button)
{
    // Without a position QTest clicks the middle of the widget. Here the click goes 6 pixels from
    // the left edge at half height, so a button 20 pixels high is hit at (6, 10).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace PlausibilityReportFromClickDetail

using namespace PlausibilityReportFromClickDetail;

// Runs the whole way once: write a layout, open it, edit the rule's page, then the calculator's
// page, save under a new name and read that file back. The steps build on each other, as the
// values checked at the end are those left by the edits before.
TEST(PlausibilityReportFromClick, TheRuleAndCalculatorPagesWriteIntoTheReportAndTheSavedLayout)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    const QString file = driver.Folder() + u"plausi.WLO"_s;
    PrWriteLayout(file, u"Wells"_s);
    steps.Open();
    steps.OpenFile(file);
    // The double-click on the element is what brings up the property panel; the pages picked below
    // exist only once it is active.
    steps.DoubleClickAt(PrReportPlace);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    driver.Settle();
    // Calculator and rule are taken from the graphic open in the window, not from the layout
    // written before. The later checks on them therefore see what the pages wrote into the model,
    // before any saving.
    TWClass_PlausiCalculator* calculator = PrCalculator(steps.Graphic());
    ASSERT_NE(calculator, nullptr);
    TWClass_Plausibility* rule = calculator->Plausibilities()->Plausibility(0);
    ASSERT_NE(rule, nullptr);
    // The rule answers with the frame key for report rules rather than with its own class, and
    // this key is what leads to the page expected below.
    EXPECT_EQ(&rule->GetFrameClass(nullptr), &TWFrame_PlausibilityReport::StaticClass());

    // Picking the page, settling and only then looking for the frame is the order needed here, as
    // the panel has to build the page first.
    ASSERT_NE(steps.PickPageOf(rule), nullptr);
    driver.Settle();
    auto* page = PrShownFrame<TWFRM_PlausibilityReport>(steps);
    ASSERT_NE(page, nullptr) << "the page of a report's rule";
    EXPECT_EQ(page->EditName()->text(), u"Low level"_s);
    EXPECT_EQ(page->MemoFormula()->toPlainText(), u"$LEVEL$<10"_s);
    EXPECT_EQ(page->MemoMessage()->toPlainText(), u"too low"_s);
    EXPECT_TRUE(page->RdbUnplausible()->isChecked());
    EXPECT_EQ(page->GbxExpressionType()->title(), u"Type of expression"_s);
    EXPECT_EQ(page->RdbPlausible()->text(), u"plausible"_s);
    EXPECT_EQ(page->RdbUnplausible()->text(), u"implausible"_s);
    // The labels are reached by their object names, so renaming LB1, LB2 or LB3 in the page makes
    // findChild return null here.
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LB1"_s)->text(), u"Name:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LB2"_s)->text(), u"Expression:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LB3"_s)->text(), u"Message text:"_s);
    for (TBorlexSpeedButton* button : {page->BtnBuild1(), page->BtnBuild2()}) {
        EXPECT_EQ(button->toolTip(), u"Build"_s);
        EXPECT_FALSE(button->icon().isNull());
    }

    // The edit is also left, not just filled. The new name has to arrive in the rule and in the
    // caption of its page in the panel.
    steps.TypeAndLeave(page->EditName(), u"High level"_s);
    EXPECT_EQ(rule->Name(), u"High level"_s);
    EXPECT_TRUE(steps.PageCaptions().contains(u"High level"_s)) << steps.PageCaptions().join(u'|').toStdString();
    steps.CheckButton(u"RdB_Plausible"_s);
    EXPECT_EQ(rule->PlausiMode(), pm_Plausible);

    // Cancel keeps the condition; OK writes it into the rule and the memo.
    QString started;
    // The editor's first text is copied out while the dialog is alive and compared after it has
    // closed. The text typed before Cancel differs from the stored condition, so a value written
    // by mistake would show.
    ASSERT_TRUE(PrBuild(driver, page->BtnBuild1(), [&started](TWFRM_DLG_EditMakro& dialog) {
        started = dialog.Memo()->toPlainText();
        PrTypeInEditor(dialog, u"$LEVEL$>99"_s);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    }));
    // The editor starts from the rule's current condition, not from an empty text.
    EXPECT_EQ(started, u"$LEVEL$<10"_s);
    EXPECT_EQ(rule->Formula(), u"$LEVEL$<10"_s);
    EXPECT_EQ(page->MemoFormula()->toPlainText(), u"$LEVEL$<10"_s);
    // The same steps with OK: now both the rule and the memo on the page have to carry the new
    // condition.
    ASSERT_TRUE(PrBuild(driver, page->BtnBuild1(), [](TWFRM_DLG_EditMakro& dialog) {
        PrTypeInEditor(dialog, u"$LEVEL$>20"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    }));
    EXPECT_EQ(rule->Formula(), u"$LEVEL$>20"_s);
    EXPECT_EQ(page->MemoFormula()->toPlainText(), u"$LEVEL$>20"_s);
    // The second build button edits the message macro. The condition set just before is not
    // touched by it, which the reread layout confirms at the end.
    ASSERT_TRUE(PrBuild(driver, page->BtnBuild2(), [](TWFRM_DLG_EditMakro& dialog) {
        PrTypeInEditor(dialog, u"level $LEVEL$ high"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    }));
    EXPECT_EQ(rule->MessageMacro(), u"level $LEVEL$ high"_s);
    EXPECT_EQ(page->MemoMessage()->toPlainText(), u"level $LEVEL$ high"_s);

    // From here on the panel shows the calculator's page, and the pointer to the rule's page is
    // not used again.
    ASSERT_NE(steps.PickPageOf(calculator), nullptr);
    driver.Settle();
    auto* rows = PrShownFrame<TWFRM_PlausiCalculator>(steps);
    ASSERT_NE(rows, nullptr) << "the page of the report's rows";
    EXPECT_EQ(rows->Group1()->title(), u"Display values"_s);
    EXPECT_EQ(rows->RB1()->text(), u"all"_s);
    EXPECT_EQ(rows->RB2()->text(), u"Only plausible"_s);
    EXPECT_EQ(rows->RB3()->text(), u"Only implausible"_s);
    EXPECT_TRUE(rows->RB3()->isChecked()) << "a new report shows the implausible rows";
    // The report starts with the implausible rows, so RB2 and then RB1 are both changes. The last
    // one, all rows, is what the saved layout has to hold.
    steps.CheckButton(u"RB2"_s);
    EXPECT_EQ(calculator->PlausiPresentation(), pp_ShowPlausible);
    steps.CheckButton(u"RB1"_s);
    EXPECT_EQ(calculator->PlausiPresentation(), pp_ShowAll);

    // A second file name keeps the written layout apart from the saved one, so the values read
    // below can only come from this save.
    const QString saved = driver.Folder() + u"plausi copy.WLO"_s;
    steps.SaveAs(saved);
    // A fresh graphic reads the file, so nothing held in memory by the window can stand in for a
    // value that was not stored.
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(saved, nullptr);
    const TWClass_PlausiCalculator* stored = PrCalculator(*reread);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->PlausiPresentation(), pp_ShowAll);
    ASSERT_EQ(stored->Plausibilities()->Count(), 1);
    const TWClass_Plausibility* storedRule = stored->Plausibilities()->Plausibility(0);
    // All four values differ from those PrWriteLayout stored: "Low level" became "High level",
    // implausible became plausible, "<10" became ">20" and "too low" became the new macro. A save
    // that dropped an edit would fail here.
    EXPECT_EQ(storedRule->Name(), u"High level"_s);
    EXPECT_EQ(storedRule->PlausiMode(), pm_Plausible);
    EXPECT_EQ(storedRule->Formula(), u"$LEVEL$>20"_s);
    EXPECT_EQ(storedRule->MessageMacro(), u"level $LEVEL$ high"_s);
    driver.Stop();
}

// Each change of a report's rule is reported to the report: the name with 201, everything else
// with 203. Without a data source the condition's build button leaves it to the report's message
// and reports nothing; the message's build button opens the editor all the same.
TEST(PlausibilityReportPages, ChangesAreReportedAndTheConditionNeedsADataSource)
{
    // The report is built without a window or a layout file and gets no data source, which is the
    // condition the first build button depends on.
    auto element = TW_Borlex::CreateRoot<TWClass_DrawReport>();
    TWClass_Report& report = *element->Report();
    report.SetReportType(TGrfReportType::grfrp_calculated);
    report.SetCalcReportType(TGrfCalcReportType::grfcrp_Plausi);
    auto* calculator = dynamic_cast<TWClass_PlausiCalculator*>(report.PlausiCalculator());
    ASSERT_NE(calculator, nullptr);
    TWClass_Plausibility* rule =
        calculator->Plausibilities()->AddPlausibility(u"Low level"_s, u"$LEVEL$<10"_s, QString());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_PlausibilityReport>(rule);
    ASSERT_NE(page, nullptr);
    // Filling the controls from the rule must not count as an edit; otherwise merely opening a
    // page would mark the report as changed.
    EXPECT_TRUE(host.ChangeCodes().empty()) << "filling the page changes nothing";

    page->EditName()->setFocus();
    page->EditName()->selectAll();
    QTest::keyClick(page->EditName(), Qt::Key_Delete);
    QTest::keyClicks(page->EditName(), u"Lo"_s);
    EXPECT_EQ(rule->Name(), u"Lo"_s);
    // The number of codes per key press is left open: at least one has to arrive, and each has to
    // be 201. The list is copied because the count is needed again below.
    const std::vector<uint16_t> nameCodes = host.ChangeCodes();
    ASSERT_FALSE(nameCodes.empty());
    for (uint16_t code : nameCodes)
        EXPECT_EQ(code, 201);
    // The rule starts implausible or plausible by its own default, so the test clicks both buttons
    // and ends on implausible.
    PrClickRadio(page->RdbPlausible());
    EXPECT_EQ(rule->PlausiMode(), pm_Plausible);
    PrClickRadio(page->RdbUnplausible());
    EXPECT_EQ(rule->PlausiMode(), pm_UnPlausible);
    // Each click on a radio button adds exactly one code to those of the name, hence plus two.
    EXPECT_EQ(host.ChangeCodes().size(), nameCodes.size() + 2);
    EXPECT_EQ(host.ChangeCodes().back(), 203);

    // The baseline for both build buttons: the first may add nothing to it, the second adds one.
    const size_t before = host.ChangeCodes().size();
    {
        // The recorder lives only for this click, so it is gone before the macro editor opens
        // further down.
        TMessageDialogRecorder recorder;
        QTest::mouseClick(page->BtnBuild1(), Qt::LeftButton);
        ASSERT_EQ(recorder.Texts().size(), 1);
        // Both texts are simplified, so that line breaks and repeated spaces do not count as a
        // difference.
        EXPECT_EQ(recorder.Texts().value(0).simplified(), LocalizedString(3729).simplified());
    }
    EXPECT_EQ(host.ChangeCodes().size(), before) << "no change without a data source";
    EXPECT_EQ(rule->Formula(), u"$LEVEL$<10"_s);

    // The message may be built without one; Cancel still reports the report's change.
    bool seen = false;
    OnModal<TWFRM_DLG_EditMakro>(
        [](TWFRM_DLG_EditMakro& dialog) { QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton); }, &seen);
    // The click comes after the handler is registered, for the same reason as in PrBuild. The
    // handler presses Cancel, so the empty message macro has to survive.
    QTest::mouseClick(page->BtnBuild2(), Qt::LeftButton);
    for (int i = 0; i < 200 && !seen; ++i)
        QTest::qWait(20);
    ASSERT_TRUE(seen);
    // One code more than before although nothing was written: this button reports the change
    // whenever its editor has been open.
    EXPECT_EQ(host.ChangeCodes().size(), before + 1);
    EXPECT_EQ(host.ChangeCodes().back(), 203);
    EXPECT_TRUE(rule->MessageMacro().isEmpty());

    // The calculator's page: a click on a row choice sets it and reports 203; filling it does not.
    auto* rows = host.Bind<TWFRM_PlausiCalculator>(calculator);
    ASSERT_NE(rows, nullptr);
    // The codes are asked for the calculator, so those the rule's page caused earlier do not
    // count.
    EXPECT_EQ(host.ChangeCodes(calculator).size(), 0u);
    // The order matters: a new report already shows the implausible rows, so RB1 has to be clicked
    // first for the click on RB3 to be a change. Together they give the two codes expected below.
    PrClickRadio(rows->RB1());
    EXPECT_EQ(calculator->PlausiPresentation(), pp_ShowAll);
    PrClickRadio(rows->RB3());
    EXPECT_EQ(calculator->PlausiPresentation(), pp_ShowImplausible);
    EXPECT_EQ(host.ChangeCodes(calculator), (std::vector<uint16_t>{203, 203}));
}
