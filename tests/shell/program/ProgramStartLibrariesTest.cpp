// What a start loads: the media player's QtMultimedia (with its sound and codec libraries) comes
// with the first player, never with the program or its main window.
#include "TBorlexWindowDriver.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramStartLibrariesTestDetail {

// The libraries mapped into this process now.
QByteArray MappedFiles()
{
    QFile maps(u"/proc/self/maps"_s);
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

TEST(ProgramStartLibraries, NeitherTheProgramNorItsMainWindowLoadsQtMultimedia)
{
    // The program's file names the libraries the loader maps before main.
    QProcess objdump;
    objdump.start(u"objdump"_s, {u"-p"_s, QStringLiteral(BORLEX_PROGRAM_FILE)});
    ASSERT_TRUE(objdump.waitForFinished(60000)) << "objdump is part of the build tools";
    ASSERT_EQ(objdump.exitCode(), 0);
    const QByteArray headers = objdump.readAllStandardOutput();
    ASSERT_TRUE(headers.contains("NEEDED")) << headers.left(2000).toStdString();
    EXPECT_TRUE(headers.contains("libQt6Widgets")) << "the check reads the needed libraries";
    EXPECT_FALSE(headers.contains("libQt6Multimedia")) << headers.toStdString();

    // The main window up to the end of its start-up makes no media player.
    TBorlexWindowDriver driver;
    driver.Start();
    const QByteArray mapped = MappedFiles();
    ASSERT_TRUE(mapped.contains("libQt6Widgets"));
    EXPECT_FALSE(mapped.contains("libQt6Multimedia"));
    EXPECT_FALSE(mapped.contains("libborlex_media"));
}

} // namespace ProgramStartLibrariesTestDetail
