/*
 * Loads stored, damaged and random graphics and checks that each load gives the expected document
 * or is refused without side effects. Corpus() pairs file names with bytes built from the
 * fixtures; the first test compares them with the files in the corpus folder and then runs the
 * fuzz check over that folder. The second test loads random files into a filled graphic and looks
 * for traces of the failed load. The last one lets four threads load files of two generations at
 * once and judges their results only after all have been joined.
 */
#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "GraphicDocumentFixtures.h"
#include "GraphicLoadFuzzCheck.h"
#include "TestWaits.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_StreamFormat.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Bytes of a fixed pseudo-random sequence.
QByteArray RandomBytes(qsizetype count, uint32_t seed)
{
    QByteArray bytes;
    bytes.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps at 32 bits, so a seed gives the same bytes on every run and
        // platform; the exact comparison with the stored random files depends on that.
        seed = seed * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a generator repeat after very short
        // periods.
        bytes.append(char(seed >> 24));
    }
    return bytes;
}

// One corpus file and the bytes expected in it. An entry that names only these two is compared
// byte for byte.
struct TCorpusFile
{
    QString Name;
    QByteArray Bytes;
    // The stored form of documents made here follows their elements' items, which may grow; those
    // files only have to be there.
    bool Exact = true;
};

// The files of the graphic loader's fuzz corpus: the cases of its tests.
std::vector<TCorpusFile> Corpus()
{
    using namespace GraphicFixtures;
    // Prepared before the list, since the layers have to be added before the graphic is saved into
    // its entry.
    auto layers = TW_Borlex::CreateRoot<TWClass_Graphic>();
    layers->Layers()->AddNewLayer(u"Road"_s);
    layers->LAYER_SetOrAdd(0, u"Snippet"_s, 6);
    return {
        {u"layout.WLO"_s, Layout(u"Log"_s)},
        {u"ansi_layout.WLO"_s, AnsiLayout("Bohrung M\xFC"
                                          "ller")},
        {u"stand_in_children.WLO"_s, LayoutWithStandInChildren()},
        {u"rectangle.WLO"_s, LayoutWithRectangle()->SaveToBytes(), false},
        {u"layers.WGF"_s, layers->SaveToBytes(), false},
        {u"oldest.WLO"_s, OldestLayout()},
        {u"option_words_differ.WGF"_s, MismatchedOptions()},
        {u"truncated.WLO"_s, Truncated()},
        {u"lengths_past_the_end.WLO"_s, LengthsPastTheEnd()},
        {u"foreign_layer.WGF"_s, ForeignLayer()},
        // Found by the fuzzer: a layer list whose layer record names another class; refused as a
        // damaged file.
        {u"fuzz_layer_of_another_class.WGF"_s, QByteArray(), false},
        {u"other_type.WLO"_s, Header(u"Borlex20-XXXXXX"_s, 0, 17) + Record({})},
        {u"newer.WLO"_s, Header(u"Borlex20-CADSHB"_s, 0, 18) + Record({})},
        {u"random.bin"_s, RandomBytes(600, 7)},
        {u"random_record.WLO"_s, Header(u"Borlex20-CADSHB"_s, 0, 17) + RandomBytes(600, 11)},
        // A multi-object frame with three objects: in a graphic, cut short, and in a layout.
        {u"multi_object_frame.WGF"_s, {}, false},
        {u"multi_object_frame_truncated.WGF"_s, {}, false},
        {u"multi_object_frame_layout.WLO"_s, {}, false},
    };
}

TEST(GraphicLoadCorpus, TheCorpusHoldsTheCasesAndEachLoadsOrIsRefusedCleanly)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/graphic_load_corpus"));
    const std::vector<TCorpusFile> files = Corpus();
    for (const TCorpusFile& file : files) {
        const QString path = corpus.filePath(file.Name);
        // A file is written only if it is missing and the variable is set to 1. An existing file
        // is not replaced, so a changed fixture shows as a failed comparison instead of silently
        // renewing its reference.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QDir().mkpath(corpus.path());
            WriteFileBytes(path, file.Bytes);
        }
        if (file.Exact)
            EXPECT_EQ(ReadFileBytes(path), file.Bytes) << path.toStdString();
        else
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    // The result has to match the length of the list, so a file put into the folder needs its
    // entry in Corpus() as well.
    EXPECT_EQ(RunFuzzCorpus(u"graphic_load_corpus"_s, CheckGraphicLoadInput), qsizetype(files.size()));
}

TEST(GraphicLoadCorpus, RandomBytesAreRefusedWithTheirTextNumber)
{
    QTemporaryDir dir;
    struct TCase
    {
        QString Name;
        QByteArray Bytes;
        uint16_t Error;
    };
    // The error number depends on how far the load gets: bytes without a header, or no bytes at
    // all, give 1633, while a correct header followed by random bytes gives 1631.
    const TCase cases[] = {
        {u"random.WLO"_s, RandomBytes(4000, 3), 1633},
        {u"random_record.WLO"_s, GraphicFixtures::Header(u"Borlex20-CADGRF"_s, 0, 17) + RandomBytes(4000, 5),
         1631},
        {u"empty.WLO"_s, QByteArray(), 1633},
    };
    for (const TCase& c : cases) {
        const QString path = dir.filePath(c.Name);
        WriteFileBytes(path, c.Bytes);
        // The target already holds a rectangle, so a load that cleared or partly replaced the
        // content before failing would change the bytes compared below.
        auto graphic = GraphicFixtures::LayoutWithRectangle();
        const QByteArray before = graphic->SaveToBytes();
        EXPECT_EQ(ErrorNumberOf([&] { graphic->LoadFromFileExt(path, nullptr); }), c.Error)
            << c.Name.toStdString();
        EXPECT_EQ(graphic->SaveToBytes(), before);
        EXPECT_EQ(ReadFileBytes(path), c.Bytes);
        // The format for reading strings must be Unicode again after a failed load, or whatever is
        // read next would be decoded wrongly.
        EXPECT_EQ(StringFormat(), sfUnicode);
    }
}

TEST(GraphicLoadCorpus, FourThreadsLoadingMixedGenerationsReadTheirOwnTexts)
{
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath(u"old.WLO"_s), GraphicFixtures::AnsiLayout("Bohrung M\xFC"
                                                                           "ller"));
    WriteFileBytes(dir.filePath(u"new.WLO"_s), GraphicFixtures::Layout(u"Brunnen Ölmühle"_s));
    constexpr int Threads = 4;
    constexpr int Loads = 50;
    struct TResult
    {
        QStringList Wrong;
        std::vector<uint16_t> Sessions;
    };
    // Sized before the first thread starts and not resized afterwards. Each thread writes only to
    // results[t], so no lock is needed, and the main thread reads the results after Join.
    std::vector<TResult> results(Threads);
    std::vector<TBoundedThread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back("the layout loads of thread " + std::to_string(t), [&, t] {
            // Even sums of i and t choose the old file, and so does i % 7 == t. In its first nine
            // loads, thread 0 takes the old file at 0, 2, 4, 6, 7 and 8, while thread 1 takes it
            // at 1, 3, 5, 7 and 8.
            for (int i = 0; i < Loads; ++i) {
                // Each thread mixes the generations in its own rhythm.
                const bool old = (i + t) % 2 == 0 || i % 7 == t;
                auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
                try {
                    graphic->LoadFromFileExt(dir.filePath(old ? u"old.WLO"_s : u"new.WLO"_s), nullptr);
                } catch (const std::exception& e) {
                    // A failed load is kept as text for the check after the join. It adds no
                    // session, so the count of sessions falls short too.
                    results[t].Wrong.append(QString::fromUtf8(e.what()));
                    continue;
                }
                // The old file stores the umlaut as the single byte FC, the new one as Unicode.
                // Reading one with the string format of the other would give a different
                // description.
                const QString expected = old ? u"Bohrung Müller"_s : u"Brunnen Ölmühle"_s;
                if (graphic->Description() != expected || !graphic->IsLayout())
                    results[t].Wrong.append(graphic->Description());
                results[t].Sessions.push_back(graphic->SessionID());
            }
        });
    }
    for (TBoundedThread& thread : threads)
        thread.Join();
    std::set<uint16_t> sessions;
    for (const TResult& result : results) {
        EXPECT_TRUE(result.Wrong.isEmpty()) << result.Wrong.join(u" | "_s).toStdString();
        EXPECT_EQ(result.Sessions.size(), size_t(Loads));
        sessions.insert(result.Sessions.begin(), result.Sessions.end());
    }
    // 4 threads with 50 loads each must give 200 different session numbers; a number given twice,
    // even in two threads, would make the set smaller.
    EXPECT_EQ(sessions.size(), size_t(Threads * Loads));
}

} // namespace
