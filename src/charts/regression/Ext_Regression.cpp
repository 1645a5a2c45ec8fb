/*
 * Fits a linear model through the inverse of the normal matrix X'X and derives its statistics on
 * demand. CreateCustomRegression marks input it cannot solve as near singular, so callers have to
 * test that before they use coefficients. The residual statistics come first: the prediction,
 * parameter and variance tables are built from them and are null when they are missing. The
 * regression owns these objects and creates them at the first request. Critical values and
 * p-values come from thin wrappers around GSL that answer 0 for arguments outside their domain.
 */
#include "charts/regression/Ext_Regression.h"

#include <gsl/gsl_cdf.h>
#include <gsl/gsl_errno.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// GSL reports a domain error through its handler, which aborts by default: the callers check
// their arguments and the results themselves.
void QuietGsl()
{
    // The handler is global to the process, so switching it off affects every user of GSL. The
    // flag makes this happen once, also when several threads arrive together, and each wrapper
    // calls it before its first GSL function.
    static std::once_flag once;
    std::call_once(once, [] { gsl_set_error_handler_off(); });
}

// The ends are excluded because the normal and Student quantiles are infinite there. A probability
// that is not a number fails both comparisons and is rejected too.
bool InsideUnit(double probability)
{
    return probability > 0.0 && probability < 1.0;
}

bool Finite(const Eigen::MatrixXd& m)
{
    return m.allFinite();
}

// The residual degrees of freedom n - p.
double ResidualDof(const TRegression& regression)
{
    return static_cast<double>(regression.NrOfObservations()) - regression.NrOfVariables();
}

} // namespace

namespace TRegressionDistributions {

double NormalP(double x)
{
    QuietGsl();
    return gsl_cdf_ugaussian_P(x);
}

// The 0 for an invalid probability is also the correct quantile of 0.5, so the result alone does
// not reveal a bad argument.
double NormalPinv(double probability)
{
    QuietGsl();
    return InsideUnit(probability) ? gsl_cdf_ugaussian_Pinv(probability) : 0.0;
}

double StudentTP(double t, double dof)
{
    QuietGsl();
    return dof < 1.0 ? 0.0 : gsl_cdf_tdist_P(t, dof);
}

// The upper tail, computed directly. Taking 1 - StudentTP would round to 0 far out, where the tail
// is smaller than the precision of a double near 1.
double StudentTQ(double t, double dof)
{
    QuietGsl();
    return dof < 1.0 ? 0.0 : gsl_cdf_tdist_Q(t, dof);
}

// Fewer than one degree of freedom gives 0, which turns a band or critical value built on it into
// 0 instead of raising an error.
double StudentTPinv(double probability, double dof)
{
    QuietGsl();
    if (!InsideUnit(probability) || dof < 1.0)
        return 0.0;
    return gsl_cdf_tdist_Pinv(probability, dof);
}

double FP(double f, double dof1, double dof2)
{
    QuietGsl();
    return (dof1 < 1.0 || dof2 < 1.0) ? 0.0 : gsl_cdf_fdist_P(f, dof1, dof2);
}

double FQ(double f, double dof1, double dof2)
{
    QuietGsl();
    return (dof1 < 1.0 || dof2 < 1.0) ? 0.0 : gsl_cdf_fdist_Q(f, dof1, dof2);
}

double FPinv(double probability, double dof1, double dof2)
{
    QuietGsl();
    if (!InsideUnit(probability) || dof1 < 1.0 || dof2 < 1.0)
        return 0.0;
    return gsl_cdf_fdist_Pinv(probability, dof1, dof2);
}

double ChiSquarePinv(double probability, double dof)
{
    QuietGsl();
    if (!InsideUnit(probability) || dof < 1.0)
        return 0.0;
    return gsl_cdf_chisq_Pinv(probability, dof);
}

} // namespace TRegressionDistributions

// --- Fit ---

TRegression::TRegression() = default;
TRegression::~TRegression() = default;

std::unique_ptr<TRegression> TRegression::CreateCustomRegression(const Eigen::MatrixXd& designMatrix,
                                                                 const Eigen::VectorXd& response,
                                                                 bool constantTerm)
{
    auto result = std::unique_ptr<TRegression>(new TRegression);
    TRegression& r = *result;
    // Only the address is kept. The caller's matrix must outlive the regression, because the
    // prediction statistics read it later; a temporary would leave a dangling pointer.
    r.FDesignMatrix = &designMatrix;
    // Only recorded: no column of ones is added here, so the design must already contain it.
    r.FConstantTerm = constantTerm;
    r.FNrOfObservations = static_cast<int32_t>(designMatrix.rows());
    r.FNrOfVariables = static_cast<int32_t>(designMatrix.cols());
    const Eigen::Index p = designMatrix.cols();
    // The shapes and values are checked before any product is formed. A rejected regression still
    // carries its counts, but coefficients and prediction are not computed.
    if (p == 0 || designMatrix.rows() != response.size() || !Finite(designMatrix) || !response.allFinite()) {
        r.FNearSingular = true;
        return result;
    }
    // A matrix of p by p, however many observations there are. Forming it squares the condition
    // number of the design, so nearly dependent columns show up sooner.
    const Eigen::MatrixXd m = designMatrix.transpose() * designMatrix;
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(m);
    // Relative to the largest pivot: a smaller one below 1e-12 of it counts as zero and lowers the
    // rank. Fewer rows than columns are caught the same way.
    qr.setThreshold(1e-12);
    if (qr.rank() < p) {
        r.FNearSingular = true;
        return result;
    }
    r.FSysTTimesSysInv = qr.inverse();
    if (!Finite(r.FSysTTimesSysInv)) {
        // Emptied so that no inverse with infinite entries stays behind in a regression marked as
        // near singular.
        r.FSysTTimesSysInv.resize(0, 0);
        r.FNearSingular = true;
        return result;
    }
    r.FResponse = response;
    // This is (X'X)^-1 X'y: the inverse is symmetric, so transposing the product X (X'X)^-1 gives
    // the same matrix as (X'X)^-1 X'.
    r.FCoefficients = (designMatrix * r.FSysTTimesSysInv).transpose() * response;
    r.FPrediction.resize(designMatrix.rows());
    for (Eigen::Index i = 0; i < designMatrix.rows(); ++i)
        r.FPrediction(i) = designMatrix.row(i).dot(r.FCoefficients);
    return result;
}

const TRegression_ResidualStats* TRegression::ResidualStatistic() const
{
    // The flag is set before the attempt, so a failure is remembered as null and not computed
    // again at each call. The pointer belongs to the regression and must not be deleted.
    if (!FResidualTried) {
        FResidualTried = true;
        FResidualStatistic = TRegression_ResidualStats::CreateFromRegression(*this);
    }
    return FResidualStatistic.get();
}

const TRegression_PredictionStats* TRegression::PredictionStatistic() const
{
    // Has no flag for a failed attempt: while the pointer is null, a later call tries again if the
    // residual statistics are available.
    if (!FPredictionStatistic && ResidualStatisticAvail())
        FPredictionStatistic = TRegression_PredictionStats::CreateFromRegression(*this);
    return FPredictionStatistic.get();
}

const TRegression_ParameterTable* TRegression::ParameterTable() const
{
    if (!FParameterTable && ResidualStatisticAvail())
        FParameterTable = TRegression_ParameterTable::CreateFromRegression(*this);
    return FParameterTable.get();
}

const TRegression_ANOVA* TRegression::AnovaTable() const
{
    if (!FAnovaTable && ResidualStatisticAvail())
        FAnovaTable = TRegression_ANOVA::CreateFromRegression(*this);
    return FAnovaTable.get();
}

// --- Residual statistics ---

std::unique_ptr<TRegression_ResidualStats> TRegression_ResidualStats::CreateFromRegression(const TRegression& regression)
{
    const int32_t n = regression.NrOfObservations();
    const int32_t p = regression.NrOfVariables();
    // Without more observations than variables, or without spread of the residuals, the estimated
    // variance and everything built on it would be infinite or undefined.
    if (regression.NearSingular() || n <= p)
        return nullptr;
    try {
        auto s = std::make_unique<TRegression_ResidualStats>();
        s->NrOfVariables = p;
        s->NrOfObservations = n;
        const Eigen::VectorXd& y = regression.Response();
        const Eigen::VectorXd& yHat = regression.Prediction();
        s->Residuals = y - yHat;
        const Eigen::VectorXd& e = s->Residuals;
        // Compensated summation keeps the rounding error small over many observations; each value
        // is divided by n before it is added.
        TKahanSum mean;
        for (Eigen::Index i = 0; i < n; ++i)
            mean.Add(e(i) / n);
        s->Mean = mean.Sum();
        TKahanSum variance;
        // The spread of the residuals around their own mean, over n - 1. It differs from
        // EstimatedVariance below, which takes the squares around 0 and divides by n - p.
        for (Eigen::Index i = 0; i < n; ++i)
            variance.Add((e(i) - s->Mean) * (e(i) - s->Mean) / (n - 1));
        s->Variance = variance.Sum();
        s->StdDev = std::sqrt(s->Variance);
        s->Min = e.minCoeff();
        s->Max = e.maxCoeff();
        s->SS_Err = e.dot(e);
        // The p fitted coefficients use up degrees of freedom: 10 observations, 2 variables and a
        // squared sum of 16 give 16 / 8 = 2.
        s->EstimatedVariance = s->SS_Err / (n - p);
        // The covariance of the coefficients. Its diagonal yields their standard errors, and the
        // prediction statistics use the whole matrix.
        s->CovarMat = regression.SysTTimesSysInv() * s->EstimatedVariance;
        TKahanSum yMean;
        for (Eigen::Index i = 0; i < n; ++i)
            yMean.Add(y(i) / n);
        const double yBar = yMean.Sum();
        TKahanSum total, resid, estim;
        for (Eigen::Index i = 0; i < n; ++i) {
            total.Add((y(i) - yBar) * (y(i) - yBar));
            resid.Add((y(i) - yHat(i)) * (y(i) - yHat(i)));
            estim.Add((yHat(i) - yBar) * (yHat(i) - yBar));
        }
        s->FSS_total = total.Sum();
        s->FSS_Resid = resid.Sum();
        s->FSS_Estim = estim.Sum();
        s->R_Squared = 1.0 - s->FSS_Resid / s->FSS_total;
        // Charges for the number of variables: with squared sums of 20 and 100, n = 10 and p = 2,
        // R_Squared is 0.8 and this is 1 - 2.5 / 11.11 = 0.775.
        s->Corrected_R_Squared = 1.0 - (s->FSS_Resid / (n - p)) / (s->FSS_total / (n - 1));
        // A total of 0 has already been divided by above, but that result is discarded here. The
        // negated comparisons reject values that are not numbers as well, so later divisions by
        // StdDev can rely on it being positive.
        if (!(s->StdDev > 0.0) || !(s->EstimatedVariance > 0.0) || !(s->FSS_total > 0.0))
            return nullptr;
        for (const double v : {s->Mean, s->Variance, s->StdDev, s->EstimatedVariance, s->R_Squared,
                               s->Corrected_R_Squared})
            if (!std::isfinite(v))
                return nullptr;
        if (!Finite(s->CovarMat))
            return nullptr;
        return s;
    } catch (...) {
        return nullptr;
    }
}

// Takes the error probability, not the confidence: an alpha of 0.05 asks for the 0.95 quantile
// here and for 0.975 in the two-sided variant.
double TRegression_ResidualStats::CalcCriticalTOneSided(double alpha) const
{
    return TRegressionDistributions::StudentTPinv(1.0 - alpha, NrOfObservations - NrOfVariables);
}

double TRegression_ResidualStats::CalcCriticalTTwoSided(double alpha) const
{
    return TRegressionDistributions::StudentTPinv(1.0 - alpha / 2.0, NrOfObservations - NrOfVariables);
}

// The distance of the mean in standard errors: 25 residuals with Mean 0.2 and StdDev 0.5 against 0
// give 5 * 0.2 / 0.5 = 2.
double TRegression_ResidualStats::CalcTTestValue(double assumedMean) const
{
    return std::sqrt(static_cast<double>(NrOfObservations)) * (Mean - assumedMean) / StdDev;
}

// True means that the mean differs significantly from zero, not that it passes as zero.
bool TRegression_ResidualStats::TestMeanZero(double alpha) const
{
    return std::fabs(CalcTTestValue(0.0)) > CalcCriticalTTwoSided(alpha);
}

std::unique_ptr<TRegression_ClassifiedChiSquareStats> TRegression_ResidualStats::CreateChiSquareStats(int32_t binNum) const
{
    return TRegression_ClassifiedChiSquareStats::CreateFromResidualStats(*this, binNum);
}

// --- Prediction statistics ---

std::unique_ptr<TRegression_PredictionStats> TRegression_PredictionStats::CreateFromRegression(const TRegression& regression)
{
    const TRegression_ResidualStats* rs = regression.ResidualStatistic();
    if (!rs)
        return nullptr;
    auto s = std::make_unique<TRegression_PredictionStats>();
    const Eigen::MatrixXd& x = regression.DesignMatrix();
    const Eigen::Index n = x.rows();
    s->FDegreesOfFreedom = ResidualDof(regression);
    s->MeanPredictionVariances.resize(n);
    s->MeanPredictionErrors.resize(n);
    s->SinglePredictionVariances.resize(n);
    s->SinglePredictionErrors.resize(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Eigen::VectorXd xi = x.row(i).transpose();
        // The variance of the fitted mean at this row, x' C x with C the covariance of the
        // coefficients. It grows as the row moves away from the bulk of the data.
        const double mean = xi.dot(rs->CovarMat * xi);
        s->MeanPredictionVariances(i) = mean;
        // Rounding can push a variance that is close to 0 slightly below it; without the bound the
        // root would not be a number.
        s->MeanPredictionErrors(i) = std::sqrt(std::max(mean, 0.0));
        // A single observation also scatters around the mean, so the residual variance is added.
        s->SinglePredictionVariances(i) = mean + rs->EstimatedVariance;
        s->SinglePredictionErrors(i) = std::sqrt(std::max(mean + rs->EstimatedVariance, 0.0));
    }
    return s;
}

void TRegression_PredictionStats::CalcMeanPredictionConfidenceBand(double confidenceLevel, Eigen::VectorXd& bands) const
{
    // Turns a two-sided level into a quantile: 0.95 becomes 1.95 / 2 = 0.975. The result holds
    // half widths, to be added to and subtracted from the prediction. A level of 1 or more gives t
    // = 0 and a band without width.
    const double t = TRegressionDistributions::StudentTPinv((confidenceLevel + 1.0) / 2.0, FDegreesOfFreedom);
    bands = MeanPredictionErrors * t;
}

void TRegression_PredictionStats::CalcSinglePredictionConfidenceBand(double confidenceLevel, Eigen::VectorXd& bands) const
{
    const double t = TRegressionDistributions::StudentTPinv((confidenceLevel + 1.0) / 2.0, FDegreesOfFreedom);
    bands = SinglePredictionErrors * t;
}

// --- Parameter table ---

std::unique_ptr<TRegression_ParameterTable> TRegression_ParameterTable::CreateFromRegression(const TRegression& regression)
{
    const TRegression_ResidualStats* rs = regression.ResidualStatistic();
    if (!rs)
        return nullptr;
    auto s = std::make_unique<TRegression_ParameterTable>();
    const Eigen::Index p = regression.NrOfVariables();
    const double dof = ResidualDof(regression);
    s->Estimates = regression.Coefficients();
    s->StandardErrors.resize(p);
    s->TStatistics.resize(p);
    s->PValues.resize(p);
    for (Eigen::Index j = 0; j < p; ++j) {
        // The root of the diagonal entry is the standard error of coefficient j; the ratio on the
        // next line tests whether that coefficient differs from 0.
        s->StandardErrors(j) = std::sqrt(rs->CovarMat(j, j));
        s->TStatistics(j) = s->Estimates(j) / s->StandardErrors(j);
        // 2 (1 - T(|t|)), with the upper tail taken directly so that tiny p-values keep their digits.
        s->PValues(j) = 2.0 * TRegressionDistributions::StudentTQ(std::fabs(s->TStatistics(j)), dof);
    }
    // One coefficient without usable figures discards the whole table, so a table that exists
    // holds finite numbers throughout.
    if (!s->StandardErrors.allFinite() || !s->TStatistics.allFinite() || !s->PValues.allFinite())
        return nullptr;
    return s;
}

// --- Analysis of variance ---

std::unique_ptr<TRegression_ANOVA> TRegression_ANOVA::CreateFromRegression(const TRegression& regression)
{
    const TRegression_ResidualStats* rs = regression.ResidualStatistic();
    if (!rs)
        return nullptr;
    try {
        auto s = std::make_unique<TRegression_ANOVA>();
        s->SumOfSquare_Model = rs->FSS_Estim;
        s->SumOfSquare_Errors = rs->FSS_Resid;
        s->SumOfSquare_Total = rs->FSS_total;
        // One variable is counted as the constant term. With 10 observations and 3 variables the
        // model has 2 and the errors 7, which add up to the total of 9.
        s->DOF_Model = regression.NrOfVariables() - 1;
        s->DOF_Errors = regression.NrOfObservations() - regression.NrOfVariables();
        s->DOF_Total = regression.NrOfObservations() - 1;
        return s;
    } catch (...) {
        return nullptr;
    }
}

double TRegression_ANOVA::PValue() const
{
    // A model with a single variable has nothing left to test beyond the constant, so it counts as
    // not significant.
    if (DOF_Model < 1 || DOF_Errors < 1)
        return 1.0;
    const double f = FStatistic();
    // An infinite F means the errors vanish beside the model and gives 0; an F that is not a
    // number fails the comparison and gives 1.
    if (!std::isfinite(f))
        return f > 0 ? 0.0 : 1.0;
    return std::clamp(TRegressionDistributions::FQ(f, DOF_Model, DOF_Errors), 0.0, 1.0);
}

// Takes the probability below the critical value: pass 0.95 for a test at 5 percent, unlike the
// Student functions above, which take alpha.
double TRegression_ANOVA::CalcCriticalFValue(double probability) const
{
    return TRegressionDistributions::FPinv(probability, DOF_Model, DOF_Errors);
}

// --- Chi-square test ---

std::unique_ptr<TRegression_ClassifiedChiSquareStats> TRegression_ClassifiedChiSquareStats::CreateFromResidualStats(
    const TRegression_ResidualStats& rs, int32_t binCount)
{
    if (binCount < 1 || !(rs.StdDev > 0.0))
        return nullptr;
    try {
        auto s = std::make_unique<TRegression_ClassifiedChiSquareStats>();
        const int32_t n = static_cast<int32_t>(rs.Residuals.size());
        s->NrOfObservations = n;
        s->BinCount = binCount;
        // The factor moves a negative minimum and a positive maximum slightly outward, so the
        // extreme residuals lie inside the bins and not on their edges.
        s->BinsMinimum = rs.Min * 1.001;
        s->BinsMaximum = rs.Max * 1.001;
        s->BinWidth = (s->BinsMaximum - s->BinsMinimum) / binCount;
        if (!(s->BinWidth > 0.0) || !std::isfinite(s->BinWidth))
            return nullptr;
        // The right edge of bin k in standard deviations from the mean; k = 0 is the left edge of
        // the first bin. With a minimum of -2, width 1, mean 0 and deviation 1, z(1) is -1.
        const auto z = [&](int32_t k) { return (s->BinsMinimum + k * s->BinWidth - rs.Mean) / rs.StdDev; };
        const auto phi = TRegressionDistributions::NormalP;
        s->DistriBins = Eigen::VectorXd::Zero(binCount);
        // Expected counts of the inner bins under a normal distribution; the loop runs only from
        // three bins up. The outer bins take the open tails, so the expected counts add up to n
        // when there are at least two bins.
        for (int32_t k = 2; k <= binCount - 1; ++k)
            s->DistriBins(k - 1) = (phi(z(k)) - phi(z(k - 1))) * n;
        // Must come before the last bin is set: with a single bin both assignments hit the same
        // element and the later one has to win.
        s->DistriBins(0) = phi(z(1)) * n;
        // The last bin takes what lies above the one before it; with a single bin, everything above
        // the bins' minimum.
        s->DistriBins(binCount - 1) = (1.0 - phi(z(binCount - 1))) * n;
        s->ErrorBins = Eigen::VectorXi::Zero(binCount);
        for (Eigen::Index i = 0; i < rs.Residuals.size(); ++i) {
            // Numbers the bins from 1: with a minimum of -2 and width 1, a residual of 0.5 gives
            // trunc(2.5) + 1 = 3, which is element 2.
            const double pos = std::trunc((rs.Residuals(i) - s->BinsMinimum) / s->BinWidth) + 1.0;
            // Residuals beyond the edges count in the first or last bin. Clamping while the value
            // is still a double also keeps the cast to an integer in range.
            const int32_t bin = static_cast<int32_t>(std::clamp(pos, 1.0, static_cast<double>(binCount)));
            ++s->ErrorBins(bin - 1);
        }
        TKahanSum chi;
        for (int32_t k = 0; k < binCount; ++k) {
            const double expected = s->DistriBins(k);
            // An expected count can underflow to 0 far out in a tail; such a bin is left out
            // because it would divide by zero. Otherwise 8 expected and 10 observed add 4 / 8 =
            // 0.5.
            if (expected != 0.0)
                chi.Add((expected - s->ErrorBins(k)) * (expected - s->ErrorBins(k)) / expected);
        }
        s->ChiSquare = chi.Sum();
        return s;
    } catch (...) {
        return nullptr;
    }
}

// The index starts at 1 and is not checked. With a minimum of -2 and width 1, index 3 runs from 0
// to 1 with its center at 0.5, matching the bin numbers used for counting above.
TBinRecord TRegression_ClassifiedChiSquareStats::GetBinRecord(int32_t index) const
{
    TBinRecord r;
    r.Left = BinsMinimum + (index - 1) * BinWidth;
    r.Right = BinsMinimum + index * BinWidth;
    r.Center = BinsMinimum + (index - 0.5) * BinWidth;
    return r;
}

double TRegression_ClassifiedChiSquareStats::CalcCriticalChiSquare(double alpha) const
{
    return TRegressionDistributions::ChiSquarePinv(1.0 - alpha, NrOfObservations - 1);
}
