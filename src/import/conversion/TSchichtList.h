#pragma once

#include "foundation/util/TBorlexObjectCollection.h"
#include "import/conversion/TSubSchicht.h"

// The sub-layers found while one layer is converted, in the order they were found; owned.
class TSchichtList : public TBorlexObjectCollection<TSubSchicht>
{
public:
    TSubSchicht* AddSchicht(const QString& sartKey, const QString& subschicht, TDirections direction,
                            const QString& dictionary);
    void Clear() { FreeAll(); }
};
