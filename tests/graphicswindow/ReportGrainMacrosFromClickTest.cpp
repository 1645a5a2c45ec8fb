// From the click in the layout editor: the macro editor of a grain-size sheet's parameter page
// offers the sheet's macros in their five groups, and a macro double-clicked there goes into the
// sheet's parameters and into the saved layout.
#include "ModalDialogAnswers.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexMemo.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportGrainConfigMain.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/ui/TWFRM_ReportGrainConfigMain.h"
#include <QPushButton>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportGrainMacrosFromClickDetail {

// The layout built in the test gets a single element, so index 0 is its report. The cast gives
// null when the element there is of another class.
const TWClass_DrawReport* FirstReport(const TWClass_Graphic& graphic)
{
    return dynamic_cast<const TWClass_DrawReport*>(graphic.GraphicObjects()->ElementAt(0));
}

} // namespace ReportGrainMacrosFromClickDetail

using namespace ReportGrainMacrosFromClickDetail;

// The parameters are followed through four places: the file the test writes, the page and dialog
// the window opens from it, the layout held by the window, and a copy saved and read again. Each
// stage relies on the one before, so a missing page or button ends the test at once.
TEST(ReportGrainMacrosFromClick, AMacroPickedInTheEditorGoesIntoTheSheetsParameters)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    // The same rectangle places the sheet and later tells the double-click where to land, so the
    // two can't drift apart.
    const TWRect place{400, 600, 1600, 1800};
    {
        // The layout exists only within this block. The window opened afterwards gets the sheet
        // from the file alone and shares no object with it.
        auto layout = QVTestLayouts::Layout(u"Grain"_s);
        TWClass_Layers* layers = layout->Layers();
        // Added only when missing, so the lookup by name that follows finds a layer whether or not
        // the new layout already brought one.
        if (!layers->FindLayer(u"Layer 1"_s))
            layers->AddNewLayer(u"Layer 1"_s);
        // The layer has to be active before the report is made, since the report takes its layer
        // from ActLayer() below.
        layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
        auto* report = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawReport>();
        report->SetElementPosition(place);
        report->Basic()->SetLayer(layout->ActLayer());
        // These two settings make it a calculated grain-size report, the kind whose parameter page
        // the test looks for in the window.
        report->Report()->SetReportType(TGrfReportType::grfrp_calculated);
        report->Report()->SetCalcReportType(TGrfCalcReportType::grfcrp_GrainMain);
        report->SetExtention();
        layout->SaveToFile(driver.Folder() + u"grain.WLO"_s);
    }
    steps.Open();
    steps.OpenFile(driver.Folder() + u"grain.WLO"_s);
    steps.DoubleClickAt(place);
    ASSERT_TRUE(steps.Window().Props_PageActive());
    ASSERT_NE(steps.PickPage(u"Particle size parameter"_s), nullptr);
    driver.Settle();
    TWFRM_ReportGrainConfigMain* page = nullptr;
    // The window may hold several property frames, so the page is found by its class. If more than
    // one matched, the last would be taken.
    for (TW3PropertyFrame* frame : steps.Frames())
        if (auto* shown = dynamic_cast<TWFRM_ReportGrainConfigMain*>(frame))
            page = shown;
    ASSERT_NE(page, nullptr) << "the sheet's parameter page";
    auto* build = page->findChild<QPushButton*>(u"btn_Create"_s);
    ASSERT_NE(build, nullptr);

    QStringList groups;
    bool seen = false;
    // The answer is set up before the button is clicked, because a modal dialog keeps control
    // until it is closed. The lambda does its work while the dialog is open, and "seen" tells the
    // test body that it ran.
    OnModal<TWFRM_DLG_EditMakro>(
        [&groups](TWFRM_DLG_EditMakro& dialog) {
            TBorlexCxTreeList* list = dialog.ParamList();
            // Only top-level items are read, which are the group titles; the macros hang below
            // them.
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                groups.append(list->topLevelItem(i)->text(0));
            EXPECT_TRUE(dialog.LBInfo()->text().isEmpty()) << "no object is needed";
            QTreeWidgetItem* d50 = nullptr;
            // The iterator walks the whole tree, groups included. The test for no children keeps a
            // group title from matching, and the walk ends at the first "d50".
            for (QTreeWidgetItemIterator it(list); *it && !d50; ++it)
                if ((*it)->childCount() == 0 && (*it)->text(0) == u"d50"_s)
                    d50 = *it;
            // An ASSERT leaves just the function it stands in, here the lambda, so the test body
            // would still go on to its own checks.
            ASSERT_NE(d50, nullptr);
            // An item in a collapsed branch or outside the view has no usable rectangle. So the
            // group is opened, the row scrolled into view and pending events handled before the
            // position is read.
            list->expandItem(d50->parent());
            list->scrollToItem(d50);
            QApplication::processEvents();
            const QRect row = list->visualItemRect(d50);
            // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not
            // to the tree widget itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
            EXPECT_TRUE(dialog.Memo()->toPlainText().contains(u"$%GRAINd50$"_s))
                << dialog.Memo()->toPlainText().toStdString();
            QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        },
        &seen);
    QTest::mouseClick(build, Qt::LeftButton);
    // Waits in steps of 20 ms, at most 200 of them, so about four seconds, and stops as soon as
    // the dialog was handled.
    for (int i = 0; i < 200 && !seen; ++i)
        QTest::qWait(20);
    driver.Settle();
    ASSERT_TRUE(seen);
    // Comparing whole lists fixes the order of the groups as well as their names.
    EXPECT_EQ(groups, (QStringList{u"Calculated parameters"_s, u"Presieve"_s, u"Sieve parameter"_s,
                                   u"Hydrometer parameter"_s, u"Additional information"_s}));
    // Read from the layout in the window, not from the dialog's text, so it shows that OK carried
    // the macro over.
    const TWClass_ReportGrainConfigMain* config =
        FirstReport(steps.Graphic())->Report()->ReportGrainConfigMain();
    EXPECT_TRUE(config->Params().contains(u"$%GRAINd50$"_s)) << config->Params().toStdString();

    const QString saved = driver.Folder() + u"grain copy.WLO"_s;
    steps.SaveAs(saved);
    // A fresh layout read from the saved file can't have the macro from memory. It is compared
    // before the driver stops, while the window's layout that "config" points into is still there.
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    reread->LoadFromFileExt(saved, nullptr);
    ASSERT_NE(FirstReport(*reread), nullptr);
    EXPECT_EQ(FirstReport(*reread)->Report()->ReportGrainConfigMain()->Params(), config->Params());
    driver.Stop();
}
