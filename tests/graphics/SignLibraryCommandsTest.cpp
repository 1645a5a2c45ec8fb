// The commands of the system tree's fill-pattern and symbol library nodes, from the click: the
// script editor's preview and creation of the library file, and the export of symbols to CGM.
#include "BorlexTestSupport.h"
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_Variant.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TW_SignLib.h"
#include "graphics/elements/symbols/TW_BasicSign.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TSignBox.h"
#include "shell/ui/commands/TMethEditSignAndSymb.h"
#include "shell/ui/commands/TMeth_ExportCGMSymbols.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SignLibraryCommandsTestDetail {

// A message box breaks long lines, also within a file name.
QString WithoutBlanks(const QString& text)
{
    // Both the shown and the expected text pass through here, so a break put into the middle of a
    // path makes no difference. A comparison made this way cannot notice a wrong or missing blank.
    return QString(text).remove(QRegularExpression(u"\\s"_s));
}

QString Root(TBorlexOM& window)
{
    // Node paths start with this caption. It is read from the running window, so the tests do not
    // depend on how the root is named.
    return window.SY_TreeView()->topLevelItem(0)->text(0);
}

// Selects the node, clicks its command and then looks through the live method forms for the editor
// that this opened. The result is null if none is found, so a caller has to assert on it before
// use.
TMethEditSignAndSymb* OpenEditor(TBorlexWindowDriver& driver, const QStringList& path)
{
    driver.SelectNode(path);
    driver.ClickCommand(LocalizedString(2427));
    driver.ExpectAllWindowsSeen();
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms()) {
        // The cast filters by class and the visibility check passes over an editor that is alive
        // but hidden.
        if (auto* editor = dynamic_cast<TMethEditSignAndSymb*>(form); editor && editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Replaces the caret's line by the text, as a user selects it and types over it.
void TypeOverLine(QPlainTextEdit* edit, const QString& text)
{
    // The order matters: End goes first, so that Shift+Home selects back over the whole line. The
    // line break stays outside the selection, so the lines below keep their numbers. Home and End
    // work on the line as displayed, so a wrapped line would be replaced only in part.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(edit, text);
}

} // namespace SignLibraryCommandsTestDetail

using namespace SignLibraryCommandsTestDetail;

TEST(SignLibraryCommands, TheDefaultFillPatternsPreviewAndCreateTheirLibrary)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    // The name is appended without a separator, so the folder string has to end with one.
    const QString library = BorlexConfig()->ConfigSystem()->SyslibFolder() + u"BRLXDEF.SGN"_s;
    // Kept as the yardstick for both outcomes below: equal after the failed creation, different
    // after the successful one.
    const QByteArray installed = ReadFileBytes(library);
    driver.ExpandNode({Root(window), LocalizedString(2556)});
    TMethEditSignAndSymb* editor = OpenEditor(driver, {Root(window), LocalizedString(2556), u"BRLXDEF"_s});
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->EditMemo()->toPlainText().contains(u"[Gravel#1][TYP1A]"_s));
    ASSERT_TRUE(editor->BtnCreate()->isEnabled());
    EXPECT_FALSE(editor->BtnCreate()->toolTip().isEmpty());
    EXPECT_FALSE(editor->BtnCreate()->icon().isNull());

    driver.Click(editor->BtnPreview());
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(editor->SignBox()->NameCombo()->count(), 25);
    // The preview registers its patterns under a table name of its own. That is why the count of
    // BRLXDEF can still be checked against the installed 25 after the failed creation.
    EXPECT_EQ(editor->SignBox()->SignTable(), u"TEMPSGND"_s);
    EXPECT_TRUE(SignCellIsDrawn(*editor->SignBox(), 0)) << "the preview draws the patterns";
    // The index counts from 0 and the sign number is a separate value: index 9 is the tenth entry,
    // Clay, which carries number 10.
    editor->SignBox()->SetSgnIndex(9);
    EXPECT_EQ(editor->SignBox()->NameCombo()->currentText(), u"Clay"_s);
    EXPECT_EQ(SignRegistry()->GetSignNumberByIndex(u"TEMPSGND"_s, 9), 10);
    ASSERT_NE(SignRegistry()->FindSignLib(u"TEMPSGND"_s), nullptr);

    // A value beyond the cell of the last pattern: the preview names the line and goes there.
    QPlainTextEdit* edit = editor->EditMemo();
    // Ctrl+End puts the caret behind the last line of the script, so the new line falls to the
    // last pattern.
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, u"Line=0,0,300,0"_s);
    // Taken while the caret is still on the new line. The same value serves for the number in the
    // message and for the caret check.
    const int broken = editor->CaretLine();
    // Moves the caret away from the broken line; otherwise the later caret check would hold even
    // if the preview did not move it.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QStringList error;
    // Registered before F4 is pressed, since that key starts the preview which raises the dialog.
    driver.OnErrorDialog([&](const QStringList& lines) { error = lines; });
    QTest::keyClick(edit, Qt::Key_F4);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(error.join(u'\n').contains(
        LocalizedStringFmt(1618, {TWVariant(u"Line=0,0,300,0"_s), TWVariant(int32_t(broken))})))
        << error.join(u'\n').toStdString();
    EXPECT_EQ(editor->CaretLine(), broken);

    // Creating it asks to save the changed script first; it then does not compile: no file changes.
    driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text, LocalizedString(1685)); });
    // The failed compile raises its dialog again. Its text was checked above, so this handler only
    // takes it.
    driver.OnErrorDialog([](const QStringList&) {});
    driver.Click(editor->BtnCreate());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ReadFileBytes(library), installed);
    EXPECT_EQ(SignRegistry()->GetSignCount(u"BRLXDEF"_s), 25);

    // Mended, and a pattern more: the library file is written and loaded.
    TypeOverLine(edit, u"Line=0,0,30,0"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    // The header gives the name, then the number after the hash sign. The written library is later
    // asked for number 30 and has to answer with Extra.
    QTest::keyClicks(edit, u"[Extra#30][TYP1A][CCCCFF]"_s);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, u"FullCircle=0,0,4"_s);
    QString created;
    // Two boxes are expected in turn: the question about saving the changed script, passed unread,
    // and then the report of the created file, whose text is kept.
    driver.OnMessageBox([](const QString&) {});
    driver.OnMessageBox([&](const QString& text) { created = text; });
    driver.Click(editor->BtnCreate());
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(WithoutBlanks(created), WithoutBlanks(LocalizedStringFmt(1622, {TWVariant(library)})));
    EXPECT_NE(ReadFileBytes(library), installed);
    // A fresh library read from the disk shows what was really written, independent of the copy in
    // the registry.
    auto written = TW_Borlex::CreateRoot<TWClass_SignLib>();
    written->LoadBorlexClassFromFile(library, true);
    EXPECT_EQ(written->Descriptor(), u"BRLXDEF"_s);
    // The 25 installed patterns and the added one. The registry and the sign box have to show the
    // same 26, which proves that the new file was also loaded.
    ASSERT_EQ(written->SignCount(), 26);
    EXPECT_EQ(written->GetSignByNumber(30)->SignName(), u"Extra"_s);
    EXPECT_EQ(SignRegistry()->GetSignCount(u"BRLXDEF"_s), 26);
    EXPECT_EQ(editor->SignBox()->NameCombo()->count(), 26);
    EXPECT_EQ(editor->SignBox()->SignTable(), u"BRLXDEF"_s);
    EXPECT_FALSE(edit->document()->isModified());
}

TEST(SignLibraryCommands, TheSymbolsAreExportedAsCGMFiles)
{
    TBorlexWindowDriver driver;
    TBorlexOM& window = driver.Start();
    const QString folder = BorlexConfig()->ConfigSystem()->CGMLibFolder();
    driver.ExpandNode({Root(window), LocalizedString(2557)});
    driver.SelectNode({Root(window), LocalizedString(2557), u"BRLXDEF"_s});
    QString report;
    // The handler is set before the command is clicked, and it sets the one for the report before
    // it clicks OK. Each must be in place before the window it answers appears.
    driver.OnWindow<TMeth_ExportCGMSymbols>([&](TMeth_ExportCGMSymbols& form) {
        EXPECT_EQ(form.windowTitle(), LocalizedString(4182));
        EXPECT_FALSE(form.BtnOK()->toolTip().isEmpty());
        EXPECT_FALSE(form.BtnOK()->icon().isNull());
        EXPECT_FALSE(form.BtnCancel()->toolTip().isEmpty());
        driver.OnMessageBox([&](const QString& text) { report = text; });
        driver.Click(form.BtnOK());
    });
    driver.ClickCommand(LocalizedString(4182));
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(WithoutBlanks(report), WithoutBlanks(LocalizedStringFmt(4184, {TWVariant(folder)})));
    // Sorting by name also sorts by number here, because the numbers are padded to five digits.
    // The 11 files run up to 129, so a name carries the sign's number and not its position.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Must stop the test on failure, as first and last may not be called on an empty list.
    ASSERT_EQ(files.size(), 11);
    EXPECT_EQ(files.first(), u"BRLXDEF_00001.cgm"_s);
    EXPECT_EQ(files.last(), u"BRLXDEF_00129.cgm"_s);
    const QByteArray borehole = ReadFileBytes(folder + u"BRLXDEF_00001.cgm"_s);
    EXPECT_TRUE(borehole.contains("BEGPIC \"Borehole\";\r\n")) << borehole.constData();
    EXPECT_TRUE(borehole.contains("CIRCLE 0 0 7000;\r\n")) << borehole.constData();

    // Cancel writes nothing more.
    QDir(folder).removeRecursively();
    driver.SelectNode({Root(window), LocalizedString(2557), u"BRLXDEF"_s});
    driver.OnWindow<TMeth_ExportCGMSymbols>([&](TMeth_ExportCGMSymbols& form) { driver.Dismiss(form); });
    driver.ClickCommand(LocalizedString(4182));
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(QDir(folder).exists());
}
