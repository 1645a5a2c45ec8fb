#include "SectionTestSupport.h"

#include "BorlexTestSupport.h"
#include "FuzzCheckSupport.h"
#include "SectionScenesFuzzCheck.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "sections/section/TSectionSceneKinds.h"
#include "sections/section/TW_SectionParams.h"
#include "sections/section/TW_SectionScene.h"
#include "sections/section/TW_SectionScenes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace SectionTestSupport;
using namespace SectionSceneKinds;

namespace SectionSceneFilesTestDetail {

const QString ScenesID = u"Borlex20-SSCENE"_s;

// A scene list of one scene of every kind whose class is built, as the user makes them.
std::unique_ptr<TWClass_SectionScenes> AllBuiltKinds()
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    for (int i = 0; i < Count; ++i) {
        const TSectionSceneKind& kind = Table()[i];
        if (TW_ClassRegistry::Current().GetBorlexClass(kind.ClassNumber)->IsStandIn())
            continue;
        scenes->AddScene(u"Kind %1"_s.arg(kind.Ident), kind.Ident, TSectionSceneObjectsType::ssot_user);
    }
    return scenes;
}

// A scene of the chart kind as a program of a later generation writes it: its class not built
// here, its content whatever that class holds.
QByteArray ChartSceneRecord()
{
    return StreamRecord(
        221, 0,
        {StreamByteItem(1, 9), StreamStringItem(3, u"Piper"_s),
         StreamRecord(310, 2,
                      {StreamStringItem(1, u"Durov"_s), StreamByteItem(2, 7), StreamRealItem(5, 0.25)})});
}

struct TCorpusFile
{
    QString Name;
    QByteArray Bytes;
    // The stored form of scenes made here follows their classes' items, which may grow; those files
    // only have to be there.
    bool Exact = true;
};

// The files of the scene loader's fuzz corpus: the cases of these tests.
std::vector<TCorpusFile> Corpus()
{
    const QByteArray current = AllBuiltKinds()->SaveToBytes();
    const QByteArray chart = StreamHeader(ScenesID, 0, 17) + StreamRecord(222, 0, {ChartSceneRecord()});
    return {
        {u"all_built_kinds.WSZ"_s, current, false},
        {u"chart_stand_in.WSZ"_s, chart},
        {u"ansi_0_16.WSZ"_s,
         StreamHeader(ScenesID, 0, 16) +
             StreamRecord(222, 0,
                          {StreamRecord(221, 0,
                                        {StreamByteItem(1, 1), StreamAnsiStringItem(3, "Schnitt S\xFC"
                                                                                       "d")})})},
        {u"newer_0_18.WSZ"_s, StreamHeader(ScenesID, 0, 18) + StreamRecord(222, 0, {})},
        {u"oldest_0_15.WSZ"_s, StreamHeader(ScenesID, 0, 15) + StreamRecord(222, 0, {})},
        {u"other_type.WSZ"_s, StreamHeader(u"Borlex20-PSCENE"_s, 0, 17) + StreamRecord(222, 0, {})},
        {u"truncated.WSZ"_s, current.left(current.size() - 10), false},
        {u"line.lin"_s, "1\r\n0.00000 0.00000\r\n100.00000 0.00000\r\n100.00000 100.00000\r\nEND\r\nEND\r\n"},
        {u"line_bad_numbers.lin"_s, "1\nnan 5\n1e999 2\n3,5 4\nEND\nEND\n"},
    };
}

} // namespace SectionSceneFilesTestDetail

using namespace SectionSceneFilesTestDetail;

// Every kind the program builds, saved as a scene file, reads back and saves again to the same
// bytes.
TEST(SectionSceneFiles, AllBuiltKindsReloadAndResaveByteIdentical)
{
    QTemporaryDir folder;
    const auto scenes = AllBuiltKinds();
    ASSERT_EQ(scenes->Count(), 15);
    const QString first = folder.filePath(u"scenes.WSZ"_s);
    scenes->SaveBorlexClassToFile(first);
    const QByteArray bytes = ReadFileBytes(first);
    // The header: the old stream class 3101, the type and version 0.17.
    EXPECT_EQ(bytes.left(2), QByteArray("\x1D\x0C", 2));
    EXPECT_TRUE(bytes.mid(2).startsWith(StreamHeader(ScenesID, 0, 17).mid(2)));
    auto loaded = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    loaded->LoadBorlexClassFromFile(first, true);
    ASSERT_EQ(loaded->Count(), scenes->Count());
    for (qsizetype i = 0; i < loaded->Count(); ++i) {
        EXPECT_EQ(loaded->Scene(i)->SceneObjectType(), scenes->Scene(i)->SceneObjectType());
        EXPECT_EQ(loaded->Scene(i)->ID(), scenes->Scene(i)->ID());
    }
    const QString second = folder.filePath(u"again.WSZ"_s);
    loaded->SaveBorlexClassToFile(second);
    EXPECT_EQ(ReadFileBytes(second), bytes);
}

// A file of another type or of a newer program is refused, the oldest format too (its converter
// comes with the older generation's layouts); the scenes that were there stay.
TEST(SectionSceneFiles, AnotherTypeOrVersionIsRefusedAndTheScenesStay)
{
    struct TCase
    {
        QByteArray Bytes;
        uint16_t Error;
    };
    const QByteArray current = AllBuiltKinds()->SaveToBytes();
    const TCase cases[] = {
        {StreamHeader(ScenesID, 0, 18) + StreamRecord(222, 0, {}), 1627},
        {StreamHeader(u"Borlex20-PSCENE"_s, 0, 17) + StreamRecord(222, 0, {}), 1633},
        {StreamHeader(ScenesID, 0, 15) + StreamRecord(222, 0, {}), 10650},
        {current.left(current.size() - 10), 1631},
        // A count beyond what the stream holds.
        {StreamHeader(ScenesID, 0, 17) + StreamRecord(222, 0, {}).left(4) + QByteArray("\xFF\xFF\xFF\x7F", 4),
         1631},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Error);
        auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
        scenes->CheckDefaultScenes();
        const QByteArray before = scenes->SaveToBytes();
        TBorlexStream stream(c.Bytes);
        EXPECT_EQ(ErrorNumberOf([&] { scenes->LoadBorlexClassFromStream(stream); }), c.Error);
        EXPECT_EQ(scenes->SaveToBytes(), before);
        EXPECT_EQ(StringFormat(), sfUnicode);
    }
}

// Scene files of 0.16 hold their texts in the 8-bit legacy code page (windows-1252 by default).
TEST(SectionSceneFiles, AnEightBitListReadsBackAsTyped)
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    TBorlexStream stream(Corpus()[2].Bytes);
    scenes->LoadBorlexClassFromStream(stream);
    ASSERT_EQ(scenes->Count(), 1);
    EXPECT_EQ(scenes->Scene(0)->SceneName(), u"Schnitt Süd"_s);
    EXPECT_EQ(StringFormat(), sfUnicode);
    // Saved again, the list is a file of the current generation with the same name.
    auto again = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    again->LoadFromBytes(scenes->SaveToBytes());
    EXPECT_EQ(again->Scene(0)->SceneName(), u"Schnitt Süd"_s);
}

// A scene of a chart reads as its kind, asks for the objects' link, and once written back reads
// again to the same bytes.
TEST(SectionSceneFiles, AChartSceneForcesTheLinkAndResavesUnchanged)
{
    auto scenes = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    TBorlexStream stream(Corpus()[1].Bytes);
    scenes->LoadBorlexClassFromStream(stream);
    ASSERT_EQ(scenes->Count(), 1);
    const TWClass_SectionScene* scene = scenes->Scene(0);
    EXPECT_EQ(&scene->SceneObject()->ClassType(), TW_ClassRegistry::Current().GetBorlexClass(310));
    EXPECT_EQ(scene->SceneObjectType(), KindChart);
    EXPECT_TRUE(scene->RequiresObjectLink());
    const QByteArray saved = scenes->SaveToBytes();
    auto again = TW_Borlex::CreateRoot<TWClass_SectionScenes>();
    again->LoadFromBytes(saved);
    EXPECT_EQ(again->SaveToBytes(), saved);

    // In a section it forces the link of the objects' frames.
    TSectionDocument document;
    TWClass_Section& section = document.Section();
    TBorlexStream sceneFile(Corpus()[1].Bytes);
    section.SectionScenes()->LoadBorlexClassFromStream(sceneFile);
    EXPECT_TRUE(section.RequiresObjectLink());
    EXPECT_TRUE(section.FinishSection(false, {}));
    EXPECT_TRUE(section.SectionParams()->LinkToObjects());
}

// The fuzz corpus of the scene loader and the line reader: the cases above, each loading or
// refused cleanly.
TEST(SectionSceneFiles, TheCorpusHoldsTheCasesAndEachLoadsOrIsRefusedCleanly)
{
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/sections/fuzz"));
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
    EXPECT_EQ(RunFuzzCorpus(u"sections/fuzz"_s, CheckSectionScenesInput), qsizetype(files.size()));
}
