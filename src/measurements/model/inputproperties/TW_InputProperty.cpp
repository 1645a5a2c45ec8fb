#include "measurements/model/inputproperties/TW_InputProperty.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "measurements/model/inputproperties/IBorlexAnalysisConfiguration.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputPropertyDependencies.h"
#include "measurements/model/inputproperties/TW_InputPropertyFileName.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"
#include "schema/fields/TW_FieldDef.h"

BORLEX_CLASS_IMPL(TWClass_InputProperty, TW_Borlex)

void TWClass_InputProperty::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropPropertyGUID))
        SetPropertyGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropMacroName);
    InitProperty<TW_PropertyString>(PropDescription);
    InitProperty<TW_PropertyByte>(PropPropertyType);
    InitBorlexClass<TWClass_InputPropertyNumeric>(PropNumericDefinitions);
    InitBorlexClass<TWClass_InputPropertyString>(PropStringDefinitions);
    InitProperty<TW_PropertyString>(PropXMLName);
    InitBorlexClass<TWClass_InputPropertyFileName>(PropFileNameDefinitions);
    InitBorlexClass<TWClass_InputPropertyNumerics>(PropNumericsDefinitions);
    InitProperty<TW_PropertyByte>(PropEditParameterGroup);
    InitProperty<TW_PropertyString>(PropParameterGroupParams);
    InitProperty<TW_PropertyString>(PropParameterGroupName);
    InitBorlexClass<TWClass_InputPropertyDependencies>(PropDependencies);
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

void TWClass_InputProperty::SetPropertyGUID(const QString& value)
{
    SetPVString(PropPropertyGUID, value);
    if (TWClass_InputPropertyString* text = StringDefinitions())
        text->DescribeDictionary();
}

void TWClass_InputProperty::SetDescription(const QString& value)
{
    SetPVString(PropDescription, value);
    if (TWClass_InputPropertyString* text = StringDefinitions())
        text->DescribeDictionary();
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

void TWClass_InputProperty::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_InputPropertyString* TWClass_InputProperty::StringDefinitions() const
{
    return ChildAs<TWClass_InputPropertyString>(PropStringDefinitions);
}

TWClass_InputPropertyFileName* TWClass_InputProperty::FileNameDefinitions() const
{
    return ChildAs<TWClass_InputPropertyFileName>(PropFileNameDefinitions);
}

TWClass_InputPropertyDependencies* TWClass_InputProperty::Dependencies() const
{
    return ChildAs<TWClass_InputPropertyDependencies>(PropDependencies);
}

void TWClass_InputProperty::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    switch (PropertyType()) {
    case TInputPropertyType::iptp_numeric:
        TreeViewUI_AddChildClass(NumericsDefinitions());
        TreeViewUI_AddChildClass(FieldDef());
        break;
    case TInputPropertyType::iptp_text:
        TreeViewUI_AddChildClass(StringDefinitions());
        break;
    case TInputPropertyType::iptp_filename:
        TreeViewUI_AddChildClass(FileNameDefinitions());
        break;
    case TInputPropertyType::iptp_date:
        break;
    }
    TreeViewUI_AddChildClass(Dependencies());
}

bool TWClass_InputProperty::ProfileInput() const
{
    const TWClass_InputPropertyNumeric* numeric = NumericDefinitions();
    return PropertyType() == TInputPropertyType::iptp_numeric && numeric && numeric->EditProfile();
}

bool TWClass_InputProperty::HasNumericUnit() const
{
    const TWClass_InputPropertyNumeric* numeric = NumericDefinitions();
    return PropertyType() == TInputPropertyType::iptp_numeric && numeric && !numeric->PropertyUnitGUID().isEmpty();
}

TWClass_InputPropertyNumeric* TWClass_InputProperty::TorvidNumericDef(const QString& unitGUID) const
{
    TWClass_InputPropertyNumeric* main = NumericDefinitions();
    if (main && main->PropertyUnitGUID().compare(unitGUID, Qt::CaseInsensitive) == 0)
        return main;
    const TWClass_InputPropertyNumerics* further = NumericsDefinitions();
    for (qsizetype i = 0; further && i < further->Count(); ++i) {
        TWClass_InputPropertyNumeric* numeric = further->Definition(i);
        if (numeric && numeric->PropertyUnitGUID().compare(unitGUID, Qt::CaseInsensitive) == 0)
            return numeric;
    }
    return main;
}

QString TWClass_InputProperty::FindUnitGUID(const QString& unitSystemGUID) const
{
    const TWClass_InputPropertyNumeric* main = NumericDefinitions();
    if (!main)
        return QString();
    if (main->HasTorvidUnitSystemGUID(unitSystemGUID))
        return main->PropertyUnitGUID();
    const TWClass_InputPropertyNumerics* further = NumericsDefinitions();
    for (qsizetype i = 0; further && i < further->Count(); ++i) {
        const TWClass_InputPropertyNumeric* numeric = further->Definition(i);
        if (numeric && numeric->HasTorvidUnitSystemGUID(unitSystemGUID))
            return numeric->PropertyUnitGUID();
    }
    return main->PropertyUnitGUID();
}

void TWClass_InputProperty::PrepareStringEnumInput(bool allowList)
{
    SetPropertyType(TInputPropertyType::iptp_text);
    TWClass_InputPropertyString* text = StringDefinitions();
    text->SetPropertyType(TInpPropTp::tipt_Enum);
    text->SetAllowInputTypeConstant(true);
    text->SetAllowInputTypeList(allowList);
}

void TWClass_InputProperty::InitializeFieldDefUnit()
{
    if (!HasNumericUnit())
        return;
    const TWClass_InputPropertyNumeric* numeric = NumericDefinitions();
    const std::optional<TBorlexAnalysisUnit> unit = numeric->GetTorvidUnit();
    TWClass_FieldDef* field = FieldDef();
    field->SetField_Unit(unit ? unit->ShortName : QString());
    field->SetFieldTypeType(brlxft_Double);
    field->SetField_Fmt(QStringLiteral("20.") + QString::number(numeric->Decimals()));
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
