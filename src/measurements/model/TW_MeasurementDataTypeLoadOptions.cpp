/*
 * Gives the three load options their starting values when InitProperty reports a property as new,
 * so stored values survive loading.
 */
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MeasurementDataTypeLoadOptions, TW_Borlex)

void TWClass_MeasurementDataTypeLoadOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropUseTimeLineRuler))
        SetUseTimeLineRuler(true);
    // The count is held as int16_t, so a different default has to stay at or below 32767.
    if (InitProperty<TW_PropertyInt16>(PropInitiallyRecordCount))
        SetInitiallyRecordCount(5000);
    if (InitProperty<TW_PropertyByte>(PropBuildMesFrequency))
        SetBuildMesFrequency(true);
}

void TWClass_MeasurementDataTypeLoadOptions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 10826;
}

QString TWClass_MeasurementDataTypeLoadOptions::GetUserClassName() const
{
    return LocalizedString(3452);
}
