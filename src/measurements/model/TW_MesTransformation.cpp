#include "measurements/model/TW_MesTransformation.h"

#include "foundation/model/TW_Property.h"

BORLEX_CLASS_IMPL(TWClass_MesTransformation, TW_Borlex)

void TWClass_MesTransformation::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMesUnit);
    InitProperty<TW_PropertyReal>(PropFactor);
}
