/*
 * Turns table records into x/y pairs, fits one curve to them and derives the curve's table, bands
 * and texts. A CalcFit method starts the work through Fit: CollectPoints fills the shared
 * FCurveFit, then the fit of the chosen type returns its coefficients, constant first. A fit that
 * cannot use the points throws TCurveFitError, which Fit turns into a flag and a message.
 * CalcFitResultTable and the Text methods only read this stored state, so a fit has to run before
 * them. For cft_Exponential2 the stored y values are logarithms, and every reader of the points
 * has to allow for that.
 */
#include "charts/regression/Ext_CurveFit.h"

#include "charts/regression/Ext_Regression.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"

#include <eigen3/Eigen/Dense>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace ExtCurveFitDetail {

constexpr uint16_t TextCorrCoeff = 8467;
constexpr uint16_t TextFValue = 8545;
// Marks a quality, coefficient or curve value that does not exist. It compares unequal even to
// itself, so test it with std::isnan.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
// The F text of points whose y all lie on x.
constexpr double HugeFStat = 1e10;

// The least-squares coefficients of y over the columns f(x) (column 0 is 1), by column-pivoting
// QR; the rank tells whether the design was singular.
std::vector<double> LeastSquares(const std::vector<double>& xs, const std::vector<double>& ys, int32_t columns,
                                 const std::function<double(double, int32_t)>& column, bool& singular)
{
    const auto n = static_cast<Eigen::Index>(xs.size());
    std::vector<double> coeffs(static_cast<size_t>(columns), 0.0);
    // Fewer points than coefficients cannot fix them all: two points for the three columns of a
    // parabola set the flag at once.
    singular = n < columns;
    if (n == 0)
        return coeffs;
    Eigen::MatrixXd design(n, columns);
    Eigen::VectorXd response(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        for (int32_t j = 0; j < columns; ++j)
            design(i, j) = column(xs[size_t(i)], j);
        response(i) = ys[size_t(i)];
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(design);
    // Enough points can still lack rank, for instance when all share one x and its column is a
    // multiple of the column of ones. The flag does not stop the solve: coefficients come back
    // either way and the caller has to judge them.
    if (qr.rank() < columns)
        singular = true;
    const Eigen::VectorXd b = qr.solve(response);
    for (int32_t j = 0; j < columns; ++j)
        coeffs[size_t(j)] = b(j);
    return coeffs;
}

// 1 - SSres / SStot; 1 when y does not vary.
double Determination(const std::vector<double>& ys, const std::vector<double>& fitted)
{
    // Needs at least one y and as many fitted values. With ys 1, 2, 3 and fitted 1, 2, 4 the mean
    // is 2, ssTot 2 and ssRes 1, which gives 0.5.
    double mean = 0.0;
    for (const double y : ys)
        mean += y;
    mean /= double(ys.size());
    double ssTot = 0.0;
    double ssRes = 0.0;
    for (size_t i = 0; i < ys.size(); ++i) {
        ssTot += (ys[i] - mean) * (ys[i] - mean);
        ssRes += (ys[i] - fitted[i]) * (ys[i] - fitted[i]);
    }
    // The test keeps a constant y from dividing by zero. The result falls below 0 when the fitted
    // values miss y by more than the plain mean does.
    return ssTot == 0.0 ? 1.0 : 1.0 - ssRes / ssTot;
}

// Both vectors must have the same length, as only that of a is read. The 1/n factors of covariance
// and variances cancel and are left out: 1, 2, 3 against 2, 4, 6 gives sab 4, saa 2, sbb 8 and so
// 4 / sqrt(16) = 1.
double Pearson(const std::vector<double>& a, const std::vector<double>& b)
{
    const size_t n = a.size();
    if (n == 0)
        return 0.0;
    double ma = 0.0;
    double mb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= double(n);
    mb /= double(n);
    double sab = 0.0;
    double saa = 0.0;
    double sbb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // A series without spread would give 0 / 0; it counts as uncorrelated instead.
    return saa == 0.0 || sbb == 0.0 ? 0.0 : sab / std::sqrt(saa * sbb);
}

// A transformed-x fit with two coefficients: c0 + c1 * f(x).
std::vector<double> TwoCoefficientFit(const std::vector<double>& xs, const std::vector<double>& ys,
                                      double (*transform)(double), double& quality)
{
    // The flag stays local: points that all share one x still return coefficients and raise no
    // error.
    bool singular = false;
    const std::vector<double> coeffs = LeastSquares(
        xs, ys, 2, [transform](double x, int32_t j) { return j == 0 ? 1.0 : transform(x); }, singular);
    std::vector<double> fitted(xs.size());
    for (size_t i = 0; i < xs.size(); ++i)
        fitted[i] = coeffs[0] + coeffs[1] * transform(xs[i]);
    // Measured on the y values as entered, so for points stored as ln y the quality refers to the
    // logarithms.
    quality = Determination(ys, fitted);
    return coeffs;
}

double Identity(double x)
{
    return x;
}

// Needs an x other than 0; HyperbolFit checks every point before it passes this function on.
double Reciprocal(double x)
{
    return 1.0 / x;
}

// Needs an x above 0; LogFit checks every point before it passes this function on.
double NaturalLog(double x)
{
    return std::log(x);
}

// The coefficient as written in a formula: its absolute value in the general dot format.
QString Coeff(double c)
{
    // The sign is written by Sign or Leading. Keeping it here as well would write it twice: -3
    // becomes " - " from Sign and "3" from here.
    return Ext_FloatToStrGeneralDot(std::fabs(c));
}

// " - " before a negative coefficient, else " + ".
QString Sign(double c)
{
    return c < 0.0 ? u" - "_s : u" + "_s;
}

// The leading coefficient, "-" directly before a negative one.
QString Leading(double c)
{
    return (c < 0.0 ? u"-"_s : QString()) + Coeff(c);
}

} // namespace ExtCurveFitDetail

// --- Points and fits ---

void TCurveFitStatistics::Clear()
{
    FX.clear();
    FY.clear();
}

// FX and FY grow together, so one index names one pair in both; all fits and sums rely on this.
void TCurveFitStatistics::Enter(double x, double y)
{
    FX.push_back(x);
    FY.push_back(y);
}

std::vector<double> TCurveFitStatistics::LinearFit(double& quality) const
{
    if (Count() < 2)
        throw TCurveFitError("CalcLinFit: not enough data points");
    return ExtCurveFitDetail::TwoCoefficientFit(FX, FY, &ExtCurveFitDetail::Identity, quality);
}

std::vector<double> TCurveFitStatistics::ParabolFit(double& quality) const
{
    using namespace ExtCurveFitDetail;
    if (Count() < 3)
        throw TCurveFitError("CalcParabolFit: not enough data points");
    bool singular = false;
    // std::pow(x, 0) is 1 even for an x of 0, so column 0 is the constant term for every point.
    const std::vector<double> c =
        LeastSquares(FX, FY, 3, [](double x, int32_t j) { return std::pow(x, j); }, singular);
    std::vector<double> fitted(FX.size());
    for (size_t i = 0; i < FX.size(); ++i)
        fitted[i] = c[0] + c[1] * FX[i] + c[2] * FX[i] * FX[i];
    quality = Determination(FY, fitted);
    return c;
}

std::vector<double> TCurveFitStatistics::HyperbolFit(double& quality) const
{
    if (Count() < 3)
        throw TCurveFitError("CalcHyperbolFit: not enough data points");
    // Tested before the fit because a single x of 0 would put an infinity into the design matrix
    // and spoil all coefficients, not just one point.
    for (const double x : FX)
        if (x == 0.0)
            throw TCurveFitError("CalcHyperbolFit: x values must not be zero");
    return ExtCurveFitDetail::TwoCoefficientFit(FX, FY, &ExtCurveFitDetail::Reciprocal, quality);
}

std::vector<double> TCurveFitStatistics::LogFit(double& quality) const
{
    if (Count() < 3)
        throw TCurveFitError("CalcLogFit: not enough data points");
    // The negated comparison also rejects an x that is not a number, which x <= 0.0 would let
    // through.
    for (const double x : FX)
        if (!(x > 0.0))
            throw TCurveFitError("CalcLogFit: x values must not be negative or zero");
    return ExtCurveFitDetail::TwoCoefficientFit(FX, FY, &ExtCurveFitDetail::NaturalLog, quality);
}

// Does not throw for too few points; the shortage shows only in nearSingular. Grade 2 with two
// points has three columns, is flagged and still returns three coefficients.
std::vector<double> TCurveFitStatistics::PolyFit(int32_t grade, double& quality, bool& nearSingular) const
{
    using namespace ExtCurveFitDetail;
    // A negative grade is treated as 0, a constant, so the design has at least one column.
    grade = std::max(grade, 0);
    const std::vector<double> c =
        LeastSquares(FX, FY, grade + 1, [](double x, int32_t j) { return std::pow(x, j); }, nearSingular);
    std::vector<double> fitted(FX.size());
    for (size_t i = 0; i < FX.size(); ++i)
        fitted[i] = TCurveFitCalculator::CurveValue(cft_PolyFit, c, FX[i]);
    // Unlike Determination, the squared correlation cannot drop below 0, even when the design
    // lacks rank.
    const double r = Pearson(fitted, FY);
    quality = r * r;
    return c;
}

double TCurveFitStatistics::CorrelationCoefficient() const
{
    // Two points that differ in x and y lie on a line by nature and would report a perfect 1 or
    // -1, so no correlation is claimed for them.
    return Count() <= 2 ? 0.0 : ExtCurveFitDetail::Pearson(FX, FY);
}

double TCurveFitStatistics::MeanX() const
{
    if (FX.empty())
        return 0.0;
    double sum = 0.0;
    for (const double x : FX)
        sum += x;
    return sum / double(FX.size());
}

double TCurveFitStatistics::StdDevY() const
{
    if (FY.size() < 2)
        return 0.0;
    double mean = 0.0;
    for (const double y : FY)
        mean += y;
    mean /= double(FY.size());
    double ss = 0.0;
    for (const double y : FY)
        ss += (y - mean) * (y - mean);
    // Divides by n - 1, hence the check for two values above. For y of 2, 4, 6 the mean is 4, ss
    // is 8 and the result sqrt(8 / 2) = 2.
    return std::sqrt(ss / double(FY.size() - 1));
}

// Sets x directly against y; no fitted curve enters. The figures therefore depend on the entered
// points alone and not on the coefficients.
TCurveFitStatistics::TAnova TCurveFitStatistics::Anova() const
{
    TAnova a;
    const auto n = static_cast<int32_t>(Count());
    const double meanX = MeanX();
    a.DfReg = 1;
    a.DfTotal = n - 1;
    a.DfRes = n - 2;
    for (size_t i = 0; i < FX.size(); ++i) {
        a.SSE += (FX[i] - FY[i]) * (FX[i] - FY[i]);
        a.SSR += (FY[i] - meanX) * (FY[i] - meanX);
        a.SST += (FX[i] - meanX) * (FX[i] - meanX);
    }
    a.MSE = a.SSE / double(a.DfRes);
    // Equals SSR because the regression has one degree of freedom.
    a.MSR = a.SSR;
    // The order matters: when both mean squares are 0, F is 0 and not the huge value that stands
    // in for a division by zero.
    if (a.MSR == 0.0)
        a.FStat = 0.0;
    else if (a.MSE == 0.0)
        a.FStat = ExtCurveFitDetail::HugeFStat;
    else
        a.FStat = a.MSR / a.MSE;
    return a;
}

// --- Calculator ---

TCurveFitCalculator::TCurveFitCalculator(TWClass_Table& table, qsizetype fieldIndexX, qsizetype fieldIndexY,
                                         bool useXRange, double xStart, double xEnd)
    : FFitQuality(ExtCurveFitDetail::Nan), FInputTable(table), FFieldIdx_X(fieldIndexX), FFieldIdx_Y(fieldIndexY),
      FUseXRange(useXRange), FXStart(xStart), FXEnd(xEnd), FRedidSqrSum(ExtCurveFitDetail::Nan),
      FStdErrSum(ExtCurveFitDetail::Nan)
{
}

// Reads the table once per calculator. The type counts only in that first call, where it decides
// whether y or ln y is stored, so a fit on the other scale needs a new calculator.
void TCurveFitCalculator::CollectPoints(TCurveFitType type)
{
    // Cleared before the early return, so that a repeated fit does not inherit the error of the
    // one before.
    FFitError = false;
    FFitErrorMsg.clear();
    if (FPointsCollected)
        return;
    FPointsCollected = true;
    FCurveFit.Clear();
    // Acts on the caller's own table, which is held by reference. The key is field 0, whatever
    // FFieldIdx_X is, and the points are then entered in record order.
    FInputTable.SortByField(0, u'N');
    for (int32_t i = 0; i < FInputTable.RecordCount(); ++i) {
        const TWClass_Record* record = FInputTable.GetRecord(i);
        // A point with an empty x or y cell was not measured: it has no place in the fit.
        bool xOK = false;
        bool yOK = false;
        const double x = record->GetValueReal(FFieldIdx_X, xOK);
        const double y = record->GetValueReal(FFieldIdx_Y, yOK);
        if (!xOK || !yOK)
            continue;
        // Both ends belong to the range: with 1 to 5, the points at x = 1 and x = 5 are kept.
        if (FUseXRange && (x < FXStart || x > FXEnd))
            continue;
        if (type == cft_Exponential2) {
            // The logarithm needs a y above 0. Other points are dropped, so Count() can be lower
            // than the number of measured records.
            if (y > 0.0)
                FCurveFit.Enter(x, std::log(y));
        } else {
            FCurveFit.Enter(x, y);
        }
    }
    // Without points the figures keep the zeros of their declaration and no mean square is
    // divided.
    if (FCurveFit.Count() > 0) {
        const TCurveFitStatistics::TAnova anova = FCurveFit.Anova();
        Fdfreg = anova.DfReg;
        Fdfres = anova.DfRes;
        Fdftotal = anova.DfTotal;
        FSSE = anova.SSE;
        FSSR = anova.SSR;
        FSST = anova.SST;
        FMSE = anova.MSE;
        FMSR = anova.MSR;
        FFStat = anova.FStat;
    }
}

void TCurveFitCalculator::Fit(TCurveFitType type, int32_t coeffCount)
{
    CollectPoints(type);
    FCoeffCount = coeffCount;
    FFitType = type;
    // If the fit throws, these zeros remain instead of the coefficients of an earlier fit. A
    // successful fit replaces the whole vector.
    FResultCoeffs.assign(size_t(coeffCount), 0.0);
    try {
        double quality = ExtCurveFitDetail::Nan;
        switch (type) {
        case cft_LinearFit:
        // The points already hold ln y, so the straight line found here is ln y = c0 + c1 * x;
        // CurveValue undoes the logarithm.
        case cft_Exponential2: FResultCoeffs = FCurveFit.LinearFit(quality); break;
        case cft_ParabolFit: FResultCoeffs = FCurveFit.ParabolFit(quality); break;
        case cft_HyperbolFit: FResultCoeffs = FCurveFit.HyperbolFit(quality); break;
        case cft_LogFit: FResultCoeffs = FCurveFit.LogFit(quality); break;
        case cft_PolyFit: {
            bool nearSingular = false;
            // Takes the grade from FPolyGrade, not from coeffCount; CalcFit_Polynom sets both so
            // that coeffCount is the grade plus 1.
            FResultCoeffs = FCurveFit.PolyFit(FPolyGrade, quality, nearSingular);
            break;
        }
        // A type without a fit is no error: its coefficients stay 0 and its quality is not a
        // number.
        default: break;
        }
        // Reached only when no fit has thrown, so a failing first fit leaves the quality at not a
        // number.
        FFitQuality = quality;
    } catch (const TCurveFitError& error) {
        FFitError = true;
        FFitErrorMsg = QString::fromUtf8(error.what());
    }
}

void TCurveFitCalculator::CalcFit_Linear()
{
    Fit(cft_LinearFit, 2);
}

void TCurveFitCalculator::CalcFit_Parabol()
{
    Fit(cft_ParabolFit, 3);
}

void TCurveFitCalculator::CalcFit_Hyperbol()
{
    Fit(cft_HyperbolFit, 2);
}

void TCurveFitCalculator::CalcFit_Log()
{
    Fit(cft_LogFit, 2);
}

void TCurveFitCalculator::CalcFit_Exponential()
{
    Fit(cft_Exponential, 2);
}

void TCurveFitCalculator::CalcFit_ExponentialWithNegValues()
{
    Fit(cft_Exponential2, 2);
}

void TCurveFitCalculator::CalcFit_Polynom(int32_t grade)
{
    FPolyGrade = std::max(grade, 0);
    Fit(cft_PolyFit, FPolyGrade + 1);
}

double TCurveFitCalculator::CurveValue(TCurveFitType type, const std::vector<double>& c, double x)
{
    // A coefficient missing from a short vector counts as 0 instead of being read out of range.
    const auto at = [&c](size_t i) { return i < c.size() ? c[i] : 0.0; };
    switch (type) {
    case cft_LinearFit: return at(0) + at(1) * x;
    case cft_ParabolFit: return at(0) + at(1) * x + at(2) * x * x;
    case cft_PolyFit: {
        double y = 0.0;
        // Horner's scheme from the highest coefficient down. For c = 1, 2, 3 and x = 2, y goes 3,
        // then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17. Testing before the decrement lets the unsigned
        // k end at 0 without wrapping into the body.
        for (size_t k = c.size(); k-- > 0;)
            y = y * x + c[k];
        return y;
    }
    case cft_HyperbolFit: return at(0) + at(1) / x;
    case cft_LogFit: return at(0) + at(1) * std::log(x);
    case cft_Exponential2: return std::exp(at(0) + at(1) * x);
    default: return ExtCurveFitDetail::Nan;
    }
}

// An index outside the coefficients, or a call before any fit, gives not a number, so callers need
// no range check.
double TCurveFitCalculator::GetResultCoeff(int32_t index) const
{
    return index >= 0 && size_t(index) < FResultCoeffs.size() ? FResultCoeffs[size_t(index)] : ExtCurveFitDetail::Nan;
}

void TCurveFitCalculator::CalcFitResultTable(TWClass_Table& table, TWClass_CurveVisualResults* visualResults)
{
    using namespace ExtCurveFitDetail;
    table.TableData()->ClearRecords();
    if (visualResults)
        visualResults->ClearDisplays();
    // A failed fit has no curve: old coefficients are never drawn.
    if (FFitError)
        return;
    const std::vector<double>& xs = FCurveFit.X();
    const std::vector<double>& ys = FCurveFit.Y();
    const size_t n = xs.size();
    if (n == 0)
        return;
    const double meanX = FCurveFit.MeanX();
    double sxx = 0.0;
    double ssRes = 0.0;
    std::vector<double> curve(n);
    for (size_t i = 0; i < n; ++i) {
        curve[i] = CurveValue(FFitType, FResultCoeffs, xs[i]);
        // The record is added before the curve value is tested: a point without a curve keeps its
        // row with x alone.
        TWClass_Record* record = table.AppendRecord();
        record->SetValueReal(0, xs[i]);
        if (!std::isnan(curve[i]))
            record->SetValueReal(1, curve[i]);
        if (std::isnan(curve[i]))
            continue;
        // The exponential's points are entered as ln y: its residual is taken on that scale.
        const double fitted = FFitType == cft_Exponential2 ? std::log(curve[i]) : curve[i];
        sxx += (xs[i] - meanX) * (xs[i] - meanX);
        ssRes += (ys[i] - fitted) * (ys[i] - fitted);
    }
    // The root of the summed squared distances of x from its mean; it involves no residuals. Both
    // sums are stored before the return below, so their getters are filled even without visual
    // results.
    FRedidSqrSum = std::sqrt(sxx);
    // Two points divide by 0 here, so the value is not finite. The Student factor is then 0, as
    // its degrees of freedom are below 1; the product is not a number and the band loop skips it.
    FStdErrSum = std::sqrt(ssRes / (double(n) - 2.0));
    if (!visualResults)
        return;
    for (qsizetype v = 0; v < visualResults->Count(); ++v) {
        TWClass_CurveVisualResult* result = visualResults->Result(v);
        if (!result)
            continue;
        const double level = result->LevelValue();
        const double t = TRegressionDistributions::StudentTPinv(level, double(n) - 2.0);
        // The interval of the mean has one width for every point.
        const TCalculationMode mode = result->CalculationMode();
        // The level is split over both tails: 0.95 becomes 1 - 0.05 / 2 = 0.975, a quantile of
        // about 1.96. With a deviation of 2 over 16 points the half width is 1.96 * 2 / 4 = 0.98.
        // It rests on the spread of y, not on the residuals.
        const double meanHalfWidth = mode == clm_ConfidenceTolmbund
                                         ? TRegressionDistributions::NormalPinv(1.0 - (1.0 - level) / 2.0) *
                                               FCurveFit.StdDevY() / std::sqrt(double(n))
                                         : 0.0;
        const auto halfWidth = [&](size_t i) {
            // The distance from the mean of x, scaled to the spread of all x. It is 0 at the mean,
            // where the bands are narrowest: with four points the root there is sqrt(0.25) = 0.5
            // for the confidence band and sqrt(1.25), about 1.12, for the prediction band.
            const double dx = (xs[i] - meanX) / FRedidSqrSum;
            switch (mode) {
            case clm_ConfidenceTolmbund:
                return meanHalfWidth;
            case clm_ConfidenceBand: return t * FStdErrSum * std::sqrt(dx * dx + 1.0 / double(n));
            // The added 1.0 stands for the scatter of a single new y around the curve, which makes
            // this band wider than the confidence band of the same level.
            case clm_PredictionBand: return t * FStdErrSum * std::sqrt(dx * dx + 1.0 / double(n) + 1.0);
            default: return 0.0;
            }
        };
        // A null pointer marks a side that is not shown; the append loop below passes over it.
        TWClass_Table* high = result->ShowHighBand() ? result->TABLE_HighBand() : nullptr;
        TWClass_Table* low = result->ShowLowBand() ? result->TABLE_LowBand() : nullptr;
        for (size_t i = 0; i < n; ++i) {
            const double h = halfWidth(i);
            // A point without curve or without a defined width (two points or fewer) has no band.
            if (std::isnan(curve[i]) || !std::isfinite(h))
                continue;
            // The exponential's width lies on the ln y scale: its band is the curve times exp(±h).
            const bool logScale = FFitType == cft_Exponential2;
            const double upper = logScale ? curve[i] * std::exp(h) : curve[i] + h;
            // On the log scale the band is not symmetric: a curve value of 10 with h = ln 2
            // reaches up to 20 and down to 5, and stays above 0.
            const double lower = logScale ? curve[i] * std::exp(-h) : curve[i] - h;
            for (const auto& [band, value] : {std::pair{high, upper}, std::pair{low, lower}}) {
                if (!band)
                    continue;
                TWClass_Record* record = band->AppendRecord();
                record->SetValueReal(0, xs[i]);
                record->SetValueReal(1, value);
            }
        }
    }
}

QString TCurveFitCalculator::Text_Formula() const
{
    using namespace ExtCurveFitDetail;
    if (FFitError)
        return FFitErrorMsg;
    const auto c = [this](int32_t i) { return GetResultCoeff(i); };
    QString terms;
    switch (FFitType) {
    // Written with the highest power first although the coefficients are stored constant first: c0
    // = -3 and c1 = 2 read "y = 2x - 3".
    case cft_LinearFit: terms = Leading(c(1)) + u"x"_s + Sign(c(0)) + Coeff(c(0)); break;
    case cft_ParabolFit:
        terms = Leading(c(2)) + u"x²"_s + Sign(c(1)) + Coeff(c(1)) + u"x"_s + Sign(c(0)) + Coeff(c(0));
        break;
    case cft_PolyFit: {
        const int32_t g = FCoeffCount - 1;
        // A constant has no x term, and c(1) would lie outside the coefficients.
        if (g < 1) {
            terms = Leading(c(0));
            break;
        }
        // Each pass writes one term and the sign of the next, so only the first term needs
        // Leading. Coefficients 1, -2, 3 give "3x^2 - " here, and the line after the loop adds "2x
        // + 1".
        for (int32_t k = g; k >= 2; --k)
            terms += (k == g ? Leading(c(k)) : Coeff(c(k))) + u"x^"_s + QString::number(k) + Sign(c(k - 1));
        terms += (g == 1 ? Leading(c(1)) : Coeff(c(1))) + u"x"_s + Sign(c(0)) + Coeff(c(0));
        break;
    }
    case cft_HyperbolFit: terms = Leading(c(1)) + u"/x"_s + Sign(c(0)) + Coeff(c(0)); break;
    case cft_LogFit: terms = Leading(c(1)) + u" * ln(x)"_s + Sign(c(0)) + Coeff(c(0)); break;
    default: return QString();
    }
    return u"y = "_s + terms;
}

// The linear correlation of the entered points, whatever curve was fitted; for cft_Exponential2 it
// relates x to ln y.
QString TCurveFitCalculator::Text_CorrCoeff() const
{
    return LocalizedString(ExtCurveFitDetail::TextCorrCoeff) + u" = "_s +
           Ext_FloatToStrGeneralDot(FCurveFit.CorrelationCoefficient());
}

QString TCurveFitCalculator::Text_FitQuality() const
{
    return u"Fit = "_s + Ext_FloatToStrGeneralDot(FFitQuality);
}

// The value comes from CollectPoints and not from the fit, so it is there even when the fit has
// failed.
QString TCurveFitCalculator::Text_FStatistic() const
{
    return LocalizedString(ExtCurveFitDetail::TextFValue) + u" = "_s + Ext_FloatToStrGeneralDot(FFStat);
}
