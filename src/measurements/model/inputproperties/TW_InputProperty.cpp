#include "measurements/model/inputproperties/TW_InputProperty.h"

#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "schema/fields/TW_FieldDef.h"

BORLEX_CLASS_IMPL(TWClass_InputProperty, TW_Borlex)

namespace TWInputPropertyDetail {

// The definitions the analysis model brings.
constexpr uint16_t StringDefinitionClass = 805;
constexpr uint16_t FileNameDefinitionClass = 791;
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
    InitBorlexClass<TWClass_InputPropertyNumerics>(PropNumericsDefinitions);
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

TWClass_InputPropertyNumerics* TWClass_InputProperty::NumericsDefinitions() const
{
    return ChildAs<TWClass_InputPropertyNumerics>(PropNumericsDefinitions);
}

TWClass_FieldDef* TWClass_InputProperty::FieldDef() const
{
    return ChildAs<TWClass_FieldDef>(PropFieldDef);
}

void TWClass_InputProperty::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection() || PropertyType() != TInputPropertyType::iptp_numeric)
        return;
    TreeViewUI_AddChildClass(NumericsDefinitions());
    TreeViewUI_AddChildClass(FieldDef());
}

TWClass_InputProperties* TWClass_InputProperty::PropertyList() const
{
    TW_Borlex* parent = ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_InputProperties::StaticClass())
               ? static_cast<TWClass_InputProperties*>(parent)
               : nullptr;
}

void TWClass_InputProperty::GetPossibleParameterGroupParams(TW_Borlex& collection) const
{
    const TWClass_InputProperties* list = PropertyList();
    for (qsizetype i = 0; list && i < list->Count(); ++i) {
        const TWClass_InputProperty* other = list->Property(i);
        if (other && other != this)
            collection.AddClassCopyToCollection(other);
    }
}

void TWClass_InputProperty::GetCurrentParameterGroupParams(TW_Borlex& collection) const
{
    const TWClass_InputProperties* list = PropertyList();
    if (!list)
        return;
    const QStringList guids = ParameterGroupParams().split(u',', Qt::SkipEmptyParts);
    for (const QString& guid : guids) {
        if (const TWClass_InputProperty* member = list->FindPropertyByGUID(guid.trimmed()))
            collection.AddClassCopyToCollection(member);
    }
}

void TWClass_InputProperty::SetCurrentParameterGroupParams(const TW_Borlex& collection)
{
    QStringList guids;
    for (qsizetype i = 0; i < collection.Count(); ++i) {
        const TW_Borlex* item = collection.CollectionItemClass(i);
        if (item && item->InheritsFrom(StaticClass()))
            guids.append(static_cast<const TWClass_InputProperty*>(item)->PropertyGUID());
    }
    SetParameterGroupParams(guids.join(u','));
}

QString TWClass_InputProperty::GetCurrentParameterGroupParamsNames() const
{
    auto members = TW_Borlex::CreateRoot<TWClass_InputProperties>();
    GetCurrentParameterGroupParams(*members);
    QStringList names;
    for (qsizetype i = 0; i < members->Count(); ++i)
        names.append(members->Property(i)->MacroName());
    return names.join(u',');
}
