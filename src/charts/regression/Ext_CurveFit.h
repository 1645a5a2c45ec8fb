#pragma once

// Curve fits of the trend lines: a line, a parabola, a polynomial, a hyperbola, a logarithm or an
// exponential fitted by least squares to the points of a table, the fitted curve written back as a
// table, the four texts shown for a trend line and the bands of the curve's visual results.

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

class TWClass_CurveVisualResults;
class TWClass_Table;

// Stored by the source links of the regressions: keep the numbers.
enum TCurveFitType : uint8_t
{
    cft_LinearFit = 0,
    cft_ParabolFit = 1,
    cft_PolyFit = 2,
    cft_HyperbolFit = 3,
    cft_LogFit = 4,
    cft_Exponential = 5,
    cft_LogFit2 = 6,
    cft_Exponential2 = 7,
};

// Raised by a fit that cannot use the points; the message is shown as the curve's formula.
class TCurveFitError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The pairs of one fit, entered one by one, and their least-squares fits (QR of the design). Each
// fit answers its coefficients, constant first, and its quality (coefficient of determination).
class TCurveFitStatistics
{
public:
    // The one-variable analysis of variance of the entered pairs (x the first, y the second value).
    struct TAnova
    {
        int32_t DfReg = 1;
        int32_t DfRes = 0;
        int32_t DfTotal = 0;
        double SSE = 0.0; // sum of (x - y)^2
        double SSR = 0.0; // sum of (y - mean x)^2
        double SST = 0.0; // sum of (x - mean x)^2
        double MSE = 0.0;
        double MSR = 0.0;
        double FStat = 0.0;
    };

    void Clear();
    void Enter(double x, double y);
    qsizetype Count() const { return static_cast<qsizetype>(FX.size()); }
    const std::vector<double>& X() const { return FX; }
    const std::vector<double>& Y() const { return FY; }

    // 2 points at least.
    std::vector<double> LinearFit(double& quality) const;
    // 3 points at least.
    std::vector<double> ParabolFit(double& quality) const;
    // 3 points at least, no x of 0.
    std::vector<double> HyperbolFit(double& quality) const;
    // 3 points at least, every x above 0.
    std::vector<double> LogFit(double& quality) const;
    // No minimum: a design of lower rank than grade + 1 is near-singular. The quality is the
    // squared correlation of the fitted with the entered y (0 when either does not vary).
    std::vector<double> PolyFit(int32_t grade, double& quality, bool& nearSingular) const;

    // Pearson's r of the pairs; 0 for two pairs or fewer or when x or y does not vary.
    double CorrelationCoefficient() const;
    double MeanX() const;
    // The sample standard deviation of y (0 below two pairs).
    double StdDevY() const;
    TAnova Anova() const;

private:
    std::vector<double> FX;
    std::vector<double> FY;
};

// One trend-line calculation: created over a table, one fit, the texts, the result table.
class TCurveFitCalculator
{
public:
    TCurveFitCalculator(TWClass_Table& table, qsizetype fieldIndexX, qsizetype fieldIndexY, bool useXRange,
                        double xStart, double xEnd);

    void CalcFit_Linear();
    void CalcFit_Parabol();
    void CalcFit_Hyperbol();
    void CalcFit_Log();
    // The plain exponential has no user; its curve is not a number and its formula empty.
    void CalcFit_Exponential();
    // A line through (x, ln y) of the points with y above 0.
    void CalcFit_ExponentialWithNegValues();
    void CalcFit_Polynom(int32_t grade);

    // The fitted curve into the table (field 0 x, field 1 y) and the bands into the visual
    // results. After a failed fit the table and the bands stay empty.
    void CalcFitResultTable(TWClass_Table& table, TWClass_CurveVisualResults* visualResults);

    double GetResultCoeff(int32_t index) const;
    const std::vector<double>& ResultCoeffs() const { return FResultCoeffs; }
    int32_t CoeffCount() const { return FCoeffCount; }
    TCurveFitType FitType() const { return FFitType; }
    double FitQuality() const { return FFitQuality; }
    double FStat() const { return FFStat; }
    double RedidSqrSum() const { return FRedidSqrSum; }
    double StdErrSum() const { return FStdErrSum; }
    bool FitError() const { return FFitError; }
    QString FitErrorMsg() const { return FFitErrorMsg; }
    const TCurveFitStatistics& Points() const { return FCurveFit; }

    QString Text_Formula() const;
    QString Text_CorrCoeff() const;
    QString Text_FitQuality() const;
    QString Text_FStatistic() const;

    // The curve of a fit type at x (not a number for a type without a curve).
    static double CurveValue(TCurveFitType type, const std::vector<double>& coeffs, double x);

private:
    void CollectPoints(TCurveFitType type);
    void Fit(TCurveFitType type, int32_t coeffCount);

    TCurveFitStatistics FCurveFit;
    std::vector<double> FResultCoeffs;
    double FFitQuality;
    int32_t FCoeffCount = 0;
    TCurveFitType FFitType = cft_LinearFit;
    TWClass_Table& FInputTable;
    qsizetype FFieldIdx_X;
    qsizetype FFieldIdx_Y;
    bool FUseXRange;
    double FXStart;
    double FXEnd;
    bool FFitError = false;
    QString FFitErrorMsg;
    bool FPointsCollected = false;
    int32_t FPolyGrade = 0;
    int32_t Fdfreg = 0;
    int32_t Fdfres = 0;
    int32_t Fdftotal = 0;
    double FSSE = 0.0;
    double FSSR = 0.0;
    double FSST = 0.0;
    double FMSE = 0.0;
    double FMSR = 0.0;
    double FFStat = 0.0;
    double FRedidSqrSum;
    double FStdErrSum;
};
