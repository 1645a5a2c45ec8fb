/*
 * Drives small modal dialogs the way a user would and checks what the dialog functions return and
 * write back into their arguments. Each test first queues a handler with OnDialog and then calls
 * the dialog function, which blocks in its own event loop; that loop runs the handler on the open
 * dialog. The handler has to close the dialog by button, key, accept or reject, or the call does
 * not return. Variables passed by reference carry over from one call to the next inside a test, so
 * the order of the blocks matters.
 */
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexListView.h"
#include "gui/TDlgInpStr.h"
#include "gui/TDlgOptions.h"
#include "gui/TDlgSelDesc.h"
#include "gui/TFRM_Dlg_Date.h"
#include "gui/TFRM_Dlg_Memo.h"
#include "gui/TFRM_Dlg_StringDropDown.h"
#include "gui/TFRM_Dlg_YesNo.h"

#include "MessageDialogRecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace SmallDialogsTestDetail {

// Runs the handler on the modal dialog of the class once it shows.
template <class T> void OnDialog(std::function<void(T&)> handler)
{
    // A zero timer fires only once an event loop runs, here the one of the dialog call that
    // follows. The lambda holds its own copy of the handler, since the parameter is gone by then.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        // ASSERT_NE leaves only this lambda, so the handler never gets a reference made from a
        // null pointer when another window is active.
        ASSERT_NE(dialog, nullptr);
        handler(*dialog);
    });
}

} // namespace SmallDialogsTestDetail

using namespace SmallDialogsTestDetail;

// The result is true only if the dialog is confirmed with a text other than the one passed in;
// otherwise the text keeps its value.
TEST(SmallDialogs, StringDropDownReportsOnlyAChange)
{
    const QStringList choices{u"clay"_s, u"sand"_s, u"a rather long choice that is wider than the list"_s};
    QString text = u"sand"_s;
    OnDialog<TFRM_Dlg_StringDropDown>([](TFRM_Dlg_StringDropDown& dialog) {
        EXPECT_EQ(dialog.ComboBox()->currentText(), u"sand"_s);
        // The point given to the function is where the dialog itself must appear.
        EXPECT_EQ(dialog.pos(), QPoint(40, 50));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_FALSE(StringDropDownDialog(text, u"Soil"_s, choices, QPoint(40, 50)));
    EXPECT_EQ(text, u"sand"_s);
    // The text is still "sand", so index 0, "clay", is a real change.
    OnDialog<TFRM_Dlg_StringDropDown>([](TFRM_Dlg_StringDropDown& dialog) {
        dialog.ComboBox()->setCurrentIndex(0);
        QTest::keyClick(dialog.ComboBox(), Qt::Key_Return); // Enter confirms from the list
    });
    EXPECT_TRUE(StringDropDownDialog(text, u"Soil"_s, choices, QPoint(40, 50)));
    EXPECT_EQ(text, u"clay"_s);
    // The text is now "clay", so index 1 would count as a change if Escape did not discard it.
    OnDialog<TFRM_Dlg_StringDropDown>([](TFRM_Dlg_StringDropDown& dialog) {
        dialog.ComboBox()->setCurrentIndex(1);
        QTest::keyClick(dialog.ComboBox(), Qt::Key_Escape);
    });
    EXPECT_FALSE(StringDropDownDialog(text, u"Soil"_s, choices, QPoint(40, 50)));
    EXPECT_EQ(text, u"clay"_s);
}

// A day from 01.05.2024 to 31.05.2024, preset with 15.05.2024 12:30 (its day shown): OK with the
// preset day is no choice; the next day by the arrow key, confirmed with Enter, is, without the time
// of day; the arrow key stops at the last day, so that day again is no choice; Escape cancels.
TEST(SmallDialogs, SelectDateInRangeReportsOnlyAnotherDayWithinTheLimits)
{
    const double lowest = Ext_StrToDateDMY(u"01.05.2024"_s);
    const double highest = Ext_StrToDateDMY(u"31.05.2024"_s);
    double date = Ext_StrToDateTimeDMY(u"15.05.2024 12:30"_s);
    // Kept with its 12:30, to prove below that an OK without a choice does not cut the value down
    // to its day.
    const double preset = date;
    OnDialog<TFRM_Dlg_Date>([](TFRM_Dlg_Date& dialog) {
        EXPECT_EQ(dialog.Label()->text(), LocalizedString(3393) + u':');
        EXPECT_EQ(dialog.pos(), QPoint(40, 50));
        EXPECT_EQ(dialog.DateEdit()->date(), QDate(2024, 5, 15));
        EXPECT_EQ(dialog.DateEdit()->minimumDate(), QDate(2024, 5, 1));
        EXPECT_EQ(dialog.DateEdit()->maximumDate(), QDate(2024, 5, 31));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // The upper limit is passed before the lower one.
    EXPECT_FALSE(SelectDateInRange(3393, date, QPoint(40, 50), highest, lowest));
    EXPECT_EQ(date, preset);

    OnDialog<TFRM_Dlg_Date>([](TFRM_Dlg_Date& dialog) {
        // Up steps the day from 15 to 16; the result is compared with midnight of the 16th, so the
        // time of the preset is dropped.
        QTest::keyClick(dialog.DateEdit(), Qt::Key_Up);
        QTest::keyClick(dialog.DateEdit(), Qt::Key_Return);
    });
    EXPECT_TRUE(SelectDateInRange(3393, date, QPoint(40, 50), highest, lowest));
    EXPECT_EQ(date, Ext_StrToDateDMY(u"16.05.2024"_s));

    // Starts at the upper limit, where Up has nowhere to go.
    date = highest;
    OnDialog<TFRM_Dlg_Date>([](TFRM_Dlg_Date& dialog) {
        EXPECT_EQ(dialog.Label()->text(), LocalizedString(3396) + u':');
        QTest::keyClick(dialog.DateEdit(), Qt::Key_Up);
        EXPECT_EQ(dialog.DateEdit()->date(), QDate(2024, 5, 31));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_FALSE(SelectDateInRange(3396, date, QPoint(40, 50), highest, lowest));

    date = Ext_StrToDateDMY(u"02.05.2024"_s);
    OnDialog<TFRM_Dlg_Date>([](TFRM_Dlg_Date& dialog) {
        QTest::keyClick(dialog.DateEdit(), Qt::Key_Down);
        EXPECT_EQ(dialog.DateEdit()->date(), QDate(2024, 5, 1));
        // A Qt date edit shows its special value text in place of the date at the minimum, if one
        // is set, so the first day is the one that could come up blank.
        EXPECT_FALSE(dialog.DateEdit()->text().trimmed().isEmpty()) << "the first day is shown";
        QTest::keyClick(dialog.DateEdit(), Qt::Key_Escape);
    });
    EXPECT_FALSE(SelectDateInRange(3396, date, QPoint(40, 50), highest, lowest));
    // The editor had already moved to 01.05.2024 when Escape came, yet the variable keeps the 2nd.
    EXPECT_EQ(date, Ext_StrToDateDMY(u"02.05.2024"_s));
}

// The return value says whether the dialog was confirmed, not which answer was given; the answer
// goes into the variable. This differs from the dialogs that return true only for a change.
TEST(SmallDialogs, YesNoIsTrueOnOKEvenUnchanged)
{
    bool value = true;
    OnDialog<TFRM_Dlg_YesNo>([](TFRM_Dlg_YesNo& dialog) {
        EXPECT_TRUE(dialog.ButtonYes()->isChecked());
        EXPECT_EQ(dialog.ButtonYes()->text(), LocalizedString(3025));
        EXPECT_EQ(dialog.ButtonNo()->text(), LocalizedString(3026));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(YesNoDialog(value, u"Drilled?"_s, QPoint(10, 10)));
    EXPECT_TRUE(value);
    // No is chosen but cancelled, so the variable must stay true.
    OnDialog<TFRM_Dlg_YesNo>([](TFRM_Dlg_YesNo& dialog) {
        dialog.ButtonNo()->setChecked(true);
        QTest::mouseClick(dialog.ButtonCancel(), Qt::LeftButton);
    });
    EXPECT_FALSE(YesNoDialog(value, u"Drilled?"_s, QPoint(10, 10)));
    EXPECT_TRUE(value);
    OnDialog<TFRM_Dlg_YesNo>([](TFRM_Dlg_YesNo& dialog) {
        dialog.ButtonNo()->setChecked(true);
        // Key_Enter is the key of the number pad, pressed while the radio button is the target,
        // and it must confirm just as OK does.
        QTest::keyClick(dialog.ButtonNo(), Qt::Key_Enter);
    });
    EXPECT_TRUE(YesNoDialog(value, u"Drilled?"_s, QPoint(10, 10)));
    EXPECT_FALSE(value);
}

// With the third argument true, a blank text is refused with a message and the dialog stays open
// for another try.
TEST(SmallDialogs, RequiredMemoStaysOpenOnAnEmptyText)
{
    // Collects the message requests, so the handler can check them directly after the click.
    TMessageDialogRecorder messages;
    QString text;
    OnDialog<TFRM_Dlg_Memo>([&messages](TFRM_Dlg_Memo& dialog) {
        // Blanks and line ends alone count as empty.
        dialog.Memo()->setPlainText(u"  \n"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(messages.Requests.size(), 1u);
        EXPECT_EQ(messages.Requests[0].Text, LocalizedString(5908));
        EXPECT_EQ(messages.Requests[0].Caption, LocalizedString(1635));
        // Trailing blanks and line ends are cut from the result, while the break between the two
        // lines stays.
        dialog.Memo()->setPlainText(u"first line\nsecond line  \n\n"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(MemoDialog(text, u"Remark"_s, true, -1, QPoint(10, 10)));
    EXPECT_EQ(text, u"first line\nsecond line"_s);
    // Still one request: the second OK was accepted without a message.
    EXPECT_EQ(messages.Requests.size(), 1u);
    OnDialog<TFRM_Dlg_Memo>(
        [](TFRM_Dlg_Memo& dialog) { QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton); });
    EXPECT_FALSE(MemoDialog(text, u"Remark"_s, true, -1, QPoint(10, 10))) << "unchanged";
    OnDialog<TFRM_Dlg_Memo>([](TFRM_Dlg_Memo& dialog) {
        // The limit of 5 passed below works as soon as the text is set, not only on OK: eight
        // characters become "abcde". With -1 above, 22 characters came through uncut.
        dialog.Memo()->setPlainText(u"abcdefgh"_s);
        EXPECT_EQ(dialog.Memo()->toPlainText(), u"abcde"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(MemoDialog(text, u"Remark"_s, false, 5, QPoint(10, 10)));
    EXPECT_EQ(text, u"abcde"_s);
}

// Both runs put the same text into the edit, so only the way of closing decides whether it reaches
// the variable.
TEST(SmallDialogs, InputStringTakesTheTextOnOKOnly)
{
    QString text = u"old"_s;
    OnDialog<TDlgInpStr>([](TDlgInpStr& dialog) {
        EXPECT_EQ(dialog.Edit()->text(), u"old"_s);
        dialog.Edit()->setText(u"new"_s);
        dialog.reject();
    });
    EXPECT_FALSE(InputStringDialog(u"Name"_s, u"Object name"_s, text));
    EXPECT_EQ(text, u"old"_s);
    OnDialog<TDlgInpStr>([](TDlgInpStr& dialog) {
        dialog.Edit()->setText(u"new"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(InputStringDialog(u"Name"_s, u"Object name"_s, text));
    EXPECT_EQ(text, u"new"_s);
}

// OK gives true even for the same entry; whether the entry differs is reported apart, in the last
// argument.
TEST(SmallDialogs, SelectDescriptionChangesIgnoringCase)
{
    const QStringList items{u"Borehole [BOHR]"_s, u"Well [BRUN]"_s};
    QString description = u"bohr"_s;
    // Starts as true so that the false expected below must have been written by the function.
    bool changed = true;
    OnDialog<TDlgSelDesc>([](TDlgSelDesc& dialog) {
        // The passed "bohr" preselects the entry whose bracket code is "BOHR"; the code, not the
        // caption, is the description.
        EXPECT_EQ(dialog.SelectedDescription(), u"BOHR"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(SelectDescriptionDialog(items, 2494, description, changed));
    EXPECT_FALSE(changed);
    // A difference in case only is no change, so the caller's spelling is kept.
    EXPECT_EQ(description, u"bohr"_s);
    OnDialog<TDlgSelDesc>([](TDlgSelDesc& dialog) {
        dialog.ListView()->clearSelection();
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "OK without a selection keeps the dialog open";
        dialog.ListView()->TrySelectItemByDesc(u"BRUN"_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(SelectDescriptionDialog(items, 2494, description, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(description, u"BRUN"_s);
}

// Bit i of the value belongs to entry i of the captions, and accepting without a different bit
// returns false.
TEST(SmallDialogs, OptionsReportOnlyChangedBits)
{
    const QStringList captions{u"Layers"_s, u"Samples"_s, u"Levels"_s};
    // Bits 0 and 2 are set, so "Layers" and "Levels" start checked and "Samples" does not.
    uint32_t options = 0b101;
    OnDialog<TDlgOptions>([](TDlgOptions& dialog) {
        EXPECT_EQ(dialog.TreeList()->headerItem()->text(0), LocalizedString(2494));
        EXPECT_EQ(dialog.TreeList()->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(dialog.TreeList()->topLevelItem(1)->checkState(0), Qt::Unchecked);
        dialog.accept();
    });
    EXPECT_FALSE(OptionsDialog(u"Options"_s, captions, options));
    OnDialog<TDlgOptions>([](TDlgOptions& dialog) {
        // Setting bit 1 and clearing bit 2 turns 0b101 into 0b011; bit 0 is left alone and must
        // survive.
        dialog.TreeList()->topLevelItem(1)->setCheckState(0, Qt::Checked);
        dialog.TreeList()->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        dialog.accept();
    });
    EXPECT_TRUE(OptionsDialog(u"Options"_s, captions, options));
    EXPECT_EQ(options, 0b011u);
}
