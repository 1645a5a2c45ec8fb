#include "export/publications/TW_PublicationElements.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PublicationElements, TW_Borlex)

namespace TWPublicationElementsDetail {

constexpr uint16_t TextPublicationItems = 2211;

} // namespace TWPublicationElementsDetail

void TWClass_PublicationElements::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TW_Borlex::StaticClass());
}

QString TWClass_PublicationElements::GetUserClassName() const
{
    return LocalizedString(TWPublicationElementsDetail::TextPublicationItems);
}
