/*
 * Drives two edit dialogs, that of a command script and that of a script host, with synthetic
 * clicks and keys. Each dialog is modal and blocks its caller, so a test first queues its steps on
 * a zero timer; they run inside the dialog's own event loop and end with a click on OK or Cancel.
 * During the steps the object from the dialog's EditClass() is compared, after the close the
 * test's own object. Two checks use a frame without a dialog and look at its help mode.
 */
#include "BorlexTestSupport.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/ui/TBasicScriptEdit.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "export/ui/TWFRM_SurferScriptContainer.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TFRM_DLG_Frame.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CommandScriptFrameTest {

std::unique_ptr<TWClass_CommandScript> LocalScript()
{
    auto script = TW_Borlex::CreateRoot<TWClass_CommandScript>();
    script->SetDisplayName(u"Kriging"_s);
    script->SetDescriptionText(u"Water levels"_s);
    // Stored with CR LF, whereas the editor hands its text out with LF alone; the tests therefore
    // expect different line ends from the object and from the control.
    script->SetScript(u"Sub Main()\r\nEnd Sub"_s);
    script->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_LocalSettings);
    return script;
}

// Opens the script in the class-property dialog (the shell's registry picks the frame), runs the
// steps on the open dialog and closes it with OK or Cancel; true when confirmed.
bool EditInDialog(TWClass_CommandScript* script, bool confirm,
                  const std::function<void(TFRM_DLG_Frame*, TWFRM_CommandScript*)>& steps)
{
    // The registry has to be filled before the dialog asks it for a frame. Doing it here lets each
    // test run on its own.
    RegisterFrameClasses();
    // Must be queued before the modal call below, which does not return until the dialog closes.
    // The lambda takes copies of confirm and steps, so it does not depend on the locals of this
    // function.
    QTimer::singleShot(0, [confirm, steps] {
        auto* dialog = dynamic_cast<TFRM_DLG_Frame*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only the lambda, not the test; without a dialog there is no
        // button left to click.
        ASSERT_NE(dialog, nullptr);
        auto* frame = dynamic_cast<TWFRM_CommandScript*>(dialog->DlgFrame());
        // A wrong frame is noted without returning, so the click below is still reached. Without
        // that click the modal call would keep waiting.
        if (frame)
            steps(dialog, frame);
        else
            ADD_FAILURE() << "the command script has no frame of its own";
        (confirm ? dialog->BtOK() : dialog->BtCancel())->click();
    });
    return EditObjectInFrameDialog(script, QPoint(20, 20), 560, script->GetUserClassName(), {});
}

TEST(CommandScriptFrame, OpensWithTheStoredValues)
{
    auto script = LocalScript();
    EditInDialog(script.get(), false, [](TFRM_DLG_Frame*, TWFRM_CommandScript* frame) {
        EXPECT_EQ(frame->EditDisplayName()->text(), u"Kriging"_s);
        EXPECT_EQ(frame->MemoDescriptionText()->toPlainText(), u"Water levels"_s);
        // The CR LF of the stored script counts as one break: the text comes back with a single
        // LF, and the block count below is 2, not 3.
        EXPECT_EQ(frame->ScriptEdit()->toPlainText(), u"Sub Main()\nEnd Sub"_s);
        EXPECT_EQ(frame->ScriptEdit()->blockCount(), 2);
        EXPECT_TRUE(frame->RBLocalSettings()->isChecked());
        EXPECT_FALSE(frame->RBUSFormat()->isChecked());
        EXPECT_EQ(frame->RBLocalSettings()->text(), u"use local settings"_s);
        EXPECT_EQ(frame->RBUSFormat()->text(), u"US format"_s);
        // The font may ask for a fixed pitch, or the font that the system actually matched may
        // have one; either is enough.
        EXPECT_TRUE(frame->ScriptEdit()->font().fixedPitch() ||
                    QFontInfo(frame->ScriptEdit()->font()).fixedPitch());
        EXPECT_GT(frame->ScriptEdit()->GutterWidth(), 0);
    });
    // Nothing was written while the frame filled its controls.
    EXPECT_EQ(script->Script(), u"Sub Main()\r\nEnd Sub"_s);
}

// Every keystroke in the script editor stores the whole text at once, lines ended by CR LF.
TEST(CommandScriptFrame, TypingStoresTheWholeScriptOnEveryChange)
{
    auto script = LocalScript();
    const bool confirmed =
        EditInDialog(script.get(), true, [](TFRM_DLG_Frame* dialog, TWFRM_CommandScript* frame) {
            // Typing lands in the dialog's object, so the checks inside the steps read this one.
            // The script of the test is compared only after OK.
            auto* edited = dynamic_cast<TWClass_CommandScript*>(dialog->EditClass());
            // Leaves the steps only; EditInDialog still clicks OK afterwards and the dialog
            // closes.
            ASSERT_NE(edited, nullptr);
            TBasicScriptEdit* editor = frame->ScriptEdit();
            editor->setFocus();
            // Typing goes in at the cursor, so it has to stand behind "End Sub" for the appended
            // text to match expected.
            editor->moveCursor(QTextCursor::End);
            QString expected = u"Sub Main()\r\nEnd Sub"_s;
            QTest::keyClick(editor, Qt::Key_Return);
            expected += u"\r\n"_s;
            EXPECT_EQ(edited->Script(), expected);
            // One key, then one comparison: after "' G" the object must already end in "' G". The
            // first difference stops the steps, as all later comparisons would fail with it.
            for (const QChar c : u"' Grid 1,5"_s) {
                QTest::keyClicks(editor, QString(c));
                expected += c;
                ASSERT_EQ(edited->Script(), expected) << "after typing " << QString(c).toStdString();
            }
            // Takes back the "5", so the last line becomes "' Grid 1," with the comma at its end.
            QTest::keyClick(editor, Qt::Key_Backspace);
            expected.chop(1);
            EXPECT_EQ(edited->Script(), expected);
            // The format: US by its radio button, the name key by key.
            frame->RBUSFormat()->click();
            EXPECT_EQ(edited->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
            frame->EditDisplayName()->setFocus();
            // The selection makes the first key replace "Kriging" instead of adding to it.
            frame->EditDisplayName()->selectAll();
            QTest::keyClicks(frame->EditDisplayName(), u"Kriging 2"_s);
            QTest::keyClick(frame->EditDisplayName(), Qt::Key_Tab);
            frame->MemoDescriptionText()->setFocus();
            frame->MemoDescriptionText()->moveCursor(QTextCursor::End);
            QTest::keyClicks(frame->MemoDescriptionText(), u", 2024"_s);
            EXPECT_EQ(edited->DescriptionText(), u"Water levels, 2024"_s);
        });
    EXPECT_TRUE(confirmed);
    // The two stored lines, the break from Return, then the ten typed characters less the one
    // taken back.
    EXPECT_EQ(script->Script(), u"Sub Main()\r\nEnd Sub\r\n' Grid 1,"_s);
    EXPECT_EQ(script->DisplayName(), u"Kriging 2"_s);
    EXPECT_EQ(script->DescriptionText(), u"Water levels, 2024"_s);
    EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
}

// A cancelled dialog leaves the script as it was; a US script opens with only US checked.
TEST(CommandScriptFrame, CancelChangesNothing)
{
    auto script = LocalScript();
    // Starting from US makes the click on the local button a real change; from the local setting
    // it would change nothing and prove nothing.
    script->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_US);
    const bool confirmed = EditInDialog(script.get(), false, [](TFRM_DLG_Frame*, TWFRM_CommandScript* frame) {
        EXPECT_TRUE(frame->RBUSFormat()->isChecked());
        EXPECT_FALSE(frame->RBLocalSettings()->isChecked());
        frame->RBLocalSettings()->click();
        QTest::keyClicks(frame->ScriptEdit(), u"x"_s);
    });
    // Both the format and the script text were changed in the dialog, so the two checks below
    // would notice either one getting through.
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(script->Script(), u"Sub Main()\r\nEnd Sub"_s);
    EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_US);
}

// The help shows the sample script, one line a block.
TEST(CommandScriptFrame, HelpModeShowsTheSample)
{
    TWFRM_CommandScript frame;
    frame.SetHelpCtrlClassMode(true);
    EXPECT_EQ(frame.EditDisplayName()->text(), u"Isolines"_s);
    EXPECT_EQ(frame.MemoDescriptionText()->toPlainText(), u"Calculate Isolines (distance = 1m)"_s);
    // The sample has no line break after its last line; one more would add an empty seventh block.
    EXPECT_EQ(frame.ScriptEdit()->blockCount(), 6);
    EXPECT_TRUE(frame.ScriptEdit()->toPlainText().startsWith(u"Sub Main()\n'===="_s));
    EXPECT_TRUE(frame.ScriptEdit()->toPlainText().endsWith(u"Dim SurferApp As Object\nDim Doc As Object"_s));
}

// The script host's page stores every keystroke of the path and the switch; Cancel keeps both.
TEST(SurferScriptContainerFrame, EveryKeystrokeIsStored)
{
    RegisterFrameClasses();
    auto set = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    TWClass_SurferScriptContainer* container = set->ScriptContainer();
    container->SetScripterPath(u"/opt/grid/scripter"_s);
    container->SetScripterExecuteParam(u"-x"_s);
    // Cancel has to come first. It leaves the path and the switch as they were, so both rounds
    // open with the same values; after OK the path would already end in ".exe".
    for (const bool confirm : {false, true}) {
        // A single-shot timer fires once, so each round queues its own steps.
        QTimer::singleShot(0, [confirm] {
            auto* dialog = dynamic_cast<TFRM_DLG_Frame*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* frame = dynamic_cast<TWFRM_SurferScriptContainer*>(dialog->DlgFrame());
            auto* edited = dynamic_cast<TWClass_SurferScriptContainer*>(dialog->EditClass());
            if (frame && edited) {
                EXPECT_EQ(frame->EditScripterPath()->text(), u"/opt/grid/scripter"_s);
                EXPECT_EQ(frame->EditExecParam()->text(), u"-x"_s);
                EXPECT_FALSE(frame->EditScripterPath()->Button()->toolTip().isEmpty());
                frame->EditScripterPath()->setFocus();
                // Moves the cursor to the end without selecting, so ".exe" is appended:
                // "/opt/grid/scripter.", then "/opt/grid/scripter.e" and so on.
                frame->EditScripterPath()->end(false);
                QString expected = u"/opt/grid/scripter"_s;
                for (const QChar c : u".exe"_s) {
                    QTest::keyClicks(frame->EditScripterPath(), QString(c));
                    expected += c;
                    EXPECT_EQ(edited->ScripterPath(), expected);
                }
                QTest::keyClick(frame->EditScripterPath(), Qt::Key_Tab);
                frame->EditExecParam()->setFocus();
                // With "-x" selected, typing "-q" replaces it; otherwise both switches would stand
                // in the field.
                frame->EditExecParam()->selectAll();
                QTest::keyClicks(frame->EditExecParam(), u"-q"_s);
                EXPECT_EQ(edited->ScripterExecuteParam(), u"-q"_s);
            } else {
                ADD_FAILURE() << "the script host has no page of its own";
            }
            (confirm ? dialog->BtOK() : dialog->BtCancel())->click();
        });
        // Runs the queued steps and returns how the dialog was closed, which must match the button
        // clicked in this round.
        EXPECT_EQ(EditObjectInFrameDialog(container, QPoint(20, 20), 460, QString(), {}), confirm);
        EXPECT_EQ(container->ScripterPath(), confirm ? u"/opt/grid/scripter.exe"_s : u"/opt/grid/scripter"_s);
        EXPECT_EQ(container->ScripterExecuteParam(), confirm ? u"-q"_s : u"-x"_s);
    }
    TWFRM_SurferScriptContainer help;
    help.SetHelpCtrlClassMode(true);
    EXPECT_EQ(help.EditScripterPath()->text(), QString::fromUtf16(DefaultScripterPath));
    EXPECT_EQ(help.EditExecParam()->text(), u"-x"_s);
}

} // namespace CommandScriptFrameTest
