/*
 * Manages the layouts of a layout list by a 16-bit list ID and by name. Layouts are held as the
 * general base class, so their names and layout flag are reached through the graphic document
 * factory. Adding and exchanging control the ID themselves, whatever the source layout carries.
 * Deleting also clears the ID from the neighbouring groups and reports, which refer to layouts by
 * it.
 */
#include "graphics/elements/layouts/TW_LayoutCollection.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/graphics/IBorlexGraphicDocumentFactory.h"
#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/layouts/TW_LayoutGroups.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <algorithm>
#include <set>

BORLEX_CLASS_IMPL(TWClass_LayoutCollection, TW_Borlex)

void TWClass_LayoutCollection::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TW_Borlex::StaticClass());
}

QString TWClass_LayoutCollection::GetUserClassName() const
{
    return LocalizedString(3514);
}

void TWClass_LayoutCollection::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_hidebuttons;
    options.PropsMsg = 0;
    options.HintRes = 3256;
    // DeleteLayoutByID keeps the same rule and refuses to remove the last layout.
    options.MinItemCount = 1;
}

void TWClass_LayoutCollection::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_LayoutCollection::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    for (TW_Borlex* layout : SortedLayouts())
        collector.push_back(layout);
}

void TWClass_LayoutCollection::ListViewUI_AddClassesByIDs(std::vector<TW_Object*>& collector,
                                                          const TWClass_IDList* idList)
{
    if (!idList)
        return;
    for (qsizetype i = 0; i < idList->Count(); ++i) {
        const uint32_t id = idList->GetID(i);
        // The list holds 32-bit IDs, so the range is checked before narrowing; 65537 would
        // otherwise turn into 1 and find the wrong layout. IDs without a layout are skipped.
        if (id <= 0xFFFF)
            if (TW_Borlex* layout = LayoutByID(uint16_t(id)))
                collector.push_back(layout);
    }
}

// Climbs from the member's parent upwards and returns the collection of the nearest ancestor that
// has one. A null member gives null.
TWClass_LayoutCollection* TWClass_LayoutCollection::OfLayoutList(const TW_Borlex* member)
{
    for (const TW_Borlex* parent = member ? member->ParentBorlex() : nullptr; parent;
         parent = parent->ParentBorlex()) {
        TW_Borlex* layouts = parent->GetChildObject(ListLayouts);
        // The type is checked before the static cast, as the child is only known as the base
        // class.
        if (layouts && layouts->InheritsFrom(TWClass_LayoutCollection::StaticClass()))
            return static_cast<TWClass_LayoutCollection*>(layouts);
    }
    return nullptr;
}

TW_Borlex* TWClass_LayoutCollection::LayoutByID(uint16_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TW_Borlex* layout = Layout(i); layout && ListID(*layout) == id)
            return layout;
    return nullptr;
}

QString TWClass_LayoutCollection::LayoutName(const TW_Borlex& layout) const
{
    return IBorlexGraphicDocumentFactory::Current().LayoutName(layout);
}

std::vector<TW_Borlex*> TWClass_LayoutCollection::SortedLayouts() const
{
    std::vector<TW_Borlex*> layouts;
    for (qsizetype i = 0; i < Count(); ++i)
        if (TW_Borlex* layout = Layout(i))
            layouts.push_back(layout);
    // Names are compared without regard to case, and the stable sort keeps layouts of equal name
    // in collection order.
    std::stable_sort(layouts.begin(), layouts.end(), [this](const TW_Borlex* a, const TW_Borlex* b) {
        return LayoutName(*a).compare(LayoutName(*b), Qt::CaseInsensitive) < 0;
    });
    return layouts;
}

uint16_t TWClass_LayoutCollection::NewListID() const
{
    std::set<uint16_t> used;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TW_Borlex* layout = Layout(i))
            used.insert(ListID(*layout));
    // Finds the lowest free ID from 1 up: with 1, 2 and 4 in use the result is 3. IDs of deleted
    // layouts are therefore given out again.
    uint16_t id = 1;
    while (used.count(id) > 0 && id < 0xFFFF)
        ++id;
    return id;
}

TW_Borlex* TWClass_LayoutCollection::AddLayout(const TW_Borlex& layout)
{
    // The ID is chosen before the copy joins the collection, so an ID brought along by the copy
    // does not count as used. It is then overwritten with the new one.
    const uint16_t id = NewListID();
    TW_Borlex* added = AddClassCopyToCollection(&layout);
    added->SetPVWord16(PropLListID, id);
    return added;
}

bool TWClass_LayoutCollection::ExchangeLayout(uint16_t id, const TW_Borlex& layout)
{
    TW_Borlex* old = LayoutByID(id);
    if (!old)
        return false;
    old->AssignClass(&layout);
    // Written after the assignment, so the layout keeps its ID whatever the source holds, and
    // groups and reports that name it still find it.
    old->SetPVWord16(PropLListID, id);
    return true;
}

bool TWClass_LayoutCollection::DeleteLayoutByID(uint16_t id)
{
    TW_Borlex* layout = LayoutByID(id);
    if (!layout || Count() <= 1)
        return false;
    // The references have to go along with the layout: since NewListID reuses free IDs, a leftover
    // entry would later point to an unrelated layout.
    if (const TW_Borlex* list = ParentBorlex()) {
        if (auto* groups = list->ChildAs<TWClass_LayoutGroups>(ListGroups))
            groups->RemoveLayoutID(id);
        if (auto* reports = list->ChildAs<TWClass_LayoutReports>(ListReports))
            reports->RemoveLayoutID(id);
    }
    FreeCollectionItem(layout);
    return true;
}

void TWClass_LayoutCollection::SetAllToLayoutStyle()
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TW_Borlex* layout = Layout(i))
            IBorlexGraphicDocumentFactory::Current().SetIsLayout(*layout, true);
}

bool TWClass_LayoutCollection::IsLayoutNamesUnique() const
{
    std::set<QString> names;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TW_Borlex* layout = Layout(i))
            if (!names.insert(LayoutName(*layout).toCaseFolded()).second)
                return false;
    return true;
}

// The throwing form of the check, for callers that cannot go on with duplicate names.
void TWClass_LayoutCollection::NeedUniqueLayoutNames() const
{
    if (!IsLayoutNamesUnique())
        throw EBorlexError::CreateRes(5646);
}
