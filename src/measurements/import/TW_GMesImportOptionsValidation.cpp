#include "measurements/import/TW_GMesImportOptionsValidation.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/Ext_Dates.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportOptionsValidation, TW_Borlex)

void TWClass_GMesImportOptionsValidation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropRoundNumbers);
    InitProperty<TW_PropertyByte>(PropCutText);
    InitProperty<TW_PropertyByte>(PropIgnorePlausibilityErrors);
    InitProperty<TW_PropertyByte>(PropUseAutoDate);
    if (InitProperty<TW_PropertyDateTime>(PropAutoDate))
        SetAutoDate(Ext_NowDateTime());
    InitProperty<TW_PropertyByte>(PropUseAutoName);
    InitProperty<TW_PropertyString>(PropAutoName);
    InitProperty<TW_PropertyByte>(PropDetailProtocol);
    InitProperty<TW_PropertyByte>(PropCalcRecordChanges);
}
