#include "BorlexTestSupport.h"

#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSWriter.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_Plausibilities.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MeasurementStandInsTest {

// Lists as stored by the program: rules and formulas with every item of their classes.
QByteArray RulesRecord(uint8_t ident = 0)
{
    const QByteArray rule = StreamRecord(662, 0,
                                         {StreamStringItem(1, u"pH range [PH]"_s),
                                          StreamStringItem(2, u"$WAN:PH$>14"_s), StreamStringItem(3, u"pH"_s),
                                          StreamByteItem(5, 1), StreamByteItem(6, 0), StreamByteItem(9, 1)});
    return StreamRecord(663, ident, {rule});
}

QByteArray FormulasRecord(uint8_t ident = 0)
{
    const QByteArray formula = StreamRecord(
        822, 0,
        {StreamStringItem(1, u"Sum"_s), StreamStringItem(2, u"$A$+$B$"_s), StreamStringItem(3, QString()),
         StreamInt32Item(4, 4 | 16), StreamStringItem(5, u"C"_s), StreamByteItem(6, 0), StreamByteItem(7, 0),
         StreamStringItem(8, QString()), StreamInt16Item(9, 0), StreamStringItem(10, QString()),
         StreamStringItem(11, QString())});
    return StreamRecord(823, ident, {formula});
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
        RegisterGISClasses(Registry);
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

TEST_F(MeasurementStandIns, StoredListsLoadWithTheirValuesAndSaveTheSameBytes)
{
    const QByteArray plausibilities = RulesRecord();
    auto rules = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    rules->LoadFromBytes(plausibilities);
    ASSERT_EQ(rules->Count(), 1);
    EXPECT_EQ(rules->Plausibility(0)->Name(), u"pH range [PH]"_s);
    EXPECT_EQ(rules->Plausibility(0)->PlausiType(), pt_Message);
    EXPECT_EQ(rules->Plausibility(0)->PlausiMode(), pm_Plausible);
    EXPECT_EQ(rules->SaveToBytes(), plausibilities);
    EXPECT_EQ(rules->CreateCopy()->SaveToBytes(), plausibilities);

    // On its own the formula list is the formula file, with its stream header.
    const QByteArray formulas = StreamHeader(u"Borlex-CalcFormulas"_s, 1, 0) + FormulasRecord();
    auto calc = TW_Borlex::CreateRoot<TWClass_CalcFormulas>();
    calc->LoadFromBytes(formulas);
    ASSERT_EQ(calc->Count(), 1);
    EXPECT_TRUE(calc->Formula(0)->Active());
    EXPECT_TRUE(calc->Formula(0)->OnlyComplete());
    EXPECT_EQ(calc->Formula(0)->Destination(), u"C"_s);
    EXPECT_EQ(calc->SaveToBytes(), formulas);
    EXPECT_EQ(calc->CreateCopy()->SaveToBytes(), formulas);

    // A rule stored with fewer items takes the defaults of the others.
    auto sparse = TW_Borlex::CreateRoot<TWClass_Plausibilities>();
    sparse->LoadFromBytes(StreamRecord(663, 0, {StreamRecord(662, 0, {StreamStringItem(2, u"$A$>1"_s)})}));
    ASSERT_EQ(sparse->Count(), 1);
    EXPECT_EQ(sparse->Plausibility(0)->Formula(), u"$A$>1"_s);
    EXPECT_EQ(sparse->Plausibility(0)->PlausiMode(), pm_UnPlausible);
    EXPECT_TRUE(sparse->Plausibility(0)->PlausiEnabled());
}

TEST_F(MeasurementStandIns, AsChildrenOfAStructureTheyKeepTheirContent)
{
    const QByteArray stored =
        StreamRecord(60001, 0, {StreamStringItem(1, u"LOCDEPTH"_s), RulesRecord(3), FormulasRecord(4)});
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
