/*
 * Keeps query results in a list searched by object type and ident. The list owns its entries, and
 * each entry owns its table.
 */
#include "querymodel/TLoadedSingleQueryResults.h"

#include "foundation/model/TW_Borlex.h"
#include "schema/tables/TW_Table.h"

#include <algorithm>

TLoadedSingleQueryResult::TLoadedSingleQueryResult() : ResultTable(TW_Borlex::CreateRoot<TWClass_Table>()) {}

// Defined here because the unique_ptr needs the full table class to delete it.
TLoadedSingleQueryResult::~TLoadedSingleQueryResult() = default;

TLoadedSingleQueryResults::TLoadedSingleQueryResults() = default;
TLoadedSingleQueryResults::~TLoadedSingleQueryResults() = default;

// Does not look for an existing entry: after a second Add with the same key, FindResult still
// gives the first.
TLoadedSingleQueryResult* TLoadedSingleQueryResults::Add(TWQResultObjectType objectType, const QString& invid)
{
    auto entry = std::make_unique<TLoadedSingleQueryResult>();
    entry->ResultObjectType = objectType;
    entry->ResultINVID = invid;
    FItems.push_back(std::move(entry));
    // The entry lives on the heap, so this pointer stays valid when the list grows, until the
    // entry is removed.
    return FItems.back().get();
}

TLoadedSingleQueryResult* TLoadedSingleQueryResults::FindResult(TWQResultObjectType objectType,
                                                                const QString& invid) const
{
    for (const auto& entry : FItems) {
        if (entry->ResultObjectType == objectType && entry->ResultINVID == invid)
            return entry.get();
    }
    return nullptr;
}

void TLoadedSingleQueryResults::ClearEmptyINVIDResults()
{
    std::erase_if(FItems, [](const auto& entry) { return entry->ResultINVID.isEmpty(); });
}
