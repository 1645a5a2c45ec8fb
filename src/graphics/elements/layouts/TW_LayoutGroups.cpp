/*
 * Holds the groups of a layout list as a typed collection and strips a layout id from them.
 * RemoveLayoutID walks the members through Item and edits each group's own id list in place.
 */
#include "graphics/elements/layouts/TW_LayoutGroups.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutGroup.h"

BORLEX_CLASS_IMPL(TWClass_LayoutGroups, TW_Borlex)

void TWClass_LayoutGroups::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LayoutGroup::StaticClass());
}

QString TWClass_LayoutGroups::GetUserClassName() const
{
    return LocalizedString(2698);
}

void TWClass_LayoutGroups::GetCollectionClassInfo(TCollectionOptions& options) const
{
    // The base fills the options first, so that the values set below have the last word.
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_LayoutGroup::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOptions(TCollectionFrameOption::tcfb_allbuttons) |
                                    TCollectionFrameOption::tcfb_hideworkbutton;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

void TWClass_LayoutGroups::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                            TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

TWClass_LayoutGroup* TWClass_LayoutGroups::Item(qsizetype index) const
{
    // Null covers both a missing item and one of another class, so callers test the result before
    // using it.
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_LayoutGroup::StaticClass())
               ? static_cast<TWClass_LayoutGroup*>(item)
               : nullptr;
}

void TWClass_LayoutGroups::RemoveLayoutID(uint32_t id)
{
    // DeleteID runs until it reports false, so repeated entries of an id do not end the removal
    // early. Groups without an id list are passed over.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_LayoutGroup* member = Item(i))
            if (TWClass_IDList* ids = member->LayoutIDs())
                while (ids->DeleteID(id)) {
                }
}
