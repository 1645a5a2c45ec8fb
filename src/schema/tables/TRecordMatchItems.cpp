/*
 * Builds a field pair from the arguments and puts it into the owning list; the returned pointer
 * remains the list's property.
 */
#include "schema/tables/TRecordMatchItems.h"

#include <memory>

TRecordMatchItem* TRecordMatchItems::Add(int32_t sourceValueIndex, int32_t destValueIndex,
                                         TBorlexFieldType destFieldType, bool matchCaseSensitive,
                                         const QString& sourceDateFormat)
{
    auto item = std::make_unique<TRecordMatchItem>();
    item->SourceValueIndex = sourceValueIndex;
    item->DestValueIndex = destValueIndex;
    item->DestFieldType = destFieldType;
    item->MatchCaseSensitive = matchCaseSensitive;
    item->SourceDateFormat = sourceDateFormat;
    // Insert comes before release, so the item is still freed if Insert throws.
    Insert(item.get());
    return item.release();
}
