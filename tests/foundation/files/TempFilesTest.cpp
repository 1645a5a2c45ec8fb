/*
 * Checks the temporary-file helpers against the real file system: files from CreateTempFileName
 * must exist, be empty, be distinct and be closed to other users. A TTempFileList deletes its
 * files on DeleteFiles or, for those still listed, when it goes out of scope. TempFilesToDelete
 * hands out one shared list, which DoneTempFilesToDelete deletes and empties.
 */
#include "foundation/util/Ext_Files.h"
#include "foundation/util/TTempFileList.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TempFilesTestDetail {

QString NewFile(const QTemporaryDir& dir, const QString& name)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return file.fileName();
}

} // namespace TempFilesTestDetail

TEST(TempFiles, CreatedNewEmptyAndPrivate)
{
    QSet<QString> names;
    for (int i = 0; i < 20; ++i) {
        const QString name = CreateTempFileName();
        const QFileInfo info(name);
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        // absolutePath() ends without a slash and GetTempFolder() with one, hence the added
        // character.
        EXPECT_EQ(info.absolutePath() + u'/', GetTempFolder());
        EXPECT_TRUE(info.fileName().startsWith(u"BLX"_s));
        EXPECT_EQ(info.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                        QFileDevice::ReadGroup | QFileDevice::WriteGroup),
                  QFileDevice::Permissions());
        names.insert(name);
    }
    // The set drops duplicates, so a repeated name would leave fewer than 20.
    EXPECT_EQ(names.size(), 20);
    for (const QString& name : names)
        EXPECT_TRUE(TryDeleteFile(name));
}

TEST(TempFiles, ListRemovesItsFiles)
{
    QTemporaryDir dir;
    const QString a = TempFilesTestDetail::NewFile(dir, u"a.tmp"_s);
    const QString b = TempFilesTestDetail::NewFile(dir, u"b.tmp"_s);
    const QString kept = TempFilesTestDetail::NewFile(dir, u"kept.tmp"_s);
    {
        TTempFileList list;
        list.Add(a);
        // This file was never created; the list must pass over it and still delete b, added after
        // it.
        list.Add(dir.filePath(u"already-gone"_s));
        list.Add(b);
        list.DeleteFiles();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_FALSE(QFileInfo::exists(a));
        EXPECT_FALSE(QFileInfo::exists(b));
        // Files still listed when the list goes are deleted then.
        list.Add(TempFilesTestDetail::NewFile(dir, u"c.tmp"_s));
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"c.tmp"_s)));
    EXPECT_TRUE(QFileInfo::exists(kept));

    TempFilesToDelete().Add(kept);
    DoneTempFilesToDelete();
    EXPECT_FALSE(QFileInfo::exists(kept));
    EXPECT_EQ(TempFilesToDelete().Count(), 0);
}
