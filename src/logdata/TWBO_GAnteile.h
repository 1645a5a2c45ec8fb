#pragma once

#include "foundation/util/W3_TC.h"

#include <QString>

#include <cstdint>
#include <vector>

// One coded component of a layer description while its signs are composed.
struct TWBO_GA
{
    QString SignCode;
    QString SignRepl; // norm text
    QString SignDExt; // norm extension of the number
    QString SignLong; // long text, the legend text
    // 0 none; below 10 a secondary component (sub-signs); 10 and above a main component.
    uint8_t Intensity = 0;
    bool UseCommaSeparator = false;
    int32_t OriZahl = 0;  // the number written behind the code; higher numbers come first
    int32_t SignProz = 0; // share in percent
    int32_t RelWide = 0;
    int32_t RelStart = 0;
    int32_t SignNo1 = 0;
    int32_t SignNo2 = 0;
    uint32_t SignC = 0;
    uint32_t BackC = SignColorWhite;

    // Both sign numbers, both colours and the long text.
    void ToLegendSign(TLegendSign& sign) const;
    // The first sign with the share, the colours and the bar.
    void ToSubSign(TCodeSignRef& sign) const;
};

// The components of a layer that a borehole-log layer column draws: the highest number first,
// among equal numbers the one added first.
class TWBO_GAnteile
{
public:
    // Adds one component. Nothing is added for intensity 0, nor for a main component of intensity
    // 10 without any sign (no sign numbers, sign colour 0, white background). A component of the
    // same code (compared exactly) and sign numbers is merged: it takes the new share and number
    // when the new number is higher.
    void AddAnteil(const QString& signCode, const QString& signRepl, const QString& signDExt,
                   const QString& signLong, uint8_t intensity, bool useCommaSeparator, int32_t oriZahl,
                   int32_t signProz, int32_t relWide, int32_t relStart, int32_t signNo1, int32_t signNo2,
                   uint32_t signC, uint32_t backC);

    const std::vector<TWBO_GA>& Anteile() const { return FAnteile; }
    void Clear() { FAnteile.clear(); }

private:
    std::vector<TWBO_GA> FAnteile;
};
