/*
 * Keeps the groups of a data type as a collection and offers lookup, adding and two flat name
 * lists. Group() is the checked access behind the walks: it gives null for a bad index or an item
 * of another class, and the callers skip nulls. The collection options come from
 * CompListCollectionOptions, which the collection of lists uses as well, so both follow the same
 * edit mode.
 */
#include "measurements/model/TW_CompListGroups.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompLists.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_CompListGroups, TW_Borlex)

void TWClass_CompListGroups::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CompListGroup::StaticClass());
}

void TWClass_CompListGroups::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8085;
}

QString TWClass_CompListGroups::GetUserClassName() const
{
    return LocalizedString(5663);
}

void TWClass_CompListGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    CompListCollectionOptions(options);
    // The shared options do not name an item class, so each collection sets its own after them.
    options.CollectionClass = &TWClass_CompListGroup::StaticClass();
}

TWClass_CompListGroup* TWClass_CompListGroups::Group(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_CompListGroup::StaticClass())
               ? static_cast<TWClass_CompListGroup*>(item)
               : nullptr;
}

TWClass_CompListGroup* TWClass_CompListGroups::AddGroup(const QString& groupName, const QString& shortName)
{
    // The names are stored unchecked; an empty name or one already in use is refused later by
    // ClassIsValid of the group.
    auto* group = AddClassToCollection<TWClass_CompListGroup>();
    group->SetGroupName(groupName);
    group->SetShort(shortName);
    return group;
}

TWClass_CompListGroup* TWClass_CompListGroups::GROUP_Get(const QString& groupName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_CompListGroup* group = Group(i);
        if (group && group->GroupName() == groupName)
            return group;
    }
    return nullptr;
}

void TWClass_CompListGroups::LISTS_GetAll(TBorlexStringList& list) const
{
    list.Clear();
    for (qsizetype g = 0; g < Count(); ++g) {
        const TWClass_CompListGroup* group = Group(g);
        if (!group)
            continue;
        const TWClass_CompLists* lists = group->CompLists();
        for (qsizetype l = 0; l < lists->Count(); ++l) {
            // A group "Soil" with the lists "A" and "B" gives "Soil: A" and "Soil: B"; a group
            // without lists leaves no entry.
            if (const TWClass_CompList* item = lists->List(l))
                list.Add(group->GroupName() + u": "_s + item->ListName());
        }
    }
}

void TWClass_CompListGroups::GROUPS_GetList(TBorlexStringList& list) const
{
    list.Clear();
    for (qsizetype i = 0; i < Count(); ++i) {
        // The object beside the name is the collection's own group, not a copy made here.
        if (TWClass_CompListGroup* group = Group(i))
            list.AddObject(group->GroupName(), static_cast<TW_Object*>(group));
    }
}
