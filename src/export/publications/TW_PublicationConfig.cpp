#include "export/publications/TW_PublicationConfig.h"

#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_PublicationConfig, TW_Borlex)

namespace TWPublicationConfigDetail {

constexpr uint16_t TextRequirements = 3477;

} // namespace TWPublicationConfigDetail

void TWClass_PublicationConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropConditions);
    InitBorlexClass<TWClass_IDList>(PropWOMClassIDs);
}

QString TWClass_PublicationConfig::GetUserClassName() const
{
    return LocalizedString(TWPublicationConfigDetail::TextRequirements);
}

TWClass_IDList* TWClass_PublicationConfig::WOMClassIDs() const
{
    return dynamic_cast<TWClass_IDList*>(GetChildObject(PropWOMClassIDs));
}
