#include "logs/params/TW_DepthAxisParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DepthAxisParams, TW_Borlex)

void TWClass_DepthAxisParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyReal>(PropStep))
        SetStep(1);
    if (InitProperty<TW_PropertyByte>(PropAnzahlTeil))
        SetAnzahlTeil(1);
    InitProperty<TW_PropertyByte>(PropUseAnzahlHaupt);
    if (InitProperty<TW_PropertyByte>(PropAnzahlHaupt))
        SetAnzahlHaupt(2);
}

QString TWClass_DepthAxisParams::GetUserClassName() const
{
    return LocalizedString(1281);
}
