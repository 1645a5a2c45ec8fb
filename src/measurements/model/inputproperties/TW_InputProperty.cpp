#include "measurements/model/inputproperties/TW_InputProperty.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "schema/fields/TW_FieldDef.h"

BORLEX_CLASS_IMPL(TWClass_InputProperty, TW_Borlex)

namespace TWInputPropertyDetail {

// The definitions the analysis model brings.
constexpr uint16_t StringDefinitionClass = 805;
constexpr uint16_t FileNameDefinitionClass = 791;
constexpr uint16_t NumericsDefinitionClass = 996;
constexpr uint16_t DependenciesClass = 1006;

} // namespace TWInputPropertyDetail

void TWClass_InputProperty::InitProperties()
{
    using namespace TWInputPropertyDetail;
    TW_Borlex::InitProperties();
    const TW_ClassRegistry& registry = TW_ClassRegistry::Current();
    if (InitProperty<TW_PropertyString>(PropPropertyGUID))
        SetPropertyGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropMacroName);
    InitProperty<TW_PropertyString>(PropDescription);
    InitProperty<TW_PropertyByte>(PropPropertyType);
    InitBorlexClass<TWClass_InputPropertyNumeric>(PropNumericDefinitions);
    InitBorlexClass(registry.BorlexClassOrBase(StringDefinitionClass), PropStringDefinitions);
    InitProperty<TW_PropertyString>(PropXMLName);
    InitBorlexClass(registry.BorlexClassOrBase(FileNameDefinitionClass), PropFileNameDefinitions);
    InitBorlexClass(registry.BorlexClassOrBase(NumericsDefinitionClass), PropNumericsDefinitions);
    InitProperty<TW_PropertyByte>(PropEditParameterGroup);
    InitProperty<TW_PropertyString>(PropParameterGroupParams);
    InitProperty<TW_PropertyString>(PropParameterGroupName);
    InitBorlexClass(registry.BorlexClassOrBase(DependenciesClass), PropDependencies);
    InitProperty<TW_PropertyString>(PropHint);
    InitBorlexClass<TWClass_FieldDef>(PropFieldDef);
    if (TWClass_InputPropertyNumeric* numeric = NumericDefinitions())
        numeric->SetHelpClassID(6715);
}

QString TWClass_InputProperty::GetUserClassName() const
{
    const QString name = MacroName();
    // "not defined".
    return name.isEmpty() ? LocalizedString(3469) : name;
}

void TWClass_InputProperty::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetPropertyGUID(Ext_NewGUIDString());
}

TInputPropertyType TWClass_InputProperty::PropertyType() const
{
    const uint8_t value = GetPVByte(PropPropertyType);
    return value <= static_cast<uint8_t>(TInputPropertyType::iptp_filename)
               ? static_cast<TInputPropertyType>(value)
               : TInputPropertyType::iptp_numeric;
}

TWClass_InputPropertyNumeric* TWClass_InputProperty::NumericDefinitions() const
{
    return ChildAs<TWClass_InputPropertyNumeric>(PropNumericDefinitions);
}
