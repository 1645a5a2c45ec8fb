// The quick settings of chart axes on their pages (no layout offers them before charts do): the
// user's own range chosen in the range dialog, which ticking opens at once; the decimals typed
// and letters refused; the formula from the macro editor, the focus back in the tree either way;
// the divisions by step or by number.
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/quickview/TW_QVC_AxisScale.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineStartRelative.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_XAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"
#include "graphics/documents/quickview/TW_QVC_YAxisParam.h"
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisParamBase.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisRangeBase.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_AxisScale.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace ChartAxisQuickSettingsDetail {

// Types a number and leaves the field by Tab, which ends the input. The window is activated first,
// since focus and keys need it. A failed assertion leaves this helper but not the calling test.
void TypeInto(TBorlexSpinEdit* spin, const QString& text)
{
    ASSERT_NE(spin, nullptr);
    QLineEdit* edit = spin->Editor();
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

// Clicks near the left edge, where check boxes and radio buttons draw their mark; push buttons
// accept a click there too.
void Click(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QApplication::processEvents();
}

// Call this before the click that opens the dialog. The timer cannot fire until events are
// processed, which happens in the modal dialog's own event loop, while the click that opened it is
// still waiting.
template <class T> void OnDialog(std::function<void(T&)> handler)
{
    // The handler is captured by copy, because the function has returned and its parameter is gone
    // when the timer fires.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        handler(*dialog);
        // A handler that leaves the dialog open would keep the opening click waiting for ever, so
        // the dialog is rejected here as a last resort.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// For fields inside a dialog that OnDialog has already activated, so no window is activated here.
// No Tab is sent either: the OK click that follows has to take over the text as it stands.
void TypeOver(TBorlexSpinEdit* spin, const QString& text)
{
    spin->Editor()->setFocus();
    spin->Editor()->selectAll();
    QTest::keyClicks(spin->Editor(), text);
}

// With these settings "12,75" is read as 12.75. They take effect through a TWFormatSettingsScope
// and last as long as that object lives.
TWFormatSettings GermanNumbers()
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    return settings;
}

// The table ties each class number to its class name and, where one is given, its caption. The
// number must lead to the right class, since objects are created by it. Further defaults are
// checked on single objects after the loop.
TEST(ChartAxisQuickSettings, TheSettingsHaveTheirItemsDefaultsCaptionsAndChangeCode)
{
    const struct
    {
        uint16_t Number;
        const char* Name;
        QString Caption;
    } cases[] = {
        {479, "TWClass_QVC_XAxisParam", u"X-Axis parameter"_s},
        {480, "TWClass_QVC_YAxisParam", u"Y-Axis parameter"_s},
        {482, "TWClass_QVC_TimeLineLeftAxisParam", u"Parameter for left axis"_s},
        {489, "TWClass_QVC_TimeLineRightAxisParam", u"Parameter for right axis"_s},
        {594, "TWClass_QVC_XAxisRange", u"X-Axis range"_s},
        {595, "TWClass_QVC_YAxisRange", u"Y-Axis range"_s},
        {1059, "TWClass_QVC_XAxisScale", QString()},
        {1060, "TWClass_QVC_YAxisScale", QString()},
        {1251, "TWClass_QVC_TimeLineYAxisScaleLeft", QString()},
        {1252, "TWClass_QVC_TimeLineYAxisScaleRight", QString()},
        {476, "TWClass_QVC_TimeLineAxisRange", QString()},
        {448, "TWClass_QVC_TimeLineStartRelative", QString()},
        {1253, "TWClass_QVC_TimeLineTimeAxisScale", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto setting = TW_ClassRegistry::Current().CreateClassByNumber(c.Number);
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->ClassType().Name(), QString::fromLatin1(c.Name));
        EXPECT_EQ(setting->ClassChangeMsg(), 203);
        // An empty caption in the table means that the caption is not checked for that class, not
        // that it is expected to be empty.
        if (!c.Caption.isEmpty()) {
            EXPECT_EQ(setting->GetUserClassName(), c.Caption);
        }
        // Saved and read back, the setting keeps its items.
        auto again = TW_ClassRegistry::Current().CreateClassByNumber(c.Number);
        // A second object is filled from the first one's bytes and saved again. Equal bytes show
        // that an item is neither lost nor altered on the way, without naming the items one by
        // one.
        again->LoadFromBytes(setting->SaveToBytes());
        EXPECT_EQ(again->SaveToBytes(), setting->SaveToBytes());
    }
    auto param = TW_Borlex::CreateRoot<TWClass_QVC_XAxisParam>();
    EXPECT_FALSE(param->UserRange());
    EXPECT_EQ(param->UserVon(), 0.0);
    EXPECT_EQ(param->UserBis(), 100.0);
    EXPECT_EQ(param->Decimals(), 2);
    auto relative = TW_Borlex::CreateRoot<TWClass_QVC_TimeLineStartRelative>();
    EXPECT_EQ(relative->StartRelativeType(), tiaxrt_years);
    EXPECT_EQ(relative->StartRelative(), 10u);
    auto scale = TW_Borlex::CreateRoot<TWClass_QVC_YAxisScale>();
    EXPECT_FALSE(scale->UseMainTick());
    EXPECT_EQ(scale->MainTick(), 0);
}

TEST(ChartAxisQuickSettings, TickingTheUserRangeOpensTheDialogAndACancelKeepsTheOldRange)
{
    RegisterFrameClasses();
    auto range = TW_Borlex::CreateRoot<TWClass_QVC_XAxisRange>();
    // 5 and 50 differ from the defaults 0 and 100, so a cancel that reset the range would not go
    // unnoticed.
    range->SetUserVon(5);
    range->SetUserBis(50);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_AxisRangeBase>(range.get());
    EXPECT_EQ(page->LB1()->text(), u"X-Axis range:"_s);
    EXPECT_FALSE(page->BTUser()->isEnabled());
    bool opened = false;
    // The handler is set up before the box is ticked, because ticking opens the dialog by itself,
    // without the range button.
    OnDialog<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
        opened = true;
        EXPECT_DOUBLE_EQ(dialog.REVon()->Value(), 5.0);
        Click(dialog.ButtonCancel());
    });
    Click(page->CBUser());
    EXPECT_TRUE(opened);
    // Cancelling concerns the numbers only: the tick stays, the old range 5 to 50 now applies and
    // the range button becomes usable.
    EXPECT_TRUE(range->UserRange());
    EXPECT_EQ(range->UserVon(), 5.0);
    EXPECT_EQ(range->UserBis(), 50.0);
    EXPECT_TRUE(page->BTUser()->isEnabled());
    // Ticking and cancelling together give one report. The notes are not cleared in this test, so
    // the later comparisons list every code since the page was opened.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203}));

    // The range button, typed with the German comma and confirmed.
    const TWFormatSettingsScope german(GermanNumbers());
    OnDialog<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
        TypeOver(dialog.REVon(), u"-2,5"_s);
        TypeOver(dialog.REBis(), u"12,75"_s);
        Click(dialog.ButtonOK());
    });
    Click(page->BTUser());
    EXPECT_EQ(range->UserVon(), -2.5);
    EXPECT_EQ(range->UserBis(), 12.75);
    // Unticked the range stays stored, the button is off.
    Click(page->CBUser());
    EXPECT_FALSE(range->UserRange());
    EXPECT_EQ(range->UserBis(), 12.75);
    EXPECT_FALSE(page->BTUser()->isEnabled());
    // The second 203 comes from the confirmed dialog and the third from taking the tick away.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203, 203, 203}));

    // Decimals: a digit is stored, letters are refused and the stored value stays.
    TypeInto(page->EdKomma(), u"4"_s);
    EXPECT_EQ(range->Decimals(), 4);
    TypeInto(page->EdKomma(), u"a"_s);
    EXPECT_EQ(range->Decimals(), 4);
    EXPECT_EQ(page->EdKomma()->IntValue(), 4);
    // The accepted digit adds one code, 202 instead of the 203 of the range. The refused letter
    // adds none.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203, 203, 203, 202}));
    delete page;
}

TEST(ChartAxisQuickSettings, TheRangeCaptionEndsInOneColonMoreAlsoAfterItsOwn)
{
    RegisterFrameClasses();
    // A range whose caption ends with a colon already.
    struct TColonRange : TWClass_QVC_YAxisRange
    {
        // The local type changes nothing but the caption, so the page treats it like any other
        // Y-axis range.
        QString GetFrameCaption() const override { return u"Y range:"_s; }
    };
    TColonRange range;
    // The range is a local object made without CreateRoot, so its properties are set up by hand
    // before the page reads them.
    range.InitProperties();
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_AxisRangeBase>(&range);
    // The page appends its colon without looking at the end of the caption: "Y range:" becomes "Y
    // range::".
    EXPECT_EQ(page->LB1()->text(), u"Y range::"_s);
    delete page;
}

TEST(ChartAxisQuickSettings, TheFormulaComesFromTheEditorAndTheFocusGoesBackToTheTree)
{
    RegisterFrameClasses();
    auto param = TW_Borlex::CreateRoot<TWClass_QVC_YAxisParam>();
    param->SetFormula(u"$WST:OLD$"_s);
    TPropertyFrameHost host;
    // The object is set through the handler here, not by Bind, so that the page stands in the host
    // window beside the tree. Pending events run before the page is fetched as frame 0.
    host.Handler.SetPropertyObject(param.get());
    QApplication::processEvents();
    auto* page = dynamic_cast<TWFRM_QVC_AxisParamBase*>(host.Frame(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LB1()->text(), u"Y-Axis parameter"_s);
    EXPECT_EQ(page->EdtFormula()->text(), u"$WST:OLD$"_s);
    OnDialog<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) { Click(dialog.ButtonCancel()); });
    Click(page->BTFormula());
    EXPECT_EQ(param->Formula(), u"$WST:OLD$"_s);
    EXPECT_TRUE(host.ChangeCodes().empty());
    // The window's own focus widget is asked, which also works when the window is not the active
    // one after the dialog has closed.
    EXPECT_EQ(host.Window.focusWidget(), host.Tree) << "the focus is back in the tree";
    OnDialog<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        // The editor opens with the old formula in it, so everything is selected first; otherwise
        // the new text would be added to the old.
        dialog.Memo()->selectAll();
        QTest::keyClicks(dialog.Memo(), u"$WST:WSTABS$"_s);
        Click(dialog.ButtonOK());
    });
    Click(page->BTFormula());
    EXPECT_EQ(param->Formula(), u"$WST:WSTABS$"_s);
    EXPECT_EQ(page->EdtFormula()->text(), u"$WST:WSTABS$"_s);
    // A single code after two visits to the editor: the confirmed one reported 203, the cancelled
    // one nothing.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203}));
    // The axis title, key by key.
    page->TbxAxisLabel()->setFocus();
    QTest::keyClicks(page->TbxAxisLabel(), u"pH"_s);
    EXPECT_EQ(param->AxisLabel(), u"pH"_s);
    // Unlike the formula, the title is stored with each key, so the two letters of "pH" add two
    // codes 202.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{203, 202, 202}));
}

// Step and number are two separate values, and UseMainTick says which one applies. Changing the
// mode enables one field and disables the other, but leaves both values stored.
TEST(ChartAxisQuickSettings, TheDivisionsGoByStepOrByNumberAndKeepBoth)
{
    RegisterFrameClasses();
    const TWFormatSettingsScope german(GermanNumbers());
    auto scale = TW_Borlex::CreateRoot<TWClass_QVC_XAxisScale>();
    // Both values are set while UseMainTick keeps its default false, so the page must open in step
    // mode with the number field disabled.
    scale->SetStep(2.5);
    scale->SetMainTick(4);
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_AxisScale>(scale.get());
    EXPECT_TRUE(page->RBMain()->isChecked());
    EXPECT_TRUE(page->REEdit()->isEnabled());
    EXPECT_FALSE(page->EdAnzahlMain()->isEnabled());
    TypeInto(page->REEdit(), u"0,125"_s);
    EXPECT_EQ(scale->Step(), 0.125);
    Click(page->RBAnzahl());
    EXPECT_TRUE(scale->UseMainTick());
    EXPECT_FALSE(page->REEdit()->isEnabled());
    EXPECT_TRUE(page->EdAnzahlMain()->isEnabled());
    // After the change to numbers the step just typed and the count 4 set at the start are both
    // still there, so a user can go back without typing again.
    EXPECT_EQ(scale->Step(), 0.125);
    EXPECT_EQ(scale->MainTick(), 4);
    // Counts typed are stored; letters are refused and the stored count stays.
    TMessageDialogRecorder messages;
    TypeInto(page->EdAnzahlMain(), u"12"_s);
    EXPECT_EQ(scale->MainTick(), 12);
    TypeInto(page->EdHelp(), u"xy"_s);
    // The start value 0 stays after "xy". The same field then accepts "3", so a refusal does not
    // block later input.
    EXPECT_EQ(scale->HelpTick(), 0);
    TypeInto(page->EdHelp(), u"3"_s);
    EXPECT_EQ(scale->HelpTick(), 3);
    // How many reports the inputs cause is left open; what counts is that there is at least one
    // and that each carries 203.
    const std::vector<uint16_t> codes = host.ChangeCodes();
    EXPECT_FALSE(codes.empty());
    EXPECT_TRUE(std::all_of(codes.begin(), codes.end(), [](uint16_t code) { return code == 203; }));
    delete page;
}

} // namespace ChartAxisQuickSettingsDetail
