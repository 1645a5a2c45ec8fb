#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TSafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace SafeFileWriterTestDetail {

QByteArray Bytes(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// Every entry of the folder, hidden ones too: a temporary file left behind shows here.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace SafeFileWriterTestDetail

using namespace SafeFileWriterTestDetail;

// A write that does not reach its commit, in each of the ways a writer can end early, leaves the
// old file as it was and nothing beside it.
TEST(SafeFileWriter, AWriteThatEndsBeforeItsCommitKeepsTheOldBytesAndLeavesNoTemporaryFile)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"layout.wlo"_s);
    struct TCase
    {
        const char* Name;
        std::function<void(const QString& file)> Run;
    };
    const TCase cases[] = {
        {"cancelled after writing",
         [](const QString& f) {
             TSafeFileWriter writer(f);
             writer.Write("new and longer bytes");
             writer.Cancel();
         }},
        {"gone out of scope without commit",
         [](const QString& f) {
             TSafeFileWriter writer(f);
             writer.Device().write("half");
         }},
        {"an exception between write and commit",
         [](const QString& f) {
             try {
                 TSafeFileWriter writer(f);
                 writer.Write("half");
                 throw EBorlexError::CreateStr(u"drawing failed"_s);
             } catch (const EBorlexError&) {
             }
         }},
        {"a library's file dropped",
         [](const QString& f) {
             const auto writer = TSafeFileWriter::ForPath(f);
             QFile library(writer->TemporaryName());
             ASSERT_TRUE(library.open(QIODevice::WriteOnly));
             library.write("workbook");
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSafeFileWriter::WriteFile(file, "old bytes");
        c.Run(file);
        EXPECT_EQ(Bytes(file), "old bytes");
        EXPECT_EQ(Entries(folder.path()), QStringList{u"layout.wlo"_s});
    }
}

// A committed file replaces the old one whole and keeps its permissions; a new file gets those
// of a new file of the user; a library's file is put in place by its name.
TEST(SafeFileWriter, ACommitReplacesTheFileAndKeepsItsPermissions)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"plan.pdf"_s);
    TSafeFileWriter::WriteFile(file, "old");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
    TSafeFileWriter::WriteFile(file, "new bytes");
    EXPECT_EQ(Bytes(file), "new bytes");
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::ReadGroup);

    const QString workbook = folder.filePath(u"list.xlsx"_s);
    {
        const auto writer = TSafeFileWriter::ForPath(workbook);
        EXPECT_EQ(QFileInfo(writer->TemporaryName()).absolutePath(), QFileInfo(workbook).absolutePath())
            << "beside the target, so that the rename stays on one file system";
        QFile library(writer->TemporaryName());
        ASSERT_TRUE(library.open(QIODevice::WriteOnly));
        library.write("workbook");
        library.close();
        writer->Commit();
    }
    EXPECT_EQ(Bytes(workbook), "workbook");
    // A new file: read and write for the owner, and what the umask leaves to the others.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(int(QFileInfo(workbook).permissions() & QFileDevice::ReadOther),
              (mask & S_IROTH) ? 0 : int(QFileDevice::ReadOther));
    EXPECT_EQ(Entries(folder.path()), (QStringList{u"list.xlsx"_s, u"plan.pdf"_s}));
}

// A folder that cannot take the file raises 1709 with the file's name and the system's reason.
TEST(SafeFileWriter, AFolderThatCannotTakeTheFileGivesTheMessageWithTheReason)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(u"no/such/folder/x.dxf"_s);
    for (const bool forPath : {false, true}) {
        SCOPED_TRACE(forPath ? "for a library" : "into the device");
        try {
            if (forPath)
                TSafeFileWriter::ForPath(missing);
            else
                TSafeFileWriter::WriteFile(missing, "x");
            ADD_FAILURE() << "nothing raised";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), 1709);
            EXPECT_TRUE(e.Message().contains(missing)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(u"No such file or directory"_s, Qt::CaseInsensitive))
                << e.Message().toStdString();
        }
    }
}
