// The name input of layer groups: what OK accepts and what it refuses with its message, the entry
// typed key by key as a user types it.

#include "MessageDialogRecorder.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TDlgGetName.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace GisNameDialogTestDetail {

// A row of the table below: what the dialog is built with, what is typed and what OK must lead to.
// Name is compared for accepted rows and Message for refused ones, so the other of the two stays
// empty.
struct TNameCase
{
    const char* What;
    QString Proposal;
    QStringList Names;
    bool Required;
    bool NewNameRequired;
    QString Typed;
    // What OK gives: accepted with the name, or refused with the message.
    bool Accepted;
    QString Name;
    QString Message;
};

TEST(GisNameDialog, OkAcceptsOrRefusesTheEntryAsItsRulesSay)
{
    // The list holds untitled without a trailing blank, yet the first row proposes and types it
    // with one: its refusal shows that names are compared without trailing blanks.
    const QStringList groups{u"Wells"_s, u"untitled"_s};
    // NewNameRequired decides about a proposal that is already in the list: left unchanged, Wells
    // passes while the flag is false, and untitled is refused while it is true.
    const TNameCase cases[] = {
        {"a repeated proposal when a new name is required", u"untitled "_s, groups, true, true, u"untitled "_s,
         false, QString(), u"This name already exists."_s},
        {"a name of the list in other case", u"Group"_s, groups, true, false, u"WELLS"_s, false, QString(),
         u"This name already exists."_s},
        {"the proposal unchanged", u"Wells"_s, groups, true, false, u"Wells"_s, true, u"Wells"_s, QString()},
        {"blanks where nothing is required", u"Group"_s, groups, false, false, u"   "_s, true, QString(),
         QString()},
        {"nothing where a name is required", u"Group"_s, groups, true, false, u"  "_s, false, QString(),
         u"A name must be entered."_s},
        {"a new name, trailing blanks dropped", u"Group"_s, groups, true, true, u"Springs  "_s, true,
         u"Springs"_s, QString()},
    };
    for (const TNameCase& c : cases) {
        SCOPED_TRACE(c.What);
        // A new recorder for each row, so the count of one message checked below covers this row
        // alone.
        TMessageDialogRecorder messages;
        TDlgGetName dialog(2350, c.Proposal, &c.Names, c.Required, c.NewNameRequired, 60);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // The proposal shows selected: the first key replaces it.
        EXPECT_EQ(dialog.Edit()->text(), c.Proposal);
        EXPECT_EQ(dialog.Edit()->selectedText(), c.Proposal);
        QTest::keyClicks(dialog.Edit(), c.Typed);
        // Without the selection the typed keys would join the proposal, WELLS after Group giving
        // GroupWELLS, and the row would test another name.
        ASSERT_EQ(dialog.Edit()->text(), c.Typed);
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.Accepted);
        // A refused OK must leave the dialog open. The result alone could not tell this from a
        // dialog closed by Cancel, as neither is Accepted.
        EXPECT_EQ(dialog.isVisible(), !c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(dialog.Name(), c.Name);
            EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u"|"_s).toStdString();
        } else {
            ASSERT_EQ(messages.Texts().size(), 1);
            // The message is broken into lines with CR LF; joined with blanks it fits the table as
            // one sentence. The copy is needed because replace changes the string it is called on.
            EXPECT_EQ(QString(messages.Texts().front()).replace(u"\r\n"_s, u" "_s), c.Message);
            EXPECT_EQ(messages.Captions().front(), u"Input control"_s);
        }
    }
}

// The function form: changed tells whether the accepted name differs; Cancel keeps the name.
TEST(GisNameDialog, TheFunctionTellsWhetherTheNameChanged)
{
    const QStringList groups{u"Wells"_s};
    struct TRun
    {
        QString Typed;
        bool Cancel;
        bool Result;
        QString Name;
        bool Changed;
    };
    const TRun runs[] = {
        {u"Group 1"_s, false, true, u"Group 1"_s, false},
        {u"Springs"_s, false, true, u"Springs"_s, true},
        {u"Springs"_s, true, false, u"Group 1"_s, false},
    };
    for (const TRun& run : runs) {
        SCOPED_TRACE(run.Typed.toStdString());
        // InputNameDialog returns only when its dialog closes, so the typing is queued beforehand
        // and runs from the dialog's own event loop. The reference to run holds, as the call ends
        // within the same round.
        QTimer::singleShot(0, [&run] {
            auto* dialog = dynamic_cast<TDlgGetName*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(dialog->Edit(), run.Typed);
            if (run.Cancel)
                dialog->reject();
            else
                QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
        });
        QString name = u"Group 1"_s;
        // Starts as true, so the false expected for the same name and for Cancel has to be written
        // by the function.
        bool changed = true;
        EXPECT_EQ(InputNameDialog(2350, name, &groups, true, false, 60, changed), run.Result);
        EXPECT_EQ(name, run.Name);
        EXPECT_EQ(changed, run.Changed);
    }
}

// An error of whoever takes the name goes to the application's error handler, not out of the
// click; the dialog stays open with the entry.
TEST(GisNameDialog, AnErrorOfTheLastCheckIsShownAndTheDialogStaysOpen)
{
    QStringList shown;
    const TApplicationExceptionHook previous = SetApplicationExceptionHook(
        [&shown](const std::exception& e) { shown.append(QString::fromUtf8(e.what())); });
    TDlgGetName dialog(2350, u"Group"_s, nullptr, true, false, 60);
    // The body only throws, so the return type has to be written out; it would be void otherwise.
    dialog.CanAccept = [](const QString&) -> bool { throw std::runtime_error("the map cannot be read"); };
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.Edit(), u"Springs"_s);
    // Qt does not support exceptions passing through its event dispatch, so the click has to come
    // back normally and the text has to turn up in shown.
    EXPECT_NO_THROW(QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton));
    SetApplicationExceptionHook(previous);
    EXPECT_EQ(shown, QStringList{u"the map cannot be read"_s});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Edit()->text(), u"Springs"_s);
}

} // namespace GisNameDialogTestDetail
