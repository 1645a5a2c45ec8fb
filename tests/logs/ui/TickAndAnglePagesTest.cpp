// The pages of ticks, axis lines and angles: "automatic" takes the element's own tick length, a
// length typed with a comma is stored in tenths of a millimetre, an axis stacks its line and both
// tick pages, and the angle page limits its divisions to a byte, edits its formula in the macro
// editor and hides its labelling below a circle chart.
#include "MessageDialogRecorder.h"
#include "PropertyFrameHost.h"
#include "TW_SignRegistriesScope.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/text/TW_FormatSettings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/params/TW_AngleParam.h"
#include "logs/params/TW_Axis.h"
#include "logs/params/TW_AxisGraphic.h"
#include "logs/params/TW_SegmentDef.h"
#include "logs/params/TW_SimpleSegmentDef.h"
#include "logs/params/TW_TickLine.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/ui/TWFRM_AngleParam.h"
#include "logs/ui/TWFRM_Axis.h"
#include "logs/ui/TWFRM_BasicTickLineHorz.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace TickAndAnglePagesDetail {

// Replaces the field's text the way a user does. The value is committed by leaving the field, so
// callers can check the stored property as soon as this returns. A failed ASSERT ends only this
// helper, and the calling test runs on with the failure recorded.
void TypeInto(QWidget* field, const QString& text)
{
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    // A spin edit is entered through its inner line edit, so this result replaces that of the cast
    // above.
    if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(field))
        edit = spin->Editor();
    ASSERT_NE(edit, nullptr);
    // Qt gives keyboard focus only within the active window; without this the field may get no
    // focus events and Tab would commit nothing.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    QApplication::processEvents();
}

void Click(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    // Near the left edge lies the indicator of a check box or radio button. The middle of a wide
    // one can lie beyond its label, where Qt does not count a click.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    QApplication::processEvents();
}

// Answers the next modal dialog of the class with the handler, then closes it when still open.
template <class T> void OnDialog(std::function<void(T&)> handler)
{
    // Must be called before the action that opens the dialog, because that action returns only
    // after the dialog has closed. The timer fires in the next event loop to run, which is then
    // the dialog's own. The handler is copied into the lambda since this function has returned by
    // then; what the handler captures by reference must still exist.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QApplication::setActiveWindow(dialog);
        handler(*dialog);
        // A handler that leaves the dialog open would otherwise keep its modal loop, and with it
        // the test, running for ever.
        if (dialog->isVisible())
            dialog->reject();
    });
}

TWFormatSettings GermanNumbers()
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    settings.ThousandSeparator = u'.';
    return settings;
}

TEST(TickLinePage, AutomaticTakesTheAxisOwnLengthAndATypedOneIsStoredInTenths)
{
    RegisterFrameClasses();
    const TWFormatSettingsScope german(GermanNumbers());
    // A new value axis: its top axis chooses main ticks of 1 mm, its bottom axis none.
    const struct
    {
        const char* Name;
        bool Top;
        uint8_t Automatic;
    } cases[] = {{"top axis", true, 10}, {"bottom axis", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto axis = TW_Borlex::CreateRoot<TWClass_ValueAxis>();
        axis->CheckPropertyValues();
        TWClass_Axis* line = c.Top ? axis->Darstellung()->TopLeft() : axis->Darstellung()->BottomRight();
        TWClass_TickLine* tick = line->MainTick();
        // Starts from a typed length of 30 tenths, shown as 3.0, so that the first click turns
        // "automatic" on and both expected lengths, 10 and 0, differ from the start.
        tick->SetAutoLength(false);
        tick->SetTickLength(30);
        TPropertyFrameHost host;
        auto* page = host.Bind<TWFRM_BasicTickLineHorz>(tick);
        auto* length = page->ControlAs<TBorlexSpinEdit>("EDTickLen");
        auto* automatic = page->ControlAs<TBorlexCheckBox>("CBAuto");
        ASSERT_NE(length, nullptr);
        ASSERT_NE(automatic, nullptr);
        EXPECT_TRUE(length->isEnabled());
        EXPECT_DOUBLE_EQ(length->Value(), 3.0);
        EXPECT_TRUE(host.ChangeCodes().empty()) << "binding reports nothing";

        Click(automatic);
        EXPECT_TRUE(tick->AutoLength());
        // The click overwrites the 30: the top axis gets 10, shown as 1.0, the bottom axis 0. The
        // field then only displays the length, hence disabled.
        EXPECT_EQ(tick->TickLength(), c.Automatic);
        EXPECT_DOUBLE_EQ(length->Value(), c.Automatic / 10.0);
        EXPECT_FALSE(length->isEnabled());
        Click(automatic);
        EXPECT_FALSE(tick->AutoLength());
        EXPECT_TRUE(length->isEnabled());
        // The comma is the decimal separator here: 2,5 mm times 10 is stored as 25.
        TypeInto(length, u"2,5"_s);
        EXPECT_EQ(tick->TickLength(), 25);
        // One code for each of the two clicks and one for the typed length. The list is read
        // before the pen is touched below.
        EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{202, 202, 202}));
        // The line of the ticks is the sub-page's.
        auto* sub = page->findChild<TWFRM_BasicLineHorz*>(u"SubFrameLine"_s);
        ASSERT_NE(sub, nullptr);
        Click(sub->RBPixel());
        EXPECT_FALSE(tick->Line()->ExtendedPen());
        // The page goes first, while the tick it edits and the host still exist.
        delete page;
    }
}

TEST(AxisPage, TheAxisLineAndBothTickPagesEditTheirOwnObjects)
{
    RegisterFrameClasses();
    auto axis = TW_Borlex::CreateRoot<TWClass_Axis>();
    TPropertyFrameHost host(QSize(640, 520));
    auto* page = host.Bind<TWFRM_Axis>(axis.get());
    auto* line = page->findChild<TWFRM_BasicLineHorz*>(u"SubFrameAxis"_s);
    auto* main = page->findChild<TWFRM_BasicTickLineHorz*>(u"SubFrameMain"_s);
    auto* help = page->findChild<TWFRM_BasicTickLineHorz*>(u"SubFrameHelp"_s);
    ASSERT_NE(line, nullptr);
    ASSERT_NE(main, nullptr);
    ASSERT_NE(help, nullptr);
    // Compares addresses: each sub-page has to edit the very object of the axis, not an equal one.
    EXPECT_EQ(line->GetPropertyClassObject(), axis->AxisLine());
    EXPECT_EQ(main->GetPropertyClassObject(), axis->MainTick());
    EXPECT_EQ(help->GetPropertyClassObject(), axis->HelpTick());
    // Stacked: the line, the main ticks, the minor ticks, each below the one before.
    EXPECT_LT(line->geometry().bottom(), main->geometry().top());
    EXPECT_LT(main->geometry().bottom(), help->geometry().top());
    EXPECT_GE(page->FindFramePanel()->height(), help->geometry().bottom());

    axis->HelpTick()->SetAutoLength(true);
    axis->HelpTick()->DefaultLength = 5;
    // The tick was changed directly, so the page has to read it again before the box is clicked;
    // the click is meant to turn "automatic" off and free the length field.
    help->RunSetupEdits();
    Click(help->ControlAs<TBorlexCheckBox>("CBAuto"));
    // This test sets no German format, so the point is the decimal separator: 1.5 mm becomes 15.
    TypeInto(help->ControlAs<TBorlexSpinEdit>("EDTickLen"), u"1.5"_s);
    EXPECT_EQ(axis->HelpTick()->TickLength(), 15);
    EXPECT_EQ(axis->MainTick()->TickLength(), 10) << "the main ticks keep theirs";
    // The click and the typed length, both made on the sub-page, arrive at the host of the outer
    // page.
    EXPECT_EQ(host.ChangeCodes(), (std::vector<uint16_t>{202, 202}));
    delete page;
}

// The members at the end are initialised in their declared order before the constructor's body
// runs: first the angle, then the host. The body can therefore fill the angle and bind the page to
// it. The eight divisions give the tests a known start.
struct TAngleCase
{
    TAngleCase()
    {
        RegisterFrameClasses();
        Angle->SetTitle(u"Wind"_s);
        Angle->SegmentDef()->SimpleSegmentDef()->SetSegmentCount(8);
        Page = Host.Bind<TWFRM_AngleParam>(Angle.get());
    }
    // A destructor's body runs before the members are destroyed, so the page is gone before the
    // host and the angle it refers to.
    ~TAngleCase() { delete Page; }
    template <class T> T* Control(const char* name) const { return Page->ControlAs<T>(name); }

    std::unique_ptr<TWClass_AngleParam> Angle = TW_Borlex::CreateRoot<TWClass_AngleParam>();
    TPropertyFrameHost Host{QSize(640, 420)};
    TWFRM_AngleParam* Page = nullptr;
};

TEST(AnglePage, TheDivisionsAreLimitedToAByteAndLettersAreRefused)
{
    TAngleCase c;
    TMessageDialogRecorder messages;
    auto* dividers = c.Control<TBorlexSpinEdit>("ED_DividerCount");
    ASSERT_NE(dividers, nullptr);
    EXPECT_EQ(dividers->IntValue(), 8);
    // Too large a number is lowered to the limit and counts as a change. Merely cut to a byte, 300
    // would become 44.
    TypeInto(dividers, u"300"_s);
    EXPECT_EQ(c.Angle->SegmentDef()->SimpleSegmentDef()->SegmentCount(), 255);
    EXPECT_EQ(dividers->IntValue(), 255);
    EXPECT_EQ(c.Host.ChangeCodes(), (std::vector<uint16_t>{203}));
    TypeInto(dividers, u"abc"_s);
    EXPECT_EQ(c.Angle->SegmentDef()->SimpleSegmentDef()->SegmentCount(), 255);
    EXPECT_EQ(dividers->IntValue(), 255);
    TypeInto(dividers, u"3"_s);
    EXPECT_EQ(c.Angle->SegmentDef()->SimpleSegmentDef()->SegmentCount(), 255) << "fewer than 4 are refused";
    // One for "abc" and one for 3. The 300 was corrected without a message, so only the lower
    // limit and letters lead to a refusal.
    EXPECT_EQ(messages.Requests.size(), 2u) << "each refusal says why at the field";
    EXPECT_EQ(c.Host.ChangeCodes(), (std::vector<uint16_t>{203}));

    // The zero position and the turning sense, each reported on its own.
    c.Host.Notes.clear();
    // A new angle starts at 270 degrees, counterclockwise.
    TypeInto(c.Control<TBorlexSpinEdit>("ED_ZeroPos"), u"90"_s);
    EXPECT_EQ(c.Angle->ZeroPosition(), 90);
    EXPECT_EQ(c.Host.ChangeCodes(), (std::vector<uint16_t>{203}));
    c.Host.Notes.clear();
    Click(c.Control<TBorlexRadioButton>("RB_Positiv"));
    EXPECT_EQ(c.Angle->Direction(), TRotationDir::rot_positiv);
    EXPECT_EQ(c.Host.ChangeCodes(), (std::vector<uint16_t>{203}));
    c.Host.Notes.clear();
    // The labelling names the tree node; Tab then enters the formula, which opens its editor.
    bool editorOpened = false;
    // Armed before the typing, because the Tab at the end of TypeInto moves on to the formula and
    // the editor opens inside that call. The local flag can be captured by reference since the
    // dialog closes before the call returns.
    OnDialog<TWFRM_DLG_EditMakro>([&editorOpened](TWFRM_DLG_EditMakro& dialog) {
        editorOpened = true;
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    TypeInto(c.Control<TBorlexEdit>("Edt_ShowName"), u"Wind direction"_s);
    EXPECT_EQ(c.Angle->Title(), u"Wind direction"_s);
    EXPECT_TRUE(editorOpened);
    // The single code belongs to the title; the cancelled editor adds none.
    EXPECT_EQ(c.Host.ChangeCodes(), (std::vector<uint16_t>{202}));
}

TEST(AnglePage, TheFormulaComesFromTheMacroEditorAndACancelChangesNothing)
{
    TAngleCase c;
    c.Angle->SetFormula(u"$WDS:OLD$"_s);
    // The formula was set past the page, which shows it only after reading its object again.
    c.Page->RunSetupEdits();
    OnDialog<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    Click(c.Control<TBorlexButton>("BTFormula"));
    EXPECT_EQ(c.Angle->Formula(), u"$WDS:OLD$"_s);
    EXPECT_TRUE(c.Host.ChangeCodes().empty());
    EXPECT_EQ(c.Control<TBorlexEdit>("Edt_Formula")->text(), u"$WDS:OLD$"_s);

    OnDialog<TWFRM_DLG_EditMakro>([](TWFRM_DLG_EditMakro& dialog) {
        dialog.Memo()->setFocus();
        // The old formula is selected so that the typed one replaces it rather than being inserted
        // beside it.
        dialog.Memo()->selectAll();
        QTest::keyClicks(dialog.Memo(), u"$WDS:WINDDIR$"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    Click(c.Control<TBorlexButton>("BTFormula"));
    EXPECT_EQ(c.Angle->Formula(), u"$WDS:WINDDIR$"_s);
    EXPECT_EQ(c.Control<TBorlexEdit>("Edt_Formula")->text(), u"$WDS:WINDDIR$"_s);
    EXPECT_EQ(c.Host.ChangeCodes(), (std::vector<uint16_t>{203}));
}

TEST(AnglePage, BelowACircleChartTheLabellingIsHiddenAndThePageShorter)
{
    RegisterFrameClasses();
    auto chart = TW_ClassRegistry::Current().CreateClassByNumber(1152);
    ASSERT_NE(chart, nullptr);
    // The angle is made a child of the chart, while the one below has no parent. That difference
    // alone decides which form of the page appears.
    auto angle = TW_Borlex::CreateChild<TWClass_AngleParam>(chart.get());
    auto plain = TW_Borlex::CreateRoot<TWClass_AngleParam>();
    TPropertyFrameHost host(QSize(640, 420));
    auto* own = host.Bind<TWFRM_AngleParam>(plain.get());
    auto* circle = host.Bind<TWFRM_AngleParam>(angle.get());
    // isVisibleTo asks whether the control would show if the page did, so the answer does not
    // depend on the host being on screen.
    EXPECT_TRUE(own->Control(u"Edt_ShowName"_s)->isVisibleTo(own));
    EXPECT_FALSE(circle->Control(u"Edt_ShowName"_s)->isVisibleTo(circle));
    EXPECT_FALSE(circle->Control(u"LBShowName"_s)->isVisibleTo(circle));
    // The page loses 30 pixels and the formula moves up by the same 30, so the hidden row leaves
    // no gap.
    EXPECT_EQ(own->FindFramePanel()->height() - circle->FindFramePanel()->height(), 30);
    EXPECT_EQ(own->Control(u"Edt_Formula"_s)->y() - circle->Control(u"Edt_Formula"_s)->y(), 30);
    delete circle;
    delete own;
}

} // namespace TickAndAnglePagesDetail
