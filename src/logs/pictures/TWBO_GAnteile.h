#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One drawable component of a layer: the code, its texts and its share of the layer column.
struct TWBO_GA
{
    QString SignCode;
    QString SignRepl; // norm text
    QString SignDExt; // norm extension of the number
    QString SignLong; // long text
    uint8_t Intensity = 0;
    bool UseCommaSeparator = false;
    int32_t OriZahl = 0;  // the number written behind the code
    int32_t SignProz = 0; // share in percent
    int32_t RelWide = 0;
    int32_t RelStart = 0;
    int32_t SignNo1 = 0;
    int32_t SignNo2 = 0;
    uint32_t SignC = 0;
    uint32_t BackC = 0xFFFFFF;
};

// The components of a layer that a borehole-log layer column draws, in the order they were added.
class TWBO_GAnteile
{
public:
    // Appends one component.
    void AddAnteil(const QString& signCode, const QString& signRepl, const QString& signDExt,
                   const QString& signLong, uint8_t intensity, bool useCommaSeparator, int32_t oriZahl,
                   int32_t signProz, int32_t relWide, int32_t relStart, int32_t signNo1, int32_t signNo2,
                   uint32_t signC, uint32_t backC);

    const std::vector<TWBO_GA>& Anteile() const { return FAnteile; }
    void Clear() { FAnteile.clear(); }

private:
    std::vector<TWBO_GA> FAnteile;
};
