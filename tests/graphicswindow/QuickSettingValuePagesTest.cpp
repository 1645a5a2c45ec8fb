// The value pages of a layout's quick settings: each page the program registers for its setting,
// its captions, what typing stores (and refuses) with its change code; the range of a
// measured-curve element and the time range chosen in their dialogs, the selection parameter in
// the selector's own dialog, the search point edited in the page's dialog.
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/documents/quickview/TW_QVC_Coordinates.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/quickview/TW_QVC_ElementReference.h"
#include "graphics/documents/quickview/TW_QVC_PrintPageStartNumber.h"
#include "graphics/documents/quickview/TW_QVC_SelectionSelElement.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "gui/TFRM_Dlg_Date.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"
#include "graphics/elements/base/TWL_OType.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/groups/TW_GraphicGroup.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_Coordinates.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_DataSeqRangeSelElement.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_PrintPageStartNumber.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_SelectionSelElement.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineAxisRange.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineStartRelative.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineTimeAxisScale.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_DLG_Frame.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "querymodel/TW_Selector.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

// An element of an object frame that offers one query selector by name.
class TQuickSettingPagesSelectorElement : public TWClass_GraphicElementar
{
    // The class macro here pairs with BORLEX_CLASS_IMPL below the class, which names the same
    // class and its base; a change of name or base has to be made in both.
    BORLEX_CLASS(TQuickSettingPagesSelectorElement)

public:
    // The base class runs first, because the ident is set through Basic(), which belongs to the
    // inherited part of the element.
    void InitProperties() override
    {
        TWClass_GraphicElementar::InitProperties();
        Basic()->SetIdent(WLOT_DrawRectangle);
    }
    // Appends to the caller's list without clearing it, so names gathered from other elements
    // stay. It reports true even while the selector has no name yet.
    bool QView_HasQVSelectors(QStringList& list) const override
    {
        list.append(Selector->SelectorName());
        return true;
    }
    // The name is compared without regard to case, so "depth" finds a selector named "Depth"; any
    // other name gives null. The pointer stays owned by the element.
    TW_Borlex* QView_GetQVSelector(const QString& selectorName) const override
    {
        return selectorName.compare(Selector->SelectorName(), Qt::CaseInsensitive) == 0 ? Selector.get() : nullptr;
    }
    // Created together with the element and owned by it. TSelectorLayout keeps a raw pointer to
    // this selector, which is valid only as long as the element lives.
    std::unique_ptr<TWClass_Selector> Selector = TW_Borlex::CreateRoot<TWClass_Selector>();
};

BORLEX_CLASS_IMPL(TQuickSettingPagesSelectorElement, TWClass_GraphicElementar)

namespace QuickSettingValuePagesDetail {

// Replaces the whole text of the edit and leaves it by Tab, so the entry is finished when the
// helper returns and the caller can read the stored value at once. A null edit ends only this
// helper with a failure; the calling test goes on.
void QSTypeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    // Keyboard focus goes to a widget of the active window, so the window has to be activated
    // before setFocus.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    // Everything is selected so that the first key replaces the old text; without it "12" typed
    // into a field showing "1" would be added to the "1".
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

void QSClick(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    // The click lands 4 pixels from the left edge at half height, so on a button 24 pixels high it
    // hits the point (4, 12).
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QApplication::processEvents();
}

// Waits until no modal dialog is open any more.
void QSSettleDialogs()
{
    // Waits at most 400 times 10 ms, about four seconds, and then returns without a failure. The
    // tests therefore check their own "seen" flags afterwards. With no modal dialog open the loop
    // ends at once and only pending events are handled.
    for (int i = 0; i < 400 && QApplication::activeModalWidget(); ++i)
        QTest::qWait(10);
    QApplication::processEvents();
}

// Enters the field from the previous control by Tab, as a user does.
void QSTabInto(QWidget* before, QWidget* field)
{
    QApplication::setActiveWindow(before->window());
    // The previous control can itself be a field that opens a dialog when entered by Tab, as Y is
    // when X is entered. It gets the focus with another reason, so that the Tab reason belongs to
    // the tested field alone. The step also makes sure the field does not have the focus already,
    // since Qt sends no focus event for a widget that keeps it.
    before->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// With these settings "4,5" reads as 4.5 and the point groups thousands. The tests put them into
// force through a TWFormatSettingsScope held in a named local, so that it lasts to the end of the
// block.
TWFormatSettings QSGermanNumbers()
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    return settings;
}

// Checks that the registry finds exactly the page class TPage for the setting, then binds a page
// of that class to it. The check is an EXPECT because gtest's ASSERT macros need a function
// returning void; after a mismatch the page is still bound. The tests delete the returned page
// themselves, before the host and the setting go out of scope.
template <class TPage> TPage* QSPageOf(TPropertyFrameHost& host, TW_Borlex* setting)
{
    // Registration comes before the lookup, so each test can run alone and in any order.
    RegisterFrameClasses();
    EXPECT_EQ(FrameClassRegistry().FindClass(setting, nullptr), &FrameClassOf<TPage>());
    return host.template Bind<TPage>(setting);
}

// A live quick setting of the layout, as the quick view makes it.
template <class T> T* QSAddSetting(TWClass_Graphic& graphic)
{
    // The new setting belongs to the layout's live collection, so the returned pointer must not be
    // deleted or outlive the layout. It is null when the layout has no live collection, which the
    // callers check before use.
    TWClass_QVConfigs* live = graphic.QVLiveSelectors();
    EXPECT_NE(live, nullptr);
    return live ? live->AddClassToCollection<T>() : nullptr;
}

} // namespace QuickSettingValuePagesDetail

using namespace QuickSettingValuePagesDetail;

// Runs the same steps for each row: open the page, type a good value, type a refused one, switch
// to help mode. In the first row "12" is stored as 12 with code 202, "70000" then leaves the 12 in
// place, and help mode shows 1.
TEST(QuickSettingValuePages, EachCountIsStoredAsTypedWithItsCodeAndAWrongOneIsRefused)
{
    const struct
    {
        const char* Case;
        // The setting is made anew for each row, so no row sees a value stored by an earlier one.
        std::function<std::unique_ptr<TW_Borlex>()> Make;
        // The page type is a template argument of QSPageOf and differs by row; the function object
        // hides it behind the common frame type.
        std::function<TW3PropertyFrame*(TPropertyFrameHost&, TW_Borlex*)> Open;
        QString Edit;
        QString Label;
        QString Caption;
        QString Typed;
        int Stored;
        uint16_t Code;
        // Typed after the good value. The rows cover numbers that are too large ("70000", "51"),
        // too small ("1", "0") and text that is no number ("abc").
        QString Refused;
        // The sample value shown in help mode; it is independent of the stored one.
        int HelpValue;
    } cases[] = {
        {"page number", [] { return TW_Borlex::CreateRoot<TWClass_QVC_PrintPageStartNumber>(); },
         [](TPropertyFrameHost& host, TW_Borlex* s) { return QSPageOf<TWFRM_QVC_PrintPageStartNumber>(host, s); },
         u"REStartPage"_s, u"LBStart"_s, u"Start with page print number:"_s, u"12"_s, 12, 202, u"70000"_s, 1},
        {"page number letters", [] { return TW_Borlex::CreateRoot<TWClass_QVC_PrintPageStartNumber>(); },
         [](TPropertyFrameHost& host, TW_Borlex* s) { return QSPageOf<TWFRM_QVC_PrintPageStartNumber>(host, s); },
         u"REStartPage"_s, u"LBStart"_s, u"Start with page print number:"_s, u"3"_s, 3, 202, u"abc"_s, 1},
        {"main divisions", [] { return TW_Borlex::CreateRoot<TWClass_QVC_TimeLineTimeAxisScale>(); },
         [](TPropertyFrameHost& host, TW_Borlex* s) { return QSPageOf<TWFRM_QVC_TimeLineTimeAxisScale>(host, s); },
         u"EdMain"_s, u"LBMain"_s, u"Number of main divisions (~):"_s, u"12"_s, 12, 202, u"1"_s, 10},
        {"help ticks", [] { return TW_Borlex::CreateRoot<TWClass_QVC_TimeLineTimeAxisScale>(); },
         [](TPropertyFrameHost& host, TW_Borlex* s) { return QSPageOf<TWFRM_QVC_TimeLineTimeAxisScale>(host, s); },
         u"EdHelp"_s, u"LBHelp"_s, u"Help ticks:"_s, u"0"_s, 0, 201, u"51"_s, 4},
        {"relative start", [] { return TW_Borlex::CreateRoot<TWClass_QVC_TimeLineStartRelative>(); },
         [](TPropertyFrameHost& host, TW_Borlex* s) { return QSPageOf<TWFRM_QVC_TimeLineStartRelative>(host, s); },
         u"EDStartRel"_s, u"LB1"_s, u"Time line presentation for the last:"_s, u"65000"_s, 65000, 203, u"0"_s, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto setting = c.Make();
        // The help ticks start at a value the edit does not show yet.
        if (auto* scale = dynamic_cast<TWClass_QVC_TimeLineTimeAxisScale*>(setting.get())) {
            // The start values 5 and 2 differ from the typed 12 and 0. Typing has to make a real
            // change, or the comparison of the saved bytes below could not tell the two states
            // apart.
            scale->SetMainTick(5);
            scale->SetHelpTick(2);
        }
        TPropertyFrameHost host;
        auto* page = dynamic_cast<TWFRM_LayerColumnPage*>(c.Open(host, setting.get()));
        // A failed ASSERT leaves the whole test, so the rows after this one would not run either.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<TBorlexLabel*>(c.Label)->text(), c.Caption);
        auto* edit = page->ControlAs<TBorlexSpinEdit>(c.Edit);
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->toolTip().isEmpty());
        // The saved bytes cover the setting as a whole, so later comparisons also notice a change
        // to a property other than the edited one.
        const QByteArray opened = setting->SaveToBytes();
        EXPECT_TRUE(host.ChangeCodes().empty()) << "opening reports nothing";

        QSTypeInto(edit->Editor(), c.Typed);
        // The control's ident is also the ident of the property it edits, which lets one line read
        // back the stored value for all the page types.
        const uint8_t ident = uint8_t(TW3PropertyFrame::ControlIdent(edit));
        EXPECT_EQ(setting->GetPVInt32(ident), c.Stored);
        // Compared as a whole list: the code has to be reported exactly once for this setting,
        // with no other code beside it.
        EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{c.Code}));
        // Cleared so that the empty list expected after the refused text speaks for that step
        // alone.
        host.Notes.clear();
        const QByteArray typed = setting->SaveToBytes();
        EXPECT_NE(typed, opened);
        QSTypeInto(edit->Editor(), c.Refused);
        EXPECT_EQ(setting->SaveToBytes(), typed) << "the refused value leaves the stored one";
        EXPECT_TRUE(host.ChangeCodes().empty());

        // Help mode changes what the edit shows but not the setting: in the first row the edit
        // goes from 12 to 1 while the saved bytes still hold 12.
        page->SetHelpCtrlClassMode(true);
        EXPECT_EQ(edit->Value(), double(c.HelpValue));
        EXPECT_EQ(setting->SaveToBytes(), typed);
        // The page goes first, while the setting it is bound to and the host it sits in still
        // exist; these follow at the end of the loop body.
        delete page;
    }
}

TEST(QuickSettingValuePages, ThePeriodListShowsMonthsForAKindItDoesNotHoldAndStoresTheChosenKind)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineStartRelative>();
    // Weeks is a valid kind of the setting but has no entry among the five of the list, so the
    // page has to show something else.
    setting->SetStartRelativeType(tiaxrt_weeks);
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_TimeLineStartRelative>(host, setting.get());
    auto* kinds = page->ControlAs<TBorlexComboBox>(u"DRStartRel"_s);
    ASSERT_NE(kinds, nullptr);
    ASSERT_EQ(kinds->count(), 5);
    EXPECT_EQ(kinds->itemText(0), u"Minutes"_s);
    EXPECT_EQ(kinds->itemText(4), u"Years"_s);
    EXPECT_EQ(kinds->currentText(), u"Months"_s);
    // List and setting disagree here on purpose: "Months" is shown while weeks stays stored until
    // the user chooses.
    EXPECT_EQ(setting->StartRelativeType(), tiaxrt_weeks) << "showing stores nothing";

    // Chosen by the keyboard: one up from "Months" is "Days".
    QApplication::setActiveWindow(&host.Window);
    kinds->setFocus();
    QTest::keyClick(kinds, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(setting->StartRelativeType(), tiaxrt_days);
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203}));
    // Going back down stores months for real, where before it was merely displayed in place of
    // weeks.
    QTest::keyClick(kinds, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(setting->StartRelativeType(), tiaxrt_months);
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(kinds->currentText(), u"Months"_s);
    delete page;
}

TEST(QuickSettingValuePages, TheTimeAxisPageHasItsTitle)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineTimeAxisScale>();
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_TimeLineTimeAxisScale>(host, setting.get());
    EXPECT_EQ(page->windowTitle(), u"Axis scale time axis"_s);
    delete page;
}

// The page's own fields are a way into a dialog that holds a second page of the same class. The
// test enters X and cancels, then enters Y and confirms, so both fields are shown to open the
// dialog.
TEST(QuickSettingValuePages, TheSearchPointIsEditedInThePagesDialogAndReports321OnOK)
{
    const TWFormatSettingsScope german(QSGermanNumbers());
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_Coordinates>();
    setting->SetX(100);
    setting->SetY(200);
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_Coordinates>(host, setting.get());
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBX"_s)->text(), u"X:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBY"_s)->text(), u"Y:"_s);
    auto* x = page->ControlAs<TBorlexSpinEdit>(u"REX"_s);
    auto* y = page->ControlAs<TBorlexSpinEdit>(u"REY"_s);
    EXPECT_EQ(x->Value(), 100.0);
    EXPECT_EQ(x->Increment(), 100.0);

    // Cancelled: nothing changes, nothing is reported.
    bool opened = false;
    bool seen1 = false;
    // The answer is set up before the field is entered, because the dialog is modal and has to be
    // operated while it is open. The lambda writes to locals by reference, so the dialogs must be
    // settled before these go out of scope.
    OnModal<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        opened = true;
        // This is the page inside the dialog, not the one bound to the host. An ASSERT in here
        // leaves only the lambda, not the test.
        auto* inner = dynamic_cast<TWFRM_QVC_Coordinates*>(dialog.DlgFrame());
        ASSERT_NE(inner, nullptr);
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REX"_s)->Editor(), u"4,5"_s);
        QSClick(dialog.BtCancel());
    }, &seen1);
    QSTabInto(y, x);
    QSSettleDialogs();
    EXPECT_TRUE(seen1) << "the dialog opened";
    EXPECT_TRUE(opened);
    // The 4,5 typed in the dialog is dropped with Cancel, so X is still 100.
    EXPECT_EQ(setting->X(), 100.0);
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Confirmed: typed with the decimal comma, a refused text keeps the typed value.
    bool seen2 = false;
    OnModal<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        auto* inner = dynamic_cast<TWFRM_QVC_Coordinates*>(dialog.DlgFrame());
        ASSERT_NE(inner, nullptr);
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REX"_s)->Editor(), u"4,5"_s);
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REY"_s)->Editor(), u"-3500,125"_s);
        // The refused text comes after a good entry in the same field: Y has to fall back to the
        // -3500,125 just typed, not to the 200 the dialog opened with.
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REY"_s)->Editor(), u"abc"_s);
        EXPECT_EQ(setting->X(), 100.0) << "the dialog edits a copy";
        QSClick(dialog.BtOK());
    }, &seen2);
    QSTabInto(x, y);
    QSSettleDialogs();
    EXPECT_TRUE(seen2) << "the dialog opened";
    EXPECT_EQ(setting->X(), 4.5);
    // The fractions 0.5 and 0.125 are exact in binary, so the doubles can be compared for
    // equality.
    EXPECT_EQ(setting->Y(), -3500.125);
    EXPECT_EQ(x->Value(), 4.5);
    // Both coordinates changed, yet OK reports 321 once for the whole point.
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{321}));
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(x->Value(), 1000.0);
    EXPECT_EQ(y->Value(), 2000.0);
    delete page;
}

TEST(QuickSettingValuePages, TheSearchPointDialogLeftByEscapeChangesNothingAndOpensAgain)
{
    const TWFormatSettingsScope german(QSGermanNumbers());
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_Coordinates>();
    // Large coordinates with a fraction show that neither the page nor the dialog rounds them:
    // 3500000.5 and 5800000.25 are exact as doubles.
    setting->SetX(3500000.5);
    setting->SetY(5800000.25);
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_Coordinates>(host, setting.get());
    auto* x = page->ControlAs<TBorlexSpinEdit>(u"REX"_s);
    auto* y = page->ControlAs<TBorlexSpinEdit>(u"REY"_s);

    // Both fields typed over in the dialog, then Escape: the point and the page stay as they were.
    bool seen = false;
    OnModal<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        auto* inner = dynamic_cast<TWFRM_QVC_Coordinates*>(dialog.DlgFrame());
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->ControlAs<TBorlexSpinEdit>(u"REX"_s)->Value(), 3500000.5) << "the dialog shows the point";
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REX"_s)->Editor(), u"12,5"_s);
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REY"_s)->Editor(), u"-7"_s);
        // The key goes to the dialog itself rather than to the edit typed in last.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }, &seen);
    QSTabInto(y, x);
    QSSettleDialogs();
    // An ASSERT, because the checks below would also hold if no dialog had ever opened.
    ASSERT_TRUE(seen) << "the dialog opened";
    EXPECT_EQ(setting->X(), 3500000.5);
    EXPECT_EQ(setting->Y(), 5800000.25);
    EXPECT_EQ(x->Value(), 3500000.5);
    EXPECT_EQ(y->Value(), 5800000.25);
    EXPECT_TRUE(host.ChangeCodes().empty()) << "a cancelled dialog reports nothing";

    // The page opens the dialog again on the next entry, and its OK is taken.
    bool again = false;
    OnModal<TFRM_DLG_Frame>([&](TFRM_DLG_Frame& dialog) {
        auto* inner = dynamic_cast<TWFRM_QVC_Coordinates*>(dialog.DlgFrame());
        ASSERT_NE(inner, nullptr);
        // Only Y is typed this time. X has to come from the setting, so the 12,5 of the cancelled
        // round must not reappear when OK is taken.
        QSTypeInto(inner->ControlAs<TBorlexSpinEdit>(u"REY"_s)->Editor(), u"5800100,75"_s);
        QSClick(dialog.BtOK());
    }, &again);
    QSTabInto(x, y);
    QSSettleDialogs();
    ASSERT_TRUE(again) << "the dialog opened a second time";
    EXPECT_EQ(setting->X(), 3500000.5);
    EXPECT_EQ(setting->Y(), 5800100.75);
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{321}));
    delete page;
}

TEST(QuickSettingValuePages, TheTimeRangeIsChosenInTheDateTimeDialog)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineAxisRange>();
    // Times are days since 30 December 1899 with the time of day as the fraction. 1 March 2024 is
    // day 45352, and 0.25 of a day is 6 hours, so the start is 45352.25 and its text ends in
    // "06:00".
    const double start = double(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 1))) + 0.25;
    setting->SetStartAbsolute(start);
    setting->SetEndAbsolute(start + 30);
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_TimeLineAxisRange>(host, setting.get());
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBStartDate"_s)->text(), u"Start time:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBEndDate"_s)->text(), u"End time:"_s);
    EXPECT_EQ(page->EdVon()->text(), Ext_DateTimeToStrLocal(start));
    EXPECT_TRUE(page->EdVon()->text().endsWith(u"06:00"_s));
    // The field takes no typing; the value changes through the dialog, opened by the button or by
    // entering the field.
    EXPECT_TRUE(page->EdVon()->isReadOnly());

    // The end by its button: cancelled, then confirmed two days later.
    bool seen3 = false;
    OnModal<TWRF_WDTimeAxisTime>([](TWRF_WDTimeAxisTime& dialog) { QSClick(dialog.ButtonCancel()); }, &seen3);
    // The button's handler is called directly with the edit as its sender, in place of a mouse
    // click.
    page->EdBis()->OnButtonClick(page->EdBis());
    QSSettleDialogs();
    EXPECT_TRUE(seen3) << "the dialog opened";
    EXPECT_EQ(setting->EndAbsolute(), start + 30);
    EXPECT_TRUE(host.ChangeCodes().empty());
    bool seen4 = false;
    OnModal<TWRF_WDTimeAxisTime>([start](TWRF_WDTimeAxisTime& dialog) {
        // The dialog has to open with the end, 31 March 2024 06:00, and not with the start. The
        // new value of start + 32 is 2 April 2024 at the same time of day.
        EXPECT_DOUBLE_EQ(dialog.DateEdit()->GetValue(), start + 30);
        dialog.DateEdit()->SetValue(start + 32);
        QSClick(dialog.ButtonOK());
    }, &seen4);
    page->EdBis()->OnButtonClick(page->EdBis());
    QSSettleDialogs();
    EXPECT_TRUE(seen4) << "the dialog opened";
    EXPECT_DOUBLE_EQ(setting->EndAbsolute(), start + 32);
    EXPECT_EQ(page->EdBis()->text(), Ext_DateTimeToStrLocal(start + 32));
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203}));

    // The start by entering its field.
    host.Notes.clear();
    bool seen5 = false;
    OnModal<TWRF_WDTimeAxisTime>([start](TWRF_WDTimeAxisTime& dialog) {
        dialog.DateEdit()->SetValue(start - 1);
        QSClick(dialog.ButtonOK());
    }, &seen5);
    // Here the dialog opens on entry by Tab, without the button. The start moves back one day to
    // 29 February 2024 and reports the same code as the end.
    QSTabInto(page->EdBis(), page->EdVon());
    QSSettleDialogs();
    EXPECT_TRUE(seen5) << "the dialog opened";
    EXPECT_DOUBLE_EQ(setting->StartAbsolute(), start - 1);
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203}));
    page->SetHelpCtrlClassMode(true);
    // The sample end is 1 January of the current year, shown as a date without a time, so the
    // expected text is worked out at run time.
    EXPECT_EQ(page->EdBis()->text(), Ext_DateToLocalText(double(QDate(1899, 12, 30).daysTo(
                                         QDate(QDate::currentDate().year(), 1, 1)))));
    delete page;
}

namespace QuickSettingValuePagesDetail {

// A layout with one measured-curve element whose value axis the quick view may change.
struct TCurveLayout
{
    // The layer comes first because the curve refers to it by number, and it is made visible
    // before the visibility table is built. The quick setting is added last, when the curve and
    // its axis are complete.
    TCurveLayout()
    {
        Graphic->SetIsLayout(true);
        TWClass_Layer* layer = Graphic->Layers()->AddNewLayer(u"Curves"_s);
        layer->SetVisible(true);
        Curve = Graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawDataSequence>();
        Curve->Basic()->SetLayer(layer->Number());
        Graphic->Layers()->CreateVisTab();
        TWClass_ValueAxis* axis = Curve->SOParams()->ParameterAchse();
        // The axis is opened to quick configuration here; the range 1 to 9 set below is what the
        // page and its dialog are expected to show.
        axis->SetAllowQuickConfig(true);
        axis->SetUseMasterSkala(true);
        axis->Skala()->SetUserVon(1);
        axis->Skala()->SetUserBis(9);
        Range = QSAddSetting<TWClass_QVC_DataSeqRangeSelElement>(*Graphic);
    }
    // Owns the layout; the two pointers below refer into it and are valid as long as this struct.
    // Member initializers run before the constructor body, so the layout exists when the body
    // fills it.
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_DrawDataSequence* Curve = nullptr;
    TWClass_QVC_DataSeqRangeSelElement* Range = nullptr;
};

} // namespace QuickSettingValuePagesDetail

TEST(QuickSettingValuePages, WithoutAMeasuredCurveTheRangeListIsEmptyAndItsValuesDisabled)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    auto* range = QSAddSetting<TWClass_QVC_DataSeqRangeSelElement>(*graphic);
    ASSERT_NE(range, nullptr);
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_DataSeqRangeSelElement>(host, range);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LB1"_s)->text(), u"Axis range for:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBv"_s)->text(), u"from:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LBb"_s)->text(), u"to:"_s);
    // With nothing to choose there is no range to edit, so both value fields are disabled. Help
    // mode still shows its samples, although "Data sequence 1" is no entry of the empty list.
    EXPECT_EQ(page->CBLinkTo()->count(), 0);
    EXPECT_FALSE(page->REUserXV()->isEnabled());
    EXPECT_FALSE(page->REUserXB()->isEnabled());
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->CBLinkTo()->currentText(), u"Data sequence 1"_s);
    EXPECT_EQ(page->REUserXB()->Value(), 30.0);
    delete page;
}

TEST(QuickSettingValuePages, TheRangeOfTheChosenCurveIsEditedInTheRangeDialogAnd213IsReportedEitherWay)
{
    TCurveLayout layout;
    ASSERT_NE(layout.Range, nullptr);
    // A name without a match leaves the list at index -1. The later Down key then moves to entry
    // 0, which is a real change even though the list has one entry.
    layout.Range->SetElementName(u"no such element"_s);
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_DataSeqRangeSelElement>(host, layout.Range);
    ASSERT_EQ(page->CBLinkTo()->count(), 1);
    EXPECT_EQ(page->CBLinkTo()->itemText(0), u"Data sequence"_s);
    EXPECT_EQ(page->CBLinkTo()->currentIndex(), -1) << "a name that matches nothing selects nothing";
    EXPECT_FALSE(page->REUserXV()->isEnabled());
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Chosen by the keyboard: the element's range comes in, nothing is reported.
    QApplication::setActiveWindow(&host.Window);
    page->CBLinkTo()->setFocus();
    QTest::keyClick(page->CBLinkTo(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(layout.Range->ElementName(), u"Data sequence"_s);
    // The choice is resolved to the curve object itself, not just stored as a name.
    EXPECT_EQ(layout.Range->QVC_ElementReference()->ElementarReference, layout.Curve);
    EXPECT_EQ(page->REUserXV()->Value(), 1.0);
    EXPECT_EQ(page->REUserXB()->Value(), 9.0);
    EXPECT_TRUE(page->REUserXV()->isEnabled());
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Entering "to": the dialog with the focus on "to"; cancelled, the range stays and 213 is said.
    bool focusedTo = false;
    bool seen6 = false;
    OnModal<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
        EXPECT_DOUBLE_EQ(dialog.REVon()->Value(), 1.0);
        EXPECT_DOUBLE_EQ(dialog.REBis()->Value(), 9.0);
        // Pending focus events are handled first, so that the focus is read after it has settled.
        // It may sit on the spin edit or on the line edit inside it; both count.
        QApplication::processEvents();
        focusedTo = dialog.REBis()->hasFocus() || dialog.REBis()->Editor()->hasFocus();
        QSClick(dialog.ButtonCancel());
    }, &seen6);
    QSTabInto(page->REUserXV(), page->REUserXB());
    QSSettleDialogs();
    EXPECT_TRUE(seen6) << "the dialog opened";
    EXPECT_TRUE(focusedTo);
    EXPECT_EQ(layout.Range->UserTo(), 9.0);
    // The code comes although the dialog was cancelled and the range is unchanged, unlike the
    // search point and selection pages, which report nothing on Cancel.
    EXPECT_EQ(host.ChangeCodes(layout.Range), (std::vector<uint16_t>{213}));
    // Asks the window for its focus widget, which Qt remembers even while the window is not
    // active. With the focus on the list, the next entry into a value field is a fresh one.
    EXPECT_EQ(page->window()->focusWidget(), page->CBLinkTo()) << "the focus goes to the element list";

    // Entering "from", typed with the decimal comma and confirmed.
    host.Notes.clear();
    const TWFormatSettingsScope german(QSGermanNumbers());
    bool seen7 = false;
    OnModal<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
        // Types without a closing Tab, unlike QSTypeInto, so the click on OK has to take over the
        // last text as it stands in the edit.
        for (auto [edit, text] : {std::pair{dialog.REVon(), u"0,5"_s}, std::pair{dialog.REBis(), u"30"_s}}) {
            edit->Editor()->setFocus();
            edit->Editor()->selectAll();
            QTest::keyClicks(edit->Editor(), text);
        }
        QSClick(dialog.ButtonOK());
    }, &seen7);
    QSTabInto(page->CBLinkTo(), page->REUserXV());
    QSSettleDialogs();
    EXPECT_TRUE(seen7) << "the dialog opened";
    EXPECT_EQ(layout.Range->UserFrom(), 0.5);
    EXPECT_EQ(layout.Range->UserTo(), 30.0);
    EXPECT_EQ(page->REUserXV()->Value(), 0.5);
    // Both ends changed, from 1 and 9 to 0.5 and 30, but 213 is reported once.
    EXPECT_EQ(host.ChangeCodes(layout.Range), (std::vector<uint16_t>{213}));
    delete page;
}

namespace QuickSettingValuePagesDetail {

// A layout with an object frame whose element offers the selector "Depth" with a number
// parameter, and the selection quick setting.
struct TSelectorLayout
{
    TSelectorLayout()
    {
        Graphic->SetIsLayout(true);
        auto* frame = Graphic->GraphicObjects()->AddClassToCollection<TWClass_GraphicGroup>();
        frame->Basic()->SetIdent(WLOT_MObjectFrame);
        auto element = TW_Borlex::CreateRoot<TQuickSettingPagesSelectorElement>();
        // The pointer is taken before the element is moved into the frame. It stays valid, because
        // the move hands over ownership and leaves the selector where it is.
        Selector = element->Selector.get();
        Selector->SetSelectorName(u"Depth"_s);
        // The placeholder in the expression is what gives the selector a parameter; the test
        // asserts HasParam() before it relies on the parameter field.
        Selector->SetExpressionMacro(u"$ENDDEPTH$ > %NUMERICPARAM"_s);
        // The parameter is kept as text with a decimal point whatever the user's number format:
        // "12.5" is stored and "12,5" is shown under the German settings.
        Selector->SetSelectorDefaultParam(u"12.5"_s);
        frame->AddElement(std::move(element));
        Selection = QSAddSetting<TWClass_QVC_SelectionSelElement>(*Graphic);
    }
    std::unique_ptr<TWClass_Graphic> Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TWClass_Selector* Selector = nullptr;
    TWClass_QVC_SelectionSelElement* Selection = nullptr;
};

} // namespace QuickSettingValuePagesDetail

TEST(QuickSettingValuePages, TheSelectionParameterIsEditedInTheSelectorsDialogAndReports203OnOK)
{
    const TWFormatSettingsScope german(QSGermanNumbers());
    TSelectorLayout layout;
    ASSERT_NE(layout.Selection, nullptr);
    ASSERT_TRUE(layout.Selector->HasParam());
    TPropertyFrameHost host;
    auto* page = QSPageOf<TWFRM_QVC_SelectionSelElement>(host, layout.Selection);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LB1"_s)->text(), u"Name of the selection:"_s);
    EXPECT_EQ(page->findChild<TBorlexLabel*>(u"LB2"_s)->text(), u"Parameter:"_s);
    ASSERT_EQ(page->CBLinkTo()->count(), 1);
    EXPECT_EQ(page->CBLinkTo()->currentIndex(), -1);
    EXPECT_TRUE(page->EDParam()->text().isEmpty());
    EXPECT_FALSE(page->EDParam()->isEnabled());

    QApplication::setActiveWindow(&host.Window);
    page->CBLinkTo()->setFocus();
    QTest::keyClick(page->CBLinkTo(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(layout.Selection->SelectorName(), u"Depth"_s);
    // The setting is linked to the frame element's own selector, which is why a confirmed dialog
    // can change the selector's default parameter further down.
    EXPECT_EQ(layout.Selection->SelectorInstance, layout.Selector);
    EXPECT_EQ(page->EDParam()->text(), u"12,5"_s) << "the parameter as the user writes numbers";
    EXPECT_EQ(layout.Selection->Param(), u"12.5"_s);
    EXPECT_TRUE(page->EDParam()->isEnabled());
    EXPECT_TRUE(host.ChangeCodes().empty());

    // Cancelled: nothing.
    bool seen8 = false;
    OnModal<TFRM_Dlg_Number>([](TFRM_Dlg_Number& dialog) { QSClick(dialog.ButtonCancel()); }, &seen8);
    // The field is entered from the list each time, since a new entry by Tab is what opens the
    // dialog.
    QSTabInto(page->CBLinkTo(), page->EDParam());
    QSSettleDialogs();
    EXPECT_TRUE(seen8) << "the dialog opened";
    EXPECT_EQ(layout.Selection->Param(), u"12.5"_s);
    EXPECT_TRUE(host.ChangeCodes().empty());
    // Confirmed with a comma.
    bool seen9 = false;
    OnModal<TFRM_Dlg_Number>([](TFRM_Dlg_Number& dialog) {
        dialog.EDNumber()->selectAll();
        QTest::keyClicks(dialog.EDNumber(), u"20,25"_s);
        QSClick(dialog.ButtonOK());
    }, &seen9);
    QSTabInto(page->CBLinkTo(), page->EDParam());
    QSSettleDialogs();
    EXPECT_TRUE(seen9) << "the dialog opened";
    // OK writes to both places: the selector's default parameter and the setting's own parameter
    // become "20.25", while the page shows "20,25".
    EXPECT_EQ(layout.Selector->SelectorDefaultParam(), u"20.25"_s);
    EXPECT_EQ(layout.Selection->Param(), u"20.25"_s);
    EXPECT_EQ(page->EDParam()->text(), u"20,25"_s);
    EXPECT_EQ(host.ChangeCodes(layout.Selection), (std::vector<uint16_t>{203}));

    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(page->CBLinkTo()->currentText(), u"Selection 1"_s);
    EXPECT_EQ(page->EDParam()->text(), u"20"_s);
    delete page;
}
