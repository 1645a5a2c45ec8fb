/*
 * Turns sieve masses and hydrometer readings into passing percentages, and a passing curve into
 * characteristic diameters, permeability texts and soil names. The sieve and hydrometer functions
 * change the rows and readings they are given, working from the first to the last because each
 * one's single fraction needs its predecessor. The curve is scaled and prepared once in
 * TGrainWorkingCurve; GrainParameters reads the diameters from it, and the permeability formulas
 * use those. Throughout, 0 or an empty text stands for a value that cannot be determined, so
 * callers have to test for it. Only an empty hydrometer scale raises an error.
 */
#include "geotechnics/grainsize/GrainSizeArithmetic.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/text/Ext_NumberPictures.h"
#include "foundation/text/Ext_Numbers.h"
#include "schema/formula/FormulaLanguage.h"
#include "schema/formula/TFormulaOperands.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString KfText(double kf)
{
    return Ext_FormatFloatPicture(kf, u"0.000E-00"_s);
}

// Delphi's Round: to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double value)
{
    // The default rounding mode gives the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

// Percentages of the sieves against a reference mass; false when it is not above 0.
void SieveStep(std::vector<TGrainSieveRow>& rows, size_t i, double referenceMass, double& runningSum,
               std::optional<double> passFactor)
{
    TGrainSieveRow& row = rows[i];
    // The sum covers this sieve and the coarser ones, so the percentages below are cumulative.
    row.RemainderSum = GrainFiniteMass(row.Remainder) + runningSum;
    // Written as a negation so that a not-a-number mass lands here too.
    if (!(referenceMass > 0)) {
        row.RemainderPercent = 0;
        row.PassPercent = 0;
    } else {
        // With a reference mass of 200 and remainders of 20 and 50 the sums are 20 and 70, the
        // passing 90 and 65 percent, and the single fractions 10 and 25 percent.
        row.RemainderPercent = row.RemainderSum / referenceMass * 100;
        row.PassPercent = 100 - row.RemainderPercent;
        row.PassPercentAll = passFactor ? *passFactor * row.PassPercent : row.PassPercent;
        row.SingleRemainderPercent = (i == 0 ? 100 : rows[i - 1].PassPercent) - row.PassPercent;
    }
    runningSum = row.RemainderSum;
}

bool SameMesh(double a, double b)
{
    // The tolerance is relative, so it suits coarse and fine meshes alike; 0.126 and 0.125 still
    // count as different.
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

}

double GrainFiniteMass(double mass)
{
    return std::isfinite(mass) ? mass : 0;
}

std::optional<double> GrainPreSieveFactor(double portionWeight, double probeWeight)
{
    probeWeight = GrainFiniteMass(probeWeight);
    if (!(probeWeight > 0))
        return std::nullopt;
    // A portion of 300 out of a probe of 1200 gives 0.25.
    return GrainFiniteMass(portionWeight) / probeWeight;
}

void GrainRecalcSieves(TGrainSieveValues& analysis, std::optional<double> preSieveFactor)
{
    if (analysis.Rows.size() < 2)
        return;
    analysis.Remainder = 0;
    const double probeWeight = GrainFiniteMass(analysis.ProbeWeight);
    for (size_t i = 0; i < analysis.Rows.size(); ++i) {
        // The Remainder field itself is the running sum, which is why it is reset above; after the
        // loop it holds the total of the rows.
        SieveStep(analysis.Rows, i, probeWeight, analysis.Remainder, preSieveFactor);
        // Later rows overwrite earlier ones, so the finest sieve with nothing on it or above it
        // stays: meshes 8, 4 and 2 with remainders 0, 0 and 5 give 4. If the first sieve already
        // holds material, the former value is kept.
        if (analysis.Rows[i].RemainderSum == 0)
            analysis.LargestGrain = analysis.Rows[i].Diameter;
    }
    // The last row is the pan, so its remainder is what fell through the finest sieve. The portion
    // is taken from it only when the whole net mass was sieved.
    if (analysis.ProbeWeight == analysis.NetWeight)
        analysis.PortionWeight = GrainFiniteMass(analysis.Rows.back().Remainder);
}

void GrainRecalcKoehn(double netWeight, std::vector<TGrainSieveRow>& rows)
{
    if (rows.size() < 2)
        return;
    double runningSum = 0;
    // Without a factor PassPercentAll equals PassPercent.
    for (size_t i = 0; i < rows.size(); ++i)
        SieveStep(rows, i, GrainFiniteMass(netWeight), runningSum, std::nullopt);
}

int GrainDgSeriesFailure(const std::vector<TGrainSieveRow>& rows)
{
    // The last pair ends at the pan, which has no mesh to halve.
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
        const double larger = rows[i - 1].Diameter;
        const double smaller = rows[i].Diameter;
        // 31.5 to 16 and 0.125 to 0.063 are not exact halves (2 x 16 is 32), so these meshes are
        // let through by value. One matching end of the pair is enough.
        if (SameMesh(larger, 2 * smaller) || SameMesh(smaller, 16) || SameMesh(smaller, 0.063) ||
            SameMesh(larger, 31.5) || SameMesh(larger, 0.125))
            continue;
        return int(i);
    }
    return -1;
}

double GrainDgOfSieves(const std::vector<TGrainSieveRow>& rows)
{
    if (rows.size() < 2)
        return 0;
    double largest = 0;
    size_t found = 0;
    // Starts at the second row because a fraction lies between two meshes; what the coarsest sieve
    // retains is not considered. Fractions of 20, 45 and 35 percent on 4, 2 and 1 below a mesh of
    // 8 pick the row of 2, and the result is (4 + 2) / 2 = 3.
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].SingleRemainderPercent > 0 && rows[i].SingleRemainderPercent >= largest) {
            largest = rows[i].SingleRemainderPercent;
            found = i;
        }
    return found == 0 ? 0 : (rows[found - 1].Diameter + rows[found].Diameter) / 2;
}

// ---- The passing curve

TGrainWorkingCurve::TGrainWorkingCurve(const TGrainCurve& curve, const TGrainCurveSettings& settings)
    : FSettings(settings)
{
    // A negative quality truncates to a scale of 0 and leaves the curve empty.
    const double scale = std::trunc(std::pow(10.0, double(settings.Quality)));
    if (!std::isfinite(scale) || scale <= 0)
        return;
    // At quality 7 a passing of 100 percent becomes 1000000000 and fits; at quality 8 it no longer
    // does.
    constexpr double limit = std::numeric_limits<int32_t>::max();
    for (const TGrainCurvePoint& point : curve) {
        const double x = std::trunc(scale * point.Diameter);
        const double y = std::trunc(scale * point.Pass);
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > limit || std::fabs(y) > limit) {
            // One point out of range discards the whole curve, so no read ever works on a part of
            // it.
            FPoints.clear();
            return;
        }
        TWPolyPointValue value;
        value.X = int32_t(x);
        value.Y = int32_t(y);
        FPoints.push_back(value);
    }
    // The end of the curve is the last point as given, in unscaled units; nothing here sorts the
    // points.
    if (!curve.empty()) {
        FLastDiameter = curve.back().Diameter;
        FLastPass = curve.back().Pass;
    }
    if (FPoints.empty())
        return;
    // Each axis reads its own copy: equal neighbours are made distinct in the axis searched, and
    // the other axis must not see that.
    const auto prepared = [this](bool alongPass) {
        TWPolyPointValues points = FPoints;
        TWPolySpline::MakeDistinct(points, alongPass);
        TWPolySpline spline(points);
        // Only the spline interpolation gets the matrix, and it has to follow MakeDistinct because
        // it is built from the changed points.
        if (FSettings.Interpolation == twpdt_spline)
            spline.Spline_PrepareMatrix();
        return spline;
    };
    FAlongPass = prepared(true);
    FAlongDiameter = prepared(false);
}

double TGrainWorkingCurve::X(double pass) const
{
    if (!FAlongPass)
        return 0;
    return TWPolySpline::GetPreparedValue(pass, *FAlongPass, FSettings.Interpolation, FSettings.Quality,
                                          FSettings.SplineQuality, true);
}

double TGrainWorkingCurve::Y(double diameter) const
{
    if (!FAlongDiameter)
        return 0;
    return TWPolySpline::GetPreparedValue(diameter, *FAlongDiameter, FSettings.Interpolation, FSettings.Quality,
                                          FSettings.SplineQuality, false);
}

TGrainParameterValues GrainParameters(const TGrainWorkingCurve& curve)
{
    TGrainParameterValues values;
    if (curve.IsEmpty())
        return values;
    values.d10 = curve.X(10);
    values.d20 = curve.X(20);
    values.d30 = curve.X(30);
    values.d50 = curve.X(50);
    values.d60 = curve.X(60);
    values.d90 = curve.X(90);
    // A diameter of 0 means the curve does not reach that passing, so U and C stay 0. With d10
    // 0.1, d30 0.3 and d60 0.6, U is 6 and C is 0.09 / 0.06 = 1.5.
    if (values.d10 > 0 && values.d60 > 0)
        values.U = values.d60 / values.d10;
    if (values.d10 > 0 && values.d30 > 0 && values.d60 > 0)
        values.C = values.d30 * values.d30 / (values.d10 * values.d60);
    return values;
}

double GrainFg(double u)
{
    if (u <= 1)
        return 0;
    // Both branches meet at 10 for u = 5; u = 3 gives 8.
    return u < 5 ? u + 5 : 10;
}

QString GrainKfHazen(const TGrainParameterValues& values)
{
    // When the formula does not apply, the text names the first condition that failed instead of a
    // number. U is tested first because 0 means it could not be determined.
    if (values.U == 0)
        return u"U=0"_s;
    if (values.U > 5)
        return u"U>5"_s;
    if (values.d10 < 0.1)
        return u"D10<0,1"_s;
    if (values.d10 > 3)
        return u"D10>3"_s;
    // U of 4 and d10 of 0.2 give 0.0116 x 0.04 = 0.000464; a U below 3 takes the larger factor.
    const double c = values.U >= 3 && values.U <= 5 ? 0.0116 : 0.0139;
    return KfText(c * values.d10 * values.d10);
}

QString GrainKfBeyerPacking(const TGrainParameterValues& values, int packing)
{
    if (values.U == 0)
        return u"U=0"_s;
    if (values.U > 20)
        return u"U>20"_s;
    if (values.U < 1)
        return u"U<1"_s;
    if (values.d10 < 0.06)
        return u"D10<0,06"_s;
    if (values.d10 > 0.6)
        return u"D10>0,6"_s;
    // The starting coefficients are those of medium packing and hold for any code but 0 and 2.
    // With U 3.3 and d10 0.1 they give (2.68 / 6.7 + 0.55) x 0.01 = 0.0095.
    double a = 2.68, b = 3.4, c = 0.55;
    if (packing == 0) {
        a = 3.49;
        b = 4.4;
        c = 0.8;
    } else if (packing == 2) {
        a = 2.34;
        b = 3.1;
        c = 0.39;
    }
    return KfText((a / (values.U + b) + c) * values.d10 * values.d10);
}

QString GrainKfBeyer(const TGrainParameterValues& values)
{
    if (values.U == 0)
        return u"U=0"_s;
    if (values.U < 1)
        return u"U<1"_s;
    if (values.d10 < 0.06)
        return u"D10<0,06"_s;
    if (values.d10 > 0.6)
        return u"D10>0,6"_s;
    // The starting factor stays for U above 19.9, as there is no upper limit on U here. The steps
    // include their upper bound: U 2.9 takes 0.01 and U 2.95 takes 0.009.
    double c = 0.006;
    if (values.U <= 2.9)
        c = 0.01;
    else if (values.U <= 4.9)
        c = 0.009;
    else if (values.U <= 9.9)
        c = 0.008;
    else if (values.U <= 19.9)
        c = 0.007;
    return KfText(c * values.d10 * values.d10);
}

QString GrainKfSeelheim(const TGrainParameterValues& values)
{
    const double kf = 0.00357 * values.d50 * values.d50;
    // A curve that does not reach 50 percent has d50 0 and so gives an empty text.
    return kf > 0 ? KfText(kf) : QString();
}

QString GrainKfUSBR(const TGrainParameterValues& values)
{
    double kf = 0;
    // Both diameters have to be within their limits, otherwise kf stays 0 and the text is empty. A
    // d20 of 0 also ends in an empty text.
    if (values.d10 <= 0.06 && values.d20 <= 0.11)
        kf = 0.0036 * std::pow(values.d20, 2.3);
    return kf > 0 && std::isfinite(kf) ? KfText(kf) : QString();
}

QString GrainIndicator(const TGrainWorkingCurve& curve)
{
    if (curve.IsEmpty())
        return {};
    // Upper limits in mm of the five fractions. The passing at each is cumulative and read in
    // tenths, so 34 percent is 3.4.
    static constexpr double table[5] = {0.002, 0.063, 2, 60, 100};
    const double largest = curve.LastDiameter();
    const double last = curve.LastPass() / 10;
    double p[5];
    for (int k = 0; k < 5; ++k) {
        p[k] = curve.Y(table[k]) / 10;
        // Reads past the end of the curve give 0. The first limit beyond the end takes the last
        // passing instead: for a curve ending at 31.5 mm the limit 60 does so, while 100 stays 0
        // and yields the digit 0.
        if (k >= 1 && p[k] == 0 && p[k - 1] > 0 && table[k - 1] < largest)
            p[k] = last;
    }
    // More than 15 percent pass 0.063 mm but the curve has no value at 0.002 mm, so the fines
    // cannot be divided.
    if (p[0] == 0 && p[1] > 1.5)
        return {};
    QString result;
    double sum = 0;
    for (double& value : p) {
        // Keeps a tenth for the coarser fractions: 9.7 under a last value of 10 becomes 9, not 10.
        if (value < last && RoundHalfEven(value) == last)
            value = last - 1;
        // A small fraction that is present still shows as 1.
        if (value > 0 && RoundHalfEven(value) == 0)
            value = 1;
        value = RoundHalfEven(value);
        // Turns cumulative values into single ones: 1.2, 3.4, 7.6, 10 and 0 round to 1, 3, 8, 10
        // and 0 and give 1, 2, 5, 2 and 0. The lower bound stops a falling value from going
        // negative.
        const double digit = std::max(0.0, value - sum);
        result += QString::number(qint64(digit));
        sum += digit;
    }
    return result;
}

QString GrainKeyName(const TGrainWorkingCurve& curve, const TGrainRule& rule)
{
    if (curve.IsEmpty())
        return {};
    struct Share
    {
        double Value;
        const TGrainRange* Range;
    };
    std::vector<Share> shares;
    for (const TGrainRange& range : rule.Ranges) {
        const double from = curve.Y(range.FromV);
        double share = curve.Y(range.ToV) - from;
        // The range ends beyond the curve, where the read gives 0, so the share runs up to the
        // last passing: 70 percent at the start and 100 at the end make 30.
        if (share < 0)
            share = curve.LastPass() - from;
        shares.push_back({share, &range});
    }
    // Equal shares keep the order of the rule's ranges, which decides the main component.
    std::stable_sort(shares.begin(), shares.end(),
                     [](const Share& a, const Share& b) { return a.Value > b.Value; });
    QString result;
    for (size_t i = 0; i < shares.size(); ++i) {
        const double share = shares[i].Value;
        // The shares are in falling order, so nothing after a zero can contribute.
        if (share == 0)
            break;
        const double rounded = RoundHalfEven(share);
        // Only the rounded share is held against 5, so 4.6 is named and 4.5, rounding to 4, is
        // not. The sign limits below compare the unrounded share.
        if (rounded < 5)
            continue;
        // The largest share leads with its name unchanged and the rest follow in lower case, as in
        // S(62%),u(30%).
        result += i == 0 ? shares[i].Range->NameShort : u","_s + shares[i].Range->NameShort.toLower();
        if (rule.LowerValue > 0 && share < rule.LowerValue)
            result += rule.LowerSign;
        if (rule.UpperValue > 0 && share > rule.UpperValue)
            result += rule.UpperSign;
        result += u"("_s + QString::number(qint64(rounded)) + u"%)"_s;
    }
    return result;
}

QString GrainDIN18196(const TGrainWorkingCurve& curve, double liquidLimit, double plasticLimit, const QString& previous)
{
    if (curve.IsEmpty())
        return {};
    const TGrainParameterValues values = GrainParameters(curve);
    const double fines = curve.Y(0.063);
    const QString main = curve.Y(2) > 60 ? u"S"_s : u"G"_s;
    // The fines tests go upwards and each returns, so a later one can rely on the earlier bounds.
    // Up to 40 percent fines the grain curve alone decides; above that the two limits do.
    if (fines < 5) {
        if (values.U < 6)
            return main + u"E"_s;
        return values.C >= 1 && values.C <= 3 ? main + u"W"_s : main + u"I"_s;
    }
    if (fines <= 15)
        return main + u" U oder T"_s;
    if (fines <= 40)
        return main + u" U* oder T*"_s;
    if (liquidLimit == 0 || plasticLimit == 0 || !std::isfinite(liquidLimit) || !std::isfinite(plasticLimit))
        return {};
    const double ip = liquidLimit - plasticLimit;
    // The dividing line in the plasticity chart: groups beginning with T lie above it, those with
    // U or O below.
    const double a = 0.73 * (liquidLimit - 20);
    const auto byLimit = [liquidLimit](const char16_t* low, const char16_t* medium, const char16_t* high) {
        if (liquidLimit < 35)
            return QString::fromUtf16(low);
        return QString::fromUtf16(liquidLimit <= 50 ? medium : high);
    };
    // The three rules run in order and a later one replaces an earlier result. Limits of 40 and 30
    // give ip 10 and a 14.6, so UM is set first and then becomes OU. Limits of 25 and 20 give ip 5
    // and a 3.65, which matches no rule, and the previous group stays.
    QString result = previous;
    if (ip <= 4 || a > ip)
        result = byLimit(u"UL", u"UM", u"UA");
    if (ip >= 7 && a < ip)
        result = byLimit(u"TL", u"TM", u"TA");
    if (ip >= 7 && a > ip && liquidLimit >= 35)
        result = liquidLimit > 50 ? u"OT"_s : u"OU"_s;
    return result;
}

TGrainParameterTexts GrainParameterTexts(const TGrainWorkingCurve& curve, int packing)
{
    TGrainParameterTexts texts;
    texts.KeyNumber = GrainIndicator(curve);
    const TGrainParameterValues values = GrainParameters(curve);
    const QString fixed = u"0.0000"_s;
    // U and C are left blank when undetermined, whereas the diameters below are formatted even
    // when they are 0.
    texts.U = values.U > 0 ? Ext_FormatFloatPicture(values.U, fixed) : QString();
    texts.C = values.C > 0 ? Ext_FormatFloatPicture(values.C, fixed) : QString();
    texts.d10 = Ext_FormatFloatPicture(values.d10, fixed);
    texts.d30 = Ext_FormatFloatPicture(values.d30, fixed);
    texts.d50 = Ext_FormatFloatPicture(values.d50, fixed);
    texts.d60 = Ext_FormatFloatPicture(values.d60, fixed);
    texts.d90 = Ext_FormatFloatPicture(values.d90, fixed);
    texts.Hazen = GrainKfHazen(values);
    texts.Beyer = GrainKfBeyer(values);
    texts.BeyerLagerung = GrainKfBeyerPacking(values, packing);
    texts.Seelheim = GrainKfSeelheim(values);
    texts.USBR = GrainKfUSBR(values);
    return texts;
}

// ---- Hydrometer

TGrainAgentValues GrainAgentFromFormulas(const QString& viscosityFormula, const QString& densityFormula)
{
    // The formulas are captured by value, so the returned function may outlive the arguments. Both
    // outputs are cleared first, so a failure leaves no values from an earlier call.
    return [viscosityFormula, densityFormula](double temperature, double& viscosity, double& density) {
        viscosity = 0;
        density = 0;
        if (!std::isfinite(temperature))
            return false;
        TFormulaOperands operands;
        operands.AddNumber(u"$T$"_s, temperature);
        return CalculateFormulaValue(viscosityFormula, viscosity, operands) &&
               CalculateFormulaValue(densityFormula, density, operands) && std::isfinite(viscosity) &&
               std::isfinite(density);
    };
}

double GrainCt(double temperature)
{
    const double ct = 0.00528 * temperature * temperature - 0.03133 * temperature - 1.48845;
    // Rounds by formatting and reading back: 25 degrees give 1.0283 and so 1.03.
    return Ext_StrToFloatOrZero(Ext_FormatFloatPictureDot(ct, u"0.##"_s));
}

double GrainCalcSquare(double mu, double ct, double correctedReading)
{
    if (mu == 0 || !std::isfinite(mu))
        return 0;
    // With mu 40, no temperature correction and a reading of 20 the result is 50 percent.
    return 100 / mu * (correctedReading + ct);
}

void GrainNormaliseScale(TGrainHydrometer& hydrometer)
{
    // Both limits are replaced together. Repeating the call changes nothing, because the new upper
    // limit no longer truncates to 8.
    if (std::trunc(hydrometer.Height8) == 8) {
        hydrometer.Height1 = 0.995;
        hydrometer.Height8 = 1.03;
    }
}

double GrainEffectiveDepth(const TGrainHydrometer& given, double correctedReading)
{
    if (!(given.Volume > 0))
        return 0;
    // Works on a copy, so the caller's hydrometer keeps its stored limits.
    TGrainHydrometer hydrometer = given;
    GrainNormaliseScale(hydrometer);
    double interval = hydrometer.Height8 - hydrometer.Height1;
    if (!(interval > 0))
        throw EBorlexError::CreateRes(5692);
    double lower = hydrometer.Height1;
    // An interval below 1 means the scale is in densities and is converted to the unit of the
    // reading: 0.995 to 1.03 becomes a lower end of -5 and a length of 35.
    if (interval < 1) {
        lower = (hydrometer.Height1 - 1) * 1000;
        interval *= 1000;
    }
    // A higher reading means a smaller depth: on that scale a reading of -5 adds the full
    // HeightScale and one of 30 adds none of it. The last term is half the body height less the
    // rise of the liquid from the displaced volume.
    const double depth = hydrometer.Scale + hydrometer.HeightScale * (1 - (correctedReading - lower) / interval) +
                         (hydrometer.HeightBody - hydrometer.Volume / hydrometer.CrossSectionSurface) * 0.5;
    // A cross section of 0 makes the term infinite and ends here as 0.
    return std::isfinite(depth) ? depth : 0;
}

double GrainStokesDiameter(double viscosity, double grainDensity, double liquidDensity, double depth,
                           double seconds)
{
    // The negated comparisons also turn away not-a-number inputs, and a grain no denser than the
    // liquid does not settle.
    if (!std::isfinite(viscosity) || !std::isfinite(liquidDensity) || !(grainDensity - liquidDensity > 0) ||
        !(depth > 0) || !(seconds > 0))
        return 0;
    // Viscosity 0.001, densities 2.65 and 1, depth 10 and 60 seconds give about 0.043 mm.
    const double d = std::sqrt(18.35 * viscosity / (grainDensity - liquidDensity) * depth / seconds);
    return std::isfinite(d) ? d : 0;
}

double GrainReadingDiameter(const TGrainHydrometer& hydrometer, const TGrainAgentValues& agent,
                            double grainDensity, const TGrainReading& reading)
{
    const double corrected = reading.R + hydrometer.FullKorr;
    double viscosity = 0;
    double density = 0;
    if (!agent || !agent(reading.T, viscosity, density))
        return 0;
    const double depth = GrainEffectiveDepth(hydrometer, corrected);
    // TimeD is in days and Stokes' law takes seconds.
    return GrainStokesDiameter(viscosity, grainDensity, density, depth, reading.TimeD * 86400);
}

bool GrainCheckReading(TGrainHydrometer hydrometer, double& r, double& rho)
{
    GrainNormaliseScale(hydrometer);
    const double before = r;
    const double low = hydrometer.Height1;
    const double high = hydrometer.Height8;
    // On a density scale rho is the value checked and r follows from it: a rho of 1.04 under the
    // default limits becomes 1.03 and r becomes 30. On other scales r is limited and rho is
    // derived, so 25 gives 1.025.
    if (high < 2) {
        if (rho > high) {
            rho = high;
            r = (high - 1) * 1000;
        }
        if (rho < low) {
            rho = low;
            r = (low - 1) * 1000;
        }
    } else {
        const double interval = high - low;
        if (!(interval > 0))
            throw EBorlexError::CreateRes(5692);
        const double lowerBound = interval < 1 ? (low - 1) * 1000 : low;
        const double upperBound = interval < 1 ? (high - 1) * 1000 : high;
        if (r > upperBound)
            r = upperBound;
        if (r < lowerBound)
            r = lowerBound;
        rho = (r + 1000) / 1000;
    }
    return r == before;
}

bool GrainHydrometerCanCalculate(const TGrainHydrometerValues& values)
{
    return values.Mu > 0 && values.Md > 0 && values.GrainDensity > 0 && values.HasAgent && values.HasHydrometer;
}

void GrainRecalcReadings(TGrainHydrometerValues& values, const TGrainAgentValues& agent,
                         const TGrainHydrometerJoin& join)
{
    if (!GrainHydrometerCanCalculate(values))
        return;
    std::vector<TGrainReading>& readings = values.Readings;
    // The first reading's share of the whole sample before the pre-sieving's factor.
    double firstAll = 0;
    for (size_t i = 0; i < readings.size(); ++i) {
        TGrainReading& reading = readings[i];
        // Incomplete readings are passed over with their stored results untouched.
        if (!(reading.TimeD > 0) || !(reading.R > 0) || !(reading.T > 0))
            continue;
        const double corrected = reading.R + values.Hydrometer.FullKorr;
        reading.Diameter = GrainReadingDiameter(values.Hydrometer, agent, values.GrainDensity, reading);
        reading.PassPercent = GrainCalcSquare(values.Mu, GrainCt(reading.T), corrected);
        if (join.Combined) {
            // The sieve portion and the hydrometer come from one sample, so the computed
            // percentage already refers to the whole. It is divided by the portion to refer to the
            // fines: 20 percent with 50 out of 200 becomes 80.
            if (join.SingleProbe) {
                reading.PassPercentAll = reading.PassPercent;
                const double portion = join.SieveProbeWeight != 0 ? join.SievePortionWeight / join.SieveProbeWeight : 0;
                if (portion != 0 && std::isfinite(portion))
                    reading.PassPercent = reading.PassPercentAll / portion;
            } else if (join.EqualDin) {
                // The reading is a share of what passed the finest sieve: 50 percent of a passing
                // of 40 makes 20.
                reading.PassPercentAll = join.FinestSievePass / 100 * reading.PassPercent;
            } else {
                // The readings are scaled so that the first one meets the finest sieve; a first
                // reading of nothing gives nothing to scale by.
                if (i == 0)
                    firstAll = join.FinestSievePass;
                const double first = readings[0].PassPercent;
                // With a finest passing of 40 and a first reading of 80, a reading of 60 gives 40
                // - 20 x 40 / 80 = 30, and the first itself gives exactly 40.
                reading.PassPercentAll = first != 0 ? firstAll - (first - reading.PassPercent) * firstAll / first : 0;
            }
            // Applied after the joining, and to PassPercentAll only, so the curve of the fines
            // stays free of the pre-sieving.
            if (join.PreSieveFactor)
                reading.PassPercentAll = *join.PreSieveFactor * reading.PassPercentAll;
        } else {
            reading.PassPercentAll = reading.PassPercent;
        }
        // Uses the predecessor's final PassPercent, so this has to follow the joining above.
        reading.SingleRemainderPercent = (i == 0 ? 100 : readings[i - 1].PassPercent) - reading.PassPercent;
    }
}
