// The commands of the fill-pattern and symbol script nodes, started from the real main window on a
// script in the source folder of the program's data.
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/elements/signs/TW_SignScripts.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TSgnDrawGrid.h"
#include "gui/TSignBox.h"
#include "shell/ui/commands/TImportPatterns.h"
#include "shell/ui/commands/TMethEditSignAndSymb.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignScriptCommandsTestDetail {

const QStringList PatternScript{
    u";Fill patterns of the test"_s,
    u"[Sand#12][TYP1A][FFFFFF][100,100][000000]"_s,
    u"Circle=0,0,6"_s,
    u"FullCircle=0,0,2"_s,
    u"[Clay#7][TYP1A]"_s,
    u"Line=-5,0,5,0"_s,
    u"[Silt#12x][TYP1A]"_s,
    u"Line=-5,1,5,1"_s,
};

// A message box breaks long lines, also within a file name: texts are compared without white space.
QString WithoutBlanks(const QString& text)
{
    // QString::remove changes the string in place, so it works on a copy of the constant argument.
    return QString(text).remove(QRegularExpression(u"\\s"_s));
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray ScriptFileBytes(const QString& fileName)
{
    // Opened without the text flag, so that line ends and a byte-order mark arrive as they are on
    // disk.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteScriptBytes(const QString& fileName, const QByteArray& bytes)
{
    // WriteOnly truncates an existing file. The data is flushed when the file object closes at the
    // end of the function.
    QFile file(fileName);
    // ASSERT_TRUE returns from this function only, which is why it must be void; the calling test
    // runs on after a failure here.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Starts the program with the script as "PATTERN.SGA" in the source folder; the path of the node.
QStringList StartWithScript(TBorlexWindowDriver& driver, const QByteArray& script, QString& fileName)
{
    TBorlexOM& window = driver.Start();
    const QString folder = BorlexConfig()->ConfigSystem()->SourceFolder();
    QDir().mkpath(folder);
    // The name is appended without a separator, so the path relies on SourceFolder ending in one.
    fileName = folder + u"PATTERN.SGA"_s;
    WriteScriptBytes(fileName, script);
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    const QStringList path{root, LocalizedString(2556), u"PATTERN"_s};
    driver.ExpandNode({root, LocalizedString(2556)});
    return path;
}

// Looks for the editor among the live forms once the command has run. Gives null if no visible one
// is found, so each test asserts the result before using it.
TMethEditSignAndSymb* OpenScriptEditor(TBorlexWindowDriver& driver, const QStringList& path)
{
    driver.SelectNode(path);
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms()) {
        // The cast gives null for forms of another type, and a hidden editor is passed over.
        if (auto* editor = dynamic_cast<TMethEditSignAndSymb*>(form); editor && editor->isVisible())
            return editor;
    }
    return nullptr;
}

} // namespace SignScriptCommandsTestDetail

using namespace SignScriptCommandsTestDetail;

// The editor lists the script's patterns; a double click on pattern 12 goes to its header line
// (the header "#12x" is no number 12); the saved script is UTF-16 with byte-order mark.
TEST(SignScriptCommands, TheEditorGoesToAPatternAndSavesTheScriptAsUTF16)
{
    TBorlexWindowDriver driver;
    QString file;
    // The script goes to disk as single-byte text without a byte-order mark, so the UTF-16
    // expected after saving can only come from the save.
    const QStringList path = StartWithScript(driver, PatternScript.join(u"\r\n"_s).toLatin1(), file);
    TMethEditSignAndSymb* editor = OpenScriptEditor(driver, path);
    ASSERT_NE(editor, nullptr);
    // The memo's plain text separates lines with a bare line feed, although the file has CR LF.
    EXPECT_EQ(editor->EditMemo()->toPlainText(), PatternScript.join(u'\n'));
    EXPECT_EQ(editor->CaretLine(), 1);
    EXPECT_TRUE(editor->CaptionPanel()->text().endsWith(file));
    EXPECT_TRUE(editor->BtnCreate()->isEnabled());
    // Silt is listed too, although its "#12x" is not a number.
    ASSERT_EQ(editor->SignBox()->NameCombo()->count(), 3);
    EXPECT_EQ(editor->SignBox()->NameCombo()->currentText(), u"Sand"_s);

    ClickSignCell(*editor->SignBox(), 0);
    TSgnDrawGrid* grid = editor->SignBox()->Grid();
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(0).center());
    EXPECT_EQ(editor->CaretLine(), 2);

    // The umlaut and sharp s show whether text beyond ASCII survives the save, and the edit marks
    // the document as modified, which the last check needs.
    editor->EditMemo()->appendPlainText(u";Grüße"_s);
    QString saved;
    // The handler is registered before the click that brings up the box, and it writes to a local
    // variable that must still exist then.
    driver.OnMessageBox([&](const QString& text) { saved = text; });
    driver.Click(editor->BtnSave());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(WithoutBlanks(saved), WithoutBlanks(LocalizedStringFmt(1736, {TWVariant(file)})));
    const QByteArray bytes = ScriptFileBytes(file);
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(SignScript_ReadFile(file).last(), u";Grüße"_s);
    EXPECT_FALSE(editor->EditMemo()->document()->isModified());
}

// F4 checks the script, Ctrl+F4 does not; a script that fails the check puts the caret on the
// reported line and leaves the file as it is.
TEST(SignScriptCommands, F4ChecksTheScriptAndAFailurePutsTheCaretOnItsLine)
{
    TBorlexWindowDriver driver;
    QString file;
    const QStringList path = StartWithScript(driver, PatternScript.join(u"\r\n"_s).toLatin1(), file);
    // Taken before the editor opens, as the reference for the last check.
    const QByteArray before = ScriptFileBytes(file);
    TMethEditSignAndSymb* editor = OpenScriptEditor(driver, path);
    ASSERT_NE(editor, nullptr);
    // This changes the memo only; the file still has its eight lines.
    editor->EditMemo()->appendPlainText(u"[Gravel#20][TYP9]"_s);
    editor->EditMemo()->moveCursor(QTextCursor::Start);

    // The name count staying at 3 shows that the appended fourth header was not taken over.
    QTest::keyClick(editor->EditMemo(), Qt::Key_F4, Qt::ControlModifier);
    driver.Settle();
    EXPECT_EQ(driver.UnexpectedWindows().size(), 0);
    EXPECT_EQ(editor->CaretLine(), 1);
    EXPECT_EQ(editor->SignBox()->NameCombo()->count(), 3);

    QStringList error;
    driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    QTest::keyClick(editor->EditMemo(), Qt::Key_F4);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(error.join(u'\n').contains(
        LocalizedStringFmt(1619, {TWVariant(u"[Gravel#20][TYP9]"_s), TWVariant(9)})))
        << error.join(u'\n').toStdString();
    EXPECT_EQ(editor->CaretLine(), 9);
    EXPECT_EQ(editor->SignBox()->SignTable(), u"$TSISYTB"_s) << "back to the built-in table";
    EXPECT_EQ(ScriptFileBytes(file), before);
}

// A script file of binary garbage is refused by the check with the line it stopped at.
TEST(SignScriptCommands, AScriptOfBinaryGarbageIsRefusedWithItsLine)
{
    TBorlexWindowDriver driver;
    QString file;
    QByteArray garbage(";ok\r\n", 5);
    for (int i = 0; i < 64; ++i)
        garbage.append(char((i * 37) % 256));
    const QStringList path = StartWithScript(driver, garbage, file);
    TMethEditSignAndSymb* editor = OpenScriptEditor(driver, path);
    ASSERT_NE(editor, nullptr);
    QStringList error;
    driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    driver.Click(editor->BtnPreview());
    driver.ExpectAllWindowsSeen();
    ASSERT_FALSE(error.isEmpty());
    // The literal English words tie this check to the language of the message.
    EXPECT_TRUE(error.join(u'\n').contains(u"line 2"_s)) << error.join(u'\n').toStdString();
    EXPECT_EQ(editor->CaretLine(), 2);
}

// An import from a folder without graphic files writes the header and the empty pattern and
// reports 0 of 0; a cancelled import keeps the old script.
TEST(SignScriptCommands, TheImportWritesTheHeaderAndACancelKeepsTheOldScript)
{
    TBorlexWindowDriver driver;
    QString file;
    const QStringList path = StartWithScript(driver, PatternScript.join(u"\r\n"_s).toLatin1(), file);
    const QByteArray before = ScriptFileBytes(file);
    QTemporaryDir graphics;
    WriteScriptBytes(graphics.filePath(u"A.WGF"_s), "graphic");
    WriteScriptBytes(graphics.filePath(u"b.wgf"_s), "graphic");

    // Answers yes whenever the import asks about an abort, so it is cancelled at the first
    // question. The hook outlives this block, so the previous one is kept for restoring.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([] { return true; });
    driver.SelectNode(path);
    // Registered before the command is clicked, since the body runs while the import window is up.
    driver.OnWindow<TImportPatterns>([&](TImportPatterns& form) {
        // OK stays disabled until a source folder is set.
        EXPECT_FALSE(form.BtnOK()->isEnabled());
        form.SetSourceDir(graphics.path());
        ASSERT_TRUE(form.BtnOK()->isEnabled());
        driver.OnMessageBox([](const QString&) {});
        driver.Click(form.BtnOK());
        driver.Dismiss(form);
    });
    driver.ClickCommand(LocalizedString(2303));
    driver.ExpectAllWindowsSeen();
    // Must happen before the second import, which would otherwise be cancelled as well.
    SetUserAbortRequestedHook(previous);
    EXPECT_EQ(ScriptFileBytes(file), before);

    QTemporaryDir empty;
    QString report;
    driver.SelectNode(path);
    driver.OnWindow<TImportPatterns>([&](TImportPatterns& form) {
        form.SetSourceDir(empty.path());
        // Two boxes are expected in this order; only the text of the second is kept as the report.
        driver.OnMessageBox([](const QString&) {});
        driver.OnMessageBox([&](const QString& text) { report = text; });
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(2303));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(WithoutBlanks(report),
              WithoutBlanks(LocalizedStringFmt(2842, {TWVariant(0), TWVariant(0), TWVariant(file)})));
    const QStringList lines = SignScript_ReadFile(file);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], u";Source: "_s + empty.path());
    EXPECT_TRUE(lines[1].startsWith(u';'));
    EXPECT_EQ(lines[3], u"["_s + LocalizedString(1617) + u"#0][TYPNULL][$00FFFFFF]"_s);
    EXPECT_TRUE(ScriptFileBytes(file).startsWith("\xFF\xFE"));
}

// A symbol script is checked by the rules of symbols: a circle that leaves the square of a symbol
// is refused with its line.
TEST(SignScriptCommands, ASymbolScriptIsCheckedAsSymbols)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString folder = BorlexConfig()->ConfigSystem()->SourceFolder();
    QDir().mkpath(folder);
    const QString file = folder + u"MARKS.SYA"_s;
    // Four lines with two headers; the line break at the end does not add a fifth line in the
    // editor.
    WriteScriptBytes(file, "[Well#3]\r\nCircle=50,50,10\r\n[Spring#4]\r\nLine=0,0,100,100\r\n");
    const QString root = window.SY_TreeView()->topLevelItem(0)->text(0);
    driver.ExpandNode({root, LocalizedString(2557)});
    TMethEditSignAndSymb* editor = OpenScriptEditor(driver, {root, LocalizedString(2557), u"MARKS"_s});
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->SignBox()->NameCombo()->count(), 2);
    EXPECT_EQ(editor->SignBox()->SgnStyle(), sbsSymbol);
    // The index counts from 0, so 1 selects the second symbol.
    editor->SignBox()->SetSgnIndex(1);
    EXPECT_EQ(editor->SignBox()->NameCombo()->currentText(), u"Spring"_s);

    editor->EditMemo()->appendPlainText(u"[Pond#5]\nFullCircle=95,50,10"_s);
    QStringList error;
    driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    driver.Click(editor->BtnPreview());
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(error.join(u'\n').contains(
        LocalizedStringFmt(1618, {TWVariant(u"FullCircle=95,50,10"_s), TWVariant(6)})))
        << error.join(u'\n').toStdString();
    EXPECT_EQ(editor->CaretLine(), 6);
}
