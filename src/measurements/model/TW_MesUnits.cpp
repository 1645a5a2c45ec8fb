#include "measurements/model/TW_MesUnits.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurements/model/TW_MesTransformation.h"
#include "measurements/model/TW_MesTransformations.h"
#include "measurements/model/TW_MesUnit.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_MesUnits, TW_Borlex)

namespace TWMesUnitsDetail {

struct TTarget
{
    const char16_t* Unit;
    double Factor;
};

struct TSource
{
    const char16_t* Unit;
    std::initializer_list<TTarget> Targets;
};

// Source unit, then its targets, each in this order.
const std::initializer_list<TSource> BuiltInUnits = {
    {u"mg/l", {{u"µg/l", 1000}, {u"g/l", 0.001}, {u"mg/kg TS", 10}, {u"µg/kg TS", 10000}}},
    {u"µg/l", {{u"mg/l", 0.001}, {u"g/l", 0.000001}, {u"mg/kg TS", 0.01}, {u"µg/kg TS", 10}}},
    {u"g/l", {{u"mg/l", 1000}, {u"µg/l", 1000000}}},
    {u"mS/cm", {{u"µS/cm", 1000}}},
    {u"mS/m", {{u"µS/cm", 10}}},
    {u"µS/cm", {{u"mS/cm", 0.001}, {u"mS/m", 0.1}}},
    {u"l", {{u"m³", 0.001}, {u"qbm", 0.001}}},
    {u"m³", {{u"l", 1000}}},
    {u"qbm", {{u"l", 1000}}},
    {u"l/s", {{u"m³/s", 0.001}, {u"qbm/s", 0.001}}},
    {u"m³/s", {{u"l/s", 1000}}},
    {u"qbm/s", {{u"l/s", 1000}}},
    {u"cm", {{u"m", 0.01}}},
    {u"m", {{u"cm", 100}}},
};

} // namespace TWMesUnitsDetail

void TWClass_MesUnits::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesUnit::StaticClass());
}

void TWClass_MesUnits::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    if (Count() > 0)
        return;
    for (const TWMesUnitsDetail::TSource& source : TWMesUnitsDetail::BuiltInUnits) {
        auto* unit = AddClassToCollection<TWClass_MesUnit>();
        unit->SetMesUnitName(QString::fromUtf16(source.Unit));
        for (const TWMesUnitsDetail::TTarget& target : source.Targets)
            unit->Transformations()->AddTransformation(QString::fromUtf16(target.Unit), target.Factor);
    }
}

void TWClass_MesUnits::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_MesUnit::StaticClass();
}

TWClass_MesUnit* TWClass_MesUnits::Unit(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MesUnit::StaticClass()) ? static_cast<TWClass_MesUnit*>(item)
                                                                      : nullptr;
}

TWClass_MesUnit* TWClass_MesUnits::FindUnit(const QString& name) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_MesUnit* unit = Unit(i);
        if (unit && unit->MesUnitName().compare(name, Qt::CaseInsensitive) == 0)
            return unit;
    }
    return nullptr;
}

bool TWClass_MesUnits::TryGetFactor(const QString& fromMesUnit, const QString& toMesUnit,
                                    double& factor) const
{
    factor = 1.0;
    if (fromMesUnit.compare(toMesUnit, Qt::CaseInsensitive) == 0)
        return true;
    const TWClass_MesUnit* unit = FindUnit(fromMesUnit);
    if (!unit)
        return false;
    const TWClass_MesTransformation* transformation = unit->Transformations()->FindTransformation(toMesUnit);
    if (!transformation)
        return false;
    factor = transformation->Factor();
    return true;
}

double TWClass_MesUnits::GetFactor(const QString& fromMesUnit, const QString& toMesUnit) const
{
    double factor = 1.0;
    TryGetFactor(fromMesUnit, toMesUnit, factor);
    return factor;
}

TWClass_MesUnits& GlobalMesUnits()
{
    static const std::unique_ptr<TWClass_MesUnits> units = TW_Borlex::CreateRoot<TWClass_MesUnits>();
    return *units;
}
