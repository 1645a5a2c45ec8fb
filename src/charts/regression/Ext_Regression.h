#pragma once

// The ordinary-least-squares engine of the time-line regressions: a multiple linear regression
// from a design matrix and a response vector, with its residual, prediction, parameter and
// analysis-of-variance statistics created on first read, and the classified chi-square test of the
// residuals. Matrices and vectors are Eigen's (0-based); the distribution functions are GSL's.

#include <eigen3/Eigen/Dense>

#include <cstdint>
#include <memory>

class TRegression;
class TRegression_ResidualStats;

// The distribution functions the regression tests use. The inverses answer 0 when the probability
// is not strictly between 0 and 1 or a degree of freedom is below 1.
namespace TRegressionDistributions {
double NormalP(double x);
// The quantile of the standard normal distribution; 0 outside 0 < probability < 1.
double NormalPinv(double probability);
double StudentTP(double t, double dof);
// 1 - StudentTP(t), computed without the loss of the subtraction in the far tail.
double StudentTQ(double t, double dof);
double StudentTPinv(double probability, double dof);
double FP(double f, double dof1, double dof2);
double FQ(double f, double dof1, double dof2);
double FPinv(double probability, double dof1, double dof2);
double ChiSquarePinv(double probability, double dof);
} // namespace TRegressionDistributions

// Compensated (Kahan) summation.
class TKahanSum
{
public:
    void Add(double term)
    {
        const double y = term - FCompensation;
        const double u = FSum + y;
        FCompensation = (u - FSum) - y;
        FSum = u;
    }
    double Sum() const { return FSum; }

private:
    double FSum = 0.0;
    double FCompensation = 0.0;
};

// The bounds of one bin of the chi-square test.
struct TBinRecord
{
    double Left = 0.0;
    double Center = 0.0;
    double Right = 0.0;
};

// The classified chi-square goodness-of-fit test of the residuals against the normal distribution
// of their mean and standard deviation.
class TRegression_ClassifiedChiSquareStats
{
public:
    // None for a bin count below 1 or when the bins cannot be formed.
    static std::unique_ptr<TRegression_ClassifiedChiSquareStats> CreateFromResidualStats(
        const TRegression_ResidualStats& rs, int32_t binCount);

    int32_t BinCount = 0;
    double BinWidth = 0.0;
    Eigen::VectorXi ErrorBins;  // observed counts
    Eigen::VectorXd DistriBins; // expected counts
    double BinsMinimum = 0.0;
    double BinsMaximum = 0.0;
    double ChiSquare = 0.0;
    int32_t NrOfObservations = 0;

    // Bin index from 1 to BinCount.
    TBinRecord GetBinRecord(int32_t index) const;
    // The critical chi-square at significance alpha with n - 1 degrees of freedom.
    double CalcCriticalChiSquare(double alpha) const;
};

// The residuals and the sums of squares of a fit.
class TRegression_ResidualStats
{
public:
    // None when the statistics are not defined: a singular fit, no more observations than
    // variables, residuals without spread, or a value that is not finite.
    static std::unique_ptr<TRegression_ResidualStats> CreateFromRegression(const TRegression& regression);

    Eigen::VectorXd Residuals;
    Eigen::MatrixXd CovarMat;
    double Mean = 0.0;
    double Variance = 0.0;
    double StdDev = 0.0;
    double Min = 0.0;
    double Max = 0.0;
    double SS_Err = 0.0;
    double EstimatedVariance = 0.0;
    double FSS_total = 0.0;
    double FSS_Resid = 0.0;
    double FSS_Estim = 0.0;
    double R_Squared = 0.0;
    double Corrected_R_Squared = 0.0;
    int32_t NrOfVariables = 0;
    int32_t NrOfObservations = 0;

    // The critical t at significance alpha with n - p degrees of freedom (0 below one).
    double CalcCriticalTOneSided(double alpha) const;
    double CalcCriticalTTwoSided(double alpha) const;
    // sqrt(n) * (Mean - assumedMean) / StdDev.
    double CalcTTestValue(double assumedMean) const;
    // Whether the mean of the residuals differs from 0 at significance alpha (two-sided).
    bool TestMeanZero(double alpha) const;
    std::unique_ptr<TRegression_ClassifiedChiSquareStats> CreateChiSquareStats(int32_t binNum) const;
};

// The variances and errors of the mean and of a single prediction at every observation.
class TRegression_PredictionStats
{
public:
    static std::unique_ptr<TRegression_PredictionStats> CreateFromRegression(const TRegression& regression);

    Eigen::VectorXd MeanPredictionVariances;
    Eigen::VectorXd MeanPredictionErrors;
    Eigen::VectorXd SinglePredictionVariances;
    Eigen::VectorXd SinglePredictionErrors;

    // Half-widths of the band at the confidence level (0.95 for 95 %), one per observation.
    void CalcMeanPredictionConfidenceBand(double confidenceLevel, Eigen::VectorXd& bands) const;
    void CalcSinglePredictionConfidenceBand(double confidenceLevel, Eigen::VectorXd& bands) const;

private:
    double FDegreesOfFreedom = 0.0;
};

// Estimates, standard errors, t statistics and two-sided p-values of the coefficients.
class TRegression_ParameterTable
{
public:
    static std::unique_ptr<TRegression_ParameterTable> CreateFromRegression(const TRegression& regression);

    Eigen::VectorXd Estimates;
    Eigen::VectorXd StandardErrors;
    Eigen::VectorXd TStatistics;
    Eigen::VectorXd PValues;
};

// The analysis-of-variance table of the fit.
class TRegression_ANOVA
{
public:
    static std::unique_ptr<TRegression_ANOVA> CreateFromRegression(const TRegression& regression);

    int32_t DOF_Model = 0;
    int32_t DOF_Errors = 0;
    int32_t DOF_Total = 0;
    double SumOfSquare_Model = 0.0;
    double SumOfSquare_Errors = 0.0;
    double SumOfSquare_Total = 0.0;

    double MeanSquare_Model() const { return SumOfSquare_Model / DOF_Model; }
    double MeanSquare_Errors() const { return SumOfSquare_Errors / DOF_Errors; }
    double MeanSquare_Total() const { return SumOfSquare_Total / DOF_Total; }
    double FStatistic() const { return MeanSquare_Model() / MeanSquare_Errors(); }
    // The probability of an F at least as large, between 0 and 1.
    double PValue() const;
    double CalcCriticalFValue(double probability) const;
};

// One least-squares fit y = X b. The design matrix belongs to the caller and must outlive the
// regression (the prediction statistics read it again).
class TRegression
{
public:
    TRegression();
    ~TRegression();
    TRegression(const TRegression&) = delete;
    TRegression& operator=(const TRegression&) = delete;

    // Fits the response to the columns of the design matrix. A singular or nearly singular system
    // sets NearSingular and leaves everything else empty; it never throws for it.
    static std::unique_ptr<TRegression> CreateCustomRegression(const Eigen::MatrixXd& designMatrix,
                                                               const Eigen::VectorXd& response,
                                                               bool constantTerm);

    const Eigen::MatrixXd& DesignMatrix() const { return *FDesignMatrix; }
    const Eigen::VectorXd& Response() const { return FResponse; }
    bool ConstantTerm() const { return FConstantTerm; }
    int32_t NrOfObservations() const { return FNrOfObservations; }
    int32_t NrOfVariables() const { return FNrOfVariables; }
    // p - 1 with a constant term, else p.
    int32_t NrOfFreeVariables() const { return FConstantTerm ? FNrOfVariables - 1 : FNrOfVariables; }
    const Eigen::MatrixXd& SysTTimesSysInv() const { return FSysTTimesSysInv; }
    const Eigen::VectorXd& Coefficients() const { return FCoefficients; }
    const Eigen::VectorXd& Prediction() const { return FPrediction; }
    bool NearSingular() const { return FNearSingular; }

    // Created on first read; none when the residual statistics are not available.
    const TRegression_ResidualStats* ResidualStatistic() const;
    const TRegression_PredictionStats* PredictionStatistic() const;
    const TRegression_ParameterTable* ParameterTable() const;
    const TRegression_ANOVA* AnovaTable() const;
    bool ResidualStatisticAvail() const { return ResidualStatistic() != nullptr; }

private:
    const Eigen::MatrixXd* FDesignMatrix = nullptr;
    Eigen::VectorXd FResponse;
    bool FConstantTerm = false;
    int32_t FNrOfObservations = 0;
    int32_t FNrOfVariables = 0;
    Eigen::MatrixXd FSysTTimesSysInv;
    Eigen::VectorXd FCoefficients;
    Eigen::VectorXd FPrediction;
    bool FNearSingular = false;

    mutable bool FResidualTried = false;
    mutable std::unique_ptr<TRegression_ResidualStats> FResidualStatistic;
    mutable std::unique_ptr<TRegression_PredictionStats> FPredictionStatistic;
    mutable std::unique_ptr<TRegression_ParameterTable> FParameterTable;
    mutable std::unique_ptr<TRegression_ANOVA> FAnovaTable;
};
