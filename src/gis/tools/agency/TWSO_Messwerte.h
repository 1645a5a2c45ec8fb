#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "gis/tools/agency/TWSO_Messreihe.h"

class TExcludeDates;

// One series per chosen measuring point, in the order of the points.
class TWSO_Messwerte : public TBorlexObjectCollection<TWSO_Messreihe>
{
public:
    // For each series the target's series of the same position (made, not owning its values, when
    // the target has fewer) is emptied and filled with the values that are not excluded.
    void GetCopyAndExcludeDays(TWSO_Messwerte& target, const TExcludeDates& exclusions) const;
    // Empties every series without freeing its values (for a set of copies).
    void Delete();
    // Frees the values of every series.
    void Clear();
};
