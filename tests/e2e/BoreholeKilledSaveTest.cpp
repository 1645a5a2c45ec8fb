// The program killed (SIGKILL) while it saves the samples of the walk on the embedded database: the
// next start finds the borehole as before the save or as after it, never half, and an intact file.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"

#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "shell/start/BORLEX_StartInfo.h"

#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlDriver>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace BoreholeKilledSaveTestDetail {

const QString Contractor = u"Killed Drilling Ltd"_s;

// Stops the process for good when the first sample row goes into its table (inside the save's
// transaction, after the general data were written).
void StopAtFirstSample(void*, int operation, const char*, const char* table, sqlite3_int64)
{
    if (operation != SQLITE_INSERT || qstricmp(table, "BORLEX_LOC_BHSAMPLE") != 0)
        return;
    std::fputs("in the middle of the save\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}

bool HookSampleInserts(const QString& fileName)
{
    const QString wanted = QFileInfo(fileName).absoluteFilePath();
    for (const QString& name : QSqlDatabase::connectionNames()) {
        const QSqlDatabase database = QSqlDatabase::database(name, false);
        if (database.driverName() != u"QSQLITE"_s || !database.isOpen() ||
            QFileInfo(database.databaseName()).absoluteFilePath() != wanted)
            continue;
        const QVariant handle = database.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
            sqlite3_update_hook(*static_cast<sqlite3* const*>(handle.constData()), &StopAtFirstSample,
                                nullptr);
            return true;
        }
    }
    return false;
}

// The child's part: the program started on the walk's program-data folder, the borehole opened,
// its contractor changed and the samples added in the grid, then saved.
int SaveSamplesUntilKilled(const QString& programData)
{
    InstallProgramServices();
    TBorlexWindowDriver driver;
    driver.Start([&programData](BORLEX_StartInfo& info) { info.AF_Folder = programData; });
    TWalkSite site;
    site.DatabaseName = u"Borlex"_s;
    site.ProjectCaption = u"New project"_s;
    site.DatabaseFile = programData + u"databases/borlex.sqlite"_s;
    TBAS_EDITOR* editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    if (!editor)
        return 2;
    StartEditing(driver, *editor);
    TypeField(driver, *editor, u"CONTRACTOR"_s, Contractor);
    AddSamples(driver, *editor, Samples());
    if (!HookSampleInserts(site.DatabaseFile))
        return 4;
    ClickButton(driver, *editor, TB_Save);
    return 3;
}

const TTestChildRegistration SaveSamplesUntilKilledChild("SaveSamplesUntilKilled", SaveSamplesUntilKilled);

} // namespace BoreholeKilledSaveTestDetail

using namespace BoreholeKilledSaveTestDetail;

TEST(BoreholeKilledSave, TheNextStartFindsTheBoreholeAsBeforeTheSave)
{
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    const TEnteredBorehole entered = EnterBorehole(driver, site, false, false);
    ASSERT_FALSE(HasFatalFailure());
    CloseDatabaseAndQuit(driver, site);

    std::unique_ptr<QProcess> child = StartTestChild("SaveSamplesUntilKilled", driver.ProgramDataFolder());
    ASSERT_TRUE(child);
    QByteArray output;
    while (!output.contains("in the middle of the save") && child->state() == QProcess::Running &&
           child->waitForReadyRead(120000))
        output += child->readAllStandardOutput();
    ASSERT_TRUE(output.contains("in the middle of the save"))
        << output.toStdString() << child->readAllStandardError().toStdString();
    // SIGKILL: nothing of the program's own clean-up runs.
    child->kill();
    ASSERT_TRUE(child->waitForFinished(30000));
    EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);

    // The next start: the borehole as it was saved before, in the editor and in the file.
    driver.Start();
    TBAS_EDITOR* editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(FieldText(*editor, u"CONTRACTOR"_s), QString());
    EXPECT_EQ(FieldText(*editor, u"COMMENTS"_s), Remark);
    ClickButton(driver, *editor, TB_PBM);
    ASSERT_NE(editor->PageGridWidget(), nullptr);
    EXPECT_EQ(editor->PageGridWidget()->model()->rowCount(), 0);
    CloseEditor(driver);
    CloseDatabaseAndQuit(driver, site);

    EXPECT_EQ(PlainRows(site, u"PRAGMA integrity_check"_s), QStringList{u"ok"_s});
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_BHSAMPLE"_s), QStringList{u"0"_s});
    EXPECT_EQ(PlainRows(site, u"SELECT CONTRACTOR FROM BORLEX_LOC_BHHEAD"_s), QStringList{u"<null>"_s});
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_LOC_BHSEP3"_s),
              QStringList{QString::number(Layers().size())});
    (void)entered;
}
