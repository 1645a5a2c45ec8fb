#include "graphics/documents/layoutlists/TW_LayoutReferences.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/layoutlists/TW_LayoutReference.h"
#include "graphics/documents/layoutlists/TW_LayoutReferenceList.h"
#include "graphics/elements/layouts/TW_LayoutReports.h"

#include <QDir>

#include <algorithm>
#include <set>

BORLEX_CLASS_IMPL(TWClass_LayoutReferences, TW_Borlex)

void TWClass_LayoutReferences::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_LayoutReference::StaticClass());
}

QString TWClass_LayoutReferences::GetUserClassName() const
{
    return LocalizedString(3511);
}

void TWClass_LayoutReferences::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Add |
                                    TCollectionFrameButton::tcfbtn_Delete |
                                    TCollectionFrameButton::tcfbtn_ImportCol;
    options.CollectionClass = &TWClass_LayoutReference::StaticClass();
    options.MinItemCount = 0;
}

bool TWClass_LayoutReferences::BeforeUserDeleteCollectionItem(TW_Borlex* item)
{
    if (item && item->InheritsFrom(TWClass_LayoutReference::StaticClass())) {
        const auto* list = static_cast<TWClass_LayoutReferenceList*>(
            GetParentClass(TWClass_LayoutReferenceList::StaticClass()));
        if (list && list->Reports())
            list->Reports()->RemoveLayoutID(static_cast<TWClass_LayoutReference*>(item)->ID());
    }
    return true;
}

std::vector<TWClass_LayoutReference*> TWClass_LayoutReferences::SortedByName() const
{
    std::vector<TWClass_LayoutReference*> references;
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_LayoutReference* reference = Item(i))
            references.push_back(reference);
    std::stable_sort(references.begin(), references.end(),
                     [](const TWClass_LayoutReference* a, const TWClass_LayoutReference* b) {
                         return a->GetUserClassName().compare(b->GetUserClassName(), Qt::CaseInsensitive) < 0;
                     });
    return references;
}

void TWClass_LayoutReferences::TreeViewUI_CreateChildNodes()
{
    for (TWClass_LayoutReference* reference : SortedByName())
        TreeViewUI_AddChildClass(reference);
}

void TWClass_LayoutReferences::ListViewUI_AddClasses(std::vector<TW_Object*>& collector)
{
    const std::vector<TWClass_LayoutReference*> references = SortedByName();
    collector.insert(collector.end(), references.begin(), references.end());
}

TWClass_LayoutReference* TWClass_LayoutReferences::Item(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_LayoutReference::StaticClass())
               ? static_cast<TWClass_LayoutReference*>(item)
               : nullptr;
}

TWClass_LayoutReference* TWClass_LayoutReferences::ReferenceByID(uint16_t id) const
{
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_LayoutReference* reference = Item(i); reference && reference->ID() == id)
            return reference;
    return nullptr;
}

uint16_t TWClass_LayoutReferences::GetFreeID() const
{
    std::set<uint16_t> used;
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_LayoutReference* reference = Item(i))
            used.insert(reference->ID());
    uint16_t id = 1;
    while (used.count(id) > 0 && id < 0xFFFF)
        ++id;
    return id;
}

TWClass_LayoutReference* TWClass_LayoutReferences::AddLayoutReferenceFromWLL(const QString& layoutFileName,
                                                                             uint16_t oldID)
{
    auto* reference = AddClassToCollection<TWClass_LayoutReference>();
    reference->SetRealFileName(layoutFileName);
    reference->SetID(oldID);
    return reference;
}

bool TWClass_LayoutReferences::ImportFolder(const QString& folder)
{
    const auto* list =
        static_cast<TWClass_LayoutReferenceList*>(GetParentClass(TWClass_LayoutReferenceList::StaticClass()));
    const QDir dir(folder);
    if (!list || !list->WasLoaded() || folder.isEmpty() || !dir.exists())
        return false;
    const QStringList files =
        dir.entryList({QStringLiteral("*.WLO")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        auto* reference = AddClassToCollection<TWClass_LayoutReference>();
        reference->SetRealFileName(dir.absoluteFilePath(file));
        reference->AddLayoutRuntimeInstance();
    }
    return true;
}
