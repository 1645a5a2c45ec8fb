#include "foundation/util/TW_GaussKrueger.h"

#include <cmath>
#include <complex>

namespace TWGaussKruegerDetail {

using Real = long double;
using Complex = std::complex<Real>;

constexpr Real Pi = 3.14159265358979323846264338327950288L;
// Degrees per radian, as the routines write it.
constexpr Real RhoDegrees = 57.29577951308215L;
// One arc second in radians.
constexpr Real RhoSecond = Pi / 648000.0L;

// The Bessel ellipsoid of the strip routines (the last digit of the flattening is 9).
struct TBessel
{
    Real A = 6377397.155L;
    Real F = 1.0L / 299.1528129L;
    Real B = 0;
    Real E2 = 0;       // first eccentricity squared
    Real ESecond2 = 0; // second eccentricity squared
    Real N = 0;        // (a - b) / (a + b)
    Real Alpha = 0, Beta = 0, Gamma = 0, Delta = 0, Epsilon = 0;

    TBessel()
    {
        B = A - A * F;
        E2 = 2 * F - F * F;
        ESecond2 = E2 / (1 - E2);
        N = (A - B) / (A + B);
        const Real n2 = N * N;
        const Real n3 = n2 * N;
        const Real n4 = n2 * n2;
        Alpha = 1 + n2 / 4 + n4 / 64;
        Beta = 1.5L * (N - n3 / 8);
        Gamma = 15.0L / 16.0L * (n2 - n4 / 4);
        Delta = 35.0L / 48.0L * n3;
        Epsilon = 315.0L / 512.0L * n4;
    }

    // Helmert's meridian arc, the latitude in radians with its sine and cosine: the sines of the
    // multiple angles follow from those of 2 phi, so that the arc takes no trigonometry of its own.
    Real MeridianArc(Real phi, Real sinPhi, Real cosPhi) const
    {
        const Real s2 = 2 * sinPhi * cosPhi;
        const Real c2 = cosPhi * cosPhi - sinPhi * sinPhi;
        const Real s4 = 2 * s2 * c2;
        const Real c4 = c2 * c2 - s2 * s2;
        const Real s6 = s4 * c2 + c4 * s2;
        const Real s8 = 2 * s4 * c4;
        return A / (1 + N) * (Alpha * phi - Beta * s2 + Gamma * s4 - Delta * s6 + Epsilon * s8);
    }
};

const TBessel& Bessel()
{
    static const TBessel ellipsoid;
    return ellipsoid;
}

// Sine and cosine in extended precision. On x86 the processor's own instruction gives both at
// once, within the last bits for the arguments here (latitudes, at most a quarter turn), several
// times faster than the library's extended routines; elsewhere the library's.
void SinCos(Real x, Real& sine, Real& cosine)
{
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
    __asm__("fsincos" : "=t"(cosine), "=u"(sine) : "0"(x));
#else
    sine = std::sin(x);
    cosine = std::cos(x);
#endif
}

// 1 / k! for k = 0..7.
constexpr Real InverseFactorial[8] = {1.0L,      1.0L,       1.0L / 2,   1.0L / 6,
                                      1.0L / 24, 1.0L / 120, 1.0L / 720, 1.0L / 5040};

// The rounding of the routines: halves go to the even neighbour (without touching the
// processor's rounding mode, which costs more than the rest of a conversion).
Real RoundHalfEven(Real value)
{
    Real result = std::floor(value + 0.5L);
    if (result - value == 0.5L && std::fmod(result, 2.0L) != 0)
        result -= 1;
    return result;
}

Real IntoFullCircle(Real degrees)
{
    if (degrees < 0)
        degrees += 360;
    if (degrees > 360)
        degrees -= 360;
    return degrees;
}

// The sum of c[k] z^(k+1), k = 0..6, by Horner's scheme; the products are written out, since the
// library's complex product checks for infinities on every step.
Complex Series(const Real (&c)[7], const Complex& z)
{
    const Real zr = z.real();
    const Real zi = z.imag();
    Real wr = c[6];
    Real wi = 0;
    for (int k = 5; k >= -1; --k) {
        const Real pr = wr * zr - wi * zi;
        const Real pi = wr * zi + wi * zr;
        wr = pr + (k >= 0 ? c[k] : 0);
        wi = pi;
    }
    return Complex(wr, wi);
}

// The constants of the datum change, one set per ellipsoid; the meridian arc in arc seconds.
struct TDatumEllipsoid
{
    Real A;
    Real InverseFlattening;
    Real SecondEccentricity;
    Real PolarRadius;
    Real ArcA;
    Real ArcB[4];

    Real F() const { return 1 / InverseFlattening; }
    Real MeridianArc(Real phi) const
    {
        Real arc = ArcA * phi / RhoSecond;
        for (int k = 1; k <= 4; ++k)
            arc -= ArcB[k - 1] * std::sin(2 * k * phi);
        return arc;
    }
};

constexpr TDatumEllipsoid Krassowsky{
    6378245.0L,       298.3L,
    0.0820885218206L, 6399698.90178L,
    30.8707947452L,   {16036.4802218L, -16.8280532821L, 0.0219719037597L, -0.0000305617251645L}};
constexpr TDatumEllipsoid BesselDatum{
    6377397.155L,   299.15281285L,  0.0819708411452L,
    6398786.84807L, 30.8668387788L, {15988.638485L, -16.72994049L, 0.0217814440327L, -0.0000302118574051L}};

// The reference point of the change, in arc seconds, and the four rotation parameters.
constexpr Real Phi0Seconds = 188575.0L;
constexpr Real Lambda0Seconds = 47042.0L;
constexpr Real RotationParameters[4] = {-2.1L, 3.65L, -0.4L, 0.0L};

Real Factorial(int k)
{
    Real result = 1;
    for (int i = 2; i <= k; ++i)
        result *= i;
    return result;
}

// The odd and even parts of the sum of a[k] * x^k / k! for k = 1..8.
void OddEvenSums(const Real (&a)[8], Real x, Real& odd, Real& even)
{
    odd = 0;
    even = 0;
    Real power = 1;
    for (int k = 1; k <= 8; ++k) {
        power *= x;
        const Real term = a[k - 1] * power / Factorial(k);
        if (k % 2 == 1)
            odd += term;
        else
            even += term;
    }
}

} // namespace TWGaussKruegerDetail

bool GK_SelectEllipsoid(int32_t ellipsoid)
{
    return ellipsoid == 1;
}

void GeographicToGaussKrueger(double latitude, double longitude, double meridian, double& r, double& h)
{
    using namespace TWGaussKruegerDetail;
    const TBessel& e = Bessel();
    const Real lambda = IntoFullCircle(longitude);
    Real l0 = 0;
    Real strip = 0;
    if (meridian != 1000.0) {
        l0 = IntoFullCircle(meridian);
        strip = RoundHalfEven(l0 / 3);
    } else {
        strip = RoundHalfEven(lambda / 3);
        l0 = 3 * strip;
    }
    const Real falseEasting = strip * 1000000.0L + 500000.0L;
    Real l = lambda - l0;
    if (l > 300)
        l -= 360;
    if (l < -300)
        l += 360;
    l /= RhoDegrees;
    const Real phi = latitude / RhoDegrees;

    Real sinPhi = 0;
    Real cosPhi = 0;
    SinCos(phi, sinPhi, cosPhi);
    const Real n = e.A / std::sqrt(1 - e.E2 * sinPhi * sinPhi);
    const Real t = sinPhi / cosPhi;
    const Real t2 = t * t;
    const Real t4 = t2 * t2;
    const Real t6 = t4 * t2;
    const Real eta2 = e.ESecond2 * cosPhi * cosPhi;
    Real cosPower[8];
    cosPower[0] = 1;
    for (int k = 1; k < 8; ++k)
        cosPower[k] = cosPower[k - 1] * cosPhi;
    // The factorials as reciprocals: a division in extended precision costs several products.
    const Real c[7] = {
        n * cosPhi,
        -n * InverseFactorial[2] * cosPower[2] * t,
        -n * InverseFactorial[3] * cosPower[3] * (1 - t2 + eta2),
        n * InverseFactorial[4] * cosPower[4] * t * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2),
        n * InverseFactorial[5] * cosPower[5] * (5 - 18 * t2 + t4 + (14 - 58 * t2) * eta2),
        -n * InverseFactorial[6] * cosPower[6] * t * (61 - 58 * t2 + t4 + (270 - 330 * t2) * eta2),
        -n * InverseFactorial[7] * cosPower[7] * (61 - 479 * t2 + 179 * t4 - t6),
    };
    const Complex s = Series(c, Complex(0, l));
    h = static_cast<double>(e.MeridianArc(phi, sinPhi, cosPhi) + s.real());
    r = static_cast<double>(falseEasting + s.imag());
}

void GaussKruegerToGeographic(double r, double h, double& latitude, double& longitude)
{
    using namespace TWGaussKruegerDetail;
    const TBessel& e = Bessel();
    const Real strip = std::trunc(static_cast<Real>(r) / 1000000.0L);
    const Real l0 = 3 * strip;
    const Real y = r - strip * 1000000.0L - 500000.0L;
    const Real phi1Degrees = static_cast<Real>(h) / 111121.0L;
    const Real phi1 = phi1Degrees / RhoDegrees;
    Real sinPhi = 0;
    Real cosPhi = 0;
    SinCos(phi1, sinPhi, cosPhi);
    const Real dx = h - e.MeridianArc(phi1, sinPhi, cosPhi);

    const Real n = e.A / std::sqrt(1 - e.E2 * sinPhi * sinPhi);
    const Real t = sinPhi / cosPhi;
    const Real t2 = t * t;
    const Real t4 = t2 * t2;
    const Real t6 = t4 * t2;
    const Real eta2 = e.ESecond2 * cosPhi * cosPhi;
    const Real eta4 = eta2 * eta2;
    // 1 / (k! n^(k-1) w) for the k-th term, from two reciprocals.
    const Real inverseW = 1 / (n * cosPhi);
    const Real inverseN = 1 / n;
    Real scale[7];
    scale[0] = inverseW;
    for (int k = 1; k < 7; ++k)
        scale[k] = scale[k - 1] * inverseN;
    const Real c[7] = {
        scale[0],
        t * scale[1] * InverseFactorial[2],
        (1 + 2 * t2 + eta2) * scale[2] * InverseFactorial[3],
        (5 + 6 * t2 + eta2 - 4 * eta4) * t * scale[3] * InverseFactorial[4],
        (5 + 28 * t2 + 24 * t4 + (6 + 8 * t2) * eta2) * scale[4] * InverseFactorial[5],
        (61 + 180 * t2 + 120 * t4 + (46 + 48 * t2) * eta2) * t * scale[5] * InverseFactorial[6],
        (61 + 662 * t2 + 1320 * t4 + 720 * t6) * scale[6] * InverseFactorial[7],
    };
    const Complex s = Series(c, Complex(dx, y));
    const Real u = s.real();
    const Real phi =
        phi1Degrees + RhoDegrees * ((1 + eta2) * cosPhi * u -
                                    0.5L * cosPhi * cosPhi * t * (1 + 4 * eta2 + 3 * eta4) * u * u -
                                    cosPhi * cosPhi * cosPhi * InverseFactorial[3] *
                                        (1 - t2 + (5 - 13 * t2) * eta2 + (7 - 27 * t2) * eta4) * u * u * u +
                                    cosPhi * cosPhi * cosPhi * cosPhi * t * InverseFactorial[4] *
                                        (5 - t2 + (56 - 40 * t2) * eta2) * u * u * u * u);
    Real lambda = RhoDegrees * s.imag() + l0;
    if (lambda > 360)
        lambda -= 360;
    if (lambda < 0)
        lambda += 360;
    latitude = static_cast<double>(phi);
    longitude = static_cast<double>(lambda);
}

void GaussKruegerToMeridian(double r, double h, double meridian, double& newR, double& newH)
{
    const double strip = std::trunc(r / 1000000.0);
    if (3 * strip == meridian) {
        newR = r;
        newH = h;
        return;
    }
    double latitude = 0;
    double longitude = 0;
    GaussKruegerToGeographic(r, h, latitude, longitude);
    GeographicToGaussKrueger(latitude, longitude, meridian, newR, newH);
}

namespace TWGaussKruegerDetail {

// The row (in the hundreds of the number, from 0 at 55°54'-56°00' southwards) and the column
// (from 1 at 5°50' eastwards) of the sheet that holds the position.
void TK25RowAndColumn(double h, double r, int32_t& row, int32_t& column)
{
    double latitude = 0;
    double longitude = 0;
    GaussKruegerToGeographic(r, h, latitude, longitude);
    const auto g = static_cast<int32_t>(std::trunc(latitude));
    const auto m = static_cast<int32_t>(std::trunc((latitude - g) * 60));
    const auto degrees = static_cast<int32_t>(std::trunc(longitude));
    const auto k = static_cast<int32_t>(std::trunc((longitude - degrees) * 60));
    row = 559 - 10 * g - m / 6;
    column = k / 10 + 6 * degrees - 34;
}

} // namespace TWGaussKruegerDetail

int32_t TK25SheetOfGK(double h, double r)
{
    int32_t row = 0;
    int32_t column = 0;
    TWGaussKruegerDetail::TK25RowAndColumn(h, r, row, column);
    return 100 * row + column;
}

QString TK25SheetNumberText(double h, double r)
{
    return QStringLiteral("%1").arg(TK25SheetOfGK(h, r), 4, 10, QLatin1Char('0'));
}

QString TK25SheetNumberTextChecked(double h, double r)
{
    if (r < 2385930.0 || r > 5614070.0 || h < 5207809.0 || h > 6208935.0)
        return QString();
    // Inside the bounds lie positions north of the first row and west of the first column: their
    // numbers would be negative or read as another sheet's.
    int32_t row = 0;
    int32_t column = 0;
    TWGaussKruegerDetail::TK25RowAndColumn(h, r, row, column);
    if (row < 0 || column < 1 || column > 99)
        return QString();
    return TK25SheetNumberText(h, r);
}

void GaussKruegerDatumTransform(bool reverse, int32_t srcStrip, int32_t dstStrip, double r, double h,
                                double& newR, double& newH)
{
    using namespace TWGaussKruegerDetail;
    const TDatumEllipsoid& source = reverse ? BesselDatum : Krassowsky;
    const TDatumEllipsoid& target = reverse ? Krassowsky : BesselDatum;
    const Real sign = reverse ? -1 : 1;
    const Real p1 = sign * RotationParameters[0];
    const Real p2 = sign * RotationParameters[1];
    const Real p3 = sign * RotationParameters[2];
    const Real p4 = sign * RotationParameters[3];
    const Real rho = RhoSecond;

    // 1. The source strip.
    const Real strip = std::trunc(static_cast<Real>(r) / 1000000.0L);
    const Real l0Seconds = srcStrip == 3 ? 10800 * strip : 21600 * strip - 10800;
    const Real y = r - strip * 1000000.0L - 500000.0L;

    // 2. The footpoint latitude on the source ellipsoid.
    Real phiSeconds = 180000;
    for (int iteration = 0; iteration < 1000; ++iteration) {
        const Real phi = rho * phiSeconds;
        Real sum = h;
        for (int k = 1; k <= 4; ++k)
            sum += source.ArcB[k - 1] * std::sin(2 * k * phi);
        const Real next = sum / source.ArcA;
        const bool converged = std::fabs(next - phiSeconds) < 0.000001L;
        phiSeconds = next;
        if (converged)
            break;
    }
    const Real phiF = rho * phiSeconds;

    // 3. Geographic position on the source ellipsoid.
    Real phi = 0;
    Real lambda = 0;
    {
        const Real t = std::tan(phiF);
        const Real t2 = t * t;
        const Real t4 = t2 * t2;
        const Real t6 = t4 * t2;
        const Real eta = source.SecondEccentricity * std::cos(phiF);
        const Real eta2 = eta * eta;
        const Real eta4 = eta2 * eta2;
        const Real v2 = 1 + eta2;
        const Real n = source.PolarRadius / std::sqrt(v2);
        const Real x = y / n;
        const Real a[8] = {
            1,
            -v2,
            -(v2 + 2 * t2),
            5 + 3 * t2 + 6 * eta2 - 6 * t2 * eta2 - 3 * eta4 - 9 * t2 * eta4,
            5 + 28 * t2 + 24 * t4 + 6 * eta2 + 8 * t2 * eta2,
            -(61 + 90 * t2 + 45 * t4 + 107 * eta2 - 162 * t2 * eta2 - 45 * t4 * eta2),
            -(61 + 662 * t2 + 1320 * t4 + 720 * t6),
            1385 + 3633 * t2 + 4095 * t4 + 1575 * t6,
        };
        Real odd = 0;
        Real even = 0;
        OddEvenSums(a, x, odd, even);
        phi = phiF + t * even;
        lambda = odd / std::cos(phiF) + rho * l0Seconds;
    }

    // 4. The change of ellipsoid, the reference point held.
    const Real phi0 = rho * Phi0Seconds;
    const Real lambda0 = rho * Lambda0Seconds;
    const Real f1 = source.F();
    const Real f2 = target.F();
    const Real am = (source.A + target.A) / 2;
    const Real fm = (f1 + f2) / 2;
    const Real em2 = 2 * fm - fm * fm;
    const Real da = target.A - source.A;
    const Real df = f2 - f1;
    const Real e22 = 2 * f2 - f2 * f2;
    const Real sinPhi0 = std::sin(phi0);
    const Real cosPhi0 = std::cos(phi0);
    const Real w02 = 1 - em2 * sinPhi0 * sinPhi0;
    const Real nm0 = am / std::sqrt(w02);
    const Real tShift = da / am * nm0 + sinPhi0 * sinPhi0 * (nm0 / w02) * df * (1 - fm);
    Real phiP = 0;
    Real lambdaP = 0;
    {
        const Real sinPhi = std::sin(phi);
        const Real cosPhi = std::cos(phi);
        const Real wm2 = 1 - em2 * sinPhi * sinPhi;
        const Real nm = am / std::sqrt(wm2);
        const Real mm = (1 - em2) * nm / wm2;
        const Real k = da / am * em2 * (sinPhi * nm - sinPhi0 * nm0) +
                       df * (1 - fm) * (sinPhi * (nm + mm / (1 - em2)) - sinPhi0 * (nm0 / w02 + nm0));
        const Real dLambda = lambda - lambda0;
        phiP = phi + (tShift * (cosPhi * sinPhi0 - std::cos(dLambda) * sinPhi * cosPhi0) + k * cosPhi) / mm;
        lambdaP = lambda - tShift * std::sin(dLambda) * cosPhi0 / (cosPhi * nm);
    }

    // 5. The rotations.
    Real phi3 = 0;
    Real lambda3 = 0;
    {
        const Real sinPhi = std::sin(phiP);
        const Real cosPhi = std::cos(phiP);
        const Real tanPhi = std::tan(phiP);
        const Real dLambda = lambdaP - lambda0;
        const Real w2 = 1 - e22 * sinPhi * sinPhi;
        const Real n2 = target.A / std::sqrt(w2);
        const Real m2 = (1 - e22) * n2 / w2;
        const Real n20 = target.A / std::sqrt(1 - e22 * sinPhi0 * sinPhi0);
        const Real x0 = cosPhi0 * n20;
        const Real z0 = sinPhi0 * (1 - e22) * n20;
        const Real q = std::pow((1 - e22) / (1 - e22 * sinPhi0 * sinPhi0), 2);
        const Real u = rho * std::pow(w2 / (1 - e22), 2);
        phi3 = phiP + p1 * (-u * std::sin(dLambda) * cosPhi0) + p2 * (q * u * std::cos(dLambda)) +
               p3 * (-u * std::sin(dLambda) * sinPhi0) +
               p4 * (std::cos(dLambda) * sinPhi * x0 - cosPhi * z0 - cosPhi * sinPhi * e22 * n2) / m2;
        lambda3 = lambdaP + p1 * (rho * cosPhi0 * std::cos(dLambda) * tanPhi - rho * sinPhi0) +
                  p2 * (q * rho * std::sin(dLambda) * tanPhi) +
                  p3 * (rho * cosPhi0 + rho * sinPhi0 * std::cos(dLambda) * tanPhi) +
                  p4 * std::sin(dLambda) * x0 / (cosPhi * n2);
    }

    // 6. The target strip.
    const Real lambdaSeconds = lambda3 / rho;
    Real targetStrip = 0;
    Real targetL0Seconds = 0;
    if (dstStrip == 3) {
        targetStrip = std::trunc((lambdaSeconds + 5400) / 10800);
        targetL0Seconds = 10800 * targetStrip;
    } else {
        targetStrip = std::trunc((lambdaSeconds + 21600) / 21600);
        targetL0Seconds = 21600 * targetStrip - 10800;
    }

    // 7. and 8. Forward on the target ellipsoid.
    const Real t = std::tan(phi3);
    const Real t2 = t * t;
    const Real t4 = t2 * t2;
    const Real t6 = t4 * t2;
    const Real eta = target.SecondEccentricity * std::cos(phi3);
    const Real eta2 = eta * eta;
    const Real eta4 = eta2 * eta2;
    const Real n = target.PolarRadius / std::sqrt(1 + eta2);
    const Real x = rho * (lambdaSeconds - targetL0Seconds) * std::cos(phi3);
    const Real a[8] = {
        1,
        1,
        1 - t2 + eta2,
        5 - t2 + 9 * eta2 + 4 * eta4,
        5 - 18 * t2 + t4 + 14 * eta2 - 58 * t2 * eta2,
        61 - 58 * t2 + t4 + 270 * eta2 - 330 * t2 * eta2,
        61 - 479 * t2 + 179 * t4 - t6,
        1385 - 3111 * t2 + 543 * t4 - t6,
    };
    Real odd = 0;
    Real even = 0;
    OddEvenSums(a, x, odd, even);
    newH = static_cast<double>(target.MeridianArc(phi3) + n * t * even);
    newR = static_cast<double>(targetStrip * 1000000.0L + n * odd + 500000.0L);
}

void ConvertGaussKruegerStrips(int32_t datum, int32_t srcStrip, int32_t dstStrip, double easting,
                               double northing, double& newEasting, double& newNorthing)
{
    GaussKruegerDatumTransform(datum != 0, srcStrip, dstStrip, easting, northing, newEasting, newNorthing);
}
