/*
 * Tests the loading of older files at three levels: the chain of messages when
 * LoadStreamObjectFromFile fails, the decoding of single fields by TSReader, and the rules by
 * which collections order their items. Input is composed byte by byte and read from memory or from
 * a temporary folder. Two pieces of state belong to the whole process: the string format, checked
 * to be sfUnicode after the failed loads, and the loaded family versions, which a scope object
 * puts back.
 */
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "import/legacy/TColl.h"
#include "import/legacy/TLegacyDictionaries.h"
#include "import/legacy/TLegacyFamilies.h"
#include "import/legacy/TLegacyLoader.h"

#include "TLegacyStreamComposer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegacyLoaderTestDetail {

// The lines of an error, the innermost first.
QStringList LinesOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        QStringList lines;
        GetErrorMessages(e, lines);
        return lines;
    }
    // Reached only when the call returned normally. The failure is recorded, and the caller goes
    // on with an empty list.
    ADD_FAILURE() << "no error raised";
    return {};
}

// A dictionary registration of one type, as the older generation wrote it.
TLegacyStreamComposer RegistryFile(uint8_t minor)
{
    TLegacyStreamComposer c;
    c.Obj(2051).Header(u"Borlex20-DICREG"_s, 1, minor).Coll(1).Obj(2050);
    c.D9(u"BODEN"_s).Str(u"Boden"_s).I32(5).U8(1).S16(u";,"_s);
    // Later minors only add fields at the end: minor 1 a flag and three strings, minor 2 one more
    // string. A file of minor 2 therefore holds all of them, in this order.
    if (minor >= 1)
        c.Bool(true).Str(u"EXT"_s).Str(u"CODE"_s).Str(u"LONG"_s);
    if (minor >= 2)
        c.Str(u"NORM"_s);
    return c;
}

} // namespace LegacyLoaderTestDetail

using namespace LegacyLoaderTestDetail;

TEST(LegacyLoader, RegisteringANumberTwiceNamesTheClass)
{
    try {
        // Number 2049 is already taken, so even the same class is refused under a second name. The
        // message has to carry the name that was turned away.
        RegisterLegacyClass<TWBO_DIC>("TWBO_DIC_Again", 2049);
        FAIL() << "registered twice";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3209);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"TWBO_DIC_Again"_s)) << e.what();
    }
}

TEST(LegacyLoader, MissingFileGivesNotExistUnderUnableToOpen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"IMEXFLTR.SYS"_s);
    const QStringList lines =
        LinesOf([&] { LoadStreamObjectFromFile(TSTMIdf::Make(u"Borlex20-IXFLTS"_s, 0, 1), file, 1630); });
    // Exactly two levels: 1626 inside, 1686 with the path outside. The caller's own text 1630 does
    // not appear, because there was nothing to read.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(LocalizedString(1626)));
    EXPECT_TRUE(lines.contains(Ext_Format(LocalizedString(1686), {file})));
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(LegacyLoader, OtherIdentifierGivesObjectTypeUnderCheckUnderUnableToOpen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"DTOPTION.WDO"_s);
    TLegacyStreamComposer c;
    // The object number and header are well formed; only the identifier differs from the one the
    // caller asks for.
    c.Obj(2104).Header(u"Borlex20-INVDEF"_s, 1, 0).Zeros(20);
    c.SaveToFile(file);
    const QStringList lines =
        LinesOf([&] { LoadStreamObjectFromFile(TSTMIdf::Make(u"Borlex20-DTOPTIONS"_s, 1, 3), file, 1630); });
    // Three levels: 1633 names the expected identifier, 1629 and 1686 name the file. The caller's
    // 1630 is missing here too, since the load stops at the header.
    ASSERT_EQ(lines.size(), 3) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(Ext_Format(LocalizedString(1633), {u"Borlex20-DTOPTIONS"_s})));
    EXPECT_TRUE(lines.contains(Ext_Format(LocalizedString(1629), {file})));
    EXPECT_TRUE(lines.contains(Ext_Format(LocalizedString(1686), {file})));
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(LegacyLoader, TruncatedTreeGivesTheCallersTextUnderUnableToOpen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"DICREG.SYS"_s);
    const QByteArray whole = RegistryFile(2).Data();
    {
        // The inner block destroys the QFile, which flushes and closes it. Without that the load
        // below could find fewer bytes than were written.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Dropping three bytes cuts into "NORM", the last string, so everything before it still
        // reads and the error comes at the very end.
        out.write(whole.left(whole.size() - 3));
    }
    const QStringList lines =
        LinesOf([&] { LoadStreamObjectFromFile(TSTMIdf::Make(u"Borlex20-DICREG"_s, 2, 2), file, 1630); });
    EXPECT_TRUE(lines.contains(LocalizedString(1630))) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.last(), Ext_Format(LocalizedString(1686), {file}));
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(LegacyLoader, ReadsAWholeRegistryFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"DICREG.SYS"_s);
    RegistryFile(2).SaveToFile(file);
    // The file says version 1.2 while the caller names 2.2: a file with a lower major version is
    // accepted.
    std::unique_ptr<TSObject> root =
        LoadStreamObjectFromFile(TSTMIdf::Make(u"Borlex20-DICREG"_s, 2, 2), file, 1630);
    auto* registry = dynamic_cast<TWBO_DicReg*>(root.get());
    ASSERT_TRUE(registry);
    ASSERT_EQ(registry->WBO_DicTypes->Count(), 1);
    const auto* type = registry->WBO_DicTypes->AtAs<TWBO_DicType>(0);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->Descriptor, u"BODEN"_s);
    EXPECT_EQ(type->DisplayName, u"Boden"_s);
    EXPECT_EQ(type->Dic_Char, u";,"_s);
    EXPECT_TRUE(type->Dic_ExtWB);
    // The last field of the file. A field read with the wrong length earlier on would have shifted
    // it.
    EXPECT_EQ(type->Dic_ExtTabNorm, u"NORM"_s);
}

TEST(LegacyEncodings, Real48OfAThirdKeepsEightDecimals)
{
    TLegacyStreamComposer c;
    c.R48(1.0 / 3.0).R48(-1234.5).R48(0.0);
    TBorlexStream stream(c.Data());
    TSReader reader(stream, sfAnsiSystem);
    // The reader rounds to eight decimals. EXPECT_DOUBLE_EQ allows only 4 units in the last place,
    // so an unrounded 0.3333333333 would fail. -1234.5 needs one decimal and passes unchanged.
    EXPECT_DOUBLE_EQ(reader.ReadReal(), 0.33333333);
    EXPECT_DOUBLE_EQ(reader.ReadReal(), -1234.5);
    EXPECT_DOUBLE_EQ(reader.ReadReal(), 0.0);
}

TEST(LegacyEncodings, ExtendedRealsAndShortStrings)
{
    TLegacyStreamComposer c;
    // The 40 given with the first string does not lengthen the result: sixteen characters come
    // back, and the next field starts where it should.
    c.F80(2.5L).F80(-0.125L).S16(u"ABCDEFGHIJKLMNOP"_s, 40).S6(u"AB"_s).D9(u"LONGNAME1"_s).D4(u"AB"_s);
    TBorlexStream stream(c.Data());
    TSReader reader(stream, sfAnsiSystem);
    // 2.5 and -0.125 are sums of powers of two, so they can be compared for exact equality.
    EXPECT_EQ(reader.ReadExtended(), 2.5L);
    EXPECT_EQ(reader.ReadExtended(), -0.125L);
    EXPECT_EQ(reader.ReadString16(), u"ABCDEFGHIJKLMNOP"_s);
    EXPECT_EQ(reader.ReadString6(), u"AB"_s);
    EXPECT_EQ(reader.ReadDescriptor(), u"LONGNAME1"_s);
    EXPECT_EQ(reader.ReadShortDescriptor(), u"AB"_s);
    // Nothing left over means that the reads together took exactly the bytes written.
    EXPECT_EQ(reader.Remaining(), 0);
}

TEST(LegacyEncodings, ExtendedRealByHandMatchesTheMachine)
{
    // 1e-300 and 6.02e23 have no exact binary form and fill the mantissa, so equality holds only
    // if no bit is lost. They also reach far to both sides in the exponent.
    for (long double value : {1.0L, -3.75L, 1e-300L, 6.02e23L}) {
        TLegacyStreamComposer c;
        c.F80(value);
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.Data().constData());
        EXPECT_EQ(Ext_Extended80ToLongDouble(bytes), value);
    }
}

TEST(LegacyEncodings, TopBitCountReadsNoItemsAndTheNextFieldFollows)
{
    TLegacyStreamComposer c;
    // Obj(50) with a count of its own stands where RegistryFile uses Coll. Taken as a signed
    // 32-bit number, 0x80000001 is negative and gives no items; taken as unsigned it would ask for
    // over two billion.
    c.Obj(2051).Header(u"Borlex20-DICREG"_s, 1, 0).Obj(50).U32(0x80000001u);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* registry = dynamic_cast<TWBO_DicReg*>(root.get());
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->WBO_DicTypes->Count(), 0);

    TLegacyStreamComposer lists;
    lists.I16(70).U32(0x80000001u).Str(u"next"_s);
    TBorlexStream stream(lists.Data());
    TSReader reader(stream, sfAnsiSystem);
    EXPECT_TRUE(reader.ReadUSStrColl().isEmpty());
    // The text directly behind the count is read next, so no bytes were skipped for the items that
    // the count seems to promise.
    EXPECT_EQ(reader.ReadString(), u"next"_s);
}

TEST(LegacyEncodings, StringListTagsAreChecked)
{
    TLegacyStreamComposer c;
    // 68 is not a tag that ReadStrColl accepts. The error must name the number found, not just say
    // that the list is wrong.
    c.I16(68).U32(0);
    TBorlexStream stream(c.Data());
    TSReader reader(stream, sfAnsiSystem);
    try {
        reader.ReadStrColl();
        FAIL() << "tag 68 read";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3208);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"68"_s)) << e.what();
    }
    TLegacyStreamComposer sorted;
    sorted.SList({u"b"_s, u"a"_s, u"b"_s});
    TBorlexStream sortedStream(sorted.Data());
    TSReader sortedReader(sortedStream, sfAnsiSystem);
    // b, a, b comes back as a, b: in order and without the duplicate.
    EXPECT_EQ(sortedReader.ReadStrColl(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(sortedReader.Remaining(), 0);
}

// Entries of both kinds of string list follow the string format in force, as plain text fields
// do: Cyrillic in code page 1251 by format 1, and by detection (per entry) under format 2.
TEST(LegacyEncodings, StringListEntriesFollowTheStringFormat)
{
    struct TCase
    {
        uint8_t Format;
        QString Latin; // the entry "Müller" of the system code page
    };
    const QStringList cyrillic{u"Абв"_s, u"Глина"_s};
    // The ü is byte 0xFC in the Western code page, and the same byte is ь in code page 1251.
    // Format 1 applies 1251 to every entry and gives "Mьller"; format 2 decides per entry and
    // keeps the ü.
    const TCase cases[] = {
        {sfAnsi1251, u"Mьller"_s},
        {sfAnsiDetect, u"Müller"_s},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.Format));
        TLegacyStreamComposer unsorted;
        // The Cyrillic list and the one with "Müller" are written back to back, so the second
        // reads correctly only if the first ended at the right byte.
        unsorted.List(cyrillic, true).List({u"Müller"_s});
        TBorlexStream unsortedStream(unsorted.Data());
        TSReader unsortedReader(unsortedStream, c.Format);
        EXPECT_EQ(unsortedReader.ReadUSStrColl(), cyrillic);
        EXPECT_EQ(unsortedReader.ReadUSStrColl(), QStringList{c.Latin});

        TLegacyStreamComposer sorted;
        sorted.SList({u"Глина"_s, u"Абв"_s, u"Глина"_s}, true);
        TBorlexStream sortedStream(sorted.Data());
        TSReader sortedReader(sortedStream, c.Format);
        EXPECT_EQ(sortedReader.ReadStrColl(), cyrillic);
        EXPECT_EQ(sortedReader.Remaining(), 0);
    }
}

namespace LegacyLoaderTestDetail {

// The sort key defaults to 0 for tests that order by EntryID alone.
std::unique_ptr<TWBO_TreeEntry> Entry(uint32_t id, uint32_t sortId = 0)
{
    auto entry = std::make_unique<TWBO_TreeEntry>();
    entry->EntryID = id;
    entry->SortID = sortId;
    return entry;
}

} // namespace LegacyLoaderTestDetail

TEST(LegacyCollections, SortedCollectionsKeepFileOrderAndSearchTheFirstKey)
{
    // Items of a file stay in file order, even where it is not the key order.
    TLegacyStreamComposer c;
    c.Obj(2042).Count(2);
    c.Obj(2040).Str(u"Z"_s).Str(u"z"_s).I32(0).I16(0);
    c.Obj(2040).Str(u"A"_s).Str(u"a"_s).I32(0).I16(1);
    c.U8(0);
    std::unique_ptr<TSObject> root = ReadLegacyTree(c.Data());
    auto* codes = dynamic_cast<TWBO_CodeC*>(root.get());
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->AtAs<TWBO_CItem>(0)->Code_Inp, u"Z"_s);
    EXPECT_FALSE(codes->AllowDups());

    TWBO_SortedTreeEntries entries;
    EXPECT_TRUE(entries.Insert(Entry(2)));
    EXPECT_TRUE(entries.Insert(Entry(1)));
    // The key 2 is there already: the entry is refused and the count stays at 2.
    EXPECT_FALSE(entries.Insert(Entry(2)));
    EXPECT_EQ(entries.Count(), 2);

    TWBO_SortIDTreeEntries bySort;
    TWBO_TreeEntry a, b, c2;
    a.SortID = 5;
    b.SortID = 5;
    c2.SortID = 3;
    bySort.Insert(std::unique_ptr<TSObject>(&a));
    bySort.Insert(std::unique_ptr<TSObject>(&c2));
    bySort.Insert(std::unique_ptr<TSObject>(&b));
    int index = -1;
    EXPECT_TRUE(bySort.Search(5, index));
    EXPECT_EQ(index, 1);
    // An equal key goes in front of the ones there.
    EXPECT_EQ(bySort.IndexOf(&b), 1);
    EXPECT_EQ(bySort.IndexOf(&a), 2);
}

TEST(LegacyFamilies, EveryFamilyStartsAtItsNewestVersion)
{
    // A new family needs this number raised, and a stream identifier with the same version, or the
    // loop below fails.
    EXPECT_EQ(TLegacyFamilies::All().size(), 25u);
    for (const TLegacyFamily& family : TLegacyFamilies::All()) {
        const TWStreamIdentifier* identifier = FindStreamIdentifier(family.Identifier);
        // Stops the test at the first family without an identifier, since the next lines read
        // through the pointer.
        ASSERT_TRUE(identifier) << family.Identifier.toStdString();
        EXPECT_EQ(identifier->Idf.STM_SVHi, family.CurrentHi) << family.Identifier.toStdString();
        EXPECT_EQ(identifier->Idf.STM_SVLo, family.CurrentLo) << family.Identifier.toStdString();
    }
    {
        // The version is put back when this block ends: 9 inside, 17 after it. These tests have no
        // fixture that resets the families, so without the scope object the 9 would stay for
        // whatever reads next.
        TLegacyFamilyVersionScope keep(u"Borlex20-CADGRF"_s);
        TLegacyFamilies::SetLoaded(u"Borlex20-CADGRF"_s, {0, 9});
        EXPECT_EQ(TLegacyFamilies::LoadedMinor(u"Borlex20-CADGRF"_s), 9);
    }
    EXPECT_EQ(TLegacyFamilies::LoadedMinor(u"Borlex20-CADGRF"_s), 17);
}
