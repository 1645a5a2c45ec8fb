#include "measurements/model/inputproperties/TW_InputPropertyNumeric.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/inputproperties/TW_InputProperties.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyNumerics.h"
#include "measurements/model/inputproperties/TW_InputPropertyString.h"

BORLEX_CLASS_IMPL(TWClass_InputPropertyNumeric, TW_Borlex)

namespace TWInputPropertyNumericDetail {

// The analysis configuration, built with the geotechnical analyses.
constexpr uint16_t AnalysisConfigurationClass = 793;

// The flag that allows the way of entry; 0 for the list request code.
uint8_t AllowIdent(TInputPropertyVariationType type)
{
    switch (type) {
    case TInputPropertyVariationType::ipnt_constant:
        return TWClass_InputPropertyNumeric::PropAllowInputTypeConstant;
    case TInputPropertyVariationType::ipnt_list:
        return TWClass_InputPropertyNumeric::PropAllowInputTypeList;
    case TInputPropertyVariationType::ipnt_increment:
        return TWClass_InputPropertyNumeric::PropAllowInputTypeIncrement;
    case TInputPropertyVariationType::ipnt_statistic:
        return TWClass_InputPropertyNumeric::PropAllowInputTypeStatistic;
    case TInputPropertyVariationType::ipnt_novalue:
        return TWClass_InputPropertyNumeric::PropAllowInputTypeNoValue;
    case TInputPropertyVariationType::ipnt_auto:
        return TWClass_InputPropertyNumeric::PropAllowInputTypeAuto;
    case TInputPropertyVariationType::ipnt_listAllButton:
        break;
    }
    return 0;
}

// The property list of the analysis configuration that holds the definition; none outside one.
TWClass_InputProperties* ConfigurationProperties(const TWClass_InputPropertyNumeric& numeric)
{
    if (!numeric.HasAsParent(AnalysisConfigurationClass))
        return nullptr;
    const TWClass_InputProperty* property = numeric.OwningInputProperty();
    TW_Borlex* list = property ? property->ParentBorlex() : nullptr;
    return list && list->InheritsFrom(TWClass_InputProperties::StaticClass())
               ? static_cast<TWClass_InputProperties*>(list)
               : nullptr;
}

} // namespace TWInputPropertyNumericDetail

void TWClass_InputPropertyNumeric::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropPropertyUnit);
    InitProperty<TW_PropertyByte>(PropDecimals);
    InitProperty<TW_PropertyReal>(PropMinValue);
    InitProperty<TW_PropertyReal>(PropMaxValue);
    InitProperty<TW_PropertyReal>(PropMinValueWarning);
    InitProperty<TW_PropertyReal>(PropMaxValueWarning);
    InitProperty<TW_PropertyReal>(PropDefaultValue);
    if (InitProperty<TW_PropertyReal>(PropSpinIncrement))
        SetPVReal(PropSpinIncrement, 1.0);
    InitProperty<TW_PropertyString>(PropEnumeration);
    InitProperty<TW_PropertyByte>(PropDefaultInputType);
    if (InitProperty<TW_PropertyByte>(PropAllowInputTypeConstant))
        SetPVBoolean(PropAllowInputTypeConstant, true);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeList);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeIncrement);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeStatistic);
    InitProperty<TW_PropertyString>(PropStatisticTypes);
    InitProperty<TW_PropertyByte>(PropEditProfile);
    InitProperty<TW_PropertyString>(PropProfileParam);
    InitProperty<TW_PropertyByte>(PropWithoutDefaultValue);
    InitProperty<TW_PropertyString>(PropPropertyUnitGUID);
    InitProperty<TW_PropertyString>(PropPropertyUnitSystemGUIDs);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeNoValue);
    InitProperty<TW_PropertyByte>(PropDoNotCountVariations);
    InitProperty<TW_PropertyString>(PropDefaultValueList);
    InitProperty<TW_PropertyByte>(PropAllowInputTypeAuto);
    InitProperty<TW_PropertyByte>(PropMinValueExclude);
    InitProperty<TW_PropertyByte>(PropMaxValueExclude);
    InitProperty<TW_PropertyByte>(PropMinValueWarningExclude);
    InitProperty<TW_PropertyByte>(PropMaxValueWarningExclude);
}

QString TWClass_InputPropertyNumeric::GetUserClassName() const
{
    if (const std::optional<TBorlexAnalysisUnit> unit = GetTorvidUnit())
        return QStringLiteral("[") + unit->ShortName + QStringLiteral("]");
    return LocalizedString(3444);
}

bool TWClass_InputPropertyNumeric::HasEnumerations(TBorlexStringList* list) const
{
    const QStringList lines = InputPropertyEnumerationLines(Enumeration());
    if (list)
        list->AddStrings(lines);
    return !lines.isEmpty();
}

bool TWClass_InputPropertyNumeric::HasWarningRange() const
{
    const double minWarning = MinValueWarning();
    const double maxWarning = MaxValueWarning();
    return minWarning != maxWarning && (minWarning != MinValue() || maxWarning != MaxValue()) &&
           !(minWarning < MinValue()) && !(maxWarning > MaxValue());
}

std::optional<TBorlexAnalysisUnit> TWClass_InputPropertyNumeric::GetTorvidUnit() const
{
    const QString unitGUID = PropertyUnitGUID();
    if (unitGUID.isEmpty())
        return std::nullopt;
    const TBorlexContainingAnalysisConfiguration containing(this);
    if (containing.Configuration())
        return containing.UnitByGUID(unitGUID);
    return IBorlexAnalysisConfiguration::Current().UnitByGUID(unitGUID);
}

QStringList TWClass_InputPropertyNumeric::GetTorvidUnitSystemGUIDsList() const
{
    QStringList guids;
    for (const QString& part : PropertyUnitSystemGUIDs().split(u',')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            guids.append(trimmed);
    }
    return guids;
}

bool TWClass_InputPropertyNumeric::HasTorvidUnitSystemGUID(const QString& unitSystemGUID) const
{
    return GetTorvidUnitSystemGUIDsList().contains(unitSystemGUID, Qt::CaseInsensitive);
}

void TWClass_InputPropertyNumeric::GetPossibleTorvidUnitSystems(TW_Borlex& collection) const
{
    const TW_Borlex* systems = TBorlexContainingAnalysisConfiguration(this).UnitSystemsList();
    for (qsizetype i = 0; systems && i < systems->Count(); ++i) {
        if (const TW_Borlex* system = systems->CollectionItemClass(i))
            collection.AddClassCopyToCollection(system);
    }
}

void TWClass_InputPropertyNumeric::GetCurrentTorvidUnitSystems(TW_Borlex& collection) const
{
    const TW_Borlex* systems = TBorlexContainingAnalysisConfiguration(this).UnitSystemsList();
    if (!systems)
        return;
    for (const QString& guid : GetTorvidUnitSystemGUIDsList()) {
        for (qsizetype i = 0; i < systems->Count(); ++i) {
            const TW_Borlex* system = systems->CollectionItemClass(i);
            if (system && system->GetPVString(1) == guid) {
                collection.AddClassCopyToCollection(system);
                break;
            }
        }
    }
}

QString TWClass_InputPropertyNumeric::GetCurrentTorvidUnitSystemsNames() const
{
    QStringList names;
    const QList<TBorlexAnalysisUnitSystem> systems = TBorlexContainingAnalysisConfiguration(this).UnitSystems();
    for (const QString& guid : GetTorvidUnitSystemGUIDsList()) {
        for (const TBorlexAnalysisUnitSystem& system : systems) {
            if (system.GUID == guid) {
                names.append(system.Name);
                break;
            }
        }
    }
    return names.join(u',');
}

void TWClass_InputPropertyNumeric::SetCurrentTorvidUnitSystems(const TW_Borlex& collection)
{
    QStringList guids;
    for (qsizetype i = 0; i < collection.Count(); ++i) {
        if (const TW_Borlex* system = collection.CollectionItemClass(i))
            guids.append(system->GetPVString(1));
    }
    SetPropertyUnitSystemGUIDs(guids.join(u','));
}

bool TWClass_InputPropertyNumeric::ClassIsValid(TTW_ValidInfo& validInfo)
{
    using enum TInputPropertyVariationType;
    if (!TW_Borlex::ClassIsValid(validInfo))
        return false;
    const TWClass_InputProperty* property = OwningInputProperty();
    if (property && property->PropertyType() != TInputPropertyType::iptp_numeric)
        return true;
    // "The maximum cannot be smaller or equal than the minimum!"
    if (HasErrorRange() && !(MinValue() < MaxValue()))
        return validInfo.Refuse(this, 7326);
    // Automatic alone is no way of entry a user can rely on.
    if (!AllowsInputType(ipnt_novalue) && !AllowsInputType(ipnt_constant) && !AllowsInputType(ipnt_list) &&
        !AllowsInputType(ipnt_increment) && !AllowsInputType(ipnt_statistic))
        return validInfo.Refuse(this, 4218);
    if (!AllowsInputType(DefaultInputType()))
        return validInfo.Refuse(this, 4219);
    if (AllowsInputType(ipnt_statistic) && StatisticTypes().isEmpty())
        return validInfo.Refuse(this, 4220);
    return true;
}

bool TWClass_InputPropertyNumeric::AllowsInputType(TInputPropertyVariationType type) const
{
    const uint8_t ident = TWInputPropertyNumericDetail::AllowIdent(type);
    return ident != 0 && GetPVBoolean(ident);
}

void TWClass_InputPropertyNumeric::SetAllowsInputType(TInputPropertyVariationType type, bool value)
{
    if (const uint8_t ident = TWInputPropertyNumericDetail::AllowIdent(type))
        SetPVBoolean(ident, value);
}

TWClass_InputProperty* TWClass_InputPropertyNumeric::OwningInputProperty() const
{
    TW_Borlex* owner = GetParentClass(TWClass_InputProperty::StaticClass());
    return owner ? static_cast<TWClass_InputProperty*>(owner) : nullptr;
}

bool TWClass_InputPropertyNumeric::InNumericsList() const
{
    const TW_Borlex* parent = ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_InputPropertyNumerics::StaticClass());
}

void TWClass_InputPropertyNumeric::GetTorvidParameters(TBorlexStringList& list) const
{
    const TWClass_InputProperties* properties = TWInputPropertyNumericDetail::ConfigurationProperties(*this);
    for (qsizetype i = 0; properties && i < properties->Count(); ++i) {
        if (TWClass_InputProperty* property = properties->Property(i))
            list.AddObject(property->GetUserClassName(), property);
    }
}

TWClass_InputProperty* TWClass_InputPropertyNumeric::GetProfileInputProperty() const
{
    const TWClass_InputProperties* properties = TWInputPropertyNumericDetail::ConfigurationProperties(*this);
    return properties ? properties->FindPropertyByGUID(ProfileParam()) : nullptr;
}

TInputPropertyVariationType TWClass_InputPropertyNumeric::DefaultInputType() const
{
    const uint8_t value = GetPVByte(PropDefaultInputType);
    return value <= static_cast<uint8_t>(TInputPropertyVariationType::ipnt_listAllButton)
               ? static_cast<TInputPropertyVariationType>(value)
               : TInputPropertyVariationType::ipnt_constant;
}
