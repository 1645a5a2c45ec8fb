/*
 * Checks the factors between measurement units and the way the unit table gets its entries. The
 * first test only reads the shared global table, while the second works on tables of its own,
 * which it can empty and reload freely. Stored tables are imitated by passing the bytes of one
 * table to another.
 */
#include "BorlexTestSupport.h"

#include "measurements/model/TW_MesTransformation.h"
#include "measurements/model/TW_MesTransformations.h"
#include "measurements/model/TW_MesUnit.h"
#include "measurements/model/TW_MesUnits.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace MesUnitsTest {

TEST(MesUnits, FactorsOfTheBuiltInTable)
{
    const TWClass_MesUnits& units = GlobalMesUnits();
    struct TCase
    {
        const char16_t* From;
        const char16_t* To;
        bool Known;
        double Factor;
    };
    // Factors are directional: mg/l to mg/kg TS is 10, yet the way back is unknown, not 0.1. Case
    // is ignored, and a unit converts to itself with 1, even when both are empty.
    const TCase cases[] = {
        {u"MG/L", u"µg/l", true, 1000},    {u"mg/l", u"mg/kg TS", true, 10},
        {u"µg/l", u"g/l", true, 0.000001}, {u"mS/m", u"mS/cm", false, 1},
        {u"µS/cm", u"mS/m", true, 0.1},    {u"mS/m", u"µS/cm", true, 10},
        {u"mg/l", u"mg/l", true, 1},       {u"", u"", true, 1},
        {u"", u"mg/l", false, 1},          {u"mg/l", u"", false, 1},
        {u"mg/kg TS", u"mg/l", false, 1},  {u"l/s", u"qbm/s", true, 0.001},
        {u"m", u"cm", true, 100},          {u"furlong", u"m", false, 1},
    };
    for (const TCase& c : cases) {
        // Starting at -1 proves that the call also writes the factor when it returns false, as the
        // unknown pairs expect 1.
        double factor = -1.0;
        const QString from = QString::fromUtf16(c.From);
        const QString to = QString::fromUtf16(c.To);
        EXPECT_EQ(units.TryGetFactor(from, to, factor), c.Known)
            << from.toStdString() << " " << to.toStdString();
        EXPECT_EQ(factor, c.Factor) << from.toStdString() << " " << to.toStdString();
        EXPECT_EQ(units.GetFactor(from, to), c.Factor);
    }
}

TEST(MesUnits, TheTableIsFilledOnlyWhenEmpty)
{
    auto units = TW_Borlex::CreateRoot<TWClass_MesUnits>();
    // Stops the test here on a wrong count, since the lines below index up to entry 13.
    ASSERT_EQ(units->Count(), 14);
    EXPECT_EQ(units->Unit(0)->MesUnitName(), u"mg/l"_s);
    EXPECT_EQ(units->Unit(0)->Transformations()->Count(), 4);
    EXPECT_EQ(units->Unit(13)->MesUnitName(), u"m"_s);

    // A table with entries is kept as it was stored.
    auto own = TW_Borlex::CreateRoot<TWClass_MesUnits>();
    // A new table already holds the 14 built-in units, so it must be emptied before it can stand
    // for one with a single entry.
    own->FreeAll();
    auto* unit = own->AddClassToCollection<TWClass_MesUnit>();
    unit->SetMesUnitName(u"ft"_s);
    unit->Transformations()->AddTransformation(u"m"_s, 0.3048);
    auto loaded = TW_Borlex::CreateRoot<TWClass_MesUnits>();
    loaded->LoadFromBytes(own->SaveToBytes());
    ASSERT_EQ(loaded->Count(), 1);
    EXPECT_EQ(loaded->GetFactor(u"FT"_s, u"M"_s), 0.3048);
    double factor = 0.0;
    // This pair is in the built-in table, so its absence shows that loading replaced the entries
    // and did not merge them.
    EXPECT_FALSE(loaded->TryGetFactor(u"mg/l"_s, u"µg/l"_s, factor));

    // An empty stored table fills itself again.
    own->FreeAll();
    loaded->LoadFromBytes(own->SaveToBytes());
    EXPECT_EQ(loaded->Count(), 14);
}

} // namespace MesUnitsTest
