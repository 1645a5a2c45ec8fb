/*
 * Keeps text keys with ids in ascending order and answers lookups by binary search. Entries are
 * appended unsorted, Sort then rebuilds the order, and the find methods all go through FindFirst
 * and turn the position into an id with IdAt. A lookup after an append is therefore reliable only
 * once Sort has run.
 */
#include "measurements/import/TW_StringSearchIDs.h"

#include "foundation/model/TCollectionOptions.h"
#include "measurements/import/TW_StringSearchID.h"

#include <algorithm>

BORLEX_CLASS_IMPL(TWClass_StringSearchIDs, TW_Borlex)

void TWClass_StringSearchIDs::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_StringSearchID::StaticClass());
}

void TWClass_StringSearchIDs::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // FindFirst relies on sorted keys, so the order is restored whenever the property values are
    // checked.
    Sort();
}

void TWClass_StringSearchIDs::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_StringSearchID::StaticClass();
}

TWClass_StringSearchID* TWClass_StringSearchIDs::Entry(qsizetype index) const
{
    TW_Borlex* item = CollectionItemClass(index);
    return item && item->InheritsFrom(TWClass_StringSearchID::StaticClass())
               ? static_cast<TWClass_StringSearchID*>(item)
               : nullptr;
}

void TWClass_StringSearchIDs::AddStringID(const QString& text, int32_t id)
{
    auto* entry = AddClassToCollection<TWClass_StringSearchID>();
    entry->SetSearchString(text);
    entry->SetStringID(id);
}

void TWClass_StringSearchIDs::Sort()
{
    // The keys are read once; the items are put back in a stable order of their keys.
    ItemList items = DeleteAll();
    // Each pair owns its item while the collection is empty; Insert below hands the ownership
    // back.
    std::vector<std::pair<QString, std::unique_ptr<TW_Object>>> keyed;
    keyed.reserve(items.size());
    for (std::unique_ptr<TW_Object>& item : items) {
        TW_Borlex* borlex = item->AsBorlex();
        const auto* entry = borlex && borlex->InheritsFrom(TWClass_StringSearchID::StaticClass())
                                ? static_cast<const TWClass_StringSearchID*>(borlex)
                                : nullptr;
        // An item that is no search entry gets an empty key, so it moves to the front instead of
        // being dropped.
        keyed.emplace_back(entry ? entry->SearchString() : QString(), std::move(item));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, item] : keyed)
        Insert(std::move(item));
}

qsizetype TWClass_StringSearchIDs::FindFirst(const QString& text) const
{
    // Narrows to the first key that is not less than the text, which is why equal keys move high
    // and not low. With A, B, B, C and the text B, high goes 4, 2, 1, then low becomes 1, the
    // first B. The comparison must stay the same operator< that Sort uses.
    qsizetype low = 0;
    qsizetype high = Count();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const TWClass_StringSearchID* entry = Entry(middle);
        if (entry && entry->SearchString() < text)
            low = middle + 1;
        else
            high = middle;
    }
    // When every key is smaller, low ends at Count() and there is no entry to compare.
    const TWClass_StringSearchID* found = low < Count() ? Entry(low) : nullptr;
    return found && found->SearchString() == text ? low : -1;
}

int32_t TWClass_StringSearchIDs::IdAt(qsizetype index) const
{
    const TWClass_StringSearchID* entry = index >= 0 && index < Count() ? Entry(index) : nullptr;
    return entry ? entry->StringID() : -1;
}

int32_t TWClass_StringSearchIDs::FindStringID(const QString& text) const
{
    const qsizetype index = FindFirst(text);
    return index < 0 ? -1 : IdAt(index);
}

int32_t TWClass_StringSearchIDs::FindPrevID(const QString& text) const
{
    const qsizetype index = FindFirst(text);
    // Covers both an absent text (-1) and a match at position 0, which has no predecessor.
    return index <= 0 ? -1 : IdAt(index - 1);
}

int32_t TWClass_StringSearchIDs::FindNextID(const QString& text) const
{
    const qsizetype index = FindFirst(text);
    // A match at the last position passes Count() to IdAt, whose range check turns it into -1.
    // With a repeated key the next entry may carry the same text.
    return index < 0 ? -1 : IdAt(index + 1);
}
