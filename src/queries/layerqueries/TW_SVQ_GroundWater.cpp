/*
 * Stores the groundwater restriction as one byte and guards its range twice: the property check
 * repairs the stored value, and the getter corrects what it returns even before that check has
 * run.
 */
#include "queries/layerqueries/TW_SVQ_GroundWater.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_GroundWater, TW_Borlex)

void TWClass_SVQ_GroundWater::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropGroundWater);
}

void TWClass_SVQ_GroundWater::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The bound is qlw_zwischen, so a new choice placed after it would be reset to qlw_egal until
    // this line and the getter are changed together.
    if (GetPVByte(PropGroundWater) > static_cast<uint8_t>(TSVQ_GrundWasser::qlw_zwischen))
        SetGroundWater(TSVQ_GrundWasser::qlw_egal);
}

QString TWClass_SVQ_GroundWater::GetUserClassName() const
{
    return LocalizedString(1068);
}

TSVQ_GrundWasser TWClass_SVQ_GroundWater::GroundWater() const
{
    const uint8_t value = GetPVByte(PropGroundWater);
    return value <= static_cast<uint8_t>(TSVQ_GrundWasser::qlw_zwischen) ? static_cast<TSVQ_GrundWasser>(value)
                                                                          : TSVQ_GrundWasser::qlw_egal;
}
