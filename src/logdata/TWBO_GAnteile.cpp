/*
 * Collects the coded components of a layer, merging repeats, and copies a component into the sign
 * structures used for legends and sub-signs.
 */
#include "logdata/TWBO_GAnteile.h"

void TWBO_GA::ToLegendSign(TLegendSign& sign) const
{
    sign.SignIndex1 = SignNo1;
    sign.SignIndex2 = SignNo2;
    sign.BackColor = BackC;
    sign.SignColor = SignC;
    sign.LegendText = SignLong;
}

void TWBO_GA::ToSubSign(TCodeSignRef& sign) const
{
    sign.Index = SignNo1;
    // Shares and bar values are narrowed to 8 bits, so they have to lie within 0 to 255, as
    // percentages do.
    sign.Quantity = static_cast<uint8_t>(SignProz);
    sign.BackColor = BackC;
    sign.SignColor = SignC;
    sign.Percent = static_cast<uint8_t>(RelWide);
    sign.StartPercent = static_cast<uint8_t>(RelStart);
}

void TWBO_GAnteile::AddAnteil(const QString& signCode, const QString& signRepl, const QString& signDExt,
                              const QString& signLong, uint8_t intensity, bool useCommaSeparator,
                              int32_t oriZahl, int32_t signProz, int32_t relWide, int32_t relStart,
                              int32_t signNo1, int32_t signNo2, uint32_t signC, uint32_t backC)
{
    if (intensity == 0)
        return;
    if (intensity == 10 && signNo1 == 0 && signNo2 == 0 && signC == 0 && backC == SignColorWhite)
        return;
    for (TWBO_GA& present : FAnteile) {
        if (present.SignCode == signCode && present.SignNo1 == signNo1 && present.SignNo2 == signNo2) {
            // Only share and number are replaced; texts, colours, intensity and bar stay those of
            // the component added first. An equal number changes nothing.
            if (present.OriZahl < oriZahl) {
                present.SignProz = signProz;
                present.OriZahl = oriZahl;
            }
            return;
        }
    }
    // Behind the last component whose number is not smaller.
    auto position = FAnteile.end();
    // Searching from the end with a strict comparison keeps equal numbers in the order they were
    // added: with 5, 3 present, a 4 goes between them and another 3 goes last.
    while (position != FAnteile.begin() && (position - 1)->OriZahl < oriZahl)
        --position;
    // The insertion can move the vector's storage, so references taken from Anteile() before this
    // call must not be used after it.
    FAnteile.insert(position, TWBO_GA{signCode, signRepl, signDExt, signLong, intensity, useCommaSeparator,
                                      oriZahl, signProz, relWide, relStart, signNo1, signNo2, signC, backC});
}
