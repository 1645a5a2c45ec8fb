// The drawing-type page of a measured-curve series: each choice stores its type, shows the
// type's options in the tree and reports 203 once; help mode shows "Curve".
#include "PropertyFrameHost.h"

#include "gui/BorlexImages.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexRadioButton.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "logs/params/TW_DataSeqCurve.h"
#include "logs/params/TW_DataSeqGraphic.h"
#include "logs/params/TW_DataSeqPeakValues.h"
#include "logs/params/TW_DataSeqTable.h"
#include "logs/ui/TWFRM_DataSeqGraphic.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace DataSeqGraphicPageTestDetail {

// Clicks 6 pixels from the left edge at half height, for example at (6, 10) in a control 20 pixels
// high, so the click meets the button's mark and not the empty space behind a short text.
void Click(QWidget* control)
{
    QApplication::setActiveWindow(control->window());
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    QApplication::processEvents();
}

TEST(DataSeqGraphicPage, EachChoiceStoresItsTypeShowsItsOptionsAndReports203)
{
    RegisterFrameClasses();
    // The images have to exist while the page is built and are freed straight after. The icon
    // check in the loop therefore also shows that the buttons do not depend on the shared images
    // any more.
    CreateBorlexImages();
    auto graphic = TW_Borlex::CreateRoot<TWClass_DataSeqGraphic>();
    TPropertyFrameHost host{QSize(760, 560), 260};
    auto* page = dynamic_cast<TWFRM_DataSeqGraphic*>(host.Open(graphic.get()));
    FreeBorlexImages();
    ASSERT_NE(page, nullptr);
    // A new graphic draws bars.
    EXPECT_TRUE(page->ControlAs<TBorlexRadioButton>(u"RBBalken"_s)->isChecked());
    EXPECT_FALSE(host.NodeOf(graphic->Symbol()));

    // Shown and Hidden point at parts that belong to the graphic; the tree is asked whether it has
    // a node for them.
    const struct
    {
        const char* Radio;
        QString Caption;
        TDataSeqDrawType Type;
        const TW_Borlex* Shown;
        const TW_Borlex* Hidden; // none: every option is shown
    } cases[] = {
        {"RBTabelle", u"Table"_s, TDataSeqDrawType::dsqdt_table, graphic->Tabelle(), graphic->Curve()},
        {"RBSymbole", u"Symbols"_s, TDataSeqDrawType::dsqdt_symbols, graphic->Symbol(), graphic->Curve()},
        {"RBCurveSymbols", u"Curve+Symbols"_s, TDataSeqDrawType::dsqdt_CurveSymbols, graphic->Symbol(),
         nullptr},
        {"RBKurve", u"Curve"_s, TDataSeqDrawType::dsqdt_Curve, graphic->Ausreisser(), graphic->Symbol()},
        {"RBBalken", u"Bar chart"_s, TDataSeqDrawType::dsqdt_bar, graphic->Ausreisser(), graphic->Symbol()},
    };
    // One page runs through all rows, so each click starts from the type before it. Bars are the
    // starting type and come last; as the first row they would already be checked and the click
    // would be no change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Radio);
        auto* radio = page->ControlAs<TBorlexRadioButton>(QString::fromLatin1(c.Radio));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), c.Caption);
        EXPECT_FALSE(radio->toolTip().isEmpty());
        EXPECT_FALSE(radio->icon().isNull());
        // Drops the reports of the row before, so that the single 203 belongs to this click.
        host.Notes.clear();
        Click(radio);
        EXPECT_EQ(graphic->DrawType(), c.Type);
        EXPECT_EQ(host.ChangeCodes(graphic.get()), (std::vector<uint16_t>{203}));
        EXPECT_TRUE(host.NodeOf(c.Shown));
        if (c.Hidden)
            EXPECT_FALSE(host.NodeOf(c.Hidden));
    }
}

TEST(DataSeqGraphicPage, HelpModeShowsTheCurve)
{
    // The graphic starts with bars, so a checked curve button can only come from help mode, and
    // the stored type must still be bars afterwards.
    auto graphic = TW_Borlex::CreateRoot<TWClass_DataSeqGraphic>();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_DataSeqGraphic>(graphic.get());
    page->SetHelpCtrlClassMode(true);
    EXPECT_TRUE(page->ControlAs<TBorlexRadioButton>(u"RBKurve"_s)->isChecked());
    EXPECT_EQ(graphic->DrawType(), TDataSeqDrawType::dsqdt_bar);
    EXPECT_TRUE(host.ChangeCodes().empty());
    // The page is deleted here by hand, before the host and the graphic it is bound to go out of
    // scope.
    delete page;
}

} // namespace DataSeqGraphicPageTestDetail
