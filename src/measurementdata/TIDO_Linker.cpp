/*
 * Keeps link parts ordered by StateIndex, compared as integers, so state parts with 999 follow
 * those with smaller positions; the base collection does the sorting through KeyOf and Compare.
 */
#include "measurementdata/TIDO_Linker.h"

#include "measurementdata/TIDO_LinkPart.h"

TIDO_Linker::TIDO_Linker() : TBorlexSortedObjectCollection<TIDO_LinkPart>(true, true) {}

TIDO_Linker::~TIDO_Linker() = default;

TWVariant TIDO_Linker::KeyOf(const TIDO_LinkPart* item) const
{
    return TWVariant::FromInt32(item->StateIndex);
}

int TIDO_Linker::Compare(const TWVariant& key1, const TWVariant& key2) const
{
    const int32_t a = key1.ToInt32();
    const int32_t b = key2.ToInt32();
    return a < b ? -1 : (a > b ? 1 : 0);
}
