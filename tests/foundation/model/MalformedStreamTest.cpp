/*
 * Feeds truncated, hand-made, random and corpus bytes to the object loader, which may answer with
 * success or with an EBorlexError numbered 1631. RichStream builds one valid record tree as raw
 * material, and LoadError reduces a load plus a save to one number, 0 for success. The corpus test
 * goes through CheckObjectStreamInput instead, which aborts the process on a wrong outcome.
 */
#include "BorlexTestSupport.h"
#include "StreamFuzzCheck.h"
#include "TestClasses.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A collection of any class with nested records, texts of every form and a stream value.
QByteArray RichStream()
{
    TTestRegistry classes;
    auto root = TW_Borlex::CreateRoot<TTestAnyCollection>();
    auto* values = static_cast<TTestAllValues*>(root->AddClassToCollection(TTestAllValues::StaticClass()));
    values->SetPVString(1, u"text"_s);
    values->PrepareStreamProperty(9)->Write(QByteArray("bytes"));
    values->SetPVString(10, u"memo"_s);
    root->AddClassToCollection<TTestItems>()->AddClassToCollection<TTestItem>()->SetPVString(1, u"x"_s);
    return root->SaveToBytes();
}

uint16_t LoadError(const QByteArray& bytes)
{
    TTestRegistry classes;
    auto root = TW_Borlex::CreateRoot<TTestAnyCollection>();
    try {
        root->LoadFromBytes(bytes);
        // Whatever was accepted must also be writable, so an error from the save counts like one
        // from the load.
        root->SaveToBytes();
    } catch (const EBorlexError& e) {
        return e.WDError();
    }
    return 0;
}

TEST(MalformedStream, EveryTruncationFailsWithBadBlock)
{
    const QByteArray full = RichStream();
    ASSERT_EQ(LoadError(full), 0);
    // Starts with the empty input and stops one byte short of the full stream, which the line
    // above has shown to load.
    for (qsizetype n = 0; n < full.size(); ++n)
        EXPECT_EQ(LoadError(full.left(n)), 1631) << "prefix of " << n << " bytes";
}

TEST(MalformedStream, CountsLargerThanTheRestFail)
{
    // Each case starts with marker 01, ident 00 and class number 8c 00, which is 140 in
    // little-endian order, then a four-byte item count. The odd text has all its 3 bytes present,
    // so it fails for the half character and not for missing data.
    const char* cases[] = {
        "01 00 8c 00 ff ff ff 7f",                   // item count far beyond the bytes
        "01 00 8c 00 01 00 00 00 02 01 ff ff ff ff", // text length beyond the bytes
        "01 00 8c 00 01 00 00 00 02 01 03 00 00 00 41 00 42", // odd text length
        "01 00 8c 00 01 00 00 00 0a 01 ff ff ff 7f", // stream size beyond the bytes
        "01 00 8c 00 01 00 00 00 0d 01 00",          // unknown tag
        "01 00 8c 00 01 00 00 00 01 00 01 00 ff ff ff 7f", // nested record, items missing
    };
    for (const char* hex : cases)
        EXPECT_EQ(LoadError(HexBytes(hex)), 1631) << hex;
    // A negative or zero count reads no items.
    EXPECT_EQ(LoadError(HexBytes("01 00 8c 00 00 00 00 80")), 0);
}

TEST(MalformedStream, DeepNestingFailsInsteadOfOverflowingTheStack)
{
    QByteArray bytes;
    // Each 8-byte piece is a record announcing one item, and the next piece is that item, so the
    // records nest 100000 deep.
    for (int i = 0; i < 100000; ++i)
        bytes += HexBytes("01 00 01 00 01 00 00 00");
    EXPECT_EQ(LoadError(bytes), 1631);
}

TEST(MalformedStream, RandomAndMutatedBytesLoadOrFailWithBadBlock)
{
    // The fixed seed repeats the same inputs on every run, so a reported failure can be
    // reproduced.
    QRandomGenerator random(20261216);
    const QByteArray valid = RichStream();
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        if (round % 2 == 0) {
            // The upper bound is exclusive: 1 to 199 bytes, so bytes[0] exists below.
            bytes.resize(random.bounded(1, 200));
            for (char& c : bytes)
                c = static_cast<char>(random.bounded(256));
            // Start like a record often enough to get past the marker.
            if (round % 4 == 0)
                bytes[0] = 1;
        } else {
            bytes = valid;
            // Changes one to five bytes. A change may hit a harmless value or write the byte
            // already there, which is why a successful load is accepted too.
            for (int flips = random.bounded(1, 6); flips > 0; --flips)
                bytes[random.bounded(int(bytes.size()))] = static_cast<char>(random.bounded(256));
        }
        const uint16_t error = LoadError(bytes);
        EXPECT_TRUE(error == 0 || error == 1631) << "error " << error << " for " << bytes.toHex().constData();
    }
}

TEST(MalformedStream, FuzzCorpusLoadsOrFailsWithBadBlock)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    const QStringList files = corpus.entryList(QDir::Files);
    // Without this, an empty or missing folder would pass with nothing checked.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Aborts on anything but success or 1631.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
}

} // namespace
