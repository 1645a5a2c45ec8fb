/*
 * Packs and unpacks ZIP archives through real files in temporary folders and compares the folder
 * trees before and after. Ordinary archives come from the packing functions themselves, while
 * archives with unusual names, modes, sizes or counts are put together by BuildRawZip from
 * TRawEntry records. The refusal tests mostly follow one pattern: prepare a target, try to
 * extract, then check the error number and that the tree has not changed. The progress hooks and
 * the extraction limits are settings that outlive a call, so a test that replaces them puts the
 * previous ones back.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_ZipStreams.h"
#include "foundation/util/TW_ProgressHooks.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace ZipFoldersTestDetail {

// Creates missing parent folders and replaces the content of an existing file. The ASSERT leaves
// only this helper, so after a failed open the test is marked as failed but its caller runs on.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, just like an empty one. Where the difference
// matters, a test has to check that the file exists.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below the folder by its relative path, with its content.
QMap<QString, QByteArray> FolderContent(const QString& folder)
{
    QMap<QString, QByteArray> content;
    // Hidden files are included so that a leftover with a leading dot is noticed. Folders are not
    // listed, so an extra empty folder shows only in FolderEntries.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        content.insert(QDir(folder).relativeFilePath(name), ReadFile(name));
    }
    return content;
}

// Lists folders as well as files. The iterator promises no order, so the result is sorted and
// expected lists have to be written in sorted order, with "src" before "src/f0.txt".
QStringList FolderEntries(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

// The entry names of an archive in their order.
QStringList EntryNames(const QString& archiveName)
{
    QStringList names;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archiveName).constData(), ZIP_RDONLY, &error);
    // An archive that cannot be opened gives an empty list, so the tests compare the list or its
    // size before they use an element.
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names.append(QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0)));
    // Closes the archive without writing anything back.
    zip_discard(archive);
    return names;
}

// One entry of an archive written byte by byte, so that the test can declare what an honest
// writer never would.
struct TRawEntry
{
    QByteArray Name;
    QByteArray Data; // as stored in the archive
    // 0 means the data is stored as it is, 8 that it is deflated.
    uint16_t Method = 0;
    uint32_t Crc = 0;
    // Independent of Data, so an entry can claim 1024 bytes and inflate to gigabytes.
    uint32_t DeclaredSize = 0;
    // The upper 16 bits hold the Unix file mode, which is why the callers shift values such as
    // 0100644 left by 16.
    uint32_t ExternalAttributes = 0;
};

// ZIP numbers are little-endian on every machine. The length is passed to append because the
// buffer may contain zero bytes, which would end a C string early.
void Put16(QByteArray& bytes, uint16_t value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 2);
}

void Put32(QByteArray& bytes, uint32_t value)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

// Writes each entry's local header and data straight into the archive and collects its directory
// record on the side. The directory follows after the last entry, and the end record closes the
// file. The method checks nothing, so names, sizes and modes arrive in the archive as the entry
// states them. Without entries only the 22 bytes of the end record remain.
QByteArray BuildRawZip(const std::vector<TRawEntry>& entries)
{
    QByteArray bytes;
    QByteArray directory;
    for (const TRawEntry& entry : entries) {
        // Has to be taken before the header is appended, because the directory points to the start
        // of the local header. After a first entry "ok.txt" holding "fine", the second one starts
        // at 30 + 6 + 4 = 40.
        const auto offset = static_cast<uint32_t>(bytes.size());
        Put32(bytes, 0x04034b50);
        Put16(bytes, 20);
        Put16(bytes, 0);
        Put16(bytes, entry.Method);
        Put16(bytes, 0);
        // Month and day of a DOS date count from 1, so 0x21, which is (1 << 5) | 1, is the first
        // day of the first year; zero would not be a valid day.
        Put16(bytes, 0x21);
        Put32(bytes, entry.Crc);
        // The packed size is the real one even when the next field is not, since a reader needs it
        // to find the end of the data.
        Put32(bytes, static_cast<uint32_t>(entry.Data.size()));
        Put32(bytes, entry.DeclaredSize);
        Put16(bytes, static_cast<uint16_t>(entry.Name.size()));
        Put16(bytes, 0);
        bytes.append(entry.Name);
        bytes.append(entry.Data);
        Put32(directory, 0x02014b50);
        // The 3 in the high byte tells a reader to take the upper half of the external attributes
        // as a Unix mode. The symbolic link and device file cases depend on it.
        Put16(directory, (3 << 8) | 20); // made on Unix
        Put16(directory, 20);
        Put16(directory, 0);
        Put16(directory, entry.Method);
        Put16(directory, 0);
        Put16(directory, 0x21);
        Put32(directory, entry.Crc);
        Put32(directory, static_cast<uint32_t>(entry.Data.size()));
        Put32(directory, entry.DeclaredSize);
        Put16(directory, static_cast<uint16_t>(entry.Name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, entry.ExternalAttributes);
        Put32(directory, offset);
        directory.append(entry.Name);
    }
    const auto directoryOffset = static_cast<uint32_t>(bytes.size());
    bytes.append(directory);
    // The end record has only 16 bits for the number of entries, so an archive with 70,000 of them
    // needs the 64-bit end record and its locator as well.
    const bool zip64 = entries.size() > 0xFFFF;
    if (zip64) {
        const auto zip64End = static_cast<uint64_t>(bytes.size());
        Put32(bytes, 0x06064b50);
        // Counts the bytes of this record after the size field itself: 2 + 2 + 4 + 4 + 4 * 8 = 44.
        // The 64-bit values are written as a low half followed by a high half of zero.
        Put32(bytes, 44);
        Put32(bytes, 0);
        Put16(bytes, 45);
        Put16(bytes, 45);
        Put32(bytes, 0);
        Put32(bytes, 0);
        Put32(bytes, static_cast<uint32_t>(entries.size()));
        Put32(bytes, 0);
        Put32(bytes, static_cast<uint32_t>(entries.size()));
        Put32(bytes, 0);
        Put32(bytes, static_cast<uint32_t>(directory.size()));
        Put32(bytes, 0);
        Put32(bytes, directoryOffset);
        Put32(bytes, 0);
        Put32(bytes, 0x07064b50);
        Put32(bytes, 0);
        // The locator holds the position of the 64-bit end record, which is why that position was
        // noted before the record was written.
        Put32(bytes, static_cast<uint32_t>(zip64End));
        Put32(bytes, 0);
        Put32(bytes, 1);
    }
    // 0xFFFF sends the reader to the 64-bit record. A plain cast would turn 70,000 into 4,464.
    const uint16_t shownCount = zip64 ? 0xFFFF : static_cast<uint16_t>(entries.size());
    Put32(bytes, 0x06054b50);
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put16(bytes, shownCount);
    Put16(bytes, shownCount);
    Put32(bytes, static_cast<uint32_t>(directory.size()));
    Put32(bytes, directoryOffset);
    Put16(bytes, 0);
    return bytes;
}

// The checksum and size match the data, so when such an entry is refused the reason lies in its
// name, its mode or its company, not in its content. The default mode is an ordinary file.
TRawEntry StoredEntry(const QByteArray& name, const QByteArray& data, uint32_t attributes = 0100644u << 16)
{
    TRawEntry entry;
    entry.Name = name;
    entry.Data = data;
    entry.Crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(data.constData()), static_cast<uInt>(data.size())));
    entry.DeclaredSize = static_cast<uint32_t>(data.size());
    entry.ExternalAttributes = attributes;
    return entry;
}

// Megabytes of zeros (3 GB by default) in about a thousandth of that: blocks of 1 MB, each
// flushed to stand alone, repeated; the entry declares the given size.
TRawEntry InflatingEntry(int megabytes = 3072, uint32_t declaredSize = 1024)
{
    z_stream stream{};
    // The negative window size produces raw deflate data without the zlib header and trailer,
    // which is the form a ZIP entry holds.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray block(1 << 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
    stream.avail_in = static_cast<uInt>(zeros.size());
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = static_cast<uInt>(block.size());
    // A full flush ends on a byte boundary and forgets the earlier data, so copies of the block
    // can follow one another. Z_FINISH would mark the block as the last, and a reader would stop
    // after the first megabyte.
    deflate(&stream, Z_FULL_FLUSH);
    // avail_out is the unused rest of the buffer, so this leaves just the bytes that deflate
    // wrote.
    block.truncate(block.size() - stream.avail_out);
    deflateEnd(&stream);
    TRawEntry entry;
    entry.Name = "small.txt";
    entry.Method = 8;
    entry.DeclaredSize = declaredSize;
    entry.ExternalAttributes = 0100644u << 16;
    entry.Data.reserve(block.size() * megabytes + 2);
    for (int i = 0; i < megabytes; ++i)
        entry.Data.append(block);
    // The length is given because the second byte is zero. Without a final block the data would
    // look cut off to a reader.
    entry.Data.append("\x03\x00", 2); // the last, empty block
    return entry;
}

// The names f0, f1 and so on are all different and the entries are empty, so their number is the
// only unusual thing about the archive.
QByteArray ManyEntriesArchive(int count)
{
    std::vector<TRawEntry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.push_back(StoredEntry("f" + QByteArray::number(i), QByteArray()));
    return BuildRawZip(entries);
}

// A progress window that asks to cancel after the given number of steps.
class TCancellingProgress
{
public:
    // The hooks share Steps: one adds to it, the other compares its size. With cancelAfter 2 the
    // answer is no after the first step and yes from the second on.
    explicit TCancellingProgress(int cancelAfter)
    {
        FOldStep = SetProgressStepHook([this](const QString& text) { Steps.append(text); });
        FOldAbort = SetUserAbortRequestedHook([this, cancelAfter] { return Steps.size() >= cancelAfter; });
    }
    // Both hooks hold a pointer to this object, so they have to be replaced before it goes away.
    // The destructor does that on every way out of the test, including an exception.
    ~TCancellingProgress()
    {
        SetProgressStepHook(FOldStep);
        SetUserAbortRequestedHook(FOldAbort);
    }
    QStringList Steps;

private:
    TProgressStepHook FOldStep;
    TUserAbortRequestedHook FOldAbort;
};

} // namespace ZipFoldersTestDetail

using namespace ZipFoldersTestDetail;

// The test creates none of these files, so the entry name has to follow from the two path strings.
TEST(ZipFolders, EntryNamesRelativeToTheBaseFolder)
{
    struct TCase
    {
        const char16_t* File;
        const char16_t* Base;
        const char16_t* Entry;
    };
    const TCase cases[] = {
        {u"/data/a/b.txt", u"/data", u"a/b.txt"},
        {u"/data/a/b.txt", u"/data/", u"a/b.txt"},
        {u"/DATA/a/b.txt", u"/data", u"a/b.txt"},          // case does not matter
        {u"/x.txt", u"/data", u"x.txt"},                   // outside: full path without "/"
        {u"/database/x.txt", u"/data", u"database/x.txt"}, // a longer folder name is outside
        {u"\\data\\a\\b.txt", u"/data", u"a/b.txt"},       // stored Windows separators
        {u"/data/a/b.txt", u"", u"data/a/b.txt"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ZipEntryNameForFile(QString::fromUtf16(c.File), QString::fromUtf16(c.Base)),
                  QString::fromUtf16(c.Entry))
            << QString::fromUtf16(c.File).toStdString();
}

TEST(ZipFolders, PackedFilesAreStoredUnderTheirNames)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u"data"_s);
    WriteFile(base + u"/a/b.txt"_s, "b");
    WriteFile(dir.filePath(u"outside.txt"_s), "x");
    const QString archive = dir.filePath(u"out.zip"_s);
    ZipFileList({base + u"/a/b.txt"_s, dir.filePath(u"outside.txt"_s)}, base, archive, 0);
    const QStringList names = EntryNames(archive);
    // Stops the test here if an entry is missing, since the lines below index into the list.
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], u"a/b.txt"_s);
    // A file outside the base folder keeps its full path, and mid(1) drops the leading slash
    // because entry names are relative.
    EXPECT_EQ(names[1], dir.filePath(u"outside.txt"_s).mid(1));
}

TEST(ZipFolders, PackThenUnpackGivesTheSameTree)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"src"_s);
    WriteFile(source + u"/top.txt"_s, "top level");
    // The tail starts with a zero byte, so its length of 3 is given explicitly. It shows that
    // binary content survives as well as text.
    WriteFile(source + u"/sub/deeper/data.bin"_s, QByteArray(200000, '\x5a') + QByteArray("\0\1\2", 3));
    WriteFile(source + u"/sub/empty.txt"_s, QByteArray());
    WriteFile(source + u"/sub/ümlaut é.txt"_s, "names in UTF-8");
    {
        QFile top(source + u"/top.txt"_s);
        ASSERT_TRUE(top.open(QIODevice::ReadWrite));
        // The inner block closes the file before the folder is packed. The number of seconds is
        // even because the DOS times of ZIP entries move in steps of two seconds, which could
        // round an odd one.
        top.setFileTime(QDateTime::fromSecsSinceEpoch(1600000000), QFileDevice::FileModificationTime);
    }
    const QString archive = dir.filePath(u"tree.zip"_s);
    ZipFolder(source, source, archive, zipo_ShowProgress);
    const QString target = dir.filePath(u"target"_s);
    UnzipFileToFolder(archive, target, 0);
    EXPECT_EQ(FolderContent(target), FolderContent(source));
    EXPECT_EQ(QFileInfo(target + u"/top.txt"_s).lastModified().toSecsSinceEpoch(), 1600000000);
    // The same from memory, flat.
    const QString flat = dir.filePath(u"flat"_s);
    ExtractZipStreamToFolder(ReadFile(archive), flat, zipo_NoSubFolders);
    // FolderEntries lists folders too, so this also shows that neither "sub" nor "deeper" was
    // created. The four file names differ, so none replaces another when the folders are dropped.
    EXPECT_EQ(FolderEntries(flat),
              (QStringList{u"data.bin"_s, u"empty.txt"_s, u"top.txt"_s, u"ümlaut é.txt"_s}));
}

TEST(ZipFolders, SymbolicLinksOfAFolderAreNotPacked)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"src"_s);
    WriteFile(source + u"/real.txt"_s, "real");
    WriteFile(dir.filePath(u"secret.txt"_s), "secret");
    // The link leads to a file outside the packed folder, so following it would put foreign
    // content into the archive.
    ASSERT_TRUE(QFile::link(dir.filePath(u"secret.txt"_s), source + u"/link.txt"_s));
    const QString archive = dir.filePath(u"tree.zip"_s);
    ZipFolder(source, source, archive, 0);
    EXPECT_EQ(EntryNames(archive), QStringList{u"real.txt"_s});
}

TEST(ZipFolders, ACancelledPackingLeavesNoArchive)
{
    QTemporaryDir dir;
    for (int i = 0; i < 5; ++i)
        WriteFile(dir.filePath(u"src/f%1.txt"_s.arg(i)), QByteArray(1000, 'a' + i));
    const QString archive = dir.filePath(u"out.zip"_s);
    // Two steps out of five files, so the cancellation comes in the middle of the work.
    TCancellingProgress progress(2);
    try {
        ZipFolder(dir.filePath(u"src"_s), dir.filePath(u"src"_s), archive,
                  zipo_ShowProgress | zipo_AllowCancel);
        FAIL() << "the packing was not cancelled";
    } catch (const std::exception& e) {
        EXPECT_TRUE(IsUserCancelledError(e)) << e.what();
    }
    EXPECT_FALSE(QFileInfo::exists(archive));
    const QStringList expected{u"src"_s,        u"src/f0.txt"_s, u"src/f1.txt"_s,
                               u"src/f2.txt"_s, u"src/f3.txt"_s, u"src/f4.txt"_s};
    // Lists the whole temporary folder, so an unfinished archive left under another name would be
    // noticed too.
    EXPECT_EQ(FolderEntries(dir.path()), expected);
}

TEST(ZipFolders, APackingWithAMissingFileWritesNothing)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(u"out.zip"_s);
    // The error has to arrive as an EBorlexError, and the check below shows that no archive is
    // left behind.
    EXPECT_THROW(ZipSingleFile(dir.filePath(u"missing.txt"_s), dir.path(), archive, 0), EBorlexError);
    EXPECT_FALSE(QFileInfo::exists(archive));
}

TEST(ZipFolders, ACancelledExtractionKeepsTheFilesSoFar)
{
    QTemporaryDir dir;
    for (int i = 0; i < 4; ++i)
        WriteFile(dir.filePath(u"src/f%1.txt"_s.arg(i)), "x");
    const QString archive = dir.filePath(u"a.zip"_s);
    ZipFolder(dir.filePath(u"src"_s), dir.filePath(u"src"_s), archive, 0);
    // Created after the packing above, so that only steps of the extraction count towards the
    // cancellation.
    TCancellingProgress progress(2);
    const QString target = dir.filePath(u"target"_s);
    try {
        UnzipFileToFolder(archive, target, zipo_ShowProgress | zipo_AllowCancel);
        FAIL() << "the extraction was not cancelled";
    } catch (const std::exception& e) {
        EXPECT_TRUE(IsUserCancelledError(e)) << e.what();
    }
    // Unlike a cancelled packing, which removes its archive, a cancelled extraction leaves the
    // files of the two steps already reported. The names also show that the entries are handled in
    // the order f0, f1.
    EXPECT_EQ(FolderEntries(target), (QStringList{u"f0.txt"_s, u"f1.txt"_s}));
}

// Archives that could write outside the target, or more than they declare: refused before
// anything is in place.
TEST(ZipFolders, DangerousArchivesAreRefusedAndWriteNothing)
{
    struct TCase
    {
        const char* Name;
        std::vector<TRawEntry> Entries;
        uint16_t Error;
    };
    // Some cases begin with a harmless "ok.txt". Extracting entry by entry would leave it behind
    // before the bad entry is reached, so the whole archive has to be judged first. "a/../../x"
    // goes one level down and two up, which ends outside the target although it starts inside. The
    // modes 0120777 and 0020644 stand for a symbolic link and a character device.
    const std::vector<TCase> cases = {
        {"parent folder", {StoredEntry("ok.txt", "fine"), StoredEntry("../x", "evil")}, 10243},
        {"inner parent folder", {StoredEntry("a/../../x", "evil")}, 10243},
        {"absolute path", {StoredEntry("/etc/x", "evil")}, 10243},
        {"windows drive", {StoredEntry("C:/x", "evil")}, 10243},
        {"backslashes", {StoredEntry("..\\x", "evil")}, 10243},
        {"symbolic link",
         {StoredEntry("ok.txt", "fine"), StoredEntry("link", "/etc/passwd", 0120777u << 16)},
         10243},
        {"device file", {StoredEntry("dev", "", 0020644u << 16)}, 10243},
        {"inflates beyond its size", {StoredEntry("ok.txt", "fine"), InflatingEntry()}, 10244},
    };
    for (const TCase& c : cases) {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"target"_s);
        WriteFile(target + u"/kept.txt"_s, "kept");
        const QByteArray bytes = BuildRawZip(c.Entries);
        try {
            ExtractZipStreamToFolder(bytes, target, 0);
            ADD_FAILURE() << c.Name << ": extracted";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Error) << c.Name << ": " << e.what();
        }
        // Looks at the parent of the target on purpose: a file written through "../x" would lie
        // beside the target and not in it.
        EXPECT_EQ(FolderEntries(dir.path()), (QStringList{u"target"_s, u"target/kept.txt"_s})) << c.Name;
    }
}

TEST(ZipFolders, DamagedArchivesAreRefusedAndWriteNothing)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(u"src/a.txt"_s), QByteArray(5000, 'a'));
    WriteFile(dir.filePath(u"src/b.txt"_s), QByteArray(5000, 'b'));
    const QString archive = dir.filePath(u"good.zip"_s);
    ZipFolder(dir.filePath(u"src"_s), dir.filePath(u"src"_s), archive, 0);
    const QByteArray good = ReadFile(archive);
    QByteArray damagedDirectory = good;
    const qsizetype directory = good.indexOf(QByteArray("PK\x01\x02", 4));
    // A missing signature gives -1, and 0 is impossible in a good archive because a local header
    // comes first.
    ASSERT_GT(directory, 0);
    // Replaces four bytes by four, so all offsets stay right and only the signature is damaged.
    damagedDirectory.replace(directory, 4, "XXXX");
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        uint16_t Error;
    };
    // Half of the archive lacks the directory and end record at its end. The archive without
    // entries is well formed but still has to be refused with the same number as the damaged ones.
    const std::vector<TCase> cases = {
        {"truncated", good.left(good.size() / 2), 2916},
        {"damaged central directory", damagedDirectory, 2916},
        {"no entries", BuildRawZip({}), 2916},
        {"70,000 entries", ManyEntriesArchive(70000), 10245},
    };
    for (const TCase& c : cases) {
        // All cases use the same target, so a file that one case leaves behind would fail the
        // later ones as well.
        const QString target = dir.filePath(u"target"_s);
        WriteFile(target + u"/kept.txt"_s, "kept");
        try {
            ExtractZipStreamToFolder(c.Bytes, target, 0);
            ADD_FAILURE() << c.Name << ": extracted";
        } catch (const EBorlexError& e) {
            // The expected number may be the error's own or appear only as a text in its list, so
            // either is accepted.
            EXPECT_TRUE(e.WDError() == c.Error || e.Errors().contains(LocalizedString(c.Error)))
                << c.Name << ": " << e.what();
        }
        EXPECT_EQ(FolderEntries(target), QStringList{u"kept.txt"_s}) << c.Name;
    }
}

// Entries that clash with each other or with what the target holds: refused by the entry's name
// before anything is written, and the target stays as it was.
TEST(ZipFolders, ClashingEntriesAreRefusedByNameAndChangeNothing)
{
    struct TCase
    {
        const char* Name;
        std::vector<TRawEntry> Entries;
        const char* Refused;
    };
    // Between two entries the later one is reported: "x" followed by "x/y.txt" names "x/y.txt",
    // and the reverse order names "x". In the cases against the target, "a.txt" alone would be an
    // ordinary replacement, so it shows whether anything is written before the clash is found.
    const std::vector<TCase> cases = {
        {"one name twice", {StoredEntry("dup.txt", "first"), StoredEntry("dup.txt", "second")}, "dup.txt"},
        {"a file, then a folder of its name",
         {StoredEntry("x", "file"), StoredEntry("x/y.txt", "below")},
         "x/y.txt"},
        {"a folder, then a file of its name",
         {StoredEntry("x/y.txt", "below"), StoredEntry("x", "file")},
         "x"},
        {"a folder entry over a file entry",
         {StoredEntry("x", "file"), StoredEntry("x/", "", 040755u << 16)},
         "x/"},
        {"below a file of the target",
         {StoredEntry("a.txt", "new"), StoredEntry("kept.txt/b", "below")},
         "kept.txt/b"},
        {"a file over a folder of the target",
         {StoredEntry("a.txt", "new"), StoredEntry("folder", "file")},
         "folder"},
        {"a folder over a file of the target", {StoredEntry("kept.txt/", "", 040755u << 16)}, "kept.txt/"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"target"_s);
        WriteFile(target + u"/kept.txt"_s, "kept");
        WriteFile(target + u"/a.txt"_s, "old");
        WriteFile(target + u"/folder/inner.txt"_s, "inner");
        const QMap<QString, QByteArray> before = FolderContent(target);
        // Both pictures are needed: the content shows whether "a.txt" still says "old", the
        // entries whether an empty folder was added.
        const QStringList entriesBefore = FolderEntries(target);
        // Extraction from memory and from a file have to refuse alike. The second round uses the
        // same target and so relies on the first having left it unchanged.
        for (const bool fromFile : {false, true}) {
            const QByteArray bytes = BuildRawZip(c.Entries);
            try {
                if (fromFile) {
                    // Lies beside the target, so it does not appear in the comparison below.
                    const QString archive = dir.filePath(u"clash.zip"_s);
                    WriteFile(archive, bytes);
                    UnzipFileToFolder(archive, target, 0);
                } else {
                    ExtractZipStreamToFolder(bytes, target, 0);
                }
                ADD_FAILURE() << "extracted";
            } catch (const EBorlexError& e) {
                EXPECT_EQ(e.WDError(), 10243) << e.what();
                EXPECT_EQ(e.Errors().first(), LocalizedStringFmt(10243, {QString::fromUtf8(c.Refused)}));
            }
            EXPECT_EQ(FolderContent(target), before) << (fromFile ? "file" : "stream");
            EXPECT_EQ(FolderEntries(target), entriesBefore) << (fromFile ? "file" : "stream");
        }
    }
}

TEST(ZipFolders, TheSizeLimitIsASetting)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath(u"src/a.txt"_s), QByteArray(3000, 'a'));
    const QString archive = dir.filePath(u"a.zip"_s);
    ZipFolder(dir.filePath(u"src"_s), dir.filePath(u"src"_s), archive, 0);
    // The single file of 3000 bytes is over the limit of 2000. The previous limits are kept so
    // that they can be put back.
    const TZipExtractLimits previous = SetZipExtractLimits({2000, 10});
    EXPECT_THROW(UnzipFileToFolder(archive, dir.filePath(u"t1"_s), 0), EBorlexError);
    // EXPECT_THROW catches the exception, so this line is reached and later extractions run with
    // the usual limits.
    SetZipExtractLimits(previous);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"t1"_s)));
    // The same archive now unpacks, which shows that the lowered limit was the reason for the
    // refusal.
    UnzipFileToFolder(archive, dir.filePath(u"t2"_s), 0);
    EXPECT_EQ(ReadFile(dir.filePath(u"t2/a.txt"_s)).size(), 3000);
}

// Entries that each stay below the limit, but not together.
TEST(ZipFolders, TheSizeLimitCountsAllEntriesTogether)
{
    QTemporaryDir dir;
    const QByteArray bytes =
        BuildRawZip({StoredEntry("a.txt", QByteArray(1000, 'a')), StoredEntry("b.txt", QByteArray(1000, 'b')),
                     StoredEntry("c.txt", QByteArray(1000, 'c'))});
    const QString target = dir.filePath(u"target"_s);
    // Two entries reach 2000 together and the third brings the sum to 3000, while each alone has
    // only 1000. Only a running total can refuse this archive.
    const TZipExtractLimits previous = SetZipExtractLimits({2000, 10});
    try {
        ExtractZipStreamToFolder(bytes, target, 0);
        ADD_FAILURE() << "extracted";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 10246) << e.what();
    }
    SetZipExtractLimits(previous);
    EXPECT_FALSE(QFileInfo::exists(target));
    // The temporary folder is completely empty, so no partial files were left beside the target
    // either.
    EXPECT_EQ(FolderEntries(dir.path()), QStringList());
}

// An entry that declares 100 bytes and inflates to 20 MB: the reading stops at the limit, not at
// the end of the data, and the stream keeps the archive.
TEST(ZipFolders, AStreamEntryStopsAtTheLimitWhileInflating)
{
    TRawEntry entry = InflatingEntry(20, 100);
    const QByteArray archive = BuildRawZip({entry});
    TBorlexStream stream(archive);
    // 1,048,576 bytes, well above the 100 declared, so checking the declared size alone would let
    // the entry through. The limit has to be applied to the bytes that really come out.
    const int64_t limit = int64_t{1} << 20;
    try {
        UnzipStreamInPlace(stream, limit);
        FAIL() << "unpacked";
    } catch (const EBorlexError& e) {
        // The message can only say "> 1048576", because reading stops before the full size is
        // known. The specific error comes first in the list and the general one last.
        EXPECT_EQ(e.Errors().first(), LocalizedStringFmt(10240, {QString(u"> "_s + QString::number(limit)),
                                                                 QString::number(limit)}))
            << e.what();
        EXPECT_EQ(e.Errors().last(), LocalizedString(2916));
    }
    // Unpacking replaces the stream's content, so a failure part of the way through must not have
    // touched it.
    EXPECT_EQ(stream.Data(), archive);
}

// Entries made in memory come after the files; with a password every entry is AES-encrypted and
// reads only with it.
TEST(ZipFolders, MemoryEntriesAndAPasswordProtectEveryEntry)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(u"data"_s);
    WriteFile(base + u"/a/b.txt"_s, "file content");
    const QString archiveName = dir.filePath(u"protected.zip"_s);
    TZipPackExtras extras;
    // The name is stored as given, without relation to the base folder, and the entry comes after
    // those from disk.
    extras.MemoryEntries.append({u"CONFIG.INI"_s, QByteArray("memory content")});
    extras.Password = u"geheim"_s;
    ZipFolderListEx({base}, {}, base, archiveName, 0, extras);
    EXPECT_EQ(EntryNames(archiveName), (QStringList{u"a/b.txt"_s, u"CONFIG.INI"_s}));

    int errorCode = 0;
    // Reads the archive through libzip directly, because the program's own extraction cannot open
    // protected entries.
    zip_t* archive = zip_open(QFile::encodeName(archiveName).constData(), ZIP_RDONLY, &errorCode);
    ASSERT_NE(archive, nullptr);
    const QByteArray expected[] = {"file content", "memory content"};
    for (zip_uint64_t i = 0; i < 2; ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(archive, i, 0, &stat), 0);
        EXPECT_EQ(stat.encryption_method, ZIP_EM_AES_256);
        EXPECT_EQ(zip_fopen_index(archive, i, 0), nullptr);
        // Being refused is not enough: the code has to say that the password is missing, not that
        // the entry is damaged.
        EXPECT_EQ(zip_error_code_zip(zip_get_error(archive)), ZIP_ER_NOPASSWD);
        zip_file_t* file = zip_fopen_index_encrypted(archive, i, 0, "geheim");
        ASSERT_NE(file, nullptr);
        QByteArray content(64, '\0');
        const zip_int64_t read = zip_fread(file, content.data(), static_cast<zip_uint64_t>(content.size()));
        zip_fclose(file);
        // The buffer of 64 bytes is longer than either text, so the comparison uses only the bytes
        // that were read.
        EXPECT_EQ(content.left(static_cast<qsizetype>(read)), expected[i]);
    }
    zip_discard(archive);
    // The program's own extraction takes no password: it refuses, and writes nothing.
    EXPECT_THROW(UnzipFileToFolder(archiveName, dir.filePath(u"out"_s), 0), EBorlexError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"out/a/b.txt"_s)));
}
