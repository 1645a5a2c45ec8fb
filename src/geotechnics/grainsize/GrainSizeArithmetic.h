#pragma once

#include "foundation/graphics/TWPolySpline.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The arithmetic of grain-size analyses over plain values: the sieve and Koehn recalculation, the
// main grain size, the passing curve's characteristic values and the hydrometer readings. The
// analysis classes copy their stored values in and out; nothing here knows the object tree.

// ---- Sieves

// One sieve of a set (the last one of a set is the pan below the finest sieve).
struct TGrainSieveRow
{
    double Diameter = 0;
    double Remainder = 0;
    double RemainderPercent = 0;
    double PassPercent = 0;
    double RemainderSum = 0;
    double SingleRemainderPercent = 0;
    double PassPercentAll = 0;
};

// The masses of one sieve analysis and its sieves, coarsest first.
struct TGrainSieveValues
{
    double NetWeight = 0;
    double PortionWeight = 0;
    double ProbeWeight = 0;
    double Remainder = 0;
    double LargestGrain = 10000;
    std::vector<TGrainSieveRow> Rows;
};

// A stored mass as the sums take it: not-a-number and infinite masses count 0.
double GrainFiniteMass(double mass);

// The factor of the pre-sieving on the passing of the whole sample: its PortionWeight /
// ProbeWeight, none when its ProbeWeight is not above 0.
std::optional<double> GrainPreSieveFactor(double portionWeight, double probeWeight);

// Running sums, percentages, the largest grain and the portion below the finest sieve; nothing
// for fewer than two sieves. preSieveFactor scales PassPercentAll (a main analysis under
// pre-sieving).
void GrainRecalcSieves(TGrainSieveValues& analysis, std::optional<double> preSieveFactor);
// The same sums for a Koehn analysis against its reference mass.
void GrainRecalcKoehn(double netWeight, std::vector<TGrainSieveRow>& rows);

// The first pair of neighbouring sieves (index of the finer one) that does not halve the mesh,
// the steps 31.5 to 16 and 0.125 to 0.063 and the pair ending at the pan excepted; -1 when the
// series passes.
int GrainDgSeriesFailure(const std::vector<TGrainSieveRow>& rows);
// The mean of the pair around the largest single fraction (the finer on equal shares); 0 for
// fewer than two sieves or no fraction above 0.
double GrainDgOfSieves(const std::vector<TGrainSieveRow>& rows);

// ---- The passing curve

// One point of the passing curve: diameter in mm, passing in percent.
struct TGrainCurvePoint
{
    double Diameter = 0;
    double Pass = 0;
};
using TGrainCurve = std::vector<TGrainCurvePoint>;

// How the curve is read: the quality q (values scaled by 10^q), the interpolation and the
// spline's quality.
struct TGrainCurveSettings
{
    int32_t Quality = 6;
    int Interpolation = twpdt_linear;
    int32_t SplineQuality = 0;
};

// The curve read in scaled whole units: the points as given, empty when 10^q cannot be computed
// or a scaled value does not fit 32 bits.
class TGrainWorkingCurve
{
public:
    TGrainWorkingCurve(const TGrainCurve& curve, const TGrainCurveSettings& settings);

    bool IsEmpty() const { return FPoints.empty(); }
    // Diameter at a passing (X) and passing at a diameter (Y); 0 outside the curve.
    double X(double pass) const;
    double Y(double diameter) const;
    double LastDiameter() const { return FLastDiameter; }
    double LastPass() const { return FLastPass; }

private:
    TGrainCurveSettings FSettings;
    TWPolyPointValues FPoints;
    // The curve prepared once for the reads of a diameter (X) and of a passing (Y).
    std::optional<TWPolySpline> FAlongPass;
    std::optional<TWPolySpline> FAlongDiameter;
    double FLastDiameter = 0;
    double FLastPass = 0;
};

// A soil classification range of a rule.
struct TGrainRange
{
    double FromV = 0;
    double ToV = 0;
    QString NameShort;
};

struct TGrainRule
{
    std::vector<TGrainRange> Ranges;
    double UpperValue = 0;
    QString UpperSign;
    double LowerValue = 0;
    QString LowerSign;
};

// The numbers of one curve.
struct TGrainParameterValues
{
    double d10 = 0, d20 = 0, d30 = 0, d50 = 0, d60 = 0, d90 = 0;
    double U = 0, C = 0;
};

// The texts of one curve, as the legends and reports show them.
struct TGrainParameterTexts
{
    QString KeyNumber, U, C, Hazen, Beyer, BeyerLagerung, Seelheim, USBR;
    QString d10, d30, d50, d60, d90;
};

TGrainParameterValues GrainParameters(const TGrainWorkingCurve& curve);
double GrainFg(double u);
QString GrainKfHazen(const TGrainParameterValues& values);
// packing: 0 loose, 1 medium dense, 2 dense.
QString GrainKfBeyerPacking(const TGrainParameterValues& values, int packing);
QString GrainKfBeyer(const TGrainParameterValues& values);
QString GrainKfSeelheim(const TGrainParameterValues& values);
QString GrainKfUSBR(const TGrainParameterValues& values);
// Tenths of clay, silt, sand, gravel and cobbles as five digits; "" when not given.
QString GrainIndicator(const TGrainWorkingCurve& curve);
QString GrainKeyName(const TGrainWorkingCurve& curve, const TGrainRule& rule);
// The soil group; `previous` stays where no rule of the fine soils applies.
QString GrainDIN18196(const TGrainWorkingCurve& curve, double liquidLimit, double plasticLimit,
                      const QString& previous = QString());
TGrainParameterTexts GrainParameterTexts(const TGrainWorkingCurve& curve, int packing);

// ---- Hydrometer

// The hydrometer's geometry and scale.
struct TGrainHydrometer
{
    double HeightScale = 0;
    double Volume = 0;
    double CrossSectionSurface = 0;
    double HeightBody = 0;
    double FullKorr = 0;
    double Scale = 0;
    double Height1 = 0.995;
    double Height8 = 1.03;
};

// One reading: R as (density - 1) x 1000, the elapsed time in days, the temperature in degrees C.
struct TGrainReading
{
    double R = 0;
    double TimeD = 0;
    double T = 0;
    double Diameter = 0;
    double PassPercent = 0;
    double PassPercentAll = 0;
    double SingleRemainderPercent = 0;
};

// The viscosity (Pa s) and density (g/cm3) of the agent at a temperature; false when a formula
// cannot be evaluated.
using TGrainAgentValues = std::function<bool(double temperature, double& viscosity, double& density)>;

// The agent's viscosity and density formulas, "$T$" standing for the temperature (a number
// operand, never spliced into the text).
TGrainAgentValues GrainAgentFromFormulas(const QString& viscosityFormula, const QString& densityFormula);

// Temperature correction, rounded to two decimals.
double GrainCt(double temperature);
// Percentage finer; 0 for mu 0.
double GrainCalcSquare(double mu, double ct, double correctedReading);
// The scale limits as the hydrometer is read: a stored 8 of the lower limit means the defaults.
void GrainNormaliseScale(TGrainHydrometer& hydrometer);
// Effective depth in cm of a corrected reading; raises 5692 for an empty scale interval.
double GrainEffectiveDepth(const TGrainHydrometer& hydrometer, double correctedReading);
// Stokes diameter in mm: viscosity in Pa s, densities in g/cm3, depth in cm, time in s; 0 when
// any input leaves the law.
double GrainStokesDiameter(double viscosity, double grainDensity, double liquidDensity, double depth,
                           double seconds);
double GrainReadingDiameter(const TGrainHydrometer& hydrometer, const TGrainAgentValues& agent,
                            double grainDensity, const TGrainReading& reading);
// A reading kept within the scale: false when R had to be changed. rho is the reading's density.
bool GrainCheckReading(TGrainHydrometer hydrometer, double& r, double& rho);

// How the readings meet the sieve curve in a combined analysis.
struct TGrainHydrometerJoin
{
    bool Combined = false;
    bool SingleProbe = false;
    bool EqualDin = true;
    // The sieve analysis's PortionWeight and ProbeWeight, the finest sieve's PassPercent.
    double SievePortionWeight = 0;
    double SieveProbeWeight = 0;
    double FinestSievePass = 0;
    std::optional<double> PreSieveFactor;
};

struct TGrainHydrometerValues
{
    double Mu = 0;
    double Md = 0;
    double GrainDensity = 0;
    bool HasAgent = false;
    bool HasHydrometer = false;
    TGrainHydrometer Hydrometer;
    std::vector<TGrainReading> Readings;
};

bool GrainHydrometerCanCalculate(const TGrainHydrometerValues& values);
void GrainRecalcReadings(TGrainHydrometerValues& values, const TGrainAgentValues& agent,
                         const TGrainHydrometerJoin& join);
