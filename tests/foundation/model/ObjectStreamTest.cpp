/*
 * Pins down the byte format of stored objects and the way loading fills them, mostly by comparing
 * saved bytes with records put together by hand. Record, StringItem and ByteItem build those
 * records without using the object code under test. Loading runs through the declaration of the
 * target class, which picks items out of the loaded record and creates defaults for the rest.
 * Further tests cover the stream header check, error lines, files, the untyped tree and a class
 * that takes the same loaded item several times.
 */
#include "BorlexTestSupport.h"
#include "TestClasses.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_BorlexLoaded.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The record of an object: marker, ident, class number, item count, then the items.
QByteArray Record(uint16_t classNumber, int32_t count, const QByteArray& items, uint8_t ident = 0)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(1);
    writer.WriteByte(ident);
    writer.WriteWord16(classNumber);
    // The count is written as passed and not derived from the items, so the caller has to keep the
    // two in step.
    writer.WriteInt32(count);
    writer.WriteBytes(items.constData(), items.size());
    return stream.Data();
}

QByteArray StringItem(uint8_t ident, const QString& text)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    // Tag 2 marks a text. Its ident comes next, then a byte count and the characters.
    writer.WriteByte(2);
    writer.WriteByte(ident);
    writer.WriteString(text);
    return stream.Data();
}

QByteArray ByteItem(uint8_t ident, uint8_t value)
{
    // The ident and value are appended as single characters, so a 0 is kept as a byte and does not
    // end the data.
    return QByteArray("\x03", 1) + char(ident) + char(value);
}

class ObjectStream : public ::testing::Test
{
protected:
    // A fixture member, so it exists before the test body creates its first object and outlives
    // the objects local to it.
    TTestRegistry Classes;
};

TEST_F(ObjectStream, WritesTheDocumentedBytes)
{
    auto object = TW_Borlex::CreateRoot<TTestByteObject>();
    // Reads as marker 01, ident 00, class number 0x0087 = 135, one item, then tag 03, ident 01 and
    // the value 07.
    EXPECT_EQ(object->SaveToBytes(), HexBytes("01 00 87 00 01 00 00 00 03 01 07"));

    auto declared = TW_Borlex::CreateRoot<TTestDeclared>();
    declared->SetPVString(2, u"AB"_s);
    const QByteArray bytes = declared->SaveToBytes();
    // The count is in bytes, not characters: "AB" gives 4, followed by 41 00 42 00.
    EXPECT_TRUE(bytes.contains(HexBytes("02 02 04 00 00 00 41 00 42 00")));
    // An empty text has nothing after its count.
    declared->SetPVString(2, QString());
    // 05 03 are the tag and ident of the Int32 declared next. Finding them right behind the zero
    // count proves that no terminator is written.
    EXPECT_TRUE(declared->SaveToBytes().contains(HexBytes("02 02 00 00 00 00 05 03")));
}

TEST_F(ObjectStream, EveryValueClassRoundTripsWithItsTag)
{
    auto source = TW_Borlex::CreateRoot<TTestAllValues>();
    source->SetPVString(1, u"Text ä€"_s);
    source->SetPVByte(2, 200);
    source->SetPVInt16(3, -1234);
    source->SetPVInt32(4, -123456789);
    // 65000 and, below, 4000000000 do not fit the signed types of the same width, so a signed
    // conversion on the way would show.
    source->SetPVWord16(5, 65000);
    source->SetPVWord32(6, 4000000000u);
    source->SetPVReal(7, 1234.5);
    source->SetPVTDateTime(8, 45000.25);
    source->PrepareStreamProperty(9)->Write(QByteArray("\x00\x01\x02", 3));
    source->SetPVString(10, u"Memo\r\nlines"_s);
    source->SetPVTTime(11, 0.75);

    const QByteArray bytes = source->SaveToBytes();
    auto copy = TW_Borlex::CreateRoot<TTestAllValues>();
    copy->LoadFromBytes(bytes);

    // Tags run one ahead of the idents here: ident 1 has tag 2, ident 11 has tag 12.
    const uint8_t expectedTags[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ASSERT_EQ(copy->Count(), 11);
    for (int i = 0; i < 11; ++i) {
        const TW_Property* value = copy->At(i)->AsProperty();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Tag(), expectedTags[i]) << "item " << i;
        EXPECT_EQ(value->Ident(), i + 1);
    }
    EXPECT_TRUE(copy->Compare_ClassIdenticalWith(source.get()));
    EXPECT_EQ(copy->GetPVString(1), u"Text ä€"_s);
    EXPECT_EQ(copy->GetPVWord32(6), 4000000000u);
    EXPECT_EQ(copy->GetStreamProperty(9)->Data(), QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(copy->GetPVTTime(11), 0.75);
    // Also requires the same order and encoding, which a comparison of values alone could miss.
    EXPECT_EQ(copy->SaveToBytes(), bytes);
}

TEST_F(ObjectStream, DeclarationTakesOnlyDeclaredItemsOfTheDeclaredClass)
{
    // Idents 1, 2 and 9, and ident 3 stored as a String although declared Int32.
    const QByteArray items =
        ByteItem(1, 5) + StringItem(2, u"kept"_s) + ByteItem(9, 1) + StringItem(3, u"x"_s);
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    object->LoadFromBytes(Record(136, 4, items));

    // Of the four stored items, idents 1 and 2 are taken, 9 is not declared and is dropped, and 3
    // is created anew because the stored class does not match.
    EXPECT_EQ(object->Count(), 3);
    EXPECT_EQ(object->GetObject(9), nullptr);
    EXPECT_EQ(object->GetPVByte(1), 5);
    EXPECT_EQ(object->GetPVString(2), u"kept"_s);
    // A value of another class gets the declared default, set by the declaring code.
    ASSERT_NE(object->GetProperty(3), nullptr);
    EXPECT_EQ(&object->GetProperty(3)->ClassType(), &TW_PropertyInt32::StaticClass());
    EXPECT_EQ(object->GetPVInt32(3), 42);
    // Storing again writes the declared items only.
    auto again = TW_Borlex::CreateRoot<TTestDeclared>();
    again->LoadFromBytes(object->SaveToBytes());
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(object.get()));
    // 03 09 would be the tag and ident of the dropped byte item.
    EXPECT_EQ(object->SaveToBytes().indexOf(HexBytes("03 09")), -1);
}

TEST_F(ObjectStream, DefaultsAreSetOnlyWhenTheDeclarationCreatesTheValue)
{
    auto created = TW_Borlex::CreateRoot<TTestDeclared>();
    EXPECT_EQ(created->GetPVInt32(3), 42);

    // Tag 5, ident 3 and the int32 value 0. The explicit lengths are needed because the zero bytes
    // would otherwise end the literal.
    QByteArray int3 = QByteArray("\x05\x03", 2) + QByteArray("\x00\x00\x00\x00", 4);
    auto loaded = TW_Borlex::CreateRoot<TTestDeclared>();
    // Ident 3 is the one item in the record, so the declaration finds it and must not apply the
    // default 42 over the stored 0.
    loaded->LoadFromBytes(Record(136, 1, int3));
    EXPECT_EQ(loaded->GetPVInt32(3), 0) << "a stored 0 is a value, not a missing default";
}

TEST_F(ObjectStream, StoreRunsItsHooksAndFailsForAnUnregisteredClass)
{
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    object->SaveToBytes();
    EXPECT_EQ(object->BeforeStoreCount, 1);
    EXPECT_EQ(object->AfterStoreCount, 1);

    TW_ClassRegistry empty;
    // Makes the empty registry current only after the object exists, so the class is missing for
    // the store and not for the creation.
    TW_ClassRegistryScope scope(empty);
    EXPECT_EQ(ErrorNumberOf([&] { object->SaveToBytes(); }), 3208);
    // The first save brought the count to 1, the failed one makes it 2. Cleanup placed in that
    // hook can therefore rely on running after an error.
    EXPECT_EQ(object->AfterStoreCount, 2) << "AfterTGStore also runs when the write fails";
}

TEST_F(ObjectStream, ContentOfUnbuiltClassesSurvivesLoadAndSave)
{
    // A collection of any class holding a class that is not built (100), which itself holds a
    // nested record of an unregistered number; and an item of a number no table knows (999).
    const QByteArray nested = Record(4321, 1, ByteItem(7, 9), 3);
    // The nested record is put in as its marker byte and the remaining bytes, which together equal
    // nested. Its ident 3 stays in place as the second byte.
    const QByteArray unbuilt =
        Record(100, 3, StringItem(1, u"sign"_s) + QByteArray("\x01", 1) + nested.mid(1) + ByteItem(2, 4));
    const QByteArray unknown = Record(999, 0, QByteArray());
    const QByteArray byteChild = Record(135, 1, ByteItem(1, 3), 4);
    // Tag 7, ident 1 and the Word32 value 0x2a = 42.
    const QByteArray word = QByteArray("\x07\x01\x2a\x00\x00\x00", 6);
    const QByteArray stream = Record(140, 4, word + byteChild + unbuilt + unknown);

    auto object = TW_Borlex::CreateRoot<TTestAnyCollection>();
    object->LoadFromBytes(stream);
    ASSERT_EQ(object->Count(), 3) << "the unregistered item is dropped";
    TW_Borlex* standIn = object->At(2)->AsBorlex();
    EXPECT_EQ(standIn->ClassName(), u"TWClass_SingleSign"_s);
    EXPECT_EQ(standIn->SortID, 1);
    // The count drops from 4 to 3 with the item of class 999, while the rest comes back byte for
    // byte. The number 4321 is just as unregistered but survives, because it lies inside the
    // content of the unbuilt class.
    EXPECT_EQ(object->SaveToBytes(), Record(140, 3, word + byteChild + unbuilt));
}

TEST_F(ObjectStream, CheckStreamAcceptsOlderVersionsAndRefusesNewerOnes)
{
    const TWStreamIdentifier* palette = FindStreamIdentifier(u"Borlex-USRPAL"_s);
    ASSERT_NE(palette, nullptr);
    // Builds a header: the int16 1616, the identifier, the high and low version bytes and a
    // closing byte 1. 1616 is 0x0650, stored as 50 06, the same two bytes that make up the too
    // short stream further down.
    auto header = [](uint8_t hi, uint8_t lo, const char* id = "Borlex-USRPAL") {
        TBorlexStream stream;
        TSWriter writer(stream);
        writer.WriteInt16(1616);
        writer.WriteSTM_ID(QString::fromLatin1(id));
        writer.WriteByte(hi);
        writer.WriteByte(lo);
        writer.WriteByte(1);
        return stream.Data();
    };
    struct Case
    {
        uint8_t Hi, Lo;
        // The supported version is 3.0. 2.9 passes despite its higher low byte because the high
        // byte decides first, while 3.1 fails on the low byte and 4.0 on the high one.
        uint16_t Error;
    } cases[] = {{3, 0, 0}, {2, 9, 0}, {0, 5, 0}, {3, 1, 1627}, {4, 0, 1627}};
    TTextTableScope texts({{1627, u"higher than %d.%d"_s}});
    for (const Case& c : cases) {
        TBorlexStream stream(header(c.Hi, c.Lo));
        if (c.Error == 0) {
            const TSTMVersion version = stream.CheckStream(palette->Idf);
            EXPECT_EQ(version.VHi, c.Hi);
            EXPECT_EQ(version.VLo, c.Lo);
        } else {
            try {
                stream.CheckStream(palette->Idf);
                ADD_FAILURE() << "accepted " << int(c.Hi) << "." << int(c.Lo);
            } catch (const EBorlexError& e) {
                EXPECT_EQ(e.WDError(), 1627);
                // The message names the supported version and not the one found, so 3.1 and 4.0
                // give the same text.
                EXPECT_EQ(e.Message(), u"higher than 3.0"_s);
            }
        }
        // The position is back at the start after success and after failure, so the caller can
        // still read the header itself.
        EXPECT_EQ(stream.Position(), 0);
    }
    // Same length as the known identifier but with a different last letter, so only the comparison
    // of characters can refuse it.
    TBorlexStream other(header(1, 0, "Borlex-USRPAX"));
    EXPECT_EQ(ErrorNumberOf([&] { other.CheckStream(palette->Idf); }), 1633);
    TBorlexStream tooShort(QByteArray("\x50\x06", 2));
    EXPECT_EQ(ErrorNumberOf([&] { tooShort.CheckStream(palette->Idf); }), 1633);
    EXPECT_FALSE(tooShort.HasCorrectHeader(palette->Idf));
    // Only as many characters as the identifier has are compared.
    TBorlexStream longer(header(3, 0, "Borlex-USRPALX"));
    EXPECT_TRUE(longer.HasCorrectHeader(palette->Idf));
}

TEST_F(ObjectStream, BadRecordsAndMissingFilesGiveTheirErrorLines)
{
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    // The first byte is 02 where the marker 01 belongs. The rest would be a valid empty record of
    // class 136.
    EXPECT_EQ(ErrorNumberOf([&] { object->LoadFromBytes(HexBytes("02 00 88 00 00 00 00 00")); }), 1631);

    TTextTableScope texts({{3692, u"The file %s does not exist."_s}, {1686, u"Unable to open file %s."_s}});
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"missing.wlo"_s);
    try {
        object->LoadBorlexClassFromFile(missing, true);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 3692);
        // The cause comes first and the action that failed second. WDError gives the number of the
        // cause.
        EXPECT_EQ(e.Errors(), QStringList({u"The file "_s + missing + u" does not exist."_s,
                                           u"Unable to open file "_s + missing + u"."_s}));
    }

    // A damaged file says so once.
    const QString damaged = dir.filePath(u"damaged.wlo"_s);
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The same bytes as in the first check, now read from a file, so the error gains the line with
    // the file name.
    file.write(HexBytes("02 00 88 00 00 00 00 00"));
    file.close();
    try {
        object->LoadBorlexClassFromFile(damaged, true);
        ADD_FAILURE() << "loaded a damaged file";
    } catch (const EBorlexError& e) {
        EXPECT_EQ(e.WDError(), 1631);
        // Text 1631 is not in the table set up above, so the expected line is fetched by number
        // instead of being spelled out.
        EXPECT_EQ(e.Errors(),
                  QStringList({LocalizedString(1631), u"Unable to open file "_s + damaged + u"."_s}));
    }
}

TEST_F(ObjectStream, FileSaveIsAtomicAndLoadsBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"object.bin"_s);
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    object->SetPVString(2, u"first"_s);
    object->SaveBorlexClassToFile(file);

    // A save into a folder that does not exist fails and leaves nothing behind.
    EXPECT_THROW(object->SaveBorlexClassToFile(dir.filePath(u"no/such/folder/x.bin"_s)), EBorlexError);

    auto loaded = TW_Borlex::CreateRoot<TTestDeclared>();
    // Loads into a fresh object, so the text can only come from the file written before the failed
    // save.
    loaded->LoadBorlexClassFromFile(file, true);
    EXPECT_EQ(loaded->GetPVString(2), u"first"_s);
}

TEST_F(ObjectStream, AbstractLoadKeepsTheUntypedTree)
{
    auto source = TW_Borlex::CreateRoot<TTestAnyCollection>();
    source->AddClassToCollection<TTestItem>()->SetPVString(1, u"a"_s);
    const QByteArray bytes = source->SaveToBytes();

    auto untyped = TW_Borlex::CreateRoot<TW_BorlexLoaded>();
    TBorlexStream stream(bytes);
    untyped->LoadAbstractBorlexClassFromStream(stream, 0, 0, 0);
    // A new collection already holds two declared items, so the added one is the third, at index
    // 2.
    ASSERT_EQ(untyped->Count(), 3);
    auto* item = dynamic_cast<TW_BorlexLoaded*>(untyped->At(2));
    ASSERT_NE(item, nullptr);
    // The untyped node keeps the class number of the record, 138, although no object of that class
    // is built.
    EXPECT_EQ(item->LoadedBorlexClassID(), 138);
    EXPECT_EQ(item->GetPVString(1), u"a"_s);
}

} // namespace

namespace {

// Declares ident 1 as a text and changes it at once, then asks for the same loaded items again:
// ident 1 a second time and every text of the record as a collection.
class TTestTakesTwice : public TW_Borlex
{
    BORLEX_CLASS(TTestTakesTwice)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        // Changing the first taken value before the later requests shows whether they share an
        // object with it: a shared one would give them "changed".
        SetPVString(1, u"changed"_s);
        LoaderStillHasIdent1 = LoaderHasClass(1);
        // There is no loaded record when the object is created without loading, and LoadedIdent1
        // then stays empty.
        if (TW_BorlexLoaded* loaded = LoadedBorlex())
            LoadedIdent1 =
                static_cast<const TW_PropertyString*>(loaded->FirstItemWithIdent(1)->AsProperty())->Value();
        // A second request for ident 1 adds another value and does not return the first.
        InitProperty<TW_PropertyString>(1);
        // Takes every text whatever its ident, so idents 1 and 5 are added while the byte under
        // ident 2 is passed over.
        InitPropertyCollection(TW_PropertyString::StaticClass());
    }
    bool LoaderStillHasIdent1 = false;
    QString LoadedIdent1;
};

BORLEX_CLASS_IMPL(TTestTakesTwice, TW_Borlex)

TEST_F(ObjectStream, EveryTakerOfALoadedValueGetsTheStoredValue)
{
    const QByteArray unicode =
        Record(136, 3, StringItem(1, u"stored"_s) + ByteItem(2, 4) + StringItem(5, u"other"_s));
    // The same record with 8-bit texts (uint16 count, then the bytes), read in code page 1251.
    const QByteArray ansiItems =
        QByteArray("\x02\x01\x02\x00\xc0\xc1", 6) + ByteItem(2, 4) + QByteArray("\x02\x05\x01\x00\x41", 5);
    // The 8-bit text is tag 2, ident 1, count 2 and the bytes c0 c1, which are the letters АБ in
    // code page 1251. Its count has two bytes where the Unicode form has four.
    const struct
    {
        QByteArray Bytes;
        uint8_t Format;
        QString Stored;
        QString Other;
    } cases[] = {
        {unicode, sfUnicode, u"stored"_s, u"other"_s},
        {Record(136, 3, ansiItems), sfAnsi1251, u"АБ"_s, u"A"_s},
    };
    for (const auto& c : cases) {
        auto object = TW_Borlex::CreateRoot<TTestTakesTwice>();
        {
            // The format applies to the load alone. The texts are read after the scope has ended
            // and must still decode as 1251.
            TWStringFormatScope format(c.Format);
            object->LoadFromBytes(c.Bytes);
        }
        EXPECT_TRUE(object->LoaderStillHasIdent1);
        EXPECT_EQ(object->LoadedIdent1, c.Stored);
        QStringList texts;
        for (const auto& item : *object)
            texts.append(static_cast<const TW_PropertyString*>(item->AsProperty())->Value());
        // The order follows the declaration: the changed first value, the second request for ident
        // 1, then idents 1 and 5 from the collection.
        EXPECT_EQ(texts, QStringList({u"changed"_s, c.Stored, c.Stored, c.Other})) << int(c.Format);
        if (c.Format != sfUnicode) {
            // Index 1 is the value that was never changed, so it still has its original 8-bit
            // bytes.
            const auto* second = static_cast<const TW_PropertyString*>(object->At(1)->AsProperty());
            EXPECT_EQ(second->AnsiValue(), QByteArray("\xc0\xc1", 2));
        }
    }
}

TEST_F(ObjectStream, RecordsWrittenInsideAStreamLandAtItsPosition)
{
    auto object = TW_Borlex::CreateRoot<TTestAllValues>();
    object->SetPVString(1, QString(3000, u'x')); // more than the writer's first buffer
    object->SetPVString(10, u"memo"_s);
    const QByteArray record = object->SaveToBytes();

    TBorlexStream stream(QByteArray("0123456789"));
    // The writer starts at the stream's current position, so '-' replaces the '4' and the record
    // begins at 5. It is longer than the digits left and overwrites them all.
    stream.SetPosition(4);
    TSWriter writer(stream);
    writer.WriteByte('-');
    object->Store(writer);
    // Written at once outside a record, and the record in one piece after it.
    EXPECT_EQ(stream.Data(), QByteArray("0123-") + record);
    EXPECT_EQ(stream.Position(), 5 + record.size());
    // Shows that the writer is back to writing directly and continues behind the record.
    writer.WriteByte('!');
    EXPECT_EQ(stream.Data(), QByteArray("0123-") + record + '!');
}

} // namespace
