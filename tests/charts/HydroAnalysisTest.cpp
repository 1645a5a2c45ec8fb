/*
 * Runs a water analysis in mg/l through THydroAnalysis::Check and compares the state, sums, error
 * and estimates it writes back into the record with values read from a table on disk. Piper, Durov
 * and Genese then derive their diagram points from that same record, so in these tests Check comes
 * first unless a test sets the fields by hand. Each test starts from its own copy of the analysis
 * W1 or from an empty record, because Check changes its argument. The protocol lines are compared
 * as whole strings, so wording, spacing and number format are part of what is tested.
 */
#include "charts/model/THydroAnalysis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace HydroAnalysisTestDetail {

// The values tests/fixtures/charts/ref/hydro.R computes from the rules of the check.
const QHash<QString, double>& Reference()
{
    // Read once, on first use, and shared by all tests. A file that cannot be opened leaves the
    // table empty for the whole run, so each lookup then fails by its key in Ref.
    static const QHash<QString, double> values = [] {
        QHash<QString, double> result;
        QFile file(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/ref/hydro.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return result;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.startsWith(u'#'))
                continue;
            const QStringList cells = line.split(u'\t');
            if (cells.size() == 2)
                result.insert(cells[0], cells[1].toDouble());
        }
        return result;
    }();
    return values;
}

double Ref(const char* name)
{
    // A fatal assertion cannot be used in a function that returns a value, so a missing key is
    // reported here and the test goes on. The NaN returned for it equals nothing and lies near
    // nothing, so the comparison that uses it fails too.
    const QString key = QString::fromLatin1(name);
    EXPECT_TRUE(Reference().contains(key)) << name;
    return Reference().value(key, std::numeric_limits<double>::quiet_NaN());
}

// W1 in mg/l: the major and minor ions and the pH.
Datensatz AnalysisW1()
{
    // The amounts are close to round equivalents: 80 mg/l Ca is about 4 meq/l, 244 mg/l HCO3 about
    // 4, 96 mg/l SO4 about 2 and 35.5 mg/l Cl about 1. Changing one shifts the ion balance and
    // with it the reference values.
    Datensatz data;
    auto& p = data.Param;
    p[hr_Ca] = 80;
    p[hr_Mg] = 24;
    p[hr_Na] = 23;
    p[hr_K] = 3.9;
    p[hr_HCO3] = 244;
    p[hr_Cl] = 35.5;
    p[hr_SO4] = 96;
    p[hr_NO3] = 6.2;
    p[hr_Fe] = 0.1;
    p[hr_Mn] = 0.05;
    p[hr_NH4] = 0.05;
    p[hr_NO2] = 0.02;
    p[hr_PO4] = 0.1;
    p[hr_PH] = 7.5;
    return data;
}

constexpr double Tolerance = 1e-6;

} // namespace HydroAnalysisTestDetail

using namespace HydroAnalysisTestDetail;

TEST(HydroAnalysis, CompleteAnalysisIsBalancedAndClassified)
{
    Datensatz data = AnalysisW1();
    QStringList protocol;
    const TDiagramInfoLog log = THydroAnalysis::Check(data, THydroMode::Long, &protocol);
    // The table holds doubles only, so whole-number states are cast back before they are compared.
    EXPECT_EQ(data.Durchfuehrbarkeit, static_cast<int>(Ref("W1.state")));
    EXPECT_NEAR(data.TDS, Ref("W1.tds"), Tolerance);
    EXPECT_NEAR(data.Fehler, Ref("W1.error"), Tolerance);
    EXPECT_EQ(data.Plausibility, static_cast<int>(Ref("W1.plausible")));
    EXPECT_EQ(log.Hauptinhalte_vollst, 2);
    EXPECT_TRUE(log.Nebeninhalte_vollst);
    EXPECT_TRUE(protocol.contains(u"Ion balance error in % : "_s + THydroAnalysis::Number(Ref("W1.protocol_error"))));
    // The literal pins sign and two decimals independently of the table and of Number, which the
    // line above uses on both sides of the format.
    EXPECT_TRUE(protocol.contains(u"Ion balance error in % : -0.42"_s)) << protocol.join(u'|').toStdString();
    EXPECT_TRUE(protocol.contains(u"Major compounds fully analysed (Ca,Mg,Na,K,HCO3/CO3,Cl,SO4)"_s));
    // m, p and the carbonate hardness are absent: nothing contradicts.
    EXPECT_FALSE(protocol.contains(u"Contradictory parameters :"_s));

    // Uses the record as Check left it. The call is asserted because the coordinates mean nothing
    // when no point was made.
    Piper_Parameter piper;
    ASSERT_TRUE(THydroAnalysis::Piper(data, piper));
    EXPECT_NEAR(piper.x_Kation, Ref("W1.piper1"), Tolerance);
    EXPECT_NEAR(piper.y_Kation, Ref("W1.piper2"), Tolerance);
    EXPECT_NEAR(piper.x_Anion, Ref("W1.piper3"), Tolerance);
    EXPECT_NEAR(piper.y_Anion, Ref("W1.piper4"), Tolerance);
    EXPECT_NEAR(piper.x_Vierstoff, Ref("W1.piper5"), Tolerance);
    EXPECT_NEAR(piper.y_Vierstoff, Ref("W1.piper6"), Tolerance);

    Durov_Parameter durov;
    ASSERT_TRUE(THydroAnalysis::Durov(data, durov));
    EXPECT_NEAR(durov.x_Kation, Ref("W1.durov1"), Tolerance);
    EXPECT_NEAR(durov.y_Kation, Ref("W1.durov2"), Tolerance);
    EXPECT_NEAR(durov.x_Anion, Ref("W1.durov3"), Tolerance);
    EXPECT_NEAR(durov.y_Anion, Ref("W1.durov4"), Tolerance);

    Valjasko_Parameter genese;
    QStringList geneseLines;
    ASSERT_TRUE(THydroAnalysis::Genese(data, genese, &geneseLines));
    EXPECT_EQ(genese.Typ, static_cast<int>(Ref("W1.genese_type")));
    EXPECT_NEAR(genese.x, Ref("W1.genese_x"), Tolerance);
    EXPECT_NEAR(genese.y, Ref("W1.genese_y"), Tolerance);
    EXPECT_EQ(genese.Genese_typ, static_cast<int>(Ref("W1.genesis")));
    EXPECT_EQ(genese.Interpretation, static_cast<int>(Ref("W1.certain")));
    // The whole list is compared, so order and count matter, as does the blank that ends the first
    // line.
    EXPECT_EQ(geneseLines,
              (QStringList{u"* Typ nach Valjasko/Rechlin/Schirrmeister : Sulfat-Natrium-Typ "_s,
                           u"* Genese-Typ nach Rechlin : 2"_s,
                           u"* Interpretationsicherheit für Valjasko-Diagramm und Genese-Typ vorhanden"_s}));
}

TEST(HydroAnalysis, IncompleteAnalyses)
{
    struct TCase
    {
        const char* Name;
        std::vector<int> Removed;
        const char* State;
        const char* Error;
    };
    // Error is null where the balance error is not compared, as for Na.
    const std::vector<TCase> cases = {
        {"without Cl", {hr_Cl}, "NoCl.state", "NoCl.error"},
        {"without Cl and SO4", {hr_Cl, hr_SO4}, "NoClSO4.state", "NoClSO4.error"},
        {"without K", {hr_K}, "NoK.state", "NoK.error"},
        {"without Na", {hr_Na}, "NoNa.state", nullptr},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Datensatz data = AnalysisW1();
        // An amount of 0 stands for "not analysed"; there is no separate flag.
        for (const int row : c.Removed)
            data.Param[row] = 0.0;
        QStringList protocol;
        THydroAnalysis::Check(data, THydroMode::Long, &protocol);
        EXPECT_EQ(data.Durchfuehrbarkeit, static_cast<int>(Ref(c.State)));
        if (c.Error) {
            EXPECT_EQ(data.Fehler, Ref(c.Error));
        }
        // With any of these ions missing the balance proves nothing, even where the gap was filled
        // by an estimate, so plausibility is 0 in all four cases.
        EXPECT_EQ(data.Plausibility, 0);
        EXPECT_TRUE(protocol.contains(u"Evaluation of ion balance impossible - interpretation uncertain"_s));
    }

    Datensatz noCl = AnalysisW1();
    noCl.Param[hr_Cl] = 0.0;
    QStringList protocol;
    const TDiagramInfoLog log = THydroAnalysis::Check(noCl, THydroMode::Long, &protocol);
    // Check writes the estimate into the record itself. The protocol gives this same number in
    // mmol(eq)/l, so the row no longer holds mg/l as the input did; running Check again on the
    // record would misread it.
    EXPECT_NEAR(noCl.Param[hr_Cl], Ref("NoCl.estimate"), Tolerance);
    EXPECT_EQ(log.substituierter_Hauptinhalt, u"Cl"_s);
    EXPECT_TRUE(log.subst_Hauptinhalt_plausi);
    EXPECT_EQ(log.fehlend_hauptinhalte, u"Cl"_s);
    EXPECT_TRUE(protocol.contains(u"Major compound not analysed :Cl"_s));
    EXPECT_TRUE(protocol.contains(u"Cl: estimated concentration using the ionic balance in mmol(eq)/l :"_s +
                                  THydroAnalysis::Number(Ref("NoCl.estimate"))));
    Piper_Parameter piper;
    // The anion point can be placed only because the estimate now fills the Cl row.
    ASSERT_TRUE(THydroAnalysis::Piper(noCl, piper));
    EXPECT_NEAR(piper.x_Anion, Ref("NoCl.piper3"), Tolerance);
    EXPECT_NEAR(piper.y_Anion, Ref("NoCl.piper4"), Tolerance);

    Datensatz noClSO4 = AnalysisW1();
    noClSO4.Param[hr_Cl] = 0.0;
    noClSO4.Param[hr_SO4] = 0.0;
    // The protocol is optional: null skips the lines, while the record is still filled.
    THydroAnalysis::Check(noClSO4, THydroMode::Long, nullptr);
    EXPECT_EQ(noClSO4.TDS, Ref("NoClSO4.tds"));

    // K alone missing: it stays 0 and nothing is estimated.
    Datensatz noK = AnalysisW1();
    noK.Param[hr_K] = 0.0;
    const TDiagramInfoLog noKLog = THydroAnalysis::Check(noK, THydroMode::Long, nullptr);
    EXPECT_EQ(noK.Param[hr_K], Ref("NoK.K"));
    EXPECT_TRUE(noKLog.substituierter_Hauptinhalt.isEmpty());

    // Na alone missing: Na is estimated from the balance.
    Datensatz noNa = AnalysisW1();
    noNa.Param[hr_Na] = 0.0;
    THydroAnalysis::Check(noNa, THydroMode::Long, nullptr);
    EXPECT_NEAR(noNa.Param[hr_Na], Ref("NoNa.estimate"), Tolerance);
}

TEST(HydroAnalysis, TabModeHeadsEveryLine)
{
    Datensatz data = AnalysisW1();
    data.Param[hr_Cl] = 0.0;
    QStringList protocol;
    THydroAnalysis::Check(data, THydroMode::Tab, &protocol);
    // In tab mode heading and message share one entry, split by a tab; the message is the same as
    // in long mode.
    EXPECT_TRUE(protocol.contains(u"* Major compounds missing\tMajor compound not analysed :Cl"_s));
    EXPECT_TRUE(protocol.contains(
        u"* Ion balance cannot be evaluated\tEvaluation of ion balance impossible - interpretation uncertain"_s));
}

TEST(HydroAnalysis, NegativeValuesAndCarbonateEstimates)
{
    EXPECT_EQ(THydroAnalysis::Normalise(-30), Ref("Norm.m30"));
    EXPECT_EQ(THydroAnalysis::Normalise(-70), Ref("Norm.m70"));
    EXPECT_EQ(THydroAnalysis::Normalise(-999), Ref("Norm.m999"));

    Datensatz data = AnalysisW1();
    // With m = 2.0 and p = 0.5, m - 2p leaves 1 meq/l of HCO3, about 61 mg/l, and 2p gives 1 meq/l
    // of CO3, about 30 mg/l. Both results stand in one protocol entry with a line break inside.
    data.Param[hr_HCO3] = 0.0;
    data.Param[hr_MValue] = 2.0;
    data.Param[hr_PValue] = 0.5;
    QStringList protocol;
    const TDiagramInfoLog log = THydroAnalysis::Check(data, THydroMode::Long, &protocol);
    EXPECT_NEAR(log.hco3_mp, Ref("MP.hco3_mp"), Tolerance);
    EXPECT_NEAR(log.co3_mp, Ref("MP.co3_mp"), Tolerance);
    EXPECT_EQ(log.Karbonat_Subst, 3);
    EXPECT_TRUE(protocol.contains(u"HCO3 from m-Value/p-Value in mg/l :61.00\nCO3 from m-Value/p-Value in mg/l :30.03"_s));
    // The estimates stand in for the carbonates: the analysis is complete.
    EXPECT_EQ(data.Durchfuehrbarkeit, 2);
}

TEST(HydroAnalysis, ContradictionsOnlyWithEvidence)
{
    // HCO3 analysed, no m, p or hardness: no estimate to contradict it.
    const TDiagramInfoLog plainLog = [] {
        Datensatz d = AnalysisW1();
        return THydroAnalysis::Check(d, THydroMode::Long, nullptr);
    }();
    // The indices of the plausibility table start at 1 here; row and column 0 are not looked at.
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 4; ++column)
            EXPECT_TRUE(plainLog.Karbonat_Subst_Plausi[row][column]) << row << "," << column;

    // An m-value that gives twice the analysed HCO3 contradicts it.
    Datensatz withM = AnalysisW1();
    // 8 mmol/l times 61 mg/mmol gives 488 mg/l, against the 244 analysed.
    withM.Param[hr_MValue] = 8.0;
    QStringList protocol;
    const TDiagramInfoLog log = THydroAnalysis::Check(withM, THydroMode::Long, &protocol);
    EXPECT_FALSE(log.Karbonat_Subst_Plausi[2][3]);
    EXPECT_TRUE(protocol.contains(u"Contradictory parameters :"_s));
    EXPECT_TRUE(protocol.contains(u"HCO3 and m-Value implausible\nHCO3 analysed in mg/l :244.00\n"
                                  u"HCO3 calculated in mg/l via m-Value :488.00"_s))
        << protocol.join(u'|').toStdString();
}

TEST(HydroAnalysis, NoPointWithoutDivisor)
{
    // Carbonates equal to the alkaline earths, no Cl and SO4: a type-1 water whose share has no
    // divisor.
    Datensatz data;
    data.Param[hr_Ca] = 1.0;
    data.Param[hr_HCO3] = 1.0;
    // Check is not run here, so the state it would set is given by hand, and the two equal ones
    // above reach Genese unconverted.
    data.Durchfuehrbarkeit = 1;
    Valjasko_Parameter genese;
    // A marker value: it must survive, which shows that a failed call leaves x alone. The protocol
    // still names the water type before it says why there is no point.
    genese.x = 7.0;
    QStringList protocol;
    EXPECT_FALSE(THydroAnalysis::Genese(data, genese, &protocol));
    EXPECT_EQ(genese.x, 7.0);
    ASSERT_EQ(protocol.size(), 2);
    EXPECT_EQ(protocol[0], u"* Typ nach Valjasko/Rechlin : Natrium-Karbonat-Typ "_s);
    EXPECT_EQ(protocol[1], u"No point: a share of the diagram has the divisor 0"_s);

    Durov_Parameter durov;
    // Without any ions there are no sums to take shares of, so both calls must report false.
    Datensatz empty;
    EXPECT_FALSE(THydroAnalysis::Durov(empty, durov));
    Piper_Parameter piper;
    EXPECT_FALSE(THydroAnalysis::Piper(empty, piper));
}

TEST(HydroAnalysis, ValuesThatAreNoNumbersAreAbsent)
{
    Datensatz data = AnalysisW1();
    // NaN compares unequal to 0, so a plain zero test would let it into the sums. The expected
    // values are those of the analysis whose Cl is 0.
    data.Param[hr_Cl] = std::numeric_limits<double>::quiet_NaN();
    THydroAnalysis::Check(data, THydroMode::Long, nullptr);
    EXPECT_EQ(data.Durchfuehrbarkeit, static_cast<int>(Ref("NoCl.state")));
    EXPECT_NEAR(data.Param[hr_Cl], Ref("NoCl.estimate"), Tolerance);
}
