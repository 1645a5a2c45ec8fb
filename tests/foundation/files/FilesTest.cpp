/*
 * Runs the file functions against real files, with a fresh temporary folder for each test or table
 * row that goes away with its QTemporaryDir. The helpers write files with a chosen time and read
 * them back, so that a test can tell from content and date whether a copy, a move or a deletion
 * took place. Failures are compared by error number: in these cases 1044 stands for a source that
 * cannot be opened, 1709 for a target that cannot be written and 2759 for a folder that cannot be
 * created. Within a test the steps build on each other, so their order matters.
 */
#include "BorlexTestSupport.h"

#include "foundation/util/Ext_Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace FilesTestDetail {

// Day numbers two seconds apart (1 / 43200 of a day).
constexpr double Older = 45000.5;
constexpr double Newer = 45000.5 + 1.0 / 43200;
// Later than any folder a test creates.
constexpr double Future = 60000.0;

// Creates missing parent folders first. A dayNumber of 0 leaves the file with the current time.
// The ASSERT macros return from this helper alone: the calling test goes on, though it is marked
// as failed.
void WriteFile(const QString& name, const QByteArray& bytes, double dayNumber = 0)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Must come before SetFileDate: bytes still in the buffer would be written at a later close
    // and set the time to now again.
    file.close();
    if (dayNumber != 0) {
        ASSERT_TRUE(SetFileDate(name, dayNumber));
    }
}

// The marker for a file that does not open keeps a missing file from looking like an empty one in
// a comparison.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Names relative to the folder, "/" delimited, sorted.
QStringList Relative(const QString& folder, const QStringList& names)
{
    // The order of the names is kept as given, so comparing the result also checks the order in
    // which the tested function returned them.
    QStringList result;
    for (const QString& name : names)
        result.append(QDir(folder).relativeFilePath(name));
    return result;
}

} // namespace FilesTestDetail

TEST(Files, FolderCreationAndFileFacts)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // The last part is taken as a file name, so the folders expected are "a" and "a/b"; the "\"
    // has to work as a delimiter too.
    ForceFileFolder(root + u"a\\b/c.txt"_s);
    EXPECT_TRUE(QFileInfo(root + u"a/b"_s).isDir());
    FilesTestDetail::WriteFile(root + u"plain"_s, "x");
    // A file where a folder should be: the folder cannot be created.
    EXPECT_EQ(ErrorNumberOf([&] { ForceFileFolder(root + u"plain/sub/x.txt"_s); }), 2759);

    // -1 stands for "no file", be it missing or a folder, which leaves 0 free for an empty file.
    EXPECT_EQ(Ext_FileSize(root + u"missing"_s), -1);
    EXPECT_EQ(Ext_FileSize(root + u"a"_s), -1);
    EXPECT_EQ(Ext_FileSize(root + u"plain"_s), 1);
    EXPECT_EQ(GetFileDate(root + u"missing"_s), 0);
    ASSERT_TRUE(SetFileDate(root + u"plain"_s, FilesTestDetail::Newer));
    // The tolerance of 1e-9 days is about 0.09 ms, far below the two seconds between Older and
    // Newer.
    EXPECT_NEAR(GetFileDate(root + u"plain"_s), FilesTestDetail::Newer, 1e-9);

    EXPECT_TRUE(DeleteFolderTree(root + u"a"_s));
    EXPECT_FALSE(QFileInfo::exists(root + u"a"_s));
    // An empty name has to be refused, since QDir takes an empty path as the working directory.
    EXPECT_FALSE(DeleteFolderTree(QString()));
}

TEST(Files, CopyAndMoveErrorsKeepTheTarget)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // The old date is what later shows that a copy takes over the source's time instead of getting
    // the current one.
    FilesTestDetail::WriteFile(root + u"src.txt"_s, "new", FilesTestDetail::Older);
    FilesTestDetail::WriteFile(root + u"old.txt"_s, "old");
    FilesTestDetail::WriteFile(root + u"plain"_s, "x");
    QDir().mkpath(root + u"dir.txt"_s);

    EXPECT_EQ(ErrorNumberOf([&] { CopyFileOrFail(root + u"missing"_s, root + u"t.txt"_s); }), 1044);
    EXPECT_EQ(ErrorNumberOf([&] { MoveFileOrFail(root + u"missing"_s, root + u"t.txt"_s); }), 1044);
    // "plain" is a file, so nothing can be created below it; in the next two lines a folder
    // already holds the target's name.
    EXPECT_EQ(ErrorNumberOf([&] { CopyFileOrFail(root + u"src.txt"_s, root + u"plain/t.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { CopyFileOrFail(root + u"src.txt"_s, root + u"dir.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { MoveFileOrFail(root + u"src.txt"_s, root + u"dir.txt"_s); }), 1709);
    // Checked after the failed move above all: the source may go only once the target is in place.
    EXPECT_EQ(FilesTestDetail::ReadFile(root + u"src.txt"_s), "new");

    // A read-only target is replaced and left writable, with the source's time.
    QFile::setPermissions(root + u"old.txt"_s, QFileDevice::ReadOwner);
    CopyFileOrFail(root + u"src.txt"_s, root + u"old.txt"_s);
    EXPECT_EQ(FilesTestDetail::ReadFile(root + u"old.txt"_s), "new");
    EXPECT_TRUE(QFileInfo(root + u"old.txt"_s).permission(QFileDevice::WriteOwner));
    EXPECT_NEAR(GetFileDate(root + u"old.txt"_s), FilesTestDetail::Older, 1e-9);

    // A move has to replace an existing target, which QFile::rename by itself refuses to do.
    FilesTestDetail::WriteFile(root + u"moved.txt"_s, "stale");
    MoveFileOrFail(root + u"src.txt"_s, root + u"moved.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(root + u"src.txt"_s));
    EXPECT_EQ(FilesTestDetail::ReadFile(root + u"moved.txt"_s), "new");
}

TEST(Files, CopyFileIfNewerByMode)
{
    struct Case
    {
        int mode;
        double sourceTime;
        double targetTime; // 0: no target
        bool copies;
    };
    // The rows fix the modes: 0 copies unless the target is newer, 1 only if the source is newer,
    // 2 whatever the times are, 3 only if there is no target. With equal times 0 and 2 copy while
    // 1 and 3 do not; with a source two seconds newer, 1 copies and 3 still does not.
    const Case cases[] = {
        {0, FilesTestDetail::Older, FilesTestDetail::Older, true},
        {1, FilesTestDetail::Older, FilesTestDetail::Older, false},
        {2, FilesTestDetail::Older, FilesTestDetail::Older, true},
        {3, FilesTestDetail::Older, FilesTestDetail::Older, false},
        {0, FilesTestDetail::Older, FilesTestDetail::Newer, false},
        {1, FilesTestDetail::Older, FilesTestDetail::Newer, false},
        {2, FilesTestDetail::Older, FilesTestDetail::Newer, true},
        {0, FilesTestDetail::Newer, FilesTestDetail::Older, true},
        {1, FilesTestDetail::Newer, FilesTestDetail::Older, true},
        {3, FilesTestDetail::Newer, FilesTestDetail::Older, false},
        {1, FilesTestDetail::Older, 0, true},
        {3, FilesTestDetail::Older, 0, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << tc.mode << " source " << tc.sourceTime << " target " << tc.targetTime);
        QTemporaryDir dir;
        const QString source = dir.filePath(u"s.txt"_s);
        // In the rows without a target "sub" does not exist either, so the copy has to create the
        // folder as well.
        const QString target = dir.filePath(u"sub/t.txt"_s);
        FilesTestDetail::WriteFile(source, "source", tc.sourceTime);
        if (tc.targetTime != 0)
            FilesTestDetail::WriteFile(target, "target", tc.targetTime);
        EXPECT_EQ(CopyFileIfNewer(source, target, tc.mode), tc.copies);
        // The content is compared besides the return value, so a result of false also proves that
        // the old target was left alone.
        EXPECT_EQ(FilesTestDetail::ReadFile(target), tc.copies ? "source" : "target");
    }
    QTemporaryDir dir;
    // A missing source gives false even in mode 2, where CopyFileOrFail raises 1044.
    EXPECT_FALSE(CopyFileIfNewer(dir.filePath(u"missing"_s), dir.filePath(u"t"_s), 2));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"t"_s)));
}

TEST(Files, FindFilesSortedWithoutDuplicates)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    // "A.TXT" and "a.txt" have to be two files here, so the test needs a file system that tells
    // case apart.
    for (const char* name :
         {"b.txt", "A.TXT", "a.txt", "c.dat", "noext", ".hidden.txt", "s/d.txt", ".h/e.txt"})
        FilesTestDetail::WriteFile(root + QString::fromLatin1(name), "x");

    // The entry has to be gone after the search: the list is replaced, not added to.
    QStringList list{u"stale"_s};
    // The root is given twice and both masks fit the same names, yet a file may appear once. The
    // missing folder is passed over without an error.
    FindFilesInFolders(root + u";"_s + root + u";"_s + root + u"missing"_s, u"*.txt; *.TXT"_s, list, false);
    EXPECT_EQ(FilesTestDetail::Relative(root, list),
              (QStringList{u".hidden.txt"_s, u"A.TXT"_s, u"a.txt"_s, u"b.txt"_s}));

    // The lower-case mask alone still finds "A.TXT", and hidden folders are searched too. The
    // order is by character code of the whole path: ".h/e.txt" comes before ".hidden.txt" because
    // "/" sorts before "i".
    FindFilesInFolders(dir.path(), u"*.txt"_s, list, true);
    EXPECT_EQ(FilesTestDetail::Relative(root, list), (QStringList{u".h/e.txt"_s, u".hidden.txt"_s, u"A.TXT"_s,
                                                                  u"a.txt"_s, u"b.txt"_s, u"s/d.txt"_s}));

    // "*.*" also has to match names without a dot, unlike a plain wildcard match.
    FindFilesInFolders(dir.path(), u"*.*"_s, list, false);
    EXPECT_TRUE(list.contains(root + u"noext"_s));

    // With no folder given, the list keeps what the search before put there, so "noext" is still
    // in it.
    FindFilesInFolders(QString(), u"*.*"_s, list, false);
    EXPECT_TRUE(list.contains(root + u"noext"_s));

    QStringList folders;
    Ext_ListSubFolders(dir.path(), folders, true, false);
    EXPECT_EQ(FilesTestDetail::Relative(root, folders), QStringList{u"s"_s});
    // Emptied so that the second result stands alone; the last argument decides whether the hidden
    // ".h" is listed.
    folders.clear();
    Ext_ListSubFolders(dir.path(), folders, true, true);
    EXPECT_EQ(FilesTestDetail::Relative(root, folders), (QStringList{u".h"_s, u"s"_s}));
}

TEST(Files, CopyFolderFilesWithSubFolders)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"src"_s);
    const QString target = dir.filePath(u"dst"_s);
    FilesTestDetail::WriteFile(source + u"/top.wsd"_s, "top");
    FilesTestDetail::WriteFile(source + u"/skip.txt"_s, "skip");
    FilesTestDetail::WriteFile(source + u"/a/one.WSD"_s, "one");
    FilesTestDetail::WriteFile(source + u"/a/.b/two.wsd"_s, "two");

    CopyFolderFiles(source, target, u"*.wsd"_s, true, 2, false, false);
    QStringList copied;
    // Searched with "*" and not "*.wsd", so that a wrongly copied skip.txt would show up.
    FindFilesInFolders(target, u"*"_s, copied, true);
    EXPECT_EQ(FilesTestDetail::Relative(target, copied),
              (QStringList{u"a/.b/two.wsd"_s, u"a/one.WSD"_s, u"top.wsd"_s}));

    // Onto itself: nothing is copied, and above all nothing deleted.
    CopyFolderFiles(source, source + u"/"_s, u"*"_s, true, 2, false, true);
    EXPECT_EQ(FilesTestDetail::ReadFile(source + u"/top.wsd"_s), "top");

    // A target inside the source is not copied into itself.
    CopyFolderFiles(source, source + u"/a"_s, u"*.wsd"_s, true, 2, false, false);
    EXPECT_FALSE(QFileInfo::exists(source + u"/a/a"_s));
    // The top file did arrive in "a", so the missing "a/a" means that one folder was left out and
    // not that the copy did nothing.
    EXPECT_EQ(FilesTestDetail::ReadFile(source + u"/a/top.wsd"_s), "top");
}

// A target is inside the source only below a "/": names that merely begin alike are other folders.
TEST(Files, CopyFolderFilesTellsFoldersWithTheSameStartApart)
{
    const struct
    {
        const char16_t* Source;
        const char16_t* Target;
        // In the order FindFilesInFolders returns them, as the lists are compared entry by entry.
        QStringList After; // every file below the target afterwards
    } cases[] = {
        // "ab" beside "a" is no part of it: everything is copied.
        {u"a", u"ab", {u"f.txt"_s, u"s/f.txt"_s, u"sub/f.txt"_s}},
        // "a/sub" is inside "a": it is not copied into itself (no "sub/f.txt" below it).
        {u"a", u"a/sub", {u"f.txt"_s, u"s/f.txt"_s}},
        // "a/s" is inside "a" and not copied into itself; "a/sub" only begins like it and is copied.
        {u"a", u"a/s", {u"f.txt"_s, u"sub/f.txt"_s}},
        {u"ab", u"a", {u"f.txt"_s, u"s/f.txt"_s, u"sub/f.txt"_s}},
    };
    for (const auto& c : cases) {
        const QString source = QString::fromUtf16(c.Source);
        const QString target = QString::fromUtf16(c.Target);
        SCOPED_TRACE(QString(source + u" -> "_s + target).toStdString());
        QTemporaryDir dir;
        // The content names the file's own origin, so a copied file can be told from one that was
        // already in the target.
        FilesTestDetail::WriteFile(dir.filePath(u"a/f.txt"_s), "a/f");
        FilesTestDetail::WriteFile(dir.filePath(u"a/s/f.txt"_s), "a/s/f");
        FilesTestDetail::WriteFile(dir.filePath(u"a/sub/f.txt"_s), "a/sub/f");
        FilesTestDetail::WriteFile(dir.filePath(u"ab/f.txt"_s), "ab/f");

        CopyFolderFiles(dir.filePath(source), dir.filePath(target), u"*"_s, true, 2, false, false);
        QStringList after;
        FindFilesInFolders(dir.filePath(target), u"*"_s, after, true);
        EXPECT_EQ(FilesTestDetail::Relative(dir.filePath(target), after), c.After);
        // In the row "ab -> a" the list of files is the same before and after; only the content,
        // now "ab/f" instead of "a/f", shows that the copy took place.
        EXPECT_EQ(FilesTestDetail::ReadFile(dir.filePath(target) + u"/f.txt"_s), (source + u"/f"_s).toUtf8());
    }
}

TEST(Files, CopyFolderFilesDeletesOnlyWhatIsSafe)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"src/"_s);
    const QString target = dir.filePath(u"dst/"_s);
    // Under mode 1 "a.txt" is copied as it has no target, while "b.txt" and "c.txt" are older than
    // theirs and are skipped. What then decides about a skipped source is its content: "same"
    // equals the target and the source goes, "differs" does not and the source stays.
    FilesTestDetail::WriteFile(source + u"a.txt"_s, "copied", FilesTestDetail::Newer);
    FilesTestDetail::WriteFile(source + u"b.txt"_s, "same", FilesTestDetail::Older);
    FilesTestDetail::WriteFile(target + u"b.txt"_s, "same", FilesTestDetail::Newer);
    FilesTestDetail::WriteFile(source + u"c.txt"_s, "differs", FilesTestDetail::Older);
    FilesTestDetail::WriteFile(target + u"c.txt"_s, "kept", FilesTestDetail::Newer);
    // The date has to lie after that of the folder created next, or mode 1 would see a newer
    // target and skip the file instead of failing on it.
    FilesTestDetail::WriteFile(source + u"z.txt"_s, "blocked", FilesTestDetail::Future);
    // A folder where the copy of z.txt should go makes its copy fail.
    QDir().mkpath(target + u"z.txt"_s);
    // Comes after the writing, since the helper could not open a read-only file.
    QFile::setPermissions(target + u"b.txt"_s, QFileDevice::ReadOwner);

    EXPECT_EQ(ErrorNumberOf([&] { CopyFolderFiles(source, target, u"*.txt"_s, false, 1, true, true); }),
              1709);
    // The error for "z.txt" does not undo the rest: "a.txt" is copied and its source deleted all
    // the same.
    EXPECT_FALSE(QFileInfo::exists(source + u"a.txt"_s));
    EXPECT_EQ(FilesTestDetail::ReadFile(target + u"a.txt"_s), "copied");
    EXPECT_FALSE(QFileInfo::exists(source + u"b.txt"_s));
    // The target becomes writable although it was newer and nothing was copied onto it.
    EXPECT_TRUE(QFileInfo(target + u"b.txt"_s).permission(QFileDevice::WriteOwner));
    EXPECT_EQ(FilesTestDetail::ReadFile(source + u"c.txt"_s), "differs");
    EXPECT_EQ(FilesTestDetail::ReadFile(target + u"c.txt"_s), "kept");
    EXPECT_EQ(FilesTestDetail::ReadFile(source + u"z.txt"_s), "blocked");
}

TEST(Files, CreatingWritingDeleting)
{
    QTemporaryDir dir;
    const QString root = dir.path() + u'/';
    const QString log = root + u"log.txt"_s;
    AppendLineToUTF8File(log, u"ä"_s);
    AppendLineToUTF8File(log, u"b"_s);
    // The first call creates the file. There is no byte order mark, "ä" takes two bytes, and both
    // lines end in CR LF.
    EXPECT_EQ(FilesTestDetail::ReadFile(log), QByteArray("\xC3\xA4\r\nb\r\n"));

    // The check leaves an existing file as it is and leaves no new file behind.
    CheckFileCreatable(log);
    EXPECT_EQ(FilesTestDetail::ReadFile(log), QByteArray("\xC3\xA4\r\nb\r\n"));
    CheckFileCreatable(root + u"new.txt"_s);
    EXPECT_FALSE(QFileInfo::exists(root + u"new.txt"_s));
    // A missing parent folder is an error here and is not created on the way.
    EXPECT_EQ(ErrorNumberOf([&] { CheckFileCreatable(root + u"missing/new.txt"_s); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { CheckFileCreatable(dir.path()); }), 1709);
    EXPECT_EQ(ErrorNumberOf([&] { AppendLineToUTF8File(root + u"missing/x.txt"_s, u"x"_s); }), 1709);

    // The log held seven bytes, so a size of 0 shows that an existing file is emptied.
    CreateEmptyFile(log);
    EXPECT_EQ(Ext_FileSize(log), 0);

    FilesTestDetail::WriteFile(root + u"plan.abc"_s, "x");
    // The file itself does not count as its own variant.
    EXPECT_FALSE(HasFileVariants(root + u"plan.abc"_s));
    // The extension is given without a dot, and the full new name is returned.
    EXPECT_EQ(RenameFileExtension(root + u"plan.abc"_s, u"bak"_s), root + u"plan.bak"_s);
    EXPECT_TRUE(QFileInfo::exists(root + u"plan.bak"_s));
    FilesTestDetail::WriteFile(root + u"PLAN.pdf"_s, "y");
    // "plan.abc" was renamed away, so the name asked for need not exist; "plan.bak" and "PLAN.pdf"
    // lie beside it now.
    EXPECT_TRUE(HasFileVariants(root + u"plan.abc"_s));

    // The length is needed: without it QByteArray would stop at the leading zero byte and be
    // empty.
    const QByteArray bytes("\x00\x01\xFF", 3);
    ByteArrayVariantToFile(root + u"bytes.bin"_s, bytes);
    QByteArray read;
    FileToByteArrayVariant(root + u"bytes.bin"_s, read);
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(ErrorNumberOf([&] { FileToByteArrayVariant(root + u"missing"_s, read); }), 1044);
    EXPECT_EQ(ErrorNumberOf([&] { ByteArrayVariantToFile(root + u"missing/x"_s, bytes); }), 1709);

    EXPECT_TRUE(TryDeleteFile(root + u"bytes.bin"_s));
    // Deleting a file that is already gone gives false, not an error, and a folder is refused the
    // same way.
    EXPECT_FALSE(TryDeleteFile(root + u"bytes.bin"_s));
    EXPECT_FALSE(TryDeleteFile(dir.path()));
}
