// The program killed (SIGKILL) while the graphics window saves the layout "C1.WLO" over its old
// file: the old file stays whole and reads as before (the save writes a temporary file and puts it
// in place only when it is complete).
#include "BoreholeLogFaults.h"

#include "BoreholeWalk.h"
#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"

#include "foundation/model/TBorlexStream.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "shell/start/BORLEX_StartInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "TextTestPrinters.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace BoreholeLogFaultsKilledSaveDetail {

// Armed in the child only: the rename that puts the written temporary file in the place of
// "C1.WLO" stops the process for good instead (the file is complete, the old one still there).
std::atomic<bool> StopAtLayoutRename{false};

bool IsLayoutTarget(const char* to)
{
    if (!StopAtLayoutRename.load() || !to)
        return false;
    const size_t length = std::strlen(to);
    return length >= 6 && std::strcmp(to + length - 6, "C1.WLO") == 0;
}

[[noreturn]] void StopInTheMiddle()
{
    std::fputs("in the middle of the save\n", stdout);
    std::fflush(stdout);
    for (;;)
        pause();
}

} // namespace BoreholeLogFaultsKilledSaveDetail

// The file operations the save's commit uses, ahead of the C library's (the test executable's own
// definitions come first); unarmed they pass everything on.
extern "C" int rename(const char* from, const char* to)
{
    using namespace BoreholeLogFaultsKilledSaveDetail;
    if (IsLayoutTarget(to))
        StopInTheMiddle();
    using TRename = int (*)(const char*, const char*);
    static const auto next = reinterpret_cast<TRename>(dlsym(RTLD_NEXT, "rename"));
    return next(from, to);
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    using namespace BoreholeLogFaultsKilledSaveDetail;
    if (IsLayoutTarget(to))
        StopInTheMiddle();
    using TRenameAt = int (*)(int, const char*, int, const char*);
    static const auto next = reinterpret_cast<TRenameAt>(dlsym(RTLD_NEXT, "renameat"));
    return next(fromDir, from, toDir, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    using namespace BoreholeLogFaultsKilledSaveDetail;
    if (IsLayoutTarget(to))
        StopInTheMiddle();
    using TRenameAt2 = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto next = reinterpret_cast<TRenameAt2>(dlsym(RTLD_NEXT, "renameat2"));
    return next(fromDir, from, toDir, to, flags);
}

namespace BoreholeLogFaultsKilledSaveDetail {

// The child's part: the program started on the test's program-data folder, the graphics window
// opened from the main window, "C1.WLO" opened with its open button, changed and saved with its
// save button.
int SaveLayoutUntilKilled(const QString& argument)
{
    const QString programData = argument.section(u'|', 0, 0);
    const QString layout = argument.section(u'|', 1);
    BoreholeWalk::InstallProgramServices();
    TBorlexWindowDriver driver;
    driver.Start([&programData](BORLEX_StartInfo& info) { info.AF_Folder = programData; });
    driver.Click(driver.Window(), u"TB_Graph"_s);
    driver.Settle();
    TGRF_MAIN* window = GraphicsWindow();
    if (!window)
        return 2;
    driver.OnFileDialog(layout);
    driver.Click(*window, u"TB_OpenFile"_s);
    driver.Settle();
    TWClass_Graphic* graphic = window->ActSurface()->Model().Graphic();
    if (!graphic || QFileInfo(graphic->ClassFileName()).fileName() != u"C1.WLO"_s)
        return 3;
    graphic->SetDescription(u"Changed before the save"_s);
    graphic->IsBadGraph = true;
    StopAtLayoutRename = true;
    driver.Click(*window, u"TB_SaveFile"_s);
    driver.Settle();
    return 4;
}

const TTestChildRegistration SaveLayoutUntilKilledChild("SaveLayoutUntilKilled", SaveLayoutUntilKilled);

} // namespace BoreholeLogFaultsKilledSaveDetail

using namespace BoreholeLogFaultsKilledSaveDetail;

TEST(BoreholeLogFaults, KilledWhileC1IsSavedTheOldFileStaysWhole)
{
    // The first start installs the program-data folder; C1.WLO is the default log saved before.
    TBorlexWindowDriver driver;
    BoreholeWalk::InstallProgramServices();
    driver.Start();
    const QString folder = driver.Folder() + u"layouts/"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString layout = folder + u"C1.WLO"_s;
    ASSERT_TRUE(QFile::copy(driver.ProgramDataFolder() + u"LAYOUTS/"_s + DefaultLog, layout));
    driver.Stop();
    const QByteArray before = FileDigest(layout);
    ASSERT_FALSE(before.isEmpty());

    std::unique_ptr<QProcess> child =
        StartTestChild("SaveLayoutUntilKilled", driver.ProgramDataFolder() + u'|' + layout);
    ASSERT_TRUE(child);
    QByteArray output;
    while (!output.contains("in the middle of the save") && child->state() == QProcess::Running &&
           child->waitForReadyRead(120000))
        output += child->readAllStandardOutput();
    ASSERT_TRUE(output.contains("in the middle of the save"))
        << "exit " << child->exitCode() << ": " << output.toStdString()
        << child->readAllStandardError().toStdString();
    // The written temporary file is there, beside the old one.
    EXPECT_GT(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
    child->kill();
    ASSERT_TRUE(child->waitForFinished(30000));
    EXPECT_EQ(child->exitStatus(), QProcess::CrashExit);

    EXPECT_EQ(FileDigest(layout), before) << "the old file stays whole";
    auto reread = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TBorlexStream stream;
    stream.LoadFromFile(layout);
    reread->LoadBorlexClassFromStream(stream);
    EXPECT_EQ(reread->Description(), u"Borehole log"_s);
}
