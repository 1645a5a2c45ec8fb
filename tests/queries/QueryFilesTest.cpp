#include "BorlexTestSupport.h"
#include "QueryTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "querymodel/TW_FavouredQueryLayouts.h"
#include "querymodel/TW_WQResultObject.h"

#include <QDataStream>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace QueryFilesTest {

// The header of a query file: old class id, type identifier and version.
QByteArray QueryHeader(uint8_t major, uint8_t minor, const QString& identifier = u"Borlex30-LOCMESQUERY"_s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << qint16(3606) << quint16(identifier.size());
    out.writeRawData(identifier.toLatin1().constData(), identifier.size());
    out << quint8(major) << quint8(minor);
    return bytes;
}

// A query record as an older writer made it: no idents 13 and 14; the favoured layouts, map layer
// and portal links carry content of classes this model keeps as stored.
QByteArray OlderQueryRecord(const QList<QByteArray>& nameItem)
{
    QList<QByteArray> items = nameItem;
    items += {StreamByteItem(2, 2),
              StreamByteItem(3, 0),
              StreamByteItem(4, 0),
              StreamRecord(425, 8, {}),
              StreamRecord(632, 9,
                           {StreamRecord(631, 1, {StreamRecord(630, 0, {StreamStringItem(1, u"Log A4.WLO"_s), StreamStringItem(2, u"LAYOUT:Log"_s), StreamByteItem(3, 1)})}),
                            StreamRecord(631, 2, {})}),
              StreamByteItem(10, 1),
              StreamRecord(770, 11, {StreamStringItem(1, u"layer"_s), StreamRealItem(5, 2.5)}),
              StreamRecord(751, 12,
                           {StreamRecord(750, 1, {}),
                            StreamRecord(750, 2, {StreamFavouredURLRecord(u"https://portal"_s)})})};
    return StreamRecord(416, 0, items);
}

class QueryFiles : public ::testing::Test
{
protected:
    QString File(const QString& name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

TEST_F(QueryFiles, AWrittenFileStartsWithItsHeaderAndTheQueryRecord)
{
    auto query = MakeTestQueryTree(false);
    query->SaveToWSQFile(File(u"deep.WSQ"_s));
    const QByteArray bytes = ReadFileBytes(File(u"deep.WSQ"_s));
    ASSERT_GT(bytes.size(), 30);
    EXPECT_EQ(bytes.left(26), QueryHeader(4, 0));
    // Marker, the query's ident, class 416.
    EXPECT_EQ(bytes.at(26), char(1));
    EXPECT_EQ(static_cast<uint8_t>(bytes.at(28)) | (static_cast<uint8_t>(bytes.at(29)) << 8), 416);
}

TEST_F(QueryFiles, AGroupKeepsItsObjectsAndAnSQLQueryStoresNoResult)
{
    for (const bool group : {true, false}) {
        SCOPED_TRACE(group);
        auto query = MakeTestQueryTree(group);
        if (!group)
            query->QueryResult()->Objects()->AddLocationObject(u"PRJ009"_s, 1, u"run"_s);
        query->SaveToWSQFile(File(u"q.WSQ"_s));
        // Storing gives the result back to the query, also when writing failed.
        ASSERT_NE(query->QueryResult(), nullptr);
        EXPECT_EQ(query->ObjectCount(), group ? 3 : 1);
        EXPECT_THROW(query->SaveToWSQFile(File(u"missing/folder/q.WSQ"_s)), EBorlexError);
        ASSERT_NE(query->QueryResult(), nullptr);
        EXPECT_EQ(query->ObjectCount(), group ? 3 : 1);
        auto read = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        read->LoadFromWSQFile(File(u"q.WSQ"_s));
        EXPECT_TRUE(read->IsLoaded());
        if (group) {
            EXPECT_TRUE(read->Compare_ClassIdenticalWith(query.get()));
            ASSERT_EQ(read->ObjectCount(), 3);
            EXPECT_EQ(read->ObjectAt(2)->ObjectIdent(), u"PRJ0020001???000"_s);
            ASSERT_EQ(read->QueryResult()->ProjectCount(), 2);
            EXPECT_EQ(read->QueryResult()->ProjectAt(1)->GetPVString(1), u"PRJ002"_s);
        } else {
            EXPECT_EQ(read->ObjectCount(), 0);
            EXPECT_EQ(read->SingleQueries()->Count(), 2);
            EXPECT_EQ(read->SaveToBytes(), query->SaveToBytes());
        }
    }
}

TEST_F(QueryFiles, KeptChildrenAndAnOlderWriterReadBackAsStored)
{
    const QByteArray record = OlderQueryRecord({StreamStringItem(1, u"Old one"_s)});
    WriteFileBytes(File(u"old.WSQ"_s), QueryHeader(4, 0) + record);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromWSQFile(File(u"old.WSQ"_s));
    EXPECT_EQ(query->QueryName(), u"Old one"_s);
    // Missing idents 13 and 14 take their defaults.
    EXPECT_FALSE(query->ReplaceDefaultBorlexQuery());
    EXPECT_EQ(query->DefaultBorlexQueryName(), QString());
    EXPECT_TRUE(query->AllowForeignObjects());
    // The children of classes 631 and 750 (with a 749) come back byte for byte; the map layer configuration
    // (770) is a built class that keeps its configuration text (item 5 is none of its items).
    const QByteArray saved = query->SaveToBytes();
    for (const QByteArray& kept :
         {StreamRecord(631, 1, {StreamRecord(630, 0, {StreamStringItem(1, u"Log A4.WLO"_s), StreamStringItem(2, u"LAYOUT:Log"_s), StreamByteItem(3, 1)})}),
          StreamRecord(750, 2, {StreamFavouredURLRecord(u"https://portal"_s)})})
        EXPECT_TRUE(saved.contains(kept.mid(1))) << kept.toHex(' ').toStdString();
    EXPECT_TRUE(saved.contains(StreamStringItem(1, u"layer"_s)));
    auto again = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    again->LoadFromBytes(saved);
    EXPECT_EQ(again->SaveToBytes(), saved);
    EXPECT_NE(query->FavouredQueryLayouts()->QueryLayoutsForNode(), nullptr);
    EXPECT_EQ(query->FavouredQueryLayouts()->ResultLayoutsForNode(), nullptr);
}

TEST_F(QueryFiles, VersionThreeReadsEightBitStrings)
{
    // Every string of a version-3 file is 8-bit.
    const QByteArray record = StreamRecord(
        416, 0,
        {StreamAnsiStringItem(1, QByteArray("Gr\xfcn", 4)), StreamByteItem(2, 2),
         StreamRecord(
             425, 8,
             {StreamRecord(341, 0,
                           {StreamRecord(340, 1, {}), StreamAnsiStringItem(2, QByteArray("Ma\xdf", 3))})})});
    WriteFileBytes(File(u"v3.WSQ"_s), QueryHeader(3, 0) + record);
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->LoadFromWSQFile(File(u"v3.WSQ"_s));
    EXPECT_EQ(query->QueryName(), u"Gr\u00fcn"_s);
    ASSERT_EQ(query->QuerySelections()->Count(), 1);
    EXPECT_EQ(query->QuerySelections()->Item(0)->SelectionName(), u"Ma\u00df"_s);
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST_F(QueryFiles, RefusedFilesNameTheirErrorLeaveUTF16AndStayUntouched)
{
    const QByteArray record = OlderQueryRecord({StreamStringItem(1, u"Any"_s)});
    QByteArray deep = QueryHeader(4, 0);
    // A where tree nesting 10,000 groups into each other.
    QByteArray nested;
    for (int i = 0; i < 10000; ++i)
        nested += HexBytes("01 00 9c 01 01 00 00 00");
    deep += HexBytes("01 00 a0 01 01 00 00 00") + nested;
    struct TCase
    {
        const char* Name;
        QByteArray Bytes;
        uint16_t Error;
    };
    const TCase cases[] = {
        {"newer minor version", QueryHeader(4, 1) + record, 1627},
        {"newer major version", QueryHeader(5, 0) + record, 1627},
        {"other identifier", QueryHeader(4, 0, u"Borlex30-LOCMESQUERX"_s) + record, 1633},
        {"bad block", QueryHeader(4, 0) + QByteArray("\x07\x00\xa0\x01", 4) + record.mid(4), 1631},
        {"truncated", QueryHeader(4, 0) + record.left(record.size() / 2), 1631},
        {"nested 10,000 groups", deep, 1631},
        // Read as the oldest format, which the record is not: the hand-over's chain (its number is
        // the reader's).
        {"oldest format's version on a current record", QueryHeader(2, 0) + record, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteFileBytes(File(u"bad.WSQ"_s), c.Bytes);
        auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        QStringList lines;
        uint16_t number = 0;
        try {
            query->LoadFromWSQFile(File(u"bad.WSQ"_s));
            ADD_FAILURE() << "loaded";
        } catch (const EBorlexError& e) {
            number = e.WDError();
            lines = e.Errors();
        }
        if (c.Error != 0)
            EXPECT_EQ(number, c.Error);
        else
            EXPECT_TRUE(lines.contains(LocalizedStringFmt(9554, {u"Borlex30-LOCMESQUERY"_s, 2, 0})))
                << lines.join(u'\n').toStdString();
        EXPECT_EQ(StringFormat(), sfUnicode);
        EXPECT_FALSE(query->IsLoaded());
        EXPECT_EQ(query->QueryName(), LocalizedString(1955));
        // What could not be read is never written back.
        EXPECT_EQ(ErrorNumberOf([&] { query->SaveToWSQFile(File(u"bad.WSQ"_s)); }), 1631);
        EXPECT_EQ(ReadFileBytes(File(u"bad.WSQ"_s)), c.Bytes);
    }
    auto missing = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    EXPECT_EQ(ErrorNumberOf([&] { missing->LoadFromWSQFile(File(u"none.WSQ"_s)); }), 3692);
}

TEST_F(QueryFiles, AQueryReadAgainBecomesLoaded)
{
    WriteFileBytes(File(u"bad.WSQ"_s), QueryHeader(4, 1));
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    EXPECT_EQ(ErrorNumberOf([&] { query->LoadFromWSQFile(File(u"bad.WSQ"_s)); }), 1627);
    EXPECT_EQ(query->UnloadedBytes(), QueryHeader(4, 1));
    MakeTestQueryTree(false)->SaveToWSQFile(File(u"good.WSQ"_s));
    query->LoadFromWSQFile(File(u"good.WSQ"_s));
    EXPECT_TRUE(query->IsLoaded());
    EXPECT_TRUE(query->UnloadedBytes().isEmpty());
}

} // namespace QueryFilesTest
