#include "logs/params/TW_SubLayersKUBRANParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersKUBRANParams, TW_Borlex)

namespace TWSubLayersKUBRANParamsDetail {

// "Configuration".
constexpr uint16_t TextClassName = 3219;

} // namespace TWSubLayersKUBRANParamsDetail

void TWClass_SubLayersKUBRANParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropMaxAnzahl))
        SetMaxAnzahl(3);
    if (InitProperty<TW_PropertyByte>(PropMinProzent))
        SetMinProzent(10);
    if (InitProperty<TW_PropertyWord16>(PropMinBlockHeight))
        SetMinBlockHeight(200);
}

QString TWClass_SubLayersKUBRANParams::GetUserClassName() const
{
    return LocalizedString(TWSubLayersKUBRANParamsDetail::TextClassName);
}
