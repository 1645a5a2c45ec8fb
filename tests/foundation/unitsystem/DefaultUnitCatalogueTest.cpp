/*
 * Checks the unit catalogue that ships as a file, and the process-wide conversion system loaded
 * from it. The first tests load the catalogue into a system of their own and look at its symbols,
 * its conversions against reference values and its byte-exact saving. The last three go through
 * LoadUnitConversionSystem, which sets shared state, so each of them holds a scope object that
 * frees the system again. Whether the file is absent or of the wrong type, an empty but usable
 * system has to be in place afterwards.
 */
#include "UnitSystemTestSupport.h"

#include "BorlexTestSupport.h"
#include "foundation/text/Ext_Units.h"
#include "schema/units/TW_UnitSystemsHolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace DefaultUnitCatalogueTestDetail {

// The tolerance is relative for expected values above 1 in size and absolute below. For kPa to
// ksf, 0.0208854342 with 1e-9 may be off by 1e-9, not by 1e-9 of its value.
bool Close(double actual, double expected, double relative)
{
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

// Makes the process-wide conversion system the test's own business and frees it afterwards.
struct TProcessUnitSystemScope
{
    // Tests declare the scope before anything else, so it is destroyed last, and it also runs when
    // a failed ASSERT leaves the test early.
    ~TProcessUnitSystemScope() { FreeUnitConversionSystem(); }
};

} // namespace DefaultUnitCatalogueTestDetail

using namespace DefaultUnitCatalogueTestDetail;

TEST(DefaultUnitCatalogue, KnowsEveryUnitOfTheMetricImperialSwitch)
{
    const auto system = LoadDefaultUnitSystem();
    // The switch table and the catalogue are maintained separately; a symbol added to the table
    // has to exist in the catalogue too.
    for (const TDynamicUnitDef& def : DynamicUnitDefs) {
        const QString symbol = QString::fromUtf16(def.UnitName);
        EXPECT_NE(system->FindUnit(symbol), nullptr) << symbol.toStdString();
    }
}

TEST(DefaultUnitCatalogue, EveryUnitConvertsIntoEveryOtherOfItsTypeAndBack)
{
    const auto system = LoadDefaultUnitSystem();
    const TWClass_GUnitSystem_UnitsGroups* groups = system->GetUnitGroups();
    ASSERT_GT(groups->GroupCount(), 10);
    int pairs = 0;
    for (qsizetype g = 0; g < groups->GroupCount(); ++g) {
        const TWClass_GUnitSystem_Units* units = groups->Group(g)->Units();
        // Runs over ordered pairs, including a unit with itself, so a group of n units gives n * n
        // pairs.
        for (qsizetype a = 0; a < units->UnitCount(); ++a) {
            for (qsizetype b = 0; b < units->UnitCount(); ++b) {
                const QString from = units->Unit(a)->SymbolShortName();
                const QString to = units->Unit(b)->SymbolShortName();
                // Several values, one of them negative, are needed because an error in an offset
                // or a factor could cancel out at a single value.
                for (const double x : {1.5, -20.25, 1234.5}) {
                    double there = 0.0;
                    double back = 0.0;
                    // Stops at once, since the way back would otherwise start from a value that
                    // was not computed.
                    ASSERT_TRUE(system->Convert(from, to, there, x))
                        << from.toStdString() << " -> " << to.toStdString();
                    ASSERT_TRUE(system->Convert(to, from, back, there))
                        << to.toStdString() << " -> " << from.toStdString();
                    EXPECT_TRUE(Close(back, x, 1e-9)) << from.toStdString() << " <-> " << to.toStdString()
                                                      << ": " << x << " came back as " << back;
                }
                ++pairs;
            }
        }
    }
    // The lower bound keeps the test from passing when groups load without units and the loops
    // have nothing to do.
    EXPECT_GT(pairs, 200);
}

TEST(DefaultUnitCatalogue, KnownConversions)
{
    struct Case
    {
        const char16_t* from;
        const char16_t* to;
        double value;
        double expected;
        double relative; // as exact as the reference value is given
    };
    // Temperatures test the offset as well as the factor: 212 degF gives 100 degC, and 0 K gives
    // -273.15 degC. The reference 0.15709 for kN/m3 to pcf has five digits, so that row allows
    // 1e-4. "kN/m2" is a symbol of the catalogue, while "kN/m^2" has to be parsed and expanded,
    // and both must give the same result.
    const Case cases[] = {
        {u"m", u"ft", 1, 3.28083989501, 1e-11},
        {u"ft", u"m", 1, 0.3048, 1e-15},
        {u"in", u"cm", 1, 2.54, 1e-15},
        {u"km", u"mm", 1, 1e6, 1e-15},
        {u"degC", u"degF", 0, 32, 1e-12},
        {u"degF", u"degC", 212, 100, 1e-12},
        {u"degC", u"K", 20, 293.15, 1e-15},
        {u"K", u"degC", 0, -273.15, 1e-15},
        {u"kPa", u"ksf", 1, 0.0208854342, 1e-9},
        {u"MPa", u"ksf", 1, 20.8854342, 1e-8},
        {u"psi", u"kPa", 1, 6.894757293168361, 1e-12},
        {u"kN/m2", u"kPa", 1, 1, 1e-15},
        {u"lbf", u"N", 1, 4.4482216152605, 1e-15},
        {u"MN", u"kN", 1, 1000, 1e-15},
        {u"m3", u"in3", 1.6387064e-5, 1, 1e-9},
        {u"ml", u"in3", 1, 0.0610237441, 1e-9},
        {u"ft3", u"ml", 1, 28316.846592, 1e-12},
        {u"cm3", u"ml", 1, 1, 1e-15},
        {u"l", u"m3", 1, 0.001, 1e-15},
        {u"kN/m3", u"pcf", 0.15709, 1, 1e-4},
        {u"Mg/m3", u"lb/ft3", 1, 62.42796, 1e-6},
        {u"g/cm3", u"Mg/m3", 1, 1, 1e-15},
        {u"Nmm/deg", u"in*lb/deg", 112.9848, 1, 1e-6},
        {u"g/cm", u"g/in", 1, 2.54, 1e-12},
        // Compound expressions that are no symbols of their own.
        {u"kN/m^2", u"kPa", 1, 1, 1e-15},
        {u"kg/m^3", u"Mg/m3", 1000, 1, 1e-15},
    };
    const auto system = LoadDefaultUnitSystem();
    for (const Case& c : cases) {
        const QString from = QString::fromUtf16(c.from);
        const QString to = QString::fromUtf16(c.to);
        double result = 0.0;
        ASSERT_TRUE(system->Convert(from, to, result, c.value))
            << from.toStdString() << " -> " << to.toStdString();
        EXPECT_TRUE(Close(result, c.expected, c.relative)) << from.toStdString() << " -> " << to.toStdString()
                                                           << ": " << result << " instead of " << c.expected;
    }
}

TEST(DefaultUnitCatalogue, DifferentQuantitiesDoNotConvert)
{
    const auto system = LoadDefaultUnitSystem();
    // Mass and weight per volume differ by the acceleration of gravity.
    EXPECT_FALSE(system->IsConvertable(u"Mg/m3"_s, u"kN/m3"_s));
    // The same distinction in imperial units: lb is a mass and lbf a force, so neither the
    // densities nor the units themselves may convert, however alike their numbers look.
    EXPECT_FALSE(system->IsConvertable(u"lb/ft3"_s, u"pcf"_s));
    EXPECT_FALSE(system->IsConvertable(u"m"_s, u"K"_s));
    EXPECT_FALSE(system->IsConvertable(u"lb"_s, u"lbf"_s));
}

TEST(DefaultUnitCatalogue, FileLoadsAndSavesUnchanged)
{
    const QByteArray original = UnitTestFileBytes(DefaultUnitConversionFile());
    // An empty read would leave nothing to compare with, so the test stops here.
    ASSERT_FALSE(original.isEmpty());
    const auto system = LoadDefaultUnitSystem();
    // Saving must reproduce the file byte for byte, so any change to the format or to the order of
    // entries shows up here.
    const QByteArray saved = system->SaveToBytes();
    EXPECT_EQ(saved, original);

    // The second pass loads the bytes just saved, and compares the objects as well as the bytes,
    // so that content lost in reading is noticed too.
    auto reloaded = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    reloaded->LoadFromBytes(saved);
    EXPECT_TRUE(system->Compare_ClassIdenticalWith(reloaded.get()));
    EXPECT_EQ(reloaded->SaveToBytes(), original);
}

TEST(DefaultUnitCatalogue, ProcessWideSystemFromTheSystemLibraryFolder)
{
    TProcessUnitSystemScope scope;
    QTemporaryDir folder;
    // Installations name the file in either case.
    ASSERT_TRUE(QFile::copy(DefaultUnitConversionFile(), folder.filePath(u"borlexunitconversion.sys"_s)));
    LoadUnitConversionSystem(folder.path());
    ASSERT_NE(UnitConversionSystem(), nullptr);
    EXPECT_TRUE(UnitConversionSystem()->HasUnitDefinitions());
    double feet = 0.0;
    // A conversion through the global accessor shows that the definitions were really read, not
    // just that a system object exists.
    EXPECT_TRUE(UnitConversionSystem()->Convert(u"m"_s, u"ft"_s, feet, 1.0));
}

TEST(DefaultUnitCatalogue, MissingFileLeavesAnEmptySystem)
{
    TProcessUnitSystemScope scope;
    QTemporaryDir folder;
    // Covers a folder without the file and no folder at all. Neither may raise or leave a null
    // system.
    for (const QString& systemLibraryFolder : {folder.path(), QString()}) {
        LoadUnitConversionSystem(systemLibraryFolder);
        // Fetched again in each round, because loading sets up the process-wide system anew and a
        // pointer from the round before must not be used.
        TWClass_GUnitSystem* system = UnitConversionSystem();
        ASSERT_NE(system, nullptr);
        EXPECT_FALSE(system->HasUnitDefinitions());
        EXPECT_FALSE(system->ExistsSymbol(u"m"_s));
        // 7.0 is a marker: a failed conversion must leave the caller's variable as it was.
        double target = 7.0;
        EXPECT_FALSE(system->Convert(u"m"_s, u"ft"_s, target, 1.0));
        EXPECT_EQ(target, 7.0);
        // Without definitions m is an unknown symbol, so it does not even convert to itself.
        EXPECT_FALSE(system->IsConvertable(u"m"_s, u"m"_s));
    }
}

TEST(DefaultUnitCatalogue, FileOfAnotherTypeIsRefusedAndLeavesAnEmptySystem)
{
    TProcessUnitSystemScope scope;
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QString::fromUtf16(UnitConversionFileName));
    // Writes a valid stream of a different root class under the expected file name, so the file is
    // found and it is the type that has to be refused.
    TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>()->SaveBorlexClassToFile(fileName);
    EXPECT_EQ(ErrorNumberOf([&] { LoadUnitConversionSystem(folder.path()); }), 1633);
    // The exception does not leave the accessor null: code that carries on after the error finds a
    // system without definitions.
    ASSERT_NE(UnitConversionSystem(), nullptr);
    EXPECT_FALSE(UnitConversionSystem()->HasUnitDefinitions());

    // Also a stream read without its file.
    auto system = TW_Borlex::CreateRoot<TWClass_GUnitSystem>();
    // The same error number for bytes alone shows that the refusal does not depend on a file name.
    const QByteArray otherType = TW_Borlex::CreateRoot<TWClass_UnitSystemsHolder>()->SaveToBytes();
    EXPECT_EQ(ErrorNumberOf([&] { system->LoadFromBytes(otherType); }), 1633);
}
