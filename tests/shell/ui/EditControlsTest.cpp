/*
 * Checks the edit controls by sending them key and focus events and reading back text, value,
 * caret and validation state. The helpers deliver events synchronously, so the result is there
 * when the call returns. Order matters in these tests: ranges and formats are set before the
 * values they govern, the caret is placed before typing, and focus-in comes before the text that
 * focus-out will judge. The date typing tests show the widget and use QTest, since they depend on
 * the sections of Qt's date edit.
 */
#include "BorlexTestSupport.h"

#include "foundation/text/Ext_Dates.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCxDateEdit.h"
#include "gui/TBorlexCxMaskEdit.h"
#include "gui/TBorlexCxNumericEdit.h"
#include "gui/TBorlexCxTextEdit.h"
#include "gui/TBorlexCxTimeEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditNotify.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexNumericEdit.h"
#include "gui/TBorlexPxComboBox.h"
#include "gui/TBorlexSpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace EditControlsTestDetail {

// Sends one key press per character and no releases. Qt numbers its letter keys by their capitals,
// so the key code comes from the upper-case character while the event's text keeps the typed case.
void Type(QWidget* target, const QString& text)
{
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, character.toUpper().unicode(), Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
    }
}

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

void Release(QWidget* target, int key)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Delivers the event only; the application's focus widget does not change. Entering and leaving
// can thus be played without an active window.
void Focus(QWidget* target, QEvent::Type type)
{
    QFocusEvent focus(type, Qt::TabFocusReason);
    QApplication::sendEvent(target, &focus);
}

} // namespace EditControlsTestDetail

using namespace EditControlsTestDetail;

// Equal bounds mean no range for the value; CheckedValue only skips 0/0.
TEST(EditControls, SpinEditRangeRules)
{
    TBorlexSpinEdit spin;
    // The bounds are still 0/0, so neither setting nor checking limits the value.
    spin.SetValue(123456);
    EXPECT_EQ(spin.IntValue(), 123456);
    EXPECT_EQ(spin.CheckedValue(), 123456.0);
    spin.SetMinValue(5);
    spin.SetMaxValue(5);
    // With 5/5 the text stays 17 because SetValue sees no range, while CheckedValue does clamp and
    // gives 5.
    spin.SetValue(17);
    EXPECT_EQ(spin.Text(), u"17"_s);
    EXPECT_EQ(spin.CheckedValue(), 5.0);
    spin.SetMinValue(0);
    spin.SetMaxValue(10);
    // 0 to 10 is a real range, so the same 17 is cut to 10 as soon as it is set.
    spin.SetValue(17);
    EXPECT_EQ(spin.Text(), u"10"_s);
    spin.SetText(u"abc"_s);
    EXPECT_EQ(spin.Value(), 0.0) << "no number reads as MinValue";
    // Leaving with a typed value outside the range refuses it: the text it had when entered
    // comes back, never the bound.
    spin.SetValue(7);
    Focus(&spin, QEvent::FocusIn);
    // Written into the inner editor, as typing would do; SetValue would clamp -4 to 0 at once and
    // leave nothing to refuse.
    spin.Editor()->setText(u"-4"_s);
    Focus(&spin, QEvent::FocusOut);
    EXPECT_EQ(spin.Text(), u"7"_s);
}

TEST(EditControls, SpinEditFiltersTypedCharacters)
{
    TBorlexSpinEdit spin;
    spin.SetSpinValueType(vtFloat);
    spin.SetFloatDecimals(1);
    EXPECT_EQ(spin.Text(), u"0.0"_s);
    spin.Editor()->setCursorPosition(3);
    Type(&spin, u".x"_s);
    EXPECT_EQ(spin.Text(), u"0.0"_s) << "a second separator and a letter are refused";
    // The decimals govern formatting, not typing: a 7 at the end of 0.0 is taken and gives two
    // decimals.
    Type(&spin, u"7"_s);
    EXPECT_EQ(spin.Text(), u"0.07"_s);
    spin.SetEditorEnabled(false);
    Type(&spin, u"5"_s);
    EXPECT_EQ(spin.Text(), u"0.07"_s);
    // A step of 1 from 0.07 gives 1.07, which is formatted with one decimal as 1.1. Turning the
    // editor off blocks typed characters only.
    Press(&spin, Qt::Key_Up);
    EXPECT_EQ(spin.Text(), u"1.1"_s) << "the arrow keys still step";
}

TEST(EditControls, SpinEditCaretDependentIncrement)
{
    struct TCase
    {
        QString Text;
        int Caret;
        bool Float;
        double Increment;
    };
    // The step is the weight of the digit to the right of the caret: in 123.45 caret 0 stands
    // before the hundreds and caret 4 before the tenths. On the separator it is 1. At the end of a
    // float it is the next smaller place, so 12.5 gives 0.01; at the end of an integer it stays 1.
    const TCase cases[] = {
        {u"12.5"_s, 4, true, 0.01},  {u"123.45"_s, 4, true, 0.1},  {u"123.45"_s, 0, true, 100.0},
        {u"123.45"_s, 3, true, 1.0}, {u"4711"_s, 1, false, 100.0}, {u"4711"_s, 4, false, 1.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString() + " caret " + std::to_string(c.Caret));
        EXPECT_DOUBLE_EQ(TBorlexSpinEdit::AutoIncrement(c.Text, c.Caret, c.Float, u'.'), c.Increment);
    }
    // Driven: moving the caret sets the step, a step keeps the caret.
    TBorlexSpinEdit spin;
    spin.SetSpinValueType(vtFloat);
    spin.SetFloatDecimals(2);
    spin.SetUseAutoSpinIncrement(true);
    int changes = 0;
    spin.OnScaleValueChanged = [&changes] { ++changes; };
    spin.SetText(u"123.45"_s);
    spin.Editor()->setCursorPosition(4);
    // Moving the caret from code sends no key, so the release of an arrow key follows to have the
    // step worked out. Caret 4 stands before the tenths, hence 0.1.
    Release(&spin, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(spin.Increment(), 0.1);
    spin.stepBy(1);
    EXPECT_EQ(spin.Text(), u"123.55"_s);
    EXPECT_EQ(spin.Editor()->cursorPosition(), 4);
    // The handler was in place before SetText, so a count of 1 leaves room for the step alone.
    EXPECT_EQ(changes, 1);
}

TEST(EditControls, ButtonEditHeightAndF2)
{
    QWidget host;
    auto* edit = new TBorlexButtonEdit(&host);
    host.show();
    edit->resize(120, 3);
    // A height of 3 is raised to 5.
    EXPECT_EQ(edit->height(), 5);
    std::vector<QObject*> senders;
    edit->OnButtonClick = [&senders](QObject* sender) { senders.push_back(sender); };
    Press(edit, Qt::Key_F2);
    edit->Button()->trigger();
    ASSERT_EQ(senders.size(), 2u);
    // The sender tells the two ways apart: F2 reports the edit itself, a click reports the
    // button's action.
    EXPECT_EQ(senders[0], edit);
    EXPECT_EQ(senders[1], edit->Button());
    edit->SetButtonGlyph(btglyph_3Dots);
    EXPECT_EQ(edit->ButtonGlyph(), btglyph_3Dots);
}

TEST(EditControls, ComboBoxSelections)
{
    TBorlexCBDropDownList empty;
    // With no entries there is nothing to fall back on, so the call fails even with the flag set.
    EXPECT_FALSE(empty.SetTextExt(u"x"_s, true));
    EXPECT_EQ(empty.SelectedNumericDescriptor(), 0);

    TBorlexCBDropDownList combo;
    // The descriptor is the part in square brackets. Its numeric form is 0 when that part is no
    // number, as with [x].
    combo.addItems({u"Sand [12]"_s, u"Clay [7]"_s, u"Gravel [x]"_s});
    EXPECT_TRUE(combo.SetTextExt(u"CLAY [7]"_s, false));
    EXPECT_EQ(combo.SelectedNumericDescriptor(), 7);
    // Without the flag an unknown text clears the selection; with it the first entry is chosen and
    // the call reports success.
    EXPECT_FALSE(combo.SetTextExt(u"Silt"_s, false));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(combo.SetTextExt(u"Silt"_s, true));
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.SetSelectedDescriptor(u"x"_s);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.SelectedNumericDescriptor(), 0);
    // No entry has 99, so the first one is selected here too.
    combo.SetSelectedNumericDescriptor(99);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(EditControls, ValidationImage)
{
    QTemporaryDir folder;
    // Supplies the two messages for as long as the scope lives; the tooltip puts the file name in
    // place of %s.
    TTextTableScope texts(
        {{3692, u"The file %s does not exist."_s}, {10105, u"The file %s already exists!"_s}});
    QWidget host;
    auto* edit = new TBorlexEdit(&host);
    TBorlexEditNotify* notify = edit->Notify();
    // Here an existing file is the error, shown by image 420, and an empty text shows no image at
    // all (-1). With scm_FileName it is the other way round: the missing b.txt gives 420 and the
    // existing a.txt gives 364.
    notify->CheckMethod = scm_FileNameNotExists;
    edit->setText(QString());
    EXPECT_EQ(notify->ImageIndex(), -1);
    EXPECT_TRUE(notify->ValidationImage()->toolTip().isEmpty());
    const QString existing = folder.filePath(u"a.txt"_s);
    // Just creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(existing).open(QIODevice::WriteOnly);
    edit->setText(existing);
    EXPECT_EQ(notify->ImageIndex(), 420);
    EXPECT_EQ(notify->ValidationImage()->toolTip(), u"The file "_s + existing + u" already exists!"_s);
    notify->CheckMethod = scm_FileName;
    edit->setText(folder.filePath(u"b.txt"_s));
    EXPECT_EQ(notify->ImageIndex(), 420);
    edit->setText(existing);
    EXPECT_EQ(notify->ImageIndex(), 364);
    edit->move(10, 20);
    edit->resize(100, 22);
    notify->DoResize();
    // The image stands 5 pixels right of the edit, 10 + 100 + 5 = 115, and 2 below its top, 20 + 2
    // = 22.
    EXPECT_EQ(notify->ValidationImage()->pos(), QPoint(115, 22));
}

TEST(EditControls, MemoWantTabAndInsertText)
{
    TBorlexMemo memo;
    memo.setPlainText(u"ab"_s);
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(1);
    memo.setTextCursor(cursor);
    // The text goes in at caret 1, between a and b, and the caret ends up behind it: 1 + 2 = 3.
    memo.InsertText(u"XY"_s);
    EXPECT_EQ(memo.toPlainText(), u"aXYb"_s);
    EXPECT_EQ(memo.textCursor().position(), 3);
    memo.SetWantTab(true);
    Press(&memo, Qt::Key_Tab);
    EXPECT_EQ(memo.toPlainText(), u"aXYb"_s);
}

// Two decimals: a third digit at the end is refused, one inside overwrites the next digit.
TEST(UiKitEditors, NumericEditorDecimals)
{
    TBorlexCxNumericEdit edit;
    edit.SetupNumericEdit(2, false, false, false);
    edit.setText(u"1.25"_s);
    edit.setCursorPosition(4);
    Type(&edit, u"3"_s);
    EXPECT_EQ(edit.text(), u"1.25"_s);
    // Caret 2 is just behind the separator, so the 9 replaces the 2 and the number keeps its two
    // decimals.
    edit.setCursorPosition(2);
    Type(&edit, u"9"_s);
    EXPECT_EQ(edit.text(), u"1.95"_s);
    Type(&edit, u".-a"_s);
    EXPECT_EQ(edit.text(), u"1.95"_s) << "second separator, unsigned minus and letters are dropped";
    EXPECT_EQ(edit.ValueText(), u"1.95"_s);
}

TEST(UiKitEditors, NumericEditorEmptyZeroAndRange)
{
    TBorlexCxNumericEdit edit;
    // Zero is shown as an empty text in this control, whereas TBorlexNumericEdit further down
    // shows it as 0.
    edit.SetValue(0);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_TRUE(edit.ValueText().isEmpty());
    edit.SetMinValue(-3);
    edit.SetMaxValue(-3);
    EXPECT_EQ(edit.GetValue(), -3.0) << "an empty text reads as MinValue";
    edit.setText(u"8"_s);
    EXPECT_EQ(edit.GetValue(), 8.0) << "equal bounds: no clamping";
    edit.SetMinValue(0);
    edit.SetMaxValue(5);
    // Only the value read is limited to 5. The text is still 8, and that is what comes back when 9
    // is refused below.
    EXPECT_EQ(edit.GetValue(), 5.0) << "reading clamps";
    Focus(&edit, QEvent::FocusIn);
    edit.setText(u"9"_s);
    Focus(&edit, QEvent::FocusOut);
    EXPECT_EQ(edit.text(), u"8"_s) << "leaving refuses 9 and brings back the text it had when entered";

    TBorlexNumericEdit formEdit;
    formEdit.SetValue(0);
    EXPECT_EQ(formEdit.text(), u"0"_s);
    // The last flag turns on exponent notation, so 1250 appears as 1.25E+3.
    formEdit.SetupNumericEdit(0, false, false, true);
    formEdit.SetValue(1250);
    EXPECT_EQ(formEdit.text(), u"1.25E+3"_s);

    const TBorlexCxNumericEditProperties integers;
    // Spaces around the number are ignored. Default properties take whole numbers only, so 4.2
    // fails.
    EXPECT_TRUE(integers.IsValidEditValue(u" 42 "_s));
    EXPECT_FALSE(integers.IsValidEditValue(u"4.2"_s));
}

TEST(UiKitEditors, DateEditorKinds)
{
    double day = 0.0;
    ASSERT_TRUE(Ext_EncodeDateTime(2024, 3, 7, 0, 0, 0, 0, day));
    // The whole part of the value counts days and the fraction is the time of day: 15:00 adds
    // 15/24 = 0.625.
    const double afternoon = day + 15.0 / 24.0;
    TBorlexCxDateEdit dateOnly;
    dateOnly.SetValue(afternoon);
    // The date-only kind drops the fraction and returns the bare day.
    EXPECT_DOUBLE_EQ(dateOnly.GetValue(), day);
    TBorlexCxDateEdit dateTime;
    dateTime.CxDateEditSetDateTimeKind();
    dateTime.SetValue(afternoon);
    EXPECT_NEAR(dateTime.GetValue(), afternoon, 1e-9);
    // Zero means no date in both directions: setting it empties the editor, and an empty editor
    // reads as 0.
    dateTime.SetValue(0);
    EXPECT_TRUE(dateTime.IsNull());
    EXPECT_EQ(dateTime.GetValue(), 0.0);

    TBorlexCxTimeEdit time;
    time.SetTimeText(u"07:45"_s);
    EXPECT_EQ(time.GetTimeText(), u"07:45"_s);
    time.SetTimeText(QString());
    EXPECT_TRUE(time.GetTimeText().isEmpty());
}

// A date typed with its dots from the day on: each dot after a filled part only confirms the move
// the part made, and a date typed without dots comes out the same.
TEST(UiKitEditors, DateEditorTakesTheDotsUsersType)
{
    // Day, month and year all differ from the typed date, so a part that was skipped would show in
    // the result.
    double start = 0.0;
    ASSERT_TRUE(Ext_EncodeDateTime(2026, 12, 31, 0, 0, 0, 0, start));
    for (const QString& typed : {u"18.05.2024"_s, u"18052024"_s}) {
        TBorlexCxDateEdit edit;
        edit.SetValue(start);
        edit.show();
        edit.setFocus();
        edit.setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.text(), u"18.05.2024"_s) << typed.toStdString();
    }
    // A dot in a part not yet filled moves on as before.
    TBorlexCxDateEdit edit;
    edit.SetValue(start);
    edit.show();
    edit.setFocus();
    edit.setSelectedSection(QDateTimeEdit::DaySection);
    // A single 7 does not fill the day, so here the dot itself makes the move, and the parts come
    // out padded with zeros.
    QTest::keyClicks(&edit, u"7.5.2024"_s);
    EXPECT_EQ(edit.text(), u"07.05.2024"_s);
}

// After a filled part only a typed separator is taken as the move: Backspace and Delete that
// follow a day do to the next part what they do in any date edit.
TEST(UiKitEditors, DateEditorKeepsEditingKeysAfterAFilledPart)
{
    double start = 0.0;
    ASSERT_TRUE(Ext_EncodeDateTime(2026, 12, 31, 0, 0, 0, 0, start));
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        TBorlexCxDateEdit edit;
        edit.SetValue(start);
        edit.show();
        edit.setFocus();
        edit.setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(&edit, u"18"_s);
        // The two digits fill the day and move on to the month. The plain edit below starts in the
        // month, so the comparison only holds if this is true.
        ASSERT_EQ(edit.currentSection(), QDateTimeEdit::MonthSection);
        // Qt's own editor with the same date, format and section is the yardstick, so the test
        // need not spell out what each key does.
        QDateTimeEdit plain(edit.dateTime());
        plain.setDisplayFormat(edit.displayFormat());
        plain.show();
        plain.setFocus();
        plain.setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClick(&edit, key);
        QTest::keyClick(&plain, key);
        // If the key had been swallowed as the move to the next part, the text would still be this
        // one.
        EXPECT_NE(edit.text(), u"18.12.2026"_s) << "the key was taken, key " << int(key);
        EXPECT_EQ(edit.text(), plain.text()) << int(key);
    }
}

// The lock falls when the editor is left, by Return or by losing the focus, not after the first
// character. While it holds, typing and Backspace change nothing; Delete empties the text and
// allows typing until the editor is left again.
TEST(UiKitEditors, EditOnceIgnoresTypingUntilDelete)
{
    TBorlexCxTextEdit edit;
    edit.Properties().EditOnce = true;
    Type(&edit, u"a"_s);
    EXPECT_FALSE(edit.Locked());
    Type(&edit, u"b"_s);
    EXPECT_EQ(edit.text(), u"ab"_s) << "an empty editor takes typing until it is left";
    Press(&edit, Qt::Key_Return);
    EXPECT_TRUE(edit.Locked());
    Type(&edit, u"x"_s);
    Press(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), u"ab"_s);
    Press(&edit, Qt::Key_Delete);
    EXPECT_TRUE(edit.text().isEmpty());
    Type(&edit, u"c"_s);
    EXPECT_EQ(edit.text(), u"c"_s);
    Focus(&edit, QEvent::FocusOut);
    EXPECT_TRUE(edit.Locked());
}

TEST(UiKitEditors, MaskEditorNamesTheFirstSection)
{
    TTextTableScope texts({{1638, u"The entry does not comply with the required format: %s"_s}});
    TBorlexCxMaskEdit edit;
    edit.SetEditMask(u"!99/99/0000;1;_"_s);
    // In a Qt mask 9 is a required digit and 0 an optional one, the reverse of the mask passed in,
    // so the two symbols swap. The slash becomes a dot and the leading exclamation mark is
    // dropped.
    EXPECT_EQ(edit.inputMask(), u"00.00.9999;_"_s);
    EXPECT_TRUE(edit.IsEmptyMaskValue());
    // Fills day and month only; the four required digits of the year are missing, so validation
    // fails.
    Type(&edit, u"1203"_s);
    EXPECT_FALSE(edit.Validate());
    // The message quotes the mask up to its first semicolon, in the form it was set and not in
    // Qt's form.
    EXPECT_EQ(edit.ErrorText(), u"The entry does not comply with the required format: !99/99/0000"_s);
    Type(&edit, u"2024"_s);
    EXPECT_TRUE(edit.Validate());
    edit.ValidationErrorText = u"Own"_s;
    EXPECT_EQ(edit.ErrorText(), u"Own"_s);
    // L becomes the required letter A, the escaped A stays a literal, <> becomes the mark that
    // ends case conversion, and c becomes the optional character x.
    EXPECT_EQ(TBorlexCxMaskEdit::TranslateEditMask(u">LL\\A<>c"_s), u">AA\\A!x;_"_s);
}

TEST(UiKitEditors, SpellCheckHookMarksRanges)
{
    TBorlexPxComboBox combo;
    int runs = 0;
    combo.SetSpellCheckHandler(true, [&runs](QWidget*, TBorlexEditSpellChecker& checker) {
        ++runs;
        if (checker.Content.contains(u"teh"_s))
            checker.SpellElements.emplace_back(checker.Content.indexOf(u"teh"_s), u"teh"_s,
                                               TSpellErrorType::mispct_Error);
    });
    // Installing the handler runs it once straight away, before any text is entered.
    EXPECT_EQ(runs, 1);
    combo.setEditText(u"in teh hole"_s);
    const TBorlexEditSpellCheckLink* link = SpellCheckLinkOf(combo.lineEdit());
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->Checker(), nullptr);
    ASSERT_EQ(link->Checker()->SpellElements.size(), 1u);
    // Positions count from 0: "in " takes up 0 to 2, so the marked word starts at 3.
    EXPECT_EQ(link->Checker()->SpellElements[0].ErrorPosition, 3u);
    combo.SetSpellCheckHandler(false, {});
    // Removing the handler drops the checker, but the link stays with the line edit and can still
    // be asked.
    EXPECT_EQ(link->Checker(), nullptr);
    combo.InsertTextAtCursor(u"!"_s, 1);
    // Setting the text from code leaves a line edit unmodified, so the flag can only come from the
    // insertion.
    EXPECT_TRUE(combo.lineEdit()->isModified());
}
