#pragma once

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

// What the palettes of named entries (lines, colours, pens, brushes, fills, fonts, symbols) share.

// The collection settings of such a palette: its entry class, all buttons of the collection frame,
// the hint 3256 and at least minItemCount entries.
inline void SetNamedEntryCollection(TCollectionOptions& options, const TW_MetaClass& entryClass,
                                    uint16_t minItemCount = 1)
{
    options.CollectionClass = &entryClass;
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.HintRes = 3256;
    options.MinItemCount = minItemCount;
}

// A new entry of the given name at the end of the palette.
template <class Entry> Entry* AddNamedEntry(TW_Borlex& palette, const QString& name)
{
    auto* entry = palette.AddClassToCollection<Entry>();
    entry->SetEntryName(name);
    return entry;
}

// The entry at index, or none when the index is outside or the item is of another class.
template <class Entry> Entry* NamedEntryAt(const TW_Borlex& palette, qsizetype index)
{
    TW_Borlex* item = palette.CollectionItemClass(index);
    return item && item->InheritsFrom(Entry::StaticClass()) ? static_cast<Entry*>(item) : nullptr;
}
