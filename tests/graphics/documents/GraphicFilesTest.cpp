/*
 * Saves and loads graphic documents through real files and checks the bytes on disk as well as the
 * document. Input comes either from SaveToFile or from GraphicFixtures, which supplies old and
 * damaged generations. The rule running through the tests is that a failed load or save changes
 * neither the document nor the file, while a successful one sets the name, the kind and the flags
 * together. LoadError turns an expected exception into a value whose number and lines can be
 * examined.
 */
#include "BorlexTestSupport.h"
#include "GraphicDocumentFixtures.h"
#include "TW_FakeGraphicNotify.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<TWClass_Graphic> NewGraphic(bool layout, const QString& description = QString())
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(layout);
    graphic->SetDescription(description);
    return graphic;
}

// Used for failing saves too. When nothing is thrown it records a failure and returns an empty
// error, so the test goes on to its other checks; exceptions of another type pass through.
EBorlexError LoadError(const std::function<void()>& load)
{
    try {
        load();
    } catch (const EBorlexError& e) {
        return e;
    }
    ADD_FAILURE() << "the load did not fail";
    return EBorlexError::CreateStr(QString());
}

class GraphicFiles : public ::testing::Test
{
protected:
    // Each test gets its own fixture object and with it a fresh folder, so file names may repeat
    // between tests.
    QTemporaryDir Dir;
    QString Path(const QString& name) const { return Dir.filePath(name); }
};

TEST_F(GraphicFiles, TheHeaderNamesTheKindAndTheKindSurvivesTheReload)
{
    auto layout = NewGraphic(true, u"Log"_s);
    layout->SaveToFile(Path(u"log.WLO"_s));
    const QByteArray bytes = ReadFileBytes(Path(u"log.WLO"_s));
    // 3000 is stored low byte first as B8 0B, and 0F 00 is the identifier's length of 15. The
    // version therefore starts at 4 + 15 = 19, where 00 11 means 0.17, and the record at 21.
    EXPECT_EQ(bytes.left(4), HexBytes("B8 0B 0F 00"));
    EXPECT_EQ(bytes.mid(4, 15), "Borlex20-CADSHB");
    EXPECT_EQ(bytes.mid(19, 2), HexBytes("00 11"));
    // The record of the document follows: marker, ident, class 135.
    EXPECT_EQ(bytes.mid(21, 4), HexBytes("01 00 87 00"));

    auto graphic = NewGraphic(false, u"Plan"_s);
    graphic->SaveToFile(Path(u"plan.WGF"_s));
    EXPECT_EQ(ReadFileBytes(Path(u"plan.WGF"_s)).mid(4, 15), "Borlex20-CADGRF");

    // Both targets start out as the opposite kind, so the kind seen afterwards can only come from
    // the file.
    auto loadedLayout = NewGraphic(false);
    loadedLayout->LoadFromFileExt(Path(u"log.WLO"_s), nullptr);
    EXPECT_TRUE(loadedLayout->IsLayout());
    EXPECT_EQ(loadedLayout->GetDocumentType(), u"WLO"_s);
    EXPECT_FALSE(loadedLayout->IsNewGraph);
    EXPECT_EQ(loadedLayout->ClassFileName(), Path(u"log.WLO"_s));
    auto loadedGraphic = NewGraphic(true);
    loadedGraphic->LoadFromFileExt(Path(u"plan.WGF"_s), nullptr);
    EXPECT_FALSE(loadedGraphic->IsLayout());
    EXPECT_EQ(loadedGraphic->Description(), u"Plan"_s);
}

TEST_F(GraphicFiles, ACopyIsAGraphicUnlessAskedForAsLayoutAndTheSourceKeepsItsKind)
{
    auto layout = NewGraphic(true, u"Log"_s);
    const uint16_t sourceSession = layout->SessionID();
    // The first argument asks for a layout. With false the copy changes its kind while everything
    // else, such as the description, is carried over.
    auto copy = layout->GetCopyOfGraphic(false, false);
    EXPECT_FALSE(copy->IsLayout());
    EXPECT_TRUE(layout->IsLayout());
    EXPECT_EQ(copy->Description(), u"Log"_s);
    EXPECT_NE(copy->SessionID(), sourceSession);
    EXPECT_TRUE(layout->GetCopyOfGraphic(true, false)->IsLayout());
    // Both option words of the copy agree.
    EXPECT_EQ(copy->GraphicOptions(), copy->ReferenzGraphicOptions());
}

TEST_F(GraphicFiles, SavingWithAnEmptyDescriptionTakesTheNameBeforeTheFirstDot)
{
    auto graphic = NewGraphic(true);
    graphic->IsBadGraph = true;
    graphic->SaveToFile(Path(u"a.b.c.WLO"_s));
    // The name is cut at the first dot, not the last: a.b.c.WLO gives a. A name without a dot is
    // taken whole, and a description that is already there is left alone.
    EXPECT_EQ(graphic->Description(), u"a"_s);
    EXPECT_FALSE(graphic->IsBadGraph);
    EXPECT_FALSE(graphic->IsNewGraph);
    EXPECT_EQ(graphic->TheSize, ReadFileBytes(Path(u"a.b.c.WLO"_s)).size());

    auto named = NewGraphic(true, u"Kept"_s);
    named->SaveToFile(Path(u"x.y.WLO"_s));
    EXPECT_EQ(named->Description(), u"Kept"_s);
    auto plain = NewGraphic(false);
    plain->SaveToFile(Path(u"plain"_s));
    EXPECT_EQ(plain->Description(), u"plain"_s);
}

// Every failed load: its error, and the document and the file as they were.
TEST_F(GraphicFiles, LoadFailures)
{
    struct TCase
    {
        const char* Name;
        // Told apart by isNull, so a default QByteArray means no file at all and not an empty one.
        QByteArray Bytes; // none: the file is missing
        uint16_t Error;
        // The text number of the newest line, 0 when it is the error's own text.
        uint16_t Around;
        // A line that must be there as well.
        QString AlsoLine;
    };
    const QString fileName = Path(u"case.WLO"_s);
    // Error is the cause, whereas the newest line of every case is text 1632 with the file name.
    // Versions 0.18 and 1.0 both lie beyond 0.17, the highest one read. Three bytes are too few
    // for a header and count as an unknown type, not as a damaged record.
    const TCase cases[] = {
        {"missing file", QByteArray(), 3692, 1632, QString()},
        {"other type", GraphicFixtures::Header(u"Borlex20-XXXXXX"_s, 0, 17) + GraphicFixtures::Record({}),
         1633, 1632, QString()},
        {"newer version", GraphicFixtures::Header(u"Borlex20-CADSHB"_s, 0, 18) + GraphicFixtures::Record({}),
         1627, 1632, QString()},
        {"newer major", GraphicFixtures::Header(u"Borlex20-CADGRF"_s, 1, 0) + GraphicFixtures::Record({}),
         1627, 1632, QString()},
        {"truncated record", GraphicFixtures::Truncated(), 1631, 1632, QString()},
        {"lengths past the end", GraphicFixtures::LengthsPastTheEnd(), 1631, 1632, QString()},
        {"option words differ", GraphicFixtures::MismatchedOptions(), 3251, 1632, LocalizedString(1631)},
        // The oldest format goes to its converter, which finds the record cut.
        {"damaged oldest format", GraphicFixtures::OldestLayout(), 1631, 1632,
         Ext_Format(LocalizedString(9554), {u"Borlex20-CADSHB"_s, 0, 15})},
        {"shorter than the header", QByteArray("\xB8\x0B\x0F", 3), 1633, 1632, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every case uses the same name, so the file of the case before has to go, or the
        // missing-file case would find one.
        QFile::remove(fileName);
        if (!c.Bytes.isNull())
            WriteFileBytes(fileName, c.Bytes);
        // The document needs content of its own, as an empty one could not show that a failed load
        // had already cleared it.
        auto graphic = NewGraphic(false, u"Former content"_s);
        graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        // The saved bytes serve as a snapshot of the whole document and are compared again after
        // the failure.
        const QByteArray before = graphic->SaveToBytes();
        const EBorlexError e = LoadError([&] { graphic->LoadFromFileExt(fileName, nullptr); });
        EXPECT_EQ(e.WDError(), c.Error) << e.what();
        // Stops the test here because last() must not be called on an empty list.
        ASSERT_FALSE(e.Errors().isEmpty());
        EXPECT_EQ(e.Errors().last(), Ext_Format(LocalizedString(c.Around), {fileName}));
        if (!c.AlsoLine.isEmpty())
            EXPECT_TRUE(e.Errors().contains(c.AlsoLine)) << e.what();
        // Header failures are not called damaged files.
        if (c.Error == 1633 || c.Error == 1627)
            EXPECT_FALSE(e.Errors().contains(LocalizedString(1631))) << e.what();
        EXPECT_EQ(graphic->SaveToBytes(), before);
        EXPECT_EQ(graphic->Description(), u"Former content"_s);
        if (!c.Bytes.isNull())
            EXPECT_EQ(ReadFileBytes(fileName), c.Bytes);
    }
}

TEST_F(GraphicFiles, TheNewerVersionMessageNamesTheHighestVersionRead)
{
    TBorlexStream stream(GraphicFixtures::Header(u"Borlex20-CADSHB"_s, 0, 18) + GraphicFixtures::Record({}));
    auto graphic = NewGraphic(false);
    const EBorlexError e = LoadError([&] { graphic->LoadBorlexClassFromStream(stream); });
    EXPECT_EQ(e.WDError(), 1627);
    EXPECT_TRUE(e.Message().contains(u"higher than 0.17"_s)) << e.what();
    // The layout identifier is the one the second check names.
    TBorlexStream other(GraphicFixtures::Header(u"Borlex20-XXXXXX"_s, 0, 17));
    // The message names the layout identifier although the document loading it is a plain graphic.
    EXPECT_EQ(LoadError([&] { graphic->LoadBorlexClassFromStream(other); }).Message(),
              Ext_Format(LocalizedString(1633), {u"Borlex20-CADSHB"_s}));
}

TEST_F(GraphicFiles, AnEightBitFileReadsItsCodePageAndTheNextUnicodeFileReadsUnicode)
{
    // FC is a single byte that must be read as ü. The escape ends there because the l after it is
    // no hexadecimal digit.
    WriteFileBytes(Path(u"old.WLO"_s), GraphicFixtures::AnsiLayout("Bohrung M\xFCller"));
    WriteFileBytes(Path(u"new.WLO"_s), GraphicFixtures::Layout(u"Bohrung Müller"_s));
    auto graphic = NewGraphic(false);
    graphic->LoadFromFileExt(Path(u"old.WLO"_s), nullptr);
    EXPECT_EQ(graphic->Description(), u"Bohrung Müller"_s);
    EXPECT_TRUE(graphic->IsLayout());
    // The string format is shared state outside the document. If it stayed 8-bit after the old
    // file, the Unicode file loaded next would be misread.
    EXPECT_EQ(StringFormat(), sfUnicode);
    EXPECT_EQ(LoadedStreamVersion(u"Borlex20-CADSHB"_s).VLo, 17);
    graphic->LoadFromFileExt(Path(u"new.WLO"_s), nullptr);
    EXPECT_EQ(graphic->Description(), u"Bohrung Müller"_s);
    // Saved again it is a file of the current generation.
    graphic->SaveToFile(Path(u"again.WLO"_s));
    EXPECT_EQ(ReadFileBytes(Path(u"again.WLO"_s)).mid(19, 2), HexBytes("00 11"));
}

TEST_F(GraphicFiles, ALayoutWithStandInChildrenReloadsByteIdentical)
{
    // The input itself is not compared with the first save, as only the first and the second save
    // have to be identical.
    WriteFileBytes(Path(u"in.WLO"_s), GraphicFixtures::LayoutWithStandInChildren());
    auto graphic = NewGraphic(false);
    graphic->LoadFromFileExt(Path(u"in.WLO"_s), nullptr);
    graphic->SaveToFile(Path(u"first.WLO"_s));
    const QByteArray first = ReadFileBytes(Path(u"first.WLO"_s));
    // What the section and site plan held is written back.
    EXPECT_TRUE(first.contains(QByteArray(reinterpret_cast<const char*>(u"Section A-A"), 22)));
    EXPECT_TRUE(first.contains(QByteArray(reinterpret_cast<const char*>(u"Plan 1"), 12)));
    auto again = NewGraphic(false);
    again->LoadFromFileExt(Path(u"first.WLO"_s), nullptr);
    again->SaveToFile(Path(u"second.WLO"_s));
    EXPECT_EQ(ReadFileBytes(Path(u"second.WLO"_s)), first);
    EXPECT_TRUE(again->IsLayout());
}

TEST_F(GraphicFiles, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndTheDocument)
{
    BORLEX_REQUIRE_ORDINARY_USER();
    const QString folder = Path(u"locked"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString fileName = folder + u"/log.WLO"_s;
    // Written while the folder is still open; the lock set below would stop this save as well.
    NewGraphic(true, u"Old"_s)->SaveToFile(fileName);
    const QByteArray old = ReadFileBytes(fileName);
    // Ends with the test body, before the fixture deletes its folder, so that the cleanup can
    // remove what is inside.
    TPermissionsScope locked(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    // Left without a description on purpose: a save would take one from the file name, and a
    // failed save must not leave it behind. The flags and the file name checked below follow the
    // same rule.
    auto graphic = NewGraphic(true);
    graphic->IsBadGraph = true;
    const EBorlexError e = LoadError([&] { graphic->SaveToFile(fileName); });
    EXPECT_TRUE(e.Message().contains(fileName)) << e.what();
    EXPECT_EQ(ReadFileBytes(fileName), old);
    EXPECT_TRUE(graphic->Description().isEmpty());
    EXPECT_TRUE(graphic->IsBadGraph);
    EXPECT_TRUE(graphic->IsNewGraph);
    EXPECT_TRUE(graphic->ClassFileName().isEmpty());
}

TEST_F(GraphicFiles, ALoadTellsItsSinkThePagesAndTakesIt)
{
    WriteFileBytes(Path(u"log.WLO"_s), GraphicFixtures::Layout(u"Log"_s));
    // Declared before the document, which keeps this pointer after the load, so the sink is
    // destroyed last.
    TW_FakeGraphicNotify sink;
    auto graphic = NewGraphic(false);
    graphic->LoadFromFileExt(Path(u"log.WLO"_s), &sink);
    EXPECT_EQ(graphic->NotifySink(), &sink);
    EXPECT_EQ(sink.Count(IBorlexGraphicNotify::PagesChanged), 1);
    graphic->RequestRedraw();
    // Guards back(), which must not be called on an empty list.
    ASSERT_FALSE(sink.Calls.empty());
    EXPECT_EQ(sink.Calls.back(), std::make_pair(16, 1));
    // Without a sink the document stays silent.
    NewGraphic(false)->RequestRedraw();
}

} // namespace
