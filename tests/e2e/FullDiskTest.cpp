// A full disk never destroys a file: on the small file system scripts/test mounts for it
// (BORLEX_TEST_FULL_DISK), filled up to its last byte, every write a user starts from the windows
// — a layout saved over its file, File > Print into a PDF, File > Export as PDF, PNG, DXF, EMF and
// WMF, the quick view's print of each object into a folder — shows its message and leaves the old
// file's bytes (or no file) behind.
#include "BoreholeLogFaults.h"

#include "BorlexTestSupport.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/resources/LocalizedString.h"
#include "graphicswindow/ui/TGRF_Commands.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDLGGRF_SaveQVLayout.h"
#include "graphicswindow/ui/dialogs/TDlgGRF_Export.h"
#include "gui/TBorlexButton.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeLogFaults;

namespace FullDiskTestDetail {

// The folder of the small file system; empty and the reason when there is none.
QString FullDiskFolder(QString& whyNot)
{
    const QString folder = qEnvironmentVariable("BORLEX_TEST_FULL_DISK");
    if (folder.isEmpty()) {
        whyNot = u"BORLEX_TEST_FULL_DISK names no folder (scripts/test mounts a 1 MiB tmpfs for it)"_s;
        return {};
    }
    struct statvfs disk = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &disk) != 0) {
        whyNot = folder + u": "_s + QString::fromLocal8Bit(std::strerror(errno));
        return {};
    }
    // Filled up in a moment, not a real disk.
    if (quint64(disk.f_blocks) * disk.f_frsize > 16u * 1024 * 1024) {
        whyNot = folder + u" is no small file system of its own"_s;
        return {};
    }
    return QDir(folder).absolutePath() + u'/';
}

// Removes everything in the folder.
void ClearFullDisk(const QString& folder)
{
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString entry = entries.next();
        if (QFileInfo(entry).isDir())
            QDir(entry).removeRecursively();
        else
            QFile::remove(entry);
    }
}

// Fills the file system of the folder to its last byte with a file of its own.
void FillUpDisk(const QString& folder)
{
    const int fd =
        ::open(QFile::encodeName(folder + u"filler"_s).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    std::vector<char> chunk(1 << 16, 'x');
    for (size_t size = chunk.size(); size > 0;) {
        if (::write(fd, chunk.data(), size) < 0) {
            if (errno != ENOSPC)
                break;
            size /= 2;
        }
    }
    ::close(fd);
    struct statvfs disk = {};
    ASSERT_EQ(::statvfs(QFile::encodeName(folder).constData(), &disk), 0);
    ASSERT_EQ(disk.f_bavail, 0u) << "the disk is full";
}

QByteArray FullDiskBytes(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

QStringList FullDiskEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

struct TFullDiskCase
{
    const char* Name;
    // The file that stands there before (empty: none); its bytes, unless WriteOld makes them.
    QString Target;
    QByteArray Old;
    // Writes the old file through the program while the disk still has room (a layout saved).
    std::function<void(const QString& target)> WriteOld;
    // The user's steps on the full disk, writing the target.
    std::function<void(const QString& target)> Steps;
};

} // namespace FullDiskTestDetail

using namespace FullDiskTestDetail;

TEST(FullDisk, NoWriteOfTheProgramDestroysAFileAndEachGivesItsMessage)
{
    QString whyNot;
    const QString disk = FullDiskFolder(whyNot);
    if (disk.isEmpty()) {
        if (RunByTestScript())
            FAIL() << whyNot.toStdString();
        GTEST_SKIP() << whyNot.toStdString();
    }
    TBorlexWindowDriver driver;
    const TLogSite site = StartOnFixtureDatabase(driver, ThreeBoreholes());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    SelectAllBoreholes(driver, site);
    TGRF_MAIN* window = OpenBoreholeLogQuickView(driver);
    ASSERT_NE(window, nullptr);
    TGraphicsWindowSteps steps(driver);
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    const auto exportAs = [&driver, &steps](uint16_t format, const QString& target) {
        driver.OnWindow<TDLG_GRF_ExportBild>([&driver, format](TDLG_GRF_ExportBild& dialog) {
            driver.Choose(dialog.CbxFileTypes(), LocalizedString(format));
            driver.Click(dialog.ButtonOK());
        });
        driver.OnFileDialog(target);
        // The file dialog's question and the export's own, both answered Yes.
        driver.OnMessageBox({}, u"Yes"_s);
        driver.OnMessageBox({}, u"Yes"_s);
        steps.ChooseMenuCommand(TGRF_EditCommands::CmdFileExportImage);
    };
    const TFullDiskCase cases[] = {
        // Its steps below: the folder is the full disk, chosen in the printer output dialog.
        {"the quick view's print of each borehole into a folder", QString(), QByteArray(), {}, {}},
        {"a layout saved over its file", u"log.WLO"_s, QByteArray(),
         [&driver, &steps](const QString& target) {
             // The log taken from the quick view asks how it is saved: as a file of its own (the
             // page then shows that file, and the next Save As is the file's).
             driver.OnWindow<TDLGGRF_SaveQVLayout>([&driver](TDLGGRF_SaveQVLayout& dialog) {
                 driver.Click(dialog.OptionSaveAsFile());
                 driver.Click(dialog.ButtonOK());
             });
             steps.SaveAs(target);
         },
         [&steps](const QString& target) { steps.SaveAs(target, true); }},
        {"File > Print into a PDF file",
         u"print.pdf"_s,
         "%PDF-1.4 the print of yesterday",
         {},
         [&driver, &steps](const QString& target) {
             driver.OnFileDialog(target);
             driver.OnMessageBox({}, u"Yes"_s);
             steps.ChooseMenuCommand(TGRF_Commands::CmdFilePrint);
         }},
        {"File > Export as PDF",
         u"export.pdf"_s,
         "%PDF-1.4 the export of yesterday",
         {},
         [&exportAs](const QString& target) { exportAs(10062, target); }},
        {"File > Export as PNG",
         u"export.png"_s,
         "\x89PNG the picture of yesterday",
         {},
         [&exportAs](const QString& target) { exportAs(1546, target); }},
        {"File > Export as DXF",
         u"export.dxf"_s,
         "0\nSECTION\nthe drawing of yesterday",
         {},
         [&exportAs](const QString& target) { exportAs(2614, target); }},
        {"File > Export as EMF",
         u"export.emf"_s,
         "\x01\0\0\0 the metafile of yesterday",
         {},
         [&exportAs](const QString& target) { exportAs(2903, target); }},
        {"File > Export as WMF",
         u"export.wmf"_s,
         "\xD7\xCD\xC6\x9A the metafile of yesterday",
         {},
         [&exportAs](const QString& target) { exportAs(2616, target); }},
    };
    bool inEditor = false;
    for (const TFullDiskCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The quick view prints, the editor saves, prints and exports the log taken into it.
        if (!c.Target.isEmpty() && !inEditor) {
            driver.Click(*window, u"SBQV_Work"_s);
            driver.Settle();
            ASSERT_FALSE(window->IsQuickViewMode());
            inEditor = true;
        }
        ClearFullDisk(disk);
        const QString target = c.Target.isEmpty() ? QString() : disk + c.Target;
        QByteArray old = c.Old;
        if (c.WriteOld) {
            c.WriteOld(target);
            old = FullDiskBytes(target);
            ASSERT_GT(old.size(), 100) << "the layout was saved while there was room";
        } else if (!target.isEmpty()) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        FillUpDisk(disk);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        QStringList shown;
        driver.OnErrorDialog([&shown](const QStringList& lines) { shown = lines; });
        if (c.Steps)
            c.Steps(target);
        else
            PrintQuickViewToFolder(driver, *window, disk, 3);
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        const QString message = shown.join(u'\n');
        EXPECT_TRUE(message.contains(noSpace)) << "the reason: " << message.toStdString();
        EXPECT_TRUE(message.contains(target.isEmpty() ? disk + u"B 1.PDF"_s : target))
            << message.toStdString();
        if (!target.isEmpty())
            EXPECT_EQ(FullDiskBytes(target), old) << "the old file keeps its bytes";
        QStringList left{u"filler"_s};
        if (!target.isEmpty())
            left.append(c.Target);
        left.sort();
        EXPECT_EQ(FullDiskEntries(disk), left) << "no new or partial file stays";
    }
    ClearFullDisk(disk);
}
