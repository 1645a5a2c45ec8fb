// The program ended by SIGTERM (a session end, a service stop) while the user edits a borehole: it
// ends promptly, never waits on a window, writes nothing the user did not confirm, and the next
// start is a normal one. The program runs in a process of its own, which the test signals.
#include "BoreholeWalk.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"

#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "shell/start/BORLEX_StartInfo.h"
#include "shell/ui/TBorlexSessionEnd.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace SessionEndTestDetail {

const QString ChangedName = u"Changed by the user"_s;

// What the user leaves unsaved when the signal comes.
enum class TUnsaved
{
    ValidName,   // a new name typed into the general data
    UnknownCode, // a layer line with a petrography code the code list does not know
};

// The child's part: the program (with the program's own session end) on the folder, the
// borehole's editor in edit mode with the unsaved input; then the event loop until the program
// ends. Exit code 0: ended by the signal with no window shown; 3: a window came; others: set-up.
int EditUntilTerminated(const QString& argument)
{
    const QString programData = argument.section(u'|', 0, 0);
    const auto unsaved = static_cast<TUnsaved>(argument.section(u'|', 1, 1).toInt());
    InstallProgramServices();
    TBorlexWindowDriver driver;
    driver.Start([&programData](BORLEX_StartInfo& info) { info.AF_Folder = programData; });
    TBorlexSessionEnd sessionEnd([] { QCoreApplication::quit(); });
    TWalkSite site;
    site.DatabaseName = u"Borlex"_s;
    site.ProjectCaption = u"New project"_s;
    site.DatabaseFile = programData + u"databases/borlex.sqlite"_s;
    TBAS_EDITOR* editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    if (!editor)
        return 2;
    StartEditing(driver, *editor);
    if (unsaved == TUnsaved::ValidName) {
        TypeField(driver, *editor, u"LONGNAME"_s, ChangedName);
    } else {
        ShowLayerPage(driver, *editor);
        ClickButton(driver, *editor, TB_FullTextEditor);
        TSynLayerEdit* text = editor->LayerTextEditor();
        if (!text)
            return 4;
        text->setFocus();
        QTest::keyClicks(text, u"4/QQQ/ba"_s);
    }
    driver.Settle();
    if (!editor->Controller().InEditMode())
        return 5;
    std::fputs("ready for the signal\n", stdout);
    std::fflush(stdout);
    const int code = QCoreApplication::exec();
    driver.Stop();
    for (const QString& window : driver.UnexpectedWindows())
        std::fprintf(stdout, "a window came: %s\n", qPrintable(window));
    std::fflush(stdout);
    if (!driver.UnexpectedWindows().isEmpty())
        return 3;
    return code == 0 ? 0 : 6;
}

const TTestChildRegistration EditUntilTerminatedChild("EditUntilTerminated", EditUntilTerminated);

} // namespace SessionEndTestDetail

using namespace SessionEndTestDetail;

class SessionEnd : public ::testing::TestWithParam<TUnsaved>
{
};

TEST_P(SessionEnd, SigtermEndsPromptlyAndWritesNothingUnconfirmed)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = NewBorehole(driver, site);
    ASSERT_NE(editor, nullptr);
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"LONGNAME"_s, Name);
    ClickButton(driver, *editor, TB_Save);
    CloseEditor(driver);
    CloseDatabaseAndQuit(driver, site);
    const QStringList before = PlainRows(site, u"SELECT LONGNAME FROM BORLEX_LOC_BHHEAD"_s);
    ASSERT_EQ(before, QStringList{Name});
    const QByteArray fileBefore = ReadFileBytes(site.DatabaseFile);

    std::unique_ptr<QProcess> child =
        StartTestChild("EditUntilTerminated",
                       driver.ProgramDataFolder() + u'|' + QString::number(static_cast<int>(GetParam())));
    ASSERT_TRUE(child);
    QByteArray output;
    while (!output.contains("ready for the signal") && child->state() == QProcess::Running &&
           child->waitForReadyRead(120000))
        output += child->readAllStandardOutput();
    ASSERT_TRUE(output.contains("ready for the signal"))
        << output.toStdString() << child->readAllStandardError().toStdString();
    child->terminate(); // SIGTERM
    ASSERT_TRUE(child->waitForFinished(60000)) << "the program did not end on SIGTERM";
    output += child->readAllStandardOutput();
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child->exitCode(), 0) << output.toStdString();

    // Nothing of the unsaved input is stored; the file is as before.
    EXPECT_EQ(PlainRows(site, u"SELECT LONGNAME FROM BORLEX_LOC_BHHEAD"_s), before);
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_BHSEP3"_s), QStringList{u"0"_s});
    EXPECT_EQ(PlainRows(site, u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    EXPECT_EQ(ReadFileBytes(site.DatabaseFile), fileBefore);

    // The next start is an ordinary one: the borehole as it was stored.
    driver.Start();
    EXPECT_TRUE(driver.UnexpectedWindows().isEmpty());
    editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"LONGNAME"_s), Name);
    CloseEditor(driver);
    CloseDatabaseAndQuit(driver, site);
}

INSTANTIATE_TEST_SUITE_P(Unsaved, SessionEnd, ::testing::Values(TUnsaved::ValidName, TUnsaved::UnknownCode),
                         [](const ::testing::TestParamInfo<TUnsaved>& info) {
                             return info.param == TUnsaved::ValidName ? std::string("ValidName")
                                                                      : std::string("UnknownCode");
                         });
