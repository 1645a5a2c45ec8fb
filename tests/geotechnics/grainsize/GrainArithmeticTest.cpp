#include "foundation/errors/EBorlexError.h"
#include "foundation/text/TW_FormatSettings.h"
#include "geotechnics/grainsize/GrainSizeArithmetic.h"
#include "GrainReference.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QHash<QString, double>& Grain()
{
    return GrainReference();
}

const QHash<QString, double>& Hydro()
{
    return HydroReference();
}

void ExpectReference(double actual, const QHash<QString, double>& table, const QString& key)
{
    ExpectGrainReference(actual, table, key);
}

const std::vector<double> StandardSet = {63, 31.5, 16, 8, 4, 2, 1, 0.5, 0.25, 0.125, 0.063, 0};

TGrainSieveValues Sieves(const std::vector<double>& diameters, const std::vector<double>& residues, double weight)
{
    TGrainSieveValues analysis;
    analysis.NetWeight = weight;
    analysis.ProbeWeight = weight;
    for (size_t i = 0; i < diameters.size(); ++i) {
        TGrainSieveRow row;
        row.Diameter = diameters[i];
        row.Remainder = i < residues.size() ? residues[i] : 0;
        analysis.Rows.push_back(row);
    }
    return analysis;
}

TGrainSieveValues SieveG1()
{
    return Sieves(StandardSet, {0, 0, 50, 80, 100, 120, 150, 200, 150, 80, 40, 30}, 1000);
}

// The sum curve of a sieve analysis, finest sieve first, the pan left out.
TGrainCurve SumCurve(const TGrainSieveValues& analysis)
{
    TGrainCurve curve;
    for (size_t i = analysis.Rows.size() - 1; i-- > 0;)
        curve.push_back({analysis.Rows[i].Diameter, analysis.Rows[i].PassPercentAll});
    return curve;
}

TGrainRule StandardRule()
{
    TGrainRule rule;
    const double bounds[] = {0, 0.002, 0.063, 2, 63, 200};
    const char16_t* names[] = {u"T", u"U", u"S", u"G", u"X"};
    for (int i = 0; i < 5; ++i)
        rule.Ranges.push_back({bounds[i], bounds[i + 1], QString::fromUtf16(names[i])});
    rule.LowerValue = 15;
    rule.LowerSign = u"'"_s;
    rule.UpperValue = 30;
    rule.UpperSign = u"*"_s;
    return rule;
}

TGrainAgentValues Water()
{
    return GrainAgentFromFormulas(u"0.001*exp(-3.7188+578.919/($T$+135.604))"_s,
                                  u"1-($T$+288.9414)*sqr($T$-3.9863)/(508929.2*($T$+68.12963))"_s);
}

TGrainHydrometer HydrometerH1()
{
    TGrainHydrometer h;
    h.HeightScale = 15;
    h.Volume = 70;
    h.CrossSectionSurface = 35;
    h.HeightBody = 14;
    h.Scale = 2;
    h.FullKorr = 0;
    h.Height1 = 0.995;
    h.Height8 = 1.030;
    return h;
}

TGrainHydrometerValues AnalysisH1()
{
    TGrainHydrometerValues values;
    values.Mu = 50;
    values.Md = 50;
    values.GrainDensity = 2.65;
    values.HasAgent = true;
    values.HasHydrometer = true;
    values.Hydrometer = HydrometerH1();
    const double readings[][3] = {{0.5, 28, 20}, {1, 26, 20},  {2, 23, 20},     {5, 20, 20},
                                  {15, 16, 21},  {45, 12, 21}, {120, 10, 20.2}, {1440, 5, 20}};
    for (const auto& r : readings) {
        TGrainReading reading;
        reading.TimeD = r[0] / 1440;
        reading.R = r[1];
        reading.T = r[2];
        values.Readings.push_back(reading);
    }
    return values;
}

}

// ---- Sieves

TEST(GrainSieves, TheSampleG1GivesItsPassingSharesLargestGrainAndDg)
{
    TGrainSieveValues g1 = SieveG1();
    GrainRecalcSieves(g1, std::nullopt);
    for (size_t i = 0; i < g1.Rows.size(); ++i) {
        ExpectReference(g1.Rows[i].PassPercent, Grain(), u"sieve.pass.%1"_s.arg(i + 1));
        ExpectReference(g1.Rows[i].SingleRemainderPercent, Grain(), u"sieve.single.%1"_s.arg(i + 1));
        EXPECT_EQ(g1.Rows[i].PassPercentAll, g1.Rows[i].PassPercent);
    }
    EXPECT_DOUBLE_EQ(g1.Remainder, 1000);
    ExpectReference(g1.LargestGrain, Grain(), u"sieve.largest"_s);
    ExpectReference(g1.PortionWeight, Grain(), u"sieve.portion"_s);
    EXPECT_EQ(GrainDgSeriesFailure(g1.Rows), -1);
    ExpectReference(GrainDgOfSieves(g1.Rows), Grain(), u"sieve.dg"_s);
}

TEST(GrainSieves, ASeriesThatDoesNotHalveFailsAtItsFirstPair)
{
    TGrainSieveValues set = Sieves({10, 5, 3, 0}, {10, 20, 30, 40}, 100);
    GrainRecalcSieves(set, std::nullopt);
    EXPECT_EQ(GrainDgSeriesFailure(set.Rows), 2);
    EXPECT_EQ(set.Rows[2].Diameter, 3);
    // Equal largest shares: the finer pair.
    TGrainSieveValues ties = Sieves({4, 2, 1, 0}, {0, 40, 40, 20}, 100);
    GrainRecalcSieves(ties, std::nullopt);
    EXPECT_DOUBLE_EQ(GrainDgOfSieves(ties.Rows), 1.5);
}

TEST(GrainSieves, EdgeCasesOfTheMasses)
{
    // Without a sieved mass the percentages are 0, the sums and the largest grain are kept.
    TGrainSieveValues empty = SieveG1();
    empty.ProbeWeight = 0;
    GrainRecalcSieves(empty, std::nullopt);
    for (const TGrainSieveRow& row : empty.Rows) {
        EXPECT_EQ(row.PassPercent, 0);
        EXPECT_EQ(row.RemainderPercent, 0);
    }
    EXPECT_DOUBLE_EQ(empty.Rows.back().RemainderSum, 1000);
    EXPECT_DOUBLE_EQ(empty.LargestGrain, 31.5);
    EXPECT_EQ(GrainDgOfSieves(empty.Rows), 0);
    // Pre-sieving 400 of 1000: the whole sample's passing is 0.4 of the sieve's.
    const std::optional<double> factor = GrainPreSieveFactor(400, 1000);
    ASSERT_TRUE(factor.has_value());
    TGrainSieveValues presieved = SieveG1();
    GrainRecalcSieves(presieved, factor);
    ExpectReference(presieved.Rows[7].PassPercentAll, Grain(), u"sieve.presieved.8"_s);
    for (const TGrainSieveRow& row : presieved.Rows)
        EXPECT_NEAR(row.PassPercentAll, 0.4 * row.PassPercent, 1e-12);
    EXPECT_FALSE(GrainPreSieveFactor(400, 0).has_value());
    EXPECT_FALSE(GrainPreSieveFactor(400, std::numeric_limits<double>::quiet_NaN()).has_value());
    // One sieve: nothing is recalculated.
    TGrainSieveValues one = Sieves({2}, {10}, 100);
    GrainRecalcSieves(one, std::nullopt);
    EXPECT_EQ(one.Rows[0].RemainderSum, 0);
    EXPECT_EQ(GrainDgOfSieves(one.Rows), 0);
    // A stored mass that is no number counts 0.
    TGrainSieveValues broken = Sieves({2, 1, 0}, {std::numeric_limits<double>::quiet_NaN(), 50, 50}, 100);
    GrainRecalcSieves(broken, std::nullopt);
    EXPECT_DOUBLE_EQ(broken.Rows[0].PassPercent, 100);
    EXPECT_DOUBLE_EQ(broken.Rows[2].RemainderSum, 100);
    // Koehn: the same sums against its own reference mass, no largest grain.
    std::vector<TGrainSieveRow> koehn = Sieves({0.063, 0.02, 0.0063, 0.002, 0}, {0, 10, 20, 30, 40}, 100).Rows;
    GrainRecalcKoehn(200, koehn);
    EXPECT_DOUBLE_EQ(koehn[2].PassPercent, 85);
    EXPECT_DOUBLE_EQ(koehn[2].SingleRemainderPercent, 10);
    EXPECT_DOUBLE_EQ(koehn[4].PassPercentAll, 50);
}

// ---- The passing curve

TEST(GrainCurve, TheParametersOfG1)
{
    TGrainSieveValues g1 = SieveG1();
    GrainRecalcSieves(g1, std::nullopt);
    const TGrainWorkingCurve curve(SumCurve(g1), {});
    const TGrainParameterValues values = GrainParameters(curve);
    ExpectReference(values.d10, Grain(), u"g1.d10"_s);
    ExpectReference(values.d20, Grain(), u"g1.d20"_s);
    ExpectReference(values.d30, Grain(), u"g1.d30"_s);
    ExpectReference(values.d50, Grain(), u"g1.d50"_s);
    ExpectReference(values.d60, Grain(), u"g1.d60"_s);
    ExpectReference(values.d90, Grain(), u"g1.d90"_s);
    ExpectReference(values.U, Grain(), u"g1.U"_s);
    ExpectReference(values.C, Grain(), u"g1.C"_s);
    ExpectReference(GrainFg(values.U), Grain(), u"g1.Fg"_s);
    const TGrainParameterTexts texts = GrainParameterTexts(curve, 1);
    EXPECT_EQ(texts.U, u"9.6970"_s);
    EXPECT_EQ(texts.C, u"0.8727"_s);
    EXPECT_EQ(texts.Hazen, u"U>5"_s);
    EXPECT_EQ(texts.Beyer, u"2.363E-04"_s);
    EXPECT_EQ(texts.BeyerLagerung, u"2.229E-02"_s);
    EXPECT_EQ(texts.Seelheim, u"3.570E-03"_s);
    EXPECT_EQ(texts.USBR, QString());
    EXPECT_EQ(texts.KeyNumber, u"01540"_s);
    EXPECT_EQ(texts.d10, u"0.1719"_s);
    EXPECT_EQ(GrainKeyName(curve, StandardRule()), u"S*(62%),g*(35%)"_s);
    EXPECT_EQ(GrainDIN18196(curve, 0, 0), u"SI"_s);
    // The numbers behind the texts, from the reference.
    ExpectReference(0.008 * values.d10 * values.d10, Grain(), u"g1.beyer"_s);
    ExpectReference(curve.Y(0.063), Grain(), u"g1.fines"_s);
    ExpectReference(curve.Y(2), Grain(), u"g1.below2"_s);
    ExpectReference(curve.Y(63) - curve.Y(2), Grain(), u"g1.share.4"_s);
    // A German user reads his separator.
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    TWFormatSettingsScope scope(german);
    const TGrainParameterTexts local = GrainParameterTexts(curve, 1);
    EXPECT_EQ(local.U, u"9,6970"_s);
    EXPECT_EQ(local.Beyer, u"2,363E-04"_s);
}

TEST(GrainCurve, CurvesAndTheirValues)
{
    struct Case
    {
        const char16_t* Name;
        TGrainCurve Points;
        double Flow, Roll;
        const char16_t *U, *C, *Hazen, *Beyer, *BeyerPacked, *Group;
    };
    const Case cases[] = {
        {u"sand", {{0.1, 5}, {0.2, 10}, {0.8, 60}, {2, 100}}, 0, 0,
         u"4.0000", u"1.2100", u"4.640E-04", u"3.600E-04", u"3.649E-02", u"SE"},
        {u"wide", {{0.063, 4.9}, {0.1, 10}, {0.4, 30}, {0.8, 60}, {2, 70}, {63, 100}}, 0, 0,
         u"8.0000", u"2.0000", u"U>5", u"8.000E-05", u"7.851E-03", u"SW"},
        {u"fine", {{0.002, 20}, {0.063, 45}, {2, 100}}, 40, 20, u"", u"", u"U=0", u"U=0", u"U=0", u"TM"},
        {u"coarse", {{0.063, 15}, {0.2, 40}, {2, 100}}, 0, 0, u"", u"", u"U=0", u"U=0", u"U=0", u"S U oder T"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.Name);
        SCOPED_TRACE(name.toStdString());
        const TGrainWorkingCurve curve(c.Points, {});
        const TGrainParameterValues values = GrainParameters(curve);
        for (const char16_t* d : {u"d10", u"d20", u"d30", u"d50", u"d60", u"d90"}) {
            const QString key = QString::fromUtf16(d);
            const double value = key == u"d10"_s   ? values.d10
                                 : key == u"d20"_s ? values.d20
                                 : key == u"d30"_s ? values.d30
                                 : key == u"d50"_s ? values.d50
                                 : key == u"d60"_s ? values.d60
                                                   : values.d90;
            ExpectReference(value, Grain(), name + u"."_s + key);
        }
        ExpectReference(values.U, Grain(), name + u".U"_s);
        ExpectReference(values.C, Grain(), name + u".C"_s);
        ExpectReference(GrainFg(values.U), Grain(), name + u".Fg"_s);
        ExpectReference(curve.Y(0.063), Grain(), name + u".fines"_s);
        const TGrainParameterTexts texts = GrainParameterTexts(curve, 1);
        EXPECT_EQ(texts.U, QString::fromUtf16(c.U));
        EXPECT_EQ(texts.C, QString::fromUtf16(c.C));
        EXPECT_EQ(texts.Hazen, QString::fromUtf16(c.Hazen));
        EXPECT_EQ(texts.Beyer, QString::fromUtf16(c.Beyer));
        EXPECT_EQ(texts.BeyerLagerung, QString::fromUtf16(c.BeyerPacked));
        EXPECT_EQ(GrainDIN18196(curve, c.Flow, c.Roll), QString::fromUtf16(c.Group));
    }
}

TEST(GrainCurve, TheFineSoilsAndTheLimitsOfTheCurve)
{
    const TGrainWorkingCurve fine({{0.002, 20}, {0.063, 45}, {2, 100}}, {});
    EXPECT_EQ(GrainDIN18196(fine, 60, 45), u"OT"_s);
    EXPECT_EQ(GrainDIN18196(fine, 40, 0), QString());
    // Between the rules the group keeps what it had.
    EXPECT_EQ(GrainDIN18196(fine, 30, 25, u"kept"_s), u"UL"_s);
    EXPECT_EQ(GrainDIN18196(fine, 26, 20, u"kept"_s), u"kept"_s);
    // A sieve-only curve with 20 % at 0.063 mm gives no indicator.
    EXPECT_EQ(GrainIndicator(TGrainWorkingCurve({{0.063, 20}, {2, 100}}, {})), QString());
    // Shares 96 and 4: one component; 60, 40 and 0: two.
    TGrainRule rule;
    rule.Ranges = {{0, 2, u"S"_s}, {2, 63, u"G"_s}};
    EXPECT_EQ(GrainKeyName(TGrainWorkingCurve({{0.063, 0}, {2, 96}, {63, 100}}, {}), rule), u"S(96%)"_s);
    rule.Ranges.push_back({63, 100, u"X"_s});
    EXPECT_EQ(GrainKeyName(TGrainWorkingCurve({{0.063, 0}, {2, 60}, {63, 100}}, {}), rule), u"S(60%),g(40%)"_s);
    // A quality whose scaled values do not fit 32 bits: an empty curve, every value 0 or empty.
    TGrainCurveSettings q9;
    q9.Quality = 9;
    const TGrainWorkingCurve empty({{0.1, 5}, {0.2, 10}, {0.8, 60}, {63, 100}}, q9);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(GrainParameters(empty).d10, 0);
    const TGrainParameterTexts texts = GrainParameterTexts(empty, 1);
    EXPECT_EQ(texts.U, QString());
    EXPECT_EQ(texts.KeyNumber, QString());
    EXPECT_EQ(texts.Hazen, u"U=0"_s);
    EXPECT_EQ(GrainKeyName(empty, StandardRule()), QString());
    EXPECT_EQ(GrainDIN18196(empty, 40, 20), QString());
    EXPECT_EQ(GrainFg(3), 8);
    EXPECT_EQ(GrainFg(5), 10);
    EXPECT_EQ(GrainFg(1), 0);
}

// ---- Hydrometer

TEST(GrainHydrometer, TheReadingsOfH1)
{
    TGrainHydrometerValues h1 = AnalysisH1();
    GrainRecalcReadings(h1, Water(), {});
    for (size_t i = 0; i < h1.Readings.size(); ++i) {
        const TGrainReading& r = h1.Readings[i];
        ExpectReference(r.Diameter, Hydro(), u"reading.%1.d"_s.arg(i + 1));
        const double si = Hydro().value(u"reading.%1.dsi"_s.arg(i + 1));
        EXPECT_NEAR(r.Diameter, si, 2e-4 * si);
        ExpectReference(r.PassPercent, Hydro(), u"reading.%1.pass"_s.arg(i + 1));
        EXPECT_EQ(r.PassPercentAll, r.PassPercent);
        EXPECT_DOUBLE_EQ(r.SingleRemainderPercent, (i == 0 ? 100 : h1.Readings[i - 1].PassPercent) - r.PassPercent);
    }
    // A first reading at a quarter minute.
    TGrainReading early;
    early.TimeD = 0.25 / 1440;
    early.R = 30;
    early.T = 20;
    ExpectReference(GrainReadingDiameter(h1.Hydrometer, Water(), 2.65, early), Hydro(), u"reading.9.d"_s);
}

TEST(GrainHydrometer, CorrectionsDepthAndScale)
{
    ExpectReference(GrainCt(25), Hydro(), u"ct.25"_s);
    ExpectReference(GrainCt(10), Hydro(), u"ct.10"_s);
    ExpectReference(GrainCt(20), Hydro(), u"ct.20"_s);
    ExpectReference(GrainEffectiveDepth(HydrometerH1(), 30), Hydro(), u"depth.30"_s);
    double r = 35;
    double rho = 1.035;
    EXPECT_FALSE(GrainCheckReading(HydrometerH1(), r, rho));
    EXPECT_NEAR(r, 30, 1e-9);
    EXPECT_DOUBLE_EQ(rho, 1.03);
    r = 20;
    rho = 1.02;
    EXPECT_TRUE(GrainCheckReading(HydrometerH1(), r, rho));
    // An empty scale interval is refused with its text.
    TGrainHydrometer broken = HydrometerH1();
    broken.Height1 = 1.03;
    broken.Height8 = 0.995;
    EXPECT_THROW(GrainEffectiveDepth(broken, 20), EBorlexError);
    broken.Height8 = 3;
    broken.Height1 = 3;
    EXPECT_THROW(GrainCheckReading(broken, r, rho), EBorlexError);
    // The law is left: no depth, no time, a liquid as dense as the grains.
    EXPECT_EQ(GrainStokesDiameter(0.001, 2.65, 0.998, 0, 60), 0);
    EXPECT_EQ(GrainStokesDiameter(0.001, 2.65, 0.998, 8, 0), 0);
    EXPECT_EQ(GrainStokesDiameter(0.001, 1, 1, 8, 60), 0);
    EXPECT_EQ(GrainStokesDiameter(std::numeric_limits<double>::quiet_NaN(), 2.65, 1, 8, 60), 0);
    // A formula that does not evaluate gives no diameter.
    TGrainReading reading;
    reading.TimeD = 1.0 / 1440;
    reading.R = 20;
    reading.T = 20;
    EXPECT_EQ(GrainReadingDiameter(HydrometerH1(), GrainAgentFromFormulas(u"exp("_s, u"1"_s), 2.65, reading), 0);
}

TEST(GrainHydrometer, JoiningTheSieveCurveAndTheReadyCheck)
{
    TGrainHydrometerJoin join;
    join.Combined = true;
    join.EqualDin = true;
    join.FinestSievePass = 40;
    TGrainHydrometerValues one;
    one.Mu = 50;
    one.Md = 50;
    one.GrainDensity = 2.65;
    one.HasAgent = one.HasHydrometer = true;
    one.Hydrometer = HydrometerH1();
    TGrainReading reading;
    reading.TimeD = 1.0 / 1440;
    reading.R = 40; // 100 / 50 x (40 + 0) = 80 % at 20 degrees
    reading.T = 20;
    one.Readings = {reading};
    GrainRecalcReadings(one, Water(), join);
    EXPECT_DOUBLE_EQ(one.Readings[0].PassPercent, 80);
    ExpectReference(one.Readings[0].PassPercentAll, Hydro(), u"combined.equaldin"_s);
    // Without the standard rule the first reading meets the finest sieve; a first reading of 0 %
    // gives nothing.
    join.EqualDin = false;
    TGrainHydrometerValues scaled = AnalysisH1();
    GrainRecalcReadings(scaled, Water(), join);
    EXPECT_DOUBLE_EQ(scaled.Readings[0].PassPercentAll, 40);
    EXPECT_NEAR(scaled.Readings[3].PassPercentAll, 40 - (56 - 40) * 40.0 / 56, 1e-12);
    join.PreSieveFactor = 0.5;
    GrainRecalcReadings(scaled, Water(), join);
    EXPECT_DOUBLE_EQ(scaled.Readings[0].PassPercentAll, 20);
    EXPECT_NEAR(scaled.Readings[3].PassPercentAll, 0.5 * (40 - (56 - 40) * 40.0 / 56), 1e-12);
    // A reading at 0 degrees is skipped; Mu 0 changes nothing.
    TGrainHydrometerValues cold = AnalysisH1();
    cold.Readings[1].T = 0;
    GrainRecalcReadings(cold, Water(), {});
    EXPECT_EQ(cold.Readings[1].Diameter, 0);
    EXPECT_GT(cold.Readings[2].Diameter, 0);
    TGrainHydrometerValues unready = AnalysisH1();
    unready.Mu = 0;
    EXPECT_FALSE(GrainHydrometerCanCalculate(unready));
    GrainRecalcReadings(unready, Water(), {});
    for (const TGrainReading& r : unready.Readings)
        EXPECT_EQ(r.Diameter, 0);
}
