/*
 * Holds the list of unit types and finds a unit by symbol across all of them. Group gives typed
 * access to the items, and SearchSymbol hands the text to each group's units in turn until one
 * answers. Unlike the units inside a group, the groups are not sorted here, so their list order
 * settles which one wins when two types share a symbol.
 */
#include "foundation/units/TW_GUnitSystem_UnitsGroups.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/units/TW_GUnitSystem_Units.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"

BORLEX_CLASS_IMPL(TWClass_GUnitSystem_UnitsGroups, TW_Borlex)

void TWClass_GUnitSystem_UnitsGroups::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_GUnitSystem_UnitsGroup::StaticClass());
}

void TWClass_GUnitSystem_UnitsGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.CollectionClass = &TWClass_GUnitSystem_UnitsGroup::StaticClass();
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void TWClass_GUnitSystem_UnitsGroups::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                       TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

QString TWClass_GUnitSystem_UnitsGroups::GetUserClassName() const
{
    return LocalizedString(8708);
}

TWClass_GUnitSystem_UnitsGroup* TWClass_GUnitSystem_UnitsGroups::Group(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    // An item is cast only after its class is confirmed; otherwise the result is nullptr.
    return item && item->InheritsFrom(TWClass_GUnitSystem_UnitsGroup::StaticClass())
               ? static_cast<TWClass_GUnitSystem_UnitsGroup*>(item)
               : nullptr;
}

TWClass_GUnitSystem_Unit* TWClass_GUnitSystem_UnitsGroups::SearchSymbol(const QString& symbol) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_GUnitSystem_UnitsGroup* group = Group(i);
        // A missing group or a group without a units child counts as having no match, and the
        // search goes on.
        const TWClass_GUnitSystem_Units* units = group ? group->Units() : nullptr;
        // Each group tries German and then Russian by itself, so a Russian match in an earlier
        // group beats a German match in a later one.
        if (TWClass_GUnitSystem_Unit* unit = units ? units->SearchSymbol(symbol) : nullptr)
            return unit;
    }
    return nullptr;
}
