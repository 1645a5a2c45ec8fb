/*
 * Stores a thickness interval with the switch that puts it in force, and refuses a reversed
 * interval while it is in force.
 */
#include "queries/layerqueries/TW_SVQ_PaketThickness.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SVQ_PaketThickness, TW_Borlex)

void TWClass_SVQ_PaketThickness::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropLegeMaechtFest);
    // This switch is given true as its starting value, but only if InitProperty reports success.
    if (InitProperty<TW_PropertyByte>(PropMaechtIncZw))
        SetMaechtIncZw(true);
    InitProperty<TW_PropertyReal>(PropMinMaecht);
    InitProperty<TW_PropertyReal>(PropMaxMaecht);
}

QString TWClass_SVQ_PaketThickness::GetUserClassName() const
{
    return LocalizedString(2792);
}

// Equal ends are allowed: 3 to 3 passes, 5 to 3 is refused, and with the switch off neither is
// compared.
bool TWClass_SVQ_PaketThickness::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // "The thickness <From> may not be higher than the thickness <To>."
    if (LegeMaechtFest() && MaxMaecht() < MinMaecht())
        return validInfo.Refuse(this, 4492);
    return TW_Borlex::ClassIsValid(validInfo);
}
