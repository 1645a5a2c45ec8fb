/*
 * Holds the units as a sorted class collection: CheckPropertyValues and AddUnit both sort it
 * again, so an index is good only until the next sort.
 */
#include "graphics/elements/groups/TW_ProjectionUnits.h"

#include "graphics/elements/groups/TW_ProjectionUnit.h"

BORLEX_CLASS_IMPL(TWClass_ProjectionUnits, TW_Borlex)

void TWClass_ProjectionUnits::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ProjectionUnit::StaticClass());
}

void TWClass_ProjectionUnits::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    SortDown(false);
}

TWClass_ProjectionUnit* TWClass_ProjectionUnits::Unit(qsizetype index) const
{
    // Null both for a missing item and for one of another class.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ProjectionUnit::StaticClass())
               ? static_cast<TWClass_ProjectionUnit*>(item)
               : nullptr;
}

TWClass_ProjectionUnit* TWClass_ProjectionUnits::AddUnit(const QString& unitName, double unitFactor)
{
    auto* unit = AddClassToCollection<TWClass_ProjectionUnit>();
    unit->SetProjectionUnitName(unitName);
    unit->SetProjectionUnitFactor(unitFactor);
    // Only now does the unit have its sort key; it need not end up last.
    SortDown(false);
    return unit;
}
