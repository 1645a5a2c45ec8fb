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

// A collection as a later version might store it: items of the item class with nested children,
// a value of the collection itself and a child of a class number nobody knows.
QByteArray CollectionRecord(uint16_t classNumber, uint16_t itemClassNumber, uint8_t ident = 0)
{
    const QByteArray nested =
        StreamRecord(1172, 9, {StreamStringItem(1, u"de"_s), StreamStringItem(2, u"Grenzwert"_s)});
    const QByteArray first = StreamRecord(
        itemClassNumber, 0,
        {StreamStringItem(1, u"pH range"_s), StreamInt32Item(2, 3), StreamRealItem(4, 6.5), nested});
    const QByteArray second =
        StreamRecord(itemClassNumber, 0, {StreamStringItem(1, u"$A$ > 0"_s), StreamInt32Item(2, -1)});
    const QByteArray unknown = StreamRecord(65001, 7, {StreamStringItem(1, u"kept"_s)});
    return StreamRecord(classNumber, ident, {StreamInt32Item(1, 2), first, second, unknown});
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
    const QByteArray stored = StreamRecord(
        60001, 0,
        {StreamStringItem(1, u"LOCDEPTH"_s), CollectionRecord(663, 662, 3), StreamRecord(823, 4, {})});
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
