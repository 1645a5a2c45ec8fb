/*
 * Implements the hooks of the test model classes and the helpers that build and read such models.
 * Several hooks append a line to one shared journal, and fields of THookCollection decide what its
 * deletion hooks answer. A test creates a THookRegistry first, which registers the classes and
 * empties the journal. It then adds items with AddHookItem, runs an operation and compares names,
 * SortIDs and journal lines.
 */
#include "HookTestClasses.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(THookItem, TW_Borlex)
BORLEX_CLASS_IMPL(THookSpecialItem, THookItem)
BORLEX_CLASS_IMPL(THookCollection, TW_Borlex)
BORLEX_CLASS_IMPL(THookValues, TW_Borlex)
BORLEX_CLASS_IMPL(THookElement, TW_Borlex)
BORLEX_CLASS_IMPL(THookScene, TW_Borlex)

QStringList& HookJournal()
{
    // One list for the whole process, so lines from an earlier test stay until somebody clears
    // them.
    static QStringList journal;
    return journal;
}

void THookItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(1);
    InitProperty<TW_PropertyInt32>(2);
    InitProperty<TW_PropertyWord32>(3);
}

void THookItem::SetUserClassName(const QString& name)
{
    SetPVString(1, name.isEmpty() ? u"Item"_s : name);
}

QString THookItem::GetDetails() const
{
    return u"d:"_s + GetUserClassName();
}

// The values count as entries too: a childless item has 3 and answers false, one child makes it 4
// and true.
bool THookItem::TreeViewUI_NodeHasChildren() const
{
    // Beyond its three values.
    return Count() > 3;
}

bool THookItem::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The comparison is case-sensitive, so "Bad" passes. A valid item leaves validInfo as the
    // caller set it.
    if (!GetUserClassName().startsWith(u"bad"_s))
        return true;
    validInfo.IsValid = false;
    validInfo.ErrorMessage = GetUserClassName();
    return false;
}

void THookItem::AfterAddCollectionItem()
{
    HookJournal().append(u"AfterAdd "_s + GetUserClassName());
}

void THookItem::AfterUserAddCollectionItem()
{
    HookJournal().append(u"AfterUserAdd "_s + GetUserClassName());
}

void THookItem::AfterUserDuplicateCollectionItem()
{
    HookJournal().append(u"AfterUserDuplicate "_s + GetUserClassName());
}

bool THookItem::ExportBorlexClass()
{
    HookJournal().append(u"Export "_s + GetUserClassName());
    return true;
}

bool THookCollection::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    // Logged before the decision, so a refused item shows up in the journal as well.
    HookJournal().append(u"BeforeUserDelete "_s + item->GetUserClassName());
    return !Refused.contains(item->GetUserClassName());
}

bool THookCollection::UserDeleteCollectionItem(qsizetype index)
{
    // False leaves the removal to the caller; true says the item is already gone and must not be
    // freed again.
    if (!RemovesItself)
        return false;
    HookJournal().append(u"UserDelete "_s + QString::number(index));
    AtFree(index);
    return true;
}

bool THookCollection::CanUserDeleteCollectionItem(TW_Borlex* item)
{
    return item->GetUserClassName() != u"fixed"_s;
}

void THookCollection::AfterUserDeleteCollectionItem()
{
    ++AfterDeleteCount;
}

void THookCollection::BeforeExportBorlexClass()
{
    HookJournal().append(u"BeforeExport "_s + Name);
}

void THookCollection::AfterExportBorlexClass()
{
    HookJournal().append(u"AfterExport "_s + Name);
}

void THookCollection::TabList_AddListItems(TW_Borlex* /*source*/, uint8_t /*propId*/, QStringList& list)
{
    TabList_AddListItem(list, u"Boreholes [BH]"_s, 1);
    TabList_AddListItem(list, u"Samples [SMP]"_s, 2);
    TabList_AddListItem(list, u"Layers"_s, 3);
}

void THookValues::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default text is written only when InitProperty returns true.
    if (InitProperty<TW_PropertyString>(1))
        SetPVString(1, u"first"_s);
    if (InitProperty<TW_PropertyString>(2))
        SetPVString(2, u"second"_s);
}

void THookValues::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    // Takes the bare values too, which ChildNames skips. The pointers are borrowed; Items() keeps
    // ownership.
    for (const auto& item : Items())
        collector.push_back(item.get());
}

// Registry is declared before Scope, so it is built when Scope takes it and outlives it on
// destruction.
THookRegistry::THookRegistry() : Scope(Registry)
{
    Registry.RegisterBorlexClass(THookItem::StaticClass(), HookItemNumber);
    Registry.RegisterBorlexClass(THookSpecialItem::StaticClass(), HookSpecialItemNumber);
    Registry.RegisterBorlexClass(THookCollection::StaticClass(), HookCollectionNumber);
    Registry.RegisterBorlexClass(THookValues::StaticClass(), 153);
    Registry.RegisterBorlexClass(THookElement::StaticClass(), 110);
    Registry.RegisterBorlexClass(THookScene::StaticClass(), 221);
    HookJournal().clear();
}

THookItem* AddHookItem(TW_Borlex* parent, const QString& name)
{
    THookItem* item = parent->AddClassToCollection<THookItem>();
    // Sets the value directly, past SetUserClassName, so an empty name stays empty here.
    item->SetPVString(1, name);
    return item;
}

QStringList ChildNames(const TW_Borlex* parent)
{
    QStringList names;
    for (const auto& item : parent->Items()) {
        // AsBorlex() is null for a bare value, so the three values of a THookItem parent add no
        // names.
        if (const TW_Borlex* child = item->AsBorlex())
            names.append(child->GetUserClassName());
    }
    return names;
}

std::vector<int32_t> ChildSortIDs(const TW_Borlex* parent)
{
    std::vector<int32_t> ids;
    for (const auto& item : parent->Items()) {
        if (const TW_Borlex* child = item->AsBorlex())
            ids.push_back(child->SortID);
    }
    return ids;
}
