#include "logs/params/TW_SubLayersW1InterbeddingParams.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersW1InterbeddingParams, TW_Borlex)

namespace TWSubLayersW1InterbeddingParamsDetail {

// "Interbedding".
constexpr uint16_t TextClassName = 5866;

} // namespace TWSubLayersW1InterbeddingParamsDetail

void TWClass_SubLayersW1InterbeddingParams::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropMaxAnzahl))
        SetMaxAnzahl(3);
    if (InitProperty<TW_PropertyWord16>(PropMinBlockHeight))
        SetMinBlockHeight(200);
}

QString TWClass_SubLayersW1InterbeddingParams::GetUserClassName() const
{
    return LocalizedString(TWSubLayersW1InterbeddingParamsDetail::TextClassName);
}
