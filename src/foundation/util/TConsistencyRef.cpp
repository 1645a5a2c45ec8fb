/*
 * Compares and clears the pair of references entry by entry.
 */
#include "foundation/util/TConsistencyRef.h"

bool ConsistencyRefsEqual(const TConsistencyRefs& a, const TConsistencyRefs& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        // Fills are compared by TDrawSign's own rule, so two that differ only in transparency
        // count as equal.
        if (a[i].DrType != b[i].DrType || a[i].SymbolNr != b[i].SymbolNr ||
            !a[i].FillSign.EqualWith(b[i].FillSign))
            return false;
    }
    return true;
}

void InitConsistencyRefs(TConsistencyRefs& refs)
{
    for (TConsistencyRef& ref : refs) {
        ref.DrType = 0;
        ref.SymbolNr = 0;
        ref.FillSign.Reset();
        ref.LegendText.clear();
    }
}
