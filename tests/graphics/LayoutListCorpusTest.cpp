#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "LayoutListFixtures.h"
#include "LayoutListFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/documents/layoutlists/TW_LayoutReferences.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace LayoutListCorpusTestDetail {

QByteArray PseudoRandomBytes(qsizetype count, uint32_t seed)
{
    QByteArray bytes;
    bytes.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes.append(char(seed >> 24));
    }
    return bytes;
}

QByteArray CollectionHeader(uint8_t major, uint8_t minor)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteInt16(0);
    writer.WriteSTM_ID(u"Borlex-LayoutReferenceList"_s);
    writer.WriteByte(major);
    writer.WriteByte(minor);
    return stream.Data();
}

QByteArray Reference(const QString& file, uint16_t id)
{
    return StreamRecord(1233, 0, {StreamStringItem(1, file), StreamWord16Item(2, id)});
}

// A collection of two references and no reports.
QByteArray Collection()
{
    return CollectionHeader(1, 0) +
           StreamRecord(
               1235, 0,
               {StreamRecord(1234, 1, {Reference(u"Set/A.WLO"_s, 1), Reference(u"Set/B.WLO"_s, 2)})});
}

// A collection whose reference list claims 10,000 references and holds one.
QByteArray ClaimedReferences()
{
    QByteArray references = StreamRecord(1234, 1, {Reference(u"A.WLO"_s, 1)});
    references.replace(4, 4, QByteArray("\x10\x27\x00\x00", 4));
    return CollectionHeader(1, 0) + StreamRecord(1235, 0, {references});
}

QByteArray TenThousandReferences()
{
    QList<QByteArray> items;
    for (int i = 1; i <= 10000; ++i)
        items.append(Reference(u"missing/L"_s + QString::number(i) + u".WLO"_s, uint16_t(i)));
    return CollectionHeader(1, 0) + StreamRecord(1235, 0, {StreamRecord(1234, 1, items)});
}

struct TCorpusFile
{
    QString Name;
    QByteArray Bytes;
    // Files the fuzzer found are only checked to be there.
    bool Exact = true;
};

std::vector<TCorpusFile> Corpus()
{
    const QByteArray list = LayoutListFixtures::UnicodeList(u"Plan"_s);
    const QByteArray collection = Collection();
    return {
        {u"list.WLL"_s, list},
        {u"ansi_list.WLL"_s, LayoutListFixtures::AnsiList("Bohrung M\xFC"
                                                          "ller")},
        {u"oldest_list.WLL"_s, LayoutListFixtures::ListHeader(0, 15) + QByteArray("\x01\x00\x02\x00", 4)},
        {u"newer_list.WLL"_s,
         LayoutListFixtures::ListHeader(0, 18) + list.mid(LayoutListFixtures::ListHeader(0, 17).size())},
        {u"truncated_list.WLL"_s, list.left(list.size() - 7)},
        {u"random_list.WLL"_s, LayoutListFixtures::ListHeader(0, 17) + PseudoRandomBytes(500, 3)},
        {u"collection.WLC"_s, collection},
        {u"truncated_collection.WLC"_s, collection.left(collection.size() - 5)},
        {u"newer_collection.WLC"_s, CollectionHeader(1, 1) + collection.mid(CollectionHeader(1, 0).size())},
        {u"claimed_references.WLC"_s, ClaimedReferences()},
        {u"random.bin"_s, PseudoRandomBytes(700, 17)},
        // Found by the fuzzer: a record of another class among the layouts; refused as damaged.
        {u"fuzz_layout_of_another_class.WLL"_s, QByteArray(), false},
    };
}

TEST(LayoutListCorpus, TheCorpusHoldsTheCasesAndEachLoadsOrIsRefusedCleanly)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/layout_list_corpus"));
    const std::vector<TCorpusFile> files = Corpus();
    for (const TCorpusFile& file : files) {
        const QString path = corpus.filePath(file.Name);
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QDir().mkpath(corpus.path());
            WriteFileBytes(path, file.Bytes);
        }
        if (file.Exact)
            EXPECT_EQ(ReadFileBytes(path), file.Bytes) << path.toStdString();
        else
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_EQ(RunFuzzCorpus(u"layout_list_corpus"_s, CheckLayoutListInput), qsizetype(files.size()));
}

TEST(LayoutListCorpus, BadListsAndCollectionsAreRefusedWithTheirTextNumbers)
{
    struct TCase
    {
        QString Name;
        QByteArray Bytes;
        uint16_t Error;
    };
    const QByteArray list = LayoutListFixtures::UnicodeList(u"Plan"_s);
    const QByteArray collection = Collection();
    const TCase cases[] = {
        {u"truncated.WLL"_s, list.left(list.size() - 7), 1631},
        {u"newer.WLL"_s,
         LayoutListFixtures::ListHeader(0, 18) + list.mid(LayoutListFixtures::ListHeader(0, 17).size()),
         1627},
        {u"random.WLL"_s, PseudoRandomBytes(4000, 5), 1633},
        {u"random_record.WLL"_s, LayoutListFixtures::ListHeader(0, 17) + PseudoRandomBytes(4000, 9), 1631},
        {u"a_collection.WLL"_s, collection, 1633},
        {u"truncated.WLC"_s, collection.left(collection.size() - 5), 1631},
        {u"newer.WLC"_s, CollectionHeader(2, 0) + collection.mid(CollectionHeader(1, 0).size()), 1627},
        {u"random.WLC"_s, PseudoRandomBytes(4000, 7), 1633},
        {u"claimed_references.WLC"_s, ClaimedReferences(), 1631},
        {u"a_list.WLC"_s, list, 1633},
        {u"layout_of_another_class.WLL"_s,
         ReadFileBytes(
             QStringLiteral(BORLEX_FIXTURES_DIR "/layout_list_corpus/fuzz_layout_of_another_class.WLL")),
         1631},
    };
    QTemporaryDir dir;
    for (const TCase& c : cases) {
        const QString path = dir.filePath(c.Name);
        WriteFileBytes(path, c.Bytes);
        if (c.Name.endsWith(u".WLL"_s)) {
            auto target = LayoutListFixtures::OverviewList();
            const QByteArray before = target->SaveToBytes();
            EXPECT_EQ(ErrorNumberOf([&] { target->LoadFromFileExt(path); }), c.Error) << c.Name.toStdString();
            EXPECT_EQ(target->SaveToBytes(), before) << c.Name.toStdString();
            EXPECT_TRUE(target->ClassFileName().isEmpty());
        } else {
            auto target = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
            target->References()->AddClassToCollection<TWClass_LayoutReference>()->SetRelativeFileName(
                u"K.WLO"_s);
            const QByteArray before = target->SaveToBytes();
            EXPECT_EQ(ErrorNumberOf([&] { target->LoadFromFileExt(path); }), c.Error) << c.Name.toStdString();
            EXPECT_EQ(target->SaveToBytes(), before) << c.Name.toStdString();
            EXPECT_FALSE(target->WasLoaded());
        }
        EXPECT_EQ(ReadFileBytes(path), c.Bytes) << c.Name.toStdString();
        EXPECT_EQ(StringFormat(), sfUnicode);
    }
}

TEST(LayoutListCorpus, TenThousandMissingReferencesLoadAndArePassedOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"many.WLC"_s);
    WriteFileBytes(path, TenThousandReferences());
    auto collection = TW_Borlex::CreateRoot<TWClass_LayoutReferenceList>();
    collection->LoadFromFileExt(path);
    ASSERT_EQ(collection->References()->Count(), 10000);
    EXPECT_EQ(collection->References()->Item(9999)->ReferencedLayout(), nullptr);
    collection->PrepareRuntimeLayouts();
    EXPECT_EQ(collection->RuntimeLayouts()->Count(), 10000);
    EXPECT_FALSE(collection->GetIsValidLayout(0));
    // No report: refused with the report's text, no file written.
    EXPECT_EQ(ErrorNumberOf([&] { collection->PORTAL_ProduceReport(u"[Params]\r\nREPORTNAME=X\r\n"_s); }),
              3304);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"many.WLC"_s});
}

} // namespace LayoutListCorpusTestDetail
