#include "geotechnics/analysis/TW_Torvid_Config.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_FoundationClasses.h"
#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_Config, TW_Borlex)

namespace TWTorvidConfigDetail {

// The collection of the configured analysis types.
constexpr uint16_t AnalysesClass = 801;

} // namespace TWTorvidConfigDetail

void TWClass_Torvid_Config::InitProperties()
{
    TW_Borlex::InitProperties();
    // The tree shows units first, then the input properties, the two code lists, the foundation
    // classes and the analysis types.
    InitBorlexClass<TWClass_InputProperties>(PropInputProperties, 2);
    InitBorlexClass(TW_ClassRegistry::Current().BorlexClassOrBase(TWTorvidConfigDetail::AnalysesClass),
                    PropTorvid_Analyses, 6);
    InitBorlexClass<TWClass_Dictionary>(PropDictionaryGroundType, 3);
    InitBorlexClass<TWClass_Torvid_FoundationClasses>(PropTorvid_FoundationClasses, 5);
    InitBorlexClass<TWClass_Torvid_UnitConfig>(PropTorvid_UnitConfig, 1);
    InitProperty<TW_PropertyString>(PropConfigFileVersion);
    InitBorlexClass<TWClass_Dictionary>(PropDictionaryGroundBehaviour, 4);
}

QString TWClass_Torvid_Config::GetUserClassName() const
{
    return LocalizedString(4959);
}

void TWClass_Torvid_Config::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_InputProperties* TWClass_Torvid_Config::InputProperties() const
{
    return ChildAs<TWClass_InputProperties>(PropInputProperties);
}

TW_Borlex* TWClass_Torvid_Config::Torvid_Analyses() const
{
    return GetChildObject(PropTorvid_Analyses);
}

TWClass_Dictionary* TWClass_Torvid_Config::DictionaryGroundType() const
{
    return ChildAs<TWClass_Dictionary>(PropDictionaryGroundType);
}

TWClass_Dictionary* TWClass_Torvid_Config::DictionaryGroundBehaviour() const
{
    return ChildAs<TWClass_Dictionary>(PropDictionaryGroundBehaviour);
}

TWClass_Torvid_FoundationClasses* TWClass_Torvid_Config::Torvid_FoundationClasses() const
{
    return ChildAs<TWClass_Torvid_FoundationClasses>(PropTorvid_FoundationClasses);
}

TWClass_Torvid_UnitConfig* TWClass_Torvid_Config::Torvid_UnitConfig() const
{
    return ChildAs<TWClass_Torvid_UnitConfig>(PropTorvid_UnitConfig);
}
