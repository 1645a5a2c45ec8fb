/*
 * Registers the properties of one assignment and starts the factor at 1.0, which leaves a number
 * as it is: 3.5 * 1.0 = 3.5.
 */
#include "measurements/import/TW_MesImportParam.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MesImportParam, TW_Borlex)

void TWClass_MesImportParam::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropSourceField);
    InitProperty<TW_PropertyString>(PropDestField);
    if (InitProperty<TW_PropertyReal>(PropFactor))
        SetFactor(1.0);
    InitProperty<TW_PropertyString>(PropCommand);
}
