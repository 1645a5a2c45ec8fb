// The units of a location object: whether its values are stored and shown in imperial units (bits 2
// and 3 of its registry options), which conversion the loading applies, and the conversion of all
// its tables into a unit system.
#include "objects/TW_BorlexObject.h"

#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/tables/TW_Tables.h"

namespace TWBorlexObjectUnitsDetail {

constexpr uint32_t StoredImperialBit = 4u;
constexpr uint32_t ShownImperialBit = 8u;

} // namespace TWBorlexObjectUnitsDetail

void TWClass_BorlexObject::UNITS_SetPrimary(TUnitType unitType)
{
    using namespace TWBorlexObjectUnitsDetail;
    const bool imperial = unitType == tuc_imperial;
    if (imperial)
        LocRegOptions |= StoredImperialBit | ShownImperialBit;
    else
        LocRegOptions &= ~(StoredImperialBit | ShownImperialBit);
    UNITS_SetLocOptionsImperialUnit(imperial);
}

void TWClass_BorlexObject::UNITS_SetLocOptionsImperialUnit(bool setOn)
{
    Params()->SetObjectTypeUnits(setOn ? twotu_imperial : twotu_metric);
}

void TWClass_BorlexObject::UNITS_SetLocRegOptShowUnit(TUnitType showUnit)
{
    using namespace TWBorlexObjectUnitsDetail;
    if (showUnit == tuc_imperial)
        LocRegOptions |= ShownImperialBit;
    else
        LocRegOptions &= ~ShownImperialBit;
}

void TWClass_BorlexObject::UNITS_AssignLocRegOpt(uint32_t locRegOptions)
{
    LocRegOptions = locRegOptions;
    UNITS_SetLocOptionsImperialUnit(UNITS_LocRegOptImperialUnit());
    // Bits 0 and 1 are the source's own registry state (read-only and the like).
    LocRegOptions &= ~3u;
}

void TWClass_BorlexObject::UNITS_PrepareConversionType()
{
    const bool stored = UNITS_LocRegOptImperialUnit();
    const bool shown = UNITS_ShowLocRegOptImperialUnit();
    switch (LoadedUnitType) {
    case tuc_original:
        ShowImperialUnit = stored;
        break;
    case tuc_metric:
        ShowImperialUnit = false;
        break;
    case tuc_imperial:
        ShowImperialUnit = true;
        break;
    case tuc_locreg:
        ShowImperialUnit = shown;
        break;
    }
    ActConversionType = Ext_GetUnitConversionType(stored, shown, LoadedUnitType);
}

void TWClass_BorlexObject::UNITSYSTEM_ConvertValues(const QString& unitSystem)
{
    if (unitSystem.isEmpty())
        return;
    const TWClass_Tables& tables = *DataTables();
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        TWClass_Table* table = tables.Table(i);
        const TWClass_TableStructure* structure = table ? table->TableStructure() : nullptr;
        // Class data convert themselves; the ground descriptions that would are not carried yet.
        if (!table || (structure && structure->Description() && structure->Description()->IsClassData()))
            continue;
        table->UNITSYSTEM_ConvertValues(unitSystem, {});
    }
}

void TWClass_BorlexObject::UNITSYSTEM_PrepareGraphicStructure(const QString& unitSystem)
{
    for (TWClass_TableStructure* structure : ObjectTypeDefinitions()->AllStructures())
        structure->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
    const TWClass_Tables& tables = *DataTables();
    for (qsizetype i = 0; i < tables.Count(); ++i) {
        if (TWClass_TableStructure* structure = tables.Table(i) ? tables.Table(i)->TableStructure() : nullptr)
            structure->UNITSYSTEM_PrepareGraphicStructure(unitSystem);
    }
}
