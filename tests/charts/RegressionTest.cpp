/*
 * Fits twelve groundwater rows with the regression engine and compares the results with reference
 * numbers from R. TGroundwaterRows turns the fixture into a design matrix and a response,
 * CreateCustomRegression fits them, and the tests then read the residual, parameter, variance and
 * prediction statistics from the result. References are looked up by name, and many are also
 * written out as digits, so the fixture and the engine are checked against each other. Further
 * tests cover designs without usable statistics, the distribution inverses outside their domain
 * and the defaults of the settings classes.
 */
#include "BorlexTestSupport.h"
#include "ChartTestSupport.h"

#include "charts/regression/Ext_Regression.h"
#include "charts/regression/TW_RegressionSettings.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using ChartTestSupport::TsvRows;

double RRef(const QString& name)
{
    return ChartTestSupport::RegressionRef(name);
}

// The margin grows with the expected number: 42.7186 at 1e-8 allows about 4.3e-7. It uses the
// absolute value because a negative reference, such as the smallest residual, would otherwise give
// a negative margin. An expected 0 would leave no margin at all, so the residual mean is compared
// in another way.
void ExpectRelative(double actual, const QString& name, double tolerance = 1e-8)
{
    const double expected = RRef(name);
    EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << name.toStdString();
}

// The twelve monthly rows: design matrix P, RIV and the constant (last), response GW.
struct TGroundwaterRows
{
    Eigen::MatrixXd X;
    Eigen::VectorXd Y;
    TGroundwaterRows()
    {
        const QList<QStringList> rows = TsvRows(QStringLiteral(BORLEX_FIXTURES_DIR "/charts/regr.tsv"));
        // A fatal check cannot be used in a constructor, so a wrong row count is reported here but
        // filling goes on. The first test therefore asserts the count again.
        EXPECT_EQ(rows.size(), 13); // the header and twelve months
        X.resize(rows.size() - 1, 3);
        Y.resize(rows.size() - 1);
        // Starts at 1 to skip the header, so row i of the file lands in row i - 1 of the matrix.
        // Field 0 is not used.
        for (qsizetype i = 1; i < rows.size(); ++i) {
            X(i - 1, 0) = rows[i][1].toDouble();
            X(i - 1, 1) = rows[i][2].toDouble();
            // The engine gets the constant as an ordinary column of ones. It must stay last,
            // because the tests read its coefficient and its t at index 2.
            X(i - 1, 2) = 1.0;
            Y(i - 1) = rows[i][3].toDouble();
        }
    }
};

} // namespace

TEST(RegressionEngine, FitsTheGroundwaterRowsAsR)
{
    const TGroundwaterRows rows;
    ASSERT_EQ(rows.X.rows(), 12);
    // The flag goes with a design that contains a constant column. It then counts 3 variables but
    // 2 free ones; the later fit without a constant passes false, and both of its columns count as
    // free.
    const auto r = TRegression::CreateCustomRegression(rows.X, rows.Y, true);
    // Fatal, because a singular fit has no coefficients and the indexed reads below would go past
    // the end.
    ASSERT_FALSE(r->NearSingular());
    EXPECT_EQ(r->NrOfObservations(), 12);
    EXPECT_EQ(r->NrOfVariables(), 3);
    EXPECT_EQ(r->NrOfFreeVariables(), 2);
    // The numbers R's lm(GW ~ P + RIV) gives (regr.R).
    EXPECT_NEAR(r->Coefficients()(0), 0.003794551889, 1e-12);
    EXPECT_NEAR(r->Coefficients()(1), 1.092474886498, 1e-11);
    EXPECT_NEAR(r->Coefficients()(2), 42.718638687306, 1e-10);
    ExpectRelative(r->Coefficients()(0), u"coef_P"_s);
    ExpectRelative(r->Coefficients()(1), u"coef_RIV"_s);
    ExpectRelative(r->Coefficients()(2), u"coef_const"_s);
    ExpectRelative(r->Prediction()(0), u"pred1"_s);

    // The statistics pointer can be null, so availability is asserted before it is dereferenced.
    ASSERT_TRUE(r->ResidualStatisticAvail());
    const TRegression_ResidualStats& rs = *r->ResidualStatistic();
    ExpectRelative(rs.R_Squared, u"r2"_s);
    ExpectRelative(rs.Corrected_R_Squared, u"r2_adj"_s);
    EXPECT_NEAR(rs.R_Squared, 0.9387052955, 1e-10);
    EXPECT_NEAR(rs.Corrected_R_Squared, 0.9250842500, 1e-10);
    ExpectRelative(rs.EstimatedVariance, u"est_variance"_s);
    ExpectRelative(rs.StdDev, u"resid_sd"_s);
    ExpectRelative(rs.Min, u"resid_min"_s);
    ExpectRelative(rs.Max, u"resid_max"_s);
    ExpectRelative(rs.FSS_Resid, u"ss_resid"_s);
    // Both fields are checked against the same reference: FSS_Resid and SS_Err must agree.
    ExpectRelative(rs.SS_Err, u"ss_resid"_s);
    ExpectRelative(rs.FSS_total, u"ss_total"_s);
    ExpectRelative(rs.FSS_Estim, u"ss_model"_s);
    // With a constant the residuals sum to nothing, up to the rounding of the normal equations;
    // compared to their spread.
    EXPECT_NEAR(rs.Mean, RRef(u"resid_mean"_s), 1e-10 * rs.StdDev);
    // Twelve rows less three variables leave 9 degrees of freedom. At 0.05 the two-sided value is
    // the Student quantile for 0.975, the one-sided value the smaller one for 0.95.
    EXPECT_NEAR(rs.CalcCriticalTTwoSided(0.05), 2.262157163, 1e-9);
    EXPECT_NEAR(rs.CalcCriticalTOneSided(0.05), 1.833112933, 1e-9);
    ExpectRelative(rs.CalcCriticalTTwoSided(0.05), u"t_crit_two"_s);
    ExpectRelative(rs.CalcCriticalTOneSided(0.05), u"t_crit_one"_s);
    // False is the expected answer for residuals whose mean is zero up to rounding.
    EXPECT_FALSE(rs.TestMeanZero(0.05));

    const TRegression_ParameterTable* table = r->ParameterTable();
    ASSERT_NE(table, nullptr);
    EXPECT_NEAR(table->TStatistics(0), 1.831590488, 1e-8);
    EXPECT_NEAR(table->TStatistics(1), 8.674373569, 1e-8);
    // The constant's t is the last, as its column is.
    EXPECT_NEAR(table->TStatistics(2), 115.340346733, 1e-8);
    // The order must match the columns of the design matrix, because the index j picks both the
    // table entry and the reference name, such as "se_RIV" for j = 1.
    const char* names[3] = {"P", "RIV", "const"};
    for (int j = 0; j < 3; ++j) {
        ExpectRelative(table->Estimates(j), u"coef_"_s + QLatin1StringView(names[j]));
        ExpectRelative(table->StandardErrors(j), u"se_"_s + QLatin1StringView(names[j]));
        ExpectRelative(table->TStatistics(j), u"t_"_s + QLatin1StringView(names[j]));
        // The p-values get a wider relative margin, 1e-6 instead of the default 1e-8.
        ExpectRelative(table->PValues(j), u"p_"_s + QLatin1StringView(names[j]), 1e-6);
    }

    const TRegression_ANOVA* anova = r->AnovaTable();
    ASSERT_NE(anova, nullptr);
    // The model has one degree per free variable, 2. The errors keep 12 - 3 = 9, and the total is
    // their sum, 11, one less than the number of rows.
    EXPECT_EQ(anova->DOF_Model, 2);
    EXPECT_EQ(anova->DOF_Errors, 9);
    EXPECT_EQ(anova->DOF_Total, 11);
    // This agrees with the R squared above: (0.938705 / 2) / (0.061295 / 9) is about 68.916.
    EXPECT_NEAR(anova->FStatistic(), 68.915804, 1e-6);
    ExpectRelative(anova->FStatistic(), u"F"_s);
    ExpectRelative(anova->PValue(), u"F_p"_s, 1e-6);
    EXPECT_NEAR(anova->PValue(), 3.4946e-6, 1e-10);
    // The argument is the probability 0.95 here, whereas the critical t and chi-square calls take
    // the significance 0.05. Passing one for the other gives a wrong limit without any error.
    EXPECT_NEAR(anova->CalcCriticalFValue(0.95), 4.256494729, 1e-9);
    ExpectRelative(anova->CalcCriticalFValue(0.95), u"F_crit"_s);

    const TRegression_PredictionStats* prediction = r->PredictionStatistic();
    ASSERT_NE(prediction, nullptr);
    Eigen::VectorXd bands;
    // The result comes back through the second argument, which is passed in empty and must be
    // sized to one entry per observation.
    prediction->CalcSinglePredictionConfidenceBand(0.95, bands);
    ASSERT_EQ(bands.size(), 12);
    EXPECT_NEAR(bands(0), 0.177903, 1e-6);
    ExpectRelative(bands(0), u"single_band1"_s);
    // The mean band is narrower than the single one everywhere.
    Eigen::VectorXd meanBands;
    prediction->CalcMeanPredictionConfidenceBand(0.95, meanBands);
    for (Eigen::Index i = 0; i < 12; ++i)
        EXPECT_LT(meanBands(i), bands(i));
}

TEST(RegressionEngine, ClassifiesTheResidualsAsR)
{
    const TGroundwaterRows rows;
    const auto r = TRegression::CreateCustomRegression(rows.X, rows.Y, true);
    ASSERT_TRUE(r->ResidualStatisticAvail());
    // The argument is the number of bins. The observed counts below, 3 + 1 + 3 + 3 + 2, add up to
    // the 12 residuals, so none is lost at the outer edges.
    const auto chi = r->ResidualStatistic()->CreateChiSquareStats(5);
    ASSERT_NE(chi, nullptr);
    EXPECT_EQ(chi->BinCount, 5);
    EXPECT_NEAR(chi->ChiSquare, 1.19902646, 1e-8);
    ExpectRelative(chi->ChiSquare, u"chi_square"_s);
    ExpectRelative(chi->BinWidth, u"bin_width"_s);
    const int observed[5] = {3, 1, 3, 3, 2};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(chi->ErrorBins(k), observed[k]) << k;
        EXPECT_EQ(chi->ErrorBins(k), static_cast<int>(RRef(u"obs_%1"_s.arg(k + 1))));
        ExpectRelative(chi->DistriBins(k), u"exp_%1"_s.arg(k + 1));
    }
    // Bins lie side by side from the widened minimum.
    const TBinRecord first = chi->GetBinRecord(1);
    const TBinRecord last = chi->GetBinRecord(5);
    ExpectRelative(first.Left, u"bins_min"_s);
    EXPECT_NEAR(first.Right - first.Left, chi->BinWidth, 1e-15);
    EXPECT_NEAR(first.Center, (first.Left + first.Right) / 2, 1e-15);
    EXPECT_NEAR(last.Right, chi->BinsMaximum, 1e-12);
    ExpectRelative(chi->CalcCriticalChiSquare(0.05), u"chi_crit"_s);
    // Zero bins cannot be classified, and the answer is null instead of an empty result. Callers
    // have to check for it.
    EXPECT_EQ(r->ResidualStatistic()->CreateChiSquareStats(0), nullptr);
}

TEST(RegressionEngine, OneBinHoldsEveryResidual)
{
    const TGroundwaterRows rows;
    const auto r = TRegression::CreateCustomRegression(rows.X, rows.Y, true);
    const TRegression_ResidualStats& rs = *r->ResidualStatistic();
    const auto chi = rs.CreateChiSquareStats(1);
    ASSERT_NE(chi, nullptr);
    EXPECT_EQ(chi->ErrorBins(0), 12);
    // (1 - Phi(z0)) N with z0 at the widened minimum.
    const double z0 = (rs.Min * 1.001 - rs.Mean) / rs.StdDev;
    // The single bin is expected to take the whole normal tail above z0, without a cut at the
    // largest residual. The expected count therefore stays a little below 12, while the observed
    // one is exactly 12.
    EXPECT_NEAR(chi->DistriBins(0), (1.0 - 0.5 * std::erfc(-z0 / std::sqrt(2.0))) * 12, 1e-12);
}

TEST(RegressionEngine, DegenerateDesignsGiveNoStatistics)
{
    const TGroundwaterRows rows;
    // Two identical columns: the system is singular.
    Eigen::MatrixXd twice(12, 3);
    // Eigen fills the matrix with the blocks from left to right: the first predictor twice, then
    // the constant.
    twice << rows.X.col(0), rows.X.col(0), rows.X.col(2);
    const auto singular = TRegression::CreateCustomRegression(twice, rows.Y, true);
    // A singular design does not raise an error. It leaves the vectors empty and the statistics
    // pointers null, so callers must ask NearSingular before they index anything.
    EXPECT_TRUE(singular->NearSingular());
    EXPECT_EQ(singular->Response().size(), 0);
    EXPECT_EQ(singular->Coefficients().size(), 0);
    EXPECT_FALSE(singular->ResidualStatisticAvail());
    EXPECT_EQ(singular->ParameterTable(), nullptr);
    EXPECT_EQ(singular->AnovaTable(), nullptr);
    EXPECT_EQ(singular->PredictionStatistic(), nullptr);

    // As many observations as variables: an exact fit without residual degrees of freedom.
    const Eigen::MatrixXd square = rows.X.topRows(3);
    const Eigen::VectorXd three = rows.Y.head(3);
    const auto exact = TRegression::CreateCustomRegression(square, three, true);
    EXPECT_FALSE(exact->NearSingular());
    EXPECT_FALSE(exact->ResidualStatisticAvail());
    EXPECT_EQ(exact->AnovaTable(), nullptr);
    // With 0 degrees of freedom the quantile is answered as 0.0, the same answer as for a
    // probability outside the domain.
    EXPECT_EQ(TRegressionDistributions::StudentTPinv(0.975, exact->NrOfObservations() - exact->NrOfVariables()), 0.0);

    // A response exactly linear in the columns: residuals without spread.
    const Eigen::VectorXd linear = rows.X.col(0) * 0.5 + rows.X.col(1) * 2.0;
    Eigen::MatrixXd xy(12, 2);
    xy << rows.X.col(0), rows.X.col(1);
    // The design has no column of ones, hence false. The known factors 0.5 and 2.0 have to come
    // back as the coefficients.
    const auto perfect = TRegression::CreateCustomRegression(xy, linear * 1.0, false);
    EXPECT_FALSE(perfect->NearSingular());
    EXPECT_NEAR(perfect->Coefficients()(0), 0.5, 1e-9);
    EXPECT_EQ(perfect->NrOfFreeVariables(), 2);
    // Either outcome is accepted, because rounding decides whether any spread is left. A null
    // pointer passes, but statistics that do exist must not hold a division by zero.
    if (const TRegression_ResidualStats* rs = perfect->ResidualStatistic()) {
        // Rounding may leave a trace of spread; then every value is finite.
        EXPECT_GT(rs->StdDev, 0.0);
        EXPECT_TRUE(std::isfinite(rs->R_Squared));
        EXPECT_NEAR(rs->R_Squared, 1.0, 1e-9);
    }
}

TEST(RegressionEngine, AnovaPStaysAProbability)
{
    const TGroundwaterRows rows;
    // The fit of the rows, of each single column with the constant, and of a response that the
    // columns do not explain at all.
    std::vector<std::pair<Eigen::MatrixXd, Eigen::VectorXd>> cases;
    cases.emplace_back(rows.X, rows.Y);
    // Builds two designs of two columns each, one predictor with the constant, so that the degrees
    // of freedom differ from those of the full fit.
    for (int column = 0; column < 2; ++column) {
        Eigen::MatrixXd x(12, 2);
        x << rows.X.col(column), rows.X.col(2);
        cases.emplace_back(x, rows.Y);
    }
    Eigen::VectorXd noise(12);
    // The signs alternate, so the response sums to zero and has no trend that the predictors could
    // follow. This tests the end where p is large, while the groundwater fit gives about 3.5e-6.
    noise << 1, -1, 1, -1, 1, -1, 1, -1, 1, -1, 1, -1;
    cases.emplace_back(rows.X, noise);
    for (const auto& [x, y] : cases) {
        const auto r = TRegression::CreateCustomRegression(x, y, true);
        const TRegression_ANOVA* anova = r->AnovaTable();
        ASSERT_NE(anova, nullptr);
        // The pair of checks also catches NaN, because a comparison with it is false on both
        // sides.
        EXPECT_GE(anova->PValue(), 0.0);
        EXPECT_LE(anova->PValue(), 1.0);
    }
}

TEST(RegressionEngine, InversesAnswerZeroOutsideTheirDomain)
{
    using namespace TRegressionDistributions;
    // The ends 0 and 1 are outside the domain too, as the Student quantile is infinite there. The
    // answer is a plain 0.0, so callers cannot tell it from a true quantile of zero by the number
    // alone.
    for (const double probability : {0.0, 1.0, -0.5, 1.5})
        EXPECT_EQ(StudentTPinv(probability, 9), 0.0);
    // Here the probability is valid and the degrees of freedom are at fault: 0.5 is already too
    // few for the Student inverse.
    EXPECT_EQ(StudentTPinv(0.95, 0.5), 0.0);
    EXPECT_EQ(FPinv(0.95, 0, 9), 0.0);
    EXPECT_EQ(FPinv(1.0, 2, 9), 0.0);
    EXPECT_EQ(ChiSquarePinv(0.95, 0), 0.0);
    // The counterpart with valid arguments, which shows that zero is not simply the answer to
    // everything.
    EXPECT_GT(ChiSquarePinv(0.95, 11), 0.0);
}

TEST(RegressionSettings, DefaultsOfNewSettings)
{
    auto t = TW_Borlex::CreateRoot<TWClass_RegressionTTestSettings>();
    EXPECT_DOUBLE_EQ(t->Signifikanz(), 0.05);
    EXPECT_EQ(t->CuttingType(), Calc_TwoSided);
    // The default is Calc_TwoSided, so the other value is set to show that the setter really
    // changes something.
    t->SetCuttingType(Calc_OneSided);
    EXPECT_EQ(t->CuttingType(), Calc_OneSided);
    EXPECT_EQ(t->GetUserClassName(), u"Preferences"_s);
    EXPECT_EQ(t->ClassImageIndex(), 33);
    auto f = TW_Borlex::CreateRoot<TWClass_RegressionFTestSettings>();
    EXPECT_DOUBLE_EQ(f->Probability(), 0.95);
    auto chi = TW_Borlex::CreateRoot<TWClass_RegressionChiTestSettings>();
    EXPECT_EQ(chi->BinCount(), 5);
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    // Each settings class must be registered under its own number, which is how an object can be
    // created without naming its type.
    EXPECT_EQ(registry.GetBorlexClass(1202), &TWClass_RegressionTTestSettings::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1241), &TWClass_RegressionFTestSettings::StaticClass());
    EXPECT_EQ(registry.GetBorlexClass(1203), &TWClass_RegressionChiTestSettings::StaticClass());
}
