#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "measurements/TW_CalcFormulas.h"
#include "measurements/TW_Plausibilities.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MeasurementStandInsTest {

// Object records written by hand: marker, ident, class number, item count, items.
QByteArray Record(uint16_t classNumber, uint8_t ident, const QList<QByteArray>& items)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(1);
    writer.WriteByte(ident);
    writer.WriteWord16(classNumber);
    writer.WriteInt32(static_cast<int32_t>(items.size()));
    for (const QByteArray& item : items)
        writer.WriteBytes(item.constData(), item.size());
    return stream.Data();
}

QByteArray StringItem(uint8_t ident, const QString& text)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(TW_PropertyString::StreamTag);
    writer.WriteByte(ident);
    writer.WriteString(text);
    return stream.Data();
}

QByteArray Int32Item(uint8_t ident, int32_t value)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(TW_PropertyInt32::StreamTag);
    writer.WriteByte(ident);
    writer.WriteInt32(value);
    return stream.Data();
}

QByteArray RealItem(uint8_t ident, double value)
{
    TBorlexStream stream;
    TSWriter writer(stream);
    writer.WriteByte(TW_PropertyReal::StreamTag);
    writer.WriteByte(ident);
    writer.WriteDouble(value);
    return stream.Data();
}

// A collection as a later version might store it: items of the item class with nested children,
// a value of the collection itself and a child of a class number nobody knows.
QByteArray CollectionRecord(uint16_t classNumber, uint16_t itemClassNumber, uint8_t ident = 0)
{
    const QByteArray nested = Record(1172, 9, {StringItem(1, u"de"_s), StringItem(2, u"Grenzwert"_s)});
    const QByteArray first =
        Record(itemClassNumber, 0, {StringItem(1, u"pH range"_s), Int32Item(2, 3), RealItem(4, 6.5), nested});
    const QByteArray second = Record(itemClassNumber, 0, {StringItem(1, u"$A$ > 0"_s), Int32Item(2, -1)});
    const QByteArray unknown = Record(65001, 7, {StringItem(1, u"kept"_s)});
    return Record(classNumber, ident, {Int32Item(1, 2), first, second, unknown});
}

// Owns the two lists as a table structure does, under idents 3 and 4.
class TMesStandInOwner : public TW_Borlex
{
    BORLEX_CLASS(TMesStandInOwner)
    void InitProperties() override
    {
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
        InitBorlexClass<TWClass_Plausibilities>(3);
        InitBorlexClass<TWClass_CalcFormulas>(4);
    }
};
BORLEX_CLASS_IMPL(TMesStandInOwner, TW_Borlex)

class MeasurementStandIns : public ::testing::Test
{
protected:
    MeasurementStandIns() : Scope(Registry)
    {
        RegisterBorlexClasses(Registry);
        Registry.RegisterBorlexClass(TMesStandInOwner::StaticClass(), 60001);
    }

    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope;
};

TEST_F(MeasurementStandIns, TheTableMapsTheirNumbersToTheseClasses)
{
    EXPECT_EQ(Registry.GetBorlexClass(663), &TWClass_Plausibilities::StaticClass());
    EXPECT_EQ(Registry.GetBorlexClass(823), &TWClass_CalcFormulas::StaticClass());
}

TEST_F(MeasurementStandIns, LoadAndSaveGiveTheSameBytes)
{
    const QByteArray plausibilities = CollectionRecord(663, 662);
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    rules->LoadFromBytes(plausibilities);
    EXPECT_EQ(rules->SaveToBytes(), plausibilities);
    EXPECT_EQ(rules->CreateCopy()->SaveToBytes(), plausibilities);

    const QByteArray formulas = CollectionRecord(823, 822);
    auto calc = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    calc->LoadFromBytes(formulas);
    EXPECT_EQ(calc->SaveToBytes(), formulas);
    EXPECT_EQ(calc->CreateCopy()->SaveToBytes(), formulas);
}

TEST_F(MeasurementStandIns, AsChildrenOfAStructureTheyKeepTheirContent)
{
    const QByteArray stored =
        Record(60001, 0, {StringItem(1, u"LOCDEPTH"_s), CollectionRecord(663, 662, 3), Record(823, 4, {})});
    auto owner = TW_Borlex::CreateRoot<TMesStandInOwner>();
    owner->LoadFromBytes(stored);
    EXPECT_NE(owner->ChildAs<TWClass_Plausibilities>(3), nullptr);
    EXPECT_NE(owner->ChildAs<TWClass_CalcFormulas>(4), nullptr);
    EXPECT_EQ(owner->SaveToBytes(), stored);

    auto copy = TW_Borlex::CreateRoot<TMesStandInOwner>();
    copy->AssignClass(owner.get());
    EXPECT_EQ(copy->SaveToBytes(), stored);
}

TEST_F(MeasurementStandIns, NewListsAreEmptyAndStoreTheirClassNumber)
{
    auto owner = TW_Borlex::CreateRoot<TMesStandInOwner>();
    const QByteArray bytes = owner->SaveToBytes();
    EXPECT_TRUE(bytes.contains(HexBytes("01 03 97 02 00 00 00 00")));
    EXPECT_TRUE(bytes.contains(HexBytes("01 04 37 03 00 00 00 00")));
}

} // namespace MeasurementStandInsTest
