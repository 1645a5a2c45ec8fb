#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include "foundation/hooks/TBorlexHook.h"

namespace TWObjectTypeDefinitionsHooksDetail {

constinit TBorlexHook<IBorlexInputMaskRegistration>
    InputMaskRegistrationHook(u"IBorlexInputMaskRegistration");
const TBorlexHookRegistration InputMaskRegistrationHookRegistered(InputMaskRegistrationHook);
constinit TBorlexHook<IBorlexMeasurementDescription>
    MeasurementDescriptionHook(u"IBorlexMeasurementDescription");
const TBorlexHookRegistration MeasurementDescriptionHookRegistered(MeasurementDescriptionHook);
constinit TBorlexHook<IBorlexGroundDescriptions> GroundDescriptionsHook(u"IBorlexGroundDescriptions");
const TBorlexHookRegistration GroundDescriptionsHookRegistered(GroundDescriptionsHook);
constinit TBorlexHook<IBorlexDataSequenceTypes> DataSequenceTypesHook(u"IBorlexDataSequenceTypes");
const TBorlexHookRegistration DataSequenceTypesHookRegistered(DataSequenceTypesHook);
constinit TBorlexHook<IBorlexDictionaryRegistrationFiles>
    DictionaryRegistrationFilesHook(u"IBorlexDictionaryRegistrationFiles");
const TBorlexHookRegistration DictionaryRegistrationFilesHookRegistered(DictionaryRegistrationFilesHook);
constinit TBorlexHook<IBorlexSignLibraries> SignLibrariesHook(u"IBorlexSignLibraries");
const TBorlexHookRegistration SignLibrariesHookRegistered(SignLibrariesHook);
constinit TBorlexHook<IBorlexObjectTypeInstallation>
    ObjectTypeInstallationHook(u"IBorlexObjectTypeInstallation");
const TBorlexHookRegistration ObjectTypeInstallationHookRegistered(ObjectTypeInstallationHook);

} // namespace TWObjectTypeDefinitionsHooksDetail

IBorlexInputMaskRegistration& IBorlexInputMaskRegistration::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::InputMaskRegistrationHook.Current();
}

IBorlexInputMaskRegistration* IBorlexInputMaskRegistration::Install(IBorlexInputMaskRegistration* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::InputMaskRegistrationHook.Install(hook);
}

IBorlexMeasurementDescription& IBorlexMeasurementDescription::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::MeasurementDescriptionHook.Current();
}

IBorlexMeasurementDescription* IBorlexMeasurementDescription::Install(IBorlexMeasurementDescription* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::MeasurementDescriptionHook.Install(hook);
}

IBorlexGroundDescriptions& IBorlexGroundDescriptions::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::GroundDescriptionsHook.Current();
}

IBorlexGroundDescriptions* IBorlexGroundDescriptions::Install(IBorlexGroundDescriptions* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::GroundDescriptionsHook.Install(hook);
}

IBorlexDataSequenceTypes& IBorlexDataSequenceTypes::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::DataSequenceTypesHook.Current();
}

IBorlexDataSequenceTypes* IBorlexDataSequenceTypes::Install(IBorlexDataSequenceTypes* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::DataSequenceTypesHook.Install(hook);
}

IBorlexDictionaryRegistrationFiles& IBorlexDictionaryRegistrationFiles::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::DictionaryRegistrationFilesHook.Current();
}

IBorlexDictionaryRegistrationFiles*
IBorlexDictionaryRegistrationFiles::Install(IBorlexDictionaryRegistrationFiles* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::DictionaryRegistrationFilesHook.Install(hook);
}

IBorlexSignLibraries& IBorlexSignLibraries::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::SignLibrariesHook.Current();
}

IBorlexSignLibraries* IBorlexSignLibraries::Install(IBorlexSignLibraries* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::SignLibrariesHook.Install(hook);
}

IBorlexObjectTypeInstallation& IBorlexObjectTypeInstallation::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::ObjectTypeInstallationHook.Current();
}

IBorlexObjectTypeInstallation* IBorlexObjectTypeInstallation::Install(IBorlexObjectTypeInstallation* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::ObjectTypeInstallationHook.Install(hook);
}
