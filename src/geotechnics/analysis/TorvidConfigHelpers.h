#pragma once

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// The classes of the analysis configuration are stored in its file only: they offer no copying.
inline void TorvidNoClipboard(TTW_ClipboardInfo& info)
{
    info = TTW_ClipboardInfo();
}

// A collection of the configuration: every button but the work button, items of the class; with
// an identifying property the editor refuses two items that hold the same value there.
inline void TorvidCollectionOptions(TCollectionOptions& options, const TW_MetaClass& itemClass,
                                    uint8_t uniqueProperty)
{
    options.CollectionClass = &itemClass;
    options.HintRes = 3256;
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_allbuttons | TCollectionFrameOption::tcfb_hideworkbutton;
    options.CheckUniqueProperty = uniqueProperty;
}

// The item at index when it is of the class, none otherwise.
template <class T> T* TorvidCollectionItem(const TW_Borlex* collection, qsizetype index)
{
    TW_Borlex* item = index >= 0 && index < collection->Count() ? collection->CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(T::StaticClass()) ? static_cast<T*>(item) : nullptr;
}
