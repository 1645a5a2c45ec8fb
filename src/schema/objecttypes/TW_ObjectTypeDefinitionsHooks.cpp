#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

namespace TWObjectTypeDefinitionsHooksDetail {

// The installed hook of the interface; none for the quiet default.
template <class Hook> Hook*& Installed()
{
    static Hook* installed = nullptr;
    return installed;
}

template <class Hook> Hook& CurrentOrDefault()
{
    static Hook quietDefault;
    Hook* installed = Installed<Hook>();
    return installed ? *installed : quietDefault;
}

template <class Hook> Hook* Replace(Hook* hook)
{
    Hook* previous = Installed<Hook>();
    Installed<Hook>() = hook;
    return previous;
}

} // namespace TWObjectTypeDefinitionsHooksDetail

IBorlexInputMaskRegistration& IBorlexInputMaskRegistration::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexInputMaskRegistration>();
}

IBorlexInputMaskRegistration* IBorlexInputMaskRegistration::Install(IBorlexInputMaskRegistration* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexInputMaskRegistration>(hook);
}

IBorlexMeasurementDescription& IBorlexMeasurementDescription::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexMeasurementDescription>();
}

IBorlexMeasurementDescription* IBorlexMeasurementDescription::Install(IBorlexMeasurementDescription* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexMeasurementDescription>(hook);
}

IBorlexGroundDescriptions& IBorlexGroundDescriptions::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexGroundDescriptions>();
}

IBorlexGroundDescriptions* IBorlexGroundDescriptions::Install(IBorlexGroundDescriptions* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexGroundDescriptions>(hook);
}

IBorlexDataSequenceTypes& IBorlexDataSequenceTypes::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexDataSequenceTypes>();
}

IBorlexDataSequenceTypes* IBorlexDataSequenceTypes::Install(IBorlexDataSequenceTypes* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexDataSequenceTypes>(hook);
}

IBorlexDictionaryRegistrationFiles& IBorlexDictionaryRegistrationFiles::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexDictionaryRegistrationFiles>();
}

IBorlexDictionaryRegistrationFiles*
IBorlexDictionaryRegistrationFiles::Install(IBorlexDictionaryRegistrationFiles* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexDictionaryRegistrationFiles>(hook);
}

IBorlexSignLibraries& IBorlexSignLibraries::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexSignLibraries>();
}

IBorlexSignLibraries* IBorlexSignLibraries::Install(IBorlexSignLibraries* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexSignLibraries>(hook);
}

IBorlexObjectTypeInstallation& IBorlexObjectTypeInstallation::Current()
{
    return TWObjectTypeDefinitionsHooksDetail::CurrentOrDefault<IBorlexObjectTypeInstallation>();
}

IBorlexObjectTypeInstallation* IBorlexObjectTypeInstallation::Install(IBorlexObjectTypeInstallation* hook)
{
    return TWObjectTypeDefinitionsHooksDetail::Replace<IBorlexObjectTypeInstallation>(hook);
}
