/*
 * Keeps the lists of one group as a collection, with access by position and by exact name, and
 * defines the editing options shared with the collection of groups. List() is the checked access
 * that COMPLIST_Get and the group's comparisons use; it gives null for a bad index or an item of
 * another class.
 */
#include "measurements/model/TW_CompLists.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "measurements/model/TW_CompList.h"

BORLEX_CLASS_IMPL(TWClass_CompLists, TW_Borlex)

void CompListCollectionOptions(TCollectionOptions& options)
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    // Each step is tested before the next is used, so without a configuration or its system part
    // the edit mode counts as off and the buttons are hidden.
    const bool systemEdit = config && config->ConfigSystem() && config->ConfigSystem()->SystemEdit();
    options.CollectionFrameOption =
        systemEdit ? TCollectionFrameOption::tcfb_hideworkbutton : TCollectionFrameOption::tcfb_hidebuttons;
    options.PropsMsg = 0;
    options.MinItemCount = 1;
    options.OrderImportant = false;
}

void TWClass_CompLists::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_CompList::StaticClass());
}

void TWClass_CompLists::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8081;
}

QString TWClass_CompLists::GetUserClassName() const
{
    return LocalizedString(6302);
}

void TWClass_CompLists::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    CompListCollectionOptions(options);
    options.CollectionClass = &TWClass_CompList::StaticClass();
}

// The index is also the rank of the class: LISTCOMPARE_ClassificateRecord treats list 0 as the
// lowest and moves upwards, so changing the order of the lists changes the results.
TWClass_CompList* TWClass_CompLists::List(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_CompList::StaticClass()) ? static_cast<TWClass_CompList*>(item)
                                                                       : nullptr;
}

TWClass_CompList* TWClass_CompLists::AddList(const QString& listName, const QString& shortName)
{
    auto* list = AddClassToCollection<TWClass_CompList>();
    list->SetListName(listName);
    list->SetShort(shortName);
    return list;
}

TWClass_CompList* TWClass_CompLists::COMPLIST_Get(const QString& listName) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        TWClass_CompList* list = List(i);
        if (list && list->ListName() == listName)
            return list;
    }
    return nullptr;
}
