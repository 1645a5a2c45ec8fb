/*
 * Applies an operation to the series of all points, pairing source and target series by position.
 */
#include "gis/tools/agency/TWSO_Messwerte.h"

void TWSO_Messwerte::GetCopyAndExcludeDays(TWSO_Messwerte& target, const TExcludeDates& exclusions) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        if (i >= target.Count())
            target.Insert(new TWSO_Messreihe(false));
        TWSO_Messreihe* copy = target.At(i);
        // Emptied without freeing, since the copies point to values that another series owns.
        copy->DeleteAll();
        At(i)->GetCopyAndExcludeDays(*copy, exclusions);
    }
}

void TWSO_Messwerte::Delete()
{
    for (TWSO_Messreihe* series : *this)
        series->DeleteAll();
}

void TWSO_Messwerte::Clear()
{
    for (TWSO_Messreihe* series : *this)
        series->FreeAll();
}
