#include "BorlexTestSupport.h"

#include "foundation/config/TExtIniFile.h"
#include "foundation/util/Ext_Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Files and folders the user may not write or read: what root would write anyway, so most of
// these tests need an ordinary user.

namespace PermissionDeniedTest {

constexpr QFileDevice::Permissions ReadOnlyFile = QFileDevice::ReadOwner;
constexpr QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner;

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A copy replaces a read-only target and leaves it writable, whoever runs it; the other writes
// leave a read-only file alone.
TEST(PermissionDenied, OnlyCopiesReplaceReadOnlyFiles)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    WriteFile(root + u"src/a.txt"_s, "new");
    for (const char* name :
         {"copy.txt", "ifnewer.txt", "folder/a.txt", "append.txt", "empty.txt", "bytes.txt"})
        WriteFile(root + QString::fromLatin1(name), "old");
    std::vector<std::unique_ptr<TPermissionsScope>> readOnly;
    for (const char* name :
         {"copy.txt", "ifnewer.txt", "folder/a.txt", "append.txt", "empty.txt", "bytes.txt"})
        readOnly.push_back(
            std::make_unique<TPermissionsScope>(root + QString::fromLatin1(name), ReadOnlyFile));

    CopyFileOrFail(root + u"src/a.txt"_s, root + u"copy.txt"_s);
    EXPECT_TRUE(CopyFileIfNewer(root + u"src/a.txt"_s, root + u"ifnewer.txt"_s, 2));
    CopyFolderFiles(root + u"src"_s, root + u"folder"_s, u"*.txt"_s, false, 2, false, false);
    for (const char* name : {"copy.txt", "ifnewer.txt", "folder/a.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(root + QString::fromLatin1(name)), "new");
        EXPECT_TRUE(QFileInfo(root + QString::fromLatin1(name)).isWritable());
    }

    EXPECT_EQ(ErrorNumberOf([&] { AppendLineToUTF8File(root + u"append.txt"_s, u"x"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { CreateEmptyFile(root + u"empty.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { ByteArrayVariantToFile(root + u"bytes.txt"_s, "x"); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { CheckFileCreatable(root + u"bytes.txt"_s); }), 1709);
    for (const char* name : {"append.txt", "empty.txt", "bytes.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(root + QString::fromLatin1(name)), "old");
        EXPECT_FALSE(QFileInfo(root + QString::fromLatin1(name)).isWritable());
    }
}

// Nothing can be created in a read-only folder: every write raises its error, the files there
// keep their content and permissions, no temporary file stays behind, and no source is lost.
TEST(PermissionDenied, ReadOnlyFolderRefusesEveryWrite)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const QString locked = root + u"locked/"_s;
    WriteFile(root + u"src/a.txt"_s, "new");
    WriteFile(locked + u"a.txt"_s, "old");
    TPermissionsScope lockedFile(locked + u"a.txt"_s, ReadOnlyFile);
    TPermissionsScope lockedFolder(locked, ReadOnlyFolder);

    EXPECT_EQ(ErrorNumberOf([&] { CopyFileOrFail(root + u"src/a.txt"_s, locked + u"a.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { CopyFileOrFail(root + u"src/a.txt"_s, locked + u"b.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { MoveFileOrFail(root + u"src/a.txt"_s, locked + u"b.txt"_s); }), 1709);
    EXPECT_EQ(
        ErrorNumberOf([&] { CopyFolderFiles(root + u"src"_s, locked, u"*.txt"_s, false, 2, false, true); }),
        1709);
    EXPECT_EQ(ErrorNumberOf([&] { CheckFileCreatable(locked + u"b.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { ForceFileFolder(locked + u"sub/b.txt"_s); }), 2759);
    EXPECT_EQ(ErrorNumberOf([&] { AppendLineToUTF8File(locked + u"b.txt"_s, u"x"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { ByteArrayVariantToFile(locked + u"b.txt"_s, "x"); }), 1709);

    EXPECT_EQ(Entries(locked), QStringList{u"a.txt"_s});
    EXPECT_EQ(ReadFile(locked + u"a.txt"_s), "old");
    EXPECT_FALSE(QFileInfo(locked + u"a.txt"_s).isWritable());
    EXPECT_EQ(ReadFile(root + u"src/a.txt"_s), "new");

    // Out of a read-only folder a file cannot be moved: it stays, and no copy appears.
    EXPECT_EQ(ErrorNumberOf([&] { MoveFileOrFail(locked + u"a.txt"_s, root + u"moved.txt"_s); }), 1709);
    EXPECT_EQ(ReadFile(locked + u"a.txt"_s), "old");
    EXPECT_FALSE(QFileInfo::exists(root + u"moved.txt"_s));
    EXPECT_FALSE(TryDeleteFile(locked + u"a.txt"_s));
}

// A file that cannot be read is reported as not opened, never copied as empty.
TEST(PermissionDenied, UnreadableSource)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    WriteFile(root + u"secret.txt"_s, "secret");
    WriteFile(root + u"target.txt"_s, "old");
    TPermissionsScope unreadable(root + u"secret.txt"_s, QFileDevice::WriteOwner);

    EXPECT_EQ(ErrorNumberOf([&] { CopyFileOrFail(root + u"secret.txt"_s, root + u"target.txt"_s); }), 1044);
    QByteArray bytes;
    EXPECT_EQ(ErrorNumberOf([&] { FileToByteArrayVariant(root + u"secret.txt"_s, bytes); }), 1044);
    EXPECT_EQ(ReadFile(root + u"target.txt"_s), "old");
}

// An INI file that may not be written raises on a change; reading afterwards gives what the disk
// holds, and the disk keeps it.
TEST(PermissionDenied, IniFileThatCannotBeWritten)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    QTemporaryDir dir;
    const QString readOnlyFile = dir.filePath(u"BORLEX.INI"_s);
    WriteFile(readOnlyFile, "[System]\nSysPath=A\n");
    const QString lockedFolder = dir.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(lockedFolder));
    TPermissionsScope lockedFile(readOnlyFile, ReadOnlyFile);
    TPermissionsScope locked(lockedFolder, ReadOnlyFolder);

    TExtIniFile ini(readOnlyFile);
    EXPECT_EQ(ini.ReadString(u"System"_s, u"SysPath"_s, QString()), u"A"_s);
    EXPECT_EQ(ErrorNumberOf([&] { ini.WriteString(u"System"_s, u"SysPath"_s, u"B"_s); }), 1709);
    EXPECT_EQ(ini.ReadString(u"System"_s, u"SysPath"_s, QString()), u"A"_s);
    EXPECT_EQ(ReadFile(readOnlyFile), "[System]\nSysPath=A\n");

    TExtIniFile missing(lockedFolder + u"/BORLEX.INI"_s);
    EXPECT_EQ(ErrorNumberOf([&] { missing.WriteString(u"System"_s, u"SysPath"_s, u"B"_s); }), 1709);
    EXPECT_FALSE(missing.ValueExists(u"System"_s, u"SysPath"_s));
    EXPECT_TRUE(Entries(lockedFolder).isEmpty());
}

} // namespace PermissionDeniedTest
