/*
 * Manages the display units of a field and decides which unit system shows which of them. An
 * assignment is a GUID stored in a view's string list, so lookups walk the views in order and fall
 * back on the basic unit when none lists it. The duplicate check and the search for a free unit
 * need a TWClass_FieldDef as parent. Conversion questions go to UnitConversionSystem, whose result
 * is tested for null before use.
 */
#include "schema/tables/TW_ParameterViews.h"

#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/tables/TW_ParameterView.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_ParameterViews, TW_Borlex)

namespace TWParameterViewsDetail {

const TWClass_FieldDef* OwningField(const TW_Borlex* views)
{
    const TW_Borlex* parent = views->ParentBorlex();
    return parent && parent->InheritsFrom(TWClass_FieldDef::StaticClass())
               ? static_cast<const TWClass_FieldDef*>(parent)
               : nullptr;
}

} // namespace TWParameterViewsDetail

void TWClass_ParameterViews::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_ParameterView::StaticClass());
}

QString TWClass_ParameterViews::GetUserClassName() const
{
    return LocalizedString(8354);
}

int32_t TWClass_ParameterViews::ClassImageIndex() const
{
    return 401;
}

void TWClass_ParameterViews::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_ParameterView::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

bool TWClass_ParameterViews::BeforeUserAddCollectionItem()
{
    // An empty symbol also comes from a list outside a field definition or a missing conversion
    // system, so adding is refused in those cases too.
    return !GetFirstFreeUnitSymbol().isEmpty();
}

// Counts only items that really are views, so the result can be lower than Count. Loops over View
// must therefore run to Count and skip nulls, as the methods below do.
qsizetype TWClass_ParameterViews::ViewCount() const
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        if (View(i))
            ++count;
    }
    return count;
}

TWClass_ParameterView* TWClass_ParameterViews::View(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_ParameterView::StaticClass())
               ? static_cast<TWClass_ParameterView*>(item)
               : nullptr;
}

TWClass_ParameterView* TWClass_ParameterViews::GetByUnitSystemGUID(const QString& guid) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ParameterView* view = View(i);
        if (!view)
            continue;
        const TWClass_StringList* unitSystems = view->UnitSystems();
        if (unitSystems && unitSystems->HasString(guid, false))
            return view;
    }
    return nullptr;
}

QString TWClass_ParameterViews::GetUnitSymbolByUnitSystemGUID(const QString& guid) const
{
    const TWClass_ParameterView* view = GetByUnitSystemGUID(guid);
    return view ? view->UnitSymbol() : LocalizedString(8628);
}

bool TWClass_ParameterViews::IsUnitSystemAvailable(const QString& guid) const
{
    // "Available" means not yet assigned to a view, not that the unit system exists.
    return GetByUnitSystemGUID(guid) == nullptr;
}

void TWClass_ParameterViews::SetUnitSystem(const QString& unitSymbol, const QString& unitSystemGUID)
{
    // Removing the old assignment first keeps the unit system from being listed by two views, and
    // it happens even when no view has the new symbol. UnitSystems needs no null test here,
    // because GetByUnitSystemGUID returns only views that have a list.
    if (TWClass_ParameterView* current = GetByUnitSystemGUID(unitSystemGUID))
        current->UnitSystems()->DeleteString(unitSystemGUID, false);
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ParameterView* view = View(i);
        // This comparison respects case, unlike the duplicate check in IsUniqueUnits: "KG" does
        // not select a view with "kg". The first match ends the search.
        if (view && view->UnitSymbol() == unitSymbol) {
            if (TWClass_StringList* unitSystems = view->UnitSystems())
                unitSystems->AddString(unitSystemGUID);
            return;
        }
    }
}

// Visits every view instead of stopping at the first hit. The inner loop ends only if HasString
// and DeleteString match in the same way, so both must get the same second argument.
void TWClass_ParameterViews::DeleteUnitSystem(const QString& unitSystemGUID)
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_ParameterView* view = View(i);
        TWClass_StringList* unitSystems = view ? view->UnitSystems() : nullptr;
        if (!unitSystems)
            continue;
        // A list edited by hand may hold the GUID more than once.
        while (unitSystems->HasString(unitSystemGUID, false))
            unitSystems->DeleteString(unitSystemGUID, false);
    }
}

void TWClass_ParameterViews::GetSymbolList(TBorlexStringList& list) const
{
    // The list is not cleared first. Starting from an empty one, the basic unit takes position 0
    // and views with "cm" and "mm" take 1 and 2, so a position is not a view index.
    list.Add(LocalizedString(8628));
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_ParameterView* view = View(i))
            list.Add(view->UnitSymbol());
    }
}

bool TWClass_ParameterViews::IsConvertable(const QString& sourceUnit) const
{
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_ParameterView* view = View(i);
        if (!view)
            continue;
        // The conversion system is tested per view, so a list without views gives true even when
        // there is none. One view that cannot be converted makes the whole answer false.
        if (!conversion || !conversion->IsConvertable(sourceUnit, view->UnitSymbol()))
            return false;
    }
    return true;
}

bool TWClass_ParameterViews::IsUniqueUnits(QString& duplicateSymbol) const
{
    // On this path duplicateSymbol keeps whatever the caller passed in.
    if (!TWParameterViewsDetail::OwningField(this))
        return false;
    return !CollectionItemsHasDuplicateName(TWClass_ParameterView::PropUnitSymbol, duplicateSymbol, true);
}

QString TWClass_ParameterViews::GetFirstFreeUnitSymbol() const
{
    const TWClass_FieldDef* field = TWParameterViewsDetail::OwningField(this);
    const TWClass_GUnitSystem* conversion = UnitConversionSystem();
    if (!field || !conversion)
        return QString();
    QStringList groupUnits;
    conversion->GetUnitsGroupUnitList(field->Field_Unit(), groupUnits);
    // The basic unit counts as used, so it is not offered. With basic unit "m", a view for "cm"
    // and the group list m, cm, mm, the result is "mm". The order of the group list decides which
    // free unit comes first.
    const TBorlexStringList used(GetUnitSymbols(field->Field_Unit()));
    for (const QString& unit : groupUnits) {
        if (used.IndexOf(unit) < 0)
            return unit;
    }
    return QString();
}

QStringList TWClass_ParameterViews::GetUnitSymbols(const QString& basicUnit) const
{
    QStringList symbols{basicUnit};
    for (qsizetype i = 0; i < Count(); ++i) {
        if (const TWClass_ParameterView* view = View(i))
            symbols.append(view->UnitSymbol());
    }
    return symbols;
}
