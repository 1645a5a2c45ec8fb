/*
 * Runs the modal input dialogs for texts, numbers, dates, dictionary codes and page sizes and
 * checks the returned flag, the value handed back and the messages. Such a call blocks until its
 * dialog closes, so a test first queues a handler with OnPopUp and then makes the call; the
 * handler runs inside it, types and confirms or cancels. Variables captured by reference carry its
 * observations back. The flag has two meanings: for strings, integers, the time axis and page
 * sizes, OK without a change gives false, while the real number, number, date and date-time calls
 * give true on OK even then.
 */
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TFRM_Dlg_Date.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TFRM_Dlg_IntegerSpin.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_Number.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_String.h"
#include "graphics/documents/ui/dialogs/TFRM_Dlg_StringDict.h"
#include "gui/TBorlexButtonEdit.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/documents/ui/dialogs/TWRF_PageSizes.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexSpinEdit.h"

#include "ButtonHintCheck.h"
#include "TW_FakeDictionaryInputUI.h"
#include "TestDictionaries.h"
#include "MessageDialogRecorder.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace LayoutInputDialogsTestDetail {

// Runs the handler on the modal dialog of the class once it shows; the handler closes it.
template <class T> void OnPopUp(std::function<void(T&)> handler)
{
    // The timer fires as soon as an event loop runs, which is the loop of the dialog opened next.
    // OnPopUp must therefore come before the blocking call; placed after it, the handler would not
    // run while the dialog waits. The handler itself is copied, but what it captures by reference
    // must live until the call returns.
    QTimer::singleShot(0, [handler] {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, not the test. It also catches a modal dialog of
        // another class, for which the cast gives null.
        ASSERT_NE(dialog, nullptr);
        // Focus checks and Tab work only in the active window.
        QApplication::setActiveWindow(dialog);
        handler(*dialog);
        // A handler that failed early leaves no dialog open.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Types the text key by key into the emptied field.
void TypeKeys(QWidget* field, const QString& text)
{
    field->setFocus();
    // A plain line edit is selected directly; for a compound field such as a spin edit the line
    // edit inside it is looked up. The keys below still go to the field itself.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* edit2 = field->findChild<QLineEdit*>())
        edit2->selectAll();
    // Deleting is a step of its own so that an empty text works too: keyClicks would type nothing
    // then, and the old content would stay.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// A fixed point lets the tests compare the position of a dialog with the one asked for.
const QPoint PopUpPoint(60, 70);

} // namespace LayoutInputDialogsTestDetail

using namespace LayoutInputDialogsTestDetail;

TEST(LayoutInputDialogs, AStringIsReportedOnlyWhenItChanged)
{
    QString text = u"Borehole"_s;
    OnPopUp<TFRM_Dlg_String>([](TFRM_Dlg_String& dialog) {
        EXPECT_EQ(dialog.pos(), PopUpPoint);
        EXPECT_EQ(dialog.EDString()->text(), u"Borehole"_s);
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
        QTest::keyClick(dialog.EDString(), Qt::Key_Return);
    });
    EXPECT_FALSE(EditStringDialog(text, u"Name"_s, false, -1, PopUpPoint)) << "unchanged";
    OnPopUp<TFRM_Dlg_String>([](TFRM_Dlg_String& dialog) {
        // The caret goes to the end and any selection is dropped, so the blanks are added to the
        // text instead of replacing it.
        dialog.EDString()->end(false);
        QTest::keyClicks(dialog.EDString(), u"   "_s);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // "Borehole" with three blanks differs from the old text, so the result is true, although the
    // trimmed text handed back equals the old one. A caller cannot conclude from true that the
    // text is different.
    EXPECT_TRUE(EditStringDialog(text, u"Name"_s, false, -1, PopUpPoint)) << "blanks added count as a change";
    EXPECT_EQ(text, u"Borehole"_s) << "handed back without them";
    OnPopUp<TFRM_Dlg_String>([](TFRM_Dlg_String& dialog) {
        // The text is really changed before Escape, so the checks below show that cancelling
        // discards it.
        TypeKeys(dialog.EDString(), u"Well"_s);
        QTest::keyClick(dialog.EDString(), Qt::Key_Escape);
    });
    EXPECT_FALSE(EditStringDialog(text, u"Name"_s, false, -1, PopUpPoint));
    EXPECT_EQ(text, u"Borehole"_s);
}

TEST(LayoutInputDialogs, LengthsBelowOneImposeNoLimitAndARequiredTextStaysOpen)
{
    struct TCase
    {
        int MaxLength;
        qsizetype Kept;
    };
    // A QLineEdit takes 32767 characters by default. The name is longer, so the cases -1 and 0
    // fail unless the dialog raises that limit itself.
    const QString name(100000, u'x');
    for (const TCase& c : {TCase{-1, 100000}, TCase{0, 100000}, TCase{8, 8}}) {
        QString text;
        OnPopUp<TFRM_Dlg_String>([&name](TFRM_Dlg_String& dialog) {
            // Inserting puts the whole text in at once, where typing would take 100000 key events.
            // The limit applies here too: with 8, the first eight characters stay.
            dialog.EDString()->insert(name);
            QTest::keyClick(dialog.EDString(), Qt::Key_Enter);
        });
        EXPECT_TRUE(EditStringDialog(text, u"Name"_s, false, c.MaxLength, PopUpPoint));
        EXPECT_EQ(text.size(), c.Kept) << c.MaxLength;
    }
    TMessageDialogRecorder messages;
    QString text = u"old"_s;
    OnPopUp<TFRM_Dlg_String>([&messages](TFRM_Dlg_String& dialog) {
        // Blanks alone do not count as a required text, so Enter is refused just as for an empty
        // field.
        TypeKeys(dialog.EDString(), u"   "_s);
        QTest::keyClick(dialog.EDString(), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible()) << "Enter is refused where OK is";
        ASSERT_EQ(messages.Requests.size(), 1u);
        EXPECT_EQ(messages.Requests[0].Text, LocalizedString(5908));
        EXPECT_EQ(messages.Requests[0].Caption, LocalizedString(1635));
        // The refused dialog is still open and has to be closed here, or the call below would go
        // on waiting.
        QTest::keyClick(dialog.EDString(), Qt::Key_Escape);
    });
    EXPECT_FALSE(EditStringDialog(text, u"Name"_s, true, -1, PopUpPoint));
    EXPECT_EQ(text, u"old"_s);
}

TEST(LayoutInputDialogs, ARealNumberIsTypedWithTheUsersSeparatorAndRefusedOutsideItsRange)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    // The comma holds for the whole test, so the expected texts do not depend on the settings of
    // the machine.
    TWFormatSettingsScope scope(settings);
    struct TCase
    {
        const char16_t* Typed;
        double Minimum;
        double Maximum;
        double Expected; // the old value 2 where the number is refused
        bool Refused;
    };
    // A minimum and a maximum of 0 together switch the range off, which lets 123456 and -3
    // through. Otherwise the bounds belong to the range: 10000 is accepted, 20000 and 0 are not.
    const TCase cases[] = {
        {u"4,5", 0.1, 10000, 4.5, false},
        {u"4.5", 0.1, 10000, 4.5, false}, // the point is typed as the separator
        {u"123456", 0, 0, 123456, false}, // no range: any number
        {u"-3", 0, 0, -3, false},
        {u"10000", 0.1, 10000, 10000, false},
        {u"20000", 0.1, 10000, 2, true}, // never changed into the bound
        {u"0", 0.1, 10000, 2, true},
    };
    for (const TCase& c : cases) {
        const std::string what = QString::fromUtf16(c.Typed).toStdString();
        // The old value is 2, which none of the cases types, so an expected 2 shows that a refusal
        // left it alone.
        double value = 2;
        TMessageDialogRecorder messages;
        bool stayedOpen = false;
        OnPopUp<TWRF_EditReal>([&c, &stayedOpen](TWRF_EditReal& dialog) {
            EXPECT_EQ(dialog.Label()->text(), u"Distance"_s);
            EXPECT_EQ(dialog.LB2()->text(), u"[m] :"_s);
            TypeKeys(dialog.EDReal(), QString::fromUtf16(c.Typed));
            QTest::keyClick(dialog.EDReal(), Qt::Key_Return);
            // Return is handled before keyClick comes back, so an accepted dialog is already
            // hidden here. One that is still visible refused the number and is closed with Escape,
            // which makes the call return false.
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                QTest::keyClick(dialog.EDReal(), Qt::Key_Escape);
        });
        // The maximum is passed before the minimum; swapping them would still compile, as both are
        // of type double.
        const bool accepted =
            EditRealDialog(value, u"Distance"_s, u"[m] :"_s, PopUpPoint, 1.0, 2, c.Maximum, c.Minimum);
        EXPECT_EQ(accepted, !c.Refused) << what;
        EXPECT_EQ(stayedOpen, c.Refused) << what;
        EXPECT_DOUBLE_EQ(value, c.Expected) << what;
        // This has to be an ASSERT, since the next check reads the first message and there must be
        // one.
        ASSERT_EQ(messages.Requests.size(), c.Refused ? 1u : 0u) << what;
        if (c.Refused) {
            // The upper bound is named in both refusals, also for 0, which is too small.
            EXPECT_TRUE(messages.Requests[0].Text.contains(u"10000"_s)) << what << ": "
                                                                          << messages.Requests[0].Text.toStdString();
        }
    }
    double value = 2;
    // Nothing is typed, so the value stays 2 and the result is still true.
    OnPopUp<TWRF_EditReal>([](TWRF_EditReal& dialog) {
        QTest::keyClick(dialog.ButtonOK(), Qt::Key_Return);
    });
    EXPECT_TRUE(EditRealDialog(value, u"Distance"_s, u"[m] :"_s, PopUpPoint, 1.0, 2, 10000, 0.1)) << "true on every OK";
    EXPECT_DOUBLE_EQ(value, 2);
}

TEST(LayoutInputDialogs, TextThatIsNoNumberKeepsTheNumberDialogsOpen)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    TWFormatSettingsScope scope(settings);
    // Four ways to be no number: letters, a value beyond the range of a double (about 1.8e308), a
    // word for no number, and a point where the comma is the separator. The last differs from the
    // real number dialog above, which takes the point for the separator.
    for (const char16_t* typed : {u"abc", u"1e400", u"NaN", u"4.5"}) {
        TMessageDialogRecorder messages;
        double value = 7.25;
        OnPopUp<TFRM_Dlg_Number>([&messages, typed](TFRM_Dlg_Number& dialog) {
            EXPECT_EQ(dialog.EDNumber()->text(), u"7,25"_s) << "shown with the user's separator";
            TypeKeys(dialog.EDNumber(), QString::fromUtf16(typed));
            QTest::keyClick(dialog.EDNumber(), Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            // Here an early return is harmless for the test run, because OnPopUp rejects a dialog
            // left open.
            ASSERT_EQ(messages.Requests.size(), 1u);
            EXPECT_EQ(messages.Requests[0].Text, LocalizedString(7038));
            EXPECT_EQ(messages.Requests[0].Caption, LocalizedString(1635));
            QTest::keyClick(dialog.EDNumber(), Qt::Key_Escape);
        });
        EXPECT_FALSE(InputNumberDialog(value, u"Value"_s, PopUpPoint)) << QString::fromUtf16(typed).toStdString();
        // An exact comparison is possible because 7.25 has an exact binary form, as does -0.5
        // below.
        EXPECT_EQ(value, 7.25);
    }
    double value = 7.25;
    OnPopUp<TFRM_Dlg_Number>([](TFRM_Dlg_Number& dialog) {
        TypeKeys(dialog.EDNumber(), u"-0,5"_s);
        // Tab leaves the number field first, so the Return that follows goes to another control
        // and must confirm the dialog from there.
        QTest::keyClick(dialog.EDNumber(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(InputNumberDialog(value, u"Value"_s, PopUpPoint));
    EXPECT_EQ(value, -0.5);
    // The spin edit's dialog opens at the edit, and OK unchanged still reports true.
    QWidget window;
    // The window owns the spin edit and deletes it when it goes out of scope.
    auto* spin = new TBorlexSpinEdit(&window);
    spin->move(30, 40);
    window.show();
    OnPopUp<TFRM_Dlg_Number>([spin](TFRM_Dlg_Number& dialog) {
        // The expected position is the point (1, 1) inside the edit, converted to screen
        // coordinates while the window is shown.
        EXPECT_EQ(dialog.pos(), spin->mapToGlobal(QPoint(1, 1)));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // The value is still -0.5 from the dialog before, and an OK without typing must leave it so.
    EXPECT_TRUE(InputNumberAtEdit(value, u"Value"_s, spin));
    EXPECT_EQ(value, -0.5);
}

TEST(LayoutInputDialogs, AnIntegerIsReportedOnlyWhenItChangedAndRefusedOutsideItsRange)
{
    struct TCase
    {
        const char16_t* Typed;
        bool Result;
        int Expected; // the old value 12 where the number is refused
        bool Refused;
        bool Empty = false; // refused as no whole number, not as out of range
    };
    // The range is 1 to 100 and the old value is 12. Typing 12 is accepted but gives false, as
    // nothing changed; 100 is the upper bound and is accepted; 0 lies just below the lower one and
    // is refused. The empty text has its own mark because its message differs.
    const TCase cases[] = {{u"12", false, 12, false}, {u"13", true, 13, false}, {u"100", true, 100, false},
                           {u"500", false, 12, true},  {u"-4", false, 12, true},  {u"0", false, 12, true},
                           {u"", false, 12, true, true}};
    for (const TCase& c : cases) {
        const std::string what = QString::fromUtf16(c.Typed).toStdString();
        int value = 12;
        TMessageDialogRecorder messages;
        bool stayedOpen = false;
        OnPopUp<TFRM_Dlg_IntegerSpin>([&c, &stayedOpen](TFRM_Dlg_IntegerSpin& dialog) {
            TypeKeys(dialog.SpInteger(), QString::fromUtf16(c.Typed));
            QTest::keyClick(dialog.SpInteger(), Qt::Key_Return);
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                QTest::keyClick(dialog.SpInteger(), Qt::Key_Escape);
        });
        // Here the minimum comes before the position and the maximum after it, unlike in the call
        // for real numbers.
        EXPECT_EQ(SelectIntegerValue(value, u"Count"_s, 1, PopUpPoint, 100), c.Result) << what;
        EXPECT_EQ(value, c.Expected) << what;
        EXPECT_EQ(stayedOpen, c.Refused) << what;
        ASSERT_EQ(messages.Requests.size(), c.Refused ? 1u : 0u) << what;
        if (c.Refused) {
            // An empty field is reported as no integer, while 500, -4 and 0 get the message that
            // names the range 1 to 100.
            EXPECT_EQ(messages.Requests[0].Text,
                      c.Empty ? u"This is not a valid integer!"_s : OutOfRangeMessage(1, 100, 0))
                << what;
        }
    }
    // Letters do not go into the field.
    int value = 12;
    OnPopUp<TFRM_Dlg_IntegerSpin>([](TFRM_Dlg_IntegerSpin& dialog) {
        // The field swallows the "e" but takes the digits around it, so "1e4" becomes 14 and not
        // 10000. That lies within 1 to 100 and differs from 12, hence the result true.
        TypeKeys(dialog.SpInteger(), u"1e4"_s);
        EXPECT_FALSE(dialog.SpInteger()->Text().contains(u'e'));
        QTest::keyClick(dialog.SpInteger(), Qt::Key_Return);
    });
    EXPECT_TRUE(SelectIntegerValue(value, u"Count"_s, 1, PopUpPoint, 100));
    EXPECT_EQ(value, 14);
}

TEST(LayoutInputDialogs, DateDialogsReportEveryOKAndTheTimeAxisOnlyAChange)
{
    double date = 0;
    ASSERT_TRUE(Ext_EncodeDateTime(2024, 5, 17, 0, 0, 0, 0, date));
    // A copy is kept because the dialogs write into the variable passed to them.
    const double start = date;
    OnPopUp<TFRM_Dlg_Date>([](TFRM_Dlg_Date& dialog) { QTest::keyClick(dialog.DateEdit(), Qt::Key_Return); });
    EXPECT_TRUE(SelectDateValue(date, u"Drilled on"_s, PopUpPoint));
    EXPECT_EQ(date, start);
    OnPopUp<TFRM_Dlg_Date>([](TFRM_Dlg_Date& dialog) { QTest::keyClick(dialog.DateEdit(), Qt::Key_Escape); });
    EXPECT_FALSE(SelectDateValue(date, u"Drilled on"_s, PopUpPoint));
    // A date is a number of days, so half a day more is noon. The value shows whether the time of
    // day survives an OK without any typing.
    double moment = start + 0.5;
    OnPopUp<TWRF_WDTimeAxisTime>([](TWRF_WDTimeAxisTime& dialog) {
        EXPECT_EQ(dialog.Label()->text(), LocalizedStringColon(3395));
        EXPECT_TRUE(dialog.DateEdit()->DateTimeKind());
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(SelectDateTimeValue(moment, PopUpPoint));
    EXPECT_DOUBLE_EQ(moment, start + 0.5);
    OnPopUp<TWRF_WDTimeAxisTime>([](TWRF_WDTimeAxisTime& dialog) {
        EXPECT_TRUE(dialog.Label()->text().endsWith(u':'));
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    // The same dialog with an untouched value gives false here, where the call before it gave
    // true. The two outer values lie ten days either side of the start, so both moments used in
    // this test fall between them.
    EXPECT_FALSE(SelectTimeAxisDateTime(3395, moment, PopUpPoint, start + 10, start - 10)) << "unchanged";
    OnPopUp<TWRF_WDTimeAxisTime>([start](TWRF_WDTimeAxisTime& dialog) {
        // The value is set directly instead of typed; it moves the moment from half a day to two
        // days after the start, which counts as a change.
        dialog.DateEdit()->SetValue(start + 2);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_TRUE(SelectTimeAxisDateTime(3395, moment, PopUpPoint, start + 10, start - 10));
    EXPECT_DOUBLE_EQ(moment, start + 2);
}

TEST(LayoutInputDialogs, TheCodeSearchPutsTheChosenCodeAtTheCaret)
{
    TTestDictionaries dictionaries;
    TWClass_DictionaryCode* clay = nullptr;
    // The lambda fills the dictionary and hands the code out through clay, which the fake search
    // below returns as its result.
    dictionaries.Add(u"SOIL"_s, 0, u","_s, [&clay](TWClass_Dictionary& dictionary) {
        clay = TTestDictionaries::AddCode(dictionary, u"T"_s, u"Ton"_s, u"Clay"_s);
    });
    TW_FakeDictionaryInputUI ui;
    // While the scope lives, the fake answers the search with the code and string set below and
    // records the call, so no search window has to be operated.
    TW_FakeDictionaryInputUI::TScope scope(ui);
    ui.ResultCode = clay;
    ui.ResultString = u"T"_s;
    QString text = u"Ms"_s;
    OnPopUp<TFRM_Dlg_StringDict>([](TFRM_Dlg_StringDict& dialog) {
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
        // The caret decides where the code goes, so it is put behind "Ms" without selecting
        // anything.
        dialog.EDString()->end(false);
        dialog.EDString()->Button()->trigger();
        QTest::keyClick(dialog.EDString(), Qt::Key_Return);
    });
    EXPECT_TRUE(EditDictionaryStringDialog(u"soil"_s, text, u"Soil"_s, PopUpPoint)) << "the descriptor in any case";
    // The old text "Ms", the dictionary's separator "," and the chosen code "T" are joined; the
    // separator is put in by the dialog, as the search returns only "T".
    EXPECT_EQ(text, u"Ms,T"_s);
    ASSERT_EQ(ui.SearchCalls.size(), 1u);
    // Without a code list of the descriptor the button does nothing.
    OnPopUp<TFRM_Dlg_StringDict>([](TFRM_Dlg_StringDict& dialog) {
        dialog.EDString()->Button()->trigger();
        QTest::keyClick(dialog.EDString(), Qt::Key_Return);
    });
    // There is no dictionary "ROCK", so the text stays as it was, OK reports no change and the
    // count of searches remains at one.
    EXPECT_FALSE(EditDictionaryStringDialog(u"ROCK"_s, text, u"Soil"_s, PopUpPoint));
    EXPECT_EQ(ui.SearchCalls.size(), 1u);
}

// ---- Page size -----------------------------------------------------------------------------------

TEST(LayoutInputDialogs, APageSizeIsReportedOnlyWhenASideChanged)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    TWFormatSettingsScope scope(settings);
    // The sizes are whole numbers in hundredths of the unit shown: 2100 appears as 21,00 and 2970
    // as 29,70.
    int32_t x = 2100;
    int32_t y = 2970;
    OnPopUp<TWRF_PageSizes>([](TWRF_PageSizes& dialog) {
        EXPECT_EQ(dialog.pos(), PopUpPoint);
        EXPECT_TRUE(ButtonsThatSayNothing(dialog).isEmpty()) << ButtonsThatSayNothing(dialog).join(u", "_s).toStdString();
        EXPECT_EQ(dialog.REX()->Text(), u"21,00"_s);
        EXPECT_EQ(dialog.REY()->Text(), u"29,70"_s);
        // The third argument of the call picks the field that starts with the focus: 1 the width,
        // 2 the height.
        EXPECT_TRUE(dialog.REX()->Editor()->hasFocus());
        QTest::keyClick(dialog.REX()->Editor(), Qt::Key_Return);
    });
    EXPECT_FALSE(EditPageSizeDialog(x, y, 1, PopUpPoint)) << "unchanged";
    EXPECT_EQ(x, 2100);
    EXPECT_EQ(y, 2970);

    // The height field has the focus; a comma is the decimal separator.
    OnPopUp<TWRF_PageSizes>([](TWRF_PageSizes& dialog) {
        EXPECT_TRUE(dialog.REY()->Editor()->hasFocus());
        TypeKeys(dialog.REY()->Editor(), u"42,5"_s);
        QTest::keyClick(dialog.REY()->Editor(), Qt::Key_Return);
    });
    EXPECT_TRUE(EditPageSizeDialog(x, y, 2, PopUpPoint));
    EXPECT_EQ(x, 2100);
    // 42,5 in the field times 100 gives 4250; the width was not touched and keeps its value.
    EXPECT_EQ(y, 4250);

    // Cancelled: nothing changes, whatever was typed.
    OnPopUp<TWRF_PageSizes>([](TWRF_PageSizes& dialog) {
        // Accepted, this would have made the width 3000, so an unchanged 2100 shows that Escape
        // discards it.
        TypeKeys(dialog.REX()->Editor(), u"30"_s);
        QTest::keyClick(dialog.REX()->Editor(), Qt::Key_Escape);
    });
    EXPECT_FALSE(EditPageSizeDialog(x, y, 1, PopUpPoint));
    EXPECT_EQ(x, 2100);
}

TEST(LayoutInputDialogs, APageSideOutsideItsRangeKeepsTheDialogOpenWithItsMessage)
{
    TWFormatSettings settings;
    settings.DecimalSeparator = u',';
    TWFormatSettingsScope scope(settings);
    // The allowed sides run from 1 to 1000. The first two texts lie outside, the second by the
    // smallest step of two decimals; 1e400 is too large for a double, and the last is empty. The
    // same message is expected for the four of them.
    for (const QString& typed : {u"0,5"_s, u"1000,01"_s, u"1e400"_s, u""_s}) {
        int32_t x = 2100;
        int32_t y = 2970;
        TMessageDialogRecorder messages;
        bool stayedOpen = false;
        OnPopUp<TWRF_PageSizes>([&stayedOpen, typed](TWRF_PageSizes& dialog) {
            TypeKeys(dialog.REX()->Editor(), typed);
            QTest::keyClick(dialog.REX()->Editor(), Qt::Key_Return);
            // This is noted before Escape closes the dialog; afterwards a refusal could no longer
            // be told from an accepted entry.
            stayedOpen = dialog.isVisible();
            QTest::keyClick(dialog.REX()->Editor(), Qt::Key_Escape);
        });
        EXPECT_FALSE(EditPageSizeDialog(x, y, 1, PopUpPoint)) << typed.toStdString();
        EXPECT_TRUE(stayedOpen) << typed.toStdString();
        // Comparing the whole list also proves that the message appeared once and not a second
        // time for the same key.
        EXPECT_EQ(messages.Texts(), QStringList{LocalizedString(10820)}) << typed.toStdString();
        EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(1635)});
        EXPECT_EQ(x, 2100);
        EXPECT_EQ(y, 2970);
    }
    // The bounds themselves are sizes.
    int32_t x = 2100;
    int32_t y = 2970;
    OnPopUp<TWRF_PageSizes>([](TWRF_PageSizes& dialog) {
        // Both sides are changed before the one Return, so a single confirmation must take over
        // both fields.
        TypeKeys(dialog.REX()->Editor(), u"1"_s);
        TypeKeys(dialog.REY()->Editor(), u"1000"_s);
        QTest::keyClick(dialog.REY()->Editor(), Qt::Key_Return);
    });
    EXPECT_TRUE(EditPageSizeDialog(x, y, 1, PopUpPoint));
    EXPECT_EQ(x, 100);
    // 1000 times 100 gives 100000, which would not fit into 16 bits; the sides are 32-bit numbers.
    EXPECT_EQ(y, 100000);
}
