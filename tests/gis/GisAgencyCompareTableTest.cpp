// The match table of the agency's layer comparison: columns, pairs, and its log file written
// atomically and read back.

#include "foundation/errors/EBorlexError.h"
#include "gis/tools/agency/TVEZOPlenkCompareTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(GisAgencyCompareTable, ColumnsNameTheFieldsAfterTheirFirstDot)
{
    // Only the part up to the first dot goes: "wells.ID" gives "ID", "b.x.ID" gives "x.ID", and a
    // name without a dot stays whole. The "=" column separates the fields of the two layers.
    EXPECT_EQ(TVEZOPlenkCompareTable::Columns({u"wells.ID"_s, u"NAME"_s}, {u"b.x.ID"_s}),
              (QStringList{u"ID"_s, u"NAME"_s, u"="_s, u"x.ID"_s}));
    EXPECT_EQ(TVEZOPlenkCompareTable::Columns({}, {}), QStringList{u"="_s});
}

TEST(GisAgencyCompareTable, RowsComeFromPairsOfResults)
{
    const QStringList a1{u"1"_s, u"Well 1"_s}, b1{u"7"_s}, a2{u"2"_s, u"Well 2"_s}, b2{u"8"_s};
    struct TCase
    {
        QList<QStringList> Results;
        QList<QStringList> Rows;
    };
    // Results alternate between the first and the second layer, and each complete pair makes one
    // row with "=" between its halves. A last result without a partner is dropped, so a1, b1, a2
    // still gives one row.
    const TCase cases[] = {
        {{}, {}},
        {{a1}, {}}, // one single result: an empty table
        {{a1, b1}, {{u"1"_s, u"Well 1"_s, u"="_s, u"7"_s}}},
        {{a1, b1, a2}, {{u"1"_s, u"Well 1"_s, u"="_s, u"7"_s}}},
        {{a1, b1, a2, b2}, {{u"1"_s, u"Well 1"_s, u"="_s, u"7"_s}, {u"2"_s, u"Well 2"_s, u"="_s, u"8"_s}}},
    };
    // The number of results differs from case to case, so it is enough to tell which one failed.
    for (const TCase& c : cases)
        EXPECT_EQ(TVEZOPlenkCompareTable::Rows(c.Results), c.Rows) << c.Results.size();
}

TEST(GisAgencyCompareTable, LogIsWrittenAtomicallyAndReadBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = QDir(folder.path()).filePath(u"compare.TXT"_s);
    const QStringList columns = TVEZOPlenkCompareTable::Columns({u"ID"_s, u"NAME"_s}, {u"ID"_s});
    const QList<QStringList> rows =
        TVEZOPlenkCompareTable::Rows({{u"1"_s, u"Müller"_s}, {u"7"_s}, {u"2"_s, u"B"_s}, {u"8"_s}});
    TVEZOPlenkCompareTable::SaveLog(fileName, TVEZOPlenkCompareTable::LogText(columns, rows));

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so this also pins the bare "\n" after every line, the
    // last included, and ü stored as UTF-8.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), u"ID,NAME,=,ID\n1,Müller,=,7\n2,B,=,8\n"_s);
    // Nothing but the log is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"compare.TXT"_s});
}

TEST(GisAgencyCompareTable, UnwritableLogGives11404WithItsName)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // SaveLog does not create missing folders, so the write has to fail here.
    const QString missing = QDir(folder.path()).filePath(u"no/such/folder/log.txt"_s);
    try {
        TVEZOPlenkCompareTable::SaveLog(missing, u"x\n"_s);
        FAIL() << "no error";
    } catch (const EBorlexError& error) {
        EXPECT_EQ(error.WDError(), 11404);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(missing)) << error.what();
    }
    EXPECT_FALSE(QFile::exists(missing));
}
