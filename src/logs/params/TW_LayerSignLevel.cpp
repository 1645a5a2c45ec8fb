/*
 * Registers the four byte properties that decide which sign levels feed a layer's fill sign and
 * background colour, and guards the choice between one shared level and two separate ones. The
 * range test stands both in the property check, which rewrites the stored byte, and in the getter,
 * so a reader gets a declared enumerator even before the check has run.
 */
#include "logs/params/TW_LayerSignLevel.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_LayerSignLevel, TW_Borlex)

namespace TWLayerSignLevelDetail {

// "Fill calculation".
constexpr uint16_t TextClassName = 3140;

} // namespace TWLayerSignLevelDetail

void TWClass_LayerSignLevel::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropLevelType);
    InitProperty<TW_PropertyByte>(PropMergedLevel);
    InitProperty<TW_PropertyByte>(PropBackColorLevel);
    InitProperty<TW_PropertyByte>(PropSignLevel);
}

void TWClass_LayerSignLevel::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // A stored 2 lies above dlogsl_merge (1) and is rewritten to dlogsl_unique (0).
    if (GetPVByte(PropLevelType) > static_cast<uint8_t>(TSignLevelType::dlogsl_merge))
        SetLevelType(TSignLevelType::dlogsl_unique);
}

QString TWClass_LayerSignLevel::GetUserClassName() const
{
    return LocalizedString(TWLayerSignLevelDetail::TextClassName);
}

TSignLevelType TWClass_LayerSignLevel::LevelType() const
{
    const uint8_t value = GetPVByte(PropLevelType);
    return value <= static_cast<uint8_t>(TSignLevelType::dlogsl_merge) ? static_cast<TSignLevelType>(value)
                                                                       : TSignLevelType::dlogsl_unique;
}
