#include "logs/params/TW_SubLayersW1Interbedding.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_SubLayersW1InterbeddingLines.h"
#include "logs/params/TW_SubLayersW1InterbeddingParams.h"

BORLEX_CLASS_IMPL(TWClass_SubLayersW1Interbedding, TW_Borlex)

namespace TWSubLayersW1InterbeddingDetail {

// "Interbedding".
constexpr uint16_t TextClassName = 5866;

} // namespace TWSubLayersW1InterbeddingDetail

void TWClass_SubLayersW1Interbedding::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_SubLayersW1InterbeddingParams>(PropSubLayersW1InterbeddingParams);
    InitBorlexClass<TWClass_SubLayersW1InterbeddingLines>(PropSubLayersW1InterbeddingLines, 1);
}

QString TWClass_SubLayersW1Interbedding::GetUserClassName() const
{
    return LocalizedString(TWSubLayersW1InterbeddingDetail::TextClassName);
}

TWClass_SubLayersW1InterbeddingParams* TWClass_SubLayersW1Interbedding::SubLayersW1InterbeddingParams() const
{
    return ChildAs<TWClass_SubLayersW1InterbeddingParams>(PropSubLayersW1InterbeddingParams);
}

TWClass_SubLayersW1InterbeddingLines* TWClass_SubLayersW1Interbedding::SubLayersW1InterbeddingLines() const
{
    return ChildAs<TWClass_SubLayersW1InterbeddingLines>(PropSubLayersW1InterbeddingLines);
}
