#include "geotechnics/analysis/TW_Torvid_UnitConfig.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/TBorlexStringList.h"
#include "geotechnics/analysis/TorvidConfigHelpers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Torvid_Unit, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_Units, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_UnitSystem, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_UnitSystems, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_UnitConfig, TW_Borlex)

void TWClass_Torvid_Unit::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropLongName);
    InitProperty<TW_PropertyString>(PropShortName);
}

void TWClass_Torvid_Unit::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_Unit::GetUserClassName() const
{
    const QString shortName = ShortName();
    return TextOrLocalized(LongName(), 3469) + (shortName.isEmpty() ? u" [???]"_s : u" ["_s + shortName + u']');
}

void TWClass_Torvid_Unit::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

void TWClass_Torvid_Units::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_Unit::StaticClass());
}

QString TWClass_Torvid_Units::GetUserClassName() const
{
    return LocalizedString(4583);
}

void TWClass_Torvid_Units::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TorvidCollectionOptions(options, TWClass_Torvid_Unit::StaticClass(), TWClass_Torvid_Unit::PropShortName);
}

void TWClass_Torvid_Units::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Unit* TWClass_Torvid_Units::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_Unit>(this, index);
}

TWClass_Torvid_Unit* TWClass_Torvid_Units::FindUnit(const QString& unitGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_Unit* unit = Item(i);
        if (unit && unit->GUID() == unitGUID)
            return unit;
    }
    return nullptr;
}

QString TWClass_Torvid_Units::GetUnitSymbol(const QString& unitGUID) const
{
    const TWClass_Torvid_Unit* unit = FindUnit(unitGUID);
    return unit ? unit->ShortName() : QString();
}

void TWClass_Torvid_UnitSystem::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyString>(PropGUID))
        SetGUID(Ext_NewGUIDString());
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropComment);
    InitProperty<TW_PropertyByte>(PropValidForGroundmass);
    InitProperty<TW_PropertyByte>(PropValidForFoundation);
    InitProperty<TW_PropertyByte>(PropValidForAnalysis);
}

void TWClass_Torvid_UnitSystem::AfterAddCollectionItem()
{
    TW_Borlex::AfterAddCollectionItem();
    SetGUID(Ext_NewGUIDString());
}

QString TWClass_Torvid_UnitSystem::GetUserClassName() const
{
    return TextOrLocalized(Name(), 3469);
}

void TWClass_Torvid_UnitSystem::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

bool TWClass_Torvid_UnitSystem::IsValidFor(uint8_t purpose) const
{
    switch (purpose) {
    case tusp_Groundmass:
        return ValidForGroundmass();
    case tusp_Foundation:
        return ValidForFoundation();
    case tusp_Analysis:
        return ValidForAnalysis();
    default:
        return false;
    }
}

void TWClass_Torvid_UnitSystems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_UnitSystem::StaticClass());
}

QString TWClass_Torvid_UnitSystems::GetUserClassName() const
{
    return LocalizedString(4587);
}

void TWClass_Torvid_UnitSystems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    TorvidCollectionOptions(options, TWClass_Torvid_UnitSystem::StaticClass(), TWClass_Torvid_UnitSystem::PropName);
}

void TWClass_Torvid_UnitSystems::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_UnitSystem* TWClass_Torvid_UnitSystems::Item(qsizetype index) const
{
    return TorvidCollectionItem<TWClass_Torvid_UnitSystem>(this, index);
}

TWClass_Torvid_UnitSystem* TWClass_Torvid_UnitSystems::FindUnitSystem(const QString& unitSystemGUID) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_UnitSystem* system = Item(i);
        if (system && system->GUID() == unitSystemGUID)
            return system;
    }
    return nullptr;
}

void TWClass_Torvid_UnitSystems::GetValidUnitSystems(TBorlexStringList& list, uint8_t purpose) const
{
    const TBorlexStringListUpdate update(list);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_Torvid_UnitSystem* system = Item(i);
        if (system && system->IsValidFor(purpose))
            list.AddObject(system->GetUserClassName(), system);
    }
}

void TWClass_Torvid_UnitConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    // The units, then the unit systems, are nodes below the unit configuration.
    InitBorlexClass<TWClass_Torvid_Units>(PropTorvidUnits, 1);
    InitBorlexClass<TWClass_Torvid_UnitSystems>(PropTorvidUnitSystems, 2);
}

QString TWClass_Torvid_UnitConfig::GetUserClassName() const
{
    return LocalizedString(4584);
}

void TWClass_Torvid_UnitConfig::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    TorvidNoClipboard(info);
}

TWClass_Torvid_Units* TWClass_Torvid_UnitConfig::TorvidUnits() const
{
    return ChildAs<TWClass_Torvid_Units>(PropTorvidUnits);
}

TWClass_Torvid_UnitSystems* TWClass_Torvid_UnitConfig::TorvidUnitSystems() const
{
    return ChildAs<TWClass_Torvid_UnitSystems>(PropTorvidUnitSystems);
}
