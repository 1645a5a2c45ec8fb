/*
 * Appends layer components to a list that keeps the order of the calls.
 */
#include "logs/pictures/TWBO_GAnteile.h"

void TWBO_GAnteile::AddAnteil(const QString& signCode, const QString& signRepl, const QString& signDExt,
                              const QString& signLong, uint8_t intensity, bool useCommaSeparator,
                              int32_t oriZahl, int32_t signProz, int32_t relWide, int32_t relStart,
                              int32_t signNo1, int32_t signNo2, uint32_t signC, uint32_t backC)
{
    // Filled by position: the order must match the members of TWBO_GA, and two swapped int32_t
    // values would still compile.
    FAnteile.push_back(TWBO_GA{signCode, signRepl, signDExt, signLong, intensity, useCommaSeparator, oriZahl,
                               signProz, relWide, relStart, signNo1, signNo2, signC, backC});
}
