/*
 * Gives access to units, unit systems and input properties of an analysis configuration in two
 * ways. The static methods of the interface pass on to one shared hook, which hands out the
 * installed implementation. The containing configuration instead finds the enclosing configuration
 * object once, in its constructor, and then reads the stored branches anew on each call. Its
 * answers are therefore copies for units and unit systems, but pointers into the object tree for
 * the lists and the input properties.
 */
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/model/TW_Borlex.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"

namespace IBorlexAnalysisConfigurationDetail {

constinit TBorlexHook<IBorlexAnalysisConfiguration> Hook(u"IBorlexAnalysisConfiguration");
const TBorlexHookRegistration Registered(Hook);

// The analysis configuration and its branches as the file holds them.
constexpr uint16_t ConfigurationClass = 793;
constexpr uint8_t ConfigInputProperties = 1;
constexpr uint8_t ConfigUnitConfig = 6;
constexpr uint8_t UnitConfigUnits = 1;
constexpr uint8_t UnitConfigUnitSystems = 2;

// Units and unit systems both lie one level below the unit configuration, so two steps are needed.
// A missing configuration, unit configuration or branch gives null, which the callers treat as an
// empty list.
TW_Borlex* Branch(const TW_Borlex* configuration, uint8_t unitConfigIdent)
{
    TW_Borlex* unitConfig = configuration ? configuration->GetChildObject(ConfigUnitConfig) : nullptr;
    return unitConfig ? unitConfig->GetChildObject(unitConfigIdent) : nullptr;
}

TBorlexAnalysisUnit UnitOf(const TW_Borlex& item)
{
    // The idents follow the member order of TBorlexAnalysisUnit: GUID, long name, short name.
    // Reordering the struct would silently swap the texts.
    return {item.GetPVString(1), item.GetPVString(2), item.GetPVString(3)};
}

} // namespace IBorlexAnalysisConfigurationDetail

IBorlexAnalysisConfiguration& IBorlexAnalysisConfiguration::Current()
{
    return IBorlexAnalysisConfigurationDetail::Hook.Current();
}

IBorlexAnalysisConfiguration* IBorlexAnalysisConfiguration::Install(IBorlexAnalysisConfiguration* hook)
{
    return IBorlexAnalysisConfigurationDetail::Hook.Install(hook);
}

TBorlexContainingAnalysisConfiguration::TBorlexContainingAnalysisConfiguration(const TW_Borlex* object)
{
    using namespace IBorlexAnalysisConfigurationDetail;
    // An object that is itself the configuration counts as its own container; otherwise the search
    // goes to its parents. With a null object the member keeps its null default, and every query
    // then answers with nothing. The cast drops const because the accessors hand out a modifiable
    // object.
    if (object)
        FConfiguration = object->IsClassType(ConfigurationClass) ? const_cast<TW_Borlex*>(object)
                                                                 : object->GetParentClass(ConfigurationClass);
}

std::optional<TBorlexAnalysisUnit> TBorlexContainingAnalysisConfiguration::UnitByGUID(const QString& unitGUID) const
{
    const TW_Borlex* units = IBorlexAnalysisConfigurationDetail::Branch(FConfiguration,
                                                                        IBorlexAnalysisConfigurationDetail::UnitConfigUnits);
    for (qsizetype i = 0; units && i < units->Count(); ++i) {
        const TW_Borlex* item = units->CollectionItemClass(i);
        // The comparison is exact, including case, and the first matching unit wins.
        if (item && item->GetPVString(1) == unitGUID)
            return IBorlexAnalysisConfigurationDetail::UnitOf(*item);
    }
    return std::nullopt;
}

QList<TBorlexAnalysisUnit> TBorlexContainingAnalysisConfiguration::Units() const
{
    QList<TBorlexAnalysisUnit> result;
    const TW_Borlex* units = IBorlexAnalysisConfigurationDetail::Branch(FConfiguration,
                                                                        IBorlexAnalysisConfigurationDetail::UnitConfigUnits);
    // The null test sits in the loop condition, so a missing branch simply gives an empty result.
    for (qsizetype i = 0; units && i < units->Count(); ++i) {
        if (const TW_Borlex* item = units->CollectionItemClass(i))
            result.append(IBorlexAnalysisConfigurationDetail::UnitOf(*item));
    }
    return result;
}

QList<TBorlexAnalysisUnitSystem> TBorlexContainingAnalysisConfiguration::UnitSystems() const
{
    QList<TBorlexAnalysisUnitSystem> result;
    const TW_Borlex* systems = IBorlexAnalysisConfigurationDetail::Branch(
        FConfiguration, IBorlexAnalysisConfigurationDetail::UnitConfigUnitSystems);
    for (qsizetype i = 0; systems && i < systems->Count(); ++i) {
        if (const TW_Borlex* item = systems->CollectionItemClass(i))
            result.append({item->GetPVString(1), item->GetPVString(2)});
    }
    return result;
}

TWClass_InputProperties* TBorlexContainingAnalysisConfiguration::InputProperties() const
{
    TW_Borlex* list = FConfiguration
                          ? FConfiguration->GetChildObject(IBorlexAnalysisConfigurationDetail::ConfigInputProperties)
                          : nullptr;
    // The child is found by its ident alone, so its class is checked before the cast; a child of
    // another class is reported as none.
    return list && list->InheritsFrom(TWClass_InputProperties::StaticClass()) ? static_cast<TWClass_InputProperties*>(list)
                                                                                : nullptr;
}

TW_Borlex* TBorlexContainingAnalysisConfiguration::UnitSystemsList() const
{
    return IBorlexAnalysisConfigurationDetail::Branch(FConfiguration,
                                                      IBorlexAnalysisConfigurationDetail::UnitConfigUnitSystems);
}

TW_Borlex* TBorlexContainingAnalysisConfiguration::UnitsList() const
{
    return IBorlexAnalysisConfigurationDetail::Branch(FConfiguration, IBorlexAnalysisConfigurationDetail::UnitConfigUnits);
}
