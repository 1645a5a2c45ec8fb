#include "database/model/TW_SystemConfiguration.h"

#include "database/schema/TPJO_DatabaseHooks.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "foundation/model/TW_BorlexObjectPathItem.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"

BORLEX_CLASS_IMPL(TWClass_SystemConfiguration, TW_Borlex)

namespace TWSystemConfigurationDetail {

enum : uint16_t
{
    ObjectTypeDefinitionsClass = 951,
    DictionaryRegistrationClass = 930,
    MeasurementDescriptionClass = 582,
    GroundDescriptionStandardClass = 563,
};

} // namespace TWSystemConfigurationDetail

TW_Borlex* TWClass_SystemConfiguration::ObjectPathFindItem(uint16_t classNumber,
                                                           TWClass_BorlexObjectPathItem* pathItem)
{
    using namespace TWSystemConfigurationDetail;
    TW_Borlex* found = nullptr;
    switch (classNumber) {
    case ObjectTypeDefinitionsClass:
        found = SystemObjectTypeDefinitions();
        break;
    case DictionaryRegistrationClass:
        found = DictionaryRegistration();
        break;
    case MeasurementDescriptionClass:
        found = IBorlexDatabaseMeasurementDescription::Current().SystemDescription();
        break;
    case GroundDescriptionStandardClass:
        // The ground-description standards come with the geotechnical analysis, which is not
        // loaded here: no standard is known.
        if (pathItem)
            pathItem->SetStateInvalidObjectIdentifier();
        return nullptr;
    default:
        return TW_Borlex::ObjectPathFindItem(classNumber, pathItem);
    }
    if (pathItem) {
        // A system part that is not loaded cannot be reached.
        if (found)
            pathItem->SetState(cpts_Successful, QString());
        else
            pathItem->SetStateInvalidObjectIdentifier();
    }
    return found;
}
