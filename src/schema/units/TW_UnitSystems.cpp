/*
 * Manages a list in which position carries meaning: the first three places belong to the
 * predefined unit systems, and the rules for deleting look there. Lookups by GUID go through
 * GetIndex and UnitSystem, so wrong indexes and items of another class end as null or an empty
 * result. Deleting an item first removes its assignments in the other stores.
 * AddPredefinedUnitSystems has to run once on a list before the position rule holds.
 */
#include "schema/units/TW_UnitSystems.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystemAssignments.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UnitSystems, TW_Borlex)

namespace TWUnitSystemsDetail {

struct PredefinedUnitSystem
{
    const char16_t* GUID;
    uint16_t NameText;
};

// In list order.
constexpr PredefinedUnitSystem PredefinedUnitSystems[PredefinedUnitSystemCount] = {
    {u"", 2454},
    {MetricUnitSystemGUID, 8600},
    {USCustomaryUnitSystemGUID, 8617},
};

} // namespace TWUnitSystemsDetail

void TWClass_UnitSystems::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UnitSystem::StaticClass());
}

void TWClass_UnitSystems::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    // The buttons are offered for the whole list; the BeforeUser methods below decide whether a
    // particular item may be deleted or duplicated.
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add |
                                    TCollectionFrameButton::tcfbtn_Duplicate |
                                    TCollectionFrameButton::tcfbtn_Delete;
    options.CollectionClass = &TWClass_UnitSystem::StaticClass();
    options.HintRes = 8385;
    options.MinItemCount = 0;
}

void TWClass_UnitSystems::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    // Whatever the caller had in info is replaced by a default description, and the base class is
    // not asked.
    info = TTW_ClipboardInfo();
}

QString TWClass_UnitSystems::GetUserClassName() const
{
    return LocalizedString(8385);
}

bool TWClass_UnitSystems::CanUserDeleteCollectionItem(TW_Borlex* item)
{
    // The class is tested before the static_cast below, which does no checking of its own.
    if (!item || !item->InheritsFrom(TWClass_UnitSystem::StaticClass()))
        return false;
    return !IsPredefinedUnitSystem(static_cast<const TWClass_UnitSystem*>(item)->GetGUID());
}

bool TWClass_UnitSystems::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    // The check comes before the removal, so that a refused deletion leaves the assignments
    // untouched. The GUID is read while the item still exists.
    if (!CanUserDeleteCollectionItem(item))
        return false;
    RemoveUnitSystemAssignments(static_cast<const TWClass_UnitSystem*>(item)->GetGUID());
    return true;
}

bool TWClass_UnitSystems::BeforeUserDuplicateCollectionItem(const TW_Borlex* item)
{
    if (!item || !item->InheritsFrom(TWClass_UnitSystem::StaticClass()))
        return false;
    return !static_cast<const TWClass_UnitSystem*>(item)->GetGUID().isEmpty();
}

TWClass_UnitSystem* TWClass_UnitSystems::UnitSystem(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An item of another class counts as absent, which is why the callers in this class test for
    // null.
    return item && item->InheritsFrom(TWClass_UnitSystem::StaticClass())
               ? static_cast<TWClass_UnitSystem*>(item)
               : nullptr;
}

bool TWClass_UnitSystems::IsPredefinedUnitSystem(const QString& guid) const
{
    // Both limits are needed: a list of two items ends the search at index 2, before the
    // predefined count of 3. A unit system at index 3 or later is not looked at, so before the
    // predefined ones are inserted the first user-defined ones would count as predefined.
    for (qsizetype i = 0; i < PredefinedUnitSystemCount && i < Count(); ++i) {
        const TWClass_UnitSystem* unitSystem = UnitSystem(i);
        if (unitSystem && unitSystem->GetGUID() == guid)
            return true;
    }
    return false;
}

TWClass_UnitSystem* TWClass_UnitSystems::FindUnitSystem(const QString& guid) const
{
    // An unknown GUID gives index -1, which UnitSystem answers with null.
    return UnitSystem(GetIndex(guid));
}

qsizetype TWClass_UnitSystems::GetIndex(const QString& guid) const
{
    // When two items share a GUID the one nearer the front wins, so a predefined unit system takes
    // precedence over a user-defined one.
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_UnitSystem* unitSystem = UnitSystem(i);
        if (unitSystem && unitSystem->GetGUID() == guid)
            return i;
    }
    return -1;
}

QString TWClass_UnitSystems::GetGUID(qsizetype index) const
{
    const TWClass_UnitSystem* unitSystem = UnitSystem(index);
    return unitSystem ? unitSystem->GetGUID() : QString();
}

void TWClass_UnitSystems::GetAsList(TBorlexStringList& list) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        // Skipped places add no line, so a line number need not equal the list index; the line
        // object identifies the unit system reliably.
        if (TWClass_UnitSystem* unitSystem = UnitSystem(i))
            list.AddObject(unitSystem->CurrentName(), unitSystem);
    }
}

// Does not look for predefined unit systems that are already there: a second call on the same list
// would put three more in front.
void TWClass_UnitSystems::AddPredefinedUnitSystems()
{
    // Inserted at the front from the last to the first, so that they stand in list order.
    for (qsizetype i = PredefinedUnitSystemCount - 1; i >= 0; --i) {
        // With i = 2 US customary goes to place 0, with i = 1 Metric pushes it to 1, and with i =
        // 0 the first table row pushes them to 1 and 2.
        const TWUnitSystemsDetail::PredefinedUnitSystem& predefined =
            TWUnitSystemsDetail::PredefinedUnitSystems[i];
        auto* unitSystem =
            static_cast<TWClass_UnitSystem*>(InsertClassToCollection(0, TWClass_UnitSystem::StaticClass()));
        // Replaces the GUID a new unit system gets for itself, because stored assignments find the
        // predefined ones by their fixed GUIDs.
        unitSystem->SetGUID(QString::fromUtf16(predefined.GUID));
        unitSystem->SetCreatedBy(u"Borlex"_s);
        unitSystem->Name()->SetupFromResource(predefined.NameText);
    }
}
