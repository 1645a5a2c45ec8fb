/*
 * Keeps a group's name and layout ids together in one child, the named id list. Name and id calls
 * reach it through GetNamedIDs, and a listing hands the ids to the layout collection above, which
 * finds the layouts.
 */
#include "graphics/elements/layouts/TW_LayoutGroup.h"

#include "foundation/model/TW_IDList.h"
#include "graphics/elements/layouts/TW_LayoutCollection.h"
#include "graphics/elements/layouts/TW_NamedIDList.h"

BORLEX_CLASS_IMPL(TWClass_LayoutGroup, TW_Borlex)

void TWClass_LayoutGroup::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_NamedIDList>(PropNamedIDs);
}

QString TWClass_LayoutGroup::GetUserClassName() const
{
    // Without the child the name reads as empty, and SetUserClassName drops the new name without a
    // word.
    const TWClass_NamedIDList* named = GetNamedIDs();
    return named ? named->Name() : QString();
}

void TWClass_LayoutGroup::SetUserClassName(const QString& name)
{
    if (TWClass_NamedIDList* named = GetNamedIDs())
        named->SetName(name);
}

void TWClass_LayoutGroup::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                           TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_LayoutGroup::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    // A group with no layout collection above it leaves the collector as it was.
    if (TWClass_LayoutCollection* layouts = TWClass_LayoutCollection::OfLayoutList(this))
        layouts->ListViewUI_AddClassesByIDs(collector, LayoutIDs());
}

TWClass_NamedIDList* TWClass_LayoutGroup::GetNamedIDs() const
{
    return ChildAs<TWClass_NamedIDList>(PropNamedIDs);
}

TWClass_IDList* TWClass_LayoutGroup::LayoutIDs() const
{
    const TWClass_NamedIDList* named = GetNamedIDs();
    return named ? named->IDs() : nullptr;
}
