#include "measurements/model/TW_MesUnit.h"

#include "foundation/model/TW_Property.h"
#include "measurements/model/TW_MesTransformations.h"

BORLEX_CLASS_IMPL(TWClass_MesUnit, TW_Borlex)

void TWClass_MesUnit::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropMesUnitName);
    InitBorlexClass<TWClass_MesTransformations>(PropTransformations);
}

TWClass_MesTransformations* TWClass_MesUnit::Transformations() const
{
    return ChildAs<TWClass_MesTransformations>(PropTransformations);
}
