#include "BorlexTestSupport.h"
#include "TestClasses.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSObject.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TW_StreamFormat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LegacyStream : public ::testing::Test
{
protected:
    TTestRegistry Classes;
};

TEST_F(LegacyStream, EightBitTextsFollowTheStringFormat)
{
    // A Byte object whose ident-2 String is stored in the 8-bit form: uint16 count + bytes.
    const QByteArray record = HexBytes("01 00 88 00 02 00 00 00 03 01 05 02 02 03 00 CF F0 E8");
    auto object = TW_Borlex::CreateRoot<TTestDeclared>();
    {
        TWStringFormatScope format(sfAnsi1251);
        object->LoadFromBytes(record);
    }
    EXPECT_EQ(object->GetPVString(2), u"При"_s);
    EXPECT_EQ(StringFormat(), sfUnicode);
    const auto* text = static_cast<const TW_PropertyString*>(object->GetProperty(2));
    EXPECT_EQ(text->AnsiValue(), HexBytes("CF F0 E8"));

    // Read with the system code page first, then decoded again as Cyrillic.
    {
        TWStringFormatScope format(sfAnsiSystem);
        object->LoadFromBytes(record);
    }
    EXPECT_NE(object->GetPVString(2), u"При"_s);
    object->PropertyValue2Cyrillic(2);
    EXPECT_EQ(object->GetPVString(2), u"При"_s);

    // Unicode reads leave no 8-bit text; a failed 8-bit load still restores Unicode.
    object->LoadFromBytes(object->SaveToBytes());
    EXPECT_TRUE(static_cast<const TW_PropertyString*>(object->GetProperty(2))->AnsiValue().isEmpty());
    EXPECT_THROW(
        {
            TWStringFormatScope format(sfAnsi1251);
            object->LoadFromBytes(record.left(record.size() - 1));
        },
        EBorlexError);
    EXPECT_EQ(StringFormat(), sfUnicode);
}

TEST(LegacyStreamText, CyrillicDetection)
{
    struct Case
    {
        QByteArray Text;
        bool Cyrillic;
    } cases[] = {
        {QByteArray("(RDC)abc"), true},
        {QByteArray("abc"), false},
        {QByteArray(), false},
        {HexBytes("C0 C1 41 42"), false},
        {HexBytes("C0 C1 41"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TSReader::IsCyrillicAnsiString(c.Text), c.Cyrillic) << c.Text.toHex().constData();

    TBorlexStream stream(HexBytes("C3 E4 E5") + QByteArray("abc"));
    TWStringFormatScope format(sfAnsiDetect);
    EXPECT_EQ(TSReader::ConvertAnsiString(HexBytes("C3 E4 E5")), u"Где"_s);
}

TEST(LegacyStreamPrimitives, FixedFieldsAndOldReals)
{
    // ReadString16 always takes 17 bytes, whatever the length byte says.
    QByteArray bytes = QByteArray(1, char(3)) + QByteArray("abcdefghijklmnop") + QByteArray(1, char(0x7F));
    bytes += HexBytes("81 00 00 00 00 00");                 // 1.0
    bytes += HexBytes("00 12 34 56 78 9A");                 // exponent 0: 0.0
    bytes += HexBytes("82 00 00 00 00 80");                 // -2.0
    bytes += HexBytes("7E CD CC CC CC 4C");                 // 0.2 (rounded to 11 digits)
    bytes += QByteArray("ab\0cdefgh", 9);                   // descriptor, ends at the zero byte
    TBorlexStream stream(bytes);
    TSReader reader(stream);
    EXPECT_EQ(reader.ReadString16(), u"abc"_s);
    EXPECT_EQ(reader.ReadByte(), 0x7F);
    EXPECT_EQ(reader.ReadReal(), 1.0);
    EXPECT_EQ(reader.ReadReal(), 0.0);
    EXPECT_EQ(reader.ReadReal(), -2.0);
    EXPECT_EQ(reader.ReadReal(), 0.2);
    EXPECT_EQ(reader.ReadDescriptor(), u"ab"_s);
    EXPECT_EQ(reader.Remaining(), 0);

    // String collections: sorted without duplicates (69), unsorted (70); other ids fail with 3208.
    TBorlexStream sorted(HexBytes("45 00 03 00 00 00 01 00 62 01 00 61 01 00 62 00"));
    TSReader sortedReader(sorted);
    EXPECT_EQ(sortedReader.ReadStrColl(), QStringList({u"a"_s, u"b"_s}));
    TBorlexStream unsorted(HexBytes("46 00 02 00 00 00 01 00 62 01 00 61"));
    TSReader unsortedReader(unsorted);
    EXPECT_EQ(unsortedReader.ReadUSStrColl(), QStringList({u"b"_s, u"a"_s}));
    TBorlexStream wrong(HexBytes("47 00 00 00 00 00"));
    TSReader wrongReader(wrong);
    EXPECT_EQ(ErrorNumberOf([&] { wrongReader.ReadStrColl(); }), 3208);
    TBorlexStream huge(HexBytes("46 00 FF FF FF 7F 01 00 62"));
    TSReader hugeReader(huge);
    EXPECT_EQ(ErrorNumberOf([&] { hugeReader.ReadUSStrColl(); }), 1631);
}

class TTestOldObject : public TSObject
{
public:
    void Load(TSReader& reader) override { Value = reader.ReadInt32(); }
    int32_t Value = 0;
    static std::unique_ptr<TSObject> Make() { return std::make_unique<TTestOldObject>(); }
};

TEST(LegacyStreamPrimitives, OldestFormatRegistry)
{
    // Numbers no class of the older files uses (those are registered at start-up).
    RegisterLegacyStreamClass(u"TTestOldObject"_s, &TTestOldObject::Make, 30000);
    EXPECT_EQ(ErrorNumberOf([] { RegisterLegacyStreamClass(u"TOther"_s, &TTestOldObject::Make, 30000); }), 3209);
    EXPECT_EQ(FindLegacyStreamClass(30001), nullptr);

    TBorlexStream stream(HexBytes("30 75 2A 00 00 00"));
    std::unique_ptr<TSObject> object = stream.Get();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<TTestOldObject*>(object.get())->Value, 42);

    TBorlexStream none(HexBytes("00 00"));
    EXPECT_EQ(none.Get(), nullptr);
    TBorlexStream truncated(HexBytes("30 75 2A"));
    EXPECT_EQ(ErrorNumberOf([&] { truncated.Get(); }), 1631);
    TBorlexStream unknown(HexBytes("31 75"));
    EXPECT_EQ(ErrorNumberOf([&] { unknown.Get(); }), 3208);
    UnregisterLegacyStreamClass(30000);
}

TEST(LegacyStreamPrimitives, SingleAnsiStringKeepsEveryByte)
{
    TBorlexStream stream;
    stream.WriteSingleAnsiString(u"{\\rtf1 Grüße}"_s);
    EXPECT_EQ(stream.Size(), 13);
    EXPECT_EQ(stream.ReadSingleAnsiString(), u"{\\rtf1 Grüße}"_s);
}

} // namespace
